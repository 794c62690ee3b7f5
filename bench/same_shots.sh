#!/usr/bin/env bash
# Runs every screenshot play script (docs/*.play, the demo) with two builds of
# the game and compares every screenshot byte for byte, so a change meant
# only for speed or memory can show it changes nothing on screen. A script's
# options (--scene, --state, --seed) come from the command line in its header.
#   bench/same_shots.sh OLD_BINARY NEW_BINARY [OLD_ASSETS NEW_ASSETS]
# Exit 0 when all shots are identical.
set -euo pipefail
cd "$(dirname "$0")/.."
old=$1 new=$2
old_assets=${3:-assets} new_assets=${4:-assets}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The options after "cosmetics-workshop --headless" in the header, lines
# joined at a trailing backslash, without --script and --prefs.
options() {
  sed -n '/^#/!q; s/^# *//; p' "$1" | sed -e ':a' -e '/\\$/N; s/\\\n */ /; ta' |
    grep -o 'cosmetics-workshop --headless.*' | head -1 | sed -E 's/cosmetics-workshop --headless//;
      s/--script [^ ]+//; s/--prefs [^ ]+//' || true
}
status=0
for script in $(grep -l "^shot" docs/*.play assets/demo/*.play); do
  name=$(basename "$script" .play)
  read -r -a opts <<<"$(options "$script")"
  # Saved progress the header copies in (tests/e2e/prefs/NAME.json), if any.
  seed=$(sed -n '/^#/!q; p' "$script" | grep -o 'tests/e2e/prefs/[A-Za-z0-9_]*\.json' | head -1 || true)
  for side in old new; do
    bin=${!side} assets_var=${side}_assets
    dir=$out/$side/$name
    mkdir -p "$dir"
    # Shots go to the side's folder under their base names; both sides use
    # the same prefs folder, whose path the privacy notice shows.
    sed -E 's|^shot "([^"]*/)?([^"/]*)"|shot "'"$dir"'/\2"|' "$script" >"$dir.play"
    rm -rf "$out/prefs" && mkdir -p "$out/prefs"
    [ -n "$seed" ] && cp "$seed" "$out/prefs/prefs.json"
    "$bin" --headless "${opts[@]}" --script "$dir.play" --prefs "$out/prefs" --assets "${!assets_var}" \
      >/dev/null 2>&1 || { echo "$side: $script failed"; status=1; }
  done
  for shot in "$out"/old/"$name"/*.png; do
    [ -e "$shot" ] || continue
    other=$out/new/$name/$(basename "$shot")
    if cmp -s "$shot" "$other"; then echo "same    $name/$(basename "$shot")"; else echo "DIFFERS $name/$(basename "$shot")"; status=1; fi
  done
done
exit $status
