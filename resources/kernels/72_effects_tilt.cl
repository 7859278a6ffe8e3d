// Tilt-shift blur, fog along a line and the rounded frame. Distances to a line are measured in fractions
// of width and height; coinciding line points count as |P2 - P1|^2 = 0.001.

inline float MP_tiltLineDistance(float px, float py, STRUCTTYPE float* row) {
    float dx = row[2] - row[0];
    float dy = row[3] - row[1];
    float n = dx * dx + dy * dy;
    if (!(n > 0.0f)) n = 0.001f;
    float l = (dx * px + dy * py - (dx * row[0] + dy * row[1])) / n;
    float ex = px - (row[0] + l * dx);
    float ey = py - (row[1] + l * dy);
    return sqrt(ex * ex + ey * ey);
}

__kernel void MP_calcPixelTiltShift(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    int r0 = (int)(500.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    r0 = clamp(r0, 0, MP_MAX_KERNEL_HEIGHT);
    int s = max(MP_calcLoopstep(params->loopstep, r0, params), 1);
    int r = max(r0 - r0 % s, 1);
    float sigma = params->p[1][0] * 3.99f + 0.001f;
    float cp = params->p[2][0];
    float ce = cp < 0.5f ? 10.0f * cp / 4.0f : 10.0f * (cp - 0.375f);

    float4 sum = (float4)(0.0f, 0.0f, 0.0f, 0.0f);
    int count = 0;
    int y2 = min(r, height - 1 - y);
    for (int ky = MP_enhanceFirstRow(y, r, s); ky <= y2; ky += s) {
        int2 cols = MP_enhanceClippedColumns(x, ky, s, width, params);
        for (int kx = cols.x; kx <= cols.y; kx += s) {
            sum += MP_tex2D16intNoClip(x + kx, y + ky, width, source);
            ++count;
        }
    }
    float4 c = MP_tex2D16intNoClip(x, y, width, source);
    // a window the step jumps over entirely (a picture narrower than the step) keeps the pixel
    float4 mean = count > 0 ? sum / (float)count : c;
    float t = min(1.0f, 2.0f * MP_tiltLineDistance((float)x / (float)width, (float)y / (float)height,
                                                   params->p[3]));
    float v = pow(t, sigma);
    for (int pass = 0; pass < 3; ++pass) c = c * (1.0f - v) + mean * v;
    float norm = pow(log(2.0f), ce);
    float4 bent = (float4)(pow(log(1.0f + c.x), ce), pow(log(1.0f + c.y), ce), pow(log(1.0f + c.z), ce), 0.0f) / norm;
    float total = bent.x + bent.y + bent.z;
    // a black pixel bends to 0: it stays black instead of dividing 0 by 0
    float k = total > 0.0f ? (c.x + c.y + c.z) / total : 1.0f;
    MP_geometryWrite(dest, (y * width + x) * 3, bent * k);
}

__kernel void MP_calcPixelTiltFog(const uint sizex, const uint sizey, __global unsigned short* source,
                                  __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float4 c0 = MP_tex2D16intNoClip(x, y, width, source);
    float lum0 = params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z;
    float f = 4.0f - 4.0f * params->p[0][0];
    float v = min(1.0f, 2.0f * MP_tiltLineDistance((float)x / (float)width, (float)y / (float)height,
                                                   params->p[3]) * f);
    float fog = (1.0f - v * v) * params->p[1][0] * (1.0f - lum0 * params->p[2][0]);
    float4 colour = (float4)(params->p[4][2], params->p[4][3], params->p[4][4], 0.0f);
    MP_geometryWrite(dest, (y * width + x) * 3, c0 * (1.0f - fog) + colour * fog);
}

__kernel void MP_calcPixelBorder(const uint sizex, const uint sizey, __global unsigned short* source,
                                 __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;
    float w = (float)width;
    float h = (float)height;
    float m = min(w, h);
    float e = params->p[0][0] * 0.25f + 0.1f;
    float s = params->p[1][0] * 0.32f + 0.001f;
    float4 frame = (float4)(params->p[2][2], params->p[2][3], params->p[2][4], 0.0f);
    float dx = 0.5f - fabs((float)(width - 1 - x) / w - 0.5f) - s * h / m;
    float dy = 0.5f - fabs((float)(height - 1 - y) / h - 0.5f) - s * w / m;
    int idx = (y * width + x) * 3;
    // the frame itself and the square corners at "Rundung" 0 are decided before any power of a negative
    // or zero-exponent distance is taken
    if (!(dx >= 0.0f && dy >= 0.0f && dx <= 1.0f && dy <= 1.0f)) {
        MP_geometryWrite(dest, idx, frame);
        return;
    }
    float4 c0 = MP_tex2D16intNoClip(x, y, width, source);
    if (e <= 0.1f) {
        vstore3(vload3(y * width + x, source), y * width + x, dest);
        return;
    }
    float d = clamp(pow(dx, e) + pow(dy, e), 0.0f, 1.0f);
    float d2 = d * d;
    float d4 = d2 * d2;
    float v = d4 * d4;
    MP_geometryWrite(dest, idx, c0 * v + frame * (1.0f - v));
}
