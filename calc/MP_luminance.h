#pragma once
// Measurements of 16-bit RGB images: average luminance (sampled and exact), luminance range, the border
// colour of a display picture, the average white and the white-balance factors, and the dynamic range of
// the last merge. Luminance weights are the calculation state's, read at every call.

#include <cstdint>

struct MP_SeriesParams;

/// Exposure-value span of the last merge: the smallest value, the smallest value above it and the largest.
/// The series resets them to 1e10, 1e10 and 1e-8 before each fusion and nothing writes them after that
/// (the fusions do not), so the dynamic-range ratio below stays 1 until something records a span.
extern float EVmin;
extern float EVmax;
extern float EVmin2;

/// Average luminance 0..1 over every fourth pixel of every fourth row; 0 for a null or empty image.
float MP_UI_GetAverageLuminance(const unsigned short* image, float width, float height);
/// Average luminance 0..1 over every pixel; 0 for a null or empty image.
float MP_UI_GetAverageLuminanceFull(const unsigned short* image, float width, float height);
/// Smallest and largest luminance 0..1 (14-bit weights); without pixels about 2.00003 and 0. Null outputs
/// are skipped.
void MP_UI_GetMinMaxLuminance(const unsigned short* image, float width, float height, float* minimum,
                              float* maximum);
/// Average colour of the border bands of a 0xAARRGGBB picture; the calculation state's background colour
/// when no pixel lies in a band. Null outputs are skipped.
void MP_UI_GetBorderColorFromBuffer(int width, int height, const uint32_t* picture, unsigned char* red,
                                    unsigned char* green, unsigned char* blue);
/// Average channel values 0..1 over every fourth pixel of every fourth row; 1 for a null or empty image.
void MP_GetWhiteValueFromPicture(const unsigned short* image, float width, float height, float* red,
                                 float* green, float* blue);
/// White-balance factors: those of the colour temperature when it is 0 or more (or NaN), else the squares
/// of the picture's white value.
void MP_UI_GetWhiteValue(const unsigned short* image, float width, float height, float temperature,
                         float* red, float* green, float* blue);
/// Dynamic-range ratio of the last merge from EVmin, EVmin2 and EVmax; 1 when no range was recorded.
/// Writes the curve's low and high values to the outputs that are not null.
float MP_UI_calcHDRDynamik(const MP_SeriesParams* sp, float* low, float* high);
