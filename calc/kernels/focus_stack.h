#pragma once
// Helpers shared by the focus-stack weight kernels and the merge that uses them.

/// Contrast threshold of a focus-stack weight: strength divided by megapixels^power when the image has more
/// than one megapixel, times 1 + (0.75 - radius slider) * (1.8 above 0.75, else 3.5).
float MP_calcFocusStackStrength(float strength, float power, float radiusSlider, int width, int height);

/// 1 when the name, compared over its own length, begins one of the eight focus-stack kernel names (so the
/// empty name counts too); 0 otherwise and for a null name.
int MP_UI_checkKernelIsFocusStack(const char* name);
