#!/usr/bin/env bash
# Sets up, builds and starts the studio with the plug-in on the bundled sample content.
# Extra arguments go to the studio (see: scripts/run-studio.sh --help). Without a display the
# studio runs offscreen by itself and prints where its screenshot went; given no script of its
# own it then runs scripts/first-look.js first (the sample poses scanned and the sitting ones
# opened), so that the screenshot shows the plug-in at work. A run with a display starts as a
# user would, with nothing done yet.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target tarnwick tarnwick-studio
offscreen=0 script=0 shot=0
for arg in "$@"; do
  case "$arg" in
    --offscreen | -offscreen) offscreen=1 ;;
    --script | --script=*) script=1 ;;
    --screenshot | --screenshot=*) shot=1 ;;
    -h | --help) script=1 ;;
  esac
done
# The studio's own rule for running offscreen (app/studiooptions.cpp).
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
  case "$QT_QPA_PLATFORM" in offscreen* | minimal*) offscreen=1 ;; esac
elif [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  offscreen=1
fi
first=()
if [ "$offscreen" = 1 ] && [ "$script" = 0 ]; then
  first=(--script scripts/first-look.js)
  # With a script the studio writes a screenshot only when asked: ask for the one it writes
  # without a script.
  [ "$shot" = 1 ] || first+=(--screenshot "${TMPDIR:-/tmp}/tarnwick-studio.png")
fi
exec build/bin/tarnwick-studio "${first[@]}" "$@"
