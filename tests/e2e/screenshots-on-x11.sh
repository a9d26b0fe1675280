#!/usr/bin/env bash
# Runs scripts/screenshots.sh against the built program into a temporary folder and checks that it
# drew the four pictures, each the size of its window: the entry page and the result both of the
# main window, the About box 6000 x 3480 twips and the exit screen 11115 x 4725 twips (400 x 232
# and 741 x 315 pixels on the virtual display's 96 dpi).
#
# Usage: screenshots-on-x11.sh PROGRAM GRAB_WINDOW
set -euo pipefail

for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bash "$(dirname "$0")/../../scripts/screenshots.sh" "$out" "$1" "$2"

python3 - "$out" <<'CHECK'
import struct
import sys

folder = sys.argv[1]


def size(name):
    with open(f"{folder}/{name}", "rb") as picture:
        header = picture.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"FAIL: {name} is not a PNG picture")
    return struct.unpack(">II", header[16:24])


entry, result = size("entry-page.png"), size("result.png")
checks = [
    ("the entry page and the result show the same window", entry == result and entry[0] > 300),
    ("the About box", size("about-box.png") == (400, 232)),
    ("the exit screen", size("exit-screen.png") == (741, 315)),
]
failed = [what for what, good in checks if not good]
if failed:
    sys.exit("FAIL: wrong picture size: " + ", ".join(failed))
print("PASS: four pictures, each the size of its window")
CHECK
