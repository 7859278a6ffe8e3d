#pragma once
// The batch window through the real main window: folders of synthetic brackets and single images in the
// temporary home folder, the folder choosers answered as the photographer would, and the window opened
// through the main window's own actions. The run's lines are read as the progress window shows them
// (after its category filter); the service's tap, which sees every report before that filter, only paces
// the worker and notes when a run began.

#include "views_fixture.h"

#include "decodeapart.h"
#include "hdrbatchwindow.h"
#include "safefile.h"
#include "shown_texts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <mutex>

namespace batchtest {

struct SReports {
    std::mutex lock;
    QStringList shown; // the lines the progress windows showed, oldest first (GUI thread)
    int saves = 0;
    int blockAtSave = 0; // the save number at which the worker waits for the test (0: never)
    QSemaphore reached, released;
    // Progress-bar values the test records, and how many of them there were when a run began (-1: none
    // began). Both are touched on the GUI thread only.
    QVector<int>* values = nullptr;
    int valuesAtRunStart = -1;
};
inline SReports* s_pReports = nullptr;

class BatchTest : public uitest::DocumentTest {
  protected:
    void SetUp() override {
        uitest::DocumentTest::SetUp();
        s_pReports = &m_reports;
        HDRProgressWindow::SetShownTap([](const SMessage& m) {
            if (!s_pReports)
                return;
            std::lock_guard<std::mutex> guard(s_pReports->lock);
            s_pReports->shown << m.text;
        });
        // Pacing only: the worker's save is held here, before the window has seen its line.
        HDRProgressThread::SetMessageTap([](const SMessage& m) {
            if (!s_pReports || m.text.isEmpty())
                return;
            bool block = false;
            {
                std::lock_guard<std::mutex> guard(s_pReports->lock);
                if (m.text.startsWith(
                        QCoreApplication::translate("HDRBatchWindow", "Speichere %1").section("%1", 0, 0)))
                    block = ++s_pReports->saves == s_pReports->blockAtSave;
                if (s_pReports->values &&
                    m.text ==
                        QCoreApplication::translate("HDRBatchWindow", "Progress Stapelverarbeitung starten"))
                    s_pReports->valuesAtRunStart = s_pReports->values->size();
            }
            if (block) {
                s_pReports->reached.release();
                s_pReports->released.acquire();
            }
        });
        answerFolderChoices();
    }
    /// The file dialogs answer the folder choices queued in m_folderAnswers, and nothing else.
    void answerFolderChoices() {
        HDRFileDialog::SetHook([this](SFileDialogRequest& request) {
            return request.kind == SFileDialogRequest::CHOOSE_FOLDER && !m_folderAnswers.isEmpty()
                       ? QStringList{m_folderAnswers.takeFirst()}
                       : QStringList();
        });
    }
    void TearDown() override {
        HDRBatchWindow::SetDecisionHook(nullptr);
        HDRProgressThread::SetMessageTap(nullptr);
        HDRProgressWindow::SetShownTap(nullptr);
        s_pReports = nullptr;
        uitest::DocumentTest::TearDown();
    }
    /// The lines the progress windows showed so far, oldest first.
    QStringList shown() {
        std::lock_guard<std::mutex> guard(m_reports.lock);
        return m_reports.shown;
    }

    /// The names of the files the run's log said it saved ("Speichere …"), in the order said.
    QStringList savedNames() {
        const QString saving =
            QCoreApplication::translate("HDRBatchWindow", "Speichere %1").section("%1", 0, 0);
        QStringList saved;
        for (const QString& text : shown())
            if (text.startsWith(saving))
                saved << text.mid(saving.size());
        return saved;
    }
    /// A file of exactly these bytes.
    static void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    /// A bracket of three of its own scene (seed) under the given file names.
    void writeScene(const QString& folder, uint64_t seed, const QStringList& names, int w = 600,
                    int h = 500) {
        QDir().mkpath(folder);
        const testimg::RadianceMap scene = testimg::texturedScene(w, h, seed);
        const std::vector<float> evs =
            names.size() == 1 ? std::vector<float>{0.0f} : std::vector<float>{-2.0f, 0.0f, 2.0f};
        const auto images = testimg::renderBracket(scene, evs);
        for (int i = 0; i < names.size(); ++i)
            ASSERT_TRUE(testimg::writeJpeg8(folder + "/" + names[i], images[size_t(i) % images.size()],
                                            JPEG_QUALITYSUPERB));
    }
    /// n brackets of three, IMG_0001.jpg onwards, and one file that is no image.
    QString writeBrackets(int n) {
        const QString folder = m_dir.filePath("shoot");
        for (int b = 0; b < n; ++b) {
            QStringList names;
            for (int k = 1; k <= 3; ++k)
                names << QString("IMG_%1.jpg").arg(3 * b + k, 4, 10, QChar('0'));
            writeScene(folder, 11 + uint64_t(b) * 7, names);
        }
        QFile notes(folder + "/notes.txt");
        EXPECT_TRUE(notes.open(QIODevice::WriteOnly));
        return folder;
    }
    QString writeFourBrackets() { return writeBrackets(4); }
    /// Single images of scenes of their own, one per name.
    QString writeSingles(const QString& name, const QStringList& files) {
        const QString folder = m_dir.filePath(name);
        uint64_t seed = 3;
        for (const QString& file : files)
            writeScene(folder, seed += 4, {file});
        return folder;
    }
    /// The decoder helper in use until the guard goes.
    struct SHelperInUse {
        QString before;
        ~SHelperInUse() { decodeapart::SetHelperForTest(before); }
    };
    /// From here on (while the guard lives) the decoder helper ends by a signal on files whose name ends
    /// with `name`, and decodes every other file as the real one does. With `headerToo` false it reads their
    /// header alone as the real one does, and dies only on their pixels.
    std::unique_ptr<SHelperInUse> helperDyingOn(const QString& name, bool headerToo = true) {
        const QString helper = m_dir.filePath("helper");
        const QByteArray dies =
            headerToo ? "kill -SEGV $$"
                      : "[ \"$3\" = " + QByteArray::number(FIF_LOAD_NOPIXELS) + " ] || kill -SEGV $$";
        writeBytes(helper, "#!/bin/sh\ncase \"$1\" in *" + QFile::encodeName(name) + ") " + dies +
                               ";; esac\nexec \"" + QFile::encodeName(decodeapart::HelperPath()) +
                               "\" \"$@\"\n");
        EXPECT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
        auto guard = std::make_unique<SHelperInUse>();
        guard->before = decodeapart::SetHelperForTest(helper);
        return guard;
    }
    HDRBatchWindow* batch() const { return m_pWindow->m_pBatchWindow; }
    void waitIdle() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !batch()->IsBusy(); }, 120000));
    }
    /// Titles of the visible series boxes in creation order.
    QStringList titles() const {
        QStringList list;
        for (HDRBatchExposureWidget* box : batch()->m_BatchExposures)
            if (box && !box->isHidden())
                list << box->title();
        return list;
    }
    /// Chooses a folder through the window's "..." button, as the user does.
    void choose(QPushButton* button, const QString& folder) {
        m_folderAnswers << folder;
        QTest::mouseClick(button, Qt::LeftButton);
        waitIdle();
    }
    /// A grouping (1 "Einzelbilder", n "n-Bilder Gruppierung"), then the source and the target folder, as
    /// the user sets them.
    void groupedFromTo(HDRBatchWindow* window, int grouping, const QString& source, const QString& target) {
        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(grouping));
        choose(window->m_pSourceButton, source);
        choose(window->m_pTargetButton, target);
    }
    /// Grouping "Einzelbilder", then the source and the target folder, as the user sets them.
    void singlesFromTo(HDRBatchWindow* window, const QString& source, const QString& target) {
        groupedFromTo(window, 1, source, target);
    }
    /// Starts the run with the start button and waits until it has ended (the window is reset, or keeps
    /// the series whose results were lost).
    void runToEnd(HDRBatchWindow* window) {
        QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->IsBusy() && !window->m_bStartRequested; }, 180000));
    }
    /// Opens the batch window through a main-window action and hands it to the body; closes it after.
    void inBatchWindow(QAction* action, const std::function<void(HDRBatchWindow*)>& body) {
        bool ran = false;
        HDRBatchWindow::SetDecisionHook([&](HDRBatchWindow* window) {
            window->show();
            body(window);
            ran = true;
            if (window->isVisible())
                window->close();
            return window->result();
        });
        action->trigger();
        EXPECT_TRUE(ran);
    }
    QString shot(const QString& name) const { return name + "_" + formName(); }
    bool later() const { return GetParam() == lumivo::BuildForm::Later; }

    SReports m_reports;
    QStringList m_folderAnswers;
};

/// A batch test that switches the interface language or fills the disk through the safe writer's
/// failure hook: the disk has room and the English texts the other window tests expect are back at its end.
class SwitchingBatchTest : public BatchTest {
  protected:
    void TearDown() override {
        safefile::SetWriteFailure(-1);
        BatchTest::TearDown();
        speak("en_GB");
    }
    /// The interface speaks the locale from here on, as the program's start sets it.
    static void speak(const char* locale) { uitest::startAnew(locale); }
};

} // namespace batchtest
