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
. "$here/studiobench.sh"
bench_library "poses-$poses" "$poses"
for run in $(seq "$runs"); do
  run_studio "$here/studio_scan.js" | grep '^studio scan'
done
# The same library driven directly with all reader threads, and the floor, in the same run.
"$build/bin/finder_library_bench" --benchmark_filter="(BM_FirstScanThreads/$poses/0|BM_ZlibFloorInflateTwice/$poses|BM_PythonPeer/$poses)/" \
  2>/dev/null | grep -E 'median'
