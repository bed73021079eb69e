# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-display tests: start_private_display WORK [WIDTHxHEIGHT] starts an Xvfb
# display of its own, 1280x1024 unless given, sets xvfb_pid and DISPLAY, or ends the test as
# skipped when Xvfb cannot start.

start_private_display() {
  local work=$1 size=${2:-1280x1024}
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ ! -s "$work/display" ]]; then
    echo "SKIP: Xvfb could not start: $(cat "$work/xvfb.log")"
    exit 77
  fi
  export DISPLAY=":$(cat "$work/display")"
}
