#!/bin/sh
# Usage: window_run.sh GAME CONTENT SCRIPT
# Plays SCRIPT in a real window on a virtual X display, as a debug run on a
# desktop would: the run must end cleanly, leak checker and all. Exits 77
# (skipped) when there is no virtual display here.
game=$1 content=$2 script=$3
command -v xvfb-run >/dev/null 2>&1 || { echo "no xvfb-run here"; exit 77; }
data=$(mktemp -d) || exit 1
trap 'rm -rf "$data"' EXIT
SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 600x1000x24" \
  "$game" --lang en --content-dir "$content" --data-dir "$data" --script "$script"
rc=$?
[ $rc -eq 0 ] || { echo "the game in a window ended with $rc"; exit 1; }
