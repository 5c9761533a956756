# What the player hears: a click on the crown button plays CLICK, and the sound device (SDL's
# disk driver, writing what it is handed to a file) is handed exactly the samples of
# WAVE/CLICK.wav, nothing before or after but silence; at the volume chosen in the menu, each
# sample scaled as the mixing scales it.
. "$(dirname "$0")/lib.sh" "$1"
start_x

dir=$(new_program_dir game)

# heard PERCENT [MENU KEYS...]: a game on the disk driver, the keys pressed first (alt+o v 5: Options
# → Volume → 50%), then a click on the crown; sets HEARD to "same" when the device was handed
# the click at PERCENT of its loudness.
heard() {
    local percent=$1 heard=$E2E_TMP/heard-$1.raw
    shift
    open_game "$dir" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$heard"
    click_play 130 200  # the sky: the window has the keyboard
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.4
    done
    click_play 40 49
    sleep 1
    click_play 40 469
    wait_exit "$GAME_PID" 10
    check "exit status after Stop/Quit" "$GAME_RC" 0
    # The non-silent stretch of what the device played, against the file's samples: two clicks
    # were played (the crown, then Stop/Quit), apart, so the first stretch is the crown's.
    HEARD=$(python3 - "$heard" "$dir/WAVE/CLICK.wav" "$percent" <<'PYTHON'
import array, sys, wave
heard = array.array("h", open(sys.argv[1], "rb").read())
with wave.open(sys.argv[2]) as click:
    assert (click.getnchannels(), click.getsampwidth(), click.getframerate()) == (1, 2, 22050)
    expected = array.array("h", click.readframes(click.getnframes()))
volume = 128 * int(sys.argv[3]) // 100  # of SDL's 128, each sample times it over 128, towards zero
expected = array.array("h", (int(s * volume / 128) for s in expected))
def sound(samples):  # from the first to the last non-silent sample
    loud = [i for i, s in enumerate(samples) if s]
    return samples[loud[0]:loud[-1] + 1] if loud else array.array("h")
expected = sound(expected)
first = next((i for i, s in enumerate(heard) if s), None)
if first is None:
    print("silence")
else:
    played = sound(heard[first:first + len(expected)])
    after = heard[first + len(expected):first + len(expected) + 2205]
    print("same" if played == expected and not any(after) else "different")
PYTHON
)
}

heard 100
check "the crown's click reaches the device sample for sample" "$HEARD" same
heard 50 alt+o v 5
check "at 50% from the menu, every sample at half" "$HEARD" same
check "the volume kept" "$(ini_entries "$dir/Korvane.ini" SOUND)" "SOUND/VOLUME=50|"

e2e_finish
