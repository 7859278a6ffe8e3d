// Twin references of the tone-mapping operators: what the OpenCL kernels compute, in double precision.
// The CPU forms use a flatter spatial weight, tables and fixed-point luminance, so the OpenCL kernels are
// checked against their own formula: an edge-preserving window (Gaussian spatial weight over the range
// weight 1 / (|lum0 - lum1| + 0.001)), light compression, the operator's mapping, brightness damping,
// macro and micro detail, dark compression and the gradation blend.

#include "twin_reference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using V3 = std::array<double, 3>;

V3 operator+(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
V3 operator*(const V3& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
V3 plus(const V3& a, double k) { return {a[0] + k, a[1] + k, a[2] + k}; }
double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Direction of a colour; black has none and gives black.
V3 unit(const V3& c) {
    const double len = std::sqrt(dot(c, c));
    return len > 0.0 ? c * (1.0 / len) : V3{0.0, 0.0, 0.0};
}

double signOf(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

V3 pixel(const testimg::Image16& img, int x, int y) {
    const uint16_t* q = img.px(x, y);
    return {q[0] / 65535.0, q[1] / 65535.0, q[2] / 65535.0};
}

// What the window of a pixel yields.
struct Window {
    double lumsum = 0.0;   // weighted mean neighbour luminance
    double lumdet = 0.0;   // weighted mean of sign(v) * sqrt(|v|)
    double distabs = 0.0;  // weighted mean of |v|
    double distsign = 0.0; // weighted mean of v
    V3 colora{};           // (0.01 + weighted colour sum) / weight sum
};

struct Pixel {
    V3 color0; // source colour
    double lum0;
    V3 color0b; // light-compressed source
    Window w;
};

// Radius from the slider (in single precision, in the kernel's order), lowered to a multiple of the
// sampling step, at least 1.
int windowRadius(const MP_Params& p, int* step) {
    const int r0 =
        int(float(MP_MAX_TM_KERNELSIZE) * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int divisor = std::max(1, int(p.gpu_loopstep_mulitplier));
    const int s = std::max(1, p.loopstep + r0 / divisor);
    *step = s;
    return std::max(1, r0 - r0 % s);
}

// The first offset -reach + k * step that lands at or after coordinate 0.
int firstOffset(int pos, int reach, int step) {
    int k = -reach;
    while (pos + k < 0)
        k += step;
    return k;
}

Window collect(const testimg::Image16& src, const MP_Params& p, int x, int y, double lum0) {
    int s = 1;
    const int r = windowRadius(p, &s);
    const V3 lumkonv{p.lumr, p.lumg, p.lumb};
    double wsum = 0.0, lsum = 0.0, dsum = 0.0, asum = 0.0, vsum = 0.0;
    V3 csum{0.0, 0.0, 0.0};
    for (int ky = firstOffset(y, r, s); ky <= std::min(r, src.height - 1 - y); ky += s) {
        const int lx = p.lx[MP_MAX_KERNEL_HEIGHT + ky];
        const bool wrap = p.panoramamode != 0;
        const int kxEnd = wrap ? lx : std::min(lx, src.width - 1 - x);
        for (int kx = wrap ? -lx : firstOffset(x, lx, s); kx <= kxEnd; kx += s) {
            int xx = x + kx;
            if (xx < 0)
                xx += src.width;
            else if (xx >= src.width)
                xx -= src.width;
            const V3 c1 = pixel(src, xx, y + ky);
            const double lum1 = dot(lumkonv, c1);
            const double v = lum0 - lum1;
            const double d = std::exp(-double(kx * kx + ky * ky) / double(r * r)) / (std::fabs(v) + 0.001);
            wsum += d;
            lsum += d * lum1;
            dsum += d * signOf(v) * std::sqrt(std::fabs(v));
            asum += d * std::fabs(v);
            vsum += d * v;
            csum = csum + c1 * d;
        }
    }
    Window w;
    if (wsum > 0.0) {
        w.lumsum = lsum / wsum;
        w.lumdet = dsum / wsum;
        w.distabs = asum / wsum;
        w.distsign = vsum / wsum;
        w.colora = plus(csum, 0.01) * (1.0 / wsum);
    } else {
        // the step skipped every column of a window at the edge of a narrow image: the pixel is alone
        w.lumsum = lum0;
        w.colora = plus(pixel(src, x, y), 0.01);
    }
    return w;
}

// Pixels brighter than 1 - v bend towards c^q.
V3 lightCompression(const V3& c, double lum0, double licomp) {
    const double v = 0.99 * licomp + 0.01;
    const double q = 1.0 + 0.999 * licomp + 0.001;
    const double t = (lum0 - (1.0 - v)) / v;
    if (!(t > 0.0))
        return c;
    V3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = c[i] * (1.0 - t) + std::pow(c[i], q) * t;
    return out;
}

// The gradation curve of the record at x: the knot segment holding x, clamped to 0..1.
double gradation(const MP_Params& p, double x) {
    int idx = 1;
    for (int i = 1; i <= 6; ++i)
        if (x >= double(p.xp[i]))
            idx = i;
    const double t = x - double(p.xp[idx]);
    const double v =
        ((double(p.d[idx]) * t + double(p.c[idx])) * t + double(p.b[idx])) * t + double(p.a[idx]);
    return std::clamp(v, 0.0, 1.0);
}

// Brightness damping, detail, dark compression, gradation blend and the 16-bit output of one pixel.
void finish(const MP_Params& p, const Pixel& px, V3 colore, double l, uint16_t* out) {
    const V3 lumkonv{p.lumr, p.lumg, p.lumb};
    const double le = std::clamp(dot(lumkonv, colore), 0.0, 1.0);
    const double k = 1.0 - l * le;
    colore = colore * k + px.color0b * (1.0 - k);

    const double detail = p.p[3][0], micro = p.p[4][0], lumdet = px.w.lumdet;
    const V3 c1 = colore + unit(colore) * (5.0 * lumdet);
    const V3 c2 = colore * (1.0 + 1.3 * lumdet);
    const V3 cn = c1 * micro + c2 * (1.0 - micro);
    colore = colore * (1.0 - detail) + cn * detail;

    const double wd = 1.0 - std::pow(2.0 * std::fabs(0.5 - px.lum0), 6.0);
    colore = px.color0b * (1.0 - wd) + colore * wd;

    const double m = gradation(p, px.lum0);
    const V3 res = px.color0 * (1.0 - m) + colore * m;
    for (int i = 0; i < 3; ++i)
        out[i] = uint16_t(std::clamp(res[i], 0.0, 1.0) * 65535.0);
}

// The operator's own step: the tone-mapped colour from the light-compressed source and the window.
using Mapping = V3 (*)(const MP_Params& p, const Pixel& px);

void runOperator(const testimg::Image16& src, const MP_Params& p, Mapping mapping, double damping,
                 std::vector<uint16_t>& out) {
    out.assign(size_t(src.width) * src.height * 3, 0);
    const V3 lumkonv{p.lumr, p.lumg, p.lumb};
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            Pixel px;
            px.color0 = pixel(src, x, y);
            px.lum0 = dot(lumkonv, px.color0);
            px.w = collect(src, p, x, y, px.lum0);
            px.color0b = lightCompression(px.color0, px.lum0, p.p[2][0]);
            finish(p, px, mapping(p, px), damping, out.data() + (size_t(y) * src.width + x) * 3);
        }
}

// --- the mappings ----------------------------------------------------------------------------------

// Surreal: the neighbourhood's hue, scaled by the pixel's luminance over the neighbourhood's.
V3 mapMeandiff(const MP_Params& p, const Pixel& px) {
    const double s = 0.99 * p.p[1][0] + 0.01;
    return px.color0b * (1.0 - s) + unit(px.w.colora) * (s * (px.lum0 + 0.001) / (px.w.lumsum + 0.001));
}

// Mean: the ratio of logarithms of a fixed level and the neighbourhood mean. A black neighbourhood's
// logarithm counts as 0.001 rather than dividing by zero.
V3 mapMeanlog(const MP_Params& p, const Pixel& px) {
    const double v = 0.999 * p.p[1][0] + 0.001;
    const double q = std::pow(std::log2(1.0 + v + 0.001) / std::max(std::log2(1.0 + px.w.lumsum), 0.001), v);
    return px.color0b * q;
}

// Quotient: the pixel's luminance over the detail-corrected mean, both offset by 1, along its own hue.
V3 mapMeanlin(const MP_Params& p, const Pixel& px) {
    const double s = p.p[1][0];
    const double v = std::clamp(px.w.lumsum - px.w.lumdet, 0.0, 1.0);
    const V3 c = unit(plus(px.color0b, 0.001)) * ((px.lum0 + 1.0) / (v + 1.0));
    return c * s + px.color0b * (1.0 - s);
}

// Mean exponent: ((lum0 + v) / (2 lumsum))^(1.5 v); a black neighbourhood leaves the pixel unscaled.
V3 mapMeanexp(const MP_Params& p, const Pixel& px) {
    const double v = 0.999 * p.p[1][0] + 0.001;
    const double q = px.w.lumsum > 0.0 ? std::pow((px.lum0 + v) / (2.0 * px.w.lumsum), 1.5 * v) : 1.0;
    return px.color0b * q;
}

V3 mapFattal(const MP_Params& p, const Pixel& px) {
    const double s = p.p[1][0];
    const double ls = px.w.lumsum;
    const double f = (ls > 0.0 && s > 0.0) ? s / ls * std::pow(ls / s, px.w.distabs + 0.05) : 0.0;
    return px.color0b * (1.0 - s) + px.color0b * (s * f);
}

V3 mapGradlum(const MP_Params& p, const Pixel& px) {
    const double tm = 0.99 * p.p[1][0];
    const double g = px.w.lumsum / (px.lum0 + 0.01) * px.w.distabs;
    const V3 base = px.color0b * (1.0 - tm) + px.color0b * (0.75 / (px.lum0 + 0.01) * tm);
    return base * (1.0 - g) + unit(px.color0b) * g;
}

V3 mapConstgradlum(const MP_Params& p, const Pixel& px) {
    const double s = p.p[1][0];
    const double g = std::pow(px.w.distabs, 0.25);
    const V3 inner = px.color0b * g + px.color0b * ((1.0 - g) * 0.75 / (px.w.lumsum + 0.01));
    return px.color0b * (1.0 - s) + inner * s;
}

// A logistic curve of the luminance whose midpoint moves with the signed mean difference.
V3 mapSigmoid(const MP_Params& p, const Pixel& px) {
    const double s = p.p[1][0];
    const double sd = std::exp(16.0 * px.w.distsign);
    const double sx = 2.0 * std::log2(px.lum0 + 1.0) - 1.0;
    const double v = 1.0 / (1.0 + sd * std::exp(-4.0 * sx));
    const V3 cn = (unit(plus(px.color0b, 0.001)) + px.color0b) * 0.5;
    return px.color0b * (1.0 - s) + cn * (s * px.lum0 / v);
}

V3 mapLummeangrad(const MP_Params& p, const Pixel& px) {
    const double s = p.p[1][0];
    const double dist = px.w.distsign;
    const double term = signOf(dist) * std::pow(std::fabs(dist), 1.0 - 0.5 * s);
    return px.color0b * (1.0 - s) + px.color0b * (s * (1.0 / (px.w.lumsum + 0.01) + term));
}

// Intense: towards a target level, then a power lowered by the local detail.
V3 mapIntense(const MP_Params& p, const Pixel& px) {
    const double s = p.p[1][0];
    const double q = px.lum0 > 0.0 ? (s * 0.4 + 0.1) / px.lum0 * 1.5 : 0.0;
    const double g = std::max(1.0 - s * 0.25 - px.w.lumdet, 0.001);
    V3 out = px.color0b * q;
    for (double& c : out)
        c = std::pow(c, g);
    return out;
}

// --- parameter sets --------------------------------------------------------------------------------

// Set 0: a radius of 6 px sampled densely; set 1: a radius of 14 px sampled every second pixel (which on
// the one-pixel-wide image leaves every window empty). Strengths, light compression and both detail
// sliders away from their neutral values; a bent mask curve that stays mostly high, so the tone mapping
// shows through it.
void tmParams(MP_Params& p, int set) {
    static const float radius[2] = {0.0246f, 0.063f}; // 6.15 and 15.75 px at quality 0.5
    static const float strength[2] = {0.62f, 0.35f};
    static const float licomp[2] = {0.3f, 0.7f};
    static const float detail[2] = {0.6f, 0.35f};
    static const float micro[2] = {0.3f, 0.75f};
    static const float curve[2][12] = {
        {0.0f, 0.3f, 0.2f, 0.6f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.85f, 1.0f, 0.6f},
        {0.0f, 0.5f, 0.25f, 0.8f, 0.5f, 1.0f, 0.7f, 0.95f, 0.85f, 0.75f, 1.0f, 0.4f}};
    p.p[0][0] = radius[set];
    p.p[1][0] = strength[set];
    p.p[2][0] = licomp[set];
    p.p[3][0] = detail[set];
    p.p[4][0] = micro[set];
    for (int i = 0; i < 12; ++i)
        p.p[5][i] = curve[set][i];
}

void refMeandiff(const testimg::Image16& s, const MP_Params& p, std::vector<uint16_t>& o) {
    runOperator(s, p, mapMeandiff, 0.8, o);
}
void refMeanlog(const testimg::Image16& s, const MP_Params& p, std::vector<uint16_t>& o) {
    runOperator(s, p, mapMeanlog, 0.8, o);
}
void refMeanlin(const testimg::Image16& s, const MP_Params& p, std::vector<uint16_t>& o) {
    runOperator(s, p, mapMeanlin, 0.8, o);
}
void refMeanexp(const testimg::Image16& s, const MP_Params& p, std::vector<uint16_t>& o) {
    runOperator(s, p, mapMeanexp, 0.8, o);
}
void refFattal(const testimg::Image16& s, const MP_Params& p, std::vector<uint16_t>& o) {
    runOperator(s, p, mapFattal, 0.9, o);
}
void refGradlum(const testimg::Image16& s, const MP_Params& p, std::vector<uint16_t>& o) {
    runOperator(s, p, mapGradlum, 0.8, o);
}
void refConstgradlum(const testimg::Image16& s, const MP_Params& p, std::vector<uint16_t>& o) {
    runOperator(s, p, mapConstgradlum, 0.8, o);
}
void refSigmoid(const testimg::Image16& s, const MP_Params& p, std::vector<uint16_t>& o) {
    runOperator(s, p, mapSigmoid, 0.8, o);
}
void refLummeangrad(const testimg::Image16& s, const MP_Params& p, std::vector<uint16_t>& o) {
    runOperator(s, p, mapLummeangrad, 0.8, o);
}
void refIntense(const testimg::Image16& s, const MP_Params& p, std::vector<uint16_t>& o) {
    runOperator(s, p, mapIntense, 0.9, o);
}

} // namespace

// Tolerance: single-precision window sums and native math against double precision, plus the truncation
// of the output (1 unit measured on every operator).
LUMIVO_TWIN("MP_calcPixelTMmeandiff", tmParams, refMeandiff, 3);
LUMIVO_TWIN("MP_calcPixelTMmeanlog", tmParams, refMeanlog, 3);
LUMIVO_TWIN("MP_calcPixelTMmeanlin", tmParams, refMeanlin, 3);
LUMIVO_TWIN("MP_calcPixelTMmeanexp", tmParams, refMeanexp, 3);
LUMIVO_TWIN("MP_calcPixelTMfattal", tmParams, refFattal, 3);
LUMIVO_TWIN("MP_calcPixelTMgradlum", tmParams, refGradlum, 3);
LUMIVO_TWIN("MP_calcPixelTMconstgradlum", tmParams, refConstgradlum, 3);
LUMIVO_TWIN("MP_calcPixelTMsigmoid", tmParams, refSigmoid, 3);
LUMIVO_TWIN("MP_calcPixelTMlummeangrad", tmParams, refLummeangrad, 3);
LUMIVO_TWIN("MP_calcPixelTMintense", tmParams, refIntense, 3);
