# Replays as a player meets them: a game played with the keyboard and stopped is kept, watched
# to its end in the window it shows the same score, --verify says its file is true, and false
# once one input of it is changed, and a second launch with --replay shows it in the running game.
. "$(dirname "$0")/lib.sh" "$1"
start_x

dir=$(new_program_dir game)
open_game "$dir"
replays=$E2E_DATA/korvane/replays
name_windows() { xdotool search --onlyvisible --name '^ベスト10$' 2>/dev/null; }

if ! play_until_launch 150 puffed; then  # a puff for --verify to take away below
    fail "a group is launched within 150 s"
    e2e_finish
fi
click_play 40 469  # Stop
# The game makes the empty table: the name, then the table, each closed with Enter.
wait_for 10 name_windows >/dev/null && asking=$(name_windows) && xdotool key Return
wait_for 5 eval '[[ -n $(name_windows) && $(name_windows) != "$asking" ]]' && xdotool key Return
wait_for 5 eval '! name_windows >/dev/null'
expect_look "the result picture shows GAME OVER" 62 228 265 416 141 15 12
look end >/dev/null
end_score=$SHOWN_SCORE
check_range "a score at the game's end" "${end_score:-0}" 1 9999900
if [[ -f $replays/last.kvreplay ]]; then pass "the last game is kept"; else fail "the last game is kept"; fi
best=("$replays"/best-"$end_score"-*.kvreplay)
if [[ -f ${best[0]} ]]; then pass "the best-ten game is kept (${best[0]##*/})"; else fail "the best-ten game is kept"; fi

# Watch it at eight times the speed, to the result picture again.
click_play 130 200
choose alt+g w
if wait_for 5 eval '! looks_like "the game starts again" 62 228 265 416 141 15 12'; then
    pass "the replay starts from the game's start"
else
    fail "the replay starts from the game's start"
fi
xdotool key plus sleep 0.1 key plus sleep 0.1 key plus
if wait_for 60 looks_like "the replay's result picture" 62 228 265 416 141 15 12; then
    pass "the replay plays to the result picture"
else
    fail "the replay plays to the result picture"
fi
look replay-end >/dev/null
check "the replay ends with the score of the game" "$SHOWN_SCORE" "$end_score"
echo "screenshot: $(screenshot replay)"
xdotool key Escape
sleep 0.5
click_play 100 469  # Start: the player's own game again
expect_look "Start starts a game after the replay" 72 459 17 262 121 21
click_play 40 469

# The short game just stopped is the last game now; the one watched stays as the table's.
"$dir/korvane" --verify "${best[0]}" >"$E2E_TMP/verify.txt" 2>&1
check "--verify on the kept file" "$?" 0
cat "$E2E_TMP/verify.txt"
# A press of the gas key may be one the game took for nothing (into a running inflation, or a
# launch): the same game, rightly true. Taken away from the last back, one that counts is false.
verified=none
for ((nth = 1; ; ++nth)); do
    python3 "$(dirname "$0")/replay_file.py" drop-last-gas "${best[0]}" "$E2E_TMP/changed.kvreplay" "$nth" || break
    "$dir/korvane" --verify "$E2E_TMP/changed.kvreplay" >"$E2E_TMP/verify.txt" 2>&1
    verified=$?
    ((verified == 0)) || break
done
check "--verify on a copy without a puff of gas that counts" "$verified" 1
cat "$E2E_TMP/verify.txt"
"$dir/korvane" --verify "$dir/sprites.png" 2>"$E2E_TMP/verify.txt"
check "--verify on a file that is no replay" "$?" 2
check "  says so in one line" "$(wc -l <"$E2E_TMP/verify.txt")" 1

# A second launch, as a file manager opens a replay (the file alone, named from another folder),
# hands it to the running game.
(cd "$E2E_TMP" && env XDG_RUNTIME_DIR="$E2E_LOCKS" XDG_CACHE_HOME="$E2E_CACHE" "$dir/korvane" "data/korvane/replays/${best[0]##*/}")
check "a second launch with a replay file ends at once" "$?" 0
if wait_for 5 eval '! looks_like "the result picture stays" 62 228 265 416 141 15 12'; then
    pass "the running game shows the replay it was handed"
else
    fail "the running game shows the replay it was handed"
fi
xdotool key Escape
expect_look "Escape ends the replay: the result picture again" 62 228 265 416 141 15 12

# Game → Save Last Game… writes it where the player says, for a friend; Open Replay… plays a file.
file_dialog() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
sent="$E2E_TMP/sent to a friend.kvreplay"
choose alt+g a
if wait_for 5 file_dialog "リプレイを保存" >/dev/null; then
    xdotool type --delay 10 "$sent"
    xdotool key Return
fi
wait_for 5 test -s "$sent"
"$dir/korvane" --verify "$sent" >"$E2E_TMP/verify.txt" 2>&1
check "Save Last Game… writes a file that verifies" "$?" 0
cmp -s "$sent" "$E2E_DATA/korvane/replays/last.kvreplay"
check "  the last game's own bytes" "$?" 0
choose alt+g o
if wait_for 5 file_dialog "リプレイを開く" >/dev/null; then
    xdotool type --delay 10 "$sent"
    xdotool key Return
fi
if wait_for 5 eval '! looks_like "the result picture stays" 62 228 265 416 141 15 12'; then
    pass "Open Replay… plays the file"
else
    fail "Open Replay… plays the file"
fi
xdotool key Escape
# The replay's caption over the sky goes with it (its own game ends in the same result picture).
caption_shown() { (($(region_colours "$(screenshot caption)" $((PLAY_X + 20)) $((PLAY_Y + 74)) 200 12 | grep -c '#FFFFE0') > 0)); }
if wait_for 5 eval '! caption_shown'; then pass "Escape ends it: the caption goes"; else fail "Escape ends it: the caption goes"; fi

click_play 40 469  # Quit
wait_exit "$GAME_PID" 10
check "exit status after Quit" "$GAME_RC" 0
e2e_finish
