// A termination request (a logout, `kill -TERM`) as the running program receives it: a real signal to the
// test process while the main window is shown and another window waits in a loop of its own. The program
// must end: its event loop returns, no window stays open, and the photographer is asked at most once
// about unsaved work. A question, a save dialog or a save under way is left to the photographer: the
// program then ends, or stays, as the answer says.
#include "batch_fixture.h"

#include "decodeapart.h"
#include "hdraboutwindow.h"
#include "hdroptionswindow.h"
#include "imageloader.h"
#include "labelledtext.h"
#include "termination.h"
#include "ui_input.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <atomic>
#include <functional>
#include <csignal>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

using batchtest::BatchTest;

namespace {

// Only a program that does not end meets this bound; it then frees the loops itself, so the test fails
// instead of hanging, after at most this long for a case. A loaded machine merely takes longer to get
// there, a few seconds at most for the small brackets of these tests.
constexpr int kHangGuardMs = 30000;

class TerminationTest : public BatchTest {
  protected:
    /// Names of the windows still shown.
    static QStringList shownWindows() {
        QStringList shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shown << QString("%1 \"%2\"").arg(window->metaObject()->className(), window->windowTitle());
        return shown;
    }
    /// Frees every loop a program that does not end sits in, and ends the event loop with 99. A log that
    /// waits for "Fortfahren" is let go as the program's own end lets it go, whether its button shows.
    static void freeLoops() {
        HDRProgressThread::SetAutoContinue(true);
        HDRProgressThread::SetEnding(true);
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        QCoreApplication::exit(99);
    }
    struct SEnded {
        int code = -1;
        bool guarded = false;   // the program did not end: the guard freed its loops
        QStringList stillShown; // then, the windows it left shown
    };
    /// Runs the event loop with the photographer's poll until the program ends, then lets the request go
    /// and gives the folder choices their answers again.
    SEnded runUntilEnded(QTimer& poll, std::unique_ptr<lumivo::CTerminationRequest>& request) {
        SEnded ended;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&ended] {
            ended.guarded = true;
            ended.stillShown = shownWindows();
            freeLoops();
        });
        guard.start(kHangGuardMs);
        poll.start(20);
        ended.code = QCoreApplication::exec();
        poll.stop();
        request.reset();
        answerFolderChoices();
        return ended;
    }
    /// The bracket open as unsaved work in the shown window, its darkest exposure made synthetic from the
    /// master (no file read), as the exposures' panel asks the window to; that exposure.
    CExposure* openWithSyntheticDarkest(const QStringList& work) {
        openModified(work);
        m_pWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        CExposure* const exposure = m_pWindow->ExposureSeries()->Exposures().front();
        EXPECT_EQ(exposure->GetFilePath(), work.first());
        m_pWindow->syntheticExposure(exposure);
        EXPECT_TRUE(exposure->IsSynthetic());
        return exposure;
    }
    /// Sends the exposure back to its file, from the program's own loop as a click gives it, and runs that
    /// loop until `over` holds: 0 then. A program that never gets there lets the hanging helper go after
    /// the guard's time, and 99 comes back.
    int reloadUntil(CExposure* exposure, const std::function<bool()>& over,
                    const std::function<void()>& letGo) {
        QTimer::singleShot(0, m_pWindow.get(), [this, exposure] { m_pWindow->syntheticExposure(exposure); });
        QTimer poll, bound;
        QObject::connect(&poll, &QTimer::timeout, [&over] {
            if (over())
                QCoreApplication::exit(0);
        });
        QObject::connect(&bound, &QTimer::timeout, [&letGo] {
            letGo();
            QCoreApplication::exit(99);
        });
        poll.start(20);
        bound.setSingleShot(true);
        bound.start(kHangGuardMs);
        return QCoreApplication::exec();
    }
};

enum class EOpen { BrowserLog, QuestionBox, NameDialog, AboutWindow, Quit, Save };

// What the hooks of the photographer's answers need to see.
struct SAnswering {
    lumivo::CTerminationRequest* request = nullptr;
    int signalled = 0;
    bool signalInQuestion = false; // a request while the save question waits for its answer
    bool signalInDialog = false;   // a request while the save dialog waits for its answer
    QString saveTo;                // the save dialog's answer; empty: cancelled
    int saveDialogs = 0;
    QStringList* folderAnswers = nullptr;
};
SAnswering s_Answering;

/// The width of the picture the loader reads from the file; 0 when it gives none.
unsigned widthLoaded(const QString& path) {
    CImageLoader loader;
    loader.Enqueue(path, true);
    loader.Load();
    FIBITMAP* const bitmap = loader.GetBitmap(0);
    const unsigned width = bitmap ? FreeImage_GetWidth(bitmap) : 0u;
    if (bitmap)
        FreeImage_Unload(bitmap);
    return width;
}

/// A termination request as the system sends it; returns once the program has read it and waits.
void requestTermination() {
    ++s_Answering.signalled;
    ::kill(::getpid(), SIGTERM);
    const QDeadlineTimer bound(kHangGuardMs / 2);
    while (!s_Answering.request->Pending() && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QPushButton* answerWithRequest(HDRMessageBox* box) {
    if (uitest::isSaveQuestion(box) && s_Answering.signalInQuestion && s_Answering.signalled == 0)
        requestTermination();
    return uitest::answerQuestions(box);
}

QStringList answerDialogWithRequest(SFileDialogRequest& request) {
    if (request.kind == SFileDialogRequest::CHOOSE_FOLDER && !s_Answering.folderAnswers->isEmpty())
        return {s_Answering.folderAnswers->takeFirst()};
    if (request.kind != SFileDialogRequest::SAVE_FILE)
        return {};
    ++s_Answering.saveDialogs;
    if (s_Answering.signalInDialog && s_Answering.signalled == 0)
        requestTermination();
    return s_Answering.saveTo.isEmpty() ? QStringList() : QStringList{s_Answering.saveTo};
}

// The request while the series browser's log of the files it left out waits for "Fortfahren", while a
// question box of the program waits for its answer, while the dialog that asks a preset copy's name waits
// for it, while the about window is open over unsaved work,
// while the question of "Beenden" about unsaved work or its save dialog waits, and while a project is saved.
// What the photographer answers holds: "Abbrechen", or "Ja" with the save dialog cancelled, keeps the
// program as it was until a second request is answered "Nein"; a question box answered, a project saved
// end it without a question about the project just saved.
TEST_P(TerminationTest, ATerminationRequestEndsTheProgramAsThePhotographerAnswers) {
    struct SCase {
        const char* name;
        EOpen open;
        bool unsaved;
        int firstAnswer; // to the save question: 1 "Ja", 0 "Nein", -1 "Abbrechen"
        bool saves;      // the save dialog, if it is asked, names a place
        bool kept;       // the first answer keeps the program: a second request follows, answered "Nein"
        int asked;       // save questions asked in all
    };
    const SCase cases[] = {
        {"browser_log", EOpen::BrowserLog, false, 0, false, false, 0},
        {"question_box", EOpen::QuestionBox, false, 0, false, false, 0},
        {"name_dialog", EOpen::NameDialog, false, 0, false, false, 0},
        {"about_unsaved", EOpen::AboutWindow, true, 0, false, false, 1},
        {"about_unsaved_kept", EOpen::AboutWindow, true, -1, false, true, 2},
        {"quit_no", EOpen::Quit, true, 0, false, false, 1},
        {"quit_cancel", EOpen::Quit, true, -1, false, true, 2},
        {"quit_yes_dialog_cancelled", EOpen::Quit, true, 1, false, true, 2},
        {"quit_yes_saved", EOpen::Quit, true, 1, true, false, 1},
        {"save_under_way", EOpen::Save, true, 0, true, false, 0},
    };
    const QString thumbs = m_dir.filePath("thumbs");
    for (int k = 1; k <= 2; ++k)
        writeScene(thumbs, 80 + uint64_t(k), {QString("thumb_%1.jpg").arg(k)}, 320, 213);
    writeBytes(thumbs + "/note.jpg", "no picture, a note");
    const QStringList bracket = writeBracket("bracket", 200, 150);
    const QString project = m_dir.filePath("work.hdrLumivo");

    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::resetQuestions(c.firstAnswer);
        QFile::remove(lumivo::userFolder() + "window.ini");
        QFile::remove(project);
        if (c.unsaved)
            openModified(bracket);
        else
            open();
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        HDRProgressThread::SetAutoContinue(false); // the log waits for the photographer
        auto request = std::make_unique<lumivo::CTerminationRequest>(m_pWindow.get());
        s_Answering = SAnswering();
        s_Answering.request = request.get();
        s_Answering.signalInQuestion = c.open == EOpen::Quit;
        s_Answering.signalInDialog = c.open == EOpen::Save;
        s_Answering.saveTo = c.saves ? project : QString();
        s_Answering.folderAnswers = &m_folderAnswers;
        HDRMessageBox::SetDecisionHook(&answerWithRequest);
        HDRFileDialog::SetHook(&answerDialogWithRequest);

        bool opened = false, returned = false, chosen = false, keptAfterAnswer = false, leftToUser = false;
        int& signalled = s_Answering.signalled;
        QPointer<QWidget> waiting;
        QTimer::singleShot(0, m_pWindow.get(), [&] {
            opened = true;
            switch (c.open) {
            case EOpen::BrowserLog: m_pWindow->exposureSeriesBrowseAct->trigger(); break;
            case EOpen::AboutWindow: m_pWindow->aboutAct->trigger(); break;
            case EOpen::Quit:
                waiting = m_pWindow.get();
                uitest::chooseFromMenu(m_pWindow.get(), m_pWindow->exitAct);
                break;
            case EOpen::Save:
                waiting = m_pWindow.get();
                // the tool bar's save button
                QTest::mouseClick(m_pWindow->m_pToolBar->widgetForAction(m_pWindow->saveProjectAct),
                                  Qt::LeftButton);
                break;
            case EOpen::QuestionBox: {
                // the program's own box, waiting in its own loop for a click
                HDRMessageBox::SetDecisionHook(nullptr);
                HDRMessageBox box(m_pWindow.get(), QMessageBox::Question,
                                  QCoreApplication::translate("HDRMainWindow", "Warnung"),
                                  QCoreApplication::translate("HDRMainWindow", "Warnung"),
                                  QCoreApplication::translate("HDRMainWindow", "Ja"),
                                  QCoreApplication::translate("HDRMainWindow", "Nein"));
                box.exec();
                HDRMessageBox::SetDecisionHook(&answerWithRequest);
                break;
            }
            case EOpen::NameDialog:
                // a preset tile's "Duplizieren" asks the copy's name in a dialog of its own
                m_pWindow->m_pPresetsDockWidget->GetPresetGroupBox(0)->m_pCopyButton->click();
                break;
            }
            returned = true;
        });
        const auto signal = [&](QWidget* over) {
            apptest::saveScreenshot(over, QString("termination_%1_%2").arg(shot(c.name)).arg(signalled + 1));
            ++signalled;
            ::kill(::getpid(), SIGTERM);
        };
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (c.open == EOpen::BrowserLog) {
                auto* browser = qobject_cast<HDRBatchWindow*>(modal);
                if (browser && !chosen) {
                    chosen = true;
                    m_folderAnswers << thumbs;
                    // the scan and its log run in loops of their own: not inside this timer's call
                    QTimer::singleShot(0, browser, [browser] {
                        QTest::mouseClick(browser->m_pSourceButton, Qt::LeftButton);
                    });
                }
                HDRProgressThread* log = HDRProgressThread::Instance();
                if (signalled == 0 && log && log->Window() && log->Window()->ContinueButton()->isVisible()) {
                    waiting = log->Window();
                    signal(log->Window());
                }
                return;
            }
            const bool asks = c.open == EOpen::QuestionBox || c.open == EOpen::NameDialog;
            if (asks && signalled == 1 && request->Pending() && !leftToUser) {
                // the request waits for the answer; the photographer gives it
                leftToUser = modal && modal == waiting && modal->isVisible();
                if (auto* box = dynamic_cast<HDRMessageBox*>(modal))
                    QTest::mouseClick(box->NoButton(), Qt::LeftButton);
                else if (modal && modal != m_pWindow.get())
                    QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            if (signalled == 0 && (c.open == EOpen::AboutWindow || asks) && modal &&
                modal != m_pWindow.get()) {
                waiting = modal;
                signal(modal);
            } else if (signalled == 1 && c.kept && uitest::questions().asked == 1 && !request->Pending()) {
                // turned down: all stays as it was, until the next request
                keptAfterAnswer = m_pWindow->isVisible() && waiting && waiting->isVisible();
                uitest::questions().answer = 0;
                signal(waiting ? waiting.data() : m_pWindow.get());
            }
        });
        const SEnded ended = runUntilEnded(poll, request);
        HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);

        EXPECT_TRUE(opened);
        EXPECT_FALSE(ended.guarded) << "the program did not end; still shown: "
                                    << ended.stillShown.join(", ").toStdString();
        EXPECT_EQ(ended.code, 0);
        EXPECT_TRUE(returned) << "the waiting window's loop was left";
        EXPECT_EQ(shownWindows(), QStringList()) << "no window stays without the main window";
        EXPECT_EQ(HDRProgressThread::Instance(), nullptr) << "no log waits any more";
        EXPECT_EQ(uitest::questions().asked, c.asked);
        EXPECT_EQ(signalled, c.kept ? 2 : 1);
        if (c.kept) {
            EXPECT_TRUE(keptAfterAnswer) << "an answer that kept the work keeps the program as it was";
        }
        if (c.open == EOpen::QuestionBox || c.open == EOpen::NameDialog) {
            EXPECT_TRUE(leftToUser) << "the question waited for its answer";
        }
        if (c.firstAnswer == 1 || c.open == EOpen::Save) {
            EXPECT_EQ(s_Answering.saveDialogs, 1);
            EXPECT_EQ(QFileInfo(project).isFile(), c.saves) << "saved only where the photographer said so";
        }
        EXPECT_TRUE(QFile::exists(lumivo::userFolder() + "window.ini")) << "the window closed as by hand";
        if (ended.guarded)
            break;
        m_pWindow.reset();
    }
}

// The request while the options window's folder choice or the print dialog waits for the photographer:
// it waits for the answer, the answer is carried out (the folder chosen stands in its field), and the
// program then ends as closing its window does. Either dialog, when it comes up through its seam, is
// answered there; one that does not shows itself and is turned down by hand.
TEST_P(TerminationTest, ATerminationRequestWaitsForTheFolderChoiceAndThePrintDialog) {
    enum class EDialog { FolderChoice, Print };
    const struct {
        const char* name;
        EDialog dialog;
    } cases[] = {{"folder_choice", EDialog::FolderChoice}, {"print", EDialog::Print}};
    const QStringList bracket = writeBracket("bracket", 200, 150);
    const QString chosen = m_dir.filePath("chosen folder");
    ASSERT_TRUE(QDir().mkpath(chosen));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::resetQuestions(0); // the unsaved work of the print case: "Nein"
        QFile::remove(lumivo::userFolder() + "window.ini");
        if (c.dialog == EDialog::Print)
            openModified(bracket);
        else
            open();
        // printing belongs to the later form
        if (c.dialog == EDialog::Print && !m_pWindow->printResultImageAct) {
            m_pWindow.reset();
            continue;
        }
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        auto request = std::make_unique<lumivo::CTerminationRequest>(m_pWindow.get());
        s_Answering = SAnswering();
        s_Answering.request = request.get();

        int asked = 0;
        bool waited = false, shownPastTheSeam = false, clicked = false;
        // the photographer is in the dialog when the request comes; it answers after it
        const auto requestWhileAsked = [&] {
            ++asked;
            requestTermination();
            waited = request->Pending() && m_pWindow->isVisible() && !m_pWindow->HasClosed();
        };
        HDRFileDialog::SetHook([&](SFileDialogRequest& asking) {
            if (asking.kind != SFileDialogRequest::CHOOSE_FOLDER)
                return QStringList();
            requestWhileAsked();
            return QStringList{chosen};
        });
        HDRPrintDialog::SetHook([&](QPrinter*) {
            requestWhileAsked();
            return false;
        });
        QTimer::singleShot(0, m_pWindow.get(), [&] {
            if (c.dialog == EDialog::Print)
                m_pWindow->printResultImageAct->trigger();
            else
                m_pWindow->propertiesAct->trigger();
        });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal == g_pOptionsWindow && !clicked) {
                clicked = true;
                // the folder choice runs in a loop of its own: not inside this timer's call
                QTimer::singleShot(
                    0, modal, [] { QTest::mouseClick(g_pOptionsWindow->m_pPathButtons[0], Qt::LeftButton); });
            } else if (modal && (qobject_cast<QFileDialog*>(modal) || modal->inherits("QPrintDialog")) &&
                       !shownPastTheSeam) {
                shownPastTheSeam = true;
                requestWhileAsked();
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        const SEnded ended = runUntilEnded(poll, request);
        HDRPrintDialog::SetHook(nullptr);

        EXPECT_FALSE(ended.guarded) << "the program did not end; still shown: "
                                    << ended.stillShown.join(", ").toStdString();
        EXPECT_EQ(ended.code, 0);
        EXPECT_FALSE(shownPastTheSeam) << "the dialog came up past the seam of its kind";
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(waited) << "the request waited for the photographer's answer";
        EXPECT_EQ(shownWindows(), QStringList()) << "no window stays without the main window";
        if (c.dialog == EDialog::FolderChoice) {
            ASSERT_NE(g_pOptionsWindow, nullptr);
            EXPECT_EQ(g_pOptionsWindow->m_pPaths[0]->text(), chosen) << "the answer was carried out";
        } else {
            EXPECT_EQ(uitest::questions().asked, 1) << "the unsaved work is asked about once";
        }
        EXPECT_TRUE(QFile::exists(lumivo::userFolder() + "window.ini")) << "the window closed as by hand";
        if (ended.guarded)
            break;
        m_pWindow.reset();
    }
}

// A termination request while a load waits on a decoder helper that hangs (the event loop, which takes the
// request, waits for the load): the helper is ended and the load returns at once, the file named as not read
// since the program ends, instead of after the helper's time (here five minutes, the program's own is 30 s
// and more). Once the request is gone, files are read again.
TEST_P(TerminationTest, ARequestEndsALoadThatWaitsOnTheDecoderHelper) {
    writeScene(m_dir.filePath("shots"), 5, {"A.jpg", "B.jpg"}, 200, 150);
    const QString hanging = m_dir.filePath("shots/A.jpg"), sound = m_dir.filePath("shots/B.jpg");
    const QString started = m_dir.filePath("helper.pid"), helper = m_dir.filePath("helper");
    // on the first file it says that it has started, then it hangs; the other it decodes as the real one
    writeBytes(helper, "#!/bin/sh\ncase \"$1\" in */A.jpg) echo $$ > \"" + QFile::encodeName(started) +
                           ".part\"; mv \"" + QFile::encodeName(started) + ".part\" \"" +
                           QFile::encodeName(started) + "\"; exec sleep 600;; esac\nexec \"" +
                           QFile::encodeName(decodeapart::HelperPath()) + "\" \"$@\"\n");
    ASSERT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
    SHelperInUse guard{decodeapart::SetHelperForTest(helper)};
    const struct SLongTime {
        explicit SLongTime(const QString& folder) { decodeapart::SetBaseSecondsForTest(300.0, folder); }
        ~SLongTime() { decodeapart::SetBaseSecondsForTest(0.0); }
    } longTime(m_dir.filePath("shots"));
    auto request = std::make_unique<lumivo::CTerminationRequest>(m_pWindow.get());
    // the system's request, once the helper hangs (no events are taken before the request is gone)
    std::thread system([&started] {
        const QDeadlineTimer bound(kHangGuardMs);
        while (!QFileInfo::exists(started) && !bound.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::kill(::getpid(), SIGTERM);
    });
    QElapsedTimer took;
    took.start();
    QStringList lines;
    {
        modelservices::CErrorLines errors;
        CImageLoader loader;
        loader.Enqueue(hanging, true);
        loader.Load();
        EXPECT_EQ(loader.GetBitmap(0), nullptr);
        lines = errors.Lines();
    }
    const qint64 milliseconds = took.elapsed();
    const QString ending = QCoreApplication::translate(
        "CLoadThread",
        "Das Programm sollte beendet werden; die Datei wurde nicht gelesen und kann erneut geladen werden.");
    EXPECT_EQ(lines, QStringList{"A.jpg: " + ending});
    system.join();
    // a bound far below the helper's time and its own: only a load that waited for either exceeds it, not
    // one slowed by a busy machine
    EXPECT_LT(milliseconds, 120000);
    QFile pidFile(started);
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toInt());
    ASSERT_GT(pid, 0);
    EXPECT_NE(::kill(pid, 0), 0) << "the hanging helper is ended";
    EXPECT_TRUE(decodeapart::Ending());
    request.reset();
    EXPECT_FALSE(decodeapart::Ending());
    EXPECT_EQ(widthLoaded(sound), 200u);
}

// A synthetic exposure of the document goes back to its file, and the decoder helper hangs on it; a
// termination request comes. The helper is stopped, and the request asks about the unsaved work: the
// photographer clicks "Abbrechen" in the question box, and the program goes on. What the log said of the
// file holds then too: it was not read and can be loaded again, and so it can.
TEST_P(TerminationTest, AFileARequestLeftUnreadIsToldAsLoadableAgainWhenTheProgramGoesOn) {
    const QStringList work = writeBracket("work", 200, 150);
    const QString dark = work.first();
    openModified(work);
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    CExposure* const exposure = m_pWindow->ExposureSeries()->Exposures().front();
    ASSERT_EQ(exposure->GetFilePath(), dark);
    // made from the master (no file read), as the exposures' panel asks the window to
    m_pWindow->syntheticExposure(exposure);
    ASSERT_TRUE(m_pWindow->ExposureSeries()->Exists(exposure));
    ASSERT_TRUE(exposure->IsSynthetic());

    const QString started = m_dir.filePath("helper.pid"), helper = m_dir.filePath("helper");
    // the first read of the dark picture from here on says that it has started, then hangs; every other
    // read is the real helper's
    writeBytes(helper, "#!/bin/sh\ncase \"$1\" in */" + QFile::encodeName(QFileInfo(dark).fileName()) +
                           ") if [ ! -e \"" + QFile::encodeName(started) + "\" ]; then echo $$ > \"" +
                           QFile::encodeName(started) + ".part\"; mv \"" + QFile::encodeName(started) +
                           ".part\" \"" + QFile::encodeName(started) +
                           "\"; exec sleep 120; fi;; esac\nexec \"" +
                           QFile::encodeName(decodeapart::HelperPath()) + "\" \"$@\"\n");
    ASSERT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
    SHelperInUse guard{decodeapart::SetHelperForTest(helper)};
    auto request = std::make_unique<lumivo::CTerminationRequest>(m_pWindow.get());
    // the question box itself, not its decision hook: the photographer clicks its button
    HDRMessageBox::SetDecisionHook(nullptr);
    QStringList questions;
    QTimer photographer;
    QObject::connect(&photographer, &QTimer::timeout, [&] {
        HDRMessageBox* box = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = dynamic_cast<HDRMessageBox*>(window); shown && shown->isVisible())
                box = shown;
        if (!box || !box->CancelButton() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        questions << box->informativeText();
        apptest::saveScreenshot(box, shot("termination_reload_question"));
        QPushButton* const cancel = box->CancelButton();
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          cancel->mapTo(box, cancel->rect().center()));
    });
    photographer.start(20);
    std::atomic<bool> sent{false};
    std::thread system([&] {
        const QDeadlineTimer bound(kHangGuardMs);
        while (!QFileInfo::exists(started) && !bound.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        sent = QFileInfo::exists(started);
        if (sent)
            ::kill(::getpid(), SIGTERM);
    });
    // back to its file, from the program's own loop as a click gives it; the loop ends once the request
    // was answered (or, in a program that does not answer, after the guard's time)
    QTimer::singleShot(0, m_pWindow.get(), [&] { m_pWindow->syntheticExposure(exposure); });
    QTimer answered, bound;
    QObject::connect(&answered, &QTimer::timeout, [&] {
        if (sent.load() && !questions.isEmpty() && !request->Pending())
            QCoreApplication::exit(0);
    });
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    answered.start(20);
    bound.setSingleShot(true);
    bound.start(kHangGuardMs);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the request was answered";
    answered.stop();
    bound.stop();
    photographer.stop();
    system.join();
    HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
    EXPECT_TRUE(sent.load()) << "the helper hung on the file";
    EXPECT_EQ(questions, QStringList{QCoreApplication::translate("HDRMainWindow",
                                                                 "Projekt nicht gespeichert. Speichern?")});
    EXPECT_TRUE(m_pWindow->isVisible()) << "the program went on";
    EXPECT_FALSE(decodeapart::Ending());
    const QString said =
        QFileInfo(dark).fileName() + ": " +
        QCoreApplication::translate("CLoadThread", "Das Programm sollte beendet werden; die Datei wurde "
                                                   "nicht gelesen und kann erneut geladen werden.");
    EXPECT_TRUE(shown().contains(said)) << shown().join("\n").toStdString();
    apptest::saveScreenshot(m_pWindow.get(), shot("termination_reload_kept"));
    request.reset();
    EXPECT_EQ(widthLoaded(dark), 200u) << "loaded again, the file opens";
}

// A decoder helper that hangs on one file, as a helper the photographer's system stopped: the first read
// of that file from the arming on says that it has started and then waits until the test lets it go (or the
// program ends it); every other read is the real helper's.
class CHangingHelper {
  public:
    CHangingHelper(const QDir& dir, const QString& file)
        : m_started(dir.filePath("hangs.pid")), m_release(dir.filePath("hangs.release")) {
        const QString helper = dir.filePath("hanging-helper");
        const QByteArray started = "\"" + QFile::encodeName(m_started);
        {
            QFile script(helper);
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\ncase \"$1\" in */" + QFile::encodeName(QFileInfo(file).fileName()) +
                         ") if [ ! -e " + started + "\" ]; then echo $$ > " + started + ".part\"; mv " +
                         started + ".part\" " + started + "\"; while [ ! -e \"" +
                         QFile::encodeName(m_release) + "\" ]; do sleep 0.02; done; fi;; esac\nexec \"" +
                         QFile::encodeName(decodeapart::HelperPath()) + "\" \"$@\"\n");
        }
        EXPECT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
        m_before = decodeapart::SetHelperForTest(helper);
        // armed: the first read from here on hangs
        QFile::remove(m_started);
        QFile::remove(m_release);
    }
    ~CHangingHelper() {
        Release();
        decodeapart::SetHelperForTest(m_before);
    }
    CHangingHelper(const CHangingHelper&) = delete;
    CHangingHelper& operator=(const CHangingHelper&) = delete;

    /// The hanging helper's process, once it hangs; 0 before.
    pid_t Hangs() const {
        QFile file(m_started);
        return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : 0;
    }
    /// Whether the helper that hung is gone (or only waits to be reaped).
    bool Ended() const {
        const pid_t pid = Hangs();
        if (pid <= 0 || ::kill(pid, 0) != 0)
            return pid > 0;
        QFile stat(QString("/proc/%1/stat").arg(pid));
        return stat.open(QIODevice::ReadOnly) && stat.readAll().split(' ').value(2) == "Z";
    }
    /// Lets the hanging helper go on as the real one.
    void Release() const {
        QFile release(m_release);
        (void)release.open(QIODevice::WriteOnly);
    }

  private:
    QString m_started, m_release;
    QString m_before;
};

// How the photographer leaves: Ctrl+Q in the main window or in the progress window, the close of either
// window as the window system hands it over, or "Beenden" chosen from the menu bar.
enum class ELeave { QuitKeyInMain, QuitKeyInProgress, CloseMain, CloseProgress, QuitFromMenu };

void leaveBy(ELeave leave, HDRMainWindow* main, QWidget* progress) {
    switch (leave) {
    case ELeave::QuitKeyInMain: QTest::keyClick(main->windowHandle(), Qt::Key_Q, Qt::ControlModifier); break;
    case ELeave::QuitKeyInProgress:
        QTest::keyClick(progress->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        break;
    case ELeave::CloseMain: uitest::closeFromTitleBar(main); break;
    case ELeave::CloseProgress: uitest::closeFromTitleBar(progress); break;
    case ELeave::QuitFromMenu: uitest::chooseFromMenu(main, main->exitAct, true); break;
    }
}

// What the photographer saw when the question about the unsaved work came.
struct SAtQuestion {
    const CHangingHelper* helper = nullptr;
    int asked = 0;
    bool helperEnded = false;  // the load had ended its helper
    bool loadReturned = false; // the load and the work around it had returned: no question nested in them
    bool ending = false;       // as on a termination request
};
SAtQuestion s_AtQuestion;

QPushButton* answerAfterLeaving(HDRMessageBox* box) {
    if (uitest::isSaveQuestion(box) && s_AtQuestion.asked++ == 0) {
        s_AtQuestion.helperEnded = s_AtQuestion.helper && s_AtQuestion.helper->Ended();
        s_AtQuestion.loadReturned =
            HDRProgressThread::Instance() == nullptr && !HDRCalculationScope::IsBusy();
        s_AtQuestion.ending = decodeapart::Ending();
    }
    return uitest::answerQuestions(box);
}

// A synthetic exposure of the unsaved document goes back to its file, and the decoder helper hangs on it.
// The photographer leaves: Ctrl+Q in the main window or in the progress window over it, the close of
// either window (as the window system closes it), or "Beenden" from the menu bar. The load stops at once,
// as on a termination request, and the log says so: its helper is ended and its file told as not read and
// loadable again; then comes the question about the unsaved work, answered by the photographer alone.
// "Nein" ends the program; "Abbrechen" keeps it, and the file loads again. Before, every one of these
// waited for the helper's whole time, Ctrl+Q and the main window's close did nothing at all, and the menu
// bar took no click.
TEST_P(TerminationTest, ThePhotographerLeavesALoadWhoseDecoderHelperHangs) {
    const struct {
        const char* name;
        ELeave leave;
        int answer; // to the save question: 0 "Nein", -1 "Abbrechen"
    } cases[] = {
        {"quit_key_main", ELeave::QuitKeyInMain, 0}, {"quit_key_progress", ELeave::QuitKeyInProgress, -1},
        {"close_main", ELeave::CloseMain, -1},       {"close_progress", ELeave::CloseProgress, 0},
        {"quit_menu", ELeave::QuitFromMenu, -1},
    };
    const QStringList work = writeBracket("work", 200, 150);
    const QString dark = work.first();
    const QString notRead =
        QFileInfo(dark).fileName() + ": " +
        QCoreApplication::translate("CLoadThread", "Das Programm sollte beendet werden; die Datei wurde "
                                                   "nicht gelesen und kann erneut geladen werden.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::resetQuestions(c.answer);
        CExposure* const exposure = openWithSyntheticDarkest(work);
        const CHangingHelper helper(m_dir.path(), dark);
        auto request = std::make_unique<lumivo::CTerminationRequest>(m_pWindow.get());
        s_AtQuestion = SAtQuestion();
        s_AtQuestion.helper = &helper;
        HDRMessageBox::SetDecisionHook(&answerAfterLeaving);
        bool left = false;
        QTimer photographer;
        QObject::connect(&photographer, &QTimer::timeout, [&] {
            HDRProgressThread* service = HDRProgressThread::Instance();
            QWidget* progress = service ? service->Window() : nullptr;
            if (left || !helper.Hangs() || !progress || !progress->isVisible())
                return;
            left = true;
            apptest::saveScreenshot(progress, shot(QString("leave_%1").arg(c.name)));
            leaveBy(c.leave, m_pWindow.get(), progress);
        });
        photographer.start(20);
        const int code = reloadUntil(
            exposure, [&] { return left && uitest::questions().asked > 0 && !request->Pending(); },
            [&helper] { helper.Release(); });
        EXPECT_EQ(code, 0) << "the photographer's leave was taken";
        photographer.stop();
        HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);

        EXPECT_TRUE(left) << "the helper hung on the file, under the load's progress window";
        EXPECT_EQ(uitest::questions().asked, 1);
        EXPECT_TRUE(s_AtQuestion.helperEnded) << "the load stopped before the question";
        EXPECT_TRUE(s_AtQuestion.loadReturned) << "and had returned, with its work";
        EXPECT_TRUE(s_AtQuestion.ending) << "as on a termination request";
        const QString stopping =
            lumivo::labelled(m_pWindow->exitAct->iconText(),
                             QCoreApplication::translate("HDRLeavableWait", "das Laden wird abgebrochen"));
        EXPECT_TRUE(shown().contains(stopping)) << "the log said so";
        if (c.answer == 0) {
            EXPECT_TRUE(m_pWindow->HasClosed()) << "\"Nein\" ends the program";
        } else {
            EXPECT_TRUE(m_pWindow->isVisible()) << "\"Abbrechen\" keeps the program";
            EXPECT_FALSE(decodeapart::Ending());
            EXPECT_TRUE(shown().contains(notRead)) << shown().join("\n").toStdString();
        }
        request.reset();
        if (c.answer != 0) {
            EXPECT_EQ(widthLoaded(dark), 200u) << "loaded again, the file opens";
        }
        m_pWindow.reset();
    }
}

// While the decoder helper of a load hangs, the photographer asks for an open by its key (Ctrl+O, Ctrl+I).
// The progress window's log says at once that it waits for the load; once the helper is let go and the
// load and its work have ended, the open is carried out: its question about the unsaved work, then its
// file dialog. Before, the key was dropped without a word.
TEST_P(TerminationTest, AnOpenAskedForDuringALoadIsToldAndTakenAfterIt) {
    const struct {
        const char* name;
        Qt::Key key;
        const char* command; // the command's words in the log and its dialog's title
        const char* dialog;
    } cases[] = {
        {"ctrl_o", Qt::Key_O, "Projekt öffnen...", "Projekt laden"},
        {"ctrl_i", Qt::Key_I, "Einzelbild laden...", "Einzelbild laden"},
    };
    const QStringList work = writeBracket("work", 200, 150);
    const QString dark = work.first();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::resetQuestions(0);
        CExposure* const exposure = openWithSyntheticDarkest(work);
        const CHangingHelper helper(m_dir.path(), dark);
        QStringList dialogs;
        bool loadOverAtDialog = false;
        HDRFileDialog::SetHook([&](SFileDialogRequest& request) {
            dialogs << request.title;
            loadOverAtDialog = helper.Ended() && HDRProgressThread::Instance() == nullptr;
            return QStringList(); // cancelled
        });
        const QString told = lumivo::labelled(
            QAction(QCoreApplication::translate("HDRMainWindow", c.command)).iconText(),
            QCoreApplication::translate("HDRLeavableWait", "wartet, bis das Laden beendet ist"));
        bool asked = false, toldAtOnce = false, logShown = false;
        QTimer photographer;
        QObject::connect(&photographer, &QTimer::timeout, [&] {
            HDRProgressThread* service = HDRProgressThread::Instance();
            HDRProgressWindow* progress = service ? service->Window() : nullptr;
            if (!helper.Hangs() || !progress || !progress->isVisible())
                return;
            if (!asked) {
                asked = true;
                QTest::keyClick(m_pWindow->windowHandle(), c.key, Qt::ControlModifier);
                return;
            }
            // the next look, still during the load: the log tells, and then the helper is let go
            toldAtOnce = shown().contains(told);
            logShown = progress->Log()->isVisible();
            apptest::saveScreenshot(progress, shot(QString("open_waits_%1").arg(c.name)));
            photographer.stop();
            helper.Release();
        });
        photographer.start(20);
        const int code = reloadUntil(
            exposure, [&] { return !dialogs.isEmpty() && !HDRCalculationScope::IsDocumentHeld(); },
            [&helper] { helper.Release(); });
        EXPECT_EQ(code, 0) << "the open was carried out";
        photographer.stop();
        HDRFileDialog::SetHook(nullptr);

        EXPECT_TRUE(asked) << "the helper hung on the file, under the load's progress window";
        EXPECT_TRUE(toldAtOnce) << shown().join("\n").toStdString();
        EXPECT_TRUE(logShown) << "the line is there to be read";
        EXPECT_EQ(dialogs, QStringList{QCoreApplication::translate("HDRMainWindow", c.dialog)});
        EXPECT_TRUE(loadOverAtDialog) << "the open came after the load";
        EXPECT_EQ(uitest::questions().asked, 1) << "the open asked about the unsaved work";
        m_pWindow.reset();
    }
}

// A log that waits to be read (the single image opened was empty) and the photographer quits: Ctrl+Q in the
// log's window, or the close of that window. The log stops waiting, and the program ends as closing its
// window does, with no question, since no work is open. Before, the key and the close were lost while the
// log waited.
TEST_P(TerminationTest, AQuitWhileALogWaitsToBeReadIsTaken) {
    const QString empty = m_dir.filePath("empty.jpg");
    writeBytes(empty, QByteArray());
    for (const ELeave leave : {ELeave::QuitKeyInProgress, ELeave::CloseProgress}) {
        SCOPED_TRACE(int(leave));
        uitest::resetQuestions(-1);
        open()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        HDRProgressThread::SetAutoContinue(false); // the log waits for the photographer
        auto request = std::make_unique<lumivo::CTerminationRequest>(m_pWindow.get());
        bool left = false;
        QTimer photographer;
        QObject::connect(&photographer, &QTimer::timeout, [&] {
            HDRProgressThread* service = HDRProgressThread::Instance();
            HDRProgressWindow* log = service ? service->Window() : nullptr;
            if (left || !log || !log->ContinueButton()->isVisible())
                return;
            left = true;
            leaveBy(leave, m_pWindow.get(), log);
        });
        QTimer::singleShot(0, m_pWindow.get(), [this, empty] { m_pWindow->loadImage(empty); });
        const SEnded ended = runUntilEnded(photographer, request);
        HDRProgressThread::SetAutoContinue(true);

        EXPECT_TRUE(left) << "the log waited to be read";
        EXPECT_FALSE(ended.guarded) << "the program did not end; still shown: "
                                    << ended.stillShown.join(", ").toStdString();
        EXPECT_EQ(ended.code, 0);
        EXPECT_TRUE(m_pWindow->HasClosed());
        EXPECT_EQ(uitest::questions().asked, 0);
        m_pWindow.reset();
    }
}

// A press of the photographer's while the window thread calculates: the message tap sees the line a step
// of the calculation reports, and the press comes in the events that report processes, where the
// photographer's press comes.
class CPressDuring {
  public:
    CPressDuring(QString line, std::function<void()> press)
        : m_line(std::move(line)), m_press(std::move(press)) {
        s_pCurrent = this;
        m_previous = HDRProgressThread::SetMessageTap(&CPressDuring::tap);
    }
    ~CPressDuring() {
        HDRProgressThread::SetMessageTap(m_previous);
        s_pCurrent = nullptr;
    }
    CPressDuring(const CPressDuring&) = delete;
    CPressDuring& operator=(const CPressDuring&) = delete;
    bool Pressed() const { return m_bPressed; }

  private:
    static void tap(const SMessage& message) {
        CPressDuring* current = s_pCurrent.load();
        if (!current)
            return; // a report from a calculation thread as the press ended
        if (current->m_previous)
            current->m_previous(message); // the fixture's pacing
        if (message.text != current->m_line || current->m_bPressed.exchange(true))
            return;
        QMetaObject::invokeMethod(
            qApp, [current] { current->m_press(); }, Qt::QueuedConnection);
    }
    static inline std::atomic<CPressDuring*> s_pCurrent{nullptr};
    QString m_line;
    std::function<void()> m_press;
    std::atomic<bool> m_bPressed{false};
    HDRProgressThread::MessageTap m_previous = nullptr;
};

// What the photographer saw when a question came.
std::function<void(HDRMessageBox*)> s_AtBox;
QPushButton* answerAndNote(HDRMessageBox* box) {
    if (s_AtBox)
        s_AtBox(box);
    return uitest::answerQuestions(box);
}

class CalculationTest : public TerminationTest {
  protected:
    void forgetShown() {
        std::lock_guard<std::mutex> guard(m_reports.lock);
        m_reports.shown.clear();
    }
    /// The bracket, whose frames the open aligns by shifting them.
    QStringList alignedBracket() {
        m_raw->setGroupChecked(CRAWDevelopmentOptions::GROUP_ALIGN, true);
        m_raw->m_bAlignShift = true;
        m_raw->m_bAlignRotation = m_raw->m_bAlignZoom = m_raw->m_bAlignMotion = m_raw->m_bAlignMicro = false;
        m_raw->m_bAlignCrop = m_raw->m_bAlignGenetic = false;
        return writeBracket("bracket", 200, 150);
    }
    /// The shown window opens the bracket from its event loop, as a click gives it, and the loop runs until
    /// `over` holds: 0 then, 99 after the case's bound.
    int openUntil(const QStringList& bracket, const std::function<bool()>& over) {
        QTimer::singleShot(0, m_pWindow.get(), [this, bracket] { m_pWindow->loadExposureLatitude(bracket); });
        QTimer poll, bound;
        QObject::connect(&poll, &QTimer::timeout, [&over] {
            if (over())
                QCoreApplication::exit(0);
        });
        QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        poll.start(20);
        bound.setSingleShot(true);
        bound.start(kHangGuardMs);
        const int code = QCoreApplication::exec();
        // a program that did not end may still wait in a log or a question
        HDRProgressThread::SetEnding(false);
        return code;
    }
    /// The calculation's progress window, or null.
    static HDRProgressWindow* progressWindow() {
        HDRProgressThread* service = HDRProgressThread::Instance();
        return service ? service->Window() : nullptr;
    }
};

// A bracket opens, its frames aligned, and the photographer quits during the alignment or the merge:
// Ctrl+Q in the main window or in the progress window, the close of either window, or "Beenden" from the
// menu bar. The progress window says at once that the quit waits for the calculation; once the open has
// ended, the question about the unsaved work comes, once: "Nein" ends the program, "Abbrechen" keeps the
// merged result. Before, the press was lost: no line, no question, and the program stayed open.
TEST_P(CalculationTest, AQuitDuringACalculationIsToldAndTakenOnceItHasEnded) {
    const QString aligns =
        QCoreApplication::translate("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung");
    const QString merges = QCoreApplication::translate("CExposureSeries", "Berechne HDR-Bild");
    const QString aligned =
        QCoreApplication::translate("CExposureSeries", "Erstelle Preview Belichtungsreihe");
    const struct {
        const char* name;
        QString during; // the calculation's line the press follows
        ELeave leave;
        int answer; // to the save question: 0 "Nein", -1 "Abbrechen"
    } cases[] = {
        {"quit_key_main_align", aligns, ELeave::QuitKeyInMain, 0},
        {"quit_key_progress_merge", merges, ELeave::QuitKeyInProgress, -1},
        {"close_main_merge", merges, ELeave::CloseMain, 0},
        {"close_progress_align", aligns, ELeave::CloseProgress, -1},
        {"quit_menu_align", aligns, ELeave::QuitFromMenu, -1},
    };
    const QStringList bracket = alignedBracket();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::resetQuestions(c.answer);
        forgetShown();
        open()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        auto request = std::make_unique<lumivo::CTerminationRequest>(m_pWindow.get());
        const QString told = lumivo::labelled(
            m_pWindow->exitAct->iconText(),
            QCoreApplication::translate("HDRLeavableWait", "wartet, bis die Berechnung beendet ist"));
        bool toldWhileCalculating = false;
        const CPressDuring press(c.during, [&] {
            HDRProgressWindow* progress = progressWindow();
            ASSERT_NE(progress, nullptr);
            leaveBy(c.leave, m_pWindow.get(), progress);
            toldWhileCalculating = shown().contains(told) && progress->Log()->isVisible();
            apptest::saveScreenshot(progress, shot(QString("quit_during_%1").arg(c.name)));
        });
        bool workOver = false, alignedAll = false;
        std::vector<unsigned short> atQuestion;
        s_AtBox = [&](HDRMessageBox* box) {
            if (!uitest::isSaveQuestion(box) || uitest::questions().asked > 0)
                return;
            workOver = HDRProgressThread::Instance() == nullptr && !HDRCalculationScope::IsBusy() &&
                       !m_pWindow->BuildsDocument();
            alignedAll = shown().contains(aligned);
            atQuestion = merged();
        };
        HDRMessageBox::SetDecisionHook(&answerAndNote);
        const int code =
            openUntil(bracket, [&] { return uitest::questions().asked > 0 && !request->Pending(); });
        HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
        s_AtBox = nullptr;

        EXPECT_EQ(code, 0) << "the quit was taken";
        EXPECT_TRUE(press.Pressed()) << "the calculation said its line";
        EXPECT_TRUE(toldWhileCalculating) << shown().join("\n").toStdString();
        EXPECT_EQ(uitest::questions().asked, 1);
        EXPECT_TRUE(workOver) << "the question came once the open had ended";
        EXPECT_TRUE(alignedAll) << "the alignment ran to its end";
        EXPECT_FALSE(atQuestion.empty()) << "with the merged result";
        if (c.answer == 0) {
            EXPECT_TRUE(m_pWindow->HasClosed()) << "\"Nein\" ends the program";
        } else {
            EXPECT_TRUE(m_pWindow->isVisible()) << "\"Abbrechen\" keeps the program";
            EXPECT_EQ(m_pWindow->ExposureSeries() ? m_pWindow->ExposureSeries()->Exposures().size() : 0u, 3u);
            EXPECT_TRUE(merged() == atQuestion) << "and the result";
            EXPECT_TRUE(m_pWindow->saveProjectAct->isEnabled()) << "still unsaved";
            apptest::saveScreenshot(m_pWindow.get(), shot(QString("quit_kept_%1").arg(c.name)));
        }
        request.reset();
        m_pWindow.reset();
    }
}

// During the alignment or the merge of an open the photographer asks for another command by its key or
// from the menu bar. The log says at once that it waits for the calculation; once the open has ended the
// command is carried out: the question about the work just opened, then the command's file dialog. Before,
// the key and the click were lost.
TEST_P(CalculationTest, ACommandAskedForDuringACalculationIsToldAndTakenAfterIt) {
    const struct {
        const char* name;
        const char* during; // the calculation's line the press follows
        bool fromMenu;      // else by its key
        QAction* HDRMainWindow::*command;
        const char* dialog;
    } cases[] = {
        {"ctrl_o_align", "Berechne Verschiebungs-Bildausrichtung", false, &HDRMainWindow::openProjectAct,
         "Projekt laden"},
        {"menu_single_merge", "Berechne HDR-Bild", true, &HDRMainWindow::loadImageAct, "Einzelbild laden"},
    };
    const QStringList bracket = alignedBracket();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::resetQuestions(0);
        forgetShown();
        open()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        QAction* const command = m_pWindow.get()->*c.command;
        const QString told = lumivo::labelled(
            command->iconText(),
            QCoreApplication::translate("HDRLeavableWait", "wartet, bis die Berechnung beendet ist"));
        bool toldWhileCalculating = false;
        const CPressDuring press(QCoreApplication::translate("CExposureSeries", c.during), [&] {
            if (c.fromMenu)
                uitest::chooseFromMenu(m_pWindow.get(), command, true);
            else
                QTest::keyClick(m_pWindow->windowHandle(), Qt::Key_O, Qt::ControlModifier);
            toldWhileCalculating = shown().contains(told) && HDRCalculationScope::IsBusy();
        });
        bool openOverAtQuestion = false;
        s_AtBox = [&](HDRMessageBox* box) {
            if (uitest::isSaveQuestion(box) && uitest::questions().asked == 0)
                openOverAtQuestion = HDRProgressThread::Instance() == nullptr && !merged().empty() &&
                                     m_pWindow->ExposureSeries()->Exposures().size() == 3;
        };
        HDRMessageBox::SetDecisionHook(&answerAndNote);
        QStringList dialogs;
        HDRFileDialog::SetHook([&](SFileDialogRequest& asked) {
            dialogs << asked.title;
            return QStringList(); // cancelled
        });
        const int code =
            openUntil(bracket, [&] { return !dialogs.isEmpty() && !HDRCalculationScope::IsDocumentHeld(); });
        HDRFileDialog::SetHook(nullptr);
        HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
        s_AtBox = nullptr;

        EXPECT_EQ(code, 0) << "the command was carried out";
        EXPECT_TRUE(press.Pressed());
        EXPECT_TRUE(toldWhileCalculating) << shown().join("\n").toStdString();
        EXPECT_EQ(dialogs, QStringList{QCoreApplication::translate("HDRMainWindow", c.dialog)});
        EXPECT_TRUE(openOverAtQuestion) << "the command came after the open";
        EXPECT_EQ(uitest::questions().asked, 1) << "the command asked about the work just opened";
        m_pWindow.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, CalculationTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

INSTANTIATE_TEST_SUITE_P(BothForms, TerminationTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
