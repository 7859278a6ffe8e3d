// The HDR presets and the smoothing presets of the HDR operator panel.
#include "hdroperatordockwidget.h"

#include "buildform.h"
#include "hdroperatorpresets.h"
#include "hdrslider.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

// Applies HDR presets to the panel and keeps preset combo, operator list, sliders and smoothing
// combo in step. Choosing a preset writes its slider values, selects its operator, refills the
// smoothing combo and requests one recalculation; choosing a smoothing writes only slot 4 and
// moves the preset combo to the custom entry. Programmatic changes of sliders and combos are
// mostly made with signals blocked, so that one choice doesn't set off a chain of handlers. The
// listed operator count must be known before the preset combo is filled, because it decides which
// presets are offered.
void HDROperatorDockWidget::FillPresetComboBox() {
    auto* layout = new QVBoxLayout(m_pPresetGroupBox);
    layout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new QComboBox(m_pPresetGroupBox);
    if (!lumivo::isLaterForm())
        m_pPresetComboBox->setFixedWidth(282);
    m_pPresetComboBox->setMaxVisibleItems(41);
    size_t count = 0;
    const SHDRPreset* presets = HDRPresets(&count);
    m_pPresetComboBox->addItem(tr(presets[0].name), QVariant());
    // The rows are sorted by operator, so the offered entries keep their table index.
    for (size_t i = 1; i < count; ++i)
        if (int(presets[i].row) < int(m_uiListedCount))
            m_pPresetComboBox->addItem(tr(presets[i].name), QVariant());
    layout->addWidget(m_pPresetComboBox);
    // Selected before the connection is made, so the first selection doesn't run
    // comboBoxIndexChanged() while the panel is still being built.
    ResetPreset();
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::comboBoxIndexChanged);
}

void HDROperatorDockWidget::ResetPreset() { m_pPresetComboBox->setCurrentIndex(4); }

void HDROperatorDockWidget::comboBoxIndexChanged(int index) {
    size_t count = 0;
    const SHDRPreset* presets = HDRPresets(&count);
    if (index < 0 || size_t(index) >= count)
        return;
    const int op = int(presets[index].row);
    // The custom entry has row -1 and ends here: sliders and operator stay as they are and no
    // recalculation is requested.
    if (op < 0 || op >= int(m_uiListedCount))
        return;
    // Entry 4, for example, puts 0.01, 0.5, 0, 0.5 and 0.5 into slots 0 to 4 of operator row 1.
    // Slots without a slider are skipped.
    for (unsigned int slot = 0; slot < 5; ++slot)
        if (HDRSlider* slider = Slider(unsigned(op), slot)) {
            const QSignalBlocker block(slider);
            slider->SetValueF(presets[index].values[slot]);
        }
    m_pList->setCurrentRow(op);
    // Called explicitly because setCurrentRow() emits nothing when the row is already current. It
    // reads the current row and the slot 4 slider, so both must be set by now.
    updateSmoothingComboBox();
    emit operatorUpdated();
}

bool HDROperatorDockWidget::IsChangedToPreset() const {
    size_t count = 0;
    const SHDRPreset* presets = HDRPresets(&count);
    const int index = m_pPresetComboBox->currentIndex();
    if (index < 0 || size_t(index) >= count)
        return true;
    const int op = int(presets[index].row);
    // The custom entry's row -1 always ends here, so the panel never counts as matching it.
    if (op < 0 || op != m_pList->currentRow())
        return true;
    for (unsigned int slot = 0; slot < 5; ++slot)
        if (const HDRSlider* slider = Slider(unsigned(op), slot))
            if (slider->GetValueF() != presets[index].values[slot])
                return true;
    return false;
}

void HDROperatorDockWidget::updateSmoothingComboBox() {
    const int row = m_pList->currentRow();
    const QListWidgetItem* item = m_pList->currentItem();
    m_pSmoothingGroupBox->setTitle(item ? tr("Glättung (%1)").arg(item->text()) : tr("Glättung"));
    // Clearing and refilling change the current index; unblocked, that would look like a choice by
    // the user.
    const QSignalBlocker block(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0);
    const float* values = HDRSmoothingValues(row);
    if (!values) {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    const char* const names[4] = {QT_TR_NOOP("scharf"), QT_TR_NOOP("normal"), QT_TR_NOOP("weich"),
                                  QT_TR_NOOP("sehr weich")};
    for (int i = 0; i < 4; ++i)
        m_pSmoothingComboBox->addItem(tr(names[i]), double(values[i]));
    const HDRSlider* smoothing = Slider(unsigned(row), 4);
    if (!smoothing)
        return;
    // Value i sits at entry i + 1, behind "individuell": 0.25 in row 1 matches i = 1 and selects
    // entry 2, "normal". Without a match the combo stays on entry 0, which became current when it
    // was added to the empty combo.
    for (int i = 0; i < 4; ++i)
        if (std::fabs(smoothing->GetValueF() - values[i]) <= 0.01f) {
            m_pSmoothingComboBox->setCurrentIndex(i + 1);
            break;
        }
}

void HDROperatorDockWidget::smoothingSelected(int index) {
    // Entry 0 carries no usable smoothing, only the marker -1, so it leaves the slider alone.
    if (index < 1)
        return;
    const int row = m_pList->currentRow();
    if (row < 0)
        return;
    if (HDRSlider* smoothing = Slider(unsigned(row), 4)) {
        const QSignalBlocker block(smoothing);
        smoothing->SetValueF(m_pSmoothingComboBox->itemData(index).toFloat());
    }
    {
        const QSignalBlocker block(m_pPresetComboBox);
        m_pPresetComboBox->setCurrentIndex(0);
    }
    emit operatorUpdated();
}
