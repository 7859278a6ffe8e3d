/*
 * Runs a modal dialog in which an operator's masks are added, shaped and moved over a preview
 * picture. The label holds the working copies of the masks, the picker the stored ones: Show loads
 * the label from the picker, and OnUpdateGeometry rewrites the picker from the label and forces
 * its value update. Update does the visible half, rendering the picture and refreshing which
 * controls are enabled, so a lasting edit needs both calls. Selecting a mask copies its values to
 * the sliders, and slider changes go back into the selected mask. Mouse events reach the masks
 * through the label, and a timer advances the drawing phase while the dialog is visible.
 */
#include "hdrgeometrypainter.h"

#include "MP_helpers.h"
#include "MP_views.h"
#include "buildform.h"
#include "exposureseries.h"
#include "gui.h"
#include "hdrdialogs.h"
#include "hdrpixmapcreator.h"
#include "hdrpositionpicker.h"
#include "hdrslider.h"
#include "labelledtext.h"

#include <QButtonGroup>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

namespace {

// Shared by all painters; when set, Show calls it in place of the modal loop and takes its return
// value as the dialog result.
CGeometryPainter::DecisionHook s_DecisionHook;

// The button is made without a parent; it gets one, and with it an owner, once its row is added to
// the dialog's layout.
QPushButton* iconButton(const char* icon, const QString& tip) {
    auto* button = new QPushButton(QIcon::fromTheme(icon), QString());
    button->setFixedSize(34, 34);
    button->setToolTip(WrapToolTip(tip));
    return button;
}

} // namespace

// --- label -----------------------------------------------------------------------------------------------

CGeometryLabel::CGeometryLabel(CGeometryPainter* painter, QWidget* parent)
    : _gui::CBaseLabel(parent), m_pPainter(painter) {
    // The masks' signals go straight to the painter, not through the label. The index handed over
    // here also fixes which record of the picker a mask reads and writes, so array position and
    // index must stay equal.
    for (unsigned i = 0; i < uiCOUNT; ++i) {
        m_apGeometries[i] = new CGeometry(i, this);
        connect(m_apGeometries[i], &CGeometry::SigUpdateGeometry, painter,
                &CGeometryPainter::OnUpdateGeometry);
        connect(m_apGeometries[i], &CGeometry::SigSelectionChanged, painter,
                &CGeometryPainter::OnSelectionChanged);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without tracking, Qt sends move events only while a button is held, and the masks could not
    // react to mere hovering.
    setMouseTracking(true);
    Reset();
}

// The label owns the masks and deletes them by hand, since the array holds plain pointers.
CGeometryLabel::~CGeometryLabel() {
    for (CGeometry* g : m_apGeometries)
        delete g;
}

void CGeometryLabel::Reset() {
    m_fPhase = 0.f;
    m_Frame.Clr();
    m_ImageFrame.Clr();
    for (CGeometry* g : m_apGeometries)
        g->Reset();
    std::memset(m_afPreview, 0, sizeof(m_afPreview));
}

// Adds the elapsed time and wraps the phase at 2000. A phase of 1950 with dt 100 gives 2050 and
// wraps to 50; floor also brings a negative sum back into range, so -100 becomes 1900. Without a
// picture the phase stands still.
void CGeometryLabel::AdvancePhase(double dt) {
    const QPixmap shown = pixmap();
    if (!_gui::IsPixmapValid(&shown))
        return;
    double t = double(m_fPhase) + dt;
    t -= 2000.0 * std::floor(t / 2000.0);
    m_fPhase = float(qMax(t, 0.0));
}

// Rebuilds the picture in three steps: place the image inside the label, move the size handles to
// match, then render the result with the masks into a buffer and turn it into the pixmap. Each
// early return leaves the previous pixmap in place, so a missing result or a failed render does
// not blank the label.
void CGeometryLabel::Update() {
    const unsigned short* image = nullptr;
    int imgW = 0, imgH = 0;
    if (!m_pPainter->GetResult(image, imgW, imgH) || !image)
        return;
    const QRect contents = contentsRect();
    const int W = contents.width(), H = contents.height();
    if (W <= 2 * iBORDER || H <= 2 * iBORDER)
        return;
    // The picture covers the label less a border on each side; that border leaves room for handles
    // and outlines that reach past the image edge.
    const int w = W - 2 * iBORDER, h = H - 2 * iBORDER;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    MP_UI_previewCompareViewCalcValues(w, h, imgW, imgH, &x0, &y0, &x1, &y1);

    m_ImageFrame.SetRange(_hlp::SRange<int>(iBORDER, w + iBORDER - 1),
                          _hlp::SRange<int>(iBORDER, h + iBORDER - 1));
    // The values are scaled by w - 1 and h - 1 because Right and Bottom are the last pixels
    // inside: 0 lands on iBORDER and 1 on w + iBORDER - 1, exactly the ends of the range set
    // above.
    m_ImageFrame.Set(
        iBORDER + _hlp::MathRound(x0 * float(w - 1)), iBORDER + _hlp::MathRound(y0 * float(h - 1)),
        iBORDER + _hlp::MathRound(x1 * float(w - 1)), iBORDER + _hlp::MathRound(y1 * float(h - 1)));
    m_ImageFrame.InheritRange();
    m_Frame.SetRange(_hlp::SRange<int>(0, W - 1), _hlp::SRange<int>(0, H - 1));
    // The outer frame is the image frame grown by the border. For an image that fills the width,
    // the left side becomes iBORDER - iBORDER = 0 and the right side w + 2 * iBORDER - 1 = W - 1,
    // so it still fits its range.
    m_Frame.Set(m_ImageFrame.Left() - iBORDER, m_ImageFrame.Top() - iBORDER, m_ImageFrame.Right() + iBORDER,
                m_ImageFrame.Bottom() + iBORDER);
    m_Frame.InheritRange();

    // Handles sit at label pixels derived from the image frame, so this has to follow the frame
    // setup above; otherwise they would stay where the previous layout had them.
    for (CGeometry* g : m_apGeometries)
        if (g->IsInUse())
            g->UpdateSizeControl();

    // A null pointer with count 0 asks for the bare picture, which is the case in display mode 0
    // or while the masks are not to be shown.
    const float* masks = nullptr;
    int count = 0;
    if (m_pPainter->IsShowGeometries() && m_pPainter->GetDisplayMode() != 0) {
        // A mask writes its record only when the painter shows it, so old values must be cleared
        // first. A slot left at zero has kind 0 and counts as unused. At eight floats a record,
        // the 256 floats hold 32 masks.
        std::memset(m_afPreview, 0, sizeof(m_afPreview));
        for (const CGeometry* g : m_apGeometries)
            g->GetData(m_afPreview);
        masks = m_afPreview;
        count = 256;
    }
    if (!m_Buffer.Create(unsigned(w) * unsigned(h)))
        return;
    if (MP_UI_previewGeometryViewGeometries(w, h, m_Buffer, imgW, imgH, image, masks, count,
                                            m_pPainter->GetDisplayIntensity(),
                                            SeriesDisplayConversion()) != 1)
        return;
    // QImage only wraps the buffer without copying it, with rows of 4 * w bytes, so the buffer
    // must stay untouched until the pixmap has been made from it.
    QImage picture(static_cast<unsigned char*>(m_Buffer), w, h, 4 * w, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&picture);
    setPixmap(creator.m_Pixmap);
}

// Replaces the normal label painting: the pixmap goes inside the border, at the offset the frames
// in Update assume, and the masks are drawn over it in index order, so a higher index lies on top.
void CGeometryLabel::paintEvent(QPaintEvent*) {
    const QPixmap shown = pixmap();
    if (!_gui::IsPixmapValid(&shown))
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(iBORDER, iBORDER, shown);
    for (const CGeometry* g : m_apGeometries)
        g->OnPaint(painter);
}

// Hands the event to each mask, not just to the one under the cursor, so that the others can drop
// their hover or selection. SigUpdate follows once all have reacted, which makes the painter
// render one time per event, plain mouse moves included.
void CGeometryLabel::forward(QMouseEvent* event, void (CGeometry::*handler)(const QMouseEvent*)) {
    // without a picture the masks have no frame to work in
    const QPixmap shown = pixmap();
    if (!_gui::IsPixmapValid(&shown))
        return;
    for (CGeometry* g : m_apGeometries)
        (g->*handler)(event);
    emit SigUpdate();
}

void CGeometryLabel::mousePressEvent(QMouseEvent* event) {
    forward(event, &CGeometry::OnMousePressEvent);
    QLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* event) {
    forward(event, &CGeometry::OnMouseMoveEvent);
    QLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* event) {
    forward(event, &CGeometry::OnMouseReleaseEvent);
    QLabel::mouseReleaseEvent(event);
}

// Lowest unused slot, or uiNONE when all are taken; callers use uiNONE to refuse a new mask.
unsigned CGeometryLabel::GetFirstFree() const {
    for (unsigned i = 0; i < uiCOUNT; ++i)
        if (!m_apGeometries[i]->IsInUse())
            return i;
    return uiNONE;
}

unsigned CGeometryLabel::GetHighestInUse() const {
    // The test decrements after comparing, so the unsigned index runs from uiCOUNT - 1 down to 0
    // and stops without wrapping inside the body.
    for (unsigned i = uiCOUNT; i-- > 0;)
        if (m_apGeometries[i]->IsInUse())
            return i;
    return uiNONE;
}

// A mask being moved or resized counts as selected too, as those states rank above eSelected. If
// several were selected, the lowest index would win.
unsigned CGeometryLabel::GetSelected() const {
    for (unsigned i = 0; i < uiCOUNT; ++i)
        if (m_apGeometries[i]->IsSelected())
            return i;
    return uiNONE;
}

// The reference points to one static record that the next call overwrites, on whichever label;
// copy it if it has to last, as SyncSliderControls does. With no selection it holds a freshly
// reset record.
const SGeometryData& CGeometryLabel::GetSelectedData() const {
    static SGeometryData s_Data;
    const unsigned s = GetSelected();
    s_Data = s == uiNONE ? SGeometryData() : m_apGeometries[s]->GetData();
    return s_Data;
}

void CGeometryLabel::SetSelectedData(const SGeometryData& data) {
    const unsigned s = GetSelected();
    if (s != uiNONE)
        m_apGeometries[s]->SetData(data);
}

// Each mask resets itself before it loads its record, so working copies not yet stored in the
// picker are lost here.
void CGeometryLabel::SetGeometries(const HDRPositionPicker* picker) {
    for (CGeometry* g : m_apGeometries)
        g->SetData(picker);
}

void CGeometryLabel::GetGeometries(HDRPositionPicker* picker) const {
    for (const CGeometry* g : m_apGeometries)
        g->GetData(picker);
}

void CGeometryLabel::DeselectGeometries() {
    for (CGeometry* g : m_apGeometries)
        g->Deselect();
}

// Does nothing when all slots are taken. The others are deselected first so that the new mask ends
// up as the only selected one, which GetSelected relies on.
void CGeometryLabel::AddGeometry(bool positive) {
    const unsigned free = GetFirstFree();
    if (free == uiNONE)
        return;
    DeselectGeometries();
    m_apGeometries[free]->SetDefaults(positive);
    m_apGeometries[free]->Select();
}

void CGeometryLabel::DuplicateSelectedGeometry() {
    // Both indices are taken before deselecting, since afterwards GetSelected could no longer find
    // the source.
    const unsigned s = GetSelected(), free = GetFirstFree();
    if (s == uiNONE || free == uiNONE)
        return;
    DeselectGeometries();
    m_apGeometries[free]->CopyData(*m_apGeometries[s]);
    // Must follow CopyData, which brings the source's centre along; the duplicate then starts at
    // the default position instead of hiding exactly over its source.
    m_apGeometries[free]->SetDefaultPosition();
    m_apGeometries[free]->Select();
}

void CGeometryLabel::DeleteSelectedGeometry() {
    const unsigned s = GetSelected();
    if (s == uiNONE)
        return;
    DeselectGeometries();
    // Closes the gap by moving the later records down one slot. With masks in slots 0, 1 and 2 and
    // slot 1 deleted, slot 1 takes the record of 2 and slot 2 the unused one of 3; slot 1 is then
    // the highest in use and becomes selected.
    for (unsigned i = s; i + 1 < uiCOUNT; ++i)
        m_apGeometries[i]->CopyData(*m_apGeometries[i + 1]);
    // The last slot has no successor to copy from, so it is emptied by hand; otherwise a full set
    // would keep its last mask twice.
    m_apGeometries[uiCOUNT - 1]->Reset();
    const unsigned h = GetHighestInUse();
    if (h != uiNONE)
        m_apGeometries[h]->Select();
}

void CGeometryLabel::SelectGeometry(unsigned i) {
    if (i >= uiCOUNT || !m_apGeometries[i]->IsInUse())
        return;
    // Deselecting first also matters when mask i is already selected: Select without an argument
    // acts only on an idle mask.
    DeselectGeometries();
    m_apGeometries[i]->Select();
}

void CGeometryLabel::SelectOther(bool next) {
    const unsigned h = GetHighestInUse();
    if (h == uiNONE)
        return;
    // Steps cyclically through slots 0 to h, using unsigned wrap-around for the lower end. With h
    // = 3, next from 3 gives 4, which is above h and becomes 0; previous from 0 wraps to the
    // largest unsigned value, also above h, and becomes 3. If the slot reached is unused,
    // SelectGeometry leaves the selection as it is.
    unsigned i = next ? GetSelected() + 1 : GetSelected() - 1;
    if (i > h)
        i = next ? 0 : h;
    SelectGeometry(i);
}

void CGeometryLabel::InvertSelectedGeometry() {
    const unsigned s = GetSelected();
    if (s == uiNONE)
        return;
    // Works on a copy and writes it back whole, so size, position and the slider values survive
    // the change of kind.
    SGeometryData data = m_apGeometries[s]->GetData();
    if (data.m_iKind != 1 && data.m_iKind != 2)
        return;
    data.m_iKind = data.m_iKind == 1 ? 2 : 1;
    m_apGeometries[s]->SetData(data);
}

void CGeometryLabel::MoveSelectedGeometry(const QPoint& offset) {
    const unsigned s = GetSelected();
    if (s != uiNONE)
        m_apGeometries[s]->Move(offset);
}

// --- window ----------------------------------------------------------------------------------------------

void CGeometryPainter::SetDecisionHook(DecisionHook hook) { s_DecisionHook = std::move(hook); }

// The order of the steps matters: the label size feeds the slider spacing and the image, the
// column must exist before the Create methods fetch it through layout(), and ResetsDialogControls
// needs the sliders and display buttons. On a 1920 x 1080 screen a share of 0.75 gives a label of
// 1440 x 810.
CGeometryPainter::CGeometryPainter(QWidget* parent) : QDialog(parent) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect full = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    const float share = lumivo::isLaterForm() ? 0.7f : 0.75f;
    m_iLabelWidth = int(float(full.width()) * share);
    m_iLabelHeight = int(float(full.height()) * share);

    setWindowTitle(tr("Geometry Painter"));
    setWindowIcon(QIcon::fromTheme("ProgrammSmybol"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (!lumivo::isLaterForm())
        setWindowOpacity(1.0);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _gui::AdjustLayout(column);
    // Ties the dialog to the size its contents ask for, so it cannot be resized by hand and the
    // label keeps its fixed size.
    column->setSizeConstraint(QLayout::SetFixedSize);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);
    CreateTitle();
    CreateUpperControls();
    CreateImage();
    CreateLowerControls();
    ResetsDialogControls();
}

void CGeometryPainter::CreateTitle() {
    auto* row = new QHBoxLayout();
    m_pTitle = new QLabel(this);
    m_pTitle->setAlignment(Qt::AlignCenter);
    QFont font = m_pTitle->font();
    font.setUnderline(true);
    // pointSizeF is -1 for a font whose size was set in pixels; doubling that would be
    // meaningless, so such a font keeps its size.
    if (lumivo::isLaterForm() && font.pointSizeF() > 0)
        font.setPointSizeF(2 * font.pointSizeF());
    m_pTitle->setFont(font);
    row->addWidget(m_pTitle, 1, Qt::AlignCenter);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addLayout(row);
    column->addSpacing(lumivo::isLaterForm() ? 2 * qMax(font.pointSize(), 1) : 8);
}

void CGeometryPainter::CreateUpperControls() {
    auto* row = new QHBoxLayout();
    row->addSpacing(_gui::AdjustWidth(0));
    // The gap grows with the label but never drops below 20 pixels: a width of 1440 gives 37.44,
    // rounded to 37, while 600 gives 15.6 and is raised to 20.
    const int gap = qMax(_hlp::MathRound(float(m_iLabelWidth) * 0.026f), 20);
    // Each row names the member that receives its slider, so one loop can build all three and fill
    // the pointers that Update and SyncSliderControls use without a null test.
    struct SSlider {
        HDRSlider** member;
        QString name, left, right, tip;
    } const sliders[] = {
        {&m_pShapeSlider, tr("Rundung"), tr("Raute"), tr("Rechteck"), tr("tooltip Geometry Window Exponent")},
        {&m_pSharpnessSlider, tr("Schärfe"), tr("Weich"), tr("Scharf"),
         tr("tooltip Geometry Window Sharpness")},
        {&m_pIntensitySlider, tr("Stärke"), tr("Gering"), tr("Hoch"),
         tr("tooltip Geometry Window Intensity")}};
    bool first = true;
    for (const SSlider& s : sliders) {
        if (!first)
            row->addSpacing(gap);
        first = false;
        auto* slider = new HDRSlider(this, s.name, s.left, s.right, QString(), 0, 100, 5, 1, true,
                                     "stop:0 #3f3f3f, stop:1 #dfdfdf", true);
        slider->setFixedWidth(200);
        slider->SetValueWidth(28);
        slider->SetCenterValueF(0.5f);
        slider->setToolTip(WrapToolTip(s.tip));
        connect(slider, &HDRSlider::controlUpdated, this, &CGeometryPainter::OnSliderControlUpdated);
        connect(slider, &HDRSlider::controlFinished, this, &CGeometryPainter::OnSliderControlFinished);
        row->addWidget(slider);
        *s.member = slider;
    }
    row->addSpacing(_gui::AdjustWidth(0));
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void CGeometryPainter::CreateImage() {
    auto* row = new QHBoxLayout();
    m_pLabel = new CGeometryLabel(this, this);
    m_pLabel->setFixedSize(m_iLabelWidth, m_iLabelHeight);
    connect(m_pLabel, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    row->addWidget(m_pLabel);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void CGeometryPainter::CreateLowerControls() {
    const bool later = lumivo::isLaterForm();
    auto* row = new QHBoxLayout();
    row->addSpacing(_gui::AdjustWidth(12));
    m_pResetButton = new QPushButton(tr("Reset"), this);
    _gui::SetFixedButtonSize(m_pResetButton, QSize(later ? 76 : 106, 34));
    m_pResetButton->setToolTip(WrapToolTip(tr("tooltip Geometry Window Reset")));
    connect(m_pResetButton, &QPushButton::clicked, this, &CGeometryPainter::OnReset);
    row->addWidget(m_pResetButton, 1, Qt::AlignLeft);

    auto* group = new QHBoxLayout();
    m_pAddPosButton = iconButton("GeometryAddPositive", tr("tooltip Geometry Window Add Positive"));
    m_pAddNegButton = iconButton("GeometryAddNegative", tr("tooltip Geometry Window Add Negative"));
    connect(m_pAddPosButton, &QPushButton::clicked, this, &CGeometryPainter::OnAddPos);
    connect(m_pAddNegButton, &QPushButton::clicked, this, &CGeometryPainter::OnAddNeg);
    group->addWidget(m_pAddPosButton);
    group->addWidget(m_pAddNegButton);
    // This button exists only in the later form; its pointer is therefore tested in Update before
    // use.
    if (later) {
        group->addSpacing(_gui::AdjustWidth(10));
        m_pInvertButton = iconButton("GeometryInvert", tr("tooltip Geometry Window Invert Selected"));
        connect(m_pInvertButton, &QPushButton::clicked, this, &CGeometryPainter::OnInvertSelected);
        group->addWidget(m_pInvertButton);
    }
    m_pDuplicateButton = iconButton("GeometryDuplicate", tr("tooltip Geometry Window Duplicate Selected"));
    m_pDeleteButton = iconButton("GeometrySingleDelete", tr("tooltip Geometry Window Delete Selected"));
    connect(m_pDuplicateButton, &QPushButton::clicked, this, &CGeometryPainter::OnDuplicateSelected);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CGeometryPainter::OnDeleteSelected);
    group->addWidget(m_pDuplicateButton);
    group->addWidget(m_pDeleteButton);
    group->addSpacing(_gui::AdjustWidth(50));

    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    const char* const icons[3] = {"GeometryShowNone", "GeometryShowSingle", "GeometryShowAll"};
    const QString tips[3] = {tr("tooltip Geometry Window Display Geometries None"),
                             tr("tooltip Geometry Window Display Geometries Single"),
                             tr("tooltip Geometry Window Display Geometries All")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new _gui::CContextMenuPushButton(this);
        button->setIcon(QIcon::fromTheme(icons[i]));
        button->setFixedSize(34, 34);
        button->setCheckable(true);
        button->setToolTip(WrapToolTip(tips[i]));
        button->SetContextMenuId(i == 0 ? -1 : 0);
        button->SetCheckedOnly(true);
        connect(button, &_gui::CContextMenuPushButton::SigContextMenu, this,
                &CGeometryPainter::OnContextmenu);
        // The button id doubles as the display mode: OnDisplayGeometriesChanged receives 0, 1 or 2
        // and stores it directly, so icon order and mode numbers must match.
        m_pDisplayGroup->addButton(button, i);
        group->addWidget(button);
        m_apDisplayButtons[i] = button;
    }
    // idPressed fires when the mouse goes down, so the preview switches before the button is
    // released.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGeometryPainter::OnDisplayGeometriesChanged);
    row->addLayout(group);

    m_pFinishButton = new QPushButton(tr("Beenden"), this);
    _gui::SetFixedButtonSize(m_pFinishButton, QSize(later ? 76 : 106, 34));
    m_pFinishButton->setToolTip(WrapToolTip(tr("tooltip Geometry Window Beenden")));
    connect(m_pFinishButton, &QPushButton::clicked, this, &CGeometryPainter::OnFinish);
    row->addWidget(m_pFinishButton, 1, Qt::AlignRight);
    row->addSpacing(_gui::AdjustWidth(12));
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void CGeometryPainter::ResetsDialogControls() {
    for (HDRSlider* s : {m_pShapeSlider, m_pSharpnessSlider, m_pIntensitySlider})
        s->SetValueF(0.5f);
    // Checking a button from code does not emit idPressed, so mode and button have to be set
    // together here.
    m_iDisplayMode = 0;
    m_apDisplayButtons[0]->setChecked(true);
}

// Returns true only with a non-null buffer and a positive size, so callers need not check these
// again. The outputs are cleared first, which gives them defined values even when no source is
// set.
bool CGeometryPainter::GetResult(const unsigned short*& buffer, int& width, int& height) const {
    buffer = nullptr;
    width = height = 0;
    return m_ResultSource && m_ResultSource(buffer, width, height) && buffer && width > 0 && height > 0;
}

// Loads the masks before the dialog appears, because showEvent already renders them. The picker is
// kept as a plain pointer and is not cleared on closing, so it must stay alive while the dialog's
// slots can still run.
void CGeometryPainter::Show(HDRPositionPicker* picker, const QString& name) {
    if (!picker)
        return;
    m_pPicker = picker;
    m_pTitle->setText(lumivo::isLaterForm() ? name : lumivo::labelled(tr("Gewählter Effekt"), name));
    m_pLabel->SetGeometries(picker);
    if (s_DecisionHook) {
        // The hook expects a visible dialog, as Refresh and the timer do nothing on a hidden one;
        // done then closes it with the hook's result.
        show();
        const int result = s_DecisionHook(this);
        done(result);
        return;
    }
    exec();
}

// Lets a caller redraw after the result has changed; false tells it that the dialog is hidden and
// nothing was done.
bool CGeometryPainter::Refresh() {
    if (!isVisible())
        return false;
    Update();
    return true;
}

void CGeometryPainter::Update() {
    // Rendered first so that the repaint at the end shows the new picture together with the new
    // button states.
    m_pLabel->Update();
    const bool selected = m_pLabel->IsGeometrySelected();
    const bool free = m_pLabel->GetFirstFree() != CGeometryLabel::uiNONE;
    for (HDRSlider* s : {m_pShapeSlider, m_pSharpnessSlider, m_pIntensitySlider})
        s->SetEnabled(selected);
    m_pResetButton->setEnabled(m_pLabel->IsGeometryInUse());
    m_pAddPosButton->setEnabled(free);
    m_pAddNegButton->setEnabled(free);
    // Duplicating needs both a source and an empty slot, matching the conditions under which the
    // label would otherwise ignore the request.
    m_pDuplicateButton->setEnabled(selected && free);
    m_pDeleteButton->setEnabled(selected);
    if (m_pInvertButton)
        m_pInvertButton->setEnabled(selected);
    repaint();
}

void CGeometryPainter::SyncSliderControls(bool toSliders) {
    if (!m_pLabel->IsGeometrySelected())
        return;
    // Starting from the full record keeps kind, size and centre, which have no slider; only the
    // three slider values are replaced before it is written back.
    SGeometryData data = m_pLabel->GetSelectedData();
    if (toSliders) {
        m_pShapeSlider->SetValueF(data.m_Exponent);
        m_pSharpnessSlider->SetValueF(data.m_Sharpness);
        m_pIntensitySlider->SetValueF(data.m_Intensity);
        return;
    }
    data.m_Exponent = m_pShapeSlider->GetValueF();
    data.m_Sharpness = m_pSharpnessSlider->GetValueF();
    data.m_Intensity = m_pIntensitySlider->GetValueF();
    m_pLabel->SetSelectedData(data);
}

void CGeometryPainter::OnUpdate() { Update(); }

// While a slider is being dragged only the working copy and the picture change; the picker is left
// alone until the drag ends.
void CGeometryPainter::OnSliderControlUpdated() {
    SyncSliderControls(false);
    Update();
}

// Takes over the final value and stores it, the step that triggers the picker's value update.
void CGeometryPainter::OnSliderControlFinished() {
    SyncSliderControls(false);
    OnUpdateGeometry();
}

void CGeometryPainter::OnReset() {
    if (!m_pPicker)
        return;
    HDRMessageBox box(this, QMessageBox::Question, tr("Alle Geometrien löschen"),
                      tr("Sollen alle Geometrien wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
    box.exec();
    if (!box.YesClicked())
        return;
    // Resetting the picker and loading it back clears the label's masks through the same path as
    // Show; the value update then announces the empty set.
    m_pPicker->ResetToDefaultValues();
    m_pLabel->SetGeometries(m_pPicker);
    OnUpdateGeometry();
    Update();
}

void CGeometryPainter::OnAddPos() {
    edit([this] { m_pLabel->AddGeometry(true); });
}

void CGeometryPainter::OnAddNeg() {
    edit([this] { m_pLabel->AddGeometry(false); });
}

// Common path for button edits: change the label's masks, store them, then redraw. Without a
// picker the change is not even made, so the label cannot drift from what is stored.
void CGeometryPainter::edit(const std::function<void()>& change) {
    if (!m_pPicker)
        return;
    change();
    OnUpdateGeometry();
    Update();
}

// Only the selection changes, not the mask data, so nothing is written to the picker.
void CGeometryPainter::OnSelectOther(int iNext) {
    m_pLabel->SelectOther(iNext != 0);
    Update();
}

void CGeometryPainter::OnMoveGeometry(int iStep) {
    // Four directions (left, right, up, down) for each step of 1, 5 and 10 pixels: iStep 5 is {5,
    // 0}, five pixels to the right, and iStep 10 is {0, -10}, ten up. Other values move nothing,
    // though the masks are still stored and redrawn.
    static const int steps[12][2] = {{-1, 0}, {1, 0}, {0, -1},  {0, 1},  {-5, 0},  {5, 0},
                                     {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    if (iStep >= 0 && iStep < 12)
        m_pLabel->MoveSelectedGeometry(QPoint(steps[iStep][0], steps[iStep][1]));
    OnUpdateGeometry();
    Update();
}

void CGeometryPainter::OnDuplicateSelected() {
    edit([this] { m_pLabel->DuplicateSelectedGeometry(); });
}

void CGeometryPainter::OnDeleteSelected() {
    edit([this] { m_pLabel->DeleteSelectedGeometry(); });
}

void CGeometryPainter::OnInvertSelected() {
    // Nothing selected, nothing to write back: the operator is not recomputed for nothing.
    if (!m_pLabel->IsGeometrySelected())
        return;
    edit([this] { m_pLabel->InvertSelectedGeometry(); });
}

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::OnDisplayGeometriesChanged(int iId) {
    // An id other than 1 or 2 falls back to 0, the mode without masks in the picture.
    m_iDisplayMode = iId == 1 || iId == 2 ? iId : 0;
    Update();
}

void CGeometryPainter::OnContextmenu(int, const QPoint&) {}

void CGeometryPainter::OnTimer() {
    if (!m_pPicker || !isVisible())
        return;
    // The difference must be taken before the tick is renewed, or it would come out near zero and
    // the phase would hardly advance.
    const double dt = MP_UI_CalcTimeDifference(m_dLastTick);
    m_dLastTick = MP_UI_GetActualTime();
    m_pLabel->AdvancePhase(dt);
    // Repaints the existing pixmap with the new phase instead of calling Update, which would
    // render the whole picture on each tick.
    repaint();
}

void CGeometryPainter::OnUpdateGeometry() {
    if (!m_pPicker)
        return;
    // Starting from defaults means values that no mask writes do not linger from an earlier state.
    // The forced update comes last, so listeners see the complete set rather than a half-written
    // one.
    m_pPicker->ResetToDefaultValues();
    m_pLabel->GetGeometries(m_pPicker);
    m_pPicker->ForceValueUpdate();
}

// Brings the sliders in line with the newly selected mask, so the next slider change does not
// write the previous mask's values into it.
void CGeometryPainter::OnSelectionChanged() { SyncSliderControls(true); }

void CGeometryPainter::enterEvent(QEnterEvent* event) {
    m_bShow = true;
    Update();
    QDialog::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent* event) {
    // a leave while the cursor is still over the window (onto a child) changes nothing
    if (!frameGeometry().contains(QCursor::pos())) {
        // The flag is set before Update so that the rendering already takes it into account.
        m_bShow = false;
        Update();
    }
    QDialog::leaveEvent(event);
}

void CGeometryPainter::showEvent(QShowEvent* event) {
    // Restarts the time base, so the first tick does not count the time the dialog spent hidden.
    m_dLastTick = MP_UI_GetActualTime();
    m_pTimer->start(100);
    Update();
    QDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent* event) {
    // Counterpart of showEvent: no ticks arrive while the dialog is hidden.
    m_pTimer->stop();
    QDialog::hideEvent(event);
}
