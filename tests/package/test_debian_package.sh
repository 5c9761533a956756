# cpack -G DEB makes the package a player installs: its name, section and dependencies (the
# toolkit, SDL2 and the Japanese font of the menus, and not SDL2_mixer), the files where the desktop
# and Debian look for them (the command in /usr/games), and lintian finds no error and no
# warning in it. $1: the build directory.
set -u
build=$(realpath "$1")
work=$(mktemp -d /tmp/korvane-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
check() {
    if [[ "$2" == "$3" ]]; then echo "ok   $1"; else echo "FAIL $1: got [$2], expected [$3]"; failures=$((failures + 1)); fi
}

if ! (cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1); then
    cat "$work/cpack.log"
    echo "FAIL cpack -G DEB"
    exit 1
fi
deb=$(ls "$work"/korvane_*.deb)
check "one package" "$(wc -w <<<"$deb")" 1

check "package" "$(dpkg-deb --field "$deb" Package)" korvane
check "section" "$(dpkg-deb --field "$deb" Section)" games
check "architecture" "$(dpkg-deb --field "$deb" Architecture)" "$(dpkg --print-architecture)"
depends=$(dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed 's/(.*//; s/ //g')  # one package a line
for package in libqt6core6 libqt6gui6 libqt6widgets6 libsdl2-2.0-0 fonts-vlgothic qt6-wayland; do
    check "depends on $package" "$(grep -x -- "$package" <<<"$depends")" "$package"
done

# "MODE OWNER PATH[ -> TARGET]" per entry, directories left out.
contents=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { $3 = $4 = $5 = ""; print }' | tr -s ' ' | sort)
app_id=io.github.korvane.Korvane
expected="-rw-r--r-- root/root ./usr/lib/korvane/sprites.png
-rw-r--r-- root/root ./usr/share/applications/$app_id.desktop
-rw-r--r-- root/root ./usr/share/metainfo/$app_id.metainfo.xml
-rw-r--r-- root/root ./usr/share/mime/packages/$app_id.xml
-rw-r--r-- root/root ./usr/share/man/man6/korvane.6.gz
-rw-r--r-- root/root ./usr/share/doc/korvane/README.md
-rw-r--r-- root/root ./usr/share/doc/korvane/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/korvane/copyright
-rwxr-xr-x root/root ./usr/lib/korvane/korvane
lrwxrwxrwx root/root ./usr/games/korvane -> ../lib/korvane/korvane"
for size in 32 48 64 128 256; do
    expected+=$'\n'"-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    expected+=$'\n'"-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-korvane-replay.png"
done
for wav in "$build"/WAVE/*.wav; do expected+=$'\n'"-rw-r--r-- root/root ./usr/lib/korvane/WAVE/$(basename "$wav")"; done
check "no SDL2_mixer" "$(grep -c -i mixer <<<"$depends")" 0
check "the files" "$contents" "$(sort <<<"$expected")"
check "the launcher's command" \
    "$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$app_id.desktop" | grep '^Exec=')" \
    "Exec=/usr/games/korvane %f"
check "the manual page reads" "$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man6/korvane.6.gz | gzip -dc |
    MANWIDTH=80 man -l - 2>&1 | grep -c -E '^(NAME|SYNOPSIS|DESCRIPTION|HOW TO PLAY|OPTIONS|FILES|ENVIRONMENT|EXIT STATUS)$')" 8

# Errors and warnings fail; information tags are listed for the record.
lintian --allow-root --display-info "$deb" >"$work/lintian.log" 2>&1
sed 's/^/     lintian: /' "$work/lintian.log"
check "lintian: errors and warnings" "$(grep -c -E '^(E|W): ' "$work/lintian.log")" 0

if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
