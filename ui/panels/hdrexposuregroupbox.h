#pragma once
// One row of the exposure panel: an image of the series with its file name, picture, weight map and
// two sliders. Every user action becomes a signal naming the image; the main window acts on it.

#include "exposure.h"

#include <QGroupBox>

class HDRExposureLabel;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

typedef float f32;

class HDRExposureGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit HDRExposureGroupBox(QWidget* parent = nullptr);

    /// Shows an image (or empties the row with null); with picturesOnly only the pictures are redrawn.
    void SetExposure(CExposure* exposure, bool picturesOnly);
    /// Highlights (or not) the picture and the weight-map label.
    void SetLabelHighlights(bool picture, bool weightmap);

    CExposure* Exposure() const { return m_pExposure; }
    HDRExposureLabel* PictureLabel() const { return m_pPictureLabel; }
    HDRExposureLabel* WeightmapLabel() const { return m_pWeightmapLabel; }
    HDRSlider* WeightSlider() const { return m_pWeightSlider; }
    HDRSlider* ExposureValueSlider() const { return m_pExposureValueSlider; }
    QLabel* MasterLabel() const { return m_pMasterLabel; }
    QPushButton* DeleteButton() const { return m_pDeleteButton; }
    QCheckBox* SyntheticCheckBox() const { return m_pSyntheticCheckBox; }

    /// Set when one of the row's labels was clicked; the panel clears it.
    bool m_bSelected = false;

  signals:
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, f32 fExposureValue);
    /// Asks the owner to clear the selected flags of all rows (before a delete or a label click).
    void clearSelectedStates();

  public slots:
    void activateClicked(bool checked);
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

  private:
    void DrawPictures();

    CExposure* m_pExposure = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRExposureLabel* m_pPictureLabel = nullptr;
    HDRExposureLabel* m_pWeightmapLabel = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    HDRSlider* m_pExposureValueSlider = nullptr;
    QWidget* m_pSpacer = nullptr;
};

/// The picture (or weight map) of an image at preview size, fitted into a box; null without pixels.
QPixmap ExposureThumbnail(const CExposure* exposure, QSize box, bool weightmap);
