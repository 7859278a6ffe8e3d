#pragma once
// What a PICT file must hold before the image library may decode it, and whether it holds its whole
// picture. The library's decoder unpacks each row coded in runs into a buffer of the row length the pixel
// map gives and trusts the runs; it draws the pixel maps it meets and leaves what a cut file no longer
// holds blank, without a word. The file's opcodes are therefore followed here first.

#include <QString>

namespace pictfile {

/// Whether every coded row of the PICT file at path unpacks to no more bytes than the row length its pixel
/// map gives, the buffer the image library unpacks it into: a row that unpacks to more makes the decoder
/// write past that buffer, and the program would end. False for such a file and for one that cannot be
/// read; true for every file whose rows fit and for one this check cannot follow.
bool RowsUnpackWithinTheirLength(const QString& path);

/// Whether the PICT file at path ends within the pixels of a pixel map it draws; a file that lost no more
/// than the opcodes after its picture shows all of it, and one whose opcodes are not all known here is
/// taken as it is.
bool EndsBeforeItsPicture(const QString& path);

} // namespace pictfile
