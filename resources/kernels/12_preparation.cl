
// ---------------------------------------------------------------------------------------------------
// SyntheticExposePicture: a brighter or darker exposure derived from one image
// ---------------------------------------------------------------------------------------------------

__kernel void MP_calcPixelSyntheticExposePicture(const uint sizex, const uint sizey, __global unsigned short* source,
                                                 __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    float v = params->p[0][0];
    float t, vex, vadd;
    if (v > 0.5f) {
        t = (v - 0.5f) * 2.0f;
        vex = 1.0f / (1.0f + 2.0f * t);
        vadd = 0.5f * t;
    } else {
        t = (0.5f - v) * 2.0f;
        vex = 1.0f + 2.0f * t;
        vadd = -0.125f * t;
    }
    float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
    float lum = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z + 0.001f;
    float f = pow(lum, vex - 1.0f);
    float3 value = clamp(c.xyz * f + vadd, 0.0f, 1.0f);
    vstore3(convert_ushort3(value * 65535.0f), y * sizex + x, dest);
}

// ---------------------------------------------------------------------------------------------------
// ReExposePicture: a new exposure value by a power curve
// ---------------------------------------------------------------------------------------------------

__kernel void MP_calcPixelReExposePicture(const uint sizex, const uint sizey, __global unsigned short* source,
                                          __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    float a = 1.0f / pow(1.0f - params->p[0][0] + 0.5f, 1.3f);
    float b = pow(1.0f - params->p[1][0] + 0.5f, 1.3f);
    float e = a * b;
    float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
    float3 value = clamp(pow(c.xyz, (float3)(e)), 0.0f, 1.0f);
    vstore3(convert_ushort3(value * 65535.0f), y * sizex + x, dest);
}

// ---------------------------------------------------------------------------------------------------
// bwpoint: black point to 0, white point to 1
// ---------------------------------------------------------------------------------------------------

__kernel void MP_calcPixelbwpoint(const uint sizex, const uint sizey, __global unsigned short* source,
                                  __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    float lo = params->lummin;
    float range = params->lummax - lo;
    float k = range > 0.0f ? 1.0f / range : 0.0f;
    float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
    float3 value = clamp((c.xyz - lo) * k, 0.0f, 1.0f);
    vstore3(convert_ushort3(value * 65535.0f), y * sizex + x, dest);
}

// ---------------------------------------------------------------------------------------------------
// ColorSpaceConversion: RGB to XYZ to the working colour space
// ---------------------------------------------------------------------------------------------------

__kernel void MP_calcPixelColorSpaceConversion(const uint sizex, const uint sizey, __global unsigned short* source,
                                               __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    __global const float* m1 = params->p[3];
    __global const float* m2 = params->p[4];
    float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
    float cx = m1[0] * c.x + m1[1] * c.y + m1[2] * c.z;
    float cy = m1[3] * c.x + m1[4] * c.y + m1[5] * c.z;
    float cz = m1[6] * c.x + m1[7] * c.y + m1[8] * c.z;
    float3 value = (float3)(m2[0] * cx + m2[1] * cy + m2[2] * cz, m2[3] * cx + m2[4] * cy + m2[5] * cz,
                            m2[6] * cx + m2[7] * cy + m2[8] * cz);
    vstore3(convert_ushort3(clamp(value, 0.0f, 1.0f) * 65535.0f), y * sizex + x, dest);
}
