/*
 * Checks the small numeric helpers, the timers and the progress reporting against fixed values.
 * The random tests set the seed first, because the numbers drawn depend on that shared state. The
 * progress test installs a sink, sends reports through it and puts the former sink back, so the
 * order of its calls matters.
 */
#include "calc_fixture.h"

#include "MP_helpers.h"
#include "MP_progress.h"

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

using testimg::CalcTest;

namespace {

TEST_F(CalcTest, RandomSequenceIsTheClassicGenerator) {
    MP_UI_SetRandomSeed(305419896);
    EXPECT_EQ(MP_rand(), 13289);
    EXPECT_EQ(MP_rand(), 23359);
    EXPECT_EQ(MP_rand(), 19469);
    MP_UI_SetRandomSeed(2134756169);
    EXPECT_EQ(MP_rand(), 20039);
    EXPECT_EQ(MP_rand(), 32453);
    EXPECT_EQ(MP_rand(), 1130);
}

TEST_F(CalcTest, NewRandomSeedStaysIn15Bits) {
    // Starting from a negative seed shows that the new one replaces it instead of carrying its
    // sign along.
    MP_UI_SetRandomSeed(-7);
    for (int i = 0; i < 100; ++i) {
        MP_UI_SetNewRandomSeed();
        EXPECT_GE(MP_UI_GetRandomSeed(), 0);
        EXPECT_LE(MP_UI_GetRandomSeed(), 32767);
    }
}

TEST(Helpers, RoundingSignAndClamping) {
    // Halves round away from zero on both sides, so -2.5 gives -3 and not -2.
    EXPECT_EQ(MP_f2int(2.5f), 3);
    EXPECT_EQ(MP_f2int(-2.5f), -3);
    EXPECT_EQ(MP_f2int(-0.4f), 0);
    EXPECT_EQ(MP_sign(-0.0f), 0.0f);
    // A NaN counts as negative here, so callers get -1 and never a NaN back.
    EXPECT_EQ(MP_sign(std::numeric_limits<float>::quiet_NaN()), -1.0f);
    EXPECT_EQ(MP_sign(3.0f), 1.0f);
    EXPECT_EQ(MP_iclamp(-5, 10, 2), 10); // lo > hi: lo below lo ...
    EXPECT_EQ(MP_iclamp(50, 10, 2), 2);  // ... hi otherwise
    EXPECT_EQ(MP_clamp(2.0f, 0.0f, 1.0f), 1.0f);
    float x = 0, y = 0, z = 0;
    // A vector of length zero has no direction; it comes back as the diagonal, 1 / sqrt(3) =
    // 0.57735 for x, instead of a division by zero.
    MP_normalize(&x, &y, &z);
    EXPECT_FLOAT_EQ(x, 0.57735f);
    x = 3, y = 0, z = 4;
    MP_normalize(&x, &y, &z);
    EXPECT_FLOAT_EQ(x, 0.6f);
    EXPECT_FLOAT_EQ(z, 0.8f);
    EXPECT_FLOAT_EQ(MP_logb(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_log2(1024.0f), 10.0f);
}

TEST(Helpers, TimeDifferencesAreMilliseconds) {
    const double stamp = MP_UI_GetActualTime();
    MP_UI_SetTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The first check measures from a stamp the caller holds, the next from the moment stored by
    // MP_UI_SetTime. Both allow one millisecond less than the sleep.
    EXPECT_GE(MP_UI_CalcTimeDifference(stamp), 99.0);
    EXPECT_GE(MP_UI_GetTimeDifference(), 99.0);
    // a minute, which no busy machine stretches the sleep to; in microseconds it would be 100000
    EXPECT_LT(MP_UI_GetTimeDifference(), 60000.0);
}

// The sink is a bare function without a context argument, so its reports have to land in a
// variable at namespace level, which the test empties first.
std::vector<std::pair<int, float>> g_reports;
void recordReport(int category, float progress) { g_reports.emplace_back(category, progress); }

TEST(Progress, SinkReceivesReportsAndCanBeRemoved) {
    g_reports.clear();
    C_AddMessage(1, 0.5f); // no sink: nothing happens
    const MP_ProgressSink previous = C_SetProgressSink(recordReport);
    C_AddMessage(3, 0.25f);
    // Setting a sink hands back the one it replaces. Restoring the former sink keeps this one out
    // of other tests, and the 0.75 report that follows must not reach the vector.
    EXPECT_EQ(C_SetProgressSink(previous), &recordReport);
    C_AddMessage(3, 0.75f);
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].first, 3);
    EXPECT_FLOAT_EQ(g_reports[0].second, 0.25f);
}

} // namespace
