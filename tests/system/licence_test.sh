#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script, form and CMake file names its licence and copyright holder at its top.
# Usage: licence_test.sh SOURCE_DIR
set -euo pipefail

cd "$1"
missing=$(find . \( -path ./.git -o -path './build*' \) -prune -o -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.ui' -o -name '*.in' \
  -o -name '*.cmake' -o -name '*.svg' -o -name CMakeLists.txt -o -path './scripts/*' \
  -o -path ./.ci/run \) -print |
  while read -r file; do
    head -5 "$file" | grep -q 'SPDX-License-Identifier: ' &&
      head -5 "$file" | grep -q 'SPDX-FileCopyrightText: the Vantrel authors' || echo "$file"
  done)
if [[ -n "$missing" ]]; then
  echo "FAIL: no SPDX lines at the top of:"
  echo "$missing"
  exit 1
fi
echo "PASS: every source names its licence"
