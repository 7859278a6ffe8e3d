// Turning, flipping and cropping an exposure together with its manual weight maps, and the size fitting
// of the picture builders.
#include "exposure.h"

#include "MP_state.h"
#include "modelservices.h"

#include <cstdlib>
#include <cstring>
#include <utility>

bool IExposure::GetScaledSize(int& width, int& height, unsigned int imageWidth, unsigned int imageHeight) {
    const bool requested = width > 0 || height > 0;
    if (width > 0 && height > 0 && unsigned(width) <= imageWidth && unsigned(height) <= imageHeight) {
        if (float(width) / float(height) >= float(imageWidth) / float(imageHeight))
            width = int(float(imageWidth) * (float(height) / float(imageHeight)));
        else
            height = int(float(imageHeight) * (float(width) / float(imageWidth)));
    } else {
        width = int(imageWidth);
        height = int(imageHeight);
    }
    return requested;
}

bool IExposure::GetScaledSize(int& width, int& height) const {
    if (modelservices::PreviewMode())
        return GetScaledSize(width, height, unsigned(m_iPreviewWidth), unsigned(m_iPreviewHeight));
    return GetScaledSize(width, height, unsigned(m_iWidth), unsigned(m_iHeight));
}

namespace {

enum class Turn { Flip, Mirror, Right, Left };

// Writes the transformed copy of one w x h plane of n-value pixels from scratch back into data.
template <typename T>
void transform(T* data, void* scratch, int w, int h, int n, Turn turn) {
    if (!data || w < 1 || h < 1)
        return;
    const size_t pixel = size_t(n) * sizeof(T);
    std::memcpy(scratch, data, size_t(w) * size_t(h) * pixel);
    const T* src = static_cast<const T*>(scratch);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            size_t to = 0;
            switch (turn) {
            case Turn::Flip: to = size_t(h - 1 - y) * size_t(w) + size_t(x); break;
            case Turn::Mirror: to = size_t(y) * size_t(w) + size_t(w - 1 - x); break;
            case Turn::Right: // new picture is h wide: column h-1-y, row x
                to = size_t(x) * size_t(h) + size_t(h - 1 - y);
                break;
            case Turn::Left: // column y, row w-1-x
                to = size_t(w - 1 - x) * size_t(h) + size_t(y);
                break;
            }
            std::memcpy(data + to * size_t(n), src + (size_t(y) * size_t(w) + size_t(x)) * size_t(n), pixel);
        }
    }
}

} // namespace

namespace {

bool apply(CExposure& e, unsigned short* full, short* fullMap, unsigned short* preview, short* previewMap,
           Turn turn) {
    const int w = e.GetWidth(), h = e.GetHeight(), pw = e.GetPreviewWidth(), ph = e.GetPreviewHeight();
    if (w < 1 || h < 1)
        return false;
    // one block of the full RGB buffer's size serves every plane, which are all smaller or equal
    void* scratch = std::malloc(size_t(w) * size_t(h) * 6);
    if (!scratch)
        return false;
    transform(full, scratch, w, h, 3, turn);
    transform(fullMap, scratch, w, h, 1, turn);
    if (size_t(pw) * size_t(ph) <= size_t(w) * size_t(h)) {
        transform(preview, scratch, pw, ph, 3, turn);
        transform(previewMap, scratch, pw, ph, 1, turn);
    }
    std::free(scratch);
    return true;
}

} // namespace

void CExposure::Flip() {
    apply(*this, m_pBuffer, m_pManualWeightmap, m_pPreviewBuffer, m_pPreviewManualWeightmap, Turn::Flip);
}

void CExposure::Mirror() {
    apply(*this, m_pBuffer, m_pManualWeightmap, m_pPreviewBuffer, m_pPreviewManualWeightmap, Turn::Mirror);
}

void CExposure::RotateRight() {
    // nothing turned (no scratch memory) means the sizes must not be swapped either
    if (!apply(*this, m_pBuffer, m_pManualWeightmap, m_pPreviewBuffer, m_pPreviewManualWeightmap,
               Turn::Right))
        return;
    std::swap(m_iWidth, m_iHeight);
    std::swap(m_iPreviewWidth, m_iPreviewHeight);
}

void CExposure::RotateLeft() {
    // nothing turned (no scratch memory) means the sizes must not be swapped either
    if (!apply(*this, m_pBuffer, m_pManualWeightmap, m_pPreviewBuffer, m_pPreviewManualWeightmap, Turn::Left))
        return;
    std::swap(m_iWidth, m_iHeight);
    std::swap(m_iPreviewWidth, m_iPreviewHeight);
}

bool CExposure::Resize(int left, int top, int right, int bottom) {
    // a rectangle reaching outside the picture would move rows from outside the buffers: refused
    if (left < 0 || top < 0 || right > m_iWidth || bottom > m_iHeight || right <= left || bottom <= top)
        return false;
    const int w = right - left, h = bottom - top;
    for (int y = 0; y < h; ++y) {
        if (m_pBuffer)
            std::memmove(m_pBuffer + size_t(y) * size_t(w) * 3,
                         m_pBuffer + (size_t(y + top) * size_t(m_iWidth) + size_t(left)) * 3, size_t(w) * 6);
        if (m_pManualWeightmap)
            std::memmove(m_pManualWeightmap + size_t(y) * size_t(w),
                         m_pManualWeightmap + size_t(y + top) * size_t(m_iWidth) + size_t(left),
                         size_t(w) * 2);
    }
    const size_t oldPreview = size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight);
    m_iWidth = w;
    m_iHeight = h;
    PreviewSize(m_iWidth, m_iHeight, MP_UI_GetPreviewSize(), &m_iPreviewWidth, &m_iPreviewHeight);
    const size_t newPreview = size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight);
    if (newPreview > oldPreview || !m_pPreviewBuffer || !m_pPreviewWeightmap || !m_pPreviewManualWeightmap) {
        std::free(m_pPreviewBuffer);
        std::free(m_pPreviewWeightmap);
        std::free(m_pPreviewManualWeightmap);
        m_pPreviewBuffer = static_cast<unsigned short*>(std::calloc(newPreview * 3, 2));
        m_pPreviewWeightmap = static_cast<unsigned short*>(std::calloc(newPreview, 2));
        m_pPreviewManualWeightmap = static_cast<short*>(std::calloc(newPreview, 2));
        if (!m_pPreviewBuffer || !m_pPreviewWeightmap || !m_pPreviewManualWeightmap)
            SendOutOfMemMessage();
    }
    if (m_pPreviewManualWeightmap)
        std::memset(m_pPreviewManualWeightmap, 0, newPreview * 2);
    return true;
}
