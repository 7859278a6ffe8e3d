// Files the loader refuses before the image library decodes them, or that the decoder helper stops on,
// through every road a picture takes into the program: a bracket, a single image, a batch run and the
// series browser. Each road names the file with the cause the bracket load gives, and the sound frames
// beside it load.
#include "batch_fixture.h"

#include "batchrules.h"
#include "crashers.h"
#include "imageloader.h"
#include "loadtext.h"
#include "otherfiles.h"
#include "progresswatch.h"
#include "stoppinghelper.h"

#include <QFileInfo>
#include <QTimer>

#include <mutex>

#include <signal.h>
#include <sys/stat.h>

using lumivo::trLoad;

namespace {

QString notLoaded() { return QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."); }

std::mutex s_ErrorLock;
QStringList s_Errors; // the error lines the progress windows showed, oldest first
QStringList s_Shown;  // every line they showed, oldest first

class RefusedFilesTest : public batchtest::BatchTest {
  protected:
    void SetUp() override {
        BatchTest::SetUp();
        MP_UI_SetAskForSaveProjectMode(0); // each open drops the document before it without a question
        clearErrors();
        HDRProgressWindow::SetShownTap([](const SMessage& m) {
            std::lock_guard<std::mutex> guard(s_ErrorLock);
            if (m.level == PROGRESS_ERROR)
                s_Errors << m.text;
            s_Shown << m.text;
        });
    }
    static void clearErrors() {
        std::lock_guard<std::mutex> guard(s_ErrorLock);
        s_Errors.clear();
        s_Shown.clear();
    }
    /// How often the progress windows showed the line since the last clear, at any level.
    static int timesShown(const QString& line) {
        std::lock_guard<std::mutex> guard(s_ErrorLock);
        return int(s_Shown.count(line));
    }
    /// Two sound frames of a bracket (-2 and 0 EV) in the folder; their paths.
    QStringList soundFrames(const QString& folder) {
        writeScene(m_dir.filePath(folder), 29, {"A.jpg", "B.jpg"});
        return {m_dir.filePath(folder + "/A.jpg"), m_dir.filePath(folder + "/B.jpg")};
    }
    /// The error lines the progress windows showed about the file since the last clear, the plain
    /// "could not be loaded" aside.
    static QStringList causesShown(const QString& name) {
        std::lock_guard<std::mutex> guard(s_ErrorLock);
        QStringList causes;
        for (const QString& line : std::as_const(s_Errors))
            if (line.startsWith(name + ": ") && line != name + ": " + notLoaded())
                causes << line;
        return causes;
    }
    /// Runs the batch over the card's single images (the sound picture C.jpg among them) into the target;
    /// the run's log as the photographer read it (empty when the run did not wait to be read).
    QString batchRunLog(const QString& card, const QString& target, const QString& shotName) {
        uitest::ProgressLogWatch watch;
        watch.GrabNextAs(shot(shotName));
        inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
            singlesFromTo(window, card, target);
            EXPECT_EQ(titles(), QStringList{"C"});
            runToEnd(window);
        });
        EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{"C.jpg"});
        EXPECT_EQ(watch.Logs().size(), 1) << "the run waited for the photographer";
        return watch.Logs().value(0);
    }
    /// Opens the file between the two sound frames as a bracket; the lines shown about it. Nothing is
    /// prepared of a file that gave no picture: only the sound frames are said to be.
    QStringList bracketCauses(const QStringList& sound, const QString& file) {
        clearErrors();
        m_pWindow->loadExposureLatitude({sound[0], file, sound[1]});
        QStringList loaded;
        if (const CExposureSeries* series = m_pWindow->ExposureSeries())
            for (const CExposure* exposure : series->Exposures())
                loaded << exposure->GetFilePath();
        EXPECT_TRUE(loaded.contains(sound[0]) && loaded.contains(sound[1])) << "the sound frames load";
        EXPECT_FALSE(loaded.contains(file));
        const QString preparing = QCoreApplication::translate("CExposureSeries", "Bild wird vorbereitet");
        for (const QString& frame : sound)
            EXPECT_EQ(timesShown(QFileInfo(frame).fileName() + ": " + preparing), 1);
        EXPECT_EQ(timesShown(QFileInfo(file).fileName() + ": " + preparing), 0);
        return causesShown(QFileInfo(file).fileName());
    }
};

// Files the project's checks refuse unread, made by the project's own generators: a Photoshop file cut
// inside its rows, one whose first row is coded a byte short, one cut inside its sections, a PICT file
// whose opcode length leads back, and an empty file, of which no decoder helper is asked anything (every
// start of one is noted). Each of them is named with its cause on every road: between two sound frames of a
// bracket, alone as a single image, in a batch run's log and in the series browser's log.
TEST_P(RefusedFilesTest, AFileRefusedUnreadIsNamedWithItsCauseOnEveryRoad) {
    const testimg::Image16 picture =
        testimg::renderBracket(testimg::texturedScene(300, 200, 5), {0.0f}).front();
    const QByteArray psd = testimg::psdFile(picture, true);
    QByteArray misfit = psd;
    // the first entry of the rows' length table (after the header and three empty sections): a byte short
    const int packets = (picture.width + 127) / 128;
    misfit[40] = char((picture.width + packets - 1) >> 8);
    misfit[41] = char((picture.width + packets - 1) & 0xFF);
    const struct {
        QString name;
        QByteArray bytes;
        QString cause;
    } files[] = {
        {"cut_rows.psd", psd.left(psd.size() * 2 / 5),
         trLoad("Die Bilddatei ist beschädigt: Sie endet vor dem Ende ihrer Bildzeilen.")},
        {"short_row.psd", misfit,
         trLoad("Die Bilddatei ist beschädigt: Eine ihrer Bildzeilen passt nicht zur Breite ihres Bildes.")},
        {"cut_sections.psd", psd.left(30),
         trLoad("Die Bilddatei ist beschädigt: Sie endet in der Beschreibung ihres Bildes.")},
        {"leads_back.pct", testimg::pictFile(picture, testimg::PictFault::LengthLeadsBack),
         trLoad("Die Bilddatei ist beschädigt: Eine Längenangabe in ihr zeigt vor die Stelle zurück, an der "
                "sie steht.")},
        {"empty.jpg", QByteArray(), trLoad("Die Datei ist leer.")},
    };
    SHelperInUse noted{decodeapart::SetHelperForTest(stoppinghelper::Write(m_dir.path()))};
    const QStringList sound = soundFrames("sound");
    const QString card = m_dir.filePath("card"), target = m_dir.filePath("out");
    QDir().mkpath(target);
    writeScene(card, 41, {"C.jpg"});
    for (const auto& f : files) {
        writeBytes(m_dir.filePath(f.name), f.bytes);
        writeBytes(card + "/" + f.name, f.bytes);
    }
    open();
    for (const auto& f : files) {
        SCOPED_TRACE(f.name.toStdString());
        const QString line = f.name + ": " + f.cause;
        EXPECT_EQ(bracketCauses(sound, m_dir.filePath(f.name)), QStringList{line}) << "in a bracket";
        clearErrors();
        m_pWindow->loadImage(m_dir.filePath(f.name));
        EXPECT_EQ(causesShown(f.name), QStringList{line}) << "as a single image";
    }
    const QString run = batchRunLog(card, target, "refused_files_batch_run");
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs(shot("refused_files_browser"));
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        choose(window->m_pSourceButton, card);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !watch.Logs().isEmpty(); }, 60000));
    });
    ASSERT_EQ(watch.Logs().size(), 1) << "the browser told of the files it left out";
    const QString browsed = watch.Logs().first();
    for (const auto& f : files) {
        const QString line = f.name + ": " + f.cause;
        EXPECT_EQ(run.count(line), 1) << line.toStdString() << "\n" << run.toStdString();
        EXPECT_EQ(browsed.count(line), 1) << line.toStdString() << "\n" << browsed.toStdString();
        EXPECT_FALSE(run.contains(f.name + ": " + notLoaded())) << run.toStdString();
    }
    QFile starts(m_dir.filePath("starts.log"));
    ASSERT_TRUE(starts.open(QIODevice::ReadOnly)) << "helpers were started for the sound pictures";
    const QByteArray started = starts.readAll();
    EXPECT_FALSE(started.contains("empty.jpg")) << started.toStdString();
}

// Every file of the shared crasher folder (found by fuzzing the loader; each took the program down) in a
// folder of single images: the batch run's log names each of them that has a batch ending with the very lines
// the bracket load shows for it between two sound frames, and the sound picture becomes a result. One the
// folder's list marks as a sound picture opens as a single image without a line about it.
TEST_P(RefusedFilesTest, EachCrasherIsNamedInTheBatchLogWithTheCauseTheBracketGives) {
    const QDir crashers(QStringLiteral(LUMIVO_SOURCE_DIR "/../shared/crashers"));
    const QStringList soundPictures = testimg::soundCrashers(crashers);
    QStringList names = testimg::crasherFiles(crashers);
    if (names.isEmpty())
        GTEST_SKIP() << "no crasher files in " << crashers.absolutePath().toStdString();
    const QStringList sound = soundFrames("sound");
    open();
    for (const QString& name : soundPictures) {
        SCOPED_TRACE(name.toStdString());
        clearErrors();
        m_pWindow->loadImage(crashers.filePath(name));
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        QStringList loaded;
        for (const CExposure* exposure : m_pWindow->ExposureSeries()->Exposures())
            loaded << exposure->GetFilePath();
        EXPECT_EQ(loaded.value(0), crashers.filePath(name)) << "it opens as a picture";
        EXPECT_TRUE(causesShown(name).isEmpty()) << causesShown(name).join('\n').toStdString();
        names.removeAll(name);
    }
    const QString card = m_dir.filePath("card"), target = m_dir.filePath("out");
    QDir().mkpath(target);
    writeScene(card, 41, {"C.jpg"});
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(crashers.filePath(name), card + "/" + name));
    std::map<QString, QStringList> bracket;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        bracket[name] = bracketCauses(sound, card + "/" + name);
        EXPECT_FALSE(bracket[name].isEmpty()) << "the bracket names the cause";
    }
    const QString run = batchRunLog(card, target, "crashers_batch_run");
    for (const QString& name : names) {
        if (!batchrules::IsBatchImagePath(name))
            continue; // an ending the batch does not take (".psb"): not read, so not named
        for (const QString& line : bracket[name])
            EXPECT_EQ(run.count(line), 1) << line.toStdString() << "\n" << run.toStdString();
        EXPECT_FALSE(run.contains(name + ": " + notLoaded())) << run.toStdString();
    }
}

// A picture the image library dies on (here its decoder helper ends by a signal for "crash.png" and decodes
// the rest) gives no picture: between two sound frames and in a batch run's log it is named as a damaged
// file that cannot be read, with what stopped the library, not as a picture that stays in its series to be
// deselected there.
TEST_P(RefusedFilesTest, APictureTheLibraryDiesOnIsToldAsUnreadableWithTheCause) {
    const QStringList sound = soundFrames("sound");
    const QString card = m_dir.filePath("card"), target = m_dir.filePath("out");
    QDir().mkpath(target);
    writeScene(card, 41, {"C.jpg"});
    const testimg::Image16 picture =
        testimg::renderBracket(testimg::texturedScene(600, 500, 9), {0.0f}).front();
    ASSERT_TRUE(testimg::writeImage8(QFile::encodeName(card + "/crash.png"), picture, FIF_PNG));
    const auto helping = helperDyingOn("crash.png");
    open();
    const QString line =
        "crash.png: " +
        trLoad("Die Bilddatei ist beschädigt oder unvollständig und kann nicht gelesen werden.") + " " +
        trLoad("Die Bildbibliothek ist bei dieser Datei abgestürzt (Signal %1).").arg(11);
    EXPECT_EQ(bracketCauses(sound, card + "/crash.png"), QStringList{line});
    const QString run = batchRunLog(card, target, "stopped_file_batch_run");
    EXPECT_EQ(run.count(line), 1) << run.toStdString();
    EXPECT_FALSE(run.contains(CLoadThread::DamagedText())) << run.toStdString();
}

// The batch's load runs the checks of the window's load: a picture larger than the memory can hold, and
// one whose header the library gives up on when it is read alone (read in a helper, as the window's load
// reads the header of a file whose own header the program does not read), are named in the batch run's log
// with the very line the bracket load shows for each between two sound frames.
TEST_P(RefusedFilesTest, TheBatchRefusesAFileWithTheCauseTheWindowsLoadGives) {
    const QStringList sound = soundFrames("sound");
    const QString card = m_dir.filePath("card"), target = m_dir.filePath("out");
    QDir().mkpath(target);
    writeScene(card, 41, {"C.jpg"});
    writeScene(card, 43, {"too_large.jpg"}, 1600, 1200);
    const testimg::Image16 picture =
        testimg::renderBracket(testimg::texturedScene(600, 500, 9), {0.0f}).front();
    ASSERT_TRUE(testimg::writeImage8(QFile::encodeName(card + "/header.png"), picture, FIF_PNG));
    // the helper gives up on header.png's header alone, and decodes the whole file as the real one does
    const QString helper = m_dir.filePath("helper");
    writeBytes(helper, "#!/bin/sh\ncase \"$1\" in */header.png) [ \"$3\" = " +
                           QByteArray::number(FIF_LOAD_NOPIXELS) + " ] && exit 3;; esac\nexec \"" +
                           QFile::encodeName(decodeapart::HelperPath()) + "\" \"$@\"\n");
    ASSERT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
    SHelperInUse guard{decodeapart::SetHelperForTest(helper)};
    // a machine whose memory holds the sound pictures (600 x 500) and not the large one
    const struct SSmallMachine {
        SSmallMachine() {
            CImageLoader::SetAvailableMemoryForTest(CImageLoader::MemoryNeeded(1000, 1000, 24));
        }
        ~SSmallMachine() { CImageLoader::SetAvailableMemoryForTest(0.0); }
    } small;
    const struct {
        QString name, cause;
    } files[] = {
        {"too_large.jpg", trLoad("Bild ist zu groß für den verfügbaren Arbeitsspeicher")},
        {"header.png",
         CLoadThread::StoppedText(
             trLoad("Die Bildbibliothek hat bei dieser Datei aufgegeben (Rückgabewert %1).").arg(3))},
    };
    open();
    for (const auto& f : files)
        EXPECT_EQ(bracketCauses(sound, card + "/" + f.name), QStringList{f.name + ": " + f.cause});
    const QString run = batchRunLog(card, target, "refused_by_admission_batch_run");
    for (const auto& f : files)
        EXPECT_EQ(run.count(f.name + ": " + f.cause), 1) << f.name.toStdString() << "\n" << run.toStdString();
}

// Without a decoder helper to start, every file of a load fails alike, through no fault of its own: the
// series browser's log says so once for its folder, as the window's load says it once for its bracket,
// and names no file with it.
TEST_P(RefusedFilesTest, AHelperThatCannotBeStartedIsToldOnceByTheBatchAsByTheWindow) {
    const QString card = m_dir.filePath("card");
    const QStringList names = {"A.jpg", "B.jpg", "C.jpg"};
    writeScene(card, 47, names);
    open();
    SHelperInUse guard{decodeapart::SetHelperForTest(m_dir.filePath("no helper"))};
    const QString missing =
        trLoad("Der Bilddecoder (%1) konnte nicht gestartet werden.").arg(decodeapart::HelperPath());
    clearErrors();
    m_pWindow->loadExposureLatitude({card + "/A.jpg", card + "/B.jpg", card + "/C.jpg"});
    EXPECT_EQ(timesShown(missing), 1) << "by the window's load";
    uitest::ProgressLogWatch watch;
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        choose(window->m_pSourceButton, card);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !watch.Logs().isEmpty(); }, 60000));
        EXPECT_TRUE(titles().isEmpty());
    });
    ASSERT_EQ(watch.Logs().size(), 1);
    const QString log = watch.Logs().first();
    EXPECT_EQ(log.count(missing), 1) << log.toStdString();
    for (const QString& name : names)
        EXPECT_FALSE(log.contains(name)) << log.toStdString();
}

// A picture the program is started with, whose decoder helper hangs while it reads the header: the main
// window is built without reading a file, and once it is shown the file loads on the road of every open.
// While the helper hangs, the window takes its events (a timer of its own fires) and is shown, with the
// load's progress window over it; only then is the helper let go, here ending without a picture, and the
// file is named with that cause. Before, the window was built only after the helper's whole time, with a
// splash that held still.
TEST_P(RefusedFilesTest, TheStartAnswersWhileAHelperWorksOnAFileItWasStartedWith) {
    writeScene(m_dir.filePath("card"), 31, {"hangs.jpg"});
    const QString hangs = m_dir.filePath("card/hangs.jpg");
    const QString started = m_dir.filePath("helper.pid"), release = m_dir.filePath("release");
    const QString helper = m_dir.filePath("helper");
    const QByteArray pid = "\"" + QFile::encodeName(started), gone = "\"" + QFile::encodeName(release) + "\"";
    writeBytes(helper, "#!/bin/sh\ncase \"$1\" in */hangs.jpg) echo $$ > " + pid + ".part\"; mv " + pid +
                           ".part\" " + pid + "\"; while [ ! -e " + gone + " ]; do sleep 0.02; done; exit 3;; " +
                           "esac\nexec \"" + QFile::encodeName(decodeapart::HelperPath()) + "\" \"$@\"\n");
    ASSERT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
    SHelperInUse guard{decodeapart::SetHelperForTest(helper)};

    struct SSeen {
        bool answered = false;      // the window's timer fired while the helper worked
        bool windowShown = false;   // then
        bool progressShown = false; // then
    } seen;
    const auto helperWorks = [&started] {
        QFile file(started);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const pid_t process = pid_t(file.readAll().trimmed().toInt());
        return process > 0 && ::kill(process, 0) == 0;
    };
    QTimer photographer;
    QObject::connect(&photographer, &QTimer::timeout, [&] {
        if (seen.answered || !helperWorks())
            return;
        seen.answered = true;
        seen.windowShown = m_pWindow && m_pWindow->isVisible();
        HDRProgressThread* service = HDRProgressThread::Instance();
        seen.progressShown = service && service->Window() && service->Window()->isVisible();
        writeBytes(release, "");
    });
    photographer.start(10);

    m_pWindow = std::make_unique<HDRMainWindow>(-1, QStringList{hangs});
    EXPECT_FALSE(QFileInfo::exists(started)) << "the file was read before the window was shown";
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pWindow->BuildsDocument(); }, 120000));
    photographer.stop();
    EXPECT_TRUE(seen.answered) << "the window took no event while the helper worked";
    EXPECT_TRUE(seen.windowShown);
    EXPECT_TRUE(seen.progressShown);
    const QString cause = CLoadThread::StoppedText(
        trLoad("Die Bildbibliothek hat bei dieser Datei aufgegeben (Rückgabewert %1).").arg(3));
    EXPECT_EQ(causesShown("hangs.jpg"), QStringList{"hangs.jpg: " + cause});
    EXPECT_EQ(m_pWindow->ExposureSeries(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothForms, RefusedFilesTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
