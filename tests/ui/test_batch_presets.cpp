// A look naming a filter the program does not know, on the window's and the batch's roads: a project's
// copy of a look and a user's preset file are read alike. Opening or starting names the filter under the
// look's shown name and leaves it out; the panel lists the rest, and the batch says it and runs the look
// without it, as it runs the look the file was made from.
#include "batch_fixture.h"

#include "buildform.h"
#include "hdrdialogs.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "labelledtext.h"
#include "postprocessing.h"
#include "progresswatch.h"
#include "projectfile.h"

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

namespace {

class BatchPresetTest : public batchtest::BatchTest {
  protected:
    /// The batch's result of the shoot with the look of the given tile, as a PNG in a folder of its own.
    QImage batchResult(int tile, const QString& shoot, const QString& name) {
        const QString target = m_dir.filePath(name);
        QDir().mkpath(target);
        answerFolderChoices();
        inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
            window->m_pFormatCombo->setCurrentIndex(window->m_pFormatCombo->findData(".png"));
            window->m_pPPPresetCombo->setCurrentIndex(tile);
            groupedFromTo(window, 3, shoot, target);
            EXPECT_EQ(titles().size(), 1);
            apptest::saveScreenshot(window, shot(name));
            runToEnd(window);
        });
        const QStringList saved = QDir(target).entryList({"*.png"}, QDir::Files);
        EXPECT_EQ(saved.size(), 1) << shown().join("\n").toStdString();
        return saved.isEmpty() ? QImage() : QImage(target + "/" + saved.first());
    }
};

TEST_P(BatchPresetTest, AProjectsLookNamingAFilterTheProgramDoesNotKnowIsToldAndRunsWithoutIt) {
    const QString natural = "pp_v0_01_natural_balanced.ini";
    const QString shoot = m_dir.filePath("shoot");
    writeScene(shoot, 5, {"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"});
    open()->loadExposureLatitude(writeBracket());
    m_pWindow->show();
    HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
    int tile = -1;
    for (int i = 0; i < dock->GetPresetCount(); ++i)
        if (dock->GetPresetGroupBox(unsigned(i))->FileName() == natural)
            tile = i;
    ASSERT_GE(tile, 0);
    CPostProcessing* look = dock->GetPresetGroupBox(unsigned(tile))->m_pPostProcessing;
    const QString name = look->GetDisplayNameWithCategory();

    // a project holding a copy of the look with a filter no catalogue has in its middle
    const QString project = m_dir.filePath("unknown.hdrLumivo");
    HDRFileDialog::SetHook([project](SFileDialogRequest&) { return QStringList{project}; });
    m_pWindow->saveProjectAsAct->trigger();
    ASSERT_TRUE(QFileInfo(project).isFile());
    const QImage shipped = batchResult(tile, shoot, "shipped");
    ASSERT_FALSE(shipped.isNull());
    CPostProcessing copy = *look;
    SOperator unknown = copy.m_Operators[0];
    unknown.kernel = "MP_calcPixelUnbekannt";
    unknown.id = qHash(unknown.kernel);
    copy.m_Operators.insert(1, unknown);
    ASSERT_TRUE(copy.ToSettings(projectfile::DataFolderOf(project) + "/" + natural));
    m_pWindow->newProject();
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs(shot("batch_project_unknown_filter"));
    m_pWindow->openProject(project);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    const QString said = lumivo::labelled(name, CPostProcessing::UnknownOperatorText("MP_calcPixelUnbekannt"));
    EXPECT_TRUE(watch.Showed(said)) << watch.Logs().join("\n---\n").toStdString();
    ASSERT_EQ(look->m_Operators.size(), copy.m_Operators.size() - 1);
    for (const SOperator& op : look->m_Operators)
        EXPECT_NE(op.kernel, "MP_calcPixelUnbekannt");

    // the batch runs the project's look without the filter, as it ran the shipped look
    const QImage fromProject = batchResult(tile, shoot, "project");
    ASSERT_EQ(fromProject.size(), shipped.size());
    EXPECT_TRUE(fromProject == shipped) << "the look ran without the filter it named";
}

TEST_P(BatchPresetTest, AUserPresetNamingAFilterTheProgramDoesNotKnowIsToldInTheWindowAndTheBatch) {
    const QString natural = "pp_v0_01_natural_balanced.ini";
    const QString shoot = m_dir.filePath("shoot");
    writeScene(shoot, 5, {"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"});
    // the user's preset: the shipped look with a filter no catalogue has as its second
    CPostProcessing own;
    own.SetSettingsPath(QStringLiteral(LUMIVO_BUILD_ROOT "/settings/") + natural);
    ASSERT_TRUE(own.FromSettings()) << qPrintable(own.LastError());
    const int filters = own.m_Operators.size();
    ASSERT_GE(filters, 2);
    SOperator unknown = own.m_Operators[0];
    unknown.kernel = "MP_doesNotExist";
    unknown.id = qHash(unknown.kernel);
    own.m_Operators.insert(1, unknown);
    own.SetCategory("user");
    own.SetDisplayName("Mit Fremdfilter");
    const QString file = lumivo::userFolder() + "pp_vu_000000.ini";
    ASSERT_TRUE(own.ToSettings(file));
    struct SRemove {
        QString path;
        ~SRemove() { QFile::remove(path); }
    } removeAfter{file};

    open()->loadExposureLatitude(writeBracket());
    m_pWindow->show();
    const QString said = CPostProcessing::UnknownOperatorText("MP_doesNotExist");
    // the start's notices come once the window is shown
    EXPECT_TRUE(QTest::qWaitFor([&] { return uitest::questions().boxes.join("\n").contains(said); }, 120000));
    HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
    int tile = -1, shippedTile = -1;
    for (int i = 0; i < dock->GetPresetCount(); ++i) {
        if (dock->GetPresetGroupBox(unsigned(i))->FileName() == "pp_vu_000000.ini")
            tile = i;
        if (dock->GetPresetGroupBox(unsigned(i))->FileName() == natural)
            shippedTile = i;
    }
    ASSERT_GE(tile, 0);
    ASSERT_GE(shippedTile, 0);
    // the start names the look as its tile shows it
    const QString tileName = dock->GetPresetGroupBox(unsigned(tile))->title();
    EXPECT_TRUE(uitest::questions().boxes.join("\n").contains(tileName + ": " + said))
        << qPrintable(uitest::questions().boxes.join("\n---\n"));

    // the photographer clicks the tile: the panel lists the look's filters but the unknown one
    m_pWindow->updateDockWidgets(HDRMainWindow::DOCK_PRESETS);
    HDRPresetGroupBox* box = dock->GetPresetGroupBox(unsigned(tile));
    dock->TileArea()->ensureWidgetVisible(box);
    QCoreApplication::processEvents();
    QWidget* label = box->m_pLabel;
    ASSERT_TRUE(label->isVisible());
    QTest::mouseClick(m_pWindow->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      label->mapTo(m_pWindow.get(), label->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->IsLabelHighlighted(); }, 120000));
    HDRPostProcessingDockWidget* panel = m_pWindow->m_pPostProcessingDockWidget;
    _QListWidget* stack = panel->StackList();
    ASSERT_EQ(stack->count(), filters);
    for (int r = 0; r < stack->count(); ++r)
        EXPECT_NE(stack->item(r)->text(), "ist") << r;
    EXPECT_TRUE(panel->ChoosenFilterGroupBox()->title().endsWith(QString(" (%1/%1)").arg(filters)))
        << qPrintable(panel->ChoosenFilterGroupBox()->title());
    for (const SOperator& op : box->m_pPostProcessing->m_Operators)
        EXPECT_NE(op.kernel, "MP_doesNotExist");

    // the batch names the left-out filter under the look's shown name, and runs the look without it
    const QImage shipped = batchResult(shippedTile, shoot, "shipped");
    ASSERT_FALSE(shipped.isNull());
    const QImage fromUser = batchResult(tile, shoot, "user");
    ASSERT_EQ(fromUser.size(), shipped.size());
    EXPECT_TRUE(fromUser == shipped) << "the look ran without the filter it named";
    const QString named = lumivo::labelled(box->m_pPostProcessing->GetDisplayNameWithCategory(), said);
    EXPECT_EQ(shown().count(named), 1) << qPrintable(shown().join("\n"));
}

INSTANTIATE_TEST_SUITE_P(BothForms, BatchPresetTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
