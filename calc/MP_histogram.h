#pragma once
// The histogram picture and the position picker's picture.

struct MP_DisplayConversion;

/// The sampled (every max(4, size / 150)-th column and row), smoothed and optionally cumulative histogram
/// arrays of a 16-bit RGB image: bins + 1 ints each (the last a spare) for red, green, blue and luminance
/// (null arrays are skipped); returns the smoothing radius, or -1 for bad arguments.
int MP_calcHistogramArrays(const unsigned short* src, int srcW, int srcH, int bins, int cumulative, int* red,
                           int* green, int* blue, int* luminance);
/// Histogram picture of width bins over a grid: filled areas and outlines of the shown arrays. 0; -2 for a
/// null source or destination; -1 when an array cannot be allocated (nothing drawn).
int MP_UI_calcHistogram(const unsigned short* src, unsigned int* dst, int pitch, int srcW, int srcH,
                        int width, int height, int showLuminance, int showRed, int showGreen, int showBlue,
                        int cumulative);
/// The position picker's picture: the image (or a fill colour) with the grid, points, lines, triangle,
/// curve or colour of the active mode. The image of a wider colour space is converted for the screen
/// through its display conversion; the marks and the built-in pictures are drawn in screen colours. 0, or
/// -2 for a null destination or no scratch picture.
int MP_UI_positionBox(int srcW, int srcH, const unsigned short* src, int boxW, int boxH, unsigned int* dst,
                      const float* values, int fillR, int fillG, int fillB, int fill, int showSource,
                      int pointMode, int lineMode, int triangleMode, int curveMode, int colourMode,
                      int pointKind, const MP_DisplayConversion* display = nullptr);
