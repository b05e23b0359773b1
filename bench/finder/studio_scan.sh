#!/usr/bin/env bash
# The first scan of a generated library in the studio, with its progress dialog, beside the same
# scan driven directly (no dialog) and the single-core zlib floor, in one run.
#
#   bench/finder/studio_scan.sh BUILD_DIR [POSES] [RUNS]      (default 5000 poses, 3 runs)
#
# The library is written once by finder_library_bench into TARNWICK_BENCH_LIBRARIES (default: a
# folder in the temporary folder) and kept for later runs. Prefix with "taskset -c 0-3" to run
# on four cores.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?usage: studio_scan.sh BUILD_DIR [POSES] [RUNS]}" && pwd)"
poses="${2:-5000}"
runs="${3:-3}"
libraries="${TARNWICK_BENCH_LIBRARIES:-${TMPDIR:-/tmp}/tarnwick-bench-libraries}"
export TARNWICK_BENCH_LIBRARIES="$libraries"
library="$libraries/poses-$poses"
if [ ! -e "$library/.complete-v1" ]; then
  rm -rf "$library"
  "$build/bin/finder_library_bench" --write-library "$library" "$poses" >/dev/null
  touch "$library/.complete-v1"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for run in $(seq "$runs"); do
  rm -rf "$work/data" "$work/temp"
  mkdir -p "$work/data" "$work/temp"
  HOME="$work" QT_QPA_PLATFORM=offscreen "$build/bin/tarnwick-studio" --offscreen --data "$work/data" \
    --temp "$work/temp" --content "$library" --script "$here/studio_scan.js" 2>/dev/null | grep '^studio scan'
done
# The same library driven directly with all reader threads, and the floor, in the same run.
"$build/bin/finder_library_bench" --benchmark_filter="(BM_FirstScanThreads/$poses/0|BM_ZlibFloorInflateTwice/$poses|BM_PythonPeer/$poses)/" \
  2>/dev/null | grep -E 'median'
