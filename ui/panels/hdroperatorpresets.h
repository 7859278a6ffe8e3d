#pragma once
// The fixed knowledge of the HDR operator panel: its HDR presets (named combinations of operator and
// slider values) and the four smoothing values of each operator row.

#include <cstddef>

struct SHDRPreset {
    const char* name; // translation key, context "HDROperatorDockWidget"
    float row;        // list row of the operator, -1 for the custom entry
    float values[5];  // slider fractions of slots 0 to 4
};

/// The HDR presets of the current form (47 rows, later form 65); row i is combo entry i.
const SHDRPreset* HDRPresets(size_t* count);
/// The four smoothing values (slot 4) of an operator row of the current form; null for row 0.
const float* HDRSmoothingValues(int row);
