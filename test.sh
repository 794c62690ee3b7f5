#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, behaviour,
# contract and play-script tests) with ctest. Non-zero exit on any failure.
# CW_PRESET=asan ./test.sh runs the same under AddressSanitizer + UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
cw_install_missing
cw_configure_and_build
preset="${CW_PRESET:-default}"
ctest --preset "$preset" -j "$(nproc)" --timeout 600
