// Post-processing presets: the model, its working buffers and the preset file, through real INI files.
#include "calc_fixture.h"
#include "testimages.h"

#include "buildform.h"
#include "MP_preview.h"
#include "postprocessing.h"
#include "presetfiles.h"
#include "presettext.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

namespace {

SOperator makeOperator(const QString& kernel, std::initializer_list<std::initializer_list<float>> rows) {
    SOperator op;
    op.kernel = kernel;
    op.id = qHash(kernel);
    op.name = QStringLiteral("Name of ") + kernel;
    for (const auto& values : rows) {
        SParameter row;
        row.eType = 6; // a geometry's row: its control keeps every value as it is
        int i = 0;
        for (float v : values)
            row.pfValues[i++] = v;
        op.parameters.append(row);
    }
    return op;
}

class PresetFileTest : public testimg::CalcTest {
  protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    void writeText(const QString& name, const QByteArray& text) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_F(PresetFileTest, ThreeOperatorsRoundTripToThreeDecimals) {
    CPostProcessing preset;
    preset.SetDisplayName(QStringLiteral("Kräftig"));
    preset.SetCategory(QStringLiteral("Landschaft"));
    preset.SetTimeStamp(3000000000u); // above 2^31: still read back as written
    preset.m_Operators << makeOperator("MP_calcPixelSharpen", {{0.5f, 0.0f, 0.123f}, {0.7f}})
                       << makeOperator("MP_calcPixelTMmeanlog", {{1.5f}, {0.0004f}, {12.345f, 4294967.0f}})
                       << makeOperator("MP_calcPixelColorIntensity", {});
    preset.m_Operators[1].eType = 0;
    preset.m_Operators[1].bActive = false;
    preset.m_Operators[1].iprecalcSmooth = 3;
    preset.m_Operators[2].eType = 4;
    preset.m_Operators[2].bReadBWPoint = preset.m_Operators[2].bCalcBW =
        preset.m_Operators[2].bCalcGradation = true;
    preset.SetSettingsPath(path("keep.ini"));
    ASSERT_TRUE(preset.ToSettings(path("p.ini")));
    EXPECT_EQ(preset.GetSettingsPath(), path("keep.ini"));

    QSettings raw(path("p.ini"), QSettings::IniFormat);
    EXPECT_EQ(raw.childGroups(), (QStringList{"Operator_000000", "Operator_000001", "Operator_000002"}));
    EXPECT_EQ(raw.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), 500u);
    EXPECT_FALSE(raw.contains("Operator_000000/Parameter_0/pfValues/2/uiValue")); // 0 writes no key
    EXPECT_EQ(raw.value("Operator_000000/Parameter_1/pfValues/1/uiValue").toUInt(), 700u);
    EXPECT_EQ(raw.value("Operator_000001/Parameter_1/pfValues/1/uiValue").toUInt(), 0u); // 0.0004: key, 0
    EXPECT_TRUE(raw.contains("Operator_000001/Parameter_1/pfValues/1/uiValue"));
    EXPECT_EQ(raw.value("Operator_000000/Parameter_0/pfValues/size").toInt(), 256);
    EXPECT_EQ(raw.value("VersionMinor").toInt(), 25);
    EXPECT_EQ(raw.value("VersionBuild").toInt(), 2033);

    CPostProcessing back;
    back.SetSettingsPath(path("p.ini"));
    ASSERT_TRUE(back.FromSettings()) << back.LastError().toStdString();
    EXPECT_EQ(back.GetDisplayName(), QStringLiteral("Kräftig"));
    EXPECT_EQ(back.GetCategory(), QStringLiteral("Landschaft"));
    EXPECT_EQ(back.GetTimeStamp(), 3000000000u);
    ASSERT_EQ(back.m_Operators.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const SOperator &a = preset.m_Operators[i], &b = back.m_Operators[i];
        EXPECT_EQ(b.kernel, a.kernel);
        EXPECT_EQ(b.id, quint32(qHash(a.kernel)));
        EXPECT_TRUE(b.name.isEmpty());
        EXPECT_EQ(b.eType, a.eType);
        EXPECT_EQ(b.bActive, a.bActive);
        EXPECT_EQ(b.iprecalcSmooth, a.iprecalcSmooth);
        EXPECT_EQ(b.bReadBWPoint, a.bReadBWPoint);
        EXPECT_EQ(b.bCalcBW, a.bCalcBW);
        EXPECT_EQ(b.bCalcGradation, a.bCalcGradation);
        ASSERT_EQ(b.parameters.size(), a.parameters.size());
        for (int j = 0; j < a.parameters.size(); ++j) {
            EXPECT_EQ(b.parameters[j].eType, a.parameters[j].eType);
            for (int k = 0; k < 256; ++k)
                ASSERT_NEAR(b.parameters[j].pfValues[k], a.parameters[j].pfValues[k], 0.0015f) << i << j << k;
        }
    }
    EXPECT_EQ(back.m_Operators[1].parameters[1].pfValues[0], 0.0f);
}

TEST_F(PresetFileTest, StrayGroupAndGapsEndTheStack) {
    writeText("stray.ini", "[A]\nx=1\n[Operator_000000]\nKernel=MP_calcPixelSharpen\n");
    writeText("gap.ini", "[Operator_000000]\nKernel=MP_calcPixelSharpen\nbActive=true\n"
                         "[Operator_000002]\nKernel=MP_calcPixelTMmeanlog\n");
    CPostProcessing p;
    p.SetSettingsPath(path("stray.ini"));
    EXPECT_TRUE(p.FromSettings());
    EXPECT_TRUE(p.m_Operators.isEmpty());
    p.SetSettingsPath(path("gap.ini"));
    EXPECT_TRUE(p.FromSettings());
    ASSERT_EQ(p.m_Operators.size(), 1);
    EXPECT_TRUE(p.m_Operators[0].bActive);
    EXPECT_EQ(p.m_Operators[0].eType, 0);
}

// A row's values are read from the entries the file holds: each at its place, the missing ones 0, and
// none at or beyond the row's count or under a name no array index has.
TEST_F(PresetFileTest, RowValuesAreReadByTheirEntryNumbers) {
    writeText("sparse.ini", "[Operator_000000]\nKernel=MP_calcPixelSharpen\nParameter_0\\eType=2\n"
                            "Parameter_0\\pfValues\\size=12\nParameter_0\\pfValues\\1\\uiValue=250\n"
                            "Parameter_0\\pfValues\\12\\uiValue=750\nParameter_0\\pfValues\\7\\uiValue=500\n"
                            "Parameter_0\\pfValues\\13\\uiValue=900\nParameter_0\\pfValues\\03\\uiValue=900\n"
                            "Parameter_0\\pfValues\\x\\uiValue=900\nParameter_0\\pfValues\\0\\uiValue=900\n");
    CPostProcessing p;
    p.SetSettingsPath(path("sparse.ini"));
    // The entries that are no values of the row (beyond its count, or no entry number at all) are passed
    // over and named; the row's own values are read by their numbers.
    EXPECT_FALSE(p.FromSettings());
    EXPECT_EQ(p.LastError(), QStringLiteral("Die Presetdatei enthält mehr Operatoren, Parameter oder Werte, als "
                                            "ein Preset fassen kann; der Rest wurde übergangen."));
    ASSERT_EQ(p.m_Operators.size(), 1);
    ASSERT_EQ(p.m_Operators[0].parameters.size(), 1);
    const float* v = p.m_Operators[0].parameters[0].pfValues;
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) {
        const float expected = i == 0 ? 0.25f : i == 6 ? 0.5f : i == 11 ? 0.75f : 0.0f;
        EXPECT_FLOAT_EQ(v[i], expected) << "entry " << i + 1;
    }
}

TEST_F(PresetFileTest, AppendingKeepsNameCategoryAndTimeStamp) {
    CPostProcessing two, three;
    two.m_Operators << makeOperator("MP_calcPixelSharpen", {{0.25f}})
                    << makeOperator("MP_calcPixelBasicTools", {});
    three.m_Operators << makeOperator("MP_calcPixelTMmeanlog", {})
                      << makeOperator("MP_calcPixelHSL", {{0.5f}})
                      << makeOperator("MP_calcPixelColorIntensity", {});
    three.SetDisplayName("Drei");
    ASSERT_TRUE(three.ToSettings(path("three.ini")));
    two.SetDisplayName("Zwei");
    two.SetCategory("user");
    two.SetTimeStamp(42);
    two.SetSettingsPath(path("two.ini"));
    ASSERT_TRUE(two.FromSettings(path("three.ini")));
    EXPECT_EQ(two.GetSettingsPath(), path("two.ini"));
    EXPECT_FALSE(two.m_bAppend);
    ASSERT_EQ(two.m_Operators.size(), 5);
    EXPECT_EQ(two.m_Operators[0].name, QStringLiteral("Name of MP_calcPixelSharpen"));
    EXPECT_EQ(two.m_Operators[0].parameters[0].pfValues[0], 0.25f);
    EXPECT_EQ(two.m_Operators[3].kernel, QStringLiteral("MP_calcPixelHSL"));
    EXPECT_EQ(two.GetDisplayName(), QStringLiteral("Zwei"));
    EXPECT_EQ(two.GetCategory(), QStringLiteral("user"));
    EXPECT_EQ(two.GetTimeStamp(), 42u);
}

TEST_F(PresetFileTest, MissingFileReadsAsEmptyWithAMessage) {
    CPostProcessing p;
    p.m_Operators << makeOperator("MP_calcPixelSharpen", {});
    p.SetDisplayName("x");
    p.SetTimeStamp(5);
    p.SetSettingsPath(path("none.ini"));
    EXPECT_FALSE(p.FromSettings());
    EXPECT_FALSE(p.LastError().isEmpty());
    EXPECT_TRUE(p.m_Operators.isEmpty());
    EXPECT_EQ(p.GetTimeStamp(), 0u);
    EXPECT_TRUE(p.GetDisplayName().isEmpty());
    // Writing below a plain file fails and says so.
    writeText("plain", "x");
    EXPECT_FALSE(p.ToSettings(path("plain/p.ini")));
    EXPECT_FALSE(p.LastError().isEmpty());
}

// Negative and non-numeric values cannot be stored as thousandths: they are written as 0, not wrapped.
TEST_F(PresetFileTest, ValuesOutsideTheFormatAreWrittenAsItsLimits) {
    CPostProcessing p;
    p.m_Operators << makeOperator("MP_calcPixelSharpen", {{-0.5f, NAN, 1e12f, 4000.5f}});
    ASSERT_TRUE(p.ToSettings(path("limits.ini")));
    QSettings raw(path("limits.ini"), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), 0u);
    EXPECT_EQ(raw.value("Operator_000000/Parameter_0/pfValues/2/uiValue").toUInt(), 0u);
    EXPECT_EQ(raw.value("Operator_000000/Parameter_0/pfValues/3/uiValue").toUInt(), 4294967295u);
    EXPECT_EQ(raw.value("Operator_000000/Parameter_0/pfValues/4/uiValue").toUInt(), 4000500u);
}

// --- hostile preset files --------------------------------------------------------------------------

struct HostilePreset {
    const char* name;
    QByteArray text;
    int operators; // what must be read
    int rows;      // parameter rows of the first operator (-1: no operator)
    bool clean;    // read without a message
};

QByteArray manyParameters() {
    QByteArray t = "[Operator_000000]\nKernel=MP_calcPixelSharpen\n";
    for (int k = 0; k < 14; ++k)
        t += "Parameter_" + QByteArray::number(k) + "\\eType=1\nParameter_" + QByteArray::number(k) +
             "\\pfValues\\1\\uiValue=" + QByteArray::number(100 + k) + "\nParameter_" +
             QByteArray::number(k) + "\\pfValues\\size=256\n";
    return t;
}

QByteArray binaryGarbage() {
    QByteArray t;
    testimg::Rng rng(99);
    for (int i = 0; i < 4096; ++i)
        t += char(rng.range(0, 255));
    return t;
}

TEST_F(PresetFileTest, HostileFilesReadSafelyWithAMessage) {
    const QByteArray op = "[Operator_000000]\nKernel=MP_calcPixelSharpen\n";
    const std::vector<HostilePreset> corpus = {
        {"long_array",
         op + "Parameter_0\\pfValues\\size=100000\nParameter_0\\pfValues\\300\\uiValue=5\n"
              "Parameter_0\\pfValues\\256\\uiValue=7000\n",
         1, 1, false},
        {"huge_size", op + "Parameter_0\\pfValues\\size=2147483647\n", 1, 1, false},
        {"negative_size", op + "Parameter_0\\pfValues\\size=-40\n", 1, 1, false},
        {"many_parameters", manyParameters(), 1, 10, false},
        {"negative_value", op + "Parameter_0\\pfValues\\size=256\nParameter_0\\pfValues\\1\\uiValue=-5\n", 1,
         1, false},
        {"huge_value",
         op + "Parameter_0\\pfValues\\size=256\nParameter_0\\pfValues\\1\\uiValue=99999999999999\n", 1, 1,
         false},
        {"text_value", op + "Parameter_0\\pfValues\\size=256\nParameter_0\\pfValues\\1\\uiValue=zwei\n", 1, 1,
         false},
        {"wrong_types",
         op + "eType=abc\niprecalcSmooth=1e99\nbActive=vielleicht\nParameter_0\\eType=@ByteArray(x)\n", 1, 1,
         false},
        {"truncated", "[Operator_000000]\nKernel=MP_calcPixelShar", 1, 0, true},
        {"binary_garbage", binaryGarbage(), -1, -1, true},
        {"empty", "", 0, -1, true},
        {"array_without_size", op + "Parameter_0\\pfValues\\1\\uiValue=5\n", 1, 1, true},
        {"timestamp_text", "TimeStamp=gestern\nDisplayName=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n" + op, 1,
         0, true},
    };
    for (const HostilePreset& h : corpus) {
        SCOPED_TRACE(h.name);
        writeText(QString(h.name) + ".ini", h.text);
        CPostProcessing p;
        p.SetSettingsPath(path(QString(h.name) + ".ini"));
        const bool clean = p.FromSettings();
        if (h.operators >= 0) {
            ASSERT_EQ(p.m_Operators.size(), h.operators);
            EXPECT_EQ(clean, h.clean) << p.LastError().toStdString();
            EXPECT_EQ(p.LastError().isEmpty(), h.clean);
        }
        if (h.rows >= 0 && !p.m_Operators.isEmpty()) {
            EXPECT_EQ(p.m_Operators[0].parameters.size(), h.rows);
        }
        for (const SOperator& o : p.m_Operators)
            for (const SParameter& r : o.parameters)
                for (float v : r.pfValues)
                    ASSERT_TRUE(v >= 0.0f && v <= 4294967.5f);
    }
}

// A value beyond what its row's control shows (a slider past its right end, a colour channel above full,
// a curve point outside the picker, an opacity above 100 %) is brought to the control's end and said; a
// value at the end, a blend mode's number, the colour picker's own pair and a geometry's masks are kept as
// they are, without a word.
TEST_F(PresetFileTest, ValuesBeyondTheirControlsAreBroughtIntoRangeAndSaid) {
    const QString said = CPostProcessing::OutOfRangeText();
    struct Case {
        const char* name;
        int kind;     // the row's eType
        int index;    // the value's index in the row
        quint32 file; // the value as the file holds it, in thousandths
        float read;
        bool bounded;
    };
    const Case cases[] = {
        {"slider far past its end", 0, 0, 4294967295u, 1.0f, true},
        {"slider at its end", 0, 0, 1000, 1.0f, false},
        {"position beyond the picture", 1, 1, 1001, 1.0f, true},
        {"curve point beyond the picker", 2, 11, 3000, 1.0f, true},
        {"colour channel above full", 3, 4, 2000, 1.0f, true},
        {"colour picker's own pair", 3, 0, 5000, 5.0f, false},
        {"line end beyond the picture", 4, 3, 1500, 1.0f, true},
        {"opacity above 100 %", 5, 1, 150000, 100.0f, true},
        {"opacity at 100 %", 5, 1, 100000, 100.0f, false},
        {"blend mode number", 5, 0, 24000, 24.0f, false},
        {"geometry mask", 6, 200, 7000, 7.0f, false},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // a file of its own for each case: the settings library keeps what it read of a file and would take
        // a rewrite of the same size within the same moment for the file it had
        const QString name = QStringLiteral("range%1.ini").arg(number++);
        writeText(name, "[Operator_000000]\nKernel=MP_calcPixelSharpen\nParameter_0\\eType=" +
                                   QByteArray::number(c.kind) + "\nParameter_0\\pfValues\\" +
                                   QByteArray::number(c.index + 1) + "\\uiValue=" +
                                   QByteArray::number(c.file) + "\nParameter_0\\pfValues\\size=256\n");
        CPostProcessing p;
        p.SetSettingsPath(path(name));
        EXPECT_EQ(p.FromSettings(), !c.bounded);
        EXPECT_EQ(p.LastError(), c.bounded ? said : QString());
        ASSERT_EQ(p.m_Operators.size(), 1);
        ASSERT_EQ(p.m_Operators[0].parameters.size(), 1);
        EXPECT_NEAR(p.m_Operators[0].parameters[0].pfValues[c.index], c.read, 1e-4f);
        EXPECT_FALSE(p.IsCut()) << "nothing of the file is lost";
    }
}

// Held to a catalogue, a stack loses the operators of kernels the catalogue does not name (and gives their
// kernels), and a pre-pass beyond its catalogue entry's is brought to it, which the preset's message says
// once.
TEST_F(PresetFileTest, AStackHeldToACatalogueLeavesOutUnknownFiltersAndBoundsThePrePass) {
    QVector<SOperator> catalogue = {makeOperator("MP_calcPixelSharpen", {}),
                                    makeOperator("MP_calcPixelComicPaint", {})};
    catalogue[1].iprecalcSmooth = 95;
    CPostProcessing p;
    p.m_Operators << makeOperator("MP_calcPixelSharpen", {{0.25f}})
                  << makeOperator("MP_calcPixelUnbekannt", {})
                  << makeOperator("MP_calcPixelComicPaint", {{0.5f}})
                  << makeOperator("MP_calcPixelComicPaint", {}) << makeOperator("MP_calcPixelNirgends", {});
    p.m_Operators[0].iprecalcSmooth = 1000000;
    p.m_Operators[2].iprecalcSmooth = 1000000;
    p.m_Operators[3].iprecalcSmooth = 50;
    EXPECT_EQ(p.KeepToOperators(catalogue), QStringList({"MP_calcPixelUnbekannt", "MP_calcPixelNirgends"}));
    ASSERT_EQ(p.m_Operators.size(), 3);
    EXPECT_EQ(p.m_Operators[0].kernel, "MP_calcPixelSharpen");
    EXPECT_EQ(p.m_Operators[0].iprecalcSmooth, 0) << "its filter has no pre-pass";
    EXPECT_FLOAT_EQ(p.m_Operators[0].parameters[0].pfValues[0], 0.25f);
    EXPECT_EQ(p.m_Operators[1].iprecalcSmooth, 95);
    EXPECT_FLOAT_EQ(p.m_Operators[1].parameters[0].pfValues[0], 0.5f);
    EXPECT_EQ(p.m_Operators[2].iprecalcSmooth, 50);
    EXPECT_EQ(p.LastError(), CPostProcessing::OutOfRangeText());
    p.KeepToOperators(catalogue);
    EXPECT_EQ(p.LastError(), CPostProcessing::OutOfRangeText()) << "said once";
}

// Rows a preset file holds wrongly are named, never taken silently: a row of a kind no control has (its
// values far beyond any control would paint the picture black) is set to its control's default, which the
// catalogue the program reads gives, and read as 0 while none is known, as the message then says; a row whose
// count of values is below 0 or no number gives none of its values and is named as damaged, and values stored
// beyond a row's count are named as passed over. Every filter of the catalogue stays.
TEST_F(PresetFileTest, RowsOfAnUnknownKindOrWithoutAValidCountAreNamed) {
    SOperator sharpen = makeOperator("MP_calcPixelSharpen", {});
    SParameter slider, blend;
    slider.pfValues[0] = 0.35f; // the slider's default
    blend.eType = 5;
    blend.pfValues[1] = 100.0f;
    sharpen.parameters << slider << blend;
    const QByteArray row1 = "Parameter_1\\eType=5\nParameter_1\\pfValues\\2\\uiValue=80000\n"
                            "Parameter_1\\pfValues\\size=256\n";
    const auto file = [&](const QByteArray& kind, const QByteArray& value, const QByteArray& size) {
        return "[Operator_000000]\nKernel=MP_calcPixelSharpen\nParameter_0\\eType=" + kind +
               "\nParameter_0\\pfValues\\1\\uiValue=" + value + "\nParameter_0\\pfValues\\size=" + size +
               "\n" + row1;
    };
    const QString unknownKind = CPostProcessing::UnknownRowKindText();
    const QString tooMany = QCoreApplication::translate(
        "CPostProcessing", "Die Presetdatei enthält mehr Operatoren, Parameter oder Werte, als ein Preset "
                           "fassen kann; der Rest wurde übergangen.");
    QByteArray beyond; // ten thousand values past the three the row counts
    for (int i = 4; i < 10004; ++i)
        beyond += "Parameter_0\\pfValues\\" + QByteArray::number(i) + "\\uiValue=5\n";
    const QString invalid =
        QCoreApplication::translate("CPostProcessing", "Die Presetdatei enthält ungültige Werte; sie wurden als 0 gelesen.");
    struct Case {
        const char* name;
        QByteArray text;
        bool catalogue; // the catalogue is known
        QString said;
        SParameter row; // row 0 as read
    };
    SParameter zero, kept;
    zero.eType = 99;
    kept.pfValues[0] = 0.2f;
    const Case cases[] = {
        {"kind 99 with a value far beyond", file("99", "4294967295", "256"), true, unknownKind, slider},
        {"kind 99 with a value in range", file("99", "200", "256"), true, unknownKind, slider},
        {"kind -1 with a value far beyond", file("-1", "4294967295", "256"), true, unknownKind, slider},
        {"kind 99, no catalogue known", file("99", "4294967295", "256"), false, invalid, zero},
        {"a count of -1", file("0", "200", "-1"), true, invalid, SParameter()},
        {"a count that is no number", file("0", "200", "viele"), true, invalid, SParameter()},
        {"a whole row", file("0", "200", "256"), true, QString(), kept},
        {"values beyond the row's count", file("0", "200", "3") + beyond, true, tooMany, kept},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("kind%1.ini").arg(number++);
        writeText(name, c.text);
        CPostProcessing::SetKnownOperators(c.catalogue ? QVector<SOperator>{sharpen} : QVector<SOperator>());
        CPostProcessing p;
        EXPECT_EQ(p.FromProjectCopy(path(name)), c.said.isEmpty());
        CPostProcessing::SetKnownOperators({});
        EXPECT_EQ(p.LastError(), c.said);
        ASSERT_EQ(p.m_Operators.size(), 1);
        ASSERT_EQ(p.m_Operators[0].parameters.size(), 2);
        const SParameter& row = p.m_Operators[0].parameters[0];
        if (c.row.eType != 99) {
            EXPECT_EQ(row.eType, c.row.eType);
        }
        for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
            ASSERT_NEAR(row.pfValues[i], c.row.pfValues[i], 1e-4f) << i;
        EXPECT_FLOAT_EQ(p.m_Operators[0].parameters[1].pfValues[1], 80.0f) << "the whole row is kept";
    }
}

// A preset file read while the catalogue is known loses the filters the program does not know, and the
// preset's message names each of them, whether the file is a project's copy, a preset's own file or one
// appended to a preset; its own file then counts as cut, so that writing over it asks first.
TEST_F(PresetFileTest, EveryPresetFileReadWhileTheCatalogueIsKnownLeavesOutUnknownFiltersByName) {
    writeText("unknown.ini", "[Operator_000000]\nKernel=MP_calcPixelSharpen\n"
                             "[Operator_000001]\nKernel=MP_calcPixelUnbekannt\n"
                             "[Operator_000002]\nKernel=MP_calcPixelSharpen\n");
    CPostProcessing::SetKnownOperators({makeOperator("MP_calcPixelSharpen", {})});
    CPostProcessing copy, own, appended;
    EXPECT_FALSE(copy.FromProjectCopy(path("unknown.ini")));
    own.SetSettingsPath(path("unknown.ini"));
    EXPECT_FALSE(own.FromSettings());
    EXPECT_FALSE(appended.FromSettings(path("unknown.ini")));
    CPostProcessing::SetKnownOperators({});
    for (const CPostProcessing* p : {&copy, &own, &appended}) {
        EXPECT_EQ(p->LastError(), CPostProcessing::UnknownOperatorText("MP_calcPixelUnbekannt"));
        ASSERT_EQ(p->m_Operators.size(), 2);
        EXPECT_EQ(p->m_Operators[1].kernel, "MP_calcPixelSharpen");
    }
    EXPECT_TRUE(own.IsCut());
}

TEST_F(PresetFileTest, OverlongRowsKeepTheirFirstValuesAndRows) {
    writeText("many.ini", manyParameters());
    CPostProcessing p;
    p.SetSettingsPath(path("many.ini"));
    p.FromSettings();
    ASSERT_EQ(p.m_Operators.size(), 1);
    ASSERT_EQ(p.m_Operators[0].parameters.size(), 10);
    for (int k = 0; k < 10; ++k)
        EXPECT_NEAR(p.m_Operators[0].parameters[k].pfValues[0], 0.1f + 0.001f * k, 1e-5f) << k;
}

// A preset holds at most 1000 operators: the reader takes the first 1000, leaves the rest unread and says
// how many the file held and how many it left out, whatever order the file lists its groups in (a
// hand-made file with the header last, or operator keys in the header's section). The header is read
// all the same, and so is a project copy's time stamp by the copy matching.
TEST_F(PresetFileTest, OperatorsBeyondTheLimitAreLeftUnreadAndCounted) {
    QByteArray shuffled;
    for (int i = 1499; i >= 0; --i)
        shuffled += testimg::presetOperator(i);
    shuffled += testimg::presetHeader("Umgekehrt", 77);
    shuffled.replace("[General]\n", "[General]\nOperator_001600\\Kernel=MP_calcPixelSharpen\n");
    const struct {
        const char* name;
        QByteArray text;
        int held; // operators the file holds beyond the first 1000 (0: none)
    } cases[] = {
        {"exactly_the_limit", testimg::presetText("Voll", 77, 1000), 0},
        {"one_more", testimg::presetText("Einer zu viel", 77, 1001), 1},
        {"hundred_thousand", testimg::presetText("Riesig", 77, 100000), 99000},
        {"header_last", shuffled, 501},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(QString(c.name) + ".ini", c.text);
        CPostProcessing p;
        p.SetSettingsPath(path(QString(c.name) + ".ini"));
        EXPECT_EQ(p.FromSettings(), c.held == 0) << p.LastError().toStdString();
        ASSERT_EQ(p.m_Operators.size(), 1000);
        EXPECT_NEAR(p.m_Operators[999].parameters[0].pfValues[0], 0.999f, 1e-6f);
        EXPECT_EQ(p.GetTimeStamp(), 77u);
        if (c.held) {
            EXPECT_EQ(p.LastError(),
                      QString("Die Presetdatei enthält %1 Operatoren, ein Preset fasst höchstens "
                              "1000. Die übrigen %2 wurden nicht gelesen.")
                          .arg(1000 + c.held)
                          .arg(c.held));
        } else {
            EXPECT_TRUE(p.LastError().isEmpty());
        }
        const QVector<CPresetFiles::STileKey> tiles{{true, "other.ini", 77, p.GetDisplayName()}};
        EXPECT_EQ(CPresetFiles::MatchProjectCopy(tiles, path("pp_vu_000009.ini")), -1);
        QFile::copy(path(QString(c.name) + ".ini"), path("pp_vu_000009.ini"));
        EXPECT_EQ(CPresetFiles::MatchProjectCopy(tiles, path("pp_vu_000009.ini")), 0);
        QFile::remove(path("pp_vu_000009.ini"));
    }
}

// --- model -----------------------------------------------------------------------------------------

class PresetModelTest : public testimg::CalcTest {
  protected:
    void TearDown() override {
        CPostProcessing::DeleteBuffer();
        CPostProcessing::SetEnvironment(nullptr);
        CalcTest::TearDown();
    }
};

TEST_F(PresetModelTest, InitBufferFitsTheBoxAndReusesItsBuffer) {
    testimg::Image16 src = testimg::colourRamp(40, 20);
    CPostProcessing::InitBuffer(src.data.data(), QSize(40, 20), QSize(40, 20), false);
    unsigned short* first = CPostProcessing::GetBuffer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::vector<uint16_t>(first, first + src.data.size()), src.data);
    CPostProcessing::InitBuffer(src.data.data(), QSize(40, 20), QSize(40, 20), false);
    EXPECT_EQ(CPostProcessing::GetBuffer(), first);

    struct Case {
        QSize box, expected;
    };
    for (const Case& c : {Case{QSize(80, 80), QSize(40, 20)}, Case{QSize(20, 10), QSize(20, 10)},
                          Case{QSize(0, 5), QSize(40, 20)}, Case{QSize(30, 10), QSize(20, 10)},
                          Case{QSize(10, 20), QSize(10, 5)}}) {
        CPostProcessing::InitBuffer(src.data.data(), QSize(40, 20), c.box, false);
        EXPECT_EQ(CPostProcessing::GetBufferSize(), c.expected) << c.box.width() << "x" << c.box.height();
    }
    // The buffers hold what the preview resampler makes of the source: bilinear below a reduction of 2,
    // the box average from 2 on (a noisy source, so that the methods differ).
    const testimg::Image16 noise = testimg::seededNoise(40, 20, 11);
    for (QSize box : {QSize(30, 15), QSize(8, 4), QSize(20, 10)}) {
        CPostProcessing::InitBuffer(const_cast<uint16_t*>(noise.data.data()), QSize(40, 20), box, false);
        std::vector<uint16_t> expected(size_t(box.width()) * size_t(box.height()) * 3);
        MP_UI_zoomPreviewPicture(float(box.width()), float(box.height()), float(box.width()), 40.0f, 20.0f, 0.0f,
                                 0.0f, 40.0f, 20.0f, noise.data.data(), expected.data());
        const unsigned short* got = CPostProcessing::GetBuffer();
        EXPECT_EQ(std::vector<uint16_t>(got, got + expected.size()), expected) << box.width();
    }
    // The block only grows: smaller pictures (a return to the preview size) keep it, a larger one replaces
    // it, and the size always says what the picture is.
    EXPECT_EQ(CPostProcessing::GetBuffer(), first);
    const testimg::Image16 large = testimg::colourRamp(60, 30);
    CPostProcessing::InitBuffer(const_cast<uint16_t*>(large.data.data()), QSize(60, 30), QSize(60, 30),
                                false);
    unsigned short* grown = CPostProcessing::GetBuffer();
    EXPECT_EQ(std::vector<uint16_t>(grown, grown + large.data.size()), large.data);
    CPostProcessing::InitBuffer(const_cast<uint16_t*>(noise.data.data()), QSize(40, 20), QSize(20, 10),
                                false);
    EXPECT_EQ(CPostProcessing::GetBuffer(), grown);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(20, 10));
    std::vector<uint16_t> expected(20 * 10 * 3);
    MP_UI_zoomPreviewPicture(20.0f, 10.0f, 20.0f, 40.0f, 20.0f, 0.0f, 0.0f, 40.0f, 20.0f, noise.data.data(),
                             expected.data());
    EXPECT_EQ(std::vector<uint16_t>(grown, grown + expected.size()), expected);
    // The preview buffer is a buffer of its own.
    CPostProcessing::InitBuffer(src.data.data(), QSize(40, 20), QSize(8, 8), true);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(20, 10));
    CPostProcessing::DeleteBuffer();
    CPostProcessing::DeleteBuffer();
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(-1, -1));
}

class LocaleEnvironment : public IPostProcessingEnvironment {
  public:
    QString locale;
    QString Locale() const override { return locale; }
};

class PresetTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) == "PPPreset" && QByteArray(source) == "Stark")
            return QStringLiteral("Strong");
        if (QByteArray(context) == "PPPresetCategory" && QByteArray(source) == "Landschaft")
            return QStringLiteral("Landscape");
        // a language that names the preset first and its category after it
        if (QByteArray(context) == "PPPresetCategory" && QByteArray(source) == "%1 – %2")
            return QStringLiteral("%2 (%1)");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST_F(PresetModelTest, DisplayNamesFollowCategoryAndLocale) {
    PresetTranslator translator;
    QCoreApplication::installTranslator(&translator);
    LocaleEnvironment env;
    CPostProcessing::SetEnvironment(&env);
    CPostProcessing p;
    p.SetDisplayName("Stark");
    struct Case {
        lumivo::BuildForm form;
        const char* locale;
        const char* category;
        const char* name;
        const char* withCategory;
    };
    using lumivo::BuildForm;
    // The title is one pattern of the language around category and name, never the two words side by side.
    for (const Case& c : {Case{BuildForm::Vantrel, "de_DE", "user", "Stark", "Stark (user)"},
                          Case{BuildForm::Vantrel, "en_GB", "user", "Stark", "Stark (user)"},
                          Case{BuildForm::Later, "en_GB", "user", "Stark", "Stark (user)"},
                          Case{BuildForm::Vantrel, "de_DE", "Landschaft", "Stark", "Stark (Landscape)"},
                          Case{BuildForm::Vantrel, "fr_FR", "Landschaft", "Strong", "Strong (Landscape)"},
                          Case{BuildForm::Later, "de_DE", "Landschaft", "Strong", "Strong (Landscape)"},
                          Case{BuildForm::Vantrel, "en_GB", "", "Strong", "Strong"}}) {
        lumivo::setBuildForm(c.form);
        env.locale = c.locale;
        p.SetCategory(c.category);
        EXPECT_EQ(p.GetDisplayName(), QString(c.name)) << c.locale << " " << c.category;
        EXPECT_EQ(p.GetDisplayNameWithCategory(), QString(c.withCategory)) << c.locale << " " << c.category;
    }
    lumivo::setBuildForm(BuildForm::Vantrel);
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
