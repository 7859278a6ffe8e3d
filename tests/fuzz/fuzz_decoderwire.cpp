// The program's reading of what the decoder helper says: its records read piece by piece as they come from
// any output, a request as a helper started ahead reads it, and a picture's description with its pixels
// made into a bitmap, from shared memory or as they follow on the output. Nothing is read past its bytes,
// nothing larger than they allow is made, and what is read back is what was written.
//
// A bitmap built is walked as the program walks it: its metadata tag by tag, as many as the library counts,
// with the text of each as the program shows it.
//
// The first byte: bit 0 a helper started ahead, bit 1 the pixels from shared memory, bits 2-7 the size of
// the pieces the output comes in; the rest is the helper's output (and, read whole, a request).
#include "decoderwire.h"
#include "metadatacopy.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// A bitmap larger than this is not made here: the description's own size is what is tried.
constexpr uint64_t kMostPixelBytes = uint64_t(16) << 20;

void message(FREE_IMAGE_FORMAT, const char* text) {
    // the text is read as the loader reads it, to its end
    volatile size_t length = std::strlen(text);
    (void)length;
}

void readRequest(const std::string& payload) {
    decoderwire::SRequest request;
    if (decoderwire::ReadRequest(payload, &request) && decoderwire::Request(request) != payload)
        std::abort(); // a request read is the one written
}

void readRecords(const std::string& output) {
    std::string rest = output;
    decoderwire::Kind kind;
    std::string payload;
    while (const size_t used = decoderwire::NextRecord(rest, &kind, &payload)) {
        if (used > rest.size() || decoderwire::Record(kind, payload) != rest.substr(0, used))
            std::abort(); // a record read is the one written
        rest.erase(0, used);
    }
}

// Bytes of a value of each type the library's header defines, by its number (15 is none): kept here apart
// from the program's, which is what is checked.
constexpr uint64_t kTypeWidth[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 4, 0, 8, 8, 8};
constexpr uint64_t kTypes = sizeof(kTypeWidth) / sizeof(kTypeWidth[0]);

// Whether a tag the program took is one its walk and its text read within: a type the library defines (one
// without a type only without values), as many bytes as its count of that type's width, counted in 64 bits
// (the library counts in 32), and a key and description of no more than 4 KiB.
bool soundTag(FITAG* tag) {
    const uint64_t type = uint64_t(FreeImage_GetTagType(tag)), count = FreeImage_GetTagCount(tag);
    const uint64_t length = FreeImage_GetTagLength(tag);
    const char* key = FreeImage_GetTagKey(tag);
    const char* description = FreeImage_GetTagDescription(tag);
    if (type >= kTypes || (kTypeWidth[type] == 0 && (type != FIDT_NOTYPE || count != 0 || length != 0)))
        return false;
    return count * kTypeWidth[type] == length && (!key || std::strlen(key) <= 4096) &&
           (!description || std::strlen(description) <= 4096);
}

// The bitmap's metadata walked as the program walks them (the metadata dock's tables, the result's Exif, a
// copy for the series): every model the library hands a walk of holds as many tags as it counts, each a
// sound tag (soundTag) with its key, count, length, value and text.
void walkMetadata(FIBITMAP* bitmap) {
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
        const auto m = FREE_IMAGE_MDMODEL(model);
        const unsigned count = FreeImage_GetMetadataCount(m, bitmap);
        FITAG* tag = nullptr;
        FIMETADATA* walk = FreeImage_FindFirstMetadata(m, bitmap, &tag);
        if (!walk) {
            if (count != 0)
                std::abort(); // tags counted that no walk finds
            continue;
        }
        if (count == 0)
            std::abort(); // a walk of a table without tags: its first tag is none
        unsigned walked = 0;
        do {
            if (!tag || ++walked > count || !soundTag(tag))
                std::abort();
            volatile size_t seen = std::strlen(FreeImage_GetTagKey(tag) ? FreeImage_GetTagKey(tag) : "") +
                                   FreeImage_GetTagCount(tag) + FreeImage_GetTagLength(tag) +
                                   FreeImage_GetTagType(tag) + FreeImage_GetTagID(tag);
            if (FreeImage_GetTagLength(tag) && !FreeImage_GetTagValue(tag))
                std::abort(); // a length without its value
            // the text as the program makes it: the one that came with the picture, never the library's
            // text code over the value
            decoderwire::TextState state = decoderwire::TextState::Missing;
            const std::string text = decoderwire::ShownText(bitmap, model, tag, &state);
            if (state != decoderwire::TextState::Shown && !text.empty())
                std::abort(); // a text where none came
            seen = seen + text.size();
            // as its value would be handed to the library's text code in the helper
            const int textModel =
                decoderwire::TextModel(model, FreeImage_GetTagID(tag), FreeImage_GetTagType(tag),
                                       FreeImage_GetTagCount(tag), FreeImage_GetTagLength(tag));
            if (textModel >= 0 && FreeImage_GetTagLength(tag) == 0)
                std::abort(); // a value of no bytes handed over
            seen = seen + unsigned(textModel + 1);
            (void)seen;
        } while (FreeImage_FindNextMetadata(walk, &tag));
        FreeImage_FindCloseMetadata(walk);
        if (walked != count)
            std::abort();
    }
    // the copy a result is written with: what is left of the models the coders read they read within its
    // bytes
    FIBITMAP* copy = FreeImage_AllocateHeaderT(TRUE, FIT_BITMAP, 1, 1, 24, 0, 0, 0);
    if (copy) {
        metadatacopy::ForWriting(copy, bitmap);
        for (const FREE_IMAGE_MDMODEL m : {FIMD_COMMENTS, FIMD_EXIF_MAIN, FIMD_XMP, FIMD_EXIF_RAW}) {
            const unsigned count = FreeImage_GetMetadataCount(m, copy);
            FITAG* tag = nullptr;
            FIMETADATA* walk = count ? FreeImage_FindFirstMetadata(m, copy, &tag) : nullptr;
            for (unsigned walked = 0; walk && walked < count; ++walked) {
                const bool text = FreeImage_GetTagType(tag) == FIDT_ASCII;
                if (!FreeImage_GetTagValue(tag) || FreeImage_GetTagCount(tag) == 0 ||
                    (m == FIMD_EXIF_RAW ? FreeImage_GetTagLength(tag) < 6 : !text))
                    std::abort(); // a value the coder would read past
                if (walked + 1 < count && !FreeImage_FindNextMetadata(walk, &tag))
                    break;
            }
            if (walk)
                FreeImage_FindCloseMetadata(walk);
        }
        if (FreeImage_GetMetadataCount(FIMD_CUSTOM, copy) != 0)
            std::abort(); // the program's texts are no metadata of a result
        FreeImage_Unload(copy);
    }
}

void build(const decoderwire::SHelperSaid& said, bool shared) {
    uint64_t bytes = 0, at = 0;
    if (!decoderwire::PixelBytes(said.description, &bytes, &at) || bytes > kMostPixelBytes)
        return;
    FIBITMAP* bitmap = nullptr;
    if (shared) {
        at %= 1u << 16;
        const int fd = ::memfd_create("lumivo-fuzz-pixels", MFD_CLOEXEC);
        if (fd < 0)
            return;
        const std::string& pixels = said.early;
        if (::ftruncate(fd, off_t(at + bytes)) == 0 &&
            decoderwire::MoveAt(fd, const_cast<char*>(pixels.data()),
                                std::min<uint64_t>(pixels.size(), bytes), at, true))
            bitmap = decoderwire::Build(said.description, fd, bytes);
        ::close(fd);
    } else {
        bitmap = decoderwire::Build(said.description, bytes, [&said](char* into, uint64_t n) {
            const uint64_t have = std::min<uint64_t>(said.early.size(), n);
            std::memcpy(into, said.early.data(), size_t(have));
            return have == n;
        });
    }
    if (bitmap) {
        // what the program looks at of a picture it took
        if (FreeImage_HasPixels(bitmap) && FreeImage_GetHeight(bitmap) > 0) {
            volatile BYTE last = FreeImage_GetScanLine(bitmap, int(FreeImage_GetHeight(bitmap) - 1))
                [FreeImage_GetPitch(bitmap) - 1];
            (void)last;
        }
        FreeImage_GetICCProfile(bitmap);
        walkMetadata(bitmap);
        FreeImage_Unload(bitmap);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    const std::string output(reinterpret_cast<const char*>(data + 1), size - 1);
    readRequest(output);
    readRecords(output);
    decoderwire::SHelperSaid said((mode & 1) != 0, message);
    const size_t piece = size_t(mode >> 2) * 7 + 1;
    for (size_t at = 0; at < output.size(); at += piece)
        if (!said.Read(output.data() + at, std::min(piece, output.size() - at)))
            break;
    if (said.described)
        build(said, (mode & 2) != 0);
    return 0;
}
