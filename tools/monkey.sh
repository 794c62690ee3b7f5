#!/usr/bin/env bash
# The monkey at any size: tools/monkey.sh EVENTS SEEDS spreads EVENTS random
# events over SEEDS seeds and every scene the monkey knows, under
# AddressSanitizer + UBSan (CW_PRESET=default for a quick run without them),
# one process per seed and scene, as many at once as there are cores.
# Logs go to out/monkey/; the summary lists every error line with its count.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:?usage: tools/monkey.sh EVENTS SEEDS}
seeds=${2:?usage: tools/monkey.sh EVENTS SEEDS}
preset=${CW_PRESET:-asan}
cmake --preset "$preset" -G Ninja >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target app_tests
bin=build/$preset/tests/app_tests
mapfile -t scenes < <("$bin" --gtest_list_tests --gtest_filter='EveryScene/Monkey.*' | sed -n 's/^  RandomInputLogsNoErrors\/\([a-z_]*\).*/\1/p')
per=$(( (events + seeds * ${#scenes[@]} - 1) / (seeds * ${#scenes[@]}) ))
out=out/monkey
rm -rf "$out"
mkdir -p "$out"
echo "monkey: $events events, $seeds seeds, ${#scenes[@]} scenes (${scenes[*]}), $per events each, preset $preset"
jobs=()
for s in $(seq 1 "$seeds"); do
  for sc in "${scenes[@]}"; do jobs+=("$s $sc"); done
done
export bin out per
printf '%s\n' "${jobs[@]}" | xargs -P "$(nproc)" -L 1 bash -c '
  log=$out/seed$0_$1.log
  if SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy CW_MONKEY_SEED=$0 CW_MONKEY_EVENTS=$per \
       "$bin" --gtest_filter="EveryScene/Monkey.RandomInputLogsNoErrors/$1" >"$log" 2>&1; then
    echo "pass seed $0 $1"
  else
    echo "FAIL seed $0 $1 (status $?, see $log)"
  fi' | sort
total=$(sed -n 's/^monkey .*: \([0-9]*\) events.*/\1/p' "$out"/*.log | paste -sd+ | bc)
echo "events played: $total"
echo "error lines (count, line):"
grep -h '^  \(expected\|ERROR\)' "$out"/*.log | sed 's/^  \(expected\|ERROR\) \([0-9]*\) x /\1 \2 /' |
  awk '{k=$1; n=$2; $1=""; $2=""; c[k" "$0]+=n} END {for (l in c) print c[l], l}' | sort -rn || true
grep -l 'ERROR\|Sanitizer\|runtime error\|FAILED' "$out"/*.log && exit 1 || echo "no failures, no sanitizer reports"
