#pragma once
// The exposure bracket of a document: up to five exposures of one scene, one of them the master, and the
// HDR merge of the active ones in the series' own result buffers (the IExposure part). Everything runs on
// the calling thread; per-exposure and per-slice work fans out through the series job scheduler.

#include "exposure.h"
#include "project.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <vector>

class CExposureSeries : public IExposure, public IProject {
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)

  public:
    static constexpr int kMaxExposures = 5;       // through Add and AddSynthetic; snapshot, merge, alignment
    static constexpr int kMaxBatchExposures = 30; // through AddExposure (batch grouping)
    static constexpr int kMinimumSide = 500;
    static constexpr size_t kReserveBytes = 315000000;

    /// Change snapshot: room for five exposures.
    struct SState {
        CExposure* m_pExposures[kMaxExposures];
        float m_fAvgLuminance[kMaxExposures];
        float m_fGlobalWeight[kMaxExposures];
        bool m_bActive[kMaxExposures];
        bool m_bMaster[kMaxExposures];
        bool m_bSynthetic[kMaxExposures];
        float m_fExposureValue[kMaxExposures];
        int m_iCount;
        QString m_sKernelName;
        float m_ppfParameters[10][256];

        void Remember(CExposureSeries* series);
        /// True when the series still equals the snapshot.
        bool Compare(CExposureSeries* series) const;
        void Clear();
    };

    CExposureSeries();
    /// A series of its own (the batch window's): neither the current series nor a project participant,
    /// so it may live and die on any thread beside the document's series.
    struct SDetached {};
    explicit CExposureSeries(SDetached);
    ~CExposureSeries() override;

    // --- container ---
    bool Add(const SExposure& exposure);
    void AddSeries(QVector<SExposure>& files);
    void AddExposure(CExposure* exposure);
    void Remove(CExposure* exposure, bool deleteIt, bool allowMaster);
    bool AddSynthetic(CExposure* exposure, float value, bool append, bool recalculate);
    bool Exists(CExposure* exposure) const;
    int GetNumActive() const;
    void Sort();
    void UpdateMaster();
    /// Index of the master among real exposures sorted darkest first, by the Vantrel or the later rule.
    static int MasterIndex(std::vector<float> const& sortedLuminances, bool later);
    void UpdateSynthetics();
    bool CreateDummyBuffer();
    void ClearDummyBuffer();
    void RemoveFullSizeBuffer();
    /// Frees the full-size merge result whatever the mode; the next merge allocates it again.
    void ReleaseFullSizeResult();
    /// Hands the full-size merge result (a malloc block) to the caller, who frees it; the series holds
    /// none then, and the next merge allocates it again.
    unsigned short* TakeFullSizeResult();
    /// Frees the exposures' full-size computed weight maps (a chain and a writer that follow a full-size
    /// merge do not read them); a full-size merge, or EnsureFullSizeWeightmaps, makes them again.
    void ReleaseFullSizeWeightmaps();
    /// Makes the full-size weight maps of the merged exposures again where they were released, by a
    /// full-size merge whose result is kept only if one was there; false when that failed.
    bool EnsureFullSizeWeightmaps();
    static FIBITMAP* RescaleFreeImage(FIBITMAP* bitmap);
    /// True when RescaleFreeImage leaves a picture of that size as it is.
    static bool RescaleKeepsSize(unsigned width, unsigned height);
    /// The rescaled size of a source (the rule of RescaleFreeImage), for callers and tests.
    static void RescaledSize(unsigned width, unsigned height, double percent, float* w, float* h);
    /// True when raising the short side to the minimum would take the picture past MaxWorkingMegapixels.
    static bool EnlargedPastMemory(unsigned width, unsigned height, double percent);
    /// The largest picture the CPU method may work on, in megapixels.
    static double MaxWorkingMegapixels();
    void RememberState();
    bool HasStateChanged(bool clear);

    // --- merge ---
    bool HDR(bool force);
    /// The active exposures the merge takes, in series order (at most five).
    std::vector<CExposure*> MergeExposures() const;
    /// The image the merge treats as master among the merged ones.
    static int MergeMasterIndex(std::vector<CExposure*> const& active);
    /// Whether a weight kernel selects winner-takes-all normalisation.
    static bool IsFocusStackKernel(QString const& name);
    /// Radius of the weight maps' smoothing for a merge size and the operator's smoothing value.
    static float MergeBlurRadius(int width, int height, float smoothing, bool focusStack);

    // --- weights, geometry, names ---
    void CalcGlobalHDRWeightsEqual();
    void CalcGlobalHDRWeightsLuminance();
    void CalcGlobalHDRWeightsCongruence();
    void CalcGlobalHDRWeightsLuminanceCongruence();
    void CalcGlobalHDRWeightsMasterDominant();
    void CalcGlobalHDRWeightsLightDominant();
    void CalcGlobalHDRWeightsDarkDominant();
    /// The weight preset index 1..7 of the exposure panel; other values do nothing.
    void CalcGlobalHDRWeights(int mode);
    int RotateRight();
    int RotateLeft();
    int Flip();
    int Mirror();
    int Resize(int left, int top, int right, int bottom);
    QString GetMergedFilename(int maxLength) const;
    static bool caseInsensitiveLessThan(const QString& a, const QString& b);

    // --- alignment, de-ghosting, optimisation ---
    void Align(int firstDetailPass, bool scroll, bool rotate, bool zoom, bool detail, bool microDetail,
               float radius, float quality, bool crop, bool multiPass, CExposure* only,
               int interpolation = 0);
    /// The pass rule of an alignment: how many passes at least and at most, and the sum of average
    /// improvements above which another pass runs. The later form's maximum follows its quality preset.
    struct SPassLimits {
        int minPasses;
        int maxPasses;
        float minImprovement;
    };
    static SPassLimits AlignPassLimits(bool multiPass, int quality, bool later);
    void AlignAndOptimizeFromDialog(CExposure* only);
    void OptimizeLatitudeExpose();
    void CalcDeGhostWeights(float strength);
    float CalcCongruence(CExposure* candidate) const;
    /// A dialog slider position 0..1 as the alignment takes it (0.2..1, kink at 0.5).
    static float AlignSliderValue(float value);
    /// The widened crop rectangle: each side grown symmetrically to at least 500 pixels, inside the image.
    static int WidenCrop(int width, int height, int* left, int* top, int* right, int* bottom);
    /// The optimisation targets of measured luminances (sorted darkest first) under an exponent; the range
    /// the targets span (widened when the luminances lie closer than 0.1) goes to lo and hi when given.
    static std::vector<float> OptimizeTargets(std::vector<float> const& luminances, float exponent,
                                              double* lo = nullptr, double* hi = nullptr);
    /// The smoothing record of de-ghosting: radius p[0][0] and passes p[1][0] for a size and strength.
    static void DeGhostBlur(int width, int height, float strength, float* radius, float* passes);

    // --- project participation: the series' keys and one picture and weight file per exposure ---
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    /// Appends the project's exposures to this (new, empty) series; on any failure the series ends
    /// empty, with the reason reported, so that no project is half loaded.
    void LoadProject(QSettings& settings, const QString& dataFolder) override;
    /// Whether the last SaveProject wrote every file.
    bool LastSaveSucceeded() const { return m_bLastSaveOk; }
    /// Rebuilds every exposure's preview picture and preview manual map from the full-size ones, as
    /// opening a project does, and derives the synthetic exposures from the master again.
    void RebuildPreviews() const;
    /// The later form's picture-coder mode for saving (the main window's save mode; default 8).
    static void SetProjectSaveMode(int mode);

    // --- the operator panel's choice, written before a merge ---
    void SetOperator(QString const& kernel, const float parameters[10][256]);
    /// The operator panel's "Kompression" value (the merge record's sigmoid).
    static void SetCompressionValue(float value);
    static float CompressionValue();
    /// The later form's "Tiefenkarte invertieren" of the operator panel: the merge's winner-takes-all
    /// takes the first weight map as its base instead of the last.
    static void SetDepthMapInverted(bool inverted);
    static bool DepthMapInverted();

    /// Test hook: receives the name of every kernel the merge runs (null: none).
    using KernelObserver = void (*)(const char* name);
    static KernelObserver SetKernelObserver(KernelObserver observer);

    std::vector<CExposure*> const& Exposures() const { return m_vExposures; }
    // --- one image of the series at the working size (preview size in preview mode); the index is
    // clamped to the images that exist, and the pointers belong to the image (null without images) ---
    unsigned short* GetExposureBuffer(int index) const;
    unsigned short* GetExposureWeightMap(int index) const;
    short* GetExposureManualWeightMap(int index) const;
    /// The image's file name without its folder; empty without images.
    QString GetExposureFileName(int index) const;
    CExposure* GetMaster() const { return m_pMaster; }
    /// The colour space of the series' pixels (colourprofile::ESpace): its master's, else its first
    /// image's; unknown without images.
    int GetColourSpace() const override;
    /// Later form: computes the depth map of the merged images at the working size from their weight maps
    /// (exposureseries_depthmap.cpp), smoothed by a value 0..1 (0: the sharp index map); false, keeping
    /// no map, without merged images or memory.
    bool CalcDepthMap(bool inverted, float smoothing = 0.0f);
    /// The blur radius in pixels of a depth map of that size for a smoothing value 0..1.
    static float DepthMapBlurRadius(int width, int height, float smoothing);
    /// The depth map (16-bit RGB, depth in green; null and 0 x 0 until one was computed).
    const unsigned short* GetDepthMap() const { return m_DepthMap.empty() ? nullptr : m_DepthMap.data(); }
    int GetDepthMapWidth() const { return m_iDepthMapWidth; }
    int GetDepthMapHeight() const { return m_iDepthMapHeight; }
    float GetDynamicRange() const { return m_fDynamicRange; }
    SState const& State() const { return m_State; }

    bool m_bFirstLoad;
    std::vector<CExposure*> m_vExposures;
    CExposure* m_pMaster;
    QString m_sKernelName;
    float m_ppfParameters[10][256];
    void* m_pDummyBuffer;
    unsigned int m_uiDummyBufferRefCnt;
    float m_fDynamicRange;
    SState m_State;

  private:
    mutable bool m_bLastSaveOk = false;
    std::vector<unsigned short> m_DepthMap;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    /// Add; tells whether the bitmap went into a preparation (which releases it). A plane the loader
    /// decoded the picture into, and the metadata it kept, are taken in every case.
    bool AddBitmap(const SExposure& exposure, bool* consumed, unsigned short* plane = nullptr,
                   FIBITMAP* metadata = nullptr);
    /// One merge pass at preview or full size; messages only when post is set.
    bool MergePass(bool preview, bool post);
    /// Allocates the result buffers that are missing; false when one cannot be had.
    bool EnsureResultBuffers();
    /// Weight modes 3 and 4: the squared congruence with the master, with the luminance balance on top.
    void CongruenceWeights(bool balance);
    /// Runs one alignment stage; returns the average improvement.
    /// What the later form hands every stage job besides the stage's own values.
    struct SAlignWork {
        std::vector<unsigned short*> blocks; // work blocks, dealt to the jobs in turn (empty: none)
        int interpolation = 0;
        int pass = 0;
    };
    float AlignStage(int kind, std::vector<CExposure*> const& candidates, std::vector<int>& skip,
                     std::vector<int>& aligned, unsigned short* master, unsigned char* bitmap, float radius,
                     float quality, int* crop, bool touchCrop, bool detailRules, bool* exhausted,
                     SAlignWork const& work);
    int Geometry(int kind, const char* name);
};

/// The series built last (null after its destruction).
extern CExposureSeries* g_pExposureSeries;

struct MP_DisplayConversion;
/// How pictures of that series' pixels (and of its presets' results) are converted for the screen; null
/// without a series or when its numbers are shown as they are (colourprofile::DisplayConversion).
const MP_DisplayConversion* SeriesDisplayConversion();
