/*
 * Holds the process-wide hooks and option flags through which the model reaches the layers above,
 * and settles an image file's format before its header is loaded. Each hook is an atomic function
 * pointer: a setter exchanges it, and a caller loads it once into a local, so a swap between the
 * test and the call cannot make the call go through null. For files, LoadHeader asks
 * ReadableFormat, which asks ContentFormat, and then picks the way of reading by the format that
 * comes back.
 */
#include "modelservices.h"

#include "MP_progress.h"
#include "claimedsize.h"
#include "decodeapart.h"
#include "filesignature.h"
#include "regularfile.h"

#include <QFile>

#include <atomic>
#include <cstdio>
#include <utility>

namespace {
std::atomic<ModelMessageSink> s_sink{nullptr};
std::atomic<ModelCategorySink> s_category{nullptr};
std::atomic<ModelStatisticSink> s_statistic{nullptr};
std::atomic<bool> s_previewMode{true};
std::atomic<bool> s_realTime{true};
std::atomic<bool> s_displayGammaView{false};
std::atomic<ModelRescaleHook> s_rescale{nullptr};
std::atomic<ModelMergeHook> s_merge{nullptr};
std::atomic<ModelMergeHook> s_mergeEnd{nullptr};
std::atomic<ModelWaitHook> s_wait{nullptr};
// The innermost collector of this thread, not owned: the object must outlive its stay here.
thread_local modelservices::CErrorLines* t_pErrorLines = nullptr;
} // namespace

namespace modelservices {

ModelMessageSink SetMessageSink(ModelMessageSink sink) { return s_sink.exchange(sink); }

// Collectors nest like a stack: each keeps the one it displaces and the destructor puts that back,
// so they must end in reverse order and on the thread that made them.
CErrorLines::CErrorLines() : m_pPrevious(std::exchange(t_pErrorLines, this)) {}

CErrorLines::~CErrorLines() { t_pErrorLines = m_pPrevious; }

QStringList CErrorLines::Lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

CErrorLines* CErrorLines::Current() { return t_pErrorLines; }

// Replaces the pointer without touching m_pPrevious, so nothing is restored by itself: a thread
// that adopts a collector must let go of it before the collector is destroyed.
void CErrorLines::Adopt(CErrorLines* lines) { t_pErrorLines = lines; }

// Threads that adopted the same collector may append at the same time, hence the lock.
void CErrorLines::add(const QString& line) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines << line;
}

void AddMessage(unsigned int category, int level, const QString& text) {
    // Only the innermost collector keeps the line; one it displaced does not get it.
    if (level == MESSAGE_ERROR && t_pErrorLines)
        t_pErrorLines->add(text);
    if (ModelMessageSink sink = s_sink.load()) {
        sink(category, level, text);
        return;
    }
    std::fprintf(stderr, "[%u/%d] %s\n", category, level, text.toLocal8Bit().constData());
}

ModelCategorySink SetCategorySink(ModelCategorySink sink) { return s_category.exchange(sink); }

void OpenCategory(unsigned int category, const QString& title) {
    if (ModelCategorySink sink = s_category.load())
        sink(category, title);
}

ModelStatisticSink SetStatisticSink(ModelStatisticSink sink) { return s_statistic.exchange(sink); }

void CountStatistic(const char* name, int amount) {
    if (ModelStatisticSink sink = s_statistic.load())
        sink(name, amount);
}

void AddProgress(unsigned int category, float progress) { C_AddMessage(int(category), progress); }

bool PreviewMode() { return s_previewMode.load(); }
void SetPreviewMode(bool on) { s_previewMode.store(on); }
bool DisplayGammaView() { return s_displayGammaView.load(); }
void SetDisplayGammaView(bool on) { s_displayGammaView.store(on); }
bool RealTime() { return s_realTime.load(); }
void SetRealTime(bool on) { s_realTime.store(on); }

ModelRescaleHook SetRescaleHook(ModelRescaleHook hook) { return s_rescale.exchange(hook); }

FIBITMAP* Rescale(FIBITMAP* bitmap) {
    ModelRescaleHook hook = s_rescale.load();
    // A null bitmap comes back as null without reaching the hook.
    return hook && bitmap ? hook(bitmap) : bitmap;
}

ModelMergeHook SetMergeHook(ModelMergeHook hook) { return s_merge.exchange(hook); }

void MergeBegins(const CExposureSeries* series) {
    if (ModelMergeHook hook = s_merge.load())
        hook(series);
}

ModelMergeHook SetMergeEndHook(ModelMergeHook hook) { return s_mergeEnd.exchange(hook); }

void MergeEnds(const CExposureSeries* series) {
    if (ModelMergeHook hook = s_mergeEnd.load())
        hook(series);
}

ModelWaitHook SetWaitHook(ModelWaitHook hook) { return s_wait.exchange(hook); }

void WaitOnHelpers(const std::function<bool(int ms)>& waitSome) {
    if (ModelWaitHook hook = s_wait.load()) {
        hook(waitSome);
        return;
    }
    constexpr int kWaitMs = 50;
    // A false answer leads straight to the next call, so the pause has to come from waitSome
    // itself, up to 50 ms a turn.
    while (!waitSome(kWaitMs)) {
    }
}

QByteArray LibraryPath(const QString& path) { return QFile::encodeName(path); }

FREE_IMAGE_FORMAT ContentFormat(const QString& path, QString* failure, decodeapart::Fault* fault) {
    if (failure)
        failure->clear();
    if (fault)
        *fault = decodeapart::Fault::None;
    const FREE_IMAGE_FORMAT format = filesignature::OfFile(path);
    // A signature that settles the format spares the helper; failure and fault can be filled only
    // by the helper's call.
    return format != FIF_UNKNOWN ? format : decodeapart::FileType(LibraryPath(path), failure, fault);
}

FREE_IMAGE_FORMAT ReadableFormat(const QString& path, QString* failure, FREE_IMAGE_FORMAT* content,
                                 decodeapart::Fault* fault) {
    if (failure)
        failure->clear();
    if (content)
        *content = FIF_UNKNOWN;
    if (fault)
        *fault = decodeapart::Fault::None;
    if (!lumivo::IsRegularFile(path))
        return FIF_UNKNOWN; // probing a pipe or device would block the reader
    // Kept locally because failure may be null, while the code below must still tell "no answer"
    // from "no known format".
    QString unanswered;
    FREE_IMAGE_FORMAT format = ContentFormat(path, &unanswered, fault);
    if (content)
        *content = format;
    if (!unanswered.isEmpty()) {
        if (failure)
            *failure = unanswered;
        return FIF_UNKNOWN;
    }
    // The name counts only when the content told nothing: a file recognised as FIF_PNG but named
    // x.jpg stays FIF_PNG.
    if (format == FIF_UNKNOWN)
        format = FreeImage_GetFIFFromFilename(LibraryPath(path).constData());
    return format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format) ? format : FIF_UNKNOWN;
}

FIBITMAP* LoadHeader(const QString& path) {
    // Neither failure nor fault is asked for, so a helper without an answer and an unreadable
    // format both end as null.
    const FREE_IMAGE_FORMAT format = ReadableFormat(path);
    if (format == FIF_UNKNOWN)
        return nullptr;
    // a RAW file's header is its embedded preview, and a format without header-only reading is read
    // whole; every read of the library is made apart from the program
    if (format == FIF_RAW)
        return decodeapart::Decode(format, LibraryPath(path), RAW_PREVIEW, nullptr, nullptr);
    if (!FreeImage_FIFSupportsNoPixels(format))
        return decodeapart::Decode(format, LibraryPath(path), 0, nullptr, nullptr);
    // the library's header reader would walk for ever through a header the file cannot hold
    if (claimedsize::Read(path, format).fault != claimedsize::FAULT_NONE)
        return nullptr;
    return decodeapart::Decode(format, LibraryPath(path), FIF_LOAD_NOPIXELS, nullptr, nullptr);
}

} // namespace modelservices
