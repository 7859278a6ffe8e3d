#pragma once
// What the decoder helper and the program say to each other. The helper writes records to its standard
// output: the size a header claims, each message of the image library, and at the end the decoded
// bitmap's description (type, size, layout, palette, colour profile and every metadata tag) while its
// pixels go into the shared memory the program handed it, or follow the description on the output. The
// program reads those records as they come (SHelperSaid) and builds the bitmap of them (Build). Plain C++
// and the image library only: the helper links nothing else.

#include <FreeImage.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The library's allocation of a bitmap with or without pixels, which its header leaves out.
extern "C" FIBITMAP* DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width,
                                                            int height, int bpp, unsigned red_mask,
                                                            unsigned green_mask, unsigned blue_mask);

namespace decoderwire {

/// The record kinds, one byte each, followed by the payload's length (4 bytes) and the payload.
enum Kind : char {
    kClaim = 'C',    ///< the header's width and height (4 bytes each), before the pixels are decoded
    kMessage = 'M',  ///< a message of the image library: its format (4 bytes), then the text
    kBitmap = 'B',   ///< the decoded bitmap's description (see Describe); its pixels are in shared memory
                     ///< unless they follow it (kPixelsFollow)
    kNothing = 'N',  ///< the library gave no bitmap
    kNoMemory = 'O', ///< the library gave no bitmap: the decode needed more memory than it may take (an
                     ///< allocation of the library's failed under the helper's memory limit)
    kRequest = 'R',  ///< to a helper started ahead: the file, format, flags and memory limit (see Request)
    kTaken = 'T',    ///< a helper started ahead has its request and decodes now
    kPixelsFollow = 'P', ///< before the bitmap: its pixels follow its description on the output, not in
                         ///< shared memory
    kFileType = 'F', ///< the file's format as the library tells it by its content (4 bytes), when asked for
                     ///< with the format FIF_UNKNOWN instead of a decode (kNoMemory instead when an
                     ///< allocation failed while the library looked)
};

/// The file descriptor the helper finds its shared memory under.
constexpr int kSharedMemoryDescriptor = 3;

/// One record as it goes over the pipe.
std::string Record(Kind kind, const std::string& payload);
/// The first whole record at the start of buffer: its kind and payload, and the bytes it took (0: the
/// buffer holds no whole record yet).
size_t NextRecord(const std::string& buffer, Kind* kind, std::string* payload);

void PutNumber(std::string& out, uint64_t value, int bytes);

/// What a helper started ahead is asked to decode, as a record's payload.
struct SRequest {
    std::string path;
    int32_t format = 0;
    int32_t flags = 0;
    uint64_t memoryLimit = 0; ///< bytes; 0: none
};
std::string Request(const SRequest& request);
/// The request a payload carries; false when it does not hold together.
bool ReadRequest(const std::string& payload, SRequest* request);
/// Reads a number of that many bytes at pos and moves pos past it; false past the end.
bool GetNumber(const std::string& in, size_t& pos, int bytes, uint64_t* value);

/// Everything of a bitmap but its pixels, which start that many bytes into the shared memory.
std::string Describe(FIBITMAP* bitmap, uint64_t pixelsAt);
/// Writes bytes of memory into the shared memory at that offset (or reads them from there), all of them:
/// false when it could not.
bool MoveAt(int fd, char* memory, uint64_t bytes, uint64_t at, bool writing);
/// Called for each message of the image library the helper passes on, in order.
using MessageHandler = void (*)(FREE_IMAGE_FORMAT format, const char* message);

/// What the records on a helper's output said so far, read piece by piece as they come.
struct SHelperSaid {
    /// ahead: the helper was started ahead of its file and says first that it has its request.
    explicit SHelperSaid(bool ahead = false, MessageHandler onMessage = nullptr)
        : ahead(ahead), onMessage(onMessage) {}
    /// Reads the next bytes of the output. False when the helper is to be heard no more: started ahead,
    /// it said something else before it had its request (stray), or it began a record longer than any a
    /// helper writes or named a file's format the library does not have (garbled).
    bool Read(const char* bytes, size_t size);
    /// Whether the picture's description has come and its pixels follow it on the output; then the bytes
    /// read after it are the first of the pixels (early), and Read takes every further byte as pixels.
    bool PixelsNow() const { return described && follow; }

    bool ahead;
    MessageHandler onMessage;
    bool taken = false;   // a helper started ahead said it has its request
    bool stray = false;   // a helper started ahead said something else first
    bool garbled = false; // a record longer than any a helper writes began, or a format the library has not
    bool claimed = false; // the header's size came
    uint64_t width = 0, height = 0;
    bool described = false; // the picture was described
    bool nothing = false;   // the library gave no picture
    bool noMemory = false;  // the library gave no picture: its decode needed more memory than it may take
    bool follow = false;    // the pixels follow the description on the output
    bool typed = false;     // the file's format came (asked for instead of a decode)
    FREE_IMAGE_FORMAT type = FIF_UNKNOWN;
    std::string description;
    std::string early;   // the first of the pixels
    std::string pending; // the start of a record not yet whole
};

/// Bytes of one value of a metadata tag of that type, for every type the library's header defines; 0 for
/// FIDT_NOTYPE (a tag without values) and for a number that is no type of the library's. Takes the type as a
/// number: one read from a helper, or from a tag whose type nobody checked, is no value of the enum.
unsigned ValueWidth(uint64_t type);

/// How much of a picture's metadata the program shows as text: the first rows of each model, of a long list
/// its first values (numbers), of a text or a value of no stated type its first bytes.
constexpr unsigned kShownRows = 500;
constexpr unsigned kShownValues = 100;
constexpr unsigned kShownCharacters = 1000;

/// Whether the program shows the tags of that metadata model as text (the metadata window's tables).
bool ShownModel(int model);

/// The texts of a picture's tags travel with it in the custom metadata model, under the tag's model and key
/// (TextKey): the image library's text of the tag's value as an ASCII tag, or a tag of no type and no value
/// where the library could not make one. The helper makes them (a fault of the library's text code costs that
/// text alone there); the program only reads them back (ShownText), never the library's text code.
std::string TextKey(int model, const std::string& key);
/// The longest key of a tag that gets a text: its text's key stays within what a helper may send.
constexpr size_t kLongestTextedKey = 4000;

/// What ShownText found of a tag's text.
enum class TextState {
    Shown,  ///< the text came with the picture
    Failed, ///< the library failed on the value: its text could not be made
    Missing ///< no text came with the picture for the tag
};
/// The text that came with the picture for a tag of one of its models, read within its bytes (up to its first
/// zero byte); empty unless the state is TextState::Shown.
std::string ShownText(FIBITMAP* bitmap, int model, FITAG* tag, TextState* state);

/// The metadata model under which the library's text code is handed a tag, so that it reads nothing but the
/// tag's own bytes: the library words some Exif tags by their number (an orientation, a flash mode, an
/// exposure time), reading their value as the type the Exif standard gives them; a tag of that number with
/// another type is handed over as one of the interoperability model, whose text is its plain values. -1: the
/// library is not handed the tag at all, for it has no value (a count of 0), whose text is empty.
int TextModel(int model, uint64_t id, uint64_t type, uint64_t count, uint64_t length);

/// Why Build made no bitmap of a description.
enum class Refusal {
    None,       ///< it was built
    Layout,     ///< a layout the library does not make, or pixels of another length than its rows need
    Memory,     ///< the program's memory could not hold the bitmap
    Pixels,     ///< its pixels could not be read whole
    Description ///< the rest of the description (palette, transparency, colour profile, metadata) does not
                ///< hold together (a tag of a type the library does not define, whose values are not its
                ///< count, or whose key or description is no short text), or the library refused a part of
                ///< it (a colour profile it did not keep)
};

/// Bytes the pixels of a described bitmap take in shared memory (its pitch times its height; 0 for a
/// header without pixels) and where they start; false when the description cannot be read.
bool PixelBytes(const std::string& description, uint64_t* bytes, uint64_t* pixelsAt);
/// A bitmap built from its description, its pixels (bytes long, as PixelBytes said) read from the shared
/// memory into the library's own allocation; null when the description does not hold together, the library
/// refuses a part of it or the memory is short (refusal, when given, says which).
FIBITMAP* Build(const std::string& description, int sharedMemory, uint64_t bytes, Refusal* refusal = nullptr);
/// A bitmap built from its description, its pixels (bytes long) filled in by fill, which is handed the
/// library's own allocation of them. Null when the description does not hold together, the library refuses a
/// part of it or fill fails (refusal, when given, says which).
FIBITMAP* Build(const std::string& description, uint64_t bytes,
                const std::function<bool(char*, uint64_t)>& fill, Refusal* refusal = nullptr);

} // namespace decoderwire
