#pragma once
// Automatic exposure optimisation of one exposure: a tone curve searched so that the exposure's average
// luminance meets a target, the curve itself, the noise estimate of the later form and the painter of the
// latitude curve shown by the options window. Optimisation jobs run side by side, each on its own
// exposure with its own scratch and table.

struct MP_Params;

/// Re-exposes the full image and the preview so that the average luminance moves from current towards
/// target. 0 done (also when nothing needed changing), -1 without scratch memory (images unchanged).
int MP_UI_OptimizeSingleExpose(int fullWidth, int fullHeight, int previewWidth, int previewHeight,
                               unsigned short* fullImage, unsigned short* unused, float current, float target,
                               unsigned short* preview, unsigned short* previewAgain);
/// Tone curve i -> (i/65535)^k x 65535 with k = (1.5 - b)^1.3 / (1.5 - a)^1.3, a = p[0][0], b = p[1][0],
/// applied to every channel (source and destination may be one buffer). 0, or -1 without a table.
int MP_calcOptimizeReExposePicture(int width, int height, const unsigned short* src, unsigned short* dst,
                                   int srcBpp, int dstBpp, const MP_Params* params);
/// Fills the 65536-entry table of the tone curve for a and b in the form's precision.
void MP_calcOptimizeCurveTable(float a, float b, unsigned short* table);
/// Ten times the estimated standard deviation of Gaussian noise of (R + G + B) / 3, sampled every step-th
/// pixel; 0 for an image too small to measure.
float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* image, int step);
/// Grey ramp under the curve height x (i / width)^exponent on a 0xff2e2e2e background. 0, or -2 for a null
/// picture.
int MP_UI_argb_paintOptimizeLatitudeExponent(int* argb, int width, int height, int stride, float exponent);

namespace mp_optimize {

/// Outcome of the curve search on a working image.
struct Search {
    float bestB = 0.5f;
    float bestL = 0.0f;
    int trials = 0;
};

/// The bounded search for b (at most seven trials) on a working image of width x height, measured on a
/// scratch copy; -1 in trials without scratch memory.
Search searchCurve(const unsigned short* work, int width, int height, float current, float target);

} // namespace mp_optimize
