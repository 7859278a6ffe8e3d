#pragma once
// A value that depends on one gamma and costs more to build than a picture of a few megapixels costs to
// convert (a curve's tables), kept while the gamma stays: a series converts every exposure, and a chain
// runs every filter of a look, with the same curves.

#include <memory>
#include <mutex>

namespace mp {

/// What `Build` makes of `gamma`, built once and shared until another gamma is asked for; one kept value per
/// build function. Safe to call from any thread.
template <typename T, T (*Build)(float)>
std::shared_ptr<const T> keptFor(float gamma) {
    static std::mutex lock;
    static std::shared_ptr<const T> value;
    static float keptGamma = -1.0f;
    std::lock_guard<std::mutex> guard(lock);
    if (!value || !(keptGamma == gamma)) {
        value = std::make_shared<const T>(Build(gamma));
        keptGamma = gamma;
    }
    return value;
}

} // namespace mp
