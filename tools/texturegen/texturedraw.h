#pragma once
// Procedural texture pictures: the noise the build-time generator draws the first program's files with,
// and the later program's texture families, drawn on first use into the calculation core's slots. Every
// picture is a pure function of its slot (fixed seeds), so drawing it twice gives the same bytes on any
// number of threads.

#include <cstdint>
#include <functional>
#include <vector>

namespace lumivo::textures {

struct RGB {
    double r, g, b; // 0..1
};

/// Colour of the pixel whose top-left corner is (x, y).
using Painter = std::function<RGB(int x, int y)>;

/// A 32-bit hash of a lattice point and a seed.
uint32_t hash(uint32_t x, uint32_t y, uint32_t seed);
/// The hash as 0..1.
double random01(uint32_t x, uint32_t y, uint32_t seed);
/// Smooth value noise 0..1 of the given cell size (pixels).
double noise(double x, double y, double cell, uint32_t seed);
/// Four octaves of value noise, 0..1, starting at the given cell size.
double fractal(double x, double y, double cell, uint32_t seed);
inline RGB grey(double v) { return {v, v, v}; }

/// A family of slots drawn by the later program: slots first..last, all of one size.
struct SFamily {
    const char* name; // short name of the family, also used in benchmark labels
    int first;
    int last;
    int width;
    int height;
};

/// The later program's drawn families in slot order.
const std::vector<SFamily>& laterFamilies();
/// The family that draws the slot, or null.
const SFamily* familyOf(int slot);
/// The painter of a drawn slot, or an empty function.
Painter painterOf(int slot);

/// Paints width x height pixels as 16-bit RGB (host order) into `pixels`, rows split over `threads`
/// threads (0: all cores).
void paint(const Painter& painter, int width, int height, uint16_t* pixels, int threads = 0);
/// Draws the slot's picture into a new malloc block of width x height x 6 bytes; null when no family draws
/// the slot or the memory is missing. *width and *height get the size.
uint16_t* drawSlot(int slot, int* width, int* height, int threads = 0);

} // namespace lumivo::textures
