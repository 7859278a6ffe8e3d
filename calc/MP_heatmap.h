#pragma once
// The luminance (heat) map of a merge result: every pixel of a row slice replaced by a false colour of its
// luminance, so that the user sees at a glance where the merged image is dark, mid-toned or bright.

struct MP_SeriesParams;

/// The false colour of a luminance 0..65535 as 16-bit red, green and blue: black, blue, cyan, green,
/// yellow, red and white at equal steps, linear in between.
void MP_heatmapColour(int luminance, unsigned short* rgb);

/// Overwrites rows first..end-1 of the record's result with the false-colour map of their luminance (the
/// calculation state's luminance weights). Slices that do not overlap may run at the same time. 0 done
/// (also for an empty row range); -2 for a null record or result.
int MP_UI_calcHDRLuminanceMap(MP_SeriesParams* sp, int first, int end);
