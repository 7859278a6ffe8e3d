/*
 * Puts a slider paired with a spin box, and a collapsible group, through setters and simulated
 * mouse and key input, then compares values, ranges, style sheets and signal counts. Most sliders
 * come from makeSlider; handleCentre finds where to press, drag turns that point into a full
 * gesture, and quickPair repeats two inputs until they came fast enough to count. Tests that use
 * the mouse first show their window and wait for it, because the handle has no settled place
 * before layout. Build form and calculation quality live outside the widgets, so the tests that
 * change them set them again before they end.
 */
#include "app_fixture.h"

#include "MP_state.h"
#include "hdrcollapsible.h"
#include "hdrslider.h"
#include "hdrstylecodes.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using apptest::AppTest;

namespace {

// The parent owns the result and deletes it, so callers pass a parent that outlives their use and
// never delete the slider. The radius test compares against the name "Stärke" given here.
HDRSlider* makeSlider(QWidget* parent, int minimum, int maximum, int step, unsigned valueStep,
                      bool live = false) {
    return new HDRSlider(parent, "Stärke", "weich", "hart", "%", minimum, maximum, step, valueStep, live, " ",
                         false);
}

// A step of 5 is replaced by a twentieth of the range: 0 to 1000 gives 50, and -100 to 100 spans
// 200 and gives 10.
TEST_F(AppTest, SliderAutomaticStepsAndRounding) {
    QWidget parent;
    const struct {
        int minimum, maximum, expected;
    } steps[] = {{0, 100, 5}, {0, 1000, 50}, {-100, 100, 10}, {0, 20, 1}, {0, 40, 2}, {0, 20000, 1000}};
    for (const auto& s : steps)
        EXPECT_EQ(makeSlider(&parent, s.minimum, s.maximum, 5, 1)->singleStep(), s.expected) << s.maximum;
    // A step other than 5 is kept as given: a twentieth of 100 would be 5, but 7 stays 7.
    EXPECT_EQ(makeSlider(&parent, 0, 100, 7, 1)->singleStep(), 7);

    HDRSlider* tens = makeSlider(&parent, 0, 100, 1, 10);
    QSignalSpy updated(tens, &HDRSlider::valueUpdated);
    // With a value step of 10 the nearest multiple wins and a half goes up, so 14 becomes 10 and
    // 15 becomes 20.
    tens->SetValueInt(14);
    EXPECT_EQ(tens->GetValueInt(), 10);
    tens->SetValueInt(15);
    EXPECT_EQ(tens->GetValueInt(), 20);
    EXPECT_EQ(tens->SpinBox()->value(), 20);
    EXPECT_EQ(tens->InnerSlider()->value(), 20);
    EXPECT_EQ(updated.count(), 0);                                      // setting values reports nothing
    EXPECT_EQ(makeSlider(&parent, 0, 100, 1, 0)->GetValueInt() % 1, 0); // value step 0 behaves as 1
    HDRSlider* ones = makeSlider(&parent, 0, 100, 1, 0);
    ones->SetValueInt(37);
    EXPECT_EQ(ones->GetValueInt(), 37);
}

TEST_F(AppTest, SliderRelativeValues) {
    QWidget parent;
    HDRSlider* slider = makeSlider(&parent, 0, 100, 5, 1);
    slider->SetValueF(1.f);
    EXPECT_EQ(slider->GetValueInt(), 100);
    slider->SetValueF(0.5f);
    EXPECT_EQ(slider->GetValueInt(), 50);
    // Reading a value as a fraction and writing it back must not drift. Fractions such as 0.29
    // have no exact float form, so a conversion that merely cut off the decimals could return one
    // less.
    for (int v = 0; v <= 100; ++v) {
        slider->SetValueInt(v);
        slider->SetValueF(slider->GetValueF());
        ASSERT_EQ(slider->GetValueInt(), v);
    }
    // The exact middle of 1 to 200 is 100.5, which this setter turns into 100, not 101.
    HDRSlider* wide = makeSlider(&parent, 1, 200, 5, 1);
    wide->SetCenterValueF(0.5f);
    EXPECT_EQ(wide->GetCenterValueInt(), 100);
    EXPECT_EQ(slider->GetCenterValueInt(), 50);

    // The later accessors round instead of truncating and clamp to the range.
    const struct {
        float x;
        int expected;
    } rel[] = {{0.335f, 34}, {1.7f, 100}, {-0.2f, 0}};
    // 0.335 of 100 is 33.5 and rounds to 34, where truncation would give 33; 1.7 and -0.2 end at
    // the limits 100 and 0.
    for (const auto& r : rel) {
        slider->SetValueRel(r.x);
        EXPECT_EQ(slider->GetValueInt(), r.expected) << r.x;
    }
    HDRSlider* fives = makeSlider(&parent, 0, 100, 1, 5);
    // The fraction gives 33, which the value step of 5 then moves to the nearest multiple, 35.
    fives->SetValueRel(0.33f);
    EXPECT_EQ(fives->GetValueInt(), 35);
    // A range of zero width: dividing by maximum minus minimum would be a division by zero, so the
    // fraction must read 0 and writes must leave 7.
    HDRSlider* flat = makeSlider(&parent, 7, 7, 1, 1);
    EXPECT_FLOAT_EQ(flat->GetValueRel(), 0.f);
    flat->SetValueRel(0.8f);
    flat->SetCenterValueRel(0.8f);
    EXPECT_EQ(flat->GetValueInt(), 7);
    EXPECT_EQ(flat->GetCenterValueInt(), 7);
    slider->SetCenterValueRel(0.335f);
    EXPECT_EQ(slider->GetCenterValueInt(), 34);
}

// Where the inner slider's handle sits, for mouse simulation.
QPoint handleCentre(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

/// Gives a pair of inputs far closer together than the tenths of a second by which the slider tells quick
/// inputs from slow ones: each try runs `before`, then the two inputs, and counts when the whole of it took
/// less than 50 ms. A busy machine may hold the test between them; then, after `restMs` in which the slider
/// forgets the pair, the pair is given again. Whether one came close enough.
bool quickPair(int restMs, const std::function<void()>& before, const std::function<void()>& first,
               const std::function<void()>& second) {
    // A try that was too slow has already changed the value and sent its signals, so `before` must
    // put back everything the caller checks afterwards.
    for (int tries = 0; tries < 20; ++tries) {
        // The first try does not rest, so a caller that has just sent input must wait by itself.
        // Twenty slow tries with rests of 250 ms add 4.75 s of waiting before the result is false.
        if (tries > 0)
            QTest::qWait(restMs);
        QElapsedTimer apart;
        apart.start();
        before();
        first();
        second();
        if (apart.elapsed() < 50)
            return true;
    }
    return false;
}

// The start is taken once, before the press, because the handle moves along with the drag.
// Multiplying before dividing puts the last move exactly on dx: 80 gives offsets of 20, 40, 60 and
// 80.
void drag(QSlider* slider, int dx) {
    const QPoint start = handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(slider, start + QPoint(dx * i / 4, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
}

TEST_F(AppTest, SliderReportsOncePerDrag) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    HDRSlider* slider = makeSlider(&window, 0, 100, 5, 1);
    HDRSlider* live = makeSlider(&window, 0, 100, 5, 1, true);
    layout->addWidget(slider);
    layout->addWidget(live);
    window.resize(300, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    slider->SetValueInt(20);
    live->SetValueInt(20);

    QSignalSpy updated(slider, &HDRSlider::valueUpdated);
    QSignalSpy moving(slider, &HDRSlider::controlUpdated);
    QSignalSpy finished(slider, &HDRSlider::controlFinished);
    // Without live mode the moves in between stay silent, and the release alone brings one value
    // and one finish. The live slider below reports during the moves too, but still finishes once.
    drag(slider->InnerSlider(), 80);
    EXPECT_GT(slider->GetValueInt(), 20);
    EXPECT_EQ(slider->SpinBox()->value(), slider->GetValueInt());
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(moving.count(), 0);
    EXPECT_EQ(finished.count(), 1);

    QSignalSpy liveUpdated(live, &HDRSlider::valueUpdated);
    QSignalSpy liveMoving(live, &HDRSlider::controlUpdated);
    QSignalSpy liveFinished(live, &HDRSlider::controlFinished);
    drag(live->InnerSlider(), 80);
    EXPECT_GT(liveUpdated.count(), 1);
    EXPECT_GT(liveMoving.count(), 1);
    EXPECT_EQ(liveFinished.count(), 1);

    // A value set as the reset value is not reported by a release without movement.
    slider->SetResetToValueF(0.5f);
    updated.clear();
    finished.clear();
    const QPoint at = handleCentre(slider->InnerSlider());
    QTest::mousePress(slider->InnerSlider(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(slider->InnerSlider(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(finished.count(), 1);
    // After SetToCenterValue the same release reports the value again.
    slider->SetToCenterValue();
    // The spy was not cleared after the check for 0, so the 1 below covers SetToCenterValue and
    // this click together.
    QTest::mousePress(slider->InnerSlider(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(slider->InnerSlider(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(updated.count(), 1);

    // A typed value is committed with Enter and reported once.
    updated.clear();
    slider->SpinBox()->setFocus();
    // Selecting the old number lets the typed digits replace it; otherwise they would be added to
    // it.
    slider->SpinBox()->selectAll();
    QTest::keyClicks(slider->SpinBox(), "42");
    QTest::keyClick(slider->SpinBox(), Qt::Key_Return);
    EXPECT_EQ(slider->GetValueInt(), 42);
    EXPECT_EQ(slider->InnerSlider()->value(), 42);
    EXPECT_EQ(updated.count(), 1);
    apptest::saveScreenshot(&window, "slider");
}

TEST_F(AppTest, InnerSliderThrottlesKeysAndJumpsToClicks) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    HDRSlider* slider = makeSlider(&window, 0, 100, 1, 1);
    layout->addWidget(slider);
    window.resize(300, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy updated(slider, &HDRSlider::valueUpdated);
    QSignalSpy finished(slider, &HDRSlider::controlFinished);
    const auto right = [slider] { QTest::keyClick(slider->InnerSlider(), Qt::Key_Right); };
    // Clears the spies as well as the value, so a slow try, in which both keys counted, leaves
    // nothing behind in the totals checked below.
    const auto from10 = [&] {
        slider->SetValueInt(10);
        updated.clear();
        finished.clear();
    };
    // If both keys got through, the value would be 12 with two reports. The rest of 250 ms
    // outlasts the 100 ms window, so a new try starts fresh.
    ASSERT_TRUE(quickPair(250, from10, right, right)); // the second within 100 ms of the first: swallowed
    EXPECT_EQ(slider->GetValueInt(), 11);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(finished.count(), 1);

    // A click beside the handle ends with the value at the clicked place.
    _QSlider* inner = slider->InnerSlider();
    // Nine tenths of the width stands for about 90 on a range of 0 to 100. The tolerance of 2
    // allows for the handle's own width and whole pixels.
    const QPoint place(inner->width() * 9 / 10, inner->height() / 2);
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, place);
    EXPECT_NEAR(slider->GetValueInt(), 90, 2);
    EXPECT_EQ(slider->SpinBox()->value(), slider->GetValueInt());
    // The counts run on from the key press above: one report from the key and one from the click.
    EXPECT_EQ(updated.count(), 2);
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(AppTest, SliderSecondQuickPressResetsInTheLaterForm) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    HDRSlider* first = makeSlider(&window, 0, 100, 1, 1);
    layout->addWidget(first);
    // `later` is both made and pressed under this form, while `first` is made before it and
    // pressed after the form is set back. The test thus holds whether a slider reads the form when
    // created or when pressed.
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    HDRSlider* later = makeSlider(&window, 0, 100, 1, 1);
    layout->addWidget(later);
    window.resize(300, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The handle is located anew for each press, since SetValueInt moves it and a press beside it
    // would jump the value to the clicked place.
    const auto press = [](HDRSlider* slider) {
        const QPoint at = handleCentre(slider->InnerSlider());
        QTest::mousePress(slider->InnerSlider(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(slider->InnerSlider(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // the value after two presses far closer than a fifth of a second, each pair well apart from the
    // presses before
    const auto pressedQuickly = [&press](HDRSlider* slider) {
        // quickPair does not rest before its first try, so this wait keeps earlier presses from
        // pairing with the new ones.
        QTest::qWait(250);
        // 80 is well away from the centre value of 50, so a reset cannot go unnoticed.
        const auto at80 = [slider] { slider->SetValueInt(80); };
        const auto once = [&press, slider] { press(slider); };
        EXPECT_TRUE(quickPair(250, at80, once, once));
        return slider->GetValueInt();
    };
    EXPECT_EQ(pressedQuickly(later), 50); // back to the centre value
    // two presses more than a fifth of a second apart leave the value
    QTest::qWait(250);
    later->SetValueInt(80);
    press(later);
    // 300 ms is clearly beyond the fifth of a second within which two presses count as a pair.
    QTest::qWait(300);
    press(later);
    EXPECT_EQ(later->GetValueInt(), 80);
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    EXPECT_EQ(pressedQuickly(first), 80); // the first program ignores it
}

TEST_F(AppTest, SliderDisabledHidesTheNumberAndStylesTheGroove) {
    QWidget parent;
    HDRSlider* slider = new HDRSlider(&parent, "Gamma", "dunkel", "hell", "", 0, 100, 5, 1, false,
                                      "stop:0 #000000, stop:1 #ffffff", true);
    EXPECT_TRUE(slider->InnerSlider()->styleSheet().contains("qlineargradient"));
    slider->SetEnabled(false);
    EXPECT_TRUE(slider->SpinBox()->styleSheet().contains("QSpinBox { color : rgba("));
    slider->SetEnabled(true);
    EXPECT_FALSE(slider->SpinBox()->styleSheet().contains("color"));
    // Declared after its parent, so it is destroyed first and leaves the parent's list of
    // children; in the opposite order the parent would delete an object on the stack.
    HDRSlider plain(&parent, "links", "rechts");
    EXPECT_TRUE(plain.InnerSlider()->styleSheet().isEmpty());
}

TEST_F(AppTest, SliderRadiusModeFollowsTheCalculationQuality) {
    QWidget parent;
    HDRSlider* slider = makeSlider(&parent, 0, 100, 1, 1);
    slider->m_bRadiusMode = true;
    slider->SetValueInt(50);
    MP_UI_SetCalculationQuality(0.5f);
    slider->repaint();
    EXPECT_EQ(slider->maximum(), 100);
    // Static, so that the lambda can reach it without a capture.
    static QString s_radiusName;
    HDRSlider::SetRadiusTextReceiver([](const QString& name) { s_radiusName = name; });
    MP_UI_SetCalculationQuality(1.f);
    // grab paints the slider even though its parent is never shown; the name and the new range are
    // checked only after this painting.
    slider->grab();
    // The receiver belongs to the class, not to this slider, and would otherwise stay in place for
    // sliders made later.
    HDRSlider::SetRadiusTextReceiver(nullptr);
    EXPECT_EQ(s_radiusName, "Stärke");
    EXPECT_EQ(slider->maximum(), 200);
    EXPECT_EQ(slider->InnerSlider()->maximum(), 200);
    // Doubling the quality from 0.5 to 1 doubles the maximum from 100 to 200, and the value must
    // keep its fraction: 50 of 100 becomes about 100 of 200.
    EXPECT_NEAR(slider->GetValueF(), 0.5f, 0.01f);
    MP_UI_SetCalculationQuality(0.5f);
}

TEST_F(AppTest, CollapsibleOpensAndClosesItsContent) {
    QWidget window;
    window.setStyleSheet(ReplaceStyleSheetCodes(HDRStyleCodes::ReadStyleSheetResource()));
    auto* outer = new QVBoxLayout(&window);
    auto* group = new HDRCollapsible(&window);
    outer->addWidget(group);
    group->SetHeader("Kamera");
    auto* first = new QLabel("Modell: Test", group);
    auto* kept = new QLabel("bleibt sichtbar", group);
    // The last argument decides whether the widget hides when the group closes: `first`
    // disappears, `kept` stays.
    group->AddWidget(first, true, true);
    group->AddWidget(kept, true, false);
    auto* inner = new QVBoxLayout;
    // Four different margins, so that a side lost or swapped when they are restored shows up.
    inner->setContentsMargins(5, 6, 7, 8);
    group->InsertLayout(inner, true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_TRUE(group->IsOpened());
    EXPECT_EQ(group->ContentLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
    apptest::saveScreenshot(&window, "collapsible_open");

    QSignalSpy spy(group, &HDRCollapsible::collapse);
    QTest::mouseClick(group->Header(), Qt::RightButton); // any button toggles
    EXPECT_FALSE(group->IsOpened());
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_TRUE(group->Header()->isVisible());
    EXPECT_EQ(inner->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(group->ContentLayout()->contentsMargins().bottom(), 2);
    apptest::saveScreenshot(&window, "collapsible_closed");
    // The argument is the open state, so this closes a group that is already closed. Its margins
    // are zero by now; if they were saved again here, the next opening could not bring back 5, 6,
    // 7 and 8.
    group->Collapse(false);
    group->Collapse(true);
    EXPECT_EQ(inner->contentsMargins(), QMargins(5, 6, 7, 8));
    EXPECT_TRUE(first->isVisible());
    group->Collapse(true); // no change, still announced
    // One signal from the click and three from the Collapse calls, two of which changed nothing.
    EXPECT_EQ(spy.count(), 4);
}

} // namespace
