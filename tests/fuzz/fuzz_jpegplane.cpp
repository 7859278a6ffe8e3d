// The JPEG plane decoder, at every orientation, on pictures of a claimed size the checks before it admit.
#include "claimedsize.h"
#include "fuzzfile.h"
#include "jpegplane.h"

#include <FreeImage.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QString path = fuzzfile::write(QStringLiteral("f.jpg"), data + 1, size - 1);
    // the loader decodes only what its checks admit; a small bound keeps every run short
    const claimedsize::SClaim claim = claimedsize::Read(path, FIF_JPEG);
    if (claim.fault != claimedsize::FAULT_NONE)
        return 0;
    // the size the loader's memory check reads: the file's own, else the library's header
    double pixels = double(claim.width) * claim.height;
    if (!claim.known) {
        FIBITMAP* header = FreeImage_Load(FIF_JPEG, path.toLocal8Bit().constData(), FIF_LOAD_NOPIXELS);
        pixels = header ? double(FreeImage_GetWidth(header)) * FreeImage_GetHeight(header) : 0.0;
        FreeImage_Unload(header);
    }
    if (pixels > 4e6)
        return 0;
    jpegplane::SPlane plane;
    if (jpegplane::Decode(path.toLocal8Bit().constData(), data[0] % 9, &plane))
        std::free(plane.pixels);
    return 0;
}
