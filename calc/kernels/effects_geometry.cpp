// Geometric transforms: the two mirrors, "Drehung" (Rotate), "Horizont ausrichten" (Horizon),
// "Perspektive korrigieren" (Perspective) and "Linsenkorrektur" (LensCorrection). All but the mirrors are
// inverse mappings: each destination pixel computes a source point and samples it bilinearly, black where
// the point leaves the picture. Every launcher writes into the shared scratch picture and copies it back at
// the end, since a source point may lie in rows another task has already overwritten when the call runs in
// place.

#include "effects_common.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_samplers.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace mp_effects;

// Rotation about a centre: Rotate and Horizon share it (Horizon without twist).
struct TurnBlock : mp::LaunchBlock {
    // Radians added to the pixel's polar angle. A quarter turn back is the neutral value, because
    // turnRows puts the sine into x and the cosine into y.
    float angle = 0.0f; // A
    float twist = 0.0f; // T, radians per pixel of radius
    // Magnification: turnRows divides the radius by it, so 2 reads source points half as far from
    // the centre and doubles the size. It must not be 0.
    float zoom = 1.0f;  // Z
    float cx = 0.0f, cy = 0.0f;
};

struct PerspectiveBlock : mp::LaunchBlock {
    // With sv and sh at 0 both logarithms become ln(1) = 0 and only the scaling by z remains. z
    // multiplies distances from the centre, so a value below 1 enlarges.
    float sv = 0.0f, sh = 0.0f, z = 1.0f;
    float cx = 0.0f, cy = 0.0f;
};

struct LensBlock : mp::LaunchBlock {
    float s = 0.0f;             // strength 0..9.9
    float px = 0.5f, py = 0.5f; // position as fractions of width and height
};

// The casts to size_t come before the products, so that the offset of a large picture is not
// computed in int.
inline uint16_t* rowOf(const mp::LaunchBlock& b, int y) { return b.target + size_t(y) * size_t(b.width) * 3; }

// Pixel x takes pixel width - 1 - x of the same row: with a width of 4, column 0 reads column 3.
// An odd width leaves the middle column where it is.
void MP_Task_calcPixelXFlip(TaskFuncParams tp) {
    const auto& b = *static_cast<const mp::LaunchBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = rowOf(b, y);
        for (int x = 0; x < b.width; ++x) {
            const uint16_t* from = in + size_t(b.width - 1 - x) * 3;
            out[3 * x] = from[0];
            out[3 * x + 1] = from[1];
            out[3 * x + 2] = from[2];
        }
    }
}

// Row y is read from height - 1 - y, which usually lies outside the task's own band. The channel
// order stays as it is, so a row can be copied value by value.
void MP_Task_calcPixelYFlip(TaskFuncParams tp) {
    const auto& b = *static_cast<const mp::LaunchBlock*>(tp.params_v);
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(b.height - 1 - y) * row;
        uint16_t* out = rowOf(b, y);
        for (size_t i = 0; i < row; ++i)
            out[i] = in[i];
    }
}

// The table pass has to be complete before the rows start, because turnRows takes its sines and
// cosines through tableSinCos.
void MP_TaskPre1_calcPixelRotate(TaskFuncParams tp) { fillSineTable(tp); }
void MP_TaskPre1_calcPixelHorizon(TaskFuncParams tp) { fillSineTable(tp); }

// Turns each destination pixel into polar form around the centre, changes radius and angle, and
// samples the source there. It depends only on the block and the row range, so bands can run in
// any order.
void turnRows(const TurnBlock& b, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        uint16_t* out = rowOf(b, y);
        const float dy = float(y) - b.cy;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float dx = float(x) - b.cx;
            // This is the radius in the source, already divided by the zoom. The factor 0.9995
            // draws it in a little: 1000 pixels from the centre become 999.5, which at neutral
            // settings puts border points just inside the picture.
            const float r = std::sqrt(dx * dx + dy * dy) * 0.9995f / b.zoom;
            // The twist grows with the source radius, so the centre stays put while the rim turns
            // furthest.
            const float theta = std::atan2(dy, dx) + b.angle + r * b.twist;
            float s = 0.0f, c = 0.0f;
            tableSinCos(theta, &s, &c);
            // With an angle of -pi/2 the sine of theta is -cos(phi) and its cosine is sin(phi),
            // phi being the pixel's own direction. The point is then cx + r cos(phi), cy + r
            // sin(phi), which is the pixel itself apart from the 0.9995.
            sampleOrBlack(b, b.cx - r * s, b.cy + r * c, out);
        }
    }
}

void MP_Task_calcPixelRotateReduced(TaskFuncParams tp) {
    turnRows(*static_cast<const TurnBlock*>(tp.params_v), tp.y_start, tp.y_end);
}
void MP_Task_calcPixelHorizonReduced(TaskFuncParams tp) {
    turnRows(*static_cast<const TurnBlock*>(tp.params_v), tp.y_start, tp.y_end);
}

// Works in three steps: scale about the centre, pull by a logarithm of the vertical offset, then
// pull by a logarithm of the horizontal offset. Each step starts from the previous result, so
// their order is part of the picture's shape.
void MP_Task_calcPixelPerspectiveReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const PerspectiveBlock*>(tp.params_v);
    const float w = float(b.width), h = float(b.height);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = rowOf(b, y);
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float x1 = (float(x) - b.cx) * b.z + b.cx;
            const float y1 = (float(y) - b.cy) * b.z + b.cy;
            // Example: h = 1000, y1 - cy = 500 and sv = -0.5 give ln(0.75), about -0.29. The
            // source point then lies 29 % further from the centre, so the content of that row
            // shrinks. Rows on the other side of the centre are enlarged instead.
            const float m = std::log((y1 - b.cy) / h * b.sv + 1.0f);
            const float x2 = x1 - (x1 - b.cx) * m;
            const float y2 = y1 - (y1 - b.cy) * m;
            // The horizontal step uses x2, not x1, so it sees the column after the vertical
            // correction.
            const float n = std::log((x2 - b.cx) / w * b.sh + 1.0f);
            sampleOrBlack(b, x2 - (x2 - b.cx) * n, y2 - (y2 - b.cy) * n, out);
        }
    }
}

// Pulls each source point towards the middle of the picture by a factor alpha that falls with the
// distance from the chosen position. It interpolates with its own fixed-point code instead of
// calling sampleOrBlack.
void MP_Task_calcPixelLensCorrectionReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const LensBlock*>(tp.params_v);
    const float w = float(b.width), h = float(b.height);
    // Distances are measured in units of the shorter side, so the distortion stays circular in a
    // picture that is not square.
    const float m = b.width < b.height ? w : h;
    // At strength 0 dz is 10 and alpha stays near 1 (about 0.9988 at a distance of 0.5). At 9.9 dz
    // is 0.1 and the same distance gives about 0.2, a strong pull inwards.
    const float dz = 10.0f - b.s;
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = rowOf(b, y);
        const float dy = (float(y) / h - b.py) * h / m;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float dx = (float(x) / w - b.px) * w / m;
            const float alpha = dz / std::sqrt(dx * dx + dy * dy + dz * dz);
            // The position only decides how strong the pull is at a pixel. The pull itself goes to
            // the picture's centre, so moving the position does not move the fixed point.
            const float xs = (float(x) - w * 0.5f) * alpha + w * 0.5f;
            const float ys = (float(y) - h * 0.5f) * alpha + h * 0.5f;
            // The coordinates go through safeCoord first, since converting NaN or a value outside
            // the range of int is undefined in C++.
            const int x0 = int(mp_sampler::safeCoord(xs)), y0 = int(mp_sampler::safeCoord(ys));
            // a strength a preset drove out of range may give NaN: black, like any point outside
            if (!(xs == xs && ys == ys) || x0 < 0 || x0 >= b.width || y0 < 0 || y0 >= b.height) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            // In the last column and row the neighbour is the pixel itself, so the interpolation
            // reads nothing beyond the source.
            const int x1 = x0 + 1 < b.width ? x0 + 1 : b.width - 1;
            const int y1 = y0 + 1 < b.height ? y0 + 1 : b.height - 1;
            // Weights in 14-bit fixed point: a fraction of 0.25 becomes 4096.
            const int fy = int((ys - float(y0)) * 16384.0f), fx = int((xs - float(x0)) * 16384.0f);
            const uint16_t* p00 = b.src + size_t(y0) * row + size_t(x0) * 3;
            const uint16_t* p10 = b.src + size_t(y0) * row + size_t(x1) * 3;
            const uint16_t* p01 = b.src + size_t(y1) * row + size_t(x0) * 3;
            const uint16_t* p11 = b.src + size_t(y1) * row + size_t(x1) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                // The two weights add up to 16384, so the sum is at most 16384 * 65535, about
                // 1.07e9, and fits an int. The shift brings it back to channel range.
                const int left = (fy * int(p01[ch]) + (16384 - fy) * int(p00[ch])) >> 14;
                const int right = (fy * int(p11[ch]) + (16384 - fy) * int(p10[ch])) >> 14;
                out[ch] = uint16_t((fx * right + left * (16384 - fx)) >> 14);
            }
        }
    }
}

} // namespace

int MP_calcPixelXFlip(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                      MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<mp::LaunchBlock>(width, height, src, params);
    return runIntoScratch("MP_calcPixelXFlip", nullptr, MP_Task_calcPixelXFlip, block, dst, dstBpp);
}

int MP_calcPixelYFlip(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                      MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<mp::LaunchBlock>(width, height, src, params);
    return runIntoScratch("MP_calcPixelYFlip", nullptr, MP_Task_calcPixelYFlip, block, dst, dstBpp);
}

int MP_calcPixelRotate(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                       MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<TurnBlock>(width, height, src, params);
    // p = 0.5 gives -0.25 of a turn, the neutral angle for turnRows. The range 0..1 covers one
    // full turn around it.
    block.angle = ((1.0f - params->p[0][0]) - 0.75f) * kTwoPi;
    // Neutral at 0.5. Dividing by the preview factor keeps the swirl the same at every size: at a
    // factor of 0.5 the radii are half as long and the twist per pixel is twice as large.
    block.twist = ((1.0f - params->p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    block.zoom = 1.0f + params->p[2][0];
    block.cx = params->p[3][0] * float(width);
    block.cy = params->p[3][1] * float(height);
    return runIntoScratch("MP_calcPixelRotate", MP_TaskPre1_calcPixelRotate, MP_Task_calcPixelRotateReduced,
                          block, dst, dstBpp);
}

int MP_calcPixelHorizon(int width, int height, const unsigned short* src, unsigned short* dst, int,
                        int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<TurnBlock>(width, height, src, params);
    // p = 0.5 gives 0.75 of a turn, the same direction as the -0.25 in Rotate. The division by 18
    // limits the range to 1/36 of a turn, 10 degrees, to either side. The twist keeps its default
    // of 0.
    block.angle = ((1.0f - (params->p[0][0] - 0.5f) / 18.0f + 0.5f) - 0.75f) * kTwoPi;
    block.zoom = 1.0f + params->p[1][0];
    block.cx = params->p[2][0] * float(width);
    block.cy = params->p[2][1] * float(height);
    return runIntoScratch("MP_calcPixelHorizon", MP_TaskPre1_calcPixelHorizon,
                          MP_Task_calcPixelHorizonReduced, block, dst, dstBpp);
}

int MP_calcPixelPerspective(int width, int height, const unsigned short* src, unsigned short* dst, int,
                            int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<PerspectiveBlock>(width, height, src, params);
    // Both strengths run from 0.5 down to -0.5 and are 0 in the middle of the control.
    block.sv = -(params->p[0][0] - 0.5f);
    block.sh = -(params->p[1][0] - 0.5f);
    // The reciprocal is needed because the task multiplies by z: p = 1 gives 0.5 and thus double
    // size.
    block.z = 1.0f / (1.0f + params->p[2][0]);
    block.cx = params->p[3][0] * float(width);
    block.cy = params->p[3][1] * float(height);
    return runIntoScratch("MP_calcPixelPerspective", nullptr, MP_Task_calcPixelPerspectiveReduced, block, dst,
                          dstBpp);
}

int MP_calcPixelLensCorrection(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<LensBlock>(width, height, src, params);
    // The eighth root spreads the weak end of the control: 0.01 already gives a strength of about
    // 5.6, and 0.5 about 9.1. A negative p makes pow return NaN, which the task turns into black.
    block.s = std::pow(params->p[0][0], 0.125f) * 9.9f;
    block.px = params->p[1][0];
    block.py = params->p[1][1];
    return runIntoScratch("MP_calcPixelLensCorrection", nullptr, MP_Task_calcPixelLensCorrectionReduced,
                          block, dst, dstBpp);
}
