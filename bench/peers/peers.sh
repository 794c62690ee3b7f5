#!/usr/bin/env bash
# The engine beside LÖVE 11 (Debian's love) in one run, under one Xvfb at
# 1440 x 960: the same still screen and the same 300 moving sprites over a
# background, each for CPU (share of a core over 8 s, from 3 s after the
# start), resident memory at the end of that, and process start to its first
# frame (exit right after it; median of 5).
#   still, game:    the game itself on the still selection screen (bench/idle_cpu.play)
#   still, engine:  bench_sprites_window still (the lab's background alone)
#   still, LÖVE:    bench/peers/love/still: the selection screen's screenshot
#   busy, engine:   bench_sprites_window busy: 300 sprites circling
#   busy, LÖVE:     bench/peers/love/sprites: the same, its pictures made
#                   from the same SVGs by bench_sprites_window pictures
# Not part of ./test.sh. Installs xvfb and love when run as root.
#   bench/peers/peers.sh [BUILD_DIR] [ENGINE_RENDERER (auto|software|gpu)]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/default}
renderer=${2:-auto}
love=$(command -v love || command -v love-11.4 || true)
if [ -z "$love" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends love >/dev/null
    love=$(command -v love || command -v love-11.4)
  else
    echo "LÖVE is missing: sudo apt-get install -y love" >&2
    exit 1
  fi
fi
source "$root/bench/support/xvfb.sh"
tmp=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$tmp"' EXIT
start_xvfb
export SDL_AUDIODRIVER=dummy
cp -r "$root/bench/peers/love" "$tmp/love"
cp "$root/docs/selection.png" "$tmp/love/still/"
"$build/bench/bench_sprites_window" pictures "$tmp/love/sprites"
hz=$(getconf CLK_TCK)

# LÖVE may ignore a TERM while it waits for vsync.
stop() {
  kill "$1" 2>/dev/null
  sleep 0.5
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
# CPU and memory of a command started in the background: 3 s in, 8 s sampled.
measure() {
  local label=$1
  shift
  "$@" >/dev/null 2>&1 &
  local pid=$! t0 t1 rss
  sleep 3
  t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 8
  t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  rss=$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status")
  stop "$pid"
  printf '%-16s CPU %5.1f %% of a core, resident %4d MB\n' "$label" \
    "$(awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN {print (b - a) / hz / 8 * 100}')" "$rss"
}
# Process start to exit after the first frame, median of 5, in ms.
first() {
  local label=$1 times=()
  shift
  for _ in 1 2 3 4 5; do
    local s e
    s=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    e=$(date +%s%N)
    times+=($(((e - s) / 1000000)))
  done
  printf '%-16s start to first frame %s ms (median of 5)\n' "$label" "$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)"
}

game_still() {
  rm -rf "$tmp/prefs" && mkdir -p "$tmp/prefs"
  exec "$build/cosmetics-workshop" --renderer "$renderer" --script "$root/bench/idle_cpu.play" --assets "$root/assets" \
    --prefs "$tmp/prefs"
}
echo "engine renderer: $renderer; LÖVE: $("$love" --version 2>/dev/null | head -1) on OpenGL"
# The game's selection is reached about 9 s into its script: sampled later.
game_still >/dev/null 2>&1 &
pid=$!
sleep 11
t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 8
t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
rss=$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status")
stop "$pid"
printf '%-16s CPU %5.1f %% of a core, resident %4d MB\n' "still, game" \
  "$(awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN {print (b - a) / hz / 8 * 100}')" "$rss"
measure "still, engine" "$build/bench/bench_sprites_window" still 20 "$renderer"
measure "still, LÖVE" "$love" "$tmp/love/still"
measure "busy, engine" "$build/bench/bench_sprites_window" busy 20 "$renderer"
measure "busy, LÖVE" "$love" "$tmp/love/sprites"
first "still, engine" "$build/bench/bench_sprites_window" still 0 "$renderer"
first "still, LÖVE" "$love" "$tmp/love/still" first
first "busy, engine" "$build/bench/bench_sprites_window" busy 0 "$renderer"
first "busy, LÖVE" "$love" "$tmp/love/sprites" first
