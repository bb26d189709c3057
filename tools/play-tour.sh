#!/usr/bin/env bash
# The game's main job: builds the game and its host, then plays the tour of every
# screen headlessly, writing screenshots to out/shots (or the folder given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shots="${1:-$root/out/shots}"
bash "$root/tools/deps.sh"
bash "$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DGAME_BENCH=OFF
mkdir -p "$shots"
"$root/build/host" --script "$root/tests/scripts/tour.script" --shots "$shots" --dump "$shots/state.json"
echo "Screenshots written to $shots"
