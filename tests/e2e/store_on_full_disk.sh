#!/bin/sh
# Usage: store_on_full_disk.sh GAME CONTENT SCRIPT SCREENSHOTS
# Plays SCRIPT on a data folder of its own small file system (a tmpfs) that
# holds a damaged store and is filled to within a few KB. Exits 77 (skipped)
# when a file system cannot be mounted here.
game=$1 content=$2 script=$3 shots=$4
data=$(mktemp -d) || exit 1
# A home of its own: no backup zip in its documents folder to offer.
HOME=$(mktemp -d) || exit 1
export HOME XDG_CONFIG_HOME="$HOME/.config"
cleanup() { umount "$data" 2>/dev/null; rmdir "$data"; rm -rf "$HOME"; }
trap cleanup EXIT
mount -t tmpfs -o size=2m tmpfs "$data" 2>/dev/null || { echo "cannot mount a tmpfs here"; exit 77; }

head -c 8192 /dev/urandom > "$data/prefs.db"
# Leave 32 KB: a doll file fits, a fresh store (with its log and lock files) does not.
free_kb=$(df -Pk "$data" | awk 'NR==2 {print $4}')
dd if=/dev/zero of="$data/filler" bs=1024 count=$((free_kb - 32)) 2>/dev/null
df -Pk "$data" | tail -1

"$game" --headless --lang en --content-dir "$content" --data-dir "$data" --script "$script" --screenshot-dir "$shots"
rc=$?
[ $rc -eq 0 ] || { echo "the game ended with $rc"; exit 1; }
ls "$data"/prefs.db.damaged-* >/dev/null 2>&1 || { echo "the damaged store was not kept aside"; exit 1; }
[ -s "$data/BodyDir/BodySave_1.data" ] || { echo "the doll was not saved"; exit 1; }
echo "doll saved; damaged store kept as $(ls "$data" | grep damaged | head -1)"
