#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# At a scale of 150 % on a real X display the board's last column covers one and a half screen
# pixels, the second of which Qt hands to the window rather than to the board: a click there
# fixes a point on the board's last column as well.
# Usage: fractional_display_test.sh VANTREL
set -euo pipefail

vantrel=$1
for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
app_pid=""
xvfb_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/private_display.sh"
start_private_display "$work" 1920x1536
fail() {
  echo "FAIL: $*"
  exit 1
}

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5 "$vantrel" 2>"$work/vantrel.log" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel ' | head -1)
[[ -n "$window" ]] || fail "the main window did not appear"

# Board pixel (x, y) lies at window pixels (8 + x) * 1.5 up to (9 + x) * 1.5: column 360 at 552
# and 553. Row 150 at 237 and 238.
xdotool mousemove --window "$window" 553 238
sleep 0.2
xdotool click 1
sleep 0.2
xdotool mousemove --window "$window" 162 238 # board column 100
sleep 0.2
xdotool click 1

# The line from p1 (360, 150) to p2 (100, 150) crosses column 200.
line_drawn() {
  import -window "$window" "$work/window.png" 2>/dev/null &&
    [[ "$(convert "$work/window.png" -format '%[hex:p{312,238}]' info:- | cut -c1-6)" == 000000 ]]
}
for _ in $(seq 50); do
  line_drawn && { echo "PASS: a click on the board's last half column fixes a point"; exit 0; }
  sleep 0.1
done
fail "no line from the board's last column: the click there fixed no point"
