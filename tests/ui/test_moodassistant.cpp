// The later form's image-mood group: what each mood does to a picture, the group's presets, nudges and
// scaling through the real main window, the way to it from the menu, and its values in a saved project.
#include "ppassistant_fixture.h"

#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "postprocessing.h"
#include "ppassistant_emotion.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Mood = std::array<float, HDRPPEmotionAssistant::SLIDERS>;
// Slider positions run from 0 to 1, so 0.5 is the middle. Every entry has to be spelled out,
// because an element left out of a std::array initializer becomes 0, which is the far left mood
// and not neutral.
constexpr Mood kNeutral = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
// entries of the preset list
constexpr int kDreamyOld = 4, kWintryDramatic = 6, kSummeryCool = 14, kDramaticOld = 20;

// ---------------------------------------------------------------------------------------------------------
// What a mood does to a picture, without a window

/// Simple measures of a picture: warmth (red minus blue), saturation, brightness, contrast, the mean of its
/// darkest quarter and its fine detail.
struct SLook {
    // All in the units of the 16-bit samples. look() uses each field first as a running sum and
    // then divides it, so a value is a mean only once look() has returned.
    double warmth = 0, saturation = 0, brightness = 0, contrast = 0, shadows = 0, detail = 0;
};

// Expects px to hold w * h interleaved red, green, blue triples. The picture needs at least four
// pixels, otherwise the darkest quarter is empty and its mean becomes 0 / 0.
SLook look(const std::vector<unsigned short>& px, int w, int h) {
    SLook l;
    std::vector<double> lum(size_t(w) * size_t(h));
    for (size_t i = 0; i < lum.size(); ++i) {
        const double r = px[3 * i], g = px[3 * i + 1], b = px[3 * i + 2];
        l.warmth += r - b;
        // The largest minus the smallest channel: grey gives 0, whatever its brightness.
        l.saturation += std::max({r, g, b}) - std::min({r, g, b});
        lum[i] = 0.3 * r + 0.59 * g + 0.11 * b;
        l.brightness += lum[i];
    }
    const double n = double(lum.size());
    l.warmth /= n;
    l.saturation /= n;
    l.brightness /= n;
    // Contrast is the standard deviation of the luminance, so it needs a second pass: l.brightness
    // has to be the finished mean by now, not the sum.
    for (double v : lum)
        l.contrast += (v - l.brightness) * (v - l.brightness);
    l.contrast = std::sqrt(l.contrast / n);
    // Detail is the mean step between horizontal neighbours. x starts at 1 so that the last pixel
    // of a row is never compared with the first of the next. Dividing by all pixels instead of all
    // pairs scales every picture of one size alike, which leaves comparisons intact.
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x)
            l.detail += std::fabs(lum[size_t(y) * w + x] - lum[size_t(y) * w + x - 1]);
    l.detail /= n;
    // Sorting works on a copy, since lum is in picture order. For the 96 x 64 test picture the
    // darkest quarter is the first 1536 of 6144 values.
    std::vector<double> sorted = lum;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < sorted.size() / 4; ++i)
        l.shadows += sorted[i];
    l.shadows /= double(sorted.size() / 4);
    return l;
}

// Runs the mood step directly on CPostProcessing's static buffer. The build form and that buffer
// are shared by the whole process, so TearDown has to put both back for the tests that follow.
class MoodDevelopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::setBuildForm(lumivo::BuildForm::Later);
        CPostProcessing::SetEnvironment(nullptr);
        // colours over the whole range with a fine texture on top, so every measure has room both ways
        const testimg::Image16 colours = testimg::colourRamp(kW, kH);
        // The fixed seed 11 makes the texture, and with it every measured value, the same in each
        // run.
        const testimg::Image16 texture = testimg::seededNoise(kW, kH, 11, 0, 65535);
        m_Source.resize(colours.data.size());
        // The weights add up to 0.9 and the offset is 0.1 of the range, so samples stay between
        // 6553 and 58981. Neither end is clipped, and a mood can still darken or brighten every
        // pixel.
        for (size_t i = 0; i < m_Source.size(); ++i)
            m_Source[i] = (unsigned short)(0.1 * 65535 + 0.65 * colours.data[i] + 0.15 * texture.data[i]);
    }
    void TearDown() override {
        CPostProcessing::DeleteBuffer();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
    // Develops m_Source under one mood. Each call starts from a fresh copy of the source, so moods
    // do not pile up, and the result is copied out of the shared buffer so that it can be compared
    // with the result of a later call.
    std::vector<unsigned short> develop(const Mood& mood) {
        std::vector<unsigned short> copy = m_Source;
        CPostProcessing::InitBuffer(copy.data(), QSize(kW, kH), QSize(kW, kH), false);
        CPostProcessing preset; // an empty stack: the picture shows the mood alone
        preset.SetEmotion(mood.data());
        preset.Process(kW, kH, false);
        const unsigned short* out = CPostProcessing::GetBuffer();
        return std::vector<unsigned short>(out, out + m_Source.size());
    }
    static constexpr int kW = 96, kH = 64;
    std::vector<unsigned short> m_Source;
};

// Moves one slider at a time to both ends and measures the picture against the untouched source.
// The exact comparison at the start also shows that passing through develop() alone alters no
// sample, so later differences come from the mood.
TEST_F(MoodDevelopTest, EachPairOfMoodsLeansThePictureItsOwnWayAndNeutralLeavesIt) {
    EXPECT_EQ(develop(kNeutral), m_Source) << "a neutral mood runs nothing";
    using Measure = double SLook::*;
    struct Case {
        int slider;
        const char* what;
        // A pointer to a member of SLook, so that one loop can check a different measure in each
        // row.
        Measure measure; // larger towards the right mood
    };
    const Case cases[] = {
        {0, "summer is warmer than winter", &SLook::warmth},
        {1, "drama has more contrast than a dream", &SLook::contrast},
        {1, "a dream is softer than drama", &SLook::detail},
        {2, "agitated is more colourful than cool", &SLook::saturation},
        {2, "agitated is warmer than cool", &SLook::warmth},
        {3, "glamour is brighter than sadness", &SLook::brightness},
        {3, "glamour is more colourful than sadness", &SLook::saturation},
        {4, "gentle lifts the shadows a mystery deepens", &SLook::shadows},
        {5, "focused is sharper than wandering", &SLook::detail},
        {6, "modern is more colourful than old", &SLook::saturation},
    };
    const SLook neutral = look(m_Source, kW, kH);
    for (const Case& c : cases) {
        Mood left = kNeutral, right = kNeutral;
        left[c.slider] = 0.0f;
        right[c.slider] = 1.0f;
        const double l = look(develop(left), kW, kH).*c.measure;
        const double r = look(develop(right), kW, kH).*c.measure;
        const double n = neutral.*c.measure;
        // Both ends are compared with neutral and not just with each other: a slider that works in
        // one direction only would still give l < r, but fails here.
        EXPECT_LT(l, n) << c.what;
        EXPECT_GT(r, n) << c.what;
    }
    // old film has grain: two old pictures of a flat field are not flat
    Mood old = kNeutral;
    old[6] = 0.0f;
    // A flat field has a spread of 0, so the spread measured below comes from the old mood. This
    // overwrites the source and therefore has to follow the cases above, which develop from it.
    m_Source.assign(m_Source.size(), 30000);
    const std::vector<unsigned short> grain = develop(old);
    EXPECT_GT(*std::max_element(grain.begin(), grain.end()) - *std::min_element(grain.begin(), grain.end()),
              1000);
}

TEST_F(MoodDevelopTest, AMoodFromAnywhereIsClampedAndNotANumberIsNeutral) {
    // Covers a value below the range, one above it and one that is not a number: -3 becomes 0, 7
    // becomes 1 and NaN becomes 0.5.
    const Mood wild = {-3.0f, 7.0f, std::nanf(""), 0.5f, 0.5f, 0.5f, 0.5f};
    CPostProcessing preset;
    preset.SetEmotion(wild.data());
    const Mood kept = {0.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    // Reads the mood back from the preset, so the cleaning has to happen in SetEmotion and not
    // only while processing.
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), preset.GetEmotion()));
    Mood edges = kNeutral;
    edges[0] = 0.0f;
    edges[1] = 1.0f;
    // The same must hold for the picture: the third slider is neutral in edges, so a NaN that
    // reached the processing would show up as a difference.
    EXPECT_EQ(develop(wild), develop(edges));
}

// ---------------------------------------------------------------------------------------------------------
// The group through the real window

class MoodAssistantTest : public uitest::AssistantTest {
  protected:
    HDRPPEmotionAssistant* group() const { return panel()->EmotionGroup(); }
    // Reads the mood from the widgets and not from the panel's stored values, so that tests can
    // compare the two.
    Mood sliders() const {
        Mood m;
        for (int i = 0; i < HDRPPEmotionAssistant::SLIDERS; ++i)
            m[i] = group()->Slider(i)->GetValueF();
        return m;
    }
    /// Drags each slider that differs to its value, as the user does.
    void dragTo(const Mood& mood) {
        // The inner slider counts in steps of 1/100000, so 0.9375 becomes 93750. Rounding matters
        // because a float product can land just below the whole number. Each slider moved is a
        // change of its own and may ask for a recalculation, so tests that count requests clear
        // the spy afterwards.
        for (int i = 0; i < HDRPPEmotionAssistant::SLIDERS; ++i)
            if (group()->Slider(i)->GetValueF() != mood[i])
                group()->Slider(i)->InnerSlider()->setValue(int(std::lround(mood[i] * 100000.0f)));
    }
    // QComboBox reports a change only when the index differs, so choosing the entry that is
    // already current has no effect.
    void choose(int entry) { group()->ComboBox()->setCurrentIndex(entry); } // as a choice from the list
};

/// The mean of red minus blue over a picture.
double warmth(const QImage& image) {
    // Works on 8-bit channels, so its result is in levels from -255 to 255 and not in the 16-bit
    // units of look(). The image must not be empty.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qRed(image.pixel(x, y)) - qBlue(image.pixel(x, y));
    return sum / double(image.width() * image.height());
}

TEST_P(MoodAssistantTest, TheMenuShowsTheGroupAndAMoodChangesThePictureAndReachesThePreset) {
    CPostProcessing* preset = choosePreset();
    ASSERT_TRUE(preset);
    ASSERT_TRUE(group());
    QAction* act = m_pWindow->findChild<QAction*>("emotionAssistantAct");
    ASSERT_TRUE(act);
    EXPECT_TRUE(m_pWindow->m_pEditMenu->actions().contains(act));
    EXPECT_FALSE(group()->isVisible());
    act->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(group()->isVisible()) << "the menu opens the group in the shown panel";
    EXPECT_TRUE(panel()->isVisible());
    // Entry 1 is neutral; entry 0 is "Benutzer", which stands for sliders that were set by hand.
    EXPECT_EQ(group()->ComboBox()->currentIndex(), 1);
    EXPECT_EQ(group()->ComboBox()->currentText(), "Neutral") << "the English window";
    EXPECT_FALSE(group()->DecreaseButton()->isEnabled()) << "neutral: nothing to weaken";
    EXPECT_FALSE(group()->IncreaseButton()->isEnabled()) << "neutral: nothing to strengthen";
    screenshot(group(), "mood_neutral");

    const QImage before = shown();
    ASSERT_FALSE(before.isNull());
    QSignalSpy spy(panel(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    choose(kWintryDramatic);
    // This preset moves four of the seven sliders away from neutral, yet may ask for only one
    // recalculation.
    EXPECT_EQ(spy.count(), 1);
    const Mood expected = {0.25f, 0.8f, 0.5f, 0.4f, 0.6f, 0.5f, 0.5f};
    EXPECT_EQ(sliders(), expected);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), preset->GetEmotion()))
        << "the preset has the mood";
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), panel()->AssistantValues().emotion));
    const QImage wintry = shown();
    EXPECT_NE(wintry, before);
    // The margin of one 8-bit level keeps a mere rounding difference from passing as cooling.
    EXPECT_LT(warmth(wintry), warmth(before) - 1.0) << "winter cools the picture";
    screenshot(group(), "mood_winter");
    screenshot(panel(), "mood_panel");

    // the reset button brings neutral back, and with it the very first picture
    QTest::mouseClick(group()->ResetButton(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(sliders(), kNeutral);
    EXPECT_EQ(group()->ComboBox()->currentIndex(), 1);
    // Equality to the last pixel holds only if the mood is applied to the unmoody picture each
    // time; undoing it on the toned picture would leave rounding errors.
    EXPECT_EQ(shown(), before);
    QTest::mouseClick(group()->ResetButton(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 2) << "reset at neutral does nothing";

    // The same action works as a toggle: the second trigger hides the group.
    act->trigger();
    EXPECT_FALSE(group()->isVisible());
}

// Runs a table of actions in one window. Each row first drags the sliders to its start, so rows do
// not depend on the values the row before left behind.
TEST_P(MoodAssistantTest, PresetsNudgesScalingAndRandomMoveTheSlidersAsTheirButtonsSay) {
    ASSERT_TRUE(choosePreset());
    group()->show();
    QSignalSpy spy(panel(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    struct Case {
        const char* what;
        Mood start; // dragged by hand (entry "Benutzer")
        std::function<void()> action;
        Mood end;
        // Counts whole actions and not sliders: a button that moves several sliders still asks
        // once, and one that changes nothing asks for none.
        int requests;          // recalculations the action asks for
        int entry;             // the list entry afterwards
        // Weakening needs a slider away from neutral. Strengthening also needs every slider to be
        // short of its end, so one slider at 0 or 1 disables it.
        bool weaker, stronger; // "<<" and ">>" enabled afterwards
    };
    HDRPPEmotionAssistant* g = group();
    // Returns a closure that holds the button pointer, so the click happens when the row runs and
    // not while the table is built.
    const auto click = [](QPushButton* b) { return [b] { QTest::mouseClick(b, Qt::LeftButton); }; };
    // In the first row the farthest slider is 0.4375 from neutral. Stretching that to 0.5 is a
    // factor of 8/7, which takes the other slider's distance from 0.25 to 0.28571, hence 0.78571.
    // Weakening turns a distance of 0.25 into 0.1875, hence 0.6875. A sixth is 0.16667: 0.1 minus
    // that would be negative and stops at 0, while 0.3 plus that gives 0.46667.
    const Case cases[] = {
        {"stronger pulls the farthest slider to the end",
         {0.9375f, 0.75f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         click(g->IncreaseButton()),
         {1.0f, 0.78571f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         1,
         0,
         true,
         false},
        {"weaker scales the distance by three quarters",
         {0.75f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         click(g->DecreaseButton()),
         {0.6875f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         1,
         0,
         true,
         true},
        {"a left button subtracts a sixth, clamped at 0",
         {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         click(g->LeftButton(0)),
         {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         1,
         0,
         true,
         false},
        {"a right button adds a sixth",
         {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f},
         click(g->RightButton(6)),
         {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.46667f},
         1,
         0,
         true,
         true},
        {"a slider at its end stays, and nothing is recalculated",
         {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         click(g->LeftButton(0)),
         {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         0,
         0,
         true,
         false},
        {"the neutral entry for sliders moved back to neutral by hand changes nothing", kNeutral,
         [this] { choose(1); }, kNeutral, 0, 1, false, false},
        {"a preset sets all seven",
         kNeutral,
         [this] { choose(kDreamyOld); },
         {0.5f, 0.1f, 0.5f, 0.5f, 0.5f, 0.55f, 0.15f},
         1,
         4,
         true,
         true},
    };
    for (const Case& c : cases) {
        dragTo(c.start);
        EXPECT_EQ(sliders(), c.start) << c.what;
        // Drops the requests caused by the dragging, so that only those of the action are counted.
        spy.clear();
        c.action();
        const Mood got = sliders();
        // The tolerance is two slider steps: it covers the rounding to a step and the five digits
        // given in the table.
        for (int i = 0; i < HDRPPEmotionAssistant::SLIDERS; ++i)
            EXPECT_NEAR(got[i], c.end[i], 2e-5f) << c.what << ", slider " << i + 1;
        EXPECT_EQ(spy.count(), c.requests) << c.what;
        EXPECT_EQ(g->ComboBox()->currentIndex(), c.entry) << c.what;
        EXPECT_EQ(g->DecreaseButton()->isEnabled(), c.weaker) << c.what;
        EXPECT_EQ(g->IncreaseButton()->isEnabled(), c.stronger) << c.what;
        // No tolerance here: the panel has to hold the very values the sliders show, including
        // after an action that asked for no recalculation.
        EXPECT_TRUE(std::equal(got.begin(), got.end(), panel()->AssistantValues().emotion)) << c.what;
    }
    // a hand move selects "Benutzer" and recalculates once
    choose(1);
    spy.clear();
    // Sets 0.8 on one slider. The neutral entry was chosen just before, so that the switch to
    // entry 0 is a real change.
    g->Slider(3)->InnerSlider()->setValue(80000);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(g->ComboBox()->currentIndex(), 0);
    // a random mood never strays further than a summed distance of 1 from neutral
    for (int round = 0; round < 20; ++round) {
        spy.clear();
        QTest::mouseClick(g->RandomButton(), Qt::LeftButton);
        EXPECT_EQ(g->ComboBox()->currentIndex(), 0);
        float distance = 0;
        for (float v : sliders())
            distance += std::fabs(v - 0.5f);
        // Seven sliders at their ends would add up to 3.5, so the limit is a real restriction. The
        // small allowance covers the rounding of seven values to slider steps.
        EXPECT_LE(distance, 1.0f + 1e-3f);
        EXPECT_LE(spy.count(), 1);
    }
    screenshot(g, "mood_random");
}

// The dialog hook is a plain function and cannot capture anything, so the test hands it the file
// name through this variable, which has to be set before the dialog is asked for.
QString g_projectName;
QStringList chooseProjectName(SFileDialogRequest&) { return QStringList{g_projectName}; }

// Saves a mood, replaces it and reopens the project, then edits the saved file twice to see how
// loading treats a matching preset, values it cannot use and an entry that no longer fits its
// values.
TEST_P(MoodAssistantTest, AReopenedProjectBringsTheMoodItsEntryAndItsPictureBack) {
    ASSERT_TRUE(choosePreset());
    const int entry = kDramaticOld;
    choose(entry);
    QTest::mouseClick(group()->RightButton(2), Qt::LeftButton); // agitated: the entry becomes "Benutzer"
    const Mood saved = sliders();
    EXPECT_EQ(group()->ComboBox()->currentIndex(), 0);
    const QImage result = shown();
    HDRFileDialog::SetHook(&chooseProjectName);
    g_projectName = m_dir.filePath("mood");
    m_pWindow->saveProjectAs();
    // The name given to the dialog has no extension; saving adds it.
    const QString project = m_dir.filePath("mood.hdrLumivo");
    ASSERT_TRUE(QFileInfo(project).isFile());

    // Leaves a clearly different mood in the panel, so that the values found after reopening must
    // come from the file.
    choose(kSummeryCool);
    EXPECT_NE(shown(), result);
    m_pWindow->newProject();
    m_pWindow->openProject(project);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(sliders(), saved);
    EXPECT_EQ(group()->ComboBox()->currentIndex(), 0);
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), panel()->AssistantValues().emotion));
    EXPECT_GT(warmth(shown()), warmth(result) - 3.0) << "the summer mood did not stay";
    // The pictures are compared by mean warmth, within three 8-bit levels, and not pixel by pixel.
    EXPECT_LT(std::fabs(warmth(shown()) - warmth(result)), 3.0) << "the saved mood gives the saved colours";

    // a preset entry comes back as itself; a value from a hand-edited file out of range is neutral and
    // an entry whose values do not match is "Benutzer"
    {
        // The inner block matters: QSettings writes its pending changes when it is destroyed,
        // which has to happen before the project is opened again.
        QSettings file(project, QSettings::IniFormat);
        file.setValue("PostProcessingDock/EmotionPreset", entry);
        // Writes the preset's own values next to its number, because the entry is restored only if
        // the two agree. The keys count from 1, the sliders from 0.
        const float* row = HDRPPEmotionAssistant::PresetValues(entry);
        for (int i = 0; i < 7; ++i)
            file.setValue(QString("PostProcessingDock/Emotion%1").arg(i + 1), row[i]);
    }
    m_pWindow->newProject();
    m_pWindow->openProject(project);
    EXPECT_EQ(group()->ComboBox()->currentIndex(), entry);
    EXPECT_TRUE(group()->DecreaseButton()->isEnabled());
    {
        QSettings file(project, QSettings::IniFormat);
        // Loading differs from SetEmotion here: 7.5 is not clamped to 1 but replaced by 0.5, just
        // like the text "nan".
        file.setValue("PostProcessingDock/Emotion1", 7.5);
        file.setValue("PostProcessingDock/Emotion2", "nan");
    }
    m_pWindow->newProject();
    m_pWindow->openProject(project);
    const Mood edited = sliders();
    EXPECT_EQ(edited[0], 0.5f);
    EXPECT_EQ(edited[1], 0.5f);
    // One bad value does not discard the others: the fourth slider keeps what the file says.
    EXPECT_EQ(edited[3], HDRPPEmotionAssistant::PresetValues(entry)[3]);
    // The file still names the preset, but two of its values were replaced, so the list falls back
    // to "Benutzer".
    EXPECT_EQ(group()->ComboBox()->currentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(LaterForm, MoodAssistantTest, ::testing::Values(lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>&) {
                             // The fixed name is enough for a single parameter. A second build
                             // form would need a name of its own, as test names have to be unique.
                             return std::string("Later");
                         });

// The form is set before the panel is constructed, as the panel has no mood group in this form.
// The stored 0.9 must then be ignored: the value stays at the neutral 0.5.
TEST(MoodAssistantFirstForm, TheFirstFormHasNoMoodAndReadsNoneFromAProject) {
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    HDRPostProcessingDockWidget panel(QStringLiteral("Expertenmodus"), nullptr);
    EXPECT_EQ(panel.EmotionGroup(), nullptr);
    QTemporaryDir dir;
    QSettings file(dir.filePath("p.ini"), QSettings::IniFormat);
    file.setValue("PostProcessingDock/Emotion1", 0.9);
    panel.LoadProject(file, dir.path());
    EXPECT_EQ(panel.AssistantValues().emotion[0], 0.5f);
}

} // namespace
