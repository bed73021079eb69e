#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Run inside the screen-reader test's D-Bus session and display: starts Debian's screen reader
# Orca and Vantrel, goes through the window with the keyboard as a blind student does, and checks
# what Orca says, from the lines "SPEECH OUTPUT: '...'" of its debug log. Speech goes to no
# synthesizer, so the test hears what Orca would say without a sound card.
# Usage: orca_session.sh VANTREL WORK
# The words Orca says after each key of a kind named (count_as), up to the next key, stay within
# the kind's budget (words_per_key_budget.txt). With VANTREL_SPEECH_LOG set, what Orca said is
# written there, an utterance a line, and the words of each key counted to that file and ".keys",
# a line "KIND WORDS KEY" each.
set -euo pipefail

vantrel=$1
work=$2
log="$work/orca.log"
here=$(dirname "${BASH_SOURCE[0]}")

fail() {
  keep_speech
  echo "FAIL: $*"
  echo "Orca said:"
  spoken | sed 's/^/  /'
  echo "Vantrel printed:"
  sed 's/^/  /' "$work"/vantrel-orca.log 2>/dev/null || true
  echo "The last keys Orca was given:"
  grep -E '^vvvvv PROCESS ATSPI_KEY' "$log" 2>/dev/null | tail -n 12 | sed 's/^/  /' || true
  exit 1
}
# What Orca has said so far, an utterance a line, keys left out; the lines of an utterance that
# runs over several are joined by " / ".
spoken() {
  [[ -f "$log" ]] || return 0 # Orca has not begun its log yet
  awk '
    / - SPEECH OUTPUT: / { sub(/^.* - SPEECH OUTPUT: \047/, ""); text = $0; open = 1; first = 1 }
    open && !first { sub(/^ +/, ""); text = text " / " $0 }
    open && /\047 ?\[?\{.*\}\]?$/ { sub(/\047 ?\[?\{.*\}\]?$/, "", text); print text; open = 0 }
    { first = 0 }
  ' "$log" | grep -v -E "^(tab|left shift|space) ?$" || true
}
# Waits until Orca has said the utterance, counting from the given line of what it said; with a
# third argument -E, an utterance that the extended regular expression matches whole.
said_after() {
  local from=$1 utterance=$2 kind=${3:--F} deadline=$((SECONDS + 30))
  until spoken | tail -n +"$from" | grep -qx "$kind" -- "$utterance"; do
    ((SECONDS < deadline)) || fail "Orca did not say \"$utterance\""
    sleep 0.1
  done
}
heard() { spoken | wc -l; }
counted_kind=-
counted_keys=() # "KIND LINE KEY": the line of speech where what a key made Orca say begins
count_as() { counted_kind=${1:--}; }
# "KIND WORDS KEY" for each key pressed while a kind was named.
words_per_key() {
  local kind from key next index
  for ((index = 0; index < ${#counted_keys[@]}; ++index)); do
    read -r kind from key <<<"${counted_keys[index]}"
    next=$(($(heard) + 1))
    if ((index + 1 < ${#counted_keys[@]})); then read -r _ next _ <<<"${counted_keys[index + 1]}"; fi
    [[ $kind != - ]] || continue
    echo "$kind $(spoken | sed -n "${from},$((next - 1))p" | sed 's/^notification //' | wc -w) $key"
  done
}
keep_speech() {
  [[ -n "${VANTREL_SPEECH_LOG:-}" ]] || return 0
  spoken >"$VANTREL_SPEECH_LOG"
  words_per_key >"$VANTREL_SPEECH_LOG.keys"
}
within_budget() {
  local over
  over=$(words_per_key | awk 'NR == FNR { if ($0 !~ /^#/) most[$1] = $2; next }
    $2 > most[$1] { printf "%s %s (%d words, at most %d); ", $1, $3, $2, most[$1] }' \
    "$here/words_per_key_budget.txt" -)
  [[ -z "$over" ]] || fail "more words than the budget after: $over"
}
# Qt hands each key to the screen reader before it uses it, and matches Orca's answers to its keys
# in order; when an answer is late, as it often is on a busy machine, the answers after it can be
# taken for later keys, and a key that Orca consumes (the review keys) can swallow one of them.
# A person waits for the speech; the session waits too, until Orca has handled the release of each
# key of the press (a key whose release goes to no window of Vantrel's ends the wait in 3 s).
keys_released() { grep -c '^^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT' "$log" || true; }
press() {
  local before keys=$(($(tr -cd + <<<"$1" | wc -c) + 1)) deadline=$((SECONDS + 3))
  before=$(keys_released)
  counted_keys+=("$counted_kind $(($(heard) + 1)) $1")
  xdotool key "$1"
  while (($(keys_released) < before + keys && SECONDS < deadline)); do sleep 0.05; done
  sleep 0.15 # for Vantrel to take the answer, late on a loaded machine
}
key() {
  local before
  before=$(($(heard) + 1))
  press "$1"
  said_after "$before" "$2"
}
# Closes a dialog with a key and gives the main window the keys again. The dialog takes the key
# only once the display gives it the keys, and the main window takes them back only once the
# dialog has closed: a loaded machine is slow to do either, and a key meant for the main window
# would be lost, or a key meant for the dialog reach the main window.
close_dialog() {
  local key=$1 title=$2 dialog deadline=$((SECONDS + 10))
  dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -1)
  [[ -n "$dialog" ]] || fail "the window \"$title\" is not shown"
  xdotool windowfocus --sync "$dialog"
  press "$key"
  while xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "the window \"$title\" did not close"
    sleep 0.1
  done
  xdotool windowfocus --sync "$window"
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
# Once, what the program is and how to begin.
said_after 1 "notification Vantrel shows whether two segments cross and explains the test step by step. Press Random, or type a pair and press Construct, then press Step. Shift+F10 opens the menu with every command and its key; Shift+F1 opens an introduction to the test."
# Every field once by its name, then Construct.
key Tab "Random push button."
# Random's pair, which the fields do not show, in words.
before=$(($(heard) + 1))
press space
number="[0-9]{1,3}"
said_after "$before" "notification first segment from $number, $number to $number, $number; second segment from $number, $number to $number, $number[.]" -E
key Tab "Step push button." # which the pair enabled
fields_from=$(($(heard) + 1))
for field in "x1, first segment 100" "x2, first segment 200" "x3, second segment 50" \
  "x4, second segment 150" "y1, first segment 100" "y2, first segment 200" \
  "y3, second segment 220" "y4, second segment 80"; do
  key Tab "$field spin button."
done
key Tab "Construct push button."
# The fields still hold the typed pair, not Random's, which is said once.
apart="notification The fields do not show the pair on the board: Construct would draw theirs instead."
said_after "$fields_from" "$apart"
[[ $(spoken | tail -n +"$fields_from" | grep -cxF "$apart") == 1 ]] || fail "\"$apart\" said more than once"
# The pair it defines, in words, wherever the focus is.
key space "notification first segment from 100, 100 to 200, 200; second segment from 50, 220 to 150, 80."
for field in y4 y3 y2 y1 x4 x3 x2 x1; do
  key shift+Tab "$(spoken | grep -m1 "^$field, ")"
done
key shift+Tab "Step push button."
# Orca's review keys on Step review the screen: none of them steps, steps back or restarts, which
# the first Step's message below shows.
review_keys() {
  local each
  for each in KP_Home KP_Prior KP_Next KP_Left KP_Right; do press "$each"; done
}
review_keys
# Flat review reaches the board's description, as a line of its own, up from Step.
before=$(($(heard) + 1))
for _ in $(seq 12); do
  press KP_Home
  spoken | tail -n +"$before" | grep -q "^Two segments: " && break
done
said_after "$before" "Two segments: the first from x 100, y 100 to x 200, y 200, the second from x 50, y 220 to x 150, y 80."

# Each press of Step from the keyboard says its message, and then the numbers that the stage adds
# and nothing said before, by the message or earlier: never whether an inequality holds before the
# stage that tells it, nor twice. The last, the conclusion, comes after the window's title, where
# the focus goes as Step disables itself. A row: the message, what follows it ("-": nothing), and
# what must not be said. The formulas come in words.
cross="the cross product of"
d1="d1 equals $cross minus 50, 120 and 100, 100 equals minus 17000"
d2="d2 equals $cross 50, minus 20 and 100, 100 equals 7000"
d3="d3 equals $cross 50, minus 120 and 100, minus 140 equals 5000"
d4="d4 equals $cross 150, minus 20 and 100, minus 140 equals minus 19000"
steps=(
  "Step1: Checking if $cross p3 minus p1 and p2 minus p1 times $cross p4 minus p1 and p2 minus p1 is at most zero."
  "$d1 / $d2 / d1 times d2 equals minus 119000000."
  "holds|ranges|Decided|minus p1 and p2 minus p1 equals"
  "Step2: The first inequality is true. Checking if $cross p1 minus p3 and p4 minus p3 times $cross p2 minus p3 and p4 minus p3 is at most zero."
  "$d3 / $d4 / d3 times d4 equals minus 95000000."
  "(^|/ )d[12] equals|holds|ranges|Decided|minus p3 and p4 minus p3 equals"
  "Step3: Both of inequalities are true. Checking if rectangles are crossing."
  "-"
  "(^|/ )d[1-4] |holds|first:|ranges|Decided"
  "Step4: Rectangles are crossing."
  "first: x 100 to 200, y 100 to 200 / second: x 50 to 150, y 80 to 220 / x ranges overlap, y ranges overlap."
  "(^|/ )d[1-4] |holds|Decided"
  "Step5: Rectangles are crossing, the first and second inequalities are true. Segments are crossing."
  "-"
  "(^|/ )d[1-4] |first:|ranges|Decided"
)
count_as step
for ((row = 0; row < ${#steps[@]}; row += 3)); do
  before=$(($(heard) + 1))
  press space
  said_after "$before" "notification ${steps[row]}"
  [[ ${steps[row + 1]} == - ]] || said_after "$before" "${steps[row + 1]}"
  sleep 0.3 # anything more that the press makes Orca say
  if said=$(spoken | tail -n +"$before" | grep -E "${steps[row + 2]}"); then
    fail "after \"${steps[row]}\" Orca also said: $said"
  fi
  # What the synthesizer makes of the formulas of the first two steps: every minus sign said, and
  # no cross product read as the letter x.
  if ((row < 6)) && command -v espeak-ng >/dev/null; then
    phonemes=$(spoken | tail -n +"$before" | espeak-ng -q -x)
    [[ "$phonemes" == *"m'aIn@s"* && "$phonemes" != *"'Eks"* ]] ||
      fail "espeak-ng reads Step $((row / 3 + 1)) as: $phonemes"
  fi
done
count_as
[[ $(spoken | tail -1) == "notification ${steps[12]}" ]] ||
  fail "the conclusion was not the last thing said"
[[ $(xdotool getwindowfocus) == "$window" ]] || fail "the focus left the main window"
# Step once more at the conclusion says why nothing comes, rather than only the key's name.
key Next "notification The explanation is complete: Home restarts it."

# The numbers window (F2), line by line in words, with the arrow keys and with Orca's review keys.
press F2
said_after 1 "Numbers of the test dialog."
line_read() { # a line as Orca reads it, with or without the line's end
  local before
  before=$(($(heard) + 1))
  press "$1"
  said_after "$before" "$2( / ?)?" -E
}
line_read Down "d2 equals $cross p4 minus p1 and p2 minus p1 equals $cross 50, minus 20 and 100, 100 equals 7000"
line_read KP_Up "d2 equals $cross p4 minus p1 and p2 minus p1 equals $cross 50, minus 20 and 100, 100 equals 7000"
line_read KP_Prior "d1 times d2 equals minus 119000000, which is at most zero: holds"
close_dialog Escape '^Numbers of the test'

# Commands that change little on the screen say what they did.
key BackSpace "notification Stepped back to Step 4. Step4: Rectangles are crossing."
key F3 "notification Names and vectors shown."

# The help window (F1) read as it opens, its first sentence whole, and the focus on OK.
before=$(($(heard) + 1))
press F1
said_after "$before" "Help dialog This viewer shows if segments are crossing or not. Description of the algorithm is here[.] You can use one of three methods to define coordinates of segments: 1[.] Press \"random\" to choose random coordinates;  2[.] Set up coordinates of segments and press \"Construct\"; 3[.] Set up four points by the way of pressing on special part of program\`s window[.] Vantrel [0-9.]+, by the Vantrel authors[.]" -E
said_after "$before" "OK push button."

# A Return that reached the main window would press its Step.
close_dialog Return '^Help'
# The introduction (Shift+F1), read line by line in order: its first heading as it opens, then the
# first idea before the second heading.
before=$(($(heard) + 1))
press shift+F1
said_after "$before" "Introduction to the test dialog.*" -E
said_after "$before" "The cross product[.]?( / ?)?" -E
for _ in $(seq 12); do
  press Down
  spoken | tail -n +"$before" | grep -q "^Which side of a line" && break
done
said_after "$before" "Which side of a line[.]?( / ?)?" -E
spoken | tail -n +"$before" | sed '/^Which side of a line/q' | grep -q "^Two vectors [(]a, b[)] and [(]c, d[)] have the cross product a times d minus b times c" ||
  fail "the introduction was not read in order"
close_dialog Escape '^Introduction to the test'
# The window's menu from the keyboard: spoken as it opens, on its first entry, and each entry with
# its key; a checkable one checked or not.
key shift+F10 "Step PgDown."
key Down "Step back Backspace."
key Down "Restart the explanation home."
key Down "Examples."
key Down "Open a lesson... Ctrl+O."
# The session's pairs (Random's, then the typed one) are a lesson of their own: the pair before
# is there to go back to, and Next pair, with none after, is passed over.
key Down "Previous pair Ctrl+PgUp."
key Down "Undo the pair Ctrl+Z."
key Down "Names and vectors checked F3."
key Down "Numbers of the test F2."
said_after "$(heard)" "not checked."
press Escape

# Moving the ends from the keyboard: the board after the last field says which end the keys move;
# p3 moved right along y = 220 reaches the line through p1 and p2 at x 220, which is said.
key F4 "notification Moving the ends: drag an end on the board, or on the board choose one with 1 to 4 and move it with the arrow keys, with Shift by ten."
# Tab by Tab, each once Orca has begun to say where the last one went, until the board.
before=$(($(heard) + 1))
for _ in $(seq 16); do # once round the window at the most
  lines=$(heard)
  press Tab
  deadline=$((SECONDS + 5))
  while (($(heard) == lines && SECONDS < deadline)); do sleep 0.1; done
  sleep 0.5
  spoken | tail -n +"$before" | grep -qxF "notification p1 chosen, at x 100, y 100." && break
done
said_after "$before" "notification p1 chosen, at x 100, y 100."
key 3 "notification p3 chosen, at x 50, y 220."
count_as move
for x in $(seq 60 10 210); do # each place said, and at 220:
  before=$(($(heard) + 1))
  press shift+Right
  said_after "$before" "notification p3 at x $x, y 220[.].*" -E
done
before=$(($(heard) + 1))
press shift+Right
said_after "$before" "notification p3 at x 220, y 220[.] p3 lies on the line through p1 and p2[.].*" -E
count_as

# Predicting each step: the question before Step 2 read once, as its window opens, with its answers
# and their keys, the focus on its first answer, and the answer told with its reason.
key F6 "notification Predicting each step: Step asks first what the stage will tell."
key Home "notification Explanation restarted: Step1 comes next."
count_as step
key Next "notification Step1: Checking if $cross p3 minus p1 and p2 minus p1 times $cross p4 minus p1 and p2 minus p1 is at most zero."
before=$(($(heard) + 1))
press Next
question="Do p3 and p4 lie on different sides of the line through p1 and p2, or on it? 1: On different sides. 2: On the same side. 3: On the line."
said_after "$before" "Predict the step dialog $question"
said_after "$before" "1: On different sides push button."
[[ $(spoken | tail -n +"$before" | grep -c "Do p3 and p4 lie") == 1 ]] || fail "the question was said twice"
count_as
review_keys # the question stays open, at its stage
count_as answer
# The answer's result first, then the stage it performed; the focus stays in the window, so that
# neither the main window's title nor the board is read again.
before=$(($(heard) + 1))
press 3
said_after "$before" "Right. d1 equals 0 and d2 equals 7000 include 0: p3 lies on the line through p1 and p2. 1 of 1 right.( label.)?" -E
said_after "$before" "notification Step2: .*" -E
sleep 0.5
[[ $(spoken | tail -n +"$before" | grep -v '^3 $' | head -1) == Right.* ]] ||
  fail "the answer's result was not said first"
if spoken | tail -n +"$before" | grep -qE "^(Vantrel [(]|Drawing board)"; then
  fail "the answer made Orca read the main window again"
fi

# Doing each step: the stage's first task spoken with its answers, a wrong sign told how to work it
# out, the right one with its value and then the next task; Step again shows the stage.
count_as
key F7 "notification Doing each step yourself: Step asks you to do the stage first; Step again, or Show me, performs it."
count_as step
before=$(($(heard) + 1))
press Next
said_after "$before" "Do the step dialog d3 equals $cross p1 minus p3 and p4 minus p3: is it positive, negative or zero[?] 1: Positive[.] 2: Negative[.] 3: Zero[.].*" -E
said_after "$before" "1: Positive push button."
count_as answer
before=$(($(heard) + 1))
press 2
said_after "$before" "notification Not so[.] Work it out: d3 equals $cross p1 minus p3 and p4 minus p3 equals .*[.] Try again[.]" -E
# The next task takes the focus after what the last was told, and is read in that order.
before=$(($(heard) + 1))
press 1
said_after "$before" "Right: d3 equals 8400 is positive. d4 equals $cross p2 minus p3 and p4 minus p3: is it positive, negative or zero[?] 1: Positive[.] 2: Negative[.] 3: Zero[.].*" -E
count_as step
before=$(($(heard) + 1))
press Next
said_after "$before" "notification Step3: The second inequality is not true[.] Segments are not crossing[.].*" -E
sleep 1 # all that the step makes Orca say
count_as

# A challenge chosen from the window's menu, and checked on the pair shown, by ear.
press Escape
press shift+F10
before=$(($(heard) + 1))
for _ in $(seq 24); do # up from the menu's end, an entry at a time, until the challenges
  press Up
  spoken | tail -n +"$before" | grep -q "^Challenges" && break
done
said_after "$before" "^Challenges.*" -E
press Right
before=$(($(heard) + 1))
press Return
said_after "$before" "Challenge dialog A pair whose segments cross 1: Check the pair."
key 1 "notification Not yet. The second inequality rules the crossing out: d3 equals 8400 and d4 equals 1400 have the same sign: p1 and p2 lie on the same side of the line through p3 and p4."

# Undo takes the run of moves of p3 back at once, and says the pair shown again.
press Escape
before=$(($(heard) + 1))
press ctrl+z
said_after "$before" "notification Undone: first segment from 100, 100 to 200, 200; second segment from 50, 220 to 150, 80[.]" -E

# A lesson from the command line: with Ctrl+Page Down the next pair is said after its place.
kill "$app"
wait "$app" 2>/dev/null || true
printf 'Title: Two cases\n100 100 200 200 50 220 150 80 Crossing\n10 10 20 20 30 10 40 20 Side by side\n' \
  >"$work/lesson.txt"
before=$(($(heard) + 1))
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$vantrel" "$work/lesson.txt" \
  2>>"$work/vantrel-orca.log" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel [(]' | head -1)
[[ -n "$window" ]] || fail "the main window did not appear with a lesson"
xdotool windowfocus "$window"
said_after "$before" "Step push button."
said_after "$before" "notification Lesson: Two cases. 1 of 2: Crossing: first segment from 100, 100 to 200, 200; second segment from 50, 220 to 150, 80[.]?" -E
before=$(($(heard) + 1))
press ctrl+Next
said_after "$before" "notification 2 of 2: Side by side: first segment from 10, 10 to 20, 20; second segment from 30, 10 to 40, 20[.]?" -E
key ctrl+Next "notification This is the last pair of the lesson."

# In German, the desktop's language: Step's message in German words, as Orca reads it out.
kill "$app"
wait "$app" 2>/dev/null || true
before=$(($(heard) + 1))
LANGUAGE=de QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$vantrel" 100 100 200 200 50 220 \
  150 80 2>>"$work/vantrel-orca.log" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel [(]von' | head -1)
[[ -n "$window" ]] || fail "the German main window did not appear"
xdotool windowfocus "$window"
said_after "$before" "Schritt push button."
key Next "notification Schritt 1: Prüfe, ob das Kreuzprodukt von p3 minus p1 und p2 minus p1 mal das Kreuzprodukt von p4 minus p1 und p2 minus p1 höchstens null ist."

if spoken | grep -qE '^Segments are (not )?crossing'; then
  fail "the hidden verdict label was read out"
fi
if spoken | grep -q ' = x[1-4], \| = y[1-4], '; then
  fail "a field was read twice, by its caption and its name"
fi
keep_speech
within_budget
echo "Orca said each Step message and the numbers it adds, the fields once each by their names, a lesson's pair with its place, and Step's message in German"
