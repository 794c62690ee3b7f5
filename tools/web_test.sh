#!/usr/bin/env bash
# The browser tests: builds the browser version (the libraries come from the
# cache) and plays it in Debian's chromium, headless, through playwright-core,
# in a desktop-sized page and then as tablets and phones.
# Needs the desktop game built (the colours are checked against its
# screenshot). Exit 0 passed, 1 failed; when chromium cannot start or
# playwright-core cannot be installed it says SKIPPED and why, and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/web_build.sh
source tools/web/libs.sh
if ! cw_web_node_modules; then
  echo "SKIPPED: the browser tests did not run: playwright-core could not be installed from npm"
  exit 0
fi
status=0
export CW_WEB_NODE_MODULES="$CW_WEB_NODE/node_modules"
timeout 600 node tests/web/browser_test.mjs build/web "build/${CW_PRESET:-default}/cosmetics-workshop" || status=$?
[ "$status" -eq 77 ] && exit 0
[ "$status" -ne 0 ] && exit "$status"
# Tablets and phones: pixel ratios, turning, touch, offline, failures.
timeout 600 node tests/web/device_test.mjs build/web || status=$?
[ "$status" -eq 77 ] && exit 0
exit "$status"
