/*
 * Runs a modal dialog for placing stencils on a 16-bit RGB image and previewing the outcome. Exec
 * borrows the caller's pixels, prepares the buffers, runs the dialog and releases the buffers
 * again. Slots change the dialog's state or the stencils held by the large view, mark the pictures
 * dirty where the pixels are affected, and then call UpdateView, which schedules the repaints and
 * brings the controls in line. The pictures are built lazily: GetPixmap renders them from the
 * untouched image on the next request after the dirty flag was set. The navigator reads the same
 * painter and sends its clicks and wheel turns to the large view.
 */
#include "stencilpainter.h"

#include "MP_helpers.h"
#include "MP_render.h"
#include "MP_state.h"
#include "MP_stencil.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrprogresswindow.h"
#include "hdrslider.h"
#include "opacitywidgets.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdio>
#include <cstring>

namespace {

// OnRecalcAll opens the category and addresses its messages with this one number, so both calls
// have to use the same value.
constexpr unsigned kRecalcCategory = 19;
const char* const kGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// The hook lives in a function-local static, so it is constructed on first use, whatever the order
// of static initialisation. While it is empty, Exec runs the real dialog.
CStencilPainter::DecisionHook& decisionHook() {
    static CStencilPainter::DecisionHook s_hook;
    return s_hook;
}

// An icon the theme lacks gives the empty fallback icon, so the button still appears, only without
// a picture.
QIcon themeIcon(const char* name) { return QIcon::fromTheme(name, QIcon()); }

} // namespace

// --- navigator ---

CRadarLabel::CRadarLabel(CStencilPainter* owner) : _gui::CBaseLabel(owner), m_pOwner(owner) {
    // With tracking on, move events arrive without a pressed button too. That is why
    // mouseMoveEvent has to test m_bPressed before it moves the zoom centre.
    setMouseTracking(true);
    Reset();
}

// Empty rectangles are the "nothing to show" state: paintEvent draws nothing and ImagePos answers
// (-1, -1) until UpdateGeometry fills them.
void CRadarLabel::Reset() {
    m_bPressed = false;
    m_Widget = m_Image = m_Thumbnail = QRectF();
}

// The rectangles are cleared first, so that leaving early for a missing image or an invalid widget
// area cannot keep the geometry of an earlier one.
void CRadarLabel::UpdateGeometry() {
    m_Widget = m_Image = m_Thumbnail = QRectF();
    const unsigned short* image = nullptr;
    int W = 0, H = 0;
    m_pOwner->GetImage(&image, &W, &H);
    if (!contentsRect().isValid() || !image || W <= 0 || H <= 0)
        return;
    m_Widget = QRectF(contentsRect());
    m_Image = QRectF(0, 0, W, H);
    // Six pixels less in each direction leave room for a margin of three on either side of the
    // thumbnail.
    const QSizeF t = _hlp::FitSize(QSizeF(m_Widget.width() - 6, m_Widget.height() - 6), QSizeF(W, H));
    // Half of the free space centres the thumbnail: 172 pixels of widget and 166 of thumbnail give
    // an offset of 3. The lower bound of 0 keeps the offset from going negative.
    m_Thumbnail = QRectF(double(float(std::max(0.0, m_Widget.width() - t.width())) * 0.5f),
                         double(float(std::max(0.0, m_Widget.height() - t.height())) * 0.5f), t.width(), t.height());
}

// Turns a widget position into a position relative to the thumbnail, 0 to 1 across it. The
// contents position is treated as a fraction of the whole label, thumbnail plus both margins. With
// tw = 166, tx = 3 and a fraction of 0.5 this gives 172 * 0.5 - 3 = 83, and 83 / 166 = 0.5.
// Positions in the margin are not cut to the image: the left edge gives -3 / 166, about -0.018.
QPointF CRadarLabel::ImagePos(const QPoint& pos) const {
    if (m_Thumbnail.width() <= 0.0 || m_Thumbnail.height() <= 0.0)
        return {-1.0, -1.0};
    const QPointF c = CStencilLabel::ContentsPos(this, pos);
    const float tx = float(m_Thumbnail.x()), ty = float(m_Thumbnail.y());
    const float tw = float(m_Thumbnail.width()), th = float(m_Thumbnail.height());
    return {double(_hlp::MathClamp((tw + 2 * tx) * float(c.x()) - tx, -tx, tw + tx) / tw),
            double(_hlp::MathClamp((th + 2 * ty) * float(c.y()) - ty, -ty, th + ty) / th)};
}

QRectF CRadarLabel::VisibleRect() const {
    const QRectF v = m_pOwner->m_pView->VisibleArea();
    const QPointF p1(m_Thumbnail.width() * v.x() + m_Thumbnail.x(), m_Thumbnail.height() * v.y() + m_Thumbnail.y());
    const QPointF p2(m_Thumbnail.width() * (v.x() + v.width()) + m_Thumbnail.x(),
                     m_Thumbnail.height() * (v.y() + v.height()) + m_Thumbnail.y());
    QRectF r(p1, p2);
    r.setWidth(r.width() - 1);
    r.setHeight(r.height() - 1);
    return r;
}

// A plain click already recentres the large view; the flag then lets mouseMoveEvent continue the
// same movement as a drag until the button is released.
void CRadarLabel::mousePressEvent(QMouseEvent* event) {
    m_bPressed = true;
    emit SigSetZoomCenter(ImagePos(event->position().toPoint()));
    QLabel::mousePressEvent(event);
}

void CRadarLabel::mouseMoveEvent(QMouseEvent* event) {
    if (m_bPressed)
        emit SigSetZoomCenter(ImagePos(event->position().toPoint()));
    QLabel::mouseMoveEvent(event);
}

void CRadarLabel::mouseReleaseEvent(QMouseEvent* event) {
    m_bPressed = false;
    QLabel::mouseReleaseEvent(event);
}

// The constructor connects SigWheel to the large view's OnWheel, so turning the wheel here acts on
// that view. The position sent along is in this label's pixels. QWidget's handler ignores the
// event, which lets it travel on to the parent.
void CRadarLabel::wheelEvent(QWheelEvent* event) {
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
    QWidget::wheelEvent(event);
}

void CRadarLabel::paintEvent(QPaintEvent*) {
    // This request may render both pictures within the paint event if they are dirty. It returns
    // null outside a run of Exec, and then nothing is painted.
    const QPixmap* picture = m_pOwner->GetPixmap(1);
    if (!_gui::IsPixmapValid(picture) || m_Image.isEmpty() || m_Thumbnail.isEmpty())
        return;
    QPainter painter(this);
    // Source mode replaces the pixels instead of blending them, so an alpha value in the picture
    // does not let the background through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(m_Widget, QBrush(QColor(QRgb(MP_UI_GetBackgroundColor()))));
    painter.drawPixmap(m_Thumbnail, *picture, m_Image);
    painter.setPen(QPen(QBrush(QColor(255, 255, 255, 255)), 1, Qt::SolidLine));
    const QRectF r = VisibleRect();
    // An outline under five pixels in either direction would be hard to see at high zoom, so a
    // cross marks its centre instead. A visible part of 3 by 2 pixels takes this branch.
    if (r.width() >= 5.0 && r.height() >= 5.0)
        painter.drawRect(r);
    else
        _gui::DrawCross(painter, QPointF(r.x() + r.width() / 2, r.y() + r.height() / 2), 6.0f);
}

// --- the dialog ---

void CStencilPainter::SetDecisionHook(DecisionHook hook) { decisionHook() = std::move(hook); }

CStencilPainter::CStencilPainter(QWidget* parent) : QDialog(parent) {
    setWindowIcon(themeIcon("ProgrammSmybol"));
    setWindowTitle(tr("Stencil Painter"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    // Without a primary screen the size falls back to 1920 by 1080, which gives a view of 1344 by
    // 756.
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1920, 1080);
    m_iViewWidth = int(float(screen.width()) * 0.7f);
    m_iViewHeight = int(float(screen.height()) * 0.7f);

    // The markup makes Qt treat the tool tip as rich text, which also wraps long lines.
    const auto tip = [](const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; };
    // Returns the button it was given, so a new button can be created and set up in one
    // expression, while the opacity buttons are stored first and keep their own type.
    const auto button = [this, &tip](QPushButton* b, const char* icon, int w, const QString& key, bool checkable) {
        b->setIcon(themeIcon(icon));
        b->setFixedSize(w, 34);
        b->setToolTip(tip(key));
        b->setCheckable(checkable);
        return b;
    };
    const auto row = [](QWidget* first, QWidget* second) {
        auto* r = new QHBoxLayout;
        r->addWidget(first, 0, Qt::AlignLeft);
        r->addWidget(second, 0, Qt::AlignRight);
        return r;
    };

    auto* main = new QHBoxLayout(this);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The layout holds the dialog at its size hint, so the user cannot resize it and the sizes set
    // below determine the window.
    main->setSizeConstraint(QLayout::SetFixedSize);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    main->addLayout(left);
    main->addLayout(right);

    m_pView = new CStencilLabel(this);
    m_pView->setFixedSize(m_iViewWidth, m_iViewHeight);
    left->addWidget(m_pView);
    connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    // A direct connection runs the slot inside the emit. The view therefore finds the mode, or the
    // dirty flag for SigCreatePixmap below, already changed when its emit returns.
    connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);

    // navigator and display switches
    auto* navigatorGroup = new QGroupBox(this);
    navigatorGroup->setFixedWidth(192);
    auto* navigatorBox = new QVBoxLayout(navigatorGroup);
    m_pRadar = new CRadarLabel(this);
    // The height follows the proportions of the large view: for a view of 1344 by 756 it is 172 *
    // 756 / 1344 = 96.75, rounded to whole pixels.
    m_pRadar->setFixedSize(172, _hlp::MathRound(172.0f * float(m_iViewHeight) / float(m_iViewWidth)));
    navigatorBox->addWidget(m_pRadar, 0, Qt::AlignTop);
    connect(m_pRadar, &CRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadar, &CRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);
    navigatorBox->addSpacing(20);
    m_pVariationButton =
        button(new QPushButton(this), "StencilShowVariation", 34, tr("tooltip Stencil Window Show Variation"), true);
    m_pVariationSlider = new HDRSlider(this, "-", "+");
    m_pVariationSlider->setFixedWidth(104);
    m_pVariationSlider->SetStyleSheet(kGroove);
    m_pVariationSlider->SetMidAreaVisible(false);
    m_pVariationSlider->SetName(QString()); // the slider speaks through its end captions and tool tip
    m_pVariationSlider->SetCenterValueF(0.5f);
    m_pVariationSlider->m_bLiveUpdate = true;
    m_pVariationSlider->setToolTip(tip(tr("tooltip Stencil Window Variation Intensity")));
    navigatorBox->addLayout(row(m_pVariationButton, m_pVariationSlider));
    navigatorBox->addSpacing(4);
    m_pStencilsButton = button(new QPushButton(this), "StencilActive", 76, tr("tooltip Stencil Window Stencil Active"), true);
    m_pSourcesButton =
        button(new QPushButton(this), "StencilShowSources", 76, tr("tooltip Stencil Window Show Sources"), true);
    navigatorBox->addLayout(row(m_pStencilsButton, m_pSourcesButton));
    right->addWidget(navigatorGroup, 0, Qt::AlignTop);
    // The toggled signal also fires when code changes a button's state, not only on a click.
    // ResetStencils therefore passes through these slots, and OnSetNewStencil has to block the
    // signal.
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    connect(m_pVariationSlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    connect(m_pStencilsButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    connect(m_pSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);

    // all stencils at once
    auto* allGroup = new QGroupBox(this);
    allGroup->setFixedWidth(192);
    auto* allBox = new QVBoxLayout(allGroup);
    m_pRecalcAllButton = button(new QPushButton(this), "StencilRecalcAll", 76, tr("tooltip Stencil Window Recalc All"), false);
    m_pDeleteAllButton = button(new QPushButton(this), "StencilDeleteAll", 76, tr("tooltip Stencil Window Delete All"), false);
    allBox->addLayout(row(m_pRecalcAllButton, m_pDeleteAllButton));
    right->addWidget(allGroup, 0, Qt::AlignTop);
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);

    // the corrections
    m_pCorrectionGroup = new _gui::COpacityGroupBox(this);
    m_pCorrectionGroup->setFixedWidth(192);
    // UpdateControls replaces this title with the group's name and the count of used slots before
    // the constructor ends.
    m_pCorrectionGroup->setTitle("Placeholder");
    auto* correctionBox = new QVBoxLayout(m_pCorrectionGroup);
    m_pNewButton = new _gui::COpacityPushButton(this);
    button(m_pNewButton, "StencilNew", 34, tr("tooltip Stencil Window New Stencil"), true);
    // Both size sliders reset to the default size of a new stencil, as it stands at construction;
    // later changes of m_NewValues do not move the reset point.
    const float reset = StencilSizeToSlider(m_NewValues.fSize);
    const auto sizeSlider = [&](int width, const QString& key) {
        auto* s = new _gui::HDROpacitySlider(this, tr("Größe"), "-", "+");
        s->setFixedWidth(width);
        s->SetStyleSheet(kGroove);
        s->SetLiveUpdate(true);
        s->SetResetToValueF(reset);
        s->setToolTip(tip(key));
        return s;
    };
    m_pNewSizeSlider = sizeSlider(104, tr("tooltip Stencil Window New Stencil Size"));
    correctionBox->addLayout(row(m_pNewButton, m_pNewSizeSlider));
    correctionBox->addSpacing(40);
    auto* selectedBox = new QVBoxLayout;
    m_pSizeSlider = sizeSlider(172, tr("tooltip Stencil Window Stencil Size"));
    selectedBox->addWidget(m_pSizeSlider, 0, Qt::AlignHCenter);
    selectedBox->addSpacing(20);
    m_pBestMatchButton = new _gui::COpacityPushButton(this);
    button(m_pBestMatchButton, "StencilBestMatch", 76, tr("tooltip Stencil Window Best Match"), false);
    m_pDeleteButton = new _gui::COpacityPushButton(this);
    button(m_pDeleteButton, "StencilDelete", 76, tr("tooltip Stencil Window Delete"), false);
    selectedBox->addLayout(row(m_pBestMatchButton, m_pDeleteButton));
    correctionBox->addLayout(selectedBox);
    right->addWidget(m_pCorrectionGroup, 0, Qt::AlignTop);
    connect(m_pNewButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    connect(m_pNewSizeSlider, &_gui::HDROpacitySlider::SigValueUpdated, this, &CStencilPainter::OnNewSizeUpdated);
    // The two signals split the work: while the slider moves only the size is changed, and the
    // search for a source waits for the end of the movement.
    connect(m_pSizeSlider, &_gui::HDROpacitySlider::SigControlUpdated, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSizeSlider, &_gui::HDROpacitySlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);

    // The stretching spacer takes up the free height and keeps the finish group at the bottom of
    // the column.
    right->addSpacerItem(new QSpacerItem(172, 1, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));

    auto* finishGroup = new QGroupBox(this);
    finishGroup->setFixedWidth(192);
    auto* finishBox = new QHBoxLayout(finishGroup);
    m_pFinishButton = new QPushButton(tr("Beenden"), this);
    m_pFinishButton->setFixedSize(172, 34);
    m_pFinishButton->setToolTip(tip(tr("tooltip Stencil Window Finish")));
    finishBox->addWidget(m_pFinishButton, 0, Qt::AlignHCenter);
    right->addWidget(finishGroup, 0, Qt::AlignBottom);
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);

    // This has to stay last. Checking the stencils button emits toggled, which runs
    // OnEnableStencils and UpdateView, and those reach the view, the navigator and the controls
    // created above.
    ResetStencils();
}

CStencilPainter::~CStencilPainter() = default;

// The inverse of the mapping in SetSelectedSize and OnNewSizeUpdated, where size =
// STENCIL_SIZE_MIN + STENCIL_SIZE_RANGE * slider. Sizes outside the limits are clamped first, so
// one below STENCIL_SIZE_MIN gives 0; the outer clamp catches rounding at the ends.
float CStencilPainter::StencilSizeToSlider(float size) {
    return _hlp::MathClamp((_hlp::MathClamp(size, STENCIL_SIZE_MIN, STENCIL_SIZE_MAX) - STENCIL_SIZE_MIN) /
                               STENCIL_SIZE_RANGE,
                           0.0f, 1.0f);
}

void CStencilPainter::setButton(QPushButton* button, bool on) { button->setChecked(on); }

// Each flag is set before its button. If the button changes state, its slot runs at once, stores
// the same value again and refreshes the view, so the fields must already hold their new values.
void CStencilPainter::ResetStencils() {
    m_pView->ClearStencils();
    m_fVariationIntensity = 0.5f;
    m_NewValues = SStencilValues();
    m_bShowVariation = false;
    setButton(m_pVariationButton, false);
    m_bStencilsOn = true;
    setButton(m_pStencilsButton, true);
    m_bShowSources = false;
    setButton(m_pSourcesButton, false);
    m_pView->ResetView();
    m_bPicturesDirty = true;
    m_bNewStencilMode = false;
    setButton(m_pNewButton, false);
}

// Hands out the caller's pixels without a copy, so they stay the property of whoever called Exec.
// Before the first run the pointer is null and the size 0 by 0, which the navigator takes as no
// image.
void CStencilPainter::GetImage(const unsigned short** image, int* width, int* height) const {
    *image = m_pImage;
    *width = m_iImageWidth;
    *height = m_iImageHeight;
}

// Blocks until the dialog is closed or the hook has decided. The image is read in place during the
// whole run and must outlive it. It is stored only once the buffers exist, so a failed allocation
// leaves the earlier fields alone and returns Rejected.
int CStencilPainter::Exec(const unsigned short* image, int width, int height) {
    if (!image || width <= 0 || height <= 0)
        return QDialog::Rejected;
    int result = QDialog::Rejected;
    if (PrepareBuffers(width, height)) {
        m_pImage = image;
        m_iImageWidth = width;
        m_iImageHeight = height;
        result = decisionHook() ? decisionHook()(this) : exec();
    }
    // From here on GetPixmap returns null, as the pictures and both buffers are gone.
    ReleaseBuffers();
    return result;
}

// Drops the buffers of an earlier run first, and leaves nothing half allocated: if either buffer
// fails, both are released before false is returned.
bool CStencilPainter::PrepareBuffers(int width, int height) {
    ReleaseBuffers();
    if (width <= 0 || height <= 0)
        return false;
    const unsigned pixels = unsigned(width) * unsigned(height);
    // The working buffer takes three 16-bit values a pixel and the display buffer one 32-bit
    // value. An image of 4000 by 3000 needs 36,000,000 and 12,000,000 elements, or 72 and 48
    // million bytes.
    if (!m_Working.Create(pixels * 3) || !m_Argb.Create(pixels)) {
        ReleaseBuffers();
        return false;
    }
    m_pPictures[0] = std::make_unique<HDRPixmapCreator>();
    m_pPictures[1] = std::make_unique<HDRPixmapCreator>();
    m_bPicturesDirty = true;
    return true;
}

void CStencilPainter::ReleaseBuffers() {
    m_pPictures[0].reset();
    m_pPictures[1].reset();
    m_Working.Destroy();
    m_Argb.Destroy();
}

// One dirty flag covers both pictures, so a request for either index renders both. The pixmap
// returned belongs to the painter: it goes away with ReleaseBuffers, and a later rebuild changes
// it.
const QPixmap* CStencilPainter::GetPixmap(unsigned index) {
    if (index >= 2 || m_Working.Size() == 0 || m_Argb.Size() == 0 || !m_pPictures[0] || !m_pPictures[1] || !m_pImage ||
        m_iImageWidth <= 0 || m_iImageHeight <= 0)
        return nullptr;
    const int w = m_iImageWidth, h = m_iImageHeight;
    const size_t values = size_t(w) * size_t(h) * 3;
    for (unsigned i = 0; i < 2; ++i) {
        // A clean picture is kept, but a null pixmap is tried again even when the flag is clear.
        if (!m_bPicturesDirty && !m_pPictures[i]->m_Pixmap.isNull())
            continue;
        unsigned short* working = m_Working;
        // Both rounds share the working buffer, so each starts from a fresh copy of the image.
        // Without it the uncorrected picture would carry the stencils and the variation of the
        // first round.
        std::memcpy(working, m_pImage, values * sizeof(unsigned short));
        if (i == 0) {
            if (m_bStencilsOn) {
                const SStencilList list = m_pView->BuildStencilList();
                MP_UI_StencilCopyAll(int(list.count), list.targetX, list.targetY, list.size, list.sourceX,
                                     list.sourceY, w, h, working, m_pImage);
            }
            // The variation comes after the stencils and is computed in place, so it shows the
            // corrected pixels when the stencils are on.
            if (m_bShowVariation)
                MP_UI_StencilCalcVariationToBuffer(m_fVariationIntensity, w, h, working, working);
        }
        unsigned int* argb = m_Argb;
        MP_UI_convertRGB16ToARGB(w, h, working, argb, SeriesDisplayConversion());
        // QImage only wraps the display buffer and does not own it. The pixmap therefore has to be
        // created before the next round overwrites the same memory.
        QImage image(reinterpret_cast<uchar*>(argb), w, h, 4 * w, QImage::Format_ARGB32);
        m_pPictures[i]->Create(&image);
    }
    m_bPicturesDirty = false;
    return &m_pPictures[index]->m_Pixmap;
}

// The view's geometry is refreshed before its stencils are clamped. The update calls merely
// schedule painting, so the pictures are rendered later, after the slot has finished changing the
// state.
void CStencilPainter::UpdateView() {
    m_pView->UpdateGeometry();
    m_pView->ClampAll();
    m_pView->update();
    m_pRadar->UpdateGeometry();
    m_pRadar->update();
    UpdateControls();
}

// The exact comparison of floats works because callers pass just the constants 0.25 and 1.0. It
// matters because repaint draws immediately, and UpdateControls runs on every refresh.
void CStencilPainter::setOpacity(QWidget* widget, float& current, float opacity) {
    if (current != opacity) {
        current = opacity;
        widget->repaint();
    }
}

void CStencilPainter::UpdateControls() {
    const int n = m_pView->CountStencils();
    bool canAdd = false, newSizeOn = false, selectionOn = false, bestMatchOn = false;
    float opacity = 0.25f;
    // Showing a value in the sliders must not come back as the user's choice: a size taken back from the
    // slider's resolution would switch a hand-placed source to automatic and search it again.
    m_bUpdatingControls = true;
    // Outside the editable state the correction controls stay disabled and faded to a quarter.
    // New-stencil mode takes precedence over a selection, so at most one of the two size sliders
    // is enabled.
    if (m_pView->IsEditable()) {
        canAdd = n < int(STENCIL_SLOTS);
        if (m_bNewStencilMode) {
            newSizeOn = true;
        } else if (m_pView->HasSelection()) {
            const SStencilValues v = m_pView->GetStencilValues(m_pView->SelectedIndex());
            m_pSizeSlider->SetValueF(StencilSizeToSlider(v.fSize));
            selectionOn = true;
            // The button returns a source to the automatic search, so it is offered only for a
            // source that is not automatic at the moment.
            bestMatchOn = !v.bAutoSource;
        }
        opacity = 1.0f;
    }
    setOpacity(m_pCorrectionGroup, m_pCorrectionGroup->m_fOpacity, opacity);
    setOpacity(m_pNewButton, m_pNewButton->m_fOpacity, opacity);
    setOpacity(m_pBestMatchButton, m_pBestMatchButton->m_fOpacity, opacity);
    setOpacity(m_pDeleteButton, m_pDeleteButton->m_fOpacity, opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSizeSlider->SetOpacity(opacity);
    m_pVariationSlider->SetEnabled(m_bShowVariation);
    m_pVariationSlider->SetValueF(m_fVariationIntensity);
    m_pCorrectionGroup->setTitle(tr("Korrektureinheiten") + "  " + QString::asprintf("( %i/%i )", n, int(STENCIL_SLOTS)));
    m_pNewSizeSlider->SetValueF(StencilSizeToSlider(m_NewValues.fSize));
    // The guard drops after the last SetValueF. The calls that follow only enable or disable
    // controls.
    m_bUpdatingControls = false;
    m_pNewButton->setEnabled(canAdd);
    m_pNewSizeSlider->SetEnabled(newSizeOn);
    m_pSizeSlider->SetEnabled(selectionOn);
    m_pDeleteButton->setEnabled(selectionOn);
    m_pBestMatchButton->setEnabled(bestMatchOn);
    m_pRecalcAllButton->setEnabled(n > 0);
    m_pDeleteAllButton->setEnabled(n > 0);
}

// Turns the slider position into a size, so 0.5 lies half a range above STENCIL_SIZE_MIN, and does
// nothing without a selection. With search off just the values are stored, which keeps dragging
// quick. With it on, the source is found, the overlaps are updated and the stencils are sorted;
// the index b is not used after the sort, which may change the order.
void CStencilPainter::SetSelectedSize(bool search) {
    const unsigned b = m_pView->SelectedIndex();
    if (b == STENCIL_NONE)
        return;
    SStencilValues v = m_pView->GetStencilValues(b);
    const float s = _hlp::MathClamp(m_pSizeSlider->GetValueF(), 0.0f, 1.0f);
    v.fSize = _hlp::MathClamp(STENCIL_SIZE_MIN + STENCIL_SIZE_RANGE * s, STENCIL_SIZE_MIN, STENCIL_SIZE_MAX);
    v.bAutoSource = true; // a resized stencil has its source searched again
    m_pView->SetStencilValues(b, v);
    if (search) {
        m_pView->FindBestMatch(b);
        m_pView->UpdateOverlapping(b);
        m_pView->SortBySize();
    }
}

// With toggle the automatic source is switched over, otherwise it is switched on, even if it was
// on already. Switching it off starts no search, so the source stays where it is. The size does
// not change here, so no sorting is needed.
void CStencilPainter::SetSelectedBestMatch(bool toggle) {
    const unsigned b = m_pView->SelectedIndex();
    if (b == STENCIL_NONE)
        return;
    SStencilValues v = m_pView->GetStencilValues(b);
    v.bAutoSource = toggle ? !v.bAutoSource : true;
    m_pView->SetStencilValues(b, v);
    if (v.bAutoSource) {
        m_pView->FindBestMatch(b);
        m_pView->UpdateOverlapping(b);
    }
}

// --- slots ---

void CStencilPainter::OnUpdate() { UpdateView(); }

// The view sets the mode through this slot. Signals are blocked because toggled would otherwise
// call OnNewStencil, which clears the selection when the mode goes on and refreshes everything.
void CStencilPainter::OnSetNewStencil(bool bState) {
    m_bNewStencilMode = bState;
    const QSignalBlocker block(m_pNewButton);
    m_pNewButton->setChecked(bState);
}

void CStencilPainter::OnCreatePixmap() { m_bPicturesDirty = true; }

void CStencilPainter::OnEnableVariation(bool bState) {
    m_bShowVariation = bState;
    m_bPicturesDirty = true;
    UpdateView();
}

// UpdateControls writes the intensity back into the slider. Without the guard that write would
// come back here and start another refresh from within the first.
void CStencilPainter::OnVariationIntensityUpdated() {
    if (m_bUpdatingControls)
        return;
    m_fVariationIntensity = m_pVariationSlider->GetValueF();
    m_bPicturesDirty = true;
    UpdateView();
}

void CStencilPainter::OnEnableStencils(bool bState) {
    m_bStencilsOn = bState;
    m_bPicturesDirty = true;
    UpdateView();
}

void CStencilPainter::OnShowSources(bool bState) {
    m_bShowSources = bState;
    m_bPicturesDirty = true;
    UpdateView();
}

// Searches the source of each active stencil again, one after another on the calling thread. The
// test for n > 0 also protects the division in the progress value.
void CStencilPainter::OnRecalcAll() {
    const int n = m_pView->CountStencils();
    if (n > 0) {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kRecalcCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        const double t0 = MP_UI_GetActualTime();
        int done = 0;
        for (unsigned i = 0; i < STENCIL_SLOTS; ++i) {
            if (m_pView->Stencil(i)->bActive) {
                m_pView->FindBestMatch(i);
                m_pView->UpdateOverlapping(i);
                ++done;
            }
            // Progress counts stencils, not slots. With three stencils in slots 0, 2 and 5 the
            // messages are 0.33, 0.33, 0.67, 0.67, 0.67 and then 1.0 for all remaining slots.
            HDRProgressThread::AddMessage(kRecalcCategory, float(done) / float(n));
        }
        std::printf("OnRecalcAll: %s ms\n", QString::number(MP_UI_CalcTimeDifference(t0)).toLatin1().constData());
        std::fflush(stdout);
        // The progress object lives until the end of this block, so it stays a further quarter of
        // a second after the last message. The thread is blocked for that time.
        QThread::msleep(250);
    }
    UpdateView();
}

void CStencilPainter::OnDeleteAll() {
    HDRMessageBox box(this, QMessageBox::Question, tr("Alle Korrekturen löschen"),
                      tr("Sollen alle Korrekturen wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
    box.exec();
    // Only an explicit yes deletes; any other way of leaving the box keeps the stencils.
    if (box.YesClicked()) {
        m_pView->ClearStencils();
        m_bPicturesDirty = true;
        UpdateView();
    }
}

// Turning the mode on drops the selection, as the controls serve either a new stencil or the
// selected one. Turning it off leaves the selection alone.
void CStencilPainter::OnNewStencil(bool bState) {
    if (bState)
        m_pView->ClearSelection();
    m_bNewStencilMode = bState;
    UpdateView();
}

// Changes only the template for stencils placed later; those already in the view keep their size.
void CStencilPainter::OnNewSizeUpdated() {
    if (m_bUpdatingControls)
        return;
    const float s = _hlp::MathClamp(m_pNewSizeSlider->GetValueF(), 0.0f, 1.0f);
    m_NewValues.fSize = _hlp::MathClamp(STENCIL_SIZE_MIN + STENCIL_SIZE_RANGE * s, STENCIL_SIZE_MIN, STENCIL_SIZE_MAX);
    UpdateView();
}

void CStencilPainter::OnSizeUpdated() {
    if (m_bUpdatingControls)
        return;
    SetSelectedSize(false);
    UpdateView();
}

void CStencilPainter::OnSizeUpdateFinished() {
    if (m_bUpdatingControls)
        return;
    SetSelectedSize(true);
    UpdateView();
}

void CStencilPainter::OnBestMatch() {
    SetSelectedBestMatch(false);
    UpdateView();
}

void CStencilPainter::OnToggleBestMatch() {
    SetSelectedBestMatch(true);
    UpdateView();
}

void CStencilPainter::OnDeleteSelected() {
    m_pView->DeleteSelected();
    UpdateView();
}

// Makes Exec return Accepted. Closing the window through its title bar goes through QDialog's
// reject instead and gives Rejected.
void CStencilPainter::OnFinish() { accept(); }

void CStencilPainter::enterEvent(QEnterEvent* event) {
    m_bMouseInside = true;
    UpdateView();
    QWidget::enterEvent(event);
}

void CStencilPainter::leaveEvent(QEvent* event) {
    // moving onto a child is no leaving
    if (!geometry().contains(QCursor::pos())) {
        m_bMouseInside = false;
        UpdateView();
    }
    QWidget::leaveEvent(event);
}

// Each opening starts with a reset view, freshly rendered pictures and new-stencil mode off, while
// the stencils themselves are kept. The mode is cleared before UpdateView so that the controls are
// set for the right state.
void CStencilPainter::showEvent(QShowEvent* event) {
    m_pView->ResetView();
    m_bPicturesDirty = true;
    OnSetNewStencil(false);
    UpdateView();
    m_pFinishButton->setFocus();
    QDialog::showEvent(event);
}
