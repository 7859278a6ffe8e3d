#pragma once
// The RAW development window: the controls of the options with which every loaded series is prepared,
// the white-balance choice (automatic, light-source presets, a temperature strip and a spin box) and the
// "show again" box that opens the window by itself before a new series. The controls edit the published
// CRAWDevelopmentOptions, which the model reads without widgets.

#include "hdrdialogs.h"
#include "rawdevoptions.h"

#include <QLabel>
#include <QSpinBox>

#include <functional>

class HDRSlider;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

typedef float f32;

/// The colour-temperature strip: a click or a drag reports the temperature under the mouse.
class HDRWhiteBalanceLabel : public QLabel {
    Q_OBJECT
  public:
    explicit HDRWhiteBalanceLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  signals:
    /// x / width * 15500 + 1000, not clamped.
    void valueSelected(f32 kelvin);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

/// The temperature spin box; reports when it takes the focus, so its text can switch to editing.
class HDRWhiteBalanceSpinBox : public QSpinBox {
    Q_OBJECT
  public:
    explicit HDRWhiteBalanceSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}

  signals:
    void gotFocus();

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

class HDRRAWDevelopmentWindow : public HDRInfoDialog {
    Q_OBJECT
  public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent = nullptr);
    ~HDRRAWDevelopmentWindow() override;

    /// Decides a modal run in place of the user (tests, unattended runs): nothing is shown unless the hook
    /// shows the window itself; it may work the controls, and a window it left open is closed with its
    /// result as done(result) does.
    using DecisionHook = std::function<int(HDRRAWDevelopmentWindow* window)>;
    static void SetDecisionHook(DecisionHook hook);
    /// Runs the window modally, or through the decision hook when one is set.
    int Run();

    /// The options the controls edit: the published ones (the window publishes its own when nothing
    /// else was published before it).
    CRAWDevelopmentOptions& Options() const;
    /// Puts every control into the state of the options.
    void FromOptions();

    int getImageTypeIndex() const { return Options().getImageTypeIndex(); }
    int GetDenoiseQuality() const { return Options().GetDenoiseQuality(); }
    int GetAlignQuality() const { return Options().GetAlignQuality(); }
    void rememberGroupboxStates() { Options().rememberGroupboxStates(); }
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

    /// Paints the strip for a temperature and keeps the painted temperature as the white balance.
    void updateWhiteBalanceColorLabel(float kelvin);

    /// "rawdevshowagain" = true.
    void ShowAgainResetToSettings();
    /// "rawdevshowagain" = the box's state.
    void ShowAgainToSettings();
    /// The box from the file; checked when there is no file.
    void ShowAgainFromSettings();
    static QString ShowAgainFile();

    float m_fWhiteBalance = -1.0f;

    QGroupBox* m_pImageTypeGroup = nullptr;
    QPushButton* m_pImageTypeButtons[9] = {};
    QGroupBox* m_pScalingGroup = nullptr;
    QDoubleSpinBox* m_pScalingSpinBox = nullptr;
    QComboBox* m_pScalingMethodCombo = nullptr;
    QGroupBox* m_pColorSpaceGroup = nullptr;
    QComboBox* m_pColorSpaceCombo = nullptr;
    QGroupBox* m_pWhiteBalanceGroup = nullptr;
    QListWidget* m_pWhiteBalanceList = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceLabel = nullptr;
    QGroupBox* m_pDeNoiseGroup = nullptr;
    QPushButton* m_pDeNoiseQualityButtons[3] = {};
    HDRSlider* m_pDeNoiseSlider = nullptr;
    QCheckBox* m_pDeNoiseDarkCheck = nullptr;
    QCheckBox* m_pHotPixelCheck = nullptr;
    QGroupBox* m_pOptimizeGroup = nullptr;
    QCheckBox* m_pOptimizeExposureCheck = nullptr;
    QCheckBox* m_pOptimizeDarkCheck = nullptr;
    QGroupBox* m_pAlignGroup = nullptr;
    QPushButton* m_pAlignQualityButtons[4] = {};
    QCheckBox* m_pAlignCropCheck = nullptr;
    QComboBox* m_pInterpolationCombo = nullptr;
    QCheckBox* m_pAlignShiftCheck = nullptr;
    QCheckBox* m_pAlignRotationCheck = nullptr;
    QCheckBox* m_pAlignZoomCheck = nullptr;
    QCheckBox* m_pAlignMotionCheck = nullptr;
    QCheckBox* m_pAlignMicroCheck = nullptr;
    HDRSlider* m_pAlignPrecisionSlider = nullptr;
    HDRSlider* m_pAlignSearchSlider = nullptr;
    QCheckBox* m_pAlignGeneticCheck = nullptr;
    QGroupBox* m_pDeGhostGroup = nullptr;
    QCheckBox* m_pDeGhostLocalCheck = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pPanoramaCheck = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QCheckBox* m_pShowAgainCheck = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    /// Shown while a picture is open: the choices prepare the next pictures loaded, and the open one stays
    /// in the colour space it was prepared in.
    QLabel* m_pOpenPictureNote = nullptr;

  signals:
    void closed();

  public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 kelvin);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void showAgainClicked();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QListWidgetItem* createListWidgetItem(const QString& text, int kelvin);
    QGroupBox* makeGroup(const QString& title, const QString& toolTip, bool checkable, int width);
    QCheckBox* makeCheck(QGroupBox* group, const QString& text, const QString& toolTip);
    HDRSlider* makeSlider(QGroupBox* group, const QString& name, const QString& left, const QString& right,
                          const QString& unit, int minimum, int maximum, const QString& toolTip);
    /// Copies every control into the options.
    void ToOptions();
    void setSpinBoxStyle(const QString& sheet);
    /// Shows or hides the note on the open picture as the main window has one open.
    void UpdateOpenPictureNote();

    CRAWDevelopmentOptions m_Options;
    bool m_bSyncing = false;
};
