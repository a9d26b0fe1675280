#!/usr/bin/env python3
"""Checks the four pictures scripts/screenshots.sh draws: the entry page and the result of the
same main window, the About box 400 x 232 and the exit screen 741 x 315 pixels.

Usage: picture-sizes.py FOLDER
"""
import struct
import sys


def size(folder, name):
    with open(f"{folder}/{name}", "rb") as picture:
        header = picture.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"FAIL: {name} is not a PNG picture")
    return struct.unpack(">II", header[16:24])


def main():
    folder = sys.argv[1]
    entry, result = size(folder, "entry-page.png"), size(folder, "result.png")
    checks = [
        ("the entry page and the result show the same window", entry == result and entry[0] > 300),
        ("the About box", size(folder, "about-box.png") == (400, 232)),
        ("the exit screen", size(folder, "exit-screen.png") == (741, 315)),
    ]
    failed = [what for what, good in checks if not good]
    if failed:
        sys.exit("FAIL: wrong picture size: " + ", ".join(failed))
    print("PASS: four pictures, each the size of its window")


if __name__ == "__main__":
    main()
