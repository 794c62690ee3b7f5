#!/usr/bin/env bash
# The browser build's figures (bench/web.mjs): builds it, then measures in
# Debian's chromium, headless. RUNS loads per throttling rate (default 3).
#   bench/web.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/web_build.sh >/dev/null
source tools/web/libs.sh
cw_web_node_modules
CW_WEB_NODE_MODULES="$CW_WEB_NODE/node_modules" node bench/web.mjs build/web "${1:-3}"
