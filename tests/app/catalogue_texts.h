#pragma once
// Reading the source catalogues and telling a translation key from a text a user may read: shared by the
// catalogue tests and the window tests that look for raw keys on screen.

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

namespace cataloguetest {

struct SMessage {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

/// The live messages of a .ts file (vanished and obsolete ones left out); false when it cannot be read.
inline bool readCatalogue(const QString& tsFile, QList<SMessage>* messages) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    SMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            current.context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            current.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            current.unfinished = type == "unfinished";
            if (type != "vanished" && type != "obsolete")
                messages->append(current);
        }
    }
    return !xml.hasError();
}

/// The text without its rich-text markup, as a reader sees it.
inline QString plainText(QString text) {
    static const QRegularExpression tag("<[^>]*>");
    return text.remove(tag).simplified();
}

/// Shapes only a key has: version and address placeholders, tool-tip keys, a "… Start" page key, a
/// window-title key, or a name glued in camel case (a class, an operator, a preset family).
inline bool looksLikeKey(const QString& text) {
    static const QRegularExpression shape(R"(VERSION_|CODE_|ZIZIZODORA|\bURL\b|^[Tt]ooltip |Tooltip$|)"
                                          R"(^[\w ]+ Start$|[Tt]itle$|[a-z][A-Z])");
    return shape.match(plainText(text)).hasMatch();
}

/// Shapes a key shows on screen whatever the language (camel case alone is left out: the program's own
/// theme names look like that).
inline bool looksLikeRawKeyOnScreen(const QString& text) {
    static const QRegularExpression shape(
        R"(VERSION_|CODE_|ZIZIZODORA|^[Tt]ooltip |Tooltip$|^[\w ]+ Start$)");
    return shape.match(plainText(text)).hasMatch();
}

} // namespace cataloguetest
