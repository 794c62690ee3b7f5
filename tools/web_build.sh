#!/usr/bin/env bash
# Builds the game for web browsers into build/web/: cosmetics-workshop.html,
# .js, .wasm and .data. Installs what is missing (Debian's emscripten and a
# deb-src entry when run as root) and builds SDL2, SDL2_image, SDL2_mixer,
# freetype and SDL2_ttf from Debian's source packages once, into
# ~/.cache/cosmetics-workshop-web/; later builds reuse them.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
source tools/web/libs.sh
cw_step "installing the browser build's packages" cw_install_missing "${CW_WEB_PACKAGES[@]}"
cw_step "adding a deb-src entry for the browser libraries" cw_web_add_deb_src
cw_step "building the browser libraries" cw_web_build_libs
cw_step "configuring the browser build" cmake --preset web -G Ninja >/dev/null
cw_step "building the browser version" cmake --build --preset web -j "${CW_JOBS:-4}" --target cosmetics-workshop-web
echo "Browser build ready in build/web/"
