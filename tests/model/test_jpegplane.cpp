// The loader's own JPEG decode straight into the exposure's plane: for every kind of JPEG a camera or an
// editor writes, the plane equals the conversion of the image library's bitmap in both forms; what it
// does not take goes the library's way, and a damaged file is reported without a crash.
#include "series_fixture.h"

#include "MP_state.h"
#include "imageloader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include <jpeglib.h>

using modeltest::MessageLog;

namespace {

bool keepEverySize(unsigned, unsigned) { return true; }

// Colours that change from pixel to pixel: chroma subsampling, upsampling and the colour conversion
// show in every sample.
testimg::Image16 busyPicture(int w, int h, uint64_t seed) {
    return testimg::seededNoise(w, h, seed, 0, 65535);
}

// The file's bytes with an EXIF block that holds only the orientation, right behind the start marker; the
// standard type SHORT (3), or LONG (4) as some writers have it.
QByteArray withOrientation(const QByteArray& jpeg, int orientation, char type = 3) {
    // segment length 34; TIFF header; one entry: tag 0x0112, the type, count 1, the value; no next IFD
    QByteArray exif("\xFF\xE1\x00\x22"
                    "Exif\x00\x00"
                    "II*\x00\x08\x00\x00\x00"
                    "\x01\x00\x12\x01\x03\x00\x01\x00\x00\x00",
                    28);
    exif[22] = type;
    exif += char(orientation);
    exif += QByteArray(7, '\0');
    QByteArray out = jpeg;
    out.insert(2, exif);
    return out;
}

// A JPEG written by libjpeg itself, for the kinds the image library does not write: four-channel CMYK
// and arithmetic coding.
bool writeWithLibjpeg(const QString& path, int w, int h, bool cmyk, bool arithmetic) {
    std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!f)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = cmyk ? 4 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    info.arith_code = arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(w) * size_t(info.input_components));
    for (int y = 0; y < h; ++y) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = JSAMPLE((i * 37 + size_t(y) * 11) & 0xFF);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(f) == 0;
}

// The plane today's path makes: the library's accurate load (turned by EXIF in the later form), then the
// exposure's conversion.
std::vector<unsigned short> libraryPlane(const QString& path, unsigned* width, unsigned* height) {
    const int flags = JPEG_ACCURATE | (lumivo::isLaterForm() ? JPEG_EXIFROTATE : 0);
    FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), flags);
    if (!b)
        return {};
    *width = FreeImage_GetWidth(b);
    *height = FreeImage_GetHeight(b);
    std::vector<unsigned short> plane(size_t(*width) * *height * 3, 0x5A5A);
    CExposure::own_FreeImage_ConvertToRGB16(b, plane.data(), true);
    FreeImage_Unload(b);
    return plane;
}

struct Loaded {
    FIBITMAP* bitmap = nullptr;
    unsigned short* plane = nullptr;
    bool damaged = false;
    ~Loaded() {
        if (bitmap)
            FreeImage_Unload(bitmap);
        std::free(plane);
    }
};

void loadWithPlanes(const QString& path, Loaded* out) {
    CImageLoader loader;
    loader.SetPlaneFilter(&keepEverySize);
    loader.Enqueue(path, true);
    loader.Load();
    out->bitmap = loader.GetBitmap(0);
    out->plane = loader.TakePlane(0);
    out->damaged = loader.IsDamaged(0);
}

class JpegPlaneTest : public modeltest::ModelTest, public ::testing::WithParamInterface<lumivo::BuildForm> {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        lumivo::setBuildForm(GetParam());
    }
    void TearDown() override {
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
        ModelTest::TearDown();
    }
    QString writeJpeg(const QString& name, const testimg::Image16& img, int flags, bool grey) {
        const QString path = file(name);
        testimg::Bitmap colour = modeltest::toBitmap(img, false);
        testimg::Bitmap b(grey ? FreeImage_ConvertToGreyscale(colour.get()) : FreeImage_Clone(colour.get()));
        EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b.get(), QFile::encodeName(path).constData(), flags));
        return path;
    }
    // the plane of the own decode, checked against today's path sample for sample
    void expectLibraryPlane(const QString& path, const std::string& name, bool damaged = false) {
        unsigned w = 0, h = 0;
        const std::vector<unsigned short> expected = libraryPlane(path, &w, &h);
        ASSERT_FALSE(expected.empty()) << name;
        Loaded got;
        loadWithPlanes(path, &got);
        ASSERT_NE(got.bitmap, nullptr) << name;
        ASSERT_NE(got.plane, nullptr) << name << ": left to the library";
        EXPECT_FALSE(FreeImage_HasPixels(got.bitmap)) << name;
        ASSERT_EQ(FreeImage_GetWidth(got.bitmap), w) << name;
        ASSERT_EQ(FreeImage_GetHeight(got.bitmap), h) << name;
        EXPECT_EQ(got.damaged, damaged) << name;
        size_t differing = 0;
        for (size_t i = 0; i < expected.size(); ++i)
            differing += got.plane[i] != expected[i] ? 1 : 0;
        EXPECT_EQ(differing, 0u) << name << ": " << w << " x " << h;
    }
};

TEST_P(JpegPlaneTest, PlaneEqualsTheLibraryConversionForEveryKindOfJpeg) {
    struct Case {
        const char* name;
        int width, height;
        int flags;
        bool grey;
    };
    const Case cases[] = {
        {"420", 64, 48, JPEG_SUBSAMPLING_420, false},
        {"422", 64, 48, JPEG_SUBSAMPLING_422, false},
        {"444", 64, 48, JPEG_SUBSAMPLING_444 | JPEG_QUALITYSUPERB, false},
        {"grey", 64, 48, 0, true},
        {"progressive", 64, 48, JPEG_PROGRESSIVE | JPEG_SUBSAMPLING_420, false},
        {"odd 420", 37, 23, JPEG_SUBSAMPLING_420, false},
        {"odd 422", 33, 17, JPEG_SUBSAMPLING_422 | JPEG_QUALITYBAD, false},
        {"odd grey progressive", 19, 41, JPEG_PROGRESSIVE, true},
        {"tall", 7, 300, JPEG_SUBSAMPLING_420, false}, // more rows than one batch of scan lines
        // a plane of many batches of scan lines and many pages
        {"large", 2400, 1800, JPEG_SUBSAMPLING_420, false},
    };
    uint64_t seed = 1;
    for (const Case& c : cases) {
        const QString name = QString("%1.jpg").arg(c.name);
        expectLibraryPlane(writeJpeg(name, busyPicture(c.width, c.height, ++seed), c.flags, c.grey), c.name);
    }
}

// Each orientation on a picture that is not square and has no symmetry: a mirror or a turn the wrong way
// shows. The first form reads no orientation and keeps the picture as stored.
TEST_P(JpegPlaneTest, ExifOrientationTurnsThePlaneAsTheLibraryDoes) {
    const QByteArray plain = modeltest::readBytes(writeJpeg("plain.jpg", busyPicture(41, 29, 7), 0, false));
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString path = file(QString("turned%1.jpg").arg(orientation));
        ASSERT_TRUE(modeltest::writeBytes(path, withOrientation(plain, orientation)));
        expectLibraryPlane(path, "orientation " + std::to_string(orientation));
        Loaded got;
        loadWithPlanes(path, &got);
        const bool turned = lumivo::isLaterForm() && orientation >= 5;
        EXPECT_EQ(FreeImage_GetWidth(got.bitmap), turned ? 29u : 41u) << orientation;
    }
    const QString path = file("turned-long.jpg");
    ASSERT_TRUE(modeltest::writeBytes(path, withOrientation(plain, 6, 4)));
    expectLibraryPlane(path, "orientation 6 as LONG");
    // a large plane filled from its last row up
    const QString upsideDown = file("upside-down.jpg");
    const QByteArray large =
        modeltest::readBytes(writeJpeg("large.jpg", busyPicture(2400, 1800, 9), JPEG_SUBSAMPLING_420, false));
    ASSERT_TRUE(modeltest::writeBytes(upsideDown, withOrientation(large, 3)));
    expectLibraryPlane(upsideDown, "large, orientation 3");
}

// A file cut short or with broken scan data decodes as far as it goes, the rest as libjpeg fills it: the
// same plane as today's, flagged damaged, and the user is told. A file broken in its header never
// reaches the plane and ends as today's load does, without a crash.
TEST_P(JpegPlaneTest, DamagedFilesAreReportedAndBrokenHeadersFallBackWithoutACrash) {
    MessageLog log;
    const QByteArray whole = modeltest::readBytes(writeJpeg("whole.jpg", busyPicture(96, 80, 3), 0, false));
    QByteArray corrupt = whole;
    for (int i = whole.size() / 2; i < whole.size() / 2 + 40; ++i)
        corrupt[i] = char(0x00);
    corrupt[whole.size() / 2 + 40] = char(0xFF);
    corrupt[whole.size() / 2 + 41] = char(0xD3); // a restart marker where none belongs
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case damaged[] = {{"cut40.jpg", whole.left(whole.size() * 40 / 100)},
                            {"cut90.jpg", whole.left(whole.size() * 90 / 100)},
                            {"corrupt.jpg", corrupt}};
    const QString message = "Die Bilddatei ist beschädigt oder unvollständig";
    for (const Case& c : damaged) {
        ASSERT_TRUE(modeltest::writeBytes(file(c.name), c.bytes));
        expectLibraryPlane(file(c.name), c.name, true);
        EXPECT_TRUE(log.has(QString(c.name) + ": " + message, MESSAGE_ERROR)) << c.name;
    }
    // cut in the frame header, and a frame that claims a size of nought
    QByteArray noSize = whole;
    const int frame = whole.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    noSize[frame + 5] = noSize[frame + 6] = noSize[frame + 7] = noSize[frame + 8] = 0;
    const Case broken[] = {{"header.jpg", whole.left(frame + 6)}, {"nosize.jpg", noSize}};
    for (const Case& c : broken) {
        ASSERT_TRUE(modeltest::writeBytes(file(c.name), c.bytes));
        Loaded got;
        loadWithPlanes(file(c.name), &got);
        EXPECT_EQ(got.plane, nullptr) << c.name;
        FIBITMAP* library =
            FreeImage_Load(FIF_JPEG, QFile::encodeName(file(c.name)).constData(), JPEG_ACCURATE);
        EXPECT_EQ(got.bitmap != nullptr, library != nullptr) << c.name;
        if (library)
            FreeImage_Unload(library);
        EXPECT_FALSE(log.has(QString(c.name) + ": " + message)) << c.name;
    }
}

// CMYK and arithmetic coding are not the own decode's: the library loads them as it did, pixels and all.
TEST_P(JpegPlaneTest, CmykAndArithmeticCodingGoTheLibrarysWay) {
    for (const bool cmyk : {true, false}) {
        const QString path = file(cmyk ? "cmyk.jpg" : "arithmetic.jpg");
        ASSERT_TRUE(writeWithLibjpeg(path, 40, 30, cmyk, !cmyk));
        Loaded got;
        loadWithPlanes(path, &got);
        EXPECT_EQ(got.plane, nullptr) << path.toStdString();
        ASSERT_NE(got.bitmap, nullptr) << path.toStdString();
        EXPECT_TRUE(FreeImage_HasPixels(got.bitmap));
        EXPECT_EQ(FreeImage_GetWidth(got.bitmap), 40u);
    }
}

LUMIVO_BOTH_FORMS(JpegPlaneTest);

class JpegSeriesTest : public modeltest::SeriesTest {};

// Opening a JPEG bracket after a floating-point picture: each exposure's full buffer is the plane the
// library's path makes (nothing cleared or converted over it), and the series is no HDR one any more.
TEST_F(JpegSeriesTest, AJpegBracketFillsTheExposuresAsTodaysConversionDid) {
    QVector<SExposure> files;
    std::map<QString, std::vector<unsigned short>> expected;
    for (int i = 0; i < 3; ++i) {
        testimg::Image16 img = busyPicture(520, 500, uint64_t(40 + i));
        for (uint16_t& v : img.data)
            v = uint16_t(v / 4 + 16000 * i); // darkest first
        SExposure e;
        e.path = file(QString("bracket%1.jpg").arg(i));
        ASSERT_TRUE(modeltest::writeImage(e.path, img, FIF_JPEG, false));
        files << e;
        unsigned w = 0, h = 0;
        expected[e.path] = libraryPlane(e.path, &w, &h);
    }
    {
        const QString hdr = file("scene.tif");
        FIBITMAP* f = FreeImage_AllocateT(FIT_RGBF, 520, 500);
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, f, QFile::encodeName(hdr).constData(), 0));
        FreeImage_Unload(f);
        QVector<SExposure> scene(1);
        scene[0].path = hdr;
        m_series->AddSeries(scene);
        ASSERT_EQ(MP_UI_GetLoadedIsHDRMode(), 1);
    }
    m_series = std::make_unique<CExposureSeries>();
    float parameters[10][256] = {};
    parameters[0][0] = 0.5f;
    m_series->SetOperator("MP_calcPixelHDRaverage", parameters);
    m_series->AddSeries(files);
    ASSERT_EQ(m_series->Exposures().size(), 3u);
    EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 0);
    for (size_t i = 0; i < 3; ++i) {
        const CExposure* e = m_series->Exposures()[i];
        ASSERT_FALSE(e->IsSynthetic());
        const std::vector<unsigned short>& library = expected[e->GetFilePath()];
        ASSERT_FALSE(library.empty());
        ASSERT_EQ(e->GetWidth(), 520);
        EXPECT_TRUE(std::equal(library.begin(), library.end(), e->GetBuffer()))
            << e->GetFileName().toStdString();
    }
}

} // namespace
