#!/usr/bin/env bash
# CPU of the game's window on the still selection screen: the share of one
# core the process uses over 8 s once the screen has settled (2 s after the
# selection logs "in else" in bench/idle_cpu.play).
#   bench/idle_cpu.sh BINARY x11     under Xvfb (started on :93), software renderer
#   bench/idle_cpu.sh BINARY dummy   SDL's dummy video driver: no vsync at all
# Needs xvfb for x11 (apt-get install -y xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$1 mode=${2:-x11}
tmp=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
envs=(SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software)
if [ "$mode" = x11 ]; then
  Xvfb :93 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  envs+=(DISPLAY=:93 SDL_VIDEODRIVER=x11)
else
  envs+=(SDL_VIDEODRIVER=dummy)
fi
env "${envs[@]}" "$bin" --script "$root/bench/idle_cpu.play" --assets "$root/assets" --prefs "$tmp/prefs" \
  --log "$tmp/log" >/dev/null 2>&1 &
game=$!
for _ in $(seq 300); do grep -q "in else" "$tmp/log" 2>/dev/null && break; sleep 0.1; done
sleep 2
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
t0=$(ticks)
sleep 8
t1=$(ticks)
wait "$game" || true
echo "$mode: $(awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN {printf "%.1f", (b - a) / hz / 8 * 100}') % of a core"
