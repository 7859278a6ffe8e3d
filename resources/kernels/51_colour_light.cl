
// ---------------------------------------------------------------------------------------------------
// Licht/Schatten anpassen
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelLightShadow(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float a = params->p[0][0] * 0.5f + 0.5f;
    float s = params->p[1][0] * 0.5f;
    float el = (1.0f - params->p[2][0]) * 1.99f + 0.01f;
    float es = (1.0f - params->p[3][0]) * 1.99f + 0.01f;
    float L = MP_colourLum(c, params);
    if (L < s)
        c = (float3)(0.0f);
    else if (L > a)
        c *= a / L;
    float w = (L - 0.5f) * 2.0f;
    if (w > 0.0f)
        c = w * pow(c, el) + c * (1.0f - w);
    float v = (0.5f - L) * 2.0f;
    if (v > 0.0f)
        c = v * pow(c + 0.001f, es) + c * (1.0f - v);
    MP_colourWrite(c, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Licht/Schatten färben
// ---------------------------------------------------------------------------------------------------
inline float MP_logCurveExponent(float p) {
    float f = 0.99f * p + 0.01f;
    return f < 0.5f ? 2.5f * f : (f - 0.375f) * 10.0f;
}

__kernel void MP_calcPixelColorLightShadow(const uint sizex, const uint sizey, __global unsigned short* source,
                                           __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float L = MP_colourLum(c, params);
    if (L != 0.5f) {
        float e = MP_logCurveExponent(L > 0.5f ? params->p[0][0] : params->p[1][0]);
        float v = L > 0.5f ? (L - 0.5f) * 2.0f : (0.5f - L) * 2.0f;
        float3 T = pow(log(1.0f + c), e) / pow(log(2.0f), e);
        float S = T.x + T.y + T.z;
        // black has no curve sum: it keeps its value as on the CPU
        float D = S > 0.0f ? v * (c.x + c.y + c.z) / S : v;
        c = c * (1.0f - v) + T * D;
    }
    MP_colourWrite(c, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Lichttuner and Foto-Reflektor: the relief gradient of the luminance
// ---------------------------------------------------------------------------------------------------
inline float2 MP_reliefGradient(int x, int y, int r, float K, uint sizex, uint sizey,
                                __global unsigned short* source, STRUCTTYPE Params* params) {
    int width = (int)sizex, height = (int)sizey;
    float rr = (float)(r * r);
    float Sx = 0.0f, Sy = 0.0f, Nx = 0.0f, Ny = 0.0f;
    int y1 = max(-r, -y), y2 = min(r, height - 1 - y);
    for (int ky = y1; ky <= y2; ky++) {
        int lx = min((int)params->lx[500 + ky], MP_MAX_LT_KERNELSIZE);
        int kx1 = -lx, kx2 = lx;
        if (params->panoramamode == 0) {
            kx1 = max(kx1, -x);
            kx2 = min(kx2, width - 1 - x);
        }
        float gy = sign((float)ky) / (MP_PI * rr) * exp(-(float)(ky * ky) / rr);
        for (int kx = kx1; kx <= kx2; kx++) {
            int xx = x + kx;
            xx = ((xx % width) + width) % width;
            float l = MP_colourLum(MP_tex2D16intNoClip(xx, y + ky, sizex, source).xyz, params);
            float gx = sign((float)kx) / (MP_PI * rr) * exp(-(float)(kx * kx) / rr);
            float d = K - l;
            Sx += d * gx;
            Sy += d * gy;
            Nx += fabs(gx);
        }
        if (kx2 >= kx1)
            Ny += (float)(kx2 - kx1 + 1) * fabs(gy);
    }
    // a window of the pixel alone has no slope: no division by a zero normaliser
    return (float2)(Nx > 0.0f ? Sx / Nx : Sx, Ny > 0.0f ? Sy / Ny : Sy);
}

inline int MP_reliefRadius(float slider, STRUCTTYPE Params* params) {
    int r = (int)(50.0f * slider * params->previewscalingfactor * params->unit_kernel_multiplier);
    return clamp(r, 1, MP_MAX_LT_KERNELSIZE);
}

__kernel void MP_calcPixelLightTuner(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    int r = MP_reliefRadius(params->p[0][0], params);
    float e = 2.0f * params->p[1][0] + 0.001f;
    float3 L = (float3)((params->p[2][0] - 0.5f) * 0.5f, (params->p[2][1] - 0.5f) * 0.5f, 0.1f);
    float2 G = MP_reliefGradient(x, y, r, MP_colourLum(c, params), sizex, sizey, source, params);
    float cosv = (L.x * G.x + L.y * G.y + L.z) / (sqrt(G.x * G.x + G.y * G.y + 1.0f) * length(L));
    float f = pow(fmin(fabs(cosv), 1.0f), e) * (1.0f + e / 2.0f);
    MP_colourWrite(c * f, x, y, sizex, dest);
}

__kernel void MP_calcPixelAddReflector(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    int r = MP_reliefRadius(1.0f, params);
    float3 L = (float3)((params->p[0][0] - 0.5f) * 0.5f, (params->p[0][1] - 0.5f) * 0.5f, 0.15f);
    float3 col = (float3)(params->p[1][2], params->p[1][3], params->p[1][4]);
    col /= fmax(col.x, fmax(col.y, col.z)) + 0.001f;
    float K = MP_colourLum(c, params);
    float2 G = MP_reliefGradient(x, y, r, K, sizex, sizey, source, params);
    float cosv = (L.x * G.x + L.y * G.y + 0.125f * L.z) / (sqrt(G.x * G.x + G.y * G.y + 0.015625f) * length(L));
    float a = 0.95f * K * pow(fabs(cosv), 8.001f) * (1.0f + 8.001f / 2.0f) * length(L);
    MP_colourWrite(c + col * a, x, y, sizex, dest);
}

// ---------------------------------------------------------------------------------------------------
// Zentrum belichten, Vignettierung, Farbverlauf: effects by position
// ---------------------------------------------------------------------------------------------------
inline float2 MP_positionOffset(int x, int y, uint sizex, uint sizey, float aspect, float px, float py) {
    float W = (float)sizex, H = (float)sizey;
    float m = fmin(W, H);
    return (float2)(((float)x / W - px) * (aspect + (W / m) * (1.0f - aspect)),
                    ((float)y / H - py) * (aspect + (H / m) * (1.0f - aspect)));
}

__kernel void MP_calcPixelCenterLight(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float cs = 2.0f * params->p[0][0] - 1.0f;
    float ds = 1.0f - 2.0f * params->p[1][0];
    float2 d = MP_positionOffset(x, y, sizex, sizey, params->p[2][0], params->p[3][0], params->p[3][1]);
    float t = 1.5f - 2.0f * sqrt(d.x * d.x + d.y * d.y);
    float e;
    if (t > 0.5f) {
        e = 1.0f - clamp(t - 0.5f, 0.0f, 1.0f) * cs;
    } else {
        float k = clamp(1.0f - (t + 0.5f), 0.0f, 1.0f);
        e = (1.0f + k * ds) * (1.0f + k * ds) * (1.0f + k * ds);
    }
    MP_colourWrite(pow(c, e), x, y, sizex, dest);
}

__kernel void MP_calcPixelVignette(const uint sizex, const uint sizey, __global unsigned short* source,
                                   __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float k = (1.0f + 5.0f * params->p[1][0]) * (1.0f + 5.0f * params->p[1][0]);
    float dv = params->p[0][0] - 0.5f;
    float v = sign(dv) * fabs(dv) * 3.9f;
    float3 col = (float3)(params->p[4][2], params->p[4][3], params->p[4][4]);
    float2 d = MP_positionOffset(x, y, sizex, sizey, params->p[2][0], params->p[3][0], params->p[3][1]);
    float dz = 2.0f - fabs(v);
    float E = sqrt(d.x * d.x + d.y * d.y + dz * dz);
    float I = pow(dz / E, 3.0f * k);
    float J = clamp((I - 0.25f) * 2.0f, 0.0f, 1.0f);
    float L = MP_colourLum(c, params);
    c = c * J + L * col * (1.0f - J);
    if (v > 0.0f)
        c = I > 0.0f ? c / I : select((float3)(0.0f), (float3)(1.0f), c > 0.0f);
    else if (v < 0.0f)
        c *= I;
    MP_colourWrite(c, x, y, sizex, dest);
}

__kernel void MP_calcPixelTiltColor(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    MP_COLOUR_PIXEL
    float s = 2.0f * params->p[0][0];
    float bl = params->p[1][0];
    float2 P1 = (float2)(params->p[2][0], params->p[2][1]);
    float2 P2 = (float2)(params->p[2][2], params->p[2][3]);
    float3 col = (float3)(params->p[3][2], params->p[3][3], params->p[3][4]) + 0.001f;
    float2 P = (float2)((float)x / (float)sizex, (float)y / (float)sizey);
    float2 D = P2 - P1;
    float n = dot(D, D);
    // a line of zero length is a point: a radial gradient around it, as on the CPU
    float lambda = (dot(P, D) - dot(P1, D)) * (n > 0.0f ? 1.0f / n : 999.99994f);
    float F = fmin(1.0f, 2.0f * s * length(P - (P1 + lambda * D)));
    float L = MP_colourLum(c, params);
    float3 c1 = c * (1.0f - F) + col * L * F;
    float q = L / (MP_colourLum(c1, params) + 0.001f);
    MP_colourWrite(c1 * q * bl + c1 * (1.0f - bl), x, y, sizex, dest);
}
