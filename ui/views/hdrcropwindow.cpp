/*
 * Runs the dialog in which the user crops a rendered image and sets its caption. Mouse actions in
 * the label and changes to the controls end in Update(), which fetches the current result, renders
 * a preview of it and hands the label the picture and the image's place in it. The caption
 * settings live in m_Data, which the label reads through a pointer, while the rectangle lives in
 * the label. Show() gathers both once the dialog is accepted.
 */
#include "hdrcropwindow.h"

#include "MP_views.h"
#include "buildform.h"
#include "exposureseries.h"
#include "gui.h"
#include "hdrcroplabel.h"
#include "hdrdialogs.h"
#include "hdrpixmapcreator.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// One hook serves all windows. When set, it is called in place of exec() and its return value is
// taken as the dialog's result code.
CCropWindow::DecisionHook s_DecisionHook;

// The icon theme's picture when it has one; otherwise a small drawn stand-in, so that the caption
// buttons never show up blank.
QIcon themeIcon(const char* name) {
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    const QByteArray key(name);
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 220, 220), 1.5));
    if (key == "CropTextBottom" || key == "CropTextTop") {
        p.drawRect(QRectF(3.5, 3.5, 17, 17));
        p.fillRect(QRectF(6, key == "CropTextTop" ? 6 : 15, 12, 3), QColor(220, 220, 220));
    } else {
        // Any name not handled above gets the letter "A"; the size buttons differ only in its
        // height of 9, 14 or 19 pixels. The background icon uses 12 so that the letter fits its 14
        // pixel high plate.
        const int size = key == "CropTextSmall" ? 9 : key == "CropTextLarge" ? 19 : 14;
        if (key == "CropTextBackground")
            p.fillRect(QRectF(2, 5, 20, 14), QColor(90, 90, 90));
        QFont font = p.font();
        font.setPixelSize(key == "CropTextBackground" ? 12 : size);
        font.setBold(true);
        p.setFont(font);
        p.drawText(picture.rect(), Qt::AlignCenter, "A");
    }
    // The painter must let go of the pixmap before the icon takes it over.
    p.end();
    return QIcon(picture);
}

} // namespace

// The border is added on both sides after scaling, so the area inside it keeps the scaled screen
// size.
QSize CCropWindow::PictureSize(const QSize& screen) {
    return QSize(int(float(screen.width()) * fWINDOW_SCALE) + 2 * CCropLabel::kBorder,
                 int(float(screen.height()) * fWINDOW_SCALE) + 2 * CCropLabel::kBorder);
}

// Reserves 430 pixels for the rest of the row and takes 80 percent of what remains: a picture 1230
// wide gives 640. At 480 the result would be 40, so the minimum of 50 applies.
int CCropWindow::CaptionFieldWidth(int pictureWidth) {
    return std::max(int(float(pictureWidth - 430) * 0.8f), 50);
}

CCropWindow::CCropWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) {
    const bool later = lumivo::isLaterForm();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize picture = PictureSize(screen ? screen->geometry().size() : QSize());
    m_iPictureWidth = picture.width();
    m_iPictureHeight = picture.height();

    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowIcon(QIcon::fromTheme("ProgrammSymbol"));
    setWindowTitle(tr("Crop Window Title"));
    if (!later)
        setWindowOpacity(1.0);

    const int button = later ? 26 : 30;
    const QSize dialogButton(later ? 76 : 106, 34);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    _gui::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const auto row = [layout]() {
        auto* r = new QHBoxLayout;
        r->setSpacing(20);
        _gui::AdjustLayout(r);
        layout->addLayout(r);
        return r;
    };

    QHBoxLayout* pictureRow = row();
    m_pLabel = new CCropLabel(this);
    // Update() renders in exactly this size, so the label and m_iPictureWidth and m_iPictureHeight
    // must stay in step.
    m_pLabel->setFixedSize(picture);
    // The label keeps this pointer, so a change in m_Data shows at the next paint without being
    // passed on.
    m_pLabel->SetCropData(&m_Data);
    pictureRow->addWidget(m_pLabel);
    connect(m_pLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);

    const auto toolButton = [this, button](const char* icon, const QString& tip) {
        auto* b = new QPushButton(this);
        b->setFixedSize(button, button);
        b->setCheckable(true);
        b->setIcon(themeIcon(icon));
        b->setToolTip(WrapToolTip(tip));
        return b;
    };
    QHBoxLayout* controls = row();
    controls->addSpacing(_gui::AdjustWidth(6));
    auto* text = new QLabel(tr("Texteingabe"), this);
    text->setFixedWidth(_gui::AdjustWidth(90));
    controls->addWidget(text, 0, Qt::AlignLeft);
    m_pSubTitle = new QLineEdit(this);
    m_pSubTitle->setFixedSize(CaptionFieldWidth(m_iPictureWidth), button);
    m_pSubTitle->setMaxLength(1000);
    m_pSubTitle->setToolTip(WrapToolTip(tr("tooltip Crop Window SubTitle")));
    controls->addWidget(m_pSubTitle);
    connect(m_pSubTitle, &QLineEdit::textChanged, this, &CCropWindow::OnSubTitleChanged);
    m_pBackground = toolButton("CropTextBackground", tr("tooltip Crop Window Background"));
    controls->addWidget(m_pBackground, 1);
    connect(m_pBackground, &QPushButton::toggled, this, &CCropWindow::OnBackgroundChanged);
    controls->addSpacing(_gui::AdjustWidth(50));

    m_pSizeGroup = new QButtonGroup(this);
    m_pSizeGroup->setExclusive(true);
    const char* const sizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    const QString sizeTips[3] = {tr("tooltip Crop Window Font Small"), tr("tooltip Crop Window Font Normal"),
                                 tr("tooltip Crop Window Font Large")};
    for (int i = 0; i < 3; ++i) {
        m_pSizeButtons[i] = toolButton(sizeIcons[i], sizeTips[i]);
        // The button id is stored as the caption size and later selects the font divisor, so the
        // ids must remain 0 to 2 from small to large.
        m_pSizeGroup->addButton(m_pSizeButtons[i], i);
        controls->addWidget(m_pSizeButtons[i], 0, Qt::AlignCenter);
    }
    // idPressed comes from the user's press and not from setChecked(), so Reset() can set the
    // buttons without calling the slots.
    connect(m_pSizeGroup, &QButtonGroup::idPressed, this, &CCropWindow::OnSizeChanged);
    controls->addSpacing(_gui::AdjustWidth(50));

    m_pPositionGroup = new QButtonGroup(this);
    m_pPositionGroup->setExclusive(true);
    // Id 0 means bottom and id 1 means top; OnPositionChanged() relies on this order.
    m_pPositionButtons[0] = toolButton("CropTextBottom", tr("tooltip Crop Window Position Bottom"));
    m_pPositionButtons[1] = toolButton("CropTextTop", tr("tooltip Crop Window Position Top"));
    for (int i = 0; i < 2; ++i) {
        m_pPositionGroup->addButton(m_pPositionButtons[i], i);
        controls->addWidget(m_pPositionButtons[i], 0, Qt::AlignCenter);
    }
    connect(m_pPositionGroup, &QButtonGroup::idPressed, this, &CCropWindow::OnPositionChanged);
    controls->addSpacing(_gui::AdjustWidth(6));

    const auto dialogButtonOf = [this, dialogButton](const QString& label, const QString& tip) {
        auto* b = new QPushButton(label, this);
        _gui::SetFixedButtonSize(b, dialogButton);
        b->setToolTip(WrapToolTip(tip));
        return b;
    };
    QHBoxLayout* buttons = row();
    buttons->addSpacing(_gui::AdjustWidth(6));
    m_pReset = dialogButtonOf(tr("Reset"), tr("tooltip Crop Window Reset"));
    buttons->addWidget(m_pReset, 1, Qt::AlignLeft);
    m_pSave = dialogButtonOf(tr("Speichern"), tr("tooltip Crop Window Speichern"));
    buttons->addWidget(m_pSave, 1, Qt::AlignRight);
    m_pCancel = dialogButtonOf(tr("Abbrechen"), tr("tooltip Crop Window Abbrechen"));
    buttons->addWidget(m_pCancel, 0, Qt::AlignRight);
    buttons->addSpacing(_gui::AdjustWidth(6));
    connect(m_pReset, &QPushButton::clicked, this, &CCropWindow::OnResetClicked);
    connect(m_pSave, &QPushButton::clicked, this, &CCropWindow::OnSaveClicked);
    connect(m_pCancel, &QPushButton::clicked, this, &CCropWindow::OnCancelClicked);

    m_pSave->setFocus();
    // Comes last because it touches the label, the text field and the buttons, which must all
    // exist by then.
    Reset();
}

void CCropWindow::SetDecisionHook(DecisionHook hook) { s_DecisionHook = std::move(hook); }

// Blocks until the dialog is closed. Any outcome but Accepted returns the untouched default
// result; only the accepted path clears bNotAccepted.
SCropResult CCropWindow::Show() {
    SCropResult result;
    if (!m_pLabel || (s_DecisionHook ? s_DecisionHook(this) : exec()) != QDialog::Accepted)
        return result;
    // Without a real selection the rectangle fields keep their defaults, so the caller has to look
    // at bHasSelection first.
    if (m_pLabel->HasSelection()) {
        result.data.bHasSelection = true;
        result.data.rcSelection = m_pLabel->GetSelectionRel();
    }
    result.data.strCaption = m_Data.strCaption;
    result.data.bCaptionBackground = m_Data.bCaptionBackground;
    result.data.strFontFamily = m_Data.strFontFamily;
    result.data.iCaptionSize = m_Data.iCaptionSize;
    result.data.bCaptionAtBottom = m_Data.bCaptionAtBottom;
    result.bNotAccepted = false;
    return result;
}

// Restores data, label and controls but draws nothing; the caller has to run Update() when the
// window is already visible.
void CCropWindow::Reset() {
    // The data goes first, since the background button below takes its state from it.
    m_Data.Reset();
    m_pLabel->Reset();
    // The controls show the defaults without reporting them back one by one.
    const QSignalBlocker blockText(m_pSubTitle);
    const QSignalBlocker blockBackground(m_pBackground);
    m_pSubTitle->clear();
    m_pBackground->setChecked(m_Data.bCaptionBackground);
    // These two are set outright, not read from m_Data, so bottom and medium must match the
    // defaults that m_Data.Reset() gives. The exclusive groups release the other buttons.
    m_pPositionButtons[0]->setChecked(true);
    m_pSizeButtons[1]->setChecked(true);
}

// Renders the preview anew and passes it to the label. Where no result or buffer is available, or
// the first render call fails, it returns early and the label keeps its previous picture.
void CCropWindow::Update() {
    const unsigned short* image = nullptr;
    int width = 0, height = 0;
    if (!m_ResultSource || !m_ResultSource(image, width, height) || !image || width < 1 || height < 1)
        return;
    // One element per pixel of the label's size; the QImage below reads the buffer as rows of 4 *
    // width bytes.
    if (!m_Picture.Create(unsigned(m_iPictureWidth) * unsigned(m_iPictureHeight)))
        return;
    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
    const MP_DisplayConversion* display = SeriesDisplayConversion();
    // The frame is known only after a render call. The first call here covers the whole image (0,
    // 0, 1, 1) just to learn it, and the second draws with the selection, which by then has a
    // frame to relate to.
    if (lumivo::isLaterForm()) {
        // the later form learns the frame first, places the selection in it, then draws with it
        if (!MP_UI_previewCropView(m_iPictureWidth, m_iPictureHeight, m_Picture, width, height, image, 0.f,
                                   0.f, 1.f, 1.f, &left, &top, &right, &bottom, display))
            return;
        m_pLabel->SetImageFrameRel(_hlp::SRangedRectRel(left, top, right, bottom));
        m_pLabel->Update();
        const _hlp::SRangedRectRel sel = m_pLabel->GetSelectionRel();
        MP_UI_previewCropView(m_iPictureWidth, m_iPictureHeight, m_Picture, width, height, image, sel.Left(),
                              sel.Top(), sel.Right(), sel.Bottom(), nullptr, nullptr, nullptr, nullptr,
                              display);
    } else {
        // One call does both jobs: it draws with the selection as it stands and reports the frame
        // afterwards. On the first run there is no frame yet, so GetSelectionRel() gives the whole
        // image.
        const _hlp::SRangedRectRel sel = m_pLabel->GetSelectionRel();
        if (!MP_UI_previewCropView(m_iPictureWidth, m_iPictureHeight, m_Picture, width, height, image,
                                   sel.Left(), sel.Top(), sel.Right(), sel.Bottom(), &left, &top, &right,
                                   &bottom, display))
            return;
        // The frame must be set before Update() places the handles; with an empty frame that call
        // does nothing.
        m_pLabel->SetImageFrameRel(_hlp::SRangedRectRel(left, top, right, bottom));
        m_pLabel->Update();
    }
    // QImage only wraps this memory, so m_Picture must not be recreated while the image is in use.
    QImage picture(static_cast<unsigned char*>(m_Picture), m_iPictureWidth, m_iPictureHeight,
                   4 * m_iPictureWidth, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&picture);
    m_pLabel->setPixmap(creator.m_Pixmap);
    // Paints at once instead of waiting for the event loop, so a drag shows each step.
    repaint();
}

// Draws the caption over the painter's whole device and without the dark box. The font follows the
// device's shorter side, so the proportions match the preview: medium is 36 points at a height of
// 1080 and 18 at 540.
void CCropWindow::DrawText(QPainter& painter, const SCropData& data) const {
    const QPaintDevice* device = painter.device();
    if (!device)
        return;
    const int width = device->width(), height = device->height();
    if (width <= 0 || height <= 0)
        return;
    _hlp::SRangedRect<int> rect;
    rect.SetRange(_hlp::SRange<int>(0, width), _hlp::SRange<int>(0, height));
    rect.Set(0, 0, width, height);
    m_pLabel->DrawText(painter, rect, data, false);
}

void CCropWindow::OnUpdate() { Update(); }

void CCropWindow::OnBackgroundChanged(bool bChecked) {
    m_Data.bCaptionBackground = bChecked;
    Update();
}

// Runs on each edit of the text, so each typed character renders the preview again.
void CCropWindow::OnSubTitleChanged(QString strSubTitle) {
    m_Data.strCaption = strSubTitle;
    Update();
}

void CCropWindow::OnSizeChanged(int iButtonId) {
    // Other ids leave the stored size as it was, which keeps it a valid index for the label's font
    // table.
    if (iButtonId >= 0 && iButtonId <= 2)
        m_Data.iCaptionSize = iButtonId;
    Update();
}

void CCropWindow::OnPositionChanged(int iButtonId) {
    if (iButtonId == 0 || iButtonId == 1)
        m_Data.bCaptionAtBottom = iButtonId == 0;
    Update();
}

void CCropWindow::OnResetClicked() {
    // The reset empties the selection's frame, so the Update() after it takes the whole image as
    // the new selection.
    Reset();
    Update();
}

// Both only set the result code and close the dialog; Show() collects the data afterwards.
void CCropWindow::OnSaveClicked() { accept(); }
void CCropWindow::OnCancelClicked() { reject(); }

void CCropWindow::showEvent(QShowEvent* event) {
    // The constructor renders nothing, so the first picture is made here, before the window
    // appears.
    Update();
    QDialog::showEvent(event);
}
