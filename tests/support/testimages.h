#pragma once
// Deterministic synthetic images for the tests and benchmarks: flat fields, ramps, edges, seeded noise
// and exposure brackets rendered from a known radiance map through a camera curve.

#include <cstdint>
#include <string>
#include <vector>

namespace testimg {

/// Interleaved 16-bit RGB, rows top-down.
struct Image16 {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> data;

    Image16() = default;
    Image16(int w, int h) : width(w), height(h), data(size_t(w) * size_t(h) * 3, 0) {}
    uint16_t* px(int x, int y) { return data.data() + (size_t(y) * width + x) * 3; }
    const uint16_t* px(int x, int y) const { return data.data() + (size_t(y) * width + x) * 3; }
    bool operator==(const Image16& o) const {
        return width == o.width && height == o.height && data == o.data;
    }
};

/// Linear scene radiance, three floats per pixel, rows top-down.
struct RadianceMap {
    int width = 0;
    int height = 0;
    std::vector<float> data;
    RadianceMap(int w, int h) : width(w), height(h), data(size_t(w) * size_t(h) * 3, 0.0f) {}
    float* px(int x, int y) { return data.data() + (size_t(y) * width + x) * 3; }
    const float* px(int x, int y) const { return data.data() + (size_t(y) * width + x) * 3; }
};

/// A small, fast, seeded generator (SplitMix64); never the C library's rand().
class Rng {
  public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t next();
    /// Uniform in [0, 1).
    double uniform();
    /// Uniform integer in [lo, hi].
    int range(int lo, int hi);

  private:
    uint64_t m_state;
};

Image16 flatField(int w, int h, uint16_t r, uint16_t g, uint16_t b);
/// Horizontal grey ramp from 0 at the left to 65535 at the right.
Image16 greyRampX(int w, int h);
/// Red rises left to right, green top to bottom, blue along the diagonal.
Image16 colourRamp(int w, int h);
/// A vertical edge: left half (lo), right half (hi).
Image16 verticalEdge(int w, int h, uint16_t lo, uint16_t hi);
/// A checkerboard of cells of the given size.
Image16 checkerboard(int w, int h, int cell, uint16_t lo, uint16_t hi);
/// Every channel uniform in [lo, hi], from a seeded generator.
Image16 seededNoise(int w, int h, uint64_t seed, uint16_t lo = 0, uint16_t hi = 65535);
/// A 3x3 box blur (edge pixels clamp), used to make soft copies of sharp images.
Image16 boxBlur3(const Image16& img);

/// A scene of horizontal bands whose radiance doubles from band to band (an EV ramp) with a coloured
/// patch per band; the band radiances are returned in patchRadiance (grey level of each band).
RadianceMap evRampScene(int w, int h, int bands, float darkest, std::vector<float>* patchRadiance = nullptr);
/// Camera response: radiance x 2^ev through a gamma-like curve, clipped to 0..65535.
uint16_t cameraCurve(float radiance, float ev);
/// Renders one exposure of the scene.
Image16 renderExposure(const RadianceMap& scene, float ev);
/// Renders a bracket at the given exposure values.
std::vector<Image16> renderBracket(const RadianceMap& scene, const std::vector<float>& evs);

/// A scene of smooth blobs on two scales (value noise of the given cell size and a quarter of it) whose
/// radiance spans about six stops: structure everywhere, as alignment needs.
RadianceMap texturedScene(int w, int h, uint64_t seed, int cell = 24);
/// Smooth blobs on two scales (value noise of the given cell size and a quarter of it), one value in 0..1
/// per pixel, rows top-down: the texture of texturedScene.
std::vector<float> blobNoise(int w, int h, uint64_t seed, int cell);
/// A landscape at sunset: the upper part a smooth sky from deep blue at the top through pale blue and a
/// faintly greenish pale band to orange, with a faint cloudy texture and a bright band just above the
/// horizon, over textured ground (as texturedScene) far darker. Rows below skyRows are ground.
RadianceMap sunsetScene(int w, int h, int skyRows, uint64_t seed);
/// Identical Gaussian noise of the given mean and sigma (0..1 units) in all three channels.
Image16 gaussianNoise(int w, int h, uint64_t seed, float mean, float sigma);

/// A coast under a clear sky: a smooth blue sky, deeper at the top and paler towards the horizon, with a
/// faint cloudy texture, over a dark, textured rock (about five stops below the sky) whose top edge is
/// irregular and rises into a steep-sided sea rock. As over real rocks, the sky just above the rock is
/// darker than higher up: the band 3 to 12 pixels above the edge shows about 0.88 of the levels 40 to 80
/// pixels higher in the middle exposure. All lengths are in pixels, as in a picture 1080 pixels wide; the
/// first rock row of every column goes into rockTop, rows above it are sky.
RadianceMap coastScene(int w, int h, uint64_t seed, std::vector<int>* rockTop = nullptr);
/// A mountain ridge under a bright, hazy sky, as a camera meets it against the light: peaks and saddles
/// joined by flanks up to about 45 degrees steep, of the same dark rock as coastScene, under a sky pale blue
/// at the top and nearly white above the ridge, about twice as bright as the middle exposure holds: the
/// middle exposure clips it down to the rock (all but red at the very top). The sky darkens only a little
/// next to the rock (by 15 % at the edge). Lengths as in a picture 1080 pixels wide; the first rock row of
/// every column goes into rockTop, rows above it are sky.
RadianceMap ridgeScene(int w, int h, uint64_t seed, std::vector<int>* rockTop = nullptr);
/// A wooded hill line under a bright overcast sky, as a camera meets it on a grey day: a rolling line of
/// tree crowns 8 to 18 pixels wide, frayed by single leaves, of a dark green wood about seven stops below the
/// sky whose leaves lie three stops apart in a grain of one to eight pixels, under a near-white sky that the
/// middle exposure holds just below its top (it clips no channel). The sky darkens a little next to the wood
/// (by 5 % at the edge). Lengths as in a picture 1080 pixels wide; the first row of the wood in every column
/// goes into rockTop, rows above it are sky.
RadianceMap woodedHillScene(int w, int h, uint64_t seed, std::vector<int>* rockTop = nullptr);
/// A headland against a hazy blue sky: a low shore at both sides and a cliff between, its flanks about 70
/// degrees steep, of a dark rock about five stops below the sky whose grains lie two and a half stops apart
/// in a grain of one to eight pixels, right up to its rough outline. The middle exposure clips no channel of
/// the sky, which darkens next to the rock by 25 % at the edge. Lengths as in a picture 1080 pixels wide; the
/// first rock row of every column goes into rockTop, rows above it are sky.
RadianceMap cliffScene(int w, int h, uint64_t seed, std::vector<int>* rockTop = nullptr);
/// A cave's mouth beside a bay, as a camera meets it in the afternoon: the left third a shaded wall of rock,
/// about 6 % of the middle exposure's top, its grains two and a half stops apart with cracks through them,
/// whose flank falls steeply to the distant hills; on the right a bright, hazy sky, paler towards the
/// horizon, that the middle exposure clips and the merged picture holds at 84 to 96 % luma (91 % on
/// average), over low, blue-grey wooded hills and the bay's water. The sky darkens by 5 % next to the hills.
/// Lengths as in a picture 960 pixels wide; the first row of the wall or the hills in every column goes into
/// rockTop (0 in the wall's columns), rows above it are sky.
RadianceMap caveBayScene(int w, int h, uint64_t seed, std::vector<int>* rockTop = nullptr);
/// A dark rock line against a warm sky low in the sun: a ridge of rough, cracked rock about six stops below
/// the sky, its grains two and a half stops apart, under a sky that passes softly from a dusky rose at the
/// top to a golden glow just above the rock, which the middle exposure holds (82 % luma at the rock). The sky
/// darkens by 10 % next to the rock. Lengths as in a picture 960 pixels wide; the first rock row of every
/// column goes into rockTop, rows above it are sky.
RadianceMap warmRidgeScene(int w, int h, uint64_t seed, std::vector<int>* rockTop = nullptr);
/// Per pixel the distance (pixels) to the nearest rock pixel of a mass that fills every column x from
/// row rockTop[x] down: 0 in the rock, at most reach.
std::vector<float> distanceToRock(const std::vector<int>& rockTop, int h, int reach);
/// Per pixel the distance (pixels, by a chamfer of steps 1 and sqrt 2) to the nearest pixel that `mask` sets:
/// 0 on it, at most reach.
std::vector<float> distanceToMask(const std::vector<char>& mask, int w, int h, float reach);
/// The MEF-SSIM index of a fused picture against the exposures it was made of (Ma, Zeng and Wang, "Perceptual
/// quality assessment for multi-exposure image fusion", IEEE TIP 2015), at a single scale: every plane holds
/// one grey value (0..255) per pixel, rows top-down, all w x h. In every 11 x 11 window the exposure with the
/// strongest signal (the norm of its patch less its mean) sets the desired strength, the structures of all
/// exposures weighted by their strengths to the power 4 the desired structure; the index is the mean over the
/// windows of the SSIM's structure term between that desired patch and the fused one, with Gaussian-weighted
/// statistics (sigma 1.5) and C = (0.03 * 255)^2. The mean brightness does not enter it.
double mefSsim(const std::vector<std::vector<double>>& exposures, const std::vector<double>& fused, int w,
               int h);
/// A bracket as a camera writes it before the JPEG coding: each exposure rendered, with sensor noise of
/// the given sigma (0..1 units, seeded with seed + its index), then sharpened in the camera by an unsharp
/// mask (the [1 2 1] blur twice) with the given amount (0: none), which draws a thin bright rim along dark
/// edges.
std::vector<Image16> cameraBracket(const RadianceMap& scene, const std::vector<float>& evs, uint64_t seed,
                                   float noise, float sharpening);

// Moved copies of an image. Each returns out with out(p) = src(q) for the stated q; points outside the
// source take its nearest edge pixel, and fractional points are interpolated bilinearly.

/// out(x + dx, y + dy) = src(x, y).
Image16 shiftedCopy(const Image16& src, int dx, int dy);
/// Content turned by the angle (degrees, counter-clockwise in image coordinates: x right, y down) about the
/// centre (w/2, h/2): out(c + R(a)(p - c)) = src(p).
Image16 rotatedCopy(const Image16& src, float degrees);
/// Content magnified by the factor about the centre (w/2, h/2): out(c + s (p - c)) = src(p).
Image16 zoomedCopy(const Image16& src, float scale);
/// Content inside a disc of the radius about (cx, cy) moved by (dx, dy): rigidly in the inner half, fading
/// smoothly to no move at the rim; the rest stays in place.
Image16 locallyWarpedCopy(const Image16& src, int cx, int cy, int radius, float dx, float dy);
/// A copy with a filled square of the given grey value (a moving object for de-ghosting).
Image16 ghostedCopy(const Image16& src, int x0, int y0, int size, uint16_t value);

/// Largest absolute channel difference of two equally sized images.
int maxAbsDiff(const Image16& a, const Image16& b);
/// Writes actual, expected and difference images as PPM (16-bit) into the folder named by
/// LUMIVO_TEST_OUTPUT (the build folder by default), for a failing comparison.
void dumpComparison(const std::string& name, const Image16& actual, const Image16& expected);

} // namespace testimg
