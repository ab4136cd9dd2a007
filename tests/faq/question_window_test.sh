#!/usr/bin/env bash
# The question sender in a real X window, mailing to an SMTP server on loopback:
# its caption, the question box's focus, Tab to the send button, Space sends.
set -euo pipefail
faq_program=$1
X_WINDOW=$(dirname "$0")/../support/x_window.sh
source "$X_WINDOW"
require_x_tools

work=$(mktemp -d)
relay_pid=""
cleanup() {
  [ -n "$relay_pid" ] && kill "$relay_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/root/c/doralune" "$work/home" "$work/runtime" "$work/maildir"/{cur,new,tmp}
chmod 700 "$work/runtime"
printf '"Dana"\r\n' > "$work/root/c/doralune/first"
printf '"Cohen"\r\n' > "$work/root/c/doralune/last"
printf '"dana@example.org"\r\n' > "$work/root/c/doralune/email"

# The relay takes a free port itself and names it once it listens: a port picked before would be
# free for another test to take until the relay had it.
exec {relay_output}< <(exec /usr/bin/python3 -c '
import asyncio, socket, sys
from aiosmtpd.handlers import Mailbox
from aiosmtpd.smtp import SMTP
listener = socket.create_server(("127.0.0.1", 0))
loop = asyncio.new_event_loop()
asyncio.set_event_loop(loop)
loop.run_until_complete(loop.create_server(lambda: SMTP(Mailbox(sys.argv[1])), sock=listener))
print(listener.getsockname()[1], flush=True)
loop.run_forever()
' "$work/maildir")
relay_pid=$!
read -r -t 60 -u "$relay_output" port || { echo "the relay did not start"; exit 1; }
printf '{"mailRelay": "127.0.0.1:%s", "supportMailbox": "desk@doralune.example"}\n' "$port" \
  > "$work/root/site.json"

cat > "$work/session" <<'SESSION'
set -euo pipefail
source "$X_WINDOW"
start_and_find_window "$FAQ_PROGRAM" "שליחת שאלות מקוונות"
xdotool type --delay 20 "hello desk"
xdotool key --clearmodifiers Tab space
mailed() { [ -n "$(ls "$MAILDIR/new")" ]; }
wait_until "the mailed question" mailed
SESSION

export X_WINDOW FAQ_PROGRAM=$faq_program DORALUNE_ROOT=$work/root HOME=$work/home \
  XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb MAILDIR=$work/maildir
run_in_x_server bash "$work/session"

count=$(find "$work/maildir/new" -type f | wc -l)
[ "$count" -eq 1 ] || { echo "expected 1 message, found $count"; exit 1; }
/usr/bin/python3 - "$work"/maildir/new/* <<'CHECK'
import email, sys
message = email.message_from_binary_file(open(sys.argv[1], "rb"))
assert message["X-RcptTo"] == "desk@doralune.example", message["X-RcptTo"]
assert message["Subject"] == "Doralune- Faq", message["Subject"]
text = message.get_payload(decode=True).decode("utf-8")
expected = "hello desk               (, User Name: Dana Cohen, dana@example.org)"
assert text == expected, repr(text)
CHECK
echo "question window: caption, focus, Tab to send and Space mailed the question"
