#pragma once
// The real main window in a temporary home folder with a bracket the test writes itself: three JPEG
// exposures of a scene of horizontal bands whose radiance doubles from band to band, the RAW
// preparation switched off and a small preview, so a whole open and merge takes a fraction of a second.

#include <gtest/gtest.h>

#include "MP_state.h"
#include "app_fixture.h"
#include "buildform.h"
#include "decisions.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrexposuredockwidget.h"
#include "hdrmainwindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdrpreviewlabel.h"
#include "hdrprogresswindow.h"
#include "modelservices.h"
#include "options.h"
#include "postprocessing.h"
#include "rawdevoptions.h"
#include "jpegfile.h"
#include "testimages.h"
#include "userfolder.h"

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

namespace uitest {

constexpr int kBands = 6;

/// Mean grey of a row band of a picture (the left three quarters, away from the tinted patch).
inline double bandGrey(const QImage& image, int band) {
    const int y0 = band * image.height() / kBands + 2, y1 = (band + 1) * image.height() / kBands - 2;
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 2; x < (3 * image.width()) / 4 - 2; x += 3) {
            sum += qGray(image.pixel(x, y));
            ++n;
        }
    return n ? sum / n : 0;
}

/// Drags files onto a window and drops them there, as the desktop delivers them.
inline void dropFiles(QWidget* window, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
}

/// The band scene with a strip of six hues along its bottom quarter, so that every colour operator and
/// every colour share has something to work on.
inline testimg::RadianceMap hueStripScene(int w, int h) {
    testimg::RadianceMap scene = testimg::evRampScene(w, h, kBands, 0.004f);
    const float hues[6][3] = {{1, .1f, .1f}, {1, 1, .1f},   {.1f, 1, .1f},
                              {.1f, 1, 1},   {.1f, .1f, 1}, {1, .1f, 1}};
    for (int y = scene.height * 3 / 4; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x)
            for (int c = 0; c < 3; ++c)
                scene.px(x, y)[c] = 0.3f * hues[6 * x / scene.width][c];
    return scene;
}

class DocumentTest : public ::testing::TestWithParam<lumivo::BuildForm> {
  protected:
    void SetUp() override {
        lumivo::setBuildForm(GetParam());
        for (const char* file :
             {"window.ini", "stylecode.ini", "statistic.ini", "options.ini", "lastsaveformat.ini"})
            QFile::remove(lumivo::userFolder() + file);
        m_raw = std::make_unique<CRAWDevelopmentOptions>();
        m_raw->disableAllGroupboxStates();
        g_pRAWDevelopment = m_raw.get();
        MP_UI_SetPreviewSize(0.1f);
        MP_UI_SetAskForSaveProjectMode(1);
        MP_UI_SetSuppressAutoSyntheticsMode(0);
        MP_UI_SetIsCalculatingMode(0);
        HDRProgressThread::SetAutoContinue(true);
        COptions::getInstance()->previewMode = true;
        modelservices::SetPreviewMode(true);
        HDRMessageBox::SetDecisionHook(&answerQuestions);
        resetQuestions();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override {
        m_pWindow.reset();
        HDRFileDialog::SetHook(nullptr);
        HDRMessageBox::SetDecisionHook(&answerQuestions);
        g_pRAWDevelopment = nullptr;
        HDRProgressThread::SetAutoContinue(false);
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
    /// The three exposures (-2, 0, +2 EV) in the given sub-folder; their paths, darkest first.
    QStringList writeBracket(const QString& folder = "bracket", int w = 640, int h = 480) {
        return writeBracketOf(testimg::evRampScene(w, h, kBands, 0.004f), folder);
    }
    /// The three exposures of a scene of the test's own.
    QStringList writeBracketOf(const testimg::RadianceMap& scene, const QString& folder) {
        const QString dir = m_dir.filePath(folder);
        QDir().mkpath(dir);
        QStringList paths;
        int i = 0;
        for (const testimg::Image16& exposure : testimg::renderBracket(scene, {-2.0f, 0.0f, 2.0f})) {
            const QString path = dir + QString("/IMG_%1.jpg").arg(++i);
            EXPECT_TRUE(testimg::writeJpeg8(path, exposure, JPEG_QUALITYSUPERB));
            paths << path;
        }
        return paths;
    }
    /// The window with the bracket loaded: work that is in no project yet, so the document is
    /// modified (the merge marks it); the loaded series.
    CExposureSeries* openModified(const QStringList& paths) {
        open()->loadExposureLatitude(paths);
        EXPECT_TRUE(m_pWindow->saveProjectAct->isEnabled()) << "loaded images are unsaved work";
        return m_pWindow->ExposureSeries();
    }
    /// The main window as the start builds it. The files it is started with open once it is shown, as the
    /// start shows it: they are open when this returns.
    HDRMainWindow* open(const QStringList& startArguments = QStringList()) {
        m_pWindow = std::make_unique<HDRMainWindow>(-1, startArguments);
        if (!startArguments.isEmpty()) {
            m_pWindow->show();
            EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pWindow->BuildsDocument(); }, 120000));
        }
        return m_pWindow.get();
    }
    /// The preview's picture as an image.
    QImage shown() const { return m_pWindow->m_pImagePreview->m_pPreviewLabel->pixmap().toImage(); }
    /// The merged working image of the current series.
    std::vector<unsigned short> merged() const {
        int w = 0, h = 0;
        const unsigned short* b = m_pWindow->GetActualHDRBuffer(&w, &h);
        return b ? std::vector<unsigned short>(b, b + size_t(w) * size_t(h) * 3)
                 : std::vector<unsigned short>();
    }
    QString formName() const { return GetParam() == lumivo::BuildForm::Later ? "later" : "vantrel"; }
    /// The presets dock's tile of a built-in preset, by its settings file name ("pp_v0_….ini").
    HDRPresetGroupBox* presetTile(const QString& file) const {
        HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
        for (int i = 0; i < dock->GetPresetCount(); ++i) {
            HDRPresetGroupBox* tile = dock->GetPresetGroupBox(unsigned(i));
            if (QFileInfo(tile->m_pPostProcessing->GetSettingsPath()).fileName() == file)
                return tile;
        }
        ADD_FAILURE() << "no tile for " << file.toStdString();
        return nullptr;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CRAWDevelopmentOptions> m_raw;
    std::unique_ptr<HDRMainWindow> m_pWindow;
};

} // namespace uitest
