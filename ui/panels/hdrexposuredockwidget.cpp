/*
 * Builds a dock panel with a weight preset selector, hidden at construction, above a fixed set of
 * exposure rows, and fills those rows from an exposure series. The constructor creates every row
 * once; UpdateDisplay then only hands exposures or null to the existing rows, so it can run
 * repeatedly without rebuilding the layout. The preset travels through the project settings as a
 * combo box index, and setting it from code stays silent. A row's request to clear the selection
 * comes back to the panel, which resets the flag on the rows in use.
 */
#include "hdrexposuredockwidget.h"

#include "buildform.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrexposuregroupbox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The weight presets' names; the entry index is what projects store.
const char* const WEIGHT_PRESETS[] = {
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset custom"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset equal"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Luminance"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Congruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset LuminanceCongruence"),
};

} // namespace

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {
    // The form is read once here, so sizes and spacing stay as built for the widget's lifetime.
    const bool later = lumivo::isLaterForm();
    const int rowWidth = m_pContent->width() - 20;
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(later ? 5 : 14);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    if (!later)
        m_pContentLayout->addSpacing(15);

    m_pPresetGroupBox = new QGroupBox(tr("HDR WeightPresets"), m_pContent);
    m_pPresetGroupBox->setToolTip(WrapToolTip(tr("tooltip HDRWeightPreset Groupbox")));
    m_pPresetGroupBox->setFixedHeight(later ? 50 : 60);
    if (!later)
        m_pPresetGroupBox->setFixedWidth(rowWidth);
    auto* presetLayout = new QVBoxLayout(m_pPresetGroupBox);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new QComboBox(m_pPresetGroupBox);
    if (!later)
        m_pPresetComboBox->setMaximumWidth(270);
    m_pPresetComboBox->setMaxVisibleItems(10);
    // The position in the table becomes the combo index, and tr() finds the texts because the
    // table marks them with this class's name as context.
    for (const char* name : WEIGHT_PRESETS)
        m_pPresetComboBox->addItem(tr(name), QVariant());
    // Must follow the filling loop: in an empty combo box index 1 would select nothing. It picks
    // the "equal" entry.
    ResetPresetToIndex(1);
    presetLayout->addWidget(m_pPresetComboBox);
    m_pContentLayout->addWidget(m_pPresetGroupBox);
    m_pPresetGroupBox->hide();

    for (HDRExposureGroupBox*& row : m_pRows) {
        row = new HDRExposureGroupBox(m_pContent);
        m_pContentLayout->addWidget(row);
        if (!later)
            row->setFixedWidth(rowWidth);
        row->setToolTip(WrapToolTip(tr("tooltip Belichtungsreihenbild an/aus")));
        // The global series is looked up when the signal fires, not when the row is connected, so
        // a series loaded later is the one used.
        connect(row, &HDRExposureGroupBox::clearSelectedStates, this,
                [this] { ClearAllSelectedStates(g_pExposureSeries); });
    }
    auto* spacer = new QWidget(m_pContent);
    spacer->setFixedHeight(200);
    spacer->setStyleSheet("QWidget { background: transparent; }");
    m_pContentLayout->addWidget(spacer);
}

void HDRExposureDockWidget::GetInfoText(QString& text) { text = tr("HDRExposureDockWidget"); }

void HDRExposureDockWidget::SaveProject(QSettings& settings, const QString& /*dataFolder*/) const {
    settings.setValue("ExposureDock/Preset", m_pPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings& settings, const QString& /*dataFolder*/) {
    // A project without the key gets index 0, the "custom" entry, not the constructor's 1. An
    // index beyond the list leaves no entry selected.
    ResetPresetToIndex(settings.value("ExposureDock/Preset", 0).toInt());
}

// A null series counts as an empty one. With picturesOnly, just the rows that have an exposure are
// refreshed; title, height and m_uiShownRows keep their values.
void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool picturesOnly) {
    const int count = series ? int(series->Exposures().size()) : 0;
    if (picturesOnly) {
        for (int i = 0; i < kRows && i < count; ++i)
            m_pRows[i]->SetExposure(series->Exposures()[size_t(i)], true);
        return;
    }
    if (count == 0) {
        for (HDRExposureGroupBox* row : m_pRows)
            row->SetExposure(nullptr, false);
        m_Title = tr("Belichtungsreihe");
        return;
    }
    m_uiShownRows = 0;
    for (int i = 0; i < kRows; ++i) {
        if (i < count) {
            m_pRows[i]->SetExposure(series->Exposures()[size_t(i)], false);
            ++m_uiShownRows;
        } else {
            m_pRows[i]->SetExposure(nullptr, false);
        }
    }
    // The title counts the whole series, even when it has more exposures than there are rows.
    m_Title = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, count);
    // The first row's size hint stands for all rows: a hint of 100 with 3 shown rows gives (100 +
    // 20) * 3 = 360.
    m_pContent->setFixedHeight((m_pRows[0]->sizeHint().height() + 20) * int(m_uiShownRows));
}

void HDRExposureDockWidget::ClearAllSelectedStates(CExposureSeries* series) {
    const int count = series ? int(series->Exposures().size()) : 0;
    for (int i = 0; i < kRows && i < count; ++i)
        m_pRows[i]->m_bSelected = false;
}

void HDRExposureDockWidget::resetLabelHighlights() {
    for (HDRExposureGroupBox* row : m_pRows)
        row->SetLabelHighlights(false, false);
}

void HDRExposureDockWidget::ScrollToCenter() { m_pScrollArea->verticalScrollBar()->setValue(0); }

void HDRExposureDockWidget::ResetPresetToIndex(int index) {
    // Blocks the combo box's signals until return, so listeners don't take a reset or a project
    // load for a user's choice.
    const QSignalBlocker block(m_pPresetComboBox);
    m_pPresetComboBox->setCurrentIndex(index);
}
