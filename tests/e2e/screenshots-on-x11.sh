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

python3 "$(dirname "$0")/picture-sizes.py" "$out"
