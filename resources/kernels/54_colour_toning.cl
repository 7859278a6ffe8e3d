
// ---------------------------------------------------------------------------------------------------
// Farbton Sättigung Belichtung
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHSL(const uint sizex, const uint sizey, __global unsigned short* source,
                              __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float3 hsv = MP_rgbToHsv(c);
    hsv.z = clamp(hsv.z + 2.0f * params->p[2][0] - 1.0f, 0.0f, 1.0f);
    hsv.y = clamp(hsv.y + 2.0f * params->p[1][0] - 1.0f, 0.001f, 1.0f);
    hsv.x += (params->p[0][0] - 0.5f) * 360.0f;
    if (hsv.x < 0.0f)
        hsv.x += 360.0f;
    else if (hsv.x >= 360.0f)
        hsv.x -= 360.0f;
    float3 n = MP_hsvToRgb(hsv, c);
    float w = MP_cubicSplineFromCoefficients(MP_colourLum(c, params), params);
    MP_colourWrite(c * (1.0f - w) + n * w, x, y, sizex, dest);
}

// Range 0..5 of a hue (red .. violet, 60 degrees each around 0, 60 .. 300) and its linear weight; -1 for none.
inline int MP_hueRange(float h, float* weight) {
    if (h >= 330.0f || (h >= 0.0f && h < 30.0f)) {
        *weight = 1.0f - (h >= 330.0f ? 360.0f - h : h) / 30.0f;
        return 0;
    }
    for (int k = 1; k < 6; k++) {
        float centre = 60.0f * (float)k;
        if (h >= centre - 30.0f && h < centre + 30.0f) {
            *weight = 1.0f - fabs(centre - h) / 30.0f;
            return k;
        }
    }
    *weight = 0.0f;
    return -1;
}

// ---------------------------------------------------------------------------------------------------
// Farbtöne anpassen
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHueShift(const uint sizex, const uint sizey, __global unsigned short* source,
                                   __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float3 hsv = MP_rgbToHsv(c * c);
    float weight;
    int k = MP_hueRange(hsv.x, &weight);
    float strength = 0.0f;
    if (k >= 0) {
        float e = k == 2 ? 0.8f : (k == 3 || k == 5 ? 0.6f : (k == 4 ? 0.5f : 1.0f));
        strength = native_powr(weight, e);
        hsv.x += 360.0f * params->p[k][0] - 180.0f;
    }
    if (hsv.x < 0.0f)
        hsv.x += 360.0f;
    else if (hsv.x >= 360.0f)
        hsv.x -= 360.0f;
    hsv.y = clamp(hsv.y, 0.001f, 1.0f);
    strength *= native_powr(hsv.y, 0.1f);
    float3 n = native_sqrt(MP_hsvToRgb(hsv, c * c));
    MP_colourWrite(c * (1.0f - strength) + n * strength, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Farbtöne belichten
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHueExpose(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float3 hsv = MP_rgbToHsv(c * c);
    float lum0 = MP_colourLum(c, params);
    float weight;
    int k = MP_hueRange(hsv.x, &weight);
    float e = k >= 0 ? (2.0f * params->p[k][0] - 1.0f) * sqrt(weight) * hsv.y : 0.0f;
    MP_colourWrite(fmin(c * lum0 * (1.0f + e) / (lum0 + 0.001f), 1.0f), x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Farbleuchtkraft: a logarithmic curve per channel that keeps the channel sum
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelColorIntensity(const uint sizex, const uint sizey, __global unsigned short* source,
                                         __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float v = params->p[0][0];
    float e = v < 0.5f ? 10.0f * (v / 4.0f) : 10.0f * (v - 0.375f);
    float3 f = pow(log(c + 1.0f), e) / pow(log(2.0f), e);
    float d = f.x + f.y + f.z;
    float A = d > 0.0f ? (c.x + c.y + c.z) / d : 1.0f;
    float3 n = fmin(f * A, 1.0f);
    float w = MP_cubicSplineFromCoefficients(MP_colourLum(c, params), params);
    MP_colourWrite(c * (1.0f - w) + n * w, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Farbton hinzumischen
// ---------------------------------------------------------------------------------------------------
inline float3 MP_mixDirection(float3 v) {
    return dot(v, v) > 0.0f ? normalize(v) : (float3)(0.57735f, 0.57735f, 0.57735f);
}

__kernel void MP_calcPixelColorMix(const uint sizex, const uint sizey, __global unsigned short* source,
                                   __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float S = params->p[0][0];
    float3 T = (float3)(params->p[1][2], params->p[1][3], params->p[1][4]);
    int screen = MP_screenNumbers(params);
    if (screen) // the tint as the user chose it, on sRGB's numbers
        c = MP_toScreen(c, params);
    float3 d1 = MP_mixDirection(c + T);
    float3 c1 = d1 * MP_colourLum(c, params) / MP_colourLum(d1, params) * S + c * (1.0f - S);
    float3 d2 = MP_mixDirection(c1 + T);
    float3 c2 = d2 * MP_colourLum(c1, params) / MP_colourLum(d2, params) * S + c * (1.0f - S);
    if (screen)
        c2 = MP_fromScreen(MP_clampAsScreen(c2, c), params);
    MP_colourWrite(c2, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Sepia Tönung
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelSepia(const uint sizex, const uint sizey, __global unsigned short* source,
                                __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float3 T = (float3)(params->p[1][2], params->p[1][3], params->p[1][4]);
    float3 k = 1.0f + T - (T.x + T.y + T.z) / 3.0f;
    if (MP_screenNumbers(params)) {
        // the tone and the brightness it takes on sRGB's numbers, as the user saw them
        float3 s = MP_toScreen(c, params);
        float l = MP_colourLum(s, params);
        float w = MP_cubicSplineFromCoefficients(clamp(l, 0.0f, 1.0f), params);
        MP_colourWrite(MP_fromScreen(MP_clampAsScreen(s * (1.0f - w) + l * k * w, s), params), x, y, sizex,
                       dest);
        return;
    }
    float l = MP_colourLum(c, params);
    float w = MP_cubicSplineFromCoefficients(l, params);
    MP_colourWrite(c * (1.0f - w) + l * k * w, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Bleach Bypass
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelBleachBypass(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float s = 1.0f + params->p[0][0];
    float g = 1.0f - params->p[1][0];
    float a = pow(0.2f, s), q = pow(0.4f, s);
    float lum0 = MP_colourLum(c, params);
    float l1 = MP_cubicSpline(lum0, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, a, q, 1.0f - q, 1.0f - a, 1.0f);
    float w = MP_cubicSplineFromCoefficients(lum0, params);
    if (lum0 <= 0.0f)
        lum0 = 0.001f;
    float3 c1 = c * l1 / lum0;
    float l2 = MP_colourLum(c1, params);
    float3 c2 = c1 * g + l2 * (1.0f - g);
    MP_colourWrite(c * (1.0f - w) + c2 * w, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Farbpalette: saturation by eight colour families
// ---------------------------------------------------------------------------------------------------
__constant float MP_paletteFamily[8][3] = {{1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f}, {1.0f, 1.0f, 0.01f},
                                           {0.01f, 1.0f, 0.01f}, {0.01f, 1.0f, 1.0f},  {0.01f, 0.01f, 1.0f},
                                           {1.0f, 0.01f, 1.0f},  {1.0f, 0.05f, 0.5f}};
__constant float MP_paletteExponent[8] = {4.0f, 12.0f, 12.0f, 3.0f, 7.0f, 2.0f, 12.0f, 12.0f};

__kernel void MP_calcPixelColorPalette(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float3 n = normalize(c + 0.001f);
    float sadd = 0.0f;
    for (int k = 0; k < 8; k++) {
        float3 r = normalize((float3)(MP_paletteFamily[k][0], MP_paletteFamily[k][1], MP_paletteFamily[k][2]));
        float3 d = fabs(n - r);
        sadd += (2.0f * params->p[k][0] - 1.0f) * pow(1.0f - (d.x + d.y + d.z) / 3.0f, MP_paletteExponent[k]);
    }
    float3 hsv = MP_rgbToHsv(c);
    hsv.y = clamp(hsv.y + sadd * sqrt(hsv.y), 0.001f, 1.0f);
    MP_colourWrite(MP_hsvToRgb(hsv, c), x, y, sizex, dest);
}
