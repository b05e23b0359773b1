#!/usr/bin/env python3
"""Writes the fourteen patch payloads the maintenance command carries (maintenance/maintenance.qrc).

They stand in for the maker's enciphered host scripts: a short marker naming the payload, then
bytes from a fixed pseudo-random sequence, so every payload is distinct, opaque and reproducible.
Each file holds the payload's bytes followed by their count as a 32-bit little-endian number,
the layout the plug-in checks before it writes a payload out.

Run from anywhere:  python3 resources/patches/make_payloads.py
"""
import pathlib
import struct

# Name and size in bytes, in storage order: the shared first file, one per product row 001-011,
# the item-folder product and the single-file product.
PAYLOADS = [("shared", 2688)] + [("%03d" % row, size) for row, size in zip(
    range(1, 12), (6112, 6368, 6352, 6112, 6112, 6112, 6432, 6112, 6112, 6112, 6112))] + [
    ("items", 2032), ("single", 69648)]


def payload(name, size):
    data = bytearray(b"TWDSE1\0" + name.encode() + b"\0")
    state = sum(ord(c) << (8 * (i % 4)) for i, c in enumerate(name)) * 2654435761 % 2**32 or 1
    while len(data) < size:
        state ^= (state << 13) & 0xFFFFFFFF
        state ^= state >> 17
        state ^= (state << 5) & 0xFFFFFFFF
        data.append(state & 0xFF)
    return bytes(data[:size])


def main():
    folder = pathlib.Path(__file__).resolve().parent
    for name, size in PAYLOADS:
        (folder / (name + ".payload")).write_bytes(payload(name, size) + struct.pack("<I", size))


if __name__ == "__main__":
    main()
