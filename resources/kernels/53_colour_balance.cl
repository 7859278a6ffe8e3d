
// ---------------------------------------------------------------------------------------------------
// Negativ
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelNegative(const uint sizex, const uint sizey, __global unsigned short* source,
                                   __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    MP_colourWrite(1.0f - c, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Graustufenumwandlung: grey with a weight per hue sector
// ---------------------------------------------------------------------------------------------------
inline float MP_greySectorSum(float h, STRUCTTYPE Params* params) {
    float w0 = params->p[0][0] * 2.0f, w1 = params->p[1][0] * 2.0f, w2 = params->p[2][0] * 2.0f;
    float w3 = params->p[3][0] * 2.0f, w4 = params->p[4][0] * 2.0f, w5 = params->p[5][0] * 2.0f;
    float s = 0.0f;
    if (h >= 300.0f) s += (h - 300.0f) * w0;
    if (h <= 60.0f) s += (60.0f - h) * w0;
    if (h < 60.0f) s += h * w1;
    else if (h < 120.0f) s += (120.0f - h) * w1;
    if (h >= 60.0f && h < 120.0f) s += (h - 60.0f) * w2;
    else if (h >= 120.0f && h < 180.0f) s += (180.0f - h) * w2;
    if (h >= 120.0f && h < 180.0f) s += (h - 120.0f) * w3;
    else if (h >= 180.0f && h < 240.0f) s += (240.0f - h) * w3;
    if (h >= 180.0f && h < 240.0f) s += (h - 180.0f) * w4;
    else if (h >= 240.0f && h < 300.0f) s += (300.0f - h) * w4;
    if (h >= 240.0f && h < 300.0f) s += (h - 240.0f) * w5;
    else if (h >= 300.0f && h < 360.0f) s += (360.0f - h) * w5;
    return s;
}

__kernel void MP_calcPixelGreyscale(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    int screen = MP_screenNumbers(params);
    if (screen) // the hue sectors and the brightness of the colours the user sees
        c = MP_toScreen(c, params);
    float l0 = (c.x + c.y + c.z) * 0.3333f;
    float3 hsv = MP_rgbToHsv(c);
    float s = hsv.y;
    if (screen) { // the spread itself, as the CPU takes it on its 16-bit values
        float ma = fmax(c.x, fmax(c.y, c.z));
        s = ma > 0.0f ? clamp((ma - fmin(c.x, fmin(c.y, c.z))) / ma, 0.0f, 1.0f) : 0.0f;
    }
    float grey = (1.0f - s) * l0 + s * l0 * MP_greySectorSum(hsv.x, params) / 60.0f;
    if (screen)
        grey = MP_fromScreen((float3)(clamp(grey, 0.0f, 1.0f)), params).x;
    MP_colourWrite((float3)(grey), x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// manueller Weißabgleich
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelWhitebalance(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float3 w = (float3)(params->p[0][2], params->p[0][3], params->p[0][4]);
    float3 k = 1.0f + (w.x + w.y + w.z) * 0.33333f - w;
    if (MP_screenNumbers(params)) {
        // the factors of a colour seen on the screen, on sRGB's numbers
        float3 s = MP_toScreen(c, params);
        MP_colourWrite(MP_fromScreen(MP_clampAsScreen(s * k * k, s), params), x, y, sizex, dest);
        return;
    }
    MP_colourWrite(c * k * k, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Farbtemperatur
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelColorTemperature(const uint sizex, const uint sizey, __global unsigned short* source,
                                           __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float3 f = MP_temperatureFactors(1000.0f + 15500.0f * params->p[0][0]);
    if (MP_screenNumbers(params)) {
        // a temperature is a colour seen on the screen: its factors act on sRGB's numbers
        float3 s = MP_toScreen(c, params);
        float w = MP_cubicSplineFromCoefficients(clamp(MP_colourLum(s, params), 0.0f, 1.0f), params);
        MP_colourWrite(MP_fromScreen(s * (1.0f - w) + MP_clampAsScreen(s * f, s) * w, params), x, y, sizex,
                       dest);
        return;
    }
    float w = MP_cubicSplineFromCoefficients(MP_colourLum(c, params), params);
    MP_colourWrite(c * (1.0f - w) + clamp(c * f, 0.0f, 1.0f) * w, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// graue Tinte: a mix toward white
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelColorTint(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float t = params->p[0][0];
    float w = MP_cubicSplineFromCoefficients(MP_colourLum(c, params), params);
    MP_colourWrite(c * (1.0f - w) + (c * (1.0f - t) + t) * w, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Farbkanal Gamma and Farbbalance
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelGammaColor(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float3 e = (1.0f - (float3)(params->p[0][0], params->p[1][0], params->p[2][0])) * 1.99f + 0.005f;
    MP_colourWrite(pow(c, e), x, y, sizex, dest);
}

__kernel void MP_calcPixelColorBalance(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float3 g = (1.0f - (float3)(params->p[0][0], params->p[1][0], params->p[2][0])) * 1.99f + 0.01f;
    float3 e = (float3)(g.x - (fabs(1.0f - g.y) - fabs(1.0f - g.z)) * 0.5f,
                        g.y - (fabs(1.0f - g.x) - fabs(1.0f - g.z)) * 0.5f,
                        g.z - (fabs(1.0f - g.x) - fabs(1.0f - g.y)) * 0.5f);
    e = clamp(e, (float3)(0.0f), (float3)(3.0f, 4.0f, 4.0f));
    MP_colourWrite(pow(c, e), x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Tageszeit: gamma and temperature of the hour
// ---------------------------------------------------------------------------------------------------
__constant float MP_dayGamma[25] = {0.00f, 0.02f, 0.10f, 0.25f, 0.50f, 0.80f, 0.90f, 0.94f, 0.96f,
                                    0.98f, 0.99f, 1.01f, 1.00f, 0.99f, 0.97f, 0.95f, 0.93f, 0.90f,
                                    0.80f, 0.50f, 0.25f, 0.10f, 0.02f, 0.00f, 0.00f};
__constant float MP_dayTemperature[25] = {0.13f, 0.13f, 0.13f, 0.16f, 0.24f, 0.38f, 0.43f, 0.42f, 0.41f,
                                          0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f,
                                          0.45f, 0.35f, 0.25f, 0.16f, 0.13f, 0.13f, 0.13f, 0.13f};

__kernel void MP_calcPixelDaytime(const uint sizex, const uint sizey, __global unsigned short* source,
                                  __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    // a stored value outside 0..1 would index past the tables
    float t = 24.0f * 0.9999f * clamp(params->p[0][0], 0.0f, 1.0f);
    int i = clamp((int)t, 0, 23);
    float a = t - (float)i;
    float g = MP_dayGamma[i] * (1.0f - a) + MP_dayGamma[i + 1] * a;
    float gamma = (1.0f - 0.5f * g) * 1.99f + 0.005f;
    if (gamma >= 1.0f)
        gamma *= gamma;
    float3 f = MP_temperatureFactors((MP_dayTemperature[i] * (1.0f - a) + MP_dayTemperature[i + 1] * a) * 15500.0f +
                                     1000.0f);
    if (MP_screenNumbers(params)) {
        float3 s = MP_toScreen(c, params);
        float w = MP_cubicSplineFromCoefficients(clamp(MP_colourLum(s, params), 0.0f, 1.0f), params);
        float3 v = s * f;
        v = sign(v) * pow(fabs(v), gamma);
        MP_colourWrite(MP_fromScreen(s * (1.0f - w) + MP_clampAsScreen(v, s) * w, params), x, y, sizex, dest);
        return;
    }
    float w = MP_cubicSplineFromCoefficients(MP_colourLum(c, params), params);
    MP_colourWrite(c * (1.0f - w) + clamp(pow(c * f, gamma), 0.0f, 1.0f) * w, x, y, sizex, dest);
}
