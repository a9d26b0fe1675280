#!/usr/bin/env python3
"""Draws the program icon: a navy tile holding a pink ring and an orange five-pointed star.

Writes program-icon-SIZE.png for SIZE 16, 32, 48, 64, 128 and 256, and the same drawing as
program-icon.svg, beside this script. The program compiles in the 32 and 64 pixel pictures; the
install puts all of them in the desktop's icon theme. Plain Python, no image library: shapes are
sampled 4 x 4 times per pixel for smooth edges.

With --check it writes nothing and fails if a file beside the script differs from what it draws.
"""

import math
import pathlib
import struct
import sys
import zlib

NAVY = (0, 0, 128)
PINK = (255, 192, 192)
ORANGE = (255, 128, 0)
SUPERSAMPLING = 4
SIZES = (16, 32, 48, 64, 128, 256)

# The drawing on a unit square: the tile's corner radius, the ring's inner and outer radius.
CORNER = 0.18
RING_INNER = 0.34
RING_OUTER = 0.42


def inside_rounded_square(x, y):
    dx = max(abs(x - 0.5) - (0.5 - CORNER), 0.0)
    dy = max(abs(y - 0.5) - (0.5 - CORNER), 0.0)
    return abs(x - 0.5) <= 0.5 and abs(y - 0.5) <= 0.5 and dx * dx + dy * dy <= CORNER * CORNER


def inside_ring(x, y):
    distance = math.hypot(x - 0.5, y - 0.5)
    return RING_INNER <= distance <= RING_OUTER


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


def svg():
    """The same drawing as scalable vector graphics on a 256-unit square."""
    unit = 256

    def number(value):
        return f"{value * unit:.2f}".rstrip("0").rstrip(".")

    def colour(rgb):
        return "#%02x%02x%02x" % rgb

    star = " ".join(f"{number(x)},{number(y)}" for x, y in STAR)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{unit}" height="{unit}" '
        f'viewBox="0 0 {unit} {unit}">\n'
        f'  <rect width="{unit}" height="{unit}" rx="{number(CORNER)}" ry="{number(CORNER)}" '
        f'fill="{colour(NAVY)}"/>\n'
        f'  <circle cx="{number(0.5)}" cy="{number(0.5)}" r="{number((RING_INNER + RING_OUTER) / 2)}" '
        f'fill="none" stroke="{colour(PINK)}" stroke-width="{number(RING_OUTER - RING_INNER)}"/>\n'
        f'  <polygon points="{star}" fill="{colour(ORANGE)}"/>\n'
        "</svg>\n").encode("ascii")


def drawings():
    """Every file the script writes, by name, with its contents."""
    files = {f"program-icon-{size}.png": png(size, render(size)) for size in SIZES}
    files["program-icon.svg"] = svg()
    return files


def main():
    folder = pathlib.Path(__file__).resolve().parent
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        sys.exit("usage: make-icon.py [--check]")
    stale = []
    for name, contents in drawings().items():
        path = folder / name
        if not check:
            path.write_bytes(contents)
        elif not path.is_file() or path.read_bytes() != contents:
            stale.append(name)
    if stale:
        sys.exit("not what make-icon.py draws (run it again and commit the result): "
                 + ", ".join(stale))


if __name__ == "__main__":
    main()
