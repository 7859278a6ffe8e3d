// Where the two programs' series differ: how the master is chosen, and the alignment's quality presets,
// work blocks and interpolation kind.
#include "series_fixture.h"

#include "MP_later.h"
#include "rawdevoptions.h"
#include "seriesjobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>

using modeltest::FormScope;
using modeltest::SeriesTest;

namespace {

TEST_F(SeriesTest, EachFormPicksItsOwnMaster) {
    struct Case {
        std::vector<float> lums; // darkest first
        int vantrel, later;      // index of the master
    } const cases[] = {
        {{0.02f, 0.04f, 0.5f}, 1, 2},             // nearly black ones do not count in the later rule
        {{0.03f, 0.3f, 0.6f, 0.95f}, 2, 1},       // of two middle ones the one nearer 0.4
        {{0.35f, 0.6f}, 1, 0},                    // two images: the brighter, or the one nearer 0.4
        {{0.3f, 0.45f}, 1, 1},                    // ... which may be the brighter too
        {{0.01f, 0.02f, 0.95f}, 1, 1},            // none in range: the middle one
        {{0.1f, 0.2f, 0.3f, 0.92f, 0.95f}, 2, 1}, // the bright end is cut off as well
    };
    for (auto const& c : cases) {
        for (lumivo::BuildForm form : {lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later}) {
            FormScope scope(form);
            m_series = std::make_unique<CExposureSeries>();
            std::vector<uint16_t> greys(c.lums.size(), 20000);
            addFlatBracket(greys);
            auto const& list = m_series->Exposures();
            for (size_t i = 0; i < list.size(); ++i)
                list[i]->SetAverageLuminance(c.lums[i]);
            m_series->UpdateMaster();
            const int expected = form == lumivo::BuildForm::Later ? c.later : c.vantrel;
            SCOPED_TRACE(::testing::Message() << "case of " << c.lums.size() << " images, first " << c.lums[0]
                                              << ", later form " << (form == lumivo::BuildForm::Later));
            EXPECT_EQ(m_series->GetMaster(), list[size_t(expected)]);
            int flags = 0;
            for (CExposure* e : list)
                flags += e->IsMaster() ? 1 : 0;
            EXPECT_EQ(flags, 1);
        }
    }
}

TEST(SeriesAlignPasses, PassRuleOfEachForm) {
    struct Case {
        bool multi, later;
        int quality;
        CExposureSeries::SPassLimits expected;
    } const cases[] = {
        {false, false, 3, {1, 1, 0.004f}}, {true, false, 3, {2, 5, 0.004f}}, {false, true, 3, {1, 1, 0.002f}},
        {true, true, 0, {2, 4, 0.002f}},   {true, true, 1, {2, 5, 0.002f}},  {true, true, 2, {2, 6, 0.002f}},
        {true, true, 3, {2, 7, 0.002f}},   {true, true, 9, {2, 5, 0.002f}}, // unknown preset: normal
    };
    for (auto const& c : cases) {
        const auto got = CExposureSeries::AlignPassLimits(c.multi, c.quality, c.later);
        SCOPED_TRACE(::testing::Message()
                     << "multi " << c.multi << " later " << c.later << " quality " << c.quality);
        EXPECT_EQ(got.minPasses, c.expected.minPasses);
        EXPECT_EQ(got.maxPasses, c.expected.maxPasses);
        EXPECT_FLOAT_EQ(got.minImprovement, c.expected.minImprovement);
    }
}

/// What each alignment job was handed, recorded on the job's thread.
struct SJobSeen {
    EAlignmentType type;
    unsigned short* scratch;
    int interpolation;
    int pass;
};
std::mutex g_seenLock;
std::vector<SJobSeen> g_seen;

void recordJob(CAlignmentThread* job, bool started) {
    if (!started)
        return;
    std::lock_guard<std::mutex> lock(g_seenLock);
    g_seen.push_back({job->m_eType, job->m_pusScratch, job->m_iInterpolation, job->m_iPass});
}

class LaterAlignTest : public SeriesTest, public ::testing::WithParamInterface<lumivo::BuildForm> {
  protected:
    void SetUp() override {
        SeriesTest::SetUp();
        const testimg::RadianceMap scene = testimg::texturedScene(320, 240, 7);
        addImage(testimg::shiftedCopy(testimg::renderExposure(scene, -1.0f), -3, 2), "a_dark.tif");
        addImage(testimg::renderExposure(scene, 0.0f), "b_mid.tif");
        addImage(testimg::shiftedCopy(testimg::renderExposure(scene, 1.0f), 5, -3), "c_bright.tif");
        m_series->UpdateMaster();
        m_raw->setGroupChecked(CRAWDevelopmentOptions::GROUP_ALIGN, true);
        m_raw->m_bAlignShift = m_raw->m_bAlignRotation = true;
        m_raw->m_bAlignZoom = m_raw->m_bAlignMotion = m_raw->m_bAlignMicro = m_raw->m_bAlignCrop = false;
        m_raw->m_bAlignGenetic = true;
        for (int i = 0; i < 4; ++i)
            m_raw->setAlignQualityButton(i, i == 3); // ultra
        m_raw->m_iInterpolation = 2;
        MP_UI_SetAlignQuality(0);
        g_seen.clear();
        CAlignmentThread::SetObserver(recordJob);
    }
    void TearDown() override {
        CAlignmentThread::SetObserver(nullptr);
        MP_UI_SetAlignQuality(1);
        MP_UI_CalcZoomTable(0);
        SeriesTest::TearDown();
    }
};

TEST_P(LaterAlignTest, StagesGetThePresetWorkBlocksAndInterpolation) {
    const bool later = GetParam() == lumivo::BuildForm::Later;
    std::vector<int32_t> table;
    {
        FormScope scope(GetParam());
        m_series->AlignAndOptimizeFromDialog(nullptr);
        table.assign(MP_zoomTable, MP_zoomTable + 65536);
    }
    CAlignmentThread::SetObserver(nullptr);
    // the tuning follows the dialog's preset only in the later form
    EXPECT_EQ(MP_alignTuning.alignMaxPasses, later ? 7 : 4);
    if (later) {
        MP_UI_CalcZoomTable(2);
        EXPECT_TRUE(std::equal(table.begin(), table.end(), MP_zoomTable));
        MP_UI_CalcZoomTable(1);
        EXPECT_FALSE(std::equal(table.begin(), table.end(), MP_zoomTable));
    }
    std::vector<SJobSeen> rotate, scroll;
    for (auto const& j : g_seen) {
        if (j.type == AT_Rotate)
            rotate.push_back(j);
        if (j.type == AT_Scroll)
            scroll.push_back(j);
    }
    ASSERT_GE(rotate.size(), 4u); // two candidates, at least two passes
    ASSERT_GE(scroll.size(), 2u);
    int lastPass = 0;
    for (auto const& j : rotate) {
        EXPECT_EQ(j.interpolation, later ? 2 : 0);
        EXPECT_EQ(j.scratch != nullptr, later);
        if (later) {
            EXPECT_GE(j.pass, 1);
            EXPECT_LE(j.pass, 7);
            lastPass = std::max(lastPass, j.pass);
        } else {
            EXPECT_EQ(j.pass, 0);
        }
    }
    if (later) {
        EXPECT_GE(lastPass, 2);
    }
    for (auto const& j : scroll) {
        EXPECT_EQ(j.interpolation, 0); // the shift does not resample
        EXPECT_EQ(j.scratch != nullptr, later);
        EXPECT_EQ(j.pass, 0);
    }
    // the two candidates of the first rotate stage work in blocks of their own
    if (later) {
        EXPECT_NE(rotate[0].scratch, rotate[1].scratch);
    }
    // both forms still bring the shifted exposures into register
    const auto& list = m_series->Exposures();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[1]->IsMaster());
}

INSTANTIATE_TEST_SUITE_P(BothForms, LaterAlignTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later));

} // namespace
