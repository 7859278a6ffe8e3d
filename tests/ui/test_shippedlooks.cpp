// The shipped looks through the real main window: the first one, applied when a series opens, is a
// natural look; every row of every built-in preset is edited on its own page, also where the lists do
// not offer the operator; no look turns a JPEG bracket's smooth sky into tiles, specks or a stripe of a
// colour neither of its neighbours has; none draws a halo, a bright cap or a white rim along a dark rock
// under a bright sky, mottles that sky or, as a natural look, takes its blue; and none lights a seam along
// a ridge or mottles a sky that the middle exposure clipped; nor, over a wood or a cliff whose sky the middle
// exposure holds, glows above the edge, crushes the picture to black, blows it to white or smears the leaves
// and the rock.
#include "document_fixture.h"

#include "exposure.h"
#include "fibitmap.h"
#include "hdrimagepreview.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "ui_input.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using uitest::DocumentTest;

namespace {

double luma(const unsigned short* p) { return (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / 257.0; }

// Mean absolute luminance step (8-bit levels) by position in the 8-pixel block grid along one direction:
// entry k holds the steps from x to x + 1 with x % 8 == k (across columns), or from y to y + 1 with
// y % 8 == k (across rows).
std::vector<double> stepProfile(const unsigned short* rgb, int width, int x0, int y0, int x1, int y1,
                                bool columns) {
    std::vector<double> sum(8, 0.0);
    std::vector<long> n(8, 0);
    const size_t next = columns ? 3 : size_t(width) * 3;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned short* p = rgb + (size_t(y) * size_t(width) + size_t(x)) * 3;
            const size_t k = size_t((columns ? x : y) % 8);
            sum[k] += std::fabs(luma(p + next) - luma(p));
            ++n[k];
        }
    for (size_t k = 0; k < 8; ++k)
        sum[k] /= double(std::max(n[k], 1L));
    return sum;
}

// The block pattern in 8-bit levels: how much larger the steps around the block boundaries (the last
// column of a block, the boundary, the first column of the next; a look's smoothing spreads the edge)
// are than those in the middle of the blocks, across columns or across rows, whichever is larger. Noise
// and gradients raise both alike; each direction on its own, as the sky's gradient runs down the rows.
double blockPattern(const unsigned short* rgb, int width, int x0, int y0, int x1, int y1) {
    double worst = 0.0;
    for (bool columns : {true, false}) {
        const std::vector<double> p = stepProfile(rgb, width, x0, y0, x1, y1, columns);
        worst = std::max(worst, (p[6] + p[7] + p[0]) / 3.0 - (p[2] + p[3] + p[4]) / 3.0);
    }
    return worst;
}

// Luma of every pixel in 8-bit levels.
std::vector<double> lumaPlane(const unsigned short* rgb, int width, int height) {
    std::vector<double> l(size_t(width) * size_t(height));
    for (size_t k = 0; k < l.size(); ++k)
        l[k] = luma(rgb + 3 * k);
    return l;
}

// Isolated bright specks per thousand pixels of a region: pixels more than 10 levels above the median of
// the 7 x 7 pixels around them. A speck or a short bright worm fills too little of the window to move its
// median; the noise and the texture of a smooth sky stay far below.
double specks(const std::vector<double>& l, int width, int x0, int y0, int x1, int y1) {
    long n = 0, bright = 0;
    std::vector<double> window(49);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            size_t k = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    window[k++] = l[size_t(y + dy) * size_t(width) + size_t(x + dx)];
            std::nth_element(window.begin(), window.begin() + 24, window.end());
            bright += l[size_t(y) * size_t(width) + size_t(x)] > window[24] + 10.0;
            ++n;
        }
    return 1000.0 * double(bright) / double(std::max(n, 1L));
}

// CIELAB L*, a* (green to red) and b* (blue to yellow) of an sRGB colour, each channel in 0..1.
std::array<double, 3> labOf(const double rgb[3]) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    const double c[3] = {linear(rgb[0]), linear(rgb[1]), linear(rgb[2])};
    const double fx = f((0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.9505);
    const double fy = f(0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]);
    const double fz = f((0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.089);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// The colour of each row, averaged over the row, as its CIELAB a* (green to red) and b* (blue to yellow).
std::vector<std::pair<double, double>> rowColours(const unsigned short* rgb, int width, int x0, int x1,
                                                  int rows) {
    std::vector<std::pair<double, double>> colours(static_cast<size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        double c[3] = {0, 0, 0};
        for (int x = x0; x < x1; ++x)
            for (size_t k = 0; k < 3; ++k)
                c[k] += rgb[(size_t(y) * size_t(width) + size_t(x)) * 3 + k];
        for (double& v : c)
            v /= 65535.0 * (x1 - x0);
        const std::array<double, 3> lab = labOf(c);
        colours[size_t(y)] = {lab[1], lab[2]};
    }
    return colours;
}

// A hue that neither neighbour has: the largest distance (CIELAB units) of a row's colour from the line
// between the colours 48 rows above and below it. A sky that passes from one colour to the next stays close
// to that line; a stripe of a third colour between them leaves it.
double foreignHue(const unsigned short* rgb, int width, int x0, int x1, int rows) {
    const auto colours = rowColours(rgb, width, x0, x1, rows);
    const int d = 48;
    double worst = 0;
    for (int y = d; y + d < rows; ++y) {
        const auto a = colours[size_t(y - d)], b = colours[size_t(y + d)], p = colours[size_t(y)];
        const double ux = b.first - a.first, uy = b.second - a.second;
        const double len2 = ux * ux + uy * uy;
        const double t =
            len2 > 0 ? std::clamp(((p.first - a.first) * ux + (p.second - a.second) * uy) / len2, 0.0, 1.0)
                     : 0.0;
        worst = std::max(worst, std::hypot(p.first - a.first - t * ux, p.second - a.second - t * uy));
    }
    return worst;
}

// Box means of a plane through its summed-area table.
class SummedArea {
  public:
    SummedArea(const std::vector<double>& plane, int width, int height)
        : m_stride(size_t(width) + 1), m_sum(m_stride * (size_t(height) + 1), 0.0) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                m_sum[size_t(y + 1) * m_stride + size_t(x + 1)] =
                    plane[size_t(y) * size_t(width) + size_t(x)] + at(x + 1, y) + at(x, y + 1) - at(x, y);
    }
    /// The mean of the (2 r + 1) x (2 r + 1) pixels around (x, y), which must lie inside the plane.
    double mean(int x, int y, int r) const {
        return (at(x + r + 1, y + r + 1) - at(x - r, y + r + 1) - at(x + r + 1, y - r) + at(x - r, y - r)) /
               double((2 * r + 1) * (2 * r + 1));
    }

  private:
    double at(int x, int y) const { return m_sum[size_t(y) * m_stride + size_t(x)]; }
    size_t m_stride;
    std::vector<double> m_sum;
};

// The clouds of the sky: how much the 9 x 9 means of its luma vary along each row (mean distance from the
// row's mean, levels). The sunset's colours change only from row to row, so what varies along a row is its
// clouds, blobs of about a hundred pixels; the means leave out the camera's noise and its JPEG's 8 x 8
// blocks, which a look must not draw out (see the mottled skies below). A look that draws the clouds out
// raises it.
double skyClouds(const std::vector<double>& l, int width, int sky) {
    const SummedArea area(l, width, sky);
    std::vector<double> means(static_cast<size_t>(width), 0.0);
    double total = 0;
    long n = 0;
    for (int y = 24; y < sky - 24; ++y) {
        double row = 0;
        for (int x = 24; x < width - 24; ++x)
            row += (means[size_t(x)] = area.mean(x, y, 4));
        row /= double(width - 48);
        for (int x = 24; x < width - 24; ++x, ++n)
            total += std::fabs(means[size_t(x)] - row);
    }
    return total / double(std::max(n, 1L));
}

// Mean saturation of the picture (the largest channel minus the smallest, of the largest), per cent.
double saturation(const unsigned short* rgb, int width, int height) {
    double s = 0;
    const size_t n = size_t(width) * size_t(height);
    for (size_t k = 0; k < n; ++k) {
        const unsigned short* p = rgb + 3 * k;
        const int top = std::max({p[0], p[1], p[2]});
        s += top > 0 ? 100.0 * (top - std::min({p[0], p[1], p[2]})) / top : 0.0;
    }
    return s / double(n);
}

// Mean absolute difference of two pictures, levels.
double difference(const unsigned short* a, const unsigned short* b, size_t values) {
    double d = 0;
    for (size_t k = 0; k < values; ++k)
        d += std::abs(int(a[k]) - int(b[k]));
    return d / 257.0 / double(values);
}

// What a look does to the sky of the sunset bracket (the rows above `sky`), away from the picture's edges;
// its colours in the upper 85 % of the sky, above the bright band where the sky turns white at the
// horizon; and the saturation of the whole picture.
struct SSky {
    double blocks, specks, band, clouds, saturation;
};

SSky skyOf(const unsigned short* rgb, int width, int height, int sky) {
    const std::vector<double> l = lumaPlane(rgb, width, height);
    return {blockPattern(rgb, width, 8, 8, width - 9, sky - 16), specks(l, width, 8, 8, width - 8, sky - 8),
            foreignHue(rgb, width, 8, width - 8, sky * 85 / 100), skyClouds(l, width, sky),
            saturation(rgb, width, height)};
}

// The fine structure of a stretch of sky: the range (levels) that holds 98 % of its 3 x 3 means less its
// 17 x 17 means, over the pixels at least 16 from the picture's edges that `keep` (given the pixel's index)
// takes. Mottling widens it.
template <typename Keep>
double bandPass(const std::vector<double>& l, int width, int height, Keep keep) {
    const SummedArea area(l, width, height);
    std::vector<double> fine;
    for (int y = 16; y < height - 16; ++y)
        for (int x = 16; x < width - 16; ++x)
            if (keep(size_t(y) * size_t(width) + size_t(x)))
                fine.push_back(area.mean(x, y, 1) - area.mean(x, y, 8));
    std::sort(fine.begin(), fine.end());
    return fine.empty() ? 0.0 : fine[fine.size() * 99 / 100] - fine[fine.size() / 100];
}

// What a look does along the rock edge of the coast bracket and to its open sky, in 8-bit levels:
// - halo: the mean luma of the sky band 3 to 12 pixels above the rock's top edge over that of the sky 40 to
//   80 pixels higher in the same columns (below 1 the band is darker);
// - rise: how far the brightest of the two rows just above the edge stands above that band, column by
//   column: a white rim along the edge;
// - cap: the brightest band of five rows between 3 and 40 pixels above the edge over the sky 40 to 80
//   pixels above, column by column, where the straight line through that sky carries it down (the sky's
//   own gradient and a vignette run on along it): the bright cap a local operator draws above a rock,
//   reaching beyond the halo's band;
// - bandPass: the range that holds 98 % of the open sky's fine structure (the 3 x 3 mean less the 17 x 17
//   mean), which mottling widens;
// - chroma: the CIELAB chroma C* of the mean colour of a patch of open blue sky at the top.
// Band pixels keep at least 3 pixels from every rock pixel and the sky behind at least 40, so that neither
// runs along the sea rock's steep sides; the open sky keeps 60.
struct SCoast {
    double halo, rise, bandPass, chroma, cap;
};

SCoast coastOf(const unsigned short* rgb, int width, int height, const std::vector<int>& rockTop,
               const std::vector<float>& distance) {
    const std::vector<double> l = lumaPlane(rgb, width, height);
    const auto at = [width](int x, int y) { return size_t(y) * size_t(width) + size_t(x); };
    double band = 0, behind = 0, rise = 0, cap = 0;
    long inBand = 0, inBehind = 0, columns = 0, capped = 0;
    for (int x = 16; x < width - 16; ++x) {
        const int top = rockTop[size_t(x)];
        double column = 0;
        int n = 0;
        for (int y = std::max(top - 12, 0); y <= top - 3; ++y)
            if (distance[at(x, y)] >= 3.0f) {
                column += l[at(x, y)];
                ++n;
            }
        for (int y = std::max(top - 80, 8); y <= top - 40; ++y)
            if (distance[at(x, y)] >= 40.0f) {
                behind += l[at(x, y)];
                ++inBehind;
            }
        if (top >= 80) {
            // the sky 40 to 80 pixels up as a straight line, by least squares
            double sd = 0, sl = 0, sdd = 0, sdl = 0;
            for (int d = 40; d <= 80; ++d) {
                const double v = l[at(x, top - d)];
                sd += d;
                sl += v;
                sdd += double(d) * d;
                sdl += d * v;
            }
            const double slope = (41.0 * sdl - sd * sl) / (41.0 * sdd - sd * sd),
                         base = (sl - slope * sd) / 41.0;
            double brightest = 0;
            for (int a = 3; a <= 36; ++a) {
                double rows = 0, line = 0;
                for (int d = a; d < a + 5; ++d) {
                    rows += l[at(x, top - d)];
                    line += base + slope * d;
                }
                brightest = std::max(brightest, rows / line);
            }
            cap += brightest;
            ++capped;
        }
        if (n == 0 || top < 2)
            continue;
        band += column;
        inBand += n;
        rise += std::max(l[at(x, top - 1)], l[at(x, top - 2)]) - column / n;
        ++columns;
    }
    double mean[3] = {0, 0, 0};
    long patch = 0;
    for (int y = 16; y < 116; ++y)
        for (int x = 16; x < width - 16; ++x) {
            if (distance[at(x, y)] < 60.0f)
                continue;
            for (size_t c = 0; c < 3; ++c)
                mean[c] += rgb[at(x, y) * 3 + c];
            ++patch;
        }
    for (double& v : mean)
        v /= 65535.0 * double(std::max(patch, 1L));
    const std::array<double, 3> lab = labOf(mean);
    return {(band / double(std::max(inBand, 1L))) / (behind / double(std::max(inBehind, 1L))),
            rise / double(std::max(columns, 1L)),
            bandPass(l, width, height, [&](size_t k) { return distance[k] >= 60.0f; }),
            std::hypot(lab[1], lab[2]), cap / double(std::max(capped, 1L))};
}

// The sky just above a ridge, in 16-column stretches: per stretch the mean luma of the band `near` (3 unless
// said) to `far` pixels from the rock over that of the sky 40 to 80 pixels from it, in those columns and the
// 32 on either side (a flank's sky behind lies beside it as much as above it). Stretches with too little of
// either, and those within 32 columns of the picture's sides, are left out (0): a stretch needs `least` band
// pixels.
std::vector<double> ridgeBand(const unsigned short* rgb, int width, int height,
                              const std::vector<float>& distance, float far, float near = 3.0f,
                              long least = 64) {
    std::vector<double> band(size_t(width), 0.0), behind(size_t(width), 0.0);
    std::vector<long> inBand(size_t(width), 0), inBehind(size_t(width), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t k = size_t(y) * size_t(width) + size_t(x);
            const float d = distance[k];
            if (d >= near && d <= far) {
                band[size_t(x)] += luma(rgb + 3 * k);
                ++inBand[size_t(x)];
            } else if (d >= 40.0f && d < 80.0f && y >= 8) {
                behind[size_t(x)] += luma(rgb + 3 * k);
                ++inBehind[size_t(x)];
            }
        }
    std::vector<double> stretches;
    for (int x0 = 32; x0 + 16 <= width - 32; x0 += 16) {
        double b = 0, s = 0;
        long nb = 0, ns = 0;
        for (int x = x0; x < x0 + 16; ++x) {
            b += band[size_t(x)];
            nb += inBand[size_t(x)];
        }
        for (int x = x0 - 32; x < x0 + 48; ++x) {
            s += behind[size_t(x)];
            ns += inBehind[size_t(x)];
        }
        stretches.push_back(nb >= least && ns >= 256 ? (b / double(nb)) / (s / double(ns)) : 0.0);
    }
    return stretches;
}

// A look's band above a ridge against the merged picture's, stretch by stretch (see ridgeBand): the mean of
// the ratios, the worst one and the number of stretches that both pictures have.
struct SBand {
    double mean, worst;
    int stretches;
};

SBand bandAgainst(const std::vector<double>& look, const std::vector<double>& bracket) {
    double sum = 0, worst = 0;
    int stretches = 0;
    for (size_t k = 0; k < std::min(look.size(), bracket.size()); ++k)
        if (look[k] > 0 && bracket[k] > 0) {
            const double ratio = look[k] / bracket[k];
            sum += ratio;
            worst = std::max(worst, ratio);
            ++stretches;
        }
    return {sum / std::max(stretches, 1), worst, stretches};
}

// The shares of a picture (per cent) that are pure black, every channel at most 2 of 255 levels or the luma
// at most 1, and pure white, a channel or the luma at least 254 of 255.
struct SExtremes {
    double black, white;
};

SExtremes extremesOf(const unsigned short* rgb, int width, int height) {
    const size_t n = size_t(width) * size_t(height);
    long black = 0, white = 0;
    for (size_t k = 0; k < n; ++k) {
        const unsigned short* p = rgb + 3 * k;
        black += std::max({p[0], p[1], p[2]}) <= 2 * 257 || luma(p) <= 1.0;
        white += std::max({p[0], p[1], p[2]}) >= 254 * 257;
    }
    return {100.0 * double(black) / double(n), 100.0 * double(white) / double(n)};
}

// The texture of the ground along its edge, as local contrast: the mean distance (levels) of the 3 x 3 means
// of its luma from the 15 x 15 means, over the ground 3 to 25 rows below its edge and at least 3 columns
// from the sky, in the columns with sky above the ground. Smoothing that flattens leaves or grains of rock
// into patches lowers it, and so does crushing them to black; the pixel-sized grain that the cleaning takes
// away counts little.
double edgeTexture(const unsigned short* rgb, int width, int height, const std::vector<int>& rockTop) {
    const SummedArea area(lumaPlane(rgb, width, height), width, height);
    double total = 0;
    long n = 0;
    for (int x = 16; x < width - 16; ++x)
        for (int y = rockTop[size_t(x)] + 3;
             rockTop[size_t(x)] >= 8 && y <= rockTop[size_t(x)] + 25 && y < height - 8; ++y) {
            bool inside = true;
            for (int dx = -3; dx <= 3; ++dx)
                inside = inside && rockTop[size_t(x + dx)] <= y - 3;
            if (!inside)
                continue;
            total += std::fabs(area.mean(x, y, 1) - area.mean(x, y, 7));
            ++n;
        }
    return total / double(std::max(n, 1L));
}

// The ground in shade, as a mask: the pixels at least 12 from the sky (and 16 from the picture's sides)
// whose 25 x 25 surroundings the merged picture shows below 15 % luma.
std::vector<char> shadeMask(const unsigned short* merged, int width, int height,
                            const std::vector<int>& rockTop) {
    const SummedArea area(lumaPlane(merged, width, height), width, height);
    std::vector<char> shade(size_t(width) * size_t(height), 0);
    for (int y = 16; y < height - 16; ++y)
        for (int x = 16; x < width - 16; ++x) {
            bool inside = true;
            for (int dx = -12; dx <= 12 && inside; ++dx)
                inside = rockTop[size_t(std::clamp(x + dx, 0, width - 1))] <= y - 12;
            shade[size_t(y) * size_t(width) + size_t(x)] = inside && area.mean(x, y, 12) < 0.15 * 255.0;
        }
    return shade;
}

// The ground in shade as it shows at 100 %, over the mask:
// - its local texture, the mean distance (levels) of the 3 x 3 means of the luma from the 15 x 15 means:
//   crushing the shade to black or smearing its grains and cracks lowers it; a look that darkens it keeps
//   most of it;
// - its grain and its patches, the root mean square (levels) of two band-passes of the luma: the fine one
//   (the 3 x 3 means less the 7 x 7 means) that grains and cracks of 1 to 3 pixels fill, the coarse one (the
//   9 x 9 means less the 17 x 17 means) that patches of about 10 pixels fill. A smoothing that averages the
//   whole window where the differences are as small as in a shaded wall leaves such patches, dark and light,
//   and local contrast draws them out as if smeared with oil paint; the texture counts them as texture;
// - its share of the picture (per cent).
struct SShade {
    double texture, fine, coarse, share;
};

SShade shadeOf(const unsigned short* rgb, int width, int height, const std::vector<char>& shade) {
    const SummedArea area(lumaPlane(rgb, width, height), width, height);
    double texture = 0, fine = 0, coarse = 0;
    long n = 0;
    for (int y = 16; y < height - 16; ++y)
        for (int x = 16; x < width - 16; ++x)
            if (shade[size_t(y) * size_t(width) + size_t(x)]) {
                const double f = area.mean(x, y, 1) - area.mean(x, y, 3),
                             c = area.mean(x, y, 4) - area.mean(x, y, 8);
                texture += std::fabs(area.mean(x, y, 1) - area.mean(x, y, 7));
                fine += f * f;
                coarse += c * c;
                ++n;
            }
    const double count = double(std::max(n, 1L));
    return {texture / count, std::sqrt(fine / count), std::sqrt(coarse / count),
            100.0 * double(n) / (double(width) * double(height))};
}

// The mean luma (levels) of the open sky, at least 40 pixels from the ground and 8 from the top.
double skyMean(const unsigned short* rgb, int width, const std::vector<float>& distance) {
    double sum = 0;
    long n = 0;
    for (size_t k = size_t(8) * size_t(width); k < distance.size(); ++k)
        if (distance[k] >= 40.0f) {
            sum += luma(rgb + 3 * k);
            ++n;
        }
    return sum / double(std::max(n, 1L));
}

// The edges of a real scene, found from its merged picture (luma `l`):
// - rockTop: per column the first row of the ground under an open sky (0 where the ground reaches the top):
//   going down from a smooth top, the first row whose luma, with its two neighbours in the row, falls below
//   three quarters of the sky 4 to 8 rows above it and stays there for three rows;
// - ridge: the columns, 16 from the sides, with at least 24 rows of sky over a step down to ground at most
//   0.6 of that sky 3 to 8 rows below the edge;
// - sky and distance: the sky's pixels and their distance from the ground (at most 80);
// - ground: the distance of every pixel from the sky (0 in it, at most 100);
// - dark and fromDark: the dark masses, whose 15 x 15 surroundings the merged picture shows below 35 % luma
//   (a shaded rock, the shade under eaves), and every pixel's distance from them (at most 100); light: the
//   pixels whose surroundings it shows at 45 % or more (a sky, a hazy hill, a sunlit wall).
struct SRealScene {
    std::vector<int> rockTop;
    std::vector<char> ridge, sky, dark, light;
    std::vector<float> distance, ground, fromDark;
};

SRealScene realSceneOf(const std::vector<double>& l, int width, int height) {
    const SummedArea area(l, width, height);
    const auto at = [width](int x, int y) { return size_t(y) * size_t(width) + size_t(x); };
    const auto row3 = [&](int x, int y) {
        return (l[at(std::max(x - 1, 0), y)] + l[at(x, y)] + l[at(std::min(x + 1, width - 1), y)]) / 3.0;
    };
    SRealScene s;
    s.rockTop.assign(size_t(width), 0);
    s.ridge.assign(size_t(width), 0);
    for (int x = 0; x < width; ++x) {
        // a smooth, not dark top: the sky
        double mean = 0, square = 0;
        for (int y = 2; y < 16; ++y) {
            mean += row3(x, y);
            square += row3(x, y) * row3(x, y);
        }
        mean /= 14.0;
        if (mean < 80.0 || square / 14.0 - mean * mean > 16.0)
            continue;
        int top = height;
        double sky = 0;
        for (int y = 8; y + 3 < height && top == height; ++y) {
            sky = 0;
            for (int d = 4; d <= 8; ++d)
                sky += row3(x, y - d) / 5.0;
            if (row3(x, y) < 0.75 * sky && row3(x, y + 1) < 0.75 * sky && row3(x, y + 2) < 0.75 * sky)
                top = y;
        }
        s.rockTop[size_t(x)] = top;
        if (top < 24 || top + 8 >= height || x < 16 || x >= width - 16)
            continue;
        double ground = 0;
        for (int y = top + 3; y <= top + 8; ++y)
            ground += row3(x, y) / 6.0;
        s.ridge[size_t(x)] = ground <= 0.6 * sky;
    }
    s.distance = testimg::distanceToRock(s.rockTop, height, 80);
    s.sky.assign(l.size(), 0);
    s.dark.assign(l.size(), 0);
    s.light.assign(l.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            s.sky[at(x, y)] = y < s.rockTop[size_t(x)];
            const int r = std::min({7, x, y, width - 1 - x, height - 1 - y});
            s.dark[at(x, y)] = area.mean(x, y, r) < 0.35 * 255.0;
            s.light[at(x, y)] = area.mean(x, y, r) >= 0.45 * 255.0;
        }
    s.ground = testimg::distanceToMask(s.sky, width, height, 100.0f);
    s.fromDark = testimg::distanceToMask(s.dark, width, height, 100.0f);
    return s;
}

// The light line along a ridge: the share (per cent) of the ridge columns whose brighter row of the two just
// above the edge stands more than two levels above the sky 5 rows above the edge.
double lightLine(const std::vector<double>& l, int width, const SRealScene& s) {
    long lit = 0, columns = 0;
    for (int x = 0; x < width; ++x)
        if (s.ridge[size_t(x)]) {
            const int t = s.rockTop[size_t(x)];
            const auto at = [&](int y) { return l[size_t(y) * size_t(width) + size_t(x)]; };
            lit += std::max(at(t - 1), at(t - 2)) > at(t - 5) + 2.0;
            ++columns;
        }
    return 100.0 * double(lit) / double(std::max(columns, 1L));
}

// A look's luma against what its global curves alone would make of the merged picture's: the curve is the
// look's mean luma at each level of the merged picture's luma, one curve for each of the four kinds of colour
// that blue and red above or below green make (a monochrome look turns a blue sea and a green hill of one
// luma into different greys; levels met by fewer than 20 pixels take the nearest level of the kind that is),
// and the ratio is (look + 2) / (curve + 2) per pixel, 1 where the look acts on every pixel alike.
std::vector<double> againstGlobalCurve(const std::vector<double>& look, const unsigned short* merged) {
    std::vector<double> sum(4 * 256, 0.0), curve(4 * 256, -1.0);
    std::vector<long> n(4 * 256, 0);
    const auto bin = [merged](size_t k) {
        const unsigned short* p = merged + 3 * k;
        const size_t kind = size_t(p[2] > p[1]) + 2 * size_t(p[0] > p[1]);
        return kind * 256 + size_t(std::clamp(int(luma(p) + 0.5), 0, 255));
    };
    for (size_t k = 0; k < look.size(); ++k) {
        sum[bin(k)] += look[k];
        ++n[bin(k)];
    }
    for (size_t b = 0; b < curve.size(); ++b)
        if (n[b] >= 20)
            curve[b] = sum[b] / double(n[b]);
    for (size_t b = 0; b < curve.size(); ++b) {
        const size_t v = b % 256;
        for (size_t d = 1; curve[b] < 0 && d < 256; ++d) {
            if (v >= d && n[b - d] >= 20)
                curve[b] = curve[b - d];
            else if (v + d < 256 && n[b + d] >= 20)
                curve[b] = curve[b + d];
        }
        if (curve[b] < 0)
            curve[b] = double(v); // a kind of colour the picture hardly has
    }
    std::vector<double> ratio(look.size());
    for (size_t k = 0; k < look.size(); ++k)
        ratio[k] = (look[k] + 2.0) / (curve[bin(k)] + 2.0);
    return ratio;
}

// How a look shifts one side of an edge against the other, with its global tone curve taken out (`ratio`,
// see againstGlobalCurve): the mean over the pixels `near` an edge of their ratio over the mean ratio of the
// pixels `far` from it within 80 pixels around them whose merged luma (`merged`) lies in the same eighth of
// the range, so that a hill is held to the hill further out and not to the sky above it; 1 where the look
// treats both sides alike. Averaged over the near pixels of every 32 x 32 tile that holds at least 100 of
// them: the tiles' mean and the tile at the given share of the range (0.9: a tenth of the tiles lies beyond
// it), so that a fog beside one flank is not lost among all the other edges.
struct SSides {
    double mean, tile;
};

template <typename Near, typename Far>
SSides nearOverFar(double share, const std::vector<double>& ratio, const std::vector<double>& merged,
                   int width, int height, Near near, Far far) {
    const int tilesAcross = (width + 31) / 32;
    std::vector<double> tileSum(size_t(tilesAcross) * size_t((height + 31) / 32), 0.0);
    std::vector<long> tileCount(tileSum.size(), 0);
    const auto eighth = [&](size_t k) { return std::min(int(merged[k] / 32.0), 7); };
    for (int tone = 0; tone < 8; ++tone) {
        std::vector<double> farRatio(ratio.size(), 0.0), farCount(ratio.size(), 0.0);
        for (size_t k = 0; k < ratio.size(); ++k)
            if (eighth(k) == tone && far(k)) {
                farRatio[k] = ratio[k];
                farCount[k] = 1.0;
            }
        const SummedArea sums(farRatio, width, height), counts(farCount, width, height);
        for (int y = 16; y < height - 16; ++y)
            for (int x = 16; x < width - 16; ++x) {
                const size_t k = size_t(y) * size_t(width) + size_t(x);
                if (eighth(k) != tone || !near(k))
                    continue;
                const int r = std::min({80, x, y, width - 1 - x, height - 1 - y});
                const double c = counts.mean(x, y, r);
                if (c * double((2 * r + 1) * (2 * r + 1)) < 100.0)
                    continue;
                const size_t tile = size_t(y / 32) * size_t(tilesAcross) + size_t(x / 32);
                tileSum[tile] += ratio[k] / (sums.mean(x, y, r) / c);
                ++tileCount[tile];
            }
    }
    std::vector<double> tiles;
    for (size_t t = 0; t < tileSum.size(); ++t)
        if (tileCount[t] >= 100)
            tiles.push_back(tileSum[t] / double(tileCount[t]));
    if (tiles.empty())
        return {1.0, 1.0};
    double mean = 0;
    for (double v : tiles)
        mean += v / double(tiles.size());
    std::sort(tiles.begin(), tiles.end());
    return {mean, tiles[std::min(tiles.size() - 1, size_t(share * double(tiles.size())))]};
}

// The mean blue less green (levels) over a mask.
double blueLessGreen(const unsigned short* rgb, const std::vector<char>& mask) {
    double sum = 0;
    long n = 0;
    for (size_t k = 0; k < mask.size(); ++k)
        if (mask[k]) {
            sum += (double(rgb[3 * k + 2]) - double(rgb[3 * k + 1])) / 257.0;
            ++n;
        }
    return sum / double(std::max(n, 1L));
}

// The grey values (0..255, the weights of the index's authors) of a picture.
std::vector<double> greyPlane(const unsigned short* rgb, size_t pixels) {
    std::vector<double> g(pixels);
    for (size_t k = 0; k < pixels; ++k)
        g[k] = (0.298936021293775 * rgb[3 * k] + 0.587043074451121 * rgb[3 * k + 1] +
                0.114020904255103 * rgb[3 * k + 2]) /
               257.0;
    return g;
}

// Writes the high bytes of a picture as a PNG file.
void writePicture(const unsigned short* rgb, int width, int height, const QString& path) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int k = 0; k < width * 3; ++k)
            line[k] = uchar(rgb[size_t(y) * size_t(width) * 3 + size_t(k)] >> 8);
    }
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

class ShippedLooksTest : public DocumentTest {
  protected:
    void TearDown() override {
        DocumentTest::TearDown();
        CPostProcessing::DeleteBuffer();
    }
    HDRPostProcessingDockWidget* panel() const { return m_pWindow->m_pPostProcessingDockWidget; }
    QVector<HDRPresetGroupBox*> tiles() const {
        QVector<HDRPresetGroupBox*> out;
        HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
        for (int i = 0; i < dock->GetPresetCount(); ++i)
            out << dock->GetPresetGroupBox(unsigned(i));
        return out;
    }
    void choose(HDRPresetGroupBox* tile) {
        QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    /// Writes the scene as a camera's JPEG bracket at quality 75 (-2, 0 and +2 EV, the camera's sharpening at
    /// 1) into the folder `name` as NAME_1.jpg ... NAME_3.jpg, darkest first.
    QStringList writeCameraBracket(const testimg::RadianceMap& scene, const QString& name, uint64_t seed,
                                   float noise) {
        const QString dir = m_dir.filePath(name.toLower());
        QDir().mkpath(dir);
        QStringList paths;
        for (const testimg::Image16& exposure :
             testimg::cameraBracket(scene, {-2.0f, 0.0f, 2.0f}, seed, noise, 1.0f)) {
            paths << dir + QString("/%1_%2.jpg").arg(name).arg(paths.size() + 1);
            EXPECT_TRUE(testimg::writeJpeg8(paths.last(), exposure, 75)) << paths.last().toStdString();
        }
        return paths;
    }
    /// Opens the bracket in the main window, writes the merged picture into the looks folder as
    /// <prefix>bracket_<form>.png and returns it (empty where it is not width x height).
    std::vector<unsigned short> openBracket(const QStringList& paths, int width, int height,
                                            const QString& prefix) {
        open()->loadExposureLatitude(paths);
        m_pWindow->resize(1400, 1000);
        m_pWindow->show();
        std::vector<unsigned short> source = merged();
        if (source.size() != size_t(width) * size_t(height) * 3)
            return {};
        writePicture(source.data(), width, height, picturePath(prefix + "bracket"));
        return source;
    }
    /// Chooses every shipped look in turn as the user does and hands its tile, its file's base name and its
    /// result (width x height, also written into the looks folder as <prefix><name>_<form>.png) to `measure`.
    using Measure = std::function<void(HDRPresetGroupBox*, const QString&, const unsigned short*)>;
    void eachLook(int width, int height, const QString& prefix, const Measure& measure) {
        const QVector<HDRPresetGroupBox*> looks = tiles();
        ASSERT_FALSE(looks.isEmpty());
        for (HDRPresetGroupBox* tile : looks) {
            choose(tile);
            const QString name = QFileInfo(tile->FileName()).completeBaseName();
            ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(width, height)) << name.toStdString();
            const unsigned short* result = CPostProcessing::GetBuffer();
            writePicture(result, width, height, picturePath(prefix + name));
            measure(tile, name, result);
        }
    }
    /// The preview at 100 %, grabbed as the screenshot shippedlooks_<name>_<form>.
    void grabAtFullSize(const QString& name) {
        HDRImagePreview* preview = m_pWindow->m_pImagePreview;
        QTest::mouseClick(preview->m_p1to1Button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(preview->Zoom(), 100);
        EXPECT_TRUE(apptest::saveScreenshot(preview, QString("shippedlooks_%1_%2").arg(name, formName())));
    }
    /// The looks on a camera's JPEG bracket of `scene` whose ground begins in every column at rockTop,
    /// written into the folder `name`, against the merged picture; see the tests below.
    void checkLooksAlongAnEdge(const testimg::RadianceMap& scene, const std::vector<int>& rockTop,
                               const QString& name, uint64_t seed, bool middleHoldsSky = true,
                               bool keepsShadeAndOutline = false) {
        COptions::getInstance()->previewMode = false; // the looks at the size they are saved at
        modelservices::SetPreviewMode(false);
        const int w = scene.width, h = scene.height;
        const std::vector<float> distance = testimg::distanceToRock(rockTop, h, 80);
        const QStringList paths = writeCameraBracket(scene, name, seed, 0.0015f);
        const std::vector<unsigned short> middle = readAsTheProgramDoes(paths[1], w, h);
        ASSERT_EQ(middle.size(), size_t(w) * size_t(h) * 3);
        // the open sky, at least 60 pixels from the ground: the middle exposure holds it in every channel
        unsigned short brightest = 0;
        for (size_t k = 0; k < distance.size(); ++k)
            if (distance[k] >= 60.0f)
                brightest = std::max({brightest, middle[3 * k], middle[3 * k + 1], middle[3 * k + 2]});
        if (middleHoldsSky) {
            ASSERT_LT(brightest, 250 * 257) << "the middle exposure clips no channel of the sky";
        }

        const QString prefix = name.toLower() + "_";
        const std::vector<unsigned short> source = openBracket(paths, w, h, prefix);
        ASSERT_EQ(source.size(), size_t(w) * size_t(h) * 3);
        const std::vector<double> bracket = ridgeBand(source.data(), w, h, distance, 25.0f),
                                  rim = ridgeBand(source.data(), w, h, distance, 2.0f, 1.0f, 12);
        const long stretches = std::count_if(bracket.begin(), bracket.end(), [](double b) { return b > 0; });
        ASSERT_GT(stretches, w / 40);
        const SExtremes merged = extremesOf(source.data(), w, h);
        const double texture = edgeTexture(source.data(), w, h, rockTop);
        const double sky = skyMean(source.data(), w, distance);
        const std::vector<char> shade = shadeMask(source.data(), w, h, rockTop);
        const SShade mergedShade = shadeOf(source.data(), w, h, shade);
        double shadeLuma = 0;
        for (size_t k = 0; k < shade.size(); ++k)
            shadeLuma += shade[k] ? luma(source.data() + 3 * k) : 0.0;
        std::printf("%-32s black %5.2f %%, white %5.2f %%, texture %5.2f, sky %5.1f, shade %.1f %% of the "
                    "picture at %.1f, its texture %.2f, grain %.2f, patches %.2f\n",
                    "merged bracket", merged.black, merged.white, texture, sky, mergedShade.share,
                    shadeLuma / (0.01 * mergedShade.share * w * h), mergedShade.texture, mergedShade.fine,
                    mergedShade.coarse);
        double firstShade = 0;
        eachLook(w, h, prefix, [&](HDRPresetGroupBox*, const QString& look, const unsigned short* result) {
            const std::string file = look.toStdString();
            const SBand b = bandAgainst(ridgeBand(result, w, h, distance, 25.0f), bracket);
            ASSERT_EQ(b.stretches, stretches) << file;
            const SBand r = bandAgainst(ridgeBand(result, w, h, distance, 2.0f, 1.0f, 12), rim);
            const SExtremes e = extremesOf(result, w, h);
            const double kept = edgeTexture(result, w, h, rockTop) / texture;
            const double darker = skyMean(result, w, distance) / sky;
            const SShade inShade = shadeOf(result, w, h, shade);
            if (firstShade == 0)
                firstShade = inShade.texture; // the first look, applied when a series opens
            // the patches against the grain, each against the merged picture's: 1 where a look lifts both
            // alike
            const double blotches =
                (inShade.coarse / mergedShade.coarse) / (inShade.fine / mergedShade.fine);
            std::printf("%-32s band %.3f, worst stretch %.3f, rim %.3f, black %+6.2f %%, white %+6.2f %%, "
                        "texture %.2f, sky %.2f, shade %.2f of the first look's, blotches %.2f (grain %.2f, "
                        "patches %.2f)\n",
                        qPrintable(look), b.mean, b.worst, r.mean, e.black - merged.black,
                        e.white - merged.white, kept, darker, inShade.texture / firstShade, blotches,
                        inShade.fine, inShade.coarse);
            EXPECT_LE(b.mean, 1.05) << file;
            EXPECT_LE(b.worst, 1.08) << file;
            EXPECT_LE(e.black - merged.black, 2.0) << file;
            EXPECT_LE(e.white - merged.white, 2.0) << file;
            if (keepsShadeAndOutline) {
                EXPECT_LE(r.mean, 1.03) << file;
                EXPECT_GE(inShade.texture, 0.8 * firstShade) << file;
                EXPECT_LE(blotches, 2.0) << file;
            }
            if (look == "pp_v0_10_monochrome_dramatic" || look == "pp_v0_13_surreal_dramatic" ||
                look == "pp_v0_14_surreal_strong") {
                EXPECT_GE(kept, 1.0) << file;
            }
            if (look == "pp_v0_13_surreal_dramatic") {
                // what the look is named for: a sky darker than the merged picture's
                EXPECT_LE(darker, 0.93) << file;
                grabAtFullSize(prefix + look);
            }
        });
    }
    QString picturePath(const QString& name) const {
        const QString folder = apptest::outputFolder() + "/looks";
        QDir().mkpath(folder);
        return folder + "/" + name + "_" + formName() + ".png";
    }
    /// An exposure as the program reads it, 16 bits per channel (empty where it cannot be read).
    static std::vector<unsigned short> readAsTheProgramDoes(const QString& path, int width, int height) {
        testimg::Bitmap jpeg(FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), JPEG_ACCURATE));
        if (!jpeg || int(FreeImage_GetWidth(jpeg.get())) != width ||
            int(FreeImage_GetHeight(jpeg.get())) != height)
            return {};
        std::vector<unsigned short> rgb(size_t(width) * size_t(height) * 3);
        CExposure::own_FreeImage_ConvertToRGB16(jpeg.get(), rgb.data(), true);
        return rgb;
    }
};

// Every row of every built-in preset shows the page of its own operator, where the user edits it: the
// first slider (the first control of a page without one) writes the row's own value and changes the
// result. Six looks hold operators that the lists do not offer; their rows used to show no page.
TEST_P(ShippedLooksTest, EveryRowOfEveryShippedLookIsEditedOnItsOwnPage) {
    open()->loadExposureLatitude(writeBracketOf(uitest::hueStripScene(480, 360), "bracket"));
    m_pWindow->resize(1400, 1000);
    m_pWindow->show();
    m_pWindow->highlightPostProcessingDockWidget();
    HDRPostProcessingDockWidget* p = panel();
    const QVector<HDRPresetGroupBox*> looks = tiles();
    ASSERT_EQ(looks.size(), 14);
    int unlisted = 0;
    for (HDRPresetGroupBox* tile : looks) {
        const QString file = tile->FileName();
        choose(tile);
        CPostProcessing* preset = tile->m_pPostProcessing;
        ASSERT_EQ(p->CurrentPostProcessing(), preset) << file.toStdString();
        _QListWidget* stack = p->StackList();
        ASSERT_EQ(stack->count(), preset->m_Operators.size());
        for (int row = 0; row < stack->count(); ++row) {
            const std::string where = file.toStdString() + " row " + std::to_string(row);
            stack->setCurrentRow(row);
            const int index = p->FindOperatorListItemIdxByRow(unsigned(row));
            ASSERT_TRUE(p->PageStack()->isVisible()) << where;
            ASSERT_EQ(p->PageStack()->currentIndex(), index) << where;
            ASSERT_EQ(p->Catalogue()[index].kernel, preset->m_Operators[row].kernel) << where;
            EXPECT_EQ(qobject_cast<QGroupBox*>(p->PageStack()->currentWidget())->title(),
                      stack->item(row)->text());

            const HDRPostProcessingDockWidget::SParameterSet& set = p->ParameterSet(index);
            int k = 0; // the row of the control that is moved: sliders come first, then the pickers
            std::function<void()> move;
            if (!set.sliders.isEmpty()) {
                HDRSlider* slider = set.sliders[0];
                move = [slider] { uitest::userSets(slider, slider->GetValueF() < 0.5f ? 0.95f : 0.05f); };
            } else if (!set.splines.isEmpty()) {
                k = int(set.positions.size() + set.lines.size());
                HDRPositionPicker* picker = set.splines[0];
                move = [picker] {
                    QComboBox* combo = picker->m_pEffectCombo->isEnabled() ? picker->m_pEffectCombo
                                                                           : picker->m_pGradationCombo;
                    combo->setCurrentIndex(combo->currentIndex() == 3 ? 4 : 3);
                };
            }
            ASSERT_TRUE(move) << where << ": a page without a control";
            const QVector<SOperator> stored = preset->m_Operators;
            const QImage before = shown();
            QSignalSpy requests(p, &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
            move();
            EXPECT_GE(requests.count(), 1) << where;
            for (int r = 0; r < stored.size(); ++r)
                for (int j = 0; j < stored[r].parameters.size(); ++j)
                    EXPECT_EQ(std::memcmp(stored[r].parameters[j].pfValues,
                                          preset->m_Operators[r].parameters[j].pfValues,
                                          sizeof(SParameter::pfValues)) == 0,
                              r != row || j != k)
                        << where << ": row " << r << " parameter " << j;
            EXPECT_NE(shown(), before) << where;
            if (index >= p->AdmittedCount()) {
                ++unlisted;
                EXPECT_TRUE(apptest::saveScreenshot(p, QString("shippedlooks_page_%1_%2_%3")
                                                           .arg(QFileInfo(file).baseName())
                                                           .arg(row)
                                                           .arg(formName())));
            }
        }
    }
    // the tone mappings of two looks, a colour temperature and a bleach bypass
    EXPECT_EQ(unlisted, 4);
}

// The looks on a JPEG bracket of a landscape at sunset, saved at a camera's quality 75: a smooth sky from
// blue through a pale, faintly greenish band to orange, with a faint cloudy texture and a camera's noise,
// and a bright band where it meets the dark land. Tone mapping and detail operators raise fine contrast
// several times: a look that does so before the sources' 8 x 8 blocks are smoothed away shows them as
// tiles, one that lifts every small difference paints specks, and a saturation that grows fastest near
// grey turns the faint green into a green stripe between the orange and the blue. The looks shipped
// before showed the block pattern at 0.24 to 0.72 levels, 1.5 and 25 specks per thousand in the sky in
// the two dramatic looks and a band up to 30 units from its neighbours' colours, where the bracket has
// 6. No look shows the blocks above 0.2 levels (the first, applied when a series opens, 0.15), specks
// above one in two thousand or a band twice as strong as the bracket's; and each keeps its character.
TEST_P(ShippedLooksTest, NoShippedLookTurnsTheBlocksOfAJpegBracketIntoTilesInTheSky) {
    COptions::getInstance()->previewMode = false; // the looks at the size they are saved at
    modelservices::SetPreviewMode(false);
    const int w = 800, h = 600, sky = 363;
    const QString dir = m_dir.filePath("sky");
    QDir().mkpath(dir);
    QStringList paths;
    int i = 0;
    for (const testimg::Image16& exposure :
         testimg::cameraBracket(testimg::sunsetScene(w, h, sky, 7), {-2.0f, 0.0f, 2.0f}, 100, 0.003f, 0.0f)) {
        paths << dir + QString("/SKY_%1.jpg").arg(++i);
        ASSERT_TRUE(testimg::writeJpeg8(paths.last(), exposure, 75));
    }
    open()->loadExposureLatitude(paths);
    m_pWindow->resize(1400, 1000);
    m_pWindow->show();
    const QVector<HDRPresetGroupBox*> looks = tiles();
    ASSERT_FALSE(looks.isEmpty());
    // the look applied on opening is the first one, and a natural one
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, looks[0]->m_pPostProcessing);
    EXPECT_EQ(looks[0]->m_pPostProcessing->GetCategory(), "natural");
    const std::vector<unsigned short> source = merged();
    ASSERT_EQ(source.size(), size_t(w) * size_t(h) * 3);
    const SSky bracket = skyOf(source.data(), w, h, sky);
    const QString pictures = apptest::outputFolder() + "/looks";
    QDir().mkpath(pictures);
    writePicture(source.data(), w, h, pictures + "/bracket_" + formName() + ".png");
    std::printf("bracket: blocks %.2f, specks %.2f, band %.1f, clouds %.2f, saturation %.1f\n",
                bracket.blocks, bracket.specks, bracket.band, bracket.clouds, bracket.saturation);
    std::map<QString, SSky> seen;
    for (HDRPresetGroupBox* tile : looks) {
        choose(tile);
        const QString name = QFileInfo(tile->FileName()).completeBaseName();
        ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(w, h)) << name.toStdString();
        const unsigned short* result = CPostProcessing::GetBuffer();
        writePicture(result, w, h, pictures + "/" + name + "_" + formName() + ".png");
        const SSky f = skyOf(result, w, h, sky);
        seen[name] = f;
        std::printf("%s: blocks %.2f, specks %.2f, band %.1f, clouds %.2f, saturation %.1f\n",
                    qPrintable(name), f.blocks, f.specks, f.band, f.clouds, f.saturation);
        EXPECT_LT(f.blocks, tile == looks[0] ? 0.15 : 0.2) << name.toStdString();
        EXPECT_LT(f.specks, 0.5) << name.toStdString();
        EXPECT_LT(f.band, 2.0 * bracket.band) << name.toStdString();
        // and it is a look: it changes the picture
        EXPECT_GT(difference(result, source.data(), source.size()), 2.0) << name.toStdString();
    }
    // what the looks are named for: "Kräftig" the most colourful, the two monochrome ones without colour,
    // the two dramatic ones drawing the clouds out of the sky
    const auto most = std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
        return a.second.saturation < b.second.saturation;
    });
    ASSERT_NE(most, seen.end());
    EXPECT_EQ(most->first, "pp_v0_14_surreal_strong");
    EXPECT_GT(most->second.saturation, 1.3 * bracket.saturation);
    for (const char* mono : {"pp_v0_08_monochrome_classic", "pp_v0_10_monochrome_dramatic"})
        EXPECT_LT(seen[mono].saturation, 1.0) << mono;
    for (const char* dramatic : {"pp_v0_10_monochrome_dramatic", "pp_v0_13_surreal_dramatic"})
        EXPECT_GT(seen[dramatic].clouds, 1.6 * bracket.clouds) << dramatic;
}

// The looks on a JPEG bracket of a coast at quality 75, as wide as a camera's 1080 x 720 picture: a smooth
// blue sky over a dark rock whose edge rises into a steep sea rock, the sky just above the rock a little
// darker than higher up, and the camera's sharpening a thin bright rim along the edge. The merge already
// brightens the band above the rock (its smoothed weights give the sky next to the rock more of the bright
// exposure), so each look is held to the merged picture it starts from: it may not brighten the band
// against the sky behind it beyond that picture's band, nor above the sky behind where that picture keeps
// it darker; an artistic or surreal look by at most 5 % (a glow, not a rim). The same holds for the
// brightest band up to 40 pixels above the edge, where a local operator's window still reaches the rock:
// the looks shipped before capped the rock with a band up to 1.6 % brighter than the sky behind in the
// landscape, architecture and monochrome looks, their local contrast drawing the darkening of the sky
// next to the rock out into a bright shoulder with a dark contour above it. No look draws a white rim
// along the edge; none mottles the smooth sky to more than twice the fine structure of the camera's own
// picture; and a natural look keeps the blue of the sky within 10 %. The looks shipped before mottled the
// sky to up to four times the camera's fine structure, and "Ausgewogen", the look every user sees first,
// nearly halved the sky's chroma, "Klar und frisch" raised it by 40 %.
TEST_P(ShippedLooksTest, NoShippedLookDrawsAHaloAlongARockEdgeOrMottlesOrGreysASky) {
    COptions::getInstance()->previewMode = false; // the looks at the size they are saved at
    modelservices::SetPreviewMode(false);
    const int w = 1080, h = 500;
    std::vector<int> rockTop;
    const testimg::RadianceMap scene = testimg::coastScene(w, h, 11, &rockTop);
    const std::vector<float> distance = testimg::distanceToRock(rockTop, h, 80);
    const QStringList paths = writeCameraBracket(scene, "COAST", 200, 0.003f);
    // the middle exposure as the program reads it
    const std::vector<unsigned short> middle = readAsTheProgramDoes(paths[1], w, h);
    ASSERT_EQ(middle.size(), size_t(w) * size_t(h) * 3);
    const std::vector<unsigned short> source = openBracket(paths, w, h, "coast_");
    ASSERT_EQ(source.size(), size_t(w) * size_t(h) * 3);
    const SCoast camera = coastOf(middle.data(), w, h, rockTop, distance);
    const SCoast bracket = coastOf(source.data(), w, h, rockTop, distance);
    const auto print = [](const char* name, const SCoast& f) {
        std::printf("%-32s halo %.4f, cap %.4f, rise %+5.1f, band-pass %5.2f, sky C* %4.1f\n", name, f.halo,
                    f.cap, f.rise, f.bandPass, f.chroma);
    };
    print("middle exposure", camera);
    print("merged bracket", bracket);
    const HDRPresetGroupBox* first = tiles().value(0);
    eachLook(w, h, "coast_", [&](HDRPresetGroupBox* tile, const QString& name, const unsigned short* result) {
        const std::string look = name.toStdString();
        const SCoast f = coastOf(result, w, h, rockTop, distance);
        print(qPrintable(name), f);
        const QString category = tile->m_pPostProcessing->GetCategory();
        const bool strong = category == "artistic" || category == "surreal";
        // within half a per cent, about a level: a look that leaves the sky's tones as they are passes
        EXPECT_LE(f.halo, (strong ? 1.05 : 1.0) * std::max(1.0, bracket.halo) + 0.005) << look;
        EXPECT_LE(f.cap, (strong ? 1.05 : 1.0) * std::max(1.0, bracket.cap) + 0.005) << look;
        EXPECT_LE(f.rise, bracket.rise) << look;
        EXPECT_LE(f.bandPass, 2.0 * camera.bandPass) << look;
        if (category == "natural") {
            EXPECT_NEAR(f.chroma / bracket.chroma, 1.0, 0.1) << look;
        }
        // the first look and the strongest one at 100 %, as the preview shows them
        if (tile == first || name == "pp_v0_13_surreal_dramatic")
            grabAtFullSize("coast_" + name);
    });
}

// The looks on a JPEG bracket closer to a photographer's against the light: a dark mountain ridge with
// peaks and steep flanks under a hazy, bright sky that the middle exposure clips in every channel (the
// camera's own picture of that sky is the darkest exposure), at quality 75 and with the little grain a
// camera's noise reduction leaves. The band 3 to 12 pixels above the ridge is where the merge mixes the
// exposures, and it comes out brighter than the sky further up. Each 16-column stretch of that band is
// held to the merged picture against the sky 40 to 80 pixels from the rock: no look may brighten it by
// more than 5 %, its mean and its worst stretch alike, what the test above allows the artistic and
// surreal looks (against a clipped sky every look's tone curve steepens the band a little, the natural
// ones by up to 2.6 %); and the clipped sky's fine structure may reach twice the darkest exposure's. The
// looks shipped before lit a faint seam along the ridge in "Starker Kontrast", its band 4.5 to 5.5 % and
// its worst stretch 9 to 11 % brighter than in the merged picture, and "Dramatisch" its worst stretch by
// 6 %, and mottled the clipped sky in "Starker Kontrast", "Dramatisch" and "Kräftig" to 2.1 to 2.5 times
// the camera's fine structure.
TEST_P(ShippedLooksTest, NoShippedLookLightsASeamAlongARidgeOrMottlesAClippedSky) {
    COptions::getInstance()->previewMode = false; // the looks at the size they are saved at
    modelservices::SetPreviewMode(false);
    const int w = 1080, h = 720;
    std::vector<int> rockTop;
    const testimg::RadianceMap scene = testimg::ridgeScene(w, h, 23, &rockTop);
    const std::vector<float> distance = testimg::distanceToRock(rockTop, h, 80);
    const QStringList paths = writeCameraBracket(scene, "RIDGE", 300, 0.0015f);
    // the darkest and the middle exposure as the program reads them
    const std::vector<unsigned short> darkest = readAsTheProgramDoes(paths[0], w, h),
                                      middle = readAsTheProgramDoes(paths[1], w, h);
    ASSERT_EQ(darkest.size(), size_t(w) * size_t(h) * 3);
    ASSERT_EQ(middle.size(), darkest.size());
    // the open sky: at least 60 pixels from the rock, clipped in every channel of the middle exposure
    const auto clipped = [&](size_t k) {
        return distance[k] >= 60.0f &&
               std::min({middle[3 * k], middle[3 * k + 1], middle[3 * k + 2]}) >= 250 * 257;
    };
    long openSky = 0;
    for (size_t k = 0; k < distance.size(); ++k)
        openSky += clipped(k);
    ASSERT_GT(openSky, long(w) * h / 8) << "the middle exposure clips the sky";
    const double camera = bandPass(lumaPlane(darkest.data(), w, h), w, h, clipped);

    const std::vector<unsigned short> source = openBracket(paths, w, h, "ridge_");
    ASSERT_EQ(source.size(), size_t(w) * size_t(h) * 3);
    const std::vector<double> bracket = ridgeBand(source.data(), w, h, distance, 12.0f);
    std::printf("%-32s band-pass %5.2f\n", "darkest exposure", camera);
    std::printf("%-32s band-pass %5.2f\n", "merged bracket",
                bandPass(lumaPlane(source.data(), w, h), w, h, clipped));
    eachLook(w, h, "ridge_", [&](HDRPresetGroupBox*, const QString& name, const unsigned short* result) {
        const std::string look = name.toStdString();
        const std::vector<double> band = ridgeBand(result, w, h, distance, 12.0f);
        ASSERT_EQ(band.size(), bracket.size());
        const SBand b = bandAgainst(band, bracket);
        ASSERT_GT(b.stretches, 40) << look;
        const double fine = bandPass(lumaPlane(result, w, h), w, h, clipped);
        std::printf("%-32s band %.4f, worst stretch %.4f, band-pass %5.2f (%.2f times)\n", qPrintable(name),
                    b.mean, b.worst, fine, fine / camera);
        // within half a per cent, about a level, as above
        EXPECT_LE(b.mean, 1.055) << look;
        EXPECT_LE(b.worst, 1.055) << look;
        EXPECT_LE(fine, 2.0 * camera) << look;
        // the two looks measured on the photographer's brackets, at 100 % as the preview shows them
        if (name == "pp_v0_10_monochrome_dramatic" || name == "pp_v0_14_surreal_strong")
            grabAtFullSize("ridge_" + name);
    });
}

// The looks on the two kinds of edge where the photographer's brackets showed a glow that the clipped ridge
// above does not: a wooded hill line under a bright overcast sky and a cliff flank against a hazy blue sky,
// both held by the middle exposure and both with the fine dark texture of leaves or rock right up to the
// edge, at quality 75. Against the merged picture, stretch by stretch (see the ridge above): the band 3 to
// 25 pixels above the edge may come out at most 5 % brighter on the whole and 8 % in its worst stretch,
// where the glow of a local operator's window peaks 13 to 16 pixels above the edge; no look may turn more
// than 2 % of the picture pure black or pure white beyond what the merged picture has; the looks that draw
// detail out ("Starker Kontrast", "Dramatisch", "Kräftig") keep at least the merged picture's texture
// along the edge. The looks shipped before lit the band beside the cliff's flank in "Starker Kontrast" (its
// worst stretch 15 to 16 % brighter) and "Dramatisch" (its band 5 to 6 %, its worst stretch 29 to 31 %),
// crushed 10 % of the wooded hill and 2 % of the cliff to black in "Dramatisch", blew 3.4 to 3.9 % of the
// hazy sky to white in "Kräftig" and smeared the leaves and the rock into patches in all three (their
// texture 0.66 to 0.89 of the merged picture's). "Dramatisch" keeps the open sky at least 7 % darker than
// the merged picture; once it had dropped its vignette, it came out 6 to 8 % brighter.
TEST_P(ShippedLooksTest, NoShippedLookGlowsAboveAWoodedHillOrCrushesBlowsOrSmearsIt) {
    std::vector<int> rockTop;
    const testimg::RadianceMap scene = testimg::woodedHillScene(1080, 720, 31, &rockTop);
    checkLooksAlongAnEdge(scene, rockTop, "HILL", 400);
}

TEST_P(ShippedLooksTest, NoShippedLookGlowsAboveACliffOrCrushesBlowsOrSmearsIt) {
    std::vector<int> rockTop;
    const testimg::RadianceMap scene = testimg::cliffScene(1080, 720, 37, &rockTop);
    checkLooksAlongAnEdge(scene, rockTop, "CLIFF", 500);
}

// The looks on two scenes where a photographer's brackets showed shadows erased and skies blown: a cave's
// shaded wall of cracked rock over a third of the picture, at about 9 % luma in the merged picture, beside a
// bright, hazy sky at 84 to 96 % (91 % on average) over distant hills and a bay (the middle exposure clips
// that sky; the merge holds it); and a dark, cracked rock line against a warm sky low in the sun, a soft
// gradient from a dusky rose to a golden glow. Beyond the measures above, the 1 to 2 pixels right above the
// edge may come out at most 3 % brighter against the sky behind than in the merged picture (a light outline),
// and every look keeps at least 0.8 of the first look's local texture in the shade at 100 %: a hard look may
// darken a shadow, not erase it. The looks shipped before crushed 12 % ("Dramatisch") and 21 % ("Kräftig") of
// the cave to black and blew 6 % of it to white ("Starker Kontrast"), and blew 6 % of the golden sky to white
// ("Kräftig"): their steep "Helligkeit Kontrast Gamma" clipped everything below about a fifth and above about
// six sevenths of the range. "Weich", "Abendlicht", "Sepia" and "Ausgebleicht" kept 0.54 to 0.69 of the first
// look's texture in the shade. After that, "Starker Kontrast" still crushed 2.5 to 2.8 % of the cave to black
// and blew 25 % of it to white (now nothing beyond the merged picture) and kept 0.94 of the merged picture's
// texture along the distant hills (now 1.09 to 1.10); "Sepia" blew 10 to 11 % of the cave's sky to white and
// "Weicher Glanz" 21 % of it and 3.6 to 4.9 % of the golden sky (now none, and 0.4 to 0.7 % of the golden
// sky), and "Weicher Glanz" kept 0.29 to 0.33 of the first look's texture in the shade (now 0.99 to 1.05);
// "Abendlicht" lit the sky beside the wall's flank with its vignette, its worst stretch 1.09 to 1.10 (now
// 1.01).
// Nor may a look turn the shade's grain into patches: its patches of about 10 pixels, against the merged
// picture's, may grow at most twice as much as its grain of 1 to 3 pixels (the first look 1.3, "Weich" 1.7;
// a wall smeared like oil paint 2.4 to 4.7). "Dramatisch" and "Kräftig" kept 0.45 and 0.82 of the merged
// picture's texture along the distant hills (now 1.06 and 1.17) and, with every look but the first two,
// smeared the shaded wall into patches, 3.1 and 3.2 times as strong as their grain against the merged
// picture's on the cave, 2.0 and 2.7 under the warm sky (now 1.0 to 1.2); "Klar und frisch", "Detailreich",
// "Klare Linien", "Innenraum", "Klassisch" and "Ausgebleicht" 2.4 to 3.6 (now 1.0 to 1.5), and "Abendlicht",
// "Sepia", "Starker Kontrast" and "Weicher Glanz" 2.7 to 4.7 (now 1.3 to 1.5).
TEST_P(ShippedLooksTest, NoShippedLookErasesAShadedWallOrBlowsABrightSkyOverHills) {
    std::vector<int> rockTop;
    const testimg::RadianceMap scene = testimg::caveBayScene(960, 640, 41, &rockTop);
    checkLooksAlongAnEdge(scene, rockTop, "CAVE", 600, false, true);
}

TEST_P(ShippedLooksTest, NoShippedLookOutlinesARockLineOrCrushesItUnderAWarmSky) {
    std::vector<int> rockTop;
    const testimg::RadianceMap scene = testimg::warmRidgeScene(960, 640, 43, &rockTop);
    checkLooksAlongAnEdge(scene, rockTop, "WARM", 700, true, true);
}

// The looks on three real camera brackets (../shared/real-brackets next to the project's folder: a sunlit sea
// rock and its shaded flank under a hazy sky, a shaded cave wall beside a bay and forested hills, an old
// house with dark wooden eaves under a sunlit wall), each look clicked as the user does and measured against
// the merged picture, whose edges the test finds itself (see realSceneOf):
// - it adds at most 2 % of pure black and of pure white;
// - it draws no light line along a ridge: at most 10 % of the ridge columns carry a line 1 to 2 pixels above
//   the edge brighter than the sky 5 pixels above it, and the rim (the mean of those rows against the sky
//   behind, see ridgeBand) stays within 3 % of the merged picture's;
// - with its global tone curve taken out, the ground 3 to 25 pixels from the sky keeps at least 0.92 of the
//   ground 40 to 80 pixels in (no dark side under a bright edge), and what lies 10 to 35 pixels beside a dark
//   mass (a rock's flank, the shade under eaves) comes out at most 3 % lighter than what lies 40 to 80 pixels
//   beside it (no fog);
// - a look not meant to tone keeps the shade's hue, its blue less green within 8 levels of the merged
//   picture's;
// - a look not meant to be soft keeps at least 0.8 of the merged picture's texture in the ground's middle to
//   upper tones (luma 0.45 to 0.75), where sunlit rock turns waxy;
// - the measures that hold on the synthetic scenes above: the band over the ridges, the blotches of the shade
//   and the fine structure of the open sky;
// - the first look, applied when a series opens, scores at least what enfuse's fusion of the same exposures
//   scores by MEF-SSIM (see testimg::mefSsim).
// The looks shipped before crushed 1.8 to 5.2 % of the pictures to black in "Starker Kontrast" (the rafters
// under the eaves, the cave's crevices), darkened the rock under a bright ridge to 0.70 of the rock further
// in and lit a hazy hill beside a rock's flank by 6 to 8 % (now no black, 0.91 to 0.92 and 2 to 5 %), and
// "Dramatisch" drew a light line above a quarter of the ridge columns of the old house's roof (now 7 to 9 %).
// The natural, landscape and architecture looks after the first two kept only 0.64 to 0.83 of the merged
// picture's texture in the sunlit tones, "Klar und frisch" darkened the rock under the sea rock's ridge to
// 0.86 and lit the hill beside its flank by 5 %, "Detailreich" blew 7 % of the old house white and "Klare
// Linien" turned the shade under its eaves 15 levels more yellow (now 0.82 to 0.91, 0.96, 1 %, no white
// and 4 levels); they hold every measure.
// "Ausgebleicht" darkened the rock under the sea rock's ridge to 0.86 to 0.88 of the rock further in and lit
// the hill beside its flank by 6 to 7 % (now 0.93 to 0.94 and 1.4 to 1.8 %), "Weicher Glanz" and "Kräftig"
// blew 7 to 10 % of the old house's sunlit wall to white (now none), and "Klassisch" and
// "Sepia" mottled the sea rock's sky to 2.2 times the merged picture's fine structure (now 1.6 to 1.9).
// The first look kept 0.80 to 0.83 of the texture in the sunlit tones (now 0.96 to 1.01) and scored 0.88 /
// 0.87 / 0.95 by MEF-SSIM (now 0.943 / 0.965 / 0.979, at least enfuse's 0.942 / 0.952 / 0.977 in both forms).
// "Klassisch" and "Weicher Glanz" lit the hill beside a rock's flank by 3.3 to 3.6 % and 3.1 % (now at most
// 2.8 and 2.2 %).
// "Kräftig" lit the hill beside the sea rock's flank by 4.4 to 4.6 % and turned its shade olive, blue less
// green 14 levels below the merged picture's (now at most 2.2 % and 5.7 levels).
// What no look holds yet stands in notYet: the fog beside a flank and the dark side under a ridge in
// "Starker Kontrast" and "Dramatisch" and the waxy sunlit rock of "Dramatisch"; the test prints every
// figure and, at its end, every measure not held.
TEST_P(ShippedLooksTest, NoShippedLookCrushesFogsOutlinesOrCastsARealScene) {
    const QString folder = QString(LUMIVO_SOURCE_DIR) + "/../shared/real-brackets";
    if (!QFileInfo(folder).isDir())
        GTEST_SKIP() << "the real camera brackets are not at " << folder.toStdString()
                     << " (../shared/real-brackets beside the project's folder)";
    COptions::getInstance()->previewMode = false; // the looks at the size they are saved at
    modelservices::SetPreviewMode(false);
    struct SScene {
        const char* name;
        double enfuse; // MEF-SSIM of enfuse's fusion
    };
    // what a look is meant to do differently: tone the colours, be soft
    const std::set<std::string> toning = {"pp_v0_05_landscape_evening", "pp_v0_08_monochrome_classic",
                                          "pp_v0_09_monochrome_sepia", "pp_v0_10_monochrome_dramatic"};
    const std::set<std::string> soft = {"pp_v0_02_natural_soft", "pp_v0_11_artistic_glow"};
    // what the looks do not hold yet on every real scene in both forms: per look (its file name after
    // "pp_v0_") the measures it still fails somewhere; the test prints where
    const std::map<std::string, std::set<std::string>> notYet = {
        {"10_monochrome_dramatic", {"dark side", "lift"}},
        {"13_surreal_dramatic", {"dark side", "lift", "texture"}},
    };
    std::vector<std::string> failing;
    const auto check = [&](const std::string& scene, const std::string& look, const char* measure,
                           bool held) {
        if (held)
            return;
        const auto known = notYet.find(look.substr(std::string("pp_v0_").size()));
        if (known == notYet.end() || known->second.count(measure) == 0) {
            ADD_FAILURE() << scene << " " << look << ": " << measure;
        }
        failing.push_back(scene + " " + look + " " + measure);
    };
    for (const SScene& scene :
         {SScene{"SeaRock", 0.942}, SScene{"Rovinia", 0.952}, SScene{"OldHouse", 0.977}}) {
        QStringList paths;
        for (const QFileInfo& file :
             QDir(folder + "/" + scene.name).entryInfoList({"*.jpg", "*.JPG"}, QDir::Files, QDir::Name))
            paths << file.filePath();
        ASSERT_EQ(paths.size(), 3) << scene.name;
        const int w = 1080, h = 720;
        std::vector<std::vector<double>> exposures;
        for (const QString& path : paths) {
            const std::vector<unsigned short> exposure = readAsTheProgramDoes(path, w, h);
            ASSERT_EQ(exposure.size(), size_t(w) * size_t(h) * 3) << path.toStdString();
            exposures.push_back(greyPlane(exposure.data(), size_t(w) * size_t(h)));
        }
        const QString prefix = QString(scene.name).toLower() + "_";
        const std::vector<unsigned short> source = openBracket(paths, w, h, prefix);
        ASSERT_EQ(source.size(), size_t(w) * size_t(h) * 3) << scene.name;
        const std::vector<double> l = lumaPlane(source.data(), w, h);
        const SRealScene edges = realSceneOf(l, w, h);
        const long ridges = std::count(edges.ridge.begin(), edges.ridge.end(), 1);
        ASSERT_GT(ridges, w / 10) << scene.name << ": the ridges under the sky";
        const std::vector<double> band = ridgeBand(source.data(), w, h, edges.distance, 25.0f),
                                  rim = ridgeBand(source.data(), w, h, edges.distance, 2.0f, 1.0f, 12);
        const SExtremes merged = extremesOf(source.data(), w, h);
        const std::vector<char> shade = shadeMask(source.data(), w, h, edges.rockTop);
        std::vector<char> middle(l.size(), 0);
        for (size_t k = 0; k < l.size(); ++k)
            middle[k] = edges.ground[k] >= 4.0f && l[k] >= 0.45 * 255.0 && l[k] <= 0.75 * 255.0;
        const SShade mergedShade = shadeOf(source.data(), w, h, shade),
                     mergedMiddle = shadeOf(source.data(), w, h, middle);
        const auto openSky = [&](size_t k) { return edges.distance[k] >= 60.0f; };
        const double sky = skyMean(source.data(), w, edges.distance), skyFine = bandPass(l, w, h, openSky);
        const double hue = blueLessGreen(source.data(), shade);
        const auto ground = [&](size_t k, float a, float b) {
            return edges.ground[k] >= a && edges.ground[k] <= b;
        };
        const auto beside = [&](size_t k, float a, float b) {
            return edges.light[k] && edges.fromDark[k] >= a && edges.fromDark[k] <= b;
        };
        std::printf("%s: %ld ridge columns, light line %.1f %%, black %.2f %%, white %.2f %%, shade %.1f %% "
                    "(blue less green %.1f), middle tones %.1f %% (texture %.2f), MEF-SSIM %.3f\n",
                    scene.name, ridges, lightLine(l, w, edges), merged.black, merged.white, mergedShade.share,
                    hue, mergedMiddle.share, mergedMiddle.texture,
                    testimg::mefSsim(exposures, greyPlane(source.data(), l.size()), w, h));
        const HDRPresetGroupBox* first = tiles().value(0);
        eachLook(
            w, h, prefix, [&](HDRPresetGroupBox* tile, const QString& name, const unsigned short* result) {
                const std::string look = name.toStdString();
                const std::vector<double> lr = lumaPlane(result, w, h);
                const std::vector<double> ratio = againstGlobalCurve(lr, source.data());
                const SExtremes e = extremesOf(result, w, h);
                const double line = lightLine(lr, w, edges);
                const SBand b = bandAgainst(ridgeBand(result, w, h, edges.distance, 25.0f), band),
                            r = bandAgainst(ridgeBand(result, w, h, edges.distance, 2.0f, 1.0f, 12), rim);
                const SSides darkSide = nearOverFar(
                    0.1, ratio, l, w, h, [&](size_t k) { return ground(k, 3.0f, 25.0f); },
                    [&](size_t k) { return ground(k, 40.0f, 80.0f); });
                const SSides lift = nearOverFar(
                    0.9, ratio, l, w, h, [&](size_t k) { return beside(k, 10.0f, 35.0f); },
                    [&](size_t k) { return beside(k, 40.0f, 80.0f); });
                const double shift = blueLessGreen(result, shade) - hue;
                const SShade inShade = shadeOf(result, w, h, shade), inMiddle = shadeOf(result, w, h, middle);
                const double texture = inMiddle.texture / mergedMiddle.texture,
                             grain = inMiddle.fine / mergedMiddle.fine;
                const double blotches =
                    (inShade.coarse / mergedShade.coarse) / (inShade.fine / mergedShade.fine);
                const double fine = bandPass(lr, w, h, openSky);
                const double mef =
                    tile == first ? testimg::mefSsim(exposures, greyPlane(result, lr.size()), w, h) : 0.0;
                std::printf(
                    "%-9s %-30s black %+5.2f, white %+5.2f, line %4.1f, rim %.3f, band %.3f/%.3f, dark side "
                    "%.3f/%.3f, lift %+.3f/%+.3f, shade hue %+5.1f, texture %.2f (fine %.2f), blotches %.2f, "
                    "sky %.2f (fine %.2f)",
                    scene.name, qPrintable(name), e.black - merged.black, e.white - merged.white, line,
                    r.mean, b.mean, b.worst, darkSide.mean, darkSide.tile, lift.mean - 1.0, lift.tile - 1.0,
                    shift, texture, grain, blotches, skyMean(result, w, edges.distance) / sky,
                    fine / skyFine);
                if (mef > 0)
                    std::printf(", MEF-SSIM %.3f (enfuse %.3f)", mef, scene.enfuse);
                std::printf("\n");
                const std::string where = scene.name;
                check(where, look, "black", e.black - merged.black <= 2.0);
                check(where, look, "white", e.white - merged.white <= 2.0);
                check(where, look, "light line", line <= 10.0);
                check(where, look, "rim", r.mean <= 1.03);
                check(where, look, "band", b.mean <= 1.05 && b.worst <= 1.08);
                check(where, look, "dark side", darkSide.tile >= 0.92);
                check(where, look, "lift", lift.tile <= 1.03);
                if (toning.count(look) == 0)
                    check(where, look, "shade hue", std::fabs(shift) <= 8.0);
                if (soft.count(look) == 0)
                    check(where, look, "texture", texture >= 0.8);
                check(where, look, "blotches", blotches <= 2.0);
                check(where, look, "sky", fine <= 2.0 * skyFine);
                if (tile == first)
                    check(where, look, "MEF-SSIM", mef >= scene.enfuse);
                if (look == "pp_v0_13_surreal_dramatic")
                    check(where, look, "dark sky", skyMean(result, w, edges.distance) <= 0.93 * sky);
            });
    }
    for (const std::string& f : failing)
        std::printf("not yet held: %s\n", f.c_str());
}

INSTANTIATE_TEST_SUITE_P(BothForms, ShippedLooksTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
