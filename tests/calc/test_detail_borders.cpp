// Border rules of the 3 x 3 smoothing kernels on textured images, every pixel compared with the rule
// evaluated directly: DeNoiseAverage and DeNoiseMinMax repeat the border pixels (columns wrap in
// panorama mode), SubDeNoiseAverage cuts its columns and repeats its rows (in panorama mode the columns
// wrap and the rows are cut).
#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_state.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

using testimg::Image16;

namespace {

// Luminance weights 0.3, 0.5, 0.2; strength p[0][0], scale p[1][0] or a flat masking curve at 1 in row 1.
MP_Params borderParams(float p0, float p1, bool curve) {
    // Row 1 of p holds either the scale or the curve, so p1 is ignored when curve is true.
    MP_Params p = testimg::kernelParams();
    p.lumr = 0.3f;
    p.lumg = 0.5f;
    p.lumb = 0.2f;
    p.p[0][0] = p0;
    if (curve) {
        // Six knots stored as x, y pairs; every y is 1, so the masking is the same at every x.
        const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        std::copy(flat, flat + 12, p.p[1]);
    } else {
        p.p[1][0] = p1;
    }
    return p;
}

// A gentle texture: a ramp with seeded noise, so every window differs but stays nearly flat.
Image16 texture(int w, int h, uint64_t seed, int spread) {
    const Image16 noise = testimg::seededNoise(w, h, seed, 0, uint16_t(spread));
    // The largest sum is 20000 + 400 * 5 + 250 * 3 + 900 * 2 + 6000 = 30550 for the 6 x 4 image,
    // far below the 16-bit limit, so nothing clips or wraps.
    Image16 img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.px(x, y)[c] = uint16_t(20000 + 400 * x + 250 * y + 900 * c + noise.px(x, y)[c]);
    return img;
}

int clampTo(int v, int n) { return v < 0 ? 0 : (v >= n ? n - 1 : v); }
// The second modulo is needed because % keeps the sign in C++: for v = -1 and n = 7, -1 + 7 = 6
// gives the last column.
int wrapTo(int v, int n) { return (v % n + n) % n; }
// Limits first, since converting an out-of-range double to uint16_t is undefined, then truncates
// instead of rounding.
uint16_t toChannel(double v) { return v < 0 ? 0 : (v > 1 ? 65535 : uint16_t(v * 65535.0)); }

// The nine samples of DeNoiseAverage and DeNoiseMinMax: rows clamped, columns clamped or wrapped.
template <typename F>
void forNine(const Image16& img, int x, int y, bool panorama, F&& f) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int xx = panorama ? wrapTo(x + dx, img.width) : clampTo(x + dx, img.width);
            // The self flag goes by offset, not by position: at a border the repeated copies of
            // the centre pixel still count as neighbours.
            f(img.px(xx, clampTo(y + dy, img.height)), dx == 0 && dy == 0);
        }
}

Image16 deNoiseAverageRule(const Image16& img, const MP_Params& p, bool panorama) {
    const int kr = int(p.lumr * 16383.0f), kg = int(p.lumg * 16383.0f), kb = int(p.lumb * 16383.0f);
    // The added 0.005 keeps the exponent above zero at strength 0, so a neighbour without any
    // difference contributes 0 and not pow(0, 0) = 1.
    const double e = double(p.p[0][0]) + 0.005;
    Image16 out(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* c = img.px(x, y);
            const float c0[3] = {c[0] / 65535.0f, c[1] / 65535.0f, c[2] / 65535.0f};
            // The centre uses the float weights while the neighbours use truncated integer ones
            // that add up to 16381 of 16384. A grey 20000 therefore reads as 19996 in a neighbour,
            // and even a flat window gives a small difference.
            const int L0 = int((p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2]) * 65535.0f);
            double lumsum = 0.0, sum[3] = {0, 0, 0};
            forNine(img, x, y, panorama, [&](const uint16_t* s, bool self) {
                for (int k = 0; k < 3; ++k)
                    sum[k] += s[k];
                if (!self)
                    lumsum +=
                        std::pow(std::abs(L0 - ((s[0] * kr + s[1] * kg + s[2] * kb) >> 14)) / 65535.0, e);
            });
            // Only eight terms were added but the divisor is nine, so the centre's weight stays at
            // or below 8/9 and the average always keeps a share.
            lumsum /= 9.0;
            for (int k = 0; k < 3; ++k)
                out.px(x, y)[k] = toChannel(c0[k] * lumsum + sum[k] / (9.0 * 65535.0) * (1.0 - lumsum));
        }
    return out;
}

Image16 deNoiseMinMaxRule(const Image16& img, const MP_Params& p, bool panorama) {
    const int kr = int(p.lumr * 16384.0f), kg = int(p.lumg * 16384.0f), kb = int(p.lumb * 16384.0f);
    auto lum = [&](const uint16_t* s) { return (s[0] * kr + s[1] * kg + s[2] * kb) >> 14; };
    // For p0 = 0.6, t is about 0.871 and t4 about 0.576, so the contrast slope below is about 5.24
    // and X saturates at a luminance range of roughly 12500.
    const double t = std::pow(double(p.p[0][0]), 0.25) * 0.99;
    const double t4 = std::pow(t, 4.0), tq = std::pow(t, 0.25);
    Image16 out(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const int L0 = lum(img.px(x, y));
            int lo = 65535, hi = 0, total = 0;
            forNine(img, x, y, panorama, [&](const uint16_t* s, bool) {
                const int L = lum(s);
                lo = std::min(lo, L);
                hi = std::max(hi, L);
                total += L;
            });
            // A black centre or a flat window keeps the factor 1; otherwise the rounded 1/9 and
            // the 0.001 would shift flat pixels slightly.
            double g = 1.0;
            if (L0 != 0 && hi != lo) {
                const double X = std::min(1.0, (hi - lo) / 65535.0 * ((1.0 - t4) * 10.0 + 1.0));
                // X = 1 makes g exactly 1, so strong edges survive; X near 0 pulls the pixel
                // towards the window's mean luminance.
                g = 1.0 - tq + (total * 0.111111 / (L0 + 0.001) * (1.0 - X) + X) * tq;
            }
            for (int k = 0; k < 3; ++k)
                out.px(x, y)[k] = uint16_t(std::clamp(img.px(x, y)[k] * g, 0.0, 65535.0));
        }
    return out;
}

Image16 subDeNoiseAverageRule(const Image16& img, const MP_Params& p, bool panorama) {
    const int kr = int(p.lumr * 16383.0f), kg = int(p.lumg * 16383.0f), kb = int(p.lumb * 16383.0f);
    const float I = p.p[0][0], s = p.p[1][0];
    const int ks = int(s * 16384.0f);
    Image16 out(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* c = img.px(x, y);
            const int L0 = (c[0] * kr + c[1] * kg + c[2] * kb) >> 14;
            // 64 bits are needed because nine bright samples times the weights exceed a 32-bit
            // int.
            int64_t S[3] = {0, 0, 0};
            // K counts the samples really used: 9 inside, 6 where a column (plain) or a row
            // (panorama) is cut. Repeated rows count again, so a corner also has 6.
            int K = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                int xx = x + dx;
                if (panorama)
                    xx = wrapTo(xx, img.width);
                else if (xx < 0 || xx >= img.width)
                    continue; // columns are cut
                for (int dy = -1; dy <= 1; ++dy) {
                    int yy = y + dy;
                    if (panorama && (yy < 0 || yy >= img.height))
                        continue; // rows are cut in panorama mode
                    yy = clampTo(yy, img.height);
                    for (int k = 0; k < 3; ++k)
                        S[k] += img.px(xx, yy)[k];
                    ++K;
                }
            }
            const int64_t La = ((S[0] * kr + S[1] * kg + S[2] * kb) / K) >> 14;
            const int64_t Lm = (ks * La + (16384 - ks) * int64_t(L0)) >> 14;
            // Lm is divided by K once more, so D is large even on a flat area: 20000 with K = 9
            // leaves about 17800.
            const int64_t D = L0 - Lm / K;
            const float ls = float(std::llabs(D)) / float(K) / 65535.0f;
            const float N = s * (1.0f - ls) * I / float(K);
            // N * K + M equals 1, so a flat area keeps its brightness; at I = 0, N is 0 and M is
            // 1, which returns the source.
            const float M = ((1.0f - s) * (1.0f - ls) + ls) * I + (1.0f - I);
            for (int k = 0; k < 3; ++k)
                out.px(x, y)[k] = uint16_t(int(float(S[k]) * N + float(c[k]) * M));
        }
    return out;
}

struct BorderCase {
    const char* kernel;
    MP_Params params;
    std::function<Image16(const Image16&, const MP_Params&, bool)> rule;
    // Largest allowed difference per channel, in 16-bit levels.
    int tolerance;
};

class DetailBorders : public testimg::CalcTest {
  protected:
    // The test ends with panorama mode on, so it is switched off here for whatever runs next, even
    // after a failure.
    void TearDown() override {
        MP_UI_SetPanoramaMode(0);
        testimg::CalcTest::TearDown();
    }
};

TEST_F(DetailBorders, CornersAndEdgesFollowEachKernelsRule) {
    const BorderCase cases[] = {
        {"MP_calcPixelDeNoiseAverage", borderParams(0.4f, 0.0f, true), deNoiseAverageRule, 1},
        {"MP_calcPixelDeNoiseMinMax", borderParams(0.6f, 0.0f, true), deNoiseMinMaxRule, 1},
        {"MP_calcPixelSubDeNoiseAverage", borderParams(0.8f, 0.6f, false), subDeNoiseAverageRule, 1},
    };
    // odd sizes; one image with strong texture, where the border rule changes every edge pixel
    for (const Image16& src : {texture(7, 5, 3, 700), texture(6, 4, 9, 6000)})
        for (const BorderCase& c : cases)
            for (int panorama = 0; panorama < 2; ++panorama) {
                // The kernel takes the mode from this global setting, the rule from its argument;
                // both must agree before the run.
                MP_UI_SetPanoramaMode(panorama);
                const Image16 out = testimg::runKernel(c.kernel, src, c.params);
                const Image16 expected = c.rule(src, c.params, panorama != 0);
                EXPECT_LE(testimg::maxAbsDiff(out, expected), c.tolerance)
                    << c.kernel << " panorama " << panorama;
                // Guards against a kernel that merely copies its input.
                EXPECT_GT(testimg::maxAbsDiff(out, src), 20) << c.kernel << " did no work";
                // the other border rule gives other edge pixels
                const Image16 otherRule = c.rule(src, c.params, panorama == 0);
                // Proves that the image can tell the two border rules apart; without this a kernel
                // that ignored the mode could pass unnoticed.
                EXPECT_GT(testimg::maxAbsDiff(otherRule, expected), c.tolerance) << c.kernel;
            }
}

} // namespace
