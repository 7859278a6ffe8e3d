// The compare dock through the real main window with a merged bracket: the divider in its four
// orientations under the mouse, the luminance thresholds and modes, and the dock's start state.
#include "views_fixture.h"

#include "MP_views.h"
#include "hdrcomparedockwidget.h"
#include "hdrcomparelabel.h"
#include "hdrexposuregroupbox.h"
#include "ui_input.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>
#include <functional>

using viewstest::ViewsTest;

namespace {

class CompareDockTest : public ViewsTest {
  protected:
    void SetUp() override {
        ViewsTest::SetUp();
        m_pWindow->loadExposureLatitude(writeBracket("bracket", 240, 160));
        m_pDock = m_pWindow->findChild<CCompareDockWidget*>("compare_window");
        ASSERT_NE(m_pDock, nullptr);
        m_pWindow->compareWindowAct->trigger(); // the user opens the dock
        ASSERT_TRUE(m_pDock->isVisible());
        m_pLabel = m_pDock->m_pCompareLabel;
        m_pDivider = m_pLabel->Divider();
        ASSERT_TRUE(m_pDivider->IsAvailable());
    }
    static void send(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button,
                     Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void drag(QWidget* w, QPoint from, QPoint to) {
        send(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(w, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    QRect frame() const { return QRect(m_pDivider->GetImageFrame()); }
    /// Pixels inside the picture's frame where the shown picture differs from what the renderer makes of
    /// the window's current pictures (the letterbox around it takes the theme's background colour).
    int differingFromTheRenderer(int mode, float lo, float hi, bool flip) const {
        const bool creation = m_pWindow->IsCreationStage();
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        const unsigned short* left =
            creation ? m_pWindow->GetActualMasterBuffer(&w1, &h1) : m_pWindow->GetActualHDRBuffer(&w1, &h1);
        const unsigned short* right =
            creation ? m_pWindow->GetActualHDRBuffer(&w2, &h2) : m_pWindow->GetActualPPBuffer(&w2, &h2);
        EXPECT_TRUE(left && right);
        EXPECT_EQ(QSize(w1, h1), QSize(w2, h2));
        if (!left || !right)
            return -1;
        const int cw = m_pLabel->contentsRect().width(), ch = m_pLabel->contentsRect().height();
        std::vector<unsigned int> expected(size_t(cw) * size_t(ch));
        _hlp::SRangedPointRel p1, p2;
        m_pLabel->GetDividerPointsRel(p1, p2);
        const int gamma = modelservices::DisplayGammaView();
        MP_UI_previewCompareViewLumMode(cw, ch, expected.data(), w1, h1, left, right, gamma,
                                        creation ? gamma : 0, p1.X(), p1.Y(), p2.X(), p2.Y(), flip ? 1 : 0,
                                        lo, hi, mode);
        const QImage shown = m_pLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), QSize(cw, ch));
        const QRect f = frame();
        int differing = 0;
        for (int py = f.top(); py <= f.bottom(); ++py)
            for (int px = f.left(); px <= f.right(); ++px)
                differing += shown.pixel(px, py) != expected[size_t(py) * size_t(cw) + size_t(px)];
        return differing;
    }
    /// Distance of a point from the divider line in pixels.
    float distance(QPoint p) const { return std::abs(m_pDivider->GetDistance(p)); }

    CCompareDockWidget* m_pDock = nullptr;
    CCompareLabel* m_pLabel = nullptr;
    CCompareDivider* m_pDivider = nullptr;
};

// Each orientation's divider follows a drag and stops 10 px (diagonals 20 px) inside the ends of its rail.
TEST_P(CompareDockTest, DividersFollowTheMouseAndStopInsideTheirRail) {
    struct SCase {
        int button;
        QPoint start, end; // the rail's two ends (frame corners or edges), relative to the frame
        float margin;
    };
    const QRect f = frame();
    const SCase cases[] = {
        {0, QPoint(0, f.height() / 2), QPoint(f.width() - 1, f.height() / 2), 10.f}, // left to right
        {1, QPoint(f.width() / 2, f.height() - 1), QPoint(f.width() / 2, 0), 10.f},  // bottom to top
        {2, QPoint(0, 0), QPoint(f.width() - 1, f.height() - 1), 20.f},  // top left to bottom right
        {3, QPoint(0, f.height() - 1), QPoint(f.width() - 1, 0), 20.f}}; // bottom left to top right
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.button);
        QPushButton* button = m_pDock->m_apOrientationButtons[c.button];
        send(button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        send(button, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        EXPECT_FLOAT_EQ(m_pDivider->GetPosition(), 0.5f) << "a new orientation starts in the middle";
        const QPoint start = f.topLeft() + c.start, end = f.topLeft() + c.end;
        const QPoint quarter = start + (end - start) / 4;

        drag(m_pLabel, m_pDivider->GetDividerCenterPos(), quarter); // the line goes under the pointer
        EXPECT_LT(distance(quarter), 1.6f);
        EXPECT_NEAR(m_pDivider->GetPosition(), 0.25f, 0.03f);
        apptest::saveScreenshot(m_pDock,
                                QString("comparedock_orientation%1_%2").arg(c.button).arg(formName()));

        drag(m_pLabel, m_pDivider->GetDividerCenterPos(), start - (end - start));
        EXPECT_EQ(m_pDivider->GetPosition(), 0.f);
        EXPECT_NEAR(distance(start), c.margin, 1.6f);
        drag(m_pLabel, m_pDivider->GetDividerCenterPos(), end + (end - start));
        EXPECT_EQ(m_pDivider->GetPosition(), 1.f);
        EXPECT_NEAR(distance(end), c.margin, 1.6f);
    }
}

// The lower handle dragged to the right end stops at 0.95 with the upper pushed to the end; the three
// luminance modes hatch near the bounds, between them and outside them, in the bar and in the picture.
TEST_P(CompareDockTest, LuminanceHandlesAndModes) {
    m_pDock->m_pLuminanceToggle->click();
    ASSERT_TRUE(m_pDock->m_pLuminanceLabel->isEnabled());
    CLuminanceLabel* bar = m_pDock->m_pLuminanceLabel;
    const QRect g = bar->GetGradientRect();
    const int y = g.bottom();
    drag(bar, QPoint(bar->GetPos(0.f), y), QPoint(g.right() + 40, y));
    EXPECT_FLOAT_EQ(bar->GetPosRel(0), 0.95f);
    EXPECT_FLOAT_EQ(bar->GetPosRel(1), 1.0f);
    drag(bar, QPoint(bar->GetPos(0.95f), y), QPoint(bar->GetPos(0.3f), y)); // the lower back to 0.3
    drag(bar, QPoint(bar->GetPos(1.f), y), QPoint(bar->GetPos(0.7f), y));   // the upper to 0.7
    const float lo = bar->GetPosRel(0), hi = bar->GetPosRel(1);
    EXPECT_NEAR(lo, 0.3f, 0.02f);
    EXPECT_NEAR(hi, 0.7f, 0.02f);

    // a bar column is hatched when its pixels are not all the ramp's one grey
    auto hatched = [&](float v) {
        const QImage pic = bar->pixmap().toImage();
        const int x = std::min(int(v * float(pic.width())), pic.width() - 1);
        for (int row = 1; row < pic.height(); ++row)
            if (pic.pixel(x, row) != pic.pixel(x, 0))
                return true;
        return false;
    };
    struct SMode {
        int presses;
        bool nearBound, between, outside;
    };
    const SMode modes[] = {{0, true, false, false}, {1, false, true, false}, {1, false, false, true}};
    int mode = 1;
    for (const SMode& m : modes) {
        for (int i = 0; i < m.presses; ++i) {
            send(m_pDock->m_pLuminanceModeButton, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton,
                 Qt::LeftButton);
            send(m_pDock->m_pLuminanceModeButton, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton,
                 Qt::NoButton);
            ++mode;
        }
        SCOPED_TRACE(mode);
        ASSERT_EQ(m_pDock->RenderMode(), mode);
        EXPECT_EQ(hatched(lo + 0.01f), m.nearBound || m.between);
        EXPECT_EQ(hatched(0.42f), m.between);
        EXPECT_EQ(hatched(0.1f), m.outside);
        EXPECT_EQ(hatched(0.9f), m.outside);
        apptest::saveScreenshot(m_pDock, QString("comparedock_luminance%1_%2").arg(mode).arg(formName()));
    }

    // the picture is the renderer's: master against merged result in the HDR stage, else merged result
    // against the post-processed one (whose gamma flag is off), with the divider's end points and flipped
    m_pDock->m_pFlipButton->click();
    EXPECT_EQ(differingFromTheRenderer(3, lo, hi, true), 0);
}

// In the HDR stage every merge shows in the open dock at once, with no mouse over it: another HDR
// operator, an exposure's weight, an exposure switched off.
TEST_P(CompareDockTest, HDRStageMergesShowInTheOpenDockAtOnce) {
    m_pWindow->editExposureLatitudeAct->trigger();
    ASSERT_TRUE(m_pWindow->IsCreationStage());
    ASSERT_EQ(differingFromTheRenderer(0, 0.f, 1.f, false), 0);
    const auto shown = [this] { return m_pLabel->pixmap().toImage(); };
    QImage before = shown();
    apptest::saveScreenshot(m_pDock, "comparedock_merge_before_" + formName());

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"operator", [this] { m_pWindow->m_pHDROperatorDock->OperatorList()->setCurrentRow(2); }},
        {"weight",
         [this] { uitest::userSets(m_pWindow->m_pExposureSeriesDock->Row(2)->WeightSlider(), 0.05f); }},
        {"switched off", [this] { uitest::clickCheck(m_pWindow->m_pExposureSeriesDock->Row(2)); }}};
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        ASSERT_TRUE(m_pWindow->IsCreationStage());
        EXPECT_NE(shown(), before) << "the new merge shows";
        EXPECT_EQ(differingFromTheRenderer(0, 0.f, 1.f, false), 0);
        before = shown();
    }
    apptest::saveScreenshot(m_pDock, "comparedock_merge_after_" + formName());
}

// The buttons are known only by their pictures: each orientation shows another drawing once the sides are
// exchanged, and each luminance mode its own one.
TEST_P(CompareDockTest, ButtonPicturesFollowTheSideAndTheLuminanceMode) {
    auto picture = [](const QPushButton* b) { return b->icon().pixmap(32, 32).toImage(); };
    QImage plain[4];
    for (int i = 0; i < 4; ++i) {
        plain[i] = picture(m_pDock->m_apOrientationButtons[i]);
        EXPECT_FALSE(plain[i].isNull()) << i;
    }
    EXPECT_FALSE(m_pDock->m_pFlipButton->icon().isNull());
    m_pDock->m_pFlipButton->click();
    for (int i = 0; i < 4; ++i) {
        const QImage flipped = picture(m_pDock->m_apOrientationButtons[i]);
        EXPECT_FALSE(flipped.isNull()) << i;
        EXPECT_NE(flipped, plain[i]) << i;
    }
    m_pDock->m_pLuminanceToggle->click();
    EXPECT_FALSE(m_pDock->m_pLuminanceToggle->icon().isNull());
    QImage seen[3];
    for (int mode = 0; mode < 3; ++mode) {
        seen[mode] = picture(m_pDock->m_pLuminanceModeButton);
        EXPECT_FALSE(seen[mode].isNull()) << mode;
        for (int earlier = 0; earlier < mode; ++earlier)
            EXPECT_NE(seen[mode], seen[earlier]) << mode;
        send(m_pDock->m_pLuminanceModeButton, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton,
             Qt::LeftButton);
        send(m_pDock->m_pLuminanceModeButton, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton,
             Qt::NoButton);
    }
    EXPECT_EQ(picture(m_pDock->m_pLuminanceModeButton), seen[0]); // round to the first mode again
    apptest::saveScreenshot(m_pDock, "comparedock_icons_flipped_" + formName());
}

// Flip and luminance mode switched on, then a new project: every button, flag and icon back at the start,
// and a hidden dock does not render.
TEST_P(CompareDockTest, ResetAndHiddenRefresh) {
    m_pDock->m_pFlipButton->click();
    m_pDock->m_pLuminanceToggle->click();
    EXPECT_TRUE(m_pDock->m_bFlipSide);
    m_pDock->Reset();
    EXPECT_FALSE(m_pDock->m_bFlipSide);
    EXPECT_FALSE(m_pDock->m_bLuminanceEnabled);
    EXPECT_FALSE(m_pDock->m_pFlipButton->isChecked());
    EXPECT_TRUE(m_pDock->m_apOrientationButtons[0]->isChecked());
    EXPECT_FALSE(m_pDock->m_pLuminanceModeButton->isEnabled());
    EXPECT_TRUE(m_pDock->Refresh());
    m_pWindow->compareWindowAct->trigger(); // closed again
    EXPECT_FALSE(m_pDock->isVisible());
    EXPECT_FALSE(m_pDock->Refresh());
}

INSTANTIATE_TEST_SUITE_P(Forms, CompareDockTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
