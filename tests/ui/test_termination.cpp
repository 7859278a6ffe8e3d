// A termination request (a logout, `kill -TERM`) as the running program receives it: a real signal to the
// test process while the main window is shown and another window waits in a loop of its own. The program
// must end: its event loop returns, no window stays open, and the photographer is asked at most once
// about unsaved work.
#include "batch_fixture.h"

#include "hdraboutwindow.h"
#include "termination.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <csignal>
#include <unistd.h>

using batchtest::BatchTest;

namespace {

// Only a program that does not end meets this bound; it then frees the loops itself, so the test fails
// instead of hanging. A loaded machine merely takes longer to get there.
constexpr int kHangGuardMs = 120000;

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
    /// Frees every loop a program that does not end sits in, and ends the event loop with 99.
    static void freeLoops() {
        HDRProgressThread::SetAutoContinue(true);
        if (HDRProgressThread* service = HDRProgressThread::Instance())
            if (service->Window() && service->Window()->ContinueButton()->isVisible())
                service->Window()->ContinueButton()->click();
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        QCoreApplication::exit(99);
    }
};

enum class EOpen { BrowserLog, QuestionBox, AboutWindow };

// The request while the series browser's log of the files it left out waits for "Fortfahren", while a
// question box of the program waits for its answer, and while the about window is open over unsaved work,
// whose question the photographer first turns down ("Abbrechen": the program stays as it was) and then
// answers "Nein" to a second request.
TEST_P(TerminationTest, ATerminationRequestEndsTheProgramWhateverWindowWaits) {
    struct SCase {
        const char* name;
        EOpen open;
        bool unsaved;
        int firstAnswer; // to the save question: 0 "Nein", -1 "Abbrechen"
        int asked;       // save questions asked in all
    };
    const SCase cases[] = {
        {"browser_log", EOpen::BrowserLog, false, 0, 0},
        {"question_box", EOpen::QuestionBox, false, 0, 0},
        {"about_unsaved", EOpen::AboutWindow, true, 0, 1},
        {"about_unsaved_kept", EOpen::AboutWindow, true, -1, 2},
    };
    const QString thumbs = m_dir.filePath("thumbs");
    for (int k = 1; k <= 2; ++k)
        writeScene(thumbs, 80 + uint64_t(k), {QString("thumb_%1.jpg").arg(k)}, 320, 213);
    writeBytes(thumbs + "/note.jpg", "no picture, a note");
    const QStringList bracket = writeBracket("bracket", 200, 150);

    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::resetQuestions(c.firstAnswer);
        QFile::remove(lumivo::userFolder() + "window.ini");
        if (c.unsaved)
            openModified(bracket);
        else
            open();
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        HDRProgressThread::SetAutoContinue(false); // the log waits for the photographer
        auto request = std::make_unique<lumivo::CTerminationRequest>(m_pWindow.get());

        bool opened = false, returned = false, chosen = false, keptAfterNo = false;
        int signalled = 0;
        QPointer<QWidget> waiting;
        QTimer::singleShot(0, m_pWindow.get(), [&] {
            opened = true;
            switch (c.open) {
            case EOpen::BrowserLog: m_pWindow->exposureSeriesBrowseAct->trigger(); break;
            case EOpen::AboutWindow: m_pWindow->aboutAct->trigger(); break;
            case EOpen::QuestionBox: {
                // the program's own box, waiting in its own loop for a click
                HDRMessageBox::SetDecisionHook(nullptr);
                HDRMessageBox box(m_pWindow.get(), QMessageBox::Question,
                                  QCoreApplication::translate("HDRMainWindow", "Warnung"),
                                  QCoreApplication::translate("HDRMainWindow", "Warnung"),
                                  QCoreApplication::translate("HDRMainWindow", "Ja"),
                                  QCoreApplication::translate("HDRMainWindow", "Nein"));
                box.exec();
                HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
                break;
            }
            }
            returned = true;
        });
        const auto signal = [&](QWidget* over) {
            ++signalled;
            apptest::saveScreenshot(over, QString("termination_%1_%2").arg(shot(c.name)).arg(signalled));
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
                    QTimer::singleShot(0, browser,
                                       [browser] { QTest::mouseClick(browser->m_pSourceButton, Qt::LeftButton); });
                }
                HDRProgressThread* log = HDRProgressThread::Instance();
                if (signalled == 0 && log && log->Window() && log->Window()->ContinueButton()->isVisible()) {
                    waiting = log->Window();
                    signal(log->Window());
                }
                return;
            }
            if (signalled == 0 && modal && modal != m_pWindow.get()) {
                waiting = modal;
                signal(modal);
            } else if (signalled == 1 && c.firstAnswer == -1 && uitest::questions().asked == 1) {
                // turned down: all stays as it was, until the next request
                keptAfterNo = m_pWindow->isVisible() && waiting && waiting->isVisible();
                uitest::questions().answer = 0;
                signal(waiting ? waiting.data() : m_pWindow.get());
            }
        });
        poll.start(20);
        bool guarded = false;
        QStringList stillShown;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            guarded = true;
            stillShown = shownWindows();
            freeLoops();
        });
        guard.start(kHangGuardMs);

        const int code = QCoreApplication::exec();
        poll.stop();
        guard.stop();
        request.reset();
        HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);

        EXPECT_TRUE(opened);
        EXPECT_FALSE(guarded) << "the program did not end; still shown: " << stillShown.join(", ").toStdString();
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(returned) << "the waiting window's loop was left";
        EXPECT_EQ(shownWindows(), QStringList()) << "no window stays without the main window";
        EXPECT_EQ(HDRProgressThread::Instance(), nullptr) << "no log waits any more";
        EXPECT_EQ(uitest::questions().asked, c.asked);
        EXPECT_EQ(signalled, c.firstAnswer == -1 ? 2 : 1);
        if (c.firstAnswer == -1) {
            EXPECT_TRUE(keptAfterNo) << "a question turned down keeps the program as it was";
        }
        EXPECT_TRUE(QFile::exists(lumivo::userFolder() + "window.ini")) << "the window closed as by hand";
        if (guarded)
            break;
        m_pWindow.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, TerminationTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
