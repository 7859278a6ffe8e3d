#include "filesignature.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filesignature {

namespace {

using namespace std::string_view_literals;

// A Targa file's footer, the file's last bytes.
constexpr std::string_view kTargaFooter = "TRUEVISION-XFILE.\0"sv;

// The bytes of a file's start and of its end, each signature compared where it lies.
class CBytes {
  public:
    CBytes(const unsigned char* start, size_t size, const unsigned char* end, size_t endSize)
        : m_start(start), m_size(size), m_end(end), m_endSize(endSize) {}
    bool has(size_t at, std::string_view signature) const {
        return m_size >= at + signature.size() &&
               std::memcmp(m_start + at, signature.data(), signature.size()) == 0;
    }
    // the byte at, or -1 past the end
    int at(size_t offset) const { return offset < m_size ? m_start[offset] : -1; }
    bool endsWith(std::string_view signature) const {
        return m_endSize >= signature.size() &&
               std::memcmp(m_end + m_endSize - signature.size(), signature.data(), signature.size()) == 0;
    }

  private:
    const unsigned char* m_start;
    size_t m_size;
    const unsigned char* m_end;
    size_t m_endSize;
};

// What a format's check in the library answers for a file's start: it is of that format, it is not, or
// it may be (the check looks further than fixed bytes, or was not measured that far).
enum class Answer { Yes, No, Maybe };

Answer yesIf(bool is) { return is ? Answer::Yes : Answer::No; }
Answer maybeIf(bool may) { return may ? Answer::Maybe : Answer::No; }

// The library's checks as measured on its version 3.18, each by the bytes it reads, in the order the
// library asks them. The formats left out (Kodak Photo CD, Wireless Bitmap, Dr. Halo, fax G3) never say yes
// to content; those after PBM that share its signatures are never asked for them.
struct SCheck {
    FREE_IMAGE_FORMAT format;
    Answer (*answer)(const CBytes& b);
};

const SCheck kChecks[] = {
    {FIF_BMP, [](const CBytes& b) { return yesIf(b.has(0, "BM"sv) || b.has(0, "BA"sv)); }},
    // an icon directory of at least one picture
    {FIF_ICO,
     [](const CBytes& b) {
         if (!b.has(0, "\0\0\1\0"sv))
             return Answer::No;
         return b.at(4) > 0 || b.at(5) > 0 ? Answer::Yes : Answer::Maybe;
     }},
    {FIF_JPEG, [](const CBytes& b) { return yesIf(b.has(0, "\xFF\xD8"sv)); }},
    {FIF_JNG, [](const CBytes& b) { return maybeIf(b.has(1, "JNG"sv)); }},
    {FIF_KOALA, [](const CBytes& b) { return yesIf(b.has(0, "\x00\x60"sv)); }}, // the load address
    {FIF_LBM,
     [](const CBytes& b) {
         if (!b.has(0, "FORM"sv))
             return Answer::No;
         return b.has(8, "ILBM"sv) || b.has(8, "PBM "sv) ? Answer::Yes : Answer::Maybe;
     }},
    {FIF_MNG, [](const CBytes& b) { return maybeIf(b.has(1, "MNG"sv)); }},
    // every portable anymap, ASCII or binary, is told as PBM
    {FIF_PBM, [](const CBytes& b) { return yesIf(b.at(0) == 'P' && b.at(1) >= '1' && b.at(1) <= '6'); }},
    // version 0 to 5, run-length coded or not, 1 or 8 bits a sample
    {FIF_PCX,
     [](const CBytes& b) {
         if (b.at(0) != 0x0A)
             return Answer::No;
         return b.at(1) >= 0 && b.at(1) <= 5 && (b.at(2) == 0 || b.at(2) == 1) &&
                        (b.at(3) == 1 || b.at(3) == 8)
                    ? Answer::Yes
                    : Answer::Maybe;
     }},
    {FIF_PNG, [](const CBytes& b) { return yesIf(b.has(0, "\x89PNG\r\n\x1A\n"sv)); }},
    {FIF_RAS, [](const CBytes& b) { return yesIf(b.has(0, "\x59\xA6\x6A\x95"sv)); }},
    // a version 2 file's footer, else no signature: a plausible header (a colour map type of 0 or 1, an
    // image type the reader knows) is taken, whatever follows
    {FIF_TARGA,
     [](const CBytes& b) {
         const int kind = b.at(2);
         return maybeIf(b.endsWith(kTargaFooter) || b.at(2) < 0 ||
                        (b.at(1) <= 1 &&
                         (kind == 1 || kind == 2 || kind == 3 || kind == 9 || kind == 10 || kind == 11)));
     }},
    // a camera's RAW file is often a TIFF file: the library then asks the RAW library
    {FIF_TIFF,
     [](const CBytes& b) {
         return maybeIf(b.has(0, "II*\0"sv) || b.has(0, "II+\0"sv) || b.has(0, "MM\0*"sv) ||
                        b.has(0, "MM\0+"sv));
     }},
    {FIF_PSD, [](const CBytes& b) { return yesIf(b.has(0, "8BPS"sv)); }},
    {FIF_XBM, [](const CBytes& b) { return maybeIf(b.has(0, "#d"sv)); }},
    {FIF_XPM, [](const CBytes& b) { return maybeIf(b.has(0, "/* XPM */"sv)); }},
    {FIF_DDS, [](const CBytes& b) { return maybeIf(b.has(0, "DDS "sv)); }},
    {FIF_GIF, [](const CBytes& b) { return yesIf(b.has(0, "GIF87a"sv) || b.has(0, "GIF89a"sv)); }},
    {FIF_HDR, [](const CBytes& b) { return yesIf(b.has(0, "#?"sv)); }},
    {FIF_SGI, [](const CBytes& b) { return yesIf(b.has(0, "\x01\xDA"sv)); }},
    {FIF_EXR, [](const CBytes& b) { return yesIf(b.has(0, "\x76\x2F\x31\x01"sv)); }},
    {FIF_J2K, [](const CBytes& b) { return yesIf(b.has(0, "\xFF\x4F"sv)); }},
    {FIF_JP2, [](const CBytes& b) { return yesIf(b.has(0, "\0\0\0\x0CjP  \r\n\x87\n"sv)); }},
    {FIF_PFM, [](const CBytes& b) { return yesIf(b.has(0, "PF"sv) || b.has(0, "Pf"sv)); }},
    // the version opcode of a version 2 picture after the 512 bytes of its file header, its size and frame
    {FIF_PICT, [](const CBytes& b) { return yesIf(b.has(522, "\x00\x11\x02\xFF\x0C\x00"sv)); }},
    // the RAW library's identification, and every format the library asks after it
    {FIF_RAW, [](const CBytes&) { return Answer::Maybe; }},
};

FREE_IMAGE_FORMAT formatOf(const CBytes& b) {
    for (const SCheck& check : kChecks) {
        switch (check.answer(b)) {
        case Answer::Yes: return check.format;
        case Answer::Maybe: return FIF_UNKNOWN;
        case Answer::No: break;
        }
    }
    return FIF_UNKNOWN;
}

// Reads up to size bytes at offset; how many came.
size_t readAt(int fd, unsigned char* into, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, into + done, size - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    return done;
}

} // namespace

FREE_IMAGE_FORMAT Format(const unsigned char* bytes, size_t size) {
    const size_t end = std::min(size, kTargaFooter.size());
    return formatOf(CBytes(bytes, std::min(size, kBytes), bytes + size - end, end));
}

FREE_IMAGE_FORMAT OfFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return FIF_UNKNOWN;
    unsigned char start[kBytes], end[kTargaFooter.size()];
    const size_t size = readAt(fd, start, sizeof(start), 0);
    struct stat info {};
    size_t endSize = 0;
    if (::fstat(fd, &info) == 0 && info.st_size >= off_t(sizeof(end)))
        endSize = readAt(fd, end, sizeof(end), info.st_size - off_t(sizeof(end)));
    ::close(fd);
    return formatOf(CBytes(start, size, end, endSize));
}

} // namespace filesignature
