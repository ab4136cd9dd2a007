#!/usr/bin/env bash
# The installer in a real X window: its caption, and Space on its focused button
# fills the data folder.
set -euo pipefail
setup_program=$1
X_WINDOW=$(dirname "$0")/../support/x_window.sh
source "$X_WINDOW"
require_x_tools

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root/c/doralune" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

cat > "$work/session" <<'SESSION'
set -euo pipefail
source "$X_WINDOW"
start_and_find_window "$SETUP_PROGRAM" "Doralune Setup"
xdotool key --clearmodifiers space
# The last file written, whole: the installer is stopped as soon as the session ends.
written() { [ "$(od -An -c "$DORALUNE_ROOT/c/doralune/tip.sys" 2> /dev/null | tr -d ' ')" = '1\r\n' ]; }
wait_until "the installer's last file" written
SESSION

export X_WINDOW SETUP_PROGRAM=$setup_program DORALUNE_ROOT=$work/root HOME=$work/home \
  XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
run_in_x_server bash "$work/session"

count=$(find "$work/root/c/doralune" -type f | wc -l)
[ "$count" -eq 35 ] || { echo "expected 35 data files, found $count"; exit 1; }
[ "$(od -An -c "$work/root/c/drive.sys" | tr -d ' ')" = '1\r\n' ] || { echo "drive.sys differs"; exit 1; }
for file in "$work"/root/c/doralune/*; do
  [ "$(od -An -c "$file" | tr -d ' ')" = '1\r\n' ] || { echo "$file differs"; exit 1; }
done
echo "installer window: caption, focus and Space press ok"
