# Sourced by the tests that drive a program in a real X window.

require_x_tools() {
  for tool in xvfb-run xdotool; do
    command -v "$tool" > /dev/null || { echo "missing $tool"; exit 1; }
  done
}

# Starts a program and waits for its window, found by its exact caption; sets `window`.
# The program is stopped when the calling shell exits.
start_and_find_window() {
  local program=$1 caption=$2
  "$program" &
  program_pid=$!
  trap 'kill $program_pid 2> /dev/null || true' EXIT
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --name "^${caption}\$" 2> /dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "$window" ] || { echo "no window captioned '$caption'"; exit 1; }
  [ "$(xdotool getwindowname "$window")" = "$caption" ] || { echo "caption differs"; exit 1; }
}
