#pragma once
// Preview resampling of 16-bit RGB pictures and of signed weight maps, and the preview size of an image.
//
// Every resampler takes the same eleven arguments: destination width, height and row pitch (pixels),
// source width and height, the source rectangle x0, y0, x1, y1 (source pixels), the source and the
// destination. Sizes travel as floats; integer conversions truncate. The source row pitch is its width.

#include "kernelthreads.h"

/// Picks copy, bilinear or box average and runs it on the calling thread.
void MP_UI_zoomPreviewPicture(float dstW, float dstH, float dstPitch, float srcW, float srcH, float x0,
                              float y0, float x1, float y1, const unsigned short* src, unsigned short* dst);
/// The same choice; bilinear and box average run as row tasks on the task pool.
void MP_MT_zoomPreviewPicture(float dstW, float dstH, float dstPitch, float srcW, float srcH, float x0,
                              float y0, float x1, float y1, const unsigned short* src, unsigned short* dst);
/// Row copy of a rectangle that already has the destination size.
void MP_UI_zoomPreviewPictureSimple(float dstW, float dstH, float dstPitch, float srcW, float srcH, float x0,
                                    float y0, float x1, float y1, const unsigned short* src,
                                    unsigned short* dst);
/// Bilinear resampling in 14-bit fixed point on the calling thread.
void MP_UI_zoomPreviewPictureInterpolate(float dstW, float dstH, float dstPitch, float srcW, float srcH,
                                         float x0, float y0, float x1, float y1, const unsigned short* src,
                                         unsigned short* dst);
/// Box average (window 2h x 2h, h = half the reduction factor) on the calling thread.
void MP_UI_zoomPreviewPictureInterpolateLowQuantize(float dstW, float dstH, float dstPitch, float srcW,
                                                    float srcH, float x0, float y0, float x1, float y1,
                                                    const unsigned short* src, unsigned short* dst);
/// Bilinear resampling in row bands on the task pool.
void MP_MT_zoomPreviewPictureInterpolate(float dstW, float dstH, float dstPitch, float srcW, float srcH,
                                         float x0, float y0, float x1, float y1, const unsigned short* src,
                                         unsigned short* dst);
/// Box average in row bands on the task pool.
void MP_MT_zoomPreviewPictureInterpolateLowQuantize(float dstW, float dstH, float dstPitch, float srcW,
                                                    float srcH, float x0, float y0, float x1, float y1,
                                                    const unsigned short* src, unsigned short* dst);
/// Box average of a signed 16-bit map (window 2h + 1, centred), at every ratio, on the calling thread.
void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(float dstW, float dstH, float dstPitch, float srcW,
                                                      float srcH, float x0, float y0, float x1, float y1,
                                                      const short* src, short* dst);
/// Bilinear resampling of a one-channel 16-bit map in row bands; the fourth argument is the source row
/// stride, which is also its width.
void MP_MT_zoomPreviewPictureInterpolate2(float dstW, float dstH, float dstPitch, float srcStride, float srcH,
                                          float x0, float y0, float x1, float y1, const unsigned short* src,
                                          unsigned short* dst);

/// Row tasks of the banded forms (their arguments come through the block in params_v).
void MP_task_zoomPreviewPictureInterpolate(TaskFuncParams tp);
void MP_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams tp);
void MP_task_zoomPreviewPictureInterpolate2(TaskFuncParams tp);

/// Preview size for a megapixel limit: the first factor 0.999, 0.998 ... whose area fits (full size when
/// the image fits already). Stores the factor as the preview scaling factor too; a null factor pointer is
/// skipped.
void MP_UI_calcPreviewResolution(float width, float height, float megapixels, float* previewW,
                                 float* previewH, float* factor);
