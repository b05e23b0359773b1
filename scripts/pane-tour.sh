#!/usr/bin/env bash
# Clicks through the Tarnwick pane in the studio (main page, Pose Finder picker, browse page) and
# renders each page at 512 x 1024 and 400 x 1000 to PNG files.
#
#   scripts/pane-tour.sh [BUILD_DIR [OUT_DIR]]
#
# With a BUILD_DIR that already holds the studio nothing is built; without one the project is set
# up and built in build/. The pictures land in OUT_DIR (default: a fresh temporary folder, named
# at the end). The browse page shows a stand-in pose: a one-entry pose index written here before
# the studio starts (the pane reads its index when it is made), browsed under "all poses".
set -euo pipefail
source "$(dirname "$0")/studio-env.sh" "$@"

# The instance tag names the data files after the temporary folder's parent (djb2, 32 bits).
tag_of() {
  local s="$1" h=5381 i c
  for ((i = 0; i < ${#s}; i++)); do
    printf -v c '%d' "'${s:i:1}"
    h=$(((h * 33 + c) & 0xFFFFFFFF))
  done
  printf '%08x' "$h"
}
le32() {
  local v=$(($1 & 0xFFFFFFFF))
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $(((v >> 8) & 255)) $(((v >> 16) & 255)) $(((v >> 24) & 255)))"
}
folder="$work/data/KWEN/Tarnwick"
mkdir -p "$folder" "$work/TourStudio/temp"
# The stand-in is a real preset (the sample chair pose) filed as one of the maker's products, so
# browsing can apply it and the label and product help have a maker pose to describe.
pose="$work/content/data/KWEN/poses/003/027F1a.duf"
mkdir -p "$(dirname "$pose")"
cp "$root/samples/content/People/Genesis 8 Female/Poses/Tarnwick Samples/Sit 01 Chair.duf" "$pose"
{
  le32 1; le32 1                                  # version, one entry
  le32 ${#pose}; printf '%s' "$pose"              # path
  le32 4242; le32 8                               # key, kind: a female pose
  for _ in 1 2 3 4 5 6 7 8 9 10; do               # ten identity rotations (x, y, z, w)
    le32 0; le32 0; le32 0; le32 0x3f800000
  done
  printf '\x01'                                   # signature valid
} > "$folder/poseIndex_$(tag_of TourStudio).dat"

QT_QPA_PLATFORM=offscreen "$build/bin/tarnwick-studio" --offscreen --data "$work/data" \
  --temp "$work/TourStudio/temp" --script "$root/scripts/pane-tour.js"
cp "$work"/renders/*.png "$out"/
echo "pane pages rendered to $out:"
ls "$out"
