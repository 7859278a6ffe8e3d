#pragma once
// The stencil tool's routines: copying soft discs from a source spot onto a target spot, finding the best
// source spot for a stencil, and the variation picture that shows an image's local structure. Stencil
// coordinates are fractions 0..1 of the image width and height, radii fractions of min(width, height).

/// Applies the stencils 0..n-1 (at most 100) whose four coordinates lie within 0..1, in list order.
void MP_UI_StencilCopyAll(int n, const float* targetX, const float* targetY, const float* radius,
                          const float* sourceX, const float* sourceY, int width, int height,
                          unsigned short* dst, const unsigned short* src);
/// Copies the disc around the source spot of src onto the target spot of dst, fading out as 1 - (d/R)^6.
/// 0, or -2 for a null image.
int MP_UI_StencilCopy(float targetX, float targetY, float radius, float sourceX, float sourceY, int width,
                      int height, unsigned short* dst, const unsigned short* src);
/// Sets the forbidden bytes of the disc around (x, y). 0, or -2 for a null map.
int MP_StencilSetForbidden(float x, float y, float radius, int width, int height, unsigned char* map);
/// The source spot whose rim best matches the rim of stencil index, away from every target disc. 0 found;
/// -1 without scratch memory; -2 for a null or out-of-range argument; -3 for a target outside 0..1 or no
/// position found. The outputs are -1 unless a position was found.
signed char MP_MT_StencilFindBestMatch(int quality, int n, int index, const float* targetX,
                                       const float* targetY, const float* radius, int width, int height,
                                       const unsigned short* image, float* sourceX, float* sourceY);
/// The variation picture of intensity v (0..1): the image blended towards its local contrast.
void MP_UI_StencilCalcVariationToBuffer(float v, int width, int height, const unsigned short* src,
                                        unsigned short* dst);
/// Exponent of the variation table and blend weight (of 256) of the contrast for intensity v.
void MP_stencilVariationCoefficients(float v, float* exponent, int* blend);
