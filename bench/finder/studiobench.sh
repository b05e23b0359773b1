# Sourced by the studio benchmarks, with $build set: the generated libraries they scan, written
# once into TARNWICK_BENCH_LIBRARIES (default: a folder in the temporary folder) and kept for later
# runs, and one studio run at a time on fresh data and temp folders under $work (removed on exit).
libraries="${TARNWICK_BENCH_LIBRARIES:-${TMPDIR:-/tmp}/tarnwick-bench-libraries}"
export TARNWICK_BENCH_LIBRARIES="$libraries"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# bench_library NAME COUNT [KIND]: sets $library to the library NAME, written by the library bench
# ("--write-library FOLDER COUNT [KIND]") when it is not there whole yet.
bench_library() {
  library="$libraries/$1"
  if [ ! -e "$library/.complete-v1" ]; then
    rm -rf "$library"
    "$build/bin/finder_library_bench" --write-library "$library" "$2" ${3:+"$3"} >/dev/null
    touch "$library/.complete-v1"
  fi
}

# run_studio SCRIPT [COMMAND PREFIX...]: the studio on $library with SCRIPT, from fresh data and temp
# folders, run through the prefix (a timer, say); prints what the script prints.
run_studio() {
  local script="$1"
  shift
  rm -rf "$work/data" "$work/temp"
  mkdir -p "$work/data" "$work/temp"
  HOME="$work" QT_QPA_PLATFORM=offscreen "$@" "$build/bin/tarnwick-studio" --offscreen --data "$work/data" \
    --temp "$work/temp" --content "$library" --script "$script" 2>/dev/null
}
