// Projects whose data folder holds what the program never wrote there, opened through the real main
// window's "Projekt öffnen..." as the user does: named pipes and links in place of data files, preset
// copies and undo levels, a data file far larger than its picture, and memory that runs out while the
// pictures are read. Nothing may block the window thread (a watchdog fails the test after a time limit
// and releases the pipes), nothing outside the project may be copied in, and every failure is told in the
// progress window as the user reads it before pressing "Fortfahren".
#include "document_fixture.h"
#include "folder_listing.h"
#include "progresswatch.h"
#include "watchdog.h"

#include "MP_largeblock.h"
#include "app_fixture.h"
#include "hdrdialogs.h"
#include "hdrexposurelabel.h"
#include "hdroptionswindow.h"
#include "hdrtimelinedockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "labelledtext.h"
#include "projectdata.h"
#include "projectfile.h"

#include <QDoubleSpinBox>
#include <QComboBox>
#include <QGroupBox>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;
namespace pf = projectfile;

QString trText(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

class ForeignFilesTest : public uitest::DocumentTest {
  protected:
    void SetUp() override {
        DocumentTest::SetUp();
        MP_UI_SetAskForSaveProjectMode(0);
        pf::ClearRecoveryPoints();
        const QString test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_watch.GrabEachAs("foreign_" + test.split('/').first() + "_" + formName() + "_progress");
    }
    void TearDown() override {
        mp::LargeBlock::SetLimit(0);
        DocumentTest::TearDown();
        pf::ClearRecoveryPoints(); // a window destroyed without closing leaves its levels
    }
    /// The bracket saved as a project through "Projekt speichern unter", after `levels` undo points set
    /// with "Undopunkt setzen" (later form), which the project's data folder then holds as a project saved
    /// with the undo-save mode does; the window is left with a new, empty document.
    QString savedProject(const QString& name, int levels = 0) {
        openModified(writeBracket("bracket", 320, 240));
        if (levels > 0) {
            HDROptionsWindow* options = m_pWindow->m_pOptionsWindow;
            options->m_pUndoMaxAmount->setCurrentIndex(5); // "beliebig"
            options->m_pUndoSafetyMemSpinBox->setValue(options->m_pUndoSafetyMemSpinBox->minimum());
        }
        for (int i = 0; i < levels; ++i)
            m_pWindow->setUndoAct->trigger();
        const QString project = m_dir.filePath(name + ".hdrLumivo");
        HDRFileDialog::SetHook([project](SFileDialogRequest&) { return QStringList{project}; });
        m_pWindow->saveProjectAsAct->trigger();
        HDRFileDialog::SetHook(nullptr);
        EXPECT_TRUE(QFileInfo(project).isFile());
        if (levels > 0) {
            EXPECT_TRUE(pf::SaveUndoLevels(pf::DataFolderOf(project), levels - 1));
        }
        m_pWindow->newProjectAct->trigger();
        pf::ClearRecoveryPoints(); // as after a new start: the levels are only in the project
        return project;
    }
    QString dataFile(const QString& project, const QString& name) const {
        return pf::DataFolderOf(project) + "/" + name;
    }
    void makePipe(const QString& path) const {
        QFile::remove(path);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << qPrintable(path);
    }
    void makeLink(const QString& target, const QString& link) const {
        ASSERT_TRUE(QFile::link(target, link)) << qPrintable(link);
    }
    /// Opens the project through "Projekt öffnen..." with the file chosen in the dialog, under a watchdog
    /// that releases the pipes when opening outlives its limit; false when it blocked.
    bool openAsTheUserDoes(const QString& project, const QStringList& pipes = {}) {
        HDRFileDialog::SetHook([project](SFileDialogRequest&) { return QStringList{project}; });
        bool blocked;
        {
            uitest::Watchdog watchdog("opening " + project, 180s, pipes);
            m_pWindow->openProjectAct->trigger();
            blocked = watchdog.Expired();
        }
        HDRFileDialog::SetHook(nullptr);
        return !blocked;
    }
    size_t exposures() const {
        return m_pWindow->ExposureSeries() ? m_pWindow->ExposureSeries()->Exposures().size() : 0;
    }
    void screenshot(const QString& name) const {
        EXPECT_TRUE(apptest::saveScreenshot(m_pWindow.get(), QString("foreign_%1_%2").arg(name, formName())));
    }

    /// The logs of the progress windows that stopped for "Fortfahren", as the user read them.
    uitest::ProgressLogWatch m_watch;
};

// A data file the project cannot take is named in the progress window with what is wrong with it, the
// project is not loaded, and the window is left with an empty document: a file in a data folder is read
// only when it is the folder's own regular file of the size its picture can take, and memory that runs
// out is said as such. (A link in a data file's place is never followed: its exposure is left out and the
// link named, beside the other damaged projects.)
TEST_P(ForeignFilesTest, ADataFileThatIsNoPictureOfTheProjectIsNamedAndNothingIsLoaded) {
    const QString project = savedProject("foreign");
    const QString cmap = dataFile(project, "CMap0000.dat");
    const QString kept = m_dir.filePath("kept.dat");
    ASSERT_TRUE(QFile::copy(cmap, kept));
    const auto restore = [&] {
        QFile::remove(cmap);
        ASSERT_TRUE(QFile::copy(kept, cmap));
    };
    const QString wrongSize = trText("CExposureSeries", "Die Datei passt nicht zur Bildgröße des Projekts");
    const QString unreadable = trText("CExposureSeries", "Eine Datei konnte nicht gelesen werden");
    const QString noMemory = trText("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    const QString notLoaded = trText("CExposureSeries", "Projekt could not be loaded");

    struct SCase {
        const char* name;
        std::function<void()> prepare; // makes the damage; the file is restored after each case
        QString reason;                // what the progress window says of "CMap0000.dat"
    };
    const std::vector<SCase> cases = {
        // the picture's own sound header before 64 MB of nothing: refused without reading it
        {"sparse",
         [&] {
             QFile file(cmap);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.resize(4));
             ASSERT_TRUE(file.resize(qint64(64) << 20));
         },
         wrongSize},
        // the file is sound, the memory to unpack it is not there
        {"memory", [&] { mp::LargeBlock::SetLimit(64 << 10); }, noMemory},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const int shown = int(m_watch.Logs().size());
        EXPECT_TRUE(openAsTheUserDoes(project));
        mp::LargeBlock::SetLimit(0);
        EXPECT_EQ(exposures(), 0u) << "no project is half loaded";
        if (m_watch.Logs().size() != shown + 1) {
            ADD_FAILURE() << "the progress window did not stop for the error";
            restore();
            continue;
        }
        const QStringList lines = m_watch.Logs().last().split('\n');
        EXPECT_TRUE(lines.contains("CMap0000.dat: " + c.reason)) << qPrintable(m_watch.Logs().last());
        EXPECT_TRUE(lines.contains(notLoaded));
        if (c.reason != unreadable) {
            EXPECT_FALSE(m_watch.Logs().last().contains(unreadable)) << "the file itself is readable";
        }
        screenshot(c.name);
        restore();
    }
    // the project itself was never harmed
    EXPECT_TRUE(openAsTheUserDoes(project));
    EXPECT_EQ(exposures(), 3u);
}

// A preset copy in the data folder that is a link to a named pipe is passed over and named: the project
// opens with its pictures, the presets keep what their own files hold, and the progress window says that
// the links were not followed.
TEST_P(ForeignFilesTest, APresetCopyThatLeadsToAPipeIsPassedOver) {
    const QString project = savedProject("presets");
    const QString pipe = m_dir.filePath("elsewhere.ini");
    makePipe(pipe);
    const QStringList copies = {"pp_v0_01_natural_balanced.ini", "pp_vu_000000.ini"};
    for (const QString& copy : copies)
        makeLink(pipe, dataFile(project, copy));
    EXPECT_TRUE(openAsTheUserDoes(project, {pipe})) << "the open blocked on the pipe";
    EXPECT_EQ(exposures(), 3u);
    ASSERT_EQ(m_watch.Logs().size(), 1) << qPrintable(m_watch.Logs().join("\n---\n"));
    const QStringList lines = m_watch.Logs().last().split('\n');
    const QString linked =
        trText("CPostProcessing", "Die Presetdatei ist eine Verknüpfung; ihr wird nicht gefolgt.");
    // each named as the user knows its look: by its tile's name, and by its file name where no tile has it
    const auto shownName = [this](const QString& copy) {
        HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
        for (int i = 0; i < dock->GetPresetCount(); ++i)
            if (dock->GetPresetGroupBox(unsigned(i))->FileName() == copy)
                return dock->GetPresetGroupBox(unsigned(i))->title();
        return copy;
    };
    EXPECT_NE(shownName(copies[0]), copies[0]);
    for (const QString& copy : copies)
        EXPECT_TRUE(lines.contains(lumivo::labelled(shownName(copy), linked)))
            << qPrintable(m_watch.Logs().last());
    screenshot("presetpipe");
}

// A project whose data folder is itself a link to a folder elsewhere (holding the project's own data
// files) is refused with a message: nothing is read through the link, the window keeps an empty document,
// and the folder it leads to stays as it was.
TEST_P(ForeignFilesTest, ADataFolderThatIsALinkIsRefusedWithAMessage) {
    const QString project = savedProject("linkeddata");
    const QString elsewhere = m_dir.filePath("elsewhere");
    ASSERT_TRUE(QDir().rename(pf::DataFolderOf(project), elsewhere));
    makeLink(elsewhere, pf::DataFolderOf(project));
    const QStringList before = uitest::FolderListing(elsewhere);
    uitest::resetQuestions();
    EXPECT_TRUE(openAsTheUserDoes(project));
    EXPECT_EQ(exposures(), 0u);
    EXPECT_EQ(uitest::questions().boxes,
              QStringList(trText("HDRMainWindow", "Der Datenordner des Projekts ist eine Verknüpfung; das "
                                                  "Projekt wird nicht geöffnet.")));
    EXPECT_TRUE(m_watch.Logs().isEmpty()) << qPrintable(m_watch.Logs().join("\n---\n"));
    EXPECT_EQ(uitest::FolderListing(elsewhere), before);
    EXPECT_TRUE(QFileInfo(pf::DataFolderOf(project)).isSymLink());
    screenshot("linkeddata");
}

INSTANTIATE_TEST_SUITE_P(BothForms, ForeignFilesTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

// The later form's undo levels that come with a project.
using ForeignUndoFilesTest = ForeignFilesTest;

// A level's thumbnail that is a named pipe does not stop the restore at 80 %: the levels come back to the
// timeline, that one without its picture.
TEST_P(ForeignUndoFilesTest, AThumbnailThatIsAPipeLeavesItsEntryWithoutPicture) {
    const QString project = savedProject("pipedlevel", 2);
    const QString pipe = dataFile(project, "temp0/undo.dat");
    makePipe(pipe);
    EXPECT_TRUE(openAsTheUserDoes(project, {pipe})) << "the restore blocked on the pipe";
    EXPECT_EQ(exposures(), 3u);
    EXPECT_EQ(m_pWindow->UndoLevel(), 1);
    HDRTimelineDockWidget* timeline = m_pWindow->m_pTimelineDock;
    ASSERT_EQ(timeline->EntryCount(), 2);
    EXPECT_TRUE(timeline->EntryLabel(0)->pixmap().isNull());
    EXPECT_FALSE(timeline->EntryLabel(1)->pixmap().isNull());
    EXPECT_FALSE(timeline->EntryBox(0)->title().isEmpty()) << "the level's time is still read";
    EXPECT_TRUE(QFileInfo(pf::UndoLevelFolder(0) + "/undo.hdrLumivo").isFile());
    EXPECT_FALSE(QFileInfo::exists(pf::UndoLevelFolder(0) + "/undo.dat")) << "a pipe is not copied";
    m_pWindow->timelineWindowAct->trigger(); // the timeline shown, as its menu entry shows it
    screenshot("pipedlevel");
}

// A level folder of the project that is a link to a folder elsewhere is no level: nothing of what it
// leads to is copied into the per-user folder, the levels before it come back, and the folder it leads
// to stays as it was.
TEST_P(ForeignUndoFilesTest, ALevelFolderThatIsALinkIsNeitherFollowedNorCopied) {
    const QString project = savedProject("linkedlevel", 2);
    const QString outside = m_dir.filePath("documents");
    QDir().mkpath(outside + "/letters");
    for (const QString& name : {QString("notes.txt"), QString("letters/2024.txt")}) {
        QFile file(outside + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    const QStringList before = uitest::FolderListing(outside);
    ASSERT_TRUE(pf::RemoveDir(dataFile(project, "temp1")));
    makeLink(outside, dataFile(project, "temp1"));

    EXPECT_TRUE(openAsTheUserDoes(project));
    EXPECT_EQ(exposures(), 3u);
    EXPECT_EQ(m_pWindow->UndoLevel(), 0) << "the linked level is none";
    EXPECT_EQ(m_pWindow->m_pTimelineDock->EntryCount(), 1);
    EXPECT_TRUE(QFileInfo(pf::UndoLevelFolder(0) + "/undo.hdrLumivo").isFile());
    for (const QString& entry : uitest::FolderListing(lumivo::userFolder()))
        EXPECT_FALSE(entry.contains("notes.txt") || entry.contains("letters")) << qPrintable(entry);
    EXPECT_EQ(uitest::FolderListing(outside), before);
    screenshot("linkedlevel");
}

// Named pipes that come into a new level's folder after its project is in place, at the names of its
// thumbnail ("undo.dat") and its time ("datetime.ini"), do not hold the window: "Undopunkt setzen" sets
// the level with its picture and its time, each in a file of its own.
TEST_P(ForeignUndoFilesTest, PipesAtANewLevelsFilesDoNotHoldTheWindow) {
    openModified(writeBracket("bracket", 320, 240));
    static QStringList s_pipes;
    s_pipes = QStringList{pf::UndoLevelFolder(0) + "/undo.dat", pf::UndoLevelFolder(0) + "/datetime.ini"};
    pf::SetSavePointHook([](const char* point) {
        if (QByteArray(point) != "project file in place")
            return;
        for (const QString& pipe : s_pipes)
            ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
    });
    bool blocked;
    {
        uitest::Watchdog watchdog("setting an undo point", 180s, s_pipes);
        m_pWindow->setUndoAct->trigger();
        blocked = watchdog.Expired();
    }
    pf::SetSavePointHook(nullptr);
    EXPECT_FALSE(blocked) << "the window waited at a pipe";
    EXPECT_EQ(m_pWindow->UndoLevel(), 0);
    EXPECT_EQ(m_pWindow->m_pTimelineDock->EntryCount(), 1);
    std::vector<unsigned short> thumb(size_t(pf::kUndoThumbBytes / 2));
    EXPECT_TRUE(pf::ReadUndoThumbnail(pf::UndoLevelFolder(0), thumb.data()));
    EXPECT_FALSE(pf::ReadUndoTime(pf::UndoLevelFolder(0)).isEmpty());
    m_pWindow->timelineWindowAct->trigger();
    screenshot("pipednewlevel");
}

INSTANTIATE_TEST_SUITE_P(Later, ForeignUndoFilesTest, ::testing::Values(lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>&) { return "Later"; });

} // namespace
