// ---------------------------------------------------------------------------------------------------
// Path blurs: directional blur and motion-blur reduction along a drawn segment, zoom blur towards a
// centre, rotational blur about the image centre, and the focus blur.
// ---------------------------------------------------------------------------------------------------

// Pixel (x, y) with the row clamped and the column clamped into the image.
inline float4 MP_blurClamped(int x, int y, int sizex, int sizey, __global const unsigned short* texture) {
    return MP_tex2D16intNoClip(clamp(x, 0, sizex - 1), clamp(y, 0, sizey - 1), sizex, texture);
}

// The glow of the directional and zoom blurs: the mean brightened towards (c0^2 + a^2) * 0.707.
inline float3 MP_blurGlow(float3 c0, float3 a, float g) {
    float3 u = min((c0 * c0 + a * a) * 0.707f, 1.0f);
    return a * (1.0f - g) + u * g;
}

// Mean colour along the segment of the line p[1] (end points relative to the image) through (x, y).
inline float3 MP_blurSegmentMean(int x, int y, int w, int h, __global const unsigned short* source,
                                 __global struct Params* params) {
    float dx = (params->p[1][2] - params->p[1][0]) * (float)w;
    float dy = (params->p[1][3] - params->p[1][1]) * (float)h;
    float ex = dx / 4.0f;
    float ey = dy / 4.0f;
    int L = (int)sqrt(ex * ex + ey * ey);
    int s = max((int)pow((float)max(L - 1000, 0), 0.125f), 1);
    int n = max(min(L, (int)(params->previewscalingfactor * 500.0f)), 1);
    float px = (float)x - dx / 8.0f;
    float py = (float)y - dy / 8.0f;
    float stepx = ex * (float)s / (float)n;
    float stepy = ey * (float)s / (float)n;
    float3 sum = (float3)(0.0f, 0.0f, 0.0f);
    for (int k = 0; k < n; k += s) {
        int col = (int)px;
        int row = (int)py;
        if (params->panoramamode) {
            if (col < 0)
                col += w;
            else if (col >= w)
                col -= w;
        }
        sum += MP_blurClamped(col, row, w, h, source).xyz;
        px += stepx;
        py += stepy;
    }
    return sum * (float)s / (float)n;
}

// ---------------------------------------------------------------------------------------------------
// gerichtete Weichzeichnung
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelDirBlur(const uint sizex, const uint sizey, __global unsigned short* source,
                                  __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    float4 color0 = MP_tex2D16intNoClip(x, y, w, source);
    float lum0 = MP_enhanceLuminance(color0, params);
    float3 a = MP_blurSegmentMean(x, y, w, h, source, params);
    float3 colore = MP_blurGlow(color0.xyz, a, params->p[0][0]);
    float v;
    SPLINECALL
    MP_enhanceWrite(dest, (y * w + x) * 3, color0.xyz * (1.0f - v) + colore * v);
}

// ---------------------------------------------------------------------------------------------------
// Bewegungsunschärfe reduzieren
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelDirSharpen(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    float t = params->p[0][0];
    float4 color0 = MP_tex2D16intNoClip(x, y, w, source);
    float lum0 = MP_enhanceLuminance(color0, params);
    float3 c0 = color0.xyz;
    float3 a = MP_blurSegmentMean(x, y, w, h, source, params);
    float3 k = c0 - sign(a - c0) * pow(fabs(a - c0), 0.65f);
    float3 colore = k * t + c0 * (1.0f - t);
    float v;
    SPLINECALL
    MP_enhanceWrite(dest, (y * w + x) * 3, c0 * (1.0f - v) + colore * v);
}

// ---------------------------------------------------------------------------------------------------
// Fokus
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelFocus(const uint sizex, const uint sizey, __global unsigned short* source,
                                __global unsigned short* dest, __global struct Params* params) {
    // An edge-preserving mean, mixed in by the fourth power of the cosine between the viewing direction and
    // the direction to the pixel; the window is cut at the edges in every mode.
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    int r0 = (int)(500.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    r0 = clamp(r0, 0, MP_MAX_KERNEL_HEIGHT);
    int s = max(MP_calcLoopstep(params->loopstep, r0, params), 1);
    int r = max(r0 - r0 % s, 1);
    float rr = 1.0f / (float)(r * r);

    float4 color0 = MP_tex2D16intNoClip(x, y, w, source);
    float lum0 = MP_enhanceLuminance(color0, params);
    float3 sum = (float3)(0.0f, 0.0f, 0.0f);
    float W = 0.0f;
    int y2 = min(r, h - 1 - y);
    for (int ky = MP_enhanceFirstRow(y, r, s); ky <= y2; ky += s) {
        int2 cols = MP_enhanceClippedColumns(x, ky, s, w, params);
        for (int kx = cols.x; kx <= cols.y; kx += s) {
            float4 color1 = MP_tex2D16intNoClip(x + kx, y + ky, w, source);
            float d = MYEXP(-(float)(kx * kx + ky * ky) * rr) /
                      (fabs(lum0 - MP_enhanceLuminance(color1, params)) + 0.25f);
            W += d;
            sum += color1.xyz * d;
        }
    }
    float3 a = sum / W;
    float g = pow(1.0f - params->p[1][0], 0.33f) * 1.99f;
    float dz = 2.0f - fabs(g);
    float side = (float)min(w, h);
    float ddx = ((float)x / (float)w - params->p[2][0]) * (float)w / side;
    float ddy = ((float)y / (float)h - params->p[2][1]) * (float)h / side;
    float alpha = dz / sqrt(ddx * ddx + ddy * ddy + dz * dz);
    alpha = alpha * alpha;
    alpha = alpha * alpha;
    MP_enhanceWrite(dest, (y * w + x) * 3, color0.xyz * alpha + a * (1.0f - alpha));
}

// ---------------------------------------------------------------------------------------------------
// Warp
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelWarp(const uint sizex, const uint sizey, __global unsigned short* source,
                               __global unsigned short* dest, __global struct Params* params) {
    // Samples on the way towards the centre, more of them the farther the pixel lies from it.
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    float cx = min(params->p[2][0] * (float)w, (float)(w - 1));
    float cy = min(params->p[2][1] * (float)h, (float)(h - 1));
    float D = sqrt((float)w * (float)w + (float)h * (float)h);
    int base = max((int)(params->p[0][0] * 500.0f + 1.0f), 1);
    float dist = sqrt((cx - (float)x) * (cx - (float)x) + (cy - (float)y) * (cy - (float)y));
    int n = max((int)(pow(dist / D, 0.6f) * (float)base), 1);
    float move = (float)base * 0.003f / (float)n;
    float px = (float)x;
    float py = (float)y;
    float3 sum = (float3)(0.0f, 0.0f, 0.0f);
    for (int k = 0; k < n; k++) {
        sum += MP_blurClamped((int)px, (int)py, w, h, source).xyz;
        px += (cx - px) * move;
        py += (cy - py) * move;
    }
    float4 color0 = MP_tex2D16intNoClip(x, y, w, source);
    float lum0 = MP_enhanceLuminance(color0, params);
    float3 colore = MP_blurGlow(color0.xyz, sum / (float)n, params->p[1][0]);
    float v;
    SPLINECALL
    MP_enhanceWrite(dest, (y * w + x) * 3, color0.xyz * (1.0f - v) + colore * v);
}

// ---------------------------------------------------------------------------------------------------
// Kreis-Weichzeichnung
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelRadialBlur(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    // The mean along the circle through the pixel about the image centre, over an arc of the angle factor.
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h) return;

    float4 color0 = MP_tex2D16intNoClip(x, y, w, source);
    int K = (int)(params->p[0][0] * 200.0f * params->previewscalingfactor);
    float phi = ((1.0f - params->p[1][0]) - 0.5f) * 2.0f * 3.1415927f;
    float hw = (float)w * 0.5f;
    float hh = (float)h * 0.5f;
    float rx = (float)x - hw;
    float ry = (float)y - hh;
    float rho = sqrt(rx * rx + ry * ry);
    float theta = atan2(ry, rx);
    float3 sum = (float3)(0.0f, 0.0f, 0.0f);
    int count = 0;
    for (int i = 0; i < K; i++) {
        float turn = (float)i / params->previewscalingfactor * 0.002f * phi;
        // A sample at the pixel's own angle is the pixel itself; sin and cos would not land on it again.
        if (turn == 0.0f) {
            sum += color0.xyz;
            count++;
            continue;
        }
        float a = theta + turn - 1.5707964f;
        // The position is truncated first, then tested against the image.
        int x3 = (int)(hw - rho * sin(a));
        int y3 = (int)(rho * cos(a) + hh);
        if (x3 >= 0 && x3 < w && y3 >= 0 && y3 < h) {
            sum += MP_blurClamped(x3, y3, w, h, source).xyz;
            count++;
        }
    }
    float3 colore = count > 0 ? sum / (float)count : color0.xyz;
    MP_enhanceWrite(dest, (y * w + x) * 3, colore);
}
