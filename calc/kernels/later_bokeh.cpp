// "Bokeh": the picture blurred with the shape of a lens aperture taken from a texture, each neighbour
// weighted by the aperture and by a power of its luminance, so that bright spots open into discs or
// polygons. The gather runs on a copy scaled down by the precision slider and is scaled back at the end.

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_preview.h"
#include "MP_samplers.h"
#include "later_kernels.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Blocks come from malloc, so they must be released with free; the default delete of unique_ptr
// would not match that allocation.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Block = std::unique_ptr<T, FreeDeleter>;

// The memory is uninitialised and no constructors run, so this suits plain number types only. A
// failed malloc gives an empty Block, which the caller has to test.
template <typename T>
Block<T> allocBlock(size_t count) {
    return Block<T>(static_cast<T*>(std::malloc(count * sizeof(T))));
}

// State shared by the passes. The pointers are borrowed from MP_calcPixelBokehBlur, which keeps
// the owning blocks alive until it returns.
struct BokehBlock : mp::LaunchBlock {
    int scaledW = 0, scaledH = 0;
    const uint16_t* scaled = nullptr; // the scaled source
    uint16_t* gathered = nullptr;     // the scaled result
    float* record = nullptr;          // R, G, B and weight of every scaled pixel
    // The aperture plane of maskW × maskH bytes, followed by maskH first columns and then maskH
    // last columns.
    const unsigned char* mask = nullptr;
    int maskW = 0, maskH = 0;
    // Width and height of the gather window in scaled pixels; at 0 the gather just copies the
    // scaled picture.
    int diameter = 0;
    float desaturation = 0.0f;
};

// Tabulates the luminance weight so that no later pass calls pow per pixel. With p[3][0] = 1 the
// exponent is 2 and half luminance weighs about 0.25; with 0 every entry is 1 and brightness has
// no influence.
void MP_TaskPre1_calcPixelBokehBlur(TaskFuncParams tp) {
    const float e = 2.0f * tp.params->p[3][0];
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) / 65535.0f, e);
}

// Puts colour and weight of each scaled pixel side by side, so the gather computes no luminance
// per neighbour. It reads MP_temp_table, which therefore has to be complete first.
void MP_TaskPre2_calcPixelBokehBlur(TaskFuncParams tp) {
    const auto& b = *static_cast<const BokehBlock*>(tp.params_v);
    const mp::LumWeights lum(b.params);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.scaled + size_t(y) * size_t(b.scaledW) * 3;
        float* rec = b.record + size_t(y) * size_t(b.scaledW) * 4;
        for (int x = 0; x < b.scaledW; ++x, in += 3, rec += 4) {
            rec[0] = float(in[0]);
            rec[1] = float(in[1]);
            rec[2] = float(in[2]);
            rec[3] = MP_temp_table[lum.of(in)];
        }
    }
}

// The gather over the scaled picture: every window pixel contributes with mask × luminance weight.
void MP_Task_calcPixelBokehBlur(TaskFuncParams tp) {
    const auto& b = *static_cast<const BokehBlock*>(tp.params_v);
    const int v = b.diameter, W = b.scaledW, H = b.scaledH, tw = b.maskW, th = b.maskH;
    const unsigned char* first = b.mask + size_t(tw) * size_t(th);
    const unsigned char* last = first + th;
    // 16.16 step from window column to mask column, and the 15-bit inverse for the extents
    const int64_t step = v > 0 ? (int64_t(tw) << 16) / v : 0;
    // Example: with tw = 64 and v = 32, step is 131072 (2.0) and inverse is 16384 (0.5), so mask
    // column 10 becomes window column 5, and window column 5 reads mask column 10 again.
    const int64_t inverse = tw > 0 ? (int64_t(v) << 15) / tw : 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.gathered + size_t(y) * size_t(W) * 3;
        const float* own = b.record + size_t(y) * size_t(W) * 4;
        for (int x = 0; x < W; ++x, out += 3, own += 4) {
            const int x0 = x - (v >> 1), y0 = y - (v >> 1);
            // A window can hold millions of samples, so the sums are kept in double; float would
            // lose the small contributions.
            double sr = 0.0, sg = 0.0, sb = 0.0, sw = 0.0;
            for (int i = 0; i < v; ++i) {
                const int row = y0 + i;
                if (row < 0 || row >= H)
                    continue;
                // Nearest mask row for this window row. Rows whose first column equals tw hold no
                // aperture and are skipped whole.
                const int mrow = int(float(th) / float(v) * float(i));
                if (mrow >= th || first[mrow] >= tw)
                    continue;
                int u1 = int((int64_t(first[mrow]) * inverse) >> 15);
                int u2 = int((int64_t(last[mrow]) * inverse) >> 15);
                // x0 is negative near the left edge; starting at -x0 makes the first pixel read
                // column 0. The next line likewise stops at column W - 1. Neighbours outside the
                // picture are left out, not repeated, and dividing by sw makes up for them.
                u1 = u1 > -x0 ? u1 : -x0;
                u2 = u2 < W - 1 - x0 ? u2 : W - 1 - x0;
                u2 = u2 < v - 1 ? u2 : v - 1;
                const unsigned char* mline = b.mask + size_t(mrow) * size_t(tw);
                const float* rec = b.record + (size_t(row) * size_t(W) + size_t(x0)) * 4;
                for (int u = u1; u <= u2; ++u) {
                    const int mcol = int((int64_t(u) * step) >> 16);
                    const float w = float(mline[mcol < tw ? mcol : tw - 1]) * rec[size_t(u) * 4 + 3];
                    sr += double(w) * rec[size_t(u) * 4];
                    sg += double(w) * rec[size_t(u) * 4 + 1];
                    sb += double(w) * rec[size_t(u) * 4 + 2];
                    sw += w;
                }
            }
            // A weighted mean stays within the range of its inputs, so no clamp is needed. The sum
            // is zero when the diameter is 0, or when all neighbours are black and the exponent is
            // positive; the pixel then keeps its own scaled colour.
            if (sw > 0.0) {
                out[0] = uint16_t(sr / sw);
                out[1] = uint16_t(sg / sw);
                out[2] = uint16_t(sb / sw);
            } else {
                out[0] = uint16_t(own[0]);
                out[1] = uint16_t(own[1]);
                out[2] = uint16_t(own[2]);
            }
        }
    }
}

// Scales the gathered picture back and applies the saturation step.
void MP_Task_calcPixelBokehFinal(TaskFuncParams tp) {
    const auto& b = *static_cast<const BokehBlock*>(tp.params_v);
    const float d = b.desaturation;
    const float fx = float(b.scaledW) / float(b.width), fy = float(b.scaledH) / float(b.height);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, out += 3) {
            float c[3];
            MP_tex2D16intBilinear(b.scaledW, b.scaledH, b.gathered, float(x) * fx, float(y) * fy, &c[0],
                                  &c[1], &c[2]);
            // Blends towards the grey mean by d: 1 gives grey, 0 leaves the colour alone, and -1
            // gives twice the colour minus the mean, which strengthens saturation and can leave
            // the 16-bit range before toChannel.
            const float m = (c[0] + c[1] + c[2]) * 0.3333f * d;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = mp::toChannel((1.0f - d) * c[ch] + m);
        }
    }
}

} // namespace

// Turns the aperture by 180 degrees and keeps the high byte of its second channel. Width is
// limited to 255 because an empty row stores width itself as its first column, in one byte.
void MP_calcBokehMask(const unsigned short* rotated, unsigned char* mask, int width, int height) {
    if (!rotated || !mask || width < 1 || height < 1 || width > 255)
        return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask[size_t(y) * size_t(width) + size_t(x)] = uint8_t(
                rotated[(size_t(height - 1 - y) * size_t(width) + size_t(width - 1 - x)) * 3 + 1] >> 8);
    unsigned char* first = mask + size_t(width) * size_t(height);
    unsigned char* last = first + height;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = mask + size_t(y) * size_t(width);
        // Columns of at least 9 set the extent. A row 0, 0, 12, 5, 200, 0 gives first 2 and last
        // 4, and the 5 between them still counts as a weight. An empty row keeps first = width and
        // last = 0.
        int a = width, z = 0;
        for (int x = 0; x < width; ++x)
            if (row[x] >= 9) {
                a = a < x ? a : x;
                z = x;
            }
        first[y] = uint8_t(a);
        last[y] = uint8_t(z);
    }
}

int MP_calcPixelBokehBlur(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const int slot = MP_textureSlotOf(params->p[0][0], 68, 31);
    const auto* aperture = reinterpret_cast<const uint16_t*>(MP_UI_GetTexturePointer(slot));
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    // the mask's extent rows hold one byte per column index
    if (!aperture || tw < 1 || th < 1 || tw > 255)
        return -1;
    // Scale of the working copy: p[5][0] = 0 gives 0.3 and 1 gives 0.5, so a width of 1000 becomes
    // 300 or 500. Both sides are kept at 1 pixel or more.
    float A = params->p[5][0] * 0.2f + 0.3f;
    A = A < 0.01f ? 0.01f : (A > 1.0f ? 1.0f : A);
    const int E = int(float(width) * A) > 0 ? int(float(width) * A) : 1;
    const int C = int(float(height) * A) > 0 ? int(float(height) * A) : 1;

    Block<uint16_t> rotated = allocBlock<uint16_t>(size_t(tw) * size_t(th) * 3);
    Block<unsigned char> mask = allocBlock<unsigned char>(size_t(tw) * size_t(th + 2));
    // Unlike the other blocks, this buffer is obtained from MP_UpdateBuffer and is not freed here.
    auto* record = static_cast<float*>(MP_UpdateBuffer(uint64_t(E) * uint64_t(C) * 4 * sizeof(float)));
    Block<uint16_t> scaled = allocBlock<uint16_t>(size_t(E) * size_t(C) * 3);
    Block<uint16_t> gathered = allocBlock<uint16_t>(size_t(E) * size_t(C) * 3);
    if (!rotated || !mask || !record || !scaled || !gathered)
        return -1;
    if (MP_MT_calcPolarMapping(tw, th, aperture, rotated.get(), 1.0f - params->p[2][0] - 0.0166f, 0.0f, 0.0f,
                               0.5f, 0.5f, 0) != 0)
        return -1;
    MP_calcBokehMask(rotated.get(), mask.get(), tw, th);
    MP_MT_zoomPreviewPicture(float(E), float(C), float(E), float(width), float(height), 0.0f, 0.0f,
                             float(width), float(height), src, scaled.get());

    BokehBlock block = mp::blockFor<BokehBlock>(width, height, src, dst, params);
    block.scaledW = E;
    block.scaledH = C;
    block.scaled = scaled.get();
    block.gathered = gathered.get();
    block.record = record;
    block.mask = mask.get();
    block.maskW = tw;
    block.maskH = th;
    // The factor A converts the diameter to scaled pixels: tw = 100, p[1][0] = 0.5, preview factor
    // 1 and A = 0.5 give 125. The limits are applied before the conversion to int.
    const float v = float(tw) * params->p[1][0] * params->previewscalingfactor * 5.0f * A;
    block.diameter = v > 0.0f ? (v < 4096.0f ? int(v) : 4096) : 0;
    // Maps the slider from 0..1 to 1..-1: 0 is grey, 0.5 unchanged, 1 more saturated.
    block.desaturation = (1.0f - params->p[4][0]) * 2.0f - 1.0f;

    mp::runTablePass(MP_TaskPre1_calcPixelBokehBlur, block);
    // the preparation and gather passes run over the scaled rows
    mp::LaunchBlock& rows = block;
    rows.height = C;
    // Has to finish for all rows before the gather, which reads records from rows above and below
    // its own.
    mp::runRowPass(MP_TaskPre2_calcPixelBokehBlur, block);
    mp::runMainPass(MP_Task_calcPixelBokehBlur, block, mp::mainPassOf("MP_calcPixelBokehBlur"));
    // The final pass writes full-size rows and derives its vertical scale from height, so the real
    // value must be back first.
    rows.height = height;
    mp::runMainPass(MP_Task_calcPixelBokehFinal, block, mp::mainPassOf("MP_calcPixelBokehBlur"));
    return 0;
}
