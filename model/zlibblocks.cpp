#include "zlibblocks.h"

#include "MP_largeblock.h"
#include "MP_state.h"
#include "kernelthreads.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace projectdata {

namespace {

constexpr uInt kWindow = 32768; // the deflate window: what a block may refer back to

struct Block {
    uint64_t used = 0;
    uLong adler = 1;
    bool ok = false;
};

struct Job {
    const Bytef* data = nullptr;
    uint64_t length = 0;
    uint64_t blockBytes = 0;
    int level = Z_DEFAULT_COMPRESSION;
    Bytef* out = nullptr; // regions of regionBytes, one per block of a round
    uint64_t regionBytes = 0;
    uint64_t round = 1; // blocks deflated side by side before they are handed on
    std::vector<Block>* blocks = nullptr;
};

void deflateBlock(TaskFuncParams tp) {
    const Job& job = *static_cast<const Job*>(tp.params_v);
    const size_t i = size_t(tp.y_start);
    Block& block = (*job.blocks)[i];
    const uint64_t start = uint64_t(i) * job.blockBytes;
    const uint64_t count = std::min(job.blockBytes, job.length - start);
    const bool last = start + count == job.length;
    block.adler = adler32_z(1, job.data + start, size_t(count));

    z_stream z{};
    // Raw deflate: the header and the checksum belong to the whole stream, not to a block.
    if (deflateInit2(&z, job.level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    // Primed with the data before it, a block compresses as well as inside one long stream; the
    // inflater has that data already, so the references stay valid.
    const uInt dictionary = uInt(std::min<uint64_t>(start, kWindow));
    bool ok = dictionary == 0 || deflateSetDictionary(&z, job.data + start - dictionary, dictionary) == Z_OK;
    Bytef* out = job.out + (uint64_t(i) % job.round) * job.regionBytes;
    z.next_in = const_cast<Bytef*>(job.data + start);
    z.avail_in = uInt(count);
    z.next_out = out;
    z.avail_out = uInt(job.regionBytes);
    if (ok) {
        // A sync flush ends the block on a byte boundary without marking it final, so the next block's
        // bits simply follow; only the last block finishes the deflate stream.
        const int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
        ok = last ? rc == Z_STREAM_END : (rc == Z_OK && z.avail_in == 0 && z.avail_out > 0);
    }
    block.used = uint64_t(z.next_out - out);
    deflateEnd(&z);
    block.ok = ok;
}

// The two header bytes deflate itself writes for the level (without a preset dictionary).
void zlibHeader(int level, Bytef head[2]) {
    if (level == Z_DEFAULT_COMPRESSION)
        level = 6;
    const unsigned levelFlags = level < 2 ? 0 : (level < 6 ? 1 : (level == 6 ? 2 : 3));
    unsigned header = (Z_DEFLATED + ((15 - 8) << 4)) << 8 | (levelFlags << 6);
    header += 31 - header % 31;
    head[0] = Bytef(header >> 8);
    head[1] = Bytef(header);
}

} // namespace

uint64_t MaxStreamBytes(uint64_t length) {
    // compressBound in 64 bits (zlib's own takes a uLong): stored blocks, header, checksum
    const uint64_t onePiece = length + (length >> 12) + (length >> 14) + (length >> 25) + 13;
    // each block deflated on its own ends with a sync flush (an empty stored block) and has the few bytes
    // of compressBound's own margin: 64 bytes a block of 4 KiB or more cover both
    return onePiece + (length / 4096 + 1) * 64;
}

bool DeflateInBlocks(const void* data, uint64_t length, int level, uint64_t blockBytes,
                     const StreamSink& sink) {
    if ((!data && length > 0) || level < Z_DEFAULT_COMPRESSION || level > 9)
        return false;
    // A block's input and output counts must fit zlib's 32-bit fields.
    blockBytes = std::clamp<uint64_t>(blockBytes, 1, uint64_t(1) << 30);
    const uint64_t blockCount = length == 0 ? 1 : (length + blockBytes - 1) / blockBytes;
    if (blockCount > uint64_t(INT_MAX))
        return false;
    // compressBound covers a block's worst case; the margin covers the empty stored block of the flush.
    const uint64_t regionBytes = compressBound(uLong(std::min(blockBytes, length))) + 64;
    // Blocks go in rounds of two per thread through one set of regions, so the memory stays a few
    // megabytes, touched once, however large the picture.
    const uint64_t round =
        std::min<uint64_t>(blockCount, uint64_t(2 * std::max(1, MP_UI_GetIdealThreadCount())));
    mp::LargeBlock buffer(size_t(regionBytes * round));
    std::vector<Block> blocks;
    if (!buffer.data())
        return false;
    try {
        blocks.resize(size_t(blockCount));
    } catch (const std::bad_alloc&) {
        return false;
    }
    Job job;
    job.data = static_cast<const Bytef*>(data);
    job.length = length;
    job.blockBytes = blockBytes;
    job.level = level;
    job.out = static_cast<Bytef*>(buffer.data());
    job.regionBytes = regionBytes;
    job.round = round;
    job.blocks = &blocks;

    Bytef head[2];
    zlibHeader(level, head);
    if (!sink(reinterpret_cast<const char*>(head), 2))
        return false;
    uLong adler = adler32(0L, Z_NULL, 0);
    for (uint64_t first = 0; first < blockCount; first += round) {
        const uint64_t end = std::min(blockCount, first + round);
        TaskFuncParams tp;
        tp.params_v = &job;
        for (uint64_t i = first; i < end; ++i) {
            tp.y_start = int32_t(i);
            tp.y_end = int32_t(i + 1);
            CKernelThreads::AddTask(deflateBlock, tp);
        }
        CKernelThreads::WaitTasks();
        for (uint64_t i = first; i < end; ++i) {
            const Block& b = blocks[size_t(i)];
            if (!b.ok || !sink(reinterpret_cast<const char*>(job.out + (i % round) * regionBytes), b.used))
                return false;
            adler = adler32_combine(adler, b.adler, z_off_t(std::min(blockBytes, length - i * blockBytes)));
        }
    }
    const Bytef trailer[4] = {Bytef(adler >> 24), Bytef(adler >> 16), Bytef(adler >> 8), Bytef(adler)};
    return sink(reinterpret_cast<const char*>(trailer), 4);
}

} // namespace projectdata
