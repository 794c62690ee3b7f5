#!/usr/bin/env bash
# Peak resident memory of the headless game on the whole nail polish road
# (tests/e2e/checkout_nail_polish_road.play: menu, selection, mixing lab,
# colouring, bottling, shop, checkout and home), played once and twice in
# one run with a screenshot on entering each scene. Equal peaks mean a tour
# leaves nothing behind.
#   bench/road_tour.sh [BINARY]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/default/cosmetics-workshop}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
road=$root/tests/e2e/checkout_nail_polish_road.play
# Each scene's first frame shot, as a headless run with screenshots draws.
sed -E 's|^(wait-scene ([0-9]).*)$|\1\nshot "'"$tmp"'/s\2.png"|' "$road" >"$tmp/first.play"
# Later tours: the start-up line comes once, the rate box (answered "no")
# not again, and checks are the e2e test's.
grep -v -e '^wait-log "aya"' -e '^expect-' -e 'rateUsBox' -e 'tap "rateNo"' "$tmp/first.play" |
  sed 's/ timeout [0-9.]*$/ timeout 10/' >"$tmp/again.play"
# A third road stops in the shop ("next" stays disabled: the shop's third
# visit plays differently from what the road script expects), so two.
for n in 1 2; do
  cp "$tmp/first.play" "$tmp/tour.play"
  for _ in $(seq 2 "$n"); do cat "$tmp/again.play" >>"$tmp/tour.play"; done
  rm -rf "$tmp/prefs" && mkdir -p "$tmp/prefs"
  cp "$root/tests/e2e/prefs/nail_polish_open.json" "$tmp/prefs/prefs.json"
  /usr/bin/time -f "%M" -o "$tmp/kb" "$bin" --headless --script "$tmp/tour.play" --assets "$root/assets" \
    --prefs "$tmp/prefs" --log "$tmp/log" >/dev/null 2>&1 || { echo "tour $n failed: $(tail -2 "$tmp/log")"; exit 1; }
  echo "$n tour(s): peak $(($(cat "$tmp/kb") / 1024)) MB"
done
