// The non-local-means kernels: two noise reducers and two sharpeners sharing one filter. Every pixel's
// estimate is the weighted mean of the candidates of a diamond search window, each weighted by how well
// the diamond patch around it matches the patch around the pixel. The "Chrominance" members compare and
// weight channel by channel, the "Luminance" members compare the patches' luminance and weight all
// channels alike.
//
// The main pass reads only a float copy of the source that a pre-pass made in the scratch block and
// writes straight into the destination, so source and destination may be one buffer.

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "buildform.h"
#include "detail_nlmeans.h"

#include <cmath>
#include <cstdint>

namespace {

using mp::kInv65535;

// Patch radius and search radius by quality index. The cost grows with both: index 9 has a patch
// of 25 points and a search diamond of 221 candidates, so up to 5525 point comparisons per pixel.
constexpr int kQualityKernel[10] = {1, 1, 2, 2, 2, 3, 3, 3, 3, 3};
constexpr int kQualitySearch[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The patch-weight table has room for offsets -20..20.
constexpr int kMaxReach = 20;

// The choice fixes three things: whether patches are compared by channel or by luminance, the
// strength factor, and whether the estimate replaces the pixel or is pushed away from it.
enum class Member { DeNoise, DeNoiseLum, Sharpen, LumSharpen };

bool isLuminance(Member m) { return m == Member::DeNoiseLum || m == Member::LumSharpen; }

float strengthFactor(Member m) { return isLuminance(m) ? 0.09f : 0.27f; }

// Settings of one launch, filled by launchNlm before the first pass and only read by the passes.
struct NlmBlock : mp::LaunchBlock {
    Member member = Member::DeNoise;
    // Filter strength: the larger it is, the more a poorly matching patch still counts. It must
    // not be 0, as the weight table divides by its square.
    float h = 0.000001f;
    int K = 1;
    int L = 1;
    bool cutTips = false; // the later form's luminance members drop the tips of the K = 3 diamond
    float* copy = nullptr;
    // Is 3 for colour alone, or 4 with the luminance stored behind the colour; the buffer size and
    // all pixel offsets depend on it.
    int stride = 3; // floats per pixel of the copy
};

// Fills both tables for the entries y_start to y_end - 1, which are table indices here, not rows.
void MP_TaskPre2_calcPixelNlm(TaskFuncParams tp) {
    const auto& b = *static_cast<const NlmBlock*>(tp.params_v);
    const float k = 1.0f / (b.h * b.h);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float d = float(i) * kInv65535;
        // The index stands for a patch distance of i / 65535. With h = 0.01, entry 655 is a
        // distance of about 0.01 and gets a weight of about 0.37; entry 0 is always 1.
        MP_temp_table[i] = std::exp(-(d * d) * k);
    }
    const float* c = b.params->p[2];
    // The curve's six points lie in p[2] as pairs, but the call takes the six even entries first
    // and then the six odd ones.
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3],
                        c[5], c[7], c[9], c[11]);
}

void MP_TaskPre1_calcPixelNlm(TaskFuncParams tp) {
    const auto& b = *static_cast<const NlmBlock*>(tp.params_v);
    const MP_Params* p = b.params;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* s = b.src + size_t(y) * size_t(b.width) * 3;
        float* o = b.copy + size_t(y) * size_t(b.width) * size_t(b.stride);
        for (int x = 0; x < b.width; ++x, s += 3, o += b.stride) {
            o[0] = float(s[0]) * kInv65535;
            o[1] = float(s[1]) * kInv65535;
            o[2] = float(s[2]) * kInv65535;
            // Computing the luminance once here lets the patch comparison read one float per
            // point.
            if (b.stride == 4)
                o[3] = p->lumr * o[0] + p->lumg * o[1] + p->lumb * o[2];
        }
    }
}

inline int clampReach(int v) { return v < 0 ? 0 : (v > kMaxReach ? kMaxReach : v); }
inline int imin(int a, int b) { return a < b ? a : b; }
inline int imax(int a, int b) { return a > b ? a : b; }
inline int iabs(int a) { return a < 0 ? -a : a; }

// Filters the rows y_start to y_end - 1. For each pixel it lists the patch points, compares that
// patch at each candidate position, and blends the weighted mean with the pixel by the curve.
void MP_Task_calcPixelNlmReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const NlmBlock*>(tp.params_v);
    const int W = b.width, H = b.height, K = clampReach(b.K), L = clampReach(b.L), st = b.stride;
    const bool lum = isLuminance(b.member);
    const MP_Params* p = b.params;
    // Patch weights exp(-(i^2 + j^2)) with the patch-weight scale 1.
    float G[2 * kMaxReach + 1][2 * kMaxReach + 1];
    for (int j = -K; j <= K; ++j)
        for (int i = -K; i <= K; ++i)
            G[j + kMaxReach][i + kMaxReach] = std::exp(-float(i * i + j * j));
    const int maxPoints = (2 * kMaxReach + 1) * (2 * kMaxReach + 1);
    long offs[maxPoints];
    float wts[maxPoints];
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < W; ++x) {
            const float* u = b.copy + (size_t(y) * size_t(W) + size_t(x)) * size_t(st);
            // The patch is cut where it would leave the image around this pixel, so its point list
            // has to be rebuilt per pixel.
            const int kx0 = imax(-K, -x), kx1 = imin(K, W - 1 - x);
            const int ky0 = imax(-K, -y), ky1 = imin(K, H - 1 - y);
            int n = 0;
            float gsum = 0.0f;
            for (int j = ky0; j <= ky1; ++j) {
                int i0 = imax(kx0, -(K - iabs(j))), i1 = imin(kx1, K - iabs(j));
                if (b.cutTips && iabs(j) > 2)
                    continue;
                // For K = 3 this removes the four points at distance 3 on the axes, leaving 21 of
                // 25.
                if (b.cutTips) {
                    i0 = imax(i0, -2);
                    i1 = imin(i1, 2);
                }
                for (int i = i0; i <= i1; ++i) {
                    // Offsets count floats, not pixels, and hold for any candidate, since the same
                    // shape is laid around both pixels.
                    offs[n] = (long(j) * W + i) * st;
                    wts[n] = G[j + kMaxReach][i + kMaxReach];
                    gsum += wts[n];
                    ++n;
                }
            }
            // Normalising by the points actually used keeps distances at the border comparable
            // with those inside. The centre point has weight 1, so gsum is never 0.
            const float ginv = 1.0f / gsum;
            float num[3] = {0.0f, 0.0f, 0.0f}, den[3] = {0.0f, 0.0f, 0.0f};
            // Limits the shift so that the candidate's patch stays inside too, which spares a
            // bounds check per point. With y = 1 and K = 3 the patch starts at row 0, so dy0 is 0;
            // at y = 50 and L = 10 it is -10.
            const int dy0 = imax(0, y - L + ky0) - (y + ky0);
            const int dy1 = imin(H - 1, y + L + ky1) - (y + ky1);
            for (int dy = dy0; dy <= dy1; ++dy) {
                // The allowed width shrinks with the row distance, which gives the search window
                // its diamond shape.
                const int hw = L - iabs(dy);
                const int dx0 = imax(0, x - hw + kx0) - (x + kx0);
                const int dx1 = imin(W - 1, x + hw + kx1) - (x + kx1);
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const float* c = u + (long(dy) * W + dx) * st;
                    if (lum) {
                        float d = 0.0f;
                        for (int k = 0; k < n; ++k) {
                            const float e = c[offs[k] + 3] - u[offs[k] + 3];
                            d += wts[k] * e * e;
                        }
                        // Turns the mean squared difference into a table index. The pixel itself
                        // is one of the candidates, with distance 0 and weight 1, so den cannot
                        // end up 0.
                        int q = int(65535.0f * (d * ginv));
                        const float w = MP_temp_table[q > 65535 ? 65535 : q];
                        for (int ch = 0; ch < 3; ++ch) {
                            num[ch] += w * c[ch];
                            den[ch] += w;
                        }
                    } else {
                        float d0 = 0.0f, d1 = 0.0f, d2 = 0.0f;
                        for (int k = 0; k < n; ++k) {
                            const float* cc = c + offs[k];
                            const float* uu = u + offs[k];
                            const float e0 = cc[0] - uu[0], e1 = cc[1] - uu[1], e2 = cc[2] - uu[2];
                            d0 += wts[k] * e0 * e0;
                            d1 += wts[k] * e1 * e1;
                            d2 += wts[k] * e2 * e2;
                        }
                        const float d[3] = {d0, d1, d2};
                        // Each channel has its own distance and weight, so a candidate may count
                        // for red and hardly for blue.
                        for (int ch = 0; ch < 3; ++ch) {
                            int q = int(65535.0f * (d[ch] * ginv));
                            const float w = MP_temp_table[q > 65535 ? 65535 : q];
                            num[ch] += w * c[ch];
                            den[ch] += w;
                        }
                    }
                }
            }
            const float l = p->lumr * u[0] + p->lumg * u[1] + p->lumb * u[2];
            // The curve sets by luminance how much of the filter is applied; the mask keeps the
            // index within the 65536 entries.
            const float v = MP_temp2_table[int(65535.0f * l) & 0xFFFF];
            uint16_t* o = b.target + (size_t(y) * size_t(W) + size_t(x)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float e = num[ch] / den[ch];
                float f = e;
                // Sharpening adds back what the filter took away, u - e, once here and 1.2 times
                // in the luminance member.
                if (b.member == Member::Sharpen)
                    f = 2.0f * u[ch] - e;
                else if (b.member == Member::LumSharpen)
                    f = u[ch] + 1.2f * (u[ch] - e);
                const float out = u[ch] * (1.0f - v) + f * v;
                // A sharpened value can leave 0..1: u = 0.9 and e = 0.7 give 1.1. A noise reducer
                // only mixes the pixel with a mean of 0..1 values.
                if (b.member == Member::DeNoise || b.member == Member::DeNoiseLum)
                    o[ch] = uint16_t(65535.0f * out);
                else
                    o[ch] = mp::toChannel(out);
            }
        }
    }
}

// Higher quality makes rows slower, so the period gets shorter; the channel-wise members reach 1
// at index 5, the luminance members at 6.
int progressPeriod(Member m, int q) {
    if (!isLuminance(m))
        return q > 4 ? 1 : 4;
    if (q > 5)
        return 1;
    return q >= 2 ? 4 : 8;
}

// Common path of the four kernels. The stride must be known before the buffer is sized, and h
// before the table pass; the copy must be complete before the main pass starts overwriting dst.
int launchNlm(const char* name, Member member, int width, int height, const unsigned short* src,
              unsigned short* dst, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    NlmBlock block;
    block.member = member;
    block.stride = isLuminance(member) ? 4 : 3;
    // Multiplied in 64 bits, because 20000 x 20000 pixels with four floats need 6.4 billion bytes.
    // The buffer is not freed here.
    auto* copy = static_cast<float*>(
        MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * uint64_t(block.stride) * sizeof(float)));
    if (!copy)
        return -1;
    const int q = mp::nlmeansQualityIndex(params->p[1][0]);
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = dst;
    block.params = params;
    block.copy = copy;
    block.h = mp::nlmeansStrength(strengthFactor(member), params->p[0][0], params->previewscalingfactor);
    block.K = kQualityKernel[q];
    block.L = kQualitySearch[q];
    block.cutTips = isLuminance(member) && block.K == 3 && lumivo::isLaterForm();
    mp::runTablePass(MP_TaskPre2_calcPixelNlm, block);
    mp::runRowPass(MP_TaskPre1_calcPixelNlm, block);
    mp::MainPass pass = mp::mainPassOf(name);
    pass.progressPeriod = progressPeriod(member, q);
    mp::runMainPass(MP_Task_calcPixelNlmReduced, block, pass);
    return 0;
}

} // namespace

namespace mp {

// Maps 0..1 to an index of 0..9: 0.5 gives 4.6, cut to 4. The added 0.1 keeps steps such as 1/9
// from falling one short through rounding.
int nlmeansQualityIndex(float quality) {
    // A stored value outside 0..1 (an edited preset) must not index outside the ten-entry tables.
    const float t = quality * 9.0f + 0.1f;
    // Written as a negation so that NaN ends here as well as zero and negative values.
    if (!(t > 0.0f))
        return 0;
    // The comparison comes before the cast, as converting a float beyond the range of int is
    // undefined.
    return t >= 9.0f ? 9 : int(t);
}

// Returns h for the weight table. Strength acts squared, which gives finer control at the low end,
// and the small constant keeps h above 0 when strength is 0.
float nlmeansStrength(float factor, float strength, float previewScaling) {
    // Weakens the filter for a reduced preview: a scaling of 1 gives 1, 0.75 gives 0.5. The
    // scaling must not exceed 1, or the root of a negative number makes h NaN.
    const float scale = 1.0f - std::pow(1.0f - previewScaling, 0.5f);
    return strength * strength * factor * scale + 0.000001f;
}

} // namespace mp

int MP_calcPixelDeNoiseHD(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    return launchNlm("MP_calcPixelDeNoiseHD", Member::DeNoise, width, height, src, dst, params);
}

int MP_calcPixelDeNoiseLumHD(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    return launchNlm("MP_calcPixelDeNoiseLumHD", Member::DeNoiseLum, width, height, src, dst, params);
}

int MP_calcPixelHDSharpen(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    return launchNlm("MP_calcPixelHDSharpen", Member::Sharpen, width, height, src, dst, params);
}

// One weight serves all three channels here, so a candidate enters the mean with its colour
// intact.
int MP_calcPixelHDLumSharpen(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    return launchNlm("MP_calcPixelHDLumSharpen", Member::LumSharpen, width, height, src, dst, params);
}
