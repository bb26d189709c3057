#!/usr/bin/env bash
# The monkey on several seeds under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer; fails on any sanitizer report, crash or failed invariant.
#   tools/run-monkey.sh [EVENTS_PER_SEED] [SEED...]      (default 4000 events, seeds 1-6)
# Environment: MONKEY_BUILD_DIR (default build-asan), JOBS (parallel seeds, default 6).
# The long soak: tools/run-monkey.sh 1000000 1
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
events="${1:-4000}"
shift || true
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3 4 5 6)
build="${MONKEY_BUILD_DIR:-$root/build-asan}"
jobs="${JOBS:-6}"
export JAVA_HOME="${JAVA_HOME:-$(dirname "$(dirname "$(readlink -f "$(command -v javac || echo /usr/bin/javac)")")")}"

cmake -S "$root" -B "$build" -G "Unix Makefiles" -DGAME_SANITIZE=ON -DGAME_BENCH=OFF >/dev/null || exit 1
cmake --build "$build" -j"$(nproc)" --target host >"${TMPDIR:-/tmp}/monkey-build.log" 2>&1 || { tail -n 30 "${TMPDIR:-/tmp}/monkey-build.log"; exit 1; }

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
out="$(mktemp -d "${TMPDIR:-/tmp}/monkey-XXXXXX")"

# Each seed's wall time and peak memory, where /usr/bin/time is installed.
timer=()
[ -x /usr/bin/time ] && timer=(/usr/bin/time -f "%e s, peak %M KB resident")
run_seed() {
  local seed="$1"
  if [ ${#timer[@]} -gt 0 ]; then
    "${timer[@]}" -o "$out/$seed.time" "$build/host" --monkey "$events" --seed "$seed" >"$out/$seed.out" 2>"$out/$seed.err"
  else
    "$build/host" --monkey "$events" --seed "$seed" >"$out/$seed.out" 2>"$out/$seed.err"
  fi
  echo $? >"$out/$seed.rc"
}
# A long soak prints a progress line every 10,000 events to its .err file.
echo "monkey outputs in $out"

running=0
for seed in "${seeds[@]}"; do
  run_seed "$seed" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

passed=0
failed=0
for seed in "${seeds[@]}"; do
  rc="$(cat "$out/$seed.rc")"
  if [ "$rc" = 0 ] && ! grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$out/$seed.err"; then
    echo "ok   seed $seed: $(grep -E '^screens visited' "$out/$seed.out"), $(grep -E '^frames run' "$out/$seed.out")$([ -f "$out/$seed.time" ] && echo ", $(tail -n 1 "$out/$seed.time")")"
    passed=$((passed + 1))
  else
    echo "FAIL seed $seed (exit $rc)"
    grep -E "^monkey:|FAILED|replay" "$out/$seed.out" "$out/$seed.err" | sed 's/^/     /' | head -n 5
    grep -E "ERROR: |runtime error:|^    #[0-9]" "$out/$seed.err" | sed 's/^/     /' | head -n 25
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
if [ "$failed" -eq 0 ]; then
  rm -rf "$out"
  exit 0
fi
echo "outputs kept in $out"
exit 1
