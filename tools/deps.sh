#!/usr/bin/env bash
# Debian packages the project needs to build, test and play. Sourced by
# play.sh and test.sh: installs what is missing when run as root, otherwise
# prints the one apt-get line to run.
CW_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libglm-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  fonts-dejavu-core clang-format
  clang libclang-rt-14-dev
)

cw_install_missing() {
  local missing=()
  for p in "${CW_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || return 1
    apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
  else
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}

# Configures and builds; with target names builds only those (and what they
# need), without builds everything, tests and benchmarks included.
cw_configure_and_build() {
  local preset="${CW_PRESET:-default}"
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --preset "$preset" -G Ninja >/dev/null || return 1
  cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}" || return 1
}
