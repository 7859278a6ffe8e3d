#pragma once
// Colour-space matrices (3 x 3, row by row) with the published values: entry 0 sRGB (D65), entry 1 Adobe
// RGB (1998) (D65), entry 2 ProPhoto RGB (D50). The first table converts RGB to XYZ, the second back.
//
// A matrix holds for linear light only: numbers of a picture carry their space's tone curve, which a
// conversion decodes before the matrices and encodes after them (MP_UI_convertColorSpace). On the encoded
// numbers the matrices bend colours with one weak channel: a dark green of sRGB (19, 51, 27) came out as
// Adobe RGB numbers that show as (0, 47, 20).

constexpr int MP_COLORSPACE_COUNT = 3;

extern const float ColorSpacesRGBXYZ[MP_COLORSPACE_COUNT][9];
extern const float ColorSpacesXYZRGB[MP_COLORSPACE_COUNT][9];

/// sRGB to XYZ seen under D50 (Bradford-adapted): the first matrix of a conversion into a D50 space
/// (ProPhoto RGB), so that the D65 white of sRGB arrives as that space's white and greys stay grey.
extern const float ColorSpaceSRGBtoXYZD50[9];

/// How a picture's numbers become the numbers sRGB gives its colours, for the kernels whose constants are
/// colours the user sees on the screen (a temperature, a white balance): the last 20 values of the last
/// parameter row of the kernel record, which no operator's values reach. Value 0 is 1 when it is set (a
/// picture of a wide working space), 1 the gamma of the picture's numbers, 2..10 the matrix from its linear
/// light to linear sRGB, 11..19 the matrix back (row by row). Unset (0), the kernels take the numbers as
/// sRGB's. The OpenCL kernels know the place by the same names.
constexpr int MP_SCREEN_ROW = 9;   // MP_MAX_PARAMETER - 1
constexpr int MP_SCREEN_AT = 236;  // MP_MAX_PARAMETERSETS - 20

/// The 20 values of that place for a picture of a space's numbers (entry of the matrices: 1 Adobe RGB, 2
/// ProPhoto RGB), the inverse of how the preparation brings sRGB's colours into the space, so that a colour
/// of sRGB comes back as it was; all 0 and false for sRGB's numbers and unknown entries.
bool MP_UI_screenNumbers(int colorspace, float values[20]);

/// The tone curve of sRGB's numbers (IEC 61966-2.1), where a curve is given as a gamma.
constexpr float MP_SRGB_CURVE = 0.0f;

/// The tone curve of each space's numbers, entry as the matrices: sRGB's for sRGB, a pure gamma of 2.2
/// for Adobe RGB and ProPhoto RGB, as the profiles the program writes with their pixels say.
extern const float ColorSpacesGamma[MP_COLORSPACE_COUNT];

/// Converts width x height 16-bit RGB pixels in place from one space's numbers into another's exactly: each
/// channel decoded by the source's curve (a gamma, or MP_SRGB_CURVE) to linear light, the matrices m1
/// (RGB to XYZ) and m2 (XYZ to RGB) applied there, the target's curve encoded; colours the target cannot
/// hold are clipped per channel. In bands of rows on the task pool; nothing for a null buffer or an empty
/// size.
void MP_UI_convertColorSpace(unsigned short* pixels, int width, int height, float sourceGamma,
                             const float m1[9], const float m2[9], float targetGamma);

/// The merge's black and white point stretch (MP_calcPixelbwpoint with the luminance range of the
/// picture) as it acts on sRGB's numbers, for width x height 16-bit pixels of another space under `gamma`:
/// each colour is taken to sRGB's numbers (m1: the space's linear light to sRGB's; a colour outside sRGB
/// has numbers below 0 or above 1), the luminance range of those numbers within 0..1 is stretched to 0..1
/// as the kernel stretches it, channel by channel, and the colour is taken back (m2: the inverse of m1).
/// A colour inside sRGB so shows as the stretch shows it in sRGB; on the space's own numbers the stretch
/// darkened and saturated the shade of a wide space. In bands of rows on the task pool.
void MP_UI_bwpointAsSRGB(unsigned short* pixels, int width, int height, float gamma, const float m1[9],
                         const float m2[9]);
