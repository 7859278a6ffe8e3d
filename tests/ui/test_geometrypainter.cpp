// The mask painter through the real main window, opened on a mask picker: masks added, moved and resized
// with the mouse and the handles land in the picker, the list operations keep the masks packed, and the
// masks leave the picture as it is.
#include "views_fixture.h"

#include "hdrgeometrypainter.h"
#include "hdrpositionpicker.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <array>

using viewstest::ViewsTest;

namespace {

using Mask = std::array<float, 8>;

class GeometryPainterTest : public ViewsTest {
  protected:
    void SetUp() override {
        ViewsTest::SetUp();
        m_pPainter = m_pWindow->findChild<CGeometryPainter*>("geometry_painter_window");
        ASSERT_NE(m_pPainter, nullptr);
        m_pPicker = new HDRPositionPicker(HDRPositionPicker::eModeMasks, "Masken", m_pWindow.get());
        m_pPicker->hide();
        // a result that fills a label whose image frame is then exactly 1000 x 500 pixels
        m_pPainter->SetResultSource([this](const unsigned short*& buffer, int& w, int& h) {
            buffer = m_ramp.data.data();
            w = m_ramp.width;
            h = m_ramp.height;
            return true;
        });
        m_pPainter->m_pLabel->setFixedSize(1000 + 1 + 24, 500 + 1 + 24);
    }
    void TearDown() override {
        CGeometryPainter::SetDecisionHook(nullptr);
        ViewsTest::TearDown();
    }
    /// Opens the painter on the picker; `edit` works in it as the user, with the cursor inside.
    void open(std::function<void()> edit) {
        CGeometryPainter::SetDecisionHook([this, edit](CGeometryPainter* painter) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(painter, &enter);
            edit();
            return int(QDialog::Accepted);
        });
        m_pPainter->Show(m_pPicker, "Effekt");
    }
    Mask mask(unsigned g) const {
        Mask m{};
        m_pPicker->GetGeometry(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], g);
        return m;
    }
    void send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* label = m_pPainter->m_pLabel;
        QMouseEvent e(type, QPointF(p), QPointF(label->mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(label, &e);
    }
    void hover(QPoint p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void drag(QPoint from, QPoint to) {
        hover(from);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void click(QPoint p) { drag(p, p); }
    CGeometry* geometry(unsigned g) const { return m_pPainter->m_pLabel->Geometry(g); }
    static QPoint corner() { return QPoint(12, 12); } // the image frame's top-left pixel

    testimg::Image16 m_ramp = testimg::colourRamp(1001, 501);
    CGeometryPainter* m_pPainter = nullptr;
    HDRPositionPicker* m_pPicker = nullptr;
};

// A new mask sits in the middle of the picture with the default record; moving it by its centre and
// resizing it by a corner and a side handle are written to the picker when the mouse is released.
TEST_P(GeometryPainterTest, GesturesAndHandlesAreStoredWithTheOperator) {
    QSignalSpy updated(m_pPicker, &HDRPositionPicker::valueUpdated);
    open([&] {
        m_pPainter->m_pAddPosButton->click();
        EXPECT_EQ(updated.count(), 1);
        EXPECT_EQ(mask(0), (Mask{1.f, 0.25f, 0.25f, 0.5f, 0.5f, 1.f, 0.5f, 0.5f}));
        CGeometry* g = geometry(0);
        EXPECT_EQ(g->GetCenter() - corner(), QPoint(500, 250));
        EXPECT_EQ(QRect(g->GetDimension()).size() - QSize(1, 1), QSize(500, 250));
        EXPECT_EQ(g->GetState(), CGeometry::eSelected);
        EXPECT_TRUE(m_pPainter->m_pDeleteButton->isEnabled());
        apptest::saveScreenshot(m_pPainter, "geometrypainter_new_" + formName());

        drag(g->GetCenter(), g->GetCenter() + QPoint(100, -50)); // move by the centre
        EXPECT_EQ(updated.count(), 2);
        Mask m = mask(0);
        EXPECT_NEAR(m[6], 0.6f, 1e-4f);
        EXPECT_NEAR(m[7], 0.4f, 1e-4f);
        EXPECT_EQ(m[1], 0.25f) << "a move keeps the size";

        // the bottom-right corner: both half-sizes, symmetric about the centre
        const QPoint c = g->GetCenter();
        const QPoint br = g->SizeControl().Handle(2).GetPos();
        EXPECT_EQ(br, c + QPoint(250, 125));
        drag(br, br + QPoint(50, 25));
        m = mask(0);
        EXPECT_NEAR(m[1], 300.f / 1000.f, 1e-4f);
        EXPECT_NEAR(m[2], 150.f / 500.f, 1e-4f);
        EXPECT_NEAR(m[6], 0.6f, 1e-4f) << "a resize keeps the centre";
        EXPECT_EQ(updated.count(), 3);

        // the left side across the centre: only the width, never below 22 px
        const QPoint left = g->SizeControl().Handle(4).GetPos();
        drag(left, c + QPoint(40, 0));
        m = mask(0);
        EXPECT_NEAR(m[1], 22.f / 1000.f, 1e-4f);
        EXPECT_NEAR(m[2], 150.f / 500.f, 1e-4f);
        EXPECT_EQ(updated.count(), 4);
        EXPECT_EQ(g->SizeControl().Handle(4).GetPos(), c - QPoint(22, 0));
        EXPECT_TRUE(g->SizeControl().Handle(4).IsVisible()) << "22 px is more than the 20 px that hide them";
        apptest::saveScreenshot(m_pPainter, "geometrypainter_resized_" + formName());

        // a press outside the mask deselects it and writes nothing
        click(corner() + QPoint(5, 5));
        EXPECT_EQ(g->GetState(), CGeometry::eIdle);
        EXPECT_FALSE(m_pPainter->m_pDeleteButton->isEnabled());
        EXPECT_EQ(updated.count(), 4);
    });
    EXPECT_FALSE(m_pPainter->isVisible());
    EXPECT_NEAR(mask(0)[6], 0.6f, 1e-4f) << "closing keeps what was written";
}

// Masks added and dragged apart, one chosen with a click and deleted: the rest move down one slot and the
// highest is selected; the masks never change the picture.
TEST_P(GeometryPainterTest, DeletingKeepsTheMasksPackedAndMasksLeaveThePicture) {
    open([&] {
        m_pPainter->m_apDisplayButtons[2]->click(); // show all masks
        ASSERT_EQ(m_pPainter->GetDisplayMode(), 2);
        const QImage before = m_pPainter->m_pLabel->pixmap().toImage();
        for (int i = 0; i < 6; ++i) {
            (i % 2 ? m_pPainter->m_pAddNegButton : m_pPainter->m_pAddPosButton)->click();
            CGeometry* g = geometry(unsigned(i));
            drag(g->GetCenter(), corner() + QPoint(100 + 150 * i, 100));
        }
        EXPECT_EQ(m_pPainter->m_pLabel->pixmap().toImage(), before) << "masks do not change the picture";
        apptest::saveScreenshot(m_pPainter, "geometrypainter_six_" + formName());
        const Mask fourth = mask(4), fifth = mask(5);

        // a hovered centre is taken with the second press (the first deselects the higher mask)
        const QPoint third = geometry(3)->GetCenter();
        click(third);
        click(third);
        ASSERT_EQ(geometry(3)->GetState(), CGeometry::eSelected);
        m_pPainter->m_pDeleteButton->click();
        EXPECT_EQ(mask(3), fourth);
        EXPECT_EQ(mask(4), fifth);
        EXPECT_EQ(mask(5)[0], 0.f);
        EXPECT_EQ(geometry(4)->GetState(), CGeometry::eSelected);

        m_pPainter->m_pDuplicateButton->click(); // the copy at the first free slot, centred
        Mask copy = fifth;
        copy[6] = copy[7] = 0.5f;
        EXPECT_EQ(mask(5), copy);
        EXPECT_EQ(mask(5)[0], 2.f);

        m_pPainter->m_pResetButton->click(); // the question is answered "Nein"
        EXPECT_EQ(mask(0)[0], 1.f);
        EXPECT_TRUE(uitest::questions().boxes.contains(QCoreApplication::translate(
            "CGeometryPainter", "Sollen alle Geometrien wirklich gelöscht werden?")));
    });
}

// Thirty-two masks fill the list: the add and duplicate buttons go off, delete stays while one is selected.
TEST_P(GeometryPainterTest, AFullListDisablesAdding) {
    open([&] {
        for (int i = 0; i < 32; ++i)
            m_pPainter->m_pAddNegButton->click();
        EXPECT_EQ(mask(31)[0], 2.f);
        EXPECT_FALSE(m_pPainter->m_pAddPosButton->isEnabled());
        EXPECT_FALSE(m_pPainter->m_pAddNegButton->isEnabled());
        EXPECT_FALSE(m_pPainter->m_pDuplicateButton->isEnabled());
        EXPECT_TRUE(m_pPainter->m_pDeleteButton->isEnabled());
    });
}

// The later form's invert button turns the selected mask from positive to negative and back and leaves
// its values, the other masks and the selection as they were; with nothing selected it is off and the
// operator is not recomputed. The first form has no such button.
TEST_P(GeometryPainterTest, InvertingTurnsTheSignOfTheSelectedMaskOnly) {
    QSignalSpy updated(m_pPicker, &HDRPositionPicker::valueUpdated);
    m_pPainter->OnInvertSelected(); // not opened on a picker yet
    EXPECT_EQ(updated.count(), 0);
    if (GetParam() == lumivo::BuildForm::Vantrel) {
        EXPECT_EQ(m_pPainter->m_pInvertButton, nullptr);
        return;
    }
    open([&] {
        QPushButton* invert = m_pPainter->m_pInvertButton;
        ASSERT_NE(invert, nullptr);
        for (int i = 0; i < 3; ++i) {
            (i == 1 ? m_pPainter->m_pAddNegButton : m_pPainter->m_pAddPosButton)->click();
            drag(geometry(unsigned(i))->GetCenter(), corner() + QPoint(150 + 300 * i, 150 + 50 * i));
        }
        const QPoint second = geometry(1)->GetCenter();
        click(second);
        click(second);
        ASSERT_EQ(geometry(1)->GetState(), CGeometry::eSelected);
        ASSERT_TRUE(invert->isEnabled());
        const Mask before[3] = {mask(0), mask(1), mask(2)};
        ASSERT_EQ(before[1][0], 2.f);
        const int writes = updated.count();

        invert->click();
        Mask positive = before[1];
        positive[0] = 1.f;
        EXPECT_EQ(mask(1), positive);
        EXPECT_EQ(mask(0), before[0]);
        EXPECT_EQ(mask(2), before[2]);
        EXPECT_EQ(updated.count(), writes + 1) << "one write-back, one recalculation";
        EXPECT_EQ(geometry(1)->GetState(), CGeometry::eSelected);
        apptest::saveScreenshot(m_pPainter, "geometrypainter_inverted_later");

        invert->click();
        EXPECT_EQ(mask(1), before[1]) << "inverting twice restores the mask";

        click(corner() + QPoint(5, 5)); // nothing selected
        EXPECT_FALSE(invert->isEnabled());
        const int idle = updated.count();
        m_pPainter->OnInvertSelected();
        EXPECT_EQ(updated.count(), idle);
        EXPECT_EQ(mask(1), before[1]);
    });
}

INSTANTIATE_TEST_SUITE_P(Forms, GeometryPainterTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
