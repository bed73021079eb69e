#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder and checks its contents and control fields.
# Usage: package_test.sh BUILD_DIR APP_ID VERSION ICON_SIZE...
set -euo pipefail

build=$1
id=$2
version=$3
icon_sizes=("${@:4}")
skip=77
if ! command -v dpkg-shlibdeps >/dev/null; then
  echo "SKIP: dpkg-shlibdeps is not installed (scripts/install-deps installs dpkg-dev)"
  exit $skip
fi

fail() {
  echo "FAIL: $*"
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
package="$work/vantrel_${version}_$(dpkg --print-architecture).deb"
[[ -f "$package" ]] || fail "no $(basename "$package"): $(ls "$work")"

contents=$(dpkg-deb -c "$package" | awk '{print $6}')
icons=()
for size in "${icon_sizes[@]}"; do
  icons+=("./usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in ./usr/bin/vantrel ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
  "${icons[@]}" ./usr/share/doc/vantrel/copyright ./usr/share/doc/vantrel/changelog.gz \
  ./usr/share/man/man1/vantrel.1.gz; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

field() { dpkg-deb -f "$package" "$1"; }
[[ "$(field Package)" == vantrel ]] || fail "package name $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "version $(field Version), not $version"
[[ "$(field Section)" == education ]] || fail "section $(field Section)"
[[ -n "$(field Description)" ]] || fail "no description"
depends=$(field Depends)
for needed in fonts-crosextra-carlito libqt6widgets6 libqt6gui6 libqt6core6; do
  grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[[ "$(zcat <(dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/vantrel/changelog.gz) |
  head -1)" == "vantrel ($version) "* ]] || fail "the changelog does not start with $version"

dpkg-deb -x "$package" "$work/root"
if readelf -S "$work/root/usr/bin/vantrel" | grep -q '\.debug_'; then
  fail "the binary is not stripped"
fi

if command -v lintian >/dev/null; then
  report=$(lintian "$package" 2>&1 | grep -v 'running with root privileges' || true)
  if grep -E '^E:' <<<"$report"; then
    fail "lintian reports errors"
  fi
else
  echo "lintian is not installed; the package was not linted"
fi
echo "PASS: Debian package $(basename "$package")"
