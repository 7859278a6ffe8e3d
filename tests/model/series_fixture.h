#pragma once
// A series fixture: RAW options with every group off, a small preview limit, the average operator, and
// helpers that build a bracket from images in memory or as files on disk.
#include "model_files.h"

#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"

#include <memory>

namespace modeltest {

/// Switches the process-wide form for one scope and back to the first program's afterwards.
struct FormScope {
    explicit FormScope(lumivo::BuildForm form) { lumivo::setBuildForm(form); }
    ~FormScope() { lumivo::setBuildForm(lumivo::BuildForm::Vantrel); }
};

class SeriesTest : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        allGroupsOff(*m_raw);
        MP_UI_SetPreviewSize(0.1f);
        m_series = std::make_unique<CExposureSeries>();
        float parameters[10][256] = {};
        parameters[0][0] = 0.5f;  // Radius
        parameters[4][0] = 0.02f; // Glättung
        m_series->SetOperator("MP_calcPixelHDRaverage", parameters);
    }
    void TearDown() override {
        m_series.reset();
        ModelTest::TearDown();
    }
    /// An exposure of the image under the given file name, handed to the series (batch path).
    CExposure* addImage(const testimg::Image16& img, const QString& name) {
        auto* e = new CExposure();
        EXPECT_TRUE(prepare(*e, img, file(name)));
        m_series->AddExposure(e);
        return e;
    }
    /// A bracket of flat grey fields, darkest first, with the master chosen.
    void addFlatBracket(std::vector<uint16_t> const& greys, int w = 64, int h = 48) {
        int i = 0;
        for (uint16_t g : greys)
            addImage(testimg::flatField(w, h, g, g, g), QString("IMG_%1.tif").arg(++i, 4, 10, QChar('0')));
        m_series->UpdateMaster();
    }
    std::unique_ptr<CExposureSeries> m_series;
};

} // namespace modeltest
