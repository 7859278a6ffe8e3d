// Edge enhancement. The three kernels below share the window of the neighbourhood kernels: rows -r..r
// stepped by the loop step and clipped at the top and bottom, columns over the footprint half width of
// each row, clipped at the sides or wrapped around the width in panorama mode.

#ifdef USE_NATIVE_DIVIDE
#define MP_EH_DIV(a, b) native_divide((a), (b))
#else
#define MP_EH_DIV(a, b) ((a) / (b))
#endif

// Radius and step of an enhancer window.
inline int2 MP_enhanceWindow(STRUCTTYPE Params* params) {
    int r0 = (int)((float)MP_MAX_EH_KERNELSIZE * params->p[0][0] * params->previewscalingfactor *
                   params->unit_kernel_multiplier);
    r0 = clamp(r0, 0, MP_MAX_KERNEL_HEIGHT);
    int s = max(MP_calcLoopstep(params->loopstep, r0, params), 1);
    int r = max(r0 - r0 % s, 1);
    return (int2)(r, s);
}

// First row offset of the window of row y: the first -r + k*s inside the image.
inline int MP_enhanceFirstRow(int y, int r, int s) {
    int y1 = -r;
    if (y + y1 < 0)
        y1 += ((-(y + y1)) + s - 1) / s * s;
    return y1;
}

// First and last column offsets of row ky's footprint around column x, cut at the sides of the image:
// the first column is the first -lx + k*s inside it.
inline int2 MP_enhanceClippedColumns(int x, int ky, int s, int sizex, STRUCTTYPE Params* params) {
    int lx = min((int)params->lx[500 + ky], 500);
    int kx1 = -lx;
    if (x + kx1 < 0)
        kx1 += ((-(x + kx1)) + s - 1) / s * s;
    return (int2)(kx1, min(lx, sizex - 1 - x));
}

// The same, but in panorama mode the whole footprint: the caller wraps the columns around the width.
inline int2 MP_enhanceColumns(int x, int ky, int s, int sizex, STRUCTTYPE Params* params) {
    if (params->panoramamode == 0)
        return MP_enhanceClippedColumns(x, ky, s, sizex, params);
    int lx = min((int)params->lx[500 + ky], 500);
    return (int2)(-lx, lx);
}

inline float MP_enhanceLuminance(float4 c, STRUCTTYPE Params* params) {
    return params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
}

// Unit vector of a colour; black has no direction and gives 0 instead of a division by zero.
inline float3 MP_enhanceDirection(float3 c) {
    return dot(c, c) > 0.0f ? MYNORMALIZE(c) : (float3)(0.0f, 0.0f, 0.0f);
}

inline void MP_enhanceWrite(__global unsigned short* dest, int idx, float3 out) {
    out = clamp(out, 0.0f, 1.0f) * 65535.0f;
    dest[idx] = (unsigned short)out.x;
    dest[idx + 1] = (unsigned short)out.y;
    dest[idx + 2] = (unsigned short)out.z;
}

// ---------------------------------------------------------------------------------------------------
// Kantenverstärker
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelEnhance(const uint sizex, const uint sizey, __global unsigned short* source,
                                  __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;

    float detail = params->p[1][0];
    float microdetail = params->p[2][0];
    int2 win = MP_enhanceWindow(params);
    int r = win.x;
    int s = win.y;
    float rr = 1.0f / (float)(r * r);

    float4 color0 = MP_tex2D16intNoClip(x, y, width, source);
    float lum0 = MP_enhanceLuminance(color0, params);

    float W = 0.0f;
    float U = 0.0f;
    int y2 = min(r, height - 1 - y);
    for (int ky = MP_enhanceFirstRow(y, r, s); ky <= y2; ky += s) {
        int2 cols = MP_enhanceColumns(x, ky, s, width, params);
        for (int kx = cols.x; kx <= cols.y; kx += s) {
            float4 color1 = MP_tex2D16intSeemless(x + kx, y + ky, width, height, source);
            float v = lum0 - MP_enhanceLuminance(color1, params);
            float q = fabs(v);
            float d = MP_EH_DIV(MYEXP(-(float)(kx * kx + ky * ky) * rr), q + MP_EPSILON);
            W += d;
            U += d * sign(v) * MYSQRT(q);
        }
    }
    float lumdet = W > 0.0f ? MP_EH_DIV(U, W) : 0.0f;

    float3 c0 = color0.xyz;
    float3 c1 = c0 + MP_enhanceDirection(c0) * MP_TM_MIKRO_MUL * lumdet;
    float3 c2 = c0 * (1.0f + MP_TM_MAKRO_MUL * lumdet);
    float3 cn = c1 * microdetail + c2 * (1.0f - microdetail);
    float3 colore = c0 * (1.0f - detail) + cn * detail;

    float v;
#ifdef USE_SPLINE_FROM_COEFFICIENT
    SPLINECALL
#else
    STRUCTTYPE float* k = params->p[3];
    v = MP_cubicSpline(lum0, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
#endif
    MP_enhanceWrite(dest, (y * width + x) * 3, c0 * (1.0f - v) + colore * v);
}

// ---------------------------------------------------------------------------------------------------
// Farbton Kantenverstärker
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelColorEnhance(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;

    float e = 1.0f - 0.5f * params->p[1][0];
    float microdetail = params->p[2][0];
    float3 colour = (float3)(params->p[3][2], params->p[3][3], params->p[3][4]);
    int2 win = MP_enhanceWindow(params);
    int r = win.x;
    int s = win.y;
    float rr = 1.0f / (float)(r * r);

    float4 color0 = MP_tex2D16intNoClip(x, y, width, source);
    float lum0 = MP_enhanceLuminance(color0, params);

    float W = 0.0f;
    float U = 0.0f;
    float3 colora = (float3)(0.0f, 0.0f, 0.0f);
    int y2 = min(r, height - 1 - y);
    for (int ky = MP_enhanceFirstRow(y, r, s); ky <= y2; ky += s) {
        int2 cols = MP_enhanceColumns(x, ky, s, width, params);
        for (int kx = cols.x; kx <= cols.y; kx += s) {
            float4 color1 = MP_tex2D16intSeemless(x + kx, y + ky, width, height, source);
            float v = lum0 - MP_enhanceLuminance(color1, params);
            float q = fabs(v);
            float d = MP_EH_DIV(MYEXP(-(float)(kx * kx + ky * ky) * rr), q + MP_EPSILON);
            W += d;
            // powr is undefined at 0, where the term is 0 anyway
            U += q > 0.0f ? d * sign(v) * MYPOW(q, e) : 0.0f;
            colora += d * color1.xyz;
        }
    }
    float lumsum = 0.0f;
    if (W > 0.0f) {
        lumsum = MP_EH_DIV(U, W);
        colora = colora * MP_EH_DIV(1.0f, W);
    }

    float3 c0 = color0.xyz;
    float3 c1 = c0 + MP_enhanceDirection(c0) * MP_TM_MIKRO_MUL * lumsum;
    float3 c2 = c0 * (1.0f + lumsum);
    float3 colore = c1 * microdetail + c2 * (1.0f - microdetail);

    float3 b1 = MYNORMALIZE(colour + MP_EPSILON);
    float3 b2 = MYNORMALIZE(colora + MP_EPSILON);
    float3 db = fabs(b1 - b2);
    float v = (db.x + db.y + db.z) * (1.0f / 3.0f);
    v = MYPOW(max(1.0f - v, 0.0f), 24.0f);

    MP_enhanceWrite(dest, (y * width + x) * 3, c0 * (1.0f - v) + colore * v);
}

// ---------------------------------------------------------------------------------------------------
// künstlerischer Kantenverstärker
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelArtworkEnhance(const uint sizex, const uint sizey, __global unsigned short* source,
                                         __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;

    float e = 0.5f - 0.5f * params->p[1][0] + MP_EPSILON;
    int2 win = MP_enhanceWindow(params);
    int r = win.x;
    int s = win.y;
    float rr = 1.0f / (float)(r * r);

    float4 color0 = MP_tex2D16intNoClip(x, y, width, source);
    float lum0 = MP_enhanceLuminance(color0, params);
    int y1 = MP_enhanceFirstRow(y, r, s);
    int y2 = min(r, height - 1 - y);

    // The weighted mean is summed as differences to lum0: a flat neighbourhood then gives exactly lum0,
    // where the steep power of the second window would turn rounding noise into a visible change.
    float W = 0.0f;
    float A = 0.0f;
    for (int ky = y1; ky <= y2; ky += s) {
        int2 cols = MP_enhanceColumns(x, ky, s, width, params);
        for (int kx = cols.x; kx <= cols.y; kx += s) {
            float4 color1 = MP_tex2D16intSeemless(x + kx, y + ky, width, height, source);
            float lum1 = MP_enhanceLuminance(color1, params);
            float d = MP_EH_DIV(MYEXP(-(float)(kx * kx + ky * ky) * rr), fabs(lum0 - lum1) + MP_EPSILON);
            W += d;
            A += d * (lum1 - lum0);
        }
    }
    float lumavg = W > 0.0f ? lum0 + MP_EH_DIV(A, W) : lum0;

    W = 0.0f;
    float U = 0.0f;
    for (int ky = y1; ky <= y2; ky += s) {
        int2 cols = MP_enhanceColumns(x, ky, s, width, params);
        for (int kx = cols.x; kx <= cols.y; kx += s) {
            float4 color1 = MP_tex2D16intSeemless(x + kx, y + ky, width, height, source);
            float lum1 = MP_enhanceLuminance(color1, params);
            float v = lumavg - lum1;
            float q = fabs(v);
            float d = MP_EH_DIV(MYEXP(-(float)(kx * kx + ky * ky) * rr), q + MP_EPSILON);
            W += d;
            U += q > 0.0f ? sign(v) * MYPOW(q, e + MP_EPSILON) * d : 0.0f;
        }
    }
    float lumsum = W > 0.0f ? MP_EH_DIV(U, W) : 0.0f;

    MP_enhanceWrite(dest, (y * width + x) * 3, color0.xyz * (1.0f + lumsum));
}
