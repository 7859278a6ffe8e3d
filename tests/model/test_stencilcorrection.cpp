// The stencil painter's repairs on a preset's result: the list comes from the installed accessor and is
// applied at the end of the later form's calculation while the stencil-active flag is on.
#include "testimages.h"

#include "MP_later.h"
#include "MP_stencil.h"
#include "buildform.h"
#include "postprocessing.h"
#include "stencillist.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// One stencil copying a bright spot of the left half onto the dark right half.
SStencilList oneStencil() {
    SStencilList list;
    list.count = 1;
    list.targetX[0] = 0.75f;
    list.targetY[0] = 0.5f;
    list.sourceX[0] = 0.25f;
    list.sourceY[0] = 0.5f;
    list.size[0] = 0.2f;
    return list;
}

std::vector<unsigned short> preset(lumivo::BuildForm form, int flag, const testimg::Image16& image) {
    lumivo::setBuildForm(form);
    MP_UI_SetStencilActiveMode(flag);
    std::vector<unsigned short> source(image.data.begin(), image.data.end());
    const QSize size(image.width, image.height);
    CPostProcessing::InitBuffer(source.data(), size, size, false);
    CPostProcessing empty; // no operators: the result is the image, then the repairs
    empty.Process(unsigned(image.width), unsigned(image.height), false);
    const unsigned short* result = CPostProcessing::GetBuffer();
    std::vector<unsigned short> out(result, result + image.data.size());
    CPostProcessing::DeleteBuffer();
    return out;
}

} // namespace

TEST(StencilCorrectionTest, TheResultGetsTheListOnlyInTheLaterFormWithTheFlagOn) {
    const testimg::Image16 image = testimg::verticalEdge(64, 48, 60000, 3000);
    const std::vector<unsigned short> plain(image.data.begin(), image.data.end());
    std::vector<unsigned short> expected(plain);
    const SStencilList list = oneStencil();
    MP_UI_StencilCopyAll(1, list.targetX, list.targetY, list.size, list.sourceX, list.sourceY, image.width,
                         image.height, expected.data(), plain.data());
    ASSERT_NE(expected, plain);

    int reads = 0;
    CStencilCorrection::SetSource([&] {
        ++reads;
        return oneStencil();
    });
    const struct {
        lumivo::BuildForm form;
        int flag;
        bool repaired;
    } cases[] = {{lumivo::BuildForm::Later, 1, true},
                 {lumivo::BuildForm::Later, 0, false},
                 {lumivo::BuildForm::Vantrel, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.form) * 10 + c.flag);
        EXPECT_EQ(preset(c.form, c.flag, image), c.repaired ? expected : plain);
    }
    EXPECT_EQ(reads, 1);
    // without an accessor, or with an empty list, nothing changes
    CStencilCorrection::SetSource(nullptr);
    EXPECT_EQ(preset(lumivo::BuildForm::Later, 1, image), plain);
    CStencilCorrection::SetSource([] { return SStencilList(); });
    EXPECT_EQ(preset(lumivo::BuildForm::Later, 1, image), plain);
    CStencilCorrection::SetSource(nullptr);
    MP_UI_SetStencilActiveMode(1);
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
}
