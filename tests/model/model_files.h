#pragma once
// Inputs the model tests write themselves (images at 8 and 16 bit through the image library, broken and
// odd files) and a receiver that collects the model's progress lines.

#include "calc_fixture.h"
#include "exposure.h"
#include "rawdevoptions.h"
#include "fibitmap.h"
#include "modelservices.h"
#include "testimages.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <mutex>
#include <string>
#include <vector>

namespace modeltest {

struct Message {
    unsigned category;
    int level;
    QString text;
};

/// Collects every progress line while it lives; one at a time.
class MessageLog {
  public:
    MessageLog() {
        instance() = this;
        m_previous = modelservices::SetMessageSink(&MessageLog::receive);
    }
    ~MessageLog() {
        modelservices::SetMessageSink(m_previous);
        instance() = nullptr;
    }
    std::vector<Message> all() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }
    /// Lines that contain the text (and have the level, when one is given).
    int count(const QString& text, int level = -1) const {
        int n = 0;
        for (const Message& m : all())
            n += m.text.contains(text) && (level < 0 || m.level == level) ? 1 : 0;
        return n;
    }
    bool has(const QString& text, int level = -1) const { return count(text, level) > 0; }

  private:
    static MessageLog*& instance() {
        static MessageLog* log = nullptr;
        return log;
    }
    static void receive(unsigned category, int level, const QString& text) {
        MessageLog* log = instance();
        if (!log)
            return;
        std::lock_guard<std::mutex> lock(log->m_mutex);
        log->m_messages.push_back({category, level, text});
    }
    mutable std::mutex m_mutex;
    std::vector<Message> m_messages;
    ModelMessageSink m_previous = nullptr;
};

/// A bitmap of an Image16 at 8 bits (24 bpp) or 16 bits (RGB16), rows as FreeImage keeps them.
inline testimg::Bitmap toBitmap(const testimg::Image16& img, bool sixteen) {
    FIBITMAP* b = sixteen ? FreeImage_AllocateT(FIT_RGB16, img.width, img.height)
                          : FreeImage_Allocate(img.width, img.height, 24);
    for (int y = 0; y < img.height; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, img.height - 1 - y);
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* p = img.px(x, y);
            if (sixteen) {
                auto* q = reinterpret_cast<FIRGB16*>(line) + x;
                q->red = p[0];
                q->green = p[1];
                q->blue = p[2];
            } else {
                BYTE* q = line + 3 * x;
                q[FI_RGBA_RED] = BYTE(p[0] >> 8);
                q[FI_RGBA_GREEN] = BYTE(p[1] >> 8);
                q[FI_RGBA_BLUE] = BYTE(p[2] >> 8);
            }
        }
    }
    return testimg::Bitmap(b);
}

/// Writes an image file; true on success.
inline bool writeImage(const QString& path, const testimg::Image16& img, FREE_IMAGE_FORMAT fif, bool sixteen,
                       int flags = 0) {
    testimg::Bitmap b = toBitmap(img, sixteen);
    return FreeImage_Save(fif, b.get(), QFile::encodeName(path).constData(), flags) != 0;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// A PNG whose header claims the given size, followed by a few bytes of nothing: no decoder gets far.
QByteArray pngHeaderClaiming(unsigned width, unsigned height);

/// A PNG file with an iCCP chunk of the given profile bytes (whatever they are) after its header.
QByteArray pngWithProfile(const QByteArray& png, const QByteArray& profile);

/// A small DNG (the image library decodes it through its RAW path): an 8-bit preview of one grey level
/// in the main directory, and a linear 16-bit RGB picture (a horizontal ramp) in its sub-directory.
bool writeDng(const QString& path, int width, int height, int previewGrey);

/// Runs a program; its exit code (-1 when it could not start).
int run(const QString& program, const QStringList& arguments);

/// A calculation-state fixture with a temporary folder for files and the RAW options at their defaults
/// (installed as the options every preparation reads).
class ModelTest : public testimg::CalcTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    QString file(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    CRAWDevelopmentOptions* m_raw = nullptr;
};

} // namespace modeltest

namespace modeltest {

/// Every group of the RAW development options unchecked: the preparation runs no kernel.
inline void allGroupsOff(CRAWDevelopmentOptions& raw) { raw.disableAllGroupboxStates(); }

/// An exposure prepared from a 16-bit bitmap of the image (nothing of the RAW development applied
/// unless the options ask for it); false when loading or preparing failed.
inline bool prepare(CExposure& e, const testimg::Image16& img, const QString& path = "mem.tif",
                    float previewLuminance = -1.0f) {
    testimg::Bitmap b = toBitmap(img, true);
    if (!e.Load(path, b.get()))
        return false;
    return e.Prepare(b.release(), previewLuminance);
}

/// The full buffer of an exposure as an image.
inline testimg::Image16 fullOf(const CExposure& e) {
    testimg::Image16 out(e.GetWidth(), e.GetHeight());
    std::copy(e.GetBuffer(), e.GetBuffer() + out.data.size(), out.data.begin());
    return out;
}

inline testimg::Image16 previewOf(const CExposure& e) {
    testimg::Image16 out(e.GetPreviewWidth(), e.GetPreviewHeight());
    std::copy(e.GetPreviewBuffer(), e.GetPreviewBuffer() + out.data.size(), out.data.begin());
    return out;
}

} // namespace modeltest
