// The later program's texture slots: our own drawn pictures, filled on first use through the real main
// window, and the texture operators run on them through a preset's stack.
#include <gtest/gtest.h>

#include "app_fixture.h"

#include "MP_buffers.h"
#include "MP_later.h"
#include "MP_state.h"
#include "hdrmainwindow.h"
#include "openclmanager.h"
#include "postprocessing.h"
#include "testimages.h"
#include "texturedraw.h"

#include <QColor>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using lumivo::textures::SFamily;
using testimg::Image16;

struct FreeDeleter {
    void operator()(uint16_t* p) const { std::free(p); }
};
using Picture = std::unique_ptr<uint16_t, FreeDeleter>;

struct Drawn {
    Picture pixels;
    int width = 0, height = 0;
    const uint16_t* at(int x, int y) const { return pixels.get() + (size_t(y) * width + x) * 3; }
    size_t samples() const { return size_t(width) * height * 3; }
};

Drawn draw(int slot, int threads) {
    Drawn d;
    d.pixels.reset(lumivo::textures::drawSlot(slot, &d.width, &d.height, threads));
    return d;
}

// One row of the contact sheet: every picture of a family at 48 x 48, dust sheets and apertures included.
void addToSheet(QImage& sheet, int row, int column, const Drawn& d) {
    const int cell = 48;
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
            const uint16_t* p = d.at(x * d.width / cell, y * d.height / cell);
            sheet.setPixel(column * (cell + 2), row * (cell + 2), qRgb(0, 0, 0)); // keeps the grid visible
            sheet.setPixel(column * (cell + 2) + x, row * (cell + 2) + y,
                           qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
        }
}

double saturation(const uint16_t* p) {
    const int mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
    return mx > 0 ? double(mx - mn) / mx : 0.0;
}

// Each family's pictures have what its kernel reads from them (described beside each check).
void expectFamilyShape(const SFamily& family, int slot, const Drawn& d) {
    SCOPED_TRACE(std::string(family.name) + " " + std::to_string(slot));
    const std::string name = family.name;
    if (name == "dust") {
        // 16 sprites of 128 x 128 on an empty sheet (green >= 65000); each holds dust and none touches its
        // neighbour, so that no sprite shows a piece of the next one
        for (int k = 0; k < 16; ++k) {
            int dusty = 0, edge = 0;
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    const bool dust = d.at((k % 4) * 128 + x, (k / 4) * 128 + y)[1] < 65000;
                    dusty += dust;
                    edge += dust && (x == 0 || y == 0 || x == 127 || y == 127);
                }
            EXPECT_GT(dusty, 3) << "sprite " << k;
            EXPECT_LT(dusty, 128 * 128 / 2) << "sprite " << k;
            EXPECT_EQ(edge, 0) << "sprite " << k;
        }
    } else if (name == "aperture") {
        // an opening (green high byte >= 9) in a closed border
        int open = 0, border = 0;
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x) {
                const bool opening = (d.at(x, y)[1] >> 8) >= 9;
                open += opening;
                border += opening && (x == 0 || y == 0 || x == d.width - 1 || y == d.height - 1);
            }
        EXPECT_GT(open, d.width * d.height / 20);
        EXPECT_LT(open, d.width * d.height * 9 / 10);
        EXPECT_EQ(border, 0);
    } else if (name == "light" || name == "tone") {
        // hue and saturation carry: a fair share of bright, clearly coloured pixels
        int coloured = 0;
        for (size_t i = 0; i < d.samples(); i += 3)
            coloured += saturation(d.pixels.get() + i) > 0.3 &&
                        std::max({d.pixels.get()[i], d.pixels.get()[i + 1], d.pixels.get()[i + 2]}) > 13000;
        EXPECT_GT(coloured, d.width * d.height / 10);
    } else if (name == "stone") {
        // tiles seamlessly: the painter repeats after one picture width and height
        const lumivo::textures::Painter paint = lumivo::textures::painterOf(slot);
        for (int y = 0; y < d.height; y += 37)
            for (int x = 0; x < d.width; x += 29) {
                const auto here = paint(x, y), right = paint(x + d.width, y), below = paint(x, y + d.height);
                ASSERT_NEAR(here.g, right.g, 1e-6) << x << "," << y;
                ASSERT_NEAR(here.g, below.g, 1e-6) << x << "," << y;
            }
    } else if (name == "vignette") {
        // green 1 in the middle keeps the image there; the edges darken
        EXPECT_GE(d.at(d.width / 2, d.height / 2)[1], 65000);
        EXPECT_LT(d.at(d.width / 8, d.height / 8)[1], 60000); // the image's corner at the middle position
        EXPECT_LT(d.at(1, 1)[1], 30000);
    } else if (name == "frame") {
        // white inside (the image is multiplied by 1), dark somewhere along the border
        const uint16_t* centre = d.at(d.width / 2, d.height / 2);
        EXPECT_EQ(std::min({centre[0], centre[1], centre[2]}), 65535);
        int dark = 0;
        for (int x = 0; x < d.width; ++x)
            dark += d.at(x, 2)[1] < 40000 || d.at(x, d.height - 3)[1] < 40000 ||
                    d.at(2, x * d.height / d.width)[1] < 40000;
        EXPECT_GT(dark, d.width / 4);
    } else if (name == "projection") {
        // brightness in red and height in green, both spread over a wide range
        uint16_t lo[2] = {65535, 65535}, hi[2] = {0, 0};
        for (size_t i = 0; i < d.samples(); i += 3)
            for (int c = 0; c < 2; ++c) {
                lo[c] = std::min(lo[c], d.pixels.get()[i + c]);
                hi[c] = std::max(hi[c], d.pixels.get()[i + c]);
            }
        EXPECT_GT(hi[0] - lo[0], 20000);
        EXPECT_GT(hi[1] - lo[1], 20000);
    }
}

// Drawn twice, on all cores and on three threads, every picture is byte-identical; within a family no two
// are the same; each has its family's shape. The contact sheet goes into the build folder.
TEST(LaterTextureDrawing, EveryPictureIsRepeatableDistinctAndShapedForItsKernel) {
    const std::vector<SFamily>& families = lumivo::textures::laterFamilies();
    QImage sheet(32 * 50, int(families.size()) * 50, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    int drawn = 0;
    for (size_t row = 0; row < families.size(); ++row) {
        const SFamily& family = families[row];
        std::set<std::string> distinct;
        for (int slot = family.first; slot <= family.last; ++slot) {
            const Drawn first = draw(slot, 0), second = draw(slot, 3);
            ASSERT_TRUE(first.pixels && second.pixels) << slot;
            ASSERT_EQ(first.width, family.width);
            ASSERT_EQ(first.height, family.height);
            EXPECT_EQ(std::memcmp(first.pixels.get(), second.pixels.get(), first.samples() * 2), 0) << slot;
            distinct.insert(
                std::string(reinterpret_cast<const char*>(first.pixels.get()), first.samples() * 2));
            expectFamilyShape(family, slot, first);
            addToSheet(sheet, int(row), slot - family.first, first);
            ++drawn;
        }
        EXPECT_EQ(int(distinct.size()), family.last - family.first + 1) << family.name;
    }
    EXPECT_EQ(lumivo::textures::drawSlot(100, nullptr, nullptr), nullptr); // no family draws slot 100
    EXPECT_GT(drawn, 180);
    QDir().mkpath(apptest::outputFolder() + "/screenshots");
    EXPECT_TRUE(sheet.save(apptest::outputFolder() + "/screenshots/later_textures.png"));
}

// --- through the real main window of the later form ---------------------------------------------------

/// Runs every kernel of a stack through the OpenCL manager (CPU) and keeps what each returned.
class CodeRecordingRunner : public IKernelRunner {
  public:
    std::vector<std::pair<std::string, int>> codes;
    int Run(const char* kernel, unsigned int width, unsigned int height, unsigned short* buffer,
            MP_Params* params, int category, float start, float range, bool upload, bool download) override {
        const int code = OpenCLManager::getInstance()->executeKernel(
            kernel, width, height, buffer, buffer, 6, 6, params, category, start, range, upload, download);
        codes.emplace_back(kernel, code);
        return code;
    }
};

using Rows = std::vector<std::vector<float>>;
const std::vector<float> kFullMask = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
const std::vector<float> kCentre = {0.5f, 0.5f};

class LaterTexturesTest : public apptest::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        lumivo::setBuildForm(lumivo::BuildForm::Later);
        MP_UI_FreeTexturesData(); // as the process starts: no slot filled by an earlier test
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        m_window = std::make_unique<HDRMainWindow>(-1, QStringList());
        CPostProcessing::SetKernelRunner(&m_runner);
    }
    void TearDown() override {
        CPostProcessing::SetKernelRunner(nullptr);
        CPostProcessing::DeleteBuffer();
        m_window.reset();
        MP_UI_FreeTexturesData();
        AppTest::TearDown();
    }

    /// The image after a one-operator stack with the given parameter rows; the kernel's return code in *code.
    Image16 runStack(const char* kernel, const Rows& rows, const Image16& src, int* code = nullptr) {
        SOperator op;
        op.kernel = kernel;
        for (const std::vector<float>& values : rows) {
            SParameter row;
            std::copy(values.begin(), values.end(), row.pfValues);
            op.parameters.append(row);
        }
        CPostProcessing preset;
        preset.m_Operators << op;
        Image16 copy = src;
        const QSize size(src.width, src.height);
        CPostProcessing::InitBuffer(copy.data.data(), size, size, false);
        m_runner.codes.clear();
        preset.Process(unsigned(src.width), unsigned(src.height), false);
        if (code)
            *code = m_runner.codes.empty() ? -99 : m_runner.codes.back().second;
        Image16 out(src.width, src.height);
        std::copy(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + out.data.size(),
                  out.data.begin());
        return out;
    }

    /// A colour ramp with fine detail (the blur and the displacements need something to move).
    static Image16 picture() {
        Image16 image = testimg::colourRamp(120, 80);
        const Image16 detail = testimg::boxBlur3(testimg::seededNoise(120, 80, 37, 6000, 58000));
        for (size_t i = 0; i < image.data.size(); ++i)
            image.data[i] = uint16_t((image.data[i] * 3 + detail.data[i]) / 4);
        return image;
    }

    CodeRecordingRunner m_runner;
    std::unique_ptr<HDRMainWindow> m_window;
};

TEST_F(LaterTexturesTest, StartHoldsNoTextureAndASlotIsFilledWhenFirstRead) {
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);

    // a first-program slot comes from its file, with its size and type
    EXPECT_EQ(MP_UI_GetTextureSizeX(32), 576);
    EXPECT_EQ(MP_UI_GetTextureSizeY(32), 640);
    EXPECT_EQ(MP_UI_GetTextureTyp(32), 1);
    QFile snow(QString(LUMIVO_BUILD_ROOT) + "/textures/snow.dat");
    ASSERT_TRUE(snow.open(QIODevice::ReadOnly));
    const QByteArray bytes = snow.readAll();
    ASSERT_EQ(bytes.size(), 576 * 640 * 6);
    EXPECT_EQ(std::memcmp(MP_UI_GetTexturePointer(32), bytes.constData(), size_t(bytes.size())), 0);

    // a later slot is drawn; the rest stay empty
    const Drawn dust = draw(61, 2);
    ASSERT_EQ(MP_UI_GetTextureSizeX(61), 512);
    EXPECT_EQ(std::memcmp(MP_UI_GetTexturePointer(61), dust.pixels.get(), dust.samples() * 2), 0);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 576.0 * 640 * 6 + 512.0 * 512 * 6);
    EXPECT_EQ(MP_UI_GetTexturePointer(100), nullptr);
}

struct SOperatorCase {
    const char* kernel;
    Rows rows; // row 0 (the slot) is set by the test
};

// The nine texture operators at the first, a middle and the last slot of their range: each returns 0 and
// changes the picture, and the three slots give three different results (the picture in the slot counts).
TEST_F(LaterTexturesTest, EveryTextureOperatorWorksAcrossItsSlots) {
    const SOperatorCase cases[] = {
        {"MP_calcPixelStructureTone", {{0}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.1f}, {0.1f}, kFullMask}},
        {"MP_calcPixelStructureLight", {{0}, {0.5f}, {0.5f}, {0.5f}, kCentre, kFullMask}},
        {"MP_calcPixelStructureDouble", {{0}, {0.5f}, {0.8f}, {0.5f}, kCentre, kFullMask}},
        {"MP_calcPixelStructureDust", {{0}, {0.4f}, {1.0f}, {0.9f}, {0.5f}, kCentre}},
        {"MP_calcPixelStructureFilmframe", {{0}, {0.7f}}},
        {"MP_calcPixelStructureProjection", {{0}, {0.498f}, {0.7f}, {1.0f}}},
        {"MP_calcPixelStructureVignette", {{0}, {0.75f}, {0.0f}, kCentre}},
        {"MP_calcPixelStructureStone", {{0}, {0.25f}, {0.5f}, {0.25f}, {0.0f}, kCentre}},
        {"MP_calcPixelBokehBlur", {{0}, {0.2f}, {0.5f}, {0.25f}, {0.5f}, {0.5f}}},
    };
    const Image16 src = picture();
    QImage sheet(4 * (src.width + 2), int(std::size(cases)) * (src.height + 2), QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    const auto show = [&sheet, &src](const Image16& image, int row, int column) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const uint16_t* p = image.px(x, y);
                sheet.setPixel(column * (src.width + 2) + x, row * (src.height + 2) + y,
                               qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
            }
    };
    int row = 0;
    for (const SOperatorCase& c : cases) {
        show(src, row, 0);
        std::vector<Image16> results;
        for (float typ : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(std::string(c.kernel) + " Typ " + std::to_string(typ));
            Rows rows = c.rows;
            rows[0] = {typ};
            int code = -9;
            results.push_back(runStack(c.kernel, rows, src, &code));
            show(results.back(), row, int(results.size()));
            EXPECT_EQ(code, 0);
            EXPECT_GT(testimg::maxAbsDiff(results.back(), src), 1000);
        }
        SCOPED_TRACE(c.kernel);
        EXPECT_GT(testimg::maxAbsDiff(results[0], results[1]), 200);
        EXPECT_GT(testimg::maxAbsDiff(results[1], results[2]), 200);
        EXPECT_GT(testimg::maxAbsDiff(results[0], results[2]), 200);
        ++row;
    }
    // the picture and the first, middle and last slot of each operator, one operator a row
    QDir().mkpath(apptest::outputFolder() + "/screenshots");
    EXPECT_TRUE(sheet.save(apptest::outputFolder() + "/screenshots/later_texture_operators.png"));
    EXPECT_GT(MP_UI_GetTextureMemory(), 0.0);
}

// The first program's texture effects find their pictures in the later form too.
TEST_F(LaterTexturesTest, FirstProgramTextureEffectsWorkInTheLaterForm) {
    const SOperatorCase cases[] = {
        {"MP_calcPixelMoon", {{0.27f}, {0.35f}, {0.8f}, {0.6f}, {0.2f}, {0.3f, 0.4f}}},
        {"MP_calcPixelGlasStruct", {{0.3f}, {0.9f}, {0.85f, 0.2f}}},
        {"MP_calcPixelCubify",
         {{0.3f}, {0.3f}, {0.25f}, {0, 0.2f, 0.2f, 0.5f, 0.4f, 0.9f, 0.6f, 0.7f, 0.8f, 0.95f, 1, 0.6f}}},
        {"MP_calcPixelStructureCloth", {{0.5f}, {0.3f}, {0.7f}, {0.15f}}},
        {"MP_calcPixelStructureCrack", {{0.5f}, {0.6f}, {0.4f}, {0.3f}}},
        {"MP_calcPixelStructurePaper", {{0.5f}, {0.2f}, {0.25f}, {0, 0, 0.9f, 0.6f, 0}}},
        {"MP_calcPixelStructureMetal", {{0.5f}, {0.4f}, {0.6f}, {0.05f}, {0.75f, 0.25f}}},
        {"MP_calcPixelStructurePuzzle", {{0.5f}, {0.3f}, {0.5f}, {0.9f, 0.1f}}},
        {"MP_calcPixelSnow", {{0.02f}, {1.0f}, {0.9f}}},
        {"MP_calcPixelAirBubbles", {{0.1f}, {0.6f}, {0.8f}, {0.6f}, {0.5f, 0.7f}}},
        {"MP_calcPixelSoapBubbles", {{0.05f}, {0.4f}, {0.6f}, {0.9f}, {0.4f, 0.45f}}},
    };
    const Image16 src = picture();
    for (const SOperatorCase& c : cases) {
        SCOPED_TRACE(c.kernel);
        int code = -9;
        EXPECT_GT(testimg::maxAbsDiff(runStack(c.kernel, c.rows, src, &code), src), 300);
        EXPECT_EQ(code, 0);
    }
}

// The neutral settings of the texture operators stay neutral with our pictures, the dust lands where it
// landed before, and the double exposure's first type is the image over itself.
TEST_F(LaterTexturesTest, NeutralSettingsAndFixedPatternsHoldWithOurPictures) {
    const Image16 src = picture();
    const Rows dust = {{0.0f}, {0.4f}, {0.6f}, {0.9f}, {0.5f}, kCentre};
    const Image16 dusted = runStack("MP_calcPixelStructureDust", dust, src);
    EXPECT_EQ(runStack("MP_calcPixelStructureDust", dust, src), dusted);
    Rows otherChance = dust;
    otherChance[4] = {0.8f};
    EXPECT_GT(testimg::maxAbsDiff(runStack("MP_calcPixelStructureDust", otherChance, src), dusted), 1000);

    struct SNeutral {
        const char* kernel;
        Rows neutral, active;
    };
    const SNeutral neutral[] = {
        {"MP_calcPixelStructureDust",
         {{0.0f}, {0.4f}, {0.6f}, {0.5f}, {0.5f}, kCentre},
         {{0.0f}, {0.4f}, {0.6f}, {0.6f}, {0.5f}, kCentre}},
        {"MP_calcPixelStructureFilmframe", {{0.3f}, {0.0f}}, {{0.3f}, {0.2f}}},
        {"MP_calcPixelStructureVignette",
         {{0.3f}, {0.5f}, {0.4f}, kCentre},
         {{0.3f}, {0.6f}, {0.4f}, kCentre}},
        {"MP_calcPixelStructureStone",
         {{0.3f}, {0.6f}, {0.0f}, {0.0f}, {0.3f}, kCentre},
         {{0.3f}, {0.6f}, {0.2f}, {0.0f}, {0.3f}, kCentre}},
    };
    for (const SNeutral& n : neutral) {
        SCOPED_TRACE(n.kernel);
        EXPECT_LE(testimg::maxAbsDiff(runStack(n.kernel, n.neutral, src), src), 1);
        EXPECT_GT(testimg::maxAbsDiff(runStack(n.kernel, n.active, src), src), 500); // a little off: it acts
    }

    // the first type mixes the image with itself: on a flat field t = c, so each channel becomes
    // (1 - I) c + ((c - 0.5) k + 0.5) I with I = 0.25 and k = 1.6
    const Image16 flat = testimg::flatField(40, 30, 19661, 39321, 52428); // 0.3, 0.6, 0.8
    const Image16 doubled =
        runStack("MP_calcPixelStructureDouble", {{0.0f}, {0.5f}, {0.8f}, {0.5f}, kCentre, kFullMask}, flat);
    const double expected[3] = {0.3 * 0.75 + (-0.2 * 1.6 + 0.5) * 0.25, 0.6 * 0.75 + (0.1 * 1.6 + 0.5) * 0.25,
                                0.8 * 0.75 + (0.3 * 1.6 + 0.5) * 0.25};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(doubled.px(20, 15)[c], expected[c] * 65535, 200) << c;
    EXPECT_EQ(MP_UI_GetTextureSizeX(280), 512); // the first type takes the slot's size

    // bokeh with glow 0 is a plain average in the aperture's shape: a flat field stays flat, and one bright
    // point spreads into different shapes for the round and the triangular aperture
    const Rows bokeh = {{0.0f}, {0.1f}, {0.5f}, {0.0f}, {0.5f}, {1.0f}};
    EXPECT_LE(testimg::maxAbsDiff(runStack("MP_calcPixelBokehBlur", bokeh, flat), flat), 300);
    Image16 point = testimg::flatField(64, 64, 2000, 2000, 2000);
    for (int y = 30; y < 34; ++y)
        for (int x = 30; x < 34; ++x)
            std::fill(point.px(x, y), point.px(x, y) + 3, 65535);
    Rows triangle = bokeh;
    triangle[0] = {1.0f / 31.0f};
    const Image16 round = runStack("MP_calcPixelBokehBlur", bokeh, point);
    const Image16 corner = runStack("MP_calcPixelBokehBlur", triangle, point);
    EXPECT_GT(testimg::maxAbsDiff(round, point), 1000);
    EXPECT_GT(testimg::maxAbsDiff(round, corner), 500);
}

} // namespace
