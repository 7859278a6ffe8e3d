#pragma once
// What the exposure model needs of the layers above it, as plain seams: the progress service plugs its
// message receiver in here, the options window its preview-mode flag, the series its bitmap rescaling.
// Without a receiver messages go to standard error, so headless tools and tests still see them.

#include <FreeImage.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

namespace decodeapart {
enum class Fault;
}

class CExposureSeries;

/// Levels of a progress line.
enum EMessageLevel { MESSAGE_INFO = 0, MESSAGE_WARNING = 1, MESSAGE_ERROR = 2 };

/// Receives a progress line: category, level, text. Called from any thread.
using ModelMessageSink = void (*)(unsigned int category, int level, const QString& text);
/// Opens a progress category for an operation and titles the progress window. GUI thread.
using ModelCategorySink = void (*)(unsigned int category, const QString& title);
/// Raises a usage-statistics counter by name (the store keeps a maximum or a sum). Called from any thread.
using ModelStatisticSink = void (*)(const char* name, int amount);
/// Rescales a freshly loaded bitmap (takes ownership, returns the bitmap to use).
using ModelRescaleHook = FIBITMAP* (*)(FIBITMAP* bitmap);
/// Hears that a series begins a merge (the window whose document it is marks the document modified).
using ModelMergeHook = void (*)(const CExposureSeries* series);
/// Waits on the window thread for work of decoder helpers: `waitSome(ms)` waits at most ms milliseconds and
/// tells whether the work has ended.
using ModelWaitHook = void (*)(const std::function<bool(int ms)>& waitSome);

namespace modelservices {

/// Installs the receiver of progress lines (null: standard error); returns the previous one.
ModelMessageSink SetMessageSink(ModelMessageSink sink);
/// Posts a progress line; safe from any thread.
void AddMessage(unsigned int category, int level, const QString& text);
/// While one lives, the error lines the model posts on the thread that made it, and on the threads of the
/// image loaders started from there, are kept besides being posted. A caller whose progress window does
/// not show the categories of that work (the batch run's window shows its own only) says them in its own.
class CErrorLines {
  public:
    CErrorLines();
    ~CErrorLines();
    CErrorLines(const CErrorLines&) = delete;
    CErrorLines& operator=(const CErrorLines&) = delete;

    /// The lines kept so far, oldest first.
    QStringList Lines() const;
    /// The lines kept on this thread (null: none are kept).
    static CErrorLines* Current();
    /// Keeps the lines of this thread in `lines` (null: in none); a worker thread takes its starter's.
    static void Adopt(CErrorLines* lines);

  private:
    friend void AddMessage(unsigned int, int, const QString&);
    void add(const QString& line);

    mutable std::mutex m_mutex;
    QStringList m_lines;
    CErrorLines* m_pPrevious;
};

/// Installs the receiver of category openings (null: none); returns the previous one.
ModelCategorySink SetCategorySink(ModelCategorySink sink);
/// Opens a category (without lock) under a progress-window title.
void OpenCategory(unsigned int category, const QString& title);
/// Installs the receiver of usage-statistics counts (null: none); returns the previous one.
ModelStatisticSink SetStatisticSink(ModelStatisticSink sink);
/// Hands a count to the usage statistics, if a receiver is installed.
void CountStatistic(const char* name, int amount);
/// Posts a progress value 0..1 of a category through the calculation core's progress seam.
void AddProgress(unsigned int category, float progress);

/// The options' preview-mode flag (on at start).
bool PreviewMode();
void SetPreviewMode(bool on);
/// The options' "HDR-Gamma in der Bildanzeige" box: display pictures go through the display gamma when it
/// is checked and the calculation state's display-gamma mode is on (off at start).
bool DisplayGammaView();
void SetDisplayGammaView(bool on);
/// The options' real-time flag: a change to the series merges at once (on at start).
bool RealTime();
void SetRealTime(bool on);

/// Installs the series' rescaling of loaded bitmaps (null: bitmaps are used as loaded).
ModelRescaleHook SetRescaleHook(ModelRescaleHook hook);
/// Runs the rescaling hook, if any, on a loaded bitmap.
FIBITMAP* Rescale(FIBITMAP* bitmap);

/// Installs the listener of merges (null: none); returns the previous one.
ModelMergeHook SetMergeHook(ModelMergeHook hook);
/// Tells the listener, if any, that the series begins a merge. GUI thread.
void MergeBegins(const CExposureSeries* series);
/// Installs the listener of finished merges (null: none); returns the previous one.
ModelMergeHook SetMergeEndHook(ModelMergeHook hook);
/// Tells the listener, if any, that the series has merged anew (the window refreshes what shows it).
void MergeEnds(const CExposureSeries* series);

/// Installs the window's way of waiting on decoder helpers (null: short waits one after another); returns
/// the previous one.
ModelWaitHook SetWaitHook(ModelWaitHook hook);
/// Waits on the window thread until `waitSome` tells that the helpers' work has ended: the window's way, in
/// which the photographer may leave the load.
void WaitOnHelpers(const std::function<bool(int ms)>& waitSome);

/// A path as the image library takes it: the local 8-bit encoding of the file system, never a lossy
/// ASCII conversion, so names with umlauts or other scripts open like any other.
QByteArray LibraryPath(const QString& path);
/// The format the image library tells the file at path to be by its content (FIF_UNKNOWN: none), as
/// FreeImage_GetFileType does, but without a parser of the file's content in the program: where the
/// signatures at fixed places do not settle it (a TIFF file that may be a camera's RAW file, a Targa or RAW
/// file, no picture), the library tells it in the decoder helper. When the helper gives no answer,
/// FIF_UNKNOWN comes and failure (when given) says why, as the user reads it, and fault what kind of
/// failure it was (decodeapart::Decode); they stay empty and None otherwise. Only for a regular file: the
/// caller makes sure it is one.
FREE_IMAGE_FORMAT ContentFormat(const QString& path, QString* failure = nullptr,
                                decodeapart::Fault* fault = nullptr);
/// The format the image library reads the file at path in: by its content, else by its name. FIF_UNKNOWN
/// for anything but a regular file (probing a pipe or device would block), for a format the library
/// cannot read, and when the decoder helper asked for the content's format gave no answer (failure, when
/// given, then says why, and fault what kind of failure it was; they are cleared otherwise). content (when
/// given) receives the format by content alone (ContentFormat; FIF_UNKNOWN for anything but a regular file).
FREE_IMAGE_FORMAT ReadableFormat(const QString& path, QString* failure = nullptr,
                                 FREE_IMAGE_FORMAT* content = nullptr, decodeapart::Fault* fault = nullptr);
/// The header and metadata of the image file at path as the image library reads them without the pixels
/// (a RAW file's embedded preview; the few formats that cannot leave their pixels out decode them): what a
/// master file gives the files written after it, never a damaged picture decoded. Null for anything but a
/// regular file of a format the library reads; the caller unloads it.
FIBITMAP* LoadHeader(const QString& path);

} // namespace modelservices
