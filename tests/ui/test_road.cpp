// The whole road through the real window, its panels and its writer: a bracket named on the command line
// opens and merges, the operator panel's slider merges once, an exposure row's check box switches the
// image off and back bit for bit, and the result is saved as EXR and JPEG and read back.
#include "document_fixture.h"
#include "decisions.h"

#include "exposureexport.h"
#include "hdrcropwindow.h"
#include "hdrdialogs.h"
#include "hdrexposuregroupbox.h"
#include "resultwriter.h"
#include "ui_input.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QListWidget>

#include <algorithm>
#include <cmath>
#include <string>

using uitest::DocumentTest;

namespace {

int s_iMerges = 0;
ModelMessageSink s_Forward = nullptr;
QString s_SavePath;
CExposureSeries* s_Series = nullptr;
bool s_MergedHeldAtWrite = false;

void countingSink(unsigned int category, int level, const QString& text) {
    if (text == QCoreApplication::translate("CExposureSeries", "Berechne HDR-Bild"))
        ++s_iMerges;
    if (s_Forward)
        s_Forward(category, level, text);
}

/// Mean of channel c of a row band of a float picture (rows bottom-up as the image library keeps them).
double bandMean(FIBITMAP* bitmap, int band, int channels) {
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    double sum = 0;
    int n = 0;
    for (int y = band * h / uitest::kBands + 2; y < (band + 1) * h / uitest::kBands - 2; ++y) {
        const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, h - 1 - y));
        for (int x = 2; x < (3 * w) / 4 - 2; x += 3) {
            sum += line[x * channels + 1];
            ++n;
        }
    }
    return n ? sum / n : 0;
}

} // namespace

TEST_P(DocumentTest, BracketThroughThePanelsMergesOnceSwitchesExactlyAndSavesExrAndJpeg) {
    const QStringList paths = writeBracket();
    HDRMainWindow* w = open(paths);
    ASSERT_NE(w->ExposureSeries(), nullptr);
    w->editExposureLatitudeAct->trigger();
    ASSERT_TRUE(w->IsCreationStage());
    HDROperatorDockWidget* operators = w->m_pHDROperatorDock;
    EXPECT_EQ(w->ExposureSeries()->m_sKernelName, operators->GetKernelName());
    const std::vector<unsigned short> before = merged();

    // the "Nacht-Tag" slider of the shown operator, left at a new value
    ASSERT_TRUE(modelservices::RealTime());
    const int pixmaps = w->m_pImagePreview->PixmapCount();
    s_iMerges = 0;
    s_Forward = modelservices::SetMessageSink(&countingSink);
    uitest::userSets(operators->Slider(unsigned(operators->OperatorList()->currentRow()), 3), 0.85f);
    modelservices::SetMessageSink(s_Forward);
    EXPECT_EQ(s_iMerges, 1);
    EXPECT_EQ(w->m_pImagePreview->PixmapCount(), pixmaps + 1);
    const std::vector<unsigned short> moved = merged();
    EXPECT_NE(moved, before);

    // the middle exposure's row switched off and on again
    HDRExposureGroupBox* row = w->m_pExposureSeriesDock->Row(1);
    ASSERT_EQ(row->Exposure(), w->ExposureSeries()->Exposures()[1]);
    uitest::clickCheck(row);
    EXPECT_FALSE(row->Exposure()->IsActive());
    EXPECT_NE(merged(), moved);
    uitest::clickCheck(row);
    EXPECT_TRUE(row->Exposure()->IsActive());
    EXPECT_EQ(merged(), moved);
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
    apptest::saveScreenshot(w, "road_image_set_stage_" + formName());

    // saved at the preview's size ("Nein" to the full-size question) as EXR and JPEG
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) { return box->NoButton(); });
    HDRFileDialog::SetHook([](SFileDialogRequest&) { return QStringList{s_SavePath}; });
    for (const char* name : {"road.exr", "road.jpg"}) {
        s_SavePath = m_dir.filePath(name);
        w->saveResultImage();
        EXPECT_TRUE(QFile::exists(s_SavePath)) << name;
    }
    HDRFileDialog::SetHook(nullptr);
    HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);

    const QImage shownPicture = shown();
    FIBITMAP* exr = FreeImage_Load(FIF_EXR, QFile::encodeName(m_dir.filePath("road.exr")).constData(), 0);
    ASSERT_NE(exr, nullptr);
    EXPECT_EQ(QSize(int(FreeImage_GetWidth(exr)), int(FreeImage_GetHeight(exr))), shownPicture.size());
    const int channels = FreeImage_GetImageType(exr) == FIT_RGBAF ? 4 : 3;
    double previous = 0;
    for (int band = 0; band < uitest::kBands; ++band) {
        const double mean = bandMean(exr, band, channels);
        EXPECT_TRUE(std::isfinite(mean));
        EXPECT_GT(mean, previous) << "band " << band; // the scene's bands keep their order
        previous = mean;
    }
    FreeImage_Unload(exr);

    const QImage jpeg(m_dir.filePath("road.jpg"));
    ASSERT_EQ(jpeg.size(), shownPicture.size());
    for (int band = 0; band < uitest::kBands; ++band)
        EXPECT_NEAR(uitest::bandGrey(jpeg, band), uitest::bandGrey(shownPicture, band), 4.0)
            << "band " << band;
}

// Saving at full size ("Ja" to the preview question) calculates at full size and writes a full-size file,
// from the HDR stage and from the tone-mapping stage, but the picture on screen meanwhile stays the
// preview's: no full-size display picture is drawn for a save that switches back afterwards. The user's
// own switch of preview mode still shows the full-size pixels.
TEST_P(DocumentTest, ASaveAtFullSizeKeepsThePreviewPictureAndTheUsersSwitchShowsFullSize) {
    const QStringList paths = writeBracket();
    HDRMainWindow* w = open();
    w->resize(1200, 800);
    w->show();
    w->loadExposureLatitude(paths);
    CExposureSeries* series = w->ExposureSeries();
    ASSERT_NE(series, nullptr);
    const QSize full(series->GetWidth(), series->GetHeight());
    const QSize preview(series->GetPreviewWidth(), series->GetPreviewHeight());
    ASSERT_LT(preview.width(), full.width());

    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) { return box->YesButton(); });
    HDRFileDialog::SetHook([](SFileDialogRequest&) { return QStringList{s_SavePath}; });
    QSize shownWhileSaving, workingSizeWhileSaving;
    bool mergedHeldWhileSaving = false;
    CCropWindow::SetDecisionHook([&](CCropWindow*) {
        shownWhileSaving = shown().size();
        mergedHeldWhileSaving = series->GetBuffer() != nullptr;
        int width = 0, height = 0;
        w->GetActualHDRBuffer(&width, &height);
        workingSizeWhileSaving = QSize(width, height);
        return int(QDialog::Accepted);
    });
    // when the writer reports its success, whether the merged full-size image is still held
    s_Series = series;
    const resultwriter::Sink writer = resultwriter::SetSink([](unsigned, const QString& text, int, float) {
        if (text == QCoreApplication::translate("HDRMainWindow", "Speichern erfolgreich"))
            s_MergedHeldAtWrite = s_Series->GetBuffer() != nullptr;
    });
    // the JPEG of the HDR stage is written from the merged image; its EXR is fused from the exposures,
    // and the preset's JPEG from the preset's result: neither needs the merged image while writing
    struct Stage {
        const char* name;
        QAction* action;
        const char* file;
        bool mergedAtCrop, mergedAtWrite;
    } const stages[] = {{"hdr", w->editExposureLatitudeAct, "full_hdr.jpg", true, true},
                        {"hdr", w->editExposureLatitudeAct, "full_hdr.exr", true, false},
                        {"tonemapping", w->postProcessingAct, "full_tonemapping.jpg", false, false}};
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.file);
        stage.action->trigger();
        s_SavePath = m_dir.filePath(stage.file);
        shownWhileSaving = workingSizeWhileSaving = QSize();
        s_MergedHeldAtWrite = !stage.mergedAtWrite;
        w->saveResultImage();
        EXPECT_EQ(workingSizeWhileSaving, full); // the calculation the file comes from is full size
        EXPECT_EQ(mergedHeldWhileSaving, stage.mergedAtCrop);
        EXPECT_EQ(s_MergedHeldAtWrite, stage.mergedAtWrite);
        EXPECT_EQ(shownWhileSaving, preview);
        FIBITMAP* written = FreeImage_Load(FreeImage_GetFIFFromFilename(stage.file),
                                           QFile::encodeName(s_SavePath).constData(), 0);
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(QSize(int(FreeImage_GetWidth(written)), int(FreeImage_GetHeight(written))), full);
        FreeImage_Unload(written);
        EXPECT_TRUE(modelservices::PreviewMode());
        EXPECT_EQ(shown().size(), preview);
        apptest::saveScreenshot(w, QString("road_saved_full_size_%1_%2").arg(stage.name, formName()));
    }
    resultwriter::SetSink(writer);
    CCropWindow::SetDecisionHook([](CCropWindow*) { return int(QDialog::Accepted); });
    HDRFileDialog::SetHook(nullptr);
    HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);

    // preview mode switched off by the user's click: the full-size picture is shown, in both stages
    w->m_pImagePreview->m_pPreviewModeButton->click();
    EXPECT_FALSE(modelservices::PreviewMode());
    EXPECT_EQ(shown().size(), full);
    apptest::saveScreenshot(w, "road_preview_mode_off_" + formName());
    w->editExposureLatitudeAct->trigger();
    int width = 0, height = 0;
    const unsigned short* mergedFull = w->GetActualHDRBuffer(&width, &height);
    ASSERT_NE(mergedFull, nullptr);
    EXPECT_EQ(QSize(width, height), full);
    EXPECT_GT(*std::max_element(mergedFull, mergedFull + size_t(width) * size_t(height) * 3), 0);
    w->showResultImage();
    EXPECT_EQ(shown().size(), full);
    w->show(); // laid out as on screen: a hidden window keeps the docks of the stage before
    QApplication::processEvents();
    apptest::saveScreenshot(w, "road_preview_mode_off_hdr_" + formName());
}

// A preset's save at full size gives the exposures' full-size weight maps back while its chain and writer
// run. Whoever reads them at full size later gets them made again, equal to what they were: the export of
// the exposures from preview mode, and the EXR the writer fuses from them at full size.
TEST_P(DocumentTest, WeightMapsAPresetSaveGaveBackAreMadeAgainForTheExportAndTheExr) {
    const QStringList paths = writeBracket();
    HDRMainWindow* w = open();
    w->loadExposureLatitude(paths);
    CExposureSeries* series = w->ExposureSeries();
    ASSERT_NE(series, nullptr);
    ASSERT_LT(series->GetPreviewWidth(), series->GetWidth());
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) { return box->YesButton(); });
    bool mapsHeldWhileSaving = true;
    CCropWindow::SetDecisionHook([&](CCropWindow*) {
        mapsHeldWhileSaving = series->Exposures()[0]->GetWeightmap() != nullptr;
        return int(QDialog::Accepted);
    });
    const auto saveFullSize = [&](QAction* stage, const char* name) {
        stage->trigger();
        s_SavePath = m_dir.filePath(name);
        HDRFileDialog::SetHook([](SFileDialogRequest&) { return QStringList{s_SavePath}; });
        w->saveResultImage();
        return bytes(s_SavePath);
    };
    const auto exportExposures = [&](const char* name) {
        HDRFileDialog::SetHook([](SFileDialogRequest&) { return QStringList(); }); // no editor chosen
        w->exportExposureSeries(m_dir.filePath(name));
        std::vector<QByteArray> files;
        for (int k = 1; k <= int(series->Exposures().size()); ++k)
            files.push_back(bytes(exposureexport::FileName(m_dir.filePath(name), k)));
        return files;
    };

    // straight after opening no full-size merge has filled the maps yet: the export makes them
    const std::vector<QByteArray> exportedFirst = exportExposures("first.tiff");
    const QByteArray exrBefore = saveFullSize(w->editExposureLatitudeAct, "before.exr");
    ASSERT_FALSE(exrBefore.isEmpty());
    const std::vector<QByteArray> exportedBefore = exportExposures("before.tiff");
    ASSERT_FALSE(exportedBefore.front().isEmpty());
    EXPECT_EQ(exportedFirst, exportedBefore);

    EXPECT_FALSE(saveFullSize(w->postProcessingAct, "preset.jpg").isEmpty());
    EXPECT_FALSE(mapsHeldWhileSaving); // given back before the preset's chain ran
    EXPECT_TRUE(modelservices::PreviewMode());

    EXPECT_EQ(exportExposures("after.tiff"), exportedBefore); // full size, the same maps
    EXPECT_EQ(saveFullSize(w->editExposureLatitudeAct, "after.exr"), exrBefore);

    CCropWindow::SetDecisionHook([](CCropWindow*) { return int(QDialog::Accepted); });
    HDRFileDialog::SetHook(nullptr);
    HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
    apptest::saveScreenshot(w, "road_weight_maps_made_again_" + formName());
}
