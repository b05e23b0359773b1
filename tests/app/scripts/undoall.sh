#!/usr/bin/env bash
# Runs tests/app/scripts/undoall.js in the studio over the bundled sample content, in a fresh
# home, data and temporary folder: random sequences of pane presses and tools from fixed seeds,
# each undone to its start and redone to its end; with SEED (a number from 0) only that one seed.
#
#   tests/app/scripts/undoall.sh BUILD_DIR [SEED]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/UndoStudio/temp"
[ -n "${2:-}" ] && printf '%s\n' "$2" > "$work/UndoStudio/temp/undo-seed.txt"
HOME="$work" QT_QPA_PLATFORM=offscreen "$build/bin/tarnwick-studio" --offscreen --data "$work/data" \
  --temp "$work/UndoStudio/temp" --content "$root/samples/content" --script "$here/undoall.js"
