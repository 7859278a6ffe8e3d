#pragma once
// Pictures of the image views' tool windows: the compare view and its luminance bar, the crop picture and
// the caption shadow, the geometry and texture pictures and the panorama view. View pixels are ARGB words
// 0xAARRGGBB with alpha 0xff; images are fitted into the view keeping their aspect (the letterbox frame),
// and view pixels outside the frame get the calculation state's background colour.

struct MP_DisplayConversion;

/// Letterbox frame of an imgW x imgH image in a W x H view as fractions of the view (left, top, right,
/// bottom; right and bottom exclusive) into the outputs that are not null; returns 1.
int MP_UI_previewCompareViewCalcValues(int W, int H, int imgW, int imgH, float* left, float* top,
                                       float* right, float* bottom);
/// The two images split along the divider through p1 and p2 (fractions of the frame), pixels whose
/// luminance falls into the compare mode's set hatched. Both images are of one colour space: with its
/// display conversion their colours are converted for the screen (MP_display.h). 1, or 0 without drawing
/// for a missing buffer.
int MP_UI_previewCompareViewLumMode(int W, int H, unsigned int* dst, int imgW, int imgH,
                                    const unsigned short* image1, const unsigned short* image2, int gamma1,
                                    int gamma2, float p1x, float p1y, float p2x, float p2y, int swap,
                                    float lumA, float lumB, int mode,
                                    const MP_DisplayConversion* display = nullptr);
/// The luminance bar under the compare view: a grey ramp, the chosen set hatched. 1, or 0 without drawing.
int MP_UI_previewCompareViewBarLumMode(int W, int H, unsigned int* dst, float lumA, float lumB, int mode,
                                       int offset);

/// The image with everything outside the crop rectangle (fractions of the image) dimmed; the frame goes to
/// the outputs that are not null. 1; 0 with the outputs at -1 for a missing buffer. With a display
/// conversion the image's colours are converted for the screen.
int MP_UI_previewCropView(int W, int H, unsigned int* dst, int imgW, int imgH, const unsigned short* image,
                          float cropLeft, float cropTop, float cropRight, float cropBottom, float* left,
                          float* top, float* right, float* bottom,
                          const MP_DisplayConversion* display = nullptr);
/// Darkens the image around the caption's text pixels (the layer covers the clip rectangle) in place.
void MP_UI_calcCropViewShadowedText(unsigned short* image, const unsigned short* layer, int imageWidth,
                                    int layerWidth, int layerHeight, int textLeft, int textRight, int textTop,
                                    int textBottom, int clipLeft, int clipRight, int clipTop, int clipBottom);
/// The image under the geometry-mask editor (bilinear, converted for the screen through a display
/// conversion); the masks do not change the picture. 1, or 0.
int MP_UI_previewGeometryViewGeometries(int W, int H, unsigned int* dst, int imgW, int imgH,
                                        const unsigned short* image, const float* masks, int count,
                                        float intensity, const MP_DisplayConversion* display = nullptr);
/// Thumbnail of a texture slot, drawn by its type. 1, or 0 for a null picture or an empty slot.
int MP_UI_previewTextureView(int W, int H, unsigned int* dst, int slot);
/// Perspective view (yaw, pitch in radians; zoom) into an equirectangular panorama, in 16 x 16 tiles,
/// converted for the screen through a display conversion.
void MP_MT_CalcPanoramaView(float yaw, float pitch, float zoom, int W, int H, int pitchPixels, int imgW,
                            int imgH, const unsigned short* panorama, unsigned int* dst,
                            const MP_DisplayConversion* display = nullptr);
/// Exact image position (u, v) that the panorama view maps view pixel (x, y) to.
void MP_calcPanoramaViewPosition(float yaw, float pitch, float zoom, int W, int H, int imgW, int imgH,
                                 float x, float y, float* u, float* v);
