#include "jpegplane.h"

#include "MP_largealloc.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// libjpeg's header needs size_t and FILE declared before it
#include <jpeglib.h>

namespace jpegplane {

namespace {

// Scan lines read per call: a few rows of 8-bit samples stay in the cache between libjpeg and the
// widening into the plane.
constexpr int kBatchRows = 16;

struct ErrorManager {
    jpeg_error_mgr pub; // first: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    int damageWarnings;
};

// An error never ends the process: the decode unwinds to its start and the library's own load takes over.
[[noreturn]] void onError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void onMessage(j_common_ptr info, int level) {
    if (level >= 0)
        return; // trace output
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    if (ReportsDamagedData(text))
        ++reinterpret_cast<ErrorManager*>(info->err)->damageWarnings;
    // a corrupt file can warn on every block: the console hears of the first warning only
    if (info->err->num_warnings == 0)
        std::printf("\n*** JPEG Format\n%s\n ***\n", text);
    ++info->err->num_warnings;
}

// Where the decoded pixel (x, y) goes: first + x * stepX + y * stepY, in pixels of the oriented plane.
struct Placement {
    std::ptrdiff_t first, stepX, stepY;
};

Placement placementOf(int orientation, unsigned width, unsigned height) {
    const std::ptrdiff_t w = std::ptrdiff_t(width), h = std::ptrdiff_t(height);
    // the oriented plane's row length: the stored width, or the stored height once turned by 90 degrees
    const std::ptrdiff_t row = orientation >= 5 && orientation <= 8 ? h : w;
    switch (orientation) {
    case 2: // mirrored left to right
        return {w - 1, -1, row};
    case 3: // turned by 180 degrees
        return {(h - 1) * row + w - 1, -1, -row};
    case 4: // mirrored top to bottom
        return {(h - 1) * row, 1, -row};
    case 5: // mirrored along the main diagonal
        return {0, row, 1};
    case 6: // turned clockwise by 90 degrees
        return {h - 1, row, -1};
    case 7: // mirrored along the other diagonal
        return {(w - 1) * row + h - 1, -row, -1};
    case 8: // turned anticlockwise by 90 degrees
        return {(w - 1) * row, -row, 1};
    default: return {0, 1, row};
    }
}

// Widens decoded rows (grey or RGB samples) into the plane.
void placeRows(const JSAMPLE* samples, int components, unsigned width, unsigned firstRow, unsigned rows,
               const Placement& place, unsigned short* plane) {
    for (unsigned r = 0; r < rows; ++r) {
        const JSAMPLE* src = samples + std::size_t(r) * width * unsigned(components);
        const std::ptrdiff_t base = place.first + std::ptrdiff_t(firstRow + r) * place.stepY;
        if (place.stepX == 1 && components == 3) {
            unsigned short* dst = plane + base * 3;
            for (unsigned i = 0; i < width * 3; ++i)
                dst[i] = static_cast<unsigned short>(src[i] << 8);
            continue;
        }
        for (unsigned x = 0; x < width; ++x) {
            unsigned short* dst = plane + (base + std::ptrdiff_t(x) * place.stepX) * 3;
            if (components == 3) {
                dst[0] = static_cast<unsigned short>(src[3 * x] << 8);
                dst[1] = static_cast<unsigned short>(src[3 * x + 1] << 8);
                dst[2] = static_cast<unsigned short>(src[3 * x + 2] << 8);
            } else {
                dst[0] = dst[1] = dst[2] = static_cast<unsigned short>(src[x] << 8);
            }
        }
    }
}

} // namespace

bool ReportsDamagedData(const char* message) {
    return message && (std::strncmp(message, "Premature end of JPEG file", 26) == 0 ||
                       std::strncmp(message, "Corrupt JPEG data", 17) == 0);
}

void OrientedSize(unsigned width, unsigned height, int orientation, unsigned* orientedWidth,
                  unsigned* orientedHeight) {
    const bool turned = orientation >= 5 && orientation <= 8;
    *orientedWidth = turned ? height : width;
    *orientedHeight = turned ? width : height;
}

// Only plain data lives in this function: a libjpeg error jumps back to its start past every frame
// between, so nothing here may need a destructor, and what the jump must see is volatile.
bool Decode(const char* path, int orientation, SPlane* plane) {
    if (!path || !plane)
        return false;
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = onError;
    errors.pub.emit_message = onMessage;
    errors.damageWarnings = 0;
    unsigned short* volatile pixels = nullptr;
    JSAMPLE* volatile samples = nullptr;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        std::free(pixels);
        std::free(samples);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);

    // the library's accurate load: integer DCT, fancy upsampling, its default colour conversion
    bool handled = info.data_precision == 8 && !info.arith_code;
    if (info.jpeg_color_space == JCS_GRAYSCALE)
        handled = handled && info.num_components == 1 && info.out_color_space == JCS_GRAYSCALE;
    else if (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB)
        handled = handled && info.num_components == 3 && info.out_color_space == JCS_RGB;
    else
        handled = false;
    if (handled) {
        info.dct_method = JDCT_ISLOW;
        info.do_fancy_upsampling = TRUE;
        jpeg_start_decompress(&info);
        const int components = info.output_components;
        const unsigned width = info.output_width, height = info.output_height;
        const std::size_t count = std::size_t(width) * std::size_t(height) * 3;
        handled =
            (components == 1 || components == 3) && width > 0 && height > 0 && count / 3 / width == height;
        if (handled)
            pixels = static_cast<unsigned short*>(MP_callocLarge(count, sizeof(unsigned short)));
        if (pixels)
            samples = static_cast<JSAMPLE*>(
                std::malloc(std::size_t(kBatchRows) * width * unsigned(components) * sizeof(JSAMPLE)));
        if (pixels && samples) {
            const Placement place = placementOf(orientation, width, height);
            JSAMPROW rows[kBatchRows];
            for (int r = 0; r < kBatchRows; ++r)
                rows[r] = samples + std::size_t(r) * width * unsigned(components);
            while (info.output_scanline < height) {
                const unsigned first = info.output_scanline;
                const JDIMENSION read = jpeg_read_scanlines(&info, rows, kBatchRows);
                if (read == 0)
                    break; // no data source of ours suspends; a stall is a failure
                placeRows(samples, components, width, first, read, place, pixels);
            }
            handled = info.output_scanline == height;
            if (handled)
                jpeg_finish_decompress(&info);
        } else {
            handled = false;
        }
        if (handled) {
            OrientedSize(width, height, orientation, &plane->width, &plane->height);
            plane->damageWarnings = errors.damageWarnings;
        }
    }
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    std::free(samples);
    if (!handled) {
        std::free(pixels);
        return false;
    }
    plane->pixels = pixels;
    return true;
}

} // namespace jpegplane
