// Rotation and zoom passes: a rigid transform about a searched centre, scored on a sparse grid of the
// threshold bitmaps, applied by corner mapping (the four frame corners are transformed and every output
// row interpolates linearly between them).

#include "MP_align.h"

#include "MP_later.h"
#include "buildform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Finds one rotation or one zoom for the whole frame and applies it. A search proposes centres
// with angles or scales, each candidate is turned into four mapped frame corners, and its score is
// the share of sample points at which both bitmaps hold the same byte. The winner's corners then
// drive the resampling into a copy, which goes to finishPass. Scoring and resampling share rowMap
// and insideIndex, so nearest-pixel output follows the same pixel choice that was scored.
// lumivo::isLaterForm() selects between search grids from the tuning and fixed ones.
constexpr float kPi = 3.1415927f;

struct Pt {
    float x, y;
};

/// The four frame corners P00, P10, P01, P11 mapped into source coordinates.
struct Corners {
    // The first digit is the x end and the second the y end: p10 comes from (width, 0) and p01
    // from (0, height).
    Pt p00, p10, p01, p11;
};

// Rotates the corner about the centre by angle, in radians. The quarter turn taken off phi is made
// up for by using -sin for x and cos for y, so the result equals cx + r * cos(theta + angle), cy +
// r * sin(theta + angle). With the centre at 0, corner (10, 0) and a quarter turn give (0, 10).
Pt rotatedCorner(float X, float Y, float angle, float cx, float cy) {
    const float dx = X - cx, dy = Y - cy;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float phi = std::atan2(dy, dx) + angle - 1.5707964f;
    return {cx - r * std::sin(phi), cy + r * std::cos(phi)};
}

Corners rotatedCorners(int width, int height, float angle, float cx, float cy) {
    const float w = float(width), h = float(height);
    return {rotatedCorner(0, 0, angle, cx, cy), rotatedCorner(w, 0, angle, cx, cy),
            rotatedCorner(0, h, angle, cx, cy), rotatedCorner(w, h, angle, cx, cy)};
}

// Because the corners are source positions, s below 1 reads a smaller area and enlarges the
// picture, while s above 1 reaches beyond the frame and shrinks it. Width 1000, cx = 500 and s =
// 0.5 read columns 250 to 750.
Corners scaledCorners(int width, int height, float s, float cx, float cy) {
    const float w = float(width), h = float(height);
    const auto sc = [&](float X, float Y) { return Pt{cx + (X - cx) * s, cy + (Y - cy) * s}; };
    return {sc(0, 0), sc(w, 0), sc(0, h), sc(w, h)};
}

/// Source start and per-column step of output row y under a corner mapping.
struct RowMap {
    float x, y, dx, dy;
};

// Interpolates the start along the left edge and the end along the right edge, then spreads the
// difference over width columns. Rotation and scaling keep lines straight and evenly divided, so
// this needs no trigonometry per pixel.
inline RowMap rowMap(const Corners& c, int width, int height, int y) {
    const float v = float(y) / float(height);
    const float sx = c.p00.x * (1.0f - v) + c.p01.x * v, sy = c.p00.y * (1.0f - v) + c.p01.y * v;
    const float ex = c.p10.x * (1.0f - v) + c.p11.x * v, ey = c.p10.y * (1.0f - v) + c.p11.y * v;
    return {sx, sy, (ex - sx) / float(width), (ey - sy) / float(width)};
}

// Truncation toward zero as the passes define "inside"; far-off points are outside without an int cast.
inline bool insideIndex(float v, int size, int* index) {
    // The open bound at -1 matches truncation: -0.7 becomes index 0 and counts as inside, -1.0
    // does not. NaN fails the test as well, and the index is then left unwritten.
    if (!(v > -1.0f && v < float(size)))
        return false;
    *index = int(v);
    return *index >= 0 && *index < size;
}

// Tells the scorer whether a candidate turns or scales about the frame's middle, which has its own
// match grid in the tuning. The tolerance absorbs float rounding of the computed centres.
inline bool nearCentre(float cx, float cy, int width, int height) {
    return std::fabs(cx - float(width) * 0.5f) < 0.001f && std::fabs(cy - float(height) * 0.5f) < 0.001f;
}

// A side of 4000 with 100 divisions is sampled every 40 pixels. A side shorter than the divisions
// gives step 1, so the sampling loops always advance.
inline int gridStep(int side, int divisions) { return std::max(1, side / std::max(1, divisions)); }

/// The reference bytes on a score's sample grid, packed row by row: a search scores thousands of
/// candidates on the same grid, and reading the reference from here halves the cache misses per sample.
class RefGrid {
  public:
    // Only the steps are compared, so one RefGrid must serve a single reference of fixed size;
    // each search creates its own. The returned pointer is good until a call with other steps
    // refills the buffer.
    const unsigned char* get(const unsigned char* ref, int width, int height, int sx, int sy) {
        if (sx != m_sx || sy != m_sy) {
            m_sx = sx;
            m_sy = sy;
            m_v.clear();
            // The packing order has to stay in line with scoreMapping, which finds a row at
            // visitedRows * perRow.
            for (int y = 0; y < height; y += sy)
                for (int x = 0; x < width; x += sx)
                    m_v.push_back(ref[size_t(y) * size_t(width) + size_t(x)]);
        }
        return m_v.data();
    }

  private:
    // Steps are at least 1, so the zeros force the first call to fill the grid.
    int m_sx = 0, m_sy = 0;
    std::vector<unsigned char> m_v;
};

/// Shared scorer of both passes. Zoom rows with an outside source row are skipped and a zoom row ends at
/// its first column beyond the right edge; the later form stops counting once best is out of reach.
float scoreMapping(const unsigned char* ref, const unsigned char* packed, const unsigned char* bm, int width,
                   int height, const Corners& c, int sx, int sy, bool zoom, float best) {
    const bool later = lumivo::isLaterForm();
    // The nominal sample count is the fixed divisor for rotation scores: 1000 x 800 with steps 10
    // and 8 gives 100 * 800 / 8 = 10000.
    const long long nominal = (long long)(width / sx) * height / sy;
    if (nominal <= 0)
        return 0.0f;
    // Rounded up, because the loops also visit a last partial step: width 1005 with step 10 has
    // 101 samples, at 0 to 1000.
    const long long perRow = (width + sx - 1) / sx;
    const long long rows = (height + sy - 1) / sy;
    long long count = 0, inside = 0, visitedRows = 0;
    for (int y = 0; y < height; y += sy, ++visitedRows) {
        // Assumes that all remaining samples match and stops if even that cannot exceed best. With
        // best 0.9, nominal 10000, count 4000 and 4500 samples left, 8500 is below 9000. The
        // partial score returned is then no higher than best, so a caller asking for a strictly
        // better one rejects it. A best above 1 switches the shortcut off.
        if (later && best <= 1.0f) {
            const long long rest = (rows - visitedRows) * perRow;
            const bool hopeless =
                zoom ? (inside + rest > 0 && float(count + rest) <= best * float(inside + rest))
                     : float(count + rest) <= best * float(nominal);
            if (hopeless)
                break;
        }
        const RowMap m = rowMap(c, width, height, y);
        // reference sample k of the row: r[k * step]
        const unsigned char* r =
            packed ? packed + size_t(visitedRows) * size_t(perRow) : ref + size_t(y) * size_t(width);
        const size_t step = packed ? 1 : size_t(sx);
        // A zoom keeps rows horizontal, so one source row serves the whole output row and only x
        // is tested per sample. A skipped row still advances visitedRows in the loop header, which
        // keeps the packed reference in step.
        if (zoom) {
            int iy = 0;
            if (!insideIndex(m.y, height, &iy))
                continue;
            const unsigned char* b = bm + size_t(iy) * size_t(width);
            for (int x = 0, k = 0; x < width; x += sx, ++k) {
                const float fx = m.x + float(x) * m.dx;
                if (fx >= float(width))
                    break;
                int ix = 0;
                if (!insideIndex(fx, width, &ix))
                    continue;
                ++inside;
                count += r[size_t(k) * step] == b[ix];
            }
        } else {
            // A rotated row slants through the source and can leave the frame on either axis, so
            // both coordinates are tested for each sample.
            for (int x = 0, k = 0; x < width; x += sx, ++k) {
                int ix = 0, iy = 0;
                if (insideIndex(m.x + float(x) * m.dx, width, &ix) &&
                    insideIndex(m.y + float(x) * m.dy, height, &iy)) {
                    ++inside;
                    count += r[size_t(k) * step] == bm[size_t(iy) * size_t(width) + size_t(ix)];
                }
            }
        }
    }
    // Dividing by the samples inside judges a zoom only on the area it covers. With 8000 matches
    // among 8500 inside samples and nominal 10000, this gives about 0.94, whereas the nominal
    // divisor gives 0.8 and so counts uncovered samples as misses.
    if (later && zoom)
        return inside > 0 ? float(double(count) / double(inside)) : 0.0f;
    return float(double(count) / double(nominal));
}

// Resampling of a whole frame under a corner mapping into the copy, which starts as the image; outputs
// whose source lies outside keep the image's own pixel.
void resampleRotation(const unsigned short* image, unsigned short* copy, int width, int height,
                      const Corners& c, int interpolation) {
    std::memcpy(copy, image, size_t(width) * size_t(height) * 6);
    const bool bilinear = lumivo::isLaterForm() && interpolation >= 1;
    for (int y = 0; y < height; ++y) {
        const RowMap m = rowMap(c, width, height, y);
        unsigned short* out = copy + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            const float fx = m.x + float(x) * m.dx, fy = m.y + float(x) * m.dy;
            int ix = 0, iy = 0;
            if (!insideIndex(fx, width, &ix) || !insideIndex(fy, height, &iy))
                continue;
            if (bilinear) {
                MP_tex2D16intBilinearFixed(fx, fy, width, height, image, out + size_t(x) * 3);
            } else {
                const unsigned short* p = image + (size_t(iy) * size_t(width) + size_t(ix)) * 3;
                std::memcpy(out + size_t(x) * 3, p, 6);
            }
        }
    }
}

// Works like the rotation, but the source row is fixed per output row, so whole rows can go to the
// bilinear row routines.
void resampleZoom(const unsigned short* image, unsigned short* copy, int width, int height, const Corners& c,
                  int interpolation) {
    std::memcpy(copy, image, size_t(width) * size_t(height) * 6);
    const bool bilinear = lumivo::isLaterForm() && interpolation >= 1;
    for (int y = 0; y < height; ++y) {
        const RowMap m = rowMap(c, width, height, y);
        int iy = 0;
        if (!insideIndex(m.y, height, &iy))
            continue;
        unsigned short* out = copy + size_t(y) * size_t(width) * 3;
        if (bilinear) {
            // The span's end is taken at column width, one past the last output column. Only a
            // span lying fully inside the frame uses the first routine; one that ends exactly on
            // the right border already takes the second.
            const float last = m.x + float(width) * m.dx;
            if (m.x >= 0.0f && last < float(width))
                MP_tex2D16intBilinearRowFixed(m.x, m.dx, m.y, width, height, image, out);
            else
                MP_tex2D16intBilinearRowFixed2(m.x, m.dx, m.y, width, height, image, out);
            continue;
        }
        const unsigned short* src = image + size_t(iy) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            int ix = 0;
            if (insideIndex(m.x + float(x) * m.dx, width, &ix))
                std::memcpy(out + size_t(x) * 3, src + size_t(ix) * 3, 6);
        }
    }
}

template <typename T>
inline void put(T* p, T v) {
    // Callers may pass null for a bound they do not need.
    if (p)
        *p = v;
}

} // namespace

namespace {

// Score of a corner mapping with the match grid of its pass (the later form's grid from the tuning).
float scorePass(bool zoom, const unsigned char* reference, const unsigned char* bitmap, int width, int height,
                float value, float cx, float cy, float best, RefGrid* grid = nullptr) {
    if (!reference || !bitmap || width < 1 || height < 1)
        return 0.0f;
    int g = 100;
    if (lumivo::isLaterForm()) {
        const MP_AlignTuning& t = MP_alignTuning;
        const bool centred = nearCentre(cx, cy, width, height);
        // The later form picks the number of divisions by pass and by whether the centre is the
        // frame's middle; otherwise it is 100 per side.
        g = zoom ? (centred ? t.alignZoomMatchGridCentred : t.alignZoomMatchGrid)
                 : (centred ? t.alignRotateMatchGridCentred : t.alignRotateMatchGrid);
    }
    const Corners c =
        zoom ? scaledCorners(width, height, value, cx, cy) : rotatedCorners(width, height, value, cx, cy);
    const int sx = gridStep(width, g), sy = gridStep(height, g);
    // Without a grid the scorer reads the reference itself with stride sx. The searches pass one
    // because they score many candidates on the same steps.
    const unsigned char* packed = grid ? grid->get(reference, width, height, sx, sy) : nullptr;
    return scoreMapping(reference, packed, bitmap, width, height, c, sx, sy, zoom, best);
}

// The later form's centre grid: offsets k / (m + 1) of the half sizes, k = 0, -1, +1, .. +-m, rows outer.
template <typename F>
void laterCentres(int m, float w, float h, F&& f) {
    // m = 1 gives the x centres w / 2, w / 4 and 3w / 4, and the same for y, nine in all. The
    // frame's middle comes first, and dividing by m + 1 keeps the centres off the border.
    for (int B : mp_align::alternatingOrder(m))
        for (int C : mp_align::alternatingOrder(m))
            f(w * 0.5f + float(C) / float(m + 1) * w * 0.5f, h * 0.5f + float(B) / float(m + 1) * h * 0.5f);
}

} // namespace

// Scores a single angle, in radians, without a packed reference. In the later form a best of 1 or
// less allows an early stop, so a result not above best may be partial.
float MP_buildAlignmentRotateSingle(const unsigned char* reference, const unsigned char* bitmap, int width,
                                    int height, float angle, float cx, float cy, float best) {
    return scorePass(false, reference, bitmap, width, height, angle, cx, cy, best);
}

float MP_buildAlignmentZoomSingle(const unsigned char* reference, const unsigned char* bitmap, int width,
                                  int height, float scale, float cx, float cy, float best) {
    return scorePass(true, reference, bitmap, width, height, scale, cx, cy, best);
}

namespace mp_align {

// Returns the best angle in radians with its centre and score. The later form scores a tuned set
// of angles at every centre; the other form narrows the angle down in three step sizes at each of
// 49 centres.
RigidResult searchRotate(const unsigned char* ref, const unsigned char* bm, int width, int height) {
    RefGrid grid;
    const auto rotateScore = [&](float a, float cx, float cy, float bestSoFar = 2.0f) {
        return scorePass(false, ref, bm, width, height, a, cx, cy, bestSoFar, &grid);
    };
    RigidResult best;
    best.cx = float(width) * 0.5f;
    best.cy = float(height) * 0.5f;
    const float w = float(width), h = float(height);
    if (lumivo::isLaterForm()) {
        const MP_AlignTuning& t = MP_alignTuning;
        const int m = std::clamp(t.alignRotateCentreSteps, 0, 64);
        const int n = std::clamp(t.alignRotateAngleSteps, 1, 1000);
        // The unrotated frame sets the score to beat, which is why D = 0 is skipped below.
        best.score = rotateScore(0.0f, best.cx, best.cy);
        laterCentres(m, w, h, [&](float cx, float cy) {
            for (int D : mp_align::alternatingOrder(n)) {
                if (D == 0)
                    continue;
                // Squaring the fraction packs the angles near zero: with n = 10, D = 1 gives 1% of
                // the maximum angle, D = 5 gives 25% and D = 10 all of it.
                const float q = float(std::abs(D)) / float(n);
                const float deg = (D < 0 ? -1.0f : 1.0f) * q * q * t.alignRotateMaxAngle;
                const float a = deg * kPi / 180.0f;
                const float sc = rotateScore(a, cx, cy, best.score);
                if (sc > best.score)
                    best = {a, cx, cy, sc, 0, 0};
            }
        });
        return best;
    }
    // Fractions of pi: one step is 1.8, 0.45 or 0.1125 degrees, and four steps either way are
    // tried.
    const float steps[3] = {0.01f, 0.0025f, 0.000625f};
    for (int i = -3; i <= 3; ++i) {
        const float cy = h * 0.5f + float(i) * 0.25f * h * 0.5f;
        for (int j = -3; j <= 3; ++j) {
            const float cx = w * 0.5f + float(j) * 0.25f * w * 0.5f;
            for (float step : steps) {
                // Read anew for each step size, so the finer steps search around the best angle
                // found so far, at whichever centre that was.
                const float base = best.value / kPi;
                float previous = 0.0f;
                for (int l = -4; l <= 4; ++l) {
                    const float a = (float(l) * step + base) * kPi;
                    const float sc = rotateScore(a, cx, cy);
                    if (sc > best.score)
                        best = {a, cx, cy, sc, 0, 0};
                    // Once the score falls by 0.002 or more from one angle to the next, the larger
                    // angles of this step size are given up. previous starts at 0, so the first
                    // angle cannot trigger this.
                    if (sc <= previous - 0.002f)
                        break;
                    previous = sc;
                }
            }
        }
    }
    return best;
}

// Returns the best scale with its centre and score. Both forms first try coarse scales at every
// centre and then refine the winning scale at the winning centre only.
RigidResult searchZoom(const unsigned char* ref, const unsigned char* bm, int width, int height) {
    RefGrid grid;
    const auto zoomScore = [&](float s, float cx, float cy, float bestSoFar = 2.0f) {
        return scorePass(true, ref, bm, width, height, s, cx, cy, bestSoFar, &grid);
    };
    RigidResult best;
    best.value = 1.0f;
    best.cx = float(width) * 0.5f;
    best.cy = float(height) * 0.5f;
    const float w = float(width), h = float(height);
    if (lumivo::isLaterForm()) {
        const MP_AlignTuning& t = MP_alignTuning;
        const int m = std::clamp(t.alignZoomCentreSteps, 0, 64);
        const int n = std::clamp(t.alignZoomSteps, 1, 1000);
        const float r = t.alignZoomMaxChange;
        best.score = zoomScore(1.0f, best.cx, best.cy);
        laterCentres(m, w, h, [&](float cx, float cy) {
            for (int G : mp_align::alternatingOrder(n)) {
                if (G == 0)
                    continue;
                // Negative G gives scales above 1. With r = 0.1 and n = 20 the coarse step is
                // 0.005.
                const float s = 1.0f - float(G) * r / float(n);
                const float sc = zoomScore(s, cx, cy, best.score);
                if (sc > best.score)
                    best = {s, cx, cy, sc, 0, 0};
            }
        });
        // Held fixed, because best.value may change while the refinement still counts its offsets
        // from the coarse winner.
        const float s0 = best.value;
        // The fine step is the coarse one divided by n, and n - 1 of them stop just short of the
        // neighbouring coarse scale: for r = 0.1 and n = 20, 19 steps of 0.00025 reach 0.00475.
        for (int B : mp_align::alternatingOrder(n - 1)) {
            if (B == 0)
                continue;
            const float s = s0 - float(B) * r / float(n * n);
            const float sc = zoomScore(s, best.cx, best.cy, best.score);
            if (sc > best.score)
                best.value = s, best.score = sc;
        }
        return best;
    }
    for (int j = -4; j <= 4; ++j) {
        const float cy = h * 0.5f + float(j) / 5.0f * h * 0.5f;
        for (int k = -4; k <= 4; ++k) {
            const float cx = w * 0.5f + float(k) / 5.0f * w * 0.5f;
            float previous = 0.0f;
            for (int i = -20; i <= 20; ++i) {
                // scale 1 is tried at the middle only
                const int ii = (i == 0 && (j != 0 || k != 0)) ? 1 : i;
                // i runs from -20 to 20, so the scale falls from 1.1 to 0.9 in steps of 0.005.
                const float s = 1.0f - float(ii) / 200.0f;
                const float sc = zoomScore(s, cx, cy);
                if (sc > best.score)
                    best = {s, cx, cy, sc, 0, 0};
                if (sc <= previous - 0.002f)
                    break;
                previous = sc;
            }
        }
    }
    const float s0 = best.value;
    float previous = 0.0f;
    for (int t = -20; t <= 20; ++t) {
        if (t == 0)
            continue;
        // Twenty steps of 0.00025 either way cover exactly one coarse step of 0.005 on each side
        // of s0.
        const float s = s0 - float(t) / 4000.0f;
        const float sc = zoomScore(s, best.cx, best.cy);
        if (sc > best.score)
            best.value = s, best.score = sc;
        if (sc <= previous - 0.002f)
            break;
        previous = sc;
    }
    return best;
}

} // namespace mp_align

// Returns beginPass's code if that is not 1, -5 for a negligible angle, and otherwise finishPass's
// result. The bounds are written only when that result is 0, and the three unnamed floats are
// ignored.
int MP_UI_buildAlignmentRotate(const unsigned short* master, unsigned short* image, int width, int height,
                               float* before, float* after, float, float, float, int* x0, int* y0, int* x1,
                               int* y1, const unsigned char* reference, unsigned char* scratch,
                               int interpolation) {
    mp_align::PassBuffers buffers;
    float b = 0.0f;
    const int rc =
        mp_align::beginPass(master, image, width, height, reference, scratch, false, buffers, before, &b);
    if (rc != 1)
        return rc;
    const mp_align::RigidResult r = mp_align::searchRotate(reference, buffers.bitmap, width, height);
    // The angle is converted to degrees for this test, so turns of up to 0.0001 degree count as
    // none.
    if (std::fabs(r.value / kPi * 180.0f) <= 0.0001f)
        return -5;
    const Corners c = rotatedCorners(width, height, r.value, r.cx, r.cy);
    resampleRotation(image, buffers.copy, width, height, c, interpolation);
    const int result = mp_align::finishPass(image, width, height, reference, buffers, b, after);
    if (result == 0) {
        // Each bound takes the inner one of the two mapped corners on its side and is held within
        // the frame: left corners at x = 12.7 and -8.3 give x0 = 12.
        put(x0, std::max(0, int(std::max(c.p00.x, c.p01.x))));
        put(x1, std::min(width, int(std::min(c.p10.x, c.p11.x))));
        put(y0, std::max(0, int(std::max(c.p00.y, c.p10.y))));
        put(y1, std::min(height, int(std::min(c.p01.y, c.p11.y))));
    }
    return result;
}

int MP_UI_buildAlignmentZoom(const unsigned short* master, unsigned short* image, int width, int height,
                             float* before, float* after, float, float, float, int* x0, int* y0, int* x1,
                             int* y1, const unsigned char* reference, unsigned char* scratch,
                             int interpolation) {
    mp_align::PassBuffers buffers;
    float b = 0.0f;
    const int rc =
        mp_align::beginPass(master, image, width, height, reference, scratch, false, buffers, before, &b);
    if (rc != 1)
        return rc;
    const mp_align::RigidResult r = mp_align::searchZoom(reference, buffers.bitmap, width, height);
    // The later form treats scales within 0.0001 of 1 as no change; the other form accepts only
    // exactly 1, the value the search starts with.
    const bool identity = lumivo::isLaterForm() ? std::fabs(r.value - 1.0f) <= 0.0001f : r.value == 1.0f;
    if (identity)
        return -5;
    const Corners c = scaledCorners(width, height, r.value, r.cx, r.cy);
    resampleZoom(image, buffers.copy, width, height, c, interpolation);
    const int result = mp_align::finishPass(image, width, height, reference, buffers, b, after);
    // Only a shrinking zoom writes the bounds, so for any other scale the caller's values stay as
    // they were even though the result is 0. Width 1024, centre 512 and scale 1.03125 map the
    // corners to -16 and 1040, giving x0 = 16 and x1 = 1008.
    if (result == 0 && r.value > 1.0f) {
        put(x0, int(-c.p00.x));
        put(x1, width - int(c.p11.x - float(width)));
        put(y0, int(-c.p00.y));
        put(y1, height - int(c.p11.y - float(height)));
    }
    return result;
}
