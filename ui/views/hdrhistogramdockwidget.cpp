/*
 * Draws histograms through the calculation core into a label and passes toggled switches and
 * clicks on as signals. RenderFrom takes the curve choice from the check boxes and the size from
 * the label, RenderHistogram does the drawing without touching the dock, and a null pixmap between
 * them means failure and leaves the old picture standing. The layout is settled in two steps: the
 * constructor puts all switches into one row, and each show event measures them again and may move
 * the last one, which also changes the dock's fixed height.
 */
#include "hdrhistogramdockwidget.h"

#include "MP_histogram.h"
#include "MP_helpers.h"
#include "hdrdialogs.h"
#include "hdrpixmapcreator.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdio>
#include <vector>

void _QLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit clicked();
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // The content keeps its own size, so the dock's height does not follow its width.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    const auto box = [this](QCheckBox*& member, const QString& text, const QString& tip, bool checked,
                            const char* sheet) {
        member = new QCheckBox(text, m_pContent);
        member->setToolTip(WrapToolTip(tip));
        // The start state is set before toggled is connected further down, so building the dock
        // emits no updateHistogram.
        member->setChecked(checked);
        if (sheet)
            member->setStyleSheet(sheet);
    };
    box(m_pLuminanceCheckBox, tr("Luminanz"), tr("tooltip Histogramm Luminanz"), true, nullptr);
    box(m_pRedCheckBox, tr("R"), tr("tooltip Histogramm Rotanteil"), true, "QCheckBox { color: red; }");
    box(m_pGreenCheckBox, tr("G"), tr("tooltip Histogramm Grünanteil"), true, "QCheckBox { color: green; }");
    box(m_pBlueCheckBox, tr("B"), tr("tooltip Histogramm Blauanteil"), true, "QCheckBox { color: blue; }");
    box(m_pCumulativeCheckBox, tr("kumulativ"), tr("tooltip Histogramm kumulativ"), false, nullptr);

    // Narrow margins and spacing: the later form's dock is only a few pixels wider than the picture.
    m_pContentLayout->setContentsMargins(4, 4, 4, 4);
    m_pSwitchRow = new QHBoxLayout;
    m_pSwitchRow->setSpacing(4);
    m_pContentLayout->addLayout(m_pSwitchRow);
    // Stays empty until FitSwitchRow moves the cumulative switch here; whether it holds an item
    // tells that method which arrangement is current.
    m_pWrapRow = new QHBoxLayout;
    m_pWrapRow->setSpacing(4);
    m_pContentLayout->addLayout(m_pWrapRow);
    for (QCheckBox* b :
         {m_pLuminanceCheckBox, m_pRedCheckBox, m_pGreenCheckBox, m_pBlueCheckBox, m_pCumulativeCheckBox}) {
        m_pSwitchRow->addWidget(b);
        connect(b, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
    }

    m_pHistogramLabel = new _QLabel(m_pContent);
    // RenderFrom asks for a picture of exactly this size, so the histogram is drawn at 270 x 160
    // and not scaled afterwards.
    m_pHistogramLabel->setFixedSize(270, 160);
    m_pContentLayout->addWidget(m_pHistogramLabel);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);

    m_pContent->adjustSize();
    setFixedHeight(m_pContent->height() + 25);
}

void HDRHistogramDockWidget::SetPixmap(const QPixmap& pixmap) { m_pHistogramLabel->setPixmap(pixmap); }

void HDRHistogramDockWidget::GetInfoText(QString& text) { text.clear(); }

QPixmap HDRHistogramDockWidget::RenderHistogram(const unsigned short* buffer, int width, int height,
                                                int pictureWidth, int pictureHeight, bool luminance, bool red,
                                                bool green, bool blue, bool cumulative) {
    if (!buffer || width < 1 || height < 1 || pictureWidth < 1 || pictureHeight < 1)
        return QPixmap();
    MP_UI_SetTime();
    // A pixel takes four bytes, so a row of 270 pixels has 1080 bytes and the pitch handed to the
    // core is 270.
    QImage image(pictureWidth, pictureHeight, QImage::Format_ARGB32);
    if (image.isNull())
        return QPixmap();
    // The core draws 0xAARRGGBB words, which is the layout of ARGB32 rows; the pitch is in pixels.
    const int result = MP_UI_calcHistogram(buffer, reinterpret_cast<unsigned int*>(image.bits()),
                                           int(image.bytesPerLine() / 4), width, height, pictureWidth,
                                           pictureHeight, luminance, red, green, blue, cumulative);
    std::printf("%11.4f ms MP_UI_calcHistogram\n", MP_UI_GetTimeDifference());
    // The image starts with undefined content, so after a failed calculation it must not reach the
    // label.
    if (result != 0)
        return QPixmap();
    HDRPixmapCreator creator(&image);
    return creator.m_Pixmap;
}

bool HDRHistogramDockWidget::RenderFrom(const unsigned short* buffer, int width, int height) {
    const QPixmap picture = RenderHistogram(buffer, width, height, m_pHistogramLabel->width(),
                                            m_pHistogramLabel->height(), m_pLuminanceCheckBox->isChecked(),
                                            m_pRedCheckBox->isChecked(), m_pGreenCheckBox->isChecked(),
                                            m_pBlueCheckBox->isChecked(), m_pCumulativeCheckBox->isChecked());
    if (picture.isNull())
        return false;
    SetPixmap(picture);
    return true;
}

void HDRHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }
void HDRHistogramDockWidget::labelClicked() { emit showHistogram(); }

void HDRHistogramDockWidget::FitSwitchRow() {
    // Only at show time are the style sheet and the fonts final. A row wider than the room would cut the
    // last switch off, so the cumulative switch then takes a row of its own.
    const QMargins margins = m_pContentLayout->contentsMargins();
    const int frame = 2 * m_pScrollArea->frameWidth();
    const int room = DockWidth() - frame - margins.left() - margins.right();
    // Five switches have four gaps. The sum counts all five even while the cumulative one sits in
    // its own row, so the answer does not depend on the present arrangement and does not flip from
    // one show to the next.
    int need = m_pSwitchRow->spacing() * 4;
    for (const QCheckBox* b :
         {m_pLuminanceCheckBox, m_pRedCheckBox, m_pGreenCheckBox, m_pBlueCheckBox, m_pCumulativeCheckBox})
        need += b->sizeHint().width();
    const bool wrap = need > room;
    // Nothing to move when the wanted arrangement is the one in place; the fixed height then stays
    // valid too.
    if (wrap == (m_pWrapRow->count() > 0))
        return;
    if (wrap) {
        // removeWidget takes the switch out of the row's layout but leaves it a child of the
        // content, so it can go straight into the other row.
        m_pSwitchRow->removeWidget(m_pCumulativeCheckBox);
        m_pWrapRow->addWidget(m_pCumulativeCheckBox);
    } else {
        m_pWrapRow->removeWidget(m_pCumulativeCheckBox);
        m_pSwitchRow->addWidget(m_pCumulativeCheckBox);
    }
    // The layout is recomputed at once, so that adjustSize measures the new rows and the fixed
    // height matches them.
    m_pContentLayout->activate();
    m_pContent->adjustSize();
    setFixedHeight(m_pContent->height() + 25);
}

void HDRHistogramDockWidget::showEvent(QShowEvent* event) {
    HDRDockWidget::showEvent(event);
    FitSwitchRow();
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent* event) {
    // Emitted before the base class handles the event, so directly connected slots run while the
    // closing is still under way.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
