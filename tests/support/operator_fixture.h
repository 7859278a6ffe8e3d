#pragma once
// An operator of a preset stack built in a test: its kernel with the first value of its first two rows.

#include "postprocessing.h"

namespace testimg {

inline SOperator op(const char* kernel, float p00, float p10 = 0.0f) {
    SOperator o;
    o.kernel = kernel;
    SParameter row0, row1;
    row0.pfValues[0] = p00;
    row1.pfValues[0] = p10;
    o.parameters.append(row0);
    o.parameters.append(row1);
    return o;
}

} // namespace testimg
