// The central preview of the real main window: zoom steps, fitting, scroll positions kept across zoom
// and redisplay, pointer tracking with the magnifier, the navigator while dragging, and the status bar.
#include "document_fixture.h"

#include "hdrpreviewlabel.h"
#include "hdrslider.h"
#include "hdrstatistic.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using uitest::DocumentTest;

namespace {

/// A picture of the size whose pixel (x, y) has red x & 255, green y & 255 and blue 77.
QPixmap coordinatePicture(int w, int h) {
    // Red and green repeat after 256 pixels, so a colour names one pixel only in pictures up to
    // 256 on a side; a test that reads coordinates back from colours must stay below that. In the
    // 32-bit format setPixel takes the qRgb value as it is, without a colour table.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x & 255, y & 255, 77));
    return QPixmap::fromImage(image);
}

// Runs each test against the real main window in one of the build forms, which GetParam() yields.
// The window is opened by the first call of preview(), so a test must go through preview() or
// viewSize() before it touches m_pWindow.
class PreviewTest : public DocumentTest {
  protected:
    // Opens and shows the window when there is none, otherwise hands back the preview of the
    // existing one. After a test resets m_pWindow, the next call therefore builds a second window,
    // and pointers taken from the first must not be used again.
    HDRImagePreview* preview() {
        if (!m_pWindow) {
            open();
            m_pWindow->resize(1000, 700);
            m_pWindow->show();
            m_pWindow->m_pImagePreview->show();
            // Lets the pending show and layout events run, so that sizes read by the tests are
            // settled.
            QApplication::processEvents();
        }
        return m_pWindow->m_pImagePreview;
    }
    /// Fixes the view's size, frame included (the window's layout honours it).
    void viewSize(int w, int h) {
        preview()->m_pScrollArea->setFixedSize(w, h);
        QApplication::processEvents();
        // A failed ASSERT leaves just this helper; the calling test goes on with the wrong size.
        ASSERT_EQ(preview()->m_pScrollArea->size(), QSize(w, h));
    }
};

} // namespace

// Each row sets a starting zoom, performs one operation and checks the resulting zoom, the fit
// button and the label. The rows do not build on one another, as the start value is set anew each
// time.
TEST_P(PreviewTest, ZoomStepsFollowTheirRulesAndStayWithinFiveToAThousand) {
    HDRImagePreview* p = preview();
    p->SetPixmap(coordinatePicture(200, 100));
    enum EOp { WheelUp, WheelDown, In, Out, OneToOne };
    struct SStep {
        int from;
        EOp op;
        int to;
    };
    // The wheel rows move by a tenth of the current zoom, but by at least 1: 100 gives 110 and 5
    // gives 6. The button rows go to the next multiple of 25, so In leads from 110 to 125 and Out
    // from 110 to 100. At the ends the value is held: Out from 25 or 20 gives 5, In from 1000
    // stays at 1000.
    const SStep steps[] = {{5, WheelUp, 6},   {5, WheelDown, 5},   {100, WheelUp, 110}, {100, WheelDown, 90},
                           {10, WheelUp, 11}, {10, WheelDown, 9},  {100, In, 125},      {110, In, 125},
                           {1000, In, 1000},  {100, Out, 75},      {110, Out, 100},     {25, Out, 5},
                           {20, Out, 5},      {730, OneToOne, 100}};
    for (const SStep& s : steps) {
        p->m_pZoomSlider->SetValueInt(s.from);
        // Fit is switched on before each step so that the check below proves the step switched it
        // off. setChecked emits no clicked signal, unlike click().
        p->m_pFitButton->setChecked(true);
        switch (s.op) {
        case WheelUp:
        case WheelDown: {
            // the first program zooms with the wheel over the view, the later one over the picture
            const int delta = s.op == WheelUp ? 120 : -120;
            QWidget* target = GetParam() == lumivo::BuildForm::Later
                                  ? static_cast<QWidget*>(p->m_pPreviewLabel)
                                  : p->m_pScrollArea->viewport();
            // An angle delta of 120 is one notch of an ordinary wheel; the pixel delta stays
            // empty, so the angle is what counts.
            QWheelEvent wheel(QPointF(1, 1), target->mapToGlobal(QPointF(1, 1)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
            break;
        }
        case In: p->zoomInClicked(); break;
        case Out: p->zoomOutClicked(); break;
        case OneToOne: p->m_p1to1Button->click(); break;
        }
        EXPECT_EQ(p->Zoom(), s.to) << s.from << " op " << s.op;
        EXPECT_FALSE(p->m_pFitButton->isChecked());
        // the label is resized, never resampled
        EXPECT_EQ(p->m_pPreviewLabel->size(),
                  QSize(int(200 * (float(s.to) / 100.0f)), int(100 * (float(s.to) / 100.0f))));
        EXPECT_EQ(p->m_pPreviewLabel->pixmap().size(), QSize(200, 100));
    }
}

TEST_P(PreviewTest, FitUsesTheLimitingSideAndFollowsTheViewUntilAnotherZoom) {
    // The results are 99 percent of the smaller side ratio, rounded down. 800/4000 is 20 percent,
    // which gives 19.8 and so 19; 400/100 is 400 percent, which gives 396; for 1000 x 200 the
    // width limits, and 50 percent gives 49.5 and so 49.
    EXPECT_EQ(HDRImagePreview::FitZoomValue({800, 600}, {4000, 3000}), 19);
    EXPECT_EQ(HDRImagePreview::FitZoomValue({500, 400}, {100, 100}), 396);
    EXPECT_EQ(HDRImagePreview::FitZoomValue({500, 400}, {1000, 200}), 49);

    HDRImagePreview* p = preview();
    viewSize(500, 400);
    p->SetPixmap(coordinatePicture(100, 100));
    p->m_pFitButton->click();
    EXPECT_TRUE(p->m_pFitButton->isChecked());
    EXPECT_EQ(p->Zoom(), 396);
    EXPECT_EQ(p->m_pPreviewLabel->size(), QSize(396, 396));
    viewSize(250, 200); // the view shrinks: the fit follows
    // The height limits again: 200/100 is 200 percent, and 99 percent of that is 198.
    EXPECT_EQ(p->Zoom(), 198);
    // double click: fit on -> actual size; again -> fit
    p->doubleClick();
    EXPECT_EQ(p->Zoom(), 100);
    EXPECT_FALSE(p->m_pFitButton->isChecked());
    p->doubleClick();
    EXPECT_TRUE(p->m_pFitButton->isChecked());
    EXPECT_EQ(p->Zoom(), 198);
    // Called while fit is on and the zoom is 198, so each of the three checks below needs a real
    // change of state.
    p->Clear();
    EXPECT_EQ(p->Zoom(), 100);
    EXPECT_FALSE(p->m_pFitButton->isChecked());
    EXPECT_TRUE(p->m_pPreviewLabel->pixmap().isNull());
}

TEST_P(PreviewTest, ScrollPositionKeepsItsShareAcrossZoomAndSameSizeRedisplay) {
    HDRImagePreview* p = preview();
    // The view is smaller than the 600 x 400 picture in both directions, so both scroll bars have
    // a range to work with.
    viewSize(300, 200);
    p->SetPixmap(coordinatePicture(600, 400));
    QScrollBar* h = p->m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = p->m_pScrollArea->verticalScrollBar();
    EXPECT_EQ(h->value(), h->maximum() / 2); // a new picture starts centred
    // The two ends are the shares 1 and 0, which must survive a zoom exactly, whatever the
    // rounding.
    h->setValue(h->maximum());
    v->setValue(0);
    p->zoomInClicked();
    EXPECT_EQ(p->Zoom(), 125);
    // At 125 percent the label is 600 * 1.25 = 750 wide. The viewport's width is read from the
    // widget, because frame and scroll bars take their part of the 300 pixels.
    EXPECT_EQ(h->maximum(), 750 - p->m_pScrollArea->viewport()->width());
    EXPECT_EQ(h->value(), h->maximum());
    EXPECT_EQ(v->value(), 0);
    // the same size again keeps the view; a new (rotated) size is centred
    h->setValue(100);
    // The zoom is still 125, so the horizontal range is at least 750 - 300 = 450 and its middle at
    // least 225. A position of 100 can thus not be mistaken for a freshly centred view.
    p->SetPixmap(coordinatePicture(600, 400));
    EXPECT_EQ(h->value(), 100);
    p->SetPixmap(coordinatePicture(400, 600));
    EXPECT_EQ(h->value(), h->maximum() / 2);
    EXPECT_EQ(v->value(), v->maximum() / 2);
    // dragging moves the picture pixel for pixel
    p->cursorDrag(30, -20, 40, 100);
    // The new position is the sum of the two argument pairs: 30 + 40 = 70 across and -20 + 100 =
    // 80 down. The centred values the bars held before do not enter into it.
    EXPECT_EQ(h->value(), 70);
    EXPECT_EQ(v->value(), 80);
}

TEST_P(PreviewTest, PointerReportsThePixmapPixelAndTheMagnifierShowsItsNeighbourhood) {
    HDRImagePreview* p = preview();
    p->SetPixmap(coordinatePicture(120, 80));
    p->m_pZoomSlider->SetValueInt(200);
    p->sliderValueUpdated();
    // The positions below rely on this factor of two between label and pixmap, hence an ASSERT.
    ASSERT_EQ(p->m_pPreviewLabel->size(), QSize(240, 160));
    QSignalSpy moves(p->m_pPreviewLabel, &_QPreviewLabel::moveSignal);
    // Sends the move straight to the label, in label coordinates and with no button held, so the
    // result does not depend on where the real pointer is. sendEvent delivers before it returns,
    // so an event on the stack is enough.
    const auto moveTo = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), p->m_pPreviewLabel->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(p->m_pPreviewLabel, &move);
    };
    moveTo({101, 51});
    ASSERT_EQ(moves.count(), 1);
    // Label position (101, 51) at 200 percent is 50.5 and 25.5 in the pixmap, cut down to pixel
    // (50, 25).
    EXPECT_EQ(moves.last().at(0).toPoint(), QPoint(50, 25));
    // The mask drops the alpha byte, so just the colour is compared. It must be the colour of the
    // very pixel reported above.
    EXPECT_EQ(QRgb(moves.last().at(1).toUInt()) & 0xffffff, qRgb(50, 25, 77) & 0xffffff);
    EXPECT_TRUE(p->m_pPreviewLabel->Magnifier()->isHidden());

    // picking mode: the magnifier shows 7 x 7 pixels, the block stopping at the picture's edge
    QApplication::setOverrideCursor(Qt::CrossCursor);
    moveTo({1, 1});
    QLabel* magnifier = p->m_pPreviewLabel->Magnifier();
    EXPECT_FALSE(magnifier->isHidden());
    const QImage cells = magnifier->pixmap().toImage();
    // Seven cells of 15 screen pixels each make 105. The loop reads each cell at its middle,
    // offset 7, away from the cell borders; red there equals the picture column.
    ASSERT_EQ(cells.size(), QSize(105, 105));
    for (int cell = 0; cell < 7; ++cell)
        EXPECT_EQ(qRed(cells.pixel(cell * 15 + 7, 7)), cell) << "column " << cell; // columns 0..6
    // This is the last picture pixel, (119, 79). The block shifts back to columns 113 to 119, so
    // its seventh cell shows 119.
    moveTo({239, 159});
    EXPECT_EQ(qRed(magnifier->pixmap().toImage().pixel(6 * 15 + 7, 7)), 119); // the last column
    // The override cursor belongs to the whole application and must be taken back, or it would
    // carry over into later tests. The next move then has to hide the magnifier.
    QApplication::restoreOverrideCursor();
    moveTo({20, 20});
    EXPECT_TRUE(magnifier->isHidden());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(p->m_pPreviewLabel, &leave);
    EXPECT_TRUE(p->m_pPositionLabel->text().isEmpty());
    EXPECT_TRUE(p->m_pSwatchLabel->styleSheet().isEmpty());
}

TEST_P(PreviewTest, NavigatorShowsTheVisiblePartWhileALargerPictureIsDragged) {
    HDRImagePreview* p = preview();
    // A quarter of the 2000 x 1500 picture in each direction, which the expected navigator sizes
    // below build on.
    viewSize(500, 375);
    p->SetPixmap(coordinatePicture(2000, 1500));
    p->m_pZoomSlider->SetValueInt(100);
    p->sliderValueUpdated();
    QScrollBar* h = p->m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = p->m_pScrollArea->verticalScrollBar();
    h->setValue(0);
    // With the view at the bottom left, the lower edge of the view is the lower edge of the label,
    // at 1500.
    v->setValue(v->maximum());
    QWidget* viewport = p->m_pScrollArea->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    ASSERT_TRUE(p->m_pScrollArea->IsPressed());
    // grab() paints the label at once, and the navigator's rectangles are read after that
    // painting. Each change of the pressed state below is likewise followed by a grab() before the
    // check.
    p->m_pPreviewLabel->grab();
    const QRect box = p->m_pPreviewLabel->NavigatorRect();
    EXPECT_EQ(box.size(), QSize(174, 131));
    // 20 pixels from the left and bottom edges of the view, in label coordinates
    EXPECT_EQ(box.left(), 20);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge: 1479
    // + 1 = 1480.
    EXPECT_EQ(box.bottom() + 1, 1500 - 20);
    // the view shows a quarter of the width and of the height: the bright part at the lower left
    const QRect visible = p->m_pPreviewLabel->NavigatorVisibleRect();
    // 500/2000 of the 174 pixels is 43.5, cut to 43.
    EXPECT_EQ(visible.width(), int(500.0f / 2000.0f * 174.0f));
    EXPECT_EQ(visible.left(), box.left());
    EXPECT_EQ(visible.bottom(), box.bottom());
    apptest::saveScreenshot(p, "preview_navigator_" + formName());

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    p->m_pPreviewLabel->grab();
    EXPECT_TRUE(p->m_pPreviewLabel->NavigatorRect().isNull());
    // a picture that fits shows none
    p->SetPixmap(coordinatePicture(400, 300));
    QApplication::sendEvent(viewport, &press);
    p->m_pPreviewLabel->grab();
    EXPECT_TRUE(p->m_pPreviewLabel->NavigatorRect().isNull());
    QApplication::sendEvent(viewport, &release);
}

TEST_P(PreviewTest, StatusBarNamesTheFullSizeAndThePointInFullResolution) {
    const QStringList paths = writeBracket("bracket", 1000, 600);
    HDRImagePreview* p = preview();
    m_pWindow->loadExposureLatitude(paths);
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    const int wp = m_pWindow->m_pExposureSeries->GetPreviewWidth();
    // Without a preview narrower than the picture, preview and full coordinates would agree and
    // the conversion would go untested.
    ASSERT_LT(wp, 1000);
    p->updateStatusBar(QPoint(0, 0), qRgb(10, 20, 30));
    // The expected texts go through the same translation context as the widget's, so the test
    // holds in whichever language is loaded.
    const QString mp = QCoreApplication::translate("HDRImagePreview", "Abkürzung Megapixel");
    const QString pixel = QCoreApplication::translate("HDRImagePreview", "Pixel");
    EXPECT_EQ(p->m_pSizeLabel->text(), "1000x600 " + pixel + " (0.60 " + mp + ")");
    // A preview pixel stands for its centre, hence the 0.5. With a preview 500 wide, pixel 0 would
    // map to 1000 * 0.5 / 500 = 1.
    EXPECT_EQ(p->m_pPositionLabel->text(),
              QString("(%1, %2) -")
                  .arg(int(1000 * 0.5f / float(wp)))
                  .arg(int(600 * 0.5f / float(m_pWindow->m_pExposureSeries->GetPreviewHeight()))));
    // The last column uses wp - 0.5, which keeps the result below 1000; a preview 500 wide would
    // give 999.
    p->updateStatusBar(QPoint(wp - 1, 0), qRgb(10, 20, 30));
    EXPECT_TRUE(p->m_pPositionLabel->text().startsWith(
        QString("(%1, ").arg(int(1000.0f * (float(wp) - 0.5f) / float(wp)))));
    EXPECT_EQ(p->m_pRedLabel->text(), "10");
    EXPECT_EQ(p->m_pBlueLabel->text(), "30");
    EXPECT_TRUE(p->m_pSwatchLabel->styleSheet().contains("rgb(10, 20, 30)"));
    // three digits stay whole in the fixed value labels of either form
    p->updateStatusBar(QPoint(1, 1), qRgb(255, 218, 208));
    for (QLabel* value : {p->m_pRedLabel, p->m_pGreenLabel, p->m_pBlueLabel}) {
        // Applies the style, including a font set by a style sheet, before the text is measured.
        value->ensurePolished();
        EXPECT_LE(QFontMetrics(value->font()).horizontalAdvance(value->text()), value->contentsRect().width())
            << value->objectName().toStdString() << " " << value->text().toStdString();
    }
    // written by the test: no ISO value and no camera model
    EXPECT_TRUE(p->m_pMetaLabel->text().isEmpty());
}

// The status bar of a small window, filled by the pointer over the picture as the user moves it: its
// fields lie side by side within the bar, never over one another, and the pointer's position and its
// caption are read whole; the picture's own fields give way.
TEST_P(PreviewTest, StatusBarFieldsStayApartInASmallWindow) {
    const QStringList paths = writeBracket("Abendstimmung am Hafen von Warnemünde", 1000, 600);
    HDRImagePreview* p = preview();
    m_pWindow->loadExposureLatitude(paths);
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    QWidget* bar = p->findChild<QWidget*>("m_pStatusBar");
    ASSERT_NE(bar, nullptr);
    const QList<QLabel*> fields = {p->m_pSizeLabel,     p->m_pMetaLabel,  p->m_pPositionCaption,
                                   p->m_pPositionLabel, p->m_pRedLabel,   p->m_pGreenLabel,
                                   p->m_pBlueLabel,     p->m_pSwatchLabel};
    // The second size is the smallest the window's own layout asks for, where the fields compete
    // hardest for room.
    for (const QSize size : {QSize(1000, 700), m_pWindow->minimumSizeHint()}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        m_pWindow->resize(size);
        // The new layout must be in place before the picture's centre is mapped and the fields are
        // measured.
        QApplication::processEvents();
        QWidget* picture = p->m_pPreviewLabel;
        ASSERT_TRUE(picture->isVisible());
        const QPoint over = picture->mapTo(m_pWindow.get(), picture->rect().center());
        // Goes through the window rather than straight to the label, so the position must be in
        // window coordinates and the label must really lie under it.
        QTest::mouseMove(m_pWindow->windowHandle(), over);
        QApplication::processEvents();
        ASSERT_FALSE(p->m_pPositionLabel->text().isEmpty()) << "the pointer is over the picture";
        ASSERT_FALSE(p->m_pSizeLabel->text().isEmpty());
        apptest::saveScreenshot(
            m_pWindow.get(),
            QString("status_bar_%1x%2_%3").arg(size.width()).arg(size.height()).arg(formName()));
        for (int i = 0; i < fields.size(); ++i) {
            const QLabel* a = fields[i];
            // An empty label shows nothing and may lie anywhere. The swatch is kept although it
            // has no text, since it shows its colour through the style sheet.
            if (a->text().isEmpty() && a != p->m_pSwatchLabel)
                continue;
            // geometry() is given in the parent's coordinates, so this comparison holds for fields
            // that are direct children of the bar.
            EXPECT_TRUE(bar->rect().contains(a->geometry()))
                << a->objectName().toStdString() << " lies outside the bar";
            // Starting at i + 1 checks each pair once and never a field against itself.
            for (int j = i + 1; j < fields.size(); ++j) {
                const QLabel* b = fields[j];
                if (b->text().isEmpty() && b != p->m_pSwatchLabel)
                    continue;
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " and " << b->objectName().toStdString()
                    << " overlap";
            }
        }
        // These two must have room for their full text; the other fields are held just to the
        // bar's bounds and to not overlapping.
        for (const QLabel* whole : {p->m_pPositionCaption, p->m_pPositionLabel})
            EXPECT_GE(whole->contentsRect().width(), whole->fontMetrics().horizontalAdvance(whole->text()))
                << whole->objectName().toStdString() << " is cut: " << whole->text().toStdString();
    }
}

TEST_P(PreviewTest, GeometryButtonsTurnTheSeriesAndTheirBarStateIsKept) {
    HDRImagePreview* p = preview();
    m_pWindow->loadExposureLatitude(writeBracket());
    m_pWindow->editExposureLatitude();
    // The turning and flipping actions start hidden, with the spacer in their place; the
    // additional button swaps the two.
    EXPECT_FALSE(p->m_pGeometryActions[0]->isVisible());
    EXPECT_TRUE(p->m_pSpacerAction->isVisible());
    p->m_pAdditionalButton->click();
    for (QAction* action : p->m_pGeometryActions)
        EXPECT_TRUE(action->isVisible());
    EXPECT_FALSE(p->m_pSpacerAction->isVisible());

    // a vertical flip turns the bands over: brightest first
    p->m_pFlipButton->click();
    const QImage flipped = shown();
    // Each band must be darker than the one before it, so the loop starts at 1.
    for (int band = 1; band < uitest::kBands; ++band)
        EXPECT_LT(uitest::bandGrey(flipped, band), uitest::bandGrey(flipped, band - 1)) << band;
    // a right turn makes the picture upright
    const QSize before = flipped.size();
    p->m_pRotateRightButton->click();
    // A quarter turn swaps width and height.
    EXPECT_EQ(shown().size(), before.transposed());
    // One click on flip counts once, and the rotation after it leaves this counter alone.
    EXPECT_EQ(m_pWindow->Statistic()->Value("m_iVMirrorClicked"), 1);

    m_pWindow->close();
    // Dropping the window makes the next preview() call open a new one, which must take up the
    // state of the bar again. p points into the old window and is not used from here on.
    m_pWindow.reset();
    EXPECT_TRUE(preview()->IsAdditionalChecked());
    EXPECT_TRUE(preview()->m_pGeometryActions[2]->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothForms, PreviewTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             // The returned text becomes part of the test's name, so it must
                             // differ between the forms and hold no spaces or punctuation.
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });
