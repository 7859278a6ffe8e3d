
// ---------------------------------------------------------------------------------------------------
// manueller Schwarz/Weißpunkt
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelmanualbwpoint(const uint sizex, const uint sizey, __global unsigned short* source,
                                        __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float lo = 0.499f * params->p[0][0];
    float hi = 0.499f * params->p[1][0] + 0.501f;
    MP_colourWrite((c - lo) / (hi - lo), x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Gradationskurve: the luminance through the curve, the colour scaled with it
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelGradationLagrange(const uint sizex, const uint sizey, __global unsigned short* source,
                                            __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float L = MP_colourLum(c, params);
    float v = MP_cubicSplineFromCoefficients(L, params);
    if (L <= 0.0f)
        L = 0.001f;
    MP_colourWrite(c * v / L, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Helligkeit Kontrast Gamma
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelBasicTools(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float b = (params->p[0][0] - 0.5f) * 2.0f;
    float k = params->p[1][0] * 2.0f;
    float g = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    if (g >= 1.0f)
        g *= g;
    float w = MP_cubicSplineFromCoefficients(MP_colourLum(c, params), params);
    float3 yv = clamp(((c + b * w - 0.5f) * k + 0.5f) * w + c * (1.0f - w), 0.0f, 1.0f);
    MP_colourWrite(c * (1.0f - w) + w * pow(yv, g), x, y, sizex, dest);
}
