// A project file's keys as a project is opened (the check, the data coding, the series' and every
// exposure's keys) and the data folder's "timeline.ini": the first byte tells which file the rest is.
#include "fuzzfile.h"
#include "projectdata.h"
#include "projectfile.h"

#include <QDir>
#include <QSettings>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    if (data[0] & 1) {
        const QString folder = fuzzfile::folder() + QStringLiteral("/undo");
        QDir().mkpath(folder);
        fuzzfile::write(QStringLiteral("undo/timeline.ini"), data + 1, size - 1);
        projectfile::ReadUndoLevel(folder);
        return 0;
    }
    const QString path = fuzzfile::write(QStringLiteral("f.hdrLumivo"), data + 1, size - 1);
    projectfile::Check(path);
    const QSettings settings(path, QSettings::IniFormat);
    QString error;
    projectdata::SDataCoding coding;
    projectdata::ReadDataCoding(settings, coding, &error);
    projectdata::SSeriesKeys series;
    if (projectdata::ReadSeriesKeys(settings, series, &error))
        for (int i = 0; i < series.count; ++i)
            if (projectdata::HasExposureKeys(settings, i))
                projectdata::ReadExposureKeys(settings, i);
    return 0;
}
