#!/usr/bin/env bash
# Runs tests/tools/scripts/reset-limits.js in the studio, in a fresh home, data and temporary
# folder that are removed afterwards.
#
#   tests/tools/scripts/reset-limits.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/ToolStudio/temp"
HOME="$work" QT_QPA_PLATFORM=offscreen "$build/bin/tarnwick-studio" --offscreen --data "$work/data" \
  --temp "$work/ToolStudio/temp" --script "$here/reset-limits.js"
