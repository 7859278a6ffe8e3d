/*
 * Cuts texts to the bound of their kind; both settings readers pass what they read through
 * BoundedText, so the surrogate rule lives in one place.
 */
#include "filetext.h"

#include <QSettings>

namespace lumivo {

QString BoundedText(const QString& text, ETextKind kind, bool* cut) {
    const int bound = kind == ETextKind::Name ? kMaxNameLength : kMaxPathLength;
    if (text.size() <= bound)
        return text;
    if (cut)
        *cut = true;
    // half a pair would be no character at all
    return text.left(text.at(bound - 1).isHighSurrogate() ? bound - 1 : bound);
}

QString SettingsText(const QSettings& settings, const QString& key, ETextKind kind, const QString& fallback,
                     bool* cut) {
    return BoundedText(settings.value(key, fallback).toString(), kind, cut);
}

QStringList SettingsTexts(const QSettings& settings, const QString& key, ETextKind kind, int count) {
    // The list is shortened before its texts are cut, so surplus entries cost no further work; a
    // missing key gives an empty list.
    QStringList texts = settings.value(key).toStringList().mid(0, count);
    for (QString& text : texts)
        text = BoundedText(text, kind);
    return texts;
}

} // namespace lumivo
