# A high-density screen: with QT_SCALE_FACTOR 2 and 3, and with the game's own x2 on top of
# Qt's 2, the play area is enlarged by whole pixels (each game pixel a sharp square, no blur),
# and clicks and tooltips on the panel still find the buttons under the pointer.
. "$(dirname "$0")/lib.sh" "$1"
start_x 1600x2100

dir=$(new_program_dir game)
sheet=$dir/sprites.png

# play_picture NAME: a screenshot of the play area brought back to 265 x 490 by taking one
# screen pixel of each square; prints its file name. Fails unless every square is of one colour.
play_picture() {
    local shot=$E2E_TMP/$1-screen.ppm picture=$E2E_TMP/$1.ppm
    import -window root -crop "$((PLAY_W * PLAY_SCALE))x$((PLAY_H * PLAY_SCALE))+$PLAY_X+$PLAY_Y" +repage -depth 8 "$shot"
    echo "$picture"
    # While paused, the caption over the sky that says how to go on is the window's text, not
    # the game's pixels.
    /usr/bin/python3 "$E2E_FIELD_PY" squares "$shot" "$PLAY_SCALE" "$picture" || ((CAPTION_SHOWS))
}
CAPTION_SHOWS=0
# looks_like WHAT PX PY SX SY W H [ALLOWED]: the play area shows the sheet's picture there
# (keyed), with at most ALLOWED other pixels.
looks_like() {
    local picture
    picture=$(play_picture "$(tr -c 'a-zA-Z0-9' _ <<<"$1")") || return 1
    (($(PLAY_X=0 PLAY_Y=0 play_mismatches "$picture" "$2" "$3" "$sheet" "$4" "$5" "$6" "$7" keyed) <= ${8:-0}))
}
expect_look() {
    if wait_for 5 looks_like "$@"; then pass "$1"; else fail "$1"; fi
}

# Parts of the panel whose tooltips differ in length, and a point of each.
tip_parts=("Stop/Quit:40 469" "Start:100 469" "Pause:220 469" "item 2:70 430" "gas gauge:200 430")
tooltip_widths() {
    local part
    for part in "${tip_parts[@]}"; do echo -n "$(tooltip_at ${part#*:}) "; done
}

# idle_panel_drawn NAME: takes the idle play area and sets SHARP (every square of one colour)
# and PANEL_DIFF (the pixels of the panel's edges and buttons unlike the sheet's); true when
# both are clean.
idle_panel_drawn() {
    local picture
    SHARP=
    wait_window || return 1  # the place, again: the window may still be settling its size
    picture=$(play_picture "$1") && SHARP=yes
    PANEL_DIFF="$(PLAY_X=0 PLAY_Y=0 play_mismatches "$picture" 0 0 "$sheet" 0 0 15 490)+$(PLAY_X=0 PLAY_Y=0 play_mismatches "$picture" 15 459 "$sheet" 15 459 236 21)"
    [[ $SHARP && $PANEL_DIFF == 0+0 ]]
}

# "GAME QT": the game's own scale and Qt's; a game pixel is GAME x QT screen pixels wide.
for scales in "1 1" "1 2" "1 3" "2 2"; do
    read -r game_scale qt_scale <<<"$scales"
    PLAY_SCALE=$((game_scale * qt_scale))
    printf '[WINDOW]\nSCALE=%s\n' "$game_scale" >"$dir/Korvane.ini"
    start_game "$dir" env QT_SCALE_FACTOR=$qt_scale
    if ! wait_window; then
        fail "x$PLAY_SCALE: the main window appears"
        cat "$GAME_LOG"
        continue
    fi
    # The window is mapped before its first frame is drawn: wait until the panel is seen.
    wait_for 5 idle_panel_drawn "x$PLAY_SCALE-idle"
    check "x$PLAY_SCALE: window width" "$WIN_W" $((PLAY_W * PLAY_SCALE))
    if [[ $SHARP ]]; then
        pass "x$PLAY_SCALE: every game pixel is a sharp square"
    else
        fail "x$PLAY_SCALE: every game pixel is a sharp square"
    fi
    check "x$PLAY_SCALE: the panel's edges and buttons are the sheet's (differing pixels)" "$PANEL_DIFF" "0+0"

    # The tooltips of scale 1, enlarged by Qt's scale, over the same parts: each part shows its own text.
    widths=$(tooltip_widths)
    if ((PLAY_SCALE == 1)); then
        plain_widths=$widths
        echo "tooltip widths at x1: $plain_widths"
    else
        read -ra plain <<<"$plain_widths"
        read -ra scaled <<<"$widths"
        for i in "${!plain[@]}"; do
            check_range "x$PLAY_SCALE: the ${tip_parts[i]%:*} tooltip is as wide as at x1 times $qt_scale" \
                "${scaled[i]:-0}" $((plain[i] * qt_scale * 9 / 10)) $((plain[i] * qt_scale * 11 / 10))
        done
    fi

    click_play 100 469
    expect_look "x$PLAY_SCALE: Start shows its pressed look" 72 459 17 262 121 21
    expect_look "x$PLAY_SCALE: Pause shows its available look" 193 459 74 220 57 21
    click_play 220 469
    CAPTION_SHOWS=1
    expect_look "x$PLAY_SCALE: Pause shows its pressed look" 193 459 131 220 57 21
    expect_look "x$PLAY_SCALE: the PAUSE sign stands in the sky" 98 228 365 431 68 15 12
    CAPTION_SHOWS=0

    click_play 40 469
    expect_look "x$PLAY_SCALE: Start is ready again" 72 459 17 241 121 21
    click_play 40 469
    wait_exit "$GAME_PID" 10
    check "x$PLAY_SCALE: Stop/Quit ends the game" "$GAME_RC" 0
done

e2e_finish
