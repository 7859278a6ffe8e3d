// Wachsbild (WaxPaint) and Folie (Plastics): a relief shaded by a light at the chosen position. The slope is
// the luminance difference to every sample of the footprint, weighted by sign(offset) * R / (|offset| + 1)
// per axis and normalised by the sum of the absolute weights; a window without horizontal (or vertical)
// weight, as in a picture one pixel wide, keeps the unnormalised sum instead of dividing by zero.
inline void MP_reliefShade(int x, int y, int width, int height, __global unsigned short* source,
                           __global unsigned short* dest, __global struct Params* params, int foil) {
    int r = (int)(50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    r = clamp(r, 1, 50);
    float e = 2.0f * params->p[1][0] + 0.001f;
    float3 light = (float3)(params->p[2][0] - 0.5f, params->p[2][1] - 0.5f, 0.1f);

    float4 c0 = MP_tex2D16intNoClip(x, y, width, source);
    float lum0 = MP_enhanceLuminance(c0, params);
    float gxn = 0.0f, gyn = 0.0f, gxd = 0.0f, gyd = 0.0f;
    int y2 = min(r, height - 1 - y);
    for (int ky = MP_enhanceFirstRow(y, r, 1); ky <= y2; ky++) {
        int2 cols = MP_enhanceColumns(x, ky, 1, width, params);
        float wy = ky == 0 ? 0.0f : sign((float)ky) * (float)r / (float)(abs(ky) + 1);
        for (int kx = cols.x; kx <= cols.y; kx++) {
            int xs = x + kx;
            if (xs < 0 || xs >= width) xs = ((xs % width) + width) % width;
            float d = lum0 - MP_enhanceLuminance(MP_tex2D16intNoClip(xs, y + ky, width, source), params);
            float wx = kx == 0 ? 0.0f : sign((float)kx) * (float)r / (float)(abs(kx) + 1);
            gxn += d * wx;
            gyn += d * wy;
            gxd += fabs(wx);
            gyd += fabs(wy);
        }
    }
    float gx = gxd > 0.0f ? 10.0f * gxn / gxd : gxn;
    float gy = gyd > 0.0f ? 10.0f * gyn / gyd : gyn;
    float a = fabs((gx * light.x + gy * light.y + light.z) / (sqrt(gx * gx + gy * gy + 1.0f) * length(light)));
    float shade = pow(a, e) * (1.0f + 0.5f * e);
    float3 c = c0.xyz;
    float3 out = foil ? fmax(c, (float3)(shade, shade, shade)) : c * shade;
    MP_enhanceWrite(dest, (y * width + x) * 3, out);
}

__kernel void MP_calcPixelWaxPaint(const uint sizex, const uint sizey, __global unsigned short* source,
                                   __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    MP_reliefShade(x, y, (int)sizex, (int)sizey, source, dest, params, 0);
}

__kernel void MP_calcPixelPlastics(const uint sizex, const uint sizey, __global unsigned short* source,
                                   __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    MP_reliefShade(x, y, (int)sizex, (int)sizey, source, dest, params, 1);
}
