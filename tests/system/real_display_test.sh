#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Vantrel in a real X window on a private Xvfb display and drives it with real X input.
# Usage: real_display_test.sh VANTREL FORM.ui [PICTURES]
# The controls are found where the main window's form puts them. With a PICTURES folder it also
# saves there the main window after Step 4 (main-window.png), the numbers shown over the status
# line after Step 3 (step-numbers.png), the board with names and vectors after Step 1
# (board-notes.png) and the numbers window then (numbers-window.png), and the German main window
# after Step 5 (main-window-de.png).
set -euo pipefail

vantrel=$1
form=$2
pictures=${3:-}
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

xvfb_pid=""
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/private_display.sh"
start_private_display "$work"

fail() {
  echo "FAIL: $*"
  exit 1
}

# Runs the command again and again until it succeeds, for at most the given seconds.
within() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# The left, top, width and height of a control in the form.
geometry_of() {
  awk -v name="$1" '
    index($0, "name=\"" name "\"") { found = 1 }
    found && /<(x|y|width|height)>/ {
      value = $0
      gsub(/[^0-9]/, "", value)
      printf "%s ", value
      if (/<height>/) { print ""; exit }
    }' "$form"
}
read -r board_left board_top board_width board_height < <(geometry_of Image1)
[[ -n "$board_left" ]] || fail "no board in $form"

# With no platform chosen and an X display there, as on a Wayland desktop with XWayland, the
# program takes xcb itself.
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-vantrel-test "$vantrel" 2>"$work/vantrel.log" &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel .by the Vantrel authors.$' | head -1)
[[ -n "$window" ]] || fail "the main window did not appear"
title=$(xdotool getwindowname "$window")
[[ "$title" == "Vantrel (by the Vantrel authors)" ]] || fail "window title is '$title'"

info=$(xwininfo -id "$window")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
[[ "$width x $height" == "672 x 416" ]] || fail "client area is $width x $height"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: 672 by 416" <<<"$hints" || fail "no fixed minimum size: $hints"
grep -q "maximum size: 672 by 416" <<<"$hints" || fail "no fixed maximum size: $hints"
# The window manager gets the icon's pictures at every size once they are decoded, the large ones
# after a second with no input.
icon_sizes() {
  xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o '[0-9]* x [0-9]*' | paste -sd ,
}
all_sizes="16 x 16,22 x 22,32 x 32,48 x 48,64 x 64,128 x 128,256 x 256"
within 5 eval '[[ "$(icon_sizes)" == "$all_sizes" ]]' || fail "the window's icon has: $(icon_sizes)"

click_at() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}
press_button() {
  local left top button_width button_height
  read -r left top button_width button_height < <(geometry_of "$1")
  click_at $((left + button_width / 2)) $((top + button_height / 2))
}
click_board() { click_at $((board_left + $1)) $((board_top + $2)); }

# The colour of a board pixel as the window shows it now, as RRGGBB.
board_pixel() {
  import -window "$window" "$work/window.png" 2>/dev/null &&
    convert "$work/window.png" -format "%[hex:p{$((board_left + $1)),$((board_top + $2))}]" info:- |
    cut -c1-6
}
pixel_is() { [[ "$(board_pixel "$1" "$2")" == "$3" ]]; }
# Waits for the board pixel to take the colour.
expect_pixel() {
  within 5 pixel_is "$1" "$2" "$3" ||
    fail "$4: board pixel ($1, $2) is $(board_pixel "$1" "$2"), not $3"
}

expect_pixel 2 100 000000 "start-up frame"
expect_pixel 1 100 FFFFFF "start-up frame"

press_button Button5 # Construct
expect_pixel 150 150 000000 "Construct: first segment"
expect_pixel 100 100 000000 "Construct: end dot"
expect_pixel 1 100 000000 "Construct: frame"
expect_pixel 360 100 FFFFFF "Construct: frame"

press_button Button1 # Clear
expect_pixel 150 150 FFFFFF "Clear: empty board"
click_board 40 50
click_board 300 250
click_board 40 250
click_board 300 50
for point in "40 50" "300 250" "40 250" "300 50"; do
  expect_pixel $point 000000 "point entry: end dot"
done
expect_pixel 105 100 000000 "point entry: first segment"
expect_pixel 105 200 000000 "point entry: second segment"

# The window's menu holds the pointer while it is open, so the board hears none of its moves:
# once the menu is gone, a click without a move fixes the point under the pointer, (200, 200),
# not (300, 40) where the menu was asked for.
press_button Button1 # Clear
click_board 40 50
xdotool mousemove --window "$window" $((board_left + 300)) $((board_top + 40)) click 3
sleep 0.5
xdotool mousemove --window "$window" $((board_left + 200)) $((board_top + 200))
sleep 0.3
xdotool key Escape
sleep 0.3
xdotool click 1
click_board 40 250
click_board 300 50
expect_pixel 120 125 000000 "after the menu: the line to the point under the pointer"

press_button Button5 # Construct
expect_pixel 40 50 FFFFFF "Construct after point entry: the entered pair is gone"
press_button Button4 # Step

# F3: the vectors of the first inequality over the board, from p1 (100, 100) to p4 (150, 80).
xdotool key F3
expect_pixel 125 90 FF0000 "names and vectors after Step 1"
if [[ -n "$pictures" ]]; then
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -crop "${board_width}x$board_height+$board_left+$board_top" +repage \
    "$pictures/board-notes.png"
fi

# F2: the numbers window, beside the main window and whole on the screen.
numbers_shown() { xdotool search --onlyvisible --name '^Numbers of the test$' >/dev/null; }
xdotool key F2
within 10 numbers_shown || fail "F2 did not open the numbers window"
numbers=$(xdotool search --onlyvisible --name '^Numbers of the test$' | head -1)
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
read -r numbers_left numbers_top numbers_width numbers_height < <(xwininfo -id "$numbers" |
  awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2}
       /Height:/ {h = $2} END {print x, y, w, h}')
((numbers_left >= 0 && numbers_top >= 0 && numbers_left + numbers_width <= screen_width &&
  numbers_top + numbers_height <= screen_height)) ||
  fail "the numbers window at $numbers_left,$numbers_top ${numbers_width}x$numbers_height leaves the screen"
within 5 bash -c "[[ \$(xdotool getwindowfocus -f 2>/dev/null) == $numbers ]]" ||
  fail "the numbers window did not take the keyboard focus"
if [[ -n "$pictures" ]]; then
  import -window "$numbers" "$pictures/numbers-window.png"
fi
xdotool key F2
within 5 bash -c "! xdotool search --onlyvisible --name '^Numbers of the test$' >/dev/null" ||
  fail "F2 did not close the numbers window"
within 5 bash -c "[[ \$(xdotool getwindowfocus -f 2>/dev/null) == $window ]]" ||
  fail "closing the numbers window did not give the focus back"
xdotool key F3
expect_pixel 125 90 FFFFFF "names and vectors turned off"

for _ in 2 3; do
  press_button Button4 # Step
done

# Resting on the status line's frame shows the numbers behind the steps so far.
tooltips() { xdotool search --onlyvisible --class Vantrel | grep -vx "$window" || true; }
read -r frame_left frame_top _ _ < <(geometry_of Bevel1)
xdotool mousemove --window "$window" $((frame_left + 3)) $((frame_top + 3))
within 5 bash -c "[[ -n \"\$(xdotool search --onlyvisible --class Vantrel | grep -vx $window)\" ]]" ||
  fail "no tooltip over the status line's frame"
if [[ -n "$pictures" ]]; then
  tip=$(tooltips | head -1)
  tip_bottom=$(xwininfo -id "$tip" | awk '/Absolute upper-left Y:/ {y = $4} /Height:/ {h = $2} END {print y + h}')
  window_left=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {print $4}')
  window_top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y:/ {print $4}')
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "672x$((tip_bottom + 8 - window_top))+$window_left+$window_top" \
    +repage "$pictures/step-numbers.png"
fi

press_button Button4 # Step
expect_pixel 100 150 FF0000 "Step 4: first rectangle"
expect_pixel 50 150 0000FF "Step 4: second rectangle"
if [[ -n "$pictures" ]]; then
  import -window "$window" "$pictures/main-window.png"
fi

help_shown() { xdotool search --onlyvisible --name '^Help$' >/dev/null; }
press_button Button6 # Help
within 10 help_shown || fail "the help window did not appear"
help=$(xdotool search --onlyvisible --name '^Help$' | head -1)
within 5 bash -c "[[ \$(xdotool getwindowfocus -f 2>/dev/null) == $help ]]" ||
  fail "the help window did not take the keyboard focus"
xdotool key Escape
# Escape presses nothing: the window must still be there a moment later.
if within 1 bash -c "! xdotool search --onlyvisible --name '^Help$' >/dev/null"; then
  fail "Escape closed the help window"
fi
xdotool key Return
within 5 bash -c "! xdotool search --onlyvisible --name '^Help$' >/dev/null" ||
  fail "Enter on OK did not hide the help window"

press_button Button3 # Exit
status=0
timeout 10 tail --pid="$app_pid" -f /dev/null || fail "Exit did not end the program"
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "Exit ended the program with code $status"
if xdotool search --name 'Vantrel' >/dev/null 2>&1; then
  fail "a window was left after Exit"
fi
# In German, the desktop's language: the same window, its title translated.
LANGUAGE=de env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-vantrel-test "$vantrel" \
  2>"$work/vantrel-de.log" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel .von den Vantrel-Autoren.$' |
  head -1)
[[ -n "$window" ]] || fail "the German main window did not appear"
info=$(xwininfo -id "$window")
[[ "$(awk '/Width:/ {print $2}' <<<"$info") x $(awk '/Height:/ {print $2}' <<<"$info")" == \
  "672 x 416" ]] || fail "the German window's client area differs: $info"
press_button Button5 # Konstruieren
expect_pixel 150 150 000000 "German Construct: first segment"
for _ in 1 2 3 4 5; do
  press_button Button4 # Schritt
done
expect_pixel 100 150 FF0000 "German Step 4: first rectangle"
if [[ -n "$pictures" ]]; then
  import -window "$window" "$pictures/main-window-de.png"
fi
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""

echo "PASS: real-display session"
