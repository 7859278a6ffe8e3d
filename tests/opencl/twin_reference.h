#pragma once
// Registry of the twin tests: per kernel, its parameter sets and, where the CPU and OpenCL forms compute
// different formulas by design, a reference of the OpenCL formula in double precision.

#include "MP_params.h"
#include "testimages.h"

#include <cstdint>
#include <vector>

namespace twin {

/// Fills the parameter rows of set 0 or 1 (the record is otherwise as a caller fills it).
using ParamsFn = void (*)(MP_Params& params, int set);
/// Computes what the OpenCL kernel must write for the source and the completed record: width × height ×
/// (destination bytes / 2) values.
using ReferenceFn = void (*)(const testimg::Image16& source, const MP_Params& params,
                             std::vector<uint16_t>& out);

struct Entry {
    const char* kernel;    // full kernel name
    ParamsFn params;       // null: the generic parameter sets
    ReferenceFn reference; // null: none (the CPU result is the reference)
    int tolerance;         // largest difference from the reference
};

bool registerEntry(const Entry& entry);
const Entry* findEntry(const char* kernel);
const std::vector<Entry>& entries();

/// The generic parameter sets: sliders away from their neutral values, a bent gradation curve in the
/// kernel's curve row, a colour in every row.
void genericParams(const char* kernel, MP_Params& params, int set);

} // namespace twin

#define LUMIVO_TWIN_CONCAT2(a, b) a##b
#define LUMIVO_TWIN_CONCAT(a, b) LUMIVO_TWIN_CONCAT2(a, b)
/// Registers a kernel's twin entry from a test source file.
#define LUMIVO_TWIN(kernel, params, reference, tolerance)                                                    \
    static const bool LUMIVO_TWIN_CONCAT(s_twinEntry, __LINE__) =                                            \
        twin::registerEntry(twin::Entry{kernel, params, reference, tolerance})
