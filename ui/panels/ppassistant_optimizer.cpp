// The optimisation assistant: toggles and trends that are saved with a project and change nothing else.
#include "ppassistant_optimizer.h"

#include "buildform.h"
#include "hdrdialogs.h"
#include "hdrslider.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Builds five toggle and slider pairs from a table and keeps each pair's checked state and trend
// in the panel's values. One index ties everything together: the look, the two slot tables, the
// widgets and the stored arrays all use the same order. User actions go through small named slots
// into buttonClicked() or sliderChanged(), which update the entry, store it and then send the
// notice. ShowValues() loads the stored state back into the widgets with their signals blocked.
struct SEntry {
    const char* text;
    const char* toolTip;
    const char* left;
    const char* right;
    const char* groove;
    const char* sliderToolTip;
};

// The order must match the indices that the named slots in the header pass on: 0 denoise, 1 gamma,
// 2 contrast, 3 colour, 4 sharpen. The strings are only marked for translation and go through tr()
// in the constructor, so the macro context has to remain the class name.
const SEntry kEntries[HDRPPOptimizerAssistant::ENTRIES] = {
    {QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "optimale Entrauschung"),
     QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "tooltip Entrauschen Optimal"),
     QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "schwächer"), QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "stärker"),
     "stop:0 #5f5f5f, stop:1 #5f5f5f", QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "tooltip Entrauschen Slider")},
    {QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "optimaler Tonwert"),
     QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "tooltip Tonwert Optimal"),
     QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "dunkel"), QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "hell"),
     "stop:0 #5f5f5f, stop:1 #5f5f5f", QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "tooltip Gamma Slider")},
    {QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "optimale Klarheit"),
     QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "tooltip Klarheit Optimal"),
     QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "schwach"), QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "stark"),
     "stop:0 #5f5f5f, stop:1 #5f5f5f", QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "tooltip Klarheit Slider")},
    {QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "optimale Dynamik"),
     QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "tooltip Farbdynamik Optimal"),
     QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "gering"), QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "hoch"),
     "stop:0 #5f5f5f, stop:1 #5f5f5f", QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "tooltip Farbdynamik Slider")},
    {QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "optimale Schärfe"),
     QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "tooltip Schärfen Optimal"),
     QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "gering"), QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "hoch"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("HDRPPOptimizerAssistant", "tooltip Schärfen Slider")},
};

using Slot = void (HDRPPOptimizerAssistant::*)();
// Position i has to hold the slot that calls buttonClicked(i). Swapping two entries would still
// compile, but a click would then store the state of another entry.
const Slot kButtonSlots[HDRPPOptimizerAssistant::ENTRIES] = {
    &HDRPPOptimizerAssistant::optimizeDenoiseButtonClicked, &HDRPPOptimizerAssistant::optimizeGammaButtonClicked,
    &HDRPPOptimizerAssistant::optimizeContrastButtonClicked, &HDRPPOptimizerAssistant::optimizeColorButtonClicked,
    &HDRPPOptimizerAssistant::optimizeSharpenButtonClicked};
// Same order rule as for the buttons: position i leads to sliderChanged(i), which reads the slider
// of entry i.
const Slot kSliderSlots[HDRPPOptimizerAssistant::ENTRIES] = {
    &HDRPPOptimizerAssistant::optimizeDenoiseSliderChanged, &HDRPPOptimizerAssistant::optimizeGammaSliderChanged,
    &HDRPPOptimizerAssistant::optimizeContrastSliderChanged, &HDRPPOptimizerAssistant::optimizeColorSliderChanged,
    &HDRPPOptimizerAssistant::optimizeSharpenSliderChanged};

} // namespace

HDRPPOptimizerAssistant::HDRPPOptimizerAssistant(Values& values, PresetSource preset, QWidget* parent)
    : HDRPPAssistant(tr("Optimierungs-Assistent"), values, std::move(preset), parent) {
    // Asked once and used for the widths, the button height and one tooltip. The later form is the
    // more compact one: five buttons of 32 pixels take 160, against 250 with 50 pixels each.
    const bool later = lumivo::isLaterForm();
    setMinimumWidth(later ? 255 : 285);
    setMaximumWidth(later ? 260 : 290);
    setToolTip(WrapToolTip(tr("tooltip Optimierungs-Assistent")));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pAllActiveButton = new QPushButton(tr("Alle aktivieren"), this);
    m_pAllActiveButton->setToolTip(WrapToolTip(tr("tooltip Optimize Alle aktivieren")));
    m_pAllInActiveButton = new QPushButton(tr("Alle abschalten"), this);
    m_pAllInActiveButton->setToolTip(WrapToolTip(tr("tooltip Optimize Alles abschalten")));
    for (QPushButton* button : {m_pAllActiveButton, m_pAllInActiveButton}) {
        button->setFixedHeight(20);
        row->addWidget(button);
    }
    layout->addSpacing(10);
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &HDRPPOptimizerAssistant::optimizeAllActiveButtonClicked);
    connect(m_pAllInActiveButton, &QPushButton::clicked, this,
            &HDRPPOptimizerAssistant::optimizeAllInActiveButtonClicked);

    for (int i = 0; i < ENTRIES; ++i) {
        SOptimizer& entry = m_Optimizers[i];
        const SEntry& look = kEntries[i];
        // the stored trend is the neutral one, so neither construction nor a check leans the optimum
        entry.fTrend = entry.fTrendStored;
        entry.pButton = new QPushButton(tr(look.text), this);
        // Only entry 1, the tone value, has a different tooltip in the later form; the others use
        // the table's text in both forms.
        entry.pButton->setToolTip(
            WrapToolTip(later && i == 1 ? tr("tooltip Gamma Optimal") : tr(look.toolTip)));
        entry.pButton->setFixedHeight(later ? 32 : 50);
        entry.pButton->setCheckable(true);
        layout->addWidget(entry.pButton);
        entry.pSlider = new HDRSlider(this, tr(look.left), tr(look.right));
        entry.pSlider->SetStyleSheet(look.groove);
        entry.pSlider->setToolTip(WrapToolTip(tr(look.sliderToolTip)));
        entry.pSlider->hide();
        // Value and centre are both 0.5, the same as the entry's fValue, so the slider position
        // agrees with a trend of 0. This happens before the connection below, so sliderChanged()
        // does not run during construction.
        entry.pSlider->SetValueF(0.5f);
        entry.pSlider->SetCenterValueF(0.5f);
        layout->addWidget(entry.pSlider);
        connect(entry.pButton, &QPushButton::clicked, this, kButtonSlots[i]);
        connect(entry.pSlider, &HDRSlider::valueUpdated, this, kSliderSlots[i]);
        // Writes the start state, unchecked with trend 0, into the panel's values. Other stored
        // values reach the widgets through ShowValues(), which has to run after they are set.
        store(i);
    }
    setVisible(false);
}

void HDRPPOptimizerAssistant::ShowValues() {
    for (int i = 0; i < ENTRIES; ++i) {
        SOptimizer& entry = m_Optimizers[i];
        // Keeps loading from looking like an edit: a slider signal would recompute the trend from
        // the slider position, store it and send a notice.
        const QSignalBlocker buttonBlocker(entry.pButton);
        const QSignalBlocker sliderBlocker(entry.pSlider);
        entry.pButton->setChecked(m_Values.optimizerChecked[i]);
        entry.fTrend = m_Values.optimizerTrend[i];
        // The reverse of sliderChanged(): a stored trend of 0.2 puts the slider at 0.5 + 0.2 =
        // 0.7.
        entry.pSlider->SetValueF(entry.fValue + entry.fTrend);
    }
}

// Copies the checked state from the button but the trend from the entry, not from the slider, so
// callers must set fTrend first.
void HDRPPOptimizerAssistant::store(int i) {
    m_Values.optimizerChecked[i] = m_Optimizers[i].pButton->isChecked();
    m_Values.optimizerTrend[i] = m_Optimizers[i].fTrend;
}

void HDRPPOptimizerAssistant::optimizeAllActiveButtonClicked() { notifyChange(false); }
void HDRPPOptimizerAssistant::optimizeAllInActiveButtonClicked() { notifyChange(false); }

// Qt toggles a checkable button before it emits clicked, so isChecked() is already the new state.
// Checking returns the trend to the neutral one; unchecking keeps the trend as it is.
void HDRPPOptimizerAssistant::buttonClicked(int i) {
    SOptimizer& entry = m_Optimizers[i];
    if (entry.pButton->isChecked())
        entry.fTrend = entry.fTrendStored;
    store(i);
    notifyChange(false);
}

void HDRPPOptimizerAssistant::sliderChanged(int i) {
    SOptimizer& entry = m_Optimizers[i];
    // The trend is the distance from the centre: a slider at 0.7 gives 0.2, one at 0.3 gives -0.2.
    // The checked state of the button is not altered by this.
    entry.fTrend = entry.pSlider->GetValueF() - entry.fValue;
    store(i);
    notifyChange(false);
}
