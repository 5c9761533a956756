# Colour marks in the real window: Options → Colour Marks puts a white shape in a navy outline on
# every balloon of the field, turned off the balloons are the design's again, and the choice
# is kept for the next start.
. "$(dirname "$0")/lib.sh" "$1"
start_x

dir=$(new_program_dir game)
open_game "$dir"

# The middle of column C of the bottom row, where its balloon's mark goes, at every stage.
mark_box() { region_colours "$1" $((PLAY_X + 17 + 33 * ($2 - 1) + 13)) $((PLAY_Y + 379)) 7 12; }
# changed_in_box BEFORE AFTER C: pixels of the box that differ
changed_in_box() { paste -d' ' <(mark_box "$1" "$3") <(mark_box "$2" "$3") | awk '$1 != $2 { ++n } END { print n + 0 }'; }
# every_column_changes BEFORE AFTER: the columns whose box changed in at least 9 pixels
every_column_changes() {
    local c n=0
    for c in 1 2 3 4 5 6 7; do (($(changed_in_box "$1" "$2" "$c") >= 9)) && n=$((n + 1)); done
    echo "$n"
}
toggle_marks() {
    choose alt+o c
    wait_for 5 eval '! popup_shown'
}
# columns_marked_like PLAIN N: a screenshot shows N of the columns changed from PLAIN.
columns_marked_like() { (($(every_column_changes "$1" "$(screenshot marks)") == $2)); }
start_a_game() {
    new_game
    look start >/dev/null
    call_row  # a row at once; the next comes by itself twelve seconds later
}

# marks_on_and_off: the plain, marked and unmarked pictures of one field; fails when a row
# rose meanwhile (one comes by itself every twelve seconds, sooner than a loaded machine
# may get through this).
marks_on_and_off() {
    local field
    look plain >/dev/null
    field=$SHOWN_FIELD
    plain=$(screenshot plain)
    toggle_marks
    wait_for 5 columns_marked_like "$plain" 7
    marked=$(screenshot marked)
    toggle_marks
    wait_for 5 columns_marked_like "$plain" 0
    off=$(screenshot off)
    look unmarked >/dev/null
    [[ $SHOWN_FIELD == "$field" ]]
}

start_a_game
for ((tries = 0; tries < 3; ++tries)); do
    marks_on_and_off && break
    echo "a row rose meanwhile: again"
done
echo "screenshot: $marked"
check "the seven balloons of the row carry marks (columns)" "$(every_column_changes "$plain" "$marked")" 7
check "turned off, the balloons are the design's (columns that differ)" "$(every_column_changes "$plain" "$off")" 0
toggle_marks
# A choice is written within two seconds.
wait_for 5 eval '[[ $(ini_entries "$dir/Korvane.ini" WINDOW | grep COLOUR_MARKS) == "WINDOW/COLOUR_MARKS=1|" ]]'
check "the choice kept" "$(ini_entries "$dir/Korvane.ini" WINDOW | grep COLOUR_MARKS)" "WINDOW/COLOUR_MARKS=1|"
stop_then_quit
wait_exit "$GAME_PID" 10

open_game "$dir"
start_a_game
marked=$(screenshot marked-again)
toggle_marks
wait_for 5 columns_marked_like "$marked" 7
off=$(screenshot off-again)
check "the marks came back with the next start (columns that lose them)" "$(every_column_changes "$marked" "$off")" 7
stop_then_quit
wait_exit "$GAME_PID" 10
check "exit status" "$GAME_RC" 0
check "the choice kept" "$(ini_entries "$dir/Korvane.ini" WINDOW | grep COLOUR_MARKS)" "WINDOW/COLOUR_MARKS=0|"
e2e_finish
