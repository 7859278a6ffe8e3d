#pragma once
// The exposure series' own batch runner: one thread per job, each job calling exactly one routine, run in
// waves of at most 32 (one at a time without multithreading). A requester builds a scheduler on its
// stack, enqueues and fills its jobs, runs them once, reads the results and lets the scheduler go.

#include <QString>
#include <QStringList>
#include <QThread>

#include <vector>

class CExposure;
struct MP_Params;
struct MP_SeriesParams;

enum EAlignmentType {
    AT_None = 0,
    AT_Scroll = 1,
    AT_Detail = 2,
    AT_MicroDetail = 3,
    AT_Resize = 4,
    AT_Preview = 5,
    AT_BlurWeightmap = 6,
    AT_Fusion = 7,
    AT_Normalize = 8,
    AT_BlurSigned = 9,
    AT_DeGhost = 10,
    AT_Optimize = 11,
    AT_PreviewWeightmap = 14,
    AT_SaveData = 15,
    AT_LoadData = 16,
    AT_PreviewLoaded = 17,
    AT_RotateLeft = 18,
    AT_RotateRight = 19,
    AT_Mirror = 20,
    AT_Flip = 21,
    AT_LuminanceMap = 22,
    AT_Rotate = 23,
    AT_Zoom = 24
};

/// One job. The requester writes the fields its kind reads between Enqueue and Process and reads the
/// outputs afterwards; the buffers named here belong to the requester.
class CAlignmentThread : public QThread {
  public:
    CAlignmentThread();
    ~CAlignmentThread() override = default;

    EAlignmentType m_eType = AT_None;
    int m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    unsigned short* m_pusReference = nullptr;
    unsigned short* m_pusImage = nullptr;
    unsigned short* m_pusPreviewSource = nullptr;
    unsigned short* m_pusPreviewTarget = nullptr;
    int m_iWidth = 0, m_iHeight = 0;
    int m_iWidthPrev = 0, m_iHeightPrev = 0;
    float m_fQuality = 0.0f;
    float m_fRadius = 0.0f;
    int m_iGridSize = 0;
    float m_fThreshold = 0.0f;
    float m_fCongruenceBefore = 0.0f;
    float m_fCongruenceAfter = 1.0f;
    int m_iCropLeft = 0, m_iCropTop = 0, m_iCropRight = 0, m_iCropBottom = 0;
    unsigned char* m_pbBitmap = nullptr;
    int m_iIndex = -1;
    MP_Params* m_pParams = nullptr;
    MP_SeriesParams* m_pSeriesParams = nullptr;
    int m_iRowStart = 0, m_iRowEnd = 0;
    short* m_psWeightMap = nullptr;
    short* m_psWeightMapPrev = nullptr;
    float m_fDeGhostStrength = 0.5f;
    float m_fLuminance = 0.5f;
    float m_fTargetLuminance = 0.5f;
    QString m_sColorMapFile;
    QString m_sWeightMapFile;
    /// Project data jobs: whether the files are packed and the picture coder's mode; the messages of
    /// every file that failed (the job's result is then 1).
    bool m_bCompressed = true;
    int m_iCodingMode = 3;
    QStringList m_lstErrors;
    /// Later form: the alignment stage's work block of width x height x 8 bytes (null: the stage
    /// allocates its own), the interpolation kind of the resampling stages and the alignment pass (from 1)
    /// of the rotation and zoom stages.
    unsigned short* m_pusScratch = nullptr;
    int m_iInterpolation = 0;
    int m_iPass = 0;
    /// Later form, normalisation: non-zero makes the first weight map the base of winner-takes-all.
    int m_iFlag = 0;

    /// Test hook: called on the job's thread before (true) and after (false) its work (null: none).
    using Observer = void (*)(CAlignmentThread* job, bool started);
    static Observer SetObserver(Observer observer);

    /// Writes bytes to a file; 0 done, 1 when the file cannot be written.
    static int SaveDataBuffer(QString const& path, const void* data, size_t bytes);
    /// Reads bytes from a file; 0 done, 1 when it cannot be read in full (the buffer is then unchanged
    /// beyond what was read).
    static int LoadDataBuffer(QString const& path, void* data, size_t bytes);

  protected:
    void run() override;

  private:
    void Dispatch();
    unsigned char* scratch() const;
    void SaveData();
    void LoadData();
};

class CAlignmentScheduler {
  public:
    /// The argument is a thread estimate the requesters pass; the wave size depends on the calculation
    /// state's multithreading mode only.
    explicit CAlignmentScheduler(int threads = 0);
    ~CAlignmentScheduler();
    CAlignmentScheduler(const CAlignmentScheduler&) = delete;
    CAlignmentScheduler& operator=(const CAlignmentScheduler&) = delete;

    CAlignmentThread* Enqueue(EAlignmentType type);
    /// Runs every job to its end, in waves of at most m_iMaxThreads in request order.
    void Process();
    bool AllFinished() const;
    void DestroyThreads();

    int GetMaxThreads() const { return m_iMaxThreads; }
    std::vector<CAlignmentThread*> const& Jobs() const { return m_vThreads; }

    /// Merge and luminance-map slices: 32 jobs over rows of the record.
    static void SliceRows(int height, int slice, int* first, int* end);

  private:
    int m_iMaxThreads;
    std::vector<CAlignmentThread*> m_vThreads;
};
