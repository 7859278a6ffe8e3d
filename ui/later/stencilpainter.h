#pragma once
// The stencil painter: a modal tool window in which the user repairs spots and scratches of the current
// result with soft circular stencils. It shows the image corrected in its large view, the whole image in
// a small navigator, and a column of controls. The image handed in is only read; the stencils stay in
// the painter between openings and reach the result through the model's stencil correction.

#include "hdrpixmapcreator.h"
#include "hlp.h"
#include "stencillabel.h"

#include <QDialog>

#include <functional>
#include <memory>

class HDRSlider;
class QGroupBox;
namespace _gui {
class COpacityGroupBox;
class COpacityPushButton;
class HDROpacitySlider;
} // namespace _gui

/// The navigator: the uncorrected image as a thumbnail with the view's visible part outlined.
class CRadarLabel : public _gui::CBaseLabel {
    Q_OBJECT
  public:
    explicit CRadarLabel(CStencilPainter* owner);
    void Reset();
    void UpdateGeometry();
    QPointF ImagePos(const QPoint& pos) const;
    QRectF Thumbnail() const { return m_Thumbnail; }
    /// The outline of the visible area in widget pixels (reduced by one in width and height).
    QRectF VisibleRect() const;

  signals:
    void SigSetZoomCenter(QPointF rfPosRel);
    void SigWheel(int iDelta, QPoint rPos);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    CStencilPainter* m_pOwner;
    bool m_bPressed = false;
    QRectF m_Widget;
    QRectF m_Image;
    QRectF m_Thumbnail;
};

class CStencilPainter : public QDialog {
    Q_OBJECT
  public:
    /// Decides a run of the dialog in place of the user (tests): returns QDialog::Accepted or Rejected.
    using DecisionHook = std::function<int(CStencilPainter* painter)>;
    static void SetDecisionHook(DecisionHook hook);

    explicit CStencilPainter(QWidget* parent);
    ~CStencilPainter() override;

    /// Runs the painter on an RGB16 image; nothing for a null image or an empty size. The result of the
    /// run (Accepted or Rejected), or Rejected when nothing was shown.
    int Exec(const unsigned short* image, int width, int height);
    bool PrepareBuffers(int width, int height);
    void ReleaseBuffers();
    /// Picture 0 (corrected) or 1 (uncorrected), rebuilt when dirty; null without an image or buffers.
    const QPixmap* GetPixmap(unsigned index);
    void ResetStencils();
    void GetImage(const unsigned short** image, int* width, int* height) const;
    const SStencilValues& GetNewStencilValues() const { return m_NewValues; }
    /// The stencil list handed to the image routines (the result's correction reads it).
    SStencilList StencilList() { return m_pView->BuildStencilList(); }
    void UpdateView();
    void UpdateControls();
    void SetSelectedSize(bool search);
    void SetSelectedBestMatch(bool toggle);
    static float StencilSizeToSlider(float size);

    bool ShowSources() const { return m_bShowSources; }
    bool NewStencilMode() const { return m_bNewStencilMode; }
    bool MouseInside() const { return m_bMouseInside; }

    CStencilLabel* m_pView = nullptr;
    CRadarLabel* m_pRadar = nullptr;
    QPushButton *m_pVariationButton = nullptr, *m_pStencilsButton = nullptr, *m_pSourcesButton = nullptr;
    QPushButton *m_pRecalcAllButton = nullptr, *m_pDeleteAllButton = nullptr, *m_pFinishButton = nullptr;
    HDRSlider* m_pVariationSlider = nullptr;
    _gui::COpacityGroupBox* m_pCorrectionGroup = nullptr;
    _gui::COpacityPushButton *m_pNewButton = nullptr, *m_pBestMatchButton = nullptr, *m_pDeleteButton = nullptr;
    _gui::HDROpacitySlider *m_pNewSizeSlider = nullptr, *m_pSizeSlider = nullptr;

  public slots:
    void OnUpdate();
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnEnableVariation(bool bState);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool bState);
    void OnShowSources(bool bState);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool bState);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnFinish();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void setButton(QPushButton* button, bool on);
    void setOpacity(QWidget* widget, float& current, float opacity);

    int m_iViewWidth = 0, m_iViewHeight = 0;
    float m_fVariationIntensity = 0.5f;
    bool m_bPicturesDirty = true;
    bool m_bMouseInside = false;
    bool m_bNewStencilMode = false;
    bool m_bShowVariation = false;
    bool m_bStencilsOn = true;
    bool m_bShowSources = false;
    const unsigned short* m_pImage = nullptr;
    int m_iImageWidth = 0, m_iImageHeight = 0;
    SStencilValues m_NewValues;
    _hlp::CGrowingBuffer<unsigned int> m_Argb;
    _hlp::CGrowingBuffer<unsigned short> m_Working;
    std::unique_ptr<HDRPixmapCreator> m_pPictures[2];
    // The display update sets the size sliders; their answers must not be taken as the user's.
    bool m_bUpdatingControls = false;
};
