#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The words that Orca says after each key of the screen-reader session, by kind of key (a step, an
# answer, a move of an end): how many keys, the median and the most, against the budget that the
# session holds each kind to. Needs what the screen-reader test needs (scripts/install-deps test).
# Usage: words_per_key.sh VANTREL
set -euo pipefail
system="$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/system" && pwd)"
speech=$(mktemp)
trap 'rm -f "$speech" "$speech.keys"' EXIT
VANTREL_SPEECH_LOG=$speech "$system/screen_reader_test.sh" "$1" >/dev/null
printf '%-8s %6s %8s %6s %8s\n' kind keys median most budget
while read -r kind most; do
  [[ $kind == \#* ]] && continue
  mapfile -t counts < <(awk -v kind="$kind" '$1 == kind {print $2}' "$speech.keys" | sort -n)
  ((${#counts[@]} > 0)) || continue
  printf '%-8s %6d %8d %6d %8d\n' "$kind" "${#counts[@]}" \
    "${counts[$(((${#counts[@]} - 1) / 2))]}" "${counts[-1]}" "$most"
done <"$system/words_per_key_budget.txt"
