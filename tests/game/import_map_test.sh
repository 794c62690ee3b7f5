#!/usr/bin/env bash
# The import map of game/: frame/ includes none of the other folders, ads/
# only frame/, and menus/ and each scenes/NN_name/ only frame/ and ads/, so
# the menus and the scenes are siblings and no include runs back up.
# Prints every include that breaks this; non-zero exit if any does.
set -euo pipefail
cd "$(dirname "$0")/../.."
status=0
folder() { # game/scenes/02_mixing/x.h -> scenes/02_mixing; game/frame/a/b.h -> frame
  local p=${1#game/}
  case $p in scenes/*) p=${p#scenes/}; echo "scenes/${p%%/*}" ;; */*) echo "${p%%/*}" ;; *) echo game ;; esac
}
while IFS= read -r file; do
  from=$(folder "$file")
  [ "$from" = game ] && continue  # the one registration over every folder
  while IFS= read -r inc; do
    to=$(folder "$inc")
    [ "$to" = "$from" ] && continue
    case $from:$to in
      *:frame | menus:ads | scenes/*:ads) ;;
      *) echo "$file includes $inc ($from -> $to)"; status=1 ;;
    esac
  done < <(sed -n 's/^#include "\(game\/[^"]*\)".*/\1/p' "$file")
done < <(find game -name '*.cpp' -o -name '*.h' | sort)
[ "$from" ] || { echo "no files under game/"; exit 1; }
exit $status
