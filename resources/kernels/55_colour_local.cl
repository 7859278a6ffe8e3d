
// ---------------------------------------------------------------------------------------------------
// Local Contrast, Local Contour, Color Contrast, Veiling Glare: the pixel against the edge-preserving
// weighted mean of its window (weight exp(-(kx² + ky²)/r²) / (|l0 - l1| + 0.01), for Local Contrast times
// exp(-((l0 - l1) / 0.3)²), so that its surround does not reach across an edge)
// ---------------------------------------------------------------------------------------------------
#define MP_LOCAL_CONTRAST 0
#define MP_LOCAL_CONTOUR 1
#define MP_COLOR_CONTRAST 2
#define MP_VEILING_GLARE 3

inline void MP_localEffect(int effect, uint sizex, uint sizey, __global unsigned short* source,
                           __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    int2 win = MP_enhanceWindow(params);
    int r = win.x, s = win.y;
    float rr = 1.0f / (float)(r * r);
    float3 c = MP_tex2D16intNoClip(x, y, width, source).xyz;
    float l0 = MP_colourLum(c, params);
    float W = 0.0f, Sl = 0.0f;
    float3 Sc = (float3)(0.0f);
    int y2 = min(r, height - 1 - y);
    for (int ky = MP_enhanceFirstRow(y, r, s); ky <= y2; ky += s) {
        int2 cols = MP_enhanceColumns(x, ky, s, width, params);
        for (int kx = cols.x; kx <= cols.y; kx += s) {
            float3 c1 = MP_tex2D16intSeemless(x + kx, y + ky, width, height, source).xyz;
            float l1 = MP_colourLum(c1, params);
            float w = exp(-(float)(kx * kx + ky * ky) * rr) / (fabs(l0 - l1) + 0.01f);
            // Local Contrast leaves out what lies across an edge (as on the CPU)
            if (effect == MP_LOCAL_CONTRAST) {
                float e = (l0 - l1) / 0.3f;
                w *= exp(-e * e);
            }
            W += w;
            Sl += w * l1;
            Sc += w * c1;
        }
    }
    // an empty window has no mean: the pixel is its own
    float m = W > 0.0f ? Sl / W : l0;
    float3 a = W > 0.0f ? Sc / W : c;
    float3 e;
    if (effect == MP_LOCAL_CONTRAST) {
        float S = (params->p[1][0] - 0.25f) * 5.0f;
        float d = l0 - m;
        float l1 = l0 + sign(d) * S * pow(fabs(d), 1.0f + 4.0f * fabs(d));
        e = c * l1 / (l0 + 0.001f);
    } else if (effect == MP_LOCAL_CONTOUR) {
        float S = (params->p[1][0] - 0.5f) * 3.0f;
        e = c + 20.0f * S * fabs(l0 - m) * c * c;
    } else if (effect == MP_COLOR_CONTRAST) {
        float S = (params->p[1][0] - 0.25f) * 8.0f;
        float k = S / 7.0f;
        float3 d = c - a;
        float3 t = l0 * (1.0f - k) + k * a + sign(d) * S * pow(fabs(d), 1.0f + 4.0f * fabs(d));
        e = c * t / (l0 + 0.001f);
    } else {
        float S = params->p[1][0];
        float3 d = a - c;
        float3 g = c - sign(d) * pow(fabs(d), 1.0f - S / 2.0f);
        e = S * g + (1.0f - S) * c;
    }
    e = clamp(e, 0.0f, 1.0f);
    float q = MP_cubicSplineFromCoefficients(l0, params);
    MP_colourWrite(c * (1.0f - q) + e * q, x, y, sizex, dest);
}

__kernel void MP_calcPixelLocalContrast(const uint sizex, const uint sizey, __global unsigned short* source,
                                        __global unsigned short* dest, __global struct Params* params) {
    MP_localEffect(MP_LOCAL_CONTRAST, sizex, sizey, source, dest, params);
}

__kernel void MP_calcPixelLocalContour(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    MP_localEffect(MP_LOCAL_CONTOUR, sizex, sizey, source, dest, params);
}

__kernel void MP_calcPixelColorContrast(const uint sizex, const uint sizey, __global unsigned short* source,
                                        __global unsigned short* dest, __global struct Params* params) {
    MP_localEffect(MP_COLOR_CONTRAST, sizex, sizey, source, dest, params);
}

__kernel void MP_calcPixelVeilingGlare(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    MP_localEffect(MP_VEILING_GLARE, sizex, sizey, source, dest, params);
}

// ---------------------------------------------------------------------------------------------------
// automatischer lokaler Weißabgleich
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelLocalWhitebalance(const uint sizex, const uint sizey, __global unsigned short* source,
                                            __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    int2 win = MP_enhanceWindow(params);
    int r = win.x, s = win.y;
    float rr = 1.0f / (float)(r * r);
    float S = params->p[1][0] * 0.45f;
    float3 c = MP_tex2D16intNoClip(x, y, width, source).xyz;
    float l0 = MP_colourLum(c, params);
    float W = 0.0f;
    float3 Sc = (float3)(0.0f);
    int y2 = min(r, height - 1 - y);
    for (int ky = MP_enhanceFirstRow(y, r, s); ky <= y2; ky += s) {
        int2 cols = MP_enhanceColumns(x, ky, s, width, params);
        for (int kx = cols.x; kx <= cols.y; kx += s) {
            float3 c1 = MP_tex2D16intSeemless(x + kx, y + ky, width, height, source).xyz;
            float w = exp(-(float)(kx * kx + ky * ky) * rr) / (fabs(l0 - MP_colourLum(c1, params)) + 5.0f * MP_EPSILON);
            W += w;
            Sc += w * c1;
        }
    }
    // a window without a sample keeps the pixel, as on the CPU
    if (W > 0.0f) {
        float3 A = pow(Sc / W, MP_WB_EXPONENT);
        float M = fmax(A.x, fmax(A.y, A.z));
        if (M > 0.0f)
            A /= M;
        float3 k = 1.0f + (A.x + A.y + A.z) * 0.333f - A;
        c = c * (1.0f - S) + c * k * k * S;
    }
    MP_colourWrite(c, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// chromatische Aberrationen korrigieren
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelChromaticAberration(const uint sizex, const uint sizey, __global unsigned short* source,
                                              __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    int r = max(1, (int)(params->p[0][0] * (float)MP_MAX_CA_KERNELSIZE * params->previewscalingfactor *
                         params->unit_kernel_multiplier));
    r = min(r, MP_MAX_KERNEL_HEIGHT);
    float rr = 1.0f / (float)(r * r);
    float P = params->p[1][0] * 20.0f;
    float3 c = MP_tex2D16intNoClip(x, y, width, source).xyz;
    float l0 = MP_colourLum(c, params);
    float W = 0.0f, D = 0.0f;
    int y2 = min(r, height - 1 - y);
    for (int ky = max(-r, -y); ky <= y2; ky++) {
        int2 cols = MP_enhanceColumns(x, ky, 1, width, params);
        for (int kx = cols.x; kx <= cols.y; kx++) {
            float3 c1 = MP_tex2D16intSeemless(x + kx, y + ky, width, height, source).xyz;
            float w = exp(-(float)(kx * kx + ky * ky) * rr) / (fabs(l0 - MP_colourLum(c1, params)) + 0.05f);
            float3 d = fabs(c - c1);
            W += w;
            D += w * (d.x + d.y + d.z) * 0.3333f;
        }
    }
    float t = clamp((D / W - 0.02f) * P, 0.0f, 1.0f);
    MP_colourWrite(c * (1.0f - t) + l0 * t, x, y, sizex, dest);
}
