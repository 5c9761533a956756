# Every replay given, played by the desktop's --verify and by the page's build under node:
# the same words, in Japanese and in English, and the same exit status.
# $1: build/korvane, $2: korvane-verify, the rest: replay files.
korvane=$1 verify=$2
shift 2
failed=0 count=0
for file in "$@" /nonexistent/missing.kvreplay; do
    for language in C.UTF-8 en_US.UTF-8; do
        desktop=$(LANGUAGE= LC_ALL= LANG=$language "$korvane" --verify "$file" 2>&1; echo "status $?")
        page=$(LANGUAGE= LC_ALL= LANG=$language "$verify" "$file" 2>&1; echo "status $?")
        count=$((count + 1))
        if [[ $desktop != "$page" ]]; then
            echo "FAIL $file ($language):"
            diff <(echo "$desktop") <(echo "$page")
            failed=1
        fi
    done
done
((failed == 0)) && echo "ok   $count checks: the page's build plays every replay as the desktop does"
exit "$failed"
