/*
 * Keeps the program's usage counters in memory and in an ini file, and turns them into a
 * translated HTML page. Construction reads the stored counts and writes the set back; after that
 * each raise changes the memory copy and rewrites the file under the same lock. A counter is found
 * by its name, which is also its key in the file, while its value sits in the vector at the same
 * index as the name in the table. The public methods that touch the counters take the mutex
 * themselves, and the ones ending in Locked rely on the caller holding it.
 */
#include "hdrstatistic.h"

#include "buildform.h"
#include "labelledtext.h"
#include "programtexts.h"
#include "userfolder.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// A position here is the index into m_Counters, but the file stores by name, so reordering does
// not disturb saved counts; renaming a key makes its count start from 0. The later form's three
// must stay last, because the other form uses just the front of the table.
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
// Both lengths have to follow the table by hand: 63 shared names plus the last 3 make 66. A new
// shared name goes before those three and raises both numbers.
constexpr int VANTREL_COUNT = 63;
constexpr int LATER_COUNT = 66;

// The constructor sizes the vector with this, and the loops over the counters then run to the
// vector's size, so they cannot pass the end of the table as long as the two lengths match it.
int counterCount() { return lumivo::isLaterForm() ? LATER_COUNT : VANTREL_COUNT; }

// Names the counters that hold a record instead of a sum. With 24 stored, an amount of 10 leaves
// 24 and an amount of 30 makes it 30; an ordinary counter would go to 34 or 54.
bool isMaximum(const QString& key) {
    return key == QLatin1String("m_iLargestImageLoaded") ||
           key == QLatin1String("m_iSeriesHighestImageAmount") ||
           key == QLatin1String("m_iHighestPPCalcTime");
}

} // namespace

HDRStatistic::HDRStatistic() : m_Counters(counterCount(), 0) {
    // Reading has to come before writing: the vector starts out all zero, and writing first would
    // put those zeros over the stored counts.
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
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid during the call. ValueLocked must not keep it.
    return ValueLocked(name.toLatin1().constData());
}

// The caller holds m_Mutex. The search stops at this form's number of counters, so an unknown name
// and one belonging only to the later form both give 0: with 63 counters, "m_iVideoCreated" at
// index 64 is not reached.
int HDRStatistic::ValueLocked(const char* key) const {
    for (size_t i = 0; i < m_Counters.size(); ++i)
        if (QLatin1String(key) == QLatin1String(KEYS[i]))
            return m_Counters[i];
    return 0;
}

void HDRStatistic::HandleValue(QString name, int amount) {
    // The raise and its rewrite stay under one lock: the batch thread raises counters too, and a
    // rewrite must never interleave with another raise's.
    QMutexLocker lock(&m_Mutex);
    // A name that matches nothing changes no counter and raises no error, though the file is still
    // rewritten afterwards.
    for (size_t i = 0; i < m_Counters.size(); ++i) {
        if (name != QLatin1String(KEYS[i]))
            continue;
        // A count stays between 0 and the largest the file takes: it neither wraps nor goes below zero.
        const qint64 value =
            isMaximum(name) ? std::max<qint64>(m_Counters[i], amount) : qint64(m_Counters[i]) + amount;
        // The sum is formed in 64 bits so that it can pass the int range before being clamped:
        // 2147483647 + 1 stays 2147483647, and 2 with an amount of -5 becomes 0, not -3.
        m_Counters[i] = int(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
    }
    WriteLocked();
}

void HDRStatistic::FromSettings() {
    QMutexLocker lock(&m_Mutex);
    // Without a file the counters keep what they have, which is zero during construction.
    if (!lumivo::IsRegularFile(FilePath()))
        return;
    const QSettings settings(FilePath(), QSettings::IniFormat);
    // A count that is no whole number, or one below zero, counts from 0 again.
    for (size_t i = 0; i < m_Counters.size(); ++i) {
        bool read = false;
        // A key absent from the file fails the conversion too, so a counter that is new to the
        // file starts at 0.
        const int value = settings.value(KEYS[i]).toInt(&read);
        m_Counters[i] = read && value > 0 ? value : 0;
    }
}

void HDRStatistic::ToSettings() {
    QMutexLocker lock(&m_Mutex);
    WriteLocked();
}

// The caller holds m_Mutex, so the counts written belong to one moment. Entries under other keys
// are left alone, since QSettings changes only what it is given.
void HDRStatistic::WriteLocked() {
    QSettings settings(lumivo::SettingsPath(FilePath()), QSettings::IniFormat);
    const bool later = lumivo::isLaterForm();
    // The title and version entries describe the file to its reader; FromSettings does not look at
    // them.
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

// Builds the page anew under one lock, so its numbers agree with each other. The returned
// reference is to m_strText, which the next call overwrites; a caller that needs the text longer
// should copy it. A counter shows up only if it has a line here, so adding a name to the table
// does not put it on the page.
const QString& HDRStatistic::CreateText() {
    QMutexLocker lock(&m_Mutex);
    // The text arrives as a variable, which the translation tools cannot extract, so each literal
    // below is marked with QT_TRANSLATE_NOOP under the same "Statistic" context. Without the mark
    // a text would be missing from the catalogues.
    const auto label = [](const char* text) { return QCoreApplication::translate("Statistic", text); };
    // Reads through ValueLocked because the lock is already held here; Value would try to take it
    // a second time.
    const auto line = [&](const char* text, const char* key) {
        return lumivo::labelled(label(text), QString::number(ValueLocked(key))) + "<br/>";
    };
    const auto heading = [&](const char* text) { return "<b>" + label(text) + "</b><br/>"; };
    QString& t = m_strText;
    t.clear();
    t += "<center><font size=\"5\">";
    t += lumivo::programVersionLine() + " - " + label(QT_TRANSLATE_NOOP("Statistic", "Statistik")) +
         "<br/><br/>";
    t += "</font><font size=\"4\">";
    t += line(QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), "m_iProgramStarted");
    t += "<br/>" + heading(QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern")) + "<br/>";
    t += line(QT_TRANSLATE_NOOP("Statistic", "Einzelbilder eingeladen"), "m_iSingleImagesLoaded");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihen eingeladen"), "m_iExposureSeriesLoaded");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), "m_iImagesSaved");
    t += "<br/>";
    t += line(QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), "m_iProjectsLoaded");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), "m_iProjectsSaved");
    t += "<br/>";
    t += line(QT_TRANSLATE_NOOP("Statistic", "In Belichtungsreihen geladene Bilddateien"),
              "m_iExposureSeriesImagesLoaded");
    const int series = ValueLocked("m_iExposureSeriesLoaded");
    // With no series loaded the average would divide by zero, so its line is left out altogether.
    // With 10 files in 4 series it shows 2.5.
    if (series > 0) {
        const double average = double(ValueLocked("m_iExposureSeriesImagesLoaded")) / double(series);
        t += lumivo::labelled(label(QT_TRANSLATE_NOOP(
                                  "Statistic", "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe")),
                              lumivo::shownDecimal(average, 2, 6)) +
             "<br/>";
    }
    t += line(QT_TRANSLATE_NOOP("Statistic", "Höchste Anzahl von Bilddateien in einer Belichtungsreihe"),
              "m_iSeriesHighestImageAmount");
    const auto decimalLine = [&](const char* text, float value, int width) {
        return lumivo::labelled(label(text), lumivo::shownDecimal(double(value), 2, width)) + "<br/>";
    };
    // The counter holds single pixels and the label promises megapixels: 24160000 becomes 24.16.
    t += decimalLine(QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"),
                     float(ValueLocked("m_iLargestImageLoaded")) / 1000000.0f, 6);
    t += "<br/>";
    t += line(QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"),
              "m_iImagesExported");
    t += "<br/>";
    t += line(QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), "m_iUndoSaved");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), "m_iUndoLoaded");
    t += "<br/>";
    t += line(QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), "m_iDragDropLoadImage");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihen per Drag & Drop geladen"),
              "m_iDragDropLoadSeries");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), "m_iDragDropLoadProject");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), "m_iDragDropLoadFolder");
    t += "<br/><br/>" + heading(QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen")) +
         "<br/>";
    // Stored in thousandths of a second, shown in seconds: 1530 becomes 1.53.
    t += decimalLine(QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"),
                     float(ValueLocked("m_iHighestPPCalcTime")) / 1000.0f, 0);
    t += "<br/>";
    t += line(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), "m_iPresetCreated");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), "m_iPresetDeleted");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), "m_iPresetRenamed");
    t += "<br/><br/><br/>" + heading(QT_TRANSLATE_NOOP("Statistic", "Modulnutzung")) + "<br/>";
    t += line(QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), "m_iImageBrowserOpened");
    t += line(QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), "m_iExifViewed");
    t += "<br/><br/>";
    t += line(QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), "m_iOptionsOpened");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), "m_iHelpOpened");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), "m_iHomepageOpened");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Updatepage aufgerufen"), "m_iUpdatepageOpened");
    t += line(QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), "m_iAboutOpened");
    t += "<br/>";
    t += line(QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), "m_iWindowsResetted");
    t += "<br/><br/>" + heading(QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen")) + "<br/>";
    t += line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), "m_iHMirrorClicked");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), "m_iVMirrorClicked");
    t += line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), "m_iRotateLeftClicked");
    t +=
        line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), "m_iRotateRightClicked");
    t += "</font></center>";
    return t;
}
