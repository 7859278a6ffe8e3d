// Mandelbrot rendering, underwater absorption and solarisation: each work item reads at most its own
// source pixel.

__kernel void MP_calcPixelMandelbrot(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    int limit = (int)(params->p[0][0] * 9984.0f + 16.0f);
    float zoom = (params->p[1][0] * 9900.0f + 100.0f) / 100.0f;
    float offset = params->p[2][0] * 2.0f;
    float px = params->p[3][0] * 3.3f - 2.3f;
    float py = params->p[3][1] * 2.6f - 1.3f;
    float x0 = px - 1.65f / zoom;
    float y0 = py - 1.3f / zoom;
    float sx = ((px + 1.65f / zoom) - x0) / (float)width;
    float sy = ((py + 1.3f / zoom) - y0) / (float)height;
    float4 tint = (float4)(params->p[4][2] + 0.001f, params->p[4][3] + 0.001f, params->p[4][4] + 0.001f, 0.0f);
    float top = max(tint.x, max(tint.y, tint.z));
    tint = top > 0.0f ? tint / top : (float4)(0.0f, 0.0f, 0.0f, 0.0f);
    float ci = y0 + (float)y * sy;
    if (fabs(ci) < sy * 0.5f) ci = 0.0f;
    float cr = x0 + (float)x * sx;
    float zr = 0.0f, zi = 0.0f, zr2 = 0.0f, zi2 = 0.0f;
    float rr = 1.0f, ri = 1.0f;
    int n = 0, c = 0, window = 1;
    int inside = 0;
    do {
        zi = 2.0f * zr * zi + ci;
        zr = zr2 - zi2 + cr;
        zr2 = zr * zr;
        zi2 = zi * zi;
        if (fabs(zr - rr) < 0.00000001f && fabs(zi - ri) < 0.00000001f) {
            inside = 1;
            break;
        }
        if (++c == window) {
            c = 0;
            ++window;
            rr = zr;
            ri = zi;
        }
        ++n;
    } while (n < limit && zr2 + zi2 < 4.0f);
    float t = 0.0f;
    if (!inside && n < limit) {
        t = fmod((float)n / 256.0f + offset, 2.0f);
        if (t > 1.0f) t = 2.0f - t;
        t = 1.0f - t;
    }
    MP_geometryWrite(dest, (y * width + x) * 3, tint * t);
}

__kernel void MP_calcPixelUnderWater(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float d = params->p[0][0] + (float)y / (float)height * 0.2f;
    float4 a = clamp((float4)(1.5f * d, 1.5f * (d - 0.25f), 1.5f * (d - 0.5f), 0.0f), 0.0f, 1.0f);
    float4 c0 = MP_tex2D16intNoClip(x, y, width, source);
    MP_geometryWrite(dest, (y * width + x) * 3, c0 * (1.0f - a));
}

__kernel void MP_calcPixelColorSolarize(const uint sizex, const uint sizey, __global unsigned short* source,
                                        __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float4 c0 = MP_tex2D16intNoClip(x, y, width, source);
    float lum0 = params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z;
    float t = fmod(lum0 * (params->p[0][0] * 5.0f + 0.999f), 2.0f);
    if (t > 1.0f) t = 2.0f - t;
    float top = max(c0.x, max(c0.y, c0.z));
    int idx = (y * width + x) * 3;
    if (t > 0.0f && lum0 > 0.0f && top > 0.0f)
        MP_geometryWrite(dest, idx, c0 / top * t);
    else
        vstore3(vload3(y * width + x, source), y * width + x, dest);
}
