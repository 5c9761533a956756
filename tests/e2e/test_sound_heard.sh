# What the player hears: a click on the crown button plays CLICK, and the sound device (SDL's
# disk driver, writing what it is handed to a file) is handed exactly the samples of
# WAVE/CLICK.wav, nothing before or after but silence.
. "$(dirname "$0")/lib.sh" "$1"
start_x

dir=$(new_program_dir game)
heard=$E2E_TMP/heard.raw
open_game "$dir" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$heard"
click_play 40 49
sleep 1
click_play 40 469
wait_exit "$GAME_PID" 10
check "exit status after Stop/Quit" "$GAME_RC" 0

# The non-silent stretch of what the device played, against the file's samples: two clicks were
# played (the crown, then Stop/Quit), apart, so the first stretch is the crown's.
python3 - "$heard" "$dir/WAVE/CLICK.wav" >"$E2E_TMP/compare.txt" <<'PYTHON'
import array, sys, wave
heard = array.array("h", open(sys.argv[1], "rb").read())
with wave.open(sys.argv[2]) as click:
    assert (click.getnchannels(), click.getsampwidth(), click.getframerate()) == (1, 2, 22050)
    expected = array.array("h", click.readframes(click.getnframes()))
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
check "the crown's click reaches the device sample for sample" "$(cat "$E2E_TMP/compare.txt")" same

e2e_finish
