#!/usr/bin/env bash
# Peak resident memory of the headless game touring the menus (main menu ->
# selection -> back) N times with a screenshot in each scene, as a returning
# player. Equal peaks for 1, 2 and 3 visits mean a visit leaves nothing behind.
#   bench/tour.sh [BINARY]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/default/cosmetics-workshop}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
visit='wait 4.5
shot "'$tmp'/menu.png"
tap "Play"
wait-scene 1 timeout 3
wait-active "AdClose" timeout 5
tap "AdClose"
wait-log "in else" timeout 5
wait 0.5
shot "'$tmp'/selection.png"
key back
wait-scene 0 timeout 3'
for n in 1 2 3; do
  : >"$tmp/tour.play"
  for _ in $(seq "$n"); do echo "$visit" >>"$tmp/tour.play"; done
  mkdir -p "$tmp/prefs"
  echo '{"Privacy": 2, "ConsentSet": 1}' >"$tmp/prefs/prefs.json"
  /usr/bin/time -f "%M" -o "$tmp/kb" "$bin" --headless --script "$tmp/tour.play" --assets "$root/assets" \
    --prefs "$tmp/prefs" >/dev/null 2>&1 || { echo "visit script failed"; exit 1; }
  echo "$n visit(s): peak $(($(cat "$tmp/kb") / 1024)) MB"
done
