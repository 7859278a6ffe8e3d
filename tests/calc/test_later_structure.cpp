// The later program's polar mapping and texture operators (toning, dust, film frame, projection, vignette,
// stone) against double-precision models of their formulas, with textures the tests draw into the slots.
// The models read pictures through the core's samplers, which have tests of their own.

#include "later_fixture.h"

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_luminance.h"
#include "MP_preview.h"
#include "MP_samplers.h"
#include "later_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using testimg::Image16;

namespace {

using LaterStructureTest = testimg::LaterKernelTest;

constexpr double kTwoPi = 6.28318530718;

// Scales the ramp to four fifths, lifts it by 3000 and adds noise. A full ramp value becomes 52428
// + 3000 = 55428 before the noise, and since the noise is unsigned no channel falls below 3000, so
// the picture has no black pixels.
Image16 testImage(int w, int h) {
    Image16 img = testimg::colourRamp(w, h);
    const Image16 noise = testimg::seededNoise(w, h, 99, 0, 7000);
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = uint16_t(std::min(65535, int(img.data[i]) * 4 / 5 + 3000 + int(noise.data[i])));
    return img;
}

// Allocates the slot before asking for its pointer, because an empty slot has none. The 6 is the
// bytes per pixel, three 16-bit channels, so the slot holds exactly the t.data.size() * 2 bytes
// copied into it.
void putTexture(int slot, const Image16& t) {
    MP_UI_AllocTextureData(slot, t.width, t.height, 6, 0);
    std::memcpy(MP_UI_GetTexturePointer(slot), t.data.data(), t.data.size() * 2);
}

// Textures: a colourful ramp, a sprite sheet of dark discs, a frame, a surface, a round vignette, stone
// noise.
void fillTextures() {
    putTexture(140 + 3, testimg::colourRamp(48, 40)); // p[0][0] = 0.1 selects 140 + int(3.15) = 143
    Image16 sheet = testimg::flatField(512, 512, 65535, 65535, 65535);
    // Sixteen sprites lie in a 4 x 4 grid of 128-pixel tiles. The disc radius grows with the
    // sprite number, from 20 for sprite 0 to 50 for sprite 15, so each disc stays inside its own
    // tile and a wrong sprite choice shows up as a wrong size.
    for (int s = 0; s < 16; ++s)
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const double r = std::hypot(x - 64.0, y - 64.0);
                if (r < 20.0 + 2.0 * s)
                    sheet.px((s % 4) * 128 + x, (s / 4) * 128 + y)[1] = uint16_t(8000 + 1500 * r);
            }
    putTexture(61 + 2, sheet); // p[0][0] = 0.33 -> 61 + int(2.03)
    // A light interior with slightly different channels inside a dark border, 4 columns wide at
    // the left and right and 3 rows high at the top and bottom.
    Image16 frame = testimg::flatField(30, 20, 60000, 62000, 64000);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            if (x < 4 || x > 25 || y < 3 || y > 16)
                frame.px(x, y)[0] = frame.px(x, y)[1] = frame.px(x, y)[2] = 5000;
    putTexture(300 + 9, frame);                       // p[0][0] = 0.43 -> 300 + int(9.89 + 0.05)
    putTexture(340 + 1, testimg::colourRamp(33, 27)); // red: brightness, green: height
    // Green falls linearly from 65535 at pixel (20, 20) to 0 at distance 28. The corner (0, 0)
    // lies 28.3 away, where the formula turns negative, hence the max before the cast.
    Image16 vig(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            vig.px(x, y)[1] =
                uint16_t(std::max(0.0, 65535.0 * (1.0 - std::hypot(x - 20.0, y - 20.0) / 28.0)));
    putTexture(240 + 5, vig);                                           // p[0][0] = 0.25 -> 240 + 5
    putTexture(200 + 7, testimg::seededNoise(32, 32, 5, 10000, 60000)); // p[0][0] = 0.26 -> 200 + int(7.07)
    putTexture(283, testimg::colourRamp(36, 30));
    putTexture(112, testimg::seededNoise(40, 32, 8, 0, 50000));
}

double unit(uint16_t v) { return v / 65535.0; }
// Takes a value on the 0 to 1 scale, while storedRaw takes one already on the 16-bit scale. Both
// clamp first, because casting an out-of-range double to uint16_t is undefined, and both then
// truncate: stored(0.5) is 32767, not 32768.
uint16_t stored(double v) { return uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0); }
uint16_t storedRaw(double v) { return uint16_t(std::clamp(v, 0.0, 65535.0)); }

// Gives a null pointer for an empty slot, so the models that read textures need fillTextures to
// have run first.
const uint16_t* slotData(int slot) {
    return reinterpret_cast<const uint16_t*>(MP_UI_GetTexturePointer(slot));
}

// Works backwards from each target pixel: takes its distance and angle from the centre, changes
// them, and samples the source there. Here a is the turn in full circles with 0.5 meaning none, s
// adds a twist that grows with the radius and vanishes at 0.5, z shortens the radius and so
// magnifies, and cx and cy are fractions of the picture size.
Image16 polarModel(const Image16& src, double a, double s, double z, double cx, double cy, int mode) {
    Image16 out(src.width, src.height);
    const double phi0 = (a - 0.75) * kTwoPi, t = (0.5 - s) * 0.01, k = z + 1;
    cx *= src.width, cy *= src.height;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double r = std::hypot(x - cx, y - cy) / k * 0.9995;
            const double th = std::atan2(y - cy, x - cx);
            // 10430.378 is 65536 / (2 pi), so a full circle is 65536 steps and the cast to
            // uint16_t wraps negative or large angles. Adding 16384, a quarter circle, turns the
            // sine below into a cosine.
            const uint16_t j = uint16_t(int((th + phi0 + r * t) * 10430.378));
            const double sx = cx - r * std::sin(j / 65535.0 * kTwoPi);
            const double sy = cy + r * std::sin(uint16_t(j + 16384) / 65535.0 * kTwoPi);
            float c[3] = {0, 0, 0};
            // Mode 1 samples without a range check through the seamless sampler; in the other mode
            // a position outside the source leaves c at zero, so that pixel becomes black.
            if (mode == 1)
                MP_tex2D16intBilinearSeemless(src.width, src.height, src.data.data(), float(sx), float(sy),
                                              &c[0], &c[1], &c[2]);
            else if (sx >= 0 && sx < src.width && sy >= 0 && sy < src.height)
                MP_tex2D16intBilinear(src.width, src.height, src.data.data(), float(sx), float(sy), &c[0],
                                      &c[1], &c[2]);
            // Rounds to the nearest step, unlike stored and storedRaw, which truncate.
            for (int ch = 0; ch < 3; ++ch)
                out.px(x, y)[ch] = uint16_t(std::lround(c[ch] * 65535.0));
        }
    return out;
}

TEST_F(LaterStructureTest, PolarMappingFollowsItsFormula) {
    const Image16 src = testImage(37, 29);
    struct Case {
        double a, s, z, cx, cy;
        int mode;
    };
    for (const Case& c : {Case{0.5, 0.5, 0.0, 0.5, 0.5, 0}, Case{0.62, 0.3, 0.4, 0.4, 0.55, 0},
                          Case{0.75, 0.5, 0.0, 0.5, 0.5, 1}, Case{0.1, 0.8, 0.2, 0.3, 0.6, 1}}) {
        SCOPED_TRACE(c.a);
        Image16 out(src.width, src.height);
        ASSERT_EQ(MP_MT_calcPolarMapping(src.width, src.height, src.data.data(), out.data.data(), float(c.a),
                                         float(c.s), float(c.z), float(c.cx), float(c.cy), c.mode),
                  0);
        EXPECT_LE(testimg::maxDifference(out, polarModel(src, c.a, c.s, c.z, c.cx, c.cy, c.mode)), 100);
        // Source and target are the same buffer here, so the result matches only if no pixel is
        // computed from one that has already been replaced.
        Image16 inPlace = src;
        MP_MT_calcPolarMapping(src.width, src.height, inPlace.data.data(), inPlace.data.data(), float(c.a),
                               float(c.s), float(c.z), float(c.cx), float(c.cy), c.mode);
        EXPECT_TRUE(inPlace == out);
    }
    // a quarter turn about the centre of a square picture moves its corners
    const Image16 sq = testImage(21, 21);
    Image16 turned(21, 21);
    MP_MT_calcPolarMapping(21, 21, sq.data.data(), turned.data.data(), 0.75f, 0.5f, 0.0f, 0.5f, 0.5f, 1);
    // The centre is 10.5, so (10, 4) has dx = -0.5 and dy = -6.5 and reads x = 10.5 + 6.5 = 17 and
    // y = 10.5 - 0.5 = 10. The factor 0.9995 on the radius moves the position slightly off the
    // pixel, which the tolerance absorbs.
    EXPECT_NEAR(turned.px(10, 4)[0], sq.px(17, 10)[0], 300); // (x, y) reads (cx - dy, cy + dx)
}

// --- models of the texture operators ---

double lumOf(const MP_Params& p, const double* c) { return c[0] * p.lumr + c[1] * p.lumg + c[2] * p.lumb; }

// Converts to hue, saturation and value, adds dH degrees and dS, and converts back in place. With
// no shifts (0.2, 0.6, 0.4) has V = 0.6, d = 0.4, H = 60 * (0.5 + 2) = 150 and S = 0.667; sector 2
// with f = 0.5 then returns the same three numbers.
void recolourModel(double* rgb, double dH, double dS) {
    const double r = rgb[0], g = rgb[1], b = rgb[2];
    const double V0 = std::max({r, g, b}), m = std::min({r, g, b});
    double d = V0 - m;
    // Grey has no spread between its channels, so a small one is substituted to keep the hue
    // divisions below finite.
    if (!(d > 0))
        d = 0.001;
    double H = 0, S = 0, V = 0;
    // Black would divide by zero in the saturation. It keeps V = 0, which makes every entry of the
    // table below zero whatever the shifts are.
    if (V0 != 0) {
        H = 60 * (V0 == r ? (g - b) / d : (V0 == g ? (b - r) / d + 2 : (r - g) / d + 4));
        if (H < 0)
            H += 360;
        S = d / V0;
        V = std::clamp(V0, 0.0, 1.0);
    }
    S = std::clamp(S + dS, 0.001, 1.0);
    H += dH;
    // One correction in each direction is enough only while dH stays within a full turn; the
    // callers derive it as (setting - 0.5) * 360, which is within 180 degrees for settings from 0
    // to 1.
    if (H < 0)
        H += 360;
    if (H >= 360)
        H -= 360;
    const int sec = int(std::floor(H / 60));
    const double f = H / 60 - sec, p = V * (1 - S), q = V * (1 - f * S), t = V * (1 - (1 - f) * S);
    const double table[6][3] = {{V, t, p}, {q, V, p}, {p, V, t}, {p, q, V}, {t, p, V}, {V, p, q}};
    for (int c = 0; c < 3; ++c)
        rgb[c] = table[std::clamp(sec, 0, 5)][c];
}

// Evaluates the mask curve stored in one parameter row. The row alternates the two coordinates of
// six points, and the spline takes all even entries first and then all odd ones. The luminance is
// first cut to a 16-bit step, so 0.5 is looked up as 32767 / 65535.
double maskAt(const MP_Params& p, int row, double lum) {
    const float* k = p.p[row];
    return MP_cubicSpline(1, float(int(lum * 65535.0) / 65535.0), k[0], k[2], k[4], k[6], k[8], k[10], k[1],
                          k[3], k[5], k[7], k[9], k[11]);
}

Image16 toneModel(const Image16& src, const MP_Params& p) {
    // The slot is fixed here and not derived from p[0][0], so toneSet must keep the value that
    // selects 143. The dust, film frame, projection, vignette and stone models fix their slots in
    // the same way.
    const int slot = 143;
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    Image16 tex(tw, th);
    std::memcpy(tex.data.data(), slotData(slot), tex.data.size() * 2);
    const double w = p.p[2][0];
    const Image16 rot = polarModel(tex, 1 - w, 0.5, 0, 0.5, 0.5, 0);
    // Turning the texture in mode 0 leaves black corners, so only a centred window of relative
    // size z is read. It is 0.95 at quarter turns and shrinks to 0.525 at eighth turns. For w =
    // 0.62, g = 0.12 and z = 0.95 - 0.48 * 0.85 = 0.542.
    const double g = std::fmod(std::fabs(0.5 - w), 0.25);
    const double z = 0.95 - (0.5 - std::fabs(0.5 - 4 * g)) * 0.85;
    const double I = p.p[1][0], dH = (p.p[3][0] - 0.5) * 360, dS = p.p[4][0] * 2 - 1, s = p.p[5][0],
                 l = p.p[6][0];
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double img[3] = {unit(src.px(x, y)[0]), unit(src.px(x, y)[1]), unit(src.px(x, y)[2])};
            const double lum = lumOf(p, img);
            const double u = double(x) / src.width * z + 0.5 * (1 - z),
                         v = double(y) / src.height * z + 0.5 * (1 - z);
            float tf[3];
            MP_tex2D16intBilinear(tw, th, rot.data.data(), float(u * tw), float(v * th), &tf[0], &tf[1],
                                  &tf[2]);
            double t[3] = {tf[0], tf[1], tf[2]};
            recolourModel(t, dH, dS);
            for (double& c : t)
                c *= lum;
            // Rescales the recoloured texture to the luminance of the picture pixel, so it
            // contributes colour but not brightness. A black result has no luminance to divide by
            // and keeps the factor 1.
            const double lt = lumOf(p, t), k = lt > 0 ? lum / lt : 1.0;
            double c[3];
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = t[ch] * k * I + img[ch] * (1 - I);
            // Below middle grey the pixel is scaled towards 0.5 by s: X = 0.2 with s = 0.2 gives
            // 0.8 * 0.2 + 0.2 * 0.5 = 0.26, before the factor 0.999. The added 0.001 keeps the
            // division finite and lets a black pixel be lifted.
            const double X = lumOf(p, c) + 0.001;
            if (X < 0.5)
                for (double& ch : c)
                    ch = (ch + 0.001) * ((1 - s) * X + s * 0.5) * 0.999 / X;
            // The luminance is measured again because the shadow step may have changed the colour;
            // the highlight step then pulls values above 0.5 down towards it by l.
            const double Z = lumOf(p, c) + 0.001;
            if (Z > 0.5)
                for (double& ch : c)
                    ch = (ch + 0.001) * ((1 - l) * Z + l * 0.5) * 0.999 / Z;
            // The mask follows the luminance of the input pixel, not of the toned one.
            const double m = maskAt(p, 7, lum);
            for (int ch = 0; ch < 3; ++ch)
                out.px(x, y)[ch] = stored(c[ch] * m + img[ch] * (1 - m));
        }
    return out;
}

// Replays the random number sequence call by call, so the number and order of the MP_rand calls
// matter: two per reseeding round, then x before y for each particle. Starting from a fixed seed
// makes the pattern repeatable.
Image16 dustModel(const Image16& src, const MP_Params& p) {
    const uint16_t* sheet = slotData(63);
    Image16 out = src;
    MP_UI_SetRandomSeed(305419896);
    // Each round builds a new seed from two draws, so p[4][0] selects the pattern by the number of
    // rounds: 0.012 gives 12. The mask clears the top bit, which keeps the seed from being
    // negative.
    for (int i = 0; i < int(p.p[4][0] * 1000.0f); ++i) {
        const int r1 = MP_rand(), r2 = MP_rand();
        MP_UI_SetRandomSeed(int((unsigned(r1) << 16) & 0x7fffffffu) | (r2 & 32767));
    }
    // Between 1 and 128 particles for settings from 0 to 1; 0.2 gives int(26.4) = 26.
    const int N = int(p.p[1][0] * 127.0f + 1.0f), w = src.width, h = src.height;
    std::vector<int> xs(N), ys(N);
    for (int i = 0; i < N; ++i) {
        // The offset p[5] slides the whole pattern, and a particle pushed past the far edge
        // re-enters on the opposite side through the single subtraction on the next line.
        xs[i] = int(float(MP_rand() & 0x7fff) / 32767.0f * float(w) + float(w) * p.p[5][0]);
        xs[i] -= xs[i] >= w ? w : 0;
        ys[i] = int(float(MP_rand() & 0x7fff) / 32767.0f * float(h) + float(h) * p.p[5][1]);
        ys[i] -= ys[i] >= h ? h : 0;
    }
    // Side length of a drawn sprite in pixels. With the setting at 1 and a longer picture side of
    // 640 it is the sprite's own 128; a 43-pixel side at 0.5 gives int(4.3) = 4.
    const int n = int(float(std::max(w, h)) * p.p[2][0] / 640.0f * 128.0f);
    // The sign of f selects darkening or brightening, and its size becomes a weight in 1/1024
    // steps: 0.9 gives f = 0.8 and m = 819.
    const double f = p.p[3][0] * 2.0 - 1.0;
    const int m = int(std::fabs(f) * 1024.0);
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                // Sprites are centred on their particle and cut off at the picture edge, not
                // wrapped.
                const int row = ys[i] - n / 2 + j, col = xs[i] - n / 2 + k;
                if (row < 0 || row >= h || col < 0 || col >= w)
                    continue;
                const int s = i % 16;
                const int v = MP_tex2D16intBilinearGreenToInt(512, 512, sheet,
                                                              float(k) * 128.0f / float(n) + (s % 4) * 128,
                                                              float(j) * 128.0f / float(n) + (s / 4) * 128);
                if (v >= 65000)
                    continue; // an empty sprite row holds no value below 65000 either, so its flag changes
                              // nothing
                uint16_t* px = out.px(col, row);
                // Works on the output, so overlapping particles add up in the order of i.
                // Darkening example: m = 819 and v = 8000 give (819 * 8000) >> 16 = 99 and a
                // factor of 99 - 819 + 1024 = 304, so 40000 becomes 40000 * 304 / 1024 = 11875.
                // Brightening blends towards the pixel plus 65000 - v and caps at 65535.
                for (int c = 0; c < 3; ++c)
                    px[c] =
                        f >= 0
                            ? uint16_t((px[c] * (((m * v) >> 16) - m + 1024)) >> 10)
                            : uint16_t(std::min(
                                  (((65000 - v + px[c]) * m) >> 10) + (((1024 - m) * px[c]) >> 10), 65535));
            }
    return out;
}

// Stretches the 30 x 20 frame over the whole picture and multiplies by it, with f fading the
// factor towards 1. The border value 5000 is 0.076, so with f = 0.8 the picture there is scaled by
// 0.061 + 0.2 = 0.261.
Image16 filmframeModel(const Image16& src, const MP_Params& p) {
    const double f = std::clamp(double(p.p[1][0]), 0.0, 1.0);
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            float t[3];
            MP_tex2D16intBilinear(30, 20, slotData(309), float(x) * 30.0f / float(src.width),
                                  float(y) * 20.0f / float(src.height), &t[0], &t[1], &t[2]);
            for (int c = 0; c < 3; ++c)
                out.px(x, y)[c] = storedRaw(src.px(x, y)[c] * (t[c] * f + 1 - f));
        }
    return out;
}

Image16 projectionModel(const Image16& src, const MP_Params& p) {
    // e is the share of the picture against the surface brightness, from 0.1 to 0.9 for settings
    // from 0 to 1. P acts as the viewing distance, from 5 down to 2, so a higher setting
    // strengthens the distortion.
    const double e = p.p[1][0] * 0.8 + 0.1, P = (1 - p.p[2][0]) * 3 + 2;
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            float sh[3];
            MP_tex2D16intBilinear(33, 27, slotData(341), float(33.0 * x / src.width),
                                  float(27.0 * y / src.height), &sh[0], &sh[1], &sh[2]);
            const double s = sh[0], hgt = sh[1];
            // Raised places read the picture closer to its centre. With p[2][0] = 0.4, P is 3.8,
            // and a height of 1 gives w = 3.8 / 4.8 = 0.79; a height of 0 leaves the position
            // unchanged.
            const double w = P / (P + hgt);
            double A = 0.5 - (0.5 - double(x) / src.width) * w, B = 0.5 - (0.5 - double(y) / src.height) * w;
            // Mirroring both axes turns the picture by half a circle, while the surface texture
            // keeps its orientation.
            if (p.p[3][0] > 0.5)
                A = 1 - A, B = 1 - B;
            float c[3];
            MP_tex2D16intBilinear(src.width, src.height, src.data.data(), float(src.width * A),
                                  float(src.height * B), &c[0], &c[1], &c[2]);
            // The last factor shades by height, from 1 at height 0 to 0.5 at height 1.
            for (int ch = 0; ch < 3; ++ch)
                out.px(x, y)[ch] = stored((c[ch] * e + (1 - e) * s) * ((1 - hgt) * 0.5 + 0.5));
        }
    return out;
}

Image16 vignetteModel(const Image16& src, const MP_Params& p) {
    // The strength d runs from -2 to 2 and is 0 at the setting 0.5. Positive values darken where
    // the texture is dark, negative ones brighten there.
    const double d = p.p[1][0] * 4 - 2, k = p.p[2][0] + 1;
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double dx = (double(x) / src.width - 0.5) * 2, dy = (double(y) / src.height - 0.5) * 2;
            // The power is taken of the absolute offset and the sign put back afterwards, since a
            // negative base with a fractional exponent gives NaN. The horizontal offset is also
            // cut to a 16-bit step first, the vertical one is not.
            const double bx = (dx > 0) - (dx < 0) ? ((dx > 0) - (dx < 0)) *
                                                        std::pow(int(std::fabs(dx) * 65535.0) / 65535.0, k)
                                                  : 0.0;
            const double by = ((dy > 0) - (dy < 0)) * std::pow(std::fabs(dy), k);
            // The lookup covers three quarters of the texture, and p[3] slides that window through
            // the remaining quarter. At 0.5 it is centred and runs from 0.125 to 0.875.
            const double g =
                MP_tex2D16intBilinearGreenToInt(
                    40, 40, slotData(245), float(((bx * 0.5 + 0.5) * 0.75 + (1 - p.p[3][0]) * 0.25) * 40),
                    float(((by * 0.5 + 0.5) * 0.75 + (1 - p.p[3][1]) * 0.25) * 40)) /
                65535.0;
            // Can leave the 0 to 1 range: d = 1.6 with g = 0 gives -0.6, which storedRaw turns
            // into black.
            const double F = 1 - d * (1 - g);
            for (int c = 0; c < 3; ++c)
                out.px(x, y)[c] = storedRaw(src.px(x, y)[c] * F);
        }
    return out;
}

Image16 stoneModel(const Image16& src, const MP_Params& p) {
    Image16 tex(32, 32);
    std::memcpy(tex.data.data(), slotData(207), tex.data.size() * 2);
    // The setting 0 leaves the texture unturned and 1 gives half a circle. Mode 1 fills the
    // corners from the repeating texture, so no black areas enter the relief.
    const Image16 rot = polarModel(tex, p.p[4][0] * 0.5 + 0.5, 0.5, 0, 0.5, 0.5, 1);
    // Scales the texture so that (p[1][0] * 3 + 1) / 2 copies span the shorter picture side, 1.1
    // copies for 0.4. The subtraction in u and v puts the scaling centre at the picture centre
    // before the offset p[5] is applied.
    const double o = (p.p[1][0] * 3 + 1) / (2.0 * std::min(src.width, src.height));
    const double E = p.p[2][0], R = p.p[3][0] * 20 * p.previewscalingfactor;
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double u = x * 32 * o - (src.width * 0.5 * 32 * o + 32 * (p.p[5][0] - 0.5));
            const double v = y * 32 * o - (src.height * 0.5 * 32 * o + 32 * (p.p[5][1] - 0.5));
            const double b = MP_tex2D16intBilinearSeemlessG(32, 32, rot.data.data(), float(u), float(v));
            // The texture value shifts the sampling point along a diagonal by up to R pixels
            // either way; 0.5 means no shift. R follows the preview scaling, so the shift keeps
            // its proportion to the picture.
            const double c = (2 * b - 1) * R;
            int s[3];
            MP_tex2D16intBilinearToInt(src.width, src.height, src.data.data(), float(x - c), float(y + c),
                                       &s[0], &s[1], &s[2]);
            // The brightness factor is 1 for b = 0.4 at any E, because 0.4 * 2.5 = 1; darker
            // texture darkens the picture and lighter texture brightens it.
            for (int ch = 0; ch < 3; ++ch)
                out.px(x, y)[ch] = storedRaw(s[ch] * (1 - E + b * 2.5 * E));
        }
    return out;
}

// Six curve points as coordinate pairs: the even entries step evenly from 0 to 1, the odd ones are
// the heights there. The heights differ between shadows and highlights, so a mask fed with the
// wrong luminance changes the result.
const float kMask[12] = {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 0.8f};

void toneSet(MP_Params& p) {
    p.p[0][0] = 0.1f, p.p[1][0] = 0.7f, p.p[2][0] = 0.62f, p.p[3][0] = 0.3f, p.p[4][0] = 0.65f;
    p.p[5][0] = 0.2f, p.p[6][0] = 0.3f;
    std::copy(kMask, kMask + 12, p.p[7]);
}
void dustSet(MP_Params& p) {
    p.p[0][0] = 0.33f, p.p[1][0] = 0.2f, p.p[2][0] = 0.5f, p.p[3][0] = 0.9f, p.p[4][0] = 0.012f;
    p.p[5][0] = 0.3f, p.p[5][1] = 0.6f;
}

Image16 doubleModel(const Image16& src, const MP_Params& p) {
    const int type = int(p.p[0][0] * 11.0f + 0.05f);
    Image16 tex;
    if (type == 0) { // the picture itself, scaled to the slot's size or, without a slot picture, its own
        tex = Image16(src.width, src.height);
        MP_UI_zoomPreviewPicture(float(src.width), float(src.height), float(src.width), float(src.width),
                                 float(src.height), 0, 0, float(src.width), float(src.height),
                                 src.data.data(), tex.data.data());
    } else {
        tex = Image16(MP_UI_GetTextureSizeX(280 + type), MP_UI_GetTextureSizeY(280 + type));
        std::memcpy(tex.data.data(), slotData(280 + type), tex.data.size() * 2);
    }
    // The second exposure gets at most an even share, I = 0.5 for the setting 1. Its contrast k
    // pivots on 0.5: with I = 0.4 and k = 1.4, a texture value of 0.75 becomes 0.85 and mixes with
    // a picture value of 0.5 to 0.3 + 0.34 = 0.64.
    const double I = p.p[1][0] * 0.5, k = p.p[2][0] * 2, dS = p.p[3][0] * 2 - 1;
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double img[3] = {unit(src.px(x, y)[0]), unit(src.px(x, y)[1]), unit(src.px(x, y)[2])};
            // Reads a window of half the texture's width and height, placed by p[4]: 0.3 makes u
            // start at 0.35 and end near 0.85.
            const double u = x * 0.5 / src.width + (1 - p.p[4][0]) * 0.5,
                         v = double(y) / src.height * 0.5 + (1 - p.p[4][1]) * 0.5;
            float tf[3];
            MP_tex2D16intBilinear(tex.width, tex.height, tex.data.data(), float(u * tex.width),
                                  float(v * tex.height), &tf[0], &tf[1], &tf[2]);
            double t[3] = {tf[0], tf[1], tf[2]};
            recolourModel(t, 0.0, dS);
            const double m = maskAt(p, 5, lumOf(p, img));
            for (int c = 0; c < 3; ++c) {
                const double d = std::clamp((1 - I) * img[c] + ((t[c] - 0.5) * k + 0.5) * I, 0.0, 1.0);
                out.px(x, y)[c] = stored((1 - m) * img[c] + m * d);
            }
        }
    return out;
}

void doubleSet(MP_Params& p) {
    p.p[0][0] = 0.28f; // slot 280 + int(3.08 + 0.05) = 283
    p.p[1][0] = 0.8f, p.p[2][0] = 0.7f, p.p[3][0] = 0.3f, p.p[4][0] = 0.3f, p.p[4][1] = 0.6f;
    std::copy(kMask, kMask + 12, p.p[5]);
}

// The automatic black and white point of a picture, as the light structure and the polarising filter end.
Image16 stretched(const Image16& img, MP_Params p) {
    // p is a copy, so clearing the settings and storing the luminance limits leaves the caller's
    // record unchanged. The clearing keeps the operator's own settings from reaching the second
    // kernel.
    std::memset(p.p, 0, sizeof(p.p));
    MP_UI_GetMinMaxLuminance(img.data.data(), float(img.width), float(img.height), &p.lummin, &p.lummax);
    Image16 out = img;
    MP_executeKernelOnCPU("MP_calcPixelautomaticbwpoint", img.width, img.height, img.data.data(),
                          out.data.data(), 6, 6, &p, -1, 0, 1);
    return out;
}

// Adds the recoloured texture to the picture, weighted by mask and intensity, and then stretches
// the result. The stretch uses limits measured over the whole lit picture, so one changed pixel
// can alter all the others.
Image16 lightModel(const Image16& src, const MP_Params& p) {
    const int slot = 110 + int(p.p[0][0] * 23.0f + 0.05f);
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    const double I = p.p[1][0], dH = (p.p[2][0] - 0.5) * 360, dS = p.p[3][0] * 2 - 1;
    Image16 lit(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double img[3] = {unit(src.px(x, y)[0]), unit(src.px(x, y)[1]), unit(src.px(x, y)[2])};
            const double u = x * 0.5 / src.width + (1 - p.p[4][0]) * 0.5,
                         v = double(y) / src.height * 0.5 + (1 - p.p[4][1]) * 0.5;
            float tf[3];
            MP_tex2D16intBilinear(tw, th, slotData(slot), float(u * tw), float(v * th), &tf[0], &tf[1],
                                  &tf[2]);
            double t[3] = {tf[0], tf[1], tf[2]};
            recolourModel(t, dH, dS);
            const double m = maskAt(p, 5, lumOf(p, img));
            for (int c = 0; c < 3; ++c)
                lit.px(x, y)[c] = stored(std::min(img[c] + m * I * t[c], 1.0));
        }
    return stretched(lit, p);
}

void lightSet(MP_Params& p) {
    p.p[0][0] = 0.1f; // slot 110 + int(2.35) = 112
    p.p[1][0] = 0.6f, p.p[2][0] = 0.35f, p.p[3][0] = 0.6f, p.p[4][0] = 0.4f, p.p[4][1] = 0.3f;
    std::copy(kMask, kMask + 12, p.p[5]);
}

// Dust is listed twice to reach both signs of f: 0.9 darkens and 0.15 brightens.
std::vector<testimg::KernelCase> cases() {
    return {
        {"MP_calcPixelStructureTone", toneSet, toneModel, 40},
        {"MP_calcPixelStructureDust", dustSet, dustModel, 0},
        {"MP_calcPixelStructureDust", [](MP_Params& p) { dustSet(p), p.p[3][0] = 0.15f; }, dustModel, 0},
        {"MP_calcPixelStructureFilmframe", [](MP_Params& p) { p.p[0][0] = 0.43f, p.p[1][0] = 0.8f; },
         filmframeModel, 1},
        {"MP_calcPixelStructureProjection",
         [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.6f, p.p[2][0] = 0.4f, p.p[3][0] = 1.0f; },
         projectionModel, 2},
        {"MP_calcPixelStructureVignette",
         [](MP_Params& p) {
             // d = 1.6 darkens, with a curved falloff (k = 1.4) and an off-centre window.
             p.p[0][0] = 0.25f, p.p[1][0] = 0.9f, p.p[2][0] = 0.4f, p.p[3][0] = 0.4f, p.p[3][1] = 0.6f;
         },
         vignetteModel, 2},
        {"MP_calcPixelStructureVignette",
         [](MP_Params& p) {
             // d = -1.2 brightens instead, with a linear falloff (k = 1) and a centred window.
             p.p[0][0] = 0.25f, p.p[1][0] = 0.2f, p.p[2][0] = 0.0f, p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
         },
         vignetteModel, 2},
        {"MP_calcPixelStructureStone",
         [](MP_Params& p) {
             p.p[0][0] = 0.26f, p.p[1][0] = 0.4f, p.p[2][0] = 0.6f, p.p[3][0] = 0.3f, p.p[4][0] = 0.3f;
             p.p[5][0] = 0.45f, p.p[5][1] = 0.55f;
         },
         stoneModel, 40},
        {"MP_calcPixelStructureDouble", doubleSet, doubleModel, 2},
        {"MP_calcPixelStructureLight", lightSet, lightModel, 3},
    };
}

TEST_F(LaterStructureTest, KernelsFollowTheirFormulas) {
    fillTextures();
    const Image16 src = testImage(43, 33);
    testimg::expectModels(cases(), src, 1000);
}

TEST_F(LaterStructureTest, InPlaceThreadCountsAndProductionPathAgree) {
    fillTextures();
    const Image16 src = testImage(29, 150);
    testimg::expectSameEverywhere(cases(), src);
}

TEST_F(LaterStructureTest, NeutralSettingsKeepThePictureAndTheDustPatternFollowsTheChance) {
    fillTextures();
    const Image16 src = testImage(40, 30);
    MP_Params p = testimg::kernelParams();
    dustSet(p);
    p.p[3][0] = 0.5f; // f = 0: factor 1024
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelStructureDust", src, p) == src);
    dustSet(p);
    const Image16 a = testimg::runKernel("MP_calcPixelStructureDust", src, p);
    // A second run with the same settings must repeat the first, so no random state may carry over
    // between runs. Changing p[4][0] to 0.5 then means 500 reseeding rounds instead of 12.
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelStructureDust", src, p) == a);
    p.p[4][0] = 0.5f;
    EXPECT_FALSE(testimg::runKernel("MP_calcPixelStructureDust", src, p) == a);

    MP_Params f = testimg::kernelParams();
    f.p[0][0] = 0.43f, f.p[1][0] = 0.0f;
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelStructureFilmframe", src, f) == src);
    MP_Params v = testimg::kernelParams();
    // The setting 0.5 makes d = 0, so the factor is 1 whatever the texture holds.
    v.p[0][0] = 0.25f, v.p[1][0] = 0.5f, v.p[2][0] = 0.3f;
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelStructureVignette", src, v) == src);
    MP_Params s = testimg::kernelParams();
    // Zero in p[2][0] makes the brightness factor 1, and zero in p[3][0] removes the shift, so
    // each pixel reads itself.
    s.p[0][0] = 0.26f, s.p[2][0] = 0.0f, s.p[3][0] = 0.0f;
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelStructureStone", src, s) == src);
    // a black pixel under the toning: ((1 - s) 0.001 + s 0.5) 0.999 before the mask, here a full mask
    MP_Params t = testimg::kernelParams();
    toneSet(t);
    // With s = 0.1 the expected value is (0.9 * 0.001 + 0.1 * 0.5) * 0.999 = 0.0508491. That stays
    // below 0.5, so the highlight step does not run.
    t.p[5][0] = 0.1f;
    for (int i = 1; i < 12; i += 2)
        t.p[7][i] = 1.0f;
    const Image16 black = testimg::flatField(8, 8, 0, 0, 0);
    EXPECT_EQ(testimg::runKernel("MP_calcPixelStructureTone", black, t).px(3, 3)[1],
              uint16_t(0.0508491 * 65535.0));
}

TEST_F(LaterStructureTest, EmptySlotOrMissingMemoryReturnsMinusOneAndLeavesTheTarget) {
    const Image16 src = testImage(20, 16);
    testimg::expectFailureLeavesTarget(cases(), src); // every slot empty
    // The slots are filled before the second round, so an empty slot can no longer be the cause
    // and the failure must come from the missing memory.
    fillTextures();
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr); // every later request fails up to that size
    testimg::expectFailureLeavesTarget(cases(), src);
    MP_ClearBuffer();
}

TEST_F(LaterStructureTest, DoubleExposureOfThePictureItselfLeavesTheSlotAlone) {
    const Image16 src = testImage(37, 29);
    MP_Params p = testimg::kernelParams();
    doubleSet(p);
    p.p[0][0] = 0.0f; // the first type: the picture is its own second exposure
    // A start value that differs from both 0 and -1, so a return code that was not written is
    // noticed.
    int code = -9;
    const Image16 out = testimg::runKernel("MP_calcPixelStructureDouble", src, p, &code);
    EXPECT_EQ(code, 0);
    EXPECT_LE(testimg::maxDifference(out, doubleModel(src, p)), 2);
    EXPECT_EQ(MP_UI_GetTexturePointer(280), nullptr); // the empty slot is neither written nor allocated
    p.p[1][0] = 0.0f;                                 // intensity 0 returns the input
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelStructureDouble", src, p) == src);
}
TEST_F(LaterStructureTest, LightWithoutIntensityOnlyStretchesAndKeepsTheCallersRecord) {
    fillTextures();
    const Image16 src = testImage(31, 23);
    MP_Params p = testimg::kernelParams();
    lightSet(p);
    p.p[1][0] = 0.0f;
    const MP_Params before = p;
    Image16 out(31, 23);
    // Calls the kernel directly so that the record it receives is this p, which can then be
    // compared with the copy. Only p.p is compared, not the luminance limits.
    ASSERT_EQ(MP_calcPixelStructureLight(31, 23, src.data.data(), out.data.data(), 6, 6, &p), 0);
    EXPECT_TRUE(out == stretched(src, p));
    EXPECT_EQ(std::memcmp(p.p, before.p, sizeof(p.p)), 0);
}
} // namespace
