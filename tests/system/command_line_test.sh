#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line: --help and --version answer without a display, wrong arguments are refused
# with a message and exit code 2 before any window, a pair, a lesson file and Qt's own options are
# taken.
# Usage: command_line_test.sh VANTREL VERSION
set -euo pipefail

vantrel=$1
version=$2
fail() {
  echo "FAIL: $*"
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# No display of any kind: a program that tried to open a window would abort. In English unless
# LANGUAGE is given.
without_display() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES LANG=C \
    LANGUAGE="${LANGUAGE:-}" "$vantrel" "$@" >"$work/out" 2>"$work/err"
}

status=0
without_display --help || status=$?
[[ $status -eq 0 ]] || fail "--help ended with $status: $(cat "$work/err")"
grep -q '^Usage: .*vantrel \[options\] \[X1 Y1 X2 Y2 X3 Y3 X4 Y4 | FILE\]$' "$work/out" ||
  fail "--help printed: $(cat "$work/out")"
grep -q 'each x from 5 to 350, each y from 5 to' "$work/out" || fail "--help gives no ranges"

# In the desktop's language, Qt's own lines too.
status=0
LANGUAGE=de without_display --help || status=$?
[[ $status -eq 0 ]] || fail "German --help ended with $status: $(cat "$work/err")"
grep -q '^Zeigt, ob sich zwei Strecken schneiden' "$work/out" &&
  grep -q 'jedes x von 5 bis 350' "$work/out" &&
  grep -q '^  -h, --help  *Zeigt Hilfe zu den Kommandozeilenoptionen an.$' "$work/out" ||
  fail "German --help printed: $(cat "$work/out")"
status=0
LANGUAGE=fr without_display 1 2 3 || status=$?
# French sets a narrow no-break space (U+202F) before the semicolon.
[[ $status -eq 2 && "$(cat "$work/err")" == "vantrel: 3 nombres trouvés ; un couple en prend huit, dans l’ordre x1 y1 x2 y2 x3 y3 x4 y4." ]] ||
  fail "French refusal ended with $status and said: $(cat "$work/err")"

status=0
without_display --help-all || status=$?
[[ $status -eq 0 ]] || fail "--help-all ended with $status: $(cat "$work/err")"
grep -q '^  -platform <value>$' "$work/out" || fail "--help-all lists no Qt options: $(cat "$work/out")"

status=0
without_display --version || status=$?
[[ $status -eq 0 && "$(cat "$work/out")" == "vantrel $version" ]] ||
  fail "--version ended with $status and printed: $(cat "$work/out")"

refused() {
  local expected=$1
  shift
  status=0
  without_display "$@" || status=$?
  [[ $status -eq 2 ]] || fail "$* ended with $status: $(cat "$work/err")"
  [[ "$(cat "$work/err")" == "vantrel: $expected" ]] || fail "$* said: $(cat "$work/err")"
  [[ ! -s "$work/out" ]] || fail "$* printed on standard output"
}
refused "Found 7 numbers; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 y4." \
  100 100 200 200 50 220 150
refused "y4 is 291, outside its range 5 to 290." 100 100 200 200 50 220 150 291
refused "x1 is 4, outside its range 5 to 350." 4 100 200 200 50 220 150 80
refused "x1 is -5, outside its range 5 to 350." -5 100 200 200 50 220 150 80
refused "y4 is -80, outside its range 5 to 290." 100 100 200 200 50 220 150 -80
refused "\"1e2\" is not a whole number; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4." \
  1e2 100 200 200 50 220 150 80
refused "Unknown option 'colour'." --colour 100 100 200 200 50 220 150 80

# A pair, with Qt's own options before it: the program runs until it is stopped, on the platform
# that -platform names, since there is no display otherwise.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$vantrel" -style fusion \
  -display :1 -platform offscreen 100 100 200 200 50 220 150 80 >"$work/out" 2>"$work/err" ||
  status=$?
[[ $status -eq 124 ]] || fail "with a pair it ended with $status: $(cat "$work/err")"

# A lesson file, and a file that is none: the window opens either way, and tells what went wrong.
printf '100 100 200 200 50 220 150 80 Crossing\n' >"$work/lesson.txt"

# A class's results files summed without a display: a line a part of the test, then the pairs
# most often wrong; a file that is none is named with its line, and the others still count.
header='time,learner,pair,case,part,kind,question,answer,right_answer,right,answer_key,right_answer_key'
row() { # pair part right
  printf '2027-01-02T09:00:00,"Ana, 9b",%s,,%s,prediction,q,a,r,%s,k,k\r\n' "$1" "$2" "$3"
}
{
  echo "$header"
  row "100 100 200 200 50 220 150 80" first-inequality yes
  row "100 100 200 200 50 220 150 80" verdict no
} >"$work/ana.csv"
{
  echo "$header"
  row "10 10 20 20 30 10 40 20" first-inequality no
  row "100 100 200 200 50 220 150 80" verdict no
} >"$work/ben.csv"
{
  echo "$header"
  row "10 10 20 20 30 10 40 20" rectangles yes
} >"$work/cai.csv"
status=0
without_display --summary "$work/ana.csv" "$work/ben.csv" "$work/cai.csv" "$work/lesson.txt" ||
  status=$?
[[ $status -eq 1 ]] || fail "--summary with a file that is none ended with $status"
expected=$(printf '%s\n' "First inequality: 1 of 2 right" "Second inequality: 0 of 0 right" \
  "Rectangles: 1 of 1 right" "Verdict: 0 of 2 right" "Challenges: 0 of 0 right" \
  "The pairs most often answered wrong:" "  2 times wrong: 100 100 200 200 50 220 150 80" \
  "  1 time wrong: 10 10 20 20 30 10 40 20")
[[ "$(cat "$work/out")" == "$expected" ]] || fail "--summary printed: $(cat "$work/out")"
[[ "$(cat "$work/err")" == "vantrel: $work/lesson.txt, line 1: this is not a results file: its first line is not the header of one." ]] ||
  fail "--summary said of the lesson: $(cat "$work/err")"
status=0
without_display --summary "$work/ana.csv" || status=$?
[[ $status -eq 0 ]] || fail "--summary of one file ended with $status: $(cat "$work/err")"
status=0
without_display --summary || status=$?
[[ $status -eq 2 ]] || fail "--summary of no file ended with $status"
for file in "$work/lesson.txt" "$work/missing.txt"; do
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 3 "$vantrel" -platform offscreen "$file" \
    >"$work/out" 2>"$work/err" || status=$?
  [[ $status -eq 124 ]] || fail "with $file it ended with $status: $(cat "$work/err")"
done
echo "PASS: the command line"
