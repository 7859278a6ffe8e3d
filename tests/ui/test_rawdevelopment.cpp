// The RAW development window through the real main window: its controls carry the preparation options,
// the white-balance list, strip and spin box follow each other, and the "show again" choice decides
// whether the window opens before a new series, in this run and after a restart.
#include "document_fixture.h"

#include "app_fixture.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrslider.h"
#include "mainwindowlink.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using uitest::DocumentTest;

namespace {

class RAWDevelopmentTest : public DocumentTest {
  protected:
    void SetUp() override {
        DocumentTest::SetUp();
        QFile::remove(HDRRAWDevelopmentWindow::ShowAgainFile());
        HDRRAWDevelopmentWindow::SetDecisionHook([this](HDRRAWDevelopmentWindow* w) {
            ++m_iRuns;
            if (m_Decide)
                m_Decide(w);
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override {
        HDRRAWDevelopmentWindow::SetDecisionHook(
            [](HDRRAWDevelopmentWindow*) { return int(QDialog::Accepted); });
        DocumentTest::TearDown();
        QFile::remove(HDRRAWDevelopmentWindow::ShowAgainFile());
    }
    HDRRAWDevelopmentWindow* raw() {
        auto* w = m_pWindow->findChild<HDRRAWDevelopmentWindow*>("rawdevelopment_window");
        EXPECT_NE(w, nullptr);
        return w;
    }
    /// Press at x, move to each further x with the button held, release: a user's drag on the strip.
    static void dragOnStrip(QWidget* strip, std::initializer_list<int> xs) {
        const int y = strip->height() / 2;
        bool first = true;
        int last = 0;
        for (int x : xs) {
            QMouseEvent e(first ? QEvent::MouseButtonPress : QEvent::MouseMove, QPointF(x, y),
                          QPointF(strip->mapToGlobal(QPoint(x, y))), first ? Qt::LeftButton : Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(strip, &e);
            first = false;
            last = x;
        }
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(last, y),
                       QPointF(strip->mapToGlobal(QPoint(last, y))), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(strip, &up);
    }

    int m_iRuns = 0;
    std::function<void(HDRRAWDevelopmentWindow*)> m_Decide;
};

TEST_P(RAWDevelopmentTest, EveryOptionHasItsControl) {
    // Fresh options at their defaults; the window edits the published ones.
    m_raw->defaultClicked();
    open();
    HDRRAWDevelopmentWindow* w = raw();
    ASSERT_EQ(&w->Options(), m_raw.get());
    w->show(); // as the menu action shows it: the controls take the options' state
    QApplication::processEvents();

    // Defaults as the controls show them.
    EXPECT_EQ(w->m_pScalingSpinBox->value(), 100);
    EXPECT_EQ(w->m_pScalingMethodCombo->currentIndex(), 4);
    EXPECT_TRUE(w->m_pColorSpaceGroup->isChecked());
    EXPECT_EQ(w->m_pColorSpaceCombo->currentIndex(), 1);
    EXPECT_TRUE(w->m_pWhiteBalanceGroup->isChecked());
    EXPECT_EQ(w->m_pWhiteBalanceList->currentRow(), 0);
    EXPECT_FALSE(w->m_pDeNoiseGroup->isChecked());
    EXPECT_EQ(w->m_pDeNoiseSlider->GetValueInt(), 25);
    EXPECT_TRUE(w->m_pAlignGroup->isChecked());
    EXPECT_TRUE(w->m_pAlignGeneticCheck->isEnabled());
    EXPECT_FALSE(w->m_pDeGhostGroup->isChecked());
    EXPECT_TRUE(w->m_pShowAgainCheck->isChecked());
    // Only the named groups, their titles and the button row are visible.
    for (QWidget* shown : std::initializer_list<QWidget*>{
             w->m_pColorSpaceGroup, w->m_pColorSpaceCombo, w->m_pWhiteBalanceGroup, w->m_pWhiteBalanceList,
             w->m_pDeNoiseGroup, w->m_pAlignGroup, w->m_pDeGhostGroup, w->m_pDefaultButton,
             w->m_pShowAgainCheck, w->m_pConfirmButton})
        EXPECT_TRUE(shown->isVisible()) << shown->metaObject()->className();
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{w->m_pImageTypeGroup, w->m_pScalingGroup, w->m_pOptimizeGroup,
                                         w->m_pDeNoiseSlider, w->m_pAlignShiftCheck, w->m_pDeGhostSlider})
        EXPECT_FALSE(hidden->isVisible());
    apptest::saveScreenshot(w, "rawdevelopment_window_" + formName());

    // Each control moved as a user would reaches the option the preparation reads.
    struct SCase {
        const char* name;
        std::function<void()> change;
        std::function<bool()> reached;
    };
    CRAWDevelopmentOptions& o = *m_raw;
    const std::vector<SCase> cases = {
        {"colour space combo", [&] { w->m_pColorSpaceCombo->setCurrentIndex(2); },
         [&] { return o.colorSpaceIndex() == 2; }},
        {"colour space group", [&] { w->m_pColorSpaceGroup->setChecked(false); },
         [&] { return !o.groupChecked(CRAWDevelopmentOptions::GROUP_COLORSPACE); }},
        {"white-balance group", [&] { w->m_pWhiteBalanceGroup->setChecked(false); },
         [&] { return !o.groupChecked(CRAWDevelopmentOptions::GROUP_WHITEBALANCE); }},
        {"denoise group", [&] { w->m_pDeNoiseGroup->setChecked(true); },
         [&] { return o.groupChecked(CRAWDevelopmentOptions::GROUP_DENOISE); }},
        {"de-ghost group", [&] { w->m_pDeGhostGroup->setChecked(true); },
         [&] { return o.groupChecked(CRAWDevelopmentOptions::GROUP_DEGHOST); }},
        {"optimise group", [&] { w->m_pOptimizeGroup->setChecked(true); },
         [&] { return o.groupChecked(CRAWDevelopmentOptions::GROUP_OPTIMIZE); }},
        {"scale", [&] { w->m_pScalingSpinBox->setValue(50); }, [&] { return o.scaling() == 50; }},
        {"scale method", [&] { w->m_pScalingMethodCombo->setCurrentIndex(5); },
         [&] { return o.scalingMethod() == 5; }},
        {"image type", [&] { w->m_pImageTypeButtons[3]->click(); },
         [&] { return o.getImageTypeIndex() == 4; }},
        {"denoise slider", [&] { w->m_pDeNoiseSlider->InnerSlider()->setValue(80); },
         [&] { return o.m_DeNoiseSlider.value == 80; }},
        {"dark denoise", [&] { w->m_pDeNoiseDarkCheck->setChecked(false); },
         [&] { return !o.m_bDeNoiseDark; }},
        {"hot pixels", [&] { w->m_pHotPixelCheck->setChecked(true); }, [&] { return o.m_bHotPixel; }},
        {"optimise exposure", [&] { w->m_pOptimizeExposureCheck->setChecked(true); },
         [&] { return o.m_bOptimizeExposure; }},
        {"optimise dark", [&] { w->m_pOptimizeDarkCheck->setChecked(true); },
         [&] { return o.m_bOptimizeDark; }},
        {"align shift", [&] { w->m_pAlignShiftCheck->setChecked(false); }, [&] { return !o.m_bAlignShift; }},
        {"align rotation", [&] { w->m_pAlignRotationCheck->setChecked(false); },
         [&] { return !o.m_bAlignRotation; }},
        {"align zoom", [&] { w->m_pAlignZoomCheck->setChecked(false); }, [&] { return !o.m_bAlignZoom; }},
        {"align motion", [&] { w->m_pAlignMotionCheck->setChecked(true); }, [&] { return o.m_bAlignMotion; }},
        {"align micro", [&] { w->m_pAlignMicroCheck->setChecked(true); }, [&] { return o.m_bAlignMicro; }},
        {"search radius", [&] { w->m_pAlignSearchSlider->InnerSlider()->setValue(70); },
         [&] { return o.m_AlignSearchSlider.value == 70; }},
        {"precision", [&] { w->m_pAlignPrecisionSlider->InnerSlider()->setValue(10); },
         [&] { return o.m_AlignPrecisionSlider.value == 10; }},
        {"genetic", [&] { w->m_pAlignGeneticCheck->setChecked(false); }, [&] { return !o.m_bAlignGenetic; }},
        {"crop", [&] { w->m_pAlignCropCheck->setChecked(false); }, [&] { return !o.m_bAlignCrop; }},
        {"interpolation", [&] { w->m_pInterpolationCombo->setCurrentIndex(3); },
         [&] { return o.m_iInterpolation == 3; }},
        {"local MTB", [&] { w->m_pDeGhostLocalCheck->setChecked(false); },
         [&] { return !o.m_bDeGhostLocal; }},
        {"de-ghost slider", [&] { w->m_pDeGhostSlider->InnerSlider()->setValue(90); },
         [&] { return o.m_DeGhostSlider.value == 90; }},
        {"denoise quality", [&] { w->m_pDeNoiseQualityButtons[2]->click(); },
         [&] { return o.GetDenoiseQuality() == 2; }},
        {"align quality", [&] { w->m_pAlignQualityButtons[3]->click(); },
         [&] { return o.GetAlignQuality() == 3; }},
        // last: an unchecked group disables its controls, as it does for the user
        {"align group", [&] { w->m_pAlignGroup->setChecked(false); },
         [&] { return !o.groupChecked(CRAWDevelopmentOptions::GROUP_ALIGN); }},
    };
    for (const SCase& c : cases) {
        EXPECT_FALSE(c.reached()) << c.name << " already set before the change";
        c.change();
        EXPECT_TRUE(c.reached()) << c.name;
    }
    // A second click on the checked motif leaves none selected.
    w->m_pImageTypeButtons[3]->click();
    EXPECT_EQ(o.getImageTypeIndex(), 0);
    // No alignment kind left: the genetic box has nothing to steer.
    w->m_pAlignGroup->setChecked(true);
    w->m_pAlignShiftCheck->setChecked(false);
    EXPECT_TRUE(w->m_pAlignGeneticCheck->isEnabled()) << "motion and micro details are still on";
    w->m_pAlignMotionCheck->setChecked(false);
    w->m_pAlignMicroCheck->setChecked(false);
    EXPECT_FALSE(w->m_pAlignGeneticCheck->isEnabled());

    // The reset button brings every option back, the white balance to automatic.
    w->m_pWhiteBalanceList->setCurrentRow(3);
    QTest::mouseClick(w->m_pDefaultButton, Qt::LeftButton);
    EXPECT_EQ(o.colorSpaceIndex(), 1);
    EXPECT_TRUE(o.groupChecked(CRAWDevelopmentOptions::GROUP_ALIGN));
    EXPECT_FALSE(o.groupChecked(CRAWDevelopmentOptions::GROUP_DEGHOST));
    EXPECT_EQ(o.m_DeNoiseSlider.value, 25);
    EXPECT_EQ(o.GetAlignQuality(), 1);
    EXPECT_LT(o.whiteBalance(), 0.0f);
    EXPECT_EQ(w->m_pWhiteBalanceList->currentRow(), 0);
    EXPECT_EQ(w->m_pColorSpaceCombo->currentIndex(), 1);
    w->close();
}

TEST_P(RAWDevelopmentTest, WhiteBalanceControlsFollowEachOther) {
    open();
    HDRRAWDevelopmentWindow* w = raw();
    w->show();
    QApplication::processEvents();
    QListWidget* list = w->m_pWhiteBalanceList;
    w->m_pWhiteBalanceGroup->setChecked(true); // the fixture prepares series without it
    ASSERT_EQ(list->count(), 9);
    EXPECT_TRUE(list->item(8)->isHidden());

    // A light-source preset: the value exactly, in list, spin box and options.
    list->setCurrentRow(1);
    EXPECT_EQ(list->item(1)->text(), QCoreApplication::translate("HDRRAWDevelopmentWindow", "Kerzenschein"));
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, 1500.0f);
    EXPECT_FLOAT_EQ(m_raw->whiteBalance(), 1500.0f);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1500);
    list->setCurrentRow(6);
    EXPECT_FLOAT_EQ(m_raw->whiteBalance(), 7000.0f);

    // The strip: a click at its left edge, then a drag past its right edge, which clamps.
    QWidget* strip = w->m_pWhiteBalanceLabel;
    dragOnStrip(strip, {0});
    EXPECT_NEAR(m_raw->whiteBalance(), 1000.0f, 0.5f);
    EXPECT_EQ(list->currentRow(), 8) << "the strip's choice moves the list to the custom row";
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1000);
    dragOnStrip(strip, {strip->width() / 2, strip->width() + 40});
    EXPECT_NEAR(m_raw->whiteBalance(), 16500.0f, 0.5f);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 16500);
    apptest::saveScreenshot(w, "rawdevelopment_strip_" + formName());

    // With the group switched off the strip takes no clicks.
    w->m_pWhiteBalanceGroup->setChecked(false);
    dragOnStrip(strip, {10});
    EXPECT_NEAR(m_raw->whiteBalance(), 16500.0f, 0.5f);
    EXPECT_FALSE(m_raw->groupChecked(CRAWDevelopmentOptions::GROUP_WHITEBALANCE));
    w->m_pWhiteBalanceGroup->setChecked(true);

    // The same preset row again reapplies the preset.
    list->setCurrentRow(6);
    EXPECT_FLOAT_EQ(m_raw->whiteBalance(), 7000.0f);

    // Typing into the spin box takes effect when editing finishes.
    QSpinBox* spin = w->m_pWhiteBalanceSpinBox;
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, "4321");
    EXPECT_FLOAT_EQ(m_raw->whiteBalance(), 7000.0f) << "nothing changes while typing";
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_NEAR(m_raw->whiteBalance(), 4321.0f, 0.5f);
    EXPECT_EQ(list->currentRow(), 8);
    EXPECT_TRUE(spin->styleSheet().contains("color: black"));

    // Automatic after a custom value: negative temperature, the number hidden.
    list->setCurrentRow(0);
    EXPECT_LT(m_raw->whiteBalance(), 0.0f);
    EXPECT_TRUE(spin->styleSheet().contains("color: transparent"));
    w->close();
}

TEST_P(RAWDevelopmentTest, ShowAgainChoiceSurvivesARestart) {
    const QStringList bracket = writeBracket();
    // A first start without a stored choice opens the window before the first series.
    open()->loadExposureLatitude(bracket);
    EXPECT_EQ(m_iRuns, 1);
    // The menu action runs it too; there the user switches "Fenster immer anzeigen" off.
    m_Decide = [](HDRRAWDevelopmentWindow* w) {
        w->show();
        QTest::mouseClick(w->m_pShowAgainCheck, Qt::LeftButton);
    };
    m_pWindow->rawDevelopmentAct->trigger();
    EXPECT_EQ(m_iRuns, 2);
    m_Decide = nullptr;
    EXPECT_FALSE(raw()->isVisible()) << "the run ends with the window closed";
    EXPECT_FALSE(QSettings(HDRRAWDevelopmentWindow::ShowAgainFile(), QSettings::IniFormat)
                     .value("rawdevshowagain", true)
                     .toBool());
    // A new series in the same run: no window.
    m_pWindow->loadExposureLatitude(bracket);
    EXPECT_EQ(m_iRuns, 2);
    // After a restart the choice holds: the user's "don't show again" is kept.
    m_pWindow.reset();
    open()->loadExposureLatitude(bracket);
    EXPECT_EQ(m_iRuns, 2);
    EXPECT_FALSE(raw()->m_pShowAgainCheck->isChecked());
    // Switched on again, the next start opens it again.
    m_Decide = [](HDRRAWDevelopmentWindow* w) { QTest::mouseClick(w->m_pShowAgainCheck, Qt::LeftButton); };
    m_pWindow->rawDevelopmentAct->trigger();
    m_Decide = nullptr;
    m_pWindow.reset();
    open()->loadExposureLatitude(bracket);
    EXPECT_EQ(m_iRuns, 4);
}

TEST_P(RAWDevelopmentTest, ClosingGivesTheInfoDockItsTextBack) {
    open();
    IHDRMainWindowLink* link = IHDRMainWindowLink::Get();
    ASSERT_NE(link, nullptr);
    link->UpdateInfoText("<p>before the window</p>");
    QString during;
    m_Decide = [&](HDRRAWDevelopmentWindow* w) {
        w->show();
        during = link->InfoDockHtml();
        QTest::mouseClick(w->m_pConfirmButton, Qt::LeftButton);
    };
    QSignalSpy closed(raw(), &HDRRAWDevelopmentWindow::closed);
    m_pWindow->rawDevelopmentAct->trigger();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(during.contains("before the window"));
    EXPECT_TRUE(link->InfoDockHtml().contains("before the window"));
}

// The preparation works while pictures are loaded. Opened with a picture open, the window says that its
// choices are for the next pictures and names the colour space the open one is in; a changed choice leaves
// the open picture, and what the window says of it, as they were.
TEST_P(RAWDevelopmentTest, WithAPictureOpenTheWindowSaysItsChoicesAreForTheNextLoad) {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("HDRRAWDevelopmentWindow", text);
    };
    const QString forNext = tr("Diese Einstellungen gelten für die als Nächstes geladenen Bilder.");
    const QString inAdobe =
        tr("Das geöffnete Bild bleibt, wie es ist, im Farbraum %1.").arg(tr("Colorspace Adobe RGB"));
    // what the window shows in its texts
    const auto shownTexts = [](HDRRAWDevelopmentWindow* w) {
        QApplication::processEvents();
        QStringList texts;
        for (QLabel* label : w->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        return texts.join('\n');
    };
    QString before, opened, changed;
    // Nothing open yet: the user asks for Adobe RGB, and the window says nothing of an open picture.
    m_Decide = [&](HDRRAWDevelopmentWindow* w) {
        w->show();
        before = shownTexts(w);
        w->m_pColorSpaceGroup->setChecked(true);
        w->m_pColorSpaceCombo->setCurrentIndex(1);
    };
    open()->rawDevelopmentAct->trigger();
    EXPECT_FALSE(before.contains(forNext));
    m_Decide = nullptr;
    m_pWindow->loadExposureLatitude(writeBracket("bracket", 320, 240));
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    ASSERT_EQ(m_pWindow->ExposureSeries()->GetColourSpace(), 1);
    const QImage picture = shown();
    // With the bracket open the window tells, and ProPhoto RGB chosen now changes nothing of it.
    m_Decide = [&](HDRRAWDevelopmentWindow* w) {
        w->show();
        opened = shownTexts(w);
        apptest::saveScreenshot(w, "rawdevelopment_picture_open_" + formName());
        w->m_pColorSpaceCombo->setCurrentIndex(2);
        changed = shownTexts(w);
    };
    m_pWindow->rawDevelopmentAct->trigger();
    EXPECT_TRUE(opened.contains(forNext)) << opened.toStdString();
    EXPECT_TRUE(opened.contains(inAdobe)) << opened.toStdString();
    EXPECT_TRUE(changed.contains(inAdobe)) << "the open picture is still in Adobe RGB";
    EXPECT_EQ(m_pWindow->ExposureSeries()->GetColourSpace(), 1);
    EXPECT_EQ(shown(), picture);
    EXPECT_EQ(m_raw->colorSpaceIndex(), 2) << "the choice is kept for the next load";
}

INSTANTIATE_TEST_SUITE_P(BothForms, RAWDevelopmentTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
