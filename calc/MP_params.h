#pragma once
// The parameter record of every pixel kernel. The same bytes serve the CPU launchers and the OpenCL
// kernels (declared there as struct Params), so the layout is fixed to the byte: natural alignment, no
// packing. The Vantrel form's record ends after lx (12716 bytes); the later form appends the depth-map
// fields (12736 bytes), which no kernel reads.

#include <cstddef>
#include <cstdint>

constexpr int MP_MAX_PARAMETER = 10;
constexpr int MP_MAX_PARAMETERSETS = 256;
constexpr int MP_MAX_GEOMETRYSETS = 32;
constexpr int MP_MAX_KERNEL_HEIGHT = 500;
constexpr int MP_KERNELSTRIPE_HEIGHT = 500;

constexpr int MP_MAX_HDR_KERNELSIZE = 50;
constexpr int MP_MAX_TM_KERNELSIZE = 500;
constexpr int MP_MAX_EH_KERNELSIZE = 500;
constexpr int MP_MAX_BL_KERNELSIZE = 500;
constexpr int MP_MAX_WH_KERNELSIZE = 500;
constexpr int MP_MAX_LT_KERNELSIZE = 50;
constexpr int MP_MAX_PA_KERNELSIZE = 50;
constexpr int MP_MAX_CA_KERNELSIZE = 50;
constexpr int MP_MAX_DN_KERNELSIZE = 50;
constexpr int MP_MAX_RB_KERNELSIZE = 200;
constexpr int MP_MAX_WARP_KERNELSIZE = 500;

constexpr float MP_HDR_MUL = 65534.0f;
constexpr float MP_HDR_ADD = 1.0f;
constexpr float MP_TM_MAKRO_MUL = 1.3f;
constexpr float MP_TM_MIKRO_MUL = 5.0f;
constexpr float MP_WB_EXPONENT = 2.0f;
constexpr float MP_GEOMETRY_SHARPNESS_EXP = 0.08f;
constexpr float MP_EPSILON = 0.001f;
constexpr double MP_PI = 3.14159265358979;

#define MP_PARAMS_COMMON_FIELDS                                                                              \
    int loopstep;                                                                                            \
    float lumr;                                                                                              \
    float lumg;                                                                                              \
    float lumb;                                                                                              \
    float lummin;                                                                                            \
    float lummax;                                                                                            \
    float previewscalingfactor;                                                                              \
    float kernel_exponent;                                                                                   \
    float anim_count;                                                                                        \
    float gpu_loopstep_mulitplier;                                                                           \
    float cpu_loopstep_mulitplier;                                                                           \
    float unit_kernel_multiplier;                                                                            \
    int panoramamode;                                                                                        \
    int geometry_needed;                                                                                     \
    int geometry_addidx[MP_MAX_GEOMETRYSETS];                                                                \
    int geometry_addam;                                                                                      \
    int geometry_subidx[MP_MAX_GEOMETRYSETS];                                                                \
    int geometry_subam;                                                                                      \
    int width;                                                                                               \
    int height;                                                                                              \
    int y_offset;                                                                                            \
    float a[7];                                                                                              \
    float b[7];                                                                                              \
    float c[7];                                                                                              \
    float d[7];                                                                                              \
    float xp[7];                                                                                             \
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];                                                         \
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];

/// The record as the Vantrel form lays it out.
struct MP_ParamsVantrel {
    MP_PARAMS_COMMON_FIELDS
};

/// The record every caller fills; the later form's layout, whose leading part is the Vantrel record.
struct MP_Params {
    MP_PARAMS_COMMON_FIELDS
    int depthmapwidth; // depth map of the later additions; no kernel reads these three
    int depthmapheight;
    unsigned short* depthmap;
};

#undef MP_PARAMS_COMMON_FIELDS

static_assert(sizeof(MP_ParamsVantrel) == 12716, "Vantrel record layout");
static_assert(sizeof(MP_Params) == 12736, "later record layout");
static_assert(offsetof(MP_Params, p) == 472 && offsetof(MP_Params, lx) == 10712, "record offsets");
static_assert(offsetof(MP_Params, width) == 320 && offsetof(MP_Params, a) == 332, "record offsets");
static_assert(offsetof(MP_Params, depthmapwidth) == 12716 && offsetof(MP_Params, depthmap) == 12728,
              "depth-map fields");

/// Bytes of the record in the running form: what callers clear and what the device receives.
std::size_t MP_ParamsSize();
/// Clears a record over the running form's size.
void MP_ClearParams(MP_Params* params);
