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
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

void send(decoderwire::Kind kind, const std::string& payload) {
    writeAll(STDOUT_FILENO, decoderwire::Record(kind, payload));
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

// The texts of a picture's tags, as the metadata window shows them: the image library's text of each value.
// The library's text code divides by a file's numbers and reads a value as the type it expects of a tag's
// number: a value of 0x80000000 / 0xFFFFFFFF traps in it. So the texts are made in a child process of the
// helper's, which makes one after the other and sends each as it is made; a child that dies or stalls on a
// tag costs that tag's text alone (it is told as one the library could not make), and the next child goes on
// after it. A tag is handed to the library only in a form whose bytes it reads within (TextModel).
namespace texts {

struct STag {
    int model;
    FITAG* tag;
};

// A child may take this long for one text, and all children together this long; past either, the text under
// way and (past the second) every one after it are told as not made.
constexpr int kMillisPerText = 5000;
constexpr int kMillisInAll = 10000;
// A child that fails on this many tags stops the texts: the rest are told as not made.
constexpr int kMostFailures = 64;
// The longest text kept of a value (a list's first values, a text's first characters are far shorter).
constexpr size_t kLongestText = 65536;

// The tags the program shows of each model: the first rows in the library's order (its walk is that of the
// program, which keeps the tags as the library does).
std::vector<STag> shownTags(FIBITMAP* bitmap) {
    std::vector<STag> tags;
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
        const auto m = FREE_IMAGE_MDMODEL(model);
        const unsigned count = decoderwire::ShownModel(model) ? FreeImage_GetMetadataCount(m, bitmap) : 0;
        FITAG* tag = nullptr;
        // the library hands out a walk with a stray tag for a model without tags
        FIMETADATA* walk = count ? FreeImage_FindFirstMetadata(m, bitmap, &tag) : nullptr;
        if (!walk)
            continue;
        unsigned taken = 0;
        do
            tags.push_back({model, tag});
        while (++taken < std::min(count, decoderwire::kShownRows) && FreeImage_FindNextMetadata(walk, &tag));
        FreeImage_FindCloseMetadata(walk);
    }
    return tags;
}

// The library's text of a tag's value, of a long list its first values (the program adds how many there are).
std::string textOf(const STag& t) {
    FITAG* tag = t.tag;
    const uint64_t type = uint64_t(FreeImage_GetTagType(tag)), count = FreeImage_GetTagCount(tag);
    const uint64_t length = FreeImage_GetTagValue(tag) ? FreeImage_GetTagLength(tag) : 0;
    const int model = decoderwire::TextModel(t.model, FreeImage_GetTagID(tag), type, count, length);
    if (model < 0)
        return std::string(); // no value to tell
    const uint64_t width = decoderwire::ValueWidth(type);
    const uint64_t limit = type == FIDT_ASCII || type == FIDT_UNDEFINED ? decoderwire::kShownCharacters
                                                                        : decoderwire::kShownValues;
    FITAG* first = nullptr;
    if (count > limit && length >= limit * width) {
        // a tag that holds only the first values
        first = FreeImage_CreateTag();
        if (!first || !FreeImage_SetTagKey(first, FreeImage_GetTagKey(tag)) ||
            !FreeImage_SetTagID(first, FreeImage_GetTagID(tag)) ||
            !FreeImage_SetTagType(first, FREE_IMAGE_MDTYPE(type)) ||
            !FreeImage_SetTagCount(first, DWORD(limit)) ||
            !FreeImage_SetTagLength(first, DWORD(limit * width)) ||
            !FreeImage_SetTagValue(first, FreeImage_GetTagValue(tag)))
            std::_Exit(1); // told as a text not made
        tag = first;
    }
    const char* text = FreeImage_TagToString(FREE_IMAGE_MDMODEL(model), tag, nullptr);
    std::string out = text ? std::string(text, strnlen(text, kLongestText)) : std::string();
    if (first)
        FreeImage_DeleteTag(first);
    return out;
}

// The child: the texts of the tags from `from` on, each written as it is made (its index and its length,
// four bytes each, then its bytes).
[[noreturn]] void makeFrom(const std::vector<STag>& tags, size_t from, int out) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (size_t i = from; i < tags.size(); ++i) {
        std::string record;
        const std::string text = textOf(tags[i]);
        decoderwire::PutNumber(record, i, 4);
        decoderwire::PutNumber(record, text.size(), 4);
        if (!writeAll(out, record + text))
            std::_Exit(1);
    }
    std::_Exit(0);
}

using Clock = std::chrono::steady_clock;

int millisSince(Clock::time_point start) {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Runs a child from `next` on and takes the texts it sends into made; gives the index of the first tag it
// sent no text of.
size_t hear(const std::vector<STag>& tags, size_t next, Clock::time_point start,
            std::vector<std::pair<bool, std::string>>& made) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return next;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        makeFrom(tags, next, fds[1]);
    }
    ::close(fds[1]);
    std::string pending;
    char chunk[65536];
    while (child > 0) {
        const int left = std::min(kMillisPerText, kMillisInAll - millisSince(start));
        pollfd wait = {fds[0], POLLIN, 0};
        const int ready = left > 0 ? ::poll(&wait, 1, left) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        const ssize_t n = ready > 0 ? ::read(fds[0], chunk, sizeof(chunk)) : -1;
        if (n < 0 && ready > 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // ended, or stalled on a text
        pending.append(chunk, size_t(n));
        size_t pos = 0;
        for (;;) {
            size_t at = pos;
            uint64_t index = 0, length = 0;
            if (!decoderwire::GetNumber(pending, at, 4, &index) ||
                !decoderwire::GetNumber(pending, at, 4, &length) || pending.size() - at < length)
                break;
            if (index != next || next >= made.size() || length > kLongestText)
                break; // not what this child was asked for: the rest of it is not heard
            made[next] = {true, pending.substr(at, size_t(length))};
            ++next;
            pos = at + size_t(length);
        }
        pending.erase(0, pos);
    }
    ::close(fds[0]);
    if (child > 0) {
        ::kill(child, SIGKILL);
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    return next;
}

// Adds the texts of the picture's shown tags to its custom model (decoderwire::TextKey), each made by the
// library in a child process; a tag whose text could not be made gets a tag of no type there.
void add(FIBITMAP* bitmap) {
    const std::vector<STag> tags = shownTags(bitmap);
    std::vector<std::pair<bool, std::string>> made(tags.size());
    const Clock::time_point start = Clock::now();
    int failures = 0;
    for (size_t next = 0; next < tags.size();) {
        next = hear(tags, next, start, made);
        // the tag after the last text heard is the one the child failed on
        if (next < tags.size() && (++failures > kMostFailures || millisSince(start) >= kMillisInAll))
            break;
        ++next;
    }
    for (size_t i = 0; i < tags.size(); ++i) {
        const char* key = FreeImage_GetTagKey(tags[i].tag);
        if (!key || std::strlen(key) > decoderwire::kLongestTextedKey)
            continue;
        const std::string textKey = decoderwire::TextKey(tags[i].model, key);
        FITAG* text = FreeImage_CreateTag();
        if (!text)
            continue;
        const std::string& value = made[i].second;
        const bool ok = made[i].first;
        const DWORD length = ok ? DWORD(value.size() + 1) : 0;
        if (FreeImage_SetTagKey(text, textKey.c_str()) &&
            FreeImage_SetTagType(text, ok ? FIDT_ASCII : FIDT_NOTYPE) &&
            FreeImage_SetTagCount(text, length) && FreeImage_SetTagLength(text, length) &&
            FreeImage_SetTagValue(text, value.c_str()))
            FreeImage_SetMetadata(FIMD_CUSTOM, bitmap, textKey.c_str(), text);
        FreeImage_DeleteTag(text);
    }
}

} // namespace texts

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
    try {
        texts::add(bitmap);
    } catch (const std::bad_alloc&) {
        send(decoderwire::kNoMemory, std::string());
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
