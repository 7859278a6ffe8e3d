// What arrives from outside while a save holds the document: a later start's hand-over or a drop during
// the save's crop window waits until the file is written, and the file holds the picture the save began
// with; a hand-over during the later form's undo save waits until the level is written. Through the real
// main window, with two brackets of different sizes on disk.
#include "document_fixture.h"

#include "app_fixture.h"
#include "hdrcropwindow.h"
#include "hdrdialogs.h"
#include "hdrtimelinedockwidget.h"
#include "jpegfile.h"
#include "projectfile.h"

#include <QTimer>

#include <functional>
#include <vector>

namespace {

using uitest::DocumentTest;

QString s_Chosen; // what the save dialog answers

QStringList answerChosen(SFileDialogRequest&) { return {s_Chosen}; }

int acceptCrop(CCropWindow*) { return int(QDialog::Accepted); }

class HandOverTest : public DocumentTest {
  protected:
    void SetUp() override {
        DocumentTest::SetUp();
        HDRFileDialog::SetHook(&answerChosen);
    }
    void TearDown() override {
        CCropWindow::SetDecisionHook(&acceptCrop); // as the test binary's start leaves it
        DocumentTest::TearDown();
    }
    /// The 16-bit PNG the save wrote, as interleaved RGB top-down with its size; empty when unreadable.
    static std::vector<unsigned short> readPng(const QString& path, int* width, int* height) {
        FIBITMAP* bitmap = FreeImage_Load(FIF_PNG, QFile::encodeName(path).constData(), 0);
        *width = *height = 0;
        if (!bitmap)
            return {};
        std::vector<unsigned short> pixels;
        if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
            *width = int(FreeImage_GetWidth(bitmap));
            *height = int(FreeImage_GetHeight(bitmap));
            for (int y = 0; y < *height; ++y) {
                const auto* line =
                    reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, *height - 1 - y));
                for (int x = 0; x < *width; ++x)
                    pixels.insert(pixels.end(), {line[x].red, line[x].green, line[x].blue});
            }
        }
        FreeImage_Unload(bitmap);
        return pixels;
    }
    QString masterPath() const {
        const CExposureSeries* series = m_pWindow->ExposureSeries();
        return series && series->GetMaster() ? series->GetMaster()->GetFilePath() : QString();
    }
};

TEST_P(HandOverTest, AHandOverOrADropDuringTheCropWindowOpensAfterTheSave) {
    const QStringList a = writeBracket("A", 640, 480);
    const QStringList b = writeBracketOf(testimg::evRampScene(720, 540, uitest::kBands, 0.002f), "B");
    struct SCase {
        const char* name;
        std::function<void()> arrive;
    };
    const std::vector<SCase> cases = {
        {"hand-over of a later start", [&] { m_pWindow->receiveMessage(b.join(' ')); }},
        {"drop", [&] { uitest::dropFiles(m_pWindow.get(), b); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = int(&c - cases.data());
        CExposureSeries* seriesA = openModified(a);
        ASSERT_NE(seriesA, nullptr);
        uitest::resetQuestions(0); // "Nein" to the save question of what arrives
        // A's picture as a save without interruption writes it
        s_Chosen = m_dir.filePath(QString("A_%1_reference.png").arg(n));
        m_pWindow->saveResultImageAct->trigger();
        int width = 0, height = 0;
        const std::vector<unsigned short> pictureA = readPng(s_Chosen, &width, &height);
        ASSERT_FALSE(pictureA.empty());

        s_Chosen = m_dir.filePath(QString("A_%1.png").arg(n));
        int cropWindows = 0;
        CCropWindow::SetDecisionHook([&](CCropWindow*) {
            ++cropWindows;
            c.arrive(); // delivered by the crop window's event loop
            EXPECT_EQ(m_pWindow->ExposureSeries(), seriesA) << "nothing replaces the picture being saved";
            EXPECT_EQ(uitest::questions().asked, 0);
            return int(QDialog::Accepted);
        });
        m_pWindow->saveResultImageAct->trigger();
        CCropWindow::SetDecisionHook(&acceptCrop);
        EXPECT_EQ(cropWindows, 1);
        int savedWidth = 0, savedHeight = 0;
        EXPECT_TRUE(readPng(s_Chosen, &savedWidth, &savedHeight) == pictureA)
            << "the file is not the picture the save began with";

        // then B opened, once, after its save question
        EXPECT_EQ(uitest::questions().asked, 1);
        EXPECT_TRUE(b.contains(masterPath())) << qPrintable(masterPath());
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        EXPECT_EQ(m_pWindow->ExposureSeries()->Exposures().size(), 3u);
        EXPECT_TRUE(apptest::saveScreenshot(m_pWindow.get(),
                                            QString("handover_after_save_%1_%2").arg(n).arg(formName())));

        // saving again writes B's picture, of B's size
        m_pWindow->GetActualHDRBuffer(&width, &height);
        s_Chosen = m_dir.filePath(QString("B_%1.png").arg(n));
        m_pWindow->saveResultImageAct->trigger();
        EXPECT_FALSE(readPng(s_Chosen, &savedWidth, &savedHeight).empty());
        EXPECT_EQ(savedWidth, width);
        EXPECT_EQ(savedHeight, height);
        EXPECT_EQ(uitest::questions().asked, 1);
    }
}

// Should the document be replaced all the same while the crop window is open (a road that does not
// wait), the save writes nothing under the name chosen for the old picture and says so.
TEST_P(HandOverTest, ASaveWhosePictureWasReplacedAnywayWritesNothing) {
    const QStringList a = writeBracket("A", 640, 480);
    const QStringList b = writeBracketOf(testimg::evRampScene(720, 540, uitest::kBands, 0.002f), "B");
    ASSERT_NE(openModified(a), nullptr);
    MP_UI_SetAskForSaveProjectMode(0);
    uitest::resetQuestions(0);
    s_Chosen = m_dir.filePath("A.png");
    CCropWindow::SetDecisionHook([&](CCropWindow*) {
        m_pWindow->loadExposureLatitude(b);
        return int(QDialog::Accepted);
    });
    m_pWindow->saveResultImageAct->trigger();
    EXPECT_FALSE(QFile::exists(s_Chosen));
    EXPECT_TRUE(uitest::questions().boxes.contains(QCoreApplication::translate(
        "HDRMainWindow", "Das Ergebnisbild wurde nicht gespeichert, weil inzwischen andere Bilder geladen "
                         "wurden.")))
        << qPrintable(uitest::questions().boxes.join(" | "));
    EXPECT_TRUE(b.contains(masterPath()));
}

// What the window holds when the save question of a hand-over is asked.
struct SAtQuestion {
    int asked = 0;
    CExposureSeries* series = nullptr;
    int entries = -1;
    QStringList levelFiles; // of the newest level folder
};
SAtQuestion s_AtQuestion;
HDRMainWindow* s_pQuestioned = nullptr;

QPushButton* noteWindowAtQuestion(HDRMessageBox* box) {
    if (uitest::isSaveQuestion(box) && s_AtQuestion.asked++ == 0) {
        s_AtQuestion.series = s_pQuestioned->ExposureSeries();
        s_AtQuestion.entries = s_pQuestioned->m_pTimelineDock->EntryCount();
        s_AtQuestion.levelFiles = QDir(projectfile::UndoLevelFolder(0)).entryList(QDir::Files, QDir::Name);
    }
    return uitest::answerQuestions(box);
}

// The later form saves an undo level through its timeline, which lets events in while it adds the level's
// entry: a hand-over that arrives during the save opens only once the level is written whole (project,
// picture, thumbnail, time and entry), and the new document then starts without the old one's levels.
TEST_P(HandOverTest, AHandOverDuringAnUndoSaveOpensAfterTheLevelIsWritten) {
    if (GetParam() != lumivo::BuildForm::Later)
        GTEST_SKIP() << "the first program keeps one recovery point and has no timeline";
    projectfile::ClearRecoveryPoints();
    const QStringList a = writeBracket("A", 640, 480);
    const QStringList b = writeBracketOf(testimg::evRampScene(720, 540, uitest::kBands, 0.002f), "B");
    CExposureSeries* seriesA = openModified(a);
    ASSERT_NE(seriesA, nullptr);
    uitest::resetQuestions(0); // "Nein" to saving A
    s_AtQuestion = SAtQuestion();
    s_pQuestioned = m_pWindow.get();
    HDRMessageBox::SetDecisionHook(&noteWindowAtQuestion);
    // delivered by the first events the save lets in
    QTimer::singleShot(0, m_pWindow.get(), [&] { m_pWindow->receiveMessage(b); });
    m_pWindow->setUndoAct->trigger();
    HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);

    EXPECT_EQ(s_AtQuestion.asked, 1);
    EXPECT_EQ(s_AtQuestion.series, seriesA) << "the hand-over opened before the question";
    EXPECT_EQ(s_AtQuestion.entries, 1);
    EXPECT_EQ(s_AtQuestion.levelFiles.join(' '), "datetime.ini undo.dat undo.hdrLumivo undo.jpg")
        << "the level was not written whole before the hand-over opened";
    EXPECT_TRUE(b.contains(masterPath())) << qPrintable(masterPath());
    EXPECT_EQ(m_pWindow->m_pTimelineDock->EntryCount(), 0) << "B shows a level of A";
    EXPECT_FALSE(m_pWindow->getUndoAct->isEnabled());
    EXPECT_TRUE(apptest::saveScreenshot(m_pWindow.get(), "handover_after_undo_save_later"));
    projectfile::ClearRecoveryPoints();
}

INSTANTIATE_TEST_SUITE_P(BothForms, HandOverTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
