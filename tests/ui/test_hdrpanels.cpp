// The HDR-creation stage's panels through the real main window: the operator catalogue and list, the
// parameter block handed to the series, HDR and smoothing presets, the dynamic-range text, project keys,
// and the exposure panel showing and changing a bracket written by the test.
#include "app_fixture.h"

#include "MP_state.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrexposuregroupbox.h"
#include "hdrexposurelabel.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrslider.h"
#include "modelservices.h"
#include "project.h"
#include "rawdevoptions.h"
#include "ui_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using lumivo::BuildForm;

// Expected texts go through the same translation lookup as the program's own, so the comparisons
// hold in whatever language is installed. Catalogue names are looked up under the context
// "HDROperators.xml", the panel's own words under its class name; the same word asked for under
// the wrong context would come back untranslated.
QString tx(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
QString op(const char* text) { return tx("HDROperators.xml", text); }
QString panel(const char* text) { return tx("HDROperatorDockWidget", text); }

// Fixture for the panel tests, each of which runs once per build form. A test first calls open(),
// since ops() and exposures() reach through m_window, and calls loadBracket() before merged(),
// which reads m_series. A test that needs its own catalogue sets it before open(), because the
// window's panel reads it while it is built.
class HDRPanelsTest : public ::testing::TestWithParam<BuildForm> {
  protected:
    void SetUp() override {
        // The form, the raw development object and the preview size are process-wide, so they are
        // set here, before a test builds its window. The window.ini in the user folder is removed
        // first so that nothing an earlier test left there can reach the new window.
        lumivo::setBuildForm(GetParam());
        QFile::remove(lumivo::userFolder() + "window.ini");
        MP_UI_SetIsCalculatingMode(0);
        m_raw.disableAllGroupboxStates();
        g_pRAWDevelopment = &m_raw;
        MP_UI_SetPreviewSize(0.1f);
    }
    void TearDown() override {
        // The order matters: the series belongs to the window, so the borrowed pointer is dropped
        // first, then the window goes while the global raw development object still points at
        // m_raw. After that the process-wide settings are put back for the next test.
        m_series = nullptr;
        m_window.reset();
        HDROperatorDockWidget::SetCatalogueFile(QString());
        g_pRAWDevelopment = nullptr;
        modelservices::SetPreviewMode(true);
        lumivo::setBuildForm(BuildForm::Vantrel);
    }
    HDRMainWindow* open() {
        // The new window is complete before the assignment destroys the old one. A test that opens
        // a second time therefore resets m_window first, or two windows and two sets of panels
        // would exist at once.
        m_window = std::make_unique<HDRMainWindow>(-1, QStringList());
        return m_window.get();
    }
    HDROperatorDockWidget* ops() const { return m_window->m_pHDROperatorDock; }
    HDRExposureDockWidget* exposures() const { return m_window->m_pExposureSeriesDock; }
    QString form() const { return GetParam() == BuildForm::Later ? "later" : "vantrel"; }

    /// Three exposures of one scene two stops apart: grey bands, a red, a green and a blue patch.
    QVector<SExposure> writeBracket() {
        QVector<SExposure> files;
        // Each gain is four times the one before, which is two stops.
        const float gains[3] = {0.25f, 1.f, 4.f};
        for (int i = 0; i < 3; ++i) {
            QImage image(640, 520, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    // y / 260 is an integer division: 0 in the upper 260 rows and 1 in the lower
                    // 260, where the ramp is twice as steep. The square root stands in for a
                    // display curve. At x = 320 in the upper half the radiance is 0.27, which
                    // gives grey 66, 132 and, clipped at 1, 255 for the three gains.
                    const float radiance = 0.02f + 0.5f * float(x) / float(image.width()) * (1 + y / 260);
                    const int v = std::min(255, int(255.f * std::sqrt(std::min(1.f, radiance * gains[i]))));
                    image.setPixel(x, y, qRgb(v, v, v));
                }
            QPainter painter(&image);
            const QColor patches[3] = {QColor(200, 30, 30), QColor(30, 200, 30), QColor(30, 30, 200)};
            // The factor handed to darker() is 600, 150 and 37 for the three gains. Above 100
            // QColor darkens, below 100 it lightens, so the patches follow the exposure like the
            // grey ramp does.
            for (int p = 0; p < 3; ++p)
                painter.fillRect(60 + 180 * p, 200, 120, 120, patches[p].darker(int(100 / gains[i] * 1.5f)));
            // Painting ends before the image is saved; the painter would otherwise stay active on
            // it until the end of the loop body.
            painter.end();
            const QString path = m_dir.filePath(QString("bracket_%1.png").arg(i));
            EXPECT_TRUE(image.save(path));
            SExposure e;
            e.path = path;
            files << e;
        }
        return files;
    }
    /// Opens the bracket in the window, which hands the panel's operator to its new series.
    CExposureSeries* loadBracket() {
        QVector<SExposure> files = writeBracket();
        m_window->loadExposureLatitudeVecSExp(files);
        // Borrowed, not owned: the pointer holds only while this document stays open in the
        // window. Tests that start a new project or another series must not go on using it.
        m_series = m_window->m_pExposureSeries;
        return m_series;
    }
    std::vector<uint16_t> merged() {
        // EXPECT rather than ASSERT, since a fatal assertion can only stand in a function that
        // returns void. The result is a copy of the preview, three 16-bit values per pixel, so
        // that a picture taken now can still be compared after later merges have rewritten the
        // buffer.
        EXPECT_TRUE(m_series->HDR(true));
        const size_t n = size_t(m_series->GetPreviewWidth()) * size_t(m_series->GetPreviewHeight()) * 3;
        return std::vector<uint16_t>(m_series->GetPreviewBuffer(), m_series->GetPreviewBuffer() + n);
    }

    // Members are destroyed in reverse order, so the window would go before the folder and the raw
    // development object even without TearDown.
    CRAWDevelopmentOptions m_raw;
    QTemporaryDir m_dir;
    std::unique_ptr<HDRMainWindow> m_window;
    CExposureSeries* m_series = nullptr; // the window's
};

using uitest::clickCheck;
using uitest::userSets;

} // namespace

// Walks through the operators of the shipped catalogue. For each it sets the sliders, then
// compares the complete parameter block with them, and finally checks that a change made by the
// user arrives in the open series.
TEST_P(HDRPanelsTest, ShippedCatalogueListsThreeOperatorsAndFillsTheBlockBySlot) {
    open();
    HDROperatorDockWidget* p = ops();
    ASSERT_EQ(g_pHDROperatorDockWidget, p);
    QListWidget* list = p->OperatorList();
    ASSERT_EQ(list->count(), 3);
    const char* const names[] = {"Durchschnitt", "Entropie", "Luminanz Distanz"};
    const char* const kernels[] = {"MP_calcPixelHDRaverage", "MP_calcPixelFastHDRentropy",
                                   "MP_calcPixelFastHDRdistance"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->item(i)->text(), op(names[i]));
        EXPECT_EQ(list->item(i)->data(Qt::UserRole).toString(), kernels[i]);
    }
    // The height follows the number of rows: 72 for three here, 54 for two in the hand-written
    // catalogue further down. Both fit 18 per row plus 18.
    EXPECT_EQ(list->height(), 72);
    EXPECT_EQ(list->maximumHeight(), 72);

    // Which slots carry sliders, the order they stand in, and what the block holds for each operator.
    struct SRow {
        std::vector<int> slotList;   // slots with a slider, in page order
        std::vector<float> fraction; // what the test sets, per listed slot
    };
    // Slot and place on the page are different things. For the second operator slot 4 stands
    // before slot 3, so the slider at place 1 fills block[4 * 256], not block[1 * 256].
    const SRow rows[] = {
        {{2}, {0.37f}}, {{2, 4, 3}, {0.11f, 0.83f, 0.25f}}, {{2, 4, 3, 1}, {0.4f, 0.6f, 0.75f, 0.2f}}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        list->setCurrentRow(row);
        auto* stack = p->findChild<QStackedWidget*>();
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->currentIndex(), row);
        const QList<HDRSlider*> onPage = stack->currentWidget()->findChildren<HDRSlider*>();
        ASSERT_EQ(onPage.size(), int(rows[row].slotList.size()));
        for (size_t k = 0; k < rows[row].slotList.size(); ++k) {
            HDRSlider* slider = p->Slider(unsigned(row), unsigned(rows[row].slotList[k]));
            ASSERT_NE(slider, nullptr);
            EXPECT_EQ(onPage.indexOf(slider), int(k)); // page order follows "order"
            slider->SetValueF(rows[row].fraction[k]);
        }
        EXPECT_EQ(p->GetKernelName(), kernels[row]);
        // The block is 10 slots of 256 floats. Filling it with -1 makes a value that
        // GetParameterValues leaves alone show up, because unused slots and the entries after the
        // first of each slot have to come back as 0.
        std::vector<float> block(10 * 256, -1.f);
        p->GetParameterValues(block.data());
        for (int slot = 0; slot < 10; ++slot)
            for (int f = 0; f < 256; ++f) {
                // A slot's value sits in its first float and is expected as the slider reports it,
                // not as the test set it, so that rounding to slider steps does not matter. For
                // the second operator block[1024] holds slot 4, and block[1025] to block[1279] are
                // 0.
                float expected = 0.f;
                for (size_t k = 0; k < rows[row].slotList.size(); ++k)
                    if (f == 0 && rows[row].slotList[k] == slot)
                        expected = p->Slider(unsigned(row), unsigned(slot))->GetValueF();
                ASSERT_EQ(block[size_t(slot * 256 + f)], expected) << slot << "/" << f;
            }
        EXPECT_EQ(p->Slider(unsigned(row), 0), nullptr); // "Radius" never has a slider here
    }
    // Each operator keeps its own values.
    list->setCurrentRow(1);
    EXPECT_FLOAT_EQ(p->Slider(1, 4)->GetValueF(), 0.83f);
    // The loop above set this slider to the fraction 0.25. Over a range from -360 to 360 that is
    // -360 + 0.25 * 720 = -180.
    HDRSlider* night = p->Slider(1, 3);
    EXPECT_EQ(night->minimum(), -360);
    EXPECT_EQ(night->maximum(), 360);
    EXPECT_EQ(night->GetValueInt(), -180);

    // A released slider reaches the current series' operator exactly once.
    m_window->prepareExposureSeries(); // an empty document
    CExposureSeries& series = *m_window->m_pExposureSeries;
    QSignalSpy updated(p, &HDROperatorDockWidget::operatorUpdated);
    userSets(p->Slider(1, 2), 0.3f);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(series.m_sKernelName, "MP_calcPixelFastHDRentropy");
    EXPECT_FLOAT_EQ(series.m_ppfParameters[2][0], 0.3f);
    // Only slot 2 was moved, yet slot 4 must arrive too: the panel hands over the whole block of
    // the current operator, not the single value that changed.
    EXPECT_FLOAT_EQ(series.m_ppfParameters[4][0], 0.83f);
    EXPECT_EQ(series.m_ppfParameters[0][0], 0.f);
    EXPECT_EQ(series.m_ppfParameters[3][1], 0.f);

    // Hovering names the operator's help key.
    p->listItemEntered(list->item(1));
    // The handler is called directly, without moving the mouse. The help key is the word "tooltip"
    // and the kernel name, translated in the catalogue's context; only the markup around it
    // differs between the forms.
    const QString wrap = GetParam() == BuildForm::Later ? "<H4><p>%1</p></H4><p></p>" : "<qt>%1</qt>";
    EXPECT_EQ(list->toolTip(), wrap.arg(op("tooltip MP_calcPixelFastHDRentropy")));
}

// Follows the link between the preset box, the operator list and the sliders in both directions: a
// preset sets the other two, and a change to either of them puts the preset back to index 0, the
// custom entry.
TEST_P(HDRPanelsTest, NewProjectSelectsEntropySoftAndChangesTurnThePresetCustom) {
    HDRMainWindow* w = open();
    HDROperatorDockWidget* p = ops();
    QComboBox* preset = p->PresetComboBox();
    QComboBox* smooth = p->SmoothingComboBox();
    // Of the indices used below, 2 and 4 belong to the entropy operator in row 1, and 6 to
    // luminance distance in row 2.
    EXPECT_EQ(preset->count(), 10); // the rows of the three listed operators
    // The panel is first moved away from the state expected after a new project, to another row
    // and another slider value. Otherwise the checks could pass without the action having done
    // anything.
    p->OperatorList()->setCurrentRow(2);
    p->Slider(1, 2)->SetValueF(0.9f);
    w->prepareExposureSeries(); // a document for the new project to drop
    w->newProjectAct->trigger();

    EXPECT_EQ(preset->currentIndex(), 4);
    EXPECT_EQ(preset->currentText(), panel("HDR Preset Entropie weich"));
    EXPECT_EQ(p->OperatorList()->currentRow(), 1);
    EXPECT_EQ(p->Slider(1, 2)->GetValueF(), 0.f);  // Entrauschung
    // The preset's fraction for this slider is 0.5, and the middle of -360 to 360 is 0.
    EXPECT_EQ(p->Slider(1, 3)->GetValueInt(), 0);  // Nacht-Tag in the middle
    EXPECT_EQ(p->Slider(1, 4)->GetValueF(), 0.5f); // Glättung
    EXPECT_EQ(smooth->currentText(), panel("weich"));
    EXPECT_EQ(p->SmoothingGroupBox()->title(), "Entropy smoothing");
    EXPECT_EQ(p->OperatorGroupBox()->title(), op("Entropie"));
    // Sliders moved by the preset itself must not count as a change by the user, or every preset
    // would turn custom the moment it is chosen.
    EXPECT_FALSE(p->IsChangedToPreset());

    // A moved slider turns the preset custom; moving it back to the table value does not restore it.
    userSets(p->Slider(1, 3), 0.25f);
    EXPECT_EQ(preset->currentIndex(), 0);
    userSets(p->Slider(1, 3), 0.5f);
    EXPECT_EQ(preset->currentIndex(), 0);
    // Choosing a preset sets operator and sliders; another operator turns it custom again.
    preset->setCurrentIndex(6); // LumDist scharf
    EXPECT_EQ(p->OperatorList()->currentRow(), 2);
    EXPECT_EQ(p->Slider(2, 1)->GetValueF(), 0.5f);
    EXPECT_EQ(p->Slider(2, 4)->GetValueF(), 0.f);
    EXPECT_EQ(smooth->currentText(), panel("scharf"));
    p->OperatorList()->setCurrentRow(1);
    EXPECT_EQ(preset->currentIndex(), 0);

    // Double-clicking an operator resets only its own sliders.
    preset->setCurrentIndex(2); // Entropie scharf: Glättung 0
    // A value on another operator that the double-click must leave alone. On the clicked operator
    // the smoothing goes from the preset's 0 back to its default of 0.5.
    p->Slider(2, 2)->SetValueF(0.7f);
    p->itemDoubleClicked(p->OperatorList()->item(1));
    EXPECT_EQ(p->Slider(1, 4)->GetValueF(), 0.5f);
    EXPECT_FLOAT_EQ(p->Slider(2, 2)->GetValueF(), 0.7f);
    EXPECT_EQ(preset->currentIndex(), 0); // the defaults differ from "scharf"

    // The list's context menu resets the operator under the mouse the same way.
    p->Slider(2, 2)->SetValueF(0.7f);
    QListWidget* list = p->OperatorList();
    list->show();
    const QPoint at = list->visualItemRect(list->item(2)).center();
    // The timer is set before the event is sent. sendEvent handles the event at once, and a menu
    // that runs its own event loop returns only when it is closed, so the choice has to be made
    // from inside that loop. The fatal assertions leave only this lambda, not the test.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        menu->actions()[0]->trigger();
        menu->close();
    });
    // visualItemRect gives viewport coordinates, so the event goes to the viewport and not to the
    // list itself; the list would take the position relative to its own frame.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    EXPECT_EQ(p->Slider(2, 2)->GetValueF(), 0.f);
    EXPECT_EQ(p->Slider(1, 4)->GetValueF(), 0.5f);
}

// The smoothing box is another way to set slot 4. An operator without a slider there leaves the
// box disabled with the custom entry alone.
TEST_P(HDRPanelsTest, SmoothingComboFollowsTheOperatorAndSetsGlaettung) {
    open();
    HDROperatorDockWidget* p = ops();
    QComboBox* smooth = p->SmoothingComboBox();
    p->OperatorList()->setCurrentRow(0);
    EXPECT_FALSE(smooth->isEnabled());
    EXPECT_EQ(smooth->count(), 1);
    EXPECT_EQ(smooth->currentText(), panel("individuell"));

    p->OperatorList()->setCurrentRow(1);
    // 0.3 matches none of the named steps the tests rely on, which are 0 for sharp, 0.5 for soft
    // and 0.75 for very soft, so the box has to show the custom entry.
    userSets(p->Slider(1, 4), 0.3f);
    EXPECT_TRUE(smooth->isEnabled());
    EXPECT_EQ(smooth->count(), 5);
    EXPECT_EQ(smooth->currentIndex(), 0);

    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        p->OperatorList()->setCurrentRow(row);
        // The preset is chosen before the spy exists, so its own signals are not counted. It also
        // gives the box a named preset to lose: the soft entropy preset has smoothing 0.5, and the
        // step chosen next is 0.75.
        p->PresetComboBox()->setCurrentIndex(row == 1 ? 4 : 8);
        QSignalSpy updated(p, &HDROperatorDockWidget::operatorUpdated);
        smooth->setCurrentIndex(4); // "sehr weich"
        EXPECT_EQ(updated.count(), 1);
        EXPECT_EQ(p->Slider(unsigned(row), 4)->GetValueF(), 0.75f);
        EXPECT_EQ(p->PresetComboBox()->currentIndex(), 0);
    }
}

TEST_P(HDRPanelsTest, DynamicRangeTextAndCompressionValue) {
    open();
    HDROperatorDockWidget* p = ops();
    QLabel* label = p->ContrastLabel();
    // A marker text: if the update wrote anything at all without a series, even an empty text, the
    // comparison below would notice.
    label->setText("unchanged");
    p->UpdateHDRContrastLabel();
    EXPECT_EQ(label->text(), "unchanged"); // no series
    // UpdateHDRContrastLabel takes no series, so the panel has to find this one by itself.
    // Constructing it is enough to make it the current series, although the window has opened no
    // document.
    CExposureSeries series;
    const QString prefix = panel("Dynamik:");
    // The stops are the base-2 logarithm of the range plus one: 1024 gives 10, 4 gives 2, and a
    // range of 0 gives 0 instead of minus infinity. The number is padded to five characters, hence
    // the blank before 0.00.
    const std::pair<float, const char*> cases[] = {
        {1023.f, " 1023:1 (10.00 EV)"}, {0.f, " 0:1 ( 0.00 EV)"}, {3.f, " 3:1 ( 2.00 EV)"}};
    for (const auto& [range, text] : cases) {
        series.m_fDynamicRange = range;
        p->UpdateHDRContrastLabel();
        EXPECT_EQ(label->text(), prefix + text);
    }
    // The compression value starts in the middle, feeds the merge and asks for a forced recalculation.
    EXPECT_EQ(CExposureSeries::CompressionValue(), 0.5f);
    QSignalSpy forced(p, &HDROperatorDockWidget::operatorUpdatedForced);
    userSets(p->CompressionSlider(), 0.8f);
    EXPECT_EQ(forced.count(), 1);
    EXPECT_FLOAT_EQ(CExposureSeries::CompressionValue(), 0.8f);
    // The compression value is static and would outlast this window, so the reset must reach the
    // value the merge reads and not just the slider.
    p->ResetAllValues();
    EXPECT_EQ(CExposureSeries::CompressionValue(), 0.5f);
    EXPECT_FALSE(p->CompressionSlider()->isVisibleTo(p));
    EXPECT_FALSE(p->PresetComboBox()->isVisibleTo(p));
}

// Checks which catalogue entries become rows and which parameters become sliders, then that a
// catalogue which cannot be parsed leaves an empty but working panel.
TEST_P(HDRPanelsTest, CatalogueRulesAndAMalformedCatalogue) {
    // A hand-written catalogue: a hidden operator, a later edition, a version that is no number, and a
    // parameter whose "order" lies outside its operator.
    const QString path = m_dir.filePath("HDROperators.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Three arg() calls fill the markers in order: visibility, order and the number in the name.
    // The bare percent sign of the unit is followed by a quote and is no marker, so it stays as it
    // is.
    const char* param = R"(<parameter visible="%1" order="%2" type="slider" style=" " tooltip="t" name="P%3"
        low="a" high="b" unit="%" min="0" max="100" default="0.4" grating="0.0"/>)";
    QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n";
    xml += "<operator visible=\"0\" version=\"0\" name=\"Hidden\" kernel=\"k0\">" +
           QString(param).arg("1").arg(0).arg(0) + "</operator>\n";
    // The three parameters take slots 0, 1 and 2 by their place in the operator, whatever their
    // "order" says. Slot 0 asks for place 7, slot 1 for place 0, and slot 2 is hidden, which
    // leaves one slider. The version "x" does not keep the operator out.
    xml += "<operator visible=\"1\" version=\"x\" name=\"First\" kernel=\"k1\">" +
           QString(param).arg("1").arg(7).arg(0) + QString(param).arg("1").arg(0).arg(1) +
           QString(param).arg("0").arg(1).arg(2) + "</operator>\n";
    // Version 100 is listed in neither form, while -3 in the next operator is.
    xml += "<operator visible=\"1\" version=\"100\" name=\"Later\" kernel=\"k2\">" +
           QString(param).arg("1").arg(0).arg(0) + "</operator>\n";
    xml += "<operator visible=\"1\" version=\"-3\" name=\"Second\" kernel=\"k3\">" +
           QString(param).arg("1").arg(0).arg(0) + "</operator>\n</operators>\n";
    file.write(xml.toUtf8());
    file.close();
    HDROperatorDockWidget::SetCatalogueFile(path);
    open();
    HDROperatorDockWidget* p = ops();
    ASSERT_EQ(p->OperatorList()->count(), 2);
    // Rows count listed operators only. The hidden first entry takes no row, so row 0, which is
    // also the first index of Slider(), is "k1".
    EXPECT_EQ(p->OperatorList()->item(0)->data(Qt::UserRole).toString(), "k1");
    EXPECT_EQ(p->OperatorList()->item(1)->data(Qt::UserRole).toString(), "k3");
    EXPECT_EQ(p->OperatorList()->height(), 54);
    p->OperatorList()->setCurrentRow(0);
    EXPECT_EQ(p->Slider(0, 0), nullptr); // order 7 of three parameters
    ASSERT_NE(p->Slider(0, 1), nullptr);
    EXPECT_EQ(p->Slider(0, 2), nullptr); // hidden
    EXPECT_FLOAT_EQ(p->Slider(0, 1)->GetValueF(), 0.4f);
    float block[10][256];
    p->GetParameterValues(&block[0][0]);
    // A parameter without a slider because of its order contributes 0, not its default of 0.4.
    EXPECT_EQ(block[0][0], 0.f);
    EXPECT_FLOAT_EQ(block[1][0], 0.4f);
    // The first window has to be gone before the second is built, since open() constructs the new
    // one before it releases the old.
    m_window.reset();

    // Broken XML: one line on standard output, an empty list, a panel that still works.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The fault is the parameter tag that is never closed. It stands on the fourth line of the
    // text, which is the line the message is expected to name.
    file.write("<?xml version=\"1.0\"?>\n<operators>\n<operator visible=\"1\" version=\"0\" name=\"A\" "
               "kernel=\"k\">\n"
               "<parameter visible=\"1\" </operator>\n");
    file.close();
    // The capture surrounds open() because the catalogue is read, and its error printed, while the
    // window is being built.
    testing::internal::CaptureStdout();
    open();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR in HDROperators.xml: "), std::string::npos) << out;
    EXPECT_NE(out.find(" at line 4 column "), std::string::npos) << out;
    p = ops();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->OperatorList()->count(), 0);
    EXPECT_TRUE(p->GetKernelName().isEmpty());
    // The block is reused, so a value is planted in it: with no operator at all GetParameterValues
    // must still clear the block instead of returning early.
    block[3][0] = 9.f;
    p->GetParameterValues(&block[0][0]);
    EXPECT_EQ(block[3][0], 0.f);
    // These calls have no result to compare. They must get by without an operator, a current row
    // or a list item.
    m_window->newProjectAct->trigger();
    p->itemDoubleClicked(nullptr);
    p->smoothingSelected(2);
    m_window->updateDockWidgets(HDRMainWindow::DOCK_OPERATOR);
    // The window is never shown, so isVisible() is false for its children. isVisibleTo() tells
    // whether the panel would appear together with the window.
    EXPECT_TRUE(p->isVisible() || p->isVisibleTo(m_window.get()));
}

// Saves the panels to a project file, checks the keys, moves the panels away from the saved state
// and loads it again. A last load from a file without keys shows the fallback values.
TEST_P(HDRPanelsTest, ProjectKeysRestoreOperatorSlidersCompressionAndWeightPreset) {
    open();
    HDROperatorDockWidget* p = ops();
    // IProject::Save and Load are called without naming a panel, so both docks must be registered
    // for their keys to be written and read.
    ASSERT_TRUE(p->IsRegistered());
    ASSERT_TRUE(exposures()->IsRegistered());
    p->OperatorList()->setCurrentRow(2);
    // Sliders of all three operators are set, though only row 2 is current, because the project
    // has to keep the values of the others as well.
    p->Slider(2, 1)->SetValueF(0.2f);
    p->Slider(1, 4)->SetValueF(0.75f);
    p->Slider(0, 2)->SetValueF(0.33f);
    p->CompressionSlider()->SetValueF(0.3f);
    p->PresetComboBox()->setCurrentIndex(0);
    exposures()->ResetPresetToIndex(3);
    const bool later = GetParam() == BuildForm::Later;
    ASSERT_EQ(p->DepthmapGroupBox() != nullptr, later);
    if (later) {
        EXPECT_FALSE(p->DepthmapGroupBox()->isVisibleTo(p));
        QSignalSpy forced(p, &HDROperatorDockWidget::operatorUpdatedForced);
        p->DepthmapInvertCheckBox()->click();
        userSets(p->DepthmapSmoothSlider(), 0.8f);
        EXPECT_EQ(forced.count(), 2);
        EXPECT_TRUE(p->IsDepthmapInverted());
    }
    const QString ini = m_dir.filePath("project.ini");
    {
        // The settings object lives in its own block so that its destructor writes the file before
        // the next block reads it.
        QSettings settings(ini, QSettings::IniFormat);
        IProject::Save(settings, m_dir.path());
    }
    {
        QSettings settings(ini, QSettings::IniFormat);
        EXPECT_EQ(settings.value("OperatorDock/Operator").toInt(), 2);
        EXPECT_EQ(settings.value("OperatorDock/Preset").toInt(), 0);
        // Operator row and parameter slot are written with four digits, and the value is the
        // slider's fraction. Slots without a slider get no key, as slot 0 below shows.
        EXPECT_FLOAT_EQ(settings.value("OperatorDock/Operator0002/Parameter0001").toFloat(), 0.2f);
        EXPECT_FLOAT_EQ(settings.value("OperatorDock/Operator0000/Parameter0002").toFloat(), 0.33f);
        EXPECT_FALSE(settings.contains("OperatorDock/Operator0000/Parameter0000"));
        EXPECT_FLOAT_EQ(settings.value("OperatorDock/Sigmoid").toFloat(), 0.3f);
        EXPECT_EQ(settings.value("ExposureDock/Preset").toInt(), 3);
        EXPECT_EQ(settings.contains("OperatorDock/DepthInverted"), later);
        EXPECT_EQ(settings.contains("OperatorDock/DepthSmooth"), later);
        // Written in both forms. For the form without a depth map this is a key from the other
        // program, and after loading IsDepthmapInverted() must still be false there.
        settings.setValue("OperatorDock/DepthInverted", true); // what the later form writes
    }
    if (later) {
        // Moved off the saved values by hand, so that the checks after loading prove that the file
        // brought them back.
        p->DepthmapInvertCheckBox()->setChecked(false);
        p->DepthmapSmoothSlider()->SetValueF(0.f);
    }
    m_window->prepareExposureSeries();
    m_window->newProjectAct->trigger();
    EXPECT_EQ(exposures()->PresetComboBox()->currentIndex(), 1);
    // Created after the new project so that only the load is watched. Loading sets many sliders,
    // and none of them may announce itself as a change by the user.
    QSignalSpy updated(p, &HDROperatorDockWidget::operatorUpdated);
    {
        QSettings settings(ini, QSettings::IniFormat);
        IProject::Load(settings, m_dir.path());
    }
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(p->OperatorList()->currentRow(), 2);
    EXPECT_FLOAT_EQ(p->Slider(2, 1)->GetValueF(), 0.2f);
    EXPECT_FLOAT_EQ(p->Slider(1, 4)->GetValueF(), 0.75f);
    EXPECT_FLOAT_EQ(p->Slider(0, 2)->GetValueF(), 0.33f);
    EXPECT_FLOAT_EQ(CExposureSeries::CompressionValue(), 0.3f);
    EXPECT_EQ(p->PresetComboBox()->currentIndex(), 0);
    EXPECT_EQ(exposures()->PresetComboBox()->currentIndex(), 3);
    EXPECT_EQ(p->IsDepthmapInverted(), later);
    if (later) {
        EXPECT_FLOAT_EQ(p->DepthmapSmoothSlider()->GetValueF(), 0.8f);
    }

    // A project without panel keys: sliders at their minimum, row 0, preset 0, compression centred.
    const QString empty = m_dir.filePath("empty.ini");
    // This file was never written, so every key falls back. An absent slider key counts as
    // fraction 0, which puts the night slider at -360 and not at its catalogue default of -180,
    // whereas compression and depth smoothing fall back to 0.5.
    QSettings settings(empty, QSettings::IniFormat);
    IProject::Load(settings, m_dir.path());
    EXPECT_EQ(p->OperatorList()->currentRow(), 0);
    EXPECT_EQ(p->Slider(1, 3)->GetValueInt(), -360);
    EXPECT_EQ(p->PresetComboBox()->currentIndex(), 0);
    EXPECT_EQ(CExposureSeries::CompressionValue(), 0.5f);
    EXPECT_EQ(exposures()->PresetComboBox()->currentIndex(), 0);
    EXPECT_FALSE(p->IsDepthmapInverted());
    if (later) {
        EXPECT_EQ(p->DepthmapSmoothSlider()->GetValueF(), 0.5f);
    }
}

// Runs one bracket through the exposure panel: what the rows show, how switching and weighting an
// exposure changes the merged picture, and what remains after an image is removed. The steps build
// on each other, so their order matters.
TEST_P(HDRPanelsTest, ExposurePanelShowsTheBracketAndItsChangesReachTheMerge) {
    HDRMainWindow* w = open();
    CExposureSeries* series = loadBracket();
    ASSERT_EQ(series->Exposures().size(), 3u);
    HDRExposureDockWidget* d = exposures();
    d->UpdateDisplay(series, false);
    w->updateDockWidgets(HDRMainWindow::DOCK_EXPOSURE);
    EXPECT_EQ(d->ShownRowCount(), 3u);
    EXPECT_EQ(d->StoredTitle(), QCoreApplication::translate("HDRExposureDockWidget",
                                                            "Belichtungsreihe mit %n Bild(ern)", nullptr, 3));
    EXPECT_TRUE(d->StoredTitle().contains('3'));
    int masters = 0;
    // The panel has more rows than the bracket has images. Rows beyond the third stay hidden, with
    // their weight slider at the neutral 0.5.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        HDRExposureGroupBox* row = d->Row(i);
        EXPECT_EQ(row->isHidden(), i >= 3);
        if (i >= 3) {
            EXPECT_EQ(row->WeightSlider()->GetValueF(), 0.5f);
            continue;
        }
        CExposure* e = series->Exposures()[size_t(i)];
        EXPECT_EQ(row->Exposure(), e);
        EXPECT_EQ(row->title(), e->GetFileName());
        EXPECT_TRUE(row->isChecked());
        EXPECT_FALSE(row->PictureLabel()->pixmap().isNull());
        EXPECT_FALSE(row->WeightmapLabel()->pixmap().isNull());
        // The master image shows its mark and has no delete button; every other image is the other
        // way round.
        EXPECT_EQ(row->MasterLabel()->isHidden(), !e->IsMaster());
        EXPECT_EQ(row->DeleteButton()->isHidden(), e->IsMaster());
        masters += e->IsMaster() ? 1 : 0;
    }
    EXPECT_EQ(masters, 1);
    QWidget* content = qobject_cast<QScrollArea*>(d->widget())->widget();
    // The layout settles in the event loop; measured earlier, the content could still have its old
    // height. Each shown row counts with its size hint and 20 pixels more.
    QApplication::processEvents();
    EXPECT_EQ(content->height(), 3 * (d->Row(0)->sizeHint().height() + 20));

    ops()->show();
    EXPECT_TRUE(apptest::saveScreenshot(d, "exposure_dock_" + form()));
    EXPECT_TRUE(apptest::saveScreenshot(ops(), "operator_dock_" + form()));
    // The whole content columns, whatever the window's height leaves visible.
    EXPECT_TRUE(apptest::saveScreenshot(content, "exposure_panel_" + form()));
    EXPECT_TRUE(apptest::saveScreenshot(qobject_cast<QScrollArea*>(ops()->widget())->widget(),
                                        "operator_panel_" + form()));
    EXPECT_TRUE(apptest::saveScreenshot(w, "mainwindow_hdr_stage_" + form()));

    // A pictures-only refresh keeps titles, check states and slider values.
    CExposure* first = series->Exposures()[0];
    const float weight = first->GetGlobalWeight();
    // The weight is changed behind the panel's back. With true as the second argument
    // UpdateDisplay may renew the pictures only, so the slider must keep the old value. The weight
    // is then put back, since the merges below are compared with each other.
    first->SetGlobalWeight(0.9f);
    d->UpdateDisplay(series, true);
    EXPECT_FLOAT_EQ(d->Row(0)->WeightSlider()->GetValueF(), weight);
    EXPECT_EQ(d->Row(0)->title(), first->GetFileName());
    first->SetGlobalWeight(weight);

    // Switching an exposure off changes the merge, back on restores it bit for bit.
    const std::vector<uint16_t> all = merged();
    HDRExposureGroupBox* row = d->Row(2);
    CExposure* e = row->Exposure();
    QSignalSpy activated(row, &HDRExposureGroupBox::activateExposure);
    clickCheck(row);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_FALSE(e->IsActive());
    EXPECT_FALSE(row->WeightSlider()->isEnabled());
    EXPECT_NE(merged(), all);
    clickCheck(row);
    EXPECT_EQ(activated.count(), 2);
    EXPECT_TRUE(e->IsActive());
    EXPECT_EQ(merged(), all);

    // A weight change is reported once, turns the weight preset custom and changes the merge.
    QSignalSpy weighed(row, &HDRExposureGroupBox::globalWeightChanged);
    userSets(row->WeightSlider(), 0.2f);
    // Fatal, because the next check reads the first recorded signal, which exists only if one was
    // sent. Its second argument is the new weight.
    ASSERT_EQ(weighed.count(), 1);
    EXPECT_FLOAT_EQ(weighed.at(0).at(1).toFloat(), 0.2f);
    EXPECT_FLOAT_EQ(e->GetGlobalWeight(), 0.2f);
    EXPECT_EQ(d->PresetComboBox()->currentIndex(), 0);
    EXPECT_NE(merged(), all);

    // The last active image stays active.
    clickCheck(d->Row(0));
    clickCheck(d->Row(1));
    // By now rows 0 and 1 are off and this row holds the only active image. A refused click sends
    // no signal and leaves the box checked, so panel and series still agree.
    QSignalSpy last(row, &HDRExposureGroupBox::activateExposure);
    clickCheck(row);
    EXPECT_EQ(last.count(), 0);
    EXPECT_TRUE(row->isChecked());
    EXPECT_EQ(series->GetNumActive(), 1);

    // A label click selects one label at most; a series that lost an image hides its row.
    QTest::mouseClick(d->Row(1)->PictureLabel(), Qt::LeftButton);
    // The selection moves from a picture in one row to a weight map in another, so the rule of one
    // selected label covers both kinds of label in all rows, and the row's own mark moves with it.
    QTest::mouseClick(row->WeightmapLabel(), Qt::LeftButton);
    EXPECT_FALSE(d->Row(1)->PictureLabel()->IsChecked());
    EXPECT_TRUE(row->WeightmapLabel()->IsChecked());
    EXPECT_TRUE(row->m_bSelected);
    EXPECT_FALSE(d->Row(1)->m_bSelected);
    // Removes an image that is not the master, whichever of the first two rows holds it. Rows are
    // filled from the front, so it is the third row that becomes empty either way.
    series->Remove(d->Row(1)->Exposure() == series->GetMaster() ? d->Row(0)->Exposure()
                                                                : d->Row(1)->Exposure(),
                   true, false);
    d->UpdateDisplay(series, false);
    EXPECT_TRUE(d->Row(2)->isHidden());
    EXPECT_EQ(d->ShownRowCount(), 2u);
    d->UpdateDisplay(nullptr, false);
    EXPECT_TRUE(d->Row(0)->isHidden());
    EXPECT_EQ(d->StoredTitle(), tx("HDRExposureDockWidget", "Belichtungsreihe"));
}

namespace {
/// Largest difference of grey between any pixel and the most frequent grey (the field's background).
int greyContrast(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int count[256] = {};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++count[qGray(image.pixel(x, y))];
    // On a tie max_element returns the first, and so the darker, grey. Black text on a field of
    // grey 240 gives a contrast of 240; an empty or single-coloured picture gives 0 and fails the
    // caller's limit.
    const int background = int(std::max_element(count, count + 256) - count);
    int contrast = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            contrast = std::max(contrast, std::abs(qGray(image.pixel(x, y)) - background));
    return contrast;
}
} // namespace

// Checks the drawn result and not just the values: titles must not be covered by child widgets,
// and slider numbers must stand out from their field. The window is really shown, since geometry
// and colours are final only after layout and styling.
TEST_P(HDRPanelsTest, PanelTitlesAndSliderValuesStandClearOfTheirSurroundings) {
    HDRMainWindow* w = open();
    ASSERT_NE(loadBracket(), nullptr);
    w->updateDockWidgets(HDRMainWindow::DOCK_EXPOSURE);
    w->show();
    ops()->show();
    QApplication::processEvents();

    // No child of a titled box may lie over its title: the lower part of the letters would be hidden.
    int titled = 0;
    for (QWidget* dock : {static_cast<QWidget*>(exposures()), static_cast<QWidget*>(ops())})
        for (QGroupBox* box : dock->findChildren<QGroupBox*>()) {
            if (!box->isVisibleTo(w) || box->title().isEmpty())
                continue;
            SCOPED_TRACE(box->title().toStdString());
            ++titled;
            // The style option is filled by hand because QGroupBox keeps its own initStyleOption
            // protected. The check box has to be among the sub-controls, as it takes room beside
            // the label and shifts the title.
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (box->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            option.lineWidth = 1;
            const QRect title =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // An empty title rectangle would intersect nothing and let every child pass, so its
            // height is checked first.
            ASSERT_GE(title.height(), box->fontMetrics().height());
            // Direct children only: their geometry is in the box's coordinates, like the title
            // rectangle, while that of deeper widgets is relative to their own parents.
            for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisibleTo(box)) {
                    EXPECT_FALSE(child->geometry().intersects(title))
                        << child->metaObject()->className() << " " << child->objectName().toStdString();
                }
            }
        }
    EXPECT_GE(titled, 4); // three exposure rows and the operator's boxes

    // The value of every slider stands out from its field as clearly as the surrounding texts do.
    int sliders = 0;
    for (QWidget* dock : {static_cast<QWidget*>(exposures()), static_cast<QWidget*>(ops())})
        for (HDRSlider* slider : dock->findChildren<HDRSlider*>()) {
            // Disabled sliders are left out because their text is drawn pale on purpose, and
            // sliders without a visible number field have nothing to measure.
            if (!slider->isVisibleTo(w) || !slider->SpinBox() || !slider->SpinBox()->isVisibleTo(w) ||
                !slider->isEnabled())
                continue;
            ++sliders;
            QSpinBox* field = slider->SpinBox();
            // Two pixels are cut off each side so that the field's frame cannot pass for the
            // contrast of the digits.
            EXPECT_GT(greyContrast(field->grab(field->rect().adjusted(2, 2, -2, -2)).toImage()), 90)
                << "slider " << sliders;
            EXPECT_GE(field->height(), field->fontMetrics().height());
        }
    // Makes sure the loop really measured something; with every slider skipped, the checks inside
    // it would pass unseen.
    EXPECT_GE(sliders, 6);
    EXPECT_TRUE(apptest::saveScreenshot(exposures(), "exposure_dock_legible_" + form()));
    EXPECT_TRUE(apptest::saveScreenshot(ops(), "operator_dock_legible_" + form()));
}

TEST_P(HDRPanelsTest, ThumbnailLabelSelectionRules) {
    open();
    struct SCase {
        bool checkable, stay, ignore;
        bool afterFirst, afterSecond;
        int clicks;
    };
    // In order: a plain label toggles with each click, a staying one remains checked after the
    // second, one that cannot be checked still reports both clicks, and an ignoring one neither
    // changes nor reports.
    const SCase cases[] = {{true, false, false, true, false, 2},
                           {true, true, false, true, true, 2},
                           {false, false, false, false, false, 2},
                           {true, false, true, false, false, 0}};
    for (const SCase& c : cases) {
        HDRExposureLabel label;
        label.m_bCheckable = c.checkable;
        label.m_bStayChecked = c.stay;
        label.m_bIgnoreClick = c.ignore;
        const QString before = label.styleSheet();
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(label.IsChecked(), c.afterFirst);
        if (c.afterFirst) {
            EXPECT_TRUE(label.styleSheet().contains("border-width: 2px"));
        }
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(label.IsChecked(), c.afterSecond);
        EXPECT_EQ(clicked.count(), c.clicks);
        if (!c.checkable || c.ignore) {
            EXPECT_EQ(label.styleSheet(), before);
        }
    }
    HDRExposureLabel tile;
    // The configured width applies to the selected state only; unselected, the border goes back to
    // 1. No "STYLE_" marker may be left in the finished style sheet.
    tile.m_uiSelectedBorderWidth = 3;
    tile.UpdateStyle(true);
    EXPECT_TRUE(tile.styleSheet().contains("border-width: 3px"));
    tile.UpdateStyle(false);
    EXPECT_TRUE(tile.styleSheet().contains("border-width: 1px"));
    EXPECT_FALSE(tile.styleSheet().contains("STYLE_"));
    EXPECT_EQ(tile.size(), QSize(104, 60));
}

// The later form's "Tiefenkarte invertieren" reaches the merge of a focus stack: where no image is sharp
// enough to win, the last image is taken, and with the box checked the first one instead.
TEST_P(HDRPanelsTest, DepthMapInversionTurnsTheFocusStacksBaseImage) {
    if (GetParam() != BuildForm::Later) {
        EXPECT_EQ(open()->m_pHDROperatorDock->DepthmapInvertCheckBox(), nullptr) << "no depth map";
        return;
    }
    // The shipped catalogue with its focus stack offered to this edition.
    QFile shipped(":/operators/later/HDROperators.xml");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(shipped.readAll());
    // Asserted before the replacement, because replace() does nothing when the text is not found,
    // and the test would then fail later for an unclear reason. Version 0 gets the operator past
    // the filter and makes it the fourth row.
    const QString stack = "version=\"400\" name=\"Focus Stacking Lin\"";
    ASSERT_TRUE(xml.contains(stack));
    xml.replace(stack, "version=\"0\" name=\"Focus Stacking Lin\"");
    const QString path = m_dir.filePath("HDROperators.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml.toUtf8());
    file.close();
    HDROperatorDockWidget::SetCatalogueFile(path);
    open();
    CExposureSeries* series = loadBracket();
    ASSERT_EQ(series->Exposures().size(), 3u);
    QListWidget* list = ops()->OperatorList();
    ASSERT_EQ(list->count(), 4);
    ASSERT_EQ(list->item(3)->data(Qt::UserRole).toString(), "MP_calcPixelHDRfocusstacklin");
    list->setCurrentRow(3); // the user's choice merges the stack
    ASSERT_EQ(series->m_sKernelName, "MP_calcPixelHDRfocusstacklin");

    // Pixels where the first and where the last merged image hold (nearly) the whole weight.
    const size_t n = size_t(series->GetPreviewWidth()) * size_t(series->GetPreviewHeight());
    // Reads the weight maps that the latest merge left behind and starts no merge itself, so it
    // has to be called after the merge it is meant to judge. The limit of 60000 is about 92 % of
    // the largest 16-bit value.
    const auto taken = [&] {
        const std::vector<CExposure*> images = series->MergeExposures();
        std::pair<size_t, size_t> counts{0, 0};
        for (size_t i = 0; i < n; ++i) {
            counts.first += images.front()->GetPreviewWeightmap()[i] > 60000;
            counts.second += images.back()->GetPreviewWeightmap()[i] > 60000;
        }
        return counts;
    };
    const std::vector<uint16_t> plain = merged();
    const auto lastBase = taken();
    // The limits are shares of the preview's pixels: under 1 % may go to the first image, and more
    // than 5 % must go to the last.
    EXPECT_LT(lastBase.first, n / 100);
    EXPECT_GT(lastBase.second, n / 20);

    QSignalSpy forced(ops(), &HDROperatorDockWidget::operatorUpdatedForced);
    ops()->DepthmapInvertCheckBox()->click();
    EXPECT_EQ(forced.count(), 1);
    // No merge is requested between the click and this count, so the changed weights prove that
    // the forced update itself merged again. Now the first image must hold over 4 % of the pixels,
    // and the last less than half of its former share.
    const auto firstBase = taken();
    EXPECT_GT(firstBase.first, n / 25);
    EXPECT_LT(firstBase.second, lastBase.second / 2);
    EXPECT_NE(merged(), plain);

    ops()->DepthmapInvertCheckBox()->click();
    EXPECT_EQ(merged(), plain) << "unchecked, the last image is the base again";
}

// The suffix names the form in the test's name, such as
// BothForms/HDRPanelsTest.ThumbnailLabelSelectionRules/Later, so that a failure shows at once
// which form it concerns.
INSTANTIATE_TEST_SUITE_P(BothForms, HDRPanelsTest, ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& form) {
                             return form.param == BuildForm::Later ? "Later" : "Vantrel";
                         });
