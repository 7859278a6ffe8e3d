// What the loader reads of a file before the image library decodes it: the type the library gives it and
// the size the file claims in its own header (PICT, PCX, Targa, IFF, JPEG), the walk of an OpenEXR file's
// rows and tiles, with the checks that refuse it before a decode.
#include "claimedsize.h"
#include "fuzzfile.h"

#include <FreeImage.h>

#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FREE_IMAGE_FORMAT formats[] = {FIF_PICT, FIF_PCX, FIF_TARGA, FIF_LBM, FIF_JPEG, FIF_EXR};
    if (size < 1)
        return 0;
    const QString path = fuzzfile::write(QStringLiteral("f.img"), data + 1, size - 1);
    const FREE_IMAGE_FORMAT named = formats[data[0] % std::size(formats)];
    const FREE_IMAGE_FORMAT found = FreeImage_GetFileType(path.toLocal8Bit().constData(), 0);
    claimedsize::Read(path, found == FIF_UNKNOWN ? named : found);
    return 0;
}
