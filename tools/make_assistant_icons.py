#!/usr/bin/env python3
"""Draws the icons of the post-processing panel's assistant groups into the built-in theme "silk" at 16
and 32 pixels: the colour-filter swatches, the film placement before and after the filters, the structure
types, the set-all-weights and show-detection buttons. Run by hand when a drawing changes; the PNG files
are committed under resources/icons/silk/."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_action_icons import INK, PAPER, BLUE, GREEN, GREY, SKY, HILL, SUN, W  # noqa: E402
from vector_raster import Drawing, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "icons", "silk")


def swatch(colour):
    def draw(d):
        d.disc(0.5, 0.5, 0.42, INK)
        d.disc(0.5, 0.5, 0.42 - W, colour)
    return draw


def film_strip(d, x0, x1):
    d.rect(x0, 0.18, x1, 0.82, INK)
    for i in range(3):
        x = x0 + 0.06 + i * (x1 - x0 - 0.12) / 3
        d.rect(x, 0.24, x + 0.06, 0.3, PAPER)
        d.rect(x, 0.7, x + 0.06, 0.76, PAPER)
    d.rect(x0 + 0.05, 0.36, x1 - 0.05, 0.64, SKY)


def film_placement(before):
    def draw(d):
        # the film beside a stack of filter layers, on the side it runs
        film_strip(d, 0.04, 0.5) if before else film_strip(d, 0.5, 0.96)
        x = 0.58 if before else 0.08
        for i in range(3):
            d.rect(x, 0.22 + i * 0.2, x + 0.34, 0.34 + i * 0.2, BLUE)
    return draw


def structure(colours):
    def draw(d):
        d.rect(0.04, 0.12, 0.96, 0.88, INK, radius=0.08)
        n = len(colours)
        for i, c in enumerate(colours):
            d.rect(0.04 + W + i * (0.92 - 2 * W) / n, 0.12 + W, 0.04 + W + (i + 1) * (0.92 - 2 * W) / n,
                   0.88 - W, c)
    return draw


def set_value(d):
    d.rect(0.1, 0.1, 0.9, 0.9, INK, radius=0.1)
    d.rect(0.1 + W, 0.1 + W, 0.9 - W, 0.9 - W, GREY, radius=0.08)
    for i in range(3):
        d.line(0.22, 0.3 + i * 0.2, 0.78, 0.3 + i * 0.2, 0.08, INK)


def show_detection(d):
    d.disc(0.5, 0.5, 0.4, INK)
    d.disc(0.5, 0.5, 0.4 - W, PAPER)
    d.disc(0.5, 0.5, 0.18, BLUE)
    d.disc(0.5, 0.5, 0.08, INK)


ICONS = {
    "Farbfilter_weiss": swatch((240, 240, 240)), "Farbfilter_rot": swatch((220, 50, 40)),
    "Farbfilter_orange": swatch((240, 140, 30)), "Farbfilter_gelb": swatch((240, 220, 40)),
    "Farbfilter_grun": swatch((60, 190, 60)), "Farbfilter_cyan": swatch((40, 200, 220)),
    "Farbfilter_blau": swatch((50, 80, 220)), "Farbfilter_violett": swatch((170, 60, 210)),
    "FilmTypPre": film_placement(True), "FilmTypPost": film_placement(False),
    "StrukturSetValue": set_value, "StructureShowDetection": show_detection,
    "StrukturTyp_01_Wiese": structure([SKY, HILL]),
    "StrukturTyp_02_Altstadt": structure([SKY, (200, 170, 110), (150, 150, 150)]),
    "StrukturTyp_03_Strand": structure([SKY, (60, 120, 220), (225, 200, 130)]),
    "StrukturTyp_04_Blume": structure([(220, 60, 60), HILL, SKY]),
    "StrukturTyp_05_Wald": structure([HILL, (210, 110, 40), SKY]),
    "StrukturTyp_06_Wuste": structure([(225, 160, 70), SUN, SKY]),
    "StrukturTyp_07_Schneeberg": structure([(245, 245, 250), SKY, HILL]),
    "StrukturTyp_08_Sharpness": structure([(220, 60, 60), GREEN, BLUE]),
    "StrukturTyp_09_Luminanz": structure([(250, 240, 150), (160, 160, 160), (40, 40, 110)]),
    "StrukturTyp_10_Saturation": structure([(230, 40, 40), (220, 220, 120), (170, 170, 170)]),
}


def main():
    for name, draw in ICONS.items():
        d = Drawing()
        draw(d)
        for size in (16, 32):
            write_png(os.path.join(ROOT, "%dx%d" % (size, size), name + ".png"), size, size,
                      d.render(size, size, samples=4 if size == 32 else 6))


if __name__ == "__main__":
    main()
