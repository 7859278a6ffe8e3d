// The series as a project participant: a bracket saved into a real data folder and opened into a new
// series, in both forms' codings, and damaged or hostile project data refused without a half-loaded series.
#include "series_fixture.h"

#include "MP_state.h"
#include "buildform.h"
#include "modelreport.h"
#include "projectdata.h"

#include <QSettings>

#include <algorithm>
#include <functional>

namespace pd = projectdata;
using modeltest::fullOf;
using modeltest::previewOf;

namespace {

class SeriesProjectTest : public modeltest::SeriesTest {
  protected:
    std::vector<lumivo::SReport> reports;
    void SetUp() override {
        SeriesTest::SetUp();
        lumivo::SetReportSink([this](const lumivo::SReport& r) { reports.push_back(r); });
    }
    void TearDown() override {
        lumivo::SetReportSink({});
        MP_UI_SetBufferCompressionMode(1);
        SeriesTest::TearDown();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
    bool posted(const QString& text) const { return timesPosted(text) > 0; }
    int timesPosted(const QString& text) const {
        return int(std::count_if(reports.begin(), reports.end(),
                                 [&](const lumivo::SReport& r) { return r.text.contains(text); }));
    }
    QString project() const { return file("p.hdrLumivo"); }
    QString folder() const { return file("p.data"); }

    // Two real exposures of different noise and a synthetic one; manual weights painted, weights and
    // flags away from their defaults.
    void buildBracket() {
        addImage(testimg::seededNoise(96, 64, 3), "IMG_0001.tif");
        addImage(testimg::seededNoise(96, 64, 4), "IMG_0002.tif");
        m_series->UpdateMaster();
        ASSERT_NE(m_series->GetMaster(), nullptr);
        m_series->AddSynthetic(nullptr, 0.8f, true, false);
        ASSERT_EQ(m_series->Exposures().size(), 3u);
        int k = 0;
        for (CExposure* e : m_series->Exposures()) {
            ++k;
            short* map = e->GetManualWeightmap();
            for (int i = 0; i < e->GetWidth() * e->GetHeight(); ++i)
                map[i] = short((i * 37 + k * 1000) % 60001 - 30000);
            e->SetGlobalWeight(0.1f * float(k) + 0.05f);
        }
        m_series->Exposures()[0]->SetActive(false);
        m_series->RebuildPreviews(); // of the painted maps
    }
    void save() {
        QDir().mkpath(folder());
        QSettings s(project(), QSettings::IniFormat);
        s.clear(); // as the project writer starts every file
        m_series->SaveProject(s, folder());
    }
    std::unique_ptr<CExposureSeries> open() {
        auto loaded = std::make_unique<CExposureSeries>();
        QSettings s(project(), QSettings::IniFormat);
        loaded->LoadProject(s, folder());
        return loaded;
    }
    void setKey(const QString& key, const QVariant& value) {
        QSettings s(project(), QSettings::IniFormat);
        s.setValue(key, value);
    }
};

struct CodingCase {
    lumivo::BuildForm form;
    int compression;
};

class SeriesProjectRoundTrip : public SeriesProjectTest, public ::testing::WithParamInterface<CodingCase> {};

TEST_P(SeriesProjectRoundTrip, PixelsWeightsFlagsAndPreviewComeBack) {
    lumivo::setBuildForm(GetParam().form);
    MP_UI_SetBufferCompressionMode(GetParam().compression);
    buildBracket();
    ASSERT_TRUE(m_series->IsRegistered());
    save();
    ASSERT_TRUE(m_series->LastSaveSucceeded());
    EXPECT_FALSE(posted("Projekt gespeichert")) << "the project file says so once it is in place";
    EXPECT_TRUE(QFile::exists(pd::CMapPath(folder(), 1)));
    EXPECT_FALSE(QFile::exists(pd::CMapPath(folder(), 2))) << "a synthetic picture is derived, not stored";
    EXPECT_TRUE(QFile::exists(pd::MWMapPath(folder(), 2)));
    // MP_UI_SetPreviewScalingFactor is written back from the project: spoil it meanwhile.
    const float scaling = MP_UI_GetPreviewScalingFactor();
    MP_UI_SetPreviewScalingFactor(1.0f);

    auto loaded = open();
    EXPECT_TRUE(posted("Projekt geladen"));
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), scaling);
    ASSERT_EQ(loaded->Exposures().size(), 3u);
    EXPECT_EQ(loaded->GetWidth(), m_series->GetWidth());
    EXPECT_EQ(loaded->GetPreviewWidth(), m_series->GetPreviewWidth());
    EXPECT_EQ(loaded->GetPreviewHeight(), m_series->GetPreviewHeight());
    for (size_t i = 0; i < 3; ++i) {
        CExposure* a = m_series->Exposures()[i];
        CExposure* b = loaded->Exposures()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b->GetFileName(), a->GetFileName());
        EXPECT_EQ(b->IsActive(), a->IsActive());
        EXPECT_EQ(b->IsSynthetic(), a->IsSynthetic());
        EXPECT_EQ(b->IsMaster(), a->IsMaster());
        EXPECT_FLOAT_EQ(b->GetGlobalWeight(), a->GetGlobalWeight());
        EXPECT_FLOAT_EQ(b->GetExposureValue(), a->GetExposureValue());
        EXPECT_EQ(b->GetPreviewWidth(), a->GetPreviewWidth());
        // saving leaves the picture as a later load gives it (coded pictures keep their upper 15 bits)
        EXPECT_EQ(fullOf(*b).data, fullOf(*a).data);
        EXPECT_EQ(previewOf(*b).data, previewOf(*a).data);
        const size_t n = size_t(a->GetWidth()) * size_t(a->GetHeight());
        EXPECT_TRUE(
            std::equal(a->GetManualWeightmap(), a->GetManualWeightmap() + n, b->GetManualWeightmap()));
        EXPECT_NE(previewOf(*b).data, std::vector<uint16_t>(previewOf(*b).data.size(), 0));
    }
    EXPECT_EQ(loaded->GetMaster(),
              loaded->Exposures()[size_t(std::find(m_series->Exposures().begin(), m_series->Exposures().end(),
                                                   m_series->GetMaster()) -
                                         m_series->Exposures().begin())]);
    // the loaded bracket merges like the saved one
    m_series->HasStateChanged(true);
    loaded->SetOperator(m_series->m_sKernelName, m_series->m_ppfParameters);
    loaded->HasStateChanged(true);
    ASSERT_TRUE(m_series->HDR(true));
    ASSERT_TRUE(loaded->HDR(true));
    EXPECT_TRUE(std::equal(m_series->GetPreviewBuffer(),
                           m_series->GetPreviewBuffer() +
                               3 * m_series->GetPreviewWidth() * m_series->GetPreviewHeight(),
                           loaded->GetPreviewBuffer()));
}

INSTANTIATE_TEST_SUITE_P(Codings, SeriesProjectRoundTrip,
                         ::testing::Values(CodingCase{lumivo::BuildForm::Vantrel, 0},
                                           CodingCase{lumivo::BuildForm::Vantrel, 1},
                                           CodingCase{lumivo::BuildForm::Later, 1}));

// Each damage leaves the new series empty with a message; nothing is read past a buffer (ASan).
TEST_F(SeriesProjectTest, DamagedProjectsLoadNothingAndSaySo) {
    buildBracket();
    save();
    const QString cmap = pd::CMapPath(folder(), 0), mwmap = pd::MWMapPath(folder(), 1);
    const QByteArray good = modeltest::readBytes(cmap), goodMap = modeltest::readBytes(mwmap);
    struct Damage {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Damage> damages = {
        {"truncated picture", [&] { modeltest::writeBytes(cmap, good.left(good.size() / 2)); }},
        {"empty picture", [&] { modeltest::writeBytes(cmap, QByteArray()); }},
        {"emptied weight map", [&] { modeltest::writeBytes(mwmap, QByteArray()); }},
        {"garbage after a valid length",
         [&] { modeltest::writeBytes(cmap, good.left(4) + QByteArray(200, char(0x5a))); }},
        {"length claiming 4 GB",
         [&] { modeltest::writeBytes(cmap, QByteArray("\xff\xff\xff\xff", 4) + good.mid(4)); }},
        {"width larger than the data", [&] { setKey("ExposureSeries/Width", 4000); }},
        {"negative height", [&] { setKey("ExposureSeries/Height", -64); }},
        {"preview larger than the picture", [&] { setKey("ExposureSeries/WidthPrev", 100000); }},
        {"unknown coding", [&] { setKey("SaveMode", 99); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        save();
        d.apply();
        reports.clear();
        auto loaded = open();
        EXPECT_TRUE(loaded->Exposures().empty());
        EXPECT_EQ(loaded->GetMaster(), nullptr);
        EXPECT_EQ(timesPosted("Projekt could not be loaded"), 1) << "said once, whatever broke";
        EXPECT_FALSE(posted("Projekt geladen"));
    }
    // a file that is no project at all (random bytes) says so once instead of giving an empty document
    save();
    QByteArray noise(4096, 0);
    quint32 seed = 12345u;
    for (char& c : noise) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    modeltest::writeBytes(project(), noise);
    reports.clear();
    EXPECT_TRUE(open()->Exposures().empty());
    EXPECT_EQ(timesPosted("Projekt could not be loaded"), 1);
    // with the files whole again it loads
    save();
    reports.clear();
    EXPECT_EQ(open()->Exposures().size(), 3u);
}

// The program never saves a series without a picture: a size of 0 is a project that lost its series.
TEST_F(SeriesProjectTest, SizeSevenLoadsFiveAndAnEmptySeriesSaysItHoldsNone) {
    buildBracket();
    m_series->AddSynthetic(nullptr, 0.3f, true, false);
    m_series->AddSynthetic(nullptr, 0.6f, true, false);
    ASSERT_EQ(m_series->Exposures().size(), 5u);
    save();
    setKey("ExposureSeries/Size", 7);
    EXPECT_EQ(open()->Exposures().size(), 5u);
    setKey("ExposureSeries/Size", 0);
    reports.clear();
    EXPECT_TRUE(open()->Exposures().empty());
    EXPECT_EQ(timesPosted("Das Projekt enthält keine lesbare Belichtungsreihe."), 1);
}

// Exposures whose keys are gone from the project file (the data files still there), whose section holds
// no picture's keys, or whose data file is gone: the others open with the pictures of their own positions
// and the missing ones are named; without a real picture left (the synthetic one is derived from one) the
// project holds no series. A count beyond what a series holds is said as such, not as missing exposures.
TEST_F(SeriesProjectTest, ExposuresWhoseKeysAreGoneAreLeftOutAndNamed) {
    buildBracket(); // two real exposures, then a synthetic one
    save();
    const auto removeSections = [this](std::vector<int> positions) {
        return [this, positions] {
            QSettings s(project(), QSettings::IniFormat);
            for (int position : positions)
                s.remove(QString::asprintf("Exposure%04d", position));
        };
    };
    const auto removeKey = [this](int position, const char* key) {
        return [this, position, key] {
            QSettings(project(), QSettings::IniFormat)
                .remove(QString::asprintf("Exposure%04d/%s", position, key));
        };
    };
    const auto fileGone = [](const QString& file, int position) {
        return file + ": Die Datei fehlt im Datenordner des Projekts; Belichtung " +
               QString::number(position) + " wird übergangen.";
    };
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::vector<int> kept; // positions of the saved exposures the opened series holds, in order
        QString said;
        QString unsaid = {};
    };
    const std::vector<Case> cases = {
        {"first section removed",
         removeSections({0}),
         {1, 2},
         "Belichtung 1 von 3 fehlt im Projekt und wird übergangen."},
        {"second section removed",
         removeSections({1}),
         {0, 2},
         "Belichtung 2 von 3 fehlt im Projekt und wird übergangen."},
        {"both real sections removed",
         removeSections({0, 1}),
         {},
         "Das Projekt enthält keine lesbare Belichtungsreihe."},
        {"a section holding only a foreign key",
         [&] {
             removeSections({1})();
             QSettings(project(), QSettings::IniFormat).setValue("Exposure0001/Fremd", 7);
         },
         {0, 2},
         "Belichtung 2 von 3 fehlt im Projekt und wird übergangen."},
        {"a section without its file name",
         removeKey(0, "FileName"),
         {1, 2},
         "Belichtung 1 von 3 fehlt im Projekt und wird übergangen."},
        {"a section without its exposure value",
         removeKey(2, "ExposureValue"),
         {0, 1},
         "Belichtung 3 von 3 fehlt im Projekt und wird übergangen."},
        {"a picture file gone",
         [&] { QFile::remove(pd::CMapPath(folder(), 1)); },
         {0, 2},
         fileGone("CMap0001.dat", 2)},
        {"a weight map gone",
         [&] { QFile::remove(pd::MWMapPath(folder(), 0)); },
         {1, 2},
         fileGone("MWMap0000.dat", 1)},
        {"the synthetic exposure's weight map gone",
         [&] { QFile::remove(pd::MWMapPath(folder(), 2)); },
         {0, 1},
         fileGone("MWMap0002.dat", 3)},
        {"both picture files gone",
         [&] {
             QFile::remove(pd::CMapPath(folder(), 0));
             QFile::remove(pd::CMapPath(folder(), 1));
         },
         {},
         "Das Projekt enthält keine lesbare Belichtungsreihe."},
        {"a size of 10000",
         [&] { setKey("ExposureSeries/Size", 10000); },
         {0, 1, 2},
         "Das Projekt gibt 10000 Belichtungen an, eine Belichtungsreihe fasst aber höchstens 5. Gelesen "
         "werden die Belichtungen, die das Projekt enthält, bis zu 5.",
         "fehlt im Projekt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save();
        c.damage();
        reports.clear();
        auto loaded = open();
        EXPECT_EQ(timesPosted(c.said), 1);
        if (!c.unsaid.isEmpty()) {
            EXPECT_EQ(timesPosted(c.unsaid), 0);
        }
        EXPECT_EQ(loaded->Exposures().size(), c.kept.size());
        if (c.kept.empty() || loaded->Exposures().size() != c.kept.size())
            continue; // every case is tried
        for (size_t i = 0; i < c.kept.size(); ++i) {
            const CExposure* saved = m_series->Exposures()[size_t(c.kept[i])];
            EXPECT_EQ(loaded->Exposures()[i]->GetFileName(), saved->GetFileName()) << i;
            if (!saved->IsSynthetic()) {
                EXPECT_EQ(fullOf(*loaded->Exposures()[i]).data, fullOf(*saved).data) << i;
            }
        }
        const CExposure* master = loaded->GetMaster();
        EXPECT_NE(master, nullptr) << "a missing master is found again among the others";
        EXPECT_TRUE(master && !master->IsSynthetic());
    }
}

} // namespace
