/*
 * Turns a slot number into a 16-bit RGB picture computed wholly from formulas and seeded
 * pseudo-random numbers. The slot selects a family and an index within it; a builder for that
 * family lays out its random shapes and colours once and returns a function that gives the colour
 * of one pixel. That function is then run over the pixel rows, split between threads. It draws
 * nothing further from the sequential generator and gets its per-pixel variation from a stateless
 * hash, so the thread count does not change the picture. Colours are worked out as doubles with 0
 * as black and 1 as full, and are clamped when stored.
 */
#include "texturedraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace lumivo::textures {

// Combines the three inputs with large odd multipliers, then folds high bits into low ones so that
// neighbouring lattice points give unrelated values. The arithmetic is unsigned and wraps modulo
// 2^32 by design. Three zeros hash to 0.
uint32_t hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Keeps the low 24 bits and divides by their largest value, so the result runs from 0 to 1 with
// both ends possible. The same inputs give the same value from any thread.
double random01(uint32_t x, uint32_t y, uint32_t seed) {
    return (hash(x, y, seed) & 0xffffff) / double(0xffffff);
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// Has zero slope at 0 and 1, which hides the lattice lines in the noise. It is meant for 0..1:
// past 1 it turns back down (1.5 gives 0), so inputs that may leave the range are clamped first.
double smooth(double t) { return t * t * (3 - 2 * t); }
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
double mix(double a, double b, double t) { return a + (b - a) * t; }
RGB mix(const RGB& a, const RGB& b, double t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)};
}
RGB scale(const RGB& c, double k) { return {c.r * k, c.g * k, c.b * k}; }
RGB add(const RGB& a, const RGB& b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

// Value noise whose lattice repeats every `period` cells, so that a picture of period x cell pixels tiles.
double noiseLattice(double x, double y, double cell, int period, uint32_t seed) {
    const double fx = x / cell, fy = y / cell;
    // floor, not a plain cast, because coordinates can be negative: the sun rays pass an angle
    // from about -126 to 126. For x = -3 and cell 8, floor gives cell -1 and fraction 0.625; a
    // cast would give cell 0 and a negative fraction.
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double sx = smooth(fx - ix), sy = smooth(fy - iy);
    const auto v = [period, seed](int a, int b) {
        if (period > 0) {
            // The double modulo maps negative indices into the period as well: -1 with period 4
            // becomes 3. A period of 0 skips the wrapping and leaves the noise without a repeat.
            a = ((a % period) + period) % period;
            b = ((b % period) + period) % period;
        }
        return random01(uint32_t(a), uint32_t(b), seed);
    };
    // Blends the four lattice corners, first across and then down. The weights lie in 0..1, so the
    // result never leaves the range of the corner values.
    const double top = mix(v(ix, iy), v(ix + 1, iy), sx);
    const double bottom = mix(v(ix, iy + 1), v(ix + 1, iy + 1), sx);
    return mix(top, bottom, sy);
}

// Four octaves of tiling noise over a square picture of `size` pixels; `cell` divides it.
double tiling(double x, double y, double cell, int size, uint32_t seed) {
    // The weights actually used are added up and divided out, so the result stays in 0..1 even
    // when fewer than four octaves run. The first cell must be at least 1, or the loop never runs
    // and the division is 0 by 0.
    double sum = 0, weight = 0.5, total = 0;
    for (int octave = 0; octave < 4 && cell >= 1; ++octave) {
        // The period doubles as the cell halves, so the octaves repeat at the same picture edge:
        // for size 512 and cell 128 they are 4, 8, 16 and 32 cells. Each octave has its own seed,
        // so their lattices do not line up.
        sum += weight * noiseLattice(x, y, cell, int(size / cell), seed + octave);
        total += weight;
        weight *= 0.5;
        cell *= 0.5;
    }
    return sum / total;
}

// A small deterministic generator for the shapes laid out before a picture is painted.
struct Random {
    uint64_t state;
    explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    // Steps the state by a fixed constant and scrambles a copy of it. The top 53 bits fill a
    // double exactly, giving a value from 0 up to but not including 1, so int(next() * 3) is 0, 1
    // or 2. Every call moves the sequence on: adding, removing or reordering calls in a builder
    // changes whatever is drawn after that point.
    double next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return double((z ^ (z >> 31)) >> 11) / double(1ull << 53);
    }
    double range(double a, double b) { return a + (b - a) * next(); }
};

RGB hsv(double h, double s, double v) {
    // Accepts a hue in degrees of any size or sign, so callers can add offsets freely: -30 becomes
    // 330, then 5.5 sixths of the circle.
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 60.0;
    const int sector = int(h) % 6;
    // p is the lowest channel, q falls and t rises within the sector. Hue 90 at full saturation
    // and value gives sector 1, f = 0.5 and q = 0.5, hence the colour 0.5, 1, 0.
    const double f = h - std::floor(h), p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

// Projects the point onto the line and clamps the position to the segment, so that beyond an end
// the distance is to the end point. Here length is the squared length. A segment of no length uses
// t = 0 and gives the distance to a point, which is how dust draws its discs.
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, length = dx * dx + dy * dy;
    const double t = length > 0 ? clamp01(((px - ax) * dx + (py - ay) * dy) / length) : 0.0;
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// --- dust: a 4 x 4 sheet of 128-pixel sprites; white (65535) is empty, darker is dust ------------------

struct Stroke {
    // Ends are in pixels within one 128-pixel sprite. The width is measured outwards from the
    // centre line, like a radius, and the darkness runs from 0 to 1.
    double ax, ay, bx, by, width, darkness;
};

Painter dust(int index) {
    // index 0 specks, 1 hairs, 2 lint, 3 scratches, 4 blots, 5 grain clusters, 6 water rings
    std::vector<std::vector<Stroke>> sprites(16);
    // One generator serves the 16 sprites in turn, so a change in how many numbers one sprite
    // draws alters the sprites after it.
    Random random(6100 + index);
    for (auto& strokes : sprites) {
        const double cx = 64, cy = 64;
        switch (index) {
        case 0:
        case 5: {
            // One to three specks, or 12 to 31 grains, per sprite.
            const int count = index == 0 ? 1 + int(random.next() * 3) : 12 + int(random.next() * 20);
            const double spread = index == 0 ? 20 : 44;
            for (int i = 0; i < count; ++i) {
                const double x = cx + random.range(-spread, spread), y = cy + random.range(-spread, spread);
                const double r = index == 0 ? random.range(3, 14) : random.range(0.8, 2.5);
                // Both ends are the same point, so the stroke is a disc with radius r.
                strokes.push_back({x, y, x, y, r, random.range(0.5, 1.0)});
            }
            break;
        }
        case 1:
        case 2: {
            const int hairs = index == 1 ? 1 : 3 + int(random.next() * 4);
            for (int h = 0; h < hairs; ++h) {
                double x = cx + random.range(-30, 30), y = cy + random.range(-30, 30);
                double angle = random.range(0, 2 * kPi);
                const int steps = index == 1 ? 24 : 8;
                const double step = index == 1 ? 4.0 : 3.0, bend = index == 1 ? 0.35 : 0.9;
                for (int s = 0; s < steps; ++s) {
                    // The angle accumulates small turns, so the line wanders instead of jumping
                    // about. A hair is at most 24 steps of 4 pixels, a lint fibre at most 8 steps
                    // of 3.
                    angle += random.range(-bend, bend);
                    // Keeping the points 6 pixels inside the sprite leaves room for the stroke's
                    // width and soft edge, which would otherwise be cut off at the border to the
                    // next sprite.
                    const double nx = std::clamp(x + std::cos(angle) * step, 6.0, 122.0);
                    const double ny = std::clamp(y + std::sin(angle) * step, 6.0, 122.0);
                    strokes.push_back({x, y, nx, ny, index == 1 ? 1.2 : 0.9, index == 1 ? 0.9 : 0.6});
                    x = nx, y = ny;
                }
            }
            break;
        }
        case 3: {
            // Half a turn covers the directions of a line drawn both ways from the centre. The
            // length is a half length: 58 at most keeps the ends between 6 and 122.
            const double angle = random.range(0, kPi), length = random.range(40, 58);
            const double dx = std::cos(angle) * length, dy = std::sin(angle) * length;
            strokes.push_back(
                {cx - dx, cy - dy, cx + dx, cy + dy, random.range(0.7, 1.6), random.range(0.4, 0.9)});
            break;
        }
        case 4: // a blot: overlapping discs of one colour
            for (int i = 0; i < 6; ++i) {
                const double x = cx + random.range(-18, 18), y = cy + random.range(-18, 18);
                strokes.push_back({x, y, x, y, random.range(6, 16), 0.7});
            }
            break;
        default: { // a water ring: thin arcs around a centre
            const double r = random.range(18, 48);
            for (int s = 0; s < 32; ++s) {
                const double a0 = s * 2 * kPi / 32, a1 = (s + 1) * 2 * kPi / 32;
                // The wobble is taken once per arc and applied to both its ends, so neighbouring
                // arcs meet at slightly different radii and the ring looks uneven.
                const double wobble = 1 + 0.06 * std::sin(s * 1.7 + index);
                strokes.push_back({cx + std::cos(a0) * r * wobble, cy + std::sin(a0) * r * wobble,
                                   cx + std::cos(a1) * r * wobble, cy + std::sin(a1) * r * wobble, 1.4, 0.5});
            }
        }
        }
    }
    return [sprites, index](int x, int y) {
        // Finds the sprite by row and column, then works in its local pixel centres: pixel (300,
        // 140) is in sprite 1 * 4 + 2 = 6, at (44.5, 12.5).
        const std::vector<Stroke>& strokes = sprites[(y / 128) * 4 + x / 128];
        const double u = (x % 128) + 0.5, v = (y % 128) + 0.5;
        double dark = 0;
        for (const Stroke& s : strokes) {
            const double d = segmentDistance(u, v, s.ax, s.ay, s.bx, s.by);
            const double edge = s.width + 0.8;
            // The edge fades over 1.6 pixels: with width 1.2 a stroke is full up to distance 0.4,
            // half at 1.2 and gone at 2. The maximum is taken, not the sum, so overlapping discs
            // and the joints of a hair do not become darker.
            if (d < edge)
                dark = std::max(dark, s.darkness * clamp01((edge - d) / 1.6));
        }
        // Very faint traces are dropped, so that empty areas are exactly white.
        if (dark <= 0.01)
            return grey(1);
        // a little grain inside the particle, so that it does not look stamped
        return grey(1 - dark * (0.85 + 0.15 * noise(x, y, 3, 6200 + index)));
    };
}

// --- apertures: white opening on black, 64 x 64 ---------------------------------------------------------

// Whether (x, y) in -1..1 lies in aperture shape `index` (before anti-aliasing), and its brightness there.
double apertureValue(int index, double x, double y) {
    const double r = std::hypot(x, y), angle = std::atan2(y, x);
    // Folds the direction into one sector, measured from the middle of a side, and compares the
    // distance along that middle with the side's distance from the centre. With 4 sides and radius
    // 0.9 a side lies at 0.636 and the corners reach 0.9. Adding 4 pi keeps the argument of fmod
    // positive for the turns used here.
    const auto polygon = [&](int n, double radius, double turn) {
        const double sector = 2 * kPi / n;
        const double a = std::fmod(angle - turn + 4 * kPi, sector) - sector / 2;
        return r * std::cos(a) <= radius * std::cos(sector / 2);
    };
    if (index == 0)
        return r <= 0.9;
    if (index <= 7) // blades: 3 to 9 straight
        return polygon(index + 2, 0.9, 0.3 * index);
    if (index <= 13) { // blades: 5 to 10, curved towards a circle
        const int n = index - 3;
        const double sector = 2 * kPi / n;
        const double a = std::fmod(angle + 4 * kPi, sector) - sector / 2;
        // The distance from the centre to the straight side in this direction. Moving it 55% of
        // the way to the circle bulges the side: with 5 blades the middle of a side goes from
        // 0.728 to 0.823, while the corners stay at 0.9.
        const double flat = 0.9 * std::cos(sector / 2) / std::cos(a);
        return r <= mix(flat, 0.9, 0.55);
    }
    if (index <= 18) { // stars with 4 to 8 points
        const int n = index - 14 + 4;
        const double sector = 2 * kPi / n;
        // 0 in the middle of a sector, where the tip reaches 0.92, and 1 at its borders, where the
        // star narrows to 0.4.
        const double a = std::abs(std::fmod(angle + kPi / 2 + 4 * kPi, sector) - sector / 2) / (sector / 2);
        return r <= mix(0.92, 0.4, a);
    }
    switch (index) {
    case 19: return r <= 0.9 && r >= 0.45; // mirror lens ring
    case 20: {                             // heart
        // y is negated because it grows with the pixel row, while the heart formula has its lobes
        // towards positive y. The 0.3 shifts the shape to sit centrally.
        const double hx = x * 1.4, hy = -y * 1.4 + 0.3;
        return std::pow(hx * hx + hy * hy - 1, 3) - hx * hx * hy * hy * hy <= 0;
    }
    case 21: return std::hypot(x - 0.35, y) <= 0.8 && std::hypot(x + 0.35, y) <= 0.8; // cat's eye
    case 22: return (std::abs(x) < 0.25 && std::abs(y) < 0.9) || (std::abs(y) < 0.25 && std::abs(x) < 0.9);
    case 23: return r <= 0.9 && std::hypot(x - 0.35, y - 0.2) > 0.7;   // crescent
    case 24: return std::hypot(x / 0.55, y / 0.92) <= 1;               // anamorphic oval
    case 25: return std::abs(x) + std::abs(y) <= 0.9;                  // diamond
    case 26: return r <= 0.9 ? 0.55 + 0.45 * std::pow(r / 0.9, 4) : 0; // bright rim ("soap bubble")
    case 27: return r <= 0.88 ? 1 - 0.5 * std::pow(r / 0.88, 2) : 0;   // soft centre-weighted disc
    case 28: return std::hypot(x + 0.4, y) <= 0.45 || std::hypot(x - 0.4, y) <= 0.45; // double
    // The limit swings between 0.2 and 0.9 five times around the circle, giving five petals.
    case 29: return r <= 0.55 + 0.35 * std::cos(5 * angle);                           // flower
    case 30: {                                                                        // six thin arms
        // The angle is taken from the middle of a 60-degree sector, so r * sin(a) is the distance
        // from the arm's axis. The small disc joins the arms at the centre.
        const double sector = kPi / 3, a = std::fmod(angle + 4 * kPi, sector) - sector / 2;
        return (r <= 0.92 && std::abs(r * std::sin(a)) < 0.12) || r < 0.2;
    }
    default: return polygon(8, 0.9, 0) && std::hypot(x, y) >= 0.25; // an octagon with an obstruction
    }
}

// Averages 16 evenly spaced samples per pixel, which smooths the yes-or-no shapes: a pixel with 4
// samples inside becomes 0.25. Samples sit at sub-pixel centres, so the grid is symmetrical about
// the middle.
Painter aperture(int index, int size) {
    return [index, size](int px, int py) {
        double sum = 0;
        for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx) {
                const double x = (px + (sx + 0.5) / 4) / size * 2 - 1,
                             y = (py + (sy + 0.5) / 4) / size * 2 - 1;
                sum += apertureValue(index, x, y);
            }
        return grey(sum / 16);
    };
}

// --- light: coloured light on black, added to the image ---------------------------------------------

Painter light(int index, int size) {
    Random random(11000 + index);
    const double hue = random.range(0, 360), spread = random.range(20, 70);
    const int kind = index % 6;
    struct Spot {
        double x, y, r;
        RGB colour;
    };
    std::vector<Spot> spots;
    // The spots are drawn for every kind, including those that do not use them, and the centre
    // below is drawn after them. Changing a count therefore also moves the centre.
    const int count = kind == 4 ? 40 : 3;
    for (int i = 0; i < count; ++i)
        spots.push_back(
            {random.range(0.1, 0.9) * size, random.range(0.1, 0.9) * size,
             (kind == 4 ? random.range(0.02, 0.06) : random.range(0.25, 0.5)) * size,
             hsv(hue + random.range(-spread, spread), random.range(0.5, 0.95), random.range(0.6, 1))});
    const double cx = random.range(0.35, 0.65) * size, cy = random.range(0.35, 0.65) * size;
    return [=](int x, int y) {
        const double dx = x - cx, dy = y - cy, r = std::hypot(dx, dy) / size, a = std::atan2(dy, dx);
        switch (kind) {
        case 0: // light leak from one side
        case 3: {
            RGB sum{0, 0, 0};
            for (const Spot& s : spots) {
                // Distance in units of the spot's radius; the glow falls to about 0.22 at one
                // radius and has no hard edge.
                const double d = std::hypot(x - s.x, y - s.y) / s.r;
                sum = add(sum, scale(s.colour, std::exp(-d * d * 1.5)));
            }
            // Light grows along x for kind 0 and along y for kind 3, from 0.35 of its strength to
            // full at about 83% of the way.
            const double side = kind == 0 ? double(x) / size : double(y) / size;
            return scale(sum, 0.35 + 0.65 * smooth(clamp01(side * 1.2)));
        }
        case 1: { // flare: a glow, a halo ring and a few streaks
            // r is a fraction of the picture's size, so the halo sits at 0.28 of it. The high
            // power of the cosine leaves six narrow streaks, 60 degrees apart. Near the centre the
            // sum may pass 1 and is cut when the pixel is stored.
            const double glow = std::exp(-r * r * 40), ring = std::exp(-std::pow((r - 0.28) * 30, 2)) * 0.5;
            const double streaks = std::pow(std::abs(std::cos(a * 3)), 40) * std::exp(-r * 5) * 0.8;
            return add(scale(hsv(hue, 0.3, 1), glow + streaks), scale(hsv(hue + 40, 0.8, 1), ring));
        }
        case 2: { // rainbow arc
            // The band runs from 0 at r = 0.16 to 1 at r = 0.24, and the arc is drawn half a band
            // further on both sides. The sine takes its strength to 0 at both limits and to 0.8 at
            // r = 0.2. Hues run from -135 to 405 and rely on the wrapping in hsv.
            const double band = (r - 0.16) / 0.08;
            if (band < -0.5 || band > 1.5)
                return grey(0);
            const double strength = std::sin(clamp01((band + 0.5) / 2) * kPi) * 0.8;
            return scale(hsv(band * 270, 0.9, 1), strength);
        }
        case 4: { // out-of-focus lights
            RGB sum{0, 0, 0};
            for (const Spot& s : spots) {
                const double d = std::hypot(x - s.x, y - s.y) / s.r;
                // The hard edge and the rim, twice as bright as the centre (0.7 against 0.35),
                // give the look of a defocused disc. Overlapping discs add up.
                if (d < 1)
                    sum = add(sum, scale(s.colour, 0.35 + 0.35 * d * d));
            }
            return sum;
        }
        default: { // rays from a sun
            const double rays = 0.5 + 0.5 * std::sin(a * 14 + 6 * noise(a * 40, 0, 8, 11100 + index));
            // The rays fade slowly with distance; the second term is a small, bright core that
            // hides where they meet.
            return scale(hsv(hue, 0.6, 1), std::exp(-r * 3) * (0.3 + 0.7 * rays) + std::exp(-r * r * 200));
        }
        }
    };
}

// --- toning: coloured pictures whose hue and saturation tone the image ----------------------------------

Painter tone(int index, int size) {
    Random random(14000 + index);
    const double hue = random.range(0, 360);
    const RGB a = hsv(hue, random.range(0.35, 0.8), random.range(0.6, 0.9));
    // The second main colour lies 60 to 200 degrees away from the first, while the third stays
    // within 40 degrees of it.
    const RGB b = hsv(hue + random.range(60, 200), random.range(0.35, 0.8), random.range(0.6, 0.9));
    const RGB c = hsv(hue + random.range(-40, 40), random.range(0.2, 0.6), 0.85);
    const double angle = random.range(0, kPi), cell = size / random.range(2, 6);
    const int kind = index % 5;
    return [=](int x, int y) {
        const double u = double(x) / size - 0.5, v = double(y) / size - 0.5;
        double t;
        switch (kind) {
        case 0: t = 0.5 + u * std::cos(angle) + v * std::sin(angle); break; // linear gradient
        case 1: t = std::hypot(u, v) * 1.6; break;                          // radial
        case 2: t = fractal(x, y, cell, 14100 + index); break;              // watercolour
        case 3:
            t = 0.5 + 0.5 * std::sin((u + v) * 8 + 6 * fractal(x, y, cell, 14200 + index));
            break;                                                                             // marble
        default: t = 0.5 + 0.5 * std::sin(std::atan2(v, u) * 2 + std::hypot(u, v) * 6); break; // swirl
        }
        // Needed before smooth: the radial gradient reaches about 1.13 in the corners, where the
        // curve would turn back towards the first colour.
        t = clamp01(t);
        const RGB base = mix(a, b, smooth(t));
        return mix(base, c, 0.3 * noise(x, y, size / 24.0, 14300 + index));
    };
}

// --- double exposure: second exposures ---------------------------------------------------------------

Painter secondExposure(int index, int size) {
    Random random(28000 + index);
    const double hue = random.range(180, 260);
    // Base heights of the ridges, from back to front. Their ranges do not overlap, so a nearer
    // ridge starts lower in the picture. They are drawn for the other kinds too.
    const double layers[3] = {random.range(0.35, 0.5), random.range(0.5, 0.65), random.range(0.65, 0.8)};
    return [=](int x, int y) {
        const double u = double(x) / size, v = double(y) / size;
        const RGB sky = mix(hsv(hue, 0.35, 1.0), hsv(hue + 20, 0.15, 0.8), v);
        switch (index % 6) {
        case 0: // a soft sky: slot 280 is the image itself for the first type
            return mix(sky, grey(0.5), 0.5 * noise(x, y, size / 4.0, 28100 + index));
        case 1: { // mountain ridges, darker towards the front
            RGB c = sky;
            for (int l = 0; l < 3; ++l) {
                // Walks along a fixed row of the noise, so the ridge is a height for each x. Later
                // layers overwrite earlier ones, which puts the nearest and darkest ridge in
                // front.
                const double ridge = layers[l] - 0.18 * fractal(x, l * 97, size / 3.0, 28200 + index + l);
                if (v > ridge)
                    c = grey(0.55 - 0.2 * l);
            }
            return c;
        }
        case 2: { // a forest of fir silhouettes
            const int column = x / 24;
            const double height = 0.3 + 0.4 * random01(column, 0, 28300 + index);
            // The half width in pixels grows by 40 per picture height below the tip: a tree of
            // height 0.5 is 10 pixels to each side at v = 0.75. The minimum of 1.5 keeps the tip
            // visible, and the strip below 0.92 is solid ground.
            const double centre = column * 24 + 12, half = (v - (1 - height)) * 40;
            const bool tree = v > 1 - height && std::abs(x - centre) < std::max(1.5, half);
            return tree || v > 0.92 ? grey(0.05) : sky;
        }
        case 3: // clouds
            return mix(sky, grey(1), smooth(clamp01(fractal(x, y, size / 3.0, 28400 + index) * 2 - 0.7)));
        case 4: { // a city skyline with lit windows
            // Blocks are 32 pixels wide with a hashed roof height. Windows sit on an 8 by 12 pixel
            // grid; hashing the grid cell, not the pixel, lights a whole window at once, about 40%
            // of them.
            const int block = x / 32;
            const double top = 0.35 + 0.45 * random01(block, 1, 28500 + index);
            if (v < top)
                return sky;
            const bool window = (x % 8) > 3 && (y % 12) > 6 && random01(x / 8, y / 12, 28600 + index) > 0.6;
            return window ? RGB{1, 0.85, 0.5} : grey(0.08);
        }
        default: { // leaves: overlapping dark ellipses
            double shade = 1;
            for (int i = 0; i < 3; ++i) {
                // The hash takes the leaf's number and not the pixel, so these values are the same
                // across the picture and place three fixed leaves.
                const double cu = random01(i, index, 28700) * 0.8 + 0.1,
                             cv = random01(i, index, 28800) * 0.8 + 0.1;
                const double turn = random01(i, index, 28900) * kPi;
                const double du = u - cu, dv = v - cv;
                const double a = du * std::cos(turn) + dv * std::sin(turn),
                             b = -du * std::sin(turn) + dv * std::cos(turn);
                // An ellipse in the leaf's own turned axes, with half axes of 0.3 and about 0.11
                // of the picture. The sine stripes it along its length, and the darkest leaf wins
                // where they overlap.
                if ((a * a) / 0.09 + (b * b) / 0.012 < 1)
                    shade = std::min(shade, 0.15 + 0.1 * std::abs(std::sin(a * 60)));
            }
            return shade < 1 ? RGB{shade * 0.6, shade, shade * 0.5} : sky;
        }
        }
    };
}

// --- stone: grey, tiling seamlessly -----------------------------------------------------------------

// Distance to the nearest and second-nearest feature point of a tiling cell grid of `cells` x `cells`.
void cellular(double x, double y, int size, int cells, uint32_t seed, double* first, double* second) {
    // Distances are returned in cells, so thresholds hold whatever the cell count. The cell is a
    // double, so the count need not divide the size.
    const double cell = double(size) / cells;
    const int cx = int(x / cell), cy = int(y / cell);
    *first = *second = 1e9;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            // The wrapped index picks the random offset, while the position below uses the
            // unwrapped one. With 4 cells, the left neighbour of cell 0 takes the offset of cell 3
            // but is placed just outside the left edge, so the pattern continues across the seam.
            const int gx = ((cx + i) % cells + cells) % cells, gy = ((cy + j) % cells + cells) % cells;
            const double fx = (cx + i + 0.15 + 0.7 * random01(gx, gy, seed)) * cell;
            const double fy = (cy + j + 0.15 + 0.7 * random01(gx, gy, seed + 1)) * cell;
            const double d = std::hypot(x - fx, y - fy) / cell;
            // The old nearest distance must move to second before it is replaced.
            if (d < *first) {
                *second = *first;
                *first = d;
            } else if (d < *second) {
                *second = d;
            }
        }
}

Painter stone(int index, int size) {
    const int kind = index % 7, variant = index / 7; // four of each kind, finer with the variant
    const uint32_t seed = 20000 + index * 13;
    return [=](int x, int y) {
        const double grain = tiling(x, y, 8, size, seed + 7);
        double v;
        switch (kind) {
        case 0: { // cobbles
            double f, s;
            cellular(x, y, size, 4 + 2 * variant, seed, &f, &s);
            // The difference between the two distances is 0 on the border between cells and grows
            // inwards, so the joints are dark and a stone is at full height once it reaches 0.25.
            v = smooth(clamp01((s - f) * 4)) * (0.7 + 0.3 * grain);
            break;
        }
        case 1: // granite
            // Grains above the threshold add bright specks to the broader mottling, whose first
            // cell goes from 64 pixels down to 8 with the variant.
            v = 0.35 + 0.4 * tiling(x, y, double(64 >> variant), size, seed) + 0.25 * (grain > 0.62 ? 1 : 0);
            break;
        case 2: { // slate layers
            const double layer = tiling(x, y, 128, size, seed);
            // A whole number of waves fits the height and the noise that bends them tiles too, so
            // the layers meet at the edges. The wave count must stay an integer.
            v = 0.5 + 0.3 * std::sin((y / double(size) * (6 + 2 * variant) + layer) * 2 * kPi) +
                0.2 * (grain - 0.5);
            break;
        }
        case 3: // marble veins
            // The fourth root rises steeply from 0, so the bright value 1 is left only in thin
            // lines where the sine crosses zero; the body settles near 0.4. Whole periods across
            // the picture keep it tiling.
            v = 1 - std::pow(std::abs(std::sin((x + y) / double(size) * 2 * kPi * (1 + variant) +
                                               8 * tiling(x, y, 128, size, seed))),
                             0.25) *
                        0.6;
            break;
        case 4: { // cracked clay
            double f, s;
            cellular(x, y, size, 5 + 3 * variant, seed, &f, &s);
            // Points almost equally far from two features form the cracks, with a hard edge at
            // 0.06 of a cell.
            v = (s - f < 0.06 ? 0.1 : 0.7) + 0.3 * (grain - 0.5);
            break;
        }
        case 5: { // bricks, in whole multiples of the picture so that the rows and joints repeat exactly
            const int rows = 8 + 4 * variant, bricks = 4 + 2 * variant;
            const int row = y * rows / size;
            // Positions are scaled up by the brick count instead of dividing the size, which
            // avoids rounding. One brick then spans `size` units, so odd rows shift by size / 2,
            // half a brick, and 3 * bricks units are about three pixels of mortar. With 8 rows in
            // 512 pixels, y = 100 is row 1 at 288 units. The row count is even, so the shift also
            // alternates across the seam.
            const int across = (x * bricks + (row % 2) * (size / 2)) % size, down = (y * rows) % size;
            const bool mortar = across < 3 * bricks || down < 3 * rows;
            v = mortar ? 0.2 + 0.1 * grain : 0.55 + 0.3 * tiling(x, y, 16, size, seed + uint32_t(row % rows));
            break;
        }
        default: // sandstone
            v = 0.45 + 0.35 * tiling(x, y, double(128 >> variant), size, seed) + 0.2 * grain;
        }
        return grey(clamp01(v));
    };
}

// --- vignette: green 1 keeps the image; the image covers the middle 75% ------------------------------

Painter vignette(int index, int size) {
    const int kind = index % 7;
    const double softness = 0.2 + 0.12 * (index / 7); // three softnesses of each shape
    return [=](int x, int y) {
        // -1..1 over the part of the picture that the image covers at the default position
        const double u = ((x + 0.5) / size - 0.5) / 0.375, v = ((y + 0.5) / size - 0.5) / 0.375;
        // A distance that is 1 where the image's side edge crosses the axis for the round shape;
        // the other kinds stretch, shift or roughen it.
        double d;
        switch (kind) {
        case 0: d = std::hypot(u, v); break;              // round
        case 1: d = std::hypot(u * 0.8, v * 1.15); break; // oval
        case 2:
            d = std::pow(std::pow(std::abs(u), 6) + std::pow(std::abs(v), 6), 1 / 6.0);
            break;                                             // rounded rectangle
        case 3: d = std::max(std::abs(u), std::abs(v)); break; // square
        case 4: d = std::hypot(u, v) * (0.9 + 0.25 * fractal(x, y, size / 6.0, 24000 + index)); break; // torn
        case 5: d = std::hypot(u, v + 0.35); break; // light from below
        default: d = std::abs(v) * 1.1; break;      // graduated top and bottom
        }
        // the fall-off is centred just outside the image's side edges, so that its corners darken most
        return grey(1 - smooth(clamp01((d - 1.05 + softness) / (2 * softness))));
    };
}

// --- film frames: white opening, frame colours multiplied over the image ------------------------------

Painter filmFrame(int index, int size) {
    const int kind = index % 8, variant = index / 8;
    const double margin = 0.05 + 0.025 * variant;
    const RGB colour = variant == 1 ? RGB{0.32, 0.22, 0.12} : (variant == 2 ? grey(0.45) : grey(0.03));
    return [=](int x, int y) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        // Distance to the nearer of two opposite sides, so that one comparison draws both.
        const double ex = std::min(u, 1 - u), ey = std::min(v, 1 - v);
        const double grain = fractal(x, y, size / 64.0, 30000 + index);
        bool frame;
        switch (kind) {
        case 0: { // 35 mm strip: bars with sprocket holes along top and bottom
            // Holes take the middle half of the margin, 24 across the width, each as wide as the
            // gap after it.
            const bool hole = ey > margin * 0.25 && ey < margin * 0.75 && std::fmod(u * 24, 1.0) < 0.5;
            frame = (ey < margin * 1.1 && !hole) || ex < margin * 0.3;
            break;
        }
        case 1: { // slide mount with rounded corners
            // Measured from a circle centre that lies r inside the margin, and non-zero only near
            // the sides. With margin 0.05, a point 0.06 from both sides clears the margins but
            // gives a distance of 0.071, above 0.06, and so belongs to the rounded corner.
            const double r = 0.06, cx = std::max(0.0, r + margin - ex), cy = std::max(0.0, r + margin - ey);
            frame = ex < margin || ey < margin || std::hypot(cx, cy) > r;
            break;
        }
        case 2: // rough filed-out edge
            // The noise moves the edge between 0.6 and 1.5 margins.
            frame = std::min(ex, ey) < margin * (0.6 + 0.9 * grain);
            break;
        case 3: // letterbox
            frame = ey < margin * 2.2;
            break;
        case 4: // oval cameo
            frame = std::hypot((u - 0.5) / 0.46, (v - 0.5) / 0.44) > 1 - margin;
            break;
        case 5: { // thin line inside a border
            const double e = std::min(ex, ey);
            frame = e < margin * 0.7 || (e > margin * 1.1 && e < margin * 1.25);
            break;
        }
        case 6: // burned edge: a soft dark falloff with grain
            // Returns directly because the edge is a blend, which the yes-or-no frame flag cannot
            // hold. It ends three margins in from the side.
            return mix(grey(1), colour,
                       smooth(clamp01(1 - std::min(ex, ey) / (margin * 3))) * (0.7 + 0.3 * grain));
        default: { // medium-format negative with notches
            const bool notch = ex < margin * 1.5 && std::abs(v - 0.3) < 0.02;
            frame = std::min(ex, ey) < margin || notch;
        }
        }
        return frame ? scale(colour, 0.8 + 0.4 * grain) : grey(1);
    };
}

// --- projection surfaces: brightness in red, height in green ---------------------------------------------

Painter projection(int index, int size) {
    return [=](int x, int y) {
        const double u = (x + 0.5) / size, v = (y + 0.5) / size;
        double s, h;
        switch (index) {
        case 0: { // curtain folds
            const double fold = std::sin(u * 2 * kPi * 7 + 0.8 * std::sin(v * 3));
            h = 0.5 + 0.5 * fold;
            // The cosine follows the slope of the sine height, so one flank of a fold is lit; the
            // 0.6 shifts the light. Both lines must use the same fold angle.
            s = 0.55 + 0.45 * std::cos(u * 2 * kPi * 7 + 0.8 * std::sin(v * 3) - 0.6);
            break;
        }
        case 1: { // crumpled paper
            const double n = fractal(x, y, size / 5.0, 34000);
            h = n;
            // The height difference to a point two pixels along the diagonal stands for the slope,
            // and slopes rising that way are lighter. Seed and cell must match the call above, or
            // the difference would no longer be a slope.
            s = 0.75 + 0.5 * (fractal(x + 2, y + 2, size / 5.0, 34000) - n) * 8;
            break;
        }
        case 2: { // a dome
            const double r = std::hypot(u - 0.5, v - 0.5) * 2;
            h = r < 1 ? std::sqrt(1 - r * r) : 0;
            // The highlight is centred at 0.38, off the dome's own centre, as if lit from one
            // side. The max keeps the square root's argument from going negative.
            s = r < 1 ? 0.45 + 0.55 * std::sqrt(std::max(0.0, 1 - std::hypot(u - 0.38, v - 0.38) * 1.6))
                      : 0.4;
            break;
        }
        case 3: { // bricks: mortar lies deeper and darker
            const int row = int(v * 12);
            // Odd rows shift by half a brick. Mortar takes 4% of a brick's width and 8% of a row's
            // height.
            const bool mortar =
                std::fmod(u * 6 + (row % 2) * 0.5, 1.0) < 0.04 || std::fmod(v * 12, 1.0) < 0.08;
            h = mortar ? 0.0 : 0.3 + 0.1 * noise(x, y, 16, 34100);
            s = mortar ? 0.35 : 0.7 + 0.2 * noise(x, y, 8, 34200);
            break;
        }
        case 4: { // ripples
            const double r = std::hypot(u - 0.5, v - 0.5);
            // Height and brightness fade at the same rate away from the centre, the brightness
            // again following the slope of the waves.
            h = 0.5 + 0.5 * std::sin(r * 60) * std::exp(-r * 3);
            s = 0.6 + 0.4 * std::cos(r * 60 - 0.7) * std::exp(-r * 3);
            break;
        }
        default: { // a column: a cylinder across the width
            const double a = (u - 0.5) * 2;
            h = std::sqrt(std::max(0.0, 1 - a * a));
            s = 0.3 + 0.7 * std::max(0.0, 1 - std::abs(a + 0.3));
        }
        }
        return RGB{clamp01(s), clamp01(h), clamp01(s)};
    };
}

// Slot numbers and sizes of the later program's families. The aperture shapes are small: the bokeh blur's
// window grows with the shape's width.
const std::vector<SFamily> kFamilies = {
    {"dust", 61, 67, 512, 512},     {"aperture", 68, 99, 64, 64},  {"light", 110, 133, 512, 512},
    {"tone", 140, 171, 512, 512},   {"stone", 200, 227, 512, 512}, {"vignette", 240, 260, 256, 256},
    {"double", 280, 291, 512, 512}, {"frame", 300, 323, 512, 512}, {"projection", 340, 345, 512, 512},
};

} // namespace

// A period of 0 turns wrapping off, so this noise does not tile.
double noise(double x, double y, double cell, uint32_t seed) { return noiseLattice(x, y, cell, 0, seed); }

// Same weighting as tiling, but on the endless lattice and with four octaves whatever the cell
// size. It uses the seeds from seed to seed + 3.
double fractal(double x, double y, double cell, uint32_t seed) {
    double sum = 0, weight = 0.5, total = 0;
    for (int octave = 0; octave < 4; ++octave) {
        sum += weight * noise(x, y, cell, seed + octave);
        total += weight;
        weight *= 0.5;
        cell *= 0.5;
    }
    return sum / total;
}

const std::vector<SFamily>& laterFamilies() { return kFamilies; }

// Both ends of a range are included. The ranges leave gaps, so slot 100, for example, gives
// nullptr. The pointer refers to the constant table and must not be freed.
const SFamily* familyOf(int slot) {
    for (const SFamily& family : kFamilies)
        if (slot >= family.first && slot <= family.last)
            return &family;
    return nullptr;
}

Painter painterOf(int slot) {
    const SFamily* family = familyOf(slot);
    if (!family)
        return {};
    const int index = slot - family->first, size = family->width;
    // The cases are the first slots in the table, so a change there needs the same change here; a
    // first slot without a case is painted as a projection surface. dust takes no size because its
    // 4 x 4 layout of 128-pixel sprites is fixed at 512.
    switch (family->first) {
    case 61: return dust(index);
    case 68: return aperture(index, size);
    case 110: return light(index, size);
    case 140: return tone(index, size);
    case 200: return stone(index, size);
    case 240: return vignette(index, size);
    case 280: return secondExposure(index, size);
    case 300: return filmFrame(index, size);
    default: return projection(index, size);
    }
}

void paint(const Painter& painter, int width, int height, uint16_t* pixels, int threads) {
    // Zero or less asks for one thread per core; the max covers a system that reports 0. The limit
    // below then allows 4 threads for a 512 x 512 picture and 1 for 64 x 64.
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    // a thread per band of at least 64 K pixels: starting threads costs more than a small picture
    threads = std::max(1, std::min(threads, int(int64_t(width) * height / 65536)));
    // Bands cover separate rows, so the threads write without a lock. They share one painter,
    // which therefore must not change any state when called.
    const auto band = [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            uint16_t* out = pixels + size_t(y) * size_t(width) * 3;
            for (int x = 0; x < width; ++x) {
                const RGB c = painter(x, y);
                // Clamping comes first because converting a double outside the integer's range is
                // undefined. Adding 0.5 rounds to nearest: 0.5 becomes 32768 and 1 becomes 65535.
                for (double channel : {c.r, c.g, c.b})
                    *out++ = uint16_t(clamp01(channel) * 65535.0 + 0.5);
            }
        }
    };
    std::vector<std::thread> workers;
    // A band ends at the same expression where the next begins, so no row is missed or painted
    // twice: 10 rows on 3 threads split at 3 and 6. The calling thread paints the first band
    // itself.
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(band, height * t / threads, height * (t + 1) / threads);
    band(0, height / threads);
    // The workers hold references to the painter and to this call's variables, so they must finish
    // before it returns.
    for (std::thread& worker : workers)
        worker.join();
}

// Returns rows of interleaved RGB without padding, which the caller owns and releases with
// std::free. For an unknown slot or failed allocation it returns nullptr and leaves width and
// height untouched.
uint16_t* drawSlot(int slot, int* width, int* height, int threads) {
    const SFamily* family = familyOf(slot);
    if (!family)
        return nullptr;
    // Six bytes per pixel: three channels of 16 bits.
    auto* pixels = static_cast<uint16_t*>(std::malloc(size_t(family->width) * size_t(family->height) * 6));
    if (!pixels)
        return nullptr;
    paint(painterOf(slot), family->width, family->height, pixels, threads);
    *width = family->width;
    *height = family->height;
    return pixels;
}

} // namespace lumivo::textures
