# Native on Wayland: the game under a headless sway (as its own user: sway refuses root), with
# Qt's wayland plugin and no X server at all. Real key events (wtype) start a game and switch
# the sound; the picture is opaque and the sheet's; a second launch ends and leaves one window;
# the quit writes the settings; and when the compositor dies, the choices made just before are
# in the file.
. "$(dirname "$0")/lib.sh" "$1"
unset DISPLAY

for tool in sway swaymsg wtype grim; do
    if ! command -v "$tool" >/dev/null; then
        e2e_skip "$tool is not installed"
        e2e_finish
    fi
done
as_player=()
((EUID == 0)) && as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
runtime=$E2E_TMP/wayland-run
mkdir -m 700 "$runtime"
((EUID == 0)) && chown nobody:nogroup "$runtime"
printf 'output HEADLESS-1 resolution 1024x768\n' >"$E2E_TMP/sway.config"
chmod 644 "$E2E_TMP/sway.config"
session=(env -i HOME="$E2E_TMP" XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin)

# start_sway: the compositor, headless, drawing with the CPU; sets SWAY_PID and WAYLAND_SOCKET_NAME.
start_sway() {
    "${as_player[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$E2E_TMP/sway.config" >"$E2E_TMP/sway.log" 2>&1 &
    SWAY_PID=$!
    E2E_PIDS+=("$SWAY_PID")
    wait_for 20 eval 'ls "$runtime"/wayland-* "$runtime"/sway-ipc.* >/dev/null 2>&1' || {
        fail "sway starts"
        cat "$E2E_TMP/sway.log"
        e2e_finish
    }
    WAYLAND_SOCKET_NAME=$(basename "$(ls "$runtime"/wayland-? | head -n1)")
}
on_wayland() { "${as_player[@]}" "${session[@]}" WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" "$@"; }
sway_tree() { on_wayland SWAYSOCK="$(ls "$runtime"/sway-ipc.* | head -n1)" swaymsg -t get_tree; }
# keys KEY...: wtype's arguments. Its keyboard lives only while it runs: it waits before the
# first key, so that the window has the keyboard, and after the last.
keys() { on_wayland wtype -s 600 "$@" -s 400; }
# The client area of the game's main window, "X Y W H", from the compositor's tree.
game_window() {
    sway_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("name") == "Korvane" and node.get("app_id") == "io.github.korvane.Korvane":
        r, w = node["rect"], node["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
windows() { game_window | wc -l; }
shots=$E2E_TMP/wayland-shots  # grim writes as the player
mkdir -m 777 "$shots"
shot() {
    local file=$shots/$1.png
    on_wayland grim "$file"
    echo "$file"
}

dir=$(new_program_dir game)
# The player's own program folder, which the game writes its settings into.
((EUID == 0)) && chown nobody "$dir"
sheet=$dir/sprites.png
run_game() {
    on_wayland QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy LANG=en_US.UTF-8 XDG_CONFIG_HOME="$E2E_CONFIG" \
        "$dir/korvane" >"$E2E_TMP/game-$1.log" 2>&1 &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
}

start_sway
run_game first
if wait_for 20 eval '(($(windows) == 1))'; then pass "the main window appears on Wayland"; else
    fail "the main window appears on Wayland"
    cat "$E2E_TMP/game-first.log"
    e2e_finish
fi
read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(game_window)"
PLAY_X=$WIN_X PLAY_Y=$((WIN_Y + WIN_H - PLAY_H))
check "window width is the play area's" "$WIN_W" "$PLAY_W"
check "no X server is used" "$(grep -c -i xcb "$E2E_TMP/game-first.log")" 0

keys -M alt -k g -m alt -k s  # Game, Start
sleep 1
picture=$(shot started)
check "the panel's left edge is the sheet's, opaque (differing pixels)" \
    "$(play_mismatches "$picture" 0 0 "$sheet" 0 0 15 490)" 0
check "the Start button shows its pressed look (differing pixels)" \
    "$(play_mismatches "$picture" 72 459 "$sheet" 17 262 121 21 keyed)" 0
echo "screenshot: $picture"

keys -M alt -k o -m alt -k s  # Options, Sound Effects: written at once
if wait_for 5 eval '[[ $(ini_entries "$dir/Korvane.ini" STATUS) == "STATUS/SE=0 |" ]]'; then
    pass "the sound switch is written"
else
    fail "the sound switch is written: $(ini_entries "$dir/Korvane.ini" STATUS)"
fi

named() { sway_tree | grep -c "\"name\": \"$1\""; }
keys -M alt -k o -m alt -k a  # Options, About Korvane
if wait_for 10 eval '(($(named "About Korvane") == 1))'; then pass "the About box opens"; else fail "the About box opens"; fi
keys -k Escape
if wait_for 10 eval '(($(named "About Korvane") == 0))'; then pass "Escape closes the About box"; else fail "Escape closes the About box"; fi

first=$GAME_PID
run_game second
wait_exit "$GAME_PID" 10
check "a second launch ends" "$GAME_RC" 0
GAME_PID=$first
check "one window still" "$(windows)" 1

keys -M alt -k g -m alt -k x  # Game, Exit
wait_exit "$GAME_PID" 10
check "Exit ends the game" "$GAME_RC" 0
check "the record and the switch are written" "$(ini_entries "$dir/Korvane.ini")" "STATUS/SE=0 |
RECORD/HISCORE=0         |
RECORD/BALLOON=0         |
RECORD/FLY_MAX=0         |"

# The compositor dies two seconds after a choice in the menu: the choice is in the file.
run_game third
wait_for 20 eval '(($(windows) == 1))'
keys -M alt -k o -m alt -k i  # Options, Pause When Inactive: off
sleep 3
kill "$SWAY_PID"
wait_exit "$GAME_PID" 10
check "the compositor gone, the game ends with status 1" "$GAME_RC" 1
check "the choice made before is written" "$(ini_entries "$dir/Korvane.ini" WINDOW | grep PAUSE)" "WINDOW/PAUSE_WHEN_INACTIVE=0|"

e2e_finish
