/*
 * Scalar maths helpers, a random generator and a millisecond stopwatch. The generator's seed and
 * the stopwatch's start mark are single shared values, so a new MP_UI_SetTime restarts the
 * measurement for every later reader.
 */
#include "MP_helpers.h"

#include "MP_state.h"

#include <chrono>
#include <cmath>
#include <cstdint>

float MP_fabs(float x) { return std::fabs(x); }
// The cast truncates, so the half added or subtracted rounds ties away from zero: 2.5 gives 3,
// -2.5 gives -3.
int MP_f2int(float x) { return x >= 0.0f ? int(x + 0.5f) : int(x - 0.5f); }
void MP_swapf(float* a, float* b) {
    const float t = *a;
    *a = *b;
    *b = t;
}
float MP_min(float a, float b) { return a < b ? a : b; }
float MP_max(float a, float b) { return a > b ? a : b; }
int MP_imin(int a, int b) { return a < b ? a : b; }
int MP_imax(int a, int b) { return a > b ? a : b; }
float MP_sign(float x) { return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f); }
// NaN fails both comparisons and comes back unchanged.
float MP_clamp(float x, float lo, float hi) { return x < lo ? lo : (hi < x ? hi : x); }
int MP_iclamp(int x, int lo, int hi) { return x < lo ? lo : MP_imin(x, hi); }
float MP_length(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }
void MP_normalize(float* x, float* y, float* z) {
    const float len = MP_length(*x, *y, *z);
    // A zero vector has no direction; 0.57735 is about 1/sqrt(3), so the substitute has length 1
    // as well.
    if (len > 0.0f) {
        *x /= len;
        *y /= len;
        *z /= len;
    } else {
        *x = *y = *z = 0.57735f;
    }
}
float MP_sqrt(float x) { return std::sqrt(x); }
float MP_pow(float x, float y) { return std::pow(x, y); }
float MP_log(float x) { return std::log(x); }
float MP_exp(float x) { return std::exp(x); }
float MP_logb(float a, float b) { return std::log(a) / std::log(b); }
float MP_log2(float x) { return std::log(x) / std::log(2.0f); }

int MP_rand() {
    // The sequence must match the classic 32-bit generator bit for bit; unsigned arithmetic gives the
    // same low 32 bits as the wrapping signed product without its undefined behaviour.
    const uint32_t next = uint32_t(MP_randomseed) * 214013u + 2531011u;
    MP_randomseed = int32_t(next);
    // Returns bits 16 to 30, a value from 0 to 32767. Seed 0 steps to 2531011 and returns 38.
    return int((next >> 16) & 0x7fffu);
}
void MP_UI_SetRandomSeed(int seed) { MP_randomseed = seed; }
int MP_UI_GetRandomSeed() { return MP_randomseed; }
void MP_UI_SetNewRandomSeed() { MP_randomseed = MP_rand(); }

namespace {
using Clock = std::chrono::steady_clock;
// A steady clock does not jump when the system time is set, but its values mean something only as
// differences.
double nowMs() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }
double g_time = 0.0;
} // namespace

double MP_UI_GetActualTime() { return nowMs(); }
double MP_UI_CalcTimeDifference(double stamp) { return nowMs() - stamp; }
void MP_UI_SetTime() { g_time = nowMs(); }
double MP_UI_GetTimeDifference() { return nowMs() - g_time; }
