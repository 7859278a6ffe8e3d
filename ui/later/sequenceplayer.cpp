/*
 * A modal dialog that plays an exposure series as a run of blends between neighbouring images. The
 * shared state is m_fPosition, 0..1 over the series: the timer moves it, a drag on the strip
 * overwrites it, and SetPosition turns it into an image pair and a fraction. The image label
 * renders that pair, while the timeline label draws a strip of the series with a cursor.
 * InitForSeries has to set the step count before SetPosition has any effect, and showEvent runs it
 * at each show. The strip is costly, so it is rendered again after SigUpdateTimeline and otherwise
 * reused.
 */
#include "sequenceplayer.h"

#include "MP_helpers.h"
#include "MP_render.h"
#include "colourprofile.h"
#include "exposureseries.h"
#include "gui.h"
#include "hdrpixmapcreator.h"
#include "hdrslider.h"
#include "laterdraw.h"
#include "modelservices.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Sizes the pointer array in UpdateStrip, which cuts the image count to it; raise both together by
// changing this value.
constexpr int kMaxStripImages = 30;
const char* const kGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// The hook lives in a function-local static, so it is constructed at first use and can be set
// during the start-up of other code.
CSequencePlayer::DecisionHook& decisionHook() {
    static CSequencePlayer::DecisionHook s_hook;
    return s_hook;
}
CSequencePlayer::Clock s_clock = nullptr;

/// The contents rectangle shrunk by three pixels, or empty when it leaves nothing to draw in.
QRectF innerArea(const QWidget* label) {
    const QRect c = label->contentsRect();
    // Three pixels go on both sides, so a width of 6 would leave 0 and a width of 7 leaves 1.
    if (c.isEmpty() || c.width() <= 6 || c.height() <= 6)
        return {};
    return QRectF(c).adjusted(3, 3, -3, -3);
}

void showPicture(QLabel* label, unsigned int* pixels, int width, int height) {
    // The QImage wraps the caller's pixels without copying them, at four bytes a pixel with no row
    // padding. The buffer must stay valid until the pixmap has been made.
    QImage image(reinterpret_cast<uchar*>(pixels), width, height, 4 * width, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    label->setPixmap(creator.m_Pixmap);
}

} // namespace

// --- frame display ---

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player) : _gui::CBaseLabel(player), m_pPlayer(player) {
    setMouseTracking(true);
}

// Works out where the picture sits, then renders the current pair at that size. Each early return
// leaves the previous pixmap in place, and an empty area also leaves m_Picture empty so that
// paintEvent skips the picture.
void CSequenceImageLabel::UpdateImage() {
    m_Picture = QRectF();
    const QRectF area = innerArea(this);
    if (area.isEmpty())
        return;
    const QSize source = m_pPlayer->WorkingSize();
    const QSizeF fitted = _hlp::FitSize(area.size(), QSizeF(source));
    // Halves the spare room: an area 954 wide with a picture 800 wide starts the picture 77 pixels
    // in. The max keeps a picture larger than the area from starting outside it.
    m_Picture = QRectF(area.left() + std::max(0.0, area.width() - fitted.width()) / 2,
                       area.top() + std::max(0.0, area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
    const int w = int(std::lround(fitted.width())), h = int(std::lround(fitted.height()));
    if (w < 1 || h < 1 || !m_Buffer.Create(unsigned(w) * unsigned(h)))
        return;
    CExposureSeries* series = m_pPlayer->Series();
    const int n = m_pPlayer->SeriesCount();
    const int a = m_pPlayer->m_iImageA, b = m_pPlayer->m_iImageB;
    // Rejects the pair 0/0 that clearPair leaves, and a pair beyond the end of a series that has
    // become shorter.
    if (!series || !(a < b && b < n))
        return;
    const unsigned short* imageA = series->GetExposureBuffer(a);
    const unsigned short* weightA = series->GetExposureWeightMap(a);
    const short* manualA = series->GetExposureManualWeightMap(a);
    const unsigned short* imageB = series->GetExposureBuffer(b);
    const unsigned short* weightB = series->GetExposureWeightMap(b);
    const short* manualB = series->GetExposureManualWeightMap(b);
    // The blend reads image, weight map and manual weights of both exposures, so one missing
    // buffer gives up the whole update.
    if (!imageA || !weightA || !manualA || !imageB || !weightB || !manualB)
        return;
    // A result other than 0 counts as failure, and the buffer is then not shown.
    if (MP_UI_previewSequenceBlend(source.width(), source.height(), imageA, weightA, manualA, imageB, weightB, manualB,
                                   w, h, m_Buffer, m_pPlayer->m_fFraction, m_pPlayer->m_fWeight, 1,
                                   m_pPlayer->m_bBlending ? 1 : 0,
                                   colourprofile::DisplayConversion(series->GetColourSpace())) != 0)
        return;
    showPicture(this, static_cast<unsigned int*>(m_Buffer), w, h);
}

QString CSequenceImageLabel::FileNameShown() const {
    CExposureSeries* series = m_pPlayer->Series();
    const int a = m_pPlayer->m_iImageA, b = m_pPlayer->m_iImageB;
    if (!series || !(a < b && b < m_pPlayer->SeriesCount()))
        return QString();
    // Names the image nearer to the position: 0.49 still gives the first of the pair, 0.5 already
    // the second.
    return series->GetExposureFileName(m_pPlayer->m_fFraction < 0.5f ? a : b);
}

void CSequenceImageLabel::DrawFileName(QPainter& painter) const {
    const QString name = FileNameShown();
    if (name.isEmpty())
        return;
    painter.save();
    painter.setFont(QFont("Arial", 16));
    const QRect r = contentsRect().adjusted(16, 16, -16, -16);
    const int flags = Qt::AlignBottom | Qt::AlignHCenter;
    // The dark copy goes first, one pixel right and down, and acts as a shadow that keeps the
    // white text readable on a bright picture.
    painter.setPen(QColor(0x2e2e2e));
    painter.drawText(r.translated(1, 1), flags, name);
    painter.setPen(Qt::white);
    painter.drawText(r, flags, name);
    painter.restore();
}

// Reached from this label's own enter and leave events and from the timeline's SigShowFileName; a
// repeated state costs no repaint.
void CSequenceImageLabel::OnShowFileName(bool bState) {
    if (bState == m_bShowFileName)
        return;
    m_bShowFileName = bState;
    repaint();
}

void CSequenceImageLabel::enterEvent(QEnterEvent* event) {
    OnShowFileName(true);
    QWidget::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent* event) {
    OnShowFileName(false);
    QWidget::leaveEvent(event);
}

void CSequenceImageLabel::paintEvent(QPaintEvent*) {
    if (pixmap().isNull())
        return;
    QPainter painter(this);
    // Source mode copies pixels, alpha included, instead of blending them with what is already
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    _gui::DrawLabelFrame(this, painter);
    if (m_Picture.width() > 0 && m_Picture.height() > 0)
        painter.drawPixmap(m_Picture.toRect(), pixmap());
    if (m_bShowFileName)
        DrawFileName(painter);
}

// --- strip ---

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player)
    : _gui::CBaseLabel(player), m_pPlayer(player) {}

// Just marks the strip as stale. The rendering waits for the next UpdateStrip, so several requests
// in between cost one rendering.
void CSequenceTimelineLabel::OnUpdateTimeline() { m_bDirty = true; }

// Runs on each timer tick to move the cursor, so the normal path is a recomputed rectangle and a
// repaint; the images are read just when the strip is stale.
void CSequenceTimelineLabel::UpdateStrip() {
    m_Strip = innerArea(this);
    if (m_Strip.isEmpty())
        return;
    const int w = int(std::lround(m_Strip.width())), h = int(std::lround(m_Strip.height()));
    if (!m_Buffer.Create(unsigned(w) * unsigned(h)))
        return;
    if (m_bDirty) {
        CExposureSeries* series = m_pPlayer->Series();
        const int n = std::min(m_pPlayer->SeriesCount(), kMaxStripImages);
        if (series && n > 1) {
            const unsigned short* images[kMaxStripImages] = {};
            for (int i = 0; i < n; ++i)
                images[i] = series->GetExposureBuffer(i);
            const QSize source = m_pPlayer->WorkingSize();
            const MP_DisplayConversion* screen = colourprofile::DisplayConversion(series->GetColourSpace());
            if (MP_UI_previewSequenceTimeline(source.width(), source.height(), w, h, n, images, m_Buffer,
                                              m_pPlayer->m_bBlending ? 1 : 0, screen) == 0)
                showPicture(this, static_cast<unsigned int*>(m_Buffer), w, h);
        }
        // Cleared whether or not the rendering worked, so a series that cannot be drawn is not
        // tried again on each tick. The next try needs another OnUpdateTimeline. A failed buffer
        // allocation returns earlier and keeps the mark.
        m_bDirty = false;
    }
    repaint();
}

// Returns -1 when there is no strip, which DrawCursor takes as nothing to draw. With a strip from
// 3 and 954 wide, position 0.5 gives 3 + 477 = 480.
double CSequenceTimelineLabel::CursorPosition() const {
    if (m_Strip.width() <= 0 || m_Strip.height() <= 0)
        return -1.0;
    return std::clamp(m_Strip.left() + double(m_pPlayer->m_fPosition) * m_Strip.width(), m_Strip.left(),
                      m_Strip.left() + m_Strip.width());
}

void CSequenceTimelineLabel::DrawCursor(QPainter& painter) const {
    const double x = CursorPosition();
    if (x < 0.0)
        return;
    painter.setPen(QPen(QColor(255, 255, 255, 255)));
    painter.drawLine(QPointF(x, m_Strip.top()), QPointF(x, m_Strip.top() + m_Strip.height()));
}

// The inverse of CursorPosition: x = 480 on a strip from 3 and 954 wide gives 0.5. Points beyond
// either end give 0 or 1, which a drag relies on when it leaves the strip.
float CSequenceTimelineLabel::relativeX(double x) const {
    if (m_Strip.width() <= 0)
        return 0.0f;
    return std::clamp(float((x - m_Strip.left()) / m_Strip.width()), 0.0f, 1.0f);
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    // left and top edges belong to the strip, right and bottom ones do not
    if (m_Strip.width() > 0 && m_Strip.height() > 0 && m_Strip.toRect().contains(pos.toPoint())) {
        // A drag has to begin inside the strip. While it lasts, OnTimer leaves the position alone,
        // so playback does not pull against the mouse.
        m_bDragging = true;
        emit SigSequencePosRel(relativeX(pos.x()));
    }
    QLabel::mousePressEvent(event);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* event) {
    // Qt keeps sending moves to the pressed widget even outside its bounds, so the drag goes on
    // there with the position held at an end.
    if (m_bDragging)
        emit SigSequencePosRel(relativeX(event->position().x()));
    QLabel::mouseMoveEvent(event);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent* event) {
    m_bDragging = false;
    QLabel::mouseReleaseEvent(event);
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent* event) {
    // The image label receives this, so hovering over the strip shows the file name on the
    // picture.
    emit SigShowFileName(true);
    QWidget::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent* event) {
    emit SigShowFileName(false);
    QWidget::leaveEvent(event);
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent*) {
    if (pixmap().isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    _gui::DrawLabelFrame(this, painter);
    if (m_Strip.width() > 0 && m_Strip.height() > 0)
        painter.drawPixmap(m_Strip.toRect(), pixmap());
    // Drawn last, or the strip's pixmap would cover the cursor.
    DrawCursor(painter);
}

// --- the player ---

void CSequencePlayer::SetDecisionHook(DecisionHook hook) { decisionHook() = std::move(hook); }
void CSequencePlayer::SetClock(Clock clock) { s_clock = clock; }
// Any replacement clock must count in milliseconds, because OnTimer multiplies its differences by
// m_fStepPerMs and compares their sum with 50.
double CSequencePlayer::now() { return s_clock ? s_clock() : MP_UI_GetActualTime(); }

// Builds the rows from top to bottom and wires them up. No series is read here; that waits for
// showEvent.
CSequencePlayer::CSequencePlayer(QWidget* parent) : QDialog(parent) {
    setWindowIcon(QIcon::fromTheme("ProgrammSmybol"));
    setWindowTitle(tr("Sequence Player"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Without a primary screen a size of 1920 × 1080 is assumed, which gives a picture label of
    // 960 × 540 and a strip of 54 pixels in height.
    const QSize screen =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1920, 1080);
    m_iFrameWidth = screen.width() / 2;
    m_iFrameHeight = screen.height() / 2;

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The dialog takes the size of its layout and cannot be resized, so the fixed label sizes
    // below decide how large the window is.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);

    const auto tip = [](const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; };
    const auto button = [this, &tip](const char* icon, int w, const QString& key, bool checkable) {
        auto* b = new QPushButton(this);
        b->setIcon(QIcon::fromTheme(icon));
        _gui::SetFixedButtonSize(b, QSize(w, 34));
        b->setCheckable(checkable);
        b->setToolTip(tip(key));
        return b;
    };
    const auto slider = [this, &tip](const QString& caption, const QString& key) {
        auto* s = new HDRSlider(this, caption, "-", "+", false);
        s->setFixedWidth(136);
        s->SetStyleSheet(kGroove);
        s->SetMidAreaVisible(false);
        s->m_bLiveUpdate = true;
        s->setToolTip(tip(key));
        return s;
    };
    // Starts a row with an expanding spacer; closeRow adds the matching one at the end. Both are
    // needed to centre the controls, as with the first alone they would be pushed to the right.
    const auto centredRow = [layout]() {
        auto* row = new QHBoxLayout;
        row->addSpacerItem(new QSpacerItem(0, 34, QSizePolicy::Expanding, QSizePolicy::Fixed));
        layout->addLayout(row);
        return row;
    };
    const auto closeRow = [](QHBoxLayout* row) {
        row->addSpacerItem(new QSpacerItem(0, 34, QSizePolicy::Expanding, QSizePolicy::Fixed));
    };

    QHBoxLayout* blendRow = centredRow();
    m_pBlendButton = button("SequenceEnableBlend", 34, tr("tooltip Sequence Player Window Enable Image Blend"), true);
    m_pWeightSlider = slider(tr("Gewichtung"), tr("tooltip Sequence Player Window Weight Blend"));
    // The same 0.75 is the default weight in Reset, OnDefault and IsDefault; the four have to
    // change together.
    m_pWeightSlider->SetCenterValueRel(0.75f);
    blendRow->addWidget(m_pBlendButton);
    blendRow->addSpacing(34);
    blendRow->addWidget(m_pWeightSlider);
    closeRow(blendRow);
    connect(m_pBlendButton, &QPushButton::toggled, this, &CSequencePlayer::OnEnableImageBlend);
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnWeightBlendUpdated);

    m_pImageLabel = new CSequenceImageLabel(this);
    m_pImageLabel->setFixedSize(m_iFrameWidth, m_iFrameHeight);
    layout->addWidget(m_pImageLabel);

    QHBoxLayout* playRow = centredRow();
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    const char* const modeIcons[3] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    const QString modeTips[3] = {tr("tooltip Sequence Player Window Mode PingPong"),
                                     tr("tooltip Sequence Player Window Mode Forward"),
                                     tr("tooltip Sequence Player Window Mode Backward")};
    for (int i = 0; i < 3; ++i) {
        m_pModeButtons[i] = button(modeIcons[i], 34, modeTips[i], true);
        // The button id is the play mode itself: 0 runs back and forth, 1 forward, 2 backward. The
        // order of the icons and tips must match it.
        m_pModeGroup->addButton(m_pModeButtons[i], i);
        playRow->addWidget(m_pModeButtons[i]);
    }
    playRow->addSpacing(34);
    m_pPlayButton = button("SequencePlay", 68, tr("tooltip Sequence Player Window Play Pause"), false);
    playRow->addWidget(m_pPlayButton);
    playRow->addSpacing(34);
    m_pSpeedSlider = slider(tr("Geschwindigkeit"), tr("tooltip Sequence Player Window Speed"));
    playRow->addWidget(m_pSpeedSlider);
    closeRow(playRow);
    // idPressed follows a press and not setChecked, so UpdateControls can check a mode button
    // without calling OnModeChanged.
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated);

    m_pTimelineLabel = new CSequenceTimelineLabel(this);
    m_pTimelineLabel->setFixedSize(m_iFrameWidth, m_iFrameHeight / 10);
    layout->addWidget(m_pTimelineLabel);
    connect(this, &CSequencePlayer::SigUpdateTimeline, m_pTimelineLabel, &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);

    layout->addSpacing(17);
    auto* buttons = new QHBoxLayout;
    m_pDefaultButton = button("SetDefault", 76, tr("tooltip Sequence Player Window Defaults"), false);
    m_pCloseButton = button("", 76, tr("tooltip Sequence Player Window Close"), false);
    m_pCloseButton->setText(tr("Schließen"));
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    layout->addLayout(buttons);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &CSequencePlayer::OnDefault);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CSequencePlayer::OnFinish);
}

// A source set on the dialog takes precedence over the global series. The result can be null, so
// callers check it or go through SeriesCount, which then gives 0.
CExposureSeries* CSequencePlayer::Series() const { return m_SeriesSource ? m_SeriesSource() : g_pExposureSeries; }

int CSequencePlayer::SeriesCount() const {
    CExposureSeries* series = Series();
    return series ? int(series->Exposures().size()) : 0;
}

// Gives an invalid size without a series, and otherwise the preview or full size depending on the
// current mode.
QSize CSequencePlayer::WorkingSize() const {
    CExposureSeries* series = Series();
    if (!series)
        return {};
    return modelservices::PreviewMode() ? QSize(series->GetPreviewWidth(), series->GetPreviewHeight())
                                        : QSize(series->GetWidth(), series->GetHeight());
}

// An installed decision hook takes the place of the modal loop: it receives the dialog, and its
// return value becomes the result.
int CSequencePlayer::Exec() { return decisionHook() ? decisionHook()(this) : exec(); }

void CSequencePlayer::Reset() {
    m_bPlaying = false;
    m_fRefreshTime = 0.0f;
    m_iPlayMode = 0;
    m_bBlending = true;
    // A speed of 0 stands for not chosen yet; InitSpeedRange replaces it with the default for the
    // series.
    m_fSpeed = 0.0f;
    m_fDirection = 1.0f;
    m_fPosition = 0.0f;
    m_fWeight = 0.75f;
    m_fSpeedMin = 0.2f;
    m_fSpeedMax = kSpeedMaximum;
    m_fDefaultSpeed = 0.0f;
    clearPair();
}

// Puts the player in a state without a pair: with 0/0 the image label does not render and
// OnSequencePosRel ignores drags, and with no steps SetPosition returns at once.
void CSequencePlayer::clearPair() {
    m_iImageA = m_iImageB = 0;
    m_fFraction = 0.0f;
    m_fStepPerMs = 0.0f;
    m_uiStepCount = 0;
}

// Splits the position into steps of 255 to an image pair. Three images have 511 steps: position
// 0.25 gives step 127, pair 0/1 and fraction 127 / 256, about 0.5; position 0.5 gives step 255,
// which is pair 1/2 at fraction 0.
void CSequencePlayer::SetPosition(float position) {
    const int n = SeriesCount();
    const unsigned steps = m_uiStepCount;
    if (n <= 1 || steps == 0)
        return;
    // The max stops a negative position from wrapping round in the unsigned conversion, and the
    // min holds a position above 1 at the last step.
    const unsigned s = std::min(steps, unsigned(std::max(0.0f, std::trunc(float(steps) * position))));
    const int c = int(s / 255);
    m_iImageA = std::min(c, n - 1);
    m_iImageB = std::min(c + 1, n - 1);
    if (m_iImageA < m_iImageB) {
        m_fFraction = float(s - 255u * unsigned(c)) / 256.0f;
    } else {
        // At the end both indices are cut to the last image. The last pair at full fraction shows
        // that image while keeping A below B, as the image label requires.
        m_iImageA = n - 2;
        m_iImageB = n - 1;
        m_fFraction = 1.0f;
    }
}

// Scales the speeds with the series length. Two images give b = 0.8, a range of 0.2..5 and a
// default of 0.8; ten give b = 4, a minimum of 0.8 and a default of 4, if kSpeedMaximum allows it.
// Since a pass takes images × 1000 / speed milliseconds, an unclamped default always plays the
// series in 2.5 seconds.
void CSequencePlayer::InitSpeedRange(int images) {
    const float b = float(images) / 2.5f;
    m_fSpeedMin = std::clamp(0.2f * b, 0.2f, 1.0f);
    m_fSpeedMax = 5.0f * b < 5.0f ? 5.0f : std::min(5.0f * b, kSpeedMaximum);
    m_fDefaultSpeed = std::clamp(b, m_fSpeedMin, m_fSpeedMax);
    // Below 0.2 the speed counts as unset. A speed chosen earlier survives a change of series and
    // is just clamped to the new range.
    if (m_fSpeed < 0.2f)
        m_fSpeed = m_fDefaultSpeed;
    m_fSpeed = std::clamp(m_fSpeed, m_fSpeedMin, m_fSpeedMax);
}

// Compares with a tolerance, so small deviations from the slider conversion still count as
// default. For two images the range is 4.8, and speeds within 0.048 of 0.8 pass. Position and
// direction play no part.
bool CSequencePlayer::IsDefault() const {
    return m_iPlayMode == 0 && m_bBlending && std::fabs(m_fSpeed - m_fDefaultSpeed) <= 0.01f * (m_fSpeedMax - m_fSpeedMin) &&
           std::fabs(m_fWeight - 0.75f) <= 0.01f;
}

void CSequencePlayer::UpdateControls() {
    // the controls show the state without reporting it back
    const QSignalBlocker blend(m_pBlendButton);
    // Unblocked, a change here would emit toggled and run OnEnableImageBlend, which marks the
    // strip stale and calls refreshViews, and with it this method again.
    m_pBlendButton->setChecked(m_bBlending);
    m_pWeightSlider->SetValueRel(m_fWeight);
    if (m_iPlayMode >= 0 && m_iPlayMode < 3)
        m_pModeButtons[m_iPlayMode]->setChecked(true);
    const float range = m_fSpeedMax - m_fSpeedMin;
    // Maps the speed to 0..1 for the slider, the inverse of OnSpeedUpdated: with a range of 0.2..5
    // a speed of 0.8 gives 0.6 / 4.8 = 0.125. An empty range gives 0 instead of dividing by zero.
    const float speed =
        range > 0.0f ? std::clamp((std::clamp(m_fSpeed, m_fSpeedMin, m_fSpeedMax) - m_fSpeedMin) / range, 0.0f, 1.0f)
                     : 0.0f;
    m_pSpeedSlider->SetValueRel(speed);
    m_pDefaultButton->setEnabled(!IsDefault());
}

// SetPosition has to come first, because UpdateImage reads the pair and fraction it stores.
void CSequencePlayer::refreshViews() {
    SetPosition(m_fPosition);
    m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateStrip();
    UpdateControls();
}

void CSequencePlayer::InitForSeries() {
    const int n = SeriesCount();
    // A single image has no pair to blend. The step count then stays at the 0 that showEvent has
    // just set through clearPair, and the player remains idle.
    if (n < 2)
        return;
    InitSpeedRange(n);
    const float range = m_fSpeedMax - m_fSpeedMin;
    const float def = std::clamp(m_fDefaultSpeed, m_fSpeedMin, m_fSpeedMax);
    m_pSpeedSlider->SetCenterValueRel(range > 0.0f ? std::clamp((def - m_fSpeedMin) / range, 0.0f, 1.0f) : 0.0f);
    m_iImageA = m_iImageB = 0;
    m_fFraction = 0.0f;
    // Equals 255 × (n - 1) + 1, so two images have 256 steps and three have 511.
    m_uiStepCount = 255u * unsigned(n) - 254u;
    // At speed 1 one image's share of the series passes in a second. Ten images give 0.0001 per
    // millisecond, and at speed 4 the whole range takes 2500 milliseconds.
    m_fStepPerMs = (1.0f / float(n)) * 0.001f;
    refreshViews();
    emit SigUpdateTimeline();
}

void CSequencePlayer::OnTimer() {
    if (!isVisible())
        return;
    const double t = now();
    // Subtracted as doubles and narrowed afterwards, since a large clock value would lose its
    // milliseconds in a float.
    const float dt = float(t - m_dLastTick);
    // Updated even when paused or dragging, so that time spent there does not turn into a jump of
    // the position later.
    m_dLastTick = t;
    if (m_bPlaying && !m_pTimelineLabel->IsDragging()) {
        const float x = m_fStepPerMs * m_fSpeed * dt * m_fDirection + m_fPosition;
        // Past an end the overshoot is dropped. Back-and-forth mode stops at the end and turns
        // round; the other modes continue from the opposite end.
        if (x > 1.0f) {
            if (m_iPlayMode == 0) {
                m_fDirection = -1.0f;
                m_fPosition = 1.0f;
            } else {
                m_fPosition = 0.0f;
            }
        } else if (x < 0.0f) {
            if (m_iPlayMode == 0) {
                m_fDirection = 1.0f;
                m_fPosition = 0.0f;
            } else {
                m_fPosition = 1.0f;
            }
        } else {
            m_fPosition = x;
        }
    }
    m_fRefreshTime += dt;
    bool render = false;
    if (m_fRefreshTime >= 50.0f) {
        // The picture is blended about every 50 milliseconds, not on each 10-millisecond tick. The
        // remainder is carried over: 53 leaves 3 towards the next picture.
        m_fRefreshTime = std::max(m_fRefreshTime - 50.0f, 0.0f);
        render = true;
    }
    SetPosition(m_fPosition);
    if (render)
        m_pImageLabel->UpdateImage();
    // The strip is refreshed on each tick, so the cursor moves more smoothly than the picture
    // changes.
    m_pTimelineLabel->UpdateStrip();
}

void CSequencePlayer::OnPlay() {
    m_bPlaying = !m_bPlaying;
    if (m_bPlaying)
        m_dLastTick = now(); // the pause does not count as elapsed time
    refreshViews();
}

void CSequencePlayer::OnEnableImageBlend(bool bState) {
    m_bBlending = bState;
    refreshViews();
    // The strip is rendered with the blend setting too, so it goes stale here. It is drawn again
    // at the next UpdateStrip, normally on the following tick.
    emit SigUpdateTimeline();
}

void CSequencePlayer::OnWeightBlendUpdated() {
    // The weight enters the picture but not the strip, so no SigUpdateTimeline is needed.
    m_fWeight = m_pWeightSlider->GetValueRel();
    refreshViews();
}

void CSequencePlayer::OnModeChanged(int iButtonIdx) {
    if (iButtonIdx < 0 || iButtonIdx > 2)
        return;
    m_iPlayMode = iButtonIdx;
    // Forward and backward fix the direction. Back-and-forth keeps the current one, so switching
    // to it does not turn a running sequence round.
    if (iButtonIdx == 1)
        m_fDirection = 1.0f;
    else if (iButtonIdx == 2)
        m_fDirection = -1.0f;
    else
        m_fDirection = m_fDirection >= 0.0f ? 1.0f : -1.0f;
    refreshViews();
}

void CSequencePlayer::OnSpeedUpdated() {
    const float a = std::clamp(m_pSpeedSlider->GetValueRel(), 0.0f, 1.0f);
    // With a range of 0.2..5 a slider at 0.125 gives 0.2 + 4.8 × 0.125 = 0.8.
    m_fSpeed = std::clamp(m_fSpeedMin + (m_fSpeedMax - m_fSpeedMin) * a, m_fSpeedMin, m_fSpeedMax);
    refreshViews();
}

// Restores the values IsDefault checks, which disables the default button again. Position,
// direction of travel and playback carry on as they were.
void CSequencePlayer::OnDefault() {
    m_bBlending = true;
    m_fWeight = 0.75f;
    m_fSpeed = m_fDefaultSpeed;
    m_iPlayMode = 0;
    m_fDirection = m_fDirection >= 0.0f ? 1.0f : -1.0f;
    refreshViews();
}

void CSequencePlayer::OnSequencePosRel(float fPosRel) {
    // Ignored while no valid pair exists. Otherwise the position is just stored, and the next
    // timer tick brings the picture and cursor up to date.
    if (m_iImageA < m_iImageB && m_iImageB < SeriesCount())
        m_fPosition = std::clamp(fPosRel, 0.0f, 1.0f);
}

void CSequencePlayer::OnFinish() { accept(); }

// Starts paused on a newly read series, while position, speed, weight and mode stay from the last
// showing.
void CSequencePlayer::showEvent(QShowEvent* event) {
    m_bPlaying = false;
    m_fRefreshTime = 0.0f;
    // Must precede InitForSeries, which returns early for fewer than two images and would
    // otherwise leave the pair and step count of an earlier series.
    clearPair();
    InitForSeries();
    // InitForSeries marks the strip stale after its own refresh, so this second one renders it. It
    // also sets the controls when InitForSeries has returned early.
    refreshViews();
    // Taken after the rendering above, so its duration does not count in the first tick.
    m_dLastTick = now();
    m_pTimer->start(10);
    QDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent* event) {
    // No ticks are needed while hidden; showEvent starts the timer again with a new time base.
    m_pTimer->stop();
    QDialog::hideEvent(event);
}
