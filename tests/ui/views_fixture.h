#pragma once
// The image docks and the crop window through the real main window: the document fixture's temporary
// home folder and bracket, its three JPEG files carrying EXIF, IPTC and GPS data that exiftool adds, and
// the bracket opened through the window's own open road.

#include "document_fixture.h"

#include <QProcess>
#include <QStandardPaths>

namespace viewstest {

using lumivo::BuildForm;

/// Metadata the bracket's files carry, markup included: it must show as text.
inline const char* const MAKE = "<b>Cam</b>";
inline const char* const IPTC_CAPTION = "<i>Hafen</i> & Mole";
inline const char* const GPS_DATUM = "<u>WGS-84</u>";

class ViewsTest : public uitest::DocumentTest {
  protected:
    void SetUp() override {
        uitest::DocumentTest::SetUp();
        open();
    }
    void TearDown() override {
        m_pWindow.reset();
        uitest::DocumentTest::TearDown();
    }
    static bool hasExiftool() { return !QStandardPaths::findExecutable("exiftool").isEmpty(); }

    /// Writes the three-image bracket at w x h with the metadata in every file and opens it in the
    /// window; the window's series (null when anything failed).
    CExposureSeries* loadBracket(int w = 120, int h = 80) {
        const QStringList paths = writeBracket("bracket", w, h);
        for (const QString& path : paths)
            if (!addMetadata(path))
                return nullptr;
        m_pWindow->loadExposureLatitude(paths);
        return m_pWindow->m_pExposureSeries;
    }
    static bool writeJpeg(const QString& path, const testimg::Image16& img) {
        return testimg::writeJpeg8(path, img, JPEG_QUALITYSUPERB);
    }
    static bool addMetadata(const QString& path) {
        QProcess p;
        p.start("exiftool",
                {"-q", "-overwrite_original", QString("-Make=") + MAKE, "-Model=Lumo 7",
                 "-ExposureTime=1/125", "-ISO=200", QString("-IPTC:Caption-Abstract=") + IPTC_CAPTION,
                 "-GPSLatitudeRef=N", "-GPSLatitude=53 32 40", "-GPSLongitudeRef=E", "-GPSLongitude=9 59 30",
                 QString("-GPSMapDatum=") + GPS_DATUM, path});
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
};

inline std::string formName(const ::testing::TestParamInfo<BuildForm>& info) {
    return info.param == BuildForm::Later ? "Later" : "Vantrel";
}

} // namespace viewstest
