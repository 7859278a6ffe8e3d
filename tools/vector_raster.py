"""A tiny anti-aliased vector painter for the program's own pictures (icons, splash).

Shapes are described in a unit square (0..1 in x and y) and rendered at any size by supersampling, so
one drawing gives the 16 and the 32 pixel icon alike. Colours are (r, g, b) or (r, g, b, a) tuples or a
function (u, v) -> colour for gradients."""
import math
import os
import struct
import zlib


def write_png(path, w, h, rgba):
    """Writes 8-bit RGBA rows (a flat list of 4-tuples) as a PNG file."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for p in rgba[y * w:(y + 1) * w]:
            raw.extend(p)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def _seg_dist2(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / l2))
    ex, ey = x0 + t * dx - px, y0 + t * dy - py
    return ex * ex + ey * ey


class Shape:
    """A coverage test in unit coordinates with its bounding box and colour."""

    def __init__(self, inside, box, colour):
        self.inside, self.box, self.colour = inside, box, colour


class Drawing:
    def __init__(self):
        self.shapes = []

    def _add(self, inside, box, colour):
        self.shapes.append(Shape(inside, box, colour))
        return self

    def poly(self, pts, colour):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]

        def inside(x, y):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c
        return self._add(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def rect(self, x0, y0, x1, y1, colour, radius=0.0):
        r = min(radius, (x1 - x0) / 2, (y1 - y0) / 2)

        def inside(x, y):
            if x < x0 or x > x1 or y < y0 or y > y1:
                return False
            cx = min(max(x, x0 + r), x1 - r)
            cy = min(max(y, y0 + r), y1 - r)
            return (x - cx) ** 2 + (y - cy) ** 2 <= r * r + 1e-12
        return self._add(inside, (x0, y0, x1, y1), colour)

    def frame(self, x0, y0, x1, y1, width, colour, radius=0.0):
        """A rectangle's border of the given width, inside the rectangle."""
        outer = Drawing().rect(x0, y0, x1, y1, None, radius).shapes[0].inside
        inner = Drawing().rect(x0 + width, y0 + width, x1 - width, y1 - width, None,
                               max(0.0, radius - width)).shapes[0].inside
        return self._add(lambda x, y: outer(x, y) and not inner(x, y), (x0, y0, x1, y1), colour)

    def disc(self, cx, cy, r, colour):
        return self._add(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r),
                         colour)

    def ring(self, cx, cy, r, width, colour, start=None, end=None):
        """A circle's border of the given width; start/end in degrees (0 = right, counter-clockwise on
        screen) give an arc."""
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            if d > r or d < r - width:
                return False
            if start is None:
                return True
            a = math.degrees(math.atan2(cy - y, x - cx)) % 360
            s, e = start % 360, end % 360
            return s <= a <= e if s <= e else a >= s or a <= e
        return self._add(inside, (cx - r, cy - r, cx + r, cy + r), colour)

    def line(self, x0, y0, x1, y1, width, colour):
        h = width / 2
        return self._add(lambda x, y: _seg_dist2(x, y, x0, y0, x1, y1) <= h * h,
                         (min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h), colour)

    def polyline(self, pts, width, colour, closed=False):
        h = width / 2
        segs = list(zip(pts, pts[1:] + (pts[:1] if closed else [])))
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]

        def inside(x, y):
            return any(_seg_dist2(x, y, a[0], a[1], b[0], b[1]) <= h * h for a, b in segs)
        return self._add(inside, (min(xs) - h, min(ys) - h, max(xs) + h, max(ys) + h), colour)

    def outlined_poly(self, pts, fill, outline, width):
        self.poly(pts, fill)
        return self.polyline(pts, width, outline, closed=True)

    def render(self, w, h, samples=4, background=(0, 0, 0, 0)):
        """Returns a flat list of RGBA 4-tuples, w * h, premultiplied compositing over the background."""
        out = []
        n = samples * samples
        offsets = [((i + 0.5) / samples, (j + 0.5) / samples) for j in range(samples) for i in range(samples)]
        for py in range(h):
            for px in range(w):
                acc = [0.0, 0.0, 0.0, 0.0]
                x0, y0 = px / w, py / h
                x1, y1 = (px + 1) / w, (py + 1) / h
                live = [s for s in self.shapes
                        if not (s.box[2] < x0 or s.box[0] > x1 or s.box[3] < y0 or s.box[1] > y1)]
                for ox, oy in offsets:
                    u, v = (px + ox) / w, (py + oy) / h
                    r, g, b, a = [c / 255.0 for c in background]
                    r, g, b = r * a, g * a, b * a
                    for s in live:
                        if s.inside(u, v):
                            c = s.colour(u, v) if callable(s.colour) else s.colour
                            ca = (c[3] if len(c) > 3 else 255) / 255.0
                            r = c[0] / 255.0 * ca + r * (1 - ca)
                            g = c[1] / 255.0 * ca + g * (1 - ca)
                            b = c[2] / 255.0 * ca + b * (1 - ca)
                            a = ca + a * (1 - ca)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
                a = acc[3] / n
                if a <= 0:
                    out.append((0, 0, 0, 0))
                else:
                    out.append(tuple(int(round(min(255.0, c / n / a * 255.0))) for c in acc[:3]) +
                               (int(round(a * 255.0)),))
        return out


def mix(c0, c1, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c0, c1))


def vertical(c0, c1, y0=0.0, y1=1.0):
    """A top-to-bottom gradient between two colours over the unit rows y0..y1."""
    return lambda u, v: mix(c0, c1, (v - y0) / (y1 - y0 if y1 != y0 else 1.0))
