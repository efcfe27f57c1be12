#!/usr/bin/env bash
# Usage: tools/kill/kill_test.sh GAME CONTENT KILLS [SEED]
# Kills the game at random moments while it plays the end-to-end scripts
# (between them every screen of the game) on one data folder, then checks
# after every kill:
#   restart  the game starts again on that folder and quits cleanly;
#   torn     every doll, the room and the store still read (an export
#            leaves nothing out, and nothing is found damaged);
#   lost     every doll the previous check saw is still there, or kept in
#            the doll backup folder when the script deleted her.
# Prints one line per 100 kills and the totals; exits 1 when anything was
# lost, torn or failed to restart.
set -uo pipefail
game=$1 content=$2 kills=$3 RANDOM=${4:-1}
here=$(cd "$(dirname "$0")/../.." && pwd)
scripts=()
for name in dressup_first_doll room_make dice_board wheel_wish daily_loop suit_book gift_princess \
            parents_corner outreach title_lucky_box backup_make; do
  scripts+=("$here/tests/e2e/$name.script")
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data home=$work/home
mkdir -p "$data" "$home"
printf 'wait 0.5\nquit\n' > "$work/restart.script"
export HOME=$home XDG_CONFIG_HOME=$home/.config SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen

dolls() { ls "$data/BodyDir" 2>/dev/null | grep -E '^BodySave_[0-9]+\.data$' | sort; }
lost=0 torn=0 failed=0 seen=$(dolls)
for ((kill = 1; kill <= kills; kill++)); do
  script=${scripts[RANDOM % ${#scripts[@]}]}
  "$game" --headless --lang en --content-dir "$content" --data-dir "$data" --script "$script" >"$work/run.log" 2>&1 &
  pid=$!
  # From right at the start to past the end of the shorter scripts.
  sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if ! "$game" --headless --lang en --content-dir "$content" --data-dir "$data" --script "$work/restart.script" >"$work/restart.log" 2>&1; then
    failed=$((failed + 1))
    echo "kill $kill ($script): the restart failed"; tail -3 "$work/restart.log"
  fi
  rm -f "$work/check.zip"
  "$game" --headless --lang en --content-dir "$content" --data-dir "$data" --export "$work/check.zip" >"$work/export.log" 2>&1
  if grep -qiE 'left out|is damaged|was damaged' "$work/restart.log" "$work/export.log"; then
    torn=$((torn + 1))
    echo "kill $kill ($script): something did not read"; grep -hiE 'left out|is damaged|was damaged' "$work/restart.log" "$work/export.log" | head -3
  fi
  for doll in $seen; do
    if [ ! -e "$data/BodyDir/$doll" ] && [ ! -e "$data/BodyDir/Backup/$doll" ]; then
      lost=$((lost + 1))
      echo "kill $kill ($script): $doll is lost"
    fi
  done
  seen=$(dolls)
  # A long run grows the folder without end; start over now and then.
  if ((kill % 50 == 0)); then rm -rf "$data" && mkdir -p "$data" && seen=; fi
  ((kill % 100 == 0)) && echo "$kill kills: $lost lost, $torn torn, $failed failed restarts"
done
echo "kills: $kills, lost: $lost, torn: $torn, failed restarts: $failed"
[ $lost -eq 0 ] && [ $torn -eq 0 ] && [ $failed -eq 0 ]
