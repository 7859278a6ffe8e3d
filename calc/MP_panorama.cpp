// The panorama viewer's perspective view into an equirectangular panorama.

#include "MP_render_tables.h"
#include "MP_state.h"
#include "MP_views.h"

#include <cmath>
#include <cstdint>
#include <vector>

using mp_render::argb;

namespace {

// Tile edge in view pixels. The launcher hands the same number to runRowBands, so changing it
// moves both the tile grid and the band limits.
constexpr int kTile = 16;

/// The four rotated corner rays of the view; a view pixel's ray is interpolated between them.
struct Camera {
    float c[4][3]; // top-left, top-right, bottom-left, bottom-right
    int W, H, imgW, imgH;

    // Before rotation the corner rays reach 1/zoom sideways, 0.5/zoom up and down and 0.7 forward,
    // whatever W and H are. Zoom 1 thus sees about 110 degrees across and 71 down, and a larger
    // zoom sees less. Zoom must not be zero.
    Camera(float yaw, float pitch, float zoom, int w, int h, int iw, int ih)
        : W(w), H(h), imgW(iw), imgH(ih) {
        const float d = zoom;
        const float raw[4][3] = {{-1.0f / d, -0.5f / d, 0.7f},
                                 {1.0f / d, -0.5f / d, 0.7f},
                                 {-1.0f / d, 0.5f / d, 0.7f},
                                 {1.0f / d, 0.5f / d, 0.7f}};
        const float sp = std::sin(pitch), cp = std::cos(pitch), sy = std::sin(yaw), cy = std::cos(yaw);
        for (int i = 0; i < 4; ++i) {
            const float x = raw[i][0], y = raw[i][1], z = raw[i][2];
            // Pitch turns the ray about the sideways axis, then yaw about the vertical one. The
            // vertical part is negated because view rows grow downwards while map() takes positive
            // Y as up.
            c[i][0] = cy * x + sp * sy * y - cp * sy * z;
            c[i][1] = -cp * y - sp * z;
            c[i][2] = sy * x - sp * cy * y + cp * cy * z;
        }
    }

    /// Image position of view position (x, y).
    void map(float x, float y, float& u, float& v) const {
        // Blends the left and right corner rays by height, then across. With yaw and pitch 0 the
        // view centre looks along z, which in a 4000 x 2000 panorama gives u = 1000 and v = 1000.
        const float fy = y / float(H), fx = x / float(W);
        float ray[3];
        for (int k = 0; k < 3; ++k) {
            const float l = c[0][k] + (c[2][k] - c[0][k]) * fy;
            const float r = c[1][k] + (c[3][k] - c[1][k]) * fy;
            ray[k] = l + (r - l) * fx;
        }
        const float len = std::sqrt(ray[0] * ray[0] + ray[1] * ray[1] + ray[2] * ray[2]);
        const float inv = len > 0.0f ? 1.0f / len : 0.0f;
        float Y = ray[1] * inv;
        // Rounding can carry the normalised value just past 1, where asin returns NaN.
        Y = Y > 1.0f ? 1.0f : (Y < -1.0f ? -1.0f : Y);
        // The results span 0..imgW and 0..imgH with both ends possible, so a reader has to wrap or
        // clamp before indexing.
        u = float(imgW) * (0.5f - std::atan2(ray[2] * inv, ray[0] * inv) / 6.2831853f);
        v = float(imgH) * (0.5f - std::asin(Y) / 3.14159265f);
    }
};

// Read by all bands at once, while each writes only its own rows of dst. It and the camera live on
// the launcher's stack, so no band may outlive that call.
struct PanoramaBlock {
    const Camera* cam;
    int pitch;
    const unsigned short* pano;
    unsigned int* dst;
    const MP_DisplayConversion* display;
};

// Corrects by one image size, then clamps. For size 4000, -3 becomes 3997 and 4000 becomes 0, but
// 9000 becomes 5000 and ends at 3999.
inline int wrapOnce(int v, int size) {
    if (v < 0)
        v += size;
    else if (v >= size)
        v -= size;
    return v < 0 ? 0 : (v >= size ? size - 1 : v); // never read outside, whatever the corners said
}

/// Nearest pixel with wrap-around (truncated coordinates modulo the size), as the exact tiles read.
inline const unsigned short* seamless(const Camera& c, const unsigned short* pano, float u, float v) {
    const float lim = 1.0e9f;
    // NaN reads column 0, and the limit keeps the float within what int can hold. The remainder
    // keeps its sign, so -1 in a width of 4000 stays -1 until the size is added, giving 3999.
    int iu = (u == u) ? int(u < -lim ? -lim : (u > lim ? lim : u)) % c.imgW : 0;
    int iv = (v == v) ? int(v < -lim ? -lim : (v > lim ? lim : v)) % c.imgH : 0;
    iu = iu < 0 ? iu + c.imgW : iu;
    iv = iv < 0 ? iv + c.imgH : iv;
    return pano + (size_t(iv) * size_t(c.imgW) + size_t(iu)) * 3;
}

// Maps exactly only the corners of each 16 x 16 tile and interpolates image positions in between,
// which saves the trigonometry per pixel. Tiles where that would go wrong map every pixel exactly.
void MP_task_CalcPanoramaView(TaskFuncParams tp) {
    const auto& b = *static_cast<const PanoramaBlock*>(tp.params_v);
    const Camera& c = *b.cam;
    // Rounded up: a view 100 wide has seven tiles, the last with four columns. Its right corners
    // lie beyond the view and are still mapped, so that the steps stay sixteenths of a full tile.
    const int tilesX = (c.W + kTile - 1) / kTile;
    std::vector<float> top(size_t(tilesX + 1) * 2), bottom(size_t(tilesX + 1) * 2);
    const float half = float(c.imgW / 2), vLo = 0.05f * float(c.imgH), vHi = 0.95f * float(c.imgH);
    for (int ty = tp.y_start; ty < tp.y_end; ty += kTile) {
        for (int i = 0; i <= tilesX; ++i) {
            c.map(float(i * kTile), float(ty), top[2 * size_t(i)], top[2 * size_t(i) + 1]);
            c.map(float(i * kTile), float(ty + kTile), bottom[2 * size_t(i)], bottom[2 * size_t(i) + 1]);
        }
        const int rows = tp.y_end - ty < kTile ? tp.y_end - ty : kTile;
        for (int t = 0; t < tilesX; ++t) {
            const int tx = t * kTile;
            const int cols = c.W - tx < kTile ? c.W - tx : kTile;
            const float* tl = &top[2 * size_t(t)];
            const float* tr = &top[2 * size_t(t + 1)];
            const float* bl = &bottom[2 * size_t(t)];
            const float* br = &bottom[2 * size_t(t + 1)];
            const float uMin = std::fmin(std::fmin(tl[0], tr[0]), std::fmin(bl[0], br[0]));
            const float uMax = std::fmax(std::fmax(tl[0], tr[0]), std::fmax(bl[0], br[0]));
            const float vMin = std::fmin(std::fmin(tl[1], tr[1]), std::fmin(bl[1], br[1]));
            const float vMax = std::fmax(std::fmax(tl[1], tr[1]), std::fmax(bl[1], br[1]));
            // A tile across the left-right seam has corners such as 3990 and 10 in a width of
            // 4000; blending them would sweep through the whole image. Tiles wholly within the top
            // or bottom 5 percent are excluded too, since u changes unevenly near the poles.
            const bool smooth = uMax - uMin < half && vMax > vLo && vMin < vHi;
            for (int i = 0; i < rows; ++i) {
                const int y = ty + i;
                unsigned int* out = b.dst + size_t(y) * size_t(b.pitch) + size_t(tx);
                if (!smooth) {
                    for (int k = 0; k < cols; ++k) {
                        float u, v;
                        c.map(float(tx + k), float(y), u, v);
                        out[k] = mp_render::screenPixel(b.display, seamless(c, b.pano, u, v));
                    }
                    continue;
                }
                const float f = float(i) / float(kTile);
                const float lu = tl[0] + (bl[0] - tl[0]) * f, lv = tl[1] + (bl[1] - tl[1]) * f;
                const float ru = tr[0] + (br[0] - tr[0]) * f, rv = tr[1] + (br[1] - tr[1]) * f;
                const float du = (ru - lu) / float(kTile), dv = (rv - lv) / float(kTile);
                // Both row ends inside the image mean that only accumulated rounding can leave it,
                // so clamping is enough; otherwise the position has to wrap.
                const bool inside = lu >= 0.0f && lu < float(c.imgW) && ru >= 0.0f && ru < float(c.imgW) &&
                                    lv >= 0.0f && lv < float(c.imgH) && rv >= 0.0f && rv < float(c.imgH);
                float u = lu, v = lv;
                for (int k = 0; k < cols; ++k, u += du, v += dv) {
                    int iu = int(u), iv = int(v);
                    if (!inside) {
                        iu = wrapOnce(iu, c.imgW);
                        iv = wrapOnce(iv, c.imgH);
                    } else { // rounding of the steps must not leave the image either
                        iu = iu >= c.imgW ? c.imgW - 1 : (iu < 0 ? 0 : iu);
                        iv = iv >= c.imgH ? c.imgH - 1 : (iv < 0 ? 0 : iv);
                    }
                    out[k] = mp_render::screenPixel(b.display,
                                                    b.pano + (size_t(iv) * size_t(c.imgW) + size_t(iu)) * 3);
                }
            }
        }
    }
}

} // namespace

// Uses the same Camera as the painted view, so a position reported here agrees with the exactly
// mapped pixels. W, H and zoom are divisors and must not be zero.
void MP_calcPanoramaViewPosition(float yaw, float pitch, float zoom, int W, int H, int imgW, int imgH,
                                 float x, float y, float* u, float* v) {
    const Camera c(yaw, pitch, zoom, W, H, imgW, imgH);
    float uu, vv;
    c.map(x, y, uu, vv);
    if (u)
        *u = uu;
    if (v)
        *v = vv;
}

void MP_MT_CalcPanoramaView(float yaw, float pitch, float zoom, int W, int H, int pitchPixels, int imgW,
                            int imgH, const unsigned short* panorama, unsigned int* dst,
                            const MP_DisplayConversion* display) {
    // Bad arguments leave dst untouched; zoom is tested because Camera divides by it.
    if (!panorama || !dst || W < 1 || H < 1 || imgW < 1 || imgH < 1 || !(zoom != 0.0f))
        return;
    const Camera cam(yaw, pitch, zoom, W, H, imgW, imgH);
    // A pitch below W would make rows overlap, so W replaces it.
    PanoramaBlock b{&cam, pitchPixels < W ? W : pitchPixels, panorama, dst, display};
    // Bands end on tile rows: band k ends at min(H, trunc(k * H / n)) with the low four bits cleared; a
    // height that is no multiple of 16 still gets its last rows in the last band.
    mp_render::runRowBands(MP_task_CalcPanoramaView, 0, H, &b, kTile);
}
