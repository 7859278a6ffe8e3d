// Every result file says the colours of its pixels. The same coloured result, saved from sRGB, Adobe RGB
// and ProPhoto RGB pixels in each of the nine formats, reads back through Little CMS as a viewer reads it
// (with the file's ICC profile or its format's own colour description, else the format's default: sRGB,
// linear sRGB for floating-point files) as the colours of the sRGB save of that format.
#include "resultwriter_fixture.h"

#include "colourprofile.h"
#include "viewercolour.h"

#include <QFile>

#include <cstdio>

namespace {

using namespace writertest;

constexpr int kPatch = 16; // a JPEG block of whole MCUs, so that a patch's chroma is its own
constexpr int kColumns = 4;

// Saturated colours of photographs, as sRGB values, all inside sRGB: three rows of four patches.
const double kInside[12][3] = {{.85, .15, .12}, {.95, .55, .10}, {.90, .85, .15}, {.20, .70, .25},
                               {.10, .60, .60}, {.15, .25, .80}, {.55, .20, .70}, {.85, .20, .60},
                               {.90, .70, .55}, {.45, .60, .85}, {.40, .08, .06}, {.30, .45, .15}};
// Colours outside sRGB, as Adobe RGB values (ProPhoto RGB holds them too): the fourth row.
const double kOutside[kColumns][3] = {{.10, .85, .20}, {.05, .60, .55}, {.30, .95, .10}, {.05, .75, .85}};
constexpr int kInsideCount = 12;
constexpr int kCount = kInsideCount + kColumns;

QByteArray lcmsProfile(cmsHPROFILE profile) { return testimg::viewer::save(profile); }

// 16-bit values of colours from one profile converted into another, as Little CMS converts them.
std::vector<uint16_t> convert(const QByteArray& from, const QByteArray& to, const std::vector<double>& rgb) {
    cmsHPROFILE in = cmsOpenProfileFromMem(from.constData(), cmsUInt32Number(from.size()));
    cmsHPROFILE out = cmsOpenProfileFromMem(to.constData(), cmsUInt32Number(to.size()));
    cmsHTRANSFORM t = cmsCreateTransform(in, TYPE_RGB_DBL, out, TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC,
                                         cmsFLAGS_NOOPTIMIZE);
    std::vector<uint16_t> values(rgb.size());
    cmsDoTransform(t, rgb.data(), values.data(), cmsUInt32Number(rgb.size() / 3));
    cmsDeleteTransform(t);
    cmsCloseProfile(in);
    cmsCloseProfile(out);
    return values;
}

/// The result in the space: the sRGB colours converted into the space's profile, and the colours
/// outside sRGB (in sRGB itself, which cannot hold them, as near as it comes).
Image patchImage(int space) {
    const QByteArray srgb = lcmsProfile(cmsCreate_sRGBProfile());
    const QByteArray own = space == colourprofile::SPACE_SOURCE ? srgb : colourprofile::Profile(space);
    std::vector<double> inside, outside;
    for (const auto& c : kInside)
        inside.insert(inside.end(), c, c + 3);
    for (const auto& c : kOutside)
        outside.insert(outside.end(), c, c + 3);
    std::vector<uint16_t> values = convert(srgb, own, inside);
    const std::vector<uint16_t> wide =
        convert(colourprofile::Profile(colourprofile::SPACE_ADOBE_RGB), own, outside);
    values.insert(values.end(), wide.begin(), wide.end());
    Image img(kColumns * kPatch, kCount / kColumns * kPatch);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* v = &values[size_t((y / kPatch) * kColumns + x / kPatch) * 3];
            img.set(x, y, v[0], v[1], v[2]);
        }
    return img;
}

/// The L*a*b* a viewer sees at each patch: the mean of its middle 8 x 8 pixels; with `screen` as an sRGB
/// screen shows it (clipped).
std::vector<cmsCIELab> patchColours(const testimg::SViewedFile& file, bool screen = false) {
    std::vector<float> means;
    for (int k = 0; k < kCount; ++k) {
        double sum[3] = {0, 0, 0};
        const int x0 = (k % kColumns) * kPatch + 4, y0 = (k / kColumns) * kPatch + 4;
        for (int y = y0; y < y0 + 8; ++y)
            for (int x = x0; x < x0 + 8; ++x)
                for (int c = 0; c < 3; ++c)
                    sum[c] += file.rgb[(size_t(y) * size_t(file.width) + size_t(x)) * 3 + size_t(c)];
        for (double s : sum)
            means.push_back(float(s / 64.0));
    }
    return testimg::labOf(file.profile, means, screen);
}

// A JPEG 2000 file's box of the type (its whole bytes).
QByteArray jp2Box(const QByteArray& file, const char* type) {
    for (int at = 0; at + 8 <= file.size();) {
        const int size = int(testimg::viewer::be32(file, at));
        if (size < 8)
            break;
        if (file.mid(at + 4, 4) == type)
            return file.mid(at, size);
        at += size;
    }
    return QByteArray();
}

const char* spaceName(int space) {
    return space == colourprofile::SPACE_ADOBE_RGB      ? "Adobe RGB"
           : space == colourprofile::SPACE_PROPHOTO_RGB ? "ProPhoto RGB"
                                                        : "sRGB";
}

// Each format in each space against the format's sRGB save, in CIEDE2000 over the twelve colours inside
// sRGB; the four outside it against what an sRGB screen shows of the 16-bit TIFF of the same space. The
// bounds: the 16-bit files hold the colours to rounding; the 8-bit files to their steps (the writer keeps
// the high byte, and ProPhoto RGB's steps are the coarsest); the floating-point files are compared in
// linear light, and their sRGB save is the sRGB values through the HDR gamma (2.2, not sRGB's curve), so
// the deep channels of saturated colours differ a little; Radiance keeps 8 bits under a shared exponent.
// The files that now name their space only add that name: their pixels are the unnamed file's.
TEST_F(ResultWriterTest, EveryFormatSaysTheColoursOfItsPixelsInEverySpace) {
    const struct {
        const char* ending;
        double inside, outside; // largest CIEDE2000
    } formats[] = {{".tif", 1.0, 0.5}, {".jpg", 1.5, 1.0}, {".tiff", 0.1, 0.1},
                   {".hdr", 2.0, 0.5}, {".exr", 1.5, 0.1}, {".tif32", 1.5, 0.1},
                   {".pfm", 1.5, 0.1}, {".png", 0.1, 0.1}, {".jp2", 0.6, 0.5}};
    const int spaces[] = {colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB,
                          colourprofile::SPACE_PROPHOTO_RGB};
    std::printf("CIEDE2000 against the sRGB save (mean / largest of 12; outside sRGB: largest of 4)\n");
    for (const auto& format : formats) {
        std::vector<cmsCIELab> reference;
        for (int space : spaces) {
            SCOPED_TRACE(std::string(format.ending) + " " + spaceName(space));
            m_iColourSpace = space;
            const Image img = patchImage(space);
            const QString path = file(QString("patches%1%2").arg(space).arg(format.ending));
            ASSERT_TRUE(save(path, img));
            const testimg::SViewedFile viewed = testimg::viewFile(path);
            ASSERT_EQ(viewed.width, img.width) << "the file cannot be read";
            const std::vector<cmsCIELab> lab = patchColours(viewed);
            ASSERT_EQ(lab.size(), size_t(kCount)) << viewed.description.toStdString();
            if (space == colourprofile::SPACE_SOURCE) {
                reference = lab;
                continue;
            }
            double sum = 0, largest = 0;
            for (int k = 0; k < kInsideCount; ++k) {
                const double d = cmsCIE2000DeltaE(&lab[size_t(k)], &reference[size_t(k)], 1, 1, 1);
                sum += d;
                largest = std::max(largest, d);
            }
            // outside sRGB: as a screen shows the 16-bit TIFF of the space
            const QString tiff = file(QString("wide%1.tiff").arg(space));
            ASSERT_TRUE(save(tiff, img));
            const std::vector<cmsCIELab> shown = patchColours(viewed, true);
            const std::vector<cmsCIELab> wide = patchColours(testimg::viewFile(tiff), true);
            double outside = 0;
            for (int k = kInsideCount; k < kCount; ++k)
                outside = std::max(outside, cmsCIE2000DeltaE(&shown[size_t(k)], &wide[size_t(k)], 1, 1, 1));
            std::printf("%-6s %-13s %-24s %5.2f / %5.2f   %5.2f\n", format.ending, spaceName(space),
                        qPrintable(viewed.description), sum / kInsideCount, largest, outside);
            EXPECT_LE(largest, format.inside) << viewed.description.toStdString();
            EXPECT_LE(outside, format.outside) << viewed.description.toStdString();

            // A file that names its space holds the pixels of the file that names none.
            const QByteArray named = readAll(path);
            m_iColourSpace = colourprofile::SPACE_UNKNOWN;
            const QString unnamedPath = file(QString("unnamed%1").arg(format.ending));
            ASSERT_TRUE(save(unnamedPath, img));
            const QByteArray unnamed = readAll(unnamedPath);
            if (QByteArray(format.ending) == ".jp2") {
                EXPECT_EQ(jp2Box(named, "jp2c"), jp2Box(unnamed, "jp2c")) << "the code stream";
            } else if (QByteArray(format.ending) == ".hdr") {
                const int line = named.indexOf("PRIMARIES=");
                EXPECT_GE(line, 0);
                if (line >= 0) {
                    EXPECT_EQ(named.left(line) + named.mid(named.indexOf('\n', line) + 1), unnamed);
                }
            }
        }
    }
}

// The floating-point files of the HDR stage, fused from the series as they are written, say the same
// colours in every format: as the OpenEXR file, within Radiance's 8 bits under a shared exponent.
TEST_F(ResultWriterTest, FloatFilesOfTheFusionSayTheirColoursAlike) {
    buildSeries(48, 36);
    m_iColourSpace = colourprofile::SPACE_PROPHOTO_RGB;
    const Image img = flatImage(48, 36, 0); // not used at the HDR stage
    std::vector<cmsCIELab> exr;
    for (const auto& format : {std::pair{".exr", 0.0}, {".tif32", 0.1}, {".pfm", 0.1}, {".hdr", 2.0}}) {
        SCOPED_TRACE(format.first);
        const QString path = file(QString("fused%1").arg(format.first));
        ASSERT_TRUE(save(path, img, QString(), true));
        const testimg::SViewedFile viewed = testimg::viewFile(path);
        ASSERT_GT(viewed.width, 8) << "the file cannot be read";
        // the colours along the middle row
        std::vector<float> row;
        const size_t middle = size_t(viewed.height / 2) * size_t(viewed.width);
        for (int x = 1; x < viewed.width; x += viewed.width / 8)
            for (int c = 0; c < 3; ++c)
                row.push_back(viewed.rgb[(middle + size_t(x)) * 3 + size_t(c)]);
        const std::vector<cmsCIELab> lab = testimg::labOf(viewed.profile, row);
        ASSERT_EQ(lab.size(), row.size() / 3);
        if (exr.empty())
            exr = lab;
        for (size_t k = 0; k < lab.size(); ++k)
            EXPECT_LE(cmsCIE2000DeltaE(&lab[k], &exr[k], 1, 1, 1), format.second)
                << viewed.description.toStdString() << " at " << k;
    }
}

} // namespace
