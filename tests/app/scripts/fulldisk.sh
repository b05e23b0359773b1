#!/usr/bin/env bash
# Runs tests/app/scripts/fulldisk.js in the studio four times over the bundled sample content in
# one fresh data folder: a normal first session, the same flows and a re-scan again under a
# file-size limit of zero (SIGXFSZ ignored, so writes fail as on a full disk), and a restart after
# a crash. Between
# the runs it checks the files themselves: the full-disk run leaves every file byte for byte as
# it was and no temporary behind; the crash moves the settings, ranks and index aside as
# ".crashed" copies. Screenshots land in OUT_DIR.
#
#   tests/app/scripts/fulldisk.sh BUILD_DIR OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="$1"
out="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/DiskStudio/temp" "$work/shots"
plugin="$work/data/KWEN/Tarnwick"
launch() {
  HOME="$work" QT_QPA_PLATFORM=offscreen "$build/bin/tarnwick-studio" --offscreen --data "$work/data" \
    --temp "$work/DiskStudio/temp" --content "$root/samples/content" --script "$here/fulldisk.js"
}
run() { echo "$1" >"$work/mode"; launch; }
fail() { echo "FAILED: $*" >&2; exit 1; }
# The checksums of every file the plug-in keeps, by name.
sums() { (cd "$plugin" && find . -type f | sort | xargs -d '\n' sha256sum); }

run first
sums >"$work/before"
for f in settings ranks poseIndex; do
  ls "$plugin"/${f}_*.dat >/dev/null 2>&1 || fail "the first run left no $f file"
done
[ -f "$plugin/reference.duf" ] || fail "the first run left no reference pose"

# No file can grow past 0 bytes; a write past the limit fails instead of killing the studio.
full() { echo "$1" >"$work/mode"; ( trap '' XFSZ; ulimit -f 0; launch ) || fail "the full-disk run ($1)"; }
no_leftovers() {
  [ -z "$(find "$work" -name '*.tarnwick-*')" ] || fail "temporaries left behind: $(find "$work" -name '*.tarnwick-*')"
}
full full
sums >"$work/after"
diff "$work/before" "$work/after" || fail "a file changed in the full-disk run"
no_leftovers
# A re-scan removes the reference pose (as every scan does) and changes nothing else.
full fullscan
[ ! -e "$plugin/reference.duf" ] || fail "the re-scan kept the reference pose"
sums >"$work/after"
diff <(grep -v ' ./reference.duf$' "$work/before") "$work/after" || fail "a file changed in the full-disk re-scan"
no_leftovers

# A crash: the marker the plug-in leaves around risky work, found at the next start.
settings=$(basename "$(ls "$plugin"/settings_*.dat)")
tag=${settings#settings_}
printf 'M\0\0\0' >"$plugin/crashed_$tag"
run crashed || fail "the restart after a crash"
for f in settings ranks poseIndex; do
  kept=$(grep " ./${f}_$tag\$" "$work/before" | cut -d' ' -f1)
  [ -n "$kept" ] || fail "no $f file before the crash"
  aside=$(sha256sum "$plugin/${f}_$tag.crashed" | cut -d' ' -f1) || fail "no ${f}_$tag.crashed"
  [ "$kept" = "$aside" ] || fail "${f}_$tag.crashed is not the file the crash moved aside"
done
mkdir -p "$out"
cp "$work"/shots/*.png "$out"/ 2>/dev/null || true
echo "full disk and crash: all checks passed"
