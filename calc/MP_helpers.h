#pragma once
// Numeric wrappers with fixed tie and NaN behaviour, the shared random generator and the time stamps
// behind the timing lines ("%11.4f ms").

float MP_fabs(float x);
/// Rounds halves away from zero.
int MP_f2int(float x);
void MP_swapf(float* a, float* b);
float MP_min(float a, float b);
float MP_max(float a, float b);
int MP_imin(int a, int b);
int MP_imax(int a, int b);
/// 0 for zero, 1 for positive values, -1 for everything else (NaN included).
float MP_sign(float x);
float MP_clamp(float x, float lo, float hi);
int MP_iclamp(int x, int lo, int hi);
float MP_length(float x, float y, float z);
/// Normalises in place; a zero vector becomes (0.57735, 0.57735, 0.57735).
void MP_normalize(float* x, float* y, float* z);
float MP_sqrt(float x);
float MP_pow(float x, float y);
float MP_log(float x);
float MP_exp(float x);
float MP_logb(float a, float b);
float MP_log2(float x);

/// The shared linear congruential generator: 0..32767, advancing MP_randomseed.
int MP_rand();
void MP_UI_SetRandomSeed(int seed);
int MP_UI_GetRandomSeed();
/// Replaces the seed by the next value of MP_rand.
void MP_UI_SetNewRandomSeed();

/// A time stamp, meaningful only as argument of MP_UI_CalcTimeDifference.
double MP_UI_GetActualTime();
/// Milliseconds since a stamp of MP_UI_GetActualTime.
double MP_UI_CalcTimeDifference(double stamp);
/// Stores the process-wide reference time.
void MP_UI_SetTime();
/// Milliseconds since the reference time.
double MP_UI_GetTimeDifference();
