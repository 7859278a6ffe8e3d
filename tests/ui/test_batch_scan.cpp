// The batch window's source road on real folders: named pipes among the images, the later form's own
// endings and log line, a search of the whole disk started by typing "/", and a decode that does not
// return. Each step that could block for good runs under a watchdog, so a hang fails instead of stopping
// the test run.
#include "batch_fixture.h"
#include "decodeapart.h"
#include "imageloader.h"
#include "labelledtext.h"
#include "progresswatch.h"
#include "watchdog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

class BatchScanTest : public batchtest::BatchTest {};

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_P(BatchScanTest, NamedPipesAmongTheImagesNeitherBlockNorCount) {
    const QString source = writeSingles("pipes", {"A.jpg", "B.jpg"});
    const QString target = m_dir.filePath("out");
    QDir().mkpath(target);
    QDir().mkpath(source + "/sub");
    // a Samsung RAW file (its content a JPEG, which the decoder recognises by itself)
    QFile::copy(source + "/B.jpg", source + "/sub/C.srw");
    const QStringList pipes = {source + "/pipe.jpg", source + "/sub/pipe.jpg"};
    for (const QString& pipe : pipes)
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    open();
    uitest::Watchdog watchdog("a batch over a folder with named pipes", std::chrono::seconds(180), pipes);
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        testing::internal::CaptureStdout();
        singlesFromTo(window, source, target);
        const std::string log = testing::internal::GetCapturedStdout();
        // the pipes are no files to the scan; the RAW ending is the later form's
        EXPECT_EQ(occurrences(log, "Batchfiles before Extension Filter: 3\n"), 1) << log;
        EXPECT_EQ(occurrences(log, later() ? "Batchfiles after Extension Filter: 3\n"
                                           : "Batchfiles after Extension Filter: 2\n"),
                  1)
            << log;
        EXPECT_EQ(occurrences(log, "LoadPath: " + source.toStdString() + "\n"), later() ? 1 : 0) << log;
        QStringList found = titles();
        found.sort();
        EXPECT_EQ(found, later() ? QStringList({"A", "B", "C"}) : QStringList({"A", "B"}));
        runToEnd(window);
    });
    EXPECT_FALSE(watchdog.Expired());
    QStringList written = QDir(target).entryList(QDir::Files);
    EXPECT_EQ(written, later() ? QStringList({"A.jpg", "B.jpg", "C.jpg"}) : QStringList({"A.jpg", "B.jpg"}));
    for (const QString& pipe : pipes) {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipes are left as they were";
    }
}

// A decode that does not return (a file that blocks its reader, a stalled network share): the test
// holds it on the load thread until the photographer has cancelled.
QSemaphore s_StuckReached, s_StuckRelease, s_StuckEnded;
std::atomic<bool> s_bHoldB{false};
std::atomic<QThread*> s_pStuck{nullptr}; // the load thread held, while it is
void holdB(QString const& path, bool started) {
    if (!path.endsWith("/B.jpg") || !s_bHoldB.load())
        return;
    if (!started) {
        s_StuckEnded.release();
        return;
    }
    s_pStuck = QThread::currentThread();
    s_StuckReached.release();
    s_StuckRelease.tryAcquire(1, 120000);
}

TEST_P(BatchScanTest, CancelDoesNotWaitForADecodeThatDoesNotReturn) {
    const QString source = writeSingles("stuck", {"A.jpg", "B.jpg"});
    for (QSemaphore* semaphore : {&s_StuckReached, &s_StuckRelease, &s_StuckEnded})
        semaphore->acquire(semaphore->available());
    s_bHoldB = true;
    struct SObserving {
        HDRBatchLoadThread::Observer before = HDRBatchLoadThread::SetObserver(&holdB);
        ~SObserving() {
            s_StuckRelease.release();
            HDRBatchLoadThread::SetObserver(before);
        }
    } observing;
    open();
    QPointer<QThread> stuck;
    {
        uitest::Watchdog watchdog("cancelling the batch window during a stuck decode",
                                  std::chrono::seconds(180));
        inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
            window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(1));
            m_folderAnswers << source;
            QTest::mouseClick(window->m_pSourceButton, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([] { return s_StuckReached.tryAcquire(); }, 60000));
            stuck = s_pStuck.load(); // it waits in the observer: not gone yet
            QTest::mouseClick(window->m_pCancelButton, Qt::LeftButton);
            EXPECT_FALSE(window->isVisible()) << "the window closed with the decode still under way";
        });
        EXPECT_FALSE(watchdog.Expired());
    }
    ASSERT_FALSE(stuck.isNull());
    // the decode returns at last; the thread left behind cleans up after itself (it goes once the
    // window's notice of its end, posted before its own clean-up, has been taken) and tells nobody
    s_StuckRelease.release();
    ASSERT_TRUE(QTest::qWaitFor([] { return s_StuckEnded.tryAcquire(); }, 60000));
    s_bHoldB = false;
    EXPECT_TRUE(QTest::qWaitFor([&stuck] { return stuck.isNull(); }, 60000))
        << "the thread left behind is gone";
    EXPECT_TRUE(batch()->m_BatchExposures.isEmpty());
    // and the folder loads as usual next time
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(1));
        choose(window->m_pSourceButton, source);
        EXPECT_EQ(titles(), QStringList({"A", "B"}));
    });
}

// Start pressed while the folder still loads (a decode held as a slow disk holds it): the run waits for
// the load, and the status line keeps saying what is under way instead of calling the series ready.
TEST_P(BatchScanTest, StartDuringALoadKeepsSayingWhatIsUnderWay) {
    const QString source = writeSingles("early", {"A.jpg", "B.jpg"}), target = m_dir.filePath("early_out");
    ASSERT_TRUE(QDir().mkpath(target));
    for (QSemaphore* semaphore : {&s_StuckReached, &s_StuckRelease, &s_StuckEnded})
        semaphore->acquire(semaphore->available());
    s_bHoldB = true;
    struct SObserving {
        HDRBatchLoadThread::Observer before = HDRBatchLoadThread::SetObserver(&holdB);
        ~SObserving() {
            s_StuckRelease.release();
            s_bHoldB = false;
            HDRBatchLoadThread::SetObserver(before);
        }
    } observing;
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(1));
        choose(window->m_pTargetButton, target);
        m_folderAnswers << source;
        QTest::mouseClick(window->m_pSourceButton, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([] { return s_StuckReached.tryAcquire(); }, 60000));
        const QString underWay = window->m_pStatusLabel->text();
        EXPECT_NE(underWay, QCoreApplication::translate("HDRBatchWindow",
                                                        "Belichtungsreihen anpassen oder Berechnung starten"));
        QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
        EXPECT_EQ(window->m_pStatusLabel->text(), underWay);
        s_StuckRelease.release();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->IsBusy() && titles().isEmpty(); }, 180000));
    });
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList({"A.jpg", "B.jpg"}));
}

TEST_P(BatchScanTest, TypedSlashIsSearchedAwayFromTheWindowAndDroppedForTheNextFolder) {
    const QString source = writeSingles("next", {"A.jpg", "B.jpg"});
    open();
    uitest::Watchdog watchdog("a search of the whole disk", std::chrono::seconds(180));
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        testing::internal::CaptureStdout();
        ASSERT_TRUE(window->m_pRecursiveCheckBox->isChecked());
        QTest::keyClicks(window->m_pSourcePathEdit, "/");
        // once the typing rests, "/" with every subfolder is searched, and the window says so
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->m_pProgressBar->maximum() == 0; }, 120000));
        EXPECT_EQ(
            window->m_pStatusLabel->text(),
            QCoreApplication::translate("HDRBatchWindow", "Der Quellordner wird nach Dateien durchsucht."));
        // the window answers meanwhile
        bool answered = false;
        QTimer::singleShot(20, window, [&] { answered = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 120000));
        // another folder: the search of "/" is given up, only the new folder's series come
        choose(window->m_pSourceButton, source);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(occurrences(log, "Batchfiles before Extension Filter: "), 1) << log;
        EXPECT_EQ(titles().size(), 2);
        EXPECT_EQ(window->m_pProgressBar->maximum(), 100);
    });
    EXPECT_FALSE(watchdog.Expired());
}

// A search with sub-folders over a card of the same bracket in "sub", "sub2" and the hidden ".hidden", with
// a named pipe called like a picture: the hidden folder is left out, each of the other folders gives its
// own series of three, and the pipe is named in the run's log. Chosen as the source itself, the hidden
// folder is searched.
TEST_P(BatchScanTest, SubFoldersGiveSeriesOfTheirOwnWithoutHiddenFoldersAndNameAPipe) {
    const QString source = m_dir.filePath("card"), target = m_dir.filePath("out");
    const QStringList names = {"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"};
    for (const char* folder : {"sub", "sub2", ".hidden"})
        writeScene(source + "/" + folder, 31, names);
    ASSERT_EQ(::mkfifo(QFile::encodeName(source + "/pipe.jpg").constData(), 0600), 0);
    QDir().mkpath(target);
    open();
    uitest::Watchdog watchdog("a batch over a card with a named pipe", std::chrono::seconds(180),
                              {source + "/pipe.jpg"});
    // each series by the folders of its pictures
    const auto seriesFolders = [this] {
        QStringList list;
        for (HDRBatchExposureWidget* box : batch()->m_BatchExposures) {
            if (!box || box->isHidden() || !box->Series())
                continue;
            QStringList folders;
            for (CExposure* exposure : box->Series()->Exposures())
                folders << QFileInfo(exposure->GetFilePath()).dir().dirName();
            list << folders.join(' ');
        }
        list.sort();
        return list;
    };
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        if (!window->m_pRecursiveCheckBox->isChecked())
            window->m_pRecursiveCheckBox->click();
        groupedFromTo(window, 0, source, target);
        EXPECT_EQ(seriesFolders(), QStringList({"sub sub sub", "sub2 sub2 sub2"}));
        apptest::saveScreenshot(window, shot("batch_sub_folders"));
        runToEnd(window);
        choose(window->m_pSourceButton, source + "/.hidden");
        EXPECT_EQ(seriesFolders(), QStringList({".hidden .hidden .hidden"}));
    });
    EXPECT_FALSE(watchdog.Expired());
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 2);
    const QString pipe =
        "pipe.jpg: " + QCoreApplication::translate("HDRBatchWindow", "Das ist keine reguläre Datei.");
    EXPECT_EQ(shown().count(pipe), 1) << shown().join("\n").toStdString();
}

// The load thread of "secret.jpg" reads as a user without the right to read it: the tests run as root,
// whom a file's mode does not stop. Its file-system identity is its own and is given back at its end.
void readAsNobody(QString const& path, bool started) {
    if (path.endsWith("/secret.jpg"))
        ::setfsuid(started ? 65534 : ::getuid());
}

// A folder of a bracket among entries that give no picture: a link that leads nowhere, a folder named
// like a picture, a picture nobody may read, a note named .jpg, and a picture cut at 30 %. The browser's
// log names every entry it leaves out with its cause, and the cut picture, which it lists, is named there
// and marked on its thumbnail.
TEST_P(BatchScanTest, TheBrowserNamesEveryEntryItLeavesOutAndMarksADamagedPicture) {
    const QString folder = writeBrackets(1);
    ASSERT_TRUE(QFile::link(m_dir.filePath("taken away.jpg"), folder + "/gone.jpg"));
    ASSERT_TRUE(QDir().mkpath(folder + "/x.jpg"));
    // the folders may be searched by everyone: only the picture itself is closed
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    writeScene(folder, 81, {"secret.jpg"});
    ASSERT_EQ(::chmod(QFile::encodeName(folder + "/secret.jpg").constData(), 0), 0);
    writeBytes(folder + "/note.jpg", "no picture, a note");
    writeScene(m_dir.filePath("whole"), 82, {"cut.jpg"});
    QFile whole(m_dir.filePath("whole/cut.jpg"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray jpeg = whole.readAll();
    writeBytes(folder + "/cut.jpg", jpeg.left(jpeg.size() * 3 / 10));
    struct SObserving {
        HDRBatchLoadThread::Observer before = HDRBatchLoadThread::SetObserver(&readAsNobody);
        ~SObserving() { HDRBatchLoadThread::SetObserver(before); }
    } observing;
    const auto tr = [](const char* text, int n = -1) {
        return QCoreApplication::translate("HDRBatchWindow", text, nullptr, n);
    };
    const QString damaged = CLoadThread::DamagedText();
    open();
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs(shot("browser_left_out_causes_log"));
    QString marked;
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        choose(window->m_pSourceButton, folder);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !watch.Logs().isEmpty(); }, 60000));
        for (HDRBatchExposureWidget* box : window->m_BatchExposures)
            for (int k = 0; box && k < box->Count(); ++k)
                if (box->Thumbnail(k)->property("damaged").toBool())
                    marked += box->Thumbnail(k)->toolTip();
        apptest::saveScreenshot(window, shot("browser_left_out_causes"));
    });
    EXPECT_TRUE(marked.contains("cut.jpg")) << "the cut picture is marked: " << marked.toStdString();
    EXPECT_TRUE(marked.contains(damaged.left(30))) << marked.toStdString();
    ASSERT_EQ(watch.Logs().size(), 1) << "the log waited for the photographer, once";
    const QString log = watch.Logs().first();
    for (const QString& line :
         {"gone.jpg: " + tr("Die Verknüpfung führt zu keiner Datei."),
          "x.jpg: " + tr("Das ist ein Ordner, keine Bilddatei."),
          "secret.jpg: " + lumivo::withSystemReason(tr("Die Datei kann nicht geöffnet werden"), EACCES),
          "note.jpg: " + tr("Der Inhalt der Datei ist kein Bild."), "cut.jpg: " + damaged,
          tr("Nicht in die Liste übernommen: %1.")
              .arg(tr("%n Bild(er) nicht lesbar", 2) + ", " + tr("%n Eintrag/Einträge ohne Bilddatei", 2))})
        EXPECT_EQ(log.count(line), 1) << line.toStdString() << "\n" << log.toStdString();
    EXPECT_FALSE(log.contains(QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden.")))
        << log.toStdString();
}

// A picture of the folder on which the image library dies (here: its decoder helper ends by a signal for
// "crash.jpg" and decodes the rest): the browser's log names it as damaged with the cause, once, and the
// bracket beside it is listed.
TEST_P(BatchScanTest, TheBrowserNamesAPictureTheLibraryDiedOnWithTheCause) {
    const QString folder = writeBrackets(1);
    writeScene(folder, 83, {"crash.jpg"});
    const auto helping = helperDyingOn("crash.jpg");
    open();
    uitest::ProgressLogWatch watch;
    int listed = 0;
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        choose(window->m_pSourceButton, folder);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !watch.Logs().isEmpty(); }, 60000));
        listed = int(titles().size());
    });
    EXPECT_EQ(listed, 1);
    ASSERT_EQ(watch.Logs().size(), 1);
    const QString line =
        "crash.jpg: " + CLoadThread::UnreadableText() + " " +
        QCoreApplication::translate("CLoadThread",
                                    "Die Bildbibliothek ist bei dieser Datei abgestürzt (Signal %1).")
            .arg(11);
    EXPECT_EQ(watch.Logs().first().count(line), 1) << watch.Logs().first().toStdString();
}

// A bracket among pictures the program refuses (damaged files that took it down once), many copies of one
// among them. The batch's status line counts them; the button beside it, clicked as the photographer
// does, opens a log that names each with its cause. The window does not grow with the list.
TEST_P(BatchScanTest, TheBatchNamesEachPictureItLeavesOutWithItsCause) {
    const QDir crashers(QStringLiteral(LUMIVO_SOURCE_DIR "/../shared/crashers"));
    const QStringList damaged = {"tga_header_only_17_bytes.tga", "pict_run_crosses_row_end.pct",
                                 "jpeg_exif_ifd0_65535_entries.jpg"};
    for (const QString& name : damaged)
        if (!crashers.exists(name))
            GTEST_SKIP() << "no " << name.toStdString() << " in " << crashers.absolutePath().toStdString();
    const QString folder = writeBrackets(1);
    QStringList leftOut = damaged;
    for (const QString& name : damaged)
        ASSERT_TRUE(QFile::copy(crashers.filePath(name), folder + "/" + name));
    // refused before any decode: a long list that costs little time
    for (int k = 1; k <= 30; ++k) {
        const QString copy = QString("exif_%1.jpg").arg(k, 2, 10, QChar('0'));
        ASSERT_TRUE(QFile::copy(crashers.filePath(damaged.last()), folder + "/" + copy));
        leftOut << copy;
    }
    const auto tr = [](const char* text, int n = -1) {
        return QCoreApplication::translate("HDRBatchWindow", text, nullptr, n);
    };
    const QString generic = QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden.");
    open();
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs(shot("batch_left_out_causes_log"));
    QString status;
    bool buttonShown = false;
    int grewBy = -1;
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(3));
        const int height = window->height();
        choose(window->m_pSourceButton, folder);
        QCoreApplication::processEvents();
        EXPECT_EQ(titles(), QStringList{"IMG_0001_2_3"});
        EXPECT_TRUE(watch.Logs().isEmpty()) << "a batch with series opens no log by itself";
        status = window->m_pStatusLabel->text();
        grewBy = window->height() - height;
        QPushButton* const button = window->findChild<QPushButton*>("m_pLeftOutButton");
        ASSERT_NE(button, nullptr);
        buttonShown = button->isVisible();
        apptest::saveScreenshot(window, shot("batch_left_out_causes"));
        if (buttonShown)
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              button->mapTo(window, button->rect().center()));
    });
    EXPECT_EQ(status, tr("Belichtungsreihen anpassen oder Berechnung starten. Nicht übernommen: %1")
                          .arg(tr("%n Bild(er) nicht lesbar", int(leftOut.size()))));
    EXPECT_TRUE(buttonShown) << "a button beside the status line names the files";
    EXPECT_EQ(grewBy, 0) << "the window keeps its size";
    ASSERT_EQ(watch.Logs().size(), 1) << "the click opened the log";
    const QStringList lines = watch.Logs().first().split('\n');
    for (const QString& name : std::as_const(leftOut)) {
        const QStringList named = lines.filter(QRegularExpression("^" + QRegularExpression::escape(name) + ": "));
        ASSERT_EQ(named.size(), 1) << name.toStdString() << "\n" << watch.Logs().first().toStdString();
        const QString cause = named.first().mid(name.size() + 2);
        EXPECT_GT(cause.size(), 10) << "named with its cause: " << named.first().toStdString();
        EXPECT_NE(cause, generic) << named.first().toStdString();
    }
    EXPECT_EQ(lines.filter(tr("Nicht in die Liste übernommen: %1.")
                               .arg(tr("%n Bild(er) nicht lesbar", int(leftOut.size()))))
                  .size(),
              1)
        << watch.Logs().first().toStdString();
    for (const char* picture : {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"})
        EXPECT_TRUE(lines.filter(picture).isEmpty()) << picture;
}

// The browser opens with the folder it showed last, without reading it: a big tree would keep it busy
// before the photographer can type. Return in the field reads the folder, and opens no folder chooser.
TEST_P(BatchScanTest, TheBrowserReadsItsLastFolderOnlyWhenAsked) {
    const QString folder = writeBrackets(1);
    open();
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        choose(window->m_pSourceButton, folder);
        EXPECT_EQ(titles().size(), 1);
    });
    int choosers = 0;
    HDRFileDialog::SetHook([&](SFileDialogRequest& request) {
        choosers += request.kind == SFileDialogRequest::CHOOSE_FOLDER ? 1 : 0;
        return QStringList();
    });
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        EXPECT_EQ(window->m_pSourcePathEdit->text(), folder);
        // nothing is read on opening, nor waits to be read (the rest the typing must take is a timer of
        // the window's, which its being busy counts): not after what the opening left to the event loop
        EXPECT_FALSE(window->IsBusy()) << "nothing is read on opening";
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->IsBusy());
        EXPECT_TRUE(window->m_sSourcePath.isEmpty()) << "no folder was taken as the source";
        EXPECT_TRUE(titles().isEmpty());
        window->m_pSourcePathEdit->setFocus();
        QTest::keyClick(window->m_pSourcePathEdit, Qt::Key_Return);
        waitIdle();
        EXPECT_EQ(titles().size(), 1) << "Return reads the folder";
        EXPECT_TRUE(window->isVisible());
        apptest::saveScreenshot(window, shot("browser_read_on_return"));
    });
    EXPECT_EQ(choosers, 0) << "no folder chooser over the window";
}

INSTANTIATE_TEST_SUITE_P(BothForms, BatchScanTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
