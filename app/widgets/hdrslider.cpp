/*
 * Builds a compound slider from labels, a number field and an inner slider, and keeps one integer
 * in step across the outer slider, the field and the inner slider. User input enters through
 * sliderUpdated or spinboxUpdated, is rounded by SetValueInt with signals blocked, and leaves
 * through EmitValueUpdated, which drops a value equal to the last one reported. Values set by the
 * program therefore raise no report. In radius mode the range is adjusted from paintEvent. The
 * free functions look up slider words, using the slider's name or its whole text as the
 * translator's disambiguation.
 */
#include "hdrslider.h"

#include "MP_helpers.h"
#include "MP_state.h"
#include "buildform.h"
#include "hlp.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <cstdio>

namespace {

// Must stay a complete set of rules, because SetValueFontStyle appends a colour rule to it.
const char* const SPINBOX_BASE_STYLE =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// One receiver serves all sliders; while it is null, UpdateRadiusRange skips the call.
HDRSlider::RadiusTextReceiver s_pRadiusTextReceiver = nullptr;

// A step of 5 asks for a step derived from the range, so that every slider moves in about 20 steps.
int automaticStep(int minimum, int maximum) {
    // A range of 100 gives int(5.1) = 5 and so a step of 5; a range of 1000 gives 50 and a step of
    // 50. The 0.1 keeps a quotient that float rounding leaves just below a whole number from
    // losing one.
    const int q = int(float(maximum - minimum) / 20.f + 0.1f);
    if (q <= 1)
        return 1;
    if (q == 2)
        return 2;
    if (q <= 7)
        return 5;
    if (q <= 15)
        return 10;
    if (q <= 36)
        return 25;
    if (q <= 74)
        return 50;
    if (q <= 174)
        return 100;
    if (q <= 374)
        return 250;
    if (q <= 749)
        return 500;
    return 1000;
}

} // namespace

void _QSlider::mousePressEvent(QMouseEvent* event) { QSlider::mousePressEvent(event); }

void _QSlider::mouseReleaseEvent(QMouseEvent* event) {
    // Read before the base handler, which clears the down state when the handle is let go. A
    // slider that is not down here was clicked beside its handle.
    if (!isSliderDown() && width() > 0) {
        const float x = float(event->position().x());
        // The range is widened by one at each end, so both limits can be hit without aiming at the
        // very edge. On 0 to 100 the left edge gives -1 and the right edge 101, which setValue
        // pulls back to 0 and 100; the middle gives 50.
        setValue(int(float(minimum() - 1) + float(maximum() - minimum() + 2) * (x / float(width()))));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSpinBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QSpinBox::wheelEvent(event);
    else
        event->ignore();
}

void _QSlider::keyPressEvent(QKeyEvent* event) {
    // Holding an arrow key would otherwise start a recalculation for every repeat.
    if (MP_UI_CalcTimeDifference(m_dLastKeyTime) >= m_dKeyInterval) {
        // Stamped only when a key is let through, so a held key goes on moving the slider at the
        // interval's pace instead of being shut out until it is released.
        m_dLastKeyTime = MP_UI_GetActualTime();
        QSlider::keyPressEvent(event);
    }
}

QString SliderEndText(const char* context, const QString& end, const QString& name) {
    // The translator falls back to the plain word when it has no form under this name.
    return QCoreApplication::translate(context, end.toUtf8().constData(), name.toUtf8().constData());
}

namespace {

/// The text's form listed under the whole slider ("name: low … high"), or a null string where the catalogue
/// lists none: the translator then falls back to the text's plain translation.
QString wholeSliderForm(const char* context, const QString& text, const QString& name, const QString& low,
                        const QString& high) {
    const QByteArray source = text.toUtf8();
    const QByteArray slider = (name + ": " + low + QString::fromUtf8(" … ") + high).toUtf8();
    const QString whole = QCoreApplication::translate(context, source.constData(), slider.constData());
    // Equal results are the only sign that no form is listed. A listed form worded like the plain
    // translation therefore also comes back null, and the caller goes on to its own fallback.
    return whole == QCoreApplication::translate(context, source.constData()) ? QString() : whole;
}

} // namespace

QString SliderEndText(const char* context, const QString& end, const QString& name, const QString& low,
                      const QString& high) {
    const QString whole = wholeSliderForm(context, end, name, low, high);
    // The lookup runs from the narrowest form to the widest: whole slider, then slider name, then
    // the plain word.
    return whole.isNull() ? SliderEndText(context, end, name) : whole;
}

QString SliderNameText(const char* context, const QString& name, const QString& low, const QString& high) {
    const QString whole = wholeSliderForm(context, name, name, low, high);
    return whole.isNull() ? QCoreApplication::translate(context, name.toUtf8().constData()) : whole;
}

HDRSlider::HDRSlider(QWidget* parent, const QString& left, const QString& right) : QAbstractSlider(parent) {
    Construct("UNDEFINED", left, right, "XXX", 0, 100, 5, 1, " ", false, false);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                     bool centered)
    : QAbstractSlider(parent) {
    Construct(name, left, right, tr("%"), 0, 100, 5, 1, " ", true, centered);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                     const QString& unit, int minimum, int maximum, int step, unsigned int valueStep,
                     bool liveUpdate, QString gradient, bool centered)
    : QAbstractSlider(parent) {
    m_bLiveUpdate = liveUpdate;
    Construct(name, left, right, unit, minimum, maximum, step, valueStep, gradient, true, centered);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& left, const QString& right, int minimum, int maximum)
    : QAbstractSlider(parent) {
    Construct("UNDEFINED", left, right, "XXX", minimum, maximum, 5, 1, " ", false, false);
}

void HDRSlider::Construct(const QString& name, const QString& left, const QString& right, const QString& unit,
                          int minimum, int maximum, int step, unsigned int valueStep, QString gradient,
                          bool midArea, bool centered) {
    setRange(minimum, maximum);
    // INT_MAX means that nothing has been reported, so the first user action reports even an
    // unchanged value.
    m_iLastEmittedValue = INT_MAX;
    // The range as built is kept because UpdateRadiusRange scales from it every time; scaling the
    // current range would compound the factors.
    m_iConstructedMinimum = minimum;
    m_iConstructedMaximum = maximum;
    m_bRadiusMode = false;
    m_bDoublePressReset = true;
    // A step of 5 is a request for the automatic step, not a literal one: on 0 to 1000 it becomes
    // 50.
    setSingleStep(step == 5 ? automaticStep(minimum, maximum) : step);
    // Without a page step, a press beside the handle does not page towards it; _QSlider jumps on
    // release instead.
    setPageStep(0);
    // Needs the range set above, since the centre is clamped to it; 0 to 100 gives 50.
    SetCenterValueF(0.5f);
    // SetValueInt divides by this step, so it must not be 0.
    m_uiValueStep = valueStep == 0 ? 1 : valueStep;

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* textRow = new QHBoxLayout;
    textRow->setSpacing(0);
    textRow->setContentsMargins(0, 0, 0, 0);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(0);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    column->addLayout(textRow);
    column->addLayout(sliderRow);

    auto* leftLabel = new QLabel(left, this);
    leftLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    leftLabel->setStyleSheet("font: 9px;");
    textRow->addWidget(leftLabel);

    if (centered)
        CreateMidAreaCentered(textRow, name, unit);
    else
        CreateMidArea(textRow, name, unit);
    // Comes after the mid area is built, because it acts on the widgets and spacers that exist by
    // then.
    SetMidAreaVisible(midArea);

    auto* rightLabel = new QLabel(right, this);
    rightLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    rightLabel->setStyleSheet("font: 9px;");
    textRow->addWidget(rightLabel);

    m_pSlider = new _QSlider(Qt::Horizontal, this);
    m_pSlider->m_dKeyInterval = 100.0;
    m_pSlider->m_dLastKeyTime = 0.0;
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(minimum, maximum);
    m_pSlider->setSingleStep(singleStep());
    m_pSlider->setPageStep(pageStep());
    m_pSlider->setTracking(true);
    sliderRow->addWidget(m_pSlider);
    SetStyleSheet(gradient);

    // Connected after the ranges are set, so construction runs none of these slots. Qt calls them
    // in the order of connection: the field first takes the raw value, then sliderUpdated may
    // round it.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    // Letting go of the handle need not change the value, so the end of a drag needs its own
    // signal to be reported.
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

void HDRSlider::CreateSpinBox() {
    m_pSpinBox = lumivo::isLaterForm() ? new _QSpinBox(this) : new QSpinBox(this);
    m_pSpinBox->setFixedWidth(40);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setStyleSheet(SPINBOX_BASE_STYLE);
    m_pSpinBox->setRange(minimum(), maximum());
    m_pSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // Without keyboard tracking the field reports on Enter, on losing focus or on a step, not on
    // each digit typed.
    m_pSpinBox->setKeyboardTracking(false);
    if (lumivo::isLaterForm())
        m_pSpinBox->setFocusPolicy(Qt::StrongFocus);
    connect(m_pSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &HDRSlider::spinboxUpdated);
}

void HDRSlider::CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit) {
    m_Name = name;
    m_Unit = unit;
    m_pNameLabel = new QLabel(name, this);
    // Kept so that SetName can drop this minimum for an empty name and restore it later.
    m_iNameWidth = 90;
    m_pNameLabel->setMinimumWidth(m_iNameWidth);
    m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pNameLabel->setStyleSheet("font: 10px;");
    row->addWidget(m_pNameLabel);
    row->addSpacing(2);
    CreateSpinBox();
    row->addWidget(m_pSpinBox);
    row->addSpacing(2);
    m_pUnitLabel = new QLabel(unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pUnitLabel->setStyleSheet("font: 11px;");
    row->addWidget(m_pUnitLabel);
}

// The equal stretches at both ends hold the group in the middle. m_iNameWidth stays 0 here, so
// SetName gives the name no minimum width.
void HDRSlider::CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit) {
    m_Name = name;
    m_Unit = unit;
    auto* mid = new QHBoxLayout;
    row->addLayout(mid);
    mid->addStretch(8);
    m_pNameLabel = new QLabel(name, this);
    m_pNameLabel->setAlignment(Qt::AlignVCenter);
    m_pNameLabel->setStyleSheet("font: 10px;");
    mid->addWidget(m_pNameLabel);
    const bool later = lumivo::isLaterForm();
    if (later) {
        // Held by pointer because SetMidAreaVisible resizes it; the layout owns the item.
        m_pSpacer1 = new QSpacerItem(4, 0);
        mid->addSpacerItem(m_pSpacer1);
    } else {
        mid->addSpacing(4);
    }
    CreateSpinBox();
    m_pSpinBox->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pSpinBox);
    if (later) {
        m_pSpacer2 = new QSpacerItem(4, 0);
        mid->addSpacerItem(m_pSpacer2);
    } else {
        mid->addSpacing(4);
    }
    m_pUnitLabel = new QLabel(unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignVCenter);
    m_pUnitLabel->setStyleSheet("font: 11px;");
    mid->addWidget(m_pUnitLabel);
    mid->addStretch(8);
}

void HDRSlider::SetValueInt(int v) {
    // Round to the nearest multiple of the value step, halves up; a floor division keeps negative
    // values on the grid too.
    const long long s = m_uiValueStep;
    // With a step of 5, 7 becomes 9 with remainder 4 and ends at 5, while 8 ends at 10. For -8 the
    // sum is -6, its remainder -1 turns into 4, and the result is -10. The wider type keeps the
    // sum from overflowing.
    const long long a = (long long)v + s / 2;
    long long rem = a % s;
    if (rem < 0)
        rem += s;
    // The grid counts from 0, not from the minimum, so the result can fall outside the range; the
    // setters below pull it back in.
    const int rounded = int(_hlp::MathClamp<long long>(a - rem, INT_MIN, INT_MAX));
    {
        const QSignalBlocker block(this);
        QAbstractSlider::setValue(rounded);
    }
    if (m_pSpinBox) {
        const QSignalBlocker block(m_pSpinBox);
        m_pSpinBox->setValue(rounded);
    }
    if (m_pSlider) {
        // An unblocked change here would run sliderUpdated and report the program's value as the
        // user's.
        const QSignalBlocker block(m_pSlider);
        m_pSlider->setValue(rounded);
    }
}

void HDRSlider::SetValueF(float x) {
    const int n = maximum() - minimum();
    if (x <= 0.f) {
        SetValueInt(minimum());
        return;
    }
    if (x >= 1.f) {
        SetValueInt(maximum());
        return;
    }
    // The factor n + 1 gives every value an equal share of the way. On 0 to 100, 0.5 gives
    // int(50.5) = 50, and the 0.3 that GetValueF returns for 30 gives int(30.3) = 30, so the round
    // trip survives the truncation.
    SetValueInt(minimum() + int(float(n + 1) * x));
}

float HDRSlider::GetValueF() const {
    const int n = maximum() - minimum();
    // An empty range yields 0 instead of a division by zero.
    return n != 0 ? float(value() - minimum()) / float(n) : 0.f;
}

void HDRSlider::SetResetToValueF(float x) {
    SetValueF(x);
    // Only valueUpdated is held back this way; sliderUpdated still emits controlFinished on
    // release.
    m_iLastEmittedValue = m_pSlider ? m_pSlider->value() : value();
}

void HDRSlider::SetCenterValueInt(int v) { m_iCenterValue = _hlp::MathClamp(v, minimum(), maximum()); }

void HDRSlider::SetCenterValueF(float x) {
    const int n = maximum() - minimum();
    x = _hlp::MathClamp(x, 0.f, 1.f);
    // Scales by n, unlike SetValueF: on 0 to 255, 0.5 gives 127 here and 128 there.
    SetCenterValueInt(minimum() + int(float(n) * x));
}

float HDRSlider::GetCenterValueF() const {
    const int n = maximum() - minimum();
    return n != 0 ? float(m_iCenterValue - minimum()) / float(n) : 0.f;
}

void HDRSlider::SetToCenterValue() {
    // The centre may lie off the value step's grid; it is rounded only when it is applied.
    SetValueInt(m_iCenterValue);
    m_iLastEmittedValue = INT_MAX;
}

void HDRSlider::SetValueRel(float x) {
    const float span = float(maximum() - minimum()) * x;
    // On 0 to 100, 0.297 rounds to 30, where SetValueF gives 29. SetValueInt then still applies
    // the value step.
    const int v = _hlp::MathClamp(minimum() + _hlp::MathRound(span), minimum(), maximum());
    SetValueInt(v);
}

float HDRSlider::GetValueRel() const {
    const int n = maximum() - minimum();
    if (n <= 0)
        return 0.f;
    return _hlp::MathClamp(float(value() - minimum()) / float(n), 0.f, 1.f);
}

void HDRSlider::SetCenterValueRel(float x) {
    const float span = float(maximum() - minimum()) * x;
    m_iCenterValue = _hlp::MathClamp(minimum() + _hlp::MathRound(span), minimum(), maximum());
}

void HDRSlider::SetName(QString name) {
    m_Name = name;
    if (!m_pNameLabel)
        return;
    m_pNameLabel->setText(m_Name);
    // Without a name the two ends have the row to themselves; an empty room would cut their words.
    m_pNameLabel->setMinimumWidth(m_Name.isEmpty() ? 0 : m_iNameWidth);
}

void HDRSlider::SetValueWidth(int width) {
    if (m_pSpinBox)
        m_pSpinBox->setFixedWidth(width);
}

void HDRSlider::SetMidAreaVisible(bool visible) {
    if (lumivo::isLaterForm()) {
        if (m_pSpinBox)
            m_pSpinBox->setVisible(visible);
        if (m_pUnitLabel)
            m_pUnitLabel->setVisible(visible);
        // Only the centred mid area of the later form creates these spacers. At width 0 they leave
        // no gap beside the hidden field.
        for (QSpacerItem* spacer : {m_pSpacer1, m_pSpacer2})
            if (spacer)
                spacer->changeSize(visible ? 4 : 0, 0);
        return;
    }
    if (m_pNameLabel && m_pSpinBox && m_pUnitLabel) {
        m_pNameLabel->setVisible(visible);
        m_pSpinBox->setVisible(visible);
        m_pUnitLabel->setVisible(visible);
    }
}

void HDRSlider::SetEnabled(bool enabled) {
    {
        const QSignalBlocker block(this);
        QWidget::setEnabled(enabled);
    }
    // Must follow the change above, as it picks the style by isEnabled().
    SetValueFontStyle();
}

void HDRSlider::SetValueFontStyle() {
    if (!m_pSpinBox)
        return;
    if (isEnabled()) {
        m_pSpinBox->setStyleSheet(SPINBOX_BASE_STYLE);
        return;
    }
    // The number takes the field's own background colour, so a disabled slider shows no value.
    const QColor c = m_pSpinBox->palette().brush(m_pSpinBox->backgroundRole()).color();
    m_pSpinBox->setStyleSheet(QString(SPINBOX_BASE_STYLE) + " " +
                              QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", c.red(),
                                                c.green(), c.blue(), c.alpha()));
}

void HDRSlider::SetStyleSheet(QString stops) {
    // Constructors without a gradient pass a single blank, which is dropped here. Other text goes
    // straight into the gradient's argument list, so it must be stops such as "stop:0 black,
    // stop:1 white".
    if (m_pSlider && stops.size() > 1)
        m_pSlider->setStyleSheet(
            "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " + stops +
            "); }");
}

void HDRSlider::EmitValueUpdated() {
    // Both callers have rounded the value by now, so a live drag from 11 to 12 with a step of 5
    // reports 10 once.
    const int v = m_pSlider->value();
    if (v != m_iLastEmittedValue) {
        // Stored before the signal, so a receiver that leads back here does not report the same
        // value again.
        m_iLastEmittedValue = v;
        emit valueUpdated();
    }
}

void HDRSlider::sliderUpdated() {
    // Runs on every change of the inner slider and on release. While the handle is held without
    // live update, nothing is rounded or reported and only the field follows. With live update
    // each change is rounded, reported if new, and followed by controlUpdated. When the handle is
    // not held, controlFinished goes out even if the value is the same.
    const bool held = m_pSlider->isSliderDown();
    if (!held || m_bLiveUpdate) {
        SetValueInt(m_pSlider->value());
        EmitValueUpdated();
    }
    if (held) {
        if (m_bLiveUpdate)
            emit controlUpdated();
    } else {
        emit controlFinished();
    }
}

void HDRSlider::spinboxUpdated() {
    // Writes the rounded number back into the field: 7 typed with a step of 5 shows as 5.
    SetValueInt(m_pSpinBox->value());
    // A receiver that changes the field during the signals below must not start this slot again.
    const QSignalBlocker block(m_pSpinBox);
    EmitValueUpdated();
    emit controlFinished();
}

void HDRSlider::sliderClicked() {
    if (!lumivo::isLaterForm() || !m_bDoublePressReset)
        return;
    // m_dPressTime starts far in the past, so that the very first press does not count as the
    // second of a pair.
    if (MP_UI_CalcTimeDifference(m_dPressTime) <= 200.0) {
        SetValueInt(m_iCenterValue);
        // Makes the release that follows report the centre, even if it was the last value
        // reported.
        m_iLastEmittedValue = INT_MAX;
    }
    m_dPressTime = MP_UI_GetActualTime();
}

void HDRSlider::updateSpinBoxValue(int v) {
    if (!m_pSpinBox)
        return;
    // Otherwise the number following a drag would run spinboxUpdated, which rounds, reports and
    // finishes in the middle of it.
    const QSignalBlocker block(m_pSpinBox);
    m_pSpinBox->setValue(v);
}

// The child widgets paint themselves. A radius slider uses its repaint to catch up with the
// calculation quality, so a new quality takes effect at the next paint.
void HDRSlider::paintEvent(QPaintEvent*) {
    if (m_bRadiusMode)
        UpdateRadiusRange();
}

// A constructed maximum of 50 becomes 100 at quality 1 and 25 at quality 0.25.
void HDRSlider::UpdateRadiusRange() {
    // The radius range follows the calculation quality, so a radius keeps its size on the picture.
    const int m = int(float(m_iConstructedMaximum) * MP_UI_GetCalculationQuality() * 2.f + 0.5f);
    const int currentMax = maximum();
    if (m != currentMax) {
        std::printf("SliderMax from %d to %d\n", currentMax, m);
        // Changing a range can move the value, which must not pass for user input.
        const QSignalBlocker blockSelf(this);
        const QSignalBlocker blockSlider(m_pSlider);
        const QSignalBlocker blockSpin(m_pSpinBox);
        // Read before the range changes, so the relative position can be restored. On 0 to 50 a
        // value of 20 is 0.4 and becomes 40 when the maximum doubles; a centre of 25 moves to 50.
        const float x = GetValueF();
        const int c = m_iCenterValue;
        setRange(m_iConstructedMinimum, m);
        if (currentMax > 0)
            SetCenterValueInt(int(float(c - minimum()) * (float(m) / float(currentMax)) +
                                  float(m_iConstructedMinimum) + 0.5f));
        m_pSlider->setRange(m_iConstructedMinimum, m);
        if (m_pSpinBox)
            m_pSpinBox->setRange(m_iConstructedMinimum, m);
        // Comes last, when all three ranges are set; an old limit would cut the value.
        SetValueF(x);
    }
    // Name and size are passed on at every paint, whether or not the range changed.
    if (s_pRadiusTextReceiver)
        s_pRadiusTextReceiver(m_Name);
    MP_UI_SetActualRadiusSize(float(minimum()) + GetValueF() * float(maximum() - minimum()));
}

// A null receiver switches the name report off.
void HDRSlider::SetRadiusTextReceiver(RadiusTextReceiver receiver) { s_pRadiusTextReceiver = receiver; }
