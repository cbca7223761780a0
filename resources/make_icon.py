#!/usr/bin/env python3
"""Draws the launcher's icon, a CD with a game piece on it, and writes it as
launcher.ico: one 32x32 image in the 16-colour Windows palette, 4 bits per
pixel, with a transparency mask. Run it again to remake the committed file."""

import math
import struct
import sys

PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
BLACK, MAROON, GRAY, SILVER, RED, YELLOW, FUCHSIA, AQUA, WHITE = 0, 1, 8, 7, 9, 11, 13, 14, 15
SIZE = 32
CLEAR = None


def draw():
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]

    # The disc: silver with a rainbow sheen, a dark rim, a hub and a hole.
    cx, cy = 13.5, 13.5
    for y in range(SIZE):
        for x in range(SIZE):
            r = math.hypot(x - cx, y - cy)
            angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
            if r > 13.2:
                continue
            if r > 12.2:
                pixels[y][x] = GRAY
            elif r < 2.2:
                continue
            elif r < 3.2:
                pixels[y][x] = GRAY
            elif r < 5.2:
                pixels[y][x] = WHITE
            elif 195 <= angle < 215 or 15 <= angle < 35:
                pixels[y][x] = AQUA
            elif 215 <= angle < 235 or 35 <= angle < 55:
                pixels[y][x] = FUCHSIA
            elif 235 <= angle < 250 or 55 <= angle < 70:
                pixels[y][x] = YELLOW
            else:
                pixels[y][x] = SILVER

    # The game piece: a red pawn standing on the disc's lower right.
    def pawn(x, y):
        head = math.hypot(x - 24.5, y - 17.5) <= 3.3
        neck = 21 <= y <= 22 and 22 <= x <= 27
        body = 22 <= y <= 28 and abs(x - 24.5) <= 1.6 + (y - 22) * 0.55
        base = 28 <= y <= 30 and 19 <= x <= 30
        return head or neck or body or base

    for y in range(SIZE):
        for x in range(SIZE):
            if pawn(x, y):
                edge = any(not pawn(x + dx, y + dy)
                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                pixels[y][x] = BLACK if edge else RED
    for x, y in ((23, 16), (23, 17), (24, 16)):
        pixels[y][x] = WHITE  # highlight on the pawn's head
    for y in range(23, 28):
        pixels[y][26 + (y - 23) // 2] = MAROON  # shade on its right side
    return pixels


def ico(pixels):
    colour_rows, mask_rows = [], []
    for row in reversed(pixels):  # bottom-up, as bitmaps are stored
        nibbles = [0 if p is CLEAR else p for p in row]
        colour_rows.append(bytes(a << 4 | b for a, b in zip(nibbles[0::2], nibbles[1::2])))
        bits = 0
        for p in row:
            bits = bits << 1 | (p is CLEAR)
        mask_rows.append(struct.pack(">I", bits))
    colours = b"".join(colour_rows)
    mask = b"".join(mask_rows)
    palette = b"".join(struct.pack("<BBBB", c & 0xFF, c >> 8 & 0xFF, c >> 16, 0) for c in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0,
                         len(colours) + len(mask), 0, 0, 16, 0)
    image = header + palette + colours + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "launcher.ico"
    with open(out, "wb") as f:
        f.write(ico(draw()))
