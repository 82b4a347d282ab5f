#!/usr/bin/env python3
"""Pixel checks on a screenshot, in the screenshot's own pixels.

  pixels.py uniform IMAGE X Y W H R,G,B    every pixel of the rectangle is exactly R,G,B
  pixels.py same IMAGE X Y W H X2 Y2       ... is exactly the colour of pixel X2,Y2
  pixels.py no-line IMAGE X Y W H X2 Y2    no row of the rectangle is mostly (>60 %) pixels
                                           other than the colour of X2,Y2: no line crosses it
  pixels.py centred IMAGE X Y W H          the blue ink inside the rectangle (a caption) is
                                           centred vertically within one pixel
  pixels.py margin IMAGE X Y DX DY R,G,B   from X,Y stepping DX,DY, past any other pixels
                                           (a scroll bar), the run of R,G,B; prints its length
  pixels.py blobs IMAGE X Y W H R,G,B      the regions of exactly R,G,B larger than 20 pixels,
                                           one line each: centre X Y and size, leftmost first

Exit status 0 when the check holds, 1 with a message otherwise. Fractional X Y W H are allowed
(a scaled window's rectangles), and are rounded outwards for the scan.
"""
import math
import subprocess
import sys


def load(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    # P6 header: magic, width, height, maximum, each followed by white space.
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos:pos + width * height * 3]


class Image:
    def __init__(self, path):
        self.width, self.height, self.data = load(path)

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


def rect(args):
    x, y, w, h = (float(a) for a in args)
    return math.floor(x), math.floor(y), math.ceil(x + w), math.ceil(y + h)


def colour(text):
    return tuple(int(c) for c in text.split(","))


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def uniform(image, box, want):
    x0, y0, x1, y1 = box
    for y in range(y0, y1):
        for x in range(x0, x1):
            if image.at(x, y) != want:
                fail(f"pixel {x},{y} is {image.at(x, y)}, not {want}")


def no_line(image, box, want):
    x0, y0, x1, y1 = box
    for y in range(y0, y1):
        other = sum(1 for x in range(x0, x1) if image.at(x, y) != want)
        if other > 0.6 * (x1 - x0):
            fail(f"row {y} is {100 * other // (x1 - x0)} % other than {want}: a line")


def is_ink(pixel):
    r, g, b = pixel
    return b >= 160 and r <= 120 and g <= 120


def centred(image, box, exact):
    x0, y0, x1, y1 = box
    rows = [y for y in range(y0, y1) if any(is_ink(image.at(x, y)) for x in range(x0, x1))]
    if not rows:
        fail("no ink in the rectangle")
    ink_middle = (rows[0] + rows[-1] + 1) / 2
    box_middle = exact[1] + exact[3] / 2
    print(f"ink rows {rows[0]}..{rows[-1]}, middle {ink_middle:.2f}; box middle {box_middle:.2f}")
    if abs(ink_middle - box_middle) > 1:
        fail(f"caption off centre by {ink_middle - box_middle:+.2f} pixels")


def blobs(image, box, want):
    x0, y0, x1, y1 = box
    seen = set()
    found = []
    for y in range(y0, y1):
        for x in range(x0, x1):
            if (x, y) in seen or image.at(x, y) != want:
                continue
            # Flood fill over the four neighbours, inside the rectangle.
            stack, region = [(x, y)], []
            seen.add((x, y))
            while stack:
                px, py = stack.pop()
                region.append((px, py))
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if x0 <= nx < x1 and y0 <= ny < y1 and (nx, ny) not in seen \
                            and image.at(nx, ny) == want:
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            if len(region) > 20:
                xs = [p[0] for p in region]
                ys = [p[1] for p in region]
                found.append(((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, len(region)))
    for cx, cy, size in sorted(found):
        print(f"{cx:.0f} {cy:.0f} {size}")


def main(argv):
    check, image = argv[1], Image(argv[2])
    if check in ("uniform", "same", "no-line"):
        box = rect(argv[3:7])
        want = colour(argv[7]) if check == "uniform" else image.at(int(argv[7]), int(argv[8]))
        (no_line if check == "no-line" else uniform)(image, box, want)
    elif check == "centred":
        exact = [float(a) for a in argv[3:7]]
        # The button's own edge is one pixel wide: scan inside it.
        x0, y0, x1, y1 = rect(argv[3:7])
        centred(image, (x0 + 3, y0 + 1, x1 - 3, y1 - 1), exact)
    elif check == "margin":
        x, y, dx, dy, want = int(argv[3]), int(argv[4]), int(argv[5]), int(argv[6]), colour(argv[7])
        inside = lambda: 0 <= x < image.width and 0 <= y < image.height
        while inside() and image.at(x, y) != want:
            x, y = x + dx, y + dy
        run = 0
        while 0 <= x < image.width and 0 <= y < image.height and image.at(x, y) == want:
            run, x, y = run + 1, x + dx, y + dy
        print(run)
    elif check == "blobs":
        blobs(image, rect(argv[3:7]), colour(argv[7]))
    else:
        fail("unknown check " + check)


if __name__ == "__main__":
    main(sys.argv)
