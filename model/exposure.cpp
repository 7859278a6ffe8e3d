/*
 * Turns a decoded bitmap into tightly packed 16-bit RGB with the top row first. The entry point
 * rejects unusable input, records through the UI state whether the picture counts as HDR, and
 * picks a conversion by pixel type. Integer samples are widened or copied, while floating-point
 * ones go through a gamma curve read from that same state. Work is either done here row by row or,
 * for three of the types when threading is asked for, handed whole to an external helper.
 */
#include "exposure.h"

#include "MP_bitmap.h"
#include "MP_helpers.h"
#include "MP_state.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Scales 0..1 to 0..65535 by truncation, so 0.5 gives 32767; larger values, infinity included,
// saturate at 65535.
inline unsigned short floatTo16(float v) {
    const float w = v * 65535.0f;
    // The negated test is what catches NaN: a plain "w < 0" would be false for it and let it reach
    // the cast, which is undefined for NaN.
    if (!(w >= 0.0f)) // negative or NaN
        return 0;
    return w > 65535.0f ? 65535 : static_cast<unsigned short>(w);
}

unsigned short* destinationRow(unsigned short* destination, unsigned width, unsigned height, unsigned line) {
    return destination + size_t(height - 1 - line) * size_t(width) * 3;
}

void convert8Bit(FIBITMAP* bitmap, unsigned short* destination, bool threaded) {
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    if (threaded) {
        MP_own_FreeImage_frombitmap(int(width), int(height), bitmap, int(FreeImage_GetPitch(bitmap)),
                                    destination);
        return;
    }
    // The line length excludes row padding, so this gives 3 or 4, and an alpha byte is stepped
    // over. The width must not be 0.
    const unsigned bytesPerPixel = FreeImage_GetLine(bitmap) / width;
    for (unsigned i = 0; i < height; ++i) {
        const BYTE* src = FreeImage_GetScanLine(bitmap, int(i));
        unsigned short* dst = destinationRow(destination, width, height, i);
        for (unsigned x = 0; x < width; ++x, src += bytesPerPixel, dst += 3) {
            // The shift puts the byte in the high half, so 255 becomes 65280 and not 65535.
            dst[0] = static_cast<unsigned short>(src[FI_RGBA_RED] << 8);
            dst[1] = static_cast<unsigned short>(src[FI_RGBA_GREEN] << 8);
            dst[2] = static_cast<unsigned short>(src[FI_RGBA_BLUE] << 8);
        }
    }
}

// Floating-point images on the calling thread: stretched to their own range, then compressed by an
// exponent that grows with the logarithm of the range. Non-finite samples stay out of the range, so a
// stray Inf or NaN clips to white or black instead of flattening the picture.
void convertFloatNormalised(FIBITMAP* bitmap, unsigned short* destination, int channels, int stride) {
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    float minimum = 100000000.0f, maximum = 0.0f;
    for (unsigned i = 0; i < height; ++i) {
        auto* src = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, int(i)));
        for (unsigned x = 0; x < width; ++x, src += stride) {
            for (int c = 0; c < channels; ++c) {
                float& v = src[c];
                // Written back into the bitmap because the second pass reads the samples again. It
                // comes before the finiteness test, so negative infinity becomes 0 and counts
                // towards the minimum.
                if (v < 0.0f)
                    v = 0.0f;
                if (!std::isfinite(v))
                    continue;
                minimum = v < minimum ? v : minimum;
                maximum = v > maximum ? v : maximum;
            }
        }
    }
    // A flat picture would have a zero range; with all samples at 0.25 the maximum becomes 0.251.
    if (maximum <= minimum)
        maximum = minimum + 0.001f;
    float range = maximum - minimum;
    // For large values the 0.001 is lost to float rounding, as at 100000, and the range is still 0
    // here.
    if (!(range > 0.0f))
        range = FLT_MIN;
    const float add = MP_floatRangeAddFull(range);
    std::printf("Min: %f | Max: %f -> add: %f\r\n", double(minimum), double(maximum), double(add));
    const float exponent = 1.0f / (MP_UI_GetHDRGammaValue() + add);
    for (unsigned i = 0; i < height; ++i) {
        const auto* src = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(i)));
        unsigned short* dst = destinationRow(destination, width, height, i);
        for (unsigned x = 0; x < width; ++x, src += stride, dst += 3) {
            if (channels == 1) {
                dst[0] = dst[1] = dst[2] = MP_floatToNormalised16(src[0], minimum, range, exponent);
            } else {
                for (int c = 0; c < 3; ++c)
                    dst[c] = MP_floatToNormalised16(src[c], minimum, range, exponent);
            }
        }
    }
}

} // namespace

// The destination must hold width x height x 3 values. Nothing is returned, so a caller can't tell
// a refused or failed conversion from a finished one.
void CExposure::own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool threaded) {
    if (!bitmap || !destination || !FreeImage_HasPixels(bitmap))
        return;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    if (type > FIT_RGBAF)
        return;
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    // Besides having nothing to convert, a zero width would divide by zero in convert8Bit.
    if (width == 0 || height == 0)
        return;

    switch (type) {
    case FIT_BITMAP: {
        MP_UI_SetLoadedIsHDRMode(0);
        const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        if ((colour == FIC_RGB || colour == FIC_RGBALPHA) && (bpp == 24 || bpp == 32)) {
            convert8Bit(bitmap, destination, threaded);
        } else {
            // Palette, greyscale and other layouts take a detour through a temporary 24-bit copy,
            // which is released below; the source bitmap stays with the caller.
            FIBITMAP* converted = FreeImage_ConvertTo24Bits(bitmap);
            if (!converted)
                return;
            // The destination was sized for the original, so a copy of another size must not be
            // written into it.
            if (FreeImage_GetWidth(converted) == width && FreeImage_GetHeight(converted) == height)
                convert8Bit(converted, destination, threaded);
            FreeImage_Unload(converted);
        }
        break;
    }
    case FIT_UINT16:
        MP_UI_SetLoadedIsHDRMode(0);
        for (unsigned i = 0; i < height; ++i) {
            const auto* src = reinterpret_cast<const unsigned short*>(FreeImage_GetScanLine(bitmap, int(i)));
            unsigned short* dst = destinationRow(destination, width, height, i);
            for (unsigned x = 0; x < width; ++x, dst += 3)
                dst[0] = dst[1] = dst[2] = src[x];
        }
        break;
    case FIT_RGB16:
        MP_UI_SetLoadedIsHDRMode(0);
        if (threaded) {
            MP_own_FreeImage_fromrgb16(int(width), int(height), bitmap, int(FreeImage_GetPitch(bitmap)),
                                       destination);
        } else {
            // Copied row by row because the order reverses and FreeImage pads rows to 4 bytes: at
            // width 5, 30 bytes are used out of 32.
            for (unsigned i = 0; i < height; ++i)
                std::memcpy(destinationRow(destination, width, height, i),
                            FreeImage_GetScanLine(bitmap, int(i)), size_t(width) * 6);
        }
        break;
    case FIT_RGBA16:
        MP_UI_SetLoadedIsHDRMode(0);
        for (unsigned i = 0; i < height; ++i) {
            const auto* src = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(bitmap, int(i)));
            unsigned short* dst = destinationRow(destination, width, height, i);
            for (unsigned x = 0; x < width; ++x, dst += 3) {
                dst[0] = src[x].red;
                dst[1] = src[x].green;
                dst[2] = src[x].blue;
            }
        }
        break;
    case FIT_RGBF:
        MP_UI_SetLoadedIsHDRMode(1);
        if (threaded) {
            MP_own_FreeImage_fromrgbf(int(width), int(height), bitmap, int(FreeImage_GetPitch(bitmap)),
                                      destination);
        } else {
            // Unlike the other float types, these samples are not stretched to their own range:
            // with gamma 2, 0.25 becomes 0.5 and is stored as 32767, and results above 1 clip to
            // white.
            const float inverseGamma = 1.0f / MP_UI_GetHDRGammaValue();
            for (unsigned i = 0; i < height; ++i) {
                const auto* src = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(i)));
                unsigned short* dst = destinationRow(destination, width, height, i);
                for (unsigned x = 0; x < width * 3; ++x)
                    dst[x] = floatTo16(std::pow(src[x], inverseGamma));
            }
        }
        break;
    case FIT_FLOAT:
        MP_UI_SetLoadedIsHDRMode(1);
        convertFloatNormalised(bitmap, destination, 1, 1);
        break;
    case FIT_RGBAF:
        MP_UI_SetLoadedIsHDRMode(1);
        // Three channels at a stride of four keep alpha out of both the range and the output.
        convertFloatNormalised(bitmap, destination, 3, 4);
        break;
    default: // FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX, FIT_UNKNOWN
        break;
    }
}
