#pragma once
// The batch window: one modal dialog in two modes. Batch processing (0) groups a source folder's images
// into series, shows each with a live preview and turns every active series into one output file in the
// target folder, unattended on a worker thread. The series browser (1) shows the same series and hands
// the one chosen with "Als Projekt öffnen" to the main window.

#include "admission.h"
#include "exposure.h"
#include "hdrdialogs.h"
#include "hdrbatchexposurewidget.h"
#include "hdrprogresswindow.h"
#include "postprocessing.h"

#include <QMutex>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QVarLengthArray>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class HDRBatchWindow;
class HDROperatorDockWidget;
class HDRPPStructureAssistant;
class HDRRAWDevelopmentWindow;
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

/// Lists the image files of a source folder away from the window's thread: a walk through a big tree
/// (the whole disk, when "/" is typed) must not stop the window answering. A scan that is no longer
/// wanted stops at its next entry, and the window drops its result by its generation number.
class HDRBatchScanThread : public QThread {
    Q_OBJECT
  public:
    HDRBatchScanThread(const QString& folder, bool recursive, quint64 generation,
                       std::shared_ptr<std::atomic<bool>> cancel);

  signals:
    /// total: the regular files found; files: those with an image ending, in scan order; links and
    /// folders: the entries of an image name that lead nowhere or are folders, never read.
    void scanned(quint64 generation, int total, QStringList files, QStringList links, QStringList folders,
                 QStringList special);

  protected:
    void run() override;

  private:
    QString m_sFolder;
    bool m_bRecursive;
    quint64 m_uiGeneration;
    std::shared_ptr<std::atomic<bool>> m_pCancel;
};

/// Decodes one file of a scan.
class HDRBatchLoadThread : public QThread {
    Q_OBJECT
  public:
    explicit HDRBatchLoadThread(const QString& path);
    QString m_sPath;
    FIBITMAP* m_pBitmap = nullptr; ///< owned until the window takes it over or releases it
    float m_fValue = -1.0f;
    int m_iOpenError = 0;      ///< the system's error number when the file could not be opened
    bool m_bNoPicture = false; ///< nothing decoded, and the content is of no image format at all
    bool m_bDamaged = false;   ///< the decoder told of damage (cut short, corrupt) though it gave pixels
    QString m_sFailure; ///< why the file gave no picture (refused unread, or what the decoder helper said)
    decodeapart::Fault m_Fault{}; ///< what kind of failure of the decoder helper it tells, if any
    QString m_sCause; ///< why the file gave no picture, as loaded, where its decode failed without a word

    /// The window stops waiting for a decode that does not return: once it does, the thread frees its
    /// picture and deletes itself. GUI thread only.
    void Abandon();
    /// Frees the decoded picture, if any.
    void ReleaseBitmap();

    /// Test hook: called on the thread at the start (true) and end (false) of every decode (null: none).
    using Observer = void (*)(QString const& path, bool started);
    static Observer SetObserver(Observer observer);

  protected:
    void run() override;

  private:
    bool m_bAbandoned = false; ///< GUI thread only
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
    int failed = 0; ///< active series whose result was not saved (the worker's count, read after it ended)
    int unsaved = 0; ///< of them, the series whose result was calculated but could not be written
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
    /// Empties and hides the hover preview; no thumbnail is pointed at any more.
    static void clearPreviewLabel();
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

    /// True while the folder is searched or loaded, or previews or a run are under way (tests wait for it
    /// to end).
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
    QPushButton* m_pPrepareButton = nullptr; ///< "HDR Vorbereitung:" (later form only)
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
    /// Beside the status line of a scan that left files out: names each of them with its cause (batch only).
    QPushButton* m_pLeftOutButton = nullptr;
    QString m_strTargetRefusal; // what the status line says of a target that took no file, until one does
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
    /// Decoded pictures join their series in the order of their files, whatever order their decodes end
    /// in: the ended threads wait here until every thread before them was taken over.
    QSet<HDRBatchLoadThread*> m_EndedLoads;
    int m_iNextLoadTaken = 0; ///< the index in m_LoadThreads of the next thread to take over
    /// What was wrong with the files of the source folder that became no image ("name: reason", with its
    /// level); the run's log names them, as the series list no longer shows them.
    QVector<SMessage> m_SourceFaults;
    /// How many files of the source folder were left out, by reason.
    struct SLeftOut {
        int tooSmall = 0;   ///< a side below the batch's smallest
        int unreadable = 0; ///< no picture could be read from the file
        int unusable = 0;   ///< automatic grouping: too dark or too bright to belong to a series
        int noFile = 0;     ///< an image name that is a folder or a link leading nowhere
        int Total() const { return tooSmall + unreadable + unusable + noFile; }
    };
    SLeftOut m_LeftOut;
    int m_iDamaged = 0; ///< pictures of the list that were read with damage (marked on their thumbnails)
    bool m_bLeftOutTold = false; ///< the series browser's log has named the files left out of this scan
    /// the reads of this load, which tell a missing decoder helper once
    std::unique_ptr<admission::CRun> m_pLoadRun = std::make_unique<admission::CRun>();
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
    void loadThreadEnded(HDRBatchLoadThread* thread);
    void loadThreadFinished(HDRBatchLoadThread* thread);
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
    /// The status once the series are listed: ready to start, with the files left out counted.
    QString readyText() const;
    /// Whether a file can be made in the target folder; else says why (status line and a box) and false.
    bool targetTakesFiles();
    /// The worker's loop (HDRBatchProcessThread::run).
    void processRun();

    /// The source text that names a folder is scanned once it has rested a moment (sourceRested).
    void sourceRested();
    void scanSourceNow();
    /// The scan's result arrives: the one of the current generation becomes the load threads; the entries
    /// of picture names that are dead links, folders or no regular files (special) are named.
    void sourceScanned(quint64 generation, int total, QStringList files, QStringList links,
                       QStringList folders, QStringList special);
    /// The scan's files (total: the regular files found) become load threads, the first wave starts.
    void acceptScan(int total, const QStringList& files);
    /// Forgets a running scan: it stops at its next entry and its result is dropped.
    void dropSourceScan();
    /// The progress bar runs as a busy indicator while the folder is searched.
    void showScanning(bool scanning);
    /// Notes a file of the source folder that became no picture of a series, counted under its reason.
    void leaveOut(const QString& path, int& count, const QString& why, unsigned level);
    /// "3 Bilder zu klein (unter 500 Pixel), 1 Bild nicht lesbar": the files left out, by reason.
    QString leftOutText() const;
    /// The status once a scan has made no series: why, when files were left out.
    QString noSeriesText() const;
    /// Says noSeriesText on the status line; without a source folder there is no folder to say anything
    /// of, and the status stays as it is.
    void showNoSeries();
    /// The button that names the files left out shows while the batch's scan has named any and nothing
    /// loads or runs.
    void updateLeftOutButton();
    /// A scan that left out every file shows why, file by file, in the log of a progress window: no run
    /// can start to show it. So does the series browser's scan that left out any file.
    void showLeftOutLog();
    /// showLeftOutLog once this notification is handled, and only while no newer scan was asked for, none
    /// loads and (`withoutSeries`) no series is listed.
    void showLeftOutLogLater(bool withoutSeries);
    /// The post-processing panel's structure assistant, or null.
    static HDRPPStructureAssistant* structureAssistant();
    QTimer* m_pSourceTimer = nullptr;
    quint64 m_uiScanGeneration = 0;
    std::shared_ptr<std::atomic<bool>> m_pScanCancel; ///< the running scan's stop flag, or null
    /// Incremented by every stop: a notification of a discarded load thread (whose address a new thread
    /// may already have) is told apart by it.
    quint64 m_uiLoadGeneration = 0;
    /// The number of the running preview pass; every start and stop takes a new one, so requests of a
    /// stopped pass are never taken for those of the next.
    quint64 m_uiPreviewPass = 0;
    QPointer<HDRRAWDevelopmentWindow> m_pRAWDevelopmentWindow;
    bool m_bEngineHeld = false;
    std::unique_ptr<SBatchRun> m_pRun;
    IPostProcessingEnvironment* m_pSavedEnvironment = nullptr;
    std::unique_ptr<IPostProcessingEnvironment> m_pRunEnvironment;
};
