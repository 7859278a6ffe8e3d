#pragma once
// Display pictures of 16-bit buffers and the drawing primitives of the tool pictures.
//
// Pictures are 32-bit words 0xAARRGGBB (alpha always 0xff), rows top-down, written with a row pitch in
// pixels that may exceed their width; unless a mode says otherwise a channel shows its high byte. A picture
// of a wider colour space is drawn through its display conversion (MP_display.h) where one is given.

#include <cstddef>

struct MP_DisplayConversion;

// --- previews of 16-bit images ---
/// Colour preview of the rectangle x0, y0 .. x1, y1 (nearest pixel): limit view when the state's limit
/// pixel mode is on, else through the display gamma when useGamma is set, else plain; with a display
/// conversion the colours (after the gamma) are converted for the screen, except in limit view.
void MP_UI_previewColor(int dstW, int dstH, int dstPitch, int srcW, int srcH, float x0, float y0, float x1,
                        float y1, const unsigned short* src, unsigned int* dst, int useGamma,
                        const MP_DisplayConversion* display = nullptr);
/// The plain colour preview alone (converted for the screen when a conversion is given).
void MP_UI_previewColorSimple(int dstW, int dstH, int dstPitch, int srcW, int srcH, float x0, float y0,
                              float x1, float y1, const unsigned short* src, unsigned int* dst,
                              const MP_DisplayConversion* display = nullptr);
/// Grey picture of weight + 2 * manual weight, shifted down by 8 and limited to 0..255.
void MP_UI_previewWeightmap(int dstW, int dstH, int dstPitch, int srcW, int srcH, float x0, float y0,
                            float x1, float y1, const unsigned short* weights, const short* manual,
                            unsigned int* dst);
/// Magnifies columns x rows ARGB pixels into a width x height picture of cells with a grid.
void MP_UI_previewPixelGrid(int width, int height, int columns, int rows, const unsigned int* src,
                            unsigned int* dst);

// --- drawing primitives (16-bit RGB targets unless stated) ---
void MP_paintPixel(int x, int y, int width, int height, int pitch, unsigned short* buffer, int r, int g,
                   int b);
/// 9 x 9 (radius 4) point symbol: dark frame, white inside; the centre is kept 1 pixel off the edges.
void MP_paintPoint(int x, int y, int width, int height, int pitch, int radius, unsigned short* buffer);
/// Dotted grid of n divisions in grey 0xbfff.
void MP_UI_paintGrid(unsigned short* buffer, int width, int height, int pitch, int divisions);
/// 1-pixel line; 0, or -2 for a null buffer.
int MP_lineToBuffer(unsigned short* buffer, int width, int height, float x0, float y0, float x1, float y1,
                    int r, int g, int b);
/// The same line drawn with a 3 x 3 brush.
int MP_lineToBuffer3x3(unsigned short* buffer, int width, int height, float x0, float y0, float x1, float y1,
                       int r, int g, int b);
/// 1-pixel line of 8-bit colour into an ARGB picture, at most height points; 0, or -2 for a null buffer.
int MP_lineToArgbPitchBuffer(unsigned int* buffer, int pitch, int width, int height, float x0, float y0,
                             float x1, float y1, int r, int g, int b);

// --- sequence player pictures ---
/// One frame of the sequence player: A and B blended by the fraction, shaded by their weights (converted
/// for the screen through a display conversion). 0, or -2 (nothing drawn) when a buffer is null.
int MP_UI_previewSequenceBlend(int srcWidth, int srcHeight, const unsigned short* imageA,
                               const unsigned short* weightA, const short* manualA,
                               const unsigned short* imageB, const unsigned short* weightB,
                               const short* manualB, int outWidth, int outHeight, unsigned int* picture,
                               float fraction, float strength, int mode, int blending,
                               const MP_DisplayConversion* display = nullptr);
/// The film strip: the exposures scaled to the strip height side by side (converted for the screen through
/// a display conversion), with a sprocket border. 0; -1 without scratch memory; -2 for arguments that
/// leave no frame to draw (a frame narrower than a pixel, an empty strip or image, a null table or
/// picture). The picture is untouched unless 0 is returned.
int MP_UI_previewSequenceTimeline(int srcWidth, int srcHeight, int outWidth, int outHeight, int count,
                                  const unsigned short* const* images, unsigned int* picture, int crossFade,
                                  const MP_DisplayConversion* display = nullptr);
/// 16-bit RGB to ARGB of the same size (high bytes, or converted for the screen through a display
/// conversion); nothing for null buffers or an empty size.
void MP_UI_convertRGB16ToARGB(int width, int height, const unsigned short* src, unsigned int* picture,
                              const MP_DisplayConversion* display = nullptr);

// --- style colour field ---
/// Paints the hue field with its cursor at (w * posX, h * posY) and returns the field colour there as
/// 0xRRGGBB; 0x5f5f5f outside the grid, or without painting for a null picture.
int MP_UI_argb_paintStyleColorField(unsigned int* picture, int w, int h, int pitch, float posX, float posY,
                                    int bright);
/// Position (x / w, y / h) of the grid point whose field colour is nearest the colour; (0.5, 0.5) for an
/// empty grid; nothing when an output is null.
void MP_UI_StyleRGBtoPos(int w, int h, int colour, int bright, float* posX, float* posY);
