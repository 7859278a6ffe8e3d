// File names the program makes itself, as the photographer meets them through the real main window with
// real files in the temporary home folder: "save project as" under names near the longest the file
// system takes, and what the progress window says when and why; results of the batch and of the send-to
// road whose source is named by one long character; and titles taken from the common beginning of
// source names that end in emojis.
#include "batch_fixture.h"

#include "labelledtext.h"
#include "progresswatch.h"
#include "projectfile.h"

#include <QDirIterator>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

namespace pf = projectfile;

QString trText(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

QString projectSaved() { return trText("CExposureSeries", "Projekt gespeichert"); }

// "Dateifehler: <path> konnte nicht erstellt werden", then the system's words for the reason
QString cannotCreate(const QString& path, int error) {
    return lumivo::labelled(trText("HDRMainWindow", "Dateifehler:") + " " + path + " " +
                                trText("HDRMainWindow", "konnte nicht erstellt werden"),
                            QString::fromLocal8Bit(std::strerror(error)));
}

QString shortenedNote(const QString& name) {
    return lumivo::labelled(
        trText("HDRBatchWindow", "Der Name ist für das Dateisystem zu lang und wurde gekürzt"), name);
}

// A name a file manager shows: its stem before the ending is not empty and does not begin with a dot,
// and it is the beginning of the title it was cut from, within the longest name the file system takes.
void expectVisibleStem(const QString& name, const QString& ending, const QString& title) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(name.endsWith(ending));
    const QString stem = name.chopped(ending.size());
    EXPECT_FALSE(stem.isEmpty());
    EXPECT_FALSE(name.startsWith('.'));
    EXPECT_TRUE(title.startsWith(stem));
    EXPECT_LE(QFile::encodeName(name).size(), 255);
}

// One letter under 125 accents: a single character of 251 bytes, longer than the room a name leaves
// beside an ending.
QString oneLongCharacter() { return "e" + QString(125, QChar(0x0301)); }

// --- "save project as" -------------------------------------------------------------------------------

// What happened during a save, in order: the lines reported to the progress window and the points the
// save passed.
struct SEvents {
    std::mutex lock;
    QStringList list;
};
SEvents* s_pEvents = nullptr;

void note(const QString& event) {
    if (!s_pEvents)
        return;
    std::lock_guard<std::mutex> guard(s_pEvents->lock);
    s_pEvents->list << event;
}

class ProjectNameTest : public uitest::DocumentTest {
  protected:
    void SetUp() override {
        uitest::DocumentTest::SetUp();
        s_pEvents = &m_events;
        HDRProgressThread::SetMessageTap([](const SMessage& m) {
            if (!m.text.isEmpty())
                note(m.text);
        });
        pf::SetSavePointHook([](const char* point) { note(QString("<%1>").arg(point)); });
        HDRFileDialog::SetHook([this](SFileDialogRequest& request) {
            return request.kind == SFileDialogRequest::SAVE_FILE ? QStringList{m_chosen} : QStringList();
        });
        openModified(writeBracket("bracket", 160, 120));
    }
    void TearDown() override {
        pf::SetSavePointHook(nullptr);
        HDRProgressThread::SetMessageTap(nullptr);
        s_pEvents = nullptr;
        uitest::DocumentTest::TearDown();
    }
    QStringList events() {
        std::lock_guard<std::mutex> guard(m_events.lock);
        return m_events.list;
    }
    void forgetEvents() {
        std::lock_guard<std::mutex> guard(m_events.lock);
        m_events.list.clear();
    }
    /// "Projekt speichern unter", the name given in the dialog.
    void saveAs(const QString& chosen) {
        m_chosen = chosen;
        m_pWindow->saveProjectAsAct->trigger();
    }

    SEvents m_events;
    QString m_chosen;
};

// Names whose stem takes 231 to 246 bytes, in letters of one, two and three bytes: every name the file
// system takes is saved whole, with nothing left beside it, and opens again; "Projekt gespeichert" comes
// only once the project file is in place. A name it does not take is refused before anything is written,
// and the progress window says why in the system's words.
TEST_P(ProjectNameTest, NamesNearTheLimitAreSavedOrRefusedWithTheReason) {
    struct SCase {
        QString letter;
        int count;
        bool saved;
    };
    const QString e = QString(QChar(0x00E9)), kanji = QString(QChar(0x6F22));
    const SCase cases[] = {{"a", 231, true},  {"a", 232, true},  {"a", 245, true}, {"a", 246, false},
                           {e, 116, true},    {e, 122, true},    {e, 123, false},  {kanji, 78, true},
                           {kanji, 81, true}, {kanji, 82, false}};
    int n = 0;
    for (const SCase& c : cases) {
        const QString stem = c.letter.repeated(c.count);
        SCOPED_TRACE(QString("%1 × %2 (%3 bytes)")
                         .arg(c.letter)
                         .arg(c.count)
                         .arg(QFile::encodeName(stem).size())
                         .toStdString());
        const QString folder = m_dir.filePath(QString("case%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString project = folder + "/" + stem + ".hdrLumivo";
        forgetEvents();
        uitest::ProgressLogWatch watch;
        if (!c.saved)
            watch.GrabNextAs(QString("project_name_too_long_%1_%2").arg(n).arg(formName()));
        saveAs(folder + "/" + stem);
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        if (c.saved) {
            EXPECT_EQ(entries, QStringList({stem + ".data", stem + ".hdrLumivo"}));
            EXPECT_TRUE(watch.Logs().isEmpty()) << watch.Logs().join("\n").toStdString();
            const QStringList said = events();
            EXPECT_GT(said.indexOf(projectSaved()), said.indexOf("<project file in place>"))
                << said.join("\n").toStdString();
            EXPECT_FALSE(m_pWindow->saveProjectAct->isEnabled()) << "the document is saved";
            EXPECT_EQ(pf::Check(project), pf::OPEN_OK);
            m_pWindow->openProject(project);
            ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
            EXPECT_EQ(m_pWindow->ExposureSeries()->Exposures().size(), 3u);
        } else {
            EXPECT_EQ(entries, QStringList()) << "nothing is written";
            ASSERT_EQ(watch.Logs().size(), 1) << "the window waits for the photographer to read why";
            const QString log = watch.Logs().first();
            EXPECT_TRUE(log.contains(cannotCreate(project, ENAMETOOLONG))) << log.toStdString();
            EXPECT_FALSE(log.contains(projectSaved())) << log.toStdString();
        }
    }
}

// Something stands where the project file must go (a folder of that name): all the data is written and
// put in place before that shows, and the progress window never says "Projekt gespeichert" before its
// failure, which names the reason. Nothing of the save is left behind.
TEST_P(ProjectNameTest, ProjectSavedIsSaidOnlyOnceTheProjectFileIsInPlace) {
    const QString folder = m_dir.filePath("shoot");
    const QString project = folder + "/Leuchtturm.hdrLumivo";
    ASSERT_TRUE(QDir().mkpath(project));
    QFile inside(project + "/notes.txt");
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs("project_saved_order_" + formName());
    saveAs(project); // the dialog has asked about replacing what is there
    ASSERT_EQ(watch.Logs().size(), 1) << "the window waits for the photographer to read why\n"
                                      << events().join("\n").toStdString();
    const QString log = watch.Logs().first();
    EXPECT_TRUE(log.contains(cannotCreate(project, EISDIR))) << log.toStdString();
    EXPECT_FALSE(log.contains(projectSaved())) << log.toStdString();
    const QStringList said = events();
    EXPECT_TRUE(said.contains("<new data in place>")) << "the failure came at the last step";
    EXPECT_FALSE(said.contains(projectSaved())) << said.join("\n").toStdString();
    EXPECT_TRUE(m_pWindow->saveProjectAct->isEnabled()) << "the document stays unsaved";
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Leuchtturm.hdrLumivo"});
    EXPECT_EQ(QDir(project).entryList(QDir::Files), QStringList{"notes.txt"});
}

// A "save project as" that failed leaves the document without a project of that name: the next "save
// project" asks for a name again instead of trying the refused one once more, and the name given then
// is saved.
TEST_P(ProjectNameTest, AFailedSaveAsLeavesNoRefusedNameBehind) {
    int asked = 0;
    HDRFileDialog::SetHook([&](SFileDialogRequest& request) {
        ++asked;
        return request.kind == SFileDialogRequest::SAVE_FILE ? QStringList{m_chosen} : QStringList();
    });
    const QString refused = m_dir.filePath("shoot/" + QString("a").repeated(246));
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("shoot")));
    saveAs(refused);
    ASSERT_EQ(asked, 1);
    ASSERT_TRUE(m_pWindow->saveProjectAct->isEnabled()) << "the document stays unsaved";
    EXPECT_FALSE(m_pWindow->windowTitle().contains("aaaaaaaa")) << m_pWindow->windowTitle().toStdString();
    m_chosen = m_dir.filePath("shoot/Leuchtturm");
    m_pWindow->saveProjectAct->trigger();
    EXPECT_EQ(asked, 2) << "saving asks for a name again";
    EXPECT_EQ(pf::Check(m_chosen + ".hdrLumivo"), pf::OPEN_OK);
    EXPECT_FALSE(m_pWindow->saveProjectAct->isEnabled()) << "the document is saved";
}

INSTANTIATE_TEST_SUITE_P(BothForms, ProjectNameTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

// --- names the batch and the send-to road make ------------------------------------------------------

class MadeNameTest : public batchtest::BatchTest {
  protected:
    /// The files in the export folder after handing the window's result to a program that does nothing.
    QStringList sendToProgram() {
        const QString tmp = m_dir.filePath("tmp");
        EXPECT_TRUE(QDir().mkpath(tmp));
        const QByteArray savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        const QString folder = HDRMainWindow::ExportFolder();
        m_pWindow->saveResultImageAndSendTo("/bin/true");
        qputenv("TMPDIR", savedTmp);
        return QDir(folder).entryList({"*.tiff"}, QDir::Files);
    }
};

// Two days' single pictures, each named by one letter under 125 accents, saved as TIFF: the series'
// title leaves no room for a whole character beside the ending. Both results get names a file manager shows,
// the second with the counter, and the run's log says that each name was shortened.
TEST_P(MadeNameTest, ABatchSourceNamedByOneLongCharacterGivesAVisibleShortenedName) {
    const QString source = m_dir.filePath("grapheme"), target = m_dir.filePath("out");
    const QString file = oneLongCharacter() + ".jpg";
    ASSERT_LE(QFile::encodeName(file).size(), 255) << "a name the file system takes";
    writeScene(source + "/day1", 31, {file});
    writeScene(source + "/day2", 32, {file});
    QDir().mkpath(target);
    open();
    QString title;
    m_reports.blockAtSave = 2;
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        const int tiff = window->m_pFormatCombo->findData(".tiff");
        ASSERT_GE(tiff, 0);
        window->m_pFormatCombo->setCurrentIndex(tiff);
        singlesFromTo(window, source, target);
        ASSERT_EQ(titles().size(), 2);
        title = titles().first();
        QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
        // the second result is about to be saved: the photographer reads the log
        ASSERT_TRUE(m_reports.reached.tryAcquire(1, 180000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown().filter(shortenedNote("")).isEmpty(); }, 120000));
        QTest::qWait(50);
        if (HDRProgressThread* service = HDRProgressThread::Instance())
            if (service->Window())
                apptest::saveScreenshot(service->Window(), shot("batch_name_shortened"));
        m_reports.released.release();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !window->IsBusy() && window->m_BatchExposures.isEmpty(); }, 180000));
    });
    const QStringList written = QDir(target).entryList(QDir::Files, QDir::Name), saved = savedNames();
    ASSERT_EQ(written.size(), 2) << written.join(", ").toStdString();
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()), QSet<QString>(saved.begin(), saved.end()))
        << "the log names the files written";
    for (const QString& name : written) {
        expectVisibleStem(name, name.endsWith("_0.tiff") ? "_0.tiff" : ".tiff", title);
        EXPECT_EQ(shown().count(shortenedNote(name)), 1) << shown().join("\n").toStdString();
        FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(target + "/" + name).constData(), 0);
        ASSERT_NE(bitmap, nullptr) << name.toStdString();
        EXPECT_EQ(FreeImage_GetWidth(bitmap), 600u);
        FreeImage_Unload(bitmap);
    }
}

// The end of a run whose log says that a name was shortened waits for the photographer to read it, with
// the prompt to read the log's notes and no word of an error; a run that shortened nothing ends at once,
// as ever; a run with an error ends with the error's prompt, also when it shortened a name (here the
// second result cannot be saved: a folder took its name while the run was under way).
TEST_P(MadeNameTest, TheRunsEndWaitsToBeReadWhenANameWasShortenedOrASaveFailed) {
    const QString readNotes =
        trText("HDRProgressWindow", "Bitte lesen Sie die Hinweise im Protokoll und fahren Sie dann fort.");
    const QString failed =
        trText("HDRProgressWindow", "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren");
    struct SCase {
        const char* name;
        QString file;
        bool secondSaveFails;
        QString prompt; // none: the run ends without waiting
    };
    const SCase cases[] = {
        {"names shortened", oneLongCharacter() + ".jpg", false, readNotes},
        {"no name shortened", "Leuchtturm.jpg", false, QString()},
        {"names shortened and a save failed", oneLongCharacter() + ".jpg", true, failed},
    };
    open();
    int n = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = m_dir.filePath(QString("source%1").arg(++n)),
                      target = m_dir.filePath(QString("out%1").arg(n));
        writeScene(source + "/day1", 31, {c.file});
        writeScene(source + "/day2", 32, {c.file});
        QDir().mkpath(target);
        {
            std::lock_guard<std::mutex> guard(m_reports.lock);
            m_reports.shown.clear();
            m_reports.saves = 0;
            m_reports.blockAtSave = c.secondSaveFails ? 2 : 0;
        }
        uitest::ProgressLogWatch watch;
        watch.GrabNextAs(shot(QString("batch_end_waits_%1").arg(n)));
        inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
            window->m_pFormatCombo->setCurrentIndex(window->m_pFormatCombo->findData(".tiff"));
            singlesFromTo(window, source, target);
            ASSERT_EQ(titles().size(), 2);
            if (!c.secondSaveFails) {
                runToEnd(window);
                return;
            }
            QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
            ASSERT_TRUE(m_reports.reached.tryAcquire(1, 180000));
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return shown().filter(shortenedNote("")).size() == 2; }, 120000));
            const QString second = shown().filter(shortenedNote("")).last().mid(shortenedNote("").size());
            EXPECT_TRUE(QDir(target).mkdir(second)) << second.toStdString();
            m_reports.released.release();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window->IsBusy(); }, 180000));
            EXPECT_EQ(titles().size(), 1) << "the series whose result was lost stays for another start";
        });
        if (c.prompt.isEmpty()) {
            EXPECT_TRUE(watch.Logs().isEmpty()) << watch.Logs().join("\n").toStdString();
            EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 2);
            continue;
        }
        if (watch.Logs().size() != 1) {
            ADD_FAILURE() << "the end waits once to be read:\n" << shown().join("\n").toStdString();
            continue; // every case is tried
        }
        const QString log = watch.Logs().first();
        EXPECT_EQ(log.count(shortenedNote("")), 2) << log.toStdString();
        EXPECT_TRUE(log.endsWith(c.prompt)) << log.toStdString();
        EXPECT_FALSE(log.contains(c.prompt == failed ? readNotes : failed)) << log.toStdString();
    }
}

// The same picture opened in the main window and handed to a program: the file it gets is named by the
// picture, shortened within its one character, never ".tiff" alone.
TEST_P(MadeNameTest, SendingAPictureNamedByOneLongCharacterGivesAVisibleName) {
    const QString folder = m_dir.filePath("single");
    writeScene(folder, 33, {oneLongCharacter() + ".jpg"});
    open()->loadImage(folder + "/" + oneLongCharacter() + ".jpg");
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    const QStringList written = sendToProgram();
    ASSERT_EQ(written.size(), 1) << written.join(", ").toStdString();
    expectVisibleStem(written.first(), ".tiff", oneLongCharacter());
}

// Three exposures named "IMG_" and an emoji each: the common beginning of their names is "IMG_", never half
// of an emoji's pair of surrogates, wherever it names something: the batch's series and its result, the
// names "save project as" and "save result" propose, and the file the send-to road writes.
TEST_P(MadeNameTest, EmojiNamesShareOnlyTheirWholeBeginning) {
    const QStringList files{"IMG_\U0001F600.jpg", "IMG_\U0001F601.jpg", "IMG_\U0001F602.jpg"};
    const QString title = QString::fromUtf8("IMG_\U0001F600_\U0001F601_\U0001F602");
    const QString source = m_dir.filePath("faces"), target = m_dir.filePath("out");
    writeScene(source, 41, files);
    QDir().mkpath(target);
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        groupedFromTo(window, 3, source, target);
        EXPECT_EQ(titles(), QStringList{title});
        runToEnd(window);
    });
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{title + ".jpg"});

    QStringList proposed;
    HDRFileDialog::SetHook([&](SFileDialogRequest& request) {
        if (request.kind == SFileDialogRequest::SAVE_FILE)
            proposed << QFileInfo(request.start).fileName();
        return QStringList(); // the photographer cancels
    });
    QStringList paths;
    for (const QString& f : files)
        paths << source + "/" + f;
    m_pWindow->loadExposureLatitude(paths);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    m_pWindow->saveProjectAsAct->trigger();
    m_pWindow->saveResultImageAct->trigger();
    EXPECT_EQ(proposed, QStringList({title, title}));
    EXPECT_EQ(sendToProgram(), QStringList{title + ".tiff"});
}

INSTANTIATE_TEST_SUITE_P(BothForms, MadeNameTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
