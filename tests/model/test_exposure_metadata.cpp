// Exposure metadata: file names, exposure-time rewriting, capture time, GPS, the tables read from a
// JPEG that exiftool has written EXIF and GPS data into, and those of a Canon maker note with long lists.
#include "model_files.h"

#include "decodeapart.h"
#include "exposure.h"
#include "imageloader.h"
#include "jpegfile.h"
#include "stoppinghelper.h"

#include <gtest/gtest.h>

#include <QFileInfo>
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

namespace {

// A JPEG of a real-looking scene as a Canon camera writes it, with a list of count values in its maker note.
QString writeCanonJpeg(const QString& path, unsigned short listTag, int count) {
    const QString plain = path + ".plain.jpg";
    if (!testimg::writeJpeg8(plain, testimg::renderBracket(testimg::evRampScene(320, 240, 6, 0.004f), {0.0f})[0]))
        return QString();
    const QByteArray bytes = testimg::withCanonMakerNote(modeltest::readBytes(plain), listTag, count);
    QFile::remove(plain);
    return !bytes.isEmpty() && modeltest::writeBytes(path, bytes) ? path : QString();
}

int countOf(const QString& text, const QString& part) { return int(text.count(part)); }

} // namespace

// A maker note's long list is shown cut, read as the metadata window reads a project's picture: the library
// keeps a Canon list either as one tag (shown as its first 100 values, an ellipsis and the count) or, for the
// lists it knows, as a tag a value (the first 500 rows shown, and how many more there are). Bounded either way:
// a list of 29,900 values makes no more values into text than a short one.
TEST_F(ExposureExifFile, LongListsOfAMakerNoteAreShownCutWithTheirCount) {
    struct Case {
        const char* name;
        unsigned short tag; // 0x4001: colour data, one tag; 0x0001: camera settings, a tag a value (of 29,899 keys)
        int count;
        int rows;          // rows of the maker-note table
        const char* value; // the text a row ends with
        bool cut;
    };
    const Case cases[] = {
        {"short list", 0x4001, 40, 2, "1443", false},
        {"long list as one tag", 0x4001, 29900, 2, "… (100 von 29900 Werten)", true},
        {"long list as a tag a value", 0x0001, 29900, 501, "29399 weitere Einträge nicht angezeigt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeCanonJpeg(file(QString("IMG_%1.JPG").arg(c.count + c.tag)), c.tag, c.count);
        ASSERT_FALSE(path.isEmpty());
        const long long before = CExposure::ValuesFormattedForTest();
        CExposure e;
        e.SetFilePath(path);
        QMap<unsigned, QString> titles, tables;
        e.GetExif(titles, tables);
        const long long formatted = CExposure::ValuesFormattedForTest() - before;
        ASSERT_TRUE(tables.contains(FIMD_EXIF_MAKERNOTE));
        EXPECT_EQ(titles[FIMD_EXIF_MAKERNOTE], "Canon Makernote");
        const QString& table = tables[FIMD_EXIF_MAKERNOTE];
        EXPECT_EQ(countOf(table, "<TR>"), c.rows);
        EXPECT_TRUE(table.contains(QString(c.value) + "</TD>")) << table.right(600).toStdString();
        EXPECT_EQ(e.IsMetadataCut(), c.cut);
        // the values beside the maker note are read whole
        EXPECT_EQ(e.GetISOSpeed(), 200);
        EXPECT_EQ(e.GetCameraModel(), "Canon EOS 5D Mark IV");
        EXPECT_TRUE(tables[FIMD_EXIF_EXIF].contains("1/120 sec"));
        EXPECT_LE(formatted, 700) << "values made into text";
    }
    // the list as one tag: the library's text of its first 100 values (0, 37, 74, ... of the file)
    const QString path = file(QString("IMG_%1.JPG").arg(29900 + 0x4001));
    CExposure e;
    e.SetFilePath(path);
    QMap<unsigned, QString> titles, tables;
    e.GetExif(titles, tables);
    QString first;
    for (int i = 0; i < 100; ++i)
        first += QString(i ? " %1" : "%1").arg(i * 37 % 4096);
    EXPECT_TRUE(tables[FIMD_EXIF_MAKERNOTE].contains(first + " … (100 von 29900 Werten)"));
    EXPECT_FALSE(tables[FIMD_EXIF_MAKERNOTE].contains(first + " 3700"));
}

// The metadata window's read of a file runs the checks every load runs, and a file a load refuses is refused
// with the load's cause: one whose Exif directory claims more entries than its segment holds (its own
// header's claim), a sound one on a machine whose memory cannot hold its picture (the size check), and an
// empty one with an ending of a picture or none, told as empty before any decoder helper is asked anything
// of it (every start of one is noted).
TEST_F(ExposureExifFile, ReadOfAFileALoadRefusesGivesTheLoadsCause) {
    const QString sound = writeCanonJpeg(file("sound.jpg"), 0x4001, 40);
    ASSERT_FALSE(sound.isEmpty());
    QByteArray overrun = modeltest::readBytes(sound);
    ASSERT_EQ(overrun.mid(12, 4), QByteArray("II*\0", 4)); // the Exif header after the segment's start
    overrun[20] = char(0xFF), overrun[21] = char(0xFF);     // the main directory claims 65535 entries
    ASSERT_TRUE(modeltest::writeBytes(file("overrun.jpg"), overrun));
    for (const char* name : {"empty.jpg", "empty"})
        ASSERT_TRUE(modeltest::writeBytes(file(name), QByteArray()));
    struct SHelperNoted {
        QString before;
        ~SHelperNoted() { decodeapart::SetHelperForTest(before); }
    } noted{decodeapart::SetHelperForTest(stoppinghelper::Write(m_dir.path()))};
    struct Case {
        const char* name;
        QString path;
        double memory; // what the machine can give (0: what it has)
        QString cause; // the load's cause (empty: whatever it is)
    };
    const QString empty = "Die Datei ist leer.";
    const Case cases[] = {{"Exif directory past its segment", file("overrun.jpg"), 0.0, QString()},
                          {"memory too small for the picture", sound, 1.0e5, QString()},
                          {"empty with an ending", file("empty.jpg"), 0.0, empty},
                          {"empty without one", file("empty"), 0.0, empty}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImageLoader::SetAvailableMemoryForTest(c.memory);
        modeltest::MessageLog log;
        {
            CImageLoader loader;
            loader.Enqueue(c.path, true);
            loader.Load();
            ASSERT_EQ(loader.GetCount(), 1u);
            EXPECT_EQ(loader.GetBitmap(0), nullptr);
        }
        QString loadCause;
        const QString name = QFileInfo(c.path).fileName() + ": ";
        for (const modeltest::Message& m : log.all())
            if (m.level == MESSAGE_ERROR && m.text.startsWith(name))
                loadCause = m.text.mid(name.size());
        ASSERT_FALSE(loadCause.isEmpty());
        QString refusal;
        testimg::Bitmap read(CExposure::ReadMetadata(c.path, &refusal));
        EXPECT_FALSE(read);
        EXPECT_EQ(refusal, loadCause);
        // the exposure keeps the cause with its empty tables
        CExposure e;
        e.SetFilePath(c.path);
        QMap<unsigned, QString> titles, tables;
        e.GetExif(titles, tables);
        EXPECT_TRUE(tables.isEmpty());
        EXPECT_EQ(e.GetMetadataRefusal(), loadCause);
        CImageLoader::SetAvailableMemoryForTest(0.0);
        EXPECT_TRUE(c.cause.isEmpty() || loadCause == c.cause) << loadCause.toStdString();
    }
    QFile starts(file("starts.log"));
    ASSERT_TRUE(starts.open(QIODevice::ReadOnly)) << "helpers were started for the other files";
    const QList<QByteArray> started = starts.readAll().split('\n');
    for (const char* name : {"empty.jpg", "empty"})
        EXPECT_FALSE(started.contains(QFile::encodeName(file(name)))) << name;
    // a sound file is read with its metadata and no refusal
    QString refusal = "x";
    testimg::Bitmap read(CExposure::ReadMetadata(sound, &refusal));
    EXPECT_TRUE(read);
    EXPECT_TRUE(refusal.isEmpty());
}
