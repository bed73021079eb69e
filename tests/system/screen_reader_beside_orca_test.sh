#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the user's own Orca runs, the screen-reader test skips, saying why, and leaves it running.
# A process named orca stands in for it.
# Usage: screen_reader_beside_orca_test.sh SCREEN_READER_TEST VANTREL
set -euo pipefail

work=$(mktemp -d)
cp "$(command -v sleep)" "$work/orca"
"$work/orca" 60 &
users_orca=$!
trap 'kill "$users_orca" 2>/dev/null || true; rm -rf "$work"' EXIT

status=0
"$1" "$2" >"$work/out" 2>&1 || status=$?
[[ $status -eq 77 ]] || { echo "FAIL: ended with $status: $(cat "$work/out")"; exit 1; }
grep -q '^SKIP: Orca is already running for this user' "$work/out" ||
  { echo "FAIL: said: $(cat "$work/out")"; exit 1; }
kill -0 "$users_orca" || { echo "FAIL: the user's Orca was stopped"; exit 1; }
echo "PASS: the screen-reader test skips beside the user's Orca"
