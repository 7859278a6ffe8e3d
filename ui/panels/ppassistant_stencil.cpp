// The sensor-dust group: its changes reach no calculation, and the thumbnails are left alone.
#include "ppassistant_stencil.h"

#include "hdrdialogs.h"
#include "hdrslider.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

HDRPPStencilAssistant::HDRPPStencilAssistant(Values& values, PresetSource preset, QWidget* parent)
    : HDRPPAssistant(tr("Kratzer/Sensorverunreinigungen"), values, std::move(preset), parent) {
    setMaximumWidth(290);
    setToolTip(WrapToolTip(tr("tooltip Kratzer & Sensorfehler")));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pStencilOpenButton = new QPushButton(tr("Korrektur aktivieren"), this);
    m_pStencilOpenButton->setFixedHeight(22);
    m_pStencilVariationButton = new QPushButton(QStringLiteral("?"), this);
    m_pStencilVariationButton->setFixedSize(20, 22);
    m_pStencilShowButton = new QPushButton(this);
    m_pStencilShowButton->setIcon(QIcon::fromTheme("StructureShowDetection"));
    m_pStencilShowButton->setFixedSize(20, 22);
    for (QPushButton* button : {m_pStencilOpenButton, m_pStencilVariationButton, m_pStencilShowButton}) {
        button->setCheckable(true);
        row->addWidget(button);
    }
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &HDRPPStencilAssistant::stencilOpenButtonClicked);
    connect(m_pStencilVariationButton, &QPushButton::clicked, this,
            &HDRPPStencilAssistant::stencilVariationButtonClicked);
    connect(m_pStencilShowButton, &QPushButton::clicked, this, &HDRPPStencilAssistant::stencilShowButtonClicked);

    // The English window shows no German text, so these are translated too.
    const auto makeSlider = [&](const QString& name) {
        auto* slider = new HDRSlider(this, name, tr("gering"), tr("hoch"), QStringLiteral(" "), 0, 100, 10, 1, false,
                                     "stop:0 #1f1f1f, stop:1 #dfdfdf", false);
        layout->addWidget(slider);
        slider->hide();
        slider->SetValueF(0.5f);
        slider->SetCenterValueF(0.5f);
        return slider;
    };
    m_pStencilQualitySlider = makeSlider(tr("Qualität"));
    m_pStencilVariationSlider = makeSlider(tr("Helligkeit"));
    connect(m_pStencilQualitySlider, &HDRSlider::valueUpdated, this,
            &HDRPPStencilAssistant::stencilQualitySliderChanged);
    connect(m_pStencilVariationSlider, &HDRSlider::valueUpdated, this,
            &HDRPPStencilAssistant::stencilVariationSliderChanged);
    setVisible(false);
}

void HDRPPStencilAssistant::stencilOpenButtonClicked() {
    m_pStencilQualitySlider->setVisible(m_pStencilOpenButton->isChecked());
    notifyChange(false);
}

void HDRPPStencilAssistant::stencilVariationButtonClicked() {
    m_pStencilVariationSlider->setVisible(m_pStencilVariationButton->isChecked());
    notifyChange(false);
}

void HDRPPStencilAssistant::stencilShowButtonClicked() { notifyChange(false); }
void HDRPPStencilAssistant::stencilVariationSliderChanged() { notifyChange(false); }
void HDRPPStencilAssistant::stencilQualitySliderChanged() { notifyChange(false); }
