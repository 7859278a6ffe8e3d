#include "calc_fixture.h"

#include "MP_buffers.h"
#include "MP_later.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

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

// The planes of a merge are taken by the series' job threads and freed by the window when the document
// goes. However large they are, they go back to the system: a session of many documents must not keep
// them in the job threads' arenas.
TEST_F(CalcTest, PictureSizedBlocksGoBackToTheSystemWhicheverThreadTookThem) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the policy is one of the GNU C library's allocator";
#else
    // An earlier document freed a plane just under the allocator's own ceiling of 32 MB.
    void* earlier = std::malloc(size_t(30) << 20);
    ASSERT_NE(earlier, nullptr);
    static_cast<volatile char*>(earlier)[0] = 1; // used, so that the pair is not left out
    std::free(earlier);
    const long long before = static_cast<long long>(mallinfo2().fordblks);
    constexpr size_t kPlane = size_t(24) << 20; // a 16-bit weight map of 12 megapixels
    std::vector<void*> planes(8, nullptr);
    std::vector<std::thread> jobs;
    for (void*& plane : planes)
        jobs.emplace_back([&plane] {
            plane = std::malloc(kPlane);
            if (plane)
                std::memset(plane, 1, kPlane);
        });
    for (std::thread& job : jobs)
        job.join();
    for (void* plane : planes) {
        EXPECT_NE(plane, nullptr);
        std::free(plane);
    }
    const long long kept = static_cast<long long>(mallinfo2().fordblks) - before;
    EXPECT_LT(kept, 16ll << 20) << "the freed planes stayed with the allocator";
#endif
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

// A slot filled on first read: the provider is asked once per empty slot, even when kernels of several
// threads read it at once, and every reader sees the finished picture; a slot filled by hand is never asked.
std::atomic<int> g_asked[MP_MAX_TEXTURE_SLOTS];

bool countingProvider(int slot, MP_TextureFill* fill) {
    ++g_asked[slot];
    if (slot != 7)
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // lets the other readers arrive meanwhile
    auto* pixels = static_cast<uint16_t*>(std::malloc(3 * 2 * 6));
    for (int i = 0; i < 18; ++i)
        pixels[i] = uint16_t(1000 + i);
    *fill = {reinterpret_cast<unsigned char*>(pixels), 3, 2, 4};
    return true;
}

TEST_F(CalcTest, EmptySlotsAreProvidedOnceOnFirstRead) {
    for (auto& asked : g_asked)
        asked = 0;
    MP_UI_AllocTextureData(9, 2, 2, 6, 0);
    MP_UI_SetTextureProvider(&countingProvider);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 2 * 2 * 6); // nothing is provided before somebody reads

    std::vector<const uint16_t*> seen(8, nullptr);
    std::vector<std::thread> readers;
    for (size_t t = 0; t < seen.size(); ++t)
        readers.emplace_back(
            [&seen, t] { seen[t] = reinterpret_cast<const uint16_t*>(MP_UI_GetTexturePointer(7)); });
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(g_asked[7], 1);
    for (const uint16_t* pixels : seen) {
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels, seen[0]);
        EXPECT_EQ(pixels[17], 1017);
    }
    EXPECT_EQ(MP_UI_GetTextureSizeX(7), 3);
    EXPECT_EQ(MP_UI_GetTextureSizeY(7), 2);
    EXPECT_EQ(MP_UI_GetTextureTyp(7), 4);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 2 * 2 * 6 + 3 * 2 * 6);

    EXPECT_EQ(MP_UI_GetTextureSizeX(8), -1); // the provider has no picture: asked once, stays empty
    EXPECT_EQ(MP_UI_GetTexturePointer(8), nullptr);
    EXPECT_EQ(g_asked[8], 1);
    EXPECT_NE(MP_UI_GetTexturePointer(9), nullptr);
    EXPECT_EQ(g_asked[9], 0);

    MP_UI_FreeTexturesData(); // freed slots are asked again
    EXPECT_EQ(MP_UI_GetTextureSizeX(7), 3);
    EXPECT_EQ(g_asked[7], 2);
    MP_UI_SetTextureProvider(nullptr);
    MP_UI_FreeTexturesData();
    EXPECT_EQ(MP_UI_GetTexturePointer(7), nullptr);
    EXPECT_EQ(g_asked[7], 2);
}

} // namespace
