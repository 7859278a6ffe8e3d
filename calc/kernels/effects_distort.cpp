// Distortions: "Verwirbeln" (Twirl), "Magnet" and "Airbag". Inverse mappings like the geometric
// transforms: each destination pixel fetches a bilinear sample from a displaced source point, black where
// the point leaves the picture, written into the scratch picture and copied back at the end so that the
// call may run in place. Sines and powers come from 65536-entry tables built before the rows.

#include "effects_common.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_samplers.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace mp_effects;

struct TwirlBlock : mp::LaunchBlock {
    float radius = 1.0f; // R
    float twist = 0.0f;  // T
    float zoom = 1.0f;   // Z
    float cx = 0.0f, cy = 0.0f;
};

struct MagnetBlock : mp::LaunchBlock {
    float k = 0.0f, size = 0.0f, zoom = 1.0f;
    float cx = 0.0f, cy = 0.0f;
};

struct AirbagBlock : mp::LaunchBlock {
    float exponent = 1.0f, zoom = 1.0f;
    float px = 0.5f, py = 0.5f;
};

void MP_TaskPre1_calcPixelTwirl(TaskFuncParams tp) { fillSineTable(tp); }

void MP_Task_calcPixelTwirlReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const TwirlBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const float dy = float(y) - b.cy;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float dx = float(x) - b.cx;
            const float r = std::sqrt(dx * dx + dy * dy);
            float theta = std::atan2(dy, dx) - 1.5707964f;
            if (r < b.radius) {
                const float f = 1.0f - r / b.radius;
                theta += r * b.twist * f * f;
            }
            float s = 0.0f, c = 0.0f;
            tableSinCos(theta, &s, &c);
            const float rz = r * 0.9995f / b.zoom;
            sampleOrBlack(b, b.cx - s * rz, b.cy + c * rz, out);
        }
    }
}

void MP_Task_calcPixelMagnetReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const MagnetBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, out += 3) {
            float ux = b.cx - float(x), uy = b.cy - float(y);
            const float l = std::sqrt(ux * ux + uy * uy);
            float xd = float(x), yd = float(y);
            if (l <= b.size) {
                if (l > 0.0f)
                    ux /= l, uy /= l;
                const float q = std::fabs(l / b.size - 0.5f) * 2.0f;
                const float q2 = q * q, q4 = q2 * q2;
                const float v = 1.0f - q4 * q4;
                xd += ux * v * b.k * b.size;
                yd += uy * v * b.k * b.size;
            }
            sampleOrBlack(b, (xd - b.cx) / b.zoom + b.cx, (yd - b.cy) / b.zoom + b.cy, out);
        }
    }
}

void MP_TaskPre1_calcPixelAirbag(TaskFuncParams tp) {
    const auto& b = *static_cast<const AirbagBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) * 2.0f * (1.0f / 65535.0f), b.exponent);
}

void MP_Task_calcPixelAirbagReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const AirbagBlock*>(tp.params_v);
    const float w = float(b.width), h = float(b.height);
    const float x0 = b.px * w, y0 = b.py * h;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const float v = (float(y) - y0) / h;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float u = (float(x) - x0) / w;
            const float len = std::sqrt(u * u + v * v);
            const int i = int(mp_sampler::safeCoord(len * 32767.0f));
            const float f = (1.0f / b.zoom) * MP_temp_table[i & 0xFFFF] / (len + 0.0001f);
            sampleOrBlack(b, x0 + u * f * w, y0 + v * f * h, out);
        }
    }
}

} // namespace

int MP_calcPixelTwirl(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                      MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<TwirlBlock>(width, height, src, params);
    block.radius = (params->p[0][0] + 0.001f) * float(width < height ? width : height) * 0.5f;
    block.twist = ((1.0f - params->p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    block.zoom = 1.0f + params->p[2][0];
    block.cx = params->p[3][0] * float(width);
    block.cy = params->p[3][1] * float(height);
    return runIntoScratch("MP_calcPixelTwirl", MP_TaskPre1_calcPixelTwirl, MP_Task_calcPixelTwirlReduced,
                          block, dst, dstBpp);
}

int MP_calcPixelMagnet(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                       MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<MagnetBlock>(width, height, src, params);
    block.k = (2.0f * params->p[0][0] - 1.0f) * 0.05f;
    block.size = float(width < height ? width : height) * params->p[1][0];
    block.zoom = 1.0f + params->p[2][0];
    block.cx = params->p[3][0] * float(width);
    block.cy = params->p[3][1] * float(height);
    return runIntoScratch("MP_calcPixelMagnet", nullptr, MP_Task_calcPixelMagnetReduced, block, dst, dstBpp);
}

int MP_calcPixelAirbag(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                       MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<AirbagBlock>(width, height, src, params);
    block.exponent = 1.0f + 0.5f * params->p[0][0];
    block.zoom = 1.0f + params->p[1][0];
    block.px = params->p[2][0];
    block.py = params->p[2][1];
    return runIntoScratch("MP_calcPixelAirbag", MP_TaskPre1_calcPixelAirbag, MP_Task_calcPixelAirbagReduced,
                          block, dst, dstBpp);
}
