#!/usr/bin/env bash
# Runs the screenshot play scripts (docs/screenshots.play, the demo) with two
# builds of the game and compares every screenshot byte for byte, so a change
# meant only for speed or memory can show it changes nothing on screen.
#   bench/same_shots.sh OLD_BINARY NEW_BINARY [OLD_ASSETS NEW_ASSETS]
# Exit 0 when all shots are identical.
set -euo pipefail
cd "$(dirname "$0")/.."
old=$1 new=$2
old_assets=${3:-assets} new_assets=${4:-assets}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for script in docs/screenshots.play assets/demo/demo.play; do
  for side in old new; do
    bin=${!side} assets_var=${side}_assets
    dir=$out/$side/$(basename "$script" .play)
    mkdir -p "$dir"
    # Shots go to the side's folder under their base names.
    sed -E 's|^shot "([^"]*/)?([^"/]*)"|shot "'"$dir"'/\2"|' "$script" >"$dir.play"
    "$bin" --headless --script "$dir.play" --prefs "$dir/prefs" --assets "${!assets_var}" >/dev/null 2>&1 ||
      { echo "$side: $script failed"; status=1; }
  done
  for shot in "$out"/old/$(basename "$script" .play)/*.png; do
    name=$(basename "$shot")
    other=$out/new/$(basename "$script" .play)/$name
    if cmp -s "$shot" "$other"; then echo "same    $name"; else echo "DIFFERS $name"; status=1; fi
  done
done
exit $status
