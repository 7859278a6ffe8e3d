// Project participants and the series' project data, with real files in a temporary data folder.
#include "calc_fixture.h"
#include "testimages.h"

#include "MP_compress.h"
#include "MP_state.h"
#include "buildform.h"
#include "modelreport.h"
#include "project.h"
#include "projectdata.h"
#include "zlibblocks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pd = projectdata;

namespace {

// --- participants ----------------------------------------------------------------------------------

class Participant : public IProject {
  public:
    std::vector<std::string>* log;
    std::string name;
    Participant(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void SaveProject(QSettings& s, const QString& folder) const override {
        log->push_back("save " + name + (IProject::s_bSaving ? " saving" : "") + " " + folder.toStdString());
        s.setValue(QString::fromStdString(name), 1);
    }
    void LoadProject(QSettings&, const QString&) override {
        log->push_back("load " + name + (IProject::s_bLoading ? " loading" : ""));
    }
};

TEST(ProjectRegistryTest, EightSlotsLowestFreeFirstAndNoNinth) {
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Participant>> p;
    for (int i = 0; i < 9; ++i)
        p.push_back(std::make_unique<Participant>(&log, "p" + std::to_string(i)));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(p[size_t(i)]->IsRegistered()) << i;
    EXPECT_FALSE(p[8]->IsRegistered());
    p[2].reset();
    Participant late(&log, "late");
    EXPECT_EQ(IProject::s_ppPtr[2], &late);

    QTemporaryDir dir;
    QSettings s(dir.filePath("x.hdrLumivo"), QSettings::IniFormat);
    IProject::Save(s, "D");
    EXPECT_FALSE(IProject::s_bSaving);
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[0], "save p0 saving D");
    EXPECT_EQ(log[2], "save late saving D");
    EXPECT_FALSE(s.contains("p8"));
    log.clear();
    IProject::Load(s, "D");
    EXPECT_FALSE(IProject::s_bLoading);
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[7], "load p7 loading");
}

// --- project data ----------------------------------------------------------------------------------

// Buffers of one exposure as the series would hold them.
struct Exposure {
    testimg::Image16 picture;
    std::vector<short> weights;
    bool synthetic = false;
    Exposure(int w, int h, uint64_t seed)
        : picture(testimg::seededNoise(w, h, seed)), weights(size_t(w) * h) {
        testimg::Rng rng(seed + 100);
        for (short& v : weights)
            v = short(rng.range(-32767, 32767));
    }
    pd::SExposureData data() {
        return pd::SExposureData{picture.width, picture.height, picture.data.data(), weights.data(),
                                 synthetic};
    }
};

class ProjectDataTest : public testimg::CalcTest {
  protected:
    QTemporaryDir dir;
    std::vector<lumivo::SReport> reports;
    void SetUp() override {
        CalcTest::SetUp();
        lumivo::SetReportSink([this](const lumivo::SReport& r) { reports.push_back(r); });
    }
    void TearDown() override {
        lumivo::SetReportSink({});
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
        CalcTest::TearDown();
    }
    QString folder() const { return dir.path(); }
    bool posted(const QString& text) const {
        for (const auto& r : reports)
            if (r.text.contains(text))
                return true;
        return false;
    }
    int errors() const {
        int n = 0;
        for (const auto& r : reports)
            n += r.level == lumivo::REPORT_ERROR;
        return n;
    }
    static QVector<pd::SExposureData> data(std::vector<Exposure>& e) {
        QVector<pd::SExposureData> d;
        for (Exposure& x : e)
            d.append(x.data());
        return d;
    }
    // Fresh, zeroed buffers of the same sizes and flags, as a loading series creates them.
    static std::vector<Exposure> emptyLike(const std::vector<Exposure>& e) {
        std::vector<Exposure> out;
        for (const Exposure& x : e) {
            out.emplace_back(x.picture.width, x.picture.height, 0);
            std::fill(out.back().picture.data.begin(), out.back().picture.data.end(), 0);
            std::fill(out.back().weights.begin(), out.back().weights.end(), 0);
            out.back().synthetic = x.synthetic;
        }
        return out;
    }
    void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Writes a stream as a compressed data file and expects the project reader to give `data` back from
    // it, into a buffer that does not hold it before.
    void expectStreamReadsBack(const QString& path, const QByteArray& stream, const QByteArray& data) {
        writeFile(path, stream);
        QByteArray back(data.size(), '\x5a');
        QString error;
        EXPECT_TRUE(pd::ReadDataFile(back.data(), uint64_t(data.size()), path, true, &error))
            << error.toStdString();
        EXPECT_EQ(back, data);
    }
};

TEST_F(ProjectDataTest, SavingThreeAfterFiveRemovesTheRest) {
    std::vector<Exposure> five;
    for (int i = 0; i < 5; ++i)
        five.emplace_back(9, 7, uint64_t(i));
    auto d5 = data(five);
    ASSERT_TRUE(pd::SaveSeriesData(d5, folder(), pd::CurrentDataCoding(8)));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(QFile::exists(pd::CMapPath(folder(), i))) << i;
    std::vector<Exposure> three(five.begin(), five.begin() + 3);
    three[1].synthetic = true;
    auto d3 = data(three);
    reports.clear();
    ASSERT_TRUE(pd::SaveSeriesData(d3, folder(), pd::CurrentDataCoding(8)));
    EXPECT_EQ(
        QDir(folder()).entryList(QDir::Files, QDir::Name),
        (QStringList{"CMap0000.dat", "CMap0002.dat", "MWMap0000.dat", "MWMap0001.dat", "MWMap0002.dat"}));
    EXPECT_EQ(pd::CMapPath("/a/b", 3), QStringLiteral("/a/b") + QDir::separator() + "CMap0003.dat");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().category, 9u);
    // the data alone is no saved project: the project file says so once it is in place
    EXPECT_FALSE(posted("Projekt gespeichert"));
    EXPECT_TRUE(posted("Belichtungsreihenbild wird komprimiert ... 3/3"));
}

TEST_F(ProjectDataTest, RoundTripIsExactWithCompressionOff) {
    MP_UI_SetBufferCompressionMode(0);
    std::vector<Exposure> e;
    e.emplace_back(13, 11, 1);
    e.emplace_back(13, 11, 2);
    auto saved = data(e);
    const pd::SDataCoding coding = pd::CurrentDataCoding(8);
    ASSERT_TRUE(pd::SaveSeriesData(saved, folder(), coding));
    EXPECT_EQ(QFileInfo(pd::CMapPath(folder(), 0)).size(), 13 * 11 * 6);
    EXPECT_EQ(e[0].picture, Exposure(13, 11, 1).picture); // saving raw leaves the picture alone
    std::vector<Exposure> back = emptyLike(e);
    auto loaded = data(back);
    ASSERT_TRUE(pd::LoadSeriesData(loaded, folder(), coding));
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(back[i].picture, e[i].picture);
        EXPECT_EQ(back[i].weights, e[i].weights);
    }
}

// With compression the saved picture in memory is what a later load gives, in both forms' codings.
TEST_F(ProjectDataTest, CompressedRoundTripEqualsThePictureAfterSaving) {
    for (auto form : {lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later}) {
        lumivo::setBuildForm(form);
        std::vector<Exposure> e;
        e.emplace_back(37, 21, 3);
        e.emplace_back(37, 21, 4);
        e[1].synthetic = true;
        const testimg::Image16 original = e[0].picture;
        auto saved = data(e);
        const pd::SDataCoding coding = pd::CurrentDataCoding(8);
        EXPECT_EQ(coding.mode, form == lumivo::BuildForm::Later ? 8 : 3);
        ASSERT_TRUE(pd::SaveSeriesData(saved, folder(), coding));
        EXPECT_LE(testimg::maxAbsDiff(e[0].picture, original), form == lumivo::BuildForm::Later ? 128 : 1);
        EXPECT_LT(QFileInfo(pd::MWMapPath(folder(), 0)).size(), 37 * 21 * 2 + 64);
        // The file is what qCompress writes.
        QFile f(pd::CMapPath(folder(), 0));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(qUncompress(f.readAll()).size(), 37 * 21 * 6);
        std::vector<Exposure> back = emptyLike(e);
        auto loaded = data(back);
        ASSERT_TRUE(pd::LoadSeriesData(loaded, folder(), coding));
        EXPECT_EQ(back[0].picture, e[0].picture);
        EXPECT_EQ(back[0].weights, e[0].weights);
        EXPECT_EQ(back[1].weights, e[1].weights);
        EXPECT_FALSE(QFile::exists(pd::CMapPath(folder(), 1)));
    }
}

TEST_F(ProjectDataTest, TheRecordedCompressionWinsOverTheStateWhenLoading) {
    QSettings s(dir.filePath("p.hdrLumivo"), QSettings::IniFormat);
    std::vector<Exposure> e;
    e.emplace_back(10, 10, 5);
    auto saved = data(e);
    const pd::SDataCoding coding = pd::CurrentDataCoding(8); // compression on
    pd::WriteDataCoding(s, coding);
    ASSERT_TRUE(pd::SaveSeriesData(saved, folder(), coding));
    MP_UI_SetBufferCompressionMode(0); // the user switched it off since
    pd::SDataCoding read;
    QString error;
    ASSERT_TRUE(pd::ReadDataCoding(s, read, &error));
    EXPECT_TRUE(read.compressed);
    EXPECT_EQ(read.mode, 3);
    std::vector<Exposure> back = emptyLike(e);
    auto loaded = data(back);
    ASSERT_TRUE(pd::LoadSeriesData(loaded, folder(), read));
    EXPECT_EQ(back[0].picture, e[0].picture);
    // A project without the key goes by the state, as older projects always did.
    QSettings old(dir.filePath("old.hdrLumivo"), QSettings::IniFormat);
    ASSERT_TRUE(pd::ReadDataCoding(old, read, &error));
    EXPECT_FALSE(read.compressed);
    // The Vantrel form cannot decode the later form's block coding: it says so instead of loading garbage.
    old.setValue("SaveMode", 8);
    MP_UI_SetBufferCompressionMode(1);
    EXPECT_FALSE(pd::ReadDataCoding(old, read, &error));
    EXPECT_FALSE(error.isEmpty());
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    EXPECT_TRUE(pd::ReadDataCoding(old, read, &error));
    EXPECT_EQ(read.mode, 8);
    QSettings later(dir.filePath("later.hdrLumivo"), QSettings::IniFormat);
    pd::WriteDataCoding(later, pd::CurrentDataCoding(8));
    EXPECT_EQ(later.value("SaveMode").toInt(), 8);
    old.setValue("SaveMode", 99);
    EXPECT_FALSE(pd::ReadDataCoding(old, read, &error));
}

TEST_F(ProjectDataTest, SeriesKeysRoundTripAndHostileSizesAreRefused) {
    QSettings s(dir.filePath("k.hdrLumivo"), QSettings::IniFormat);
    pd::WriteSeriesKeys(s, pd::SSeriesKeys{7, 4000, 3000, 1154, 866, 0.2885f});
    pd::WriteExposureKeys(s, 1,
                          pd::SExposureKeys{"b.jpg", "/x/b.jpg", true, true, false, 0.5f, -2.0f, 0.25f});
    s.sync();
    pd::SSeriesKeys k;
    QString error;
    ASSERT_TRUE(pd::ReadSeriesKeys(s, k, &error));
    EXPECT_EQ(k.count, 5); // at most five are used
    EXPECT_EQ(k.width, 4000);
    EXPECT_FLOAT_EQ(k.scaling, 0.2885f);
    EXPECT_EQ(s.value("ExposureSeries/ScalingFactor").typeId(), QMetaType::Float);
    const pd::SExposureKeys e = pd::ReadExposureKeys(s, 1);
    EXPECT_EQ(e.filePath, QStringLiteral("/x/b.jpg"));
    EXPECT_TRUE(e.master);
    EXPECT_FLOAT_EQ(e.exposureValue, -2.0f);

    struct Case {
        int w, h, wp, hp;
    };
    for (const Case& c : {Case{0, 10, 1, 1}, Case{-5, 10, 1, 1}, Case{100000, 100000, 10, 10},
                          Case{40000, 20000, 10, 10}, Case{100, 100, 200, 50}, Case{100, 100, 0, 50}}) {
        s.setValue("ExposureSeries/Width", c.w);
        s.setValue("ExposureSeries/Height", c.h);
        s.setValue("ExposureSeries/WidthPrev", c.wp);
        s.setValue("ExposureSeries/HeightPrev", c.hp);
        error.clear();
        EXPECT_FALSE(pd::ReadSeriesKeys(s, k, &error)) << c.w << "x" << c.h;
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(pd::PictureBytes(40000, 20000), 0u); // 4.8 GB would overflow 32 bits
    EXPECT_EQ(pd::PictureBytes(26000, 27000), uint64_t(26000) * 27000 * 6);
}

TEST_F(ProjectDataTest, WriteErrorsAreReportedAndNothingClaimsSuccess) {
    std::vector<Exposure> e;
    e.emplace_back(8, 8, 6);
    auto d = data(e);
    // A data folder that is a plain file cannot take files.
    writeFile(dir.filePath("plain"), "x");
    EXPECT_FALSE(pd::SaveSeriesData(d, dir.filePath("plain"), pd::CurrentDataCoding(8)));
    EXPECT_FALSE(posted("Projekt gespeichert"));
    // said once, for the whole project, by the project save that called it
    EXPECT_FALSE(posted("Dateifehler"));
    EXPECT_LE(testimg::maxAbsDiff(e[0].picture, Exposure(8, 8, 6).picture), 1); // decoded again
    // A full disk: every write fails after the open.
    QString error;
    if (QFile::exists("/dev/full")) {
        EXPECT_FALSE(pd::WriteDataFile(e[0].picture.data.data(), 384, "/dev/full", false, 1, &error));
        EXPECT_FALSE(pd::WriteDataFile(e[0].picture.data.data(), 384, "/dev/full", true, 1, &error));
        EXPECT_EQ(error, "full: Eine Datei konnte nicht geschrieben werden: " +
                             QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }
}

// --- codes kept across saves -----------------------------------------------------------------------

// The codes a data file holds: its content unpacked.
QByteArray codesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? qUncompress(f.readAll()) : QByteArray();
}

// The bright exposure of a textured scene: the block transform's rounding and clipping make its decoded
// picture code to other values, so every save of the unchanged picture would store new codes.
struct KeptExposure : Exposure {
    pd::SCodedSource source;
    KeptExposure() : Exposure(160, 120, 21) {
        picture = testimg::renderExposure(testimg::texturedScene(160, 120, 7), 2.0f);
    }
    pd::SExposureData keptData() {
        pd::SExposureData d = data();
        d.source = &source;
        return d;
    }
};

// Saved, loaded, saved, loaded and saved again into other folders, an unchanged picture is stored with
// the codes of its first save and loads as the same picture every time; without the kept codes its codes
// would drift. A changed picture, or a kept file that is gone or altered, is coded anew and loads right.
TEST_F(ProjectDataTest, AnUnchangedPictureKeepsItsCodesAcrossSaves) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    const pd::SDataCoding coding = pd::CurrentDataCoding(8);
    const auto save = [&](KeptExposure& e, const QString& name, bool keep = true) {
        QDir().mkpath(dir.filePath(name));
        QVector<pd::SExposureData> d{keep ? e.keptData() : e.data()};
        EXPECT_TRUE(pd::SaveSeriesData(d, dir.filePath(name), coding));
        return codesOf(pd::CMapPath(dir.filePath(name), 0));
    };
    const auto load = [&](const QString& name) {
        KeptExposure back;
        std::fill(back.picture.data.begin(), back.picture.data.end(), 0);
        QVector<pd::SExposureData> d{back.keptData()};
        EXPECT_TRUE(pd::LoadSeriesData(d, dir.filePath(name), coding));
        return back;
    };

    // the picture is one that drifts when it is coded as decoded
    KeptExposure plain;
    const QByteArray plainFirst = save(plain, "plain1", false);
    ASSERT_NE(save(plain, "plain2", false), plainFirst) << "this picture does not show the drift";

    KeptExposure e;
    const QByteArray first = save(e, "p1");
    ASSERT_EQ(first.size(), 160 * 120 * 6);
    KeptExposure loaded = load("p1");
    EXPECT_EQ(loaded.picture, e.picture);
    EXPECT_EQ(save(loaded, "p2"), first);
    loaded = load("p2");
    EXPECT_EQ(save(loaded, "p3"), first);
    EXPECT_EQ(save(loaded, "p4"), first) << "saved twice without a load between";
    EXPECT_EQ(load("p4").picture, e.picture);

    const struct {
        const char* name;
        bool changed; // the picture differs from the one kept
        std::function<void(KeptExposure&)> change;
    } cases[] = {
        {"changed picture", true, [](KeptExposure& x) { x.picture.px(80, 60)[1] ^= 0x4000; }},
        {"kept file gone", false, [&](KeptExposure& x) { ASSERT_TRUE(QFile::remove(x.source.path)); }},
        {"kept file altered", false,
         [&](KeptExposure& x) {
             // the same length, another picture's codes
             QFile f(x.source.path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             QByteArray bytes = f.readAll();
             bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
             ASSERT_TRUE(f.seek(0));
             ASSERT_EQ(f.write(bytes), bytes.size());
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeptExposure x = load("p1");
        ASSERT_EQ(save(x, QString("k%1").arg(n)), first);
        c.change(x);
        const testimg::Image16 before = x.picture;
        const QByteArray again = save(x, QString("c%1").arg(n));
        if (c.changed) {
            EXPECT_NE(again, first);
        }
        KeptExposure back = load(QString("c%1").arg(n));
        EXPECT_EQ(back.picture, x.picture) << "what is stored loads as the picture in memory";
        EXPECT_LE(testimg::maxAbsDiff(x.picture, before), 64);
        ++n;
    }

    // The same bytes as a picture of other sides are another picture to the block coder, whose codes are
    // laid out by the picture's width: the kept codes are not taken for it.
    Exposure other(24, 16, 5);
    other.picture = testimg::renderExposure(testimg::texturedScene(24, 16, 3), 1.0f);
    pd::SCodedSource source;
    QDir().mkpath(dir.filePath("wide"));
    QVector<pd::SExposureData> d{other.data()};
    d[0].source = &source;
    ASSERT_TRUE(pd::SaveSeriesData(d, dir.filePath("wide"), coding));
    std::swap(d[0].width, d[0].height);
    QDir().mkpath(dir.filePath("tall"));
    ASSERT_TRUE(pd::SaveSeriesData(d, dir.filePath("tall"), coding));
    Exposure back(16, 24, 6);
    QVector<pd::SExposureData> b{back.data()};
    ASSERT_TRUE(pd::LoadSeriesData(b, dir.filePath("tall"), coding));
    EXPECT_EQ(back.picture.data, other.picture.data);
}

// --- hostile data files ----------------------------------------------------------------------------

struct HostileData {
    const char* name;
    bool compressed;
    QByteArray cmap; // content of CMap0000.dat; empty name for "missing"
    bool missing;
};

QByteArray header(uint32_t n) {
    QByteArray h(4, 0);
    h[0] = char(n >> 24);
    h[1] = char(n >> 16);
    h[2] = char(n >> 8);
    h[3] = char(n);
    return h;
}

TEST_F(ProjectDataTest, HostileDataFilesAreRefusedWithAMessage) {
    const int w = 16, h = 9;
    const int bytes = w * h * 6;
    const QByteArray raw(bytes, 'a');
    const QByteArray packed = qCompress(raw, 1);
    testimg::Rng rng(5);
    QByteArray garbage;
    for (int i = 0; i < 600; ++i)
        garbage += char(rng.range(0, 255));
    const std::vector<HostileData> corpus = {
        {"missing", true, {}, true},
        {"empty", true, QByteArray(), false},
        {"three_bytes", true, QByteArray("\x00\x00\x03", 3), false},
        {"truncated_stream", true, packed.left(packed.size() / 2), false},
        {"header_only", true, header(uint32_t(bytes)), false},
        {"header_too_small", true, header(uint32_t(bytes - 6)) + packed.mid(4), false},
        {"header_huge", true, header(0xffffffffu) + packed.mid(4), false},
        {"stream_too_long", true, qCompress(raw + raw, 1).mid(4).prepend(header(uint32_t(bytes))), false},
        {"garbage_after_header", true, header(uint32_t(bytes)) + garbage, false},
        {"binary_garbage", true, garbage, false},
        {"raw_where_packed", true, raw, false},
        {"raw_short", false, raw.left(bytes - 1), false},
        {"raw_long", false, raw + "x", false},
        {"packed_where_raw", false, packed, false},
    };
    for (const HostileData& k : corpus) {
        SCOPED_TRACE(k.name);
        QTemporaryDir d;
        std::vector<Exposure> e;
        e.emplace_back(w, h, 9);
        // A good weight map, so that only the picture file is at fault.
        const pd::SDataCoding coding{k.compressed, 3};
        ASSERT_TRUE(pd::WriteDataFile(e[0].weights.data(), uint64_t(w) * h * 2, pd::MWMapPath(d.path(), 0),
                                      k.compressed, 1, nullptr));
        if (!k.missing)
            writeFile(pd::CMapPath(d.path(), 0), k.cmap);
        std::vector<Exposure> back = emptyLike(e);
        auto loaded = data(back);
        reports.clear();
        EXPECT_FALSE(pd::LoadSeriesData(loaded, d.path(), coding));
        EXPECT_TRUE(posted("CMap0000.dat: "));
        EXPECT_TRUE(posted("Projekt could not be loaded"));
        EXPECT_GE(errors(), 2);
    }
}

TEST_F(ProjectDataTest, AWeightMapOfAnotherSizeIsRefused) {
    std::vector<Exposure> e;
    e.emplace_back(12, 12, 2);
    auto saved = data(e);
    ASSERT_TRUE(pd::SaveSeriesData(saved, folder(), pd::CurrentDataCoding(8)));
    // The project claims a larger image than its data holds, and then a smaller one.
    for (int side : {13, 11}) {
        std::vector<Exposure> back;
        back.emplace_back(side, side, 0);
        auto loaded = data(back);
        reports.clear();
        EXPECT_FALSE(pd::LoadSeriesData(loaded, folder(), pd::CurrentDataCoding(8)));
        EXPECT_TRUE(posted("Die Datei passt nicht zur Bildgröße des Projekts"));
    }
    // A synthetic exposure reads only its weight map; a damaged one is refused too.
    std::vector<Exposure> synth;
    synth.emplace_back(12, 12, 0);
    synth[0].synthetic = true;
    writeFile(pd::MWMapPath(folder(), 0), "\x00\x00\x01\x20garbage");
    auto loaded = data(synth);
    reports.clear();
    EXPECT_FALSE(pd::LoadSeriesData(loaded, folder(), pd::CurrentDataCoding(8)));
    EXPECT_TRUE(posted("MWMap0000.dat: "));
}

// --- the deflate of the data files ----------------------------------------------------------------------

// Bytes that compress and refer far back: a seeded pattern repeated every `period` bytes with every
// 97th byte changed, so that matches cross every block boundary.
QByteArray repeating(int length, int period, uint64_t seed) {
    testimg::Rng rng(seed);
    QByteArray pattern(period, 0);
    for (char& c : pattern)
        c = char(rng.range(0, 255));
    QByteArray out(length, 0);
    for (int i = 0; i < length; ++i)
        out[i] = i % 97 == 0 ? char(rng.range(0, 255)) : pattern[i % period];
    return out;
}

// The stream as the data files hold it: the length in four big-endian bytes, then the zlib stream.
QByteArray blockDeflated(const QByteArray& data, int level, uint64_t blockBytes) {
    const uint32_t n = uint32_t(data.size());
    QByteArray out;
    out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    EXPECT_TRUE(pd::DeflateInBlocks(data.constData(), uint64_t(data.size()), level, blockBytes,
                                    [&](const char* bytes, uint64_t count) {
                                        out.append(bytes, qsizetype(count));
                                        return true;
                                    }));
    return out;
}

TEST_F(ProjectDataTest, BlockDeflatedStreamsInflateExactlyAroundBlockBoundaries) {
    constexpr int kBlock = 4096;
    const QString path = dir.filePath("stream.dat");
    // one thread deflates two blocks a round, so the larger streams pass through several rounds
    for (int threads : {1, 8})
        for (int level : {0, 1, 6, 9, Z_DEFAULT_COMPRESSION})
            for (int length : {0, 1, kBlock - 1, kBlock, kBlock + 1, 2 * kBlock, 3 * kBlock + 1, 40000}) {
                SCOPED_TRACE(testing::Message()
                             << threads << " threads, level " << level << ", " << length << " bytes");
                MP_UI_SetIdealThreadCount(threads);
                const QByteArray data = repeating(length, 3001, uint64_t(length + 7));
                const QByteArray stream = blockDeflated(data, level, kBlock);
                EXPECT_EQ(qUncompress(stream), data);
                // the project reader takes it as it is
                expectStreamReadsBack(path, stream, data);
            }
    // Each block starts from the data before it: a pattern repeated across 25 blocks packs about as
    // small as in one stream, where blocks deflated from scratch would each hold it again.
    const QByteArray periodic = repeating(100000, 20000, 3);
    const uLong whole = compressBound(uLong(periodic.size()));
    std::vector<Bytef> single(whole);
    uLongf singleSize = whole;
    ASSERT_EQ(compress2(single.data(), &singleSize, reinterpret_cast<const Bytef*>(periodic.constData()),
                        uLong(periodic.size()), 6),
              Z_OK);
    EXPECT_LT(blockDeflated(periodic, 6, kBlock).size(), qsizetype(singleSize) + 25 * 64);
    // A level zlib does not know and a sink that stops are failures, not streams.
    const auto keep = [](const char*, uint64_t) { return true; };
    EXPECT_FALSE(pd::DeflateInBlocks(periodic.constData(), 100, 10, kBlock, keep));
    EXPECT_FALSE(pd::DeflateInBlocks(periodic.constData(), 100000, 6, kBlock,
                                     [](const char*, uint64_t count) { return count < 100; }));
}

// The reader takes a data file only as long as a stream of its picture can be, so a file of gigabytes
// behind a sound header is refused before it is read: the longest streams the writers make (data that
// does not pack, stored at level 0, in blocks of any size from 4 KiB, or in one piece) are still taken,
// and a file one byte longer than the bound is refused as not fitting the picture.
TEST_F(ProjectDataTest, AStreamLongerThanItsPictureCanTakeIsRefused) {
    const int length = 300001;
    testimg::Rng rng(11);
    QByteArray noise(length, 0);
    for (char& c : noise)
        c = char(rng.range(0, 255));
    const QString path = dir.filePath("CMap0000.dat");
    std::vector<QByteArray> streams;
    for (uint64_t block : {uint64_t(4096), uint64_t(65536), pd::kDeflateBlockBytes})
        for (int level : {0, 1})
            streams.push_back(blockDeflated(noise, level, block));
    streams.push_back(qCompress(noise, 0));
    for (const QByteArray& stream : streams) {
        EXPECT_LE(uint64_t(stream.size() - 4), pd::MaxStreamBytes(uint64_t(length)));
        expectStreamReadsBack(path, stream, noise);
    }
    writeFile(path, header(uint32_t(length)));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(qint64(4 + pd::MaxStreamBytes(uint64_t(length)) + 1)));
    }
    QByteArray back(length, '\0');
    QString error;
    EXPECT_FALSE(pd::ReadDataFile(back.data(), uint64_t(length), path, true, &error));
    EXPECT_EQ(error.toStdString(), "CMap0000.dat: Die Datei passt nicht zur Bildgröße des Projekts");
}

// Data files at the block size the project uses, across its boundaries, written and read by the
// project's own routines.
TEST_F(ProjectDataTest, DataFilesAroundTheDeflateBlockSizeRoundTrip) {
    const int block = int(pd::kDeflateBlockBytes);
    const QString path = dir.filePath("CMap0000.dat");
    for (int length : {block - 1, block, block + 1, 2 * block + 6}) {
        SCOPED_TRACE(length);
        const QByteArray data = repeating(length, 3001, uint64_t(length));
        QString error;
        ASSERT_TRUE(pd::WriteDataFile(data.constData(), uint64_t(length), path, true, 1, &error))
            << error.toStdString();
        EXPECT_LT(QFileInfo(path).size(), length / 2);
        QByteArray back(length, '\0');
        ASSERT_TRUE(pd::ReadDataFile(back.data(), uint64_t(length), path, true, &error))
            << error.toStdString();
        EXPECT_EQ(back, data);
    }
}

} // namespace
