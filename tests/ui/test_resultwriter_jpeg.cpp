// JPEG results encoded in bands on the codec threads: the decoded pixels and the metadata markers are
// those of the image library's own single-threaded encoding of the same picture, the file is no larger,
// a standard decoder reads it, and failures end as the writer's other failures do.
#include "resultwriter_fixture.h"

#include "resultwriter_jpeg.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace {

using namespace writertest;

// Texture with edges, noise and ramps, so that every band codes many different symbols.
Image busyImage(int w, int h) {
    Image img(w, h);
    unsigned state = 12345u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int(state >> 20) - 2048;
            const int edge = ((x / 13 + y / 9) % 2) * 20000;
            const auto clamp = [](int v) { return static_cast<unsigned short>(std::clamp(v, 0, 65535)); };
            img.set(x, y, clamp(200 * x + edge + noise * 4), clamp(60000 - 180 * y + noise * 2),
                    clamp(((x * y) % 97) * 600 + (noise & 0x3fff)));
        }
    return img;
}

struct SSegment {
    int marker;
    QByteArray bytes;
};

// The marker segments from the start of the file up to and including the scan header.
std::vector<SSegment> headerSegments(const QByteArray& file) {
    std::vector<SSegment> segments;
    int at = 2;
    while (at + 4 <= file.size() && uchar(file[at]) == 0xFF) {
        const int marker = uchar(file[at + 1]);
        const int length = 2 + (uchar(file[at + 2]) << 8 | uchar(file[at + 3]));
        segments.push_back({marker, file.mid(at, length)});
        at += length;
        if (marker == 0xDA)
            break;
    }
    return segments;
}

// The restart markers in the entropy-coded data, in order (stuffed 0xFF 0x00 bytes are data).
std::vector<int> restartMarkers(const QByteArray& file) {
    int at = 0;
    for (const SSegment& s : headerSegments(file))
        at += s.bytes.size();
    std::vector<int> found;
    for (int i = at + 2; i + 1 < file.size(); ++i)
        if (uchar(file[i]) == 0xFF && uchar(file[i + 1]) >= 0xD0 && uchar(file[i + 1]) <= 0xD7)
            found.push_back(uchar(file[i + 1]) - 0xD0);
    return found;
}

class JpegInBandsTest : public ResultWriterTest {
  protected:
    void TearDown() override {
        resultwriter::SetCodecThreads(1);
        resultwriter::CBandedJpeg::SetMemoryLimit(0);
        ResultWriterTest::TearDown();
    }

    // quality 100: the first form's superb setting, else the later form's own quality (the form also
    // names the program's version in the tags).
    static void useFormOf(int quality) {
        lumivo::setBuildForm(quality == 100 ? lumivo::BuildForm::Vantrel : lumivo::BuildForm::Later);
    }

    bool saveJpeg(const QString& path, const Image& img, int quality, const QString& master = QString()) {
        useFormOf(quality);
        return save(path, img, master, false, nullptr, quality);
    }

    // The file the image library writes for the picture, with the metadata the writer attaches.
    static QByteArray imageLibraryJpeg(const QString& path, const Image& img, int quality,
                                       const QString& master = QString()) {
        useFormOf(quality);
        Bitmap b(FreeImage_Allocate(img.width, img.height, 24));
        for (int y = 0; y < img.height; ++y) {
            BYTE* line = FreeImage_GetScanLine(b.get(), img.height - 1 - y);
            for (int x = 0; x < img.width; ++x, line += 3) {
                line[FI_RGBA_RED] = BYTE(img.at(x, y, 0) >> 8);
                line[FI_RGBA_GREEN] = BYTE(img.at(x, y, 1) >> 8);
                line[FI_RGBA_BLUE] = BYTE(img.at(x, y, 2) >> 8);
            }
        }
        if (!master.isEmpty()) {
            Bitmap m(FreeImage_Load(FIF_JPEG, QFile::encodeName(master).constData(), FIF_LOAD_NOPIXELS));
            FreeImage_CloneMetadata(b.get(), m.get());
            resultwriter::SetFreeImageDpi(b.get(), 300);
            resultwriter::AddProgramTags(b.get());
        }
        const int flags = quality == 100 ? JPEG_QUALITYSUPERB | JPEG_OPTIMIZE : quality | JPEG_OPTIMIZE;
        EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b.get(), QFile::encodeName(path).constData(), flags));
        return readAll(path);
    }

    // The decoded 8-bit pixels, rows bottom-up, without padding.
    static QByteArray decoded(const QString& path) {
        Bitmap b(FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0));
        QByteArray pixels;
        if (!b)
            return pixels;
        const int rowBytes = int(FreeImage_GetWidth(b.get()) * FreeImage_GetBPP(b.get()) / 8);
        for (unsigned y = 0; y < FreeImage_GetHeight(b.get()); ++y)
            pixels.append(reinterpret_cast<const char*>(FreeImage_GetScanLine(b.get(), int(y))), rowBytes);
        return pixels;
    }
};

// An odd-sized picture in 19 bands of one MCU row (the restart numbers wrap twice) and in one band: the
// decoded pixels equal those of the image library's file at every quality, one band is that very file,
// and the shared optimal tables keep the banded file within 1 % of its size.
TEST_F(JpegInBandsTest, DecodedPixelsAreTheImageLibrarysAtEveryQuality) {
    const Image img = busyImage(203, 301); // 13 x 19 MCUs, the last ones cut on both sides
    for (const int quality : {100, 90, 30, 1}) {
        SCOPED_TRACE(quality);
        const QString reference = file(QString("reference%1.jpg").arg(quality));
        const QByteArray expected = imageLibraryJpeg(reference, img, quality);
        ASSERT_FALSE(expected.isEmpty());

        resultwriter::SetCodecThreads(19);
        const QString banded = file(QString("banded%1.jpg").arg(quality));
        ASSERT_TRUE(saveJpeg(banded, img, quality));
        const QByteArray written = readAll(banded);
        std::vector<int> expectedRestarts;
        for (int k = 0; k < 18; ++k)
            expectedRestarts.push_back(k % 8);
        EXPECT_EQ(restartMarkers(written), expectedRestarts);
        EXPECT_EQ(decoded(banded), decoded(reference));
        // beyond 1 %: the restart interval's marker and, per band, a restart marker with its padding
        EXPECT_LE(written.size(), expected.size() + expected.size() / 100 + 6 + 18 * 3);

        resultwriter::SetCodecThreads(1);
        const QString whole = file(QString("whole%1.jpg").arg(quality));
        ASSERT_TRUE(saveJpeg(whole, img, quality));
        EXPECT_EQ(readAll(whole), expected);
    }
}

// The markers before the picture data (JFIF with its density, Exif, IPTC program tags) are the image
// library's, and so are the quantisation tables and the frame; the banded file adds only its restart
// interval.
TEST_F(JpegInBandsTest, MetadataMarkersAreTheImageLibrarys) {
    const QString master = file("master.jpg");
    ASSERT_TRUE(writeMasterWithExif(master, "LumivoTestCam"));
    const Image img = busyImage(77, 90);
    resultwriter::SetCodecThreads(4);
    for (const QString& from : {master, QString()}) {
        SCOPED_TRACE(from.toStdString());
        const QByteArray expected = imageLibraryJpeg(file("reference.jpg"), img, 90, from);
        ASSERT_TRUE(saveJpeg(file("banded.jpg"), img, 90, from));
        std::vector<std::pair<int, QByteArray>> before, after;
        for (const SSegment& s : headerSegments(expected))
            if (s.marker != 0xC4) // the Huffman tables come from slightly different statistics
                before.emplace_back(s.marker, s.bytes);
        for (const SSegment& s : headerSegments(readAll(file("banded.jpg"))))
            if (s.marker != 0xC4 && s.marker != 0xDD)
                after.emplace_back(s.marker, s.bytes);
        EXPECT_EQ(after, before);
        const auto has = [&](int marker) {
            return std::any_of(before.begin(), before.end(), [&](const auto& s) { return s.first == marker; });
        };
        EXPECT_TRUE(has(0xE0));
        EXPECT_EQ(has(0xE1), !from.isEmpty()); // Exif
        EXPECT_EQ(has(0xED), !from.isEmpty()); // IPTC
    }
}

// A standard decoder reads the banded file without complaint and sees in it the very pixels it sees in
// the image library's file.
TEST_F(JpegInBandsTest, AStandardDecoderReadsTheBandedFile) {
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed: the file was not decoded by a second decoder";
    const Image img = busyImage(203, 301);
    imageLibraryJpeg(file("reference.jpg"), img, 90);
    resultwriter::SetCodecThreads(19);
    ASSERT_TRUE(saveJpeg(file("banded.jpg"), img, 90));
    QByteArray pixels[2];
    for (int i = 0; i < 2; ++i) {
        const QString name = file(i ? "banded.jpg" : "reference.jpg");
        QProcess run;
        run.start(ffmpeg, {"-v", "error", "-i", name, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
        ASSERT_TRUE(run.waitForFinished(60000));
        pixels[i] = run.readAllStandardOutput();
        const QString errors = QString::fromUtf8(run.readAllStandardError());
        EXPECT_EQ(run.exitCode(), 0) << errors.toStdString();
        EXPECT_TRUE(errors.trimmed().isEmpty()) << errors.toStdString();
        ASSERT_EQ(pixels[i].size(), img.width * img.height * 3);
    }
    EXPECT_TRUE(pixels[1] == pixels[0]);
}

// Short of memory the image library writes the file (exactly its own); a full disk fails the save
// through the writer's failure path and keeps the old file.
TEST_F(JpegInBandsTest, ShortOfMemoryOrDiskTheSaveEndsAsTheOtherFormatsDo) {
    const Image img = busyImage(120, 100);
    resultwriter::SetCodecThreads(3);
    resultwriter::CBandedJpeg::SetMemoryLimit(4096);
    const QByteArray expected = imageLibraryJpeg(file("reference.jpg"), img, 90);
    ASSERT_TRUE(saveJpeg(file("fallback.jpg"), img, 90));
    EXPECT_EQ(readAll(file("fallback.jpg")), expected);
    EXPECT_TRUE(hasMessage(tr("Speichern erfolgreich")));
    resultwriter::CBandedJpeg::SetMemoryLimit(0);

    const QString path = file("keep.jpg");
    ASSERT_TRUE(saveJpeg(path, flatImage(64, 48, 1234), 90));
    const QByteArray before = readAll(path);
    for (const qint64 room : {qint64(0), qint64(expected.size() / 2)}) {
        SCOPED_TRACE(room);
        m_messages.clear();
        safefile::SetWriteFailure(room);
        EXPECT_FALSE(saveJpeg(path, img, 90));
        safefile::SetWriteFailure(-1);
        EXPECT_EQ(readAll(path), before);
        EXPECT_TRUE(hasMessage(cannotCreate(path, ENOSPC, true), 2));
        EXPECT_FALSE(hasMessage(tr("Speichern erfolgreich")));
    }
}

} // namespace
