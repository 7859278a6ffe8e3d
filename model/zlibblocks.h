#pragma once
// One zlib stream (the format uncompress and qUncompress read) deflated in independent blocks on the task
// pool, so that packing a picture of a hundred megabytes uses every core instead of one.

#include <cstdint>
#include <functional>

namespace projectdata {

/// Block size of the project's data files: large enough that priming and flushing cost nothing
/// measurable, small enough that a picture gives every thread several blocks.
constexpr uint64_t kDeflateBlockBytes = uint64_t(1) << 20;

/// The longest zlib stream (header and checksum included) that codes `length` bytes as the project's data
/// files have been written: zlib's bound for one piece, plus a flush for each block of 4 KiB or more.
uint64_t MaxStreamBytes(uint64_t length);

/// Receives the stream in order; returns false to stop.
using StreamSink = std::function<bool(const char* bytes, uint64_t count)>;

/// Deflates length bytes of data at zlib level (-1 to 9) into one zlib stream: the header, raw blocks of
/// blockBytes input each, every block primed with the 32 KiB before it and ended on a byte boundary, the
/// last one final, and the Adler-32 of the whole. Hands the stream to sink piece by piece. False when
/// memory runs out, zlib refuses or the sink stops; the sink may then have had part of the stream.
bool DeflateInBlocks(const void* data, uint64_t length, int level, uint64_t blockBytes,
                     const StreamSink& sink);

} // namespace projectdata
