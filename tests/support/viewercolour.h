#pragma once
// What a colour-managed viewer shows on an sRGB screen of 16-bit pixels that carry an ICC profile, with
// Little CMS's own sRGB profile as the screen's: the reference the program's display pictures are held to.
// And what a viewer takes the pixels of an image file for: the ICC profile it carries, its format's own
// colour description (the colour box of JPEG 2000, the chromaticities of OpenEXR, the primaries of
// Radiance), else the format's default (sRGB; linear sRGB for floating-point pixels).

#include "fibitmap.h"

#include <FreeImage.h>
#include <lcms2.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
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

/// An image file's pixels as a viewer reads them, and the profile it applies to them.
struct SViewedFile {
    int width = 0, height = 0;
    std::vector<float> rgb; ///< top row first, three values a pixel: 0..1, linear light for float files
    QByteArray profile;     ///< the ICC profile the pixels are taken in
    QString description;    ///< where the profile came from, for messages
};

namespace viewer {

inline uint32_t be32(const QByteArray& d, int at) {
    return uint32_t(uint8_t(d[at])) << 24 | uint32_t(uint8_t(d[at + 1])) << 16 |
           uint32_t(uint8_t(d[at + 2])) << 8 | uint32_t(uint8_t(d[at + 3]));
}

inline QByteArray save(cmsHPROFILE profile) {
    QByteArray data;
    cmsUInt32Number size = 0;
    if (profile && cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
        data.resize(int(size));
        if (!cmsSaveProfileToMem(profile, data.data(), &size))
            data.clear();
    }
    if (profile)
        cmsCloseProfile(profile);
    return data;
}

/// A matrix profile with the CIE xy of red, green, blue and white under one gamma.
inline QByteArray gammaProfile(const std::array<double, 8>& xy, double gamma) {
    const cmsCIExyY white{xy[6], xy[7], 1.0};
    const cmsCIExyYTRIPLE primaries{{xy[0], xy[1], 1.0}, {xy[2], xy[3], 1.0}, {xy[4], xy[5], 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    const QByteArray profile = save(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsFreeToneCurve(curve);
    return profile;
}

/// A profile of linear light with the CIE xy of red, green, blue and white.
inline QByteArray linearProfile(const std::array<double, 8>& xy) { return gammaProfile(xy, 1.0); }
constexpr std::array<double, 8> kSRGBPrimaries = {0.64, 0.33, 0.30, 0.60, 0.15, 0.06, 0.3127, 0.3290};

/// The ICC profile of a JPEG 2000 file's colour box; sRGB for the enumerated sRGB space, empty for
/// anything else.
inline QByteArray jp2Profile(const QByteArray& file, QString* description) {
    for (int at = 0; at + 8 <= file.size();) {
        const int size = int(be32(file, at));
        if (size < 8)
            break;
        if (file.mid(at + 4, 4) == "jp2h")
            for (int in = at + 8; in + 8 <= at + size;) {
                const int inner = int(be32(file, in));
                if (inner < 8)
                    break;
                if (file.mid(in + 4, 4) == "colr") {
                    const int method = uint8_t(file[in + 8]);
                    if (method == 1 && be32(file, in + 11) == 16) {
                        *description = "colour box: sRGB";
                        return save(cmsCreate_sRGBProfile());
                    }
                    *description = QString("colour box: method %1").arg(method);
                    return method == 2 || method == 3 ? file.mid(in + 11, inner - 11) : QByteArray();
                }
                in += inner;
            }
        at += size;
    }
    return QByteArray();
}

/// The ICC profile of a PNG file's iCCP chunk (the image library does not read it); empty without one.
inline QByteArray pngProfile(const QByteArray& file) {
    for (int at = 8; at + 12 <= file.size();) {
        const int size = int(be32(file, at));
        if (file.mid(at + 4, 4) == "iCCP") {
            const QByteArray data = file.mid(at + 8, size);
            const int name = data.indexOf('\0');
            if (name < 0 || name + 2 > data.size())
                return QByteArray();
            // zlib data, to which Qt wants the length it may expect put in front (a hint only)
            return qUncompress(QByteArray("\0\1\0\0", 4) + data.mid(name + 2));
        }
        if (file.mid(at + 4, 4) == "IDAT")
            break;
        at += 12 + size;
    }
    return QByteArray();
}

/// The chromaticities attribute of an OpenEXR file's header, when it has one.
inline bool exrChromaticities(const QByteArray& file, std::array<double, 8>* xy) {
    int at = 8;
    while (at < file.size() && file[at] != '\0') {
        const int nameEnd = file.indexOf('\0', at), typeEnd = file.indexOf('\0', nameEnd + 1);
        if (nameEnd < 0 || typeEnd < 0 || typeEnd + 4 > file.size())
            return false;
        int32_t size = 0;
        std::memcpy(&size, file.constData() + typeEnd + 1, 4);
        const int value = typeEnd + 5;
        if (file.mid(at, nameEnd - at) == "chromaticities" && size == 32 && value + 32 <= file.size()) {
            for (int i = 0; i < 8; ++i) {
                float v = 0;
                std::memcpy(&v, file.constData() + value + 4 * i, 4);
                (*xy)[size_t(i)] = v;
            }
            return true;
        }
        at = value + size;
    }
    return false;
}

/// The PRIMARIES line of a Radiance file's header, when it has one.
inline bool radiancePrimaries(const QByteArray& file, std::array<double, 8>* xy) {
    const QByteArray header = file.left(file.indexOf("\n\n"));
    for (const QByteArray& line : header.split('\n'))
        if (line.startsWith("PRIMARIES=")) {
            const QList<QByteArray> numbers = line.mid(10).simplified().split(' ');
            if (numbers.size() != 8)
                return false;
            for (int i = 0; i < 8; ++i)
                (*xy)[size_t(i)] = numbers[i].toDouble();
            return true;
        }
    return false;
}

} // namespace viewer

/// The pixels of a bitmap the image library read, as 0..1 values (linear light for floating-point ones);
/// none for a type a viewer of the program's files does not meet.
inline SViewedFile pixelsOf(FIBITMAP* b) {
    SViewedFile out;
    const FREE_IMAGE_TYPE type = b ? FreeImage_GetImageType(b) : FIT_UNKNOWN;
    const unsigned bpp = b ? FreeImage_GetBPP(b) : 0;
    if (!(type == FIT_RGBF || type == FIT_RGB16 || type == FIT_RGBA16 ||
          (type == FIT_BITMAP && (bpp == 24 || bpp == 32))))
        return out;
    out.width = int(FreeImage_GetWidth(b));
    out.height = int(FreeImage_GetHeight(b));
    for (int y = 0; y < out.height; ++y) {
        const BYTE* line = FreeImage_GetScanLine(b, out.height - 1 - y);
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c) {
                float v = 0.f;
                if (type == FIT_RGBF)
                    v = (&reinterpret_cast<const FIRGBF*>(line)[x].red)[c];
                else if (type == FIT_RGB16)
                    v = float((&reinterpret_cast<const FIRGB16*>(line)[x].red)[c]) / 65535.f;
                else if (type == FIT_RGBA16)
                    v = float((&reinterpret_cast<const FIRGBA16*>(line)[x].red)[c]) / 65535.f;
                else
                    v = float(line[x * (bpp / 8) + (c == 0   ? FI_RGBA_RED
                                                    : c == 1 ? FI_RGBA_GREEN
                                                             : FI_RGBA_BLUE)]) /
                        255.f;
                out.rgb.push_back(v);
            }
    }
    return out;
}

/// Reads an image file as a colour-managed viewer does; no pixels when it cannot be read.
inline SViewedFile viewFile(const QString& path) {
    QFile f(path);
    const QByteArray file = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const QByteArray name = QFile::encodeName(path);
    Bitmap b(FreeImage_Load(FreeImage_GetFileType(name.constData()), name.constData()));
    SViewedFile out = pixelsOf(b.get());
    if (out.rgb.empty())
        return out;
    const bool linear = FreeImage_GetImageType(b.get()) == FIT_RGBF;
    std::array<double, 8> xy{};
    const FIICCPROFILE* icc = FreeImage_GetICCProfile(b.get());
    if (file.startsWith(QByteArray("\0\0\0\x0cjP  ", 8))) {
        out.profile = viewer::jp2Profile(file, &out.description);
    } else if (file.startsWith("\x89PNG") && !viewer::pngProfile(file).isEmpty()) {
        out.profile = viewer::pngProfile(file);
        out.description = "ICC profile";
    } else if (icc && icc->data && icc->size > 0) {
        out.profile = QByteArray(static_cast<const char*>(icc->data), int(icc->size));
        out.description = "ICC profile";
    } else if (file.startsWith("v/1\x01") && viewer::exrChromaticities(file, &xy)) {
        out.profile = viewer::linearProfile(xy);
        out.description = "chromaticities";
    } else if (file.startsWith("#?") && viewer::radiancePrimaries(file, &xy)) {
        out.profile = viewer::linearProfile(xy);
        out.description = "PRIMARIES";
    } else if (linear) {
        out.profile = viewer::linearProfile(viewer::kSRGBPrimaries);
        out.description = "default: linear sRGB";
    } else {
        out.profile = viewer::save(cmsCreate_sRGBProfile());
        out.description = "default: sRGB";
    }
    return out;
}

/// The CIE L*a*b* (D50) of RGB values (0..1, or linear light) taken in the profile; empty when the
/// profile cannot be read. With `screen` the colour is the one an sRGB screen shows: clipped to its gamut.
inline std::vector<cmsCIELab> labOf(const QByteArray& profile, const std::vector<float>& rgb,
                                    bool screen = false) {
    std::vector<cmsCIELab> lab;
    cmsHPROFILE in = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    cmsHPROFILE pcs = cmsCreateLab4Profile(nullptr);
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM toLab =
        in ? cmsCreateTransform(in, TYPE_RGB_FLT, pcs, TYPE_Lab_DBL, INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE)
           : nullptr;
    cmsHTRANSFORM toScreen =
        cmsCreateTransform(pcs, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE);
    cmsHTRANSFORM fromScreen =
        cmsCreateTransform(srgb, TYPE_RGB_DBL, pcs, TYPE_Lab_DBL, INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE);
    if (toLab && toScreen && fromScreen) {
        lab.resize(rgb.size() / 3);
        cmsDoTransform(toLab, rgb.data(), lab.data(), cmsUInt32Number(lab.size()));
        if (screen)
            for (cmsCIELab& c : lab) {
                double shown[3];
                cmsDoTransform(toScreen, &c, shown, 1);
                for (double& v : shown)
                    v = std::fmin(std::fmax(v, 0.0), 1.0);
                cmsDoTransform(fromScreen, shown, &c, 1);
            }
    }
    for (cmsHTRANSFORM t : {toLab, toScreen, fromScreen})
        if (t)
            cmsDeleteTransform(t);
    for (cmsHPROFILE p : {in, pcs, srgb})
        if (p)
            cmsCloseProfile(p);
    return lab;
}

} // namespace testimg
