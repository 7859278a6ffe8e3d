// ---------------------------------------------------------------------------------------------------
// Tone-mapping subfunctions: light compression, brightness damping, dark compression and the shared
// neighbourhood window of the tone-mapping operators. Colours keep a fourth component of 0.
// ---------------------------------------------------------------------------------------------------

// Light compression: pixels brighter than 1 - v bend towards c^q.
float4 MP_calcTMtonecompression(float4 color, float lum, float licomp) {
    float v = 0.99f * licomp + 0.01f;
    float q = 1.0f + 0.999f * licomp + 0.001f;
    float t = (lum - (1.0f - v)) / v;
    if (t > 0.0f) {
        float4 p = (float4)(MYPOW(color.x, q), MYPOW(color.y, q), MYPOW(color.z, q), 0.0f);
        color = color * (1.0f - t) + p * t;
    }
    return color;
}

// Brightness damping: bright results fall back towards the light-compressed source by l.
float4 MP_calcTMdampbrightness(float4 base, float4 colore, float4 lumkonv, float l) {
    float le = clamp(dot(lumkonv.xyz, colore.xyz), 0.0f, 1.0f);
    float k = 1.0f - l * le;
    return colore * k + base * (1.0f - k);
}

// Dark compression: pixels near luminance 0 and 1 keep the light-compressed source.
float4 MP_calcTMdarkcompression(float4 base, float4 colore, float lum) {
    float a = 2.0f * fabs(0.5f - lum);
    float a2 = a * a;
    float w = 1.0f - a2 * a2 * a2;
    return base * (1.0f - w) + colore * w;
}

// Unit vector of a colour; black has none and gives 0.
float4 MP_TMunit(float4 c) {
    float l2 = dot(c.xyz, c.xyz);
    return l2 > 0.0f ? (float4)(c.xyz * native_rsqrt(l2), 0.0f) : (float4)(0.0f);
}

// Damping, detail and dark compression in one step, the micro detail along the undamped colour.
float4 MP_calcTMdampdetdark(float4 base, float4 colore, float4 lumkonv, float l, float lumdet, float detail,
                            float microdetail, float lum) {
    float le = clamp(dot(lumkonv.xyz, colore.xyz), 0.0f, 1.0f);
    float k = 1.0f - l * le;
    float a = 2.0f * fabs(0.5f - lum);
    float a2 = a * a;
    float q6 = a2 * a2 * a2;
    float len = MYSQRT(dot(colore.xyz, colore.xyz));
    float micro = len > 0.0f ? 1.0f + MP_TM_MIKRO_MUL * lumdet / len : 1.0f;
    float g = 1.0f - detail + detail * (microdetail * micro + (1.0f - microdetail) * (1.0f + MP_TM_MAKRO_MUL * lumdet));
    float f = (1.0f - q6) * g;
    return base * (q6 + (1.0f - k) * f) + colore * (k * f);
}

// Luminance of a colour. The centre pixel and its neighbours go through this one function, so a neighbour
// of the centre's colour (the centre itself among them) differs from it by exactly 0: a rounding residue
// would enter the detail as the sign times its square root, about 1e-4.
float MP_TMluminance(float4 c, __global struct Params* params) {
    float4 lumkonv = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    return dot(lumkonv.xyz, c.xyz);
}

// What a tone-mapping window collects around a pixel.
typedef struct {
    float lumsum;    // weighted mean neighbour luminance
    float lumdet;    // weighted mean signed root of the luminance difference
    float distabs;   // weighted mean absolute luminance difference
    float distsign;  // weighted mean signed luminance difference
    float4 colora;   // (0.01 + weighted sum of the neighbour colours) / weight sum
} MP_TMwindow;

// Window radius of the tone-mapping family, lowered to a multiple of the sampling step, at least 1.
int MP_TMradius(__global struct Params* params, float slider, int* step) {
    int r0 = (int)((float)MP_MAX_TM_KERNELSIZE * slider * params->previewscalingfactor *
                   params->unit_kernel_multiplier);
    r0 = clamp(r0, 0, MP_MAX_KERNEL_HEIGHT);
    int s = max(MP_calcLoopstep(params->loopstep, r0, params), 1);
    int r = r0 - r0 % s;
    *step = s;
    return max(r, 1);
}

// The edge-preserving window of pixel (x, y): spatial weight exp(-(kx^2 + ky^2) / r^2), range weight
// 1 / (|lum0 - lum1| + 0.001). Rows are clipped; columns are clipped or, in panorama mode, wrapped.
MP_TMwindow MP_TMcollect(int x, int y, int sizex, int sizey, __global const unsigned short* source,
                         __global struct Params* params, float lum0) {
    int s;
    int r = MP_TMradius(params, params->p[0][0], &s);
    float inv_r2 = 1.0f / (float)(r * r);
    float wsum = 0.0f, lsum = 0.0f, dsum = 0.0f, asum = 0.0f, vsum = 0.0f;
    float4 csum = (float4)(0.0f);
    int y1 = -r;
    if (y + y1 < 0)
        y1 += ((-(y + y1)) + s - 1) / s * s;
    int y2 = min(r, sizey - 1 - y);
    for (int ky = y1; ky <= y2; ky += s) {
        int lx = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
        int kx = -lx;
        int x2 = lx;
        if (params->panoramamode == 0) {
            if (x + kx < 0)
                kx += ((-(x + kx)) + s - 1) / s * s;
            x2 = min(lx, sizex - 1 - x);
        }
        for (; kx <= x2; kx += s) {
            float4 color1 = MP_tex2D16intSeemless(x + kx, y + ky, sizex, sizey, source);
            float lum1 = MP_TMluminance(color1, params);
            float v = lum0 - lum1;
            float av = fabs(v);
            float d = MYEXP(-(float)(kx * kx + ky * ky) * inv_r2) / (av + MP_EPSILON);
            wsum += d;
            lsum += d * lum1;
            dsum += d * sign(v) * MYSQRT(av);
            asum += d * av;
            vsum += d * v;
            csum += d * color1;
        }
    }
    MP_TMwindow w;
    if (wsum > 0.0f) {
        float inv = 1.0f / wsum;
        w.lumsum = lsum * inv;
        w.lumdet = dsum * inv;
        w.distabs = asum * inv;
        w.distsign = vsum * inv;
        w.colora = (float4)((0.01f + csum.xyz) * inv, 0.0f);
    } else {
        // no sample reached (a footprint narrower than the step at the edge): the pixel stands alone
        float4 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
        w.lumsum = lum0;
        w.lumdet = 0.0f;
        w.distabs = 0.0f;
        w.distsign = 0.0f;
        w.colora = (float4)(c0.xyz + 0.01f, 0.0f);
    }
    return w;
}

// Steps 5 to 9: damping with l, macro and micro detail, dark compression, gradation blend, output.
void MP_TMfinish(int x, int y, int sizex, __global unsigned short* dest, __global struct Params* params,
                 float4 color0, float4 color0b, float4 colore, float lum0, float lumdet, float l) {
    float4 lumkonv = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    float detail = params->p[3][0];
    float microdetail = params->p[4][0];
    colore = MP_calcTMdampbrightness(color0b, colore, lumkonv, l);
    float4 c1 = colore + MP_TMunit(colore) * (MP_TM_MIKRO_MUL * lumdet);
    float4 c2 = colore * (1.0f + MP_TM_MAKRO_MUL * lumdet);
    float4 cn = c1 * microdetail + c2 * (1.0f - microdetail);
    colore = colore * (1.0f - detail) + cn * detail;
    colore = MP_calcTMdarkcompression(color0b, colore, lum0);
    float m = MP_cubicSplineFromCoefficients(lum0, params);
    float4 out = clamp(color0 * (1.0f - m) + colore * m, 0.0f, 1.0f) * 65535.0f;
    int idx = (y * sizex + x) * 3;
    dest[idx] = (unsigned short)out.x;
    dest[idx + 1] = (unsigned short)out.y;
    dest[idx + 2] = (unsigned short)out.z;
}

#ifdef CL_COMPILE_ALG_TONEMAPPING

// ---------------------------------------------------------------------------------------------------
// Tonemapping Surreal
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelTMmeandiff(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float4 color0 = MP_tex2D16intNoClip(x, y, (int)sizex, source);
    float lum0 = MP_TMluminance(color0, params);
    MP_TMwindow w = MP_TMcollect(x, y, (int)sizex, (int)sizey, source, params, lum0);
    float4 color0b = MP_calcTMtonecompression(color0, lum0, params->p[2][0]);
    float s = 0.99f * params->p[1][0] + 0.01f;
    float4 n = MP_TMunit(w.colora);
    float4 colore = color0b * (1.0f - s) + n * (s * (lum0 + 0.001f) / (w.lumsum + 0.001f));
    MP_TMfinish(x, y, (int)sizex, dest, params, color0, color0b, colore, lum0, w.lumdet, 0.8f);
}

// ---------------------------------------------------------------------------------------------------
// Tonemapping Mittelwert
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelTMmeanlog(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float4 color0 = MP_tex2D16intNoClip(x, y, (int)sizex, source);
    float lum0 = MP_TMluminance(color0, params);
    MP_TMwindow w = MP_TMcollect(x, y, (int)sizex, (int)sizey, source, params, lum0);
    float4 color0b = MP_calcTMtonecompression(color0, lum0, params->p[2][0]);
    float v = 0.999f * params->p[1][0] + 0.001f;
    // an unlit neighbourhood counts as log2 0.001, as the CPU table does
    float q = MYPOW(MYLOG2(1.0f + v + 0.001f) / fmax(MYLOG2(1.0f + w.lumsum), 0.001f), v);
    float4 colore = color0b * q;
    MP_TMfinish(x, y, (int)sizex, dest, params, color0, color0b, colore, lum0, w.lumdet, 0.8f);
}

// ---------------------------------------------------------------------------------------------------
// Tonemapping Quotient
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelTMmeanlin(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float4 color0 = MP_tex2D16intNoClip(x, y, (int)sizex, source);
    float lum0 = MP_TMluminance(color0, params);
    MP_TMwindow w = MP_TMcollect(x, y, (int)sizex, (int)sizey, source, params, lum0);
    float4 color0b = MP_calcTMtonecompression(color0, lum0, params->p[2][0]);
    float s = params->p[1][0];
    float v = clamp(w.lumsum - w.lumdet, 0.0f, 1.0f);
    float4 n = MP_TMunit(color0b + (float4)(0.001f, 0.001f, 0.001f, 0.0f));
    float4 c = n * ((lum0 + 1.0f) / (v + 1.0f));
    float4 colore = c * s + color0b * (1.0f - s);
    MP_TMfinish(x, y, (int)sizex, dest, params, color0, color0b, colore, lum0, w.lumdet, 0.8f);
}

// ---------------------------------------------------------------------------------------------------
// Tonemapping Mittelwert-Exponent
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelTMmeanexp(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float4 color0 = MP_tex2D16intNoClip(x, y, (int)sizex, source);
    float lum0 = MP_TMluminance(color0, params);
    MP_TMwindow w = MP_TMcollect(x, y, (int)sizex, (int)sizey, source, params, lum0);
    float4 color0b = MP_calcTMtonecompression(color0, lum0, params->p[2][0]);
    float v = 0.999f * params->p[1][0] + 0.001f;
    // an unlit neighbourhood leaves the pixel unscaled
    float q = w.lumsum > 0.0f ? MYPOW((lum0 + v) / (2.0f * w.lumsum), 1.5f * v) : 1.0f;
    float4 colore = color0b * q;
    MP_TMfinish(x, y, (int)sizex, dest, params, color0, color0b, colore, lum0, w.lumdet, 0.8f);
}

// ---------------------------------------------------------------------------------------------------
// Tonemapping Fattal
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelTMfattal(const uint sizex, const uint sizey, __global unsigned short* source,
                                   __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float4 color0 = MP_tex2D16intNoClip(x, y, (int)sizex, source);
    float lum0 = MP_TMluminance(color0, params);
    MP_TMwindow w = MP_TMcollect(x, y, (int)sizex, (int)sizey, source, params, lum0);
    float4 color0b = MP_calcTMtonecompression(color0, lum0, params->p[2][0]);
    float s = params->p[1][0];
    float f = 0.0f;
    if (w.lumsum > 0.0f && s > 0.0f)
        f = s / w.lumsum * MYPOW(w.lumsum / s, w.distabs + 0.05f);
    float4 colore = color0b * (1.0f - s) + color0b * (s * f);
    MP_TMfinish(x, y, (int)sizex, dest, params, color0, color0b, colore, lum0, w.lumdet, 0.9f);
}

// ---------------------------------------------------------------------------------------------------
// Tonemapping Gradient-Luminanz
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelTMgradlum(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float4 color0 = MP_tex2D16intNoClip(x, y, (int)sizex, source);
    float lum0 = MP_TMluminance(color0, params);
    MP_TMwindow w = MP_TMcollect(x, y, (int)sizex, (int)sizey, source, params, lum0);
    float4 color0b = MP_calcTMtonecompression(color0, lum0, params->p[2][0]);
    float tm = 0.99f * params->p[1][0];
    float g = w.lumsum / (lum0 + 0.01f) * w.distabs;
    float4 base = color0b * (1.0f - tm) + color0b * (0.75f / (lum0 + 0.01f) * tm);
    float4 colore = base * (1.0f - g) + MP_TMunit(color0b) * g;
    MP_TMfinish(x, y, (int)sizex, dest, params, color0, color0b, colore, lum0, w.lumdet, 0.8f);
}

// ---------------------------------------------------------------------------------------------------
// Tonemapping Konstanter Gradient
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelTMconstgradlum(const uint sizex, const uint sizey, __global unsigned short* source,
                                         __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float4 color0 = MP_tex2D16intNoClip(x, y, (int)sizex, source);
    float lum0 = MP_TMluminance(color0, params);
    MP_TMwindow w = MP_TMcollect(x, y, (int)sizex, (int)sizey, source, params, lum0);
    float4 color0b = MP_calcTMtonecompression(color0, lum0, params->p[2][0]);
    float s = params->p[1][0];
    float g = MYSQRT(MYSQRT(w.distabs));
    float4 inner = color0b * g + color0b * ((1.0f - g) * 0.75f / (w.lumsum + 0.01f));
    float4 colore = color0b * (1.0f - s) + inner * s;
    MP_TMfinish(x, y, (int)sizex, dest, params, color0, color0b, colore, lum0, w.lumdet, 0.8f);
}

// ---------------------------------------------------------------------------------------------------
// Tonemapping Sigmoid
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelTMsigmoid(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float4 color0 = MP_tex2D16intNoClip(x, y, (int)sizex, source);
    float lum0 = MP_TMluminance(color0, params);
    MP_TMwindow w = MP_TMcollect(x, y, (int)sizex, (int)sizey, source, params, lum0);
    float4 color0b = MP_calcTMtonecompression(color0, lum0, params->p[2][0]);
    float s = params->p[1][0];
    float alpha = 4.0f * w.distsign;
    float beta = 0.25f;
    float sd = MYEXP(alpha / beta);
    float sc = 1.0f / beta;
    float sx = 2.0f * MYLOG2(lum0 + 1.0f) - 1.0f;
    float v = 1.0f / (1.0f + sd * MYEXP(-sc * sx));
    float4 n = MP_TMunit(color0b + (float4)(0.001f, 0.001f, 0.001f, 0.0f));
    float4 cn = (n + color0b) * 0.5f;
    float4 colore = color0b * (1.0f - s) + cn * (s * lum0 / v);
    MP_TMfinish(x, y, (int)sizex, dest, params, color0, color0b, colore, lum0, w.lumdet, 0.8f);
}

// ---------------------------------------------------------------------------------------------------
// Tonemapping Mittelwert-Gradient
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelTMlummeangrad(const uint sizex, const uint sizey, __global unsigned short* source,
                                        __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float4 color0 = MP_tex2D16intNoClip(x, y, (int)sizex, source);
    float lum0 = MP_TMluminance(color0, params);
    MP_TMwindow w = MP_TMcollect(x, y, (int)sizex, (int)sizey, source, params, lum0);
    float4 color0b = MP_calcTMtonecompression(color0, lum0, params->p[2][0]);
    float s = params->p[1][0];
    float term = sign(w.distsign) * MYPOW(fabs(w.distsign), 1.0f - 0.5f * s);
    float4 colore = color0b * (1.0f - s) + color0b * (s * (1.0f / (w.lumsum + 0.01f) + term));
    MP_TMfinish(x, y, (int)sizex, dest, params, color0, color0b, colore, lum0, w.lumdet, 0.8f);
}

// ---------------------------------------------------------------------------------------------------
// Tonemapping Intensiv
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelTMintense(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float4 color0 = MP_tex2D16intNoClip(x, y, (int)sizex, source);
    float lum0 = MP_TMluminance(color0, params);
    MP_TMwindow w = MP_TMcollect(x, y, (int)sizex, (int)sizey, source, params, lum0);
    float4 base = MP_calcTMtonecompression(color0, lum0, params->p[2][0]);
    float s = params->p[1][0];
    float q = lum0 > 0.0f ? (s * 0.4f + 0.1f) / lum0 * 1.5f : 0.0f;
    float g = fmax(1.0f - s * 0.25f - w.lumdet, 0.001f);
    float4 out = base * q;
    out = (float4)(MYPOW(out.x, g), MYPOW(out.y, g), MYPOW(out.z, g), 0.0f);
    MP_TMfinish(x, y, (int)sizex, dest, params, color0, base, out, lum0, w.lumdet, 0.9f);
}

#endif
