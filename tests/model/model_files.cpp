/*
 * Builds test files byte by byte or tag by tag, and prepares the state that model tests run in.
 * The two PNG builders share one checksum helper and assemble their chunks in memory, whereas the
 * DNG goes straight to disk through libtiff. The fixture's set-up and tear-down bracket each test:
 * they install a fresh options object in a global pointer and withdraw it afterwards.
 */
#include "model_files.h"

#include "rawdevoptions.h"

#include <QProcess>
#include <QtEndian>

#include <tiffio.h>

#include <cstdint>
#include <vector>

namespace modeltest {

namespace {
// The PNG chunk checksum (CRC-32, reflected, polynomial 0xEDB88320).
quint32 crc32Of(const QByteArray& bytes) {
    quint32 c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        // The cast stops sign extension: where char is signed, 0x89 would otherwise enter as
        // 0xFFFFFF89 and upset the upper bits.
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}
} // namespace

QByteArray pngHeaderClaiming(unsigned width, unsigned height) {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // Name and data are gathered apart from the length, because a PNG chunk's checksum covers the
    // first two but not the length.
    QByteArray ihdr("IHDR");
    char be[4];
    qToBigEndian<quint32>(width, be);
    ihdr.append(be, 4);
    qToBigEndian<quint32>(height, be);
    ihdr.append(be, 4);
    ihdr.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
    // The length counts data only: 4 + 4 + 5 = 13, without the name.
    qToBigEndian<quint32>(13, be);
    png.append(be, 4);
    png.append(ihdr);
    qToBigEndian<quint32>(crc32Of(ihdr), be);
    png.append(be, 4);
    // the start of an image-data chunk, cut short: a decoder stops reading the header here
    qToBigEndian<quint32>(4096, be);
    png.append(be, 4);
    png.append("IDAT");
    png.append(QByteArray(16, '\x55'));
    return png;
}

// Expects a PNG that starts with a standard header chunk, since the split at byte 33 is fixed and
// not searched for.
QByteArray pngWithProfile(const QByteArray& png, const QByteArray& profile) {
    // after the signature and the header chunk (13 bytes of data and their length, name and check sum)
    constexpr int kAfterHeader = 8 + 12 + 13;
    QByteArray chunk("iCCP");
    chunk.append("Embedded Profile", 16);
    chunk.append("\0\0", 2); // the name's end, then zlib
    const QByteArray packed = qCompress(profile, 9);
    chunk.append(packed.mid(4)); // without Qt's length in front
    char be[4];
    QByteArray out = png.left(kAfterHeader);
    // The four letters of the name don't count: 296 packed bytes give a chunk of 4 + 16 + 2 + 296
    // = 318 and a length of 314.
    qToBigEndian<quint32>(quint32(chunk.size() - 4), be);
    out.append(be, 4);
    out.append(chunk);
    qToBigEndian<quint32>(crc32Of(chunk), be);
    out.append(be, 4);
    return out + png.mid(kAfterHeader);
}

bool writeDng(const QString& path, int width, int height, int previewGrey) {
    TIFF* t = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!t)
        return false;
    const int pw = width / 2, ph = height / 2;
    static const uint8_t version[4] = {1, 4, 0, 0};
    static const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    static const float neutral[3] = {1, 1, 1};
    uint64_t subIfd[1] = {0};
    TIFFSetField(t, TIFFTAG_SUBFILETYPE, 1);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, pw);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, ph);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(t, TIFFTAG_MAKE, "Acme");
    TIFFSetField(t, TIFFTAG_MODEL, "Acme Test");
    TIFFSetField(t, TIFFTAG_DNGVERSION, version);
    TIFFSetField(t, TIFFTAG_DNGBACKWARDVERSION, version);
    TIFFSetField(t, TIFFTAG_UNIQUECAMERAMODEL, "Acme Test");
    TIFFSetField(t, TIFFTAG_COLORMATRIX1, 9, identity);
    TIFFSetField(t, TIFFTAG_CALIBRATIONILLUMINANT1, 21);
    TIFFSetField(t, TIFFTAG_ASSHOTNEUTRAL, 3, neutral);
    // Announces one sub-directory; libtiff then links the next directory written into this slot
    // and replaces the zero offset.
    TIFFSetField(t, TIFFTAG_SUBIFD, 1, subIfd);
    std::vector<uint8_t> previewRow(size_t(pw) * 3, uint8_t(previewGrey));
    // Failures are gathered instead of returned at once, so the file is closed on every path from
    // here.
    bool ok = true;
    for (int y = 0; y < ph; ++y)
        ok &= TIFFWriteScanline(t, previewRow.data(), uint32_t(y), 0) == 1;
    ok &= TIFFWriteDirectory(t) == 1;
    // Writing a directory starts an empty one, so the layout tags must be set again.
    TIFFSetField(t, TIFFTAG_SUBFILETYPE, 0);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, 34892); // linear raw
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    // One grey row serves the whole height; at width 64 the last column holds 63 * 20000 / 64 =
    // 19687.
    std::vector<uint16_t> row(size_t(width) * 3);
    for (int x = 0; x < width * 3; ++x)
        row[size_t(x)] = uint16_t((x / 3) * 20000 / width);
    for (int y = 0; y < height; ++y)
        ok &= TIFFWriteScanline(t, row.data(), uint32_t(y), 0) == 1;
    ok &= TIFFWriteDirectory(t) == 1;
    TIFFClose(t);
    return ok;
}

int run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    // Also false after two minutes without an end; a crash gives -1 too, through the exit status
    // below.
    if (!p.waitForFinished(120000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void ModelTest::SetUp() {
    CalcTest::SetUp();
    m_raw = new CRAWDevelopmentOptions;
    g_pRAWDevelopment = m_raw;
    modelservices::SetPreviewMode(true);
}

void ModelTest::TearDown() {
    // Cleared before the delete, so the global never points at freed options.
    g_pRAWDevelopment = nullptr;
    delete m_raw;
    modelservices::SetPreviewMode(true);
    CalcTest::TearDown();
}

} // namespace modeltest
