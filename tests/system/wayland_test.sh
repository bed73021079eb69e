#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on Qt's Wayland platform under a private headless Weston, and shows what
# Weston said where the program fails: a protocol error is reported there.
# Usage: wayland_test.sh PROGRAM [ARGUMENT...]
set -euo pipefail

work=$(mktemp -d)
trap 'kill $weston_pid 2>/dev/null; wait $weston_pid 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/private_weston.sh"
start_private_weston "$work"

# The windows draw into shared memory. Qt's EGL buffers, which they never use, would load Mesa,
# whose allocations LeakSanitizer cannot name once Mesa is unloaded at exit.
status=0
QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none "$@" || status=$?
if [[ $status -ne 0 ]]; then
  echo "Weston's log:"
  cat "$work/weston.log"
fi
exit $status
