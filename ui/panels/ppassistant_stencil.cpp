// The sensor-dust group: the first program's changes reach no calculation, and the thumbnails are left
// alone; the later program's buttons hand the painter and its switch to the main window.
#include "ppassistant_stencil.h"

#include "buildform.h"
#include "hdrdialogs.h"
#include "hdrslider.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Builds one of two user interfaces, depending on the program's form. The first form has three
// switches, two of which show or hide a slider, and its handlers end in a change notice. The later
// form has a button that asks for the painter window and a switch for the correction, and both
// report through signals instead. Only buildPainterButtons() creates m_pStencilActiveButton, so
// the other methods test that pointer to tell which form they are in.
HDRPPStencilAssistant::HDRPPStencilAssistant(Values& values, PresetSource preset, QWidget* parent)
    : HDRPPAssistant(tr("Kratzer/Sensorverunreinigungen"), values, std::move(preset), parent) {
    setMaximumWidth(290);
    setToolTip(WrapToolTip(tr("tooltip Kratzer & Sensorfehler")));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    if (lumivo::isLaterForm())
        buildPainterButtons(row);
    else
        buildSwitches(layout, row);
    setVisible(false);
}

// First form only. The quality slider belongs to the open button and the variation slider to the
// "?" button; both sliders start hidden because their buttons start unchecked.
void HDRPPStencilAssistant::buildSwitches(QVBoxLayout* layout, QHBoxLayout* row) {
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
        // Set before the sliders are connected further down, so the start position sends no
        // notice.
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
}

// Later form only. No sliders and no variation or show button are created here, so code that uses
// those must not run in this form.
void HDRPPStencilAssistant::buildPainterButtons(QHBoxLayout* row) {
    // Not checkable, unlike its counterpart in the first form: each click is a new request, and
    // there is no open state to keep.
    m_pStencilOpenButton = new QPushButton(tr("Korrekturfenster Öffnen"), this);
    m_pStencilOpenButton->setFixedHeight(22);
    m_pStencilOpenButton->setToolTip(WrapToolTip(tr("tooltip Korrekturfenster Öffnen")));
    row->addWidget(m_pStencilOpenButton);
    m_pStencilActiveButton = new QPushButton(this);
    m_pStencilActiveButton->setIcon(QIcon::fromTheme("StencilView"));
    m_pStencilActiveButton->setFixedSize(22, 22);
    m_pStencilActiveButton->setCheckable(true);
    // The correction starts switched on. Nothing is emitted for this, as the button is not yet
    // connected and setChecked() does not emit clicked anyway.
    m_pStencilActiveButton->setChecked(true);
    m_pStencilActiveButton->setToolTip(WrapToolTip(tr("tooltip Stencil an/aus")));
    row->addWidget(m_pStencilActiveButton);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this,
            &HDRPPStencilAssistant::stencilOpenButtonClicked);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &HDRPPStencilAssistant::stencilActiveButtonClicked);
}

// Shows a state that was decided elsewhere. It does not emit stencilActiveChanged(), so the caller
// gets no echo of its own change; in the first form it does nothing.
void HDRPPStencilAssistant::SetStencilActive(bool active) {
    if (!m_pStencilActiveButton)
        return;
    const QSignalBlocker block(m_pStencilActiveButton);
    m_pStencilActiveButton->setChecked(active);
}

void HDRPPStencilAssistant::SetPainterAvailable(bool available) {
    // In the first form the open button is a plain switch that needs no painter, so it stays
    // enabled whatever is passed. In the later form only opening is blocked, while the on/off
    // switch stays usable.
    if (m_pStencilActiveButton)
        m_pStencilOpenButton->setEnabled(available);
}

void HDRPPStencilAssistant::stencilOpenButtonClicked() {
    // The same slot serves both forms. The later form must leave here, because the quality slider
    // used below was never created for it.
    if (m_pStencilActiveButton) {
        emit stencilPainterRequested();
        return;
    }
    // The button has already toggled when clicked arrives, so the slider follows the new state:
    // shown when checked, hidden when not. Hiding it does not change its position.
    m_pStencilQualitySlider->setVisible(m_pStencilOpenButton->isChecked());
    notifyChange(false);
}

void HDRPPStencilAssistant::stencilActiveButtonClicked() {
    // Sends the state after the click. There is no notifyChange() here, so any effect on the image
    // is up to the receiver of the signal.
    if (m_pStencilActiveButton)
        emit stencilActiveChanged(m_pStencilActiveButton->isChecked());
}

// Connected in the first form only, where the slider exists; there is no null test, so it must not
// be called in the later form.
void HDRPPStencilAssistant::stencilVariationButtonClicked() {
    m_pStencilVariationSlider->setVisible(m_pStencilVariationButton->isChecked());
    notifyChange(false);
}

// This slot and the two below only send the notice; the checked state and the positions stay in
// the widgets.
void HDRPPStencilAssistant::stencilShowButtonClicked() { notifyChange(false); }
void HDRPPStencilAssistant::stencilVariationSliderChanged() { notifyChange(false); }
void HDRPPStencilAssistant::stencilQualitySliderChanged() { notifyChange(false); }
