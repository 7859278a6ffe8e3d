#include "testimages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace testimg {

uint64_t Rng::next() {
    uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
int Rng::range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }

Image16 flatField(int w, int h, uint16_t r, uint16_t g, uint16_t b) {
    Image16 img(w, h);
    for (size_t i = 0; i < img.data.size(); i += 3) {
        img.data[i] = r;
        img.data[i + 1] = g;
        img.data[i + 2] = b;
    }
    return img;
}

Image16 greyRampX(int w, int h) {
    Image16 img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto v = uint16_t(w > 1 ? (int64_t(x) * 65535) / (w - 1) : 0);
            uint16_t* p = img.px(x, y);
            p[0] = p[1] = p[2] = v;
        }
    return img;
}

Image16 colourRamp(int w, int h) {
    Image16 img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = img.px(x, y);
            p[0] = uint16_t(w > 1 ? int64_t(x) * 65535 / (w - 1) : 0);
            p[1] = uint16_t(h > 1 ? int64_t(y) * 65535 / (h - 1) : 0);
            p[2] = uint16_t((w + h > 2) ? int64_t(x + y) * 65535 / (w + h - 2) : 0);
        }
    return img;
}

Image16 verticalEdge(int w, int h, uint16_t lo, uint16_t hi) {
    Image16 img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = img.px(x, y);
            p[0] = p[1] = p[2] = x < w / 2 ? lo : hi;
        }
    return img;
}

Image16 checkerboard(int w, int h, int cell, uint16_t lo, uint16_t hi) {
    Image16 img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = img.px(x, y);
            p[0] = p[1] = p[2] = ((x / cell + y / cell) & 1) ? hi : lo;
        }
    return img;
}

Image16 seededNoise(int w, int h, uint64_t seed, uint16_t lo, uint16_t hi) {
    Image16 img(w, h);
    Rng rng(seed);
    for (auto& v : img.data)
        v = uint16_t(rng.range(lo, hi));
    return img;
}

Image16 boxBlur3(const Image16& img) {
    Image16 out(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = std::clamp(x + dx, 0, img.width - 1);
                        const int yy = std::clamp(y + dy, 0, img.height - 1);
                        sum += img.px(xx, yy)[c];
                    }
                out.px(x, y)[c] = uint16_t(sum / 9);
            }
    return out;
}

RadianceMap evRampScene(int w, int h, int bands, float darkest, std::vector<float>* patchRadiance) {
    RadianceMap scene(w, h);
    if (patchRadiance)
        patchRadiance->clear();
    for (int band = 0; band < bands; ++band) {
        const float level = darkest * std::pow(2.0f, float(band));
        if (patchRadiance)
            patchRadiance->push_back(level);
        const int y0 = band * h / bands, y1 = (band + 1) * h / bands;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; ++x) {
                float* p = scene.px(x, y);
                // a faintly tinted patch in the right quarter keeps the channels apart
                const bool tinted = x >= (3 * w) / 4;
                p[0] = level * (tinted ? 1.2f : 1.0f);
                p[1] = level;
                p[2] = level * (tinted ? 0.8f : 1.0f);
            }
    }
    return scene;
}

uint16_t cameraCurve(float radiance, float ev) {
    const float exposed = radiance * std::pow(2.0f, ev);
    const float v = std::pow(std::max(exposed, 0.0f), 1.0f / 2.2f);
    if (!(v < 1.0f))
        return 65535;
    return uint16_t(v * 65535.0f);
}

Image16 renderExposure(const RadianceMap& scene, float ev) {
    Image16 img(scene.width, scene.height);
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = cameraCurve(scene.data[i], ev);
    return img;
}

std::vector<Image16> renderBracket(const RadianceMap& scene, const std::vector<float>& evs) {
    std::vector<Image16> bracket;
    for (float ev : evs)
        bracket.push_back(renderExposure(scene, ev));
    return bracket;
}

std::vector<float> blobNoise(int w, int h, uint64_t seed, int cell) {
    Rng rng(seed);
    // One grid of random values per octave, sampled with smoothstep weights.
    struct Grid {
        int cell, gw, gh;
        std::vector<float> v;
    };
    auto makeGrid = [&](int c) {
        Grid g{std::max(2, c), 0, 0, {}};
        g.gw = w / g.cell + 2;
        g.gh = h / g.cell + 2;
        g.v.resize(size_t(g.gw) * size_t(g.gh));
        for (float& f : g.v)
            f = float(rng.uniform());
        return g;
    };
    const Grid coarse = makeGrid(cell), fine = makeGrid(cell / 4);
    auto sample = [](const Grid& g, int x, int y) {
        const float fx = float(x) / float(g.cell), fy = float(y) / float(g.cell);
        const int ix = int(fx), iy = int(fy);
        float ax = fx - float(ix), ay = fy - float(iy);
        ax = ax * ax * (3.0f - 2.0f * ax);
        ay = ay * ay * (3.0f - 2.0f * ay);
        const auto at = [&](int i, int j) { return g.v[size_t(j) * size_t(g.gw) + size_t(i)]; };
        return (at(ix, iy) * (1 - ax) + at(ix + 1, iy) * ax) * (1 - ay) +
               (at(ix, iy + 1) * (1 - ax) + at(ix + 1, iy + 1) * ax) * ay;
    };
    std::vector<float> noise(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            noise[size_t(y) * size_t(w) + size_t(x)] =
                0.7f * sample(coarse, x, y) + 0.3f * sample(fine, x, y);
    return noise;
}

RadianceMap texturedScene(int w, int h, uint64_t seed, int cell) {
    RadianceMap scene(w, h);
    const std::vector<float> noise = blobNoise(w, h, seed, cell);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float level = 0.02f * std::exp2(6.0f * noise[size_t(y) * size_t(w) + size_t(x)]);
            float* p = scene.px(x, y);
            p[0] = level * 1.05f;
            p[1] = level;
            p[2] = level * 0.95f;
        }
    return scene;
}

RadianceMap sunsetScene(int w, int h, int skyRows, uint64_t seed) {
    RadianceMap scene = texturedScene(w, h, seed);
    const int rows = std::clamp(skyRows, 0, h);
    // The sky's colours as the middle exposure shows them, from the top to the horizon: deep blue, pale
    // blue, a faintly greenish pale band where the blue gives way, orange, and a band above the horizon
    // at 1.6 times the radiance (the fourth value). Between the keys the colours run linearly; three
    // box blurs of the rows then round off every corner, which a real sky does not have and which the
    // looks' detail would draw as a line.
    const float keys[][5] = {{0.0f, 0.20f, 0.36f, 0.78f, 1.0f},
                             {0.35f, 0.52f, 0.68f, 0.86f, 1.0f},
                             {0.55f, 0.76f, 0.79f, 0.76f, 1.0f},
                             {0.88f, 0.90f, 0.62f, 0.36f, 1.0f},
                             {1.0f, 0.90f, 0.62f, 0.36f, 1.6f}};
    std::vector<float> profile(size_t(rows) * 4);
    for (int y = 0; y < rows; ++y) {
        const float t = rows > 1 ? float(y) / float(rows - 1) : 1.0f;
        size_t k = 0;
        while (k + 2 < sizeof(keys) / sizeof(keys[0]) && t > keys[k + 1][0])
            ++k;
        const float a = std::clamp((t - keys[k][0]) / (keys[k + 1][0] - keys[k][0]), 0.0f, 1.0f);
        for (size_t c = 0; c < 4; ++c)
            profile[size_t(y) * 4 + c] = keys[k][c + 1] + (keys[k + 1][c + 1] - keys[k][c + 1]) * a;
    }
    const int reach = std::max(1, rows / 24);
    for (int pass = 0; pass < 3; ++pass) {
        const std::vector<float> before = profile;
        for (int y = 0; y < rows; ++y)
            for (size_t c = 0; c < 4; ++c) {
                float sum = 0.0f;
                for (int d = -reach; d <= reach; ++d)
                    sum += before[size_t(std::clamp(y + d, 0, rows - 1)) * 4 + c];
                profile[size_t(y) * 4 + c] = sum / float(2 * reach + 1);
            }
    }
    const std::vector<float> clouds = blobNoise(w, h, seed + 1, 96);
    for (int y = 0; y < rows; ++y) {
        const float* row = profile.data() + size_t(y) * 4;
        for (int x = 0; x < w; ++x) {
            const float texture = 1.0f + 0.08f * (clouds[size_t(y) * size_t(w) + size_t(x)] - 0.5f);
            float* p = scene.px(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = std::pow(row[c], 2.2f) * row[3] * texture;
        }
    }
    for (int y = rows; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float* p = scene.px(x, y);
            p[0] *= 0.25f;
            p[1] *= 0.3f;
            p[2] *= 0.15f;
        }
    return scene;
}

Image16 gaussianNoise(int w, int h, uint64_t seed, float mean, float sigma) {
    Image16 img(w, h);
    Rng rng(seed);
    for (size_t i = 0; i < img.data.size(); i += 3) {
        // Box-Muller
        const double u1 = std::max(rng.uniform(), 1e-300), u2 = rng.uniform();
        const double g = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * 3.14159265358979 * u2);
        const double v = std::clamp((double(mean) + double(sigma) * g) * 65535.0, 0.0, 65535.0);
        img.data[i] = img.data[i + 1] = img.data[i + 2] = uint16_t(v + 0.5);
    }
    return img;
}

namespace {

// One-dimensional value noise: seeded values every cell pixels, joined by smoothstep, in -1..1.
std::vector<float> valueNoise1(int n, int cell, Rng& rng) {
    std::vector<float> knots(size_t(n / cell + 2));
    for (float& k : knots)
        k = float(2.0 * rng.uniform() - 1.0);
    std::vector<float> out(static_cast<size_t>(n));
    for (int x = 0; x < n; ++x) {
        const int i = x / cell;
        float a = float(x % cell) / float(cell);
        a = a * a * (3.0f - 2.0f * a);
        out[size_t(x)] = knots[size_t(i)] * (1.0f - a) + knots[size_t(i) + 1] * a;
    }
    return out;
}

float smoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The [1 2 1] / 4 blur across columns and then rows, edge pixels clamped, rounded to the nearest value.
void binomialBlur(std::vector<uint16_t>& data, int w, int h) {
    std::vector<uint16_t> tmp(data.size());
    for (const bool columns : {true, false}) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (size_t c = 0; c < 3; ++c) {
                    const auto at = [&](int dx, int dy) {
                        const int xx = std::clamp(x + dx, 0, w - 1), yy = std::clamp(y + dy, 0, h - 1);
                        return float(data[(size_t(yy) * size_t(w) + size_t(xx)) * 3 + c]);
                    };
                    const float v = columns ? 0.25f * at(-1, 0) + 0.5f * at(0, 0) + 0.25f * at(1, 0)
                                            : 0.25f * at(0, -1) + 0.5f * at(0, 0) + 0.25f * at(0, 1);
                    tmp[(size_t(y) * size_t(w) + size_t(x)) * 3 + c] = uint16_t(v + 0.5f);
                }
        data.swap(tmp);
    }
}

} // namespace

std::vector<float> distanceToRock(const std::vector<int>& rockTop, int h, int reach) {
    const int w = int(rockTop.size());
    std::vector<float> d(size_t(w) * size_t(h), 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (y >= rockTop[size_t(x)])
                continue;
            // the nearest rock pixel of column x + k is its first one below row y
            int best = reach * reach;
            for (int k = -reach; k <= reach; ++k) {
                const int xx = x + k;
                if (xx < 0 || xx >= w)
                    continue;
                const int dy = std::max(0, rockTop[size_t(xx)] - y);
                best = std::min(best, k * k + dy * dy);
            }
            d[size_t(y) * size_t(w) + size_t(x)] = std::sqrt(float(best));
        }
    return d;
}

namespace {

// A sky over dark ground whose top edge runs along edge[x] (rows, fractional); the first ground row of every
// column goes into rockTop. skyAt(y, c) gives the radiance of channel c of the open sky in row y and
// groundAt(i, c) that of the ground at pixel index i; close above the ground the sky darkens, as over real
// rocks, by the share `darkening` of its radiance right at the edge, 20 pixels on by 37 % of that share; a
// faint cloudy texture runs through it.
template <typename SkyAt, typename GroundAt>
RadianceMap skyOverGround(int w, int h, uint64_t seed, const std::vector<float>& edge, SkyAt skyAt,
                          GroundAt groundAt, float darkening, std::vector<int>* rockTop) {
    RadianceMap scene(w, h);
    std::vector<int> top(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        top[size_t(x)] = int(std::ceil(edge[size_t(x)]));
    const std::vector<float> dist = distanceToRock(top, h, 100);
    const std::vector<float> clouds = blobNoise(w, h, seed + 1, 96);
    for (int y = 0; y < h; ++y) {
        const float sky[3] = {skyAt(y, 0), skyAt(y, 1), skyAt(y, 2)};
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            float* p = scene.px(x, y);
            // the ground's share of the pixel: its coverage of the edge row, the only softening of the edge
            // before the camera's sharpening
            const float cover = std::clamp(float(y + 1) - edge[size_t(x)], 0.0f, 1.0f);
            const float dark = 1.0f - darkening * std::exp(-dist[i] / 20.0f);
            const float texture = 1.0f + 0.06f * (clouds[i] - 0.5f);
            for (int c = 0; c < 3; ++c)
                p[c] = (1.0f - cover) * sky[c] * dark * texture + cover * groundAt(i, c);
        }
    }
    if (rockTop)
        *rockTop = top;
    return scene;
}

// The smooth dark rock of the coast and the ridge: blobs about 24 pixels across, 2.5 stops deep.
template <typename SkyAt>
RadianceMap skyOverRock(int w, int h, uint64_t seed, const std::vector<float>& edge, SkyAt skyAt,
                        float darkening, std::vector<int>* rockTop) {
    const std::vector<float> stone = blobNoise(w, h, seed + 2, 24);
    const float rockColour[3] = {1.1f, 1.0f, 0.85f};
    return skyOverGround(
        w, h, seed, edge, skyAt,
        [&](size_t i, int c) { return 0.003f * std::exp2(2.5f * stone[i]) * rockColour[c]; }, darkening,
        rockTop);
}

// Fine texture in 0..1, one value per pixel: blobs 8 pixels across and their quarter, half and half with
// pixel-sized grain, as leaves or grains of rock show it.
std::vector<float> fineTexture(int w, int h, uint64_t seed) {
    std::vector<float> texture = blobNoise(w, h, seed, 8);
    Rng rng(seed + 1);
    for (float& v : texture)
        v = 0.5f * v + 0.5f * float(rng.uniform());
    return texture;
}

// A sky over dark ground with a fine texture: the sky in row y from skyTop at the top to skyLow at row `low`
// and below, as the middle exposure shows it (0..1), darkened next to the ground by `darkening`; the ground
// `level` times `colour`, its grains `stops` apart.
struct STexturedGround {
    std::array<float, 3> skyTop, skyLow;
    float low, darkening, level;
    std::array<float, 3> colour;
    float stops;
};

RadianceMap skyOverTexturedGround(int w, int h, uint64_t seed, const std::vector<float>& edge,
                                  const STexturedGround& g, std::vector<int>* rockTop) {
    const std::vector<float> fine = fineTexture(w, h, seed + 3), broad = blobNoise(w, h, seed + 5, 48);
    return skyOverGround(
        w, h, seed, edge,
        [&g](int y, int c) {
            const float t = std::clamp(float(y) / g.low, 0.0f, 1.0f);
            return std::pow(g.skyTop[size_t(c)] + (g.skyLow[size_t(c)] - g.skyTop[size_t(c)]) * t, 2.2f);
        },
        [&](size_t i, int c) {
            return g.level * std::exp2(g.stops * (fine[i] - 0.5f) + (broad[i] - 0.5f)) * g.colour[size_t(c)];
        },
        g.darkening, rockTop);
}

} // namespace

RadianceMap woodedHillScene(int w, int h, uint64_t seed, std::vector<int>* rockTop) {
    Rng rng(seed);
    // The hill line: a broad swell, the hills on it and the crowns of the trees, each 8 to 18 pixels wide and
    // 3 to 9 high, their outline frayed by single leaves.
    const std::vector<float> swell = valueNoise1(w, 300, rng), hills = valueNoise1(w, 90, rng),
                             leaves = valueNoise1(w, 2, rng);
    std::vector<float> edge(static_cast<size_t>(w));
    int start = -rng.range(0, 12);
    while (start < w) {
        const int width = rng.range(8, 18);
        const float height = float(rng.range(3, 9));
        for (int x = std::max(start, 0); x < std::min(start + width, w); ++x) {
            const float u = (float(x - start) + 0.5f) / float(width) * 2.0f - 1.0f;
            edge[size_t(x)] = -height * std::sqrt(std::max(0.0f, 1.0f - u * u));
        }
        start += width;
    }
    for (size_t i = 0; i < edge.size(); ++i)
        edge[i] =
            std::clamp(0.56f * float(h) + 40.0f * swell[i] + 14.0f * hills[i] + edge[i] + 1.2f * leaves[i],
                       1.0f, float(h));
    // a near-white overcast sky, a little brighter high up, that the middle exposure holds just below its
    // top, darkening by 5 % at the wood; a dark green wood, about seven stops below it, of leaves three stops
    // apart
    return skyOverTexturedGround(w, h, seed, edge,
                                 {{0.93f, 0.95f, 0.96f},
                                  {0.90f, 0.91f, 0.92f},
                                  0.6f * float(h),
                                  0.05f,
                                  0.005f,
                                  {0.7f, 1.0f, 0.55f},
                                  3.0f},
                                 rockTop);
}

RadianceMap cliffScene(int w, int h, uint64_t seed, std::vector<int>* rockTop) {
    Rng rng(seed);
    // A headland: a low shore on the left, a cliff that rises steeply to a plateau sloping a little towards
    // the sea, its flank falling steeply (about 70 degrees) back to the low shore on the right; the outline
    // rough, with a jagged fringe of single stones.
    const std::vector<float> rough = valueNoise1(w, 14, rng), jagged = valueNoise1(w, 4, rng),
                             stones = valueNoise1(w, 2, rng);
    const float shore = 0.72f * float(h), plateau = 0.3f * float(h);
    std::vector<float> edge(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        const float fx = float(x) / float(w);
        const float rise = smoothStep(0.13f, 0.2f, fx) * (1.0f - smoothStep(0.55f, 0.65f, fx));
        const float top = plateau + 0.08f * float(h) * std::clamp((fx - 0.2f) / 0.35f, 0.0f, 1.0f);
        edge[size_t(x)] = std::clamp(shore + (top - shore) * rise + 4.0f * rough[size_t(x)] +
                                         1.5f * jagged[size_t(x)] + 0.8f * stones[size_t(x)],
                                     1.0f, float(h));
    }
    // a hazy blue sky, paler towards the horizon, darkening by 25 % at the rock; a dark brownish rock, about
    // five stops below it, of grains two and a half stops apart
    return skyOverTexturedGround(w, h, seed, edge,
                                 {{0.60f, 0.70f, 0.87f},
                                  {0.74f, 0.80f, 0.88f},
                                  0.7f * float(h),
                                  0.25f,
                                  0.02f,
                                  {1.1f, 1.0f, 0.85f},
                                  2.5f},
                                 rockTop);
}

namespace {

// Cracks through a rock: `count` seeded lines of one to two pixels, each wandering across up to `length`
// pixels, that darken the ground (where `ground` says so) by two stops.
template <typename Ground>
void crack(RadianceMap& scene, uint64_t seed, int count, int length, Ground ground) {
    Rng rng(seed);
    for (int n = 0; n < count; ++n) {
        float x = float(rng.uniform() * scene.width), y = float(rng.uniform() * scene.height);
        float angle = float(rng.uniform() * 6.283185);
        const int steps = rng.range(length / 4, length), thick = rng.range(1, 2);
        for (int s = 0; s < steps; ++s) {
            angle += float(rng.uniform() - 0.5) * 0.5f;
            x += std::cos(angle);
            y += std::sin(angle);
            for (int t = 0; t < thick; ++t) {
                const int px = int(x) + t, py = int(y);
                if (px < 0 || py < 0 || px >= scene.width || py >= scene.height || !ground(px, py))
                    continue;
                float* p = scene.px(px, py);
                for (int c = 0; c < 3; ++c)
                    p[c] *= 0.25f;
            }
        }
    }
}

} // namespace

RadianceMap caveBayScene(int w, int h, uint64_t seed, std::vector<int>* rockTop) {
    Rng rng(seed);
    // The wall fills the left third; its flank falls steeply (about 80 degrees), with a rough outline, to the
    // hills: low, rolling, their outline frayed by trees. The bay's water begins below them.
    const std::vector<float> hills = valueNoise1(w, 120, rng), rough = valueNoise1(w, 9, rng),
                             trees = valueNoise1(w, 3, rng);
    const float wall = 0.33f * float(w), hillLine = 0.48f * float(h), shore = 0.62f * float(h);
    std::vector<float> edge(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        const size_t i = size_t(x);
        const float line = hillLine + 18.0f * hills[i] + 3.0f * rough[i] + 1.2f * trees[i];
        // from the wall's top down its flank to the hills, over about 30 columns
        const float flank = std::clamp((float(x) - wall) / 30.0f, 0.0f, 1.0f);
        edge[i] = flank <= 0.0f ? 0.0f : std::clamp(line * std::sqrt(flank) + 4.0f * rough[i], 1.0f, line);
    }
    const std::vector<float> fine = fineTexture(w, h, seed + 3), broad = blobNoise(w, h, seed + 5, 48),
                             ripples = blobNoise(w, h, seed + 7, 12);
    const auto inWall = [&](int x, int y) { return float(x) < wall + 30.0f && float(y) >= edge[size_t(x)]; };
    // the sky four times as bright as the middle exposure holds: a hazy pale blue at the top (84 % luma)
    // and nearly white towards the horizon (96 %); the wall of a warm grey rock in shade; the hills blue-grey
    // in the haze, their trees a stop apart; the water a dull blue-green with ripples
    RadianceMap scene = skyOverGround(
        w, h, seed, edge,
        [&](int y, int c) {
            const float t = std::clamp(float(y) / hillLine, 0.0f, 1.0f);
            const float top[3] = {0.80f, 0.85f, 0.93f}, low[3] = {0.96f, 0.96f, 0.95f};
            return 4.0f * std::pow(top[c] + (low[c] - top[c]) * t, 2.2f);
        },
        [&](size_t i, int c) {
            const int x = int(i % size_t(w)), y = int(i / size_t(w));
            if (inWall(x, y)) {
                const float colour[3] = {1.1f, 1.0f, 0.85f};
                return 0.0022f * std::exp2(2.5f * (fine[i] - 0.5f) + (broad[i] - 0.5f)) * colour[c];
            }
            if (float(y) < shore) {
                const float colour[3] = {0.40f, 0.46f, 0.55f};
                return std::pow(colour[c], 2.2f) * std::exp2(fine[i] - 0.5f);
            }
            const float colour[3] = {0.25f, 0.38f, 0.42f};
            return std::pow(colour[c], 2.2f) * std::exp2(0.8f * (ripples[i] - 0.5f));
        },
        0.05f, rockTop);
    crack(scene, seed + 9, 40, 160, inWall);
    return scene;
}

RadianceMap warmRidgeScene(int w, int h, uint64_t seed, std::vector<int>* rockTop) {
    Rng rng(seed);
    // The rock line: a long swell with a few knolls, a rough outline and a jagged fringe of single stones.
    const std::vector<float> swell = valueNoise1(w, 260, rng), knolls = valueNoise1(w, 70, rng),
                             rough = valueNoise1(w, 12, rng), jagged = valueNoise1(w, 3, rng);
    std::vector<float> edge(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        const size_t i = size_t(x);
        edge[i] = std::clamp(0.55f * float(h) + 40.0f * swell[i] + 16.0f * knolls[i] + 4.0f * rough[i] +
                                 1.5f * jagged[i],
                             1.0f, float(h));
    }
    // the sky from a dusky rose at the top to a golden glow above the rock (82 % luma in the middle
    // exposure); a dark brown rock, about six stops below the glow, with cracks
    const float low = 0.6f * float(h);
    std::vector<int> top;
    RadianceMap scene = skyOverTexturedGround(
        w, h, seed, edge,
        {{0.66f, 0.60f, 0.62f}, {0.97f, 0.80f, 0.55f}, low, 0.10f, 0.0035f, {1.15f, 1.0f, 0.8f}, 2.5f}, &top);
    crack(scene, seed + 9, 60, 120, [&top](int x, int y) { return y >= top[size_t(x)] + 2; });
    if (rockTop)
        *rockTop = top;
    return scene;
}

RadianceMap coastScene(int w, int h, uint64_t seed, std::vector<int>* rockTop) {
    Rng rng(seed);
    // The rock's top edge: a broad swell, a rough outline and a jagged fringe, and the sea rock in the
    // middle right with its steep sides and a rough top.
    const std::vector<float> swell = valueNoise1(w, 90, rng), rough = valueNoise1(w, 14, rng),
                             jagged = valueNoise1(w, 4, rng), crest = valueNoise1(w, 9, rng);
    const float base = 0.64f * float(h), plateau = 0.34f * float(h);
    const float left = 0.56f * float(w), right = 0.76f * float(w);
    std::vector<float> edge(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        const size_t i = size_t(x);
        const float land = base + 22.0f * swell[i] + 5.0f * rough[i] + 1.5f * jagged[i];
        const float rise = smoothStep(left - 3.0f, left + 3.0f, float(x)) *
                           (1.0f - smoothStep(right - 3.0f, right + 3.0f, float(x)));
        const float rock = plateau + 6.0f * crest[i] + 1.5f * jagged[i];
        edge[i] = std::clamp(land + (rock - land) * rise, 1.0f, float(h));
    }
    // the sky's colour as the middle exposure shows it, deeper blue at the top, paler at the horizon
    return skyOverRock(
        w, h, seed, edge,
        [base](int y, int c) {
            const float t = std::clamp(float(y) / base, 0.0f, 1.0f);
            const float sky[3] = {0.42f + 0.14f * t, 0.58f + 0.11f * t, 0.84f + 0.06f * t};
            return std::pow(sky[c], 2.2f);
        },
        0.45f, rockTop);
}

RadianceMap ridgeScene(int w, int h, uint64_t seed, std::vector<int>* rockTop) {
    Rng rng(seed);
    // The ridge: peaks and saddles every 140 to 260 pixels, joined by straight flanks up to about 45 degrees
    // steep, with a rough outline and a jagged fringe.
    std::vector<float> knotX{-40.0f}, knotY;
    while (knotX.back() < float(w) + 40.0f)
        knotX.push_back(knotX.back() + float(rng.range(140, 260)));
    for (size_t k = 0; k < knotX.size(); ++k)
        knotY.push_back(float(h) * (k % 2 ? 0.62f : 0.5f) + float(rng.range(-30, 30)));
    const std::vector<float> rough = valueNoise1(w, 14, rng), jagged = valueNoise1(w, 4, rng);
    std::vector<float> edge(static_cast<size_t>(w));
    size_t k = 0;
    for (int x = 0; x < w; ++x) {
        while (knotX[k + 1] < float(x))
            ++k;
        const float a = (float(x) - knotX[k]) / (knotX[k + 1] - knotX[k]);
        const float line = knotY[k] + (knotY[k + 1] - knotY[k]) * a;
        edge[size_t(x)] =
            std::clamp(line + 5.0f * rough[size_t(x)] + 1.5f * jagged[size_t(x)], 1.0f, float(h));
    }
    // a hazy sky, pale blue at the top and nearly white above the ridge, about twice as bright as the middle
    // exposure can hold: it clips the sky in every channel down to the rock, but for red at the very top;
    // against the light the sky darkens little next to the rock (by 15 % at the edge)
    const float low = 0.7f * float(h);
    return skyOverRock(
        w, h, seed, edge,
        [low](int y, int c) {
            const float t = std::clamp(float(y) / low, 0.0f, 1.0f);
            const float sky[3] = {0.74f + 0.16f * t, 0.84f + 0.1f * t, 0.96f + 0.03f * t};
            return std::pow(sky[c], 2.2f) * (1.8f + 0.5f * t);
        },
        0.15f, rockTop);
}

std::vector<float> distanceToMask(const std::vector<char>& mask, int w, int h, float reach) {
    std::vector<float> d(size_t(w) * size_t(h), reach);
    for (size_t k = 0; k < d.size(); ++k)
        if (mask[k])
            d[k] = 0.0f;
    const float diagonal = std::sqrt(2.0f);
    const auto relax = [&](int x, int y, int dx, int dy, float step) {
        const int xx = x + dx, yy = y + dy;
        if (xx < 0 || yy < 0 || xx >= w || yy >= h)
            return;
        float& here = d[size_t(y) * size_t(w) + size_t(x)];
        here = std::min(here, d[size_t(yy) * size_t(w) + size_t(xx)] + step);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            relax(x, y, -1, 0, 1.0f);
            relax(x, y, 0, -1, 1.0f);
            relax(x, y, -1, -1, diagonal);
            relax(x, y, 1, -1, diagonal);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 1.0f);
            relax(x, y, 0, 1, 1.0f);
            relax(x, y, 1, 1, diagonal);
            relax(x, y, -1, 1, diagonal);
        }
    return d;
}

double mefSsim(const std::vector<std::vector<double>>& exposures, const std::vector<double>& fused, int w,
               int h) {
    constexpr int size = 11, n = size * size;
    constexpr double p = 4.0, c = (0.03 * 255.0) * (0.03 * 255.0);
    std::array<double, n> gauss{};
    double gaussSum = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double r2 = double((x - 5) * (x - 5) + (y - 5) * (y - 5));
            gauss[size_t(y * size + x)] = std::exp(-r2 / (2.0 * 1.5 * 1.5));
            gaussSum += gauss[size_t(y * size + x)];
        }
    for (double& g : gauss)
        g /= gaussSum;
    const size_t count = exposures.size();
    std::vector<std::array<double, n>> patch(count);
    std::vector<double> strength(count), weight(count);
    std::array<double, n> desired{};
    double total = 0;
    long windows = 0;
    for (int y0 = 0; y0 + size <= h; ++y0)
        for (int x0 = 0; x0 + size <= w; ++x0, ++windows) {
            double strongest = 0, weights = 0;
            for (size_t k = 0; k < count; ++k) {
                double mean = 0;
                for (int i = 0; i < n; ++i) {
                    patch[k][size_t(i)] =
                        exposures[k][size_t(y0 + i / size) * size_t(w) + size_t(x0 + i % size)];
                    mean += patch[k][size_t(i)];
                }
                mean /= n;
                double norm = 0;
                for (double& v : patch[k]) {
                    v -= mean;
                    norm += v * v;
                }
                strength[k] = std::sqrt(norm) + 0.001;
                weight[k] = std::pow(strength[k] / size, p) + 1e-16;
                weights += weight[k];
                strongest = std::max(strongest, strength[k]);
            }
            // the desired patch: the weighted structures, scaled to the strongest signal
            desired.fill(0.0);
            for (size_t k = 0; k < count; ++k)
                for (int i = 0; i < n; ++i)
                    desired[size_t(i)] += weight[k] / weights / strength[k] * patch[k][size_t(i)];
            double norm = 0;
            for (double v : desired)
                norm += v * v;
            const double scale = norm > 1e-20 ? strongest / std::sqrt(norm) : 1.0;
            double md = 0, mf = 0;
            for (int i = 0; i < n; ++i) {
                md += gauss[size_t(i)] * desired[size_t(i)];
                mf += gauss[size_t(i)] * fused[size_t(y0 + i / size) * size_t(w) + size_t(x0 + i % size)];
            }
            double vd = 0, vf = 0, cov = 0;
            for (int i = 0; i < n; ++i) {
                const double a = desired[size_t(i)] - md,
                             b = fused[size_t(y0 + i / size) * size_t(w) + size_t(x0 + i % size)] - mf;
                vd += gauss[size_t(i)] * a * a;
                vf += gauss[size_t(i)] * b * b;
                cov += gauss[size_t(i)] * a * b;
            }
            total += (2.0 * scale * cov + c) / (scale * scale * vd + vf + c);
        }
    return total / double(std::max(windows, 1L));
}

std::vector<Image16> cameraBracket(const RadianceMap& scene, const std::vector<float>& evs, uint64_t seed,
                                   float noise, float sharpening) {
    std::vector<Image16> bracket = renderBracket(scene, evs);
    for (size_t k = 0; k < bracket.size(); ++k) {
        Image16& exposure = bracket[k];
        const Image16 grain = gaussianNoise(exposure.width, exposure.height, seed + k, 0.5f, noise);
        for (size_t i = 0; i < exposure.data.size(); ++i)
            exposure.data[i] =
                uint16_t(std::clamp(int(exposure.data[i]) + int(grain.data[i]) - 32768, 0, 65535));
        if (sharpening <= 0.0f)
            continue;
        std::vector<uint16_t> soft = exposure.data;
        for (int pass = 0; pass < 2; ++pass)
            binomialBlur(soft, exposure.width, exposure.height);
        for (size_t i = 0; i < exposure.data.size(); ++i) {
            const float v = float(exposure.data[i]) + sharpening * (float(exposure.data[i]) - float(soft[i]));
            exposure.data[i] = uint16_t(std::clamp(v + 0.5f, 0.0f, 65535.0f));
        }
    }
    return bracket;
}

namespace {

// Bilinear sample of src at (x, y), clamped to the frame, into out.
void sampleBilinear(const Image16& src, float x, float y, uint16_t* out) {
    x = std::clamp(x, 0.0f, float(src.width - 1));
    y = std::clamp(y, 0.0f, float(src.height - 1));
    const int x0 = int(x), y0 = int(y);
    const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
    const float ax = x - float(x0), ay = y - float(y0);
    for (int c = 0; c < 3; ++c) {
        const float v = (float(src.px(x0, y0)[c]) * (1 - ax) + float(src.px(x1, y0)[c]) * ax) * (1 - ay) +
                        (float(src.px(x0, y1)[c]) * (1 - ax) + float(src.px(x1, y1)[c]) * ax) * ay;
        out[c] = uint16_t(std::min(65535.0f, v + 0.5f));
    }
}

// out(p) = src(inverse(p)) for every output pixel.
template <typename F>
Image16 resampled(const Image16& src, F&& inverse) {
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            float sx = 0, sy = 0;
            inverse(float(x), float(y), sx, sy);
            sampleBilinear(src, sx, sy, out.px(x, y));
        }
    return out;
}

} // namespace

Image16 shiftedCopy(const Image16& src, int dx, int dy) {
    return resampled(src, [&](float x, float y, float& sx, float& sy) {
        sx = x - float(dx);
        sy = y - float(dy);
    });
}

Image16 rotatedCopy(const Image16& src, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    const float cx = float(src.width) * 0.5f, cy = float(src.height) * 0.5f;
    return resampled(src, [&](float x, float y, float& sx, float& sy) {
        const float u = x - cx, v = y - cy; // turn back by -a
        sx = cx + c * u + s * v;
        sy = cy - s * u + c * v;
    });
}

Image16 zoomedCopy(const Image16& src, float scale) {
    const float cx = float(src.width) * 0.5f, cy = float(src.height) * 0.5f;
    return resampled(src, [&](float x, float y, float& sx, float& sy) {
        sx = cx + (x - cx) / scale;
        sy = cy + (y - cy) / scale;
    });
}

Image16 locallyWarpedCopy(const Image16& src, int cx, int cy, int radius, float dx, float dy) {
    return resampled(src, [&](float x, float y, float& sx, float& sy) {
        // the inner half moves rigidly, the outer half fades out
        const float d = std::hypot(x - float(cx), y - float(cy)) / float(std::max(1, radius));
        const float f = std::clamp(2.0f * d - 1.0f, 0.0f, 1.0f);
        const float wgt = d >= 1.0f ? 0.0f : 0.5f + 0.5f * std::cos(f * 3.14159265f);
        sx = x - dx * wgt;
        sy = y - dy * wgt;
    });
}

Image16 ghostedCopy(const Image16& src, int x0, int y0, int size, uint16_t value) {
    Image16 out = src;
    for (int y = std::max(0, y0); y < std::min(src.height, y0 + size); ++y)
        for (int x = std::max(0, x0); x < std::min(src.width, x0 + size); ++x) {
            uint16_t* p = out.px(x, y);
            p[0] = p[1] = p[2] = value;
        }
    return out;
}

int maxAbsDiff(const Image16& a, const Image16& b) {
    if (a.data.size() != b.data.size())
        return 65536;
    int worst = 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        worst = std::max(worst, std::abs(int(a.data[i]) - int(b.data[i])));
    return worst;
}

namespace {
void writePpm16(const std::string& path, const Image16& img) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fprintf(f, "P6\n%d %d\n65535\n", img.width, img.height);
    for (uint16_t v : img.data) {
        const unsigned char be[2] = {static_cast<unsigned char>(v >> 8),
                                     static_cast<unsigned char>(v & 0xff)};
        std::fwrite(be, 1, 2, f);
    }
    std::fclose(f);
}
} // namespace

void dumpComparison(const std::string& name, const Image16& actual, const Image16& expected) {
    const char* dir = std::getenv("LUMIVO_TEST_OUTPUT");
    const std::string base = std::string(dir ? dir : "/tmp") + "/" + name;
    writePpm16(base + "_actual.ppm", actual);
    writePpm16(base + "_expected.ppm", expected);
    if (actual.width == expected.width && actual.height == expected.height) {
        Image16 diff(actual.width, actual.height);
        for (size_t i = 0; i < diff.data.size(); ++i)
            diff.data[i] =
                uint16_t(std::min(65535, std::abs(int(actual.data[i]) - int(expected.data[i])) * 16));
        writePpm16(base + "_diff.ppm", diff);
    }
}

} // namespace testimg
