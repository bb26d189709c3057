#!/usr/bin/env bash
# Every test: the sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer,
# LeakSanitizer) runs the C++ suites and scripts; the Release build runs them once
# more (optimised code can behave apart) with the Java VM test (a JVM can't load a
# sanitized library) and builds the benchmarks; then the short monkey and fuzz runs.
# The tests' temporary files go under a fresh $TMPDIR, removed at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 4)"
bash "$root/tools/deps.sh"
TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/game-tests-XXXXXX")"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

echo "== sanitizer build"
bash "$root/tools/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-asan" && ctest --no-tests=error --output-on-failure -j"$jobs" -E jvm_host_test)

echo "== Release build (every suite again, the Java VM test, benchmarks build)"
bash "$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release
(cd "$root/build" && ctest --no-tests=error --output-on-failure -j"$jobs")

if [ -f "$root/tools/run-monkey.sh" ]; then
  echo "== monkey"
  MONKEY_BUILD_DIR="$root/build-asan" bash "$root/tools/run-monkey.sh"
fi
if [ -f "$root/tools/run-fuzz.sh" ]; then
  echo "== fuzz"
  bash "$root/tools/run-fuzz.sh"
fi
echo "all tests passed"
