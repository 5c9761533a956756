# The C++ of the tree follows .clang-format (generated files named in .clang-format-ignore
# aside). $1: clang-format, $2: the source tree.
clang_format=$1
source_dir=$2
cd "$source_dir" || exit 1
mapfile -t files < <(find src tests bench tools web -name '*.cpp' -o -name '*.h' | sort)
if ! "$clang_format" --dry-run -Werror "${files[@]}" 2>"${TMPDIR:-/tmp}/korvane-format.$$"; then
    grep -E '^[^ ].*(warning|error):' "${TMPDIR:-/tmp}/korvane-format.$$" | sed -E 's/:[0-9]+:[0-9]+: .*//' | sort -u | sed 's/^/FAIL not formatted: /'
    echo "run: $clang_format -i on those files"
    rm -f "${TMPDIR:-/tmp}/korvane-format.$$"
    exit 1
fi
rm -f "${TMPDIR:-/tmp}/korvane-format.$$"
echo "${#files[@]} files follow .clang-format"
