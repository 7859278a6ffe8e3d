#pragma once
// What a Photoshop file must hold before the image library may decode it. The library's decoder of
// run-length coded pictures trusts the file: rows that run past the end of the file or past the length of
// a row make it write beyond its picture, and the program would end. The picture's sections are therefore
// followed here first, and a file whose coded rows do not fit its own header is refused.

#include <QString>

namespace psdfile {

/// What keeps the library from decoding a Photoshop file.
enum EFault {
    FAULT_NONE = 0,
    /// The header cannot be read (an unknown version, no size or no channels).
    FAULT_UNREADABLE_HEADER,
    /// A section before the merged picture, or the table of its rows' lengths, runs past the file's end.
    FAULT_CUT_SECTIONS,
    /// The coded rows together are longer than what the file holds after their table.
    FAULT_CUT_ROWS,
    /// A coded row does not decode to exactly one row within its stated length.
    FAULT_ROW_MISFIT,
    /// No fault of the file's: the walk stopped before its end (filebytes::Stopped).
    FAULT_STOPPED,
};

/// Why the library may not decode the Photoshop file at path (FAULT_NONE: it may), as HoldsItsPicture
/// judges it; a file that cannot be opened or is no Photoshop file at all counts as unreadable.
EFault Check(const QString& path);

/// Whether the library may decode the Photoshop file (or large-document file) at path: every section
/// before the merged picture within the file, and for a run-length coded picture every row coded within
/// its stated length and decoding to exactly one row. A raw picture that ends early is read as far as it
/// goes (EndsBeforeItsPicture tells of it); a file of a coding this check does not know (the zip codings)
/// is left to the library. False when the file cannot be read.
bool HoldsItsPicture(const QString& path);

/// Whether the file's raw (uncompressed) merged picture ends before all the rows its header announces:
/// the library reads what there is and leaves the rest black, without a word.
bool EndsBeforeItsPicture(const QString& path);

} // namespace psdfile
