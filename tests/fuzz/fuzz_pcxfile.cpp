// The PCX check: every verdict on any file, without reading past it or looping.
#include "fuzzfile.h"
#include "pcxfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pcxfile::Check(fuzzfile::write(QStringLiteral("f.pcx"), data, size));
    return 0;
}
