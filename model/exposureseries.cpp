// The container part of the series: construction, adding exposures from loaded files, the master rule,
// synthetic exposures, removal, ordering, the memory reserve and the change snapshot.
#include "exposureseries.h"

#include "MP_state.h"
#include "buildform.h"
#include "colourprofile.h"
#include "imageloader.h"
#include "labelledtext.h"
#include "modelservices.h"
#include "rawdevoptions.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

// The current series. The default constructor puts itself here, the destructor takes out its own
// entry, and a detached series does not register.
CExposureSeries* g_pExposureSeries = nullptr;

namespace {
// Number of living series, detached ones included. The first one installs the rescale hook and the
// last one removes it.
std::atomic<int> s_liveSeries{0};
// These two settings belong to the program and not to one series. They are atomic so that threads
// can read and set them without a lock.
std::atomic<float> s_compression{0.0f};
std::atomic<bool> s_depthMapInverted{false};

QString outOfMemoryText() {
    return QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
}

// Bubble sort by average luminance, swapping only on a strictly greater left value, so equal
// luminances keep their order.
void sortByLuminance(std::vector<CExposure*>& list) {
    // Each pass carries the largest remaining value to the end, so n passes are enough. The inner
    // test is written i + 1 < n because n - 1 would wrap round for an empty list.
    const size_t n = list.size();
    for (size_t pass = 0; pass < n; ++pass)
        for (size_t i = 0; i + 1 < n; ++i)
            if (list[i]->GetAverageLuminance() > list[i + 1]->GetAverageLuminance())
                std::swap(list[i], list[i + 1]);
}
} // namespace

CExposureSeries::CExposureSeries()
    : m_bFirstLoad(true), m_pMaster(nullptr), m_pDummyBuffer(nullptr), m_uiDummyBufferRefCnt(0),
      m_fDynamicRange(1.0f) {
    // Room for the normal limit up front; AddExposure may let the list grow further for a batch.
    m_vExposures.reserve(kMaxExposures);
    std::memset(m_ppfParameters, 0, sizeof(m_ppfParameters));
    m_State.Clear();
    // The series constructed last becomes the current one, replacing an earlier entry without
    // touching that series.
    g_pExposureSeries = this;
    if (s_liveSeries.fetch_add(1) == 0)
        modelservices::SetRescaleHook(&CExposureSeries::RescaleFreeImage);
}

// Sets up the same empty state as the default constructor but leaves g_pExposureSeries alone, so a
// series can work beside the current one. It still counts towards the rescale hook.
CExposureSeries::CExposureSeries(SDetached)
    : IProject(SUnregistered()), m_bFirstLoad(true), m_pMaster(nullptr), m_pDummyBuffer(nullptr),
      m_uiDummyBufferRefCnt(0), m_fDynamicRange(1.0f) {
    m_vExposures.reserve(kMaxExposures);
    std::memset(m_ppfParameters, 0, sizeof(m_ppfParameters));
    m_State.Clear();
    if (s_liveSeries.fetch_add(1) == 0)
        modelservices::SetRescaleHook(&CExposureSeries::RescaleFreeImage);
}

CExposureSeries::~CExposureSeries() {
    // The series owns the exposures in its list; one that is to outlive it must first be taken out
    // by Remove with deleteIt false.
    for (CExposure* exposure : m_vExposures)
        delete exposure;
    m_vExposures.clear();
    m_pMaster = nullptr;
    // another series may have become the current one since; only this one's own entry is cleared
    if (g_pExposureSeries == this)
        g_pExposureSeries = nullptr;
    // fetch_sub returns the value before the subtraction, so 1 means that this was the last living
    // series.
    if (s_liveSeries.fetch_sub(1) == 1)
        modelservices::SetRescaleHook(nullptr);
}

void CExposureSeries::SetOperator(QString const& kernel, const float parameters[10][256]) {
    m_sKernelName = kernel;
    // An array parameter is really a pointer, so the size has to come from the member. The caller
    // must supply all 10 x 256 values.
    std::memcpy(m_ppfParameters, parameters, sizeof(m_ppfParameters));
}

void CExposureSeries::SetCompressionValue(float value) { s_compression.store(value); }
float CExposureSeries::CompressionValue() { return s_compression.load(); }
void CExposureSeries::SetDepthMapInverted(bool inverted) { s_depthMapInverted.store(inverted); }
bool CExposureSeries::DepthMapInverted() { return s_depthMapInverted.load(); }

bool CExposureSeries::Add(const SExposure& e) { return AddBitmap(e, nullptr); }

// Returns whether the series is full afterwards, not whether the picture was accepted. The plane
// and the metadata are given up by the caller in all cases: freed when the series is already full,
// otherwise handed to the new exposure. The bitmap remains the caller's until *consumed is true,
// which a caller with a bitmap to release must check.
bool CExposureSeries::AddBitmap(const SExposure& e, bool* consumed, unsigned short* plane,
                                FIBITMAP* metadata) {
    if (consumed)
        *consumed = false;
    if (m_vExposures.size() >= size_t(kMaxExposures)) {
        std::free(plane);
        if (metadata)
            FreeImage_Unload(metadata);
        modelservices::AddMessage(0, MESSAGE_WARNING,
                                  tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."));
        return true;
    }
    // Evaluated at each return and not once here, so that it counts an exposure that has just been
    // added.
    auto full = [this] { return m_vExposures.size() == size_t(kMaxExposures); };
    auto* exposure = new CExposure();
    exposure->TakeDecodedPlane(plane);
    exposure->KeepMetadata(metadata);
    if (!exposure->Load(e.path, e.bitmap)) {
        // A file that came without a bitmap gets no memory message, since its load has already
        // told the cause.
        if (e.bitmap)
            modelservices::AddMessage(2, MESSAGE_ERROR, outOfMemoryText());
        delete exposure;
        return full();
    }
    // The first exposure fixes the size of the series and later ones must match it exactly, so the
    // minimum side needs testing only here.
    if (m_vExposures.empty()) {
        if (exposure->GetWidth() < kMinimumSide || exposure->GetHeight() < kMinimumSide) {
            modelservices::AddMessage(
                1, MESSAGE_ERROR,
                lumivo::labelled(exposure->GetFileName(),
                                 tr("Die geladene Bilddatei hat eine zu geringe Auflösung.")));
            delete exposure;
            return full();
        }
        // Set before Prepare has succeeded. If it fails, the list is still empty and the next
        // exposure sets the sizes anew.
        m_iWidth = exposure->GetWidth();
        m_iHeight = exposure->GetHeight();
        m_iPreviewWidth = exposure->GetPreviewWidth();
        m_iPreviewHeight = exposure->GetPreviewHeight();
    } else if (exposure->GetWidth() != m_iWidth || exposure->GetHeight() != m_iHeight) {
        modelservices::AddMessage(
            1, MESSAGE_ERROR,
            lumivo::labelled(exposure->GetFileName(),
                             tr("Die geladene Bilddatei hat nicht die passene Auflösung.")));
        delete exposure;
        return full();
    }
    if (consumed)
        *consumed = true; // Prepare releases the bitmap whatever it returns
    if (exposure->Prepare(e.bitmap, e.luminance)) {
        m_vExposures.push_back(exposure);
    } else {
        if (e.bitmap)
            modelservices::AddMessage(2, MESSAGE_ERROR, outOfMemoryText());
        delete exposure;
    }
    return full();
}

// Loads all files first, then prepares them one by one in the order given, and ends with the
// master, the sorting, the automatic synthetic exposures and one calculation. On return the bitmap
// of each entry it went through is null, because it was either consumed or unloaded.
void CExposureSeries::AddSeries(QVector<SExposure>& files) {
    modelservices::OpenCategory(1, QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    if (!CreateDummyBuffer()) {
        modelservices::AddMessage(2, MESSAGE_ERROR, outOfMemoryText());
        // The failed attempt has raised the reserve's count as well, so it must be taken back
        // here.
        ClearDummyBuffer();
        return;
    }
    const size_t before = m_vExposures.size();
    CImageLoader loader;
    // JPEGs that keep their size go straight into their exposures' planes
    loader.SetPlaneFilter(&CExposureSeries::RescaleKeepsSize);
    for (const SExposure& e : files)
        if (!e.path.isEmpty())
            loader.Enqueue(e.path, true);
    loader.Load();
    modelservices::OpenCategory(2, QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));

    const QString notAll = tr("Es konnten nicht alle Bilder geladen werden.");
    // The loader numbers only the files queued above, so its index runs apart from k once a path
    // is empty: of "a", "", "b" the last has k = 2 but index 1.
    size_t next = 0;
    bool leftOver = false;
    const int count = files.size();
    for (int k = 0; k < count; ++k) {
        SExposure& entry = files[k];
        if (entry.path.isEmpty())
            continue;
        const size_t index = next++;
        // a file the load gave no picture of has had its cause said: nothing of it is prepared
        if (loader.GetBitmap(index))
            modelservices::AddMessage(
                2, MESSAGE_INFO,
                lumivo::labelled(CExposure::ExtractFileName(entry.path), tr("Bild wird vorbereitet")));
        modelservices::AddProgress(2, float(k + 1) / float(count));
        // Rescaling may unload the loader's bitmap and return another one. From here on
        // entry.bitmap is the valid pointer, and asking the loader again for this index could give
        // a released one.
        entry.bitmap = RescaleFreeImage(loader.GetBitmap(index));
        entry.luminance = loader.GetLuminance(index);
        bool consumed = false;
        const size_t held = m_vExposures.size();
        const bool full = AddBitmap(entry, &consumed, loader.TakePlane(index), loader.TakeMetadata(index));
        // AddBitmap's result tells only whether the series is full, so success is seen by the list
        // having grown. The damage mark must be set before UpdateMaster, which passes over damaged
        // exposures.
        if (m_vExposures.size() > held)
            m_vExposures.back()->SetDamaged(loader.IsDamaged(index));
        if (!consumed && entry.bitmap)
            FreeImage_Unload(entry.bitmap); // refused before preparation: the bitmap is still ours
        entry.bitmap = nullptr;             // consumed or released: the caller must not use it again
        if (full) {
            modelservices::AddMessage(2, MESSAGE_WARNING,
                                      tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."));
            // No later round of the loop will take these bitmaps, so they are released here; next
            // already stands behind the current file.
            for (size_t rest = next; rest < loader.GetCount(); ++rest) {
                if (FIBITMAP* bitmap = loader.GetBitmap(rest)) {
                    FreeImage_Unload(bitmap);
                    leftOver = true;
                }
            }
            // A queued file that was not reached counts as left over even when it gave no bitmap.
            if (next < loader.GetCount())
                leftOver = true;
            // the entries of the files not taken no longer point at bitmaps
            for (int j = k + 1; j < count; ++j)
                files[j].bitmap = nullptr;
            break;
        }
    }
    if (leftOver || loader.HasNext())
        modelservices::AddMessage(2, MESSAGE_ERROR, notAll);

    // The master has to be known before the synthetic exposures below, as AddSynthetic derives
    // them from it and makes none without it.
    UpdateMaster();
    if (m_vExposures.size() > before) {
        Sort();
        if (m_bFirstLoad) {
            // Cleared whether or not synthetic exposures follow, so a later load into this series
            // does not add them by itself.
            m_bFirstLoad = false;
            const size_t n = m_vExposures.size();
            if (MP_UI_GetLoadedIsHDRMode() == 0 && n <= 2 && MP_UI_GetSuppressAutoSyntheticsMode() == 0) {
                // A single picture M gets two companions: the first goes in at position 1, the
                // second at the end, giving M, 0.0, 0.75. No call recalculates, since the one HDR
                // run below covers them all.
                if (n == 1) {
                    AddSynthetic(nullptr, 0.0f, false, false);
                    AddSynthetic(nullptr, 0.75f, true, false);
                } else if (n == 2) {
                    // Of two pictures the one that is not the master stays at its end of the list.
                    // With the master first the result is master, 0.0, other; with the master
                    // second it is other, master, 0.75.
                    if (m_vExposures[0] == m_pMaster)
                        AddSynthetic(nullptr, 0.0f, false, false);
                    else if (m_vExposures[1] == m_pMaster)
                        AddSynthetic(nullptr, 0.75f, true, false);
                }
            }
        }
        // The reserve is given back before the alignment and the calculation, so that they can use
        // its memory.
        ClearDummyBuffer();
        AlignAndOptimizeFromDialog(nullptr);
        // Counted in 64 bits and then capped: 50000 x 50000 is 2.5 billion pixels, more than an
        // int holds.
        const int64_t pixels = int64_t(m_iWidth) * int64_t(m_iHeight);
        modelservices::CountStatistic("m_iLargestImageLoaded", int(std::min<int64_t>(pixels, INT_MAX)));
        HDR(false);
    }
    // Needed when the load added nothing. After the release above the count is normally zero
    // already and the call does nothing.
    ClearDummyBuffer();
}

// Takes ownership of a finished exposure and sorts it in. Null and an exposure already in the list
// are ignored. Neither the size is compared nor a master chosen nor the result recalculated; that
// is left to the caller.
void CExposureSeries::AddExposure(CExposure* exposure) {
    if (!exposure || Exists(exposure))
        return;
    if (m_vExposures.empty()) {
        m_iWidth = exposure->GetWidth();
        m_iHeight = exposure->GetHeight();
        m_iPreviewWidth = exposure->GetPreviewWidth();
        m_iPreviewHeight = exposure->GetPreviewHeight();
    }
    if (m_vExposures.size() < size_t(kMaxBatchExposures)) {
        m_vExposures.push_back(exposure);
        Sort();
    } else {
        // The caller's pointer is invalid after this, so it should check with Exists before using
        // the exposure again.
        delete exposure; // the series took ownership; it cannot hold more
    }
}

// Takes an exposure out of the series; with deleteIt false the caller owns it afterwards. The
// master stays unless allowMaster is set. What remains gets its master chosen again and is
// recalculated, while a series that has become empty is left as it is.
void CExposureSeries::Remove(CExposure* exposure, bool deleteIt, bool allowMaster) {
    if (!allowMaster && exposure == m_pMaster)
        return;
    auto it = std::find(m_vExposures.begin(), m_vExposures.end(), exposure);
    if (it == m_vExposures.end())
        return;
    // Erased before the master is chosen again, so that UpdateMaster cannot pick the exposure that
    // is leaving.
    m_vExposures.erase(it);
    if (exposure == m_pMaster)
        m_pMaster = nullptr; // never left pointing at an exposure outside the series
    if (deleteIt)
        delete exposure;
    if (!m_vExposures.empty()) {
        UpdateMaster();
        HDR(false);
    }
}

// With an exposure, switches that one between real and synthetic in place; with null, derives a
// new one from the master. The result tells whether the series is full, except that a failed
// reserve returns false. An exposure whose conversion fails is removed and deleted, so the caller
// must not rely on its pointer afterwards.
bool CExposureSeries::AddSynthetic(CExposure* exposure, float value, bool append, bool recalculate) {
    auto full = [this] { return m_vExposures.size() >= size_t(kMaxExposures); };
    if (exposure) {
        // The master is refused because the synthetic exposures are derived from it.
        if (exposure == m_pMaster || !Exists(exposure))
            return full();
        if (exposure->IsSynthetic()) {
            if (!exposure->Synthetic(nullptr, 0.5f)) {
                Remove(exposure, true, false);
                return full();
            }
            // An exposure that is real again may be a candidate for the master, and its luminance
            // may place it elsewhere in the list.
            UpdateMaster();
            Sort();
        } else if (!m_pMaster || !exposure->Synthetic(m_pMaster, -1.0f)) {
            Remove(exposure, true, false);
            return full();
        }
    } else {
        if (full())
            return true;
        if (!m_pMaster)
            return full();
        // The reserve is held while the exposure is derived, so the memory for that comes on top
        // of it. Afterwards the reserve is free again for the work that follows.
        if (!CreateDummyBuffer()) {
            modelservices::AddMessage(2, MESSAGE_ERROR, outOfMemoryText());
            ClearDummyBuffer();
            return false;
        }
        auto* synthetic = new CExposure();
        const bool derived = synthetic->Synthetic(m_pMaster, value);
        ClearDummyBuffer();
        if (!derived) {
            delete synthetic;
            return full();
        }
        // Without append the new exposure goes directly behind the first one. The test for an
        // empty list keeps begin() + 1 valid.
        if (append || m_vExposures.empty())
            m_vExposures.push_back(synthetic);
        else
            m_vExposures.insert(m_vExposures.begin() + 1, synthetic);
    }
    if (modelservices::RealTime() && recalculate)
        HDR(false);
    return full();
}

bool CExposureSeries::Exists(CExposure* exposure) const {
    return std::find(m_vExposures.begin(), m_vExposures.end(), exposure) != m_vExposures.end();
}

int CExposureSeries::GetNumActive() const {
    return int(
        std::count_if(m_vExposures.begin(), m_vExposures.end(), [](CExposure* e) { return e->IsActive(); }));
}

void CExposureSeries::Sort() { sortByLuminance(m_vExposures); }

// Chooses the reference among the real exposures, leaving out damaged ones while a sound one
// exists. It works on a sorted copy, so the order of the series itself does not change, and the
// synthetic exposures are derived again only when the choice differs from the previous master.
void CExposureSeries::UpdateMaster() {
    std::vector<CExposure*> real;
    for (CExposure* e : m_vExposures) {
        if (!e->IsSynthetic()) {
            e->SetMaster(false);
            real.push_back(e);
        }
    }
    // A damaged picture (grey where the file ended) must not become the reference that the others are
    // aligned to and synthesised from, unless there is nothing else.
    std::vector<CExposure*> sound;
    std::copy_if(real.begin(), real.end(), std::back_inserter(sound),
                 [](const CExposure* e) { return !e->IsDamaged(); });
    if (!sound.empty())
        real.swap(sound);
    if (real.empty()) {
        // only synthetic exposures left: none of them can be the master, and the old one is gone or
        // no longer real
        if (m_pMaster && (!Exists(m_pMaster) || m_pMaster->IsSynthetic()))
            m_pMaster = nullptr;
        return;
    }
    // MasterIndex expects ascending luminances, and the series may not be sorted yet when this
    // runs.
    sortByLuminance(real);
    const bool later = lumivo::isLaterForm();
    std::vector<float> lums;
    if (later)
        std::printf("UpdateMaster()\n");
    for (size_t i = 0; i < real.size(); ++i) {
        lums.push_back(real[i]->GetAverageLuminance());
        if (later)
            std::printf("Exposure: %zu - Lum: %f\n", i, double(lums.back()));
    }
    CExposure* master = real[size_t(MasterIndex(lums, later))];
    // The loop above clears the mark of real exposures only; this also reaches a former master
    // that has become synthetic. Exists comes first, as the old pointer may no longer belong to
    // the series.
    if (later && m_pMaster && Exists(m_pMaster))
        m_pMaster->SetMaster(false);
    master->SetMaster(true);
    const bool changed = master != m_pMaster;
    m_pMaster = master;
    if (changed) {
        UpdateSynthetics();
        // The status bar's ISO and camera, from the metadata the load kept: a read of the file would wait on
        // the decoder helper; the metadata dock's read off the window thread brings them otherwise.
        if (later)
            master->LoadKeptExif();
    }
}

// Picks an index from luminances that must be in ascending order. An empty list gives -1, which is
// no valid index; UpdateMaster returns before calling with one.
int CExposureSeries::MasterIndex(std::vector<float> const& lums, bool later) {
    const int n = int(lums.size());
    if (n == 0)
        return -1;
    // Three exposures give index 1, four give 2, five give 2.
    if (!later)
        return n / 2; // the middle one; of two the brighter
    // The later rule looks only at exposures that are neither nearly black nor nearly white and takes
    // the middle of those, of two middle ones the one nearer a mid grey of 0.4.
    int b = n - 1, c = 0;
    // Finds the first and last index within the range. As the list ascends, everything between
    // them lies in the range too.
    for (int i = 0; i < n; ++i) {
        if (lums[size_t(i)] >= 0.07f && lums[size_t(i)] <= 0.9f) {
            b = std::min(b, i);
            c = std::max(c, i);
        }
    }
    // With nothing in range b stays n - 1 and c stays 0, so b > c for two or more exposures. A
    // single one has both at 0 and is chosen below.
    if (b > c)
        return n / 2;
    // For 0.05, 0.2, 0.5, 0.95 the range covers indices 1 and 2, and m starts at 1. The sum is
    // odd, and 0.5 lies nearer to 0.4 than 0.2 does, so m becomes 2. At equal distance the darker
    // one stays.
    int m = (b + c) / 2;
    if ((b + c) % 2 == 1 && m < n - 1 &&
        std::fabs(lums[size_t(m)] - 0.4f) > std::fabs(lums[size_t(m + 1)] - 0.4f))
        ++m;
    return m;
}

// Derives the synthetic exposures again from the present master, each with the exposure value it
// already has.
void CExposureSeries::UpdateSynthetics() {
    if (!m_pMaster)
        return;
    for (CExposure* e : m_vExposures)
        if (e->IsSynthetic())
            e->Synthetic(m_pMaster, e->GetExposureValue());
}

// Users that nest share one block through a count: AddSeries raises it to 1, AddSynthetic within
// it to 2, and the block is freed when both have called ClearDummyBuffer. The count rises even
// when the allocation fails, so a false result needs its ClearDummyBuffer too.
bool CExposureSeries::CreateDummyBuffer() {
    if (!m_pDummyBuffer)
        m_pDummyBuffer = std::malloc(kReserveBytes);
    ++m_uiDummyBufferRefCnt;
    return m_pDummyBuffer != nullptr;
}

void CExposureSeries::ClearDummyBuffer() {
    if (m_uiDummyBufferRefCnt == 0)
        return;
    if (--m_uiDummyBufferRefCnt == 0) {
        std::free(m_pDummyBuffer);
        m_pDummyBuffer = nullptr;
    }
}

void CExposureSeries::RemoveFullSizeBuffer() {
    if (!modelservices::PreviewMode())
        return;
    // The pointer is set to null after the release, so that a second call frees nothing twice.
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
}

void CExposureSeries::ReleaseFullSizeResult() {
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
}

// Hands the result over without copying. The caller must release it with std::free, and a second
// call returns null until a new result exists.
unsigned short* CExposureSeries::TakeFullSizeResult() {
    unsigned short* block = m_pBuffer;
    m_pBuffer = nullptr;
    return block;
}

namespace {
// The sides after the scaling value alone (a share of the pixel count), each at least 1.
void scaledSides(unsigned width, unsigned height, double percent, float* w, float* h) {
    // The percentage is a share of the area, so each side scales with its root, cut to whole
    // percent: 50 gives 70, and 4000 x 3000 becomes 2800 x 2100.
    const unsigned s = unsigned(100.0 * std::sqrt(percent * 0.01));
    const float W = float(uint32_t(width * s) / 100u), H = float(uint32_t(height * s) / 100u);
    *w = W < 1.0f ? 1.0f : W;
    *h = H < 1.0f ? 1.0f : H;
}
} // namespace

double CExposureSeries::MaxWorkingMegapixels() {
    // The fallback comes to about 89.5 megapixels, at twelve bytes a pixel.
    const double limit = MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_CPU);
    // before start-up has chosen the calculation method: the 1 GiB it gives the CPU
    return limit > 0.0 ? limit : 1073741824.0 / 12.0 / 1000000.0;
}

// Tells whether raising a short side to the minimum would make the picture too large. One that
// needs no raising returns false whatever its size. At 100 percent a strip of 10000 x 10 would
// grow to about 500250 x 500.25, some 250 megapixels, well past the fallback limit.
bool CExposureSeries::EnlargedPastMemory(unsigned width, unsigned height, double percent) {
    float W = 0.0f, H = 0.0f;
    scaledSides(width, height, percent, &W, &H);
    if (W >= 500.25f && H >= 500.25f)
        return false;
    RescaledSize(width, height, percent, &W, &H);
    return double(W) * double(H) / 1000000.0 > MaxWorkingMegapixels();
}

// Applies the scaling, then the minimum side, then the upper limit on the area, keeping the aspect
// ratio in the last two steps.
void CExposureSeries::RescaledSize(unsigned width, unsigned height, double percent, float* w, float* h) {
    float W = 0.0f, H = 0.0f;
    scaledSides(width, height, percent, &W, &H);
    if (W < 500.25f || H < 500.25f) {
        // The smaller quotient belongs to the side that falls shortest, so dividing by it lifts
        // that side to 500.25 and the other to at least that: 400 x 300 becomes about 667 x
        // 500.25.
        const float m = std::min(W / 500.25f, H / 500.25f);
        W /= m;
        H /= m;
    }
    // Each step takes about one percent off the area. A picture of 30000 x 30000 at 100 percent,
    // 900 megapixels, needs 23 steps.
    while (double(W) * double(H) / 1000000.0 > 715.827882) {
        W *= 0.995f;
        H *= 0.995f;
    }
    *w = W;
    *h = H;
}

// Decides for both the loader's plane filter and RescaleFreeImage, so the two agree on which
// pictures stay as they are.
bool CExposureSeries::RescaleKeepsSize(unsigned width, unsigned height) {
    const double percent = RAWDevelopmentOptions().scaling();
    // Raising the short side to the minimum keeps the aspect ratio, so a strip a few pixels high would
    // grow into hundreds of megapixels (gigabytes for a file of a few kilobytes). Such a picture keeps
    // its own size, and the series refuses it as too small before it makes a single buffer.
    if (EnlargedPastMemory(width, height, percent)) {
        std::printf("ReScaling refused: %u,%u exceeds %g Megapixel when enlarged\n", width, height,
                    MaxWorkingMegapixels());
        return true;
    }
    float W = 0.0f, H = 0.0f;
    RescaledSize(width, height, percent, &W, &H);
    // Less than one pixel of difference counts as the same size. A 500 x 500 picture at 100
    // percent, whose target is 500.25, is therefore not resampled.
    return std::fabs(float(width) - W) < 1.0f && std::fabs(float(height) - H) < 1.0f;
}

// Takes over the bitmap and returns the one to use from then on: the same one when the size stays
// or the scaling fails, otherwise a new one with the old one unloaded. Null gives null.
FIBITMAP* CExposureSeries::RescaleFreeImage(FIBITMAP* bitmap) {
    if (!bitmap)
        return nullptr;
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    if (RescaleKeepsSize(width, height))
        return bitmap;
    const CRAWDevelopmentOptions& raw = RAWDevelopmentOptions();
    float W = 0.0f, H = 0.0f;
    RescaledSize(width, height, raw.scaling(), &W, &H);
    std::printf("ReScaling Image: %u,%u -> %f,%f\n", width, height, double(W), double(H));
    FIBITMAP* scaled =
        FreeImage_Rescale(bitmap, int(W), int(H), static_cast<FREE_IMAGE_FILTER>(raw.freeImageFilter()));
    std::printf("ReScaling finsihed\n");
    if (!scaled)
        return bitmap;
    std::printf("Clone Metadata\n");
    // Metadata and profile have to be copied while the source still exists; it is unloaded below.
    FreeImage_CloneMetadata(scaled, bitmap);
    // the colour profile too: the preparation converts a picture of a space of its own by it
    const FIICCPROFILE* icc = FreeImage_GetICCProfile(bitmap);
    if (icc && icc->data && icc->size > 0)
        FreeImage_CreateICCProfile(scaled, icc->data, icc->size);
    std::printf("Unload Source Image\n");
    FreeImage_Unload(bitmap);
    return scaled;
}

// ---------------------------------------------------------------------------------------------------------
// Change snapshot. It holds five exposures; a batch series may hold more, and those beyond the fifth are
// compared through the count (a series of another length always counts as changed).

void CExposureSeries::SState::Remember(CExposureSeries* series) {
    Clear();
    // The arrays end at kMaxExposures, while m_iCount keeps the full length, so that Compare
    // notices a change beyond them.
    const int n = int(std::min(series->m_vExposures.size(), size_t(kMaxExposures)));
    m_iCount = int(series->m_vExposures.size());
    for (int i = 0; i < n; ++i) {
        CExposure* e = series->m_vExposures[size_t(i)];
        // Kept only to tell one exposure from another. Compare reads values through the series'
        // own pointers, so an exposure deleted meanwhile is not touched through this one.
        m_pExposures[i] = e;
        m_fAvgLuminance[i] = e->GetAverageLuminance();
        m_fGlobalWeight[i] = e->GetGlobalWeight();
        m_bActive[i] = e->IsActive();
        m_bMaster[i] = e->IsMaster();
        m_bSynthetic[i] = e->IsSynthetic();
        m_fExposureValue[i] = e->GetExposureValue();
    }
    m_sKernelName = series->m_sKernelName;
    std::memcpy(m_ppfParameters, series->m_ppfParameters, sizeof(m_ppfParameters));
}

// True means unchanged. Exposures are compared position by position, so a new order alone already
// counts as a change.
bool CExposureSeries::SState::Compare(CExposureSeries* series) const {
    const size_t count = series->m_vExposures.size();
    if (int(count) != m_iCount && count > 0)
        return false;
    const int n = int(std::min(count, size_t(kMaxExposures)));
    for (int i = 0; i < n; ++i) {
        CExposure* e = series->m_vExposures[size_t(i)];
        // A luminance, weight or exposure value that is not a number equals nothing, itself
        // included, and so counts as changed.
        if (m_pExposures[i] != e || !(m_fAvgLuminance[i] == e->GetAverageLuminance()) ||
            !(m_fGlobalWeight[i] == e->GetGlobalWeight()) || m_bActive[i] != e->IsActive() ||
            m_bMaster[i] != e->IsMaster() || m_bSynthetic[i] != e->IsSynthetic() ||
            !(m_fExposureValue[i] == e->GetExposureValue()))
            return false;
    }
    if (m_sKernelName != series->m_sKernelName)
        return false;
    // Compared byte by byte, so 0.0 and -0.0 count as different.
    return std::memcmp(m_ppfParameters, series->m_ppfParameters, sizeof(m_ppfParameters)) == 0;
}

void CExposureSeries::SState::Clear() {
    for (int i = 0; i < kMaxExposures; ++i) {
        m_pExposures[i] = nullptr;
        m_fAvgLuminance[i] = m_fGlobalWeight[i] = m_fExposureValue[i] = 0.0f;
        m_bActive[i] = m_bMaster[i] = m_bSynthetic[i] = false;
    }
    m_iCount = 0;
    m_sKernelName.clear();
    std::memset(m_ppfParameters, 0, sizeof(m_ppfParameters));
}

void CExposureSeries::RememberState() { m_State.Remember(this); }

// Compares with the last RememberState. With clear set the snapshot is emptied after the
// comparison, and a series that holds exposures then counts as changed until RememberState is
// called again.
bool CExposureSeries::HasStateChanged(bool clear) {
    const bool changed = !m_State.Compare(this);
    if (clear)
        m_State.Clear();
    return changed;
}

namespace {
// An index outside the list is moved to the nearest end: of three exposures, -1 gives the first
// and 9 the third. Only an empty list gives null.
CExposure* exposureAt(std::vector<CExposure*> const& exposures, int index) {
    if (exposures.empty())
        return nullptr;
    return exposures[size_t(std::clamp(index, 0, int(exposures.size()) - 1))];
}
} // namespace

// This and the two weight map getters choose between preview and full size by the same mode, so
// their buffers fit together as long as the mode does not change between the calls. The buffer is
// not copied: it is the exposure's own.
unsigned short* CExposureSeries::GetExposureBuffer(int index) const {
    CExposure* e = exposureAt(m_vExposures, index);
    return !e ? nullptr : modelservices::PreviewMode() ? e->GetPreviewBuffer() : e->GetBuffer();
}

unsigned short* CExposureSeries::GetExposureWeightMap(int index) const {
    CExposure* e = exposureAt(m_vExposures, index);
    return !e ? nullptr : modelservices::PreviewMode() ? e->GetPreviewWeightmap() : e->GetWeightmap();
}

short* CExposureSeries::GetExposureManualWeightMap(int index) const {
    CExposure* e = exposureAt(m_vExposures, index);
    return !e ? nullptr : modelservices::PreviewMode() ? e->GetPreviewManualWeightmap() : e->GetManualWeightmap();
}

QString CExposureSeries::GetExposureFileName(int index) const {
    CExposure* e = exposureAt(m_vExposures, index);
    return e ? CExposure::ExtractFileName(e->GetFileName()) : QString();
}

// Null means that there is no current series to take a colour space from.
const MP_DisplayConversion* SeriesDisplayConversion() {
    return g_pExposureSeries ? colourprofile::DisplayConversion(g_pExposureSeries->GetColourSpace())
                             : nullptr;
}

// The master decides; without one the first exposure does, and an empty series gives -1.
int CExposureSeries::GetColourSpace() const {
    if (m_pMaster)
        return m_pMaster->GetColourSpace();
    return m_vExposures.empty() ? -1 : m_vExposures.front()->GetColourSpace();
}
