// Projects and the recovery point through the real main window (offscreen, real files in the temporary
// home folder): saving and opening a series with a participant of the test's own, the refusals on
// opening, a failed save, the recovery point and the save question on closing.
#include "app_fixture.h"
#include "decisions.h"

#include "MP_state.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrexposuredockwidget.h"
#include "hdrexposuregroupbox.h"
#include "hdrdocks.h"
#include "hdrmainwindow.h"
#include "hdrmainwindow_project.h"
#include "hdrprogresswindow.h"
#include "project.h"
#include "projectfile.h"
#include "shown_texts.h"
#include "ui_input.h"
#include "urlopener.h"
#include "userfolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace {

using lumivo::BuildForm;
namespace pf = projectfile;

// The operator panel's part in these tests: it stores a smoothing value, and hands the operator to a
// series opened from a project.
class OperatorStandIn : public IProject {
  public:
    float smoothing = 0.02f;
    void SaveProject(QSettings& s, const QString&) const override {
        s.setValue("OperatorDock/Smoothing", smoothing);
    }
    void LoadProject(QSettings& s, const QString&) override {
        smoothing = s.value("OperatorDock/Smoothing").toFloat();
    }
    static void prepare(CExposureSeries* series) {
        float p[10][256] = {};
        p[0][0] = 0.5f;
        p[4][0] = s_instance ? s_instance->smoothing : 0.0f;
        series->SetOperator("MP_calcPixelHDRlumentropy", p);
    }
    static OperatorStandIn* s_instance;
};
OperatorStandIn* OperatorStandIn::s_instance = nullptr;

QString g_chosen;
QStringList choose(SFileDialogRequest&) { return g_chosen.isEmpty() ? QStringList() : QStringList{g_chosen}; }
// the save questions asked and answered, and the texts of the other boxes
uitest::SQuestions& asked() { return uitest::questions(); }

class ProjectWindowTest : public ::testing::TestWithParam<BuildForm> {
  protected:
    void SetUp() override {
        lumivo::setBuildForm(GetParam());
        MP_UI_SetAskForSaveProjectMode(1);
        MP_UI_SetBufferCompressionMode(1);
        MP_UI_SetPreviewSize(0.01f);
        HDRProgressThread::SetAutoContinue(true);
        HDRFileDialog::SetHook(choose);
        projectui::SetPrepareSeriesHook(OperatorStandIn::prepare);
        HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
        OperatorStandIn::s_instance = &m_operator;
        uitest::resetQuestions(0);
        m_window = std::make_unique<HDRMainWindow>(-1, QStringList());
    }
    void TearDown() override {
        if (m_window) {
            asked().answer = 0;
            m_window->close();
        }
        m_window.reset();
        HDRFileDialog::SetHook(nullptr);
        projectui::SetPrepareSeriesHook(nullptr);
        HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
        OperatorStandIn::s_instance = nullptr;
        lumivo::setBuildForm(BuildForm::Vantrel);
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QAction* action(const char* name) const { return m_window->findChild<QAction*>(name); }

    // A bracket of three 200 x 150 exposures (gradients at three exposures, a bright disc in one) as the
    // document, shown as after opening and then changed by the user: the third exposure switched off
    // and on again in the exposure panel.
    void makeDocument() {
        auto* series = new CExposureSeries();
        const int w = 200, h = 150;
        for (int k = 0; k < 3; ++k) {
            auto* e = new CExposure();
            ASSERT_TRUE(e->CreateProjectBuffers(w, h, 100, 75));
            e->SetFilePath(path(QString("IMG_%1.jpg").arg(k + 1)));
            unsigned short* b = e->GetBuffer();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const double disc = k == 1 && (x - 60) * (x - 60) + (y - 70) * (y - 70) < 400 ? 1.6 : 1.0;
                    const double v =
                        std::min(1.0, (0.1 + 0.8 * x / w + 0.1 * y / h) * (0.5 + k * 0.5) * disc);
                    b[(y * w + x) * 3] = (unsigned short)(v * 60000);
                    b[(y * w + x) * 3 + 1] = (unsigned short)(v * 50000);
                    b[(y * w + x) * 3 + 2] = (unsigned short)(v * 40000);
                }
            e->SetAverageLuminance(0.2f + 0.3f * float(k));
            series->AddExposure(e);
        }
        series->RebuildPreviews();
        series->UpdateMaster();
        OperatorStandIn::prepare(series);
        m_window->SetExposureSeries(series);
        m_window->postLoad(true, false);
        ASSERT_FALSE(action("saveProjectAct")->isEnabled());
        HDRExposureGroupBox* row = m_window->m_pExposureSeriesDock->Row(2);
        ASSERT_EQ(row->Exposure(), series->Exposures()[2]);
        uitest::clickCheck(row);
        uitest::clickCheck(row);
        ASSERT_TRUE(row->Exposure()->IsActive());
        ASSERT_TRUE(action("saveProjectAct")->isEnabled()) << "the change marks the document";
    }
    /// The document saved as a project under each name (from a start without recent projects), then the
    /// start page in a window of 1000 x 700: its browser, null when a save or the page failed.
    QTextBrowser* startPageAfterSaving(const QStringList& stems) {
        QFile::remove(lumivo::userFolder() + "recentprojects.ini");
        makeDocument();
        for (const QString& stem : stems) {
            g_chosen = path(stem);
            m_window->saveProjectAs();
            if (!QFileInfo(path(stem + ".hdrLumivo")).isFile())
                return nullptr;
        }
        m_window->newProject();
        m_window->resize(1000, 700);
        m_window->show();
        HDRInfoDockWidget* start = m_window->m_pInfoDockWidgetStart;
        return start->isVisible() ? start->findChild<QTextBrowser*>() : nullptr;
    }
    std::vector<uint16_t> merged() const {
        CExposureSeries* s = m_window->ExposureSeries();
        s->HasStateChanged(true);
        EXPECT_TRUE(s->HDR(true));
        return std::vector<uint16_t>(
            s->GetPreviewBuffer(), s->GetPreviewBuffer() + 3 * s->GetPreviewWidth() * s->GetPreviewHeight());
    }

    QTemporaryDir m_dir;
    OperatorStandIn m_operator;
    std::unique_ptr<HDRMainWindow> m_window;
};

TEST_P(ProjectWindowTest, SavedProjectOpensToTheSameResult) {
    m_operator.smoothing = 0.07f;
    makeDocument();
    g_chosen = path("a.b.c"); // the dialog's answer without the extension
    m_window->saveProjectAs();
    const QString project = path("a.b.c.hdrLumivo");
    ASSERT_EQ(m_window->ProjectPath(), project);
    EXPECT_TRUE(QFileInfo(project).isFile());
    EXPECT_TRUE(QFileInfo(path("a.b.c.data/CMap0000.dat")).isFile());
    EXPECT_FALSE(action("saveProjectAct")->isEnabled());
    EXPECT_TRUE(m_window->windowTitle().endsWith(" - " + project)) << m_window->windowTitle().toStdString();
    const QSettings header(project, QSettings::IniFormat);
    EXPECT_EQ(header.value("Version").toInt(), 0);
    EXPECT_TRUE(header.contains("PostProcessing"));
    // the document as its project holds it (the files' coding keeps part of every value); this merge is
    // a change like any other, so the open asks and "Nein" drops it
    const std::vector<uint16_t> saved = merged();
    EXPECT_TRUE(action("saveProjectAct")->isEnabled());
    const float weight = m_window->ExposureSeries()->Exposures()[2]->GetGlobalWeight();

    m_operator.smoothing = 0.5f;
    m_window->openProject(project);
    EXPECT_EQ(asked().asked, 1);
    ASSERT_NE(m_window->ExposureSeries(), nullptr);
    EXPECT_FLOAT_EQ(m_operator.smoothing, 0.07f);
    EXPECT_EQ(m_window->ProjectPath(), project);
    EXPECT_FALSE(action("saveProjectAct")->isEnabled());
    ASSERT_EQ(m_window->ExposureSeries()->Exposures().size(), 3u);
    EXPECT_FLOAT_EQ(m_window->ExposureSeries()->Exposures()[2]->GetGlobalWeight(), weight);
    EXPECT_EQ(merged(), saved);
    m_window->resize(900, 640);
    EXPECT_TRUE(apptest::saveScreenshot(
        m_window.get(),
        QString("project_opened_%1").arg(GetParam() == BuildForm::Later ? "later" : "vantrel")));
}

TEST_P(ProjectWindowTest, StartPageOffersTheWaysToBeginAndTheProjectsUsedLast) {
    const QString project = path("Hafen.hdrLumivo");
    QTextBrowser* browser = startPageAfterSaving({"Hafen"});
    ASSERT_NE(browser, nullptr);
    HDRInfoDockWidget* start = m_window->m_pInfoDockWidgetStart;
    EXPECT_TRUE(browser->toPlainText().contains("Hafen")) << browser->toPlainText().toStdString();
    EXPECT_FALSE(browser->toPlainText().contains("example.org"));
    // The page has the window's dark colours, not a pale box of its own.
    const QImage page = browser->viewport()->grab().toImage();
    EXPECT_LT(qGray(page.pixel(page.width() - 3, page.height() - 3)), 96);
    EXPECT_TRUE(apptest::saveScreenshot(
        m_window.get(), QString("start_page_%1").arg(GetParam() == BuildForm::Later ? "later" : "vantrel")));

    // The three buttons run the window's own commands (whose dialogs are cancelled here).
    g_chosen.clear();
    for (const char* name : {"loadExposureLatitudeAct", "loadImageAct", "openProjectAct"}) {
        SCOPED_TRACE(name);
        QSignalSpy triggered(action(name), &QAction::triggered);
        ASSERT_TRUE(uitest::clickLink(browser, QString("lumivo:") + name));
        EXPECT_EQ(triggered.count(), 1);
        EXPECT_EQ(m_window->ExposureSeries(), nullptr);
    }
    // Other addresses, here in a help text of the information dock, still go to the desktop.
    QList<QUrl> opened;
    lumivo::setUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    HDRInfoDockWidget* info = m_window->m_pInfoDockWidget;
    info->setFloating(true);
    info->show();
    info->UpdateText("<p><a href=\"https://hilfe.invalid/seite\">Hilfe</a></p>");
    ASSERT_TRUE(uitest::clickLink(info->findChild<QTextBrowser*>(), "https://hilfe.invalid/seite"));
    lumivo::setUrlOpener(nullptr);
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://hilfe.invalid/seite")});
    info->hide();
    // A project of the list opens with a click.
    ASSERT_TRUE(uitest::clickLink(browser, QUrl::fromLocalFile(project).toString(QUrl::FullyEncoded)));
    EXPECT_EQ(m_window->ProjectPath(), project);
    EXPECT_NE(m_window->ExposureSeries(), nullptr);
    EXPECT_TRUE(start->isHidden());
}

// Two projects named near the longest name the file system takes, in plain letters and in accented ones
// (240 bytes each): the start page lists each shortened in its middle, so the page stays within the
// window instead of scrolling sideways past its picture and buttons, and each link still opens its
// project and names the whole path on hover.
TEST_P(ProjectWindowTest, StartPageFitsProjectsOfTheLongestNamesIntoTheWindow) {
    const QStringList stems{QString(240, QLatin1Char('L')), QString(120, QChar(0xE9))};
    QTextBrowser* browser = startPageAfterSaving(stems);
    ASSERT_NE(browser, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0) << "the page scrolls sideways";
    EXPECT_TRUE(apptest::saveScreenshot(
        m_window.get(),
        QString("start_page_long_names_%1").arg(GetParam() == BuildForm::Later ? "later" : "vantrel")));
    const QString shown = browser->toPlainText();
    for (const QString& stem : stems) {
        SCOPED_TRACE(stem.left(1).toStdString());
        const QString project = path(stem + ".hdrLumivo");
        EXPECT_FALSE(shown.contains(stem));
        EXPECT_TRUE(shown.contains(stem.left(3) + QChar(0x2026))) << shown.toStdString();
        const QString href = QUrl::fromLocalFile(project).toString(QUrl::FullyEncoded);
        const std::optional<QPoint> at = uitest::linkPoint(browser, href);
        ASSERT_TRUE(at.has_value());
        // the browser shows a link's tip without taking the event, so the tip is read where it shows:
        // the whole path, its lines broken within the screen
        QToolTip::hideText();
        (void)uitest::hoverText(browser->viewport(), *at);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text().remove(QChar(0x200B)), QDir::toNativeSeparators(project));
        for (const QWidget* tip : QApplication::topLevelWidgets()) {
            if (tip->inherits("QTipLabel") && tip->isVisible()) {
                EXPECT_LE(tip->width(), tip->screen()->geometry().width());
            }
        }
    }
    ASSERT_TRUE(uitest::clickLink(
        browser, QUrl::fromLocalFile(path(stems[1] + ".hdrLumivo")).toString(QUrl::FullyEncoded)));
    EXPECT_EQ(m_window->ProjectPath(), path(stems[1] + ".hdrLumivo"));
    EXPECT_NE(m_window->ExposureSeries(), nullptr);
}

std::vector<SFileDialogRequest> g_requests;
QStringList recordAndChoose(SFileDialogRequest& request) {
    g_requests.push_back(request);
    return choose(request);
}
QPushButton* decideYes(HDRMessageBox* box) {
    asked().boxes << box->text();
    return box->YesButton();
}

TEST_P(ProjectWindowTest, ProjectDialogsNameTheirTypeRememberTheFolderAndAskBeforeReplacing) {
    HDRFileDialog::SetHook(recordAndChoose);
    g_requests.clear();
    makeDocument();
    g_chosen = path("hafen");
    m_window->saveProjectAs();
    ASSERT_EQ(g_requests.size(), 1u);
    const SFileDialogRequest save = g_requests[0];
    EXPECT_EQ(save.kind, SFileDialogRequest::SAVE_FILE);
    EXPECT_EQ(save.filter,
              QCoreApplication::translate("HDRMainWindow", "HDR-Lumivo Projektdatei") + " (*.hdrLumivo)");
    EXPECT_EQ(HDRFileDialog::SuffixOf(save.filter), "hdrLumivo"); // the dialog completes a typed name
    EXPECT_TRUE(save.start.startsWith(QDir::homePath() + "/")) << save.start.toStdString();
    const QString project = path("hafen.hdrLumivo");
    ASSERT_TRUE(QFileInfo(project).isFile());
    EXPECT_TRUE(asked().boxes.isEmpty()); // a new name: nothing to ask

    // The open dialog starts where the project went.
    g_chosen.clear();
    m_window->openProject();
    ASSERT_EQ(g_requests.size(), 2u);
    EXPECT_EQ(g_requests[1].kind, SFileDialogRequest::OPEN_FILE);
    EXPECT_EQ(g_requests[1].start, m_dir.path());
    EXPECT_EQ(g_requests[1].filter, save.filter);

    // The same name typed again, completed after the dialog: "Nein" keeps the file on disk as it was,
    // "Ja" replaces it.
    makeDocument();
    QSettings(project, QSettings::IniFormat).setValue("Marker", 1);
    g_chosen = path("hafen");
    m_window->saveProjectAs();
    ASSERT_EQ(asked().boxes.size(), 1);
    EXPECT_TRUE(asked().boxes[0].contains(QDir::toNativeSeparators(project))) << asked().boxes[0].toStdString();
    EXPECT_TRUE(QSettings(project, QSettings::IniFormat).contains("Marker"));
    EXPECT_TRUE(action("saveProjectAct")->isEnabled()) << "the document is still unsaved";
    HDRMessageBox::SetDecisionHook(decideYes);
    m_window->saveProjectAs();
    HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
    EXPECT_EQ(asked().boxes.size(), 2);
    EXPECT_FALSE(QSettings(project, QSettings::IniFormat).contains("Marker"));
    EXPECT_FALSE(action("saveProjectAct")->isEnabled());
}

TEST_P(ProjectWindowTest, IncompatibleOrIncompleteProjectsAreRefusedWithTheirMessage) {
    makeDocument();
    g_chosen = path("p");
    m_window->saveProjectAs();
    const QString project = path("p.hdrLumivo");
    QSettings(project, QSettings::IniFormat).setValue("Version", 1);
    m_window->openProject(project);
    ASSERT_EQ(asked().boxes.size(), 1);
    EXPECT_EQ(asked().boxes[0], pf::CheckMessage(pf::OPEN_INCOMPATIBLE));
    EXPECT_EQ(m_window->ExposureSeries(), nullptr);
    EXPECT_TRUE(m_window->ProjectPath().isEmpty());

    QSettings(project, QSettings::IniFormat).setValue("Version", 0);
    QDir(path("p.data")).removeRecursively();
    m_window->openProject(project);
    ASSERT_EQ(asked().boxes.size(), 2);
    EXPECT_EQ(asked().boxes[1], pf::CheckMessage(pf::OPEN_INCOMPLETE));
    EXPECT_EQ(m_window->ExposureSeries(), nullptr);
}

TEST_P(ProjectWindowTest, AFailedSaveKeepsTheDocumentModified) {
    makeDocument();
    QFile blocker(path("blocked.data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    g_chosen = path("blocked");
    m_window->saveProjectAs();
    EXPECT_TRUE(action("saveProjectAct")->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(path("blocked.hdrLumivo")));
}

TEST_P(ProjectWindowTest, RecoveryPointRestoresTheStateMarkedModifiedAndClosingDeletesIt) {
    makeDocument();
    const QString recovery = pf::RecoveryPointPath(0);
    m_window->setUndo();
    EXPECT_TRUE(QFileInfo(recovery).isFile());
    EXPECT_TRUE(action("getUndoAct")->isEnabled());
    EXPECT_TRUE(action("saveProjectAct")->isEnabled()) << "setting the point keeps the document modified";
    EXPECT_TRUE(m_window->ProjectPath().isEmpty());

    // a change after the point (the middle exposure's weight slider), saved as a project; restoring
    // the point brings the earlier weight back, and as that state is in no project it is marked modified
    const float before = m_window->ExposureSeries()->Exposures()[1]->GetGlobalWeight();
    uitest::userSets(m_window->m_pExposureSeriesDock->Row(1)->WeightSlider(), 0.95f);
    ASSERT_NE(m_window->ExposureSeries()->Exposures()[1]->GetGlobalWeight(), before);
    g_chosen = path("later");
    m_window->saveProjectAs();
    ASSERT_FALSE(action("saveProjectAct")->isEnabled());
    asked().answer = -1; // "Abbrechen", if it were asked, would keep the changed state
    m_window->getUndo();
    EXPECT_EQ(asked().asked, 0) << "restoring drops the current state without asking";
    ASSERT_NE(m_window->ExposureSeries(), nullptr);
    EXPECT_FLOAT_EQ(m_window->ExposureSeries()->Exposures()[1]->GetGlobalWeight(), before);
    EXPECT_TRUE(action("saveProjectAct")->isEnabled()) << "the restored state is marked modified";
    EXPECT_EQ(m_window->ProjectPath(), path("later.hdrLumivo"));

    // closing asks about the modified state; cancelling keeps everything, "Nein" closes and clears
    EXPECT_FALSE(m_window->close());
    EXPECT_EQ(asked().asked, 1);
    EXPECT_EQ(asked().withCancel, 1);
    ASSERT_NE(m_window->ExposureSeries(), nullptr);
    if (GetParam() == BuildForm::Vantrel) {
        EXPECT_TRUE(QFileInfo(recovery).isFile()) << "a cancelled close keeps the point";
    }
    asked().answer = 0;
    EXPECT_TRUE(m_window->close());
    EXPECT_EQ(asked().asked, 2);
    EXPECT_FALSE(QFileInfo::exists(recovery));
    EXPECT_FALSE(QFileInfo::exists(pf::FolderOf(recovery) + "/undo.data"));
    m_window.reset();
}

// A recovery point that is gone (deleted outside, or never complete) is reported and the open document
// stays: restoring drops the document only once the point is known to open.
TEST_P(ProjectWindowTest, AMissingRecoveryPointCostsNothing) {
    makeDocument();
    m_window->setUndo();
    projectfile::RemoveDir(pf::DataFolderOf(pf::RecoveryPointPath(0)));
    CExposureSeries* document = m_window->ExposureSeries();
    m_window->getUndo();
    ASSERT_EQ(asked().boxes.size(), 1);
    EXPECT_EQ(asked().boxes[0], pf::CheckMessage(pf::OPEN_INCOMPLETE));
    EXPECT_EQ(m_window->ExposureSeries(), document);
    EXPECT_TRUE(action("saveProjectAct")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Forms, ProjectWindowTest, ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& p) {
                             return p.param == BuildForm::Later ? "Later" : "Vantrel";
                         });

} // namespace
