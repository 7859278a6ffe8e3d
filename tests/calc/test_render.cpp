#include "calc_fixture.h"

#include "MP_display.h"
#include "MP_render.h"
#include "MP_state.h"
#include "MP_views.h"
#include "testimages.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using testimg::CalcTest;
using testimg::Image16;

namespace {

std::vector<uint32_t> render(const Image16& src, int useGamma, int pitch = 0,
                             const MP_DisplayConversion* display = nullptr) {
    const int w = src.width, h = src.height;
    pitch = pitch ? pitch : w;
    std::vector<uint32_t> out(size_t(pitch) * size_t(h), 0x12345678u);
    MP_UI_previewColor(w, h, pitch, w, h, 0.0f, 0.0f, float(w), float(h), src.data.data(), out.data(),
                       useGamma, display);
    return out;
}

/// A conversion easy to follow: the tables pass values through (a multiple of 16 stays as it is, the
/// screen shows the high byte), the matrix takes red from twice the green, green from the blue less half
/// the red, and blue from the red.
std::unique_ptr<MP_DisplayConversion> mixingConversion() {
    auto c = std::make_unique<MP_DisplayConversion>();
    for (int i = 0; i < 4096; ++i)
        c->linear[i] = uint16_t(i << 4);
    for (int i = 0; i < 16384; ++i)
        c->screen[i] = uint8_t(i >> 6);
    const int32_t m[9] = {0, 32768, 0, -8192, 0, 16384, 16384, 0, 0};
    std::copy(m, m + 9, c->matrix);
    MP_fillDisplayColumns(*c, c->linear, c->columns);
    return c;
}

} // namespace

TEST_F(CalcTest, LimitViewShowsOverAndUnderExposure) {
    struct Case {
        uint16_t r, g, b;
        uint32_t colour;
    };
    const Case cases[] = {
        {65535, 65535, 65535, 0xff0000u}, // white: red
        {57344, 57344, 57344, 0xffff00u}, // luminance exactly 57344: yellow
        {0, 0, 0, 0x0000ffu},             // black: blue
        {32768, 32768, 32768, 0x808080u}, // mid grey: grey 128
        {8192, 8192, 8192, 0x202020u},    // just above the under-exposure limit
        {4096, 4096, 4096, 0x8000ffu},    // under-exposed: violet-blue
    };
    MP_UI_SetLimitPixelMode(1);
    for (const Case& c : cases) {
        const Image16 img = testimg::flatField(3, 2, c.r, c.g, c.b);
        for (int gamma : {0, 1}) { // limit view takes precedence over the gamma flag
            const auto out = render(img, gamma);
            EXPECT_EQ(out[4], 0xff000000u | c.colour) << c.r << " gamma " << gamma;
        }
    }
}

TEST_F(CalcTest, GammaPreviewUsesItsOwnTablePerGamma) {
    const Image16 img = testimg::seededNoise(17, 5, 9);
    MP_UI_SetHDRGammaValue(1.0f);
    EXPECT_EQ(render(img, 1), render(img, 0));
    MP_UI_SetHDRGammaValue(2.0f);
    const Image16 mid = testimg::flatField(2, 2, 32768, 65535, 0);
    EXPECT_EQ(render(mid, 1)[0], 0xff40ff00u); // (32768 / 65535)^2 * 65535 = 16384 -> 64
    MP_UI_SetHDRGammaValue(0.5f);
    EXPECT_EQ(render(mid, 1)[0], 0xffb5ff00u); // sqrt(0.5) * 65535 = 46340 -> 181
}

// A picture of a wider colour space goes through its display conversion after the display gamma; the
// limit view's false colours are not converted. The plain preview, the exposures' small pictures and the
// compare view convert alike.
TEST_F(CalcTest, DisplayConversionFollowsTheGammaAndLeavesTheLimitView) {
    const auto display = mixingConversion();
    MP_UI_SetHDRGammaValue(2.0f);
    const struct {
        const char* what;
        uint16_t r, g, b;
        int gamma;
        uint32_t shown;
    } cases[] = {
        {"mixed", 10000, 20000, 30000, 0, 0xff9c6127u}, // 40000, 25000, 10000
        {"clipped both ways", 1000, 40000, 200, 0, 0xffff0003u},
        {"gamma first", 32768, 32768, 32768, 1, 0xff802040u}, // 16384 each, then 32768, 8192, 16384
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Image16 img = testimg::flatField(3, 2, c.r, c.g, c.b);
        EXPECT_EQ(render(img, c.gamma, 0, display.get())[4], c.shown);
        std::vector<uint32_t> compare(3 * 2, 0);
        ASSERT_EQ(MP_UI_previewCompareViewLumMode(3, 2, compare.data(), 3, 2, img.data.data(),
                                                  img.data.data(), c.gamma, 0, 0.5f, 0.0f, 0.5f, 1.0f, 0,
                                                  0.0f, 0.0f, 0, display.get()),
                  1);
        EXPECT_EQ(compare[0], c.shown) << "the compare view's side with the gamma flag";
        EXPECT_EQ(compare[2], render(img, 0, 0, display.get())[0]) << "the other side";
        if (c.gamma)
            continue;
        std::vector<uint32_t> small(4, 0);
        MP_UI_previewColorSimple(2, 2, 2, 3, 2, 0.0f, 0.0f, 3.0f, 2.0f, img.data.data(), small.data(),
                                 display.get());
        EXPECT_EQ(small[3], c.shown);
    }
    MP_UI_SetLimitPixelMode(1);
    const Image16 white = testimg::flatField(3, 2, 65535, 65535, 65535);
    EXPECT_EQ(render(white, 0, 0, display.get())[4], 0xffff0000u);
    MP_UI_SetLimitPixelMode(0);
}

// The other pictures of a document convert alike: the crop window's picture (its dimmed border grey from
// the converted colour), the geometry-mask editor's, the panorama viewer's and the plain conversion of the
// later tools; without a conversion they show the high bytes.
TEST_F(CalcTest, DocumentPicturesConvertThroughTheDisplayConversion) {
    const auto display = mixingConversion();
    const Image16 img = testimg::flatField(8, 8, 10000, 20000, 30000);
    const uint32_t converted = 0xff9c6127u, plain = 0xff274e75u;
    const struct {
        const char* what;
        std::function<uint32_t(const MP_DisplayConversion*)> shown;
    } pictures[] = {
        {"crop inside",
         [&](const MP_DisplayConversion* d) {
             std::vector<uint32_t> out(64, 0);
             MP_UI_previewCropView(8, 8, out.data(), 8, 8, img.data.data(), 0, 0, 1, 1, nullptr, nullptr,
                                   nullptr, nullptr, d);
             return out[4 * 8 + 4];
         }},
        {"geometry",
         [&](const MP_DisplayConversion* d) {
             std::vector<uint32_t> out(64, 0);
             MP_UI_previewGeometryViewGeometries(8, 8, out.data(), 8, 8, img.data.data(), nullptr, 0, 1.0f,
                                                 d);
             return out[4 * 8 + 4];
         }},
        {"panorama",
         [&](const MP_DisplayConversion* d) {
             std::vector<uint32_t> out(16 * 16, 0);
             MP_MT_CalcPanoramaView(0.0f, 0.0f, 1.0f, 16, 16, 16, 8, 8, img.data.data(), out.data(), d);
             return out[8 * 16 + 8];
         }},
        {"plain conversion",
         [&](const MP_DisplayConversion* d) {
             std::vector<uint32_t> out(64, 0);
             MP_UI_convertRGB16ToARGB(8, 8, img.data.data(), out.data(), d);
             return out[9];
         }},
    };
    for (const auto& p : pictures) {
        EXPECT_EQ(p.shown(display.get()), converted) << p.what;
        EXPECT_EQ(p.shown(nullptr), plain) << p.what;
    }
    std::vector<uint32_t> out(64, 0);
    MP_UI_previewCropView(8, 8, out.data(), 8, 8, img.data.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr,
                          nullptr, display.get());
    EXPECT_EQ(out[0], 0xff404040u) << "the crop border's grey of the converted colour";
}

TEST_F(CalcTest, PreviewLeavesThePitchGapAndSamplesNearest) {
    const Image16 img = testimg::seededNoise(6, 4, 21);
    const auto out = render(img, 0, 9);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 9; ++x) {
            const uint32_t v = out[size_t(y) * 9 + size_t(x)];
            if (x >= 6) {
                EXPECT_EQ(v, 0x12345678u);
            } else {
                const uint16_t* p = img.px(x, y);
                EXPECT_EQ(v, 0xff000000u | uint32_t(p[0] >> 8) << 16 | uint32_t(p[1] >> 8) << 8 |
                                 uint32_t(p[2] >> 8));
            }
        }
    }
    // Half the source into the full destination: every pixel repeats twice (nearest).
    std::vector<uint32_t> zoomed(12 * 8);
    MP_UI_previewColorSimple(12, 8, 12, 6, 4, 0.0f, 0.0f, 6.0f, 4.0f, img.data.data(), zoomed.data());
    EXPECT_EQ(zoomed[5 * 12 + 7], render(img, 0)[2 * 6 + 3]);
}

// A picture large enough to be drawn in bands on several threads: every row lands in its own place, with
// the source row and column it samples, and the pitch's padding stays untouched.
TEST_F(CalcTest, LargePictureIsDrawnRowForRow) {
    const int w = 731, h = 409, pitch = 740; // more than a quarter of a million pixels
    const Image16 img = testimg::seededNoise(w, h, 17, 0, 65535);
    MP_UI_SetIdealThreadCount(8);
    const auto out = render(img, 0, pitch);
    int wrong = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = img.px(x, y);
            wrong += out[size_t(y) * pitch + x] != (0xff000000u | uint32_t(p[0] >> 8) << 16 |
                                                    uint32_t(p[1] >> 8) << 8 | uint32_t(p[2] >> 8));
        }
        for (int x = w; x < pitch; ++x)
            wrong += out[size_t(y) * pitch + x] != 0x12345678u;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(CalcTest, WeightmapPreviewAddsTwiceTheManualWeight) {
    const std::vector<uint16_t> w = {100, 65535, 25600, 0};
    const std::vector<short> m = {-200, 1000, 1280, 32767};
    std::vector<uint32_t> out(4);
    MP_UI_previewWeightmap(4, 1, 4, 4, 1, 0.0f, 0.0f, 4.0f, 1.0f, w.data(), m.data(), out.data());
    EXPECT_EQ(out, (std::vector<uint32_t>{0xff000000u, 0xffffffffu, 0xff6e6e6eu, 0xffffffffu}));
}

TEST_F(CalcTest, LinesSetTruncatedMidpointsAndPointsStayInside) {
    Image16 buf(8, 6);
    EXPECT_EQ(MP_lineToBuffer(buf.data.data(), 8, 6, 2.0f, 3.0f, 2.0f, 3.0f, 1, 2, 3), 0);
    Image16 one(8, 6);
    one.px(2, 3)[0] = 1, one.px(2, 3)[1] = 2, one.px(2, 3)[2] = 3;
    EXPECT_EQ(buf, one); // length 0: the start pixel only
    MP_lineToBuffer(buf.data.data(), 8, 6, 5.0f, 1.0f, 5.5f, 1.0f, 9, 9, 9);
    EXPECT_EQ(buf, one); // length 0.5: nothing
    MP_lineToBuffer(buf.data.data(), 8, 6, 0.0f, 0.0f, 3.0f, 0.0f, 7, 7, 7);
    EXPECT_EQ(buf.px(0, 0)[0], 7);
    EXPECT_EQ(buf.px(2, 0)[0], 7);
    EXPECT_EQ(buf.px(3, 0)[0], 0); // three points at 0.5, 1.5, 2.5
    EXPECT_EQ(MP_lineToBuffer(nullptr, 8, 6, 0, 0, 1, 1, 0, 0, 0), -2);

    Image16 thick(8, 6);
    MP_lineToBuffer3x3(thick.data.data(), 8, 6, 0.0f, 0.0f, 0.0f, 0.0f, 5, 5, 5);
    EXPECT_EQ(thick.px(1, 1)[0], 5);
    EXPECT_EQ(thick.px(2, 1)[0], 0);

    std::vector<uint32_t> argb(10 * 4, 0);
    EXPECT_EQ(MP_lineToArgbPitchBuffer(argb.data(), 10, 10, 4, 0.0f, 1.0f, 9.0f, 1.0f, 255, 128, 1), 0);
    EXPECT_EQ(argb[10 + 3], 0xffff8001u);
    EXPECT_EQ(argb[10 + 4], 0u); // at most height (4) points

    Image16 pt(12, 12);
    MP_paintPoint(0, 0, 12, 12, 12, 4, pt.data.data());
    EXPECT_EQ(pt.px(1, 1)[0], 0xffff); // centre moved to (1, 1)
    EXPECT_EQ(pt.px(5, 1)[0], 0x3fff); // its right frame column
    EXPECT_EQ(pt.px(6, 1)[0], 0);
}

TEST_F(CalcTest, GridAndPixelGridMarkTheirLines) {
    Image16 g(11, 11);
    MP_UI_paintGrid(g.data.data(), 11, 11, 11, 2);
    EXPECT_EQ(g.px(0, 10)[1], 0xbfff); // bottom row, even column
    EXPECT_EQ(g.px(2, 5)[1], 0xbfff);  // middle row
    EXPECT_EQ(g.px(5, 4)[1], 0xbfff);  // middle column, even row
    EXPECT_EQ(g.px(3, 3)[1], 0);

    std::vector<uint32_t> src(3 * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = 0x00102030u + uint32_t(i);
    std::vector<uint32_t> out(15 * 15, 0);
    MP_UI_previewPixelGrid(15, 15, 3, 3, src.data(), out.data());
    EXPECT_EQ(out[2 * 15 + 2], 0xff102030u); // inside cell (0, 0)
    EXPECT_EQ(out[5 * 15 + 7], 0xffffffffu); // border of the centre cell
    EXPECT_EQ(out[4 * 15 + 2], 0xff2e2e2eu); // border of a side cell
    EXPECT_EQ(out[0 * 15 + 2], 0xffffffffu); // outermost row
    EXPECT_EQ(out[7 * 15 + 7], 0xff102034u); // inside the centre cell
}

TEST_F(CalcTest, SequenceBlendShadesByWeightAndStripPlacesSlots) {
    const Image16 a = testimg::flatField(4, 2, 0x1234, 0x5678, 0x9abc);
    const Image16 b = testimg::flatField(4, 2, 0xfedc, 0x3210, 0x0101);
    std::vector<uint16_t> wa(8, 65535), wb(8, 100);
    std::vector<short> ma(8, -32768), mb(8, 32767);
    std::vector<uint32_t> out(8, 0);
    // Strength 0: the high byte of the blend, whatever the weights.
    ASSERT_EQ(MP_UI_previewSequenceBlend(4, 2, a.data.data(), wa.data(), ma.data(), b.data.data(), wb.data(),
                                         mb.data(), 4, 2, out.data(), 0.25f, 0.0f, 1, 1),
              0);
    const int g = 64, t = 192;
    const uint32_t r = uint32_t(((t * 0x1234 + g * 0xfedc) >> 8) >> 8),
                   gg = uint32_t(((t * 0x5678 + g * 0x3210) >> 8) >> 8),
                   bb = uint32_t(((t * 0x9abc + g * 0x0101) >> 8) >> 8);
    EXPECT_EQ(out[5], 0xff000000u | r << 16 | gg << 8 | bb);
    // Blending off: 0.49 shows A; strength 1 with A's combined weight 0 (limited below) gives black.
    MP_UI_previewSequenceBlend(4, 2, a.data.data(), wa.data(), ma.data(), b.data.data(), wb.data(), mb.data(),
                               4, 2, out.data(), 0.49f, 1.0f, 1, 0);
    EXPECT_EQ(out[3], 0xff000000u);
    EXPECT_EQ(MP_UI_previewSequenceBlend(4, 2, a.data.data(), nullptr, ma.data(), b.data.data(), wb.data(),
                                         mb.data(), 4, 2, out.data(), 0.5f, 1.0f, 1, 1),
              -2);

    // Strip 100 wide, frames 40 wide (40 x 20 images at height 20): slots at x = 0 and x = 60.
    const Image16 f0 = testimg::flatField(40, 20, 0x1000, 0x2000, 0x3000);
    const Image16 f1 = testimg::flatField(40, 20, 0xa000, 0xb000, 0xc000);
    const unsigned short* images[] = {f0.data.data(), f1.data.data()};
    std::vector<uint32_t> strip(100 * 20, 0);
    ASSERT_EQ(MP_UI_previewSequenceTimeline(40, 20, 100, 20, 2, images, strip.data(), 0), 0);
    EXPECT_EQ(strip[10 * 100 + 0], 0xff102030u);
    EXPECT_EQ(strip[10 * 100 + 39], 0xff102030u);
    EXPECT_EQ(strip[10 * 100 + 50], 0xff2e2e2eu);
    EXPECT_EQ(strip[10 * 100 + 60], 0xffa0b0c0u);
    EXPECT_EQ(strip[10 * 100 + 99], 0xffa0b0c0u);
    EXPECT_EQ(strip[4 * 100 + 2], 0xff102030u); // sprocket hole
    EXPECT_EQ(strip[4 * 100 + 6], 0xff2e2e2eu);
    EXPECT_EQ(strip[1 * 100 + 3], 0xff2e2e2eu);

    // Cross-fade: slot at x = 60 lies at p = 0.6 between images 0 and 1 (A = 153 of 256).
    ASSERT_EQ(MP_UI_previewSequenceTimeline(40, 20, 100, 20, 2, images, strip.data(), 1), 0);
    const uint32_t red = uint32_t((153 * 0xa000 + 103 * 0x1000) >> 8) >> 8;
    EXPECT_EQ(strip[10 * 100 + 70] >> 16 & 0xff, red);
    // One image blended with itself shows that image in every slot.
    ASSERT_EQ(MP_UI_previewSequenceTimeline(40, 20, 100, 20, 1, images, strip.data(), 1), 0);
    EXPECT_EQ(strip[10 * 100 + 70], 0xff102030u);
    EXPECT_EQ(strip[10 * 100 + 10], 0xff102030u);
}

TEST_F(CalcTest, StripWithoutAFramePixelReturnsAndLeavesThePicture) {
    // 1 x 100 exposures in a strip 10 high scale to frames 0.1 pixel wide: no slot to draw, no division.
    const Image16 tall = testimg::flatField(1, 100, 1, 2, 3);
    const unsigned short* images[] = {tall.data.data()};
    std::vector<uint32_t> strip(50 * 10, 7);
    EXPECT_EQ(MP_UI_previewSequenceTimeline(1, 100, 50, 10, 1, images, strip.data(), 1), -2);
    EXPECT_EQ(MP_UI_previewSequenceTimeline(1, 0, 50, 10, 1, images, strip.data(), 0), -2);
    EXPECT_EQ(strip, std::vector<uint32_t>(50 * 10, 7));
    MP_UI_convertRGB16ToARGB(0, 10, tall.data.data(), strip.data());
    EXPECT_EQ(strip, std::vector<uint32_t>(50 * 10, 7));
}

TEST_F(CalcTest, StyleFieldColourCursorAndInverse) {
    std::vector<uint32_t> pic(350 * 150, 0);
    EXPECT_EQ(MP_UI_argb_paintStyleColorField(pic.data(), 350, 150, 350, 0.0f, 0.0f, 0), 0x633535);
    EXPECT_EQ(pic[0], 0xffe5e5e5u); // cursor inside
    EXPECT_EQ(pic[3], 0xff191919u); // cursor frame
    for (int shift : {0, 8, 16})    // the bottom row fades to 0.4 grey
        EXPECT_NEAR(int((pic[149 * 350 + 200] >> shift) & 0xff), 102, 1);
    EXPECT_EQ(MP_UI_argb_paintStyleColorField(pic.data(), 350, 150, 350, 1.0f, 0.5f, 1), 0x5f5f5f);
    EXPECT_EQ(MP_UI_argb_paintStyleColorField(nullptr, 350, 150, 350, 0.2f, 0.5f, 0), 0x5f5f5f);

    const int colour = MP_UI_argb_paintStyleColorField(pic.data(), 40, 10, 350, 0.25f, 0.3f, 0);
    float x = -1, y = -1;
    MP_UI_StyleRGBtoPos(40, 10, colour, 0, &x, &y);
    EXPECT_NEAR(x, 0.25f, 0.026f);
    EXPECT_NEAR(y, 0.3f, 0.11f);
    MP_UI_StyleRGBtoPos(0, 10, colour, 0, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
}
