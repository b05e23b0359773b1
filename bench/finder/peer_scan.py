#!/usr/bin/env python3
"""The Python peer of the pose library scan: walks a content folder in name order, reads every
.duf file (gzip or plain), keeps the pose presets (by their first 1024 bytes), checks the
full-body keywords, parses the JSON and takes the first key of the X, Y and Z rotation of each of
the sixteen signature bones. Prints how many pose presets it read and how many values it found.

    python3 bench/finder/peer_scan.py CONTENT_FOLDER
"""
import gzip
import json
import os
import sys

BONES = ["lShin", "rShin", "lThighBend", "rThighBend", "pelvis", "lForearmBend", "rForearmBend",
         "lShldrBend", "rShldrBend", "lCollar", "rCollar", "chestUpper", "chestLower", "abdomenUpper",
         "abdomenLower", "hip"]
WANTED = {"name://@selection/%s:?rotation/%s/value" % (b, a) for b in BONES for a in "xyz"}


def walk(folder):
    try:
        names = sorted(os.listdir(folder), key=lambda n: n.encode("utf-8", "surrogateescape"))
    except OSError:
        return
    for name in names:
        if name.startswith("."):
            continue
        path = os.path.join(folder, name)
        if os.path.isdir(path):
            if not os.path.islink(path):
                yield from walk(path)
        elif name.lower().endswith(".duf") and os.path.isfile(path):
            yield path


def read(path):
    with open(path, "rb") as f:
        data = f.read(524288)
    if data[:2] == b"\x1f\x8b":
        try:
            data = gzip.decompress(data)[:524288]
        except (OSError, EOFError):
            pass
    return data


def main():
    poses = values = 0
    for path in walk(sys.argv[1]):
        data = read(path)
        if b"preset_pose" not in data[:1024].lower():
            continue
        text = data.lower()
        if b"bigtoe" not in text or b"pinky" not in text or b"head" not in text:
            continue
        try:
            preset = json.loads(data)
        except ValueError:
            continue
        poses += 1
        for entry in preset.get("scene", {}).get("animations", []):
            if entry.get("url") in WANTED and entry.get("keys"):
                values += 1
    print("%d poses, %d values" % (poses, values))


if __name__ == "__main__":
    main()
