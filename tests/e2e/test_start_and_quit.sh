# Start-up shows the window centred with the panel and the sky; a second copy ends at once;
# the Stop/Quit button in idle closes the game half a second later and the record file is written.
. "$(dirname "$0")/lib.sh" "$1"
start_x

dir=$(new_program_dir game)
open_game "$dir"
first=$GAME_PID
pass "the main window appears"

check "window width is the play area's" "$WIN_W" "$PLAY_W"
check_range "a menu bar above the play area (pixels)" $((WIN_H - PLAY_H)) 10 60
check_range "window centred across" "$WIN_X" $(((1024 - WIN_W) / 2 - 1)) $(((1024 - WIN_W) / 2 + 1))
check_range "window centred down" "$WIN_Y" $(((768 - WIN_H) / 2 - 1)) $(((768 - WIN_H) / 2 + 1))

# The panel is the left part of the sheet; its edges and idle buttons are never drawn over.
panel_shown() {
    shot=$(screenshot start)
    (($(play_mismatches "$shot" 0 0 "$dir/sprites.png" 0 0 15 490) == 0))
}
if wait_for 10 panel_shown; then pass "the panel's left edge is the sheet's"; else fail "the panel's left edge is the sheet's"; fi
for area in "right edge:251 0 14 490" "Stop/Quit button:15 459 57 21" "Start button:72 459 121 21" \
    "Pause button:193 459 57 21" "item stock:15 412 113 35"; do
    read -r x y w h <<<"${area#*:}"
    check "the ${area%%:*} as the sheet shows it (differing pixels)" \
        "$(play_mismatches "$shot" "$x" "$y" "$dir/sprites.png" "$x" "$y" "$w" "$h")" 0
done
# Clouds drift over part of it; no field is shown in idle.
check_range "the sky is mostly cyan (cyan pixels)" "$(play_colour_count "$shot" 17 71 231 330 '#00FFFF')" \
    $((231 * 330 / 2)) $((231 * 330))

# The first copy writes the window's first choices within two seconds; after that, nothing of
# the folder may change.
if wait_for 5 test -f "$dir/Korvane.ini"; then pass "the first copy keeps its choices"; else fail "the first copy keeps its choices"; fi
folder_before=$(ls "$dir"; md5sum <"$dir/Korvane.ini")
start_game "$dir"
second=$GAME_PID
if wait_exit "$second" 5; then pass "a second copy ends at once"; else fail "a second copy ends at once"; fi
check "the second copy's exit status" "$GAME_RC" 0
check "only one main window" "$(main_windows | wc -l)" 1
check "the second copy leaves the folder and the settings file alone" "$(ls "$dir"; md5sum <"$dir/Korvane.ini")" "$folder_before"

click_play 40 469
clicked=$(now_ms)
pressed=$(screenshot pressed)
if kill -0 "$first" 2>/dev/null; then
    check "the Stop/Quit button shows its pressed look (differing pixels)" \
        "$(play_mismatches "$pressed" 15 459 "$dir/sprites.png" 379 469 57 21 keyed)" 0
else
    echo "note: the screenshot came too late to see the pressed Stop/Quit button"
fi
if wait_exit "$first" 10; then pass "the game ends after the Stop/Quit click"; else fail "the game ends after the Stop/Quit click"; fi
check_range "ms from the click to the end" $(($(now_ms) - clicked)) 400 5000
check "exit status" "$GAME_RC" 0
check "no window is left" "$(main_windows | wc -l)" 0
if [[ -f "$dir/Korvane.ini" ]]; then
    check "Korvane.ini after a first run" "$(ini_entries "$dir/Korvane.ini")" "$INI_FRESH"
else
    fail "Korvane.ini is written at exit"
fi

# The game takes no options: not even those of its window toolkit reach it. They are refused
# with the usage, and no window opens.
GAME_LOG=$E2E_TMP/game-arguments.log
(cd "$E2E_TMP" && exec env XDG_RUNTIME_DIR="$E2E_LOCKS" XDG_CACHE_HOME="$E2E_CACHE" SDL_AUDIODRIVER=dummy "$dir/korvane" -qwindowtitle Other) \
    >"$GAME_LOG" 2>&1 &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")
wait_exit "$GAME_PID" 10
check "a toolkit option: exit status" "$GAME_RC" 2
check "a toolkit option: no window opened" "$(main_windows | wc -l)" 0

e2e_finish
