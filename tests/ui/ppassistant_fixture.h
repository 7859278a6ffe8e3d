#pragma once
// The post-processing panel's assistant groups through the real main window: a bracket loaded, a built-in
// preset chosen by a click on its tile, the panel's project keys at hand, and screenshots of a group.

#include "document_fixture.h"

#include "hdrpostprocessingdockwidget.h"
#include "ppassistant_filmtype.h"

#include <QSettings>
#include <QTest>

#include <memory>

namespace uitest {

class AssistantTest : public DocumentTest {
  protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // the later form reads the film types from the current folder, the program's own at start-up
        m_Current = QDir::currentPath();
        QDir::setCurrent(LUMIVO_BUILD_ROOT);
    }
    void TearDown() override {
        CPostProcessing::SetKernelRunner(nullptr);
        DocumentTest::TearDown();
        QDir::setCurrent(m_Current);
        HDRPPFilmTypeAssistant::SetFilmTypesFile(QString());
        CPostProcessing::DeleteBuffer();
        MP_UI_SetFilmTypeAfterPPMode(1);
        MP_UI_SetTonemappingMultipleMode(0);
    }
    HDRPostProcessingDockWidget* panel() const { return m_pWindow->m_pPostProcessingDockWidget; }
    /// The bracket loaded and a built-in preset chosen by a click on its tile, as the user starts.
    CPostProcessing* choosePreset(const QString& file = "pp_v0_01_natural_balanced.ini") {
        open()->loadExposureLatitude(writeBracketOf(testimg::evRampScene(320, 240, uitest::kBands, 0.004f), "b"));
        m_pWindow->resize(1400, 1000);
        m_pWindow->show();
        HDRPresetGroupBox* tile = presetTile(file);
        if (!tile)
            return nullptr;
        QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
        QCoreApplication::processEvents();
        return tile->m_pPostProcessing;
    }
    QSettings* savedKeys() {
        m_pSaved = std::make_unique<QSettings>(m_dir.filePath("keys.ini"), QSettings::IniFormat);
        m_pSaved->clear();
        panel()->SaveProject(*m_pSaved, m_dir.path());
        return m_pSaved.get();
    }
    void screenshot(QWidget* group, const QString& name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(apptest::saveScreenshot(group, "ppassistant_" + name + "_" + formName()));
    }
    std::unique_ptr<QSettings> m_pSaved;
    QString m_Current;
};

} // namespace uitest
