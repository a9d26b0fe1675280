#!/usr/bin/env bash
# Installs a build folder into a temporary folder with prefix /usr, as `cmake --install` does for a
# user or a packager, and checks what lands there:
#   - exactly the files listed in EXPECTED_FILES (paths below the prefix), no more, no fewer;
#   - the desktop entry passes desktop-file-validate without a remark, and the AppStream metainfo
#     `appstreamcli validate --no-net` without an error or a warning (infos are shown);
#   - the desktop entry, the icon and the metainfo name each other by the application id, and
#     the entry starts the installed executable;
#   - each hicolor PNG is as large as its folder says, and the SVG is well-formed;
#   - the manual page reads cleanly at 80 columns: the header and footer fields stand apart and
#     every line fits, and its sections (keys, environment, files among them) are all there.
#
# Usage: check-install.sh BUILD_DIR EXPECTED_FILES APPLICATION_ID
set -euo pipefail

build=$1
expected=$2
id=$3

for tool in desktop-file-validate appstreamcli python3 man; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh test installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

if ! DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "cmake --install failed"
fi
prefix="$work/root/usr"
# Everything installed, wherever it went, against the expected files below the prefix.
(cd "$work/root" && find . ! -type d) | sed 's|^\./||' | LC_ALL=C sort >"$work/installed"
sed 's|^|usr/|' "$expected" | LC_ALL=C sort >"$work/expected"
if ! diff -u --label expected --label installed "$work/expected" "$work/installed"; then
    fail "the install does not hold exactly the expected files"
fi
echo "ok: $(wc -l <"$work/installed") files installed, exactly the expected ones"

desktop_entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"

echo "--- desktop-file-validate $id.desktop"
if ! desktop-file-validate "$desktop_entry" >"$work/desktop.log" 2>&1; then
    cat "$work/desktop.log"
    fail "desktop-file-validate rejects the desktop entry"
fi
cat "$work/desktop.log"
[ ! -s "$work/desktop.log" ] || fail "desktop-file-validate has remarks on the desktop entry"

echo "--- appstreamcli validate --no-net $id.metainfo.xml"
if ! appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1; then
    cat "$work/appstream.log"
    fail "appstreamcli rejects the metainfo"
fi
cat "$work/appstream.log"
if grep -q '^[EW]:' "$work/appstream.log"; then
    fail "appstreamcli has errors or warnings on the metainfo"
fi

python3 - "$prefix" "$id" <<'CHECK'
import configparser
import pathlib
import struct
import sys
import xml.etree.ElementTree as ElementTree

prefix, app_id = pathlib.Path(sys.argv[1]), sys.argv[2]
problems = []

entry = configparser.ConfigParser(interpolation=None)
entry.optionxform = str
entry.read(prefix / "share/applications" / f"{app_id}.desktop", encoding="utf-8")
fields = entry["Desktop Entry"]
if fields.get("Icon") != app_id:
    problems.append(f"the desktop entry's icon is {fields.get('Icon')!r}, not the application id")
program = prefix / "bin" / fields.get("Exec", "").split()[0]
if not (program.is_file() and program.stat().st_mode & 0o111):
    problems.append(f"the desktop entry starts {fields.get('Exec')!r}, not an installed program")

metainfo = ElementTree.parse(prefix / "share/metainfo" / f"{app_id}.metainfo.xml").getroot()
if metainfo.findtext("id") != app_id:
    problems.append(f"the metainfo id is {metainfo.findtext('id')!r}")
if metainfo.findtext("launchable[@type='desktop-id']") != f"{app_id}.desktop":
    problems.append("the metainfo does not launch the installed desktop entry")
if metainfo.findtext("name") != fields.get("Name"):
    problems.append("the metainfo and the desktop entry name the program differently")

icons = prefix / "share/icons/hicolor"
for png in sorted(icons.glob("*/apps/*.png")):
    data = png.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        problems.append(f"{png.relative_to(icons)} is no PNG picture")
        continue
    width, height = struct.unpack(">II", data[16:24])
    folder = png.parent.parent.name
    if folder != f"{width}x{height}" or png.stem != app_id:
        problems.append(f"{png.relative_to(icons)} is {width} x {height} pixels")
svg = ElementTree.parse(icons / "scalable/apps" / f"{app_id}.svg").getroot()
if svg.tag != "{http://www.w3.org/2000/svg}svg":
    problems.append(f"the scalable icon is a {svg.tag}, not an SVG picture")

for problem in problems:
    print("FAIL:", problem)
sys.exit(1 if problems else 0)
CHECK
echo "ok: desktop entry, icons and metainfo agree on $id"

manual=$(find "$prefix/share/man/man1" -name '*.1.gz')
[ "$(wc -l <<<"$manual")" -eq 1 ] || fail "expected one manual page, found: $manual"
echo "--- man $(basename "$manual") at 80 columns"
MANWIDTH=80 man --warnings -l "$manual" 2>"$work/man.err" | col -bx >"$work/man.txt"
cat "$work/man.err"
[ ! -s "$work/man.err" ] || fail "man warns about the manual page"
python3 - "$work/man.txt" "$(basename "$manual" .1.gz)" <<'MANUAL'
import re
import sys

lines = [line.rstrip("\n") for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
title = sys.argv[2].upper() + "(1)"
problems = [f"line longer than 80 columns: {line!r}" for line in lines if len(line) > 80]
# Fields of the header and the footer are set apart by two blanks or more; run together, a
# field ends inside another and the pieces are no longer the fields.
for name, line in (("header", lines[0]), ("footer", lines[-1])):
    pieces = [piece for piece in re.split(r" {2,}", line.strip())]
    print(f"{name}: {pieces}")
    if pieces[-1] != title or (name == "header" and pieces[0] != title):
        problems.append(f"the {name} does not show {title} whole at its ends: {line!r}")
    if any(title in piece and piece != title for piece in pieces):
        problems.append(f"the {name} runs a field into the title: {line!r}")
for problem in problems:
    print("FAIL:", problem)
sys.exit(1 if problems else 0)
MANUAL
echo "ok: the manual page reads cleanly at 80 columns"
python3 "$(dirname "$0")/check-manual.py" "$work/man.txt" "$(basename "$manual" .1.gz)" ||
    fail "the manual page lacks a section or what a section must name"
echo "PASS: install"
