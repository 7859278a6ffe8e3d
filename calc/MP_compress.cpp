#include "MP_compress.h"

#include "MP_blockcoder.h"
#include "MP_largeblock.h"
#include "buildform.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// Runs f(first, end) over [0, count) in bands on the task pool.
template <class F>
void bands(int count, int64_t work, F&& f) {
    using Fn = std::remove_reference_t<F>;
    mp::forBands(
        count, work, [](int first, int end, void* context) { (*static_cast<Fn*>(context))(first, end); }, &f);
}

// Natural positions (v * 8 + u) in the zig-zag order of the JPEG standard.
constexpr uint8_t kZigZag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

struct Image {
    uint16_t* px;
    int w;
    int h;
    size_t n; // pixels
    int64_t work() const { return int64_t(n) * 3; }
};

void copyBack(const Image& im, const uint16_t* scratch) {
    const size_t rowValues = size_t(im.w) * 3;
    bands(im.h, im.work(), [&](int first, int end) {
        std::memcpy(im.px + size_t(first) * rowValues, scratch + size_t(first) * rowValues,
                    size_t(end - first) * rowValues * sizeof(uint16_t));
    });
}

// Every further pixel of a row keeps only the difference of its upper 15 bits to its left neighbour's,
// biased by 32768; the first keeps its full value.
void rowDiffCode(const Image& im) {
    bands(im.h, im.work(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uint16_t* row = im.px + size_t(y) * size_t(im.w) * 3;
            for (int c = 0; c < 3; ++c) {
                uint16_t prev = uint16_t(row[c] >> 1);
                for (int x = 1; x < im.w; ++x) {
                    const uint16_t half = uint16_t(row[3 * x + c] >> 1);
                    row[3 * x + c] = uint16_t(half - prev - 32768);
                    prev = half;
                }
            }
        }
    });
}

// Doubling a coded difference drops the bias, so the sum rebuilds the upper 15 bits; the lowest bit of
// every value becomes that of the row's first value.
void rowDiffDecode(const Image& im) {
    bands(im.h, im.work(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uint16_t* row = im.px + size_t(y) * size_t(im.w) * 3;
            for (int c = 0; c < 3; ++c) {
                uint16_t a = row[c];
                for (int x = 1; x < im.w; ++x) {
                    a = uint16_t(a + 2 * row[3 * x + c]);
                    row[3 * x + c] = a;
                }
            }
        }
    });
}

// The six byte runs, gathered from the interleaved image. With rowDiff the row differences are taken on
// the way, which spares the image a pass of its own; the result equals the two steps one after the other.
void byteRunsGather(const Image& im, uint16_t* scratch, bool rowDiff) {
    auto* runs = reinterpret_cast<uint8_t*>(scratch);
    const size_t n = im.n;
    bands(im.h, im.work(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uint16_t* row = im.px + size_t(y) * size_t(im.w) * 3;
            const size_t i0 = size_t(y) * size_t(im.w);
            for (size_t c = 0; c < 3; ++c) {
                uint8_t* low = runs + c * n + i0;
                uint8_t* high = runs + (3 + c) * n + i0;
                uint16_t prev = uint16_t(row[c] >> 1);
                for (int x = 0; x < im.w; ++x) {
                    uint16_t v = row[3 * x + c];
                    if (rowDiff && x > 0) {
                        const uint16_t half = uint16_t(v >> 1);
                        v = uint16_t(half - prev - 32768);
                        prev = half;
                    }
                    low[x] = uint8_t(v & 0xff);
                    high[x] = uint8_t(v >> 8);
                }
            }
        }
    });
    copyBack(im, scratch);
}

// The byte runs scattered back into interleaved values; with rowDiff the row differences are undone on
// the way.
void byteRunsScatter(const Image& im, uint16_t* scratch, bool rowDiff) {
    const auto* runs = reinterpret_cast<const uint8_t*>(im.px);
    const size_t n = im.n;
    bands(im.h, im.work(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uint16_t* row = scratch + size_t(y) * size_t(im.w) * 3;
            const size_t i0 = size_t(y) * size_t(im.w);
            for (size_t c = 0; c < 3; ++c) {
                const uint8_t* low = runs + c * n + i0;
                const uint8_t* high = runs + (3 + c) * n + i0;
                uint16_t a = 0;
                for (int x = 0; x < im.w; ++x) {
                    const uint16_t v = uint16_t(low[x] | (high[x] << 8));
                    a = (rowDiff && x > 0) ? uint16_t(a + 2 * v) : v;
                    row[3 * x + c] = a;
                }
            }
        }
    });
    copyBack(im, scratch);
}

// Interleaved pixels to three channel arrays (or back).
void deinterleave(const Image& im, const uint16_t* from, uint16_t* to, bool toPlanes) {
    bands(im.h, im.work(), [&](int first, int end) {
        for (size_t i = size_t(first) * size_t(im.w); i < size_t(end) * size_t(im.w); ++i)
            for (size_t c = 0; c < 3; ++c) {
                if (toPlanes)
                    to[c * im.n + i] = from[3 * i + c];
                else
                    to[3 * i + c] = from[c * im.n + i];
            }
    });
}

void blocksCode(const Image& im, uint16_t* scratch) {
    deinterleave(im, im.px, scratch, true);
    for (size_t c = 0; c < 3; ++c)
        MP_compressBlock8x8(scratch + c * im.n, scratch + c * im.n, im.w, im.h);
    copyBack(im, scratch);
}

void blocksDecode(const Image& im, uint16_t* scratch) {
    for (size_t c = 0; c < 3; ++c)
        MP_decompressBlock8x8(im.px + c * im.n, im.px + c * im.n, im.w, im.h);
    deinterleave(im, im.px, scratch, false);
    copyBack(im, scratch);
}

// Where each value of a channel array goes in the coefficient-run layout.
struct RunLayout {
    int w, h;
    int bw, bh;    // full blocks across and down
    int wf, hf;    // columns and rows the full blocks cover
    size_t blocks; // full blocks of one channel
    size_t n;
    size_t codeAt(size_t c, int run, int bx, int by) const {
        return c * n + size_t(run) * blocks + size_t(by) * size_t(bw) + size_t(bx);
    }
    // A value outside the full blocks: the right strip holds, for each covered row, the values right of
    // the blocks; the bottom strip the remaining rows whole.
    size_t rawAt(size_t c, int x, int y) const {
        const size_t base = c * n + 64 * blocks;
        if (y < hf)
            return base + size_t(y) * size_t(w - wf) + size_t(x - wf);
        return base + size_t(hf) * size_t(w - wf) + size_t(y - hf) * size_t(w) + size_t(x);
    }
    explicit RunLayout(const Image& im)
        : w(im.w), h(im.h), bw(im.h >= 8 ? im.w / 8 : 0), bh(im.w >= 8 ? im.h / 8 : 0), wf(bw * 8),
          hf(bh * 8), blocks(size_t(bw) * size_t(bh)), n(im.n) {
        if (bw == 0 || bh == 0) {
            bw = bh = wf = hf = 0;
            blocks = 0;
        }
    }
};

// The values outside the full blocks, raw, into their strips (or back).
void strips(const Image& im, const RunLayout& lay, uint16_t* scratch, bool toStrips) {
    bands(im.h, im.work(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const int x0 = y < lay.hf ? lay.wf : 0;
            uint16_t* interleaved = (toStrips ? im.px : scratch) + size_t(y) * size_t(im.w) * 3;
            for (size_t c = 0; c < 3; ++c) {
                uint16_t* strip = (toStrips ? scratch : im.px) + lay.rawAt(c, x0, y);
                for (int x = x0; x < im.w; ++x, ++strip) {
                    if (toStrips)
                        *strip = interleaved[3 * x + c];
                    else
                        interleaved[3 * x + c] = *strip;
                }
            }
        }
    });
}

// Interleaved image -> codes in runs plus raw strips, in the scratch; then back over the image. The
// codes of one block row are staged per run, so each run receives one contiguous piece per block row
// instead of one value per block scattered over 64 runs.
void blockRunsCode(const Image& im, uint16_t* scratch) {
    const RunLayout lay(im);
    bands(lay.bh, im.work(), [&](int first, int end) {
        const size_t bw = size_t(lay.bw);
        std::vector<uint16_t> staged(3 * 64 * bw); // [channel][run][block]
        uint16_t in[3][64], out[64];
        for (int by = first; by < end; ++by) {
            for (size_t bx = 0; bx < bw; ++bx) {
                // One read of the block's pixels serves all three channels.
                for (int y = 0; y < 8; ++y) {
                    const uint16_t* row = im.px + (size_t(by * 8 + y) * size_t(im.w) + bx * 8) * 3;
                    for (int x = 0; x < 8; ++x)
                        for (int c = 0; c < 3; ++c)
                            in[c][y * 8 + x] = row[3 * x + c];
                }
                for (size_t c = 0; c < 3; ++c) {
                    MP_forwardBlock8x8(in[c], out);
                    uint16_t* runs = staged.data() + c * 64 * bw;
                    for (size_t r = 0; r < 64; ++r)
                        runs[r * bw + bx] = out[kZigZag[r]];
                }
            }
            for (size_t c = 0; c < 3; ++c)
                for (int r = 0; r < 64; ++r)
                    std::memcpy(scratch + lay.codeAt(c, r, 0, by), staged.data() + (c * 64 + size_t(r)) * bw,
                                bw * sizeof(uint16_t));
        }
    });
    strips(im, lay, scratch, true);
    copyBack(im, scratch);
}

void blockRunsDecode(const Image& im, uint16_t* scratch) {
    const RunLayout lay(im);
    bands(lay.bh, im.work(), [&](int first, int end) {
        const size_t bw = size_t(lay.bw);
        std::vector<uint16_t> staged(3 * 64 * bw); // [channel][run][block]
        uint16_t in[64], out[3][64];
        for (int by = first; by < end; ++by) {
            for (size_t c = 0; c < 3; ++c)
                for (int r = 0; r < 64; ++r)
                    std::memcpy(staged.data() + (c * 64 + size_t(r)) * bw, im.px + lay.codeAt(c, r, 0, by),
                                bw * sizeof(uint16_t));
            for (size_t bx = 0; bx < bw; ++bx) {
                for (size_t c = 0; c < 3; ++c) {
                    const uint16_t* runs = staged.data() + c * 64 * bw;
                    for (size_t r = 0; r < 64; ++r)
                        in[kZigZag[r]] = runs[r * bw + bx];
                    MP_inverseBlock8x8(in, out[c]);
                }
                // One write of the block's pixels takes all three channels.
                for (int y = 0; y < 8; ++y) {
                    uint16_t* row = scratch + (size_t(by * 8 + y) * size_t(im.w) + bx * 8) * 3;
                    for (int x = 0; x < 8; ++x)
                        for (int c = 0; c < 3; ++c)
                            row[3 * x + c] = out[c][y * 8 + x];
                }
            }
        }
    });
    strips(im, lay, scratch, false);
    copyBack(im, scratch);
}

// One coding call: the image, the form's mode and the scratch of the regrouping and transform steps,
// taken before the first step so that a failure leaves the image as it was. `code` is what the call
// returns when it must stop before the first step.
struct Call {
    Image im{};
    int mode = 0;
    std::unique_ptr<mp::LargeBlock> block;
    uint16_t* scratch = nullptr;
    int code = 0;
    Call(unsigned short* image, int width, int height, int requested) {
        if (!image || width < 1 || height < 1) {
            code = -2;
            return;
        }
        im = Image{image, width, height, size_t(width) * size_t(height)};
        mode = lumivo::isLaterForm() ? requested : MP_COMPRESS_MODE_VANTREL;
        if (mode & (MP_COMPRESS_BYTERUNS | MP_COMPRESS_BLOCKS | MP_COMPRESS_BLOCKRUNS)) {
            block = std::make_unique<mp::LargeBlock>(im.n * 3 * sizeof(uint16_t));
            scratch = static_cast<uint16_t*>(block->data());
            code = scratch ? 0 : -1;
        }
    }
};

} // namespace

int MP_UI_GetDefaultCompressMode() {
    return lumivo::isLaterForm() ? MP_COMPRESS_MODE_LATER : MP_COMPRESS_MODE_VANTREL;
}

int MP_UI_ConvertToCompress(unsigned short* image, int width, int height, int mode) {
    Call k(image, width, height, mode);
    if (k.code != 0)
        return k.code;
    const bool both = (k.mode & MP_COMPRESS_MODE_VANTREL) == MP_COMPRESS_MODE_VANTREL;
    if ((k.mode & MP_COMPRESS_ROWDIFF) && !both)
        rowDiffCode(k.im);
    if (k.mode & MP_COMPRESS_BYTERUNS)
        byteRunsGather(k.im, k.scratch, both);
    if (k.mode & MP_COMPRESS_BLOCKS)
        blocksCode(k.im, k.scratch);
    if (k.mode & MP_COMPRESS_BLOCKRUNS)
        blockRunsCode(k.im, k.scratch);
    return 0;
}

int MP_UI_ConvertFromCompress(unsigned short* image, int width, int height, int mode) {
    Call k(image, width, height, mode);
    if (k.code != 0)
        return k.code;
    if (k.mode & MP_COMPRESS_BLOCKRUNS)
        blockRunsDecode(k.im, k.scratch);
    if (k.mode & MP_COMPRESS_BLOCKS)
        blocksDecode(k.im, k.scratch);
    const bool both = (k.mode & MP_COMPRESS_MODE_VANTREL) == MP_COMPRESS_MODE_VANTREL;
    if (k.mode & MP_COMPRESS_BYTERUNS)
        byteRunsScatter(k.im, k.scratch, both);
    if ((k.mode & MP_COMPRESS_ROWDIFF) && !both)
        rowDiffDecode(k.im);
    return 0;
}
