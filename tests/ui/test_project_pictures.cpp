// The stored pictures of a project across saves, through the real main window with real files in the
// temporary home folder: a document saved, opened and saved again stores the same picture codes every
// time, and a picture the user changes is stored anew.
#include "document_fixture.h"

#include "hdrdialogs.h"
#include "hdrimagepreview.h"
#include "projectdata.h"

#include <QPushButton>

namespace {

namespace pd = projectdata;

class ProjectPicturesTest : public uitest::DocumentTest {
  protected:
    /// "Projekt speichern unter..." with the name typed into the dialog; the project's path.
    QString saveAs(const QString& name) {
        const QString chosen = m_dir.filePath(name);
        HDRFileDialog::SetHook([chosen](SFileDialogRequest&) { return QStringList{chosen}; });
        m_pWindow->saveProjectAsAct->trigger();
        HDRFileDialog::SetHook(nullptr);
        const QString project = chosen + ".hdrLumivo";
        EXPECT_TRUE(QFileInfo(project).isFile()) << project.toStdString();
        EXPECT_FALSE(m_pWindow->saveProjectAct->isEnabled()) << "saved";
        return project;
    }
    /// The picture codes a project stores: every exposure's data file unpacked.
    static std::vector<QByteArray> codes(const QString& project) {
        const QString data = project.left(project.size() - int(strlen(".hdrLumivo"))) + ".data";
        std::vector<QByteArray> all;
        for (int i = 0; QFileInfo(pd::CMapPath(data, i)).isFile(); ++i) {
            QFile file(pd::CMapPath(data, i));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            all.push_back(qUncompress(file.readAll()));
        }
        return all;
    }
    /// Coded values that differ between the codes of two projects (-1: they hold other pictures).
    static long long differing(const std::vector<QByteArray>& a, const std::vector<QByteArray>& b) {
        if (a.size() != b.size())
            return -1;
        long long n = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].size() != b[i].size())
                return -1;
            const auto* x = reinterpret_cast<const unsigned short*>(a[i].constData());
            const auto* y = reinterpret_cast<const unsigned short*>(b[i].constData());
            for (int k = 0; k < a[i].size() / 2; ++k)
                n += x[k] != y[k];
        }
        return n;
    }
    /// The full pictures of the document's exposures.
    std::vector<std::vector<unsigned short>> pictures() const {
        std::vector<std::vector<unsigned short>> all;
        for (CExposure* e : m_pWindow->ExposureSeries()->Exposures())
            all.emplace_back(e->GetBuffer(), e->GetBuffer() + size_t(e->GetWidth()) * e->GetHeight() * 3);
        return all;
    }
};

// A bracket of a textured scene (whose bright exposure the block transform codes to other values each
// time its decoded picture is coded again) saved, opened, saved, opened and saved, then saved once more
// without opening: all four projects hold the codes of the first save and open as the same pictures. The
// mirror button changes the pictures: the next save stores new codes, which open as the mirrored pictures.
TEST_P(ProjectPicturesTest, SavingAnUnchangedDocumentAgainStoresTheSameCodes) {
    MP_UI_SetBufferCompressionMode(1);
    openModified(writeBracketOf(testimg::texturedScene(320, 240, 7), "bracket"));
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    ASSERT_EQ(m_pWindow->ExposureSeries()->Exposures().size(), 3u);

    const QString first = saveAs("first");
    const std::vector<QByteArray> stored = codes(first);
    ASSERT_EQ(stored.size(), 3u);
    const auto saved = pictures();
    QString project = first;
    for (const char* name : {"second", "third"}) {
        SCOPED_TRACE(name);
        m_pWindow->openProject(project);
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        EXPECT_EQ(pictures(), saved);
        project = saveAs(name);
        EXPECT_EQ(differing(codes(project), stored), 0);
    }
    EXPECT_EQ(differing(codes(saveAs("fourth")), stored), 0) << "saved again without opening";
    EXPECT_EQ(pictures(), saved);

    // the turning buttons of the exposure stage, under the preview's "more" button
    m_pWindow->editExposureLatitude();
    HDRImagePreview* preview = m_pWindow->m_pImagePreview;
    if (!preview->IsAdditionalChecked())
        preview->m_pAdditionalButton->click();
    preview->m_pMirrorButton->click();
    const auto mirrored = pictures();
    ASSERT_NE(mirrored, saved);
    const QString changed = saveAs("mirrored");
    const std::vector<QByteArray> changedCodes = codes(changed);
    ASSERT_EQ(changedCodes.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NE(changedCodes[i], stored[i]) << i;
    const auto mirroredSaved = pictures();
    m_pWindow->openProject(changed);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    EXPECT_EQ(pictures(), mirroredSaved);
    EXPECT_TRUE(apptest::saveScreenshot(m_pWindow.get(), "project_pictures_mirrored_" + formName()));
}

INSTANTIATE_TEST_SUITE_P(BothForms, ProjectPicturesTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
