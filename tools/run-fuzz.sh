#!/usr/bin/env bash
# Builds the libFuzzer targets (every tests/fuzz/fuzz_*.cpp) with clang
# (AddressSanitizer, UndefinedBehaviorSanitizer and coverage on the library code too)
# and runs each for a bounded time on its seeds.
#   tools/run-fuzz.sh [SECONDS_PER_TARGET [TARGET...]]   (default 5 s, every target)
# Environment: FUZZ_BUILD_DIR (default build-fuzz), FUZZ_JOBS (parallel workers per
# target, default 1). Findings (crash-*, leak-*, timeout-*) are left in
# build-fuzz/findings/, with each target's log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:-${FUZZ_SECONDS:-5}}"
shift || true
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${FUZZ_JOBS:-1}"
export JAVA_HOME="${JAVA_HOME:-$(dirname "$(dirname "$(readlink -f "$(command -v javac || echo /usr/bin/javac)")")")}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$src" .cpp)")
  done
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G "Unix Makefiles" -DGAME_FUZZ=ON -DGAME_BENCH=OFF \
  -DGAME_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
# The asset pack too: the touch and script targets play the real game.
cmake --build "$build" -j"$(nproc)" --target asset_pack "${targets[@]}"

mkdir -p "$build/findings"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seeds="$root/tests/fuzz/seeds/$target"
  dirs=("$corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  echo "== $target: ${secs}s"
  log="$build/findings/$target.log"
  args=(-max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=65536
        -artifact_prefix="$build/findings/$target-" -print_final_stats=1)
  # The touch target keeps one game across inputs (see its source).
  [ "$target" = fuzz_touch ] && args+=(-detect_leaks=0)
  if [ "$jobs" -gt 1 ]; then
    # Workers each write fuzz-N.log in the current folder.
    args+=(-fork="$jobs" -ignore_crashes=0)
  fi
  if ! (cd "$build/findings" && "$build/$target" "${args[@]}" "${dirs[@]}") >"$log" 2>&1; then
    echo "!! $target found a problem; see $log"
    tail -n 40 "$log"
    status=1
  else
    grep -E "^stat::number_of_executed_units|^Done|^INFO: fuzzed for" "$log" || true
  fi
done
exit $status
