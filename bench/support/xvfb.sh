# Sourced by the window benchmarks: start_xvfb starts a virtual X server on a
# display of its own (a free number from 300 up, never :0) and sets DISPLAY
# and XVFB_PID; stop_xvfb ends it. Installs xvfb when it is missing and we
# are root, otherwise says how.
start_xvfb() {
  if ! command -v Xvfb >/dev/null; then
    if [ "$(id -u)" -eq 0 ]; then
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb >/dev/null
    else
      echo "Xvfb is missing: sudo apt-get install -y xvfb" >&2
      return 1
    fi
  fi
  local n
  for n in $(seq 300 399 | shuf); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "${XVFB_SCREEN:-1440x960x24}" -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      sleep 0.1
    done
    if kill -0 "$XVFB_PID" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
      export DISPLAY=":$n"
      return 0
    fi
  done
  echo "no free display for Xvfb" >&2
  return 1
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
}
