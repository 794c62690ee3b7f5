#!/usr/bin/env bash
# The libFuzzer targets of tests/fuzz, built with the fuzz preset (clang,
# AddressSanitizer + UBSan).
#   tools/fuzz.sh NAME SECONDS   one target for a long run; what it finds new
#                                goes to build/fuzz/corpus/NAME, crashes to
#                                build/fuzz/crashes/NAME/ (copy a crash into
#                                tests/fuzz/corpus/NAME/ once it is fixed)
#   tools/fuzz.sh --smoke        every target a short fixed number of runs from
#                                its corpus in tests/fuzz/corpus (test.sh)
# NAME is one of: scene_file prefs start_state script image.
# CW_FUZZ_NO_BUILD=1 uses the targets as built (parallel runs from one tree).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
names=(scene_file prefs start_state script image)
bin=build/fuzz/fuzz
# Slow units and memory blow-ups count as findings too.
common=(-timeout=25 -rss_limit_mb=2048 -print_final_stats=1)
# The system's SVG rasteriser leaks a few bytes on some malformed files
# (tests/fuzz/corpus/image/regress-leak-svg); the full unwind lets the
# suppression name it, so a leak of ours still counts.
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

build() {
  [ -n "${CW_FUZZ_NO_BUILD:-}" ] && return 0
  CW_PRESET=fuzz cw_configure_and_build "${@/#/fuzz_}"
}

if [ "${1:-}" = --smoke ]; then
  build "${names[@]}"
  # Runs per target: about a minute for all five on this machine.
  declare -A runs=([scene_file]=10000 [prefs]=20000 [start_state]=20000 [script]=8000 [image]=1500)
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  for n in "${names[@]}"; do
    mkdir -p "$scratch/$n"
    echo "fuzz $n: ${runs[$n]} runs from tests/fuzz/corpus/$n"
    # New inputs go to the scratch folder first named, never into the tree.
    "$bin/fuzz_$n" "${common[@]}" -seed=1 -runs="${runs[$n]}" -artifact_prefix="$scratch/$n-" \
      "$scratch/$n" "tests/fuzz/corpus/$n" > "$scratch/$n.log" 2>&1 ||
      { tail -n 60 "$scratch/$n.log"; echo "fuzz $n FAILED"; exit 1; }
    grep -E '^(Done [0-9]+ runs|#[0-9]+ +DONE)' "$scratch/$n.log"
  done
  exit 0
fi

if [ $# -ne 2 ] || [[ ! " ${names[*]} " =~ " $1 " ]] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh NAME SECONDS | --smoke   (NAME: ${names[*]})" >&2
  exit 2
fi
name=$1
build "$name"
mkdir -p "build/fuzz/corpus/$name" "build/fuzz/crashes/$name"
exec "$bin/fuzz_$name" "${common[@]}" -max_total_time="$2" -artifact_prefix="build/fuzz/crashes/$name/" \
  "build/fuzz/corpus/$name" "tests/fuzz/corpus/$name"
