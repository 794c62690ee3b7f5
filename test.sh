#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, behaviour,
# contract and play-script tests) with ctest. Non-zero exit on any failure.
# CW_PRESET=asan ./test.sh runs the same under AddressSanitizer + UBSan; the
# default run also repeats the robustness tests under them.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
cw_step "installing the packages" cw_install_missing
cw_step "building" cw_configure_and_build
preset="${CW_PRESET:-default}"
cw_step "the tests (ctest lists the failed ones above)" ctest --preset "$preset" -j "$(nproc)" --timeout 600

# Each fuzz target a short fixed number of runs from its corpus, the
# regression inputs included (tools/fuzz.sh NAME SECONDS for long runs).
if [ "$preset" = default ] && [ -z "${CW_SKIP_FUZZ:-}" ]; then
  cw_step "the fuzz targets from their corpora" tools/fuzz.sh --smoke
fi

# The browser build played in headless chromium (CW_SKIP_WEB=1 leaves it out;
# it says SKIPPED when chromium cannot start).
if [ "$preset" = default ] && [ -z "${CW_SKIP_WEB:-}" ]; then
  echo "Browser tests"
  cw_step "the browser tests" tools/web_test.sh
fi

# The robustness runs (random input through the menus, the monkey over every
# scene, damaged scene files
# and images, extreme values set at run time, hostile prefs files, options and
# script names, URLs, descriptors left to the URL opener, ad loads without
# fill, random input through the shop) once more under AddressSanitizer + UBSan.
if [ "$preset" = default ] && [ -z "${CW_SKIP_SANITIZED:-}" ]; then
  echo "Robustness runs under AddressSanitizer + UBSan"
  cw_step "configuring the asan build" cmake --preset asan -G Ninja >/dev/null
  cw_step "building the asan tests" cmake --build --preset asan -j "$(nproc)" --target app_tests scene_file_tests platform_tests core_tests ads_tests render_tests scenes_tests
  cw_step "the robustness runs under the sanitizers" ctest --preset asan -j "$(nproc)" --timeout 600 \
    -R 'Robustness|Monkey|DamagedContent|DamagedSceneFiles|BadSceneFiles|SceneFiles.Nesting|SceneFiles.OnlyRegular|PrefsDir|SavedCounters|HostileOptions|ScriptParser\.Errors|AppServices\.(Refuses|TheOpener)|LogFile|LoadBackoff|DamagedImages|RuntimeLimits|StartState.Hostile|SceneFiles.ANul'
fi
