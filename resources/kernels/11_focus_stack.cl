// Focus-stack weight kernels: one weight per pixel, high where the exposure is sharp. The program does not
// build this section; the CPU launchers compute the weights.
#ifdef CL_COMPILE_ALG_FOCUS

// Contrast threshold of a focus weight: the strength divided by megapixels^power above one megapixel,
// then scaled by the radius slider b.
inline float MP_calcFocusStackStrength(float strength, float power, float b, int width, int height) {
    float megapixels = (float)((long)width * (long)height) / 1000000.0f;
    if (megapixels > 1.0f)
        strength /= pow(megapixels, power);
    return strength * (1.0f + (0.75f - b) * (b > 0.75f ? 1.8f : 3.5f));
}

// Radius of the focus footprint, lowered to a multiple of the loop step and at least 1.
inline int MP_focusRadius(STRUCTTYPE Params* params) {
    int r = (int)(params->p[0][0] * MP_MAX_HDR_KERNELSIZE * params->previewscalingfactor *
                  params->unit_kernel_multiplier);
    int s = MP_calcLoopstep(params->loopstep, r, params);
    if (s < 1)
        s = 1;
    r -= r % s;
    return r < 1 ? 1 : r;
}

inline float MP_focusLum(float4 c, STRUCTTYPE Params* params) {
    return c.x * params->lumr + c.y * params->lumg + c.z * params->lumb;
}

// Weight coding: clamp(v, 0, 1) * 65534 + 1, never 0.
inline void MP_focusStore(__global unsigned short* dest, int index, float v) {
    v = v > 0.0f ? v : 0.0f;
    dest[index] = (unsigned short)(min(v, 1.0f) * MP_HDR_MUL + MP_HDR_ADD);
}

// Colour contrast of pixel (x, y): the absolute channel differences to the four clamped edge neighbours / 12.
inline float MP_focusRgbContrast(int x, int y, int sizex, int sizey, __global const unsigned short* source) {
    float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
    float4 d = fabs(MP_tex2D16intNoClip(x, max(y - 1, 0), sizex, source) - c) +
               fabs(MP_tex2D16intNoClip(x, min(y + 1, sizey - 1), sizex, source) - c) +
               fabs(MP_tex2D16intNoClip(max(x - 1, 0), y, sizex, source) - c) +
               fabs(MP_tex2D16intNoClip(min(x + 1, sizex - 1), y, sizex, source) - c);
    return (d.x + d.y + d.z) / 12.0f;
}

// Luminance deviation of pixel (x, y): mean absolute deviation of its and its four neighbours' luminances.
inline float MP_focusLumDeviation(int x, int y, int sizex, int sizey, __global const unsigned short* source,
                                  STRUCTTYPE Params* params) {
    float l0 = MP_focusLum(MP_tex2D16intNoClip(x, y, sizex, source), params);
    float l1 = MP_focusLum(MP_tex2D16intNoClip(x, max(y - 1, 0), sizex, source), params);
    float l2 = MP_focusLum(MP_tex2D16intNoClip(x, min(y + 1, sizey - 1), sizex, source), params);
    float l3 = MP_focusLum(MP_tex2D16intNoClip(max(x - 1, 0), y, sizex, source), params);
    float l4 = MP_focusLum(MP_tex2D16intNoClip(min(x + 1, sizex - 1), y, sizex, source), params);
    float m = (l0 + l1 + l2 + l3 + l4) * 0.2f;
    return (fabs(l0 - m) + fabs(l1 - m) + fabs(l2 - m) + fabs(l3 - m) + fabs(l4 - m)) * 0.2f;
}

// ---------------------------------------------------------------------------------------------------
// Focus Stacking Lin
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRfocusstacklin(const uint sizex, const uint sizey,
                                           __global unsigned short* source, __global unsigned short* dest,
                                           __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h)
        return;
    int r = MP_focusRadius(params);
    float weight = pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    float t = MP_calcFocusStackStrength(params->p[3][0] * 0.13f, 0.0f, params->p[0][0], params->width,
                                        params->height);
    float l0 = MP_focusLum(MP_tex2D16intNoClip(x, y, w, source), params);
    float sum = 0.0f;
    float n = 0.0f;
    for (int ky = max(-r, -y); ky <= min(r, h - 1 - y); ky++) {
        int lx = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
        for (int kx = max(-lx, -x); kx <= min(lx, w - 1 - x); kx++) {
            sum += MP_focusLum(MP_tex2D16intNoClip(x + kx, y + ky, w, source), params);
            n += 1.0f;
        }
    }
    MP_focusStore(dest, y * w + x, fabs(n * l0 - sum) / n * weight - t);
}

// ---------------------------------------------------------------------------------------------------
// Focus Stacking Lum
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRfocusstacklum(const uint sizex, const uint sizey,
                                           __global unsigned short* source, __global unsigned short* dest,
                                           __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h)
        return;
    int r = MP_focusRadius(params);
    float weight = pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    float t = MP_calcFocusStackStrength(params->p[3][0] * 0.29f, 0.01f, params->p[0][0], params->width,
                                        params->height);
    float l0 = MP_focusLum(MP_tex2D16intNoClip(x, y, w, source), params);
    float sum = 0.0f;
    float n = 0.0f;
    for (int ky = max(-r, -y); ky <= min(r, h - 1 - y); ky++) {
        int lx = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
        for (int kx = max(-lx, -x); kx <= min(lx, w - 1 - x); kx++) {
            sum += fabs(l0 - MP_focusLum(MP_tex2D16intNoClip(x + kx, y + ky, w, source), params));
            n += 1.0f;
        }
    }
    MP_focusStore(dest, y * w + x, sum / n * weight - t);
}

// ---------------------------------------------------------------------------------------------------
// Focus Stacking RGB
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRfocusstackrgb(const uint sizex, const uint sizey,
                                           __global unsigned short* source, __global unsigned short* dest,
                                           __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h)
        return;
    int r = MP_focusRadius(params);
    float weight = pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    float t = MP_calcFocusStackStrength(params->p[3][0] * 0.32f, 0.05f, params->p[0][0], params->width,
                                        params->height);
    float lf = MP_focusLum(MP_tex2D16intNoClip(x, y, w, source), params);
    float sum = 0.0f;
    float n = 0.0f;
    for (int ky = max(-r, -y); ky <= min(r, h - 1 - y); ky++) {
        int lx = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
        for (int kx = max(-lx, -x); kx <= min(lx, w - 1 - x); kx++) {
            sum += MP_focusRgbContrast(x + kx, y + ky, w, h, source);
            n += 1.0f;
        }
    }
    MP_focusStore(dest, y * w + x, 3.0f * 0.3333f * (sum / n) / (lf + MP_EPSILON) * weight - t);
}

// ---------------------------------------------------------------------------------------------------
// Focus Stacking Varianz
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRfocusstackvar(const uint sizex, const uint sizey,
                                           __global unsigned short* source, __global unsigned short* dest,
                                           __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h)
        return;
    int r = MP_focusRadius(params);
    float weight = pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    float t = MP_calcFocusStackStrength(params->p[3][0] * 0.2f, 0.05f, params->p[0][0], params->width,
                                        params->height);
    float lf = MP_focusLum(MP_tex2D16intNoClip(x, y, w, source), params);
    float sum = 0.0f;
    float n = 0.0f;
    for (int ky = max(-r, -y); ky <= min(r, h - 1 - y); ky++) {
        int lx = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
        for (int kx = max(-lx, -x); kx <= min(lx, w - 1 - x); kx++) {
            sum += MP_focusLumDeviation(x + kx, y + ky, w, h, source, params);
            n += 1.0f;
        }
    }
    MP_focusStore(dest, y * w + x, (sum / n) / (lf + MP_EPSILON) * weight - t);
}

// ---------------------------------------------------------------------------------------------------
// Focus Stacking MSE
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRfocusstackmse(const uint sizex, const uint sizey,
                                           __global unsigned short* source, __global unsigned short* dest,
                                           __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h)
        return;
    int kernelsize = (int)(params->p[0][0] * MP_MAX_HDR_KERNELSIZE * params->previewscalingfactor *
                           params->unit_kernel_multiplier);
    kernelsize = max(kernelsize, 1);
    float sigma = 1.0f / (float)(kernelsize * kernelsize);
    float weight = pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    float sum = 0.0f;
    float lumd = 0.0f;
    for (int ky = max(-kernelsize, -y); ky <= min(kernelsize, h - 1 - y); ky++) {
        int lx = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
        int yy = y + ky;
        for (int kx = max(-lx, -x); kx <= min(lx, w - 1 - x); kx++) {
            int xx = x + kx;
            float d = MYEXP(-(float)(kx * kx + ky * ky) * sigma);
            float4 c1 = MP_tex2D16intNoClip(xx, yy, w, source);
            float4 e1 = MP_tex2D16intNoClip(xx, max(yy - 1, 0), w, source) - c1;
            float4 e2 = MP_tex2D16intNoClip(xx, min(yy + 1, h - 1), w, source) - c1;
            float4 e3 = MP_tex2D16intNoClip(max(xx - 1, 0), yy, w, source) - c1;
            float4 e4 = MP_tex2D16intNoClip(min(xx + 1, w - 1), yy, w, source) - c1;
            sum += (dot(e1, e1) + dot(e2, e2) + dot(e3, e3) + dot(e4, e4)) * d;
            lumd += d;
        }
    }
    MP_focusStore(dest, y * w + x, MYSQRT(sum) / lumd * weight - params->p[3][0] * 0.05f);
}

// ---------------------------------------------------------------------------------------------------
// Focus Stacking MCE
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDRfocusstackmce(const uint sizex, const uint sizey,
                                           __global unsigned short* source, __global unsigned short* dest,
                                           __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int w = (int)sizex;
    int h = (int)sizey;
    if (x >= w || y >= h)
        return;
    int kernelsize = (int)(params->p[0][0] * MP_MAX_HDR_KERNELSIZE * params->previewscalingfactor *
                           params->unit_kernel_multiplier);
    kernelsize = max(kernelsize, 1);
    float sigma = 1.0f / (float)(kernelsize * kernelsize);
    float weight = pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    float sum = 0.0f;
    float lumd = 0.0f;
    for (int ky = max(-kernelsize, -y); ky <= min(kernelsize, h - 1 - y); ky++) {
        int lx = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
        int yy = y + ky;
        for (int kx = max(-lx, -x); kx <= min(lx, w - 1 - x); kx++) {
            int xx = x + kx;
            float d = MYEXP(-(float)(kx * kx + ky * ky) * sigma);
            float4 c1 = MP_tex2D16intNoClip(xx, yy, w, source);
            float l1 = c1.x + c1.y + c1.z;
            float4 n1 = MP_tex2D16intNoClip(xx, max(yy - 1, 0), w, source);
            float4 n2 = MP_tex2D16intNoClip(xx, min(yy + 1, h - 1), w, source);
            float4 n3 = MP_tex2D16intNoClip(max(xx - 1, 0), yy, w, source);
            float4 n4 = MP_tex2D16intNoClip(min(xx + 1, w - 1), yy, w, source);
            float d1 = fabs(n1.x + n1.y + n1.z - l1) * 0.33333f;
            float d2 = fabs(n2.x + n2.y + n2.z - l1) * 0.33333f;
            float d3 = fabs(n3.x + n3.y + n3.z - l1) * 0.33333f;
            float d4 = fabs(n4.x + n4.y + n4.z - l1) * 0.33333f;
            float lumv = d1 * d1 * d1 + d2 * d2 * d2 + d3 * d3 * d3 + d4 * d4 * d4;
            sum += MYSQRT(lumv * 0.25f) * d;
            lumd += d;
        }
    }
    MP_focusStore(dest, y * w + x, sum / lumd * weight - params->p[3][0] * 0.01f);
}

#endif // CL_COMPILE_ALG_FOCUS
