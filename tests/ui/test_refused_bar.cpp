// A single image refused as it opens, by the checks before any decode (an empty file) or by the decode (a
// picture the library dies on): the progress window that says why waits to be read with an empty bar. It
// does not show the share of the work the load had reached (100 % after the checks, 33 or 66 % after the
// decode), as if part of the picture had been opened.
#include "batch_fixture.h"

#include "progresswatch.h"

#include <QFileInfo>

namespace {

class RefusedBarTest : public batchtest::BatchTest {};

TEST_P(RefusedBarTest, ARefusedSingleImageLeavesTheProgressBarEmpty) {
    const testimg::Image16 picture =
        testimg::renderBracket(testimg::texturedScene(300, 200, 5), {0.0f}).front();
    writeBytes(m_dir.filePath("empty.jpg"), QByteArray());
    ASSERT_TRUE(testimg::writeImage8(QFile::encodeName(m_dir.filePath("late.png")), picture, FIF_PNG));
    // the decoder helper reads late.png's header as the real one does and dies on its pixels
    const auto helping = helperDyingOn("late.png", false);
    const struct {
        const char* name;
        const char* stage;
    } cases[] = {{"empty.jpg", "checks"}, {"late.png", "decode"}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        uitest::ProgressLogWatch watch;
        watch.GrabNextAs(shot(QString("refused_bar_%1").arg(c.stage)));
        m_pWindow->loadImage(m_dir.filePath(c.name));
        ASSERT_EQ(watch.Logs().size(), 1) << "the window waited to be read";
        EXPECT_TRUE(watch.Logs().first().contains(QString(c.name) + ": "))
            << watch.Logs().first().toStdString();
        EXPECT_EQ(watch.Bars(), QStringList{QString()}) << "the bar is empty";
        EXPECT_TRUE(!m_pWindow->ExposureSeries() || m_pWindow->ExposureSeries()->Exposures().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, RefusedBarTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
