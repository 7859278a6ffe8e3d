#pragma once
// Colour mappings and small pictures of the panels.

/// Colour of a position of the colour circle (centre white, hue around, black outside the disc).
void MP_UI_PostoRGB(float x, float y, float* r, float* g, float* b);
