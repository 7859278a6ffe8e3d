// The main window's own reactions while a document is open, through the real window offscreen: a new
// colour theme re-styling what is on screen at once, the reset command with a series, and the stage
// while a project is being opened.
#include "document_fixture.h"

#include "MP_state.h"
#include "app_fixture.h"
#include "hdrcomparedockwidget.h"
#include "hdrcomparelabel.h"
#include "hdrdocks.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrstyleselectwindow.h"
#include "ppassistant_structure.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

using lumivo::BuildForm;

class MainWindowDocumentTest : public uitest::DocumentTest {
  protected:
    /// What the theme's codes stand for now.
    QString themed(const QString& codes) const { return m_pWindow->ReplaceStyleSheetCodes(codes); }
    QString frameSheet() const { return m_pWindow->m_pImagePreview->m_pScrollArea->styleSheet(); }
    /// A frame line of the expert panel's structure group.
    QWidget* panelLine() const {
        return m_pWindow->m_pPostProcessingDockWidget->StructureGroup()->Separator(0);
    }
    /// The compare window's letterbox beside the picture, as 0xRRGGBB.
    int compareBackground() const {
        const QImage shown = m_pWindow->m_pCompareDock->m_pCompareLabel->pixmap().toImage();
        return shown.isNull() ? -1 : int(shown.pixel(0, 0) & 0xffffff);
    }
};

// A new theme re-styles at once what drew itself in the old one: the preview's frame, the expert panel's
// frame lines, the compare window's surround; the applied preset stays applied and highlighted. The later
// form does the same for a colour of the user's own.
TEST_P(MainWindowDocumentTest, NewThemeRestylesWhatIsOnScreenAtOnce) {
    openModified(writeBracket("bracket", 320, 240));
    m_pWindow->show();
    m_pWindow->compareWindowAct->trigger(); // the user opens the compare window
    ASSERT_FALSE(m_pWindow->IsCreationStage());
    HDRPresetGroupBox* applied = m_pWindow->m_pPresetsDockWidget->GetSelectedPresetGroupBox();
    ASSERT_NE(applied, nullptr);
    ASSERT_EQ(m_pWindow->m_pCurrentPostProcessing, applied->m_pPostProcessing);

    const QString frameCode = "#STYLE_BACKGROUND", lineCode = "border: 1px solid #STYLE_BORDERCOLOR+1;";
    const QString oldFrame = themed(frameCode), oldLine = themed(lineCode);
    ASSERT_TRUE(frameSheet().contains(oldFrame));
    ASSERT_EQ(panelLine()->styleSheet(), oldLine);
    const int oldSurround = MP_UI_GetBackgroundColor();
    ASSERT_EQ(compareBackground(), oldSurround);

    const auto restyledAtOnce = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NE(themed(frameCode), oldFrame);
        EXPECT_TRUE(frameSheet().contains(themed(frameCode))) << frameSheet().toStdString();
        EXPECT_FALSE(frameSheet().contains(oldFrame));
        EXPECT_NE(themed(lineCode), oldLine);
        EXPECT_EQ(panelLine()->styleSheet(), themed(lineCode));
        EXPECT_NE(MP_UI_GetBackgroundColor(), oldSurround);
        EXPECT_EQ(compareBackground(), MP_UI_GetBackgroundColor());
        EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, applied->m_pPostProcessing);
        EXPECT_TRUE(applied->IsLabelHighlighted());
        EXPECT_FALSE(m_pWindow->IsCreationStage());
    };
    m_pWindow->styleSheetAct[3]->trigger(); // "StyleSheet 4", the bright one
    restyledAtOnce("StyleSheet 4");
    apptest::saveScreenshot(m_pWindow.get(), "mainwindow_theme4_" + formName());
    apptest::saveScreenshot(m_pWindow->m_pCompareDock, "comparedock_theme4_" + formName());

    if (GetParam() != BuildForm::Later)
        return;
    // The free style: a colour picked in its window and confirmed.
    m_pWindow->styleSheetAct[2]->trigger(); // back to the start theme
    ASSERT_EQ(themed(frameCode), oldFrame);
    HDRStyleSelectWindow* select = m_pWindow->m_pStyleSelectWindow;
    QTimer::singleShot(0, [select] {
        QTest::mouseClick(select->ColorField(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 30));
        select->ConfirmButton()->click();
    });
    m_pWindow->styleSheetAct[7]->trigger();
    ASSERT_EQ(m_pWindow->StyleCode(), 99);
    restyledAtOnce("free style");
    apptest::saveScreenshot(m_pWindow.get(), "mainwindow_free_style_document_later");
}

// In the HDR stage a new theme draws the shown picture again.
TEST_P(MainWindowDocumentTest, NewThemeRedrawsTheMergedPicture) {
    openModified(writeBracket("bracket", 320, 240));
    m_pWindow->editExposureLatitudeAct->trigger();
    ASSERT_TRUE(m_pWindow->IsCreationStage());
    const int pictures = m_pWindow->m_pImagePreview->PixmapCount();
    m_pWindow->styleSheetAct[3]->trigger();
    EXPECT_EQ(m_pWindow->m_pImagePreview->PixmapCount(), pictures + 1);
    EXPECT_TRUE(m_pWindow->IsCreationStage());
    m_pWindow->styleSheetAct[3]->trigger(); // the stored theme again: nothing is re-styled
    EXPECT_EQ(m_pWindow->m_pImagePreview->PixmapCount(), pictures + 1);
}

// With a series the reset command gives the information dock its fixed size, and it switches the
// preview's additional functions off.
TEST_P(MainWindowDocumentTest, ResetWithASeriesFixesTheInfoDockAndHidesTheAdditionalFunctions) {
    openModified(writeBracket("bracket", 320, 240));
    m_pWindow->show();
    HDRImagePreview* preview = m_pWindow->m_pImagePreview;
    preview->m_pAdditionalButton->click();
    ASSERT_TRUE(preview->IsAdditionalChecked());
    m_pWindow->restoreDefaultWindowStateAct->trigger();
    EXPECT_TRUE(m_pWindow->m_pInfoDockWidget->IsFixedSize());
    EXPECT_FALSE(preview->m_pAdditionalButton->isChecked());
}

// Opening a project saved in the HDR stage restores the expert panel's category buttons by clicking them;
// the window does not switch to tone mapping meanwhile, not even for a moment.
TEST_P(MainWindowDocumentTest, OpeningAProjectStaysOutOfTheStageItRestoresTheButtonsOf) {
    openModified(writeBracket("bracket", 320, 240));
    HDRPostProcessingDockWidget* expert = m_pWindow->m_pPostProcessingDockWidget;
    QPushButton* category = expert->FilterButton(HDRPostProcessingDockWidget::FILTER_ENHANCE);
    ASSERT_TRUE(category->isChecked()) << "every category is shown in a new document";
    category->click();
    ASSERT_FALSE(category->isChecked());
    m_pWindow->editExposureLatitudeAct->trigger();
    ASSERT_TRUE(m_pWindow->IsCreationStage());
    const QString project = m_dir.filePath("stage.hdrLumivo");
    HDRFileDialog::SetHook([project](SFileDialogRequest&) { return QStringList{project}; });
    m_pWindow->saveProjectAs();
    ASSERT_TRUE(QFile::exists(project));

    m_pWindow->newProjectAct->trigger(); // the start page, every category shown again
    ASSERT_TRUE(category->isChecked());
    QSignalSpy toneMapping(m_pWindow->postProcessingAct, &QAction::toggled);
    m_pWindow->openProject(project);
    ASSERT_EQ(m_pWindow->ProjectPath(), project);
    EXPECT_FALSE(category->isChecked()) << "the project's category choice";
    EXPECT_EQ(toneMapping.count(), 0);
    EXPECT_TRUE(m_pWindow->IsCreationStage());
    EXPECT_TRUE(m_pWindow->editExposureLatitudeAct->isChecked());
    EXPECT_FALSE(expert->windowTitle().startsWith(">> "));
}

INSTANTIATE_TEST_SUITE_P(BothForms, MainWindowDocumentTest,
                         ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& form) {
                             return std::string(form.param == BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
