// Damaged and hostile files through the window's open roads (images, a single image, a project), with
// real files in the temporary folder: a JPEG cut short, named pipes where an image or a data file should
// be, random bytes as a project, a project whose image names climb out of its folder, an empty file and
// a folder named like an image. Each ends with its message or its result, none may block the window
// thread (a watchdog fails the step after a time limit), and opening writes nothing into the folder.
#include "document_fixture.h"
#include "watchdog.h"

#include "app_fixture.h"
#include "hdrdialogs.h"
#include "hdrmainwindow_project.h"
#include "projectdata.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <mutex>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

std::mutex s_MessageLock;
std::vector<SMessage> s_Messages; // every text report, from any thread
QStringList s_Boxes;
QString s_ChosenProject;    // what the project dialog answers
QStringList s_ProposedSave; // the paths the save dialog was opened with

QString trText(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// Names, kinds and sizes of everything below a folder.
QStringList listing(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries << QString("%1 %2 %3")
                       .arg(info.absoluteFilePath())
                       .arg(info.isDir()    ? "dir"
                            : info.isFile() ? "file"
                                            : "other")
                       .arg(info.isFile() ? info.size() : 0);
    }
    entries.sort();
    return entries;
}

class HostileInputTest : public uitest::DocumentTest {
  protected:
    void SetUp() override {
        uitest::DocumentTest::SetUp();
        MP_UI_SetAskForSaveProjectMode(0); // each open drops the document before it without a question
        clearRecords();
        HDRProgressThread::SetMessageTap([](const SMessage& m) {
            std::lock_guard<std::mutex> lock(s_MessageLock);
            s_Messages.push_back(m);
        });
        HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) {
            s_Boxes << box->text();
            return box->NoButton();
        });
        HDRFileDialog::SetHook([](SFileDialogRequest& request) {
            if (request.kind == SFileDialogRequest::SAVE_FILE)
                s_ProposedSave << request.start;
            return s_ChosenProject.isEmpty() ? QStringList() : QStringList{s_ChosenProject};
        });
    }
    void TearDown() override {
        HDRProgressThread::SetMessageTap(nullptr);
        uitest::DocumentTest::TearDown(); // puts the file dialogs and the question boxes back
    }
    static void clearRecords() {
        std::lock_guard<std::mutex> lock(s_MessageLock);
        s_Messages.clear();
        s_Boxes.clear();
        s_ProposedSave.clear();
    }
    /// Reports whose text contains the needle, at the level given (-1: any).
    static std::vector<SMessage> reports(const QString& needle, int level = -1) {
        std::lock_guard<std::mutex> lock(s_MessageLock);
        std::vector<SMessage> found;
        for (const SMessage& m : s_Messages)
            if (m.text.contains(needle) && (level < 0 || int(m.level) == level))
                found.push_back(m);
        return found;
    }
    QString corpus(const QString& name) const { return m_dir.filePath("corpus/" + name); }
    void makePipe(const QString& path) const {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << qPrintable(path);
    }
    /// Saves a project of the bracket as the user does (bracket loaded, "Projekt speichern unter").
    QString saveBracketProject(const QString& name) {
        m_pWindow->loadExposureLatitude(m_bracket);
        EXPECT_NE(m_pWindow->ExposureSeries(), nullptr);
        s_ChosenProject = corpus(name);
        m_pWindow->saveProjectAs();
        s_ChosenProject.clear();
        const QString project = corpus(name + ".hdrLumivo");
        EXPECT_TRUE(QFileInfo(project).isFile());
        return project;
    }
    /// Writes keys of every exposure group of a project.
    static void setExposureKeys(const QString& project, const std::function<void(QSettings&, int)>& set) {
        QSettings s(project, QSettings::IniFormat);
        const int n = s.value("ExposureSeries/Size").toInt();
        for (int i = 0; i < n; ++i)
            set(s, i);
    }

    QStringList m_bracket;
};

TEST_P(HostileInputTest, EveryCorpusFileEndsWithItsMessageOrResultAndNothingBlocks) {
    QDir().mkpath(m_dir.filePath("corpus"));
    m_bracket = writeBracket();
    open();
    m_pWindow->resize(900, 640);
    const QString notAnImage = trText("CLoadThread", "Datei ist kein Bild");
    const QString damaged = trText("CLoadThread", "Die Bilddatei ist beschädigt oder unvollständig und wird "
                                                  "nicht als Referenzbild verwendet. Das Bild kann in der "
                                                  "Belichtungsreihe abgewählt werden.");
    const QString notLoaded = trText("CExposureSeries", "Projekt could not be loaded");
    const QString loaded = trText("CExposureSeries", "Projekt geladen");

    // --- the corpus --------------------------------------------------------------------------------
    // the middle exposure, the one either form would make the master, cut short after its header
    QStringList cut;
    for (const QString& source : m_bracket) {
        cut << corpus("cut_" + QFileInfo(source).fileName());
        ASSERT_TRUE(QFile::copy(source, cut.last()));
    }
    {
        QFile middle(cut[1]);
        ASSERT_TRUE(middle.open(QIODevice::ReadWrite));
        ASSERT_TRUE(middle.resize(middle.size() * 2 / 5));
    }
    const QString pipe = corpus("pipe.jpg");
    makePipe(pipe);
    const QString projectPipe = corpus("pipe.hdrLumivo");
    makePipe(projectPipe);
    QDir().mkpath(corpus("pipe.data"));
    const QString pipedProject = saveBracketProject("piped");
    const QString masterPipe = corpus("master_pipe.jpg");
    makePipe(masterPipe);
    setExposureKeys(pipedProject, [&](QSettings& s, int i) {
        s.setValue(QString::asprintf("Exposure%04d/FilePath", i), masterPipe);
    });
    const QString pipedData = saveBracketProject("pipedata");
    const QString dataPipe = projectdata::CMapPath(corpus("pipedata.data"), 0);
    ASSERT_TRUE(QFile::remove(dataPipe));
    makePipe(dataPipe);
    const QString noise = corpus("noise.hdrLumivo");
    {
        QByteArray bytes(8192, 0);
        quint32 seed = 0x2545f491u;
        for (char& c : bytes) {
            seed = seed * 1664525u + 1013904223u;
            c = char(seed >> 24);
        }
        QFile file(noise);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        QDir().mkpath(corpus("noise.data"));
    }
    const QString climbing = saveBracketProject("climb");
    setExposureKeys(climbing, [&](QSettings& s, int i) {
        const QString name = QString("../../../../../climb%1.jpg").arg(i);
        s.setValue(QString::asprintf("Exposure%04d/FileName", i), name);
        s.setValue(QString::asprintf("Exposure%04d/FilePath", i), corpus(name));
    });
    const QString empty = corpus("empty.jpg");
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    const QString folder = corpus("folder.jpg");
    ASSERT_TRUE(QDir().mkpath(folder));
    m_pWindow->newProject();

    struct SCase {
        const char* name;
        std::function<void()> open;
        QString message; // a report that names what happened, or the text of a message box
        int level;       // the report's level; -1: a message box
        QString file;    // the file the report must name ("name: text"); empty: none
        size_t images;   // exposures of the series afterwards (0: no document)
        std::function<void()> check;
    };
    const std::vector<SCase> cases = {
        {"truncated JPEG as master", [&] { m_pWindow->loadExposureLatitude(cut); }, damaged, 1,
         QFileInfo(cut[1]).fileName(), 3,
         [&] {
             CExposureSeries* series = m_pWindow->ExposureSeries();
             ASSERT_NE(series->GetMaster(), nullptr);
             EXPECT_NE(series->GetMaster()->GetFileName().toStdString(),
                       QFileInfo(cut[1]).fileName().toStdString())
                 << "a damaged picture is no master";
             for (const CExposure* e : series->Exposures())
                 EXPECT_TRUE(e->IsActive()) << "the user decides whether to keep it";
             EXPECT_EQ(reports(damaged).size(), 1u) << "only the damaged file is reported";
         }},
        {"named pipe opened as an image", [&] { m_pWindow->loadImage(pipe); }, notAnImage, 2, "pipe.jpg", 0,
         nullptr},
        {"named pipe named in a message", [&] { m_pWindow->receiveMessage(pipe); }, notAnImage, 2, "pipe.jpg",
         0, nullptr},
        {"named pipe as the project file", [&] { m_pWindow->openProject(projectPipe); },
         trText("HDRMainWindow", "Projektdateien unvollständig."), -1, QString(), 0, nullptr},
        {"named pipe as a project's image file", [&] { m_pWindow->openProject(pipedProject); }, loaded, 0,
         QString(), 3,
         [&] {
             ASSERT_NE(m_pWindow->ExposureSeries()->GetMaster(), nullptr);
             EXPECT_EQ(m_pWindow->ExposureSeries()->GetMaster()->GetFilePath().toStdString(),
                       masterPipe.toStdString());
         }},
        {"named pipe as a project's data file", [&] { m_pWindow->openProject(pipedData); }, notLoaded, 2,
         QString(), 0, [&] { EXPECT_EQ(reports(notLoaded).size(), 1u); }},
        {"random bytes as a project", [&] { m_pWindow->openProject(noise); }, notLoaded, 2, QString(), 0,
         [&] {
             EXPECT_EQ(reports(notLoaded).size(), 1u) << "said once";
             EXPECT_TRUE(s_Boxes.isEmpty());
         }},
        {"project with names climbing out of its folder", [&] { m_pWindow->openProject(climbing); }, loaded,
         0, QString(), 3,
         [&] {
             // the project and the result image are proposed in the project's own folder (the dialogs
             // are cancelled: nothing is written)
             m_pWindow->saveProjectAs();
             m_pWindow->saveResultImageAct->trigger();
             ASSERT_EQ(s_ProposedSave.size(), 2);
             for (const QString& start : s_ProposedSave) {
                 const QFileInfo proposed(start);
                 EXPECT_EQ(proposed.absolutePath().toStdString(),
                           QFileInfo(climbing).absolutePath().toStdString());
                 EXPECT_FALSE(proposed.fileName().contains("..")) << qPrintable(proposed.fileName());
             }
             // handing the result to a program writes it into the export folder, under the last name
             // component; the export folder lies deep enough that climbing names stay in sendHome
             QTemporaryDir sendHome;
             const QString tmp = sendHome.filePath("a/b/c/d/e/f");
             ASSERT_TRUE(QDir().mkpath(tmp));
             const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
             const QByteArray savedTmp = qgetenv("TMPDIR");
             qputenv("TMPDIR", QFile::encodeName(tmp));
             const QString exportFolder = HDRMainWindow::ExportFolder();
             m_pWindow->saveResultImageAndSendTo("/bin/true");
             if (hadTmp)
                 qputenv("TMPDIR", savedTmp);
             else
                 qunsetenv("TMPDIR");
             QStringList written;
             for (QDirIterator it(sendHome.path(), {"*.tiff"}, QDir::Files, QDirIterator::Subdirectories);
                  it.hasNext();)
                 written << it.next();
             ASSERT_EQ(written.size(), 1) << qPrintable(written.join(", "));
             EXPECT_EQ((QFileInfo(written[0]).absolutePath() + "/").toStdString(),
                       exportFolder.toStdString());
         }},
        {"zero-byte file", [&] { m_pWindow->loadImage(empty); }, notAnImage, 2, "empty.jpg", 0, nullptr},
        {"folder named like an image", [&] { m_pWindow->loadImage(folder); }, notAnImage, 2, "folder.jpg", 0,
         nullptr},
    };

    const QStringList before = listing(m_dir.path());
    for (size_t i = 0; i < cases.size(); ++i) {
        const SCase& c = cases[i];
        SCOPED_TRACE(c.name);
        clearRecords();
        {
            uitest::Watchdog watchdog(c.name, 60s, {pipe, projectPipe, masterPipe, dataPipe});
            c.open();
            EXPECT_FALSE(watchdog.Expired()) << c.name << " blocked the window thread";
        }
        const auto said = reports(c.message, c.level);
        if (c.level < 0)
            EXPECT_EQ(s_Boxes, QStringList{c.message});
        else
            EXPECT_FALSE(said.empty()) << qPrintable(c.message);
        if (!said.empty() && !c.file.isEmpty()) {
            EXPECT_TRUE(said.front().text.startsWith(c.file + ": ")) << qPrintable(said.front().text);
        }
        CExposureSeries* series = m_pWindow->ExposureSeries();
        EXPECT_EQ(series ? series->Exposures().size() : 0u, c.images);
        if (c.check)
            c.check();
        EXPECT_TRUE(
            apptest::saveScreenshot(m_pWindow.get(), QString("hostile_%1_%2").arg(i).arg(formName())));
    }
    EXPECT_EQ(listing(m_dir.path()), before) << "opening wrote into the folder";
}

INSTANTIATE_TEST_SUITE_P(BothForms, HostileInputTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
