# The game installed into a prefix as a player's system would have it: the launcher files pass
# the desktop's checkers, the launcher's command in bin/ starts the game from its read-only program
# directory, and the record and the sound switch survive in the player's own Korvane.ini.
. "$(dirname "$0")/lib.sh" "$1"
start_x

prefix=$E2E_TMP/prefix
app_id=io.github.korvane.Korvane
if ! cmake --install "$(dirname "$E2E_KORVANE")" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1; then
    fail "cmake --install"
    cat "$E2E_TMP/install.log"
    e2e_finish
fi
check "bin/korvane links to the program directory" "$(readlink "$prefix/bin/korvane")" ../lib/korvane/korvane
check "the program directory" "$(cd "$prefix/lib/korvane" && find . -type f | sort | tr '\n' ' ')" \
    "$(cd "$(dirname "$E2E_KORVANE")" && find ./korvane ./sprites.png ./WAVE -type f | sort | tr '\n' ' ')"
if desktop-file-validate "$prefix/share/applications/$app_id.desktop"; then pass "the desktop entry validates"; else fail "the desktop entry validates"; fi
if appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml"; then pass "the metainfo validates"; else fail "the metainfo validates"; fi
check "the desktop entry's icon" "$(grep '^Icon=' "$prefix/share/applications/$app_id.desktop")" "Icon=$app_id"
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")
check "the desktop entry's command, a replay file given" "$exec_line" "$prefix/bin/korvane %f"
command=${exec_line% %f}

# A replay is a file the desktop knows, by its name and by its first bytes, and opens in the game.
update-mime-database "$prefix/share/mime" >/dev/null 2>&1
update-desktop-database "$prefix/share/applications" >/dev/null 2>&1
printf 'KVREPLAY\x01\x00' >"$E2E_TMP/a game.kvreplay"
cp "$E2E_TMP/a game.kvreplay" "$E2E_TMP/renamed.dat"
for file in "a game.kvreplay" renamed.dat; do
    check "the type of $file" "$(XDG_DATA_DIRS="$prefix/share:/usr/share" xdg-mime query filetype "$E2E_TMP/$file")" \
        application/x-korvane-replay
done
check "a replay opens in the game" "$(XDG_DATA_DIRS="$prefix/share:/usr/share" xdg-mime query default application/x-korvane-replay)" \
    "$app_id.desktop"
check "the replay's icon" "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/48x48/mimetypes/application-x-korvane-replay.png")" 48x48
for size in 32 48 64 128 256; do
    check "the ${size}px icon" "$(identify -format '%wx%h %[channels]' "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png")" \
        "${size}x${size} srgba"
done

# An install the player may not write to; root writes anywhere, so play as nobody then.
chmod -R a-w "$prefix"
installed=$(ls -lR --time-style=full-iso "$prefix")
as_player=()
((EUID == 0)) && as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
players_file=$E2E_CONFIG/korvane/Korvane.ini

# First run, by the desktop entry's command: a few seconds of play, the sound switched off by
# its menu item, then quit.
start_game "$(dirname "$command")" "${as_player[@]}"
if ! wait_window; then
    fail "the installed game shows its window"
    cat "$GAME_LOG"
    e2e_finish
fi
pass "the installed game shows its window"
# The desktop puts the launcher's icon on the window whose class the entry names.
check "the window's class is the desktop entry's" "$(xprop -id "$WIN" WM_CLASS | sed 's/.*", "//; s/"$//')" \
    "$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")"
sheet=$prefix/lib/korvane/sprites.png
looks_like() {
    local shot
    shot=$(screenshot "$(tr -c 'a-zA-Z0-9' _ <<<"$1")")
    (($(play_mismatches "$shot" "$2" "$3" "$sheet" "$4" "$5" "$6" "$7" keyed) == 0))
}
click_play 100 469
if wait_for 5 looks_like "a game runs" 72 459 17 262 121 21; then pass "a game runs"; else fail "a game runs"; fi
for key in Left space Up space Return Right space Down space Return; do
    xdotool key "$key"
    sleep 0.3
done
choose alt+o s
wait_for 5 eval '! popup_shown'
click_play 40 469
if wait_for 10 looks_like "the game is stopped" 72 459 17 241 121 21; then pass "the game is stopped"; else fail "the game is stopped"; fi
click_play 40 469
wait_exit "$GAME_PID" 10
check "first run: exit status" "$GAME_RC" 0
if [[ -f "$players_file" ]]; then
    check "first run: the sound switch in the player's file" "$(ini_entries "$players_file" | head -n1)" "STATUS/SE=0 |"
    check "first run: the record's keys in the player's file" "$(ini_entries "$players_file" | grep -c '^RECORD/')" 3
else
    fail "first run: the player's file is written"
fi

# Second run: it starts from the player's file, which by now holds a record of an earlier game.
sed -i 's/^HISCORE=.*/HISCORE=4321      /' "$players_file"
if open_and_quit "second run" "$prefix/bin" "${as_player[@]}"; then
    check "second run: the sound switch and the record kept" "$(ini_entries "$players_file" | head -n2)" \
        "STATUS/SE=0 |
RECORD/HISCORE=4321      |"
fi
# Root, who owns the install and may write anywhere, writes nothing into it either.
if ((EUID == 0)) && open_and_quit "a run as the install's owner" "$prefix/bin"; then
    check "a run as the install's owner: its settings in its own file" "$(ini_entries "$players_file" | grep -c '^RECORD/')" 3
fi
check "the install is left as it was" "$(ls -lR --time-style=full-iso "$prefix")" "$installed"

e2e_finish
