#!/usr/bin/env bash
# Runs Vantrel in a real X window on a private Xvfb display and drives it with real X input.
# Usage: real_display_test.sh VANTREL [SCREENSHOT.png]
# With SCREENSHOT it also saves the main window after Step 4 there.
set -euo pipefail

vantrel=$1
screenshot=${2:-}
skip=77

for tool in Xvfb xdotool xwininfo xprop import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
    exit $skip
  fi
done

work=$(mktemp -d)
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
trap cleanup EXIT
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
  echo "SKIP: Xvfb could not start: $(cat "$work/xvfb.log")"
  exit $skip
fi
export DISPLAY=":$(cat "$work/display")"

fail() {
  echo "FAIL: $*"
  exit 1
}

QT_QPA_PLATFORM=xcb "$vantrel" 2>"$work/vantrel.log" &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel .by the Vantrel authors.$' | head -1)
[[ -n "$window" ]] || fail "the main window did not appear"
title=$(xdotool getwindowname "$window")
[[ "$title" == "Vantrel (by the Vantrel authors)" ]] || fail "window title is '$title'"

info=$(xwininfo -id "$window")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
[[ "$width x $height" == "672 x 416" ]] || fail "client area is $width x $height"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: 672 by 416" <<<"$hints" || fail "no fixed minimum size: $hints"
grep -q "maximum size: 672 by 416" <<<"$hints" || fail "no fixed maximum size: $hints"

# Window-relative coordinates of the controls, and the board's origin in the window.
click_at() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.05
  xdotool click 1
  sleep 0.15
}
press_button() { click_at $(($1 + 50)) $(($2 + 12)); }
click_board() { click_at $((8 + $1)) $((8 + $2)); }

take_shot() {
  sleep 0.2
  import -window root "$work/screen.png"
}
# The colour of a board pixel in the last screenshot, as RRGGBB.
board_pixel() {
  convert "$work/screen.png" -format "%[hex:p{$((left + 8 + $1)),$((top + 8 + $2))}]" info:- |
    cut -c1-6
}
expect_pixel() {
  local colour
  colour=$(board_pixel "$1" "$2")
  [[ "$colour" == "$3" ]] || fail "$4: board pixel ($1, $2) is $colour, not $3"
}

take_shot
expect_pixel 2 100 000000 "start-up frame"
expect_pixel 1 100 FFFFFF "start-up frame"

press_button 520 56 # Construct
take_shot
expect_pixel 150 150 000000 "Construct: first segment"
expect_pixel 100 100 000000 "Construct: end dot"
expect_pixel 1 100 000000 "Construct: frame"
expect_pixel 360 100 FFFFFF "Construct: frame"

press_button 376 136 # Clear
click_board 40 50
click_board 300 250
click_board 40 250
click_board 300 50
take_shot
for point in "40 50" "300 250" "40 250" "300 50"; do
  expect_pixel $point 000000 "point entry: end dot"
done
expect_pixel 105 100 000000 "point entry: first segment"
expect_pixel 105 200 000000 "point entry: second segment"

press_button 520 56 # Construct
for _ in 1 2 3 4; do
  press_button 376 104 # Step
done
take_shot
expect_pixel 100 150 FF0000 "Step 4: first rectangle"
expect_pixel 50 150 0000FF "Step 4: second rectangle"
if [[ -n "$screenshot" ]]; then
  convert "$work/screen.png" -crop "672x416+$left+$top" +repage "$screenshot"
fi

press_button 376 184 # Help
help=$(timeout 10 xdotool search --sync --onlyvisible --name '^Help$' | head -1)
[[ -n "$help" ]] || fail "the help window did not appear"
sleep 0.3
xdotool key Escape
sleep 0.2
xdotool search --onlyvisible --name '^Help$' >/dev/null || fail "Escape closed the help window"
xdotool key Return
sleep 0.3
if xdotool search --onlyvisible --name '^Help$' >/dev/null; then
  fail "Enter on OK did not hide the help window"
fi

press_button 376 216 # Exit
status=0
timeout 10 tail --pid="$app_pid" -f /dev/null || fail "Exit did not end the program"
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "Exit ended the program with code $status"
if xdotool search --name 'Vantrel' >/dev/null 2>&1; then
  fail "a window was left after Exit"
fi
echo "PASS: real-display session"
