// A look of the user's that names a filter the program does not know, on the batch road: the filter is
// named once the window is up and left out, and the batch finishes its series with the rest of the look,
// as it would with the look written without that filter.
#include "batch_fixture.h"

#include "buildform.h"
#include "hdrdialogs.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "labelledtext.h"
#include "postprocessing.h"
#include "userfolder.h"

#include <QComboBox>
#include <QImage>

#include <algorithm>

namespace {

class BatchPresetTest : public batchtest::BatchTest {};

QStringList s_Boxes; // the boxes' texts as shown

TEST_P(BatchPresetTest, ALookNamingAFilterTheProgramDoesNotKnowRunsWithoutItAndSaysSo) {
    // two looks of the user's from the first shipped look: one with a filter no catalogue has in its
    // middle, one without it
    CPostProcessing look;
    look.SetSettingsPath(QString(LUMIVO_SOURCE_DIR) + "/resources/settings/pp_v0_01_natural_balanced.ini");
    ASSERT_TRUE(look.FromSettings()) << look.LastError().toStdString();
    ASSERT_GE(look.m_Operators.size(), 2);
    look.SetCategory("user");
    look.SetDisplayName("Ohne Unbekanntes");
    const QString without = lumivo::userFolder() + "pp_vu_000001.ini";
    ASSERT_TRUE(look.ToSettings(without));
    SOperator unknown = look.m_Operators[0];
    unknown.kernel = "MP_calcPixelUnbekannt";
    unknown.id = qHash(unknown.kernel);
    look.m_Operators.insert(1, unknown);
    look.SetDisplayName("Mit Unbekanntem");
    const QString with = lumivo::userFolder() + "pp_vu_000000.ini";
    ASSERT_TRUE(look.ToSettings(with));

    const QString shoot = m_dir.filePath("shoot");
    writeScene(shoot, 5, {"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"});
    s_Boxes.clear();
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) {
        s_Boxes << box->text();
        return box->NoButton();
    });
    open();
    m_pWindow->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    HDRMessageBox::SetDecisionHook(nullptr);
    const QString named = lumivo::labelled(QDir::toNativeSeparators(with),
                                           CPostProcessing::UnknownOperatorText("MP_calcPixelUnbekannt"));
    ASSERT_EQ(s_Boxes.size(), 1) << s_Boxes.join("\n---\n").toStdString();
    EXPECT_TRUE(s_Boxes[0].split('\n').contains(named)) << s_Boxes[0].toStdString();
    EXPECT_FALSE(s_Boxes[0].contains(QDir::toNativeSeparators(without))) << s_Boxes[0].toStdString();

    HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
    const auto tileIndex = [dock](const QString& file) {
        for (int i = 0; i < dock->GetPresetCount(); ++i)
            if (dock->GetPresetGroupBox(unsigned(i))->FileName() == file)
                return i;
        return -1;
    };
    const int withTile = tileIndex("pp_vu_000000.ini"), withoutTile = tileIndex("pp_vu_000001.ini");
    ASSERT_GE(withTile, 0);
    ASSERT_GE(withoutTile, 0);
    for (const SOperator& op : dock->GetPresetGroupBox(unsigned(withTile))->m_pPostProcessing->m_Operators)
        EXPECT_NE(op.kernel, "MP_calcPixelUnbekannt");

    // the same series through the batch, once with each look
    QImage results[2];
    for (int run = 0; run < 2; ++run) {
        const QString target = m_dir.filePath(QString("out%1").arg(run));
        QDir().mkpath(target);
        inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
            window->m_pFormatCombo->setCurrentIndex(window->m_pFormatCombo->findData(".png"));
            window->m_pPPPresetCombo->setCurrentIndex(run == 0 ? withTile : withoutTile);
            groupedFromTo(window, 3, shoot, target);
            ASSERT_EQ(titles().size(), 1);
            if (run == 0)
                apptest::saveScreenshot(window, shot("batch_unknown_filter"));
            runToEnd(window);
        });
        const QStringList saved = QDir(target).entryList({"*.png"}, QDir::Files);
        ASSERT_EQ(saved.size(), 1) << shown().join("\n").toStdString();
        results[run] = QImage(target + "/" + saved.first());
        ASSERT_FALSE(results[run].isNull());
    }
    ASSERT_EQ(results[0].size(), results[1].size());
    EXPECT_TRUE(results[0] == results[1]) << "the look ran without the filter it named";
}

INSTANTIATE_TEST_SUITE_P(BothForms, BatchPresetTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
