#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland desktop whose DISPLAY names no running X server: Vantrel asks Qt for X11 first, and
# must go on to Wayland rather than abort. Runs it under a private headless Weston.
# Usage: wayland_fallback_test.sh VANTREL
set -euo pipefail

vantrel=$1
work=$(mktemp -d)
trap 'kill $weston_pid 2>/dev/null; wait $weston_pid 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/private_weston.sh"
start_private_weston "$work"

# No X server listens on display 99 of this private runtime: nothing here started one.
status=0
env -u QT_QPA_PLATFORM DISPLAY=:99.0 XAUTHORITY="$work/none" timeout 3 "$vantrel" \
  >"$work/vantrel.log" 2>&1 || status=$?
if [[ $status -ne 124 ]]; then
  echo "FAIL: Vantrel ended with $status instead of running: $(cat "$work/vantrel.log")"
  exit 1
fi
echo "PASS: Vantrel runs on Wayland when DISPLAY leads nowhere"
