#!/usr/bin/env bash
# Installs BUILD_DIR into a fresh prefix with `cmake --install`, then runs the installed studio
# from an unrelated working folder on installed.js: it must find its plug-in and its sample
# content by itself.
#
#   tests/app/scripts/installed.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cp "$here/installed.js" "$work/installed.js"
echo "$work/prefix/share/tarnwick/content" >"$work/content-expected.txt"
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
HOME="$work" QT_QPA_PLATFORM=offscreen "$work/prefix/bin/tarnwick-studio" --offscreen --data "$work/data" \
  --temp "$work/temp" --script "$work/installed.js"
