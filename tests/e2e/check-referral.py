#!/usr/bin/env python3
"""Checks what the URL handler stand-in recorded for the refer-a-friend page: each line must be
one argument, an address of printable ASCII to the referral page whose parameters taf1 to taf6
decode to exactly the values typed, in that order.

Usage: check-referral.py RECORD REFERRAL_PAGE VALUE1 ... VALUE6
"""
import sys
from urllib.parse import unquote


def main():
    record, page, *typed = sys.argv[1:]
    with open(record, encoding="utf-8", newline="\n") as file:
        lines = file.read().split("\n")[:-1]
    for line in lines:
        count, _, argument = line.partition(" ")
        if count != "1" or not (argument.startswith("[") and argument.endswith("]")):
            sys.exit("not one argument: %r" % line)
        address = argument[1:-1]
        if not all(33 <= ord(c) < 127 for c in address):
            sys.exit("characters left unescaped: %r" % address)
        start, _, query = address.partition("?")
        if start != page:
            sys.exit("page %r instead of %r" % (start, page))
        pairs = [item.partition("=") for item in query.split("&")]
        received = [(key, unquote(value, errors="strict")) for key, _, value in pairs]
        expected = [("taf%d" % n, value) for n, value in enumerate(typed, 1)]
        if received != expected:
            sys.exit("received %r\ninstead of %r" % (received, expected))
        print("PASS: one argument, %s\n  decoded: %r" % (address, received))


if __name__ == "__main__":
    main()
