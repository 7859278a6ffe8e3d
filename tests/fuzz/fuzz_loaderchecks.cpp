// What the loader reads of a file before the image library decodes it: the type the library gives it and
// the size the file claims in its own header (PICT, PCX, Targa, IFF, JPEG), the walk of an OpenEXR file's
// rows and tiles and of a Photoshop file's rows, with the checks that refuse it before a decode. The checks
// must cost the same for every byte, whatever the bytes: an input repeats a piece of itself as often as
// it asks (up to a few megabytes), and a check that takes longer than a start and a bound a megabyte of
// its thread's time aborts, as a crash would.
#include "claimedsize.h"
#include "fuzzfile.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>

namespace {

// the thread's processor time in seconds: what the check costs, not what the machine's other work does
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// a check's start, and its time a megabyte, with room for the sanitizers and a busy machine: a walk that
// costs the same for every byte takes well under a tenth of this; one that reads a block again for each
// byte, hundreds of times more
constexpr double kStartSeconds = 0.2, kSecondsPerMegabyte = 0.25;

} // namespace

// The input: the format's number, how often the piece repeats (its count times 256), where the piece starts
// and how long it is (each two bytes, little-endian), then the file's bytes; the piece is repeated in place.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FREE_IMAGE_FORMAT formats[] = {FIF_PICT, FIF_PCX, FIF_TARGA, FIF_LBM,
                                                FIF_JPEG, FIF_EXR, FIF_PSD};
    constexpr size_t kHead = 6, kLargest = size_t(4) << 20;
    if (size < kHead)
        return 0;
    const uint8_t* bytes = data + kHead;
    const size_t n = size - kHead;
    const size_t at = std::min<size_t>(n, size_t(data[2] | data[3] << 8)),
                 length = std::min<size_t>(n - at, size_t(data[4] | data[5] << 8));
    QByteArray file(reinterpret_cast<const char*>(bytes), qsizetype(at));
    const QByteArray piece(reinterpret_cast<const char*>(bytes + at), qsizetype(length));
    size_t repeats = 1 + size_t(data[1]) * 256;
    if (length > 0)
        repeats = std::min(repeats, kLargest / length);
    file += piece.repeated(qsizetype(length > 0 ? repeats : 1));
    file.append(reinterpret_cast<const char*>(bytes + at + length), qsizetype(n - at - length));
    const QString path = fuzzfile::write(QStringLiteral("f.img"), file.constData(), size_t(file.size()));
    const FREE_IMAGE_FORMAT named = formats[data[0] % std::size(formats)];
    const FREE_IMAGE_FORMAT found = FreeImage_GetFileType(path.toLocal8Bit().constData(), 0);
    const double start = threadSeconds();
    claimedsize::Read(path, found == FIF_UNKNOWN ? named : found);
    const double seconds = threadSeconds() - start, megabytes = double(file.size()) / 1e6;
    if (seconds > kStartSeconds + kSecondsPerMegabyte * megabytes) {
        std::fprintf(stderr, "the check of %.3f MB took %.3f s of its thread's time\n", megabytes, seconds);
        std::abort();
    }
    return 0;
}
