// Geometric transforms: mirrors, rotation with twist, horizon straightening, perspective and lens
// correction. One work item per destination pixel; the inverse mappings sample the source bilinearly and
// write black where the source point leaves the picture (a NaN point fails the test as well). The mirrors
// move the 16-bit values as they are: a trip through float would lower some of them by one unit.

inline void MP_geometryWrite(__global unsigned short* dest, int idx, float4 c) {
    float4 v = clamp(c, 0.0f, 1.0f) * 65535.0f;
    dest[idx] = (unsigned short)v.x;
    dest[idx + 1] = (unsigned short)v.y;
    dest[idx + 2] = (unsigned short)v.z;
}

inline float4 MP_geometrySampleOrBlack(float xs, float ys, int width, int height,
                                       __global const unsigned short* source) {
    if (xs >= 0.0f && xs < (float)width && ys >= 0.0f && ys < (float)height)
        return MP_tex2D16intBilinear(xs, ys, width, height, source);
    return (float4)(0.0f, 0.0f, 0.0f, 0.0f);
}

__kernel void MP_calcPixelXFlip(const uint sizex, const uint sizey, __global unsigned short* source,
                                __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    if (x >= width || y >= (int)sizey) return;
    vstore3(vload3(y * width + (width - 1 - x), source), y * width + x, dest);
}

__kernel void MP_calcPixelYFlip(const uint sizex, const uint sizey, __global unsigned short* source,
                                __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    vstore3(vload3((height - 1 - y) * width + x, source), y * width + x, dest);
}

// Turn about (cx, cy) by angle + r * twist, scaled by 0.9995 / zoom.
inline float4 MP_geometryTurn(int x, int y, int width, int height, float angle, float twist, float zoom,
                              float cx, float cy, __global const unsigned short* source) {
    float dx = (float)x - cx;
    float dy = (float)y - cy;
    float r = MYSQRT(dx * dx + dy * dy) * 0.9995f / zoom;
    float theta = atan2(dy, dx) + angle + r * twist;
    return MP_geometrySampleOrBlack(cx - r * sin(theta), cy + r * cos(theta), width, height, source);
}

__kernel void MP_calcPixelRotate(const uint sizex, const uint sizey, __global unsigned short* source,
                                 __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float angle = ((1.0f - params->p[0][0]) - 0.75f) * 2.0f * MP_PI;
    float twist = ((1.0f - params->p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    float zoom = 1.0f + params->p[2][0];
    float cx = params->p[3][0] * (float)width;
    float cy = params->p[3][1] * (float)height;
    MP_geometryWrite(dest, (y * width + x) * 3,
                     MP_geometryTurn(x, y, width, height, angle, twist, zoom, cx, cy, source));
}

__kernel void MP_calcPixelHorizon(const uint sizex, const uint sizey, __global unsigned short* source,
                                  __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float angle = ((1.0f - (params->p[0][0] - 0.5f) / 18.0f + 0.5f) - 0.75f) * 2.0f * MP_PI;
    float zoom = 1.0f + params->p[1][0];
    float cx = params->p[2][0] * (float)width;
    float cy = params->p[2][1] * (float)height;
    MP_geometryWrite(dest, (y * width + x) * 3,
                     MP_geometryTurn(x, y, width, height, angle, 0.0f, zoom, cx, cy, source));
}

__kernel void MP_calcPixelPerspective(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float sv = -(params->p[0][0] - 0.5f);
    float sh = -(params->p[1][0] - 0.5f);
    float z = 1.0f / (1.0f + params->p[2][0]);
    float cx = params->p[3][0] * (float)width;
    float cy = params->p[3][1] * (float)height;
    float x1 = ((float)x - cx) * z + cx;
    float y1 = ((float)y - cy) * z + cy;
    float m = MYLOG((y1 - cy) / (float)height * sv + 1.0f);
    float x2 = x1 - (x1 - cx) * m;
    float y2 = y1 - (y1 - cy) * m;
    float n = MYLOG((x2 - cx) / (float)width * sh + 1.0f);
    MP_geometryWrite(dest, (y * width + x) * 3,
                     MP_geometrySampleOrBlack(x2 - (x2 - cx) * n, y2 - (y2 - cy) * n, width, height, source));
}

// Scales about the picture centre; the distance that sets the scale is measured from the position.
__kernel void MP_calcPixelLensCorrection(const uint sizex, const uint sizey, __global unsigned short* source,
                                         __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float w = (float)width;
    float h = (float)height;
    float m = min(w, h);
    float s = MYPOW(params->p[0][0], 0.125f) * 9.9f;
    float dx = ((float)x / w - params->p[1][0]) * w / m;
    float dy = ((float)y / h - params->p[1][1]) * h / m;
    float dz = 10.0f - fabs(s);
    float alpha = dz / MYSQRT(dx * dx + dy * dy + dz * dz);
    float xs = ((float)x - w * 0.5f) * alpha + w * 0.5f;
    float ys = ((float)y - h * 0.5f) * alpha + h * 0.5f;
    MP_geometryWrite(dest, (y * width + x) * 3, MP_tex2D16intBilinear(xs, ys, width, height, source));
}
