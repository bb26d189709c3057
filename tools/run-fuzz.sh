#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer
# and coverage on the library code too) and runs each for a bounded time.
#   tools/run-fuzz.sh [SECONDS_PER_TARGET]   (default 20)
# Findings (crash-*, leak-*, timeout-*) are left in build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:-${FUZZ_SECONDS:-20}}"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
export JAVA_HOME="${JAVA_HOME:-$(dirname "$(dirname "$(readlink -f "$(command -v javac || echo /usr/bin/javac)")")")}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G "Unix Makefiles" -DGAME_FUZZ=ON -DGAME_BENCH=OFF \
  -DGAME_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_plist fuzz_store fuzz_script

mkdir -p "$build/findings"
status=0
for target in fuzz_plist fuzz_store fuzz_script; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seeds="$root/tests/fuzz/seeds/$target"
  dirs=("$corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  echo "== $target: ${secs}s"
  if ! "$build/$target" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$build/findings/$target-" -print_final_stats=1 "${dirs[@]}" \
      >"$build/findings/$target.log" 2>&1; then
    echo "!! $target found a problem; see $build/findings/$target.log"
    tail -n 40 "$build/findings/$target.log"
    status=1
  else
    grep -E "^stat::number_of_executed_units|^Done" "$build/findings/$target.log" || true
  fi
done
exit $status
