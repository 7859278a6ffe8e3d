/*
 * Shows the current picture in a scroll area and handles its zoom, dragging, toolbar buttons and
 * pointer read-out. The zoom slider holds the zoom value: wheel and buttons compute a new one, and
 * resizeLabel turns it into the label's size, which scales the pixmap. A checked fit button means
 * that the zoom follows the window; zooming by hand unchecks it. SetPixmap clears the histogram
 * flag, so SetIsHistogram has to follow it. The label's pointer signals fill and empty the status
 * bar, while the geometry buttons change the global exposure series and then emit geometryClicked.
 */
#include "hdrimagepreview.h"

#include "buildform.h"
#include "exposureseries.h"
#include "gui.h"
#include "hdrcursor.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdrpreviewlabel.h"
#include "hdrslider.h"
#include "hdrstatistic.h"
#include "hdrstylecodes.h"
#include "MP_state.h"
#include "options.h"
#include "programtexts.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

// Both pointers are set by the constructor, so they are null until a preview exists, and a further
// instance would take them over.
HDRImagePreview* g_pHDRImagePreview = nullptr;
_QPreviewLabel* g_pPreviewImage = nullptr;

namespace {

// A status-bar field that gives way in a narrow window: what does not fit ends in "…" rather than in
// a letter cut through. Its text stays whole.
class CElidingLabel : public QLabel {
  public:
    using QLabel::QLabel;
    // A minimum width of 0 lets the layout shrink the field below its text; the height still
    // follows the font.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The shortened text is computed anew at each paint from the room at hand, so the field
        // shows more again as soon as the window widens.
        QPainter painter(this);
        const QRect room = contentsRect();
        style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                              foregroundRole());
    }
};

} // namespace

// --- the scroll area: dragging, double click, resize, wheel ---

void _QScrollArea::mousePressEvent(QMouseEvent* event) {
    setCursor(HDRCursor::ClosedHand);
    // The press point and both scroll values are kept for the whole drag, because each move is
    // reported relative to its start and not to the previous move.
    m_PressPos = event->position().toPoint();
    m_iScrollStartX = horizontalScrollBar()->value();
    m_iScrollStartY = verticalScrollBar()->value();
    m_bPressed = true;
    if (widget())
        widget()->update();
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event) {
    // a picking tool owns the pointer while its override cursor is set
    if (!QApplication::overrideCursor()) {
        const QPoint p = event->position().toPoint();
        // The offset is press minus current position, so the picture follows the hand: pressed at
        // x 200 and moved to 170 gives +30, which scrolls to the right.
        emit cursorDrag(m_PressPos.x() - p.x(), m_PressPos.y() - p.y(), quint32(m_iScrollStartX),
                        quint32(m_iScrollStartY));
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* event) {
    setCursor(HDRCursor::OpenHand);
    m_bPressed = false;
    if (widget())
        widget()->update();
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event) {
    // Emitted ahead of the base class; the slot behind it switches between fitted and original
    // size.
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent* event) {
    // The area already has its new size when this event arrives, so the slot can fit the picture
    // to it right away.
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}

void _QScrollArea::wheelEvent(QWheelEvent* event) {
    // In the later form the area scrolls as usual, and zooming by wheel comes from the preview
    // label's own signal instead.
    if (lumivo::isLaterForm()) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // the wheel zooms and never scrolls
    emit wheelZoom(event->angleDelta().y());
    // Accepting the event keeps it from travelling on to the parent widgets.
    event->accept();
}

// --- zoom arithmetic ---

int HDRImagePreview::WheelZoomValue(int zoom, qint32 delta) {
    // Only the sign of the delta counts, so a fast turn delivered as one event zooms no further
    // than a single notch. From 100 one step up gives int(110.1) = 110 and one step down gives
    // int(90.9) = 90.
    const float d = float(delta) / 120.0f;
    if (d < 0.0f) {
        const int n = int(float(zoom) * 0.9090909f);
        return n == zoom ? zoom - 1 : n;
    }
    if (d > 0.0f) {
        const int n = int(float(zoom) * 1.101f);
        // Below 10 the factor is lost in the truncation, for example int(9 * 1.101) = 9, so the
        // value is moved by one to keep the wheel from getting stuck.
        return n == zoom ? zoom + 1 : n;
    }
    return zoom;
}

// Goes to the next multiple of 25 above: 110 becomes 125, and 100 becomes 125 as well.
int HDRImagePreview::ZoomInValue(int zoom) { return (zoom / 25) * 25 + 25; }

int HDRImagePreview::ZoomOutValue(int zoom) {
    // Goes to the next multiple of 25 below: 110 becomes 100, and 100 becomes 75. From 25 the
    // result is 0, which setZoom raises to 5.
    const int n = (zoom / 25) * 25;
    return n == zoom ? n - 25 : n;
}

int HDRImagePreview::FitZoomValue(QSize view, QSize picture) {
    // Covers the time after Clear, when the picture size is -1 x -1, and prevents a division by
    // zero.
    if (picture.width() < 1 || picture.height() < 1 || view.width() < 1 || view.height() < 1)
        return 100;
    const float sw = float(view.width()), sh = float(view.height());
    const float w = float(picture.width()), h = float(picture.height());
    // The tighter side decides, and 99 instead of 100 leaves a small margin. A 4000 x 2000 picture
    // in an 800 x 600 view is limited by its width: 800 / 4000 * 99 = 19.8, so the zoom is 19. The
    // result is not limited here; setZoom does that.
    return sw / sh >= w / h ? int(sh / h * 99.0f) : int(sw / w * 99.0f);
}

// --- construction ---

QPushButton* HDRImagePreview::makeButton(const char* name, const char* icon, const QString& tip,
                                         bool checkable) {
    // The button is made without a parent; the toolbar takes it over when it is added. A missing
    // theme icon leaves the button blank.
    auto* button = new QPushButton(QIcon::fromTheme(icon, QIcon()), QString());
    button->setObjectName(name);
    button->setToolTip(WrapToolTip(tip));
    button->setFixedSize(34, 34);
    button->setCheckable(checkable);
    return button;
}

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* toolBar, QToolBar* /*secondToolBar*/)
    : QWidget(parent) {
    g_pHDRImagePreview = this;
    setObjectName("m_pImagePreview");
    const bool later = lumivo::isLaterForm();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 4, 2, 2);
    outer->setSpacing(later ? 4 : 0);

    // One such expanding widget before the buttons and one after them share the free width, which
    // centres the group in the bar.
    const auto spacer = [](QWidget* owner) {
        auto* widget = new QWidget(owner);
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        widget->setStyleSheet("QWidget { background: transparent; }");
        return widget;
    };
    QToolBar* bar = toolBar ? toolBar : new QToolBar(this);
    bar->addWidget(spacer(bar));

    m_pPreviewModeButton =
        makeButton("m_pPreviewModeButton", "PreviewMode", tr("Vorschaumodus an/aus"), true);
    // Set before the connection is made, so that taking over the stored option does not count as a
    // toggle by the user.
    m_pPreviewModeButton->setChecked(COptions::getInstance()->previewMode);
    // A widget in a toolbar is shown and hidden through its action, so the action is kept for
    // SetPreviewButtonVisible and SetInitialButtonState.
    m_pPreviewModeAction = bar->addWidget(m_pPreviewModeButton);
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);

    bar->addSeparator();
    m_p1to1Button = makeButton("m_p1to1Button", "Zoom1to1", tr("Originalgröße"), false);
    bar->addWidget(m_p1to1Button);
    connect(m_p1to1Button, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);

    // The limits 5 and 1000 are the ones setZoom clamps to; change both places together.
    m_pZoomSlider = new HDRSlider(nullptr, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), "%", 5, 1000, 5, 1,
                                  true, " ", false);
    m_pZoomSlider->setObjectName("m_pZoomSlider");
    m_pZoomSlider->setFixedWidth(220);
    // The centre value is what actualSizeClicked and Clear return to, so it has to stay at 100 for
    // original size.
    m_pZoomSlider->SetCenterValueInt(100);
    m_pZoomSlider->SetValueInt(100);
    m_pZoomSlider->m_bLiveUpdate = true;
    bar->addWidget(m_pZoomSlider);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);

    m_pFitButton = makeButton("m_pFitButton", "ZoomFit2Screen", tr("passende Größe"), true);
    bar->addWidget(m_pFitButton);
    // Connected to clicked and not to toggled: the other zoom operations uncheck the button with
    // setChecked, and that must not start a fit.
    connect(m_pFitButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);

    bar->addSeparator();
    m_pAdditionalButton =
        makeButton("m_pAdditionalButton", "Geometrie", tr("Zusatzfunktionen ein-/ausblenden"), true);
    // Checked for now, so that the setChecked(false) after the loop is a real change and emits
    // toggled.
    m_pAdditionalButton->setChecked(true);
    bar->addWidget(m_pAdditionalButton);
    auto* fixedSpacer = new QWidget(bar);
    // The width of four buttons of 34 pixels. It stands in for the geometry buttons while they are
    // hidden, so the rest of the bar hardly moves when they appear.
    fixedSpacer->setFixedWidth(136);
    fixedSpacer->setStyleSheet("QWidget { background: transparent; }");
    m_pSpacerAction = bar->addWidget(fixedSpacer);
    m_pSpacerAction->setVisible(true);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);

    struct SGeometryButton {
        QPushButton** button;
        const char* name;
        const char* icon;
        QString tip;
        void (HDRImagePreview::*slot)();
    };
    // Each row names the member to fill, the object name, the icon, the tip and the slot. The
    // order of the rows is the order in the toolbar and in m_pGeometryActions.
    const SGeometryButton geometryButtons[] = {
        {&m_pMirrorButton, "m_pMirrorButton", "Mirror", tr("horizontal spiegeln"),
         &HDRImagePreview::updateMirror},
        {&m_pFlipButton, "m_pFlipButton", "Flip", tr("vertikal spiegeln"), &HDRImagePreview::updateFlip},
        {&m_pRotateLeftButton, "m_pRotateLeftButton", "RotateLeft", tr("90 Grad nach links drehen"),
         &HDRImagePreview::updateRotateLeft},
        {&m_pRotateRightButton, "m_pRotateRightButton", "RotateRight", tr("90 Grad nach rechts drehen"),
         &HDRImagePreview::updateRotateRight}};
    int index = 0;
    for (const SGeometryButton& g : geometryButtons) {
        *g.button = makeButton(g.name, g.icon, g.tip, false);
        connect(*g.button, &QPushButton::clicked, this, g.slot);
        QAction* action = bar->addWidget(*g.button);
        // The action and not the button is switched, so the toolbar's layout closes up when the
        // buttons are hidden.
        connect(m_pAdditionalButton, &QPushButton::toggled, action, &QAction::setVisible);
        m_pGeometryActions[index++] = action;
    }
    bar->addWidget(spacer(bar));
    // By now all connections exist, so this one signal hides the four actions and shows the spacer
    // in their place.
    m_pAdditionalButton->setChecked(false);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setObjectName("m_pScrollArea");
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(HDRCursor::OpenHand);
    // Hidden bars still hold range and value; dragging and resizeLabel move the picture through
    // them.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    if (!later)
        connect(m_pScrollArea, &_QScrollArea::wheelZoom, this,
                qOverload<qint32>(&HDRImagePreview::wheelZoom));

    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pPreviewLabel);
    // The pixmap is stretched to the label's size, so zooming means nothing more than resizing the
    // label.
    m_pPreviewLabel->setScaledContents(true);
    g_pPreviewImage = m_pPreviewLabel;
    if (later)
        connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this,
                qOverload<qint32, QPoint>(&HDRImagePreview::wheelZoom));

    auto* statusBar = new QWidget(this);
    statusBar->setObjectName("m_pStatusBar");
    auto* statusRow = new QHBoxLayout(statusBar);
    statusRow->setContentsMargins(0, 0, 0, 0);
    // The picture's fields on the left give way to the pointer's on the right, which are read whole: a
    // narrow window shortens the left ones, and the two groups never lie over each other.
    auto* gap = new QLabel(statusBar);
    gap->setFixedWidth(4);
    statusRow->addWidget(gap);
    const auto label = [](QLabel* l, const char* name, Qt::Alignment alignment) {
        l->setObjectName(name);
        l->setAlignment(alignment);
        return l;
    };
    m_pSizeLabel = label(new CElidingLabel(statusBar), "m_pSizeLabel", Qt::AlignLeft | Qt::AlignVCenter);
    m_pMetaLabel = label(new CElidingLabel(statusBar), "m_pMetaLabel", Qt::AlignLeft | Qt::AlignVCenter);
    statusRow->addWidget(m_pSizeLabel);
    statusRow->addWidget(m_pMetaLabel);
    statusRow->addStretch(1);
    m_pPositionCaption =
        label(new QLabel(statusBar), "m_pPositionCaption", Qt::AlignRight | Qt::AlignVCenter);
    m_pPositionLabel = label(new QLabel(statusBar), "m_pPositionLabel", Qt::AlignRight | Qt::AlignVCenter);
    // no narrower than their texts; the position keeps a width of its own, so that it does not jump
    // with every digit the pointer adds
    for (QLabel* l : {m_pPositionCaption, m_pPositionLabel})
        l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_pPositionLabel->setMinimumWidth(70);
    statusRow->addWidget(m_pPositionCaption);
    statusRow->addWidget(m_pPositionLabel);
    const int valueWidth = later ? 20 : 25;
    // Built with an empty name in one loop; the object names follow below, once the colours are
    // set.
    for (QLabel** value : {&m_pRedLabel, &m_pGreenLabel, &m_pBlueLabel, &m_pSwatchLabel}) {
        *value = label(new QLabel(statusBar), "", Qt::AlignRight);
        (*value)->setFixedSize(valueWidth, 20);
        statusRow->addWidget(*value);
    }
    // The labels keep their fixed width; where "255" is wider in the font, the values are drawn a little
    // smaller, so that no digit is cut off.
    QFont valueFont = m_pRedLabel->font();
    // QFontInfo gives the pixel size really used; a font set in points reports -1 as its own
    // pixelSize.
    const int fullSize = QFontInfo(valueFont).pixelSize();
    int size = fullSize;
    // The size drops by one pixel until "255" fits the field, but not below 6. The new size is put
    // into the font before each test, so the measured width belongs to the current size.
    for (valueFont.setPixelSize(size); size > 6 && QFontMetrics(valueFont).horizontalAdvance("255") > valueWidth;
         valueFont.setPixelSize(size))
        --size;
    // Left empty when nothing had to shrink, so the labels keep their normal font.
    const QString valueSize = size < fullSize ? QString(" font-size: %1px;").arg(size) : QString();
    // each value in its channel's colour, set once: the pointer's moves change only the texts
    m_pRedLabel->setStyleSheet("QLabel { color: #ff3f3f;" + valueSize + " }");
    m_pGreenLabel->setStyleSheet("QLabel { color: #1fff1f;" + valueSize + " }");
    m_pBlueLabel->setStyleSheet("QLabel { color: #1f1fff;" + valueSize + " }");
    m_pRedLabel->setObjectName("m_pRedLabel");
    m_pGreenLabel->setObjectName("m_pGreenLabel");
    m_pBlueLabel->setObjectName("m_pBlueLabel");
    m_pSwatchLabel->setObjectName("m_pSwatchLabel");
    outer->addWidget(statusBar);

    connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
}

// --- pictures and layout ---

bool HDRImagePreview::IsAdditionalChecked() const { return m_pAdditionalButton->isChecked(); }
// Goes through the button's toggled signal, so the geometry actions and the spacer change along
// with it.
void HDRImagePreview::SetAdditionalChecked(bool checked) { m_pAdditionalButton->setChecked(checked); }

int HDRImagePreview::Zoom() const { return m_pZoomSlider->GetValueInt(); }

// Sets the value only within the slider's limits. Callers follow up with resizeLabel, which reads
// it back through Zoom().
void HDRImagePreview::setZoom(int zoom) { m_pZoomSlider->SetValueInt(std::clamp(zoom, 5, 1000)); }

void HDRImagePreview::resizeLabel(bool keepScrollBarPos) {
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    // The position is kept as a fraction of the range, because the range itself changes with the
    // zoom: 300 of 600 is 0.5 and becomes 600 when the maximum grows to 1200. A bar without range
    // counts as 0.5, so a picture that outgrows the view starts centred, as it does when the
    // position is not to be kept.
    float rx = 0.5f, ry = 0.5f;
    if (keepScrollBarPos) {
        rx = h->maximum() >= 1 ? float(h->value()) / float(h->maximum()) : 0.5f;
        ry = v->maximum() >= 1 ? float(v->value()) / float(v->maximum()) : 0.5f;
    }
    const float f = float(Zoom()) / 100.0f;
    // After Clear the stored size is -1, which counts as 0 here. Otherwise a width of 4000 at 25 %
    // gives 1000.
    m_pPreviewLabel->resize(int(float(std::max(0, m_iImageWidth)) * f),
                            int(float(std::max(0, m_iImageHeight)) * f));
    // The maximum is read again after the resize; the earlier one belongs to the old label size.
    h->setValue(int(float(h->maximum()) * rx));
    v->setValue(int(float(v->maximum()) * ry));
}

void HDRImagePreview::SetPixmap(const QPixmap& pixmap) {
    // Size and scroll values are noted first, because resizeLabel(false) centres the view. If the
    // label ends up with the same size, as when the picture is merely rendered again, the old
    // position is put back; a picture of another size stays centred.
    const QSize before = m_pPreviewLabel->size();
    const int hValue = m_pScrollArea->horizontalScrollBar()->value();
    const int vValue = m_pScrollArea->verticalScrollBar()->value();
    m_iImageWidth = pixmap.width();
    m_iImageHeight = pixmap.height();
    m_pPreviewLabel->setPixmap(pixmap);
    for (int i = 0; i < 3; ++i)
        m_FrameColor[i] = IExposure::sm_pbBackgroundColor[i];
    // Runs after the colours were copied, so an ambient frame takes on the current background
    // colour with each new picture.
    updateFrameColor(m_bAmbientFrame);
    resizeLabel(false);
    if (m_pPreviewLabel->size() == before) {
        m_pScrollArea->horizontalScrollBar()->setValue(hValue);
        m_pScrollArea->verticalScrollBar()->setValue(vValue);
    }
    // Each new pixmap counts as an ordinary picture until SetIsHistogram(true) is called after it;
    // called before, the flag would be lost here.
    m_bIsHistogram = false;
    ++m_iPixmapCount;
}

void HDRImagePreview::Clear() {
    m_pPreviewLabel->clear();
    m_pPreviewLabel->adjustSize();
    // Marks that there is no picture: FitZoomValue then answers 100 and resizeLabel works with 0.
    m_iImageWidth = m_iImageHeight = -1;
    m_pZoomSlider->SetValueInt(m_pZoomSlider->GetCenterValueInt());
    m_pFitButton->setChecked(false);
    clearStatusBar();
}

void HDRImagePreview::SetIsHistogram(bool histogram) {
    // Fits once on each change between picture and histogram, whether or not the fit button is
    // checked.
    if (histogram != m_bIsHistogram)
        fitToScreenClicked();
    m_bIsHistogram = histogram;
}

void HDRImagePreview::SetPreviewButtonVisible(bool visible) {
    m_pPreviewModeButton->setVisible(visible);
    m_pPreviewModeAction->setVisible(visible);
}

void HDRImagePreview::SetInitialButtonState() {
    m_pPreviewModeButton->setVisible(true);
    m_pPreviewModeAction->setVisible(true);
    // With signals blocked, loading the stored option raises no toggled and so no preview mode
    // change. The earlier blocking state is put back and not simply cleared.
    const bool blocked = m_pPreviewModeButton->blockSignals(true);
    m_pPreviewModeButton->setChecked(COptions::getInstance()->previewMode);
    m_pPreviewModeButton->blockSignals(blocked);
    m_pFitButton->setChecked(false);
}

void HDRImagePreview::SetRefreshButtonEnabled(bool enabled) {
    // Enabling stands for a change to the project: saving becomes possible, the change is counted
    // for undo and the title is renewed. Disabling takes none of this back; the ignore flag is
    // cleared in both cases.
    if (enabled && g_pHDRMainWindow) {
        g_pHDRMainWindow->saveProjectAct->setEnabled(true);
        g_pHDRMainWindow->CountChangeSinceUndo();
        g_pHDRMainWindow->updateWindowTitle();
    }
    m_bIgnoreNextRefresh = false;
}

// --- zoom operations ---

void HDRImagePreview::wheelZoom(qint32 iDelta) {
    setZoom(WheelZoomValue(Zoom(), iDelta));
    // Zooming by hand ends the fit, otherwise the next resize of the window would overwrite the
    // chosen value.
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

// The pointer position is not used: the view keeps its relative scroll position and does not zoom
// around the pointer.
void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint /*iPos*/) { wheelZoom(iDelta); }

void HDRImagePreview::zoomInClicked() {
    setZoom(ZoomInValue(Zoom()));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked() {
    setZoom(ZoomOutValue(Zoom()));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked() {
    m_pZoomSlider->SetToCenterValue();
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::sliderValueUpdated() {
    // The slider already holds the new value, so only the fit has to end and the label to follow.
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::fitToScreenClicked() {
    // The button's state is left alone, because SetIsHistogram also uses this for a single fit
    // without the window being followed afterwards.
    setZoom(FitZoomValue(m_pScrollArea->size(), QSize(m_iImageWidth, m_iImageHeight)));
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize() {
    if (m_pFitButton->isChecked())
        fitToScreenClicked();
}

void HDRImagePreview::doubleClick() {
    // click() acts like the user's own click: it runs the connected slot, and for the fit button
    // also flips the checked state. Since the original size unchecks that button, repeated double
    // clicks alternate between the two sizes.
    if (m_pFitButton->isChecked())
        m_p1to1Button->click();
    else
        m_pFitButton->click();
}

// The new value is the value at the press plus the whole offset since then, so rounding does not
// add up over a drag. Division and multiplication by the maximum cancel out: start 100 and offset
// 30 lead to about 130, one scroll unit per pixel. The scroll bar itself limits values beyond its
// range.
void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX,
                                 quint32 uiScrollStartY) {
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    // a bar without range stays where it is
    if (h->maximum() > 0)
        h->setValue(int(float(uiScrollStartX) + float(iDeltaX) / float(h->maximum()) * float(h->maximum())));
    if (v->maximum() > 0)
        v->setValue(int(float(uiScrollStartY) + float(iDeltaY) / float(v->maximum()) * float(v->maximum())));
}

void HDRImagePreview::updateFrameColor(bool bAmbient) {
    const QString sheet =
        bAmbient
            ? QString("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, "
                      "%3); }")
                  .arg(m_FrameColor[0])
                  .arg(m_FrameColor[1])
                  .arg(m_FrameColor[2])
            : QString("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: "
                      "#STYLE_BACKGROUND; }");
    // The #STYLE_ words are no colours Qt could read, so the sheet has to go through
    // SetCodedStyleSheet and not directly to the widget.
    SetCodedStyleSheet(m_pScrollArea, sheet);
    m_bAmbientFrame = bAmbient;
}

// --- status bar ---

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb) {
    CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return;
    const int w = series->GetWidth(), h = series->GetHeight();
    // Multiplied as double, so large pictures do not overflow an int; 6000 x 4000 gives 24.0
    // megapixels.
    const QString megapixel = " (" + lumivo::shownDecimal(double(w) * double(h) / 1000000.0, 2) + " " +
                              tr("Abkürzung Megapixel") + ")";
    m_pSizeLabel->setText(QString("%1x%2 ").arg(w).arg(h) + tr("Pixel") + megapixel);
    QString meta;
    if (CExposure* master = series->GetMaster()) {
        if (master->GetISOSpeed() >= 0)
            meta += " - " + tr("ISO") + QString(" %1").arg(master->GetISOSpeed());
        if (!master->GetCameraModel().isEmpty())
            meta += " - " + master->GetCameraModel();
        // The later form puts the file name in front of the size, but only when speed or model was
        // found. With three exposures the name is followed by (+2).
        if (lumivo::isLaterForm() && !meta.isEmpty()) {
            QString name = master->GetFileName();
            if (series->Exposures().size() > 1)
                name += QString(" (+%1)").arg(series->Exposures().size() - 1);
            m_pSizeLabel->setText(name + QString(" - %1x%2 ").arg(w).arg(h) + tr("Pixel") + megapixel);
        }
    }
    m_pMetaLabel->setText(meta);
    m_pPositionCaption->setText(tr("Position"));
    // The pointer position counts in pixels of the shown picture, which in preview mode is the
    // smaller preview, and is scaled up to the full size. The added half aims at the pixel's
    // centre: with a width of 6000, a preview width of 1500 and a size mode of 1, position 10
    // gives 6000 * 10.5 / 1500 = 42. A width or height of 0 gives 0.
    const bool preview = COptions::getInstance()->previewMode;
    const float dw = float(preview ? series->GetPreviewWidth() : w);
    const float dh = float(preview ? series->GetPreviewHeight() : h);
    const float k = float(MP_UI_GetImageSizeMode());
    const int x = dw > 0 ? int(k * float(w) * (float(pos.x()) + 0.5f) / dw) : 0;
    const int y = dh > 0 ? int(k * float(h) * (float(pos.y()) + 0.5f) / dh) : 0;
    // The two coordinates apart by a mark the language does not read as a decimal comma.
    m_pPositionLabel->setText(tr("(%1 | %2)").arg(x).arg(y) + " -");
    // a position wider than the width kept for it widens it
    m_pPositionLabel->setMinimumWidth(std::max(70, m_pPositionLabel->sizeHint().width()));
    m_pRedLabel->setText(QString("%1").arg(qRed(rgb)));
    m_pGreenLabel->setText(QString("%1").arg(qGreen(rgb)));
    m_pBlueLabel->setText(QString("%1").arg(qBlue(rgb)));
    m_pSwatchLabel->setStyleSheet(
        QString("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
}

void HDRImagePreview::clearStatusBar() {
    for (QLabel* l : {m_pSizeLabel, m_pMetaLabel, m_pPositionCaption, m_pPositionLabel, m_pRedLabel,
                      m_pGreenLabel, m_pBlueLabel})
        l->clear();
    // The swatch has no text; its colour lives in the style sheet, so emptying the sheet makes it
    // vanish.
    m_pSwatchLabel->setStyleSheet(QString());
}

// --- geometry buttons ---

void HDRImagePreview::additionalButtonToggled(bool bChecked) { m_pSpacerAction->setVisible(!bChecked); }

// kind must be 0 to 3: it indexes the counter names and selects the operation, so both have to
// keep the same order. The click is counted and geometryClicked emitted even when there are no
// exposures to turn.
void HDRImagePreview::geometry(int kind) {
    static const char* const counters[] = {"m_iHMirrorClicked", "m_iVMirrorClicked", "m_iRotateLeftClicked",
                                           "m_iRotateRightClicked"};
    if (g_pHDRMainWindow && g_pHDRMainWindow->Statistic())
        g_pHDRMainWindow->Statistic()->HandleValue(counters[kind], 1);
    CExposureSeries* series = g_pExposureSeries;
    if (series && !series->Exposures().empty()) {
        switch (kind) {
        case 0: series->Mirror(); break;
        case 1: series->Flip(); break;
        case 2: series->RotateLeft(); break;
        default: series->RotateRight(); break;
        }
    }
    emit geometryClicked();
}

// The numbers passed by these four slots are the positions in the counter table of geometry().
void HDRImagePreview::updateMirror() { geometry(0); }
void HDRImagePreview::updateFlip() { geometry(1); }
void HDRImagePreview::updateRotateLeft() { geometry(2); }
void HDRImagePreview::updateRotateRight() { geometry(3); }
