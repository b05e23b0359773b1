#!/usr/bin/env bash
# The scan in the studio on a generated library of the shape users have, beside its floors, in
# one run: the first scan and the re-scan of it unchanged (wall time), the studio's peak memory
# over an idle studio's, and the scan cache kept beside the index; then the one-core floors on the
# same library (inflating the first 1 KiB of every .duf and reading poses on to their end; find
# with the size and times of every .duf).
#
#   bench/finder/studio_installed.sh BUILD_DIR [KIND] [POSES] [RUNS]
#     KIND: installed (default: twenty other presets per pose), distinct or poses
#     POSES: default 2000; RUNS: default 3
#
# Libraries are written once into TARNWICK_BENCH_LIBRARIES (default: a folder in the temporary
# folder). Prefix with "taskset -c 0-3" to run on four cores.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?usage: studio_installed.sh BUILD_DIR [KIND] [POSES] [RUNS]}" && pwd)"
kind="${2:-installed}"
poses="${3:-2000}"
runs="${4:-3}"
. "$here/studiobench.sh"
bench_library "$kind-$poses" "$poses" "$kind"
studio() {
  run_studio "$here/$1" /usr/bin/time -f "peak %M KiB" -o "$work/rss" | grep '^studio' || true
}
for run in $(seq "$runs"); do
  studio studio_idle.js >/dev/null
  idle=$(grep -o '[0-9]*' "$work/rss")
  studio studio_rescan.js
  peak=$(grep -o '[0-9]*' "$work/rss")
  cache=$(find "$work/data" -name 'scanCache_*.dat' -printf '%s')
  echo "studio peak over idle: $(( (peak - idle) / 1024 )) MB; scan cache: $(( cache / 1024 )) KiB"
done
if [ "$kind" = installed ]; then
  "$build/bin/finder_library_bench" --benchmark_filter="(BM_HeadFloorInstalled|BM_FindStatFloorInstalled)/$poses/" \
    2>/dev/null | grep -E 'median'
fi
