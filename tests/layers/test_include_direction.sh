# The folders include each other only downwards, as docs/hacking.md draws them: every include
# of another folder of src/ is checked against the list below. $1: the source tree.
source_dir=$1
declare -A allowed=(
    [core]=""
    [gfx]="core"
    [field]="core gfx"
    [sky]="core gfx"
    [items]="core gfx"
    [game]="core gfx field sky items"
    [records]="core gfx field sky items game"
    [files]="core gfx field sky items game records"
    [shell]="core gfx field sky items game records files"
)
wrong=0
for folder in "${!allowed[@]}"; do
    while IFS=: read -r file line included; do
        [[ $included == "$folder" || " ${allowed[$folder]} " == *" $included "* ]] && continue
        echo "FAIL ${file#"$source_dir"/}:$line includes $included/, against the direction of the folders"
        wrong=1
    done < <(grep -rnoE '^#include "[a-z]+/' "$source_dir/src/$folder" | sed -E 's/#include "([a-z]+)\//\1/')
done
[ "$wrong" = 0 ] && echo "every include between folders runs downwards"
exit "$wrong"
