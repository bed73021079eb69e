#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Run inside the screen-reader test's D-Bus session and display: starts Debian's screen reader
# Orca and Vantrel, goes through the window with the keyboard as a blind student does, and checks
# what Orca says, from the lines "SPEECH OUTPUT: '...'" of its debug log. Speech goes to no
# synthesizer, so the test hears what Orca would say without a sound card.
# Usage: orca_session.sh VANTREL WORK
set -euo pipefail

vantrel=$1
work=$2
log="$work/orca.log"
here=$(dirname "${BASH_SOURCE[0]}")

fail() {
  echo "FAIL: $*"
  echo "Orca said:"
  spoken | sed 's/^/  /'
  exit 1
}
# What Orca has said so far, an utterance a line, keys left out.
spoken() {
  sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'{.*$/\1/p; s/^.* - SPEECH OUTPUT: '\([^']*\)$/\1/p" "$log" |
    grep -v -E "^(tab|left shift|space) ?$" || true
}
# Waits until Orca has said the utterance, counting from the given line of what it said.
said_after() {
  local from=$1 utterance=$2 deadline=$((SECONDS + 10))
  until spoken | tail -n +"$from" | grep -qxF "$utterance"; do
    ((SECONDS < deadline)) || fail "Orca did not say \"$utterance\""
    sleep 0.1
  done
}
heard() { spoken | wc -l; }
key() {
  local before
  before=$(($(heard) + 1))
  xdotool key "$1"
  said_after "$before" "$2"
}

SPEECHD_ADDRESS="unix_socket:$work/no-speech-synthesizer" /usr/bin/python3 \
  "$here/line_buffered_orca.py" --user-prefs "$work/orca" --debug-file "$log" \
  >"$work/orca.out" 2>&1 &
orca=$!
app=""
trap 'kill $app $orca 2>/dev/null || true' EXIT
# Started once the screen reader is on, as on a desktop. A desktop also tells the programs that
# accessibility is on, which this bare session does not: the environment does it here.
said_after 1 "Screen reader on."
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$vantrel" 2>"$work/vantrel-orca.log" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel [(]' | head -1)
[[ -n "$window" ]] || fail "the main window did not appear"
# The display has no window manager to give the new window the focus.
xdotool windowfocus "$window"
said_after 1 "Exit push button."
# Every field once by its name, then Construct.
key Tab "Random push button."
for field in "x1, first segment 100" "x2, first segment 200" "x3, second segment 50" \
  "x4, second segment 150" "y1, first segment 100" "y2, first segment 200" \
  "y3, second segment 220" "y4, second segment 80"; do
  key Tab "$field spin button."
done
key Tab "Construct push button."
xdotool key space
for field in y4 y3 y2 y1 x4 x3 x2 x1; do
  key shift+Tab "$(spoken | grep -m1 "^$field, ")"
done
key shift+Tab "Step push button."

# Each press of Step from the keyboard says its message; the last one, the conclusion, comes
# after the window's title, where the focus goes as Step disables itself.
step1="Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 is true."
for message in "$step1" \
  "Step2: The first inequality is true. Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)<=0 is true." \
  "Step3: Both of inequalities are true. Checking if rectangles are crossing." \
  "Step4: Rectangles are crossing." \
  "Step5: Rectangles are crossing, the first and second inequalities are true. Segments are crossing."; do
  key space "notification $message"
done
[[ $(spoken | grep -v '^d[1-4] \|^first:\|^second:\|^x ranges\|^Decided' | tail -1) == \
  "notification Step5: "* ]] || fail "the conclusion was not the last thing said"
[[ $(xdotool getwindowfocus) == "$window" ]] || fail "the focus left the main window"

if spoken | grep -qE '^Segments are (not )?crossing'; then
  fail "the hidden verdict label was read out"
fi
if spoken | grep -q ' = x[1-4], \| = y[1-4], '; then
  fail "a field was read twice, by its caption and its name"
fi
echo "Orca said each Step message; the fields once each by their names"
