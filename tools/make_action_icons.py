#!/usr/bin/env python3
"""Draws the action, menu and tool-bar icons of the built-in icon theme "silk" at 16 and 32 pixels.

One drawing per icon in a unit square, all in one manner: flat colours with a dark outline, a light
paper tone for documents and pictures, blue for the program's own objects, green for "go" and adding,
red for stopping. Run by hand when a drawing changes (tools/make_ui_images.py calls it); the PNG files
are committed under resources/icons/silk/."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vector_raster import Drawing, mix, vertical, write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "icons", "silk")

INK = (34, 36, 44)
PAPER = (238, 238, 232)
BLUE = (72, 132, 214)
LIGHTBLUE = (140, 185, 240)
YELLOW = (238, 192, 78)
DARKYELLOW = (196, 146, 40)
GREEN = (86, 178, 98)
RED = (214, 78, 68)
GREY = (168, 170, 180)
DARKGREY = (100, 102, 112)
SKY = (126, 176, 234)
HILL = (78, 150, 92)
SUN = (250, 212, 84)
W = 0.065  # outline width in unit coordinates: about 1 px at 16 and 2 px at 32


# Building blocks -------------------------------------------------------------------------------------

def picture(d, x0, y0, x1, y1, light=1.0):
    """A landscape photograph: sky, sun and a hill in a dark frame; light < 1 darkens it (a bracket)."""
    def shade(c):
        return mix((10, 10, 16), c, light)
    d.rect(x0, y0, x1, y1, INK)
    d.rect(x0 + W, y0 + W, x1 - W, y1 - W, vertical(shade(SKY), shade(PAPER), y0, y1))
    w, h = x1 - x0, y1 - y0
    d.disc(x0 + w * 0.7, y0 + h * 0.32, min(w, h) * 0.13, shade(SUN))
    d.poly([(x0 + W, y1 - W), (x0 + W, y0 + h * 0.62), (x0 + w * 0.35, y0 + h * 0.42),
            (x0 + w * 0.62, y0 + h * 0.7), (x0 + w * 0.78, y0 + h * 0.58), (x1 - W, y0 + h * 0.72),
            (x1 - W, y1 - W)], shade(HILL))


def document(d, x0, y0, x1, y1, lines=3):
    fold = (x1 - x0) * 0.3
    pts = [(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)]
    d.outlined_poly(pts, PAPER, INK, W)
    d.polyline([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], W, INK)
    for i in range(lines):
        y = y0 + (y1 - y0) * (0.42 + i * 0.17)
        d.line(x0 + 0.08, y, x1 - 0.08, y, W * 0.9, DARKGREY)


def folder(d, x0, y0, x1, y1, colour=YELLOW, open_=False):
    tab = (x1 - x0) * 0.38
    d.outlined_poly([(x0, y0 + 0.06), (x0 + tab, y0 + 0.06), (x0 + tab + 0.06, y0 + 0.14), (x1, y0 + 0.14),
                     (x1, y1), (x0, y1)], mix(colour, INK, 0.2), INK, W)
    if open_:
        d.outlined_poly([(x0 + 0.1, y0 + 0.3), (x1 + 0.04, y0 + 0.3), (x1 - 0.06, y1), (x0, y1)], colour, INK, W)
    else:
        d.outlined_poly([(x0, y0 + 0.26), (x1, y0 + 0.26), (x1, y1), (x0, y1)], colour, INK, W)


def arrow(d, x0, y0, x1, y1, colour, width=0.14, head=0.2):
    """A thick arrow from (x0, y0) to (x1, y1) with an outline."""
    ang = math.atan2(y1 - y0, x1 - x0)
    ca, sa = math.cos(ang), math.sin(ang)
    hw, hl = width / 2, head
    bx, by = x1 - ca * hl, y1 - sa * hl

    def p(x, y, along, across):
        return (x + ca * along - sa * across, y + sa * along + ca * across)
    pts = [p(x0, y0, 0, -hw), p(bx, by, 0, -hw), p(bx, by, 0, -hw - head * 0.6), (x1, y1),
           p(bx, by, 0, hw + head * 0.6), p(bx, by, 0, hw), p(x0, y0, 0, hw)]
    d.outlined_poly(pts, colour, INK, W)


def curved_arrow(d, cx, cy, r, start, end, colour, width=0.12, clockwise=False):
    """An arc arrow from angle start to end (degrees, counter-clockwise on screen), head at the end."""
    lo, hi = (end, start) if clockwise else (start, end)
    d.ring(cx, cy, r + W, width + 2 * W, INK, lo, hi)
    d.ring(cx, cy, r, width, colour, lo, hi)
    a = math.radians(end)
    mid = r - width / 2
    px, py = cx + math.cos(a) * mid, cy - math.sin(a) * mid
    # tangent in screen coordinates, pointing along the arc's direction
    tx, ty = (-math.sin(a), -math.cos(a)) if not clockwise else (math.sin(a), math.cos(a))
    nx, ny = math.cos(a), -math.sin(a)
    s = width * 1.6
    pts = [(px + nx * s, py + ny * s), (px + tx * s * 1.2, py + ty * s * 1.2), (px - nx * s, py - ny * s)]
    d.outlined_poly(pts, colour, INK, W)


def plus(d, cx, cy, s, colour=GREEN):
    d.rect(cx - s, cy - s * 0.38, cx + s, cy + s * 0.38, INK)
    d.rect(cx - s * 0.38, cy - s, cx + s * 0.38, cy + s, INK)
    t = W * 0.8
    d.rect(cx - s + t, cy - s * 0.38 + t, cx + s - t, cy + s * 0.38 - t, colour)
    d.rect(cx - s * 0.38 + t, cy - s + t, cx + s * 0.38 - t, cy + s - t, colour)


def badge(d, cx, cy, r, colour, glyph):
    d.disc(cx, cy, r, INK)
    d.disc(cx, cy, r - W, vertical(mix(colour, (255, 255, 255), 0.35), colour, cy - r, cy + r))
    glyph(d, cx, cy, r)


def glyph_info(d, cx, cy, r):
    d.disc(cx, cy - r * 0.45, r * 0.14, PAPER)
    d.rect(cx - r * 0.12, cy - r * 0.18, cx + r * 0.12, cy + r * 0.58, PAPER)


def glyph_question(d, cx, cy, r):
    d.ring(cx, cy - r * 0.22, r * 0.4, r * 0.2, PAPER, -60, 200)
    d.rect(cx - r * 0.1, cy + r * 0.05, cx + r * 0.1, cy + r * 0.32, PAPER)
    d.disc(cx, cy + r * 0.55, r * 0.12, PAPER)


def pencil(d, x0, y0, x1, y1):
    """A pencil lying from (x0, y0) (the tip) to (x1, y1)."""
    ang = math.atan2(y1 - y0, x1 - x0)
    ca, sa = math.cos(ang), math.sin(ang)
    hw = 0.08

    def p(along, across):
        return (x0 + ca * along - sa * across, y0 + sa * along + ca * across)
    length = math.hypot(x1 - x0, y1 - y0)
    d.outlined_poly([p(0, 0), p(0.16, -hw), p(length, -hw), p(length, hw), p(0.16, hw)], YELLOW, INK, W)
    d.poly([p(0, 0), p(0.08, -hw / 2), p(0.08, hw / 2)], INK)
    d.outlined_poly([p(length - 0.1, -hw), p(length, -hw), p(length, hw), p(length - 0.1, hw)], RED, INK, W)


def gear(d, cx, cy, r, colour=GREY):
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.74
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    d.outlined_poly(pts, colour, INK, W)
    d.disc(cx, cy, r * 0.34, INK)
    d.disc(cx, cy, r * 0.34 - W, PAPER)


def window_frame(d, x0, y0, x1, y1):
    d.rect(x0, y0, x1, y1, INK, 0.04)
    d.rect(x0 + W, y0 + W, x1 - W, y0 + 0.2, BLUE)
    d.rect(x0 + W, y0 + 0.2, x1 - W, y1 - W, PAPER)


def floppy(d, x0, y0, x1, y1, colour=BLUE):
    w = x1 - x0
    d.outlined_poly([(x0, y0), (x1 - w * 0.15, y0), (x1, y0 + w * 0.15), (x1, y1), (x0, y1)], colour, INK, W)
    d.rect(x0 + w * 0.2, y0 + W, x1 - w * 0.22, y0 + w * 0.34, GREY)
    d.rect(x0 + w * 0.56, y0 + w * 0.08, x0 + w * 0.68, y0 + w * 0.28, DARKGREY)
    d.rect(x0 + w * 0.15, y0 + w * 0.52, x1 - w * 0.15, y1 - W, PAPER)


# The icons --------------------------------------------------------------------------------------------

def i_newProject(d):  # the start page: a house
    d.outlined_poly([(0.5, 0.06), (0.95, 0.48), (0.82, 0.48), (0.82, 0.92), (0.18, 0.92), (0.18, 0.48),
                     (0.05, 0.48)], PAPER, INK, W)
    d.outlined_poly([(0.5, 0.06), (0.95, 0.48), (0.05, 0.48)], RED, INK, W)
    d.rect(0.42, 0.6, 0.58, 0.92, BLUE)
    d.frame(0.42, 0.6, 0.58, 0.92, W * 0.8, INK)


def i_openProject(d):
    folder(d, 0.04, 0.12, 0.9, 0.88, YELLOW, open_=True)


def i_menuProject(d):
    folder(d, 0.04, 0.16, 0.84, 0.88, YELLOW)
    document(d, 0.46, 0.06, 0.96, 0.7, lines=2)


def i_saveProject(d):
    floppy(d, 0.08, 0.08, 0.92, 0.92)


def i_saveProjectAs(d):
    floppy(d, 0.04, 0.04, 0.8, 0.8)
    pencil(d, 0.42, 0.96, 0.98, 0.4)


def i_loadImage(d):
    picture(d, 0.04, 0.2, 0.96, 0.86)


def i_loadExposureLatitude(d):  # a bracket: three pictures from dark to light
    picture(d, 0.02, 0.06, 0.66, 0.56, 0.35)
    picture(d, 0.18, 0.24, 0.82, 0.74, 0.7)
    picture(d, 0.34, 0.42, 0.98, 0.94, 1.0)


def i_batchbrowser(d):  # a sheet of brackets with a magnifier
    for i, (x, y) in enumerate([(0.04, 0.06), (0.38, 0.06), (0.04, 0.38), (0.38, 0.38)]):
        picture(d, x, y, x + 0.3, y + 0.28, (0.45, 1.0, 0.7, 1.0)[i])
    d.line(0.7, 0.74, 0.94, 0.96, 0.14, INK)
    d.disc(0.62, 0.64, 0.2, INK)
    d.disc(0.62, 0.64, 0.2 - W, (220, 235, 250, 230))


def i_batch(d):  # a sheet of brackets worked through by the machine: a gear on it
    for i, (x, y) in enumerate([(0.04, 0.06), (0.38, 0.06), (0.04, 0.38), (0.38, 0.38)]):
        picture(d, x, y, x + 0.3, y + 0.28, (0.45, 1.0, 0.7, 1.0)[i])
    gear(d, 0.72, 0.72, 0.24, GREEN)


def i_saveResultImage(d):
    picture(d, 0.04, 0.04, 0.8, 0.62)
    arrow(d, 0.74, 0.46, 0.74, 0.98, GREEN, 0.16, 0.22)


def i_ErgebnisbildDrucken(d):  # a printer with its sheet
    d.rect(0.24, 0.06, 0.76, 0.4, INK)
    d.rect(0.24 + W, 0.06 + W, 0.76 - W, 0.4, PAPER)
    d.rect(0.04, 0.34, 0.96, 0.74, INK, 0.06)
    d.rect(0.04 + W, 0.34 + W, 0.96 - W, 0.74 - W, GREY, 0.04)
    d.disc(0.82, 0.46, 0.04, GREEN)
    d.rect(0.22, 0.6, 0.78, 0.96, INK)
    d.rect(0.22 + W, 0.6 + W, 0.78 - W, 0.96 - W, PAPER)
    d.line(0.32, 0.76, 0.68, 0.76, W * 0.9, DARKGREY)
    d.line(0.32, 0.86, 0.6, 0.86, W * 0.9, DARKGREY)


def i_sendResultImageToLumivo(d):  # the picture handed to a program of the family (blue box)
    picture(d, 0.02, 0.04, 0.62, 0.5)
    d.rect(0.5, 0.5, 0.98, 0.98, INK, 0.08)
    d.rect(0.5 + W, 0.5 + W, 0.98 - W, 0.98 - W, vertical(LIGHTBLUE, BLUE, 0.5, 0.98), 0.06)
    for i in range(3):
        d.rect(0.6 + i * 0.11, 0.86 - i * 0.1, 0.67 + i * 0.11, 0.88, PAPER)
    arrow(d, 0.18, 0.62, 0.46, 0.8, GREEN, 0.12, 0.16)


def i_sendResultImageTo(d):  # the picture opened outside: an arrow leaving a frame
    picture(d, 0.04, 0.2, 0.8, 0.96)
    arrow(d, 0.44, 0.56, 0.96, 0.06, GREEN, 0.14, 0.24)


def i_UndoSpeichern(d):  # set a recovery point: a pin with a plus
    d.disc(0.4, 0.34, 0.26, INK)
    d.disc(0.4, 0.34, 0.26 - W, vertical((255, 160, 150), RED, 0.08, 0.6))
    d.line(0.4, 0.58, 0.4, 0.96, 0.09, INK)
    plus(d, 0.76, 0.72, 0.2)


def i_UndoLaden(d):  # go back to the recovery point
    curved_arrow(d, 0.52, 0.56, 0.38, 0, 160, BLUE, 0.14)
    d.disc(0.52, 0.56, 0.1, RED)


def i_Timeline(d):
    d.rect(0.04, 0.4, 0.96, 0.62, INK, 0.06)
    d.rect(0.04 + W, 0.4 + W, 0.96 - W, 0.62 - W, GREY, 0.04)
    for i in range(5):
        x = 0.12 + i * 0.19
        d.line(x, 0.68, x, 0.82, W, INK)
    for x in (0.3, 0.66):
        d.outlined_poly([(x, 0.16), (x + 0.1, 0.3), (x, 0.44), (x - 0.1, 0.3)], YELLOW, INK, W)


# Seven-segment numerals for the count on "Undopunkt holen": segments a..g of each digit.
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg",
            "7": "abc", "8": "abcdefg", "9": "abcdfg", "+": "p"}


def numerals(d, text, cx, y0, h, colour):
    """The text in seven-segment numerals of height h, centred on cx, from y0 down."""
    w, gap, lw = h * 0.55, h * 0.3, max(0.09, h * 0.22)
    x = cx - (len(text) * w + (len(text) - 1) * gap) / 2
    for ch in text:
        ym, y1 = y0 + h / 2, y0 + h
        seg = {"a": (x, y0, x + w, y0), "b": (x + w, y0, x + w, ym), "c": (x + w, ym, x + w, y1),
               "d": (x, y1, x + w, y1), "e": (x, ym, x, y1), "f": (x, y0, x, ym), "g": (x, ym, x + w, ym)}
        for name in SEGMENTS[ch]:
            if name == "p":
                d.line(x, ym, x + w, ym, lw, colour)
                d.line(x + w / 2, ym - w / 2, x + w / 2, ym + w / 2, lw, colour)
            else:
                d.line(*seg[name], lw, colour)
        x += w + gap


def undo_count(text):
    """Go back to a recovery point, with the number of points kept on a paper label."""
    def draw(d):
        curved_arrow(d, 0.3, 0.34, 0.26, 0, 160, BLUE, 0.1)
        d.disc(0.3, 0.34, 0.07, RED)
        d.rect(0.36, 0.36, 1.0, 1.0, INK, 0.06)
        d.rect(0.36 + W, 0.36 + W, 1.0 - W, 1.0 - W, PAPER, 0.04)
        numerals(d, text, 0.68, 0.48, 0.4 if len(text) < 3 else 0.3, INK)
    return draw


def i_TimelineLoad(d):  # a level of the timeline taken back into the window: an arrow into a picture
    picture(d, 0.04, 0.36, 0.96, 0.96)
    arrow(d, 0.5, 0.02, 0.5, 0.62, GREEN, 0.18, 0.26)


def i_TimelineDelete(d):  # a level of the timeline removed
    picture(d, 0.04, 0.3, 0.76, 0.9, 0.7)
    cross(d, 0.72, 0.3, 0.2)


ICONS_UNDO = {"UndoLaden%02d" % n: undo_count(str(n)) for n in range(1, 11)}
ICONS_UNDO.update({"UndoLaden10p": undo_count("10+"), "TimelineLoad": i_TimelineLoad,
                   "TimelineDelete": i_TimelineDelete})


def i_SequencePlayer(d):  # a film strip with a play sign
    d.rect(0.04, 0.14, 0.96, 0.86, INK, 0.04)
    for i in range(5):
        x = 0.1 + i * 0.18
        d.rect(x, 0.19, x + 0.08, 0.26, PAPER)
        d.rect(x, 0.74, x + 0.08, 0.81, PAPER)
    d.rect(0.1, 0.31, 0.9, 0.69, SKY)
    d.outlined_poly([(0.4, 0.36), (0.66, 0.5), (0.4, 0.64)], GREEN, INK, W)


def i_panorama(d):  # a wide, slightly curved picture
    top = [(0.02 + i * 0.096, 0.28 + 0.08 * math.sin(math.pi * i / 10)) for i in range(11)]
    bottom = [(x, y + 0.44) for x, y in reversed(top)]
    d.outlined_poly(top + bottom, SKY, INK, W)
    d.poly([(0.06, 0.66), (0.3, 0.46), (0.46, 0.6), (0.66, 0.42), (0.94, 0.64), (0.94, 0.72),
            (0.06, 0.74)], HILL)
    d.polyline(top + bottom, W, INK, closed=True)
    d.disc(0.22, 0.42, 0.06, SUN)


def i_CompareWindow(d):  # before and after, divided
    d.rect(0.04, 0.14, 0.96, 0.86, INK)
    d.rect(0.04 + W, 0.14 + W, 0.5, 0.86 - W, (90, 94, 100))
    d.rect(0.5, 0.14 + W, 0.96 - W, 0.86 - W, vertical(SKY, PAPER, 0.14, 0.86))
    d.poly([(0.04 + W, 0.86 - W), (0.04 + W, 0.6), (0.3, 0.44), (0.5, 0.6), (0.5, 0.86 - W)], (60, 80, 64))
    d.poly([(0.5, 0.86 - W), (0.5, 0.6), (0.7, 0.46), (0.96 - W, 0.64), (0.96 - W, 0.86 - W)], HILL)
    d.line(0.5, 0.06, 0.5, 0.94, 0.07, PAPER)


def i_ProgramQuit(d):  # the power sign
    d.disc(0.5, 0.5, 0.46, INK)
    d.disc(0.5, 0.5, 0.46 - W, vertical((240, 130, 120), RED, 0.04, 0.96))
    d.ring(0.5, 0.54, 0.28, 0.1, PAPER, 125, 415)
    d.rect(0.45, 0.16, 0.55, 0.52, PAPER)


def i_editExposureLatitude(d):  # the HDR-creation stage: the bracket with its weights
    picture(d, 0.02, 0.06, 0.62, 0.52, 0.35)
    picture(d, 0.2, 0.26, 0.8, 0.72, 1.0)
    for i, hgt in enumerate((0.18, 0.3, 0.22)):
        x = 0.62 + i * 0.12
        d.rect(x, 0.96 - hgt, x + 0.1, 0.96, INK)
        d.rect(x + W * 0.7, 0.96 - hgt + W * 0.7, x + 0.1 - W * 0.7, 0.96 - W * 0.7, YELLOW)


def i_postProcessing(d):  # the tone-mapping stage: a tone curve
    d.rect(0.04, 0.04, 0.96, 0.96, INK, 0.08)
    d.rect(0.04 + W, 0.04 + W, 0.96 - W, 0.96 - W, vertical((70, 74, 84), (30, 32, 38)), 0.06)
    for t in (0.35, 0.65):
        d.line(0.1, t, 0.9, t, 0.02, DARKGREY)
        d.line(t, 0.1, t, 0.9, 0.02, DARKGREY)
    pts = [(0.1 + 0.8 * t, 0.9 - 0.8 * (t + 0.16 * math.sin(2 * math.pi * t))) for t in
           [i / 16 for i in range(17)]]
    d.polyline(pts, 0.09, YELLOW)
    d.disc(0.5, 0.5, 0.06, PAPER)


def i_rawdevelopment(d):  # a camera
    d.rect(0.04, 0.26, 0.96, 0.86, INK, 0.08)
    d.rect(0.04 + W, 0.26 + W, 0.96 - W, 0.86 - W, vertical(GREY, DARKGREY, 0.26, 0.86), 0.06)
    d.rect(0.3, 0.14, 0.6, 0.3, INK)
    d.disc(0.52, 0.56, 0.24, INK)
    d.disc(0.52, 0.56, 0.24 - W, (60, 80, 120))
    d.disc(0.52, 0.56, 0.1, LIGHTBLUE)
    d.rect(0.76, 0.34, 0.88, 0.42, SUN)


def i_ResetWindowPositions(d):
    window_frame(d, 0.04, 0.08, 0.8, 0.72)
    curved_arrow(d, 0.66, 0.66, 0.28, 200, 470, GREEN, 0.12)


def i_properties(d):
    gear(d, 0.5, 0.5, 0.46)


def i_Web(d):  # a globe
    d.disc(0.5, 0.5, 0.46, INK)
    d.disc(0.5, 0.5, 0.46 - W, vertical(LIGHTBLUE, BLUE, 0.04, 0.96))
    d.poly([(0.24, 0.24), (0.42, 0.18), (0.5, 0.34), (0.38, 0.5), (0.42, 0.7), (0.28, 0.74), (0.16, 0.5)], GREEN)
    d.poly([(0.6, 0.5), (0.82, 0.44), (0.86, 0.66), (0.7, 0.82), (0.62, 0.68)], GREEN)
    d.ring(0.5, 0.5, 0.46 - W * 0.5, W * 0.6, INK)
    d.line(0.06, 0.5, 0.94, 0.5, 0.025, (230, 240, 255, 160))
    d.ring(0.5, 0.5, 0.22, 0.025, (230, 240, 255, 160))


def i_Help(d):
    badge(d, 0.5, 0.5, 0.46, BLUE, glyph_question)


def i_help(d):  # the information window
    badge(d, 0.5, 0.5, 0.46, BLUE, glyph_info)


def i_About(d):
    badge(d, 0.5, 0.5, 0.46, GREEN, glyph_info)


def i_Statistic(d):  # a bar chart
    d.line(0.08, 0.92, 0.94, 0.92, W, INK)
    d.line(0.08, 0.06, 0.08, 0.92, W, INK)
    for i, (hgt, c) in enumerate(((0.36, BLUE), (0.62, GREEN), (0.46, YELLOW), (0.8, RED))):
        x = 0.15 + i * 0.2
        d.rect(x, 0.9 - hgt, x + 0.19, 0.9, INK)
        d.rect(x + W * 0.6, 0.9 - hgt + W * 0.6, x + 0.19 - W * 0.6, 0.9, c)


def i_Benchmark(d):  # a speed gauge
    d.disc(0.5, 0.6, 0.46, INK)
    d.disc(0.5, 0.6, 0.46 - W, PAPER)
    d.ring(0.5, 0.6, 0.36, 0.1, GREEN, 100, 180)
    d.ring(0.5, 0.6, 0.36, 0.1, YELLOW, 40, 100)
    d.ring(0.5, 0.6, 0.36, 0.1, RED, 0, 40)
    d.rect(0.04, 0.74, 0.96, 0.98, (0, 0, 0, 0))
    d.line(0.5, 0.6, 0.78, 0.36, 0.08, INK)
    d.disc(0.5, 0.6, 0.08, INK)


def i_showExifInfo(d):  # the picture's data sheet
    document(d, 0.12, 0.04, 0.82, 0.96, lines=4)
    d.disc(0.7, 0.26, 0.2, INK)
    d.disc(0.7, 0.26, 0.2 - W, (60, 80, 120))
    d.disc(0.7, 0.26, 0.07, LIGHTBLUE)


def histogram_shape(d, x0, y0, x1, y1, colour):
    pts = [(x0, y1)]
    for i in range(21):
        t = i / 20
        hgt = 0.55 * math.exp(-((t - 0.32) / 0.16) ** 2) + 0.8 * math.exp(-((t - 0.72) / 0.12) ** 2) + 0.05
        pts.append((x0 + (x1 - x0) * t, y1 - (y1 - y0) * min(1.0, hgt)))
    pts.append((x1, y1))
    d.poly(pts, colour)


def i_histogramm(d):
    d.rect(0.04, 0.1, 0.96, 0.9, INK, 0.06)
    d.rect(0.04 + W, 0.1 + W, 0.96 - W, 0.9 - W, (46, 48, 56), 0.04)
    histogram_shape(d, 0.1, 0.18, 0.9, 0.84, vertical(PAPER, GREY, 0.18, 0.84))


def i_HideInterface(d):  # show or hide the panels: a frame with corner arrows
    d.rect(0.26, 0.26, 0.74, 0.74, INK)
    d.rect(0.26 + W, 0.26 + W, 0.74 - W, 0.74 - W, SKY)
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        cx, cy = 0.04 + sx * 0.92, 0.04 + sy * 0.92
        dx, dy = (1 if sx == 0 else -1), (1 if sy == 0 else -1)
        d.poly([(cx, cy), (cx + dx * 0.24, cy), (cx, cy + dy * 0.24)], BLUE)
        d.line(cx, cy, cx + dx * 0.2, cy + dy * 0.2, 0.08, BLUE)


# The colour themes: background, box, accent and text colours of each fixed theme.
THEMES = [
    ("4e4e4e", "5e5e5e", "8f8f9f", "d1d1d1"),
    ("2e2e29", "2e2e29", "6f6f5f", "d1d1cb"),
    ("2e2e2e", "2e2e2e", "6f6f6f", "d1d1d1"),
    ("aeaeae", "eeeeee", "cfcfcf", "272727"),
    ("2e2e3e", "2e2e3e", "6f6f7f", "d1d1e1"),
    ("3e3737", "3e3737", "7f7777", "e1d7d7"),
    ("3e372e", "3e372f", "7f776f", "e1d7cf"),
]


def hexc(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def theme_icon(k):
    back, box, accent, text = (hexc(c) for c in THEMES[k])

    def draw(d):
        d.rect(0.04, 0.04, 0.96, 0.96, INK, 0.12)
        d.rect(0.04 + W, 0.04 + W, 0.96 - W, 0.96 - W, vertical(mix(back, (255, 255, 255), 0.12), back), 0.1)
        d.rect(0.16, 0.18, 0.84, 0.34, box, 0.04)
        d.line(0.22, 0.26, 0.6, 0.26, 0.06, text)
        d.rect(0.16, 0.46, 0.84, 0.62, accent, 0.06)
        d.rect(0.16, 0.72, 0.5, 0.84, text, 0.03)
    return draw


def i_StyleSheetFree(d):  # any colour: a colour wheel
    def hue(u, v):
        a = (math.atan2(0.5 - v, u - 0.5) / (2 * math.pi)) % 1.0
        h6 = a * 6
        i, f = int(h6) % 6, h6 - int(h6)
        rgb = [(1, f, 0), (1 - f, 1, 0), (0, 1, f), (0, 1 - f, 1), (f, 0, 1), (1, 0, 1 - f)][i]
        return tuple(int(60 + 180 * c) for c in rgb)
    d.disc(0.5, 0.5, 0.46, INK)
    d.disc(0.5, 0.5, 0.46 - W, hue)
    d.disc(0.5, 0.5, 0.16, INK)
    d.disc(0.5, 0.5, 0.16 - W, (95, 95, 95))


def i_StyleMenu(d):  # a painter's palette
    d.disc(0.5, 0.52, 0.46, INK)
    d.disc(0.5, 0.52, 0.46 - W, (222, 196, 150))
    d.disc(0.7, 0.72, 0.1, INK)
    d.disc(0.7, 0.72, 0.1 - W * 0.6, (0, 0, 0, 0))
    for (x, y), c in zip(((0.3, 0.36), (0.5, 0.26), (0.7, 0.36), (0.3, 0.6)), (RED, YELLOW, GREEN, BLUE)):
        d.disc(x, y, 0.09, c)


def i_FrameColor(d):  # the surround of the picture: a frame around a grey card
    d.rect(0.04, 0.04, 0.96, 0.96, INK)
    d.rect(0.04 + W, 0.04 + W, 0.96 - W, 0.96 - W, vertical((200, 170, 120), (120, 90, 60)))
    d.rect(0.26, 0.26, 0.74, 0.74, INK)
    d.rect(0.26 + W, 0.26 + W, 0.74 - W, 0.74 - W, (128, 128, 128))


def i_PresetCombine(d):  # two preset tiles become one: two pictures and a plus
    picture(d, 0.02, 0.06, 0.58, 0.5, 0.5)
    picture(d, 0.3, 0.34, 0.86, 0.78, 1.0)
    plus(d, 0.8, 0.8, 0.18)


def i_PresetImport(d):  # a preset sheet with an arrow coming in
    document(d, 0.36, 0.04, 0.96, 0.96)
    arrow(d, 0.02, 0.5, 0.6, 0.5, GREEN)


def i_PresetExport(d):  # a preset sheet with an arrow going out
    document(d, 0.04, 0.04, 0.64, 0.96)
    arrow(d, 0.4, 0.5, 0.98, 0.5, BLUE)


# The central preview's buttons ------------------------------------------------------------------------

def i_PreviewMode(d):  # a small picture inside the large one's frame
    d.frame(0.04, 0.1, 0.96, 0.9, W * 1.4, GREY)
    picture(d, 0.34, 0.36, 0.9, 0.84)


def i_Zoom1to1(d):  # one to one
    d.rect(0.04, 0.14, 0.96, 0.86, PAPER, 0.08)
    d.frame(0.04, 0.14, 0.96, 0.86, W, INK, 0.08)
    for x in (0.24, 0.76):
        d.line(x, 0.3, x, 0.72, 0.11, INK)
    d.disc(0.5, 0.4, 0.06, INK)
    d.disc(0.5, 0.62, 0.06, INK)


def i_ZoomFit2Screen(d):  # a picture with four arrows to the edges
    picture(d, 0.26, 0.3, 0.74, 0.7)
    for x0, y0, x1, y1 in ((0.22, 0.26, 0.02, 0.06), (0.78, 0.26, 0.98, 0.06), (0.22, 0.74, 0.02, 0.94),
                           (0.78, 0.74, 0.98, 0.94)):
        arrow(d, x0, y0, x1, y1, LIGHTBLUE, 0.1, 0.3)


def i_Geometrie(d):  # the geometry tools: a set square
    d.outlined_poly([(0.06, 0.94), (0.06, 0.08), (0.94, 0.94)], YELLOW, INK, W)
    d.outlined_poly([(0.26, 0.76), (0.26, 0.52), (0.5, 0.76)], (0, 0, 0, 0), INK, W)


def i_Mirror(d):  # left and right exchange
    d.line(0.5, 0.04, 0.5, 0.96, W, GREY)
    d.outlined_poly([(0.42, 0.2), (0.42, 0.8), (0.06, 0.8)], BLUE, INK, W)
    d.outlined_poly([(0.58, 0.2), (0.58, 0.8), (0.94, 0.8)], PAPER, INK, W)


def i_Flip(d):  # top and bottom exchange
    d.line(0.04, 0.5, 0.96, 0.5, W, GREY)
    d.outlined_poly([(0.2, 0.42), (0.8, 0.42), (0.8, 0.06)], BLUE, INK, W)
    d.outlined_poly([(0.2, 0.58), (0.8, 0.58), (0.8, 0.94)], PAPER, INK, W)


def i_RotateLeft(d):
    picture(d, 0.3, 0.36, 0.92, 0.92)
    curved_arrow(d, 0.38, 0.46, 0.32, 350, 190, GREEN, 0.12)


def i_RotateRight(d):
    picture(d, 0.08, 0.36, 0.7, 0.92)
    curved_arrow(d, 0.62, 0.46, 0.32, 190, 350, GREEN, 0.12, clockwise=True)


# Panel buttons ----------------------------------------------------------------------------------------

def i_PresetCombineAdd(d):  # A and B side by side: two tiles joined by a plus
    picture(d, 0.02, 0.2, 0.44, 0.8, 0.6)
    picture(d, 0.56, 0.2, 0.98, 0.8, 1.0)
    plus(d, 0.5, 0.5, 0.2)


def i_TiefenkarteSpeichern(d):  # the depth map: near light, far dark, onto the disk
    d.rect(0.04, 0.04, 0.76, 0.76, vertical((30, 30, 34), (240, 240, 240)))
    d.frame(0.04, 0.04, 0.76, 0.76, W, INK)
    floppy(d, 0.46, 0.46, 0.98, 0.98)


def i_PresetCopy(d):
    document(d, 0.04, 0.04, 0.66, 0.8)
    document(d, 0.3, 0.2, 0.92, 0.96)
    plus(d, 0.76, 0.78, 0.2)


def i_PresetToDefault(d):
    curved_arrow(d, 0.5, 0.52, 0.38, 20, 300, BLUE, 0.14)


def i_PresetSave(d):
    floppy(d, 0.08, 0.08, 0.92, 0.92)


def i_PresetEdit(d):
    pencil(d, 0.1, 0.9, 0.9, 0.1)


def i_PresetDelete(d):
    d.line(0.16, 0.16, 0.84, 0.84, 0.18, RED)
    d.line(0.84, 0.16, 0.16, 0.84, 0.18, RED)


def i_PresetUp(d):
    d.outlined_poly([(0.5, 0.1), (0.92, 0.8), (0.08, 0.8)], LIGHTBLUE, INK, W)


def i_PresetDown(d):
    d.outlined_poly([(0.5, 0.9), (0.92, 0.2), (0.08, 0.2)], LIGHTBLUE, INK, W)



# The later form's repair and review tools ----------------------------------------------------------

def stencil(d, cx, cy, r, colour=PAPER, dashed=False):
    """A stencil's circle: solid for a target, dashed for a source."""
    if not dashed:
        d.ring(cx, cy, r + W * 0.5, W * 2.2, INK)
        d.ring(cx, cy, r, W * 1.2, colour)
        return
    for k in range(8):
        a = k * 45 - 11
        d.ring(cx, cy, r + W * 0.5, W * 2.2, INK, a, a + 22)
        d.ring(cx, cy, r, W * 1.2, colour, a, a + 22)


def cross(d, cx, cy, s, colour=RED):
    d.line(cx - s, cy - s, cx + s, cy + s, 0.2, INK)
    d.line(cx + s, cy - s, cx - s, cy + s, 0.2, INK)
    d.line(cx - s, cy - s, cx + s, cy + s, 0.12, colour)
    d.line(cx + s, cy - s, cx - s, cy + s, 0.12, colour)


def i_StencilPainter(d):  # a picture with a repaired spot and its source
    picture(d, 0.04, 0.14, 0.96, 0.86)
    stencil(d, 0.3, 0.62, 0.14)
    stencil(d, 0.7, 0.62, 0.14, dashed=True)


def i_StencilView(d):  # target and source joined
    d.rect(0.04, 0.14, 0.96, 0.86, INK, 0.08)
    d.rect(0.04 + W, 0.14 + W, 0.96 - W, 0.86 - W, GREY, 0.06)
    d.line(0.42, 0.5, 0.58, 0.5, W * 1.4, PAPER)
    stencil(d, 0.28, 0.5, 0.16)
    stencil(d, 0.72, 0.5, 0.16, dashed=True)


def i_StencilShowVariation(d):  # the structure view: bright edges on dark
    d.rect(0.04, 0.14, 0.96, 0.86, INK, 0.08)
    d.polyline([(0.12, 0.7), (0.35, 0.3), (0.55, 0.62), (0.88, 0.24)], 0.08, PAPER)
    d.disc(0.7, 0.68, 0.08, YELLOW)


def i_StencilActive(d):  # a picture with its correction on
    picture(d, 0.04, 0.14, 0.96, 0.86)
    stencil(d, 0.5, 0.5, 0.2, SUN)


def i_StencilShowSources(d):
    d.rect(0.04, 0.14, 0.96, 0.86, GREY, 0.08)
    stencil(d, 0.5, 0.5, 0.26, PAPER, dashed=True)


def i_StencilRecalcAll(d):
    stencil(d, 0.5, 0.5, 0.18)
    curved_arrow(d, 0.5, 0.5, 0.42, 30, 300, GREEN, 0.1)


def i_StencilDeleteAll(d):
    stencil(d, 0.3, 0.36, 0.17)
    stencil(d, 0.62, 0.6, 0.17)
    cross(d, 0.72, 0.3, 0.16)


def i_StencilNew(d):
    stencil(d, 0.42, 0.56, 0.3)
    plus(d, 0.76, 0.26, 0.18)


def i_StencilBestMatch(d):  # the source found for the target
    stencil(d, 0.26, 0.5, 0.18)
    stencil(d, 0.74, 0.5, 0.18, LIGHTBLUE, dashed=True)
    arrow(d, 0.62, 0.5, 0.4, 0.5, GREEN, 0.1, 0.1)


def i_StencilDelete(d):
    stencil(d, 0.42, 0.56, 0.3)
    cross(d, 0.72, 0.3, 0.16)


def i_SequenceEnableBlend(d):  # two pictures fading into each other
    picture(d, 0.04, 0.1, 0.66, 0.62, 0.45)
    picture(d, 0.34, 0.38, 0.96, 0.9)


def i_SequenceFlipFlop(d):
    arrow(d, 0.3, 0.34, 0.94, 0.34, LIGHTBLUE, 0.14, 0.2)
    arrow(d, 0.7, 0.66, 0.06, 0.66, LIGHTBLUE, 0.14, 0.2)


def i_SequenceForward(d):
    arrow(d, 0.08, 0.5, 0.92, 0.5, GREEN, 0.2, 0.28)


def i_SequenceBackward(d):
    arrow(d, 0.92, 0.5, 0.08, 0.5, GREEN, 0.2, 0.28)


def i_SequencePlay(d):  # play and pause in one
    d.outlined_poly([(0.08, 0.2), (0.52, 0.5), (0.08, 0.8)], GREEN, INK, W)
    for x in (0.62, 0.8):
        d.rect(x - W, 0.2 - W, x + 0.12 + W, 0.8 + W, INK)
        d.rect(x, 0.2, x + 0.12, 0.8, PAPER)


def i_SetDefault(d):  # back to the start
    curved_arrow(d, 0.5, 0.52, 0.36, 300, 120, BLUE, 0.14, clockwise=True)
    d.disc(0.5, 0.52, 0.09, INK)


# The windows' own buttons: batch boxes, compare dock, geometry painter, panorama view, progress ----------

def series(d, x0, y0, light=1.0):
    """A bracket of three small pictures in a row, dark to light; light < 1 dims the whole row."""
    for i, k in enumerate((0.4, 0.7, 1.0)):
        picture(d, x0 + i * 0.2, y0 + i * 0.12, x0 + i * 0.2 + 0.46, y0 + i * 0.12 + 0.36, k * light)


def minus(d, cx, cy, s, colour=RED):
    d.rect(cx - s, cy - s * 0.38, cx + s, cy + s * 0.38, INK)
    t = W * 0.8
    d.rect(cx - s + t, cy - s * 0.38 + t, cx + s - t, cy + s * 0.38 - t, colour)


def i_BatchSeriesLoad(d):  # the bracket opened as a project
    folder(d, 0.3, 0.3, 0.98, 0.94, YELLOW, open_=True)
    series(d, 0.02, 0.04)


def i_BatchSeriesDeactivate(d):  # the bracket dimmed, with a "no" sign
    series(d, 0.02, 0.04, 0.45)
    d.disc(0.72, 0.72, 0.24, INK)
    d.disc(0.72, 0.72, 0.24 - W, PAPER)
    d.ring(0.72, 0.72, 0.24 - W, 0.07, DARKGREY)
    d.line(0.58, 0.58, 0.86, 0.86, 0.07, DARKGREY)


def i_BatchSeriesDelete(d):
    series(d, 0.02, 0.04)
    cross(d, 0.76, 0.76, 0.16)


def i_BatchSeriesNew(d):  # one picture moved out into a row of its own
    picture(d, 0.02, 0.06, 0.5, 0.44)
    d.rect(0.5, 0.56, 0.98, 0.94, (0, 0, 0, 0))
    d.frame(0.5, 0.56, 0.98, 0.94, W, DARKGREY)
    arrow(d, 0.26, 0.5, 0.6, 0.8, GREEN, 0.12, 0.18)
    plus(d, 0.8, 0.76, 0.12)


def scissors(d, cx, cy, s):
    """Open scissors, blades up, handles down."""
    for sx in (-1, 1):
        d.line(cx + sx * s * 0.8, cy - s, cx - sx * s * 0.35, cy + s * 0.45, 0.13, INK)
        d.line(cx + sx * s * 0.8, cy - s, cx - sx * s * 0.35, cy + s * 0.45, 0.13 - 2 * W, GREY)
    for sx in (-1, 1):
        d.ring(cx + sx * s * 0.55, cy + s * 0.72, s * 0.36, s * 0.24, INK)
        d.ring(cx + sx * s * 0.55, cy + s * 0.72, s * 0.36 - W, s * 0.24 - 2 * W, RED)


def i_BatchImageCut(d):
    picture(d, 0.02, 0.04, 0.64, 0.5)
    scissors(d, 0.66, 0.6, 0.3)


def i_BatchImagePaste(d):  # a clipboard with the picture on it
    d.rect(0.1, 0.1, 0.82, 0.96, INK, 0.06)
    d.rect(0.1 + W, 0.1 + W, 0.82 - W, 0.96 - W, (196, 150, 96), 0.04)
    d.rect(0.3, 0.04, 0.62, 0.18, INK, 0.04)
    d.rect(0.3 + W, 0.04 + W, 0.62 - W, 0.18 - W, GREY)
    picture(d, 0.3, 0.38, 0.98, 0.9)


def i_BatchImageDelete(d):
    picture(d, 0.02, 0.14, 0.78, 0.72)
    cross(d, 0.76, 0.74, 0.16)


def split_frame(d, dark_side, light_side):
    """The compare view: one frame, the part inside dark_side (a polygon) shown dark, the rest light."""
    d.rect(0.04, 0.04, 0.96, 0.96, INK, 0.06)
    d.rect(0.04 + W, 0.04 + W, 0.96 - W, 0.96 - W, vertical(SKY, PAPER, 0.04, 0.96), 0.04)
    d.poly(dark_side, (70, 74, 84))
    d.line(light_side[0][0], light_side[0][1], light_side[1][0], light_side[1][1], 0.07, YELLOW)


def compare_split(kind, flipped):
    """The four ways of dividing the compare view; flipped shows the two sides exchanged."""
    a, b = 0.04 + W, 0.96 - W
    halves = {
        "Vertikal": ([(a, a), (0.5, a), (0.5, b), (a, b)], [(0.5, 0.02), (0.5, 0.98)],
                     [(0.5, a), (b, a), (b, b), (0.5, b)]),
        "Horizontal": ([(a, a), (b, a), (b, 0.5), (a, 0.5)], [(0.02, 0.5), (0.98, 0.5)],
                       [(a, 0.5), (b, 0.5), (b, b), (a, b)]),
        "Diagonal1": ([(a, a), (b, a), (a, b)], [(0.98, 0.02), (0.02, 0.98)], [(b, a), (b, b), (a, b)]),
        "Diagonal2": ([(a, a), (b, b), (a, b)], [(0.02, 0.02), (0.98, 0.98)], [(a, a), (b, a), (b, b)]),
    }
    first, edge, second = halves[kind]

    def draw(d):
        split_frame(d, second if flipped else first, edge)
    return draw


def i_CompareBufferFlip(d):  # the two pictures exchange their places
    d.rect(0.04, 0.22, 0.5, 0.78, (70, 74, 84))
    d.rect(0.5, 0.22, 0.96, 0.78, SKY)
    d.frame(0.04, 0.22, 0.96, 0.78, W, INK)
    arrow(d, 0.2, 0.14, 0.84, 0.14, GREEN, 0.12, 0.16)
    arrow(d, 0.8, 0.86, 0.16, 0.86, GREEN, 0.12, 0.16)


def luminance_bar(d, lo, hi):
    """A luminance wedge from black to white; the part lo..hi marked as selected."""
    d.rect(0.04, 0.3, 0.96, 0.7, INK)
    d.rect(0.04 + W, 0.3 + W, 0.96 - W, 0.7 - W,
           lambda u, v: mix((10, 10, 10), (250, 250, 250), (u - 0.1) / 0.8))
    x0, x1 = 0.04 + 0.92 * lo, 0.04 + 0.92 * hi
    d.frame(x0, 0.18, x1, 0.82, W * 1.3, RED)


def i_CompareLuminanceSelectOnOff(d):
    luminance_bar(d, 0.3, 0.7)
    d.disc(0.8, 0.8, 0.16, INK)
    d.disc(0.8, 0.8, 0.16 - W, GREEN)


def luminance_select(k):
    lo = (0.0, 0.33, 0.66)[k]

    def draw(d):
        luminance_bar(d, lo, lo + 0.34)
    return draw


def shape_square(d, x0, y0, x1, y1, colour):
    d.rect(x0, y0, x1, y1, INK, 0.04)
    d.rect(x0 + W, y0 + W, x1 - W, y1 - W, colour, 0.03)


def i_GeometryAddPositive(d):  # a shape that brings its area in
    shape_square(d, 0.04, 0.16, 0.7, 0.82, mix(GREEN, PAPER, 0.4))
    plus(d, 0.76, 0.76, 0.2)


def i_GeometryAddNegative(d):  # a shape that keeps its area out
    shape_square(d, 0.04, 0.16, 0.7, 0.82, mix(RED, PAPER, 0.4))
    minus(d, 0.76, 0.76, 0.2)


def i_GeometryDuplicate(d):
    shape_square(d, 0.04, 0.04, 0.62, 0.62, mix(BLUE, PAPER, 0.5))
    shape_square(d, 0.38, 0.38, 0.96, 0.96, LIGHTBLUE)


def i_GeometryInvert(d):  # inside and outside exchange
    d.rect(0.04, 0.04, 0.96, 0.96, INK)
    d.rect(0.04 + W, 0.04 + W, 0.96 - W, 0.96 - W, mix(GREEN, PAPER, 0.3))
    d.disc(0.5, 0.5, 0.3, INK)
    d.disc(0.5, 0.5, 0.3 - W, mix(RED, PAPER, 0.3))
    d.line(0.5, 0.2 + W, 0.5, 0.8 - W, W, INK)


def i_GeometrySingleDelete(d):
    shape_square(d, 0.04, 0.16, 0.7, 0.82, LIGHTBLUE)
    cross(d, 0.76, 0.76, 0.16)


def geometry_display(count):
    """The shapes drawn over the picture: none, the selected one, or all."""
    def draw(d):
        d.rect(0.04, 0.1, 0.96, 0.9, INK, 0.06)
        d.rect(0.04 + W, 0.1 + W, 0.96 - W, 0.9 - W, (70, 74, 84), 0.04)
        spots = ((0.36, 0.44, YELLOW), (0.68, 0.36, LIGHTBLUE), (0.58, 0.68, LIGHTBLUE))
        for cx, cy, c in spots[:count]:
            d.frame(cx - 0.16, cy - 0.14, cx + 0.16, cy + 0.14, W * 1.2, c)
        if count == 0:
            d.line(0.2, 0.78, 0.8, 0.22, 0.07, GREY)
    return draw


def mouse(d, cx, cy):
    d.rect(cx - 0.2, cy - 0.28, cx + 0.2, cy + 0.28, INK, 0.2)
    d.rect(cx - 0.2 + W, cy - 0.28 + W, cx + 0.2 - W, cy + 0.28 - W, PAPER, 0.17)
    d.line(cx, cy - 0.28, cx, cy - 0.04, W, INK)
    d.line(cx - 0.2, cy - 0.04, cx + 0.2, cy - 0.04, W, INK)


def i_MouseInvertHorizontal(d):  # left and right of the mouse exchanged
    mouse(d, 0.5, 0.3)
    arrow(d, 0.46, 0.8, 0.98, 0.8, LIGHTBLUE, 0.16, 0.24)
    arrow(d, 0.54, 0.8, 0.02, 0.8, LIGHTBLUE, 0.16, 0.24)


def i_MouseInvertVertikal(d):  # up and down of the mouse exchanged
    mouse(d, 0.3, 0.5)
    arrow(d, 0.78, 0.54, 0.78, 0.02, LIGHTBLUE, 0.16, 0.24)
    arrow(d, 0.78, 0.46, 0.78, 0.98, LIGHTBLUE, 0.16, 0.24)


def i_PfeilRechts(d):
    arrow(d, 0.06, 0.5, 0.94, 0.5, LIGHTBLUE, 0.2, 0.3)


def i_Pipette(d):  # an eyedropper lying from the lower left to the upper right
    d.line(0.1, 0.9, 0.56, 0.44, 0.2, INK)
    d.line(0.1, 0.9, 0.56, 0.44, 0.2 - 2 * W, (220, 235, 250))
    d.line(0.24, 0.76, 0.5, 0.5, 0.2 - 2 * W, BLUE)
    d.line(0.48, 0.52, 0.72, 0.28, 0.32, INK)
    d.disc(0.76, 0.24, 0.2, INK)
    d.disc(0.76, 0.24, 0.2 - W, DARKGREY)
    d.disc(0.05, 0.95, 0.05, BLUE)


def i_ProgressWait(d):  # a clock
    d.disc(0.5, 0.5, 0.46, INK)
    d.disc(0.5, 0.5, 0.46 - W, PAPER)
    for k in range(12):
        a = math.radians(k * 30)
        d.line(0.5 + math.cos(a) * 0.32, 0.5 + math.sin(a) * 0.32, 0.5 + math.cos(a) * 0.36,
               0.5 + math.sin(a) * 0.36, W, DARKGREY)
    d.line(0.5, 0.5, 0.5, 0.2, 0.08, INK)
    d.line(0.5, 0.5, 0.72, 0.5, 0.08, INK)
    d.disc(0.5, 0.5, 0.06, RED)


def i_ProgressContinue(d):
    d.outlined_poly([(0.18, 0.08), (0.9, 0.5), (0.18, 0.92)], GREEN, INK, W)


def i_ProgressStop(d):
    d.rect(0.12, 0.12, 0.88, 0.88, INK, 0.08)
    d.rect(0.12 + W, 0.12 + W, 0.88 - W, 0.88 - W, vertical((240, 130, 120), RED, 0.12, 0.88), 0.06)


def glyph_forward(d, cx, cy, r):
    arrow(d, cx - r * 0.55, cy, cx + r * 0.62, cy, PAPER, r * 0.34, r * 0.5)


def i_Continue(d):  # go on with the settings made
    badge(d, 0.5, 0.5, 0.46, GREEN, glyph_forward)


def i_ProgrammSymbol(d):  # the program: a bracket's exposures rising from dark to light
    d.rect(0.02, 0.02, 0.98, 0.98, INK, 0.16)
    d.rect(0.02 + W, 0.02 + W, 0.98 - W, 0.98 - W, vertical(LIGHTBLUE, BLUE, 0.02, 0.98), 0.14)
    for i in range(5):
        x = 0.14 + i * 0.15
        top = 0.7 - i * 0.12
        d.rect(x, top, x + 0.11, 0.86, INK)
        d.rect(x + W * 0.6, top + W * 0.6, x + 0.11 - W * 0.6, 0.86 - W * 0.6,
               mix((40, 40, 50), SUN, i / 4))


ICONS_WINDOWS = {
    "BatchSeriesLoad": i_BatchSeriesLoad, "BatchSeriesDeactivate": i_BatchSeriesDeactivate,
    "BatchSeriesDelete": i_BatchSeriesDelete, "BatchSeriesNew": i_BatchSeriesNew,
    "BatchImageCut": i_BatchImageCut, "BatchImagePaste": i_BatchImagePaste,
    "BatchImageDelete": i_BatchImageDelete,
    # the batch window's button that opens the RAW development window: the camera of its menu action
    "rawdevelopmentSmall": i_rawdevelopment,
    "CompareBufferFlip": i_CompareBufferFlip, "CompareLuminanceSelectOnOff": i_CompareLuminanceSelectOnOff,
    "GeometryAddPositive": i_GeometryAddPositive, "GeometryAddNegative": i_GeometryAddNegative,
    "GeometryDuplicate": i_GeometryDuplicate, "GeometryInvert": i_GeometryInvert,
    "GeometrySingleDelete": i_GeometrySingleDelete, "GeometryShowNone": geometry_display(0),
    "GeometryShowSingle": geometry_display(1), "GeometryShowAll": geometry_display(3),
    "MouseInvertHorizontal": i_MouseInvertHorizontal, "MouseInvertVertikal": i_MouseInvertVertikal,
    "PfeilRechts": i_PfeilRechts, "Pipette": i_Pipette, "ProgressWait": i_ProgressWait,
    "ProgressContinue": i_ProgressContinue, "ProgressStop": i_ProgressStop, "Continue": i_Continue,
    "ProgrammSymbol": i_ProgrammSymbol, "ProgrammSmybol": i_ProgrammSymbol,
}
for _kind in ("Vertikal", "Horizontal", "Diagonal1", "Diagonal2"):
    ICONS_WINDOWS["Compare" + _kind] = compare_split(_kind, False)
    ICONS_WINDOWS["Compare" + _kind + "Flipped"] = compare_split(_kind, True)
for _k in range(3):
    ICONS_WINDOWS["CompareLuminanceSelect%d" % (_k + 1)] = luminance_select(_k)


# The raw development window's picture kinds ---------------------------------------------------------------

def scene(d, top, bottom):
    """A rounded frame with a sky or room gradient the kind's motif is drawn on."""
    d.rect(0.02, 0.08, 0.98, 0.92, INK, 0.08)
    d.rect(0.02 + W, 0.08 + W, 0.98 - W, 0.92 - W, vertical(top, bottom, 0.08, 0.92), 0.06)


def i_ImageTypeLandscape(d):
    picture(d, 0.02, 0.08, 0.98, 0.92)


def i_ImageTypeArchitecture(d):  # a house front with windows
    scene(d, SKY, PAPER)
    d.outlined_poly([(0.22, 0.86), (0.22, 0.4), (0.5, 0.18), (0.78, 0.4), (0.78, 0.86)], PAPER, INK, W)
    for x in (0.3, 0.56):
        for y in (0.46, 0.64):
            d.rect(x, y, x + 0.14, y + 0.12, BLUE)


def i_ImageTypeNight(d):  # the moon and stars over a dark hill
    scene(d, (20, 26, 60), (50, 60, 110))
    d.disc(0.66, 0.34, 0.18, SUN)
    d.disc(0.74, 0.28, 0.16, (28, 34, 72))
    for x, y in ((0.2, 0.24), (0.36, 0.4), (0.28, 0.56)):
        d.disc(x, y, 0.035, PAPER)
    d.poly([(0.02 + W, 0.92 - W), (0.02 + W, 0.74), (0.4, 0.64), (0.98 - W, 0.78), (0.98 - W, 0.92 - W)],
           (24, 40, 30))


def i_ImageTypePortrait(d):  # head and shoulders
    scene(d, LIGHTBLUE, SKY)
    d.disc(0.5, 0.38, 0.17, INK)
    d.disc(0.5, 0.38, 0.17 - W, (236, 196, 160))
    d.poly([(0.18, 0.92 - W), (0.26, 0.66), (0.5, 0.58), (0.74, 0.66), (0.82, 0.92 - W)], DARKYELLOW)


def i_ImageTypeVaults(d):  # an old vault's round arches
    scene(d, (90, 80, 70), (40, 36, 32))
    for cx in (0.3, 0.7):
        d.ring(cx, 0.5, 0.2, 0.07, (200, 180, 150), 0, 180)
        d.rect(cx - 0.2, 0.5, cx - 0.13, 0.86, (200, 180, 150))
        d.rect(cx + 0.13, 0.5, cx + 0.2, 0.86, (200, 180, 150))


def i_ImageTypeInterior(d):  # a room with a window and a lamp
    scene(d, PAPER, (196, 170, 130))
    d.rect(0.14, 0.2, 0.5, 0.58, INK)
    d.rect(0.14 + W, 0.2 + W, 0.5 - W, 0.58 - W, SKY)
    d.line(0.32, 0.2, 0.32, 0.58, W, INK)
    d.line(0.72, 0.08, 0.72, 0.3, W, INK)
    d.outlined_poly([(0.6, 0.44), (0.66, 0.3), (0.78, 0.3), (0.84, 0.44)], SUN, INK, W)
    d.rect(0.02 + W, 0.74, 0.98 - W, 0.92 - W, (120, 86, 56))


def i_ImageTypePlants(d):  # a flower on its stem
    scene(d, SKY, (200, 230, 200))
    d.line(0.5, 0.5, 0.5, 0.9, 0.07, HILL)
    d.poly([(0.5, 0.74), (0.74, 0.6), (0.66, 0.76)], HILL)
    for k in range(6):
        a = math.radians(k * 60)
        d.disc(0.5 + math.cos(a) * 0.14, 0.36 + math.sin(a) * 0.14, 0.1, RED)
    d.disc(0.5, 0.36, 0.08, SUN)


def i_ImageTypeWater(d):  # waves
    scene(d, SKY, (40, 90, 160))
    for y in (0.46, 0.62, 0.78):
        pts = [(0.06 + 0.88 * t / 12, y + 0.04 * math.sin(t * math.pi / 3)) for t in range(13)]
        d.polyline(pts, 0.06, PAPER)


def i_ImageTypeMacro(d):  # a magnifier over a small flower
    scene(d, (200, 230, 200), HILL)
    d.disc(0.4, 0.42, 0.28, INK)
    d.disc(0.4, 0.42, 0.28 - W, (230, 240, 250))
    for k in range(5):
        a = math.radians(k * 72 - 90)
        d.disc(0.4 + math.cos(a) * 0.1, 0.42 + math.sin(a) * 0.1, 0.07, RED)
    d.disc(0.4, 0.42, 0.05, SUN)
    d.line(0.6, 0.62, 0.88, 0.88, 0.12, INK)


ICONS_WINDOWS.update({
    "ImageType_01_Landschaft": i_ImageTypeLandscape, "ImageType_02_Architektur": i_ImageTypeArchitecture,
    "ImageType_03_Nachtaufnahme": i_ImageTypeNight, "ImageType_04_Portrait": i_ImageTypePortrait,
    "ImageType_05_Gewoelbe": i_ImageTypeVaults, "ImageType_06_Innenraum": i_ImageTypeInterior,
    "ImageType_07_Botanik": i_ImageTypePlants, "ImageType_08_Gewaesser": i_ImageTypeWater,
    "ImageType_09_Makroaufnahme": i_ImageTypeMacro,
})


# The crop window's caption buttons ---------------------------------------------------------------------

def letter_a(d, cx, base, h, colour=PAPER):
    """A capital A as strokes, h high, standing on base."""
    w = h * 0.42
    t = max(W * 1.4, h * 0.16)
    d.line(cx - w, base, cx, base - h, t + 2 * W, INK)
    d.line(cx + w, base, cx, base - h, t + 2 * W, INK)
    d.line(cx - w * 0.5, base - h * 0.36, cx + w * 0.5, base - h * 0.36, t * 0.8 + 2 * W, INK)
    d.line(cx - w, base, cx, base - h, t, colour)
    d.line(cx + w, base, cx, base - h, t, colour)
    d.line(cx - w * 0.5, base - h * 0.36, cx + w * 0.5, base - h * 0.36, t * 0.8, colour)


def crop_text_size(h):
    def draw(d):
        letter_a(d, 0.5, 0.5 + h / 2, h)
    return draw


def i_CropTextBackground(d):  # the caption on a box of its own
    d.rect(0.04, 0.18, 0.96, 0.82, INK, 0.06)
    d.rect(0.04 + W, 0.18 + W, 0.96 - W, 0.82 - W, DARKGREY, 0.04)
    letter_a(d, 0.5, 0.72, 0.44)


def crop_text_place(top):
    """The caption's place in the picture: a bar at the top or at the bottom of a frame."""
    def draw(d):
        picture(d, 0.04, 0.1, 0.96, 0.9)
        y0 = 0.18 if top else 0.66
        d.rect(0.14, y0, 0.86, y0 + 0.16, INK, 0.04)
        d.rect(0.14 + W, y0 + W, 0.86 - W, y0 + 0.16 - W, PAPER, 0.03)
    return draw


ICONS_WINDOWS.update({
    "CropTextSmall": crop_text_size(0.4), "CropTextMedium": crop_text_size(0.62),
    "CropTextLarge": crop_text_size(0.86), "CropTextBackground": i_CropTextBackground,
    "CropTextTop": crop_text_place(True), "CropTextBottom": crop_text_place(False),
})



# The post-processing panel's list commands: a filter list whose rows are switched on (green) or off.

def filter_rows(d, states):
    """A list of filter rows, each with its check box: True on, False off, None the selected row on."""
    d.rect(0.06, 0.06, 0.94, 0.94, INK, 0.06)
    d.rect(0.06 + W, 0.06 + W, 0.94 - W, 0.94 - W, PAPER, 0.04)
    n = len(states)
    step = (0.88 - 2 * W) / n
    for i, on in enumerate(states):
        y0 = 0.06 + W + i * step + 0.03
        y1 = y0 + step - 0.06
        if on is None:
            d.rect(0.06 + W, y0 - 0.02, 0.94 - W, y1 + 0.02, LIGHTBLUE)
        box = GREEN if on or on is None else GREY
        d.rect(0.14, y0, 0.14 + (y1 - y0), y1, INK)
        d.rect(0.14 + W * 0.7, y0 + W * 0.7, 0.14 + (y1 - y0) - W * 0.7, y1 - W * 0.7, box)
        d.line(0.14 + (y1 - y0) + 0.08, (y0 + y1) / 2, 0.84, (y0 + y1) / 2, W * 1.2, DARKGREY)


def i_FilterListAllActive(d):
    filter_rows(d, [True, True, True, True])


def i_FilterListAllInActive(d):
    filter_rows(d, [False, False, False, False])


def i_StacklistUptothis(d):  # every row down to the selected one
    filter_rows(d, [True, True, None, False])


def i_StacklistOnlythis(d):  # the selected row alone
    filter_rows(d, [False, None, False, False])


def i_RadiusDisplay(d):  # a circle with its radius drawn in
    d.ring(0.5, 0.5, 0.4, W * 1.4, INK)
    d.disc(0.5, 0.5, 0.08, RED)
    d.line(0.5, 0.5, 0.86, 0.32, W * 1.4, RED)


ICONS_WINDOWS.update({
    "FilterListAllActive": i_FilterListAllActive, "FilterListAllInActive": i_FilterListAllInActive,
    "StacklistAllActive": i_FilterListAllActive, "StacklistAllInActive": i_FilterListAllInActive,
    "StacklistUptothis": i_StacklistUptothis, "StacklistOnlythis": i_StacklistOnlythis,
    "RadiusDisplay": i_RadiusDisplay,
})

ICONS_LATER_TOOLS = {
    "StencilPainter": i_StencilPainter, "StencilView": i_StencilView,
    "StencilShowVariation": i_StencilShowVariation, "StencilActive": i_StencilActive,
    "StencilShowSources": i_StencilShowSources, "StencilRecalcAll": i_StencilRecalcAll,
    "StencilDeleteAll": i_StencilDeleteAll, "StencilNew": i_StencilNew, "StencilBestMatch": i_StencilBestMatch,
    "StencilDelete": i_StencilDelete, "SequenceEnableBlend": i_SequenceEnableBlend,
    "SequenceFlipFlop": i_SequenceFlipFlop, "SequenceForward": i_SequenceForward,
    "SequenceBackward": i_SequenceBackward, "SequencePlay": i_SequencePlay, "SetDefault": i_SetDefault,
}

ICONS = {
    "newProject": i_newProject, "openProject": i_openProject, "menuProject": i_menuProject,
    "saveProject": i_saveProject, "saveProjectAs": i_saveProjectAs, "loadImage": i_loadImage,
    "loadExposureLatitude": i_loadExposureLatitude, "batchbrowser": i_batchbrowser,
    "batch": i_batch,
    "saveResultImage": i_saveResultImage, "ErgebnisbildDrucken": i_ErgebnisbildDrucken,
    "sendResultImageToLumivo": i_sendResultImageToLumivo, "sendResultImageTo": i_sendResultImageTo,
    "UndoSpeichern": i_UndoSpeichern, "UndoLaden": i_UndoLaden, "Timeline": i_Timeline,
    "SequencePlayer": i_SequencePlayer, "panorama": i_panorama, "CompareWindow": i_CompareWindow,
    "ProgramQuit": i_ProgramQuit, "editExposureLatitude": i_editExposureLatitude,
    "postProcessing": i_postProcessing, "rawdevelopment": i_rawdevelopment,
    "ResetWindowPositions": i_ResetWindowPositions, "properties": i_properties, "Web": i_Web,
    "Help": i_Help, "help": i_help, "dialog-question": i_Help, "Statistic": i_Statistic, "Benchmark": i_Benchmark, "About": i_About,
    "showExifInfo": i_showExifInfo, "histogramm": i_histogramm, "HideInterface": i_HideInterface,
    "StyleSheetFree": i_StyleSheetFree, "StyleMenu": i_StyleMenu, "FrameColor": i_FrameColor,
    "PresetCombine": i_PresetCombine, "PresetImport": i_PresetImport, "PresetExport": i_PresetExport,
    "PreviewMode": i_PreviewMode, "Zoom1to1": i_Zoom1to1, "ZoomFit2Screen": i_ZoomFit2Screen,
    "Geometrie": i_Geometrie, "Mirror": i_Mirror, "Flip": i_Flip, "RotateLeft": i_RotateLeft,
    "RotateRight": i_RotateRight, "PresetCombineAdd": i_PresetCombineAdd,
    "TiefenkarteSpeichern": i_TiefenkarteSpeichern, "PresetCopy": i_PresetCopy,
    "PresetToDefault": i_PresetToDefault, "PresetSave": i_PresetSave, "PresetEdit": i_PresetEdit,
    "PresetDelete": i_PresetDelete, "PresetUp": i_PresetUp, "PresetDown": i_PresetDown,
}
for _k in range(7):
    ICONS["StyleSheet%d" % (_k + 1)] = theme_icon(_k)
ICONS.update(ICONS_LATER_TOOLS)
ICONS.update(ICONS_WINDOWS)
ICONS.update(ICONS_UNDO)


def render_icons(icons, names=None):
    """Writes each drawing of `icons` (name -> draw function) at 16 and 32 pixels; only `names` if given."""
    for name, draw in icons.items():
        if names and name not in names:
            continue
        d = Drawing()
        draw(d)
        for size in (16, 32):
            write_png(os.path.join(ROOT, "%dx%d" % (size, size), name + ".png"), size, size,
                      d.render(size, size, samples=4 if size == 32 else 6))


def main(names=None):
    render_icons(ICONS, names)


def contact_sheet(path):
    """All icons side by side on the dark tool-bar colour, 32 and 16 px, for looking at them."""
    names = list(ICONS)
    cols = 10
    rows = (len(names) + cols - 1) // cols
    cell = 56
    w, h = cols * cell, rows * cell
    sheet = [(46, 46, 46, 255)] * (w * h)
    for i, name in enumerate(names):
        d = Drawing()
        ICONS[name](d)
        for size, ox, oy in ((32, 4, 4), (16, 38, 4)):
            px = d.render(size, size)
            x0, y0 = (i % cols) * cell + ox, (i // cols) * cell + oy
            for y in range(size):
                for x in range(size):
                    r, g, b, a = px[y * size + x]
                    o = (y0 + y) * w + x0 + x
                    br, bg, bb, _ = sheet[o]
                    t = a / 255
                    sheet[o] = (int(r * t + br * (1 - t)), int(g * t + bg * (1 - t)), int(b * t + bb * (1 - t)), 255)
    write_png(path, w, h, sheet)


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--sheet":
        contact_sheet(sys.argv[2])
    else:
        main(sys.argv[1:] or None)
