// The result image writer: format table, conversion into the image library's types, metadata and the
// file itself, which goes to a temporary file beside the target and replaces it only when complete.
#include "resultwriter.h"
#include "resultwriter_colour.h"
#include "resultwriter_jpeg.h"

#include "MP_bitmap.h"
#include "MP_buffers.h"
#include "MP_largealloc.h"
#include "MP_merge.h"
#include "buildform.h"
#include "colourprofile.h"
#include "cropdata.h"
#include "exposureseries.h"
#include "hdrprogresswindow.h"
#include "labelledtext.h"
#include "metadatacopy.h"
#include "modelservices.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef LUMIVO_HAVE_OPENEXR
#include <OpenEXR/ImfThreading.h>
#endif

namespace resultwriter {

// The crop and caption step lives in resultwriter_crop.cpp.
bool ApplyCrop(const SCropData& crop, const unsigned short* buffer, int width, int height,
               std::unique_ptr<unsigned short[]>& cropped, int* cw, int* ch);
CaptionPainter CurrentCaptionPainter();
// resultwriter_tiff.cpp: adds the master's Exif tags to a TIFF file open for reading and writing.
void AddExifToTiff(QIODevice* file, FIBITMAP* master, FIBITMAP* bitmap);
// resultwriter_exr.cpp: OpenEXR through the OpenEXR library (when it is linked).
bool WriteExr(FreeImageIO* io, fi_handle handle, int width, int height, int stripRows,
              const std::function<FIBITMAP*(int first, int rows)>& strip, const float* chromaticities);
bool HaveExrWriter();
void ForBands(int rows, const std::function<void(int from, int to)>& band);

namespace {

const char* const CONTEXT = "HDRMainWindow";

const SFormat FORMATS[FORMAT_COUNT] = {
    {".tif", FIT_BITMAP, 32, FIF_TIFF, TIFF_NONE,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {".jpg", FIT_BITMAP, 24, FIF_JPEG, JPEG_QUALITYSUPERB | JPEG_OPTIMIZE,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {".tiff", FIT_RGB16, 48, FIF_TIFF, TIFF_NONE,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {".hdr", FIT_RGBF, 96, FIF_HDR, 0, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {".exr", FIT_RGBF, 96, FIF_EXR, EXR_NONE,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {".tif32", FIT_RGBF, 96, FIF_TIFF, TIFF_LZW,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {".pfm", FIT_RGBF, 96, FIF_PFM, 0,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
    {".png", FIT_RGB16, 48, FIF_PNG, PNG_Z_BEST_SPEED,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {".jp2", FIT_RGB16, 48, FIF_JP2, 0,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.")},
};

QString translated(const char* text) { return QCoreApplication::translate(CONTEXT, text); }

void progressServiceSink(unsigned int category, const QString& text, int level, float progress) {
    if (text.isEmpty() && progress >= 0.f)
        HDRProgressThread::AddMessage(category, progress);
    else
        HDRProgressThread::AddMessage(category, text, unsigned(level), progress);
}

std::atomic<Sink> s_sink{nullptr};
// The system's error number of the last file on this thread that could not be written (0: none known), for
// the words of the failure (the batch saves on a thread of its own).
thread_local int t_writeError = 0;
std::atomic<int> s_codecThreads{1};
std::mutex s_painterLock;
CaptionPainter s_painter;

struct BitmapDeleter {
    void operator()(FIBITMAP* b) const {
        if (b)
            FreeImage_Unload(b);
    }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// The pixels of an output bitmap: a whole-image block in huge pages, which spares the first touch of
// every small page (the main cost of a fresh bitmap) and the library's clearing of pixels that are all
// written anyway. Declared before the bitmap that uses it, so that it goes last.
struct SBitmapMemory {
    void* bits = nullptr;
    ~SBitmapMemory() { MP_freeLarge(bits); }
};

FIBITMAP* allocateBitmap(FREE_IMAGE_TYPE type, int bpp, int width, int height, SBitmapMemory& memory) {
    const quint64 pitch = (quint64(width) * quint64(bpp) + 31) / 32 * 4;
    if (width < 1 || height < 1 || pitch > quint64(INT_MAX))
        return nullptr;
    memory.bits = MP_allocLarge(size_t(pitch) * size_t(height));
    if (!memory.bits)
        return nullptr;
    const bool rgb = type == FIT_BITMAP;
    return FreeImage_ConvertFromRawBitsEx(FALSE, static_cast<BYTE*>(memory.bits), type, width, height,
                                          int(pitch), unsigned(bpp), rgb ? FI_RGBA_RED_MASK : 0,
                                          rgb ? FI_RGBA_GREEN_MASK : 0, rgb ? FI_RGBA_BLUE_MASK : 0, FALSE);
}

// The image library writes through these into a temporary file beside the target. Some of its coders
// do not look at what a write or seek returns; the file remembers its first failure, and so does this.
// With a header edit the coder's first bytes are held back until its header is whole, and the rewritten
// header goes to the file in its place; the bytes after it lie `shift` further in the file than the coder
// counts, so its seeks and tells are taken across.
struct SOutput {
    safefile::CReplacingFile* file = nullptr;
    bool failed = false;
    const SHeaderEdit* edit = nullptr;
    bool edited = false;
    QByteArray held;
    qint64 headerEnd = 0; // in the coder's count
    qint64 shift = 0;

    bool holding() const { return edit && !edited; }
    qint64 toFile(qint64 position) const {
        return edited && position >= headerEnd ? position + shift : position;
    }
    qint64 toCoder(qint64 position) const {
        return edited && position >= headerEnd + shift ? position - shift : position;
    }
    void write(const char* data, qint64 bytes) {
        if (!failed && file->write(data, bytes) != bytes)
            failed = true;
    }
    void hold(const char* data, qint64 bytes) {
        held.append(data, int(bytes));
        const qint64 end = edit->end(held);
        if (end == 0)
            return;
        edited = true;
        const QByteArray header = end > 0 ? edit->rewrite(held.left(int(end))) : QByteArray();
        if (header.isEmpty()) {
            // not the header the edit was made for: the file would not say what it should
            failed = true;
            held.clear();
            return;
        }
        headerEnd = end;
        shift = header.size() - end;
        write(header.constData(), header.size());
        write(held.constData() + end, held.size() - end);
        held.clear();
    }
};
unsigned DLL_CALLCONV readProc(void* buffer, unsigned size, unsigned count, fi_handle handle) {
    auto* output = static_cast<SOutput*>(handle);
    if (output->holding()) {
        output->failed = true;
        return 0;
    }
    const qint64 got =
        size ? output->file->read(static_cast<char*>(buffer), qint64(size) * qint64(count)) : 0;
    return got > 0 ? unsigned(got / size) : 0;
}
// Once a write has failed the file is lost anyway, and what follows is only taken as written: the JPEG
// 2000 coder, told that nothing was written, would try the same bytes again for ever.
unsigned DLL_CALLCONV writeProc(void* buffer, unsigned size, unsigned count, fi_handle handle) {
    auto* output = static_cast<SOutput*>(handle);
    const qint64 bytes = qint64(size) * qint64(count);
    if (size == 0 || bytes == 0)
        return 0;
    if (output->holding())
        output->hold(static_cast<const char*>(buffer), bytes);
    else
        output->write(static_cast<const char*>(buffer), bytes);
    return count;
}
int DLL_CALLCONV seekProc(fi_handle handle, long offset, int origin) {
    auto* output = static_cast<SOutput*>(handle);
    QIODevice* file = output->file;
    // While the header is held, the coder may only look where it stands (the JPEG 2000 coder measures
    // the empty file first); a coder that goes back into its header, held or rewritten, would write over
    // what the edit made.
    if (output->holding()) {
        const qint64 held = output->held.size();
        if ((origin == SEEK_SET ? 0 : held) + offset == held)
            return 0;
        output->failed = true;
        return -1;
    }
    if (output->edited && origin == SEEK_SET && offset < output->headerEnd) {
        output->failed = true;
        return -1;
    }
    qint64 target = offset;
    if (origin == SEEK_SET)
        target = output->toFile(offset);
    else if (origin == SEEK_CUR)
        target += file->pos();
    else if (origin == SEEK_END)
        target += file->size();
    return target >= 0 && file->seek(target) ? 0 : -1;
}
long DLL_CALLCONV tellProc(fi_handle handle) {
    const auto* output = static_cast<SOutput*>(handle);
    if (output->holding())
        return long(output->held.size());
    return long(output->toCoder(output->file->pos()));
}

// Writes to a temporary file in the target's folder and renames it over the target only when every
// write, the sync to the disk and the close succeeded: a failure half-way (a full disk) keeps an existing
// file as it was, and no partial file is left behind.
bool writeReplacing(const QString& path, const std::function<bool(FreeImageIO*, SOutput*)>& write,
                    const SHeaderEdit* edit = nullptr) {
    safefile::CReplacingFile file(path);
    const auto failed = [&file] {
        t_writeError = file.Error();
        return false;
    };
    if (!file.Open())
        return failed();
    SOutput output;
    output.file = &file;
    output.edit = edit && *edit ? edit : nullptr;
    FreeImageIO io{readProc, writeProc, seekProc, tellProc};
    if (!write(&io, &output) || output.failed || output.holding() || file.Failed() || !file.Commit())
        return failed();
    return true;
}

bool saveAtomically(FREE_IMAGE_FORMAT fif, FIBITMAP* bitmap, const QString& path, int flags, FIBITMAP* master,
                    const SHeaderEdit& edit) {
    return writeReplacing(
        path,
        [&](FreeImageIO* io, SOutput* output) {
            if (!FreeImage_SaveToHandle(fif, bitmap, io, static_cast<fi_handle>(output), flags) ||
                output->failed)
                return false;
            if (fif == FIF_TIFF && master)
                AddExifToTiff(output->file, master, bitmap);
            return true;
        },
        &edit);
}

// OpenEXR in strips of rows that fill(view, first, rows) writes into a strip bitmap of that height, so
// that no float copy of the whole image is needed.
bool saveExrInStrips(int width, int height, const QString& path, int colourSpace,
                     const std::function<bool(FIBITMAP* view, int first, int rows)>& fill) {
    float xy[8];
    const bool chromaticities = colourprofile::Chromaticities(colourSpace, xy);
    constexpr int kStripRows = 256;
    const int stripRows = std::min(kStripRows, height);
    SBitmapMemory memory;
    Bitmap strip(allocateBitmap(FIT_RGBF, 96, width, stripRows, memory));
    Bitmap lastView;
    if (!strip)
        return false;
    const auto stripOf = [&](int first, int rows) -> FIBITMAP* {
        // A short last strip uses the top of the strip bitmap: its rows - 1 .. 0, which the header of a
        // smaller view gives.
        FIBITMAP* view =
            rows == stripRows
                ? strip.get()
                : FreeImage_ConvertFromRawBitsEx(FALSE, FreeImage_GetBits(strip.get()), FIT_RGBF, width, rows,
                                                 int(FreeImage_GetPitch(strip.get())), 96, 0, 0, 0, FALSE);
        if (!view)
            return nullptr;
        if (view != strip.get())
            lastView.reset(view);
        return fill(view, first, rows) ? view : nullptr;
    };
    return writeReplacing(path, [&](FreeImageIO* io, SOutput* output) {
        return WriteExr(io, output, width, height, stripRows, stripOf, chromaticities ? xy : nullptr);
    });
}

// The master's metadata, the print resolution and the program's tags on the bitmap that is written, and
// the profile of the colour space its pixels are in (linear: floating-point pixels).
void attachMetadata(FIBITMAP* bitmap, FIBITMAP* master, int colourSpace, bool linear) {
    colourprofile::Attach(bitmap, colourSpace, master, linear);
    if (!master)
        return;
    metadatacopy::ForWriting(bitmap, master);
    SetFreeImageDpi(bitmap, 300);
    AddProgramTags(bitmap);
}

// What a file of the format says of its pixels' space where the image library's coder cannot say it:
// a JPEG 2000 file names a profile other than plain sRGB (the coder's own declaration) in its colour box,
// a Radiance file the primaries of a converted space in its header.
SHeaderEdit colourDescription(int number, int space, FIBITMAP* master) {
    if (number == FORMAT_JP2) {
        const QByteArray profile = colourprofile::ProfileFor(space, master, false);
        if (!profile.isEmpty() && profile != colourprofile::Profile(colourprofile::SPACE_SOURCE))
            return Jp2ProfileEdit(profile);
    }
    float xy[8];
    if (number == FORMAT_HDR && colourprofile::Chromaticities(space, xy))
        return RadiancePrimariesEdit(xy);
    return SHeaderEdit();
}

enum class EJpeg { Written, Failed, NotEncoded };

// JPEG in bands on the codec threads, its pixels converted band by band (no 8-bit image of the whole
// picture); the image library still writes the metadata markers, for a tiny bitmap that carries them.
// NotEncoded: the encoder ran short of memory (nothing was written; the image library's path follows).
EJpeg saveJpegInBands(const unsigned short* buffer, int width, int height, int flags, FIBITMAP* master,
                      int colourSpace, const QString& path, const QString& message) {
    Bitmap carrier(FreeImage_Allocate(8, 8, 24));
    if (!carrier)
        return EJpeg::NotEncoded;
    attachMetadata(carrier.get(), master, colourSpace, false);
    const QByteArray markers = ImageLibraryJpegMarkers(carrier.get(), flags);
    const int quality = flags & JPEG_QUALITYSUPERB ? 100 : flags & 0x7F;
    CBandedJpeg jpeg;
    if (markers.isEmpty() || quality < 1 || quality > 100 ||
        !jpeg.Encode(buffer, width, height, quality, markers,
                     [](float done) { Post(4, QString(), 0, done * 0.5f); }))
        return EJpeg::NotEncoded;
    Post(4, message, PROGRESS_NORMAL, 0.5f);
    return writeReplacing(path, [&](FreeImageIO* io, SOutput* output) { return jpeg.Write(io, output); })
               ? EJpeg::Written
               : EJpeg::Failed;
}

// OpenEXR from the 16-bit buffer, its rows mapped through the HDR gamma.
bool saveExrStrips(const unsigned short* buffer, int width, int height, const QString& path,
                   int colourSpace) {
    return saveExrInStrips(width, height, path, colourSpace, [&](FIBITMAP* view, int first, int rows) {
        MP_own_FreeImage_torgbf(width, rows, view,
                                const_cast<unsigned short*>(buffer) + size_t(first) * size_t(width) * 3);
        return true;
    });
}

// OpenEXR of the float fusion, fused strip by strip straight into the writer.
bool saveExrFused(MP_SeriesParams* record, const QString& path, int colourSpace) {
    MP_FloatFusionStream fusion;
    if (fusion.Begin(record, 4) != 0)
        return false;
    return saveExrInStrips(
        record->width, record->height, path, colourSpace,
        [&](FIBITMAP* view, int first, int rows) { return fusion.Rows(first, rows, view) == 0; });
}

// The master file's metadata (null when it cannot be read). Only the metadata is used, so formats that
// can read their header alone are not decoded.
Bitmap loadMaster(const QString& masterPath) { return Bitmap(modelservices::LoadHeader(masterPath)); }

// The 16-bit rows into the output bitmap's type, in bands on the codec threads; the calling thread's
// band (the first) reports the progress.
void convertRows(FIBITMAP* bitmap, int number, const unsigned short* buffer, int width, int height) {
    const std::thread::id caller = std::this_thread::get_id();
    ForBands(height, [&](int from, int to) {
        const bool reports = std::this_thread::get_id() == caller;
        const int step = (to - from) / 20 + 1;
        for (int i = from; i < to; ++i) {
            // Scan lines are bottom-up: line i takes buffer row height - 1 - i.
            const unsigned short* src = buffer + size_t(height - 1 - i) * size_t(width) * 3;
            BYTE* line = FreeImage_GetScanLine(bitmap, i);
            if (number == FORMAT_TIF8 || number == FORMAT_JPG) {
                const int bytes = number == FORMAT_TIF8 ? 4 : 3;
                for (int x = 0; x < width; ++x, src += 3, line += bytes) {
                    line[FI_RGBA_RED] = BYTE(src[0] >> 8);
                    line[FI_RGBA_GREEN] = BYTE(src[1] >> 8);
                    line[FI_RGBA_BLUE] = BYTE(src[2] >> 8);
                    if (bytes == 4)
                        line[FI_RGBA_ALPHA] = 255;
                }
            } else {
                std::memcpy(line, src, size_t(width) * 6);
            }
            if (reports && (i - from) % step == 0)
                Post(4, QString(), 0, float(i - from) / float(to - from) * 0.5f);
        }
    });
}

} // namespace

const SFormat& Format(int number) { return FORMATS[number < 0 || number >= FORMAT_COUNT ? 0 : number]; }

QString FileTypeEntry(int number) {
    static const char* const ENTRIES[FORMAT_COUNT] = {
        QT_TRANSLATE_NOOP("HDRMainWindow", "TIF 8-Bit (*.tif)"),
        QT_TRANSLATE_NOOP("HDRMainWindow", "Jpeg 8-Bit (*.jpg)"),
        QT_TRANSLATE_NOOP("HDRMainWindow", "TIFF 16-Bit (*.tiff)"),
        QT_TRANSLATE_NOOP("HDRMainWindow", "Radiance RGBE (*.hdr)"),
        QT_TRANSLATE_NOOP("HDRMainWindow", "Open EXR (*.exr)"),
        QT_TRANSLATE_NOOP("HDRMainWindow", "TIFF 32-Bit (*.tif32)"),
        QT_TRANSLATE_NOOP("HDRMainWindow", "Portable Floatmap 32-Bit (*.pfm)"),
        QT_TRANSLATE_NOOP("HDRMainWindow", "PNG 16-Bit (*.png)"),
        QT_TRANSLATE_NOOP("HDRMainWindow", "Jpeg 16-Bit (*.jp2)"),
    };
    if (number < 0 || number >= FORMAT_COUNT)
        return QString();
    // The later form also lists the plain extension that it writes a 32-bit TIFF to.
    if (number == FORMAT_TIF32 && lumivo::isLaterForm())
        return translated(QT_TRANSLATE_NOOP("HDRMainWindow", "TIFF 32-Bit (*.tif32 *.tif)"));
    return translated(ENTRIES[number]);
}

QString FileTypeList(std::initializer_list<int> numbers) {
    QStringList entries;
    for (int number : numbers)
        entries << FileTypeEntry(number);
    return entries.join(";;");
}

int ExactFormat(const QString& path) {
    for (int i = 0; i < FORMAT_COUNT; ++i)
        if (path.endsWith(QLatin1String(FORMATS[i].extension), Qt::CaseSensitive))
            return i;
    return FORMAT_NONE;
}

int FormatOfPath(const QString& path) {
    const int exact = ExactFormat(path);
    if (exact != FORMAT_NONE)
        return exact;
    for (int i = 0; i < FORMAT_COUNT; ++i)
        if (path.endsWith(QLatin1String(FORMATS[i].extension), Qt::CaseInsensitive))
            return i;
    for (const char* jpeg : {".jpeg", ".jpe", ".jif"})
        if (path.endsWith(QLatin1String(jpeg), Qt::CaseInsensitive))
            return FORMAT_JPG;
    return FORMAT_NONE;
}

QString FloatTiffWritePath(const QString& path) {
    if (!path.endsWith(QLatin1String(".tif32"), Qt::CaseInsensitive))
        return path;
    return path.left(path.size() - 2);
}

Sink SetSink(Sink sink) { return s_sink.exchange(sink); }

void Post(unsigned int category, const QString& text, int level, float progress) {
    const Sink sink = s_sink.load();
    (sink ? sink : progressServiceSink)(category, text, level, progress);
}

QString CannotCreateText(const QString& path, int error, bool kept) {
    const QString text = lumivo::withSystemReason(
        translated(QT_TRANSLATE_NOOP("HDRMainWindow", "Dateifehler:")) + " " + path + " " +
            translated(QT_TRANSLATE_NOOP("HDRMainWindow", "konnte nicht erstellt werden")),
        error);
    return kept ? translated(
                      QT_TRANSLATE_NOOP("HDRMainWindow", "%1. Die Datei, die schon da war, ist unverändert."))
                      .arg(text)
                : text;
}

void SetCaptionPainter(CaptionPainter painter) {
    std::lock_guard<std::mutex> lock(s_painterLock);
    s_painter = std::move(painter);
}

CaptionPainter CurrentCaptionPainter() {
    std::lock_guard<std::mutex> lock(s_painterLock);
    return s_painter;
}

bool BuildFusionRecord(const CExposureSeries& series, bool preview, MP_SeriesParams* record) {
    MP_ClearSeriesParams(record);
    const std::vector<CExposure*> active = series.MergeExposures();
    if (active.empty())
        return false;
    record->width = preview ? series.GetPreviewWidth() : series.GetWidth();
    record->height = preview ? series.GetPreviewHeight() : series.GetHeight();
    for (size_t k = 0; k < active.size(); ++k) {
        const CExposure* e = active[k];
        record->images[k] = preview ? e->GetPreviewBuffer() : e->GetBuffer();
        record->weightmaps[k] = preview ? e->GetPreviewWeightmap() : e->GetWeightmap();
        record->manualweightmaps[k] =
            preview ? e->GetPreviewManualWeightmap() : e->GetManualWeightmapForMerge();
        record->avgluminances[k] = e->GetAverageLuminance();
    }
    record->master = record->images[CExposureSeries::MergeMasterIndex(active)];
    record->sigmoid = CExposureSeries::CompressionValue();
    return record->width > 0 && record->height > 0;
}

bool Save(const SRequest& request) {
    MP_ClearBuffer();
    t_writeError = 0;
    const unsigned short* buffer = request.buffer;
    int width = request.width, height = request.height;

    // Decide the format first: a name the writer cannot place is reported, never silently dropped.
    const int number = FormatOfPath(request.path);
    if (number == FORMAT_NONE) {
        Post(4,
             QCoreApplication::translate("HDRMainWindow", "Dateifehler:") + " " + request.path + " " +
                 QCoreApplication::translate(
                     "HDRMainWindow",
                     "hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .hdr, .exr, .tif32, .pfm, .png, "
                     ".jp2)"),
             PROGRESS_ERROR, -1.f);
        return false;
    }
    if (!buffer || width < 1 || height < 1) {
        Post(4, CannotCreateText(request.path), PROGRESS_ERROR, -1.f);
        return false;
    }

    std::unique_ptr<unsigned short[]> cropped;
    bool isCropped = false;
    if (request.crop) {
        int cw = 0, ch = 0;
        if (ApplyCrop(*request.crop, buffer, width, height, cropped, &cw, &ch) && cropped) {
            buffer = cropped.get();
            width = cw;
            height = ch;
            isCropped = true;
        }
    } else {
        std::printf("CropData=NULL\n");
    }

    Bitmap master = loadMaster(request.masterPath);
    std::printf("Load Master to CloneMetaData: %s\n", request.masterPath.toUtf8().constData());
    if (master && FreeImage_GetICCProfile(master.get()) && FreeImage_GetICCProfile(master.get())->size > 0)
        std::printf("ICC Profile in %s -> Size: %ld\n", request.masterPath.toUtf8().constData(),
                    long(FreeImage_GetICCProfile(master.get())->size));

    const SFormat& format = Format(number);
    const bool isFloat = format.type == FIT_RGBF;
    // The fusion has the series' size; a cropped buffer (no caller crops at the HDR stage) is written
    // as it is.
    MP_SeriesParams* record = nullptr;
    std::unique_ptr<MP_SeriesParams> recordStore;
    if (isFloat && request.hdrStage && request.series && !isCropped) {
        recordStore = std::make_unique<MP_SeriesParams>();
        if (BuildFusionRecord(*request.series, modelservices::PreviewMode(), recordStore.get()))
            record = recordStore.get();
    }
    if (record && request.mergedToRelease && !modelservices::PreviewMode())
        request.mergedToRelease->ReleaseFullSizeResult();
    const int bitmapWidth = record ? record->width : width;
    const int bitmapHeight = record ? record->height : height;

    const QString target =
        number == FORMAT_TIF32 && lumivo::isLaterForm() ? FloatTiffWritePath(request.path) : request.path;
    int flags = format.flags;
    if (number == FORMAT_JPG && lumivo::isLaterForm() && request.jpegQuality >= 1 && request.jpegQuality <= 99)
        flags = request.jpegQuality | JPEG_OPTIMIZE;
    // A file that is there stays as it was unless the new one takes its place whole.
    const bool existed = QFileInfo(target).isFile();
    bool saved = false;
    bool written = false;
    if (number == FORMAT_EXR && HaveExrWriter()) {
        // The image library keeps no metadata in EXR files: the strips go straight to the file.
        Post(4, request.path + " " + translated(format.message), PROGRESS_NORMAL, 0.5f);
        saved = record ? saveExrFused(record, target, request.colourSpace)
                       : saveExrStrips(buffer, width, height, target, request.colourSpace);
        written = true;
    } else if (number == FORMAT_JPG) {
        const EJpeg jpeg = saveJpegInBands(buffer, width, height, flags, master.get(), request.colourSpace,
                                           target, request.path + " " + translated(format.message));
        written = jpeg != EJpeg::NotEncoded;
        saved = jpeg == EJpeg::Written;
    }
    if (!written) {
        SBitmapMemory memory;
        Bitmap bitmap(allocateBitmap(format.type, format.bpp, bitmapWidth, bitmapHeight, memory));
        if (!bitmap) {
            Post(4,
                 QCoreApplication::translate("HDRMainWindow",
                                             "Nicht genug Arbeitsspeicher zum Speichern verfügbar."),
                 PROGRESS_ERROR, 1.f);
            return false;
        }
        if (!isFloat) {
            convertRows(bitmap.get(), number, buffer, width, height);
        } else if (record) {
            record->floatresult = bitmap.get();
            MP_UI_calcHDRfusionf32toFiBitmap(record, 0, record->height, 4);
        } else {
            MP_own_FreeImage_torgbf(width, height, bitmap.get(), const_cast<unsigned short*>(buffer));
        }
        int space = request.colourSpace;
        double toSRGB[9];
        // A portable float map names no space (nor does the image library's OpenEXR coder): its readers
        // take linear sRGB, so that is what it gets.
        if ((number == FORMAT_PFM || number == FORMAT_EXR) && colourprofile::LinearToSRGB(space, toSRGB)) {
            FloatToSRGB(bitmap.get(), toSRGB);
            space = colourprofile::SPACE_SOURCE;
        }
        Post(4, request.path + " " + translated(format.message), PROGRESS_NORMAL, 0.5f);

        // of the floating-point files only the TIFF carries a profile (the HDR and PFM coders write none)
        attachMetadata(bitmap.get(), master.get(), space, isFloat);
        saved = saveAtomically(format.fif, bitmap.get(), target, flags, master.get(),
                               colourDescription(number, space, master.get()));
    }
    if (saved)
        Post(4, QCoreApplication::translate("HDRMainWindow", "Speichern erfolgreich"), PROGRESS_NORMAL, 1.f);
    else
        Post(4, CannotCreateText(request.path, t_writeError, existed), PROGRESS_ERROR, -1.f);
    if (!saved && request.writeError)
        *request.writeError = t_writeError;
    return saved;
}

void SetFreeImageDpi(FIBITMAP* bitmap, int dpi) {
    if (!bitmap)
        return;
    const unsigned dpm = unsigned(int(float(dpi) / 0.0254f));
    FreeImage_SetDotsPerMeterX(bitmap, dpm);
    FreeImage_SetDotsPerMeterY(bitmap, dpm);
}

void AddTag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const char* value) {
    FITAG* tag = FreeImage_CreateTag();
    if (!tag)
        return;
    const DWORD length = DWORD(std::strlen(value) + 1);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(model, bitmap, key, tag);
    FreeImage_DeleteTag(tag);
}

void AddProgramTags(FIBITMAP* bitmap) {
    const QString program = QString("%1").arg(QCoreApplication::translate("Program", "VERSION_NAME"));
    const QString version = QString("%1 %2").arg(
        QCoreApplication::translate("Program", "VERSION_ZIZIZODORA"),
        QCoreApplication::translate("Program", lumivo::isLaterForm() ? "V2.26.02132" : "V2.25.02033"));
    // The IPTC record names no character set, and readers take its texts for Latin-1: an edition written
    // with accents ("Édition standard") reads right only in that code.
    AddTag(FIMD_IPTC, bitmap, "OriginatingProgram", program.toLatin1().constData());
    AddTag(FIMD_IPTC, bitmap, "ProgramVersion", version.toLatin1().constData());
}

void ForBands(int rows, const std::function<void(int from, int to)>& band) {
    const int threads = std::max(1, std::min(s_codecThreads.load(), rows));
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(band, int(qint64(rows) * t / threads), int(qint64(rows) * (t + 1) / threads));
    band(0, rows / threads);
    for (std::thread& helper : helpers)
        helper.join();
}

int CodecThreads() { return s_codecThreads.load(); }

void SetCodecThreads(int threads) {
    s_codecThreads = std::max(1, threads);
#ifdef LUMIVO_HAVE_OPENEXR
    Imf::setGlobalThreadCount(threads > 1 ? threads : 0);
#else
    (void)threads;
#endif
}

} // namespace resultwriter
