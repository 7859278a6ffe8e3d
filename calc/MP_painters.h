#pragma once
// Colour mappings and small pictures of the panels: the gradation curve, the HDR sigmoid, the colour
// circle, the temperature scale and the kernel shape. ARGB pictures are 0xAARRGGBB words with alpha 0xff
// written with a row pitch in pixels.

/// Colour of a position of the colour circle (centre white, hue around, black outside the disc).
void MP_UI_PostoRGB(float x, float y, float* r, float* g, float* b);
/// Position of the colour circle whose colour is nearest the given one (coarse grid, then fine).
void MP_UI_RGBtoPos(float r, float g, float b, float* x, float* y);

/// Paints a grid, the six-point spline (three pixels thick, warning colours outside 0..1) and its points
/// over a 16-bit RGB picture. 0, or -2 for a null picture.
int MP_UI_paintGradationsSpline(unsigned short* picture, int width, int height, int pitch, float x1, float y1,
                                float x2, float y2, float x3, float y3, float x4, float y4, float x5,
                                float y5, float x6, float y6);
/// Steepness k, offset h and the curve's ends lo and hi of the HDR sigmoid for slider value s.
void MP_calcHDRSigmoidCoefficients(float s, float* k, float* h, float* lo, float* hi);
/// The normalised sigmoid over a grid, the area under it a horizontal grey ramp. 0, or -2.
int MP_UI_argb_paintHDRsigmoidCurve(unsigned int* picture, int width, int height, int pitch, float s);
/// The colour circle. 0, or -2.
int MP_UI_argb_paintColorCircle(unsigned int* picture, int width, int height, int pitch);
/// The colour circle as grey through the weights. 0, or -2.
int MP_UI_argb_paintColorCircleGreyscale(unsigned int* picture, int width, int height, int pitch, float wr,
                                         float wg, float wb);
/// Temperature scale from t0 to t1 with an indicator at m (0..1); the temperature at the indicator, or -2
/// for a null picture.
float MP_UI_paintColorTemperatur(unsigned int* picture, int width, int height, int pitch, float t0, float t1,
                                 float m);
/// The superquadric footprint of exponent e in white on dark grey, with a centre cross. 0, or -2.
int MP_UI_argb_paintSuperquadricKernel(unsigned int* picture, int width, int height, int pitch, float e);
