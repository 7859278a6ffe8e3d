// The batch window's look in each form: the sizes of its rows and buttons, the series area that follows
// the screen (first form) or the main window (later form), the hover preview in the information column
// or floating above the thumbnail, the later form's RAW preparation, and the post-processing panel's
// structure type, held at 0 while the window is open.
#include "batch_fixture.h"

#include "hdrdocks.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "mainwindowlink.h"
#include "ppassistant_structure.h"
#include "ui_input.h"

#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

class BatchFormTest : public batchtest::BatchTest {};

/// The window's label with that caption (the source text, translated as the window shows it).
QLabel* labelOf(QWidget* window, const char* caption) {
    const QString text = QCoreApplication::translate("HDRBatchWindow", caption);
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    ADD_FAILURE() << "no label " << caption;
    return nullptr;
}

/// Points at a widget and leaves it again, as the mouse does.
void enter(QWidget* widget) {
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent event(inside, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &event);
}
void leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

TEST_P(BatchFormTest, RowsButtonsAndSeriesAreaFollowTheForm) {
    open();
    m_pWindow->resize(1280, 1000);
    const int screen = QGuiApplication::primaryScreen()->geometry().height();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        for (const char* caption : {"Quellordner:", "Zuordnung:", "Zielordner:", "Zielformat:",
                                    "HDR Voreinstellung:", "PP Voreinstellung:"})
            if (QLabel* label = labelOf(window, caption)) {
                EXPECT_EQ(label->width(), later() ? 100 : 125) << caption;
            }
        for (QPushButton* button : {window->m_pCancelButton, window->m_pStartButton, window->m_pCloseButton})
            EXPECT_EQ(button->size(), later() ? QSize(76, 34) : QSize(106, 34));
        for (QPushButton* button :
             {window->m_pAllActiveButton, window->m_pAllInactiveButton, window->m_pOnePicSeriesButton})
            EXPECT_EQ(button->size(), later() ? QSize(200, 18) : QSize(250, 18));
        if (later()) {
            // the preparation stands first in the processing row, beside the two presets
            QPushButton* prepare = window->m_pPrepareButton;
            ASSERT_NE(prepare, nullptr);
            EXPECT_TRUE(prepare->isVisible());
            EXPECT_EQ(prepare->size(), QSize(64, 24));
            EXPECT_FALSE(prepare->icon().isNull());
            EXPECT_TRUE(prepare->text().isEmpty());
            EXPECT_EQ(prepare->toolTip(),
                      "<H4><p>" + QCoreApplication::translate("HDRBatchWindow", "Tooltip HDR Vorbereiten") +
                          "</p></H4><p></p>");
            EXPECT_EQ(prepare->parentWidget(), window->m_pProcessingGroupBox);
            QLabel* caption = labelOf(window, "HDR Vorbereitung:");
            ASSERT_NE(caption, nullptr);
            const auto middle = [](QWidget* w) { return w->geometry().center().y(); };
            EXPECT_LT(caption->geometry().right(), prepare->geometry().left());
            EXPECT_LT(prepare->geometry().right(), window->m_pHDRPresetCombo->geometry().left());
            EXPECT_NEAR(middle(prepare), middle(window->m_pHDRPresetCombo), 3);
            EXPECT_NEAR(middle(prepare), middle(window->m_pPPPresetCombo), 3);
            EXPECT_EQ(labelOf(window, "PP Voreinstellung:")->alignment() & Qt::AlignHorizontal_Mask,
                      Qt::AlignRight);
            // the series area takes the main window's height less 440 pixels
            EXPECT_EQ(window->m_pSeriesScrollArea->height(), 1000 - 440);
        } else {
            EXPECT_EQ(window->m_pPrepareButton, nullptr);
            EXPECT_EQ(window->m_pSeriesScrollArea->height(), screen > 899 ? 405 : 315);
        }
        apptest::saveScreenshot(window, shot("batch_window_layout"));
    });
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        EXPECT_EQ(window->m_pSeriesScrollArea->height(), later() ? 1000 - 300 : (screen > 899 ? 505 : 415));
        EXPECT_TRUE(window->m_pCloseButton->isVisible());
        apptest::saveScreenshot(window, shot("batch_window_browser_layout"));
    });
    if (!later())
        return;
    // a low main window: the series area keeps its least heights
    m_pWindow->resize(1280, 700);
    inBatchWindow(m_pWindow->batchProcessingAct,
                  [&](HDRBatchWindow* window) { EXPECT_EQ(window->m_pSeriesScrollArea->height(), 315); });
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct,
                  [&](HDRBatchWindow* window) { EXPECT_EQ(window->m_pSeriesScrollArea->height(), 415); });
}

TEST_P(BatchFormTest, HoverPreviewCoversNoControl) {
    const QString source = writeSingles("hover", {"A.jpg", "B.jpg"});
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(1));
        choose(window->m_pSourceButton, source);
        ASSERT_EQ(titles().size(), 2);
        QLabel* preview = HDRBatchWindow::s_pPreviewLabel;
        ASSERT_NE(preview, nullptr);
        HDRExposureLabel* thumbnail = window->m_BatchExposures[0]->Thumbnail(0);
        const QPixmap picture = thumbnail->pixmap();
        ASSERT_FALSE(picture.isNull());

        enter(thumbnail);
        EXPECT_EQ(preview->pixmap().cacheKey(), picture.cacheKey());
        EXPECT_EQ(preview->size(), picture.size());
        if (later()) {
            // a window of its own, centred over the thumbnail, its lower edge 10 pixels above it
            EXPECT_TRUE(preview->isWindow());
            EXPECT_TRUE(preview->isVisible());
            const QPoint corner = thumbnail->mapToGlobal(QPoint(0, 0));
            EXPECT_EQ(preview->geometry().left(), corner.x() + thumbnail->width() / 2 - preview->width() / 2);
            EXPECT_EQ(preview->geometry().bottom() + 1 + 10, corner.y());
            apptest::saveScreenshot(preview, shot("batch_hover_preview"));
        } else {
            // in the information column, below its button, and over none of the dialog's controls
            EXPECT_FALSE(preview->isWindow());
            // the dialog grows with it once its layout has run
            EXPECT_TRUE(QTest::qWaitFor([&] { return window->rect().contains(preview->geometry()); }, 120000))
                << "preview at " << ::testing::PrintToString(preview->geometry()) << " in a dialog of "
                << ::testing::PrintToString(window->rect());
            const QRect at = preview->geometry();
            EXPECT_GE(at.left(), window->InfoButton()->geometry().left());
            EXPECT_GE(at.top(), window->InfoButton()->geometry().bottom());
            for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (control != preview && !control->isWindow() && control->isVisible()) {
                    EXPECT_FALSE(control->geometry().intersects(at))
                        << control->metaObject()->className() << " " << control->objectName().toStdString();
                }
            }
            apptest::saveScreenshot(window, shot("batch_hover_preview"));
        }

        leave(thumbnail);
        EXPECT_TRUE(preview->pixmap().isNull());
        if (later()) {
            EXPECT_FALSE(preview->isVisible());
        } else {
            EXPECT_EQ(preview->size(), QSize(1, 1));
        }
    });
    EXPECT_FALSE(HDRBatchWindow::s_pPreviewLabel->isVisible() && HDRBatchWindow::s_pPreviewLabel->isWindow())
        << "no preview floats after the window has closed";
}

TEST_P(BatchFormTest, StructureTypeIsHeldAtNoneWhileTheWindowIsOpen) {
    open();
    ASSERT_NE(g_pHDRPostProcessingDockWidget, nullptr);
    HDRPPStructureAssistant* structure = g_pHDRPostProcessingDockWidget->StructureGroup();
    ASSERT_NE(structure, nullptr);
    structure->TypButton(3)->click();
    ASSERT_EQ(structure->getStructureType(), 3);
    for (QAction* action : {m_pWindow->batchProcessingAct, m_pWindow->exposureSeriesBrowseAct})
        inBatchWindow(action, [&](HDRBatchWindow*) { EXPECT_EQ(structure->getStructureType(), 0); });
    EXPECT_EQ(structure->getStructureType(), 3) << "closing gives the panel its structure type back";
}

// The first form opens the RAW development window before the batch window (the main window's entry);
// the later form has its own button for it in the batch window.
class BatchLaterTest : public batchtest::BatchTest {};

TEST_P(BatchLaterTest, PreparationButtonOpensTheRawWindowBesideTheBatch) {
    open();
    auto* raw = m_pWindow->findChild<HDRRAWDevelopmentWindow*>();
    ASSERT_NE(raw, nullptr);
    IHDRMainWindowLink* link = IHDRMainWindowLink::Get();
    ASSERT_NE(link, nullptr);
    const auto dockText = [link] {
        QTextDocument document;
        document.setHtml(link->InfoDockHtml());
        return document.toPlainText();
    };
    const QString dockBefore = dockText();
    ASSERT_FALSE(g_pRAWDevelopment->groupChecked(CRAWDevelopmentOptions::GROUP_DEGHOST));
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        const bool infoShown = window->InfoButton()->isChecked();
        QTest::mouseClick(window->m_pPrepareButton, Qt::LeftButton);
        // shown beside the batch window, which is not left
        ASSERT_TRUE(raw->isVisible());
        EXPECT_TRUE(window->isVisible());
        // de-ghosting for the batch, and the information area switched as the photographer likes it
        uitest::clickCheck(raw->m_pDeGhostGroup);
        ASSERT_TRUE(raw->m_pDeGhostGroup->isChecked());
        QTest::mouseClick(raw->InfoButton(), Qt::LeftButton);
        QTest::mouseClick(raw->m_pConfirmButton, Qt::LeftButton);
        EXPECT_FALSE(raw->isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(g_pRAWDevelopment->groupChecked(CRAWDevelopmentOptions::GROUP_DEGHOST));
        // the batch window's information area follows the choice made in the RAW window
        EXPECT_EQ(link->IsShowInfoActChecked(), !infoShown);
        EXPECT_EQ(window->InfoButton()->isChecked(), !infoShown);
        EXPECT_EQ(window->InfoBrowser()->isVisible(), !infoShown);
        EXPECT_TRUE(m_pWindow->m_pInfoDockWidget->isHidden()) << "the dock stays hidden behind the batch";
        apptest::saveScreenshot(window, shot("batch_window_after_preparation"));
    });
    EXPECT_EQ(dockText(), dockBefore) << "closing the batch window gives the dock its text back";
}

INSTANTIATE_TEST_SUITE_P(BothForms, BatchFormTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);
INSTANTIATE_TEST_SUITE_P(LaterForm, BatchLaterTest, ::testing::Values(lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
