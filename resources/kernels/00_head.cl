// ---------------------------------------------------------------------------------------------------
// HDR Lumivo kernel source. The program builds this text once; every pixel kernel below receives
// (sizex, sizey, source, dest, params) and computes one pixel per work item.
// ---------------------------------------------------------------------------------------------------

// Optimisation switches
#define STRUCTTYPE __global
#define SPLINECALL v=MP_cubicSplineFromCoefficients(lum0, params);
#define USE_NATIVE_DIVIDE
#define USE_SPLINE_FROM_COEFFICIENT
#define MYLOG native_log
#define MYLOG2 native_log2
#define MYPOW native_powr
#define MYEXP native_exp
#define MYSQRT native_sqrt
#define MYNORMALIZE fast_normalize
#define HDR_WEIGHT_POWER 3.0f

// Defines
#define MP_WB_EXPONENT 2.0f
#define MP_MAX_PARAMETER 10
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 50
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500
#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f
#define MP_PI 3.14159265358979f
#define MP_SCREEN_ROW 9
#define MP_SCREEN_AT 236

// The parameter record, byte for byte the host's MP_Params.
typedef struct Params {
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
#ifdef MP_PARAMS_DEPTHMAP
    // depth map of the later program; the OpenCL kernels do not use these. The host keeps an 8-byte
    // reference aligned to 8, so four bytes of padding keep both layouts the same size.
    int depthmapwidth;
    int depthmapheight;
    int depthmappadding;
    char depthmap[8];
#endif
} Params;

#define MP_EPSILON 0.001f

// ---------------------------------------------------------------------------------------------------
// Subfunktionen
// ---------------------------------------------------------------------------------------------------

// Sampling step of neighbourhood loops: the quality loop step plus one per divisor of radius.
inline int MP_calcLoopstep(int loopstep, int radius, STRUCTTYPE Params* params) {
    int divisor = (int)params->gpu_loopstep_mulitplier;
    return loopstep + radius / (divisor < 1 ? 1 : divisor);
}

// The layer blend and geometric masks are not compiled in: the effect colour passes unchanged.
inline float4 MP_calcLayerMethodOpacity(float4 source, float4 effect, STRUCTTYPE Params* params, int row) {
    return effect;
}
