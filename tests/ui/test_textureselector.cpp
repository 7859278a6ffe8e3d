// The texture selector through the real main window: the layout a slider's range takes, the thumbnails of
// the slots, the framed current slot, and the slot a press returns.
#include "views_fixture.h"

#include "MP_buffers.h"
#include "hdrslider.h"
#include "hdrtextureselector.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

using viewstest::ViewsTest;

namespace {

class TextureSelectorTest : public ViewsTest {
  protected:
    void SetUp() override {
        ViewsTest::SetUp();
        m_pSelector = m_pWindow->findChild<CTextureSelector*>("texture_selector_window");
        ASSERT_NE(m_pSelector, nullptr);
        CTextureSelector::SetDecisionHook(nullptr);
    }
    /// A texture slider of the given range at value.
    std::unique_ptr<HDRSlider> slider(int lo, int hi, int value) {
        auto s = std::make_unique<HDRSlider>(nullptr, "Textur", "", "", "", lo, hi, 5, 1, false, " ", false);
        s->SetValueInt(value);
        return s;
    }
    /// Runs the real dialog; once it shows, `act` looks at it and presses or closes.
    int run(HDRSlider* s, std::function<void()> act) {
        QTimer::singleShot(0, m_pSelector, [act] { act(); });
        return m_pSelector->Show(s);
    }
    bool later() const { return GetParam() == lumivo::BuildForm::Later; }

    CTextureSelector* m_pSelector = nullptr;
};

// Slots 4 to 10 take the 4 x 2 layout: seven cells for the slots, the eighth shown but disabled. The first
// form draws its textures and frames the current one; a press returns the pressed slot.
TEST_P(TextureSelectorTest, SevenSlotsTakeTheFourByTwoGridAndAPressReturnsTheSlot) {
    auto s = slider(4, 10, 6);
    bool looked = false;
    const int chosen = run(s.get(), [&] {
        looked = true;
        EXPECT_TRUE(m_pSelector->isVisible());
        EXPECT_EQ(m_pSelector->GetGridIdx(), later() ? 2u : 0u);
        const SGridData& grid = m_pSelector->GetGridData();
        EXPECT_EQ(grid.GetNumX(), 4);
        EXPECT_EQ(grid.GetNumY(), 2);
        QPushButton* eighth = m_pSelector->Button(1, 3);
        EXPECT_TRUE(eighth->isVisible());
        EXPECT_FALSE(eighth->isEnabled());
        QTest::mousePress(eighth, Qt::LeftButton); // disabled: nothing
        EXPECT_TRUE(m_pSelector->isVisible());
        EXPECT_FALSE(m_pSelector->Button(2, 0)->isVisible()) << "rows beyond the layout stay hidden";
        for (int cell = 0; cell < 7; ++cell) {
            QPushButton* b = m_pSelector->Button(cell / 4, cell % 4);
            EXPECT_TRUE(b->isVisible());
            EXPECT_EQ(b->size(), grid.GetFrameSize());
            // the first form fills its slots at start; the later form's come with its own textures
            const bool filled = MP_UI_GetTexturePointer(4 + cell) != nullptr;
            if (!later()) {
                EXPECT_TRUE(filled) << cell;
            }
            EXPECT_EQ(b->isEnabled(), filled) << cell;
            EXPECT_EQ(b->icon().isNull(), !filled) << cell;
        }
        apptest::saveScreenshot(m_pSelector, "textureselector_4_10_" + formName());
        if (m_pSelector->Button(0, 2)->isEnabled()) {
            const int side = grid.GetThumbnailSize().width();
            const QImage current = m_pSelector->Button(0, 2)->icon().pixmap(side, side).toImage();
            const QImage other = m_pSelector->Button(0, 1)->icon().pixmap(side, side).toImage();
            EXPECT_EQ(current.pixelColor(0, side / 2), QColor(Qt::red)) << "slot 6 is framed";
            EXPECT_NE(other.pixelColor(0, side / 2), QColor(Qt::red));
            QTest::mousePress(m_pSelector->Button(1, 0), Qt::LeftButton); // slot 8
        } else {
            m_pSelector->close();
        }
    });
    EXPECT_TRUE(looked);
    EXPECT_EQ(chosen, MP_UI_GetTexturePointer(8) ? 8 : 6)
        << "closing without a press keeps the slider's value";
    EXPECT_FALSE(m_pSelector->isVisible());
}

// The layout grows with the range, and a slider that names no slots is not shown at all.
TEST_P(TextureSelectorTest, LayoutFollowsTheRangeAndBadRangesAreNotShown) {
    auto s = slider(80, 92, 85);
    unsigned grid = 99;
    EXPECT_EQ(run(s.get(),
                  [&] {
                      grid = m_pSelector->GetGridIdx();
                      m_pSelector->close();
                  }),
              85);
    EXPECT_EQ(grid, later() ? 5u : 1u) << "6 x 3 (first form), 5 x 3 (later form)";

    auto negative = slider(-3, 5, 2);
    bool shown = false;
    EXPECT_EQ(run(negative.get(), [&] { shown = m_pSelector->isVisible(); }), 2);
    EXPECT_FALSE(shown);
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Forms, TextureSelectorTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
