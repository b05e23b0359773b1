#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour sanitizers) in build-fuzz/,
# seeds each from the test fixtures and runs them side by side for a bounded time: every target
# runs the given seconds of wall time, so together they take the machine's cores for that long,
# however many there are. FUZZ_JOBS limits the jobs of the build (default: every core).
#   bash scripts/fuzz.sh                  # 60 s each
#   bash scripts/fuzz.sh --seconds 1800   # longer runs
#   bash scripts/fuzz.sh fuzz_preset_reader
#   bash scripts/fuzz.sh --build build-mine   # another build folder
# Inputs that crash land in build-fuzz/findings/<target>/; keep each one as a regression fixture
# (tests/presets/fixtures/fuzz/ for both preset readers, tests/finder/store/fixtures/index/, .../ranks/,
# tests/finder/browse/fixtures/labels/ or
# tests/pane/fixtures/settings/), where the normal tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
build=build-fuzz
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --seconds=*) seconds="${1#--seconds=}"; shift ;;
    --build) build="$2"; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_preset_reader fuzz_preset_facts fuzz_index_reader fuzz_ranks_reader
                                     fuzz_settings_reader fuzz_pose_label)

bash scripts/setup.sh --fuzz
sanitize="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
  -DTARNWICK_FUZZ=ON -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" -j "${FUZZ_JOBS:-$(nproc)}"

# Seeds: the hand-made fixtures of each reader, plus whatever earlier runs found interesting.
seeds_for() {
  case "$1" in
    fuzz_preset_reader|fuzz_preset_facts) echo tests/presets/fixtures ;;
    fuzz_index_reader) echo tests/finder/store/fixtures/index ;;
    fuzz_ranks_reader) echo tests/finder/store/fixtures/ranks ;;
    fuzz_settings_reader) echo tests/pane/fixtures/settings ;;
    fuzz_pose_label) echo tests/finder/browse/fixtures/labels ;;
  esac
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
pids=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  seeds=$(seeds_for "$t")
  if [ -n "$seeds" ] && [ -d "$seeds" ]; then
    find "$seeds" -type f -size -512k -exec cp -n {} "$corpus/" \; 2>/dev/null || true
  fi
  # libFuzzer ends by itself after max_total_time; the timeout ends a run that does not.
  timeout --kill-after=30 $((seconds + 60)) \
    "$build/bin/$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=131072 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$build/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "$t: ran clean for ${seconds} s ($runs inputs)"
  else
    failed=1
    echo "$t: FOUND A FAULT; see $build/$t.log and $build/findings/$t/" >&2
  fi
done
exit $failed
