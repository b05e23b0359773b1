#!/usr/bin/env bash
# Opens the Tarnwick pane's dialogs in the studio (tests/pane/scripts/dialogs.js) and keeps the
# pictures written while each was open.
#
#   tests/pane/scripts/dialogs.sh BUILD_DIR OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
out="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/DialogStudio/temp"
HOME="$work" QT_QPA_PLATFORM=offscreen "$build/bin/tarnwick-studio" --offscreen --data "$work/data" \
  --temp "$work/DialogStudio/temp" --script "$here/dialogs.js"
cp "$work"/renders/*.png "$out"/
