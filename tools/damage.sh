#!/usr/bin/env bash
# The whole damaged-content table: every object the code names removed in
# turn, each of its components, each sprite and sound file removed or cut
# short, each case played by its scene's road (tests/app/damaged_content_test.cpp).
# Runs split over the cores, each process limited to 20 minutes (a hang
# shows as "timeout"). Rows go to out/damage/rows.txt; the summary, one
# markdown table, to stdout. CW_PRESET=asan runs it under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${CW_PRESET:-default}
cmake --preset "$preset" -G Ninja >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target app_tests
bin=build/$preset/tests/app_tests
out=out/damage
rm -rf "$out"
mkdir -p "$out"
parts=$(nproc)
mapfile -t scenes < <("$bin" --gtest_list_tests --gtest_filter='EveryScene/DamagedContent.*' |
                      sed -n 's/^  TheRoadNeverCrashesAndNamesWhatIsBroken\/\([0-9a-z_]*\).*/\1/p')
export bin out parts
for sc in "${scenes[@]}"; do for p in $(seq 0 $((parts - 1))); do echo "$sc $p"; done; done |
  xargs -P "$parts" -L 1 bash -c '
    log=$out/$0.part$1.log
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy CW_DAMAGE_FULL=1 CW_DAMAGE_PART=$1 CW_DAMAGE_PARTS=$parts \
      timeout 1200 "$bin" --gtest_filter="EveryScene/DamagedContent.*/$0" >"$log" 2>&1
    status=$?
    [ $status -eq 124 ] && echo "timeout: $0 part $1 (a hang), see $log"
    [ $status -gt 128 ] && echo "crash: $0 part $1 (signal $((status - 128))), see $log"
    true'
cat "$out"/*.log | grep '^damage|' | sort > "$out/rows.txt"
echo "| scene | damage | cases | road ran | script stopped | file refused | error names it | no error |"
echo "|---|---|---|---|---|---|---|---|"
awk -F'|' '{k=$2" | "$3; n[k]++; if ($8=="road ran") ran[k]++; else stop[k]++;
            if ($5==2) ref[k]++; if ($7=="named") nam[k]++; if ($6==0) none[k]++}
  END {for (k in n) printf "| %s | %d | %d | %d | %d | %d | %d |\n", k, n[k], ran[k], stop[k], ref[k], nam[k], none[k]}' \
  "$out/rows.txt" | sort
echo
echo "failed checks: $(grep -c 'Failure' "$out"/*.log | awk -F: '{s+=$2} END {print s+0}')"
