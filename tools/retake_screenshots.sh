#!/usr/bin/env bash
# Retakes every screenshot in docs/ with the scripts that take them (each
# docs/*.play with the options in its header, fresh prefs, the languages'
# screens in each of their folders), so a change to the art or a layout
# shows everywhere at once. Look at what changed with `git status docs`.
#   tools/retake_screenshots.sh [BINARY]   (default build/default/cosmetics-workshop)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build/default/cosmetics-workshop}")
own=$(mktemp -d)
prefs=$own
trap 'rm -rf "$own"' EXIT
# The options after "cosmetics-workshop --headless" in a script's header,
# lines joined at a trailing backslash, without --script and --prefs.
options() {
  sed -n '/^#/!q; s/^# *//; p' "$1" | sed -e ':a' -e '/\\$/N; s/\\\n */ /; ta' |
    grep -o 'cosmetics-workshop --headless.*' | head -1 | sed -E 's/cosmetics-workshop --headless//;
      s/--script [^ ]+//; s/--prefs [^ ]+//; s/--lang [^ ]+//' || true
}
# The prefs folder a header names, which the privacy notice shows, else our own.
prefs_of() {
  sed -n '/^#/!q; p' "$1" | grep -o -- '--prefs [^ ]*' | head -1 | cut -d' ' -f2 || true
}
fresh() { rm -rf "$prefs" && mkdir -p "$prefs"; }
status=0
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for script in $(grep -l "^shot" docs/*.play); do
  read -r -a opts <<<"$(options "$script")"
  if [ "$script" = docs/languages-screenshots.play ]; then
    for dir in docs/languages/*/; do
      fresh
      (cd "$dir" && "$bin" --headless --lang "$(basename "$dir")" --script "../../languages-screenshots.play" \
        --prefs "$prefs" --assets ../../../assets >/dev/null 2>&1) || { echo "failed: $script in $dir"; status=1; }
    done
    continue
  fi
  named=$(prefs_of "$script")
  [ -n "$named" ] && prefs=$named
  fresh
  # Saved progress the header copies in (tests/e2e/prefs/NAME.json), if any.
  seed=$(sed -n '/^#/!q; p' "$script" | grep -o 'tests/e2e/prefs/[A-Za-z0-9_]*\.json' | head -1 || true)
  [ -n "$seed" ] && cp "$seed" "$prefs/prefs.json"
  "$bin" --headless "${opts[@]}" --script "$script" --prefs "$prefs" >/dev/null 2>&1 ||
    { echo "failed: $script"; status=1; }
  prefs=$own
done
exit $status
