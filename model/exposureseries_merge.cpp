// The HDR merge of the active exposures into the series' result buffers: weight maps from the operator's
// kernel, normalisation, smoothing, fusion, luminance balance, denoising and the black and white point.
// It reports only through the progress service: it may run on the batch thread, where no widget lives.
#include "exposureseries.h"

#include "MP_buffers.h"
#include "MP_deghost.h"
#include "MP_largealloc.h"
#include "MP_luminance.h"
#include "MP_merge.h"
#include "MP_scratchpool.h"
#include "MP_state.h"
#include "buildform.h"
#include "colourprofile.h"
#include "modelservices.h"
#include "openclmanager.h"
#include "rawdevoptions.h"
#include "seriesjobs.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
std::atomic<CExposureSeries::KernelObserver> s_kernelObserver{nullptr};
QElapsedTimer s_lastMerge;

int runKernel(const char* name, int width, int height, void* src, void* dst, unsigned srcBpp, unsigned dstBpp,
              MP_Params* params, int category, float start, float span) {
    if (auto observer = s_kernelObserver.load())
        observer(name);
    return OpenCLManager::getInstance()->executeKernel(name, unsigned(width), unsigned(height), src, dst,
                                                       srcBpp, dstBpp, params, category, start, span, true,
                                                       true);
}

bool diagnostics() { return MP_UI_GetShowExexcuteKernelOutput() != 0; }

double msSince(QElapsedTimer const& t) { return double(t.nsecsElapsed()) / 1e6; }

void runSlices(EAlignmentType kind, MP_SeriesParams* sp, int flag = 0) {
    CAlignmentScheduler scheduler(32);
    for (int i = 0; i < MP_MERGE_SLICES; ++i) {
        CAlignmentThread* job = scheduler.Enqueue(kind);
        job->m_pSeriesParams = sp;
        job->m_iFlag = flag;
        CAlignmentScheduler::SliceRows(sp->height, i, &job->m_iRowStart, &job->m_iRowEnd);
    }
    scheduler.Process();
}
} // namespace

CExposureSeries::KernelObserver CExposureSeries::SetKernelObserver(KernelObserver observer) {
    return s_kernelObserver.exchange(observer);
}

bool CExposureSeries::IsFocusStackKernel(QString const& name) {
    static const char* const kFocusStacks[] = {
        "MP_calcPixelHDRfocusstacklin",        "MP_calcPixelHDRfocusstacklum",
        "MP_calcPixelHDRfocusstackrgb",        "MP_calcPixelHDRfocusstackvar",
        "MP_calcPixelHDRfocusstackmse",        "MP_calcPixelHDRfocusstackmce",
        "MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidmce"};
    if (!lumivo::isLaterForm()) {
        for (int i = 0; i < 4; ++i)
            if (name == QLatin1String(kFocusStacks[i]))
                return true;
        return false;
    }
    // the later form also takes a shortened name; an empty one names no operator at all
    if (name.isEmpty())
        return false;
    for (const char* k : kFocusStacks)
        if (QLatin1String(k).startsWith(name))
            return true;
    return false;
}

float CExposureSeries::MergeBlurRadius(int width, int height, float smoothing, bool focusStack) {
    const float side = float(std::max(width, height));
    if (!lumivo::isLaterForm())
        return smoothing * side * 0.48f - 1.0f;
    // the later form smooths gently at small settings, and a focus stack hardly at all, so the sharp
    // areas the stack picks keep their borders
    const float radius = side * std::pow(smoothing, 1.4f) * 0.48f - 1.0f;
    return focusStack ? radius * 0.2f : radius;
}

std::vector<CExposure*> CExposureSeries::MergeExposures() const {
    // the merge record holds five images: a batch series with more never hands the rest to it
    std::vector<CExposure*> active;
    for (CExposure* e : m_vExposures)
        if (e->IsActive() && active.size() < size_t(MP_MAX_SERIES_IMAGES))
            active.push_back(e);
    return active;
}

int CExposureSeries::MergeMasterIndex(std::vector<CExposure*> const& active) {
    for (size_t i = 0; i < active.size(); ++i)
        if (active[i]->IsMaster())
            return int(i);
    for (size_t i = active.size(); i-- > 0;)
        if (active[i]->GetAverageLuminance() < 0.5f)
            return int(i);
    return int(active.size() / 2);
}

bool CExposureSeries::EnsureResultBuffers() {
    // either buffer may be missing (the batch drops the full-size one): allocate what is missing
    if (!m_pBuffer && m_iWidth > 0 && m_iHeight > 0)
        m_pBuffer = static_cast<unsigned short*>(MP_callocLarge(size_t(m_iWidth) * size_t(m_iHeight), 6));
    if (!m_pPreviewBuffer && m_iPreviewWidth > 0 && m_iPreviewHeight > 0)
        m_pPreviewBuffer = static_cast<unsigned short*>(
            MP_callocLarge(size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight), 6));
    return m_pBuffer && m_pPreviewBuffer;
}

bool CExposureSeries::HDR(bool force) {
    if (!force && !HasStateChanged(true))
        return false;
    if (MergeExposures().empty() || m_iWidth < 1 || m_iHeight < 1)
        return false;
    MP_UI_SetIsCalculatingMode(1);
    // a new merge is a change of the document that has not been saved yet
    modelservices::MergeBegins(this);
    // the later form merges a panorama bracket in panorama mode and then goes back to the mode it found
    const bool later = lumivo::isLaterForm();
    const int panorama = MP_UI_GetPanoramaMode();
    if (later && RAWDevelopmentOptions().m_bPanorama)
        MP_UI_SetPanoramaMode(1);
    modelservices::OpenCategory(3, QCoreApplication::translate("ProgressWindowTitle", "HDR Erzeugung"));
    const bool previewOnly = modelservices::PreviewMode();
    const int passes = previewOnly ? 1 : 2;
    bool done = true;
    for (int pass = 0; pass < passes && done; ++pass) {
        modelservices::SetPreviewMode(pass == 0);
        done = MergePass(pass == 0, pass == passes - 1);
    }
    modelservices::SetPreviewMode(previewOnly);
    // A full-size merge is rare (a save, an export) and leaves whole-image planes behind, one per
    // exposure in the scratch pool and the kernels' scratch block: they go back to the system now, so
    // that the post-processing chain and the writer that follow have that memory. The next preview merge
    // takes blocks of its own size again.
    if (!previewOnly) {
        MP_ClearBuffer();
        MP_ReleaseScratchPool();
    }
    // whatever shows the merged image beside the panels (the compare window) shows the new one
    if (done)
        modelservices::MergeEnds(this);
    if (later)
        MP_UI_SetPanoramaMode(panorama);
    MP_UI_SetIsCalculatingMode(0);
    return done;
}

void CExposureSeries::ReleaseFullSizeWeightmaps() {
    for (CExposure* e : m_vExposures)
        e->ReleaseWeightmap();
}

bool CExposureSeries::EnsureFullSizeWeightmaps() {
    const std::vector<CExposure*> active = MergeExposures();
    // a map can exist without a full-size merge having filled it: opening allocates it cleared
    if (std::all_of(active.begin(), active.end(), [](const CExposure* e) { return e->IsWeightmapMade(); }))
        return true;
    const bool keepResult = m_pBuffer != nullptr;
    const bool previewMode = modelservices::PreviewMode();
    modelservices::SetPreviewMode(false);
    const bool done = MergePass(false, false);
    modelservices::SetPreviewMode(previewMode);
    MP_ClearBuffer();
    MP_ReleaseScratchPool();
    if (!keepResult)
        ReleaseFullSizeResult();
    return done;
}

bool CExposureSeries::MergePass(bool preview, bool post) {
    const unsigned category = 3;
    auto message = [&](float progress, const char* text) {
        if (!post)
            return;
        modelservices::AddMessage(category, MESSAGE_INFO, tr(text));
        modelservices::AddProgress(category, progress);
    };
    QElapsedTimer total;
    total.start();
    message(0.0f, QT_TR_NOOP("Berechne HDR-Bild"));
    if (diagnostics()) {
        std::printf("_____________________________________________________________\n");
        std::printf("%11.4f ms Time since last HDR - MP_buffer_size: %llu\n",
                    s_lastMerge.isValid() ? msSince(s_lastMerge) : 0.0, (unsigned long long)MP_buffer_size);
    }
    s_lastMerge.start();

    for (CExposure* e : m_vExposures)
        if (e->IsSynthetic() && e->IsSynthesisedInPreviewMode() != preview && m_pMaster)
            e->Synthetic(m_pMaster, e->GetExposureValue());

    if (!EnsureResultBuffers()) {
        modelservices::AddMessage(
            category, MESSAGE_ERROR,
            QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        return false;
    }
    const int width = preview ? m_iPreviewWidth : m_iWidth;
    const int height = preview ? m_iPreviewHeight : m_iHeight;
    std::vector<CExposure*> active = MergeExposures();
    const int n = int(active.size());
    // a save that ran its chain after a full-size merge gave the full-size maps back: made again here
    const auto ensure = [](CExposure* e) { return e->EnsureWeightmap(); };
    if (!preview && !std::all_of(active.begin(), active.end(), ensure)) {
        modelservices::AddMessage(
            category, MESSAGE_ERROR,
            QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        return false;
    }

    auto* sp = static_cast<MP_SeriesParams*>(std::calloc(1, sizeof(MP_SeriesParams)));
    auto* params = static_cast<MP_Params*>(std::calloc(1, sizeof(MP_Params)));
    if (!sp || !params) {
        std::free(sp);
        std::free(params);
        modelservices::AddMessage(
            category, MESSAGE_ERROR,
            QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        return false;
    }
    sp->width = width;
    sp->height = height;
    for (int k = 0; k < n; ++k) {
        CExposure* e = active[size_t(k)];
        sp->images[k] = preview ? e->GetPreviewBuffer() : e->GetBuffer();
        sp->weightmaps[k] = preview ? e->GetPreviewWeightmap() : e->GetWeightmap();
        sp->manualweightmaps[k] = preview ? e->GetPreviewManualWeightmap() : e->GetManualWeightmapForMerge();
        sp->synthetic[k] = e->IsSynthetic() ? 1 : 0;
        sp->globalweights[k] = e->GetGlobalWeight();
        sp->avgluminances[k] = e->GetAverageLuminance();
    }
    sp->master = sp->images[MergeMasterIndex(active)];
    sp->result = preview ? m_pPreviewBuffer : m_pBuffer;
    sp->p[0][0] = m_ppfParameters[0][0];
    sp->p[1][0] = m_ppfParameters[1][0];
    sp->p[3][0] = m_ppfParameters[3][0];
    sp->previewscalingfactor = preview ? MP_UI_GetPreviewScalingFactor() : 1.0f;
    sp->sigmoid = CompressionValue();

    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = sp->previewscalingfactor;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    std::memcpy(params->p, sp->p, sizeof(sp->p));
    if (diagnostics())
        std::printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", width, height,
                    double(width) * double(height) / 1000000.0, double(sp->previewscalingfactor));

    // weight maps
    message(0.01f, QT_TR_NOOP("Erzeuge Gewichtungsmaps"));
    // The master's luminance whether or not it takes part: unticking it must not change the others' maps.
    float lm = 1.0f;
    for (CExposure* e : m_vExposures)
        if (e->IsMaster())
            lm = e->GetAverageLuminance();
    const QByteArray kernel = m_sKernelName.toLatin1();
    const float step = 0.5f / float(n);
    float q = 0.01f;
    for (int k = 0; k < n; ++k) {
        const float lk = sp->avgluminances[k];
        params->p[2][0] = 0.75f * sp->globalweights[k] + 0.25f;
        params->p[5][0] = ((lm / (lk + 0.001f)) + (1.0f - lk + lm) * (1.0f - lk + lm)) * 0.5f;
        if (sp->images[k] && sp->weightmaps[k])
            runKernel(kernel.constData(), width, height, sp->images[k], sp->weightmaps[k], 6, 2, params,
                      post ? int(category) : -1, q, step);
        q += step;
        if (post)
            modelservices::AddProgress(category, q);
    }

    // normalisation
    message(0.51f, QT_TR_NOOP("Normalisiere Gewichtungsmaps"));
    MP_UI_SetHDRNormalizeMode(IsFocusStackKernel(m_sKernelName) ? 1 : 0);
    const bool later = lumivo::isLaterForm();
    MP_ClearBuffer();
    QElapsedTimer t;
    t.start();
    // the later form's depth-map inversion turns winner-takes-all round: where no image is sharp enough
    // to win, the first one is taken instead of the last
    runSlices(AT_Normalize, sp, later && DepthMapInverted() ? 1 : 0);
    if (diagnostics())
        std::printf("%11.4f ms normalize weightmaps\n", msSince(t));

    // smoothing
    message(0.55f, QT_TR_NOOP("Glätte Gewichtungsmaps"));
    std::memset(params->p, 0, sizeof(params->p));
    const bool focusStack = IsFocusStackKernel(m_sKernelName);
    params->p[0][0] = MergeBlurRadius(width, height, m_ppfParameters[4][0], focusStack);
    const int blurMode = MP_UI_GetBlurMode();
    params->p[1][0] = blurMode >= 0 && blurMode <= 3 ? float(blurMode + 1) : 0.0f;
    MP_ClearBuffer();
    t.restart();
    // Each blur runs in bands on every core already. At full size the maps are blurred one after the
    // other, so that one whole-image plane of the scratch pool serves them all instead of one per map;
    // the small preview maps are blurred side by side.
    const int together = preview ? std::max(n, 1) : 1;
    for (int first = 0; first < n; first += together) {
        CAlignmentScheduler scheduler(together);
        for (int k = first; k < std::min(n, first + together); ++k) {
            if (!sp->weightmaps[k])
                continue;
            CAlignmentThread* job = scheduler.Enqueue(AT_BlurWeightmap);
            job->m_iWidth = width;
            job->m_iHeight = height;
            job->m_pusReference = job->m_pusImage = sp->weightmaps[k];
            job->m_pParams = params;
            job->m_iIndex = k;
        }
        scheduler.Process();
    }
    // the smoothing's whole-image plane is not needed again in this merge: the fusion writes the
    // full-size result beside the maps without it
    if (!preview)
        MP_ReleaseScratchPool();
    if (diagnostics())
        std::printf("%11.4f ms HDR Glättung\n", msSince(t));

    // fusion
    message(later ? 0.8f : 0.9f, QT_TR_NOOP("Fusioniere Belichtungsreihe"));
    MP_ClearBuffer();
    EVmin = EVmin2 = 1e10f;
    EVmax = 1e-8f;
    MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
    t.restart();
    runSlices(AT_Fusion, sp);
    float low = 1.0f, high = 1.0f;
    m_fDynamicRange = MP_UI_calcHDRDynamik(sp, &low, &high);
    if (diagnostics())
        std::printf("%11.4f ms HDR fusion\n", msSince(t));
    if (MP_UI_GetIsHDRLuminanceBalanceNeeded()) {
        t.restart();
        MP_CalcDeGhostLuminanceBalance(sp, width, height);
        if (diagnostics())
            std::printf("%11.4f ms Luminance Correction\n", msSince(t));
    }

    // denoising
    message(later ? 0.84f : 0.94f, QT_TR_NOOP("Entrausche HDR-Bild"));
    std::memset(params->p, 0, sizeof(params->p));
    params->p[0][0] = m_ppfParameters[2][0];
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    if (params->p[0][0] >= 0.005f) {
        std::memcpy(params->p[1], curve, sizeof(curve));
        for (int i = 0; i < 2; ++i)
            runKernel("MP_calcPixelDeNoiseMinMax", width, height, sp->result, sp->result, 6, 6, params, -1,
                      0.0f, 1.0f);
    }

    // black and white point
    message(later ? 0.87f : 0.97f, QT_TR_NOOP("Automatischer Schwarz/Weißpunkt"));
    t.restart();
    // In a wide space the stretch acts on the numbers sRGB gives the colours: on the space's own numbers
    // it darkened and saturated the shade, and a bracket merged into another colour than in sRGB.
    if (colourprofile::StretchAsSRGB(sp->result, width, height, GetColourSpace())) {
        if (diagnostics())
            std::printf("%11.4f ms black/white point in sRGB's numbers\n", msSince(t));
    } else {
        MP_UI_GetMinMaxLuminance(sp->result, float(width), float(height), &params->lummin, &params->lummax);
        if (diagnostics())
            std::printf("%11.4f ms get black/white point: Min:%f Max:%f\n", msSince(t),
                        double(params->lummin), double(params->lummax));
        runKernel("MP_calcPixelbwpoint", width, height, sp->result, sp->result, 6, 6, params, -1, 0.0f, 1.0f);
    }
    if (later && focusStack) {
        // a focus stack is sharpened once more after the merge
        std::memset(params->p, 0, sizeof(params->p));
        params->p[0][0] = 0.5f;
        std::memcpy(params->p[1], curve, sizeof(curve));
        runKernel("MP_calcPixelSharpen", width, height, sp->result, sp->result, 6, 6, params, -1, 0.0f, 1.0f);
    }

    const double ms = msSince(total);
    char speed[64];
    std::snprintf(speed, sizeof(speed), " (%5.2f Megapixel/s)", double(width) * double(height) / ms / 1000.0);
    if (diagnostics())
        std::printf("%11.4f ms HDR calculation time - MP_buffer_size: %llu%s\n", ms,
                    (unsigned long long)MP_buffer_size, speed);

    // heat map: the result shows its luminance in false colours
    if (MP_UI_GetHeatmapMode()) {
        message(0.94f, QT_TR_NOOP("Erzeuge Luminanz-Karte"));
        t.restart();
        runSlices(AT_LuminanceMap, sp);
        std::snprintf(speed, sizeof(speed), "%11.4f ms Luminance Map", msSince(t));
        if (diagnostics())
            std::printf("%s\n", speed);
    }
    if (post) {
        modelservices::AddMessage(category, MESSAGE_INFO,
                                  tr("HDR-Berechnung abgeschlossen") + QString::fromLatin1(speed));
        modelservices::AddProgress(category, 1.0f);
    }
    if (!preview)
        for (CExposure* e : active)
            e->MarkWeightmapMade();
    std::free(sp);
    std::free(params);
    return true;
}
