// The pixel work of the later form's exports: the power curves of the synthetic bracket and the depth map
// of a stack of weight maps.
#include "calc_fixture.h"

#include "MP_exports.h"

#include <vector>

using testimg::CalcTest;

namespace {

TEST_F(CalcTest, PowerTablesDarkenAndBrightenAndKeepTheEnds) {
    struct SCase {
        float power;
        int entry;
        int value;
    };
    for (const SCase& c : {SCase{4.f, 32768, 4096}, SCase{4.f, 65535, 65535}, SCase{4.f, 0, 0},
                           SCase{0.25f, 256, 16383}, SCase{16.f, 65535, 65535}, SCase{0.0625f, 0, 0}})
        EXPECT_EQ(MP_UI_buildPowerTable(c.power)[size_t(c.entry)], c.value) << c.power << " @ " << c.entry;

    // power 1 is the picture itself up to single-precision rounding: about one value in 128 one lower
    const std::vector<unsigned short> identity = MP_UI_buildPowerTable(1.f);
    int lower = 0, other = 0;
    for (int v = 0; v < 65536; ++v)
        identity[size_t(v)] == v ? 0 : identity[size_t(v)] == v - 1 ? ++lower : ++other;
    EXPECT_EQ(other, 0);
    EXPECT_GT(lower, 65536 / 512);
    EXPECT_LT(lower, 65536 / 32);

    // every channel goes through the table, in place too
    std::vector<unsigned short> rgb = {32768, 65535, 0, 256, 1000, 60000};
    MP_UI_applyPowerTable(MP_UI_buildPowerTable(4.f), 2, 1, rgb.data(), rgb.data());
    EXPECT_EQ(rgb[0], 4096);
    EXPECT_EQ(rgb[1], 65535);
    EXPECT_EQ(rgb[2], 0);
    EXPECT_LT(rgb[5], 60000 * 0.85);
}

// Three weight maps of four pixels: the depth is the index of the largest weight (the first on a tie)
// over 0 .. 65535 in green, inverted on request; missing input writes nothing.
TEST_F(CalcTest, DepthMapIsTheIndexOfTheLargestWeight) {
    const std::vector<unsigned short> a = {900, 10, 5, 7}, b = {100, 800, 5, 7}, c = {0, 20, 600, 7};
    const unsigned short* maps[3] = {a.data(), b.data(), c.data()};
    std::vector<unsigned short> rgb(12, 1234);
    ASSERT_TRUE(MP_UI_calcDepthMap(3, maps, 2, 2, false, rgb.data()));
    EXPECT_EQ(rgb, (std::vector<unsigned short>{0, 0, 0, 0, 32767, 0, 0, 65535, 0, 0, 0, 0}));
    ASSERT_TRUE(MP_UI_calcDepthMap(3, maps, 2, 2, true, rgb.data()));
    EXPECT_EQ(rgb[1], 65535);
    EXPECT_EQ(rgb[4], 32768);
    EXPECT_EQ(rgb[7], 0);

    std::vector<unsigned short> untouched(12, 1234);
    const unsigned short* gap[3] = {a.data(), nullptr, c.data()};
    EXPECT_FALSE(MP_UI_calcDepthMap(3, gap, 2, 2, false, untouched.data()));
    EXPECT_FALSE(MP_UI_calcDepthMap(0, maps, 2, 2, false, untouched.data()));
    EXPECT_EQ(untouched, std::vector<unsigned short>(12, 1234));
}

} // namespace
