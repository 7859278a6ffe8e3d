// The later form's repair and review tools through the real main window: the stencil painter on a
// result with a dust spot (placing, dragging and sizing stencils with the mouse, the wheel zoom, the
// navigator, applying the repairs to the saved result) and the sequence player on a bracket (timing,
// speed range, the strip and the file name). Neither tool exists in the first form.
#include "document_fixture.h"

#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"

#include "MP_later.h"
#include "MP_render.h"
#include "MP_stencil.h"
#include "opacitywidgets.h"
#include "ppassistant_stencil.h"
#include "postprocessing.h"
#include "sequenceplayer.h"
#include "stencilpainter.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using uitest::DocumentTest;

namespace {

/// The correction group's title for n stencils, in the catalogue the tests run with.
QString correctionsTitle(int n) {
    return QCoreApplication::translate("CStencilPainter", "Korrektureinheiten") + QString("  ( %1/100 )").arg(n);
}

constexpr float kSpotX = 0.4f;                       // the dust spot, relative to the image
constexpr float kSpotY = (3.0f + 0.5f) / uitest::kBands; // in the middle of band 3
constexpr int kSpotRadius = 6;                       // pixels of the 640 × 480 bracket

/// A bracket of the band scene with a dark disc of dust on it, in every exposure.
QStringList writeSpotBracket(const QString& dir) {
    QDir().mkpath(dir);
    const int w = 640, h = 480;
    testimg::RadianceMap scene = testimg::evRampScene(w, h, uitest::kBands, 0.004f);
    const int cx = int(kSpotX * w), cy = int(kSpotY * h);
    for (int y = cy - kSpotRadius; y <= cy + kSpotRadius; ++y)
        for (int x = cx - kSpotRadius; x <= cx + kSpotRadius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= kSpotRadius * kSpotRadius)
                for (int c = 0; c < 3; ++c)
                    scene.px(x, y)[c] *= 0.1f;
    QStringList paths;
    int i = 0;
    for (const testimg::Image16& exposure : testimg::renderBracket(scene, {-2.0f, 0.0f, 2.0f})) {
        const QString path = dir + QString("/DUST_%1.jpg").arg(++i);
        EXPECT_TRUE(testimg::writeJpeg8(path, exposure, JPEG_QUALITYSUPERB));
        paths << path;
    }
    return paths;
}

/// Mean grey of an RGB16 image (as 8-bit) over a disc around a relative point.
double discMean(const unsigned short* rgb, int w, int h, float rx, float ry, int radius) {
    const int cx = int(rx * float(w)), cy = int(ry * float(h));
    double sum = 0;
    int n = 0;
    for (int y = std::max(0, cy - radius); y <= std::min(h - 1, cy + radius); ++y)
        for (int x = std::max(0, cx - radius); x <= std::min(w - 1, cx + radius); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) {
                const unsigned short* p = rgb + (size_t(y) * size_t(w) + size_t(x)) * 3;
                sum += (p[0] + p[1] + p[2]) / 3.0 / 257.0;
                ++n;
            }
    return n ? sum / n : 0.0;
}

/// The widget point whose image position lies nearest the relative point.
QPoint pointAt(const CStencilLabel* view, const QPointF& rel) {
    const QPoint guess = view->WidgetPos(rel).toPoint();
    QPoint best = guess;
    double nearest = 1e9;
    for (int dy = -24; dy <= 24; ++dy)
        for (int dx = -24; dx <= 24; ++dx) {
            const QPointF d = view->ImagePos(guess + QPoint(dx, dy)) - rel;
            const double distance = std::hypot(d.x(), d.y());
            if (distance < nearest) {
                nearest = distance;
                best = guess + QPoint(dx, dy);
            }
        }
    return best;
}

void wheel(QWidget* widget, int delta) {
    const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void enter(QWidget* widget) {
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(widget, &event);
}

/// Shows the painter as its opening does and moves the mouse into it.
void showPainter(CStencilPainter* painter) {
    painter->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(painter));
    enter(painter);
}

/// A press, a move in steps and a release with the left button, as a drag with the mouse.
void drag(QWidget* widget, QPoint from, QPoint to) {
    QTest::mouseMove(widget, from);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(widget, from + (to - from) * i / 4);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

/// The picture the stencil routines make of the image with the painter's list, as the painter shows it.
QImage expectedCorrection(CStencilPainter* painter, const std::vector<unsigned short>& image, int w, int h) {
    const SStencilList list = painter->StencilList();
    std::vector<unsigned short> corrected(image);
    MP_UI_StencilCopyAll(int(list.count), list.targetX, list.targetY, list.size, list.sourceX, list.sourceY, w, h,
                         corrected.data(), image.data());
    std::vector<unsigned int> argb(size_t(w) * size_t(h));
    MP_UI_convertRGB16ToARGB(w, h, corrected.data(), argb.data());
    return QImage(reinterpret_cast<const uchar*>(argb.data()), w, h, 4 * w, QImage::Format_ARGB32)
        .convertToFormat(QImage::Format_RGB32);
}

/// A painter picture as plain RGB, to compare with the expected one.
QImage shownPicture(CStencilPainter* painter, unsigned index) {
    const QPixmap* picture = painter->GetPixmap(index);
    return picture ? picture->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

/// A decision hook that runs the test's steps on the shown dialog and answers with what they left; a
/// dialog still open after a failed step is cancelled.
template <typename Dialog>
std::function<int(Dialog*)> steps(std::function<void(Dialog*)> body) {
    return [body](Dialog* dialog) {
        body(dialog);
        if (dialog->isVisible())
            dialog->reject();
        return dialog->result();
    };
}

class LaterToolsTest : public DocumentTest {
  protected:
    void TearDown() override {
        CStencilPainter::SetDecisionHook(nullptr);
        CSequencePlayer::SetDecisionHook(nullptr);
        CSequencePlayer::SetClock(nullptr);
        MP_UI_SetSuppressAutoSyntheticsMode(0);
        m_pWindow.reset();
        CPostProcessing::DeleteBuffer();
        DocumentTest::TearDown();
    }
    /// The window in the tone-mapping stage with an operator-free preset: its result is the merge.
    void openResult(const QStringList& paths) {
        open()->loadExposureLatitude(paths);
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        m_pWindow->updatePostProcessing(&m_Preset, nullptr);
        ASSERT_EQ(m_pWindow->m_pCurrentPostProcessing, &m_Preset);
        ASSERT_NE(CPostProcessing::GetBuffer(), nullptr);
    }
    /// The result of the bracket with the dust spot, which must show on it.
    void openSpotResult() {
        ASSERT_NO_FATAL_FAILURE(openResult(writeSpotBracket(m_dir.filePath("dust"))));
        const QSize size = CPostProcessing::GetBufferSize();
        m_Spot.width = size.width();
        m_Spot.height = size.height();
        m_Spot.original = result();
        m_Spot.band = discMean(m_Spot.original.data(), m_Spot.width, m_Spot.height, kSpotX - 0.1f, kSpotY, 6);
        ASSERT_LT(discMean(m_Spot.original.data(), m_Spot.width, m_Spot.height, kSpotX, kSpotY, 2),
                  0.6 * m_Spot.band)
            << "the dust spot must show on the result";
    }
    std::vector<unsigned short> result() const {
        const QSize s = CPostProcessing::GetBufferSize();
        return std::vector<unsigned short>(CPostProcessing::GetBuffer(),
                                           CPostProcessing::GetBuffer() + size_t(s.width()) * size_t(s.height()) * 3);
    }
    CStencilPainter* painter() const { return m_pWindow->findChild<CStencilPainter*>("stencil_painter_window"); }
    CSequencePlayer* player() const { return m_pWindow->findChild<CSequencePlayer*>("sequence_player_window"); }
    QString shotName(const char* name) const { return QString("latertools_") + name; }

    CPostProcessing m_Preset;
    struct {
        int width = 0, height = 0;
        std::vector<unsigned short> original; ///< the result before any repair
        double band = 0.0;                    ///< mean grey of the band beside the spot
    } m_Spot;
};

} // namespace

// The painter on a result with a dust spot: a stencil placed beside the spot, dragged onto it and made
// larger with the size slider; each step's picture is what the stencil routines compute. Accepted, the
// saved result has the spot removed; switching the repairs off brings it back.
TEST_P(LaterToolsTest, StencilsPlacedDraggedAndSizedRemoveTheSpotFromTheSavedResult) {
    ASSERT_NO_FATAL_FAILURE(openSpotResult());
    const int w = m_Spot.width, h = m_Spot.height;
    const std::vector<unsigned short>& original = m_Spot.original;
    const double band = m_Spot.band;

    QAction* painterAct = m_pWindow->findChild<QAction*>("stencilPainterAct");
    QAction* activeAct = m_pWindow->findChild<QAction*>("stencilActiveAct");
    ASSERT_TRUE(painterAct && activeAct);
    EXPECT_TRUE(painterAct->isEnabled());
    EXPECT_TRUE(m_pWindow->m_pExtrasMenu->actions().contains(painterAct));
    EXPECT_TRUE(m_pWindow->m_pExtrasMenu->actions().contains(activeAct));

    bool ran = false;
    CStencilPainter::SetDecisionHook(steps<CStencilPainter>([&](CStencilPainter* p) {
        ran = true;
        showPainter(p);
        CStencilLabel* view = p->m_pView;
        // the image it was given is the result without repairs
        EXPECT_EQ(shownPicture(p, 1), expectedCorrection(p, original, w, h));
        EXPECT_EQ(p->m_pCorrectionGroup->title(), correctionsTitle(0));

        // the wheel zooms by 1.1 and back by 0.9090909, never below 1
        wheel(view, -120);
        EXPECT_FLOAT_EQ(view->Zoom(), 1.0f);
        wheel(view, 120);
        wheel(view, 120);
        EXPECT_NEAR(view->Zoom(), 1.21f, 1e-6);
        wheel(view, -120);
        EXPECT_NEAR(view->Zoom(), 1.1f, 1e-6);
        while (!view->IsEditable() && view->Zoom() < 8.0f)
            wheel(view, 120);
        ASSERT_TRUE(view->IsEditable());
        EXPECT_FLOAT_EQ(p->m_pNewButton->m_fOpacity, 1.0f);

        // a new stencil beside the spot, in the same band
        QTest::mouseClick(p->m_pNewButton, Qt::LeftButton);
        EXPECT_TRUE(p->NewStencilMode());
        const QPointF beside(kSpotX - 0.08f, kSpotY);
        const QPoint at = pointAt(view, beside);
        QTest::mouseMove(view, at);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_FALSE(p->NewStencilMode());
        ASSERT_EQ(view->CountStencils(), 1);
        SStencilValues v = view->GetStencilValues(0);
        EXPECT_NEAR(v.dTargetX, beside.x(), 0.004);
        EXPECT_NEAR(v.dTargetY, beside.y(), 0.004);
        EXPECT_TRUE(v.bAutoSource);
        EXPECT_GT(std::hypot(v.dSourceX - v.dTargetX, v.dSourceY - v.dTargetY), v.fSize) << "found elsewhere";
        EXPECT_EQ(shownPicture(p, 0), expectedCorrection(p, original, w, h));

        // dragged onto the spot: the target follows the mouse and the source is searched again
        drag(view, view->WidgetPos(QPointF(v.dTargetX, v.dTargetY)).toPoint(), pointAt(view, QPointF(kSpotX, kSpotY)));
        v = view->GetStencilValues(0);
        EXPECT_NEAR(v.dTargetX, kSpotX, 0.006);
        EXPECT_NEAR(v.dTargetY, kSpotY, 0.006);
        EXPECT_TRUE(view->HasSelection());
        const QImage dragged = shownPicture(p, 0);
        EXPECT_EQ(dragged, expectedCorrection(p, original, w, h));

        // the size slider, clicked near its right end, makes the selected stencil larger
        _gui::COpacitySlider* slider = p->m_pSizeSlider->Slider();
        ASSERT_TRUE(slider->isEnabled());
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() * 4 / 5, slider->height() / 2));
        const float s = p->m_pSizeSlider->GetValueF();
        EXPECT_GT(s, 0.6f);
        v = view->GetStencilValues(0);
        EXPECT_NEAR(v.fSize, STENCIL_SIZE_MIN + STENCIL_SIZE_RANGE * s, 1e-6);
        const QImage sized = shownPicture(p, 0);
        EXPECT_EQ(sized, expectedCorrection(p, original, w, h));
        EXPECT_NE(sized, dragged);
        EXPECT_EQ(p->m_pCorrectionGroup->title(), correctionsTitle(1));
        apptest::saveScreenshot(p, shotName("stencil_painter"));

        QTest::mouseClick(p->m_pFinishButton, Qt::LeftButton);
    }));
    painterAct->trigger();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(painter()->isVisible());
    EXPECT_EQ(painter()->GetPixmap(0), nullptr) << "the pictures go with the dialog";
    EXPECT_TRUE(activeAct->isChecked());

    // the result now has the spot removed, and nothing beyond the stencil changed
    const std::vector<unsigned short> repaired = result();
    const SStencilValues v = painter()->m_pView->GetStencilValues(0);
    EXPECT_NEAR(discMean(repaired.data(), w, h, kSpotX, kSpotY, 2), band, 0.1 * band);
    const int r = int(std::ceil(v.fSize * float(std::min(w, h)))) + 1;
    size_t changedOutside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = x - v.dTargetX * w, dy = y - v.dTargetY * h;
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            if (dx * dx + dy * dy > double(r * r) && repaired[i] != original[i])
                ++changedOutside;
        }
    EXPECT_EQ(changedOutside, 0u);

    const auto saved = [&](const QString& name) {
        const QString path = m_dir.filePath(name);
        m_pWindow->saveResultImage(path);
        QImage image(path);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        return image;
    };
    const auto grey = [&](const QImage& image, float rx, float ry) {
        double sum = 0;
        int n = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx, ++n)
                sum += qGray(image.pixel(int(rx * image.width()) + dx, int(ry * image.height()) + dy));
        return sum / n;
    };
    const QImage withRepairs = saved("repaired.png");
    EXPECT_NEAR(grey(withRepairs, kSpotX, kSpotY), grey(withRepairs, kSpotX - 0.1f, kSpotY), 12.0);
    activeAct->trigger(); // the repairs off
    EXPECT_EQ(MP_UI_GetStencilActiveMode(), 0);
    EXPECT_EQ(result(), original);
    const QImage without = saved("unrepaired.png");
    EXPECT_LT(grey(without, kSpotX, kSpotY), 0.6 * grey(without, kSpotX - 0.1f, kSpotY));
    activeAct->trigger(); // and on again
    EXPECT_EQ(result(), repaired);
    apptest::saveScreenshot(m_pWindow.get(), shotName("repaired_result"));

    // a new document starts without stencils
    m_pWindow->newProjectAct->trigger();
    EXPECT_EQ(painter()->m_pView->CountStencils(), 0);
    EXPECT_FALSE(painterAct->isEnabled());
}

// The later program's sensor-dust group of the expert panel (built hidden, as in the first program):
// "Korrekturfenster Öffnen" opens the stencil painter on the result; a stencil set on the dust spot and
// finished removes it, and the group's switch, on after the painter, takes the repairs off and on again
// in step with the Extras menu's entry.
TEST_P(LaterToolsTest, SensorDustGroupOpensThePainterAndSwitchesItsRepairs) {
    ASSERT_NO_FATAL_FAILURE(openSpotResult());
    const int w = m_Spot.width, h = m_Spot.height;
    const std::vector<unsigned short>& original = m_Spot.original;
    const double band = m_Spot.band;

    HDRPPStencilAssistant* group = m_pWindow->m_pPostProcessingDockWidget->StencilGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isHidden());
    QPushButton* openButton = group->OpenButton();
    QPushButton* active = group->ActiveButton();
    ASSERT_TRUE(openButton && active);
    const auto text = [](const char* source) {
        return QCoreApplication::translate("HDRPPStencilAssistant", source);
    };
    EXPECT_EQ(openButton->text(), text("Korrekturfenster Öffnen"));
    EXPECT_FALSE(openButton->isCheckable());
    EXPECT_EQ(openButton->minimumHeight(), 22);
    EXPECT_EQ(openButton->maximumHeight(), 22);
    EXPECT_EQ(openButton->toolTip(), WrapToolTip(text("tooltip Korrekturfenster Öffnen")));
    EXPECT_EQ(active->minimumSize(), QSize(22, 22));
    EXPECT_EQ(active->maximumSize(), QSize(22, 22));
    EXPECT_TRUE(active->isCheckable());
    EXPECT_TRUE(active->isChecked());
    EXPECT_EQ(active->toolTip(), WrapToolTip(text("tooltip Stencil an/aus")));
    EXPECT_EQ(group->VariationButton(), nullptr) << "no \"?\" switch, show switch or sliders";
    EXPECT_EQ(group->ShowButton(), nullptr);
    EXPECT_EQ(group->QualitySlider(), nullptr);
    EXPECT_EQ(group->VariationSlider(), nullptr);
    EXPECT_TRUE(openButton->isEnabled()) << "there is a result to repair";
    group->adjustSize();
    apptest::saveScreenshot(group, shotName("sensor_dust_group"));

    QAction* activeAct = m_pWindow->findChild<QAction*>("stencilActiveAct");
    ASSERT_TRUE(activeAct);
    bool ran = false;
    CStencilPainter::SetDecisionHook(steps<CStencilPainter>([&](CStencilPainter* p) {
        ran = true;
        showPainter(p);
        EXPECT_EQ(shownPicture(p, 1), expectedCorrection(p, original, w, h)) << "the result without repairs";
        CStencilLabel* view = p->m_pView;
        while (!view->IsEditable() && view->Zoom() < 8.0f)
            wheel(view, 120);
        QTest::mouseClick(p->m_pNewButton, Qt::LeftButton);
        const QPoint at = pointAt(view, QPointF(kSpotX, kSpotY));
        QTest::mouseMove(view, at);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(view->CountStencils(), 1);
        apptest::saveScreenshot(p, shotName("stencil_painter_from_panel"));
        QTest::mouseClick(p->m_pFinishButton, Qt::LeftButton);
    }));
    openButton->click(); // the group is never shown: its button is pressed as a click would
    ASSERT_TRUE(ran);
    EXPECT_TRUE(active->isChecked());
    EXPECT_TRUE(activeAct->isChecked());
    const std::vector<unsigned short> repaired = result();
    EXPECT_NEAR(discMean(repaired.data(), w, h, kSpotX, kSpotY, 2), band, 0.1 * band) << "the spot is gone";

    active->click(); // the repairs off
    EXPECT_EQ(MP_UI_GetStencilActiveMode(), 0);
    EXPECT_FALSE(activeAct->isChecked());
    EXPECT_EQ(result(), original);
    active->click(); // and on again
    EXPECT_TRUE(activeAct->isChecked());
    EXPECT_EQ(result(), repaired);
    activeAct->trigger(); // the menu's entry moves the group's switch too
    EXPECT_FALSE(active->isChecked());
    EXPECT_EQ(result(), original);
    activeAct->trigger();
}

// Before a preset has made its result there is nothing to repair: back in the HDR stage the painter's
// entry in Extras and the panel's button are off, not silently doing nothing; a preset chosen again turns
// them on, and the painter opens on its result.
TEST_P(LaterToolsTest, ThePainterIsOfferedOnlyWithAResultToRepair) {
    open();
    QAction* painterAct = m_pWindow->findChild<QAction*>("stencilPainterAct");
    QPushButton* openButton = m_pWindow->m_pPostProcessingDockWidget->StencilGroup()->OpenButton();
    ASSERT_TRUE(painterAct && openButton);
    EXPECT_FALSE(painterAct->isEnabled());
    EXPECT_FALSE(openButton->isEnabled());
    m_pWindow->loadExposureLatitude(writeBracket());
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    ASSERT_NE(m_pWindow->m_pCurrentPostProcessing, nullptr) << "opening applies a preset";
    EXPECT_TRUE(painterAct->isEnabled());
    EXPECT_TRUE(openButton->isEnabled());

    m_pWindow->editExposureLatitudeAct->trigger();
    EXPECT_FALSE(painterAct->isEnabled()) << "the HDR stage has no preset result";
    EXPECT_FALSE(openButton->isEnabled());
    m_pWindow->postProcessingAct->trigger();
    HDRPresetGroupBox* tile = presetTile("pp_v0_01_natural_balanced.ini");
    ASSERT_TRUE(tile);
    QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
    ASSERT_TRUE(painterAct->isEnabled());
    EXPECT_TRUE(openButton->isEnabled());

    QSize given;
    CStencilPainter::SetDecisionHook(steps<CStencilPainter>([&](CStencilPainter* p) {
        const unsigned short* image = nullptr;
        int w = 0, h = 0;
        p->GetImage(&image, &w, &h);
        if (image)
            given = QSize(w, h);
        p->reject();
    }));
    painterAct->trigger();
    EXPECT_EQ(given, CPostProcessing::GetBufferSize());
    EXPECT_FALSE(given.isEmpty());
}

// The display update that shows the selected stencil's size in the slider must not take it back as the
// user's change: that switched a source the user placed by hand to automatic and searched it again.
TEST_P(LaterToolsTest, ASourcePlacedByHandStaysWhenItsStencilIsSelectedAgain) {
    ASSERT_NO_FATAL_FAILURE(openResult(writeSpotBracket(m_dir.filePath("dust"))));
    CStencilPainter::SetDecisionHook(steps<CStencilPainter>([&](CStencilPainter* p) {
        showPainter(p);
        CStencilLabel* view = p->m_pView;
        while (!view->IsEditable() && view->Zoom() < 8.0f)
            wheel(view, 120);
        // two stencils of different sizes
        const QPointF targets[2] = {{0.35, 0.35}, {0.6, 0.6}};
        const float sliders[2] = {0.8f, 0.2f};
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(p->m_pNewButton, Qt::LeftButton);
            p->m_pNewSizeSlider->SetValueF(sliders[i]);
            const QPoint at = pointAt(view, targets[i]);
            QTest::mouseMove(view, at);
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        }
        ASSERT_EQ(view->CountStencils(), 2);
        // slots hold the larger first; the smaller one is at (0.6, 0.6) in slot 1
        EXPECT_GT(view->GetStencilValues(0).fSize, view->GetStencilValues(1).fSize);
        EXPECT_NEAR(view->GetStencilValues(1).dTargetX, 0.6, 0.005);

        // show the sources and drag the small stencil's source by hand
        QTest::mouseClick(p->m_pSourcesButton, Qt::LeftButton);
        EXPECT_TRUE(p->ShowSources());
        SStencilValues small = view->GetStencilValues(1);
        const QPointF handTo(small.dSourceX + 0.03, small.dSourceY - 0.02);
        const QPoint from = view->WidgetPos(QPointF(small.dSourceX, small.dSourceY)).toPoint();
        drag(view, from, from + (pointAt(view, handTo) - pointAt(view, QPointF(small.dSourceX, small.dSourceY))));
        small = view->GetStencilValues(1);
        EXPECT_FALSE(small.bAutoSource) << "placed by hand";
        EXPECT_TRUE(p->m_pBestMatchButton->isEnabled());

        // select the large stencil, then the small one again by its target
        for (int i : {0, 1}) {
            const SStencilValues v = view->GetStencilValues(unsigned(i));
            const QPoint t = view->WidgetPos(QPointF(v.dTargetX, v.dTargetY)).toPoint();
            QTest::mouseMove(view, t);
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, t);
            EXPECT_EQ(view->SelectedIndex(), unsigned(i));
        }
        const SStencilValues again = view->GetStencilValues(1);
        EXPECT_FALSE(again.bAutoSource);
        EXPECT_DOUBLE_EQ(again.dSourceX, small.dSourceX);
        EXPECT_DOUBLE_EQ(again.dSourceY, small.dSourceY);
        EXPECT_FLOAT_EQ(again.fSize, small.fSize);
        apptest::saveScreenshot(p, shotName("stencil_painter_sources"));
        // searching all sources again leaves the one placed by hand where it is
        QTest::mouseClick(p->m_pRecalcAllButton, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(view->GetStencilValues(1).dSourceX, small.dSourceX);
        EXPECT_DOUBLE_EQ(view->GetStencilValues(1).dSourceY, small.dSourceY);
        // the best-match button hands the source back to the search
        QTest::mouseClick(p->m_pBestMatchButton, Qt::LeftButton);
        EXPECT_TRUE(view->GetStencilValues(1).bAutoSource);
        EXPECT_FALSE(p->m_pBestMatchButton->isEnabled());
        // delete-all answered "Nein" keeps both; deleting the selected one selects the one before
        uitest::resetQuestions();
        QTest::mouseClick(p->m_pDeleteAllButton, Qt::LeftButton);
        EXPECT_EQ(uitest::questions().boxes,
                  QStringList(QCoreApplication::translate("CStencilPainter",
                                                          "Sollen alle Korrekturen wirklich gelöscht werden?")));
        EXPECT_EQ(view->CountStencils(), 2);
        QTest::mouseClick(p->m_pDeleteButton, Qt::LeftButton);
        EXPECT_EQ(view->CountStencils(), 1);
        EXPECT_EQ(view->SelectedIndex(), 0u);
        EXPECT_NEAR(view->GetStencilValues(0).dTargetX, 0.35, 0.005);
        EXPECT_EQ(p->m_pCorrectionGroup->title(), correctionsTitle(1));
        p->reject();
    }));
    m_pWindow->findChild<QAction*>("stencilPainterAct")->trigger();
}

// The view's fit, zoom limits and the navigator's thumbnail and rectangle, on images handed to the
// painter directly: the rectangle follows pan and zoom, and a press in the navigator moves the view.
TEST_P(LaterToolsTest, ViewFitAndNavigatorFollowPanZoomAndMoveTheView) {
    open();
    CStencilPainter* p = painter();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Exec(nullptr, 10, 10), QDialog::Rejected);
    const auto run = [&](int w, int h, const std::function<void()>& check) {
        std::vector<unsigned short> image(size_t(w) * size_t(h) * 3);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<unsigned short>((i / 3 % size_t(w)) * 65535 / size_t(w));
        bool ran = false;
        CStencilPainter::SetDecisionHook(steps<CStencilPainter>([&](CStencilPainter* dialog) {
            ran = true;
            dialog->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            check();
            dialog->accept();
        }));
        EXPECT_EQ(p->Exec(image.data(), w, h), QDialog::Accepted);
        EXPECT_TRUE(ran);
    };
    CStencilLabel* view = p->m_pView;
    CRadarLabel* radar = p->m_pRadar;
    const QSize viewSize = view->size();
    run(4000, 2000, [&] {
        view->setFixedSize(1000, 600); // drawing area 994 × 594
        p->UpdateView();
        const QRectF placed = view->Placement();
        EXPECT_DOUBLE_EQ(placed.width(), 994.0);
        EXPECT_DOUBLE_EQ(placed.height(), 497.0);
        EXPECT_DOUBLE_EQ(placed.y(), 3.0 + (594.0 - 497.0) / 2.0);
        EXPECT_EQ(view->ZoomCentre(), QPointF(0.5, 0.5));
        // at zoom 2 the centre is held inside 0.25..0.75 and about 0.299..0.701
        wheel(view, 120);
        view->ZoomBy(2.0f / view->Zoom());
        view->OnSetZoomCenter(QPointF(0, 0));
        EXPECT_NEAR(view->ZoomCentre().x(), 0.25, 1e-6);
        EXPECT_NEAR(view->ZoomCentre().y(), 594.0 / (4.0 * 497.0), 1e-6);
    });
    view->setFixedSize(viewSize);
    run(3000, 2000, [&] {
        radar->setFixedSize(172, 103);
        p->UpdateView();
        const QRectF t = radar->Thumbnail();
        EXPECT_NEAR(t.width(), 145.5, 0.01);
        EXPECT_NEAR(t.height(), 97.0, 0.01);
        EXPECT_NEAR(t.x(), 13.25, 0.01);
        EXPECT_NEAR(t.y(), 3.0, 0.01);
        // at zoom 1 the rectangle surrounds the whole thumbnail
        QRectF r = radar->VisibleRect();
        EXPECT_NEAR(r.left(), t.left(), 1.0);
        EXPECT_NEAR(r.right(), t.right(), 1.5);
        // zooming in shrinks it about the centre
        for (int i = 0; i < 8; ++i)
            wheel(radar, 120); // the wheel over the navigator zooms the view
        EXPECT_NEAR(view->Zoom(), std::pow(1.1f, 8.0f), 1e-4);
        r = radar->VisibleRect();
        EXPECT_NEAR(r.width() + 1, t.width() / view->Zoom(), 1.0);
        EXPECT_NEAR(r.center().x(), t.center().x(), 1.0);
        // panning the view to the left moves the rectangle to the right
        const QPoint middle(view->width() / 2, view->height() / 2);
        drag(view, middle, middle - QPoint(100, 0));
        const QRectF panned = radar->VisibleRect();
        EXPECT_GT(panned.center().x(), r.center().x() + 10);
        EXPECT_NEAR(panned.center().y(), r.center().y(), 0.5);
        // a press in the navigator centres the view there
        const QPoint press(int(t.x() + 0.4 * t.width()), int(t.y() + 0.45 * t.height()));
        QTest::mouseClick(radar, Qt::LeftButton, Qt::NoModifier, press);
        const QPointF rel = radar->ImagePos(press);
        EXPECT_NEAR(view->ZoomCentre().x(), rel.x(), 1e-6);
        EXPECT_NEAR(view->ZoomCentre().y(), rel.y(), 1e-6);
        const QRectF moved = radar->VisibleRect();
        EXPECT_NEAR(moved.center().x(), t.x() + rel.x() * t.width(), 1.0);
        EXPECT_NEAR(moved.center().y(), t.y() + rel.y() * t.height(), 1.0);
        // a double click on free image area shows the whole image again
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, middle);
        EXPECT_FLOAT_EQ(view->Zoom(), 1.0f);
        enter(p);
        apptest::saveScreenshot(p, shotName("stencil_painter_navigator"));
    });
    EXPECT_EQ(p->GetPixmap(1), nullptr);
}

// The player on a bracket of two: speed range, the play position's timing on the player's clock, the
// strip setting the position, and the name of the nearer image.
TEST_P(LaterToolsTest, SequencePlayerTimingSpeedRangeStripAndFileNames) {
    MP_UI_SetSuppressAutoSyntheticsMode(1);
    QStringList paths = writeBracket();
    paths = paths.mid(0, 2);
    open()->loadExposureLatitude(paths);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    ASSERT_EQ(m_pWindow->ExposureSeries()->Exposures().size(), 2u);
    QAction* act = m_pWindow->findChild<QAction*>("sequencePlayerAct");
    ASSERT_NE(act, nullptr);
    EXPECT_TRUE(act->isEnabled());
    EXPECT_TRUE(m_pWindow->m_pExtrasMenu->actions().contains(act));

    static double s_now = 0.0;
    CSequencePlayer::SetClock([] { return s_now; });
    bool ran = false;
    CSequencePlayer::SetDecisionHook(steps<CSequencePlayer>([&](CSequencePlayer* player) {
        ran = true;
        player->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(player));
        EXPECT_FLOAT_EQ(player->m_fSpeedMin, 0.2f);
        EXPECT_FLOAT_EQ(player->m_fSpeedMax, 5.0f);
        EXPECT_FLOAT_EQ(player->m_fDefaultSpeed, 0.8f);
        EXPECT_FLOAT_EQ(player->m_fSpeed, 0.8f);
        EXPECT_FALSE(player->m_pDefaultButton->isEnabled());

        // forward at speed 1: from 0 to 1 in two seconds, then from the start again
        QTest::mouseClick(player->m_pModeButtons[1], Qt::LeftButton);
        EXPECT_EQ(player->m_iPlayMode, 1);
        EXPECT_TRUE(player->m_pDefaultButton->isEnabled());
        player->m_fSpeed = 1.0f; // the slider's steps do not reach 1 exactly
        QTest::mouseClick(player->m_pPlayButton, Qt::LeftButton);
        EXPECT_TRUE(player->m_bPlaying);
        const auto tickFor = [&](int ms, int step = 10) {
            for (int t = 0; t < ms; t += step) {
                s_now += step;
                player->OnTimer();
            }
        };
        tickFor(1000);
        EXPECT_NEAR(player->m_fPosition, 0.5f, 1e-4);
        EXPECT_EQ(player->m_iImageA, 0);
        EXPECT_EQ(player->m_iImageB, 1);
        EXPECT_NEAR(player->m_fFraction, 0.5f, 1.0f / 256.0f);
        tickFor(990);
        EXPECT_NEAR(player->m_fPosition, 0.995f, 1e-4);
        EXPECT_FLOAT_EQ(player->m_fFraction, 254.0f / 256.0f);
        tickFor(5, 5);
        EXPECT_NEAR(player->m_fPosition, 0.9975f, 1e-4);
        EXPECT_FLOAT_EQ(player->m_fFraction, 1.0f) << "from 255/256 on image B shows in full";
        tickFor(10);
        EXPECT_LT(player->m_fPosition, 0.01f) << "forward starts again at the beginning";
        QTest::mouseClick(player->m_pPlayButton, Qt::LeftButton);
        EXPECT_FALSE(player->m_bPlaying);

        // the strip sets the position; the nearer image names the frame
        CSequenceTimelineLabel* strip = player->m_pTimelineLabel;
        const QRectF r = strip->StripRect();
        ASSERT_GT(r.width(), 0);
        const CExposureSeries* series = m_pWindow->ExposureSeries();
        const struct {
            float position;
            int named;
        } cases[] = {{0.49f, 0}, {0.5f, 1}, {0.9f, 1}, {0.1f, 0}};
        for (const auto& c : cases) {
            const QPoint at(int(std::lround(r.left() + c.position * r.width())), int(r.center().y()));
            QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, at);
            tickFor(50);
            const float expected = (float(at.x()) - float(r.left())) / float(r.width());
            EXPECT_NEAR(player->m_fPosition, expected, 1e-6);
            EXPECT_EQ(player->m_pImageLabel->FileNameShown(), series->GetExposureFileName(c.named)) << c.position;
        }
        EXPECT_EQ(series->GetExposureFileName(1), "IMG_2.jpg");
        EXPECT_EQ(series->GetExposureFileName(7), "IMG_2.jpg") << "indices are held to the images";
        // switching to ping-pong keeps the direction; a held strip stops the position under the mouse
        QTest::mouseClick(player->m_pModeButtons[0], Qt::LeftButton);
        EXPECT_FLOAT_EQ(player->m_fDirection, 1.0f);
        QTest::mouseClick(player->m_pPlayButton, Qt::LeftButton);
        const QPoint held(int(r.left() + 0.3 * r.width()), int(r.center().y()));
        QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, held);
        const float pressed = player->m_fPosition;
        tickFor(500);
        EXPECT_FLOAT_EQ(player->m_fPosition, pressed);
        QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, held);
        // ping-pong turns at the end without overshooting
        tickFor(1500);
        EXPECT_FLOAT_EQ(player->m_fDirection, -1.0f);
        EXPECT_NEAR(player->m_fPosition, 1.0f - (pressed + 0.75f - 1.0f), 0.006f);
        player->m_pImageLabel->OnShowFileName(true);
        apptest::saveScreenshot(player, shotName("sequence_player"));
        QTest::mouseClick(player->m_pDefaultButton, Qt::LeftButton);
        EXPECT_FALSE(player->m_pDefaultButton->isEnabled());
        QTest::mouseClick(player->m_pCloseButton, Qt::LeftButton);
    }));
    act->trigger();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(player()->isVisible());
    // closed while playing, it opens again paused where it was
    const float closedAt = player()->m_fPosition;
    ran = false;
    CSequencePlayer::SetDecisionHook(steps<CSequencePlayer>([&](CSequencePlayer* again) {
        ran = true;
        again->show();
        EXPECT_FALSE(again->m_bPlaying);
        EXPECT_FLOAT_EQ(again->m_fPosition, closedAt);
        again->accept();
    }));
    act->trigger();
    EXPECT_TRUE(ran);
}

// Speed ranges by the number of images, and position to image pair, on the player the window built.
TEST_P(LaterToolsTest, SpeedRangesByNumberOfImages) {
    open();
    CSequencePlayer* p = player();
    ASSERT_NE(p, nullptr);
    const struct {
        int images;
        float minimum, maximum, speed;
    } cases[] = {{2, 0.2f, 5.0f, 0.8f}, {3, 0.24f, 6.0f, 1.2f}, {5, 0.4f, 10.0f, 2.0f}, {2000, 1.0f, 500.0f, 500.0f}};
    for (const auto& c : cases) {
        p->Reset();
        p->InitSpeedRange(c.images);
        EXPECT_FLOAT_EQ(p->m_fSpeedMin, c.minimum) << c.images;
        EXPECT_FLOAT_EQ(p->m_fSpeedMax, c.maximum) << c.images;
        EXPECT_FLOAT_EQ(p->m_fDefaultSpeed, c.speed) << c.images;
        EXPECT_FLOAT_EQ(p->m_fSpeed, c.speed) << c.images;
    }
}

// The opacity slider: values held to 0..100, the reset value of a double click on the handle, and the
// signals of a value set with live update off.
TEST_P(LaterToolsTest, OpacitySliderValuesResetAndSignals) {
    _gui::HDROpacitySlider slider(nullptr, "Size", "-", "+");
    slider.resize(200, 40);
    slider.show();
    const struct {
        float in;
        int value;
    } cases[] = {{1.004f, 100}, {-0.2f, 0}, {0.394f, 39}, {0.395f, 40}};
    for (const auto& c : cases) {
        slider.SetValueF(c.in);
        EXPECT_EQ(slider.Slider()->value(), c.value) << c.in;
        EXPECT_GE(slider.GetValueF(), 0.0f);
        EXPECT_LE(slider.GetValueF(), 1.0f);
    }
    QSignalSpy value(&slider, &_gui::HDROpacitySlider::SigValueUpdated);
    QSignalSpy finished(&slider, &_gui::HDROpacitySlider::SigControlFinished);
    QSignalSpy updated(&slider, &_gui::HDROpacitySlider::SigControlUpdated);
    slider.SetValueF(0.7f);
    EXPECT_EQ(value.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(updated.count(), 0);
    // a double click on the handle resets to the reset value
    slider.SetResetToValueF(0.39f);
    _gui::COpacitySlider* inner = slider.Slider();
    QStyleOptionSlider option;
    option.initFrom(inner);
    option.orientation = Qt::Horizontal;
    option.minimum = inner->minimum();
    option.maximum = inner->maximum();
    option.sliderPosition = option.sliderValue = inner->value();
    const QPoint handle =
        inner->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, inner).center();
    ASSERT_TRUE(inner->IsOnHandle(handle));
    QTest::mouseDClick(inner, Qt::LeftButton, Qt::NoModifier, handle);
    EXPECT_EQ(inner->value(), 39);
    // Faded to a quarter, groove, handle and captions stand out a quarter as much from the background
    // as before (layers drawn over each other blend a little differently, hence the margin).
    const auto strength = [&slider] {
        QCoreApplication::processEvents();
        const QImage shown = slider.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QHash<QRgb, int> counts;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ++counts[shown.pixel(x, y)];
        const QRgb background = std::max_element(counts.begin(), counts.end()).key();
        double sum = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                       std::abs(qBlue(p) - qBlue(background));
            }
        return sum;
    };
    const double opaque = strength();
    ASSERT_GT(opaque, 0.0);
    slider.SetOpacity(0.25f);
    const double faded = strength();
    EXPECT_NEAR(faded / opaque, 0.25, 0.08);
    apptest::saveScreenshot(&slider, "latertools_opacity_slider_faded");
}

class LaterToolsFormTest : public LaterToolsTest {};

// The later form's value box leaves the wheel to the panel while it has no focus; the first form's
// box keeps Qt's manner.
TEST_P(LaterToolsFormTest, AnUnfocusedValueBoxPassesTheWheelOn) {
    const bool later = GetParam() == lumivo::BuildForm::Later;
    HDRSlider slider(nullptr, "Wert", "-", "+", false);
    slider.SetValueInt(50);
    slider.show();
    QSpinBox* box = slider.SpinBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(dynamic_cast<_QSpinBox*>(box) != nullptr, later);
    ASSERT_FALSE(box->hasFocus());
    const QPointF pos(box->width() / 2.0, box->height() / 2.0);
    QWheelEvent event(pos, box->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    event.accept();
    QApplication::sendEvent(box, &event);
    if (later) {
        EXPECT_FALSE(event.isAccepted());
        EXPECT_EQ(box->value(), 50);
    }
}

// Neither tool, nor its actions, in the first form; both in the later one.
TEST_P(LaterToolsFormTest, ToolsExistInTheLaterFormOnly) {
    open();
    const bool later = GetParam() == lumivo::BuildForm::Later;
    EXPECT_EQ(painter() != nullptr, later);
    EXPECT_EQ(player() != nullptr, later);
    for (const char* name : {"stencilPainterAct", "stencilActiveAct", "sequencePlayerAct"})
        EXPECT_EQ(m_pWindow->findChild<QAction*>(name) != nullptr, later) << name;
}

INSTANTIATE_TEST_SUITE_P(Later, LaterToolsTest, ::testing::Values(lumivo::BuildForm::Later));
INSTANTIATE_TEST_SUITE_P(Forms, LaterToolsFormTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later));
