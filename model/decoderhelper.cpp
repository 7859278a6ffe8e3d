// The decoder helper: decodes one picture with the image library for the program, which starts it for
// every file it hands the library. A fault of the library in a damaged or hostile file (a crash, an endless
// loop, a huge allocation) then ends this small process, not the program.
//
//   lumivo-decoder <file> <format> <flags> <memory limit in bytes, 0: none>
//
// It writes its records (decoderwire.h) to its standard output and the decoded pixels, row for row as
// the library keeps them, into the shared memory it finds open under decoderwire::kSharedMemoryDescriptor.
#include "decoderwire.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

bool writeAll(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

void send(decoderwire::Kind kind, const std::string& payload) {
    writeAll(decoderwire::Record(kind, payload));
}

void libraryMessage(FREE_IMAGE_FORMAT format, const char* message) {
    std::string payload;
    decoderwire::PutNumber(payload, uint64_t(int64_t(format)), 4);
    send(decoderwire::kMessage, payload + (message ? message : ""));
}

// The pixels into the shared memory: its size is exactly what they take.
bool share(FIBITMAP* bitmap) {
    uint64_t bytes = 0;
    decoderwire::PixelBytes(decoderwire::Describe(bitmap), &bytes);
    if (bytes == 0)
        return true;
    const int fd = decoderwire::kSharedMemoryDescriptor;
    if (::ftruncate(fd, off_t(bytes)) != 0)
        return false;
    void* shared = ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, 0);
    if (shared == MAP_FAILED)
        return false;
    std::memcpy(shared, FreeImage_GetBits(bitmap), size_t(bytes));
    ::munmap(shared, size_t(bytes));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    const char* path = argv[1];
    const auto format = FREE_IMAGE_FORMAT(std::atoi(argv[2]));
    const int flags = std::atoi(argv[3]);
    const unsigned long long limit = std::strtoull(argv[4], nullptr, 10);
#if !defined(__SANITIZE_ADDRESS__)
    // a decode the program's size check allows fits; a claim beyond it makes the library's allocation fail
    // here. (AddressSanitizer reserves its shadow memory as address space: there the limit cannot be set.)
    if (limit > 0) {
        const rlimit memory = {rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_AS, &memory);
    }
#else
    (void)limit;
#endif
    FreeImage_SetOutputMessage(libraryMessage);
    // the size the header claims: the program gives a larger picture more time
    if (FreeImage_FIFSupportsNoPixels(format) && format != FIF_RAW) {
        if (FIBITMAP* header = FreeImage_Load(format, path, FIF_LOAD_NOPIXELS)) {
            std::string claim;
            decoderwire::PutNumber(claim, FreeImage_GetWidth(header), 4);
            decoderwire::PutNumber(claim, FreeImage_GetHeight(header), 4);
            send(decoderwire::kClaim, claim);
            FreeImage_Unload(header);
        }
    }
    FIBITMAP* bitmap = FreeImage_Load(format, path, flags);
    if (!bitmap) {
        send(decoderwire::kNothing, std::string());
        return 0;
    }
    if (!share(bitmap))
        return 1;
    send(decoderwire::kBitmap, decoderwire::Describe(bitmap));
    FreeImage_Unload(bitmap);
    return 0;
}
