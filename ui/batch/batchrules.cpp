/*
 * Decides by plain calculation which series an image joins and what the results and folders are
 * called. The two choosing functions take a list of candidates, newest first, and hand back an
 * index, so the caller does the joining or starts a new series. The naming functions fit titles to
 * the file system's limit before they are used. No state is kept between calls; only the naming
 * functions look at the disk.
 */
#include "batchrules.h"

#include "buildform.h"
#include "labelledtext.h"
#include "namelimit.h"
#include "picturetypes.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace batchrules {

bool IsBatchImagePath(const QString& path) { return lumivo::IsPicturePath(path); }

bool IsUsableLuminance(float x) { return !std::isnan(x) && x >= 0.01f && x < 0.95f; }

// From 0.2 to 0.8 the result is 0.5, and it falls by the distance beyond that band: both 0.9 and
// 0.1 give about 0.4.
float AutomaticThreshold(float x) {
    float t = 0.5f;
    if (x >= 0.8f)
        t = 0.5f - std::fabs(x - 0.8f);
    if (x <= 0.2f)
        t -= std::fabs(x - 0.2f);
    return t;
}

int ChooseFixedSeries(const std::vector<SCandidate>& newestFirst, int n, int width, int height) {
    for (size_t i = 0; i < newestFirst.size(); ++i) {
        const SCandidate& c = newestFirst[i];
        if (c.count < n && c.width == width && c.height == height)
            return int(i);
    }
    return -1;
}

int ChooseAutomaticSeries(const std::vector<SCandidate>& newestFirst, float luminance) {
    float threshold = AutomaticThreshold(luminance);
    int best = -1;
    for (size_t i = 0; i < newestFirst.size(); ++i) {
        const SCandidate& c = newestFirst[i];
        // A series that already holds five images takes no more here.
        if (c.count > 4)
            continue;
        // Ends the search at once, even if an older series would match still better.
        if (c.match >= 0.99f)
            return int(i);
        // The bar rises to each new best, and the strict comparison leaves the newer series in
        // place on a tie. With luminance 0.5 and matches 0.6, 0.8, 0.8 the index is 1.
        if (c.match > threshold) {
            best = int(i);
            threshold = c.match;
        }
    }
    return best;
}

QString FreeOutputName(const QString& folder, const QString& title, const QString& ending, bool* shortened) {
    // A title made of long source names can pass the longest name the file system takes: it is
    // shortened, its ending and counter kept, so the result is still written and still never replaces
    // the result of another series.
    const QDir dir(folder);
    const int limit = lumivo::NameLimit(folder);
    QString stem;
    // The title is fitted anew for each tail, because a longer counter leaves less room for it.
    // The stem is kept outside so that the end can tell whether it was cut.
    const auto named = [&](const QString& tail) {
        stem = safefile::FittedStem(title, tail, limit);
        return stem + tail;
    };
    QString name = named(ending);
    for (int counter = 0; QFileInfo::exists(dir.filePath(name)); ++counter)
        name = named(QString("_%1%2").arg(counter).arg(ending));
    if (shortened)
        *shortened = stem != title;
    return name;
}

QString ProgressText(int done, int total, double remainingMs, int failed) {
    // the window's texts: the run writes this line into the window's log
    QString text = QString("%1/%2 ").arg(done).arg(total) +
                   QCoreApplication::translate("HDRBatchWindow", "abgeschlossen");
    if (failed > 0)
        text += ", " + QCoreApplication::translate("HDRBatchWindow", "%n fehlgeschlagen", nullptr, failed);
    // Both values are cut, not rounded: 75,000 ms gives 1 minute and 15 seconds. Below one second
    // both are 0 and the estimate is left out.
    const int minutes = int(remainingMs / 60000.0);
    const int seconds = int(remainingMs / 1000.0) % 60;
    if (minutes > 0 || seconds > 0) {
        QString left;
        if (minutes > 1)
            left += QString("%1").arg(minutes) + " " +
                    QCoreApplication::translate("HDRBatchWindow", "Minuten") + " ";
        else if (minutes == 1)
            left += "1 " + QCoreApplication::translate("HDRBatchWindow", "Minute") + " ";
        if (seconds > 1)
            left +=
                QString("%1").arg(seconds) + " " + QCoreApplication::translate("HDRBatchWindow", "Sekunden");
        else if (seconds == 1)
            left += "1 " + QCoreApplication::translate("HDRBatchWindow", "Sekunde");
        text += " - " +
                lumivo::labelled(QCoreApplication::translate("HDRBatchWindow", "geschätze Restzeit"), left);
    }
    return text;
}

bool IsSafeTitle(const QString& title) {
    return !title.isEmpty() && title != "." && title != ".." && !title.contains('/') &&
           !title.contains('\\') && !title.contains(QChar(0));
}

QString ResortFolder(const QString& target, const QString& title) {
    if (!IsSafeTitle(title))
        return QString();
    // Absolute and cleaned, so that the comparison below works on paths without ".." or doubled
    // separators.
    const QString base = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    // a title longer than a folder's name may be would have nothing moved
    const QString folder =
        QDir::cleanPath(base + "/" + safefile::FittedStem(title, QString(), lumivo::NameLimit(base)));
    // The slash belongs to the prefix: without it, "/out2" would pass as lying inside "/out".
    if (!folder.startsWith(base + "/"))
        return QString();
    return folder;
}

} // namespace batchrules
