#pragma once
// Test images written as 8-bit JPEG files through the image library, for the window tests and the
// benchmarks that open files as a user would.

#include "testimages.h"

#include <FreeImage.h>

#include <vector>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace testimg {

/// Writes the high bytes of an image in one of the image library's formats to a file named by bytes, so a
/// name that is no valid text can be written too; true on success.
inline bool writeImage8(const QByteArray& name, const Image16& img, FREE_IMAGE_FORMAT format, int flags = 0) {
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
    const bool ok = FreeImage_Save(format, b, name.constData(), flags) != 0;
    FreeImage_Unload(b);
    return ok;
}

/// Writes the high bytes of an image as a JPEG file of the quality flag; true on success.
inline bool writeJpeg8(const QString& path, const Image16& img, int quality = JPEG_QUALITYGOOD) {
    return writeImage8(QFile::encodeName(path), img, FIF_JPEG, quality);
}

/// A bracket of three exposures, dark to bright, whose names a joined command line cannot carry: a JPEG
/// whose name holds ".jpg " with its blank, a PNG, and a TIFF whose name has a byte that is no valid
/// text. Returns the absolute names as bytes, in exposure order; empty when a file could not be written.
inline QList<QByteArray> writeAwkwardBracket(const QString& folder) {
    const RadianceMap scene = evRampScene(640, 480, 6, 0.004f);
    const std::vector<Image16> exposures = renderBracket(scene, {-2.0f, 0.0f, 2.0f});
    const QByteArray base = QFile::encodeName(folder) + "/";
    const QList<QByteArray> names = {base + "evening.jpg copy.jpg", base + "mid.png",
                                     base + "bright\xE9.tif"};
    const FREE_IMAGE_FORMAT formats[] = {FIF_JPEG, FIF_PNG, FIF_TIFF};
    const int flags[] = {JPEG_QUALITYSUPERB, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (!writeImage8(names[i], exposures[size_t(i)], formats[i], flags[i]))
            return {};
    return names;
}

} // namespace testimg
