#!/usr/bin/env bash
# A newcomer's first minutes with the Pose Sheet in the studio (tests/pane/scripts/newcomer.js), on
# fresh data over the sample content; keeps the pictures it takes on the way.
#
#   tests/pane/scripts/newcomer.sh BUILD_DIR OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
out="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/NewcomerStudio/temp"
status=0
HOME="$work" QT_QPA_PLATFORM=offscreen "$build/bin/tarnwick-studio" --offscreen --data "$work/data" \
  --temp "$work/NewcomerStudio/temp" --script "$here/newcomer.js" || status=$?
cp "$work"/renders/*.png "$out"/ 2>/dev/null || true
exit "$status"
