// Sequence player pictures, the 16-bit to ARGB conversion and the style colour field.

#include "MP_preview.h"
#include "MP_render.h"
#include "MP_render_tables.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using mp_render::argb;

namespace {

// Shared, read-only input of the blend bands. g and t are the weights of picture B and picture A
// out of 256, and h and u the shares of the shaded and the plain colour, also out of 256. The
// source arrays all have srcW x srcH pixels, the images with three values a pixel and the weights
// with one.
struct BlendBlock {
    int srcW, srcH, outW, outH;
    const unsigned short *imageA, *weightA, *imageB, *weightB;
    const short *manualA, *manualB;
    unsigned int* picture;
    int g, t, h, u;
    float colStep; // source columns per output column
    const MP_DisplayConversion* display;
};

// The manual correction counts double and may be negative. A weight of 1000 with a correction of
// -600 gives -200, which is raised to 0 so that a pixel can't be shaded with a negative weight.
inline int combinedWeight(unsigned short w, short m) {
    const int v = int(w) + 2 * int(m);
    return v < 0 ? 0 : v;
}

// Writes just the output rows from y_start up to y_end and only reads the block, so bands over
// different rows don't disturb each other.
void MP_task_previewSequenceBlend(TaskFuncParams tp) {
    const auto& b = *static_cast<const BlendBlock*>(tp.params_v);
    for (int r = tp.y_start; r < tp.y_end; ++r) {
        // Nearest source row: with 4 output rows over 1000 source rows, row 3 reads row 750. The
        // clamp below keeps a product rounded up to srcH from reading past the last row.
        int sy = int(float(r) / float(b.outH) * float(b.srcH));
        sy = sy >= b.srcH ? b.srcH - 1 : sy;
        unsigned int* out = b.picture + size_t(r) * size_t(b.outW);
        for (int c = 0; c < b.outW; ++c) {
            int sx = int(float(c) * b.colStep);
            sx = sx >= b.srcW ? b.srcW - 1 : sx;
            const size_t i = size_t(sy) * size_t(b.srcW) + size_t(sx);
            const int wa = combinedWeight(b.weightA[i], b.manualA[i]);
            const int wb = combinedWeight(b.weightB[i], b.manualB[i]);
            // 256 is neutral here. Two weights of 65535 mix to 255 after the shift, and the factor
            // of one and a half makes that 382, so full weight brightens a pixel while small
            // weights darken it.
            const int w = (((b.t * wa + b.g * wb) >> 16) * 3) >> 1;
            // the shaded 16-bit colour; without a conversion the screen shows its high byte
            unsigned short shaded[3];
            for (int k = 0; k < 3; ++k) {
                // t and g add up to 256, so the mix stays within 16 bits for a fraction from 0 to
                // 1.
                const int colour = (b.t * int(b.imageA[3 * i + k]) + b.g * int(b.imageB[3 * i + k])) >> 8;
                // With strength 1 (h = 255, u = 1), a colour of 32768 and w = 382, the shaded part
                // is 48896 and the result (255 * 48896 + 32768) >> 8 = 48833.
                const int64_t v = (int64_t(b.h) * ((int64_t(colour) * w) >> 8) + int64_t(b.u) * colour) >> 8;
                // Any w above 256 can lift a bright colour past 65535; without the cap the cast
                // would wrap it round to a dark value.
                shaded[k] = (unsigned short)(v > 65535 ? 65535 : v);
            }
            out[c] = mp_render::screenPixel(b.display, shaded);
        }
    }
}

struct ConvertBlock {
    int width;
    const unsigned short* src;
    unsigned int* picture;
    const MP_DisplayConversion* display;
};

// Each row's start is worked out from y, three values a pixel in the source and one in the
// picture, so a band can begin at any row.
void MP_task_convertRGB16ToARGB(TaskFuncParams tp) {
    const auto& b = *static_cast<const ConvertBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short* p = b.src + size_t(y) * size_t(b.width) * 3;
        unsigned int* out = b.picture + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, p += 3)
            out[x] = mp_render::screenPixel(b.display, p);
    }
}

// The high byte is 0x2e, so without a conversion this shows as 0x2e2e2e, the background colour
// that MP_UI_Init sets.
constexpr unsigned short kStripGrey = 0x2e00;

void fillGrey(unsigned short* p, size_t pixels) {
    for (size_t i = 0; i < pixels * 3; ++i)
        p[i] = kStripGrey;
}

} // namespace

// Returns -2 when any array is missing. An empty source or output size is no error: it returns 0
// and leaves the picture untouched.
int MP_UI_previewSequenceBlend(int srcWidth, int srcHeight, const unsigned short* imageA,
                               const unsigned short* weightA, const short* manualA,
                               const unsigned short* imageB, const unsigned short* weightB,
                               const short* manualB, int outWidth, int outHeight, unsigned int* picture,
                               float fraction, float strength, int /*mode*/, int blending,
                               const MP_DisplayConversion* display) {
    if (!imageA || !weightA || !manualA || !imageB || !weightB || !manualB || !picture)
        return -2;
    if (srcWidth < 1 || srcHeight < 1 || outWidth < 1 || outHeight < 1)
        return 0;
    // Without blending the picture switches from A to B at the middle: 0.49 shows A alone and 0.5
    // shows B alone.
    if (blending != 1)
        fraction = fraction < 0.5f ? 0.0f : 1.0f;
    BlendBlock b{};
    b.srcW = srcWidth;
    b.srcH = srcHeight;
    b.outW = outWidth;
    b.outH = outHeight;
    b.imageA = imageA;
    b.weightA = weightA;
    b.manualA = manualA;
    b.imageB = imageB;
    b.weightB = weightB;
    b.manualB = manualB;
    b.picture = picture;
    // A fraction of 0.25 gives g = 64 and t = 192. t is taken as the remainder, not computed from
    // the fraction, so that the two add up to exactly 256.
    b.g = int(fraction * 256.0f);
    b.t = 256 - b.g;
    // h stops at 255 for strength 1, so even then 1/256 of the plain colour stays in the mix;
    // strength 0 gives the plain colour alone.
    b.h = int(strength * 255.0f);
    b.u = 256 - b.h;
    b.colStep = (1.0f / float(outWidth)) * float(srcWidth);
    b.display = display;
    // The bands get the address of a local block, so they may use it only until this function
    // returns.
    mp_render::runRowBands(MP_task_previewSequenceBlend, 0, outHeight, &b);
    return 0;
}

void MP_UI_convertRGB16ToARGB(int width, int height, const unsigned short* src, unsigned int* picture,
                              const MP_DisplayConversion* display) {
    if (!src || !picture || width < 1 || height < 1)
        return;
    ConvertBlock b{width, src, picture, display};
    mp_render::runRowBands(MP_task_convertRGB16ToARGB, 0, height, &b);
}

// Builds the strip in 16 bits: grey ground, scaled frames pasted slot by slot, sprocket border on
// top, then one conversion to ARGB. Returns -2 for unusable input and -1 when memory runs out; in
// both cases the picture is not written.
int MP_UI_previewSequenceTimeline(int srcWidth, int srcHeight, int outWidth, int outHeight, int count,
                                  const unsigned short* const* images, unsigned int* picture, int crossFade,
                                  const MP_DisplayConversion* display) {
    if (!images || !picture || count < 1 || srcWidth < 1 || srcHeight < 1 || outWidth < 1 || outHeight < 1)
        return -2;
    // Every image is checked before anything is allocated, even one that no slot will show.
    for (int i = 0; i < count; ++i)
        if (!images[i])
            return -2;
    // A strip much lower than the image is wide can scale a frame below one pixel: there is then no slot
    // to place, and the slot count would divide by zero.
    const int frameWidth = int(float(outHeight) * float(srcWidth) / float(srcHeight));
    // For a source 100 wide and 5000 high, a strip 40 high gives 0.8, cut to 0.
    if (frameWidth < 1)
        return -2;
    const size_t stripPixels = size_t(outWidth) * size_t(outHeight);
    const size_t framePixels = size_t(frameWidth) * size_t(outHeight);
    auto* strip = static_cast<unsigned short*>(std::malloc(stripPixels * 6));
    auto* frameA = static_cast<unsigned short*>(std::malloc(framePixels * 6));
    auto* frameB = static_cast<unsigned short*>(std::malloc(framePixels * 6));
    // free() accepts null, so one branch covers whichever of the three blocks is missing.
    if (!strip || !frameA || !frameB) {
        std::free(strip);
        std::free(frameA);
        std::free(frameB);
        return -1;
    }
    fillGrey(strip, stripPixels);

    // 640 pixels of strip and frames 60 wide give 10 slots. A frame wider than the strip still
    // gets one slot and is clipped when pasted.
    int slots = outWidth / frameWidth;
    if (slots < 1)
        slots = 1;
    const int last = count - 1;
    // The number of gaps between slots; a single slot uses 1 to avoid dividing by zero.
    const float d = slots < 2 ? 1.0f : float(slots - 1);
    const auto scale = [&](int image, unsigned short* frame) {
        MP_MT_zoomPreviewPicture(float(frameWidth), float(outHeight), float(frameWidth), float(srcWidth),
                                 float(srcHeight), 0.0f, 0.0f, float(srcWidth), float(srcHeight),
                                 images[image], frame);
    };
    for (int i = 0; i < slots; ++i) {
        // Spreads the slots so that the first starts at 0 and the last ends at the right edge. In
        // the example of 10 slots they start at 0, 64, 128 and so on up to 580, and the few
        // columns between frames stay grey.
        const int xi = int(float(i) / d * float(outWidth - frameWidth));
        if (!crossFade) {
            int image = int(float(xi) * float(count) / float(outWidth));
            image = image > last ? last : image;
            scale(image, frameA);
        } else {
            // The slot's place on the image axis. With 5 images and xi = 193 of 640, p is 1.206,
            // so images 1 and 2 are mixed with A = 52 of 256. For a single image a and b are both
            // 0 and the mix changes nothing.
            const float p = float(last > 1 ? last : 1) * float(xi) / float(outWidth);
            const int a = int(p) > last ? last : int(p);
            const int b = int(p) + 1 > last ? last : int(p) + 1;
            scale(a, frameA);
            scale(b, frameB);
            const int A = int((p - float(a)) * 256.0f);
            for (size_t k = 0; k < framePixels * 3; ++k)
                frameA[k] = (unsigned short)((A * int(frameB[k]) + (256 - A) * int(frameA[k])) >> 8);
        }
        // the pictures as the screen shows them; the strip's grey stays the window's own
        if (display)
            MP_UI_convertRGB16ForScreen(frameA, framePixels, *display);
        for (int y = 0; y < outHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x) {
                const int sx = xi + x;
                // Cuts off the part of a frame that is wider than the strip.
                if (sx < 0 || sx >= outWidth)
                    continue;
                std::memcpy(strip + (size_t(y) * size_t(outWidth) + size_t(sx)) * 3,
                            frameA + (size_t(y) * size_t(frameWidth) + size_t(x)) * 3, 6);
            }
        }
    }
    // Sprocket border: seven grey rows at top and bottom, with 4-pixel holes every 8 pixels in rows 3..5.
    for (int i = 0; i < 7; ++i) {
        for (const int row : {i, outHeight - 1 - i}) {
            if (row < 0 || row >= outHeight)
                continue;
            for (int x = 0; x < outWidth; ++x) {
                // Skipped pixels keep what was pasted there, so the frame shows through as a hole.
                if (i >= 3 && i <= 5 && (x % 8) >= 2 && (x % 8) <= 5)
                    continue;
                unsigned short* p = strip + (size_t(row) * size_t(outWidth) + size_t(x)) * 3;
                p[0] = p[1] = p[2] = kStripGrey;
            }
        }
    }
    // Called without the display conversion: the frames went through it before they were pasted,
    // and a second pass would change them again.
    MP_UI_convertRGB16ToARGB(outWidth, outHeight, strip, picture);
    std::free(strip);
    std::free(frameA);
    std::free(frameB);
    return 0;
}

// --- style colour field -----------------------------------------------------------------------------------

namespace {

// Rows are red, green and blue, in 256ths, at seven hue stops. The first and last stops are equal,
// so the hue closes into a circle.
const int kHueLevels[3][7] = {
    {100, 100, 54, 54, 54, 100, 100},
    {54, 100, 100, 100, 54, 54, 54},
    {54, 54, 54, 100, 100, 100, 54},
};

// x runs through the hues and y fades towards a grey of 0.4. In the top row at x = 50 of 600, hp
// is 0.5, halfway between stops 0 and 1, so green is (54 + 100) / 2 / 256 = 0.30.
void fieldColour(int x, int w, int y, int h, int bright, float c[3]) {
    const float hp = float(x) / float(w) * 6.0f;
    int i = int(hp);
    const float f = hp - float(i);
    if (i > 5)
        i = 5; // hp reaches 6 only at x = w, which lies outside the grid
    const float d = float(y) / float(h);
    for (int k = 0; k < 3; ++k) {
        const float top = (float(kHueLevels[k][i + 1]) * f + float(kHueLevels[k][i]) * (1.0f - f)) / 256.0f;
        c[k] = top * (1.0f - d) + 0.4f * d;
        if (bright)
            c[k] *= 1.9f;
    }
}

// Packs red into the highest byte and blue into the lowest; three components of 0.4 become
// 0x666666.
int colourValue(const float c[3]) {
    int v = 0;
    for (int k = 0; k < 3; ++k) {
        int b = int(c[k] * 255.0f);
        b = b < 0 ? 0 : (b > 255 ? 255 : b);
        v = (v << 8) | b;
    }
    return v;
}

} // namespace

// Returns the field's colour at the marker, or kOutside when there is no picture or the marker
// lies off the grid, as with posX = 1, where cx equals w. pitch counts pixels, not bytes.
int MP_UI_argb_paintStyleColorField(unsigned int* picture, int w, int h, int pitch, float posX, float posY,
                                    int bright) {
    constexpr int kOutside = 0x5f5f5f;
    if (!picture)
        return kOutside;
    const int cx = int(float(w) * posX), cy = int(float(h) * posY);
    int result = kOutside;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float c[3];
            fieldColour(x, w, y, h, bright, c);
            int value = colourValue(c);
            // Taken before the marker is drawn over the pixel; otherwise the result would be the
            // marker's own light grey.
            if (x == cx && y == cy)
                result = value;
            const int dx = std::abs(x - cx), dy = std::abs(y - cy);
            // A marker of 7 x 7 pixels: a dark ring one pixel wide around a light 5 x 5 centre.
            if (dx <= 3 && dy <= 3)
                value = (dx == 3 || dy == 3) ? 0x191919 : 0xe5e5e5;
            picture[size_t(y) * size_t(pitch) + size_t(x)] = 0xff000000u | uint32_t(value);
        }
    }
    return result;
}

// Inverts fieldColour by trying every grid cell, so the cost grows with w * h. bright must be the
// value the field is painted with, or the search compares against other colours.
void MP_UI_StyleRGBtoPos(int w, int h, int colour, int bright, float* posX, float* posY) {
    if (!posX || !posY)
        return;
    // An empty field has no cell to search and would divide by zero below, so the centre is
    // reported.
    if (w < 1 || h < 1) {
        *posX = *posY = 0.5f;
        return;
    }
    const float r = float((colour >> 16) & 0xff) / 256.0f;
    const float g = float((colour >> 8) & 0xff) / 256.0f;
    const float b = float(colour & 0xff) / 256.0f;
    float best = 100.0f;
    int bx = 0, by = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float c[3];
            fieldColour(x, w, y, h, bright, c);
            const float dist = std::fabs(c[1] - g) + std::fabs(c[0] - r) + std::fabs(c[2] - b);
            // 100 lies above any possible distance, so the first cell is taken at once. The strict
            // comparison keeps the first of equal cells in row order.
            if (dist < best) {
                best = dist;
                bx = x;
                by = y;
            }
        }
    }
    *posX = float(bx) / float(w);
    *posY = float(by) / float(h);
}
