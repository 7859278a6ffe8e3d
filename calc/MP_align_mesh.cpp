// Mesh and micro-mesh passes: a regular grid of nodes slides node by node (whole pixels) to the best
// patch match of the threshold bitmaps, optionally smoothed, and the image is warped piecewise linearly
// over the grid's triangles.

#include "MP_align.h"

#include "MP_later.h"
#include "MP_state.h"
#include "buildform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Bends an image locally so that it fits its reference. Around each node of an n x n grid a patch
// of the reference bitmap is compared with the pass's bitmap at whole-pixel shifts, and the shift
// with the most equal bytes wins. The regular grid then supplies output positions and the
// displaced grid source positions, so the warp walks output pixels and looks up where each comes
// from. The order matters: beginPass must succeed before the search reads the bitmap, the copy
// must hold the image before the warp, and finishPass comes last.
constexpr int kMaxNodes = 101;

struct Mesh {
    int n = 2;
    float cellW = 0.0f, cellH = 0.0f;
    std::vector<float> X, Y; // n x n, row-major
    float& x(int r, int c) { return X[size_t(r) * size_t(n) + size_t(c)]; }
    float& y(int r, int c) { return Y[size_t(r) * size_t(n) + size_t(c)]; }
};

// Nodes are spaced width / (n - 1) apart, while cellW and cellH are the slightly smaller width / n
// and height / n and only limit the search. n must be at least 2, or the spacing divides by zero.
Mesh regularMesh(int width, int height, int n) {
    Mesh m;
    m.n = n;
    m.cellW = float(width) / float(n);
    m.cellH = float(height) / float(n);
    m.X.resize(size_t(n) * size_t(n));
    m.Y.resize(size_t(n) * size_t(n));
    const float qx = float(width) / float(n - 1);
    for (int r = 0; r < n; ++r) {
        float yr = float(r) * float(height) / float(n - 1);
        yr = std::max(0.0f, yr);
        // The last node row would land on y = height, one past the last pixel row, where the
        // search accepts no candidate.
        if (yr >= float(height))
            yr = float(height - 1);
        for (int c = 0; c < n; ++c) {
            m.x(r, c) = float(c) * qx;
            m.y(r, c) = yr;
        }
    }
    return m;
}

inline unsigned char at(const unsigned char* b, int width, int height, int x, int y) {
    return b[size_t(std::clamp(y, 0, height - 1)) * size_t(width) + size_t(std::clamp(x, 0, width - 1))];
}

// The diamond patch |u| + |v| <= P on a 4-pixel lattice: rows v = -P, -P+4, .. P, columns u = -h, -h+4, ..
// h with h = P - |v|.
struct Patch {
    struct Row {
        int v, h, count;
    };
    std::vector<Row> rows;
    int total = 0;
    // P = 10 gives rows v = -10, -6, -2, 2, 6, 10 with counts 1, 3, 5, 5, 3, 1, so total is 18. P
    // = 0 still gives one sample.
    explicit Patch(int P) {
        for (int v = -P; v <= P; v += 4) {
            const int h = P - std::abs(v);
            const int count = ((2 * h + 1) >> 2) + 1;
            rows.push_back({v, h, count});
            total += count;
        }
    }
};

// Scores shifts for one node at a time. It holds the bitmaps and the patch without owning them, so
// they must outlive it. takePatch has to run for a node before compare, which reads values by a
// running index and relies on both walking the patch in the same order.
struct NodeSearch {
    const unsigned char* ref;
    const unsigned char* bm;
    int width, height;
    const Patch& patch;
    std::vector<unsigned char> values; // the reference patch around the node

    void takePatch(int px, int py) {
        values.clear();
        for (const Patch::Row& row : patch.rows)
            for (int k = 0, u = -row.h; k < row.count; ++k, u += 4)
                values.push_back(at(ref, width, height, px + u, py + row.v));
    }

    // A cheap filter ahead of compare: one differing byte among these five points rejects the
    // shift without reading the patch.
    bool crossMatches(int px, int py, int x, int y) const {
        static const int off[5][2] = {{0, 0}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}};
        for (const auto& o : off)
            if (at(bm, width, height, x + o[0], y + o[1]) != at(ref, width, height, px + o[0], py + o[1]))
                return false;
        return true;
    }

    // Matches of the patch at (x, y); stops once the mismatches reach `allowed`.
    int compare(int x, int y, int allowed) const {
        int matches = 0, mismatches = 0;
        size_t i = 0;
        for (const Patch::Row& row : patch.rows) {
            int rowMatches = 0;
            for (int k = 0, u = -row.h; k < row.count; ++k, u += 4, ++i)
                rowMatches += at(bm, width, height, x + u, y + row.v) == values[i];
            matches += rowMatches;
            mismatches += row.count - rowMatches;
            // With allowed = T - need, at most need samples can still match from here on, so the
            // partial count returned never passes the caller's test for more than need.
            if (mismatches >= allowed)
                break;
        }
        return matches;
    }
};

void smoothDisplacements(Mesh& displaced, const Mesh& regular) {
    const int n = displaced.n;
    // Displacements are taken aside first, so that a node already smoothed does not feed into its
    // neighbours' averages. Border nodes keep their own displacement.
    std::vector<float> dx(displaced.X.size()), dy(displaced.Y.size());
    for (size_t i = 0; i < dx.size(); ++i) {
        dx[i] = displaced.X[i] - regular.X[i];
        dy[i] = displaced.Y[i] - regular.Y[i];
    }
    // The weights add up to 20 and the factor 0.05 brings them back to 1: a lone displacement of
    // 10 among zeros becomes 4, and the node beside it gets 1.
    static const float w[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
    for (int r = 1; r < n - 1; ++r)
        for (int c = 1; c < n - 1; ++c) {
            float sx = 0.0f, sy = 0.0f;
            for (int i = -1; i <= 1; ++i)
                for (int j = -1; j <= 1; ++j) {
                    const size_t k = size_t(r + i) * size_t(n) + size_t(c + j);
                    sx += w[i + 1][j + 1] * dx[k];
                    sy += w[i + 1][j + 1] * dy[k];
                }
            const size_t k = size_t(r) * size_t(n) + size_t(c);
            displaced.X[k] = regular.X[k] + sx * 0.05f;
            displaced.Y[k] = regular.Y[k] + sy * 0.05f;
        }
}

struct Vertex {
    float ox, oy; // regular (output) position
    float sx, sy; // displaced (source) position
};

inline Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    return {a.ox + (b.ox - a.ox) * t, a.oy + (b.oy - a.oy) * t, a.sx + (b.sx - a.sx) * t,
            a.sy + (b.sy - a.sy) * t};
}

// Fills one output row between two edge points of a triangle.
void warpRow(const unsigned short* image, unsigned short* copy, int width, int height, int row,
             const Vertex& l, const Vertex& r, bool bilinear) {
    // At its tip a triangle has no width, and the steps below would divide by zero.
    const float span = r.ox - l.ox;
    if (!(span != 0.0f))
        return; // zero width
    const float stepX = (r.sx - l.sx) / span, stepY = (r.sy - l.sy) / span;
    // The loop starts at the whole column int(l.ox), so the source start moves back by the same
    // fraction: l.ox = 10.25, l.sx = 12.25 and stepX = 1 make column 10 read from 12.0.
    const float frac = l.ox - std::floor(l.ox);
    const float startX = l.sx - frac * stepX, startY = l.sy - frac * stepY;
    const int first = std::max(0, int(l.ox));
    const int last = std::min(int(r.ox), width - 1);
    unsigned short* out = copy + size_t(row) * size_t(width) * 3;
    if (bilinear) {
        if (!(startY >= 0.0f && startY <= float(height)))
            return;
        for (int x = int(l.ox), k = 0; x <= last; ++x, ++k) {
            if (x < first)
                continue;
            MP_tex2D16intBilinearFixed(startX + float(k) * stepX, startY + float(k) * stepY, width, height,
                                       image, out + size_t(x) * 3);
        }
        return;
    }
    // 14-bit fixed point source position, advanced by one step per output column.
    int64_t fx = int64_t(startX * 16384.0f), fy = int64_t(startY * 16384.0f);
    const int64_t sx = int64_t(stepX * 16384.0f), sy = int64_t(stepY * 16384.0f);
    if (fy < 0 || (fy >> 14) > height - 1)
        return;
    // Columns left of the frame are skipped inside the loop because the source position must
    // advance over them too.
    for (int x = int(l.ox); x <= last; ++x, fx += sx, fy += sy) {
        if (x < first)
            continue;
        const int64_t ix = fx >> 14, iy = fy >> 14;
        if (ix >= 0 && ix < width && iy >= 0 && iy < height)
            std::memcpy(out + size_t(x) * 3, image + (size_t(iy) * size_t(width) + size_t(ix)) * 3, 6);
    }
}

// Rasterises one triangle whose left and right edges are given as vertex pairs.
void warpTriangle(const unsigned short* image, unsigned short* copy, int width, int height,
                  const Vertex& lTop, const Vertex& lBot, const Vertex& rTop, const Vertex& rBot, float yTop,
                  float yBot, bool bilinear) {
    const float dyRows = yBot - yTop;
    // Both end rows are included, so a row on a shared horizontal edge is painted from above and
    // below, and the later triangle wins. If yTop is not whole, t starts slightly below 0 and
    // extends the edges by less than a row.
    for (int row = int(yTop); row <= int(yBot); ++row) {
        if (row < 0 || row >= height)
            continue;
        const float t = dyRows > 0.0f ? (float(row) - yTop) / dyRows : 0.0f;
        warpRow(image, copy, width, height, row, lerp(lTop, lBot, t), lerp(rTop, rBot, t), bilinear);
    }
}

inline bool sameVertex(const Vertex& v) { return v.ox == v.sx && v.oy == v.sy; }

void warpMesh(const unsigned short* image, unsigned short* copy, int width, int height, Mesh& regular,
              Mesh& displaced, bool bilinear) {
    const int n = regular.n;
    const auto vertex = [&](int r, int c) {
        return Vertex{regular.x(r, c), regular.y(r, c), displaced.x(r, c), displaced.y(r, c)};
    };
    for (int U = 0; U < n - 1; ++U)
        for (int c = 0; c < n - 1; ++c) {
            // The diagonal a-cc cuts the cell into two triangles. Nodes of a regular row share
            // their y, so each triangle has a horizontal side and a single left and right edge
            // describe it from yTop to yBot. A triangle with no moved corner is skipped, since the
            // copy already holds its pixels.
            const Vertex a = vertex(U, c), b = vertex(U, c + 1), cc = vertex(U + 1, c + 1),
                         d = vertex(U + 1, c);
            const float yTop = a.oy, yBot = cc.oy;
            // upper-right: left end on the diagonal a-cc, right end on the right edge b-cc
            if (!(sameVertex(a) && sameVertex(b) && sameVertex(cc)))
                warpTriangle(image, copy, width, height, a, cc, b, cc, yTop, yBot, bilinear);
            // lower-left: left end on the left edge a-d, right end on the diagonal a-cc
            if (!(sameVertex(a) && sameVertex(d) && sameVertex(cc)))
                warpTriangle(image, copy, width, height, a, d, a, cc, yTop, yBot, bilinear);
        }
}

} // namespace

namespace mp_align {

// Turns the cell size into a square node count: 1000 x 800 with cells of 10 gives q = 8000 and n =
// int(sqrt(8001)) = 89. Invalid sizes give 2, the smallest mesh regularMesh can space.
int meshSize(int width, int height, int cellSize) {
    if (width < 1 || height < 1 || cellSize < 1)
        return 2;
    const long long q = (long long)width * height / ((long long)cellSize * cellSize);
    const int n = int(std::sqrt(double(q + 1)));
    return std::clamp(n, 2, kMaxNodes);
}

} // namespace mp_align

// Returns beginPass's code if that is not 1, -5 if no node moved, and otherwise finishPass's
// result. Only finishPass is handed after, so the -5 return does not set it.
int MP_UI_buildAlignmentDetail(const unsigned short* master, unsigned short* image, int width, int height,
                               int cellSize, float* before, float quality, float radius, float threshold,
                               float* after, const unsigned char* reference, unsigned char* scratch,
                               int interpolation) {
    // Search parameters; NaN or out-of-range arguments fall back to the nearest sane value so that every
    // loop below stays bounded by the frame.
    float df = float(width + height) * 0.5f * 0.01f * radius;
    df = std::isfinite(df) ? std::clamp(df, 0.0f, float(std::max(width, height))) : 0.0f;
    const int D = int(df) + 4;
    float t = std::isfinite(threshold) ? threshold : 0.8f;
    // Staying just below 1 keeps need at T - 1 or less; at 1 the search would end before its first
    // candidate.
    t = std::min(std::max(t, 0.8f), 0.9999999f);
    float pf = 54.0f * quality;
    pf = std::isfinite(pf) ? std::clamp(pf, -10.0f, 54.0f) : 0.0f;
    // Quality 1 gives P = 64, quality 0 gives P = 10.
    const int P = std::clamp(int(pf) + 10, 0, 64);

    mp_align::PassBuffers buffers;
    float b = 0.0f;
    const int rc =
        mp_align::beginPass(master, image, width, height, reference, scratch, false, buffers, before, &b);
    if (rc != 1)
        return rc;

    const int n = mp_align::meshSize(width, height, cellSize);
    Mesh regular = regularMesh(width, height, n);
    Mesh displaced = regular;
    const Patch patch(P);
    const int T = patch.total;
    NodeSearch search{reference, buffers.bitmap, width, height, patch, {}};
    const bool later = lumivo::isLaterForm();
    const int patience = later ? std::max(0, MP_alignTuning.alignDetailPatience) : 31;

    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int px = int(regular.x(r, c)), py = int(regular.y(r, c));
            // Edge nodes slide only along their edge and corner nodes stay put, so the mesh keeps
            // covering the frame. The quarter-cell limit stops neighbours from crossing, as two
            // facing nodes use up half a cell at most. With D = 29, cellW = 40 allows 10 pixels
            // and cellW = 200 allows 29.
            const int rx = (c == 0 || c == n - 1) ? 0 : std::min(int(regular.cellW * 0.25f), D);
            const int ry = (r == 0 || r == n - 1) ? 0 : std::min(int(regular.cellH * 0.25f), D);
            search.takePatch(px, py);
            // need is the count to beat, not to reach: T = 18 and t = 0.9 give 16, so the first
            // accepted shift matches at least 17 samples.
            int need = int(float(T) * t);
            int stall = 0;
            for (int dy : mp_align::alternatingOrder(ry)) {
                if (need >= T)
                    break;
                const int y = py + dy;
                if (y < 0 || y >= height)
                    continue;
                const int needBefore = need;
                for (int dx : mp_align::alternatingOrder(rx)) {
                    if (need >= T)
                        break;
                    const int x = px + dx;
                    if (x < 0 || x >= width)
                        continue;
                    if (!search.crossMatches(px, py, x, y))
                        continue;
                    const int matches = search.compare(x, y, T - need);
                    if (matches > need) {
                        displaced.x(r, c) = regular.x(r, c) + float(dx);
                        displaced.y(r, c) = regular.y(r, c) + float(dy);
                        need = matches;
                    }
                }
                stall = need == needBefore ? stall + 1 : 0;
                // The later form tolerates patience rows without a gain and stops at the next, so
                // 0 stops at the first such row; otherwise the search ends at the 31st in
                // succession.
                if (later ? stall > patience : stall >= patience)
                    break;
            }
        }

    if (MP_UI_GetAlignMeshSmooth() != 0)
        smoothDisplacements(displaced, regular);
    if (displaced.X == regular.X && displaced.Y == regular.Y)
        return -5;

    std::memcpy(buffers.copy, image, size_t(width) * size_t(height) * 6);
    warpMesh(image, buffers.copy, width, height, regular, displaced, later && interpolation >= 1);
    return mp_align::finishPass(image, width, height, reference, buffers, b, after);
}

// The same pass with cells of 10 pixels; quality 0 and radius 0 leave an 18-sample patch and a D
// of 4.
int MP_UI_buildAlignmentMicroDetail(const unsigned short* master, unsigned short* image, int width,
                                    int height, float* before, float* after, const unsigned char* reference,
                                    unsigned char* scratch, int interpolation) {
    return MP_UI_buildAlignmentDetail(master, image, width, height, 10, before, 0.0f, 0.0f, 0.9f, after,
                                      reference, scratch, interpolation);
}
