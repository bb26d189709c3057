#!/usr/bin/env bash
# Runs the pack's generator twice into fresh folders and compares every byte; a
# picture that no drawing covers (a labelled box left) fails the first run:
#   check_reproducible.sh ASSETGEN [ASSETGEN OPTIONS...]
set -euo pipefail
gen="$1"; shift
work="$(mktemp -d "${TMPDIR:-/tmp}/pack-twice-XXXXXX")"
trap 'rm -rf "$work"' EXIT
"$gen" "$@" --strict --require-art --out "$work/a" 2>"$work/a.log" || { cat "$work/a.log"; exit 1; }
"$gen" "$@" --strict --out "$work/b" 2>"$work/b.log" || { cat "$work/b.log"; exit 1; }
if ! diff -r -q "$work/a" "$work/b"; then
  echo "two runs of the generator wrote different bytes"
  exit 1
fi
echo "pack reproducible: $(find "$work/a" -type f | wc -l) files, the same bytes twice"
