// The document's modified mark through the real main window: the user's changes in the panels enable
// "Projekt speichern" and mark the title, New, Open and Quit then ask before anything is lost, and
// saving and opening a project leave the document unmodified until the next change.
#include "document_fixture.h"

#include "decisions.h"
#include "hdrexposuregroupbox.h"
#include "hdrmainwindow_project.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "ui_input.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include <functional>

using uitest::DocumentTest;

namespace {

QString s_ProjectChoice;
QStringList chooseProject(SFileDialogRequest&) { return {s_ProjectChoice}; }

/// Takes the file dialogs' hook away again, whatever the test ends with.
struct SProjectDialog {
    explicit SProjectDialog(const QString& path) {
        s_ProjectChoice = path;
        HDRFileDialog::SetHook(&chooseProject);
    }
    ~SProjectDialog() { HDRFileDialog::SetHook(nullptr); }
};

} // namespace

// A question the user has to answer writes what it asks into the log, where a start held by it shows
// why: the save question on "Neu" with unsaved work, answered here with "Abbrechen" as the user does.
TEST_P(DocumentTest, TheSaveQuestionWritesWhatItAsksIntoTheLog) {
    CExposureSeries* document = openModified(writeBracket());
    ASSERT_NE(document, nullptr);
    HDRMessageBox::SetDecisionHook(nullptr);
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget());
            box && box->CancelButton())
            QTest::mouseClick(box->CancelButton(), Qt::LeftButton);
    });
    answer.start();
    testing::internal::CaptureStdout();
    m_pWindow->newProjectAct->trigger();
    const std::string log = testing::internal::GetCapturedStdout();
    answer.stop();
    EXPECT_EQ(m_pWindow->ExposureSeries(), document) << "cancelled: the work stays";
    const QString line =
        "Message box: " + QCoreApplication::translate("HDRMainWindow", "Warnung") + ": " +
        QCoreApplication::translate("HDRMainWindow", "Projekt nicht gespeichert. Speichern?") + "\n";
    EXPECT_NE(log.find(line.toStdString()), std::string::npos) << log;
}

TEST_P(DocumentTest, UserChangesMarkTheDocumentAndNewOpenAndQuitAskBeforeDroppingIt) {
    HDRMainWindow* w = open();
    w->resize(1000, 700);
    w->show();
    w->loadExposureLatitude(writeBracket());
    ASSERT_NE(w->ExposureSeries(), nullptr);
    const QString project = m_dir.filePath("work.hdrLumivo");
    const SProjectDialog dialog(project);

    // "Projekt speichern" on work that has no project yet asks for the file and clears the mark
    ASSERT_TRUE(w->saveProjectAct->isEnabled());
    w->saveProjectAct->trigger();
    ASSERT_EQ(w->ProjectPath(), project);
    ASSERT_FALSE(w->saveProjectAct->isEnabled());
    const QString savedTitle = w->windowTitle();
    ASSERT_TRUE(savedTitle.endsWith(" - " + project)) << savedTitle.toStdString();
    const QString markedTitle = QString(savedTitle).replace(" - " + project, " - *" + project);

    // the saved work is dropped for the project without a question and comes back unmodified
    uitest::resetQuestions(-1);
    w->openProjectAct->trigger();
    EXPECT_EQ(uitest::questions().asked, 0);
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_FALSE(w->saveProjectAct->isEnabled());
    EXPECT_EQ(w->windowTitle(), savedTitle);

    struct SChange {
        const char* what;
        bool creationStage;
        std::function<void(HDRMainWindow*)> make;
    };
    const SChange changes[] = {
        {"operator slider", true,
         [](HDRMainWindow* win) {
             HDROperatorDockWidget* ops = win->m_pHDROperatorDock;
             uitest::userSets(ops->Slider(unsigned(ops->OperatorList()->currentRow()), 3), 0.85f);
         }},
        {"exposure check box", true,
         [](HDRMainWindow* win) { uitest::clickCheck(win->m_pExposureSeriesDock->Row(1)); }},
        {"exposure weight", true,
         [](HDRMainWindow* win) {
             uitest::userSets(win->m_pExposureSeriesDock->Row(2)->WeightSlider(), 0.2f);
         }},
        {"preset tile", false,
         [](HDRMainWindow* win) {
             QTest::mouseClick(win->m_pPresetsDockWidget->GetPresetGroupBox(2)->m_pLabel, Qt::LeftButton);
         }},
    };
    for (const SChange& change : changes) {
        SCOPED_TRACE(change.what);
        (change.creationStage ? w->editExposureLatitudeAct : w->postProcessingAct)->trigger();
        ASSERT_EQ(w->IsCreationStage(), change.creationStage);
        w->saveProjectAct->trigger(); // the stage's own recalculation is saved with the rest
        ASSERT_FALSE(w->saveProjectAct->isEnabled());
        ASSERT_EQ(w->windowTitle(), savedTitle);
        change.make(w);
        EXPECT_TRUE(w->saveProjectAct->isEnabled());
        EXPECT_EQ(w->windowTitle(), markedTitle);
    }
    QApplication::processEvents();
    EXPECT_TRUE(apptest::saveScreenshot(w, "document_modified_" + formName()));

    // "Abbrechen" keeps the modified document as it is, whichever command asked
    CExposureSeries* document = w->ExposureSeries();
    const std::vector<unsigned short> before = merged();
    for (QAction* command : {w->newProjectAct, w->openProjectAct, w->exitAct}) {
        SCOPED_TRACE(command->objectName().toStdString());
        uitest::resetQuestions(-1);
        command->trigger();
        EXPECT_EQ(uitest::questions().asked, 1);
        EXPECT_EQ(uitest::questions().withCancel, 1);
        EXPECT_EQ(w->ExposureSeries(), document);
        EXPECT_EQ(merged(), before);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->saveProjectAct->isEnabled());
        EXPECT_EQ(w->windowTitle(), markedTitle);
    }

    // "Nein", and the project opens unmodified, in the stage it was saved in; a change marks it again
    uitest::resetQuestions(0);
    w->openProjectAct->trigger();
    EXPECT_EQ(uitest::questions().asked, 1);
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_EQ(w->ProjectPath(), project);
    EXPECT_FALSE(w->IsCreationStage());
    EXPECT_FALSE(w->saveProjectAct->isEnabled());
    EXPECT_EQ(w->windowTitle(), savedTitle);
    QTest::mouseClick(w->m_pPresetsDockWidget->GetPresetGroupBox(3)->m_pLabel, Qt::LeftButton);
    EXPECT_TRUE(w->saveProjectAct->isEnabled());
    EXPECT_EQ(w->windowTitle(), markedTitle);

    // "Ja" on quitting saves the project first (the file is written anew), then the window closes
    ASSERT_TRUE(QFile::remove(project));
    uitest::resetQuestions(1);
    w->exitAct->trigger();
    EXPECT_EQ(uitest::questions().asked, 1);
    EXPECT_TRUE(QFileInfo(project).isFile());
    EXPECT_FALSE(w->saveProjectAct->isEnabled());
    EXPECT_FALSE(w->isVisible());
}

namespace {

/// The file dialogs as a user answers them here: the project save dialog cancelled (empty) or given a
/// place the project cannot be written to, every open dialog given the other bracket.
struct SSaveAnswer {
    QString saveTo;
    QStringList openFiles;
    int saveDialogs = 0;
};
SSaveAnswer s_SaveAnswer;
QStringList answerSaveDialog(SFileDialogRequest& request) {
    if (request.kind != SFileDialogRequest::SAVE_FILE)
        return s_SaveAnswer.openFiles;
    ++s_SaveAnswer.saveDialogs;
    return s_SaveAnswer.saveTo.isEmpty() ? QStringList() : QStringList{s_SaveAnswer.saveTo};
}

} // namespace

// "Ja" to the save question, then the save dialog cancelled or a save that fails: no project was written,
// so every road that would drop the work (quitting from the menu or by closing the window, New, Open,
// loading a series or a single image by their keys) keeps the window and the work, as "Abbrechen" does.
TEST_P(DocumentTest, AYesWhoseSaveWroteNoProjectKeepsTheWorkOnEveryRoad) {
    HDRMainWindow* w = open();
    w->resize(1000, 700);
    w->show();
    const QStringList bracket = writeBracket();
    w->loadExposureLatitude(bracket);
    CExposureSeries* document = w->ExposureSeries();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(w->saveProjectAct->isEnabled());
    const QString markedTitle = w->windowTitle();
    const std::vector<unsigned short> before = merged();
    // a place no project can be written: its folder is a file
    {
        QFile file(m_dir.filePath("notafolder"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("a file, not a folder") > 0);
    }
    const QString unwritable = m_dir.filePath("notafolder/work.hdrLumivo");
    s_SaveAnswer = SSaveAnswer();
    s_SaveAnswer.openFiles = writeBracket("other");
    HDRFileDialog::SetHook(&answerSaveDialog);

    struct SRoad {
        const char* name;
        std::function<void()> take;
    };
    const SRoad roads[] = {
        {"Quit from the menu", [&] { EXPECT_TRUE(uitest::chooseFromMenu(w, w->exitAct)); }},
        {"window closed", [&] { w->windowHandle()->close(); }},
        {"Ctrl+N", [&] { QTest::keyClick(w->windowHandle(), Qt::Key_N, Qt::ControlModifier); }},
        {"Ctrl+O", [&] { QTest::keyClick(w->windowHandle(), Qt::Key_O, Qt::ControlModifier); }},
        {"Ctrl+L", [&] { QTest::keyClick(w->windowHandle(), Qt::Key_L, Qt::ControlModifier); }},
        {"Ctrl+I", [&] { QTest::keyClick(w->windowHandle(), Qt::Key_I, Qt::ControlModifier); }},
    };
    for (const QString& saveTo : {QString(), unwritable}) {
        for (const SRoad& road : roads) {
            SCOPED_TRACE(std::string(road.name) +
                         (saveTo.isEmpty() ? ", dialog cancelled" : ", save failed"));
            uitest::resetQuestions(1);
            s_SaveAnswer.saveTo = saveTo;
            s_SaveAnswer.saveDialogs = 0;
            // the photographer works in the window again (the window system makes it the active one)
            ASSERT_TRUE(uitest::activate(w));
            road.take();
            QApplication::processEvents();
            EXPECT_EQ(uitest::questions().asked, 1);
            EXPECT_EQ(s_SaveAnswer.saveDialogs, 1) << "\"Ja\" asks where to save";
            EXPECT_TRUE(w->isVisible());
            ASSERT_EQ(w->ExposureSeries(), document) << "the work was dropped";
            ASSERT_EQ(int(document->Exposures().size()), 3);
            EXPECT_EQ(document->Exposures().front()->GetFilePath(), bracket.front());
            EXPECT_EQ(merged(), before);
            EXPECT_TRUE(w->saveProjectAct->isEnabled()) << "the work is still unsaved";
            EXPECT_EQ(w->windowTitle(), markedTitle);
            EXPECT_TRUE(w->ProjectPath().isEmpty());
        }
    }
    EXPECT_FALSE(QFileInfo::exists(unwritable));
}
