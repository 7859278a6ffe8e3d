#include "imageloader.h"

#include "MP_helpers.h"
#include "MP_luminance.h"
#include "admission.h"
#include "buildform.h"
#include "claimedsize.h"
#include "colourprofile.h"
#include "decodeapart.h"
#include "decoderwire.h"
#include "exposure.h"
#include "jpegplane.h"
#include "labelledtext.h"
#include "loadtext.h"
#include "modelservices.h"
#include "regularfile.h"
#include "shortfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <utility>

#include <unistd.h>

using lumivo::trLoad;

namespace {

std::atomic<CLoadThread::Observer> s_observer{nullptr};
std::atomic<double> s_memoryForTest{0.0};

QString trLoader(const char* text) { return QCoreApplication::translate("CImageLoader", text); }

// The library has one message handler for the whole process and calls it on the thread that decodes.
// Each load thread points this at its own counter while it decodes, so a message is charged to the file
// of the thread that caused it and to no other.
thread_local int* t_pDecodeMessages = nullptr;

// Whether a message of the image library, given while it decodes a file of that format, tells of damage
// (missing or corrupt data) rather than of something left out on purpose or of metadata.
bool reportsDamage(FREE_IMAGE_FORMAT format, const char* message) {
    if (!message)
        return false;
    // libjpeg warns about much that does the pixels no harm; only a file cut short or corrupt data count
    if (format == FIF_JPEG)
        return jpegplane::ReportsDamagedData(message);
    // The library's notes about what it leaves out or converts on purpose, and about metadata beside the
    // pixels: the picture it gives is the file's.
    static const char* const notes[] = {
        "greyscale components. Only the first will be loaded",       // a JPEG 2000 file's further planes
        "additional alpha channel(s) ignored",                       // a TIFF's further extra samples
        "Warning: loading color model",                              // an OpenEXR file read in another model
        "Warning: file header reserved member is not equal to zero", // a Photoshop header's spare bytes
        "Invalid DisplayInfo::",      // a Photoshop file's channel descriptions
        "Invalid data count for tag", // Exif and other metadata
    };
    for (const char* note : notes)
        if (std::strstr(message, note))
            return false;
    return true;
}

void freeImageMessage(FREE_IMAGE_FORMAT format, const char* message) {
    if (t_pDecodeMessages && reportsDamage(format, message))
        ++*t_pDecodeMessages;
    std::printf("\n*** ");
    if (format != FIF_UNKNOWN)
        std::printf("%s Format\n", FreeImage_GetFormatFromFIF(format));
    std::printf("%s\n ***\n", message ? message : "");
}

// Makes a thread keep its error lines where another keeps its own, for the life of the scope.
class ErrorLinesScope {
  public:
    explicit ErrorLinesScope(modelservices::CErrorLines* lines) { modelservices::CErrorLines::Adopt(lines); }
    ~ErrorLinesScope() { modelservices::CErrorLines::Adopt(nullptr); }
    ErrorLinesScope(const ErrorLinesScope&) = delete;
    ErrorLinesScope& operator=(const ErrorLinesScope&) = delete;
};

// The EXIF orientation the library's rotating load reads from the main directory: the first 16 bits of
// the tag's value, whatever type the file gave it (1: as stored).
int exifOrientation(FIBITMAP* header) {
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, header, "Orientation", &tag) || !tag ||
        FreeImage_GetTagLength(tag) < sizeof(WORD) || !FreeImage_GetTagValue(tag))
        return 1;
    WORD orientation = 1;
    std::memcpy(&orientation, FreeImage_GetTagValue(tag), sizeof(orientation));
    return orientation;
}

// The header of a picture turned by 90 degrees: no pixels, width and height exchanged (the resolution's
// too), with the metadata and colour profile of the header the library read. Made here, not read: the
// library reads no byte of the file in the program.
FIBITMAP* turnedHeader(FIBITMAP* header) {
    FIBITMAP* turned = FreeImage_AllocateHeaderT(
        TRUE, FreeImage_GetImageType(header), int(FreeImage_GetHeight(header)),
        int(FreeImage_GetWidth(header)), int(FreeImage_GetBPP(header)), FreeImage_GetRedMask(header),
        FreeImage_GetGreenMask(header), FreeImage_GetBlueMask(header));
    if (!turned)
        return nullptr;
    if (const RGBQUAD* palette = FreeImage_GetPalette(header))
        std::memcpy(FreeImage_GetPalette(turned), palette, FreeImage_GetColorsUsed(header) * sizeof(RGBQUAD));
    FreeImage_SetDotsPerMeterX(turned, FreeImage_GetDotsPerMeterY(header));
    FreeImage_SetDotsPerMeterY(turned, FreeImage_GetDotsPerMeterX(header));
    FreeImage_CloneMetadata(turned, header);
    const FIICCPROFILE* profile = FreeImage_GetICCProfile(header);
    if (profile && profile->size > 0 && profile->data) {
        if (FIICCPROFILE* copy = FreeImage_CreateICCProfile(turned, profile->data, profile->size))
            copy->flags = profile->flags;
    }
    return turned;
}

} // namespace

// The file gave no picture: not the note of a damaged picture that stays in the series (which speaks of
// deselecting it), but the one of a file that cannot be read, with what stopped the library.
QString CLoadThread::StoppedText(QString const& failure) { return UnreadableText() + ' ' + failure; }

QString CLoadThread::DamagedText() {
    return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt oder unvollständig und wird "
                                                   "nicht als Referenzbild verwendet. Das Bild kann in der "
                                                   "Belichtungsreihe abgewählt werden."));
}

bool CLoadThread::GivesNothingWhenDamaged(FREE_IMAGE_FORMAT type) {
    return type == FIF_EXR || type == FIF_J2K || type == FIF_JP2;
}

QString CLoadThread::UnreadableText() {
    return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bilddatei ist beschädigt oder unvollständig und "
                                                   "kann nicht gelesen werden."));
}

// ---------------------------------------------------------------------------------------------------------
// CLoadThread

CLoadThread::CLoadThread(QString const& path, bool load, admission::CRun& run)
    : m_Path(path), m_bLoad(load), m_pBitmap(nullptr), m_fLuminance(-1.0f), m_Run(run),
      m_pErrorLines(modelservices::CErrorLines::Current()) {}

CLoadThread::Observer CLoadThread::SetObserver(Observer observer) { return s_observer.exchange(observer); }

void CLoadThread::Report(int level, QString const& text) const {
    modelservices::AddMessage(1, level, lumivo::labelled(CExposure::ExtractFileName(m_Path), text));
}

void CLoadThread::ReportFailure(QString const& failure, decodeapart::Fault fault) {
    // a helper that cannot be started fails every file alike: the load says so once, without a file's name
    switch (m_Run.Tell(fault)) {
    case admission::CRun::ETell::WithFile: Report(MESSAGE_ERROR, failure); break;
    case admission::CRun::ETell::Alone: modelservices::AddMessage(1, MESSAGE_ERROR, failure); break;
    case admission::CRun::ETell::Not: break;
    }
}

void CLoadThread::run() {
    // the lines of this file are its starter's: kept where the starter keeps its own
    const ErrorLinesScope keep(m_pErrorLines);
    if (Observer observer = s_observer.load())
        observer(m_Path, true);
    const QByteArray path = modelservices::LibraryPath(m_Path);
    const QFileInfo info(m_Path);
    if (lumivo::IsRegularFile(m_Path) && !QFile(m_Path).open(QIODevice::ReadOnly)) {
        Report(MESSAGE_ERROR, trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Datei kann nicht gelesen werden")));
        if (Observer observer = s_observer.load())
            observer(m_Path, false);
        return;
    }
    // the checks every read runs (an empty file and one whose type no helper could tell among them); only a
    // JPEG decoded into a plane wants the library's header, for its metadata
    admission::SAdmission admitted;
    if (info.exists()) {
        admission::SRead read;
        read.typeOnly = !m_bLoad;
        if (m_PlaneFilter)
            read.keepHeader = [](FREE_IMAGE_FORMAT type) { return type == FIF_JPEG; };
        admitted = admission::Admit(m_Path, read);
    }
    const FREE_IMAGE_FORMAT type = admitted.type;
    if (!info.exists() && info.isSymLink()) {
        // a link whose picture is gone (moved, deleted, a card taken out): the picture is missing, and
        // the user is told where the link looks for it
        Report(MESSAGE_ERROR,
               trLoad(QT_TRANSLATE_NOOP(
                          "CLoadThread",
                          "Datei nicht gefunden: Die Verknüpfung zeigt auf %1, dort ist keine Datei."))
                   .arg(QDir::toNativeSeparators(info.symLinkTarget())));
    } else if (!info.exists()) {
        // gone since it was chosen (moved, deleted, a card taken out) or never there: no question of
        // whether it is an image
        Report(MESSAGE_ERROR, trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Datei nicht gefunden")));
    } else if (!admitted.refusal.isEmpty()) {
        // left null, as a decode that failed
        ReportFailure(admitted.refusal, admitted.fault);
    } else if (type == FIF_UNKNOWN) {
        Report(MESSAGE_ERROR, trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Datei ist kein Bild")));
    } else if (!m_bLoad) {
        m_pBitmap = CheckSentinel();
    } else {
        const claimedsize::SClaim& claim = admitted.claim;
        FIBITMAP* header = admitted.header;
        // A decoder that meets a file cut short or corrupt data warns and fills the rest (grey, black or
        // streaks): the user hears of it, and the series will not make such a picture its master.
        bool warned = false;
        if (type == FIF_JPEG) {
            int flags = JPEG_ACCURATE;
            if (lumivo::isLaterForm())
                flags |= JPEG_EXIFROTATE;
            else
                Report(MESSAGE_WARNING, trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Bild ist verlustbehaftet")));
            const double start = MP_UI_GetActualTime();
            if (!header || !DecodeIntoPlane(path, header, lumivo::isLaterForm(), &warned))
                warned = DecodeWatched(FIF_JPEG, path, flags);
            std::printf("%6.2f ms Load: %s\n", MP_UI_CalcTimeDifference(start), path.constData());
        } else if (type == FIF_RAW) {
            if (FIBITMAP* preview = DecodeTellingDamage(FIF_RAW, path, RAW_PREVIEW, nullptr)) {
                m_pMetadata = MetadataOf(preview); // the camera's metadata are its preview's
                const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
                auto* block = static_cast<unsigned short*>(std::calloc(size_t(w) * size_t(h) * 3, 2));
                if (block) {
                    CExposure::own_FreeImage_ConvertToRGB16(preview, block, false);
                    m_fLuminance = MP_UI_GetAverageLuminance(block, float(w), float(h));
                    std::free(block);
                }
                FreeImage_Unload(preview);
            }
            const double start = MP_UI_GetActualTime();
            warned = DecodeWatched(FIF_RAW, path, RAW_DEFAULT);
            std::printf("%6.2f ms Load: %s\n", MP_UI_CalcTimeDifference(start), path.constData());
        } else {
            warned = DecodeWatched(type, path, 0);
            // the decoders of uncompressed pictures read what there is and say nothing of the rest
            if (!warned && m_pBitmap && shortfile::EndsBeforeItsPixels(m_Path, type)) {
                std::printf("Cut short: %s ends before the pixels its header announces\n", path.constData());
                warned = true;
            }
        }
        // a file damaged though its picture reads whole (an index of its rows that is wrong though every row
        // was found)
        warned = warned || claim.damaged;
        // a helper that died or overran (the file is damaged), found no picture, was ended from outside or
        // could not be started: the user reads why
        if (!m_Failure.isEmpty())
            ReportFailure(m_Failure, m_FailureFault);
        // An error, not a warning: the user must read it, and the progress window holds its log open only
        // for errors.
        if (warned && m_pBitmap && (m_pPlane || FreeImage_HasPixels(m_pBitmap))) {
            m_bDamaged = true;
            Report(MESSAGE_ERROR, DamagedText());
        }
        // a decoder that gives up half-way may hand back a header without pixels
        if (m_pBitmap && !m_pPlane && !FreeImage_HasPixels(m_pBitmap)) {
            FreeImage_Unload(m_pBitmap);
            m_pBitmap = nullptr;
        }
        // The OpenEXR and JPEG 2000 decoders give nothing of a file whose header is damaged or that ends
        // early: the user reads that the file is damaged, not only that it could not be loaded.
        if (!m_pBitmap && !m_pPlane && m_Failure.isEmpty() && GivesNothingWhenDamaged(type))
            Report(MESSAGE_ERROR, UnreadableText());
        // The profile of a PNG file, which the library leaves aside, is the picture's as in every other
        // format. One that is damaged or of other colours than the pixels' is left aside: the user hears
        // that the colours are read as sRGB, once for the file.
        bool profileDamaged = false;
        if (m_pBitmap && type == FIF_PNG && FreeImage_GetICCProfile(m_pBitmap)->size == 0) {
            const QByteArray profile = colourprofile::PngProfile(m_Path, &profileDamaged);
            if (!profile.isEmpty())
                FreeImage_CreateICCProfile(m_pBitmap, const_cast<char*>(profile.constData()),
                                           long(profile.size()));
        }
        if (m_pBitmap && (profileDamaged || colourprofile::HasUnusableProfile(m_pBitmap)))
            Report(MESSAGE_ERROR,
                   trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Das eingebettete Farbprofil ist beschädigt oder "
                                                           "passt nicht zum Bild. Die Farben werden als sRGB "
                                                           "gelesen.")));
        if (m_pBitmap && (type == FIF_JPEG || type == FIF_PNG || type == FIF_TIFF || type == FIF_GIF))
            m_pMetadata = MetadataOf(m_pBitmap);
        if (m_pBitmap && !m_pPlane) {
            if (const long long replaced = ReplaceNonFinite(m_pBitmap))
                Report(MESSAGE_ERROR,
                       trLoad(QT_TRANSLATE_NOOP("CLoadThread",
                                                "Die Bilddatei enthält %1 ungültige Werte (keine Zahl oder "
                                                "unendlich). Werte, die keine Zahl sind, wurden durch 0 "
                                                "ersetzt, unendliche durch den größten gültigen Wert des "
                                                "Bildes."))
                           .arg(replaced));
        }
    }
    if (Observer observer = s_observer.load())
        observer(m_Path, false);
}

FIBITMAP* CLoadThread::MetadataOf(FIBITMAP* bitmap) {
    FIBITMAP* metadata = bitmap ? FreeImage_AllocateHeaderT(TRUE, FIT_BITMAP, 1, 1, 24, 0, 0, 0) : nullptr;
    if (metadata)
        FreeImage_CloneMetadata(metadata, bitmap);
    return metadata;
}

long long CLoadThread::ReplaceNonFinite(FIBITMAP* bitmap) {
    // NaN and infinities, which PFM, floating-point TIFF and EXR files may hold, are no values any
    // conversion or resampling can use: one of them spreads through every filter that touches it. NaN
    // has no meaning and becomes 0, as a negative sample is read; +inf is an overflowed highlight and
    // becomes the brightest finite value, so it stays the brightest part of the picture without
    // stretching the range that the finite values are spread over.
    if (!bitmap || !FreeImage_HasPixels(bitmap))
        return 0;
    int channels = 0;
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_FLOAT: channels = 1; break;
    case FIT_RGBF: channels = 3; break;
    case FIT_RGBAF: channels = 4; break;
    default: return 0;
    }
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    const size_t samples = size_t(width) * size_t(channels);
    long long invalid = 0;
    float largest = -std::numeric_limits<float>::infinity();
    for (unsigned y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(y)));
        for (size_t i = 0; i < samples; ++i) {
            if (std::isfinite(row[i]))
                largest = std::max(largest, row[i]);
            else
                ++invalid;
        }
    }
    if (invalid == 0)
        return 0;
    const float brightest = largest > 0.0f ? largest : 1.0f;
    for (unsigned y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, int(y)));
        for (size_t i = 0; i < samples; ++i)
            if (!std::isfinite(row[i]))
                row[i] = row[i] > 0.0f ? brightest : 0.0f;
    }
    return invalid;
}

FIBITMAP* CLoadThread::DecodeTellingDamage(FREE_IMAGE_FORMAT type, QByteArray const& path, int flags,
                                           bool* damaged, QString* failure, decodeapart::Fault* kind) {
    // the messages reach the counter only through the program's handler, whoever decodes first
    CImageLoader::InstallMessageHandler();
    int messages = 0;
    t_pDecodeMessages = &messages;
    decodeapart::Fault fault = decodeapart::Fault::None;
    FIBITMAP* bitmap = decodeapart::Decode(type, path, flags, freeImageMessage, failure, &fault);
    t_pDecodeMessages = nullptr;
    // the file is told as damaged where the library died on it, or found no picture in a format that gives
    // none of a damaged file; a helper that overran its time, needed more memory than a decode may take, was
    // ended from outside or not started says so alone
    if (failure && (fault == decodeapart::Fault::File ||
                    (fault == decodeapart::Fault::NoPicture && GivesNothingWhenDamaged(type))))
        *failure = StoppedText(*failure);
    if (damaged)
        *damaged = messages > 0;
    if (kind)
        *kind = fault;
    return bitmap;
}

bool CLoadThread::DecodeWatched(FREE_IMAGE_FORMAT type, QByteArray const& path, int flags) {
    bool damaged = false;
    m_pBitmap = DecodeTellingDamage(type, path, flags, &damaged, &m_Failure, &m_FailureFault);
    return damaged;
}

bool CLoadThread::DecodeIntoPlane(QByteArray const& path, FIBITMAP* header, bool exifRotate, bool* warned) {
    const int orientation = exifRotate ? exifOrientation(header) : 1;
    unsigned width = 0, height = 0;
    jpegplane::OrientedSize(FreeImage_GetWidth(header), FreeImage_GetHeight(header), orientation, &width,
                            &height);
    jpegplane::SPlane plane;
    FIBITMAP* result = nullptr;
    if (m_PlaneFilter(width, height) && jpegplane::Decode(path.constData(), orientation, &plane) &&
        plane.width == width && plane.height == height) {
        if (width == FreeImage_GetWidth(header)) {
            result = header;
        } else if (FIBITMAP* turned = turnedHeader(header)) {
            // turned by 90 degrees: the header at the turned size
            if (FreeImage_GetWidth(turned) == width && FreeImage_GetHeight(turned) == height)
                result = turned;
            else
                FreeImage_Unload(turned);
        }
    }
    if (result != header)
        FreeImage_Unload(header);
    if (!result) {
        std::free(plane.pixels);
        return false;
    }
    m_pBitmap = result;
    m_pPlane = plane.pixels;
    *warned = plane.damageWarnings > 0;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// CImageLoader

CImageLoader::CImageLoader()
    : m_iLimit(QThread::idealThreadCount()), m_pRun(std::make_unique<admission::CRun>()) {
    InstallMessageHandler();
}

void CImageLoader::InstallMessageHandler() {
    static std::once_flag once;
    std::call_once(once, [] { FreeImage_SetOutputMessage(freeImageMessage); });
}

CImageLoader::~CImageLoader() {
    DestroyThreads();
    for (unsigned short* plane : m_Planes)
        std::free(plane);
    for (FIBITMAP* metadata : m_Metadata)
        FreeImage_Unload(metadata);
    m_Bitmaps.clear();
    m_Luminances.clear();
    m_Damaged.clear();
}

void CImageLoader::Enqueue(QString const& path, bool load) {
    m_Threads.push_back(new CLoadThread(path, load, *m_pRun));
    m_Threads.back()->SetPlaneFilter(m_PlaneFilter);
}

unsigned short* CImageLoader::TakePlane(size_t index) {
    if (index >= m_Planes.size())
        return nullptr;
    unsigned short* plane = m_Planes[index];
    m_Planes[index] = nullptr;
    return plane;
}

FIBITMAP* CImageLoader::TakeMetadata(size_t index) {
    return index < m_Metadata.size() ? std::exchange(m_Metadata[index], nullptr) : nullptr;
}

bool CImageLoader::AllFinished() const {
    for (const CLoadThread* t : m_Threads)
        if (!t->isFinished())
            return false;
    return true;
}

bool CImageLoader::HasNext() const {
    for (const CLoadThread* t : m_Threads)
        if (!t->isRunning() && !t->isFinished())
            return true;
    return false;
}

void CImageLoader::UpdateProgressBar() const {
    if (m_Threads.empty())
        return;
    size_t done = 0;
    for (const CLoadThread* t : m_Threads)
        done += t->isFinished() ? 1 : 0;
    modelservices::AddProgress(1, float(done) / float(m_Threads.size()));
}

void CImageLoader::DestroyThreads() {
    for (CLoadThread* t : m_Threads) {
        t->wait();
        delete t;
    }
    m_Threads.clear();
}

void CImageLoader::Load() {
    modelservices::OpenCategory(1, QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    modelservices::AddMessage(1, MESSAGE_INFO, trLoader(QT_TRANSLATE_NOOP("CImageLoader", "Ladevorgang")));
    for (;;) {
        if (AllFinished()) {
            for (const CLoadThread* t : m_Threads) {
                m_Bitmaps.push_back(t->GetBitmap());
                m_Luminances.push_back(t->GetLuminance());
                m_Damaged.push_back(t->IsDamaged());
                m_Planes.push_back(t->GetPlane());
                m_Metadata.push_back(t->GetMetadata());
            }
            DestroyThreads();
            return;
        }
        int started = 0;
        for (CLoadThread* t : m_Threads) {
            if (t->isRunning() || t->isFinished())
                continue;
            modelservices::AddMessage(
                1, MESSAGE_INFO,
                lumivo::labelled(t->IsLoad() ? trLoader(QT_TRANSLATE_NOOP("CImageLoader", "Lade Bild"))
                                             : trLoader(QT_TRANSLATE_NOOP("CImageLoader", "Prüfe Datei")),
                                 CExposure::ExtractFileName(t->GetPath())));
            t->start(QThread::InheritPriority);
            if (m_iLimit > 0 && ++started >= m_iLimit)
                break;
        }
        for (CLoadThread* t : m_Threads) {
            if (t->isRunning()) {
                WaitFor(t);
                UpdateProgressBar();
            }
        }
    }
}

void CImageLoader::WaitFor(CLoadThread* thread) const {
    // A file's decoder helper may take its whole time (30 s and more on a file it hangs on). The window
    // thread does not sit that out in one wait: between short ones it reports the load's progress, and a
    // report of the window thread lets the window draw and take its events, as during a calculation.
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        thread->wait();
        return;
    }
    // The window waits its own way: the photographer may leave the load meanwhile.
    modelservices::WaitOnHelpers([this, thread](int ms) {
        if (thread->wait(QDeadlineTimer(ms)))
            return true;
        UpdateProgressBar();
        return false;
    });
}

double CImageLoader::MemoryNeeded(unsigned int width, unsigned int height, unsigned int bitsPerPixel) {
    const double pixels = double(width) * double(height);
    const double decoded = pixels * double(bitsPerPixel < 24 ? 24 : bitsPerPixel) / 8.0;
    // full RGB buffer (6 bytes), computed and manual weight maps (2 + 2 bytes)
    return decoded + pixels * 10.0;
}

double CImageLoader::AvailableMemory() {
    const double test = s_memoryForTest.load();
    if (test > 0.0)
        return test;
    // what the kernel could hand out without swapping, page cache included; else the physical size
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        for (QByteArray line = meminfo.readLine(); !line.isEmpty(); line = meminfo.readLine()) {
            if (line.startsWith("MemAvailable:")) {
                bool ok = false;
                const double kb = line.mid(13).trimmed().split(' ').value(0).toDouble(&ok);
                if (ok && kb > 0.0)
                    return kb * 1024.0;
            }
        }
    }
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::numeric_limits<double>::max();
    return double(pages) * double(pageSize);
}

void CImageLoader::SetAvailableMemoryForTest(double bytes) { s_memoryForTest.store(bytes); }
