// The bokeh blur against a double-precision model of its gather and saturation step (the polar mapping,
// the resamplers and the samplers it calls have tests of their own), its aperture mask, and its edge cases.

#include "later_fixture.h"

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_preview.h"
#include "MP_samplers.h"
#include "later_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using testimg::Image16;

namespace {

using LaterBokehTest = testimg::LaterKernelTest;

// A hexagon-like aperture of 24 × 24 in green, the rest dark.
Image16 aperture() {
    // The shape covers columns and rows 2 to 21. Green rises with x from 41800 to 58900 inside it,
    // so a mirrored or wrongly turned mask gives other weights than the right one.
    Image16 a(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const double dx = std::fabs(x - 11.5), dy = std::fabs(y - 11.5);
            if (dx + 0.5 * dy < 10.5 && dy < 10.0)
                a.px(x, y)[1] = uint16_t(40000 + 900 * x);
        }
    return a;
}

void putAperture(int slot, const Image16& a) {
    // Allocation comes first because the pointer belongs to the slot's new memory; 6 is the bytes
    // per pixel, three channels of 16 bits, which matches the size copied below.
    MP_UI_AllocTextureData(slot, a.width, a.height, 6, 0);
    std::memcpy(MP_UI_GetTexturePointer(slot), a.data.data(), a.data.size() * 2);
}

Image16 testImage(int w, int h) {
    Image16 img = testimg::colourRamp(w, h);
    // Dividing by 3 keeps the ramp at or below 21845, so the full-white spots stand out clearly in
    // a gather that favours bright pixels.
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = uint16_t(img.data[i] / 3);
    for (int k = 0; k < 6; ++k) { // bright spots that open into the aperture's shape
        uint16_t* p = img.px((k * 17 + 5) % w, (k * 11 + 7) % h);
        p[0] = p[1] = p[2] = 65535;
    }
    return img;
}

// Follows the blur from end to end: turn the aperture, derive its mask, shrink the picture, gather
// around each pixel of the small picture, then enlarge the result and set its saturation. The
// helpers for the polar mapping, the mask and the resampling are the program's own; the gather and
// the saturation are recomputed here in double precision.
Image16 bokehModel(const Image16& src, const MP_Params& p) {
    const Image16 ap = aperture();
    const int tw = ap.width, th = ap.height;
    Image16 rot(tw, th);
    MP_MT_calcPolarMapping(tw, th, ap.data.data(), rot.data.data(), 1.0f - p.p[2][0] - 0.0166f, 0, 0, 0.5f,
                           0.5f, 0);
    // The mask takes tw bytes for each of th rows. Behind it come th first columns and then th
    // last columns, which fit into the two extra rows because tw and th are both 24.
    std::vector<unsigned char> mask(size_t(tw) * (th + 2));
    MP_calcBokehMask(rot.data.data(), mask.data(), tw, th);
    // The gather works on a smaller picture. With p[5][0] = 0.6, A is 0.42, so a 47 × 38 picture
    // becomes 19 × 15.
    const float A = std::clamp(p.p[5][0] * 0.2f + 0.3f, 0.01f, 1.0f);
    const int E = int(float(src.width) * A), C = int(float(src.height) * A);
    Image16 scaled(E, C), gathered(E, C);
    MP_UI_zoomPreviewPicture(float(E), float(C), float(E), float(src.width), float(src.height), 0, 0,
                             float(src.width), float(src.height), src.data.data(), scaled.data.data());
    const int wr = int(p.lumr * 16384), wg = int(p.lumg * 16384), wb = int(p.lumb * 16384);
    // Weighting by a power of the luminance lets highlights dominate. At p[3][0] = 0.8 the
    // exponent is 1.6; at 0 each pixel weighs 1, black ones included, and the gather is a plain
    // average under the mask.
    auto weight = [&](const uint16_t* q) {
        return std::pow(((wr * q[0] + wg * q[1] + wb * q[2]) >> 14) / 65535.0, 2.0 * p.p[3][0]);
    };
    // v is the aperture's width in pixels of the small picture: 24 * 0.2 * 5 * 0.42 = 10.08 gives
    // 10 at a preview scale of 1.
    const int v = int(float(tw) * p.p[1][0] * p.previewscalingfactor * 5.0f * A);
    // Two fixed-point ratios link the sizes: step leads from a blur column to a mask column, inv
    // from a mask column back. For v = 10 they are 157286 and 13653. A v of 0 skips the division,
    // and the loops over it then do not run.
    const int64_t step = v > 0 ? (int64_t(tw) << 16) / v : 0, inv = (int64_t(v) << 15) / tw;
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < E; ++x) {
            double s[3] = {0, 0, 0}, sw = 0;
            for (int i = 0; i < v; ++i) {
                const int row = y - (v >> 1) + i, mrow = int(float(th) / float(v) * float(i));
                // A first column equal to the mask's width marks a mask row with nothing in it, so
                // the whole row is passed over.
                if (row < 0 || row >= C || mask[size_t(tw) * th + mrow] >= tw)
                    continue;
                // The extents limit the inner loop to the lit part of the row. With v = 10, a
                // first column of 2 becomes (2 * 13653) >> 15 = 0 and a last column of 21 becomes
                // 8.
                const int u1 = int((mask[size_t(tw) * th + mrow] * inv) >> 15);
                const int u2 = int((mask[size_t(tw) * th + th + mrow] * inv) >> 15);
                for (int u = u1; u <= std::min(u2, v - 1); ++u) {
                    const int col = x - (v >> 1) + u;
                    if (col < 0 || col >= E)
                        continue;
                    const double w = mask[size_t(mrow) * tw + std::min(int((u * step) >> 16), tw - 1)] *
                                     weight(scaled.px(col, row));
                    for (int c = 0; c < 3; ++c)
                        s[c] += w * scaled.px(col, row)[c];
                    sw += w;
                }
            }
            // Without any weight, as with blur 0, an empty mask or an all-black neighbourhood, the
            // pixel keeps its scaled value; this also avoids dividing by zero.
            for (int c = 0; c < 3; ++c)
                gathered.px(x, y)[c] = sw > 0 ? uint16_t(s[c] / sw) : scaled.px(x, y)[c];
        }
    // d mixes each channel with the mean: 0 leaves the colour alone, 1 gives grey, and negative
    // values strengthen it. For p[4][0] = 0.7, d is -0.4, and (0.5, 0.2, 0.2) turns into about
    // (0.58, 0.16, 0.16).
    const double d = (1.0 - p.p[4][0]) * 2.0 - 1.0;
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            float c[3];
            MP_tex2D16intBilinear(E, C, gathered.data.data(), float(x) * float(E) / float(src.width),
                                  float(y) * float(C) / float(src.height), &c[0], &c[1], &c[2]);
            const double m = (double(c[0]) + c[1] + c[2]) * 0.3333 * d;
            for (int ch = 0; ch < 3; ++ch)
                out.px(x, y)[ch] = uint16_t(std::clamp((1 - d) * c[ch] + m, 0.0, 1.0) * 65535.0);
        }
    return out;
}

void bokehSet(MP_Params& p) {
    p.p[0][0] = 0.1f; // slot 68 + int(3.15) = 71
    p.p[1][0] = 0.2f, p.p[2][0] = 0.6f, p.p[3][0] = 0.8f, p.p[4][0] = 0.7f, p.p[5][0] = 0.6f;
}

// The second set turns the highlight weighting off and sets d to 0.6, so both a strengthened and a
// weakened saturation are compared.
std::vector<testimg::KernelCase> cases() {
    return {{"MP_calcPixelBokehBlur", bokehSet, bokehModel, 3},
            {"MP_calcPixelBokehBlur", [](MP_Params& p) { bokehSet(p), p.p[3][0] = 0.0f, p.p[4][0] = 0.2f; },
             bokehModel, 3}};
}

TEST_F(LaterBokehTest, KernelFollowsItsFormula) {
    putAperture(71, aperture());
    testimg::expectModels(cases(), testImage(47, 38), 1000);
}

TEST_F(LaterBokehTest, InPlaceThreadCountsAndProductionPathAgree) {
    putAperture(71, aperture());
    testimg::expectSameEverywhere(cases(), testImage(33, 160));
}

TEST_F(LaterBokehTest, MaskIsTheApertureTurnedByHalfATurnWithItsExtents) {
    Image16 a(5, 3);
    a.px(4, 2)[1] = 0x1200; // mask (0, 0) = 0x12
    a.px(1, 0)[1] = 0x0800; // mask (3, 2) = 8: below the extent threshold
    a.px(0, 0)[1] = 0x0900; // mask (4, 2) = 9
    // The filler 77 makes bytes that the function fails to write visible, since no expected value
    // equals it.
    std::vector<unsigned char> mask(5 * 5, 77);
    MP_calcBokehMask(a.data.data(), mask.data(), 5, 3);
    EXPECT_EQ(mask[0], 0x12);
    EXPECT_EQ(mask[2 * 5 + 3], 8);
    EXPECT_EQ(mask[2 * 5 + 4], 9);
    // The 5 × 3 mask fills 15 bytes; the three first columns follow it, then the three last
    // columns.
    const unsigned char* first = mask.data() + 15;
    const unsigned char* last = first + 3;
    EXPECT_EQ(first[0], 0);
    EXPECT_EQ(last[0], 0);
    EXPECT_EQ(first[1], 5); // an empty row
    EXPECT_EQ(last[1], 0);
    // Row 2 holds 8 in column 3 and 9 in column 4. The 8 stays in the mask but does not widen the
    // extent, which therefore begins and ends at column 4.
    EXPECT_EQ(first[2], 4);
    EXPECT_EQ(last[2], 4);
}

TEST_F(LaterBokehTest, EdgeCases) {
    putAperture(71, aperture());
    const Image16 src = testImage(40, 30);
    MP_Params p = testimg::kernelParams();
    bokehSet(p);
    p.p[4][0] = 0.0f; // saturation 0: d = 1, every pixel grey
    const Image16 grey = testimg::runKernel("MP_calcPixelBokehBlur", src, p);
    for (int y = 0; y < 30; y += 5)
        for (int x = 0; x < 40; x += 3)
            EXPECT_TRUE(grey.px(x, y)[0] == grey.px(x, y)[1] && grey.px(x, y)[1] == grey.px(x, y)[2]);
    // blur 0 and an aperture too dark for the extents both leave the scaled picture as it was
    bokehSet(p);
    p.p[1][0] = 0.0f;
    const Image16 unblurred = testimg::runKernel("MP_calcPixelBokehBlur", src, p);
    EXPECT_LE(testimg::maxDifference(unblurred, bokehModel(src, p)), 3);
    // A green of 0x0700 gives mask values of 7 at most, under the threshold, so the rows count as
    // empty although the blur is back at 0.2.
    putAperture(71, testimg::flatField(24, 24, 0, 0x0700, 0));
    bokehSet(p);
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelBokehBlur", src, p) == unblurred);
    // an empty slot and missing memory fail without touching the destination
    MP_UI_AllocTextureData(71, 0, 0, 6, 0);
    testimg::expectFailureLeavesTarget(cases(), src);
    putAperture(71, aperture());
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    testimg::expectFailureLeavesTarget(cases(), src);
    // Drops the state left by the refused request, so later tests can get scratch memory again.
    MP_ClearBuffer();
}

} // namespace
