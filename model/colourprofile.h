#pragma once
// The colour space the pixels of an image are in, and the ICC profile that says so in a file. The RAW
// preparation converts every exposure into the chosen space (Adobe RGB by default); a file written from
// those pixels without naming the space is taken for sRGB by every viewer, which then shows its colours
// washed out.

#include <FreeImage.h>

#include <QByteArray>
#include <QString>

#include <cstddef>

struct MP_DisplayConversion;
struct MP_Params;

namespace colourprofile {

/// The space an exposure's pixels are in after its preparation, numbered as the RAW development's
/// colour-space list; unknown for pixels of a project written before the space was kept. SPACE_SRGB: the
/// pixels of a source whose own profile is not sRGB's, converted from that profile into sRGB when it was
/// loaded (the source's space is then no longer the file's), and shown and named as sRGB.
enum ESpace {
    SPACE_UNKNOWN = -1,
    SPACE_SOURCE = 0,
    SPACE_ADOBE_RGB = 1,
    SPACE_PROPHOTO_RGB = 2,
    SPACE_SRGB = 3
};

/// The space a preparation leaves: the chosen one when the colour-space group converts into a space of
/// its own (Adobe RGB, ProPhoto RGB), else that of the source file.
int PreparedSpace(bool converted, int index);

/// Converts width x height 16-bit RGB pixels in place from numbers of sRGB's primaries under `sourceCurve`
/// (MP_SRGB_CURVE for sRGB's own numbers, else a gamma) into the numbers of a converted space, Adobe RGB or
/// ProPhoto RGB, in linear light; nothing for the other spaces.
void ConvertFromSRGB(unsigned short* pixels, int width, int height, int space, float sourceCurve);

/// A colour the user chose on the screen (sRGB, channels 0..1) as the numbers of a space's pixels that
/// show it there; kept as it is for the source's space and unknown ones.
void ScreenColourInto(int space, float rgb[3]);

/// The ICC profile (version 2.1, display class) of a space, built once: sRGB for the source's space and
/// SPACE_SRGB, Adobe RGB (1998) and ProPhoto RGB by their primaries and white. The converted spaces carry
/// the curve the preparation encodes their numbers with (ColorSpacesGamma: gamma 2.2 in both profiles);
/// `linear` gives the same primaries with a linear curve, for floating-point pixels. Empty for unknown.
QByteArray Profile(int space, bool linear = false);

/// The profile a file of pixels in `space` carries: the converted space's own; for the source's space
/// the master file's embedded RGB profile when it has one (the pixels are still in it), else sRGB, as for
/// SPACE_SRGB; for floating-point pixels only the converted spaces (linear files are taken for sRGB
/// primaries anyway).
QByteArray ProfileFor(int space, FIBITMAP* master, bool linear);

/// Embeds ProfileFor() in the bitmap; nothing when that is empty.
void Attach(FIBITMAP* bitmap, int space, FIBITMAP* master, bool linear);

/// The CIE xy of red, green, blue and white of a converted space (for the OpenEXR chromaticities
/// attribute); false for the source's space and unknown ones, whose files keep the sRGB default.
bool Chromaticities(int space, float xy[8]);

/// The 3 x 3 matrix (row by row) from a converted space's linear light to linear sRGB light, as a
/// colour-managed viewer goes between their profiles (relative colorimetric, through D50); false for the
/// source's space and unknown ones.
bool LinearToSRGB(int space, double m[9]);

/// Writes into the record (MP_SCREEN_ROW) how the numbers of a picture of a converted space become the
/// numbers sRGB gives its colours, for the kernels whose constants are colours seen on the screen (a
/// temperature, a white balance, a tone); clears that place and gives false for the other spaces, whose
/// numbers the kernels take as sRGB's.
bool ScreenNumbersInto(int space, MP_Params& record);

/// The merge's black and white point stretch of width x height 16-bit pixels of a converted space as it
/// acts on sRGB's numbers (MP_UI_bwpointAsSRGB), so that the merge shows the colours it shows in sRGB;
/// false, with the pixels untouched, for the other spaces, which the stretch takes as they are.
bool StretchAsSRGB(unsigned short* pixels, int width, int height, int space);

/// The embedded profile of a source's bitmap when it is an RGB profile other than sRGB's that Little CMS
/// can convert from, else empty (the pixels are taken for sRGB numbers as always); `space` (may be null)
/// receives the preparation's space it describes, Adobe RGB or ProPhoto RGB (recognised by colorants and
/// tone curves, whoever wrote it), else unknown: a profile of none of the three spaces.
QByteArray EmbeddedProfile(FIBITMAP* bitmap, int* space);

/// Whether the bitmap carries an embedded profile that cannot describe its pixels: one that is damaged
/// (cut short, claiming more bytes or tags than it holds, unreadable, or one no conversion can be built
/// from) or one of other colours than the pixels' (CMYK, Lab, a grey profile on a colour picture, a device
/// link). Its colours are then read as sRGB numbers, as those of a picture without a profile, and
/// EmbeddedProfile() gives nothing. False without a profile.
bool HasUnusableProfile(FIBITMAP* bitmap);

/// The ICC profile in the iCCP chunk of the PNG file at path, which the image library does not read;
/// empty without one. `damaged` (may be null) is set when the file names a profile that cannot be
/// unpacked.
QByteArray PngProfile(const QString& path, bool* damaged);

/// Converts count 16-bit RGB pixels in place from a profile into a space's (sRGB for the source's space and
/// SPACE_SRGB), as a colour-managed viewer shows them (relative colorimetric; colours the space cannot hold
/// are clipped); false, with the pixels untouched, when the profile cannot be used. Runs on the task pool;
/// a matrix-shaper profile (as nearly every embedded one) through tables that hold to a level of the exact
/// transform, every other one through that transform.
bool ConvertFromProfile(unsigned short* pixels, size_t count, const QByteArray& profile, int space);

/// How display pictures show pixels of a space on the screen (taken for sRGB), as a colour-managed viewer
/// shows a file that carries Profile(space): built once from the two profiles and kept; null for the
/// source's space and unknown ones, whose numbers are shown as they are.
const MP_DisplayConversion* DisplayConversion(int space);

} // namespace colourprofile
