// The image loader: waves of at most the limit, results in queue order, the check-only pass, and every
// kind of file a user can hand it that is no (sound) image.
#include "model_files.h"

#include "MP_luminance.h"
#include "admission.h"
#include "claimedsize.h"
#include "decodeapart.h"
#include "exposure.h"
#include "filebytes.h"
#include "filesignature.h"
#include "imageloader.h"
#include "jpegfile.h"
#include "otherfiles.h"
#include "pcxfile.h"
#include "viewercolour.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <future>
#include <iterator>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using modeltest::MessageLog;
using modeltest::ModelTest;

namespace {

// Start and end of every thread's work, in the order they happened.
struct Trace {
    std::mutex mutex;
    std::vector<std::pair<QString, bool>> events;
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
};
Trace* g_trace = nullptr;

void observe(QString const& path, bool started) {
    const int now = started ? ++g_trace->running : --g_trace->running;
    int peak = g_trace->peak.load();
    while (now > peak && !g_trace->peak.compare_exchange_weak(peak, now)) {
    }
    std::lock_guard<std::mutex> lock(g_trace->mutex);
    g_trace->events.emplace_back(path, started);
}

// The place of an OpenEXR file's table of its blocks' places: its header's end, one zero byte after the last
// attribute's value.
qsizetype exrTableAt(const QByteArray& exr) {
    qsizetype at = 8;
    while (exr[at] != '\0') {
        at = exr.indexOf('\0', exr.indexOf('\0', at) + 1) + 1;
        quint32 length = 0;
        std::memcpy(&length, exr.constData() + at, 4);
        at += 4 + qsizetype(length);
    }
    return at + 1;
}

// The bytes with a little-endian number of `size` bytes written at `at`.
QByteArray withNumber(QByteArray bytes, qsizetype at, quint64 value, int size) {
    std::memcpy(bytes.data() + at, &value, size_t(size));
    return bytes;
}

// The place of the table's last entry of an OpenEXR file whose first block follows its table, and the
// place of the block it points at.
std::pair<qsizetype, qsizetype> exrLastBlock(const QByteArray& exr) {
    quint64 first = 0, last = 0;
    std::memcpy(&first, exr.constData() + exrTableAt(exr), 8);
    std::memcpy(&last, exr.constData() + first - 8, 8);
    return {qsizetype(first) - 8, qsizetype(last)};
}

// An OpenEXR file whose last block holds `bytes` fewer bytes at its end, and says so in its length, which
// stands `lengthAt` bytes into the block.
QByteArray withLastBlockCut(const QByteArray& exr, int lengthAt, int bytes) {
    const qsizetype length = exrLastBlock(exr).second + lengthAt;
    quint32 was = 0;
    std::memcpy(&was, exr.constData() + length, 4);
    return withNumber(exr.left(exr.size() - bytes), length, was - quint32(bytes), 4);
}

// An OpenEXR file whose blocks follow their table with `bytes` inserted (or, when negative, removed) just
// before the last block, the table's last entry moved with it: the block before the last then holds more
// bytes than its length says, or its length reaches into the last block.
QByteArray withLastBlockMoved(const QByteArray& exr, int bytes) {
    const auto [entry, last] = exrLastBlock(exr);
    QByteArray moved = withNumber(exr, entry, quint64(last + bytes), 8);
    return bytes >= 0 ? moved.insert(last, QByteArray(bytes, '\x5A')) : moved.remove(last + bytes, -bytes);
}

// An OpenEXR file whose blocks follow their table in the table's order, with the blocks from the table's
// entry `from` on standing in the file the other way round and the table pointing at each where it now
// stands.
QByteArray withBlocksReversed(const QByteArray& exr, qsizetype from = 0) {
    const qsizetype table = exrTableAt(exr);
    quint64 first = 0;
    std::memcpy(&first, exr.constData() + table, 8);
    const qsizetype count = (qsizetype(first) - table) / 8;
    std::vector<QByteArray> blocks;
    for (qsizetype i = 0; i < count; ++i) {
        quint64 at = 0, next = quint64(exr.size());
        std::memcpy(&at, exr.constData() + table + 8 * i, 8);
        if (i + 1 < count)
            std::memcpy(&next, exr.constData() + table + 8 * (i + 1), 8);
        blocks.push_back(exr.mid(qsizetype(at), qsizetype(next - at)));
    }
    QByteArray reversed = exr.left(qsizetype(first));
    for (qsizetype i = 0; i < from; ++i)
        reversed += blocks[size_t(i)];
    for (qsizetype i = count - 1; i >= from; --i) {
        reversed = withNumber(reversed, table + 8 * i, quint64(reversed.size()), 8);
        reversed += blocks[size_t(i)];
    }
    return reversed;
}

class ImageLoaderTest : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_trace = &m_trace;
        CLoadThread::SetObserver(observe);
    }
    void TearDown() override {
        CLoadThread::SetObserver(nullptr);
        g_trace = nullptr;
        CImageLoader::SetAvailableMemoryForTest(0.0);
        ModelTest::TearDown();
    }
    // a small picture whose width tells which file it came from
    QString writePicture(const QString& name, int width, FREE_IMAGE_FORMAT fif, bool sixteen = false) {
        const QString path = file(name);
        EXPECT_TRUE(modeltest::writeImage(path, testimg::colourRamp(width, 12), fif, sixteen))
            << name.toStdString();
        return path;
    }
    // writes each case's bytes under its name, then loads them all at once
    template <class Case>
    void writeAndLoad(CImageLoader& loader, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            ASSERT_TRUE(modeltest::writeBytes(file(c.name), c.bytes));
            loader.Enqueue(file(c.name), true);
        }
        loader.Load();
    }
    // writes each case's bytes three times over, as "0 name", "1 name" and "2 name", then loads them all at
    // once; gives the case of each queued file
    template <class Case>
    std::vector<const Case*> loadThrice(CImageLoader& loader, const std::vector<Case>& cases) {
        std::vector<const Case*> queue;
        for (int copy = 0; copy < 3; ++copy)
            for (const Case& c : cases) {
                const QString name = QString("%1 %2").arg(copy).arg(c.name);
                EXPECT_TRUE(modeltest::writeBytes(file(name), c.bytes));
                loader.Enqueue(file(name), true);
                queue.push_back(&c);
            }
        loader.Load();
        return queue;
    }
    Trace m_trace;
};

TEST_F(ImageLoaderTest, TwentyFilesRunInWavesOfTheLimitAndKeepQueueOrder) {
    MessageLog log;
    std::vector<QString> paths;
    const FREE_IMAGE_FORMAT formats[3] = {FIF_PNG, FIF_TIFF, FIF_JPEG};
    for (int i = 0; i < 20; ++i) {
        if (i == 7) {
            paths.push_back(file("notes.jpg"));
            ASSERT_TRUE(modeltest::writeBytes(paths.back(), "this is a text, not a picture\n"));
            continue;
        }
        paths.push_back(writePicture(QString("f%1.img").arg(i), 16 + i, formats[i % 3]));
    }
    CImageLoader loader;
    loader.SetLimit(8);
    for (const QString& p : paths)
        loader.Enqueue(p, true);
    EXPECT_TRUE(loader.HasNext());
    loader.Load();
    EXPECT_FALSE(loader.HasNext());
    EXPECT_TRUE(loader.AllFinished());
    ASSERT_EQ(loader.GetCount(), 20u);
    for (int i = 0; i < 20; ++i) {
        FIBITMAP* b = loader.GetBitmap(size_t(i));
        EXPECT_FLOAT_EQ(loader.GetLuminance(size_t(i)), -1.0f);
        if (i == 7) {
            EXPECT_EQ(b, nullptr);
            continue;
        }
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(int(FreeImage_GetWidth(b)), 16 + i);
        FreeImage_Unload(b);
    }
    EXPECT_LE(m_trace.peak.load(), 8);
    // a wave starts only when every thread of the wave before it has ended
    std::map<QString, size_t> index;
    for (size_t i = 0; i < paths.size(); ++i)
        index[paths[i]] = i;
    std::vector<int> endedPerWave(3, 0);
    for (const auto& [path, started] : m_trace.events) {
        const size_t wave = index[path] / 8;
        if (started && wave > 0) {
            EXPECT_EQ(endedPerWave[wave - 1], 8) << path.toStdString();
        }
        if (!started)
            ++endedPerWave[wave];
    }
    EXPECT_EQ(endedPerWave[2], 4);
    bool reported = false;
    for (const auto& m : log.all())
        reported |= m.category == 1 && m.level == MESSAGE_ERROR && m.text == "notes.jpg: Datei ist kein Bild";
    EXPECT_TRUE(reported);
    EXPECT_TRUE(log.has("Ladevorgang"));
    EXPECT_EQ(log.count("Lade Bild: "), 20);
}

TEST_F(ImageLoaderTest, CheckOnlyGivesTheSentinelAndDecodesNothing) {
    MessageLog log;
    const QString jpeg = writePicture("a.jpg", 20, FIF_JPEG);
    const QString text = file("b.png");
    ASSERT_TRUE(modeltest::writeBytes(text, "plain words"));
    CImageLoader loader;
    loader.Enqueue(jpeg, false);
    loader.Enqueue(text, false);
    loader.Load();
    EXPECT_EQ(loader.GetBitmap(0), CLoadThread::CheckSentinel());
    EXPECT_EQ(loader.GetBitmap(1), nullptr);
    EXPECT_FALSE(log.has("Bild ist verlustbehaftet"));
    EXPECT_EQ(log.count("Prüfe Datei: "), 2);
    EXPECT_TRUE(log.has("b.png: Datei ist kein Bild", MESSAGE_ERROR));
}

QString* g_title = nullptr;
void recordTitle(unsigned category, const QString& title) {
    if (g_title && category == 1)
        *g_title = title;
}

TEST_F(ImageLoaderTest, EmptyQueueReturnsAtOnceUnderItsTitle) {
    MessageLog log;
    QString title;
    g_title = &title;
    modelservices::SetCategorySink(recordTitle);
    CImageLoader loader;
    loader.Load();
    modelservices::SetCategorySink(nullptr);
    g_title = nullptr;
    EXPECT_EQ(loader.GetCount(), 0u);
    EXPECT_TRUE(log.has("Ladevorgang"));
    EXPECT_EQ(title, "Bilder laden");
}

class ImageLoaderForms : public ImageLoaderTest, public ::testing::WithParamInterface<lumivo::BuildForm> {
  protected:
    void SetUp() override {
        ImageLoaderTest::SetUp();
        lumivo::setBuildForm(GetParam());
    }
    void TearDown() override {
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
        ImageLoaderTest::TearDown();
    }
};

TEST_P(ImageLoaderForms, JpegIsLossyOnlyInTheFirstFormAnd16BitFilesStay16Bit) {
    MessageLog log;
    CImageLoader loader;
    loader.Enqueue(writePicture("c.jpg", 21, FIF_JPEG), true);
    loader.Enqueue(writePicture("d.png", 22, FIF_PNG, true), true);
    loader.Enqueue(writePicture("e.tif", 23, FIF_TIFF, true), true);
    loader.Load();
    const bool vantrel = GetParam() == lumivo::BuildForm::Vantrel;
    EXPECT_EQ(log.has("c.jpg: Bild ist verlustbehaftet", MESSAGE_WARNING), vantrel);
    ASSERT_NE(loader.GetBitmap(0), nullptr);
    for (size_t i = 1; i < 3; ++i) {
        ASSERT_NE(loader.GetBitmap(i), nullptr);
        EXPECT_EQ(FreeImage_GetImageType(loader.GetBitmap(i)), FIT_RGB16);
    }
    for (size_t i = 0; i < 3; ++i)
        FreeImage_Unload(loader.GetBitmap(i));
}
INSTANTIATE_TEST_SUITE_P(BothForms, ImageLoaderForms,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         testimg::formName);

TEST_F(ImageLoaderTest, BadFilesGetAMessageAndTheRestOfTheSeriesLoads) {
    MessageLog log;
    const QString good = writePicture("good.png", 30, FIF_PNG);
    const QByteArray jpeg = modeltest::readBytes(writePicture("whole.jpg", 64, FIF_JPEG));
    const QByteArray tiff = modeltest::readBytes(writePicture("whole.tif", 64, FIF_TIFF, true));
    struct Bad {
        QString name;
        QByteArray bytes;
        QString message; // empty: the loader hands a null entry to the caller, who reports it
    };
    const std::vector<Bad> bad = {
        {"cut.jpg", jpeg.left(jpeg.size() / 3), ""},
        {"cut.tif", tiff.left(tiff.size() / 3), ""},
        {"zero.jpg", QByteArray(), "Die Datei ist leer."},
        {"zero.exr", QByteArray(), "Die Datei ist leer."},
        {"claims.png", modeltest::pngHeaderClaiming(100000, 100000), "Bild ist zu groß"},
    };
    CImageLoader loader;
    std::vector<QString> paths;
    for (const Bad& b : bad) {
        paths.push_back(file(b.name));
        ASSERT_TRUE(modeltest::writeBytes(paths.back(), b.bytes));
    }
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("x.jpg"));
    paths.push_back(file("x.jpg"));
    ASSERT_TRUE(QFile::link(file("gone.jpg"), file("dangling.jpg")));
    paths.push_back(file("dangling.jpg"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QString::fromUtf8("Bilder äöü 日本")));
    const QString foreign = m_dir.filePath(QString::fromUtf8("Bilder äöü 日本/straße.png"));
    ASSERT_TRUE(modeltest::writeImage(foreign, testimg::colourRamp(31, 12), FIF_PNG, false));
    paths.push_back(foreign);
    paths.push_back(good);
    for (const QString& p : paths)
        loader.Enqueue(p, true);
    loader.Load();
    ASSERT_EQ(loader.GetCount(), paths.size());
    for (size_t i = 0; i < bad.size(); ++i) {
        FIBITMAP* b = loader.GetBitmap(i);
        if (!bad[i].message.isEmpty()) {
            EXPECT_EQ(b, nullptr) << bad[i].name.toStdString();
            EXPECT_TRUE(log.has(bad[i].name + ": " + bad[i].message, MESSAGE_ERROR))
                << bad[i].name.toStdString();
        }
        // a truncated file may decode partly (the decoder fills the rest) or not at all; either way it
        // is a whole bitmap of the header's size or nothing
        if (b) {
            EXPECT_TRUE(FreeImage_HasPixels(b));
            EXPECT_EQ(FreeImage_GetWidth(b), 64u);
            FreeImage_Unload(b);
        }
    }
    // an empty file is told as that alone
    EXPECT_FALSE(log.has("zero.jpg: Datei ist kein Bild"));
    EXPECT_EQ(loader.GetBitmap(5), nullptr);
    EXPECT_TRUE(log.has("x.jpg: Datei ist kein Bild", MESSAGE_ERROR));
    EXPECT_EQ(loader.GetBitmap(6), nullptr);
    // a link to a picture that is gone: the picture is missing, not a file of another kind
    EXPECT_TRUE(log.has("dangling.jpg: Datei nicht gefunden: Die Verknüpfung zeigt auf " + file("gone.jpg") +
                            ", dort ist keine Datei.",
                        MESSAGE_ERROR));
    for (size_t i : {size_t(7), size_t(8)}) {
        FIBITMAP* b = loader.GetBitmap(i);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(FreeImage_GetWidth(b), i == 7 ? 31u : 30u);
        FreeImage_Unload(b);
    }

    // a null entry becomes the exposure's own message, and nothing else changes
    CExposure e;
    EXPECT_FALSE(e.Load(paths[1], nullptr));
    EXPECT_TRUE(log.has("cut.tif: Datei konnte nicht geladen werden.", MESSAGE_ERROR));
    EXPECT_EQ(e.GetWidth(), -1);
}

// The image library's warnings reach one handler for the whole process: each must be charged to the file
// whose thread decoded it, while whole and damaged files of several formats decode side by side. A file
// the library decodes only in part with a warning (a JPEG or a TIFF cut short) is flagged and named, and
// so is a file whose decoder reads it in part without a word (uncompressed BMP, Targa, PNM, SGI and
// Photoshop pictures, run-length coded Targa and PCX files, IFF and Koala pictures) when it ends before
// the pixels its header announces, and so is an 8-bit PCX file cut inside the palette it closes with and a
// PICT file that ends within its pixel map; bytes after the pixels, a BMP's last row without its pad or a
// PICT file that lost only its end opcode are no damage; a JPEG 2000 code stream whose decoder warns of
// damage is damaged. The library's note about an odd header that costs the picture nothing is no damage;
// a Photoshop file whose coded rows run past its end or its rows' length, or a PICT file whose coded row
// unpacks past its length, is refused before the library decodes it out of bounds, and the caller names
// it as a file that could not be loaded.
TEST_F(ImageLoaderTest, DamagedFilesOfEveryFormatAreFlaggedAndReportedUnderTheirOwnNamesOnly) {
    MessageLog log;
    const QString damaged = "Die Bilddatei ist beschädigt oder unvollständig";
    const testimg::Image16 picture = testimg::colourRamp(400, 300);
    const QByteArray jpeg = modeltest::readBytes(writePicture("whole.jpg", 400, FIF_JPEG));
    const QByteArray tiff = testimg::tiffDirectoryFirst(picture);
    const QByteArray psd = testimg::psdFile(picture, true);
    QByteArray noted = psd;
    noted[6] = 1; // a reserved byte of the header set: the library notes it and reads the picture
    QByteArray scrambled = psd;
    for (qsizetype i = psd.size() / 2; i < psd.size(); i += 7)
        scrambled[i] = char(0x81); // a repeat packet in every seventh byte: rows far longer than the picture
    const auto written = [&](const QString& name, const testimg::Image16& image, FREE_IMAGE_FORMAT format) {
        EXPECT_TRUE(modeltest::writeImage(file(name), image, format, false));
        return modeltest::readBytes(file(name));
    };
    const QByteArray bmp = written("whole.bmp", picture, FIF_BMP);
    // 398 pixels of three bytes a row: two bytes of pad, which a writer may leave out after the last row
    const QByteArray padded = written("padded.bmp", testimg::colourRamp(398, 300), FIF_BMP);
    const QByteArray tga = testimg::targaFile(picture, false), rleTga = testimg::targaFile(picture, true);
    const QByteArray ppm = testimg::pnmFile(picture, '6', true), pgm = testimg::pnmFile(picture, '5'),
                     pbm = testimg::pnmFile(picture, '4');
    const QByteArray rawPsd = testimg::psdFile(picture, false), sgi = testimg::sgiFile(picture),
                     pcx = testimg::pcxFile(picture), iff = testimg::iffFile(picture, false),
                     packedIff = testimg::iffFile(picture, true);
    const QByteArray pcx8 = testimg::pcxPaletteFile(picture), pict = testimg::pictFile(picture);
    // a JPEG 2000 code stream whose end marker is damaged: the decoder warns and gives the picture
    QByteArray j2k = written("whole.j2k", picture, FIF_J2K);
    j2k[j2k.size() - 1] = char(~j2k[j2k.size() - 1]);
    const testimg::Image16 narrow = testimg::colourRamp(64, 48);
    QByteArray koala("\x00\x60", 2);
    for (int i = 0; i < 10001; ++i)
        koala.append(char(i * 37 % 251));
    const auto cut = [](const QByteArray& bytes) { return bytes.left(bytes.size() * 3 / 5); };
    enum EResult { SOUND, DAMAGED, REFUSED };
    struct SCase {
        const char* name;
        QByteArray bytes;
        EResult result;
        unsigned width = 400;
    };
    const std::vector<SCase> cases = {
        {"sound.jpg", jpeg, SOUND},
        {"cut.jpg", jpeg.left(jpeg.size() * 3 / 5), DAMAGED},
        {"sound.tif", tiff, SOUND},
        {"cut.tif", tiff.left(tiff.size() * 3 / 5), DAMAGED},
        {"sound.psd", psd, SOUND},
        {"raw.psd", testimg::psdFile(picture, false), SOUND},
        {"noted.psd", noted, SOUND},
        {"cut.psd", psd.left(psd.size() * 2 / 5), REFUSED},
        {"cut in its row table.psd", psd.left(40 + 300 * 3), REFUSED},
        {"scrambled.psd", scrambled, REFUSED},
        {"raw cut.psd", cut(rawPsd), DAMAGED},
        {"sound.bmp", bmp, SOUND},
        {"cut.bmp", cut(bmp), DAMAGED},
        {"last row unpadded.bmp", padded.left(padded.size() - 2), SOUND, 398},
        {"sound.tga", tga, SOUND},
        {"with a footer.tga", tga + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.\0", 18), SOUND},
        {"cut.tga", cut(tga), DAMAGED},
        {"sound rle.tga", rleTga, SOUND},
        // cut after the packets of 190 rows: there the library's decoder of runs stops without a word
        {"cut rle.tga", rleTga.left(18 + 190 * (4 + 400 * 3)), DAMAGED},
        {"sound.ppm", ppm, SOUND},
        {"with a tail.ppm", ppm + "appended", SOUND},
        {"cut.ppm", cut(ppm), DAMAGED},
        {"cut.pgm", cut(pgm), DAMAGED},
        {"sound.pbm", pbm, SOUND},
        {"cut.pbm", cut(pbm), DAMAGED},
        {"sound.sgi", sgi, SOUND},
        {"cut.sgi", cut(sgi), DAMAGED},
        {"sound.pcx", pcx, SOUND},
        {"cut.pcx", cut(pcx), DAMAGED},
        // an 8-bit picture shows in grey without the palette it closes with
        {"sound 8-bit.pcx", pcx8, SOUND},
        {"with a tail 8-bit.pcx", pcx8 + QByteArray(16, '\0'), SOUND},
        {"cut in its palette.pcx", pcx8.left(pcx8.size() - 400), DAMAGED},
        {"cut at its palette.pcx", pcx8.left(pcx8.size() - 769), DAMAGED},
        {"sound.pict", pict, SOUND},
        {"cut.pict", cut(pict), DAMAGED},
        {"cut in its last row.pict", pict.left(pict.size() - 40), DAMAGED},
        // the picture whole, only the end opcode after it lost
        {"without its end.pict", pict.left(pict.size() - 2), SOUND},
        {"narrow.pict", testimg::pictFile(narrow), SOUND, 64},
        // the library would unpack the first row past its buffer
        {"a row past its line.pict", testimg::pictFile(narrow, testimg::PictFault::PastItsLine), REFUSED},
        {"sound.iff", iff, SOUND},
        {"cut.iff", cut(iff), DAMAGED},
        {"packed cut.iff", cut(packedIff), DAMAGED},
        {"sound.j2k", written("sound.j2k", picture, FIF_J2K), SOUND},
        {"end marker flipped.j2k", j2k, DAMAGED},
        {"sound.koa", koala, SOUND, 320},
        {"cut.koa", cut(koala), DAMAGED, 320},
    };
    CImageLoader loader;
    loader.SetLimit(0); // all at once
    const uint64_t pcxWalks = pcxfile::WalksForTest();
    const std::vector<const SCase*> queue = loadThrice(loader, cases);
    // a PCX file is mapped and walked once a load, its damage told by that walk too
    EXPECT_EQ(pcxfile::WalksForTest() - pcxWalks,
              uint64_t(3 * std::count_if(cases.begin(), cases.end(), [](const SCase& c) {
                           return QByteArray(c.name).endsWith(".pcx");
                       })));
    for (size_t i = 0; i < queue.size(); ++i) {
        const QString name =
            QFileInfo(file(QString("%1 %2").arg(i / cases.size()).arg(queue[i]->name))).fileName();
        SCOPED_TRACE(name.toStdString());
        FIBITMAP* b = loader.GetBitmap(i);
        EXPECT_EQ(b != nullptr, queue[i]->result != REFUSED);
        if (b) {
            EXPECT_EQ(FreeImage_GetWidth(b), queue[i]->width);
            FreeImage_Unload(b);
        }
        EXPECT_EQ(loader.IsDamaged(i), queue[i]->result == DAMAGED);
        EXPECT_EQ(log.count(name + ": " + damaged, MESSAGE_ERROR), queue[i]->result == DAMAGED ? 1 : 0);
    }
    EXPECT_EQ(log.count(damaged), 3 * std::count_if(cases.begin(), cases.end(),
                                                    [](const SCase& c) { return c.result == DAMAGED; }));
}

// OpenEXR and JPEG 2000 files that are damaged (flipped header bytes, a data window far beyond any
// memory or one that ends before it starts, a file cut at 10, 50 or 97 %) are named as damaged, with the
// cause where the file's own header tells it, each under its own name, and never only as a file that could
// not be loaded; the sound files say nothing.
TEST_F(ImageLoaderTest, DamagedOpenExrAndJpeg2000FilesAreNamedAsDamaged) {
    MessageLog log;
    const QString damaged = "Die Bilddatei ist beschädigt oder unvollständig";
    const unsigned w = 320, h = 200;
    FIBITMAP* floats = FreeImage_AllocateT(FIT_RGBF, int(w), int(h));
    ASSERT_NE(floats, nullptr);
    for (unsigned y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(floats, int(y)));
        for (unsigned x = 0; x < w; ++x)
            row[x] = {0.01f + 4.0f * float(x) / float(w), 0.5f * float(y) / float(h), 0.2f};
    }
    ASSERT_TRUE(FreeImage_Save(FIF_EXR, floats, QFile::encodeName(file("whole.exr")).constData(), 0));
    FreeImage_Unload(floats);
    ASSERT_TRUE(
        modeltest::writeImage(file("whole.j2k"), testimg::colourRamp(int(w), int(h)), FIF_J2K, false));
    const QByteArray exr = modeltest::readBytes(file("whole.exr")),
                     j2k = modeltest::readBytes(file("whole.j2k"));
    const auto cut = [](const QByteArray& bytes, int percent) {
        return bytes.left(bytes.size() * percent / 100);
    };
    const auto flipped = [](QByteArray bytes, int from, int to) {
        for (int i = from; i < to && i < bytes.size(); ++i)
            bytes[i] = char(~bytes[i]);
        return bytes;
    };
    // the data window's largest x and y (its box2i value: four 32-bit numbers) set far beyond any memory
    QByteArray huge = exr;
    const qsizetype window = huge.indexOf(QByteArray("dataWindow\0box2i\0", 17));
    ASSERT_GE(window, 0);
    const qsizetype box = window + 17 + 4;
    for (int k = 2; k < 4; ++k) {
        const qint32 far = 0x3fffffff;
        std::memcpy(huge.data() + box + 4 * k, &far, 4);
    }
    // a data window that ends a column before it starts, 603,981,313 rows high
    QByteArray backwards = exr;
    const qint32 ends[] = {-1, 603981312};
    std::memcpy(backwards.data() + box + 8, ends, sizeof(ends));
    const QString cutRows = "Die Bilddatei ist beschädigt: Sie endet vor dem Ende ihrer Bildzeilen.";
    struct SCase {
        const char* name;
        QByteArray bytes;
        bool sound;
        // the note of a file refused by its own header; of the others the damaged-file note
        QString note = {};
    };
    const std::vector<SCase> cases = {
        {"sound.exr", exr, true},
        {"version flipped.exr", flipped(exr, 4, 8), false},
        // the table of its rows' places alone would need far more bytes than the file has
        {"huge data window.exr", huge, false,
         QString("Die Bilddatei ist beschädigt: Sie ist viel zu klein für die Bildgröße %1 × %2, die sie "
                 "angibt.")
             .arg(0x40000000)
             .arg(0x40000000)},
        {"window ending before it starts.exr", backwards, false,
         "Die Bilddatei ist beschädigt: Die Bildgröße, die sie angibt, ist unmöglich (ihr Bild endet, bevor "
         "es beginnt)."},
        // OpenEXR's header reader would read towards the lengths of such attributes for minutes
        {"attributes flipped.exr", flipped(exr, 8, 60), false,
         "Die Bilddatei ist beschädigt: Die Beschreibung ihres Bildes ist unlesbar."},
        {"cut at 10.exr", cut(exr, 10), false, cutRows},
        {"cut at 50.exr", cut(exr, 50), false, cutRows},
        {"cut at 97.exr", cut(exr, 97), false, cutRows},
        {"sound.j2k", j2k, true},
        {"header flipped.j2k", flipped(j2k, 4, 40), false},
        {"cut at 10.j2k", cut(j2k, 10), false},
        {"cut at 50.j2k", cut(j2k, 50), false},
        {"cut at 97.j2k", cut(j2k, 97), false},
    };
    CImageLoader loader;
    loader.SetLimit(0);
    for (const SCase& c : cases) {
        ASSERT_TRUE(modeltest::writeBytes(file(c.name), c.bytes));
        loader.Enqueue(file(c.name), true);
    }
    loader.Load();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        FIBITMAP* b = loader.GetBitmap(i);
        if (cases[i].sound) {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(FreeImage_GetWidth(b), w);
        }
        if (b)
            FreeImage_Unload(b);
        const QString note = cases[i].note.isEmpty() ? damaged : cases[i].note;
        EXPECT_EQ(log.count(QString(cases[i].name) + ": " + note, MESSAGE_ERROR), cases[i].sound ? 0 : 1);
    }
}

// OpenEXR files of every compression the library writes (blocks of 1, 16 and 32 rows), their rows
// damaged: cut in their middle or inside their last block, a block whose first row and length are zeros,
// or the table of the blocks' places pointing at nothing, past the file's end or at another block; and
// uncompressed files whose data window is a column wider or a row taller than their rows, or whose block
// before the last holds a sample (4 bytes) fewer or more than its length says. A file that ends
// before its rows do, whose blocks leave rows out or whose rows do not fit its width, is refused with its
// cause; one whose table alone is wrong, its rows all there one after the other, is marked as damaged (its
// picture that of the sound file) or, where the library's reader gives nothing of it, named as unreadable.
// Every file gives the same result three times over; the sound files open as they are and say nothing.
TEST_F(ImageLoaderTest, OpenExrFilesWithRowsMissingAreNamedAsDamaged) {
    MessageLog log;
    const QString cutRows = "Die Bilddatei ist beschädigt: Sie endet vor dem Ende ihrer Bildzeilen.",
                  missing = "Die Bilddatei ist beschädigt: Zeilen ihres Bildes fehlen darin.",
                  misfit = "Die Bilddatei ist beschädigt: Eine ihrer Bildzeilen passt nicht zur Breite ihres "
                           "Bildes.";
    const unsigned w = 48, h = 100;
    testimg::Bitmap floats(FreeImage_AllocateT(FIT_RGBF, int(w), int(h)));
    ASSERT_NE(floats.get(), nullptr);
    for (unsigned y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(floats.get(), int(y)));
        for (unsigned x = 0; x < w; ++x)
            row[x] = {0.05f + 3.0f * float(x) / float(w), 0.25f + float(y) / float(h), 0.5f};
    }
    enum EResult { SOUND, REFUSED, TABLE_WRONG };
    struct SCase {
        QString name;
        QByteArray bytes;
        EResult result;
        QString note = {};
    };
    std::vector<SCase> cases;
    std::map<QString, QByteArray> sound;
    const struct {
        const char* name;
        int flags;
    } compressions[] = {{"none", EXR_NONE},
                        {"float", EXR_FLOAT | EXR_NONE},
                        {"zip", EXR_ZIP},
                        {"piz", EXR_PIZ},
                        {"pxr24", EXR_PXR24},
                        {"b44", EXR_B44},
                        {"b44 lc", EXR_B44 | EXR_LC}};
    for (const auto& c : compressions) {
        const QString whole = file(QString("%1.exr").arg(c.name));
        ASSERT_TRUE(FreeImage_Save(FIF_EXR, floats.get(), QFile::encodeName(whole).constData(), c.flags));
        const QByteArray exr = modeltest::readBytes(whole);
        const qsizetype table = exrTableAt(exr);
        quint64 first = 0, middle = 0;
        std::memcpy(&first, exr.constData() + table, 8);
        const qsizetype blocks = qsizetype(first - quint64(table)) / 8;
        ASSERT_GE(blocks, 4) << c.name;
        std::memcpy(&middle, exr.constData() + table + 8 * (blocks / 2), 8);
        const qsizetype entry = table + 8 * (blocks / 2);
        const QString name = c.name;
        sound[name] = exr;
        cases.push_back({name + " sound.exr", exr, SOUND});
        cases.push_back({name + " cut in the middle.exr", exr.left(exr.size() / 2), REFUSED, cutRows});
        cases.push_back({name + " cut in its last block.exr", exr.left(exr.size() - 1), REFUSED, cutRows});
        cases.push_back(
            {name + " block of zeros.exr", withNumber(exr, qsizetype(middle), 0, 8), REFUSED, missing});
        cases.push_back({name + " table at zero.exr", withNumber(exr, entry, 0, 8), TABLE_WRONG});
        cases.push_back({name + " table past the end.exr",
                         withNumber(exr, entry, quint64(exr.size()) + 99, 8), TABLE_WRONG});
        cases.push_back(
            {name + " table at another block.exr", withNumber(exr, entry, first, 8), TABLE_WRONG});
        // the data window one column wider or one row taller than the rows the file holds
        if (c.name == std::string("none") || c.name == std::string("float")) {
            const qsizetype box = exr.indexOf(QByteArray("dataWindow\0box2i\0", 17)) + 17 + 4;
            cases.push_back({name + " a column wider.exr", withNumber(exr, box + 8, w, 4), REFUSED, misfit});
            cases.push_back({name + " a row taller.exr", withNumber(exr, box + 12, h, 4), REFUSED, cutRows});
            // a block before the last whose rows lack a sample or hold one more, its length as it was
            cases.push_back({name + " a sample short.exr", withLastBlockMoved(exr, -4), REFUSED, misfit});
            cases.push_back({name + " a sample long.exr", withLastBlockMoved(exr, 4), REFUSED, misfit});
        }
    }
    CImageLoader loader;
    loader.SetLimit(0);
    const std::vector<const SCase*> queue = loadThrice(loader, cases);
    int keptWithWrongTable = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
        const SCase& c = *queue[i];
        const QString name = QString("%1 %2").arg(i / cases.size()).arg(c.name);
        SCOPED_TRACE(name.toStdString());
        testimg::Bitmap b(loader.GetBitmap(i));
        const QString compression = c.name.section(' ', 0, c.name.startsWith("b44 lc") ? 1 : 0);
        if (c.result == REFUSED) {
            EXPECT_EQ(b.get(), nullptr);
        } else if (c.result == SOUND) {
            ASSERT_NE(b.get(), nullptr);
        }
        if (b) {
            // the picture is the sound file's, as the library reads that
            const QByteArray path = QFile::encodeName(file(compression + ".exr"));
            testimg::Bitmap whole(FreeImage_Load(FIF_EXR, path.constData(), 0));
            ASSERT_NE(whole.get(), nullptr);
            ASSERT_EQ(FreeImage_GetWidth(b.get()), w);
            ASSERT_EQ(FreeImage_GetHeight(b.get()), h);
            for (unsigned y = 0; y < h; ++y)
                EXPECT_EQ(std::memcmp(FreeImage_GetScanLine(b.get(), int(y)),
                                      FreeImage_GetScanLine(whole.get(), int(y)), w * sizeof(FIRGBF)),
                          0)
                    << "row " << y;
        }
        const bool kept = b.get() != nullptr;
        keptWithWrongTable += c.result == TABLE_WRONG && kept;
        EXPECT_EQ(loader.IsDamaged(i), c.result == TABLE_WRONG && kept);
        const QString note = c.result == REFUSED ? c.note
                             : c.result == SOUND ? QString()
                             : kept              ? CLoadThread::DamagedText()
                                                 : CLoadThread::UnreadableText();
        EXPECT_EQ(log.count(name + ": ", MESSAGE_ERROR), note.isEmpty() ? 0 : 1);
        if (!note.isEmpty()) {
            EXPECT_EQ(log.count(name + ": " + note, MESSAGE_ERROR), 1);
        }
    }
    // the uncompressed files' rows are read again one after the other
    EXPECT_GE(keptWithWrongTable, 3 * 14);
}

// A picture's embedded profile that is damaged (cut at 60 % or to 100 bytes, random bytes, one that claims
// 4 GB or 100,000 tags) or of other colours than its pixels' (CMYK, grey or Lab on an RGB picture) is left
// aside: the colours are read as sRGB numbers, as those of the same picture without a profile, and the
// user reads so once for the file, alone and as the middle frame of a bracket, in JPEG, PNG and TIFF
// files. A sound profile of the picture's own (its colours converted) and sRGB's say nothing, and a PNG
// file's profile counts as in the other formats.
TEST_F(ImageLoaderTest, DamagedOrUnfittingColourProfilesAreToldOnceAndTheColoursReadAsSRGB) {
    MessageLog log;
    modeltest::allGroupsOff(*m_raw);
    const QString told =
        "Das eingebettete Farbprofil ist beschädigt oder passt nicht zum Bild. Die Farben werden als sRGB "
        "gelesen.";
    const QByteArray own =
        testimg::viewer::gammaProfile({0.70, 0.29, 0.17, 0.78, 0.13, 0.04, 0.3127, 0.3290}, 1.8);
    QByteArray random(own.size(), '\0');
    uint32_t seed = 71;
    for (char& c : random)
        c = char((seed = seed * 1664525u + 1013904223u) >> 24);
    const auto withNumber = [](QByteArray bytes, int at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(value >> (24 - 8 * i));
        return bytes;
    };
    QByteArray cmyk = own;
    cmyk.replace(16, 4, "CMYK");
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 2.2);
    const QByteArray grey = testimg::viewer::save(cmsCreateGrayProfile(cmsD50_xyY(), curve));
    cmsFreeToneCurve(curve);
    enum EResult { CONVERTED, AS_SRGB, TOLD };
    const struct {
        const char* name;
        QByteArray profile;
        EResult result;
    } cases[] = {
        {"own", own, CONVERTED},
        {"sRGB", testimg::viewer::save(cmsCreate_sRGBProfile()), AS_SRGB},
        {"cut at 60 %", own.left(own.size() * 3 / 5), TOLD},
        {"cut to 100 bytes", own.left(100), TOLD},
        {"random", random, TOLD},
        {"4 GB", withNumber(own, 0, 0xFFFFFFFFu), TOLD},
        {"100,000 tags", withNumber(own, 128, 100000), TOLD},
        {"CMYK", cmyk, TOLD},
        {"grey", grey, TOLD},
        {"Lab", testimg::viewer::save(cmsCreateLab4Profile(nullptr)), TOLD},
    };
    const struct {
        const char* ending;
        FREE_IMAGE_FORMAT format;
    } formats[] = {{"jpg", FIF_JPEG}, {"png", FIF_PNG}, {"tif", FIF_TIFF}};
    const testimg::Image16 picture = testimg::colourRamp(96, 64);
    // writes the picture with the profile (none when empty) as the format's writer stores it; a PNG's
    // chunk goes in by hand, as the library's writer refuses most of these
    const auto write = [&](const QString& name, FREE_IMAGE_FORMAT format, const QByteArray& profile) {
        testimg::Bitmap b = modeltest::toBitmap(picture, false);
        if (!profile.isEmpty() && format != FIF_PNG)
            FreeImage_CreateICCProfile(b.get(), const_cast<char*>(profile.constData()), long(profile.size()));
        EXPECT_TRUE(FreeImage_Save(format, b.get(), QFile::encodeName(file(name)).constData(), 0));
        if (!profile.isEmpty() && format == FIF_PNG) {
            const QByteArray png = modeltest::readBytes(file(name));
            EXPECT_TRUE(modeltest::writeBytes(file(name), modeltest::pngWithProfile(png, profile)));
        }
        return file(name);
    };
    // as the series prepares its pictures
    const auto prepared = [](FIBITMAP* bitmap) {
        CExposure e;
        EXPECT_TRUE(e.Load("loaded.tif", bitmap));
        EXPECT_TRUE(e.Prepare(bitmap, -1.0f));
        return modeltest::fullOf(e);
    };
    CImageLoader loader;
    struct SQueued {
        QString name;
        EResult result;
        QString plain; // the same picture without a profile
    };
    std::vector<SQueued> queue;
    for (const auto& f : formats) {
        const QString plain = write(QString("plain.%1").arg(f.ending), f.format, QByteArray());
        for (const auto& c : cases) {
            const QString alone = QString("%1.%2").arg(c.name, f.ending);
            loader.Enqueue(write(alone, f.format, c.profile), true);
            queue.push_back({alone, c.result, plain});
            // a bracket whose middle frame carries the profile
            for (const char* frame : {"dark", "middle", "bright"}) {
                const QString name = QString("%1 %2.%3").arg(c.name, frame, f.ending);
                const bool middle = std::strcmp(frame, "middle") == 0;
                loader.Enqueue(write(name, f.format, middle ? c.profile : QByteArray()), true);
                queue.push_back({name, middle ? c.result : AS_SRGB, plain});
            }
        }
    }
    loader.Load();
    int toldFiles = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
        SCOPED_TRACE(queue[i].name.toStdString());
        ASSERT_NE(loader.GetBitmap(i), nullptr);
        EXPECT_FALSE(loader.IsDamaged(i)) << "the pixels are whole";
        EXPECT_EQ(log.count(queue[i].name + ": " + told, MESSAGE_ERROR), queue[i].result == TOLD ? 1 : 0);
        toldFiles += queue[i].result == TOLD ? 1 : 0;
        const testimg::Image16 got = prepared(loader.GetBitmap(i));
        CImageLoader plain;
        plain.Enqueue(queue[i].plain, true);
        plain.Load();
        const testimg::Image16 expected = prepared(plain.GetBitmap(0));
        EXPECT_EQ(got.data == expected.data, queue[i].result != CONVERTED) << "read as sRGB numbers";
    }
    EXPECT_EQ(log.count(told), toldFiles) << "once for each file";
}

// A named pipe among the files is refused without being opened, so nothing blocks.
TEST_F(ImageLoaderTest, ANamedPipeIsNoImageAndBlocksNothing) {
    MessageLog log;
    const QString pipe = file("pipe.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    CImageLoader loader;
    loader.Enqueue(pipe, true);
    loader.Load();
    EXPECT_EQ(loader.GetBitmap(0), nullptr);
    EXPECT_FALSE(loader.IsDamaged(0));
    EXPECT_TRUE(log.has("pipe.jpg: Datei ist kein Bild", MESSAGE_ERROR));
}

// Floating-point files may hold NaN and infinities: the loader replaces them (NaN and -inf by 0, +inf by
// the brightest finite sample, 1 when there is none), keeps every finite sample and says so once per
// file, with the number replaced, as an error the user reads; a clean file says nothing.
TEST_F(ImageLoaderTest, NonFiniteSamplesOfFloatFilesAreReplacedAndReportedOnce) {
    MessageLog log;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        FREE_IMAGE_FORMAT format;
        std::vector<float> samples; // 4 x 1 pixels, RGB
        std::vector<float> expected;
        int replaced;
    };
    const Case cases[] = {
        {"mixed.pfm",
         FIF_PFM,
         {0.25f, nan, 3.5f, inf, -inf, 0.5f, 1.5f, 0.f, nan, 0.75f, inf, 2.f},
         {0.25f, 0.f, 3.5f, 3.5f, 0.f, 0.5f, 1.5f, 0.f, 0.f, 0.75f, 3.5f, 2.f},
         5},
        {"mixed.tif",
         FIF_TIFF,
         {nan, 0.125f, 8.f, 1.f, inf, 2.f, 0.f, 0.f, 0.f, -inf, 4.f, 0.5f},
         {0.f, 0.125f, 8.f, 1.f, 8.f, 2.f, 0.f, 0.f, 0.f, 0.f, 4.f, 0.5f},
         3},
        {"overflow.pfm",
         FIF_PFM,
         {inf, inf, inf, nan, nan, nan, inf, 0.f, 0.f, -1.f, 0.f, 0.f},
         {1.f, 1.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, -1.f, 0.f, 0.f},
         7},
        {"clean.tif",
         FIF_TIFF,
         {0.5f, 1.f, 2.f, 4.f, 0.f, 0.f, 1.f, 1.f, 1.f, 9.f, 9.f, 9.f},
         {0.5f, 1.f, 2.f, 4.f, 0.f, 0.f, 1.f, 1.f, 1.f, 9.f, 9.f, 9.f},
         0},
    };
    CImageLoader loader;
    for (const Case& c : cases) {
        FIBITMAP* b = FreeImage_AllocateT(FIT_RGBF, 4, 1);
        ASSERT_NE(b, nullptr);
        std::memcpy(FreeImage_GetScanLine(b, 0), c.samples.data(), 12 * sizeof(float));
        ASSERT_TRUE(FreeImage_Save(c.format, b, QFile::encodeName(file(c.name)).constData(), 0)) << c.name;
        FreeImage_Unload(b);
        loader.Enqueue(file(c.name), true);
    }
    loader.Load();
    const QString said = "ungültige Werte (keine Zahl oder unendlich)";
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        FIBITMAP* b = loader.GetBitmap(i);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(FreeImage_GetImageType(b), FIT_RGBF);
        const auto* got = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, 0));
        EXPECT_EQ(std::vector<float>(got, got + 12), c.expected);
        FreeImage_Unload(b);
        EXPECT_EQ(log.count(QString("%1: Die Bilddatei enthält %2 %3").arg(c.name).arg(c.replaced).arg(said),
                            MESSAGE_ERROR),
                  c.replaced ? 1 : 0);
    }
    EXPECT_EQ(log.count(said), 3) << "once per file";
    // other types are left alone, even where their bytes read as NaN when taken for floats
    for (const auto& [type, bpp] : {std::pair{FIT_BITMAP, 24}, std::pair{FIT_RGB16, 48}}) {
        SCOPED_TRACE(bpp);
        FIBITMAP* b = FreeImage_AllocateT(type, 4, 4, bpp);
        ASSERT_NE(b, nullptr);
        const size_t bytes = size_t(FreeImage_GetPitch(b)) * FreeImage_GetHeight(b);
        std::memset(FreeImage_GetBits(b), 0xff, bytes);
        EXPECT_EQ(CLoadThread::ReplaceNonFinite(b), 0);
        const BYTE* bits = FreeImage_GetBits(b);
        EXPECT_TRUE(std::all_of(bits, bits + bytes, [](BYTE v) { return v == 0xff; }));
        FreeImage_Unload(b);
    }
}

// Files the image library's decoders would write past their memory with, walk for ever in, or decode at a
// size far beyond what their bytes hold are refused before a decode, each with its cause named: PICT files
// whose rows the decoder unpacks differently from their coded lengths (a run across a row's end, the
// pixel map's row length it ignores, the packing it ignores), one cut inside its pixel map, one whose
// opcode length leads back (also behind a pattern's device colour table), one whose bounds claim 667
// million pixels; a Targa file cut inside its header or its identification; an IFF file that
// ends after its form's kind, one whose chunk's length points 4 GB forward; a raw PCX file of 46,995 bytes a
// line in 198 bytes; a progressive JPEG of a few hundred bytes claiming 144 million pixels, also with bytes
// before its frame that are no marker. Sound files of the same formats load as before, and a Photoshop file
// of the large kind whose layer section claims nearly 2^63 bytes is refused as it was, now with its cause
// named as well.
TEST_F(ImageLoaderTest, FilesTheDecoderWouldOverrunOrWalkForEverAreRefusedWithTheirCause) {
    MessageLog log;
    // enough memory for every size claimed here: only the file's own bytes may refuse it
    CImageLoader::SetAvailableMemoryForTest(1e13);
    const testimg::Image16 tiny = testimg::colourRamp(13, 7);
    const QString cut = "Die Bilddatei ist beschädigt: Sie endet in der Beschreibung ihres Bildes.";
    const QString overruns =
        "Die Bilddatei ist beschädigt: Sie beschreibt mehr Bilddaten, als ihr Bild fasst.";
    const QString pointsBack = "Die Bilddatei ist beschädigt: Eine Längenangabe in ihr zeigt vor die Stelle "
                               "zurück, an der sie steht.";
    const QString pointsOutside =
        "Die Bilddatei ist beschädigt: Eine Längenangabe in ihr zeigt aus der Datei hinaus.";
    const auto tooSmall = [](int width, int height) {
        return QString("Die Bilddatei ist beschädigt: Sie ist viel zu klein für die Bildgröße %1 × %2, "
                       "die sie angibt.")
            .arg(width)
            .arg(height);
    };
    QByteArray idTga = testimg::targaFile(tiny, true);
    idTga[0] = char(161); // an identification of 161 bytes, which the file does not hold
    // after the picture's header a chunk whose length points 4 GB forward, past the decoder's count
    const QByteArray farChunk =
        QByteArray(testimg::iffFile(tiny, false)).insert(12 + 8 + 20, QByteArray("ANNO\xFF\xFF\xFF\xF0", 8));
    QByteArray pcx = testimg::pcxHeader(testimg::colourRamp(13, 18438), 1, 46995);
    pcx[2] = 0; // raw rows
    pcx += QByteArray(70, char(0xD9));
    // a progressive JPEG whose frame claims 12,000 x 12,000 pixels
    ASSERT_TRUE(testimg::writeImage8(QFile::encodeName(file("small.jpg")), testimg::colourRamp(16, 16),
                                     FIF_JPEG, JPEG_PROGRESSIVE));
    QByteArray huge = modeltest::readBytes(file("small.jpg"));
    ASSERT_LT(huge.size(), 1000); // a file of 2,197 bytes or more might hold 144 megapixels
    const qsizetype frame = huge.indexOf(QByteArray("\xFF\xC2", 2));
    ASSERT_GT(frame, 0);
    huge.replace(frame + 5, 4, QByteArray("\x2E\xE0\x2E\xE0", 4));
    QByteArray psb = testimg::psdFile(tiny, true);
    psb[5] = 2; // the large kind: the layer section's length in eight bytes
    psb.replace(34, 4, QByteArray("\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xF0", 8));
    using testimg::PictFault;
    // OpenEXR pictures in tiles of 4 x 4 pixels, the last column and row of tiles in part, in one tile of
    // 16 x 16, and with chroma in every second row and column (of a picture whose sides are multiples of
    // 2, as OpenEXR wants them)
    using testimg::ExrLayout;
    const QByteArray tiles = testimg::exrFile(tiny, ExrLayout::Tiles, 4),
                     oneTile = testimg::exrFile(tiny, ExrLayout::Tiles, 16),
                     chroma = testimg::exrFile(testimg::colourRamp(14, 8), ExrLayout::LuminanceChroma),
                     pixelTiles = testimg::exrFile(testimg::colourRamp(80, 60), ExrLayout::Tiles, 1);
    const QString misfit =
        "Die Bilddatei ist beschädigt: Eine ihrer Bildzeilen passt nicht zur Breite ihres Bildes.";
    const QString tileMisfit =
        "Die Bilddatei ist beschädigt: Eine ihrer Kacheln passt nicht zur Größe ihres Bildes.";
    const QString notRead =
        "Das Programm liest keine OpenEXR-Dateien aus mehreren Teilen oder mit Tiefendaten.";
    const QString cutRows = "Die Bilddatei ist beschädigt: Sie endet vor dem Ende ihrer Bildzeilen.";
    // tiled pictures kept at halved sizes too: on both sides at once (mipmap) and on each apart (ripmap),
    // the sizes rounded down and up (13 x 7 has 4 levels rounded down and 5 up, 4 x 3 and 5 x 4 apart)
    using testimg::ExrLevels;
    const struct {
        const char* name;
        QByteArray bytes;
    } levelled[] = {
        {"mipmap rounded down", testimg::exrFile(tiny, ExrLayout::Tiles, 4, ExrLevels::Mipmap, false)},
        {"mipmap rounded up", testimg::exrFile(tiny, ExrLayout::Tiles, 4, ExrLevels::Mipmap, true)},
        {"ripmap rounded down", testimg::exrFile(tiny, ExrLayout::Tiles, 4, ExrLevels::Ripmap, false)},
        {"ripmap rounded up", testimg::exrFile(tiny, ExrLayout::Tiles, 4, ExrLevels::Ripmap, true)},
    };
    struct SCase {
        const char* name;
        QByteArray bytes;
        QString said; // empty: loads
        unsigned width = 13;
    };
    std::vector<SCase> cases = {
        {"run past its row.pict", testimg::pictFile(tiny, PictFault::RunPastRowEnd), overruns},
        {"row length unused.pict", testimg::pictFile(tiny, PictFault::RowBytesUnused), overruns},
        {"packing unused.pict", testimg::pictFile(tiny, PictFault::PackingUnused), overruns},
        {"cut in its pixel map.pict", testimg::pictFile(tiny).left(600), cut},
        {"length leads back.pict", testimg::pictFile(tiny, PictFault::LengthLeadsBack), pointsBack},
        // as the fuzzer found it: the decoder allocates what the bounds claim before it reads on
        {"huge bounds.pict", testimg::pictFile(tiny, PictFault::HugeBounds), tooSmall(18032, 37008)},
        {"device table.pict", testimg::pictFile(tiny, PictFault::DeviceTable), pointsBack},
        {"header only.tga", idTga.left(17), cut},
        {"identification past its end.tga", idTga.left(42), cut},
        {"form without chunks.iff", testimg::iffFile(tiny, false).left(12), cut},
        {"chunk 4 GB long.iff", farChunk, pointsOutside},
        {"46995 bytes a line.pcx", pcx, tooSmall(13, 18438)},
        {"144 megapixels.jpg", huge, tooSmall(12000, 12000)},
        // as the fuzzer found it: bytes that are no marker before the frame, which libjpeg passes over
        {"144 megapixels after junk.jpg", QByteArray(huge).insert(frame, QByteArray(12, '2')),
         tooSmall(12000, 12000)},
        {"layers past its end.psb", psb, cut},
        {"sound.pict", testimg::pictFile(tiny), ""},
        {"sound.pcx", testimg::pcxFile(tiny), ""},
        {"sound.tga", testimg::targaFile(tiny, true), ""},
        {"sound raw.tga", testimg::targaFile(tiny, false), ""},
        {"sound.iff", testimg::iffFile(tiny, true), ""},
        {"sound.jpg", modeltest::readBytes(file("small.jpg")), "", 16},
        // an uncompressed tile must hold exactly the samples of its pixels: the reader takes what its
        // pixels need, past a tile that holds less
        {"one tile of 8 bytes.exr", withLastBlockCut(oneTile, 16, 13 * 7 * 6 - 8), tileMisfit},
        {"last tile a sample short.exr", withLastBlockCut(tiles, 16, 2), tileMisfit},
        {"gap before its last tile.exr", withLastBlockMoved(tiles, 2), tileMisfit},
        {"last chroma row a sample short.exr", withLastBlockCut(chroma, 4, 2), misfit},
        // the last tile says it is the first: the table points at no tile of its place, and the tiles
        // one after the other hold the first twice and leave the last out
        {"a tile twice.exr", withNumber(tiles, exrLastBlock(tiles).second, 0, 8),
         "Die Bilddatei ist beschädigt: Zeilen ihres Bildes fehlen darin."},
        {"several parts.exr", withNumber(chroma, 4, 0x1002, 4), notRead},
        {"deep.exr", withNumber(chroma, 4, 0x802, 4), notRead},
        {"sound tiled.exr", tiles, ""},
        {"sound in one tile.exr", oneTile, ""},
        {"sound chroma.exr", chroma, "", 14},
        // the table in the tiles' order, the tiles in the file the other way round
        {"sound tiled backwards.exr", withBlocksReversed(tiles), ""},
        {"last tile a sample short backwards.exr", withBlocksReversed(withLastBlockCut(tiles, 16, 2)),
         tileMisfit},
        // 4,800 tiles of a pixel, the last two the other way round in the file: the table rises to its
        // last entry
        {"sound in 4800 tiles, the last two turned.exr", withBlocksReversed(pixelTiles, 4798), "", 80},
        {"4800 tiles, the last a sample short and turned.exr",
         withBlocksReversed(withLastBlockCut(pixelTiles, 16, 2), 4798), tileMisfit, 80},
    };
    // each picture of levels opens; its last level's tile a sample short, or cut off, refuses it
    std::list<std::string> names;
    const auto named = [&names](const char* pattern, const char* name) {
        return names.emplace_back(QString(pattern).arg(name).toStdString()).c_str();
    };
    for (const auto& l : levelled) {
        cases.push_back({named("sound %1.exr", l.name), l.bytes, ""});
        cases.push_back(
            {named("%1, its last tile short.exr", l.name), withLastBlockCut(l.bytes, 16, 2), tileMisfit});
        cases.push_back({named("%1, without its last tile.exr", l.name),
                         l.bytes.left(exrLastBlock(l.bytes).second), cutRows});
    }
    CImageLoader loader;
    writeAndLoad(loader, cases);
    for (size_t i = 0; i < cases.size(); ++i) {
        const SCase& c = cases[i];
        SCOPED_TRACE(c.name);
        FIBITMAP* b = loader.GetBitmap(i);
        EXPECT_EQ(b == nullptr, !c.said.isEmpty());
        if (b) {
            EXPECT_EQ(FreeImage_GetWidth(b), c.width);
            FreeImage_Unload(b);
        }
        EXPECT_FALSE(loader.IsDamaged(i));
        if (!c.said.isEmpty()) {
            EXPECT_EQ(log.count(QString(c.name) + ": " + c.said, MESSAGE_ERROR), 1);
        }
        EXPECT_EQ(log.count(QString(c.name) + ": ", MESSAGE_ERROR), c.said.isEmpty() ? 0 : 1);
    }
}

// PICT and PCX files whose rows leave pixels of the picture unwritten would show black, another row's
// bytes or memory the library never wrote, which differs from run to run: they are refused with their
// cause. A 32-bit PICT row must unpack to exactly its planes (a pixel map that counts four components over
// rows of three, a row of four planes over three are misfits; one cut in its first row leaves its buffer
// unwritten), a PCX plane's line must hold the picture's width (none of 0 bytes, nor of fewer bytes than
// pixels, in one plane or three), and a coded PCX file must not end before the decoder's buffer of its
// bytes was once full, nor a raw one within its first row. Sound files of several rows and widths load
// with their pixels, and a file cut after its first rows is told as damaged, as before.
TEST_F(ImageLoaderTest, PictAndPcxFilesWhoseRowsLeavePixelsUnwrittenAreRefused) {
    MessageLog log;
    using testimg::PictFault;
    const testimg::Image16 tiny = testimg::colourRamp(13, 7), wide = testimg::colourRamp(150, 40);
    const QString misfit =
        "Die Bilddatei ist beschädigt: Eine ihrer Bildzeilen passt nicht zur Breite ihres Bildes.";
    const QString cutRows = "Die Bilddatei ist beschädigt: Sie endet vor dem Ende ihrer Bildzeilen.";
    const QString damaged = CLoadThread::DamagedText();
    // a coded PCX picture of one plane of 8 bits whose lines hold `lineBytes` bytes, each a byte as it is
    const auto pcx8 = [](const testimg::Image16& image, int lineBytes) {
        QByteArray b = testimg::pcxHeader(image, 1, lineBytes);
        for (int i = 0; i < image.height * lineBytes; ++i)
            b.append(char(i % 0xC0));
        return b + '\x0C' + QByteArray(768, '\x20');
    };
    QByteArray raw = testimg::pcxFile(tiny);
    raw[2] = 0; // the same bytes read raw
    struct SCase {
        const char* name;
        QByteArray bytes;
        QString said; // empty: loads as it is
        unsigned width = 13;
    };
    const QByteArray pict = testimg::pictFile(wide), pcx = testimg::pcxFile(wide);
    // the wide picture's rows: a length of two bytes, then three planes of 128 and 22 bytes, each after
    // its header byte; its first row ends where its 39 others and the end opcode begin
    const qsizetype firstRowEnd = pict.size() - 2 - 39 * (2 + 3 * (150 + 2));
    const std::vector<SCase> cases = {
        {"four components.pict", testimg::pictFile(tiny, PictFault::FourComponents), misfit},
        {"four planes wide.pict", testimg::pictFile(wide, PictFault::FourComponents), misfit},
        {"a row of four planes.pict", testimg::pictFile(tiny, PictFault::RowOfFourPlanes), misfit},
        {"cut in its first row.pict", pict.left(firstRowEnd - 100), cutRows},
        {"cut in its last row.pict", pict.left(pict.size() - 40), damaged, 150},
        {"sound.pict", testimg::pictFile(tiny), ""},
        {"sound wide.pict", pict, "", 150},
        {"0 bytes a line.pcx", pcx8(testimg::colourRamp(100, 100), 0), misfit},
        {"lines narrower.pcx", pcx8(tiny, 10), misfit},
        {"planes narrower.pcx", QByteArray(testimg::pcxFile(tiny)).replace(66, 2, QByteArray("\x0A\x00", 2)),
         misfit},
        {"cut before its buffer filled.pcx", testimg::pcxFile(tiny).left(128 + 200), cutRows},
        {"cut in its first row raw.pcx", raw.left(128 + 30), cutRows},
        {"cut after its buffer filled.pcx", pcx.left(128 + 4000), damaged, 150},
        {"sound.pcx", testimg::pcxFile(tiny), ""},
        {"sound wide.pcx", pcx, "", 150},
        {"sound 8-bit.pcx", pcx8(tiny, 14), ""},
    };
    CImageLoader loader;
    writeAndLoad(loader, cases);
    for (size_t i = 0; i < cases.size(); ++i) {
        const QString name = cases[i].name, said = cases[i].said;
        SCOPED_TRACE(cases[i].name);
        // refused: no picture; told as damaged: the picture, marked
        EXPECT_EQ(loader.GetBitmap(i) == nullptr, !said.isEmpty() && said != damaged);
        EXPECT_EQ(loader.IsDamaged(i), said == damaged);
        if (FIBITMAP* b = loader.GetBitmap(i)) {
            EXPECT_EQ(FreeImage_GetWidth(b), cases[i].width);
            FreeImage_Unload(b);
        }
        EXPECT_EQ(log.count(name + ": " + said, MESSAGE_ERROR), said.isEmpty() ? 0 : 1);
        EXPECT_EQ(log.count(name + ": Die Bilddatei ist beschädigt"), said.isEmpty() ? 0 : 1);
    }
}

TEST_F(ImageLoaderTest, AFileWithoutReadPermissionIsReported) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    MessageLog log;
    const QString path = writePicture("locked.png", 20, FIF_PNG);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    CImageLoader loader;
    loader.Enqueue(path, true);
    loader.Load();
    EXPECT_EQ(loader.GetBitmap(0), nullptr);
    EXPECT_TRUE(log.has("locked.png: Datei kann nicht gelesen werden", MESSAGE_ERROR));
}

TEST_F(ImageLoaderTest, TheMemoryProbeRefusesWhatCannotBeHeldFromTheHeaderAlone) {
    MessageLog log;
    const QString path = writePicture("fits.png", 40, FIF_PNG);
    CImageLoader::SetAvailableMemoryForTest(CImageLoader::MemoryNeeded(40, 12, 24) - 1.0);
    CImageLoader refused;
    refused.Enqueue(path, true);
    refused.Load();
    EXPECT_EQ(refused.GetBitmap(0), nullptr);
    EXPECT_TRUE(log.has("fits.png: Bild ist zu groß", MESSAGE_ERROR));
    CImageLoader::SetAvailableMemoryForTest(CImageLoader::MemoryNeeded(40, 12, 24) + 1.0);
    CImageLoader loaded;
    loaded.Enqueue(path, true);
    loaded.Load();
    ASSERT_NE(loaded.GetBitmap(0), nullptr);
    FreeImage_Unload(loaded.GetBitmap(0));
}

} // namespace

namespace {

// The image library's RAW reader switched off in this process while it lives: the program's own copy of the
// library must run no RAW parse (its TIFF, Exif and maker-note parsers) on outside bytes.
struct SRawReaderOffHere {
    SRawReaderOffHere() { FreeImage_SetPluginEnabled(FIF_RAW, FALSE); }
    ~SRawReaderOffHere() { FreeImage_SetPluginEnabled(FIF_RAW, TRUE); }
    SRawReaderOffHere(const SRawReaderOffHere&) = delete;
    SRawReaderOffHere& operator=(const SRawReaderOffHere&) = delete;
};

// A camera's RAW file (a DNG, which is a TIFF file too) beside a plain TIFF, with no RAW parser in the
// program: the decoder helper tells which is which.
TEST_F(ImageLoaderTest, RawFileGivesItsPreviewLuminanceAndTheFullLinearDecode) {
    MessageLog log;
    const QString dng = file("shot.dng");
    ASSERT_TRUE(modeltest::writeDng(dng, 64, 48, 200));
    const QString tif = writePicture("plain.tif", 20, FIF_TIFF, true);
    ASSERT_EQ(FreeImage_GetFileType(QFile::encodeName(dng).constData(), 0), FIF_RAW);
    const SRawReaderOffHere rawOff;
    EXPECT_EQ(modelservices::ReadableFormat(dng), FIF_RAW);
    EXPECT_EQ(modelservices::ReadableFormat(tif), FIF_TIFF);
    CImageLoader loader;
    loader.Enqueue(dng, true);
    loader.Enqueue(tif, true);
    loader.Load();
    FIBITMAP* raw = loader.GetBitmap(0);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(raw), 64u);
    EXPECT_EQ(FreeImage_GetHeight(raw), 48u);
    // the preview is a flat grey of 200: its luminance is 200/255 within the 8-bit fixed-point weights
    EXPECT_NEAR(loader.GetLuminance(0), 200.0f / 255.0f, 0.01f);
    EXPECT_FLOAT_EQ(loader.GetLuminance(1), -1.0f);
    EXPECT_FALSE(log.has("verlustbehaftet"));

    // the exposure brightens the linear decode towards the preview, once, and counts it as neutral
    modeltest::allGroupsOff(*m_raw);
    CExposure e;
    ASSERT_TRUE(e.Load(dng, raw));
    const float decoded = [&] {
        std::vector<unsigned short> buf(64 * 48 * 3);
        CExposure::own_FreeImage_ConvertToRGB16(raw, buf.data(), false);
        return MP_UI_GetAverageLuminance(buf.data(), 64, 48);
    }();
    ASSERT_TRUE(e.Prepare(raw, loader.GetLuminance(0)));
    EXPECT_GT(e.GetAverageLuminance(), decoded + 0.05f);
    EXPECT_FLOAT_EQ(e.GetExposureValue(), 0.5f);
    FreeImage_Unload(loader.GetBitmap(1));

    // metadata are read from the embedded preview (this one carries none)
    QMap<unsigned, QString> titles, tables;
    e.GetExif(titles, tables);
    EXPECT_TRUE(e.IsMetadataLoaded());
}

// Each picture type the program opens, as the library writes it (or, where it writes none, as other
// programs do), and files only a RAW parse could tell: the program gives the library's answer, from the
// signature alone where that settles it, else from the decoder helper (TIFF, which may be a camera's RAW
// file, Targa, RAW, and formats the library asks only after its RAW reader). Files whose signature leaves
// the answer open go to the helper too: a PICT file whose preamble reads as a Targa header (the library
// asks Targa first), a FORM of no picture, a PCX header of an unknown version, an icon directory of no
// picture. A picture whose first bytes hold "/* XPM */" is of its own signature's format, where the
// library would call it XPM.
TEST_F(ImageLoaderTest, EveryFileIsOfTheFormatTheLibraryTellsWithItsSignatureReadHere) {
    const testimg::Image16 ramp = testimg::colourRamp(32, 32); // a size every writer takes, icons among them
    // written by the library in a child of its own: one of its writers keeps a block it never frees, which
    // the leak check of the sanitizer build would lay on this test
    const auto saved = [&](FREE_IMAGE_FORMAT fif, FIBITMAP* bitmap) {
        testimg::Bitmap b(bitmap);
        const QString path = file(QString("saved.%1").arg(int(fif)));
        const QByteArray name = QFile::encodeName(path);
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(FreeImage_Save(fif, b.get(), name.constData(), 0) ? 0 : 1);
        int status = -1;
        EXPECT_EQ(::waitpid(child, &status, 0), child) << int(fif);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << int(fif);
        return modeltest::readBytes(path);
    };
    const auto eight = [&] { return modeltest::toBitmap(ramp, false).release(); };
    const auto floats = [&] { return FreeImage_ConvertToRGBF(modeltest::toBitmap(ramp, true).get()); };
    const auto palette = [&] {
        return FreeImage_ColorQuantize(modeltest::toBitmap(ramp, false).get(), FIQ_WUQUANT);
    };
    QByteArray dng;
    ASSERT_TRUE(modeltest::writeDng(file("shot.dng"), 64, 48, 90));
    dng = modeltest::readBytes(file("shot.dng"));
    QByteArray panasonicLike("IIU\0", 4);
    panasonicLike += QByteArray(74, '\x5A');
    // a PICT file whose 512 bytes before its picture read as a Targa header (no colour map, true colour,
    // 32 x 32 pixels of 24 bits): the library asks Targa first
    QByteArray pictAsTarga = testimg::pictFile(ramp);
    for (const auto& [at, value] : {std::pair{2, 2}, {12, 32}, {14, 32}, {16, 24}})
        pictAsTarga[at] = char(value);
    const QByteArray text(200, 'x'), aiff = QByteArray("FORM\0\0\0\xD2", 8) + "AIFFCOMM" + text;
    // a Radiance picture with a comment line of "/* XPM */": the library looks for that text in the first
    // 256 bytes and asks XPM before HDR; the program reads the picture by its own signature
    QByteArray hdr = saved(FIF_HDR, floats());
    hdr.insert(hdr.indexOf('\n') + 1, "# /* XPM */\n");
    struct Case {
        const char* name;
        QByteArray bytes;
        FREE_IMAGE_FORMAT library;            // what the library tells
        bool bySignature;                     // told here from the signature
        FREE_IMAGE_FORMAT ours = FIF_UNKNOWN; // what the program tells where it differs on purpose
    };
    const std::vector<Case> cases = {
        {"a.jpg", saved(FIF_JPEG, eight()), FIF_JPEG, true},
        {"a.png", saved(FIF_PNG, eight()), FIF_PNG, true},
        {"a.bmp", saved(FIF_BMP, eight()), FIF_BMP, true},
        {"a.psd", saved(FIF_PSD, eight()), FIF_PSD, true},
        {"b.psd", testimg::psdFile(ramp, true), FIF_PSD, true},
        {"a.exr", saved(FIF_EXR, floats()), FIF_EXR, true},
        {"a.hdr", saved(FIF_HDR, floats()), FIF_HDR, true},
        {"a.pfm", saved(FIF_PFM, floats()), FIF_PFM, true},
        {"a.ppm", saved(FIF_PPMRAW, eight()), FIF_PBM, true}, // every portable anymap is told as PBM
        {"a.jp2", saved(FIF_JP2, eight()), FIF_JP2, true},
        {"a.j2k", saved(FIF_J2K, eight()), FIF_J2K, true},
        {"a.gif", saved(FIF_GIF, palette()), FIF_GIF, true},
        {"a.ico", saved(FIF_ICO, eight()), FIF_ICO, true},
        {"a.pcx", testimg::pcxFile(ramp), FIF_PCX, true},
        {"b.pcx", testimg::pcxPaletteFile(ramp), FIF_PCX, true},
        {"a.pict", testimg::pictFile(ramp), FIF_PICT, true},
        {"a.sgi", testimg::sgiFile(ramp), FIF_SGI, true},
        {"a.iff", testimg::iffFile(ramp, true), FIF_LBM, true},
        {"a.tif", saved(FIF_TIFF, eight()), FIF_TIFF, false},
        {"b.tif", testimg::tiffDirectoryFirst(ramp), FIF_TIFF, false},
        {"a.tga", saved(FIF_TARGA, eight()), FIF_TARGA, false},
        {"b.tga", testimg::targaFile(ramp, true), FIF_TARGA, false},
        {"a.webp", saved(FIF_WEBP, eight()), FIF_WEBP, false},
        {"shot.dng", dng, FIF_RAW, false},
        {"odd.raw", panasonicLike, FIF_UNKNOWN, false},
        {"note.jpg", QByteArray("Einkaufsliste: Brot, Milch\n"), FIF_UNKNOWN, false},
        // where the fixed bytes do not settle it, the helper asks the library
        {"targa.pict", pictAsTarga, FIF_TARGA, false},
        {"sound.aiff", aiff, FIF_UNKNOWN, false},
        {"version 7.pcx", QByteArray("\x0A\x07\x01\x08", 4) + text, FIF_UNKNOWN, false},
        {"no pictures.ico", QByteArray("\0\0\1\0\0\0", 6) + text, FIF_UNKNOWN, false},
        {"xpm comment.hdr", hdr, FIF_XPM, true, FIF_HDR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(modeltest::writeBytes(file(c.name), c.bytes));
        const QByteArray path = QFile::encodeName(file(c.name));
        ASSERT_EQ(FreeImage_GetFileType(path.constData(), 0), c.library);
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.constData());
        const FREE_IMAGE_FORMAT told = c.ours != FIF_UNKNOWN ? c.ours : c.library;
        EXPECT_EQ(filesignature::Format(bytes, size_t(c.bytes.size())), c.bySignature ? told : FIF_UNKNOWN);
        EXPECT_EQ(filesignature::OfFile(file(c.name)), c.bySignature ? told : FIF_UNKNOWN);
        QString failure;
        EXPECT_EQ(modelservices::ContentFormat(file(c.name), &failure), told);
        EXPECT_EQ(failure.toStdString(), "");
    }
}

} // namespace

// A JPEG whose Exif directories run past their segment: the library would read them on into whatever memory
// follows, so the file is refused with that cause before it is read, wherever the segment stands (behind
// 256 KB of other segments, after the frame's header, behind a sound XMP segment, between the scans of a
// progressive picture, after bytes that fill up to its marker). A file whose end cuts its Exif segment off
// is refused as damaged. A sound Exif block and a directory whose values lie in the block open as they are
// with their metadata, also behind a colour profile of several segments and between the scans.
TEST_F(ImageLoaderTest, AJpegWhoseExifDirectoriesRunPastTheirSegmentIsRefused) {
    ASSERT_TRUE(modeltest::writeImage(file("plain.jpg"), testimg::colourRamp(24, 16), FIF_JPEG, false));
    const QByteArray plain = modeltest::readBytes(file("plain.jpg"));
    const auto segment = [](int marker, const QByteArray& body) {
        QByteArray bytes("\xFF", 1);
        bytes += char(marker);
        bytes += char((body.size() + 2) >> 8);
        bytes += char((body.size() + 2) & 0xFF);
        return bytes + body;
    };
    // a little-endian TIFF block: its main directory at 8 with `count` entries, then what follows
    const auto exif = [&segment](int count, const QByteArray& entries, const QByteArray& tail) {
        QByteArray block("II*\0\x08\0\0\0", 8);
        block += char(count & 0xFF);
        block += char(count >> 8);
        block += entries + tail;
        return segment(0xE1, QByteArray("Exif\0\0", 6) + block);
    };
    // one entry: tag, type, values, value or offset (little-endian)
    const auto entry = [](int tag, int type, int values, int offset) {
        QByteArray e;
        for (const auto& [v, bytes] : {std::pair{tag, 2}, {type, 2}, {values, 4}, {offset, 4}})
            for (int i = 0; i < bytes; ++i)
                e += char((v >> (8 * i)) & 0xFF);
        return e;
    };
    const QByteArray noNext(4, '\0');
    const QByteArray sound = exif(1, entry(0x0112, 3, 1, 1), noNext),
                     maker = exif(1, entry(0x010F, 2, 6, 26), noNext + QByteArray("Maker\0", 6)),
                     manyEntries = exif(65535, entry(0x0112, 3, 1, 1), noNext + QByteArray(12, '\0'));
    // four segments of 64 KB that the library passes over
    QByteArray padding;
    for (int i = 0; i < 4; ++i)
        padding += segment(0xE2, QByteArray("FPXR\0", 5) + QByteArray(65528, char(0x5A)));
    // a colour profile of sRGB's colours and a private tag of 200 KB, in the segments of 65,519 bytes at
    // most that carry a profile
    QByteArray profileSegments;
    {
        const auto& xy = testimg::viewer::kSRGBPrimaries;
        const cmsCIExyY white{xy[6], xy[7], 1.0};
        const cmsCIExyYTRIPLE primaries{{xy[0], xy[1], 1.0}, {xy[2], xy[3], 1.0}, {xy[4], xy[5], 1.0}};
        cmsToneCurve* curve = cmsBuildGamma(nullptr, 2.2);
        cmsToneCurve* curves[3] = {curve, curve, curve};
        cmsHPROFILE built = cmsCreateRGBProfile(&white, &primaries, curves);
        cmsFreeToneCurve(curve);
        const QByteArray notes(200000, char(0x2A));
        ASSERT_TRUE(cmsWriteRawTag(built, cmsTagSignature(0x70726976), notes.constData(),
                                   cmsUInt32Number(notes.size())));
        const QByteArray profile = testimg::viewer::save(built);
        ASSERT_GT(profile.size(), 3 * 65519);
        const int pieces = int((profile.size() + 65518) / 65519);
        for (int i = 0; i < pieces; ++i)
            profileSegments += segment(0xE2, QByteArray("ICC_PROFILE\0", 12) + char(i + 1) + char(pieces) +
                                                 profile.mid(qsizetype(i) * 65519, 65519));
    }
    // the place after the frame's header (the library writes a baseline JPEG)
    qsizetype frame = 2;
    while (uint8_t(plain[frame + 1]) != 0xC0)
        frame += 2 + (uint8_t(plain[frame + 2]) << 8 | uint8_t(plain[frame + 3]));
    const qsizetype afterFrame = frame + 2 + (uint8_t(plain[frame + 2]) << 8 | uint8_t(plain[frame + 3]));
    // a progressive picture: segments stand between its scans too, and the library reads them
    ASSERT_TRUE(testimg::writeImage8(QFile::encodeName(file("progressive.jpg")), testimg::colourRamp(24, 16),
                                     FIF_JPEG, JPEG_PROGRESSIVE));
    const QByteArray progressive = modeltest::readBytes(file("progressive.jpg"));
    const qsizetype firstScan = progressive.indexOf(QByteArray("\xFF\xDA", 2)),
                    secondScan = progressive.indexOf(QByteArray("\xFF\xDA", 2), firstScan + 2);
    ASSERT_GT(firstScan, 0);
    ASSERT_GT(secondScan, firstScan);
    const auto betweenScans = [&](const QByteArray& segments) {
        return progressive.left(secondScan) + segments + progressive.mid(secondScan);
    };
    // the end of the first scan's coded data: its first 0xFF that is no stuffed byte nor restart marker
    qsizetype coded =
        firstScan + 2 + (uint8_t(progressive[firstScan + 2]) << 8 | uint8_t(progressive[firstScan + 3]));
    while (uint8_t(progressive[coded]) != 0xFF || uint8_t(progressive[coded + 1]) == 0x00 ||
           (uint8_t(progressive[coded + 1]) & 0xF8) == 0xD0)
        ++coded;
    const auto afterCodedData = [&](const QByteArray& segments) {
        return progressive.left(coded) + segments + progressive.mid(coded);
    };
    const QByteArray xmp = segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
                                             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>");
    const QString
        overruns =
            "Die Bilddatei ist beschädigt: Ihre Exif-Informationen reichen über ihren Abschnitt hinaus.",
        cut = "Die Bilddatei ist beschädigt: Sie endet in der Beschreibung ihres Bildes.";
    const struct {
        const char* name;
        QByteArray bytes;
        QString refused; // the cause the user reads, or none
        const char* make = nullptr;
    } cases[] = {
        {"sound.jpg", plain.left(2) + sound + plain.mid(2), {}},
        {"value inside.jpg", plain.left(2) + maker + plain.mid(2), {}, "Maker"},
        {"many entries.jpg", plain.left(2) + manyEntries + plain.mid(2), overruns},
        {"value outside.jpg", plain.left(2) + exif(1, entry(0x010F, 2, 400, 26), noNext) + plain.mid(2),
         overruns},
        {"exif directory outside.jpg",
         plain.left(2) + exif(1, entry(0x8769, 4, 1, 5000), noNext) + plain.mid(2), overruns},
        {"many entries behind 256 KB.jpg", plain.left(2) + padding + manyEntries + plain.mid(2), overruns},
        {"many entries after the frame.jpg", plain.left(afterFrame) + manyEntries + plain.mid(afterFrame),
         overruns},
        {"cut in its exif.jpg", plain.left(2) + maker.left(maker.size() - 5), cut},
        {"behind a colour profile.jpg", plain.left(2) + profileSegments + maker + plain.mid(2), {}, "Maker"},
        // the walk goes on past a sound APP1 segment of another kind
        {"many entries behind xmp.jpg", plain.left(2) + xmp + manyEntries + plain.mid(2), overruns},
        {"sound between scans.jpg", betweenScans(maker), {}, "Maker"},
        {"many entries between scans.jpg", betweenScans(manyEntries), overruns},
        {"many entries behind xmp between scans.jpg", betweenScans(xmp + manyEntries), overruns},
        // the coded data of the first scan end in bytes that fill up to the next marker
        {"many entries after fill bytes.jpg", betweenScans(QByteArray(3, char(0xFF)) + manyEntries),
         overruns},
        // fill bytes right after the coded data of the first scan, an odd number of them: a walk that
        // passed over two bytes 0xFF at a time would step over the segment's marker
        {"many entries after fill bytes after coded data.jpg",
         afterCodedData(QByteArray(3, char(0xFF)) + manyEntries), overruns},
        {"many entries after a fill byte after coded data.jpg",
         afterCodedData(QByteArray(1, char(0xFF)) + manyEntries), overruns},
        {"sound after fill bytes after coded data.jpg",
         afterCodedData(QByteArray(3, char(0xFF)) + maker),
         {},
         "Maker"},
    };
    MessageLog log;
    CImageLoader loader;
    for (const auto& c : cases) {
        ASSERT_TRUE(modeltest::writeBytes(file(c.name), c.bytes));
        loader.Enqueue(file(c.name), true);
    }
    loader.Load();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const QString name = QString(cases[i].name) + ": ";
        EXPECT_EQ(log.count(name, MESSAGE_ERROR), cases[i].refused.isEmpty() ? 0 : 1);
        if (!cases[i].refused.isEmpty()) {
            EXPECT_EQ(log.count(name + cases[i].refused, MESSAGE_ERROR), 1);
        }
        testimg::Bitmap picture(loader.GetBitmap(i));
        EXPECT_EQ(picture.get() == nullptr, !cases[i].refused.isEmpty());
        if (picture) {
            EXPECT_EQ(FreeImage_GetWidth(picture.get()), 24u);
            EXPECT_FALSE(loader.IsDamaged(i));
            FITAG* make = nullptr;
            FreeImage_GetMetadata(FIMD_EXIF_MAIN, picture.get(), "Make", &make);
            EXPECT_EQ(make ? QString::fromLatin1(FreeImage_TagToString(FIMD_EXIF_MAIN, make)) : QString(),
                      QString::fromLatin1(cases[i].make));
        }
    }
}

namespace {

// A walk held at one of its looks whether to stop, until the test has stopped it: the looks counted.
struct SHeldWalk {
    std::mutex mutex;
    std::condition_variable changed;
    int looks = 0, holdAt = 0; // the look held (0: none)
    bool held = false, let = false;
};
SHeldWalk* g_walk = nullptr;

void holdWalk() {
    std::unique_lock<std::mutex> lock(g_walk->mutex);
    if (++g_walk->looks != g_walk->holdAt)
        return;
    g_walk->held = true;
    g_walk->changed.notify_all();
    g_walk->changed.wait(lock, [] { return g_walk->let; });
}

} // namespace

#if !defined(__SANITIZE_ADDRESS__) // the sanitizer reserves its shadow memory as address space
// An OpenEXR file of 20000 x 20000 tiles of one pixel (a sparse file of 14 GB, its table of 3.2 GB all but
// two entries of nothing) whose second entry points back before its first: the walk sorts the table by the
// places of its blocks, in memory that grows with the number the file claims. Where there is not as much,
// the file is refused for want of memory; the program goes on.
TEST_F(ImageLoaderTest, AnOpenExrTableTooLargeForTheMemoryIsRefusedForWantOfIt) {
    const QByteArray two = testimg::exrFile(testimg::colourRamp(2, 1), testimg::ExrLayout::Tiles, 1);
    const qsizetype table = exrTableAt(two);
    quint64 first = 0, second = 0;
    std::memcpy(&first, two.constData() + table, 8);
    std::memcpy(&second, two.constData() + table + 8, 8);
    constexpr quint64 kSide = 20000, kTiles = kSide * kSide;
    QByteArray header = two.left(table);
    for (const char* window : {"dataWindow", "displayWindow"}) {
        const qsizetype box =
            header.indexOf(QByteArray(window) + '\0' + "box2i") + qsizetype(strlen(window)) + 11;
        header = withNumber(withNumber(header, box + 8, kSide - 1, 4), box + 12, kSide - 1, 4);
    }
    const quint64 tableEnd = quint64(table) + 8 * kTiles;
    const QString path = file("tiles.exr");
    QFile exr(path);
    ASSERT_TRUE(exr.open(QIODevice::WriteOnly));
    exr.write(header);
    const QByteArray entries = withNumber(QByteArray(16, '\0'), 0, tableEnd, 8); // the second points at 0
    exr.write(entries);
    ASSERT_TRUE(exr.seek(qint64(tableEnd)));
    exr.write(two.mid(qsizetype(first), qsizetype(second - first))); // the first tile's block
    ASSERT_TRUE(exr.resize(qint64(tableEnd + kTiles * 26))); // as many bytes as the blocks of the tiles
    exr.close();
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr rlim_t kMost = rlim_t(6) << 30;
        const rlimit limit = {kMost, kMost};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(100);
        try {
            ::_exit(int(claimedsize::Read(path, FIF_EXR).fault));
        } catch (...) { // not the test's own end: the child's is here
            ::_exit(101);
        }
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), int(claimedsize::FAULT_NO_MEMORY));
    claimedsize::SClaim wanting;
    wanting.fault = claimedsize::FAULT_NO_MEMORY;
    EXPECT_EQ(admission::RefusedText(wanting),
              "Das Lesen dieses Bildes braucht mehr Arbeitsspeicher, als ein Bild belegen darf.");
}
#endif

// The walk over a file before the library decodes it looks between its blocks whether the program ends
// or its thread's reads are called off, and stops at once. Large hostile files that a whole walk refuses
// (a JPEG of 2 MB of bytes that are no marker before Exif directories that run past their segment, an
// OpenEXR file of 22,500 tiles whose last one is a sample short), stopped by the program's end or by a
// call-off from another thread while the walk is under way, come back at the next look, told as a read
// stopped in the decoder helper is (its text and cause), not as damaged; asked for once the program ends,
// they are not walked on. A load meanwhile names the file as one that can be loaded again,
// and once the end is called off the file is refused with its cause.
TEST_F(ImageLoaderTest, AWalkOverAFileStopsAtItsNextLookWhenTheProgramEndsOrItsReadIsCalledOff) {
    const QString ending = "Das Programm sollte beendet werden; die Datei wurde nicht gelesen und kann "
                           "erneut geladen werden.",
                  calledOff = "Das Lesen der Datei wurde abgebrochen.";
    QByteArray exif("II*\0\x08\0\0\0\xFF\xFF", 10);
    exif = QByteArray("Exif\0\0", 6) + exif + QByteArray(12, '\0');
    QByteArray jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    jpeg += QByteArray("\x00\xFF\x00", 3).repeated(700000);
    jpeg += QByteArray("\xFF\xE1", 2) + char((exif.size() + 2) >> 8) + char((exif.size() + 2) & 0xFF) + exif;
    jpeg += QByteArray("\xFF\xD9", 2);
    const QByteArray exr = withLastBlockCut(
        testimg::exrFile(testimg::colourRamp(150, 150), testimg::ExrLayout::Tiles, 1), 16, 2);
    const struct {
        const char* name;
        QByteArray bytes;
        QString refused;
    } files[] = {
        {"hostile.jpg", jpeg,
         "Die Bilddatei ist beschädigt: Ihre Exif-Informationen reichen über ihren Abschnitt hinaus."},
        {"hostile.exr", exr,
         "Die Bilddatei ist beschädigt: Eine ihrer Kacheln passt nicht zur Größe ihres Bildes."},
    };
    SHeldWalk walk;
    g_walk = &walk;
    struct SRestore {
        ~SRestore() {
            filebytes::SetStopHookForTest(nullptr);
            decodeapart::Resume();
            g_walk = nullptr;
        }
    } restore;
    filebytes::SetStopHookForTest(holdWalk);
    for (const auto& f : files) {
        ASSERT_TRUE(modeltest::writeBytes(file(f.name), f.bytes));
        for (const bool programEnds : {true, false})
            for (const bool whileWalking : {true, false}) {
                SCOPED_TRACE(std::string(f.name) + (programEnds ? " ends" : " called off") +
                             (whileWalking ? " while walking" : " before"));
                {
                    const std::lock_guard<std::mutex> lock(walk.mutex);
                    walk.looks = 0;
                    walk.holdAt = whileWalking ? 3 : 0;
                    walk.held = walk.let = false;
                }
                decodeapart::CCallOff callOff;
                const auto stop = [&] {
                    if (programEnds)
                        decodeapart::EndAll();
                    else
                        callOff.End();
                };
                if (!whileWalking)
                    stop();
                std::future<admission::SAdmission> admitted = std::async(std::launch::async, [&] {
                    const decodeapart::CCallOff::CWithin within(callOff);
                    return admission::Admit(file(f.name), admission::SRead{});
                });
                if (whileWalking) {
                    std::unique_lock<std::mutex> lock(walk.mutex);
                    ASSERT_TRUE(walk.changed.wait_for(lock, std::chrono::seconds(60), [&] {
                        return walk.held;
                    })) << "the walk came to its third look";
                    stop();
                    walk.let = true;
                    walk.changed.notify_all();
                }
                ASSERT_EQ(admitted.wait_for(std::chrono::seconds(60)), std::future_status::ready);
                const admission::SAdmission a = admitted.get();
                EXPECT_EQ(a.claim.fault, claimedsize::FAULT_STOPPED);
                EXPECT_EQ(a.refusal, programEnds ? ending : calledOff);
                EXPECT_EQ(a.fault, programEnds ? decodeapart::Fault::Ending : decodeapart::Fault::CalledOff);
                EXPECT_EQ(a.header, nullptr);
                EXPECT_EQ(walk.looks, whileWalking ? 3 : 1) << "no look after the one that stopped the walk";
                decodeapart::Resume();
            }
        // a load while the program ends names the file as one to load again; then it is refused
        decodeapart::EndAll();
        MessageLog log;
        {
            CImageLoader loader;
            loader.Enqueue(file(f.name), true);
            loader.Load();
            EXPECT_EQ(loader.GetBitmap(0), nullptr);
        }
        decodeapart::Resume();
        EXPECT_EQ(log.count(QString(f.name) + ": " + ending, MESSAGE_ERROR), 1);
        EXPECT_EQ(log.count(QString(f.name) + ": ", MESSAGE_ERROR), 1);
        walk.looks = 0;
        const admission::SAdmission whole = admission::Admit(file(f.name), admission::SRead{});
        EXPECT_EQ(whole.refusal, f.refused);
        EXPECT_GT(walk.looks, 3) << "the whole walk looks once a block";
    }
}
