#pragma once
// Fixtures that run a test in one or both program forms with a freshly initialised calculation state.

#include "MP_buffers.h"
#include "MP_state.h"
#include "buildform.h"

#include <gtest/gtest.h>

#include <QThread>

#include <string>

namespace testimg {

inline void initCalc(lumivo::BuildForm form, int threads = QThread::idealThreadCount()) {
    lumivo::setBuildForm(form);
    MP_UI_Init("", threads);
}

/// Runs with the state of one form; parameterise with both to cover a stated difference.
class FormTest : public ::testing::TestWithParam<lumivo::BuildForm> {
  protected:
    void SetUp() override { initCalc(GetParam()); }
    void TearDown() override {
        MP_UI_Release();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
};

/// Runs with the Vantrel state.
class CalcTest : public ::testing::Test {
  protected:
    void SetUp() override { initCalc(lumivo::BuildForm::Vantrel); }
    void TearDown() override { MP_UI_Release(); }
};

inline std::string formName(const ::testing::TestParamInfo<lumivo::BuildForm>& info) {
    return info.param == lumivo::BuildForm::Later ? "Later" : "Vantrel";
}

} // namespace testimg

#define LUMIVO_BOTH_FORMS(suite)                                                                             \
    INSTANTIATE_TEST_SUITE_P(BothForms, suite,                                                               \
                             ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),        \
                             testimg::formName)
