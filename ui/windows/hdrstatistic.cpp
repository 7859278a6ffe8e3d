#include "hdrstatistic.h"

#include "buildform.h"
#include "userfolder.h"

#include <QFile>
#include <QMutexLocker>
#include <QSettings>
#include <QStringList>

namespace {

const char* const KEYS[] = {
    "m_iProgramStarted", "m_iExposureSeriesLoaded", "m_iSingleImagesLoaded", "m_iImagesSaved",
    "m_iProjectsLoaded", "m_iProjectsSaved", "m_iUndoLoaded", "m_iUndoSaved", "m_iImagesExported",
    "m_iExposureSeriesExported", "m_iPanoramaViewerOpened", "m_iHDRPainterOpened", "m_iImageBrowserOpened",
    "m_iBatchProcessingOpened", "m_iDragDropLoadProject", "m_iDragDropLoadImage", "m_iDragDropLoadSeries",
    "m_iDragDropLoadFolder", "m_iImagesFromPlugin", "m_iBenchmarkOpened", "m_iHomepageOpened",
    "m_iHelpOpened", "m_iUpdatepageOpened", "m_iAboutOpened", "m_iOptionsOpened", "m_iWindowsResetted",
    "m_iHMirrorClicked", "m_iVMirrorClicked", "m_iRotateLeftClicked", "m_iRotateRightClicked",
    "m_iAlignScrollClicked", "m_iAlignRotateClicked", "m_iAlignZoomClicked", "m_iAlignDetailClicked",
    "m_iAlignMikroDetailClicked", "m_iPresetCombinerOpened", "m_iPresetCreated", "m_iPresetDeleted",
    "m_iPresetsImported", "m_iPresetsExported", "m_iExifViewed", "m_iBorderPixelViewed",
    "m_iLuminanceMapViewed", "m_iLargestImageLoaded", "m_iExposureSeriesImagesLoaded",
    "m_iSeriesHighestImageAmount", "m_iAnimModeUsed", "m_iHDRDynamicHighUsed", "m_iHDRDynamicOptimalUsed",
    "m_iHDRDynamicCompressedUsed", "m_iHighestPPCalcTime", "m_iPresetRenamed", "m_iPresetResorted",
    "m_iRawDevMotiv0", "m_iRawDevMotiv1", "m_iRawDevMotiv2", "m_iRawDevMotiv3", "m_iRawDevMotiv4",
    "m_iRawDevMotiv5", "m_iRawDevMotiv6", "m_iRawDevMotiv7", "m_iRawDevMotiv8", "m_iRawDevMotiv9",
    // the later form's own counters
    "m_iWebAnimCreated", "m_iVideoCreated", "m_iVrmlCreated"};
constexpr int VANTREL_COUNT = 63;
constexpr int LATER_COUNT = 66;

int counterCount() { return lumivo::isLaterForm() ? LATER_COUNT : VANTREL_COUNT; }

bool isMaximum(const QString& key) {
    return key == QLatin1String("m_iLargestImageLoaded") ||
           key == QLatin1String("m_iSeriesHighestImageAmount") ||
           key == QLatin1String("m_iHighestPPCalcTime");
}

} // namespace

HDRStatistic::HDRStatistic() : m_Counters(counterCount(), 0) {
    FromSettings();
    ToSettings();
}

QStringList HDRStatistic::Keys() {
    QStringList keys;
    for (int i = 0; i < counterCount(); ++i)
        keys << QLatin1String(KEYS[i]);
    return keys;
}

QString HDRStatistic::FilePath() const { return lumivo::userFolder() + "statistic.ini"; }

int HDRStatistic::Value(const QString& name) const {
    QMutexLocker lock(&m_Mutex);
    for (size_t i = 0; i < m_Counters.size(); ++i)
        if (name == QLatin1String(KEYS[i]))
            return m_Counters[i];
    return 0;
}

void HDRStatistic::HandleValue(QString name, int amount) {
    {
        QMutexLocker lock(&m_Mutex);
        for (size_t i = 0; i < m_Counters.size(); ++i) {
            if (name != QLatin1String(KEYS[i]))
                continue;
            if (isMaximum(name)) {
                if (amount > m_Counters[i])
                    m_Counters[i] = amount;
            } else {
                m_Counters[i] += amount;
            }
        }
    }
    ToSettings();
}

void HDRStatistic::FromSettings() {
    QMutexLocker lock(&m_Mutex);
    if (!QFile::exists(FilePath()))
        return;
    const QSettings settings(FilePath(), QSettings::IniFormat);
    for (size_t i = 0; i < m_Counters.size(); ++i)
        if (settings.contains(KEYS[i]))
            m_Counters[i] = settings.value(KEYS[i]).toInt();
}

void HDRStatistic::ToSettings() {
    QMutexLocker lock(&m_Mutex);
    QSettings settings(FilePath(), QSettings::IniFormat);
    const bool later = lumivo::isLaterForm();
    settings.setValue("Title", "This values are generated for support and debug purposes.");
    settings.setValue("VERSION_FAMILY", "HDR lumivo");
    settings.setValue("VERSION", 0);
    settings.setValue("VERSION_MAJOR", 2);
    settings.setValue("VERSION_MINOR", later ? 26 : 25);
    settings.setValue("VERSION_BUILD", later ? 2132 : 2033);
    for (size_t i = 0; i < m_Counters.size(); ++i)
        settings.setValue(KEYS[i], m_Counters[i]);
    settings.sync();
}
