// Exposure metadata: file names, exposure-time rewriting, capture time, GPS, the tables read from a
// JPEG that exiftool has written EXIF and GPS data into, and those of a Canon maker note with long lists.
#include "model_files.h"

#include "decodeapart.h"
#include "exposure.h"
#include "imageloader.h"
#include "decoderwire.h"
#include "fibitmap.h"
#include "metadatacopy.h"
#include "jpegfile.h"
#include "stoppinghelper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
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

namespace {

QByteArray u32(unsigned v) {
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// The cell of a table's row of that key.
QString cellOf(const QString& table, const QString& key) {
    const QString start = "<TR><TD width=\"125\">" + key + "</TD><TD width=\"200\">";
    const qsizetype at = table.indexOf(start);
    if (at < 0)
        return "(no row)";
    const qsizetype from = at + start.size();
    return table.mid(from, table.indexOf("</TD>", from) - from);
}

} // namespace

// Tags whose values the image library's text code divides by or reads past (a fraction of 0x80000000 by
// 0xFFFFFFFF traps in it, a value of no values or a worded tag of a narrower type than it reads) in a JPEG
// a camera might write: the picture opens without a note, the program goes on, the tables show every other
// tag, and the tag itself as far as its text could be made (else said so), never a value read past its bytes.
TEST_F(ExposureExifFile, TagsTheLibrarysTextCodeFailsOnLeaveThePictureAndTheOtherTags) {
    const QString unshown = QCoreApplication::translate("CExposure", "(Wert nicht darstellbar)");
    const QByteArray intMinOverMinusOne = u32(0x80000000u) + u32(0xFFFFFFFFu);
    struct Case {
        const char* name;
        bool main; // in the main directory, else in the Exif directory
        testimg::SExifEntry entry;
        const char* key;
        QString cell;
        float exposure; // seconds the exposure reads
        int iso;
    };
    const Case cases[] = {
        {"exposure time INT_MIN over -1",
         false,
         {0x829A, 5, 1, intMinOverMinusOne},
         "ExposureTime",
         unshown,
         0.0f,
         200},
        {"exposure bias INT_MIN over -1",
         false,
         {0x9204, 10, 1, intMinOverMinusOne},
         "ExposureBiasValue",
         unshown,
         1.0f / 125.0f,
         200},
        {"x resolution INT_MIN over -1",
         true,
         {0x011A, 5, 1, intMinOverMinusOne},
         "XResolution",
         unshown,
         1.0f / 125.0f,
         200},
        {"f-number over 0", false, {0x829D, 5, 1, u32(56) + u32(0)}, "FNumber", "F0.0", 1.0f / 125.0f, 200},
        {"shutter speed over 0",
         false,
         {0x9201, 10, 1, u32(7) + u32(0)},
         "ShutterSpeedValue",
         "1/1 sec",
         1.0f / 125.0f,
         200},
        {"exposure time of no value", false, {0x829A, 5, 0, QByteArray()}, "ExposureTime", "", 0.0f, 200},
        {"ISO of no value", false, {0x8827, 3, 0, QByteArray()}, "ISOSpeedRatings", "", 1.0f / 125.0f, 0},
        {"orientation as a byte",
         true,
         {0x0112, 1, 1, QByteArray("\x06", 1)},
         "Orientation",
         "6",
         1.0f / 125.0f,
         200},
    };
    const QString plain = file("plain.jpg");
    ASSERT_TRUE(testimg::writeJpeg8(
        plain, testimg::renderBracket(testimg::evRampScene(96, 64, 6, 0.004f), {0.0f})[0]));
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QString("IMG_%1.JPG").arg(++row));
        const QByteArray bytes = testimg::withExif(
            modeltest::readBytes(plain),
            c.main ? std::vector<testimg::SExifEntry>{c.entry} : std::vector<testimg::SExifEntry>{},
            c.main ? std::vector<testimg::SExifEntry>{} : std::vector<testimg::SExifEntry>{c.entry});
        ASSERT_TRUE(modeltest::writeBytes(path, bytes));
        modeltest::MessageLog log;
        CImageLoader loader;
        loader.Enqueue(path, true);
        loader.Load();
        ASSERT_EQ(loader.GetCount(), 1u);
        testimg::Bitmap picture(loader.GetBitmap(0));
        ASSERT_TRUE(picture) << "the picture opens";
        EXPECT_EQ(FreeImage_GetWidth(picture.get()), 96u) << "as it is stored";
        EXPECT_FALSE(loader.IsDamaged(0));
        EXPECT_FALSE(log.has("IMG_", MESSAGE_ERROR));
        CExposure e;
        e.SetFilePath(path);
        QMap<unsigned, QString> titles, tables;
        e.GetExif(titles, tables);
        const QString& table = tables[c.main ? FIMD_EXIF_MAIN : FIMD_EXIF_EXIF];
        EXPECT_EQ(cellOf(table, c.key), c.cell) << table.toStdString();
        EXPECT_EQ(e.MetadataUnshown(), c.cell == unshown ? 1 : 0);
        EXPECT_EQ(cellOf(tables[FIMD_EXIF_MAIN], "Make"), "Acme");
        EXPECT_EQ(e.GetCameraModel(), "Acme Fotocam 7");
        EXPECT_FLOAT_EQ(e.GetExposureTime(), c.exposure);
        EXPECT_EQ(e.GetISOSpeed(), c.iso);
    }
}

namespace {

// Puts a tag of that type, count and value bytes into the bitmap's model, as a decoder's description brings
// it.
void putTag(FIBITMAP* b, FREE_IMAGE_MDMODEL model, const char* key, WORD id, FREE_IMAGE_MDTYPE type,
            DWORD count, const QByteArray& value) {
    FITAG* tag = FreeImage_CreateTag();
    ASSERT_TRUE(tag);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagID(tag, id);
    FreeImage_SetTagType(tag, type);
    FreeImage_SetTagCount(tag, count);
    FreeImage_SetTagLength(tag, DWORD(value.size()));
    EXPECT_TRUE(FreeImage_SetTagValue(tag, value.constData()));
    EXPECT_TRUE(FreeImage_SetMetadata(model, b, key, tag));
    FreeImage_DeleteTag(tag);
}

} // namespace

// The copy of a picture's metadata a result is written with holds what the image library's coders read
// within its bytes: of the models they read values of, each tag they would read past (a comment or XMP packet
// they take as a C string that has no end, a raw Exif block shorter than the signature they compare, a
// main-directory tag libtiff would read its field's count of, a date the PNG coder parses that is no Exif
// date, a GeoTIFF tag of another type than its field's, a tag without a value) is left out; everything else
// is kept as it came, and the program's own texts of the tags are no metadata of the result.
TEST(ExposureMetadata, TheCopyAResultIsWrittenWithHoldsWhatTheCodersReadWithinItsBytes) {
    testimg::Bitmap source(FreeImage_AllocateHeaderT(TRUE, FIT_BITMAP, 1, 1, 24, 0, 0, 0));
    ASSERT_TRUE(source);
    FIBITMAP* s = source.get();
    struct Case {
        FREE_IMAGE_MDMODEL model;
        const char* key;
        WORD id;
        FREE_IMAGE_MDTYPE type;
        DWORD count;
        QByteArray value;
        bool kept;
    };
    const Case cases[] = {
        {FIMD_COMMENTS, "Comment", 0, FIDT_ASCII, 9, QByteArray("Abendrot\0", 9), true},
        {FIMD_COMMENTS, "Title", 0, FIDT_BYTE, 8, "Sunset!!", false},
        {FIMD_XMP, "XMLPacket", 0, FIDT_UNDEFINED, 6, "<x:x/>", false},
        {FIMD_EXIF_RAW, "ExifRaw", 0, FIDT_UNDEFINED, 4, "Exif", false},
        {FIMD_EXIF_MAIN, "Make", 0x010F, FIDT_ASCII, 5, QByteArray("Acme\0", 5), true},
        {FIMD_EXIF_MAIN, "YCbCrPositioning", 0x0213, FIDT_SHORT, 1, QByteArray("\x01\0", 2), false},
        {FIMD_EXIF_MAIN, "Artist", 0x013B, FIDT_ASCII, 0, QByteArray(), false},
        {FIMD_EXIF_MAIN, "DateTime", 0x0132, FIDT_ASCII, 20, QByteArray("2024:05:06 07:08:09\0", 20), true},
        {FIMD_EXIF_MAIN, "DateTimeOriginal", 0x9003, FIDT_ASCII, 10, QByteArray("yesterday\0", 10), true},
        {FIMD_GEOTIFF, "GeoASCIIParams", 34737, FIDT_ASCII, 4, QByteArray("WGS\0", 4), true},
        {FIMD_GEOTIFF, "GeoTiePoints", 33922, FIDT_BYTE, 8, "12345678", false},
        {FIMD_GEOTIFF, "GeoPixelScale", 33550, FIDT_DOUBLE, 1, QByteArray(8, '\x01'), true},
        {FIMD_EXIF_MAKERNOTE, "Lens", 0x0095, FIDT_SHORT, 0, QByteArray(), true},
        {FIMD_IPTC, "Keywords", 0x0219, FIDT_ASCII, 6, QByteArray("Meer;\0", 6), true},
    };
    for (const Case& c : cases)
        putTag(s, c.model, c.key, c.id, c.type, c.count, c.value);
    putTag(s, FIMD_CUSTOM, "Text 1 Make", 0, FIDT_ASCII, 5, QByteArray("Acme\0", 5));
    // a raw Exif block and a date of the Exif form beside ones that are none
    testimg::Bitmap odd(FreeImage_AllocateHeaderT(TRUE, FIT_BITMAP, 1, 1, 24, 0, 0, 0));
    putTag(odd.get(), FIMD_EXIF_RAW, "ExifRaw", 0, FIDT_UNDEFINED, 10, QByteArray("Exif\0\0II*\0", 10));
    putTag(odd.get(), FIMD_EXIF_MAIN, "DateTime", 0x0132, FIDT_ASCII, 11, QByteArray("2024:05:06\0", 11));

    testimg::Bitmap copy(FreeImage_AllocateHeaderT(TRUE, FIT_BITMAP, 1, 1, 24, 0, 0, 0));
    metadatacopy::ForWriting(copy.get(), s);
    for (const Case& c : cases) {
        FITAG* tag = nullptr;
        EXPECT_EQ(FreeImage_GetMetadata(c.model, copy.get(), c.key, &tag) != FALSE, c.kept) << c.key;
        if (tag && c.kept) {
            EXPECT_EQ(QByteArray(static_cast<const char*>(FreeImage_GetTagValue(tag)),
                                 int(FreeImage_GetTagLength(tag))),
                      c.value)
                << c.key;
        }
    }
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_CUSTOM, copy.get()), 0u);
    testimg::Bitmap oddCopy(FreeImage_AllocateHeaderT(TRUE, FIT_BITMAP, 1, 1, 24, 0, 0, 0));
    metadatacopy::ForWriting(oddCopy.get(), odd.get());
    FITAG* tag = nullptr;
    EXPECT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_RAW, oddCopy.get(), "ExifRaw", &tag));
    EXPECT_FALSE(FreeImage_GetMetadata(FIMD_EXIF_MAIN, oddCopy.get(), "DateTime", &tag)) << "no Exif date";
    EXPECT_TRUE(metadatacopy::ExifDate("2024:05:06 07:08:09", 19));
    EXPECT_FALSE(metadatacopy::ExifDate("2024:05:06 07:08:0", 19));
    EXPECT_FALSE(metadatacopy::ExifDate("2024-05-06 07:08:09", 19));
}
