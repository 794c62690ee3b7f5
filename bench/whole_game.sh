#!/usr/bin/env bash
# Whole-game figures that are not a benchmark loop:
#   start:  process start to exit after its first frame in the window (SDL's
#           dummy video driver, software rendering), cold: 10 runs, median
#           and worst
#   size:   the stripped binary plus assets/ in bytes, and both compressed
#           (gzip -9, tar.gz) as a download would carry them; the SDL
#           libraries it links, as an Android package would bundle them
#   memory: peak resident memory over the demo tour, headless drawing a
#           screenshot per stage as play.sh does, headless without drawing,
#           and in a window at the real clock when xvfb-run is there
#           (WINDOW=1; about five minutes)
# Usage: bench/whole_game.sh [path/to/cosmetics-workshop]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/default/cosmetics-workshop}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
times=()
for _ in $(seq 10); do
  env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/bin/time -f "%e" -o "$tmp/t" \
    "$bin" --max-seconds 0.001 --prefs "$tmp/start-prefs" >/dev/null 2>&1
  times+=("$(cat "$tmp/t")")
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "start to the first frame: median $(echo "$sorted" | sed -n 5p) s, worst $(echo "$sorted" | tail -1) s over 10 runs"
strip -o "$tmp/game" "$bin"
game=$(stat -c %s "$tmp/game")
assets=$(du -sb "$root/assets" | cut -f1)
gzip -9 -c "$tmp/game" > "$tmp/game.gz"
tar -C "$root" -czf "$tmp/assets.tar.gz" assets
echo "stripped binary $game B + assets $assets B = $((game + assets)) B"
echo "compressed: binary $(stat -c %s "$tmp/game.gz") B + assets $(stat -c %s "$tmp/assets.tar.gz") B"
libs=0
for l in $(ldd "$bin" | awk '/libSDL2/ {print $3}'); do libs=$((libs + $(stat -L -c %s "$l"))); done
echo "SDL2 libraries linked: $libs B"

peak() {  # peak resident MB of one tour run; $1 a label, the rest the command
  local label=$1; shift
  mkdir -p "$tmp/shots" && rm -rf "$tmp/prefs"
  (cd "$tmp/shots" && /usr/bin/time -f "%M" -o "$tmp/rss" "$@" --prefs "$tmp/prefs" >/dev/null 2>&1) || echo "($label: the tour failed)"
  echo "peak memory over the tour, $label: $(( $(cat "$tmp/rss") / 1024 )) MB"
}
grep -v '^shot ' "$root/assets/demo/tour.play" > "$tmp/tour_noshots.play"
peak "headless, a screenshot per stage" env SDL_VIDEODRIVER=dummy "$bin" --headless --script "$root/assets/demo/tour.play"
peak "headless, nothing drawn" env SDL_VIDEODRIVER=dummy "$bin" --headless --script "$tmp/tour_noshots.play"
if [ -n "${WINDOW:-}" ] && command -v xvfb-run >/dev/null; then
  peak "window at the real clock (Xvfb)" xvfb-run -a -s "-screen 0 1440x960x24" "$bin" --script "$root/assets/demo/tour.play"
fi
