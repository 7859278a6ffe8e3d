// The series as a container: loading a bracket from files, the master and synthetic exposures, the
// change snapshot, the limits of five exposures, weight modes, geometry and the merged file name.
#include "series_fixture.h"

#include "MP_luminance.h"
#include "modelservices.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using modeltest::MessageLog;
using modeltest::SeriesTest;
using testimg::Image16;

namespace {

// Loading tests need real files on disk, since AddSeries takes paths. The helpers fill in just the
// path of an SExposure; the series itself and the file() helper come from SeriesTest.
class SeriesLoadTest : public SeriesTest {
  protected:
    // Writes shot_0.jpg, shot_1.jpg and so on, all of one size, each with one vertical edge at the
    // same relative contrast but brighter than the one before. The grey value must fit 16 bits, so
    // count may be at most 7: i = 6 gives 62000, i = 7 would give 71000 and wrap.
    QVector<SExposure> writeFiles(int count, int w, int h) {
        QVector<SExposure> files;
        for (int i = 0; i < count; ++i) {
            const uint16_t g = uint16_t(8000 + 9000 * i);
            Image16 img = testimg::verticalEdge(w, h, uint16_t(g / 2), g);
            const QString path = file(QString("shot_%1.jpg").arg(i));
            // EXPECT and not ASSERT, because a fatal assertion returns without a value and so
            // compiles only in functions returning void.
            EXPECT_TRUE(modeltest::writeImage(path, img, FIF_JPEG, false));
            SExposure e;
            e.path = path;
            files << e;
        }
        return files;
    }
    /// "other.jpg", 640 x 500: a size that no bracket of writeFiles has.
    QVector<SExposure> otherSizeFile() {
        QVector<SExposure> files(1);
        files[0].path = file("other.jpg");
        // Both sides reach the minimum of 500, so a refusal of this file can only come from its
        // size differing from the series, not from being too small.
        EXPECT_TRUE(modeltest::writeImage(files[0].path, testimg::flatField(640, 500, 9000, 9000, 9000),
                                          FIF_JPEG, false));
        return files;
    }
};

TEST_F(SeriesLoadTest, OneFileGetsADarkerAndABrighterSyntheticAroundTheMaster) {
    QVector<SExposure> files = writeFiles(1, 600, 800);
    m_series->AddSeries(files);
    auto const& list = m_series->Exposures();
    // The master stands first and the two synthetics follow it, so the indices below follow the
    // order of adding and not that of brightness.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0]->IsMaster());
    EXPECT_FALSE(list[0]->IsSynthetic());
    EXPECT_EQ(m_series->GetMaster(), list[0]);
    EXPECT_TRUE(list[1]->IsSynthetic());
    EXPECT_FLOAT_EQ(list[1]->GetExposureValue(), 0.0f);
    EXPECT_TRUE(list[2]->IsSynthetic());
    EXPECT_FLOAT_EQ(list[2]->GetExposureValue(), 0.75f);
    EXPECT_EQ(m_series->GetWidth(), 600);
    EXPECT_EQ(m_series->GetHeight(), 800);
    // the merge ran: the preview result holds a picture
    ASSERT_NE(m_series->GetPreviewBuffer(), nullptr);
    EXPECT_GT(MP_UI_GetAverageLuminance(m_series->GetPreviewBuffer(), float(m_series->GetPreviewWidth()),
                                        float(m_series->GetPreviewHeight())),
              0.05f);
}

// The metadata window's tables of a loaded JPEG come from what the load brought, in both forms, not from a
// second read of the file: the file is gone when they are asked for.
TEST_F(SeriesLoadTest, TheMetadataTablesComeFromTheLoadNotFromTheFile) {
    if (QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "exiftool is not installed";
    for (const lumivo::BuildForm form : {lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later}) {
        SCOPED_TRACE(int(form));
        const modeltest::FormScope scope(form);
        // The framework's SetUp ran before the form was chosen. Ending that series and setting up
        // again inside the scope builds the new one under this form; the framework's own TearDown
        // then ends the last of them.
        TearDown();
        SetUp(); // a series of its own
        QVector<SExposure> files = writeFiles(1, 600, 800);
        // The exposure time is deliberately not a usual shutter speed: the file holds 1/3900, and
        // the table below must show 1/4000, so the text is a rounded one and not the bare tag.
        ASSERT_EQ(modeltest::run("exiftool", {"-q", "-overwrite_original", "-Make=Acme", "-Model=Cam 7",
                                              "-ExposureTime=1/3900", files[0].path}),
                  0);
        m_series->AddSeries(files);
        ASSERT_FALSE(m_series->Exposures().empty());
        CExposure* master = m_series->GetMaster();
        ASSERT_NE(master, nullptr);
        // Removed after the load and before GetExif, so a table built by reading the file again
        // would come back without these values.
        ASSERT_TRUE(QFile::remove(files[0].path));
        QMap<unsigned, QString> titles, tables;
        master->GetExif(titles, tables);
        EXPECT_TRUE(tables.value(FIMD_EXIF_MAIN).contains("Cam 7"));
        EXPECT_TRUE(tables.value(FIMD_EXIF_EXIF).contains("1/4000 sec"));
        EXPECT_EQ(master->GetCameraModel(), "Cam 7");
    }
}

// Reaching the limit is not a failed load: the first five stay usable. The user gets two messages,
// a warning that the limit is reached and an error that not all images were loaded.
TEST_F(SeriesLoadTest, SixFilesKeepFiveAndSayBoth) {
    MessageLog log;
    QVector<SExposure> files = writeFiles(6, 600, 500);
    m_series->AddSeries(files);
    EXPECT_EQ(m_series->Exposures().size(), 5u);
    EXPECT_TRUE(log.has("Die maximale Anzahl ladbarer Bilddateien ist erreicht.", MESSAGE_WARNING));
    EXPECT_TRUE(log.has("Es konnten nicht alle Bilder geladen werden.", MESSAGE_ERROR));
    for (CExposure* e : m_series->Exposures())
        EXPECT_FALSE(e->IsSynthetic()); // more than two images: no synthetic exposures
}

TEST_F(SeriesLoadTest, TooSmallAndMismatchedImagesAreRefused) {
    MessageLog log;
    // Add takes the bitmap as given (AddSeries rescales small sources up to 500 pixels first)
    SExposure small;
    small.path = file("small.jpg");
    // The width is one pixel short of 500 while the height is ample, so one short side is enough
    // for a refusal. get() only lends the bitmap, which still belongs to the local variable after
    // the refused Add.
    testimg::Bitmap bitmap = modeltest::toBitmap(testimg::flatField(499, 800, 9000, 9000, 9000), false);
    small.bitmap = bitmap.get();
    EXPECT_FALSE(m_series->Add(small));
    EXPECT_TRUE(m_series->Exposures().empty());
    EXPECT_TRUE(log.has("small.jpg: Die geladene Bilddatei hat eine zu geringe Auflösung.", MESSAGE_ERROR));
    // The same 499 x 800 through AddSeries is accepted, because it is enlarged before the size
    // check and arrives with a width of 500.
    QVector<SExposure> upscaled = writeFiles(1, 499, 800);
    m_series->AddSeries(upscaled);
    ASSERT_FALSE(m_series->Exposures().empty());
    EXPECT_EQ(m_series->GetWidth(), 500);
    // A series fixes its size with its first image. The 500 pixel wide one just loaded would make
    // the 600 x 500 file below a mismatch, so the second half starts with an empty series and sets
    // its operator again.
    m_series = std::make_unique<CExposureSeries>();
    float parameters[10][256] = {};
    m_series->SetOperator("MP_calcPixelHDRaverage", parameters);

    QVector<SExposure> first = writeFiles(1, 600, 500);
    m_series->AddSeries(first);
    ASSERT_EQ(m_series->Exposures().size(), 3u); // with its two synthetics
    QVector<SExposure> second = otherSizeFile();
    m_series->AddSeries(second);
    // The refused file leaves the series as it was: still the one master and its two synthetics,
    // with no further synthetics added by the second pass.
    EXPECT_EQ(m_series->Exposures().size(), 3u);
    EXPECT_TRUE(log.has("other.jpg: Die geladene Bilddatei hat nicht die passene Auflösung.", MESSAGE_ERROR));
}

// Kept outside the test because the sink is a plain function with no object of its own to write
// into. The list outlives a test, so whoever uses it clears it first.
std::vector<std::pair<std::string, int>> g_counts;
void recordCount(const char* name, int amount) { g_counts.emplace_back(name, amount); }

// A loading pass that adds images tells the usage statistics the series' size in pixels; one that adds
// nothing does not.
TEST_F(SeriesLoadTest, LoadingRaisesTheLargestImageCounter) {
    g_counts.clear();
    // The sink is shared by the whole program. The former one is kept and put back at the end, or
    // later tests would go on writing into g_counts.
    const ModelStatisticSink previous = modelservices::SetStatisticSink(&recordCount);
    QVector<SExposure> files = writeFiles(2, 600, 520);
    m_series->AddSeries(files);
    const std::pair<std::string, int> largest{"m_iLargestImageLoaded", 600 * 520};
    // Two images were loaded but the size, 600 * 520 = 312000, is reported once: the count belongs
    // to the loading pass, not to the single image.
    EXPECT_EQ(std::count(g_counts.begin(), g_counts.end(), largest), 1);
    QVector<SExposure> refused = otherSizeFile();
    m_series->AddSeries(refused);
    EXPECT_EQ(std::count(g_counts.begin(), g_counts.end(), largest), 1);
    modelservices::SetStatisticSink(previous);
}

TEST_F(SeriesLoadTest, RescaleIsAShareOfThePixelCount) {
    float w = 0, h = 0;
    // The percentage applies to the area, so each side shrinks by its square root: 25 % is a
    // factor of 0.5, and 4000 x 3000 becomes 2000 x 1500.
    CExposureSeries::RescaledSize(4000, 3000, 25.0, &w, &h);
    EXPECT_FLOAT_EQ(w, 2000.0f);
    EXPECT_FLOAT_EQ(h, 1500.0f);
    // A quarter of the area would be 300 x 200, below the minimum side of 500. The minimum wins
    // over the percentage and the picture grows by about 1.25 instead. The casts drop the small
    // fraction by which the sides may exceed 750 and 500.
    CExposureSeries::RescaledSize(600, 400, 25.0, &w, &h);
    EXPECT_EQ(int(w), 750);
    EXPECT_EQ(int(h), 500);

    m_raw->setScaling(25.0);
    testimg::Bitmap source = modeltest::toBitmap(testimg::greyRampX(1200, 1000), false);
    // release() hands the source over to the call, so the test unloads only the bitmap that comes
    // back.
    FIBITMAP* scaled = CExposureSeries::RescaleFreeImage(source.release());
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(scaled), 600u);
    EXPECT_EQ(FreeImage_GetHeight(scaled), 500u);
    FreeImage_Unload(scaled);

    m_raw->setScaling(100.0);
    testimg::Bitmap same = modeltest::toBitmap(testimg::greyRampX(800, 600), false);
    FIBITMAP* raw = same.get();
    // With nothing to scale the very same pointer comes back and no copy is made. That is why the
    // source is lent with get() here: its owner still frees it, and unloading the result too would
    // free it twice.
    EXPECT_EQ(CExposureSeries::RescaleFreeImage(raw), raw);
    EXPECT_EQ(CExposureSeries::RescaleFreeImage(nullptr), nullptr);
}

TEST_F(SeriesLoadTest, AStripTooThinToEnlargeKeepsItsOwnSize) {
    struct SCase {
        unsigned width, height; // of the source
        unsigned outWidth, outHeight;
    };
    // the minimum side of 500 would make the first two 1,250,625 x 500: past the CPU method's limit
    // (the enlarged sides are 2.50125 times the source's, give or take the rounding of a float)
    const SCase cases[] = {
        {5000, 2, 5000, 2}, {2, 5000, 2, 5000}, {3000, 200, 7504, 500}, {200, 4000, 500, 10005}};
    // The third case shows the usual enlargement: the short side 200 * 2.50125 = 500.25 and the
    // long side 3000 * 2.50125 = 7503.75, so 7504 x 500. The tolerance of one pixel covers the
    // rounding.
    for (const SCase& c : cases) {
        testimg::Bitmap source = modeltest::toBitmap(testimg::greyRampX(int(c.width), int(c.height)), false);
        FIBITMAP* result = CExposureSeries::RescaleFreeImage(source.release());
        ASSERT_NE(result, nullptr);
        EXPECT_NEAR(FreeImage_GetWidth(result), c.outWidth, 1.0) << c.width << "x" << c.height;
        EXPECT_NEAR(FreeImage_GetHeight(result), c.outHeight, 1.0) << c.width << "x" << c.height;
        FreeImage_Unload(result);
    }
}

TEST_F(SeriesTest, SnapshotDecidesWhetherTheMergeRuns) {
    addFlatBracket({10000, 30000, 50000});
    m_series->RememberState();
    EXPECT_FALSE(m_series->HasStateChanged(false));
    {
        MessageLog log;
        // Without force, an unchanged snapshot makes HDR return false before merging. This is the
        // normal idle case and not an error, hence the check that no message appears.
        EXPECT_FALSE(m_series->HDR(false));
        EXPECT_TRUE(log.all().empty());
    }
    m_series->Exposures()[2]->SetGlobalWeight(0.3f);
    EXPECT_TRUE(m_series->HasStateChanged(false));
    // A new snapshot takes in the changed weight, so the next difference can come only from the
    // parameter table.
    m_series->RememberState();
    m_series->m_ppfParameters[3][7] = 0.25f;
    // Passing true also clears the snapshot once a change is found. The second call therefore
    // reports a change again although nothing was altered in between.
    EXPECT_TRUE(m_series->HasStateChanged(true));
    EXPECT_TRUE(m_series->HasStateChanged(true)); // a cleared snapshot differs from any bracket
}

TEST_F(SeriesTest, BatchSeriesBeyondFiveNeverReachesTheMergeOrTheSnapshot) {
    addFlatBracket({6000, 12000, 18000, 24000, 30000, 36000, 42000});
    EXPECT_EQ(m_series->Exposures().size(), 7u); // the batch path holds more
    // The series may hold seven, but merging works on the list cut to five. The snapshot has to
    // use the same limit, or comparing right after RememberState would run past it or report a
    // change.
    EXPECT_EQ(m_series->MergeExposures().size(), 5u);
    m_series->RememberState();
    EXPECT_FALSE(m_series->HasStateChanged(false));
    // The snapshot still matches, yet the merge runs: true forces it, where HDR(false) would
    // return false.
    EXPECT_TRUE(m_series->HDR(true));
    // No result is checked; the point is that aligning a series of more than five returns
    // normally.
    m_series->Align(2, true, false, false, false, false, 0.5f, 0.5f, false, false, nullptr);
}

TEST_F(SeriesTest, RemovingTheMasterAmongSyntheticsLeavesNoDanglingMaster) {
    addFlatBracket({30000});
    ASSERT_NE(m_series->GetMaster(), nullptr);
    m_series->AddSynthetic(nullptr, 0.2f, true, false);
    m_series->AddSynthetic(nullptr, 0.8f, true, false);
    ASSERT_EQ(m_series->Exposures().size(), 3u);
    CExposure* master = m_series->GetMaster();
    m_series->Remove(master, false, false); // the master stays without allowMaster
    EXPECT_EQ(m_series->Exposures().size(), 3u);
    // With both flags set the master goes too. The synthetics stay behind, and GetMaster must give
    // null rather than the removed exposure, as the calls after it rely on that.
    m_series->Remove(master, true, true);
    EXPECT_EQ(m_series->Exposures().size(), 2u);
    EXPECT_EQ(m_series->GetMaster(), nullptr);
    m_series->UpdateSynthetics(); // nothing to derive from, and no crash
    m_series->HDR(true);
}

TEST_F(SeriesTest, WeightModes) {
    addFlatBracket({10000, 26214, 50000});
    m_series->CalcGlobalHDRWeights(5);
    // Mode 5 looks at the role alone, not at the picture: 1 for the master and half of that for
    // the others.
    for (CExposure* e : m_series->Exposures())
        EXPECT_FLOAT_EQ(e->GetGlobalWeight(), e->IsMaster() ? 1.0f : 0.5f);
    m_series->CalcGlobalHDRWeights(2);
    CExposure* middle = m_series->Exposures()[1];
    const float l = MP_UI_GetAverageLuminance(middle->GetPreviewBuffer(), float(middle->GetPreviewWidth()),
                                              float(middle->GetPreviewHeight()));
    // 26214 / 65535 is 0.4. The luminance is checked first because the weight expected below holds
    // for this value only. The middle exposure is the master, so mode 2, unlike modes 4 and 5,
    // does not hold the master at 1.
    ASSERT_NEAR(l, 0.4f, 0.002f);
    EXPECT_NEAR(middle->GetGlobalWeight(), 1.0954f, 0.003f);
    m_series->CalcGlobalHDRWeights(3); // identical structure: the master and the rest all fit
    EXPECT_FLOAT_EQ(m_series->GetMaster()->GetGlobalWeight(), 1.0f);
    m_series->CalcGlobalHDRWeights(1);
    for (CExposure* e : m_series->Exposures())
        EXPECT_FLOAT_EQ(e->GetGlobalWeight(), 0.5f);
    // Run directly after mode 1, so the 0.5 it left behind must still be there.
    m_series->CalcGlobalHDRWeights(9); // not a preset: unchanged
    EXPECT_FLOAT_EQ(middle->GetGlobalWeight(), 0.5f);
}

// Mode 4 puts the luminance balance on the congruence weight in one pass and logs both factors of every
// weight; the master keeps 1.
TEST_F(SeriesTest, LuminanceCongruenceWeightsLogTheirFactors) {
    addFlatBracket({10000, 26214, 50000});
    testing::internal::CaptureStdout();
    m_series->CalcGlobalHDRWeights(4);
    // Ends the capture before the first assertion, so a failing one cannot leave standard output
    // redirected.
    const std::string log = testing::internal::GetCapturedStdout();
    const auto& list = m_series->Exposures();
    ASSERT_TRUE(list[1]->IsMaster());
    for (size_t i = 0; i < list.size(); ++i) {
        const float l =
            MP_UI_GetAverageLuminance(list[i]->GetPreviewBuffer(), float(list[i]->GetPreviewWidth()),
                                      float(list[i]->GetPreviewHeight()));
        // The factor is lowest, 0.5, at mid grey and rises to 1 towards black or white. For the
        // first exposure l is about 0.153, so 2 * 0.347 = 0.695, its fourth root is 0.913 and the
        // factor about 0.956.
        const float factor = i == 1 ? 1.0f : 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - l), 0.25f);
        EXPECT_NEAR(list[i]->GetGlobalWeight(), factor, 1e-5f) << i;
        char line[96];
        // The first factor is 1 because flat pictures have the same structure, so the product
        // equals the luminance factor. The line must match the log character by character,
        // including the six decimals of %f.
        std::snprintf(line, sizeof(line), "GlobalWeight of Pic %zu is %f * %f = %f\n", i, 1.0, double(factor),
                      double(factor));
        EXPECT_NE(log.find(line), std::string::npos) << line << log;
    }
    // Guards against a balance that has no effect: with a factor of 1 throughout, the weight would
    // be 1 here.
    EXPECT_LT(list[0]->GetGlobalWeight(), 0.99f);
    EXPECT_NE(log.find(" ms CalcGlobalHDRWeights()"), std::string::npos);
    // The congruence part must not log a time of its own, which would mean it ran as a separate
    // pass.
    EXPECT_EQ(log.find("CalcGlobalHDRWeightsCongruence()"), std::string::npos);
}

TEST_F(SeriesTest, MergedFileNames) {
    struct Case {
        std::vector<QString> files;
        int maxLength;
        QString expected;
    };
    // The common beginning is written once, then the remainders joined by underscores: "scene"
    // with "", "_2" and "_3" gives "scene__2__3". Letter case counts, so Beach and beach share
    // nothing. "a1_2_3_4_5" has 10 characters; cut to 8 it keeps both ends and loses the middle.
    // In the last case x comes first because the names are sorted and its code is below that of
    // the accent.
    const std::vector<Case> cases = {
        {{"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"}, 200, "IMG_0001_2_3"},
        {{"Beach_a.tif", "beach_b.tif"}, 200, "Beach_a_beach_b"},
        {{"scene.jpg", "scene_2.jpg", "scene_3.jpg"}, 200, "scene__2__3"},
        {{"a1.jpg", "a2.jpg", "a3.jpg", "a4.jpg", "a5.jpg"}, 8, "a1_2___5"},
        // the common beginning ends between whole characters: emojis share the first half of their pair,
        // and "e" before an accent is no character of its own
        {{"IMG_\U0001F600.jpg", "IMG_\U0001F601.jpg", "IMG_\U0001F602.jpg"},
         200,
         QString::fromUtf8("IMG_\U0001F600_\U0001F601_\U0001F602")},
        {{"cafe\u0301.jpg", "cafex.jpg"}, 200, QString::fromUtf8("cafex_e\u0301")},
    };
    for (const Case& c : cases) {
        CExposureSeries series;
        for (size_t i = 0; i < c.files.size(); ++i) {
            auto* e = new CExposure();
            // Luminance falls as the names rise, for example 35000, 25000, 15000 for three files,
            // so a result ordered by brightness would differ from the expected one.
            const uint16_t g = uint16_t(5000 + 10000 * (c.files.size() - i)); // reversed luminance order
            ASSERT_TRUE(modeltest::prepare(*e, testimg::flatField(32, 32, g, g, g), file(c.files[i])));
            series.AddExposure(e);
        }
        EXPECT_EQ(series.GetMergedFilename(c.maxLength), c.expected);
    }
    CExposureSeries empty;
    EXPECT_EQ(empty.GetMergedFilename(200), QString());
}

TEST_F(SeriesTest, RotationSwapsSizesAndResizeCrops) {
    addFlatBracket({10000, 30000}, 640, 520);
    const int pw = m_series->GetPreviewWidth(), ph = m_series->GetPreviewHeight();
    // The preview must be smaller than the picture, or mixing up the two sizes would go unnoticed
    // below.
    ASSERT_LT(pw, 640);
    m_series->RotateRight();
    EXPECT_EQ(m_series->GetWidth(), 520);
    EXPECT_EQ(m_series->GetHeight(), 640);
    EXPECT_EQ(m_series->GetPreviewWidth(), ph);
    EXPECT_EQ(m_series->Exposures()[0]->GetWidth(), 520);
    m_series->Flip();
    EXPECT_EQ(m_series->GetWidth(), 520);
    // The arguments are two corners, not a corner and a size: 510 - 10 = 500 wide and 620 - 20 =
    // 600 high, inside the rotated 520 x 640.
    m_series->Resize(10, 20, 510, 620);
    EXPECT_EQ(m_series->GetWidth(), 500);
    EXPECT_EQ(m_series->GetHeight(), 600);
    // The exposures must be cropped together with the series, preview included, since merging
    // needs them all at one size.
    for (CExposure* e : m_series->Exposures()) {
        EXPECT_EQ(e->GetWidth(), 500);
        EXPECT_EQ(e->GetPreviewWidth(), m_series->GetPreviewWidth());
    }
}

} // namespace

// Uses no fixture, whose own series would compete for g_pExposureSeries. The inner blocks end each
// further series early, so the pointer can be checked both during its life and after it.
TEST(SeriesOwnership, ADetachedSeriesLeavesTheCurrentSeriesAndTheProjectTableAlone) {
    CExposureSeries document;
    ASSERT_EQ(g_pExposureSeries, &document);
    ASSERT_TRUE(document.IsRegistered());
    {
        // the batch window's series live beside the document's, some of them on the run's thread
        CExposureSeries batch{CExposureSeries::SDetached()};
        EXPECT_EQ(g_pExposureSeries, &document);
        EXPECT_FALSE(batch.IsRegistered());
    }
    EXPECT_EQ(g_pExposureSeries, &document) << "its end must not clear the document's series";
    {
        // An ordinary series takes over the pointer when built. Its end sets it to null and does
        // not give it back to document, although that one is still alive.
        CExposureSeries older;
        EXPECT_EQ(g_pExposureSeries, &older);
    }
    EXPECT_EQ(g_pExposureSeries, nullptr) << "the current series still clears its own entry";
}
