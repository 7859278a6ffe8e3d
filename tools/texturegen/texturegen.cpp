// Draws the first program's 45 effect textures procedurally: raw 16-bit RGB, little-endian, rows from
// top to bottom, no header. Run at build time: texturegen <output folder>.
#include "texturedraw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace lumivo::textures;

// Paints the whole picture in memory first, then writes it in one go. A picture takes width x
// height x 6 bytes, so 1000 x 1000 gives 6,000,000. False comes back when the file can't be
// opened, is written short or fails on closing.
bool write(const std::string& path, int width, int height, const Painter& painter) {
    // The cast comes first so that the product is computed in size_t, not in int.
    std::vector<uint16_t> pixels(size_t(width) * height * 3);
    paint(painter, width, height, pixels.data());
    std::vector<uint8_t> data(pixels.size() * 2);
    for (size_t i = 0; i < pixels.size(); ++i) { // little-endian whatever the machine
        data[2 * i] = uint8_t(pixels[i] & 0xff);
        data[2 * i + 1] = uint8_t(pixels[i] >> 8);
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // fclose stands left of the && so that the file is closed even after a short write. Buffered
    // bytes may reach the disk only here, so its result counts too.
    return std::fclose(file) == 0 && ok;
}

// A grey disc on black: noise gives the ground, craters multiply it lighter or darker, and the
// shading towards the edge comes last.
Painter moon(int size) {
    return [size](int x, int y) {
        const double c = size / 2.0, r = size * 0.46;
        const double dx = x - c, dy = y - c, d = std::hypot(dx, dy);
        if (d > r)
            return grey(0);
        double v = 0.55 + 0.35 * fractal(x, y, size / 6.0, 11);
        // Position and radius depend on k and fixed seeds alone, never on the pixel, so all pixels
        // agree on the same 40 craters. With size 1000, r is 460 and the crater radii run from
        // about 14 to 69 pixels.
        for (int k = 0; k < 40; ++k) { // craters
            const double cx = c + (random01(k, 1, 12) - 0.5) * 1.6 * r,
                         cy = c + (random01(k, 2, 12) - 0.5) * 1.6 * r;
            const double cr = r * (0.03 + 0.12 * random01(k, 3, 12));
            // The distance in crater radii: the floor rises from 0.75 at the centre to 1 at the
            // rim, and a ring out to 1.15 is lightened by a tenth. Overlapping craters multiply.
            const double e = std::hypot(x - cx, y - cy) / cr;
            if (e < 1)
                v *= 0.75 + 0.25 * e;
            else if (e < 1.15)
                v *= 1.1;
        }
        // The height of a unit sphere above this point, 1 in the middle and 0 at the edge, where
        // 0.4 of the brightness is left.
        const double limb = std::sqrt(std::max(0.0, 1 - (d / r) * (d / r)));
        return grey(v * (0.4 + 0.6 * limb));
    };
}

// The noise shifts the phase of both waves, which bends their regular grid into flowing shapes.
// The result stays within 0.25 and 0.75.
Painter glass(int size) {
    return [size](int x, int y) {
        const double n = fractal(x, y, size / 8.0, 21);
        return grey(0.5 + 0.25 * std::sin(x * 0.09 + 6 * n) * std::cos(y * 0.07 + 4 * n));
    };
}

Painter cubes() {
    return [](int x, int y) {
        const int cell = 64, u = x % cell, v = y % cell;
        const bool odd = ((x / cell) + (y / cell)) % 2;
        // The two diagonals cut the cell into four triangles of different grey. Pixel (70, 10) has
        // u = 6 and v = 10 in an odd cell: the sum is below 64 and u is not above v, so it gets
        // 0.55. Even cells mirror the greys, 0.85 becoming 0.25.
        const double face = u + v < cell ? (u > v ? 0.85 : 0.55) : (u > v ? 0.4 : 0.25);
        return grey(odd ? face : 1.1 - face);
    };
}

Painter fabric(int index) {
    return [index](int x, int y) {
        const double pitch = 4 + index;
        // Neighbouring cells alternate between threads shaded across x and across y, which gives
        // the weave. The sine is 0 at the cell's edge and 1 in its middle, so each thread looks
        // round.
        const bool warp = (int(x / pitch) + int(y / pitch)) % 2;
        const double thread = warp ? std::sin(M_PI * std::fmod(x, pitch) / pitch)
                                   : std::sin(M_PI * std::fmod(y, pitch) / pitch);
        const double n = 0.15 * noise(x, y, 3, 30 + index);
        return grey(0.35 + 0.45 * thread + n);
    };
}

Painter crack(int index) {
    // Cracks: the darkened ridges of a noise field, thinner the higher the index.
    return [index](int x, int y) {
        const double n = fractal(x, y, 96, 40 + index);
        const double ridge = std::abs(n - 0.5);
        // Index 1 gives 0.036 and index 7 gives 0.012.
        const double width = 0.012 + 0.004 * (7 - index);
        const double base = 0.75 + 0.15 * noise(x, y, 8, 50 + index);
        // Black where the noise is exactly 0.5, rising to the base at the crack's border, so there
        // is no step between crack and ground.
        return grey(ridge < width ? base * ridge / width : base);
    };
}

Painter paper(int index) {
    return [index](int x, int y) {
        // Scaling the axes differently stretches the noise: a cell of 6 covers 20 pixels across
        // but only 2 down, which makes lying fibres.
        const double fibres = noise(x * 0.3, y * 3.0, 6, 60 + index);
        const double grain = fractal(x, y, 32, 70 + index);
        const double v = 0.8 + 0.1 * grain + 0.08 * fibres;
        return RGB{v, v * 0.98, v * 0.92};
    };
}

Painter metal(int index) {
    return [index](int x, int y) {
        // A noise cell covers 75 pixels across and less than one down, hence the fine horizontal
        // brush lines.
        const double brushed = noise(x * 0.02, y * 2.0, 1.5, 80 + index);
        const double spots = fractal(x, y, 64, 90 + index);
        return grey(0.45 + 0.3 * brushed + 0.15 * spots);
    };
}

Painter snow() {
    // Pure magenta marks the see-through background; flakes are six-armed white stars.
    return [](int x, int y) {
        const int cell = 64, cx = x / cell, cy = y / cell;
        // The centre moves at most 10 pixels off the cell's middle and a flake's radius stays
        // below 22, together no more than the half cell of 32. A flake therefore stays in its own
        // cell and no neighbour has to be looked at; larger values would cut flakes off at the
        // borders.
        const double fx = (x % cell) - cell / 2.0 - (random01(cx, cy, 101) - 0.5) * 20;
        const double fy = (y % cell) - cell / 2.0 - (random01(cx, cy, 102) - 0.5) * 20;
        const double r = std::hypot(fx, fy), size = 8 + 14 * random01(cx, cy, 103);
        if (r < size) {
            // The sine of three times the angle is 0 in six directions, 60 degrees apart.
            // Multiplying by r keeps the arms about equally thin along their length, and the small
            // disc fills the centre.
            const double angle = std::atan2(fy, fx) * 3;
            if (std::abs(std::sin(angle)) * r < 1.5 || r < 2.5)
                return RGB{1, 1, 1};
        }
        return RGB{1, 0, 1};
    };
}

Painter puzzle(int width, int height, int seed) {
    return [width, height, seed](int x, int y) {
        // Four to six pieces per side. Seed 0 at 1024 x 768 gives 4, so pieces of 256 x 192 and a
        // knob radius of about 23.
        const int cells = 4 + seed % 3;
        const double cw = double(width) / cells, ch = double(height) / cells;
        const double u = std::fmod(x, cw), v = std::fmod(y, ch);
        // Edges of the pieces with a round knob in the middle of every edge.
        double d = std::min({u, cw - u, v, ch - v});
        const double knob = std::min(cw, ch) * 0.12;
        // Circles sit on all four edge middles, so the half drawn in one piece meets its other
        // half in the neighbour.
        for (const auto& [kx, ky] :
             {std::pair<double, double>{cw / 2, 0}, {cw / 2, ch}, {0, ch / 2}, {cw, ch / 2}})
            d = std::min(d, std::abs(std::hypot(u - kx, v - ky) - knob));
        const double line = d < 1.5 ? 0.0 : 1.0;
        // On a line this comes to 0.2, elsewhere to between 0.9 and 1.
        return grey(0.5 + 0.5 * line * (0.8 + 0.2 * noise(x, y, 40, 110 + seed)) - (1 - line) * 0.3);
    };
}

Painter bubble(int index) {
    return [index](int x, int y) {
        const double c = 64, r = 56 - index * 2;
        const double d = std::hypot(x - c, y - c) / r;
        if (d > 1)
            return grey(0);
        // The sixth power leaves the inside almost black, about 0.016 at half the radius, and
        // lights up only near the edge.
        const double rim = std::pow(d, 6);
        // A soft round spot up and to the left of the centre, fading within about a fifth of the
        // radius.
        const double highlight = std::exp(-std::pow(std::hypot(x - c * 0.7, y - c * 0.7) / (r * 0.18), 2));
        return RGB{rim * 0.8 + highlight, rim * (0.7 + 0.04 * index) + highlight, rim + highlight};
    };
}

} // namespace

// Exit code 2 means a wrong call, 1 that at least one file failed, 0 that all were written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: texturegen <output folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    bool ok = write(folder + "moon.dat", 1000, 1000, moon(1000));
    // The write stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, one bad file would skip the rest.
    ok = write(folder + "structure.dat", 993, 993, glass(993)) && ok;
    ok = write(folder + "cubes.dat", 512, 512, cubes()) && ok;
    const std::pair<const char*, std::function<Painter(int)>> families[] = {
        {"Fabric", fabric}, {"crack", crack}, {"paper", paper}, {"metal", metal}};
    for (const auto& [name, painter] : families)
        for (int i = 1; i <= 7; ++i) {
            char file[32];
            // Two digits with a leading zero, as in Fabric01.dat; the longest name fits the 32
            // bytes easily.
            std::snprintf(file, sizeof file, "%s%02d.dat", name, i);
            ok = write(folder + file, 512, 512, painter(i)) && ok;
        }
    ok = write(folder + "snow.dat", 576, 640, snow()) && ok;
    const int sizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                             {1024, 768}, {768, 1024}, {512, 512}};
    // The painter's seed counts from 0 but the file names from 1: puzzle1.dat is drawn with seed
    // 0.
    for (int i = 0; i < 7; ++i)
        ok = write(folder + "puzzle" + std::to_string(i + 1) + ".dat", sizes[i][0], sizes[i][1],
                   puzzle(sizes[i][0], sizes[i][1], i)) &&
             ok;
    for (int i = 1; i <= 6; ++i)
        ok = write(folder + "bubble" + std::to_string(i) + ".dat", 128, 128, bubble(i)) && ok;
    return ok ? 0 : 1;
}
