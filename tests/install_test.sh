#!/usr/bin/env bash
# Installs a built Vantrel into a scratch prefix and checks what a desktop needs to list it.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

fail() {
  echo "FAIL: $*"
  exit 1
}
[[ -x "$prefix/bin/vantrel" ]] || fail "no bin/vantrel"
desktop="$prefix/share/applications/vantrel.desktop"
[[ -f "$desktop" ]] || fail "no desktop file"
[[ -f "$prefix/share/icons/hicolor/32x32/apps/vantrel.png" ]] || fail "no icon in the hicolor theme"
if command -v desktop-file-validate >/dev/null; then
  report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
  [[ -z "$report" ]] || fail "desktop-file-validate: $report"
else
  echo "desktop-file-validate is not installed; the desktop file was not validated"
fi
# The window manager ties the window to the menu entry through its class.
grep -qx 'StartupWMClass=Vantrel' "$desktop" || fail "the desktop file names another window class"
echo "PASS: install layout"
