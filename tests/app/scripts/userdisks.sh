#!/usr/bin/env bash
# Runs tests/app/scripts/userdisks.js in the studio over content laid out as users' disks are, one
# session per step, and checks the plug-in's files between them:
#   - poses of the user's own named with Latin-1 bytes (a file, a folder, a name cut after a UTF-8
#     lead byte) and a product folder on another disk linked into a content folder: all offered,
#     applied and kept through a restart;
#   - a content folder (the "drive") that is not there at a re-scan, then back, and one of its
#     folders made unreadable: its favorite kept;
#   - two studios started together on one data folder, and one started while another applies a
#     pose: no crash warning, nothing set aside, both ranks in the file; a real crash still warns;
#   - a host data folder ".../datastore/Mes Données": every file inside it;
#   - a read-only data folder: one message per action that fails to save, none otherwise.
# Screenshots land in OUT_DIR.
#
#   tests/app/scripts/userdisks.sh BUILD_DIR OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="$1"
out="${2:-}"
work="$(mktemp -d)"
trap 'chmod -R u+rwX "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/data" "$work/shots" "$work/made" "$work/home" "$work/drive" "$work/other disk"
plugin="$work/data/KWEN/Tarnwick"
fail() { echo "FAILED: $*" >&2; exit 1; }
# Nothing is unreadable or read-only for the superuser: such sessions then run as another user.
if [ "$(id -u)" = 0 ]; then
  user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
else
  user=()
fi

# launch SLOT MODE [DATA]: one studio session over the home folder and the drive; as_user SLOT
# MODE runs it as the other user when this is the superuser.
launch() {
  local slot="$work/slots/$1" data="${3:-$work/data}"
  mkdir -p "$slot/Studio/temp" "$slot/home"
  echo "$2" >"$slot/mode"
  echo "$work" >"$slot/work"
  HOME="$slot/home" QT_QPA_PLATFORM=offscreen ${as_user:+"${user[@]}"} "$build/bin/tarnwick-studio" --offscreen \
    --data "$data" --temp "$slot/Studio/temp" --content "$work/home" --content "$work/drive" --script "$here/userdisks.js"
}
as_user() {
  if [ "${#user[@]}" -gt 0 ]; then
    mkdir -p "$work/slots/$1"
    chown -R 65534:65534 "$work/slots/$1" "$work/data" "$work/shots"
    chmod a+rx "$work"
  fi
  as_user=1 launch "$@"
}
run() { launch main "$@" || fail "the studio session $1"; }
# The number of rows of the ranks file.
rank_rows() { od -An -t d4 -j 4 -N 4 "$(ls "$plugin"/ranks_*.dat)" | tr -d ' '; }

# The content: the sample poses for women at home, those for men on the drive, and poses of the
# user's own with names the system's encoding cannot show, and one in a product linked in.
cp -r "$root/samples/content/People/Genesis 8 Female/." "$work/home/"
cp -r "$root/samples/content/People/Genesis 8 Male/." "$work/drive/"
mv "$work/drive/Poses" "$work/drive/Male Poses"
run make
latin1_file="$work/home/Assis "$'\xe9'"t"$'\xe9'".duf"
latin1_folder="$work/home/Mes pos"$'\xe9'"s"
lead_byte="$work/home/Pose "$'\xc3'".duf"
mkdir -p "$latin1_folder" "$work/other disk/Product"
mv "$work/made/latin1File.duf" "$latin1_file"
mv "$work/made/latin1Folder.duf" "$latin1_folder/Debout.duf"
mv "$work/made/loneLeadByte.duf" "$lead_byte"
mv "$work/made/linkedProduct.duf" "$work/other disk/Product/Linked.duf"
ln -s "$work/other disk/Product" "$work/home/Linked Product"
ln -s "$work/home" "$work/home/Mes pos"$'\xe9'"s/Back Home"  # a loop, walked once
rm -rf "$work/data"/* "$work/slots/main/Studio/temp"/*

run first
[ "$(rank_rows)" = 1 ] || fail "the favorite is not in the ranks file"
run restart

# The drive is not mounted at a re-scan: its favorite stays; when it is back, so is the pose.
mv "$work/drive" "$work/drive-away"
run unmounted
[ "$(rank_rows)" = 1 ] || fail "a re-scan without the drive dropped its favorite ($(rank_rows) rows)"
mv "$work/drive-away" "$work/drive"
run remounted
[ "$(rank_rows)" = 1 ] || fail "the favorite on the drive is gone after it came back"

# A folder on the drive made unreadable between scans: the same.
chmod 000 "$work/drive/Male Poses"
as_user unreadable unreadable || fail "the studio session with an unreadable folder"
chmod 755 "$work/drive/Male Poses"
[ "$(rank_rows)" = 1 ] || fail "a re-scan with an unreadable folder dropped its favorite ($(rank_rows) rows)"
run remounted

# Two studios started together on the same files.
rm -f "$work"/up-* "$work"/saved-* "$work"/ranked-*
launch A togetherA & a=$!
launch B togetherB & b=$!
wait "$a" || fail "studio A beside studio B"
wait "$b" || fail "studio B beside studio A"
[ -z "$(ls "$plugin" | grep '\.crashed$')" ] || fail "files were set aside: $(ls "$plugin")"
[ "$(rank_rows)" = 3 ] || fail "the ranks of both studios are not in the file ($(rank_rows) rows)"

# A studio started while another one is in the middle of applying a pose (its marker set).
tag=$(basename "$(ls "$plugin"/settings_*.dat)"); tag=${tag#settings_}
rm -f "$work/up-live" "$work/go-live"
launch live holdLive & live=$!
for _ in $(seq 600); do [ -e "$work/up-live" ] && break; sleep 0.1; done
printf 'M\0\0\0' >"$plugin/crashed_$tag"
launch beside besideLive || fail "the studio started beside a live one"
touch "$work/go-live"
wait "$live" || fail "the live studio"
[ -z "$(ls "$plugin" | grep '\.crashed$')" ] || fail "files were set aside beside a live studio"
# With no studio running, the same marker is a crash.
printf 'M\0\0\0' >"$plugin/crashed_$tag"
run crashed
[ -e "$plugin/ranks_$tag.crashed" ] || fail "a real crash did not set the ranks aside"
for f in settings ranks poseIndex; do mv "$plugin/${f}_$tag.crashed" "$plugin/${f}_$tag"; done

# "data" inside a folder's name is not the host's data folder.
store="$work/datastore/Mes Donn"$'\xc3\xa9'"es"
mkdir -p "$store"
launch store datastore "$store" || fail "the studio on $store"
[ -n "$(ls "$store/KWEN/Tarnwick"/ranks_*.dat)" ] || fail "no ranks file inside $store"
[ -z "$(find "$work/datastore" -mindepth 1 -maxdepth 1 ! -name 'Mes Donn*')" ] || fail "files written beside the host's folder"

# A read-only data folder.
before=$(cd "$work/data" && find . -type f | sort | xargs -d '\n' sha256sum)
[ "${#user[@]}" -gt 0 ] && chown -R 65534:65534 "$work/data" "$work/shots"
chmod -R a-w "$work/data"
as_user readonly readonly || fail "the read-only session"
after=$(cd "$work/data" && find . -type f | sort | xargs -d '\n' sha256sum)
[ "$before" = "$after" ] || fail "a file of the read-only data folder changed"
chmod -R u+w "$work/data"

if [ -n "$out" ]; then
  mkdir -p "$out"
  cp "$work"/shots/*.png "$out"/ 2>/dev/null || true
fi
echo "user disks: all checks passed"
