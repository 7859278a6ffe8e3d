// The exposure export's files: weight as transparency, the first exposure opaque, names by position, read
// back through the image library; the master's profile taken from its header alone.
#include <gtest/gtest.h>

#include "colourprofile.h"
#include "exposureexport.h"
#include "otherfiles.h"

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

TEST(ExposureExportTest, AlphaIsTheClampedSumOfBothWeights) {
    struct Case {
        unsigned short weight;
        short manual;
        unsigned char alpha8;
        unsigned short alpha16;
    };
    const Case cases[] = {
        {30000, -32768, 0, 0}, {65535, 100, 255, 65535}, {1000, 24, 4, 1024}, {40000, 0, 156, 40000}};
    for (const Case& c : cases) {
        EXPECT_EQ(exposureexport::Alpha8(c.weight, c.manual), c.alpha8) << c.weight << " " << c.manual;
        EXPECT_EQ(exposureexport::Alpha16(c.weight, c.manual), c.alpha16);
    }
    EXPECT_EQ(exposureexport::FileName("/a/series.tif", 2), "/a/series_02.tif");
    EXPECT_EQ(exposureexport::FileName("/a.b/x.y.tiff", 5), "/a.b/x.y_05.tiff");
    EXPECT_EQ(exposureexport::FileName("noext", 1), "noext_01.noext");
}

TEST(ExposureExportTest, FilesCarryTheWeightExceptTheFirst) {
    QTemporaryDir dir;
    const int w = 3, h = 2;
    // Row 0 on top: the library stores bottom-up, so row 0 must come back as the last scan line.
    const std::vector<unsigned short> rgb = {0x1234, 0x5678, 0x9abc, 0, 0, 0, 65535, 65535, 65535,
                                             0x0100, 0x0200, 0x0300, 9, 9, 9, 40000, 30000, 20000};
    const std::vector<unsigned short> weight = {30000, 65535, 1000, 0, 40000, 500};
    const std::vector<short> manual = {-32768, 100, 24, 0, 0, -600};
    for (const char* ext : {".tif", ".tiff"}) {
        for (int index : {0, 1}) {
            const QString path = dir.filePath(QString("e%1%2").arg(index).arg(ext));
            ASSERT_EQ(exposureexport::WriteExposureFile(path, rgb.data(), weight.data(), manual.data(), w, h,
                                                        index, QString()),
                      0);
            FIBITMAP* back = FreeImage_Load(FIF_TIFF, path.toLocal8Bit().constData(), 0);
            ASSERT_TRUE(back) << path.toStdString();
            const bool eight = QString(ext) == ".tif";
            for (int y = 0; y < h; ++y) {
                const BYTE* line = FreeImage_GetScanLine(back, h - 1 - y);
                for (int x = 0; x < w; ++x) {
                    const size_t i = size_t(y * w + x);
                    if (eight) {
                        const BYTE* p = line + 4 * x;
                        EXPECT_EQ(p[FI_RGBA_RED], rgb[3 * i] >> 8);
                        EXPECT_EQ(p[FI_RGBA_BLUE], rgb[3 * i + 2] >> 8);
                        EXPECT_EQ(p[FI_RGBA_ALPHA],
                                  index == 0 ? 255 : exposureexport::Alpha8(weight[i], manual[i]));
                    } else {
                        const FIRGBA16* p = reinterpret_cast<const FIRGBA16*>(line) + x;
                        EXPECT_EQ(p->red, rgb[3 * i]);
                        EXPECT_EQ(p->blue, rgb[3 * i + 2]);
                        EXPECT_EQ(p->alpha,
                                  index == 0 ? 65535 : exposureexport::Alpha16(weight[i], manual[i]));
                    }
                }
            }
            FreeImage_Unload(back);
        }
    }
    // Another extension writes nothing; an unwritable path is reported.
    EXPECT_EQ(exposureexport::WriteExposureFile(dir.filePath("x.png"), rgb.data(), weight.data(),
                                                manual.data(), w, h, 1, QString()),
              0);
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
    EXPECT_EQ(exposureexport::WriteExposureFile(dir.filePath("missing/x.tif"), rgb.data(), weight.data(),
                                                manual.data(), w, h, 1, QString()),
              2);
}

// The master file (a path a project names) gives the exported files its profile; its pixels are never
// decoded, so a damaged master, such as a Photoshop file whose coded rows run far past its picture, which
// the image library would decode beyond its buffer, costs the export nothing.
TEST(ExposureExportTest, TheMastersHeaderGivesItsProfileAndItsPixelsAreNeverDecoded) {
    QTemporaryDir dir;
    const QByteArray adobe = colourprofile::Profile(colourprofile::SPACE_ADOBE_RGB);
    ASSERT_FALSE(adobe.isEmpty());
    const QString jpeg = dir.filePath("master.jpg");
    {
        FIBITMAP* b = FreeImage_Allocate(16, 12, 24);
        ASSERT_TRUE(b);
        FreeImage_CreateICCProfile(b, const_cast<char*>(adobe.constData()), long(adobe.size()));
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(jpeg).constData(), 0));
        FreeImage_Unload(b);
    }
    const QByteArray psd = testimg::psdFile(testimg::colourRamp(400, 300), true);
    QByteArray scrambled = psd;
    for (qsizetype i = psd.size() / 2; i < psd.size(); i += 7)
        scrambled[i] = char(0x81); // a repeat packet in every seventh byte: rows far longer than the picture
    const QString damaged = dir.filePath("master.psd");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(scrambled), scrambled.size());
    }
    const std::vector<unsigned short> rgb(3 * 4 * 3, 20000), weight(4 * 3, 40000);
    const std::vector<short> manual(4 * 3, 0);
    const struct {
        const char* what;
        QString master;
        bool adobeProfile;
    } cases[] = {{"a JPEG with a profile", jpeg, true}, {"a damaged Photoshop file", damaged, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("out.tiff");
        ASSERT_EQ(exposureexport::WriteExposureFile(path, rgb.data(), weight.data(), manual.data(), 4, 3, 1,
                                                    c.master, colourprofile::SPACE_SOURCE),
                  0);
        FIBITMAP* back = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
        ASSERT_TRUE(back);
        const FIICCPROFILE* icc = FreeImage_GetICCProfile(back);
        const QByteArray profile =
            icc && icc->data ? QByteArray(static_cast<const char*>(icc->data), int(icc->size)) : QByteArray();
        EXPECT_EQ(profile == adobe, c.adobeProfile);
        EXPECT_EQ(FreeImage_GetWidth(back), 4u);
        FreeImage_Unload(back);
    }
}

} // namespace
