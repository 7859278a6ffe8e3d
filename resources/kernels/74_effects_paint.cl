// Gemälde (Oilpaint). The window is that of the neighbourhood kernels: rows -r..r stepped by the loop step
// from the first row inside the image, columns over each row's footprint half width, cut at the sides or,
// in panorama mode, taken around the width. A pixel darker or brighter than three quarters of its window
// takes the window's mean colour; every other pixel keeps its own. A window without a sample (the top rows
// when the step exceeds the radius) has no mean and gives black, as on the CPU.
__kernel void MP_calcPixelOilpaint(const uint sizex, const uint sizey, __global unsigned short* source,
                                   __global unsigned short* dest, __global struct Params* params) {
    int x = get_global_id(0);
    int y = get_global_id(1);
    int width = (int)sizex;
    int height = (int)sizey;
    if (x >= width || y >= height) return;

    // the window of the enhancers: radius 500 x slider
    int2 win = MP_enhanceWindow(params);
    int r = win.x;
    int s = win.y;

    float4 c0 = MP_tex2D16intNoClip(x, y, width, source);
    float lum0 = MP_enhanceLuminance(c0, params);
    float n = 0.0f;
    float darker = 0.0f;
    float brighter = 0.0f;
    float4 sum = (float4)(0.0f, 0.0f, 0.0f, 0.0f);

    int y2 = min(r, height - 1 - y);
    for (int ky = MP_enhanceFirstRow(y, r, s); ky <= y2; ky += s) {
        int2 kx12 = MP_enhanceColumns(x, ky, s, width, params);
        for (int kx = kx12.x; kx <= kx12.y; kx += s) {
            int xs = x + kx;
            if (xs < 0 || xs >= width) xs = ((xs % width) + width) % width;
            float4 c1 = MP_tex2D16intNoClip(xs, y + ky, width, source);
            float lum1 = MP_enhanceLuminance(c1, params);
            n += 1.0f;
            sum += c1;
            if (lum0 > lum1) darker += 1.0f;
            if (lum0 < lum1) brighter += 1.0f;
        }
    }
    float3 out = c0.xyz;
    if (n == 0.0f)
        out = (float3)(0.0f, 0.0f, 0.0f);
    else if (darker >= 0.75f * n || brighter >= 0.75f * n)
        out = sum.xyz / n;
    MP_enhanceWrite(dest, (y * width + x) * 3, out);
}
