// The PNG file's colour-profile chunk, which the project reads itself, and the checks of an embedded ICC
// profile: the first byte tells whether the rest is a PNG file or a profile as a bitmap carries it.
#include "colourprofile.h"
#include "fuzzfile.h"

#include <FreeImage.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    QByteArray profile;
    if (data[0] & 1) {
        bool damaged = false;
        profile =
            colourprofile::PngProfile(fuzzfile::write(QStringLiteral("f.png"), data + 1, size - 1), &damaged);
    } else {
        profile = QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    }
    if (profile.isEmpty())
        return 0;
    FIBITMAP* bitmap = FreeImage_Allocate(4, 4, (data[0] & 2) ? 8 : 24);
    if (!bitmap)
        return 0;
    FreeImage_CreateICCProfile(bitmap, profile.data(), long(profile.size()));
    colourprofile::HasUnusableProfile(bitmap);
    int space = 0;
    colourprofile::EmbeddedProfile(bitmap, &space);
    FreeImage_Unload(bitmap);
    return 0;
}
