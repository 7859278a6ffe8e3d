#pragma once
// The rules of the batch window that need no widget: which files a scan takes, how an image finds its
// series, the run's output names and time estimate, and which series titles may become folder names.
// The window and its threads call them; the tests check them without a window.

#include <QString>
#include <QStringList>

#include <vector>

namespace batchrules {

/// True when the whole path ends with the ending of a picture the running form reads (letter case
/// ignored): a scan takes such files.
bool IsBatchImagePath(const QString& path);

/// Automatic grouping: whether a mean luminance is usable at all (0.01 <= x < 0.95, a number).
bool IsUsableLuminance(float x);
/// The congruence an image of mean luminance x must exceed to join a series (0.5, lowered in the bright
/// band from 0.8 and in the dark band up to 0.2).
float AutomaticThreshold(float x);

/// A series an image may join, as the grouping sees it.
struct SCandidate {
    int count = 0; ///< images the series holds
    int width = 0; ///< full size of the series
    int height = 0;
    float match = 0.0f; ///< congruence of the image with the series (automatic mode)
};
/// Fixed groups of n: the newest series (list newest first) with fewer than n images of the image's size;
/// the index into the list, or -1 for a new series.
int ChooseFixedSeries(const std::vector<SCandidate>& newestFirst, int n, int width, int height);
/// Automatic mode: among series of at most four images the newest with a congruence of 0.99 or more at
/// once, else the best above the image's threshold (on ties the newer); -1 for a new series.
int ChooseAutomaticSeries(const std::vector<SCandidate>& newestFirst, float luminance);

/// The first free file name in the folder: title + ending, else title_0 + ending, title_1 + ending ...;
/// the title is shortened where the name would be longer than the folder's file system takes (and
/// `shortened`, when given, says whether it was).
QString FreeOutputName(const QString& folder, const QString& title, const QString& ending,
                       bool* shortened = nullptr);
/// The run's line after each series: "2/5 abgeschlossen - geschätze Restzeit: 1 Minute 15 Sekunden";
/// done counts the results saved, and the series whose result was lost are told beside them
/// ("0/1 abgeschlossen, 1 fehlgeschlagen").
QString ProgressText(int done, int total, double remainingMs, int failed = 0);
/// Whether a series title can name a file or folder inside the target folder: not empty, no separator,
/// not "." or "..".
bool IsSafeTitle(const QString& title);
/// The folder a series is resorted into (target/title, the title shortened to a name the file system
/// takes), or empty when it would lie outside the target.
QString ResortFolder(const QString& target, const QString& title);

} // namespace batchrules
