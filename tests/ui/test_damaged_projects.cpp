// Projects the program saved and something changed afterwards, opened through "Projekt öffnen..." as the
// user does: preset copies emptied, overwritten with noise, cut short, or replaced by a folder, a pipe or
// a link; a series whose size, exposures or data files went missing, or whose sections lost the keys of
// their pictures. Each opens with what the project still holds, and the user reads in the progress
// window what could not be taken; nothing opens as an empty or black document, or with part of a look,
// without a word. Beside them the words of three failures the user meets every day: an image file that
// is gone (or a link to one), a project that is gone, and a project saved into a folder that cannot be
// written.
#include "document_fixture.h"
#include "progresswatch.h"

#include "app_fixture.h"
#include "hdrdialogs.h"
#include "hdrexposuregroupbox.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrslider.h"
#include "labelledtext.h"
#include "presettext.h"
#include "projectdata.h"
#include "projectfile.h"
#include "ui_input.h"
#include "userfolder.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <functional>
#include <mutex>
#include <random>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace pf = projectfile;

QString trText(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

std::mutex s_Lock;
std::vector<SMessage> s_Shown; // every message the progress windows showed, after their filters
QStringList s_Boxes;           // the boxes' texts as shown: text, then informative text
QString s_BoxShot;             // the screenshot name of the next box

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A preset as its file gives it: each operator's kernel, its pre-pass and the values of its rows.
std::string stackOf(const CPostProcessing& preset) {
    QStringList stack;
    for (const SOperator& op : preset.m_Operators) {
        QString line = op.kernel + ' ' + QString::number(op.iprecalcSmooth);
        for (const SParameter& row : op.parameters)
            for (int i = 0; i < 8; ++i)
                line += ' ' + QString::number(row.pfValues[i]);
        stack << line;
    }
    return stack.join('\n').toStdString();
}

class DamagedProjectTest : public uitest::DocumentTest {
  protected:
    void SetUp() override {
        DocumentTest::SetUp();
        MP_UI_SetAskForSaveProjectMode(0);
        forget();
        HDRProgressWindow::SetShownTap([](const SMessage& m) {
            std::lock_guard<std::mutex> lock(s_Lock);
            s_Shown.push_back(m);
        });
        HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) {
            s_Boxes << (box->informativeText().isEmpty() ? box->text()
                                                         : box->text() + "\n" + box->informativeText());
            if (!s_BoxShot.isEmpty())
                apptest::saveScreenshot(box, std::exchange(s_BoxShot, QString()));
            return box->NoButton();
        });
    }
    void TearDown() override {
        HDRProgressWindow::SetShownTap(nullptr);
        DocumentTest::TearDown();
        QFile::remove(lumivo::userFolder() + "pp_vu_000000.ini");
    }
    static void forget() {
        std::lock_guard<std::mutex> lock(s_Lock);
        s_Shown.clear();
        s_Boxes.clear();
    }
    /// The messages shown that contain every one of the texts.
    static int shownWithAll(const QStringList& texts) {
        std::lock_guard<std::mutex> lock(s_Lock);
        int n = 0;
        for (const SMessage& m : s_Shown)
            n +=
                std::all_of(texts.begin(), texts.end(), [&](const QString& t) { return m.text.contains(t); });
        return n;
    }
    /// The position among the messages shown of the first that contains every one of the texts; -1: none.
    static int shownAt(const QStringList& texts) {
        std::lock_guard<std::mutex> lock(s_Lock);
        for (size_t i = 0; i < s_Shown.size(); ++i)
            if (std::all_of(texts.begin(), texts.end(),
                            [&](const QString& t) { return s_Shown[i].text.contains(t); }))
                return int(i);
        return -1;
    }
    static QString shownLog() {
        std::lock_guard<std::mutex> lock(s_Lock);
        QStringList all;
        for (const SMessage& m : s_Shown)
            all << m.text;
        return all.join("\n");
    }
    /// "Projekt öffnen..." with the file chosen in the dialog.
    void openAsTheUserDoes(const QString& project) {
        HDRFileDialog::SetHook([project](SFileDialogRequest&) { return QStringList{project}; });
        m_pWindow->openProjectAct->trigger();
        HDRFileDialog::SetHook(nullptr);
    }
    /// A new start of the program, as the user opens a project the next day.
    void restart() {
        m_pWindow.reset();
        open();
        m_pWindow->resize(1400, 1000);
        m_pWindow->show();
    }
    /// Applies a tile's preset as the user clicks it, and changes one value of its first operator in the
    /// expert panel, which marks the preset as modified.
    void changePreset(HDRPresetGroupBox* tile) {
        QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
        m_pWindow->highlightPostProcessingDockWidget();
        QCoreApplication::processEvents();
        HDRPostProcessingDockWidget* panel = m_pWindow->m_pPostProcessingDockWidget;
        panel->StackList()->setCurrentRow(0);
        HDRSlider* slider = panel->ParameterSet(panel->FindOperatorListItemIdxByRow(0)).sliders[0];
        uitest::userSets(slider, slider->GetValueF() < 0.5f ? 0.9f : 0.1f);
        ASSERT_TRUE(tile->m_pResetButton->isEnabled()) << tile->FileName().toStdString();
    }
    HDRPresetGroupBox* userTile() const {
        HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
        return dock->GetPresetGroupBox(unsigned(dock->GetPresetCount() - 1));
    }
    /// A copy of the project and its data folder under another name.
    QString copyOf(const QString& project, const QString& name) const {
        const QString copy = m_dir.filePath(name + ".hdrLumivo");
        EXPECT_TRUE(QFile::copy(project, copy));
        const QDir from(pf::DataFolderOf(project));
        const QString to = pf::DataFolderOf(copy);
        EXPECT_TRUE(QDir().mkpath(to));
        for (const QString& file : from.entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(from.filePath(file), to + "/" + file));
        return copy;
    }
};

// The project cases: each opens, through the dialog, a copy of a project the program saved (a bracket,
// two built-in presets and one of the user's changed, the last one applied) with one thing changed
// afterwards, in a program started anew.
TEST_P(DamagedProjectTest, WhatAProjectLostIsSaidAndWhatItHoldsOpens) {
    {
        QFile own(lumivo::userFolder() + "pp_vu_000000.ini");
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        ASSERT_GT(own.write(testimg::presetText("Mein Look", 4711, 3)), 0);
    }
    openModified(writeBracket("bracket", 160, 120));
    m_pWindow->resize(1400, 1000);
    m_pWindow->show();
    m_pWindow->postProcessingAct->trigger();
    const QString user = "pp_vu_000000.ini", natural = "pp_v0_01_natural_balanced.ini",
                  dramatic = "pp_v0_10_monochrome_dramatic.ini";
    ASSERT_EQ(userTile()->FileName(), user);
    changePreset(presetTile(natural));
    changePreset(userTile());
    changePreset(presetTile(dramatic)); // applied when the project is saved
    const QString saved = m_dir.filePath("saved.hdrLumivo");
    HDRFileDialog::SetHook([saved](SFileDialogRequest&) { return QStringList{saved}; });
    m_pWindow->saveProjectAsAct->trigger();
    HDRFileDialog::SetHook(nullptr);
    ASSERT_TRUE(QFileInfo(saved).isFile());
    const QDir data(pf::DataFolderOf(saved));
    ASSERT_EQ(data.entryList({"pp_*.ini"}, QDir::Files), QStringList({natural, dramatic, user}));

    const QString unreadable = trText("CPostProcessing", "Die Presetdatei konnte nicht gelesen werden.");
    const QString cut =
        trText("CPostProcessing", "Die Presetdatei ist unvollständig und wurde nicht gelesen.");
    const QString linked =
        trText("CPostProcessing", "Die Presetdatei ist eine Verknüpfung; ihr wird nicht gefolgt.");
    const QString noSeries = trText("CExposureSeries", "Das Projekt enthält keine lesbare Belichtungsreihe.");
    const auto missing = [](int position, int count) {
        return trText("CExposureSeries", "Belichtung %1 von %2 fehlt im Projekt und wird übergangen.")
            .arg(position)
            .arg(count);
    };
    const auto fileMissing = [](const QString& file, int position) {
        return lumivo::labelled(
            file, trText("CExposureSeries",
                         "Die Datei fehlt im Datenordner des Projekts; Belichtung %1 wird übergangen.")
                      .arg(position));
    };
    std::mt19937 noise(20261215); // the same noise in every run
    const auto fill = [&](const QString& path, qint64 size) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(noise() & 0xff);
        ASSERT_EQ(file.write(bytes), size);
    };
    const auto removeSection = [](const QString& project, int position) {
        QSettings s(project, QSettings::IniFormat);
        s.remove(QString::asprintf("Exposure%04d", position));
    };
    // the position the project stores as its master, which both forms find again when it is missing
    int master = -1;
    {
        const QSettings s(saved, QSettings::IniFormat);
        for (int i = 0; i < 3; ++i)
            if (s.value(QString::asprintf("Exposure%04d/Master", i)).toBool())
                master = i;
    }
    ASSERT_GE(master, 0);
    const int other = (master + 1) % 3; // a real exposure that is not the master
    const auto setKeys = [](const QString& project, const std::function<void(QSettings&)>& set) {
        QSettings s(project, QSettings::IniFormat);
        set(s);
    };
    const auto section = [](int position, const char* key) {
        return QString::asprintf("Exposure%04d/%s", position, key);
    };
    // A copy cut where a disk that filled up or a copy broken off leaves it: after its header, after half
    // its lines, inside a line (in the middle of a value, which reads as another number).
    const auto cutCopy = [&](const QString& project, const QString& copy,
                             const std::function<int(const QByteArray&)>& where) {
        QFile file(pf::DataFolderOf(project) + "/" + copy);
        const QByteArray bytes = fileBytes(file.fileName());
        const int at = where(bytes);
        ASSERT_GT(at, 0);
        ASSERT_LT(at, bytes.size());
        ASSERT_TRUE(file.resize(at));
    };
    const auto afterHeader = [](const QByteArray& bytes) { return int(bytes.indexOf("[Operator_")); };
    const auto afterHalfItsLines = [](const QByteArray& bytes) {
        int at = 0;
        for (int line = 0, lines = int(bytes.count('\n')); line < lines / 2; ++line)
            at = int(bytes.indexOf('\n', at)) + 1;
        return at;
    };
    const auto insideALine = [](const QByteArray& bytes) { // after the first digit of the last long value
        static const QRegularExpression value("uiValue=[0-9]{2,}\n");
        int at = -1;
        for (auto match = value.globalMatch(QString::fromLatin1(bytes)); match.hasNext();)
            at = int(match.next().capturedStart()) + int(qstrlen("uiValue=")) + 1;
        return at;
    };
    const auto replaceCopy = [&](const QString& project, const QString& copy,
                                 const std::function<bool(const QByteArray& path)>& make) {
        const QString path = pf::DataFolderOf(project) + "/" + copy;
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(make(QFile::encodeName(path)));
    };
    const QString outside = m_dir.filePath("outside/" + dramatic); // a whole copy beside the project
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("outside")));
    ASSERT_TRUE(QFile::copy(data.filePath(dramatic), outside));

    struct SCase {
        const char* name;
        std::function<void(const QString& project)> damage;
        QStringList said;        // shown together in one message; none: nothing about the damage
        int exposures;           // the document's exposures after opening; 0: none, the start page
        QStringList ownPresets;  // tiles that keep the preset of their own file
        QStringList projectCopy; // tiles that take the project's copy
        QStringList unsaid = {}; // texts no message may show
        // the copy whose look is checked, and what its tile then holds: the whole copy as the project
        // saved it, changed as given
        QString look = {};
        std::function<void(CPostProcessing&)> valid = {};
    };
    const auto olderProject = [&](const QString& project) {
        setKeys(project, [](QSettings& s) { s.remove("PresetsDock/CopyLength"); });
    };
    // every notice names a copy by its look's shown name, as its tile does
    const auto shownName = [&](const QString& copy) {
        CPostProcessing look;
        look.SetSettingsPath(data.filePath(copy));
        look.FromSettings();
        return look.GetDisplayName();
    };
    const QString naturalName = shownName(natural), dramaticName = shownName(dramatic),
                  userName = shownName(user);
    ASSERT_EQ(userName, "Mein Look");
    // the look a copy gives when each of its rows holds its control's default
    const auto defaults = [this](CPostProcessing& look) {
        const QVector<SOperator> known = m_pWindow->m_pPostProcessingDockWidget->KnownOperators();
        for (SOperator& op : look.m_Operators) {
            const auto entry = std::find_if(known.begin(), known.end(),
                                            [&](const SOperator& k) { return k.kernel == op.kernel; });
            ASSERT_NE(entry, known.end()) << op.kernel.toStdString();
            for (int k = 0; k < op.parameters.size(); ++k)
                op.parameters[k] = entry->parameters.value(k);
        }
    };
    const auto eachRow = [](const QString& key, const QVariant& value) {
        return [key, value](QSettings& s) {
            for (const QString& op : s.childGroups())
                for (int k = 0; s.contains(op + QString("/Parameter_%1/eType").arg(k)); ++k) {
                    s.setValue(op + QString("/Parameter_%1/").arg(k) + key, value);
                    if (key == "eType") // and every value of the row far beyond any control
                        for (int i = 1; i <= 256; i += 51)
                            s.setValue(op + QString("/Parameter_%1/pfValues/%2/uiValue").arg(k).arg(i), 4294967295u);
                }
        };
    };
    const auto eachKind = [](const QVariant& kind) {
        return [kind](QSettings& s) {
            for (const QString& op : s.childGroups())
                for (int k = 0; s.contains(op + QString("/Parameter_%1/eType").arg(k)); ++k)
                    s.setValue(op + QString("/Parameter_%1/eType").arg(k), kind);
        };
    };
    const auto appendTo = [](const QString& project, const QString& copy, const QByteArray& bytes) {
        QFile file(pf::DataFolderOf(project) + "/" + copy);
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    const auto unchanged = [](CPostProcessing&) {};
    const QString invalid =
        trText("CPostProcessing", "Die Presetdatei enthält ungültige Werte; sie wurden als 0 gelesen.");
    const QString unknownKind = trText("CPostProcessing", "Die Presetdatei enthält Parameter einer Art, die "
                                                          "das Programm nicht kennt; sie wurden auf die "
                                                          "Grundwerte ihrer Regler gesetzt.");
    const auto editCopy = [&](const QString& project, const QString& copy,
                              const std::function<void(QSettings&)>& edit) {
        QSettings s(pf::DataFolderOf(project) + "/" + copy, QSettings::IniFormat);
        edit(s);
    };
    const QString linkedData = trText("CExposureSeries", "Die Datei ist eine Verknüpfung, der nicht gefolgt "
                                                         "wird; Belichtung %1 wird übergangen.");
    const std::vector<SCase> cases = {
        {"emptied preset copies",
         [&](const QString& p) {
             for (const QString& copy : {dramatic, user})
                 QFile(pf::DataFolderOf(p) + "/" + copy).resize(0);
         },
         {lumivo::labelled(dramaticName, unreadable), lumivo::labelled(userName, unreadable)},
         3,
         {dramatic, user},
         {natural}},
        {"preset copies of noise",
         [&](const QString& p) {
             for (const QString& copy : {natural, dramatic, user})
                 fill(pf::DataFolderOf(p) + "/" + copy, 256 + qint64(noise() % 4096));
         },
         {lumivo::labelled(naturalName, unreadable), lumivo::labelled(dramaticName, unreadable),
          lumivo::labelled(userName, unreadable)},
         3,
         {natural, dramatic, user},
         {}},
        {"series of size 0",
         [](const QString& p) { QSettings(p, QSettings::IniFormat).setValue("ExposureSeries/Size", 0); },
         {noSeries},
         0,
         {},
         {}},
        {"every exposure's section removed",
         [&](const QString& p) {
             for (int i = 0; i < 3; ++i)
                 removeSection(p, i);
         },
         {noSeries},
         0,
         {},
         {}},
        {"the master's section removed",
         [&](const QString& p) { removeSection(p, master); },
         {missing(master + 1, 3)},
         2,
         {},
         {natural, dramatic, user}},
        // preset copies damaged otherwise: each is named, and its tile keeps the preset of its own file
        {"a preset copy cut after its header",
         [&](const QString& p) { cutCopy(p, dramatic, afterHeader); },
         {lumivo::labelled(dramaticName, cut)},
         3,
         {dramatic},
         {natural, user}},
        {"a preset copy cut after half its lines",
         [&](const QString& p) { cutCopy(p, natural, afterHalfItsLines); },
         {lumivo::labelled(naturalName, cut)},
         3,
         {natural},
         {dramatic, user}},
        {"a preset copy cut inside a line",
         [&](const QString& p) { cutCopy(p, user, insideALine); },
         {lumivo::labelled(userName, cut)},
         3,
         {user},
         {natural, dramatic}},
        {"a folder in a preset copy's place",
         [&](const QString& p) {
             replaceCopy(p, dramatic,
                         [](const QByteArray& at) { return QDir().mkdir(QFile::decodeName(at)); });
         },
         {lumivo::labelled(dramaticName, unreadable)},
         3,
         {dramatic},
         {natural, user}},
        {"a pipe in a preset copy's place",
         [&](const QString& p) {
             replaceCopy(p, user, [](const QByteArray& at) { return ::mkfifo(at.constData(), 0600) == 0; });
         },
         {lumivo::labelled(userName, unreadable)},
         3,
         {user},
         {natural, dramatic}},
        {"a preset copy linked to /dev/zero",
         [&](const QString& p) {
             replaceCopy(p, natural,
                         [](const QByteArray& at) { return ::symlink("/dev/zero", at.constData()) == 0; });
         },
         {lumivo::labelled(naturalName, linked)},
         3,
         {natural},
         {dramatic, user}},
        {"a preset copy linked to a whole copy outside the project",
         [&](const QString& p) {
             replaceCopy(p, dramatic, [&](const QByteArray& at) {
                 return ::symlink(QFile::encodeName(outside).constData(), at.constData()) == 0;
             });
         },
         {lumivo::labelled(dramaticName, linked)},
         3,
         {dramatic},
         {natural, user}},
        // a project saved before the copies' lengths were kept: a copy tells of its cut itself, and a copy
        // naming a filter the program does not know or values beyond their controls opens without them
        {"an older project's copy cut after half its lines",
         [&](const QString& p) {
             olderProject(p);
             cutCopy(p, natural, afterHalfItsLines);
         },
         {lumivo::labelled(naturalName, cut)},
         3,
         {natural},
         {dramatic, user}},
        {"an older project's copy cut where its fourth operator begins",
         [&](const QString& p) {
             olderProject(p);
             cutCopy(p, dramatic,
                     [](const QByteArray& bytes) { return int(bytes.indexOf("[Operator_000003]")); });
         },
         {lumivo::labelled(dramaticName, cut)},
         3,
         {dramatic},
         {natural, user}},
        {"an older project's copy cut inside a line",
         [&](const QString& p) {
             olderProject(p);
             cutCopy(p, user, insideALine);
         },
         {lumivo::labelled(userName, cut)},
         3,
         {user},
         {natural, dramatic}},
        {"an older project's copy naming a filter the program does not know",
         [&](const QString& p) {
             olderProject(p);
             editCopy(p, dramatic,
                      [](QSettings& s) { s.setValue("Operator_000001/Kernel", "MP_calcPixelUnbekannt"); });
         },
         {lumivo::labelled(dramaticName, trText("CPostProcessing", "Die Presetdatei nennt den Filter %1, den das "
                                                               "Programm nicht kennt; er wurde ausgelassen.")
                                         .arg("MP_calcPixelUnbekannt"))},
         3,
         {},
         {natural, dramatic, user},
         {},
         dramatic,
         [](CPostProcessing& look) { look.m_Operators.remove(1); }},
        {"an older project's copy with values beyond their controls",
         [&](const QString& p) {
             olderProject(p);
             editCopy(p, dramatic, [](QSettings& s) {
                 s.setValue("Operator_000002/Parameter_0/pfValues/1/uiValue", 4294967295u);
                 s.setValue("Operator_000003/iprecalcSmooth", 1000000);
             });
         },
         {lumivo::labelled(dramaticName,
                           trText("CPostProcessing", "Die Presetdatei enthält Werte außerhalb des Bereichs "
                                                     "ihrer Regler; sie wurden in den Bereich gebracht."))},
         3,
         {},
         {natural, dramatic, user},
         {},
         dramatic,
         [](CPostProcessing& look) {
             look.m_Operators[2].parameters[0].pfValues[0] = 1.0f; // the slider at its right end
             look.m_Operators[3].iprecalcSmooth = 0;               // no pre-pass, as its filter has none
         }},
        // what a text editor leaves of a whole copy opens without a word, as the look it was
        {"a preset copy with a blank line more at its end",
         [&](const QString& p) { appendTo(p, dramatic, "\n"); }, {}, 3, {}, {natural, dramatic, user}, {cut, unreadable, invalid, unknownKind},
         dramatic, unchanged},
        {"a preset copy without its last line end",
         [&](const QString& p) { cutCopy(p, dramatic, [](const QByteArray& bytes) { return bytes.size() - 1; }); },
         {}, 3, {}, {natural, dramatic, user}, {cut, unreadable, invalid, unknownKind}, dramatic, unchanged},
        {"an older project's copy without its last line end",
         [&](const QString& p) {
             olderProject(p);
             cutCopy(p, dramatic, [](const QByteArray& bytes) { return bytes.size() - 1; });
         },
         {}, 3, {}, {natural, dramatic, user}, {cut, unreadable, invalid, unknownKind}, dramatic, unchanged},
        // a copy cut cleanly where an operator ends: only its recorded length tells
        {"a preset copy cut right after its third operator",
         [&](const QString& p) {
             cutCopy(p, dramatic, [](const QByteArray& bytes) { return int(bytes.indexOf("[Operator_000003]")) - 1; });
         },
         {lumivo::labelled(dramaticName, cut)},
         3,
         {dramatic},
         {natural, user}},
        // rows of a kind no control has, and rows without a valid count of values, are named
        {"a preset copy whose rows are all of an unknown kind, their values far beyond",
         [&](const QString& p) { editCopy(p, dramatic, eachRow("eType", 99)); },
         {lumivo::labelled(dramaticName, unknownKind)}, 3, {}, {natural, dramatic, user}, {}, dramatic, defaults},
        {"a preset copy whose rows are all of kind -1, their values far beyond",
         [&](const QString& p) { editCopy(p, dramatic, eachRow("eType", -1)); },
         {lumivo::labelled(dramaticName, unknownKind)}, 3, {}, {natural, dramatic, user}, {}, dramatic, defaults},
        {"a preset copy whose rows are all of an unknown kind",
         [&](const QString& p) { editCopy(p, dramatic, eachKind(99)); },
         {lumivo::labelled(dramaticName, unknownKind)}, 3, {}, {natural, dramatic, user}, {}, dramatic, defaults},
        {"an older project's copy whose rows all count -1 values", // shorter than a recorded length
         [&](const QString& p) {
             olderProject(p);
             editCopy(p, dramatic, eachRow("pfValues/size", -1));
         },
         {lumivo::labelled(dramaticName, invalid)}, 3, {}, {natural, dramatic, user}, {}, dramatic,
         [](CPostProcessing& look) {
             for (SOperator& op : look.m_Operators)
                 for (SParameter& row : op.parameters)
                     std::fill(std::begin(row.pfValues), std::end(row.pfValues), 0.0f);
         }},
        // exposure sections without the keys of a picture: left out and named as a missing section
        {"an exposure section holding only a foreign key",
         [&](const QString& p) {
             removeSection(p, other);
             setKeys(p, [&](QSettings& s) { s.setValue(section(other, "Fremd"), 1); });
         },
         {missing(other + 1, 3)},
         2,
         {},
         {natural, dramatic, user}},
        {"an exposure section without its file name",
         [&](const QString& p) { setKeys(p, [&](QSettings& s) { s.remove(section(other, "FileName")); }); },
         {missing(other + 1, 3)},
         2,
         {},
         {natural, dramatic, user}},
        {"an exposure section without its average luminance",
         [&](const QString& p) {
             setKeys(p, [&](QSettings& s) { s.remove(section(other, "AvgLuminance")); });
         },
         {missing(other + 1, 3)},
         2,
         {},
         {natural, dramatic, user}},
        // a count beyond a series and a data file that is gone, said as what they are
        {"a series claiming 10000 exposures",
         [&](const QString& p) {
             setKeys(p, [](QSettings& s) { s.setValue("ExposureSeries/Size", 10000); });
         },
         {trText("CExposureSeries", "Das Projekt gibt %1 Belichtungen an, eine Belichtungsreihe fasst aber "
                                    "höchstens %2. Gelesen werden die Belichtungen, die das Projekt enthält, "
                                    "bis zu %2.")
              .arg(10000)
              .arg(5)},
         3,
         {},
         {natural, dramatic, user},
         {missing(4, 5), missing(5, 5)}},
        {"a picture file gone from the data folder",
         [&](const QString& p) {
             ASSERT_TRUE(QFile::remove(projectdata::CMapPath(pf::DataFolderOf(p), other)));
         },
         {fileMissing(QString::asprintf("CMap%04d.dat", other), other + 1)},
         2,
         {},
         {natural, dramatic, user}},
        // a data file that is a link is never followed: its exposure is left out, and the link named
        {"a picture file linked to one outside the data folder",
         [&](const QString& p) {
             const QString file = projectdata::CMapPath(pf::DataFolderOf(p), other);
             const QString moved = m_dir.filePath(QFileInfo(p).completeBaseName() + "-CMap.dat");
             ASSERT_TRUE(QFile::rename(file, moved));
             ASSERT_TRUE(QFile::link(moved, file));
         },
         {lumivo::labelled(QString::asprintf("CMap%04d.dat", other), linkedData.arg(other + 1))},
         2,
         {},
         {natural, dramatic, user},
         {trText("CExposureSeries", "Projekt could not be loaded"),
          trText("CExposureSeries", "Eine Datei konnte nicht gelesen werden")}},
        {"the master's weight map gone from the data folder",
         [&](const QString& p) {
             ASSERT_TRUE(QFile::remove(projectdata::MWMapPath(pf::DataFolderOf(p), master)));
         },
         {fileMissing(QString::asprintf("MWMap%04d.dat", master), master + 1)},
         2,
         {},
         {natural, dramatic, user}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString project = copyOf(saved, QString("case %1").arg(&c - cases.data()));
        c.damage(project);
        restart();
        std::map<QString, std::string> own;
        for (const QString& file : c.ownPresets) {
            HDRPresetGroupBox* tile = file == user ? userTile() : presetTile(file);
            CPostProcessing fromFile;
            fromFile.FromSettings(tile->m_pPostProcessing->GetSettingsPath());
            own[file] = stackOf(fromFile);
            ASSERT_FALSE(own[file].empty());
        }
        forget();
        uitest::ProgressLogWatch watch;
        watch.GrabNextAs(QString("damaged_project_%1_%2").arg(&c - cases.data()).arg(formName()));
        openAsTheUserDoes(project);
        if (!c.said.isEmpty()) {
            EXPECT_EQ(shownWithAll(c.said), 1) << "said once, in one message:\n" << shownLog().toStdString();
            EXPECT_TRUE(watch.Showed(c.said.first())) << "the window waits for the user to read it";
            // what was found wrong follows the line that begins the project's loading
            const int loading = shownAt({trText("CExposureSeries", "Lade Projektdatei.")});
            EXPECT_GE(loading, 0) << shownLog().toStdString();
            EXPECT_GT(shownAt(c.said), loading) << shownLog().toStdString();
        }
        for (const QString& text : c.unsaid)
            EXPECT_EQ(shownWithAll({text}), 0) << shownLog().toStdString();
        EXPECT_TRUE(s_Boxes.isEmpty()) << s_Boxes.join("\n").toStdString();
        CExposureSeries* series = m_pWindow->ExposureSeries();
        if (c.exposures == 0) {
            EXPECT_EQ(series, nullptr) << "the start page, not an empty document";
            EXPECT_FALSE(m_pWindow->windowTitle().contains("case")) << m_pWindow->windowTitle().toStdString();
            continue;
        }
        if (!series) {
            ADD_FAILURE() << "the project did not open";
            continue; // every case is tried
        }
        EXPECT_EQ(int(series->Exposures().size()), c.exposures);
        ASSERT_NE(series->GetMaster(), nullptr);
        const std::vector<unsigned short> picture = merged();
        ASSERT_FALSE(picture.empty());
        EXPECT_GT(*std::max_element(picture.begin(), picture.end()), 20000) << "not a black picture";
        for (const QString& file : c.ownPresets) {
            HDRPresetGroupBox* tile = file == user ? userTile() : presetTile(file);
            EXPECT_EQ(stackOf(*tile->m_pPostProcessing), own[file]) << file.toStdString();
            EXPECT_FALSE(tile->m_pResetButton->isEnabled()) << file.toStdString();
        }
        for (const QString& file : c.projectCopy)
            EXPECT_TRUE((file == user ? userTile() : presetTile(file))->m_pResetButton->isEnabled())
                << file.toStdString();
        if (!c.look.isEmpty()) {
            CPostProcessing valid;
            valid.SetSettingsPath(data.filePath(c.look)); // the whole copy the project saved
            ASSERT_TRUE(valid.FromSettings());
            c.valid(valid);
            EXPECT_EQ(stackOf(*presetTile(c.look)->m_pPostProcessing), stackOf(valid));
        }
        // the look applied when the project was saved is applied again, from whichever version it has
        HDRPresetGroupBox* applied = presetTile(dramatic);
        HDRPostProcessingDockWidget* panel = m_pWindow->m_pPostProcessingDockWidget;
        EXPECT_TRUE(panel->windowTitle().contains(
            lumivo::labelled(trText("HDRPostProcessingDockWidget", "Expertenmodus"),
                             applied->m_pPostProcessing->GetDisplayName())))
            << panel->windowTitle().toStdString();
        EXPECT_EQ(panel->StackList()->count(), applied->m_pPostProcessing->m_Operators.size());
        // every row stands for a filter of the catalogue, none for one the program does not know
        QStringList known;
        for (const SOperator& op : panel->KnownOperators())
            known << op.name;
        for (int row = 0; row < panel->StackList()->count(); ++row)
            EXPECT_TRUE(known.contains(panel->StackList()->item(row)->text()))
                << panel->StackList()->item(row)->text().toStdString();
        EXPECT_TRUE(apptest::saveScreenshot(
            m_pWindow.get(), QString("damaged_project_%1_window_%2").arg(&c - cases.data()).arg(formName())));
    }
}

// A file that is gone is said to be missing, by its name: an image opened from a message or a list that
// no longer exists (alone, or among others that open), a project whose file or data folder is gone.
TEST_P(DamagedProjectTest, AFileThatIsGoneIsSaidToBeMissing) {
    const QStringList bracket = writeBracket("bracket", 160, 120);
    open();
    const QString gone = m_dir.filePath("bracket/IMG_9.jpg");
    const QString notFound = trText("CLoadThread", "Datei nicht gefunden");
    // a link in the bracket's folder to a picture on a card that was taken out
    const QString link = m_dir.filePath("bracket/IMG_8.jpg"), target = m_dir.filePath("card/IMG_8.jpg");
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    const QString linkMissing =
        lumivo::labelled("IMG_8.jpg", trText("CLoadThread", "Datei nicht gefunden: Die Verknüpfung zeigt auf "
                                                            "%1, dort ist keine Datei.")
                                          .arg(target));
    struct SImageCase {
        const char* name;
        QStringList files;
        int exposures;
        QString said;
    };
    const QString goneSaid = lumivo::labelled("IMG_9.jpg", notFound);
    const std::vector<SImageCase> images = {
        {"single image", {gone}, 0, goneSaid},
        {"one of a bracket", {bracket[0], gone, bracket[2]}, 2, goneSaid},
        {"a link to nothing", {link}, 0, linkMissing},
        {"a link to nothing in a bracket", {bracket[0], bracket[1], link}, 2, linkMissing},
    };
    for (const SImageCase& c : images) {
        SCOPED_TRACE(c.name);
        forget();
        uitest::ProgressLogWatch watch;
        watch.GrabNextAs(QString("missing_image_%1_%2").arg(&c - images.data()).arg(formName()));
        if (c.files.size() == 1)
            m_pWindow->loadImage(c.files[0]);
        else
            m_pWindow->loadExposureLatitude(c.files);
        EXPECT_TRUE(watch.Showed(c.said)) << watch.Logs().join("\n").toStdString();
        EXPECT_FALSE(watch.Showed(trText("CLoadThread", "Datei ist kein Bild")));
        int real = 0; // the program may add synthetic exposures to a bracket of two
        if (m_pWindow->ExposureSeries())
            for (const CExposure* e : m_pWindow->ExposureSeries()->Exposures())
                real += !e->IsSynthetic();
        EXPECT_EQ(real, c.exposures);
    }

    m_pWindow->loadExposureLatitude(bracket);
    const QString project = m_dir.filePath("kept.hdrLumivo");
    HDRFileDialog::SetHook([project](SFileDialogRequest&) { return QStringList{project}; });
    m_pWindow->saveProjectAsAct->trigger();
    HDRFileDialog::SetHook(nullptr);
    ASSERT_TRUE(QDir(pf::DataFolderOf(project)).removeRecursively());
    const QString incomplete = trText("HDRMainWindow", "Projektdateien unvollständig.");
    struct SProjectCase {
        const char* name;
        QString path;
        QString said;
    };
    const std::vector<SProjectCase> cases = {
        {"project file gone", m_dir.filePath("moved.hdrLumivo"),
         trText("HDRMainWindow", "Die Projektdatei %1 fehlt.").arg(m_dir.filePath("moved.hdrLumivo"))},
        {"data folder gone", project,
         trText("HDRMainWindow", "Der Datenordner %1 fehlt.").arg(pf::DataFolderOf(project))},
    };
    for (const SProjectCase& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        s_BoxShot = QString("missing_project_%1_%2").arg(&c - cases.data()).arg(formName());
        openAsTheUserDoes(c.path);
        EXPECT_EQ(s_Boxes, QStringList{incomplete + "\n" + c.said});
        EXPECT_EQ(m_pWindow->ExposureSeries(), nullptr);
    }
}

// A project saved again where the disk or the share takes nothing more: the message says that the folder
// cannot be written, the document stays modified and the project on the disk as it was. The folder is a
// small file system of its own made read-only (mounting needs the rights; without them, a folder without
// write permission, which holds for users other than root).
TEST_P(DamagedProjectTest, ASaveIntoAFolderThatCannotBeWrittenSaysSo) {
    const QString card = m_dir.filePath("card");
    ASSERT_TRUE(QDir().mkpath(card));
    const QByteArray at = QFile::encodeName(card);
    const bool mounted = ::mount("tmpfs", at.constData(), "tmpfs", 0, "size=16m") == 0;
    struct Unmount {
        QByteArray at;
        bool mounted;
        ~Unmount() {
            if (mounted)
                ::umount2(at.constData(), MNT_DETACH);
        }
    } unmount{at, mounted};
    const QStringList bracket = writeBracket("bracket", 160, 120);
    openModified(bracket);
    const QString project = card + "/card.hdrLumivo";
    HDRFileDialog::SetHook([project](SFileDialogRequest&) { return QStringList{project}; });
    m_pWindow->saveProjectAsAct->trigger();
    HDRFileDialog::SetHook(nullptr);
    ASSERT_TRUE(QFileInfo(project).isFile());
    const QByteArray before = fileBytes(project);
    if (mounted)
        ASSERT_EQ(::mount("tmpfs", at.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=16m"), 0);
    else
        QFile::setPermissions(card, QFile::ReadOwner | QFile::ExeOwner);
    if (::access(at.constData(), W_OK) == 0)
        GTEST_SKIP() << "no folder can be made read-only here";
    openAsTheUserDoes(project);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    uitest::clickCheck(m_pWindow->m_pExposureSeriesDock->Row(2)); // the third exposure switched off
    ASSERT_TRUE(m_pWindow->saveProjectAct->isEnabled());
    forget();
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs("readonly_save_" + formName());
    m_pWindow->saveProjectAct->trigger();
    const QString said =
        trText("HDRMainWindow", "Dateifehler: In den Ordner %1 kann nicht geschrieben werden.").arg(card);
    EXPECT_TRUE(watch.Showed(said)) << watch.Logs().join("\n").toStdString();
    EXPECT_TRUE(m_pWindow->saveProjectAct->isEnabled()) << "the document is still not saved";
    EXPECT_EQ(fileBytes(project), before);
    if (!mounted)
        QFile::setPermissions(card, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(BothForms, DamagedProjectTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
