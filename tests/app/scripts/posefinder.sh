#!/usr/bin/env bash
# Runs tests/app/scripts/posefinder.js in the studio twice over the bundled sample content, in one
# fresh home, data and temporary folder: a first use of the Pose Finder, then a restart. The
# screenshots it takes are copied to OUT_DIR.
#
#   tests/app/scripts/posefinder.sh BUILD_DIR OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="$1"
out="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/FinderStudio/temp" "$work/shots"
run() {
  HOME="$work" QT_QPA_PLATFORM=offscreen "$build/bin/tarnwick-studio" --offscreen --data "$work/data" \
    --temp "$work/FinderStudio/temp" --content "$root/samples/content" --script "$here/posefinder.js"
}
status=0
run || status=$?
[ "$status" -eq 0 ] && { run || status=$?; }
mkdir -p "$out"
cp "$work"/shots/*.png "$out"/ 2>/dev/null || true
exit "$status"
