# The player's language chooses the texts: English for English and every language the game
# lacks, the game's own Japanese for Japanese and for no language at all (C, POSIX). The About
# box and the How to Play page show it in their titles; Escape closes both. The command line
# answers --help and --version without any display.
. "$(dirname "$0")/lib.sh" "$1"
start_x

dir=$(new_program_dir game)
# named_windows TITLE: the game's visible windows of that title (the UTF-8 one the desktop shows).
named_windows() {
    local id found=1
    for id in $(xdotool search --onlyvisible --class korvane 2>/dev/null); do
        xprop -id "$id" _NET_WM_NAME | grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"$1\"" && echo "$id" && found=0
    done
    return $found
}

# language_case WHAT "ENV..." ABOUT_TITLE HOW_TO_PLAY_TITLE
language_case() {
    local what=$1 environment=$2 about=$3 rules=$4
    # shellcheck disable=SC2086  # the environment is words
    open_game "$dir" env -u LANGUAGE -u LC_ALL -u LC_MESSAGES $environment
    click_play 130 200  # the sky: the keys go to the window
    choose alt+o a
    if wait_for 10 named_windows "$about" >/dev/null; then pass "$what: the About box is titled $about"; else fail "$what: the About box is titled $about"; fi
    [[ $what == English ]] && echo "screenshot: $(screenshot "about-$what")"
    xdotool key Escape
    if wait_for 5 eval '! named_windows "$about" >/dev/null'; then pass "$what: Escape closes the About box"; else fail "$what: Escape closes the About box"; fi
    click_play 130 200
    xdotool key F1
    if wait_for 10 named_windows "$rules" >/dev/null; then pass "$what: F1 opens $rules"; else fail "$what: F1 opens $rules"; fi
    xdotool key Escape
    if wait_for 5 eval '! named_windows "$rules" >/dev/null'; then pass "$what: Escape closes $rules"; else fail "$what: Escape closes $rules"; fi
    click_play 40 469
    wait_exit "$GAME_PID" 10
    check "$what: exit status after Stop/Quit" "$GAME_RC" 0
}
language_case English "LANG=en_US.UTF-8" "About Korvane" "How to Play"
language_case French "LANG=fr_FR.UTF-8" "About Korvane" "How to Play"
language_case "no language" "LANG=C.UTF-8" "ﾊﾞｰｼﾞｮﾝ情報" "遊び方"
language_case "LANGUAGE=ja" "LANG=en_US.UTF-8 LANGUAGE=ja" "ﾊﾞｰｼﾞｮﾝ情報" "遊び方"

# command_case WHAT EXPECTED_STATUS EXPECTED_FIRST_LINE STREAM ENV... -- ARGS...: the command line
# with no display at all.
command_case() {
    local what=$1 status=$2 first=$3 stream=$4 rc
    shift 4
    rc=$(cd "$E2E_TMP" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>"$E2E_TMP/stderr" >"$E2E_TMP/stdout"; echo $?)
    check "$what: exit status" "$rc" "$status"
    check "$what: first line on $stream" "$(head -n1 "$E2E_TMP/$stream")" "$first"
}
cli=$(new_program_dir command-line)
command_case "--help in English" 0 "Usage: korvane [--help] [--version] [--replay FILE] [--verify FILE]" stdout LANG=en_US.UTF-8 "$cli/korvane" --help
command_case "-h in Japanese" 0 "使い方: korvane [--help] [--version] [--replay ファイル] [--verify ファイル]" stdout LANG=C.UTF-8 "$cli/korvane" -h
command_case "--help on an ASCII terminal" 0 "Usage: korvane [--help] [--version] [--replay FILE] [--verify FILE]" stdout LANG=C "$cli/korvane" --help
if LC_ALL=C grep -q -P '[^\x00-\x7F]' "$E2E_TMP/stdout"; then fail "--help on an ASCII terminal: ASCII alone"; else pass "--help on an ASCII terminal: ASCII alone"; fi
command_case "--version" 0 "Korvane 1.0.1" stdout LANG=en_US.UTF-8 "$cli/korvane" --version
command_case "an unknown option" 2 "korvane: unknown option '--fullscreen'" stderr LANG=en_US.UTF-8 "$cli/korvane" --fullscreen
check "an unknown option: the usage follows on stderr" "$(sed -n 2p "$E2E_TMP/stderr")" "Usage: korvane [--help] [--version] [--replay FILE] [--verify FILE]"
check "the command line wrote no settings" "$(ls "$cli")" "$(printf 'WAVE\nkorvane\nsprites.png')"

e2e_finish
