#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland desktop whose DISPLAY names no running X server: Vantrel asks Qt for X11 first, and
# must go on to Wayland rather than abort. Runs it under a private headless Weston.
# Usage: wayland_fallback_test.sh VANTREL
set -euo pipefail

vantrel=$1
skip=77
if ! command -v weston >/dev/null || ! dpkg-query -W qt6-wayland >/dev/null 2>&1; then
  echo "SKIP: weston or Qt's Wayland platform is not installed (scripts/install-deps installs both)"
  exit $skip
fi

fail() {
  echo "FAIL: $*"
  exit 1
}
runtime=$(mktemp -d)
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-vantrel \
  --idle-time=0 </dev/null >"$runtime/weston.log" 2>&1 &
weston_pid=$!
trap 'kill $weston_pid 2>/dev/null; wait $weston_pid 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
  [[ -S "$runtime/wayland-vantrel" ]] && break
  sleep 0.05
done
[[ -S "$runtime/wayland-vantrel" ]] || fail "weston did not start: $(cat "$runtime/weston.log")"

# No X server listens on display 99 of this private runtime: nothing here started one.
status=0
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-vantrel \
  DISPLAY=:99.0 XAUTHORITY="$runtime/none" timeout 3 "$vantrel" >"$runtime/vantrel.log" 2>&1 ||
  status=$?
[[ $status -eq 124 ]] || fail "Vantrel ended with $status instead of running: $(cat "$runtime/vantrel.log")"
echo "PASS: Vantrel runs on Wayland when DISPLAY leads nowhere"
