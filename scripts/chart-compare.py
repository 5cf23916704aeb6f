#!/usr/bin/env python3
"""Finds the chart in two pictures of the screen and compares it pixel by pixel.

scripts/chart-compare.py <picture> <picture>

The chart is found by its viewed-day band and the gray (128, 128, 128) of its frame. Prints
where it stands in each picture and exits with 1 when the two charts differ in size or in any
pixel, or when a picture holds no chart.
"""
import subprocess
import sys

GRAY = bytes((128, 128, 128))
AQUA = bytes((0, 255, 255))
SHORTEST = 40  # pixels a chart is wide at least
WIDEST_BAND = 64  # pixels
LONGEST_GAP = 60  # rows of the band the curves may cover


def read_picture(path):
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                         stdout=subprocess.PIPE).stdout
    # P6 header: magic, width, height, maximum, each followed by white space.
    fields, at = [], 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        end = at
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    pixels = ppm[at + 1:]
    return width, height, [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]


def gray_run(row, x):
    """Length of the run of gray pixels starting at pixel x."""
    n = 0
    while row[(x + n) * 3:(x + n + 1) * 3] == GRAY:
        n += 1
    return n


def find_chart(width, height, rows):
    """The chart's frame, from its viewed-day band: aqua (0, 255, 255), from the chart's third
    row to its last but one. The longest run of rows whose first aqua pixel stands in one column
    gives the band's left edge; its rows are those with aqua just right of that edge, where gaps
    are the curves crossing it. The curves may also cross the frame's edges, but not the frame's
    top rows above the band."""
    columns = [find_pixel(row, AQUA) for row in rows]
    runs, start = [], 0
    for y in range(1, height + 1):
        if y == height or columns[y] != columns[start]:
            if columns[start] >= 0:
                runs.append((y - start, start))
            start = y
    if not runs:
        return None
    band_x = columns[max(runs)[1]]
    edge = slice(band_x * 3, (band_x + WIDEST_BAND) * 3)
    band = [y for y in range(height) if find_pixel(rows[y][edge], AQUA) >= 0]
    top, bottom = band[0], band[-1]
    for above, below in zip(band, band[1:]):
        if below - above > LONGEST_GAP:  # aqua elsewhere on the screen, apart from the band
            if above < max(runs)[1]:
                top = below
            else:
                bottom = above
                break
    y, h = top - 2, bottom - top + 4
    if y < 0:
        return None
    row = rows[y]
    x = band_x
    while x > 0 and row[(x - 1) * 3:x * 3] == GRAY:
        x -= 1
    w = gray_run(row, x)
    if w < SHORTEST or y + h > height:
        return None
    return (x, y, w, h), [rows[y + r][x * 3:(x + w) * 3] for r in range(h)]


def find_pixel(row, colour):
    """The first pixel of a row with that colour, or -1."""
    at = row.find(colour)
    while at >= 0 and at % 3:
        at = row.find(colour, at + 1)
    return at // 3 if at >= 0 else -1


def main():
    found = []
    for path in sys.argv[1:3]:
        chart = find_chart(*read_picture(path))
        if chart is None:
            print(f"chart-compare: no chart in {path}", file=sys.stderr)
            return 1
        (x, y, w, h), pixels = chart
        print(f"chart-compare: {path}: chart {w} x {h} at ({x}, {y})")
        found.append(((w, h), pixels))
    (size_a, a), (size_b, b) = found
    if size_a != size_b:
        print(f"chart-compare: the charts differ in size: {size_a} and {size_b}", file=sys.stderr)
        return 1
    for r, (row_a, row_b) in enumerate(zip(a, b)):
        if row_a != row_b:
            x = next(i for i in range(0, len(row_a), 3) if row_a[i:i + 3] != row_b[i:i + 3]) // 3
            print(f"chart-compare: the charts differ, first at pixel ({x}, {r})", file=sys.stderr)
            return 1
    print("chart-compare: the two charts are the same to the pixel")
    return 0


if __name__ == "__main__":
    sys.exit(main())
