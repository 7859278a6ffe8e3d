#pragma once
// Test images written as 8-bit JPEG files through the image library, for the window tests and the
// benchmarks that open files as a user would.

#include "testimages.h"

#include <FreeImage.h>

#include <QFile>
#include <QString>

namespace testimg {

/// Writes the high bytes of an image as a JPEG file of the quality flag; true on success.
inline bool writeJpeg8(const QString& path, const Image16& img, int quality = JPEG_QUALITYGOOD) {
    FIBITMAP* b = FreeImage_Allocate(img.width, img.height, 24);
    if (!b)
        return false;
    for (int y = 0; y < img.height; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, img.height - 1 - y);
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* p = img.px(x, y);
            line[3 * x + FI_RGBA_RED] = BYTE(p[0] >> 8);
            line[3 * x + FI_RGBA_GREEN] = BYTE(p[1] >> 8);
            line[3 * x + FI_RGBA_BLUE] = BYTE(p[2] >> 8);
        }
    }
    const bool ok = FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), quality) != 0;
    FreeImage_Unload(b);
    return ok;
}

} // namespace testimg
