#!/usr/bin/env bash
# Plays every *.script of a folder through the host and checks its exit status.
# Every script's first line must be "# expect-exit N" (a script without it fails);
# each runs with a fresh data folder and its screenshots go to a temporary folder
# (kept on failure). A folder without scripts fails too.
#   run_scripts.sh HOST_BINARY DIR
set -u
host="$(readlink -f "${1:?usage: run_scripts.sh HOST_BINARY DIR}")"
dir="$(readlink -f "${2:?usage: run_scripts.sh HOST_BINARY DIR}")"
work="$(mktemp -d "${TMPDIR:-/tmp}/host-scripts-XXXXXX")"
passed=0
failed=0
for script in "$dir"/*.script; do
  [ -e "$script" ] || continue
  first="$(head -n 1 "$script")"
  name="$(basename "$script" .script)"
  if [[ ! "$first" =~ ^\#\ expect-exit\ ([0-9]+)[[:space:]]*$ ]]; then
    echo "FAIL $name: its first line must be \"# expect-exit N\", found \"$first\""
    failed=$((failed + 1))
    continue
  fi
  want="${BASH_REMATCH[1]}"
  mkdir -p "$work/$name/data" "$work/$name/shots"
  # Relative files a script writes (a dump) land in its own work folder.
  (cd "$work/$name" && "$host" --script "$script" --data "$work/$name/data" --shots "$work/$name/shots" \
    --dump "$work/$name/dump.json" >"$work/$name/stdout" 2>"$work/$name/stderr")
  got=$?
  if [ "$got" = "$want" ]; then
    echo "ok   $name (exit $got)"
    passed=$((passed + 1))
  else
    echo "FAIL $name: exit $got, expected $want"
    sed 's/^/     /' "$work/$name/stderr" | tail -n 20
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
if [ $((passed + failed)) -eq 0 ]; then
  echo "no script in $dir"
  exit 1
fi
if [ "$failed" -eq 0 ]; then
  rm -rf "$work"
  exit 0
fi
echo "outputs kept in $work"
exit 1
