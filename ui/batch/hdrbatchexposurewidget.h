#pragma once
// One series of the batch window: a group box with up to 30 thumbnails of the series' images and the
// series' result preview. It owns the series (batch exposures at preview size), merges and tone-maps it
// for its preview, names it, and raises the editing requests of its context menu for the window.

#include "exposure.h"
#include "hdrexposurelabel.h"

#include <QGroupBox>
#include <QVarLengthArray>
#include <QVector>

class CExposureSeries;
class CExposureBatch;
class CPostProcessing;
class QAction;

/// A thumbnail that paints its picture fitted and centred, nothing else.
class _HDRExposureLabel : public HDRExposureLabel {
    Q_OBJECT
  public:
    using HDRExposureLabel::HDRExposureLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

/// What a merge and a tone-mapping of a series take: the HDR operator and the preset (not owned).
struct SBatchOperator {
    QString kernel;
    float parameters[10][256] = {};
    CPostProcessing* preset = nullptr;
};

class HDRBatchExposureWidget : public QGroupBox {
    Q_OBJECT
  public:
    static constexpr int kLabels = 30;

    explicit HDRBatchExposureWidget(int windowMode);
    ~HDRBatchExposureWidget() override;

    /// Adds the image (the series takes it over); true when the series grew, which refreshes the box.
    bool AddExposureBatch(CExposureBatch* exposure);
    /// Takes the thumbnail's image out of the series (deleted with true); the image when only taken out.
    CExposure* RemoveExposureBatch(HDRExposureLabel* label, bool deleteIt);
    /// Redraws thumbnails, the merged preview and the title; forced skips the throttle of big series.
    void RefreshExposureSeries(bool forced);
    /// The label when it is one of the series' thumbnails or the result label, else null.
    HDRExposureLabel* FindExposureLabel(HDRExposureLabel* label) const;
    void DeleteExposureSeries();
    /// Congruence of an image with the series, 0..1.
    float CalculateMatch(CExposureBatch* exposure) const;
    /// Merges the series at preview size with the operator (only when something changed).
    void CalculateHDR(const SBatchOperator& op);
    /// Optionally merges, tone-maps the preview with the preset and shows it in the result label.
    void CalculatePreview(const SBatchOperator& op, bool withHDR);
    /// Full size, any thread: loads the files into a series of its own, merges and tone-maps it; the
    /// shared full-size buffer of the post-processing, or null (nothing could be loaded). The preview-mode
    /// flag is as before afterwards. width and height receive the result's size, colourSpace (when given)
    /// the space its pixels are in.
    static unsigned short* CalculateResult(const QVector<SExposure>& files, const QString& title,
                                           const SBatchOperator& op, int* width, int* height,
                                           QString* masterPath, int* colourSpace = nullptr);
    /// The series title (the output name) into the box's title.
    void GenerateFileName();
    /// The series' files, path only, in series order.
    void RememberFilePaths();

    CExposureSeries* Series() const { return m_pExposureSeries; }
    int Count() const;
    HDRExposureLabel* Thumbnail(int k) const { return m_ExposureLabels[k]; }
    HDRExposureLabel* ResultLabel() const { return m_pPreviewLabel; }
    QAction* Action(int k) const;

    QVarLengthArray<HDRExposureLabel*, 256> m_ExposureLabels;
    HDRExposureLabel* m_pPreviewLabel = nullptr;
    CExposureSeries* m_pExposureSeries = nullptr;
    QVector<SExposure> m_FilePaths;
    QAction *m_pActionOpenAsProject = nullptr, *m_pActionDeactivate = nullptr,
            *m_pActionRemoveSeries = nullptr, *m_pActionNewSeries = nullptr, *m_pActionCut = nullptr,
            *m_pActionPaste = nullptr, *m_pActionRemoveImage = nullptr;
    bool m_bReady = false;
    HDRExposureLabel* m_pContextLabel = nullptr;
    int m_iWindowMode = 0;

    /// Builds the context menu as a right click at the position would (tests read its entries).
    void BuildContextMenu(QMenu* menu, const QPoint& position);
    /// Whether an image cut elsewhere may be pasted here.
    bool CanPaste() const;

  signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabel* pExposureLabel);
    void cutExposure(HDRExposureLabel* pExposureLabel);
    void pasteExposure();
    void removeExposure(HDRExposureLabel* pExposureLabel);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
};
