#pragma once
// The exposure panel: one row per image of the current series (at most five), through which the user
// switches images on and off, deletes them, weighs them and picks a picture or weight map to display.
// It owns no image data; every action leaves as a row signal that the main window handles.

#include "hdrdockwidget.h"
#include "project.h"

class CExposureSeries;
class HDRExposureGroupBox;
class QComboBox;
class QGroupBox;

class HDRExposureDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
  public:
    static constexpr int kRows = 5;

    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    /// Shows a series in the rows; with picturesOnly only the shown images' pictures are redrawn.
    void UpdateDisplay(CExposureSeries* series, bool picturesOnly);
    /// Clears the selected flag of each row that shows an image of the series.
    void ClearAllSelectedStates(CExposureSeries* series);
    /// Scrolls the panel to its top.
    void ScrollToCenter();
    /// Kept for the theme switch; the rows carry no weight colours.
    void ClearAllWeightColors() {}

    HDRExposureGroupBox* Row(int i) const { return i >= 0 && i < kRows ? m_pRows[i] : nullptr; }
    QComboBox* PresetComboBox() const { return m_pPresetComboBox; }
    unsigned int ShownRowCount() const { return m_uiShownRows; }
    QString StoredTitle() const { return m_Title; }

  public slots:
    void resetLabelHighlights();
    void ResetPresetToIndex(int index);

  private:
    HDRExposureGroupBox* m_pRows[kRows] = {};
    unsigned int m_uiShownRows = 0;
    QGroupBox* m_pPresetGroupBox = nullptr;
    QComboBox* m_pPresetComboBox = nullptr;
};
