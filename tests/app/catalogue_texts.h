#pragma once
// Reading the source catalogues and telling a translation key from a text a user may read: shared by the
// catalogue tests and the window tests that look for raw keys on screen.

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

namespace cataloguetest {

struct SMessage {
    QString context;
    QString source;
    QString comment; // the disambiguation: a slider end lists its slider's name here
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
        else if (xml.name() == QLatin1String("message"))
            current.comment.clear();
        else if (xml.name() == QLatin1String("comment"))
            current.comment = xml.readElementText();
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

/// Shapes only a key has, camel case aside: version and address placeholders, an upper-case name with
/// underscores, tool-tip keys, a "… Start" page key, a window-title key, or a tag naming the widget or the
/// part of the program the text belongs to ("Button …", "Checkbox …", "Progress …", "Blendmode …",
/// "Batch …", "RAW …", "… Groupbox", "… Infotext").
inline bool hasKeyShape(const QString& text) {
    static const QRegularExpression shape(
        R"(VERSION_|CODE_|ZIZIZODORA|\bURL\b|\b[A-Z]+_[A-Z_]+\b|^[Tt]ooltip |Tooltip$|^[\w ]+ Start$|[Tt]itle$|)"
        R"(^(Button|Batchbutton|Checkbox|Progress|Blendmode|Batch|RAW|About|Statistic|Benchmark|Colorspace|)"
        R"(Interpolation|Panorama|PostProcessing|HDR Preset|HDR WeightPreset|EM Preset:) |)"
        R"( (Groupbox|Slider|Spinbox|Listbox|[Cc]heckbox|Infotext|Info|Exit|Messagetitle)$)");
    return shape.match(plainText(text)).hasMatch();
}

/// Shapes only a key has: those above, or a name glued in camel case (a class, an operator, a preset
/// family).
inline bool looksLikeKey(const QString& text) {
    static const QRegularExpression camel("[a-z][A-Z]");
    return hasKeyShape(text) || camel.match(plainText(text)).hasMatch();
}

/// English words that German never uses, each a whole word as written (German nouns are capitalised:
/// "filter" and "mode" are English where "Filter" and "Modus" are German). A German text holding one
/// was left English in the source.
inline bool hasEnglishWord(const QString& text) {
    static const QRegularExpression words(
        R"(\b(mode|filter|cubic|bspline|BSpline|sinc|Color|Colour|Local|Contrast|Contour|Solarize|Posterize|)"
        R"(Psychedelic|Superquadric|Distort|Wave|Veiling|Glare|Warp|Twist|Dither|Timeline|Window|Viewer|)"
        R"(Selector|recovery|Marks|Updatepage|Rotate|Reset|Exit|Random|Critical|error|)"
        R"(found|Please|Cancel|Choose|Directory|Modified|Look in|Files of type|File name|the|and|of|Styles|)"
        R"(Post Processing)\b)",
        QRegularExpression::UseUnicodePropertiesOption);
    return words.match(plainText(text)).hasMatch();
}

/// A word typical of another language than the locale's that the text carries ("the" in a French text,
/// "und" in an English one, "view" in a paraphrase left English), or an empty text. Each word is listed
/// with the languages that write it, so that French "les" is no fault in Spanish and Italian "il" none in
/// French. The English and German lists hold the everyday words of the program's own texts (its
/// windows, controls and the picture), which the other languages never borrow.
inline QString wordOfAnotherLanguage(const QString& text, const QString& locale) {
    struct SWord {
        QString word;
        QStringList languages;
        QRegularExpression whole;
    };
    static const QList<SWord> words = [] {
        // The languages that write the words, then the words.
        const char* const table[][2] = {
            {"en", "the and of with which from into this that these when only each every for are to by view "
                   "split show shows hide hides click clicks slider sliders settings picture pictures "
                   "brightness sharpness window windows shadows highlights left right bottom strength amount "
                   "smooth blur noise edges preview save close load folder select apply"},
            {"en de", "open"},
            {"de", "und die nicht wird oder auf das dem den mit für ist sind ein eine einen werden beim zum "
                   "zur über bei nach von vom wie noch nur kein keine Bild Bilder Ansicht Fenster "
                   "Einstellungen Farbe Helligkeit Schärfe hell dunkel stark links rechts oben unten "
                   "schließen öffnen speichern laden löschen Datei Ordner neu abbrechen ja nein aktivieren "
                   "deaktivieren auswählen"},
            {"de es", "der"},
            {"fr", "et une avec dans pour cette votre vous sont du au aux sur pas"},
            {"fr es", "les"},
            {"fr de", "des"},
            {"fr it", "ne il"},
            {"it", "della degli delle che più nel nella gli sono questo questa immagine"},
            {"es", "el los las más según imagen para por está también"},
            {"es it", "del una"}};
        QList<SWord> list;
        for (const auto& row : table)
            for (const QString& word : QString::fromUtf8(row[1]).split(' ', Qt::SkipEmptyParts))
                list.append({word, QString::fromLatin1(row[0]).split(' '),
                             QRegularExpression("(?<!\\w)" + word + "(?!\\w)",
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::UseUnicodePropertiesOption)});
        return list;
    }();
    const QString language = locale.left(2), plain = plainText(text);
    for (const SWord& w : words)
        if (!w.languages.contains(language) && w.whole.match(plain).hasMatch())
            return w.word;
    return QString();
}

/// The places where a French text sets « » : ; ! ? or a number's per cent sign without the no-break space
/// (U+00A0) that French puts after « and before the others, each with the text around it, the no-break
/// spaces shown as "[nbsp]". The
/// text is read as its reader gets it, its no-break spaces kept (plainText() would fold them into blanks).
/// Prose only: markup, URLs, ratios and times ("1:1"), key names ("Ctrl+:") and file-type lists
/// ("*.jpg;*.png", ";;") keep their marks tight, and a mark standing alone ("?") is no prose; a mark ends a
/// word of prose where a blank, the end, a closing mark or another mark ("?!") follows it.
inline QStringList frenchSpacingFaults(QString text) {
    static const QRegularExpression markup("<[/!]?[A-Za-z][^<>]*>"),
        url(R"((https?|ftp|file|mailto):[^\s<>"]*|www\.\S+)"),
        fault(QString::fromUtf8(
                  R"(«(?!\x{00A0})|(?<!\x{00A0})»|(?<=[^\x{00A0}:;!?])(?<!\w\+)[:;!?](?=[\s)»"'’:!?]|$)|(?<=\d) %)"),
              QRegularExpression::UseUnicodePropertiesOption);
    text.replace(markup, " ").replace(url, "URL");
    text.replace("&nbsp;", QChar(0x00A0)).replace("&#160;", QChar(0x00A0)).replace("&amp;", "&");
    QStringList faults;
    for (auto it = fault.globalMatch(text); it.hasNext();) {
        const qsizetype at = it.next().capturedStart();
        faults << text.mid(std::max<qsizetype>(0, at - 24), 48).replace(QChar(0x00A0), "[nbsp]");
    }
    return faults;
}

/// Shapes a key shows on screen whatever the language (camel case alone is left out: the program's own
/// theme names look like that).
inline bool looksLikeRawKeyOnScreen(const QString& text) {
    static const QRegularExpression shape(
        R"(VERSION_|CODE_|ZIZIZODORA|^[Tt]ooltip |Tooltip$|^[\w ]+ Start$)");
    return shape.match(plainText(text)).hasMatch();
}

/// A text the German program must not show: a key's shape (camel case left out, as the program's own
/// names "OpenCL" and "sRGB" have it) or an English word.
inline bool isKeyOrEnglishInGerman(const QString& text) { return hasKeyShape(text) || hasEnglishWord(text); }

} // namespace cataloguetest
