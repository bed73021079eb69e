#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Vantrel on a private Xvfb display and a private D-Bus session with the AT-SPI bus, and
# walks it as a screen reader does (screen_reader_session.py); then hears what Debian's screen
# reader Orca says of it (orca_session.sh).
# Usage: screen_reader_test.sh VANTREL
set -euo pipefail

vantrel=$1
skip=77
python=/usr/bin/python3

# Orca runs once for each user: where the user's own screen reader runs, a second one would not
# start, and the user's must not be stopped. Orca tells by a process of the user's named orca.
for name in /proc/[0-9]*/comm; do
  if [[ "$(cat "$name" 2>/dev/null)" == orca && -O "${name%/comm}" ]]; then
    echo "SKIP: Orca is already running for this user; this test starts one of its own"
    exit $skip
  fi
done
for tool in Xvfb xdotool dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
    exit $skip
  fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: python3-pyatspi is not installed (scripts/install-deps installs it)"
  exit $skip
fi

work=$(mktemp -d)
cleanup() {
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
xvfb_pid=""
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/private_display.sh"
start_private_display "$work"

# One session bus for the program and the screen reader; the AT-SPI bus starts on demand. Then,
# on the same bus, Debian's screen reader itself, where it is installed.
dbus-run-session -- bash -c '
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" 2>"$2/vantrel.log" &
  app=$!
  status=0
  "$3" "$4/screen_reader_session.py" || status=$?
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  if [[ $status -eq 0 ]] && [[ -x /usr/bin/orca ]]; then
    "$4/orca_session.sh" "$1" "$2" || status=$?
  elif [[ $status -eq 0 ]]; then
    echo "Orca is not installed (scripts/install-deps installs it): its speech was not checked"
  fi
  exit $status
' session "$vantrel" "$work" "$python" "$(dirname "${BASH_SOURCE[0]}")" \
  2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
    -e 'SpiRegistry daemon' >&2)
