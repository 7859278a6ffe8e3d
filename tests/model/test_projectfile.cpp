// The project container with real files: header, data folder, the participants in their order, the
// checks on opening, saving that never harms the project already on disk, and the recovery-point folders.
#include "series_fixture.h"

#include "buildform.h"
#include "project.h"
#include "projectdata.h"
#include "projectfile.h"
#include "userfolder.h"
#include "zlibblocks.h"

#include <QSettings>

#include <algorithm>
#include <vector>

namespace pf = projectfile;

namespace {

// A participant that writes one key and a file of its own, and can be told to fail.
class Keeper : public IProject {
  public:
    QString value = "first";
    bool fail = false;
    mutable QString loadedValue, loadedFolder;
    void SaveProject(QSettings& s, const QString& folder) const override {
        s.setValue("Keeper/Value", value);
        modeltest::writeBytes(folder + "/keeper.txt", value.toUtf8());
        if (fail)
            MarkSaveFailed();
    }
    void LoadProject(QSettings& s, const QString& folder) override {
        loadedValue = s.value("Keeper/Value").toString();
        loadedFolder = folder;
    }
};

class ProjectFileTest : public modeltest::SeriesTest {
  protected:
    void TearDown() override {
        SeriesTest::TearDown();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
    QString path(const char* name) const { return file(name); }
    Keeper keeper;
};

TEST_F(ProjectFileTest, NamesOfFileAndDataFolder) {
    EXPECT_EQ(pf::DataFolderOf("/x/a.b.c.hdrLumivo"), "/x/a.b.c.data");
    EXPECT_EQ(pf::WithExtension("/x/p"), "/x/p.hdrLumivo");
    EXPECT_EQ(pf::WithExtension("/x/p.hdrLumivo"), "/x/p.hdrLumivo");
    EXPECT_EQ(pf::WithExtension("/x/p.HDRLUMIVO"), "/x/p.HDRLUMIVO.hdrLumivo");
}

TEST_F(ProjectFileTest, SavedProjectOpensWithSeriesAndParticipants) {
    for (lumivo::BuildForm form : {lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later}) {
        lumivo::setBuildForm(form);
        m_series = std::make_unique<CExposureSeries>();
        addFlatBracket({9000, 30000, 52000}, 64, 48);
        const QString p = path("a.b.c.hdrLumivo");
        QString error;
        ASSERT_TRUE(pf::Save(p, true, 8, &error)) << error.toStdString();
        EXPECT_TRUE(QFileInfo(path("a.b.c.data/CMap0002.dat")).isFile());
        EXPECT_TRUE(QFileInfo(path("a.b.c.data/keeper.txt")).isFile());
        const QSettings header(p, QSettings::IniFormat);
        EXPECT_EQ(header.value("Version").toInt(), 0);
        EXPECT_TRUE(header.value("PostProcessing").toBool());
        EXPECT_EQ(header.contains("SaveMode"), form == lumivo::BuildForm::Later);
        EXPECT_FALSE(QFileInfo::exists(p + ".saving"));
        EXPECT_FALSE(QFileInfo::exists(path("a.b.c.data.previous")));

        ASSERT_EQ(pf::Check(p), pf::OPEN_OK);
        m_series = std::make_unique<CExposureSeries>(); // the new, empty series of an opening
        keeper.loadedValue.clear();
        EXPECT_TRUE(pf::Load(p));
        EXPECT_EQ(keeper.loadedValue, "first");
        EXPECT_EQ(keeper.loadedFolder, path("a.b.c.data"));
        EXPECT_EQ(m_series->Exposures().size(), 3u);
        QDir(path("a.b.c.data")).removeRecursively();
    }
}

// Pictures whose data files span several deflate blocks come back with the pixels the saved document
// holds (saving codes them, and the document keeps them as a load will give them).
TEST_F(ProjectFileTest, PicturesOfSeveralDeflateBlocksReopenWithTheSamePixels) {
    MP_UI_SetBufferCompressionMode(1);
    for (lumivo::BuildForm form : {lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later}) {
        lumivo::setBuildForm(form);
        m_series = std::make_unique<CExposureSeries>();
        for (int i = 0; i < 2; ++i)
            addImage(testimg::seededNoise(640, 480, uint64_t(11 + i), 5000, 60000),
                     QString("IMG_%1.tif").arg(i + 1));
        m_series->UpdateMaster();
        const QString p = path("noise.hdrLumivo");
        QString error;
        ASSERT_TRUE(pf::Save(p, false, 8, &error)) << error.toStdString();
        ASSERT_GT(QFileInfo(path("noise.data/CMap0001.dat")).size(), 0);
        std::vector<std::vector<unsigned short>> saved;
        for (const CExposure* e : m_series->Exposures())
            saved.emplace_back(e->GetBuffer(), e->GetBuffer() + size_t(640) * 480 * 3);
        ASSERT_GT(640 * 480 * 6, int(projectdata::kDeflateBlockBytes));

        m_series = std::make_unique<CExposureSeries>();
        ASSERT_EQ(pf::Check(p), pf::OPEN_OK);
        pf::Load(p); // gives the header's post-processing flag, off here
        ASSERT_EQ(m_series->Exposures().size(), saved.size());
        for (size_t i = 0; i < saved.size(); ++i) {
            const CExposure* e = m_series->Exposures()[i];
            ASSERT_EQ(e->GetWidth(), 640);
            EXPECT_TRUE(std::equal(saved[i].begin(), saved[i].end(), e->GetBuffer())) << i;
        }
        QDir(path("noise.data")).removeRecursively();
    }
}

TEST_F(ProjectFileTest, OpeningChecksFilesAndVersion) {
    const QString p = path("p.hdrLumivo");
    QString error;
    ASSERT_TRUE(pf::Save(p, false, 8, &error));
    struct Case {
        const char* name;
        std::function<void()> apply;
        pf::EOpenCheck expected;
    };
    const Case cases[] = {
        {"as saved", [] {}, pf::OPEN_OK},
        {"no Version key", [&] { QSettings(p, QSettings::IniFormat).remove("Version"); }, pf::OPEN_OK},
        {"Version 1", [&] { QSettings(p, QSettings::IniFormat).setValue("Version", 1); },
         pf::OPEN_INCOMPATIBLE},
        {"Version text", [&] { QSettings(p, QSettings::IniFormat).setValue("Version", "zero"); },
         pf::OPEN_INCOMPATIBLE},
        {"data folder missing", [&] { QDir(path("p.data")).removeRecursively(); }, pf::OPEN_INCOMPLETE},
        {"project file missing", [&] { QFile::remove(p); }, pf::OPEN_INCOMPLETE},
        {"a folder named like the project",
         [&] {
             QFile::remove(p);
             QDir().mkpath(p);
         },
         pf::OPEN_INCOMPLETE},
    };
    for (const Case& c : cases) {
        QDir(p).removeRecursively();
        ASSERT_TRUE(pf::Save(p, false, 8, &error));
        c.apply();
        EXPECT_EQ(pf::Check(p), c.expected) << c.name;
    }
    EXPECT_EQ(pf::CheckMessage(pf::OPEN_INCOMPLETE), "Projektdateien unvollständig.");
    EXPECT_EQ(pf::CheckMessage(pf::OPEN_INCOMPATIBLE), "Projektdateien sind nicht kompatibel.");
    // binary garbage as a project file opens nothing but crashes nothing either
    QDir(p).removeRecursively();
    ASSERT_TRUE(pf::Save(p, false, 8, &error));
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131 + 7) & 0xff);
    modeltest::writeBytes(p, garbage);
    if (pf::Check(p) == pf::OPEN_OK)
        pf::Load(p);
}

// The old project survives every failed save whole: file bytes and data folder as they were.
TEST_F(ProjectFileTest, AFailedSaveLeavesThePreviousProjectAsItWas) {
    addFlatBracket({9000, 30000, 52000}, 64, 48);
    const QString p = path("keep.hdrLumivo");
    QString error;
    ASSERT_TRUE(pf::Save(p, false, 8, &error));
    const QByteArray header = modeltest::readBytes(p);
    const QByteArray cmap = modeltest::readBytes(path("keep.data/CMap0001.dat"));
    keeper.value = "second";

    keeper.fail = true; // a participant that cannot write its share
    EXPECT_FALSE(pf::Save(p, true, 8, &error));
    EXPECT_TRUE(error.contains("bisherige Projekt bleibt erhalten"));
    EXPECT_EQ(modeltest::readBytes(p), header);
    EXPECT_EQ(modeltest::readBytes(path("keep.data/CMap0001.dat")), cmap);
    EXPECT_EQ(modeltest::readBytes(path("keep.data/keeper.txt")), QByteArray("first"));
    keeper.fail = false;

    // the data folder cannot be created: a file stands where it belongs
    modeltest::writeBytes(path("file.data"), "x");
    EXPECT_FALSE(pf::Save(path("file.hdrLumivo"), true, 8, &error));
    EXPECT_TRUE(error.startsWith("Dateifehler: ")) << error.toStdString();
    EXPECT_TRUE(error.endsWith("konnte nicht erstellt werden"));
    EXPECT_FALSE(QFileInfo::exists(path("file.hdrLumivo"))) << "no header-only file";
    EXPECT_EQ(modeltest::readBytes(path("file.data")), QByteArray("x"));

    // and a good save replaces everything, with no stale keys of the last one
    QSettings(p, QSettings::IniFormat).setValue("Stale/Key", 1);
    ASSERT_TRUE(pf::Save(p, true, 8, &error));
    const QSettings after(p, QSettings::IniFormat);
    EXPECT_FALSE(after.contains("Stale/Key"));
    EXPECT_EQ(after.value("Keeper/Value").toString(), "second");
}

TEST_F(ProjectFileTest, UndoLevelFoldersAreTheProgramsOwnAndBounded) {
    struct Name {
        const char* name;
        bool own;
    };
    for (const Name& n :
         {Name{"temp0", true}, Name{"temp12", true}, Name{"temp999", true}, Name{"temp1000", false},
          Name{"temp", false}, Name{"mytemplates", false}, Name{"temp1x", false}, Name{"temp007", false},
          Name{"Temp1", false}, Name{"temp99999999999", false}})
        EXPECT_EQ(pf::IsUndoLevelFolder(n.name), n.own) << n.name;

    lumivo::setBuildForm(lumivo::BuildForm::Later);
    const QString user = lumivo::userFolder();
    for (const char* f : {"temp0", "temp3", "templates", "my temp stuff", "temp5000"}) {
        QDir().mkpath(user + f);
        modeltest::writeBytes(user + f + "/x.dat", "x");
    }
    pf::ClearRecoveryPoints();
    EXPECT_FALSE(QFileInfo::exists(user + "temp0"));
    EXPECT_FALSE(QFileInfo::exists(user + "temp3"));
    for (const char* f : {"templates", "my temp stuff", "temp5000"})
        EXPECT_TRUE(QFileInfo(user + f + "/x.dat").isFile()) << f;

    // a level read from a file is bounded: no loop runs to two billion
    const QString data = file("levels.data");
    QDir().mkpath(data);
    struct Level {
        const char* text;
        int expected;
    };
    for (const Level& l :
         {Level{"2147483647", pf::kMaxUndoLevels - 1}, Level{"-5", -1}, Level{"abc", -1}, Level{"4", 4}}) {
        QSettings(data + "/timeline.ini", QSettings::IniFormat).setValue("undolevel", l.text);
        EXPECT_EQ(pf::ReadUndoLevel(data), l.expected) << l.text;
    }
    QSettings(data + "/timeline.ini", QSettings::IniFormat).setValue("undolevel", "2147483647");
    EXPECT_EQ(pf::RestoreUndoLevels(data), pf::kMaxUndoLevels - 1);
    EXPECT_FALSE(pf::SaveUndoLevels(data, 2147483647));

    // levels round-trip through a data folder
    QDir().mkpath(user + "temp1");
    modeltest::writeBytes(user + "temp1/undo.dat", "level one");
    ASSERT_TRUE(pf::SaveUndoLevels(data, 1));
    pf::ClearRecoveryPoints();
    EXPECT_EQ(pf::RestoreUndoLevels(data), 1);
    EXPECT_EQ(modeltest::readBytes(user + "temp1/undo.dat"), QByteArray("level one"));
    pf::ClearRecoveryPoints();
    for (const char* f : {"templates", "my temp stuff", "temp5000"})
        QDir(user + f).removeRecursively();
}

TEST_F(ProjectFileTest, VantrelRecoveryPointIsClearedFromTheUserFolder) {
    addFlatBracket({9000, 30000, 52000}, 64, 48);
    const QString undo = pf::RecoveryPointPath();
    EXPECT_EQ(undo, lumivo::userFolder() + "temp/undo.hdrLumivo");
    QString error;
    ASSERT_TRUE(pf::Save(undo, false, 8, &error));
    EXPECT_EQ(pf::Check(undo), pf::OPEN_OK);
    pf::ClearRecoveryPoints();
    EXPECT_FALSE(QFileInfo::exists(lumivo::userFolder() + "temp"));
}

} // namespace
