#!/usr/bin/env bash
# Uses the Pose Sheet beside the Tarnwick pane in the studio over the bundled sample content and
# renders both, docked in the studio window at 1500 x 1000, 1920 x 1200 and 1280 x 720, and each
# pane on its own, to PNG files.
#
#   scripts/pose-sheet.sh [BUILD_DIR [OUT_DIR]]
#
# With a BUILD_DIR that already holds the studio nothing is built; without one the project is set
# up and built in build/. The pictures land in OUT_DIR (default: a fresh temporary folder, named
# at the end).
set -euo pipefail
source "$(dirname "$0")/studio-env.sh" "$@"
mkdir -p "$work/data" "$work/SheetStudio/temp"

status=0
HOME="$work" QT_QPA_PLATFORM=offscreen "$build/bin/tarnwick-studio" --offscreen --data "$work/data" \
  --temp "$work/SheetStudio/temp" --content "$root/samples/content" --script "$root/scripts/pose-sheet.js" \
  || status=$?
cp "$work"/renders/*.png "$out"/ 2>/dev/null || true
echo "pose sheet rendered to $out:"
ls "$out"
exit "$status"
