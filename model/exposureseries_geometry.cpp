// Operations on the whole bracket at once: the global weight modes, rotation, flipping and cropping of
// every exposure, and the base name of a merged result.
#include "exposureseries.h"

#include "MP_align.h"
#include "MP_buffers.h"
#include "MP_luminance.h"
#include "MP_preview.h"
#include "MP_state.h"
#include "seriesjobs.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
const char* kLine = "_____________________________________________________________";

// Measures an exposure's preview with the size the caller passes. Callers in this file pass the
// series' own preview size, so each exposure's preview has to match it.
float previewLuminance(CExposure const* e, int w, int h) {
    return MP_UI_GetAverageLuminance(e->GetPreviewBuffer(), float(w), float(h));
}
} // namespace

// Modes 1 to 7 each overwrite the global weights of the exposures; another value leaves the
// present weights as they are.
void CExposureSeries::CalcGlobalHDRWeights(int mode) {
    switch (mode) {
    case 1: CalcGlobalHDRWeightsEqual(); break;
    case 2: CalcGlobalHDRWeightsLuminance(); break;
    case 3: CalcGlobalHDRWeightsCongruence(); break;
    case 4: CalcGlobalHDRWeightsLuminanceCongruence(); break;
    case 5: CalcGlobalHDRWeightsMasterDominant(); break;
    case 6: CalcGlobalHDRWeightsLightDominant(); break;
    case 7: CalcGlobalHDRWeightsDarkDominant(); break;
    default: break;
    }
}

void CExposureSeries::CalcGlobalHDRWeightsEqual() {
    for (CExposure* e : m_vExposures)
        e->SetGlobalWeight(0.5f);
}

void CExposureSeries::CalcGlobalHDRWeightsLuminance() {
    QElapsedTimer t;
    t.start();
    std::printf("%s\nGlobal Luminance HDR Weights\n", kLine);
    for (size_t i = 0; i < m_vExposures.size(); ++i) {
        const float l = previewLuminance(m_vExposures[i], m_iPreviewWidth, m_iPreviewHeight);
        // The weight peaks at a mean luminance of 0.4 and falls off evenly on both sides before
        // the root: 0.4 gives sqrt(1.2), about 1.10, black gives sqrt(0.4), about 0.63, and full
        // white gives 0. The test on the next line keeps a base at or below zero from reaching the
        // root, which would yield NaN.
        const float base = 2.0f * (0.6f - std::fabs(0.4f - l));
        const float w = base > 0.0f ? std::sqrt(base) : 0.0f;
        m_vExposures[i]->SetGlobalWeight(w);
        std::printf("GlobalWeight of Pic %zu is %f\n", i, double(w));
    }
    std::printf("%11.4f ms CalcGlobalHDRWeightsLuminance()\n", double(t.nsecsElapsed()) / 1e6);
}

void CExposureSeries::CalcGlobalHDRWeightsCongruence() { CongruenceWeights(false); }

void CExposureSeries::CalcGlobalHDRWeightsLuminanceCongruence() { CongruenceWeights(true); }

// Weights each exposure by how well its bitmap agrees with the master's, squared so that poor
// agreement costs more: 0.9 becomes 0.81 but 0.5 becomes 0.25. With balance set, the mean
// luminance scales that result further.
void CExposureSeries::CongruenceWeights(bool balance) {
    QElapsedTimer t;
    t.start();
    std::printf("%s\nGlobal HDR Weights\n", kLine);
    const size_t bytes = size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight);
    // The nothrow form turns a failed allocation into a null pointer, which the check below
    // catches. The bitmaps take one byte per preview pixel, and own and scratch are reused from
    // exposure to exposure.
    std::unique_ptr<unsigned char[]> master(new (std::nothrow) unsigned char[bytes]);
    std::unique_ptr<unsigned char[]> own(new (std::nothrow) unsigned char[bytes]);
    std::unique_ptr<unsigned char[]> scratch(new (std::nothrow) unsigned char[bytes]);
    // Without the bitmaps no weight changes, not even by the luminance balance.
    if (master && own && scratch && bytes > 0) {
        // The master may stand anywhere in the list, so its bitmap has to be finished in a pass of
        // its own before any exposure is compared with it.
        for (CExposure* e : m_vExposures)
            if (e->IsMaster() && e->GetPreviewBuffer()) {
                MP_convertToMTB(e->GetPreviewBuffer(), master.get(), m_iPreviewWidth, m_iPreviewHeight,
                                nullptr, nullptr, nullptr);
                MP_smoothMTB(2, m_iPreviewWidth, m_iPreviewHeight, master.get(), scratch.get());
            }
        for (size_t i = 0; i < m_vExposures.size(); ++i) {
            CExposure* e = m_vExposures[i];
            // The master, synthetic exposures and those without a preview keep both values at 1,
            // which gives them a weight of exactly 1 with or without balance.
            float c = 1.0f, b = 1.0f;
            if (!e->IsMaster() && !e->IsSynthetic() && e->GetPreviewBuffer()) {
                MP_convertToMTB(e->GetPreviewBuffer(), own.get(), m_iPreviewWidth, m_iPreviewHeight, nullptr,
                                nullptr, nullptr);
                MP_smoothMTB(2, m_iPreviewWidth, m_iPreviewHeight, own.get(), scratch.get());
                c = MP_calcMTBcongruence(master.get(), own.get(), m_iPreviewWidth, m_iPreviewHeight);
                if (balance)
                    b = 2.0f * std::fabs(0.5f - previewLuminance(e, m_iPreviewWidth, m_iPreviewHeight));
            }
            if (!balance) {
                e->SetGlobalWeight(c * c);
                std::printf("GlobalWeight of Pic %zu is %f\n", i, double(c * c));
                continue;
            }
            // b is 0 at a mean luminance of 0.5 and 1 at black or white, so the factor runs from
            // 0.5 to 1 and favours exposures far from the middle. The fourth root makes it rise
            // quickly: luminance 0.53125 gives b = 0.0625 and a factor of 0.75, so c = 0.9 ends at
            // 0.81 * 0.75 = 0.6075.
            const float factor = 0.5f + 0.5f * std::pow(b, 0.25f);
            e->SetGlobalWeight(c * c * factor);
            std::printf("GlobalWeight of Pic %zu is %f * %f = %f\n", i, double(c * c), double(factor),
                        double(c * c * factor));
        }
    }
    std::printf(balance ? "%11.4f ms CalcGlobalHDRWeights()\n"
                        : "%11.4f ms CalcGlobalHDRWeightsCongruence()\n",
                double(t.nsecsElapsed()) / 1e6);
}

void CExposureSeries::CalcGlobalHDRWeightsMasterDominant() {
    const size_t n = m_vExposures.size();
    // With a single master, the others share a total weight of 1 equal to its own: in a bracket of
    // five each gets 0.25. The n < 2 test avoids dividing by zero for a lone exposure that is not
    // the master.
    for (CExposure* e : m_vExposures)
        e->SetGlobalWeight(e->IsMaster() || n < 2 ? 1.0f : 1.0f / float(n - 1));
}

// Brighter exposures weigh more; the root softens the difference, so luminance 0.25 still gets
// 0.5.
void CExposureSeries::CalcGlobalHDRWeightsLightDominant() {
    for (CExposure* e : m_vExposures)
        e->SetGlobalWeight(std::sqrt(previewLuminance(e, m_iPreviewWidth, m_iPreviewHeight)));
}

// The mirror image of the light mode: luminance 0.19 gets sqrt(0.81) = 0.9. A luminance above 1
// would make the root NaN.
void CExposureSeries::CalcGlobalHDRWeightsDarkDominant() {
    for (CExposure* e : m_vExposures)
        e->SetGlobalWeight(std::sqrt(1.0f - previewLuminance(e, m_iPreviewWidth, m_iPreviewHeight)));
}

// Queues one job of the given kind per exposure and runs them through the scheduler. The name
// serves only the timing line, and the result is always 0.
int CExposureSeries::Geometry(int kind, const char* name) {
    QElapsedTimer t;
    t.start();
    MP_ClearBuffer();
    const int estimate = MP_UI_getPossibleThreadsFromMemorySize(m_iWidth + 20, m_iHeight + 20, 6);
    std::printf("Using up to %d threads at 32BIT\n", estimate);
    {
        CAlignmentScheduler scheduler(estimate);
        for (CExposure* e : m_vExposures)
            scheduler.Enqueue(EAlignmentType(kind))->m_pExposure = e;
        scheduler.Process();
    }
    // A quarter turn exchanges the sides, 6000 x 4000 becoming 4000 x 6000, while Flip and Mirror
    // keep them. The pixel count stays the same, so no series buffer is reallocated here.
    if (kind == AT_RotateLeft || kind == AT_RotateRight) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iPreviewWidth, m_iPreviewHeight);
    }
    std::printf("%11.4f ms %s\n", double(t.nsecsElapsed()) / 1e6, name);
    return 0;
}

int CExposureSeries::RotateRight() { return Geometry(AT_RotateRight, "RotateRight"); }
int CExposureSeries::RotateLeft() { return Geometry(AT_RotateLeft, "RotateLeft"); }
int CExposureSeries::Flip() { return Geometry(AT_Flip, "Flip"); }
int CExposureSeries::Mirror() { return Geometry(AT_Mirror, "Mirror"); }

// Crops every exposure to the same rectangle, then brings the series' own sizes and buffers into
// line. Right and bottom are exclusive: left 100 and right 5100 leave a width of 5000.
int CExposureSeries::Resize(int left, int top, int right, int bottom) {
    MP_ClearBuffer();
    {
        // The thread estimate uses the size before the crop, since m_iWidth and m_iHeight change
        // only after the jobs have been processed.
        CAlignmentScheduler scheduler(MP_UI_getPossibleThreadsFromMemorySize(m_iWidth, m_iHeight, 6));
        for (CExposure* e : m_vExposures) {
            CAlignmentThread* job = scheduler.Enqueue(AT_Resize);
            job->m_pExposure = e;
            job->m_iCropLeft = left;
            job->m_iCropTop = top;
            job->m_iCropRight = right;
            job->m_iCropBottom = bottom;
        }
        scheduler.Process();
    }
    m_iWidth = right - left;
    m_iHeight = bottom - top;
    // Only a buffer that already exists is replaced, at three 16-bit values per pixel. Its old
    // contents are dropped, and a failed malloc leaves the pointer null.
    if (m_pBuffer) {
        std::free(m_pBuffer);
        m_pBuffer = static_cast<unsigned short*>(std::malloc(size_t(m_iWidth) * size_t(m_iHeight) * 6));
    }
    std::free(sm_pbRGBA);
    sm_uiRGBASize = size_t(m_iWidth) * size_t(m_iHeight) * 4;
    sm_pbRGBA = static_cast<unsigned char*>(std::malloc(sm_uiRGBASize));
    // Size and pointer must agree, so a failed allocation also resets the recorded size.
    if (!sm_pbRGBA)
        sm_uiRGBASize = 0;
    float pw = 0.0f, ph = 0.0f;
    // The preview size is derived afresh from the cropped size, because a crop can change the
    // aspect ratio; fractions are cut off below.
    MP_UI_calcPreviewResolution(float(m_iWidth), float(m_iHeight), MP_UI_GetPreviewSize(), &pw, &ph, nullptr);
    m_iPreviewWidth = int(pw);
    m_iPreviewHeight = int(ph);
    if (m_pPreviewBuffer) {
        std::free(m_pPreviewBuffer);
        m_pPreviewBuffer =
            static_cast<unsigned short*>(std::malloc(size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight) * 6));
    }
    return 0;
}

bool CExposureSeries::caseInsensitiveLessThan(const QString& a, const QString& b) {
    return a.toLower() < b.toLower();
}

// Joins the sorted base names and writes their common beginning only once: IMG_001.jpg,
// IMG_002.jpg and IMG_003.jpg give IMG_001_2_3.
QString CExposureSeries::GetMergedFilename(int maxLength) const {
    QStringList names;
    for (CExposure* e : m_vExposures) {
        if (e->IsSynthetic())
            continue;
        const QString& file = e->GetFileName();
        // Only the last extension goes, so a.b.jpg becomes a.b, and a name without a dot stays
        // whole.
        const int dot = file.lastIndexOf('.');
        names << (dot < 0 ? file : file.left(dot));
    }
    if (names.isEmpty())
        return QString(); // a bracket of synthetic exposures only has no name of its own
    // Names that differ only in case compare as equal, and the stable sort then keeps them in
    // exposure order.
    std::stable_sort(names.begin(), names.end(), caseInsensitiveLessThan);
    int shortest = names.first().size();
    for (const QString& n : names)
        shortest = std::min(shortest, int(n.size()));
    int prefix = 0;
    // This comparison is case-sensitive, unlike the sort: img_1 and IMG_2 share no beginning.
    for (int i = 1; i <= shortest; ++i) {
        bool same = true;
        for (const QString& n : names)
            same = same && n.left(i) == names.first().left(i);
        if (!same)
            break;
        prefix = i;
    }
    // The common beginning ends between whole characters of every name: counted in UTF-16 units alone,
    // it could end inside the surrogate pair of an emoji or before the accent of a letter, and each
    // further name would begin with the broken rest of its character.
    const auto wholeEverywhere = [&names](int at) {
        for (const QString& n : names) {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, n);
            characters.setPosition(at);
            if (at < n.size() && !characters.isAtBoundary())
                return false;
        }
        return true;
    };
    while (prefix > 0 && !wholeEverywhere(prefix))
        --prefix;
    // The first name keeps the common beginning, so the loop starts at 1. A single name, whose
    // prefix is its full length, therefore survives unchanged.
    for (int i = 1; i < names.size(); ++i)
        names[i] = names[i].right(names[i].size() - prefix);
    QString result = names.join('_');
    // The short form names the first, second and last exposure: five names IMG_001 to IMG_005 give
    // IMG_001_2___5. Its length is not measured again, so maxLength selects the form rather than
    // bounding the result.
    if (result.size() > maxLength) {
        result = names.first();
        if (names.size() >= 2)
            result += "_" + names[1];
        if (names.size() >= 3)
            result += "___" + names.last();
    }
    return result;
}
