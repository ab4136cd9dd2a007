# Sourced by the tests that drive a program in a real X window.

require_x_tools() {
  for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "missing $tool"; exit 1; }
  done
}

# Polls for up to a minute until the command succeeds; says what it waited for when it never does.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 1200); do
    "$@" && return 0
    sleep 0.05
  done
  echo "waited a minute for $what"
  return 1
}

# The server started last is up: it holds the display's lock and answers on the display.
x_server_up() {
  local holder
  kill -0 "$x_server_pid" 2> /dev/null || return 1
  read -r holder 2> /dev/null < "/tmp/.X$1-lock" || return 1
  [ "$holder" = "$x_server_pid" ] && DISPLAY=":$1" xdotool getdisplaygeometry > /dev/null 2>&1
}

x_server_up_or_gone() {
  x_server_up "$1" || ! kill -0 "$x_server_pid" 2> /dev/null
}

# Runs a command against a virtual X server of its own, then stops the server. The server takes
# the first display number from 100 whose lock it can make: the lock decides, so tests started at
# once never share a display, and the display of another server is never taken.
run_in_x_server() {
  local number status=0
  for number in $(seq 100 299); do
    Xvfb ":$number" -nolisten tcp -noreset -screen 0 1024x768x24 2> /dev/null &
    x_server_pid=$!
    wait_until "the X server on :$number" x_server_up_or_gone "$number" || break
    x_server_up "$number" || continue
    DISPLAY=":$number" "$@" || status=$?
    kill "$x_server_pid" 2> /dev/null || true
    wait "$x_server_pid" 2> /dev/null || true
    return "$status"
  done
  kill "$x_server_pid" 2> /dev/null || true
  echo "no virtual X server came up"
  return 1
}

# Starts a program and waits until its window, found by its exact caption, is on the screen and
# has the keyboard; sets `window`. The program is stopped when the calling shell exits.
start_and_find_window() {
  local program=$1 caption=$2
  "$program" &
  program_pid=$!
  trap 'kill $program_pid 2> /dev/null || true' EXIT
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1) ||
    true
  [ -n "$window" ] || { echo "no window captioned '$caption'"; exit 1; }
  [ "$(xdotool getwindowname "$window")" = "$caption" ] || { echo "caption differs"; exit 1; }
  timeout 60 xdotool windowfocus --sync "$window" || { echo "the window never took the keyboard"; exit 1; }
}
