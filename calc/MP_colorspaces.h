#pragma once
// Colour-space matrices (3 x 3, row by row) with the published values: entry 0 sRGB (D65), entry 1 Adobe
// RGB (1998) (D65), entry 2 ProPhoto RGB (D50). The first table converts RGB to XYZ, the second back.

constexpr int MP_COLORSPACE_COUNT = 3;

extern const float ColorSpacesRGBXYZ[MP_COLORSPACE_COUNT][9];
extern const float ColorSpacesXYZRGB[MP_COLORSPACE_COUNT][9];

/// sRGB to XYZ seen under D50 (Bradford-adapted): the first matrix of a conversion into a D50 space
/// (ProPhoto RGB), so that the D65 white of sRGB arrives as that space's white and greys stay grey.
extern const float ColorSpaceSRGBtoXYZD50[9];
