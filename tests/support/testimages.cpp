#include "testimages.h"

#include <algorithm>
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
