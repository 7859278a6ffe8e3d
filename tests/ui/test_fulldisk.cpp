// A full disk as the photographer meets it through the real main window, in English and in German: "save
// result" over a good older file in each of the nine formats, the file the send-to road writes and a
// batch result. The disk fills through the safe writer's failure hook. The progress window's log names
// the file, gives the system's own words for why and, where a file of the name was there, says that it is
// unchanged; and that file keeps every byte.
#include "batch_fixture.h"

#include "progresswatch.h"
#include "resultwriter.h"
#include "safefile.h"
#include "shown_texts.h"

#include <QDirIterator>
#include <QMap>

#include <cerrno>
#include <cstring>

namespace {

// The texts as each language's reader sees them, written out here rather than looked up.
struct SWords {
    const char* locale;
    const char* fileError;
    const char* notCreated;
    const char* kept;
    const char* notSaved;
    const char* projectKept;
};
const SWords kLanguages[] = {
    {"en_GB", "File error:", "could not be created", "The file that was already there is unchanged.",
     "The file could not be saved", "The project was not saved; the previous project is kept."},
    {"de_DE", "Dateifehler:", "konnte nicht erstellt werden", "Die Datei, die schon da war, ist unverändert.",
     "Die Datei konnte nicht gespeichert werden",
     "Das Projekt wurde nicht gespeichert; das bisherige Projekt bleibt erhalten."},
};

// The system's own words for a full disk, in whatever language the system speaks them.
QString noSpace() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }

class FullDiskTest : public batchtest::SwitchingBatchTest {
  protected:
    /// The program in the language, with a bracket opened and changed.
    void openInLanguage(const SWords& words) {
        speak(words.locale);
        openModified(writeBracket(QString("bracket_%1").arg(words.locale), 320, 240));
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    }
    /// The window closed, and what it reported forgotten.
    void closeWindow() {
        m_pWindow.reset();
        std::lock_guard<std::mutex> guard(m_reports.lock);
        m_reports.shown.clear();
    }
    /// "Projekt speichern unter..." as the user gives the name in the dialog.
    void saveProjectAs(const QString& path) {
        HDRFileDialog::SetHook([path](SFileDialogRequest& request) {
            return request.kind == SFileDialogRequest::SAVE_FILE ? QStringList{path} : QStringList();
        });
        m_pWindow->saveProjectAsAct->trigger();
        HDRFileDialog::SetHook(nullptr);
    }
    /// Every file of a project and its data folder, by name, with its bytes.
    static QMap<QString, QByteArray> projectFiles(const QString& folder) {
        QMap<QString, QByteArray> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(QDir(folder).relativeFilePath(path), bytesOf(path));
        }
        return files;
    }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// "Ergebnisbild speichern" as the user gives the name in the dialog.
    void saveResultAs(const QString& path) {
        HDRFileDialog::SetHook([path](SFileDialogRequest& request) {
            return request.kind == SFileDialogRequest::SAVE_FILE ? QStringList{path} : QStringList();
        });
        m_pWindow->saveResultImageAct->trigger();
        answerFolderChoices();
    }
    /// The log of the one progress window the user had to read, or an empty text (and a failure).
    static QString theLog(const uitest::ProgressLogWatch& watch) {
        EXPECT_EQ(watch.Logs().size(), 1) << "the window waits for the photographer to read why";
        return watch.Logs().value(0);
    }
};

TEST_P(FullDiskTest, TheProgressWindowNamesTheFullDiskAndTheOldFileIsKept) {
    const char* const endings[] = {".tif", ".jpg", ".tiff", ".png", ".jp2", ".hdr", ".exr", ".tif32", ".pfm"};
    int n = 0;
    for (const SWords& words : kLanguages) {
        SCOPED_TRACE(words.locale);
        ASSERT_NO_FATAL_FAILURE(openInLanguage(words));

        // "save result" over a good older file of each format
        const QString results = m_dir.filePath(QString("results_%1").arg(words.locale));
        ASSERT_TRUE(QDir().mkpath(results));
        for (const char* ending : endings) {
            SCOPED_TRACE(ending);
            const QString path = results + "/Hafen" + ending;
            // the later form writes a 32-bit TIFF under the plain ending
            const QString onDisk = later() ? resultwriter::FloatTiffWritePath(path) : path;
            saveResultAs(path); // with room on the disk
            const QByteArray before = bytesOf(onDisk);
            ASSERT_FALSE(before.isEmpty());
            uitest::ProgressLogWatch watch;
            if (std::strcmp(ending, ".tiff") == 0)
                watch.GrabNextAs(shot(QString("full_disk_result_%1").arg(words.locale)));
            safefile::SetWriteFailure(100);
            saveResultAs(path);
            safefile::SetWriteFailure(-1);
            const QString log = theLog(watch);
            const QString line = QString("%1 %2 %3: %4. %5")
                                     .arg(words.fileError, path, words.notCreated, noSpace(), words.kept);
            EXPECT_TRUE(log.contains(line)) << log.toStdString() << "\nexpected: " << line.toStdString();
            EXPECT_EQ(bytesOf(onDisk), before) << "the older file keeps every byte";
        }

        // the file handed to another program: the program's own earlier export is gone, so nothing is kept
        {
            SCOPED_TRACE("send to");
            const QString tmp = m_dir.filePath(QString("tmp%1").arg(++n));
            ASSERT_TRUE(QDir().mkpath(tmp));
            const QByteArray savedTmp = qgetenv("TMPDIR");
            qputenv("TMPDIR", QFile::encodeName(tmp));
            const QString folder = HDRMainWindow::ExportFolder();
            const QString path = folder + m_pWindow->ExposureSeries()->GetMergedFilename(200) + ".tiff";
            uitest::ProgressLogWatch watch;
            watch.GrabNextAs(shot(QString("full_disk_send_to_%1").arg(words.locale)));
            safefile::SetWriteFailure(100);
            m_pWindow->saveResultImageAndSendTo("/bin/true");
            safefile::SetWriteFailure(-1);
            qputenv("TMPDIR", savedTmp);
            const QString log = theLog(watch);
            const QString line =
                QString("%1 %2 %3: %4").arg(words.fileError, path, words.notCreated, noSpace());
            EXPECT_TRUE(log.contains(line)) << log.toStdString() << "\nexpected: " << line.toStdString();
            EXPECT_FALSE(log.contains(words.kept)) << "no file was there";
            EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }

        // a batch result: the run's log, which the saving's own lines do not reach, says it itself
        {
            SCOPED_TRACE("batch");
            const QString source = m_dir.filePath(QString("source_%1").arg(words.locale)),
                          target = m_dir.filePath(QString("out_%1").arg(words.locale));
            writeScene(source, 71, {"Leuchtturm.jpg"});
            ASSERT_TRUE(QDir().mkpath(target));
            uitest::ProgressLogWatch watch;
            watch.GrabNextAs(shot(QString("full_disk_batch_%1").arg(words.locale)));
            inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
                singlesFromTo(window, source, target);
                ASSERT_EQ(titles().size(), 1);
                safefile::SetWriteFailure(100);
                runToEnd(window);
                safefile::SetWriteFailure(-1);
            });
            ASSERT_EQ(savedNames().size(), 1);
            const QString log = theLog(watch);
            const QString line =
                QString("%1: %2: %3").arg(words.notSaved, target + "/" + savedNames().first(), noSpace());
            EXPECT_TRUE(log.contains(line)) << log.toStdString() << "\nexpected: " << line.toStdString();
            EXPECT_TRUE(QDir(target).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
        closeWindow();
    }
}

// "Save project as" onto a full disk, over the project of that name and under a new name: the progress
// window names the project and the system's reason once; "the previous project is kept" only where there
// was one, and that project keeps every byte and opens again.
TEST_P(FullDiskTest, AProjectSaveNamesTheFullDiskOnceAndKeepsOnlyAProjectThatWasThere) {
    for (const SWords& words : kLanguages) {
        SCOPED_TRACE(words.locale);
        ASSERT_NO_FATAL_FAILURE(openInLanguage(words));
        const int exposures = int(m_pWindow->ExposureSeries()->Exposures().size());
        const QString folder = m_dir.filePath(QString("projects_%1").arg(words.locale));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString old = folder + "/Hafen.hdrLumivo", fresh = folder + "/Leuchtturm.hdrLumivo";
        saveProjectAs(old); // with room on the disk
        const QMap<QString, QByteArray> before = projectFiles(folder);
        ASSERT_TRUE(before.contains("Hafen.hdrLumivo"));
        ASSERT_GT(before.size(), exposures) << "the data folder holds the exposures";

        struct SCase {
            const char* name;
            QString path;
            bool hadProject;
        };
        for (const SCase& c : {SCase{"over the old project", old, true}, SCase{"new name", fresh, false}}) {
            SCOPED_TRACE(c.name);
            uitest::ProgressLogWatch watch;
            watch.GrabNextAs(
                shot(QString("full_disk_project_%1_%2").arg(c.hadProject ? "old" : "new", words.locale)));
            safefile::SetWriteFailure(100);
            saveProjectAs(c.path);
            safefile::SetWriteFailure(-1);
            const QString log = theLog(watch);
            const QString named =
                QString("%1 %2 %3: %4").arg(words.fileError, c.path, words.notCreated, noSpace());
            const QString line = c.hadProject ? QString("%1. %2").arg(named, words.projectKept) : named;
            EXPECT_TRUE(log.contains(line)) << log.toStdString() << "\nexpected: " << line.toStdString();
            EXPECT_EQ(log.count(words.fileError), 1) << "said once:\n" << log.toStdString();
            EXPECT_EQ(log.contains(words.projectKept), c.hadProject) << log.toStdString();
            EXPECT_EQ(projectFiles(folder), before) << "the old project keeps every byte, nothing is added";
        }
        // the old project opens as it was saved
        m_pWindow.reset();
        open();
        HDRFileDialog::SetHook([old](SFileDialogRequest&) { return QStringList{old}; });
        m_pWindow->openProjectAct->trigger();
        HDRFileDialog::SetHook(nullptr);
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        EXPECT_EQ(int(m_pWindow->ExposureSeries()->Exposures().size()), exposures);
        closeWindow();
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, FullDiskTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
