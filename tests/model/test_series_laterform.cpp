// Where the two programs' series differ: how the master is chosen, and the alignment's quality presets,
// work blocks and interpolation kind.
#include "series_fixture.h"

#include "buildform.h"

#include <gtest/gtest.h>

using modeltest::SeriesTest;

namespace {

/// Switches the process-wide form for one scope and back to the first program's afterwards.
struct FormScope {
    explicit FormScope(lumivo::BuildForm form) { lumivo::setBuildForm(form); }
    ~FormScope() { lumivo::setBuildForm(lumivo::BuildForm::Vantrel); }
};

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

} // namespace
