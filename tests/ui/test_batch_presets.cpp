// A project whose look names a filter the program does not know, on the batch road: opening it names the
// filter under the look's shown name and leaves it out, and the batch then runs that look without it,
// as it runs the look the copy was made from.
#include "batch_fixture.h"

#include "buildform.h"
#include "hdrdialogs.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "labelledtext.h"
#include "postprocessing.h"
#include "progresswatch.h"
#include "projectfile.h"

#include <QComboBox>
#include <QImage>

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
    const QString name = look->GetDisplayName();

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

INSTANTIATE_TEST_SUITE_P(BothForms, BatchPresetTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
