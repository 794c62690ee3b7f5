#!/usr/bin/env bash
# CPU of the game's window on each animated waiting screen of the demo tour
# (the main menu's pulsing Play, the lab's ingredients and molds panel, the
# fridge frozen, packing, bottling, the shop and the receipt), under Xvfb: the tour
# is played at the real clock with a pause of 7 s on each of those screens;
# the process's CPU time is sampled over 5 s of each pause (from 1.5 s after
# it starts, which the screenshot the tour takes there marks). Also prints
# the run's --frame-stats summary when the binary has the option.
#   bench/waiting_screens.sh BINARY [OPTIONS...]
# ASSETS=DIR plays another tree's assets (an older build with its own);
# SCREENS="" plays the tour without pauses (for its frame stats alone).
# e.g. --renderer software / --renderer gpu, or SDL_RENDER_DRIVER=software in
# the environment for a build without --renderer. Needs xvfb (installed when
# run as root, otherwise named). SHARED_DISPLAY=1 draws on the $DISPLAY given
# (one Xvfb for runs side by side) instead of starting its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$1
shift
assets=${ASSETS:-$root/assets}
source "$root/bench/support/xvfb.sh"
tmp=$(mktemp -d)
if [ -n "${SHARED_DISPLAY:-}" ]; then
  trap 'rm -rf "$tmp"' EXIT
else
  trap 'stop_xvfb; rm -rf "$tmp"' EXIT
  start_xvfb
fi
screens=${SCREENS-'03-menu 06-lab-ingredients 08-lab-mold-choice 14-fridge-frozen 15-packing-box 22-bottling-capping 24-shop 28-checkout-receipt'}
# The tour, its shots into $tmp, a pause after each waiting screen's shot.
awk -v dir="$tmp" -v screens="$screens" '
  BEGIN { n = split(screens, s, " "); for (i = 1; i <= n; i++) wait[s[i] ".png"] = 1 }
  /^shot "/ { name = $2; gsub(/"/, "", name); print "shot \"" dir "/" name "\""; if (name in wait) print "wait 7"; next }
  { print }' "$assets/demo/tour.play" >"$tmp/tour.play"
stats=()
# The help read whole first: grep -q stopping at the match would end the
# binary's output with SIGPIPE, which pipefail counts as not found.
help=$("$bin" --help 2>&1 || true)
[[ $help == *--frame-stats* ]] && stats=(--frame-stats "$tmp/stats.json")
mkdir -p "$tmp/prefs"
SDL_AUDIODRIVER=dummy "$bin" --script "$tmp/tour.play" --assets "$assets" --prefs "$tmp/prefs" \
  --log "$tmp/log" "${stats[@]}" "$@" >/dev/null 2>&1 &
game=$!
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
for s in $screens; do
  while [ ! -s "$tmp/$s.png" ] && kill -0 "$game" 2>/dev/null; do sleep 0.05; done
  if [ ! -s "$tmp/$s.png" ]; then
    echo "the tour ended before $s"
    break
  fi
  sleep 1.5
  t0=$(ticks)
  sleep 5
  t1=$(ticks)
  peak=$(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$game/status")
  echo "$s: $(awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN {printf "%.1f", (b - a) / hz / 5 * 100}') % of a core"
done
wait "$game" || echo "(the tour did not pass: $(grep -m1 -e 'script:' -e 'error' "$tmp/log" || true))"
[ -n "${peak:-}" ] && echo "peak resident memory up to the last screen: $peak MB"
grep -m1 '^renderer' "$tmp/log" || true
if [ -s "$tmp/stats.json" ]; then
  python3 "$root/bench/support/frame_stats.py" "$tmp/stats.json"
  [ -n "${KEEP_STATS:-}" ] && cp "$tmp/stats.json" "$KEEP_STATS"
fi
exit 0
