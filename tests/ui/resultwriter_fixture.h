#pragma once
// Inputs of the result writer and save tests: small 16-bit images, a master JPEG with Exif data written
// by the test, a three-image series merged in memory, and a receiver of the writer's messages.

#include <gtest/gtest.h>

#include "buildform.h"
#include "cropdata.h"
#include "app_fixture.h"
#include "fibitmap.h"
#include "hdrprogresswindow.h"
#include "exposureseries.h"
#include "labelledtext.h"
#include "modelservices.h"
#include "rawdevoptions.h"
#include "resultwriter.h"
#include "safefile.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace writertest {

using testimg::Bitmap;

/// Interleaved 16-bit RGB, rows top-down, as the writer takes it.
struct Image {
    int width = 0, height = 0;
    std::vector<unsigned short> data;
    Image(int w, int h) : width(w), height(h), data(size_t(w) * size_t(h) * 3, 0) {}
    unsigned short at(int x, int y, int c) const {
        return data[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)];
    }
    void set(int x, int y, unsigned short r, unsigned short g, unsigned short b) {
        unsigned short* p = &data[(size_t(y) * size_t(width) + size_t(x)) * 3];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
};

/// Smooth ramps in each channel, different per channel and row, so that flipped rows or swapped
/// channels show, and that lossy coders keep it close.
inline Image smoothImage(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x, y, static_cast<unsigned short>(2000 + 60000 * x / std::max(w - 1, 1)),
                    static_cast<unsigned short>(3000 + 55000 * y / std::max(h - 1, 1)),
                    static_cast<unsigned short>(40000 - 30000 * (x + y) / std::max(w + h - 2, 1)));
    return img;
}

inline Image flatImage(int w, int h, unsigned short v) {
    Image img(w, h);
    std::fill(img.data.begin(), img.data.end(), v);
    return img;
}

struct SMessageRecord {
    unsigned category;
    QString text;
    int level;
    float progress;
};

class ResultWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
        current() = this;
        m_previous = resultwriter::SetSink(&ResultWriterTest::receive);
        modelservices::SetPreviewMode(true);
    }
    void TearDown() override {
        resultwriter::SetSink(m_previous);
        resultwriter::SetCaptionPainter(nullptr);
        safefile::SetWriteFailure(-1);
        m_series.reset();
        g_pRAWDevelopment = nullptr;
        m_raw.reset();
        current() = nullptr;
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }

    QString file(const QString& name) const { return m_dir.filePath(name); }
    static QString tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

    bool save(const QString& path, const Image& img, const QString& master = QString(), bool hdrStage = false,
              const SCropData* crop = nullptr, int jpegQuality = 100) {
        resultwriter::SRequest request;
        request.path = path;
        request.buffer = img.data.data();
        request.width = img.width;
        request.height = img.height;
        request.masterPath = master;
        request.hdrStage = hdrStage;
        request.crop = crop;
        request.jpegQuality = jpegQuality;
        request.series = m_series.get();
        request.colourSpace = m_iColourSpace;
        return resultwriter::Save(request);
    }

    /// The error line of a file that could not be written: the system's words for why and, where a file
    /// of the name was there, that it is unchanged.
    static QString cannotCreate(const QString& path, int error, bool kept) {
        const QString line =
            lumivo::labelled(tr("Dateifehler:") + " " + path + " " + tr("konnte nicht erstellt werden"),
                             QString::fromLocal8Bit(std::strerror(error)));
        return kept ? tr("%1. Die Datei, die schon da war, ist unverändert.").arg(line) : line;
    }

    /// A message with the text (and level and progress, when given) arrived in the saving category.
    bool hasMessage(const QString& text, int level = -1, float progress = -2.f) const {
        for (const SMessageRecord& m : m_messages)
            if (m.category == 4 && m.text == text && (level < 0 || m.level == level) &&
                (progress < -1.f || m.progress == progress))
                return true;
        return false;
    }

    static QByteArray readAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    /// A small JPEG whose Exif block names the camera maker, with 1/100 s at ISO 200 in its Exif
    /// sub-directory.
    static bool writeMasterWithExif(const QString& path, const char* make) {
        Bitmap b(FreeImage_Allocate(16, 12, 24));
        QByteArray tiff("II\x2a\0\x08\0\0\0", 8);
        QByteArray value = QByteArray(make) + '\0';
        if (value.size() % 2)
            value += '\0';
        auto le16 = [&](int v) { tiff.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
        auto le32 = [&](int v) { le16(v & 0xffff), le16((v >> 16) & 0xffff); };
        auto entry = [&](int tag, int type, int count, int valueOrOffset) {
            le16(tag), le16(type), le32(count), le32(valueOrOffset);
        };
        const int makeAt = 8 + 2 + 2 * 12 + 4, exifAt = makeAt + int(value.size()),
                  rationalAt = exifAt + 2 + 2 * 12 + 4;
        le16(2);
        entry(0x010f, 2, int(std::strlen(make)) + 1, makeAt); // Make
        entry(0x8769, 4, 1, exifAt);                          // Exif sub-directory
        le32(0);
        tiff.append(value);
        le16(2);
        entry(0x829a, 5, 1, rationalAt); // ExposureTime
        entry(0x8827, 3, 1, 200);        // ISOSpeedRatings
        le32(0);
        le32(1), le32(100);
        const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
        FITAG* tag = FreeImage_CreateTag();
        FreeImage_SetTagKey(tag, "ExifRaw");
        FreeImage_SetTagType(tag, FIDT_BYTE);
        FreeImage_SetTagLength(tag, DWORD(exif.size()));
        FreeImage_SetTagCount(tag, DWORD(exif.size()));
        FreeImage_SetTagValue(tag, exif.constData());
        FreeImage_SetMetadata(FIMD_EXIF_RAW, b.get(), "ExifRaw", tag);
        FreeImage_DeleteTag(tag);
        return FreeImage_Save(FIF_JPEG, b.get(), QFile::encodeName(path).constData(), 0) != 0;
    }

    static QString tagText(FIBITMAP* b, FREE_IMAGE_MDMODEL model, const char* key) {
        FITAG* tag = nullptr;
        if (!b || !FreeImage_GetMetadata(model, b, key, &tag) || !tag)
            return QString();
        return QString::fromLatin1(FreeImage_TagToString(model, tag));
    }

    /// Three exposures of one scene, a stop apart, merged at preview size with the average operator; their
    /// files are named stem1.tif to stem3.tif.
    void buildSeries(int w = 48, int h = 36, const QString& stem = "IMG_") {
        m_raw = std::make_unique<CRAWDevelopmentOptions>();
        m_raw->disableAllGroupboxStates();
        g_pRAWDevelopment = m_raw.get();
        m_series = std::make_unique<CExposureSeries>();
        float parameters[10][256] = {};
        parameters[0][0] = 0.5f;
        parameters[4][0] = 0.02f;
        m_series->SetOperator("MP_calcPixelHDRaverage", parameters);
        const float gains[] = {0.35f, 1.f, 2.6f};
        int i = 0;
        for (float gain : gains) {
            Bitmap b(FreeImage_AllocateT(FIT_RGB16, w, h));
            for (int y = 0; y < h; ++y) {
                auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b.get(), h - 1 - y));
                for (int x = 0; x < w; ++x) {
                    const float base = 1500.f + 24000.f * float(x) / float(w) + 9000.f * float(y) / float(h);
                    line[x].red = static_cast<WORD>(std::min(65535.f, base * gain));
                    line[x].green = static_cast<WORD>(std::min(65535.f, base * 0.8f * gain));
                    line[x].blue = static_cast<WORD>(std::min(65535.f, base * 0.6f * gain));
                }
            }
            auto* e = new CExposure();
            const QString name = file(QString("%1%2.tif").arg(stem).arg(++i));
            ASSERT_TRUE(e->Load(name, b.get()));
            ASSERT_TRUE(e->Prepare(b.release(), -1.f));
            m_series->AddExposure(e);
        }
        m_series->UpdateMaster();
        ASSERT_TRUE(m_series->HDR(true));
    }

    QTemporaryDir m_dir;
    std::vector<SMessageRecord> m_messages;
    std::unique_ptr<CExposureSeries> m_series;
    std::unique_ptr<CRAWDevelopmentOptions> m_raw;
    int m_iColourSpace = -1; ///< the space save() says the pixels are in (colourprofile::ESpace)
    bool m_forwardToProgress = false; ///< also post to the progress service and grab its window

  private:
    static ResultWriterTest*& current() {
        static ResultWriterTest* test = nullptr;
        return test;
    }
    static void receive(unsigned category, const QString& text, int level, float progress) {
        ResultWriterTest* test = current();
        if (!test)
            return;
        test->m_messages.push_back({category, text, level, progress});
        if (!test->m_forwardToProgress)
            return;
        // Through the progress window as well, which is grabbed once the save has ended.
        if (text.isEmpty())
            HDRProgressThread::AddMessage(category, progress);
        else
            HDRProgressThread::AddMessage(category, text, unsigned(level), progress);
        const bool done = text == tr("Speichern erfolgreich");
        if ((done || level == 2) && HDRProgressThread::Instance()) {
            QCoreApplication::processEvents();
            apptest::saveScreenshot(HDRProgressThread::Instance()->Window(),
                                    done ? "save_progress" : "save_error");
        }
    }
    resultwriter::Sink m_previous = nullptr;
};

} // namespace writertest
