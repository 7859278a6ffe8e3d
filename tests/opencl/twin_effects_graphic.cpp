// Twin entries of the graphic styles. Posterize and Pop-Art quantise the luminance differently on the
// two forms (the lift before or after quantising, or none), so their OpenCL results are checked against
// the double-precision model of the OpenCL formulas. The sin-city looks need a gradation curve with
// rising knots, which the generic parameter sets do not give in their first row.

#include "../calc/effects_graphic_model.h"
#include "twin_reference.h"

namespace {

template <const char* Kernel>
void openclForm(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    out = effects::graphicModel(Kernel, src, p, true).img;
}

constexpr char kPosterize[] = "MP_calcPixelPosterize";
constexpr char kPopart[] = "MP_calcPixelPopart";

void sinCityParams(MP_Params& p, int set) {
    static const float knots[2][12] = {
        {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.45f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f},
        {0.0f, 0.0f, 0.2f, 0.1f, 0.4f, 0.5f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f}};
    for (int i = 0; i < 12; ++i)
        p.p[0][i] = knots[set][i];
    p.p[1][2] = set == 0 ? 0.43f : 0.2f;
    p.p[1][3] = set == 0 ? 0.2f : 0.6f;
    p.p[1][4] = set == 0 ? 0.2f : 0.3f;
}

} // namespace

LUMIVO_TWIN(kPosterize, nullptr, openclForm<kPosterize>, 2);
LUMIVO_TWIN(kPopart, nullptr, openclForm<kPopart>, 4);
LUMIVO_TWIN("MP_calcPixelSinCity", sinCityParams, nullptr, 4);
LUMIVO_TWIN("MP_calcPixelInvSinCity", sinCityParams, nullptr, 4);
