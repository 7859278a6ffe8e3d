#pragma once
// What a colour-managed viewer shows on an sRGB screen of 16-bit pixels that carry an ICC profile, with
// Little CMS's own sRGB profile as the screen's: the reference the program's display pictures are held to.

#include <lcms2.h>

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <vector>

namespace testimg {

/// The screen's 8-bit red, green and blue of each of count 16-bit RGB pixels, three values a pixel; empty
/// when the profile cannot be read.
inline std::vector<int> viewerColours(const QByteArray& profile, const uint16_t* pixels, size_t count) {
    std::vector<int> shown;
    cmsHPROFILE in = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    cmsHPROFILE screen = cmsCreate_sRGBProfile();
    cmsHTRANSFORM t = in && screen ? cmsCreateTransform(in, TYPE_RGB_16, screen, TYPE_RGB_DBL,
                                                        INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE)
                                   : nullptr;
    if (t) {
        std::vector<double> out(count * 3);
        cmsDoTransform(t, pixels, out.data(), cmsUInt32Number(count));
        for (double v : out)
            shown.push_back(int(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255.0)));
        cmsDeleteTransform(t);
    }
    if (in)
        cmsCloseProfile(in);
    if (screen)
        cmsCloseProfile(screen);
    return shown;
}

} // namespace testimg
