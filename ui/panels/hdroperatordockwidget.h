#pragma once
// The HDR operator panel: the operators of the built-in catalogue, one page of sliders per operator, the
// HDR presets, the smoothing selector and the dynamic-range control. It hands the merge the kernel name
// and a parameter block of 10 slots of 256 floats; every change ends in operatorUpdated() or
// operatorUpdatedForced(), which the main window turns into a recalculation.

#include "hdrdockwidget.h"
#include "project.h"

#include <QListWidget>
#include <QString>

#include <array>
#include <vector>

class HDRSlider;
class QAction;
class QCheckBox;
class QPushButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QStackedWidget;

/// The operator list with a context menu holding one action: reset the operator under the mouse.
class _QListWidgetWithContextMenu : public QListWidget {
    Q_OBJECT
  public:
    explicit _QListWidgetWithContextMenu(QWidget* parent = nullptr);
    QAction* ResetAction() const { return m_pResetAction; }

  signals:
    void itemContextResetClicked(QListWidgetItem* item);

  public slots:
    void contextClick();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    QAction* m_pResetAction = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;
};

class HDROperatorDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
  public:
    static constexpr int kSlots = 10;
    static constexpr int kSlotFloats = 256;

    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    /// The kernel name of the selected operator (empty without one).
    QString GetKernelName() const;
    /// Fills a caller-owned block of 10 x 256 floats: p[slot][0] = slider fraction, everything else 0.
    void GetParameterValues(float* block) const;
    /// Every operator's sliders to their defaults, operator row 1 (0 with fewer than two), compression
    /// to its centre.
    void ResetAllValues();
    /// The sliders of one listed operator to their defaults, without signals.
    void ResetValues(unsigned int row);
    /// Selects the HDR preset "Entropie weich" (entry 4) and applies it when the entry changes.
    void ResetPreset();
    /// True when the panel no longer matches the selected HDR preset.
    bool IsChangedToPreset() const;
    /// Rewrites the dynamic-range text from the current series.
    void UpdateHDRContrastLabel();
    /// Redraws the compression curve.
    void UpdateHDRSigmoidLabel();
    /// Refills the smoothing combo for the current operator.
    void updateSmoothingComboBox();
    /// The compression slider's fraction 0..1 (read by every merge).
    float GetCompressionValue() const;

    // Read by the tests and the main window.
    QListWidget* OperatorList() const { return m_pList; }
    unsigned int ListedCount() const { return m_uiListedCount; }
    HDRSlider* Slider(unsigned int row, unsigned int slot) const;
    QComboBox* PresetComboBox() const { return m_pPresetComboBox; }
    QComboBox* SmoothingComboBox() const { return m_pSmoothingComboBox; }
    QGroupBox* SmoothingGroupBox() const { return m_pSmoothingGroupBox; }
    QGroupBox* OperatorGroupBox() const { return m_pOperatorGroupBox; }
    HDRSlider* CompressionSlider() const { return m_pSigmoidSlider; }
    QLabel* ContrastLabel() const { return m_pContrastLabel; }
    /// Later form: the depth-map controls (null in the first form).
    QGroupBox* DepthmapGroupBox() const { return m_pDepthmapGroupBox; }
    HDRSlider* DepthmapSmoothSlider() const { return m_pDepthmapSmoothSlider; }
    QCheckBox* DepthmapInvertCheckBox() const { return m_pDepthmapInvertCheckBox; }
    /// Whether the merge inverts the depth map (false in the first form).
    bool IsDepthmapInverted() const;
    /// The later form's depth-map smoothing 0..1 (0 in the first form, which has no slider).
    float DepthmapSmoothing() const;

    /// The catalogue the panel reads (tests point it at their own file; empty: the built-in one).
    static void SetCatalogueFile(const QString& path);
    /// Answers whether the preview's preview-mode button is visible (null: it is not).
    using PreviewButtonQuery = bool (*)();
    static void SetPreviewModeButtonQuery(PreviewButtonQuery query);

  signals:
    void operatorUpdated();
    void operatorUpdatedForced();
    /// Later form: the user asked to save the depth map.
    void saveDepthmapRequested();

  public slots:
    void comboBoxIndexChanged(int index);
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void sigmoidSliderValueChanged();
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);
    void smoothingSelected(int index);
    void depthmapSmoothSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();

  private:
    struct SParameter;
    struct SOperator;
    static std::vector<SOperator> ReadCatalogue();
    void FillPresetComboBox();
    void BuildPages(std::vector<SOperator> const& operators);
    void BuildDynamicRangeGroup();
    void MarkCustomIfChanged();
    void BuildDepthmapGroup();
    void SaveDepthmap(QSettings& settings) const;
    void LoadDepthmap(QSettings& settings);

    QGroupBox* m_pPresetGroupBox = nullptr;
    QComboBox* m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pList = nullptr;
    unsigned int m_uiListedCount = 0;
    std::vector<std::array<HDRSlider*, kSlots>*> m_Sliders;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    QComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pOperatorGroupBox = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;
    QGroupBox* m_pDynamicGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    QLabel* m_pSigmoidLabel = nullptr;
    QLabel* m_pContrastLabel = nullptr;
    QGroupBox* m_pDepthmapGroupBox = nullptr;
    QCheckBox* m_pDepthmapInvertCheckBox = nullptr;
    HDRSlider* m_pDepthmapSmoothSlider = nullptr;
    QPushButton* m_pDepthmapSaveButton = nullptr;
};

/// The one HDR operator panel (set at its construction, never cleared).
extern HDROperatorDockWidget* g_pHDROperatorDockWidget;
