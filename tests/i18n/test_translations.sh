# Every text of the game that a player meets has its finished English form: lupdate, run over
# the sources into a copy of the translation file, finds no new, unfinished or vanished text,
# and the copy is the committed file. $1: lupdate, $2: the source tree.
set -u
lupdate=$1
source_dir=$(realpath "$2")
committed=$source_dir/src/shell/translations/korvane_en.ts
work=$(mktemp -d /tmp/korvane-ts.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$committed" "$work/korvane_en.ts"
if ! "$lupdate" -silent -locations none "$source_dir/src/shell" "$source_dir/src/records" "$source_dir/src/game/panel_texts.h" -ts "$work/korvane_en.ts" >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log"
    echo "FAIL lupdate"
    exit 1
fi
failures=0
unfinished=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$work/korvane_en.ts")
if ((unfinished == 0)); then echo "ok   every text has a finished translation"; else
    echo "FAIL $unfinished text(s) without a finished translation:"
    grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$work/korvane_en.ts" | grep '<source>'
    failures=$((failures + 1))
fi
if diff -u "$committed" "$work/korvane_en.ts"; then echo "ok   the committed file holds every text of the sources"; else
    echo "FAIL the sources' texts differ from the committed file: run lupdate and translate"
    failures=$((failures + 1))
fi
((failures == 0)) && echo "all checks passed"
exit $((failures > 0))
