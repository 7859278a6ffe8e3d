#!/usr/bin/env python3
"""Draws the start-up picture "startupzizizodora.png" (resources/images/): an evening landscape in
three exposures blended into one, the program's name, and evening fog lit by the low sun filling the
valley in front, light enough all along the bottom for the progress message the splash screen writes
there in dark blue. Run by hand when the drawing changes; the PNG is committed and copied into the
programs' "images" folder by the build."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vector_raster import mix, write_png  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images",
                   "startupzizizodora.png")
WIDTH, HEIGHT = 600, 340
FOG = 62  # how far the fog reaches up from the bottom, on average

# A stroke font for the capitals of the name: each letter a list of polylines in a 0..1 x 0..1 cell
# (y downwards), arcs given as ("arc", cx, cy, rx, ry, from, to) in degrees.
LETTERS = {
    "H": [[(0, 0), (0, 1)], [(0.62, 0), (0.62, 1)], [(0, 0.5), (0.62, 0.5)]],
    "D": [[(0, 0), (0, 1)], [(0, 0), (0.22, 0)], [(0, 1), (0.22, 1)], ("arc", 0.22, 0.5, 0.42, 0.5, -90, 90)],
    "R": [[(0, 1), (0, 0), (0.3, 0)], ("arc", 0.3, 0.26, 0.3, 0.26, -90, 90), [(0.3, 0.52), (0, 0.52)],
          [(0.26, 0.52), (0.62, 1)]],
    "L": [[(0, 0), (0, 1), (0.56, 1)]],
    "U": [[(0, 0), (0, 0.66)], [(0.64, 0), (0.64, 0.66)], ("arc", 0.32, 0.66, 0.32, 0.34, 0, 180)],
    "M": [[(0, 1), (0, 0), (0.4, 0.62), (0.8, 0), (0.8, 1)]],
    "I": [[(0, 0), (0, 1)]],
    "V": [[(0, 0), (0.34, 1), (0.68, 0)]],
    "O": [("arc", 0.38, 0.5, 0.38, 0.5, 0, 360)],
}
ADVANCE = {"H": 0.92, "D": 0.96, "R": 0.9, "L": 0.8, "U": 0.94, "M": 1.1, "I": 0.3, "V": 0.98, "O": 0.98,
           " ": 0.5}


def text_segments(text, x, y, size):
    """Line segments of the text with its top-left corner at (x, y) and capital height size."""
    segs = []
    for ch in text:
        for stroke in LETTERS.get(ch, []):
            if stroke and stroke[0] == "arc":
                _, cx, cy, rx, ry, a0, a1 = stroke
                n = 24
                pts = [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                        cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
            else:
                pts = stroke
            pts = [(x + px * size, y + py * size) for px, py in pts]
            segs += list(zip(pts, pts[1:]))
        x += ADVANCE[ch] * size
    return segs


def seg_distance(px, py, seg):
    (x0, y0), (x1, y1) = seg
    dx, dy = x1 - x0, y1 - y0
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / l2))
    return math.hypot(x0 + t * dx - px, y0 + t * dy - py)


def ridge(x, base, amp, waves):
    return base - amp * sum(a * math.sin(x * f + p) for a, f, p in waves)


def landscape(x, y):
    """The colour of the picture at a pixel centre, without text and band."""
    u, v = x / WIDTH, y / HEIGHT
    horizon = 0.62
    # sky: deep blue above, warm light at the horizon
    sky = mix((28, 40, 92), (120, 120, 180), v / (horizon * 0.6)) if v < horizon * 0.6 else \
        mix((120, 120, 180), (250, 190, 120), (v - horizon * 0.6) / (horizon * 0.4))
    colour = sky
    # the sun and its glow, low over the far hills
    sx, sy = 0.68 * WIDTH, 0.55 * HEIGHT
    d = math.hypot(x - sx, y - sy)
    colour = mix(colour, (255, 226, 160), max(0.0, 1 - d / 150) ** 2 * 0.8)
    colour = mix(colour, (255, 246, 214), max(0.0, min(1.0, 26.5 - d)))
    # three ridges from far (light, hazy) to near (dark but with detail kept, as a merge would)
    layers = [
        (ridge(x, 0.60 * HEIGHT, 18, [(1.0, 0.011, 0.3), (0.5, 0.029, 1.1)]), (128, 112, 160)),
        (ridge(x, 0.70 * HEIGHT, 24, [(1.0, 0.007, 2.0), (0.4, 0.023, 0.4)]), (70, 72, 118)),
        (ridge(x, 0.82 * HEIGHT, 20, [(1.0, 0.005, 4.0), (0.3, 0.031, 2.2)]), (34, 46, 72)),
    ]
    for top, tone in layers:
        cover = max(0.0, min(1.0, y - top + 0.5))
        if cover > 0:
            shade = mix(tone, (0, 0, 0), min(0.5, (y - top) / HEIGHT))
            colour = mix(colour, shade, cover)
    return colour


def fog(x, y):
    """The fog's colour and cover at a pixel centre: two banks with billowing tops, warm where the low
    sun lights them, never darker than a light grey so that dark text reads anywhere on them."""
    top = HEIGHT - FOG + 8 * math.sin(x * 0.021 + 0.7) + 5 * math.sin(x * 0.053 + 2.1) + 3 * math.sin(x * 0.11)
    cover = max(0.0, min(1.0, (y - top) / 10.0))
    if cover <= 0:
        return None, 0.0
    depth = max(0.0, min(1.0, (y - top) / (HEIGHT - top)))
    colour = mix((250, 238, 222), (226, 224, 238), depth)
    # the sun's light on the upper fog
    glow = max(0.0, 1 - abs(x - 0.68 * WIDTH) / 220) * (1 - depth)
    colour = mix(colour, (255, 242, 212), glow * 0.8)
    # billows: rounded light and shade across the banks
    billow = 0.5 + 0.5 * math.sin(x * 0.045 + math.sin(y * 0.09) * 1.8) * math.cos(y * 0.07 + x * 0.012)
    colour = mix(colour, (212, 206, 222), 0.45 * billow)
    # the front bank, its soft shaded edge over the one behind
    front = HEIGHT - 30 + 6 * math.sin(x * 0.03 + 1.3) + 3 * math.sin(x * 0.071 + 0.4)
    edge = y - front
    if -6 < edge < 0:
        colour = mix(colour, (206, 200, 218), 0.5 * (1 + edge / 6))
    elif edge >= 0:
        colour = mix(colour, (252, 246, 238), 0.35 * max(0.0, 1 - edge / 14))
    return colour, cover


def main():
    title = text_segments("HDR LUMIVO", 34, 40, 46)
    title_box = (24, 30, 34 + 46 * 9.5, 100)
    pixels = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            px, py = x + 0.5, y + 0.5
            c = landscape(px, py)
            mist, cover = fog(px, py)
            if cover > 0:
                c = mix(c, mist, cover)
            if title_box[0] <= px <= title_box[2] and title_box[1] <= py <= title_box[3]:
                dist = min(seg_distance(px, py, s) for s in title)
                c = mix(c, (12, 16, 40), max(0.0, min(1.0, 6.5 - dist)) * 0.35)  # soft shadow
                c = mix(c, (246, 244, 236), max(0.0, min(1.0, 3.0 - dist)))
            pixels.append(c + (255,))
    write_png(OUT, WIDTH, HEIGHT, pixels)


if __name__ == "__main__":
    main()
