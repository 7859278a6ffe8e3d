// ---------------------------------------------------------------------------------------------------
// Later-program corrections: red eyes, chromatic shift and picture shrinking
// ---------------------------------------------------------------------------------------------------

// Rote Augen: a red channel that dominates the mean of green and blue is pulled back towards that mean.
__kernel void MP_calcPixelRedEyes(const uint sizex, const uint sizey, __global unsigned short* source,
                                  __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float4 c = MP_tex2D16intNoClip(x, y, (int)sizex, source);
    float t = (1.0f - params->p[0][0]) * 5.0f;
    float m = (c.y + c.z) * 0.5f;
    float f = c.x / (m > 0.0f ? m : 0.001f);
    float r = c.x;
    if (f > t) {
        float g = min((f - t) * 0.75f, 1.0f);
        r = c.x * (1.0f - g) + m * g;
    }
    int idx = (y * (int)sizex + x) * 3;
    dest[idx] = (unsigned short)(r * 65535.0f);
    dest[idx + 1] = source[idx + 1];
    dest[idx + 2] = source[idx + 2];
}

// Chromatische Verschiebung: every channel is scaled about the picture's centre by its own lens-like
// factor, which vanishes at the chosen position.
__kernel void MP_calcPixelChromaticMove(const uint sizex, const uint sizey, __global unsigned short* source,
                                        __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float w = (float)sizex;
    float h = (float)sizey;
    float s = min(w, h);
    float v = MYPOW(params->p[0][0] + 0.001f, 0.125f) * 8.0f;
    float dx = ((float)x / w - params->p[4][0]) * w / s;
    float dy = ((float)y / h - params->p[4][1]) * h / s;
    float out[3];
    for (int ch = 0; ch < 3; ch++) {
        float shift = params->p[1 + ch][0] * 0.25f / (v / 8.0f);
        float dz = 10.0f + shift - v;
        float a = dz / sqrt(dx * dx + dy * dy + dz * dz);
        float4 c = MP_tex2D16intBilinear(((float)x - w * 0.5f) * a + w * 0.5f, ((float)y - h * 0.5f) * a + h * 0.5f,
                                         (int)sizex, (int)sizey, source);
        out[ch] = ch == 0 ? c.x : (ch == 1 ? c.y : c.z);
    }
    int idx = (y * (int)sizex + x) * 3;
    dest[idx] = (unsigned short)(out[0] * 65535.0f);
    dest[idx + 1] = (unsigned short)(out[1] * 65535.0f);
    dest[idx + 2] = (unsigned short)(out[2] * 65535.0f);
}

// Motiv verkleinern: the picture shrinks about the chosen centre inside a black frame.
__kernel void MP_calcPixelAddFrame(const uint sizex, const uint sizey, __global unsigned short* source,
                                   __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    float z = params->p[0][0] * 0.5f + 0.5f;
    float f = z > 0.0f ? 1.0f / z : 1e9f;
    float cx = params->p[1][0] * (float)sizex;
    float cy = params->p[1][1] * (float)sizey;
    float sx = ((float)x - cx) * f + cx;
    float sy = ((float)y - cy) * f + cy;
    float4 c = (float4)(0.0f, 0.0f, 0.0f, 0.0f);
    if (sx >= 0.0f && sx < (float)sizex && sy >= 0.0f && sy < (float)sizey)
        c = clamp(MP_tex2D16intBilinear(sx, sy, (int)sizex, (int)sizey, source), 0.0f, 1.0f);
    int idx = (y * (int)sizex + x) * 3;
    dest[idx] = (unsigned short)(c.x * 65535.0f);
    dest[idx + 1] = (unsigned short)(c.y * 65535.0f);
    dest[idx + 2] = (unsigned short)(c.z * 65535.0f);
}
