// The result image writer: every format read back through the image library, the conversions, metadata,
// crop and caption, the messages, and the failures it must report without losing a file.
#include "resultwriter_fixture.h"

#include "MP_bitmap.h"
#include "MP_merge.h"
#include "buildform.h"
#include "colourprofile.h"
#include "cropdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTranslator>

#include <cmath>

#ifdef LUMIVO_HAVE_OPENEXR
#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfOutputFile.h>
#include <Imath/half.h>
#endif

#include <sys/mount.h>

namespace {

using namespace writertest;

// Reads a file back in the type the image library gives it.
Bitmap load(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    return Bitmap(FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0));
}

// 16-bit value of buffer pixel (x, y) channel c as the file holds it (rows bottom-up).
unsigned short rgb16At(FIBITMAP* b, int x, int y, int c) {
    const auto* line =
        reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b, FreeImage_GetHeight(b) - 1 - y));
    return c == 0 ? line[x].red : c == 1 ? line[x].green : line[x].blue;
}
float rgbfAt(FIBITMAP* b, int x, int y, int c) {
    const auto* line =
        reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(b, FreeImage_GetHeight(b) - 1 - y));
    return c == 0 ? line[x].red : c == 1 ? line[x].green : line[x].blue;
}
BYTE byteAt(FIBITMAP* b, int x, int y, int c) {
    const int bytes = int(FreeImage_GetBPP(b) / 8);
    const BYTE* p = FreeImage_GetScanLine(b, FreeImage_GetHeight(b) - 1 - y) + x * bytes;
    return p[c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : c == 2 ? FI_RGBA_BLUE : FI_RGBA_ALPHA];
}

// The float image the writer builds from a buffer outside the HDR stage.
Bitmap expectedFloat(const Image& img) {
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, img.width, img.height));
    MP_own_FreeImage_torgbf(img.width, img.height, b.get(), const_cast<unsigned short*>(img.data.data()));
    return b;
}

struct SFormatRow {
    const char* extension;
    FREE_IMAGE_TYPE type;
    unsigned bpp;
    double tolerance; // 16-bit units for 8/16-bit files; relative to the pixel's largest channel for floats
    bool mean;        // lossy coders: the mean difference, else the largest
    const char* message;
};

const SFormatRow FORMAT_ROWS[] = {
    {".tif", FIT_BITMAP, 32, 0, false, "wird als 8-Bit .tif gespeichert."},
    {".jpg", FIT_BITMAP, 24, 2 * 256, true, "wird als 8-Bit .jpg gespeichert."},
    {".tiff", FIT_RGB16, 48, 0, false, "wird als 16-Bit .tiff gespeichert."},
    {".png", FIT_RGB16, 48, 0, false, "wird als 16-Bit .png gespeichert."},
    {".jp2", FIT_RGB16, 48, 600, true, "wird als 16-Bit .jp2 gespeichert."},
    {".tif32", FIT_RGBF, 96, 0, false, "wird als 32-Bit .tif32 gespeichert."},
    {".pfm", FIT_RGBF, 96, 0, false, "wird als 32-Bit .pfm gespeichert."},
    {".exr", FIT_RGBF, 96, 1.0 / 1024, false, "wird als OpenEXR .exr gespeichert."},
    {".hdr", FIT_RGBF, 96, 1.0 / 128, false, "wird als HDR .hdr gespeichert."},
};

TEST_F(ResultWriterTest, EveryFormatReadsBackInItsTypeAndPrecision) {
    Image img = smoothImage(70, 66);       // JPEG 2000 needs 32 pixels a side for its default resolutions
    img.set(0, 0, 0x12ff, 0x34ff, 0x56ff); // high bytes, no rounding: 0x12, 0x34, 0x56
    Bitmap floats = expectedFloat(img);
    for (const SFormatRow& row : FORMAT_ROWS) {
        SCOPED_TRACE(row.extension);
        m_messages.clear();
        const QString path = file(QString("out") + row.extension);
        ASSERT_TRUE(save(path, img));
        Bitmap b = load(path);
        ASSERT_TRUE(b);
        EXPECT_EQ(FreeImage_GetImageType(b.get()), row.type);
        EXPECT_EQ(FreeImage_GetBPP(b.get()), row.bpp);
        ASSERT_EQ(int(FreeImage_GetWidth(b.get())), img.width);
        ASSERT_EQ(int(FreeImage_GetHeight(b.get())), img.height);
        double worst = 0, sum = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                float peak = 0;
                for (int c = 0; c < 3; ++c)
                    peak = std::max(peak, rgbfAt(floats.get(), x, y, c));
                for (int c = 0; c < 3; ++c) {
                    double d = 0;
                    if (row.type == FIT_BITMAP)
                        d = std::abs(int(byteAt(b.get(), x, y, c)) * 256 - int(img.at(x, y, c) & 0xff00));
                    else if (row.type == FIT_RGB16)
                        d = std::abs(int(rgb16At(b.get(), x, y, c)) - int(img.at(x, y, c)));
                    else
                        d = std::abs(double(rgbfAt(b.get(), x, y, c)) -
                                     double(rgbfAt(floats.get(), x, y, c))) /
                            std::max(double(peak), 1e-6);
                    worst = std::max(worst, d);
                    sum += d;
                }
                if (row.bpp == 32) {
                    EXPECT_EQ(byteAt(b.get(), x, y, 3), 255);
                }
            }
        EXPECT_LE(row.mean ? sum / double(img.data.size()) : worst, row.tolerance);
        if (QString(row.extension) == ".tif") {
            EXPECT_EQ(byteAt(b.get(), 0, 0, 0), 0x12);
            EXPECT_EQ(byteAt(b.get(), 0, 0, 2), 0x56);
        }
        EXPECT_TRUE(hasMessage(path + " " + tr(row.message), 0, 0.5f));
        EXPECT_TRUE(hasMessage(tr("Speichern erfolgreich"), 0, 1.f));
    }
}

TEST_F(ResultWriterTest, ExrOfATallImageIsWrittenInStripsWithoutSeams) {
    const Image img = smoothImage(5, 1100); // full strips and a short one
    const Bitmap floats = expectedFloat(img);
    ASSERT_TRUE(save(file("tall.exr"), img));
    Bitmap b = load(file("tall.exr"));
    ASSERT_TRUE(b);
    ASSERT_EQ(FreeImage_GetHeight(b.get()), 1100u);
    double worst = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double want = rgbfAt(floats.get(), x, y, c);
                worst = std::max(worst, std::abs(rgbfAt(b.get(), x, y, c) - want) / std::max(want, 1e-3));
            }
    EXPECT_LE(worst, 1.0 / 1024);
}

#ifdef LUMIVO_HAVE_OPENEXR
// The writer lays out the line chunks of an uncompressed file itself: every byte (header, offset table,
// row numbers, channel order, the short last strip) must be what the OpenEXR library writes for the same
// halves. An odd width and a height of several strips and a short one, on one and on several threads.
TEST_F(ResultWriterTest, ExrFileIsByteForByteWhatOpenExrWritesForTheSameHalves) {
    const Image img = smoothImage(7, 600);
    const Bitmap floats = expectedFloat(img);
    std::vector<Imath::half> halves(size_t(img.width) * size_t(img.height) * 3);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 3; ++c)
                halves[(size_t(y) * size_t(img.width) + size_t(x)) * 3 + size_t(c)] =
                    Imath::half(rgbfAt(floats.get(), x, y, c));
    const QString reference = file("reference.exr");
    {
        Imf::Header header(img.width, img.height, 1.f, Imath::V2f(0, 0), 1.f, Imf::INCREASING_Y,
                           Imf::NO_COMPRESSION);
        for (const char* channel : {"R", "G", "B"})
            header.channels().insert(channel, Imf::Channel(Imf::HALF));
        Imf::OutputFile out(QFile::encodeName(reference).constData(), header);
        Imf::FrameBuffer frame;
        const char* names[] = {"R", "G", "B"};
        for (int c = 0; c < 3; ++c)
            frame.insert(names[c], Imf::Slice(Imf::HALF, reinterpret_cast<char*>(halves.data() + c),
                                              3 * sizeof(Imath::half), 3 * sizeof(Imath::half) * img.width));
        out.setFrameBuffer(frame);
        out.writePixels(img.height);
    }
    QFile expected(reference);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QByteArray want = expected.readAll();
    ASSERT_GT(want.size(), 6 * img.width * img.height);
    for (int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        resultwriter::SetCodecThreads(threads);
        const QString path = file(QString("chunks%1.exr").arg(threads));
        ASSERT_TRUE(save(path, img));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray got = written.readAll();
        ASSERT_EQ(got.size(), want.size());
        qsizetype first = 0;
        while (first < got.size() && got[first] == want[first])
            ++first;
        EXPECT_EQ(first, got.size()) << "first differing byte";
    }
    resultwriter::SetCodecThreads(1);
}
#endif

// Converted on several codec threads, every row lands where one thread puts it: bands of an odd height,
// each row different, read back exactly (8-bit TIFF: the high bytes) and within half precision (EXR).
TEST_F(ResultWriterTest, RowsConvertedOnSeveralThreadsKeepTheirPlaces) {
    Image img(7, 101);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.set(x, y, static_cast<unsigned short>(y * 640 + x * 3),
                    static_cast<unsigned short>(65535 - y * 600),
                    static_cast<unsigned short>((x * 9000 + y * 257) % 65536));
    const Bitmap floats = expectedFloat(img);
    resultwriter::SetCodecThreads(3);
    for (const char* ext : {".tif", ".tiff", ".exr"}) {
        SCOPED_TRACE(ext);
        const QString path = file(QString("bands") + ext);
        ASSERT_TRUE(save(path, img));
        Bitmap b = load(path);
        ASSERT_TRUE(b);
        ASSERT_EQ(FreeImage_GetHeight(b.get()), 101u);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    if (QString(ext) == ".tif")
                        ASSERT_EQ(byteAt(b.get(), x, y, c), img.at(x, y, c) >> 8) << x << "," << y;
                    else if (QString(ext) == ".tiff")
                        ASSERT_EQ(rgb16At(b.get(), x, y, c), img.at(x, y, c)) << x << "," << y;
                    else
                        ASSERT_NEAR(rgbfAt(b.get(), x, y, c), rgbfAt(floats.get(), x, y, c),
                                    std::max(rgbfAt(floats.get(), x, y, c), 1e-3f) / 1024)
                            << x << "," << y;
                }
    }
    resultwriter::SetCodecThreads(1);
}

TEST_F(ResultWriterTest, ProgressRisesInAboutTwentyStepsUpToHalf) {
    Image img = smoothImage(8, 100);
    ASSERT_TRUE(save(file("p.tiff"), img));
    std::vector<float> values;
    for (const SMessageRecord& m : m_messages)
        if (m.text.isEmpty())
            values.push_back(m.progress);
    ASSERT_EQ(values.size(), 17u); // rows 0, 6, 12, ... 96 of 100 (every height / 20 + 1)
    EXPECT_FLOAT_EQ(values.back(), 96.f / 100.f * 0.5f);
}

TEST_F(ResultWriterTest, MasterMetadataResolutionAndProgramTags) {
    Image img = smoothImage(16, 12);
    const QString master = file("master.jpg");
    ASSERT_TRUE(writeMasterWithExif(master, "LumivoTestCam"));
    for (const char* ext : {".jpg", ".tiff", ".tif", ".png"}) {
        SCOPED_TRACE(ext);
        const QString path = file(QString("meta") + ext);
        ASSERT_TRUE(save(path, img, master));
        Bitmap b = load(path);
        ASSERT_TRUE(b);
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(b.get()), 11811u);
        EXPECT_EQ(FreeImage_GetDotsPerMeterY(b.get()), 11811u);
        if (QString(ext) == ".jpg" || QString(ext).startsWith(".tif")) {
            EXPECT_EQ(tagText(b.get(), FIMD_EXIF_MAIN, "Make"), "LumivoTestCam");
            EXPECT_EQ(tagText(b.get(), FIMD_EXIF_EXIF, "ExposureTime"), "1/100 sec");
            EXPECT_EQ(tagText(b.get(), FIMD_EXIF_EXIF, "ISOSpeedRatings"), "200");
        }
        if (QString(ext) == ".tiff") { // the pixels stay as they were coded
            EXPECT_EQ(rgb16At(b.get(), 3, 4, 1), img.at(3, 4, 1));
            EXPECT_EQ(rgb16At(b.get(), 15, 11, 2), img.at(15, 11, 2));
        }
    }
    // The program tags: JPEG and TIFF keep them as IPTC (also after the Exif tags were added).
    for (const char* name : {"meta.jpg", "meta.tiff"}) {
        SCOPED_TRACE(name);
        Bitmap tagged = load(file(name));
        EXPECT_EQ(tagText(tagged.get(), FIMD_IPTC, "OriginatingProgram"),
                  QCoreApplication::translate("Program", "VERSION_NAME"));
        EXPECT_TRUE(tagText(tagged.get(), FIMD_IPTC, "ProgramVersion").endsWith("V2.25.02033"));
    }
    // A French program names its edition with an accent, read as the record's readers read it (Latin-1).
    QTranslator french;
    ASSERT_TRUE(french.load("hdrlumivo_fr_FR", LUMIVO_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&french);
    const bool saved = save(file("meta_fr.jpg"), img, master);
    QCoreApplication::removeTranslator(&french);
    ASSERT_TRUE(saved);
    Bitmap frenchTagged = load(file("meta_fr.jpg"));
    EXPECT_EQ(tagText(frenchTagged.get(), FIMD_IPTC, "ProgramVersion").toStdString(),
              "Édition standard V2.25.02033");

    // No readable master: no metadata and the library's default resolution, the file is still written.
    ASSERT_TRUE(save(file("plain.tif"), img, file("gone.jpg")));
    Bitmap plain = load(file("plain.tif"));
    EXPECT_NE(FreeImage_GetDotsPerMeterX(plain.get()), 11811u);
    EXPECT_TRUE(tagText(plain.get(), FIMD_EXIF_MAIN, "Make").isEmpty());
}

TEST_F(ResultWriterTest, HdrStageWritesTheSeriesFusion) {
    buildSeries();
    ASSERT_GT(m_series->GetPreviewWidth(), 0);
    MP_SeriesParams record;
    ASSERT_TRUE(resultwriter::BuildFusionRecord(*m_series, true, &record));
    Bitmap fused(FreeImage_AllocateT(FIT_RGBF, record.width, record.height));
    record.floatresult = fused.get();
    ASSERT_EQ(MP_UI_calcHDRfusionf32toFiBitmap(&record, 0, record.height, -1), 0);

    Image merged(m_series->GetPreviewWidth(), m_series->GetPreviewHeight());
    std::copy(m_series->GetPreviewBuffer(), m_series->GetPreviewBuffer() + merged.data.size(),
              merged.data.begin());
    Bitmap fromBuffer = expectedFloat(merged);
    for (const char* ext : {".tif32", ".exr"}) {
        SCOPED_TRACE(ext);
        const QString path = file(QString("fused") + ext);
        ASSERT_TRUE(save(path, merged, QString(), true));
        Bitmap b = load(path);
        ASSERT_TRUE(b);
        double worst = 0, fromBufferDiff = 0;
        for (int y = 0; y < record.height; ++y)
            for (int x = 0; x < record.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double want = rgbfAt(fused.get(), x, y, c);
                    const double got = rgbfAt(b.get(), x, y, c);
                    worst = std::max(worst, std::abs(got - want) / std::max(std::abs(want), 1e-3));
                    fromBufferDiff =
                        std::max(fromBufferDiff, std::abs(want - rgbfAt(fromBuffer.get(), x, y, c)));
                }
        EXPECT_LE(worst, QString(ext) == ".exr" ? 1.0 / 1024 : 0.0);
        EXPECT_GT(fromBufferDiff, 1e-3); // the fusion is not the 16-bit buffer mapped back
    }
}

TEST_F(ResultWriterTest, CropOfTheRelativeRectangle) {
    Image img = smoothImage(100, 80);
    SCropData crop;
    crop.bHasSelection = true;
    crop.rcSelection.Set(0.25f, 0.25f, 0.75f, 0.75f);
    for (const int threads : {1, 3}) { // the rows of the crop are copied on the codec threads
        SCOPED_TRACE(threads);
        resultwriter::SetCodecThreads(threads);
        ASSERT_TRUE(save(file("crop.tiff"), img, QString(), false, &crop));
        Bitmap b = load(file("crop.tiff"));
        ASSERT_EQ(FreeImage_GetWidth(b.get()), 50u);
        ASSERT_EQ(FreeImage_GetHeight(b.get()), 40u);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(rgb16At(b.get(), x, y, c), img.at(25 + x, 20 + y, c));
    }
    resultwriter::SetCodecThreads(1);

    // right <= left after clamping: the image stays whole
    crop.rcSelection.Set(0.8f, 0.f, 0.2f, 1.f);
    ASSERT_TRUE(save(file("whole.tiff"), img, QString(), false, &crop));
    EXPECT_EQ(FreeImage_GetWidth(load(file("whole.tiff")).get()), 100u);
}

TEST_F(ResultWriterTest, CaptionIsBlendedWhiteWithShadowAndBox) {
    Image img = flatImage(120, 90, 20000);
    SCropData crop;
    crop.bHasSelection = true;
    crop.rcSelection.Set(0.f, 0.f, 1.f, 1.f);
    crop.strCaption = "Lumivo";
    crop.bCaptionBackground = true;
    // The painter draws over the whole device: a white bar in the lower third.
    resultwriter::SetCaptionPainter([](QPaintDevice* device, const SCropData& data) {
        EXPECT_EQ(data.strCaption, "Lumivo");
        QPainter p(device);
        p.fillRect(QRect(40, 60, 40, 12), Qt::white);
    });
    ASSERT_TRUE(save(file("caption.tiff"), img, QString(), false, &crop));
    Bitmap b = load(file("caption.tiff"));
    const int textValue = (20000 * 76 + 65535 * 180) >> 8;
    EXPECT_NEAR(rgb16At(b.get(), 60, 66, 0), textValue, 20000 * 76 / 256 + 1); // copy may be shadowed
    EXPECT_GT(rgb16At(b.get(), 60, 66, 0), 46000);
    EXPECT_LT(rgb16At(b.get(), 36, 56, 1), 20000); // inside the box around the text: darkened
    EXPECT_EQ(rgb16At(b.get(), 5, 5, 2), 20000);   // far away: untouched

    // A caption without painted pixels: empty box, smallest margin, image unchanged.
    resultwriter::SetCaptionPainter([](QPaintDevice*, const SCropData&) {});
    crop.strCaption = "   ";
    ASSERT_TRUE(save(file("blank.tiff"), img, QString(), false, &crop));
    Bitmap blank = load(file("blank.tiff"));
    for (int y = 0; y < 90; y += 4)
        for (int x = 0; x < 120; x += 4)
            ASSERT_EQ(rgb16At(blank.get(), x, y, 0), 20000) << x << "," << y;
}

TEST_F(ResultWriterTest, CropGeometryIsComputedSafely) {
    struct Row {
        float l, t, r, b;
        int w, h;
        bool ok;
        int x0, y0, x1, y1;
    } rows[] = {
        {0.25f, 0.25f, 0.75f, 0.75f, 100, 80, true, 25, 20, 75, 60},
        {0.f, 0.f, 1.f, 1.f, 100, 80, true, 0, 0, 100, 80},
        {1.f, 0.f, 1.f, 1.f, 100, 80, true, 99, 0, 100, 80}, // the clamps keep one column
        {0.8f, 0.f, 0.2f, 1.f, 100, 80, false, 80, 0, 20, 80},
        {NAN, 0.f, 0.5f, 1.f, 10, 10, true, 0, 0, 5, 10},
    };
    for (const Row& r : rows) {
        SCropData crop;
        crop.rcSelection.Set(r.l, r.t, r.r, r.b);
        int x0, y0, x1, y1;
        EXPECT_EQ(resultwriter::CropBounds(crop, r.w, r.h, &x0, &y0, &x1, &y1), r.ok);
        EXPECT_EQ(QRect(QPoint(x0, y0), QPoint(x1, y1)), QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1)));
    }
    EXPECT_EQ(resultwriter::CaptionMargin(-40), 2); // no text pixels: no NaN, the smallest margin
    EXPECT_EQ(resultwriter::CaptionMargin(0), 2);
    EXPECT_EQ(resultwriter::CaptionMargin(60), 7); // 10^0.8 = 6.3
    int w, h, f;
    resultwriter::CaptionPictureSize(70000, 500, false, &w, &h, &f);
    EXPECT_EQ(QList<int>({w, h, f}), QList<int>({8750, 62, 8}));
    resultwriter::CaptionPictureSize(70000, 500, true, &w, &h, &f);
    EXPECT_EQ(QList<int>({w, h, f}), QList<int>({17500, 125, 4})); // 17500^2 fits, taken in 64 bits
    resultwriter::CaptionPictureSize(30000, 3, true, &w, &h, &f);
    EXPECT_EQ(QList<int>({w, h, f}), QList<int>({15000, 1, 2}));

    // Later form: a square ratio of 1.0005 squares the selection around its centre.
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    SCropData square;
    square.fAspectRatio = 1.0005f;
    int x0, y0, x1, y1;
    ASSERT_TRUE(resultwriter::CropBounds(square, 100, 80, &x0, &y0, &x1, &y1));
    EXPECT_EQ(QList<int>({x0, y0, x1, y1}), QList<int>({10, 0, 90, 80}));
}

TEST_F(ResultWriterTest, ExtensionsAreMappedOrReportedNeverDroppedSilently) {
    Image img = smoothImage(9, 7);
    struct Row {
        const char* name;
        FREE_IMAGE_FORMAT fif;
        FREE_IMAGE_TYPE type;
    } rows[] = {{"a.TIF", FIF_TIFF, FIT_BITMAP}, {"b.jpeg", FIF_JPEG, FIT_BITMAP},
                {"c.Tiff", FIF_TIFF, FIT_RGB16}, {"d.tif32", FIF_TIFF, FIT_RGBF},
                {"e.PNG", FIF_PNG, FIT_RGB16},   {"f.JPE", FIF_JPEG, FIT_BITMAP}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(save(file(r.name), img));
        const QByteArray name = QFile::encodeName(file(r.name));
        EXPECT_EQ(FreeImage_GetFileType(name.constData(), 0), r.fif);
        EXPECT_EQ(FreeImage_GetImageType(load(file(r.name)).get()), r.type);
    }
    EXPECT_EQ(resultwriter::ExactFormat("x.TIF"), -1); // the remembered number needs the exact ending
    EXPECT_EQ(resultwriter::FormatOfPath("x.TIF"), resultwriter::FORMAT_TIF8);

    for (const char* name : {"nosuffix", "other.bmp"}) {
        SCOPED_TRACE(name);
        m_messages.clear();
        EXPECT_FALSE(save(file(name), img));
        EXPECT_FALSE(QFile::exists(file(name)));
        EXPECT_FALSE(hasMessage(tr("Speichern erfolgreich")));
        ASSERT_FALSE(m_messages.empty());
        EXPECT_EQ(m_messages.back().level, 2);
        EXPECT_TRUE(m_messages.back().text.startsWith(tr("Dateifehler:") + " " + file(name) + " "));
    }
}

TEST_F(ResultWriterTest, LaterFormJpegQuality) {
    const Image img = smoothImage(64, 48);
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    const auto sizeAt = [&](int quality) {
        resultwriter::SRequest request;
        request.path = file(QString("q%1.jpg").arg(quality));
        request.buffer = img.data.data();
        request.width = img.width;
        request.height = img.height;
        request.jpegQuality = quality;
        EXPECT_TRUE(resultwriter::Save(request));
        return QFileInfo(request.path).size();
    };
    const qint64 superb = sizeAt(100);
    EXPECT_EQ(sizeAt(0), superb); // 0 and 100: the superb setting
    EXPECT_LT(sizeAt(20), superb);
}

TEST_F(ResultWriterTest, FloatTiffNameChangesOnlyAtTheEndInTheLaterForm) {
    EXPECT_EQ(resultwriter::FloatTiffWritePath("/p/a.tif32.d/x.TIF32"), "/p/a.tif32.d/x.TIF");
    EXPECT_EQ(resultwriter::FloatTiffWritePath("/p/A.TIF32/x.exr"), "/p/A.TIF32/x.exr");
    Image img = smoothImage(5, 4);
    QDir().mkpath(file("set.tif32"));
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    const QString path = file("set.tif32/r.tif32");
    ASSERT_TRUE(save(path, img));
    EXPECT_TRUE(QFile::exists(file("set.tif32/r.tif")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(hasMessage(path + " " + tr("wird als 32-Bit .tif32 gespeichert.")));
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    ASSERT_TRUE(save(path, img));
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ResultWriterTest, FailedWritesReportAndKeepTheOldFile) {
    Image img = smoothImage(64, 48);
    const QString path = file("keep.png");
    ASSERT_TRUE(save(path, flatImage(64, 48, 1000)));
    const QByteArray before = readAll(path);
    ASSERT_FALSE(before.isEmpty());

    safefile::SetWriteFailure(500); // the disk is full half-way
    m_messages.clear();
    EXPECT_FALSE(save(path, img));
    safefile::SetWriteFailure(-1);
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
    EXPECT_TRUE(hasMessage(cannotCreate(path, ENOSPC, true), 2));
    EXPECT_FALSE(hasMessage(tr("Speichern erfolgreich")));

    const QString unwritable = file("missing/folder/x.png");
    m_messages.clear();
    EXPECT_FALSE(save(unwritable, img));
    EXPECT_TRUE(hasMessage(cannotCreate(unwritable, ENOENT, false), 2));
}

// A real full disk: a small file system of its own (mounting needs the rights; without them the case is
// skipped). The data does not fit, so somewhere a write, the flush or the close fails; whichever it is,
// the save must say so and leave an older file of the name exactly as it was.
TEST_F(ResultWriterTest, AFullFileSystemKeepsTheOldFileAndSaysSo) {
    const QString disk = file("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=2m") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(disk)};
    const QString master = file("master.jpg");
    ASSERT_TRUE(writeMasterWithExif(master, "Lumivo Test Camera"));
    const Image big = smoothImage(1000, 800); // 4.8 MB at 16 bits, 3.2 MB at 8 bits: neither fits
    struct Case {
        const char* name;
        bool withMaster;
        bool existing;
    };
    for (const Case& c : {Case{"keep.tiff", true, true}, Case{"new.tiff", true, false},
                          Case{"keep.tif", false, true}, Case{"keep.pfm", false, true}}) {
        SCOPED_TRACE(c.name);
        const QString path = disk + "/" + c.name;
        QByteArray before;
        if (c.existing) {
            ASSERT_TRUE(save(path, smoothImage(64, 48), c.withMaster ? master : QString()));
            before = readAll(path);
            ASSERT_FALSE(before.isEmpty());
        }
        m_messages.clear();
        EXPECT_FALSE(save(path, big, c.withMaster ? master : QString()));
        EXPECT_EQ(QFile::exists(path), c.existing);
        EXPECT_EQ(readAll(path), before);
        EXPECT_TRUE(hasMessage(cannotCreate(path, ENOSPC, c.existing), 2));
        EXPECT_FALSE(hasMessage(tr("Speichern erfolgreich")));
        EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden).size(), c.existing ? 1 : 0)
            << "no temporary file is left to fill the disk";
        QFile::remove(path);
    }
}

// Every format, with the disk full at the first byte, half-way and at the very last byte the file needs:
// the save fails, says so, and the file that was there keeps every byte. So too for files that name a
// space of their own, whose header some formats get rewritten on its way to the disk.
TEST_F(ResultWriterTest, EveryFormatKeepsTheOldFileWhenTheDiskFillsUp) {
    const QString master = file("master.jpg");
    ASSERT_TRUE(writeMasterWithExif(master, "Lumivo Test Camera"));
    const Image img = smoothImage(96, 70);
    const int spaces[] = {colourprofile::SPACE_UNKNOWN, colourprofile::SPACE_PROPHOTO_RGB};
    for (int space : spaces)
        for (const SFormatRow& row : FORMAT_ROWS) {
            SCOPED_TRACE(std::string(row.extension) + " in space " + std::to_string(space));
            m_iColourSpace = space;
            const QString full = file(QString("full%1%2").arg(space).arg(row.extension));
            ASSERT_TRUE(save(full, img, master));
            const qint64 needed = QFileInfo(full).size();
            ASSERT_GT(needed, 0);
            const QString path = file(QString("keep%1%2").arg(space).arg(row.extension));
            ASSERT_TRUE(save(path, flatImage(64, 48, 1234), master));
            const QByteArray before = readAll(path);
            for (const qint64 room : {qint64(0), needed / 2, needed - 1}) {
                SCOPED_TRACE(room);
                safefile::SetWriteFailure(room);
                m_messages.clear();
                EXPECT_FALSE(save(path, img, master));
                safefile::SetWriteFailure(-1);
                EXPECT_EQ(readAll(path), before);
                EXPECT_TRUE(hasMessage(cannotCreate(path, ENOSPC, true), 2));
                EXPECT_FALSE(hasMessage(tr("Speichern erfolgreich")));
            }
            ASSERT_TRUE(save(path, img, master)); // with room again the same save goes through
            EXPECT_EQ(readAll(path).size(), needed);
        }
    // only the files the test wrote: no temporary is left behind
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
              2 * std::size(spaces) * std::size(FORMAT_ROWS) + 1);
}

} // namespace
