#!/usr/bin/env python3
"""Draws the About box's animated logo and writes it as a GIF, with nothing but the standard library.

The picture: the word ONDULOR above the four cycles (23, 28, 33 and 38 days) as waves in their
chart colours, each moving right by one wavelength over the loop so that the animation joins up.

    scripts/make_logo.py [output]    (default: resources/logo.gif beside this script's folder)
"""
import math
import os
import struct
import sys

WIDTH, HEIGHT = 165, 69
FRAMES = 24
DELAY_CS = 8  # hundredths of a second per frame
LOOPS = 0  # forever

PALETTE = [
    (0xFF, 0xFF, 0xFF),  # 0 white background
    (0xC0, 0xC0, 0xC0),  # 1 silver zero line
    (0x00, 0x00, 0x80),  # 2 navy lettering
    (0xFF, 0x00, 0x00),  # 3 physical
    (0x00, 0x00, 0xFF),  # 4 emotional
    (0x00, 0x80, 0x00),  # 5 intellectual
    (0xFF, 0x00, 0xFF),  # 6 intuitional
    (0x00, 0x00, 0x00),  # 7 unused
]
CYCLES = [(38, 6), (33, 5), (28, 4), (23, 3)]  # days, colour; the physical curve drawn last
PIXELS_PER_DAY = 3
MID_ROW, AMPLITUDE = 48, 15

GLYPHS = {
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
}
WORD, SCALE, GAP, TEXT_TOP = "ONDULOR", 3, 3, 4


def draw_frame(frame):
    pixels = [[0] * WIDTH for _ in range(HEIGHT)]

    def plot(x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            pixels[y][x] = colour

    glyph_width = 5 * SCALE
    left = (WIDTH - (len(WORD) * (glyph_width + GAP) - GAP)) // 2
    for n, letter in enumerate(WORD):
        for row, line in enumerate(GLYPHS[letter]):
            for col, cell in enumerate(line):
                if cell == "#":
                    for dy in range(SCALE):
                        for dx in range(SCALE):
                            plot(left + n * (glyph_width + GAP) + col * SCALE + dx,
                                 TEXT_TOP + row * SCALE + dy, 2)

    for x in range(WIDTH):
        plot(x, MID_ROW, 1)

    for days, colour in CYCLES:
        wavelength = days * PIXELS_PER_DAY
        shift = wavelength * frame / FRAMES

        def row_at(x):
            return round(MID_ROW - AMPLITUDE * math.sin(2 * math.pi * (x - shift) / wavelength))

        previous = row_at(-1)
        for x in range(WIDTH):
            y = row_at(x)
            # Join the columns so that steep parts stay unbroken; two pixels thick.
            for yy in range(min(previous, y), max(previous, y) + 1):
                plot(x, yy, colour)
                plot(x, yy + 1, colour)
            previous = y
    return [index for row in pixels for index in row]


def lzw(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out = bytearray()
    bit_buffer = bit_count = 0

    def emit(code, size):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh_table():
        return {(i,): i for i in range(clear)}, min_code_size + 1, end + 1

    table, size, next_code = fresh_table()
    emit(clear, size)
    prefix = (indices[0],)
    for index in indices[1:]:
        candidate = prefix + (index,)
        if candidate in table:
            prefix = candidate
            continue
        emit(table[prefix], size)
        table[candidate] = next_code
        next_code += 1
        if next_code > (1 << size) and size < 12:
            size += 1
        if next_code == 4096:  # the table is full: start a new one
            emit(clear, size)
            table, size, next_code = fresh_table()
        prefix = (index,)
    emit(table[prefix], size)
    emit(end, size)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def sub_blocks(data):
    blocks = bytearray()
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks) + b"\x00"


def gif():
    colour_bits = 3  # 8 palette entries
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", WIDTH, HEIGHT, 0x80 | (colour_bits - 1) << 4 | (colour_bits - 1),
                        0, 0)
    for rgb in PALETTE:
        data += bytes(rgb)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", LOOPS) + b"\x00"
    for frame in range(FRAMES):
        data += b"\x21\xF9\x04" + bytes([1 << 2]) + struct.pack("<H", DELAY_CS) + b"\x00\x00"
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        data += bytes([colour_bits]) + sub_blocks(lzw(draw_frame(frame), colour_bits))
    data += b"\x3B"
    return bytes(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "logo.gif")
    with open(target, "wb") as f:
        f.write(gif())


if __name__ == "__main__":
    main()
