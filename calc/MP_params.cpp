/*
 * Reports the running form's parameter record size and zeroes records, ignoring a null pointer.
 */
#include "MP_params.h"

#include "buildform.h"

#include <cstring>

std::size_t MP_ParamsSize() { return lumivo::isLaterForm() ? sizeof(MP_Params) : sizeof(MP_ParamsVantrel); }

void MP_ClearParams(MP_Params* params) {
    if (params)
        std::memset(params, 0, sizeof(MP_Params));
}
