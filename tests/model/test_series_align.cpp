// Alignment, de-ghosting, optimisation and congruence orchestration, and the whole path from files on
// disk to a merged result.
#include "series_fixture.h"

#include "MP_luminance.h"
#include "MP_progress.h"
#include "modelservices.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using modeltest::MessageLog;
using modeltest::SeriesTest;
using testimg::Image16;

namespace {

/// The progress values posted to one category while it lives.
class ProgressLog {
  public:
    explicit ProgressLog(int category) {
        s_category = category;
        s_values.clear();
        m_previous = C_SetProgressSink(&receive);
    }
    ~ProgressLog() { C_SetProgressSink(m_previous); }
    std::vector<float> values() const {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_values;
    }

  private:
    static void receive(int category, float progress) {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (category == s_category)
            s_values.push_back(progress);
    }
    static inline std::mutex s_mutex;
    static inline int s_category = 0;
    static inline std::vector<float> s_values;
    MP_ProgressSink m_previous;
};

/// The integer shift (within +-r) that best maps a onto b over the interior, by mean absolute difference.
std::pair<int, int> residualShift(const Image16& a, const Image16& b, int r) {
    double best = 1e300;
    std::pair<int, int> at{0, 0};
    const int m = 24;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            double sum = 0;
            for (int y = m; y < a.height - m; y += 2)
                for (int x = m; x < a.width - m; x += 2)
                    sum += std::abs(int(a.px(x + dx, y + dy)[1]) - int(b.px(x, y)[1]));
            if (sum < best) {
                best = sum;
                at = {dx, dy};
            }
        }
    return at;
}

TEST(SeriesAlignRules, SliderCropTargetsAndBlur) {
    const float in[] = {0.0f, 0.25f, 0.5f, 1.0f}, out[] = {0.2f, 0.35f, 0.5f, 1.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(CExposureSeries::AlignSliderValue(in[i]), out[i], 1e-6f);

    int l = 1990, t = 1495, r = 2010, b = 1505; // 20 x 10 in the middle of 4000 x 3000
    CExposureSeries::WidenCrop(4000, 3000, &l, &t, &r, &b);
    EXPECT_EQ(r - l, 500);
    EXPECT_EQ(b - t, 500);
    EXPECT_EQ(l, 1750);
    EXPECT_EQ(t, 1250);
    l = 0, t = 0, r = 20, b = 10; // in a corner: widened inside the image
    CExposureSeries::WidenCrop(4000, 3000, &l, &t, &r, &b);
    EXPECT_GE(r - l, 500);
    EXPECT_GE(b - t, 500);
    EXPECT_EQ(l, 0);

    const std::vector<float> targets = CExposureSeries::OptimizeTargets({0.40f, 0.45f, 0.48f}, 1.7f);
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_NEAR(targets[0], 0.217f, 0.003f);
    EXPECT_NEAR(targets[1], 0.348f, 0.003f);
    EXPECT_NEAR(targets[2], 0.644f, 0.003f);

    float radius = 0, passes = 0;
    CExposureSeries::DeGhostBlur(4000, 3000, 0.5f, &radius, &passes);
    EXPECT_NEAR(radius, 498.2f, 0.01f);
    EXPECT_EQ(passes, 2.0f);
}

class AlignTest : public SeriesTest {
  protected:
    void SetUp() override {
        SeriesTest::SetUp();
        scene = testimg::texturedScene(320, 240, 7);
    }
    testimg::RadianceMap scene{1, 1};
};

TEST_F(AlignTest, AShiftedExposureIsBroughtIntoRegister) {
    const Image16 dark = testimg::renderExposure(scene, -1.0f);
    const Image16 mid = testimg::renderExposure(scene, 0.0f);
    const Image16 bright = testimg::renderExposure(scene, 1.0f);
    addImage(dark, "a_dark.tif");
    addImage(mid, "b_mid.tif");
    CExposure* moved = addImage(testimg::shiftedCopy(bright, 7, -4), "c_bright.tif");
    m_series->UpdateMaster();
    ASSERT_TRUE(m_series->Exposures()[1]->IsMaster());
    ASSERT_EQ(residualShift(modeltest::fullOf(*moved), bright, 8), std::make_pair(7, -4));

    MessageLog log;
    m_series->Align(2, true, false, false, false, false, 0.5f, 0.5f, false, false, nullptr);
    EXPECT_TRUE(log.has("c_bright.tif wurde erfolgreich ausgerichtet", 0));
    const auto rest = residualShift(modeltest::fullOf(*moved), bright, 3);
    EXPECT_LE(std::abs(rest.first), 1);
    EXPECT_LE(std::abs(rest.second), 1);
    EXPECT_TRUE(log.has("Erstelle Preview Belichtungsreihe"));
    // the master comes back as it was, up to the two re-exposures' rounding
    const Image16 master = modeltest::fullOf(*m_series->GetMaster());
    EXPECT_LE(testimg::maxAbsDiff(master, mid), 600);
}

// Cropping the aligned series takes its own share of the progress, after the stage's and before the end.
TEST_F(AlignTest, CroppingPostsItsShareOfTheProgress) {
    addImage(testimg::renderExposure(scene, -1.0f), "a_dark.tif");
    addImage(testimg::renderExposure(scene, 0.0f), "b_mid.tif");
    addImage(testimg::shiftedCopy(testimg::renderExposure(scene, 1.0f), 7, -4), "c_bright.tif");
    m_series->UpdateMaster();
    ProgressLog progress(6);
    MessageLog log;
    m_series->Align(2, true, false, false, false, false, 0.5f, 0.5f, true, false, nullptr);
    ASSERT_TRUE(log.has("Unnötige Bereiche werden entfernt"));
    // one pass: 0.85 for the shift stage, 0.1 for the crop, then done
    const std::vector<float> expected = {0.0f, 0.85f, 0.95f, 1.0f};
    const std::vector<float> values = progress.values();
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-5f) << i;
}

// The optimisation reports after every exposure it measures and after every one it schedules.
TEST_F(SeriesTest, ExposureOptimisationPostsProgressPerExposure) {
    addFlatBracket({10000, 26214, 50000});
    ProgressLog progress(7);
    m_series->OptimizeLatitudeExpose();
    const std::vector<float> expected = {0.0f, 0.1f / 3, 0.2f / 3, 0.1f, 0.7f / 3 + 0.1f, 1.4f / 3 + 0.1f,
                                         0.8f, 1.0f};
    const std::vector<float> values = progress.values();
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-5f) << i;
}

TEST_F(AlignTest, CongruenceNeedsTheSameSizeAndExtension) {
    const Image16 mid = testimg::renderExposure(scene, 0.0f);
    addImage(mid, "a.jpg");
    addImage(testimg::renderExposure(scene, 0.5f), "b.jpg");
    CExposure upper, lower, small;
    ASSERT_TRUE(modeltest::prepare(upper, mid, file("c.JPG")));
    ASSERT_TRUE(modeltest::prepare(lower, mid, file("c.jpg")));
    ASSERT_TRUE(modeltest::prepare(small, testimg::renderExposure(testimg::texturedScene(300, 240, 7), 0.0f),
                                   file("d.jpg")));
    EXPECT_EQ(m_series->CalcCongruence(&upper), 0.0f);
    EXPECT_EQ(m_series->CalcCongruence(&small), 0.0f);
    EXPECT_GT(m_series->CalcCongruence(&lower), 0.8f);
}

} // namespace

namespace {

/// Three JPEG files of a textured scene: dark with a bright moving object, the master, and bright shifted.
class EndToEndTest : public SeriesTest {
  protected:
    static constexpr int kW = 600, kH = 500, kGX = 380, kGY = 300, kGS = 90;

    void SetUp() override {
        SeriesTest::SetUp();
        scene = testimg::texturedScene(kW, kH, 11);
        // the object moves in front of a dark wall, so the master clearly disagrees with it
        for (int y = kGY - 10; y < kGY + kGS + 10; ++y)
            for (int x = kGX - 10; x < kGX + kGS + 10; ++x)
                for (int c = 0; c < 3; ++c)
                    scene.px(x, y)[c] = 0.02f;
        const Image16 dark = testimg::renderExposure(scene, -1.0f);
        write("bracket_1.jpg", testimg::ghostedCopy(dark, kGX, kGY, kGS, 60000));
        write("clean_1.jpg", dark);
        master = testimg::renderExposure(scene, 0.0f);
        write("bracket_2.jpg", master);
        write("bracket_3.jpg", testimg::shiftedCopy(testimg::renderExposure(scene, 1.0f), 6, -3));
        write("still_3.jpg", testimg::renderExposure(scene, 1.0f));
        modelservices::SetPreviewMode(false);
    }
    void write(const QString& name, const Image16& img) {
        ASSERT_TRUE(modeltest::writeImage(file(name), img, FIF_JPEG, false, JPEG_QUALITYSUPERB));
    }
    /// Loads the three files into a fresh series and returns its full-size result.
    Image16 merge(bool align, bool deghost, const QString& first = "bracket_1.jpg",
                  const QString& third = "bracket_3.jpg") {
        m_raw->setGroupChecked(CRAWDevelopmentOptions::GROUP_ALIGN, align);
        m_raw->m_bAlignShift = true;
        m_raw->m_bAlignRotation = m_raw->m_bAlignZoom = m_raw->m_bAlignMotion = m_raw->m_bAlignMicro = false;
        m_raw->m_bAlignCrop = false;
        m_raw->m_bAlignGenetic = false;
        m_raw->setGroupChecked(CRAWDevelopmentOptions::GROUP_DEGHOST, deghost);
        m_raw->m_DeGhostSlider.SetValue(m_raw->m_DeGhostSlider.maximum); // strongest: the least spread
        m_raw->m_bDeGhostLocal = false; // the object is flat: only the global bitmaps see it
        m_series = std::make_unique<CExposureSeries>();
        float parameters[10][256] = {};
        parameters[0][0] = 0.5f;
        parameters[4][0] = 0.01f;
        m_series->SetOperator("MP_calcPixelHDRaverage", parameters);
        QVector<SExposure> files(3);
        files[0].path = file(first);
        files[1].path = file("bracket_2.jpg");
        files[2].path = file(third);
        m_series->AddSeries(files);
        EXPECT_EQ(m_series->Exposures().size(), 3u);
        Image16 out(m_series->GetWidth(), m_series->GetHeight());
        if (m_series->GetBuffer())
            std::copy(m_series->GetBuffer(), m_series->GetBuffer() + out.data.size(), out.data.begin());
        return out;
    }
    static double mean(const Image16& img, int x0, int y0, int x1, int y1) {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint16_t* p = img.px(x, y);
                sum += (p[0] + 2.0 * p[1] + p[2]) / 4.0;
            }
        return sum / double((x1 - x0) * (y1 - y0));
    }
    /// Mean absolute difference of the green channels left of the moving object.
    static double difference(const Image16& a, const Image16& b) {
        double sum = 0;
        int n = 0;
        for (int y = 20; y < kH - 20; ++y)
            for (int x = 20; x < kGX - 20; ++x, ++n)
                sum += std::abs(int(a.px(x, y)[1]) - int(b.px(x, y)[1]));
        return sum / n;
    }
    Image16 master;
    testimg::RadianceMap scene{1, 1};
};

TEST_F(EndToEndTest, ABracketFromDiskAlignsDeGhostsAndMerges) {
    const Image16 result = merge(true, true);
    ASSERT_EQ(result.width, kW);

    // radiance order: quartiles of scene luminance, away from the moving object, come out in order
    std::vector<std::pair<float, double>> samples;
    for (int y = 20; y < kH - 20; y += 3)
        for (int x = 20; x < kGX - 20; x += 3) {
            const float* r = scene.px(x, y);
            samples.push_back({r[0] + 2 * r[1] + r[2], mean(result, x, y, x + 1, y + 1)});
        }
    std::sort(samples.begin(), samples.end());
    double previous = -1;
    const size_t q = samples.size() / 4;
    for (int k = 0; k < 4; ++k) {
        double sum = 0;
        for (size_t i = k * q; i < (k + 1) * q; ++i)
            sum += samples[i].second;
        EXPECT_GT(sum / double(q), previous) << "quartile " << k;
        previous = sum / double(q);
    }

    // no double edges: the aligned merge matches a merge of a bracket that was never shifted, far closer
    // than a merge that leaves the shift in
    const Image16 still = merge(false, true, "bracket_1.jpg", "still_3.jpg");
    const Image16 unaligned = merge(false, true);
    const double alignedOff = difference(result, still), unalignedOff = difference(unaligned, still);
    EXPECT_LT(alignedOff, 0.4 * unalignedOff);

    // the ghost: the object's area follows the clean bracket far closer than without de-ghosting
    const Image16 ghosted = merge(true, false);
    const Image16 clean = merge(true, false, "clean_1.jpg");
    const int x0 = kGX + 10, y0 = kGY + 10, x1 = kGX + kGS - 10, y1 = kGY + kGS - 10;
    const double a = std::abs(mean(ghosted, x0, y0, x1, y1) - mean(clean, x0, y0, x1, y1));
    const double b = std::abs(mean(result, x0, y0, x1, y1) - mean(clean, x0, y0, x1, y1));
    std::printf("ghost: without %f with %f; off the still bracket: aligned %f, unaligned %f\n", a, b,
                alignedOff, unalignedOff);
    EXPECT_GT(a, 1500.0); // the object shows without de-ghosting
    EXPECT_LT(b, 0.5 * a);
}

} // namespace
