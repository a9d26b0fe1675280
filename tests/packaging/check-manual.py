#!/usr/bin/env python3
"""Checks a manual page rendered at 80 columns (man | col -bx) for what its readers look up.

Usage: check-manual.py RENDERED_TEXT EXECUTABLE

Its sections come in the usual order, none missing: the keys, the environment variables the
program reads and the files it keeps (the settings file and the lock) are each named where a
reader looks for them.
"""
import re
import sys

SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "KEYS", "EXIT STATUS", "ENVIRONMENT", "FILES",
            "SEE ALSO"]
# What each section must name, as the rendered page shows it.
REQUIRED = {
    "KEYS": ["Alt+G", "Alt+D", "Tab", "Ctrl+V", "Alt+F4", "Your Message"],
    "ENVIRONMENT": ["XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR", "QT_QPA_PLATFORM", "DISPLAY",
                    "WAYLAND_DISPLAY"],
    "FILES": ["{executable}.conf", "{executable}.lock"],
}

rendered, executable = sys.argv[1], sys.argv[2]
lines = open(rendered, encoding="utf-8").read().splitlines()
# Section headings start in the first column; the header and footer lines hold "(1)".
headings = [line for line in lines[1:-1] if re.match(r"^[A-Z][A-Z ]*$", line)]
problems = []
if headings != SECTIONS:
    problems.append(f"sections {headings}, expected {SECTIONS}")
body = {}
current = None
for line in lines[1:-1]:
    if line in SECTIONS:
        current = line
        body[current] = []
    elif current is not None:
        body[current].append(line.strip())
for section, words in REQUIRED.items():
    # Joined without line ends, so a word broken across two lines is still found whole.
    text = " ".join(body.get(section, []))
    for word in words:
        word = word.format(executable=executable)
        if word not in text:
            problems.append(f"{section} does not name {word}")
for problem in problems:
    print("FAIL:", problem)
if not problems:
    print(f"ok: sections {', '.join(SECTIONS)}")
sys.exit(1 if problems else 0)
