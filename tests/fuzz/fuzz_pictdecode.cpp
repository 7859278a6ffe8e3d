// The PICT check against the image library's decoder: a file the check lets through is decoded, and the
// decoder must neither write past its memory (the sanitizer watches the copies and reads it makes) nor
// walk for ever (the fuzzer's time limit). Pictures the memory check would refuse are left out.
#include "claimedsize.h"
#include "fuzzfile.h"

#include <FreeImage.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzfile::write(QStringLiteral("f.pct"), data, size);
    const QByteArray name = path.toLocal8Bit();
    if (FreeImage_GetFileType(name.constData(), 0) != FIF_PICT)
        return 0;
    const claimedsize::SClaim claim = claimedsize::Read(path, FIF_PICT);
    if (claim.fault != claimedsize::FAULT_NONE || double(claim.width) * claim.height > 4e6)
        return 0;
    FreeImage_Unload(FreeImage_Load(FIF_PICT, name.constData(), 0));
    return 0;
}
