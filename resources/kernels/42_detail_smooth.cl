// ---------------------------------------------------------------------------------------------------
// Weighted-window smoothing: variance noise reduction, edge-preserving smoothing, channel smoothing,
// colour-selective smoothing, and the bloom. The window is that of the enhancers (rows from the first
// step inside the image, columns over the footprint, cut or wrapped in panorama mode).
// ---------------------------------------------------------------------------------------------------

// Column x + kx wrapped into the image by a modulo that stays inside however narrow the image is.
inline int MP_smoothWrap(int col, int w) {
    col = col % w;
    return col < 0 ? col + w : col;
}

// Radius (x) and step (y) of a smoothing window of factor F; the variance filter visits every sample.
inline int2 MP_smoothWindow(float F, int sparse, __global struct Params* params) {
    int r0 = (int)(F * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    r0 = clamp(r0, 0, MP_MAX_KERNEL_HEIGHT);
    if (!sparse)
        return (int2)(max(r0, 1), 1);
    int s = max(MP_calcLoopstep(params->loopstep, r0, params), 1);
    return (int2)(max(r0 - r0 % s, 1), s);
}

// The weighted sums of the window: colour sums (xyz) and weight sum (w); the mean difference power in *A
// (exponent e, none when e <= 0).
inline float4 MP_smoothSums(int x, int y, int w, int h, int2 win, float lum0, float e, float* A,
                            __global const unsigned short* source, __global struct Params* params) {
    int r = win.x;
    int s = win.y;
    float rr = 1.0f / (float)(r * r);
    float3 sum = (float3)(0.0f, 0.0f, 0.0f);
    float W = 0.0f;
    float P = 0.0f;
    int y2 = min(r, h - 1 - y);
    for (int ky = MP_enhanceFirstRow(y, r, s); ky <= y2; ky += s) {
        int2 cols = MP_enhanceColumns(x, ky, s, w, params);
        for (int kx = cols.x; kx <= cols.y; kx += s) {
            int col = params->panoramamode ? MP_smoothWrap(x + kx, w) : x + kx;
            float4 color1 = MP_tex2D16intNoClip(col, y + ky, w, source);
            float q = fabs(lum0 - MP_enhanceLuminance(color1, params));
            float d = MYEXP(-(float)(kx * kx + ky * ky) * rr) / (q + 0.05f);
            W += d;
            sum += color1.xyz * d;
            if (e > 0.0f)
                P += d * MYPOW(q, e);
        }
    }
    *A = P / W;
    return (float4)(sum, W);
}

// ---------------------------------------------------------------------------------------------------
// Entrauschen (Varianz) and kantenerhaltende Weichzeichnung
// ---------------------------------------------------------------------------------------------------
inline void MP_smoothVariance(int w, int h, float F, int sparse, float expFactor,
                              __global unsigned short* source, __global unsigned short* dest,
                              __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    float4 color0 = MP_tex2D16intNoClip(x, y, w, source);
    float lum0 = MP_enhanceLuminance(color0, params);
    float e = (params->p[1][0] * 0.999f + 0.001f) * expFactor;
    float ls;
    float4 S = MP_smoothSums(x, y, w, h, MP_smoothWindow(F, sparse, params), lum0, e, &ls, source, params);
    float3 avg = S.xyz / S.w;
    float3 colore = color0.xyz * ls + avg * (1.0f - ls);
    float v;
    SPLINECALL
    MP_enhanceWrite(dest, (y * w + x) * 3, color0.xyz * (1.0f - v) + colore * v);
}

__kernel void MP_calcPixelDeNoiseVariance(const uint sizex, const uint sizey, __global unsigned short* source,
                                          __global unsigned short* dest, __global struct Params* params) {
    if (get_global_id(0) >= sizex || get_global_id(1) >= sizey) return;
    MP_smoothVariance((int)sizex, (int)sizey, 50.0f, 0, 1.0f, source, dest, params);
}

__kernel void MP_calcPixelImageSmooth(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global struct Params* params) {
    if (get_global_id(0) >= sizex || get_global_id(1) >= sizey) return;
    MP_smoothVariance((int)sizex, (int)sizey, 500.0f, 1, 2.0f, source, dest, params);
}

// ---------------------------------------------------------------------------------------------------
// Farbkanal Weichzeichnung
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelChannelSmooth(const uint sizex, const uint sizey, __global unsigned short* source,
                                        __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    float4 color0 = MP_tex2D16intNoClip(x, y, w, source);
    float lum0 = MP_enhanceLuminance(color0, params);
    float unused;
    float4 S = MP_smoothSums(x, y, w, h, MP_smoothWindow(500.0f, 1, params), lum0, 0.0f, &unused, source,
                             params);
    float3 avg = S.xyz / S.w;
    float3 k = (float3)(params->p[1][0], params->p[2][0], params->p[3][0]);
    MP_enhanceWrite(dest, (y * w + x) * 3, color0.xyz * (1.0f - k) + avg * k);
}

// ---------------------------------------------------------------------------------------------------
// Farbton Weichzeichnung and Himmel entrauschen
// ---------------------------------------------------------------------------------------------------
inline void MP_smoothColour(const uint sizex, const uint sizey, __global unsigned short* source,
                            __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    float4 color0 = MP_tex2D16intNoClip(x, y, w, source);
    float lum0 = MP_enhanceLuminance(color0, params);
    float e = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    float ls;
    float4 S = MP_smoothSums(x, y, w, h, MP_smoothWindow(500.0f, 1, params), lum0, e, &ls, source, params);
    float3 avg = S.xyz / S.w;
    float3 colorb1 = MYNORMALIZE((float3)(params->p[2][2], params->p[2][3], params->p[2][4]) + 0.001f);
    float3 colorb2 = MYNORMALIZE(avg + 0.001f);
    float3 diff = fabs(colorb1 - colorb2);
    float v = (diff.x + diff.y + diff.z) / 3.0f;
    v = MYPOW(max(1.0f - v, 0.0f), 24.0f);
    float3 colore = color0.xyz * ls + avg * (1.0f - ls);
    MP_enhanceWrite(dest, (y * w + x) * 3, color0.xyz * (1.0f - v) + colore * v);
}

__kernel void MP_calcPixelColorSmooth(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global struct Params* params) {
    if (get_global_id(0) >= sizex || get_global_id(1) >= sizey) return;
    MP_smoothColour(sizex, sizey, source, dest, params);
}

__kernel void MP_calcPixelSkySmooth(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    if (get_global_id(0) >= sizex || get_global_id(1) >= sizey) return;
    MP_smoothColour(sizex, sizey, source, dest, params);
}

// ---------------------------------------------------------------------------------------------------
// Bildleuchten
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelImageBloom(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    // The distance-weighted mean luminance of a large window, coloured partly by the pixel, tinted by a
    // colour temperature, squared and blended over the image.
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    // in a wide working space the glow and its temperature act on the numbers sRGB gives the pixels
    int screen = MP_screenNumbers(params);
    int2 win = MP_smoothWindow(500.0f, 1, params);
    int r = win.x;
    int s = win.y;
    float rr = 1.0f / (float)(r * r);
    float W = 0.0f;
    float sum = 0.0f;
    int y2 = min(r, h - 1 - y);
    for (int ky = MP_enhanceFirstRow(y, r, s); ky <= y2; ky += s) {
        int2 cols = MP_enhanceColumns(x, ky, s, w, params);
        for (int kx = cols.x; kx <= cols.y; kx += s) {
            int col = params->panoramamode ? MP_smoothWrap(x + kx, w) : x + kx;
            float d = MYEXP(-(float)(kx * kx + ky * ky) * rr);
            W += d;
            float4 sample = MP_tex2D16intNoClip(col, y + ky, w, source);
            if (screen) // the luminance of sRGB's numbers
                sample = (float4)(MP_toScreen(sample.xyz, params), 0.0f);
            sum += d * clamp(MP_enhanceLuminance(sample, params), 0.0f, 1.0f);
        }
    }
    float lumavg = sum / W;
    float4 color0 = MP_tex2D16intNoClip(x, y, w, source);
    if (screen)
        color0.xyz = MP_toScreen(color0.xyz, params);
    float lum0 = MP_enhanceLuminance(color0, params);
    float3 tint = GetRGBFromTemperatur(params->p[2][0] * 15500.0f + 1000.0f).xyz;
    float P = (tint.x + tint.y + tint.z) * 0.33333f + 1.0f;
    // a colour outside sRGB may have a luminance below 0 in sRGB's numbers
    float lp = fmax(lum0, 0.0f);
    float q = sqrt(lp);
    float st = params->p[1][0] * 0.5f;
    float3 a = (lumavg * color0.xyz / (0.001f + lp) * q + (1.0f - q) * lumavg) * (P - tint);
    float3 colore = color0.xyz * (1.0f - st) + 1.7f * a * a * st;
    float v;
    if (screen) {
        v = MP_cubicSplineFromCoefficients(clamp(lum0, 0.0f, 1.0f), params);
        MP_enhanceWrite(dest, (y * w + x) * 3,
                        MP_fromScreen(MP_clampAsScreen(color0.xyz * (1.0f - v) + colore * v, color0.xyz), params));
        return;
    }
    SPLINECALL
    MP_enhanceWrite(dest, (y * w + x) * 3, color0.xyz * (1.0f - v) + colore * v);
}
