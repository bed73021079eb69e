# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wayland tests: start_private_weston WORK starts a headless Weston of its own with
# its runtime folder under WORK, sets weston_pid, XDG_RUNTIME_DIR and WAYLAND_DISPLAY, or ends the
# test as skipped where Weston or Qt's Wayland platform is not installed.

start_private_weston() {
  local work=$1
  if ! command -v weston >/dev/null || ! dpkg-query -W qt6-wayland >/dev/null 2>&1; then
    echo "SKIP: weston or Qt's Wayland platform is not installed (scripts/install-deps installs both)"
    exit 77
  fi
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  weston --backend=headless-backend.so --socket=wayland-vantrel --idle-time=0 </dev/null \
    >"$work/weston.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 100); do
    [[ -S "$XDG_RUNTIME_DIR/wayland-vantrel" ]] && break
    sleep 0.05
  done
  if [[ ! -S "$XDG_RUNTIME_DIR/wayland-vantrel" ]]; then
    echo "FAIL: weston did not start: $(cat "$work/weston.log")"
    exit 1
  fi
  export WAYLAND_DISPLAY=wayland-vantrel
}
