// JPEG results in bands. Each band of whole MCU rows is compressed by libjpeg with its standard tables
// and read back as quantised coefficients (so they are exactly libjpeg's); the symbol statistics of all
// bands give one set of optimal Huffman tables; every band is then entropy-coded with those tables as
// one restart interval, and the bands are joined with RST0..7 markers in sequence. With one band the
// whole image is compressed once with libjpeg's own table optimisation.
//
// libjpeg reports errors by calling error_exit, which must not return: here it jumps back to the
// function that started the step, which gives up on the band. Those functions hold no C++ objects that
// need destroying.
#include "resultwriter_jpeg.h"

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <jerror.h>
#include <jpeglib.h>

namespace resultwriter {

void ForBands(int rows, const std::function<void(int from, int to)>& band);
int CodecThreads();

namespace {

std::atomic<size_t> s_memoryLimit{0};

constexpr int kMcuRows = 16; // 4:2:0: an MCU is 16 x 16 pixels

struct SErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<SErrors*>(info->err)->jump, 1); }
void silent(j_common_ptr) {}

void useErrors(SErrors& errors) {
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpOut;
    errors.manager.output_message = silent;
}

void limitMemory(j_common_ptr info) {
    if (const size_t limit = s_memoryLimit.load())
        info->mem->max_memory_to_use = long(limit);
}

// A growing block of malloc'd memory that libjpeg writes into; the block belongs to the band, so it is
// freed even when libjpeg gives up half-way.
struct SMemory {
    jpeg_destination_mgr manager;
    unsigned char* data = nullptr;
    size_t capacity = 0;
    size_t size = 0;
    ~SMemory() { std::free(data); }
    void release() {
        std::free(data);
        data = nullptr;
        capacity = size = 0;
    }
};

void startMemory(j_compress_ptr info) {
    auto* m = reinterpret_cast<SMemory*>(info->dest);
    if (!m->data) {
        m->capacity = 1 << 16;
        m->data = static_cast<unsigned char*>(std::malloc(m->capacity));
        if (!m->data)
            ERREXIT(info, JERR_OUT_OF_MEMORY);
    }
    m->manager.next_output_byte = m->data;
    m->manager.free_in_buffer = m->capacity;
}
boolean growMemory(j_compress_ptr info) {
    auto* m = reinterpret_cast<SMemory*>(info->dest);
    const size_t used = m->capacity; // libjpeg calls this only when the block is full
    auto* grown = static_cast<unsigned char*>(std::realloc(m->data, m->capacity * 2));
    if (!grown)
        ERREXIT(info, JERR_OUT_OF_MEMORY);
    m->data = grown;
    m->capacity *= 2;
    m->manager.next_output_byte = m->data + used;
    m->manager.free_in_buffer = m->capacity - used;
    return TRUE;
}
void endMemory(j_compress_ptr info) {
    auto* m = reinterpret_cast<SMemory*>(info->dest);
    m->size = m->capacity - m->manager.free_in_buffer;
}
void writeToMemory(j_compress_ptr info, SMemory& memory) {
    memory.manager.init_destination = startMemory;
    memory.manager.empty_output_buffer = growMemory;
    memory.manager.term_destination = endMemory;
    info->dest = &memory.manager;
}

// The order in which a block's coefficients are coded: position k of the zig-zag path in the block.
constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The number of bits of a coefficient's magnitude (its size category).
int bitCount(int value) {
    const unsigned v = unsigned(value < 0 ? -value : value);
    return v ? 32 - __builtin_clz(v) : 0;
}

// Symbol frequencies of the DC and AC tables 0 and 1 (index 256 is unused here).
struct SStatistics {
    long dc[2][257] = {};
    long ac[2][257] = {};
    void add(const SStatistics& other) {
        for (int t = 0; t < 2; ++t)
            for (int s = 0; s < 257; ++s) {
                dc[t][s] += other.dc[t][s];
                ac[t][s] += other.ac[t][s];
            }
    }
};

// The optimal code lengths for the frequencies, limited to 16 bits, as the JPEG standard builds them
// (Huffman's procedure with a reserved symbol that keeps the all-ones code unused, then the length
// adjustment); bits[1..16] and the symbols in code order.
void optimalTable(const long* counts, JHUFF_TBL* table) {
    constexpr int kLongest = 32;
    long freq[257];
    int codesize[257] = {};
    int others[257];
    std::copy(counts, counts + 256, freq);
    freq[256] = 1; // the reserved symbol
    std::fill(others, others + 257, -1);
    for (;;) {
        int c1 = -1, c2 = -1;
        long v = 1000000000L;
        for (int i = 0; i <= 256; ++i)
            if (freq[i] && freq[i] <= v) {
                v = freq[i];
                c1 = i;
            }
        v = 1000000000L;
        for (int i = 0; i <= 256; ++i)
            if (freq[i] && freq[i] <= v && i != c1) {
                v = freq[i];
                c2 = i;
            }
        if (c2 < 0)
            break;
        freq[c1] += freq[c2];
        freq[c2] = 0;
        ++codesize[c1];
        while (others[c1] >= 0) {
            c1 = others[c1];
            ++codesize[c1];
        }
        others[c1] = c2;
        ++codesize[c2];
        while (others[c2] >= 0) {
            c2 = others[c2];
            ++codesize[c2];
        }
    }
    int bits[kLongest + 1] = {};
    for (int i = 0; i <= 256; ++i)
        if (codesize[i])
            ++bits[std::min(codesize[i], kLongest)];
    for (int i = kLongest; i > 16; --i)
        while (bits[i] > 0) {
            int j = i - 2;
            while (bits[j] == 0)
                --j;
            bits[i] -= 2;
            bits[i - 1] += 1;
            bits[j + 1] += 2;
            bits[j] -= 1;
        }
    int last = 16;
    while (bits[last] == 0)
        --last;
    bits[last] -= 1; // the reserved symbol takes the longest code
    std::memset(table->bits, 0, sizeof table->bits);
    for (int i = 1; i <= 16; ++i)
        table->bits[i] = UINT8(bits[i]);
    int p = 0;
    for (int length = 1; length <= kLongest; ++length)
        for (int s = 0; s < 256; ++s)
            if (codesize[s] == length)
                table->huffval[p++] = UINT8(s);
    table->sent_table = FALSE;
}

// Segment walk over a libjpeg output: calls f(marker, offset of the marker, length with the marker)
// up to and including the scan header; returns where the entropy-coded data starts (0: malformed).
template <typename F>
size_t walkHeader(const unsigned char* data, size_t size, F f) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return 0;
    size_t at = 2;
    while (at + 4 <= size && data[at] == 0xFF) {
        const int marker = data[at + 1];
        const size_t length = 2 + (size_t(data[at + 2]) << 8 | data[at + 3]);
        if (at + length > size)
            return 0;
        f(marker, at, length);
        at += length;
        if (marker == 0xDA)
            return at;
    }
    return 0;
}

} // namespace

struct CBandedJpeg::SBand {
    int first = 0; ///< first image row
    int rows = 0;
    SMemory standard;              ///< the band with libjpeg's standard tables
    SMemory coded;                 ///< the band with the shared tables: what goes into the file
    size_t dataStart = 0;          ///< where its entropy-coded data starts in coded
    jpeg_decompress_struct reader; ///< holds the band's coefficients between the passes
    SErrors readerErrors;
    bool readerOpen = false;
    jvirt_barray_ptr* coefficients = nullptr;
    SStatistics statistics;
    unsigned char* scanlines = nullptr; ///< kMcuRows rows of 8-bit RGB

    SBand() { std::memset(&reader, 0, sizeof reader); }
    ~SBand() {
        if (readerOpen)
            jpeg_destroy_decompress(&reader);
        std::free(scanlines);
    }
};

namespace {

using SBand = CBandedJpeg::SBand;

struct SSettings {
    const unsigned short* buffer;
    int width;
    int quality;
    bool optimise;                              ///< one band: libjpeg optimises its own tables
    const std::function<void(float)>* progress; ///< null on helper threads
};

// A compressor writing into memory: setup(info) gives its parameters and starts it, feed(info) hands it
// the picture; an error of the library ends the compression with false.
template <typename Setup, typename Feed>
bool compressInto(SMemory& into, Setup&& setup, Feed&& feed) {
    jpeg_compress_struct info;
    std::memset(&info, 0, sizeof info);
    SErrors errors;
    useErrors(errors);
    info.err = &errors.manager;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    limitMemory(reinterpret_cast<j_common_ptr>(&info));
    writeToMemory(&info, into);
    setup(info);
    feed(info);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// The band's rows through libjpeg into memory: standard tables, or (one band) optimised ones.
bool compressBand(SBand& band, const SSettings& s, SMemory& into) {
    const auto setup = [&](jpeg_compress_struct& info) {
        info.image_width = JDIMENSION(s.width);
        info.image_height = JDIMENSION(band.rows);
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, s.quality, TRUE);
        info.optimize_coding = s.optimise ? TRUE : FALSE;
        info.write_JFIF_header = FALSE;
        jpeg_start_compress(&info, TRUE);
    };
    const auto feed = [&](jpeg_compress_struct& info) {
        const size_t stride = size_t(s.width) * 3;
        if (!band.scanlines)
            band.scanlines = static_cast<unsigned char*>(std::malloc(stride * kMcuRows));
        if (!band.scanlines)
            ERREXIT(&info, JERR_OUT_OF_MEMORY);
        const int step = band.rows / 20 + 1;
        int nextReport = 0;
        while (info.next_scanline < info.image_height) {
            const int row = int(info.next_scanline);
            const int count = std::min(kMcuRows, band.rows - row);
            JSAMPROW lines[kMcuRows];
            for (int i = 0; i < count; ++i) {
                const unsigned short* src = s.buffer + size_t(band.first + row + i) * stride;
                unsigned char* dst = band.scanlines + size_t(i) * stride;
                for (size_t k = 0; k < stride; ++k)
                    dst[k] = static_cast<unsigned char>(src[k] >> 8);
                lines[i] = dst;
            }
            jpeg_write_scanlines(&info, lines, JDIMENSION(count));
            if (s.progress && row >= nextReport) {
                (*s.progress)(float(row) / float(band.rows));
                nextReport = row + step;
            }
        }
    };
    return compressInto(into, setup, feed);
}

// Reads the band back as coefficients and counts the symbols the entropy coder will emit for them:
// blocks in MCU order, the DC predictors starting at zero (the band is one restart interval).
bool readCoefficients(SBand& band) {
    jpeg_decompress_struct& info = band.reader;
    useErrors(band.readerErrors);
    info.err = &band.readerErrors.manager;
    band.readerOpen = true; // from here the band's destructor releases the reader
    if (setjmp(band.readerErrors.jump))
        return false;
    jpeg_create_decompress(&info);
    limitMemory(reinterpret_cast<j_common_ptr>(&info));
    jpeg_mem_src(&info, band.standard.data, static_cast<unsigned long>(band.standard.size));
    jpeg_read_header(&info, TRUE);
    band.coefficients = jpeg_read_coefficients(&info);
    band.standard.release();

    int maxH = 1, maxV = 1;
    for (int c = 0; c < info.num_components; ++c) {
        maxH = std::max(maxH, info.comp_info[c].h_samp_factor);
        maxV = std::max(maxV, info.comp_info[c].v_samp_factor);
    }
    const int mcusAcross = int((info.image_width + JDIMENSION(8 * maxH) - 1) / JDIMENSION(8 * maxH));
    const int mcuRows = int((info.image_height + JDIMENSION(8 * maxV) - 1) / JDIMENSION(8 * maxV));
    int lastDc[MAX_COMPONENTS] = {};
    JBLOCKARRAY rows[MAX_COMPONENTS];
    for (int r = 0; r < mcuRows; ++r) {
        for (int c = 0; c < info.num_components; ++c) {
            const jpeg_component_info& comp = info.comp_info[c];
            rows[c] = info.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&info), band.coefficients[c],
                                                   JDIMENSION(r * comp.v_samp_factor),
                                                   JDIMENSION(comp.v_samp_factor), FALSE);
        }
        for (int m = 0; m < mcusAcross; ++m)
            for (int c = 0; c < info.num_components; ++c) {
                const jpeg_component_info& comp = info.comp_info[c];
                long* dc = band.statistics.dc[comp.dc_tbl_no ? 1 : 0];
                long* ac = band.statistics.ac[comp.ac_tbl_no ? 1 : 0];
                for (int y = 0; y < comp.v_samp_factor; ++y)
                    for (int x = 0; x < comp.h_samp_factor; ++x) {
                        const JCOEF* block = rows[c][y][m * comp.h_samp_factor + x];
                        ++dc[bitCount(block[0] - lastDc[c])];
                        lastDc[c] = block[0];
                        // the coded coefficients' places in zig-zag order, walked from one to the next
                        uint64_t nonzero = 0;
                        for (int k = 1; k < 64; ++k)
                            nonzero |= uint64_t(block[kZigzag[k]] != 0) << k;
                        int previous = 0;
                        while (nonzero) {
                            const int k = __builtin_ctzll(nonzero);
                            nonzero &= nonzero - 1;
                            int run = k - previous - 1;
                            previous = k;
                            for (; run > 15; run -= 16)
                                ++ac[0xF0];
                            ++ac[(run << 4) + bitCount(block[kZigzag[k]])];
                        }
                        if (previous < 63)
                            ++ac[0]; // end of block
                    }
            }
    }
    return true;
}

// The band's coefficients entropy-coded with the shared tables, as one restart interval.
bool codeBand(SBand& band, const JHUFF_TBL (&dc)[2], const JHUFF_TBL (&ac)[2], unsigned restart) {
    const auto setup = [&](jpeg_compress_struct& info) {
        jpeg_copy_critical_parameters(&band.reader, &info);
        info.write_JFIF_header = FALSE;
        info.write_Adobe_marker = FALSE;
        info.optimize_coding = FALSE;
        info.restart_interval = restart;
        for (int t = 0; t < 2; ++t) {
            for (JHUFF_TBL** slot : {&info.dc_huff_tbl_ptrs[t], &info.ac_huff_tbl_ptrs[t]})
                if (!*slot)
                    *slot = jpeg_alloc_huff_table(reinterpret_cast<j_common_ptr>(&info));
            *info.dc_huff_tbl_ptrs[t] = dc[t];
            *info.ac_huff_tbl_ptrs[t] = ac[t];
        }
        jpeg_write_coefficients(&info, band.coefficients);
    };
    return compressInto(band.coded, setup, [](jpeg_compress_struct&) {});
}

} // namespace

CBandedJpeg::CBandedJpeg() = default;
CBandedJpeg::~CBandedJpeg() = default;

void CBandedJpeg::SetMemoryLimit(size_t bytes) { s_memoryLimit = bytes; }

bool CBandedJpeg::Encode(const unsigned short* buffer, int width, int height, int quality,
                         const QByteArray& markers, const std::function<void(float)>& progress) {
    m_bands.clear();
    m_tables.clear();
    if (!buffer || width < 1 || height < 1 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION)
        return false;
    m_markers = markers;
    // Whole MCU rows per band, as many bands as codec threads; a band is one restart interval, whose
    // length in MCUs the file gives in 16 bits.
    const int mcuRows = (height + kMcuRows - 1) / kMcuRows;
    const int mcusAcross = (width + kMcuRows - 1) / kMcuRows;
    const int threads = CodecThreads();
    const int bandMcuRows = std::min((mcuRows + threads - 1) / threads, std::max(1, 65535 / mcusAcross));
    const int count = (mcuRows + bandMcuRows - 1) / bandMcuRows;
    for (int b = 0; b < count; ++b) {
        m_bands.push_back(std::make_unique<SBand>());
        m_bands.back()->first = b * bandMcuRows * kMcuRows;
        m_bands.back()->rows = std::min(bandMcuRows * kMcuRows, height - m_bands.back()->first);
    }
    const unsigned restart = count > 1 ? unsigned(bandMcuRows * mcusAcross) : 0u;
    std::atomic<bool> failed{false};
    const std::thread::id caller = std::this_thread::get_id();

    // The coefficients of every band (one band: the finished band), the caller's bands reporting.
    ForBands(count, [&](int from, int to) {
        for (int b = from; b < to && !failed; ++b) {
            const std::function<void(float)> report = [&](float done) {
                progress((float(b - from) + done) / float(to - from));
            };
            const bool reports = progress && std::this_thread::get_id() == caller;
            const SSettings settings{buffer, width, quality, count == 1, reports ? &report : nullptr};
            SBand& band = *m_bands[size_t(b)];
            const bool ok = count == 1 ? compressBand(band, settings, band.coded)
                                       : compressBand(band, settings, band.standard) && readCoefficients(band);
            std::free(band.scanlines);
            band.scanlines = nullptr;
            if (!ok)
                failed = true;
        }
    });
    if (!failed && count > 1) {
        // One set of tables for the statistics of all bands, then every band coded with it.
        SStatistics all;
        for (const auto& band : m_bands)
            all.add(band->statistics);
        JHUFF_TBL dc[2], ac[2];
        for (int t = 0; t < 2; ++t) {
            optimalTable(all.dc[t], &dc[t]);
            optimalTable(all.ac[t], &ac[t]);
        }
        ForBands(count, [&](int from, int to) {
            for (int b = from; b < to && !failed; ++b) {
                SBand& band = *m_bands[size_t(b)];
                if (!codeBand(band, dc, ac, restart))
                    failed = true;
                jpeg_destroy_decompress(&band.reader);
                band.readerOpen = false;
            }
        });
    }
    for (const auto& band : m_bands) {
        const SMemory& coded = band->coded;
        band->dataStart = failed ? 0 : walkHeader(coded.data, coded.size, [](int, size_t, size_t) {});
        if (band->dataStart == 0 || coded.size < band->dataStart + 2 || coded.data[coded.size - 2] != 0xFF ||
            coded.data[coded.size - 1] != 0xD9)
            failed = true;
    }
    if (!failed)
        // The first band's tables, frame and scan header stand for the file: its frame gets the
        // image's height. Markers of its own (none are asked for) are left out.
        walkHeader(m_bands[0]->coded.data, m_bands[0]->coded.size, [&](int marker, size_t at, size_t length) {
            if ((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE)
                return;
            QByteArray segment(reinterpret_cast<const char*>(m_bands[0]->coded.data + at), int(length));
            if (marker >= 0xC0 && marker <= 0xC2 && length >= 9) {
                segment[5] = char((height >> 8) & 0xFF);
                segment[6] = char(height & 0xFF);
            }
            m_tables += segment;
        });
    if (failed) {
        m_bands.clear();
        return false;
    }
    return true;
}

bool CBandedJpeg::Write(FreeImageIO* io, fi_handle handle) const {
    const auto put = [&](const void* data, size_t size) {
        return size == 0 ||
               io->write_proc(const_cast<void*>(data), 1, unsigned(size), handle) == unsigned(size);
    };
    static const unsigned char start[2] = {0xFF, 0xD8}, end[2] = {0xFF, 0xD9};
    if (m_bands.empty() || !put(start, 2) || !put(m_markers.constData(), size_t(m_markers.size())) ||
        !put(m_tables.constData(), size_t(m_tables.size())))
        return false;
    for (size_t b = 0; b < m_bands.size(); ++b) {
        const SBand& band = *m_bands[b];
        if (b > 0) {
            const unsigned char restart[2] = {0xFF, static_cast<unsigned char>(0xD0 + (b - 1) % 8)};
            if (!put(restart, 2))
                return false;
        }
        // the coded band ends in its own end-of-image marker
        if (!put(band.coded.data + band.dataStart, band.coded.size - band.dataStart - 2))
            return false;
    }
    return put(end, 2);
}

QByteArray ImageLibraryJpegMarkers(FIBITMAP* carrier, int flags) {
    QByteArray markers;
    FIMEMORY* memory = FreeImage_OpenMemory();
    if (!memory)
        return markers;
    BYTE* data = nullptr;
    DWORD size = 0;
    if (FreeImage_SaveToMemory(FIF_JPEG, carrier, memory, flags) && FreeImage_AcquireMemory(memory, &data, &size))
        walkHeader(data, size, [&](int marker, size_t at, size_t length) {
            if ((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE)
                markers.append(reinterpret_cast<const char*>(data + at), int(length));
        });
    FreeImage_CloseMemory(memory);
    return markers;
}

} // namespace resultwriter
