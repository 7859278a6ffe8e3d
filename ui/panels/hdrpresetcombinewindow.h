#pragma once
// Builds a new user preset from two presets of the panel: the operators of A followed by those of B,
// shown as thumbnails of A, B and the combination, and kept under a name the user confirms.

#include "hdrdialogs.h"

class HDRPresetsDockWidget;
class HDRPresetGroupBox;
class QComboBox;
class QPushButton;
class QTabWidget;

class HDRPresetCombineWindow : public HDRInfoDialog {
    Q_OBJECT
  public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* dock);

    QComboBox* ComboA() const { return m_pComboA; }
    QComboBox* ComboB() const { return m_pComboB; }
    HDRPresetGroupBox* ResultTile() const { return m_pResultTile; }
    QString ResultPath() const { return m_ResultPath; }

  public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int index);
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    HDRPresetsDockWidget* m_pDock = nullptr;
    QPushButton* m_pCombineButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    QComboBox* m_pComboA = nullptr;
    QComboBox* m_pComboB = nullptr;
    HDRPresetGroupBox* m_pTileA = nullptr;
    HDRPresetGroupBox* m_pTileB = nullptr;
    HDRPresetGroupBox* m_pResultTile = nullptr;
    QString m_ResultPath;
    bool m_bConfirmed = false;
    QString m_SavedInfoText;
};
