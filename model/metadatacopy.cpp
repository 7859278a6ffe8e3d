#include "metadatacopy.h"

#include "decoderwire.h"

#include <string>

namespace metadatacopy {

namespace {

// The type of a GeoTIFF tag's field as libtiff writes it (matrices and parameters of doubles, the key
// directory of shorts, the parameters of text); 0 for a tag the coder does not write.
unsigned geoTiffType(unsigned id) {
    switch (id) {
    case 33550: // ModelPixelScale
    case 33920: // IntergraphMatrix
    case 33922: // ModelTiepoint
    case 34264: // ModelTransformation
    case 34736: // GeoDoubleParams
        return FIDT_DOUBLE;
    case 34735: // GeoKeyDirectory
        return FIDT_SHORT;
    case 34737: // GeoAsciiParams
        return FIDT_ASCII;
    default: return 0;
    }
}

// Whether a coder reads the tag within its bytes, by what it reads of that model.
bool writable(int model, FITAG* tag) {
    // held as numbers: a type nobody checked is no value of the enum
    const unsigned type = unsigned(FreeImage_GetTagType(tag));
    const uint64_t count = FreeImage_GetTagCount(tag), length = FreeImage_GetTagLength(tag);
    const void* value = FreeImage_GetTagValue(tag);
    if (!value || count == 0 || length == 0 || decoderwire::ValueWidth(type) == 0)
        return false;
    const char* key = FreeImage_GetTagKey(tag);
    switch (model) {
    case FIMD_COMMENTS:
    case FIMD_XMP: return type == FIDT_ASCII;
    case FIMD_EXIF_RAW: return length >= 6;
    case FIMD_EXIF_MAIN:
        if (type != FIDT_ASCII)
            return false;
        return !key || std::string(key) != "DateTime" ||
               ExifDate(static_cast<const char*>(value), size_t(length));
    case FIMD_GEOTIFF: return type == geoTiffType(FreeImage_GetTagID(tag));
    default: return true;
    }
}

} // namespace

bool ExifDate(const char* text, size_t length) {
    static const char form[] = "0000:00:00 00:00:00";
    constexpr size_t kDate = sizeof(form) - 1;
    // the coder reads the value as a C string: what stands after the date is left to it only as its end
    if (!text || length < kDate || (length > kDate && text[kDate] != '\0'))
        return false;
    for (size_t i = 0; i < kDate; ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (form[i] == '0' ? !digit : text[i] != form[i])
            return false;
    }
    return true;
}

void ForWriting(FIBITMAP* to, FIBITMAP* from) {
    if (!to || !from)
        return;
    FreeImage_CloneMetadata(to, from);
    // the texts the program shows of the source's tags are no metadata of the picture
    FreeImage_SetMetadata(FIMD_CUSTOM, to, nullptr, nullptr);
    // The tags are taken from a second copy, each removed once looked at, so that the first one is always the
    // next: the library's walk starts again from the first tag at every step, n²/2 steps for a model of n.
    FIBITMAP* looked = FreeImage_AllocateHeaderT(TRUE, FIT_BITMAP, 1, 1, 24, 0, 0, 0);
    if (!looked)
        return;
    FreeImage_CloneMetadata(looked, to);
    // the models the coders read values of
    for (const FREE_IMAGE_MDMODEL m :
         {FIMD_COMMENTS, FIMD_EXIF_MAIN, FIMD_XMP, FIMD_GEOTIFF, FIMD_EXIF_RAW}) {
        for (unsigned left = FreeImage_GetMetadataCount(m, looked); left > 0; --left) {
            FITAG* tag = nullptr;
            // the library hands out a walk with a stray tag for a model without tags: only one with tags is
            // walked
            FIMETADATA* walk = FreeImage_FindFirstMetadata(m, looked, &tag);
            if (!walk)
                break;
            FreeImage_FindCloseMetadata(walk);
            const std::string key = FreeImage_GetTagKey(tag) ? FreeImage_GetTagKey(tag) : "";
            if (!writable(int(m), tag))
                FreeImage_SetMetadata(m, to, key.c_str(), nullptr);
            FreeImage_SetMetadata(m, looked, key.c_str(), nullptr);
            if (FreeImage_GetMetadataCount(m, looked) != left - 1) {
                // a tag the library does not find by its key: the model is not written at all
                FreeImage_SetMetadata(m, to, nullptr, nullptr);
                break;
            }
        }
    }
    FreeImage_Unload(looked);
}

} // namespace metadatacopy
