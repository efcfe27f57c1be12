#!/bin/sh
# Usage: folder_in_use.sh GAME CONTENT
# A second game on a data folder a first one holds says so, ends with exit
# code 3 and changes no file there; once the first ends the folder is free.
game=$1 content=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
data=$work/data
printf 'wait 1\nquit\n' > "$work/short.script"
"$game" --headless --content-dir "$content" --data-dir "$data" --script "$work/short.script" >/dev/null 2>&1 ||
  { echo "first run failed"; exit 1; }
snapshot() { (cd "$data" && find . -type f ! -name game.lock -exec md5sum {} + | sort); }
before=$(snapshot)
# flock holds the lock file while the second game starts.
out=$(flock "$data/game.lock" "$game" --headless --content-dir "$content" --data-dir "$data" \
      --script "$work/short.script" 2>&1)
rc=$?
echo "$out"
[ $rc -eq 3 ] || { echo "exit code $rc, not 3"; exit 1; }
[ "$out" = "dollhouse: the data folder $data is in use by another game" ] || { echo "unexpected output"; exit 1; }
[ "$(snapshot)" = "$before" ] || { echo "the data folder changed"; exit 1; }
"$game" --headless --content-dir "$content" --data-dir "$data" --script "$work/short.script" >/dev/null 2>&1 ||
  { echo "the folder stayed locked"; exit 1; }
