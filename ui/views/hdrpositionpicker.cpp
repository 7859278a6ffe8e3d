/*
 * Lets the user edit a small set of coordinate pairs on a picture: a position, a line, a triangle,
 * a curve or a colour on a disc. The picture label reports the mouse in relative coordinates;
 * hovering selects a point, dragging moves it through setPos, which limits, stores and redraws,
 * and the release emits valueUpdated. Spin boxes, curve presets and the pipette are other ways
 * into the same m_afValues. The capitalised setters SetPos and SetColor just store values and
 * update the boxes, so their callers have to call UpdateDisplay afterwards.
 */
#include "hdrpositionpicker.h"

#include "MP_helpers.h"
#include "MP_histogram.h"
#include "MP_painters.h"
#include "buildform.h"
#include "exposureseries.h"
#include "hdrcursor.h"
#include "hdrdialogs.h"
#include "hdrimagepreview.h"
#include "hdrpreviewlabel.h"
#include "hdrpixmapcreator.h"
#include "hdrstylecodes.h"
#include "hlp.h"
#include "labelledtext.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <vector>

// Six points per preset; the remaining 122 pairs of every preset are zero.
#define P6(a, b, c, d, e, f, g, h, i, j, k, l)                                                               \
    {                                                                                                        \
        {a, b}, {c, d}, {e, f}, {g, h}, {i, j}, { k, l }                                                     \
    }
// Indexed by family (0 gradation, 1 effect), preset, pair and x or y. Row k belongs to combo entry
// k + 1, because entry 0 is custom, so the rows and the combo texts must keep the same order. In
// each row x runs from 0 to 1 with gaps above kMinDist, as ClampMinDist demands of an edited
// curve.
const float HDRPositionPicker::s_ppppfSplineDefaults[2][uiPRESETS][uiPAIRS][2] = {
    {P6(0.f, 0.f, .2f, .2f, .4f, .4f, .6f, .6f, .8f, .8f, 1.f, 1.f),
     P6(0.f, 0.f, .2f, .27f, .4f, .52f, .6f, .74f, .8f, .9f, 1.f, 1.f),
     P6(0.f, 0.f, .2f, .08f, .4f, .2f, .6f, .39f, .8f, .7f, 1.f, 1.f),
     P6(0.f, 0.f, .2f, .26f, .4f, .45f, .6f, .55f, .8f, .75f, 1.f, 1.f),
     P6(0.f, 0.f, .2f, .1f, .4f, .35f, .6f, .65f, .8f, .9f, 1.f, 1.f),
     P6(0.f, 0.f, .2f, .4f, .4f, .49f, .6f, .51f, .8f, .6f, 1.f, 1.f),
     P6(0.f, .2f, .2f, 0.f, .4f, .3f, .6f, .7f, .8f, 1.f, 1.f, .8f),
     P6(0.f, 0.f, .2f, .2f, .4f, .4f, .6f, .65f, .8f, .88f, 1.f, 1.f),
     P6(0.f, 0.f, .2f, .12f, .4f, .35f, .6f, .6f, .8f, .8f, 1.f, 1.f),
     P6(0.f, 0.f, .2f, .16f, .27f, .33f, .73f, .67f, .8f, .84f, 1.f, 1.f)},
    {P6(0.f, 1.f, .2f, 1.f, .4f, 1.f, .6f, 1.f, .8f, 1.f, 1.f, 1.f),
     P6(0.f, 0.f, .2f, .02f, .4f, .04f, .6f, .2f, .8f, .8f, 1.f, 1.f),
     P6(0.f, 0.f, .2f, .15f, .4f, .85f, .6f, .85f, .8f, .15f, 1.f, 0.f),
     P6(0.f, 1.f, .2f, .8f, .4f, .2f, .6f, .04f, .8f, .02f, 1.f, 0.f),
     P6(0.f, 1.f, .15f, .8f, .3f, .3f, .7f, .3f, .85f, .8f, 1.f, 1.f),
     P6(0.f, 0.f, .2f, .1f, .4f, .35f, .6f, .65f, .8f, .9f, 1.f, 1.f),
     P6(0.f, 1.f, .2f, .9f, .4f, .65f, .6f, .35f, .8f, .1f, 1.f, 0.f),
     P6(0.f, 1.f, .2f, 1.f, .4f, 1.f, .6f, 1.f, .8f, .8f, 1.f, 0.f),
     P6(0.f, 0.f, .2f, .8f, .4f, 1.f, .6f, 1.f, .8f, 1.f, 1.f, 1.f),
     P6(0.f, 0.f, .2f, .8f, .4f, 1.f, .6f, 1.f, .8f, .8f, 1.f, 0.f)}};
#undef P6

namespace {

const char* const kNoArrows =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
const char* const kSmallText = "font-size: 11px;";
// Serves two purposes: the least distance between points while editing, and the tolerance with
// which RefreshComboBox recognises a preset. Changing it changes both.
constexpr float kMinDist = 0.05f;

// Width of the picture in pixels, and its height too until UpdateExposureSeries fits that to the
// series.
int pictureSide() { return lumivo::isLaterForm() ? 233 : 262; }

float distance(float x0, float y0, float x1, float y1) { return std::hypot(x0 - x1, y0 - y1); }

} // namespace

// ---------------------------------------------------------------------------------------------------------

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

// Gives the position as 0..1 of the label, with y running down. A drag that leaves the label still
// sends moves, so the result is clamped: on a label 262 wide, x = 131 gives 0.5 and x = 300 gives
// 1.
void HDRPositionPickerLabel::relative(const QMouseEvent* event, f32& fx, f32& fy) const {
    const QPointF p = event->position();
    fx = _hlp::MathClamp(float(p.x()) / float(qMax(width(), 1)), 0.f, 1.f);
    fy = _hlp::MathClamp(float(p.y()) / float(qMax(height(), 1)), 0.f, 1.f);
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    f32 fx, fy;
    relative(event, fx, fy);
    emit mousePress(fx, fy);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    f32 fx, fy;
    relative(event, fx, fy);
    emit mouseRelease(fx, fy);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    f32 fx, fy;
    relative(event, fx, fy);
    // A move with the left button held edits a point; any other move counts as hovering, which
    // decides the point that the next drag will take.
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(fx, fy);
    else
        emit mouseMove(fx, fy);
}

// ---------------------------------------------------------------------------------------------------------

HDRPositionPicker::HDRPositionPicker(EMode mode, const QString& title, QWidget* parent) : QWidget(parent) {
    const bool later = lumivo::isLaterForm();
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The fixed size constraint ties the widget to its layout's size hint, so it follows when
    // parts are hidden or the picture changes height.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(row);

    m_pTitleLabel = new QLabel(title, this);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitleLabel->setStyleSheet(kSmallText);
    row->addWidget(m_pTitleLabel, 1);
    m_pStack = new QStackedWidget(this);
    m_pStack->setMaximumWidth(later ? 120 : 160);
    row->addWidget(m_pStack, 2);

    // page 0: pipette, value labels and spin boxes
    m_pSpinPage = new QWidget();
    auto* spinRow = new QHBoxLayout(m_pSpinPage);
    spinRow->setSpacing(0);
    spinRow->setContentsMargins(2, 2, 2, 2);
    spinRow->setAlignment(Qt::AlignRight);
    m_pPipetteButton = new QPushButton(m_pSpinPage);
    m_pPipetteButton->setCheckable(true);
    m_pPipetteButton->setFixedSize(22, 22);
    m_pPipetteButton->setIcon(QIcon::fromTheme("Pipette"));
    m_pPipetteButton->setToolTip(WrapToolTip(tr("Pipette")));
    // Hidden here and shown again by the colour mode alone.
    m_pPipetteButton->hide();
    connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
    spinRow->addWidget(m_pPipetteButton);
    for (int i = 0; i < 3; ++i) {
        m_apValueLabels[i] = new QLabel(m_pSpinPage); // each mode names the values it shows
        m_apValueLabels[i]->setFixedWidth(20);
        m_apValueLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_apValueLabels[i]->setStyleSheet(kSmallText);
        spinRow->addWidget(m_apValueLabels[i]);
        QSpinBox* box = new QSpinBox(m_pSpinPage);
        box->setFixedWidth(later ? 40 : 45);
        // A starting range that suits colour channels; UpdateExposureSeries gives the first two
        // boxes the size of the series.
        box->setRange(0, 255);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setStyleSheet(kNoArrows);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        // Without keyboard tracking, typing 128 reports one change when the entry is finished, not
        // 1, 12 and 128 in turn, each with a redraw and a valueUpdated.
        box->setKeyboardTracking(false);
        connect(box, &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
        spinRow->addWidget(box);
        m_apSpinBoxes[i] = box;
    }
    m_pStack->addWidget(m_pSpinPage);

    // pages 1 and 2: the preset combos
    const char* const gradation[] = {
        QT_TR_NOOP("eSplGradation custom"),           QT_TR_NOOP("eSplGradation linear"),
        QT_TR_NOOP("eSplGradation over exposed"),     QT_TR_NOOP("eSplGradation under exposed"),
        QT_TR_NOOP("eSplGradation compress"),         QT_TR_NOOP("eSplGradation expand"),
        QT_TR_NOOP("eSplGradation compress intense"), QT_TR_NOOP("eSplGradation overexpand"),
        QT_TR_NOOP("eSplGradation bright light"),     QT_TR_NOOP("eSplGradation deep shadow"),
        QT_TR_NOOP("eSplGradation Artwork")};
    // As in the list before it, custom comes first and the ten presets follow in the order of
    // their rows in the table.
    const char* const effect[] = {QT_TR_NOOP("eSplEffect custom"),
                                  QT_TR_NOOP("eSplEffect flat"),
                                  QT_TR_NOOP("eSplEffect lights"),
                                  QT_TR_NOOP("eSplEffect midtones"),
                                  QT_TR_NOOP("eSplEffect shadows"),
                                  QT_TR_NOOP("eSplEffect extremes"),
                                  QT_TR_NOOP("eSplEffect constant low"),
                                  QT_TR_NOOP("eSplEffect cut extremes"),
                                  QT_TR_NOOP("eSplEffect protect light"),
                                  QT_TR_NOOP("eSplEffect protect shadow"),
                                  QT_TR_NOOP("eSplEffect protect light&shadow")};
    m_pGradationCombo = new QComboBox();
    m_pEffectCombo = new QComboBox();
    for (const char* text : gradation)
        m_pGradationCombo->addItem(tr(text));
    for (const char* text : effect)
        m_pEffectCombo->addItem(tr(text));
    for (QComboBox* combo : {m_pGradationCombo, m_pEffectCombo}) {
        combo->setMaxVisibleItems(11);
        m_pStack->addWidget(combo);
        // Connected after the items are added, because the first addItem already changes the
        // current index.
        connect(combo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    }

    m_pPictureLabel = new HDRPositionPickerLabel(this);
    m_pPictureLabel->setFixedSize(pictureSide(), pictureSide());
    // UpdateDisplay renders at the label's exact size, so no scaling is wanted.
    m_pPictureLabel->setScaledContents(false);
    column->addWidget(m_pPictureLabel);
    connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
    connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
    connect(m_pPictureLabel, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
    connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);

    m_eMode = mode;
    switch (mode) {
    case eModePosition:
        m_pStack->setCurrentIndex(0);
        // the language's colon: French sets it apart ("X :")
        m_apValueLabels[0]->setText(" " + lumivo::labelled("X", QString()).trimmed());
        m_apValueLabels[1]->setText(" " + lumivo::labelled("Y", QString()).trimmed());
        m_apValueLabels[2]->hide();
        m_apSpinBoxes[2]->hide();
        break;
    case eModeLine:
    // Both modes are edited with the mouse alone, so the whole stack of boxes and combos goes.
    case eModeTriangle: m_pStack->hide(); break;
    case eModeCurve:
        // The preset box stands in a row of its own below the title, as wide as the picture, so that
        // every preset shows its name whole.
        m_pStack->setCurrentIndex(1);
        row->removeWidget(m_pStack);
        // Index 1 is the place between the title row and the picture, so this must come after the
        // title row is added; the picture then moves down by one.
        column->insertWidget(1, m_pStack);
        m_pStack->setFixedWidth(pictureSide());
        break;
    case eModeColor: {
        m_pStack->setCurrentIndex(0);
        m_pStack->setMinimumWidth(180);
        m_pPipetteButton->show();
        m_apValueLabels[0]->setText(" ");
        m_apValueLabels[1]->hide();
        m_apValueLabels[2]->hide();
        const char* const colours[] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_apSpinBoxes[i]->setStyleSheet(
                QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(colours[i]) +
                kNoArrows);
        break;
    }
    default: break;
    }
    adjustSize();
}

// --- values ----------------------------------------------------------------------------------------------

void HDRPositionPicker::SetDefaultValue(float x, float y, unsigned i) {
    // An index outside the array is ignored, so callers may pass one without harm to the
    // neighbouring data.
    if (i >= uiPAIRS)
        return;
    m_afDefaults[i][0] = x;
    m_afDefaults[i][1] = y;
}

// Stores the colour twice: as its place on the disc in pair 0 and as channels in the floats behind
// it. ResetToDefaultValues relies on both being there.
void HDRPositionPicker::SetDefaultValue(int r, int g, int b) {
    if (m_eMode != eModeColor)
        return;
    ColorToPos(r, g, b, m_afDefaults[0][0], m_afDefaults[0][1]);
    storeColour(m_afDefaults, r, g, b);
}

void HDRPositionPicker::SetDefaultValue(float r, float g, float b) {
    // Truncates instead of rounding: 1.0 gives 255, 0.5 gives 127.
    SetDefaultValue(int(255.f * r), int(255.f * g), int(255.f * b));
}

// Copies the whole array whatever the mode uses, so out must have room for two floats per pair.
void HDRPositionPicker::GetDefaultValues(float* out) const {
    if (out)
        std::memcpy(out, m_afDefaults, sizeof(m_afDefaults));
}

void HDRPositionPicker::GetValues(float* out) const {
    if (out)
        std::memcpy(out, m_afValues, sizeof(m_afValues));
}

void HDRPositionPicker::storeColour(float (*pairs)[2], int r, int g, int b) {
    // floats 2, 3 and 4 of the parameter: the colour in 0..1
    pairs[1][0] = float(r) / 255.f;
    // The colour 255, 128, 0 is stored as 1, 0.502, 0. It fills three floats, so the second half
    // of pair 2 is left as it was.
    pairs[1][1] = float(g) / 255.f;
    pairs[2][0] = float(b) / 255.f;
}

void HDRPositionPicker::showColour(int r, int g, int b) {
    SetSpinBoxValue(m_apSpinBoxes[0], r);
    SetSpinBoxValue(m_apSpinBoxes[1], g);
    SetSpinBoxValue(m_apSpinBoxes[2], b);
}

// Sets a box without running spinboxEditingFinished, which would write the rounded number back as
// the value and emit valueUpdated. The former blocking state is restored, so a caller's own block
// outlasts the call.
void HDRPositionPicker::SetSpinBoxValue(QSpinBox* box, int value) {
    const bool blocked = box->blockSignals(true);
    box->setValue(value);
    box->blockSignals(blocked);
}

// Stores a point as given: no limits, no redraw, no signal. In the colour mode the index is
// ignored, and the channels are worked out from the disc position.
void HDRPositionPicker::SetPos(float x, float y, unsigned i) {
    if (m_eMode == eModeColor) {
        m_afValues[0][0] = x;
        m_afValues[0][1] = y;
        int r = 0, g = 0, b = 0;
        PosToColor(x, y, r, g, b);
        storeColour(m_afValues, r, g, b);
        showColour(r, g, b);
        return;
    }
    if (i >= uiPAIRS)
        return;
    m_afValues[i][0] = x;
    m_afValues[i][1] = y;
    // Multiplying by maximum + 1 makes a typed number survive the round trip, since
    // spinboxEditingFinished divides by the maximum. With a maximum of 4000, typing 3 gives
    // 0.00075, and 4001 times that is 3.0008, cut to 3. Without the + 1, float rounding could drop
    // it to 2. At x = 1 the box itself limits 4001 to 4000.
    SetSpinBoxValue(m_apSpinBoxes[0], int(float(m_apSpinBoxes[0]->maximum() + 1) * x));
    SetSpinBoxValue(m_apSpinBoxes[1], int(float(m_apSpinBoxes[1]->maximum() + 1) * y));
}

// The reverse of SetPos in the colour mode: the position follows from the colour, and the channels
// are stored as given rather than read back from the disc, so no rounding creeps in.
void HDRPositionPicker::SetColor(int r, int g, int b) {
    if (m_eMode != eModeColor)
        return;
    ColorToPos(r, g, b, m_afValues[0][0], m_afValues[0][1]);
    storeColour(m_afValues, r, g, b);
    showColour(r, g, b);
}

void HDRPositionPicker::SetColor(float r, float g, float b) {
    SetColor(int(255.f * r), int(255.f * g), int(255.f * b));
}

// Group g owns the four pairs from 4 * g on, so g = 2 writes pairs 8 to 11. Pairs beyond the array
// are left out.
void HDRPositionPicker::SetGeometry(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                                    float y3, unsigned g) {
    const float xy[4][2] = {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
    for (unsigned k = 0; k < 4; ++k)
        if (4 * g + k < uiPAIRS)
            SetPos(xy[k][0], xy[k][1], 4 * g + k);
}

// A null pointer skips that coordinate, so a caller can ask for part of a group. For pairs beyond
// the array the targets keep their old contents.
void HDRPositionPicker::GetGeometry(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2,
                                    float* x3, float* y3, unsigned g) const {
    float* const out[4][2] = {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
    for (unsigned k = 0; k < 4; ++k)
        for (unsigned c = 0; c < 2; ++c)
            if (out[k][c] && 4 * g + k < uiPAIRS)
                *out[k][c] = m_afValues[4 * g + k][c];
}

void HDRPositionPicker::PosToColor(float x, float y, int& r, int& g, int& b) {
    float fr = 0.f, fg = 0.f, fb = 0.f;
    // The zeros set above give black for whatever the conversion leaves unset.
    MP_UI_PostoRGB(x, y, &fr, &fg, &fb);
    r = int(255.f * fr);
    g = int(255.f * fg);
    b = int(255.f * fb);
}

void HDRPositionPicker::ColorToPos(int r, int g, int b, float& x, float& y) {
    MP_UI_RGBtoPos(float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, &x, &y);
}

// --- editing ---------------------------------------------------------------------------------------------

unsigned HDRPositionPicker::UsedPairs() const {
    // Number of leading pairs that the current mode lets the user touch. Hit testing, the distance
    // check and the reset loop over it, so 0 for other modes leaves those with nothing to edit.
    switch (m_eMode) {
    case eModePosition:
    case eModeColor: return 1;
    case eModeLine: return 2;
    case eModeTriangle: return 3;
    case eModeCurve: return 6;
    case eModeMasks: return uiPAIRS;
    default: return 0;
    }
}

// Corrects a wished position for point i before it is stored. It compares with m_afValues, which
// must still hold the old position of i, since a refused move falls back to that.
void HDRPositionPicker::ClampMinDist(float& x, float& y, unsigned i) const {
    switch (m_eMode) {
    case eModeColor: {
        const float d = distance(x, y, 0.5f, 0.5f);
        // Outside the disc of radius 0.5 the point is pulled back along the line to the centre:
        // (1, 1) lies 0.707 away and becomes (0.854, 0.854). The centre itself never reaches the
        // division.
        if (d > 0.5f) {
            x = 0.5f + 0.5f * (x - 0.5f) / d;
            y = 0.5f + 0.5f * (y - 0.5f) / d;
        }
        break;
    }
    case eModeLine:
    case eModeTriangle: {
        // a point may not come within reach of another: the move is refused
        for (unsigned k = 0; k < UsedPairs(); ++k)
            if (k != i && distance(x, y, m_afValues[k][0], m_afValues[k][1]) <= kMinDist) {
                // Both coordinates go back, so the point waits at its last allowed place until the
                // pointer is far enough from the others.
                x = m_afValues[i][0];
                y = m_afValues[i][1];
                return;
            }
        break;
    }
    case eModeCurve:
        // Keeps the points in ascending x. A refused x falls back to the stored one while y still
        // follows the mouse: between neighbours at 0.2 and 0.6 a point at 0.4 may move from 0.25
        // to 0.55, and a drag to 0.58 leaves x where it was.
        if (i > 0 && x < m_afValues[i - 1][0] + kMinDist)
            x = m_afValues[i][0];
        // Point 5 is the last of the curve; the pair behind it is unused and must not act as a
        // neighbour.
        if (i <= 4 && x > m_afValues[i + 1][0] - kMinDist)
            x = m_afValues[i][0];
        // The end points keep x = 0 and x = 1 whatever the checks above decided, so the curve
        // spans the full range and its ends move just up and down.
        if (i == 0)
            x = 0.f;
        if (i == 5)
            x = 1.f;
        break;
    default: break;
    }
}

// The editing path, unlike SetPos, from which it differs in name by one capital: it limits the
// position, stores it and redraws. It emits nothing; the callers decide when valueUpdated is due.
void HDRPositionPicker::setPos(float x, float y, unsigned i) {
    ClampMinDist(x, y, i);
    SetPos(x, y, i);
    UpdateDisplay();
}

void HDRPositionPicker::setColor(int r, int g, int b) {
    if (m_eMode != eModeColor)
        return;
    SetColor(r, g, b);
    UpdateDisplay();
}

// Finds the point under the pointer and remembers it for mouseDrag and mouseRelease. With
// overlapping points the lowest index wins. Finding none clears the selection, so a drag from an
// empty spot does nothing.
void HDRPositionPicker::mouseMove(f32 fx, f32 fy) {
    m_iActivePoint = -1;
    // The reach is 6 pixels to either side, turned into relative units: about 0.023 on a picture
    // 262 wide.
    const float dx = 6.f / float(qMax(m_pPictureLabel->width(), 1));
    const float dy = 6.f / float(qMax(m_pPictureLabel->height(), 1));
    for (unsigned i = 0; i < UsedPairs(); ++i) {
        const float px = m_afValues[i][0];
        // Curve values grow upwards while the mouse's y grows downwards, so y is mirrored here and
        // again in mouseDrag.
        const float py = m_eMode == eModeCurve ? 1.f - m_afValues[i][1] : m_afValues[i][1];
        if (px - dx < fx && fx < px + dx && py - dy < fy && fy < py + dy) {
            m_iActivePoint = int(i);
            m_pPictureLabel->unsetCursor();
            return;
        }
    }
    m_pPictureLabel->setCursor(HDRCursor::Cross);
}

// A position or a colour jumps to the pressed spot. In the other modes a press moves nothing, and
// a drag takes the point that hovering selected.
void HDRPositionPicker::mousePress(f32 fx, f32 fy) {
    if (m_eMode != eModePosition && m_eMode != eModeColor)
        return;
    setPos(fx, fy, 0);
    mouseMove(fx, fy);
    // A press outside the disc puts the point on its rim, perhaps beyond the pointer's reach, and
    // mouseMove then finds none. Pressing the corner (1, 1) leaves it at 0.854. Selecting it here
    // keeps the drag and the release working.
    if (m_eMode == eModeColor)
        m_iActivePoint = 0;
}

void HDRPositionPicker::mouseDrag(f32 fx, f32 fy) {
    if (m_iActivePoint < 0)
        return;
    const unsigned i = unsigned(m_iActivePoint);
    if (m_eMode == eModeCurve)
        fy = 1.f - fy;
    // Read before setPos overwrites them, for the comparison below.
    const float oldX = m_afValues[i][0], oldY = m_afValues[i][1];
    setPos(fx, fy, i);
    // Compares the wished position with the old one, so pulling against a limit also turns the
    // preset into custom.
    if (m_eMode == eModeCurve && (fx != oldX || fy != oldY))
        for (QComboBox* combo : {m_pGradationCombo, m_pEffectCombo})
            combo->setCurrentIndex(0); // the slot ignores custom
}

// Listeners hear of a drag once, at its end; meanwhile just the picker's own picture follows. A
// release with no point selected reports nothing.
void HDRPositionPicker::mouseRelease(f32, f32) {
    if (m_iActivePoint >= 0)
        emit valueUpdated();
}

void HDRPositionPicker::spinboxEditingFinished() {
    if (m_eMode == eModePosition) {
        const QObject* from = sender();
        const float x0 = m_afValues[0][0], y0 = m_afValues[0][1];
        QSpinBox* sx = m_apSpinBoxes[0];
        QSpinBox* sy = m_apSpinBoxes[1];
        // Just the edited coordinate is taken from its box. The other keeps its stored float,
        // which is finer than the whole number shown, so editing x does not shift y.
        if (from == sx)
            setPos(float(sx->value()) / float(qMax(sx->maximum(), 1)), y0, 0);
        else if (from == sy)
            setPos(x0, float(sy->value()) / float(qMax(sy->maximum(), 1)), 0);
        emit valueUpdated();
    } else if (m_eMode == eModeColor) {
        setColor(m_apSpinBoxes[0]->value(), m_apSpinBoxes[1]->value(), m_apSpinBoxes[2]->value());
        emit valueUpdated();
    }
}

// --- curve presets ---------------------------------------------------------------------------------------

QComboBox* HDRPositionPicker::familyCombo(ESplineMode family) const {
    return family == eSplineEffect ? m_pEffectCombo : m_pGradationCombo;
}

// Shows the family's combo and selects the entry. A changed selection runs comboBoxIndexChanged,
// which loads the preset and emits valueUpdated; if the entry is already selected, Qt reports no
// change and the points stay as they are.
void HDRPositionPicker::SetSplineMode(ESplineMode family, unsigned entry) {
    if (m_eMode == eModeCurve) {
        QComboBox* shown = familyCombo(family);
        QComboBox* other = familyCombo(family == eSplineEffect ? eSplineGradation : eSplineEffect);
        if (entry < unsigned(shown->count()))
            shown->setCurrentIndex(int(entry));
        other->hide();
        other->setEnabled(false);
        shown->show();
        shown->setEnabled(true);
        m_pStack->setCurrentWidget(shown);
    }
    m_eSplineMode = family;
    m_uiPresetIndex = entry;
    // Has to come after the selection above, so that the defaults are the points of the preset
    // just loaded.
    std::memcpy(m_afDefaults, m_afValues, sizeof(m_afValues));
}

void HDRPositionPicker::comboBoxIndexChanged(int index) {
    // Entry 0, custom, has no points of its own and leaves the curve alone. That lets mouseDrag
    // switch to it without losing the edit.
    if (m_eMode != eModeCurve || index <= 0 || index > int(uiPRESETS))
        return;
    // sender is valid because the combo's signal calls this slot directly; a plain call from
    // elsewhere would count as gradation.
    const int family = sender() == m_pEffectCombo ? 1 : 0;
    // Uses SetPos, not setPos: the pairs are replaced one by one, and ClampMinDist would measure a
    // new point against a neighbour of the old curve and might refuse it. Entry 3 loads row 2, and
    // the zero pairs behind the six points overwrite old leftovers.
    for (unsigned i = 0; i < uiPAIRS; ++i)
        SetPos(s_ppppfSplineDefaults[family][index - 1][i][0], s_ppppfSplineDefaults[family][index - 1][i][1],
               i);
    UpdateDisplay();
    emit valueUpdated();
}

// Selects the preset that fits the current values, for values that were set without the combo. If
// none fits, the entry stays at custom.
void HDRPositionPicker::RefreshComboBox() {
    if (m_eMode != eModeCurve)
        return;
    const int family = m_eSplineMode == eSplineEffect ? 1 : 0;
    int entry = 0;
    // The first fit wins, as a curve can lie within reach of two presets. Inner y values of 0.2,
    // 0.4, 0.63 and 0.84 on the usual x steps fit gradation rows 0 and 7, and entry 1 is chosen.
    for (unsigned k = 0; k < uiPRESETS && entry == 0; ++k) {
        bool match = true;
        for (unsigned i = 0; i < uiPAIRS && match; ++i)
            match = std::fabs(m_afValues[i][0] - s_ppppfSplineDefaults[family][k][i][0]) <= kMinDist &&
                    std::fabs(m_afValues[i][1] - s_ppppfSplineDefaults[family][k][i][1]) <= kMinDist;
        if (match)
            entry = int(k) + 1;
    }
    QComboBox* combo = familyCombo(m_eSplineMode);
    // With signals on, the selection would load the preset and replace values that merely lie
    // close to it.
    const bool blocked = combo->blockSignals(true);
    combo->setCurrentIndex(entry);
    combo->blockSignals(blocked);
}

void HDRPositionPicker::ResetToDefaultValues() {
    switch (m_eMode) {
    // A drag has set the combo to custom, so selecting the remembered preset is a change, and
    // comboBoxIndexChanged loads, redraws and reports it. The other modes below restore their
    // values without emitting valueUpdated.
    case eModeCurve: SetSplineMode(m_eSplineMode, m_uiPresetIndex); return;
    case eModeColor:
        // the default colour as SetDefaultValue stored it: disc position and its three channels
        std::memcpy(m_afValues, m_afDefaults, sizeof(m_afValues));
        // Rounded, because a channel stored as n / 255 can come back a hair below n, and
        // truncation would then show one less.
        showColour(int(std::lround(255.f * m_afDefaults[1][0])), int(std::lround(255.f * m_afDefaults[1][1])),
                   int(std::lround(255.f * m_afDefaults[2][0])));
        break;
    default:
        // SetPos again skips the limits, since defaults restored in turn would be checked against
        // points not yet restored.
        for (unsigned i = 0; i < UsedPairs(); ++i)
            SetPos(m_afDefaults[i][0], m_afDefaults[i][1], i);
        break;
    }
    UpdateDisplay();
}

// --- picture ---------------------------------------------------------------------------------------------

void HDRPositionPicker::UpdateDisplay() {
    // A hidden picker draws its picture when it is shown: the panels build and set many pickers at the
    // start, on pages most of which are never opened.
    if (!isVisible()) {
        // Remembers the skipped drawing; showEvent makes up for it once, however many changes came
        // in between.
        m_bDisplayStale = true;
        return;
    }
    m_bDisplayStale = false;
    const int w = m_pPictureLabel->width(), h = m_pPictureLabel->height();
    if (w < 1 || h < 1)
        return;
    std::vector<unsigned int> pixels(size_t(w) * size_t(h));
    int srcW = 0, srcH = 0;
    const unsigned short* src = nullptr;
    // Modes in this range draw over the series preview if there is one. The test depends on the
    // order of the enumerators, so a new mode has to be placed in the enum with care.
    if (m_eMode >= eModePosition && m_eMode <= eModeCurve && g_pExposureSeries) {
        srcW = g_pExposureSeries->GetPreviewWidth();
        srcH = g_pExposureSeries->GetPreviewHeight();
        src = g_pExposureSeries->GetPreviewBuffer();
    }
    const bool image = src != nullptr;
    // The painter gets the pairs as one flat run of floats. At most one of the five mode flags is
    // true, and none is in the masks mode.
    MP_UI_positionBox(srcW, srcH, src, w, h, pixels.data(), &m_afValues[0][0], 0x2E00, 0x2E00, 0x2E00, !image,
                      image, m_eMode == eModePosition, m_eMode == eModeLine, m_eMode == eModeTriangle,
                      m_eMode == eModeCurve, m_eMode == eModeColor, int(m_uiPositionType),
                      SeriesDisplayConversion());
    // The image uses the vector's memory without copying it, so pixels must live until the pixmap
    // has been made.
    QImage picture(reinterpret_cast<const uchar*>(pixels.data()), w, h, 4 * w, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&picture);
    m_pPictureLabel->setPixmap(creator.m_Pixmap);
}

// Fits the boxes and the picture's height to the loaded series. It does not redraw, so
// UpdateDisplay has to follow for the picture to fill the new height.
void HDRPositionPicker::UpdateExposureSeries() {
    // without a series the ranges and the height stay as they were
    const CExposureSeries* series = g_pExposureSeries;
    if (!series || series->GetWidth() < 1 || series->GetHeight() < 1)
        return;
    for (int i = 0; i < 2; ++i) {
        // a value the new range clamps is the picker's own change, not the user's
        const bool blocked = m_apSpinBoxes[i]->blockSignals(true);
        m_apSpinBoxes[i]->setMaximum(i == 0 ? series->GetWidth() : series->GetHeight());
        m_apSpinBoxes[i]->blockSignals(blocked);
    }
    const bool later = lumivo::isLaterForm();
    const float side = float(pictureSide());
    // The limits are 3/4 and 4/3 of the picture's width in both forms. A 6000 x 4000 series at
    // width 262 would give a height of 174 and is raised to 196.
    const float lo = later ? 174.75f : 196.5f, hi = later ? 310.67f : 349.33f;
    const float h = float(int(float(series->GetHeight()) / float(series->GetWidth()) * side));
    m_pPictureLabel->setFixedHeight(int(_hlp::MathClamp(h, lo, hi)));
}

void HDRPositionPicker::showEvent(QShowEvent* event) {
    SetCodedStyleSheet(m_pSpinPage, ".QWidget { background-color: #STYLE_BOXCOLOR+1; }");
    QWidget::showEvent(event);
    // Qt already counts the widget as visible during its show event, so UpdateDisplay draws now
    // instead of setting the flag again.
    if (m_bDisplayStale)
        UpdateDisplay();
}

// --- pipette ---------------------------------------------------------------------------------------------

void HDRPositionPicker::pipetteButtonClicked() {
    // The flag says that picking ended with the pointer on this button. The click that follows
    // belongs to that ending: it has checked the button again, which is undone here, and starts no
    // new picking.
    if (m_bPipetteFlag) {
        m_bPipetteFlag = false;
        m_pPipetteButton->setChecked(false);
        return;
    }
    if (m_pPipetteButton->isChecked())
        CGlobalState::Activate(this);
}

void HDRPositionPicker::eventActivate() {
    m_bPressFlag = false;
    // Override cursors form a stack, so this call needs its one restoreOverrideCursor in
    // eventDeactivate.
    QApplication::setOverrideCursor(HDRCursor::Pipette);
}

void HDRPositionPicker::eventDeactivate() {
    // Notes whether the pointer is on the button, so that pipetteButtonClicked can tell a click
    // that ends the picking from one that starts it.
    m_bPipetteFlag = m_pPipetteButton->underMouse();
    m_pPipetteButton->setChecked(false);
    QApplication::restoreOverrideCursor();
    // the preview's magnifier belongs to picking: it goes now, not only once the pointer moves on
    if (g_pPreviewImage)
        g_pPreviewImage->Magnifier()->hide();
}

// Takes the colour at a left press on the preview. The result is false for that press and for the
// next release after it, and true for other events.
bool HDRPositionPicker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == g_pPreviewImage) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton) {
            // Set even if no colour can be read below, so that the matching release is treated
            // like its press.
            m_bPressFlag = true;
            const QPixmap shown = g_pPreviewImage->pixmap();
            const QImage image = shown.toImage();
            if (!image.isNull() && g_pPreviewImage->width() > 0) {
                // Converts from the zoomed label to pixels of the pixmap: an 800 pixel picture
                // shown 1600 wide gives 0.5, so x = 300 reads column 150. One factor serves both
                // directions, which supposes that the label keeps the picture's proportions.
                const float s = float(shown.width()) / float(g_pPreviewImage->width());
                const QPointF p = mouse->position();
                const int x = int(float(p.x()) * s), y = int(float(p.y()) * s);
                // Positions outside the picture are passed over, and the colour stays as it was.
                if (image.valid(x, y)) {
                    const QColor c = image.pixelColor(x, y);
                    // The colour is the one on display, in 8 bits per channel, not a value from
                    // the image data behind it. Outside the colour mode setColor ignores it.
                    setColor(c.red(), c.green(), c.blue());
                    emit valueUpdated();
                }
            }
            return false;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && m_bPressFlag) {
        m_bPressFlag = false;
        return false;
    }
    return true;
}
