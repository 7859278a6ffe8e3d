#include "codedpicture.h"

#include "MP_largeblock.h"
#include "regularfile.h"
#include "projectdata.h"

#include <QFileInfo>

#include <zlib.h>

#include <cstring>

namespace projectdata {

namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;

inline uint64_t rotl(uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
inline uint64_t round64(uint64_t lane, uint64_t word) { return rotl(lane + word * kPrime2, 31) * kPrime1; }

// zlib's sums take at most 4 GiB a call on some builds; pieces keep every build right.
constexpr uint64_t kSumPiece = uint64_t(1) << 30;

} // namespace

uint64_t PictureDigest(const unsigned short* rgb, int width, int height) {
    if (!rgb || width < 1 || height < 1)
        return 0;
    const uint64_t length = uint64_t(width) * uint64_t(height) * 6;
    const auto* bytes = reinterpret_cast<const unsigned char*>(rgb);
    // Four independent lanes, so the multiplications of neighbouring words overlap: a 24 MP picture is
    // read at the speed of memory.
    uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    uint64_t at = 0;
    for (; at + 32 <= length; at += 32)
        for (int k = 0; k < 4; ++k) {
            uint64_t word;
            std::memcpy(&word, bytes + at + 8 * k, 8);
            lanes[k] = round64(lanes[k], word);
        }
    uint64_t h = rotl(lanes[0], 1) + rotl(lanes[1], 7) + rotl(lanes[2], 12) + rotl(lanes[3], 18);
    for (; at < length; at += 8) { // the last bytes, zero-padded to whole words
        uint64_t word = 0;
        std::memcpy(&word, bytes + at, size_t(length - at < 8 ? length - at : 8));
        h = round64(h, word);
    }
    // the size too: codes are laid out in blocks of the picture's width, so a turned picture of the same
    // bytes (a flat one) is another picture to them
    h ^= round64(0, (uint64_t(uint32_t(width)) << 32) | uint32_t(height));
    h = h * kPrime1 + kPrime2;
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    return h;
}

CFileDigest::CFileDigest() : m_ulCrc(crc32_z(0, nullptr, 0)), m_ulAdler(adler32_z(0, nullptr, 0)) {}

void CFileDigest::Add(const void* bytes, uint64_t count) {
    const auto* data = static_cast<const Bytef*>(bytes);
    m_uiBytes += count;
    while (count > 0) {
        const uint64_t piece = count < kSumPiece ? count : kSumPiece;
        m_ulCrc = crc32_z(m_ulCrc, data, z_size_t(piece));
        m_ulAdler = adler32_z(m_ulAdler, data, z_size_t(piece));
        data += piece;
        count -= piece;
    }
}

uint64_t CFileDigest::Value() const {
    return (uint64_t(m_ulCrc & 0xffffffffUL) << 32) | (m_ulAdler & 0xffffffffUL);
}

EKeptCodes WriteKeptCodes(const SCodedSource& source, const unsigned short* rgb, int width, int height,
                          int mode, const QString& path, QString* error) {
    if (source.path.isEmpty() || source.mode != mode || source.fileBytes < 4 ||
        PictureDigest(rgb, width, height) != source.pictureDigest)
        return CODES_NOT_KEPT;
    // only a regular file of the recorded length is read: a pipe put in its place would block the save
    if (!lumivo::IsRegularFile(source.path, lumivo::ELinks::Refuse) ||
        uint64_t(QFileInfo(source.path).size()) != source.fileBytes)
        return CODES_NOT_KEPT;
    mp::LargeBlock block(size_t(source.fileBytes));
    auto* bytes = static_cast<char*>(block.data());
    CFileDigest digest;
    // read as the raw data file it is, with no message: a file that cannot be read is coded anew
    if (!bytes || !ReadDataFile(bytes, source.fileBytes, source.path, false, nullptr, &digest))
        return CODES_NOT_KEPT;
    if (digest.Value() != source.fileDigest)
        return CODES_NOT_KEPT; // another save or program has written the file since
    // The file is the compressed stream already: it is written as it is.
    return WriteDataFile(bytes, source.fileBytes, path, false, 0, error) ? CODES_WRITTEN : CODES_WRITE_FAILED;
}

} // namespace projectdata
