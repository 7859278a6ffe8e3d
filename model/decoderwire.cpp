#include "decoderwire.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include <unistd.h>

namespace decoderwire {

namespace {

void putText(std::string& out, const char* text) {
    const size_t length = text ? std::strlen(text) : 0;
    PutNumber(out, length, 4);
    out.append(text ? text : "", length);
}

bool getText(const std::string& in, size_t& pos, std::string* text) {
    uint64_t length = 0;
    if (!GetNumber(in, pos, 4, &length) || length > in.size() - pos)
        return false;
    text->assign(in, pos, size_t(length));
    pos += size_t(length);
    return true;
}

// The metadata models the library keeps, in its order.
constexpr int kFirstModel = FIMD_COMMENTS, kLastModel = FIMD_EXIF_RAW;

// Writes the tags of a model in the library's order. The library's walk starts again from the first tag at
// every step, so that a model of n tags costs n²/2 steps, and its maker-note reader splits a list into a tag
// a value (a Canon maker note of 30,000 values took seconds): the tags are taken from a copy of the metadata
// instead, each removed once written, so that the first one is always the next. The animation model, which
// the library does not copy, holds a few tags of its own and is walked. The library hands out a walk with
// a stray tag for a model without tags: only as many tags as it counts are taken.
void putTags(std::string& out, FIBITMAP* bitmap, FIBITMAP* copy, int model) {
    const FREE_IMAGE_MDMODEL m = FREE_IMAGE_MDMODEL(model);
    FIBITMAP* from = model == FIMD_ANIMATION || !copy ? bitmap : copy;
    const size_t countAt = out.size();
    PutNumber(out, 0, 4);
    uint64_t written = 0;
    const auto put = [&out, &written](FITAG* t) {
        putText(out, FreeImage_GetTagKey(t));
        putText(out, FreeImage_GetTagDescription(t));
        PutNumber(out, FreeImage_GetTagID(t), 2);
        PutNumber(out, FreeImage_GetTagType(t), 2);
        PutNumber(out, FreeImage_GetTagCount(t), 4);
        const DWORD length = FreeImage_GetTagValue(t) ? FreeImage_GetTagLength(t) : 0;
        PutNumber(out, length, 4);
        out.append(static_cast<const char*>(FreeImage_GetTagValue(t)), length);
        ++written;
    };
    const unsigned count = FreeImage_GetMetadataCount(m, from);
    FITAG* tag = nullptr;
    if (from == bitmap) {
        FIMETADATA* walk = count ? FreeImage_FindFirstMetadata(m, bitmap, &tag) : nullptr;
        if (walk) {
            do
                put(tag);
            while (written < count && FreeImage_FindNextMetadata(walk, &tag));
            FreeImage_FindCloseMetadata(walk);
        }
    } else {
        for (unsigned left = count; left > 0 && FreeImage_GetMetadataCount(m, copy) == left; --left) {
            FIMETADATA* walk = FreeImage_FindFirstMetadata(m, copy, &tag);
            if (!walk)
                break;
            FreeImage_FindCloseMetadata(walk);
            put(tag);
            const std::string key = FreeImage_GetTagKey(tag) ? FreeImage_GetTagKey(tag) : "";
            FreeImage_SetMetadata(m, copy, key.c_str(), nullptr);
        }
    }
    for (int i = 0; i < 4; ++i)
        out[countAt + size_t(i)] = char((written >> (8 * i)) & 0xFF);
}

} // namespace

std::string Record(Kind kind, const std::string& payload) {
    std::string out(1, kind);
    PutNumber(out, payload.size(), 4);
    return out + payload;
}

size_t NextRecord(const std::string& buffer, Kind* kind, std::string* payload) {
    size_t pos = 1;
    uint64_t length = 0;
    if (buffer.empty() || !GetNumber(buffer, pos, 4, &length) || length > buffer.size() - pos)
        return 0;
    *kind = Kind(buffer[0]);
    payload->assign(buffer, pos, size_t(length));
    return pos + size_t(length);
}

void PutNumber(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

namespace {

// A format of the library's as a helper's record numbers it; false for a number that is none (the enum
// holds no other value).
bool libraryFormat(uint64_t number, FREE_IMAGE_FORMAT* format) {
    const int32_t n = int32_t(uint32_t(number));
    if (n < FIF_UNKNOWN || n > FIF_JXR)
        return false;
    *format = FREE_IMAGE_FORMAT(n);
    return true;
}

} // namespace

// No record of a helper is longer: a picture's description with its metadata and colour profile stays far
// below it. A longer one is no helper's (or the library ran astray in it) and is not waited for.
constexpr uint64_t kLongestRecord = uint64_t(256) << 20;

bool SHelperSaid::Read(const char* bytes, size_t size) {
    if (PixelsNow()) {
        early.append(bytes, size);
        return true;
    }
    pending.append(bytes, size);
    Kind kind;
    std::string payload;
    while (const size_t used = NextRecord(pending, &kind, &payload)) {
        pending.erase(0, used);
        if (ahead && !taken) {
            // a helper started ahead says first that it has its request: anything else is not its answer
            // to this file
            stray = kind != kTaken;
            if (stray)
                return false;
            taken = true;
            continue;
        }
        size_t pos = 0;
        uint64_t a = 0, b = 0;
        if (kind == kClaim && GetNumber(payload, pos, 4, &a) && GetNumber(payload, pos, 4, &b)) {
            claimed = true;
            width = a;
            height = b;
        } else if (kind == kMessage && GetNumber(payload, pos, 4, &a) && onMessage) {
            // a message is told whatever format it names
            FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
            libraryFormat(a, &format);
            onMessage(format, payload.c_str() + 4);
        } else if (kind == kPixelsFollow) {
            follow = true;
        } else if (kind == kBitmap) {
            description = std::move(payload);
            described = true;
            if (follow) {
                early = std::move(pending); // what comes after it are the pixels
                pending.clear();
                return true;
            }
        } else if (kind == kNothing) {
            nothing = true;
        } else if (kind == kNoMemory) {
            noMemory = true;
        } else if (kind == kFileType && GetNumber(payload, pos, 4, &a)) {
            // a format the library does not have is no answer of the library's
            garbled = !libraryFormat(a, &type);
            if (garbled)
                return false;
            typed = true;
        }
    }
    size_t pos = 1;
    uint64_t length = 0;
    garbled = GetNumber(pending, pos, 4, &length) && length > kLongestRecord;
    return !garbled;
}

bool GetNumber(const std::string& in, size_t& pos, int bytes, uint64_t* value) {
    if (pos > in.size() || in.size() - pos < size_t(bytes))
        return false;
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= uint64_t(static_cast<unsigned char>(in[pos + size_t(i)])) << (8 * i);
    pos += size_t(bytes);
    *value = v;
    return true;
}

std::string Request(const SRequest& request) {
    std::string out;
    putText(out, request.path.c_str());
    PutNumber(out, uint32_t(request.format), 4);
    PutNumber(out, uint32_t(request.flags), 4);
    PutNumber(out, request.memoryLimit, 8);
    return out;
}

bool ReadRequest(const std::string& payload, SRequest* request) {
    size_t pos = 0;
    uint64_t format = 0, flags = 0;
    if (!getText(payload, pos, &request->path) || !GetNumber(payload, pos, 4, &format) ||
        !GetNumber(payload, pos, 4, &flags) || !GetNumber(payload, pos, 8, &request->memoryLimit) ||
        pos != payload.size() || request->path.find('\0') != std::string::npos)
        return false;
    request->format = int32_t(uint32_t(format));
    request->flags = int32_t(uint32_t(flags));
    return true;
}

std::string Describe(FIBITMAP* bitmap, uint64_t pixelsAt) {
    std::string out;
    const bool pixels = FreeImage_HasPixels(bitmap) != FALSE;
    PutNumber(out, pixels ? 1 : 0, 1);
    PutNumber(out, FreeImage_GetImageType(bitmap), 4);
    PutNumber(out, FreeImage_GetWidth(bitmap), 4);
    PutNumber(out, FreeImage_GetHeight(bitmap), 4);
    PutNumber(out, FreeImage_GetBPP(bitmap), 4);
    PutNumber(out, FreeImage_GetPitch(bitmap), 4);
    PutNumber(out, pixelsAt, 8);
    PutNumber(out, FreeImage_GetRedMask(bitmap), 4);
    PutNumber(out, FreeImage_GetGreenMask(bitmap), 4);
    PutNumber(out, FreeImage_GetBlueMask(bitmap), 4);
    PutNumber(out, FreeImage_GetDotsPerMeterX(bitmap), 4);
    PutNumber(out, FreeImage_GetDotsPerMeterY(bitmap), 4);
    const unsigned colours = FreeImage_GetPalette(bitmap) ? FreeImage_GetColorsUsed(bitmap) : 0;
    PutNumber(out, colours, 4);
    out.append(reinterpret_cast<const char*>(FreeImage_GetPalette(bitmap)), colours * sizeof(RGBQUAD));
    const unsigned transparent = FreeImage_GetTransparencyCount(bitmap);
    PutNumber(out, FreeImage_IsTransparent(bitmap) ? 1 : 0, 1);
    PutNumber(out, transparent, 4);
    out.append(reinterpret_cast<const char*>(FreeImage_GetTransparencyTable(bitmap)), transparent);
    RGBQUAD background = {};
    const bool hasBackground = FreeImage_GetBackgroundColor(bitmap, &background) != FALSE;
    PutNumber(out, hasBackground ? 1 : 0, 1);
    out.append(reinterpret_cast<const char*>(&background), sizeof(background));
    const FIICCPROFILE* profile = FreeImage_GetICCProfile(bitmap);
    PutNumber(out, profile->flags, 2);
    PutNumber(out, profile->size, 4);
    out.append(static_cast<const char*>(profile->data), profile->data ? profile->size : 0);
    FIBITMAP* copy = FreeImage_AllocateHeaderT(FALSE, FIT_BITMAP, 1, 1, 24, 0, 0, 0);
    if (copy)
        FreeImage_CloneMetadata(copy, bitmap);
    for (int model = kFirstModel; model <= kLastModel; ++model)
        putTags(out, bitmap, copy, model);
    if (copy)
        FreeImage_Unload(copy);
    return out;
}

namespace {

struct Layout {
    bool pixels = false;
    uint64_t type = 0, width = 0, height = 0, bpp = 0, pitch = 0, at = 0, red = 0, green = 0, blue = 0;
};

// Whether the library keeps pictures of that type at that depth (it would allocate another depth's).
bool libraryDepth(uint64_t type, uint64_t bpp) {
    switch (type) {
    case FIT_BITMAP: return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    case FIT_UINT16:
    case FIT_INT16: return bpp == 16;
    case FIT_UINT32:
    case FIT_INT32:
    case FIT_FLOAT: return bpp == 32;
    case FIT_DOUBLE:
    case FIT_RGBA16: return bpp == 64;
    case FIT_RGB16: return bpp == 48;
    case FIT_RGBF: return bpp == 96;
    case FIT_COMPLEX:
    case FIT_RGBAF: return bpp == 128;
    default: return false;
    }
}

bool readLayout(const std::string& in, size_t& pos, Layout* l) {
    uint64_t pixels = 0;
    const bool ok = GetNumber(in, pos, 1, &pixels) && GetNumber(in, pos, 4, &l->type) &&
                    GetNumber(in, pos, 4, &l->width) && GetNumber(in, pos, 4, &l->height) &&
                    GetNumber(in, pos, 4, &l->bpp) && GetNumber(in, pos, 4, &l->pitch) &&
                    GetNumber(in, pos, 8, &l->at) && GetNumber(in, pos, 4, &l->red) &&
                    GetNumber(in, pos, 4, &l->green) && GetNumber(in, pos, 4, &l->blue);
    l->pixels = pixels != 0;
    // a depth the library keeps its type at, and the rows of a picture with pixels as long as the library
    // makes them for its width and depth: else it is no bitmap of the library's (and a width or a depth the
    // rows do not have would be allocated)
    const bool sized = l->width <= 0x7FFFFFFF && libraryDepth(l->type, l->bpp);
    return ok && sized && (!l->pixels || l->pitch == ((l->width * l->bpp + 7) / 8 + 3) / 4 * 4);
}

} // namespace

bool MoveAt(int fd, char* memory, uint64_t bytes, uint64_t at, bool writing) {
    for (uint64_t done = 0; done < bytes;) {
        const ssize_t n = writing ? ::pwrite(fd, memory + done, size_t(bytes - done), off_t(at + done))
                                  : ::pread(fd, memory + done, size_t(bytes - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += uint64_t(n);
    }
    return true;
}

bool PixelBytes(const std::string& description, uint64_t* bytes, uint64_t* pixelsAt) {
    size_t pos = 0;
    Layout l;
    if (!readLayout(description, pos, &l))
        return false;
    *bytes = l.pixels ? l.pitch * l.height : 0;
    *pixelsAt = l.at;
    return true;
}

namespace {

// Whether a layout holds together before anything is allocated for it: a type the library knows with its
// depth, a size of at least a pixel that the library can count, rows as long as the library makes them
// (whole bytes, on four bytes' borders), pixels of bytes that are their rows times their height (none for a
// header) and no more than the machine's memory.
bool sound(const Layout& l, uint64_t bytes) {
    constexpr uint64_t kMostSide = 0x7FFFFFFF;
    if (!libraryDepth(l.type, l.bpp) || l.width < 1 || l.width > kMostSide ||
        l.height < 1 || l.height > kMostSide)
        return false;
    const uint64_t pitch = ((l.width * l.bpp + 7) / 8 + 3) / 4 * 4;
    if (l.pitch != pitch || pitch > 0xFFFFFFFFu)
        return false;
    if (!l.pixels)
        return bytes == 0;
    const uint64_t memory = uint64_t(::sysconf(_SC_PHYS_PAGES)) * uint64_t(::sysconf(_SC_PAGESIZE));
    return bytes == l.pitch * l.height && bytes <= memory;
}

// The rest of the description after the layout into the bitmap: resolution, palette, transparency,
// background, colour profile and metadata. False when it does not hold together or the library refuses a
// part of it.
bool describeInto(FIBITMAP* b, const std::string& in, size_t pos);

// The bitmap of a description, its pixels (bytes long) filled in by fill, in the library's own allocation;
// the description is checked before anything is allocated.
FIBITMAP* build(const std::string& in, uint64_t bytes, const std::function<bool(char*, const Layout&)>& fill,
                Refusal* refusal) {
    Refusal ignored = Refusal::None;
    Refusal& why = refusal ? *refusal : ignored;
    why = Refusal::Layout;
    size_t pos = 0;
    Layout l;
    if (!readLayout(in, pos, &l) || !sound(l, bytes))
        return nullptr;
    FIBITMAP* b = FreeImage_AllocateHeaderT(!l.pixels, FREE_IMAGE_TYPE(l.type), int(l.width), int(l.height),
                                            int(l.bpp), unsigned(l.red), unsigned(l.green), unsigned(l.blue));
    if (!b) {
        why = Refusal::Memory;
        return nullptr;
    }
    // the library's layout must be the helper's, row for row
    bool ok = FreeImage_GetImageType(b) == FREE_IMAGE_TYPE(l.type) && FreeImage_GetBPP(b) == l.bpp &&
              FreeImage_GetPitch(b) == l.pitch && (!l.pixels || FreeImage_GetBits(b));
    if (ok && l.pixels) {
        ok = fill(reinterpret_cast<char*>(FreeImage_GetBits(b)), l);
        why = ok ? why : Refusal::Pixels;
    }
    if (ok) {
        ok = describeInto(b, in, pos);
        why = ok ? Refusal::None : Refusal::Description;
    }
    if (!ok) {
        FreeImage_Unload(b);
        return nullptr;
    }
    return b;
}

} // namespace

FIBITMAP* Build(const std::string& in, int sharedMemory, uint64_t bytes, Refusal* refusal) {
    return build(
        in, bytes,
        [sharedMemory, bytes](char* bits, const Layout& l) {
            return MoveAt(sharedMemory, bits, bytes, l.at, false);
        },
        refusal);
}

FIBITMAP* Build(const std::string& in, uint64_t bytes, const std::function<bool(char*, uint64_t)>& fill,
                Refusal* refusal) {
    return build(
        in, bytes, [&fill, bytes](char* bits, const Layout&) { return fill(bits, bytes); }, refusal);
}

unsigned ValueWidth(uint64_t type) {
    switch (type) {
    case FIDT_BYTE:
    case FIDT_ASCII:
    case FIDT_SBYTE:
    case FIDT_UNDEFINED: return 1;
    case FIDT_SHORT:
    case FIDT_SSHORT: return 2;
    case FIDT_LONG:
    case FIDT_SLONG:
    case FIDT_FLOAT:
    case FIDT_IFD:
    case FIDT_PALETTE: return 4;
    case FIDT_RATIONAL:
    case FIDT_SRATIONAL:
    case FIDT_DOUBLE:
    case FIDT_LONG8:
    case FIDT_SLONG8:
    case FIDT_IFD8: return 8;
    default: return 0; // FIDT_NOTYPE, and numbers that are no type (15 among them)
    }
}

bool ShownModel(int model) {
    switch (model) {
    case FIMD_COMMENTS:
    case FIMD_EXIF_MAIN:
    case FIMD_EXIF_EXIF:
    case FIMD_EXIF_GPS:
    case FIMD_EXIF_MAKERNOTE:
    case FIMD_EXIF_INTEROP:
    case FIMD_IPTC:
    case FIMD_GEOTIFF: return true;
    default: return false;
    }
}

std::string TextKey(int model, const std::string& key) { return "Text " + std::to_string(model) + " " + key; }

std::string ShownText(FIBITMAP* bitmap, int model, FITAG* tag, TextState* state) {
    *state = TextState::Missing;
    const char* key = tag ? FreeImage_GetTagKey(tag) : nullptr;
    FITAG* text = nullptr;
    if (!bitmap || !key || !FreeImage_GetMetadata(FIMD_CUSTOM, bitmap, TextKey(model, key).c_str(), &text) ||
        !text)
        return std::string();
    // held as a number: a type nobody checked is no value of the enum
    const unsigned type = unsigned(FreeImage_GetTagType(text));
    if (type == FIDT_NOTYPE) {
        *state = TextState::Failed;
        return std::string();
    }
    const auto* value = static_cast<const char*>(FreeImage_GetTagValue(text));
    if (type != FIDT_ASCII || !value)
        return std::string();
    *state = TextState::Shown;
    const size_t length = FreeImage_GetTagLength(text);
    return std::string(value, size_t(std::find(value, value + length, '\0') - value));
}

namespace {

// The Exif tags the library words by their number (an orientation as "top, left side", an exposure time in
// seconds), with the type the Exif standard gives them, as which the library reads their first value: a short
// number, a byte, or a fraction (either sign). Tags it words only after checking their length, and all
// others, it tells as their plain values.
enum class Worded { None, Short, Byte, Fraction };

Worded wordedAs(uint64_t id) {
    switch (id) {
    case 0x0103: // Compression
    case 0x0112: // Orientation
    case 0x0128: // ResolutionUnit
    case 0x0213: // YCbCrPositioning
    case 0x8822: // ExposureProgram
    case 0x8827: // ISOSpeedRatings
    case 0x9207: // MeteringMode
    case 0x9208: // LightSource
    case 0x9209: // Flash
    case 0xA001: // ColorSpace
    case 0xA210: // FocalPlaneResolutionUnit
    case 0xA217: // SensingMethod
    case 0xA401: // CustomRendered
    case 0xA402: // ExposureMode
    case 0xA403: // WhiteBalance
    case 0xA405: // FocalLengthIn35mmFilm
    case 0xA406: // SceneCaptureType
    case 0xA407: // GainControl
    case 0xA408: // Contrast
    case 0xA409: // Saturation
    case 0xA40A: // Sharpness
    case 0xA40C: // SubjectDistanceRange
        return Worded::Short;
    case 0xA300: // FileSource
    case 0xA301: // SceneType
        return Worded::Byte;
    case 0x011A: // XResolution
    case 0x011B: // YResolution
    case 0x829A: // ExposureTime
    case 0x829D: // FNumber
    case 0x9102: // CompressedBitsPerPixel
    case 0x9201: // ShutterSpeedValue
    case 0x9202: // ApertureValue
    case 0x9203: // BrightnessValue
    case 0x9204: // ExposureBiasValue
    case 0x9205: // MaxApertureValue
    case 0x9206: // SubjectDistance
    case 0x920A: // FocalLength
    case 0xA20E: // FocalPlaneXResolution
    case 0xA20F: // FocalPlaneYResolution
        return Worded::Fraction;
    default: return Worded::None;
    }
}

} // namespace

int TextModel(int model, uint64_t id, uint64_t type, uint64_t count, uint64_t length) {
    // a tag without values: the library's text of any type starts with its first value
    if (count == 0 || length == 0 || ValueWidth(type) == 0)
        return -1;
    if (model != FIMD_EXIF_MAIN && model != FIMD_EXIF_EXIF)
        return model;
    bool standard = true;
    switch (wordedAs(id)) {
    case Worded::Short: standard = type == FIDT_SHORT; break;
    case Worded::Byte: standard = type == FIDT_BYTE || type == FIDT_UNDEFINED; break;
    case Worded::Fraction: standard = type == FIDT_RATIONAL || type == FIDT_SRATIONAL; break;
    case Worded::None: break;
    }
    return standard ? model : int(FIMD_EXIF_INTEROP);
}

namespace {

// The longest key and description of a tag a helper may send. The library's readers key a tag by its name (a
// few dozen characters; a PNG keyword has at most 79) and describe it by a sentence of their tables: 4 KiB
// leaves room for every one, while the program, which makes each tag a row of the metadata tables and copies
// it with every picture, keeps no megabytes of text under a tag's name.
constexpr size_t kLongestKey = 4096, kLongestTagDescription = 4096;

// Whether a tag a helper sent holds together, before any of it is handed to the library: the library checks
// a tag's count times its width against its bytes in 32 bits, so that 0x40000002 longs pass as 8 bytes and
// its first walk reads a billion values out of them; and it takes types it does not define (a width of 0).
// Its key and description are the C strings the library handed the helper, of bounded length. A tag without a
// type is what the library makes of a new tag: it may stand with no values, as the library would keep it,
// but with none to claim, since there is no width to check them by.
bool soundTag(const std::string& key, const std::string& description, uint64_t type, uint64_t values,
              const std::string& value) {
    if (key.size() > kLongestKey || description.size() > kLongestTagDescription ||
        key.find('\0') != std::string::npos || description.find('\0') != std::string::npos)
        return false;
    if (type == FIDT_NOTYPE)
        return values == 0 && value.empty();
    // values has 4 bytes and a width at most 8: the product cannot wrap in 64 bits
    const uint64_t width = ValueWidth(type);
    return width != 0 && values * width == uint64_t(value.size());
}

// A sound tag of the description (soundTag) into the bitmap's model, as the library keeps it. False when the
// library refuses it all the same: a refused tag would leave the model behind as a table without tags, whose
// walk hands out a tag that is none.
bool addTag(FIBITMAP* b, FREE_IMAGE_MDMODEL model, const std::string& key, const std::string& description,
            uint64_t id, uint64_t type, uint64_t values, const std::string& value) {
    FITAG* tag = FreeImage_CreateTag();
    if (!tag)
        return false;
    bool ok = FreeImage_SetTagKey(tag, key.c_str()) &&
              (description.empty() || FreeImage_SetTagDescription(tag, description.c_str())) &&
              FreeImage_SetTagID(tag, WORD(id)) && FreeImage_SetTagType(tag, FREE_IMAGE_MDTYPE(type)) &&
              FreeImage_SetTagCount(tag, DWORD(values)) && FreeImage_SetTagLength(tag, DWORD(value.size())) &&
              FreeImage_SetTagValue(tag, value.data()) && FreeImage_SetMetadata(model, b, key.c_str(), tag);
    FreeImage_DeleteTag(tag);
    // the library keeps a copy of its own under the key
    FITAG* kept = nullptr;
    return ok && FreeImage_GetMetadata(model, b, key.c_str(), &kept) && kept;
}

bool describeInto(FIBITMAP* b, const std::string& in, size_t pos) {
    bool ok = true;
    uint64_t dpmX = 0, dpmY = 0, colours = 0, transparent = 0, transparentCount = 0, hasBackground = 0;
    ok =
        ok && GetNumber(in, pos, 4, &dpmX) && GetNumber(in, pos, 4, &dpmY) && GetNumber(in, pos, 4, &colours);
    if (ok) {
        FreeImage_SetDotsPerMeterX(b, unsigned(dpmX));
        FreeImage_SetDotsPerMeterY(b, unsigned(dpmY));
        RGBQUAD* palette = FreeImage_GetPalette(b);
        const size_t size = size_t(colours) * sizeof(RGBQUAD);
        ok = colours == (palette ? FreeImage_GetColorsUsed(b) : 0) && in.size() - pos >= size;
        if (ok && size) {
            std::memcpy(palette, in.data() + pos, size);
            pos += size;
        }
    }
    ok = ok && GetNumber(in, pos, 1, &transparent) && GetNumber(in, pos, 4, &transparentCount) &&
         transparentCount <= 256 && in.size() - pos >= transparentCount;
    if (ok) {
        if (transparentCount)
            FreeImage_SetTransparencyTable(b, reinterpret_cast<BYTE*>(const_cast<char*>(in.data() + pos)),
                                           int(transparentCount));
        pos += size_t(transparentCount);
        FreeImage_SetTransparent(b, transparent ? TRUE : FALSE);
    }
    ok = ok && GetNumber(in, pos, 1, &hasBackground) && in.size() - pos >= sizeof(RGBQUAD);
    if (ok) {
        RGBQUAD background;
        std::memcpy(&background, in.data() + pos, sizeof(background));
        pos += sizeof(background);
        ok = !hasBackground || FreeImage_SetBackgroundColor(b, &background);
    }
    uint64_t profileFlags = 0, profileSize = 0;
    ok = ok && GetNumber(in, pos, 2, &profileFlags) && GetNumber(in, pos, 4, &profileSize) &&
         in.size() - pos >= profileSize;
    if (ok && profileSize) {
        // the library hands back its (empty) profile where it could not keep the data
        const FIICCPROFILE* profile =
            FreeImage_CreateICCProfile(b, const_cast<char*>(in.data() + pos), long(profileSize));
        ok = profile && profile->data && uint64_t(profile->size) == profileSize;
    }
    if (ok) {
        FIICCPROFILE* profile = FreeImage_GetICCProfile(b);
        ok = profile != nullptr;
        if (ok)
            profile->flags = WORD(profileFlags);
        pos += size_t(profileSize);
    }
    for (int model = kFirstModel; ok && model <= kLastModel; ++model) {
        uint64_t count = 0;
        ok = GetNumber(in, pos, 4, &count);
        for (uint64_t i = 0; ok && i < count; ++i) {
            std::string key, description, value;
            uint64_t id = 0, type = 0, values = 0;
            ok = getText(in, pos, &key) && getText(in, pos, &description) && GetNumber(in, pos, 2, &id) &&
                 GetNumber(in, pos, 2, &type) && GetNumber(in, pos, 4, &values) && getText(in, pos, &value);
            if (!ok)
                break;
            ok = soundTag(key, description, type, values, value) &&
                 addTag(b, FREE_IMAGE_MDMODEL(model), key, description, id, type, values, value);
        }
    }
    return ok;
}

} // namespace

} // namespace decoderwire
