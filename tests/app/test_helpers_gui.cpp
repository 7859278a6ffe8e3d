/*
 * Pins down the numeric and drawing helpers of _hlp and _gui, a context menu button and the mouse
 * cursors. Drawing is tested without a window: a painter works on a small white image, and
 * inkRect() or single pixels then show where a colour landed. The width and layout rules depend on
 * the program-wide build form, which one test switches halfway.
 */
#include "app_fixture.h"

#include "gui.h"
#include "hdrcursor.h"
#include "hlp.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

using apptest::AppTest;

namespace {

TEST_F(AppTest, HlpValueHelpers) {
    // Halves round away from zero; adding 0.5 and flooring would turn -2.5 into -2.
    EXPECT_EQ(_hlp::MathRound(2.5f), 3);
    EXPECT_EQ(_hlp::MathRound(-2.5f), -3);
    EXPECT_EQ(_hlp::MathRound(-0.4f), 0);
    EXPECT_EQ(_hlp::MathLerp(200, 100, 0.5f), 150);
    EXPECT_EQ(_hlp::MathLerp(100, 200, 0.5f), 150);
    EXPECT_EQ(_hlp::MathLerp(100, 200, 1.5f), 200);
    EXPECT_EQ(_hlp::MathLerp(100, 200, -1.f), 100);
    const struct {
        // The value peaks at t = 0.5 and is back at the start by t = 1. The colour below, taken at
        // 0.5, is therefore exactly the second one, alpha included.
        float t;
        int expected;
    } cycle[] = {{0.f, 0}, {0.25f, 50}, {0.5f, 100}, {0.75f, 50}, {1.f, 0}, {2.f, 0}};
    for (const auto& c : cycle)
        EXPECT_EQ(_hlp::MathCycle(0, 100, c.t), c.expected) << "t = " << c.t;
    const QColor mid = _hlp::MathCycle(QColor(0, 100, 200, 0), QColor(200, 0, 100, 255), 0.5f);
    EXPECT_EQ(mid, QColor(200, 0, 100, 255));
    // The result is value / maximum plus an offset, wrapped at 1: 1500 / 2000 + 0.5 = 1.25 becomes
    // 0.25. A negative value skips the offset: -1 gives 0 and not 0.5.
    EXPECT_FLOAT_EQ(_hlp::MathLimitToMax(500, 2000, 0), 0.25f);
    EXPECT_FLOAT_EQ(_hlp::MathLimitToMax(500, 2000, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(_hlp::MathLimitToMax(1500, 2000, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(_hlp::MathLimitToMax(-1, 2000, 0.5f), 0.f);
    EXPECT_FLOAT_EQ(_hlp::MathLimitToMax(5000, 2000, 0), 1.f);
    EXPECT_EQ(_hlp::MathClamp(7, 0, 5), 5);
    EXPECT_EQ(_hlp::MathClamp(-7, 0, 5), 0);
}

TEST_F(AppTest, HlpRangedTypesStayInTheirRange) {
    _hlp::SRangedValueRel rel;
    rel = 1.5f;
    EXPECT_FLOAT_EQ(rel.Get(), 1.f);
    rel = -0.2f;
    EXPECT_FLOAT_EQ(rel.Get(), 0.f);

    _hlp::SRangedValue<int> value;
    value.SetRange(_hlp::SRange<int>(0, 100));
    value.Set(80);
    value.SetRange(_hlp::SRange<int>(0, 50)); // a new range moves the value at once
    EXPECT_EQ(int(value), 50);

    _hlp::SRangedRect<int> rect;
    rect.SetRange(_hlp::SRange<int>(0, 100), _hlp::SRange<int>(0, 100));
    rect.Set(10, 20, 19, 29);
    // The conversion to QRect counts both edges, 19 - 10 + 1 = 10, while Width() further down is
    // plain right minus left, 100 - 0 = 100.
    EXPECT_EQ(QRect(rect), QRect(10, 20, 10, 10));
    rect.Set(-5, 20, 150, 29);
    EXPECT_EQ(rect.Left(), 0);
    EXPECT_EQ(rect.Right(), 100);
    EXPECT_EQ(rect.Width(), 100);
    rect.Set(60, 0, 40, 0); // each edge clamps on its own: left may exceed right
    EXPECT_EQ(rect.Width(), 0);
    EXPECT_TRUE(rect.IsEmpty());

    _hlp::SRangedRect<int> area;
    area.SetRange(_hlp::SRange<int>(0, 1000), _hlp::SRange<int>(0, 1000));
    area.Set(100, 200, 300, 600);
    // The relative rectangle is scaled to the size of area and moved to its corner: left is 100 +
    // 0.25 * 200 = 150, bottom is 200 + 0.75 * 400 = 500. The result also takes over the range of
    // area.
    const _hlp::SRangedRect<int> placed =
        _hlp::CombineRects(area, _hlp::SRangedRectRel(0.25f, 0.5f, 1.f, 0.75f));
    EXPECT_EQ(placed.Left(), 150);
    EXPECT_EQ(placed.Top(), 400);
    EXPECT_EQ(placed.Right(), 300);
    EXPECT_EQ(placed.Bottom(), 500);
    EXPECT_EQ(placed.GetRange().X().Max(), 1000);
}

TEST_F(AppTest, HlpGrowingBufferOnlyGrows) {
    _hlp::CGrowingBuffer<unsigned int> buffer;
    ASSERT_TRUE(buffer.Create(16));
    unsigned int* first = buffer;
    EXPECT_EQ(first[15], 0u);
    first[3] = 77;
    ASSERT_TRUE(buffer.Create(8)); // large enough: kept with its contents
    EXPECT_EQ(static_cast<unsigned int*>(buffer), first);
    EXPECT_EQ(static_cast<unsigned int*>(buffer)[3], 77u);
    // Growing gives zeroed memory and does not carry the old contents over, so the 77 is lost. A
    // pointer taken earlier, such as first, must not be used after this.
    ASSERT_TRUE(buffer.Create(64));
    EXPECT_EQ(buffer.Size(), 64u);
    EXPECT_EQ(static_cast<unsigned int*>(buffer)[3], 0u);
    buffer.Destroy();
    EXPECT_EQ(buffer.Size(), 0u);
    EXPECT_EQ(static_cast<unsigned int*>(buffer), nullptr);
}

TEST_F(AppTest, HlpFitSize) {
    // The smaller of the two scale factors wins: min(400 / 1000, 300 / 1000) = 0.3 gives 300 x
    // 300. With a height of 0 the full box comes back.
    EXPECT_EQ(_hlp::FitSize(QSizeF(400, 300), QSizeF(1000, 1000)), QSizeF(300, 300));
    EXPECT_EQ(_hlp::FitSize(QSizeF(400, 300), QSizeF(4000, 1000)), QSizeF(400, 100));
    EXPECT_EQ(_hlp::FitSize(QSizeF(400, 300), QSizeF(1000, 0)), QSizeF(400, 300));
    EXPECT_EQ(_hlp::FitSize(QSizeF(400, 300), QSizeF(800, 600)), QSizeF(400, 300));
}

// The painted area of an image as the rectangle of its non-white pixels.
QRect inkRect(const QImage& image, QRgb ink) {
    // Uniting a null rectangle with a pixel yields that pixel, so null at the end means the ink
    // was not found. Blended edge pixels do not match and are left out.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == ink)
                r |= QRect(x, y, 1, 1);
    return r;
}

QImage whiteImage() {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST_F(AppTest, GuiEllipseAndShadowedShapes) {
    QImage image = whiteImage();
    {
        // The inner block ends the painter before the image is read or replaced; a QImage must not
        // be assigned while being painted on.
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red, 1));
        _gui::DrawEllipse(painter, QPoint(10, 10), 0);
    }
    EXPECT_TRUE(inkRect(image, qRgb(255, 0, 0)).isNull());
    {
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        _gui::DrawEllipse(painter, QPoint(10, 10), 1);
    }
    const QRect ink = inkRect(image, qRgb(255, 0, 0));
    EXPECT_FALSE(ink.isNull());
    EXPECT_TRUE(QRect(9, 9, 3, 3).contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();

    image = whiteImage();
    {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(0, 0, 255), 1));
        _gui::DrawShadowedEllipse(painter, QPoint(10, 10), 5);
        EXPECT_EQ(painter.pen().color(), QColor(0, 0, 255)); // the painter is left as it was
        EXPECT_EQ(painter.pen().width(), 1);
    }
    const QRect circle = inkRect(image, qRgb(0, 0, 255));
    EXPECT_EQ(circle.topLeft(), QPoint(5, 5));
    // The alpha bits are set because pixel() returns them so for this format. The circle ends at
    // 10 + 5 = 15, so ink at 16 comes from the shadow's offset.
    const QRect shadow = inkRect(image, _gui::SHADOW_COLOUR | 0xff000000u);
    EXPECT_GE(shadow.right(), 16);
    EXPECT_GE(shadow.bottom(), 16);

    image = whiteImage();
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red, 1));
        // An arc of no length and one of radius 0 must draw nothing; red from either could widen
        // the rectangle expected for the cross.
        _gui::DrawArc(painter, QPoint(10, 10), 5, 0, 0);
        _gui::DrawShadowedArc(painter, QPoint(10, 10), 0, 0, 90);
        _gui::DrawCross(painter, QPointF(10.5, 4.5), 6.f);
    }
    // The centre goes to (11, 5): lines from (8, 2) to (14, 8) and from (14, 2) to (8, 8).
    EXPECT_EQ(inkRect(image, qRgb(255, 0, 0)), QRect(QPoint(8, 2), QPoint(14, 8)));
}

TEST_F(AppTest, GuiShadowedLineAndCross) {
    QImage image = whiteImage();
    {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(0, 0, 255), 1));
        _gui::DrawShadowedLine(painter, QLine(5, 20, 30, 20));
        _gui::DrawShadowedCross(painter, QPointF(20, 8), 6.f);
    }
    EXPECT_EQ(image.pixel(10, 20), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(10, 21), _gui::SHADOW_COLOUR | 0xff000000u); // the shadow shows below the line
    EXPECT_EQ(image.pixel(20, 8), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(35, 35), qRgb(255, 255, 255));
}

TEST_F(AppTest, GuiPolygonFillsInsideTheOutline) {
    const QPoint triangle[] = {{5, 5}, {30, 5}, {5, 30}};
    QImage image = whiteImage();
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::green);
        _gui::DrawPolygon(painter, triangle, 3);
        EXPECT_EQ(painter.brush().color(), QColor(Qt::green)); // restored
    }
    // The slanted side runs along x + y = 35, so (10, 10) lies inside and takes the brush, while
    // the corner (5, 5) shows the pen.
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(35, 35), qRgb(255, 255, 255));
    _gui::DrawPolygon(*std::make_unique<QPainter>(&image), triangle, 0); // nothing for no points
}

TEST_F(AppTest, GuiWidthRuleFollowsTheForm) {
    EXPECT_EQ(_gui::AdjustWidth(100), 136);
    QVBoxLayout column;
    QHBoxLayout row;
    column.setSpacing(9);
    _gui::AdjustLayout(&column);
    _gui::AdjustLayout(&row);
    EXPECT_EQ(column.spacing(), 4);
    EXPECT_EQ(row.spacing(), 20);
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    EXPECT_EQ(_gui::AdjustWidth(100), 100);
    // The first call left 4 here. Setting 9 again makes an unchanged spacing visible.
    column.setSpacing(9);
    _gui::AdjustLayout(&column);
    EXPECT_EQ(column.spacing(), 9);
    EXPECT_TRUE(_gui::IsActionButton(Qt::LeftButton));
    EXPECT_FALSE(_gui::IsActionButton(Qt::RightButton));
    EXPECT_TRUE(_gui::IsActionButtonPressed(Qt::LeftButton | Qt::RightButton));
    QPixmap empty;
    EXPECT_FALSE(_gui::IsPixmapValid(&empty));
    EXPECT_FALSE(_gui::IsPixmapValid(nullptr));
}

TEST_F(AppTest, GuiContextMenuButtonReportsOnlyWhenAllowed) {
    _gui::CContextMenuPushButton button;
    QSignalSpy spy(&button, &_gui::CContextMenuPushButton::SigContextMenu);
    // sendEvent delivers at once, so the event can live on the stack. Its local and global
    // positions differ, which lets the last check prove that the signal carries the global one.
    auto request = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(102, 52));
        QCoreApplication::sendEvent(&button, &event);
    };
    request(); // id -1
    button.SetContextMenuId(7);
    button.SetCheckedOnly(true);
    button.setCheckable(true);
    request(); // unchecked
    button.setChecked(true);
    button.setEnabled(false);
    request(); // disabled
    EXPECT_EQ(spy.count(), 0);
    button.setEnabled(true);
    request();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 7);
    EXPECT_EQ(spy.at(0).at(1).toPoint(), QPoint(102, 52));
}

TEST_F(AppTest, CursorsCarryTheirHotSpots) {
    // Init() comes before the cursors are read. The hot spot (0, 31) is the lower left pixel of a
    // 32 x 32 pixmap.
    HDRCursor::Init();
    EXPECT_EQ(HDRCursor::Cross.hotSpot(), QPoint(16, 16));
    EXPECT_EQ(HDRCursor::Pipette.hotSpot(), QPoint(0, 31));
    EXPECT_EQ(HDRCursor::OpenHand.hotSpot(), QPoint(8, 8));
    EXPECT_EQ(HDRCursor::DragDirection.pixmap().size(), QSize(32, 32));
    EXPECT_FALSE(HDRCursor::ClearStamp.pixmap().isNull());
}

} // namespace
