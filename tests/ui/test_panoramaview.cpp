// The panorama viewer through the real main window's action with a merged bracket: the reset view, turning
// by dragging, zooming with the wheel, and the mouse directions kept in "panorama.ini".
#include "views_fixture.h"

#include "MP_views.h"
#include "hdrpanoramaview.h"
#include "userfolder.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

using viewstest::ViewsTest;

namespace {

class PanoramaViewTest : public ViewsTest {
  protected:
    void SetUp() override {
        ViewsTest::SetUp();
        QFile::remove(lumivo::userFolder() + "panorama.ini");
        m_pWindow->loadExposureLatitude(writeBracket("bracket", 240, 120));
        m_pView = m_pWindow->findChild<HDRPanoramaView*>("panorama_window");
        ASSERT_NE(m_pView, nullptr);
    }
    /// Opens the viewer through its action; `use` works in it once it shows, then the exit button closes it.
    void open(std::function<void()> use) {
        bool used = false;
        QTimer::singleShot(0, m_pView, [&] {
            used = true;
            use();
            m_pView->m_pExitButton->click();
        });
        m_pWindow->panoramaViewAct->trigger();
        EXPECT_TRUE(used);
        EXPECT_FALSE(m_pView->isVisible());
    }
    void mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* label = m_pView->m_pViewLabel;
        QMouseEvent e(type, QPointF(p), QPointF(label->mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(label, &e);
    }
    /// Press, move by `by` with the left button held, release.
    void drag(QPoint by) {
        const QPoint at(m_pView->m_iViewWidth / 2, m_pView->m_iViewHeight / 2);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, at + by, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at + by, Qt::LeftButton, Qt::NoButton);
    }
    void wheel(int delta, Qt::MouseButtons buttons) {
        const QPointF at(10, 10);
        // a wheel the label does not use reaches the view's frame (only the system's own wheel events travel
        // up by themselves, so the test hands it to the frame's viewport)
        QWidget* viewport = m_pView->m_pScrollArea->viewport();
        QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), buttons, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &e);
    }

    HDRPanoramaView* m_pView = nullptr;
};

// The reset view looks at the middle of the source on its horizon; a drag turns the view and the wheel zooms.
TEST_P(PanoramaViewTest, ResetDragAndWheel) {
    open([&] {
        EXPECT_EQ(m_pView->m_iViewWidth % 16, 0);
        EXPECT_EQ(m_pView->m_iViewHeight, m_pView->m_iViewWidth / 2 / 16 * 16);
        ASSERT_FALSE(m_pView->m_pViewLabel->pixmap().isNull()) << "the first frame is drawn at once";
        apptest::saveScreenshot(m_pView, "panoramaview_" + formName());

        m_pView->m_pResetButton->click();
        EXPECT_FLOAT_EQ(m_pView->m_fYaw, -1.57f);
        EXPECT_EQ(m_pView->m_fPitch, 0.f);
        int w = 0, h = 0;
        ASSERT_NE(m_pWindow->GetActualResultBuffer(&w, &h), nullptr);
        float u = 0, v = 0;
        MP_calcPanoramaViewPosition(m_pView->m_fYaw, m_pView->m_fPitch, m_pView->m_fZoom,
                                    m_pView->m_iViewWidth, m_pView->m_iViewHeight, w, h,
                                    m_pView->m_iViewWidth / 2.f, m_pView->m_iViewHeight / 2.f, &u, &v);
        EXPECT_NEAR(u, w / 2.f, w * 0.01f);
        EXPECT_NEAR(v, h / 2.f, h * 0.01f);

        // a drag to the right and down sets both speeds; the view turns on the next frames
        m_pView->m_pAutoButton->click();
        ASSERT_TRUE(m_pView->m_bAutomatic);
        const float yaw = m_pView->m_fYaw, pitch = m_pView->m_fPitch;
        drag(QPoint(150, 60));
        EXPECT_FALSE(m_pView->m_bAutomatic) << "a drag stops the tour";
        EXPECT_FALSE(m_pView->m_pAutoButton->isChecked());
        const float sx = m_pView->m_fSpeedX, sy = m_pView->m_fSpeedY;
        EXPECT_NE(sx, 0.f);
        EXPECT_NE(sy, 0.f);
        for (int i = 0; i < 5; ++i)
            m_pView->calcView();
        EXPECT_EQ(m_pView->m_fYaw < yaw, sx < 0.f);
        EXPECT_EQ(m_pView->m_fPitch > pitch, sy > 0.f);
        EXPECT_LT(std::abs(m_pView->m_fSpeedX), std::abs(sx)) << "the turn slows down after the release";

        // the horizontal invert reverses the same drag
        m_pView->m_pInvertHorizontalButton->click();
        drag(QPoint(150, 60));
        EXPECT_LT(m_pView->m_fSpeedX * sx, 0.f);
        EXPECT_GT(m_pView->m_fSpeedY * sy, 0.f);
        EXPECT_NEAR(-m_pView->m_fSpeedX / sx, m_pView->m_fSpeedY / sy, 1e-4f)
            << "only the zoom changed meanwhile";

        // one wheel step aims at 1.48 times the zoom, never beyond 10; not with the left button held
        const float zoom = m_pView->m_fZoom;
        wheel(120, Qt::NoButton);
        EXPECT_NEAR(m_pView->m_fZoomTarget, 1.48f * zoom, 1e-4f);
        wheel(120, Qt::LeftButton);
        EXPECT_NEAR(m_pView->m_fZoomTarget, 1.48f * zoom, 1e-4f);
        wheel(12000, Qt::NoButton);
        EXPECT_FLOAT_EQ(m_pView->m_fZoomTarget, 10.f);
        wheel(-1200, Qt::NoButton);
        EXPECT_FLOAT_EQ(m_pView->m_fZoomTarget, 1.f / 3.f);
    });
}

// A slow machine's first frame takes long, and the timer's interval, which is also the frame time of the
// motion model, with it: whatever that time, the view glides out to its zoom without passing it, and a
// drag's turn slows down frame by frame without turning round.
TEST_P(PanoramaViewTest, TheViewGlidesAndSlowsDownAtAnyFrameTime) {
    const struct SMeasured {
        ~SMeasured() { HDRPanoramaView::SetFrameTimeForTest(-1.f); } // the clock's again, whatever failed
    } measured;
    for (const float interval : {16.f, 300.f, 1201.f, 6000.f}) {
        SCOPED_TRACE(interval);
        // every frame costs (interval - 1) / 1.5 ms: the first one, drawn as the view shows, sets the timer
        HDRPanoramaView::SetFrameTimeForTest((interval - 1.f) / 1.5f);
        open([&] {
            EXPECT_FLOAT_EQ(m_pView->m_fFrameInterval, interval);
            m_pView->m_pResetButton->click(); // zoom 1.3, gliding to 1
            drag(QPoint(150, 60));
            const float sx = m_pView->m_fSpeedX;
            ASSERT_NE(sx, 0.f);
            float zoom = m_pView->m_fZoom, speed = std::abs(sx);
            for (int frame = 0; frame < 20; ++frame) {
                m_pView->calcView();
                ASSERT_GT(m_pView->m_fSpeedX * sx, 0.f) << "frame " << frame;
                ASSERT_LE(std::abs(m_pView->m_fSpeedX), speed) << "frame " << frame;
                ASSERT_LE(m_pView->m_fZoom, zoom) << "frame " << frame;
                ASSERT_GE(m_pView->m_fZoom, 1.f - 1e-5f) << "frame " << frame;
                zoom = m_pView->m_fZoom;
                speed = std::abs(m_pView->m_fSpeedX);
            }
        });
    }
}

// An invert button writes "panorama.ini" at once; the next opening reads it back into the buttons.
TEST_P(PanoramaViewTest, MouseDirectionsPersist) {
    open([&] {
        EXPECT_FALSE(m_pView->m_pInvertVertikalButton->isChecked());
        m_pView->m_pInvertVertikalButton->click();
    });
    QSettings ini(lumivo::userFolder() + "panorama.ini", QSettings::IniFormat);
    EXPECT_TRUE(ini.value("mousevertikalinvert").toBool());
    EXPECT_FALSE(ini.value("mousehorizontalinvert", true).toBool());

    // another value in the file comes back on the next opening
    ini.setValue("mousevertikalinvert", false);
    ini.setValue("mousehorizontalinvert", true);
    ini.sync();
    open([&] {
        EXPECT_FALSE(m_pView->m_bMouseVertikalInvert);
        EXPECT_TRUE(m_pView->m_pInvertHorizontalButton->isChecked());
        EXPECT_TRUE(m_pView->m_bMouseHorizontalInvert);
    });
}

INSTANTIATE_TEST_SUITE_P(Forms, PanoramaViewTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
