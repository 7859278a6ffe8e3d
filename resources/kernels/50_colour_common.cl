
// ---------------------------------------------------------------------------------------------------
// Exposure and colour kernels: shared pieces
// ---------------------------------------------------------------------------------------------------

#define MP_COLOUR_PIXEL                                                                                    \
    int x = get_global_id(0);                                                                              \
    int y = get_global_id(1);                                                                              \
    if (x >= (int)sizex || y >= (int)sizey)                                                                \
        return;                                                                                            \
    float3 c = MP_tex2D16intNoClip(x, y, sizex, source).xyz;

inline float MP_colourLum(float3 c, STRUCTTYPE Params* params) {
    return params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
}

// Writes a colour clamped to 0..1, times 65535, truncated.
inline void MP_colourWrite(float3 c, int x, int y, uint sizex, __global unsigned short* dest) {
    vstore3(convert_ushort3(clamp(c, 0.0f, 1.0f) * 65535.0f), y * (int)sizex + x, dest);
}

// Correction factors of a temperature: 1 + mean of the white factors - the channel's own.
inline float3 MP_temperatureFactors(float kelvin) {
    float4 w = GetRGBFromTemperatur(kelvin);
    float m = (w.x + w.y + w.z) * 0.33333f;
    return (float3)(1.0f + m - w.x, 1.0f + m - w.y, 1.0f + m - w.z);
}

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

// A pixel's channels as sRGB's numbers.
inline float3 MP_toScreen(float3 c, STRUCTTYPE Params* params) {
    STRUCTTYPE float* s = params->p[MP_SCREEN_ROW] + MP_SCREEN_AT;
    float g = s[1];
    float3 l = (float3)(pow(c.x, g), pow(c.y, g), pow(c.z, g));
    return (float3)(MP_srgbEncode(s[2] * l.x + s[3] * l.y + s[4] * l.z),
                    MP_srgbEncode(s[5] * l.x + s[6] * l.y + s[7] * l.z),
                    MP_srgbEncode(s[8] * l.x + s[9] * l.y + s[10] * l.z));
}

// sRGB's numbers back as the picture's channels (not clamped).
inline float3 MP_fromScreen(float3 n, STRUCTTYPE Params* params) {
    STRUCTTYPE float* s = params->p[MP_SCREEN_ROW] + MP_SCREEN_AT;
    float g = 1.0f / s[1];
    float3 l = (float3)(MP_srgbDecode(n.x), MP_srgbDecode(n.y), MP_srgbDecode(n.z));
    float3 v = (float3)(s[11] * l.x + s[12] * l.y + s[13] * l.z, s[14] * l.x + s[15] * l.y + s[16] * l.z,
                        s[17] * l.x + s[18] * l.y + s[19] * l.z);
    v = fmax(v, (float3)(0.0f));
    return (float3)(pow(v.x, g), pow(v.y, g), pow(v.z, g));
}

// A result clamped to 0..1 as in sRGB's numbers, never further out than the value it came from.
inline float3 MP_clampAsScreen(float3 v, float3 was) {
    return clamp(v, fmin(was, (float3)(0.0f)), fmax(was, (float3)(1.0f)));
}

// Hexcone conversion RGB -> (hue in degrees, saturation, value); a grey keeps saturation 0.001 / value.
inline float3 MP_rgbToHsv(float3 c) {
    float ma = fmax(c.x, fmax(c.y, c.z));
    float mi = fmin(c.x, fmin(c.y, c.z));
    if (ma <= 0.0f)
        return (float3)(0.0f, 0.0f, 0.0f);
    float d = ma - mi;
    if (d <= 0.0f)
        d = 0.001f;
    float h;
    if (c.x == ma)
        h = (c.y - c.z) / d;
    else if (c.y == ma)
        h = 2.0f + (c.z - c.x) / d;
    else
        h = 4.0f + (c.x - c.y) / d;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    return (float3)(h, d / ma, ma);
}

// Hexcone conversion back; a sector outside 0..5 returns the fallback colour.
inline float3 MP_hsvToRgb(float3 hsv, float3 fallback) {
    float x = hsv.x / 60.0f;
    float fi = floor(x);
    float f = x - fi;
    float s = hsv.y, v = hsv.z;
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch ((int)fi) {
    case 0: return (float3)(v, t, p);
    case 1: return (float3)(q, v, p);
    case 2: return (float3)(p, v, t);
    case 3: return (float3)(p, q, v);
    case 4: return (float3)(t, p, v);
    case 5: return (float3)(v, p, q);
    default: return fallback;
    }
}
