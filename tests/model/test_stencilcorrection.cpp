// The stencil painter's repairs on a preset's result: the list comes from the installed accessor and is
// applied at the end of the later form's calculation while the stencil-active flag is on; calculations of
// other threads (the batch run) work on the copy the window's thread took.
#include "testimages.h"

#include "MP_later.h"
#include "MP_stencil.h"
#include "buildform.h"
#include "postprocessing.h"
#include "stencillist.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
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

/// The image with the one stencil applied by the image routine itself.
std::vector<unsigned short> repaired(const testimg::Image16& image) {
    const std::vector<unsigned short> plain(image.data.begin(), image.data.end());
    std::vector<unsigned short> out(plain);
    const SStencilList list = oneStencil();
    MP_UI_StencilCopyAll(1, list.targetX, list.targetY, list.size, list.sourceX, list.sourceY, image.width,
                         image.height, out.data(), plain.data());
    return out;
}

} // namespace

TEST(StencilCorrectionTest, TheResultGetsTheListOnlyInTheLaterFormWithTheFlagOn) {
    const testimg::Image16 image = testimg::verticalEdge(64, 48, 60000, 3000);
    const std::vector<unsigned short> plain(image.data.begin(), image.data.end());
    const std::vector<unsigned short> expected = repaired(image);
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

// A preset calculated on another thread, as the batch run does, repairs with the snapshot the window's
// thread took when the run started: the accessor, which reads the painter's widgets, is never called
// there, and stencils deleted meanwhile still repair the run. A snapshot taken with the flag off repairs
// nothing.
TEST(StencilCorrectionTest, OtherThreadsRepairWithTheSnapshotOfTheWindowsThread) {
    const testimg::Image16 image = testimg::verticalEdge(64, 48, 60000, 3000);
    const std::vector<unsigned short> plain(image.data.begin(), image.data.end());
    const std::vector<unsigned short> expected = repaired(image);

    const std::thread::id window = std::this_thread::get_id();
    std::atomic<int> foreignReads{0};
    SStencilList live = oneStencil();
    CStencilCorrection::SetSource([&] {
        if (std::this_thread::get_id() != window)
            ++foreignReads;
        return live;
    });
    const auto onRunThread = [&image] {
        std::vector<unsigned short> out;
        std::thread run([&] { out = preset(lumivo::BuildForm::Later, 1, image); });
        run.join();
        return out;
    };
    MP_UI_SetStencilActiveMode(1);
    CStencilCorrection::TakeSnapshot();
    live = SStencilList(); // the painter's stencils deleted while the run goes on
    EXPECT_EQ(onRunThread(), expected);
    EXPECT_EQ(foreignReads.load(), 0);
    EXPECT_EQ(preset(lumivo::BuildForm::Later, 1, image), plain)
        << "the window's own result follows the painter";

    live = oneStencil();
    MP_UI_SetStencilActiveMode(0);
    CStencilCorrection::TakeSnapshot();
    EXPECT_EQ(onRunThread(), plain);
    EXPECT_EQ(foreignReads.load(), 0);
    CStencilCorrection::SetSource(nullptr);
    MP_UI_SetStencilActiveMode(1);
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
}
