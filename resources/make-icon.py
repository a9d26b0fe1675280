#!/usr/bin/env python3
"""Draws the program icon: a navy tile holding a pink ring and an orange five-pointed star.

Writes program-icon-32.png and program-icon-64.png beside this script. Plain Python, no image
library: shapes are sampled 4 x 4 times per pixel for smooth edges.
"""

import math
import pathlib
import struct
import zlib

NAVY = (0, 0, 128)
PINK = (255, 192, 192)
ORANGE = (255, 128, 0)
SUPERSAMPLING = 4


def inside_rounded_square(x, y):
    corner = 0.18
    dx = max(abs(x - 0.5) - (0.5 - corner), 0.0)
    dy = max(abs(y - 0.5) - (0.5 - corner), 0.0)
    return abs(x - 0.5) <= 0.5 and abs(y - 0.5) <= 0.5 and dx * dx + dy * dy <= corner * corner


def inside_ring(x, y):
    distance = math.hypot(x - 0.5, y - 0.5)
    return 0.34 <= distance <= 0.42


def star_points():
    points = []
    for index in range(10):
        radius = 0.29 if index % 2 == 0 else 0.12
        angle = -math.pi / 2 + index * math.pi / 5
        points.append((0.5 + radius * math.cos(angle), 0.52 + radius * math.sin(angle)))
    return points


STAR = star_points()


def inside_star(x, y):
    # Even-odd rule over the star's outline.
    inside = False
    for (x1, y1), (x2, y2) in zip(STAR, STAR[1:] + STAR[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def colour_at(x, y):
    if not inside_rounded_square(x, y):
        return None
    if inside_star(x, y):
        return ORANGE
    if inside_ring(x, y):
        return PINK
    return NAVY


def render(size):
    rows = []
    samples = SUPERSAMPLING * SUPERSAMPLING
    for row in range(size):
        line = bytearray([0])  # PNG filter type: none
        for column in range(size):
            red = green = blue = covered = 0
            for sy in range(SUPERSAMPLING):
                for sx in range(SUPERSAMPLING):
                    x = (column + (sx + 0.5) / SUPERSAMPLING) / size
                    y = (row + (sy + 0.5) / SUPERSAMPLING) / size
                    colour = colour_at(x, y)
                    if colour is not None:
                        red += colour[0]
                        green += colour[1]
                        blue += colour[2]
                        covered += 1
            if covered:
                line += bytes((red // covered, green // covered, blue // covered,
                               round(255 * covered / samples)))
            else:
                line += bytes(4)
        rows.append(bytes(line))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    folder = pathlib.Path(__file__).resolve().parent
    for size in (32, 64):
        (folder / f"program-icon-{size}.png").write_bytes(png(size, render(size)))


if __name__ == "__main__":
    main()
