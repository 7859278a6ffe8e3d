#pragma once
// The mask painter: a modal window in which the user edits the up to 32 geometric masks of one operator
// parameter over a picture of the current result. Every finished change is written back at once into the
// parameter's position picker, which announces it to its owner.

#include "gui.h"
#include "hdrgeometry.h"
#include "hlp.h"

#include <QDialog>

#include <functional>

class HDRPositionPicker;
class HDRSlider;
class QButtonGroup;
class QLabel;
class QPushButton;
class QTimer;

class CGeometryPainter;

/// The painter's picture with its 32 masks.
class CGeometryLabel : public _gui::CBaseLabel {
    Q_OBJECT
  public:
    static constexpr unsigned uiCOUNT = 32;
    static constexpr unsigned uiNONE = ~0u;
    static constexpr int iBORDER = 12;

    CGeometryLabel(CGeometryPainter* painter, QWidget* parent);
    ~CGeometryLabel() override;

    void Reset();
    /// Renders the picture from the result; without one (or at 24 px or less) the old picture stays.
    void Update();
    CGeometryPainter* Painter() const { return m_pPainter; }
    CGeometry* Geometry(unsigned i) const { return m_apGeometries[i]; }
    float GetPhase() const { return m_fPhase; }
    void AdvancePhase(double dt);
    const _hlp::SRangedRect<int>& GetImageFrame() const { return m_ImageFrame; }
    const _hlp::SRangedRect<int>& GetFrame() const { return m_Frame; }
    const float* PreviewArray() const { return m_afPreview; }

    unsigned GetFirstFree() const;
    unsigned GetHighestInUse() const;
    unsigned GetSelected() const;
    static bool IsGeometryUnused(unsigned i) { return i == uiNONE; }
    bool IsGeometryInUse() const { return GetHighestInUse() != uiNONE; }
    bool IsGeometrySelected() const { return GetSelected() != uiNONE; }
    const SGeometryData& GetSelectedData() const;
    void SetSelectedData(const SGeometryData& data);

    void SetGeometries(const HDRPositionPicker* picker);
    void GetGeometries(HDRPositionPicker* picker) const;
    void DeselectGeometries();
    void AddGeometry(bool positive);
    void DuplicateSelectedGeometry();
    void DeleteSelectedGeometry();
    /// Turns the selected mask from positive into negative and back; its values and the selection stay.
    void InvertSelectedGeometry();
    void SelectGeometry(unsigned i);
    void SelectOther(bool next);
    void MoveSelectedGeometry(const QPoint& offset);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    /// Hands a mouse event to the 32 masks in index order while there is a picture.
    void forward(QMouseEvent* event, void (CGeometry::*handler)(const QMouseEvent*));

    CGeometryPainter* m_pPainter;
    float m_fPhase = 0.f;
    _hlp::CGrowingBuffer<unsigned int> m_Buffer;
    _hlp::SRangedRect<int> m_Frame;
    _hlp::SRangedRect<int> m_ImageFrame;
    CGeometry* m_apGeometries[uiCOUNT] = {};
    float m_afPreview[256] = {};
};

class CGeometryPainter : public QDialog {
    Q_OBJECT
  public:
    /// Decides a run of the dialog in place of the user (tests, unattended runs): called with the masks
    /// loaded and the window shown; it may edit them as the user would and returns the dialog's result.
    using DecisionHook = std::function<int(CGeometryPainter* painter)>;
    /// Hands out the current result image (16-bit RGB) and its size; false when there is none.
    using ResultSource = std::function<bool(const unsigned short*& buffer, int& width, int& height)>;

    explicit CGeometryPainter(QWidget* parent);
    static void SetDecisionHook(DecisionHook hook);
    void SetResultSource(ResultSource source) { m_ResultSource = std::move(source); }
    bool GetResult(const unsigned short*& buffer, int& width, int& height) const;

    /// Edits the masks of the picker (nothing with null) for the named effect; returns when closed.
    void Show(HDRPositionPicker* picker, const QString& name);
    /// Renders again while shown; false while hidden.
    bool Refresh();
    void Update();

    bool IsShowGeometries() const { return m_bShow; }
    int GetDisplayMode() const { return m_iDisplayMode; }
    float GetDisplayIntensity() const { return m_fDisplayIntensity; }
    HDRPositionPicker* Picker() const { return m_pPicker; }

    int m_iLabelWidth = 0;
    int m_iLabelHeight = 0;
    CGeometryLabel* m_pLabel = nullptr;
    QLabel* m_pTitle = nullptr;
    HDRSlider *m_pShapeSlider = nullptr, *m_pSharpnessSlider = nullptr, *m_pIntensitySlider = nullptr;
    QPushButton *m_pResetButton = nullptr, *m_pFinishButton = nullptr;
    QPushButton *m_pAddPosButton = nullptr, *m_pAddNegButton = nullptr, *m_pInvertButton = nullptr;
    QPushButton *m_pDuplicateButton = nullptr, *m_pDeleteButton = nullptr;
    _gui::CContextMenuPushButton* m_apDisplayButtons[3] = {};
    QButtonGroup* m_pDisplayGroup = nullptr;
    QTimer* m_pTimer = nullptr;

  public slots:
    void OnUpdate();
    void OnSliderControlUpdated();
    void OnSliderControlFinished();
    void OnReset();
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iNext);
    void OnMoveGeometry(int iStep);
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertSelected();
    void OnFinish();
    void OnDisplayGeometriesChanged(int iId);
    void OnContextmenu(int iId, const QPoint& pos);
    void OnTimer();
    void OnUpdateGeometry();
    void OnSelectionChanged();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void CreateTitle();
    void CreateUpperControls();
    void CreateImage();
    void CreateLowerControls();
    void ResetsDialogControls();
    /// true: the selected mask to the sliders; false: the sliders to the selected mask.
    void SyncSliderControls(bool toSliders);
    /// With a picker: the change, the write-back and a new picture.
    void edit(const std::function<void()>& change);

    double m_dLastTick = 0.0;
    bool m_bShow = false;
    const float m_fDisplayIntensity = 0.5f;
    int m_iDisplayMode = 0;
    HDRPositionPicker* m_pPicker = nullptr;
    ResultSource m_ResultSource;
};
