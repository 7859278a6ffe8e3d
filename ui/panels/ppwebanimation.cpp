// The web animation group and the panel's two export requests.
#include "ppwebanimation.h"

#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

HDRWebAnimationGroupBox::HDRWebAnimationGroupBox(QWidget* parent) : QGroupBox(tr("Web-Animationen"), parent) {
    setMaximumWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 5, 9, 9);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_pTitleEdit = new QLineEdit(this);
    m_pAuthorEdit = new QLineEdit(this);
    form->addRow(tr("Titel:"), m_pTitleEdit);
    form->addRow(tr("Autor:"), m_pAuthorEdit);
    // On the range 10..100 the slider's number is the quality itself: relative value x 90 + 10.
    m_pQualitySlider = new HDRSlider(this, tr("Jpg-Qualität"), tr("niedrig"), tr("hoch"), "", 10, 100, 10, 1,
                                     false, " ", false);
    m_pQualitySlider->SetValueF(0.778f);
    m_pQualitySlider->SetCenterValueF(0.778f);
    layout->addWidget(m_pQualitySlider);
    // The group is held to its width: the two buttons stand one above the other, each as wide as the
    // group, so that a language's longer words still fit.
    m_pSaveButton = new QPushButton(tr("Web-Animation speichern"), this);
    m_pVideoButton = new QPushButton(tr("Video speichern"), this);
    layout->addWidget(m_pSaveButton);
    layout->addWidget(m_pVideoButton);
}

int HDRWebAnimationGroupBox::JpegQuality() const {
    return std::clamp(m_pQualitySlider->GetValueInt(), 1, 100);
}

QString HDRWebAnimationGroupBox::Author() const { return m_pAuthorEdit->text(); }

QString HDRWebAnimationGroupBox::Title() const { return m_pTitleEdit->text(); }

void HDRPostProcessingDockWidget::buildWebAnimationGroup() {
    m_pWebAnimGroupBox = new HDRWebAnimationGroupBox(m_pContent);
    m_pContentLayout->addWidget(m_pWebAnimGroupBox);
    connect(m_pWebAnimGroupBox->SaveButton(), &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    connect(m_pWebAnimGroupBox->VideoButton(), &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked);
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked() {
    if (m_pWebAnimGroupBox)
        emit webAnimationRequested(m_pWebAnimGroupBox->JpegQuality(), m_pWebAnimGroupBox->Author(),
                                   m_pWebAnimGroupBox->Title());
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked() {
    if (m_pWebAnimGroupBox)
        emit videoRequested(m_pWebAnimGroupBox->JpegQuality(), m_pWebAnimGroupBox->Author(),
                            m_pWebAnimGroupBox->Title());
}
