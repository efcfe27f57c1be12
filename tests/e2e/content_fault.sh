#!/bin/sh
# Usage: content_fault.sh GAME CONTENT CASE
# Starts the game on a content folder with one fault and expects exit code 2
# with the one line that names what is missing.
game=$1 content=$2 fault=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
case $fault in
  missing-folder) folder=$work/nowhere expected="missing content folder $work/nowhere" ;;
  empty-folder) folder=$work/empty; mkdir "$folder"; expected="empty content folder $folder" ;;
  no-table)
    # The real content, by links, without thumb/table.bytes.
    folder=$work/content
    mkdir -p "$folder/thumb"
    for entry in "$content"/*; do [ "$(basename "$entry")" = thumb ] || ln -s "$entry" "$folder/"; done
    for entry in "$content"/thumb/*; do [ "$(basename "$entry")" = table.bytes ] || ln -s "$entry" "$folder/thumb/"; done
    expected="missing content file $folder/thumb/table.bytes" ;;
  *) echo "unknown case $fault"; exit 1 ;;
esac
out=$("$game" --headless --content-dir "$folder" --data-dir "$work/data" --script /dev/null 2>&1)
rc=$?
echo "$out"
[ $rc -eq 2 ] || { echo "exit code $rc, not 2"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "more than one line"; exit 1; }
[ "$out" = "dollhouse: $expected" ] || { echo "expected: dollhouse: $expected"; exit 1; }
