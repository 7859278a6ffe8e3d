#pragma once
// The image docks and the crop window through the real main window: a temporary per-user folder, the
// build form per test, and a synthetic bracket written as JPEG files (EXIF, IPTC and GPS added by
// exiftool) and merged by the series, whose result feeds the docks and the crop window.

#include "app_fixture.h"

#include "MP_state.h"
#include "exposureseries.h"
#include "fibitmap.h"
#include "hdrmainwindow.h"
#include "modelservices.h"
#include "rawdevoptions.h"
#include "testimages.h"
#include "userfolder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace viewstest {

using lumivo::BuildForm;

/// Metadata the bracket's files carry, markup included: it must show as text.
inline const char* const MAKE = "<b>Cam</b>";
inline const char* const IPTC_CAPTION = "<i>Hafen</i> & Mole";
inline const char* const GPS_DATUM = "<u>WGS-84</u>";

class ViewsTest : public ::testing::TestWithParam<BuildForm> {
  protected:
    void SetUp() override {
        lumivo::setBuildForm(GetParam());
        for (const char* file : {"window.ini", "stylecode.ini", "statistic.ini", "options.ini"})
            QFile::remove(lumivo::userFolder() + file);
        MP_UI_SetIsCalculatingMode(0);
        m_raw = std::make_unique<CRAWDevelopmentOptions>();
        m_raw->disableAllGroupboxStates();
        g_pRAWDevelopment = m_raw.get();
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString());
    }
    void TearDown() override {
        m_pWindow.reset();
        m_series.reset();
        g_pRAWDevelopment = nullptr;
        m_raw.reset();
        modelservices::SetPreviewMode(true);
        lumivo::setBuildForm(BuildForm::Vantrel);
    }
    static bool hasExiftool() { return !QStandardPaths::findExecutable("exiftool").isEmpty(); }

    /// Writes a three-image bracket (EV -2, 0, +2) of w x h as JPEG files, adds the metadata to each,
    /// loads them into a series and merges it at full size; false when any step fails.
    bool loadBracket(int w = 120, int h = 80) {
        const testimg::RadianceMap scene = testimg::evRampScene(w, h, 6, 0.02f);
        const std::vector<testimg::Image16> images = testimg::renderBracket(scene, {-2.f, 0.f, 2.f});
        m_series = std::make_unique<CExposureSeries>();
        float parameters[10][256] = {};
        parameters[0][0] = 0.5f;
        parameters[4][0] = 0.02f;
        m_series->SetOperator("MP_calcPixelHDRaverage", parameters);
        for (size_t i = 0; i < images.size(); ++i) {
            const QString path = m_dir.filePath(QString("IMG_%1.jpg").arg(i + 1));
            if (!writeJpeg(path, images[i]) || !addMetadata(path))
                return false;
            testimg::Bitmap bitmap(FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0));
            auto* exposure = new CExposure();
            if (!bitmap || !exposure->Load(path, bitmap.get()) ||
                !exposure->Prepare(bitmap.release(), -1.f)) {
                delete exposure;
                return false;
            }
            m_series->AddExposure(exposure);
        }
        m_series->UpdateMaster();
        modelservices::SetPreviewMode(false);
        return m_series->GetMaster() && m_series->HDR(true) && m_series->GetBuffer();
    }

    static bool writeJpeg(const QString& path, const testimg::Image16& img) {
        testimg::Bitmap b(FreeImage_Allocate(img.width, img.height, 24));
        for (int y = 0; y < img.height; ++y) {
            BYTE* line = FreeImage_GetScanLine(b.get(), img.height - 1 - y);
            for (int x = 0; x < img.width; ++x) {
                line[3 * x + FI_RGBA_RED] = BYTE(img.px(x, y)[0] >> 8);
                line[3 * x + FI_RGBA_GREEN] = BYTE(img.px(x, y)[1] >> 8);
                line[3 * x + FI_RGBA_BLUE] = BYTE(img.px(x, y)[2] >> 8);
            }
        }
        return FreeImage_Save(FIF_JPEG, b.get(), QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB) !=
               0;
    }
    static bool addMetadata(const QString& path) {
        QProcess p;
        p.start("exiftool",
                {"-q", "-overwrite_original", QString("-Make=") + MAKE, "-Model=Lumo 7",
                 "-ExposureTime=1/125", "-ISO=200", QString("-IPTC:Caption-Abstract=") + IPTC_CAPTION,
                 "-GPSLatitudeRef=N", "-GPSLatitude=53 32 40", "-GPSLongitudeRef=E", "-GPSLongitude=9 59 30",
                 QString("-GPSMapDatum=") + GPS_DATUM, path});
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CRAWDevelopmentOptions> m_raw;
    std::unique_ptr<CExposureSeries> m_series;
    std::unique_ptr<HDRMainWindow> m_pWindow;
};

inline std::string formName(const ::testing::TestParamInfo<BuildForm>& info) {
    return info.param == BuildForm::Later ? "Later" : "Vantrel";
}

} // namespace viewstest
