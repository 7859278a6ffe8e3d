// Running a preset as a chain of kernel calls. The calls are recorded by a fake runner; the upload and
// download decisions come from the real policy tables.
#include "calc_fixture.h"
#include "operator_fixture.h"
#include "testimages.h"

#include "MP_colorspaces.h"
#include "MP_policy.h"
#include "MP_state.h"
#include "buildform.h"
#include "colourprofile.h"
#include "modelreport.h"
#include "postprocessing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Call {
    std::string kernel;
    bool upload, download;
    int category;
    float start, range;
    float p00, p10, p31;
    float psf;
    int depthWidth;
    const unsigned short* depthMap;
    MP_Params record;
};

class RecordingRunner : public IKernelRunner {
  public:
    std::vector<Call> calls;
    int Run(const char* kernel, unsigned int, unsigned int, unsigned short*, MP_Params* p, int category,
            float start, float range, bool upload, bool download) override {
        calls.push_back({kernel, upload, download, category, start, range, p->p[0][0], p->p[1][0], p->p[3][1],
                         p->previewscalingfactor, p->depthmapwidth, p->depthmap, *p});
        return 0;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const Call& c : calls)
            n.push_back(c.kernel);
        return n;
    }
};

class FakeEnvironment : public IPostProcessingEnvironment {
  public:
    bool panel = true;
    int film = 0;
    float intensity = 0.0f, graining = 0.0f;
    QVector<SFilmType> films;
    int modified = 0;
    int highest = -1;
    bool HasPanel() const override { return panel; }
    int FilmTypeIndex() const override { return film; }
    float FilmIntensity() const override { return intensity; }
    float FilmGraining() const override { return graining; }
    QVector<SFilmType> FilmTypes() const override { return films; }
    void ProjectModified() override { ++modified; }
    void RaiseHighestCalcTime(int ms) override { highest = ms; }
};

using testimg::op;

class ChainTest : public testimg::CalcTest {
  protected:
    RecordingRunner runner;
    FakeEnvironment env;
    CPostProcessing preset;
    testimg::Image16 image = testimg::colourRamp(64, 48);
    std::vector<lumivo::SReport> reports;

    void SetUp() override {
        CalcTest::SetUp();
        CPostProcessing::SetKernelRunner(&runner);
        CPostProcessing::SetEnvironment(&env);
        CPostProcessing::InitBuffer(image.data.data(), QSize(64, 48), QSize(64, 48), false);
        lumivo::SetReportSink([this](const lumivo::SReport& r) { reports.push_back(r); });
        MP_UI_SetTM3dIterations(0);
        MP_UI_SetTonemappingMultipleMode(0);
    }
    void TearDown() override {
        lumivo::SetReportSink({});
        CPostProcessing::SetKernelRunner(nullptr);
        CPostProcessing::SetEnvironment(nullptr);
        CPostProcessing::DeleteBuffer();
        forceCPU_MP_calcPixelColorIntensity = 0;
        CalcTest::TearDown();
    }
};

TEST_F(ChainTest, ConsecutiveDeviceKernelsKeepTheImageOnTheDevice) {
    preset.m_Operators << op("MP_calcPixelSharpen", 0.3f) << op("MP_calcPixelColorIntensity", 0.8f);
    preset.Process(128, 96, false);
    ASSERT_EQ(runner.names(),
              (std::vector<std::string>{"MP_calcPixelSharpen", "MP_calcPixelColorIntensity"}));
    EXPECT_TRUE(runner.calls[0].upload);
    EXPECT_FALSE(runner.calls[0].download);
    EXPECT_FALSE(runner.calls[1].upload);
    EXPECT_TRUE(runner.calls[1].download);
    EXPECT_FLOAT_EQ(runner.calls[0].psf, 0.5f);
    EXPECT_FLOAT_EQ(runner.calls[1].p00, 0.8f);
    // Progress: category 5, each operator half of the range.
    EXPECT_EQ(runner.calls[0].category, 5);
    EXPECT_FLOAT_EQ(runner.calls[1].start, 0.5f);
    EXPECT_FLOAT_EQ(runner.calls[1].range, 0.5f);

    // A kernel on the CPU makes the one before it read back, and the one after it upload.
    forceCPU_MP_calcPixelColorIntensity = 1;
    runner.calls.clear();
    preset.Process(128, 96, false);
    ASSERT_EQ(runner.calls.size(), 2u);
    EXPECT_TRUE(runner.calls[0].download);
    forceCPU_MP_calcPixelColorIntensity = 0;
    forceCPU_MP_calcPixelSharpen = 1;
    runner.calls.clear();
    preset.Process(128, 96, false);
    forceCPU_MP_calcPixelSharpen = 0;
    ASSERT_EQ(runner.calls.size(), 2u);
    EXPECT_FALSE(runner.calls[0].download);
    EXPECT_TRUE(runner.calls[1].upload);
}

// A filter of fixed hues and colours acts, on a picture of a wide working space, on the numbers sRGB gives
// it: the chain hands it the place that says how those numbers come about, and the colour a row names
// stays the colour the user saw, in sRGB's numbers (converted into the space it would show another colour
// once the kernel converts the picture). A kernel on the space's numbers receives the colour converted.
TEST_F(ChainTest, FiltersOfFixedColoursReceiveTheScreensNumbersInAWideSpace) {
    CPostProcessing::InitBuffer(image.data.data(), QSize(64, 48), QSize(64, 48), false,
                                colourprofile::SPACE_PROPHOTO_RGB);
    const float warm[3] = {0.9f, 0.5f, 0.2f};
    const auto coloured = [&](const char* kernel) {
        SOperator o = op(kernel, 0.7f, 0.6f);
        o.parameters[1].eType = 3; // a row of red, green and blue
        std::copy(warm, warm + 3, o.parameters[1].pfValues + 2);
        return o;
    };
    preset.m_Operators << coloured("MP_calcPixelTiltColor") << coloured("MP_calcPixelSharpen");
    preset.Process(64, 48, false);
    ASSERT_EQ(runner.names(), (std::vector<std::string>{"MP_calcPixelTiltColor", "MP_calcPixelSharpen"}));
    const MP_Params& filter = runner.calls[0].record;
    EXPECT_EQ(filter.p[MP_SCREEN_ROW][MP_SCREEN_AT], 1.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(filter.p[1][2 + i], warm[i]) << i;
    const MP_Params& plain = runner.calls[1].record;
    EXPECT_EQ(plain.p[MP_SCREEN_ROW][MP_SCREEN_AT], 0.0f);
    EXPECT_GT(std::fabs(plain.p[1][2] - warm[0]) + std::fabs(plain.p[1][4] - warm[2]), 0.02f);
}

TEST_F(ChainTest, AKernelThatWouldChangeNothingDoesNotCountForItsNeighbours) {
    // Sharpen with strength 0 is skipped by the manager, so the kernels around it decide the transfers.
    preset.m_Operators << op("MP_calcPixelColorIntensity", 0.8f) << op("MP_calcPixelSharpen", 0.0f)
                       << op("MP_calcPixelHSL", 0.8f);
    forceCPU_MP_calcPixelSharpen = 1;
    preset.Process(64, 48, false);
    forceCPU_MP_calcPixelSharpen = 0;
    ASSERT_EQ(runner.calls.size(), 3u);
    EXPECT_FALSE(runner.calls[0].download);
    EXPECT_FALSE(runner.calls[2].upload);
}

TEST_F(ChainTest, BlackWhiteAndGradationFollowTheOperatorKernel) {
    SOperator o = op("MP_calcPixelSharpen", 0.3f);
    o.bCalcBW = o.bCalcGradation = true;
    preset.m_Operators << o;
    preset.Process(64, 48, false);
    ASSERT_EQ(runner.names(), (std::vector<std::string>{"MP_calcPixelSharpen", "MP_calcPixelbwpoint",
                                                        "MP_calcPixelGradationLagrange"}));
    // The black/white point runs on the CPU only: the kernel before reads back, the one after uploads.
    EXPECT_TRUE(runner.calls[0].download);
    EXPECT_TRUE(runner.calls[2].upload);
    EXPECT_EQ(runner.calls[1].category, -1);
    EXPECT_FLOAT_EQ(runner.calls[1].p00, 0.0f); // rows cleared
    EXPECT_FLOAT_EQ(runner.calls[2].p10, 0.0f);
}

TEST_F(ChainTest, MultipleModeRunsTheToneMappingKernelAgain) {
    MP_UI_SetTonemappingMultipleMode(2);
    preset.m_Operators << op("MP_calcPixelTMmeanlog", 0.6f, 0.4f);
    preset.Process(64, 48, false);
    ASSERT_EQ(runner.names(), std::vector<std::string>(3, "MP_calcPixelTMmeanlog"));
    EXPECT_TRUE(runner.calls[0].upload);
    EXPECT_FALSE(runner.calls[0].download);
    EXPECT_FALSE(runner.calls[1].upload);
    EXPECT_FALSE(runner.calls[1].download);
    EXPECT_TRUE(runner.calls[2].download);
    const float b = 0.4f, first = b * (1 - b) + b * std::pow(b, 2.71f);
    EXPECT_NEAR(runner.calls[0].p10, first, 1e-6);
    EXPECT_NEAR(runner.calls[1].p10, 0.5f * first + 0.25f, 1e-6);
    EXPECT_NEAR(runner.calls[2].p10, 0.5f * (0.5f * first + 0.25f) + 0.25f, 1e-6);
    EXPECT_FLOAT_EQ(runner.calls[1].p00, 0.0f);
    // S = 21 steps: 18 for the first run, one each after.
    EXPECT_NEAR(runner.calls[0].range, 18.0f / 21.0f, 1e-6);
    EXPECT_NEAR(runner.calls[2].start, 19.0f / 21.0f, 1e-6);
}

TEST_F(ChainTest, DetailIterationsEndWithTheDownload) {
    MP_UI_SetTM3dIterations(2);
    SOperator o = op("MP_calcPixelTMmeanlog", 0.6f, 0.4f);
    SParameter r2, r3, r4;
    r3.pfValues[0] = 0.2f;
    r4.pfValues[0] = 0.35f;
    o.parameters << r2 << r3 << r4;
    preset.m_Operators << o;
    preset.Process(64, 48, false);
    const std::vector<std::string> expected = {"MP_calcPixelTMmeanlog",         "MP_calcPixelSubSharpen",
                                               "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen",
                                               "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen"};
    ASSERT_EQ(runner.names(), expected);
    for (size_t i = 0; i + 1 < expected.size(); ++i)
        EXPECT_FALSE(runner.calls[i].download) << i;
    for (size_t i = 1; i < expected.size(); ++i)
        EXPECT_FALSE(runner.calls[i].upload) << i;
    EXPECT_TRUE(runner.calls[0].upload);
    EXPECT_TRUE(runner.calls[5].download);
    EXPECT_FLOAT_EQ(runner.calls[1].p00, 0.35f); // the larger detail value
    EXPECT_NEAR(runner.calls[1].p10, 1.0f / 3.4f, 1e-6);
    EXPECT_NEAR(runner.calls[3].p10, 2.0f / 3.4f, 1e-6);
    EXPECT_NEAR(runner.calls[5].start, 1.0f, 1e-6); // S = 25 steps of 1/25
}

TEST_F(ChainTest, PrePassTakesTheBlendValueAndHandsOverOnTheDevice) {
    SOperator o = op("MP_calcPixelColorIntensity", 0.8f);
    o.iprecalcSmooth = 1;
    // ColorIntensity keeps its geometry in row 3, so its blend row is row 2.
    const int g = MP_UI_getKernelGeometryIndex("MP_calcPixelColorIntensity");
    ASSERT_GT(g, 0);
    while (o.parameters.size() < g)
        o.parameters.append(SParameter());
    o.parameters[g - 1].pfValues[1] = 0.65f;
    preset.m_Operators << o;
    preset.Process(64, 48, false);
    ASSERT_EQ(runner.names(),
              (std::vector<std::string>{"MP_calcPixelLocalContrast", "MP_calcPixelColorIntensity"}));
    EXPECT_FLOAT_EQ(runner.calls[0].p00, 0.4f);
    EXPECT_FLOAT_EQ(runner.calls[0].p31, 0.65f);
    EXPECT_FALSE(runner.calls[0].download);
    EXPECT_FALSE(runner.calls[1].upload);
    EXPECT_FLOAT_EQ(runner.calls[0].range, 0.5f);
    EXPECT_FLOAT_EQ(runner.calls[1].start, 0.5f);
}

TEST_F(ChainTest, FilmTypeZeroRunsNothing) {
    env.film = 0;
    env.intensity = 1.0f;
    env.graining = 0.5f;
    env.films.resize(2);
    preset.Process(64, 48, false);
    EXPECT_TRUE(runner.calls.empty());
    // A film index past the table is treated as none rather than read past it.
    env.film = 7;
    preset.Process(64, 48, false);
    EXPECT_TRUE(runner.calls.empty());
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back().progress, 1.0f);
}

TEST_F(ChainTest, FilmTypePassesRunInOrderAfterTheStack) {
    SFilmType film;
    film.infrared = 0.5f;
    film.palette[2] = 0.8f;
    film.gradation = 0.1f;
    film.brightness = 0.7f;
    film.denoisesharp = -0.3f;
    film.saturation = 0.2f;
    film.temperature = 0.6f;
    film.grainsize = 0.4f;
    env.films = {SFilmType(), film};
    env.film = 1;
    env.intensity = 1.0f;
    env.graining = 0.3f;
    preset.m_Operators << op("MP_calcPixelSharpen", 0.3f);
    preset.Process(64, 48, false);
    EXPECT_EQ(preset.GetFilmTyp(), 1);
    const std::vector<std::string> expected = {
        "MP_calcPixelSharpen",           "MP_calcPixelHueExpose",        "MP_calcPixelColorPalette",
        "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools",       "MP_calcPixelDeNoiseAverage",
        "MP_calcPixelColorIntensity",    "MP_calcPixelColorTemperature", "MP_calcPixelAddGrain"};
    ASSERT_EQ(runner.names(), expected);
    for (size_t i = 1; i < expected.size(); ++i) {
        EXPECT_TRUE(runner.calls[i].upload && runner.calls[i].download) << i;
        EXPECT_EQ(runner.calls[i].category, -1);
    }
    EXPECT_FLOAT_EQ(runner.calls[5].p00, 0.3f);                // denoise strength is the magnitude
    EXPECT_FLOAT_EQ(runner.calls[8].p10, 0.4f);                // grain size from the table
    EXPECT_FLOAT_EQ(runner.calls[1].p10, 0.4f * 0.5f + 0.25f); // infrared row 1

    // Before the stack when film-type-after mode is 0.
    MP_UI_SetFilmTypeAfterPPMode(0);
    runner.calls.clear();
    preset.Process(64, 48, false);
    EXPECT_EQ(runner.calls.back().kernel, "MP_calcPixelSharpen");
    MP_UI_SetFilmTypeAfterPPMode(1);
}

TEST_F(ChainTest, FullRunFlagsTheDocumentAndPreviewRunsStaySilent) {
    preset.m_Operators << op("MP_calcPixelSharpen", 0.3f);
    preset.m_Operators[0].name = QStringLiteral("Schärfen");
    preset.m_bChanged = true;
    MP_UI_SetPanoramaMode(1);
    preset.Process(64, 48, false);
    EXPECT_EQ(env.modified, 1);
    EXPECT_FALSE(preset.m_bChanged);
    EXPECT_EQ(MP_UI_GetIsCalculatingMode(), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1); // off only for the run on a small buffer
    EXPECT_GE(env.highest, 0);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().text, QStringLiteral("Schärfen"));
    EXPECT_EQ(reports.front().category, 5u);

    reports.clear();
    preset.m_bChanged = true;
    CPostProcessing::InitBuffer(image.data.data(), QSize(64, 48), QSize(32, 24), true);
    runner.calls.clear();
    preset.Process(64, 48, true);
    EXPECT_EQ(env.modified, 1);
    EXPECT_TRUE(preset.m_bChanged);
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].category, -1);
    EXPECT_FLOAT_EQ(runner.calls[0].psf, 0.5f);
}

TEST_F(ChainTest, InactiveOperatorsAndMissingBuffersRunNothing) {
    preset.m_Operators << op("MP_calcPixelSharpen", 0.3f);
    preset.m_Operators[0].bActive = false;
    preset.Process(64, 48, false);
    EXPECT_TRUE(runner.calls.empty());
    CPostProcessing::DeleteBuffer();
    preset.m_Operators[0].bActive = true;
    preset.Process(64, 48, false);
    EXPECT_TRUE(runner.calls.empty());
}

// A runner that stands for one that calculates: the chain keeps pictures of its runs and begins the next run
// where nothing in front has changed.
class KeepingRunner : public RecordingRunner {
  public:
    bool CalculatesPictures() const override { return true; }
};

TEST_F(ChainTest, AChangedDepthMapRunsTheWholeStackAgain) {
    KeepingRunner keeping;
    CPostProcessing::SetKernelRunner(&keeping);
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    preset.m_Operators << op("MP_calcPixelSharpen", 0.3f) << op("MP_calcPixelColorIntensity", 0.8f);
    std::vector<unsigned short> depth(64 * 48, 7);
    preset.SetDepthMap(64, 48, depth.data());
    const auto run = [&] {
        keeping.calls.clear();
        CPostProcessing::InitBuffer(image.data.data(), QSize(64, 48), QSize(64, 48), false);
        preset.Process(64, 48, false);
        return keeping.calls.size();
    };
    const size_t first = run();
    const size_t same = run();
    depth[1000] = 9000; // the user recalculated the map; its block stays the same
    const size_t changed = run();
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    CPostProcessing::SetKernelRunner(&runner);
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(same, 0u) << "nothing changed: the kept output stands";
    EXPECT_EQ(changed, 2u) << "every kernel reads the depth map";
}

// A batch run calculates its chains on a thread of its own while the window's preview and the tiles keep
// their pictures on the thread the program started on: a chain on another thread neither begins from the
// pictures kept there nor changes them.
TEST_F(ChainTest, AChainOnAnotherThreadNeitherUsesNorChangesTheKeptPictures) {
    KeepingRunner keeping;
    CPostProcessing::SetKernelRunner(&keeping);
    preset.m_Operators << op("MP_calcPixelSharpen", 0.3f) << op("MP_calcPixelColorIntensity", 0.8f);
    testimg::Image16 other = image;
    other.data[100] ^= 0x5555;
    const auto run = [&](testimg::Image16& picture) {
        keeping.calls.clear();
        CPostProcessing::InitBuffer(picture.data.data(), QSize(64, 48), QSize(64, 48), false);
        preset.Process(64, 48, false);
        return keeping.calls.size();
    };
    const auto runOnWorker = [&](testimg::Image16& picture) {
        size_t calls = 0;
        std::thread worker([&] { calls = run(picture); });
        worker.join();
        return calls;
    };
    EXPECT_EQ(run(image), 2u);
    EXPECT_EQ(run(image), 0u) << "the kept output";
    EXPECT_EQ(runOnWorker(image), 2u) << "the worker began from the main thread's kept output";
    EXPECT_EQ(runOnWorker(other), 2u);
    EXPECT_EQ(run(image), 0u) << "the worker's run replaced the main thread's kept pictures";
    CPostProcessing::SetKernelRunner(&runner);
}

// The later form hands the operator's kernel a depth map: the preset's, else one black pixel.
TEST_F(ChainTest, LaterFormPassesADepthMap) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    preset.m_Operators << op("MP_calcPixelSharpen", 0.3f);
    preset.Process(64, 48, false);
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].depthWidth, 1);
    ASSERT_NE(runner.calls[0].depthMap, nullptr);
    EXPECT_EQ(runner.calls[0].depthMap[0], 0);
    std::vector<unsigned short> depth(12, 7);
    preset.SetDepthMap(4, 3, depth.data());
    runner.calls.clear();
    preset.Process(64, 48, false);
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    EXPECT_EQ(runner.calls[0].depthWidth, 4);
    EXPECT_EQ(runner.calls[0].depthMap, depth.data());
}

// Without a fake the chain goes through the OpenCL manager, which runs the kernels on the CPU here.
TEST_F(ChainTest, TheManagerRunsTheChainOnTheBuffer) {
    CPostProcessing::SetKernelRunner(nullptr);
    preset.m_Operators << op("MP_calcPixelSharpen", 0.9f);
    preset.Process(64, 48, false);
    const unsigned short* out = CPostProcessing::GetBuffer();
    EXPECT_NE(std::vector<uint16_t>(out, out + image.data.size()), image.data);
}

} // namespace
