#!/usr/bin/env bash
# The installer in a real X window: its caption, and Space on its focused button
# fills the data folder.
set -euo pipefail
setup_program=$1
for tool in xvfb-run xdotool; do
  command -v "$tool" > /dev/null || { echo "missing $tool"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root/c/doralune" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

cat > "$work/session" <<'SESSION'
set -euo pipefail
"$SETUP_PROGRAM" &
pid=$!
trap 'kill $pid 2> /dev/null || true' EXIT
window=""
for _ in $(seq 200); do
  window=$(xdotool search --name '^Doralune Setup$' 2> /dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "no window captioned 'Doralune Setup'"; exit 1; }
[ "$(xdotool getwindowname "$window")" = "Doralune Setup" ] || { echo "caption differs"; exit 1; }
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers space
for _ in $(seq 200); do
  [ -f "$DORALUNE_ROOT/c/doralune/tip.sys" ] && break
  sleep 0.05
done
SESSION

export SETUP_PROGRAM=$setup_program DORALUNE_ROOT=$work/root HOME=$work/home \
  XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session"

count=$(find "$work/root/c/doralune" -type f | wc -l)
[ "$count" -eq 35 ] || { echo "expected 35 data files, found $count"; exit 1; }
[ "$(od -An -c "$work/root/c/drive.sys" | tr -d ' ')" = '1\r\n' ] || { echo "drive.sys differs"; exit 1; }
for file in "$work"/root/c/doralune/*; do
  [ "$(od -An -c "$file" | tr -d ' ')" = '1\r\n' ] || { echo "$file differs"; exit 1; }
done
echo "installer window: caption, focus and Space press ok"
