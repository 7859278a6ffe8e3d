// A project's data files in every pixel coding: the first bytes give the coding (mode 0 to 15, packed or
// raw) and the picture's size, the rest is the picture's data file; the weight map's file is left sound.
#include "MP_state.h"
#include "fuzzfile.h"
#include "projectdata.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MP_UI_Init("", 2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    projectdata::SDataCoding coding;
    coding.mode = data[0] & 15;
    coding.compressed = (data[0] & 16) == 0;
    const int width = 1 + data[1] % 48, height = 1 + data[2] % 48;
    std::vector<unsigned short> rgb(size_t(width) * size_t(height) * 3);
    std::vector<short> weights(size_t(width) * size_t(height), 7);
    const QString cmap = fuzzfile::write(QStringLiteral("CMap0000.dat"), data + 3, size - 3);
    const QString mwmap = fuzzfile::folder() + QStringLiteral("/MWMap0000.dat");
    QString error;
    if (!projectdata::WriteDataFile(weights.data(), weights.size() * sizeof(short), mwmap, coding.compressed,
                                    1, &error))
        return 0;
    projectdata::SExposureData exposure;
    exposure.width = width;
    exposure.height = height;
    exposure.rgb = rgb.data();
    exposure.weights = weights.data();
    QStringList errors;
    projectdata::LoadExposureFiles(exposure, cmap, mwmap, coding, &errors);
    return 0;
}
