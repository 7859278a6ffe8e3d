#pragma once
// Values of the non-local-means kernels that callers and tests share with the launchers.

namespace mp {

/// Quality index 0..9 of a stored quality value: trunc(9 * quality + 0.1), held inside the tables.
int nlmeansQualityIndex(float quality);
/// Filter strength h = strength^2 * factor * (1 - (1 - previewScaling)^0.5) + 0.000001.
float nlmeansStrength(float factor, float strength, float previewScaling);

} // namespace mp
