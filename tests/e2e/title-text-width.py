#!/usr/bin/env python3
"""Prints how wide the title text is in a window's title bar, in pixels, from a PNG picture of the
screen: the widest group of columns in the band that stand out from the band's background (the
title; the frame's icon and buttons are narrower groups, apart from it).

Usage: title-text-width.py PICTURE.png LEFT TOP WIDTH HEIGHT
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as source:
        data = source.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace != 0:
        raise ValueError("only 8-bit RGB or RGBA pictures without interlacing")
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous, offset = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[offset], bytearray(raw[offset + 1:offset + 1 + stride])
        offset += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - corner), 2, corner))
                line[i] = (line[i] + near[2]) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def main():
    picture, left, top, width, height = sys.argv[1], *map(int, sys.argv[2:6])
    rows = read_png(picture)[top:top + height]
    marked = [False] * width
    for row in rows:
        band = row[left:left + width]
        background = max(set(band), key=band.count)
        for x, pixel in enumerate(band):
            if sum(abs(a - b) for a, b in zip(pixel, background)) > 90:
                marked[x] = True
    # Groups of marked columns; a gap of more than 6 columns ends a group.
    widest, start, last = 0, None, None
    for x, mark in enumerate(marked + [False] * 8):
        if mark:
            start = x if start is None or x - last > 7 else start
            last = x
        elif start is not None and x - last > 7:
            widest = max(widest, last - start + 1)
            start = None
    print(widest)


if __name__ == "__main__":
    main()
