#!/usr/bin/env bash
# The sound generator writes the same bytes on every run, whatever its thread count;
# it removes only what it wrote itself; a bad table row fails the run with its line.
#   check_soundgen.sh SOUNDGEN TABLE_DIR
set -euo pipefail
soundgen="$1"
tables="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/soundgen-check-XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Folder b already holds a picture of the picture generator (in its own index) and a
# sound an earlier run of ours wrote that the tables no longer name.
mkdir -p "$work/a" "$work/b"
printf 'x' >"$work/b/picture.png"
printf 'picture.png\n' >"$work/b/.generated"
printf 'gone.mp3\n' >"$work/b/.generated-sounds"
printf 'y' >"$work/b/gone.mp3"

"$soundgen" --tables "$tables" --out "$work/a" --jobs 8 2>"$work/a.log" || { cat "$work/a.log"; fail "first run"; }
"$soundgen" --tables "$tables" --out "$work/b" --jobs 3 2>"$work/b.log" || { cat "$work/b.log"; fail "second run"; }

[ -f "$work/b/picture.png" ] || fail "removed the picture generator's file"
[ -f "$work/b/.generated" ] || fail "removed the picture generator's index"
[ ! -e "$work/b/gone.mp3" ] || fail "kept a sound it wrote earlier that no row names"
rm "$work/b/picture.png" "$work/b/.generated"
diff -r "$work/a" "$work/b" >/dev/null || fail "two runs wrote different bytes: $(diff -rq "$work/a" "$work/b" | head -3)"
count="$(find "$work/a" -name '*.mp3' | wc -l)"
[ "$count" -gt 100 ] || fail "only $count sounds"

# A run over an unchanged pack rewrites nothing.
"$soundgen" --tables "$tables" --out "$work/a" 2>"$work/again.log"
grep -q ", 0 written" "$work/again.log" || fail "rewrote an unchanged pack: $(cat "$work/again.log")"

# Bad rows name their line and fail the run, writing nothing.
mkdir -p "$work/bad" "$work/badout"
cp "$tables/effects.tsv" "$work/bad/"
printf 'ok.mp3\tvoice\thello\n../up.mp3\tvoice\thello\nfx.mp3\teffect\tno-such-recipe\nx.mp3\tnoise\thello\n' \
  >"$work/bad/sounds.tsv"
if "$soundgen" --tables "$work/bad" --out "$work/badout" 2>"$work/bad.log"; then fail "a bad table passed"; fi
for want in 'sounds.tsv:2: unsafe file name' 'sounds.tsv:3: no recipe "no-such-recipe"' 'sounds.tsv:4: unknown kind'; do
  grep -qF "$want" "$work/bad.log" || fail "no message \"$want\" in: $(cat "$work/bad.log")"
done
[ -z "$(ls -A "$work/badout")" ] || fail "a failed run wrote files"
echo "sound generator: deterministic, tidy, strict"
