// Damaged and hostile files through the window's open roads (images, a single image, a project), with
// real files in the temporary folder: a JPEG cut short, named pipes where an image or a data file should
// be, random bytes as a project, a project whose image names climb out of its folder, an empty file and
// a folder named like an image. Each ends with its message or its result, none may block the window
// thread (a watchdog fails the step after a time limit), and opening writes nothing into the folder.
#include "document_fixture.h"
#include "folder_listing.h"
#include "progresswatch.h"
#include "watchdog.h"

#include "app_fixture.h"
#include "hdrdialogs.h"
#include "hdrexposuregroupbox.h"
#include "hdrmainwindow_project.h"
#include "hdroptionswindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "labelledtext.h"
#include "otherfiles.h"
#include "presettext.h"
#include "projectdata.h"
#include "projectfile.h"
#include "userfolder.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>
#include <mutex>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

std::mutex s_MessageLock;
std::vector<SMessage> s_Messages; // every text the progress windows showed
QStringList s_Boxes;
QString s_ChosenProject;    // what the project dialog answers
QStringList s_ProposedSave; // the paths the save dialog was opened with

QString trText(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

class HostileInputTest : public uitest::DocumentTest {
  protected:
    void SetUp() override {
        uitest::DocumentTest::SetUp();
        MP_UI_SetAskForSaveProjectMode(0); // each open drops the document before it without a question
        clearRecords();
        // what the progress window shows, after its category filter
        HDRProgressWindow::SetShownTap([](const SMessage& m) {
            std::lock_guard<std::mutex> lock(s_MessageLock);
            s_Messages.push_back(m);
        });
        HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) {
            s_Boxes << box->text();
            return box->NoButton();
        });
        HDRFileDialog::SetHook([](SFileDialogRequest& request) {
            if (request.kind == SFileDialogRequest::SAVE_FILE)
                s_ProposedSave << request.start;
            return s_ChosenProject.isEmpty() ? QStringList() : QStringList{s_ChosenProject};
        });
    }
    void TearDown() override {
        HDRProgressWindow::SetShownTap(nullptr);
        uitest::DocumentTest::TearDown(); // puts the file dialogs and the question boxes back
    }
    static void clearRecords() {
        std::lock_guard<std::mutex> lock(s_MessageLock);
        s_Messages.clear();
        s_Boxes.clear();
        s_ProposedSave.clear();
    }
    /// Reports whose text contains the needle, at the level given (-1: any).
    static std::vector<SMessage> reports(const QString& needle, int level = -1) {
        std::lock_guard<std::mutex> lock(s_MessageLock);
        std::vector<SMessage> found;
        for (const SMessage& m : s_Messages)
            if (m.text.contains(needle) && (level < 0 || int(m.level) == level))
                found.push_back(m);
        return found;
    }
    QString corpus(const QString& name) const { return m_dir.filePath("corpus/" + name); }
    void makePipe(const QString& path) const {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << qPrintable(path);
    }
    /// Saves a project of the bracket as the user does (bracket loaded, "Projekt speichern unter").
    QString saveBracketProject(const QString& name) {
        m_pWindow->loadExposureLatitude(m_bracket);
        EXPECT_NE(m_pWindow->ExposureSeries(), nullptr);
        s_ChosenProject = corpus(name);
        m_pWindow->saveProjectAs();
        s_ChosenProject.clear();
        const QString project = corpus(name + ".hdrLumivo");
        EXPECT_TRUE(QFileInfo(project).isFile());
        return project;
    }
    /// Writes keys of every exposure group of a project.
    static void setExposureKeys(const QString& project, const std::function<void(QSettings&, int)>& set) {
        QSettings s(project, QSettings::IniFormat);
        const int n = s.value("ExposureSeries/Size").toInt();
        for (int i = 0; i < n; ++i)
            set(s, i);
    }

    QStringList m_bracket;
};

TEST_P(HostileInputTest, EveryCorpusFileEndsWithItsMessageOrResultAndNothingBlocks) {
    QDir().mkpath(m_dir.filePath("corpus"));
    m_bracket = writeBracket();
    open();
    m_pWindow->resize(900, 640);
    const QString notAnImage = trText("CLoadThread", "Datei ist kein Bild");
    const QString damaged = trText("CLoadThread", "Die Bilddatei ist beschädigt oder unvollständig und wird "
                                                  "nicht als Referenzbild verwendet. Das Bild kann in der "
                                                  "Belichtungsreihe abgewählt werden.");
    const QString notLoaded = trText("CExposureSeries", "Projekt could not be loaded");
    const QString loaded = trText("CExposureSeries", "Projekt geladen");

    // --- the corpus --------------------------------------------------------------------------------
    // the middle exposure, the one either form would make the master, cut short after its header
    QStringList cut;
    for (const QString& source : m_bracket) {
        cut << corpus("cut_" + QFileInfo(source).fileName());
        ASSERT_TRUE(QFile::copy(source, cut.last()));
    }
    {
        QFile middle(cut[1]);
        ASSERT_TRUE(middle.open(QIODevice::ReadWrite));
        ASSERT_TRUE(middle.resize(middle.size() * 2 / 5));
    }
    const QString pipe = corpus("pipe.jpg");
    makePipe(pipe);
    const QString projectPipe = corpus("pipe.hdrLumivo");
    makePipe(projectPipe);
    QDir().mkpath(corpus("pipe.data"));
    const QString pipedProject = saveBracketProject("piped");
    const QString masterPipe = corpus("master_pipe.jpg");
    makePipe(masterPipe);
    setExposureKeys(pipedProject, [&](QSettings& s, int i) {
        s.setValue(QString::asprintf("Exposure%04d/FilePath", i), masterPipe);
    });
    const QString pipedData = saveBracketProject("pipedata");
    const QString dataPipe = projectdata::CMapPath(corpus("pipedata.data"), 0);
    ASSERT_TRUE(QFile::remove(dataPipe));
    makePipe(dataPipe);
    const QString noise = corpus("noise.hdrLumivo");
    {
        QByteArray bytes(8192, 0);
        quint32 seed = 0x2545f491u;
        for (char& c : bytes) {
            seed = seed * 1664525u + 1013904223u;
            c = char(seed >> 24);
        }
        QFile file(noise);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        QDir().mkpath(corpus("noise.data"));
    }
    const QString climbing = saveBracketProject("climb");
    setExposureKeys(climbing, [&](QSettings& s, int i) {
        const QString name = QString("../../../../../climb%1.jpg").arg(i);
        s.setValue(QString::asprintf("Exposure%04d/FileName", i), name);
        s.setValue(QString::asprintf("Exposure%04d/FilePath", i), corpus(name));
    });
    const QString empty = corpus("empty.jpg");
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    const QString folder = corpus("folder.jpg");
    ASSERT_TRUE(QDir().mkpath(folder));
    m_pWindow->newProject();

    struct SCase {
        const char* name;
        std::function<void()> open;
        QString message; // a report that names what happened, or the text of a message box
        int level;       // the report's level; -1: a message box
        QString file;    // the file the report must name ("name: text"); empty: none
        size_t images;   // exposures of the series afterwards (0: no document)
        std::function<void()> check;
    };
    const std::vector<SCase> cases = {
        {"truncated JPEG as master", [&] { m_pWindow->loadExposureLatitude(cut); }, damaged, 2,
         QFileInfo(cut[1]).fileName(), 3,
         [&] {
             CExposureSeries* series = m_pWindow->ExposureSeries();
             ASSERT_NE(series->GetMaster(), nullptr);
             EXPECT_NE(series->GetMaster()->GetFileName().toStdString(),
                       QFileInfo(cut[1]).fileName().toStdString())
                 << "a damaged picture is no master";
             for (const CExposure* e : series->Exposures())
                 EXPECT_TRUE(e->IsActive()) << "the user decides whether to keep it";
             EXPECT_EQ(reports(damaged).size(), 1u) << "only the damaged file is reported";
         }},
        {"named pipe opened as an image", [&] { m_pWindow->loadImage(pipe); }, notAnImage, 2, "pipe.jpg", 0,
         nullptr},
        {"named pipe named in a message", [&] { m_pWindow->receiveMessage(pipe); }, notAnImage, 2, "pipe.jpg",
         0, nullptr},
        {"named pipe as the project file", [&] { m_pWindow->openProject(projectPipe); },
         trText("HDRMainWindow", "Projektdateien unvollständig."), -1, QString(), 0, nullptr},
        {"named pipe as a project's image file", [&] { m_pWindow->openProject(pipedProject); }, loaded, 0,
         QString(), 3,
         [&] {
             ASSERT_NE(m_pWindow->ExposureSeries()->GetMaster(), nullptr);
             EXPECT_EQ(m_pWindow->ExposureSeries()->GetMaster()->GetFilePath().toStdString(),
                       masterPipe.toStdString());
         }},
        {"named pipe as a project's data file", [&] { m_pWindow->openProject(pipedData); }, notLoaded, 2,
         QString(), 0, [&] { EXPECT_EQ(reports(notLoaded).size(), 1u); }},
        {"random bytes as a project", [&] { m_pWindow->openProject(noise); }, notLoaded, 2, QString(), 0,
         [&] {
             EXPECT_EQ(reports(notLoaded).size(), 1u) << "said once";
             EXPECT_TRUE(s_Boxes.isEmpty());
         }},
        {"project with names climbing out of its folder", [&] { m_pWindow->openProject(climbing); }, loaded,
         0, QString(), 3,
         [&] {
             // the project and the result image are proposed in the project's own folder (the dialogs
             // are cancelled: nothing is written)
             m_pWindow->saveProjectAs();
             m_pWindow->saveResultImageAct->trigger();
             ASSERT_EQ(s_ProposedSave.size(), 2);
             for (const QString& start : s_ProposedSave) {
                 const QFileInfo proposed(start);
                 EXPECT_EQ(proposed.absolutePath().toStdString(),
                           QFileInfo(climbing).absolutePath().toStdString());
                 EXPECT_FALSE(proposed.fileName().contains("..")) << qPrintable(proposed.fileName());
             }
             // handing the result to a program writes it into the export folder, under the last name
             // component; the export folder lies deep enough that climbing names stay in sendHome
             QTemporaryDir sendHome;
             const QString tmp = sendHome.filePath("a/b/c/d/e/f");
             ASSERT_TRUE(QDir().mkpath(tmp));
             const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
             const QByteArray savedTmp = qgetenv("TMPDIR");
             qputenv("TMPDIR", QFile::encodeName(tmp));
             const QString exportFolder = HDRMainWindow::ExportFolder();
             m_pWindow->saveResultImageAndSendTo("/bin/true");
             if (hadTmp)
                 qputenv("TMPDIR", savedTmp);
             else
                 qunsetenv("TMPDIR");
             QStringList written;
             for (QDirIterator it(sendHome.path(), {"*.tiff"}, QDir::Files, QDirIterator::Subdirectories);
                  it.hasNext();)
                 written << it.next();
             ASSERT_EQ(written.size(), 1) << qPrintable(written.join(", "));
             EXPECT_EQ((QFileInfo(written[0]).absolutePath() + "/").toStdString(),
                       exportFolder.toStdString());
         }},
        {"zero-byte file", [&] { m_pWindow->loadImage(empty); }, trText("CLoadThread", "Die Datei ist leer."),
         2, "empty.jpg", 0, nullptr},
        {"folder named like an image", [&] { m_pWindow->loadImage(folder); }, notAnImage, 2, "folder.jpg", 0,
         nullptr},
    };

    const QStringList before = uitest::FolderListing(m_dir.path());
    for (size_t i = 0; i < cases.size(); ++i) {
        const SCase& c = cases[i];
        SCOPED_TRACE(c.name);
        clearRecords();
        {
            uitest::Watchdog watchdog(c.name, 180s, {pipe, projectPipe, masterPipe, dataPipe});
            c.open();
            EXPECT_FALSE(watchdog.Expired()) << c.name << " blocked the window thread";
        }
        const auto said = reports(c.message, c.level);
        if (c.level < 0)
            EXPECT_EQ(s_Boxes, QStringList{c.message});
        else
            EXPECT_FALSE(said.empty()) << qPrintable(c.message);
        if (!said.empty() && !c.file.isEmpty()) {
            EXPECT_TRUE(said.front().text.startsWith(c.file + ": ")) << qPrintable(said.front().text);
        }
        CExposureSeries* series = m_pWindow->ExposureSeries();
        EXPECT_EQ(series ? series->Exposures().size() : 0u, c.images);
        if (c.check)
            c.check();
        EXPECT_TRUE(
            apptest::saveScreenshot(m_pWindow.get(), QString("hostile_%1_%2").arg(i).arg(formName())));
    }
    EXPECT_EQ(uitest::FolderListing(m_dir.path()), before) << "opening wrote into the folder";
}

// A floating-point picture of a ramp, with NaN and infinities in a few pixels where `invalid` is set and
// the values the loader puts there (0, and the brightest finite value) where it is not.
bool writeFloatPicture(const QString& path, FREE_IMAGE_FORMAT format, bool invalid) {
    const int w = 96, h = 64;
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGBF, w, h);
    if (!b)
        return false;
    const float brightest = 6.0f;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<float*>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = brightest * float(x + y + c) / float(w + h + 2);
    }
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (int k = 0; k < 12; ++k) {
        float* px = reinterpret_cast<float*>(FreeImage_GetScanLine(b, 5 * k % h)) + 3 * (7 * k % w);
        px[k % 3] = invalid ? (k % 3 == 0 ? inf : nan) : (k % 3 == 0 ? brightest : 0.f);
    }
    // the brightest finite sample of both pictures
    reinterpret_cast<float*>(FreeImage_GetScanLine(b, h - 1))[3 * (w - 1) + 2] = brightest;
    const bool saved = FreeImage_Save(format, b, QFile::encodeName(path).constData(), 0);
    FreeImage_Unload(b);
    return saved;
}

// A damaged file of any format (a JPEG cut at 30, 70 or 98 %, a TIFF, a BMP, a Targa, a 16-bit PPM, a
// PICT or a Photoshop file cut short, an 8-bit PCX file cut inside its palette, whether its decoder warns
// or says nothing, a PNG that ends early; alone or as one frame of a bracket) and floating-point files
// with NaN or infinity open as far as they can, and the user reads why in the progress window, which
// waits with its log open: the damaged file's message, the file that could not be loaded, or the number
// of invalid values replaced. The repaired picture keeps its finite values: it is the picture of the
// same file with NaN as 0 and infinity as its brightest value, not black.
TEST_P(HostileInputTest, DamagedAndInvalidFilesAreToldInTheProgressWindow) {
    m_bracket = writeBracket();
    QDir().mkpath(m_dir.filePath("corpus"));
    open();
    uitest::ProgressLogWatch watch;
    const QString damaged = trText("CLoadThread", "Die Bilddatei ist beschädigt oder unvollständig und wird "
                                                  "nicht als Referenzbild verwendet. Das Bild kann in der "
                                                  "Belichtungsreihe abgewählt werden.");
    const QString invalid = trText("CLoadThread", "Die Bilddatei enthält %1 ungültige Werte (keine Zahl oder "
                                                  "unendlich). Werte, die keine Zahl sind, wurden durch 0 "
                                                  "ersetzt, unendliche durch den größten gültigen Wert des "
                                                  "Bildes.")
                                .arg(12);
    const QString notLoaded = trText("IExposure", "Datei konnte nicht geladen werden.");
    const auto cutCopy = [&](const QString& source, int percent) {
        const QString path = corpus(QString("cut%1_%2").arg(percent).arg(QFileInfo(source).fileName()));
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(source, path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.resize(file.size() * percent / 100));
        return path;
    };
    // the bracket's pictures as other programs write them: TIFFs with their directory first, a PNG and a
    // run-length coded Photoshop file
    const std::vector<testimg::Image16> pictures =
        testimg::renderBracket(testimg::evRampScene(640, 480, uitest::kBands, 0.004f), {-2.0f, 0.0f, 2.0f});
    const auto writeFile = [&](const QString& name, const QByteArray& bytes) {
        QFile file(corpus(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return corpus(name);
    };
    QStringList tiffs;
    for (size_t i = 0; i < pictures.size(); ++i)
        tiffs << writeFile(QString("IMG_%1.tif").arg(i + 1), testimg::tiffDirectoryFirst(pictures[i]));
    const QString png = corpus("IMG_2.png");
    ASSERT_TRUE(testimg::writeImage8(QFile::encodeName(png), pictures[1], FIF_PNG));
    const QString psd = writeFile("IMG_2.psd", testimg::psdFile(pictures[1], true));
    // decoded without a word however short they are
    const QString rawPsd = writeFile("IMG_2_raw.psd", testimg::psdFile(pictures[1], false));
    const QString bmp = corpus("IMG_2.bmp");
    ASSERT_TRUE(testimg::writeImage8(QFile::encodeName(bmp), pictures[1], FIF_BMP));
    const QString tga = writeFile("IMG_2.tga", testimg::targaFile(pictures[1], false));
    QStringList ppms;
    for (size_t i = 0; i < pictures.size(); ++i)
        ppms << writeFile(QString("IMG_%1.ppm").arg(i + 1), testimg::pnmFile(pictures[i], '6', true));
    const auto masterPicture = [&] {
        const CExposure* master = m_pWindow->ExposureSeries()->GetMaster();
        const unsigned short* b = master->GetBuffer();
        return std::vector<unsigned short>(b, b + size_t(master->GetWidth()) * master->GetHeight() * 3);
    };

    struct SCase {
        QString name;
        QStringList files;
        QString said; // the line the window shows, after "file: "
    };
    std::vector<SCase> cases;
    for (const int percent : {30, 70, 98})
        cases.push_back(
            {QString("JPEG cut at %1 %").arg(percent), {cutCopy(m_bracket[1], percent)}, damaged});
    cases.push_back(
        {"one frame of a bracket cut", {m_bracket[0], cutCopy(m_bracket[2], 70), m_bracket[1]}, damaged});
    cases.push_back({"TIFF cut at 60 %", {cutCopy(tiffs[1], 60)}, damaged});
    cases.push_back(
        {"one TIFF frame of a bracket cut", {tiffs[0], cutCopy(tiffs[2], 60), tiffs[1]}, damaged});
    cases.push_back({"PNG cut at 80 %", {cutCopy(png, 80)}, notLoaded});
    cases.push_back({"Photoshop file cut at 40 %", {cutCopy(psd, 40)}, notLoaded});
    cases.push_back(
        {"one Photoshop frame of a bracket cut", {tiffs[0], cutCopy(psd, 40), tiffs[2]}, notLoaded});
    cases.push_back({"raw Photoshop file cut at 60 %", {cutCopy(rawPsd, 60)}, damaged});
    cases.push_back({"BMP cut at 60 %", {cutCopy(bmp, 60)}, damaged});
    cases.push_back({"Targa cut at 60 %", {cutCopy(tga, 60)}, damaged});
    cases.push_back(
        {"one 16-bit PPM frame of a bracket cut", {ppms[0], cutCopy(ppms[1], 60), ppms[2]}, damaged});
    cases.push_back({"PICT cut at 60 %",
                     {cutCopy(writeFile("IMG_2.pict", testimg::pictFile(pictures[1])), 60)},
                     damaged});
    const QByteArray pcx = testimg::pcxPaletteFile(pictures[1]);
    cases.push_back({"8-bit PCX cut inside its palette",
                     {writeFile("IMG_2_cut_palette.pcx", pcx.left(pcx.size() - 400))},
                     damaged});
    for (const auto& [name, format] :
         {std::pair{"invalid.pfm", FIF_PFM}, std::pair{"invalid.tif", FIF_TIFF}}) {
        ASSERT_TRUE(writeFloatPicture(corpus(name), format, true));
        cases.push_back({name, {corpus(name)}, invalid});
    }
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        watch.Clear();
        watch.GrabNextAs(QString("hostile_told_%1_%2").arg(&c - cases.data()).arg(formName()));
        clearRecords();
        if (c.files.size() == 1)
            m_pWindow->loadImage(c.files[0]);
        else
            m_pWindow->loadExposureLatitude(c.files);
        // a picture that opens at all opens with its series; one that cannot be loaded leaves none alone
        ASSERT_EQ(m_pWindow->ExposureSeries() != nullptr, c.files.size() > 1 || c.said != notLoaded);
        const QString damagedFile = QFileInfo(c.files.size() == 1 ? c.files[0] : c.files[1]).fileName();
        EXPECT_TRUE(watch.Showed(damagedFile + ": " + c.said)) << watch.Logs().join("\n---\n").toStdString();
        EXPECT_EQ(reports(c.said).size(), 1u) << "said once";
    }

    // the repaired picture is the picture of the file written with the replacements
    for (const auto& [name, format] :
         {std::pair{"invalid.pfm", FIF_PFM}, std::pair{"invalid.tif", FIF_TIFF}}) {
        SCOPED_TRACE(name);
        const QString repaired = corpus(QString("repaired.") + QFileInfo(name).suffix());
        ASSERT_TRUE(writeFloatPicture(repaired, format, false));
        m_pWindow->loadImage(corpus(name));
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        const std::vector<unsigned short> opened = masterPicture();
        m_pWindow->loadImage(repaired);
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        EXPECT_EQ(opened, masterPicture());
        EXPECT_GT(*std::max_element(opened.begin(), opened.end()), 30000) << "not a black picture";
    }
}

// A project whose data folder holds a copy of one of the user's presets with 100,000 operators (made by
// hand, or by another program): the preset takes the first 1000, and the user reads in the project's
// progress window what was left out.
TEST_P(HostileInputTest, APresetCopyBeyondTheLimitIsToldWhenTheProjectOpens) {
    const QString own = lumivo::userFolder() + "pp_vu_000000.ini";
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(testimg::presetText("Mein Look", 4711, 3)), 0);
    }
    m_bracket = writeBracket();
    QDir().mkpath(m_dir.filePath("corpus"));
    open();
    const QString project = saveBracketProject("huge preset");
    {
        QFile copy(projectfile::DataFolderOf(project) + "/pp_vu_000000.ini");
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        ASSERT_GT(copy.write(testimg::presetText("Mein Look", 4711, 100000)), 0);
    }
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs("hostile_preset_copy_" + formName());
    m_pWindow->openProject(project);
    QFile::remove(own);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    const QString cut =
        trText("CPostProcessing", "Die Presetdatei enthält %1 Operatoren, ein Preset fasst höchstens "
                                  "%2. Die übrigen %3 wurden nicht gelesen.")
            .arg(100000)
            .arg(1000)
            .arg(99000);
    EXPECT_TRUE(watch.Showed("Mein Look: " + cut)) << watch.Logs().join("\n---\n").toStdString();
    HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
    HDRPresetGroupBox* tile = dock->GetPresetGroupBox(unsigned(dock->GetPresetCount() - 1));
    ASSERT_EQ(tile->FileName(), "pp_vu_000000.ini");
    EXPECT_EQ(tile->m_pPostProcessing->m_Operators.size(), 1000);
    EXPECT_TRUE(tile->m_pResetButton->isEnabled()) << "the project's version of the preset";
}

// A project whose series size is negative, no number or missing holds no series that can be read: it
// opens as an empty document, and the user reads why in the project's progress window.
TEST_P(HostileInputTest, AProjectWithoutAReadableSeriesSaysSo) {
    m_bracket = writeBracket();
    QDir().mkpath(m_dir.filePath("corpus"));
    open();
    const QString project = saveBracketProject("sizes");
    m_pWindow->newProject();
    const QString noSeries = trText("CExposureSeries", "Das Projekt enthält keine lesbare Belichtungsreihe.");
    uitest::ProgressLogWatch watch;
    for (const char* size : {"-2", "drei", ""}) {
        SCOPED_TRACE(size);
        {
            QSettings s(project, QSettings::IniFormat);
            if (*size)
                s.setValue("ExposureSeries/Size", size);
            else
                s.remove("ExposureSeries/Size");
        }
        watch.Clear();
        watch.GrabNextAs(QString("hostile_no_series_%1_%2").arg(*size ? size : "missing").arg(formName()));
        m_pWindow->openProject(project);
        EXPECT_EQ(m_pWindow->ExposureSeries(), nullptr);
        EXPECT_TRUE(watch.Showed(noSeries)) << watch.Logs().join("\n---\n").toStdString();
        EXPECT_TRUE(s_Boxes.isEmpty());
    }
}

// A copy of a preset in a project's data folder that cannot be read is named, by its look's name, in the
// project's progress window, and the preset's tile keeps the preset of its own file.
TEST_P(HostileInputTest, AnUnreadablePresetCopyIsNamedAndLeavesItsTileAsItWas) {
    m_bracket = writeBracket();
    QDir().mkpath(m_dir.filePath("corpus"));
    open();
    const QString project = saveBracketProject("unreadable preset");
    HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
    HDRPresetGroupBox* tile = dock->GetPresetGroupBox(1);
    const QString title = tile->title();
    const QVector<SOperator> operators = tile->m_pPostProcessing->m_Operators;
    ASSERT_FALSE(operators.isEmpty());
    const QString copy = tile->FileName();
    {
        QFile file(projectfile::DataFolderOf(project) + "/" + copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write("[Operator_000\nKernel=MP_calcPixelSharpen\n"), 0); // a group never closed
    }
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs("hostile_unreadable_preset_" + formName());
    m_pWindow->openProject(project);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    const QString unreadable = trText("CPostProcessing", "Die Presetdatei konnte nicht gelesen werden.");
    // named as the user knows the look, by its tile's name
    const QString name = tile->m_pPostProcessing->GetDisplayName();
    EXPECT_TRUE(watch.Showed(lumivo::labelled(name, unreadable))) << watch.Logs().join("\n---\n").toStdString();
    EXPECT_EQ(tile->title(), title);
    EXPECT_EQ(tile->m_pPostProcessing->m_Operators.size(), operators.size());
    EXPECT_FALSE(tile->m_pResetButton->isEnabled()) << "the tile holds its own file's preset";
}

// Texts of ten million characters in a user preset (its name), a project (an image's name) and the
// options (the results folder): each reaches the window cut to what a name or a path can be, beginning as
// the file's text begins.
TEST_P(HostileInputTest, TextsOfTenMillionCharactersReachTheWindowCut) {
    QString huge;
    huge.reserve(10'000'000);
    while (huge.size() < 10'000'000)
        huge += QStringLiteral("0123456789");
    const QString preset = lumivo::userFolder() + "pp_vu_000000.ini";
    {
        QFile file(preset);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(testimg::presetHeader(huge, 4711) + testimg::presetOperator(0)), 0);
    }
    const QString folder = "/fotos/" + huge;
    QSettings(lumivo::userFolder() + "options.ini", QSettings::IniFormat).setValue("paths/results", folder);
    m_bracket = writeBracket();
    QDir().mkpath(m_dir.filePath("corpus"));
    open();
    const QString project = saveBracketProject("long names");
    setExposureKeys(project, [&](QSettings& s, int i) {
        s.setValue(QString::asprintf("Exposure%04d/FileName", i), huge);
    });
    m_pWindow->openProject(project);
    QFile::remove(preset);
    QFile::remove(lumivo::userFolder() + "options.ini");
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);

    HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
    HDRPresetGroupBox* tile = dock->GetPresetGroupBox(unsigned(dock->GetPresetCount() - 1));
    ASSERT_EQ(tile->FileName(), "pp_vu_000000.ini");
    struct SCase {
        const char* where;
        QString shown, text;
        int bound;
    };
    const SCase cases[] = {
        {"the user preset's tile", tile->title(), huge, 256},
        {"the first image's row", m_pWindow->m_pExposureSeriesDock->Row(0)->title(), huge, 256},
        {"the options' results folder", m_pWindow->m_pOptionsWindow->m_pPaths[3]->text(), folder, 4096},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_TRUE(c.shown.endsWith(c.text.left(c.bound))) << qPrintable(c.shown.left(300));
        EXPECT_LE(c.shown.size(), c.bound + 20) << "the whole text";
    }
    m_pWindow->resize(1200, 800);
    m_pWindow->show();
    m_pWindow->updateDockWidgets(HDRMainWindow::DOCK_PRESETS);
    dock->ScrollToEnd();
    EXPECT_TRUE(apptest::saveScreenshot(dock, "hostile_long_names_presets_" + formName()));
}

INSTANTIATE_TEST_SUITE_P(BothForms, HostileInputTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
