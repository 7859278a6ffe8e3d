// The shipped looks through the real main window: the first one, applied when a series opens, is a
// natural look; every row of every built-in preset is edited on its own page, also where the lists do
// not offer the operator; and no look turns a JPEG bracket's smooth sky into tiles, specks or a stripe of a
// colour neither of its neighbours has.
#include "document_fixture.h"

#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "ui_input.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <utility>
#include <vector>

using uitest::DocumentTest;

namespace {

double luma(const unsigned short* p) { return (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / 257.0; }

// Mean absolute luminance step (8-bit levels) by position in the 8-pixel block grid along one direction:
// entry k holds the steps from x to x + 1 with x % 8 == k (across columns), or from y to y + 1 with
// y % 8 == k (across rows).
std::vector<double> stepProfile(const unsigned short* rgb, int width, int x0, int y0, int x1, int y1,
                                bool columns) {
    std::vector<double> sum(8, 0.0);
    std::vector<long> n(8, 0);
    const size_t next = columns ? 3 : size_t(width) * 3;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned short* p = rgb + (size_t(y) * size_t(width) + size_t(x)) * 3;
            const size_t k = size_t((columns ? x : y) % 8);
            sum[k] += std::fabs(luma(p + next) - luma(p));
            ++n[k];
        }
    for (size_t k = 0; k < 8; ++k)
        sum[k] /= double(std::max(n[k], 1L));
    return sum;
}

// The block pattern in 8-bit levels: how much larger the steps around the block boundaries (the last
// column of a block, the boundary, the first column of the next; a look's smoothing spreads the edge)
// are than those in the middle of the blocks, across columns or across rows, whichever is larger. Noise
// and gradients raise both alike; each direction on its own, as the sky's gradient runs down the rows.
double blockPattern(const unsigned short* rgb, int width, int x0, int y0, int x1, int y1) {
    double worst = 0.0;
    for (bool columns : {true, false}) {
        const std::vector<double> p = stepProfile(rgb, width, x0, y0, x1, y1, columns);
        worst = std::max(worst, (p[6] + p[7] + p[0]) / 3.0 - (p[2] + p[3] + p[4]) / 3.0);
    }
    return worst;
}

// Luma of every pixel in 8-bit levels.
std::vector<double> lumaPlane(const unsigned short* rgb, int width, int height) {
    std::vector<double> l(size_t(width) * size_t(height));
    for (size_t k = 0; k < l.size(); ++k)
        l[k] = luma(rgb + 3 * k);
    return l;
}

// Isolated bright specks per thousand pixels of a region: pixels more than 10 levels above the median of
// the 7 x 7 pixels around them. A speck or a short bright worm fills too little of the window to move its
// median; the noise and the texture of a smooth sky stay far below.
double specks(const std::vector<double>& l, int width, int x0, int y0, int x1, int y1) {
    long n = 0, bright = 0;
    std::vector<double> window(49);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            size_t k = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    window[k++] = l[size_t(y + dy) * size_t(width) + size_t(x + dx)];
            std::nth_element(window.begin(), window.begin() + 24, window.end());
            bright += l[size_t(y) * size_t(width) + size_t(x)] > window[24] + 10.0;
            ++n;
        }
    return 1000.0 * double(bright) / double(std::max(n, 1L));
}

// The colour of each row, averaged over the row, as its CIELAB a* (green to red) and b* (blue to yellow).
std::vector<std::pair<double, double>> rowColours(const unsigned short* rgb, int width, int x0, int x1,
                                                  int rows) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    std::vector<std::pair<double, double>> colours(static_cast<size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        double c[3] = {0, 0, 0};
        for (int x = x0; x < x1; ++x)
            for (size_t k = 0; k < 3; ++k)
                c[k] += rgb[(size_t(y) * size_t(width) + size_t(x)) * 3 + k];
        for (double& v : c)
            v = linear(v / (65535.0 * (x1 - x0)));
        const double fx = f((0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.9505);
        const double fy = f(0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]);
        const double fz = f((0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.089);
        colours[size_t(y)] = {500.0 * (fx - fy), 200.0 * (fy - fz)};
    }
    return colours;
}

// A hue that neither neighbour has: the largest distance (CIELAB units) of a row's colour from the line
// between the colours 48 rows above and below it. A sky that passes from one colour to the next stays close
// to that line; a stripe of a third colour between them leaves it.
double foreignHue(const unsigned short* rgb, int width, int x0, int x1, int rows) {
    const auto colours = rowColours(rgb, width, x0, x1, rows);
    const int d = 48;
    double worst = 0;
    for (int y = d; y + d < rows; ++y) {
        const auto a = colours[size_t(y - d)], b = colours[size_t(y + d)], p = colours[size_t(y)];
        const double ux = b.first - a.first, uy = b.second - a.second;
        const double len2 = ux * ux + uy * uy;
        const double t =
            len2 > 0 ? std::clamp(((p.first - a.first) * ux + (p.second - a.second) * uy) / len2, 0.0, 1.0)
                     : 0.0;
        worst = std::max(worst, std::hypot(p.first - a.first - t * ux, p.second - a.second - t * uy));
    }
    return worst;
}

// The structure of the sky: the mean distance (levels) of its luma from the mean of the 33 x 33 pixels
// around it, which a look that draws out clouds raises.
double skyStructure(const std::vector<double>& l, int width, int sky) {
    const size_t stride = size_t(width) + 1;
    std::vector<double> sum(stride * size_t(sky + 1), 0.0); // summed-area table
    for (int y = 0; y < sky; ++y)
        for (int x = 0; x < width; ++x)
            sum[size_t(y + 1) * stride + size_t(x + 1)] =
                l[size_t(y) * size_t(width) + size_t(x)] + sum[size_t(y) * stride + size_t(x + 1)] +
                sum[size_t(y + 1) * stride + size_t(x)] - sum[size_t(y) * stride + size_t(x)];
    const auto at = [&](int x, int y) { return sum[size_t(y) * stride + size_t(x)]; };
    double total = 0;
    long n = 0;
    for (int y = 24; y < sky - 24; ++y)
        for (int x = 24; x < width - 24; ++x, ++n) {
            const double mean =
                (at(x + 17, y + 17) - at(x - 16, y + 17) - at(x + 17, y - 16) + at(x - 16, y - 16)) / 1089.0;
            total += std::fabs(l[size_t(y) * size_t(width) + size_t(x)] - mean);
        }
    return total / double(std::max(n, 1L));
}

// Mean saturation of the picture (the largest channel minus the smallest, of the largest), per cent.
double saturation(const unsigned short* rgb, int width, int height) {
    double s = 0;
    const size_t n = size_t(width) * size_t(height);
    for (size_t k = 0; k < n; ++k) {
        const unsigned short* p = rgb + 3 * k;
        const int top = std::max({p[0], p[1], p[2]});
        s += top > 0 ? 100.0 * (top - std::min({p[0], p[1], p[2]})) / top : 0.0;
    }
    return s / double(n);
}

// Mean absolute difference of two pictures, levels.
double difference(const unsigned short* a, const unsigned short* b, size_t values) {
    double d = 0;
    for (size_t k = 0; k < values; ++k)
        d += std::abs(int(a[k]) - int(b[k]));
    return d / 257.0 / double(values);
}

// What a look does to the sky of the sunset bracket (the rows above `sky`), away from the picture's edges;
// its colours in the upper 85 % of the sky, above the bright band where the sky turns white at the
// horizon; and the saturation of the whole picture.
struct SSky {
    double blocks, specks, band, structure, saturation;
};

SSky skyOf(const unsigned short* rgb, int width, int height, int sky) {
    const std::vector<double> l = lumaPlane(rgb, width, height);
    return {blockPattern(rgb, width, 8, 8, width - 9, sky - 16), specks(l, width, 8, 8, width - 8, sky - 8),
            foreignHue(rgb, width, 8, width - 8, sky * 85 / 100), skyStructure(l, width, sky),
            saturation(rgb, width, height)};
}

// Writes the high bytes of a picture as a PNG file.
void writePicture(const unsigned short* rgb, int width, int height, const QString& path) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int k = 0; k < width * 3; ++k)
            line[k] = uchar(rgb[size_t(y) * size_t(width) * 3 + size_t(k)] >> 8);
    }
    EXPECT_TRUE(image.save(path)) << path.toStdString();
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

// The looks on a JPEG bracket of a landscape at sunset, saved at a camera's quality 75: a smooth sky from
// blue through a pale, faintly greenish band to orange, with a faint cloudy texture and a camera's noise,
// and a bright band where it meets the dark land. Tone mapping and detail operators raise fine contrast
// several times: a look that does so before the sources' 8 x 8 blocks are smoothed away shows them as
// tiles, one that lifts every small difference paints specks, and a saturation that grows fastest near
// grey turns the faint green into a green stripe between the orange and the blue. The looks shipped
// before showed the block pattern at 0.24 to 0.72 levels, 1.5 and 25 specks per thousand in the sky in
// the two dramatic looks and a band up to 30 units from its neighbours' colours, where the bracket has
// 6. No look shows the blocks above 0.2 levels (the first, applied when a series opens, 0.15), specks
// above one in two thousand or a band twice as strong as the bracket's; and each keeps its character.
TEST_P(ShippedLooksTest, NoShippedLookTurnsTheBlocksOfAJpegBracketIntoTilesInTheSky) {
    COptions::getInstance()->previewMode = false; // the looks at the size they are saved at
    modelservices::SetPreviewMode(false);
    const int w = 800, h = 600, sky = 363;
    const QString dir = m_dir.filePath("sky");
    QDir().mkpath(dir);
    QStringList paths;
    int i = 0;
    for (testimg::Image16 exposure :
         testimg::renderBracket(testimg::sunsetScene(w, h, sky, 7), {-2.0f, 0.0f, 2.0f})) {
        const testimg::Image16 noise = testimg::gaussianNoise(w, h, 100 + uint64_t(i), 0.5f, 0.003f);
        for (size_t k = 0; k < exposure.data.size(); ++k)
            exposure.data[k] =
                uint16_t(std::clamp(int(exposure.data[k]) + int(noise.data[k]) - 32768, 0, 65535));
        paths << dir + QString("/SKY_%1.jpg").arg(++i);
        ASSERT_TRUE(testimg::writeJpeg8(paths.last(), exposure, 75));
    }
    open()->loadExposureLatitude(paths);
    m_pWindow->resize(1400, 1000);
    m_pWindow->show();
    const QVector<HDRPresetGroupBox*> looks = tiles();
    ASSERT_FALSE(looks.isEmpty());
    // the look applied on opening is the first one, and a natural one
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, looks[0]->m_pPostProcessing);
    EXPECT_EQ(looks[0]->m_pPostProcessing->GetCategory(), "natural");
    const std::vector<unsigned short> source = merged();
    ASSERT_EQ(source.size(), size_t(w) * size_t(h) * 3);
    const SSky bracket = skyOf(source.data(), w, h, sky);
    const QString pictures = apptest::outputFolder() + "/looks";
    QDir().mkpath(pictures);
    writePicture(source.data(), w, h, pictures + "/bracket_" + formName() + ".png");
    std::printf("bracket: blocks %.2f, specks %.2f, band %.1f, sky structure %.2f, saturation %.1f\n",
                bracket.blocks, bracket.specks, bracket.band, bracket.structure, bracket.saturation);
    std::map<QString, SSky> seen;
    for (HDRPresetGroupBox* tile : looks) {
        choose(tile);
        const QString name = QFileInfo(tile->FileName()).completeBaseName();
        ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(w, h)) << name.toStdString();
        const unsigned short* result = CPostProcessing::GetBuffer();
        writePicture(result, w, h, pictures + "/" + name + "_" + formName() + ".png");
        const SSky f = skyOf(result, w, h, sky);
        seen[name] = f;
        std::printf("%s: blocks %.2f, specks %.2f, band %.1f, sky structure %.2f, saturation %.1f\n",
                    qPrintable(name), f.blocks, f.specks, f.band, f.structure, f.saturation);
        EXPECT_LT(f.blocks, tile == looks[0] ? 0.15 : 0.2) << name.toStdString();
        EXPECT_LT(f.specks, 0.5) << name.toStdString();
        EXPECT_LT(f.band, 2.0 * bracket.band) << name.toStdString();
        // and it is a look: it changes the picture
        EXPECT_GT(difference(result, source.data(), source.size()), 2.0) << name.toStdString();
    }
    // what the looks are named for: "Kräftig" the most colourful, the two monochrome ones without colour,
    // the two dramatic ones drawing the clouds out of the sky
    const auto most = std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
        return a.second.saturation < b.second.saturation;
    });
    ASSERT_NE(most, seen.end());
    EXPECT_EQ(most->first, "pp_v0_14_surreal_strong");
    EXPECT_GT(most->second.saturation, 1.3 * bracket.saturation);
    for (const char* mono : {"pp_v0_08_monochrome_classic", "pp_v0_10_monochrome_dramatic"})
        EXPECT_LT(seen[mono].saturation, 1.0) << mono;
    for (const char* dramatic : {"pp_v0_10_monochrome_dramatic", "pp_v0_13_surreal_dramatic"})
        EXPECT_GT(seen[dramatic].structure, 1.6 * bracket.structure) << dramatic;
}

INSTANTIATE_TEST_SUITE_P(BothForms, ShippedLooksTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
