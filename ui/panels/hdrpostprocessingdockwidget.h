#pragma once
// The post-processing panel ("Expertenmodus"): the operator stack of the current post-processing preset
// with a check box per operator and, below it, the parameter page of the selected operator. It reads
// the operator catalogue once, keeps the catalogue lists with their category filters and the panel-wide
// switches, writes every edit straight into the preset and asks the main window to recalculate through
// updateCurrentPostProcessing(). Its own state travels in project files.

#include "hdrdockwidget.h"
#include "hdrppcatalogue.h"
#include "postprocessing.h"
#include "project.h"

#include <QColor>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

class HDRCollapsible;
class HDRPPEmotionAssistant;
class HDRPPFilmTypeAssistant;
class HDRPPGreyScaleAssistant;
class HDRPPLightingMoodAssistant;
class HDRPPOptimizerAssistant;
class HDRPPStencilAssistant;
class HDRPPStructureAssistant;
class HDRWebAnimationGroupBox;
class HDRPositionPicker;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRTonemappingListWidget;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class _QListWidget;

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
  public:
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    /// The widgets of one parameter page, by kind; entry n belongs to the n-th element of its kind.
    struct SParameterSet {
        QVector<QComboBox*> blendModes;
        QVector<QDoubleSpinBox*> opacities;
        QVector<HDRSlider*> sliders;
        QVector<QPushButton*> textureButtons;
        QVector<HDRPositionPicker*> positions, lines, colors, splines, geometries;
        QVector<QPushButton*> geometryEdit, geometryCopy, geometryPaste, geometryDelete;
    };

    /// Binds the panel to a preset (never null; not owned) and shows its stack; emits nothing.
    void SetCurrentPostProcessing(CPostProcessing* preset);
    CPostProcessing* CurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    /// Forgets the preset when it goes away.
    void ForgetPostProcessing(const CPostProcessing* preset);
    /// Refreshes the counters in the three group headers.
    void updateListHeader();
    /// Shows every filter category (clicks "alle aktivieren").
    void ResetAllFilterButtons();
    /// Lets the content take its size after a page change.
    void Resize();
    /// Catalogue index of the identifier, 0 when no catalogue operator has it.
    int FindOperatorListItemIdx(unsigned int id) const;
    QListWidgetItem* FindOperatorListItem(unsigned int id) const;
    int FindOperatorListItemIdxByRow(unsigned int row) const;

    // Calls of other windows that have nothing to do in this panel.
    void OptimizerDataToSettings() {}
    void RememberOptimizerForBatchProcessing() {}
    void RecoverOptimizerForBatchProcessing() {}
    void SetAllOptimizerButtonsActive() {}
    void SetAllOptimizerButtonsInActive() {}

    /// The panel-wide values that the assistants own; saved with a project and pushed into every preset.
    struct SAssistantValues {
        float greyScaleColor = 0.5f;
        float greyScaleSaturation = 0.0f;
        int filmType = 0;
        float filmIntensity = 1.0f;
        float filmGraining = 0.2f;
        int structureType = 0;
        float structureSmooth = 0.25f;
        float structureValues[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        float structureRecover[11][4];
        bool optimizerChecked[5] = {false, false, false, false, false};
        float optimizerTrend[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        float emotion[7] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}; ///< the image mood, 0.5 neutral
        int emotionPreset = 1;                                         ///< its list entry, 0 "Benutzer"
        SAssistantValues();
    };
    SAssistantValues& AssistantValues() { return m_Assistants; }
    const SAssistantValues& AssistantValues() const { return m_Assistants; }

    // The catalogue as built (tests and the main window read it): the admitted operators first, in file
    // order, then the operators of the file that the lists do not offer, each added when a preset bound to
    // the panel first holds it.
    const QVector<SOperator>& Catalogue() const { return m_Catalogue; }
    /// Every operator of the catalogue file as a stack entry, offered or not, built or not: the operators a
    /// preset's stack can hold.
    QVector<SOperator> KnownOperators() const;
    /// How many catalogue entries the lists offer (the first ones).
    int AdmittedCount() const { return m_iAdmitted; }
    QListWidgetItem* CatalogueItem(int index) const { return m_Items.value(index); }
    const SParameterSet& ParameterSet(int index) const { return m_ParameterSets[index]; }
    QStackedWidget* PageStack() const { return m_pPageStack; }
    _QListWidget* StackList() const { return m_pStackListWidget; }
    QGroupBox* ChoosenFilterGroupBox() const { return m_pChoosenFilterGroupBox; }
    HDRTonemappingListWidget* TonemappingList() const { return m_pTonemappingListWidget; }
    HDRPostProcessListWidget* PostProcessList() const { return m_pPostProcessListWidget; }
    HDRCollapsible* TonemappingCollapsible() const { return m_pTonemappingCollapsible; }
    HDRCollapsible* FilterCollapsible() const { return m_pFilterCollapsible; }
    enum EFilterButton { FILTER_ALL, FILTER_ENHANCE, FILTER_GEOMETRY, FILTER_EXPOSURE, FILTER_COLORIZE,
                         FILTER_SMOOTH, FILTER_ARTISTIC, FILTER_PANORAMA, FILTER_NONE, FILTER_BUTTONS };
    QPushButton* FilterButton(int button) const { return m_pFilterButtons[button]; }
    enum EStackButton { STACK_ALL_ACTIVE, STACK_UP_TO_THIS, STACK_ONLY_THIS, STACK_ALL_INACTIVE, STACK_BUTTONS };
    QPushButton* StackButton(int button) const { return m_pStackButtons[button]; }
    QPushButton* ModeFinishButton() const { return m_pModeFinishButton; }
    QPushButton* ModeExpertButton() const { return m_pModeExpertButton; }
    QCheckBox* PanoramaModeCheckBox() const { return m_pPanoramaModeCheckBox; }
    QPushButton* RadiusDisplayButton() const { return m_pRadiusDisplayButton; }
    // the assistant groups, built hidden
    HDRPPGreyScaleAssistant* GreyScaleGroup() const { return m_pGreyScaleGroupBox; }
    HDRPPFilmTypeAssistant* FilmTypGroup() const { return m_pFilmTypGroupBox; }
    HDRPPLightingMoodAssistant* TonemappingMultipleGroup() const { return m_pTonemappingMultipleGroupBox; }
    HDRPPStructureAssistant* StructureGroup() const { return m_pStructureGroupBox; }
    HDRPPOptimizerAssistant* OptimizerGroup() const { return m_pOptimizerGroupBox; }
    HDRPPStencilAssistant* StencilGroup() const { return m_pStencilGroupBox; }
    /// The later form's image-mood group (null in the first form).
    HDRPPEmotionAssistant* EmotionGroup() const { return m_pEmotionGroupBox; }
    /// The later form's web page and movie group (null in the first form).
    HDRWebAnimationGroupBox* WebAnimGroup() const { return m_pWebAnimGroupBox; }

    /// The colour of each operator type's catalogue items (index 7 belongs to no type).
    static const QColor s_PPOperatorColors[8];
    /// The 38 rows of every blend-mode combo box: text and identifier, identifier -1 for a separator.
    struct SBlendMode {
        const char* text;
        int id;
    };
    static const SBlendMode s_BlendModes[38];

    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    /// The catalogue the panel reads (tests point it at their own file; empty: the built-in one).
    static void SetCatalogueFile(const QString& path);

  signals:
    void updateCurrentPostProcessing();
    /// The web page or the movie of the current series, with the group's JPEG quality, author and title.
    void webAnimationRequested(int jpegQuality, QString author, QString title);
    void videoRequested(int jpegQuality, QString author, QString title);

  public slots:
    QListWidgetItem* addOperator(QListWidgetItem* pListWidgetItem, bool bSelect = true);
    QListWidgetItem* addNewOperator(QListWidgetItem*) { return nullptr; }
    QListWidgetItem* copyOperator(QListWidgetItem*) { return nullptr; }
    void removeAllOperators();
    void removeOperator(QListWidgetItem*) {}
    void resetOperator(QListWidgetItem* item);
    void operatorItemChanged(QListWidgetItem* item);
    void operatorOrderChanged();
    void selectOperator(int row);
    void textureButtonPressed();
    void geometryButtonPressed();
    void parameterValueChanged();
    void modeButtonClicked();
    void filterButtonClicked();
    void removeFilterButtonMargins();
    void choosenFilterButtonClicked();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void listItemEntered(QListWidgetItem* item);
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();

  private:
    // construction, by concern
    void buildCatalogueGroups();
    void buildStackGroup();
    void buildAssistants();
    void buildWebAnimationGroup();
    void buildCatalogue(const QVector<SPPCatalogueOperator>& operators);
    /// Appends the entry, item, page and widget set of one catalogue operator; returns its item.
    QListWidgetItem* addCatalogueEntry(const SPPCatalogueOperator& element);
    /// Builds the entry of an operator of the file that the lists do not offer; its catalogue index, or
    /// -1 when the file has no such operator or its entry exists already.
    int unlistedEntry(unsigned int id);
    void buildPage(const SPPCatalogueOperator& op);
    enum EPickerGroup { PICKERS_GEOMETRY, PICKERS_POINTS };
    /// Adds the picker widgets of one group to a page: the geometry blocks (above the sliders), or the
    /// line, position, spline and colour pickers (below them).
    void buildPickers(const SPPCatalogueOperator& op, QGroupBox* page, QVBoxLayout* layout, SParameterSet& set,
                      EPickerGroup group);
    QPushButton* makeButton(const QString& toolTipKey, QWidget* parent);
    /// The main window the panel belongs to, docked or floating: the tools its buttons open (texture
    /// selector, mask painter, preview) are that window's children.
    QWidget* mainWindowWidget() const;

    // binding
    /// Catalogue index of the identifier, -1 when the catalogue file has no such operator.
    int catalogueIndexOf(unsigned int id) const;
    /// The catalogue index of a stack row's operator, -1 when the catalogue file has no such operator.
    int rowCatalogueIndex(int row) const;
    void rebuildCheckCache();
    /// The parameter kinds in row order, and the widget of row k of a set: its kind and index.
    enum EKind { KIND_SLIDER, KIND_POSITION, KIND_LINE, KIND_SPLINE, KIND_COLOR, KIND_BLEND, KIND_GEOMETRY, KINDS };
    static int kindCount(const SParameterSet& set, EKind kind);
    static bool rowWidget(const SParameterSet& set, int k, EKind* kind, int* n);
    static HDRPositionPicker* picker(const SParameterSet& set, EKind kind, int n);
    /// A picker's 256 values and defaults, and setting them (points or colour) with a redraw.
    static void pickerValues(HDRPositionPicker* picker, float* values, bool defaults);
    static void setPickerValues(HDRPositionPicker* picker, EKind kind, const float* values);
    static QObject* pickerObject(HDRPositionPicker* picker);
    static void bindPicker(HDRPositionPicker* picker, CPostProcessing* preset);
    void loadPage(int catalogueIndex, const SOperator& op);
    void resetPage(int catalogueIndex, SOperator& op);
    void clearOperatorList();
    void setChanged(bool global = false);
    QListWidgetItem* stackRowFor(const SOperator& op);

    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    QVector<SOperator> m_Catalogue;
    int m_iAdmitted = 0;
    QVector<SPPCatalogueOperator> m_Unlisted; // operators of the file not offered and not built yet
    QVector<QListWidgetItem*> m_Items;
    QVector<QListWidgetItem*> m_UnlistedItems; // items never placed into a list (owned here)
    QVector<SParameterSet> m_ParameterSets;
    QVarLengthArray<bool, 256> m_CheckCache;
    float m_fGeometryClipboard[256] = {};
    SAssistantValues m_Assistants;
    QString m_InfoText;

    QPushButton* m_pModeFinishButton = nullptr;
    QPushButton* m_pModeExpertButton = nullptr;
    HDRCollapsible* m_pTonemappingCollapsible = nullptr;
    HDRCollapsible* m_pFilterCollapsible = nullptr;
    HDRTonemappingListWidget* m_pTonemappingListWidget = nullptr;
    HDRPostProcessListWidget* m_pPostProcessListWidget = nullptr;
    QHBoxLayout* m_pFilterButtonLayout = nullptr;
    QPushButton* m_pFilterButtons[FILTER_BUTTONS] = {};
    QGroupBox* m_pChoosenFilterGroupBox = nullptr;
    _QListWidget* m_pStackListWidget = nullptr;
    QPushButton* m_pStackButtons[STACK_BUTTONS] = {};
    QCheckBox* m_pPanoramaModeCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
    QStackedWidget* m_pPageStack = nullptr;
    HDRPPGreyScaleAssistant* m_pGreyScaleGroupBox = nullptr;
    HDRPPFilmTypeAssistant* m_pFilmTypGroupBox = nullptr;
    HDRPPLightingMoodAssistant* m_pTonemappingMultipleGroupBox = nullptr;
    HDRPPStructureAssistant* m_pStructureGroupBox = nullptr;
    HDRPPOptimizerAssistant* m_pOptimizerGroupBox = nullptr;
    HDRPPStencilAssistant* m_pStencilGroupBox = nullptr;
    HDRPPEmotionAssistant* m_pEmotionGroupBox = nullptr;
    HDRWebAnimationGroupBox* m_pWebAnimGroupBox = nullptr;
};

/// The one post-processing panel (set at its construction).
extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;
