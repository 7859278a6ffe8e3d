// Preset files on disk: user file numbers, the import check and its summary, combining, and which preset a
// project's copy belongs to; all through real INI files in temporary folders.
#include <gtest/gtest.h>

#include "buildform.h"
#include "postprocessing.h"
#include "presetfiles.h"
#include "presettext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class PresetFilesTest : public ::testing::Test {
  protected:
    void TearDown() override { lumivo::setBuildForm(lumivo::BuildForm::Vantrel); }
    QTemporaryDir settings, user, other;
    static void touch(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    /// A preset file with the header keys given ("-" leaves a key out) and one whole operator.
    static QString writePreset(const QString& path, const char* stamp, const char* name, const char* category,
                               std::initializer_list<int> version = {}) {
        QSettings s(path, QSettings::IniFormat);
        if (QByteArray(stamp) != "-")
            s.setValue("TimeStamp", stamp);
        if (QByteArray(name) != "-")
            s.setValue("DisplayName", name);
        if (QByteArray(category) != "-")
            s.setValue("Category", category);
        if (version.size() == 4) {
            const int* v = version.begin();
            s.setValue("VersionFamily", v[0]);
            s.setValue("VersionMajor", v[1]);
            s.setValue("VersionMinor", v[2]);
            s.setValue("VersionBuild", v[3]);
        }
        s.setValue("Operator_000000/Kernel", "MP_calcPixelSharpen");
        for (const char* key : {"eType", "iprecalcSmooth"})
            s.setValue(QString("Operator_000000/") + key, 0);
        for (const char* key : {"bActive", "bReadBWPoint", "bCalcBW", "bCalcGradation"})
            s.setValue(QString("Operator_000000/") + key, QByteArray(key) == "bActive");
        s.setValue("Operator_000000/Parameter_0/eType", 0);
        s.setValue("Operator_000000/Parameter_0/pfValues/size", 256);
        s.sync();
        return path;
    }
};

TEST_F(PresetFilesTest, NextUserNumberIsOneAboveTheHighestByValue) {
    const QString folder = user.path() + "/";
    EXPECT_EQ(CPresetFiles::NextUserPresetPath(folder), folder + "pp_vu_000000.ini");

    touch(folder + "pp_vu_000007.ini");
    touch(folder + "pp_vu_000012.ini");
    EXPECT_EQ(CPresetFiles::NextUserPresetPath(folder), folder + "pp_vu_000013.ini");
    QFile::remove(folder + "pp_vu_000007.ini");
    EXPECT_EQ(CPresetFiles::NextUserPresetPath(folder), folder + "pp_vu_000013.ini");

    // Seven digits sort before "pp_vu_999999.ini" by name; by value they are the highest.
    touch(folder + "pp_vu_999999.ini");
    touch(folder + "pp_vu_1000000.ini");
    EXPECT_EQ(CPresetFiles::NextUserPresetPath(folder), folder + "pp_vu_1000001.ini");
    const QStringList order = CPresetFiles::UserPresets(folder);
    ASSERT_EQ(order.size(), 3);
    EXPECT_TRUE(order[1].endsWith("pp_vu_999999.ini"));
    EXPECT_TRUE(order[2].endsWith("pp_vu_1000000.ini"));

    // A name without a number never makes a taken name come out.
    QTemporaryDir odd;
    touch(odd.path() + "/pp_vu_zzz.ini");
    touch(odd.path() + "/pp_vu_000000.ini");
    touch(odd.path() + "/pp_vu_000001.ini");
    EXPECT_EQ(CPresetFiles::NextUserPresetPath(odd.path()), odd.path() + "/pp_vu_000002.ini");
}

TEST_F(PresetFilesTest, ImportCheckGivesTheCodeOfEachCase) {
    writePreset(settings.filePath("pp_v0_natural.ini"), "111", "Natur", "natural", {0, 2, 25, 2033});
    writePreset(user.filePath("pp_vu_000003.ini"), "222", "Mein Look", "user", {0, 2, 25, 2033});
    struct Case {
        const char *stamp, *name, *category;
        std::initializer_list<int> version;
        int vantrel, later;
    };
    const Case cases[] = {
        {"1", "A", "-", {}, 3, 3},                  // no category
        {"-", "A", "-", {}, 3, 3},                  // neither category nor stamp: category first
        {"1", "-", "user", {}, 2, 2},               // no display name
        {"-", "A", "user", {}, 1, 1},               // no time stamp
        {"1", "A", "user", {1, 2, 25, 2033}, 4, 4}, // another family
        {"1", "A", "-", {1, 2, 25, 2033}, 4, 4},    // family beats the missing category
        {"1", "A", "user", {0, 2, 26, 2132}, 4, 0}, // newer than the first program only
        {"222", "Mein Look", "user", {}, 5, 5},     // a user preset of the same stamp, name and category
        {"111", "Natur", "natural", {0, 2, 25, 2033}, 5, 5}, // a built-in one
        {"111", "Natur", "landscape", {}, 0, 0},             // the category differs
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString file =
            writePreset(other.filePath(QString("c%1.ini").arg(n++)), c.stamp, c.name, c.category, c.version);
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
        EXPECT_EQ(CPresetFiles::CheckSettingsImportable(file, settings.path(), user.path()), c.vantrel) << n;
        lumivo::setBuildForm(lumivo::BuildForm::Later);
        EXPECT_EQ(CPresetFiles::CheckSettingsImportable(file, settings.path(), user.path()), c.later) << n;
    }
}

TEST_F(PresetFilesTest, ImportSummaryListsOnlyNonEmptyGroups) {
    CPresetFiles::SImportSummary summary;
    summary.Add(0, "a.ini");
    summary.Add(0, "b.ini");
    summary.Add(3, "c.ini");
    EXPECT_EQ(summary.Text(), "Importierte Presets: a.ini  b.ini  \r\n\r\nFehlerhafte Presets: c.ini  ");

    CPresetFiles::SImportSummary rest;
    rest.Add(5, "x.ini");
    rest.Add(4, "y.ini");
    EXPECT_EQ(rest.Text(), "Bereits vorhandene Presets: x.ini  \r\n\r\nInkompatible Presets: y.ini  ");
    EXPECT_EQ(CPresetFiles::SImportSummary().Text(), "");
}

TEST_F(PresetFilesTest, CombiningAPresetWithItselfDoublesItsStack) {
    CPostProcessing x;
    x.SetDisplayName("X");
    x.SetCategory("natural");
    x.SetTimeStamp(12345);
    for (const char* kernel : {"MP_calcPixelSharpen", "MP_calcPixelTMmeanlog"}) {
        SOperator op;
        op.kernel = kernel;
        op.parameters.append(SParameter{});
        op.parameters[0].pfValues[0] = 0.25f;
        x.m_Operators << op;
    }
    const QString a = other.filePath("_tempA.ini"), b = other.filePath("_tempB.ini");
    ASSERT_TRUE(x.ToSettings(a));
    ASSERT_TRUE(x.ToSettings(b));
    const QString result = user.filePath("pp_vu_000000.ini");
    ASSERT_TRUE(CPresetFiles::Combine(a, b, "X", "X", result));

    CPostProcessing combined;
    combined.SetSettingsPath(result);
    ASSERT_TRUE(combined.FromSettings());
    ASSERT_EQ(combined.m_Operators.size(), 4);
    EXPECT_EQ(combined.m_Operators[0].kernel, "MP_calcPixelSharpen");
    EXPECT_EQ(combined.m_Operators[3].kernel, "MP_calcPixelTMmeanlog");
    EXPECT_FLOAT_EQ(combined.m_Operators[3].parameters[0].pfValues[0], 0.25f);
    EXPECT_EQ(combined.GetDisplayName(), "X + X");
    EXPECT_EQ(combined.GetCategory(), "user");
    EXPECT_EQ(QSettings(result, QSettings::IniFormat).value("TimeStamp").toUInt(), 0u);
    EXPECT_FALSE(CPresetFiles::Combine(other.filePath("missing.ini"), b, "M", "X", user.filePath("r.ini")));
}

TEST_F(PresetFilesTest, ProjectCopiesFindTheirOwnPreset) {
    // Two combined presets carry stamp 0; a third user preset shares a stamp with a copied one.
    const QVector<CPresetFiles::STileKey> tiles = {
        {false, "pp_v0_natural.ini", 100, "Natur"},
        {true, "pp_vu_000000.ini", 0, "A + B"},
        {true, "pp_vu_000001.ini", 0, "C + D"},
        {true, "pp_vu_000002.ini", 500, "Mein Look"},
        {true, "pp_vu_000003.ini", 500, "Mein Look (Kopie)"},
    };
    struct Case {
        const char *file, *stamp, *name;
        int tile;
    };
    const Case cases[] = {
        {"pp_v0_natural.ini", "100", "Natur", 0},
        {"pp_v0_gone.ini", "100", "Natur", -1},
        {"pp_vu_000001.ini", "0", "C + D", 2}, // not the first stamp-0 preset
        {"pp_vu_000003.ini", "500", "Mein Look (Kopie)", 4},
        {"pp_vu_000009.ini", "0", "C + D", 2},        // renumbered: stamp and name
        {"pp_vu_000009.ini", "0", "E + F", -1},       // stamp 0 alone tells nothing
        {"pp_vu_000009.ini", "500", "Umbenannt", -1}, // two presets carry that stamp
    };
    for (const Case& c : cases) {
        const QString copy = writePreset(other.filePath(c.file), c.stamp, c.name, "user");
        EXPECT_EQ(CPresetFiles::MatchProjectCopy(tiles, copy), c.tile) << c.file << " " << c.name;
        QFile::remove(copy);
    }
    const QString copy = writePreset(other.filePath("pp_vu_000009.ini"), "777", "Umbenannt", "user");
    QVector<CPresetFiles::STileKey> single = tiles;
    single.append({true, "pp_vu_000004.ini", 777, "Alt"});
    EXPECT_EQ(CPresetFiles::MatchProjectCopy(single, copy), 5);
}

// A copy in a project's data folder that holds no preset the program wrote: emptied, overwritten with
// noise, without its header, or with a line the settings cannot parse. Each is unreadable, whichever tile
// its name or its bytes might point at; a whole copy still finds its tile.
TEST_F(PresetFilesTest, ACopyThatHoldsNoPresetIsUnreadable) {
    const QVector<CPresetFiles::STileKey> tiles = {{false, "pp_v0_natural.ini", 100, "Natur"},
                                                   {true, "pp_vu_000000.ini", 500, "Mein Look"}};
    std::mt19937 generator(4711); // the same noise in every run
    QByteArray noise(3000, Qt::Uninitialized);
    for (char& b : noise)
        b = char(generator() & 0xff);
    const QByteArray whole = testimg::presetText("Mein Look", 500, 2);
    const int unreadable = CPresetFiles::kUnreadableCopy;
    struct Case {
        const char* name;
        const char* file;
        QByteArray bytes;
        int tile;
    };
    const Case cases[] = {
        {"emptied built-in copy", "pp_v0_natural.ini", QByteArray(), unreadable},
        {"emptied user copy", "pp_vu_000000.ini", QByteArray(), unreadable},
        {"noise", "pp_v0_natural.ini", noise, unreadable},
        {"noise as a user copy", "pp_vu_000000.ini", noise, unreadable},
        {"operators without the header", "pp_vu_000000.ini",
         testimg::presetOperator(0) + testimg::presetOperator(1), unreadable},
        {"a section never closed", "pp_vu_000000.ini",
         whole + "[Operator_000002\nKernel=MP_calcPixelSharpen\n", unreadable},
        {"whole user copy", "pp_vu_000000.ini", whole, 1},
        {"whole built-in copy", "pp_v0_natural.ini",
         testimg::presetHeader("Natur", 100, "natural") + testimg::presetOperator(0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString copy = other.filePath(c.file);
        {
            QFile file(copy);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        }
        EXPECT_EQ(CPresetFiles::MatchProjectCopy(tiles, copy), c.tile);
        QFile::remove(copy);
    }
}

// A copy cut short anywhere after its header is told from a whole one: by the length of its text against the
// length the project recorded, and by the copy itself (a last line cut inside itself, an operator or a
// parameter row without its keys, and, where an older project recorded no length, a blank line where the
// next section was to begin). A whole copy, one a little longer than recorded, and one that a text editor
// gave a blank line more or took its last line end from, are taken. A link in a copy's place (to a whole
// preset, to a device, to nothing) is never followed, and a folder or a pipe there holds no preset.
TEST_F(PresetFilesTest, ACutCopyALinkAndNoFileAreToldApart) {
    const QVector<CPresetFiles::STileKey> tiles = {{false, "pp_v0_natural.ini", 100, "Natur"},
                                                   {true, "pp_vu_000000.ini", 500, "Mein Look"}};
    const QByteArray whole = testimg::presetText("Mein Look", 500, 4);
    const qint64 length = whole.size();
    const QString copy = other.filePath("pp_vu_000000.ini");
    const QString outside = user.filePath("pp_vu_000000.ini");
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(whole), length);
    }
    const auto write = [&](const QByteArray& bytes) {
        QFile file(copy);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const auto link = [&](const QString& target) {
        return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(copy).constData()) == 0;
    };
    struct Case {
        const char* name;
        std::function<bool()> make;
        qint64 recorded;
        int tile;
    };
    const Case cases[] = {
        {"whole, its length recorded", [&] { return write(whole); }, length, 1},
        {"cut after its header", [&] { return write(whole.left(whole.indexOf("[Operator_"))); }, length,
         CPresetFiles::kCutCopy},
        {"cut inside its last line", [&] { return write(whole.left(length - 2)); }, length,
         CPresetFiles::kCutCopy},
        {"whole, of an older project", [&] { return write(whole); }, -1, 1},
        {"cut at half its bytes, of an older project", [&] { return write(whole.left(length / 2)); }, -1,
         CPresetFiles::kCutCopy},
        {"cut inside its last line, of an older project", [&] { return write(whole.left(length - 2)); }, -1,
         CPresetFiles::kCutCopy},
        {"cut after its header, of an older project",
         [&] { return write(whole.left(whole.indexOf("[Operator_"))); }, -1, CPresetFiles::kCutCopy},
        {"cut where its third operator begins, of an older project",
         [&] { return write(whole.left(whole.indexOf("[Operator_000002]"))); }, -1, CPresetFiles::kCutCopy},
        {"cut after a whole line inside its second operator, of an older project",
         [&] { return write(whole.left(whole.indexOf("bActive", whole.indexOf("[Operator_000001]")))); }, -1,
         CPresetFiles::kCutCopy},
        {"cut inside a parameter row, of an older project",
         [&] { return write(whole.left(whole.lastIndexOf("Parameter_0\\pfValues\\size"))); }, -1,
         CPresetFiles::kCutCopy},
        {"longer than recorded", [&] { return write(whole + "; noch eine Zeile\n"); }, length, 1},
        // what a text editor leaves of a whole copy: a blank line more at its end, or its last line end gone
        {"whole with a blank line more, its length recorded", [&] { return write(whole + "\n"); }, length, 1},
        {"whole with blank lines and spaces more, its length recorded",
         [&] { return write(whole + "\n  \n\n"); }, length, 1},
        {"whole without its last line end, its length recorded", [&] { return write(whole.chopped(1)); },
         length, 1},
        {"whole without its last line end, of an older project", [&] { return write(whole.chopped(1)); }, -1,
         1},
        {"whole with a Windows line end more, its length recorded", [&] { return write(whole + "\r\n"); },
         length, 1},
        // cut cleanly, where only the recorded length tells
        {"cut right after its third operator, its length recorded",
         [&] { return write(whole.left(whole.indexOf("[Operator_000003]") - 1)); }, length,
         CPresetFiles::kCutCopy},
        {"cut right before its last operator's blank line, its length recorded",
         [&] { return write(whole.left(whole.indexOf("\n[Operator_000003]") + 1) + "\n"); }, length,
         CPresetFiles::kCutCopy},
        {"cut inside a switch of its last line, of an older project",
         [&] { return write(whole.left(whole.lastIndexOf("=false") + 3)); }, -1, CPresetFiles::kCutCopy},
        {"cut after a section's name, of an older project",
         [&] { return write(whole.left(whole.indexOf("[Operator_000003]") + 18)); }, -1,
         CPresetFiles::kCutCopy},
        {"a link to a whole copy", [&] { return link(outside); }, length, CPresetFiles::kLinkedCopy},
        {"a link to /dev/zero", [&] { return link("/dev/zero"); }, -1, CPresetFiles::kLinkedCopy},
        {"a link to nothing", [&] { return link(other.filePath("gone.ini")); }, -1,
         CPresetFiles::kLinkedCopy},
        {"a folder", [&] { return QDir().mkdir(copy); }, -1, CPresetFiles::kUnreadableCopy},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(copy).constData(), 0600) == 0; }, -1,
         CPresetFiles::kUnreadableCopy},
        {"nothing", [] { return true; }, length, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make());
        EXPECT_EQ(CPresetFiles::MatchProjectCopy(tiles, copy, c.recorded), c.tile);
        if (!QFile::remove(copy))
            QDir().rmdir(copy);
        ASSERT_FALSE(QFileInfo(copy).exists() || QFileInfo(copy).isSymLink());
    }
}

// Whole copies, of a project that recorded no lengths, are taken without a word: every shipped preset
// copied as it ships, the same looks as the program writes them, a look without operators and one whose
// operator has no parameter rows (a flip).
TEST_F(PresetFilesTest, WholeCopiesWithoutARecordedLengthAreTaken) {
    const QDir shipped(QString(LUMIVO_SOURCE_DIR) + "/resources/settings");
    const QStringList names = shipped.entryList({"pp_v0_*.ini"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    QVector<CPresetFiles::STileKey> tiles;
    for (const QString& name : names)
        tiles.append({false, name, 0, QString()});
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const QString copy = other.filePath(names[i]);
        ASSERT_TRUE(QFile::copy(shipped.filePath(names[i]), copy));
        EXPECT_EQ(CPresetFiles::MatchProjectCopy(tiles, copy), i) << "as it ships";
        CPostProcessing look;
        look.SetSettingsPath(copy);
        EXPECT_TRUE(look.FromSettings()) << look.LastError().toStdString();
        ASSERT_TRUE(QFile::remove(copy));
        ASSERT_TRUE(look.ToSettings(copy));
        EXPECT_EQ(CPresetFiles::MatchProjectCopy(tiles, copy), i) << "as the program writes it";
        ASSERT_TRUE(QFile::remove(copy));
    }
    const QVector<CPresetFiles::STileKey> user = {{true, "pp_vu_000000.ini", 500, "Leer"}};
    const QString copy = other.filePath("pp_vu_000000.ini");
    CPostProcessing look;
    look.SetDisplayName("Leer");
    look.SetTimeStamp(500);
    ASSERT_TRUE(look.ToSettings(copy));
    EXPECT_EQ(CPresetFiles::MatchProjectCopy(user, copy), 0) << "no operators";
    SOperator flip;
    flip.kernel = "MP_calcPixelXFlip";
    look.m_Operators.append(flip);
    ASSERT_TRUE(look.ToSettings(copy));
    EXPECT_EQ(CPresetFiles::MatchProjectCopy(user, copy), 0) << "an operator without parameter rows";
}

// A preset read from its own cut file and then from a project's cut copy of it still knows that its own
// file holds more than it took: saving there asks first, whichever file was read last.
TEST_F(PresetFilesTest, ACutCopyReadIntoAPresetLeavesItsOwnFileMarkedCut) {
    const QString own = user.filePath("pp_vu_000001.ini"), copy = other.filePath("pp_vu_000001.ini");
    for (const auto& [path, operators] : {std::pair{own, 1500}, std::pair{copy, 1200}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(testimg::presetText("Gross", 7, operators)), 0);
    }
    CPostProcessing preset;
    preset.SetSettingsPath(own);
    preset.FromSettings();
    ASSERT_TRUE(preset.IsCut());
    preset.SetSettingsPath(copy);
    preset.FromSettings();
    preset.SetSettingsPath(own);
    EXPECT_TRUE(preset.IsCut()) << "the own file still holds 1500 operators";
    ASSERT_TRUE(preset.ToSettings());
    EXPECT_FALSE(preset.IsCut()) << "a complete write leaves the file whole";
}

// The built-in looks are written by tools/presets/make_presets.py: run into an empty folder, it writes every
// shipped preset file and no other, each byte for byte as it ships. The looks mended by hand in the shipped
// files alone came back with their bright caps above dark edges when the tool was run again.
TEST(ShippedPresetsTest, TheGeneratorWritesExactlyTheShippedPresets) {
    QTemporaryDir written;
    ASSERT_TRUE(written.isValid());
    QProcess tool;
    tool.start(LUMIVO_PYTHON3,
               {QString(LUMIVO_SOURCE_DIR) + "/tools/presets/make_presets.py", written.path()});
    ASSERT_TRUE(tool.waitForFinished(60000)) << tool.errorString().toStdString();
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QDir shipped(QString(LUMIVO_SOURCE_DIR) + "/resources/settings");
    const QStringList names = shipped.entryList({"pp_v0_*.ini"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(QDir(written.path()).entryList(QDir::Files, QDir::Name), names);
    for (const QString& name : names) {
        QFile a(shipped.filePath(name)), b(QDir(written.path()).filePath(name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << name.toStdString();
        if (!b.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << name.toStdString() << " is not written";
            continue;
        }
        const QList<QByteArray> ships = a.readAll().split('\n'), writes = b.readAll().split('\n');
        for (qsizetype k = 0; k < std::max(ships.size(), writes.size()); ++k) {
            const QByteArray s = ships.value(k, "(end of file)"), w = writes.value(k, "(end of file)");
            if (s != w) {
                ADD_FAILURE() << name.toStdString() << " line " << k + 1 << ": ships " << s.toStdString()
                              << ", the generator writes " << w.toStdString();
                break;
            }
        }
    }
}

} // namespace
