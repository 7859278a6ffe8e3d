// The position picker beside the real main window: clicks, drags and typed values in each mode, the curve
// presets and their combo, and the picture the core draws under the points.
#include "views_fixture.h"

#include "MP_state.h"
#include "hdrpositionpicker.h"
#include "hdrpreviewlabel.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include <array>
#include <functional>
#include <cmath>

using viewstest::ViewsTest;

namespace {

using Values = std::array<float, HDRPositionPicker::uiVALUES>;

class PositionPickerTest : public ViewsTest {
  protected:
    HDRPositionPicker* make(HDRPositionPicker::EMode mode) {
        auto* picker = new HDRPositionPicker(mode, "Position", m_pWindow.get());
        picker->setWindowFlag(Qt::Window);
        picker->show();
        return picker;
    }
    static Values values(const HDRPositionPicker* picker) {
        Values v{};
        picker->GetValues(v.data());
        return v;
    }
    /// Label pixel of a relative position (curve mode turns y over).
    static QPoint at(const HDRPositionPicker* p, float fx, float fy) {
        const QWidget* l = p->m_pPictureLabel;
        return QPoint(int(std::lround(fx * float(l->width()))), int(std::lround(fy * float(l->height()))));
    }
    static void move(HDRPositionPicker* p, QPoint to, Qt::MouseButtons held) {
        QMouseEvent e(QEvent::MouseMove, QPointF(to), QPointF(p->m_pPictureLabel->mapToGlobal(to)),
                      Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(p->m_pPictureLabel, &e);
    }
    /// Hover, press, drag and release with the left button, as the user does.
    static void drag(HDRPositionPicker* p, QPoint from, QPoint to) {
        move(p, from, Qt::NoButton);
        QTest::mousePress(p->m_pPictureLabel, Qt::LeftButton, Qt::NoModifier, from);
        move(p, to, Qt::LeftButton);
        QTest::mouseRelease(p->m_pPictureLabel, Qt::LeftButton, Qt::NoModifier, to);
    }
    static float tol(const HDRPositionPicker* p) { return 1.5f / float(p->m_pPictureLabel->height()); }
};

// A click away from every point moves the single point of the position and colour modes (onto the disc's
// rim when outside it) and is announced once; in the other modes it changes nothing and says nothing.
TEST_P(PositionPickerTest, ClickAwayFromThePointsMovesOnlyASinglePoint) {
    struct SCase {
        HDRPositionPicker::EMode mode;
        float clickX, clickY; // relative
        bool moves;
        float x, y; // where pair 0 ends
    };
    const float rim = 0.5f + 0.5f / std::sqrt(2.f);
    const SCase cases[] = {
        {HDRPositionPicker::eModePosition, 0.8f, 0.3f, true, 0.8f, 0.3f},
        {HDRPositionPicker::eModeColor, 0.7f, 0.4f, true, 0.7f, 0.4f},
        {HDRPositionPicker::eModeColor, 1.0f, 1.0f, true, rim, rim},
        {HDRPositionPicker::eModeLine, 0.8f, 0.3f, false, 0, 0},
        {HDRPositionPicker::eModeTriangle, 0.8f, 0.3f, false, 0, 0},
        {HDRPositionPicker::eModeCurve, 0.8f, 0.3f, false, 0, 0},
        {HDRPositionPicker::eModeMasks, 0.8f, 0.3f, false, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        HDRPositionPicker* p = make(c.mode);
        for (unsigned i = 0; i < HDRPositionPicker::uiPAIRS; ++i)
            p->SetPos(0.1f + 0.001f * float(i), 0.2f, i);
        if (c.mode == HDRPositionPicker::eModeColor)
            p->SetColor(10, 200, 30);
        const Values before = values(p);
        QSignalSpy updated(p, &HDRPositionPicker::valueUpdated);
        const QPoint click = at(p, c.clickX, c.clickY);
        move(p, click, Qt::NoButton);
        QTest::mouseClick(p->m_pPictureLabel, Qt::LeftButton, Qt::NoModifier, click);
        const Values after = values(p);
        if (!c.moves) {
            EXPECT_EQ(after, before);
            EXPECT_EQ(updated.count(), 0);
            continue;
        }
        EXPECT_NEAR(after[0], c.x, tol(p));
        EXPECT_NEAR(after[1], c.y, tol(p));
        EXPECT_EQ(updated.count(), 1);
        if (c.mode == HDRPositionPicker::eModeColor) {
            // the colour follows the disc and the spin boxes show it
            EXPECT_NE(after[2], before[2]);
            EXPECT_EQ(p->m_apSpinBoxes[0]->value(), int(std::lround(after[2] * 255.f)));
        }
        apptest::saveScreenshot(p, QString("positionpicker_mode%1_%2").arg(int(c.mode)).arg(formName()));
    }
}

// Dragging keeps the curve's ends on the picture's edges, an inner point away from its neighbours and a line
// end away from the other end; a moved curve point turns the combo to custom.
TEST_P(PositionPickerTest, DraggingPointsKeepsTheirConstraints) {
    HDRPositionPicker* curve = make(HDRPositionPicker::eModeCurve);
    curve->SetSplineMode(HDRPositionPicker::eSplineGradation, 1); // linear: (0,0) (0.2,0.2) .. (1,1)
    ASSERT_NEAR(values(curve)[4], 0.4f, 1e-6f);
    QSignalSpy updated(curve, &HDRPositionPicker::valueUpdated);

    drag(curve, at(curve, 0.f, 1.f), at(curve, 0.3f, 0.5f)); // point 0 sideways and up
    Values v = values(curve);
    EXPECT_EQ(v[0], 0.f);
    EXPECT_NEAR(v[1], 0.5f, tol(curve));
    EXPECT_EQ(curve->m_pGradationCombo->currentIndex(), 0);
    EXPECT_EQ(updated.count(), 1);

    drag(curve, at(curve, 0.4f, 0.6f), at(curve, 0.22f, 0.3f)); // point 2 next to point 1
    v = values(curve);
    EXPECT_NEAR(v[4], 0.4f, 1e-6f) << "within 0.05 of a neighbour the x stays";
    EXPECT_NEAR(v[5], 0.7f, tol(curve)) << "while y follows";

    drag(curve, at(curve, 1.f, 0.f), at(curve, 0.7f, 0.2f)); // point 5 keeps x = 1
    v = values(curve);
    EXPECT_EQ(v[10], 1.f);
    EXPECT_NEAR(v[11], 0.8f, tol(curve));

    HDRPositionPicker* line = make(HDRPositionPicker::eModeLine);
    line->SetPos(0.2f, 0.2f, 0);
    line->SetPos(0.8f, 0.8f, 1);
    drag(line, at(line, 0.2f, 0.2f), at(line, 0.78f, 0.79f)); // onto the other end: refused
    v = values(line);
    EXPECT_NEAR(v[0], 0.2f, 1e-6f);
    EXPECT_NEAR(v[1], 0.2f, 1e-6f);
    drag(line, at(line, 0.2f, 0.2f), at(line, 0.5f, 0.3f));
    EXPECT_NEAR(values(line)[0], 0.5f, tol(line));
    apptest::saveScreenshot(curve, "positionpicker_curve_" + formName());
}

// A preset loads all pairs and is announced once; custom does nothing; points close to a preset bring its
// entry back without loading it.
TEST_P(PositionPickerTest, CurvePresetsLoadAndAreRecognised) {
    HDRPositionPicker* p = make(HDRPositionPicker::eModeCurve);
    p->SetSplineMode(HDRPositionPicker::eSplineEffect, 3); // midtones
    EXPECT_EQ(p->m_pEffectCombo->currentIndex(), 3);
    EXPECT_FALSE(p->m_pGradationCombo->isEnabled());
    Values v = values(p);
    EXPECT_NEAR(v[5], 0.85f, 1e-6f);
    Values defaults{};
    p->GetDefaultValues(defaults.data());
    EXPECT_EQ(defaults, v) << "the loaded preset becomes the default";

    QSignalSpy updated(p, &HDRPositionPicker::valueUpdated);
    p->m_pEffectCombo->setCurrentIndex(0);
    EXPECT_EQ(values(p), v);
    EXPECT_EQ(updated.count(), 0);
    p->m_pEffectCombo->setCurrentIndex(4); // shadows
    EXPECT_EQ(updated.count(), 1);
    v = values(p);
    EXPECT_NEAR(v[3], 0.8f, 1e-6f);
    EXPECT_NEAR(v[7], 0.04f, 1e-6f);

    p->SetPos(0.2f, 0.84f, 1); // 0.04 off: still "shadows"
    p->m_pEffectCombo->setCurrentIndex(0);
    p->RefreshComboBox();
    EXPECT_EQ(p->m_pEffectCombo->currentIndex(), 4);
    EXPECT_NEAR(values(p)[3], 0.84f, 1e-6f) << "recognising does not load";
    EXPECT_EQ(updated.count(), 1);

    p->SetPos(0.2f, 0.9f, 1); // 0.1 off: custom
    p->RefreshComboBox();
    EXPECT_EQ(p->m_pEffectCombo->currentIndex(), 0);

    p->ResetToDefaultValues(); // back to the chosen midtones
    EXPECT_EQ(p->m_pEffectCombo->currentIndex(), 3);
    EXPECT_NEAR(values(p)[5], 0.85f, 1e-6f);
}

// A picker changed while hidden shows, once shown, the picture of its values as a shown picker draws it.
TEST_P(PositionPickerTest, HiddenPickerShowsItsCurrentPictureWhenShown) {
    HDRPositionPicker* shown = make(HDRPositionPicker::eModeCurve);
    auto* hidden = new HDRPositionPicker(HDRPositionPicker::eModeCurve, "Position", m_pWindow.get());
    hidden->setWindowFlag(Qt::Window);
    for (HDRPositionPicker* p : {shown, hidden}) {
        p->SetSplineMode(HDRPositionPicker::eSplineEffect, 0);
        p->m_pEffectCombo->setCurrentIndex(4); // shadows: the curve and its picture change
    }
    ASSERT_EQ(values(hidden), values(shown));
    hidden->show();
    const QImage expected = shown->m_pPictureLabel->pixmap().toImage();
    const QImage actual = hidden->m_pPictureLabel->pixmap().toImage();
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(actual, expected);
}

// Typed coordinates are read against the spin box's maximum, the series' size once one is loaded.
TEST_P(PositionPickerTest, TypedCoordinatesFollowTheSeriesSize) {
    HDRPositionPicker* p = make(HDRPositionPicker::eModePosition);
    QSignalSpy updated(p, &HDRPositionPicker::valueUpdated);
    auto type = [](QSpinBox* box, const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    type(p->m_apSpinBoxes[0], "255");
    EXPECT_EQ(values(p)[0], 1.f);
    EXPECT_EQ(updated.count(), 1);
    p->SetPos(1.f, 0.5f, 0);
    EXPECT_EQ(p->m_apSpinBoxes[0]->value(), 255) << "256 is limited to the maximum";

    m_pWindow->loadExposureLatitude(writeBracket("bracket", 200, 100));
    ASSERT_NE(g_pExposureSeries, nullptr);
    p->UpdateExposureSeries();
    const int w = g_pExposureSeries->GetWidth(), h = g_pExposureSeries->GetHeight();
    ASSERT_EQ(w, 2 * h);
    EXPECT_EQ(p->m_apSpinBoxes[0]->maximum(), w);
    EXPECT_EQ(p->m_apSpinBoxes[1]->maximum(), h);
    const int side = GetParam() == lumivo::BuildForm::Later ? 233 : 262;
    const float lo = GetParam() == lumivo::BuildForm::Later ? 174.75f : 196.5f;
    EXPECT_EQ(p->m_pPictureLabel->height(), int(lo)) << "a 2:1 picture is held at 4:3";
    EXPECT_EQ(p->m_pPictureLabel->width(), side);
    type(p->m_apSpinBoxes[1], QString::number(h / 4));
    EXPECT_NEAR(values(p)[1], float(h / 4) / float(h), 1e-6f);
    EXPECT_EQ(updated.count(), 2);
    p->UpdateDisplay();
    apptest::saveScreenshot(p, "positionpicker_series_" + formName());
}

// Position type 2 draws the built-in fractal under the cross-hair, in place of the series' picture.
TEST_P(PositionPickerTest, FractalBackgroundForPositionType2) {
    m_pWindow->loadExposureLatitude(writeBracket("bracket", 200, 200));
    HDRPositionPicker* p = make(HDRPositionPicker::eModePosition);
    p->SetPos(0.05f, 0.05f, 0);
    p->SetPositionType(2);
    p->UpdateDisplay();
    const QImage picture = p->m_pPictureLabel->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    double diff = 0, spread = 0;
    int n = 0;
    for (int y = picture.height() / 3; y < picture.height() - 4; y += 7)
        for (int x = picture.width() / 3; x < picture.width() - 4; x += 7) {
            const int sx = x * MP_MANDELBROT_SIZE / picture.width();
            const int sy = y * MP_MANDELBROT_SIZE / picture.height();
            const int g = MP_pic_mandelbrot[3 * (sy * MP_MANDELBROT_SIZE + sx) + 1] >> 8;
            diff += std::abs(qGreen(picture.pixel(x, y)) - g);
            spread += std::abs(g - (MP_pic_mandelbrot[1] >> 8));
            ++n;
        }
    ASSERT_GT(spread / n, 10.0) << "the fractal has structure";
    EXPECT_LT(diff / n, 12.0);
    apptest::saveScreenshot(p, "positionpicker_fractal_" + formName());
}

// The pipette takes colours from the preview's picture for as long as the user clicks on it; a click
// anywhere else ends it and reaches its target as usual.
TEST_P(PositionPickerTest, PipetteTakesColoursFromThePreviewUntilAClickElsewhere) {
    m_pWindow->loadExposureLatitude(writeBracket("bracket", 200, 150));
    ASSERT_NE(g_pPreviewImage, nullptr);
    const QImage preview = g_pPreviewImage->pixmap().toImage();
    ASSERT_FALSE(preview.isNull());
    HDRPositionPicker* p = make(HDRPositionPicker::eModeColor);
    p->SetColor(1, 2, 3);
    QSignalSpy updated(p, &HDRPositionPicker::valueUpdated);
    p->m_pPipetteButton->click();
    ASSERT_TRUE(p->m_pPipetteButton->isChecked());

    auto press = [](QWidget* w, QPoint at, Qt::MouseButton button) {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), QPointF(w->mapToGlobal(at)), button, button,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), QPointF(w->mapToGlobal(at)), button,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &up);
    };
    const float s = float(preview.width()) / float(g_pPreviewImage->width());
    for (const QPoint at :
         {QPoint(5, 3), QPoint(g_pPreviewImage->width() / 2, g_pPreviewImage->height() - 4)}) {
        press(g_pPreviewImage, at, Qt::LeftButton);
        const QColor c = preview.pixelColor(int(float(at.x()) * s), int(float(at.y()) * s));
        EXPECT_EQ(p->m_apSpinBoxes[0]->value(), c.red());
        EXPECT_EQ(p->m_apSpinBoxes[1]->value(), c.green());
        EXPECT_EQ(p->m_apSpinBoxes[2]->value(), c.blue());
        EXPECT_NEAR(values(p)[4], float(c.blue()) / 255.f, 1e-6f);
        EXPECT_TRUE(p->m_pPipetteButton->isChecked()) << "picking goes on";
    }
    EXPECT_EQ(updated.count(), 2);
    press(g_pPreviewImage, QPoint(40, 40), Qt::RightButton); // anything else ends picking
    EXPECT_FALSE(p->m_pPipetteButton->isChecked());
    const int red = p->m_apSpinBoxes[0]->value();
    press(g_pPreviewImage, QPoint(6, 6), Qt::LeftButton);
    EXPECT_EQ(p->m_apSpinBoxes[0]->value(), red);
    EXPECT_EQ(updated.count(), 2);
}

// The same picking under input from the window system, which reaches the main window's window object
// before the widget under the pointer: clicks on the preview take its colours, and picking ends only with
// what the photographer does elsewhere, each way of ending it once, the magnifier with it even where the
// pointer stays on the preview.
TEST_P(PositionPickerTest, PipetteTakesColoursUnderRealClicksUntilTheUserEndsIt) {
    m_pWindow->loadExposureLatitude(writeBracket("bracket", 200, 150));
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    ASSERT_NE(g_pPreviewImage, nullptr);
    QWindow* mainWindow = m_pWindow->windowHandle();
    ASSERT_NE(mainWindow, nullptr);
    const QImage preview = g_pPreviewImage->pixmap().toImage();
    ASSERT_FALSE(preview.isNull());
    // where the label shows in the window, away from its edges
    const QRect seen = g_pPreviewImage->visibleRegion().boundingRect().adjusted(3, 3, -3, -3);
    ASSERT_TRUE(seen.width() > 20 && seen.height() > 20) << "the preview shows";
    const auto inWindow = [](QWidget* w, QPoint at) { return w->mapTo(w->window(), at); };

    struct SEnd {
        const char* how;
        std::function<void(HDRPositionPicker*)> act;
    };
    const SEnd ends[] = {
        {"a right click on the preview",
         [&](HDRPositionPicker*) {
             QTest::mouseClick(mainWindow, Qt::RightButton, Qt::NoModifier,
                               inWindow(g_pPreviewImage, seen.center()));
         }},
        {"a key", [&](HDRPositionPicker*) { QTest::keyClick(mainWindow, Qt::Key_Escape); }},
        {"a click on the pipette itself",
         [&](HDRPositionPicker* p) {
             QTest::mouseClick(p->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                               inWindow(p->m_pPipetteButton, p->m_pPipetteButton->rect().center()));
         }},
    };
    for (const SEnd& end : ends) {
        SCOPED_TRACE(end.how);
        HDRPositionPicker* p = make(HDRPositionPicker::eModeColor);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
        p->SetColor(1, 2, 3);
        QSignalSpy updated(p, &HDRPositionPicker::valueUpdated);
        QTest::mouseClick(p->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          inWindow(p->m_pPipetteButton, p->m_pPipetteButton->rect().center()));
        ASSERT_TRUE(p->m_pPipetteButton->isChecked());
        ASSERT_NE(QApplication::overrideCursor(), nullptr) << "the pipette cursor shows";

        const float s = float(preview.width()) / float(g_pPreviewImage->width());
        for (const QPoint at : {seen.topLeft(), seen.center(), QPoint(seen.right(), seen.top() + 7)}) {
            QTest::mouseClick(mainWindow, Qt::LeftButton, Qt::NoModifier, inWindow(g_pPreviewImage, at));
            const QColor c = preview.pixelColor(int(float(at.x()) * s), int(float(at.y()) * s));
            EXPECT_EQ(p->m_apSpinBoxes[0]->value(), c.red());
            EXPECT_EQ(p->m_apSpinBoxes[1]->value(), c.green());
            EXPECT_EQ(p->m_apSpinBoxes[2]->value(), c.blue());
            EXPECT_TRUE(p->m_pPipetteButton->isChecked()) << "picking goes on";
        }
        EXPECT_EQ(updated.count(), 3);
        ASSERT_NE(p->m_apSpinBoxes[0]->value(), 1) << "the colours differ from the one set";
        // the pointer rests on the preview, its magnifier beside it
        QTest::mouseMove(mainWindow, inWindow(g_pPreviewImage, seen.center()));
        ASSERT_TRUE(g_pPreviewImage->Magnifier()->isVisible()) << "the magnifier shows while picking";

        end.act(p);
        EXPECT_FALSE(p->m_pPipetteButton->isChecked());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pipette cursor is gone";
        EXPECT_FALSE(g_pPreviewImage->Magnifier()->isVisible()) << "the magnifier goes with the pipette";
        const int red = p->m_apSpinBoxes[0]->value();
        QTest::mouseClick(mainWindow, Qt::LeftButton, Qt::NoModifier, inWindow(g_pPreviewImage, seen.topLeft()));
        EXPECT_EQ(p->m_apSpinBoxes[0]->value(), red) << "a click after the end takes nothing";
        EXPECT_FALSE(p->m_pPipetteButton->isChecked());
        EXPECT_EQ(updated.count(), 3);
        delete p;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, PositionPickerTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
