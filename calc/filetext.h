#pragma once
// Texts read from files a user can hand us (preset files, projects, settings files) are cut to a sane
// length before anything uses them. A preset name of ten megabytes took seconds and hundreds of megabytes
// to lay out as its tile's title, every time the tile was shown; no name, path or key the program itself
// writes comes near these bounds.

#include <QString>
#include <QStringList>

class QSettings;

namespace lumivo {

/// What a text is: a name or a title (a preset's name or category, a file name, a caption, a kernel or a
/// key), or a path (of a file or folder, or an address).
enum class ETextKind { Name, Path };
/// Characters a name keeps at most.
constexpr int kMaxNameLength = 256;
/// Characters a path keeps at most (the longest path the system takes).
constexpr int kMaxPathLength = 4096;

/// The text cut to the bound of its kind, never between the two halves of a surrogate pair; `cut`, when
/// given, is set when something was cut and left alone otherwise.
QString BoundedText(const QString& text, ETextKind kind, bool* cut = nullptr);
/// A text value of settings (relative to their current group) cut to the bound of its kind; the fallback
/// when the key is missing.
QString SettingsText(const QSettings& settings, const QString& key, ETextKind kind,
                     const QString& fallback = QString(), bool* cut = nullptr);
/// A list value of settings: at most `count` texts, each cut to the bound of its kind.
QStringList SettingsTexts(const QSettings& settings, const QString& key, ETextKind kind, int count);

} // namespace lumivo
