// ---------------------------------------------------------------------------------------------------
// Detail and small-window noise reduction: shared helpers
// ---------------------------------------------------------------------------------------------------

// Luminance of a colour in 0..1 with the record's weights.
inline float MP_detailLum(float4 c, __global struct Params* params) {
    return c.x * params->lumr + c.y * params->lumg + c.z * params->lumb;
}

// Pixel (x, y) with the column clamped into the image and the row clamped as well.
inline float4 MP_detailClamped(int x, int y, int sizex, int sizey, __global const unsigned short* texture) {
    return MP_tex2D16intNoClip(clamp(x, 0, sizex - 1), clamp(y, 0, sizey - 1), sizex, texture);
}

// Element n / 2 of the sorted values; nine values through the exact median network, the smaller border
// windows sorted completely so that the middle element is their median too.
inline float MP_detailMedian(float* p, int n) {
    if (n == 9) {
        float t;
#define MP_DETAIL_SORT2(a, b) { if (p[a] > p[b]) { t = p[a]; p[a] = p[b]; p[b] = t; } }
        MP_DETAIL_SORT2(1, 2) MP_DETAIL_SORT2(4, 5) MP_DETAIL_SORT2(7, 8)
        MP_DETAIL_SORT2(0, 1) MP_DETAIL_SORT2(3, 4) MP_DETAIL_SORT2(6, 7)
        MP_DETAIL_SORT2(1, 2) MP_DETAIL_SORT2(4, 5) MP_DETAIL_SORT2(7, 8)
        MP_DETAIL_SORT2(0, 3) MP_DETAIL_SORT2(5, 8) MP_DETAIL_SORT2(4, 7)
        MP_DETAIL_SORT2(3, 6) MP_DETAIL_SORT2(1, 4) MP_DETAIL_SORT2(2, 5)
        MP_DETAIL_SORT2(4, 7) MP_DETAIL_SORT2(4, 2) MP_DETAIL_SORT2(6, 4)
        MP_DETAIL_SORT2(4, 2)
#undef MP_DETAIL_SORT2
        return p[4];
    }
    for (int i = 1; i < n; i++) {
        float v = p[i];
        int j = i - 1;
        while (j >= 0 && p[j] > v) {
            p[j + 1] = p[j];
            j--;
        }
        p[j + 1] = v;
    }
    return p[n / 2];
}

// ---------------------------------------------------------------------------------------------------
// Sharpen
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelSharpen(const uint sizex, const uint sizey, __global unsigned short* source,
                                  __global unsigned short* dest, __global struct Params* params) {
    // Stretches the pixel's luminance between the darkest and brightest of its neighbourhood, faded out
    // in flat regions, scaled by the strength and the masking curve.
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    float t = params->p[0][0];
    float4 c0 = MP_tex2D16intNoClip(x, y, w, source);
    float lum0 = MP_detailLum(c0, params);
    float lmin = 1.0f;
    float lmax = 0.0f;
    for (int ky = -1; ky <= 1; ky++) {
        int yy = y + ky;
        if (yy < 0 || yy >= h) continue;
        int lx = params->lx[500 + ky];
        for (int kx = -lx; kx <= lx; kx++) {
            int xx = x + kx;
            float4 c;
            if (params->panoramamode) {
                c = MP_tex2D16intSeemless(xx, yy, w, h, source);
            } else {
                if (xx < 0 || xx >= w) continue;
                c = MP_tex2D16intNoClip(xx, yy, w, source);
            }
            float l = MP_detailLum(c, params);
            lmin = min(lmin, l);
            lmax = max(lmax, l);
        }
    }
    float4 f = c0;
    if (lmax - lmin > 0.0f) {
        float q = min((lmax - lmin) * 20.0f, 1.0f);
        float lmin2 = lmin * 0.5f;
        float lmax2 = 0.5f + lmax * 0.5f;
        float v = (lum0 - lmin2) / (lmax2 - lmin2);
        float4 s = c0 * (v / (lum0 + 0.001f));
        f = s * q + c0 * (1.0f - q);
        f = f * t + c0 * (1.0f - t);
    }
    float m = MP_cubicSplineFromCoefficients(lum0, params);
    float4 o = c0 * (1.0f - m) + f * m;
    vstore3(convert_ushort3(clamp(o.xyz, 0.0f, 1.0f) * 65535.0f), y * w + x, dest);
}

// ---------------------------------------------------------------------------------------------------
// SubSharpen
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelSubSharpen(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    // The internal sharpening pass of the detail iterations: the pixel's luminance is stretched between
    // its scaled neighbourhood extremes by the intensity.
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    float in = params->p[0][0];
    float s = params->p[1][0];
    float4 c0 = MP_tex2D16intNoClip(x, y, w, source);
    float l0 = MP_detailLum(c0, params);
    float lmin = l0;
    float lmax = l0;
    for (int ky = -1; ky <= 1; ky++) {
        for (int kx = -1; kx <= 1; kx++) {
            float l = MP_detailLum(MP_detailClamped(x + kx, y + ky, w, h, source), params);
            lmin = min(lmin, l);
            lmax = max(lmax, l);
        }
    }
    float lo = ((1.0f - s) * l0 + s * lmin) * 0.5f;
    float hi = ((1.0f - s) * l0 + s * lmax) * 0.5f + 0.5f;
    float factor = 1.0f - in + (l0 - lo) / ((hi - lo) * (l0 + 0.001f)) * in;
    vstore3(convert_ushort3(clamp(c0.xyz * factor, 0.0f, 1.0f) * 65535.0f), y * w + x, dest);
}

// ---------------------------------------------------------------------------------------------------
// DeNoiseMedian
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelDeNoiseMedian(const uint sizex, const uint sizey, __global unsigned short* source,
                                        __global unsigned short* dest, __global struct Params* params) {
    // Per-channel median of the 3 x 3 neighbourhood (cut at the image, columns wrapped in panorama mode),
    // mixed with the pixel by the strength and the masking curve.
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    float s = params->p[0][0];
    float4 c0 = MP_tex2D16intNoClip(x, y, w, source);
    float lum0 = MP_detailLum(c0, params);
    float r[9];
    float g[9];
    float b[9];
    int n = 0;
    for (int ky = -1; ky <= 1; ky++) {
        int yy = y + ky;
        if (yy < 0 || yy >= h) continue;
        for (int kx = -1; kx <= 1; kx++) {
            int xx = x + kx;
            float4 c;
            if (params->panoramamode) {
                c = MP_tex2D16intSeemless(xx, yy, w, h, source);
            } else {
                if (xx < 0 || xx >= w) continue;
                c = MP_tex2D16intNoClip(xx, yy, w, source);
            }
            r[n] = c.x;
            g[n] = c.y;
            b[n] = c.z;
            n++;
        }
    }
    float3 med = (float3)(MP_detailMedian(r, n), MP_detailMedian(g, n), MP_detailMedian(b, n));
    float m = MP_cubicSplineFromCoefficients(lum0, params);
    float3 o = (1.0f - m) * c0.xyz + (med * s + c0.xyz * (1.0f - s)) * m;
    vstore3(convert_ushort3(clamp(o, 0.0f, 1.0f) * 65535.0f), y * w + x, dest);
}

// ---------------------------------------------------------------------------------------------------
// DeNoiseAverage
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelDeNoiseAverage(const uint sizex, const uint sizey, __global unsigned short* source,
                                         __global unsigned short* dest, __global struct Params* params) {
    // The neighbourhood's mean, taken in proportion to how little the neighbours' luminances differ from
    // the pixel's: flat areas are averaged, edges kept.
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    float e = params->p[0][0] + 0.001f;
    float4 c0 = MP_tex2D16intNoClip(x, y, w, source);
    float lum0 = MP_detailLum(c0, params);
    float4 sum = (float4)(0.0f);
    float lumsum = 0.0f;
    int n = 0;
    for (int ky = -1; ky <= 1; ky++) {
        int yy = y + ky;
        if (yy < 0 || yy >= h) continue;
        for (int kx = -1; kx <= 1; kx++) {
            int xx = x + kx;
            float4 c;
            if (params->panoramamode) {
                c = MP_tex2D16intSeemless(xx, yy, w, h, source);
            } else {
                if (xx < 0 || xx >= w) continue;
                c = MP_tex2D16intNoClip(xx, yy, w, source);
            }
            float d = fabs(lum0 - MP_detailLum(c, params));
            lumsum += d > 0.0f ? MYPOW(d, e) : 0.0f;
            sum += c;
            n++;
        }
    }
    float inv = 1.0f / (float)n;
    lumsum *= inv;
    float4 avg = sum * inv;
    float m = MP_cubicSplineFromCoefficients(lum0, params);
    float4 o = c0 * (1.0f - m) + (c0 * lumsum + avg * (1.0f - lumsum)) * m;
    vstore3(convert_ushort3(clamp(o.xyz, 0.0f, 1.0f) * 65535.0f), y * w + x, dest);
}

// ---------------------------------------------------------------------------------------------------
// SubDeNoiseAverage
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelSubDeNoiseAverage(const uint sizex, const uint sizey,
                                            __global unsigned short* source, __global unsigned short* dest,
                                            __global struct Params* params) {
    // The internal smoothing pass of the detail iterations: a luminance-adaptive mix of the pixel with
    // the mean of its nine neighbours (clamped into the image), weighted by the intensity.
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    float in = params->p[0][0];
    float s = params->p[1][0];
    float4 c0 = MP_tex2D16intNoClip(x, y, w, source);
    float l0 = MP_detailLum(c0, params);
    float4 sum = (float4)(0.0f);
    for (int ky = -1; ky <= 1; ky++)
        for (int kx = -1; kx <= 1; kx++)
            sum += MP_detailClamped(x + kx, y + ky, w, h, source);
    float lum1 = MP_detailLum(sum, params) / 9.0f;
    lum1 = l0 * (1.0f - s) + lum1 * s;
    float ls = fabs(l0 - lum1 / 9.0f) / 9.0f;
    float wa = s * (1.0f - ls) * in / 9.0f;
    float wb = ((1.0f - s) * (1.0f - ls) + ls) * in + (1.0f - in);
    float4 o = sum * wa + c0 * wb;
    vstore3(convert_ushort3(clamp(o.xyz, 0.0f, 1.0f) * 65535.0f), y * w + x, dest);
}

// ---------------------------------------------------------------------------------------------------
// DeNoiseMinMax
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelDeNoiseMinMax(const uint sizex, const uint sizey, __global unsigned short* source,
                                        __global unsigned short* dest, __global struct Params* params) {
    // Scales the pixel towards the mean luminance of a nearly flat neighbourhood; the correction fades
    // out as the spread between its darkest and brightest neighbour grows. One factor for all channels.
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    float t = MYPOW(params->p[0][0], 0.25f) * 0.99f;
    float t4 = MYPOW(t, 4.0f);
    float tq = MYPOW(t, 0.25f);
    float4 c0 = MP_tex2D16intNoClip(x, y, w, source);
    float lum0 = MP_detailLum(c0, params);
    float lmin = 1.0f;
    float lmax = 0.0f;
    float luma = 0.0f;
    int n = 0;
    for (int ky = -1; ky <= 1; ky++) {
        int yy = y + ky;
        if (yy < 0 || yy >= h) continue;
        int lx = params->lx[500 + ky];
        for (int kx = -lx; kx <= lx; kx++) {
            int xx = x + kx;
            float4 c;
            if (params->panoramamode) {
                c = MP_tex2D16intSeemless(xx, yy, w, h, source);
            } else {
                if (xx < 0 || xx >= w) continue;
                c = MP_tex2D16intNoClip(xx, yy, w, source);
            }
            float l = MP_detailLum(c, params);
            lmin = min(lmin, l);
            lmax = max(lmax, l);
            luma += l;
            n++;
        }
    }
    float4 res = c0;
    if (lmax - lmin > 0.0f) {
        luma /= (float)n;
        float q = 1.0f - min((lmax - lmin) * (1.0f + (1.0f - t4) * 10.0f), 1.0f);
        float v = luma / (lum0 + 0.001f);
        float4 f = c0 * v * q + c0 * (1.0f - q);
        res = c0 * (1.0f - tq) + f * tq;
    }
    float m = MP_cubicSplineFromCoefficients(lum0, params);
    float4 o = c0 * (1.0f - m) + res * m;
    vstore3(convert_ushort3(clamp(o.xyz, 0.0f, 1.0f) * 65535.0f), y * w + x, dest);
}
