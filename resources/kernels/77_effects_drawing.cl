// Comic-Stil (ComicPaint) and Bleistiftzeichnung (PencilPaint). Both compare the pixel's luminance with
// its neighbours' in float and raise the differences to a power directly, where the CPU launchers read a
// fixed-point luminance and 16-bit tables. The window rows start at the first row inside the picture;
// columns are cut at the sides or, in panorama mode, taken around the width.
__kernel void MP_calcPixelComicPaint(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    int r = (int)(50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    r = clamp(r, 1, 500);
    float power = 1.0f - (0.08f * params->p[1][0] + 0.82f) + 0.001f;
    float strength = 1.0f + 2.0f * params->p[2][0];
    float steps = (0.3f - 0.3f * params->p[3][0]) * 0.99f + 0.005f;
    float3 outline = (float3)(params->p[4][2], params->p[4][3], params->p[4][4]);

    float3 c0 = MP_tex2D16intNoClip(x, y, width, source).xyz;
    float lum0 = MP_colourLum(c0, params);
    float n = 0.0f;
    float e = 0.0f;
    float3 sum = (float3)(0.0f);
    int y2 = min(r, height - 1 - y);
    // sampled on a grid of step 2 from the first row and column inside the picture
    for (int ky = MP_enhanceFirstRow(y, r, 1); ky <= y2; ky += 2) {
        int2 cols = MP_enhanceColumns(x, ky, 1, width, params);
        for (int kx = cols.x; kx <= cols.y; kx += 2) {
            float3 c1 = MP_tex2D16intSeemless(x + kx, y + ky, width, height, source).xyz;
            n += 1.0f;
            e += pow(fabs(lum0 - MP_colourLum(c1, params)), power);
            sum += c1;
        }
    }
    float edge = (e / n - 0.5f) * 2.0f;
    float3 m = sum / n;
    float t = fmod(lum0 * strength, 2.0f);
    if (t > 1.0f) t = 2.0f - t;
    if (t > 0.0f && lum0 > 0.0f) {
        // a black mean has no direction: it turns grey, as on the CPU
        m = dot(m, m) > 0.0f ? MYNORMALIZE(m) : (float3)(0.57735f);
        float top = fmax(m.x, fmax(m.y, m.z));
        if (top > 0.0f) m /= top;
        m *= t;
    }
    float o = 1.0f;
    float pl = 0.0f;
    if (edge >= 0.0f) {
        float root = 1.0f - pow(edge, 0.25f);
        o = root * root;
        pl = 1.0f - o;
    }
    // black has no luminance step to fall on: it is quantised as the CPU does, from 0.001
    float l = lum0 > 0.0f ? lum0 : 0.001f;
    float q = (l - fmod(l, steps)) / l;
    MP_enhanceWrite(dest, (y * width + x) * 3, (log2(1.0f + m) * o + outline * pl) * q);
}

__kernel void MP_calcPixelPencilPaint(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    int r = (int)(0.5f * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    r = clamp(r, 2, 500);
    float power = 1.0f - (0.16f * params->p[0][0] + 0.74f) + 0.001f;
    float hardness = (1.0f - params->p[1][0]) * 0.5f + 0.4f;

    float3 c0 = MP_tex2D16intNoClip(x, y, width, source).xyz;
    float lum0 = MP_colourLum(c0, params);
    float n = 0.0f;
    float sum = 0.0f;
    int y2 = min(r, height - 1 - y);
    for (int ky = MP_enhanceFirstRow(y, r, 1); ky <= y2; ky++) {
        int2 cols = MP_enhanceColumns(x, ky, 1, width, params);
        for (int kx = cols.x; kx <= cols.y; kx++) {
            float3 c1 = MP_tex2D16intSeemless(x + kx, y + ky, width, height, source).xyz;
            sum += pow(fabs(lum0 - MP_colourLum(c1, params)), power);
            n += 1.0f;
        }
    }
    float lumsum = (sum / n - 0.4f) / 0.6f;
    lumsum = lumsum < 0.0f ? 0.0f : pow(lumsum, hardness);
    float stroke = 1.0f - lumsum;
    float f = MP_cubicSplineFromCoefficients(lum0, params);
    MP_enhanceWrite(dest, (y * width + x) * 3, c0 * (1.0f - f) + stroke * f);
}
