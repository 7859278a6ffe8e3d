/*
 * Shows one image of the series as a row of widgets and turns what the user does there into
 * signals that carry the image pointer. SetExposure fills or empties the row, DrawPictures renders
 * both thumbnails through ExposureThumbnail, and the slots emit on behalf of m_pExposure, the
 * pointer they share. The row changes no image itself; that is left to the receivers of the
 * signals, and a later SetExposure brings the new state back into the widgets. Slider values set
 * there must not return as user input, so the sliders are blocked while they are filled.
 */
#include "hdrexposuregroupbox.h"

#include "colourprofile.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrexposurelabel.h"
#include "hdrpixmapcreator.h"
#include "hdrslider.h"
#include "hdrstylecodes.h"
#include "MP_render.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <vector>

// No image, an empty box, a missing pixel buffer and an empty preview each give a null pixmap, so
// DrawPictures can pass the result on unchecked.
QPixmap ExposureThumbnail(const CExposure* exposure, QSize box, bool weightmap) {
    if (!exposure || box.width() < 1 || box.height() < 1)
        return QPixmap();
    const int sw = exposure->GetPreviewWidth(), sh = exposure->GetPreviewHeight();
    const unsigned short* pixels = weightmap ? exposure->GetPreviewWeightmap() : exposure->GetPreviewBuffer();
    if (!pixels || sw < 1 || sh < 1)
        return QPixmap();
    // GetScaledSize receives the box and overwrites it with the picture's size. The result is
    // tested again because the buffer and the row length are computed from it.
    int w = box.width(), h = box.height();
    IExposure::GetScaledSize(w, h, unsigned(sw), unsigned(sh));
    if (w < 1 || h < 1)
        return QPixmap();
    std::vector<unsigned int> argb(size_t(w) * size_t(h), 0xff000000u);
    if (weightmap)
        MP_UI_previewWeightmap(w, h, w, sw, sh, 0.f, 0.f, float(sw), float(sh), pixels,
                               exposure->GetPreviewManualWeightmap(), argb.data());
    else
        MP_UI_previewColorSimple(w, h, w, sw, sh, 0.f, 0.f, float(sw), float(sh), pixels, argb.data(),
                                 colourprofile::DisplayConversion(exposure->GetColourSpace()));
    // QImage wraps the vector without copying, so argb must stay alive until the creator has made
    // the pixmap. A row takes four bytes per pixel: a width of 100 gives 400.
    QImage image(reinterpret_cast<const uchar*>(argb.data()), w, h, w * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    return creator.m_Pixmap;
}

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* parent) : QGroupBox(parent) {
    // clicked fires for user input but not for setChecked, so SetExposure can tick the box without
    // activating the image again.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    setMaximumWidth(260);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->setContentsMargins(4, 5, 4, 5);
    column->setSpacing(5);

    auto* pictures = new QHBoxLayout;
    pictures->setContentsMargins(0, 1, 0, 1);
    pictures->setSpacing(2);
    m_pPictureLabel = new HDRExposureLabel(this);
    m_pPictureLabel->setToolTip(WrapToolTip(tr("tooltip Belichtungsreihenbild")));
    m_pWeightmapLabel = new HDRExposureLabel(this);
    m_pWeightmapLabel->setToolTip(WrapToolTip(tr("tooltip Gewichtungsbild")));
    pictures->addWidget(m_pPictureLabel);
    pictures->addWidget(m_pWeightmapLabel);
    // Both labels share one slot, which tells them apart by sender().
    connect(m_pPictureLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    connect(m_pWeightmapLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    column->addLayout(pictures);

    auto* flags = new QHBoxLayout;
    flags->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    SetCodedStyleSheet(m_pMasterLabel, "font-weight: bold; color: #STYLE_TEXTCOLOR+2;");
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(WrapToolTip(tr("tooltip Synthetisch checkbox")));
    m_pSyntheticCheckBox->hide();
    m_pDeleteButton = new QPushButton(QIcon::fromTheme("ExposureDelete"), QString(), this);
    m_pDeleteButton->setMaximumSize(18, 18);
    m_pDeleteButton->setToolTip(WrapToolTip(tr("Bild entfernen")));
    flags->addWidget(m_pMasterLabel);
    flags->addWidget(m_pSyntheticCheckBox);
    flags->addStretch();
    flags->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    column->addLayout(flags);

    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), "%", 0, 100, 5,
                                    1, false, "stop:0 #3f3f3f, stop:1 #bfbfbf", false);
    m_pWeightSlider->SetCenterValueF(0.5f);
    m_pWeightSlider->setToolTip(WrapToolTip(tr("tooltip Global weight slider")));
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    column->addWidget(m_pWeightSlider);
    m_pExposureValueSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), "%", -100,
                                           100, 10, 1, false, "stop:0 #0f0f0f, stop:1 #efefef", false);
    m_pExposureValueSlider->SetCenterValueInt(0);
    m_pExposureValueSlider->setToolTip(WrapToolTip(tr("tooltip EV slider")));
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);
    column->addWidget(m_pExposureValueSlider);

    // Gives a row that was never filled some height; the first full SetExposure hides it, and
    // nothing here shows it again.
    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    m_pSpacer->setStyleSheet("QWidget { background: transparent; }");
    column->addWidget(m_pSpacer);

    m_pSyntheticCheckBox->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
    adjustSize();
}

void HDRExposureGroupBox::DrawPictures() {
    m_pPictureLabel->setPixmap(ExposureThumbnail(m_pExposure, m_pPictureLabel->size(), false));
    m_pWeightmapLabel->setPixmap(ExposureThumbnail(m_pExposure, m_pWeightmapLabel->size(), true));
}

// A full call replaces the stored image and refreshes every widget. With picturesOnly a null image
// is ignored and titles, flags and sliders keep their state.
void HDRExposureGroupBox::SetExposure(CExposure* exposure, bool picturesOnly) {
    if (picturesOnly) {
        if (exposure) {
            // Only the pictures are redrawn; the stored image stays as it was.
            CExposure* const kept = m_pExposure;
            // DrawPictures reads m_pExposure, so the image is swapped in for the drawing and the
            // old one put back; the row's signals go on naming the stored image.
            m_pExposure = exposure;
            DrawPictures();
            m_pExposure = kept;
        }
        return;
    }
    m_pSpacer->hide();
    m_pExposure = exposure;
    if (exposure) {
        show();
        // Making a group box checkable also checks it, and setChecked has no effect on one that is
        // not checkable. The active state therefore has to be set after this line.
        setCheckable(true);
        setChecked(exposure->IsActive());
        setEnabled(true);
        setTitle(exposure->GetFileName());
        const bool on = isChecked();
        m_pMasterLabel->setVisible(exposure->IsMaster());
        m_pSyntheticCheckBox->hide();
        m_pSyntheticCheckBox->setText(tr("Synthetisch"));
        m_pSyntheticCheckBox->setChecked(exposure->IsSynthetic());
        // The master image offers no delete button; for the others it is usable only while the
        // image is active.
        m_pDeleteButton->setVisible(!exposure->IsMaster());
        m_pDeleteButton->setEnabled(on);
        for (HDRExposureLabel* label : {m_pPictureLabel, m_pWeightmapLabel}) {
            label->show();
            label->setEnabled(on);
        }
        DrawPictures();
        for (HDRSlider* slider : {m_pWeightSlider, m_pExposureValueSlider}) {
            slider->show();
            slider->SetEnabled(on);
        }
        // Both blockers last until the return below, so loading the values does not emit
        // globalWeightChanged or synExposureValueChanged for the image just shown.
        const QSignalBlocker b1(m_pWeightSlider), b2(m_pExposureValueSlider);
        m_pWeightSlider->SetValueF(exposure->GetGlobalWeight());
        m_pExposureValueSlider->SetValueF(exposure->GetExposureValue());
        return;
    }
    hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
    setTitle(QString());
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox->show();
    m_pSyntheticCheckBox->setChecked(false);
    m_pDeleteButton->show();
    m_pDeleteButton->setEnabled(true);
    m_pPictureLabel->clear();
    m_pWeightmapLabel->clear();
    // An empty row's sliders go to 0.5, the centre given to the weight slider in the constructor,
    // again without emitting.
    for (HDRSlider* slider : {m_pWeightSlider, m_pExposureValueSlider}) {
        slider->SetEnabled(true);
        const QSignalBlocker block(slider);
        slider->SetValueF(0.5f);
    }
}

// Changes only the look of the labels; m_bSelected is kept separately and is not touched.
void HDRExposureGroupBox::SetLabelHighlights(bool picture, bool weightmap) {
    m_pPictureLabel->SetChecked(picture);
    m_pWeightmapLabel->SetChecked(weightmap);
}

// Qt has already toggled the box when this runs, but the series has not been told yet. A count of
// 1 on switching off therefore means that this row holds the last active image, and the tick is
// put back without any signal.
void HDRExposureGroupBox::activateClicked(bool checked) {
    // The last active image of the series stays active.
    if (!checked && g_pExposureSeries && g_pExposureSeries->GetNumActive() == 1) {
        const QSignalBlocker block(this);
        setChecked(true);
        return;
    }
    // The image is activated or deactivated first, then the controls follow the new state.
    emit activateExposure(m_pExposure, checked);
    m_pDeleteButton->setEnabled(checked);
    m_pWeightSlider->SetEnabled(checked);
    m_pExposureValueSlider->SetEnabled(checked);
}

// The flags are cleared before the delete signal, while m_pExposure still names an image that its
// receiver has not yet handled.
void HDRExposureGroupBox::deleteClicked() {
    emit clearSelectedStates();
    emit deleteExposure(m_pExposure);
}

// An empty row also emits, with a null pointer, after asking for the selected flags to be cleared;
// receivers must accept null.
void HDRExposureGroupBox::syntheticClicked() {
    if (!m_pExposure)
        emit clearSelectedStates();
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::labelClicked() {
    if (!m_pExposure)
        return;
    // sender() is null when the slot is called directly, so only a real label signal gets past
    // this check.
    auto* label = qobject_cast<HDRExposureLabel*>(sender());
    if (!label)
        return;
    // This must come before m_bSelected is set, because the owner's clearing covers this row too
    // and would wipe the new value. A label that was unchecked before the click then gives true, a
    // checked one false.
    emit clearSelectedStates();
    // The label toggles after this slot, so its current state is the one before the click.
    m_bSelected = !label->IsChecked();
    // The signal goes out for selecting and deselecting alike; m_bSelected already holds the new
    // state at that moment.
    if (label == m_pPictureLabel)
        emit displayExposureColour(m_pExposure);
    else
        emit displayExposureWeightmap(m_pExposure);
}

void HDRExposureGroupBox::sliderWeightValueChanged() {
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pWeightSlider->GetValueF());
}

// Besides an image this needs the slider as sender, so a direct call emits nothing.
void HDRExposureGroupBox::sliderSynExposureValueChanged() {
    if (m_pExposure && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->GetValueF());
}
