#!/usr/bin/env bash
# Sets up the machine, builds and runs every test.
#
#   bash scripts/test.sh                    # build/ (reused when it exists), all tests
#   bash scripts/test.sh --clean            # removes the build folder first: a build from scratch
#   bash scripts/test.sh --sanitize address,undefined
#                                           # everything built with those sanitizers, in
#                                           # build-sanitize/ unless --build says otherwise
#   bash scripts/test.sh --build DIR        # another build folder
#   bash scripts/test.sh -- -L unit         # arguments after -- go to ctest (here: unit tests only)
set -euo pipefail
cd "$(dirname "$0")/.."

clean=0
sanitize=""
build=""
ctest_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --clean) clean=1; shift ;;
    --sanitize) sanitize="${2:?--sanitize needs a list, e.g. address,undefined}"; shift 2 ;;
    --sanitize=*) sanitize="${1#--sanitize=}"; shift ;;
    --build) build="${2:?--build needs a folder}"; shift 2 ;;
    --build=*) build="${1#--build=}"; shift ;;
    --) shift; ctest_args=("$@"); break ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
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
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_SANITIZE="$sanitize"
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
if [ -n "$sanitize" ]; then
  # Any report fails the test that triggers it; the suppressions name what Qt and the system
  # libraries leave behind at exit, nothing of ours.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi
ctest --test-dir "$build" --output-on-failure -j "$jobs" "${ctest_args[@]}"
