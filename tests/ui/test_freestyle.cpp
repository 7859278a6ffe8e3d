// The later form's free colour style: the codes computed from one base colour, the style-select window,
// and choosing, storing and restoring the style through the real main window.
#include "app_fixture.h"

#include "MP_later.h"
#include "MP_render.h"
#include "MP_state.h"
#include "hdrmainwindow.h"
#include "hdrstylecodes.h"
#include "hdrstyleselectwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <utility>
#include <memory>

namespace {

using lumivo::BuildForm;

struct SFreeCase {
    int colour;
    bool round;
    const char* sheet;
    const char* expected;
    int background; // the calculation core's view background afterwards
};

// The bright/dark switch at grey 128, clamping, padding, whole-code replacement and the corner kinds. A
// mid grey lifts the backgrounds that carry text (0.8 x 0x80 = 0x66 would be too dark for dark text) and
// darkens the text until it reads (0.4 x 0x80 = 0x33 on them would not).
const SFreeCase FREE_CASES[] = {
    {0x808080, true, "#STYLE_BACKGROUND;", "#7d7d7d;", 0x808080},
    {0x808080, true, "STYLE_TEXTCOLOR STYLE_PROBARTEXTCOL", "131313 212121", 0x808080},
    {0x808080, true, "#STYLE_BACKGROUND+2 #STYLE_BACKGROUND+7", "#808080 #7d7d7d+7", 0x808080},
    {0xe0e0e0, true, "#STYLE_BACKGROUND STYLE_TEXTCOLOR", "#b3b3b3 464646", 0xe0e0e0},
    {0x7f7f7f, true, "#STYLE_BACKGROUND+9 #STYLE_TEXTCOLOR", "#fefefe #ffffff", 0x3f3f3f},
    {0x7f7f7f, false, "STYLE_PROBARTEXTCOL", "f1e7df", 0x3f3f3f},
    {0xc8a064, true, "#STYLE_SELECTCOLOR #STYLE_BORDERCOLOR", "#ffffb4 #645032", 0xc8a064},
    {0x000010, true, "#STYLE_BACKGROUND+4", "#000010", 0x000008},
    {0x808080, true, "STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS+1 STYLE_BORDERRADIUS", "4px 6px 6px", 0x808080},
    {0x808080, false, "STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS+1 STYLE_BORDERRADIUS", "0px 6px 1px",
     0x808080},
};

TEST(FreeStyleCodesTest, ComputeEveryCodeFromTheBaseColour) {
    for (const SFreeCase& c : FREE_CASES) {
        SCOPED_TRACE(c.sheet);
        MP_UI_SetBackgroundColor(0x123456);
        const QString result = HDRMainWindow::ReplaceStyleColorCodes(
            c.sheet, (c.colour >> 16) & 0xff, (c.colour >> 8) & 0xff, c.colour & 0xff, c.round);
        EXPECT_EQ(result, QString(c.expected));
        EXPECT_EQ(MP_UI_GetBackgroundColor(), c.background);
        EXPECT_EQ(MP_UI_GetForegroundColor(), 0xffffff);
    }
    EXPECT_EQ(HDRMainWindow::FormatStyleColorHex(0, 0, 0x10, 1.0f), "000010");
    EXPECT_EQ(HDRMainWindow::FormatStyleColorHex(200, 10, 0, 1.8f), "ff1200");
    // The program's whole style sheet keeps no code in either corner kind.
    const QString sheet = HDRStyleCodes::ReadStyleSheetResource();
    ASSERT_TRUE(sheet.contains("STYLE_"));
    for (bool round : {true, false})
        EXPECT_FALSE(HDRMainWindow::ReplaceStyleColorCodes(sheet, 40, 90, 140, round).contains("STYLE_"));
}

class FreeStyleWindowTest : public apptest::AppTest {
  protected:
    void SetUp() override {
        lumivo::setBuildForm(BuildForm::Later);
        for (const char* file : {"window.ini", "stylecode.ini"})
            QFile::remove(lumivo::userFolder() + file);
        open();
    }
    void TearDown() override {
        m_pWindow.reset();
        apptest::AppTest::TearDown();
    }
    void open() { m_pWindow = std::make_unique<HDRMainWindow>(-1, QStringList()); }
    HDRStyleSelectWindow* selectWindow() const { return m_pWindow->m_pStyleSelectWindow; }
    /// Triggers the free-style action; the running window is then driven by the given steps.
    void chooseFreeStyle(const std::function<void(HDRStyleSelectWindow*)>& steps) {
        QTimer::singleShot(0, [this, steps] {
            ASSERT_TRUE(selectWindow()->isVisible());
            steps(selectWindow());
            if (selectWindow()->isVisible())
                selectWindow()->reject();
        });
        m_pWindow->styleSheetAct[7]->trigger();
    }
    static void pressAt(QWidget* widget, QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }
    static QSettings stored() {
        return QSettings(lumivo::userFolder() + "stylecode.ini", QSettings::IniFormat);
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
};

TEST_F(FreeStyleWindowTest, PickedColourIsConfirmedStoredAppliedAndComesBack) {
    HDRMainWindow* w = m_pWindow.get();
    EXPECT_EQ(w->StyleColor(), 0x5f5f5f); // no file yet
    EXPECT_TRUE(w->StyleBorder());
    const QString before = w->styleSheet();

    int picked = -1;
    chooseFreeStyle([&picked](HDRStyleSelectWindow* s) {
        pressAt(s->ColorField(), QPoint(60, 40));
        s->RoundCheckBox()->click();
        picked = s->PendingStyleColor();
        apptest::saveScreenshot(s, "style_select_window");
        s->ConfirmButton()->click();
    });
    ASSERT_NE(picked, -1);
    EXPECT_NE(picked, 0x5f5f5f);
    EXPECT_EQ(w->StyleCode(), 99);
    EXPECT_EQ(w->StyleColor(), picked);
    EXPECT_FALSE(w->StyleBorder());
    EXPECT_EQ(stored().value("stylecode").toInt(), 99);
    EXPECT_EQ(stored().value("stylecolor").toInt(), picked);
    EXPECT_FALSE(stored().value("styleborder").toBool());
    EXPECT_NE(w->styleSheet(), before);
    EXPECT_FALSE(w->styleSheet().contains("STYLE_"));
    EXPECT_TRUE(w->styleSheetAct[7]->isChecked());
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(w->styleSheetAct[i]->isChecked()) << i;
    w->show();
    EXPECT_TRUE(apptest::saveScreenshot(w, "mainwindow_free_style_later"));

    // Discarding after picking another colour changes nothing.
    chooseFreeStyle([](HDRStyleSelectWindow* s) {
        pressAt(s->ColorField(), QPoint(300, 120));
        s->DiscardButton()->click();
    });
    EXPECT_EQ(w->StyleColor(), picked);
    EXPECT_EQ(w->StyleCode(), 99);

    // The free style comes back after a restart; a fixed theme then stores its own colour and corners.
    const QString freeSheet = w->styleSheet();
    m_pWindow.reset();
    open();
    EXPECT_EQ(m_pWindow->StyleCode(), 99);
    EXPECT_EQ(m_pWindow->StyleColor(), picked);
    EXPECT_EQ(m_pWindow->styleSheet(), freeSheet);
    m_pWindow->styleSheetAct[1]->trigger();
    EXPECT_EQ(m_pWindow->StyleCode(), 1);
    EXPECT_EQ(stored().value("stylecolor").toInt(), 0x67675f);
    EXPECT_FALSE(stored().value("styleborder").toBool());
    EXPECT_TRUE(m_pWindow->styleSheetAct[1]->isChecked());
    EXPECT_FALSE(m_pWindow->styleSheetAct[7]->isChecked());
}

TEST_F(FreeStyleWindowTest, WindowOpensOnTheStoredColourAndReportsInsideTheField) {
    HDRStyleSelectWindow* s = selectWindow();
    ASSERT_NE(s, nullptr);
    // The grey at the switch opens the bright field, the one below it the dark field.
    for (const auto& [colour, bright] : {std::pair{0x808080, true}, std::pair{0x7f7f7f, false}}) {
        s->SetValues(colour, false);
        s->show();
        EXPECT_EQ(s->BrightCheckBox()->isChecked(), bright) << colour;
        EXPECT_FALSE(s->RoundCheckBox()->isChecked());
        s->DiscardButton()->click();
        EXPECT_EQ(s->StyleColor(), colour);
    }
    // Opened on a colour of the field, confirming without a pick keeps (nearly) that colour: the
    // indicator stands where the field shows it.
    QImage field(350, 150, QImage::Format_ARGB32);
    for (const auto& [x, y] : {std::pair{0.3f, 0.4f}, std::pair{0.8f, 0.7f}}) {
        const int colour = MP_UI_argb_paintStyleColorField(reinterpret_cast<unsigned int*>(field.bits()), 350,
                                                           150, 350, x, y, 1);
        s->SetValues(colour, true);
        s->show();
        s->ConfirmButton()->click();
        const int c = s->StyleColor();
        const auto gap = [c, colour](int shift) {
            return std::abs(((c >> shift) & 0xff) - ((colour >> shift) & 0xff));
        };
        EXPECT_LE(gap(16) + gap(8) + gap(0), 12) << std::hex << colour << " " << c;
    }
    QSignalSpy spy(s->ColorField(), &HDRStyleColorLabel::valueSelected);
    pressAt(s->ColorField(), QPoint(0, s->ColorField()->height()));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(spy[0][0].toFloat(), 0.001f);
    EXPECT_FLOAT_EQ(spy[0][1].toFloat(), 0.999f);
    // Toggling the bright field repaints it and names the colour of the other field at the same place.
    s->SetValues(0x808080, true);
    s->show();
    const int brightColour = s->PendingStyleColor();
    s->BrightCheckBox()->click();
    EXPECT_NE(s->PendingStyleColor(), brightColour);
    s->DiscardButton()->click();
    EXPECT_EQ(s->StyleColor(), 0x808080);
}

} // namespace
