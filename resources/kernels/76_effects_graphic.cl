// Graphic styles: posterising, pop-art tiles, the psychedelic hue rotation and the two sin-city looks. The
// OpenCL forms compute the curves per pixel where the CPU reads tables; Posterize lifts the luminance
// before quantising and Pop-Art quantises without the lift. Quotients whose divisor can be 0 (black
// pixels) are defined: factor 0, channel-sum scale 1.

// The colour with its hue turned by turn degrees and its saturation offset (clamped to 0.001..1).
inline float4 MP_graphicRotateHsv(float4 c, float turn, float satOffset) {
    float3 hsv = MP_rgbToHsv(c.xyz);
    float hue = fmod(hsv.x + turn, 360.0f);
    if (hue < 0.0f) hue += 360.0f;
    if (!(hue < 360.0f)) hue = 0.0f;
    float v = min(hsv.z, 1.0f);
    float3 rgb = MP_hsvToRgb((float3)(hue, clamp(hsv.y + satOffset, 0.001f, 1.0f), v), (float3)(v, v, v));
    return (float4)(rgb, 0.0f);
}

inline float MP_graphicLum(float4 c, __global struct Params* params) {
    return params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
}

__kernel void MP_calcPixelPosterize(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    if (x >= width || y >= (int)sizey) return;
    float steps = (0.3f - 0.3f * params->p[0][0]) * 0.99f + 0.005f;
    float4 c = MP_tex2D16intNoClip(x, y, width, source);
    float l = 0.99f * MP_graphicLum(c, params) + 0.005f;
    MP_geometryWrite(dest, (y * width + x) * 3, c * ((l - fmod(l, steps)) / l));
}

__kernel void MP_calcPixelPopart(const uint sizex, const uint sizey, __global unsigned short* source,
                                 __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    int n = clamp((int)(9.01f * params->p[0][0] + 1.0f), 1, 10);
    float steps = (0.5f - 0.5f * params->p[4][0]) * 0.99f + 0.005f;
    float w = (float)width, h = (float)height, nf = (float)n;
    float tx = (float)x * nf, ty = (float)y * nf;
    int column = 0, row = 0;
    for (int k = 1; k <= 9; k++) {
        if (tx >= (float)k * w) column++;
        if (ty >= (float)k * h) row++;
    }
    while (tx > w) tx -= w;
    while (ty > h) ty -= h;
    float q = (float)(column + n * row);
    float4 c = MP_tex2D16intBilinearSeemless(tx, ty, width, height, source);
    float turn = 360.0f * (params->p[1][0] - 0.5f) +
                 360.0f * (q / (nf * nf) * (1.0f + 10.0f * params->p[3][0]) * 0.8f - 0.4f);
    float4 rgb = MP_graphicRotateHsv(c, turn, 2.0f * params->p[2][0] - 1.0f);
    float l = MP_graphicLum(c, params);
    float factor = l > 0.0f ? (l - fmod(l, steps)) / l : 0.0f;
    MP_geometryWrite(dest, (y * width + x) * 3, rgb * factor);
}

__kernel void MP_calcPixelPsycho(const uint sizex, const uint sizey, __global unsigned short* source,
                                 __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    if (x >= width || y >= (int)sizey) return;
    float4 c = MP_tex2D16intNoClip(x, y, width, source);
    float l = MP_graphicLum(c, params);
    float turn = 360.0f * (params->p[0][0] - 0.5f) + 360.0f * (l - 0.5f) * 10.0f * params->p[2][0];
    float4 rgb = MP_graphicRotateHsv(c, turn, 2.0f * params->p[1][0] - 1.0f);
    float m = MP_cubicSplineFromCoefficients(l, params);
    MP_geometryWrite(dest, (y * width + x) * 3, c * (1.0f - m) + rgb * m);
}

// Grey through the gradation curve, the strengthened colour and the distance to the chosen hue.
inline float MP_sinCityParts(float4 c, __global struct Params* params, float* grey, float4* strong) {
    __global const float* k = params->p[0];
    *grey = MP_cubicSpline(MP_graphicLum(c, params), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                           k[7], k[9], k[11]);
    float4 lc = log((float4)(1.0f, 1.0f, 1.0f, 1.0f) + c);
    float4 a = lc * lc * lc * (1.0f / (0.69314718f * 0.69314718f * 0.69314718f));
    a.w = 0.0f;
    float sum = a.x + a.y + a.z;
    float scale = sum > 0.0f ? (c.x + c.y + c.z) / sum : 1.0f;
    *strong = min(a * scale, (float4)(1.0f, 1.0f, 1.0f, 1.0f));
    float4 m = normalize((float4)(params->p[1][2] + 0.001f, params->p[1][3] + 0.001f, params->p[1][4] + 0.001f,
                                  0.0f));
    float4 u = normalize((float4)(c.x + 0.001f, c.y + 0.001f, c.z + 0.001f, 0.0f));
    float4 d = fabs(m - u);
    return (d.x + d.y + d.z) / 3.0f;
}

__kernel void MP_calcPixelSinCity(const uint sizex, const uint sizey, __global unsigned short* source,
                                  __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    if (x >= width || y >= (int)sizey) return;
    float grey;
    float4 strong;
    float d = MP_sinCityParts(MP_tex2D16intNoClip(x, y, width, source), params, &grey, &strong);
    float k = pown(1.0f - d, 8);
    MP_geometryWrite(dest, (y * width + x) * 3, strong * k + grey * (1.0f - k));
}

__kernel void MP_calcPixelInvSinCity(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    if (x >= width || y >= (int)sizey) return;
    float grey;
    float4 strong;
    float d = 1.2f * MP_sinCityParts(MP_tex2D16intNoClip(x, y, width, source), params, &grey, &strong) - 0.2f;
    float k = d >= 0.0f ? pown(1.0f - d, 4) : 1.0f;
    MP_geometryWrite(dest, (y * width + x) * 3, grey * k + strong * (1.0f - k));
}
