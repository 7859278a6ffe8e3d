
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
