// Rain streaks, snowflakes, air bubbles and soap bubbles against models of their drawing rules, fed by the
// tests' own sprite sheet and bubble images and by a generator of their own with the effects' seeds.

#include "effects_fixture.h"

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

using effects::Expected;
using testimg::Image16;

namespace {

// The classic 32-bit linear congruential generator, kept here so that the models do not lean on the core's.
struct Lcg {
    // The whole state is one 32-bit number that wraps on overflow, and a draw is its bits 16 to
    // 30, so 0 to 32767. From seed 0 the next state is 2531011 and the draw 38. The models must
    // make their draws in exactly the kernels' number and order, as one draw more or less shifts
    // everything after it.
    uint32_t seed;
    int operator()() {
        seed = seed * 214013u + 2531011u;
        return int((seed >> 16) & 0x7fffu);
    }
};

// Brings any index into 0 to n - 1, negative ones included: wrap(-1, 47) is 46. n must be
// positive.
int wrap(int v, int n) { return ((v % n) + n) % n; }

// A view of a texture slot that owns nothing: size and pointer are read once, at construction, so
// a Tex has to be built anew after its slot is allocated again. Texels are three 16-bit values,
// and at() does no range check.
struct Tex {
    int w = 0, h = 0;
    const uint16_t* px = nullptr;
    explicit Tex(int slot)
        : w(MP_UI_GetTextureSizeX(slot)), h(MP_UI_GetTextureSizeY(slot)),
          px(reinterpret_cast<const uint16_t*>(MP_UI_GetTexturePointer(slot))) {}
    const uint16_t* at(int x, int y) const { return px + (size_t(y) * w + x) * 3; }
};

// Sprite sheet: flake cells with a soft blob in their middle (a different one per cell), mask cells with
// stripes; only green matters.
void fillSnowSheet() {
    MP_UI_AllocTextureData(32, 576, 640, 6, 0);
    auto* t = reinterpret_cast<uint16_t*>(MP_UI_GetTexturePointer(32));
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 576; ++x) {
            // The sheet is 9 by 10 cells of 64 pixels. Columns 0 to 7 hold flakes and column 8,
            // from x = 512, holds masks. The cell number varies the blob radius from 12 to 20 and
            // shifts the stripes, so reading a wrong cell changes the result.
            const int cx = x % 64, cy = y % 64, cell = (x / 64) * 10 + y / 64;
            double v;
            if (x >= 512)
                v = ((cx + cy * 3 + cell) % 7) / 6.0;
            else
                v = std::max(0.0, 1.0 - std::hypot(cx - 31.5, cy - 31.5) / (12.0 + cell % 9));
            t[(size_t(y) * 576 + x) * 3 + 1] = uint16_t(v * 65535);
            t[(size_t(y) * 576 + x) * 3] = 999; // read by nothing
        }
}

// Six bubble images of different sizes (none as large as the first in one direction), each a tinted ring.
void fillBubbles() {
    const int sizes[6][2] = {{32, 32}, {16, 20}, {40, 12}, {8, 8}, {24, 36}, {32, 32}};
    for (int i = 0; i < 6; ++i) {
        const int w = sizes[i][0], h = sizes[i][1];
        MP_UI_AllocTextureData(40 + i, w, h, 6, 0);
        auto* t = reinterpret_cast<uint16_t*>(MP_UI_GetTexturePointer(40 + i));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double r = std::hypot((x - w / 2.0) / w, (y - h / 2.0) / h) * 2;
                // The ring peaks at r = 0.8 and fades to nothing 0.25 to either side. The brighter
                // upper third makes the image differ from its vertical mirror, which matters
                // because soap bubbles read the rows upside down.
                const double ring = std::max(0.0, 1.0 - std::abs(r - 0.8) * 4) + (y < h / 3 ? 0.3 : 0.0);
                for (int ch = 0; ch < 3; ++ch)
                    t[(size_t(y) * w + x) * 3 + ch] =
                        uint16_t(std::min(1.0, ring * (0.4 + 0.2 * ((i + ch) % 4))) * 65535);
            }
    }
}

class EffectsParticlesTest : public effects::EffectsTest {
  protected:
    // Textures are filled again before each test, since one of the tests empties and shrinks the
    // slots.
    void SetUp() override {
        effects::EffectsTest::SetUp();
        fillSnowSheet();
        fillBubbles();
    }
    void TearDown() override {
        MP_UI_SetPanoramaMode(0);
        effects::EffectsTest::TearDown();
    }
};

// Adds in int and caps at white: 60000 + 10000 gives 65535 instead of wrapping round to 4464.
void addCapped(uint16_t* px, int ch, int add) { px[ch] = uint16_t(std::min(65535, int(px[ch]) + add)); }

// Draws the streaks one after another into a copy of the source. Each blends with what earlier
// streaks left there, so their order is part of the result.
Expected rainModel(const Image16& src, const MP_Params& p) {
    Expected e(src.width, src.height);
    e.img = src;
    const int w = src.width, h = src.height;
    const float L = std::pow(float(h), 0.6f) * (0.01f + 0.99f * p.p[1][0]);
    const float dx = (p.p[2][0] - 0.5f) * 2;
    // The number of streaks follows the picture's size: 47 by 35 pixels at an amount of 0.3 give
    // 82 * 50 * 0.307, so 1258.
    const int n = int(float(w + h) * 50 * (0.01f + 0.99f * p.p[0][0]));
    Lcg rnd{0x12345678u};
    for (int k = 0; k < n; ++k) {
        float x = rnd() / 32768.0f * w;
        const float a = rnd() / 32768.0f * 0.4f * (1 - p.p[3][0]);
        const float len = std::max(1.0f, (rnd() / 32768.0f * 0.5f + 0.5f) * L);
        // The start row is not drawn at random; it follows from the streak's index, which spreads
        // the streaks evenly from top to bottom. Only the column, opacity and length take draws,
        // in that order.
        int r = wrap(int(float(k) / float(n) * float(h)), h);
        for (int j = 0; j < int(len); ++j) {
            const float u = j * (1 / len);
            // Opacity along the streak climbs to 1 at four fifths of its length and then falls to
            // 0 at the end, four times as steeply: 1.25 * 0.8 = 1 and 1 - 5 * 0.2 = 0.
            const float env = u < 0.8f ? 1.25f * u : 1 - 5 * (u - 0.8f);
            const float f = x - float(int(x));
            const float wl = (1 - f) * a * env, wr = (1 - wl) * a * env;
            for (const auto& [col, wt] :
                 {std::pair{wrap(int(x), w), wl}, std::pair{wrap(int(x) + 1, w), wr}}) {
                // Blend weight in 14 bits towards a fixed light grey of 52428. The two weights add
                // up to 16383 while the shift divides by 16384, so even a weight of 0 changes a
                // pixel: 65535 becomes 65531. The model has to touch the same pixels as the
                // kernel, including those with no visible rain.
                const int i = int(wt * 16383);
                uint16_t* px = e.img.px(col, r);
                for (int ch = 0; ch < 3; ++ch)
                    px[ch] = uint16_t((px[ch] * (16383 - i) + 52428 * i) >> 14);
            }
            // Streaks leaving at the bottom continue at the top, and the sideways drift wraps
            // through the column index, whatever the panorama mode.
            r = (r + 1) % h;
            x += dx;
        }
    }
    return e;
}

Expected snowModel(const Image16& src, const MP_Params& p) {
    Expected e(src.width, src.height);
    e.img = src;
    const Tex sheet(32);
    const float s = p.previewscalingfactor, S = 0.01f + 0.99f * p.p[1][0];
    const double K = p.p[2][0] * 0.166 / 32768;
    // Flakes per layer, scaled with the preview. The test case, amount 0.02 at scale 0.4, gives
    // 476 in each of ten layers; scale 0 gives none.
    const int n = int((0.01f + 0.99f * p.p[0][0]) * 40000 * s);
    Lcg rnd{0x12345678u};
    for (int layer = 0; layer < 10; ++layer)
        for (int k = 0; k < n; ++k) {
            // Picks the sheet row and with it the flake size. Layer 0 stays at level 9; later
            // layers may go lower. At scale 0.4 and full size, layer 9 subtracts up to int(3.6) =
            // 3 and reaches level 6.
            const int level = 9 - int(layer * s * float(rnd() & 0x7FFF) / 32768.0f * S);
            int col[3], mask[3], wt[3];
            // The three colour cells are drawn first, then the three masks, then the three
            // weights. Merging these loops would assign the draws differently.
            for (int& c : col)
                c = rnd() & 7;
            for (int& m : mask)
                m = rnd() % 10;
            for (int& v : wt)
                v = int(rnd() * K * 16384);
            const int x0 = int(rnd() * float(src.width) / 32768), y0 = int(rnd() * float(src.height) / 32768);
            // The margin skipped on each side of the cell shrinks with the level: level 9 uses
            // texels 27 to 36, a flake of 10 pixels, and level 6 uses 18 to 45, one of 28.
            const int q = 3 * level;
            for (int dy = q; dy <= 63 - q; ++dy)
                for (int dx = q; dx <= 63 - q; ++dx) {
                    int add = 0;
                    // Sums three masked flakes. Both texels are halved to 15 bits so that their
                    // product stays within a signed 32-bit int; the shift by 14 brings it back to
                    // about 16 bits before the weight is applied. The weight is at most 0.166 of
                    // 16384, about 2719.
                    for (int j = 0; j < 3; ++j)
                        add += (((sheet.at(512 + dx, 64 * mask[j] + dy)[1] / 2) *
                                     (sheet.at(64 * col[j] + dx, 64 * level + dy)[1] / 2) >>
                                 14) *
                                wt[j]) >>
                               14;
                    // Flakes wrap at all four borders, and the same amount goes to each channel,
                    // so snow lightens without a tint of its own.
                    uint16_t* px = e.img.px(wrap(x0 + dx, src.width), wrap(y0 + dy, src.height));
                    for (int ch = 0; ch < 3; ++ch)
                        addCapped(px, ch, add);
                }
        }
    return e;
}

// Both bubble kinds: the draws differ, the footprint rule is shared, each image read with its own size.
Expected bubblesModel(const Image16& src, const MP_Params& p, bool soap) {
    Expected e(src.width, src.height);
    e.img = src;
    const int w = src.width, h = src.height;
    const int n = int((0.01f + 0.99f * p.p[0][0]) * 1000);
    const float S = 0.01f + 0.99f * p.p[1][0], s = p.previewscalingfactor;
    const int I14 = int(p.p[2][0] * 16383);
    const float E = soap ? p.p[3][0] : 0.5f * p.p[3][0];
    // The width of the first bubble image scales the radius for all six, whichever one is drawn
    // later.
    const float TW40 = float(Tex(40).w);
    Lcg rnd{soap ? 0x86315279u : 0x12345678u};
    for (int k = 0; k < n; ++k) {
        // Start position as a fraction of the picture, spread by E around the emitter in p[4].
        // With E = 0.6 a bubble starts at most 0.3 from it.
        float x = (float(rnd() & 0x7FF) / 2047 - 0.5f) * E + p.p[4][0];
        float y = (float(rnd() & 0x7FF) / 2047 - 0.5f) * E + p.p[4][1];
        int R;
        if (soap) {
            R = int(float(rnd() & 0xFF) * (1 / 256.0f) * S * s * TW40 * 2);
        } else {
            // The draws are stored first, in separate declarators, because their order is then
            // fixed by the language; within one expression it would not be.
            const int r3 = rnd(), r4 = rnd(), steps = rnd() & 0xFF;
            float vx = (float(r3 & 0x7FF) / 2047 - 0.5f) * 0.002f,
                  vy = (float(r4 & 0x7FF) / 2047 + 0.1f) * 0.001f;
            // Moves an air bubble along its path: the sideways speed fades by 1 % a step while the
            // upward speed keeps growing. The growth alone lifts a bubble by 0.495 of the height
            // in 100 steps, so long paths can end above the picture, where the row limits below
            // drop them.
            for (int i = 0; i < steps; ++i)
                x += vx, y -= vy, vx *= 0.99f, vy += 0.0001f;
            // For the test case (size 0.6, scale 0.5, first image 32 wide) a draw of 128 gives 0.5
            // * 0.604 * 0.5 * 32 = 4.83, so a radius of 4.
            R = int(float(rnd() & 0xFF) * (1 / 256.0f) * S * s * TW40);
        }
        // The image is drawn before the test for an empty radius, so a skipped bubble still uses
        // up its draw and the later ones stay in step. The test also guards the divisions by R.
        const Tex t(40 + rnd() % 6);
        if (R == 0)
            continue;
        const int cx = int(w * x), cy = int(h * y);
        // Maps the radius to half the image less one texel. For an image 32 wide and R = 4 the
        // factor is 3.75, so offsets -4 to 4 read columns 1 to 31.
        const float sx = float(t.w / 2 - 1) / R, sy = float(t.h / 2 - 1) / R;
        for (int j = std::max(0, cy - R); j <= std::min(h - 1, cy + R); ++j) {
            // Soap bubbles take the image upside down, air bubbles upright. At the centre row of
            // an image 32 high they read rows 15 and 16.
            const int tr = soap ? (t.h - 1 - t.h / 2) - int((j - cy) * sy) : int((j - cy) * sy) + t.h / 2;
            if (tr < 0 || tr >= t.h)
                continue;
            for (int c = cx - R; c <= cx + R; ++c) {
                // Columns outside the picture are dropped unless panorama mode lets them wrap;
                // rows are clipped in both modes.
                if (!MP_UI_GetPanoramaMode() && (c < 0 || c >= w))
                    continue;
                const int tc = int((c - cx) * sx) + t.w / 2;
                if (tc < 0 || tc >= t.w)
                    continue;
                const uint16_t* tx = t.at(tc, tr);
                uint16_t* px = e.img.px(wrap(c, w), j);
                // Air bubbles add this luminance equally to all channels and ignore texels of 128
                // or less; soap bubbles add each channel's own value, so they keep the tint.
                const int lum = (tx[0] + 2 * tx[1] + tx[2]) / 4;
                for (int ch = 0; ch < 3; ++ch)
                    if (soap)
                        addCapped(px, ch, (tx[ch] * I14) >> 14);
                    else if (lum > 128)
                        addCapped(px, ch, (I14 * lum) >> 14);
            }
        }
    }
    return e;
}

// Rain has to stay first and snow second: the test of missing textures skips the first entry as
// the one without a texture and takes the next for the snow sheet.
std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelRain",
         [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.7f, p.p[2][0] = 0.2f, p.p[3][0] = 0.1f; },
         rainModel, 0},
        {"MP_calcPixelSnow",
         [](MP_Params& p) {
             p.p[0][0] = 0.02f, p.p[1][0] = 1.0f, p.p[2][0] = 0.9f;
             p.previewscalingfactor = 0.4f;
         },
         snowModel, 0},
        {"MP_calcPixelAirBubbles",
         [](MP_Params& p) {
             p.p[0][0] = 0.1f, p.p[1][0] = 0.6f, p.p[2][0] = 0.8f, p.p[3][0] = 0.6f;
             p.p[4][0] = 0.5f, p.p[4][1] = 0.7f;
             p.previewscalingfactor = 0.5f;
         },
         [](const Image16& s, const MP_Params& p) { return bubblesModel(s, p, false); }, 0},
        {"MP_calcPixelSoapBubbles",
         [](MP_Params& p) {
             p.p[0][0] = 0.05f, p.p[1][0] = 0.4f, p.p[2][0] = 0.6f, p.p[3][0] = 0.9f;
             p.p[4][0] = 0.4f, p.p[4][1] = 0.45f;
             p.previewscalingfactor = 0.5f;
         },
         [](const Image16& s, const MP_Params& p) { return bubblesModel(s, p, true); }, 0},
    };
}

TEST_F(EffectsParticlesTest, KernelsFollowTheirDrawingRules) {
    // The generator is left anywhere by earlier users: every run starts from its own seed.
    MP_UI_SetRandomSeed(4711);
    effects::expectModels(cases(), effects::effectsImage(47, 35), 3000);
}

TEST_F(EffectsParticlesTest, BubblesWrapAcrossTheBorderOnlyInPanoramaMode) {
    for (const auto& c : cases())
        if (std::string(c.kernel).find("Bubbles") != std::string::npos) {
            SCOPED_TRACE(c.kernel);
            MP_Params p = c.params();
            p.p[4][0] = 0.02f; // emitter at the left edge
            const Image16 src = effects::effectsImage(40, 30);
            for (int pano : {0, 1}) {
                MP_UI_SetPanoramaMode(pano);
                const Image16 out = testimg::runKernel(c.kernel, src, p);
                EXPECT_EQ(effects::worstDifference(out, c.model(src, p)), 0);
                // Counts changes in the rightmost column, which bubbles can reach only by
                // wrapping. Soap bubbles centre at column 18 at most with a radius up to 12, so
                // they end at column 30; air bubbles stay further left still.
                int rightChanged = 0;
                for (int y = 0; y < 30; ++y)
                    rightChanged += out.px(39, y)[0] != src.px(39, y)[0];
                EXPECT_EQ(rightChanged > 0, pano == 1);
            }
        }
}

TEST_F(EffectsParticlesTest, InPlaceThreadsAndProductionPathAgree) {
    effects::expectSameEverywhere(cases(), effects::effectsImage(45, 33));
}

TEST_F(EffectsParticlesTest, SourceKeptAndRunsRepeatAfterOtherDraws) {
    const Image16 src = effects::effectsImage(39, 31);
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.kernel);
        Image16 in = src;
        // The target starts with a colour unlike the source, so a pixel the kernel fails to write
        // would show in the later comparison. The launcher is called directly with separate
        // buffers, which is why the parameters are completed by hand.
        Image16 out = testimg::flatField(39, 31, 1, 2, 3);
        MP_Params p = c.params();
        MP_completeKernelParams(c.kernel, 39, 31, &p);
        ASSERT_EQ(MP_FindKernel(c.kernel)->launcher(39, 31, in.data.data(), out.data.data(), 6, 6, &p), 0);
        EXPECT_TRUE(in == src);
        // Moves the shared generator on between the two runs; equal pictures then show that a run
        // does not depend on where earlier draws left it.
        for (int i = 0; i < 17; ++i)
            MP_rand();
        EXPECT_TRUE(testimg::runKernel(c.kernel, src, c.params()) == out);
    }
}

TEST_F(EffectsParticlesTest, MissingTexturesFailAndKeepTheTarget) {
    const Image16 src = effects::effectsImage(30, 20);
    const std::vector<effects::Case> all = cases();
    const std::vector<effects::Case> textured(all.begin() + 1, all.end());
    MP_UI_AllocTextureData(32, 0, 0, 6, 0);
    MP_UI_AllocTextureData(43, 0, 0, 6, 0); // one of six bubble images missing stops both kinds
    effects::expectTargetKept(textured, src, -1);
    // A sheet too small for the flake grid counts as missing rather than being read past its end.
    MP_UI_AllocTextureData(32, 512, 640, 6, 0);
    // A width of 512 holds the eight flake columns but not the mask column, which starts at x =
    // 512.
    effects::expectTargetKept({textured[0]}, src, -1);
    // No flakes at preview scale 0.
    fillSnowSheet();
    // The full sheet is back in place, so an unchanged picture now comes from a flake count of 0
    // and not from a missing texture.
    MP_Params none = textured[0].params();
    none.previewscalingfactor = 0.0f;
    EXPECT_TRUE(testimg::runKernel(textured[0].kernel, src, none) == src);
}

TEST_F(EffectsParticlesTest, PolicyRowsMatchTheFamily) {
    for (const auto& [kernel, rows] :
         {std::pair{"MP_calcPixelRain", 5}, std::pair{"MP_calcPixelSnow", 4},
          std::pair{"MP_calcPixelAirBubbles", 6}, std::pair{"MP_calcPixelSoapBubbles", 6}}) {
        SCOPED_TRACE(kernel);
        MP_Params p = testimg::kernelParams();
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(kernel), rows);
        EXPECT_EQ(MP_UI_getKernelSize(kernel, &p), 0);
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel), 1);
        ASSERT_NE(MP_FindKernel(kernel), nullptr);
        EXPECT_FALSE(MP_FindKernel(kernel)->hasOpenCL);
        EXPECT_NE(MP_FindKernel(kernel)->launcher, nullptr);
    }
}

// The star field: which pixels a star covers and at which position is decided in single precision as the
// kernel does; intensities, tints and the blend are computed in double.
Expected starsModel(const Image16& src, const MP_Params& p) {
    const int w = src.width, h = src.height;
    // Holds the stars alone, per channel in 16-bit range. Overlapping stars keep the brighter
    // value instead of adding up.
    std::vector<double> layer(size_t(w) * h * 3, 0.0);
    const float s = p.previewscalingfactor, G = p.p[1][0], D = p.p[0][0];
    Lcg rnd{0x12345678u};
    // The number of stars grows with the square of the amount: 0.12 gives about 144.
    for (int j = 0; float(j) < D * D * 10000.0f; ++j) {
        // The largest draw, 32767, yields x = w or y = h, one past the border; the wrap on writing
        // takes it to 0.
        const int x = int(float(rnd() & 0x7FFF) / 32767.0f * w),
                  y = int(float(rnd() & 0x7FFF) / 32767.0f * h);
        const float fx = float(rnd() & 0x7FFF) / 32767.0f, fy = float(rnd() & 0x7FFF) / 32767.0f;
        // This draw is thrown away, but it must be made to keep the later ones in step.
        rnd();
        // Radius up to 40 pixels times size and preview scale, so about 4 for the test case. The
        // 0.001 keeps the division by rho defined when the draw is 0.
        const float rho = float(rnd() & 0x3FFF) * (1.0f / 16384.0f) * (G * s) * 40.0f + 0.001f;
        double t = (rnd() & 0x3FFF) / 16383.0 * 2;
        // The tint draw runs from 0 to 2 and is folded at 1: below it a star goes from the first
        // tint to white, above it from white to the second. Colours are doubled and capped, so the
        // strongest channel is full even at t = 0 (0.5 * 131070 = 65535).
        const double base[2][3] = {{0.2, 0.3, 0.5}, {0.5, 0.3, 0.2}};
        const int warm = t >= 1;
        t = warm ? 2 - t : t;
        const int e = int(rho + 1);
        for (int k = -e; k < e; ++k)
            for (int m = -e; m < e; ++m) {
                const float d2 = (m + fx) * (m + fx) + (k + fy) * (k + fy);
                if (!(rho * rho > d2))
                    continue;
                // Brightness falls with the cube of the distance to the rim; halfway out an eighth
                // is left.
                const double O = std::pow(1 - std::sqrt(double(d2)) / rho, 3);
                for (int ch = 0; ch < 3; ++ch) {
                    double& v = layer[(size_t(wrap(y + k, h)) * w + wrap(x + m, w)) * 3 + ch];
                    v = std::max(v,
                                 std::floor(std::min(65535.0, (base[warm][ch] * (1 - t) + t) * 131070) * O));
                }
            }
    }
    // Sky and pixel are compared by direction, so by hue rather than brightness. The small offset
    // keeps a black colour from having length 0.
    double sky[3] = {p.p[4][2] + 0.001, p.p[4][3] + 0.001, p.p[4][4] + 0.001};
    const double sl = std::sqrt(sky[0] * sky[0] + sky[1] * sky[1] + sky[2] * sky[2]);
    const double hy = h * p.p[3][1];
    Expected e(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = src.px(x, y);
            double c[3], n[3];
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = px[ch] / 65535.0, n[ch] = c[ch] + 0.001;
            const double nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            double diff = 0;
            for (int ch = 0; ch < 3; ++ch)
                diff += std::abs(sky[ch] / sl - n[ch] / nl);
            const double sigma = 1 - diff * 0.33333;
            // The match is cut to 16-bit steps before the power. At p[2][0] = 0.1 the exponent is
            // 5.6, which turns a match of 0.9 into about 0.55; a higher setting singles out the
            // sky colour more sharply.
            const double match = std::pow(int(sigma * 65535) / 65535.0, 1 + 46 * p.p[2][0]);
            // Fades from full strength in the top row to nothing at the horizon row hy. With hy =
            // 0 the condition fails in every row, which also avoids dividing by it.
            const double mask = hy > y ? (hy - y) / hy * match : 0;
            const double lum = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            // Bright pixels resist the stars: at luminance 1 the weight is 0 and the source colour
            // stays.
            const double wgt = (1 - lum * lum) * mask;
            for (int ch = 0; ch < 3; ++ch)
                e.img.px(x, y)[ch] = uint16_t(std::clamp(
                    (c[ch] * (1 - wgt) + layer[(size_t(y) * w + x) * 3 + ch] / 65535 * wgt) * 65535, 0.0,
                    65535.0));
        }
    return e;
}

// The sphere grid: coverage and the depth test in single precision, the shading in double.
Expected bubbleGridModel(const Image16& src, const MP_Params& p) {
    const int w = src.width, h = src.height;
    // Cell size from the shorter side: 43 by 37 pixels at 0.3 give 3.555, so cells of 3. The
    // constant keeps the grid step from reaching 0 at the slider's lower end.
    const float f = p.p[0][0] * float(std::min(w, h)) * 0.05f + 3.0f;
    const int a = int(f + 0.05f);
    const double L[3] = {p.p[2][0] - 0.5, p.p[2][1] - 0.5, 1.0};
    const double L2 = L[0] * L[0] + L[1] * L[1] + 1;
    std::vector<float> depth(size_t(w) * h, 0.0f);
    Expected e(w, h);
    for (int y0 = 0; y0 < h; y0 += a)
        for (int x0 = 0; x0 < w; x0 += a) {
            // Cells at the right and bottom borders may be smaller; the mean divides by their true
            // area and the centre moves with them.
            const int xe = std::min(w, x0 + a), ye = std::min(h, y0 + a);
            double mean[3] = {0, 0, 0};
            for (int y = y0; y < ye; ++y)
                for (int x = x0; x < xe; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        mean[ch] += src.px(x, y)[ch] / 65535.0 / ((xe - x0) * (ye - y0));
            // Brighter cells get larger spheres: black gives a radius of about 0.17 f and white
            // about 1.17 f, so white ones overlap their neighbours and black ones leave gaps.
            const float rho = (float(mean[0]) + float(mean[1]) + float(mean[2]) + 0.5f) * 0.3333f * f;
            const float v = rho / f * 0.5f;
            const int cx = (x0 + xe) / 2, cy = (y0 + ye) / 2;
            // This box is part of the drawing rule, not just a shortcut, because it can cut the
            // disc. A white cell of 3 with f = 3.555 has a radius near 4.1, yet the box reaches
            // only one pixel beyond the cell on either side.
            for (int y = std::max(0, y0 - int(a * v)); y < std::min(h, y0 + int(a * (v + 1))); ++y)
                for (int x = std::max(0, x0 - int(a * v)); x < std::min(w, x0 + int(a * (v + 1))); ++x) {
                    const float dx = float(x - cx), dy = float(y - cy);
                    if (!(dx * dx + dy * dy < rho * rho))
                        continue;
                    const float K = 1.0f - std::sqrt(dx * dx + dy * dy) / (rho + 0.001f);
                    // K is 1 at a sphere's centre and falls towards 0 at its rim, so where spheres
                    // overlap the pixel goes to the one relatively closer to its centre. The
                    // strict comparison leaves a tie with the sphere drawn first.
                    if (!(K > depth[size_t(y) * w + x]))
                        continue;
                    depth[size_t(y) * w + x] = K;
                    const double k = std::sqrt(double(K)), n[3] = {dx / a, dy / a, k};
                    const double nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
                    const double shade =
                        std::pow((L[0] * n[0] + L[1] * n[1] + L[2] * n[2]) / (nl * L2), 16) + k;
                    for (int ch = 0; ch < 3; ++ch)
                        e.img.px(x, y)[ch] = uint16_t(
                            std::clamp((src.px(x, y)[ch] / 65535.0 * p.p[1][0] + mean[ch] * (1 - p.p[1][0])) *
                                           shade * 65535,
                                       0.0, 65535.0));
                }
        }
    return e;
}

// The tests below address these by position: 0 is the star field, 1 the sphere grid.
std::vector<effects::Case> skyCases() {
    return {
        {"MP_calcPixelStars",
         [](MP_Params& p) {
             p.p[0][0] = 0.12f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f;
             p.p[3][0] = 0.3f, p.p[3][1] = 0.8f;
             p.p[4][2] = 0.6f, p.p[4][3] = 0.4f, p.p[4][4] = 0.2f;
             p.previewscalingfactor = 0.2f;
         },
         starsModel, 4},
        {"MP_calcPixelBubble",
         [](MP_Params& p) {
             p.p[0][0] = 0.3f, p.p[1][0] = 0.7f;
             p.p[2][0] = 0.8f, p.p[2][1] = 0.2f;
         },
         bubbleGridModel, 4},
    };
}

TEST_F(EffectsParticlesTest, StarsAndSphereGridFollowTheirRules) {
    const Image16 src = effects::effectsImage(43, 37);
    effects::expectModels(skyCases(), src, 3000);
    effects::expectSameEverywhere(skyCases(), effects::effectsImage(41, 29));
    // No stars: the sky above the horizon still darkens towards the empty layer; horizon at the top: nothing.
    MP_Params none = skyCases()[0].params();
    none.p[0][0] = 0.0f;
    const Image16 dark = testimg::runKernel("MP_calcPixelStars", src, none);
    EXPECT_LT(dark.px(20, 0)[2], src.px(20, 0)[2]);
    // Guards against a star field that draws nothing: with stars the picture must differ clearly
    // from the one without.
    EXPECT_GT(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelStars", src, skyCases()[0].params()), dark),
              3000);
    // Row 36 lies below the horizon at 37 * 0.8 = 29.6, where the mask is 0.
    EXPECT_TRUE(dark.px(20, 36)[2] == src.px(20, 36)[2]);
    none.p[3][1] = 0.0f;
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelStars", src, none) == src);
    // A black picture leaves black gaps between small spheres.
    const Image16 black = testimg::flatField(40, 40, 0, 0, 0);
    EXPECT_EQ(
        effects::worstDifference(testimg::runKernel("MP_calcPixelBubble", black, skyCases()[1].params()),
                                 bubbleGridModel(black, skyCases()[1].params())),
        0);
}

TEST_F(EffectsParticlesTest, SkyPolicyRows) {
    for (const auto& [kernel, rows, period] :
         {std::tuple{"MP_calcPixelStars", 6, 8}, std::tuple{"MP_calcPixelBubble", 4, 1}}) {
        SCOPED_TRACE(kernel);
        MP_Params p = testimg::kernelParams();
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(kernel), rows);
        EXPECT_EQ(MP_UI_getKernelSize(kernel, &p), 0);
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel), 1);
        // A period of 1 in the table means that the launch scheme is not checked for that kernel.
        if (period > 1) {
            EXPECT_EQ(MP_getKernelLaunchScheme(kernel).progressPeriod, period);
        }
        ASSERT_NE(MP_FindKernel(kernel), nullptr);
        EXPECT_FALSE(MP_FindKernel(kernel)->hasOpenCL);
    }
}

} // namespace
