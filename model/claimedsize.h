#pragma once
// The size of the picture a file claims, read from the file's own header before the image library
// decodes it, for the formats whose header the library cannot read alone (PICT, PCX, Targa, IFF) and for
// JPEG; the attributes of an OpenEXR file's header and its rows or tiles; the sections and coded rows of a
// Photoshop file; and the faults that make the library's decoder write past its memory, walk for ever or
// decode a picture far larger than the file's bytes can hold: such a file is refused with its cause named.

#include <FreeImage.h>

#include <QString>

namespace claimedsize {

enum EFault {
    FAULT_NONE = 0,
    /// The file ends inside the description of its picture (its header, its chunks, its pixel map).
    FAULT_CUT_DESCRIPTION,
    /// It describes more picture data than the decoder's buffers hold (rows, colour table).
    FAULT_OVERRUNS,
    /// A length in it points back before the place it stands at.
    FAULT_POINTS_BACK,
    /// A length in it points outside the file (past its end, or past 4 GB where the decoder's count
    /// starts again from 0).
    FAULT_POINTS_OUTSIDE,
    /// It is far too small for the size its header claims: fewer than an eighth of the bytes its coding
    /// needs at the least.
    FAULT_TOO_SMALL,
    /// The description of its picture cannot be read: a name in it runs past its longest length.
    FAULT_UNREADABLE_DESCRIPTION,
    /// It ends before the coded rows of its picture do.
    FAULT_CUT_ROWS,
    /// A coded row of it does not decode to exactly one row of its picture.
    FAULT_ROW_MISFIT,
    /// Rows of its picture are missing: its blocks of rows do not hold every row.
    FAULT_ROWS_MISSING,
    /// Its Exif metadata run past the segment that holds them: a directory or a value lies beyond it.
    FAULT_EXIF_OVERRUNS,
    /// The size of its picture is impossible: its picture ends before it starts.
    FAULT_IMPOSSIBLE_SIZE,
    /// It is an OpenEXR file of several parts or of deep data, which the program does not read.
    FAULT_PARTS_OR_DEEP,
    /// A tile of its picture does not hold exactly the pixels of its place in the picture.
    FAULT_TILE_MISFIT,
    /// No fault known of the file's: the walk over it needed more memory than the program has (a table of
    /// hundreds of millions of blocks).
    FAULT_NO_MEMORY,
    /// No fault of the file's: the walk over it stopped, as the program ends or the reads of the calling
    /// thread were called off (decodeapart::Stopping tells which); it was not read to its end.
    FAULT_STOPPED,
};

struct SClaim {
    EFault fault = FAULT_NONE;
    /// Whether the size below was read from the file (else the library's header is asked).
    bool known = false;
    /// Whether the file is damaged though the library gives its picture: an OpenEXR file whose table of
    /// its rows' places is wrong, but whose rows are all there one after the other; a PCX file that ends
    /// before its rows or its palette do (its last rows show an earlier row's bytes again).
    bool damaged = false;
    unsigned width = 0, height = 0, bitsPerPixel = 0;
};

/// Reads the file at path as a picture of the given format; formats not named above claim nothing. Every
/// walk over the file costs the same for each of its bytes, whatever they are, and looks between its
/// blocks whether the program ends or the calling thread's reads are called off (decodeapart::Stopping):
/// then it stops at once, with FAULT_STOPPED.
SClaim Read(const QString& path, FREE_IMAGE_FORMAT format);

} // namespace claimedsize
