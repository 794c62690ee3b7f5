#!/usr/bin/env bash
# Fails when a C++ source file differs from what .clang-format makes of it,
# naming the files and the command that fixes them.
set -uo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is missing: install it (apt-get install clang-format) and run this again."
  exit 1
fi
bad=()
while IFS= read -r -d '' f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ ${#bad[@]} -gt 0 ]; then
  echo "These files are not formatted as .clang-format says:"
  printf '  %s\n' "${bad[@]}"
  echo "Fix them with:"
  echo "  clang-format -i ${bad[*]}"
  exit 1
fi
echo "Formatting: every C++ file matches .clang-format"
