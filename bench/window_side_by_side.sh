#!/usr/bin/env bash
# This build beside another tree's (an older commit, built in its own tree,
# played with its own assets) in one run on one Xvfb: waiting_screens.sh for
# both with the software and the OpenGL renderer, all four at the same time
# (CPU on each animated waiting screen, the tour's frame stats).
#   bench/window_side_by_side.sh OTHER_TREE [BINARY]
# OUT=DIR keeps each run's summary (NAME.txt) and frame stats (NAME.json);
# RENDERERS="software" (or "gpu") plays only those (four games at once on a
# machine without a GPU load it enough to fail the tour's timeouts).
# A build without --renderer gets SDL_RENDER_DRIVER=software / opengl.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
other=$(cd "$1" && pwd)
bin=${2:-$root/build/default/cosmetics-workshop}
obin=$other/build/default/cosmetics-workshop
out=${OUT:-$(mktemp -d)}
mkdir -p "$out"
source "$root/bench/support/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb
ws=$root/bench/waiting_screens.sh
runs=()
run() {
  local name=$1
  shift
  env SHARED_DISPLAY=1 KEEP_STATS="$out/$name.json" "$@" >"$out/$name.txt" 2>&1 &
  runs+=($!)
}
for r in ${RENDERERS:-software gpu}; do
  run "this-$r" "$ws" "$bin" --renderer "$r"
  ohelp=$("$obin" --help 2>&1 || true)  # whole, not cut short by grep -q (pipefail)
  if [[ $ohelp == *--renderer* ]]; then
    run "other-$r" ASSETS="$other/assets" "$ws" "$obin" --renderer "$r"
  else
    driver=software
    [ "$r" = gpu ] && driver=opengl
    run "other-$r" SDL_RENDER_DRIVER=$driver ASSETS="$other/assets" "$ws" "$obin"
  fi
done
wait "${runs[@]}"  # not the Xvfb, which runs until the end
for r in ${RENDERERS:-software gpu}; do
  for n in "this-$r" "other-$r"; do
    echo "== $n"
    cat "$out/$n.txt"
  done
done
