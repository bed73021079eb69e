#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder and checks its contents and control fields, and
# that it is built as Debian builds its own; then that two clean builds of the same source give
# the same package, byte for byte.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR APP_ID VERSION ICON_SIZE...
set -euo pipefail

source=$1
build=$2
id=$3
version=$4
icon_sizes=("${@:5}")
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

# What makes the package comes with scripts/install-deps package, as the README says.
packaging=$("$source/scripts/install-deps" --list package)
for tool in cpack dpkg-shlibdeps file; do
  owner=$(dpkg -S "$(readlink -f "$(command -v "$tool")")" 2>/dev/null | cut -d: -f1 | head -1)
  grep -qxF "$owner" <<<"$packaging" || fail "$tool comes from $owner, which install-deps package leaves out"
done

# make_package BUILD_DIR OUT_DIR [VARIABLE=VALUE...]: the package of the build, made with the
# environment given, and with the umask that the README gives cpack, which writes the package's
# own parts with it.
make_package() {
  local from=$1 out=$2
  (umask 022 && env -u DEBEMAIL -u DEBFULLNAME -u EMAIL -u NAME "${@:3}" cpack -G DEB -B "$out" \
    --config "$from/CPackConfig.cmake") >"$out.log" 2>&1 || fail "cpack: $(cat "$out.log")"
  echo "$out/vantrel_${version}_$(dpkg --print-architecture).deb"
}
maker=(DEBFULLNAME="Ada Teacher" DEBEMAIL=ada@example.org)
package=$(make_package "$build" "$work/package" "${maker[@]}")
[[ -f "$package" ]] || fail "no $(basename "$package"): $(ls "$work/package")"

contents=$(dpkg-deb -c "$package" | awk '{print $6}')
icons=()
for size in "${icon_sizes[@]}"; do
  icons+=("./usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in ./usr/bin/vantrel ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
  "${icons[@]}" ./usr/share/doc/vantrel/copyright ./usr/share/doc/vantrel/changelog.gz \
  ./usr/share/man/man1/vantrel.1.gz ./usr/share/doc/vantrel/examples/cases.txt; do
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
changelog=$(zcat <(dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/vantrel/changelog.gz))
[[ "$(head -1 <<<"$changelog")" == "vantrel ($version) UNRELEASED; urgency=medium" ]] ||
  fail "the changelog does not start with $version, unreleased: $(head -1 <<<"$changelog")"

[[ "$(field Maintainer)" == "Ada Teacher <ada@example.org>" ]] ||
  fail "the maintainer is $(field Maintainer), not the one who made the package"
[[ -z "$(field Homepage)" ]] || fail "a home page that the build did not set: $(field Homepage)"
[[ "$(field Recommends)" == "xdg-utils, qt6-wayland, qt6-translations-l10n" ]] || fail "Recommends: $(field Recommends)"
# Each entry is signed by its author, whoever makes the package.
difference=$(diff <(printf '%s\n' "$changelog") "$source/app/changelog") ||
  fail "the changelog is not the source's: $difference"
# Made as the README says, with nobody named: the user, at this host, as dch signs.
unclaimed=$(make_package "$build" "$work/unclaimed")
[[ "$(dpkg-deb -f "$unclaimed" Maintainer)" =~ ^[^\<\>]+\ \<$(id -un)@[^\ \<\>]+\>$ ]] ||
  fail "with nobody named, the maintainer is $(dpkg-deb -f "$unclaimed" Maintainer)"
make_package "$build" "$work/mail-only" DEBEMAIL="Ada Teacher <ada@example.org>" >/dev/null
[[ "$(dpkg-deb -f "$work/mail-only/vantrel_${version}_$(dpkg --print-architecture).deb" \
  Maintainer)" == "Ada Teacher <ada@example.org>" ]] || fail "DEBEMAIL with a name is not taken whole"

dpkg-deb -x "$package" "$work/root"
if readelf -S "$work/root/usr/bin/vantrel" | grep -q '\.debug_'; then
  fail "the binary is not stripped"
fi

# Two copies of the source, at different paths and made at different times, the second with the
# umask of a shared checkout, each built as scripts/run builds it, give the same package.
# The source's files: those git knows in a checkout, else, as a tarball of the source unpacks,
# every file but the builds'.
if command -v git >/dev/null && git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source" ls-files -z --cached --others --exclude-standard >"$work/files"
else
  (cd "$source" && find . \( -path ./.git -o -path './build*' \) -prune -o -type f -print0) \
    >"$work/files"
fi
copy_source() {
  mkdir -p "$1"
  tar -C "$source" --null -T "$work/files" -cf - | tar -C "$1" -xf -
}
build_copy() {
  local copy=$1
  cmake -S "$work/source-$copy" -B "$work/$copy" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF >"$work/$copy.log" 2>&1 ||
    fail "configuring a clean build: $(cat "$work/$copy.log")"
  cmake --build "$work/$copy" --parallel "$(nproc)" --target vantrel >>"$work/$copy.log" 2>&1 ||
    fail "building a clean build: $(tail -20 "$work/$copy.log")"
}
copy_source "$work/source-one"
build_copy one
one=$(make_package "$work/one" "$work/package-one" "${maker[@]}")
(
  umask 002
  copy_source "$work/source-two"
  find "$work/source-two" -exec touch -h -d '2001-02-03 04:05:06' {} +
  build_copy two
  make_package "$work/two" "$work/package-two" "${maker[@]}" >"$work/two.path"
)
two=$(cat "$work/two.path")
cmp -s "$one" "$two" || fail "two clean builds of one source give different packages"

# The package as scripts/run builds it is built as Debian builds its own: no run path, relocations
# bound at start, a stack protector and checked buffer functions.
dpkg-deb -x "$one" "$work/root-one"
binary="$work/root-one/usr/bin/vantrel"
dynamic=$(readelf -d "$binary")
if grep -qE 'RPATH|RUNPATH' <<<"$dynamic"; then
  fail "the binary has a run path: $(grep -E 'RPATH|RUNPATH' <<<"$dynamic")"
fi
grep -q 'BIND_NOW' <<<"$dynamic" || fail "the binary is not bound at start"
symbols=$(readelf --dyn-syms -W "$binary")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the binary has no stack protector"
grep -q '_chk@' <<<"$symbols" || fail "the binary uses no checked buffer functions"

if command -v lintian >/dev/null; then
  # Signed by the user at this host, the package takes what lintian holds against this machine's
  # own name: root's account, and a host name without a domain. Everything else must hold.
  machine=()
  [[ $(id -u) -ne 0 ]] || machine+=(-e root-in-contact)
  [[ "$(hostname -f 2>/dev/null || hostname)" == *.* ]] || machine+=(-e bogus-mail-host)
  for linted in "$one" "$unclaimed"; do
    # Pedantic: every tag, warnings and the pedantic ones included, but the informational.
    report=$(lintian --pedantic "$linted" 2>&1 | grep -v 'running with root privileges' || true)
    if [[ "$linted" == "$unclaimed" && ${#machine[@]} -gt 0 ]]; then
      report=$(grep -v "${machine[@]}" <<<"$report" || true)
    fi
    if grep -E '^(E|W|P):|hardening' <<<"$report"; then
      fail "lintian reports in $(basename "$(dirname "$linted")")"
    fi
  done
else
  echo "lintian is not installed; the package was not linted"
fi
echo "PASS: Debian package $(basename "$package")"
