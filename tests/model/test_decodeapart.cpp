// Pictures decoded by the image library in the decoder helper: every file that took the program down is
// loaded in a bracket between two sound frames, in both forms, and is told as damaged while the others
// load; what the helper gives back carries the library's pixels, layout, colour profile and metadata.
#include "model_files.h"

#include "admission.h"
#include "crashers.h"
#include "claimedsize.h"
#include "decodeapart.h"
#include "decoderwire.h"
#include "imageloader.h"
#include "stoppinghelper.h"
#include "viewercolour.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include <sys/mman.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using modeltest::MessageLog;
using modeltest::ModelTest;

namespace {

// A bitmap larger than the C library ever keeps in its heap, its bytes a pattern that repeats nowhere near.
testimg::Bitmap largePicture(FREE_IMAGE_TYPE type, int bpp) {
    testimg::Bitmap bitmap(FreeImage_AllocateT(type, 3001, 2111, bpp));
    auto* bits = FreeImage_GetBits(bitmap.get());
    const size_t bytes = size_t(FreeImage_GetPitch(bitmap.get())) * FreeImage_GetHeight(bitmap.get());
    for (size_t i = 0; i < bytes; ++i)
        bits[i] = BYTE((i * 2654435761u) >> 13);
    return bitmap;
}

bool samePixels(FIBITMAP* a, FIBITMAP* b) {
    return FreeImage_GetPitch(a) == FreeImage_GetPitch(b) &&
           FreeImage_GetHeight(a) == FreeImage_GetHeight(b) &&
           std::memcmp(FreeImage_GetBits(a), FreeImage_GetBits(b),
                       size_t(FreeImage_GetPitch(a)) * FreeImage_GetHeight(a)) == 0;
}

// Whether the page at this address is one of the shared memory's.
bool onSharedPage(const void* address) {
    std::ifstream maps("/proc/self/maps");
    const auto at = reinterpret_cast<uintptr_t>(address);
    for (std::string line; std::getline(maps, line);) {
        unsigned long long from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx", &from, &to) == 2 && at >= from && at < to)
            return line.find("memfd:") != std::string::npos;
    }
    return false;
}

// The helper's side of the wire by hand: a picture's pixels put into shared memory as the helper puts them
// come back pixel for pixel into the bitmap's own memory, whether they sit as far into a page as the new
// bitmap's pixels or not: a change to the shared memory after the bitmap is built shows not in it, nor does
// one of the bitmap's in the shared memory, and the bitmap is released as any of the library's.
TEST(DecoderWire, PixelsInSharedMemoryAreReadIntoTheBitmapsOwnMemory) {
    const testimg::Bitmap picture = largePicture(FIT_RGB16, 48);
    const size_t bytes = size_t(FreeImage_GetPitch(picture.get())) * FreeImage_GetHeight(picture.get());
    const uint64_t page = uint64_t(::sysconf(_SC_PAGESIZE));
    const uint64_t samePlace = uint64_t(reinterpret_cast<uintptr_t>(FreeImage_GetBits(picture.get()))) % page;
    for (const uint64_t at : {samePlace, samePlace + 8}) {
        SCOPED_TRACE(at);
        const int shared = ::memfd_create("lumivo-decoded-pixels", MFD_CLOEXEC);
        ASSERT_GE(shared, 0);
        ASSERT_EQ(::ftruncate(shared, off_t(at + bytes)), 0);
        ASSERT_EQ(::pwrite(shared, FreeImage_GetBits(picture.get()), bytes, off_t(at)), ssize_t(bytes));
        testimg::Bitmap built(
            decoderwire::Build(decoderwire::Describe(picture.get(), at), shared, uint64_t(bytes)));
        ASSERT_NE(built.get(), nullptr);
        EXPECT_TRUE(samePixels(built.get(), picture.get()));
        const unsigned pitch = FreeImage_GetPitch(built.get());
        BYTE* middle = FreeImage_GetScanLine(built.get(), 1000);
        const off_t middleAt = off_t(at + uint64_t(middle - FreeImage_GetBits(built.get())));
        EXPECT_FALSE(onSharedPage(middle));
        const std::string rows(pitch * 4, '\x3C');
        ASSERT_EQ(::pwrite(shared, rows.data(), rows.size(), middleAt), ssize_t(rows.size()));
        EXPECT_TRUE(samePixels(built.get(), picture.get()));
        std::memset(middle, 0x5A, pitch);
        std::string after(pitch, '\0');
        ASSERT_EQ(::pread(shared, after.data(), pitch, middleAt), ssize_t(pitch));
        EXPECT_EQ(after.find_first_not_of('\x3C'), std::string::npos);
        ::close(shared);
        EXPECT_EQ(middle[17], 0x5A);
    }
}

// A description of a depth the library does not keep its type at, or whose rows are not as long as the
// library makes them for its width and depth, is no picture of the library's: its pixels are not counted and
// nothing is built of it (its width or depth is never allocated).
TEST(DecoderWire, ADescriptionWhoseRowsOrDepthDoNotFitIsRefused) {
    testimg::Bitmap small(FreeImage_Allocate(5, 3, 24)); // 15 bytes a row, 16 with the pad
    const std::string sound = decoderwire::Describe(small.get(), 0);
    const auto changed = [](std::string out, size_t at, uint64_t value) {
        std::string number;
        decoderwire::PutNumber(number, value, 4);
        return out.replace(at, 4, number);
    };
    constexpr size_t kType = 1, kWidth = 5, kDepth = 13, kPitch = 17; // where the layout keeps them
    struct Case {
        const char* name;
        std::string description;
        bool pixels; // read as a picture with pixels
    };
    std::string headerOnly = sound;
    headerOnly[0] = 0;
    const Case cases[] = {
        {"sound", sound, true},
        {"rows shorter than the width", changed(sound, kPitch, 12), false},
        {"rows longer than the width", changed(sound, kPitch, 20), false},
        {"a width far beyond the rows", changed(sound, kWidth, 100000), false},
        {"a width beyond the library's", changed(sound, kWidth, 0x80000001u), false},
        {"no depth, rows of no length", changed(changed(sound, kDepth, 0), kPitch, 0), false},
        {"the depth of another type", changed(sound, kType, FIT_RGBF), false},
        {"a header without pixels", headerOnly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint64_t bytes = 0, at = 0;
        EXPECT_EQ(decoderwire::PixelBytes(c.description, &bytes, &at), c.pixels);
        testimg::Bitmap built(decoderwire::Build(c.description, c.description[0] ? 48u : 0u,
                                                 [](char* into, uint64_t n) {
                                                     std::memset(into, 7, size_t(n));
                                                     return true;
                                                 }));
        EXPECT_EQ(built.get() != nullptr, c.pixels);
    }
}

// A description of a 2 x 2 picture at 24 bits whose metadata are one tag in that model, as a helper would
// write it: its key, description, type, count and the bytes of its values.
std::string describedWithTag(FREE_IMAGE_MDMODEL model, uint64_t type, uint64_t count,
                             const std::string& value, const std::string& key = "Orientation",
                             const std::string& about = "") {
    testimg::Bitmap small(FreeImage_Allocate(2, 2, 24));
    std::string description = decoderwire::Describe(small.get(), 0);
    constexpr int kModels = FIMD_EXIF_RAW - FIMD_COMMENTS + 1;
    description.resize(description.size() - 4 * kModels); // the counts of tags, all 0
    const auto text = [&description](const std::string& t) {
        decoderwire::PutNumber(description, t.size(), 4);
        description += t;
    };
    for (int m = FIMD_COMMENTS; m <= FIMD_EXIF_RAW; ++m) {
        decoderwire::PutNumber(description, m == model ? 1 : 0, 4);
        if (m != model)
            continue;
        text(key);
        text(about);
        decoderwire::PutNumber(description, 0x0112, 2);
        decoderwire::PutNumber(description, type, 2);
        decoderwire::PutNumber(description, count, 4);
        text(value);
    }
    return description;
}

// A tag whose values are not as many bytes as its count and type make, counted in 64 bits, is refused, also
// where the library's own count in 32 bits wraps to the bytes there are (it would then read a billion values
// out of eight bytes); so is a tag of a type the library does not define, one without a type that claims
// values, and one whose key or description is longer than any the library's readers make or holds a byte no
// C string does. A description that carries one is refused whole, told as unreadable data: the program would
// read past the tag's value, and a tag the library refused would leave the model behind as a table without
// tags whose walk hands out a tag that is none. A sound tag comes into the bitmap, and every model of it
// walks.
TEST(DecoderWire, ADescriptionWithATagThatDoesNotHoldTogetherIsRefusedWhole) {
    struct Case {
        Case(const char* name, FREE_IMAGE_MDMODEL model, uint64_t type, uint64_t count, std::string value,
             bool built, std::string key = "Orientation", std::string about = std::string())
            : name(name), model(model), type(type), count(count), value(std::move(value)), built(built),
              key(std::move(key)), about(std::move(about)) {}
        const char* name;
        FREE_IMAGE_MDMODEL model;
        uint64_t type, count;
        std::string value;
        bool built;
        std::string key, about;
    };
    const std::string eight = "abcdefgh";
    const std::vector<Case> cases = {
        {"a short of no values with two bytes", FIMD_EXIF_MAIN, FIDT_SHORT, 0, std::string("\1\0", 2), false},
        {"two longs in four bytes", FIMD_EXIF_EXIF, FIDT_LONG, 2, "abcd", false},
        {"a rational in four bytes", FIMD_EXIF_GPS, FIDT_RATIONAL, 1, "abcd", false},
        {"text longer than its count", FIMD_COMMENTS, FIDT_ASCII, 3, "Abendlicht", false},
        // counts whose bytes wrap in 32 bits to the bytes there are
        {"0x40000002 longs in eight bytes", FIMD_EXIF_MAIN, FIDT_LONG, 0x40000002, eight, false},
        {"0x80000001 rationals in eight bytes", FIMD_EXIF_MAIN, FIDT_RATIONAL, 0x80000001, eight, false},
        {"0x80000001 shorts in two bytes", FIMD_EXIF_MAIN, FIDT_SHORT, 0x80000001, "ab", false},
        {"0x80000000 signed shorts in no bytes", FIMD_EXIF_MAIN, FIDT_SSHORT, 0x80000000, "", false},
        // types the library does not define: its width of them is none
        {"type 128", FIMD_EXIF_MAIN, 128, 3, "", false},
        {"type 63488", FIMD_EXIF_EXIF, 63488, 0, "", false},
        {"type 15, between the library's", FIMD_EXIF_MAIN, 15, 1, "", false},
        {"no type, with values", FIMD_EXIF_MAIN, FIDT_NOTYPE, 4, "", false},
        {"no type, no values", FIMD_EXIF_MAIN, FIDT_NOTYPE, 0, "", true},
        {"a key of 4 KiB and a byte", FIMD_COMMENTS, FIDT_ASCII, 3, "See", false, std::string(4097, 'k')},
        {"a key of 4 KiB", FIMD_COMMENTS, FIDT_ASCII, 3, "See", true, std::string(4096, 'k')},
        {"a key with a zero byte", FIMD_COMMENTS, FIDT_ASCII, 3, "See", false, std::string("Com\0ment", 8)},
        {"a description of 4 KiB and a byte", FIMD_COMMENTS, FIDT_ASCII, 3, "See", false, "Comment",
         std::string(4097, 'd')},
        {"a description of 4 KiB", FIMD_COMMENTS, FIDT_ASCII, 3, "See", true, "Comment",
         std::string(4096, 'd')},
        {"one short in two bytes", FIMD_EXIF_MAIN, FIDT_SHORT, 1, std::string("\6\0", 2), true},
        {"text as long as its count", FIMD_COMMENTS, FIDT_ASCII, 10, "Abendlicht", true},
        {"two doubles in sixteen bytes", FIMD_EXIF_GPS, FIDT_DOUBLE, 2, eight + eight, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string description = describedWithTag(c.model, c.type, c.count, c.value, c.key, c.about);
        decoderwire::Refusal refusal = decoderwire::Refusal::None;
        testimg::Bitmap built(decoderwire::Build(
            description, 16,
            [](char* into, uint64_t n) {
                std::memset(into, 7, size_t(n));
                return true;
            },
            &refusal));
        EXPECT_EQ(built.get() != nullptr, c.built);
        EXPECT_EQ(refusal, c.built ? decoderwire::Refusal::None : decoderwire::Refusal::Description);
        if (!built)
            continue;
        for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
            const auto m = FREE_IMAGE_MDMODEL(model);
            FITAG* tag = nullptr;
            FIMETADATA* walk = FreeImage_FindFirstMetadata(m, built.get(), &tag);
            EXPECT_EQ(walk != nullptr, m == c.model) << model;
            if (!walk)
                continue;
            EXPECT_EQ(FreeImage_GetMetadataCount(m, built.get()), 1u);
            EXPECT_EQ(FreeImage_GetTagCount(tag), c.count);
            EXPECT_EQ(FreeImage_GetTagKey(tag), c.key);
            EXPECT_EQ(std::string(static_cast<const char*>(FreeImage_GetTagValue(tag)),
                                  FreeImage_GetTagLength(tag)),
                      c.value);
            FreeImage_FindCloseMetadata(walk);
        }
    }
}

// Descriptions a helper gets wrong, each of a picture of hundreds of millions of bytes: rows shorter or
// longer than the picture's width makes them, pixels of another length than its rows, a depth its type does
// not have, no pixel at all, more than the machine's memory. Each is refused before its pixels are
// allocated, whether they would come through shared memory or on the helper's output, and nothing is read
// for it. In a process of its own, whose greatest use of address space tells what was allocated, and which
// may not grow by more than a gigabyte: a picture allocated first is seen at once, and none larger than that
// can hold the test.
uint64_t addressSpace(const char* field, const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stoull(line.substr(std::strlen(field))) * 1024;
    return 0;
}
uint64_t peakAddressSpace() { return addressSpace("VmPeak:"); }

void buildWrongDescriptions() {
    struct Case {
        const char* name;
        uint32_t type, width, height, bpp, pitch;
        uint64_t bytes; // 0: rows times height
    };
    // 432 MB each as the library would allocate it
    const std::vector<Case> cases = {
        {"rows too short", FIT_BITMAP, 12000, 12000, 24, 8, 0},
        {"rows too long", FIT_BITMAP, 12000, 12000, 24, 38400, 0},
        {"pixels not rows times height", FIT_BITMAP, 12000, 12000, 24, 36000, 16},
        {"depth of another type", FIT_RGB16, 12000, 12000, 24, 36000, 0},
        {"no pixel", FIT_BITMAP, 0, 12000, 24, 0, 0},
        {"more than the memory", FIT_RGBAF, 200000, 200000, 128, 3200000, 0},
    };
#if !defined(__SANITIZE_ADDRESS__) // the sanitizer reserves its shadow memory as address space
    const rlim_t most = rlim_t(addressSpace("VmSize:") + (uint64_t(1) << 30));
    const rlimit limit = {most, most};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) {
        std::fprintf(stderr, "no limit of the address space\n");
        ::_exit(1);
    }
#endif
    testimg::Bitmap small(FreeImage_Allocate(2, 2, 24));
    const std::string sound = decoderwire::Describe(small.get(), 0);
    const uint64_t before = peakAddressSpace();
    bool wrong = false;
    for (const Case& c : cases) {
        std::string description = sound;
        std::string layout;
        decoderwire::PutNumber(layout, c.type, 4);
        decoderwire::PutNumber(layout, c.width, 4);
        decoderwire::PutNumber(layout, c.height, 4);
        decoderwire::PutNumber(layout, c.bpp, 4);
        decoderwire::PutNumber(layout, c.pitch, 4);
        description.replace(1, layout.size(), layout);
        const uint64_t bytes = c.bytes ? c.bytes : uint64_t(c.pitch) * c.height;
        int filled = 0;
        decoderwire::Refusal refusals[2] = {decoderwire::Refusal::None, decoderwire::Refusal::None};
        FIBITMAP* following = decoderwire::Build(
            description, bytes,
            [&filled](char*, uint64_t) {
                ++filled;
                return true;
            },
            &refusals[0]);
        const int shared = ::memfd_create("lumivo-decoded-pixels", MFD_CLOEXEC);
        FIBITMAP* inShared = shared >= 0 && ::ftruncate(shared, off_t(bytes)) == 0
                                 ? decoderwire::Build(description, shared, bytes, &refusals[1])
                                 : nullptr;
        ::close(shared);
        if (following || inShared || filled || shared < 0 || refusals[0] != decoderwire::Refusal::Layout ||
            refusals[1] != decoderwire::Refusal::Layout ||
            peakAddressSpace() - before > (uint64_t(256) << 20)) {
            std::fprintf(stderr, "%s: built %d %d, filled %d, %llu MB more address space\n", c.name,
                         following != nullptr, inShared != nullptr, filled,
                         static_cast<unsigned long long>((peakAddressSpace() - before) >> 20));
            wrong = true;
        }
        if (following)
            FreeImage_Unload(following);
        if (inShared)
            FreeImage_Unload(inShared);
    }
    std::fflush(stderr);
    ::_exit(wrong ? 1 : 0);
}

TEST(DecoderWire, AWrongDescriptionIsRefusedBeforeItsPixelsAreAllocated) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(buildWrongDescriptions(), ::testing::ExitedWithCode(0), "");
}

// What Build tells of a description it made no bitmap of, from shared memory and from pixels that follow: a
// layout the library does not make, pixels that do not come whole (the shared memory shorter than they are,
// or the output ended first), and the rest of the description not holding together (a tag of a type the
// library does not define, a colour profile longer than the description). A description of a 2 x 2 picture at
// 24 bits without a colour profile (as Describe and describedWithTag make it) whose profile now claims that
// many bytes and holds this many: made in one allocation, so that no block of the profile's size has been
// released before it is read.
std::string withProfile(const std::string& description, uint64_t claimed, size_t bytes) {
    // after the layout, resolution, palette (none), transparency (none), background and the profile's flags
    constexpr size_t kProfileSize = 41 + 8 + 4 + 5 + 5 + 2;
    std::string out;
    out.reserve(description.size() + bytes);
    out.append(description, 0, kProfileSize);
    decoderwire::PutNumber(out, claimed, 4);
    out.append(bytes, 'p');
    out.append(description, kProfileSize + 4, std::string::npos);
    return out;
}

TEST(DecoderWire, BuildTellsWhyItMadeNoBitmap) {
    testimg::Bitmap small(FreeImage_Allocate(2, 2, 24)); // 8 bytes a row
    const std::string sound = decoderwire::Describe(small.get(), 0);
    std::string crooked = sound;
    crooked[17] = 12; // rows of 12 bytes
    const std::string profiled =
        withProfile(describedWithTag(FIMD_EXIF_MAIN, FIDT_SHORT, 1, "ab"), 0x7FFF, 0);
    using R = decoderwire::Refusal;
    const struct {
        const char* name;
        std::string description;
        uint64_t have; // bytes of pixels there are
        R refusal;
    } cases[] = {
        {"sound", sound, 16, R::None},
        {"rows longer than the width", crooked, 24, R::Layout},
        {"pixels cut short", sound, 15, R::Pixels},
        {"a tag of no type of the library's", describedWithTag(FIMD_EXIF_MAIN, 128, 1, "a"), 16,
         R::Description},
        {"a profile longer than the description", profiled, 16, R::Description},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint64_t bytes = 0, at = 0;
        if (!decoderwire::PixelBytes(c.description, &bytes, &at))
            bytes = c.have;
        R following = R::None, inShared = R::None;
        testimg::Bitmap a(decoderwire::Build(
            c.description, bytes,
            [&c](char* into, uint64_t n) {
                std::memset(into, 7, size_t(std::min(n, c.have)));
                return n <= c.have;
            },
            &following));
        const int shared = ::memfd_create("lumivo-decoded-pixels", MFD_CLOEXEC);
        ASSERT_GE(shared, 0);
        ASSERT_EQ(::ftruncate(shared, off_t(c.have)), 0);
        testimg::Bitmap b(decoderwire::Build(c.description, shared, bytes, &inShared));
        ::close(shared);
        EXPECT_EQ(following, c.refusal);
        EXPECT_EQ(inShared, c.refusal);
        EXPECT_EQ(a.get() != nullptr, c.refusal == R::None);
        EXPECT_EQ(b.get() != nullptr, c.refusal == R::None);
    }
}

#if !defined(__SANITIZE_ADDRESS__) // the sanitizer reserves its shadow memory as address space
// Sound descriptions the program's memory cannot take, in a process whose address space may grow by 32 MB:
// a picture of 432 MB is refused as short of memory, and one with a colour profile of 48 MB that the library
// could not keep as a description that does not hold together.
void buildBeyondTheMemory() {
    testimg::Bitmap headerOnly(FreeImage_AllocateHeaderT(TRUE, FIT_BITMAP, 12000, 12000, 24, 0, 0, 0));
    const std::string picture = decoderwire::Describe(headerOnly.get(), 0);
    testimg::Bitmap small(FreeImage_Allocate(2, 2, 24));
    const std::string profiled = withProfile(decoderwire::Describe(small.get(), 0), 48u << 20, 48u << 20);
    std::string header = picture;
    header[0] = 1; // with its pixels
    const rlim_t most = rlim_t(addressSpace("VmSize:") + (uint64_t(32) << 20));
    const rlimit limit = {most, most};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) {
        std::fprintf(stderr, "no limit of the address space\n");
        ::_exit(2);
    }
    const auto fill = [](char* into, uint64_t n) {
        std::memset(into, 7, size_t(n));
        return true;
    };
    decoderwire::Refusal large = decoderwire::Refusal::None, kept = decoderwire::Refusal::None;
    FIBITMAP* a = decoderwire::Build(header, uint64_t(36000) * 12000, fill, &large);
    FIBITMAP* b = decoderwire::Build(profiled, 16, fill, &kept);
    std::fprintf(stderr, "built %d %d, refused %d %d\n", a != nullptr, b != nullptr, int(large), int(kept));
    std::fflush(stderr);
    ::_exit(!a && !b && large == decoderwire::Refusal::Memory && kept == decoderwire::Refusal::Description
                ? 0
                : 1);
}

TEST(DecoderWire, ADescriptionBeyondTheMemoryIsToldAsSuch) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(buildBeyondTheMemory(), ::testing::ExitedWithCode(0), "");
}
#endif

// What the user reads of a decode stopped after its time.
QString overranText(int seconds) {
    return QString(
               "Die Bildbibliothek hat für diese Datei länger als %1 s gebraucht und wurde angehalten. Die "
               "Datei ist vielleicht beschädigt.")
        .arg(seconds);
}

// What the user reads of a helper stopped after its time that had begun to send its picture.
QString stalledText(int seconds) {
    return QString(
               "Der Bilddecoder ist hängen geblieben, nachdem er begonnen hatte, das Bild zu schicken, und "
               "wurde nach %1 s angehalten.")
        .arg(seconds);
}

// The picture as the loader gives it with that program in the helper's place.
FIBITMAP* loadWithHelper(const QString& helper, const QString& picture) {
    const QString previous = decodeapart::SetHelperForTest(helper);
    CImageLoader loader;
    loader.Enqueue(picture, true);
    loader.Load();
    decodeapart::SetHelperForTest(previous);
    return loader.GetBitmap(0);
}

// The question of the PNG file's format (fileType), or a decode of it, that gives no answer: what kind of
// failure it was, and why (failure).
decodeapart::Fault readUnanswered(const QString& picture, bool fileType, QString* failure) {
    decodeapart::Fault fault = decodeapart::Fault::None;
    if (fileType) {
        EXPECT_EQ(decodeapart::FileType(QFile::encodeName(picture), failure, &fault), FIF_UNKNOWN);
    } else {
        testimg::Bitmap bitmap(
            decodeapart::Decode(FIF_PNG, QFile::encodeName(picture), 0, nullptr, failure, &fault));
        EXPECT_EQ(bitmap.get(), nullptr);
    }
    return fault;
}

// A shell command that writes what the helper says of a 2 x 2 picture at 24 bits (8 bytes a row) whose
// pixels follow its description on the output (that one, when given), and then these bytes of them, all in
// one.
std::string followingPicture(const std::string& pixels, std::string description = std::string()) {
    testimg::Bitmap small(FreeImage_Allocate(2, 2, 24));
    if (description.empty())
        description = decoderwire::Describe(small.get(), 0);
    const std::string records = decoderwire::Record(decoderwire::kPixelsFollow, std::string()) +
                                decoderwire::Record(decoderwire::kBitmap, description) + pixels;
    std::string printed = "printf '";
    for (const char c : records)
        printed += QString::asprintf("\\%03o", unsigned(static_cast<unsigned char>(c))).toStdString();
    return printed + "'";
}

class DecodeApartForms : public ModelTest, public ::testing::WithParamInterface<lumivo::BuildForm> {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        lumivo::setBuildForm(GetParam());
    }
    void TearDown() override {
        decodeapart::SetBaseSecondsForTest(0.0);
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
        ModelTest::TearDown();
    }
    // A file that hangs its helper is cut short after a few seconds, so that the suite does not wait the
    // program's time for it; a sound one keeps the program's own time (half a minute and more), which no
    // busy machine reaches.
    static void shortenHangsIn(const QString& folder, double seconds = 3.0) {
        decodeapart::SetBaseSecondsForTest(seconds, folder);
    }
};

// Every file of the shared crasher folder (found by fuzzing the loader; each killed, hung or flooded the
// program) between a PNG and a TIFF: the program goes on, the sound frames load, and the file gives no
// picture or a damaged one, named in an error line of its own; one its list marks as a sound picture opens as
// a picture, without a note, and its metadata tables are made.
TEST_P(DecodeApartForms, EveryCrasherIsToldAsDamagedAndTheBracketLoads) {
    const QDir crashers(QStringLiteral(LUMIVO_CRASHERS_DIR));
    const QStringList files = testimg::crasherFiles(crashers), sound = testimg::soundCrashers(crashers);
    if (files.isEmpty())
        GTEST_SKIP() << "no crasher files in " << crashers.absolutePath().toStdString();
    shortenHangsIn(crashers.absolutePath());
    const QString before = file("before.png"), after = file("after.tif");
    ASSERT_TRUE(modeltest::writeImage(before, testimg::colourRamp(41, 12), FIF_PNG, false));
    ASSERT_TRUE(modeltest::writeImage(after, testimg::colourRamp(43, 12), FIF_TIFF, true));
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        MessageLog log;
        CImageLoader loader;
        loader.Enqueue(before, true);
        loader.Enqueue(crashers.filePath(name), true);
        loader.Enqueue(after, true);
        loader.Load();
        ASSERT_EQ(loader.GetCount(), 3u);
        for (size_t i : {size_t(0), size_t(2)}) {
            ASSERT_NE(loader.GetBitmap(i), nullptr);
            EXPECT_EQ(FreeImage_GetWidth(loader.GetBitmap(i)), i == 0 ? 41u : 43u);
            EXPECT_FALSE(loader.IsDamaged(i));
            FreeImage_Unload(loader.GetBitmap(i));
        }
        // a picture of it is marked damaged; a null entry is named by the exposure, as the series names it
        FIBITMAP* bitmap = loader.GetBitmap(1);
        const bool soundPicture = sound.contains(name);
        EXPECT_TRUE(soundPicture ? bitmap && !loader.IsDamaged(1) : !bitmap || loader.IsDamaged(1));
        CExposure exposure;
        exposure.Load(crashers.filePath(name), bitmap); // takes its size; the bitmap stays here
        QMap<unsigned, QString> titles, tables;
        exposure.GetExif(titles, tables);
        if (bitmap)
            FreeImage_Unload(bitmap);
        if (soundPicture) {
            EXPECT_FALSE(tables.isEmpty());
        }
        int errors = 0;
        for (const modeltest::Message& m : log.all())
            errors += m.level == MESSAGE_ERROR && m.text.startsWith(name + ": ") ? 1 : 0;
        EXPECT_EQ(errors >= 1, !soundPicture);
        EXPECT_FALSE(log.has("before.png:") || log.has("after.tif:", MESSAGE_ERROR));
    }
}
// Files whose header alone took the program down while the library read it there (the size check's header,
// the metadata a JPEG keeps on the series' road into a plane): the header is read in the helper too, or the
// file's own header shows the fault first (a JPEG whose Exif directory claims far more entries than its
// segment holds, an OpenEXR file far too small for its size). Each is told with its cause, gives no picture,
// and the sound frames beside it load. The memory is what a small machine has.
TEST_P(DecodeApartForms, AHeaderTheLibraryFailsOnIsToldWithItsCause) {
    const struct SSmallMachine {
        SSmallMachine() { CImageLoader::SetAvailableMemoryForTest(2.0e9); }
        ~SSmallMachine() { CImageLoader::SetAvailableMemoryForTest(0.0); }
    } smallMachine;
    claimedsize::SClaim exifOverruns, tooSmall;
    exifOverruns.fault = claimedsize::FAULT_EXIF_OVERRUNS;
    tooSmall.fault = claimedsize::FAULT_TOO_SMALL;
    tooSmall.width = 3073;
    tooSmall.height = 603981313;
    const struct {
        const char* name;
        QString note;
    } cases[] = {
        {"jpeg_exif_ifd0_65535_entries.jpg", admission::RefusedText(exifOverruns)},
        {"exr_channel_list_endless.exr", overranText(3)},
        {"exr_header_asks_4_8_gb.exr", admission::RefusedText(tooSmall)},
    };
    const QDir crashers(QStringLiteral(LUMIVO_CRASHERS_DIR));
    shortenHangsIn(crashers.absolutePath());
    const QString before = file("before.jpg"), after = file("after.png");
    ASSERT_TRUE(modeltest::writeImage(before, testimg::colourRamp(41, 12), FIF_JPEG, false));
    ASSERT_TRUE(modeltest::writeImage(after, testimg::colourRamp(43, 12), FIF_PNG, false));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!crashers.exists(c.name))
            GTEST_SKIP() << "no " << c.name << " in " << crashers.absolutePath().toStdString();
        MessageLog log;
        CImageLoader loader;
        loader.SetPlaneFilter([](unsigned, unsigned) { return true; });
        for (const QString& path : {before, crashers.filePath(c.name), after})
            loader.Enqueue(path, true);
        loader.Load();
        ASSERT_EQ(loader.GetCount(), 3u);
        EXPECT_EQ(loader.GetBitmap(1), nullptr);
        EXPECT_EQ(log.count(QString(c.name) + ": " + c.note, MESSAGE_ERROR), 1);
        for (size_t i : {size_t(0), size_t(2)}) {
            ASSERT_NE(loader.GetBitmap(i), nullptr);
            EXPECT_EQ(FreeImage_GetWidth(loader.GetBitmap(i)), i == 0 ? 41u : 43u);
            FreeImage_Unload(loader.GetBitmap(i));
        }
    }
}

// A program in the helper's place that dies, hangs, ends without a picture, hands back a size other than its
// pixels' or a tag whose count does not fit its values or whose type is none: the file is named as damaged
// with the cause, and no picture comes; a helper ended from outside (a kill the program did not send), one
// that fell silent once it had begun to send its picture (the library's work was done) or whose library
// found no picture is named with that alone; without a helper to start, nothing is decoded in the program,
// and the note says only that (the file is not at fault).
TEST_P(DecodeApartForms, AHelperThatDiesOverrunsOrLiesIsADamagedFileWithItsCause) {
    struct Case {
        const char* script;
        QString cause;
        bool damaged; // told as a damaged file
    };
    // a bitmap record of 2 x 2 pixels at 24 bits (8 bytes a row, at the memory's start) with no pixels in
    // the shared memory
    const char* wrongSize = "printf 'B\\051\\000\\000\\000\\001\\001\\000\\000\\000\\002\\000\\000\\000"
                            "\\002\\000\\000\\000\\030\\000\\000\\000\\010\\000\\000\\000'; "
                            "printf '\\000\\000\\000\\000\\000\\000\\000\\000'; "
                            "printf '\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000'";
    // a whole description of a 2 x 2 picture at 24 bits (8 bytes a row) whose pixels follow it
    const std::string printed = followingPicture("");
    std::list<std::string> scripts;
    const auto pixelsFollow = [&printed, &scripts](const char* pixels, const char* then) {
        scripts.push_back(printed + "; printf '" + pixels + "'; " + then);
        return scripts.back().c_str();
    };
    scripts.push_back(followingPicture(
        "abcdefghijklmnop", describedWithTag(FIMD_EXIF_MAIN, FIDT_SHORT, 0, std::string("\1\0", 2))));
    const char* lyingDescription = scripts.back().c_str();
    // 0x40000002 longs in 8 bytes: the library's count in 32 bits passes them, and its first walk of them
    // would read a billion values
    scripts.push_back(followingPicture("abcdefghijklmnop",
                                       describedWithTag(FIMD_EXIF_MAIN, FIDT_LONG, 0x40000002, "abcdefgh")));
    const char* wrappingCount = scripts.back().c_str();
    // five values of a type the library does not define and no bytes: the library takes it (its width of 0
    // makes no bytes of any count), and the metadata tables would make a type of the number
    scripts.push_back(
        followingPicture("abcdefghijklmnop", describedWithTag(FIMD_EXIF_MAIN, 63488, 5, std::string())));
    const char* unknownType = scripts.back().c_str();
    const auto crashed = [](int signal) {
        return QString("Die Bildbibliothek ist bei dieser Datei abgestürzt (Signal %1).").arg(signal);
    };
    const QString endedOutside = "Der Bilddecoder wurde beendet, bevor er mit dieser Datei fertig war (Signal "
                                 "%1), etwa weil der Arbeitsspeicher knapp wurde.";
    const QString overran = overranText(3), stalled = stalledText(3);
    const std::vector<Case> cases = {
        {"kill -SEGV $$", crashed(11), true},
        {"exec sleep 60", overran, false},
        {"exit 7", "Die Bildbibliothek hat bei dieser Datei aufgegeben (Rückgabewert 7).", true},
        {wrongSize, "Die Bildbibliothek hat ein Bild in falscher Größe geliefert.", true},
        // the description of a picture in the shared memory, and then nothing until the helper's time is up
        {scripts.emplace_back(std::string(wrongSize) + "; exec sleep 60").c_str(), stalled, false},
        // a description with a tag the library refuses, its pixels whole
        {lyingDescription, "Der Bilddecoder hat unlesbare Daten geschickt.", true},
        {wrappingCount, "Der Bilddecoder hat unlesbare Daten geschickt.", true},
        {unknownType, "Der Bilddecoder hat unlesbare Daten geschickt.", true},
        // the library gave no picture, or needed more memory than a decode may take
        {"printf 'N\\000\\000\\000\\000'", "Die Bildbibliothek hat in dieser Datei kein Bild gefunden.",
         false},
        {"printf 'O\\000\\000\\000\\000'",
         "Das Lesen dieses Bildes braucht mehr Arbeitsspeicher, als ein Bild belegen darf.", false},
        // ended from outside, as the system short of memory or a user ends it
        {"kill -KILL $$", endedOutside.arg(9), false},
        {"kill -TERM $$", endedOutside.arg(15), false},
        // a picture with its 16 bytes of pixels to follow on the output, of which 3 come: then the helper
        // dies, falls silent or ends; or all come, and then it falls silent, dies or is ended from outside
        {pixelsFollow("abc", "kill -SEGV $$"), crashed(11), true},
        {pixelsFollow("abc", "exec sleep 60"), stalled, false},
        {pixelsFollow("abc", "exit 0"), "Die Bildbibliothek hat ein Bild in falscher Größe geliefert.", true},
        {pixelsFollow("abcdefghijklmnop", "exec sleep 60"), stalled, false},
        {pixelsFollow("abcdefghijklmnop", "kill -ABRT $$"), crashed(6), true},
        {pixelsFollow("abcdefghijklmnop", "kill -KILL $$"), endedOutside.arg(9), false},
    };
    const QString picture = file("sound.png");
    ASSERT_TRUE(modeltest::writeImage(picture, testimg::colourRamp(41, 12), FIF_PNG, false));
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].cause.toStdString());
        QString helper = file("absent");
        if (cases[k].script) {
            helper = file(QString("helper%1").arg(k));
            ASSERT_TRUE(modeltest::writeBytes(helper, QByteArray("#!/bin/sh\n") + cases[k].script + "\n"));
            ASSERT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
        }
        // a helper that hangs is given three seconds, every other the program's time
        shortenHangsIn(QString(), cases[k].cause == overran || cases[k].cause == stalled ? 3.0 : 0.0);
        MessageLog log;
        EXPECT_EQ(loadWithHelper(helper, picture), nullptr);
        const QString damaged = cases[k].damaged ? CLoadThread::UnreadableText() + " " : QString();
        EXPECT_EQ(log.count("sound.png: " + damaged + cases[k].cause, MESSAGE_ERROR), 1);
        EXPECT_FALSE(!cases[k].damaged && log.has(CLoadThread::UnreadableText()));
    }
}

// Whatever a program in the helper's place does, the decode ends within the time it was given and a
// margin, long before the helper would end by itself: one that hangs without a word, writes without end
// (nothing of the wire, or records of no length), closes its output and runs on (before its picture, or
// after the pixels that follow one), or ignores the request to end. A helper that hangs is given two
// seconds; one that floods keeps the program's time, as it is stopped for what it says, not for its time.
TEST_P(DecodeApartForms, EveryHelperIsDoneWithWithinItsTime) {
    struct Case {
        std::string script;
        QString cause;
    };
    const QString overran = overranText(2), stalled = stalledText(2);
    const std::vector<Case> cases = {
        {"exec sleep 600", overran},
        {"exec yes", "Der Bilddecoder hat unlesbare Daten geschickt."},
        {"exec cat /dev/zero", overran},
        {"exec >&-; exec sleep 600", overran},
        {"printf 'N\\000\\000\\000\\000'; exec >&-; exec sleep 600", overran},
        {followingPicture("abcdefghijklmnop") + "; exec >&-; exec sleep 600", stalled},
        {"trap '' TERM; exec sleep 600", overran},
    };
    const QString picture = file("sound.png");
    ASSERT_TRUE(modeltest::writeImage(picture, testimg::colourRamp(41, 12), FIF_PNG, false));
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].script);
        const QString helper = file(QString("helper%1").arg(k));
        ASSERT_TRUE(modeltest::writeBytes(helper, QByteArray("#!/bin/sh\n") +
                                                      QByteArray::fromStdString(cases[k].script) + "\n"));
        ASSERT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
        const bool hangs = cases[k].cause == overran || cases[k].cause == stalled;
        const double allowed = hangs ? 2.0 : 0.0;
        shortenHangsIn(QString(), allowed);
        MessageLog log;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(loadWithHelper(helper, picture), nullptr);
        // the time given (the program's is half a minute) and a margin no stop of a process on a busy
        // machine needs, far below the ten minutes the helper would run by itself
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  (allowed > 0.0 ? allowed : 30.0) + 120.0);
        const QString damaged = hangs ? QString() : CLoadThread::UnreadableText() + " ";
        EXPECT_EQ(log.count("sound.png: " + damaged + cases[k].cause, MESSAGE_ERROR), 1);
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// The helper decodes under a memory limit of what the size check allows a decode and room for its code:
// a file whose header claims far more than the machine has left (here 1.2 GB of pixels, while a byte is
// said to be free), decoded without the size check before it, gives no picture, as the library's
// allocation fails in the helper. A reader that asks for more memory than a decode may take (an OpenEXR
// header whose reader asks for 4.8 GB) is told so, not as a crash of the library.
TEST_P(DecodeApartForms, TheHelperDecodesWithinItsMemoryLimit) {
    const QString ppm = file("huge.ppm");
    ASSERT_TRUE(modeltest::writeBytes(ppm, QByteArray("P6\n20000 20000\n255\n") + QByteArray(4096, '\x7f')));
    const QDir crashers(QStringLiteral(LUMIVO_CRASHERS_DIR));
    const struct {
        QString path;
        FREE_IMAGE_FORMAT format;
        decodeapart::Fault fault;
        QString failure;
    } cases[] = {
        {ppm, FIF_PPMRAW, decodeapart::Fault::NoPicture,
         "Die Bildbibliothek hat in dieser Datei kein Bild gefunden."},
        {crashers.filePath("exr_header_asks_4_8_gb.exr"), FIF_EXR, decodeapart::Fault::Memory,
         "Das Lesen dieses Bildes braucht mehr Arbeitsspeicher, als ein Bild belegen darf."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        if (!QFileInfo::exists(c.path))
            GTEST_SKIP() << "no " << c.path.toStdString();
        CImageLoader::SetAvailableMemoryForTest(1.0);
        QString failure;
        decodeapart::Fault fault = decodeapart::Fault::None;
        testimg::Bitmap bitmap(
            decodeapart::Decode(c.format, QFile::encodeName(c.path), 0, nullptr, &failure, &fault));
        CImageLoader::SetAvailableMemoryForTest(0.0);
        EXPECT_EQ(bitmap.get(), nullptr);
        EXPECT_EQ(fault, c.fault);
        EXPECT_EQ(failure, c.failure);
    }
}

// While the helper types a file (asked for its format, with no picture to decode), the RAW library's
// identification allocates by new. A failed allocation under the helper's memory limit is told as a decode's
// is, as lack of memory, whichever allocation it meets: not as a crash of the library (the identification's
// own, a megabyte above the helper's size) nor as a file that is no picture (the library's first, which it
// takes for a format that is not the file's). The limits run from none at all to megabytes above the helper's
// size while it types, measured on a helper that waits in the library's open of a named pipe; the largest
// lets the library answer. A wrapper in the helper's place hands the helper each limit, and starts it without
// glibc's large pages: their first heap would hold all this file's identification needs.
TEST_P(DecodeApartForms, AFileTypedBeyondTheMemoryLimitIsToldAsLackOfMemory) {
    const QString noise = file("noise.bin"); // no format's: every check of the library runs, the RAW one last
    QByteArray bytes(3001, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((unsigned(i) * 2654435761u) >> 13);
    ASSERT_TRUE(modeltest::writeBytes(noise, bytes));
    const QByteArray limitFile = QFile::encodeName(file("limit")), pidFile = QFile::encodeName(file("pid"));
    const QString wrapper = file("wrapper");
    ASSERT_TRUE(modeltest::writeBytes(wrapper,
                                      "#!/bin/sh\necho $$ > '" + pidFile + "'\nunset GLIBC_TUNABLES\nexec '" +
                                          QFile::encodeName(decodeapart::HelperPath()) +
                                          "' \"$1\" \"$2\" \"$3\" \"$(cat '" + limitFile + "')\"\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(wrapper).constData(), 0755), 0);
    const QString previous = decodeapart::SetHelperForTest(wrapper);
    const struct Restore {
        QString helper;
        ~Restore() { decodeapart::SetHelperForTest(helper); }
    } restore{previous};

    const QByteArray pipe = QFile::encodeName(file("pipe"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    ASSERT_TRUE(modeltest::writeBytes(file("limit"), "0"));
    std::thread typing([&pipe] { decodeapart::FileType(pipe, nullptr); });
    int writer = -1; // opens once the helper's library has the pipe open to read (a minute at most)
    for (int tries = 0; tries < 6000 && writer < 0; ++tries) {
        writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (writer < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const uint64_t size =
        writer >= 0 ? addressSpace("VmSize:", modeltest::readBytes(file("pid")).trimmed().toStdString()) : 0;
    if (writer >= 0)
        ::close(writer);
    typing.join();
    ASSERT_GT(size, 0u);

    const QString lacking =
        "Das Lesen dieses Bildes braucht mehr Arbeitsspeicher, als ein Bild belegen darf.";
    std::vector<uint64_t> limits = {1};
    for (uint64_t above = 0; above <= (uint64_t(4) << 20); above += uint64_t(128) << 10)
        limits.push_back(size + above);
    std::vector<decodeapart::Fault> faults;
    for (const uint64_t limit : limits) {
        SCOPED_TRACE(limit);
        ASSERT_TRUE(modeltest::writeBytes(file("limit"), QByteArray::number(qulonglong(limit))));
        QString failure;
        decodeapart::Fault fault = decodeapart::Fault::None;
        EXPECT_EQ(decodeapart::FileType(QFile::encodeName(noise), &failure, &fault), FIF_UNKNOWN);
        EXPECT_TRUE(fault == decodeapart::Fault::None ||
                    (fault == decodeapart::Fault::Memory && failure == lacking))
            << failure.toStdString();
        faults.push_back(fault);
    }
    EXPECT_EQ(faults.front(), decodeapart::Fault::Memory);
    EXPECT_EQ(faults.back(), decodeapart::Fault::None);

    // as the user reads it: the file is named with the cause
    ASSERT_TRUE(modeltest::writeBytes(file("limit"), "1"));
    MessageLog log;
    CImageLoader loader;
    loader.Enqueue(noise, true);
    loader.Load();
    EXPECT_EQ(loader.GetBitmap(0), nullptr);
    EXPECT_EQ(log.count("noise.bin: " + lacking, MESSAGE_ERROR), 1);
    EXPECT_EQ(log.count("noise.bin:", MESSAGE_ERROR), 1);
}
#endif

// Pixels that follow the description in the same piece of the helper's output come whole, also where their
// bytes look like records of the helper.
TEST_P(DecodeApartForms, PixelsThatFollowTheDescriptionComeWhole) {
    const std::string pixels("M\001\000\000\000xyzN\000\000\000\000uvw", 16);
    const QString helper = file("helper");
    ASSERT_TRUE(modeltest::writeBytes(helper, QByteArray("#!/bin/sh\n") +
                                                  QByteArray::fromStdString(followingPicture(pixels)) + "\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
    const QString picture = file("sound.png");
    ASSERT_TRUE(modeltest::writeImage(picture, testimg::colourRamp(2, 2), FIF_PNG, false));
    testimg::Bitmap apart(loadWithHelper(helper, picture));
    ASSERT_NE(apart.get(), nullptr);
    ASSERT_EQ(FreeImage_GetPitch(apart.get()) * FreeImage_GetHeight(apart.get()), 16u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(FreeImage_GetBits(apart.get())), 16), pixels);
}

// What comes back from the helper is what the library gives in the program: type, size, layout, palette
// and transparency, resolution, colour profile, every metadata tag and every pixel, for a 16-bit TIFF with
// a profile and XMP, a JPEG with a comment (the JPEG the first form decodes through the library), a palette
// PNG with a transparent colour and a floating-point picture.
TEST_P(DecodeApartForms, TheHelpersPictureIsTheLibrarysWithItsMetadataAndProfile) {
    const testimg::Image16 ramp = testimg::colourRamp(37, 23);
    testimg::Bitmap tiff = modeltest::toBitmap(ramp, true);
    const QByteArray profile = testimg::viewer::gammaProfile(testimg::viewer::kSRGBPrimaries, 1.8);
    FreeImage_CreateICCProfile(tiff.get(), const_cast<char*>(profile.constData()), long(profile.size()));
    FreeImage_SetDotsPerMeterX(tiff.get(), 11811);
    FreeImage_SetDotsPerMeterY(tiff.get(), 5906);
    FreeImage_SetMetadataKeyValue(FIMD_XMP, tiff.get(), "XMLPacket",
                                  "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><dc:creator>Ada Zeller</dc:creator>"
                                  "</x:xmpmeta>");
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, tiff.get(), QFile::encodeName(file("profiled.tif")).constData(), 0));
    testimg::Bitmap jpeg = modeltest::toBitmap(ramp, false);
    FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, jpeg.get(), "Comment", "Abendlicht am See");
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, jpeg.get(), QFile::encodeName(file("noted.jpg")).constData(), 0));
    testimg::Bitmap eight = modeltest::toBitmap(ramp, false);
    testimg::Bitmap palette(FreeImage_ColorQuantize(eight.get(), FIQ_WUQUANT));
    BYTE transparency[4] = {255, 0, 128, 255};
    FreeImage_SetTransparencyTable(palette.get(), transparency, 4);
    ASSERT_TRUE(
        FreeImage_Save(FIF_PNG, palette.get(), QFile::encodeName(file("palette.png")).constData(), 0));
    testimg::Bitmap floats(FreeImage_ConvertToRGBF(tiff.get()));
    ASSERT_TRUE(FreeImage_Save(FIF_PFM, floats.get(), QFile::encodeName(file("light.pfm")).constData(), 0));

    for (const char* name : {"profiled.tif", "noted.jpg", "palette.png", "light.pfm"}) {
        SCOPED_TRACE(name);
        const QByteArray path = QFile::encodeName(file(name));
        // the loader reads a JPEG accurately, and turned by its orientation in the later form
        const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.constData(), 0);
        const int flags = format != FIF_JPEG      ? 0
                          : lumivo::isLaterForm() ? JPEG_ACCURATE | JPEG_EXIFROTATE
                                                  : JPEG_ACCURATE;
        testimg::Bitmap own(FreeImage_Load(format, path.constData(), flags));
        ASSERT_NE(own.get(), nullptr);
        MessageLog log;
        CImageLoader loader;
        loader.Enqueue(file(name), true);
        loader.Load();
        testimg::Bitmap apart(loader.GetBitmap(0));
        for (const modeltest::Message& m : log.all())
            EXPECT_NE(m.level, MESSAGE_ERROR) << m.text.toStdString();
        ASSERT_NE(apart.get(), nullptr);
        FIBITMAP* a = own.get();
        FIBITMAP* b = apart.get();
        EXPECT_EQ(FreeImage_GetImageType(b), FreeImage_GetImageType(a));
        EXPECT_EQ(FreeImage_GetBPP(b), FreeImage_GetBPP(a));
        EXPECT_EQ(FreeImage_GetWidth(b), FreeImage_GetWidth(a));
        ASSERT_EQ(FreeImage_GetHeight(b), FreeImage_GetHeight(a));
        ASSERT_EQ(FreeImage_GetPitch(b), FreeImage_GetPitch(a));
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(b), FreeImage_GetDotsPerMeterX(a));
        EXPECT_EQ(FreeImage_GetDotsPerMeterY(b), FreeImage_GetDotsPerMeterY(a));
        EXPECT_EQ(FreeImage_GetColorsUsed(b), FreeImage_GetColorsUsed(a));
        EXPECT_EQ(FreeImage_GetTransparencyCount(b), FreeImage_GetTransparencyCount(a));
        EXPECT_EQ(FreeImage_IsTransparent(b), FreeImage_IsTransparent(a));
        if (FreeImage_GetPalette(a)) {
            EXPECT_EQ(std::memcmp(FreeImage_GetPalette(b), FreeImage_GetPalette(a),
                                  FreeImage_GetColorsUsed(a) * sizeof(RGBQUAD)),
                      0);
        }
        const FIICCPROFILE* pa = FreeImage_GetICCProfile(a);
        const FIICCPROFILE* pb = FreeImage_GetICCProfile(b);
        EXPECT_EQ(QByteArray(static_cast<const char*>(pb->data), int(pb->size)),
                  QByteArray(static_cast<const char*>(pa->data), int(pa->size)));
        // every tag as the library gave it, and beside them (in the custom model, which the library's coders
        // neither read nor write) the library's text of each tag the metadata window shows
        int tags = 0, texts = 0;
        for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
            const auto m = FREE_IMAGE_MDMODEL(model);
            if (m == FIMD_CUSTOM)
                continue;
            EXPECT_EQ(FreeImage_GetMetadataCount(m, b), FreeImage_GetMetadataCount(m, a)) << model;
            FITAG* tag = nullptr;
            FIMETADATA* walk =
                FreeImage_GetMetadataCount(m, a) ? FreeImage_FindFirstMetadata(m, a, &tag) : nullptr;
            for (bool more = walk != nullptr; more; more = FreeImage_FindNextMetadata(walk, &tag)) {
                ++tags;
                FITAG* other = nullptr;
                ASSERT_TRUE(FreeImage_GetMetadata(m, b, FreeImage_GetTagKey(tag), &other) && other)
                    << FreeImage_GetTagKey(tag);
                EXPECT_EQ(FreeImage_GetTagID(other), FreeImage_GetTagID(tag));
                EXPECT_EQ(FreeImage_GetTagType(other), FreeImage_GetTagType(tag));
                EXPECT_EQ(FreeImage_GetTagCount(other), FreeImage_GetTagCount(tag));
                EXPECT_EQ(QByteArray(static_cast<const char*>(FreeImage_GetTagValue(other)),
                                     int(FreeImage_GetTagLength(other))),
                          QByteArray(static_cast<const char*>(FreeImage_GetTagValue(tag)),
                                     int(FreeImage_GetTagLength(tag))))
                    << FreeImage_GetTagKey(tag);
                decoderwire::TextState state = decoderwire::TextState::Missing;
                const std::string text = decoderwire::ShownText(b, model, other, &state);
                if (decoderwire::ShownModel(model)) {
                    ++texts;
                    EXPECT_EQ(state, decoderwire::TextState::Shown);
                    EXPECT_EQ(text, FreeImage_TagToString(m, tag)) << FreeImage_GetTagKey(tag);
                }
            }
            if (walk)
                FreeImage_FindCloseMetadata(walk);
        }
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_CUSTOM, b), unsigned(texts));
        if (std::string(name) == "profiled.tif" || std::string(name) == "noted.jpg") {
            EXPECT_GE(tags, 1);
        }
        EXPECT_EQ(std::memcmp(FreeImage_GetBits(b), FreeImage_GetBits(a),
                              size_t(FreeImage_GetPitch(a)) * FreeImage_GetHeight(a)),
                  0);
    }
    // the picture came from the helper: without one to start, the file gives nothing
    const QString previous = decodeapart::SetHelperForTest(file("absent"));
    CImageLoader loader;
    loader.Enqueue(file("profiled.tif"), true);
    loader.Load();
    decodeapart::SetHelperForTest(previous);
    EXPECT_EQ(loader.GetBitmap(0), nullptr);
}

// A bracket of large pictures in two formats and a small one loaded apart: each equals the library's own
// decode pixel for pixel, keeps its pixels while the others are released before it and one is loaded again,
// and a change to one shows in no other.
TEST_P(DecodeApartForms, LargePicturesLiveAsLongAsTheirBitmaps) {
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, largePicture(FIT_RGB16, 48).get(),
                               QFile::encodeName(file("large.tif")).constData(), TIFF_NONE));
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, largePicture(FIT_BITMAP, 24).get(),
                               QFile::encodeName(file("large.jpg")).constData(), JPEG_QUALITYNORMAL));
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, modeltest::toBitmap(testimg::colourRamp(37, 23), false).get(),
                               QFile::encodeName(file("small.png")).constData(), 0));
    const char* names[] = {"large.tif", "large.jpg", "small.png"};
    const auto own = [this](const char* name) {
        const QByteArray path = QFile::encodeName(file(name));
        const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.constData(), 0);
        const int flags = format != FIF_JPEG      ? 0
                          : lumivo::isLaterForm() ? JPEG_ACCURATE | JPEG_EXIFROTATE
                                                  : JPEG_ACCURATE;
        return testimg::Bitmap(FreeImage_Load(format, path.constData(), flags));
    };
    const auto loadApart = [this](std::initializer_list<const char*> files) {
        CImageLoader loader;
        for (const char* name : files)
            loader.Enqueue(file(name), true);
        loader.Load();
        std::vector<testimg::Bitmap> out;
        for (size_t i = 0; i < files.size(); ++i)
            out.emplace_back(loader.GetBitmap(i));
        return out;
    };
    MessageLog log;
    std::vector<testimg::Bitmap> apart = loadApart({names[0], names[1], names[2]});
    for (const modeltest::Message& m : log.all())
        EXPECT_NE(m.level, MESSAGE_ERROR) << m.text.toStdString();
    std::vector<testimg::Bitmap> library;
    for (size_t i = 0; i < apart.size(); ++i) {
        library.push_back(own(names[i]));
        ASSERT_NE(apart[i].get(), nullptr) << names[i];
        EXPECT_TRUE(samePixels(apart[i].get(), library[i].get())) << names[i];
#if !defined(__SANITIZE_ADDRESS__)
        // every picture's pages are the program's own: a large one's pixels came on the helper's output
        EXPECT_FALSE(onSharedPage(FreeImage_GetScanLine(apart[i].get(), 20))) << names[i];
#endif
    }
    // the middle one changed and released first, the JPEG loaded again
    std::memset(FreeImage_GetBits(apart[1].get()), 0, FreeImage_GetPitch(apart[1].get()) * 7);
    apart[1].reset();
    std::vector<testimg::Bitmap> again = loadApart({names[1]});
    ASSERT_NE(again[0].get(), nullptr);
    EXPECT_TRUE(samePixels(again[0].get(), library[1].get()));
    apart[2].reset();
    EXPECT_TRUE(samePixels(apart[0].get(), library[0].get()));
    apart[0].reset();
    EXPECT_TRUE(samePixels(again[0].get(), library[1].get()));
}

// The helpers that served each file's reads (its header's and its pixels'), as the file's thread tells them
// when its work ends: each helper's process, and whether it was started ahead.
std::mutex g_servedMutex;
std::map<QString, std::vector<std::pair<int, bool>>> g_served;

void recordServed(QString const& path, bool started) {
    if (started)
        return;
    const std::vector<std::pair<int, bool>> helpers = decodeapart::HelpersOfThreadForTest();
    const std::lock_guard<std::mutex> lock(g_servedMutex);
    g_served[path] = helpers;
}

// The helpers that wait ahead of their files, once at least two do and their number has settled (the same
// ones for three looks in a row).
std::vector<int> settledHelpersAhead() {
    std::vector<int> waiting, before;
    int same = 0;
    // two minutes at most, should the helpers never come
    for (int tries = 0; tries < 1200 && (waiting.size() < 2 || same < 3); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        before = std::exchange(waiting, decodeapart::HelpersAheadForTest());
        same = waiting == before ? same + 1 : 0;
    }
    return waiting;
}

// Pictures of a bracket decoded at once, by helpers started ahead of their files: each comes back as the
// library decodes it, large and small ones, when the helpers were started with the first file, when they
// waited ahead (files are then served by those that waited), and when those waiting had ended before their
// files came (each file then gets a helper of its own or a new one, and nothing is told as damaged).
TEST_P(DecodeApartForms, PicturesDecodedAtOnceByHelpersStartedAheadAreEachTheirOwn) {
    std::vector<QString> names;
    for (int k = 0; k < 6; ++k) {
        const QString name = QString("frame%1.%2").arg(k).arg(k % 2 ? "png" : "tif");
        testimg::Bitmap picture =
            k < 2 ? largePicture(k == 0 ? FIT_RGB16 : FIT_BITMAP, k == 0 ? 48 : 24)
                  : modeltest::toBitmap(testimg::colourRamp(31 + 7 * k, 11 + k), k % 2 == 0);
        ASSERT_TRUE(FreeImage_Save(k % 2 ? FIF_PNG : FIF_TIFF, picture.get(),
                                   QFile::encodeName(file(name)).constData(), k % 2 ? 0 : TIFF_NONE));
        names.push_back(name);
    }
    std::vector<testimg::Bitmap> library;
    for (const QString& name : names)
        library.emplace_back(FreeImage_Load(name.endsWith("png") ? FIF_PNG : FIF_TIFF,
                                            QFile::encodeName(file(name)).constData(), 0));
    CLoadThread::SetObserver(recordServed);
    const struct Observed {
        ~Observed() { CLoadThread::SetObserver(nullptr); }
    } observed;
    for (const char* round : {"first", "ahead", "ended ahead"}) {
        SCOPED_TRACE(round);
        std::vector<int> waiting;
        if (std::string(round) != "first") {
            // the helpers waiting for files are there (their thread starts them as files come)
            waiting = settledHelpersAhead();
            ASSERT_GE(waiting.size(), 2u);
        }
        if (std::string(round) == "ended ahead") {
            for (int pid : waiting)
                ::kill(pid, SIGKILL);
        }
        g_served.clear();
        MessageLog log;
        CImageLoader loader;
        loader.SetLimit(int(names.size()));
        for (const QString& name : names)
            loader.Enqueue(file(name), true);
        loader.Load();
        for (const modeltest::Message& m : log.all())
            EXPECT_NE(m.level, MESSAGE_ERROR) << m.text.toStdString();
        for (size_t i = 0; i < names.size(); ++i) {
            testimg::Bitmap apart(loader.GetBitmap(i));
            ASSERT_NE(apart.get(), nullptr) << names[i].toStdString();
            EXPECT_FALSE(loader.IsDamaged(i));
            EXPECT_EQ(FreeImage_GetWidth(apart.get()), FreeImage_GetWidth(library[i].get()));
            EXPECT_TRUE(samePixels(apart.get(), library[i].get())) << names[i].toStdString();
        }
        // each read was served by a helper of its own; those that waited served files, those ended none
        int fromWaiting = 0, reads = 0;
        std::set<int> helpers;
        for (const QString& name : names) {
            EXPECT_FALSE(g_served[file(name)].empty()) << name.toStdString();
            for (const auto& [pid, ahead] : g_served[file(name)]) {
                EXPECT_GT(pid, 0) << name.toStdString();
                helpers.insert(pid);
                ++reads;
                const bool waited = std::find(waiting.begin(), waiting.end(), pid) != waiting.end();
                EXPECT_TRUE(!waited || ahead) << name.toStdString();
                fromWaiting += waited ? 1 : 0;
            }
        }
        EXPECT_EQ(int(helpers.size()), reads);
        if (std::string(round) == "ahead") {
            EXPECT_GE(fromWaiting, 1);
        }
        if (std::string(round) == "ended ahead") {
            EXPECT_EQ(fromWaiting, 0);
        }
    }
}

// A helper that cannot be started fails every file of a load alike: the user reads so once for the load,
// not once for each file, and no file is told as damaged; the next load tells it again.
TEST_P(DecodeApartForms, AHelperThatCannotBeStartedIsToldOncePerLoad) {
    QStringList names;
    for (int k = 0; k < 5; ++k) {
        names << file(QString("frame%1.%2").arg(k).arg(k % 2 ? "png" : "tif"));
        ASSERT_TRUE(modeltest::writeImage(names.back(), testimg::colourRamp(31 + k, 12),
                                          k % 2 ? FIF_PNG : FIF_TIFF, false));
    }
    const QString previous = decodeapart::SetHelperForTest(file("absent"));
    for (const char* load : {"first load", "second load"}) {
        SCOPED_TRACE(load);
        MessageLog log;
        CImageLoader loader;
        for (const QString& name : names)
            loader.Enqueue(name, true);
        loader.Load();
        for (size_t i = 0; i < loader.GetCount(); ++i)
            EXPECT_EQ(loader.GetBitmap(i), nullptr);
        EXPECT_EQ(log.count("Der Bilddecoder (" + file("absent") + ") konnte nicht gestartet werden.",
                            MESSAGE_ERROR),
                  1);
        EXPECT_FALSE(log.has("frame", MESSAGE_ERROR));
        EXPECT_FALSE(log.has(CLoadThread::UnreadableText()));
    }
    decodeapart::SetHelperForTest(previous);
}

// A read the program's end stops, and one its reader has called off, are told by a fault of their own,
// never as a helper that could not be started (which a load tells once, without the file's name): both when
// the stop comes before the read and while its helper works on the file, for a decode and for the question
// of a file's format. The program's end is a termination request: it may be declined, and then files read
// again. A loader names the file the end left unread.
TEST_P(DecodeApartForms, TheProgramsEndAndACallOffAreFaultsOfTheirOwn) {
    const QString ending =
        "Das Programm sollte beendet werden; die Datei wurde nicht gelesen und kann erneut geladen werden.";
    const QString calledOff = "Das Lesen der Datei wurde abgebrochen.";
    const QString picture = file("hangs.png");
    ASSERT_TRUE(modeltest::writeImage(picture, testimg::colourRamp(23, 9), FIF_PNG, false));
    const QString previous = decodeapart::SetHelperForTest(stoppinghelper::Write(m_dir.path()));
    struct SRestore {
        QString helper;
        ~SRestore() {
            decodeapart::Resume();
            decodeapart::SetHelperForTest(helper);
        }
    } restore{previous};
    // a helper that does not stop hangs the case for no more than this
    shortenHangsIn(m_dir.path(), 120.0);
    struct SCase {
        const char* name;
        bool programEnds; // else the read's call-off
        bool whileReading;
        bool fileType; // the question of the file's format, else a decode
    };
    const SCase cases[] = {
        {"end_before_decode", true, false, false},      {"end_while_decoding", true, true, false},
        {"end_before_type", true, false, true},         {"end_while_typing", true, true, true},
        {"calloff_before_decode", false, false, false}, {"calloff_while_decoding", false, true, false},
        {"calloff_before_type", false, false, true},    {"calloff_while_typing", false, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file("hangs.pid"));
        decodeapart::CCallOff callOff;
        const auto stop = [&] {
            if (c.programEnds)
                decodeapart::EndAll();
            else
                callOff.End();
        };
        if (!c.whileReading)
            stop();
        pid_t helper = 0;
        std::thread stopper([&] {
            if (c.whileReading && (helper = stoppinghelper::Started(m_dir.path(), "hangs")) > 0)
                stop();
        });
        QString failure;
        decodeapart::Fault fault = decodeapart::Fault::None;
        {
            const decodeapart::CCallOff::CWithin within(callOff);
            fault = readUnanswered(picture, c.fileType, &failure);
        }
        stopper.join();
        EXPECT_EQ(fault, c.programEnds ? decodeapart::Fault::Ending : decodeapart::Fault::CalledOff);
        EXPECT_EQ(failure, c.programEnds ? ending : calledOff);
        EXPECT_EQ(decodeapart::Ending(), c.programEnds);
        if (c.whileReading) {
            ASSERT_GT(helper, 0) << "the helper started";
            EXPECT_NE(::kill(helper, 0), 0) << "the helper is ended";
        } else {
            EXPECT_FALSE(QFileInfo::exists(file("hangs.pid"))) << "no helper was started";
        }
        // the request declined: files are read again
        decodeapart::Resume();
    }
    // a load while the program ends names the file, as one that can be loaded again
    decodeapart::EndAll();
    MessageLog log;
    EXPECT_EQ(loadWithHelper(decodeapart::HelperPath(), picture), nullptr);
    decodeapart::Resume();
    EXPECT_EQ(log.count("hangs.png: " + ending, MESSAGE_ERROR), 1);
    EXPECT_FALSE(log.has("Der Bilddecoder"));
}

// A termination request declined at once after the program killed a helper for it (here on the reading
// thread, the moment the kill is done, before the read looks why its helper ended): the file is still told
// as one the program's end left unread, which can be loaded again, not as one its helper crashed on (a
// signal 9 the program sent itself). So for a decode whose helper hangs before it says a word, one whose
// helper falls silent in the pixels that follow the description, and the question of a file's format.
TEST_P(DecodeApartForms, ATerminationDeclinedRightAfterTheKillStillLeavesTheFileUnread) {
    const QString ending =
        "Das Programm sollte beendet werden; die Datei wurde nicht gelesen und kann erneut geladen werden.";
    const QString picture = file("hangs.png");
    ASSERT_TRUE(modeltest::writeImage(picture, testimg::colourRamp(23, 9), FIF_PNG, false));
    // a helper that sends the description and 3 of its 16 bytes of pixels, says so and falls silent
    const QString silent = file("silent");
    const QByteArray says = "echo $$ > '" + QFile::encodeName(file("hangs.part")) + "'; mv '" +
                            QFile::encodeName(file("hangs.part")) + "' '" +
                            QFile::encodeName(file("hangs.pid")) + "'";
    ASSERT_TRUE(modeltest::writeBytes(silent, "#!/bin/sh\n" +
                                                  QByteArray::fromStdString(followingPicture("abc")) + "; " +
                                                  says + "; exec sleep 600\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(silent).constData(), 0755), 0);
    const QString hangs = stoppinghelper::Write(m_dir.path());
    struct SRestore {
        QString helper;
        decodeapart::StopHook hook;
        ~SRestore() {
            decodeapart::SetStopHookForTest(hook);
            decodeapart::Resume();
            decodeapart::SetHelperForTest(helper);
        }
    } restore{decodeapart::SetHelperForTest(hangs),
              // the photographer declines the end: right after the kill, on the reading thread
              decodeapart::SetStopHookForTest([](decodeapart::Fault) { decodeapart::Resume(); })};
    // a helper that does not stop hangs the case for no more than this
    shortenHangsIn(m_dir.path(), 120.0);
    const struct {
        const char* name;
        QString helper;
        bool fileType; // the question of the file's format, else a decode
    } cases[] = {{"decode", hangs, false}, {"pixels", silent, false}, {"type", hangs, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file("hangs.pid"));
        decodeapart::SetHelperForTest(c.helper);
        pid_t helper = 0;
        std::thread terminate([&] {
            if ((helper = stoppinghelper::Started(m_dir.path(), "hangs")) > 0)
                decodeapart::EndAll();
        });
        QString failure;
        const decodeapart::Fault fault = readUnanswered(picture, c.fileType, &failure);
        terminate.join();
        ASSERT_GT(helper, 0) << "the helper started";
        EXPECT_FALSE(decodeapart::Ending()) << "the end was declined";
        EXPECT_EQ(fault, decodeapart::Fault::Ending);
        EXPECT_EQ(failure, ending);
        EXPECT_NE(::kill(helper, 0), 0) << "the helper is ended";
    }
}

// Two readers at once, each waiting on its helper: the one whose reads are called off has its answer at
// once, its helper ended, while the other's helper works on and gives its picture; the program does not
// end. A read asked for under a call-off that has ended fails at once, without a helper; one outside it
// reads as usual.
TEST_P(DecodeApartForms, ACallOffEndsItsOwnReadsAndNoOther) {
    const QString held = file("held.png"), hangs = file("hangs.png");
    ASSERT_TRUE(modeltest::writeImage(held, testimg::colourRamp(37, 11), FIF_PNG, false));
    ASSERT_TRUE(modeltest::writeImage(hangs, testimg::colourRamp(19, 5), FIF_PNG, false));
    // the other reader, let go and waited for however the test ends
    struct SOtherReader {
        QString folder, helper;
        std::thread thread;
        ~SOtherReader() {
            stoppinghelper::Release(folder);
            if (thread.joinable())
                thread.join();
            decodeapart::SetHelperForTest(helper);
        }
    } other{m_dir.path(), decodeapart::SetHelperForTest(stoppinghelper::Write(m_dir.path())), {}};
    shortenHangsIn(m_dir.path(), 120.0);
    unsigned heldWidth = 0;
    QString heldFailure = "not read";
    other.thread = std::thread([&] {
        testimg::Bitmap bitmap(
            decodeapart::Decode(FIF_PNG, QFile::encodeName(held), 0, nullptr, &heldFailure));
        heldWidth = bitmap ? FreeImage_GetWidth(bitmap.get()) : 0u;
    });
    const pid_t heldHelper = stoppinghelper::Started(m_dir.path(), "held");
    ASSERT_GT(heldHelper, 0);
    decodeapart::CCallOff callOff;
    pid_t hanging = 0;
    std::thread reader([&] {
        if ((hanging = stoppinghelper::Started(m_dir.path(), "hangs")) > 0)
            callOff.End();
    });
    decodeapart::Fault fault = decodeapart::Fault::None;
    {
        const decodeapart::CCallOff::CWithin within(callOff);
        testimg::Bitmap bitmap(
            decodeapart::Decode(FIF_PNG, QFile::encodeName(hangs), 0, nullptr, nullptr, &fault));
        EXPECT_EQ(bitmap.get(), nullptr);
    }
    reader.join();
    EXPECT_EQ(fault, decodeapart::Fault::CalledOff);
    ASSERT_GT(hanging, 0);
    EXPECT_NE(::kill(hanging, 0), 0) << "the called-off read's helper is ended";
    EXPECT_EQ(::kill(heldHelper, 0), 0) << "the other reader's helper works on";
    EXPECT_FALSE(decodeapart::Ending());
    stoppinghelper::Release(m_dir.path());
    other.thread.join();
    EXPECT_EQ(heldWidth, 37u);
    EXPECT_TRUE(heldFailure.isEmpty()) << heldFailure.toStdString();

    // after its end: at once, and no helper is started; outside it a file reads as before
    QFile log(file("starts.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const int starts = log.readAll().count('\n');
    log.close();
    {
        const decodeapart::CCallOff::CWithin within(callOff);
        EXPECT_EQ(decodeapart::FileType(QFile::encodeName(held), nullptr, &fault), FIF_UNKNOWN);
        EXPECT_EQ(fault, decodeapart::Fault::CalledOff);
    }
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count('\n'), starts);
    log.close();
    EXPECT_EQ(decodeapart::FileType(QFile::encodeName(held), nullptr, &fault), FIF_PNG);
    EXPECT_EQ(fault, decodeapart::Fault::None);
}

// Every header the size check reads with the library is read by a helper (the program's own reading of a
// JPEG's header suffices where the loader wants no metadata of it), and the helper is started with glibc's
// heap checks only where this system has them (else every start prints the loader's error).
TEST_P(DecodeApartForms, EveryHeaderIsReadByAHelper) {
    const QString log = file("started.log");
    const QString wrapper = file("wrapper");
    // each start: the flags it was given and the library it was started with
    ASSERT_TRUE(modeltest::writeBytes(
        wrapper, "#!/bin/sh\nprintf '%s %s\\n' \"$3\" \"${LD_PRELOAD-}\" >> '" + QFile::encodeName(log) +
                     "'\nexec '" + QFile::encodeName(decodeapart::HelperPath()) + "' \"$@\"\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(wrapper).constData(), 0755), 0);
    struct Case {
        const char* name;
        FREE_IMAGE_FORMAT format;
        bool planes;     // the loader decodes JPEGs into planes, with their metadata
        int headerReads; // reads of the header alone
    };
    const Case cases[] = {
        {"light.tif", FIF_TIFF, false, 1},
        {"light.png", FIF_PNG, false, 1},
        {"planes.jpg", FIF_JPEG, true, 1},
        {"plain.jpg", FIF_JPEG, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(modeltest::writeImage(file(c.name), testimg::colourRamp(45, 30), c.format, false));
        QFile::remove(log);
        const QString previous = decodeapart::SetHelperForTest(wrapper);
        CImageLoader loader;
        if (c.planes)
            loader.SetPlaneFilter([](unsigned, unsigned) { return true; });
        loader.Enqueue(file(c.name), true);
        loader.Load();
        decodeapart::SetHelperForTest(previous);
        testimg::Bitmap bitmap(loader.GetBitmap(0));
        ASSERT_NE(bitmap.get(), nullptr);
        EXPECT_EQ(FreeImage_GetWidth(bitmap.get()), 45u);
        QFile started(log);
        ASSERT_TRUE(started.open(QIODevice::ReadOnly));
        int headerReads = 0, starts = 0;
        for (const QByteArray& line : started.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            ++starts;
            const QList<QByteArray> fields = line.split(' ');
            headerReads += fields[0].toInt() & FIF_LOAD_NOPIXELS ? 1 : 0;
            const QString preloaded = QString::fromLocal8Bit(fields.value(1));
            EXPECT_TRUE(preloaded.isEmpty() || QFileInfo(preloaded).isFile()) << preloaded.toStdString();
        }
        EXPECT_GE(starts, 1);
        EXPECT_EQ(headerReads, c.headerReads);
    }
}

// The record of the helpers that served a thread's decodes keeps the last eight of them, in order: a thread
// that lives long (the window's) does not gather one for every decode it ever ran.
TEST_P(DecodeApartForms, AThreadKeepsNoRecordOfEveryHelperItEverUsed) {
    const QString picture = file("small.png");
    ASSERT_TRUE(modeltest::writeImage(picture, testimg::colourRamp(9, 7), FIF_PNG, false));
    std::vector<std::pair<int, bool>> served; // the helper of each decode, as the record had it then
    for (int k = 0; k < 20; ++k) {
        testimg::Bitmap bitmap(decodeapart::Decode(FIF_PNG, QFile::encodeName(picture), 0, nullptr, nullptr));
        ASSERT_NE(bitmap.get(), nullptr);
        const std::vector<std::pair<int, bool>> helpers = decodeapart::HelpersOfThreadForTest();
        ASSERT_FALSE(helpers.empty());
        served.push_back(helpers.back());
    }
    std::set<int> helpers;
    for (const auto& [pid, ahead] : served)
        helpers.insert(pid);
    EXPECT_EQ(helpers.size(), served.size()); // a helper of its own for each decode
    const std::vector<std::pair<int, bool>> lastEight(served.end() - 8, served.end());
    EXPECT_EQ(decodeapart::HelpersOfThreadForTest(), lastEight);
}

INSTANTIATE_TEST_SUITE_P(BothForms, DecodeApartForms,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         testimg::formName);

} // namespace
