// Bringing the exposures into register with the master, spreading their brightness over the range,
// de-ghosting, and the congruence score the batch groups images by.
#include "exposureseries.h"

#include "MP_align.h"
#include "MP_buffers.h"
#include "MP_deghost.h"
#include "MP_later.h"
#include "MP_luminance.h"
#include "MP_state.h"
#include "buildform.h"
#include "modelservices.h"
#include "openclmanager.h"
#include "rawdevoptions.h"
#include "seriesjobs.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
const char* kLine = "_____________________________________________________________";
// Progress and messages of the alignment go under this category; the optimisation and the
// de-ghosting below use 7 and 8.
constexpr unsigned kAlignCategory = 6;

// Changes the image in place: the same buffer is source and target of the kernel. Align relies on
// the pair being reversible, calling it once with (from, to) and later with the two swapped to
// bring the picture back. A null image or a failed allocation leaves the picture as it was.
void reExpose(unsigned short* image, int width, int height, float from, float to) {
    // Zeroed, so the kernel finds 0 in every parameter that is not set below.
    auto* params = static_cast<MP_Params*>(std::calloc(1, sizeof(MP_Params)));
    if (!params || !image)
        return std::free(params);
    params->p[0][0] = from;
    params->p[1][0] = to;
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", unsigned(width),
                                                unsigned(height), image, image, 6, 6, params, -1, 0.0f, 1.0f,
                                                true, true);
    std::free(params);
}

// Returns the master's own full-size buffer, not a copy, and null when no exposure is flagged;
// with several flagged the last one counts. The pointer has to be fetched again after a Resize.
unsigned short* masterPicture(std::vector<CExposure*> const& list) {
    unsigned short* master = nullptr;
    for (CExposure* e : list)
        if (e->IsMaster())
            master = e->GetBuffer();
    return master;
}

void post(int level, QString const& text) { modelservices::AddMessage(kAlignCategory, level, text); }

double ms(QElapsedTimer const& t) { return double(t.nsecsElapsed()) / 1e6; }
} // namespace

// The two branches meet at the kink: 0 gives 0.2, 0.25 gives 0.35, 0.5 gives 0.5, and from there
// on the value passes unchanged up to 1.
float CExposureSeries::AlignSliderValue(float value) { return value < 0.5f ? value * 0.6f + 0.2f : value; }

// Grows each short side by one pixel at both ends per round, clamps to the image, and returns the
// number of rounds, which is only logged. A crop from 900 to 1200 in a 2000 wide image takes 100
// rounds and becomes 800 to 1300. At a border only the free end can move, so 0 to 300 needs 200
// rounds and ends as 0 to 500. Sides of 500 or more are left alone.
int CExposureSeries::WidenCrop(int width, int height, int* left, int* top, int* right, int* bottom) {
    int count = 0;
    // The limit of 1000 rounds ends the loop for an image that is itself narrower or lower than
    // 500 pixels, where clamping keeps the condition true for good.
    while (count < 1000 && (*right - *left < 500 || *bottom - *top < 500)) {
        if (*right - *left < 500) {
            --*left;
            ++*right;
        }
        if (*bottom - *top < 500) {
            --*top;
            ++*bottom;
        }
        *left = std::max(*left, 0);
        *top = std::max(*top, 0);
        *right = std::min(*right, width);
        *bottom = std::min(*bottom, height);
        ++count;
    }
    return count;
}

// Queues one job per candidate that is not skipped, runs them together and reads their results
// afterwards. It writes back through its arguments: skip retires a candidate from all further
// stages, aligned marks a success in this pass, and crop shrinks to the area the pictures share.
// The caller must keep skip, aligned and candidates at the same length, as one index serves all
// three.
float CExposureSeries::AlignStage(int kind, std::vector<CExposure*> const& candidates, std::vector<int>& skip,
                                  std::vector<int>& aligned, unsigned short* master, unsigned char* bitmap,
                                  float radius, float quality, int* crop, bool touchCrop, bool detailRules,
                                  bool* exhausted, SAlignWork const& work) {
    // Indexed by the negated result code of a job, 0 to -5, so the order of the texts is fixed by
    // those codes. kLevels below runs parallel and gives each text its message level.
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("CExposureSeries", "wurde erfolgreich ausgerichtet"),
        QT_TRANSLATE_NOOP("CExposureSeries", "nicht genug freier Speicher verfügbar"),
        QT_TRANSLATE_NOOP("CExposureSeries", "enthält einen Leerzeiger"),
        QT_TRANSLATE_NOOP("CExposureSeries", "enthält zu wenig Information"),
        QT_TRANSLATE_NOOP("CExposureSeries", "benötigt keine Ausrichtung"),
        QT_TRANSLATE_NOOP("CExposureSeries", "erreichte keine Verbesserung")};
    static const int kLevels[] = {0, 2, 2, 1, 1, 1};
    CAlignmentScheduler scheduler(int(candidates.size()));
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (skip[i])
            continue;
        CAlignmentThread* job = scheduler.Enqueue(EAlignmentType(kind));
        job->m_pExposure = candidates[i];
        job->m_pusReference = master;
        job->m_pusImage = candidates[i]->GetBuffer();
        job->m_iWidth = m_iWidth;
        job->m_iHeight = m_iHeight;
        job->m_pbBitmap = bitmap;
        // Skipped candidates get no job, so a job's place in the scheduler differs from its
        // candidate's place; this index is the way back into skip and aligned.
        job->m_iIndex = int(i);
        job->m_fQuality = quality;
        job->m_fRadius = radius;
        if (kind == AT_Rotate || kind == AT_Zoom || kind == AT_Detail)
            job->m_fThreshold = 0.9f;
        if (kind == AT_Detail)
            job->m_iGridSize = 64;
        // later form: the work blocks go round the jobs, so no two jobs of a wave share one as long as
        // there is a block per candidate
        if (!work.blocks.empty())
            job->m_pusScratch = work.blocks[(scheduler.Jobs().size() - 1) % work.blocks.size()];
        if (kind != AT_Scroll)
            job->m_iInterpolation = work.interpolation;
        if (kind == AT_Rotate || kind == AT_Zoom)
            job->m_iPass = work.pass;
    }
    scheduler.Process();
    // Starts out true and is cleared by the first success below. A stage in which nothing
    // succeeded, or in which every candidate was already skipped, therefore reports itself
    // exhausted, and Align does not run it again.
    if (exhausted)
        *exhausted = true;
    float sum = 0.0f;
    int position = 0;
    for (CAlignmentThread* job : scheduler.Jobs()) {
        const int code = job->m_iResult;
        // The range check keeps codes outside the two tables from being used as an index; such a
        // job posts no message but still appears in the console output.
        if (code <= 0 && code >= -5)
            post(kLevels[-code], job->m_pExposure->GetFileName() + " " + tr(kTexts[-code]));
        if (code == 0) {
            sum += job->m_fCongruenceAfter - job->m_fCongruenceBefore;
            aligned[size_t(job->m_iIndex)] = 1;
            // Code -3, too little information, retires the candidate in any stage and at once, so
            // the next stage of the same pass leaves it out too. Code -4, no alignment needed,
            // does so only in the two detail stages, since after a rotation that needed nothing a
            // shift may still help.
            if (exhausted)
                *exhausted = false;
        } else if (code == -3 || (detailRules && code == -4)) {
            skip[size_t(job->m_iIndex)] = 1;
        }
        std::printf("%d to Master - from %f to %f - Error:%d\n", position++, double(job->m_fCongruenceBefore),
                    double(job->m_fCongruenceAfter), code);
        // Intersects the jobs' rectangles: the largest left and top, the smallest right and
        // bottom. With left edges 4 and 9 the crop starts at 9, where both pictures have content.
        if (touchCrop) {
            crop[0] = std::max(crop[0], job->m_iCropLeft);
            crop[1] = std::max(crop[1], job->m_iCropTop);
            crop[2] = std::min(crop[2], job->m_iCropRight);
            crop[3] = std::min(crop[3], job->m_iCropBottom);
        }
    }
    // Divides by all candidates, the skipped and failed ones included. One picture of four
    // improving by 0.02 gives 0.005, so the value falls as pictures drop out and the pass loop
    // comes to its end.
    return candidates.empty() ? 0.0f : sum / float(candidates.size());
}

// Without multi-pass, minimum and maximum are both 1, so the threshold has no influence on the
// loop. In the later form the preset sets the maximum: 2 gives 6 passes, and a preset outside 0 to
// 3 counts as 1 and gives 5.
CExposureSeries::SPassLimits CExposureSeries::AlignPassLimits(bool multiPass, int quality, bool later) {
    if (!multiPass)
        return {1, 1, later ? 0.002f : 0.004f};
    if (!later)
        return {2, 5, 0.004f};
    // the finer presets may spend more passes: fast 4, normal 5, high 6, ultra 7
    if (quality < 0 || quality > 3)
        quality = 1;
    return {2, 4 + quality, 0.002f};
}

// Aligns the real exposures to the master in their full-size buffers. The master and very dark or
// bright candidates are re-exposed for the measurement, the passes run, and then the brightness is
// put back, synthetic exposures are derived from the master again and all previews rebuilt. With
// only set, that exposure is the sole candidate, unless it is the master or synthetic, which
// leaves none. Without a master nothing is aligned.
void CExposureSeries::Align(int firstDetailPass, bool scroll, bool rotate, bool zoom, bool detail,
                            bool microDetail, float radius, float quality, bool crop, bool multiPass,
                            CExposure* only, int interpolation) {
    QElapsedTimer full;
    full.start();
    const bool later = lumivo::isLaterForm();
    modelservices::OpenCategory(kAlignCategory,
                                QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    MP_UI_SetShowExexcuteKernelOutput(0);
    std::printf("%s\nAlignment -> Radius: %f Quality: %f\n", kLine, double(radius), double(quality));
    const int preset = RAWDevelopmentOptions().GetAlignQuality();
    SAlignWork work;
    if (later) {
        // the stage routines read the preset's tuning and the interpolation table while they run
        MP_UI_SetAlignQuality(preset);
        MP_UI_CalcZoomTable(interpolation);
        MP_UI_ResetDebugCounters();
        work.interpolation = interpolation;
    }
    // Has to run on every way out, the early returns included, because it turns the kernel output
    // back on that was switched off above.
    auto finish = [later] {
        if (later)
            MP_UI_PrintDebugCounters();
        MP_UI_SetShowExexcuteKernelOutput(1);
    };
    unsigned short* master = masterPicture(m_vExposures);
    post(0, tr("Berechne Bildausrichtung"));
    modelservices::AddProgress(kAlignCategory, 0.0f);
    // The progress bar is shared out per enabled stage and then per pass. With scroll and rotate
    // on, share is 0.85 / 2 = 0.425, and with five passes each stage run adds 0.085. The check for
    // at least one stage avoids a division by zero.
    const int stages = int(scroll) + int(rotate) + int(zoom) + int(detail) + int(microDetail);
    float share = scroll ? 0.85f : 0.95f;
    if (stages >= 1)
        share /= float(stages);
    MP_ClearBuffer();
    if (!master)
        return finish();
    post(0, tr("Masterbild wird temporär umbelichtet"));
    // The measured value is kept until the end, as the way back needs the same number: a master of
    // luminance 0.3 is moved from 0.5 to 0.7 here and from 0.7 to 0.5 later. Measuring again after
    // the change would give another value.
    const float lMaster = MP_UI_GetAverageLuminance(master, float(m_iWidth), float(m_iHeight));
    reExpose(master, m_iWidth, m_iHeight, 0.5f, 1.0f - lMaster);
    const size_t bytes = size_t(m_iWidth) * size_t(m_iHeight);
    std::unique_ptr<unsigned char[]> bitmap(new (std::nothrow) unsigned char[bytes]);
    std::unique_ptr<unsigned char[]> scratch(new (std::nothrow) unsigned char[bytes]);
    // The master has already been changed at this point, so it is turned back before leaving.
    if (!bitmap || !scratch) {
        reExpose(master, m_iWidth, m_iHeight, 1.0f - lMaster, 0.5f);
        return finish();
    }
    // candidates: real exposures other than the master (or only the one asked for)
    std::vector<CExposure*> candidates;
    for (CExposure* e : m_vExposures)
        if (!e->IsSynthetic() && !e->IsMaster() && (!only || e == only))
            candidates.push_back(e);
    std::printf("%zu Pictures found for alignment\n", candidates.size());
    // A factor of -1 means the candidate was not re-exposed. Real factors are squares and thus
    // never negative, which is what the restoring loop after the passes tests for.
    std::vector<float> factor(candidates.size(), -1.0f);
    if (stages > 0 && !candidates.empty()) {
        QElapsedTimer t;
        t.start();
        for (size_t i = 0; i < candidates.size(); ++i) {
            const float l =
                MP_UI_GetAverageLuminance(candidates[i]->GetBuffer(), float(m_iWidth), float(m_iHeight));
            // Only nearly black or nearly white pictures are touched. A luminance of 0.02 gives
            // the target 0.98 * 0.98 = 0.9604, one of 0.98 gives 0.0004, so dark pictures are
            // lifted and bright ones pulled down.
            if (l <= 0.02f || l >= 0.98f) {
                factor[i] = (1.0f - l) * (1.0f - l);
                reExpose(candidates[i]->GetBuffer(), m_iWidth, m_iHeight, 0.5f, factor[i]);
                post(0, candidates[i]->GetFileName() + " " + tr("wird temporär umbelichtet"));
                std::printf("Umbelichtung von %f auf %f0\n", double(l), double(factor[i]));
            }
        }
        std::printf("%11.4f ms Umbelichtung\n", ms(t));
    }
    MP_UI_SetAlignMultiPassMode(multiPass ? 1 : 0);
    // The mode is read back after being set, and the pass limits follow what the setting now
    // reports, not the argument.
    const bool multi = MP_UI_GetAlignMultiPassMode() != 0;
    const SPassLimits limits = AlignPassLimits(multi, preset, later);
    const int maxPasses = limits.maxPasses, minPasses = limits.minPasses;
    // later form: one work block per real exposure besides the master (at most 32), so the stage jobs of
    // a wave need not each allocate their own; without the memory the jobs allocate as before
    std::vector<std::unique_ptr<unsigned short[]>> blocks;
    if (later) {
        size_t count = 0;
        for (CExposure* e : m_vExposures)
            if (!e->IsSynthetic() && !e->IsMaster())
                ++count;
        count = std::min<size_t>(count, 32);
        const size_t shorts = size_t(m_iWidth) * size_t(m_iHeight) * 4; // width x height x 8 bytes
        for (size_t i = 0; i < count; ++i) {
            blocks.emplace_back(new (std::nothrow) unsigned short[shorts]);
            if (!blocks.back()) {
                blocks.clear();
                break;
            }
            work.blocks.push_back(blocks.back().get());
        }
    }
    float overall = 0.0f;
    // skip lasts for the whole alignment, while aligned is cleared at the start of each pass.
    std::vector<int> skip(candidates.size(), 0), aligned(candidates.size(), 0);
    const float step = share / float(maxPasses);
    const float cropStep = 0.1f / float(maxPasses);
    float progress = 0.0f;
    float S = 1, R = 1, Z = 1, D = 1, M = 1;
    int pass = 0;
    bool detailDone = false, microDone = false;
    // The five averages are those of the pass just finished, and a stage that did not run counts
    // 0. With the limits {2, 5, 0.002} a sum of 0.003 after the second pass starts a third, a sum
    // of 0.0015 ends the loop. Once all candidates are skipped the sum is 0, and only the minimum
    // can ask for another pass.
    while (pass < minPasses || (pass < maxPasses && S + R + Z + D + M > limits.minImprovement)) {
        if (later)
            work.pass = pass + 1;
        // Made anew in each pass because a crop at the end of the previous one changes the size
        // and the master's picture. The two byte buffers keep their first size, which suffices as
        // a crop only makes the picture smaller.
        MP_convertToMTB(master, bitmap.get(), m_iWidth, m_iHeight, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, m_iWidth, m_iHeight, bitmap.get(), scratch.get());
        std::fill(aligned.begin(), aligned.end(), 0);
        // Begins as the whole picture in each pass; the rotate, scroll and zoom stages narrow it,
        // the detail stages leave it alone.
        int rect[4] = {0, 0, m_iWidth, m_iHeight};
        // A stage that is off returns 0 without a message or progress. The captures are
        // references, so each call sees the current master, rectangle and skip list, including
        // what the stage before it has retired.
        auto stage = [&](bool on, int kind, const char* text, const char* timing, bool touchCrop,
                         bool detailRules, bool* exhausted) {
            if (!on)
                return 0.0f;
            QElapsedTimer t;
            t.start();
            post(0, tr(text));
            const float average = AlignStage(kind, candidates, skip, aligned, master, bitmap.get(), radius,
                                             quality, rect, touchCrop, detailRules, exhausted, work);
            std::printf("%11.4f ms %s\n", ms(t), timing);
            progress += step;
            modelservices::AddProgress(kAlignCategory, progress);
            return average;
        };
        R = stage(rotate, AT_Rotate, QT_TR_NOOP("Berechne Rotate-Bildausrichtung"), "AlignRotate Gesamt",
                  true, false, nullptr);
        S = stage(scroll, AT_Scroll, QT_TR_NOOP("Berechne Verschiebungs-Bildausrichtung"),
                  "AlignScroll Gesamt", true, false, nullptr);
        Z = stage(zoom, AT_Zoom, QT_TR_NOOP("Berechne Zoom-Bildausrichtung"), "AlignZoom Gesamt", true, false,
                  nullptr);
        // Counted up between the stages so that firstDetailPass is compared with a number starting
        // at 1: a value of 2 holds the detail stages back until rotation, shift and zoom have had
        // one full pass. The minimum of two passes in multi-pass mode makes sure that second pass
        // takes place.
        ++pass;
        D = stage(detail && !detailDone && pass >= firstDetailPass, AT_Detail,
                  QT_TR_NOOP("Berechne Detail-Bildausrichtung"), "AlignDetail Gesamt", false, true,
                  &detailDone);
        M = stage(microDetail && !microDone && pass >= firstDetailPass, AT_MicroDetail,
                  QT_TR_NOOP("Berechne Mikrodetail-Bildausrichtung"), "AlignMikro Gesamt", false, true,
                  &microDone);
        // A candidate for which no stage of this pass succeeded is given up for the remaining
        // passes; a single success in any stage keeps it.
        for (size_t i = 0; i < candidates.size(); ++i)
            if (!aligned[i])
                skip[i] = 1;
        if (crop && (rect[0] > 0 || rect[1] > 0 || rect[2] < m_iWidth || rect[3] < m_iHeight)) {
            QElapsedTimer rescale;
            rescale.start();
            post(0, tr("Unnötige Bereiche werden entfernt"));
            std::printf("Cropping Images\nOld size: %d/%d - %d/%d\nPlanned Size: %d,%d - %d,%d\n", m_iWidth,
                        m_iHeight, m_iPreviewWidth, m_iPreviewHeight, rect[0], rect[1], rect[2], rect[3]);
            // Widened before the crop, so that the shared area of badly matching pictures does not
            // shrink below 500 pixels a side where the image is large enough.
            const int count = WidenCrop(m_iWidth, m_iHeight, &rect[0], &rect[1], &rect[2], &rect[3]);
            std::printf("Count: %d Cropped Size: %d,%d - %d,%d\n", count, rect[0], rect[1], rect[2], rect[3]);
            // the master's picture is cropped with the rest; the bitmaps follow the new size
            Resize(rect[0], rect[1], rect[2], rect[3]);
            std::printf("New size: %d/%d - %d/%d\n", m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
            // The crop may replace the pictures' buffers, so the old pointer must not be carried
            // into the next pass.
            master = masterPicture(m_vExposures);
            progress += cropStep;
            modelservices::AddProgress(kAlignCategory, progress);
            std::printf("%11.4f ms Alignment Rescale\n", ms(rescale));
        }
        std::printf("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f\n", pass,
                    double(S), double(R), double(Z), double(D), double(M));
        overall += S + R + Z + D + M;
    }
    work.blocks.clear();
    blocks.clear();
    if (later)
        std::printf("Overall Improvement: %7.5f\n", double(overall));
    QElapsedTimer t;
    t.start();
    // Reverses the temporary exposure with from and to swapped, at the size the crops have left,
    // and only for candidates that have a factor.
    for (size_t i = 0; i < candidates.size(); ++i)
        if (factor[i] >= 0.0f)
            reExpose(candidates[i]->GetBuffer(), m_iWidth, m_iHeight, factor[i], 0.5f);
    std::printf("%11.4f ms Zurückbelichtung\n%11.4f ms Alignment Full\n", ms(t), ms(full));
    master = masterPicture(m_vExposures);
    post(0, tr("Masterbild wird wieder hergestellt"));
    // Must come before the loop below, which copies the master into the synthetic exposures;
    // otherwise they would inherit its temporary brightness.
    reExpose(master, m_iWidth, m_iHeight, 1.0f - lMaster, 0.5f);
    post(0, tr("Erstelle Preview Belichtungsreihe"));
    t.restart();
    {
        CAlignmentScheduler scheduler(int(m_vExposures.size()));
        for (CExposure* e : m_vExposures) {
            // A synthetic exposure has no content of its own: it takes the aligned and cropped
            // master, 6 bytes per pixel for three 16-bit channels, and is moved from 0.5 to its
            // exposure value.
            if (e->IsSynthetic() && master && e->GetBuffer()) {
                std::memcpy(e->GetBuffer(), master, size_t(m_iWidth) * size_t(m_iHeight) * 6);
                reExpose(e->GetBuffer(), m_iWidth, m_iHeight, 0.5f, e->GetExposureValue());
            }
            // Every exposure gets a preview job, the master and the skipped ones too, since a crop
            // changes them all.
            scheduler.Enqueue(AT_Preview)->m_pExposure = e;
        }
        scheduler.Process();
    }
    std::printf("%11.4f ms build Preview exposure\n", ms(t));
    modelservices::AddProgress(kAlignCategory, 1.0f);
    finish();
}

// Runs the steps the dialog has switched on, in an order that matters: alignment first, then the
// brightness optimisation on the aligned pictures, then the synthetic exposures, and de-ghosting
// last, as it compares the finished previews with the master's.
void CExposureSeries::AlignAndOptimizeFromDialog(CExposure* only) {
    const CRAWDevelopmentOptions& raw = RAWDevelopmentOptions();
    bool aligned = false;
    if (raw.groupChecked(CRAWDevelopmentOptions::GROUP_ALIGN) &&
        (raw.m_bAlignShift || raw.m_bAlignRotation || raw.m_bAlignZoom || raw.m_bAlignMotion ||
         raw.m_bAlignMicro)) {
        // The 2 keeps the detail stages out of the first pass. The interpolation choice is passed
        // on only in the later form; otherwise it is 0.
        Align(2, raw.m_bAlignShift, raw.m_bAlignRotation, raw.m_bAlignZoom, raw.m_bAlignMotion,
              raw.m_bAlignMicro, AlignSliderValue(raw.m_AlignSearchSlider.GetValueF()),
              AlignSliderValue(raw.m_AlignPrecisionSlider.GetValueF()), raw.m_bAlignCrop, raw.m_bAlignGenetic,
              only, lumivo::isLaterForm() ? raw.m_iInterpolation : 0);
        aligned = true;
    }
    const bool optimise = raw.groupChecked(CRAWDevelopmentOptions::GROUP_OPTIMIZE);
    if (optimise && raw.m_bOptimizeExposure)
        OptimizeLatitudeExpose();
    // The optimisation may re-expose the master as well, so the synthetic exposures derived from
    // it have to be made again.
    if (aligned || optimise)
        UpdateSynthetics();
    // Left out when a single exposure is handled, because de-ghosting writes the manual weight
    // maps of the whole series.
    if (raw.groupChecked(CRAWDevelopmentOptions::GROUP_DEGHOST) && !only)
        CalcDeGhostWeights(raw.m_DeGhostSlider.GetValueF());
}

// Spreads the pictures over the range by rank, not by measured value: target k is lo + (k / (n -
// 1)) ^ exponent * (hi - lo). For 0.2, 0.3 and 0.6 an exponent of 1 gives 0.2, 0.4 and 0.6, and an
// exponent of 2 puts the middle one at 0.3. The result has one entry per luminance, with -1 for
// those to be left alone.
std::vector<float> CExposureSeries::OptimizeTargets(std::vector<float> const& luminances, float exponent,
                                                    double* rangeLo, double* rangeHi) {
    double lo = 1.0, hi = 0.0;
    for (float l : luminances) {
        lo = std::min(lo, double(l));
        hi = std::max(hi, double(l));
    }
    // For luminances between 0 and 1 the first power lowers the dark end and the second raises the
    // bright one: 0.5 and 0.55 become about 0.31 and 0.70. An end at exactly 0 or 1 stays where it
    // is.
    if (hi - lo < 0.1) {
        lo = std::pow(lo, double(1.6666666f));
        hi = std::pow(hi, 0.6);
    }
    if (rangeLo)
        *rangeLo = lo;
    if (rangeHi)
        *rangeHi = hi;
    std::vector<float> targets;
    const size_t n = luminances.size();
    for (size_t k = 0; k < n; ++k) {
        const float l = luminances[k];
        // The test for fewer than two values also protects the division by n - 1 below.
        if (n < 2 || double(l) < lo || double(l) > hi) {
            targets.push_back(-1.0f); // out of range: not re-exposed
            continue;
        }
        targets.push_back(std::pow(float(k) / float(n - 1), exponent) * float(hi - lo) + float(lo));
    }
    return targets;
}

// Measures the previews of the real exposures, master included, and moves each to its target. The
// luminances are collected in series order and not sorted here, so the series has to be sorted
// darkest first for the targets to fit the pictures.
void CExposureSeries::OptimizeLatitudeExpose() {
    MP_UI_SetShowExexcuteKernelOutput(0);
    QElapsedTimer t;
    t.start();
    modelservices::OpenCategory(7,
                                QCoreApplication::translate("ProgressWindowTitle", "Belichtungsoptimierung"));
    const float e = MP_UI_GetLatitudeOptimizeExponent();
    std::printf("%s\nOptimizeLatitude -> Exponent: %f\n", kLine, double(e));
    modelservices::AddMessage(7, 0, tr("Berechne Belichtungsreihen Optimierung"));
    modelservices::AddProgress(7, 0.0f);
    modelservices::AddMessage(7, 0, tr("Belichtungen werden ermittelt"));
    // The same test decides in the measuring loop and in the job loop. Both must agree, or the
    // index k would pair a picture with another one's luminance and target.
    const auto measurable = [](const CExposure* x) { return !x->IsSynthetic() && x->GetPreviewBuffer(); };
    const float N = float(m_vExposures.size());
    std::vector<CExposure*> measured;
    std::vector<float> lums;
    float lo = 1.0f, hi = 0.0f;
    for (size_t i = 0; i < m_vExposures.size(); ++i) {
        CExposure* x = m_vExposures[i];
        if (measurable(x)) {
            measured.push_back(x);
            lums.push_back(MP_UI_GetAverageLuminanceFull(x->GetPreviewBuffer(), float(m_iPreviewWidth),
                                                         float(m_iPreviewHeight)));
            lo = std::min(lo, lums.back());
            hi = std::max(hi, lums.back());
        }
        modelservices::AddProgress(7, float(i + 1) * 0.1f / N);
    }
    std::printf("Bilder:%zu Min: %f Max:%f\n", measured.size(), double(lo), double(hi));
    double rangeLo = lo, rangeHi = hi;
    const std::vector<float> targets = OptimizeTargets(lums, e, &rangeLo, &rangeHi);
    if (hi - lo < 0.1f)
        std::printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n", rangeLo, rangeHi);
    // Takes at least three measured pictures; with fewer, or when the buffer request fails, no
    // picture is changed and the method still reports its end.
    if (measured.size() > 2 && MP_UpdateBuffer(uint64_t(m_iPreviewWidth) * uint64_t(m_iPreviewHeight) * 6)) {
        CAlignmentScheduler scheduler(int(measured.size()));
        size_t k = 0;
        for (size_t i = 0; i < m_vExposures.size(); ++i) {
            CExposure* x = m_vExposures[i];
            if (measurable(x) && targets[k] >= 0.0f) {
                std::printf(lumivo::isLaterForm() ? "%s: %6.4f dlum: %6.4f\n" : "%s: %4.2f dlum: %4.2f\n",
                            x->GetFileName().toLocal8Bit().constData(), double(lums[k]), double(targets[k]));
                CAlignmentThread* job = scheduler.Enqueue(AT_Optimize);
                job->m_pExposure = x;
                job->m_iWidth = m_iWidth;
                job->m_iHeight = m_iHeight;
                job->m_iWidthPrev = m_iPreviewWidth;
                job->m_iHeightPrev = m_iPreviewHeight;
                // Source and target are the same buffer, at full size here and for the preview
                // below, so both sizes are re-exposed in place and stay in step.
                job->m_pusReference = job->m_pusImage = x->GetBuffer();
                job->m_pusPreviewSource = job->m_pusPreviewTarget = x->GetPreviewBuffer();
                job->m_fLuminance = lums[k];
                job->m_fTargetLuminance = targets[k];
            }
            // Advances for every measured exposure, also for one without a job, since lums and
            // targets hold an entry for each.
            if (measurable(x))
                ++k;
            modelservices::AddProgress(7, float(i + 1) * 0.7f / N + 0.1f);
        }
        scheduler.Process();
    }
    modelservices::AddMessage(7, 0, tr("Belichtungsreihen Optimierung abgeschlossen"));
    modelservices::AddProgress(7, 1.0f);
    std::printf("%6.2f ms OptimizeLatitude Full\n", ms(t));
    MP_UI_SetShowExexcuteKernelOutput(1);
}

// A higher strength gives a smaller radius, so the ghost areas are smoothed less widely. For a
// longer side of 1000 pixels, strength 0 gives 239, 0.5 gives 123.8 and 1 gives 8.6.
void CExposureSeries::DeGhostBlur(int width, int height, float strength, float* radius, float* passes) {
    *radius = float(std::max(width, height)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
    *passes = 2.0f;
}

// Compares every real exposure with the master at preview size and writes the outcome to their
// manual weight maps, then smooths those maps at both sizes. It replaces no pictures. The master's
// map is not touched, nor are those of synthetic exposures.
void CExposureSeries::CalcDeGhostWeights(float strength) {
    modelservices::OpenCategory(8,
                                QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
    modelservices::AddMessage(8, 0, tr("Ermittle Geisterbilder"));
    modelservices::AddProgress(8, 0.0f);
    MP_ClearBuffer();
    std::printf("%s\nAutomatic De-Ghosting\n", kLine);
    const bool local = RAWDevelopmentOptions().m_bDeGhostLocal;
    MP_UI_SetDeGhostLocalMode(local ? 1 : 0);
    const size_t bytes = size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight);
    std::unique_ptr<unsigned char[]> ghost(new (std::nothrow) unsigned char[bytes]);
    if (ghost && bytes > 0) {
        // Without a flagged master the first exposure serves as the reference.
        int reference = 0;
        for (size_t i = 0; i < m_vExposures.size(); ++i)
            if (m_vExposures[i]->IsMaster())
                reference = int(i);
        std::printf("Find best exposure:\nBest Exposure is %d: 0\n", reference);
        CExposure* ref = m_vExposures.empty() ? nullptr : m_vExposures[size_t(reference)];
        if (ref && ref->GetPreviewBuffer()) {
            if (local)
                MP_convertToDeGhostMTBlocal(ref->GetPreviewBuffer(), ghost.get(), m_iPreviewWidth,
                                            m_iPreviewHeight, nullptr, nullptr);
            else
                MP_convertToDeGhostMTB(ref->GetPreviewBuffer(), ghost.get(), m_iPreviewWidth,
                                       m_iPreviewHeight, nullptr, nullptr);
            QElapsedTimer t;
            t.start();
            // Starts at 0, so the reference and the synthetic exposures, which get no job, are
            // passed over by the smoothing below.
            std::vector<int> result(m_vExposures.size(), 0);
            {
                CAlignmentScheduler scheduler(int(m_vExposures.size()));
                for (size_t i = 0; i < m_vExposures.size(); ++i) {
                    CExposure* x = m_vExposures[i];
                    if (x->IsSynthetic() || int(i) == reference)
                        continue;
                    CAlignmentThread* job = scheduler.Enqueue(AT_DeGhost);
                    job->m_iWidth = m_iWidth;
                    job->m_iHeight = m_iHeight;
                    job->m_iWidthPrev = m_iPreviewWidth;
                    job->m_iHeightPrev = m_iPreviewHeight;
                    job->m_pusImage = x->GetPreviewBuffer();
                    job->m_pbBitmap = ghost.get();
                    job->m_psWeightMapPrev = x->GetPreviewManualWeightmap();
                    job->m_psWeightMap = x->GetManualWeightmap();
                    job->m_fDeGhostStrength = strength;
                    job->m_iIndex = int(i);
                }
                scheduler.Process();
                // The results are copied out because the smoothing needs them after this scheduler
                // has gone out of scope.
                for (CAlignmentThread* job : scheduler.Jobs()) {
                    result[size_t(job->m_iIndex)] = job->m_iResult;
                    std::printf("De-ghosting of picture %d: %d\n", job->m_iIndex, job->m_iResult);
                }
            }
            std::printf("%11.4f ms CalcDeGhostWeights()\n", ms(t));
            modelservices::AddMessage(8, 0, tr("Glätte Geisterbildbereiche"));
            modelservices::AddProgress(8, 0.7f);
            // The first round smooths the full-size maps, the second the preview maps, each with
            // its own parameter record.
            for (int size = 0; size < 2; ++size) {
                const bool preview = size == 1;
                auto* params = static_cast<MP_Params*>(std::calloc(1, sizeof(MP_Params)));
                if (!params)
                    break;
                const int w = preview ? m_iPreviewWidth : m_iWidth,
                          h = preview ? m_iPreviewHeight : m_iHeight;
                // The radius follows the longer side, so both sizes are smoothed in proportion: at
                // strength 0.5, 498.2 pixels for a side of 4000 and 123.8 for one of 1000.
                DeGhostBlur(w, h, strength, &params->p[0][0], &params->p[1][0]);
                t.restart();
                {
                    CAlignmentScheduler scheduler(int(m_vExposures.size()));
                    for (size_t i = 0; i < m_vExposures.size(); ++i) {
                        // Only a result of exactly 1 leads to smoothing.
                        if (result[i] != 1)
                            continue;
                        CAlignmentThread* job = scheduler.Enqueue(AT_BlurSigned);
                        job->m_iWidth = w;
                        job->m_iHeight = h;
                        job->m_psWeightMap = preview ? m_vExposures[i]->GetPreviewManualWeightmap()
                                                     : m_vExposures[i]->GetManualWeightmap();
                        // All jobs of the round share this one record, so it is freed only after
                        // Process has returned and the scheduler is gone.
                        job->m_pParams = params;
                    }
                    scheduler.Process();
                }
                std::printf("%11.4f ms CalcDeGhostBlur()-%s\n", ms(t), preview ? "Preview" : "Fullsize");
                std::free(params);
            }
        }
    }
    modelservices::AddProgress(8, 1.0f);
}

// Scores how well a picture fits the series: the average image congruence times the square root of
// a capture-time factor. A null candidate, an empty series, another picture or preview size,
// another file extension or a failed allocation gives 0.
float CExposureSeries::CalcCongruence(CExposure* candidate) const {
    if (!candidate || m_vExposures.empty() || candidate->GetWidth() != m_iWidth ||
        candidate->GetHeight() != m_iHeight)
        return 0.0f;
    auto extension = [](QString const& name) {
        const int dot = name.lastIndexOf('.');
        return dot < 0 ? QString() : name.mid(dot + 1);
    };
    // Compared with the first exposure only, and case-sensitively, so jpg and JPG count as
    // different; two names without a dot match.
    if (extension(candidate->GetFileName()) != extension(m_vExposures.front()->GetFileName()))
        return 0.0f;
    float t = 1.0f;
    const int c = candidate->GetCaptureTime();
    // Time counts only when the candidate has a capture time and the series holds more than two
    // pictures; otherwise the factor stays 1. Inside the series' time span it is 1 as well.
    // Outside it falls in a straight line: 600 past the latest picture gives 0.5, 1200 or more
    // gives 0.
    if (c >= 0 && m_vExposures.size() > 2) {
        int tmin = INT_MAX, tmax = 0;
        for (CExposure* e : m_vExposures) {
            if (e->GetCaptureTime() < 0)
                continue;
            tmin = std::min(tmin, e->GetCaptureTime());
            tmax = std::max(tmax, e->GetCaptureTime());
        }
        if (c < tmin)
            t = 1.0f - float(tmin - c) / 1200.0f;
        else if (c > tmax)
            t = 1.0f - float(c - tmax) / 1200.0f;
        // Keeps the square root at the end from getting a negative number.
        t = std::max(t, 0.0f);
    }
    const size_t bytes = size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight);
    std::unique_ptr<unsigned char[]> a(new (std::nothrow) unsigned char[bytes]);
    std::unique_ptr<unsigned char[]> b(new (std::nothrow) unsigned char[bytes]);
    std::unique_ptr<unsigned char[]> s(new (std::nothrow) unsigned char[bytes]);
    if (!a || !b || !s || bytes == 0 || !candidate->GetPreviewBuffer() ||
        candidate->GetPreviewWidth() != m_iPreviewWidth || candidate->GetPreviewHeight() != m_iPreviewHeight)
        return 0.0f;
    // The candidate's bitmap is prepared once, ahead of the loop, and reused for each comparison.
    MP_convertToMTB(candidate->GetPreviewBuffer(), a.get(), m_iPreviewWidth, m_iPreviewHeight, nullptr,
                    nullptr, nullptr);
    MP_smoothMTB(2, m_iPreviewWidth, m_iPreviewHeight, a.get(), b.get());
    const int n = int(m_vExposures.size());
    // Large series are sampled to bound the work: up to 39 pictures are all compared, while 60
    // give a step of 3 and 20 comparisons.
    const int step = std::max(n / 20, 1);
    float sum = 0.0f;
    for (int i = 0; i < n; i += step)
        sum += MP_UI_CalcImageCongruenceConstantSrc(a.get(), b.get(), s.get(),
                                                    m_vExposures[size_t(i)]->GetPreviewBuffer(),
                                                    m_iPreviewWidth, m_iPreviewHeight);
    // The root softens the time penalty: a factor of 0.25 halves the score instead of quartering
    // it.
    return std::sqrt(t) * sum / (float(n) / float(step));
}
