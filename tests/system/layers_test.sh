#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers hold in the sources, and the check finds an include against them and a folder it
# does not know: both planted in a copy of the sources.
set -euo pipefail
source_dir="$1"
check="$source_dir/scripts/check-layers"
"$check" "$source_dir" >/dev/null || { "$check" "$source_dir"; echo "FAIL: the sources break the layers"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for folder in core window_look languages main_window help_window app; do
  cp -r "$source_dir/$folder" "$work/"
done

expect_fault() {
  local what="$1" expected="$2" found
  if found=$("$check" "$work"); then
    echo "FAIL: $what passed the check"
    exit 1
  fi
  grep -qF "$expected" <<<"$found" || { echo "$found"; echo "FAIL: $what said otherwise"; exit 1; }
}

echo '#include "explanation.h"' >>"$work/main_window/board/board.h"
expect_fault "the board including the explanation" \
  "main_window/board/board.h: includes explanation.h of main_window/explanation"
cp "$source_dir/main_window/board/board.h" "$work/main_window/board/board.h"

echo '#include "step_predictor.h"' >>"$work/main_window/moving/move_mode.cpp"
expect_fault "one feature including another" \
  "main_window/moving/move_mode.cpp: includes step_predictor.h of main_window/predicting"
cp "$source_dir/main_window/moving/move_mode.cpp" "$work/main_window/moving/move_mode.cpp"

mkdir "$work/main_window/scores"
printf '// SPDX-License-Identifier: GPL-3.0-or-later\n' >"$work/main_window/scores/scores.h"
expect_fault "a folder without a level" "main_window/scores/scores.h: in a folder that has no level"
rm -r "$work/main_window/scores"

"$check" "$work" >/dev/null || { echo "FAIL: the copy, mended, still fails"; exit 1; }
echo "PASS: the layers hold, and the check finds what breaks them"
