/*
 * Shows two stages of the same picture side by side, split by a divider the user can turn and
 * flip, with a luminance bar that marks a range in it. The control slots change one setting and
 * end in Update(), as do the update signals of the two labels. Update() redraws the bar, then the
 * picture, and then decides which controls are usable. The pictures come from the callbacks in
 * m_Sources: master and HDR result while in the creation stage, HDR result and post-processed
 * picture otherwise. The controls must exist before Reset(), which sets them all.
 */
#include "hdrcomparedockwidget.h"

#include "MP_views.h"
#include "buildform.h"
#include "exposureseries.h"
#include "gui.h"
#include "hdrcomparelabel.h"
#include "hdrdialogs.h"
#include "hdrpixmapcreator.h"
#include "modelservices.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// One of these at each end of a row shares out the spare width and so keeps the buttons in the
// middle. The layout takes ownership.
QSpacerItem* expander() {
    return new QSpacerItem(_gui::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

int buttonSide() { return lumivo::isLaterForm() ? 26 : 30; }

QPushButton* squareButton(QWidget* parent, const QString& tip) {
    auto* button = new QPushButton(parent);
    button->setFixedSize(buttonSide(), buttonSide());
    button->setToolTip(WrapToolTip(tip));
    return button;
}

} // namespace

// The size is fixed at first, as for a docked window; showEvent() decides again through
// SetDefaultSizing() once it is known whether the window floats.
CCompareDockWidget::CCompareDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags) {
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setFixedSize(Side(), Side());
    // A dock window shows its content through one inner widget, so the layout belongs to that and
    // not to the dock itself.
    auto* inner = new QWidget(this);
    setWidget(inner);
    inner->adjustSize();
    auto* column = new QVBoxLayout(inner);
    _gui::AdjustLayout(column);
    CreateUpperControls(column);
    CreateImage(column);
    CreateLowerControls(column);
    Reset();
}

int CCompareDockWidget::Side() const { return lumivo::isLaterForm() ? 282 : 312; }

// The button ids 0 to 3 are also the indices of the icon names in SetOrientationModeIcon() and of
// the orientations in OnOrientationChanged(), so the three lists must keep one order.
void CCompareDockWidget::CreateUpperControls(QVBoxLayout* column) {
    auto* row = new QHBoxLayout();
    _gui::AdjustLayout(row);
    column->addLayout(row);
    if (!lumivo::isLaterForm())
        column->addSpacing(3);
    row->addSpacerItem(expander());
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    const QString tips[4] = {tr("tooltip Compare Window Vertikal"), tr("tooltip Compare Window Horizontal"),
                             tr("tooltip Compare Window Diagonal1"), tr("tooltip Compare Window Diagonal2")};
    for (int i = 0; i < 4; ++i) {
        QPushButton* button = squareButton(this, tips[i]);
        button->setCheckable(true);
        m_pOrientationGroup->addButton(button, i);
        row->addWidget(button, 0, Qt::AlignHCenter);
        m_apOrientationButtons[i] = button;
    }
    // Reacts to the press of the mouse, not to the checked state. Checking a button from code does
    // not emit it, which is why Reset() sets the orientation on the label itself.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    row->addSpacing(_gui::AdjustWidth(10));
    m_pFlipButton = squareButton(this, tr("tooltip Compare Window Buffer Flip"));
    m_pFlipButton->setIcon(QIcon::fromTheme("CompareBufferFlip"));
    m_pFlipButton->setCheckable(true);
    // Unlike idPressed above, toggled also fires when code changes the state, so Reset() runs
    // OnFlipSide() if the side was flipped.
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    row->addWidget(m_pFlipButton, 0, Qt::AlignHCenter);
    row->addSpacerItem(expander());
}

void CCompareDockWidget::CreateImage(QVBoxLayout* column) {
    m_pCompareLabel = new CCompareLabel(this);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    column->addWidget(m_pCompareLabel, 0);
}

void CCompareDockWidget::CreateLowerControls(QVBoxLayout* column) {
    const bool later = lumivo::isLaterForm();
    auto* row = new QHBoxLayout();
    _gui::AdjustLayout(row);
    column->addLayout(row);
    row->addSpacerItem(expander());
    m_pLuminanceToggle = squareButton(this, tr("tooltip Compare Window Luminance Toggle"));
    m_pLuminanceToggle->setIcon(QIcon::fromTheme("CompareLuminanceSelectOnOff"));
    m_pLuminanceToggle->setCheckable(true);
    connect(m_pLuminanceToggle, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    row->addWidget(m_pLuminanceToggle, 0, Qt::AlignRight);
    m_pLuminanceModeButton = squareButton(this, tr("tooltip Compare Window Luminance Mode"));
    // Not checkable: each press moves on to the next of three modes, and only the icon tells which
    // one is active.
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    row->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    m_pLuminanceLabel = new CLuminanceLabel(this);
    m_pLuminanceLabel->setFixedHeight(later ? 25 : 29);
    m_pLuminanceLabel->setMinimumWidth(later ? 26 : 30);
    m_pLuminanceLabel->setMaximumWidth(later ? 520 : 600);
    m_pLuminanceLabel->setToolTip(WrapToolTip(tr("tooltip Compare Window Luminance Thresholds")));
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    row->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
    row->addSpacerItem(expander());
}

// Each orientation has a second icon for the flipped side, its name with "Flipped" appended, so
// this has to run again whenever m_bFlipSide changes.
void CCompareDockWidget::SetOrientationModeIcon() {
    static const char* const plain[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                         "CompareDiagonal2"};
    for (int i = 0; i < 4; ++i)
        m_apOrientationButtons[i]->setIcon(
            QIcon::fromTheme(QString(plain[i]) + (m_bFlipSide ? "Flipped" : "")));
}

// Modes count from 0, the icons from 1: mode 2 shows "CompareLuminanceSelect3".
void CCompareDockWidget::SetLuminanceModeIcon() {
    m_pLuminanceModeButton->setIcon(
        QIcon::fromTheme(QString("CompareLuminanceSelect%1").arg(m_uiLuminanceMode + 1)));
}

// Contains no Update() of its own. The flip and luminance buttons cause one through their signals,
// but only if they were on.
void CCompareDockWidget::Reset() {
    m_pCompareLabel->Reset();
    m_pLuminanceLabel->Reset();
    m_apOrientationButtons[0]->setChecked(true);
    m_pCompareLabel->SetOrientation(CCompareDivider::eVertical);
    m_pFlipButton->setChecked(false);
    m_pLuminanceToggle->setChecked(false);
    // Set directly as well, since a button that was already off emits no signal.
    m_bFlipSide = false;
    m_bLuminanceEnabled = false;
    m_uiLuminanceMode = 0;
    SetOrientationModeIcon();
    SetLuminanceModeIcon();
}

// A docked window keeps the fixed square, a floating one may grow from that size upwards. With
// `adjust` a floating window is also fitted to its content.
void CCompareDockWidget::SetDefaultSizing(bool adjust) {
    const bool floating = lumivo::isLaterForm() ? isFloating() : isWindow();
    if (!floating) {
        setFixedSize(Side(), Side());
        return;
    }
    // setFixedSize() had set both limits, so both have to be replaced before the user can resize
    // the window.
    setMinimumSize(Side(), Side());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (adjust)
        adjustSize();
}

// Draws nothing while the window is hidden and says so with false. Nothing is lost by that,
// because showEvent() redraws.
bool CCompareDockWidget::Refresh() {
    if (!isVisible())
        return false;
    Update();
    return true;
}

// Returns null with a size of 0 x 0 if the needed callback is not set. A missing creationStage
// counts as not being in the creation stage.
unsigned short* CCompareDockWidget::GetLeftBuffer(int* w, int* h) const {
    *w = *h = 0;
    const bool creation = m_Sources.creationStage && m_Sources.creationStage();
    const auto& source = creation ? m_Sources.master : m_Sources.hdr;
    return source ? source(w, h) : nullptr;
}

// One stage further than the left side: the HDR result is on the right while it is created and
// moves to the left once it is compared with the post-processed picture.
unsigned short* CCompareDockWidget::GetRightBuffer(int* w, int* h) const {
    *w = *h = 0;
    const bool creation = m_Sources.creationStage && m_Sources.creationStage();
    const auto& source = creation ? m_Sources.hdr : m_Sources.postProcessed;
    return source ? source(w, h) : nullptr;
}

bool CCompareDockWidget::GetLeftShowGamma() const { return modelservices::DisplayGammaView(); }

bool CCompareDockWidget::GetRightShowGamma() const {
    // the post-processed picture is already display-ready
    const bool creation = m_Sources.creationStage && m_Sources.creationStage();
    return creation && modelservices::DisplayGammaView();
}

// If the bar has no area, the buffer cannot be made or the drawing returns 0, the previous picture
// of the bar stays.
void CCompareDockWidget::UpdateLuminanceLabel(int mode) {
    const QRect g = m_pLuminanceLabel->GetGradientRect();
    const int w = g.width(), h = g.height();
    if (w < 1 || h < 1 || !m_pLuminanceLabel->m_Buffer.Create(unsigned(w) * unsigned(h)))
        return;
    if (MP_UI_previewCompareViewBarLumMode(w, h, m_pLuminanceLabel->m_Buffer, m_pLuminanceLabel->GetPosRel(0),
                                           m_pLuminanceLabel->GetPosRel(1), mode, 2) == 0)
        return;
    // The image uses the label's buffer without copying it, at four bytes per pixel: a bar 200
    // wide has lines of 800 bytes. The buffer must outlive the image, which it does as a member of
    // the label.
    QImage picture(static_cast<unsigned char*>(m_pLuminanceLabel->m_Buffer), w, h, 4 * w,
                   QImage::Format_ARGB32);
    HDRPixmapCreator creator(&picture);
    m_pLuminanceLabel->setPixmap(creator.m_Pixmap);
}

// Scales both pictures into the label in one call, which also applies divider, flip and luminance
// range. Both sides need the same size.
void CCompareDockWidget::UpdateCompareLabel(int mode) {
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const unsigned short* left = GetLeftBuffer(&w1, &h1);
    const unsigned short* right = GetRightBuffer(&w2, &h2);
    if (!left || !right || w1 != w2 || h1 != h2)
        return; // the last picture and frame stay
    const QRect contents = m_pCompareLabel->contentsRect();
    const int cw = contents.width(), ch = contents.height();
    if (cw < 1 || ch < 1)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    MP_UI_previewCompareViewCalcValues(cw, ch, w1, h1, &l, &t, &r, &b);
    // The frame spans the whole contents of the label, and the relative rectangle from the call
    // above is combined with it to give the divider the area the picture covers. This comes before
    // the divider's points are read below.
    _hlp::SRangedRect<int> frame;
    frame.SetRange(_hlp::SRange<int>(0, cw), _hlp::SRange<int>(0, ch));
    frame.Maximise();
    m_pCompareLabel->Divider()->SetImageFrame(_hlp::CombineRects(frame, _hlp::SRangedRectRel(l, t, r, b)));
    if (!m_pCompareLabel->m_Buffer.Create(unsigned(cw) * unsigned(ch)))
        return;
    _hlp::SRangedPointRel p1, p2;
    m_pCompareLabel->GetDividerPointsRel(p1, p2);
    MP_UI_previewCompareViewLumMode(cw, ch, m_pCompareLabel->m_Buffer, w1, h1, left, right,
                                    GetLeftShowGamma(), GetRightShowGamma(), p1.X(), p1.Y(), p2.X(), p2.Y(),
                                    m_bFlipSide, m_pLuminanceLabel->GetPosRel(0),
                                    m_pLuminanceLabel->GetPosRel(1), mode, SeriesDisplayConversion());
    QImage picture(static_cast<unsigned char*>(m_pCompareLabel->m_Buffer), cw, ch, 4 * cw,
                   QImage::Format_ARGB32);
    HDRPixmapCreator creator(&picture);
    m_pCompareLabel->setPixmap(creator.m_Pixmap);
}

// Orientation and flip need a picture to compare, mode and thresholds need the luminance view. The
// luminance switch itself stays usable, or the view could not be turned on.
void CCompareDockWidget::EnableControls() {
    const bool available = m_pCompareLabel->IsCompareAvailable();
    for (QPushButton* b : m_apOrientationButtons)
        b->setEnabled(available);
    m_pFlipButton->setEnabled(available);
    m_pLuminanceModeButton->setEnabled(m_bLuminanceEnabled);
    m_pLuminanceLabel->setEnabled(m_bLuminanceEnabled);
    m_pLuminanceToggle->setEnabled(true);
}

// The mode is fetched once, so that bar and picture are drawn with the same one. repaint() draws
// at once instead of waiting for the event loop.
void CCompareDockWidget::Update() {
    const int mode = RenderMode();
    UpdateLuminanceLabel(mode);
    UpdateCompareLabel(mode);
    EnableControls();
    repaint();
}

void CCompareDockWidget::OnUpdate() { Update(); }

void CCompareDockWidget::OnOrientationChanged(int iOrientationId) {
    static const CCompareDivider::EOrientation orientations[4] = {
        CCompareDivider::eVertical, CCompareDivider::eHorizontal, CCompareDivider::eDiagonal1,
        CCompareDivider::eDiagonal2};
    // An id outside 0 to 3 would read past the table; it keeps the old orientation.
    if (iOrientationId >= 0 && iOrientationId < 4)
        m_pCompareLabel->SetOrientation(orientations[iOrientationId]);
    Update();
}

// The buffers are not exchanged; the flag goes to the drawing call. It must be stored before the
// icons are chosen, as they depend on it.
void CCompareDockWidget::OnFlipSide(bool bChecked) {
    m_bFlipSide = bChecked;
    SetOrientationModeIcon();
    Update();
}

void CCompareDockWidget::OnLuminanceEnable(bool bChecked) {
    m_bLuminanceEnabled = bChecked;
    Update();
}

void CCompareDockWidget::OnLuminanceMode() {
    // Runs through 0, 1, 2 and back to 0.
    m_uiLuminanceMode = (m_uiLuminanceMode + 1) % 3;
    SetLuminanceModeIcon();
    Update();
}

// The label's buffer has one entry per pixel of its contents, so a new size needs a new drawing.
void CCompareDockWidget::resizeEvent(QResizeEvent* event) {
    Update();
    QDockWidget::resizeEvent(event);
}

void CCompareDockWidget::closeEvent(QCloseEvent* event) {
    // Sent before the base class handles the event, so directly connected receivers run while the
    // closing is still under way.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void CCompareDockWidget::showEvent(QShowEvent* event) {
    // Docked or floating may have changed since the last time. Passing false keeps the size a
    // floating window has.
    SetDefaultSizing(false);
    Update();
    QDockWidget::showEvent(event);
}
