#pragma once
// The stencil painter's large view: the corrected image zoomed and panned about a centre, with the set
// of up to 100 stencils drawn over it (target circles, dashed source circles, connecting lines) and
// edited with the mouse. Each stencil copies a soft circle of the image from its source onto its target.

#include "gui.h"
#include "stencillist.h"

#include <QPointF>
#include <QRectF>

class CStencilPainter;
class CStencilLabel;
struct SStencil;

constexpr float STENCIL_SIZE_MIN = 0.009f;
constexpr float STENCIL_SIZE_MAX = 0.05f;
constexpr float STENCIL_SIZE_RANGE = 0.041f;
constexpr unsigned STENCIL_SLOTS = SStencilList::kSlots;
constexpr unsigned STENCIL_NONE = ~0u;

/// The values of one stencil, copied as a whole. Positions are relative to the image; the size is the
/// radius relative to its smaller side.
struct SStencilValues {
    bool bAutoSource = true; // the source is found by the search and re-found whenever needed
    float fSize = 0.025f;
    double dTargetX = 0.5, dTargetY = 0.5;
    double dSourceX = 0.5, dSourceY = 0.5;
};

struct SStencilHandle {
    enum { TARGET = 1, SOURCE = 2 };
    SStencil* pStencil = nullptr;
    int iKind = TARGET;
    bool bHovered = false;
    bool bSelected = false;
    double dGrabX = 0.0, dGrabY = 0.0; // mouse minus centre when grabbed, image-relative

    QPointF Centre() const;
    QPointF Point() const;
    float Radius() const;
    QPen GetPen() const;
    void Grab(const QPointF& imagePos, bool apply);
    void Track(const QPoint& widgetPos, const QPointF& imagePos, bool apply);
    void Draw(QPainter& painter) const;
    void ClearFlags();
};

struct SStencil {
    CStencilLabel* pView = nullptr;
    bool bActive = false;
    SStencilValues v;
    SStencilHandle target;
    SStencilHandle source;

    void Reset();
    void Clamp();
    bool Overlaps(const SStencil& other) const;
    QPointF TargetPoint() const;
    QPointF SourcePoint() const;
    bool IsHovered() const { return bActive && (target.bHovered || source.bHovered); }
    bool IsSelected() const { return bActive && (target.bSelected || source.bSelected); }
    QPen GetPen() const;
    void Grab(const QPointF& imagePos, bool apply);
    void Draw(QPainter& painter) const;
};

class CStencilLabel : public _gui::CBaseLabel {
    Q_OBJECT
  public:
    explicit CStencilLabel(CStencilPainter* owner);
    ~CStencilLabel() override;

    // --- the stencil set ---
    int CountStencils() const;
    unsigned SelectedIndex() const;
    bool HasSelection() const { return SelectedIndex() != STENCIL_NONE; }
    unsigned HoveredIndex() const;
    /// The values of an active slot, else the (freshly reset) default block.
    SStencilValues GetStencilValues(unsigned slot);
    /// Writes a slot's values back and makes it active.
    void SetStencilValues(unsigned slot, const SStencilValues& values);
    SStencil* Stencil(unsigned slot) const { return slot < STENCIL_SLOTS ? m_pStencils[slot] : nullptr; }
    void ClearStencils();
    void ClearSelection();
    /// Adds a stencil with its target at the relative position; the slot filled, or the count when full.
    unsigned AddStencil(const QPointF& pos);
    void DeleteSelected();
    void SortBySize();
    SStencilList BuildStencilList();
    void FindBestMatch(unsigned slot);
    void UpdateOverlapping(unsigned slot);
    void ClampAll();

    // --- geometry ---
    void ResetView();
    void UpdateGeometry();
    void ZoomBy(float factor);
    bool IsEditable() const;
    static QPointF ContentsPos(const QWidget* widget, const QPoint& pos);
    QPointF ImagePos(const QPoint& pos) const;
    QPointF WidgetPos(const QPointF& rel) const;
    float RadiusOf(float size) const;
    float NewStencilRadius() const;
    QRectF VisibleArea() const;
    float Zoom() const { return m_fZoom; }
    QPointF ZoomCentre() const { return {m_dCentreX, m_dCentreY}; }
    QRectF Placement() const { return m_Placement; }
    QRectF DrawingArea() const { return m_DrawingArea; }
    CStencilPainter* Owner() const { return m_pOwner; }

  signals:
    void SigSetNewStencil(bool bState);
    void SigToggleBestMatch();
    void SigCreatePixmap();

  public slots:
    void OnSetZoomCenter(QPointF rfPosRel);
    void OnWheel(int iDelta, QPoint rPos);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void UpdateHover(const QPoint& widgetPos, const QPointF& imagePos, bool apply);
    void DrawFrame(QPainter& painter) const;
    void DrawStencils(QPainter& painter) const;
    void DrawNewStencilPreview(QPainter& painter) const;
    void updatePositions(const QPoint& pos);

    CStencilPainter* m_pOwner;
    float m_fZoom = 1.0f;
    bool m_bPanning = false;
    bool m_bMouseInside = false;
    double m_dCentreX = 0.5, m_dCentreY = 0.5;
    double m_dRatioX = 1.0, m_dRatioY = 1.0;
    double m_dContentsX = 0.0, m_dContentsY = 0.0;
    double m_dPanX = 0.0, m_dPanY = 0.0;
    QRectF m_DrawingArea;
    QRectF m_SourceRect;
    QRectF m_Placement;
    double m_dCentreMinX = 0.0, m_dCentreMinY = 0.0, m_dCentreRangeX = 0.0, m_dCentreRangeY = 0.0;
    double m_dImageX = 0.0, m_dImageY = 0.0;
    SStencilValues m_Default;
    SStencil* m_pStencils[STENCIL_SLOTS] = {};
    SStencilList m_List;
};
