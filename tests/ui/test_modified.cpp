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
