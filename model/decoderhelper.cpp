// The decoder helper: decodes one picture with the image library for the program, which starts one for
// every file it hands the library. A fault of the library in a damaged or hostile file (a crash, an endless
// loop, a huge allocation) then ends this small process, not the program.
//
//   lumivo-decoder <file> <format> <flags> <memory limit in bytes, 0: none>
//   lumivo-decoder --ahead
//
// Asked for the format FIF_UNKNOWN, it tells the file's format as the library finds it by the content
// (which runs the RAW library's identification on many files) instead of decoding it.
// The second form is started ahead of the file: loaded and ready, it waits for the request record
// (decoderwire::kRequest) on its standard input, answers that it has it and decodes that one file.
// It writes its records (decoderwire.h) to its standard output and a small picture's pixels, row for row
// as the library keeps them, into the shared memory it finds open under
// decoderwire::kSharedMemoryDescriptor; a large picture's pixels follow its description on the output
// instead, the pages the library decoded them into handed to the pipe as they are. The library's
// allocations are the C library's, with the heap checks the program's environment gives the helper.
#include "decoderwire.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/uio.h>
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

// A picture of at least this many bytes of pixels hands them over on the output, a smaller one through the
// shared memory.
constexpr uint64_t kFollowing = uint64_t(1) << 20;

// The pixels into the shared memory, from its start. Written, not mapped: the kernel copies them into the
// memory's pages without a page fault for each.
bool share(const char* bits, uint64_t bytes) {
    const int fd = decoderwire::kSharedMemoryDescriptor;
    if (bytes == 0 || ::ftruncate(fd, off_t(bytes)) != 0)
        return bytes == 0;
    return decoderwire::MoveAt(fd, const_cast<char*>(bits), bytes, 0, true);
}

// The pixels after the picture's description on the output, row for row: the pipe takes their pages as they
// are (no copy here), the program reads them into its bitmap. They are the library's pages still: they stay
// untouched until the program has read them all, which it tells by closing the helper's input.
bool stream(const char* bits, uint64_t bytes) {
    ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20); // fewer, larger steps where the system allows
    uint64_t done = 0;
    while (done < bytes) {
        iovec piece = {const_cast<char*>(bits + done), size_t(std::min<uint64_t>(bytes - done, 1u << 30))};
        const ssize_t n = ::vmsplice(STDOUT_FILENO, &piece, 1, 0);
        if (n > 0)
            done += uint64_t(n);
        else if (n == 0 || errno != EINTR)
            break; // the program is gone (or the output is no pipe)
    }
    return done == bytes;
}

// Whether an allocation of the library's by new failed: under the helper's memory limit, the decode needed
// more memory than a decode may take. The library catches the failure in some of its readers and gives no
// bitmap; it is told as what it is all the same.
bool s_newFailed = false;

void newFailed() {
    s_newFailed = true;
    throw std::bad_alloc();
}

// Waits until the program closes the helper's input (or is gone).
void awaitClosedInput() {
    char chunk[256];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof(chunk));
        if (n == 0 || (n < 0 && errno != EINTR))
            return;
    }
}

// The request of a helper started ahead, read whole from its standard input; false when the program closed
// it first or sent something else.
bool readRequest(decoderwire::SRequest* request) {
    std::string buffer;
    char chunk[4096];
    for (;;) {
        decoderwire::Kind kind;
        std::string payload;
        if (decoderwire::NextRecord(buffer, &kind, &payload))
            return kind == decoderwire::kRequest && decoderwire::ReadRequest(payload, request);
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof(chunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || buffer.size() > 65536)
            return false;
        buffer.append(chunk, size_t(n));
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool ahead = argc == 2 && std::strcmp(argv[1], "--ahead") == 0;
    if (argc != 5 && !ahead)
        return 2;
    // the helper ends with the program that waits for it: a program that is killed or crashes while the
    // library loops leaves no helper behind that takes a core for ever
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        return 3;
    FreeImage_SetOutputMessage(libraryMessage);
    decoderwire::SRequest request;
    if (ahead) {
        if (!readRequest(&request))
            return 0; // not wanted after all
        send(decoderwire::kTaken, std::string());
    } else {
        request.path = argv[1];
        request.format = std::atoi(argv[2]);
        request.flags = std::atoi(argv[3]);
        request.memoryLimit = std::strtoull(argv[4], nullptr, 10);
    }
    const char* path = request.path.c_str();
    const auto format = FREE_IMAGE_FORMAT(request.format);
    const int flags = request.flags;
    const unsigned long long limit = request.memoryLimit;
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
    std::set_new_handler(newFailed);
    if (format == FIF_UNKNOWN) {
        // asked only for the file's format, as the library tells it by its content; the RAW library's
        // identification allocates by new, and an allocation that failed under the limit is told as a
        // decode's is (the library's answer may be another format's then: the RAW check is the last)
        FREE_IMAGE_FORMAT found = FIF_UNKNOWN;
        try {
            found = FreeImage_GetFileType(path, 0);
        } catch (const std::bad_alloc&) {
            s_newFailed = true;
        }
        if (s_newFailed) {
            send(decoderwire::kNoMemory, std::string());
        } else {
            std::string type;
            decoderwire::PutNumber(type, uint64_t(int64_t(found)), 4);
            send(decoderwire::kFileType, type);
        }
        std::fflush(nullptr);
        ::_exit(0);
    }
    FIBITMAP* bitmap = nullptr;
    try {
        // the size the header claims: the program gives a larger picture more time (a header read alone is
        // not read twice)
        if (FreeImage_FIFSupportsNoPixels(format) && format != FIF_RAW && !(flags & FIF_LOAD_NOPIXELS)) {
            if (FIBITMAP* header = FreeImage_Load(format, path, FIF_LOAD_NOPIXELS)) {
                std::string claim;
                decoderwire::PutNumber(claim, FreeImage_GetWidth(header), 4);
                decoderwire::PutNumber(claim, FreeImage_GetHeight(header), 4);
                send(decoderwire::kClaim, claim);
                FreeImage_Unload(header);
            }
        }
        bitmap = FreeImage_Load(format, path, flags);
    } catch (const std::bad_alloc&) {
        // an allocation the library did not catch itself: nothing of its state is used any more
        s_newFailed = true;
        bitmap = nullptr;
    }
    if (!bitmap) {
        send(s_newFailed ? decoderwire::kNoMemory : decoderwire::kNothing, std::string());
        return 0;
    }
    const char* bits = reinterpret_cast<const char*>(FreeImage_GetBits(bitmap));
    const uint64_t bytes =
        FreeImage_HasPixels(bitmap) ? uint64_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap) : 0;
    std::string description;
    try {
        description = decoderwire::Describe(bitmap, 0); // its metadata may be large
    } catch (const std::bad_alloc&) {
        send(decoderwire::kNoMemory, std::string());
        return 0;
    }
    if (bytes >= kFollowing) {
        // a large picture's pixels stay where the library decoded them until the program has them all; only
        // then are they released, and glibc's checks of a heap the library overran end the helper there,
        // before the program takes the picture
        send(decoderwire::kPixelsFollow, std::string());
        send(decoderwire::kBitmap, description);
        if (!stream(bits, bytes))
            return 1;
        awaitClosedInput();
        FreeImage_Unload(bitmap);
    } else {
        // a small one's go into the shared memory, and are released before the picture is announced
        if (!share(bits, bytes))
            return 1;
        FreeImage_Unload(bitmap);
        send(decoderwire::kBitmap, description);
    }
    // nothing of the process's own ending (a leak check of a sanitized build) can cost the picture now
    std::fflush(nullptr);
    ::_exit(0);
}
