/*
 * Holds the settings that prepare a loaded series and turns raw control states into usable values:
 * slider positions into fractions, button rows into one index, a percentage of area into a side
 * length. The constructor and the reset button share defaultClicked(), so both give the same
 * defaults. Readers go through RAWDevelopmentOptions(), which hands out the window's object once
 * g_pRAWDevelopment is set and a fallback before that. Setters clamp or ignore values out of
 * range, and later lookups rely on this.
 */
#include "rawdevoptions.h"

#include "buildform.h"

#include <FreeImage.h>

#include <cmath>

CRAWDevelopmentOptions* g_pRAWDevelopment = nullptr;

// Position 25 in 1..100 gives 24 / 99, about 0.24. A range without extent gives 0 instead of
// dividing by zero.
float SRAWSlider::GetValueF() const {
    return maximum > minimum ? float(value - minimum) / float(maximum - minimum) : 0.0f;
}

void SRAWSlider::SetValue(int v) { value = v < minimum ? minimum : (v > maximum ? maximum : v); }

// The saved group states start unchecked, so recoverGroupboxStates() before any
// rememberGroupboxStates() clears all groups.
CRAWDevelopmentOptions::CRAWDevelopmentOptions()
    : m_bDeNoiseDark(true), m_bHotPixel(false), m_bOptimizeExposure(false), m_bOptimizeDark(false),
      m_bAlignShift(true), m_bAlignRotation(true), m_bAlignZoom(true), m_bAlignMotion(false),
      m_bAlignMicro(false), m_bAlignGenetic(true), m_bAlignCrop(true), m_bDeGhostLocal(true),
      m_bPanorama(false), m_bShowAgain(true),
      m_iInterpolation(0), m_DeNoiseSlider{1, 100, 25, 25}, m_AlignSearchSlider{0, 100, 50, 50},
      m_AlignPrecisionSlider{1, 100, 50, 50}, m_DeGhostSlider{1, 100, 50, 50}, m_bImageType{},
      m_bDenoiseQuality{}, m_bAlignQuality{}, m_groups{}, m_savedGroups{}, m_dScaling(100.0),
      m_iScalingMethod(4), m_iColorSpace(1), m_fWhiteBalance(-1.0f) {
    defaultClicked();
}

void CRAWDevelopmentOptions::defaultClicked() {
    setScaling(100.0);
    m_iScalingMethod = 4;
    for (bool& b : m_bImageType)
        b = false;
    m_groups[GROUP_COLORSPACE] = true;
    m_iColorSpace = 1;
    m_groups[GROUP_WHITEBALANCE] = true;
    whiteBalanceSelected(0);
    m_bDenoiseQuality[0] = true;
    m_bDenoiseQuality[1] = m_bDenoiseQuality[2] = false;
    m_groups[GROUP_DENOISE] = false;
    m_DeNoiseSlider.Reset();
    m_bDeNoiseDark = true;
    m_bHotPixel = false;
    m_groups[GROUP_OPTIMIZE] = false;
    m_bOptimizeExposure = m_bOptimizeDark = false;
    m_groups[GROUP_ALIGN] = true;
    for (int i = 0; i < 4; ++i)
        m_bAlignQuality[i] = i == 1;
    m_bAlignShift = m_bAlignRotation = m_bAlignZoom = true;
    m_bAlignMotion = m_bAlignMicro = false;
    m_AlignPrecisionSlider.Reset();
    m_AlignSearchSlider.Reset();
    m_bAlignGenetic = m_bAlignCrop = true;
    m_iInterpolation = 0;
    m_groups[GROUP_DEGHOST] = false;
    m_bDeGhostLocal = true;
    m_DeGhostSlider.Reset();
}

// The lowest checked button wins, unlike the quality rows, where the highest does. The index is
// shifted by one to keep 0 free for "none".
int CRAWDevelopmentOptions::getImageTypeIndex() const {
    for (int i = 0; i < 9; ++i)
        if (m_bImageType[i])
            return i + 1;
    return 0;
}

namespace {
// The quality rule of both button rows: starts from 1, each checked button overrides the ones before it.
int lastChecked(const bool* buttons, int count) {
    // With buttons 0 and 2 checked the result is 2; with none it stays 1.
    int quality = 1;
    for (int i = 0; i < count; ++i)
        if (buttons[i])
            quality = i;
    return quality;
}
} // namespace

int CRAWDevelopmentOptions::GetDenoiseQuality() const { return lastChecked(m_bDenoiseQuality, 3); }

int CRAWDevelopmentOptions::GetAlignQuality() const { return lastChecked(m_bAlignQuality, 4); }

// There is one set of saved states: remember before disabling, since a second call overwrites the
// first.
void CRAWDevelopmentOptions::rememberGroupboxStates() {
    for (int i = 0; i < GROUP_COUNT; ++i)
        m_savedGroups[i] = m_groups[i];
}

void CRAWDevelopmentOptions::disableAllGroupboxStates() {
    for (bool& g : m_groups)
        g = false;
}

void CRAWDevelopmentOptions::recoverGroupboxStates() {
    for (int i = 0; i < GROUP_COUNT; ++i)
        m_groups[i] = m_savedGroups[i];
}

double CRAWDevelopmentOptions::minimumScaling() { return lumivo::isLaterForm() ? 10.0 : 1.0; }

void CRAWDevelopmentOptions::setScaling(double percent) {
    // a spin box with no decimals: typed values are rounded and clamped to the range
    double v = std::round(percent);
    // Written as a negation so that a NaN, which fails every comparison, also ends at the minimum.
    if (!(v >= minimumScaling()))
        v = minimumScaling();
    m_dScaling = v > 400.0 ? 400.0 : v;
}

// The scale is a share of the area, so each side takes its square root: 50 percent gives e = 70,
// and a side of 4000 becomes 2800.
int CRAWDevelopmentOptions::scaledSide(int side) const {
    const int e = int(100.0 * std::sqrt(m_dScaling / 100.0));
    return int(double(e) * double(side) / 100.0);
}

// An index outside 0..5 leaves the method as it was, which keeps the table lookup in
// freeImageFilter() within bounds.
void CRAWDevelopmentOptions::setScalingMethod(int index) {
    if (index >= 0 && index < 6)
        m_iScalingMethod = index;
}

int CRAWDevelopmentOptions::freeImageFilter() const {
    static const FREE_IMAGE_FILTER filters[6] = {FILTER_BOX,     FILTER_BILINEAR,   FILTER_BSPLINE,
                                                 FILTER_BICUBIC, FILTER_CATMULLROM, FILTER_LANCZOS3};
    return filters[m_iScalingMethod];
}

void CRAWDevelopmentOptions::setColorSpaceIndex(int index) {
    if (index >= 0 && index < 3)
        m_iColorSpace = index;
}

void CRAWDevelopmentOptions::whiteBalanceSelected(int row) {
    // row 0 of the list is "automatic"; the other rows are set by the window's temperature strip
    if (row == 0)
        m_fWhiteBalance = -1.0f;
}

// Rotation or zoom alone does not count, nor does any box while the alignment group is unchecked.
bool CRAWDevelopmentOptions::alignmentRebuildsPreview() const {
    return m_groups[GROUP_ALIGN] && (m_bAlignShift || m_bAlignMotion || m_bAlignMicro);
}

CRAWDevelopmentOptions& RAWDevelopmentOptions() {
    // Built on the first call and kept until the program ends; changes made to it are not carried
    // over to the window's object.
    static CRAWDevelopmentOptions defaults;
    return g_pRAWDevelopment ? *g_pRAWDevelopment : defaults;
}
