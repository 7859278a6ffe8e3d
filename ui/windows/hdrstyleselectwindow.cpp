/*
 * Lets the user pick a colour by its position on a painted field and keeps the choice pending
 * until it is confirmed. The position is held as two fractions; painting the field for them also
 * yields the colour there, which fills the swatch. Colour and corner flag each exist twice,
 * confirmed and pending, and only the confirm button copies pending to confirmed. SetValues
 * belongs before showing, because the show event derives the starting position and the bright or
 * dark field from the confirmed colour.
 */
#include "hdrstyleselectwindow.h"

#include "MP_render.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kFieldWidth = 350, kFieldHeight = 150, kSwatchSize = 150;
// The field colour nearest to a given colour is looked up on a grid of this size.
constexpr int kSearchWidth = 400, kSearchHeight = 100;
const char* const kFrameSheet = "QLabel { border-style: solid; border-width: 1px; border-color: black; }";
} // namespace

// Turns a label position into fractions: on a label 350 wide, x = 175 gives 0.5. During a drag Qt
// keeps sending positions from outside the label, so x = -20 becomes 0.001. The lower bound of 1
// on the size avoids a division by zero.
void HDRStyleColorLabel::report(const QPointF& at) {
    // Never exactly 0 or 1, so the field's edges still name a colour of the field.
    const float x = std::clamp(static_cast<float>(at.x() / std::max(1, width())), 0.001f, 0.999f);
    const float y = std::clamp(static_cast<float>(at.y() / std::max(1, height())), 0.001f, 0.999f);
    emit valueSelected(x, y);
}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event) { report(event->position()); }

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event) {
    // Only a drag counts; moving the mouse with no button held leaves the selection alone.
    if (event->buttons() != Qt::NoButton)
        report(event->position());
}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : HDRInfoDialog(parent) {
    setWindowIcon(QIcon::fromTheme("ProgrammSymbol"));
    setWindowTitle(tr("Interface Stil anpassen"));
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainRow->addLayout(column);

    auto* group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(550);
    auto* groupLayout = new QVBoxLayout(group);
    column->addWidget(group);

    auto* fieldRow = new QHBoxLayout;
    groupLayout->addLayout(fieldRow);
    const auto makeLabel = [this](int w, int h, const QString& tip) {
        auto* label = new HDRStyleColorLabel(this);
        label->setFixedSize(w, h);
        label->setScaledContents(true);
        label->setToolTip(WrapToolTip(tip));
        label->setStyleSheet(kFrameSheet);
        return label;
    };
    m_pColorField = makeLabel(kFieldWidth, kFieldHeight, tr("Tooltip ColorSelectLabel"));
    fieldRow->addWidget(m_pColorField, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pColorField, &HDRStyleColorLabel::valueSelected, this,
            &HDRStyleSelectWindow::styleColorSelected);
    // The swatch shares the field's label class, but its valueSelected signal stays unconnected,
    // so pressing it selects nothing.
    m_pSwatch = makeLabel(kSwatchSize, kSwatchSize, tr("Tooltip ColorLabel"));
    fieldRow->addWidget(m_pSwatch, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* boxRow = new QHBoxLayout;
    groupLayout->addLayout(boxRow);
    const auto makeBox = [this, boxRow](const QString& text, const QString& tip) {
        auto* box = new QCheckBox(text, this);
        box->setToolTip(WrapToolTip(tip));
        box->setChecked(true);
        boxRow->addWidget(box, 0, Qt::AlignLeft | Qt::AlignBottom);
        return box;
    };
    m_pBrightCheckBox = makeBox(tr("helles Design"), tr("Tooltip helles Design"));
    // The boxes use clicked, which setChecked() does not emit, so SetValues and showEvent can set
    // them without running these slots.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    m_pRoundCheckBox = makeBox(tr("rundes Design"), tr("Tooltip rundes Design"));
    connect(m_pRoundCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    column->addLayout(buttonRow);
    const auto makeButton = [this, buttonRow](const QString& text, const QString& tip) {
        auto* button = new QPushButton(text, this);
        button->setToolTip(WrapToolTip(tip));
        // 76 pixels wide, or as wide as the text needs where a language's word is longer.
        button->ensurePolished();
        // The size hint depends on the applied style, hence the polishing before it is read. A
        // hint of 60 gives a width of 76, one of 95 gives 95.
        button->setFixedSize(std::max(76, button->sizeHint().width()), 34);
        buttonRow->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        return button;
    };
    m_pConfirmButton = makeButton(tr("Übernehmen"), tr("tooltip Übernehmen"));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    m_pDiscardButton = makeButton(tr("Verwerfen"), tr("tooltip Verwerfen"));
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

// The mask drops any alpha byte, so 0xff5f5f5f is stored as 0x5f5f5f. Setting the pending flag too
// means that confirming without touching the corner box keeps the given flag. Nothing is repainted
// here; the colour appears at the next showing.
void HDRStyleSelectWindow::SetValues(int colour, bool round) {
    m_iStyleColor = m_iNewStyleColor = colour & 0xffffff;
    m_bRoundDesign = m_bNewRoundDesign = round;
    m_pRoundCheckBox->setChecked(round);
}

void HDRStyleSelectWindow::showEvent(QShowEvent* event) {
    const int sum = ((m_iStyleColor >> 16) & 0xff) + ((m_iStyleColor >> 8) & 0xff) + (m_iStyleColor & 0xff);
    // The channel sum runs from 0 to 765 and 384 starts the bright half: 0x808080 gives 3 * 128 =
    // 384 and is bright, while 0x5f5f5f gives 285 and is dark. The box must be set before the
    // lookup and the painting below, as both read it.
    m_pBrightCheckBox->setChecked(sum >= 384);
    MP_UI_StyleRGBtoPos(kSearchWidth, kSearchHeight, m_iStyleColor, m_pBrightCheckBox->isChecked() ? 1 : 0,
                        &m_fSelectX, &m_fSelectY);
    UpdatePreview(m_fSelectX, m_fSelectY);
    HDRInfoDialog::showEvent(event);
}

// Repaints field and swatch for a position and makes the colour found there the pending one. The
// confirmed colour is not touched.
void HDRStyleSelectWindow::UpdatePreview(float x, float y) {
    QImage field(kFieldWidth, kFieldHeight, QImage::Format_ARGB32);
    // The painter writes straight into the image and takes its row length in pixels, so the byte
    // count is divided by the 4 bytes of an ARGB32 pixel: 1400 bytes become 350.
    m_iNewStyleColor = MP_UI_argb_paintStyleColorField(
        reinterpret_cast<unsigned int*>(field.bits()), kFieldWidth, kFieldHeight,
        static_cast<int>(field.bytesPerLine() / 4), x, y, m_pBrightCheckBox->isChecked() ? 1 : 0);
    m_pColorField->setPixmap(QPixmap::fromImage(field));
    QImage swatch(kSwatchSize, kSwatchSize, QImage::Format_ARGB32);
    swatch.fill(QColor::fromRgb(0xff000000u | static_cast<unsigned>(m_iNewStyleColor)));
    m_pSwatch->setPixmap(QPixmap::fromImage(swatch));
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y) {
    // The position is remembered so that a later switch between bright and dark can repaint at the
    // same spot.
    m_fSelectX = x;
    m_fSelectY = y;
    UpdatePreview(x, y);
}

// The indicator stays where it is, but the pending colour is read anew from the other field.
void HDRStyleSelectWindow::brightCheckBoxClicked() { UpdatePreview(m_fSelectX, m_fSelectY); }
void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bNewRoundDesign = m_pRoundCheckBox->isChecked(); }
void HDRStyleSelectWindow::discardClicked() { close(); }

// The pending values are copied before close(), so a caller waiting on a modal run reads the new
// ones when it returns. Discarding skips the copy and leaves the confirmed values as they were.
void HDRStyleSelectWindow::confirmClicked() {
    m_iStyleColor = m_iNewStyleColor;
    m_bRoundDesign = m_bNewRoundDesign;
    close();
}

void HDRStyleSelectWindow::done(int result) { HDRInfoDialog::done(result); }
