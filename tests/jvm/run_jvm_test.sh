#!/usr/bin/env bash
# The Java VM test: compiles our stand-in host classes, then runs them against the
# built library twice, with and without the activity class on the class path.
# Usage: run_jvm_test.sh <libgame.so> <workdir> <assetdir>
set -euo pipefail
lib="$(readlink -f "$1")"
work="$2"
assets="$(readlink -f "$3")"
here="$(cd "$(dirname "$0")" && pwd)"

rm -rf "$work"
mkdir -p "$work/classes" "$work/classes-no-activity" "$work/data-with" "$work/data-without"
javac -d "$work/classes" $(find "$here/src" -name '*.java' | sort)
cp -r "$work/classes/." "$work/classes-no-activity/"
rm -f "$work/classes-no-activity/com/zorabel/game/GameActivity.class"

status=0
run() { # mode classpath datadir
    local log="$work/$1.stderr"
    if ! java -Xcheck:jni -cp "$2" com.zorabel.test.JvmHostMain "$1" "$lib" "$3" "$assets" 2>"$log"; then
        echo "FAILED: $1 run (stderr in $log):"; tail -n 20 "$log"; status=1
    fi
    # The library's debug log (logcat on a device) goes to stderr here.
    if grep -q "FATAL ERROR in native method\|WARNING in native method" "$log"; then
        echo "FAILED: $1 run: the JNI checker complained:"; grep -A3 "in native method" "$log" | head -20; status=1
    fi
}
expect_lines() { # mode text count
    local n
    n=$(grep -cxF "$2" "$work/$1.stderr" || true)
    if [ "$n" != "$3" ]; then echo "FAILED: $1: expected $3 log line(s) '$2', found $n"; status=1; fi
}

run with-activity "$work/classes" "$work/data-with"
expect_lines with-activity "MessageBox: AdColony ad Available" 2
expect_lines with-activity "MessageBox: AdColony Video Compelte" 1
expect_lines with-activity "Sharing Done" 1
expect_lines with-activity "85 View Scale" 1

run without-activity "$work/classes-no-activity" "$work/data-without"
expect_lines without-activity "MessageBox: AdColony ad Available" 2
expect_lines without-activity "MessageBox: AdColony Video Compelte" 1

exit $status
