/*
 * Checks the global state behind the MP_UI calls: start values, alignment presets, the zoom table,
 * texture memory, disk space and debug counters. Setters and calculation calls fill shared globals
 * such as MP_alignTuning and MP_zoomTable, which the tests then read directly or through a
 * sampler. Each sampler check therefore depends on the MP_UI_CalcZoomTable call before it, whose
 * kind decides how neighbouring pixels are weighted.
 */
#include "calc_fixture.h"

#include "MP_later.h"

#include <cstring>

using testimg::FormTest;

namespace {

class LaterStateTest : public FormTest {};

TEST_P(LaterStateTest, InitGivesTheLaterSettingsTheirStartValues) {
    MP_UI_SetStencilActiveMode(0);
    MP_UI_SetUndoSaveMode(5);
    MP_UI_SetForegroundColor(0x123456);
    EXPECT_EQ(MP_UI_GetUndoSaveMode(), 5);
    // The suite is parameterised, but the expected start values belong to the Later form, so the
    // form is forced here, before MP_UI_Init runs.
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    MP_UI_Init("", 2);
    EXPECT_EQ(MP_UI_GetForegroundColor(), 0xffffff);
    EXPECT_EQ(MP_UI_GetStencilActiveMode(), 1);
    EXPECT_EQ(MP_UI_GetUndoSaveMode(), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMergeMode(), 0);
    EXPECT_EQ(MP_UI_GetBrushShape(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetStyleShade(), 0.0f);
    EXPECT_EQ(MP_alignTuning.alignMaxPasses, 5);
    EXPECT_EQ(MP_zoomTable[65535], 16384); // linear kind
}

TEST_P(LaterStateTest, AlignQualityPresets) {
    struct {
        int quality, used, passes, rotateSteps;
        float scroll, zoomChange;
    } cases[] = {{0, 0, 4, 8, 0.06f, 0.08f},  {1, 1, 5, 10, 0.10f, 0.10f},  {2, 2, 6, 12, 0.16f, 0.12f},
                 {3, 3, 7, 14, 0.24f, 0.15f}, {-1, 1, 5, 10, 0.10f, 0.10f}, {4, 1, 5, 10, 0.10f, 0.10f}};
    // The rows for -1 and 4 repeat the numbers of row 1: a quality outside 0 to 3 falls back to
    // preset 1.
    for (const auto& c : cases) {
        MP_UI_SetAlignQuality(c.quality);
        EXPECT_EQ(MP_alignTuning.alignMaxPasses, c.passes) << c.quality;
        EXPECT_EQ(MP_alignTuning.alignRotateAngleSteps, c.rotateSteps) << c.quality;
        EXPECT_FLOAT_EQ(MP_alignTuning.alignScrollRadius, c.scroll) << c.quality;
        EXPECT_FLOAT_EQ(MP_alignTuning.alignZoomMaxChange, c.zoomChange) << c.quality;
        EXPECT_EQ(MP_alignTuning.alignScrollPatienceX, 2147483647);
        EXPECT_FLOAT_EQ(MP_alignTuning.alignAcceptMinMatch, 0.5f);
    }
}

TEST_P(LaterStateTest, ZoomTableKinds) {
    struct {
        int kind, index, value;
    } cases[] = {{1, 0, 0},        {1, 32767, 8191}, {1, 32768, 8192}, {1, 65534, 16383}, {1, 65535, 16384},
                 {2, 32767, 8160}, {2, 32768, 8224}, {2, 0, 0},        {2, 65535, 16384}, {3, 32767, 7988},
                 {3, 32768, 8395}, {0, 40000, 0},    {7, 65535, 0},    {-1, 30000, 0}};
    // Kind 1 matches index * 16384 / 65535 rounded down: 32767 gives 8191.87, stored as 8191, and
    // only the last entry reaches 16384. The kinds 0, 7 and -1 are expected to give 0.
    for (const auto& c : cases) {
        MP_UI_CalcZoomTable(c.kind);
        EXPECT_EQ(MP_zoomTable[c.index], c.value) << "kind " << c.kind << " index " << c.index;
    }
}

TEST_P(LaterStateTest, FixedPointSamplersUseTheZoomTable) {
    // 3 x 2 image with distinct values per channel
    const unsigned short img[] = {0,   100, 200, 1000, 1100, 1200, 2000, 2100, 2200,
                                  400, 500, 600, 1400, 1500, 1600, 2400, 2500, 2600};
    unsigned short out[9] = {};
    MP_UI_CalcZoomTable(1);
    // Halfway between all four left pixels the red result is their mean, (0 + 1000 + 400 + 1400) /
    // 4 = 700; the tolerance of 2 allows for fixed-point rounding.
    MP_tex2D16intBilinearFixed(0.5f, 0.5f, 3, 2, img, out);
    EXPECT_NEAR(out[0], 700, 2);
    MP_tex2D16intBilinearFixed(2.0f, 1.0f, 3, 2, img, out); // on a pixel: unchanged
    EXPECT_EQ(out[0], 2400);
    MP_tex2D16intBilinearFixed(5.7f, 9.0f, 3, 2, img, out); // beyond the edge: the edge pixel
    EXPECT_EQ(out[2], 2600);
    MP_UI_CalcZoomTable(0); // no interpolation: the lower-left neighbour
    MP_tex2D16intBilinearFixed(0.9f, 0.9f, 3, 2, img, out);
    EXPECT_EQ(out[1], 100);

    MP_UI_CalcZoomTable(1);
    unsigned short row[9];
    // The 7 marks untouched entries. The row starts at x = -1 with step 1, so its three pixels
    // fall on columns -1, 0 and 1.
    for (auto& v : row)
        v = 7;
    MP_tex2D16intBilinearRowFixed2(-1.0f, 1.0f, 0.0f, 3, 2, img, row);
    EXPECT_EQ(row[0], 7); // outside: left alone
    EXPECT_EQ(row[3], 0);
    EXPECT_EQ(row[6], 1000);
    MP_tex2D16intBilinearRowFixed(-1.0f, 1.0f, 0.0f, 3, 2, img, row);
    EXPECT_EQ(row[0], 0); // clamped to the edge column
}

TEST_P(LaterStateTest, TextureTypeMemoryAndDiskSpace) {
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    MP_UI_AllocTextureData(3, 10, 20, 3, 1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 1200.0);
    MP_UI_SetTextureTyp(512, 9);
    MP_UI_SetTextureTyp(-1, 9);
    double total = 0, free = 0;
    MP_UI_GetDiskFreeSpace("/", &total, &free);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(total, free);
    // A failed query must overwrite both results, which still hold the values for the root path.
    MP_UI_GetDiskFreeSpace("/no/such/drive/here", &total, &free);
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(free, -1.0);
    MP_debugCounter[4] = 9;
    MP_UI_ResetDebugCounters();
    EXPECT_EQ(MP_debugCounter[4], 0);
}

LUMIVO_BOTH_FORMS(LaterStateTest);

} // namespace
