// Preparation of an exposure: conversion of the bitmap, the RAW development chain, re-exposure, the RAW
// brightness correction, synthetic exposures and reloading.
#include "exposure.h"

#include "MP_colorspaces.h"
#include "MP_helpers.h"
#include "MP_luminance.h"
#include "MP_optimize.h"
#include "MP_params.h"
#include "MP_state.h"
#include "buildform.h"
#include "colourprofile.h"
#include "imageloader.h"
#include "modelservices.h"
#include "rawdevoptions.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The pre-passes the combined kernel does in one sweep.
enum EPrePass { PREPASS_DARK = 1, PREPASS_WHITEBALANCE = 2, PREPASS_DENOISE = 4 };

std::unique_ptr<MP_Params> newParams() { return std::make_unique<MP_Params>(); }

// The usual head of a record for a full-size preparation kernel.
void fillHead(MP_Params* p) {
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
}

void setFlatCurve(float* row) {
    static const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(row, curve, sizeof(curve));
}

// Panorama mode for the duration of one kernel call.
class PanoramaScope {
  public:
    // The destructor puts back whatever mode was set before, so the object has to live in a block
    // that ends right after the kernel call.
    PanoramaScope() : m_previous(MP_UI_GetPanoramaMode()) { MP_UI_SetPanoramaMode(1); }
    ~PanoramaScope() { MP_UI_SetPanoramaMode(m_previous); }

  private:
    int m_previous;
};

QString trExposure(const char* text) { return QCoreApplication::translate("IExposure", text); }

} // namespace

// The caller's bitmap pointer is null on return in every case, since the bitmap is unloaded on
// failure as on success. The sizes must be set beforehand: CreateBuffer and the comparison with
// the decoded plane rely on them.
bool CExposure::ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance) {
    FreeRGBBuffers();
    FreeComputedMaps();
    // a plane the loader decoded the picture into becomes the full buffer as it is
    const bool decoded = bitmap && m_pDecodedPlane && int(FreeImage_GetWidth(bitmap)) == m_iWidth &&
                         int(FreeImage_GetHeight(bitmap)) == m_iHeight;
    // Comes after FreeRGBBuffers, which would free the adopted block, and before CreateBuffer,
    // which then finds m_pBuffer filled and allocates only the rest.
    if (decoded)
        AdoptFullBuffer(m_pDecodedPlane);
    else
        std::free(m_pDecodedPlane); // one of another size is of no use
    // The plane now belongs to m_pBuffer or is gone; a pointer left here would be freed a second
    // time by the destructor.
    m_pDecodedPlane = nullptr;
    if (!bitmap || !CreateBuffer()) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    MP_UI_SetTime();
    if (decoded)
        MP_UI_SetLoadedIsHDRMode(0); // what the conversion of an 8-bit picture sets
    else
        own_FreeImage_ConvertToRGB16(bitmap, m_pBuffer, true);
    std::printf("%11.4f ms own_FreeImage_ConvertToRGB16\n", MP_UI_GetTimeDifference());
    // A source in a profile other than sRGB's comes into the working space by its profile, not as sRGB
    // numbers; sRGB chosen for the working space is sRGB itself, where none chosen keeps a space of ours.
    const CRAWDevelopmentOptions& raw = RAWDevelopmentOptions();
    const bool chosen = raw.groupChecked(CRAWDevelopmentOptions::GROUP_COLORSPACE);
    const int working = colourprofile::PreparedSpace(chosen, raw.colorSpaceIndex());
    m_iProfileSpace = convertFromOwnProfile(
        bitmap, chosen && working == colourprofile::SPACE_SOURCE ? colourprofile::SPACE_SRGB : working);
    // the numbers of a floating-point picture are its linear light under the display gamma, not sRGB's curve
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const float curve = !decoded && (type == FIT_RGBF || type == FIT_RGBAF || type == FIT_FLOAT)
                            ? MP_UI_GetHDRGammaValue()
                            : MP_SRGB_CURVE;
    // the decoded picture is in our buffer now: its memory goes before the RAW steps work beside it
    FreeImage_Unload(bitmap);
    bitmap = nullptr;
    // Runs before the RAW chain, so that the noise, white and luminance measurements there see the
    // corrected brightness.
    ReExposeRAWPrv(previewLuminance);
    // False means that the preview need not be scaled here, not that the development failed; the
    // conversion succeeds either way.
    if (!PrepareRAW(curve))
        return true;
    MP_UI_SetTime();
    ZoomFullToPreview();
    std::printf("%11.4f ms MP_UI_zoomPreviewPicture(%d,%d) to (%d,%d)\n", MP_UI_GetTimeDifference(), m_iWidth,
                m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
    return true;
}

// Returns the space the file's profile put the pixels in. SPACE_UNKNOWN, for no profile, no buffer
// or a failed conversion, leaves the working space to PrepareRAW. An Adobe RGB file with no space
// chosen is returned as Adobe RGB untouched; with ProPhoto RGB chosen it is converted.
int CExposure::convertFromOwnProfile(FIBITMAP* bitmap, int working) {
    int described = colourprofile::SPACE_UNKNOWN;
    const QByteArray own = colourprofile::EmbeddedProfile(bitmap, &described);
    if (own.isEmpty() || !m_pBuffer)
        return colourprofile::SPACE_UNKNOWN;
    // pixels in Adobe RGB or ProPhoto RGB stay as they are unless another space is chosen
    if (described != colourprofile::SPACE_UNKNOWN &&
        (working == colourprofile::SPACE_SOURCE || working == described))
        return described;
    MP_UI_SetTime();
    if (!colourprofile::ConvertFromProfile(m_pBuffer, size_t(m_iWidth) * size_t(m_iHeight), own, working))
        return colourprofile::SPACE_UNKNOWN;
    std::printf("%11.4f ms converted from the file's own colour profile\n", MP_UI_GetTimeDifference());
    return working == colourprofile::SPACE_SOURCE ? colourprofile::SPACE_SRGB : working;
}

// Changes m_pBuffer in place in a fixed order: denoising by measured noise, hot pixels, the
// combined pass, the working space. White balance and luminance are measured on what the earlier
// steps left, so moving a step alters the values of later ones. The result tells whether the
// caller should scale the preview.
bool CExposure::PrepareRAW(float sourceGamma) {
    const CRAWDevelopmentOptions& raw = RAWDevelopmentOptions();
    auto params = newParams();
    MP_Params* p = params.get();
    fillHead(p);
    // Tested only against zero, to skip the combined kernel when no step asks for it. The mask is
    // not passed on; the kernel gets its settings through the record p.
    int prePass = 0;
    const bool denoise = raw.groupChecked(CRAWDevelopmentOptions::GROUP_DENOISE);
    // The later form's high and ultra qualities denoise by the image's own noise level instead of the
    // combined pass's plain strength.
    const int quality = lumivo::isLaterForm() && denoise ? raw.GetDenoiseQuality() : 0;

    if (quality == 1 || quality == 2) {
        auto hd = newParams();
        fillHead(hd.get());
        const float sigma = MP_UI_CalcOptimizeDeNoiseValue(m_iWidth, m_iHeight, m_pBuffer, 2);
        float e = 0.1f;
        // A darker picture gets a smaller exponent, which raises the strength for slider values
        // below 1: an average luminance of 0.25 gives 0.12 - 0.75 * 0.04 = 0.09, one of 1.0 gives
        // 0.12.
        if (raw.m_bDeNoiseDark)
            e = 0.12f -
                (1.0f - MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight))) * 0.04f;
        // With the slider at 0.5, e at 0.1 and sigma at 0.25 this is 0.933 * 0.5 = 0.47: the small
        // exponent flattens the slider, so the measured noise has the larger say.
        const float strength = std::pow(raw.m_DeNoiseSlider.GetValueF(), e) * std::sqrt(sigma);
        // Holds the strength within 0 to 1. The comparisons are arranged so that NaN, as from a
        // negative sigma, ends at 0 too.
        hd->p[0][0] = strength > 1.0f ? 1.0f : (strength > 0.0f ? strength : 0.0f);
        hd->p[1][0] = quality == 2 ? 0.667f : 0.334f;
        setFlatCurve(hd->p[2]);
        hd->p[3][0] = 0.0f;
        hd->p[3][1] = 100.0f;
        std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", double(sigma), double(hd->p[0][0]));
        RunKernel("MP_calcPixelDeNoiseLumHD", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, hd.get(), 2);
    }

    // Runs at each denoise quality, and before the white balance is measured, so the outliers are
    // treated before that measurement reads the buffer.
    if (denoise && raw.m_bHotPixel) {
        PostImageMessage(2, MESSAGE_INFO,
                         trExposure(QT_TRANSLATE_NOOP("IExposure", "Hotpixel werden entfernt")));
        auto median = newParams();
        fillHead(median.get());
        median->p[0][0] = 1.0f;
        setFlatCurve(median->p[1]);
        PanoramaScope panorama;
        RunKernel("MP_calcPixelDeNoiseMedian", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, median.get(), 2);
    }

    p->p[1][0] = 0.0f;
    if (raw.groupChecked(CRAWDevelopmentOptions::GROUP_OPTIMIZE) && raw.m_bOptimizeDark) {
        PostImageMessage(2, MESSAGE_INFO,
                         trExposure(QT_TRANSLATE_NOOP("IExposure", "dunkle Bereiche werden optimiert")));
        p->p[1][0] = 1.0f;
        prePass |= PREPASS_DARK;
    }

    p->p[2][0] = p->p[2][1] = p->p[2][2] = 1.0f;
    if (raw.groupChecked(CRAWDevelopmentOptions::GROUP_WHITEBALANCE)) {
        PostImageMessage(2, MESSAGE_INFO,
                         trExposure(QT_TRANSLATE_NOOP("IExposure", "Weißabgleich wird berechnet")));
        prePass |= PREPASS_WHITEBALANCE;
        MP_UI_SetTime();
        MP_UI_GetWhiteValue(m_pBuffer, float(m_iWidth), float(m_iHeight), raw.whiteBalance(), &p->p[2][0],
                            &p->p[2][1], &p->p[2][2]);
        std::printf("%11.4f ms MP_GetWhiteValue r:%f g:%f b:%f\n", MP_UI_GetTimeDifference(),
                    double(p->p[2][0]), double(p->p[2][1]), double(p->p[2][2]));
    }

    // Stays at -1 when this pass is not to denoise. The slider cannot produce that value, since
    // its path starts from a square root.
    p->p[0][0] = -1.0f;
    if (denoise && quality == 0) {
        PostImageMessage(2, MESSAGE_INFO,
                         trExposure(QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet")));
        prePass |= PREPASS_DENOISE;
        const float s = std::sqrt(raw.m_DeNoiseSlider.GetValueF());
        p->p[0][0] = s;
        if (raw.m_bDeNoiseDark) {
            MP_UI_SetTime();
            const float l = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
            // Moves s towards 1 the darker the picture is: a slider of 0.25 gives s = 0.5, and an
            // average luminance of 0.2 makes that 0.5 + 0.8 * 0.5 = 0.9. At luminance 1 it stays
            // at s.
            p->p[0][0] = s + (1.0f - l) * (1.0f - s);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n",
                        MP_UI_GetTimeDifference(), double(l), double(p->p[0][0]));
        }
    }

    // The combined pass keeps the colours (the sRGB pair); the working space follows it exactly, in linear
    // light (the matrices on the numbers bent every colour with a weak channel).
    std::memcpy(p->p[3], ColorSpacesRGBXYZ[0], sizeof(float) * 9);
    std::memcpy(p->p[4], ColorSpacesXYZRGB[0], sizeof(float) * 9);
    const bool convert = raw.groupChecked(CRAWDevelopmentOptions::GROUP_COLORSPACE);
    const int into = colourprofile::PreparedSpace(convert, raw.colorSpaceIndex());
    // A space from the file's profile takes precedence, as the pixels are in it already; otherwise
    // this names the space that the conversion below leads to.
    m_iColourSpace = m_iProfileSpace != colourprofile::SPACE_UNKNOWN ? m_iProfileSpace : into;
    if (prePass != 0) {
        PanoramaScope panorama;
        RunKernel("MP_calcPixelCombinedPrePass", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, p, 2);
    }
    // pixels their file's own profile put in a space are in the working space already (or none is chosen)
    if (m_iProfileSpace == colourprofile::SPACE_UNKNOWN && into != colourprofile::SPACE_SOURCE) {
        MP_UI_SetTime();
        colourprofile::ConvertFromSRGB(m_pBuffer, m_iWidth, m_iHeight, into, sourceGamma);
        std::printf("%11.4f ms MP_UI_convertColorSpace into %d\n", MP_UI_GetTimeDifference(), into);
    }
    // an alignment that follows rebuilds the previews from the aligned pictures
    return !raw.alignmentRebuildsPreview();
}

// The kernel gets the old and the new value and changes the pixels in place, so m_fExposureValue
// must match what the buffers show. It is replaced only after both buffers are done, and repeated
// calls build on pixels already changed.
void CExposure::ReExpose(float value) {
    value = ClampExposureValue(value);
    auto params = newParams();
    params->p[0][0] = ClampExposureValue(m_fExposureValue);
    params->p[1][0] = value;
    if (m_pPreviewBuffer)
        RunKernel("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, m_pPreviewBuffer,
                  m_pPreviewBuffer, params.get(), 2);
    if (m_pBuffer)
        RunKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, params.get(), 2);
    m_fExposureValue = value;
    if (m_pBuffer)
        m_fAverageLuminance = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
}

// Moves the picture's average luminance towards previewLuminance. A negative or NaN value leaves
// the pixels alone.
void CExposure::ReExposeRAWPrv(float previewLuminance) {
    if (!(previewLuminance >= 0.0f) || !m_pBuffer)
        return;
    const int forceMode = MP_UI_GetCalcForceMode();
    const int output = MP_UI_GetShowExexcuteKernelOutput();
    // Calculation mode and kernel output are global settings, put back at the end; an early return
    // added in between would have to restore them as well.
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_SetShowExexcuteKernelOutput(0);
    m_fExposureValue = 0.5f;
    const float raw = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
    const float d = previewLuminance - raw;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    // A difference of 0.1 gives 0.1^0.175 = 0.668 and so a slider of 0.834, or 0.166 when the
    // picture is the brighter one. The small exponent lets even slight differences move the slider
    // far; no difference leaves it at 0.5.
    float slider = 0.5f + sign * 0.5f * std::pow(std::fabs(d), 0.175f);
    slider = slider < 0.01f ? 0.01f : (slider > 1.0f ? 1.0f : slider);
    ReExpose(slider);
    // The corrected picture becomes the new neutral state. If the slider value stayed here, the
    // next ReExpose would take it as its starting point.
    m_fExposureValue = 0.5f;
    std::printf("Raw:%f, Preview:%f - Slider:%f -> New:%f\n", double(raw), double(previewLuminance),
                double(slider), double(m_fAverageLuminance));
    MP_UI_SetCalcForceMode(forceMode);
    MP_UI_SetShowExexcuteKernelOutput(output);
}

// Renders the source's pixels at another exposure value; a null source goes back to the file
// instead, which needs a path. A negative value stands for the neutral 0.5.
bool CExposure::Synthetic(CExposure const* source, float value) {
    if (!source) {
        if (m_FilePath.isEmpty())
            return false;
        m_bSynthetic = false;
        return Reload();
    }
    if (!source->m_pBuffer && !source->m_pPreviewBuffer)
        return false;
    if (!m_pBuffer) {
        m_iWidth = source->m_iWidth;
        m_iHeight = source->m_iHeight;
        m_iPreviewWidth = source->m_iPreviewWidth;
        m_iPreviewHeight = source->m_iPreviewHeight;
        if (!CreateBuffer())
            return false;
    }
    m_bSynthetic = true;
    m_iColourSpace = source->m_iColourSpace;
    m_fExposureValue = value < 0.0f ? 0.5f : ClampExposureValue(value);
    m_bSynthesisedInPreviewMode = modelservices::PreviewMode();
    auto params = newParams();
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->p[0][0] = 0.5f;
    params->p[1][0] = m_fExposureValue;
    // Only the resolution of the current mode is rendered, and m_bSynthesisedInPreviewMode keeps
    // which one it was.
    if (m_bSynthesisedInPreviewMode) {
        RunKernel("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, source->m_pPreviewBuffer,
                  m_pPreviewBuffer, params.get(), 2);
        m_fAverageLuminance =
            MP_UI_GetAverageLuminance(m_pPreviewBuffer, float(m_iPreviewWidth), float(m_iPreviewHeight));
    } else {
        RunKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, source->m_pBuffer, m_pBuffer,
                  params.get(), 2);
        m_fAverageLuminance = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
    }
    return true;
}

// The buffers are freed only inside ConvertToExposure, so a file that cannot be read or has
// another size leaves the present picture standing. The metadata has already been replaced by
// then.
bool CExposure::Reload() {
    modelservices::OpenCategory(1, QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    CImageLoader loader;
    loader.Enqueue(m_FilePath, true);
    loader.Load();
    FIBITMAP* bitmap = modelservices::Rescale(loader.GetBitmap(0));
    const float previewLuminance = loader.GetLuminance(0);
    m_bMetadataLoaded = false;
    KeepMetadata(loader.TakeMetadata(0));
    if (!bitmap) {
        PostImageMessage(
            1, MESSAGE_ERROR,
            trExposure(QT_TRANSLATE_NOOP("IExposure", "Die Bilddatei konnte nicht neu geladen werden")));
        return false;
    }
    // Compared after Rescale with the sizes this exposure already has: the manual weight maps are
    // kept across the conversion in those sizes, and Allocate would not replace them.
    if (int(FreeImage_GetWidth(bitmap)) != m_iWidth || int(FreeImage_GetHeight(bitmap)) != m_iHeight) {
        PostImageMessage(1, MESSAGE_ERROR,
                         trExposure(QT_TRANSLATE_NOOP(
                             "IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung")));
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!ConvertToExposure(bitmap, previewLuminance))
        return false;
    MP_UI_SetTime();
    m_fAverageLuminance = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
    std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_UI_GetTimeDifference());
    m_fExposureValue = 0.5f;
    return true;
}
