// The file-related data of an exposure: path and name, the metadata tables the metadata dock shows, and
// the values other parts use (exposure time, ISO, camera, capture time, GPS position).
#include "exposure.h"

#include "MP_helpers.h"
#include "admission.h"
#include "decoderwire.h"
#include "imageloader.h"
#include "modelservices.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

// A table shows the first rows of a model and the first values of a long list (decoderwire::kShownRows,
// kShownValues, kShownCharacters): what a file holds is not bounded, and the library's walk through a model's
// tags starts again from the first at every step, so a model of n tags costs n²/2 steps. The library splits a
// Canon maker note's lists into a tag a value: one of 30,000 values took seconds to walk, and as long again
// to show. The texts of the values are the image library's, made in the decoder helper: the program reads
// them back and never hands a value of a file to the library's text code (decoderwire::ShownText).
std::atomic<long long> s_valuesFormatted{0};

QString trExposure(const char* text) { return QCoreApplication::translate("CExposure", text); }

} // namespace

QString CExposure::ExtractFileName(QString const& path) {
    const QString afterBackslash = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString afterSlash = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

void CExposure::SetFilePath(QString const& path) {
    m_FilePath = path;
    m_FileName = ExtractFileName(path);
}

void CExposure::SetGPSData(QString latitudeRef, QString longitudeRef, QString latitude, QString longitude) {
    if (!latitudeRef.isEmpty())
        m_GPSLatitudeRef = latitudeRef;
    if (!longitudeRef.isEmpty())
        m_GPSLongitudeRef = longitudeRef;
    if (!latitude.isEmpty())
        m_GPSLatitude = latitude;
    if (!longitude.isEmpty())
        m_GPSLongitude = longitude;
}

int CExposure::SnapExposureDenominator(int q) {
    struct Range {
        int first, last, step, tolerance;
    };
    static const Range ranges[] = {
        {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249}};
    // the ranges one after the other: a value snapped in one range may move again in a later one
    // (1/800 becomes 1/1000), as the shutter scales of the cameras do
    for (const Range& r : ranges)
        for (int g = r.first; g <= r.last; g += r.step)
            if (g - r.tolerance <= q && q <= g + r.tolerance)
                q = g;
    return q;
}

QString CExposure::RewriteExposureTime(QString const& text, float* seconds) {
    const int slash = text.indexOf(QLatin1Char('/'));
    const int blank = text.lastIndexOf(QLatin1Char(' '));
    const int numerator = slash < 0 ? 0 : text.left(slash).toInt();
    const int denominator =
        slash < 0 ? 0 : text.mid(slash + 1, blank > slash ? blank - slash - 1 : -1).toInt();
    const QString unit = blank < 0 ? QString() : text.mid(blank + 1);
    if (seconds) {
        if (numerator == 0)
            *seconds = float(denominator);
        else
            *seconds = denominator == 0 ? 0.0f : float(numerator) / float(denominator);
    }
    if (numerator <= 0 || denominator <= 0)
        return text;
    if (numerator < denominator) {
        // single precision on purpose: 1/125 gives 124.99999, truncated to 124 and snapped to 120
        const volatile float ratio = float(numerator) / float(denominator);
        const volatile float inverse = 1.0f / ratio;
        return QStringLiteral("1/") + QString::number(SnapExposureDenominator(int(inverse))) +
               QLatin1Char(' ') + unit;
    }
    const volatile float quotient = float(numerator) / float(denominator);
    return QString::number(int(quotient)) + QLatin1Char(' ') + unit;
}

int CExposure::ParseDateTime(QString text) {
    text.replace(QLatin1Char(' '), QLatin1Char(':'));
    int parts[6]; // seconds, minutes, hours, day, month, year: taken from the right
    for (int& part : parts) {
        const int colon = text.lastIndexOf(QLatin1Char(':'));
        part = text.mid(colon + 1).toInt();
        text = colon < 0 ? QString() : text.left(colon);
    }
    const int seconds = parts[0], minutes = parts[1], hours = parts[2], day = parts[3], month = parts[4],
              year = parts[5];
    // a month outside 1..12 would index past the month table: such a text is no date
    if (year < 1980 || year > 2054 || month < 1 || month > 12)
        return -1;
    static const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    qint64 days = 365 * qint64(year - 1980);
    for (int y = 1980; y < year; ++y)
        days += y % 4 == 0 ? 1 : 0;
    if (year % 4 == 0 && month >= 3)
        days += 1;
    for (int m = 0; m < month - 1; ++m)
        days += monthDays[m];
    days += day - 1;
    const qint64 t = days * 86400 + qint64(hours) * 3600 + qint64(minutes) * 60 + seconds;
    // dates after January 2048 do not fit the 32-bit field: they stay at its largest value
    return t > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(t);
}

void CExposure::SetDateTime(FIBITMAP* bitmap) {
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag ||
        !FreeImage_GetTagValue(tag)) {
        m_iCaptureTime = -1;
        return;
    }
    const char* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
    m_iCaptureTime =
        ParseDateTime(QString::fromLatin1(value, int(qstrnlen(value, FreeImage_GetTagLength(tag)))));
}

QString CExposure::GPSValue(QString const& reference, QString const& coordinate) {
    if (coordinate.isEmpty())
        return reference;
    const QStringList parts = coordinate.split(QLatin1Char(':'));
    // summed in double and kept in single precision: 48:8:23.45 is 48.1398 (a sum in single precision
    // would round up to 48.1399)
    const float value = float(parts.value(0).toDouble() + parts.value(1).toDouble() / 60.0 +
                              parts.value(2).toDouble() / 3600.0);
    return reference + QString::number(value);
}

QString CExposure::GetGPSNSvalue() const { return GPSValue(m_GPSLatitudeRef, m_GPSLatitude); }
QString CExposure::GetGPSWEvalue() const { return GPSValue(m_GPSLongitudeRef, m_GPSLongitude); }

long long CExposure::ValuesFormattedForTest() { return s_valuesFormatted.load(); }

QString CExposure::TagText(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, FITAG* tag, bool* cut, bool* unshown) {
    decoderwire::TextState state = decoderwire::TextState::Missing;
    const std::string made = decoderwire::ShownText(bitmap, int(model), tag, &state);
    if (state != decoderwire::TextState::Shown) {
        if (unshown)
            *unshown = true;
        return trExposure(QT_TRANSLATE_NOOP("CExposure", "(Wert nicht darstellbar)"));
    }
    QString text = QString::fromUtf8(made.data(), qsizetype(made.size()));
    // held as a number: a type the library does not define is no value of its enum
    const unsigned type = unsigned(FreeImage_GetTagType(tag));
    const DWORD count = FreeImage_GetTagCount(tag);
    const DWORD width = decoderwire::ValueWidth(type);
    const DWORD limit = type == FIDT_ASCII || type == FIDT_UNDEFINED ? decoderwire::kShownCharacters
                                                                     : decoderwire::kShownValues;
    if (count <= limit || width == 0 || !FreeImage_GetTagValue(tag) ||
        FreeImage_GetTagLength(tag) < limit * width) {
        s_valuesFormatted += count;
        return text;
    }
    // the text is that of the first values alone
    s_valuesFormatted += limit;
    if (cut)
        *cut = true;
    return text + QLatin1Char(' ') +
           trExposure(QT_TRANSLATE_NOOP("CExposure", "… (%1 von %2 Werten)")).arg(limit).arg(count);
}

void CExposure::ParseMetadata(FIBITMAP* bitmap, char const* title, FREE_IMAGE_MDMODEL model) {
    FITAG* tag = nullptr;
    // the library hands out a walk with a stray tag for a model without tags
    const unsigned count = FreeImage_GetMetadataCount(model, bitmap);
    FIMETADATA* handle = count ? FreeImage_FindFirstMetadata(model, bitmap, &tag) : nullptr;
    if (!handle) {
        m_MetadataTitles.remove(unsigned(model));
        m_MetadataTables.remove(unsigned(model));
        return;
    }
    // The tables are rich text: every text taken from the file is escaped, so that a tag value such as
    // "<img src=...>" shows as typed instead of becoming markup of the metadata dock.
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\">");
    const QString row =
        QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>");
    unsigned rows = 0;
    do {
        bool unshown = false;
        QString value = TagText(bitmap, model, tag, &m_bMetadataCut, &unshown);
        m_iMetadataUnshown += unshown ? 1 : 0;
        const QString key = QString::fromUtf8(FreeImage_GetTagKey(tag) ? FreeImage_GetTagKey(tag) : "");
        if (unshown) {
            // a value whose text could not be made tells the fields below nothing
        } else if (key == QLatin1String("ExposureTime")) {
            float seconds = 0.0f;
            value = RewriteExposureTime(value, &seconds);
            m_fExposureTime = seconds;
        } else if (key == QLatin1String("ISOSpeedRatings")) {
            m_iISOSpeed = value.toInt();
        } else if (key == QLatin1String("Model")) {
            m_CameraModel = value;
        } else if (key == QLatin1String("GPSLatitudeRef")) {
            SetGPSData(value, QString(), QString(), QString());
        } else if (key == QLatin1String("GPSLongitudeRef")) {
            SetGPSData(QString(), value, QString(), QString());
        } else if (key == QLatin1String("GPSLatitude")) {
            SetGPSData(QString(), QString(), value, QString());
        } else if (key == QLatin1String("GPSLongitude")) {
            SetGPSData(QString(), QString(), QString(), value);
        }
        const char* description = FreeImage_GetTagDescription(tag);
        table += row.arg(key.toHtmlEscaped(), value.toHtmlEscaped(),
                         description ? QString::fromUtf8(description).toHtmlEscaped() : QStringLiteral("&nbsp;"));
    } while (++rows < std::min(count, decoderwire::kShownRows) && FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    if (count > rows) {
        m_bMetadataCut = true;
        table += row.arg(QStringLiteral("…"),
                         trExposure(QT_TRANSLATE_NOOP("CExposure", "%1 weitere Einträge nicht angezeigt"))
                             .arg(count - rows)
                             .toHtmlEscaped(),
                         QStringLiteral("&nbsp;"));
    }
    table += QStringLiteral("</table>");
    m_MetadataTitles[unsigned(model)] = QString::fromUtf8(title);
    m_MetadataTables[unsigned(model)] = table;
}

void CExposure::ParseExif(FIBITMAP* bitmap) {
    struct Model {
        FREE_IMAGE_MDMODEL model;
        const char* title;
    };
    static const Model models[] = {{FIMD_COMMENTS, "Comments"},
                                   {FIMD_EXIF_MAIN, "Exif - main info"},
                                   {FIMD_EXIF_EXIF, "Exif - advanced info"},
                                   {FIMD_EXIF_GPS, "Exif GPS"},
                                   {FIMD_EXIF_INTEROP, "Exif interoperability"},
                                   {FIMD_EXIF_MAKERNOTE, nullptr},
                                   {FIMD_IPTC, "IPTC/NAA"},
                                   {FIMD_GEOTIFF, "GEOTIFF"}};
    for (const Model& m : models) {
        if (FreeImage_GetMetadataCount(m.model, bitmap) == 0)
            continue;
        if (m.title) {
            ParseMetadata(bitmap, m.title, m.model);
            continue;
        }
        QByteArray title;
        FITAG* make = nullptr;
        decoderwire::TextState state = decoderwire::TextState::Missing;
        if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) && make) {
            const std::string text = decoderwire::ShownText(bitmap, FIMD_EXIF_MAIN, make, &state);
            title = QByteArray(text.data(), qsizetype(text.size()));
        }
        title += " Makernote";
        ParseMetadata(bitmap, title.constData(), m.model);
    }
}

void CExposure::KeepMetadata(FIBITMAP* metadata) {
    if (m_pKeptMetadata)
        FreeImage_Unload(m_pKeptMetadata);
    m_pKeptMetadata = metadata;
    if (metadata)
        m_bMetadataLoaded = false; // the tables are made of these
}

FIBITMAP* CExposure::ReadMetadata(QString const& path, QString* refusal) {
    if (refusal)
        refusal->clear();
    // The path may come from a project or a message: the checks every load runs come first, a file a load
    // refuses is refused here with the same cause (an empty one, one whose type no helper could tell among
    // them), and only a regular file is probed, since probing a named pipe would stop the reader until
    // someone writes into it. The header carries the metadata: a header-only read gives them without
    // decoding the pixels, so showing them costs no full decode; it runs in the decoder helper, as every
    // read of the library does.
    admission::SRead read;
    read.anyTypeByName = true;
    read.keepHeader = [](FREE_IMAGE_FORMAT type) {
        return type == FIF_JPEG || type == FIF_PNG || type == FIF_TIFF || type == FIF_GIF;
    };
    const admission::SAdmission admitted = admission::Admit(path, read);
    const FREE_IMAGE_FORMAT type = admitted.type;
    if (!admitted.refusal.isEmpty()) {
        if (refusal)
            *refusal = admitted.refusal;
        return nullptr;
    }
    if (read.keepHeader(type))
        return admitted.header;
    if (type != FIF_RAW)
        return nullptr;
    QString failure;
    FIBITMAP* preview = CLoadThread::DecodeTellingDamage(type, modelservices::LibraryPath(path), RAW_PREVIEW,
                                                         nullptr, &failure);
    if (refusal)
        *refusal = failure;
    return preview;
}

void CExposure::LoadExif() {
    MP_UI_SetTime();
    QString refusal;
    FIBITMAP* bitmap =
        m_pKeptMetadata ? std::exchange(m_pKeptMetadata, nullptr) : ReadMetadata(m_FilePath, &refusal);
    LoadExifFrom(bitmap, refusal);
    if (bitmap)
        FreeImage_Unload(bitmap);
    std::printf("%11.4f ms LoadExif()\n", MP_UI_GetTimeDifference());
}

void CExposure::LoadExifFrom(FIBITMAP* bitmap, QString const& refusal) {
    m_MetadataTitles.clear();
    m_MetadataTables.clear();
    m_bMetadataCut = false;
    m_iMetadataUnshown = 0;
    m_MetadataRefusal = refusal;
    if (bitmap)
        ParseExif(bitmap);
    m_bMetadataLoaded = true;
}

void CExposure::LoadKeptExif() {
    if (m_pKeptMetadata)
        LoadExif();
}

void CExposure::GetExif(QMap<unsigned int, QString>& titles, QMap<unsigned int, QString>& tables) {
    if (!m_bMetadataLoaded)
        LoadExif();
    titles = m_MetadataTitles;
    tables = m_MetadataTables;
}
