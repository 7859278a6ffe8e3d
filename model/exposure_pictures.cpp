// Display pictures of an exposure (and of the series, which holds a pair of buffers too): the image, its
// histogram and its weight map, rendered by the core into the shared 8-bit scratch and handed out as
// pixmaps made on the GUI thread.
#include "exposure.h"

#include "MP_histogram.h"
#include "MP_luminance.h"
#include "MP_render.h"
#include "MP_state.h"
#include "buildform.h"
#include "colourprofile.h"
#include "hdrpixmapcreator.h"
#include "modelservices.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>

#include <cstdio>

namespace {

constexpr int kPreviewBelow = 500; // pictures with a smaller side never touch the full-size buffer

// The scratch as an ARGB picture, made a pixmap on the GUI thread. The image is a copy: a pixmap may keep
// sharing the memory of the image it was made from, and the scratch is overwritten (or replaced) by the
// next picture.
QPixmap pixmapOfScratch(int width, int height) {
    QImage image = QImage(IExposure::sm_pbRGBA, width, height, 4 * width, QImage::Format_ARGB32).copy();
    HDRPixmapCreator creator(&image);
    return creator.m_Pixmap;
}

// Four bytes per pixel. The pointer holds until the next call, which may free the block to get a
// larger one. Null stands for an empty size as well as for lack of memory.
uint32_t* scratchFor(int width, int height) {
    if (width < 1 || height < 1 || !IExposure::EnsurePictureScratch(size_t(width) * size_t(height) * 4))
        return nullptr;
    return reinterpret_cast<uint32_t*>(IExposure::sm_pbRGBA);
}

// Reads the picture still lying in the scratch, so it must follow the rendering directly and be
// given the size of that rendering.
void takeBorderColour(int width, int height) {
    MP_UI_GetBorderColorFromBuffer(width, height, reinterpret_cast<const uint32_t*>(IExposure::sm_pbRGBA),
                                   &IExposure::sm_pbBackgroundColor[0], &IExposure::sm_pbBackgroundColor[1],
                                   &IExposure::sm_pbBackgroundColor[2]);
}

} // namespace

// The sizes are set even when the buffer is null, as for a batch exposure that has dropped its
// full picture, so callers test the pointer.
unsigned short* IExposure::CurrentBuffer(int* width, int* height) const {
    const bool preview = modelservices::PreviewMode();
    *width = preview ? m_iPreviewWidth : m_iWidth;
    *height = preview ? m_iPreviewHeight : m_iHeight;
    return preview ? m_pPreviewBuffer : m_pBuffer;
}

QPixmap IExposure::CreatePixmap(unsigned short* buffer, unsigned int width, unsigned int height,
                                unsigned int pictureWidth, unsigned int pictureHeight, int colourSpace) {
    unsigned w = 0, h = 0;
    // The size that comes back here, not the requested one, is used for the scratch, the rendering
    // and the pixmap, so a caller who needs the real size asks the pixmap.
    MP_UI_CalcImageSize(int(pictureWidth), int(pictureHeight), &w, &h);
    uint32_t* picture = buffer && width && height ? scratchFor(int(w), int(h)) : nullptr;
    if (!picture)
        return QPixmap();
    const int gamma = modelservices::DisplayGammaView() && MP_UI_GetDisplayGammaHDRMode() ? 1 : 0;
    // The source rectangle is the whole buffer, from 0,0 to width,height, drawn onto w x h pixels.
    MP_UI_previewColor(int(w), int(h), int(w), int(width), int(height), 0.0f, 0.0f, float(width),
                       float(height), buffer, picture, gamma, colourprofile::DisplayConversion(colourSpace));
    return pixmapOfScratch(int(w), int(h));
}

QPixmap IExposure::CreatePixmap(int width, int height) {
    int cw = 0, ch = 0;
    unsigned short* current = CurrentBuffer(&cw, &ch);
    const bool fitted = GetScaledSize(width, height);
    // One short side is enough: 800 x 450 is drawn from the preview buffer even outside preview
    // mode, since 450 is below 500, while 800 x 600 uses the current buffer.
    const bool small = width < kPreviewBelow || height < kPreviewBelow;
    unsigned short* source = small ? m_pPreviewBuffer : current;
    const int sw = small ? m_iPreviewWidth : cw, sh = small ? m_iPreviewHeight : ch;
    QPixmap pixmap =
        CreatePixmap(source, unsigned(sw), unsigned(sh), unsigned(width), unsigned(height), GetColourSpace());
    // The pixmap has the size the scratch was rendered in, which may differ from width and height.
    if (!fitted && !pixmap.isNull())
        takeBorderColour(pixmap.width(), pixmap.height());
    return pixmap;
}

QPixmap IExposure::CreateHistogram(unsigned short* buffer, unsigned int width, unsigned int height,
                                   unsigned int pictureWidth, unsigned int pictureHeight, bool luminance,
                                   bool red, bool green, bool blue, bool cumulative) {
    // The later form does not go beyond the size of the source: a request for 1200 x 500 on a
    // buffer of 800 x 600 goes on as 800 x 500.
    if (lumivo::isLaterForm()) {
        pictureWidth = std::min(pictureWidth, width);
        pictureHeight = std::min(pictureHeight, height);
    }
    unsigned w = 0, h = 0;
    MP_UI_CalcImageSize(int(pictureWidth), int(pictureHeight), &w, &h);
    uint32_t* picture = buffer && width && height ? scratchFor(int(w), int(h)) : nullptr;
    if (!picture)
        return QPixmap();
    QElapsedTimer timer;
    timer.start();
    const int rc = MP_UI_calcHistogram(buffer, picture, int(w), int(width), int(height), int(w), int(h),
                                       luminance, red, green, blue, cumulative);
    if (MP_UI_GetShowExexcuteKernelOutput())
        std::printf("%11.4f ms MP_UI_calcHistogram\n", double(timer.nsecsElapsed()) / 1e6);
    sm_pbBackgroundColor[0] = sm_pbBackgroundColor[1] = sm_pbBackgroundColor[2] = 46;
    // A result other than 0 gives a null pixmap, although the background colour has been set by
    // then.
    return rc == 0 ? pixmapOfScratch(int(w), int(h)) : QPixmap();
}

QPixmap IExposure::CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue,
                                   bool cumulative) {
    int cw = 0, ch = 0;
    unsigned short* current = CurrentBuffer(&cw, &ch);
    // Two negative sides ask for the current picture's own size, so -1 and -1 on a 6000 x 4000
    // buffer become 6000 and 4000. A single negative side falls below the limit, takes the preview
    // buffer and is raised to 0 there, because the conversion to unsigned would turn it into a
    // huge number.
    if (width < 0 && height < 0) {
        width = cw;
        height = ch;
    }
    const bool full = width >= kPreviewBelow && height >= kPreviewBelow;
    return full ? CreateHistogram(current, unsigned(cw), unsigned(ch), unsigned(width), unsigned(height),
                                  luminance, red, green, blue, cumulative)
                : CreateHistogram(m_pPreviewBuffer, unsigned(m_iPreviewWidth), unsigned(m_iPreviewHeight),
                                  unsigned(std::max(width, 0)), unsigned(std::max(height, 0)), luminance, red,
                                  green, blue, cumulative);
}

// Needs both the computed and the manual map of the current mode; after ReleaseWeightmap, for
// example, the full-size picture is a null pixmap. Unlike CreatePixmap, a small request does not
// switch to the preview maps.
QPixmap CExposure::CreatePixmapFromWeightmap(int width, int height) {
    const bool preview = modelservices::PreviewMode();
    const int mw = preview ? m_iPreviewWidth : m_iWidth, mh = preview ? m_iPreviewHeight : m_iHeight;
    const unsigned short* weights = preview ? m_pPreviewWeightmap : m_pWeightmap;
    const short* manual = preview ? m_pPreviewManualWeightmap : m_pManualWeightmap;
    const bool fitted = GetScaledSize(width, height);
    int w = 0, h = 0;
    MP_UI_CalcImageSizeSigned(width, height, &w, &h);
    uint32_t* picture = weights && manual && mw > 0 && mh > 0 ? scratchFor(w, h) : nullptr;
    if (!picture)
        return QPixmap();
    MP_UI_previewWeightmap(w, h, w, mw, mh, 0.0f, 0.0f, float(mw), float(mh), weights, manual, picture);
    QPixmap pixmap = pixmapOfScratch(w, h);
    if (!fitted)
        takeBorderColour(w, h);
    return pixmap;
}
