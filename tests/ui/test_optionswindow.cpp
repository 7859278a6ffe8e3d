// The options window through the real main window: the stored values bounded by the controls, the undo
// limits of the later form, the language list, and one recalculation after applied settings.
#include "document_fixture.h"

#include "app_fixture.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "hdrexposuredockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using uitest::DocumentTest;

namespace {

class OptionsWindowTest : public DocumentTest {
  protected:
    void TearDown() override {
        HDROptionsWindow::SetDecisionHook(nullptr);
        DocumentTest::TearDown();
    }
    static QSettings stored() { return QSettings(HDROptionsWindow::SettingsFile(), QSettings::IniFormat); }
    /// Opens the window from its action; the user's part happens in `act`.
    void runOptions(const std::function<void(HDROptionsWindow*)>& act) {
        HDROptionsWindow::SetDecisionHook([&](HDROptionsWindow* w) {
            w->show();
            act(w);
            return int(QDialog::Accepted);
        });
        m_pWindow->propertiesAct->trigger();
    }
};

TEST_P(OptionsWindowTest, StoredGammaIsBoundedByItsControl) {
    const struct { double stored, shown; } cases[] = {{12.0, 9.9}, {0.04, 0.1}, {3.3, 3.3}};
    for (const auto& c : cases) {
        {
            QSettings file(HDROptionsWindow::SettingsFile(), QSettings::IniFormat);
            file.setValue("gamma/value", c.stored);
        }
        open();
        EXPECT_NEAR(g_pOptionsWindow->m_pGammaSpinBox->value(), c.shown, 1e-9) << c.stored;
        EXPECT_NEAR(stored().value("gamma/value").toDouble(), c.shown, 1e-9) << "start-up writes it back";
        m_pWindow.reset();
    }
}

TEST_P(OptionsWindowTest, WindowShowsOnePageWithItsVisibleGroups) {
    open();
    auto* w = m_pWindow->findChild<HDROptionsWindow*>("options_window");
    ASSERT_EQ(w, g_pOptionsWindow);
    const bool later = GetParam() == lumivo::BuildForm::Later;
    runOptions([&](HDROptionsWindow* window) {
        EXPECT_EQ(window->m_pTabWidget->count(), 1);
        EXPECT_FALSE(window->m_pApplyButton->isEnabled()) << "each showing starts without changes";
        QStringList shown;
        for (QGroupBox* group : window->findChildren<QGroupBox*>())
            if (group->isVisible())
                shown << group->title();
        shown.sort();
        const QStringList expected = {QCoreApplication::translate("HDROptionsWindow", "Externe Programme"),
                                      QCoreApplication::translate("HDROptionsWindow", "Sprache"),
                                      QCoreApplication::translate("HDROptionsWindow", "Standardpfade")};
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        EXPECT_EQ(shown, sortedExpected);
        EXPECT_TRUE(window->m_pExternals[0]->isVisible());
        EXPECT_FALSE(window->m_pExternals[1]->isVisible());
        apptest::saveScreenshot(window, "options_window_" + formName());
        // A typed folder enables "Übernehmen"; "Abbrechen" brings back the stored one.
        QTest::keyClicks(window->m_pPaths[HDROptionsWindow::PATH_SERIES], "/nowhere");
        EXPECT_TRUE(window->m_pApplyButton->isEnabled());
        QTest::mouseClick(window->m_pCancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(w->m_pPaths[HDROptionsWindow::PATH_SERIES]->text(), QString());
    // The first start wrote every key of the form.
    const QSettings file = stored();
    EXPECT_EQ(file.contains("compression/undoamountindex"), later);
    if (later) {
        EXPECT_EQ(file.value("compression/undoamountindex").toInt(), 5);
        EXPECT_TRUE(file.value("compression/undosave").toBool());
    } else {
        EXPECT_EQ(file.value("external/editor_cs6").toString(), "com.adobe.photoshop");
    }
}

TEST_P(OptionsWindowTest, UndoAmountGivesTheMostUndoLevels) {
    if (GetParam() != lumivo::BuildForm::Later) {
        open();
        EXPECT_EQ(g_pOptionsWindow->m_pUndoMaxAmount, nullptr) << "the first form has no undo levels";
        return;
    }
    {
        QSettings file(HDROptionsWindow::SettingsFile(), QSettings::IniFormat);
        file.setValue("compression/undoamountindex", 3);
    }
    open();
    EXPECT_EQ(g_pOptionsWindow->GetMaxUndoLevels(), 20) << "the stored choice";
    const int levels[] = {1, 5, 10, 20, 50, 134217727};
    runOptions([&](HDROptionsWindow* w) {
        for (int i = 0; i < 6; ++i) {
            w->m_pUndoMaxAmount->setCurrentIndex(i); // the user's choice in the combo
            EXPECT_EQ(w->GetMaxUndoLevels(), levels[i]) << i;
        }
        w->m_pUndoMaxAmount->setCurrentIndex(1);
        QTest::mouseClick(w->m_pConfirmButton, Qt::LeftButton);
    });
    EXPECT_EQ(stored().value("compression/undoamountindex").toInt(), 1);
    EXPECT_GE(g_pOptionsWindow->m_pUndoSafetyMemSpinBox->value(), 1.0);
}

TEST_P(OptionsWindowTest, LanguageListShowsTheCataloguesPresent) {
    open();
    HDROptionsWindow* w = g_pOptionsWindow;
    QStringList listed, present;
    for (int i = 0; i < w->m_pLanguageCombo->count(); ++i)
        listed << w->m_pLanguageCombo->itemData(i).toString();
    for (const QString& locale : COptions::Locales())
        if (COptions::getInstance()->IsLocaleAvailable(locale))
            present << locale;
    EXPECT_EQ(listed, present);
    EXPECT_TRUE(listed.contains("de_DE"));
    EXPECT_TRUE(listed.contains("fr_FR")) << "the French catalogue is shipped";
    EXPECT_EQ(w->m_pLanguageCombo->currentData().toString(), COptions::getInstance()->GetLocale());

    // Choosing another language warns once about the restart; cancelling restores it, warning again.
    const QString before = COptions::getInstance()->GetLocale();
    runOptions([&](HDROptionsWindow* window) {
        window->m_pLanguageCombo->setCurrentIndex(window->m_pLanguageCombo->findData("de_DE"));
        EXPECT_EQ(uitest::questions().boxes.size(), 1);
        EXPECT_TRUE(window->m_pApplyButton->isEnabled());
        QTest::mouseClick(window->m_pCancelButton, Qt::LeftButton);
        EXPECT_EQ(uitest::questions().boxes.size(), 2);
    });
    EXPECT_EQ(COptions::getInstance()->GetLocale(), before);
    // Applied, the choice goes to the language store for the next start.
    runOptions([&](HDROptionsWindow* window) {
        window->m_pLanguageCombo->setCurrentIndex(window->m_pLanguageCombo->findData("de_DE"));
        QTest::mouseClick(window->m_pConfirmButton, Qt::LeftButton);
    });
    EXPECT_EQ(COptions::getInstance()->GetLocale(), "de_DE");
    COptions::getInstance()->SetLocale(before);
}

TEST_P(OptionsWindowTest, AppliedSettingsRecalculateOnce) {
    openModified(writeBracket());
    HDRImagePreview* preview = m_pWindow->m_pImagePreview;
    // Cancelled: nothing to recalculate.
    int pixmaps = preview->PixmapCount();
    runOptions([](HDROptionsWindow* w) {
        w->m_pGammaSpinBox->setValue(3.0);
        QTest::mouseClick(w->m_pCancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(preview->PixmapCount(), pixmaps);
    EXPECT_NEAR(MP_UI_GetHDRGammaValue(), 2.2f, 1e-5f);
    // Applied once: the window's run ends in one recalculation.
    runOptions([](HDROptionsWindow* w) {
        w->m_pGammaSpinBox->setValue(3.0);
        QTest::mouseClick(w->m_pConfirmButton, Qt::LeftButton);
    });
    EXPECT_NEAR(MP_UI_GetHDRGammaValue(), 3.0f, 1e-5f);
    const int once = preview->PixmapCount() - pixmaps;
    EXPECT_GT(once, 0);
    // Applied twice in one showing, then left with "Abbrechen": still one recalculation.
    pixmaps = preview->PixmapCount();
    runOptions([](HDROptionsWindow* w) {
        w->m_pGammaSpinBox->setValue(2.5);
        QTest::mouseClick(w->m_pApplyButton, Qt::LeftButton);
        EXPECT_FALSE(w->m_pApplyButton->isEnabled());
        w->m_pGammaSpinBox->setValue(2.4);
        QTest::mouseClick(w->m_pApplyButton, Qt::LeftButton);
        QTest::mouseClick(w->m_pCancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(preview->PixmapCount() - pixmaps, once);
    EXPECT_NEAR(stored().value("gamma/value").toDouble(), 2.4, 1e-9);
    MP_UI_SetHDRGammaValue(2.2f);
}

// Applied settings merge again in the stage the user is in. Tone mapping: the stage, its docks and the
// preview stay, the presets panel makes every thumbnail anew and applies the highlighted preset again.
// HDR creation: the merged picture shows and the exposure panel stays the highlighted one.
TEST_P(OptionsWindowTest, AppliedSettingsRecalculateInTheStageOfTheUser) {
    openModified(writeBracket());
    m_pWindow->show(); // the presets panel makes thumbnails only while it is seen
    HDRPresetsDockWidget* presets = m_pWindow->m_pPresetsDockWidget;
    QVector<HDRPresetGroupBox*> tiles;
    for (int i = 0; i < presets->GetPresetCount(); ++i)
        tiles << presets->GetPresetGroupBox(unsigned(i));
    const auto thumbnailsDone = [&] {
        return QTest::qWaitFor(
            [&] {
                return std::all_of(tiles.begin(), tiles.end(), [](HDRPresetGroupBox* t) {
                    return t->m_bPreviewDone && !t->m_pLabel->pixmap().isNull();
                });
            },
            120000);
    };
    ASSERT_TRUE(thumbnailsDone());
    QVector<qint64> thumbnails;
    for (HDRPresetGroupBox* tile : tiles)
        thumbnails << tile->m_pLabel->pixmap().cacheKey();

    // The exposure panel shown, or a stage action switched, even for a moment, is a step to the other stage.
    struct SShowCounter : QObject {
        int shown = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            shown += e->type() == QEvent::ShowToParent;
            return false;
        }
    } exposurePanel;
    m_pWindow->m_pExposureSeriesDock->installEventFilter(&exposurePanel);
    QSignalSpy toneMappingAct(m_pWindow->postProcessingAct, &QAction::toggled);
    QSignalSpy creationAct(m_pWindow->editExposureLatitudeAct, &QAction::toggled);
    const auto applyAFolder = [this] {
        runOptions([this](HDROptionsWindow* w) {
            QTest::keyClicks(w->m_pPaths[HDROptionsWindow::PATH_RESULTS], m_dir.path());
            QTest::mouseClick(w->m_pConfirmButton, Qt::LeftButton);
        });
    };
    applyAFolder();
    EXPECT_EQ(exposurePanel.shown, 0);
    EXPECT_EQ(toneMappingAct.count(), 0);
    EXPECT_EQ(creationAct.count(), 0);
    EXPECT_FALSE(m_pWindow->IsCreationStage());
    EXPECT_TRUE(presets->isVisible());
    EXPECT_TRUE(presets->windowTitle().startsWith(">> ")) << "the presets panel stays highlighted";
    // The highlighted preset is applied again and shown.
    HDRPresetGroupBox* applied = presets->GetSelectedPresetGroupBox();
    ASSERT_NE(applied, nullptr);
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, applied->m_pPostProcessing);
    int w = 0, h = 0;
    const unsigned short* result = m_pWindow->GetActualPPBuffer(&w, &h);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(shown(),
              HDRMainWindow::CreateDisplayPixmap(result, w, h, -1, -1, m_pWindow->seriesSpace()).toImage());
    // Every thumbnail is made anew.
    ASSERT_TRUE(thumbnailsDone());
    for (int i = 0; i < tiles.size(); ++i)
        EXPECT_NE(tiles[i]->m_pLabel->pixmap().cacheKey(), thumbnails[i])
            << tiles[i]->FileName().toStdString();
    apptest::saveScreenshot(m_pWindow.get(), "options_applied_tonemapping_" + formName());

    // HDR creation: the merged picture, the exposure panel still highlighted, no preset applied.
    m_pWindow->editExposureLatitudeAct->trigger();
    ASSERT_TRUE(m_pWindow->IsCreationStage());
    toneMappingAct.clear();
    creationAct.clear();
    const int pixmaps = m_pWindow->m_pImagePreview->PixmapCount();
    applyAFolder();
    EXPECT_EQ(toneMappingAct.count(), 0);
    EXPECT_EQ(creationAct.count(), 0);
    EXPECT_TRUE(m_pWindow->editExposureLatitudeAct->isChecked());
    EXPECT_TRUE(m_pWindow->m_pExposureSeriesDock->windowTitle().startsWith(">> "));
    EXPECT_GT(m_pWindow->m_pImagePreview->PixmapCount(), pixmaps);
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, nullptr);
    w = h = 0;
    const unsigned short* hdr = m_pWindow->GetActualHDRBuffer(&w, &h);
    ASSERT_NE(hdr, nullptr);
    EXPECT_EQ(shown(),
              HDRMainWindow::CreateDisplayPixmap(hdr, w, h, w, h, m_pWindow->seriesSpace()).toImage());
}

// The photographer chooses the image editor with the first row's "..." button: here, where there are no
// application bundles, both programs offer every file and keep the chosen program's path; no warning
// comes up. After "OK" the result goes to that program.
TEST_P(OptionsWindowTest, ChosenEditorProgramReceivesTheResult) {
    ASSERT_TRUE(openModified(writeBracket("bracket", 300, 200)));
    const QString record = m_dir.filePath("editor-arguments.bin");
    qputenv("LUMIVO_ARGRECORDER_OUT", record.toLocal8Bit());
    const QString editor = m_dir.filePath("bildeditor"); // a program without an extension
    ASSERT_TRUE(QFile::link(LUMIVO_ARGRECORDER, editor));
    QVector<SFileDialogRequest> asked;
    HDRFileDialog::SetHook([&](SFileDialogRequest& request) {
        asked << request;
        return QStringList{editor};
    });
    uitest::resetQuestions();
    runOptions([&](HDROptionsWindow* window) {
        QTest::mouseClick(window->m_pExternalButtons[0], Qt::LeftButton);
        EXPECT_EQ(window->m_pExternals[0]->text(), editor);
        EXPECT_TRUE(window->m_pApplyButton->isEnabled());
        apptest::saveScreenshot(window, "options_window_editor_chosen_" + formName());
        QTest::mouseClick(window->m_pConfirmButton, Qt::LeftButton);
    });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].kind, SFileDialogRequest::OPEN_FILE);
    EXPECT_FALSE(asked[0].filter.contains(".app")) << asked[0].filter.toStdString();
    EXPECT_EQ(uitest::questions().boxes, QStringList()) << "no warning about bundles";
    EXPECT_EQ(stored().value("external/editor").toString(), editor);

    m_pWindow->sendResultImageToAct->trigger();
    (void)QTest::qWaitFor([&] { return QFile::exists(record); }, 120000);
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the editor was not started";
    const QList<QByteArray> args = file.readAll().split('\0');
    ASSERT_EQ(args.size(), 2); // one argument, ended by a NUL
    EXPECT_TRUE(QString::fromLocal8Bit(args[0]).endsWith(".tiff")) << args[0].toStdString();
    EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(args[0])));
    qunsetenv("LUMIVO_ARGRECORDER_OUT");
}

INSTANTIATE_TEST_SUITE_P(BothForms, OptionsWindowTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
