#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures Vantrel without its tests, as scripts/run does, and checks that neither QtTest nor
# Google Benchmark was looked for, so that building just the program needs neither.
# Usage: lean_configure_test.sh SOURCE_DIR
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$1" -B "$work" -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; echo "FAIL: configuring without tests"; exit 1; }
if grep -E '^(Qt6Test_DIR|benchmark_DIR)' "$work/CMakeCache.txt"; then
  echo "FAIL: configuring without tests looked for a test or benchmark library"
  exit 1
fi
targets=$(cmake --build "$work" --target help)
if grep -qE 'test_|bench_' <<<"$targets"; then
  echo "FAIL: configuring without tests still makes test or benchmark programs"
  exit 1
fi
echo "PASS: the program configures alone"
