#pragma once
// Reads a list of image files in parallel, one thread per file, in waves of at most the ideal thread
// count, and returns for every file, in list order, the bitmap and (for RAW files) the average luminance
// of the camera's embedded preview. A check-only pass tells readable images from other files without
// decoding them.

#include <FreeImage.h>

#include <QString>
#include <QThread>

#include <memory>
#include <vector>

namespace admission {
class CRun;
}
namespace decodeapart {
enum class Fault;
}
namespace modelservices {
class CErrorLines;
}

/// One file's thread.
class CLoadThread : public QThread {
  public:
    /// A thread for the file, full load or check only; the run, which outlives it, tells a missing decoder
    /// helper once for all its threads.
    CLoadThread(QString const& path, bool load, admission::CRun& run);

    QString const& GetPath() const { return m_Path; }
    bool IsLoad() const { return m_bLoad; }
    FIBITMAP* GetBitmap() const { return m_pBitmap; }
    float GetLuminance() const { return m_fLuminance; }
    /// True when the decoder warned while reading the pixels: the picture is damaged (for instance a
    /// JPEG or TIFF cut short) though a bitmap came back.
    bool IsDamaged() const { return m_bDamaged; }
    /// What the user reads of such a damaged picture.
    static QString DamagedText();
    /// Whether the library's decoder of the format gives nothing at all of a file whose header is damaged
    /// or that ends early (OpenEXR, JPEG 2000): no picture of it is a damaged file.
    static bool GivesNothingWhenDamaged(FREE_IMAGE_FORMAT type);
    /// What the user reads of such a file.
    static QString UnreadableText();
    /// The 16-bit RGB plane (rows top-down) a JPEG was decoded into, with a bitmap of its size that holds
    /// the file's metadata and no pixels; null when the bitmap carries the pixels.
    unsigned short* GetPlane() const { return m_pPlane; }
    /// A bitmap without pixels that holds the metadata the load brought of a file whose metadata the
    /// metadata window shows (JPEG, PNG, TIFF, GIF; a RAW file's from its embedded preview), else null.
    FIBITMAP* GetMetadata() const { return m_pMetadata; }
    /// Such a bitmap of the library's: its metadata alone (null for none). The metadata window reads them
    /// from it, not from the file.
    static FIBITMAP* MetadataOf(FIBITMAP* bitmap);

    /// Whether a picture of the given (oriented) size may be decoded straight into a plane.
    using PlaneFilter = bool (*)(unsigned width, unsigned height);
    /// JPEGs this filter admits are decoded into a plane (null: every file into a bitmap).
    void SetPlaneFilter(PlaneFilter filter) { m_PlaneFilter = filter; }

    /// What a check-only pass returns for a readable image; never a bitmap, never released.
    static FIBITMAP* CheckSentinel() { return reinterpret_cast<FIBITMAP*>(1); }

    /// Replaces the samples of a floating-point bitmap that are no number or infinite: NaN and -inf by 0,
    /// +inf by the largest finite sample of the picture (1 when it has none). Gives how many it replaced;
    /// other bitmap types are left alone.
    static long long ReplaceNonFinite(FIBITMAP* bitmap);

    /// Decodes in the decoder helper (see decodeapart.h) with the library's messages watched on the
    /// calling thread; damaged (when given) says whether one of them told of damage (a file cut short,
    /// corrupt data) though a bitmap may have come. When the helper died or overran, failure (when given)
    /// is the whole note the user reads of the file (StoppedText), and the result is null; when the library
    /// found no picture, overran its time, needed more memory than a decode may take, was ended from outside
    /// or could not be started, it says so alone. fault (when given) says what kind of failure it was.
    static FIBITMAP* DecodeTellingDamage(FREE_IMAGE_FORMAT type, QByteArray const& path, int flags,
                                         bool* damaged, QString* failure = nullptr,
                                         decodeapart::Fault* fault = nullptr);
    /// What the user reads of a file the decoder helper stopped on: the note of a damaged file that cannot
    /// be read (UnreadableText) and the cause.
    static QString StoppedText(QString const& failure);

    /// Test hook: called at the start (true) and end (false) of every thread's work (null: none).
    using Observer = void (*)(QString const& path, bool started);
    static Observer SetObserver(Observer observer);

  protected:
    void run() override;

  private:
    void Report(int level, QString const& text) const;
    /// Reports why the file gave no picture; that the decoder helper could not be started, once for the run.
    void ReportFailure(QString const& failure, decodeapart::Fault fault);

    /// Decodes with the library's messages of this thread watched; true when one told of damage.
    bool DecodeWatched(FREE_IMAGE_FORMAT type, QByteArray const& path, int flags);
    /// Decodes a JPEG into a plane of its own (turned by its EXIF orientation when exifRotate is set); the
    /// header becomes the result bitmap or is released. False when it was left to the library.
    bool DecodeIntoPlane(QByteArray const& path, FIBITMAP* header, bool exifRotate, bool* warned);

    QString m_Path;
    bool m_bLoad;
    FIBITMAP* m_pBitmap;
    float m_fLuminance;
    bool m_bDamaged = false;
    unsigned short* m_pPlane = nullptr;
    FIBITMAP* m_pMetadata = nullptr;
    QString m_Failure; // the note of a file the decoder helper gave no picture of (DecodeTellingDamage)
    decodeapart::Fault m_FailureFault{}; // what kind of failure it was
    admission::CRun& m_Run;              // the load's reads, which tell a missing helper once
    PlaneFilter m_PlaneFilter = nullptr;
    modelservices::CErrorLines* m_pErrorLines; // where the thread that enqueued the file keeps its lines
};

class CImageLoader {
  public:
    CImageLoader();
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    /// Appends a file: full load, or check only.
    void Enqueue(QString const& path, bool load);
    /// Runs the whole queue in waves and appends the results in queue order.
    void Load();
    /// True when every queued thread has finished (also for an empty queue).
    bool AllFinished() const;
    /// True when a queued thread was never started.
    bool HasNext() const;
    /// Posts the share of finished threads in category 1.
    void UpdateProgressBar() const;
    /// Waits until the thread has finished; on the application's thread it posts that share between short
    /// waits, through which the progress service keeps the window drawn and its events taken meanwhile, and
    /// waits as the window does (modelservices::WaitOnHelpers), so that the photographer may leave the load.
    void WaitFor(CLoadThread* thread) const;
    /// Deletes every thread of the queue.
    void DestroyThreads();

    /// Threads per wave (the ideal thread count at construction; 0 or less: no bound).
    int GetLimit() const { return m_iLimit; }
    void SetLimit(int limit) { m_iLimit = limit; }
    /// Results of Load by queue index; the bitmaps belong to the caller. Null / -1 past the end.
    FIBITMAP* GetBitmap(size_t index) const { return index < m_Bitmaps.size() ? m_Bitmaps[index] : nullptr; }
    float GetLuminance(size_t index) const {
        return index < m_Luminances.size() ? m_Luminances[index] : -1.0f;
    }
    size_t GetCount() const { return m_Bitmaps.size(); }
    /// True when the file of that index was read with damage (see CLoadThread::IsDamaged).
    bool IsDamaged(size_t index) const { return index < m_Damaged.size() && m_Damaged[index]; }
    /// JPEGs this filter admits (given their size after the orientation) are decoded straight into 16-bit
    /// planes; their bitmaps carry size and metadata but no pixels. Set before the files are enqueued.
    void SetPlaneFilter(CLoadThread::PlaneFilter filter) { m_PlaneFilter = filter; }
    /// The plane of that index (see CLoadThread::GetPlane); it then belongs to the caller. Planes never
    /// taken are released with the loader.
    unsigned short* TakePlane(size_t index);
    /// The metadata of that index (see CLoadThread::GetMetadata); it then belongs to the caller. Those
    /// never taken are released with the loader.
    FIBITMAP* TakeMetadata(size_t index);

    /// Makes the image library report its messages to the loader, which ties a message to the file its
    /// thread is reading; the messages are printed as well. Called once by the program's start-up and
    /// by every loader; safe to call again.
    static void InstallMessageHandler();

    /// Bytes a decode of w x h pixels at the given bits per pixel needs, with the exposure built from it.
    static double MemoryNeeded(unsigned int width, unsigned int height, unsigned int bitsPerPixel);
    /// Bytes the machine can still give (the memory probe); a test can replace it (0: the real probe).
    static double AvailableMemory();
    static void SetAvailableMemoryForTest(double bytes);

  private:
    int m_iLimit;
    std::vector<CLoadThread*> m_Threads;
    std::vector<FIBITMAP*> m_Bitmaps;
    std::vector<float> m_Luminances;
    std::vector<bool> m_Damaged;
    std::vector<unsigned short*> m_Planes;
    std::vector<FIBITMAP*> m_Metadata;
    CLoadThread::PlaneFilter m_PlaneFilter = nullptr;
    std::unique_ptr<admission::CRun> m_pRun; // the reads of the load, which tell a missing helper once
};
