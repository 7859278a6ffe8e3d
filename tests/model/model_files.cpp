#include "model_files.h"

#include "rawdevoptions.h"

#include <QProcess>
#include <QtEndian>

namespace modeltest {

namespace {
// The PNG chunk checksum (CRC-32, reflected, polynomial 0xEDB88320).
quint32 crc32Of(const QByteArray& bytes) {
    quint32 c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}
} // namespace

QByteArray pngHeaderClaiming(unsigned width, unsigned height) {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr("IHDR");
    char be[4];
    qToBigEndian<quint32>(width, be);
    ihdr.append(be, 4);
    qToBigEndian<quint32>(height, be);
    ihdr.append(be, 4);
    ihdr.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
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

int run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000))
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
    g_pRAWDevelopment = nullptr;
    delete m_raw;
    modelservices::SetPreviewMode(true);
    CalcTest::TearDown();
}

} // namespace modeltest
