#pragma once
// Coding of a project's 16-bit RGB pixel data before the general-purpose compressor: in place, lossy in
// a fixed way, the coded buffer exactly as large as the image. The Vantrel form has one coding, row
// differences of the upper 15 bits followed by byte regrouping; the later form combines four steps by a
// mode of flag bits and writes mode 8, the 8x8 block transform laid out as coefficient runs.

// Mode bits of the later form.
constexpr int MP_COMPRESS_BYTERUNS = 1;  // six runs: low bytes of R, G, B, then the high bytes
constexpr int MP_COMPRESS_ROWDIFF = 2;   // per row and channel, differences of the upper 15 bits
constexpr int MP_COMPRESS_BLOCKS = 4;    // channel arrays, full 8x8 blocks replaced by their codes
constexpr int MP_COMPRESS_BLOCKRUNS = 8; // as 4, the codes laid out as 64 coefficient runs and two strips
/// The Vantrel form's coding, and the mode of a project that records none.
constexpr int MP_COMPRESS_MODE_VANTREL = MP_COMPRESS_BYTERUNS | MP_COMPRESS_ROWDIFF;
/// The mode the later form writes.
constexpr int MP_COMPRESS_MODE_LATER = MP_COMPRESS_BLOCKRUNS;

/// The mode the running form codes with when nothing else is said: 3 in the Vantrel form, 8 in the later.
int MP_UI_GetDefaultCompressMode();

/// Codes the image in place. The Vantrel form ignores the mode and codes with 3. Returns 0; -2 for a null
/// image or a size below one pixel; -1 when the scratch memory of a step cannot be had, in which case the
/// image is left exactly as it was (a half-coded buffer would decode wrongly and silently).
int MP_UI_ConvertToCompress(unsigned short* image, int width, int height, int mode = MP_COMPRESS_MODE_LATER);
/// Decodes an image coded with the same mode (the Vantrel form: 3) in place; codes as above, and the
/// image is left untouched on -1.
int MP_UI_ConvertFromCompress(unsigned short* image, int width, int height,
                              int mode = MP_COMPRESS_MODE_LATER);
