#pragma once
// The central preview: the zoomable view of every display picture (merged image, an exposure or its
// weight map, the tone-mapped result, the large histogram), its controls in the image tool bar and the
// status bar under the picture. The preview never reads pixel buffers; the main window hands it pixmaps.

#include <QPoint>
#include <QRgb>
#include <QScrollArea>
#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class HDRSlider;
class _QPreviewLabel;

/// The scroll area that drags the picture with the mouse instead of scroll bars.
class _QScrollArea : public QScrollArea {
    Q_OBJECT
  public:
    explicit _QScrollArea(QWidget* parent) : QScrollArea(parent) {}
    bool IsPressed() const { return m_bPressed; }

  signals:
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    void doubleClick();
    void drawQuit();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QPoint m_PressPos;
    int m_iScrollStartX = 0;
    int m_iScrollStartY = 0;
    bool m_bPressed = false;
};

class HDRImagePreview : public QWidget {
    Q_OBJECT
  public:
    HDRImagePreview(QWidget* parent, QToolBar* toolBar, QToolBar* secondToolBar);

    // --- zoom arithmetic (values in percent; the slider clamps them to 5..1000) ---
    static int WheelZoomValue(int zoom, qint32 delta);
    static int ZoomInValue(int zoom);
    static int ZoomOutValue(int zoom);
    /// The fit zoom of a picture in a view.
    static int FitZoomValue(QSize view, QSize picture);

    void SetPixmap(const QPixmap& pixmap);
    void Clear();
    void SetIsHistogram(bool histogram);
    bool IsHistogram() const { return m_bIsHistogram; }
    void SetPreviewButtonVisible(bool visible);
    void SetInitialButtonState();
    void SetRefreshButtonEnabled(bool enabled);
    bool GetRefreshButtonEnabled() const { return false; }
    void SetNextRefreshButtonEnabledIgnore(bool ignore) { m_bIgnoreNextRefresh = ignore; }
    void SetRadiusText(const QString& text) { m_RadiusText = text; }
    void SetDisplayText(const QString& text) { m_DisplayText = text; }
    void EnableShowLimits() {}
    void DisableShowLimits() {}
    void EnableShowHeatmap() {}
    void DisableShowHeatmap() {}

    /// The additional-functions button (the geometry buttons shown), kept with the window state.
    bool IsAdditionalChecked() const;
    void SetAdditionalChecked(bool checked);
    int Zoom() const;
    /// The size of the current picture (-1, -1 before the first one).
    QSize ImageSize() const { return {m_iImageWidth, m_iImageHeight}; }
    /// Number of pictures shown since construction (every SetPixmap).
    int PixmapCount() const { return m_iPixmapCount; }

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_p1to1Button = nullptr;
    QPushButton* m_pFitButton = nullptr;
    QPushButton* m_pAdditionalButton = nullptr;
    QAction* m_pSpacerAction = nullptr;
    QPushButton *m_pMirrorButton = nullptr, *m_pFlipButton = nullptr, *m_pRotateLeftButton = nullptr,
                *m_pRotateRightButton = nullptr;
    QAction* m_pGeometryActions[4] = {};
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pPreviewLabel = nullptr;
    QLabel *m_pSizeLabel = nullptr, *m_pMetaLabel = nullptr, *m_pPositionCaption = nullptr,
           *m_pPositionLabel = nullptr, *m_pRedLabel = nullptr, *m_pGreenLabel = nullptr,
           *m_pBlueLabel = nullptr, *m_pSwatchLabel = nullptr;
    unsigned char m_FrameColor[3] = {46, 46, 46};

  signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushSliderUpdated();

  public slots:
    void zoomInClicked();
    void zoomOutClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta);
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void sliderValueUpdated();
    void doubleClick();
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void updateFrameColor(bool bAmbient);
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void additionalButtonToggled(bool bChecked);
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void previewModeToggled(bool) {}
    void realTimeModeToggled(bool) {}
    void updateShowLimits() {}
    void updateShowHeatmap() {}
    void updateAlignScroll() {}
    void updateAlignRotate() {}
    void updateAlignZoom() {}
    void updateAlignDetail() {}
    void updateAlignMikro() {}
    void weightZeroClicked() {}
    void weightFullClicked() {}
    void weightSliderValueUpdated() {}
    void brushSliderValueUpdated() {}
    void brushTypeIndexChanged() {}

  private:
    QPushButton* makeButton(const char* name, const char* icon, const QString& tip, bool checkable);
    void setZoom(int zoom);
    void resizeLabel(bool keepScrollBarPos = true);
    void geometry(int kind);

    bool m_bIgnoreNextRefresh = false;
    int m_iImageWidth = -1;
    int m_iImageHeight = -1;
    bool m_bIsHistogram = false;
    bool m_bAmbientFrame = false;
    int m_iPixmapCount = 0;
    QString m_DisplayText;
    QString m_RadiusText;
};

extern HDRImagePreview* g_pHDRImagePreview;
extern _QPreviewLabel* g_pPreviewImage;
