// Result files name the colour space of their pixels, read back with exiftool as any viewer would read
// them: the ICC profile of Adobe RGB (1998), ProPhoto RGB or sRGB in JPEG, TIFF and PNG files (a linear
// one in 32-bit TIFF) and in the colour box of JPEG 2000 files, the chromaticities in OpenEXR; the
// master's own profile while the pixels are still in its space. Through the real main window: Adobe RGB
// chosen in the RAW development window reaches the saved results and the exported exposures, the pictures
// on screen show the colours those files show in a colour-managed viewer, and so do the later form's web
// page and movie pictures.
#include "document_fixture.h"
#include "resultwriter_fixture.h"

#include "colourprofile.h"
#include "hdrbatchexposurewidget.h"
#include "hdrcomparedockwidget.h"
#include "hdrcomparelabel.h"
#include "hdrexposuregroupbox.h"
#include "hdroptionswindow.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrslider.h"
#include "hdrtimelinedockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "options.h"
#include "projectfile.h"
#include "resultwriter_jpeg.h"
#include "sequenceplayer.h"
#include "ui_input.h"
#include "urlopener.h"
#include "webmovie.h"
#include "viewercolour.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

bool hasExiftool() { return !QStandardPaths::findExecutable("exiftool").isEmpty(); }

QByteArray exiftool(const QStringList& arguments) {
    QProcess p;
    p.start("exiftool", arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return QByteArray();
    return p.readAllStandardOutput();
}

/// The file's ICC profile tags and OpenEXR chromaticities as exiftool reads them (numbers as numbers).
QJsonObject profileTags(const QString& path) {
    const QJsonDocument doc =
        QJsonDocument::fromJson(exiftool({"-icc_profile:all", "-Chromaticities", "-j", "-n", path}));
    return doc.array().isEmpty() ? QJsonObject() : doc.array().first().toObject();
}

std::vector<double> numbers(const QJsonObject& tags, const char* key) {
    std::vector<double> out;
    for (const QString& n : tags.value(key).toString().split(' ', Qt::SkipEmptyParts))
        out.push_back(n.toDouble());
    return out;
}

/// The gamma of the profile's red tone curve when it is a single power (an ICC "curv" of one entry).
double redGamma(const QString& path) {
    const QByteArray curve = exiftool({"-b", "-RedTRC", path});
    if (curve.size() != 14 || !curve.startsWith("curv") || curve[11] != 1)
        return -1.0;
    return double((uchar(curve[12]) << 8) | uchar(curve[13])) / 256.0;
}

/// What a profile of a space says, as published for it: the colorants adapted to D50 and the white.
struct SSpace {
    int space;
    const char* name;
    std::array<double, 3> red, green, blue, white;
};
const SSpace kAdobe = {colourprofile::SPACE_ADOBE_RGB, "Adobe RGB",
                       {0.60974, 0.31111, 0.01947},    {0.20528, 0.62567, 0.06087},
                       {0.14919, 0.06322, 0.74457},    {0.95045, 1.0, 1.08905}}; // D65
const SSpace kProPhoto = {
    colourprofile::SPACE_PROPHOTO_RGB, "ProPhoto RGB",       {0.7977, 0.2880, 0.0}, {0.1352, 0.7119, 0.0},
    {0.0313, 0.0001, 0.8249},          {0.9642, 1.0, 0.8249}}; // D50
const SSpace kSRGB = {colourprofile::SPACE_SOURCE, "sRGB",
                      {0.4361, 0.2225, 0.0139},    {0.3851, 0.7169, 0.0971},
                      {0.1431, 0.0606, 0.7141},    {0.9505, 1.0, 1.0890}}; // D65

void expectProfileOf(const QString& path, const SSpace& space) {
    SCOPED_TRACE(path.toStdString());
    const QJsonObject tags = profileTags(path);
    EXPECT_TRUE(tags.value("ProfileDescription").toString().startsWith(space.name))
        << tags.value("ProfileDescription").toString().toStdString();
    const struct {
        const char* key;
        const std::array<double, 3>& expected;
    } columns[] = {{"RedMatrixColumn", space.red},
                   {"GreenMatrixColumn", space.green},
                   {"BlueMatrixColumn", space.blue},
                   {"MediaWhitePoint", space.white}};
    for (const auto& c : columns) {
        const std::vector<double> read = numbers(tags, c.key);
        ASSERT_EQ(read.size(), 3u) << c.key;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(read[i], c.expected[i], 0.002) << c.key << " " << i;
    }
}

void expectNoProfile(const QString& path) {
    EXPECT_FALSE(profileTags(path).contains("ProfileDescription")) << path.toStdString();
}

// --- the writer ---------------------------------------------------------------------------------------

using writertest::ResultWriterTest;

TEST_F(ResultWriterTest, EveryFileNamesTheColourSpaceOfItsPixels) {
    if (!hasExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    const writertest::Image img = writertest::smoothImage(64, 48);
    for (const SSpace* space : {&kAdobe, &kProPhoto, &kSRGB}) {
        m_iColourSpace = space->space;
        for (const char* ending : {".jpg", ".tif", ".tiff", ".png"}) {
            const QString path = file(QString("out%1%2").arg(space->space).arg(ending));
            ASSERT_TRUE(save(path, img));
            expectProfileOf(path, *space);
            // the converted spaces keep the file's tone (gamma 2.2); sRGB has its own curve
            if (space->space != colourprofile::SPACE_SOURCE) {
                EXPECT_NEAR(redGamma(path), 2.2, 0.01) << path.toStdString();
            }
        }
        // floating-point pixels are linear: a converted space says so with a linear curve; linear files
        // are taken for sRGB primaries anyway, so the source's space writes none
        const QString tif32 = file(QString("out%1.tif32").arg(space->space));
        ASSERT_TRUE(save(tif32, img));
        const QString exr = file(QString("out%1.exr").arg(space->space));
        ASSERT_TRUE(save(exr, img));
        const std::vector<double> chromaticities = numbers(profileTags(exr), "Chromaticities");
        if (space->space == colourprofile::SPACE_SOURCE) {
            expectNoProfile(tif32);
            EXPECT_TRUE(chromaticities.empty());
            continue;
        }
        expectProfileOf(tif32, *space);
        EXPECT_NEAR(redGamma(tif32), 1.0, 0.01);
        float xy[8];
        ASSERT_TRUE(colourprofile::Chromaticities(space->space, xy));
        const std::vector<double> published =
            space->space == colourprofile::SPACE_ADOBE_RGB
                ? std::vector<double>{0.64, 0.33, 0.21, 0.71, 0.15, 0.06, 0.3127, 0.3290}
                : std::vector<double>{0.7347, 0.2653, 0.1596, 0.8404, 0.0366, 0.0001, 0.3457, 0.3585};
        ASSERT_EQ(chromaticities.size(), 8u);
        for (size_t i = 0; i < 8; ++i)
            EXPECT_NEAR(chromaticities[i], published[i], 1e-5) << i;
    }
    // pixels of an unknown space (a project of an older program): no file claims one
    m_iColourSpace = colourprofile::SPACE_UNKNOWN;
    for (const char* ending : {".jpg", ".tiff", ".png"}) {
        ASSERT_TRUE(save(file(QString("unknown%1").arg(ending)), img));
        expectNoProfile(file(QString("unknown%1").arg(ending)));
    }
}

TEST_F(ResultWriterTest, JpegsCarryTheProfileOnTheImageLibrarysRoadToo) {
    if (!hasExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    m_iColourSpace = colourprofile::SPACE_ADOBE_RGB;
    const writertest::Image img = writertest::smoothImage(300, 200);
    // the banded encoder runs short of memory: the image library writes the file
    resultwriter::CBandedJpeg::SetMemoryLimit(4096);
    const bool saved = save(file("library.jpg"), img);
    resultwriter::CBandedJpeg::SetMemoryLimit(0);
    ASSERT_TRUE(saved);
    expectProfileOf(file("library.jpg"), kAdobe);
    ASSERT_TRUE(save(file("banded.jpg"), img));
    expectProfileOf(file("banded.jpg"), kAdobe);
}

// Pixels still in the master file's space take its embedded profile along, a JPEG 2000 file in its colour
// box; pixels converted away from it, or a master whose profile is not one of RGB pixels, do not.
TEST_F(ResultWriterTest, TheMastersOwnProfileGoesWithPixelsStillInItsSpace) {
    if (!hasExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    const auto masterWith = [&](const QString& name, const QByteArray& icc) {
        testimg::Bitmap b(FreeImage_Allocate(16, 12, 24));
        FreeImage_CreateICCProfile(b.get(), const_cast<char*>(icc.constData()), long(icc.size()));
        const QString path = file(name);
        EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b.get(), QFile::encodeName(path).constData(), 0));
        return path;
    };
    // a camera file in ProPhoto RGB
    const QByteArray own = colourprofile::Profile(colourprofile::SPACE_PROPHOTO_RGB);
    const QString tagged = masterWith("tagged.jpg", own);
    // a grey profile: the header of one, as a monochrome camera would embed it
    QByteArray grey = own;
    grey.replace(16, 4, "GRAY");
    const QString greyMaster = masterWith("grey.jpg", grey);
    const writertest::Image img = writertest::smoothImage(64, 48);
    for (const char* ending : {".jpg", ".tiff", ".png", ".jp2"}) {
        m_iColourSpace = colourprofile::SPACE_SOURCE;
        const QString kept = file(QString("kept%1").arg(ending));
        ASSERT_TRUE(save(kept, img, tagged));
        expectProfileOf(kept, kProPhoto);
        EXPECT_EQ(exiftool({"-b", "-icc_profile", kept}), own) << "the master's profile, byte for byte";
        const QString notRGB = file(QString("grey%1").arg(ending));
        ASSERT_TRUE(save(notRGB, img, greyMaster));
        // JPEG 2000 names sRGB by its number
        if (QByteArray(ending) == ".jp2")
            EXPECT_EQ(testimg::viewFile(notRGB).description, "colour box: sRGB");
        else
            expectProfileOf(notRGB, kSRGB);
        m_iColourSpace = colourprofile::SPACE_ADOBE_RGB;
        const QString converted = file(QString("converted%1").arg(ending));
        ASSERT_TRUE(save(converted, img, tagged));
        expectProfileOf(converted, kAdobe);
    }
}

// --- through the main window ------------------------------------------------------------------------

class ColourProfileTest : public uitest::DocumentTest {
  protected:
    void TearDown() override {
        DocumentTest::TearDown();
        CPostProcessing::DeleteBuffer();
    }
    /// The colour-space group checked and a space chosen in the RAW development window, as the user does.
    void chooseInRAWDevelopment(int index) {
        auto* w = m_pWindow->findChild<HDRRAWDevelopmentWindow*>("rawdevelopment_window");
        ASSERT_NE(w, nullptr);
        if (!w->m_pColorSpaceGroup->isChecked())
            uitest::clickCheck(w->m_pColorSpaceGroup);
        ASSERT_TRUE(w->m_pColorSpaceGroup->isChecked());
        w->m_pColorSpaceCombo->setCurrentIndex(index);
        ASSERT_EQ(m_raw->colorSpaceIndex(), index);
        ASSERT_TRUE(m_raw->groupChecked(CRAWDevelopmentOptions::GROUP_COLORSPACE));
    }
    /// A new window whose preparation converts into the space as the user chose it; for the source's space
    /// with the colour-space group off, which keeps the files' numbers.
    void openPreparingIn(int space) {
        open();
        if (space != colourprofile::SPACE_SOURCE) {
            chooseInRAWDevelopment(space);
            return;
        }
        auto* w = m_pWindow->findChild<HDRRAWDevelopmentWindow*>("rawdevelopment_window");
        ASSERT_NE(w, nullptr);
        if (w->m_pColorSpaceGroup->isChecked())
            uitest::clickCheck(w->m_pColorSpaceGroup);
        ASSERT_FALSE(m_raw->groupChecked(CRAWDevelopmentOptions::GROUP_COLORSPACE));
    }
    /// A new window with the hue-strip bracket loaded as the user does, prepared in the space (the
    /// colour-space group left off for the source's space).
    void openIn(int space, const QStringList& bracket) {
        open();
        if (space != colourprofile::SPACE_SOURCE)
            chooseInRAWDevelopment(space);
        m_pWindow->loadExposureLatitude(bracket);
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        ASSERT_EQ(m_pWindow->ExposureSeries()->GetColourSpace(), space);
    }
    static QString spaceName(int space) {
        return space == colourprofile::SPACE_ADOBE_RGB      ? "adobe"
               : space == colourprofile::SPACE_PROPHOTO_RGB ? "prophoto"
                                                            : "srgb";
    }
};

/// A picture's pixels at the centres of the patches along the bottom quarter of a scene (count patches
/// side by side, as the hue strip's six; the scene fills `frame` of the picture) and the 16-bit pixels of a
/// w x h buffer of the scene at the same places.
struct SPatches {
    std::vector<QRgb> shown;
    std::vector<uint16_t> pixels;

    SPatches(const QImage& picture, QRect frame, const uint16_t* buffer, int w, int h, int count = 6) {
        for (int k = 0; k < count; ++k) {
            const double fx = (2 * k + 1) / (2.0 * count), fy = 7.0 / 8.0;
            shown.push_back(picture.pixel(frame.left() + int(fx * frame.width()),
                                          frame.top() + int(fy * frame.height())));
            const uint16_t* p = buffer + (size_t(fy * h) * size_t(w) + size_t(fx * w)) * 3;
            pixels.insert(pixels.end(), p, p + 3);
        }
    }
    /// The largest difference of a channel between the picture and what a colour-managed viewer shows of
    /// the buffer's pixels with the profile, at each patch.
    std::vector<int> fromViewer(const QByteArray& profile) const {
        const std::vector<int> viewer = testimg::viewerColours(profile, pixels.data(), shown.size());
        std::vector<int> worst(shown.size(), 256);
        if (viewer.size() != pixels.size())
            return worst;
        for (size_t i = 0; i < shown.size(); ++i) {
            const int rgb[3] = {qRed(shown[i]), qGreen(shown[i]), qBlue(shown[i])};
            worst[i] = 0;
            for (size_t k = 0; k < 3; ++k)
                worst[i] = std::max(worst[i], std::abs(rgb[k] - viewer[3 * i + k]));
        }
        return worst;
    }
    int furthestFromViewer(const QByteArray& profile) const {
        const std::vector<int> d = fromViewer(profile);
        return *std::max_element(d.begin(), d.end());
    }
    /// Whether the picture shows the buffer's numbers as they are (their high bytes) at every patch.
    bool showsTheNumbers() const {
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i] != qRgb(pixels[3 * i] >> 8, pixels[3 * i + 1] >> 8, pixels[3 * i + 2] >> 8))
                return false;
        return true;
    }
};

/// The largest difference of a channel between two pictures' patches.
int furthestApart(const SPatches& a, const SPatches& b) {
    int worst = 0;
    for (size_t i = 0; i < a.shown.size() && i < b.shown.size(); ++i)
        worst = std::max({worst, std::abs(qRed(a.shown[i]) - qRed(b.shown[i])),
                          std::abs(qGreen(a.shown[i]) - qGreen(b.shown[i])),
                          std::abs(qBlue(a.shown[i]) - qBlue(b.shown[i]))});
    return worst;
}

/// Whether a picture of a buffer's size shows every pixel's numbers as they are (its high bytes).
bool showsEveryNumber(const QImage& picture, const uint16_t* buffer, int w, int h) {
    if (picture.size() != QSize(w, h))
        return false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = buffer + (size_t(y) * size_t(w) + size_t(x)) * 3;
            if (picture.pixel(x, y) != qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8))
                return false;
        }
    return true;
}

/// The 16-bit pixels of a 48-bit file, top row first, with the ICC profile it carries.
struct SFilePixels {
    int width = 0, height = 0;
    std::vector<uint16_t> pixels;
    QByteArray profile;

    explicit SFilePixels(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        testimg::Bitmap b(FreeImage_Load(FreeImage_GetFileType(name.constData()), name.constData()));
        if (!b || FreeImage_GetImageType(b.get()) != FIT_RGB16)
            return;
        width = int(FreeImage_GetWidth(b.get()));
        height = int(FreeImage_GetHeight(b.get()));
        for (int y = 0; y < height; ++y) {
            const auto* line =
                reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b.get(), height - 1 - y));
            for (int x = 0; x < width; ++x)
                pixels.insert(pixels.end(), {line[x].red, line[x].green, line[x].blue});
        }
        const FIICCPROFILE* icc = FreeImage_GetICCProfile(b.get());
        if (icc && icc->data)
            profile = QByteArray(static_cast<const char*>(icc->data), int(icc->size));
    }
};

TEST_P(ColourProfileTest, AdobeRGBChosenForTheDevelopmentReachesEverySavedFile) {
    if (!hasExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    open();
    chooseInRAWDevelopment(colourprofile::SPACE_ADOBE_RGB);
    const QStringList bracket = writeBracketOf(uitest::hueStripScene(320, 240), "bracket");
    m_pWindow->loadExposureLatitude(bracket);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    // the merged image, then the first look's result
    for (const char* ending : {".jpg", ".tiff", ".png", ".jp2"}) {
        m_pWindow->saveResultImage(m_dir.filePath(QString("merged%1").arg(ending)));
        expectProfileOf(m_dir.filePath(QString("merged%1").arg(ending)), kAdobe);
    }
    m_pWindow->saveResultImage(m_dir.filePath("merged.exr"));
    EXPECT_EQ(numbers(profileTags(m_dir.filePath("merged.exr")), "Chromaticities").size(), 8u);
    m_pWindow->saveResultImage(m_dir.filePath("merged.hdr"));
    EXPECT_EQ(testimg::viewFile(m_dir.filePath("merged.hdr")).description, "PRIMARIES");
    m_pWindow->postProcessingAct->trigger();
    ASSERT_TRUE(m_pWindow->m_pCurrentPostProcessing);
    m_pWindow->saveResultImage(m_dir.filePath("look.jpg"));
    expectProfileOf(m_dir.filePath("look.jpg"), kAdobe);
    // the exposures the series exports for other programs are Adobe RGB as well
    HDRFileDialog::SetHook([](SFileDialogRequest&) { return QStringList(); }); // no editor chosen afterwards
    m_pWindow->exportExposureSeries(m_dir.filePath("exposures.tiff"));
    expectProfileOf(m_dir.filePath("exposures_01.tiff"), kAdobe);
    if (lumivo::isLaterForm()) {
        // so are the later form's bracket made from the result and the frames of its web animation
        m_pWindow->createExposureSeries(m_dir.filePath("synthetic.tiff"));
        expectProfileOf(m_dir.filePath("synthetic_01.tiff"), kAdobe);
        QList<QUrl> opened;
        lumivo::setUrlOpener([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        const QString web = m_dir.filePath("web");
        QDir().mkpath(web);
        HDRFileDialog::SetHook([web](SFileDialogRequest&) { return QStringList{web}; });
        m_pWindow->webAnimationAct->trigger();
        lumivo::setUrlOpener({});
        HDRFileDialog::SetHook([](SFileDialogRequest&) { return QStringList(); });
        QDirIterator frames(web, {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
        ASSERT_TRUE(frames.hasNext()) << "no web animation was written";
        expectProfileOf(frames.next(), kAdobe);
    }

    // a batch run prepares its series with the same options and hands their space to the writer
    SBatchOperator op;
    op.kernel = m_pWindow->ExposureSeries()->m_sKernelName;
    std::copy(&m_pWindow->ExposureSeries()->m_ppfParameters[0][0],
              &m_pWindow->ExposureSeries()->m_ppfParameters[0][0] + 10 * 256, &op.parameters[0][0]);
    op.preset = m_pWindow->m_pCurrentPostProcessing;
    QVector<SExposure> files;
    for (const QString& path : bracket)
        files.append(SExposure{path, nullptr, -1.0f});
    int w = 0, h = 0, space = colourprofile::SPACE_UNKNOWN;
    QString master;
    ASSERT_TRUE(HDRBatchExposureWidget::CalculateResult(files, "IMG", op, &w, &h, &master, &space));
    EXPECT_EQ(space, colourprofile::SPACE_ADOBE_RGB);
}

// Without a conversion the pixels stay in the sources' space; sources without a profile are sRGB, and
// every file says so alike.
TEST_P(ColourProfileTest, UnconvertedResultsSaySRGBAlike) {
    if (!hasExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    open()->loadExposureLatitude(writeBracketOf(uitest::hueStripScene(320, 240), "bracket"));
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    for (const char* ending : {".jpg", ".tif", ".png"}) {
        m_pWindow->saveResultImage(m_dir.filePath(QString("merged%1").arg(ending)));
        expectProfileOf(m_dir.filePath(QString("merged%1").arg(ending)), kSRGB);
    }
    m_pWindow->saveResultImage(m_dir.filePath("merged.exr"));
    EXPECT_TRUE(numbers(profileTags(m_dir.filePath("merged.exr")), "Chromaticities").empty());
}

// The preview shows a document prepared in a wide space as its saved file shows in a colour-managed
// viewer: the saved 16-bit TIFF read back with the profile it carries. A document in the source's space
// draws its numbers as it always did, every pixel.
TEST_P(ColourProfileTest, ThePreviewShowsTheColoursTheSavedFileShowsInAViewer) {
    const QStringList bracket = writeBracketOf(uitest::hueStripScene(240, 160), "bracket");
    for (int space :
         {colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_PROPHOTO_RGB}) {
        SCOPED_TRACE(spaceName(space).toStdString());
        openIn(space, bracket);
        const QImage preview = shown();
        apptest::saveScreenshot(m_pWindow.get(),
                                "screencolour_preview_" + spaceName(space) + "_" + formName());
        int w = 0, h = 0;
        const unsigned short* result = m_pWindow->GetActualResultBuffer(&w, &h);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(showsEveryNumber(preview, result, w, h), space == colourprofile::SPACE_SOURCE);
        const QString path = m_dir.filePath("result_" + spaceName(space) + ".tiff");
        m_pWindow->saveResultImage(path);
        const SFilePixels file(path);
        ASSERT_FALSE(file.pixels.empty());
        EXPECT_LE(SPatches(preview, preview.rect(), file.pixels.data(), file.width, file.height)
                      .furthestFromViewer(file.profile),
                  2);
    }
}

// The presets' thumbnails, the compare dock and the exposure panel's pictures convert alike; in the
// source's space they show the numbers.
TEST_P(ColourProfileTest, EveryPictureOfTheDocumentShowsItsColoursAsAViewerDoes) {
    const QStringList bracket = writeBracketOf(uitest::hueStripScene(240, 160), "bracket");
    for (int space :
         {colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_PROPHOTO_RGB}) {
        SCOPED_TRACE(spaceName(space).toStdString());
        openIn(space, bracket);
        const QByteArray profile = colourprofile::Profile(space);
        const auto expectShown = [&](const SPatches& patches, const char* what) {
            if (space == colourprofile::SPACE_SOURCE)
                EXPECT_TRUE(patches.showsTheNumbers()) << what;
            else
                EXPECT_LE(patches.furthestFromViewer(profile), 2) << what;
        };
        // a look's thumbnail as the presets dock draws it (the shared thumbnail buffer keeps its result)
        HDRPresetsDockWidget* presets = m_pWindow->m_pPresetsDockWidget;
        ASSERT_GT(presets->GetPresetCount(), 0);
        HDRPresetGroupBox* tile = presets->GetPresetGroupBox(0);
        tile->UpdatePostProcessingInternal();
        const QImage thumbnail = tile->m_pLabel->pixmap().toImage();
        const QSize size = CPostProcessing::GetPreviewBufferSize();
        ASSERT_EQ(thumbnail.size(), size);
        expectShown(SPatches(thumbnail, thumbnail.rect(), CPostProcessing::GetPreviewBuffer(), size.width(),
                             size.height()),
                    "look thumbnail");

        // the compare dock: the merged image on the left, the look's result on the right
        m_pWindow->compareWindowAct->trigger();
        CCompareDockWidget* dock = m_pWindow->m_pCompareDock;
        ASSERT_TRUE(dock->isVisible());
        int w = 0, h = 0;
        const unsigned short* left = dock->GetLeftBuffer(&w, &h);
        const unsigned short* right = dock->GetRightBuffer(&w, &h);
        ASSERT_TRUE(left && right);
        const QImage compared = dock->m_pCompareLabel->pixmap().toImage();
        const QRect frame(dock->m_pCompareLabel->Divider()->GetImageFrame());
        const SPatches leftSide(compared, frame, left, w, h), rightSide(compared, frame, right, w, h);
        for (size_t k = 0; k < 6; ++k) {
            const SPatches& side = k < 3 ? leftSide : rightSide; // the divider stands in the middle
            if (space == colourprofile::SPACE_SOURCE)
                EXPECT_EQ(side.shown[k], qRgb(side.pixels[3 * k] >> 8, side.pixels[3 * k + 1] >> 8,
                                              side.pixels[3 * k + 2] >> 8))
                    << "compare dock, patch " << k;
            else
                EXPECT_LE(side.fromViewer(profile)[k], 2) << "compare dock, patch " << k;
        }
        apptest::saveScreenshot(dock, "screencolour_compare_" + spaceName(space) + "_" + formName());

        // the exposure panel's picture of the darkest exposure
        m_pWindow->editExposureLatitudeAct->trigger();
        ASSERT_TRUE(m_pWindow->IsCreationStage());
        const CExposure* darkest = m_pWindow->ExposureSeries()->Exposures()[0];
        HDRExposureGroupBox* row = m_pWindow->m_pExposureSeriesDock->Row(0);
        ASSERT_NE(row, nullptr);
        const QImage picture = row->PictureLabel()->pixmap().toImage();
        ASSERT_FALSE(picture.isNull());
        expectShown(SPatches(picture, picture.rect(), darkest->GetPreviewBuffer(), darkest->GetPreviewWidth(),
                             darkest->GetPreviewHeight()),
                    "exposure picture");
        apptest::saveScreenshot(m_pWindow.get(),
                                "screencolour_exposures_" + spaceName(space) + "_" + formName());
    }
}

/// The hue strip's scene with four colours of a photograph in its strip, away from the edge of sRGB: skin,
/// sky, sand and lavender.
testimg::RadianceMap photoColourScene(int w, int h) {
    testimg::RadianceMap scene = testimg::evRampScene(w, h, uitest::kBands, 0.004f);
    const float colours[4][3] = {{1, .62f, .48f}, {.42f, .62f, 1}, {1, .85f, .45f}, {.7f, .55f, 1}};
    for (int y = scene.height * 3 / 4; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x)
            for (int c = 0; c < 3; ++c)
                scene.px(x, y)[c] = 0.06f * colours[4 * x / scene.width][c];
    return scene;
}

/// How far apart two pictures of one size show their colours, over the pixels away from the screen's gamut
/// (no channel of either within 3 levels of 0 or 255): the largest difference of a channel in levels, and
/// the largest CIEDE2000 difference; -1 for pictures of different sizes or with no such pixel.
struct SPictureDifference {
    int levels = -1;
    double deltaE = -1.0;

    SPictureDifference(const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return;
        std::vector<float> rgb[2];
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p[2] = {a.pixel(x, y), b.pixel(x, y)};
                bool inside = true;
                for (QRgb c : p)
                    for (int v : {qRed(c), qGreen(c), qBlue(c)})
                        inside = inside && v > 3 && v < 252;
                if (!inside)
                    continue;
                levels =
                    std::max({levels, std::abs(qRed(p[0]) - qRed(p[1])),
                              std::abs(qGreen(p[0]) - qGreen(p[1])), std::abs(qBlue(p[0]) - qBlue(p[1]))});
                for (int i = 0; i < 2; ++i)
                    rgb[i].insert(rgb[i].end(),
                                  {qRed(p[i]) / 255.f, qGreen(p[i]) / 255.f, qBlue(p[i]) / 255.f});
            }
        const QByteArray screen = testimg::viewer::save(cmsCreate_sRGBProfile());
        const std::vector<cmsCIELab> la = testimg::labOf(screen, rgb[0]), lb = testimg::labOf(screen, rgb[1]);
        for (size_t k = 0; k < la.size() && k < lb.size(); ++k)
            deltaE = std::max(deltaE, cmsCIE2000DeltaE(&la[k], &lb[k], 1, 1, 1));
    }
};

// The same bracket of camera JPEGs (a photograph's colours, foliage in the middle) looks alike on screen
// in the three working spaces: each exposure's picture in the exposure panel, which shows the prepared
// pixels through the screen conversion, within the rounding of a level at every pixel away from the
// gamut's edges (a level of a saturated green is a CIEDE2000 difference of about 1.1). The preparation
// converts the files' colours in linear light; as matrices on their encoded numbers it showed the
// foliage 15 levels less red in Adobe RGB and 18 in ProPhoto RGB.
TEST_P(ColourProfileTest, ABracketLooksAlikeInEveryWorkingSpace) {
    testimg::RadianceMap scene = photoColourScene(240, 160);
    for (int y = scene.height / 4; y < scene.height / 2; ++y)
        for (int x = scene.width / 3; x < scene.width * 2 / 3; ++x) {
            const float foliage[3] = {.028f, .11f, .035f};
            std::copy(foliage, foliage + 3, scene.px(x, y));
        }
    const QStringList bracket = writeBracketOf(scene, "bracket");
    std::vector<std::vector<QImage>> pictures; // a space's exposure pictures, from the darkest
    for (int space :
         {colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_PROPHOTO_RGB}) {
        SCOPED_TRACE(spaceName(space).toStdString());
        openIn(space, bracket);
        m_pWindow->editExposureLatitudeAct->trigger();
        ASSERT_TRUE(m_pWindow->IsCreationStage());
        apptest::saveScreenshot(m_pWindow.get(), "workingspace_" + spaceName(space) + "_" + formName());
        const size_t rows = m_pWindow->ExposureSeries()->Exposures().size();
        ASSERT_EQ(m_pWindow->m_pExposureSeriesDock->ShownRowCount(), rows);
        pictures.emplace_back();
        for (size_t row = 0; row < rows; ++row) {
            pictures.back().push_back(
                m_pWindow->m_pExposureSeriesDock->Row(int(row))->PictureLabel()->pixmap().toImage());
            ASSERT_FALSE(pictures.back().back().isNull());
        }
    }
    for (size_t space = 1; space < pictures.size(); ++space)
        for (size_t row = 0; row < pictures[0].size(); ++row) {
            const SPictureDifference d(pictures[0][row], pictures[space][row]);
            EXPECT_GE(d.levels, 0);
            EXPECT_LE(d.levels, 1) << (space == 1 ? "Adobe RGB" : "ProPhoto RGB") << ", exposure " << row
                                   << ": CIEDE2000 difference " << d.deltaE;
        }
}

// --- the tools' pictures ---------------------------------------------------------------------------------

/// The picture's patches one step right of the patches' centres, away from a tool's grid lines (the
/// position picker draws one through the fifth patch), with the buffer's pixels at the centres.
SPatches besideTheGrid(const QImage& picture, const uint16_t* buffer, int w, int h) {
    return SPatches(picture, picture.rect().translated(picture.width() / 48, 0), buffer, w, h);
}

// The position picker, the sequence player and the hover picture of a timeline entry show a document of
// Adobe RGB as the preview shows it: the colours a colour-managed viewer shows of their pixels with the
// space's profile, to which the preview is held. The picker draws the series' merged picture without the
// display gamma and the player an exposure, so each is held to the viewer's colours of its own pixels;
// the hover picture, made from the result, to the preview's own picture. (The player's strip converts
// alike; its frames are too low for the hue strip to show beside its sprocket border.)
TEST_P(ColourProfileTest, TheToolsShowAPictureOfAWideSpaceAsThePreviewDoes) {
    const QStringList bracket = writeBracketOf(uitest::hueStripScene(240, 160), "bracket");
    openIn(colourprofile::SPACE_ADOBE_RGB, bracket);
    const QByteArray adobe = colourprofile::Profile(colourprofile::SPACE_ADOBE_RGB);
    const QImage preview = shown();
    int w = 0, h = 0;
    const unsigned short* result = m_pWindow->GetActualResultBuffer(&w, &h);
    ASSERT_NE(result, nullptr);
    const SPatches previewPatches(preview, preview.rect(), result, w, h);
    ASSERT_LE(previewPatches.furthestFromViewer(adobe), 2);
    ASSERT_FALSE(previewPatches.showsTheNumbers());

    // the picker of a position over the series' picture
    CExposureSeries* series = m_pWindow->ExposureSeries();
    auto* picker = new HDRPositionPicker(HDRPositionPicker::eModePosition, "Position", m_pWindow.get());
    picker->setWindowFlag(Qt::Window);
    picker->show();
    picker->UpdateExposureSeries();
    picker->UpdateDisplay();
    const QImage picked = picker->m_pPictureLabel->pixmap().toImage();
    ASSERT_FALSE(picked.isNull());
    apptest::saveScreenshot(picker, "screencolour_picker_adobe_" + formName());
    const SPatches pickerPatches = besideTheGrid(picked, series->GetPreviewBuffer(),
                                                 series->GetPreviewWidth(), series->GetPreviewHeight());
    EXPECT_LE(pickerPatches.furthestFromViewer(adobe), 3) << "position picker";
    if (GetParam() != lumivo::BuildForm::Later)
        return; // the player and the timeline are the later form's

    // the sequence player at its start: the first exposure, unshaded with the weighting at its left end
    bool ran = false;
    CSequencePlayer::SetDecisionHook([&](CSequencePlayer* player) {
        ran = true;
        player->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(player));
        uitest::userSets(player->m_pWeightSlider, 0.0f);
        EXPECT_EQ(player->m_iImageA, 0);
        EXPECT_EQ(player->m_fFraction, 0.0f);
        const QSize size = player->WorkingSize();
        const unsigned short* first = series->GetExposureBuffer(0);
        const QImage frame = player->m_pImageLabel->pixmap().toImage();
        EXPECT_FALSE(frame.isNull());
        const SPatches framePatches(frame, frame.rect(), first, size.width(), size.height());
        EXPECT_LE(framePatches.furthestFromViewer(adobe), 2) << "sequence player";
        apptest::saveScreenshot(player, "screencolour_player_adobe_" + formName());
        player->reject();
        return int(QDialog::Rejected);
    });
    m_pWindow->sequencePlayerAct->trigger();
    CSequencePlayer::SetDecisionHook(nullptr);
    EXPECT_TRUE(ran);

    // the hover picture of a timeline entry: the picture its tool tip shows
    HDROptionsWindow* options = m_pWindow->m_pOptionsWindow;
    options->m_pUndoMaxAmount->setCurrentIndex(5);
    options->m_pUndoSafetyMemSpinBox->setValue(options->m_pUndoSafetyMemSpinBox->minimum());
    m_pWindow->setUndoAct->trigger();
    ASSERT_EQ(m_pWindow->m_pTimelineDock->EntryCount(), 1);
    const QString hoverFile = projectfile::UndoLevelFolder(0) + "/undo.jpg";
    EXPECT_TRUE(m_pWindow->m_pTimelineDock->HoverText(0).contains(
        QUrl::fromLocalFile(hoverFile).toString(QUrl::FullyEncoded)));
    const QImage hover(hoverFile);
    ASSERT_FALSE(hover.isNull());
    const double scale = std::min(double(hover.width()) / w, double(hover.height()) / h);
    const QSize inside(int(std::lround(w * scale)), int(std::lround(h * scale)));
    const QRect frame(QPoint((hover.width() - inside.width()) / 2, (hover.height() - inside.height()) / 2),
                      inside);
    EXPECT_LE(furthestApart(SPatches(hover, frame, result, w, h), previewPatches), 3) << "timeline hover";
    m_pWindow.reset();
    projectfile::ClearRecoveryPoints();
}

// --- real camera brackets ---------------------------------------------------------------------------------

/// The exposures of a real camera bracket beside the project (untagged sRGB JPEGs, darkest first); empty,
/// with the reason in `why`, where the folder is absent.
QStringList realBracket(const QString& name, QString* why) {
    const QDir folder(QStringLiteral(LUMIVO_SOURCE_DIR "/../shared/real-brackets/") + name);
    QStringList paths;
    for (const QString& file : folder.entryList({"*.jpg", "*.JPG"}, QDir::Files, QDir::Name))
        paths << folder.filePath(file);
    if (paths.size() != 3) {
        *why = "the real bracket " + folder.absolutePath() + " is absent";
        return {};
    }
    return paths;
}

/// The CIEDE2000 differences between two pictures of one size as an sRGB screen shows them, at the
/// pixels whose colour in `reference` (the first) `where` takes; empty for pictures of different sizes.
std::vector<double> shownDifferences(const QImage& reference, const QImage& other,
                                     const std::function<bool(QRgb)>& where) {
    if (reference.size() != other.size())
        return {};
    std::vector<float> rgb[2];
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb p[2] = {reference.pixel(x, y), other.pixel(x, y)};
            if (!where(p[0]))
                continue;
            for (int i = 0; i < 2; ++i)
                rgb[i].insert(rgb[i].end(), {qRed(p[i]) / 255.f, qGreen(p[i]) / 255.f, qBlue(p[i]) / 255.f});
        }
    const QByteArray screen = testimg::viewer::save(cmsCreate_sRGBProfile());
    const std::vector<cmsCIELab> la = testimg::labOf(screen, rgb[0]), lb = testimg::labOf(screen, rgb[1]);
    std::vector<double> d;
    for (size_t k = 0; k < la.size() && k < lb.size(); ++k)
        d.push_back(cmsCIE2000DeltaE(&la[k], &lb[k], 1, 1, 1));
    return d;
}

/// The value below which the fraction q of the differences lie; -1 for none.
double percentile(std::vector<double> d, double q) {
    if (d.empty())
        return -1.0;
    const size_t k = std::min(d.size() - 1, size_t(q * double(d.size())));
    std::nth_element(d.begin(), d.begin() + std::ptrdiff_t(k), d.end());
    return d[k];
}

bool anyChannelAtLeast(QRgb c, int level) {
    return qRed(c) >= level || qGreen(c) >= level || qBlue(c) >= level;
}

// The automatic white balance, on by default, turned the clipped highlights of a camera's bright frame
// magenta (white as (255, 240, 255), CIEDE2000 10) in every working space. The bright frame of the old
// house clips its white wall in one, two or three channels: with the white balance its picture in the
// exposure panel shows those highlights as the picture without it does, white as white and the warm wall
// in its hue, while the tones below the highlights still take the balance.
TEST_P(ColourProfileTest, TheWhiteBalanceKeepsClippedHighlightsInEveryWorkingSpace) {
    QString why;
    const QStringList bracket = realBracket("OldHouse", &why);
    if (bracket.isEmpty())
        GTEST_SKIP() << qPrintable(why);
    for (int space :
         {colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_PROPHOTO_RGB}) {
        SCOPED_TRACE(spaceName(space).toStdString());
        QImage bright[2]; // without and with the white balance
        for (int balanced = 0; balanced < 2; ++balanced) {
            open();
            chooseInRAWDevelopment(space); // "Colorspace sRGB" for the source's space
            auto* raw = m_pWindow->findChild<HDRRAWDevelopmentWindow*>("rawdevelopment_window");
            if (raw->m_pWhiteBalanceGroup->isChecked() != (balanced == 1))
                uitest::clickCheck(raw->m_pWhiteBalanceGroup);
            ASSERT_EQ(m_raw->groupChecked(CRAWDevelopmentOptions::GROUP_WHITEBALANCE), balanced == 1);
            ASSERT_LT(m_raw->whiteBalance(), 0.0f) << "automatic";
            m_pWindow->loadExposureLatitude(bracket);
            ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
            m_pWindow->editExposureLatitudeAct->trigger();
            ASSERT_TRUE(m_pWindow->IsCreationStage());
            // the brightest exposure's picture
            double brightest = -1.0;
            for (int row = 0; row < int(m_pWindow->m_pExposureSeriesDock->ShownRowCount()); ++row) {
                const QImage picture =
                    m_pWindow->m_pExposureSeriesDock->Row(row)->PictureLabel()->pixmap().toImage();
                ASSERT_FALSE(picture.isNull());
                const double grey =
                    qGray(picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0));
                if (grey > brightest) {
                    brightest = grey;
                    bright[balanced] = picture;
                }
            }
            apptest::saveScreenshot(m_pWindow.get(), QString("whitebalance_%1_%2_%3")
                                                         .arg(spaceName(space))
                                                         .arg(balanced ? "on" : "off")
                                                         .arg(formName()));
        }
        const std::vector<double> clipped =
            shownDifferences(bright[0], bright[1], [](QRgb c) { return anyChannelAtLeast(c, 250); });
        const std::vector<double> white = shownDifferences(bright[0], bright[1], [](QRgb c) {
            return qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250;
        });
        const std::vector<double> below =
            shownDifferences(bright[0], bright[1], [](QRgb c) { return !anyChannelAtLeast(c, 200); });
        std::printf(
            "%-9s clipped: %zu px, median %.2f, 99th %.2f; white: %zu px, median %.2f; below: median %.2f\n",
            qPrintable(spaceName(space)), clipped.size(), percentile(clipped, 0.5), percentile(clipped, 0.99),
            white.size(), percentile(white, 0.5), percentile(below, 0.5));
        ASSERT_GT(clipped.size(), size_t(bright[0].width() * bright[0].height() / 10));
        ASSERT_FALSE(white.empty());
        EXPECT_LE(percentile(white, 0.99), 1.0) << "white stays white";
        EXPECT_LE(percentile(clipped, 0.5), 1.0) << "clipped highlights keep their colour";
        EXPECT_LE(percentile(clipped, 0.99), 3.0) << "clipped highlights keep their colour";
        EXPECT_GE(percentile(below, 0.5), 2.0) << "the tones below the highlights are balanced";
    }
}

// A look's tint is a colour the user saw on the screen. "Sepia" gave its hue (229, 204, 153) to the
// kernel as the numbers of the working space, where they show another colour: the sky of a real bracket
// turned (191, 174, 141) in sRGB, (201, 178, 142) in Adobe RGB and (220, 176, 138) in ProPhoto RGB, over
// the whole picture a median CIEDE2000 of 7 between ProPhoto RGB and sRGB. Chosen in the presets dock
// with the space set in the RAW development window, the look shows the same colours in every space.
TEST_P(ColourProfileTest, ALooksTintShowsTheSameColoursInEveryWorkingSpace) {
    QString why;
    const QStringList bracket = realBracket("SeaRock", &why);
    if (bracket.isEmpty())
        GTEST_SKIP() << qPrintable(why);
    QImage looks[3];
    const int spaces[3] = {colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB,
                           colourprofile::SPACE_PROPHOTO_RGB};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(spaceName(spaces[i]).toStdString());
        open();
        chooseInRAWDevelopment(spaces[i]); // "Colorspace sRGB" for the source's space
        m_pWindow->loadExposureLatitude(bracket);
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        ASSERT_EQ(m_pWindow->ExposureSeries()->GetColourSpace(), spaces[i]);
        HDRPresetGroupBox* sepia = presetTile("pp_v0_09_monochrome_sepia.ini");
        ASSERT_NE(sepia, nullptr);
        QTest::mouseClick(sepia->m_pLabel, Qt::LeftButton);
        QCoreApplication::processEvents();
        looks[i] = shown();
        ASSERT_FALSE(looks[i].isNull());
        apptest::saveScreenshot(m_pWindow.get(), "sepia_" + spaceName(spaces[i]) + "_" + formName());
    }
    for (int i = 1; i < 3; ++i) {
        const std::vector<double> d = shownDifferences(looks[0], looks[i], [](QRgb) { return true; });
        ASSERT_FALSE(d.empty());
        const double above5 =
            double(std::count_if(d.begin(), d.end(), [](double e) { return e > 5.0; })) / double(d.size());
        std::printf("Sepia, %-8s against sRGB: CIEDE2000 median %.2f, 99th %.2f, above 5: %.1f %%\n",
                    qPrintable(spaceName(spaces[i])), percentile(d, 0.5), percentile(d, 0.99), 100 * above5);
        EXPECT_LE(percentile(d, 0.5), 1.5) << qPrintable(spaceName(spaces[i]));
        EXPECT_LE(percentile(d, 0.99), 4.0) << qPrintable(spaceName(spaces[i]));
        EXPECT_LE(above5, 0.01) << qPrintable(spaceName(spaces[i]));
    }
}

/// The CIE L*a*b* of each pixel of a merged picture of a space (w x h 16-bit pixels), as a colour-managed
/// viewer takes them with the space's profile, and whether an sRGB screen can show the colour.
struct SMergedColours {
    std::vector<cmsCIELab> lab;
    std::vector<char> insideSRGB;

    SMergedColours(const std::vector<unsigned short>& pixels, int space) {
        const QByteArray profile = colourprofile::Profile(space);
        std::vector<float> rgb(pixels.size());
        for (size_t k = 0; k < pixels.size(); ++k)
            rgb[k] = pixels[k] / 65535.f;
        lab = testimg::labOf(profile, rgb);
        const std::vector<cmsCIELab> shown = testimg::labOf(profile, rgb, true);
        for (size_t k = 0; k < lab.size() && k < shown.size(); ++k)
            insideSRGB.push_back(cmsDeltaE(&lab[k], &shown[k]) < 0.5);
    }
};

// The merge of a real bracket in a wide working space shows the colours of its merge in sRGB: wherever the
// wide space's merged colours lie inside sRGB, within a median CIEDE2000 of 1.5 and a 99th percentile of 4,
// over the whole picture and in the forest and the shade below L* 60.
TEST_P(ColourProfileTest, TheMergeOfARealBracketShowsItsColoursInEveryWorkingSpace) {
    QString why;
    const QStringList bracket = realBracket("Rovinia", &why);
    if (bracket.isEmpty())
        GTEST_SKIP() << qPrintable(why);
    std::vector<SMergedColours> merges;
    const int spaces[3] = {colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB,
                           colourprofile::SPACE_PROPHOTO_RGB};
    for (int space : spaces) {
        SCOPED_TRACE(spaceName(space).toStdString());
        open();
        chooseInRAWDevelopment(space); // "Colorspace sRGB" for the source's space
        m_pWindow->loadExposureLatitude(bracket);
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        m_pWindow->editExposureLatitudeAct->trigger();
        ASSERT_TRUE(m_pWindow->IsCreationStage());
        const std::vector<unsigned short> pixels = merged();
        ASSERT_FALSE(pixels.empty());
        merges.emplace_back(pixels, space);
        apptest::saveScreenshot(m_pWindow.get(), "merge_" + spaceName(space) + "_" + formName());
    }
    for (size_t i = 1; i < merges.size(); ++i) {
        ASSERT_EQ(merges[i].lab.size(), merges[0].lab.size());
        std::vector<double> all, dark;
        for (size_t k = 0; k < merges[0].lab.size(); ++k) {
            if (!merges[i].insideSRGB[k])
                continue;
            const double d = cmsCIE2000DeltaE(&merges[0].lab[k], &merges[i].lab[k], 1, 1, 1);
            all.push_back(d);
            if (merges[0].lab[k].L < 60)
                dark.push_back(d);
        }
        std::printf("merge, %-8s against sRGB: %zu px inside sRGB, median %.2f, 99th %.2f; below L* 60: "
                    "%zu px, median %.2f, 99th %.2f\n",
                    qPrintable(spaceName(spaces[i])), all.size(), percentile(all, 0.5), percentile(all, 0.99),
                    dark.size(), percentile(dark, 0.5), percentile(dark, 0.99));
        ASSERT_GT(dark.size(), all.size() / 10);
        EXPECT_LE(percentile(all, 0.5), 1.5) << qPrintable(spaceName(spaces[i]));
        EXPECT_LE(percentile(all, 0.99), 4.0) << qPrintable(spaceName(spaces[i]));
        EXPECT_LE(percentile(dark, 0.5), 1.5) << qPrintable(spaceName(spaces[i]));
        EXPECT_LE(percentile(dark, 0.99), 4.0) << qPrintable(spaceName(spaces[i]));
    }
}

// A look's colours and a temperature the user sets are colours seen on the screen: saved at full size, a
// look shows the same colours in Adobe RGB and ProPhoto RGB as in sRGB, wherever the wide space's colours
// lie inside sRGB. "Sepia" came out lighter in ProPhoto RGB than in sRGB (its tone took the brightness of
// the space's numbers), the temperature of "Abendlicht" and its slider turned the sea and the sky to other
// colours (the factors acted on the space's numbers: a median CIEDE2000 of 10 in ProPhoto RGB), the glow
// of "Weicher Glanz" carries a temperature too (a median of 6.5), and the classic black and white weighed
// the hues of the space's numbers.
TEST_P(ColourProfileTest, ALooksColoursAndItsTemperatureAreTheSameInEveryWorkingSpaceAtFullSize) {
    QString why;
    const QStringList bracket = realBracket("SeaRock", &why);
    if (bracket.isEmpty())
        GTEST_SKIP() << qPrintable(why);
    struct SCase {
        const char* name;
        const char* file;
        float temperature; // the look's temperature slider set by the user; < 0 the look as it is
    };
    const SCase cases[] = {{"sepia", "pp_v0_09_monochrome_sepia.ini", -1.0f},
                           {"evening", "pp_v0_05_landscape_evening.ini", -1.0f},
                           {"evening_cold", "pp_v0_05_landscape_evening.ini", 0.1f},
                           {"evening_warm", "pp_v0_05_landscape_evening.ini", 0.9f},
                           {"glow", "pp_v0_11_artistic_glow.ini", -1.0f},
                           {"monochrome", "pp_v0_08_monochrome_classic.ini", -1.0f}};
    const int spaces[3] = {colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB,
                           colourprofile::SPACE_PROPHOTO_RGB};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SMergedColours> looks;
        for (int space : spaces) {
            SCOPED_TRACE(spaceName(space).toStdString());
            COptions::getInstance()->previewMode = false; // the look at the size it is saved at
            modelservices::SetPreviewMode(false);
            open();
            chooseInRAWDevelopment(space); // "Colorspace sRGB" for the source's space
            m_pWindow->loadExposureLatitude(bracket);
            ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
            ASSERT_EQ(m_pWindow->ExposureSeries()->GetColourSpace(), space);
            m_pWindow->resize(1400, 1000);
            m_pWindow->show();
            HDRPresetGroupBox* tile = presetTile(c.file);
            ASSERT_NE(tile, nullptr);
            QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
            QCoreApplication::processEvents();
            if (c.temperature >= 0.0f) {
                CPostProcessing* preset = tile->m_pPostProcessing;
                HDRPostProcessingDockWidget* dock = m_pWindow->m_pPostProcessingDockWidget;
                int row = -1;
                for (int r = 0; r < preset->m_Operators.size(); ++r)
                    if (preset->m_Operators[r].kernel == "MP_calcPixelColorTemperature")
                        row = r;
                ASSERT_GE(row, 0);
                dock->StackList()->setCurrentRow(row);
                uitest::userSets(dock->ParameterSet(dock->FindOperatorListItemIdxByRow(row)).sliders[0],
                                 c.temperature);
                QCoreApplication::processEvents();
                ASSERT_NEAR(preset->m_Operators[row].parameters[0].pfValues[0], c.temperature, 0.01f);
            }
            const QSize size = CPostProcessing::GetBufferSize();
            ASSERT_EQ(size, QSize(m_pWindow->ExposureSeries()->GetWidth(), m_pWindow->ExposureSeries()->GetHeight()));
            const unsigned short* result = CPostProcessing::GetBuffer();
            ASSERT_NE(result, nullptr);
            looks.emplace_back(std::vector<unsigned short>(result, result + size_t(size.width()) *
                                                                                size_t(size.height()) * 3),
                               space);
            apptest::saveScreenshot(m_pWindow.get(),
                                    QString("look_%1_%2_%3").arg(c.name, spaceName(space), formName()));
        }
        for (size_t i = 1; i < looks.size(); ++i) {
            ASSERT_EQ(looks[i].lab.size(), looks[0].lab.size());
            std::vector<double> d;
            double lighter = 0.0;
            for (size_t k = 0; k < looks[0].lab.size(); ++k)
                if (looks[i].insideSRGB[k]) {
                    d.push_back(cmsCIE2000DeltaE(&looks[0].lab[k], &looks[i].lab[k], 1, 1, 1));
                    lighter += looks[i].lab[k].L - looks[0].lab[k].L;
                }
            EXPECT_GT(d.size(), looks[0].lab.size() / 2) << qPrintable(spaceName(spaces[i]));
            if (d.empty())
                continue;
            lighter /= double(d.size());
            std::printf("%-13s %-8s against sRGB at full size: %zu px inside sRGB, CIEDE2000 median %.2f, "
                        "99th %.2f, L* %+.2f\n",
                        c.name, qPrintable(spaceName(spaces[i])), d.size(), percentile(d, 0.5),
                        percentile(d, 0.99), lighter);
            // what is left comes from the merge, which holds the wide spaces' colours a little apart
            EXPECT_LE(percentile(d, 0.5), 0.7) << qPrintable(spaceName(spaces[i]));
            EXPECT_LE(percentile(d, 0.99), 2.5) << qPrintable(spaceName(spaces[i]));
            EXPECT_LE(std::fabs(lighter), 0.75) << qPrintable(spaceName(spaces[i])) << ": mean L* apart";
        }
    }
}

// --- sources in a profile of their own -------------------------------------------------------------------

/// A profile of none of the three spaces: wide primaries on a D65 white under a gamma of 1.8.
QByteArray profileOfItsOwn() {
    return testimg::viewer::gammaProfile({0.70, 0.29, 0.17, 0.78, 0.13, 0.04, 0.3127, 0.3290}, 1.8);
}

/// The picture's 16-bit values converted from one profile into another, as Little CMS converts them.
testimg::Image16 convertedImage(const testimg::Image16& img, const QByteArray& from, const QByteArray& to) {
    cmsHPROFILE in = cmsOpenProfileFromMem(from.constData(), cmsUInt32Number(from.size()));
    cmsHPROFILE out = cmsOpenProfileFromMem(to.constData(), cmsUInt32Number(to.size()));
    cmsHTRANSFORM t =
        in && out ? cmsCreateTransform(in, TYPE_RGB_16, out, TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC, 0)
                  : nullptr;
    testimg::Image16 converted = img;
    if (t)
        cmsDoTransform(t, img.data.data(), converted.data.data(), cmsUInt32Number(img.data.size() / 3));
    else
        ADD_FAILURE() << "no transform between the profiles";
    if (t)
        cmsDeleteTransform(t);
    for (cmsHPROFILE p : {in, out})
        if (p)
            cmsCloseProfile(p);
    return converted;
}

/// A file of the picture in the format (its high bytes in 8-bit formats), carrying the profile when one
/// is given; the 16-bit values the program reads from it (an 8-bit value v as v << 8).
testimg::Image16 writeImage(const QString& path, const testimg::Image16& img, FREE_IMAGE_FORMAT format,
                            const QByteArray& profile) {
    const bool wide = format != FIF_JPEG;
    testimg::Bitmap b(wide ? FreeImage_AllocateT(FIT_RGB16, img.width, img.height)
                           : FreeImage_Allocate(img.width, img.height, 24));
    for (int y = 0; b && y < img.height; ++y) {
        BYTE* line = FreeImage_GetScanLine(b.get(), img.height - 1 - y);
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* p = img.px(x, y);
            if (wide) {
                reinterpret_cast<FIRGB16*>(line)[x] = FIRGB16{p[0], p[1], p[2]};
            } else {
                line[3 * x + FI_RGBA_RED] = BYTE(p[0] >> 8);
                line[3 * x + FI_RGBA_GREEN] = BYTE(p[1] >> 8);
                line[3 * x + FI_RGBA_BLUE] = BYTE(p[2] >> 8);
            }
        }
    }
    if (b && !profile.isEmpty())
        FreeImage_CreateICCProfile(b.get(), const_cast<char*>(profile.constData()), long(profile.size()));
    const QByteArray name = QFile::encodeName(path);
    if (!b || !FreeImage_Save(format, b.get(), name.constData(), wide ? 0 : JPEG_QUALITYSUPERB))
        return testimg::Image16();
    testimg::Bitmap back(FreeImage_Load(format, name.constData(), wide ? 0 : JPEG_ACCURATE));
    if (!back || (!wide && FreeImage_GetBPP(back.get()) != 24))
        return testimg::Image16();
    testimg::Image16 read(img.width, img.height);
    for (int y = 0; y < img.height; ++y) {
        const BYTE* line = FreeImage_GetScanLine(back.get(), img.height - 1 - y);
        for (int x = 0; x < img.width; ++x) {
            uint16_t* p = read.px(x, y);
            if (wide) {
                const FIRGB16& v = reinterpret_cast<const FIRGB16*>(line)[x];
                p[0] = v.red;
                p[1] = v.green;
                p[2] = v.blue;
            } else {
                p[0] = uint16_t(line[3 * x + FI_RGBA_RED] << 8);
                p[1] = uint16_t(line[3 * x + FI_RGBA_GREEN] << 8);
                p[2] = uint16_t(line[3 * x + FI_RGBA_BLUE] << 8);
            }
        }
    }
    return read;
}

/// The L*a*b* of the four patches of photoColourScene() in a saved file (the mean of 3 x 3 pixels at each
/// centre): as a colour-managed viewer sees them, or with the pixels taken in the given profile; and how
/// the file names its space (its description and the colours of its profile).
std::vector<cmsCIELab> viewedPatches(const QString& path, QString* description,
                                     const QByteArray& takenIn = QByteArray()) {
    const testimg::SViewedFile file = testimg::viewFile(path);
    if (description) // a profile's header holds the time it was made
        *description = file.description + " " + QString::number(qHash(file.profile.mid(128)));
    std::vector<float> means;
    for (int k = 0; k < 4 && file.width > 8; ++k) {
        const int cx = (2 * k + 1) * file.width / 8, cy = file.height * 7 / 8;
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int y = cy - 1; y <= cy + 1; ++y)
                for (int x = cx - 1; x <= cx + 1; ++x)
                    sum += file.rgb[(size_t(y) * size_t(file.width) + size_t(x)) * 3 + size_t(c)];
            means.push_back(float(sum / 9.0));
        }
    }
    return testimg::labOf(takenIn.isEmpty() ? file.profile : takenIn, means);
}

// A bracket of a camera's JPEG files that carry a profile of none of the three spaces comes into the
// working space by that profile when it loads. Its merged image, saved as Radiance, PFM, OpenEXR and 16-bit
// TIFF, says the colours of the same bracket converted into the working space beforehand (by Little CMS)
// and merged in that space as it is, and names its space as the files of sources without a profile prepared
// in that space do: sRGB as the files' default, Adobe RGB and ProPhoto RGB by their primaries, chromaticities
// and ICC profile, and in linear sRGB in PFM. So does a bracket in Adobe RGB (as another program writes
// it) or in ProPhoto RGB (as this program writes it): it stays in its space with the colour-space group off
// or that space chosen, and is converted by its profile into another chosen space, sRGB included.
TEST_P(ColourProfileTest, ASourceInAProfileOfItsOwnIsSavedInTheWorkingSpace) {
    const QByteArray own = profileOfItsOwn();
    // Adobe RGB (1998) as other programs write it, under its own gamma of 563 / 256
    const QByteArray othersAdobe =
        testimg::viewer::gammaProfile({0.64, 0.33, 0.21, 0.71, 0.15, 0.06, 0.3127, 0.3290}, 563.0 / 256.0);
    const QByteArray ourProPhoto = colourprofile::Profile(colourprofile::SPACE_PROPHOTO_RGB);
    const char* const endings[] = {".hdr", ".pfm", ".exr", ".tiff"};
    const int sRGBChosen = -1; // the colour-space group on with sRGB chosen; SPACE_SOURCE: the group off
    const struct {
        const char* source;
        const QByteArray& profile;
        int space, loaded;
    } cases[] = {
        {"own", own, colourprofile::SPACE_SOURCE, colourprofile::SPACE_SRGB},
        {"own", own, colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_ADOBE_RGB},
        {"own", own, colourprofile::SPACE_PROPHOTO_RGB, colourprofile::SPACE_PROPHOTO_RGB},
        {"adobe", othersAdobe, colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB},
        {"adobe", othersAdobe, sRGBChosen, colourprofile::SPACE_SRGB},
        {"adobe", othersAdobe, colourprofile::SPACE_PROPHOTO_RGB, colourprofile::SPACE_PROPHOTO_RGB},
        {"prophoto", ourProPhoto, colourprofile::SPACE_SOURCE, colourprofile::SPACE_PROPHOTO_RGB},
        {"prophoto", ourProPhoto, colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_ADOBE_RGB},
        {"prophoto", ourProPhoto, colourprofile::SPACE_PROPHOTO_RGB, colourprofile::SPACE_PROPHOTO_RGB}};
    const auto prepareIn = [&](int space) {
        openPreparingIn(space == sRGBChosen ? colourprofile::SPACE_SOURCE : space);
        if (space == sRGBChosen)
            chooseInRAWDevelopment(0);
    };
    // the files of a bracket without a profile prepared in each space name it
    const QStringList unprofiled = writeBracketOf(photoColourScene(240, 160), "unprofiled");
    std::map<std::pair<int, std::string>, QString> named;
    for (int space :
         {colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_PROPHOTO_RGB}) {
        openPreparingIn(space);
        m_pWindow->loadExposureLatitude(unprofiled);
        for (const char* ending : endings) {
            const QString path = m_dir.filePath(QString("unprofiled_%1%2").arg(spaceName(space), ending));
            m_pWindow->saveResultImage(path);
            viewedPatches(path, &named[{space, ending}]);
        }
    }

    // the camera's bracket in each source's profile
    std::map<std::string, std::pair<QStringList, std::vector<testimg::Image16>>> brackets;
    const QByteArray camera = testimg::viewer::save(cmsCreate_sRGBProfile());
    for (const auto& c : cases) {
        auto& [tagged, read] = brackets[c.source];
        if (!tagged.isEmpty())
            continue;
        QDir().mkpath(m_dir.filePath(QString("tagged_%1").arg(c.source)));
        for (const testimg::Image16& exposure :
             testimg::renderBracket(photoColourScene(240, 160), {-2.0f, 0.0f, 2.0f})) {
            tagged << m_dir.filePath(QString("tagged_%1/IMG_%2.jpg").arg(c.source).arg(tagged.size() + 1));
            read.push_back(
                writeImage(tagged.last(), convertedImage(exposure, camera, c.profile), FIF_JPEG, c.profile));
            ASSERT_EQ(read.back().width, exposure.width);
        }
    }
    for (const auto& c : cases) {
        const QString label =
            QString("%1_%2").arg(c.source, c.space == colourprofile::SPACE_SOURCE ? "group_off"
                                           : c.space == sRGBChosen                ? "in_srgb"
                                                                   : "in_" + spaceName(c.space));
        SCOPED_TRACE(label.toStdString());
        const auto& [tagged, read] = brackets[c.source];
        // the bracket converted into the space it comes into beforehand and tagged with its profile, merged
        // in that space as the numbers it holds
        const QByteArray space = colourprofile::Profile(c.loaded);
        QStringList converted;
        QDir().mkpath(m_dir.filePath("converted_" + label));
        for (const testimg::Image16& exposure : read) {
            converted << m_dir.filePath(
                QString("converted_%1/IMG_%2.png").arg(label).arg(converted.size() + 1));
            ASSERT_EQ(writeImage(converted.last(), convertedImage(exposure, c.profile, space), FIF_PNG, space)
                          .width,
                      exposure.width);
        }
        std::map<std::string, std::vector<cmsCIELab>> reference;
        openPreparingIn(colourprofile::SPACE_SOURCE);
        m_pWindow->loadExposureLatitude(converted);
        for (const char* ending : endings) {
            const QString path = m_dir.filePath(QString("converted_%1%2").arg(label, ending));
            m_pWindow->saveResultImage(path);
            reference[ending] = viewedPatches(path, nullptr); // in the space its file names
            ASSERT_EQ(reference[ending].size(), 4u);
        }

        prepareIn(c.space);
        m_pWindow->loadExposureLatitude(tagged);
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        EXPECT_EQ(m_pWindow->ExposureSeries()->GetColourSpace(), c.loaded);
        // sRGB is named as the files of the source's space name it
        const int namedAs = c.loaded == colourprofile::SPACE_SRGB ? colourprofile::SPACE_SOURCE : c.loaded;
        for (const char* ending : endings) {
            SCOPED_TRACE(ending);
            const QString path = m_dir.filePath(QString("tagged_%1%2").arg(label, ending));
            m_pWindow->saveResultImage(path);
            QString description;
            const std::vector<cmsCIELab> lab = viewedPatches(path, &description);
            ASSERT_EQ(lab.size(), 4u) << "the file cannot be read";
            const QString& others = named[{namedAs, ending}];
            EXPECT_EQ(description.toStdString(), others.toStdString())
                << "the file names its space as the others do";
            double largest = 0;
            for (size_t k = 0; k < lab.size(); ++k)
                largest = std::max(largest, cmsCIE2000DeltaE(&lab[k], &reference[ending][k], 1, 1, 1));
            std::printf("%-22s %-6s %-24s largest CIEDE2000 %5.2f\n", qPrintable(label), ending,
                        qPrintable(description.section(' ', 0, -2)), largest);
            // Radiance keeps 8 bits under a shared exponent
            EXPECT_LE(largest, QByteArray(ending) == ".hdr" ? 1.0 : 0.3);
        }
    }
}

// --- the later form's web page and movie pictures ---------------------------------------------------------

/// The L*a*b* an sRGB screen shows at the centres of the hue strip's six patches (the mean of 5 x 5 pixels),
/// of a w x h picture whose scene fills `frame`: 0..1 values taken in the profile.
std::vector<cmsCIELab> shownAtPatches(const QByteArray& profile, const std::vector<float>& rgb, int w,
                                      QRect frame) {
    std::vector<float> means;
    for (int k = 0; k < 6; ++k) {
        const int cx = frame.left() + int((2 * k + 1) / 12.0 * frame.width());
        const int cy = frame.top() + int(7.0 / 8.0 * frame.height());
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int y = cy - 2; y <= cy + 2; ++y)
                for (int x = cx - 2; x <= cx + 2; ++x)
                    sum += rgb[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)];
            means.push_back(float(sum / 25.0));
        }
    }
    return testimg::labOf(profile, means, true);
}

/// The JPEG picture as a movie player decodes it: its numbers taken for sRGB, whatever profile it carries.
testimg::SViewedFile asPlayerShows(const QByteArray& jpeg) {
    FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(jpeg.constData())),
                                            DWORD(jpeg.size()));
    testimg::Bitmap picture(FreeImage_LoadFromMemory(FIF_JPEG, memory, 0));
    FreeImage_CloseMemory(memory);
    testimg::SViewedFile out = testimg::pixelsOf(picture.get());
    out.profile = testimg::viewer::save(cmsCreate_sRGBProfile());
    return out;
}

/// The last picture of a movie the program wrote: its mdat holds the frames whole, its stsz their sizes.
QByteArray lastMovieFrame(const QString& path) {
    QFile file(path);
    const QByteArray movie = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (movie.size() < 36)
        return QByteArray();
    const int index = movie.indexOf("stsz", 28 + int(testimg::viewer::be32(movie, 28)));
    if (index < 0)
        return QByteArray();
    const int count = int(testimg::viewer::be32(movie, index + 12));
    qint64 at = 36;
    for (int i = 0; i + 1 < count; ++i)
        at += testimg::viewer::be32(movie, index + 16 + 4 * i);
    return movie.mid(int(at), int(testimg::viewer::be32(movie, index + 16 + 4 * (count - 1))));
}

class LaterExportColourTest : public ColourProfileTest {
  protected:
    void TearDown() override {
        lumivo::setUrlOpener({});
        HDRFileDialog::SetHook([](SFileDialogRequest&) { return QStringList(); });
        ColourProfileTest::TearDown();
    }
};

// The pictures of the web page and of the movie end with the result; on an sRGB screen they show its
// colours as a colour-managed viewer shows its pixels with the profile of their space. The page's frames
// carry that profile, which browsers honour. A player takes a movie's frames for sRGB whatever profile
// they carry, so a movie of a wider space holds frames converted to sRGB. Both are JPEG pictures at the
// panel's quality (80), of saturated colours: within 2.5 (CIEDE2000).
TEST_P(LaterExportColourTest, WebAndMoviePicturesShowTheColoursOfTheResult) {
    const QStringList bracket = writeBracketOf(uitest::hueStripScene(240, 160), "bracket");
    lumivo::setUrlOpener([](const QUrl&) { return true; });
    for (int space :
         {colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_PROPHOTO_RGB}) {
        SCOPED_TRACE(spaceName(space).toStdString());
        openIn(space, bracket);
        m_pWindow->postProcessingAct->trigger();
        int w = 0, h = 0;
        const unsigned short* result = m_pWindow->GetActualResultBuffer(&w, &h);
        ASSERT_NE(result, nullptr);
        const std::vector<float> pixels(result, result + size_t(w) * size_t(h) * 3);
        std::vector<float> values;
        for (float v : pixels)
            values.push_back(v / 65535.f);
        const std::vector<cmsCIELab> viewer =
            shownAtPatches(colourprofile::Profile(space), values, w, QRect(0, 0, w, h));

        const QString web = m_dir.filePath("web_" + spaceName(space));
        QDir().mkpath(web);
        HDRFileDialog::SetHook([web](SFileDialogRequest&) { return QStringList{web}; });
        m_pWindow->webAnimationAct->trigger();
        QStringList frames;
        QDirIterator found(web, {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            frames << found.next();
        ASSERT_FALSE(frames.isEmpty()) << "no web page was written";
        frames.sort();
        const testimg::SViewedFile page = testimg::viewFile(frames.last());
        ASSERT_EQ(page.width, w);

        const QString movie = m_dir.filePath("movie_" + spaceName(space) + ".mov");
        HDRFileDialog::SetHook([movie](SFileDialogRequest&) { return QStringList{movie}; });
        m_pWindow->videoAct->trigger();
        const testimg::SViewedFile played = asPlayerShows(lastMovieFrame(movie));
        ASSERT_EQ(played.width, webmovie::kCanvasWidth) << "no movie was written";
        const QSize fitted = webmovie::MovieFrameSize(w, h);

        // what a viewer shows of the result and what a player shows of the movie, side by side to look at
        const std::vector<uint16_t> result16(result, result + size_t(w) * size_t(h) * 3);
        const std::vector<int> screen =
            testimg::viewerColours(colourprofile::Profile(space), result16.data(), size_t(w) * size_t(h));
        QImage pictures(w + played.width, std::max(h, played.height), QImage::Format_RGB32);
        pictures.fill(Qt::black);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int* p = &screen[(size_t(y) * size_t(w) + size_t(x)) * 3];
                pictures.setPixel(x, y, qRgb(p[0], p[1], p[2]));
            }
        for (int y = 0; y < played.height; ++y)
            for (int x = 0; x < played.width; ++x) {
                const float* p = &played.rgb[(size_t(y) * size_t(played.width) + size_t(x)) * 3];
                pictures.setPixel(w + x, y, qRgb(int(p[0] * 255.f), int(p[1] * 255.f), int(p[2] * 255.f)));
            }
        QDir().mkpath(apptest::outputFolder() + "/screenshots");
        pictures.save(apptest::outputFolder() + "/screenshots/exportcolour_viewer_movie_" + spaceName(space) +
                      ".png");

        const std::vector<cmsCIELab> shown[2] = {
            shownAtPatches(page.profile, page.rgb, page.width, QRect(0, 0, w, h)),
            shownAtPatches(
                played.profile, played.rgb, played.width,
                QRect(QPoint(webmovie::MovieFrameLeft(fitted), webmovie::MovieFrameTop(fitted)), fitted))};
        for (int which = 0; which < 2; ++which)
            for (size_t k = 0; k < viewer.size(); ++k) {
                const double d = cmsCIE2000DeltaE(&shown[which][k], &viewer[k], 1, 1, 1);
                std::printf("%s %-9s patch %zu: %5.2f\n", which ? "movie" : "web  ",
                            qPrintable(spaceName(space)), k, d);
                EXPECT_LE(d, 2.5) << (which ? "movie frame" : "web picture") << ", patch " << k;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Later, LaterExportColourTest, ::testing::Values(lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>&) {
                             return std::string("Later");
                         });

INSTANTIATE_TEST_SUITE_P(BothForms, ColourProfileTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
