/*
 * Reads the operator catalogue from XML into a list that keeps the order of the file.
 * ReadPPCatalogue streams through the elements and remembers which operators are open; for a
 * parameter element, kindList picks the list of the innermost one and readParameter fills the
 * entry. The number helpers turn a missing or malformed attribute into 0 instead of failing.
 * Broken XML gives an empty list and a message, while surplus parameters give the list and a
 * message, so a caller has to look at both.
 */
#include "hdrppcatalogue.h"

#include "MP_params.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

// The whole text must be a decimal number in range: "12" gives 12, while an empty text, "12px" or
// "0x10" gives 0.
int toInt(QStringView text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

unsigned int toUInt(QStringView text) {
    bool ok = false;
    const unsigned int value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

float toFloat(QStringView text) {
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? value : 0.0f;
}

// Only "1" counts as set; "true" or a missing attribute is false.
bool isOne(QStringView text) { return text == u"1"; }

// The list of its kind an element belongs to, or null for an element of another name.
QVector<SPPCatalogueParameter>* kindList(SPPCatalogueOperator& op, QStringView element) {
    // The pointer leads into op itself, so it must be used before the operator list grows and may
    // move its elements.
    if (element == u"slider")
        return &op.sliders;
    if (element == u"position")
        return &op.positions;
    if (element == u"line")
        return &op.lines;
    if (element == u"spline")
        return &op.splines;
    if (element == u"color")
        return &op.colors;
    if (element == u"combo")
        return &op.combos;
    if (element == u"geometry")
        return &op.geometries;
    return nullptr;
}

// Reads the attributes common to all kinds, then those of the element's own kind. Fields of other
// kinds keep the defaults of the structure, and a combo or geometry has the common ones only.
SPPCatalogueParameter readParameter(QStringView element, const QXmlStreamAttributes& a) {
    SPPCatalogueParameter p;
    // A missing version reads as 0 and does not hide the parameter; a version of 1 or more does,
    // even with visible="1".
    p.shown = isOne(a.value("visible")) && toInt(a.value("version")) <= 0;
    p.name = a.value("name").toString();
    p.tooltip = a.value("tooltip").toString();
    if (element == u"slider") {
        p.low = a.value("low").toString();
        p.high = a.value("high").toString();
        p.style = a.value("style").toString();
        p.unit = a.value("unit").toString();
        p.minimum = toInt(a.value("min"));
        p.maximum = toInt(a.value("max"));
        p.defaultValue = toFloat(a.value("default"));
        p.grating = toUInt(a.value("grating"));
        p.isRadius = isOne(a.value("isradius"));
        p.hasTexture = isOne(a.value("hastexture"));
    } else if (element == u"position") {
        p.positionType = toUInt(a.value("type"));
        p.x[0] = toFloat(a.value("x"));
        p.y[0] = toFloat(a.value("y"));
    } else if (element == u"line") {
        p.x[0] = toFloat(a.value("x1"));
        p.y[0] = toFloat(a.value("y1"));
        p.x[1] = toFloat(a.value("x2"));
        p.y[1] = toFloat(a.value("y2"));
    } else if (element == u"spline") {
        p.category = toUInt(a.value("category"));
        p.preset = toUInt(a.value("default"));
    } else if (element == u"color") {
        p.rgb[0] = toFloat(a.value("r"));
        p.rgb[1] = toFloat(a.value("g"));
        p.rgb[2] = toFloat(a.value("b"));
    }
    return p;
}

} // namespace

// The code is the word's place in the table, so "smooth" gives 5. The comparison is
// case-sensitive, and an unknown word gets 6, the same code as "artwork".
int PPOperatorTypeCode(const QString& word) {
    static const char* const words[] = {"tonemapping", "enhance", "geometry", "exposure",
                                        "color",       "smooth",  "artwork"};
    for (int code = 0; code < 7; ++code)
        if (word == QLatin1String(words[code]))
            return code;
    return 6;
}

QVector<SPPCatalogueOperator> ReadPPCatalogue(const QString& path, QString* error) {
    // The pointer is used unchecked, so a caller must pass a string. A message from an earlier
    // call is cleared.
    error->clear();
    QVector<SPPCatalogueOperator> operators;
    QFile file(path);
    // A file that cannot be opened gives an empty list and no message.
    if (!file.open(QIODevice::ReadOnly))
        return operators;
    QXmlStreamReader xml(&file);
    // Parameter elements belong to the innermost operator element open around them.
    QVector<int> open;
    QStringList dropped;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Only the end of an operator closes a level; the ends of parameter elements pass
            // without effect.
            if (xml.name() == u"operator" && !open.isEmpty())
                open.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"operator") {
            SPPCatalogueOperator op;
            op.visible = a.value("visible").toString();
            op.version = toInt(a.value("version"));
            op.name = a.value("name").toString();
            op.kernel = a.value("kernel").toString();
            op.type = a.value("type").toString();
            op.pano = isOne(a.value("pano"));
            op.precalcSmooth = toInt(a.value("precalcSmooth"));
            op.readBWPoint = isOne(a.value("readBWpoint"));
            op.calcBW = isOne(a.value("calcBW"));
            op.calcGradation = isOne(a.value("calcGradation"));
            // The index is noted and not a pointer, because appending may move the operators.
            // Taken before the append, it is the place of the new one: 0 for the first.
            open.append(int(operators.size()));
            operators.append(op);
            continue;
        }
        // An element outside any operator has no owner and is passed over.
        if (open.isEmpty())
            continue;
        SPPCatalogueOperator& op = operators[open.last()];
        QVector<SPPCatalogueParameter>* list = kindList(op, xml.name());
        if (!list)
            continue;
        // The kernel record has MP_MAX_PARAMETER rows: a further element would fill a row that is not
        // there, so it is left out and named.
        if (op.ParameterCount() >= MP_MAX_PARAMETER) {
            // The kernel is noted once per surplus element, so three too many give three entries;
            // they are reduced to one before the message is built.
            dropped << op.kernel;
            continue;
        }
        list->append(readParameter(xml.name(), a));
    }
    // The reader also stops at a syntax error, so the operators read up to then are discarded and
    // no partial catalogue is returned.
    if (xml.hasError()) {
        *error = QStringLiteral("ERROR in PPOperators.xml: %1 at line %2 column %3")
                     .arg(xml.errorString())
                     .arg(xml.lineNumber())
                     .arg(xml.columnNumber());
        operators.clear();
        return operators;
    }
    dropped.removeDuplicates();
    if (!dropped.isEmpty())
        *error = QStringLiteral("ERROR in PPOperators.xml: more than %1 parameters in %2")
                     .arg(MP_MAX_PARAMETER)
                     .arg(dropped.join(", "));
    return operators;
}
