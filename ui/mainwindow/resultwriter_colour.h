#pragma once
// The colour descriptions the result writer adds to files whose image library coder cannot write them,
// and the conversion of floating-point pixels for a format that can describe no space.

#include <FreeImage.h>

#include <QByteArray>

#include <functional>

namespace resultwriter {

/// A rewrite of the header at the start of a file, made while the coder writes the file: its bytes are
/// held back until end() finds the header whole, then rewrite() gives what the file holds in its place.
struct SHeaderEdit {
    /// The header's length once `held` (the file's first bytes) holds all of it; 0 while it does not
    /// yet; -1 when the bytes are not a header this edit knows.
    std::function<qint64(const QByteArray& held)> end;
    /// The header to write in place of the coder's; empty when it cannot be rewritten.
    std::function<QByteArray(const QByteArray& header)> rewrite;
    explicit operator bool() const { return bool(end); }
};

/// A JPEG 2000 file's colour box that names the ICC profile instead of sRGB.
SHeaderEdit Jp2ProfileEdit(const QByteArray& profile);
/// A Radiance file's PRIMARIES line with the CIE xy of red, green, blue and white.
SHeaderEdit RadiancePrimariesEdit(const float xy[8]);

/// Takes a floating-point RGB bitmap's linear pixels through the 3 x 3 matrix (row by row) to linear sRGB,
/// clipping a channel below 0, in bands on the codec threads.
void FloatToSRGB(FIBITMAP* bitmap, const double matrix[9]);

} // namespace resultwriter
