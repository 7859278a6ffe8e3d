// The built-in icon theme against what the windows ask for: every name a window, dock or context menu
// loads is drawn at both sizes, and no icon-only button of the main window and its windows shows blank.
#include "views_fixture.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>

using viewstest::ViewsTest;

namespace {

class IconThemeTest : public ViewsTest {};

/// Share of pixels that are not fully transparent: a missing or empty drawing gives 0.
double coverage(const QImage& image) {
    int seen = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return image.isNull() ? 0.0 : double(seen) / double(image.width() * image.height());
}

// The names the batch boxes' context menu, the compare dock (both sides and the three luminance modes),
// the mask painter, the crop window, the panorama view, the pickers, the options and raw windows, the
// post-processing panel's list commands and the progress window load by name, each as a 16 and a 32
// pixel drawing that covers a fair part of its square.
TEST_P(IconThemeTest, EveryNameTheWindowsAskForIsDrawnAtBothSizes) {
    // clang-format off
    const char* const names[] = {
        "BatchImageCut", "BatchImageDelete", "BatchImagePaste", "BatchSeriesDeactivate", "BatchSeriesDelete",
        "BatchSeriesLoad", "BatchSeriesNew",
        "CompareBufferFlip", "CompareDiagonal1", "CompareDiagonal2", "CompareHorizontal", "CompareVertikal",
        "CompareDiagonal1Flipped", "CompareDiagonal2Flipped", "CompareHorizontalFlipped",
        "CompareVertikalFlipped", "CompareLuminanceSelect1", "CompareLuminanceSelect2",
        "CompareLuminanceSelect3", "CompareLuminanceSelectOnOff",
        "GeometryAddNegative", "GeometryAddPositive", "GeometryDuplicate", "GeometryInvert",
        "GeometryShowAll", "GeometryShowNone", "GeometryShowSingle", "GeometrySingleDelete",
        "CropTextSmall", "CropTextMedium", "CropTextLarge", "CropTextBackground", "CropTextTop",
        "CropTextBottom",
        "ImageType_01_Landschaft", "ImageType_02_Architektur", "ImageType_03_Nachtaufnahme",
        "ImageType_04_Portrait", "ImageType_05_Gewoelbe", "ImageType_06_Innenraum", "ImageType_07_Botanik",
        "ImageType_08_Gewaesser", "ImageType_09_Makroaufnahme",
        "Continue", "MouseInvertHorizontal", "MouseInvertVertikal", "PfeilRechts", "Pipette",
        "ProgressContinue", "ProgressStop", "ProgressWait", "ProgrammSymbol", "ProgrammSmybol",
        "FilterListAllActive", "FilterListAllInActive", "StacklistAllActive", "StacklistUptothis",
        "StacklistOnlythis", "StacklistAllInActive", "RadiusDisplay"
    };
    // clang-format on
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(QIcon::hasThemeIcon(name));
        for (int size : {16, 32}) {
            const QImage image(QString(":/icons/silk/%1x%1/%2.png").arg(size).arg(name));
            EXPECT_EQ(image.size(), QSize(size, size)) << size;
            EXPECT_GT(coverage(image), 0.15) << size;
        }
    }
}

// A button without a caption is known only by its picture: every one the main window and the windows
// it owns create carries an icon the theme resolves, or is a colour swatch (the post-processing
// panel's category buttons show their category's colour).
TEST_P(IconThemeTest, NoCaptionlessButtonIsBlank) {
    int checked = 0;
    for (QAbstractButton* button : m_pWindow->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty() || button->toolTip().isEmpty())
            continue;
        if (button->styleSheet().contains("background"))
            continue;
        ++checked;
        EXPECT_FALSE(button->icon().isNull())
            << button->objectName().toStdString() << " " << button->toolTip().toStdString();
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, IconThemeTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
