#pragma once
// What a PICT file must hold before the image library may decode it, and whether it holds its whole
// picture. The library's decoder follows the file's opcodes to the first picture it draws, trusts every
// length and every run it reads, and leaves what a cut file no longer holds blank, without a word. Its
// walk is followed here byte for byte, as it reads the file, without decoding a pixel.

#include "claimedsize.h"

#include <QString>

#include <cstdint>

namespace pictfile {

struct SVerdict {
    /// What makes the decoder fail unsafely: the file ends inside the description of its picture (the
    /// pixel map's fields, its colour table, the opcode's rectangles, or before the JPEG a QuickTime opcode
    /// announces, which the decoder would look for for ever); a row unpacks past the buffer the decoder
    /// unpacks it into, or a colour table holds more colours than the decoder keeps; a length leads back to
    /// a place the decoder has passed, where it would walk in a circle.
    claimedsize::EFault fault = claimedsize::FAULT_NONE;
    /// The file ends within the pixels of the picture it draws (what is missing is left blank).
    bool endsEarly = false;
    /// The bitmap the decoder makes for the picture (0 x 0 when it draws none, or one held as a JPEG).
    unsigned width = 0, height = 0, bitsPerPixel = 0;
    /// The fewest bytes a file of a picture that size can hold it in: its rows coded in runs at their
    /// densest (0 when it draws none).
    uint64_t leastBytes = 0;
    /// Where the JPEG starts that a QuickTime opcode holds the picture in (-1: none).
    int64_t jpegAt = -1;
};

/// Follows the PICT file at path as the image library's decoder reads it. A file that cannot be read, or
/// one the decoder gives up on by itself (no picture, an opcode it does not know), has no fault.
SVerdict Check(const QString& path);

/// Whether the PICT file at path ends within the pixels of the picture it draws; a file that lost no
/// more than the opcodes after its picture shows all of it.
bool EndsBeforeItsPicture(const QString& path);

} // namespace pictfile
