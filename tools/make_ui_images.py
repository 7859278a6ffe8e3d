#!/usr/bin/env python3
"""Draws the small interface pictures (cursors, theme icons, check boxes, combo-box arrows) into
resources/; the action icons come from make_action_icons.py. Run by hand when a drawing changes; the
results are committed."""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def png(path, w, h, pixels):
    raw = b"".join(b"\x00" + bytes(c for p in pixels[y * w:(y + 1) * w] for c in p) for y in range(h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.p = [(0, 0, 0, 0)] * (w * h)

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y * self.w + x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            x = round(x0 + (x1 - x0) * i / n)
            y = round(y0 + (y1 - y0) * i / n)
            for dx in range(width):
                for dy in range(width):
                    self.set(x + dx, y + dy, c)

    def disc(self, cx, cy, r, c, ring=None):
        for y in range(self.h):
            for x in range(self.w):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if ring is None and d <= r:
                    self.set(x, y, c)
                elif ring is not None and r - ring <= d <= r:
                    self.set(x, y, c)

    def poly(self, pts, c):
        for y in range(self.h):
            for x in range(self.w):
                inside = False
                j = len(pts) - 1
                for i in range(len(pts)):
                    xi, yi = pts[i]
                    xj, yj = pts[j]
                    if (yi > y + 0.5) != (yj > y + 0.5) and x + 0.5 < (xj - xi) * (y + 0.5 - yi) / (yj - yi) + xi:
                        inside = not inside
                    j = i
                if inside:
                    self.set(x, y, c)

    def save(self, rel):
        png(os.path.join(ROOT, rel), self.w, self.h, self.p)


W = (255, 255, 255, 255)
K = (20, 20, 20, 255)
G = (160, 160, 170, 255)
A = (140, 140, 160, 255)
R = (220, 90, 80, 255)
GR = (90, 190, 110, 255)


def outlined(draw):
    """A cursor drawn in black with a white outline, so it shows on light and dark pictures."""
    c = Canvas(32, 32)
    draw(c, W, 3)
    draw(c, K, 1)
    return c


def cursors():
    def arrow(c, col, wdt):
        c.poly([(0, 0), (0, 22), (6, 16), (11, 26), (14, 25), (9, 15), (17, 15)], col if wdt == 1 else col)
    c = Canvas(32, 32)
    c.poly([(0, 0), (0, 24), (6, 18), (11, 28), (15, 26), (10, 16), (18, 16)], W)
    c.poly([(1, 2), (1, 21), (6, 16), (11, 26), (13, 25), (8, 15), (15, 15)], K)
    c.save("cursors/Cursor_Arrow.png")

    c = outlined(lambda c, col, w: (c.line(1, 30, 18, 13, col, w), c.line(16, 8, 24, 16, col, w + 1)))
    c.disc(24, 8, 5, K)
    c.save("cursors/Cursor_Pipette.png")

    for name, closed in (("ClosedHand", True), ("OpenHand", False)):
        c = Canvas(32, 32)
        c.rect(2, 6, 14, 15, W)
        c.rect(3, 7, 13, 14, G)
        if not closed:
            for x in (3, 6, 9, 12):
                c.rect(x, 1, x + 1, 7, G)
        c.frame(2, 6, 14, 15, K)
        c.save("cursors/Cursor_%s.png" % name)

    c = Canvas(32, 32)
    c.rect(15, 2, 17, 29, W)
    c.rect(2, 15, 29, 17, W)
    c.line(16, 3, 16, 28, K)
    c.line(3, 16, 28, 16, K)
    c.save("cursors/Cursor_Cross.png")

    for name, col, stamp in (("Paint", GR, False), ("PaintStamp", GR, True), ("Smooth", A, False),
                             ("SmoothStamp", A, True), ("DeGhost", (200, 200, 255, 255), False),
                             ("Clear", R, False), ("ClearStamp", R, True)):
        c = Canvas(32, 32)
        c.line(0, 0, 12, 12, K, 2)
        c.disc(18, 18, 9, col, ring=2)
        if stamp:
            c.disc(18, 18, 4, col)
        c.save("cursors/Cursor_%s.png" % name)

    c = Canvas(32, 32)
    c.line(1, 8, 16, 8, K, 2)
    c.poly([(12, 3), (18, 9), (12, 14)], K)
    c.line(8, 1, 8, 16, K, 2)
    c.save("cursors/Cursor_DragDirection.png")


def icons():
    base = "icons/silk/16x16/"
    c = Canvas(16, 16)
    c.poly([(3, 11), (8, 5), (13, 11)], (210, 210, 210, 255))
    c.save(base + "CollapsableArrowUp.png")
    c = Canvas(16, 16)
    c.poly([(3, 5), (13, 5), (8, 11)], (210, 210, 210, 255))
    c.save(base + "CollapsableArrowDown.png")


def checkboxes():
    """The check indicators and the combo-box arrows, the same in every theme: a light box in a dark frame
    stands out from any background (one of the two always does), and the dark mark reads on the light box.
    The arrows stand on the light field colour that the style sheet gives the drop-down button."""
    looks = {"": ((244, 244, 244), (42, 42, 42), (28, 28, 28)),
             "_hover": ((226, 234, 246), (42, 42, 42), (28, 28, 28)),
             "_pressed": ((206, 206, 206), (42, 42, 42), (28, 28, 28)),
             "_disabled": ((180, 180, 180), (110, 110, 110), (110, 110, 110))}
    for suffix, (fill, frame, tick) in looks.items():
        for checked in (True, False):
            c = Canvas(13, 13)
            c.rect(1, 1, 11, 11, fill + (255,))
            c.frame(0, 0, 12, 12, frame + (255,))
            if checked:
                c.line(3, 6, 5, 9, tick + (255,), 2)
                c.line(5, 9, 9, 3, tick + (255,), 2)
            c.save("styles/checkbox_%s%s.png" % ("checked" if checked else "unchecked", suffix))
    for suffix, col in (("", (28, 28, 28, 255)), ("_on", (0, 0, 0, 255))):
        c = Canvas(9, 6)
        c.poly([(0, 0), (9, 0), (4.5, 6)], col)
        c.save("styles/combobox_downarrow%s.png" % suffix)


if __name__ == "__main__":
    cursors()
    icons()
    checkboxes()
    import make_action_icons  # the action, menu and tool-bar icons
    make_action_icons.main()
