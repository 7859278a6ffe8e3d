// The shipped post-processing catalogues of both forms, read from the built resources and checked against
// the kernel list, the kernels' parameter-record policy and the English catalogue: every operator names a
// kernel of its form, every operator kernel has exactly one entry, the rows an entry fills are the rows its
// kernel reads, and every text the panel translates has its English text.
#include "MP_kernels.h"
#include "MP_policy.h"
#include "buildform.h"
#include "catalogue_texts.h"
#include "hdrslider.h"
#include "shown_texts.h"
#include "userfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using lumivo::BuildForm;

const char* const PREFIX = "MP_calcPixel";

struct SElement {
    QString kind;
    QXmlStreamAttributes attributes;
    QString value(const char* name) const { return attributes.value(name).toString(); }
};

struct SEntry {
    QXmlStreamAttributes attributes;
    std::vector<SElement> elements; // in document order
    QString value(const char* name) const { return attributes.value(name).toString(); }
    QString kernel() const { return value("kernel"); }
    // The panel's admission rule: the exact text "1", and a version that is at most 0 (no number reads 0).
    bool admitted() const {
        bool ok = false;
        const int version = value("version").toInt(&ok, 10);
        return value("visible") == "1" && (!ok || version <= 0);
    }
};

const QStringList ROW_KINDS = {"slider", "position", "line", "spline", "color", "combo"};

/// The operator's parameter kinds in row order: all sliders, then positions, lines, splines, colours, blend.
QStringList rowKinds(const SEntry& entry) {
    QStringList rows;
    for (const QString& kind : ROW_KINDS)
        for (const SElement& e : entry.elements)
            if (e.kind == kind)
                rows << kind;
    return rows;
}

std::vector<SEntry> readCatalogue(const QString& path, QString* error) {
    std::vector<SEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open " + path;
        return entries;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"operator")
            entries.push_back({xml.attributes(), {}});
        else if (xml.name() != u"operators" && !entries.empty())
            entries.back().elements.push_back({xml.name().toString(), xml.attributes()});
    }
    if (xml.hasError())
        *error = QString("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return entries;
}

QString catalogueFile(BuildForm form) {
    return form == BuildForm::Later ? ":/operators/later/PPOperators.xml" : ":/operators/PPOperators.xml";
}

/// Kernels of the list that the form builds.
QSet<QString> formKernels(BuildForm form) {
    QSet<QString> kernels;
    for (int i = 0; i < MP_KernelListSize(); ++i)
        if (form == BuildForm::Later || !MP_KernelList()[i].laterOnly)
            kernels << MP_KernelList()[i].name;
    return kernels;
}

/// The HDR operators of the form's HDR catalogue: weight kernels, never post-processing operators.
QSet<QString> hdrKernels(BuildForm form) {
    QString error;
    QSet<QString> kernels;
    for (const SEntry& entry : readCatalogue(form == BuildForm::Later ? ":/operators/later/HDROperators.xml"
                                                                      : ":/operators/HDROperators.xml",
                                             &error))
        kernels << entry.kernel();
    return kernels;
}

// Passes the model and the merge run themselves; no catalogue row offers them.
const QSet<QString> INTERNAL_PASSES = {
    "MP_calcPixelCombinedPrePass",        "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen",
    "MP_calcPixelSyntheticExposePicture", "MP_calcPixelReExposePicture",   "MP_calcPixelbwpoint",
    "MP_calcPixelColorSpaceConversion",   "MP_calcPixelHDRlinBlurHorVer",
};

// Catalogue operators without a routine in either form: running them leaves the picture as it is.
const QSet<QString> WITHOUT_ROUTINE = {
    "MP_calcPixelSuperquadric", "MP_calcPixel3dshowz",       "MP_calcPixel3dlight", "MP_calcPixel3draytrace",
    "MP_calcPixel3dstereo",     "MP_calcPixel3dfocallength", "MP_calcPixel3ddof",   "MP_calcPixel3ddepthfog",
    "MP_calcPixel3dstructure",  "MP_calcPixel3dsnowcover",
};

class PPCatalogueTest : public ::testing::TestWithParam<BuildForm> {
  protected:
    void SetUp() override {
        lumivo::setBuildForm(GetParam());
        QString error;
        m_entries = readCatalogue(catalogueFile(GetParam()), &error);
        ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    }
    void TearDown() override { lumivo::setBuildForm(BuildForm::Vantrel); }

    std::vector<SEntry> m_entries;
};

TEST_P(PPCatalogueTest, EveryOperatorKernelHasExactlyOneEntryOfItsForm) {
    const bool later = GetParam() == BuildForm::Later;
    EXPECT_EQ(m_entries.size(), later ? 150u : 131u);

    const QSet<QString> kernels = formKernels(GetParam());
    QHash<QString, int> entriesOf;
    for (const SEntry& entry : m_entries) {
        const QString kernel = entry.kernel();
        ++entriesOf[kernel];
        EXPECT_TRUE(kernel.startsWith(PREFIX)) << qPrintable(kernel);
        if (!WITHOUT_ROUTINE.contains(kernel)) {
            EXPECT_TRUE(kernels.contains(kernel)) << qPrintable(kernel) << " is no kernel of this form";
        }
        EXPECT_FALSE(INTERNAL_PASSES.contains(kernel)) << qPrintable(kernel);
    }
    // Every kernel of the form that is neither an HDR weight kernel nor an internal pass is an operator.
    const QSet<QString> hdr = hdrKernels(GetParam());
    ASSERT_FALSE(hdr.isEmpty());
    for (const QString& kernel : kernels) {
        if (hdr.contains(kernel) || INTERNAL_PASSES.contains(kernel))
            EXPECT_EQ(entriesOf.value(kernel), 0) << qPrintable(kernel);
        else
            EXPECT_EQ(entriesOf.value(kernel), 1) << qPrintable(kernel);
    }
    for (const QString& kernel : WITHOUT_ROUTINE)
        EXPECT_EQ(entriesOf.value(kernel), 1) << qPrintable(kernel);

    // Display names are distinct: the panel lists one item per text within a type.
    QSet<QString> names;
    for (const SEntry& entry : m_entries)
        EXPECT_FALSE(names.contains(entry.value("name"))) << qPrintable(entry.value("name"));
    for (const SEntry& entry : m_entries)
        names << entry.value("name");
}

TEST_P(PPCatalogueTest, RowsAreTheRowsTheKernelReads) {
    // The dispatcher keeps the geometry masks in the row behind the operator's last catalogue row, and
    // reads the curve of its spline row: both must meet the entry's rows. Four kernels keep their masks
    // in their blend row instead, which no kernel reads; the two mirrors have neither rows nor masks.
    const QSet<QString> masksOnBlendRow = {"MP_calcPixelOelbild", "MP_calcPixelWeighedBW",
                                           "MP_calcPixelBokehBlur", "MP_calcPixelStructureStone"};
    for (const SEntry& entry : m_entries) {
        const QString kernel = entry.kernel();
        const QByteArray name = kernel.toLatin1();
        const QStringList rows = rowKinds(entry);
        EXPECT_LE(rows.size(), 9) << name.constData();
        const int geometryRow = MP_UI_getKernelGeometryIndex(name.constData());
        const int expectedRow =
            masksOnBlendRow.contains(kernel) ? rows.lastIndexOf("combo") : int(rows.size());
        EXPECT_EQ(std::max(geometryRow, 0), expectedRow)
            << name.constData() << ": " << qPrintable(rows.join(' '));
        const int splineRow = MP_UI_getKernelSplineIndex(name.constData());
        if (splineRow >= 0) {
            ASSERT_LT(splineRow, rows.size()) << name.constData();
            EXPECT_EQ(rows[splineRow].toStdString(), "spline") << name.constData();
        }
        if (!rows.isEmpty()) {
            EXPECT_EQ(rows.last().toStdString(), "combo")
                << name.constData() << ": the blend row closes every operator";
        }
        EXPECT_LE(rows.count("combo"), 1) << name.constData();
    }
}

TEST_P(PPCatalogueTest, AttributesAreWellFormed) {
    const QStringList types = {"tonemapping", "enhance", "geometry", "exposure",
                               "color",       "smooth",  "artwork"};
    const auto isUnit = [](const QString& text) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok && v >= 0.0 && v <= 1.0;
    };
    const auto isFlag = [](const QString& text) { return text == "0" || text == "1"; };
    for (const SEntry& entry : m_entries) {
        const QByteArray kernel = entry.kernel().toLatin1();
        EXPECT_TRUE(types.contains(entry.value("type"))) << kernel.constData();
        EXPECT_FALSE(entry.value("name").isEmpty()) << kernel.constData();
        for (const char* flag : {"visible", "pano", "readBWpoint", "calcBW", "calcGradation"})
            EXPECT_TRUE(isFlag(entry.value(flag))) << kernel.constData() << " " << flag;
        bool ok = false;
        entry.value("version").toInt(&ok, 10);
        EXPECT_TRUE(ok) << kernel.constData();
        entry.value("precalcSmooth").toInt(&ok, 10);
        EXPECT_TRUE(ok) << kernel.constData();
        for (const SElement& e : entry.elements) {
            const QString where = QString("%1 %2 \"%3\"").arg(entry.kernel(), e.kind, e.value("name"));
            ASSERT_TRUE(ROW_KINDS.contains(e.kind)) << qPrintable(where);
            EXPECT_TRUE(isFlag(e.value("visible"))) << qPrintable(where);
            EXPECT_TRUE(e.value("tooltip").startsWith("tooltip ")) << qPrintable(where);
            if (e.kind != "combo") {
                EXPECT_FALSE(e.value("name").isEmpty()) << qPrintable(where);
            }
            if (e.kind == "slider") {
                const int low = e.value("min").toInt(&ok, 10);
                EXPECT_TRUE(ok) << qPrintable(where);
                const int high = e.value("max").toInt(&ok, 10);
                EXPECT_TRUE(ok) << qPrintable(where);
                EXPECT_LT(low, high) << qPrintable(where);
                EXPECT_TRUE(isUnit(e.value("default"))) << qPrintable(where);
                EXPECT_TRUE(isFlag(e.value("isradius")) && isFlag(e.value("hastexture")))
                    << qPrintable(where);
            }
            for (const char* point : {"x", "y", "x1", "y1", "x2", "y2", "r", "g", "b"}) {
                if (e.attributes.hasAttribute(point)) {
                    EXPECT_TRUE(isUnit(e.value(point))) << qPrintable(where) << " " << point;
                }
            }
            if (e.kind == "spline") {
                EXPECT_TRUE(isFlag(e.value("category"))) << qPrintable(where);
            }
        }
    }
}

// The panel translates display names, parameter names, slider labels and tool-tip keys in the catalogue's
// context: each needs its English text, or an English screen shows German or a raw key.
TEST_P(PPCatalogueTest, EveryTextHasAnEnglishText) {
    QList<cataloguetest::SMessage> messages;
    ASSERT_TRUE(cataloguetest::readCatalogue(
        QString(LUMIVO_SOURCE_DIR) + "/resources/translations/hdrlumivo_en_GB.ts", &messages));
    QHash<QString, QString> english;
    for (const cataloguetest::SMessage& m : messages) {
        if (m.context == "PPOperators.xml" && !m.unfinished)
            english.insert(m.source, m.translation);
    }
    for (const SEntry& entry : m_entries) {
        QStringList texts = {entry.value("name")};
        for (const SElement& e : entry.elements)
            for (const char* attribute : {"name", "low", "high", "tooltip"})
                if (e.attributes.hasAttribute(attribute))
                    texts << e.value(attribute);
        for (const QString& text : texts) {
            EXPECT_FALSE(english.value(text).isEmpty())
                << qPrintable(entry.kernel()) << ": \"" << qPrintable(text) << "\"";
        }
    }
}

// Hovering an operator's row shows the translation of "tooltip " and its kernel name: every operator of the
// form's file, offered or not (a preset can put any of them on the stack), and every operator the HDR panel's
// list offers, has a finished text of its own in each of the six catalogues, and none is a key. It names its
// controls in quotes as its page labels them, and only controls the page shows: a hidden slider named there
// would send the reader looking for something that is not there.
TEST_P(PPCatalogueTest, EveryOperatorExplainsItselfInEveryLanguage) {
    struct SOperatorTip {
        QString context, kernel;
        // the names of the controls its page shows, each with the slider it names where it names one
        // ("Schärfe: scharf … weich"), under which the catalogue may list the name the slider shows
        QList<QPair<QString, QString>> controls;
    };
    const auto shownControls = [](const SEntry& entry) {
        QList<QPair<QString, QString>> controls;
        for (const SElement& e : entry.elements)
            if (e.value("visible") == "1" && e.value("version").toInt() <= 0 && !e.value("name").isEmpty())
                controls.append({e.value("name"), e.attributes.hasAttribute("low")
                                                      ? QString::fromUtf8("%1: %2 … %3")
                                                            .arg(e.value("name"), e.value("low"), e.value("high"))
                                                      : QString()});
        return controls;
    };
    QList<SOperatorTip> operators;
    for (const SEntry& entry : m_entries)
        operators.append({"PPOperators.xml", entry.kernel(), shownControls(entry)});
    QString error;
    for (const SEntry& entry :
         readCatalogue(GetParam() == BuildForm::Later ? ":/operators/later/HDROperators.xml"
                                                      : ":/operators/HDROperators.xml",
                       &error))
        if (entry.value("visible") == "1" && entry.value("version").toInt() < 1)
            operators.append({"HDROperators.xml", entry.kernel(), shownControls(entry)});
    ASSERT_GT(operators.size(), int(m_entries.size())) << qPrintable(error);

    const struct {
        const char* locale;
        const char* quoted; // a control's name as quoted (French: with plain or no-break spaces)
    } languages[] = {{"de_DE", "\u201E(.+?)\u201C"}, {"en_GB", "\u201C(.+?)\u201D"},
                     {"en_US", "\u201C(.+?)\u201D"}, {"fr_FR", "\u00AB[ \u00A0](.+?)[ \u00A0]\u00BB"},
                     {"it_IT", "\u201C(.+?)\u201D"}, {"es_ES", "\u201C(.+?)\u201D"}};
    for (const auto& language : languages) {
        QList<cataloguetest::SMessage> messages;
        ASSERT_TRUE(cataloguetest::readCatalogue(
            QString(LUMIVO_SOURCE_DIR) + "/resources/translations/hdrlumivo_" + language.locale + ".ts",
            &messages));
        QHash<QPair<QString, QString>, QString> shown; // (context, source) -> the text as the reader sees it
        QHash<QPair<QString, QString>, QString> wholeSlider; // (context, source) under the whole slider
        for (const cataloguetest::SMessage& m : messages)
            if (!m.unfinished && m.comment.isEmpty())
                shown.insert({m.context, m.source}, cataloguetest::plainText(m.translation));
            else if (!m.unfinished && m.comment.startsWith(m.source + ": "))
                wholeSlider.insert({m.context, m.comment}, cataloguetest::plainText(m.translation));
        const QRegularExpression quoted(QString::fromUtf8(language.quoted));
        for (const SOperatorTip& op : operators) {
            const QString where =
                QString("%1, %2: \"tooltip %3\"").arg(language.locale, op.context, op.kernel);
            const QString text = shown.value({op.context, "tooltip " + op.kernel});
            EXPECT_FALSE(text.isEmpty() || cataloguetest::hasKeyShape(text) ||
                         text.contains("MP_calcPixel") ||
                         (QLatin1String(language.locale) == "de_DE" && cataloguetest::hasEnglishWord(text)))
                << qPrintable(where) << " reads \"" << qPrintable(text) << "\"";
            QStringList controls;
            for (const auto& [control, slider] : op.controls)
                controls << wholeSlider.value({op.context, slider}, shown.value({op.context, control}, control));
            for (auto it = quoted.globalMatch(text); it.hasNext();) {
                const QString name = it.next().captured(1);
                EXPECT_TRUE(controls.contains(name)) << qPrintable(where) << " names \"" << qPrintable(name)
                                                     << "\", none of " << qPrintable(controls.join(", "));
            }
        }
    }
}

/// A slider of a catalogue as the panel builds it, with the tool tip its handle shows.
struct SCatalogueSlider {
    QString context, op, name, low, high, tooltip;
    int minimum = 0, maximum = 0;
};

/// Every slider of the form's post-processing and HDR catalogues, shown or not (a preset may show it).
QList<SCatalogueSlider> catalogueSliders(BuildForm form) {
    QList<SCatalogueSlider> sliders;
    QString error;
    const bool later = form == BuildForm::Later;
    for (const auto& [file, context] :
         {std::pair{later ? ":/operators/later/PPOperators.xml" : ":/operators/PPOperators.xml", "PPOperators.xml"},
          std::pair{later ? ":/operators/later/HDROperators.xml" : ":/operators/HDROperators.xml",
                    "HDROperators.xml"}})
        for (const SEntry& entry : readCatalogue(file, &error))
            for (const SElement& e : entry.elements)
                if (e.kind == "slider" || (e.kind == "parameter" && e.value("type") == "slider"))
                    sliders.append({context, entry.value("name"), e.value("name"), e.value("low"), e.value("high"),
                                    e.value("tooltip"), e.value("min").toInt(), e.value("max").toInt()});
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    return sliders;
}

/// The slider as its panel shows it in the current language: "name: low … high".
QString shownSlider(const SCatalogueSlider& s) {
    const QByteArray context = s.context.toLatin1();
    return SliderNameText(context.constData(), s.name, s.low, s.high) + ": " +
           SliderEndText(context.constData(), s.low, s.name, s.low, s.high) + QString::fromUtf8(" … ") +
           SliderEndText(context.constData(), s.high, s.name, s.low, s.high);
}

/// The six languages, each started in turn as the program starts in the reader's language.
class SliderTextsTest : public PPCatalogueTest {
  protected:
    void speak(const char* locale) {
        ASSERT_TRUE(uitest::startAnew(locale)) << locale;
    }
    void TearDown() override {
        uitest::startAnew("en_GB");
        PPCatalogueTest::TearDown();
    }
};

const struct {
    const char* locale;
    const char* quotedEnds; // "from “low” to “high”" as the language writes it, {q} for a quoted end
    const char* marks;      // the language's own marks around an end ({e}), as a pattern
    const char* range;      // "(0 to 100%)"
} SLIDER_TIP_FORMS[] = {
    {"de_DE", "\\bvon {q} bis {q}", "„{e}“", "\\((-?\\d+) bis (-?\\d+)"},
    {"en_GB", "\\bfrom {q} to {q}", "“{e}”", "\\((-?\\d+) to (-?\\d+)"},
    {"en_US", "\\bfrom {q} to {q}", "“{e}”", "\\((-?\\d+) to (-?\\d+)"},
    {"fr_FR", "(?:\\bde |\\bd'){q} à {q}", "«[ \u00A0]{e}[ \u00A0]»", "\\((-?\\d+) à (-?\\d+)"},
    {"it_IT", "\\bda {q} ad? {q}", "“{e}”", "\\(da (-?\\d+) a (-?\\d+)"},
    {"es_ES", "\\bde {q} a {q}", "“{e}”", "\\((-?\\d+) a (-?\\d+)"},
};

/// An end quoted in the marks of any language ("„low“", "« faible »", "\"low\""): the end without its marks.
const char* const QUOTED_END = "[„“”\"«‚‘][ \u00A0]?(.+?)[ \u00A0]?[“”\"»‘’]";

// A slider's tool tip that quotes where the slider runs quotes its ends as the slider shows them, in the
// language's form for the slider's name ("Intensité : faible … élevée" is quoted "de « faible » à
// « élevée »") and in the language's own marks (a tip quoted in another language's marks is read too),
// and gives the slider's own range: hovering never promises "links … rechts (-180 bis 180 °)" over a
// slider that shows "normal … rechts" and runs from 0 to 180.
TEST_P(SliderTextsTest, EverySliderTipQuotesTheEndsAndTheRangeTheSliderShows) {
    const QList<SCatalogueSlider> sliders = catalogueSliders(GetParam());
    ASSERT_GT(sliders.size(), 300);
    for (const auto& form : SLIDER_TIP_FORMS) {
        speak(form.locale);
        const QRegularExpression quotedEnds(
            QString::fromUtf8(form.quotedEnds).replace("{q}", QString::fromUtf8(QUOTED_END)));
        const QRegularExpression range(QString::fromUtf8(form.range));
        int quoting = 0;
        for (const SCatalogueSlider& s : sliders) {
            const QByteArray context = s.context.toLatin1();
            const QString tip = cataloguetest::plainText(
                QCoreApplication::translate(context.constData(), s.tooltip.toUtf8().constData()));
            const QRegularExpressionMatch ends = quotedEnds.match(tip);
            if (!ends.hasMatch())
                continue;
            ++quoting;
            // read as plainly as the tip: a no-break space ("50 %") counts as a blank
            const QString shown = shownSlider(s).simplified();
            const QString where = QString("%1, %2 \"%3\" (%4)").arg(form.locale, s.op, s.name, s.tooltip);
            EXPECT_TRUE(shown.endsWith(": " + ends.captured(1) + QString::fromUtf8(" … ") + ends.captured(2)))
                << qPrintable(where) << " shows \"" << qPrintable(shown) << "\", its tip reads \""
                << qPrintable(tip) << "\"";
            for (int end : {1, 2}) {
                const QRegularExpression own(QString::fromUtf8(form.marks).replace(
                    "{e}", QRegularExpression::escape(ends.captured(end))));
                EXPECT_TRUE(own.match(ends.captured(0)).hasMatch())
                    << qPrintable(where) << ": \"" << qPrintable(ends.captured(0)) << "\" is not quoted as "
                    << qPrintable(own.pattern());
            }
            const QRegularExpressionMatch runs = range.match(tip);
            if (runs.hasMatch()) {
                EXPECT_EQ(runs.captured(1).toInt(), s.minimum) << qPrintable(where) << ": " << qPrintable(tip);
                EXPECT_EQ(runs.captured(2).toInt(), s.maximum) << qPrintable(where) << ": " << qPrintable(tip);
            }
        }
        EXPECT_GT(quoting, 250) << form.locale;
    }
}

// A slider's two ends are words of one pair in every language: no English slider runs from "low" to
// "strong" (the highlight compression, the macro and micro detail), no Italian one from "off" to "forte",
// no Spanish one from "no" to "fuerte"; the Puzzle's fineness runs from "coarse", not from "1:1", and the
// Stone's angle does not run from "normal" to "right".
TEST_P(SliderTextsTest, EverySlidersEndsAreWordsOfOnePair) {
    const struct {
        const char* locale;
        const char* unpaired;
    } languages[] = {{"de_DE", ": (1:1 … \\w+|normal … rechts)$"},
                     {"en_GB", ": (low … strong|weak … high|1:1 … \\w+|normal … right)$"},
                     {"en_US", ": (low … strong|weak … high|1:1 … \\w+|normal … right)$"},
                     {"fr_FR", ": (1:1 … \\w+|normal … droite)$"},
                     {"it_IT", ": (off … (forte|alta)|1:1 … \\w+|normale … destra)$"},
                     {"es_ES", ": (no … (fuerte|alta)|1:1 … \\w+|normal … derecha)$"}};
    const QList<SCatalogueSlider> sliders = catalogueSliders(GetParam());
    for (const auto& language : languages) {
        speak(language.locale);
        const QRegularExpression unpaired(QString::fromUtf8(language.unpaired));
        for (const SCatalogueSlider& s : sliders) {
            const QString shown = shownSlider(s);
            EXPECT_FALSE(unpaired.match(shown).hasMatch())
                << language.locale << ", " << qPrintable(s.op) << ": " << qPrintable(shown);
        }
    }
}

// The noise filters' and the smoothing filters' slider runs from the picture as it is to fully smoothed:
// in every language it is named for what it raises, and its tool tip and its filter's explanation say so.
// Preset files keep the name "Schärfe" the slider is stored under.
TEST_P(SliderTextsTest, TheSmoothingSliderIsNamedForWhatItRaises) {
    const struct {
        const char* locale;
        const char* shown;
        const char* tip;
    } languages[] = {
        {"de_DE", "Glättung: schwach … stark", "Glättung von „schwach“ bis „stark“ (0 bis 100 %)."},
        {"en_GB", "Smoothing: weak … strong", "Smoothing from “weak” to “strong” (0 to 100%)."},
        {"en_US", "Smoothing: weak … strong", "Smoothing from “weak” to “strong” (0 to 100%)."},
        {"fr_FR", "Lissage: faible … fort", "Lissage de « faible » à « fort » (0 à 100 %)."},
        {"it_IT", "Ammorbidimento: debole … forte", "Ammorbidimento da “debole” a “forte” (da 0 a 100%)."},
        {"es_ES", "Suavizado: débil … fuerte", "Suavizado de “débil” a “fuerte” (0 a 100%)."},
    };
    QList<SCatalogueSlider> smoothing;
    for (const SCatalogueSlider& s : catalogueSliders(GetParam()))
        if (s.name == QString::fromUtf8("Schärfe") && s.low == "scharf" && s.high == "weich")
            smoothing.append(s);
    ASSERT_EQ(smoothing.size(), 13);
    for (const auto& language : languages) {
        speak(language.locale);
        for (const SCatalogueSlider& s : smoothing) {
            EXPECT_EQ(shownSlider(s).toStdString(), language.shown) << language.locale << ", " << qPrintable(s.op);
            EXPECT_EQ(cataloguetest::plainText(
                          QCoreApplication::translate("PPOperators.xml", s.tooltip.toUtf8().constData()))
                          .toStdString(),
                      language.tip)
                << language.locale << ", " << qPrintable(s.op);
        }
        // a slider of the same stored name that sharpens keeps its name
        EXPECT_EQ(SliderNameText("PPOperators.xml", QString::fromUtf8("Schärfe"), "niedrig", "hoch"),
                  QCoreApplication::translate("PPOperators.xml", "Schärfe"))
            << language.locale;
    }
}

// One tool-tip key may serve several controls: the six sliders of one operator's colour ranges, or the type
// slider of a whole family of texture operators. Its text then fits each of them: it names no operator that
// uses it and none of the sliders it serves within one operator, so hovering the yellow slider never reads
// "red".
TEST_P(PPCatalogueTest, ASharedToolTipNamesNoneOfTheControlsItServes) {
    QHash<QString, QSet<QString>> operatorsOf;               // tool-tip key -> operator names
    QHash<QPair<QString, QString>, QSet<QString>> slidersOf; // (key, operator) -> control names
    for (const SEntry& entry : m_entries)
        for (const SElement& e : entry.elements) {
            const QString key = e.value("tooltip");
            if (key == "tooltip LayerEffekt Combo")
                continue;
            operatorsOf[key] << entry.value("name");
            slidersOf[{key, entry.value("name")}] << e.value("name");
        }
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        QList<cataloguetest::SMessage> messages;
        ASSERT_TRUE(cataloguetest::readCatalogue(
            QString(LUMIVO_SOURCE_DIR) + "/resources/translations/hdrlumivo_" + locale + ".ts", &messages));
        QHash<QString, QString> shown; // as the reader sees a text of the catalogue's context
        for (const cataloguetest::SMessage& m : messages)
            if (m.context == "PPOperators.xml" && !m.unfinished)
                shown.insert(m.source, cataloguetest::plainText(m.translation));
        const auto name = [&](const QString& source) { return shown.value(source, source); };
        const auto names = [&](const QString& text, const QSet<QString>& sources) {
            QStringList found;
            for (const QString& source : sources)
                if (text.contains(QRegularExpression("(?<!\\w)" + QRegularExpression::escape(name(source)) +
                                                     "(?!\\w)")))
                    found << name(source);
            return found;
        };
        for (auto it = operatorsOf.cbegin(); it != operatorsOf.cend(); ++it) {
            const QString text = name(it.key());
            if (it.value().size() > 1) {
                EXPECT_TRUE(names(text, it.value()).isEmpty())
                    << locale << ": \"" << qPrintable(it.key()) << "\" serves " << it.value().size()
                    << " operators but names " << qPrintable(names(text, it.value()).join(", "));
            }
            for (const QString& op : it.value()) {
                const QSet<QString> controls = slidersOf.value({it.key(), op});
                if (controls.size() > 1) {
                    EXPECT_TRUE(names(text, controls).isEmpty())
                        << locale << ": \"" << qPrintable(it.key()) << "\" serves " << controls.size()
                        << " sliders of \"" << qPrintable(op) << "\" but names "
                        << qPrintable(names(text, controls).join(", "));
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, SliderTextsTest, ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& form) {
                             return form.param == BuildForm::Later ? "Later" : "Vantrel";
                         });
INSTANTIATE_TEST_SUITE_P(BothForms, PPCatalogueTest, ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& form) {
                             return form.param == BuildForm::Later ? "Later" : "Vantrel";
                         });

// Both forms offer the same 22 operators at edition level 0; the later form's further operators carry a
// version above it, and the two mirrors are kept from the panel by visible "0" alone.
TEST(PPCatalogueForms, TheSameTwentyTwoAreAdmittedInBothForms) {
    QString error;
    const std::vector<SEntry> vantrel = readCatalogue(catalogueFile(BuildForm::Vantrel), &error);
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    const std::vector<SEntry> later = readCatalogue(catalogueFile(BuildForm::Later), &error);
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);

    const auto admitted = [](const std::vector<SEntry>& entries) {
        QStringList kernels;
        for (const SEntry& entry : entries)
            if (entry.admitted())
                kernels << entry.kernel().mid(int(strlen(PREFIX)));
        return kernels;
    };
    const QStringList expected = {"TMfattal",
                                  "TMmeanlog",
                                  "Enhance",
                                  "Sharpen",
                                  "DeNoiseAverage",
                                  "DeNoiseMedian",
                                  "LensCorrection",
                                  "automaticbwpoint",
                                  "BasicTools",
                                  "Vignette",
                                  "GradationLagrange",
                                  "Greyscale",
                                  "LocalContrast",
                                  "SoftContrast",
                                  "ChromaticAberration",
                                  "ColorIntensity",
                                  "HSL",
                                  "Whitebalance",
                                  "Sepia",
                                  "ImageBloom",
                                  "ImageSmooth",
                                  "Border"};
    EXPECT_EQ(admitted(vantrel).join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(admitted(later).join(' ').toStdString(), expected.join(' ').toStdString());

    // The later file is the first form's catalogue followed by its additions, each at version 4.
    ASSERT_EQ(later.size(), 150u);
    ASSERT_EQ(vantrel.size(), 131u);
    for (size_t i = 0; i < vantrel.size(); ++i)
        EXPECT_EQ(later[i].kernel().toStdString(), vantrel[i].kernel().toStdString()) << i;
    const QSet<QString> laterOnly = [] {
        QSet<QString> kernels;
        for (int i = 0; i < MP_KernelListSize(); ++i)
            if (MP_KernelList()[i].laterOnly)
                kernels << MP_KernelList()[i].name;
        return kernels;
    }();
    for (size_t i = vantrel.size(); i < later.size(); ++i) {
        EXPECT_EQ(later[i].value("version").toStdString(), "4") << qPrintable(later[i].kernel());
        EXPECT_TRUE(laterOnly.contains(later[i].kernel())) << qPrintable(later[i].kernel());
    }

    for (const char* mirror : {"MP_calcPixelXFlip", "MP_calcPixelYFlip"})
        for (const SEntry& entry : vantrel)
            if (entry.kernel() == mirror) {
                EXPECT_EQ(entry.value("visible").toStdString(), "0") << mirror;
                EXPECT_EQ(entry.value("version").toStdString(), "0") << mirror;
            }
}

} // namespace
