#!/usr/bin/env bash
# A scan cancelled in the studio with 150,000 folders without presets still to walk: the progress
# dialog's Cancel pressed DELAY ms after the dialog came up, and the time from the press to the
# scan's end (the press waits in the event queue until the scan lets events through, as a user's
# does); then the same cancel driven directly, from the cancel seen to the scan's end.
#
#   bench/finder/studio_cancel.sh BUILD_DIR [FOLDERS] [RUNS] [DELAY]
#     FOLDERS: default 150000; RUNS: default 5; DELAY: default 300 (ms)
#
# The library is written once into TARNWICK_BENCH_LIBRARIES (default: a folder in the temporary
# folder). Prefix with "taskset -c 0-3" to run on four cores.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?usage: studio_cancel.sh BUILD_DIR [FOLDERS] [RUNS] [DELAY]}" && pwd)"
folders="${2:-150000}"
runs="${3:-5}"
delay="${4:-300}"
. "$here/studiobench.sh"
bench_library "folders-$folders" "$folders" folders
{ echo "var cancelDelayMs = $delay;"; cat "$here/studio_cancel.js"; } >"$work/cancel.js"
for run in $(seq "$runs"); do
  run_studio "$work/cancel.js" | grep '^studio' || true
done
"$build/bin/finder_library_bench" --benchmark_filter="BM_CancelBeforeFolders/$folders/" 2>/dev/null | grep -E 'BM_'
