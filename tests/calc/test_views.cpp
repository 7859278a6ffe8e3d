#include "calc_fixture.h"

#include "MP_buffers.h"
#include "MP_state.h"
#include "MP_views.h"
#include "testimages.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using testimg::CalcTest;
using testimg::FormTest;
using testimg::Image16;

namespace {

constexpr uint32_t kBackground = 0xff123456u;

uint32_t highBytes(const uint16_t* p) {
    return 0xff000000u | uint32_t(p[0] >> 8) << 16 | uint32_t(p[1] >> 8) << 8 | uint32_t(p[2] >> 8);
}

struct CompareView {
    int W = 20, H = 20;
    Image16 one = testimg::flatField(20, 20, 0x8000, 0x1000, 0x1000);
    Image16 two = testimg::flatField(20, 20, 0x1000, 0x1000, 0x8000);
    std::vector<uint32_t> out = std::vector<uint32_t>(400, 0);

    void draw(float p1x, float p1y, float p2x, float p2y, int swap = 0, int g1 = 0, int g2 = 0,
              float lumA = 0, float lumB = 0, int mode = 0) {
        ASSERT_EQ(MP_UI_previewCompareViewLumMode(W, H, out.data(), 20, 20, one.data.data(), two.data.data(),
                                                  g1, g2, p1x, p1y, p2x, p2y, swap, lumA, lumB, mode),
                  1);
    }
    uint32_t at(int x, int y) const { return out[size_t(y) * 20 + size_t(x)]; }
    uint32_t first() const { return highBytes(one.px(0, 0)); }
    uint32_t second() const { return highBytes(two.px(0, 0)); }
};

} // namespace

TEST_F(CalcTest, LetterboxFrameBarsFollowTheAspect) {
    float l, t, r, b;
    MP_UI_previewCompareViewCalcValues(100, 100, 200, 100, &l, &t, &r, &b); // wider: bars above and below
    EXPECT_EQ(l, 0.0f);
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(t, 0.25f);
    EXPECT_EQ(b, 0.75f);
    MP_UI_previewCompareViewCalcValues(100, 100, 50, 100, &l, &t, &r, &b); // taller: bars left and right
    EXPECT_EQ(l, 0.25f);
    EXPECT_EQ(r, 0.75f);
    EXPECT_EQ(MP_UI_previewCompareViewCalcValues(100, 100, 0, 0, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST_F(CalcTest, CompareViewSplitsAlongItsDivider) {
    CompareView v;
    // Horizontal: rows above the points show the first image up to the second-last column.
    v.draw(0.2f, 0.5f, 0.8f, 0.505f);
    EXPECT_EQ(v.at(0, 3), v.first());
    EXPECT_EQ(v.at(18, 3), v.first());
    EXPECT_EQ(v.at(19, 3), v.second());
    EXPECT_EQ(v.at(0, 12), v.second());
    // Vertical at column 5 (0.3 of 19) over the whole height, the divider column showing the second image.
    v.draw(0.3f, 0.8f, 0.305f, 0.2f);
    for (int y : {0, 10, 19}) {
        EXPECT_EQ(v.at(4, y), v.first());
        EXPECT_EQ(v.at(5, y), v.second());
    }
    // Slanted from the top-left to the bottom-right corner.
    v.draw(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(v.at(2, 17), v.first());
    EXPECT_EQ(v.at(17, 2), v.second());
}

TEST_F(CalcTest, CompareViewSwapKeepsEachImagesGammaFlagAndHatchesItsSet) {
    MP_UI_SetHDRGammaValue(2.0f);
    CompareView v;
    v.draw(0.5f, 0.0f, 0.5f, 1.0f, 1, 1, 0); // image 1 through gamma, swapped to the right
    EXPECT_EQ(v.at(2, 2), v.second());
    EXPECT_EQ(v.at(17, 2), 0xff400101u); // 0x8000 -> (0.5)^2 -> 64, 0x1000 -> 1
    // Mode 2 hatches pixels whose luminance equals lumA * 65535 exactly (the lower bound counts).
    v.one = testimg::flatField(20, 20, 32768, 32768, 32768);
    v.draw(0.5f, 0.0f, 0.5f, 1.0f, 0, 0, 0, 32768.0f / 65535.0f, 0.9f, 2);
    EXPECT_EQ(v.at(4, 4), 0xff7f7f7fu); // on the lattice: inverted
    EXPECT_EQ(v.at(4, 5), 0xff808080u);
    EXPECT_EQ(v.at(14, 14), v.second()); // the other image's luminance is outside the range
    v.draw(0.5f, 0.0f, 0.5f, 1.0f, 0, 0, 0, 0.9f, 0.1f, 2); // lumA > lumB: nothing
    EXPECT_EQ(v.at(4, 4), 0xff808080u);
}

TEST_F(CalcTest, CompareViewFillsTheBackgroundAndRejectsMissingImages) {
    MP_UI_SetBackgroundColor(0x123456);
    const Image16 img = testimg::flatField(10, 20, 0xff00, 0, 0);
    std::vector<uint32_t> out(20 * 20, 0);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(20, 20, out.data(), 10, 20, img.data.data(), img.data.data(), 0,
                                              0, 0.5f, 0.0f, 0.5f, 1.0f, 0, 0, 0, 0),
              1);
    EXPECT_EQ(out[0], kBackground);
    EXPECT_EQ(out[10 * 20 + 5], 0xffff0000u);
    EXPECT_EQ(out[10 * 20 + 15], kBackground);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(20, 20, out.data(), 10, 20, img.data.data(), nullptr, 0, 0, 0,
                                              0, 0, 0, 0, 0, 0, 0),
              0);
}

TEST_F(CalcTest, LuminanceBarDimsInModeZeroAndExcludesTheLowerBound) {
    std::vector<uint32_t> bar(256 * 6, 0);
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(256, 6, bar.data(), 0.2f, 0.6f, 0, 2), 1);
    EXPECT_EQ(bar[0], 0xff3f3f3fu); // grey (0 >> 2) + 63
    // Mode 2 from 51 (excluded) to 153: column 51 never hatched, column 100 hatched on its lattice rows.
    MP_UI_previewCompareViewBarLumMode(255, 6, bar.data(), 0.2f, 0.6f, 2, 2);
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(bar[size_t(y) * 255 + 51], 0xff333333u);
    const uint32_t h = (100 * 176 + 155 * 80) >> 8; // the hatch colour of value 100
    int hatched = 0;
    for (int y = 0; y < 6; ++y)
        hatched += bar[size_t(y) * 255 + 100] == (0xff000000u | h * 0x010101u);
    EXPECT_EQ(hatched, 2); // two diagonals of period 6 cross every column
    EXPECT_EQ(MP_UI_previewCompareViewBarLumMode(0, 6, bar.data(), 0.2f, 0.6f, 2, 2), 0);
}

class CropViewTest : public FormTest {};

TEST_P(CropViewTest, FullCropDimsOnlyTheOutline) {
    MP_UI_SetBackgroundColor(0x123456);
    const Image16 img = testimg::flatField(16, 8, 0xc000, 0x4000, 0x2000);
    std::vector<uint32_t> out(16 * 10, 0);
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_EQ(
        MP_UI_previewCropView(16, 10, out.data(), 16, 8, img.data.data(), 0, 0, 1, 1, &l, &t, nullptr, &b),
        1);
    EXPECT_EQ(t, 0.1f);
    EXPECT_EQ(b, 0.9f);
    const uint32_t dim = 0xff3c3c3cu; // (((0xc0 + 2 * 0x40 + 0x20) >> 2) + 32) >> 1 = 60
    EXPECT_EQ(out[0], kBackground);
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(out[1 * 16 + size_t(x)], dim);
        EXPECT_EQ(out[8 * 16 + size_t(x)], dim);
    }
    EXPECT_EQ(out[4 * 16 + 0], dim);
    EXPECT_EQ(out[4 * 16 + 15], dim);
    EXPECT_EQ(out[4 * 16 + 1], 0xffc04020u);
    EXPECT_EQ(out[7 * 16 + 14], 0xffc04020u);
    // A crop of zero width away from the middle dims the whole frame.
    MP_UI_previewCropView(16, 10, out.data(), 16, 8, img.data.data(), 0.3f, 0, 0.3f, 1, nullptr, nullptr,
                          nullptr, nullptr);
    for (int y = 1; y < 9; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(out[size_t(y) * 16 + size_t(x)], dim) << x << "," << y;
    // All four pointers: the later form only reports the frame.
    std::vector<uint32_t> untouched(16 * 10, 5);
    EXPECT_EQ(
        MP_UI_previewCropView(16, 10, untouched.data(), 16, 8, img.data.data(), 0, 0, 1, 1, &l, &t, &r, &b),
        1);
    EXPECT_EQ(untouched[0] == 5u, lumivo::isLaterForm());
    EXPECT_EQ(MP_UI_previewCropView(16, 10, nullptr, 16, 8, img.data.data(), 0, 0, 1, 1, &l, &t, &r, &b), 0);
    EXPECT_EQ(l, -1.0f);
    EXPECT_EQ(b, -1.0f);
}
LUMIVO_BOTH_FORMS(CropViewTest);

TEST_F(CalcTest, CaptionShadowDarkensByTheTextShareOfTheWindow) {
    const int w = 30, h = 30;
    Image16 img = testimg::flatField(w, h, 51200, 25600, 12800);
    Image16 layer(w, h); // the clip rectangle is the whole image
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            layer.px(x, y)[0] = (x == 7 && y == 7) ? 0 : 1;
    const Image16 before = img;
    MP_UI_calcCropViewShadowedText(img.data.data(), layer.data.data(), w, w, h, 0, 15, 0, 15, 0, w, 0, h);
    // (7, 7): 120 text pixels of 121 -> f = 2.
    EXPECT_EQ(img.px(7, 7)[0], (51200 * 2) >> 8);
    EXPECT_EQ(img.px(7, 7)[2], (12800 * 2) >> 8);
    EXPECT_EQ(img.px(3, 3)[0], 51200);                    // text stays
    EXPECT_EQ(img.px(25, 25)[1], 25600);                  // no text within 5 pixels
    const int f = int(float(121 - 30) / 121.0f * 256.0f); // (17, 10): window columns 12..22, rows 5..15
    EXPECT_EQ(img.px(17, 10)[1], (25600 * f) >> 8);
}

TEST_F(CalcTest, TextureViewShowsTheKeyColourAsACheckerboard) {
    MP_UI_AllocTextureData(3, 2, 1, 6, 1);
    auto* tex = reinterpret_cast<uint16_t*>(MP_UI_GetTexturePointer(3));
    ASSERT_NE(tex, nullptr);
    const uint16_t pixels[6] = {65535, 0, 65535, 65535, 1, 65535};
    std::memcpy(tex, pixels, sizeof(pixels));
    std::vector<uint32_t> out(32 * 16, 0);
    ASSERT_EQ(MP_UI_previewTextureView(32, 16, out.data(), 3), 1);
    EXPECT_EQ(out[0], 0xff2f2f2fu); // bit 3 of x equals bit 3 of y
    EXPECT_EQ(out[8], 0xff4f4f4fu); // they differ
    EXPECT_EQ(out[8 * 32 + 8], 0xff2f2f2fu);
    EXPECT_EQ(out[5 * 32 + 20], 0xffff00ffu); // (65535, 1, 65535) is no key
    EXPECT_EQ(MP_UI_previewTextureView(32, 16, out.data(), 4), 0);

    const Image16 flat = testimg::flatField(4, 4, 0x4400, 0x5500, 0x6600);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(8, 4, out.data(), 4, 4, flat.data.data(), nullptr, 0, 1.0f),
              1);
    EXPECT_EQ(out[1 * 8 + 3], 0xff445566u);
}

class TextureTypeTest : public FormTest {};

TEST_P(TextureTypeTest, LaterTypesShowHalfContrastAndRedGreenGrey) {
    MP_UI_SetBackgroundColor(0x123456);
    const uint16_t pixel[3] = {0x8000, 0x4000, 0x0000};
    for (int type : {2, 3}) {
        MP_UI_AllocTextureData(5, 1, 1, 6, type);
        std::memcpy(MP_UI_GetTexturePointer(5), pixel, sizeof(pixel));
        std::vector<uint32_t> out(4 * 4, 7);
        ASSERT_EQ(MP_UI_previewTextureView(4, 4, out.data(), 5), 1);
        uint32_t expected = 7; // the earlier form leaves the frame as it was
        if (lumivo::isLaterForm())
            expected = type == 2 ? 0xff7f5f3fu : 0xff606060u; // (c + 0x7fff) >> 9; (r + g) >> 9
        EXPECT_EQ(out[5], expected) << type;
    }
}
LUMIVO_BOTH_FORMS(TextureTypeTest);

namespace {

/// A panorama whose pixels carry their own coordinates in the display bytes (u in 10 bits, v in 9).
Image16 coordinatePanorama(int w, int h) {
    Image16 img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t code = uint32_t(x) | uint32_t(y) << 10;
            uint16_t* p = img.px(x, y);
            p[0] = uint16_t(((code >> 16) & 0xff) << 8);
            p[1] = uint16_t(((code >> 8) & 0xff) << 8);
            p[2] = uint16_t((code & 0xff) << 8);
        }
    return img;
}

} // namespace

TEST_F(CalcTest, PanoramaCentreAndTilesFollowTheExactMapping) {
    const int imgW = 1024, imgH = 512, W = 256, H = 128;
    float u, v;
    MP_calcPanoramaViewPosition(0, 0, 1, W, H, imgW, imgH, W / 2.0f, H / 2.0f, &u, &v);
    EXPECT_NEAR(u, imgW / 4.0f, 1e-3f);
    EXPECT_NEAR(v, imgH / 2.0f, 1e-3f);

    const Image16 pano = coordinatePanorama(imgW, imgH);
    std::vector<uint32_t> out(size_t(W) * H, 0);
    for (float pitch : {-0.5f, 0.0f, 0.5f}) {
        for (float yaw : {0.0f, 1.2f, 3.0f}) { // 3.0 puts the seam into the view
            MP_MT_CalcPanoramaView(yaw, pitch, 1.0f, W, H, W, imgW, imgH, pano.data.data(), out.data());
            int worst = 0, worstMid = 0;
            for (int y = 0; y < H; ++y) {
                for (int x = 0; x < W; ++x) {
                    const uint32_t code = out[size_t(y) * W + size_t(x)] & 0xffffffu;
                    const int su = int(code & 1023), sv = int(code >> 10);
                    MP_calcPanoramaViewPosition(yaw, pitch, 1.0f, W, H, imgW, imgH, float(x), float(y), &u,
                                                &v);
                    int du = std::abs(su - int(std::floor(u)));
                    du = du > imgW / 2 ? imgW - du : du;
                    const int e = std::max(du, std::abs(sv - int(std::floor(v))));
                    worst = std::max(worst, e);
                    if (v > 0.25f * imgH && v < 0.75f * imgH) // within 45 degrees of the horizon
                        worstMid = std::max(worstMid, e);
                }
            }
            // Away from the poles the tiles follow the exact mapping to the pixel; towards them the linear
            // tiles bend off the asin and atan2 curves by up to another pixel.
            EXPECT_LE(worstMid, 1) << "yaw " << yaw << " pitch " << pitch;
            EXPECT_LE(worst, 2) << "yaw " << yaw << " pitch " << pitch;
        }
    }
    MP_MT_CalcPanoramaView(0, 0, 1, W, H, W, imgW, imgH, pano.data.data(), out.data());
    const uint32_t c = out[size_t(H / 2) * W + W / 2] & 0xffffffu;
    EXPECT_NEAR(int(c & 1023), imgW / 4, 1);
    EXPECT_NEAR(int(c >> 10), imgH / 2, 1);
}
