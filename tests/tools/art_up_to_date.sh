#!/usr/bin/env bash
# The committed sprites are what the art generators write: a fresh run into a
# scratch folder must match assets/Resources/ byte for byte, file by file.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

(cd "$root" && PYTHONDONTWRITEBYTECODE=1 python3 -m tools.art.make_all --out "$scratch") || {
  echo "tools.art.make_all failed"
  exit 1
}
count=0 stale=0
while IFS= read -r -d '' f; do
  rel="${f#"$scratch"/}"
  count=$((count + 1))
  if ! cmp -s "$f" "$root/assets/Resources/$rel"; then
    echo "differs from a fresh run: assets/Resources/$rel"
    stale=$((stale + 1))
  fi
done < <(find "$scratch" -type f -print0)
if [ "$count" -eq 0 ]; then
  echo "the generators wrote nothing"
  exit 1
fi
if [ "$stale" -gt 0 ]; then
  echo "$stale of $count sprites are stale; rewrite them with: python3 -m tools.art.make_all"
  exit 1
fi
echo "$count sprites match"
