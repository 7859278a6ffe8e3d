#pragma once
// The frame every assistant group of the post-processing panel shares: a group box that knows the
// panel's current preset, writes its values into the panel's assistant values (saved with projects,
// read by the calculation) and ends each change in one recalculation request.

#include "hdrpostprocessingdockwidget.h"

#include <QGroupBox>

#include <functional>

class HDRPPAssistant : public QGroupBox {
    Q_OBJECT
  public:
    using Values = HDRPostProcessingDockWidget::SAssistantValues;
    /// Answers the preset the panel is bound to (null before the first one).
    using PresetSource = std::function<CPostProcessing*()>;

    HDRPPAssistant(const QString& title, Values& values, PresetSource preset, QWidget* parent);

    /// Sets the group's widgets from the panel's values (after a project opened) with their signals
    /// blocked, so nothing is recalculated and no preset is written. A group that keeps nothing in the
    /// values has nothing to show.
    virtual void ShowValues() {}

  signals:
    /// The recalculation request; the panel passes it on as its own.
    void updateCurrentPostProcessing();

  protected:
    CPostProcessing* currentPreset() const { return m_Preset ? m_Preset() : nullptr; }
    /// Marks the current preset changed (both flags, when one is bound) and requests a recalculation;
    /// with `previews` the preset thumbnails are stopped before and computed anew after it.
    void notifyChange(bool previews);

    Values& m_Values;

  private:
    PresetSource m_Preset;
};
