#pragma once
// The batch window: one modal dialog in two modes. Batch processing (0) groups a source folder's images
// into series, shows each with a live preview and turns every active series into one output file in the
// target folder, unattended on a worker thread. The series browser (1) shows the same series and hands
// the one chosen with "Als Projekt öffnen" to the main window.

#include "exposure.h"
#include "hdrdialogs.h"
#include "hdrbatchexposurewidget.h"
#include "postprocessing.h"

#include <QMutex>
#include <QRecursiveMutex>
#include <QThread>
#include <QVarLengthArray>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class HDRBatchWindow;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class HDRProgressThread;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;
struct FIBITMAP;

/// Decodes one file of a scan.
class HDRBatchLoadThread : public QThread {
    Q_OBJECT
  public:
    explicit HDRBatchLoadThread(const QString& path) : m_sPath(path) {}
    QString m_sPath;
    FIBITMAP* m_pBitmap = nullptr; ///< owned until the window takes it over or releases it
    float m_fValue = -1.0f;

  protected:
    void run() override;
};

/// Hands the series indexes of a preview pass to the GUI thread one by one.
class HDRBatchPreviewsThread : public QThread {
    Q_OBJECT
  public:
    explicit HDRBatchPreviewsThread(unsigned count) : m_uiCount(count) {}
    unsigned m_uiCount;
    std::atomic<bool> m_bStop{false};

  signals:
    void calculatePreview(quint32 uiPreviewIdx);

  protected:
    void run() override;
};

/// What the run works on, taken on the GUI thread when it starts: nothing of it is read from a widget.
struct SBatchJob {
    quint32 index = 0;
    bool active = false;
    QString title;
    QVector<SExposure> files;
};
struct SBatchRun {
    QVector<SBatchJob> jobs; ///< in box order; the run goes from the last to the first
    QString target;
    QString ending;
    SBatchOperator op;
    std::unique_ptr<CPostProcessing> preset; ///< a copy of the chosen preset
};

/// The run's worker: one series after the other, from the newest box to the oldest.
class HDRBatchProcessThread : public QThread {
    Q_OBJECT
  public:
    explicit HDRBatchProcessThread(HDRBatchWindow* window) : m_pWindow(window) {}

  signals:
    void removeBatchExposure(quint32 exp);

  protected:
    void run() override;

  private:
    HDRBatchWindow* m_pWindow;
};

class HDRBatchWindow : public HDRInfoDialog {
    Q_OBJECT
    friend class HDRBatchProcessThread;

  public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock);
    ~HDRBatchWindow() override;

    void setWindowMode(int mode);
    void setDragDropFolder(QString folder);
    int getNumVisibleBatchExposures() const;
    void clearPreviewLabel();
    static bool caseInsensitiveLessThan(QString const& a, QString const& b);

    /// Runs the dialog modally, or lets the decision hook run it (tests); the dialog's result.
    int Run();
    using DecisionHook = std::function<int(HDRBatchWindow* window)>;
    static void SetDecisionHook(DecisionHook hook);

    // scan, load, previews, run
    void startImageLoading();
    bool startLoadThreads();
    void stopImageLoading();
    HDRBatchExposureWidget* addBatchExposureSeries(CExposureBatch* exposure);
    bool appendToBatchExposureSeries(int index, CExposureBatch* exposure);
    void refreshBatchExposures();
    void clearBatchExposures();
    void startPreviewCalculation(int first, int second, bool withHDR);
    void stopPreviewCalculation();
    void startBatchProcess();
    /// The operator the previews take: the HDR operator panel's choice and the chosen preset tile.
    SBatchOperator currentOperator() const;

    /// True while loading, previews or a run are under way (tests wait for it to end).
    bool IsBusy() const;

    QGroupBox* m_pProcessingGroupBox = nullptr;
    QGroupBox* m_pOutputGroupBox = nullptr;
    QGroupBox* m_pSourceGroupBox = nullptr;
    HDROperatorDockWidget* m_pOperatorDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    QLineEdit* m_pSourcePathEdit = nullptr;
    QPushButton* m_pSourceButton = nullptr;
    QString m_sSavedInfoText;
    QComboBox* m_pMatchModeCombo = nullptr;
    QComboBox* m_pFormatCombo = nullptr;
    QLineEdit* m_pTargetPathEdit = nullptr;
    QPushButton* m_pTargetButton = nullptr;
    QComboBox* m_pHDRPresetCombo = nullptr;
    QComboBox* m_pPPPresetCombo = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QCheckBox* m_pOptimizerCheckBox = nullptr;
    int m_iSavedPanoramaMode = 0;
    int m_iSavedKernelOutput = 0;
    int m_iSavedStructureType = 0;
    int m_iSavedTonemappingMultipleMode = 0;
    QString m_sSeriesTitle;
    QPushButton *m_pAllActiveButton = nullptr, *m_pAllInactiveButton = nullptr,
                *m_pOnePicSeriesButton = nullptr;
    QGroupBox* m_pSeriesGroupBox = nullptr;
    QScrollArea* m_pSeriesScrollArea = nullptr;
    QWidget* m_pSeriesContainer = nullptr;
    QVBoxLayout* m_pSeriesLayout = nullptr;
    QVarLengthArray<HDRBatchExposureWidget*, 256> m_BatchExposures;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    HDRProgressThread* m_pProgressThread = nullptr;
    std::atomic<bool> m_bCancelRequested{false};
    QPushButton* m_pDefaultButton = nullptr;
    QCheckBox* m_pResortOnlyCheckBox = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    bool m_bStartRequested = false;
    QString m_sDragDropFolder;
    bool m_bLoading = false;
    QString m_sSourcePath;
    QVector<QThread*> m_LoadThreads;
    unsigned m_uiLoadedImages = 0, m_uiRunningLoadThreads = 0;
    HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;
    bool m_bPreviewsReady = false;
    int m_iPreviewFirst = -1, m_iPreviewSecond = -1;
    HDRBatchProcessThread* m_pProcessThread = nullptr;
    QRecursiveMutex m_Mutex;
    QVector<SExposure> m_OpenAsProjectFiles;
    bool m_bPreviewWithHDR = true;
    int m_iWindowMode = 0;

    static unsigned s_uiCurrentPPPresetIdx;
    static unsigned s_uiNumExposuresPerSeries;
    static HDRBatchExposureWidget* s_pCurrentlyCutBatchExposure;
    static HDRExposureLabel* s_pCurrentlyCutExposureLabel;
    static QLabel* s_pPreviewLabel;
    static HDRExposureLabel* s_pCurrentExposureLabel;
    static bool s_bContextMenuOpen;

  public slots:
    void selectSource();
    void selectTarget();
    void pathChanged(QString);
    void prepare();
    void recursiveClicked();
    void matchModeSelected(int index);
    void operatorSelected(int index);
    void presetSelected(int index);
    void calculatePreview(quint32 uiPreviewIdx);
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    void defaultClicked();
    void resortOnlyClicked();
    void cancelClicked();
    void startClicked();
    void removeBatchExposure(quint32 exp);
    void disableBatchExposure(quint32 exp);
    void batchProcessFinished();
    void progressCancelRequested();
    void loadThreadFinished();
    void previewsThreadFinished();
    void rawDevelopmentClosed();
    void panoramaModeClicked();
    void optimizerModeClicked();
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void contextCreateNewSeries(HDRExposureLabel* pExposureLabel);
    void contextMenuCutExposure(HDRExposureLabel* pExposureLabel);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabel* pExposureLabel);
    void done(int r) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildLayout();
    void restoreEngineState();
    void chooseFolder(QLineEdit* edit, const QString& caption, int optionsFolder);
    int indexOf(QObject* box) const;
    void renumberSeries();
    void forgetCut(HDRBatchExposureWidget* box);
    void resortRun();
    /// The worker's loop (HDRBatchProcessThread::run).
    void processRun();

    /// The source text that names a folder is scanned once it has rested a moment (sourceRested).
    void sourceRested();
    void scanSourceNow();
    QTimer* m_pSourceTimer = nullptr;
    bool m_bEngineHeld = false;
    std::unique_ptr<SBatchRun> m_pRun;
    IPostProcessingEnvironment* m_pSavedEnvironment = nullptr;
    std::unique_ptr<IPostProcessingEnvironment> m_pRunEnvironment;
};
