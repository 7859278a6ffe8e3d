/*
 * Moves an exposure by whole pixels so that it lies over a reference, comparing four-level
 * brightness bitmaps instead of the pixels themselves. A pass goes through beginPass, which builds
 * and smooths the image's bitmap, then searchShift, which scores offsets against the reference
 * bitmap, then a shifted copy, and last finishPass, which rebuilds the bitmap from that copy and
 * decides whether it replaces the image. The three steps share one PassBuffers block, so their
 * order matters: finishPass overwrites the bitmap that the search reads. lumivo::isLaterForm()
 * switches buffers, search order, limits and acceptance between two sets of rules.
 */
#include "MP_align.h"

#include "MP_largealloc.h"
#include "MP_later.h"
#include "buildform.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kIndexCount = 16384;
constexpr float kIndexToUnit = 6.1038882e-05f; // nearest float to 1/16383

// The largest value is (4 * 65535) >> 4 = 16383, so each 16-bit pixel gives a valid index into a
// table of kIndexCount entries.
inline int lumIndex(const unsigned short* p) { return (int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 4; }

inline bool validBitmap(const void* a, int width, int height) { return a && width > 0 && height > 0; }

// First index from `from` to 16382 whose running sum exceeds the target, else 16383 ("not found").
int firstAbove(const int* cumulative, int from, long long target) {
    // The last entry is not tested, so reaching the end and finding nothing both give 16383. A
    // start of 16383 skips the loop and returns the same value.
    for (int i = from; i < kIndexCount - 1; ++i)
        if (cumulative[i] > target)
            return i;
    return kIndexCount - 1;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Threshold bitmaps

void MP_convertToMTB(const unsigned short* image, unsigned char* bitmap, int width, int height, float* low,
                     float* median, float* high) {
    if (!image || !bitmap || width < 1 || height < 1)
        return;
    // Histogram on a grid of about 400 x 400 samples; small images are counted in full.
    std::vector<int> hist(kIndexCount, 0);
    // The steps are whole divisions: 1000 x 300 gives sx = 2 and sy = 1. Without the lower bound
    // of 1, 300 / 400 would give a step of 0 and the row loop would not end.
    int sx = 1, sy = 1;
    if (width > 399 || height > 399) {
        sx = std::max(1, width / 400);
        sy = std::max(1, height / 400);
    }
    // Counts the samples really taken, because the percentages below refer to them and not to
    // width x height.
    int n = 0;
    for (int y = 0; y < height; y += sy) {
        const unsigned short* row = image + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += sx, ++n)
            ++hist[size_t(lumIndex(row + size_t(x) * 3))];
    }
    // With 1000 samples the targets are 170, 500 and 830, and a cut is the first index whose
    // running sum is above its target. The 64-bit product keeps n * 83 from overflowing.
    const long long tLow = (long long)n * 17 / 100, tMedian = n / 2, tHigh = (long long)n * 83 / 100;
    for (int i = 1; i < kIndexCount; ++i)
        hist[size_t(i)] += hist[size_t(i - 1)];
    const int L = firstAbove(hist.data(), 0, tLow);
    // Each search starts at the cut before it, which keeps L <= M <= H.
    const int M = firstAbove(hist.data(), L, tMedian);
    const int H = firstAbove(hist.data(), M, tHigh);
    const auto unit = [](int i) { return i >= kIndexCount - 1 ? 1.0f : float(i) * kIndexToUnit; };
    const float fl = unit(L), fm = unit(M), fh = unit(H);

    unsigned char level[kIndexCount];
    // The cuts are taken back from the float fractions, truncating, and not from L, M and H. A
    // product rounded to just below a whole number would give a cut one lower than the index it
    // came from.
    const int b1 = int(fl * 16383.0f), b2 = int(fm * 16383.0f), b3 = int(fh * 16383.0f);
    // An index equal to a cut belongs to the level above it. In an image of one single brightness
    // all three cuts meet at or just below its index, so the whole bitmap becomes 3.
    for (int i = 0; i < kIndexCount; ++i)
        level[i] = static_cast<unsigned char>(i < b1 ? 0 : (i < b2 ? 1 : (i < b3 ? 2 : 3)));
    const size_t count = size_t(width) * size_t(height);
    // The histogram may be sampled, but the bitmap is written for every pixel, one byte each,
    // through the table.
    for (size_t i = 0; i < count; ++i)
        bitmap[i] = level[lumIndex(image + i * 3)];
    if (low)
        *low = fl;
    if (median)
        *median = fm;
    if (high)
        *high = fh;
}

void MP_smoothMTB(int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch) {
    // This is a faster route to the same bytes: for n = 2 the general form also sums x-1 .. x+2
    // and its scale is exactly 2^20 / 4, which equals a shift by 2.
    if (radius == 2 && width > 4 && height > 4)
        MP_smoothMTB4x4(width, height, bitmap, scratch);
    else
        MP_smoothMTBNxN(radius, width, height, bitmap, scratch);
}

void MP_smoothMTB4x4(int width, int height, unsigned char* bitmap, unsigned char* scratch) {
    if (!validBitmap(bitmap, width, height) || !scratch)
        return;
    const size_t w = size_t(width);
    // Horizontal: columns x-1 .. x+2, the edge pixel standing in for columns outside. The edges are done
    // apart so that the inner loop has no clamping.
    for (int y = 0; y < height; ++y) {
        const unsigned char* in = bitmap + size_t(y) * w;
        unsigned char* out = scratch + size_t(y) * w;
        const auto clamped = [&](int x) {
            // At x = 0 this reads pixels 0, 0, 1 and 2; at the last column it reads the last pixel
            // three times. Levels 3, 3, 3, 2 sum to 11 and give 11 >> 2 = 2.
            const int a = in[std::max(0, x - 1)], b = in[x], c = in[std::min(width - 1, x + 1)],
                      d = in[std::min(width - 1, x + 2)];
            out[x] = static_cast<unsigned char>((a + b + c + d) >> 2);
        };
        clamped(0);
        for (int x = 1; x < width - 2; ++x)
            out[x] = static_cast<unsigned char>((in[x - 1] + in[x] + in[x + 1] + in[x + 2]) >> 2);
        // Starting at 1 or later keeps column 0 from being done twice and the index from going
        // negative when the width is 1 or 2.
        for (int x = std::max(1, width - 2); x < width; ++x)
            clamped(x);
    }
    // Vertical: rows y-1 .. y+2 of the horizontal result, back into the bitmap.
    for (int y = 0; y < height; ++y) {
        // The rows are read from the scratch, so writing into the bitmap cannot disturb rows still
        // needed. The two buffers must therefore not overlap.
        const unsigned char* r0 = scratch + size_t(std::max(0, y - 1)) * w;
        const unsigned char* r1 = scratch + size_t(y) * w;
        const unsigned char* r2 = scratch + size_t(std::min(height - 1, y + 1)) * w;
        const unsigned char* r3 = scratch + size_t(std::min(height - 1, y + 2)) * w;
        unsigned char* out = bitmap + size_t(y) * w;
        for (size_t x = 0; x < w; ++x)
            out[x] = static_cast<unsigned char>((r0[x] + r1[x] + r2[x] + r3[x]) >> 2);
    }
}

void MP_smoothMTBNxN(int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch) {
    if (!validBitmap(bitmap, width, height) || !scratch)
        return;
    // Only the width limits n; a radius beyond the height is handled by clamping the row numbers.
    const int n = radius >= width ? width - 1 : radius;
    // A one-pixel-wide bitmap (n = 0) or a radius below 1 has no window: left as it is rather than
    // dividing by an empty window.
    if (n < 1)
        return;
    const size_t w = size_t(width);
    // Fixed-point reciprocal of the window length: n = 2 gives 262144, n = 3 gives 174762. It is
    // truncated, so the result never exceeds the true mean and fits a byte. The 64-bit type keeps
    // sum * scale from overflowing.
    const int64_t scale = (int64_t(1) << 20) / (2 * n);
    // Running sums over x-n+1 .. x+n with replicated edges; ints, so any radius stays exact.
    std::vector<int> sums;
    try {
        sums.assign(w, 0);
    } catch (...) {
        return; // without the row buffer the bitmap stays unsmoothed
    }
    for (int y = 0; y < height; ++y) {
        const unsigned char* in = bitmap + size_t(y) * w;
        unsigned char* out = scratch + size_t(y) * w;
        int s = 0;
        for (int k = -n + 1; k <= n; ++k)
            s += in[std::clamp(k, 0, width - 1)];
        for (int x = 0; x < width; ++x) {
            // Write first, then slide: s holds the window of x here, and the next line drops x-n+1
            // and adds x+n+1 to make the window of x+1.
            out[x] = static_cast<unsigned char>((s * scale) >> 20);
            s += in[std::min(width - 1, x + n + 1)] - in[std::max(0, x - n + 1)];
        }
    }
    for (size_t x = 0; x < w; ++x)
        sums[x] = 0;
    // The vertical pass keeps one running sum per column, so memory is walked row by row instead
    // of down each column.
    for (int k = -n + 1; k <= n; ++k) {
        const unsigned char* r = scratch + size_t(std::clamp(k, 0, height - 1)) * w;
        for (size_t x = 0; x < w; ++x)
            sums[x] += r[x];
    }
    for (int y = 0; y < height; ++y) {
        unsigned char* out = bitmap + size_t(y) * w;
        const unsigned char* add = scratch + size_t(std::min(height - 1, y + n + 1)) * w;
        const unsigned char* sub = scratch + size_t(std::max(0, y - n + 1)) * w;
        for (size_t x = 0; x < w; ++x) {
            out[x] = static_cast<unsigned char>((sums[x] * scale) >> 20);
            sums[x] += add[x] - sub[x];
        }
    }
}

float MP_calcMTBcongruence(const unsigned char* a, const unsigned char* b, int width, int height) {
    // An empty bitmap has no nominal sample count: 0 rather than a division by zero.
    if (!validBitmap(a, width, height) || !b)
        return 0.0f;
    // The divisor is nominal, not the number of samples. Two equal 8 x 8 bitmaps give 4 / 4 = 1,
    // while two equal 10 x 10 ones take 3 x 3 samples against 6.25 and give 1.44.
    long long count = 0;
    for (int y = 0; y < height; y += 4) {
        const unsigned char* ra = a + size_t(y) * size_t(width);
        const unsigned char* rb = b + size_t(y) * size_t(width);
        for (int x = 0; x < width; x += 4)
            count += ra[x] == rb[x];
    }
    return float(double(count) / (double(width) * double(height) * 0.0625));
}

float MP_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height) {
    if (!validBitmap(a, width, height) || !b)
        return 0.0f;
    const size_t n = size_t(width) * size_t(height);
    size_t count = 0;
    for (size_t i = 0; i < n; ++i)
        count += a[i] == b[i];
    return float(double(count) / double(n));
}

float MP_UI_CalcImageCongruenceConstantSrc(const unsigned char* reference, unsigned char* scratch,
                                           unsigned char* bitmap, const unsigned short* image, int width,
                                           int height) {
    if (!reference || !scratch || !validBitmap(bitmap, width, height) || !image)
        return 0.0f;
    // The reference must have been smoothed the same way, since bytes are compared for equality.
    // Both the bitmap and the scratch are overwritten.
    MP_convertToMTB(image, bitmap, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, width, height, bitmap, scratch);
    return MP_calcMTBcongruenceFull(reference, bitmap, width, height);
}

// ---------------------------------------------------------------------------------------------------------
// The common frame of the passes

namespace mp_align {

std::vector<int> alternatingOrder(int m) {
    std::vector<int> order{0};
    for (int k = 1; k <= m; ++k) {
        order.push_back(-k);
        order.push_back(k);
    }
    return order;
}

// owned is set only when the pass allocated its block; a caller's scratch block is never stored
// there and so stays the caller's.
PassBuffers::~PassBuffers() { MP_freeLarge(owned); }

// The master is only tested for null; all comparison goes through the reference bitmap. Success is
// 1 here, not 0, so callers must test for 1 before going on.
int beginPass(const unsigned short* master, const unsigned short* image, int width, int height,
              const unsigned char* reference, unsigned char* scratch, bool shiftRules, PassBuffers& buffers,
              float* before, float* beforeValue) {
    if (!master || !image || width < 1 || height < 1)
        return -2;
    if (!reference)
        return -1;
    const size_t n = size_t(width) * size_t(height);
    // The earlier form ignores a scratch block it is given and allocates its own.
    unsigned char* block = lumivo::isLaterForm() ? scratch : nullptr;
    if (!block) {
        // Keeps n * 8 from wrapping round to a block that is too small.
        if (n > SIZE_MAX / 8)
            return -1;
        buffers.owned = MP_allocLarge(n * 8);
        if (!buffers.owned)
            return -1;
        block = static_cast<unsigned char*>(buffers.owned);
    }
    // Layout for n pixels: n bytes of bitmap, n of smoothing scratch, then 6n for three 16-bit
    // channels, 8n in all. For 100 x 100 the copy starts at byte 20000. Its contents are left
    // unset; the pass has to fill it before finishPass.
    buffers.bitmap = block;
    buffers.smooth = block + n;
    buffers.copy = reinterpret_cast<unsigned short*>(block + 2 * n);

    float low = 0.0f, median = 0.0f, high = 0.0f;
    MP_convertToMTB(image, buffers.bitmap, width, height, &low, &median, &high);
    // Gives up when the 83 % point lies at index 16 or below, or the 17 % point at 16367 or above:
    // nearly all samples then sit at one end of the scale.
    if (high < 0.001f || low > 0.999f)
        return -3;
    // One index step is about 0.00006, so this holds when both outer cuts lie within one step of
    // the median, which leaves too little contrast to judge a shift.
    if (shiftRules && std::fabs(low - median) < 0.0001f && std::fabs(high - median) < 0.0001f)
        return -3;
    MP_smoothMTB(2, width, height, buffers.bitmap, buffers.smooth);
    const float b = MP_calcMTBcongruence(reference, buffers.bitmap, width, height);
    *beforeValue = b;
    if (before)
        *before = b;
    // The before value has already been stored, so the caller receives it with -4 too, but not
    // with -3.
    return b >= 0.99f ? -4 : 1;
}

int finishPass(unsigned short* image, int width, int height, const unsigned char* reference,
               PassBuffers& buffers, float beforeValue, float* after) {
    // The thresholds are computed afresh from the moved copy, so the after value is made in the
    // same way as the before value.
    MP_convertToMTB(buffers.copy, buffers.bitmap, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, width, height, buffers.bitmap, buffers.smooth);
    const float a = MP_calcMTBcongruence(reference, buffers.bitmap, width, height);
    // Stored before the decision, so a rejected result also reports its value.
    if (after)
        *after = a;
    const bool later = lumivo::isLaterForm();
    const float minGain = later ? MP_alignTuning.alignAcceptMinGain : 0.001f;
    const float minResult = later ? MP_alignTuning.alignAcceptMinMatch : 0.5f;
    // In the earlier form 0.700 to 0.705 is accepted, while 0.700 to 0.7005 gains too little.
    // Being a negated test, it also rejects when a value is NaN.
    if (!(a > beforeValue + minGain && a >= minResult))
        return -5;
    // Copying back happens only on acceptance, so a rejected attempt leaves the image as it was.
    std::memcpy(image, buffers.copy, size_t(width) * size_t(height) * 6);
    return 0;
}

// ---------------------------------------------------------------------------------------------------------
// Shift search

namespace {

// Candidate offsets of one axis in the order the form tries them, within the frame: a shift of the whole
// frame size or more has no overlap and can never score.
std::vector<int> shiftOrder(int m, int size, bool phases) {
    m = std::min(m, size - 1);
    if (!phases)
        return alternatingOrder(m);
    // For m = 2 this gives 0, -1, -2, 1, 2. Offsets of one sign stand together, which lets the
    // search abandon one direction and still try the other.
    std::vector<int> order{0};
    for (int k = 1; k <= m; ++k)
        order.push_back(-k);
    for (int k = 1; k <= m; ++k)
        order.push_back(k);
    return order;
}

// The phase a position of the order belongs to (0: the zero shift, 1: negative, 2: positive).
inline int phaseOf(int d) { return d == 0 ? 0 : (d < 0 ? 1 : 2); }

// Compares the reference at (x, y) with the bitmap at (x + dx, y + dy) on a grid of steps sx and
// sy. It only borrows the two bitmaps.
struct ShiftScorer {
    const unsigned char* ref;
    const unsigned char* bm;
    int width, height, sx, sy;
    bool exactCounts;

    // Scores (dx, dy) against the best share u; true when it beats u (u and the count updated).
    bool tryShift(int dx, int dy, float& u) const {
        // Limits the loops to positions that exist in both bitmaps: with width 10, dx = 3 visits x
        // = 0 .. 6 and reads the bitmap at 3 .. 9, and dx = -3 starts at x = 3.
        const int ya = std::max(0, -dy), yb = height - std::max(0, dy);
        const int xa = std::max(0, -dx), xb = width - std::max(0, dx);
        if (ya >= yb || xa >= xb)
            return false; // no overlap: scores 0
        // The exact count rounds up, the other adds one to the whole quotient. An overlap of 100
        // with step 4 counts 25 or 26, so the two forms score the same shift slightly differently.
        const long long R = exactCounts ? (yb - ya + sy - 1) / sy : (yb - ya) / sy + 1;
        const long long C = exactCounts ? (xb - xa + sx - 1) / sx : (xb - xa) / sx + 1;
        const float T = float(C * R);
        // Mismatches a candidate may have before it can no longer win: T = 1000 and u = 0.75 allow
        // 250, and the 251st ends the count.
        const float allowed = T - std::trunc(T * u);
        long long matches = 0;
        float mismatches = 0.0f;
        for (int y = ya; y < yb; y += sy) {
            const unsigned char* r = ref + size_t(y) * size_t(width);
            const unsigned char* b = bm + size_t(y + dy) * size_t(width) + dx;
            long long rowMatches = 0;
            for (int x = xa; x < xb; x += sx)
                rowMatches += r[x] == b[x];
            matches += rowMatches;
            mismatches += float(C - rowMatches);
            if (mismatches > allowed)
                return false; // can no longer win
        }
        // Strictly greater, so on a tie the offset tried earlier stays, and offsets nearer zero
        // come first within a direction.
        if (float(matches) > T * u) {
            u = float(matches) / T;
            return true;
        }
        return false;
    }
};

} // namespace

RigidResult searchShift(const unsigned char* reference, const unsigned char* bitmap, int width, int height,
                        float quality, float radius) {
    RigidResult best;
    const bool later = lumivo::isLaterForm();
    const float range = later ? MP_alignTuning.alignScrollRadius : 0.1f;
    // In the earlier form 4000 x 3000 with radius 1 gives 3500 * 0.1 = 350 pixels each way.
    // shiftOrder then cuts this to the frame on each axis.
    const float mf = float(width + height) * 0.5f * range * radius;
    // 2m must stay a positive int; a NaN or overflowing range allows no shift at all.
    if (!(mf < 1073741823.0f))
        return best;
    const int m = mf > 0.0f ? int(mf) : 0;

    ShiftScorer s{reference, bitmap, width, height, 1, 1, later};
    if (later) {
        const int g = std::max(1, MP_alignTuning.alignScrollGrid);
        s.sx = std::max(1, width / g);
        s.sy = std::max(1, height / g);
    } else {
        // Quality 0 aims at 25 steps per axis and quality 1 at 50, so a width of 4000 is sampled
        // every 80 pixels at quality 1.
        float gf = 25.0f + 25.0f * quality;
        gf = std::isfinite(gf) ? std::clamp(gf, 1.0f, 1.0e6f) : 1.0f; // a grid of at least one step
        const int g = int(gf);
        s.sx = std::max(1, width / g);
        s.sy = std::max(1, height / g);
    }

    const std::vector<int> rows = shiftOrder(m, height, later);
    const std::vector<int> cols = shiftOrder(m, width, later);
    // Rows without a gain that are tolerated: 30 over the whole search in the earlier form, half
    // the tuned patience for each direction in the later one. The column limit is used by the
    // later form only.
    const int rowLimit = later ? std::max(0, MP_alignTuning.alignScrollPatience / 2) : 30;
    const int colLimit = later ? std::max(0, MP_alignTuning.alignScrollPatienceX / 2) : 0;

    float u = 0.0f;
    int stall = 0, rowPhase = -1;
    // Both loops end once a share of 0.99 is reached, so the result is the first offset that good
    // and not necessarily the best one.
    for (size_t ri = 0; ri < rows.size() && u < 0.99f; ++ri) {
        const int dy = rows[ri];
        if (later && phaseOf(dy) != rowPhase) {
            stall = 0; // each phase has its own patience
            rowPhase = phaseOf(dy);
        }
        const float uRow = u;
        int colStall = 0, colPhase = -1;
        for (size_t ci = 0; ci < cols.size() && u < 0.99f; ++ci) {
            const int dx = cols[ci];
            if (later && phaseOf(dx) != colPhase) {
                colPhase = phaseOf(dx);
                colStall = 0;
            }
            if (later && colStall >= colLimit)
                continue; // the rest of this column phase is passed over
            const float uc = u;
            if (s.tryShift(dx, dy, u)) {
                best.dx = dx;
                best.dy = dy;
            }
            // tryShift changes u only when a candidate wins, so an unchanged u means that this
            // offset brought nothing.
            colStall = (u == uc) ? colStall + 1 : 0;
        }
        stall = (u == uRow) ? stall + 1 : 0;
        if (stall >= rowLimit) {
            if (!later)
                break;
            // the later form ends only the current phase
            while (ri + 1 < rows.size() && phaseOf(rows[ri + 1]) == rowPhase)
                ++ri;
        }
    }
    best.score = u;
    return best;
}

} // namespace mp_align

int MP_UI_buildAlignmentScroll(const unsigned short* master, unsigned short* image, int width, int height,
                               float* before, float* after, float quality, float radius, int* x0, int* y0,
                               int* x1, int* y1, const unsigned char* reference, unsigned char* scratch) {
    // The rectangle is set to the full frame before anything can fail, so each error return leaves
    // it valid.
    if (x0)
        *x0 = 0;
    if (y0)
        *y0 = 0;
    if (x1)
        *x1 = width;
    if (y1)
        *y1 = height;
    mp_align::PassBuffers buffers;
    float b = 0.0f;
    const int rc =
        mp_align::beginPass(master, image, width, height, reference, scratch, true, buffers, before, &b);
    if (rc != 1)
        return rc;
    const mp_align::RigidResult r =
        mp_align::searchShift(reference, buffers.bitmap, width, height, quality, radius);
    // Zero is also the result when no offset scored. Nothing would move, so the pass ends here
    // without writing the after value.
    if (r.dx == 0 && r.dy == 0)
        return -5;
    // Shifted copy; rows and columns shifted in from outside repeat the edge. The columns that stay inside
    // move as one block per row.
    const int xa = std::clamp(-r.dx, 0, width), xb = std::clamp(width - r.dx, xa, width);
    for (int y = 0; y < height; ++y) {
        // Uses the same direction as the scorer: the target pixel (x, y) comes from the source at
        // (x + dx, y + dy).
        const int sy = std::clamp(y + r.dy, 0, height - 1);
        const unsigned short* src = image + size_t(sy) * size_t(width) * 3;
        unsigned short* dst = buffers.copy + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            // With width 10 and dx = 3, columns 0 .. 6 are copied at once from 3 .. 9. Setting x
            // to xb - 1 lets the loop's step go on at column 7, and columns 7 .. 9 repeat source
            // column 9.
            if (x == xa && xb > xa) {
                std::memcpy(dst + size_t(xa) * 3, src + size_t(xa + r.dx) * 3, size_t(xb - xa) * 6);
                x = xb - 1;
                continue;
            }
            const unsigned short* p = src + size_t(std::clamp(x + r.dx, 0, width - 1)) * 3;
            std::memcpy(dst + size_t(x) * 3, p, 6);
        }
    }
    const int result = mp_align::finishPass(image, width, height, reference, buffers, b, after);
    // The rectangle follows the image content, against the sign of the shift: dx = 3 on width 10
    // turns 0 .. 10 into -3 .. 7. It is not clipped to the frame here, so values may be negative
    // or beyond the size.
    if (result == 0) {
        if (x0)
            *x0 -= r.dx;
        if (y0)
            *y0 -= r.dy;
        if (x1)
            *x1 -= r.dx;
        if (y1)
            *y1 -= r.dy;
    }
    return result;
}
