// The later form's depth map of a focus stack: which merged image is sharpest at each pixel, as the merge's
// weight maps tell it, at the series' working size, smoothed as the operator panel's slider asks.
#include "exposureseries.h"

#include "MP_exports.h"
#include "modelservices.h"

#include <algorithm>
#include <cmath>
#include <new>

float CExposureSeries::DepthMapBlurRadius(int width, int height, float smoothing) {
    // as the merge smooths a focus stack's weight maps: gently at small settings, up to a tenth of the
    // long side at full
    const float s = std::clamp(smoothing, 0.0f, 1.0f);
    return float(std::max(width, height)) * std::pow(s, 1.4f) * 0.096f;
}

bool CExposureSeries::CalcDepthMap(bool inverted, float smoothing) {
    m_DepthMap.clear();
    m_DepthMap.shrink_to_fit();
    m_iDepthMapWidth = m_iDepthMapHeight = 0;
    const bool preview = modelservices::PreviewMode();
    const int width = preview ? GetPreviewWidth() : GetWidth();
    const int height = preview ? GetPreviewHeight() : GetHeight();
    std::vector<const unsigned short*> maps;
    for (CExposure* e : MergeExposures()) {
        // an image of another size than the series' working size cannot be compared pixel by pixel
        const int w = preview ? e->GetPreviewWidth() : e->GetWidth();
        const int h = preview ? e->GetPreviewHeight() : e->GetHeight();
        const unsigned short* map = preview ? e->GetPreviewWeightmap() : e->GetWeightmap();
        if (!map || w != width || h != height)
            return false;
        maps.push_back(map);
    }
    if (maps.empty() || width < 1 || height < 1)
        return false;
    try {
        m_DepthMap.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!MP_UI_calcDepthMap(int(maps.size()), maps.data(), width, height, inverted, m_DepthMap.data(),
                            DepthMapBlurRadius(width, height, smoothing))) {
        m_DepthMap.clear();
        m_DepthMap.shrink_to_fit();
        return false;
    }
    m_iDepthMapWidth = width;
    m_iDepthMapHeight = height;
    return true;
}
