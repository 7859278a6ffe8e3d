// The checks of files cut short, for every format they know: the first byte chooses the format, the rest
// is the file.
#include "fuzzfile.h"
#include "shortfile.h"

#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FREE_IMAGE_FORMAT formats[] = {FIF_BMP,    FIF_TARGA, FIF_PBM,    FIF_PBMRAW, FIF_PGM,
                                                FIF_PGMRAW, FIF_PPM,   FIF_PPMRAW, FIF_SGI,    FIF_PCX,
                                                FIF_PICT,   FIF_LBM,   FIF_KOALA,  FIF_PSD};
    if (size < 1)
        return 0;
    const FREE_IMAGE_FORMAT format = formats[data[0] % std::size(formats)];
    shortfile::EndsBeforeItsPixels(fuzzfile::write(QStringLiteral("f.img"), data + 1, size - 1), format);
    return 0;
}
