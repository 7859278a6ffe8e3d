#include "projectdata.h"

#include "MP_compress.h"
#include "MP_largeblock.h"
#include "MP_state.h"
#include "buildform.h"
#include "labelledtext.h"
#include "filetext.h"
#include "modelreport.h"
#include "zlibblocks.h"
#include "regularfile.h"
#include "modelservices.h"
#include "project.h"
#include "projectfile.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace projectdata {

namespace {

constexpr uint64_t kMaxFileContent = 0xffffffffULL; // the compressed form records the length in 32 bits

QString trSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

QString dataFile(const QString& dataFolder, const char* pattern, int position) {
    return dataFolder + QDir::separator() + QString::asprintf(pattern, position);
}

void setError(QString* error, const QString& path, const char* reason) {
    if (error)
        *error = lumivo::labelled(QFileInfo(path).fileName(), trSeries(reason));
}

// Memory that runs out while a file is read is said as such: the file itself may be sound.
void setMemoryError(QString* error, const QString& path) {
    if (error)
        *error = lumivo::labelled(
            QFileInfo(path).fileName(),
            QCoreApplication::translate(
                "IExposure",
                QT_TRANSLATE_NOOP("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.")));
}

// Reads in pieces: a single QFile call is limited to what a signed 64-bit count and the platform's read
// calls take, and pieces keep a failing disk from being noticed late.
constexpr qint64 kPiece = qint64(64) << 20;

bool readAll(QFile& file, char* data, uint64_t length) {
    uint64_t done = 0;
    while (done < length) {
        const qint64 piece = qint64(std::min<uint64_t>(length - done, uint64_t(kPiece)));
        if (file.read(data + done, piece) != piece)
            return false;
        done += uint64_t(piece);
    }
    return true;
}

} // namespace

QString CMapPath(const QString& dataFolder, int position) {
    return dataFile(dataFolder, "CMap%04d.dat", position);
}
QString MWMapPath(const QString& dataFolder, int position) {
    return dataFile(dataFolder, "MWMap%04d.dat", position);
}

// --- keys ---------------------------------------------------------------------------------------------

SDataCoding CurrentDataCoding(int saveMode) {
    return SDataCoding{MP_UI_GetBufferCompressionMode() != 0,
                       lumivo::isLaterForm() ? saveMode : MP_COMPRESS_MODE_VANTREL};
}

void WriteDataCoding(QSettings& settings, const SDataCoding& coding) {
    settings.setValue(QStringLiteral("ExposureSeries/BufferCompression"), coding.compressed ? 1 : 0);
    // The project header carries the later form's mode too; writing it here as well keeps a project whose
    // header was written without it from being decoded with the wrong mode.
    if (lumivo::isLaterForm())
        settings.setValue(QStringLiteral("SaveMode"), coding.mode);
}

bool ReadDataCoding(const QSettings& settings, SDataCoding& coding, QString* error) {
    const QVariant recorded = settings.value(QStringLiteral("ExposureSeries/BufferCompression"));
    coding.compressed = recorded.isValid() ? recorded.toInt() != 0 : MP_UI_GetBufferCompressionMode() != 0;
    const QVariant mode = settings.value(QStringLiteral("SaveMode"));
    bool ok = true;
    coding.mode = mode.isValid() ? mode.toInt(&ok) : MP_COMPRESS_MODE_VANTREL;
    // The Vantrel form knows only its own coding; raw data any form reads.
    const bool known = ok && coding.mode >= 0 && coding.mode <= 15 &&
                       (lumivo::isLaterForm() || coding.mode == MP_COMPRESS_MODE_VANTREL);
    if (coding.compressed && !known) {
        if (error)
            *error = trSeries(QT_TRANSLATE_NOOP(
                "CExposureSeries",
                "Die Bilddaten des Projekts sind mit einem unbekannten Verfahren kodiert."));
        return false;
    }
    return true;
}

void WriteSeriesKeys(QSettings& settings, const SSeriesKeys& series) {
    settings.setValue(QStringLiteral("ExposureSeries/Size"), unsigned(series.count));
    settings.setValue(QStringLiteral("ExposureSeries/Width"), unsigned(series.width));
    settings.setValue(QStringLiteral("ExposureSeries/Height"), unsigned(series.height));
    settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), unsigned(series.widthPrev));
    settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), unsigned(series.heightPrev));
    settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"), QVariant::fromValue(series.scaling));
}

void WriteExposureKeys(QSettings& settings, int position, const SExposureKeys& e) {
    settings.beginGroup(QString::asprintf("Exposure%04d", position));
    settings.setValue(QStringLiteral("FileName"), e.fileName);
    settings.setValue(QStringLiteral("FilePath"), e.filePath);
    settings.setValue(QStringLiteral("Active"), e.active);
    settings.setValue(QStringLiteral("Master"), e.master);
    settings.setValue(QStringLiteral("Synthetic"), e.synthetic);
    settings.setValue(QStringLiteral("GlobalWeight"), QVariant::fromValue(e.globalWeight));
    settings.setValue(QStringLiteral("ExposureValue"), QVariant::fromValue(e.exposureValue));
    settings.setValue(QStringLiteral("AvgLuminance"), QVariant::fromValue(e.avgLuminance));
    // the colour space the stored pixels are in, so that a result saved from the project names it
    settings.setValue(QStringLiteral("ColorSpace"), e.colourSpace);
    settings.endGroup();
}

uint64_t PictureBytes(int width, int height) {
    if (width < 1 || height < 1)
        return 0;
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 6;
    return bytes <= kMaxFileContent ? bytes : 0;
}

QString NoSeriesText() {
    return trSeries(
        QT_TRANSLATE_NOOP("CExposureSeries", "Das Projekt enthält keine lesbare Belichtungsreihe."));
}

bool ReadSeriesKeys(const QSettings& settings, SSeriesKeys& s, QString* error) {
    // A size that is missing, 0, negative or no number leaves no series to read: said, not opened as
    // nothing. The program never saves a project without a picture.
    bool number = false;
    s.count = settings.value(QStringLiteral("ExposureSeries/Size")).toInt(&number);
    if (!number || s.count < 1) {
        s.count = 0;
        if (error)
            *error = NoSeriesText();
        return false;
    }
    s.claimed = s.count;
    s.count = std::min(s.count, kMaxExposures);
    s.width = settings.value(QStringLiteral("ExposureSeries/Width")).toInt();
    s.height = settings.value(QStringLiteral("ExposureSeries/Height")).toInt();
    s.widthPrev = settings.value(QStringLiteral("ExposureSeries/WidthPrev")).toInt();
    s.heightPrev = settings.value(QStringLiteral("ExposureSeries/HeightPrev")).toInt();
    s.scaling = settings.value(QStringLiteral("ExposureSeries/ScalingFactor")).toFloat();
    const bool valid = PictureBytes(s.width, s.height) > 0 && s.widthPrev >= 1 && s.heightPrev >= 1 &&
                       s.widthPrev <= s.width && s.heightPrev <= s.height;
    if (!valid && error)
        *error = trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Die Bildgröße des Projekts ist ungültig."));
    return valid;
}

bool HasExposureKeys(const QSettings& settings, int position) {
    // The path and the master flag may be gone without harm (the master is found again among the
    // others), the colour space is missing in older projects.
    const QString g = QString::asprintf("Exposure%04d/", position);
    for (const char* key :
         {"FileName", "Active", "Synthetic", "GlobalWeight", "ExposureValue", "AvgLuminance"})
        if (!settings.contains(g + QLatin1String(key)))
            return false;
    return true;
}

namespace {

// The data files of an exposure (the picture file of a real one and the weight-map file) that hold, by
// file name.
QStringList dataFilesWhere(const QString& dataFolder, int position, bool synthetic,
                           bool (*holds)(const QFileInfo&)) {
    QStringList found;
    for (const QString& path :
         {synthetic ? QString() : CMapPath(dataFolder, position), MWMapPath(dataFolder, position)}) {
        const QFileInfo file(path);
        if (!path.isEmpty() && holds(file))
            found << file.fileName();
    }
    return found;
}

} // namespace

QStringList MissingDataFiles(const QString& dataFolder, int position, bool synthetic) {
    return dataFilesWhere(dataFolder, position, synthetic,
                          [](const QFileInfo& file) { return !file.exists() && !file.isSymLink(); });
}

QStringList LinkedDataFiles(const QString& dataFolder, int position, bool synthetic) {
    return dataFilesWhere(dataFolder, position, synthetic,
                          [](const QFileInfo& file) { return file.isSymLink(); });
}

SExposureKeys ReadExposureKeys(const QSettings& settings, int position) {
    const QString g = QString::asprintf("Exposure%04d/", position);
    SExposureKeys e;
    // the project's only texts: a name and a path, each cut to what such a text can be
    e.fileName = lumivo::SettingsText(settings, g + QStringLiteral("FileName"), lumivo::ETextKind::Name);
    e.filePath = lumivo::SettingsText(settings, g + QStringLiteral("FilePath"), lumivo::ETextKind::Path);
    e.active = settings.value(g + QStringLiteral("Active")).toBool();
    e.master = settings.value(g + QStringLiteral("Master")).toBool();
    e.synthetic = settings.value(g + QStringLiteral("Synthetic")).toBool();
    e.globalWeight = settings.value(g + QStringLiteral("GlobalWeight")).toFloat();
    e.exposureValue = settings.value(g + QStringLiteral("ExposureValue")).toFloat();
    e.avgLuminance = settings.value(g + QStringLiteral("AvgLuminance")).toFloat();
    bool known = false;
    const int space = settings.value(g + QStringLiteral("ColorSpace")).toInt(&known);
    e.colourSpace = known && space >= 0 && space <= 3 ? space : -1;
    return e;
}

// --- data files ---------------------------------------------------------------------------------------

bool WriteDataFile(const void* data, uint64_t length, const QString& path, bool compressed, int level,
                   QString* error, CFileDigest* digest) {
    const char* cannotWrite = "Eine Datei konnte nicht geschrieben werden";
    if (!data || length > kMaxFileContent) {
        setError(error, path, cannotWrite);
        return false;
    }
    // The system's words for a failure (a full disk, a folder that takes no file) go with the message,
    // and to the project save in progress, which names them once for the whole project.
    safefile::CNewFile file(path);
    const auto failed = [&] {
        if (error)
            *error = lumivo::withSystemReason(
                lumivo::labelled(QFileInfo(path).fileName(), trSeries(cannotWrite)), file.Error());
        IProject::MarkSaveFailed(file.Error());
        return false;
    };
    if (!file.Open())
        return failed();
    bool ok;
    if (compressed) {
        // The layout of qCompress: the length in four big-endian bytes, then the zlib stream, deflated in
        // blocks on every core straight from the caller's buffer.
        const char head[4] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
        const auto put = [&](const char* bytes, uint64_t count) {
            if (digest)
                digest->Add(bytes, count);
            return file.Write(bytes, qint64(count));
        };
        ok = put(head, 4) && DeflateInBlocks(data, length, level, kDeflateBlockBytes, put);
    } else {
        ok = file.Write(static_cast<const char*>(data), qint64(length));
        if (digest)
            digest->Add(data, length);
    }
    ok = file.Close() && ok;
    return ok || failed();
}

bool ReadDataFile(void* data, uint64_t length, const QString& path, bool compressed, QString* error,
                  CFileDigest* digest) {
    QFile file(path);
    // A pipe in the data folder would block the open, and a link may lead anywhere: only the folder's own
    // regular files are read.
    if (!data || !lumivo::IsRegularFile(path, lumivo::ELinks::Refuse) || !file.open(QIODevice::ReadOnly)) {
        setError(error, path, QT_TRANSLATE_NOOP("CExposureSeries", "Eine Datei konnte nicht gelesen werden"));
        return false;
    }
    const char* wrongSize =
        QT_TRANSLATE_NOOP("CExposureSeries", "Die Datei passt nicht zur Bildgröße des Projekts");
    const uint64_t size = uint64_t(file.size());
    if (!compressed) {
        if (size != length) {
            setError(error, path, wrongSize);
            return false;
        }
        if (!readAll(file, static_cast<char*>(data), length)) {
            setError(error, path,
                     QT_TRANSLATE_NOOP("CExposureSeries", "Eine Datei konnte nicht gelesen werden"));
            return false;
        }
        if (digest)
            digest->Add(data, length);
        return true;
    }
    // The recorded length must be the picture's before anything is unpacked, so a damaged or hostile
    // header can neither make us allocate its size nor write past the buffer.
    unsigned char head[4];
    if (size < 4 || file.read(reinterpret_cast<char*>(head), 4) != 4) {
        setError(error, path, wrongSize);
        return false;
    }
    const uint64_t recorded =
        (uint64_t(head[0]) << 24) | (uint64_t(head[1]) << 16) | (uint64_t(head[2]) << 8) | head[3];
    // The stream is read whole, so it must be no longer than a stream of the picture can be: a file far
    // larger (a sparse one of gigabytes behind a sound header) is refused before a byte of it is held.
    const uint64_t packedSize = size - 4;
    if (recorded != length || packedSize > MaxStreamBytes(length)) {
        setError(error, path, wrongSize);
        return false;
    }
    mp::LargeBlock block(size_t(packedSize ? packedSize : 1));
    auto* packed = static_cast<char*>(block.data());
    if (!packed) {
        setMemoryError(error, path);
        return false;
    }
    if (!readAll(file, packed, packedSize)) {
        setError(error, path, QT_TRANSLATE_NOOP("CExposureSeries", "Eine Datei konnte nicht gelesen werden"));
        return false;
    }
    uLongf unpacked = uLongf(length);
    const int rc = uncompress(static_cast<Bytef*>(data), &unpacked, reinterpret_cast<const Bytef*>(packed),
                              uLong(packedSize));
    if (rc == Z_MEM_ERROR) {
        setMemoryError(error, path);
        return false;
    }
    if (rc != Z_OK || unpacked != length) {
        setError(error, path,
                 rc == Z_OK ? wrongSize : QT_TRANSLATE_NOOP("CExposureSeries", "Die Datei ist beschädigt"));
        return false;
    }
    if (digest) {
        digest->Add(head, 4);
        digest->Add(packed, packedSize);
    }
    return true;
}

bool SaveExposureData(SExposureData& e, int position, const QString& dataFolder, const SDataCoding& coding,
                      QStringList* errors) {
    return SaveExposureFiles(e, CMapPath(dataFolder, position), MWMapPath(dataFolder, position), coding, errors);
}

bool LoadExposureData(SExposureData& e, int position, const QString& dataFolder, const SDataCoding& coding,
                      QStringList* errors) {
    return LoadExposureFiles(e, CMapPath(dataFolder, position), MWMapPath(dataFolder, position), coding, errors);
}

bool SaveExposureFiles(SExposureData& e, const QString& cmapPath, const QString& mwmapPath,
                       const SDataCoding& coding, QStringList* errors) {
    const uint64_t bytes = PictureBytes(e.width, e.height);
    const int level = MP_UI_GetCompressionLevel();
    QString error;
    bool ok = true;
    auto fail = [&](const QString& text) {
        ok = false;
        if (errors)
            errors->append(text);
    };
    if (bytes == 0 || !e.weights || (!e.synthetic && !e.rgb)) {
        fail(lumivo::labelled(
            QFileInfo(cmapPath).fileName(),
            trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Eine Datei konnte nicht geschrieben werden"))));
        return false;
    }
    if (!e.synthetic) {
        const QString& path = cmapPath;
        const EKeptCodes kept =
            coding.compressed && e.source
                ? WriteKeptCodes(*e.source, e.rgb, e.width, e.height, coding.mode, path, &error)
                : CODES_NOT_KEPT;
        if (kept == CODES_WRITTEN) {
            e.source->path = projectfile::SettledPath(path);
        } else if (kept == CODES_WRITE_FAILED) {
            fail(error);
        } else {
            // Without memory to code the picture it is not written at all: a file half coded, or raw where
            // the project says coded, would load as garbage.
            const bool coded =
                !coding.compressed || MP_UI_ConvertToCompress(e.rgb, e.width, e.height, coding.mode) == 0;
            CFileDigest digest;
            bool written = false;
            if (!coded)
                fail(lumivo::labelled(QFileInfo(path).fileName(),
                                      trSeries(QT_TRANSLATE_NOOP(
                                          "CExposureSeries", "Eine Datei konnte nicht geschrieben werden"))));
            else if (!(written = WriteDataFile(e.rgb, bytes, path, coding.compressed, level, &error,
                                               e.source ? &digest : nullptr)))
                fail(error);
            if (coded && coding.compressed) {
                MP_UI_ConvertFromCompress(e.rgb, e.width, e.height, coding.mode);
                // the file now holds the codes of the picture as decoded, which later saves can keep
                if (e.source)
                    *e.source =
                        written ? SCodedSource{projectfile::SettledPath(path), coding.mode, digest.Bytes(),
                                               digest.Value(), PictureDigest(e.rgb, e.width, e.height)}
                                : SCodedSource();
            }
        }
    }
    if (!WriteDataFile(e.weights, bytes / 3, mwmapPath, coding.compressed, level,
                       &error))
        fail(error);
    return ok;
}

bool LoadExposureFiles(SExposureData& e, const QString& cmapPath, const QString& mwmapPath,
                       const SDataCoding& coding, QStringList* errors) {
    const uint64_t bytes = PictureBytes(e.width, e.height);
    QString error;
    auto fail = [&](const QString& text) {
        if (errors)
            errors->append(text);
        return false;
    };
    if (bytes == 0 || !e.weights || (!e.synthetic && !e.rgb))
        return fail(
            trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Die Bildgröße des Projekts ist ungültig.")));
    if (!e.synthetic) {
        const QString& path = cmapPath;
        if (e.source)
            *e.source = SCodedSource();
        CFileDigest digest;
        if (!ReadDataFile(e.rgb, bytes, path, coding.compressed, &error,
                          coding.compressed && e.source ? &digest : nullptr))
            return fail(error);
        // the decoder fails only for want of its scratch memory (its other arguments are checked here)
        if (coding.compressed && MP_UI_ConvertFromCompress(e.rgb, e.width, e.height, coding.mode) != 0) {
            setMemoryError(&error, path);
            return fail(error);
        }
        if (coding.compressed && e.source)
            *e.source = SCodedSource{path, coding.mode, digest.Bytes(), digest.Value(),
                                     PictureDigest(e.rgb, e.width, e.height)};
    }
    if (!ReadDataFile(e.weights, bytes / 3, mwmapPath, coding.compressed, &error))
        return fail(error);
    return true;
}

namespace {

// One thread per exposure, so that the files of up to five exposures are coded and packed side by
// side; each thread codes its picture in bands on the shared task pool.
template <class Job>
std::vector<QStringList> runPerExposure(int count, Job job) {
    std::vector<QStringList> errors(size_t(count > 0 ? count : 0));
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] { job(i, &errors[size_t(i)]); });
    for (std::thread& t : threads)
        t.join();
    return errors;
}

QString counted(const char* text, int i, int count) {
    return trSeries(text) + QStringLiteral(" ... %0/%1")
                                .replace(QStringLiteral("%0"), QString::number(i + 1))
                                .replace(QStringLiteral("%1"), QString::number(count));
}

} // namespace

bool SaveSeriesData(QVector<SExposureData>& exposures, const QString& dataFolder, const SDataCoding& coding,
                    const ExposureRunner& runner) {
    const int count = std::min<int>(int(exposures.size()), kMaxExposures);
    const float share = lumivo::isLaterForm() ? 0.75f : 0.9f;
    for (int i = 0; i < kMaxExposures; ++i) {
        // Files of a larger series saved here before must not survive into this one.
        QFile::remove(CMapPath(dataFolder, i));
        QFile::remove(MWMapPath(dataFolder, i));
        if (i < count)
            lumivo::Report(
                kSaveCategory,
                counted(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenbild wird komprimiert"), i,
                        count),
                lumivo::REPORT_NORMAL, share * float(i + 1) / float(count));
    }
    lumivo::Report(kSaveCategory, trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Bitte Geduld")),
                   lumivo::REPORT_WARNING);
    const auto errors =
        runner ? runner(count) : runPerExposure(count, [&](int i, QStringList* out) {
            SaveExposureData(exposures[i], i, dataFolder, coding, out);
        });
    // Said once for the whole project by the project file, with the system's reason, rather than once
    // for each exposure here; "Projekt gespeichert" too is said there once the project is in place.
    return std::all_of(errors.begin(), errors.end(), [](const QStringList& e) { return e.isEmpty(); });
}

bool LoadSeriesData(QVector<SExposureData>& exposures, const QString& dataFolder, const SDataCoding& coding,
                    const ExposureRunner& runner) {
    const int count = std::min<int>(int(exposures.size()), kMaxExposures);
    for (int i = 0; i < count; ++i)
        lumivo::Report(
            kLoadCategory,
            counted(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenbild wird dekomprimiert"), i,
                    count),
            lumivo::REPORT_NORMAL, 0.8f * float(i + 1) / float(count));
    lumivo::Report(kLoadCategory, trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Bitte Geduld")),
                   lumivo::REPORT_WARNING);
    const auto errors =
        runner ? runner(count) : runPerExposure(count, [&](int i, QStringList* out) {
            LoadExposureData(exposures[i], i, dataFolder, coding, out);
        });
    bool ok = true;
    for (const QStringList& e : errors)
        for (const QString& line : e) {
            ok = false;
            lumivo::Report(kLoadCategory, line, lumivo::REPORT_ERROR);
        }
    if (!ok)
        lumivo::Report(kLoadCategory,
                       trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Projekt could not be loaded")),
                       lumivo::REPORT_ERROR);
    return ok;
}

} // namespace projectdata
