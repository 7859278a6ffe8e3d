// Twin entry of the wave distortion: its OpenCL kernel moves the phases by 0.4 of the animation counter
// where the CPU launcher moves them by the counter itself, so the OpenCL result is checked against the
// double-precision model at that phase time.

#include "../calc/effects_wave_model.h"
#include "twin_reference.h"

#include "MP_state.h"

namespace {

void waveParams(MP_Params& p, int set) {
    p.p[0][0] = set == 0 ? 0.4f : 0.7f;
    p.p[1][0] = set == 0 ? 0.25f : 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = set == 0 ? 0.3f : 0.8f;
    p.p[4][0] = set == 0 ? 0.1f : 0.3f;
    effects::setWaveCurve(p);
    // the engine copies the counter of the calculation state into the record
    MP_UI_SetAnimCount(set == 0 ? 2.5f : 11.0f);
}

void waveReference(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    effects::waveModel(src, p, 0.4 * p.anim_count, out);
}

} // namespace

LUMIVO_TWIN("MP_calcPixelWaveDistort", waveParams, waveReference, 40);
