#!/usr/bin/env bash
# Hostile pictures at full scale: copies assets/ with its pictures replaced,
# runs the menu and the lab on each copy headless and in a window (Xvfb, a
# display of its own) and prints per run the peak resident memory, the
# longest frame (window: --frame-stats; headless: the run's wall time, since
# a headless run makes each picture inside the frame that first draws it)
# and the error lines about pictures.
#   tools/hostile_images.sh [BINARY] [CASE...]
# Cases: png4096 (every sprite a 4096 x 4096 PNG of about 65 KB), svg100k
# (every sprite an SVG declaring 100000 x 100000, 155 bytes), circles1k
# (the lab's backgrounds an 84 KB SVG of 1,000 circles), circles9k (9,999
# circles, just under the element limit), big (7.9 MB of circles).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build/default/cosmetics-workshop}")
shift || true
cases=${*:-plain png4096 svg100k circles1k circles9k big}
work=$(mktemp -d)
xpid=
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
lab=(--scene 2 --state tests/e2e/state/lab_lipstick.json)

# A valid RGBA PNG of w x h, all one colour: tiny on disk, w*h*4 bytes decoded.
png() {
  python3 - "$1" "$2" "$3" <<'EOF'
import struct, sys, zlib
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
row = b"\0" + b"\xff\x40\xc0\xff" * w
data = zlib.compress(row * h, 9)
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                       + chunk(b"IDAT", data) + chunk(b"IEND", b""))
EOF
}

# An SVG the size of the lab's backgrounds with N large overlapping circles.
circles() {
  python3 - "$1" "$2" <<'EOF'
import sys
path, n = sys.argv[1], int(sys.argv[2])
out = ['<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="640" viewBox="0 0 1920 640">']
for i in range(n):
    out.append('<circle cx="%d" cy="%d" r="%d" fill="#%06x" fill-opacity="0.5"/>'
               % (i * 37 % 1920, i * 53 % 640, 200 + i % 400, i * 2654435761 % 0xffffff))
out.append('</svg>')
open(path, "w").write("\n".join(out))
EOF
}

make_case() {
  local name=$1 dir=$work/$1
  rm -rf "$dir" && cp -r assets "$dir"
  case $name in
    png4096)
      png "$work/one.png" 4096 4096
      find "$dir/Resources" -name '*.svg' | while read -r f; do
        rm "$f" && cp "$work/one.png" "${f%.svg}.png"
      done ;;
    svg100k)
      find "$dir/Resources" -name '*.svg' | while read -r f; do
        printf '<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000" viewBox="0 0 100000 100000"><rect width="100000" height="100000" rx="9" fill="#f4c"/></svg>' >"$f"
      done ;;
    circles1k | circles9k | big)
      local n=1000
      [ "$name" = circles9k ] && n=9999
      [ "$name" = big ] && n=94000
      circles "$work/bg.svg" $n
      for f in "$dir"/Resources/backgrounds/bg[0-9].svg; do cp "$work/bg.svg" "$f"; done ;;
  esac
}

# Runs the game; prints peak memory, the longest frame and the picture errors.
run() {
  local label=$1 mode=$2 dir=$3
  shift 3
  local log=$work/log.txt stats=$work/stats.json t0 t1 rc=0
  rm -f "$log" "$stats"
  rm -rf "$work/prefs" && mkdir -p "$work/prefs"
  t0=$(date +%s.%N)
  if [ "$mode" = headless ]; then
    /usr/bin/time -v -o "$work/time.txt" "$bin" --headless --assets "$dir" --prefs "$work/prefs" \
      --log "$log" --max-seconds 3 --shot "$work/shot.png" "$@" >/dev/null 2>&1 || rc=$?
  else
    DISPLAY=:$display /usr/bin/time -v -o "$work/time.txt" "$bin" --assets "$dir" --prefs "$work/prefs" \
      --log "$log" --max-seconds 8 --frame-stats "$stats" --no-open-url "$@" >/dev/null 2>&1 || rc=$?
  fi
  t1=$(date +%s.%N)
  local peak worst
  peak=$(awk '/Maximum resident/ {printf "%.0f MB", $NF / 1024}' "$work/time.txt")
  if [ "$mode" = headless ]; then
    worst=$(awk -v a="$t0" -v b="$t1" 'BEGIN {printf "run %.1f s", b - a}')
  else
    worst=$(python3 -c 'import json,sys
d = json.load(open(sys.argv[1]))
w = max([s["worst_ms"] for s in d["scenes"]] + [s["longest_gap_ms"] for s in d["switches"]])
print("worst frame %.0f ms" % w)' "$stats" 2>/dev/null ||
      echo "no frame stats")
  fi
  printf '%-10s %-5s %-8s exit %d  peak %s  %s\n' "$label" "${mode:0:5}" "$scene" "$rc" "$peak" "$worst"
  grep -h "sprite image" "$log" 2>/dev/null | sed 's|'"$work"'/||g' | sort | uniq -c | sort -rn | head -3 |
    cut -c1-220 | sed 's/^/    /' || true
}

display=
if command -v Xvfb >/dev/null; then
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 50); do
    display=$(cat "$work/display")
    [ -n "$display" ] && break
    sleep 0.1
  done
fi

for c in $cases; do
  dir=assets
  [ "$c" != plain ] && make_case "$c" && dir=$work/$c
  for mode in headless window; do
    [ "$mode" = window ] && [ -z "$display" ] && continue
    case $c in circles* | big) scenes="lab" ;; *) scenes="menu lab" ;; esac
    for scene in $scenes; do
      if [ "$scene" = menu ]; then run "$c" $mode "$dir" --scene 0; else run "$c" $mode "$dir" "${lab[@]}"; fi
    done
  done
  [ "$c" != plain ] && rm -rf "${work:?}/$c"
done
