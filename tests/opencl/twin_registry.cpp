/*
 * Collects twin entries while static objects are initialised and looks them up by kernel name
 * afterwards. The list is a function-local static, so it exists at the first registration
 * whichever source file initialises first. Pointers from findEntry point into the vector, so a
 * later registration can invalidate them.
 */
#include "twin_reference.h"

#include "MP_policy.h"

#include <cstring>

namespace twin {

namespace {
std::vector<Entry>& registry() {
    static std::vector<Entry> list;
    return list;
}
} // namespace

bool registerEntry(const Entry& entry) {
    registry().push_back(entry);
    return true;
}

const Entry* findEntry(const char* kernel) {
    for (const Entry& e : registry())
        if (std::strcmp(e.kernel, kernel) == 0)
            return &e;
    return nullptr;
}

const std::vector<Entry>& entries() { return registry(); }

void genericParams(const char* kernel, MP_Params& params, int set) {
    const float base = set == 0 ? 0.27f : 0.68f;
    for (int k = 0; k < MP_MAX_PARAMETER; ++k) {
        float* row = params.p[k];
        row[0] = base + 0.021f * float(k);
        row[1] = set == 0 ? 0.35f : 0.62f;
        row[2] = 0.4f + 0.05f * float(set);
        row[3] = 0.55f;
        row[4] = 0.7f - 0.1f * float(set);
    }
    // A negative index means no curve row. Otherwise the curve must be written last, since it
    // replaces that row's slider values.
    const int curve = MP_UI_getKernelSplineIndex(kernel);
    if (curve >= 0) {
        static const float points[2][12] = {
            {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.45f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f},
            {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.6f, 0.6f, 0.65f, 0.8f, 0.9f, 1.0f, 1.0f}};
        for (int i = 0; i < 12; ++i)
            params.p[curve][i] = points[set][i];
    }
}

} // namespace twin
