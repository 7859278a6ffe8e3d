
// ---------------------------------------------------------------------------------------------------
// HDR weight kernels: one 16-bit weight per pixel of an exposure, coded clamp(v, 0, 1) * 65534 + 1
// ---------------------------------------------------------------------------------------------------

// The weight coding: a stored weight is never 0 (NaN counts as 0 and gives 1).
inline unsigned short MP_hdrCodeWeight(float v) {
    v = v > 0.0f ? fmin(v, 1.0f) : 0.0f;
    return (unsigned short)(v * MP_HDR_MUL + MP_HDR_ADD);
}

// Luminance of the pixel at element index (three channels from there), channels in 0..1.
inline float MP_hdrLuminance(__global unsigned short* source, int index, STRUCTTYPE Params* params) {
    const float k = 1.0f / 65535.0f;
    return (float)source[index] * k * params->lumr + (float)source[index + 1] * k * params->lumg +
           (float)source[index + 2] * k * params->lumb;
}

// Favours values near the day/night slider n.
inline float MP_hdrDayNight(float n, float x) {
    return 1.0f - fabs(n - x);
}

// The exposure's weight (2 * p[2][0])^3.
inline float MP_hdrExposureWeight(STRUCTTYPE Params* params) {
    return pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
}

// The bilateral power from the halo slider.
inline float MP_hdrBeta(STRUCTTYPE Params* params) {
    return (1.0f - params->p[1][0]) * 1.99f + 0.001f;
}

// Radius and step of the window: the radius lowered to a multiple of the step, at least 1.
inline int MP_hdrWindow(STRUCTTYPE Params* params, int* step) {
    int r = (int)(params->p[0][0] * MP_MAX_HDR_KERNELSIZE * params->previewscalingfactor *
                  params->unit_kernel_multiplier);
    r = clamp(r, 0, MP_MAX_KERNEL_HEIGHT);
    int s = MP_calcLoopstep(params->loopstep, r, params);
    if (s < 1)
        s = 1;
    r -= r % s;
    *step = s;
    return r < 1 ? 1 : r;
}

// Half width of the footprint in row offset ky.
inline int MP_hdrRowWidth(STRUCTTYPE Params* params, int ky) {
    return clamp((int)params->lx[500 + ky], 0, 500);
}

// ---------------------------------------------------------------------------------------------------
// HDR Durchschnitt
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRaverage(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    dest[y * sizex + x] = MP_hdrCodeWeight(clamp(params->p[2][0], 0.0f, 1.0f));
}

#ifdef CL_COMPILE_ALG_HDR

// ---------------------------------------------------------------------------------------------------
// HDR Entropie
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelFastHDRentropy(const uint sizex, const uint sizey, __global unsigned short* source,
                                         __global unsigned short* dest, __global struct Params* params) {
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float n = params->p[3][0];
    const float L = MYPOW(MP_hdrLuminance(source, (y * sizex + x) * 3, params), params->p[5][0]);
    const float mu = -L * MYLOG2(0.999f * L + MP_EPSILON);
    dest[y * sizex + x] = MP_hdrCodeWeight(mu * MP_hdrDayNight(n, L) * MP_hdrExposureWeight(params));
}

// ---------------------------------------------------------------------------------------------------
// HDR Luminanz Distanz
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelFastHDRdistance(const uint sizex, const uint sizey, __global unsigned short* source,
                                          __global unsigned short* dest, __global struct Params* params) {
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float n = params->p[3][0];
    const float L = MYPOW(MP_hdrLuminance(source, (y * sizex + x) * 3, params), params->p[5][0]);
    // the logarithm is 0 at black and white; rounding must not make the power's base negative
    const float mu = MYPOW(fmax(MYLOG2(2.0f - 2.0f * fabs(0.5f - L)), 0.0f), MP_hdrBeta(params));
    dest[y * sizex + x] = MP_hdrCodeWeight(mu * MP_hdrDayNight(n, L) * MP_hdrExposureWeight(params));
}

// ---------------------------------------------------------------------------------------------------
// HDR Farbmix
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelFastHDRrgrbgb(const uint sizex, const uint sizey, __global unsigned short* source,
                                        __global unsigned short* dest, __global struct Params* params) {
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int i = (y * sizex + x) * 3;
    const float n = params->p[3][0];
    const float k = 1.0f / 65535.0f;
    const float R = (float)source[i] * k, G = (float)source[i + 1] * k, B = (float)source[i + 2] * k;
    const float L = MYPOW(MP_hdrLuminance(source, i, params), params->p[5][0]);
    const float spread = fabs(R - G) * params->lumb + fabs(R - B) * params->lumg + fabs(G - B) * params->lumr;
    const float mu = MYPOW(spread, MP_hdrBeta(params));
    dest[y * sizex + x] = MP_hdrCodeWeight(mu * MP_hdrDayNight(n, L) * MP_hdrExposureWeight(params));
}

// ---------------------------------------------------------------------------------------------------
// HDR absolute Distanz
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelFastHDRabsdist(const uint sizex, const uint sizey, __global unsigned short* source,
                                         __global unsigned short* dest, __global struct Params* params) {
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float n = params->p[3][0];
    const float top = 1.0f + n * 0.5f;
    const float L = MP_hdrLuminance(source, (y * sizex + x) * 3, params);
    const float v = params->p[5][0] * fabs(top - L) / top * MP_hdrDayNight(n, L) * MP_hdrExposureWeight(params);
    dest[y * sizex + x] = MP_hdrCodeWeight(v);
}

// ---------------------------------------------------------------------------------------------------
// HDR Luminanz Entropie
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRlumentropy(const uint sizex, const uint sizey, __global unsigned short* source,
                                        __global unsigned short* dest, __global struct Params* params) {
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    int s;
    const int r = MP_hdrWindow(params, &s);
    const float sigma = 1.0f / (float)(r * r);
    const float gamma = params->p[5][0];
    const float beta = MP_hdrBeta(params);
    const float L0 = MYPOW(MP_hdrLuminance(source, (y * sizex + x) * 3, params), gamma);
    float S = 0.0f, N = 0.0f;
    for (int ky = max(-r, -y); ky <= min(r, (int)sizey - 1 - y); ky += s) {
        const int h = MP_hdrRowWidth(params, ky);
        for (int kx = max(-h, -x); kx <= min(h, (int)sizex - 1 - x); kx += s) {
            const float L1 = MYPOW(MP_hdrLuminance(source, ((y + ky) * sizex + x + kx) * 3, params), gamma);
            const float d = native_divide(MYEXP(-(float)(kx * kx + ky * ky) * sigma), fabs(L0 - L1) + MP_EPSILON);
            const float mu = -L1 * MYLOG2(L1 * 0.999f + MP_EPSILON) + MYPOW(fabs(L1 - L0), 0.1f);
            S += MYPOW(fmax(mu, 0.0f), beta) * d;
            N += d;
        }
    }
    const float v = native_divide(S * MP_hdrDayNight(params->p[3][0], L0), N) * MP_hdrExposureWeight(params);
    dest[y * sizex + x] = MP_hdrCodeWeight(v);
}

// ---------------------------------------------------------------------------------------------------
// HDR Luminanz RGB
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRlumrgb(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    int s;
    const int r = MP_hdrWindow(params, &s);
    const float sigma = 1.0f / (float)(r * r);
    const float beta = MP_hdrBeta(params);
    const float k = 1.0f / 65535.0f;
    const float L0 = MP_hdrLuminance(source, (y * sizex + x) * 3, params);
    float S = 0.0f, N = 0.0f;
    for (int ky = max(-r, -y); ky <= min(r, (int)sizey - 1 - y); ky += s) {
        const int h = MP_hdrRowWidth(params, ky);
        for (int kx = max(-h, -x); kx <= min(h, (int)sizex - 1 - x); kx += s) {
            const int i = ((y + ky) * sizex + x + kx) * 3;
            const float L1 = MP_hdrLuminance(source, i, params);
            const float spread = fabs((float)source[i] * k - L1) + fabs((float)source[i + 1] * k - L1) +
                                 fabs((float)source[i + 2] * k - L1);
            const float d = native_divide(MYEXP(-(float)(kx * kx + ky * ky) * sigma), fabs(L0 - L1) + MP_EPSILON);
            S += MYPOW(native_divide(spread, L0 + MP_EPSILON), beta) * d;
            N += d;
        }
    }
    const float v = native_divide(S * MP_hdrDayNight(params->p[3][0], L0), N) * MP_hdrExposureWeight(params);
    dest[y * sizex + x] = MP_hdrCodeWeight(v);
}

// ---------------------------------------------------------------------------------------------------
// HDR lineare Luminanz
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRlinear(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    int s;
    const int r = MP_hdrWindow(params, &s);
    const float gamma = params->p[5][0];
    const float beta = MP_hdrBeta(params);
    const float L0 = MYPOW(MP_hdrLuminance(source, (y * sizex + x) * 3, params), gamma);
    float S = 0.0f, N = 0.0f;
    for (int ky = max(-r, -y); ky <= min(r, (int)sizey - 1 - y); ky += s) {
        const int h = MP_hdrRowWidth(params, ky);
        for (int kx = max(-h, -x); kx <= min(h, (int)sizex - 1 - x); kx += s) {
            const float L1 = MYPOW(MP_hdrLuminance(source, ((y + ky) * sizex + x + kx) * 3, params), gamma);
            S += MYPOW(fabs(L1 - L0), beta);
            N += 1.0f;
        }
    }
    const float v = native_divide(S * MP_hdrDayNight(params->p[3][0], L0), N) * MP_hdrExposureWeight(params);
    dest[y * sizex + x] = MP_hdrCodeWeight(v);
}

// ---------------------------------------------------------------------------------------------------
// HDR logarithmische Luminanz
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRloglinear(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    int s;
    const int r = MP_hdrWindow(params, &s);
    const float sigma = 1.0f / (float)(2 * r * r);
    const float gamma = params->p[5][0];
    const float beta = MP_hdrBeta(params);
    const float L0 = MYPOW(MP_hdrLuminance(source, (y * sizex + x) * 3, params), gamma);
    const float log0 = MYLOG2(L0 + MP_EPSILON);
    float S = 0.0f, N = 0.0f;
    for (int ky = max(-r, -y); ky <= min(r, (int)sizey - 1 - y); ky += s) {
        const int h = MP_hdrRowWidth(params, ky);
        for (int kx = max(-h, -x); kx <= min(h, (int)sizex - 1 - x); kx += s) {
            const float L1 = MYPOW(MP_hdrLuminance(source, ((y + ky) * sizex + x + kx) * 3, params), gamma);
            const float d = native_divide(MYEXP(-(float)(kx * kx + ky * ky) * sigma), fabs(L0 - L1) + MP_EPSILON);
            const float t = MYLOG2(L1 + MP_EPSILON) - log0;
            S += MYPOW(t * t, beta) * d;
            N += d;
        }
    }
    const float v = native_divide(S * MP_hdrDayNight(params->p[3][0], L0), N) * MP_hdrExposureWeight(params);
    dest[y * sizex + x] = MP_hdrCodeWeight(MYSQRT(MYSQRT(clamp(150.0f * v, 0.0f, 1.0f))));
}

// ---------------------------------------------------------------------------------------------------
// HDR quadrische Luminanz
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRquadriclinear(const uint sizex, const uint sizey, __global unsigned short* source,
                                           __global unsigned short* dest, __global struct Params* params) {
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    int s;
    const int r = MP_hdrWindow(params, &s);
    const float sigma = 1.0f / (float)(r * r);
    const float gamma = params->p[5][0];
    const float beta = MP_hdrBeta(params);
    const float L0 = MYPOW(MP_hdrLuminance(source, (y * sizex + x) * 3, params), gamma);
    float S = 0.0f, N = 0.0f;
    for (int ky = max(-r, -y); ky <= min(r, (int)sizey - 1 - y); ky += s) {
        const int h = MP_hdrRowWidth(params, ky);
        for (int kx = max(-h, -x); kx <= min(h, (int)sizex - 1 - x); kx += s) {
            const float L1 = MYPOW(MP_hdrLuminance(source, ((y + ky) * sizex + x + kx) * 3, params), gamma);
            const float delta = fabs(L0 - L1);
            const float d = native_divide(MYEXP(-(float)(kx * kx + ky * ky) * sigma), delta + MP_EPSILON);
            const float delta2 = delta * delta;
            S += MYPOW(delta2 * delta2, beta) * d;
            N += d;
        }
    }
    const float v = native_divide(S * MP_hdrDayNight(params->p[3][0], L0), N) * MP_hdrExposureWeight(params);
    dest[y * sizex + x] = MP_hdrCodeWeight(MYSQRT(MYSQRT(MYSQRT(clamp(150.0f * v, 0.0f, 1.0f)))));
}

// ---------------------------------------------------------------------------------------------------
// HDR Farbsaettigung
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRsatlig(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    int s;
    const int r = MP_hdrWindow(params, &s);
    const float sigma = 1.0f / (float)(r * r);
    const float beta = MP_hdrBeta(params);
    const int i0 = (y * sizex + x) * 3;
    const float L0 = MP_hdrLuminance(source, i0, params);
    const float V0 = (float)max(max(source[i0], source[i0 + 1]), source[i0 + 2]) / 65535.0f;
    const float m0 = (float)min(min(source[i0], source[i0 + 1]), source[i0 + 2]) / 65535.0f;
    const float S0 = V0 > 0.0f ? native_divide(V0 - m0, V0) : 0.0f;
    float S = 0.0f, N = 0.0f;
    for (int ky = max(-r, -y); ky <= min(r, (int)sizey - 1 - y); ky += s) {
        const int h = MP_hdrRowWidth(params, ky);
        for (int kx = max(-h, -x); kx <= min(h, (int)sizex - 1 - x); kx += s) {
            const int i = ((y + ky) * sizex + x + kx) * 3;
            const float L1 = MP_hdrLuminance(source, i, params);
            const float V1 = (float)max(max(source[i], source[i + 1]), source[i + 2]) / 65535.0f;
            const float m1 = (float)min(min(source[i], source[i + 1]), source[i + 2]) / 65535.0f;
            const float S1 = V1 > 0.0f ? native_divide(V1 - m1, V1) : 0.0f;
            const float d = native_divide(MYEXP(-(float)(kx * kx + ky * ky) * sigma), fabs(L0 - L1) + MP_EPSILON);
            S += (MYPOW(0.5f * fabs(S1 - S0), beta) + MYPOW(0.5f * fabs(V1 - V0), beta)) * d;
            N += d;
        }
    }
    const float v = native_divide(S * MP_hdrDayNight(params->p[3][0], L0), N) * MP_hdrExposureWeight(params);
    dest[y * sizex + x] = MP_hdrCodeWeight(MYSQRT(clamp(10.0f * v, 0.0f, 1.0f)));
}

#endif // CL_COMPILE_ALG_HDR
