// Exposure metadata: file names, exposure-time rewriting, capture time, GPS, and the tables read from a
// JPEG that exiftool has written EXIF and GPS data into.
#include "model_files.h"

#include "exposure.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

using modeltest::ModelTest;

namespace {

TEST(ExposureMetadata, FileNameIsTheLastComponentForEitherSeparator) {
    EXPECT_EQ(CExposure::ExtractFileName("C:\\Fotos\\a.jpg"), "a.jpg");
    EXPECT_EQ(CExposure::ExtractFileName("/Users/x/b.tif"), "b.tif");
    EXPECT_EQ(CExposure::ExtractFileName("c.png"), "c.png");
    EXPECT_EQ(CExposure::ExtractFileName("/a\\b/c\\d.jpg"), "d.jpg");
}

TEST(ExposureMetadata, ExposureTimeTextsSnapToTheShutterGrid) {
    struct Case {
        const char* in;
        const char* out;
        float seconds;
    };
    const Case cases[] = {
        {"10/600 sec", "1/60 sec", 10.0f / 600.0f},
        {"1/203 sec", "1/200 sec", 1.0f / 203.0f},
        {"1/125 sec", "1/120 sec", 1.0f / 125.0f},
        {"1/800 sec", "1/1000 sec", 1.0f / 800.0f},
        {"1/3900 sec", "1/4000 sec", 1.0f / 3900.0f},
        {"1/4000 sec", "1/4000 sec", 1.0f / 4000.0f},
        {"30/1 sec", "30 sec", 30.0f},
        {"5/2 sec", "2 sec", 2.5f},
        {"1/5 sec", "1/5 sec", 0.2f},
        {"1/20000 sec", "1/20000 sec", 1.0f / 20000.0f},
        {"0/7 sec", "0/7 sec", 7.0f},
        {"abc sec", "abc sec", 0.0f},
    };
    for (const Case& c : cases) {
        float seconds = -1.0f;
        EXPECT_EQ(CExposure::RewriteExposureTime(c.in, &seconds), c.out) << c.in;
        EXPECT_FLOAT_EQ(seconds, c.seconds) << c.in;
    }
}

TEST(ExposureMetadata, CaptureTimeCountsSecondsFrom1980) {
    EXPECT_EQ(CExposure::ParseDateTime("1980:01:01 00:00:00"), 0);
    EXPECT_EQ(CExposure::ParseDateTime("1980:03:01 00:00:00"), 60 * 86400);
    EXPECT_EQ(CExposure::ParseDateTime("1981:01:01 00:00:00"), 366 * 86400);
    EXPECT_EQ(CExposure::ParseDateTime("1980:01:02 01:02:03"), 86400 + 3723);
    EXPECT_EQ(CExposure::ParseDateTime("1979:12:31 23:59:59"), -1);
    EXPECT_EQ(CExposure::ParseDateTime("2055:01:01 00:00:00"), -1);
    // a month past the table is no date (it would index past the month lengths)
    EXPECT_EQ(CExposure::ParseDateTime("2020:13:01 00:00:00"), -1);
    EXPECT_EQ(CExposure::ParseDateTime(""), -1);
    // beyond the 32-bit range: held at the largest value instead of wrapping negative
    EXPECT_EQ(CExposure::ParseDateTime("2054:12:31 23:59:59"), 2147483647);
}

TEST(ExposureMetadata, GpsInDecimalDegrees) {
    EXPECT_EQ(CExposure::GPSValue("N", "48:8:23.45"), "N48.1398");
    EXPECT_EQ(CExposure::GPSValue("E", "11:34:31"), "E11.5753");
    EXPECT_EQ(CExposure::GPSValue("S", "12"), "S12");
    EXPECT_EQ(CExposure::GPSValue("W", ""), "W");
    CExposure e;
    e.SetGPSData("N", "", "48:8:23.45", "");
    e.SetGPSData("", "E", "", "11:34:31");
    e.SetGPSData("", "", "", ""); // empty arguments keep what is there
    EXPECT_EQ(e.GetGPSNSvalue(), "N48.1398");
    EXPECT_EQ(e.GetGPSWEvalue(), "E11.5753");
}

class ExposureExifFile : public ModelTest {};

TEST_F(ExposureExifFile, JpegWithExifAndGpsFillsTablesAndValuesWithEscapedText) {
    if (QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "exiftool is not installed";
    const QString path = file("exif.jpg");
    ASSERT_TRUE(modeltest::writeImage(path, testimg::colourRamp(64, 48), FIF_JPEG, false));
    ASSERT_EQ(modeltest::run("exiftool",
                             {"-q", "-overwrite_original", "-Make=Acme <b>", "-Model=Cam<script>x</script>",
                              "-ExposureTime=1/3900", "-ISO=400", "-ModifyDate=1980:03:01 00:00:00",
                              "-GPSLatitudeRef=N", "-GPSLatitude=48 8 23.45", "-GPSLongitudeRef=E",
                              "-GPSLongitude=11 34 31", path}),
              0);
    CExposure e;
    e.SetFilePath(path);
    QMap<unsigned, QString> titles, tables;
    e.GetExif(titles, tables);
    EXPECT_TRUE(e.IsMetadataLoaded());
    ASSERT_TRUE(tables.contains(FIMD_EXIF_MAIN));
    ASSERT_TRUE(tables.contains(FIMD_EXIF_EXIF));
    ASSERT_TRUE(tables.contains(FIMD_EXIF_GPS));
    EXPECT_EQ(titles[FIMD_EXIF_MAIN], "Exif - main info");
    EXPECT_EQ(titles[FIMD_EXIF_GPS], "Exif GPS");
    EXPECT_TRUE(tables[FIMD_EXIF_EXIF].contains("1/4000 sec"));
    EXPECT_NEAR(e.GetExposureTime(), 1.0f / 3900.0f, 1e-7);
    EXPECT_EQ(e.GetISOSpeed(), 400);
    EXPECT_EQ(e.GetCameraModel(), "Cam<script>x</script>");
    // the file's text is shown as text: no markup of its own reaches the rich-text table
    EXPECT_FALSE(tables[FIMD_EXIF_MAIN].contains("<script>"));
    EXPECT_TRUE(tables[FIMD_EXIF_MAIN].contains("Cam&lt;script&gt;x&lt;/script&gt;"));
    EXPECT_TRUE(
        tables[FIMD_EXIF_MAIN].startsWith("<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\">"));
    EXPECT_EQ(e.GetGPSNSvalue(), "N48.1398");
    EXPECT_EQ(e.GetGPSWEvalue(), "E11.5753");

    // the capture time comes from the bitmap's main EXIF date
    testimg::Bitmap bitmap(FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), FIF_LOAD_NOPIXELS));
    ASSERT_TRUE(bitmap);
    e.SetDateTime(bitmap.get());
    EXPECT_EQ(e.GetCaptureTime(), 60 * 86400);
}

TEST_F(ExposureExifFile, JpegWithoutExifIsReadOnceAndGivesNoTables) {
    const QString path = file("plain.jpg");
    ASSERT_TRUE(modeltest::writeImage(path, testimg::greyRampX(32, 16), FIF_JPEG, false));
    CExposure e;
    e.SetFilePath(path);
    QMap<unsigned, QString> titles, tables;
    e.GetExif(titles, tables);
    EXPECT_TRUE(tables.isEmpty());
    // a second request reads nothing: the file is gone and the answer is the same
    ASSERT_TRUE(QFile::remove(path));
    e.GetExif(titles, tables);
    EXPECT_TRUE(e.IsMetadataLoaded());
    EXPECT_TRUE(tables.isEmpty());
    testimg::Bitmap plain(FreeImage_Allocate(4, 4, 24));
    e.SetDateTime(plain.get());
    EXPECT_EQ(e.GetCaptureTime(), -1);
}

TEST_F(ExposureExifFile, UnreadableOrHugeFilesGiveNoMetadataAndNoCrash) {
    const QString huge = file("huge.png");
    ASSERT_TRUE(modeltest::writeBytes(huge, modeltest::pngHeaderClaiming(100000, 100000)));
    const QString empty = file("empty.jpg");
    ASSERT_TRUE(modeltest::writeBytes(empty, QByteArray()));
    for (const QString& path : {huge, empty, file("missing.jpg"), m_dir.path()}) {
        CExposure e;
        e.SetFilePath(path);
        QMap<unsigned, QString> titles, tables;
        e.GetExif(titles, tables);
        EXPECT_TRUE(e.IsMetadataLoaded()) << path.toStdString();
        EXPECT_TRUE(tables.isEmpty()) << path.toStdString();
    }
}

} // namespace
