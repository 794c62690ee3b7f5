#!/usr/bin/env bash
# Debian packages the project needs to build, test and play. Sourced by
# play.sh and test.sh: installs what is missing when run as root, otherwise
# prints the one apt-get line to run.
CW_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libglm-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  fonts-dejavu-core clang-format python3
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
    apt-get update -qq || {
      echo "apt-get update failed: check the network and the files under /etc/apt/, then run this again."
      return 1
    }
    apt-get install -y -qq --no-install-recommends "${missing[@]}" || {
      echo "Installing ${missing[*]} failed (apt-get's message is above); fix that and run this again."
      return 1
    }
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
  cmake --preset "$preset" -G Ninja >/dev/null || {
    echo "Configuring the $preset build failed (cmake's message is above); 'rm -rf build/$preset' and run this again if an old build is in the way."
    return 1
  }
  cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}" || {
    echo "Building ($preset) failed: the compiler's messages are above."
    return 1
  }
}

# cw_step WHAT COMMAND...: runs one step of a set-up script under its set -e;
# when the script ends on a failure inside a step, says which step it was.
cw_step() {
  CW_STEP_NOW="$1"
  shift
  "$@"
  CW_STEP_NOW=""
}
trap 'cw_rc=$?; [ "$cw_rc" -ne 0 ] && [ -n "${CW_STEP_NOW:-}" ] &&
  echo "FAILED: $CW_STEP_NOW (exit status $cw_rc); the lines above say why."' EXIT
