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
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/prctl.h>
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

// The pixels into the shared memory, which ends where they do. Written, not mapped: the kernel copies them
// into the memory's pages without a page fault for each.
bool share(FIBITMAP* bitmap, uint64_t at) {
    const uint64_t bytes =
        FreeImage_HasPixels(bitmap) ? uint64_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap) : 0;
    const int fd = decoderwire::kSharedMemoryDescriptor;
    if (bytes == 0 || ::ftruncate(fd, off_t(at + bytes)) != 0)
        return bytes == 0;
    return decoderwire::MoveAt(fd, reinterpret_cast<char*>(FreeImage_GetBits(bitmap)), bytes, at, true);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    // the helper ends with the program that waits for it: a program that is killed or crashes while the
    // library loops leaves no helper behind that takes a core for ever
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        return 3;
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
    const uint64_t at = decoderwire::PixelsAt(bitmap);
    if (!share(bitmap, at))
        return 1;
    const std::string description = decoderwire::Describe(bitmap, at);
    // released before the picture is announced: glibc's checks of a heap the library overran end the
    // helper here
    FreeImage_Unload(bitmap);
    send(decoderwire::kBitmap, description);
    // nothing of the process's own ending (a leak check of a sanitized build) can cost the picture now
    std::fflush(nullptr);
    ::_exit(0);
}
