#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window.
# Without a display it says so and plays the demo tour headless instead,
# writing its screenshots to out/demo/.
# ./play.sh --web [PORT [HOST]] builds the browser version and serves it on
# 127.0.0.1 (or HOST, e.g. 0.0.0.0 for a tablet on the same network).
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
  tools/web_build.sh || { echo "FAILED: the browser build; the lines above say why."; exit 1; }
  echo "To put it on a tablet's home screen and play offline, serve build/web/ over https"
  echo "(any HTTPS web host), open it there and choose the browser's \"Install app\" or"
  echo "\"Add to Home Screen\" (README: On a tablet or phone)."
  exec node tools/web/serve.mjs build/web "${2:-${CW_WEB_PORT:-0}}" "${3:-127.0.0.1}"
fi
source tools/deps.sh
cw_step "installing the packages" cw_install_missing
# Only the game itself: the tests and benchmarks are test.sh's business.
cw_step "building the game" cw_configure_and_build cosmetics-workshop
game=build/${CW_PRESET:-default}/cosmetics-workshop
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the demo headless; screenshots go to out/demo/."
  # Fresh prefs: every demo is a first run, and the script answers its questions.
  rm -rf out/demo-prefs
  mkdir -p out/demo
  cd out/demo
  exec "../../$game" --headless --script ../../assets/demo/tour.play --prefs ../../out/demo-prefs "$@"
fi
exec "$game" "$@"
