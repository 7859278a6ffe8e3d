// The project container with real files: header, data folder, the participants in their order, the
// checks on opening, saving that never harms the project already on disk, and the recovery-point folders.
#include "series_fixture.h"

#include "buildform.h"
#include "project.h"
#include "projectdata.h"
#include "projectfile.h"
#include "userfolder.h"
#include "zlibblocks.h"

#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QSettings>

#include <algorithm>
#include <vector>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <unistd.h>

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
    EXPECT_TRUE(error.startsWith("Dateifehler: " + path("file.data") + " konnte nicht erstellt werden"))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(QString::fromLocal8Bit(std::strerror(EEXIST)))) << error.toStdString();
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
    EXPECT_EQ(pf::RestoreUndoLevels(data), -1) << "no level folders, no levels";
    QDir().mkpath(data + "/temp2");
    EXPECT_EQ(pf::RestoreUndoLevels(data), 2) << "the highest folder bounds the level";
    EXPECT_TRUE(QFileInfo(user + "temp0").isDir()) << "a gap below becomes an empty level";
    QDir(data + "/temp2").removeRecursively();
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

// Levels 0..3 with a file naming each; removing one renumbers the later ones without a gap, and a level
// out of range or a folder that stays leaves everything as it was.
TEST_F(ProjectFileTest, RemovingAnUndoLevelRenumbersTheLaterOnes) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    const auto makeLevels = [](int count) {
        pf::ClearRecoveryPoints();
        for (int i = 0; i < count; ++i) {
            QDir().mkpath(pf::UndoLevelFolder(i) + "/undo.data");
            modeltest::writeBytes(pf::UndoLevelFolder(i) + "/undo.data/x.dat", QByteArray::number(i));
        }
    };
    const auto contents = []() {
        QStringList shown;
        for (int i = 0; QFileInfo(pf::UndoLevelFolder(i)).isDir(); ++i)
            shown << QString::fromLatin1(modeltest::readBytes(pf::UndoLevelFolder(i) + "/undo.data/x.dat"));
        return shown.join(',');
    };
    struct Case {
        int level, last;
        bool removed;
        const char* after;
    };
    for (const Case& c : {Case{1, 3, true, "0,2,3"}, Case{0, 3, true, "1,2,3"}, Case{3, 3, true, "0,1,2"},
                          Case{4, 3, false, "0,1,2,3"}, Case{-1, 3, false, "0,1,2,3"},
                          Case{0, pf::kMaxUndoLevels, false, "0,1,2,3"}}) {
        makeLevels(4);
        QStringList failed;
        EXPECT_EQ(pf::RemoveUndoLevel(c.level, c.last, &failed), c.removed) << c.level;
        EXPECT_EQ(contents(), c.after) << c.level;
        EXPECT_TRUE(failed.isEmpty());
    }

    // a level folder that cannot be deleted stays, and so do the later ones' numbers; it is named
    makeLevels(3);
    const auto failsOnOne = [](const QString& p) { return p == pf::UndoLevelFolder(1); };
    pf::SetRemoveFailureHook(failsOnOne);
    QStringList failed;
    EXPECT_FALSE(pf::RemoveUndoLevel(1, 2, &failed));
    EXPECT_EQ(failed, QStringList{pf::UndoLevelFolder(1)});
    EXPECT_EQ(contents(), "0,1,2");
    // clearing at close names what stayed and removes the rest
    EXPECT_EQ(pf::ClearRecoveryPoints(), QStringList{pf::UndoLevelFolder(1)});
    EXPECT_FALSE(QFileInfo::exists(pf::UndoLevelFolder(0)));
    EXPECT_FALSE(QFileInfo::exists(pf::UndoLevelFolder(2)));
    pf::SetRemoveFailureHook(nullptr);
    EXPECT_TRUE(pf::ClearRecoveryPoints().isEmpty());

    // a stray file in a level's place is removed as well, not reported gone while it stays
    modeltest::writeBytes(pf::UndoLevelFolder(0), "stray");
    EXPECT_TRUE(pf::RemoveDir(pf::UndoLevelFolder(0)));
    EXPECT_FALSE(QFileInfo::exists(pf::UndoLevelFolder(0)));
}

// The clean-up's limits: s = size of the levels, g = free space, h = newest level.
TEST_F(ProjectFileTest, UndoLimitsCountTheOldestLevelsToRemove) {
    struct Case {
        int maxLevels;
        double minFree, size, free;
        int last, expected;
    };
    for (const Case& c : {
             Case{5, 1.0, 2.0, 100.0, 3, -1}, // within both limits
             Case{1, 1.0, 2.0, 100.0, 3, 3},  // three levels beyond a maximum of one
             Case{1, 1.0, 2.0, 100.0, 1, 1},
             Case{1, 1.0, 2.0, 100.0, 0, -1},          // the only level always stays
             Case{50, 10.0, 4.0, 7.0, 3, 3},           // 3 GB missing, 1 GB a level
             Case{50, 10.0, 4.0, 9.5, 3, 0},           // half a level's worth missing
             Case{5, 10.0, 4.0, 7.0, 9, 7},            // the larger of the two estimates: space
             Case{5, 10.0, 4.0, 9.5, 9, 5},            // and: count
             Case{5, 10.0, 0.0, 7.0, 9, -1},           // nothing stored yet
             Case{5, 10.0, 4.0, -1.0, 9, -1},          // free space unknown
             Case{50, 1000.0, 1e-9, 1.0, 3, 3},        // a huge estimate stops at the older levels
         })
        EXPECT_EQ(pf::CountUndoLevelsToRemove(c.maxLevels, c.minFree, c.size, c.free, c.last), c.expected)
            << c.maxLevels << " " << c.minFree << " " << c.size << " " << c.free << " " << c.last;
}

// Recovery points never become recent projects: they are gone at the next start.
TEST_F(ProjectFileTest, RecoveryPointPathsAreTheProgramsOwn) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    QDir().mkpath(pf::UndoLevelFolder(2));
    QDir().mkpath(lumivo::userFolder() + "temp");
    QDir().mkpath(path("temp2"));
    EXPECT_TRUE(pf::IsRecoveryPointPath(pf::RecoveryPointPath(2)));
    EXPECT_TRUE(pf::IsRecoveryPointPath(lumivo::userFolder() + "temp/undo.hdrLumivo"));
    EXPECT_FALSE(pf::IsRecoveryPointPath(path("temp2/undo.hdrLumivo")));
    EXPECT_FALSE(pf::IsRecoveryPointPath(pf::UndoLevelFolder(2) + "/mine.hdrLumivo"));
    pf::ClearRecoveryPoints();
    QDir(lumivo::userFolder() + "temp").removeRecursively();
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

// --- a save killed half-way -------------------------------------------------------------------------

// Every file of a project (its settings file and what is below its data folder) by name.
QMap<QString, QByteArray> projectFiles(const QString& projectPath) {
    QMap<QString, QByteArray> files;
    files.insert("project", modeltest::readBytes(projectPath));
    const QString data = pf::DataFolderOf(projectPath);
    QDirIterator it(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        files.insert("data" + name.mid(data.size()), modeltest::readBytes(name));
    }
    return files;
}

void writeProjectFiles(const QString& projectPath, const QMap<QString, QByteArray>& files) {
    const QString data = pf::DataFolderOf(projectPath);
    QDir().mkpath(data);
    for (auto it = files.begin(); it != files.end(); ++it)
        modeltest::writeBytes(it.key() == "project" ? projectPath : data + it.key().mid(4), it.value());
}

std::string& killPoint() {
    static std::string point;
    return point;
}

void killAtPoint(const char* point) {
    if (killPoint() == point)
        ::kill(::getpid(), SIGKILL);
}

// As a child of the test below (never on its own): builds the new project's bracket and saves it, and
// the process is killed where the parent asked: at a point the save passes, or while the series writes
// its data files (a thread watches the new data folder for the first of them).
TEST_F(ProjectFileTest, KillableSaveHelper) {
    const QString project = qEnvironmentVariable("LUMIVO_KILL_PROJECT");
    if (project.isEmpty())
        GTEST_SKIP() << "runs only as the child process of the killed-save test";
    const QString images = qEnvironmentVariable("LUMIVO_KILL_IMAGES");
    int i = 0;
    for (const uint16_t g : {12000, 33000, 61000, 41000}) {
        auto* e = new CExposure();
        ASSERT_TRUE(modeltest::prepare(*e, testimg::flatField(240, 180, g, uint16_t(g / 2), g),
                                       images + QString("/NEW_%1.tif").arg(++i)));
        m_series->AddExposure(e);
    }
    m_series->UpdateMaster();
    keeper.value = "second";
    killPoint() = qEnvironmentVariable("LUMIVO_KILL_POINT").toStdString();
    pf::SetSavePointHook(&killAtPoint);
    std::atomic<bool> done{false};
    std::thread watcher;
    if (killPoint() == "data files")
        watcher = std::thread([&] {
            const QString first = pf::DataFolderOf(project) + ".saving/CMap0000.dat";
            while (!done && !QFileInfo::exists(first))
                std::this_thread::yield();
            if (!done)
                ::kill(::getpid(), SIGKILL);
        });
    if (killPoint() == "data files")
        killPoint() = "data written"; // at the latest
    QString error;
    const bool saved = pf::Save(project, true, 8, &error);
    done = true;
    if (watcher.joinable())
        watcher.join();
    pf::SetSavePointHook(nullptr);
    ASSERT_TRUE(saved) << error.toStdString();
}

// A save killed anywhere leaves the old project or the new one, each whole to the byte, and the next
// opening or save tidies up what the killed one left.
TEST_F(ProjectFileTest, AKilledSaveLeavesTheOldOrTheNewProjectWhole) {
    const QString images = file("images"), tmp = file("tmp");
    ASSERT_TRUE(QDir().mkpath(images) && QDir().mkpath(tmp));
    int n = 0;
    for (const uint16_t g : {9000, 30000, 52000}) {
        auto* e = new CExposure();
        ASSERT_TRUE(modeltest::prepare(*e, testimg::flatField(200, 150, g, g, uint16_t(g / 3)),
                                       images + QString("/OLD_%1.tif").arg(++n)));
        m_series->AddExposure(e);
    }
    m_series->UpdateMaster();
    const QString p = path("kill.hdrLumivo");
    QString error;
    ASSERT_TRUE(pf::Save(p, false, 8, &error)) << error.toStdString();
    const QMap<QString, QByteArray> oldProject = projectFiles(p);

    const auto runChild = [&](const QString& project, const QString& point) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LUMIVO_KILL_PROJECT", project);
        env.insert("LUMIVO_KILL_IMAGES", images);
        env.insert("LUMIVO_KILL_POINT", point);
        env.insert("TMPDIR", tmp); // what a killed child cannot clean up stays in our folder
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=ProjectFileTest.KillableSaveHelper"});
        EXPECT_TRUE(child.waitForFinished(120000));
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -SIGKILL;
    };
    // the new project, as a save that is not cut off writes it
    const QString reference = path("ref.hdrLumivo");
    ASSERT_EQ(runChild(reference, QString()), 0);
    const QMap<QString, QByteArray> newProject = projectFiles(reference);
    ASSERT_NE(newProject, oldProject);
    ASSERT_TRUE(newProject.contains("data/CMap0003.dat"));

    struct Case {
        const char* point;
        bool becomesNew;
    };
    const Case cases[] = {{"begin", false},
                          {"data files", false},
                          {"data written", false},
                          {"settings written", false},
                          {"old data set aside", true},
                          {"new data in place", true},
                          {"project file in place", true}};
    const QStringList expectedEntries{"images",   "kill.data",     "kill.hdrLumivo",
                                      "ref.data", "ref.hdrLumivo", "tmp"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        for (const QString& name :
             QDir(m_dir.path()).entryList({"kill.*"}, QDir::AllEntries | QDir::Hidden)) {
            QFile::remove(file(name));
            QDir(file(name)).removeRecursively();
        }
        writeProjectFiles(p, oldProject);
        ASSERT_EQ(runChild(p, c.point), -SIGKILL) << "the child was not killed";

        ASSERT_EQ(pf::Check(p), pf::OPEN_OK);
        EXPECT_TRUE(projectFiles(p) == (c.becomesNew ? newProject : oldProject));
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  expectedEntries);
        m_series = std::make_unique<CExposureSeries>();
        keeper.loadedValue.clear();
        pf::Load(p);
        EXPECT_EQ(keeper.loadedValue, c.becomesNew ? "second" : "first");
        EXPECT_EQ(m_series->Exposures().size(), c.becomesNew ? 4u : 3u);
    }

    // the next save after a kill, without an opening in between, also starts from a whole project
    writeProjectFiles(p, oldProject);
    ASSERT_EQ(runChild(p, "data files"), -SIGKILL);
    QString saveError;
    ASSERT_TRUE(pf::Save(p, true, 8, &saveError)) << saveError.toStdString();
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              expectedEntries);
    EXPECT_EQ(pf::Check(p), pf::OPEN_OK);

    // A name of 245 bytes before its ending leaves no room for the names a save writes beside it, which
    // are then shortened; a save of it killed is finished or undone all the same, and a second project
    // whose name begins alike never takes the first one's parts for its own.
    const QString folder = file("long"), stem = QString(244, 'k');
    const QString longProject = folder + "/" + stem + "1.hdrLumivo",
                  sibling = folder + "/" + stem + "2.hdrLumivo";
    for (const Case& c : {Case{"settings written", false}, Case{"new data in place", true}}) {
        SCOPED_TRACE(std::string("long name, ") + c.point);
        QDir(folder).removeRecursively();
        writeProjectFiles(longProject, oldProject);
        ASSERT_EQ(runChild(longProject, c.point), -SIGKILL) << "the child was not killed";
        EXPECT_EQ(pf::Check(sibling), pf::OPEN_INCOMPLETE);
        EXPECT_FALSE(QFileInfo::exists(sibling));
        ASSERT_EQ(pf::Check(longProject), pf::OPEN_OK);
        EXPECT_TRUE(projectFiles(longProject) == (c.becomesNew ? newProject : oldProject));
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({stem + "1.data", stem + "1.hdrLumivo"}));
    }
}

} // namespace
