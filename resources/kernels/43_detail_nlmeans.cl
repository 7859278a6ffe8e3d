// ---------------------------------------------------------------------------------------------------
// Non-local means: the estimate of a pixel is the mean of the candidates of a diamond search window,
// each weighted by how well the diamond patch around it matches the patch around the pixel. The
// Chrominance kernels compare and weight per channel, the Luminance kernels by the luminance of the
// difference. Patches and windows are cut at the image edges so that every patch lies inside.
// ---------------------------------------------------------------------------------------------------

// The filter of one pixel: mode bit 0 compares luminances, bit 1 sharpens; f is the strength factor.
inline void MP_nlmeans(const uint sizex, const uint sizey, __global unsigned short* source,
                       __global unsigned short* dest, __global struct Params* params, float f, int mode) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int W = (int)sizex;
    int H = (int)sizey;
    if (x >= W || y >= H) return;

    const int qkerneltab[10] = {1, 1, 2, 2, 2, 3, 3, 3, 3, 3};
    const int qsearchtab[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    float noisefaktor = params->p[0][0] * params->p[0][0];
    // a stored quality outside 0..1 must not index outside the tables
    int quality = clamp((int)(params->p[1][0] * 9.0f + 0.1f), 0, 9);
    int K = qkerneltab[quality];
    int L = qsearchtab[quality];
    float a = 1.0f;
    float akehr = 1.0f / (a * a);
    float h = 0.000001f + f * noisefaktor * (1.0f - MYPOW(1.0f - params->previewscalingfactor, 0.5f));
    float hkehr = 1.0f / (h * h);
    float4 lumkonv = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    int lum = mode & 1;

    float4 color0 = MP_tex2D16intNoClip(x, y, W, source);
    float lum0 = dot(color0, lumkonv);
    int kx0 = max(-K, -x);
    int kx1 = min(K, W - 1 - x);
    int ky0 = max(-K, -y);
    int ky1 = min(K, H - 1 - y);
    int dy0 = max(0, y - L + ky0) - (y + ky0);
    int dy1 = min(H - 1, y + L + ky1) - (y + ky1);
    // the luminance kernels cut the tips of the K = 3 diamond (after the search bounds)
    if (lum && K == 3) {
        ky0 = max(ky0, -2);
        ky1 = min(ky1, 2);
    }
    float4 sum = (float4)(0.0f, 0.0f, 0.0f, 0.0f);
    float4 weight = (float4)(0.0f, 0.0f, 0.0f, 0.0f);
    for (int dy = dy0; dy <= dy1; dy++) {
        int hw = L - (int)abs(dy);
        int dx0 = max(0, x - hw + kx0) - (x + kx0);
        int dx1 = min(W - 1, x + hw + kx1) - (x + kx1);
        for (int dx = dx0; dx <= dx1; dx++) {
            float4 patch = (float4)(0.0f, 0.0f, 0.0f, 0.0f);
            float psum = 0.0f;
            for (int j = ky0; j <= ky1; j++) {
                int i0 = max(kx0, -(K - (int)abs(j)));
                int i1 = min(kx1, K - (int)abs(j));
                if (lum && K == 3) {
                    i0 = max(i0, -2);
                    i1 = min(i1, 2);
                }
                for (int i = i0; i <= i1; i++) {
                    float d = MYEXP(-(float)(i * i + j * j) * akehr);
                    float4 color1 = MP_tex2D16intdiffNoClip(x + dx + i, y + dy + j, x + i, y + j, W, source);
                    if (lum) {
                        float lum1 = dot(color1, lumkonv);
                        patch += d * lum1 * lum1;
                    } else {
                        patch += d * color1 * color1;
                    }
                    psum += d;
                }
            }
            float4 vv = patch / psum;
            float4 vd = MYEXP(-vv * vv * hkehr);
            sum += vd * MP_tex2D16intNoClip(x + dx, y + dy, W, source);
            weight += vd;
        }
    }
    float4 estimate = sum / weight;
    float4 filtered = (mode & 2) ? 2.0f * color0 - estimate : estimate;
    float v;
    SPLINECALL
    MP_enhanceWrite(dest, (y * W + x) * 3, (color0 * (1.0f - v) + filtered * v).xyz);
}

// ---------------------------------------------------------------------------------------------------
// Entrauschen Chrominance (HD)
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelDeNoiseHD(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    MP_nlmeans(sizex, sizey, source, dest, params, 0.27f, 0);
}

// ---------------------------------------------------------------------------------------------------
// Entrauschen Luminance (HD)
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelDeNoiseLumHD(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    MP_nlmeans(sizex, sizey, source, dest, params, 0.09f, 1);
}

// ---------------------------------------------------------------------------------------------------
// Schärfen Chrominance (HD)
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDSharpen(const uint sizex, const uint sizey, __global unsigned short* source,
                                    __global unsigned short* dest, __global struct Params* params) {
    MP_nlmeans(sizex, sizey, source, dest, params, 0.2f, 2);
}

// ---------------------------------------------------------------------------------------------------
// Schärfen Luminance (HD)
// ---------------------------------------------------------------------------------------------------
__kernel void MP_calcPixelHDLumSharpen(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params) {
    MP_nlmeans(sizex, sizey, source, dest, params, 0.2f, 3);
}
