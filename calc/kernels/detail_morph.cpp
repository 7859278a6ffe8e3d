// Erosion, dilation and Doppler: a pixel becomes the mean of those pixels of its window whose luminance
// lies on one side of its own (darker, brighter, or any different), weighted by the luminance difference
// and a Gaussian of the distance. And the artefact removal: flat regions take a multi-scale mean, then the
// image is requantised with its quantisation error diffused into flat neighbours.

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_progress.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "detail_common.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using mp::kInv65535;

// Selects the luminance difference d that the main pass uses as a weight: own minus neighbour for
// Erode, the reverse for Dilate, the absolute value for Doppler. Neighbours with a d of 0 or less
// drop out.
enum class Morph { Erode, Dilate, Doppler };

// Carries one launch to its passes. launchMorph sets the image pointers before the luminance and
// curve passes, and r, sigma and share after them but before the main pass, which reads them.
struct MorphBlock : mp::LaunchBlock {
    Morph kind = Morph::Erode;
    float sigma = 1.0f;
    float share = 0.0f; // Gaussian share W
    bool panorama = false;
};

// Upper bound of the window radius. The weight table is sized from it (20 gives 41 x 41), so the
// main pass clamps r to it before filling the table.
constexpr int kMorphReach = 20;

// Fills the table that the main pass indexes with a pixel's luminance to get its blend factor, so
// it has to run first.
void MP_TaskPre1_calcPixelMorph(TaskFuncParams tp) { mp::fillCurveTable(tp, MP_temp2_table, 2); }

// Filters the rows y_start to y_end - 1. It reads src and lum and writes only target, so a
// neighbour is still seen unfiltered whatever order the rows are done in.
void MP_Task_calcPixelMorphReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const MorphBlock*>(tp.params_v);
    const int w = b.width, h = b.height;
    const int R = b.r < 0 ? 0 : (b.r > kMorphReach ? kMorphReach : b.r);
    // The spatial weights of this task; a width of 0 leaves only the flat share.
    static constexpr int kSide = 2 * kMorphReach + 1;
    float wt[kSide][kSide];
    const float s2 = b.sigma * b.sigma;
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
            // A sigma of 0 would divide by zero, so that case becomes a single peak at the centre.
            const float g = s2 > 0.0f ? std::exp(-float(dx * dx + dy * dy) / s2) : float(dx == 0 && dy == 0);
            // Mixes a Gaussian with a flat window: a share of 0 weights all offsets alike, a share
            // of 1 gives the pure Gaussian. The constant factor cancels out when acc is divided by
            // sum.
            wt[dy + kMorphReach][dx + kMorphReach] = (g * b.share + (1.0f - b.share)) * kInv65535;
        }
    // Columns wrapped by a modulo that stays inside the image however narrow it is.
    const mp::ColumnWrap wrap(w, b.panorama);
    const float lr = b.params->lumr, lg = b.params->lumg, lb = b.params->lumb;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        // Rows are cut at the top and bottom edge, in panorama mode too; only columns can wrap.
        const int y0 = y - R < 0 ? 0 : y - R;
        const int y1 = y + R >= h ? h - 1 : y + R;
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = b.src + (size_t(y) * size_t(w) + size_t(x)) * 3;
            const float c0[3] = {float(px[0]) * kInv65535, float(px[1]) * kInv65535,
                                 float(px[2]) * kInv65535};
            const int J = uint16_t(int((lr * c0[0] + lg * c0[1] + lb * c0[2]) * 65535.0f));
            int x0 = x - R, x1 = x + R;
            // Without wrapping the window is cut at the sides. With it x0 and x1 may lie outside
            // the image and are mapped column by column in the inner loop.
            if (!wrap.active()) {
                x0 = x0 < 0 ? 0 : x0;
                x1 = x1 >= w ? w - 1 : x1;
            }
            float sum = 0.0f, acc[3] = {0.0f, 0.0f, 0.0f};
            for (int yy = y0; yy <= y1; ++yy) {
                const uint16_t* lum = b.lum + size_t(yy) * size_t(w);
                const uint16_t* row = b.src + size_t(yy) * size_t(w) * 3;
                const float* wrow = wt[yy - y + kMorphReach] + kMorphReach - x;
                for (int xx = x0; xx <= x1; ++xx) {
                    // Only the pixel lookup takes the wrapped column. The spatial weight needs the
                    // unwrapped xx, because its distance from x is the real offset.
                    const int col = wrap.active() ? wrap(xx) : xx;
                    const int P = lum[col];
                    int d;
                    if (b.kind == Morph::Erode)
                        d = J - P;
                    else if (b.kind == Morph::Dilate)
                        d = P - J;
                    else
                        d = P > J ? P - J : J - P;
                    if (d <= 0)
                        continue;
                    // Larger differences pull harder. Eroding a pixel of luminance 30000 with
                    // neighbours of 20000 and 29000 at equal spatial weight gives them d = 10000
                    // and 1000, so the mean lands near 20800.
                    const float q = float(d) * wrow[xx];
                    const uint16_t* s = row + size_t(col) * 3;
                    sum += q;
                    acc[0] += q * float(s[0]);
                    acc[1] += q * float(s[1]);
                    acc[2] += q * float(s[2]);
                }
            }
            float f[3] = {c0[0], c0[1], c0[2]};
            // If no neighbour qualified, as in a flat area or at a local extreme, f keeps the
            // pixel's own colour and the division by zero is avoided.
            if (sum > 0.0f)
                for (int c = 0; c < 3; ++c)
                    f[c] = acc[c] * kInv65535 / sum;
            // The curve table decides by the pixel's own luminance how much of the effect is
            // applied: 0 keeps the source, 1 takes the window mean.
            const float m = MP_temp2_table[J];
            uint16_t* o = b.target + (size_t(y) * size_t(w) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                o[c] = mp::toChannel(c0[c] * (1.0f - m) + f[c] * m);
        }
    }
}

// Shared launcher of the three morph kernels. It returns the result of checkLaunch if that is not
// kLaunch, -1 if a buffer cannot be had, and 0 when done.
int launchMorph(const char* name, Morph kind, int width, int height, const unsigned short* src,
                unsigned short* dst, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const size_t pixels = size_t(width) * size_t(height);
    auto* lum = static_cast<uint16_t*>(std::malloc(pixels * 2));
    // The result goes to a scratch buffer of 6 bytes per pixel, since neighbours are still read
    // from src, which may be the same memory as dst. Only lum is freed here; the scratch block
    // stays with MP_UpdateBuffer.
    auto* target = lum ? static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(pixels) * 6)) : nullptr;
    if (!target) {
        std::free(lum);
        return -1;
    }
    MorphBlock block;
    block.kind = kind;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = target;
    block.lum = lum;
    block.params = params;
    block.panorama = MP_UI_GetPanoramaMode() != 0;
    mp::runRowPass(mp::MP_TaskPre2_luminance, block);
    mp::runTablePass(MP_TaskPre1_calcPixelMorph, block);
    const float sharp = params->p[1][0];
    // Settings of 0..1 map to a radius of 1..10: 0.5 gives 5.51, cut to 5. The extra 0.01 keeps a
    // product just below a whole number from losing a step.
    block.r = int(params->p[0][0] * 9.0f + 1.01f);
    // The Gaussian width grows with the radius, from half of it at sharp = 0 to all of it at sharp
    // = 1.
    block.sigma = float(block.r) * (0.5f * sharp + 0.5f);
    // The test keeps a negative setting away from pow, which would return NaN for the fractional
    // exponent.
    block.share = sharp > 0.0f ? std::pow(sharp, 0.75f) : 0.0f;
    mp::MainPass pass = mp::mainPassOf(name);
    pass.progressPeriod = block.r > 4 ? 4 : 8;
    mp::runMainPass(MP_Task_calcPixelMorphReduced, block, pass);
    mp::copyBack(dst, target, pixels * 6);
    std::free(lum);
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// RemoveArtifacts
// ---------------------------------------------------------------------------------------------------

struct ArtefactBlock : mp::LaunchBlock {
    int levels = 1;       // n
    float falloff = 1.0f; // 1 - p[0][0]
    // Smoothed image, three channels per pixel. The layer pass writes it, then the diffusion adds
    // errors to it in place.
    uint16_t* layer = nullptr;
    // Flatness per pixel, from 65535 for no variation downwards. It scales how much quantisation
    // error a pixel accepts.
    uint16_t* mask = nullptr;
};

// Sampling step for a window of half-width D, so large windows cost no more than small ones: D = 3
// gives 1, D = 7 gives 2, D = 15 gives 4. From D = 7 on, that is 8 samples per side.
inline int strideOf(int D) {
    int F = 1;
    for (int limit = 3; D > limit && F < 256; limit = limit * 2 + 1)
        F *= 2;
    return F;
}

// Builds layer and mask for its rows. It averages nested square windows around each pixel,
// measures the variation in them, and uses that to choose between source and mean.
void MP_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams tp) {
    const auto& b = *static_cast<const ArtefactBlock*>(tp.params_v);
    const int w = b.width, h = b.height, n = b.levels;
    const float e = 1.0f + 8.0f * b.falloff;
    float wt[16];
    // The weight falls from 1 at k = 0 and stays positive, as k never exceeds n. With n = 1, the k
    // = 1 window gets 2/3 to the power e: 0.67 for e = 1, about 0.03 for e = 9.
    for (int k = 0; k <= n && k < 16; ++k)
        wt[k] = std::pow(1.0f - float(k) / float(2 * n + 1), e);
    const float third = 0.3333f * kInv65535;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = b.src + (size_t(y) * size_t(w) + size_t(x)) * 3;
            const float own = float(px[0] + px[1] + px[2]) * third;
            float M[3] = {0.0f, 0.0f, 0.0f}, Ws = 0.0f, T = 0.0f;
            long N = 0;
            for (int k = 0; k < 16; ++k) {
                const int D = (1 << k) - 1;
                // Half-widths run 0, 1, 3, 7 and so on up to 2^n - 1, which keeps k within the
                // weights filled above. The first window is the pixel itself and always runs, so
                // Ws and N are never 0.
                if (D > (1 << n) || D >= w)
                    break;
                const int F = strideOf(D);
                float S[3] = {0.0f, 0.0f, 0.0f};
                for (int yy = y - D; yy <= y + D; yy += F) {
                    // Samples outside the image repeat the border pixel, so each window keeps its
                    // full sample count c.
                    const int row = yy < 0 ? 0 : (yy >= h ? h - 1 : yy);
                    const uint16_t* r = b.src + size_t(row) * size_t(w) * 3;
                    for (int xx = x - D; xx <= x + D; xx += F) {
                        const int col = xx < 0 ? 0 : (xx >= w ? w - 1 : xx);
                        const uint16_t* s = r + size_t(col) * 3;
                        S[0] += float(s[0]);
                        S[1] += float(s[1]);
                        S[2] += float(s[2]);
                        const float d = float(s[0] + s[1] + s[2]) * third - own;
                        T += d * d;
                    }
                }
                const int side = 2 * D / F + 1;
                const int c = side * side;
                for (int ch = 0; ch < 3; ++ch)
                    M[ch] += S[ch] * wt[k] / float(c);
                Ws += wt[k];
                N += c;
            }
            // Mean squared difference of brightness from the pixel itself, over the samples of all
            // windows.
            const float t = T / float(N);
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            b.mask[i] = uint16_t(int((1.0f - t) * 65535.0f));
            // The root of t is the typical difference; from 2/3 upwards the source is kept whole.
            // For t = 0.01, s is 0.15: 15 % source and 85 % mean.
            float s = std::sqrt(t) * 1.5f;
            if (s > 1.0f)
                s = 1.0f;
            for (int ch = 0; ch < 3; ++ch)
                b.layer[i * 3 + ch] = uint16_t(int(float(px[ch]) * s + M[ch] / Ws * (1.0f - s)));
        }
    }
}

// Adds a share of the error to one pixel not yet quantised. eps counts 1/128 and weight 1/16,
// hence the shift by 7 + 4 = 11 bits, while mask brings the 16-bit scale. Errors come from
// rounding down, so only the upper end is clamped.
inline void diffuse(uint16_t* px, const int* eps, int mask, int weight) {
    for (int c = 0; c < 3; ++c) {
        const int v = px[c] + ((eps[c] * mask * weight) >> 11);
        px[c] = uint16_t(v > 65535 ? 65535 : v);
    }
}

} // namespace

int MP_calcPixelErode(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                      MP_Params* params) {
    return launchMorph("MP_calcPixelErode", Morph::Erode, width, height, src, dst, params);
}

int MP_calcPixelDilate(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                       MP_Params* params) {
    return launchMorph("MP_calcPixelDilate", Morph::Dilate, width, height, src, dst, params);
}

int MP_calcPixelDoppler(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params) {
    return launchMorph("MP_calcPixelDoppler", Morph::Doppler, width, height, src, dst, params);
}

// Runs in two stages: the layer pass smooths into layer and fills mask, then a single loop
// quantises layer into dst. Nothing is written to dst before the layer pass has read src.
int MP_calcPixelRemoveArtifacts(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const size_t pixels = size_t(width) * size_t(height);
    auto* layer = static_cast<uint16_t*>(std::malloc(pixels * 6));
    auto* mask = static_cast<uint16_t*>(std::malloc(pixels * 2));
    if (!layer || !mask) {
        std::free(layer);
        std::free(mask);
        return -1;
    }
    ArtefactBlock block;
    block.width = width;
    block.height = height;
    // The layer pass reads the source: with two buffers the destination holds nothing of the image yet.
    block.src = src;
    block.params = params;
    block.layer = layer;
    block.mask = mask;
    block.falloff = 1.0f - params->p[0][0];
    block.levels = int(1.0f + 8.0f * params->p[1][0]);
    block.levels = block.levels < 1 ? 1 : (block.levels > 9 ? 9 : block.levels);
    // Number of quantisation steps per channel. A setting of 0 gives 65535 and 1 gives 14; the
    // tiny exponent makes it drop fast, to about 59 at 0.5.
    const float l = (1.0f - std::pow(params->p[2][0], 0.001f)) * 65521.0f + 14.0f;

    const float delta = _progressdelta;
    // The layer pass gets 70 % of the progress span. The global must be restored afterwards; the
    // loop below reports the remaining 0.7 to 1.0 from the saved delta.
    _progressdelta = delta * 0.7f;
    mp::runMainPass(MP_TaskLayer_calcPixelRemoveArtifacts, block,
                    mp::mainPassOf("MP_calcPixelRemoveArtifacts"));
    _progressdelta = delta;

    // Error diffusion, sequential by nature, on the calling thread.
    for (int y = 0; y < height; ++y) {
        if (_category >= 0 && y % 1024 == 0)
            C_AddMessage(_category, _progressstart + (float(y) / float(height) * 0.3f + 0.7f) * delta);
        for (int x = 0; x < width; ++x) {
            uint16_t* v = layer + (size_t(y) * size_t(width) + size_t(x)) * 3;
            int eps[3];
            uint16_t out[3];
            for (int c = 0; c < 3; ++c) {
                // v already holds the errors passed on by pixels to the left and above, which is
                // why the scan order matters.
                const float f = float(v[c]) * kInv65535;
                // Rounds down to a multiple of 1/l: with l = 14, f = 0.5 is exact at 7/14, while
                // 0.55 becomes 0.5 and leaves 0.05, an eps of 6.
                const float q = float(int(l * f)) / l;
                eps[c] = int((f - q) * 128.0f);
                out[c] = uint16_t(int(q * 65535.0f));
            }
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            // The error goes only to pixels still to be visited, in sixteenths and scaled by the
            // receiver's mask, so edges take up less of it than flat areas.
            if (x < width - 1)
                diffuse(v + 3, eps, mask[i + 1], 7);
            if (y < height - 1) {
                if (x > 1)
                    diffuse(v + size_t(width) * 3 - 3, eps, mask[i + size_t(width) - 1], 3);
                diffuse(v + size_t(width) * 3, eps, mask[i + size_t(width)], 5);
                if (x < width - 1)
                    diffuse(v + size_t(width) * 3 + 3, eps, mask[i + size_t(width) + 1], 1);
            }
            uint16_t* d = dst + i * 3;
            d[0] = out[0];
            d[1] = out[1];
            d[2] = out[2];
        }
    }
    std::free(layer);
    std::free(mask);
    return 0;
}
