// The post-processing panel's assistant groups: the shipped film-type file and its reader, and the
// groups through the real main window (greyscale, film types, lighting mood, structure, optimisation,
// sensor dust), with the kernels a recalculation runs recorded where the film chain matters.
#include "ppassistant_fixture.h"

#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "postprocessing.h"
#include "ppassistant_filmtype.h"
#include "ppassistant_greyscale.h"
#include "ppassistant_lightingmood.h"
#include "ppassistant_optimizer.h"
#include "ppassistant_stencil.h"
#include "ppassistant_structure.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using uitest::DocumentTest;

namespace {

/// Records the kernel names of every chain run instead of running them.
class KernelNames : public IKernelRunner {
  public:
    // Names are kept in execution order and pile up across runs, so a test clears the list before
    // the step it wants to look at.
    std::vector<std::string> calls;
    // The name is copied and the pixel buffer is left untouched, so while this runner is installed
    // the order of the calls is the result, not the picture.
    int Run(const char* kernel, unsigned int, unsigned int, unsigned short*, MP_Params*, int, float, float, bool,
            bool) override {
        calls.push_back(kernel);
        return 0;
    }
};

/// The calculation's view of a film choice, without a panel.
class FilmEnvironment : public IPostProcessingEnvironment {
  public:
    // The film number is an index into this list. A test fills the list first and then changes the
    // film and graining between runs.
    QVector<SFilmType> films;
    int film = 0;
    float graining = 0.0f;
    bool HasPanel() const override { return true; }
    int FilmTypeIndex() const override { return film; }
    float FilmIntensity() const override { return 1.0f; }
    float FilmGraining() const override { return graining; }
    QVector<SFilmType> FilmTypes() const override { return films; }
};

// The file is closed, and so flushed, when the local QFile is destroyed on return; a caller can
// read the path back at once. EXPECT is used because a fatal ASSERT cannot appear in a function
// that returns a value.
QString writeFile(const QString& path, const QByteArray& body) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(body);
    return path;
}

// ---------------------------------------------------------------------------------------------------------
// The shipped file, read where each form reads it

class FilmTypeFileTest : public ::testing::TestWithParam<lumivo::BuildForm> {
  protected:
    // The build form is set before the test body asks for any path. The current folder belongs to
    // the whole process, so it is remembered here for TearDown.
    void SetUp() override {
        lumivo::setBuildForm(GetParam());
        m_Current = QDir::currentPath();
    }
    // What the test changes is process-wide, so it is put back here, which also happens after a
    // failed ASSERT. The environment is a local of the test body and is already gone by now; its
    // pointer has to be cleared before anything else calculates.
    void TearDown() override {
        QDir::setCurrent(m_Current);
        HDRPPFilmTypeAssistant::SetInstallationFolder(QString());
        CPostProcessing::SetEnvironment(nullptr);
        CPostProcessing::DeleteBuffer();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
    QString m_Current;
};

TEST_P(FilmTypeFileTest, TheShippedFileParsesAndEveryFilmChangesATexturedPicture) {
    // The first form reads from the installation folder, the later one from the current folder: point
    // the other place at an empty folder, so only the right one can give the table.
    QTemporaryDir empty;
    const bool later = GetParam() == lumivo::BuildForm::Later;
    HDRPPFilmTypeAssistant::SetInstallationFolder(later ? empty.path() : QString(LUMIVO_BUILD_ROOT));
    QDir::setCurrent(later ? QString(LUMIVO_BUILD_ROOT) : empty.path());
    // Asked for after both folders are set, because the answer depends on them.
    const QString path = HDRPPFilmTypeAssistant::FilmTypesFile();
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    const HDRPPFilmTypeAssistant::STable table = HDRPPFilmTypeAssistant::ReadFilmTypes(path);
    EXPECT_TRUE(table.error.isEmpty()) << table.error.toStdString();
    ASSERT_GE(table.rows.size(), 8);
    // Names and rows are parallel lists: the loop below uses one index for both.
    ASSERT_EQ(table.names.size(), table.rows.size());
    // A set drops duplicates, so equal sizes prove the names unique. A film looked up by its name
    // therefore has one possible match.
    EXPECT_EQ(QSet<QString>(table.names.begin(), table.names.end()).size(), table.names.size());

    FilmEnvironment env;
    env.films = table.rows;
    // The calculation reads the film through this pointer, so the later changes to env reach each
    // run without installing it again.
    CPostProcessing::SetEnvironment(&env);
    const testimg::Image16 texture = testimg::boxBlur3(testimg::seededNoise(48, 36, 7, 9000, 52000));
    // Develops the same texture with one film and returns the values by copy. The buffer is static
    // and shared by all runs, so the result must be taken out before the next call initialises it
    // again.
    const auto develop = [&](int film) {
        env.film = film;
        env.graining = table.rows[film].grainstrength;
        // Each run starts from a fresh copy, so one film's result cannot feed into the next. The
        // copy has to outlive Process and the read below, as InitBuffer receives a raw pointer
        // into it.
        testimg::Image16 copy = texture;
        CPostProcessing::InitBuffer(copy.data.data(), QSize(48, 36), QSize(48, 36), false);
        CPostProcessing preset;
        preset.Process(48, 36, false);
        const unsigned short* out = CPostProcessing::GetBuffer();
        // The length comes from the input, which relies on the output holding as many values as
        // the picture put in.
        return std::vector<unsigned short>(out, out + texture.data.size());
    };
    const std::vector<unsigned short> original(texture.data.begin(), texture.data.end());
    // Exact equality with no tolerance: neither the first entry nor a preset left as constructed
    // may alter a single value.
    EXPECT_EQ(develop(0), original) << "the first entry stands for no film";
    for (int film = 1; film < table.rows.size(); ++film) {
        const std::vector<unsigned short> developed = develop(film);
        int changed = 0;
        // Both values are widened to int so that the difference can be negative. 9000 against 9300
        // differs by 300 and counts; 9000 against 9256 differs by exactly 256 and does not.
        for (size_t i = 0; i < developed.size(); ++i)
            changed += std::abs(int(developed[i]) - int(original[i])) > 256;
        // More than a tenth of the values must move, so a film that touches a few stray pixels, or
        // shifts everything by a rounding step, does not pass.
        EXPECT_GT(changed, int(developed.size() / 10)) << table.names[film].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, FilmTypeFileTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             // Gives each run a readable suffix in place of a number. The suffixes
                             // must differ and may hold no spaces or punctuation.
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

TEST(FilmTypeFile, AdmitsVisibleCurrentEntriesAtAnyDepthAndKeepsThoseBeforeAFault) {
    QTemporaryDir dir;
    // Of the seven entries inside the outer element three are admitted. "visible" must be exactly
    // "1", so the missing, "0" and " 1" cases drop out. A version that is absent, 0 or negative
    // passes and 1 does not. The outer operator is itself visible but gives no row, and the group
    // around "nested" does not hide it.
    const QString good = writeFile(dir.filePath("films.xml"), R"(<?xml version="1.0"?>
<operator visible="1" name="document element">
  <operator visible="1" name="none"/>
  <group>
    <operator visible="1" version="0" name="nested" contrast="0.7" pal_mag="0.25" infrared="x"/>
  </group>
  <operator visible="0" name="hidden"/>
  <operator name="no visible"/>
  <operator visible="1" version="1" name="newer"/>
  <operator visible="1" version="-2" name="older" grainstrength="0.35" grainsize="0.6"/>
  <operator visible=" 1" name="padded"/>
</operator>
)");
    const HDRPPFilmTypeAssistant::STable table = HDRPPFilmTypeAssistant::ReadFilmTypes(good);
    EXPECT_TRUE(table.error.isEmpty());
    // The order is that of the file, with the nested entry in its place between its neighbours.
    EXPECT_EQ(table.names, QStringList({"none", "nested", "older"}));
    ASSERT_EQ(table.rows.size(), 3);
    EXPECT_FLOAT_EQ(table.rows[1].contrast, 0.7f);
    // The palette attributes land in an array; this pins pal_mag to its last tested slot, index 7,
    // where a shifted mapping would show.
    EXPECT_FLOAT_EQ(table.rows[1].palette[7], 0.25f);
    EXPECT_FLOAT_EQ(table.rows[1].infrared, 0.0f); // unparsable reads as 0
    EXPECT_FLOAT_EQ(table.rows[2].grainstrength, 0.35f);
    EXPECT_FLOAT_EQ(table.rows[2].grainsize, 0.6f);

    const QString broken = writeFile(dir.filePath("broken.xml"), R"(<films>
  <operator visible="1" name="first"/>
  <operator visible="1" name="second"/>
  <operator visible="1" name="third" <oops/>
</films>
)");
    const HDRPPFilmTypeAssistant::STable partial = HDRPPFilmTypeAssistant::ReadFilmTypes(broken);
    // The entries completed before the fault survive; the one in which it occurs is not added half
    // read.
    EXPECT_EQ(partial.names, QStringList({"first", "second"}));
    EXPECT_TRUE(partial.error.contains("line 4")) << partial.error.toStdString();

    // A file that cannot be opened gives an empty table, not a failure of the call.
    EXPECT_TRUE(HDRPPFilmTypeAssistant::ReadFilmTypes(dir.filePath("missing.xml")).rows.isEmpty());

    QByteArray many = "<films>";
    // 520 entries are eight more than the table takes.
    for (int i = 0; i < 520; ++i)
        many += QByteArray("<operator visible=\"1\" name=\"f") + QByteArray::number(i) + "\"/>";
    many += "</films>";
    const HDRPPFilmTypeAssistant::STable full = HDRPPFilmTypeAssistant::ReadFilmTypes(writeFile(dir.filePath("many.xml"), many));
    EXPECT_EQ(full.rows.size(), 512);
    // Numbering starts at 0, so the 512th entry is f511. This shows that the surplus is cut from
    // the end and the first entries are kept.
    EXPECT_EQ(full.names.back(), "f511");
}

// ---------------------------------------------------------------------------------------------------------
// The groups through the real window

using uitest::AssistantTest;

TEST_P(AssistantTest, GreyScaleButtonsSetThePairEveryPresetAndTheProjectReceive) {
    CPostProcessing* preset = choosePreset();
    ASSERT_TRUE(preset);
    HDRPPGreyScaleAssistant* group = panel()->GreyScaleGroup();
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->isVisible());
    screenshot(group, "greyscale");
    QSignalSpy spy(panel(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    struct Case {
        int button;
        int hue, strength;
    };
    // blue, then white (the same hue as cyan with no strength), then white again: every click notifies
    for (const Case& c : {Case{6, 240, 100}, Case{0, 180, 0}, Case{0, 180, 0}, Case{1, 0, 100}}) {
        // Counted afresh for each click, so the check is on this click's one signal and not on a
        // running total.
        const int before = spy.count();
        preset->m_bChanged = false;
        QTest::mouseClick(group->FarbfilterButton(c.button), Qt::LeftButton);
        EXPECT_EQ(spy.count(), before + 1) << c.button;
        EXPECT_EQ(group->ColorSlider()->GetValueInt(), c.hue) << c.button;
        EXPECT_EQ(group->SaturationSlider()->GetValueInt(), c.strength) << c.button;
        QSettings* keys = savedKeys();
        // The sliders show whole numbers while the saved values are fractions: hue over 360 and
        // strength over 300. Blue, 240 and 100, is saved as about 0.667 and 0.333, hence the
        // tolerance.
        EXPECT_NEAR(keys->value("PostProcessingDock/GreyScaleColor").toFloat(), c.hue / 360.0f, 1e-4f);
        EXPECT_NEAR(keys->value("PostProcessingDock/GreyScaleSaturation").toFloat(), c.strength / 300.0f, 1e-4f);
    }
    // the strength slider typed to its maximum hands on 1
    group->SaturationSlider()->SpinBox()->setValue(300);
    EXPECT_FLOAT_EQ(savedKeys()->value("PostProcessingDock/GreyScaleSaturation").toFloat(), 1.0f);
}

TEST_P(AssistantTest, LightingMoodRecalculatesOnceOnAChangeAndNotForTheCheckedButton) {
    CPostProcessing* preset = choosePreset();
    ASSERT_TRUE(preset);
    HDRPPLightingMoodAssistant* group = panel()->TonemappingMultipleGroup();
    screenshot(group, "lightingmood");
    // Modes and buttons pair up as 0 daylight, 1 dusk and 2 night; the checks below rely on this
    // numbering.
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(group->DaylightButton()->isChecked());
    QSignalSpy spy(panel(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    QTest::mouseClick(group->NightButton(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
    EXPECT_FALSE(group->DaylightButton()->isChecked());
    EXPECT_FALSE(group->DuskButton()->isChecked());
    EXPECT_TRUE(group->NightButton()->isChecked());
    // Night is already the mode, so this click must neither ask for a recalculation nor uncheck
    // the button.
    QTest::mouseClick(group->NightButton(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(group->NightButton()->isChecked()) << "the checked button stays checked";
    QTest::mouseClick(group->DuskButton(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 1);
    // a mode set from outside shows only when asked for; anything but 1 and 2 is daylight
    MP_UI_SetTonemappingMultipleMode(5);
    // Dusk was checked until now, so the refresh has to do both: check daylight and release dusk.
    group->setTonemappingMultipleButtonStateByMode();
    EXPECT_TRUE(group->DaylightButton()->isChecked());
    EXPECT_FALSE(group->DuskButton()->isChecked());
}

TEST_P(AssistantTest, AFilmRunsItsChainAfterOrBeforeTheStackAndFilmZeroRunsNone) {
    CPostProcessing* preset = choosePreset();
    ASSERT_TRUE(preset);
    HDRPPFilmTypeAssistant* group = panel()->FilmTypGroup();
    screenshot(group, "filmtype");
    ASSERT_GT(group->ComboBox()->count(), 2);
    EXPECT_EQ(group->ComboBox()->currentIndex(), 0);
    KernelNames names;
    // Installed after the picture is open, so opening it leaves no entries. From here on the
    // kernels are noted and not run.
    CPostProcessing::SetKernelRunner(&names);
    // infrared, gradation, brightness and contrast, saturation, then the film's own grain
    const std::vector<std::string> infrared = {"MP_calcPixelHueExpose", "MP_calcPixelGradationLagrange",
                                               "MP_calcPixelBasicTools", "MP_calcPixelColorIntensity",
                                               "MP_calcPixelAddGrain"};
    const int film = group->ComboBox()->findText("Infrared"); // the shipped name in the English catalogue
    ASSERT_GT(film, 0);
    // A recalculation runs the chain for the preview and the image (and the thumbnail): every run must
    // be the same sequence of the first part and the second.
    const auto runs = [&](const std::vector<std::string>& first, const std::vector<std::string>& second) {
        // One expected run is both parts joined; the recording must be that run repeated a whole
        // number of times. With a stack of 3 steps and a film of 5, a run is 8 names, and 16
        // recorded names are two runs.
        std::vector<std::string> one = first;
        one.insert(one.end(), second.begin(), second.end());
        // An empty recording is refused explicitly, since zero is a multiple of every length and
        // would pass the comparison below without a single check.
        if (names.calls.empty() || names.calls.size() % one.size() != 0)
            return false;
        // The remainder starts the expected sequence again at each new run: with 8 steps, name 8
        // is compared with step 0.
        for (size_t i = 0; i < names.calls.size(); ++i)
            if (names.calls[i] != one[i % one.size()])
                return false;
        return true;
    };

    QSignalSpy spy(panel(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    // Moved away from 100 first, so that the return to full intensity on a new film can be seen.
    group->IntensitySlider()->SpinBox()->setValue(40);
    // Cleared after the slider move, which has its own request, so the recording belongs to the
    // film choice alone.
    names.calls.clear();
    group->ComboBox()->setCurrentIndex(film); // as a choice from the list
    // One request for the intensity and one for the film. The choice also resets both sliders, and
    // that must not add requests of its own.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(group->IntensitySlider()->GetValueInt(), 100) << "a new film starts at full intensity";
    EXPECT_EQ(group->GrainingSlider()->GetValueInt(), 20) << "and with its own grain";
    EXPECT_EQ(preset->GetFilmTyp(), film);
    // The steps before the first film step are the preset's stack. If the film never ran, the
    // search gives the end, the stack becomes the whole recording, and the check with the film's
    // steps added then fails on length.
    const auto firstFilmStep = std::find(names.calls.begin(), names.calls.end(), infrared.front());
    ASSERT_NE(firstFilmStep, names.calls.begin()) << "the preset's own stack runs first";
    // Taken from the recording instead of being written out, so the test holds whatever steps the
    // chosen preset has. The same list serves for the reversed order below.
    const std::vector<std::string> stack(names.calls.begin(), firstFilmStep);
    EXPECT_TRUE(runs(stack, infrared)) << "after the stack";
    // The film belongs to the panel and not to one preset, so all presets in the dock must have
    // received it, including those not chosen.
    for (int i = 0; i < m_pWindow->m_pPresetsDockWidget->GetPresetCount(); ++i)
        EXPECT_EQ(m_pWindow->m_pPresetsDockWidget->GetPresetGroupBox(unsigned(i))->m_pPostProcessing->GetFilmTyp(),
                  film);

    names.calls.clear();
    QTest::mouseClick(group->PreButton(), Qt::LeftButton);
    // Mode 0 is film before stack and 1 is film after it.
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    EXPECT_TRUE(group->PreButton()->isChecked());
    EXPECT_FALSE(group->PostButton()->isChecked());
    EXPECT_TRUE(runs(infrared, stack)) << "before the stack";
    names.calls.clear();
    QTest::mouseClick(group->PreButton(), Qt::LeftButton);
    EXPECT_TRUE(group->PreButton()->isChecked()) << "the checked one stays";
    // Staying checked is not enough: the repeated click must not start a calculation either.
    EXPECT_TRUE(names.calls.empty());

    // the grain slider set to zero drops the grain step
    names.calls.clear();
    // The placement is still before the stack, so the expected run is the film's steps without the
    // last one, the grain, and then the stack.
    group->GrainingSlider()->SpinBox()->setValue(0);
    EXPECT_TRUE(runs(std::vector<std::string>(infrared.begin(), infrared.end() - 1), stack));

    // Again away from 100, to show that choosing the first entry resets the intensity just as a
    // real film does.
    group->IntensitySlider()->SpinBox()->setValue(30);
    names.calls.clear();
    const int before = spy.count();
    group->ComboBox()->setCurrentIndex(0);
    EXPECT_EQ(spy.count(), before + 1);
    EXPECT_EQ(group->IntensitySlider()->GetValueInt(), 100);
    // The second part is empty, so a run is the stack alone, even though the placement is still
    // set to before.
    EXPECT_TRUE(runs(stack, {})) << "no film step for the first entry";
    // the placement switched with no film chosen asks for nothing
    QTest::mouseClick(group->PostButton(), Qt::LeftButton);
    // The mode itself does change, and will count for the next film; the recalculation is what is
    // left out.
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    EXPECT_EQ(spy.count(), before + 1);
}

TEST_P(AssistantTest, StructureOptimiserAndDustControlsRecalculateToTheSameImage) {
    CPostProcessing* preset = choosePreset();
    ASSERT_TRUE(preset);
    // Lets pending updates finish, so the reference picture is the settled one and not one about
    // to be replaced.
    QCoreApplication::processEvents();
    const QImage before = shown();
    ASSERT_FALSE(before.isNull());
    HDRPPStructureAssistant* structure = panel()->StructureGroup();
    HDRPPOptimizerAssistant* optimizer = panel()->OptimizerGroup();
    HDRPPStencilAssistant* stencil = panel()->StencilGroup();
    QSignalSpy spy(panel(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    // Checks the requests since the previous call, then clears the spy so that each step is
    // counted alone. It has to follow each action directly: two actions before one call would be
    // reported together under one name.
    const auto expectSame = [&](const char* what, int requests = 1) {
        const int count = spy.count();
        spy.clear();
        EXPECT_EQ(count, requests) << what;
        EXPECT_EQ(shown(), before) << what;
    };
    QTest::mouseClick(structure->TypButton(3), Qt::LeftButton);
    expectSame("beach");
    EXPECT_EQ(structure->getStructureType(), 3);
    // isVisibleTo tells whether the slider would show if its group did, so the check holds even
    // while the group is hidden.
    EXPECT_TRUE(structure->WeightSlider(3)->isVisibleTo(structure));
    EXPECT_EQ(structure->Color(0), 0xdfbf1f);
    // A value other than the default of 100, so that it can be recognised when the beach is chosen
    // again.
    structure->WeightSlider(0)->SpinBox()->setValue(30);
    expectSame("sand weight");
    QTest::mouseClick(structure->TypButton(5), Qt::LeftButton);
    expectSame("forest");
    EXPECT_EQ(structure->WeightSlider(0)->GetValueInt(), 100) << "forest has its own weights";
    // Zeroes the weights of the current type, here the forest. The second click finds nothing left
    // to change and so asks for nothing. The beach keeps its 30, as the return to it shows.
    QTest::mouseClick(structure->ToZeroButton(), Qt::LeftButton);
    expectSame("zero");
    QTest::mouseClick(structure->ToZeroButton(), Qt::LeftButton);
    expectSame("zero again", 0);
    QTest::mouseClick(structure->TypButton(3), Qt::LeftButton);
    expectSame("back to the beach");
    EXPECT_EQ(structure->WeightSlider(0)->GetValueInt(), 30) << "the beach remembers its sand";
    QTest::mouseClick(structure->ShowDetectionButton(), Qt::LeftButton);
    expectSame("detection shown");
    QTest::mouseClick(structure->TypButton(9), Qt::LeftButton);
    expectSame("luminance");
    EXPECT_FALSE(structure->WeightSlider(3)->isVisibleTo(structure)) << "three weights only";
    structure->SmoothSlider()->SpinBox()->setValue(60);
    expectSame("smoothing");
    screenshot(structure, "structure");

    QTest::mouseClick(optimizer->AllActiveButton(), Qt::LeftButton);
    expectSame("all active");
    for (int i = 0; i < HDRPPOptimizerAssistant::ENTRIES; ++i)
        EXPECT_FALSE(optimizer->Optimizer(i).pButton->isChecked()) << "all active toggles nothing";
    // The trend is the slider over 100 less 0.5: 100 gives 0.5, 50 is neutral, and 0 gives -0.5.
    optimizer->Optimizer(2).pSlider->SpinBox()->setValue(100);
    expectSame("clarity trend");
    EXPECT_FLOAT_EQ(optimizer->Optimizer(2).fTrend, 0.5f);
    // The trend stands at 0.5 before this click, so the neutral value afterwards can come only
    // from checking the button.
    QTest::mouseClick(optimizer->Optimizer(2).pButton, Qt::LeftButton);
    expectSame("optimal clarity");
    EXPECT_FLOAT_EQ(optimizer->Optimizer(2).fTrend, 0.0f) << "checking restores the neutral trend";
    optimizer->Optimizer(0).pSlider->SpinBox()->setValue(0);
    expectSame("denoise trend");
    // Asks for one recalculation and leaves the entries alone: the saved values below still have
    // the denoise trend at -0.5 and entry 2 checked.
    QTest::mouseClick(optimizer->AllInActiveButton(), Qt::LeftButton);
    expectSame("all inactive");
    QSettings* keys = savedKeys();
    // In the order of the optimizer entries. The one called clarity here, entry 2, is saved under
    // the key name Contrast.
    const struct {
        const char* name;
        float trend;
        bool checked;
    } saved[] = {{"DeNoise", -0.5f, false}, {"Gamma", 0.0f, false}, {"Contrast", 0.0f, true},
                 {"Color", 0.0f, false},    {"Sharpen", 0.0f, false}};
    for (const auto& s : saved) {
        EXPECT_FLOAT_EQ(keys->value(QString("PostProcessingDock/Optimizer%1Trend").arg(s.name)).toFloat(), s.trend)
            << s.name;
        EXPECT_EQ(keys->value(QString("PostProcessingDock/Optimizer%1Checked").arg(s.name)).toBool(), s.checked)
            << s.name;
    }
    screenshot(optimizer, "optimizer");

    // the later program's sensor-dust group opens the stencil painter instead (test_latertools.cpp)
    if (GetParam() == lumivo::BuildForm::Later)
        return;
    QTest::mouseClick(stencil->OpenButton(), Qt::LeftButton);
    expectSame("correction on");
    EXPECT_TRUE(stencil->QualitySlider()->isVisibleTo(stencil));
    stencil->QualitySlider()->SpinBox()->setValue(80);
    expectSame("quality");
    // The same button switches the correction on and off. Off hides the quality slider but keeps
    // its 80 for the next time.
    QTest::mouseClick(stencil->OpenButton(), Qt::LeftButton);
    expectSame("correction off");
    EXPECT_FALSE(stencil->QualitySlider()->isVisibleTo(stencil));
    EXPECT_EQ(stencil->QualitySlider()->GetValueInt(), 80);
    screenshot(stencil, "stencil");
}

TEST_P(AssistantTest, WithoutAPresetOrAFilmListTheGroupsStillWork) {
    // an unreadable film file, and no picture, so no preset is bound yet
    HDRPPFilmTypeAssistant::SetFilmTypesFile(m_dir.filePath("missing/filmtypes.xml"));
    // Opened after the path is set, so the window's film list is filled from the missing file.
    open();
    ASSERT_EQ(panel()->CurrentPostProcessing(), nullptr);
    HDRPPFilmTypeAssistant* film = panel()->FilmTypGroup();
    EXPECT_EQ(film->ComboBox()->count(), 0);
    // An empty combo box has the index -1 and not 0, so the group has to cope with an index that
    // names no film.
    EXPECT_EQ(film->ComboBox()->currentIndex(), -1);
    QSignalSpy spy(panel(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    QTest::mouseClick(film->PreButton(), Qt::LeftButton);
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    EXPECT_EQ(spy.count(), 0) << "no film, nothing to recalculate";
    QTest::mouseClick(panel()->GreyScaleGroup()->FarbfilterButton(3), Qt::LeftButton);
    QTest::mouseClick(panel()->TonemappingMultipleGroup()->DuskButton(), Qt::LeftButton);
    // the first program's "?" switch; the later program's group has the painter's buttons instead
    const bool later = GetParam() == lumivo::BuildForm::Later;
    if (!later)
        QTest::mouseClick(panel()->StencilGroup()->VariationButton(), Qt::LeftButton);
    film->GrainingSlider()->SpinBox()->setValue(70);
    // The colour filter, the dusk button and the grain slider ask once each, which makes three;
    // the variation button adds the fourth in the first form. Unlike the placement, the grain
    // slider asks even when there is no film.
    EXPECT_EQ(spy.count(), later ? 3 : 4);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 1);
}

// The dialog hook is a plain function that cannot capture, so the name reaches it through this
// variable, which must be set before the save is started.
QString g_projectName;
QStringList chooseProjectName(SFileDialogRequest&) { return QStringList{g_projectName}; }

TEST_P(AssistantTest, AReopenedProjectShowsEveryGroupAsSavedAndGivesTheSavedResult) {
    ASSERT_TRUE(choosePreset());
    HDRPostProcessingDockWidget* p = panel();
    HDRPPGreyScaleAssistant* grey = p->GreyScaleGroup();
    HDRPPFilmTypeAssistant* film = p->FilmTypGroup();
    HDRPPLightingMoodAssistant* mood = p->TonemappingMultipleGroup();
    HDRPPStructureAssistant* structure = p->StructureGroup();
    HDRPPOptimizerAssistant* optimizer = p->OptimizerGroup();
    // The saved state uses film 3, so the list needs at least four entries.
    ASSERT_GT(film->ComboBox()->count(), 3);

    // What the groups show, and what the window calculates from, after each step.
    struct Shown {
        int film, intensity, grain;
        bool pre;
        int mood, hue, strength;
        bool clarity;
        int dynamics, structureType, sand, smooth;
    };
    const auto shownNow = [&] {
        // Derived from the buttons and not from the mode, so that expectShown can compare the two
        // independently.
        const int moodButton = mood->DuskButton()->isChecked() ? 1 : mood->NightButton()->isChecked() ? 2 : 0;
        // The values are matched to the fields of Shown by position; a field added or moved there
        // must be added or moved here as well.
        return Shown{film->ComboBox()->currentIndex(), film->IntensitySlider()->GetValueInt(),
                     film->GrainingSlider()->GetValueInt(), film->PreButton()->isChecked(), moodButton,
                     grey->ColorSlider()->GetValueInt(), grey->SaturationSlider()->GetValueInt(),
                     optimizer->Optimizer(2).pButton->isChecked(), optimizer->Optimizer(3).pSlider->GetValueInt(),
                     structure->getStructureType(), structure->WeightSlider(0)->GetValueInt(),
                     structure->SmoothSlider()->GetValueInt()};
    };
    // Compares three places with one expectation: the widgets, the global mode and the values the
    // calculation reads. A reload that restores the controls but not the values behind them, or
    // the reverse, fails here.
    const auto expectShown = [&](const Shown& want, const char* when) {
        const Shown got = shownNow();
        EXPECT_EQ(got.film, want.film) << when;
        EXPECT_EQ(got.intensity, want.intensity) << when;
        EXPECT_EQ(got.grain, want.grain) << when;
        EXPECT_EQ(got.pre, want.pre) << when;
        EXPECT_EQ(got.mood, want.mood) << when;
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), want.mood) << when;
        EXPECT_EQ(got.hue, want.hue) << when;
        EXPECT_EQ(got.strength, want.strength) << when;
        EXPECT_EQ(got.clarity, want.clarity) << when;
        EXPECT_EQ(got.dynamics, want.dynamics) << when;
        EXPECT_EQ(got.structureType, want.structureType) << when;
        EXPECT_EQ(got.sand, want.sand) << when;
        EXPECT_EQ(got.smooth, want.smooth) << when;
        // the values the calculation reads agree with the widgets
        const HDRPostProcessingDockWidget::SAssistantValues& v = p->AssistantValues();
        EXPECT_EQ(v.filmType, want.film) << when;
        EXPECT_NEAR(v.filmIntensity, want.intensity / 100.0f, 1e-3f) << when;
        EXPECT_NEAR(v.filmGraining, want.grain / 100.0f, 1e-3f) << when;
        EXPECT_NEAR(v.greyScaleColor, want.hue / 360.0f, 1e-3f) << when;
        EXPECT_NEAR(v.greyScaleSaturation, want.strength / 300.0f, 1e-3f) << when;
        EXPECT_EQ(v.optimizerChecked[2], want.clarity) << when;
        // A slider at 80 is a trend of 0.3, and at 20 it is -0.3.
        EXPECT_NEAR(v.optimizerTrend[3], want.dynamics / 100.0f - 0.5f, 1e-3f) << when;
        EXPECT_NEAR(optimizer->Optimizer(3).fTrend, v.optimizerTrend[3], 1e-6f) << when;
        EXPECT_EQ(v.structureType, want.structureType) << when;
    };
    // the groups as the user sets them, in the order a photographer would
    const auto userSets = [&](const Shown& s) {
        // The film comes first because a new film sets intensity to 100 and grain to its own
        // amount; an intensity set earlier would be lost.
        film->ComboBox()->setCurrentIndex(s.film); // as a choice from the list
        film->IntensitySlider()->SpinBox()->setValue(s.intensity);
        QTest::mouseClick(s.pre ? film->PreButton() : film->PostButton(), Qt::LeftButton);
        QPushButton* const moods[] = {mood->DaylightButton(), mood->DuskButton(), mood->NightButton()};
        QTest::mouseClick(moods[s.mood], Qt::LeftButton);
        grey->ColorSlider()->SpinBox()->setValue(s.hue);
        grey->SaturationSlider()->SpinBox()->setValue(s.strength);
        // A click toggles, so it is sent only when the button does not already have the wanted
        // state.
        if (optimizer->Optimizer(2).pButton->isChecked() != s.clarity)
            QTest::mouseClick(optimizer->Optimizer(2).pButton, Qt::LeftButton);
        optimizer->Optimizer(3).pSlider->SpinBox()->setValue(s.dynamics);
        // The type comes before the weight, because each type has its own weights and the slider
        // changes those of the current one.
        QTest::mouseClick(structure->TypButton(s.structureType), Qt::LeftButton);
        structure->WeightSlider(0)->SpinBox()->setValue(s.sand);
        structure->SmoothSlider()->SpinBox()->setValue(s.smooth);
        QCoreApplication::processEvents();
    };

    Shown saved{3, 40, 0, true, 1, 240, 100, true, 80, 3, 30, 60};
    userSets(saved);
    // userSets does not touch the grain, so the amount the film brought along is read back and
    // becomes part of the expectation.
    saved.grain = film->GrainingSlider()->GetValueInt(); // the film's own grain
    expectShown(saved, "as set");
    const QImage result = shown();
    // With the hook in place the save takes its name from the function above and needs no user.
    HDRFileDialog::SetHook(&chooseProjectName);
    g_projectName = m_dir.filePath("groups");
    m_pWindow->saveProjectAs();
    // The name was given without an extension, so the program must have added it.
    const QString project = m_dir.filePath("groups.hdrLumivo");
    ASSERT_TRUE(QFileInfo(project).isFile());

    // Differs from the saved state in each value that userSets applies, so anything left over from
    // here cannot pass for a restored value after reopening.
    const Shown other{1, 70, 0, false, 2, 60, 200, false, 20, 5, 100, 10};
    userSets(other);
    EXPECT_NE(shown(), result) << "the changes must show for the reopened result to mean anything";

    m_pWindow->newProject();
    m_pWindow->openProject(project);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    QCoreApplication::processEvents();
    expectShown(saved, "reopened");
    const QImage reopened = shown();
    // the later form's project codes the series' buffers and keeps part of every value, so only the
    // first form gives back the very pixels
    if (GetParam() == lumivo::BuildForm::Vantrel) {
        EXPECT_EQ(reopened, result);
    }
    // the film group works on from what it shows: a move of the intensity hands on the combo box's film
    // and the grain slider's amount with it, and back at 40 % the picture is the reopened one
    film->IntensitySlider()->SpinBox()->setValue(50);
    EXPECT_EQ(p->AssistantValues().filmType, 3);
    EXPECT_NEAR(p->AssistantValues().filmIntensity, 0.5f, 1e-3f);
    film->IntensitySlider()->SpinBox()->setValue(40);
    // Compared with the reopened picture and not with the one before saving, so the check holds
    // for both forms.
    EXPECT_EQ(shown(), reopened);

    // the panel with its groups, for a look
    const QList<QWidget*> groups = {grey, film, mood, structure, optimizer};
    for (QWidget* group : groups)
        group->show();
    screenshot(p, "reopened");
    for (QWidget* group : groups)
        group->hide();

    // a project without the panel's keys: every group shows what it showed when built
    {
        // The settings object writes its changes back when the scope ends, which must happen
        // before the project is opened again.
        QSettings file(project, QSettings::IniFormat);
        // Removes the group with all keys under it; the rest of the project stays and still opens.
        file.remove("PostProcessingDock");
    }
    m_pWindow->newProject();
    m_pWindow->openProject(project);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    // The previous project had other values throughout, so these cannot be left from it: no film,
    // full intensity, film after the stack, daylight, no grey strength, and dynamics at 50, which
    // is a neutral trend.
    const Shown defaults{0, 100, 20, false, 0, 180, 0, false, 50, 0, 100, 25};
    expectShown(defaults, "without keys");
    for (int i = 0; i < HDRPPOptimizerAssistant::ENTRIES; ++i)
        EXPECT_FLOAT_EQ(p->AssistantValues().optimizerTrend[i], 0.0f) << i;
}

// Each AssistantTest in this suite runs once per form; tests that differ between the forms branch
// on GetParam.
INSTANTIATE_TEST_SUITE_P(BothForms, AssistantTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
