/*
 * Carries out exposure work as jobs, one thread per job. Enqueue hands out an idle job whose
 * public fields are both its arguments and its outputs; Process starts the jobs in waves, and run
 * passes each to Dispatch, which picks a routine by m_eType. Jobs take no locks, so the fields
 * must be filled before Process and read after it returns, and jobs of one wave must not write the
 * same memory. The scheduler owns the jobs and deletes them in DestroyThreads.
 */
#include "seriesjobs.h"

#include "MP_align.h"
#include "MP_deghost.h"
#include "MP_heatmap.h"
#include "MP_kernels.h"
#include "MP_merge.h"
#include "MP_optimize.h"
#include "MP_preview.h"
#include "MP_state.h"
#include "exposure.h"
#include "modelservices.h"
#include "projectdata.h"
#include "regularfile.h"

#include <QFile>

#include <atomic>

namespace {
// Shared by all jobs of the process; atomic because job threads read it while another thread may
// set it.
std::atomic<CAlignmentThread::Observer> s_observer{nullptr};
// Tied to the factor 0.03125 (1/32) in SliceRows: with another count here, the last slice would no
// longer be about as large as the others.
constexpr int kSlices = 32;
} // namespace

// No QObject parent, so that the scheduler's delete is the only one.
CAlignmentThread::CAlignmentThread() : QThread(nullptr) {}

// Returns the observer that was set before, so that a caller can put it back.
CAlignmentThread::Observer CAlignmentThread::SetObserver(Observer observer) {
    return s_observer.exchange(observer);
}

void CAlignmentThread::run() {
    // Loaded once, so that the call before and the call after the work go to the same observer
    // even when SetObserver runs in between.
    Observer observer = s_observer.load();
    if (observer)
        observer(this, true);
    Dispatch();
    if (observer)
        observer(this, false);
}

// The alignment routines take the work block as bytes; a null block stays null.
unsigned char* CAlignmentThread::scratch() const { return reinterpret_cast<unsigned char*>(m_pusScratch); }

// Kinds that assign no m_iResult leave it as it was, 0 in a fresh job, so for them 0 says nothing
// about the outcome.
void CAlignmentThread::Dispatch() {
    switch (m_eType) {
    case AT_Scroll:
        // The crop edges go in by address and start as the whole picture; whatever the requester
        // had put there is overwritten.
        m_iCropLeft = m_iCropTop = 0;
        m_iCropRight = m_iWidth;
        m_iCropBottom = m_iHeight;
        m_iResult =
            MP_UI_buildAlignmentScroll(m_pusReference, m_pusImage, m_iWidth, m_iHeight, &m_fCongruenceBefore,
                                       &m_fCongruenceAfter, m_fQuality, m_fRadius, &m_iCropLeft, &m_iCropTop,
                                       &m_iCropRight, &m_iCropBottom, m_pbBitmap, scratch());
        break;
    case AT_Detail:
        m_iResult = MP_UI_buildAlignmentDetail(m_pusReference, m_pusImage, m_iWidth, m_iHeight, m_iGridSize,
                                               &m_fCongruenceBefore, m_fQuality, m_fRadius, m_fThreshold,
                                               &m_fCongruenceAfter, m_pbBitmap, scratch(), m_iInterpolation);
        break;
    case AT_MicroDetail:
        m_iResult = MP_UI_buildAlignmentMicroDetail(m_pusReference, m_pusImage, m_iWidth, m_iHeight,
                                                    &m_fCongruenceBefore, &m_fCongruenceAfter, m_pbBitmap,
                                                    scratch(), m_iInterpolation);
        break;
    case AT_Rotate:
    case AT_Zoom: {
        m_iCropLeft = m_iCropTop = 0;
        m_iCropRight = m_iWidth;
        m_iCropBottom = m_iHeight;
        // Both routines have the same signature, so one call serves both. They get a fixed 0.1f,
        // and m_fRadius is not read for these kinds.
        auto pass = m_eType == AT_Rotate ? MP_UI_buildAlignmentRotate : MP_UI_buildAlignmentZoom;
        m_iResult = pass(m_pusReference, m_pusImage, m_iWidth, m_iHeight, &m_fCongruenceBefore,
                         &m_fCongruenceAfter, m_fQuality, 0.1f, m_fThreshold, &m_iCropLeft, &m_iCropTop,
                         &m_iCropRight, &m_iCropBottom, m_pbBitmap, scratch(), m_iInterpolation);
        break;
    }
    case AT_Resize:
        // Here the crop edges are input: they are not reset as in the alignment kinds, so the
        // requester must have set them.
        if (m_pExposure)
            m_pExposure->Resize(m_iCropLeft, m_iCropTop, m_iCropRight, m_iCropBottom);
        break;
    case AT_Preview:
    case AT_PreviewLoaded:
    case AT_PreviewWeightmap:
        if (!m_pExposure)
            break;
        // AT_PreviewWeightmap leaves the picture's preview alone. A missing buffer skips the step
        // without touching m_iResult.
        if (m_eType != AT_PreviewWeightmap && m_pExposure->GetBuffer() && m_pExposure->GetPreviewBuffer()) {
            const float w = float(m_pExposure->GetWidth()), h = float(m_pExposure->GetHeight());
            MP_UI_zoomPreviewPicture(float(m_pExposure->GetPreviewWidth()),
                                     float(m_pExposure->GetPreviewHeight()),
                                     float(m_pExposure->GetPreviewWidth()), w, h, 0.0f, 0.0f, w, h,
                                     m_pExposure->GetBuffer(), m_pExposure->GetPreviewBuffer());
        }
        // Done for all three kinds, provided the exposure has both weight map buffers.
        if (m_pExposure->GetManualWeightmap() && m_pExposure->GetPreviewManualWeightmap()) {
            const float w = float(m_pExposure->GetWidth()), h = float(m_pExposure->GetHeight());
            MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(
                float(m_pExposure->GetPreviewWidth()), float(m_pExposure->GetPreviewHeight()),
                float(m_pExposure->GetPreviewWidth()), w, h, 0.0f, 0.0f, w, h,
                m_pExposure->GetManualWeightmap(), m_pExposure->GetPreviewManualWeightmap());
        }
        break;
    case AT_BlurWeightmap:
        m_iResult =
            MP_calcPixelHDRlinBlurHorVer(m_iWidth, m_iHeight, m_pusReference, m_pusImage, 2, 2, m_pParams);
        break;
    // Jobs for different row ranges can share one m_pSeriesParams; SliceRows gives ranges that do
    // not overlap.
    case AT_Fusion: MP_UI_calcHDRfusion(m_pSeriesParams, m_iRowStart, m_iRowEnd); break;
    case AT_Normalize: MP_UI_normalizeWeightmaps(m_pSeriesParams, m_iRowStart, m_iRowEnd, m_iFlag); break;
    case AT_BlurSigned:
        // The same buffer is passed twice: the blur works in place.
        MP_BlurSignedShortBuffer(m_iWidth, m_iHeight, m_psWeightMap, m_psWeightMap, 2, 2, m_pParams);
        break;
    case AT_DeGhost:
        m_iResult = MP_CalcDeGhost(m_iWidthPrev, m_iHeightPrev, m_iWidth, m_iHeight, m_pusImage, m_pbBitmap,
                                   m_fDeGhostStrength, m_psWeightMapPrev, m_psWeightMap);
        break;
    case AT_Optimize:
        // The sizes go in the opposite order to AT_DeGhost, m_iWidth and m_iHeight before the Prev
        // pair. All are ints, so the compiler would not notice a swap.
        m_iResult = MP_UI_OptimizeSingleExpose(m_iWidth, m_iHeight, m_iWidthPrev, m_iHeightPrev,
                                               m_pusReference, m_pusImage, m_fLuminance, m_fTargetLuminance,
                                               m_pusPreviewSource, m_pusPreviewTarget);
        break;
    case AT_SaveData: SaveData(); break;
    case AT_LoadData: LoadData(); break;
    case AT_RotateLeft:
        if (m_pExposure)
            m_pExposure->RotateLeft();
        break;
    case AT_RotateRight:
        if (m_pExposure)
            m_pExposure->RotateRight();
        break;
    case AT_Mirror:
        if (m_pExposure)
            m_pExposure->Mirror();
        break;
    case AT_Flip:
        if (m_pExposure)
            m_pExposure->Flip();
        break;
    case AT_LuminanceMap: MP_UI_calcHDRLuminanceMap(m_pSeriesParams, m_iRowStart, m_iRowEnd); break;
    default: // AT_None and the free values
        break;
    }
}

// Null data is refused before the open, so an existing file is not emptied for it.
int CAlignmentThread::SaveDataBuffer(QString const& path, const void* data, size_t bytes) {
    QFile file(path);
    if (!data || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    return file.write(static_cast<const char*>(data), qint64(bytes)) == qint64(bytes) ? 0 : 1;
}

int CAlignmentThread::LoadDataBuffer(QString const& path, void* data, size_t bytes) {
    QFile file(path);
    // a project's data file: a pipe would block the open, a link may lead out of the data folder
    if (!data || !lumivo::IsRegularFile(path, lumivo::ELinks::Refuse) || !file.open(QIODevice::ReadOnly))
        return 1;
    // A file shorter than bytes gives 1; in a longer one the rest is ignored and the result is 0.
    return file.read(static_cast<char*>(data), qint64(bytes)) == qint64(bytes) ? 0 : 1;
}

namespace {
// An exposure's buffers as the project data layer takes them.
projectdata::SExposureData projectData(CExposure* e) {
    return projectdata::SExposureData{e->GetWidth(),           e->GetHeight(),   e->GetBuffer(),
                                      e->GetManualWeightmap(), e->IsSynthetic(), e->CodedSource()};
}
} // namespace

// One exposure's two project files through the project data layer, which checks every size and codes
// the picture as the job's coding says.
void CAlignmentThread::SaveData() {
    // Without an exposure nothing is saved and the result stays as it was.
    if (!m_pExposure)
        return;
    projectdata::SExposureData data = projectData(m_pExposure);
    if (!projectdata::SaveExposureFiles(data, m_sColorMapFile, m_sWeightMapFile,
                                        projectdata::SDataCoding{m_bCompressed, m_iCodingMode}, &m_lstErrors))
        m_iResult |= 1;
}

void CAlignmentThread::LoadData() {
    if (!m_pExposure)
        return;
    // The size and buffers are taken from the exposure before the load, so it must have them
    // already; the local record is not copied back to it afterwards.
    projectdata::SExposureData data = projectData(m_pExposure);
    if (!projectdata::LoadExposureFiles(data, m_sColorMapFile, m_sWeightMapFile,
                                        projectdata::SDataCoding{m_bCompressed, m_iCodingMode}, &m_lstErrors))
        m_iResult |= 1;
}

// ---------------------------------------------------------------------------------------------------------

CAlignmentScheduler::CAlignmentScheduler(int /*threads*/)
    : m_iMaxThreads(MP_UI_GetUseMultithreadingMode() ? 32 : 1) {}

// Waits for jobs still running, so the requester's buffers must outlive the scheduler.
CAlignmentScheduler::~CAlignmentScheduler() { DestroyThreads(); }

// The pointer is valid until DestroyThreads; the job does not start before Process.
CAlignmentThread* CAlignmentScheduler::Enqueue(EAlignmentType type) {
    auto* job = new CAlignmentThread();
    job->m_eType = type;
    m_vThreads.push_back(job);
    return job;
}

// Jobs that have finished are skipped, so a second call runs only those enqueued since.
void CAlignmentScheduler::Process() {
    while (!AllFinished()) {
        int started = 0;
        for (CAlignmentThread* job : m_vThreads) {
            if (!job || job->isRunning() || job->isFinished())
                continue;
            job->start(QThread::InheritPriority);
            // With 40 jobs and a limit of 32, the first wave starts 32 and the second 8; with a
            // limit of 1 they run strictly one after another.
            if (m_iMaxThreads > 0 && ++started >= m_iMaxThreads)
                break;
        }
        // The whole wave is awaited before the next one starts, so one slow job holds back all
        // later waves.
        for (CAlignmentThread* job : m_vThreads)
            if (job && job->isRunning())
                job->wait();
    }
}

// True for an empty list; a job that was never started counts as unfinished.
bool CAlignmentScheduler::AllFinished() const {
    for (CAlignmentThread* job : m_vThreads)
        if (job && !job->isFinished())
            return false;
    return true;
}

void CAlignmentScheduler::DestroyThreads() {
    for (CAlignmentThread*& job : m_vThreads) {
        if (!job)
            continue;
        // Deleting a running QThread aborts the program; for a job never started or already
        // finished the wait returns at once.
        job->wait();
        delete job;
        job = nullptr;
    }
    m_vThreads.clear();
}

// A slice ends where the next begins, as both come from endOf, so no row is lost or done twice.
// For 100 rows slice 0 is 0 to 3, slice 1 is 3 to 6 and slice 31 is 96 to 100, the end excluded.
// With fewer than 32 rows some slices are empty: for 16 rows slice 0 is 0 to 0.
void CAlignmentScheduler::SliceRows(int height, int slice, int* first, int* end) {
    auto endOf = [height](int i) {
        if (i <= 0)
            return 0;
        // Floats hold whole numbers exactly only up to 2^24, so a product may round; the limit
        // below keeps it within height, and the last slice takes height itself.
        const int e = int(float(i) * float(height) * 0.03125f);
        return e < height ? e : height;
    };
    *first = endOf(slice);
    *end = slice == kSlices - 1 ? height : endOf(slice + 1);
}
