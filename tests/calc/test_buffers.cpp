#include "calc_fixture.h"

#include "MP_buffers.h"

using testimg::CalcTest;
using testimg::FormTest;

namespace {

TEST_F(CalcTest, ScratchBufferOnlyGrows) {
    MP_ClearBuffer();
    EXPECT_EQ(MP_UpdateBuffer(0), nullptr);
    void* first = MP_UpdateBuffer(100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MP_UpdateBuffer(50), first);
    void* grown = MP_UpdateBuffer(200);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(MP_buffer_size, 200u);
    MP_ClearBuffer();
    EXPECT_EQ(MP_buffer, nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_NE(MP_UpdateBuffer(10), nullptr);
}

TEST_F(CalcTest, FailedScratchAllocationReportsNullUntilCleared) {
    MP_ClearBuffer();
    EXPECT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    EXPECT_EQ(MP_UpdateBuffer(100), nullptr); // still within the failed request's size
    MP_ClearBuffer();
    EXPECT_NE(MP_UpdateBuffer(100), nullptr);
}

class TextureSlotTest : public FormTest {};

TEST_P(TextureSlotTest, SlotRangeFollowsTheForm) {
    const int slotCount = lumivo::isLaterForm() ? 512 : 256;
    EXPECT_EQ(MP_UI_GetTextureSlotCount(), slotCount);
    for (int slot : {-1, slotCount}) {
        MP_UI_AllocTextureData(slot, 4, 4, 3, 1);
        EXPECT_EQ(MP_UI_GetTextureSizeX(slot), -1);
        EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr);
    }
    EXPECT_EQ(MP_UI_GetTextureSizeX(slotCount - 1), -1); // empty
    MP_UI_AllocTextureData(slotCount - 1, 8, 2, 3, 5);
    EXPECT_NE(MP_UI_GetTexturePointer(slotCount - 1), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(slotCount - 1), 8);
    EXPECT_EQ(MP_UI_GetTextureSizeY(slotCount - 1), 2);
    EXPECT_EQ(MP_UI_GetTextureTyp(slotCount - 1), 5);
    MP_UI_AllocTextureData(slotCount - 1, 3, 3, 3, 6); // occupied: replaced
    EXPECT_EQ(MP_UI_GetTextureSizeX(slotCount - 1), 3);
    MP_UI_FreeTexturesData();
    EXPECT_EQ(MP_UI_GetTexturePointer(slotCount - 1), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeY(slotCount - 1), -1);
}

LUMIVO_BOTH_FORMS(TextureSlotTest);

} // namespace
