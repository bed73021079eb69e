#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The words that Orca says after each key of the screen-reader session, by kind of key (a step, an
# answer, a move of an end), against a budget for each: the median and the most, and the keys
# over budget. Needs what the screen-reader test needs (scripts/install-deps test).
# Usage: words_per_key.sh VANTREL
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
speech=$(mktemp)
trap 'rm -f "$speech" "$speech.keys"' EXIT
VANTREL_SPEECH_LOG=$speech "$here/../tests/system/screen_reader_test.sh" "$1" >/dev/null
# The most words a key of each kind may make Orca say.
declare -A budget=([step]=80 [answer]=60 [move]=30)
status=0
printf '%-8s %6s %8s %6s %8s  %s\n' kind keys median most budget "over budget"
for kind in step answer move; do
  mapfile -t counts < <(awk -v kind="$kind" '$1 == kind {print $2}' "$speech.keys" | sort -n)
  over=$(awk -v kind="$kind" -v most="${budget[$kind]}" \
    '$1 == kind && $2 > most {printf "%s(%d) ", $3, $2}' "$speech.keys")
  printf '%-8s %6d %8d %6d %8d  %s\n' "$kind" "${#counts[@]}" \
    "${counts[$(((${#counts[@]} - 1) / 2))]}" "${counts[-1]}" "${budget[$kind]}" "$over"
  [[ -z "$over" ]] || status=1
done
exit $status
