// Distortions: swirl, magnet and bulge. Inverse mappings with the fetch and write of the geometric
// transforms: black where the source point leaves the picture.

__kernel void MP_calcPixelTwirl(const uint sizex, const uint sizey, __global unsigned short* source,
                                __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float radius = (params->p[0][0] + 0.001f) * (float)min(width, height) * 0.5f;
    float twist = ((1.0f - params->p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    float zoom = 1.0f + params->p[2][0];
    float cx = params->p[3][0] * (float)width;
    float cy = params->p[3][1] * (float)height;
    float dx = (float)x - cx;
    float dy = (float)y - cy;
    float r = MYSQRT(dx * dx + dy * dy) * 0.9995f;
    float theta = atan2(dy, dx) - MP_PI * 0.5f;
    if (r < radius) {
        float f = 1.0f - r / radius;
        theta += r * twist * f * f;
    }
    MP_geometryWrite(dest, (y * width + x) * 3,
                     MP_geometrySampleOrBlack(cx - sin(theta) * r / zoom, cy + cos(theta) * r / zoom, width,
                                              height, source));
}

__kernel void MP_calcPixelMagnet(const uint sizex, const uint sizey, __global unsigned short* source,
                                 __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float k = (2.0f * params->p[0][0] - 1.0f) * 0.05f;
    float s = (float)min(width, height) * params->p[1][0];
    float zoom = 1.0f + params->p[2][0];
    float cx = params->p[3][0] * (float)width;
    float cy = params->p[3][1] * (float)height;
    float ux = cx - (float)x;
    float uy = cy - (float)y;
    float l = sqrt(ux * ux + uy * uy);
    float xd = (float)x;
    float yd = (float)y;
    if (l <= s) {
        if (l > 0.0f) {
            ux /= l;
            uy /= l;
        }
        float q = fabs(l / s - 0.5f) * 2.0f;
        float q2 = q * q;
        float q4 = q2 * q2;
        float v = 1.0f - q4 * q4;
        xd += ux * v * k * s;
        yd += uy * v * k * s;
    }
    MP_geometryWrite(dest, (y * width + x) * 3,
                     MP_geometrySampleOrBlack((xd - cx) / zoom + cx, (yd - cy) / zoom + cy, width, height,
                                              source));
}

__kernel void MP_calcPixelAirbag(const uint sizex, const uint sizey, __global unsigned short* source,
                                 __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float w = (float)width;
    float h = (float)height;
    float e = 1.0f + 0.5f * params->p[0][0];
    float zoom = 1.0f + params->p[1][0];
    float x0 = params->p[2][0] * w;
    float y0 = params->p[2][1] * h;
    float u = ((float)x - x0) / w;
    float v = ((float)y - y0) / h;
    float len = sqrt(u * u + v * v);
    if (len <= 0.0f) len = 0.0001f;
    float f = pow(len, e) / len / zoom;
    MP_geometryWrite(dest, (y * width + x) * 3,
                     MP_geometrySampleOrBlack(x0 + u * f * w, y0 + v * f * h, width, height, source));
}

// Two-stage wave: the first stage moves the sample point, the second only shapes the light reflections,
// weighted by the reflection curve over the sample's luminance. The phases move by 0.4 of the animation
// counter.
inline void MP_waveZoom(float* x1, float* y1, float w, float h, float z) {
    *x1 = ((*x1 / w - 0.5f) * z + 0.5f) * w;
    *y1 = ((*y1 / h - 0.5f) * z + 0.5f) * h;
}

__kernel void MP_calcPixelWaveDistort(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float w = (float)width;
    float h = (float)height;
    float fx = params->p[0][0] * 3.0f * 2.0f * MP_PI;
    float fy = params->p[1][0] * 3.0f * 2.0f * MP_PI;
    float ax = params->p[2][0] * 0.1f;
    float ay = params->p[3][0] * 0.1f;
    float z = 1.0f / (1.0f + params->p[4][0]);
    float a = 0.4f * params->anim_count;
    float px = (float)x;
    float py = (float)y;
    float x1 = px + sin((px + py + 5.0f * a) / w * fx) * ax * w;
    float y1 = py + cos((py - px - 6.7f * a) / h * fy) * ay * h;
    MP_waveZoom(&x1, &y1, w, h, z);
    int idx = (y * width + x) * 3;
    if (!(x1 >= 0.0f && x1 < w && y1 >= 0.0f && y1 < h)) {
        MP_geometryWrite(dest, idx, (float4)(0.0f, 0.0f, 0.0f, 0.0f));
        return;
    }
    float4 color = MP_tex2D16intBilinear(x1, y1, width, height, source);
    float lum0 = params->lumr * color.x + params->lumg * color.y + params->lumb * color.z;
    float nx = px + lum0 * w * 0.1f;
    float ny = py - lum0 * h * 0.1f;
    x1 = nx + sin((nx + ny + 2.1f * a) / w * fx * 3.0f) * ax * 1.5f * w;
    y1 = ny + cos((ny - nx - 2.5f * a) / h * fy * 3.0f) * ay * 1.5f * h;
    MP_waveZoom(&x1, &y1, w, h, z);
    float w1 = sin((x1 + y1 - 1.3f * a) / w * fx * 1.7f);
    float w2 = cos((y1 - x1 + 1.9f * a) / h * fy * 2.1f);
    float t = 1.0f - fabs(w1 + w2) * 0.5f;
    float l1 = t * t * t * t * 0.5f + 0.001f;
    float v = MP_cubicSplineFromCoefficients(lum0, params);
    MP_geometryWrite(dest, idx, color * (1.0f - v) + color * (1.0f + l1) * v);
}
