// Texture structures: a seamless texture from a slot of its family tiles the picture and embosses, shades
// and slightly displaces it: "Struktur (Stoffe)" and "Struktur (Risse)" (green as a height), "Struktur
// (Papier)" (red and blue displace, green shades, tinted), "Struktur (Metalle)" (red and blue as a normal
// lit from a light position, green as brightness) and "Struktur (Puzzle)" (red and blue as a normal,
// through a brightness table). The tasks read only the source and write the scratch picture, which is
// copied to the destination at the end, so an in-place call displaces from the unchanged picture.

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "effects_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using namespace mp_effects;

struct StructureBlock : mp::LaunchBlock {
    const uint16_t* texture = nullptr;
    int tw = 0, th = 0;
    float m = 0.0f;      // texture pixels per picture pixel, over the texture's own size
    float emboss = 0.0f; // E (Metalle: d)
    float shift = 0.0f;  // D (Metalle: U)
    float tint[3] = {1.0f, 1.0f, 1.0f};
    float lx = 0.0f, ly = 0.0f;
};

// Texture coordinate of pixel (x, y): the texture centred on the picture, repeating F times along its
// shorter side.
inline void placed(const StructureBlock& b, int x, int y, float* tx, float* ty) {
    *tx = float(x) * float(b.tw) * b.m - 0.5f * float(b.width) * float(b.tw) * b.m;
    *ty = float(y) * float(b.th) * b.m - 0.5f * float(b.height) * float(b.th) * b.m;
}

/// Walks the rows of a structure task: f(x, y, out) with out the pixel of the scratch picture.
template <typename F>
inline void forEachStructurePixel(const TaskFuncParams& tp, F&& f) {
    const auto& b = *static_cast<const StructureBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, out += 3)
            f(b, x, y, out);
    }
}

inline void sourceAt(const StructureBlock& b, float x, float y, float* p) {
    MP_tex2D16intBilinear(b.width, b.height, b.src, x, y, &p[0], &p[1], &p[2]);
}

// Stoffe and Risse: the green height displaces diagonally and embosses.
void heightRows(TaskFuncParams tp) {
    forEachStructurePixel(tp, [](const StructureBlock& b, int x, int y, uint16_t* out) {
        float tx, ty, p[3];
        placed(b, x, y, &tx, &ty);
        const float a = MP_tex2D16intBilinearSeemlessG(b.tw, b.th, b.texture, tx, ty);
        const float d = (2.0f * a - 1.0f) * b.shift;
        sourceAt(b, float(x) - d, float(y) + d, p);
        const float k = 1.8f * a * b.emboss + (1.0f - b.emboss);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = mp::toChannel(k * p[ch]);
    });
}

void MP_Task_calcPixelStructureClothReduced(TaskFuncParams tp) { heightRows(tp); }

void MP_Task_calcPixelStructureCrackReduced(TaskFuncParams tp) { heightRows(tp); }

void MP_Task_calcPixelStructurePaperReduced(TaskFuncParams tp) {
    forEachStructurePixel(tp, [](const StructureBlock& b, int x, int y, uint16_t* out) {
        float tx, ty, t[3], p[3];
        placed(b, x, y, &tx, &ty);
        MP_tex2D16intBilinearSeemless(b.tw, b.th, b.texture, tx, ty, &t[0], &t[1], &t[2]);
        sourceAt(b, float(x) + (2.0f * t[0] - 1.0f) * b.shift, float(y) - (2.0f * t[2] - 1.0f) * b.shift, p);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = mp::toChannel(((b.tint[ch] + 0.5f) * b.emboss * t[1] + (1.0f - b.emboss)) * p[ch]);
    });
}

void MP_Task_calcPixelStructureMetalReduced(TaskFuncParams tp) {
    forEachStructurePixel(tp, [](const StructureBlock& b, int x, int y, uint16_t* out) {
        float tx, ty, t[3], p[3];
        placed(b, x, y, &tx, &ty);
        MP_tex2D16intBilinearSeemless(b.tw, b.th, b.texture, tx, ty, &t[0], &t[1], &t[2]);
        const float nx = 8.0f - 16.0f * t[0], ny = 8.0f - 16.0f * t[2];
        const float d = b.emboss, ud = b.shift * d;
        sourceAt(b, float(x) - ud * nx, float(y) + ud * ny, p);
        const float q = b.lx * nx + b.ly * ny + 1.0f;
        float sp = 0.0f;
        if (q > 0.0f) {
            sp = q / std::sqrt((nx * nx + ny * ny + 1.0f) * (b.lx * b.lx + b.ly * b.ly + 1.0f));
            sp *= sp;
        }
        const float tg = 2.0f * t[1] - 1.0f;
        const float gain = tg * std::sqrt(d);
        const float shade = sp * std::sqrt(d / 0.4f) + (d * tg + 1.0f - d);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = mp::toChannel(((1.0f - gain) * p[ch] + gain) * shade);
    });
}

void MP_TaskPre1_calcPixelStructurePuzzle(TaskFuncParams tp) {
    const auto& b = *static_cast<const StructureBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) * mp::kInv65535, 4.0f * b.emboss) * 1.2f;
}

void MP_Task_calcPixelStructurePuzzleReduced(TaskFuncParams tp) {
    forEachStructurePixel(tp, [](const StructureBlock& b, int x, int y, uint16_t* out) {
        float t[3];
        // F repeats along each side, stretched to the picture's aspect, from the top-left corner
        MP_tex2D16intBilinearSeemless(b.tw, b.th, b.texture, float(x) * b.m * float(b.tw) / float(b.width),
                                      float(y) * b.m * float(b.th) / float(b.height), &t[0], &t[1], &t[2]);
        const float a = t[0] - 0.5f, c = t[2] - 0.5f;
        const float q = b.lx * a + b.ly * c + 2.0f;
        int index = 0;
        if (q > 0.0f)
            index =
                int(q / std::sqrt((a * a + c * c + 4.0f) * (b.lx * b.lx + b.ly * b.ly + 1.0f)) * 65535.0f) &
                0xFFFF;
        const float k = MP_temp_table[index];
        const uint16_t* in = b.src + (size_t(y) * size_t(b.width) + size_t(x)) * 3;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = mp::toChannel(float(in[ch]) * mp::kInv65535 * k);
    });
}

// The slot "Typ" chooses within the family's seven; a stored value outside 0..1 stays within them rather
// than reading another family's texture.
bool takeTexture(StructureBlock& block, int base, float typ) {
    int offset = int(6.0f * typ + 0.05f);
    offset = offset < 0 ? 0 : (offset > 6 ? 6 : offset);
    const int slot = base + offset;
    block.texture = reinterpret_cast<const uint16_t*>(MP_UI_GetTexturePointer(slot));
    block.tw = MP_UI_GetTextureSizeX(slot);
    block.th = MP_UI_GetTextureSizeY(slot);
    return block.texture && block.tw > 0 && block.th > 0;
}

// Missing texture or scratch picture: -1 before the destination is touched.
int runStructure(const char* name, MP_TaskFunc pre, MP_TaskFunc task, int base, int width, int height,
                 const unsigned short* src, unsigned short* dst, int dstBpp, MP_Params* params,
                 void (*setUp)(StructureBlock&, const MP_Params&)) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<StructureBlock>(width, height, src, params);
    if (!takeTexture(block, base, params->p[0][0]))
        return -1;
    setUp(block, *params);
    return runIntoScratch(name, pre, task, block, dst, dstBpp);
}

inline float centredScale(const StructureBlock& b, float fineness) {
    return fineness / float(b.width < b.height ? b.width : b.height);
}

void heightSetUp(StructureBlock& b, const MP_Params& p) {
    b.m = centredScale(b, 1.0f + 5.0f * p.p[1][0]);
    b.emboss = p.p[2][0];
    b.shift = 20.0f * p.p[3][0] * p.previewscalingfactor;
}

struct CubifyBlock : mp::LaunchBlock {
    const uint16_t* layer = nullptr;
};

void MP_TaskPre1_calcPixelCubify(TaskFuncParams tp) {
    const float* k = static_cast<const mp::LaunchBlock*>(tp.params_v)->params->p[3];
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
}

// Blends the cube layer in through the mask curve of the pixel's mean channel.
void MP_Task_calcPixelCubifyReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const CubifyBlock*>(tp.params_v);
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * row;
        const uint16_t* cube = b.layer + size_t(y) * row;
        uint16_t* out = b.target + size_t(y) * row;
        for (size_t i = 0; i < row; i += 3) {
            const float u =
                MP_temp_table[int(float(int(in[i]) + int(in[i + 1]) + int(in[i + 2])) * 0.33333f) & 0xFFFF];
            for (int ch = 0; ch < 3; ++ch)
                out[i + ch] =
                    mp::toChannel((float(in[i + ch]) * (1.0f - u) + float(cube[i + ch]) * u) * mp::kInv65535);
        }
    }
}

// One cube cell at (x0, y0), 2g pixels square, texture rows from `sheetRow`: the mean colour of the
// picture under the cube's opaque texels, shaded by the texels, overwrites the layer there.
void drawCube(const CubifyBlock& b, uint16_t* layer, const uint16_t* sheet, int tw, int sheetRow, int x0,
              int y0, int size, float keep) {
    const int xa = x0 < 0 ? 0 : x0, ya = y0 < 0 ? 0 : y0;
    const int xe = x0 + size > b.width ? b.width : x0 + size,
              ye = y0 + size > b.height ? b.height : y0 + size;
    const auto texel = [&](int x, int y) {
        return sheet + (size_t(sheetRow + y - y0) * size_t(tw) + (x - x0)) * 3;
    };
    int64_t sum[3] = {0, 0, 0}, count = 0;
    for (int y = ya; y < ye; ++y)
        for (int x = xa; x < xe; ++x)
            if (texel(x, y)[0] != 0) {
                const uint16_t* p = b.src + (size_t(y) * size_t(b.width) + x) * 3;
                sum[0] += p[0], sum[1] += p[1], sum[2] += p[2], ++count;
            }
    if (count == 0)
        return;
    const float mean[3] = {float(sum[0] / count), float(sum[1] / count), float(sum[2] / count)};
    for (int y = ya; y < ye; ++y)
        for (int x = xa; x < xe; ++x) {
            const uint16_t* t = texel(x, y);
            if (t[0] == 0)
                continue;
            const size_t at = (size_t(y) * size_t(b.width) + x) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float v = (float(b.src[at + ch]) * keep + mean[ch] * (1.0f - keep)) * float(t[ch]) *
                                (1.5f / 65535.0f);
                layer[at + ch] = v > 65535.0f ? 65535 : uint16_t(v);
            }
        }
}

} // namespace

int MP_calcPixelStructureCloth(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int dstBpp, MP_Params* params) {
    return runStructure("MP_calcPixelStructureCloth", nullptr, MP_Task_calcPixelStructureClothReduced, 4,
                        width, height, src, dst, dstBpp, params, heightSetUp);
}

int MP_calcPixelStructureCrack(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int dstBpp, MP_Params* params) {
    return runStructure("MP_calcPixelStructureCrack", nullptr, MP_Task_calcPixelStructureCrackReduced, 11,
                        width, height, src, dst, dstBpp, params, heightSetUp);
}

int MP_calcPixelStructurePaper(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int dstBpp, MP_Params* params) {
    return runStructure("MP_calcPixelStructurePaper", nullptr, MP_Task_calcPixelStructurePaperReduced, 18,
                        width, height, src, dst, dstBpp, params, [](StructureBlock& b, const MP_Params& p) {
                            b.m = centredScale(b, 1.0f + 5.0f * p.p[1][0]);
                            b.emboss = p.p[2][0];
                            b.shift = 30.0f * p.p[2][0] * p.previewscalingfactor;
                            float top = 0.0f;
                            for (int ch = 0; ch < 3; ++ch) {
                                b.tint[ch] = p.p[3][2 + ch] < 0.001f ? 0.001f : p.p[3][2 + ch];
                                top = b.tint[ch] > top ? b.tint[ch] : top;
                            }
                            for (int ch = 0; ch < 3; ++ch)
                                b.tint[ch] /= top;
                        });
}

int MP_calcPixelStructureMetal(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int dstBpp, MP_Params* params) {
    return runStructure("MP_calcPixelStructureMetal", nullptr, MP_Task_calcPixelStructureMetalReduced, 25,
                        width, height, src, dst, dstBpp, params, [](StructureBlock& b, const MP_Params& p) {
                            b.m = centredScale(b, 1.0f + 1.5f * p.p[1][0]);
                            b.emboss = 0.4f * p.p[2][0];
                            b.shift = 16.0f * p.p[3][0] * p.previewscalingfactor;
                            b.lx = p.p[4][0] - 0.5f;
                            b.ly = p.p[4][1] - 0.5f;
                        });
}

int MP_calcPixelStructurePuzzle(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                int dstBpp, MP_Params* params) {
    return runStructure("MP_calcPixelStructurePuzzle", MP_TaskPre1_calcPixelStructurePuzzle,
                        MP_Task_calcPixelStructurePuzzleReduced, 33, width, height, src, dst, dstBpp, params,
                        [](StructureBlock& b, const MP_Params& p) {
                            b.m = 1.0f + 3.0f * p.p[1][0];
                            b.emboss = p.p[2][0];
                            b.lx = p.p[3][0] - 0.5f;
                            b.ly = p.p[3][1] - 0.5f;
                        });
}

// The cube sheet of slot 3 holds a cube image per size in rows 64 (L - 1) onwards; a sheet too small for
// the chosen cell is refused like a missing one rather than read beyond its end.
int MP_calcPixelCubify(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                       MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    int size = int(7.0f * params->p[0][0] + 1.0f);
    size = size < 1 ? 1 : (size > 8 ? 8 : size);
    int border = int(8.0f * params->p[2][0] + 0.05f);
    border = border < 0 ? 0 : (border > 8 ? 8 : border);
    const int g = border + 2 * size + 1;
    const int sheetRow = 64 * (size - 1);
    const auto* sheet = reinterpret_cast<const uint16_t*>(MP_UI_GetTexturePointer(3));
    const int tw = MP_UI_GetTextureSizeX(3), th = MP_UI_GetTextureSizeY(3);
    if (!sheet || tw < 2 * g || th < sheetRow + 2 * g)
        return -1;
    const size_t values = size_t(width) * size_t(height) * 3;
    auto* layer = static_cast<uint16_t*>(
        MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * uint64_t(dstBpp > 6 ? dstBpp : 6)));
    if (!layer)
        return -1;
    auto block = blockOver<CubifyBlock>(width, height, src, params);
    block.layer = layer;
    block.target = dst;
    mp::runTablePass(MP_TaskPre1_calcPixelCubify, block);
    std::fill(layer, layer + values, uint16_t(0));
    const float keep = params->p[1][0];
    for (int k = 0;; ++k) {
        const int top = -3 * g + k * (2 * g - size);
        if (k > 0 && top >= g + height)
            break;
        const int shift = (k % 2) ? g : 0;
        for (int j = 0; 2 * g * j < 4 * g + width; ++j)
            drawCube(block, layer, sheet, tw, sheetRow, shift - 3 * g + 2 * g * j, top, 2 * g, keep);
    }
    mp::runMainPass(MP_Task_calcPixelCubifyReduced, block, mp::mainPassOf("MP_calcPixelCubify"));
    return 0;
}
