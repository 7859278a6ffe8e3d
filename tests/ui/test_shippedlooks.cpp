// The shipped looks through the real main window: the first one, applied when a series opens, is a
// natural look; every row of every built-in preset is edited on its own page, also where the lists do
// not offer the operator; and no look turns the 8 x 8 blocks of a JPEG bracket into tiles in a smooth sky.
#include "document_fixture.h"

#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "ui_input.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

using uitest::DocumentTest;

namespace {

double luma(const unsigned short* p) { return (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / 257.0; }

// Mean absolute luminance step (8-bit levels) by position in the 8-pixel block grid, rows and columns
// together: entry k holds the steps from x to x + 1 (and y to y + 1) with x % 8 == k.
std::vector<double> stepProfile(const unsigned short* rgb, int width, int x0, int y0, int x1, int y1) {
    std::vector<double> sum(8, 0.0);
    std::vector<long> n(8, 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned short* p = rgb + (size_t(y) * size_t(width) + size_t(x)) * 3;
            sum[size_t(x % 8)] += std::fabs(luma(p + 3) - luma(p));
            ++n[size_t(x % 8)];
            sum[size_t(y % 8)] += std::fabs(luma(p + size_t(width) * 3) - luma(p));
            ++n[size_t(y % 8)];
        }
    for (size_t k = 0; k < 8; ++k)
        sum[k] /= double(std::max(n[k], 1L));
    return sum;
}

// The block pattern in 8-bit levels: how much larger the steps around the block boundaries (the last
// column of a block, the boundary, the first column of the next; a look's smoothing spreads the edge)
// are than those in the middle of the blocks. Noise and gradients raise both alike.
double blockPattern(const unsigned short* rgb, int width, int x0, int y0, int x1, int y1) {
    const std::vector<double> p = stepProfile(rgb, width, x0, y0, x1, y1);
    return (p[6] + p[7] + p[0]) / 3.0 - (p[2] + p[3] + p[4]) / 3.0;
}

class ShippedLooksTest : public DocumentTest {
  protected:
    void TearDown() override {
        DocumentTest::TearDown();
        CPostProcessing::DeleteBuffer();
    }
    HDRPostProcessingDockWidget* panel() const { return m_pWindow->m_pPostProcessingDockWidget; }
    QVector<HDRPresetGroupBox*> tiles() const {
        QVector<HDRPresetGroupBox*> out;
        HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
        for (int i = 0; i < dock->GetPresetCount(); ++i)
            out << dock->GetPresetGroupBox(unsigned(i));
        return out;
    }
    void choose(HDRPresetGroupBox* tile) {
        QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

// Every row of every built-in preset shows the page of its own operator, where the user edits it: the
// first slider (the first control of a page without one) writes the row's own value and changes the
// result. Six looks hold operators that the lists do not offer; their rows used to show no page.
TEST_P(ShippedLooksTest, EveryRowOfEveryShippedLookIsEditedOnItsOwnPage) {
    open()->loadExposureLatitude(writeBracketOf(uitest::hueStripScene(480, 360), "bracket"));
    m_pWindow->resize(1400, 1000);
    m_pWindow->show();
    m_pWindow->highlightPostProcessingDockWidget();
    HDRPostProcessingDockWidget* p = panel();
    const QVector<HDRPresetGroupBox*> looks = tiles();
    ASSERT_EQ(looks.size(), 14);
    int unlisted = 0;
    for (HDRPresetGroupBox* tile : looks) {
        const QString file = tile->FileName();
        choose(tile);
        CPostProcessing* preset = tile->m_pPostProcessing;
        ASSERT_EQ(p->CurrentPostProcessing(), preset) << file.toStdString();
        _QListWidget* stack = p->StackList();
        ASSERT_EQ(stack->count(), preset->m_Operators.size());
        for (int row = 0; row < stack->count(); ++row) {
            const std::string where = file.toStdString() + " row " + std::to_string(row);
            stack->setCurrentRow(row);
            const int index = p->FindOperatorListItemIdxByRow(unsigned(row));
            ASSERT_TRUE(p->PageStack()->isVisible()) << where;
            ASSERT_EQ(p->PageStack()->currentIndex(), index) << where;
            ASSERT_EQ(p->Catalogue()[index].kernel, preset->m_Operators[row].kernel) << where;
            EXPECT_EQ(qobject_cast<QGroupBox*>(p->PageStack()->currentWidget())->title(),
                      stack->item(row)->text());

            const HDRPostProcessingDockWidget::SParameterSet& set = p->ParameterSet(index);
            int k = 0; // the row of the control that is moved: sliders come first, then the pickers
            std::function<void()> move;
            if (!set.sliders.isEmpty()) {
                HDRSlider* slider = set.sliders[0];
                move = [slider] { uitest::userSets(slider, slider->GetValueF() < 0.5f ? 0.95f : 0.05f); };
            } else if (!set.splines.isEmpty()) {
                k = int(set.positions.size() + set.lines.size());
                HDRPositionPicker* picker = set.splines[0];
                move = [picker] {
                    QComboBox* combo = picker->m_pEffectCombo->isEnabled() ? picker->m_pEffectCombo
                                                                           : picker->m_pGradationCombo;
                    combo->setCurrentIndex(combo->currentIndex() == 3 ? 4 : 3);
                };
            }
            ASSERT_TRUE(move) << where << ": a page without a control";
            const QVector<SOperator> stored = preset->m_Operators;
            const QImage before = shown();
            QSignalSpy requests(p, &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
            move();
            EXPECT_GE(requests.count(), 1) << where;
            for (int r = 0; r < stored.size(); ++r)
                for (int j = 0; j < stored[r].parameters.size(); ++j)
                    EXPECT_EQ(std::memcmp(stored[r].parameters[j].pfValues,
                                          preset->m_Operators[r].parameters[j].pfValues,
                                          sizeof(SParameter::pfValues)) == 0,
                              r != row || j != k)
                        << where << ": row " << r << " parameter " << j;
            EXPECT_NE(shown(), before) << where;
            if (index >= p->AdmittedCount()) {
                ++unlisted;
                EXPECT_TRUE(apptest::saveScreenshot(p, QString("shippedlooks_page_%1_%2_%3")
                                                           .arg(QFileInfo(file).baseName())
                                                           .arg(row)
                                                           .arg(formName())));
            }
        }
    }
    // the tone mappings of four looks, a colour temperature and a bleach bypass
    EXPECT_EQ(unlisted, 6);
}

// The looks on a JPEG bracket of a landscape under a smooth sky (quality 85, a camera's faint noise):
// tone mapping and detail operators raise fine contrast several times, and a look that does so before
// the sources' 8 x 8 blocks are smoothed away shows them as tiles in the sky. The block pattern of the
// source file is about 0.05 levels; the looks shipped before reached 2 levels, where tiles are plainly
// visible. Every look stays below 0.4, the first one, applied when a series opens, below 0.25.
TEST_P(ShippedLooksTest, NoShippedLookTurnsTheBlocksOfAJpegBracketIntoTilesInTheSky) {
    COptions::getInstance()->previewMode = false; // the looks at the size they are saved at
    modelservices::SetPreviewMode(false);
    const int w = 800, h = 600, sky = 360;
    const QString dir = m_dir.filePath("sky");
    QDir().mkpath(dir);
    QStringList paths;
    int i = 0;
    for (testimg::Image16 exposure :
         testimg::renderBracket(testimg::skyScene(w, h, sky, 7), {-2.0f, 0.0f, 2.0f})) {
        const testimg::Image16 noise = testimg::gaussianNoise(w, h, 100 + uint64_t(i), 0.5f, 0.003f);
        for (size_t k = 0; k < exposure.data.size(); ++k)
            exposure.data[k] =
                uint16_t(std::clamp(int(exposure.data[k]) + int(noise.data[k]) - 32768, 0, 65535));
        paths << dir + QString("/SKY_%1.jpg").arg(++i);
        ASSERT_TRUE(testimg::writeJpeg8(paths.last(), exposure, 85));
    }
    open()->loadExposureLatitude(paths);
    m_pWindow->resize(1400, 1000);
    m_pWindow->show();
    const QVector<HDRPresetGroupBox*> looks = tiles();
    ASSERT_FALSE(looks.isEmpty());
    // the look applied on opening is the first one, and a natural one
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, looks[0]->m_pPostProcessing);
    EXPECT_EQ(looks[0]->m_pPostProcessing->GetCategory(), "natural");
    for (HDRPresetGroupBox* tile : looks) {
        choose(tile);
        const QSize size = CPostProcessing::GetBufferSize();
        ASSERT_EQ(size, QSize(w, h)) << tile->FileName().toStdString();
        // the sky, away from the picture's edges and the horizon
        const double pattern = blockPattern(CPostProcessing::GetBuffer(), w, 8, 8, w - 9, sky - 16);
        std::printf("%s: block pattern %.2f levels\n", qPrintable(tile->FileName()), pattern);
        EXPECT_LT(pattern, tile == looks[0] ? 0.25 : 0.4) << tile->FileName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, ShippedLooksTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
