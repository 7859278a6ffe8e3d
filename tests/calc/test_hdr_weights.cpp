// The HDR weight kernels: every weight against a plain evaluation of its formula, the coding that never
// stores 0, the window at the image edges, thread counts, one buffer for source and weight map, and
// missing scratch memory.

#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_state.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

using testimg::Image16;

namespace {

const char* const kWeightKernels[] = {
    "MP_calcPixelHDRaverage",    "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRdistance",
    "MP_calcPixelFastHDRrgrbgb", "MP_calcPixelHDRlumentropy",  "MP_calcPixelHDRlumrgb",
    "MP_calcPixelHDRlinear",     "MP_calcPixelHDRloglinear",   "MP_calcPixelHDRquadriclinear",
    "MP_calcPixelHDRsatlig",     "MP_calcPixelFastHDRabsdist",
};

/// Slider values of an operator and one exposure, filled as the merge fills them.
struct Sliders {
    float radius, halo, globalWeight, night, gamma;
    int loopstep;
};

// A wide window sampled in steps of 2, strong contrast power; and a small dense window, a soft power.
const Sliders kSetA{0.4f, 0.3f, 0.8f, 0.35f, 0.7f, 2};
const Sliders kSetB{0.13f, 0.85f, 0.1f, 0.8f, 1.6f, 1};

MP_Params hdrParams(const Sliders& s) {
    MP_Params p = testimg::kernelParams();
    p.loopstep = s.loopstep;
    p.p[0][0] = s.radius;
    p.p[1][0] = s.halo;
    p.p[2][0] = 0.75f * s.globalWeight + 0.25f;
    p.p[3][0] = s.night;
    p.p[5][0] = s.gamma;
    return p;
}

/// Runs a weight kernel through the CPU call path: 6 bytes in, 2 bytes out.
std::vector<uint16_t> weights(const char* name, const Image16& img, MP_Params p, int* code = nullptr,
                              uint16_t fill = 0) {
    std::vector<uint16_t> out(size_t(img.width) * img.height, fill);
    const int c = MP_executeKernelOnCPU(name, img.width, img.height, img.data.data(), out.data(), 6, 2, &p,
                                        -1, 0.0f, 1.0f);
    if (code)
        *code = c;
    return out;
}

// ---- plain evaluation of the weights, sample by sample, without the launchers' tables ----------------

uint16_t code(float v) {
    if (!(v > 0.0f))
        return 1;
    return v >= 1.0f ? 65535 : uint16_t(v * 65534.0f + 1.0f);
}

float clamp01(float v) { return std::min(std::max(v, 0.0f), 1.0f); }

struct Reference {
    const Image16& img;
    const MP_Params& p; // completed as the call path completes it
    float beta, W, n, gamma;
    int r = 1, s = 1;

    Reference(const Image16& i, const MP_Params& q)
        : img(i), p(q), beta((1.0f - q.p[1][0]) * 1.99f + 0.001f), W(std::pow(2.0f * q.p[2][0], 3.0f)),
          n(q.p[3][0]), gamma(q.p[5][0]) {
        const int r0 = int(50.0f * q.p[0][0] * q.previewscalingfactor * q.unit_kernel_multiplier);
        s = q.loopstep + r0 / int(q.cpu_loopstep_mulitplier);
        r = std::max(1, r0 - r0 % s);
    }

    const uint16_t* px(int x, int y) const { return img.px(x, y); }
    // (R*cR + G*cG + B*cB) >> 14 with cX = trunc(k * weight)
    int lum14(int x, int y, float k) const {
        const uint16_t* c = px(x, y);
        return (int(k * p.lumr) * c[0] + int(k * p.lumg) * c[1] + int(k * p.lumb) * c[2]) >> 14;
    }
    float lumF(int x, int y) const {
        const uint16_t* c = px(x, y);
        const float k = 1.0f / 65535.0f;
        return c[0] * k * p.lumr + c[1] * k * p.lumg + c[2] * k * p.lumb;
    }
    static int scaled(int j, float e) { return int(std::pow(j / 65535.0f, e) * 65535.0f); }
    float spatial(int kx, int ky) const {
        return MP_exp_table[std::min(65535, int(float(kx * kx + ky * ky) * (1.0f / float(r * r))))];
    }
    // rows from max(-r, -y), columns from max(-h, -x), both in steps of s, clipped to the image
    void window(int x, int y, const std::function<void(int, int)>& f) const {
        for (int ky = std::max(-r, -y); ky <= std::min(r, img.height - 1 - y); ky += s) {
            const int h = p.lx[500 + ky];
            for (int kx = std::max(-h, -x); kx <= std::min(h, img.width - 1 - x); kx += s)
                f(kx, ky);
        }
    }

    uint16_t weight(const std::string& kernel, int x, int y) const {
        const uint16_t* c = px(x, y);
        if (kernel == "HDRaverage")
            return code(clamp01(p.p[2][0]));
        if (kernel == "FastHDRentropy") {
            const float q = std::pow((0.999f * lum14(x, y, 16383) + 0.001f) / 65535.0f, gamma);
            const float mu = -q * std::log2(q);
            return code((1.0f - std::fabs(n - mu)) * mu * W);
        }
        if (kernel == "FastHDRdistance") {
            const float q = std::pow(lum14(x, y, 16383) / 65535.0f, gamma);
            const float mu = std::pow(std::log2(2.0f - 2.0f * std::fabs(0.5f - q)), beta);
            return code((1.0f - std::fabs(n - mu)) * mu * W);
        }
        if (kernel == "FastHDRabsdist") {
            const float q = lum14(x, y, 16383) / 65535.0f, top = n / 2.0f + 1.0f;
            return code((1.0f - std::fabs(n - q)) * W * std::fabs(top - q) * gamma / top);
        }
        if (kernel == "FastHDRrgrbgb") {
            const int R = c[0], G = c[1], B = c[2];
            const int spread =
                (int(16384 * p.lumg) * std::abs(R - B) + int(16384 * p.lumb) * std::abs(R - G) +
                 int(16384 * p.lumr) * std::abs(G - B)) >>
                14;
            const float mu = std::pow(spread / 65535.0f, beta);
            const float L = float(scaled(lum14(x, y, 16384), gamma));
            return code((1.0f - std::fabs(n - L / 65535.0f)) * mu * W);
        }
        float S = 0.0f, N = 0.0f;
        if (kernel == "HDRlinear") {
            const int l0 = scaled(lum14(x, y, 16383), gamma);
            double sum = 0;
            int count = 0;
            window(x, y, [&](int kx, int ky) {
                sum += scaled(std::abs(scaled(lum14(x + kx, y + ky, 16383), gamma) - l0), beta);
                ++count;
            });
            return code((1.0f - std::fabs(n - l0 / 65535.0f)) * (float(sum) / 65535.0f) / float(count) * W);
        }
        if (kernel == "HDRlumentropy") {
            const int u0 = scaled(lum14(x, y, 16384), gamma);
            window(x, y, [&](int kx, int ky) {
                const int c1 = scaled(lum14(x + kx, y + ky, 16384), gamma), diff = std::abs(u0 - c1);
                const float d = spatial(kx, ky) / (diff / 65535.0f + 0.001f);
                const float q = c1 / 65535.0f;
                const float e = -q * std::log2(0.999f * q + 0.001f) + std::pow(diff / 65535.0f, 0.1f);
                const int k = e <= 0.0f ? 0 : (e > 2.0f ? 65535 : int(32767.5f * e));
                S += d * std::pow(2.0f * k / 65535.0f, beta);
                N += d;
            });
            return code((1.0f - std::abs(int(65535.0f * n) - u0) / 65535.0f) * S / N * W);
        }
        if (kernel == "HDRlumrgb") {
            const float l0 = lumF(x, y);
            window(x, y, [&](int kx, int ky) {
                const uint16_t* c1 = px(x + kx, y + ky);
                const int l1 = lum14(x + kx, y + ky, 16384);
                const float spread =
                    float((std::abs(c1[1] - l1) + std::abs(c1[0] - l1) + std::abs(c1[2] - l1)) / 4);
                const float d = spatial(kx, ky) / (std::abs(int(65535.0f * l0) - l1) / 65535.0f + 0.001f);
                const int k = std::min(65535.0f, spread / (l0 + 0.001f));
                S += d * std::pow(4.0f * k / 65535.0f, beta);
                N += d;
            });
            return code((1.0f - std::fabs(n - l0)) * S / N * W);
        }
        if (kernel == "HDRloglinear") {
            auto P = [&](int xx, int yy) { return std::pow(int(65535.0f * lumF(xx, yy)) / 65535.0f, gamma); };
            const float D = P(x, y);
            window(x, y, [&](int kx, int ky) {
                const float P1 = P(x + kx, y + ky);
                const float d = spatial(kx, ky) / (std::fabs(D - P1) + 0.001f);
                const float t = std::log2(P1 + 0.001f) - std::log2(D + 0.001f);
                S += std::pow(t * t, beta) * d;
                N += d;
            });
            return code(std::pow(clamp01(150.0f * (1.0f - std::fabs(n - D)) * S / N * W), 0.25f));
        }
        if (kernel == "HDRquadriclinear") {
            const int o = scaled(lum14(x, y, 16384), gamma);
            window(x, y, [&](int kx, int ky) {
                const int delta = std::abs(o - scaled(lum14(x + kx, y + ky, 16384), gamma));
                const float d = spatial(kx, ky) / (delta / 65535.0f + 0.001f);
                S += d * std::pow(delta / 65535.0f, 4.0f * beta);
                N += d;
            });
            return code(std::pow(clamp01(150.0f * (1.0f - std::fabs(n - o / 65536.0f)) * S / N * W), 0.125f));
        }
        if (kernel == "HDRsatlig") {
            // value and saturation from red and green only
            auto V = [&](int xx, int yy) { return std::max(px(xx, yy)[0], px(xx, yy)[1]) / 65535.0f; };
            auto Sat = [&](int xx, int yy) {
                const float hi = std::max(px(xx, yy)[0], px(xx, yy)[1]),
                            lo = std::min(px(xx, yy)[0], px(xx, yy)[1]);
                return hi > 0 ? lo / hi : 0.0f;
            };
            const float h = lumF(x, y);
            window(x, y, [&](int kx, int ky) {
                const float d =
                    spatial(kx, ky) /
                    (std::abs(int(65535.0f * h) - lum14(x + kx, y + ky, 16383)) / 65535.0f + 0.001f);
                const int ds = int(0.5f * std::fabs(Sat(x + kx, y + ky) - Sat(x, y)) * 65535.0f);
                const int dv = int(0.5f * std::fabs(V(x + kx, y + ky) - V(x, y)) * 65535.0f);
                S += d * (std::pow(ds / 65535.0f, beta) + std::pow(dv / 65535.0f, beta));
                N += d;
            });
            return code(std::sqrt(clamp01(10.0f * (1.0f - std::fabs(n - h)) * S / N * W)));
        }
        ADD_FAILURE() << "no reference for " << kernel;
        return 0;
    }
};

std::vector<uint16_t> referenceWeights(const char* name, const Image16& img, MP_Params p) {
    MP_completeKernelParams(name, img.width, img.height, &p);
    const Reference ref(img, p);
    const std::string kernel = std::string(name).substr(std::strlen("MP_calcPixel"));
    std::vector<uint16_t> out;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            out.push_back(ref.weight(kernel, x, y));
    return out;
}

int maxDiff(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
    int m = a.size() == b.size() ? 0 : 65536;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

class HdrWeights : public testimg::CalcTest {
  protected:
    void SetUp() override {
        CalcTest::SetUp();
        MP_UI_SetShowExexcuteKernelOutput(0);
        // Weights whose 14-bit forms differ between the scales 16383 and 16384 (green: 9616 and 9617).
        MP_UI_SetLuminanzConv(3);
    }
};

// Every kernel against its formula: the 14-bit luminances, the tables, the day/night factor, the bilateral
// power and range weight, the window (clipped at the edges, started at the edge row and column, thinned
// by the step) and the output curves. Thin images have windows of one row or one column.
TEST_F(HdrWeights, WeightsFollowTheirFormulas) {
    Image16 mixed = testimg::colourRamp(23, 17);
    const Image16 noise = testimg::seededNoise(23, 17, 11);
    for (size_t i = 0; i < mixed.data.size(); i += 5) // ramps with scattered noise: sharp and smooth parts
        mixed.data[i] = noise.data[i];
    const Image16 images[] = {mixed, testimg::boxBlur3(noise), testimg::seededNoise(1, 13, 3),
                              testimg::seededNoise(13, 1, 4), testimg::seededNoise(1, 1, 5)};
    for (const char* name : kWeightKernels) {
        std::set<uint16_t> seen;
        for (const Sliders& set : {kSetA, kSetB}) {
            for (const Image16& img : images) {
                int result = -9;
                const std::vector<uint16_t> got = weights(name, img, hdrParams(set), &result);
                const std::vector<uint16_t> want = referenceWeights(name, img, hdrParams(set));
                ASSERT_EQ(result, 0) << name;
                EXPECT_LE(maxDiff(got, want), 1) << name << " " << img.width << "x" << img.height;
                seen.insert(got.begin(), got.end());
            }
        }
        // The cases reach many weights, not just the coded limits.
        if (std::string(name) != "MP_calcPixelHDRaverage") {
            EXPECT_GT(seen.size(), 50u) << name;
        }
    }
}

// A stored weight is never 0, whatever the image and the sliders, so no pixel drops out of the merge.
TEST_F(HdrWeights, NoKernelEverStoresZero) {
    const Image16 images[] = {testimg::flatField(9, 7, 0, 0, 0),
                              testimg::flatField(9, 7, 65535, 65535, 65535), testimg::seededNoise(9, 7, 21),
                              testimg::greyRampX(9, 7)};
    const Sliders sets[] = {kSetA,
                            kSetB,
                            {0.0f, 1.0f, 0.0f, 0.0f, 0.05f, 1},
                            {1.0f, 0.0f, 1.0f, 1.0f, 4.0f, 3},
                            {0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 1}};
    for (const char* name : kWeightKernels)
        for (const Sliders& set : sets)
            for (const Image16& img : images) {
                const std::vector<uint16_t> w = weights(name, img, hdrParams(set));
                EXPECT_EQ(std::count(w.begin(), w.end(), uint16_t(0)), 0) << name << " gamma " << set.gamma;
            }
}

TEST_F(HdrWeights, AverageCodesTheClampedExposureWeight) {
    const Image16 img = testimg::seededNoise(5, 4, 2);
    MP_Params p = hdrParams(kSetA);
    for (const auto& [weight, coded] : {std::pair<float, uint16_t>{1.5f, 65535}, {-0.5f, 1}, {0.3f, 19661}}) {
        p.p[2][0] = weight;
        const std::vector<uint16_t> w = weights("MP_calcPixelHDRaverage", img, p);
        EXPECT_EQ(std::count(w.begin(), w.end(), coded), long(w.size())) << weight;
    }
}

// Mid-grey is the best exposed: the distance measure peaks at L = 0.5.
TEST_F(HdrWeights, DistanceFavoursMidGrey) {
    Image16 img(3, 1);
    const uint16_t greys[] = {3277, 32768, 62258}; // L = 0.05, 0.5, 0.95
    for (int x = 0; x < 3; ++x)
        std::fill(img.px(x, 0), img.px(x, 0) + 3, greys[x]);
    const std::vector<uint16_t> w =
        weights("MP_calcPixelFastHDRdistance", img, hdrParams({0.2f, 0.3f, 0.33f, 0.5f, 1.0f, 1}));
    EXPECT_GT(w[1], w[0]);
    EXPECT_GT(w[1], w[2]);
    EXPECT_LT(w[1], 65535); // not merely saturated
}

TEST_F(HdrWeights, ThreadCountDoesNotChangeWeights) {
    const Image16 img = testimg::seededNoise(31, 150, 8);
    for (const char* name : kWeightKernels) {
        MP_UI_SetIdealThreadCount(1);
        const std::vector<uint16_t> one = weights(name, img, hdrParams(kSetA));
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(weights(name, img, hdrParams(kSetA)), one) << name;
    }
}

// The weight map depends on the exposure alone: the launcher never writes the source or its record, never
// reads the old map, and one buffer passed as both exposure and map receives the same weights.
TEST_F(HdrWeights, SharedBufferAndOldMapDoNotChangeWeights) {
    const Image16 img = testimg::seededNoise(29, 23, 9);
    for (const char* name : kWeightKernels) {
        const std::vector<uint16_t> fresh = weights(name, img, hdrParams(kSetB));
        EXPECT_EQ(weights(name, img, hdrParams(kSetB), nullptr, 0xA5A5), fresh) << name;

        MP_Params p = hdrParams(kSetB);
        MP_completeKernelParams(name, img.width, img.height, &p);
        const MP_Params before = p;
        std::vector<uint16_t> shared = img.data;
        Image16 source = img;
        ASSERT_EQ(MP_UI_executeKernel(name, img.width, img.height, shared.data(), shared.data(), 6, 2, &p, -1,
                                      0, 1),
                  0);
        shared.resize(fresh.size());
        EXPECT_EQ(shared, fresh) << name;
        std::vector<uint16_t> map(fresh.size());
        ASSERT_EQ(MP_UI_executeKernel(name, img.width, img.height, source.data.data(), map.data(), 6, 2, &p,
                                      -1, 0, 1),
                  0);
        EXPECT_EQ(source, img) << name;
        EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0) << name;
    }
}

// The window loops take four pixels at a time where the group's windows lie inside the row, one at a time
// elsewhere. A pixel's weight must not depend on which: a crop too narrow for any group (width 2R + 3)
// computes its middle column one pixel at a time, with the same full window as in the wide picture.
TEST_F(HdrWeights, PixelsSideBySideGiveTheOnePixelResult) {
    const Image16 wide = testimg::seededNoise(48, 13, 21);
    for (const char* name : {"MP_calcPixelHDRlumentropy", "MP_calcPixelHDRlinear"}) {
        for (const Sliders& s : {kSetA, kSetB}) {
            MP_Params p = hdrParams(s);
            MP_completeKernelParams(name, wide.width, wide.height, &p);
            int reach = 0;
            for (int i = 0; i < 1001; ++i)
                reach = std::max(reach, int(p.lx[i]));
            reach = std::min(reach, 500);
            const std::vector<uint16_t> all = weights(name, wide, hdrParams(s));
            const int cropWidth = 2 * reach + 3;
            ASSERT_LT(cropWidth + 8, wide.width) << name;
            for (int c = reach + 1; c + reach + 1 < wide.width; c += 3) {
                Image16 crop(cropWidth, wide.height);
                for (int y = 0; y < wide.height; ++y)
                    for (int x = 0; x < cropWidth; ++x)
                        std::copy(wide.px(c - reach - 1 + x, y), wide.px(c - reach - 1 + x, y) + 3,
                                  crop.px(x, y));
                const std::vector<uint16_t> one = weights(name, crop, hdrParams(s));
                for (int y = 0; y < wide.height; ++y)
                    ASSERT_EQ(one[size_t(y) * cropWidth + size_t(reach + 1)],
                              all[size_t(y) * wide.width + size_t(c)])
                        << name << " column " << c << " row " << y;
            }
        }
    }
}

// Without scratch memory a kernel that needs some returns -1 and leaves the old map as it was.
TEST_F(HdrWeights, MissingScratchLeavesTheMapUntouched) {
    const Image16 img = testimg::seededNoise(8, 6, 4);
    for (const char* name : kWeightKernels) {
        const std::string kernel(name);
        const bool needsScratch = kernel != "MP_calcPixelHDRaverage" && kernel != "MP_calcPixelFastHDRrgrbgb";
        ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
        int result = -9;
        const std::vector<uint16_t> w = weights(name, img, hdrParams(kSetA), &result, 0x1234);
        EXPECT_EQ(result, needsScratch ? -1 : 0) << name;
        if (needsScratch) {
            EXPECT_EQ(std::count(w.begin(), w.end(), uint16_t(0x1234)), long(w.size())) << name;
        }
        MP_ClearBuffer();
    }
}

} // namespace
