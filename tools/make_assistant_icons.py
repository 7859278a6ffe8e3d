#!/usr/bin/env python3
"""Draws the icons of the post-processing panel's assistant groups into the built-in theme "silk" at 16
and 32 pixels: the colour-filter swatches, the film placement before and after the filters, the structure
types, the set-all-weights and show-detection buttons, the image-mood buttons, and the document icon that
the file-type registration installs for project files. Run by hand when a drawing changes; the PNG files
are committed under resources/icons/silk/."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_action_icons import INK, PAPER, BLUE, LIGHTBLUE, GREEN, GREY, RED, SKY, HILL, SUN, W, render_icons  # noqa: E402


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



# --- the image mood: one picture per mood, the left mood of a pair and the right one ---------------------

def face(skin, mouth, brows=None, glasses=False):
    def draw(d):
        d.disc(0.5, 0.5, 0.42, INK)
        d.disc(0.5, 0.5, 0.42 - W, skin)
        if glasses:
            d.rect(0.22, 0.34, 0.46, 0.48, INK, radius=0.05)
            d.rect(0.54, 0.34, 0.78, 0.48, INK, radius=0.05)
            d.line(0.44, 0.38, 0.56, 0.38, 0.05, INK)
        else:
            d.disc(0.36, 0.42, 0.055, INK)
            d.disc(0.64, 0.42, 0.055, INK)
        if brows:
            d.line(0.24, 0.26 + brows, 0.44, 0.32 - brows, 0.06, INK)
            d.line(0.56, 0.32 - brows, 0.76, 0.26 + brows, 0.06, INK)
        d.polyline(mouth, 0.07, INK)
    return draw


SMILE = [(0.32, 0.62), (0.42, 0.7), (0.58, 0.7), (0.68, 0.62)]
FROWN = [(0.32, 0.72), (0.42, 0.64), (0.58, 0.64), (0.68, 0.72)]
FLAT = [(0.34, 0.67), (0.66, 0.67)]


def snowflake(d):
    for a in range(3):
        ang = math.pi * a / 3
        dx, dy = 0.38 * math.cos(ang), 0.38 * math.sin(ang)
        d.line(0.5 - dx, 0.5 - dy, 0.5 + dx, 0.5 + dy, 0.09, (90, 150, 230))
    d.disc(0.5, 0.5, 0.08, (230, 240, 255))


def sun(d):
    for a in range(8):
        ang = math.pi * a / 4
        d.line(0.5 + 0.3 * math.cos(ang), 0.5 + 0.3 * math.sin(ang), 0.5 + 0.44 * math.cos(ang),
               0.5 + 0.44 * math.sin(ang), 0.08, (230, 150, 30))
    d.disc(0.5, 0.5, 0.25, (230, 150, 30))
    d.disc(0.5, 0.5, 0.25 - W, SUN)


def cloud(d):
    for cx, cy, r in ((0.34, 0.58, 0.18), (0.52, 0.44, 0.22), (0.7, 0.6, 0.16)):
        d.disc(cx, cy, r, INK)
    d.rect(0.2, 0.58, 0.82, 0.76, INK, radius=0.09)
    for cx, cy, r in ((0.34, 0.58, 0.18 - W), (0.52, 0.44, 0.22 - W), (0.7, 0.6, 0.16 - W)):
        d.disc(cx, cy, r, (225, 215, 245))
    d.rect(0.2 + W, 0.58, 0.82 - W, 0.76 - W, (225, 215, 245), radius=0.07)


def lightning(d):
    d.outlined_poly([(0.56, 0.06), (0.24, 0.56), (0.46, 0.56), (0.38, 0.94), (0.76, 0.4), (0.53, 0.4),
                     (0.66, 0.06)], (250, 210, 60), INK, W)


def star(d):
    pts = []
    for i in range(10):
        r = 0.44 if i % 2 == 0 else 0.19
        ang = -math.pi / 2 + math.pi * i / 5
        pts.append((0.5 + r * math.cos(ang), 0.53 + r * math.sin(ang)))
    d.outlined_poly(pts, (250, 205, 70), INK, W)


def moon(d):
    d.disc(0.5, 0.5, 0.42, (40, 40, 80))
    d.disc(0.46, 0.5, 0.28, (230, 225, 170))
    d.disc(0.58, 0.44, 0.25, (40, 40, 80))


def feather(d):
    d.disc(0.5, 0.5, 0.42, (250, 215, 225))
    d.outlined_poly([(0.24, 0.8), (0.34, 0.48), (0.58, 0.22), (0.8, 0.18), (0.74, 0.42), (0.5, 0.64)],
                    (255, 250, 250), INK, W)
    d.line(0.2, 0.84, 0.7, 0.3, 0.05, INK)


def scatter(d):
    for cx, cy, r in ((0.22, 0.3, 0.1), (0.7, 0.22, 0.08), (0.5, 0.55, 0.07), (0.28, 0.76, 0.09),
                      (0.78, 0.7, 0.11)):
        d.disc(cx, cy, r, INK)
        d.disc(cx, cy, r - W, LIGHTBLUE)


def target(d):
    d.disc(0.5, 0.5, 0.42, INK)
    d.disc(0.5, 0.5, 0.42 - W, PAPER)
    d.disc(0.5, 0.5, 0.28, RED)
    d.disc(0.5, 0.5, 0.18, PAPER)
    d.disc(0.5, 0.5, 0.08, RED)


def old_picture(d):
    d.rect(0.1, 0.16, 0.9, 0.84, (110, 80, 50), radius=0.04)
    d.rect(0.18, 0.24, 0.82, 0.76, (215, 185, 135))
    d.poly([(0.18, 0.76), (0.42, 0.46), (0.6, 0.64), (0.7, 0.54), (0.82, 0.68), (0.82, 0.76)],
           (150, 115, 70))
    d.disc(0.66, 0.38, 0.07, (240, 220, 170))


def modern_picture(d):
    d.rect(0.1, 0.16, 0.9, 0.84, INK, radius=0.1)
    d.rect(0.1 + W, 0.16 + W, 0.9 - W, 0.84 - W, SKY, radius=0.08)
    d.poly([(0.16, 0.78), (0.42, 0.46), (0.6, 0.64), (0.7, 0.54), (0.84, 0.7), (0.84, 0.78)], HILL)
    d.disc(0.68, 0.36, 0.08, SUN)


def reset_arrow(d):
    # light on the dark panel, with a dark rim so it also reads on a bright theme
    d.ring(0.5, 0.52, 0.36, 0.16, INK, start=115, end=425)
    d.poly([(0.52, -0.02), (0.52, 0.38), (0.2, 0.18)], INK)
    d.ring(0.5, 0.52, 0.36 - W / 2, 0.16 - W, BLUE, start=120, end=420)
    d.poly([(0.52 - W / 2, 0.06), (0.52 - W / 2, 0.3), (0.28, 0.18)], BLUE)


def mood_assistant(d):
    face(SUN, SMILE)(d)
    d.line(0.08, 0.92, 0.92, 0.92, 0.08, BLUE)


def project_file(d):
    d.outlined_poly([(0.18, 0.06), (0.62, 0.06), (0.84, 0.28), (0.84, 0.94), (0.18, 0.94)], PAPER, INK, W)
    d.poly([(0.62, 0.06), (0.62, 0.28), (0.84, 0.28)], GREY)
    d.rect(0.28, 0.42, 0.74, 0.84, SKY)
    d.poly([(0.28, 0.84), (0.44, 0.6), (0.56, 0.72), (0.64, 0.64), (0.74, 0.76), (0.74, 0.84)], HILL)
    d.disc(0.62, 0.52, 0.06, SUN)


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
    "Emotion_1_l_winter": snowflake, "Emotion_1_r_sommer": sun,
    "Emotion_2_l_vertraeumt": cloud, "Emotion_2_r_dramatisch": lightning,
    "Emotion_3_l_cool": face((150, 200, 240), FLAT, glasses=True),
    "Emotion_3_r_aufgebracht": face((240, 110, 90), FROWN, brows=0.06),
    "Emotion_4_l_trist": face((180, 182, 190), FROWN), "Emotion_4_r_glamour": star,
    "Emotion_5_l_geheimnisvoll": moon, "Emotion_5_r_sanft": feather,
    "Emotion_6_l_abschweifend": scatter, "Emotion_6_r_konzentriert": target,
    "Emotion_7_l_alt": old_picture, "Emotion_7_r_modern": modern_picture,
    "EmotionReset": reset_arrow, "EmotionAssistant": mood_assistant, "LumivoProjectFile": project_file,
}


def main():
    render_icons(ICONS, set(sys.argv[1:]))


if __name__ == "__main__":
    main()
