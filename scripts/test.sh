#!/usr/bin/env bash
# Sets up the machine, builds, runs every test and then each fuzz target for a short while.
#
#   bash scripts/test.sh                    # build/ (reused when it exists), all tests, the fuzzers
#   bash scripts/test.sh --clean            # removes the build folder first: a build from scratch
#   bash scripts/test.sh --sanitize address,undefined
#                                           # everything built with those sanitizers, in
#                                           # build-sanitize/ unless --build says otherwise; no fuzzers
#   bash scripts/test.sh --build DIR        # another build folder
#   bash scripts/test.sh --target T         # builds only target T (repeatable), e.g. finder_scan_tests
#   bash scripts/test.sh --no-fuzz          # the tests only
#   bash scripts/test.sh -- -L unit         # arguments after -- go to ctest (here: unit tests only)
# JOBS limits the parallel jobs of the build and the tests (default: the cores this may run on).
# CTest starts the long tests first (their COST), so that the run ends with short ones side by
# side rather than with one long test alone.
set -euo pipefail
cd "$(dirname "$0")/.."

clean=0
fuzz=1
sanitize=""
build=""
targets=()
ctest_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --clean) clean=1; shift ;;
    --no-fuzz) fuzz=0; shift ;;
    --sanitize) sanitize="${2:?--sanitize needs a list, e.g. address,undefined}"; shift 2 ;;
    --sanitize=*) sanitize="${1#--sanitize=}"; shift ;;
    --build) build="${2:?--build needs a folder}"; shift 2 ;;
    --build=*) build="${1#--build=}"; shift ;;
    --target) targets+=(--target "${2:?--target needs a target}"); shift 2 ;;
    --target=*) targets+=(--target "${1#--target=}"); shift ;;
    --) shift; ctest_args=("$@"); break ;;
    -h|--help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "scripts/test.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done
if [ -z "$build" ]; then
  build=build
  [ -n "$sanitize" ] && build=build-sanitize
fi

bash scripts/setup.sh
if [ "$clean" -eq 1 ]; then
  echo "scripts/test.sh: removing $build for a build from scratch"
  rm -rf "$build"
fi
jobs="${JOBS:-$(nproc)}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_SANITIZE="$sanitize"
cmake --build "$build" -j "$jobs" "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
if [ -z "$sanitize" ]; then
  ctest --test-dir "$build" --output-on-failure -j "$jobs" "${ctest_args[@]}"
  [ "$fuzz" -eq 1 ] || exit 0
  # Then a short run of every fuzz target (the readers of outside files), side by side, with the
  # sanitizers in their own build folder; each run is bounded, so a stuck one cannot hold CI up.
  export FUZZ_JOBS="${FUZZ_JOBS:-$jobs}"
  exec bash scripts/fuzz.sh --seconds "${FUZZ_SECONDS:-30}"
fi
# Sanitized: any memory error or undefined behaviour fails the test that triggers it. Leaks are
# not checked here: the system's Qt is built without frame pointers, so a leak can be told apart
# from Qt's own (scripts/lsan.supp) only with full stack unwinding on every allocation, which
# makes the long runs ten times slower. Hunt leaks with
#   ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
#   LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp ctest --test-dir build-sanitize -L unit
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The thread sanitizer cannot see the locks inside Qt's thread pool (scripts/tsan.supp).
export TSAN_OPTIONS="${TSAN_OPTIONS:-suppressions=$PWD/scripts/tsan.supp:halt_on_error=1}"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "${ctest_args[@]}"
