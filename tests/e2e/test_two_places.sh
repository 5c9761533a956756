# The settings in two places: the file beside the program and the player's own, which took the
# writes while the first was read-only. Each run reads both: the better record and the games of
# both tables, and writes that truth where it writes; no place gets a worse record.
. "$(dirname "$0")/lib.sh" "$1"
start_x

players=$E2E_CONFIG/korvane/Korvane.ini
mkdir -p "$(dirname "$players")"
table_windows() { xdotool search --onlyvisible --name '^ベスト10$' 2>/dev/null; }

# The file beside the program takes writes again: it gets the player's file's record and games.
dir=$(new_program_dir writable-again)
printf '[STATUS]\nSE=1\n[RECORD]\nHISCORE=100\nBALLOON=5\nFLY_MAX=2\n[BEST]\n1=100 5 2 2026-11-30 Old\n' >"$dir/Korvane.ini"
printf '[STATUS]\nSE=1\n[RECORD]\nHISCORE=400\nBALLOON=20\nFLY_MAX=5\n[BEST]\n1=400 20 5 2026-12-01 New\n2=100 5 2 2026-11-30 Old\n' >"$players"
open_game "$dir"
click_play 130 200
choose alt+g b
if wait_for 5 table_windows >/dev/null; then pass "Game → Best Ten shows the table"; else fail "Game → Best Ten shows the table"; fi
echo "screenshot: $(screenshot two-places-table)"
xdotool key Escape
wait_for 5 eval '! table_windows >/dev/null'
click_play 40 469  # Quit
wait_exit "$GAME_PID" 10
check "exit status" "$GAME_RC" 0
check "beside the program: the better record" "$(ini_entries "$dir/Korvane.ini" RECORD | tr -d '\n')" \
    "RECORD/HISCORE=400       |RECORD/BALLOON=20        |RECORD/FLY_MAX=5         |"
check "beside the program: the games of both places, each once" "$(ini_entries "$dir/Korvane.ini" BEST | tr -d '\n')" \
    "BEST/1=400 20 5 2026-12-01 New|BEST/2=100 5 2 2026-11-30 Old|"
check "the player's file keeps its record" "$(ini_entries "$players" RECORD | head -n1)" "RECORD/HISCORE=400|"

# The file beside the program is read-only and holds the better record: the player's file,
# where the writes go, gets it; the read-only file stays as it was.
dir=$(new_program_dir read-only)
printf '[RECORD]\nHISCORE=900\nBALLOON=30\nFLY_MAX=9\n' >"$dir/Korvane.ini"
chmod 444 "$dir/Korvane.ini"
open_game "$dir"
click_play 40 469  # Quit
wait_exit "$GAME_PID" 10
check "read-only beside: exit status" "$GAME_RC" 0
check "read-only beside: the player's file gets the better record" "$(ini_entries "$players" RECORD | tr -d '\n')" \
    "RECORD/HISCORE=900       |RECORD/BALLOON=30        |RECORD/FLY_MAX=9         |"
check "read-only beside: the file stays as it was" "$(cat "$dir/Korvane.ini")" "$(printf '[RECORD]\nHISCORE=900\nBALLOON=30\nFLY_MAX=9')"
e2e_finish
