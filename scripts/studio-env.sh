# Sourced by the studio picture scripts (pane-tour.sh, pose-sheet.sh) with their arguments
# [BUILD_DIR [OUT_DIR]]: sets root (the sources), build (BUILD_DIR when it already holds the studio,
# else build/ after setting up and building the plug-in and the studio there), work (a temporary
# folder removed at exit) and out (OUT_DIR, made; default a fresh temporary folder).
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-}"
if [ -z "$build" ] || [ ! -x "$build/bin/tarnwick-studio" ]; then
  build="$root/build"
  bash "$root/scripts/setup.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" -j "$(nproc)" --target tarnwick tarnwick-studio
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
