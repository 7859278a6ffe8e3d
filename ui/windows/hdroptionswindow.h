#pragma once
// The program-wide options live in the controls of the one options window and are stored in
// "options.ini" of the per-user folder; the rest of the program reads them through g_pOptionsWindow.
// The window shows one page (folders, the external editor, the language); the other groups and the
// calculation page are built with their defaults but never shown.

#include "hdrdialogs.h"

#include <QString>

#include <functional>
#include <vector>

class HDRSlider;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class HDROptionsWindow : public HDRInfoDialog {
    Q_OBJECT
  public:
    enum EPaths { PATH_PROJECTS = 0, PATH_SERIES, PATH_SINGLE, PATH_RESULTS };
    enum EExternals { EXTERNAL_0 = 0, EXTERNAL_1, EXTERNAL_2, EXTERNAL_3 };

    explicit HDROptionsWindow(QWidget* parent = nullptr);
    ~HDROptionsWindow() override;

    /// Decides a modal run in place of the user (see HDRModalRun).
    static void SetDecisionHook(std::function<int(HDROptionsWindow*)> hook);
    /// Runs the window modally, or through the decision hook.
    int Run();

    /// The folder line's text; the current folder when that text names no existing folder.
    QString GetPath(EPaths path) const;
    /// The editor line's text (later form: only an existing ".exe" file, else empty).
    QString GetExternal(EExternals external) const;
    /// Later form: the most undo levels the undo-amount choice allows (1 for no choice).
    int GetMaxUndoLevels() const;
    void FromSettings();
    /// Selects the language entry of the options' current locale; no change when none matches.
    void FromLocale();
    void defaultClickedSelective(bool programPage, bool calculationPage);
    static QString SettingsFile();

    int m_iExternalIndex = 0;
    QCheckBox* m_pGammaViewCheckBox = nullptr;
    bool m_bSettingsApplied = false;

    QTabWidget* m_pTabWidget = nullptr;
    QLineEdit* m_pPaths[4] = {};
    QPushButton* m_pPathButtons[4] = {};
    QLineEdit* m_pExternals[4] = {};
    QCheckBox* m_pExternalChecks[4] = {};
    QPushButton* m_pExternalButtons[4] = {};
    QDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QComboBox* m_pLanguageCombo = nullptr;
    QGroupBox* m_pOpenCLGroup = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    HDRSlider* m_pCompressionSlider = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    QComboBox* m_pUndoMaxAmount = nullptr;
    QDoubleSpinBox* m_pUndoSafetyMemSpinBox = nullptr;
    QPushButton* m_pPreviewButtons[2] = {};
    QDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;

    // The calculation page (built, never shown).
    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pSuperquadricSlider = nullptr;
    QLabel* m_pQualityLabel = nullptr;
    QPushButton* m_pSampleRateButtons[4] = {};
    QComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    HDRSlider* m_pTM3dRSlider = nullptr;
    QComboBox* m_pLuminancePresetsComboBox = nullptr;
    HDRSlider* m_pLuminanceRSlider = nullptr;
    HDRSlider* m_pLuminanceGSlider = nullptr;
    HDRSlider* m_pLuminanceBSlider = nullptr;
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;

  public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int index);
    void anythingChanged();
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildProgramPage();
    QWidget* buildCalculationPage();
    QGroupBox* addGroup(QWidget* page, const QString& title, bool shown);
    /// Shows an ARGB picture the painter fills on a preview label.
    void showPicture(QLabel* label, int width, int height, const std::function<void(unsigned int*)>& paint);

    std::vector<unsigned int> m_pucColorCircle;
    bool m_bBuilt = false;
};

extern HDROptionsWindow* g_pOptionsWindow;
