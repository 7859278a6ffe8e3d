/*
 * Widgets that paint through a painter carrying m_fOpacity, and a captioned percent slider built
 * from them. The slider replaces paging with a jump computed on mouse release, and two flags
 * passed between its press, release and double-click handlers keep a jump and a reset from undoing
 * each other. HDROpacitySlider maps floats in 0..1 onto the slider's integers 0..100 and turns
 * value changes and releases into its own update and finish signals.
 */
#include "opacitywidgets.h"

#include "hlp.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

namespace _gui {

namespace {

// Rounds before clamping: 0.756 becomes 76, while 1.2 becomes 120 and is cut to 100.
int toPercent(float v) { return _hlp::MathClamp(_hlp::MathRound(v * 100.0f), 0, 100); }

/// A style rectangle with the right edge at left + width - 1, as the travel arithmetic counts it.
struct SEdges {
    int left, right;
};
SEdges edges(const QRect& r) { return {r.left(), r.left() + r.width() - 1}; }

} // namespace

COpacityLabel::COpacityLabel(const QString& text, QWidget* parent) : COpacityBase<QLabel>(text, parent) {}

void COpacityLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    const QRect c = contentsRect();
    // QRect's right() and bottom() are the last pixel inside, hence the + 1 for the full size. The
    // default text option applies here, not the label's own alignment.
    painter.drawText(QRectF(c.left(), c.top(), c.right() - c.left() + 1, c.bottom() - c.top() + 1), text(),
                     QTextOption());
}

COpacitySlider::COpacitySlider(QWidget* parent) : COpacityBase<QSlider>(Qt::Horizontal, parent) {
    setRange(0, 100);
    setSingleStep(5);
    // With a page step of 0 the base class cannot page towards a click in the groove;
    // mouseReleaseEvent does the jump instead.
    setPageStep(0);
    // Without this attribute Qt sends no hover events and event() would not track the handle.
    setAttribute(Qt::WA_Hover);
}

QStyleOptionSlider COpacitySlider::option() const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return opt;
}

bool COpacitySlider::IsOnHandle(const QPoint& pos) const {
    const QStyleOptionSlider opt = option();
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this).contains(pos);
}

void COpacitySlider::updateHover(const QPoint& pos) {
    const int hover = IsOnHandle(pos) ? int(QStyle::SC_SliderHandle) : 0;
    // Hover moves arrive in quick succession, so a repaint happens just when the pointer enters or
    // leaves the handle.
    if (hover != m_iHover) {
        m_iHover = hover;
        repaint();
    }
}

bool COpacitySlider::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        updateHover(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(event);
}

void COpacitySlider::mousePressEvent(QMouseEvent* event) {
    // Qt delivers a double click as press, release, double click, release. Clearing the flag here
    // lets it live from the first release to the double click.
    m_bJumped = false;
    QSlider::mousePressEvent(event);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // After a double-click reset the handle may have moved away from the pointer; without the flag
    // this release would count as a click beside it and undo the reset.
    if (!IsOnHandle(pos) && !m_bDoubleClickReset) {
        const QStyleOptionSlider opt = option();
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        const SEdges h = edges(handle);
        const SEdges g = edges(style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this));
        // The handle's left edge travels from g.left to end. With a groove of 0..99 and a handle
        // 10 wide at 0..9, end is 89; a click at 54 less the half handle of 4 gives 50, and 50 /
        // 89 sets the value 56.
        const int end = std::max(g.left, g.right - handle.width());
        int p = pos.x() - ((h.left + h.right) / 2 - h.left);
        p = _hlp::MathClamp(p, g.left, end);
        // A groove no longer than the handle leaves no travel: the value stays at the start.
        const float rel = end > g.left ? float(p - g.left) / float(end - g.left) : 0.0f;
        setValue(toPercent(rel));
        updateHover(pos);
        m_bJumped = true;
    }
    m_bDoubleClickReset = false;
    QSlider::mouseReleaseEvent(event);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A first click beside the handle brings the handle under the pointer, so the second click
    // lands on it. m_bJumped keeps that from resetting the value just chosen. It must be read
    // before the base call, which forwards to mousePressEvent and clears it.
    if (IsOnHandle(pos) && !m_bJumped) {
        setValue(m_iResetValue);
        updateHover(pos);
        m_bDoubleClickReset = true;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void COpacitySlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionSlider opt = option();
    // Limits the drawing to groove and handle, so tick marks are left out.
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    opt.activeSubControls = m_iHover == int(QStyle::SC_SliderHandle) ? QStyle::SC_SliderHandle : QStyle::SC_None;
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
}

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<QPushButton>(parent) {}

// Draws the style element directly, because QPushButton's own paint event opens a separate painter
// that would not carry the opacity.
void COpacityPushButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    style()->drawControl(QStyle::CE_PushButton, &opt, &painter, this);
}

COpacityGroupBox::COpacityGroupBox(QWidget* parent) : COpacityBase<QGroupBox>(parent) {}

void COpacityGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &painter, this);
}

// The centre caption comes first in the parameters, but the array and the row run left, centre,
// right.
HDROpacitySlider::HDROpacitySlider(QWidget* parent, const QString& centre, const QString& left,
                                   const QString& right)
    : QWidget(parent) {
    m_pSlider = new COpacitySlider(this);
    m_pCaptions[0] = new COpacityLabel(left, this);
    m_pCaptions[1] = new COpacityLabel(centre, this);
    m_pCaptions[2] = new COpacityLabel(right, this);
    auto* box = new QVBoxLayout(this);
    box->setAlignment(Qt::AlignTop);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    auto* captions = new QHBoxLayout;
    captions->addWidget(m_pCaptions[0], 0, Qt::AlignLeft);
    captions->addWidget(m_pCaptions[1], 0, Qt::AlignHCenter);
    captions->addWidget(m_pCaptions[2], 0, Qt::AlignRight);
    box->addLayout(captions);
    auto* slider = new QHBoxLayout;
    slider->addWidget(m_pSlider);
    box->addLayout(slider);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDROpacitySlider::SliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDROpacitySlider::SliderUpdated);
    SetOpacity(1.0f);
}

// A changed percent emits valueChanged, so setting the value from code also reaches SliderUpdated
// and raises its signals; an unchanged percent raises none.
void HDROpacitySlider::SetValueF(float v) { m_pSlider->setValue(toPercent(v)); }

float HDROpacitySlider::GetValueF() const { return _hlp::MathClamp(float(m_pSlider->value()) / 100.0f, 0.0f, 1.0f); }

void HDROpacitySlider::SetResetToValueF(float v) { m_pSlider->m_iResetValue = toPercent(v); }

void HDROpacitySlider::SetStyleSheet(const QString& stops) {
    if (stops.size() > 1)
        m_pSlider->setStyleSheet(
            "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " + stops + "); }");
}

void HDROpacitySlider::SetOpacity(float opacity) {
    // A generic lambda, since slider and labels get m_fOpacity from different instances of the
    // template and share no base class that has it.
    const auto apply = [opacity](auto* widget) {
        if (widget->m_fOpacity != opacity) {
            widget->m_fOpacity = opacity;
            widget->repaint();
        }
    };
    apply(m_pSlider);
    for (COpacityLabel* caption : m_pCaptions)
        apply(caption);
}

void HDROpacitySlider::SetEnabled(bool enabled) { m_pSlider->setEnabled(enabled); }

// During a drag nothing is emitted unless live update is on, which gives SigValueUpdated and then
// SigControlUpdated. With the slider up, after a release, a jump or a value set from code, it
// gives SigValueUpdated and then SigControlFinished.
void HDROpacitySlider::SliderUpdated() {
    const bool down = m_pSlider->isSliderDown();
    if (!down || m_bLiveUpdate)
        emit SigValueUpdated();
    if (!down)
        emit SigControlFinished();
    else if (m_bLiveUpdate)
        emit SigControlUpdated();
}

} // namespace _gui
