#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built Vantrel into a scratch prefix and checks what a desktop and a software centre
# need to list it.
# Usage: install_test.sh BUILD_DIR APP_ID ICON_SIZE...
set -euo pipefail

build=$1
id=$2
icon_sizes=("${@:3}")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
  echo "FAIL: $*"
  exit 1
}
[[ -x "$prefix/bin/vantrel" ]] || fail "no bin/vantrel"
[[ -f "$prefix/share/doc/vantrel/copyright" ]] || fail "no copyright file"
[[ -f "$prefix/share/doc/vantrel/examples/cases.txt" ]] || fail "no example lesson"

desktop="$prefix/share/applications/$id.desktop"
[[ -f "$desktop" ]] || fail "no desktop file named after the id $id"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z "$report" ]] || fail "desktop-file-validate: $report"
# The window manager ties the window to the menu entry through its class.
grep -qx 'StartupWMClass=Vantrel' "$desktop" || fail "the desktop file names another window class"
grep -qx "Icon=$id" "$desktop" || fail "the desktop file names another icon"
grep -qx 'TryExec=vantrel' "$desktop" || fail "no TryExec"
grep -qx 'Keywords=segments;intersection;geometry;cross product;' "$desktop" || fail "no Keywords"

icons="$prefix/share/icons/hicolor"
for size in "${icon_sizes[@]}"; do
  icon="$icons/${size}x$size/apps/$id.png"
  [[ -f "$icon" ]] || fail "no $size-pixel icon"
  actual=$(identify -format '%wx%h' "$icon")
  [[ "$actual" == "${size}x$size" ]] || fail "the $size-pixel icon is $actual"
done
[[ -f "$icons/scalable/apps/$id.svg" ]] || fail "no scalable icon"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[[ -f "$metainfo" ]] || fail "no AppStream metainfo named after the id $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo names another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo launches another desktop file"
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
  fail "appstreamcli validate: $report"
if grep -E '^[EW]:' <<<"$report"; then
  fail "appstreamcli validate reports issues"
fi
echo "PASS: install layout"
