#!/usr/bin/env bash
# Sets up the machine, builds everything from scratch in build/, runs every test and then each
# fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$jobs"
# Then a short run of every fuzz target (the readers of outside files), side by side, with the
# sanitizers in their own build folder; bounded as a whole so a stuck run cannot hold CI up.
timeout --kill-after=30 420 bash scripts/fuzz.sh --seconds "${FUZZ_SECONDS:-30}"
