// The PICT check: every verdict on any file, without reading past it or looping.
#include "fuzzfile.h"
#include "pictfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzfile::write(QStringLiteral("f.pct"), data, size);
    pictfile::Check(path);
    pictfile::EndsBeforeItsPicture(path);
    return 0;
}
