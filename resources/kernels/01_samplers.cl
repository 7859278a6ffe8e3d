// Texture samplers. Images are 16-bit RGB, three samples per pixel, rows without gaps; results are the
// channels in 0..1 with a fourth component of 0.

// Pixel (x, y); the caller keeps the coordinates inside the image.
float4 MP_tex2D16intNoClip(int x, int y, int sizex, __global const unsigned short* texture) {
    float3 c = convert_float3(vload3(y * sizex + x, texture)) * (1.0f / 65535.0f);
    return (float4)(c, 0.0f);
}

// pixel(x1, y1) - pixel(x2, y2), formed on the 16-bit values; may be negative.
float4 MP_tex2D16intdiffNoClip(int x1, int y1, int x2, int y2, int sizex,
                               __global const unsigned short* texture) {
    float3 c1 = convert_float3(vload3(y1 * sizex + x1, texture));
    float3 c2 = convert_float3(vload3(y2 * sizex + x2, texture));
    return (float4)((c1 - c2) * (1.0f / 65535.0f), 0.0f);
}

// Horizontal wrap by one image width for the panorama mode; rows are the caller's business. A coordinate
// still outside after the wrap (a neighbourhood wider than the image) reads the nearest edge pixel
// rather than memory outside the buffer.
float4 MP_tex2D16intSeemless(int x, int y, int sizex, int sizey, __global const unsigned short* texture) {
    if (x < 0)
        x += sizex;
    else if (x >= sizex)
        x -= sizex;
#ifdef MP_PANORAMA_VERTIKAL
    if (y < 0)
        y += sizey;
    else if (y >= sizey)
        y -= sizey;
#endif
    x = clamp(x, 0, sizex - 1);
    y = clamp(y, 0, sizey - 1);
    return MP_tex2D16intNoClip(x, y, sizex, texture);
}

// Bilinear sample; each corner index is clamped to the image, so outside it the edge colour results.
float4 MP_tex2D16intBilinear(float x, float y, int sizex, int sizey, __global const unsigned short* texture) {
    float fx = floor(x);
    float fy = floor(y);
    int x0 = clamp(convert_int_sat(fx), 0, sizex - 1);
    int x1 = clamp(convert_int_sat(floor(x + 1.0f)), 0, sizex - 1);
    int y0 = clamp(convert_int_sat(fy), 0, sizey - 1);
    int y1 = clamp(convert_int_sat(floor(y + 1.0f)), 0, sizey - 1);
    float4 c00 = MP_tex2D16intNoClip(x0, y0, sizex, texture);
    float4 c10 = MP_tex2D16intNoClip(x1, y0, sizex, texture);
    float4 c01 = MP_tex2D16intNoClip(x0, y1, sizex, texture);
    float4 c11 = MP_tex2D16intNoClip(x1, y1, sizex, texture);
    float dy = y - fy;
    float dx = x - fx;
    float4 left = c00 * (1.0f - dy) + c01 * dy;
    float4 right = c10 * (1.0f - dy) + c11 * dy;
    return left * (1.0f - dx) + right * dx;
}

// Pixel (x, y) with each index wrapped by one image size in both directions (and clamped after that).
float4 MP_tex2D16intForBilinearSeemless(int x, int y, int sizex, int sizey,
                                        __global const unsigned short* texture) {
    if (x < 0)
        x += sizex;
    else if (x >= sizex)
        x -= sizex;
    if (y < 0)
        y += sizey;
    else if (y >= sizey)
        y -= sizey;
    x = clamp(x, 0, sizex - 1);
    y = clamp(y, 0, sizey - 1);
    return MP_tex2D16intNoClip(x, y, sizex, texture);
}

// Bilinear sample that wraps around at all four edges.
float4 MP_tex2D16intBilinearSeemless(float x, float y, int sizex, int sizey,
                                     __global const unsigned short* texture) {
    float fx = floor(x);
    float fy = floor(y);
    int x0 = convert_int_sat(fx);
    int x1 = convert_int_sat(floor(x + 1.0f));
    int y0 = convert_int_sat(fy);
    int y1 = convert_int_sat(floor(y + 1.0f));
    float4 c00 = MP_tex2D16intForBilinearSeemless(x0, y0, sizex, sizey, texture);
    float4 c10 = MP_tex2D16intForBilinearSeemless(x1, y0, sizex, sizey, texture);
    float4 c01 = MP_tex2D16intForBilinearSeemless(x0, y1, sizex, sizey, texture);
    float4 c11 = MP_tex2D16intForBilinearSeemless(x1, y1, sizex, sizey, texture);
    float dy = y - fy;
    float dx = x - fx;
    float4 left = c00 * (1.0f - dy) + c01 * dy;
    float4 right = c10 * (1.0f - dy) + c11 * dy;
    return left * (1.0f - dx) + right * dx;
}

// Six-point gradation spline: a natural cubic spline whose outer knots sit at -0.01 and 1.01, so the
// whole input range lies on the curve. Zero denominators (coinciding knots) become 0.001.
float MP_cubicSplineEvaluate(float x, const float* a, const float* b, const float* c, const float* d,
                             const float* xp) {
    int idx = 1;
    for (int i = 1; i <= 6; i++) {
        if (x >= xp[i]) idx = i;
    }
    float t = x - xp[idx];
    return ((d[idx] * t + c[idx]) * t + b[idx]) * t + a[idx];
}

// The record's spline (coefficients from the host) at x, clamped to 0..1.
float MP_cubicSplineFromCoefficients(float x, STRUCTTYPE Params* params) {
    int idx = 1;
    for (int i = 1; i <= 6; i++) {
        if (x >= params->xp[i]) idx = i;
    }
    float t = x - params->xp[idx];
    float v = ((params->d[idx] * t + params->c[idx]) * t + params->b[idx]) * t + params->a[idx];
    return clamp(v, 0.0f, 1.0f);
}

// The spline through the six points at x, clamped to 0..1; the coefficients are computed per call.
float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6) {
    float xp[7];
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float t[7];
    float alpha[7];
    float l[7];
    float u[7];
    float z[7];
    xp[0] = 0.0f;
    xp[1] = -0.01f;
    xp[2] = x2;
    xp[3] = x3;
    xp[4] = x4;
    xp[5] = x5;
    xp[6] = 1.01f;
    a[0] = 0.0f;
    a[1] = y1;
    a[2] = y2;
    a[3] = y3;
    a[4] = y4;
    a[5] = y5;
    a[6] = y6;
    for (int i = 1; i < 6; i++)
        t[i] = xp[i + 1] - xp[i];
    for (int i = 2; i < 6; i++) {
        float den = t[i] * t[i - 1];
        if (den == 0.0f) den = 0.001f;
        alpha[i] = 3.0f * (a[i + 1] * t[i - 1] - a[i] * (xp[i + 1] - xp[i - 1]) + a[i - 1] * t[i]) / den;
    }
    l[1] = 1.0f;
    u[1] = 0.0f;
    z[1] = 0.0f;
    for (int i = 2; i < 6; i++) {
        l[i] = 2.0f * (xp[i + 1] - xp[i - 1]) - t[i - 1] * u[i - 1];
        if (l[i] == 0.0f) l[i] = 0.001f;
        u[i] = t[i] / l[i];
        z[i] = (alpha[i] - t[i - 1] * z[i - 1]) / l[i];
    }
    b[6] = 0.0f;
    c[6] = 0.0f;
    d[6] = 0.0f;
    for (int j = 5; j >= 1; j--) {
        c[j] = z[j] - u[j] * c[j + 1];
        if (t[j] == 0.0f) t[j] = 0.001f;
        b[j] = (a[j + 1] - a[j]) / t[j] - t[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
        d[j] = (c[j + 1] - c[j]) / (3.0f * t[j]);
    }
    return clamp(MP_cubicSplineEvaluate(x, a, b, c, d, xp), 0.0f, 1.0f);
}

// Colour of a black-body temperature in kelvin, each channel in 0..1 raised to MP_WB_EXPONENT. Every
// channel tends to 0 towards 0 K, where the logarithm fails, so 0 K and below give black.
float4 GetRGBFromTemperatur(float t) {
    if (!(t > 0.0f)) return (float4)(0.0f, 0.0f, 0.0f, 0.0f);
    float a = MYPOW(t, -1.5f);
    float l = MYLOG(t);
    float red = t >= 800.0f ? 56100000.0f * a + 148.0f : 36.09f * l - 2204.0f;
    float green = t > 6500.0f ? 35200000.0f * a + 184.0f : 100.04f * l - 623.6f;
    float blue = 194.18f * l - 1448.6f;
    float3 c = clamp((float3)(red, green, blue), 0.0f, 255.0f) * (1.0f / 255.0f);
    return (float4)(MYPOW(c.x, MP_WB_EXPONENT), MYPOW(c.y, MP_WB_EXPONENT), MYPOW(c.z, MP_WB_EXPONENT), 0.0f);
}

// ---------------------------------------------------------------------------------------------------
// Superquadric
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelSuperquadric(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    // A superquadric shape of the given sizes, exponent, sharpness and intensity around a centre; the
    // input pixel does not contribute.
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;

    float sizeh = params->p[0][0];
    float sizev = params->p[1][0];
    float sharpness = (1.0f - params->p[2][0]) * (2.0f - 0.001f) + 0.001f;
    float shape = params->p[3][0];
    float intensity = params->p[4][0];
    float cx = params->p[5][0] * (float)sizex;
    float cy = params->p[5][1] * (float)sizey;

    float q = shape * (1.0f - 0.001f) + 0.001f;
    float e;
    if (q < 0.5f) {
        e = shape * 2.0f + 1.0f;
    } else {
        float s = (shape - 0.5f) * 8.0f;
        e = s * s + 2.0f;
    }

    float dx = fabs((float)x - cx) / ((float)sizex * sizeh);
    float dy = fabs((float)y - cy) / ((float)sizey * sizev);
    float len = MYPOW(dx, e) + MYPOW(dy, e);
    float v = 0.0f;
    if (len <= 1.0f) {
        float edge = MYPOW(len, 1.0f / (e * MP_GEOMETRY_SHARPNESS_EXP + (1.0f - MP_GEOMETRY_SHARPNESS_EXP)));
        v = MYPOW(1.0f - edge, sharpness) * intensity;
    }
    unsigned short out = (unsigned short)(clamp(v, 0.0f, 1.0f) * 65535.0f);
    int idx = (y * (int)sizex + x) * 3;
    dest[idx] = out;
    dest[idx + 1] = out;
    dest[idx + 2] = out;
}

// ---------------------------------------------------------------------------------------------------
// The numbers sRGB gives a pixel of a wide working space
// ---------------------------------------------------------------------------------------------------
// sRGB's curve on a linear value, odd about 0 and continued beyond 1 (a colour outside sRGB keeps its
// numbers below 0 or above 1), and its inverse.
inline float MP_srgbEncode(float v) {
    float a = fabs(v);
    float e = a <= 0.0031308f ? 12.92f * a : 1.055f * pow(a, 1.0f / 2.4f) - 0.055f;
    return v < 0.0f ? -e : e;
}
inline float MP_srgbDecode(float v) {
    float a = fabs(v);
    float d = a <= 0.04045f ? a / 12.92f : pow((a + 0.055f) / 1.055f, 2.4f);
    return v < 0.0f ? -d : d;
}

// Whether the record carries how the picture's numbers become sRGB's (a wide working space): the kernels
// whose constants are colours seen on the screen then act on sRGB's numbers.
inline int MP_screenNumbers(STRUCTTYPE Params* params) {
    return params->p[MP_SCREEN_ROW][MP_SCREEN_AT] == 1.0f && params->p[MP_SCREEN_ROW][MP_SCREEN_AT + 1] > 0.0f;
}

// A pixel's channels as the space's linear light, as sRGB's linear light, and sRGB's linear light as the
// space's.
inline float3 MP_spaceLinearOf(float3 c, STRUCTTYPE Params* params) {
    float g = params->p[MP_SCREEN_ROW][MP_SCREEN_AT + 1];
    return (float3)(pow(c.x, g), pow(c.y, g), pow(c.z, g));
}

inline float3 MP_screenLinear(float3 c, STRUCTTYPE Params* params) {
    STRUCTTYPE float* s = params->p[MP_SCREEN_ROW] + MP_SCREEN_AT;
    float3 l = MP_spaceLinearOf(c, params);
    return (float3)(s[2] * l.x + s[3] * l.y + s[4] * l.z, s[5] * l.x + s[6] * l.y + s[7] * l.z,
                    s[8] * l.x + s[9] * l.y + s[10] * l.z);
}

inline float3 MP_spaceLinear(float3 l, STRUCTTYPE Params* params) {
    STRUCTTYPE float* s = params->p[MP_SCREEN_ROW] + MP_SCREEN_AT;
    return (float3)(s[11] * l.x + s[12] * l.y + s[13] * l.z, s[14] * l.x + s[15] * l.y + s[16] * l.z,
                    s[17] * l.x + s[18] * l.y + s[19] * l.z);
}

inline float3 MP_screenDecode(float3 n) {
    return (float3)(MP_srgbDecode(n.x), MP_srgbDecode(n.y), MP_srgbDecode(n.z));
}

// A pixel's channels as sRGB's numbers.
inline float3 MP_toScreen(float3 c, STRUCTTYPE Params* params) {
    float3 s = MP_screenLinear(c, params);
    return (float3)(MP_srgbEncode(s.x), MP_srgbEncode(s.y), MP_srgbEncode(s.z));
}

// sRGB's numbers back as the picture's channels (not clamped).
inline float3 MP_fromScreen(float3 n, STRUCTTYPE Params* params) {
    float g = 1.0f / params->p[MP_SCREEN_ROW][MP_SCREEN_AT + 1];
    float3 v = fmax(MP_spaceLinear(MP_screenDecode(n), params), (float3)(0.0f));
    return (float3)(pow(v.x, g), pow(v.y, g), pow(v.z, g));
}

// A result clamped to 0..1 as in sRGB's numbers, never further out than the value it came from.
inline float3 MP_clampAsScreen(float3 v, float3 was) {
    return clamp(v, fmin(was, (float3)(0.0f)), fmax(was, (float3)(1.0f)));
}

// The kernels whose hues or colours are colours seen on the screen run on a picture of a wide working space
// between these two passes: the first brings the source into sRGB's numbers, clamped to sRGB, for the
// kernel to read; the second brings the kernel's result back in place, and the keeping form adds the part
// of a colour beyond sRGB that the clamp took off (read from the untouched source).
__kernel void MP_screenNumbersIn(const uint sizex, const uint sizey, __global unsigned short* source,
                                 __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    float3 n = MP_toScreen(MP_tex2D16intNoClip(x, y, sizex, source).xyz, params);
    vstore3(convert_ushort3_sat_rte(clamp(n, 0.0f, 1.0f) * 65535.0f), y * (int)sizex + x, dest);
}

inline void MP_screenNumbersBack(const uint sizex, const uint sizey, __global unsigned short* source,
                                 __global unsigned short* dest, __global struct Params* params, int keeping) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    float3 beyond = (float3)(0.0f);
    if (keeping) {
        float3 c = MP_tex2D16intNoClip(x, y, sizex, source).xyz;
        beyond = MP_spaceLinearOf(c, params) - MP_spaceLinear(MP_screenDecode(clamp(MP_toScreen(c, params), 0.0f, 1.0f)), params);
    }
    float g = 1.0f / params->p[MP_SCREEN_ROW][MP_SCREEN_AT + 1];
    float3 v = MP_spaceLinear(MP_screenDecode(MP_tex2D16intNoClip(x, y, sizex, dest).xyz), params) + beyond;
    v = fmax(v, (float3)(0.0f));
    v = (float3)(pow(v.x, g), pow(v.y, g), pow(v.z, g));
    vstore3(convert_ushort3_sat_rte(clamp(v, 0.0f, 1.0f) * 65535.0f), y * (int)sizex + x, dest);
}

__kernel void MP_screenNumbersOut(const uint sizex, const uint sizey, __global unsigned short* source,
                                  __global unsigned short* dest, __global struct Params* params) {
    MP_screenNumbersBack(sizex, sizey, source, dest, params, 0);
}

__kernel void MP_screenNumbersOutKeeping(const uint sizex, const uint sizey, __global unsigned short* source,
                                         __global unsigned short* dest, __global struct Params* params) {
    MP_screenNumbersBack(sizex, sizey, source, dest, params, 1);
}
