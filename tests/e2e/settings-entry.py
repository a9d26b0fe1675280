#!/usr/bin/env python3
"""Reads or writes one entry of the [Settings] section of the program's settings file, the way the
program stores it: every character code of key and value raised by 71; in the file, the key's
characters above ASCII are written %XX (Latin-1 code) and the value's as UTF-8. Only plain values
are handled: anything quoted or backslash-escaped is reported instead of guessed at.

Usage: settings-entry.py read FILE KEY
       settings-entry.py write FILE KEY VALUE
"""
import sys

SHIFT = 71
SECTION = "[Settings]"


def scramble(text):
    return "".join(chr(ord(c) + SHIFT) for c in text)


def unscramble(text):
    return "".join(chr(ord(c) - SHIFT) for c in text)


def key_in_file(key):
    out = []
    for c in scramble(key):
        if c.isascii() and (c.isalnum() or c in "_-."):
            out.append(c)
        else:
            out.append("%%%02X" % ord(c))
    return "".join(out)


def value_in_file(value):
    stored = scramble(value)
    for c in stored:
        if ord(c) < 0x20 or c in '"\\;,=':
            sys.exit("cannot write %r: it would need quoting or escaping" % value)
    if stored.startswith(" ") or stored.endswith(" "):
        sys.exit("cannot write %r: it would need quoting" % value)
    return stored


def entry_line(lines, key):
    in_section = False
    wanted = key_in_file(key)
    for index, line in enumerate(lines):
        stripped = line.strip()
        if stripped.startswith("["):
            in_section = stripped == SECTION
        elif in_section and "=" in line and line.split("=", 1)[0].strip() == wanted:
            return index
    return None


def main():
    command, path, key = sys.argv[1:4]
    with open(path, encoding="utf-8") as file:
        lines = file.read().splitlines()
    index = entry_line(lines, key)
    if command == "read":
        if index is None:
            sys.exit("no entry %s in %s" % (key, path))
        value = lines[index].split("=", 1)[1].strip()
        if value.startswith('"') or "\\" in value:
            sys.exit("entry %s is quoted or escaped: %r" % (key, value))
        print(unscramble(value))
    elif command == "write":
        if index is None:
            sys.exit("no entry %s in %s to replace" % (key, path))
        lines[index] = key_in_file(key) + "=" + value_in_file(sys.argv[4])
        with open(path, "w", encoding="utf-8") as file:
            file.write("\n".join(lines) + "\n")
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
