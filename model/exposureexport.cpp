/*
 * Writes an exposure as an uncompressed TIFF with alpha. The ending of the path alone picks the
 * depth: WriteExposureFile allocates an 8-bit or a 16-bit RGBA bitmap and fills alpha through
 * Alpha8 or Alpha16 to match. Colour comes from a buffer of three 16-bit values a pixel, alpha
 * from the weight and painted correction at the same pixel. The master file lends its profile and
 * metadata, and both bitmaps are unloaded before the result is returned.
 */
#include "exposureexport.h"

#include "colourprofile.h"
#include "metadatacopy.h"
#include "modelservices.h"

#include <FreeImage.h>

#include <algorithm>

namespace exposureexport {

unsigned short Alpha16(unsigned short weight, short manual) {
    // The sum is made in int, where it cannot wrap: 65000 + 1000 is held at 65535, and 100 - 300
    // at 0.
    return static_cast<unsigned short>(std::clamp(int(weight) + int(manual), 0, 65535));
}

unsigned char Alpha8(unsigned short weight, short manual) {
    // Clamping comes before the shift, so a corrected weight past either end stays at 0 or 255;
    // 32768 gives 128.
    return static_cast<unsigned char>(Alpha16(weight, manual) >> 8);
}

QString FileName(const QString& chosen, int position) {
    const int point = chosen.lastIndexOf('.');
    const QString base = point < 0 ? chosen : chosen.left(point);
    const QString extension = point < 0 ? chosen : chosen.mid(point + 1);
    // The position is padded to two digits: "a.tif" with position 3 becomes "a_03.tif".
    return QStringLiteral("%1_%2.%3").arg(base).arg(position, 2, 10, QLatin1Char('0')).arg(extension);
}

int WriteExposureFile(const QString& path, const unsigned short* rgb, const unsigned short* weight,
                      const short* manual, int width, int height, int index, const QString& masterPath,
                      int colourSpace) {
    const bool eight = path.endsWith(QLatin1String(".tif"));
    const bool sixteen = path.endsWith(QLatin1String(".tiff"));
    if ((!eight && !sixteen) || !rgb || width < 1 || height < 1)
        return 0;
    // the master's metadata and profile, from its header: its pixels are of no use here
    FIBITMAP* master = modelservices::LoadHeader(masterPath);
    // The header bitmap is already held at this point, so a failed allocation has to release it
    // before returning.
    FIBITMAP* bitmap =
        eight ? FreeImage_Allocate(width, height, 32) : FreeImage_AllocateT(FIT_RGBA16, width, height, 64);
    if (!bitmap) {
        if (master)
            FreeImage_Unload(master);
        return 1;
    }
    for (int i = 0; i < height; ++i) {
        // Scan line i holds image row height - 1 - i: the library stores bitmaps bottom-up.
        const size_t row = size_t(height - 1 - i) * size_t(width);
        BYTE* line = FreeImage_GetScanLine(bitmap, i);
        for (int x = 0; x < width; ++x) {
            const unsigned short* p = rgb + (row + size_t(x)) * 3;
            // A missing map counts as zero; with neither map a further exposure becomes fully
            // transparent.
            const unsigned short w = weight ? weight[row + size_t(x)] : 0;
            const short m = manual ? manual[row + size_t(x)] : 0;
            if (eight) {
                BYTE* q = line + size_t(x) * 4;
                q[FI_RGBA_RED] = BYTE(p[0] >> 8);
                q[FI_RGBA_GREEN] = BYTE(p[1] >> 8);
                q[FI_RGBA_BLUE] = BYTE(p[2] >> 8);
                q[FI_RGBA_ALPHA] = index == 0 ? 255 : Alpha8(w, m);
            } else {
                FIRGBA16* q = reinterpret_cast<FIRGBA16*>(line) + x;
                q->red = p[0];
                q->green = p[1];
                q->blue = p[2];
                q->alpha = index == 0 ? 65535 : Alpha16(w, m);
            }
        }
    }
    colourprofile::Attach(bitmap, colourSpace, master, false);
    if (master) {
        metadatacopy::ForWriting(bitmap, master);
        // 11811 dots per metre are 300 per inch: 300 / 0.0254 = 11811.02.
        FreeImage_SetDotsPerMeterX(bitmap, 11811);
        FreeImage_SetDotsPerMeterY(bitmap, 11811);
    }
    const QByteArray target = modelservices::LibraryPath(path);
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, target.constData(), TIFF_NONE) != 0;
    FreeImage_Unload(bitmap);
    if (master)
        FreeImage_Unload(master);
    return saved ? 0 : 2;
}

} // namespace exposureexport
