// The Photoshop checks: whether a file holds its picture and whether it ends before it.
#include "fuzzfile.h"
#include "psdfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzfile::write(QStringLiteral("f.psd"), data, size);
    psdfile::HoldsItsPicture(path);
    psdfile::EndsBeforeItsPicture(path);
    return 0;
}
