#!/usr/bin/env bash
# Start-up time and memory of the game binary, windowed under SDL's dummy
# video driver (no display needed; software rendering like a machine without
# a GPU).
#   start: process start to exit after its first rendered frame, 10 runs,
#          median and worst (an upper bound on the time to the first frame)
#   memory: peak resident set over a 60 s run of the start scene
# Usage: bench/startup.sh [path/to/cosmetics-workshop] [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/default/cosmetics-workshop}
secs=${2:-60}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
run() {
  env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/bin/time -f "%e %M" -o "$tmp/t" \
    "$bin" --assets "$root/assets" --prefs "$tmp/prefs" --log "$tmp/log" --max-seconds "$1" >/dev/null 2>&1
  cat "$tmp/t"
}
times=()
for _ in $(seq 10); do times+=("$(run 0.001 | cut -d' ' -f1)"); done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "start to first frame (and exit): median $(echo "$sorted" | sed -n 5p) s, worst $(echo "$sorted" | tail -1) s over 10 runs"
read -r _ kb < <(run "$secs")
echo "peak resident memory over ${secs} s: $((kb / 1024)) MB"
