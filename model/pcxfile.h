#pragma once
// What a PCX file must hold before the image library may decode it, and whether it holds its whole
// picture. The library's decoder reads each row, raw or coded in runs, into a buffer of the header's bytes
// a line times its planes, and takes the row's pixels from there; a run-length coded file it reads through a
// buffer of 2048 bytes of its own. What a row leaves of its buffer, and what the file no longer fills of the
// other, it takes as it finds it: the bytes of an earlier row, or memory nothing ever wrote, which differs
// from run to run. Its reading is followed here byte for byte, without decoding a pixel.

#include "claimedsize.h"

#include <QString>

#include <cstdint>

namespace pcxfile {

struct SVerdict {
    /// What makes the decoder show what the file does not hold: a plane's line holds fewer bytes than the
    /// picture's width needs (FAULT_ROW_MISFIT), the file ends before its first row is read, or before the
    /// decoder's buffer of its bytes was ever full (FAULT_CUT_ROWS); a header far too large for the file
    /// (FAULT_TOO_SMALL).
    claimedsize::EFault fault = claimedsize::FAULT_NONE;
    /// The file ends before the rows as the decoder reads them (the rows after show an earlier row's bytes
    /// again), or an 8-bit picture of one plane before the palette it closes with.
    bool endsEarly = false;
    /// Whether the header was read; the picture's size and bits a pixel as it gives them.
    bool known = false;
    unsigned width = 0, height = 0, bitsPerPixel = 0;
    /// The fewest bytes a file of a picture that size can hold it in: its rows raw, or coded in runs of at
    /// most 63 bytes for two.
    uint64_t leastBytes = 0;
};

/// Follows the PCX file at path as the image library's decoder reads it. A file that cannot be read, or
/// whose header the decoder gives up on by itself, has no fault and is not known.
SVerdict Check(const QString& path);

/// How many files Check has followed in this process: a file is mapped and walked once a load.
uint64_t WalksForTest();

} // namespace pcxfile
