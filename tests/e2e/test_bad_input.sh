# Bad surroundings: an unusable sprite sheet stops the game with a message naming the file;
# a damaged settings file is survived and rewritten; a read-only program directory is left as it was.
. "$(dirname "$0")/lib.sh" "$1"
start_x
measure_start_limit  # a game that cannot start ends within what a plain start takes here, and more

# Without its sheet the game says which file it needs and ends with an error, writing nothing.
sheet_case() {
    local what=$1 dir
    dir=$(new_program_dir "sheet-${what// /-}")
    case $what in
        missing) rm "$dir/sprites.png" ;;
        empty) : >"$dir/sprites.png" ;;
        "not a picture") echo "not a picture" >"$dir/sprites.png" ;;
        "wrong size") convert -size 100x100 xc:red "$dir/sprites.png" ;;
        pipe) rm "$dir/sprites.png" && mkfifo "$dir/sprites.png" ;;
        "link to /dev/zero") ln -sf /dev/zero "$dir/sprites.png" ;;
        "over 4 MB") head -c 5000000 /dev/urandom >>"$dir/sprites.png" ;;
    esac
    local started
    started=$(now_ms)
    # The kernel's own count of the peak as well: a game that ends at once may be gone before its
    # memory can be read.
    start_game "$dir" QT_QPA_PLATFORM=offscreen /usr/bin/time -f %M -o "$dir.peak"
    wait_exit "$GAME_PID" 20
    check_range "sheet $what: ms to the end" $(($(now_ms) - started)) 0 $((START_LIMIT_MS + 1000))
    local counted
    counted=$(tail -n 1 "$dir.peak" 2>/dev/null)
    ((${counted:-0} > PEAK_KB)) && PEAK_KB=$counted
    check_range "sheet $what: peak memory in kB" "$PEAK_KB" 1 102400
    if [[ $GAME_RC != 0 && $GAME_RC != killed ]]; then pass "sheet $what: ends with an error"; else fail "sheet $what: ends with an error (status $GAME_RC)"; fi
    if grep -qF "$dir/sprites.png" "$GAME_LOG"; then pass "sheet $what: the message names the file"; else fail "sheet $what: the message names the file: $(cat "$GAME_LOG")"; fi
    check "sheet $what: nothing written" "$(ls "$dir")" "$(ls "$dir" | grep -v Korvane.ini)"
}
for what in missing empty "not a picture" "wrong size" pipe "link to /dev/zero" "over 4 MB"; do
    sheet_case "$what"
done

# On a screen the message comes in a box too; closing it ends the game.
dir=$(new_program_dir sheet-box)
rm "$dir/sprites.png"
start_game "$dir"
if wait_window; then
    pass "missing sheet on a screen: a message box appears"
    xdotool mousemove $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 2)) key Return  # the box under the pointer has the keys
else
    fail "missing sheet on a screen: a message box appears"
fi
wait_exit "$GAME_PID" 10
if [[ $GAME_RC != 0 && $GAME_RC != killed ]]; then pass "missing sheet on a screen: ends with an error"; else fail "missing sheet on a screen: ends with an error (status $GAME_RC)"; fi

# A settings file of noise: the defaults apply and the four keys are written into it.
dir=$(new_program_dir noise)
{
    LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 4096; ++i) printf "%c", int(rand() * 256) }'
    printf '\n'
    head -c 1000000 /dev/zero | tr '\0' 'x'
    printf '\n'
} >"$dir/Korvane.ini"
if open_and_quit "noise" "$dir"; then
    check "noise: the keys written" "$(ini_entries "$dir/Korvane.ini" | grep -E '^(STATUS|RECORD)/')" "$INI_FRESH"
fi

# A record of a million digits is read from its first nine.
dir=$(new_program_dir long-record)
{
    printf '[STATUS]\nSE=0\n[RECORD]\nHISCORE='
    head -c 1000000 /dev/zero | tr '\0' '7'
    printf '\nBALLOON=12\nFLY_MAX=3\n'
} >"$dir/Korvane.ini"
if open_and_quit "long record" "$dir"; then
    check "long record: the keys written" "$(ini_entries "$dir/Korvane.ini")" "STATUS/SE=0 |
RECORD/HISCORE=777777777 |
RECORD/BALLOON=12        |
RECORD/FLY_MAX=3         |"
fi

# A program directory the player may not write to: the game runs, the old file stays and the
# record is kept in the player's own file.
dir=$(new_program_dir read-only)
printf '[STATUS]\nSE=0 \n[RECORD]\nHISCORE=800       \nBALLOON=25        \nFLY_MAX=7         \n' >"$dir/Korvane.ini"
cp "$dir/Korvane.ini" "$E2E_TMP/read-only.ini"
chmod a-w "$dir" "$dir/Korvane.ini"
before=$(ls -l --time-style=full-iso "$dir")
as_player=()
# Root writes anywhere: play as nobody instead.
((EUID == 0)) && as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
if open_and_quit "read-only" "$dir" "${as_player[@]}"; then
    if cmp -s "$dir/Korvane.ini" "$E2E_TMP/read-only.ini"; then pass "read-only: the old file stays"; else fail "read-only: the old file stays"; fi
    check "read-only: the directory is unchanged" "$(ls -l --time-style=full-iso "$dir")" "$before"
    check "read-only: the record goes to the player's own file" \
        "$(ini_entries "$E2E_CONFIG/korvane/Korvane.ini" 2>&1)" "$(ini_entries "$E2E_TMP/read-only.ini")"
fi

e2e_finish
