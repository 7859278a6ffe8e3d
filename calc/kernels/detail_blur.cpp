// The blur kernels that sample along a path instead of a window: the directional blur and the motion-blur
// reduction along a drawn segment, the zoom blur towards a centre (Warp), the rotational blur about the
// image centre, and the focus blur, an edge-preserving window mean mixed in by the angle to a centre.
//
// Every main task reads the source and writes a scratch copy that the launcher copies into the destination,
// so source and destination may be one buffer.

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "detail_common.h"

#include <cmath>
#include <cstdint>

namespace {

using mp::kInv65535;

using mp::clamp16;
using mp::copyToDestination;
using mp::fillCurveTable;

// Masking-curve index of a colour in 0..1: its single-precision luminance as a 16-bit value.
inline int curveIndex(const MP_Params* p, const float* c) {
    // The narrowing to uint16_t wraps instead of clamping, which keeps the result within 0..65535,
    // the index range of the curve table.
    return int(uint16_t(int((p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]) * 65535.0f)));
}

// The glow mix of DirBlur and Warp: the mean a brightened towards min(1, (c0^2 + a^2) * 0.707).
inline float glow(float c0, float a, float g) {
    // The target u is not always brighter than the mean: with c0 = a it exceeds a only above about
    // 0.707. For 0.5 and 0.5 it is 0.354, so a full g darkens such a pixel, while 1 and 1 give
    // 1.414, capped to 1.
    float u = (c0 * c0 + a * a) * 0.707f;
    u = u > 1.0f ? 1.0f : u;
    return a * (1.0f - g) + u * g;
}

// Adds the channels of the pixel at (col, row), clamped into the image, to the sums.
inline void addClamped(const mp::LaunchBlock& b, int col, int row, float* sum) {
    // Needs an image of at least one row and column. The sums stay in 16-bit units, so the caller
    // divides by its sample count and scales by kInv65535.
    col = col < 0 ? 0 : (col >= b.width ? b.width - 1 : col);
    row = row < 0 ? 0 : (row >= b.height ? b.height - 1 : row);
    const uint16_t* q = b.src + (size_t(row) * size_t(b.width) + size_t(col)) * 3;
    sum[0] += float(q[0]);
    sum[1] += float(q[1]);
    sum[2] += float(q[2]);
}

// ---------------------------------------------------------------------------------------------------
// DirBlur and DirSharpen
// ---------------------------------------------------------------------------------------------------

struct DirBlock : mp::LaunchBlock {
    bool sharpen = false;
    // Read from p[0][0]: the glow share of DirBlur, or how far DirSharpen moves a pixel towards
    // its sharpened value.
    float amount = 0.0f; // glow or strength
    // Ends of the drawn segment in pixels. Just their difference enters the main task, so moving
    // the whole segment changes nothing.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool panorama = false;
};

// For a table pass y_start and y_end are table entries, not image rows.
void MP_TaskPre1_calcPixelDirBlur(TaskFuncParams tp) { fillCurveTable(tp, MP_temp_table, 2); }

void MP_TaskPre1_calcPixelDirSharpen(TaskFuncParams tp) {
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp2_table[i] = std::pow(float(i) / 65535.0f, 0.65f);
    fillCurveTable(tp, MP_temp_table, 2);
}

// Averages samples along a quarter of the segment's length, centred on the pixel, then mixes the
// result with the pixel by the masking curve. One task serves both modes, which differ just in how
// the mean is used.
void MP_Task_calcPixelDir(TaskFuncParams tp) {
    const auto& b = *static_cast<const DirBlock*>(tp.params_v);
    const int w = b.width;
    const float dx = b.x2 - b.x1, dy = b.y2 - b.y1;
    const float ex = dx / 4.0f, ey = dy / 4.0f;
    const int L = int(std::sqrt(ex * ex + ey * ey));
    // The stride s stays 1 until L passes 1000 by about 256 pixels, as 256^0.125 = 2; from there
    // every second position is sampled, so long paths cost less.
    int s = int(std::pow(float(L > 1000 ? L - 1000 : 0), 0.125f));
    s = s < 1 ? 1 : s;
    // Caps the positions at 500 times the preview scale, and at least 1 keeps the divisions below
    // valid when both ends of the segment coincide.
    int n = int(b.params->previewscalingfactor * 500.0f);
    n = L < n ? L : n;
    n = n < 1 ? 1 : n;
    // A step covers s positions, so the path length does not depend on the stride. For dx = 800,
    // dy = 0 and scale 1: L = n = 200, s = 1, and the samples run from x - 100 to x + 99 in steps
    // of one pixel.
    const float stepx = ex * float(s) / float(n), stepy = ey * float(s) / float(n);
    // n / s samples are summed, so s / n turns the sum into a mean: n = 500 with s = 2 gives 250
    // samples and a factor of 1/250.
    const float meanScale = float(s) / float(n) * kInv65535;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < w; ++x) {
            float px = float(x) - dx / 8.0f, py = float(y) - dy / 8.0f;
            float sum[3] = {0.0f, 0.0f, 0.0f};
            for (int k = 0; k < n; k += s, px += stepx, py += stepy) {
                int col = int(px), row = int(py);
                // Columns wrap by one width at most, which is enough while the path reaches no
                // further than one width from the pixel; addClamped holds any remainder at the
                // border. Rows are clamped in both modes.
                if (b.panorama) {
                    if (col < 0)
                        col += w;
                    else if (col >= w)
                        col -= w;
                }
                addClamped(b, col, row, sum);
            }
            const uint16_t* o0 = b.src + (size_t(y) * size_t(w) + size_t(x)) * 3;
            const float c0[3] = {float(o0[0]) * kInv65535, float(o0[1]) * kInv65535,
                                 float(o0[2]) * kInv65535};
            const float m = MP_temp_table[curveIndex(b.params, c0)];
            uint16_t* o = b.target + (size_t(y) * size_t(w) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) {
                const float a = sum[c] * meanScale;
                float f;
                if (b.sharpen) {
                    // Pushes the channel away from the blurred mean. With c0 = 0.5 and a = 0.4 the
                    // difference 0.1 gives p = 0.224 and k = 0.724; an amount of 0.5 then yields
                    // 0.612. Equal values give p = 0 and leave the channel as it is.
                    const float delta = std::fabs(a - c0[c]);
                    const float p = MP_temp2_table[clamp16(int(delta * 65535.0f))];
                    const float k = a >= c0[c] ? c0[c] - p : c0[c] + p;
                    f = k * b.amount + c0[c] * (1.0f - b.amount);
                } else {
                    f = glow(c0[c], a, b.amount);
                }
                // A curve value of 0 keeps the source pixel, 1 takes the full effect.
                o[c] = mp::toChannel(c0[c] * (1.0f - m) + f * m);
            }
        }
    }
}

int launchDir(const char* name, bool sharpen, int width, int height, const unsigned short* src,
              unsigned short* dst, int dstBpp, MP_Params* params) {
    DirBlock block;
    block.sharpen = sharpen;
    // Nothing is written to dst when this returns early, and its code goes to the caller
    // unchanged.
    if (const int c = mp::startCopyLaunch(block, width, height, src, dst, dstBpp, params); c != mp::kLaunch)
        return c;
    block.panorama = MP_UI_GetPanoramaMode() != 0;
    block.amount = params->p[0][0];
    block.x1 = params->p[1][0] * float(width);
    block.y1 = params->p[1][1] * float(height);
    block.x2 = params->p[1][2] * float(width);
    block.y2 = params->p[1][3] * float(height);
    // The tables must be filled before the main pass reads them, and the copy must come last: with
    // src equal to dst, an earlier write would feed blurred pixels into later samples.
    mp::runTablePass(sharpen ? MP_TaskPre1_calcPixelDirSharpen : MP_TaskPre1_calcPixelDirBlur, block);
    mp::runMainPass(MP_Task_calcPixelDir, block, mp::mainPassOf(name));
    copyToDestination(dst, block.target, width, height, dstBpp);
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Focus
// ---------------------------------------------------------------------------------------------------

struct FocusBlock : mp::LaunchBlock {
    // Distance of a notional viewpoint above the image, in units of the shorter side. A larger
    // value makes the sharp area around the centre wider.
    float dz = 2.0f;
    float cx = 0.5f, cy = 0.5f;
};

void MP_TaskPre1_calcPixelFocus(TaskFuncParams tp) {
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp3_table[i] = 1.0f / (float(i) / 65535.0f + 0.25f);
}

// Mixes the pixel with a window mean weighted by distance and luminance difference. There is no
// masking curve here; the position relative to the centre alone sets the mix.
void MP_Task_calcPixelFocusReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const FocusBlock*>(tp.params_v);
    const int w = b.width, h = b.height;
    const mp::ColumnWrap clip(w, false); // no wrap in panorama mode
    const mp::LumWeights lw(b.params);
    const float lr = b.params->lumr, lg = b.params->lumg, lb = b.params->lumb;
    // Offsets from the centre are measured in units of the shorter side on both axes, so the
    // falloff is circular on images that are not square.
    const float side = float(w < h ? w : h);
    const float dz2 = b.dz * b.dz;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const float ddy = (float(y) / float(h) - b.cy) * float(h) / side;
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = b.src + (size_t(y) * size_t(w) + size_t(x)) * 3;
            const float c0[3] = {float(px[0]) * kInv65535, float(px[1]) * kInv65535,
                                 float(px[2]) * kInv65535};
            const int L0 = int((lr * c0[0] + lg * c0[1] + lb * c0[2]) * 65535.0f);
            float W = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
            mp::forEachWindowSample(b, clip, x, y, [&](int kx, int ky, int col, int row) {
                const uint16_t* s = b.src + (size_t(row) * size_t(w) + size_t(col)) * 3;
                const int d = L0 - int(lw.of(s));
                // localexp holds the distance weights with its centre at [500][500], so offsets
                // may be negative down to -500.
                const float wt = localexp[ky + 500][kx + 500] * MP_temp3_table[clamp16(d < 0 ? -d : d)];
                W += wt;
                S[0] += wt * float(s[0]);
                S[1] += wt * float(s[1]);
                S[2] += wt * float(s[2]);
            });
            const float ddx = (float(x) / float(w) - b.cx) * float(w) / side;
            // alpha is the cosine of the angle at which the pixel is seen from the viewpoint above
            // the centre, raised to the fourth power by squaring twice. With dz = 0.5 and a
            // distance of 0.5 the cosine is 0.707 and alpha 0.25: a quarter source, three quarters
            // mean. dz must not be 0, or the centre would divide 0 by 0.
            float alpha = b.dz / std::sqrt(ddx * ddx + ddy * ddy + dz2);
            alpha = alpha * alpha;
            alpha = alpha * alpha;
            uint16_t* o = b.target + (size_t(y) * size_t(w) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                o[c] = mp::toChannel(c0[c] * alpha + S[c] / W * kInv65535 * (1.0f - alpha));
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Warp
// ---------------------------------------------------------------------------------------------------

struct WarpBlock : mp::LaunchBlock {
    // Upper bound of the samples per pixel; it also sets how far they reach towards the centre.
    float length = 1.0f;
    float glow = 0.0f;
    float cx = 0.0f, cy = 0.0f;
};

void MP_TaskPre1_calcPixelWarp(TaskFuncParams tp) { fillCurveTable(tp, MP_temp_table, 3); }

// Averages samples that start at the pixel and approach the centre, with more of them for pixels
// further out.
void MP_Task_calcPixelWarpReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const WarpBlock*>(tp.params_v);
    const int w = b.width, h = b.height;
    // A centre setting of 1 gives the full width or height, one past the last pixel, hence the
    // limit.
    const float cx = b.cx > float(w - 1) ? float(w - 1) : b.cx;
    const float cy = b.cy > float(h - 1) ? float(h - 1) : b.cy;
    const float D = std::sqrt(float(w) * float(w) + float(h) * float(h));
    int base = int(b.length);
    base = base < 1 ? 1 : base;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dist =
                std::sqrt((cx - float(x)) * (cx - float(x)) + (cy - float(y)) * (cy - float(y)));
            // The count grows with the distance relative to the image diagonal. With base = 251
            // and half the diagonal, 0.5^0.6 = 0.66 gives n = 165. At the centre itself the count
            // is raised to 1 and the mean is the pixel.
            int n = int(std::pow(dist / D, 0.6f) * float(base));
            n = n < 1 ? 1 : n;
            // Each step covers this fraction of the distance left, so samples crowd together near
            // the end. About exp(-0.003 * base) of the distance remains after n steps, nearly
            // independent of n: for base = 251 roughly 47 %, so the path covers a little over half
            // the way.
            const float move = float(base) * 0.003f / float(n);
            float px = float(x), py = float(y);
            float sum[3] = {0.0f, 0.0f, 0.0f};
            for (int k = 0; k < n; ++k) {
                // the segment between the pixel and the centre lies inside the image; clamp all the same
                int col = int(px), row = int(py);
                addClamped(b, col, row, sum);
                px += (cx - px) * move;
                py += (cy - py) * move;
            }
            const uint16_t* o0 = b.src + (size_t(y) * size_t(w) + size_t(x)) * 3;
            const float c0[3] = {float(o0[0]) * kInv65535, float(o0[1]) * kInv65535,
                                 float(o0[2]) * kInv65535};
            const float m = MP_temp_table[curveIndex(b.params, c0)];
            uint16_t* o = b.target + (size_t(y) * size_t(w) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) {
                const float a = sum[c] / float(n) * kInv65535;
                o[c] = mp::toChannel(c0[c] * (1.0f - m) + glow(c0[c], a, b.glow) * m);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// RadialBlur
// ---------------------------------------------------------------------------------------------------

struct RadialBlock : mp::LaunchBlock {
    // Samples per pixel, the pixel itself included; 0 leaves the image unchanged.
    int count = 0;    // K
    float phi = 0.0f; // angle factor
};

// One full turn of sine over the table. The main task also takes cosines from it, by reading a
// quarter turn (16384 entries) further on.
void MP_TaskPre1_calcPixelRadialBlur(TaskFuncParams tp) {
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::sin(float(i) * (1.0f / 65535.0f) * 2.0f * 3.1415927f);
}

// Averages samples on the arc that starts at the pixel and runs to one side around the image
// centre; the sign of phi picks the side.
void MP_Task_calcPixelRadialBlur(TaskFuncParams tp) {
    const auto& b = *static_cast<const RadialBlock*>(tp.params_v);
    const int w = b.width, h = b.height, K = b.count;
    // The angle step below is divided by the preview scale while the sample count is multiplied by
    // it, so a preview sweeps about the same angle. At scale 1, phi = pi gives a step of 0.36
    // degrees, and 200 samples span about 72 degrees.
    const float hw = float(w) * 0.5f, hh = float(h) * 0.5f;
    // Angles in fixed point, 2670136 units a radian: bits 8..23 are the table index.
    const int64_t step = K >= 1 ? int64_t(b.phi * 0.002f / b.params->previewscalingfactor * 2670136.0f) : 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = b.src + (size_t(y) * size_t(w) + size_t(x)) * 3;
            uint16_t* o = b.target + (size_t(y) * size_t(w) + size_t(x)) * 3;
            float sum[3] = {0.0f, 0.0f, 0.0f};
            int count = 0;
            const float rx = float(x) - hw, ry = float(y) - hh;
            const float rho = std::sqrt(rx * rx + ry * ry);
            // The quarter turn taken off here matches the formulas below: -sin(t - pi/2) = cos(t)
            // gives the column and cos(t - pi/2) = sin(t) the row.
            const int64_t a0 = int64_t((std::atan2(ry, rx) - 1.5707964f) * 2670136.0f);
            int64_t a = a0;
            for (int k = 0; k < K; ++k, a += step) {
                // A sample at the pixel's own angle is the pixel: the table's sine and cosine are not exact
                // enough to land on it again (at the middle angle every sample would drift to a neighbour).
                const uint16_t* q = px;
                if (a != a0) {
                    // The index is taken modulo 65536 as a non-negative value: a negative angle must not
                    // index before the table.
                    const int i = int((a >> 8) & 0xFFFF);
                    const int sx = int(hw - rho * MP_temp_table[i]);
                    const int sy = int(rho * MP_temp_table[(i + 16384) & 0xFFFF] + hh);
                    // Positions outside the image are dropped instead of clamped, so border pixels
                    // are not repeated in the mean; count then divides by the samples really
                    // taken.
                    if (sx < 0 || sx >= w || sy < 0 || sy >= h)
                        continue;
                    q = b.src + (size_t(sy) * size_t(w) + size_t(sx)) * 3;
                }
                sum[0] += float(q[0]);
                sum[1] += float(q[1]);
                sum[2] += float(q[2]);
                ++count;
            }
            // Happens only for K = 0, since the first sample of any arc is the pixel itself.
            if (count == 0) {
                o[0] = px[0];
                o[1] = px[1];
                o[2] = px[2];
                continue;
            }
            for (int c = 0; c < 3; ++c)
                o[c] = mp::toChannel(sum[c] * kInv65535 / float(count));
        }
    }
}

} // namespace

int MP_calcPixelDirBlur(int width, int height, const unsigned short* src, unsigned short* dst, int,
                        int dstBpp, MP_Params* params) {
    return launchDir("MP_calcPixelDirBlur", false, width, height, src, dst, dstBpp, params);
}

int MP_calcPixelDirSharpen(int width, int height, const unsigned short* src, unsigned short* dst, int,
                           int dstBpp, MP_Params* params) {
    return launchDir("MP_calcPixelDirSharpen", true, width, height, src, dst, dstBpp, params);
}

int MP_calcPixelFocus(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                      MP_Params* params) {
    FocusBlock block;
    if (const int c = mp::startCopyLaunch(block, width, height, src, dst, dstBpp, params); c != mp::kLaunch)
        return c;
    const mp::Window win = mp::windowFor(500.0f, params->p[0][0], params);
    // The window's values must be in the block before runWindowTablePass receives it.
    block.r = win.r;
    block.s = win.s;
    // Scales a squared distance so that the window corner, at 2 * r^2, lands on 65535: r = 100
    // gives 3.27675.
    block.m = 65535.0f / (2.0f * float(win.r) * float(win.r));
    // For settings in 0..1, dz runs from 0.01 to 2 and so stays above zero, which the main task
    // needs. A setting of 0.5 gives g = 1.58 and dz = 0.42.
    const float g = std::pow(1.0f - params->p[1][0], 0.33f) * 1.99f;
    block.dz = 2.0f - std::fabs(g);
    // Kept as fractions of the image, unlike Warp's centre, because the main task converts them
    // itself.
    block.cx = params->p[2][0];
    block.cy = params->p[2][1];
    mp::runWindowTablePass(block);
    mp::runTablePass(MP_TaskPre1_calcPixelFocus, block);
    mp::runMainPass(MP_Task_calcPixelFocusReduced, block, mp::mainPassOf("MP_calcPixelFocus"));
    copyToDestination(dst, block.target, width, height, dstBpp);
    return 0;
}

int MP_calcPixelWarp(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                     MP_Params* params) {
    WarpBlock block;
    if (const int c = mp::startCopyLaunch(block, width, height, src, dst, dstBpp, params); c != mp::kLaunch)
        return c;
    // Gives 1 to 501 for settings in 0..1; the added 1 leaves a single sample, the pixel itself,
    // at setting 0.
    block.length = params->p[0][0] * 500.0f + 1.0f;
    block.glow = params->p[1][0];
    block.cx = params->p[2][0] * float(width);
    block.cy = params->p[2][1] * float(height);
    mp::runTablePass(MP_TaskPre1_calcPixelWarp, block);
    mp::runMainPass(MP_Task_calcPixelWarpReduced, block, mp::mainPassOf("MP_calcPixelWarp"));
    copyToDestination(dst, block.target, width, height, dstBpp);
    return 0;
}

int MP_calcPixelRadialBlur(int width, int height, const unsigned short* src, unsigned short* dst, int,
                           int dstBpp, MP_Params* params) {
    RadialBlock block;
    if (const int c = mp::startCopyLaunch(block, width, height, src, dst, dstBpp, params); c != mp::kLaunch)
        return c;
    const float k = params->p[0][0] * 200.0f * params->previewscalingfactor;
    // A zero or negative setting becomes a count of 0, for which the main task copies the pixels
    // through.
    block.count = k > 0.0f ? int(k) : 0;
    // Maps settings 0..1 to pi..-pi. At 0.5 the angle is 0, each sample is the pixel itself and
    // the image stays as it was.
    block.phi = ((1.0f - params->p[1][0]) - 0.5f) * 2.0f * 3.1415927f;
    mp::runTablePass(MP_TaskPre1_calcPixelRadialBlur, block);
    mp::runMainPass(MP_Task_calcPixelRadialBlur, block, mp::mainPassOf("MP_calcPixelRadialBlur"));
    // Skipping this would leave dst untouched, as the main pass writes to the scratch copy alone.
    copyToDestination(dst, block.target, width, height, dstBpp);
    return 0;
}
