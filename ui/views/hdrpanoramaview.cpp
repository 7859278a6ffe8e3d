/*
 * Animates a perspective view into the current result image. The input handlers draw nothing: they
 * set speeds, a zoom target and flags, and calcView, run by a timer, moves yaw, pitch and zoom on
 * by one step and renders the label's new picture. Showing the dialog renders one forced frame,
 * measures it and sets the timer interval from that time; closing it deletes the timer. The pace
 * of the motion rests on that interval, so calcView must be timed once before the timer starts.
 */
#include "hdrpanoramaview.h"

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_views.h"
#include "buildform.h"
#include "exposureseries.h"
#include "gui.h"
#include "hdrcursor.h"
#include "hdrpixmapcreator.h"
#include "hlp.h"
#include "userfolder.h"
#include "regularfile.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kHalfPi = 1.5707963f;
constexpr float kPi = 3.14159265f;
// The longest frame time the motion model steps by (see calcView).
constexpr float kLongestFrameMs = 300.f;
// A negative value means that the measured time counts. The value reaches the motion through
// showEvent, which derives the timer interval from it, so it has to be set before the dialog is
// shown.
float s_fFrameTimeForTest = -1.f; // GUI thread only

QString settingsFile() { return lumivo::userFolder() + "panorama.ini"; }

} // namespace

// --- frame and picture -----------------------------------------------------------------------------------

void panoviewQScrollArea::mousePressEvent(QMouseEvent* event) {
    m_PressPos = event->position().toPoint();
    QScrollArea::mousePressEvent(event);
}

// Letting go does not clear the speeds: the view coasts on, and the damping in calcView brings it
// to rest.
void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent* event) { QScrollArea::mouseReleaseEvent(event); }

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The difference is press minus pointer, so a pull to the left gives a positive x. m_PressPos
    // stays fixed during the drag; holding the mouse still off the press point sends nothing new,
    // and the turning then slows down.
    emit cursorDrag(m_PressPos.x() - p.x(), m_PressPos.y() - p.y());
    QScrollArea::mouseMoveEvent(event);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent* event) {
    // With the left button down the wheel is ignored, so the zoom target cannot change in the
    // middle of a drag.
    if (event->buttons() & Qt::LeftButton)
        return;
    emit wheelZoom(event->angleDelta().y());
}

void panoviewQScrollArea::resizeEvent(QResizeEvent* event) { QScrollArea::resizeEvent(event); }

void panoviewQLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Source mode replaces what lies beneath, alpha included, instead of blending with it.
    // QLabel's own painting is not called, so the picture is stretched to the label here, and
    // without a pixmap nothing is drawn.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap shown = pixmap();
    if (!shown.isNull())
        painter.drawPixmap(QRect(0, 0, width(), height()), shown);
}

// --- dialog ----------------------------------------------------------------------------------------------

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : HDRInfoDialog(parent) {
    m_fFrameInterval = 1.f;
    // about twice as wide as high, normally 80 % of the screen width, both multiples of 16
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect full = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    float f = 0.8f;
    // Shrinks the view in steps of 5 % of the screen width until its height fits. A 1920 x 1080
    // screen takes the first try, 1536 x 768. At 5120 x 1440 the first try would be 2048 high, so
    // the loop goes on to about 55 %.
    for (int i = 0; i < 15; ++i, f -= 0.05f) {
        const float e = f * float(full.width());
        m_iViewWidth = int(e) / 16 * 16;
        m_iViewHeight = int(e * 0.5f) / 16 * 16;
        if (m_iViewHeight < full.height())
            break;
    }
    setWindowIcon(QIcon::fromTheme("ProgrammSmybol"));
    setWindowTitle(tr("Panorama Viewer"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    MainRow()->addLayout(column);
    m_pScrollArea = new panoviewQScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(HDRCursor::DragDirection);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pScrollArea->setMouseTracking(true);
    connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);
    m_pViewLabel = new panoviewQLabel();
    // The frame's move handler does not check the buttons. Without tracking, the label, which
    // fills the frame, gets moves just while a button is held, so plain hovering does not turn the
    // view.
    m_pViewLabel->setMouseTracking(false);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pScrollArea->setWidget(m_pViewLabel);
    column->addWidget(m_pScrollArea);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    const int wide = lumivo::isLaterForm() ? 76 : 106;
    auto button = [&](const QString& text, const char* icon, int w, Qt::Alignment align, const QString& tip,
                      bool checkable) {
        auto* b = new QPushButton(text, this);
        if (icon)
            b->setIcon(QIcon::fromTheme(icon));
        _gui::SetFixedButtonSize(b, QSize(w, 34));
        b->setToolTip(WrapToolTip(tip));
        b->setCheckable(checkable);
        row->addWidget(b, 0, align | Qt::AlignBottom);
        return b;
    };
    m_pResetButton =
        button(tr("Panorama Reset"), nullptr, wide, Qt::AlignLeft, tr("tooltip Panoramaview reset"), false);
    m_pInvertVertikalButton = button(QString(), "MouseInvertVertikal", 34, Qt::AlignRight,
                                     tr("tooltip Panoramaview MouseVertikalInvert"), true);
    m_pInvertHorizontalButton = button(QString(), "MouseInvertHorizontal", 34, Qt::AlignLeft,
                                       tr("tooltip Panoramaview MouseHorizontalInvert"), true);
    m_pAutoButton = button(tr("Panorama Automatic"), nullptr, wide, Qt::AlignLeft,
                           tr("tooltip Panoramaview automatic"), true);
    m_pExitButton = button(tr("Panorama Exit"), nullptr, wide, Qt::AlignRight,
                           tr("tooltip Panoramaview verlassen"), false);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pInvertVertikalButton, &QPushButton::clicked, this,
            &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pInvertHorizontalButton, &QPushButton::clicked, this,
            &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);

    // Has to follow the creation of the buttons, because stopTour unchecks the automatic button.
    resetClicked();
    m_iAutoCounter = 0;
}

void HDRPanoramaView::SetFrameTimeForTest(float ms) { s_fFrameTimeForTest = ms; }

void HDRPanoramaView::showEvent(QShowEvent* event) {
    // The forced frame makes calcView render even when nothing moves, so the time read below is
    // that of a real frame.
    m_bForceUpdate = true;
    calcView();
    // Half as much again as a frame costs, plus 1 ms, leaves the GUI thread time for input: a 40
    // ms frame gives an interval of 61 ms.
    m_fFrameInterval = 1.5f * m_pViewLabel->m_fCalcTime + 1.f;
    // A show event can come again without done in between, so an earlier timer is replaced rather
    // than joined by a second one.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(int(m_fFrameInterval));
    MouseInvertFromSettings();
    QDialog::showEvent(event);
}

// Closing the dialog ends here too, since QDialog turns a close into a reject. Without the timer a
// hidden viewer calculates no frames.
void HDRPanoramaView::done(int r) {
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRPanoramaView::stopTour() {
    m_bAutomatic = false;
    // setChecked does not emit clicked, so autoClicked is not run by this.
    m_pAutoButton->setChecked(false);
}

// The zoom starts at 1.3 and eases to 1 while a small yaw speed lets the view drift, which gives a
// short opening move. The tour counter is kept, so a later tour goes on from where it stopped.
void HDRPanoramaView::resetClicked() {
    m_bForceUpdate = true;
    m_fYaw = -1.57f;
    m_fPitch = 0.f;
    m_fSpeedX = 0.003f;
    m_fSpeedY = 0.f;
    m_fZoom = 1.3f;
    m_fZoomTarget = 1.f;
    stopTour();
}

void HDRPanoramaView::exitClicked() { close(); }

void HDRPanoramaView::autoClicked() {
    if (m_pAutoButton->isChecked()) {
        m_bAutomatic = true;
        // The tour sets the angles itself; leftover speeds would otherwise carry the view on once
        // it is switched off.
        m_fSpeedX = m_fSpeedY = 0.f;
        m_fZoomTarget = 1.f;
    } else {
        m_bAutomatic = false;
    }
}

void HDRPanoramaView::wheelZoom(qint32 iDelta) {
    // One wheel notch of 120 gives a factor of 1.48 inwards or 0.52 outwards. It applies to the
    // zoom reached so far, not to the old target. Large negative deltas make the factor negative,
    // and the clamp then yields 1/3.
    m_fZoomTarget = _hlp::MathClamp((float(iDelta) * 0.004f + 1.f) * m_fZoom, 1.f / 3.f, 10.f);
    stopTour();
}

void HDRPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY) {
    // the pointer's offset from the press acts like a joystick: speeds are set, not added
    const float s = std::sqrt(m_fZoom);
    const float factor = lumivo::isLaterForm() ? 1.f : 2.f;
    // Speeds are radians per 30 ms. With zoom 1, factor 2 and no inversion, 150 pixels give 150 /
    // 15000 * 2 = 0.02; at zoom 4 the root halves that, so a magnified view turns more slowly.
    m_fSpeedX = float(iDeltaX) / (m_bMouseHorizontalInvert ? -15000.f : 15000.f) / s * factor;
    m_fSpeedY = float(iDeltaY) / (m_bMouseVertikalInvert ? 7500.f : -7500.f) / s * factor;
    stopTour();
}

void HDRPanoramaView::mouseVertikalInvertClicked() {
    m_bMouseVertikalInvert = m_pInvertVertikalButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked() {
    m_bMouseHorizontalInvert = m_pInvertHorizontalButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::MouseInvertFromSettings() {
    // Without the file the current directions stay as they are.
    if (!lumivo::IsRegularFile(settingsFile()))
        return;
    QSettings settings(settingsFile(), QSettings::IniFormat);
    m_bMouseVertikalInvert = settings.value("mousevertikalinvert", false).toBool();
    m_bMouseHorizontalInvert = settings.value("mousehorizontalinvert", false).toBool();
    m_pInvertVertikalButton->setChecked(m_bMouseVertikalInvert);
    m_pInvertHorizontalButton->setChecked(m_bMouseHorizontalInvert);
}

void HDRPanoramaView::MouseInvertToSettings() const {
    QSettings settings(lumivo::SettingsPath(settingsFile()), QSettings::IniFormat);
    settings.setValue("mousevertikalinvert", m_bMouseVertikalInvert);
    settings.setValue("mousehorizontalinvert", m_bMouseHorizontalInvert);
}

void HDRPanoramaView::calcView() {
    const double t0 = MP_UI_GetActualTime();
    auto* out =
        static_cast<unsigned int*>(MP_UpdateBuffer(uint64_t(m_iViewWidth) * uint64_t(m_iViewHeight) * 4));
    const float z0 = m_fZoom;
    // The limits end the slow tail of the easing and damping. At 30 ms a frame, a speed of 0.02
    // falls below 0.0001 after about 104 frames, and from then on a tick costs almost nothing.
    if (std::fabs(z0 - m_fZoomTarget) < 0.01f && std::fabs(m_fSpeedX) < 0.0001f &&
        std::fabs(m_fSpeedY) < 0.0001f && !m_bForceUpdate && !m_bAutomatic)
        return; // nothing moves: no frame
    // The frame time of the motion model, at most 300 ms: a slow machine's first frame sets a long timer
    // interval, and over 300 ms a frame's zoom step would overshoot its target; over 600 ms each overshoot
    // would be larger than the last, until the zoom fell below zero, and the damping would turn the speeds
    // round.
    const float T = std::min(m_fFrameInterval, kLongestFrameMs);
    // Dividing by 30 scales the step to the frame time, so slow and fast machines turn at the same
    // pace.
    m_fYaw += m_fSpeedX * T / 30.f;
    m_fPitch += m_fSpeedY * T / 30.f;
    // Pitch ends at straight up and straight down. The speed is cleared as well, so that a view
    // resting there does not go on rendering until the damping is done.
    if (m_fPitch <= -kHalfPi) {
        m_fPitch = -kHalfPi;
        m_fSpeedY = 0.f;
    } else if (m_fPitch >= kHalfPi) {
        m_fPitch = kHalfPi;
        m_fSpeedY = 0.f;
    }
    if (m_bAutomatic) {
        m_iAutoCounter += lumivo::isLaterForm() ? 2 : 4;
        const float n = float(m_iAutoCounter);
        // The angles are functions of the counter, not steps from the last view, so the tour jumps
        // to its own path when it starts. T is constant while the timer runs, which keeps the path
        // smooth. Pitch stays within 0.24 radians of the horizon.
        m_fYaw = kPi * std::sin(1.3f * n * 0.000473f * T / 30.f) +
                 0.7721f * kPi * std::cos(1.3f * n * 0.000179f * T / 30.f);
        m_fPitch =
            0.12f * std::cos(1.2f * n * 0.0037f * T / 30.f) + 0.12f * std::sin(1.2f * n * 0.0017f * T / 30.f);
    } else {
        const float g = 1.f - 0.05f * T / 30.f;
        m_fSpeedX *= g;
        m_fSpeedY *= g;
    }
    // Covers a tenth of the remaining way per 30 ms: from 1.3 towards 1 the first such frame gives
    // 1.27. At the 300 ms limit the step is the whole way, so the zoom stays between its old value
    // and the target.
    m_fZoom = z0 + (m_fZoomTarget - z0) * 0.1f * T / 30.f;

    const unsigned short* source = nullptr;
    int srcW = 0, srcH = 0;
    // Without a buffer or a result the label keeps its last picture, while the motion still
    // advances.
    if (out && m_ResultSource && m_ResultSource(source, srcW, srcH) && source && srcW > 0 && srcH > 0) {
        MP_MT_CalcPanoramaView(m_fYaw, m_fPitch, m_fZoom, m_iViewWidth, m_iViewHeight, m_iViewWidth, srcW,
                               srcH, source, out, SeriesDisplayConversion());
        // QImage does not copy the buffer, so the pixmap has to be made from it before the buffer
        // is reused.
        QImage picture(reinterpret_cast<const uchar*>(out), m_iViewWidth, m_iViewHeight, 4 * m_iViewWidth,
                       QImage::Format_ARGB32);
        HDRPixmapCreator creator(&picture);
        m_pViewLabel->setPixmap(creator.m_Pixmap);
    }
    const float took = float(MP_UI_CalcTimeDifference(t0));
    m_pViewLabel->m_fCalcTime = s_fFrameTimeForTest >= 0.f ? s_fFrameTimeForTest : took;
    m_bForceUpdate = false;
}
