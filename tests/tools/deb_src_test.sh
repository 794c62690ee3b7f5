#!/usr/bin/env bash
# The deb-src set-up of the browser build against stand-in apt folders: each
# case checks the entry written (or that none is) and the exit status.
# Prints "N passed, M failed"; exits non-zero on any failure.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
libs="$here/../../tools/web/libs.sh"
source "$libs"

passed=0 failed=0
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

deb822_main='Types: deb
# a comment between fields
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main'

# case NAME SETUP EXPECT_STATUS EXPECT_URI EXPECT_SUITE (URI "" = nothing written)
check() {
  local name="$1" setup="$2" want_rc="$3" want_uri="$4" want_suite="$5"
  local dir="$scratch/$name"
  mkdir -p "$dir/sources.list.d"
  (cd "$dir" && eval "$setup")
  local out rc=0
  # As the build scripts run it: set -e and pipefail on.
  out="$(bash -c 'set -euo pipefail; source "$1"; cw_web_add_deb_src "$2"' _ "$libs" "$dir" 2>&1)" || rc=$?
  local written="$dir/sources.list.d/cosmetics-workshop-src.sources" problems=""
  [ "$rc" = "$want_rc" ] || problems+=" status: expected $want_rc, got $rc;"
  if [ -z "$want_uri" ]; then
    [ ! -e "$written" ] || problems+=" an entry was written though one was in force;"
  elif [ ! -f "$written" ]; then
    problems+=" no entry written;"
  else
    grep -qx 'Types: deb-src' "$written" || problems+=" not a deb-src stanza;"
    grep -qx "URIs: $want_uri" "$written" || problems+=" URIs: expected $want_uri, got '$(grep '^URIs:' "$written")';"
    grep -qx "Suites: $want_suite" "$written" || problems+=" Suites: expected $want_suite, got '$(grep '^Suites:' "$written")';"
  fi
  if [ -z "$problems" ]; then
    passed=$((passed + 1))
    echo "ok    $name"
  else
    failed=$((failed + 1))
    echo "FAIL  $name:$problems"
    echo "      its output: $out"
  fi
}

check deb822_only "printf '%s\n' \"\$deb822_main\" > sources.list.d/debian.sources" \
  0 http://mirror.example/debian bookworm
check one_line_only "printf 'deb http://old.example/debian-security bookworm-security main\n# deb-src off\ndeb [arch=amd64 signed-by=/k.gpg] http://old.example/debian bookworm main\n' > sources.list" \
  0 http://old.example/debian bookworm
check both "printf 'deb http://old.example/debian bookworm main\n' > sources.list; printf '%s\n' \"\$deb822_main\" > sources.list.d/debian.sources" \
  0 http://old.example/debian bookworm
check disabled_file_no_sources_list "printf 'deb-src http://x.example/debian bookworm main\n' > sources.list.d/old.list.disabled; printf '%s\n' \"\$deb822_main\" > sources.list.d/debian.sources" \
  0 http://mirror.example/debian bookworm
check deb_src_present "printf '%s\n' \"\$deb822_main\" | sed 's/^Types: deb\$/Types: deb deb-src/' > sources.list.d/debian.sources" \
  0 "" ""
check one_line_deb_src_present "printf 'deb http://old.example/debian bookworm main\ndeb-src http://old.example/debian bookworm main\n' > sources.list" \
  0 "" ""
check unwritable_folder "rm -rf sources.list.d" 1 "" ""

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
