// The expert-mode panel through the real main window: its catalogue (shipped and small files of the
// test's own), the category filters, the stack of the current preset with its commands, parameter edits
// through every kind of widget, and the panel's project keys.
#include "document_fixture.h"

#include "hdrcollapsible.h"
#include "hdrgeometrypainter.h"
#include "hdrimagepreview.h"
#include "hdrtextureselector.h"
#include "options.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrppcatalogue.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "ppassistant_emotion.h"
#include "ppassistant_filmtype.h"
#include "ppassistant_greyscale.h"
#include "ppassistant_lightingmood.h"
#include "ppassistant_optimizer.h"
#include "ppassistant_stencil.h"
#include "ppassistant_structure.h"
#include "ppwebanimation.h"
#include "ui_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>

using uitest::DocumentTest;

namespace {

QString ppText(const char* text) { return QCoreApplication::translate("PPOperators.xml", text); }
QString panelText(const char* text) { return QCoreApplication::translate("HDRPostProcessingDockWidget", text); }

QStringList texts(const QListWidget* list) {
    QStringList out;
    for (int r = 0; r < list->count(); ++r)
        out << list->item(r)->text();
    return out;
}

QString collapsibleHeader(QWidget* group) {
    // the bold header label is the collapsible's first label with text
    for (QLabel* label : group->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            return label->text();
    return QString();
}

QString g_chosen;
[[maybe_unused]] QStringList choose(SFileDialogRequest&) { return QStringList{g_chosen}; }

class PostProcessingPanelTest : public DocumentTest {
  protected:
    void TearDown() override {
        HDRPostProcessingDockWidget::SetCatalogueFile(QString());
        DocumentTest::TearDown();
        CPostProcessing::DeleteBuffer();
    }
    HDRPostProcessingDockWidget* panel() const { return m_pWindow->m_pPostProcessingDockWidget; }
    /// The bracket loaded, the expert dock on show and the named built-in preset chosen by its tile.
    CPostProcessing* choosePreset(const QString& file) {
        if (!m_pWindow) {
            open()->loadExposureLatitude(writeBracketOf(uitest::hueStripScene(480, 360), "bracket"));
            m_pWindow->resize(1400, 1000);
            m_pWindow->show();
        }
        HDRPresetGroupBox* tile = presetTile(file);
        if (!tile)
            return nullptr;
        QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
        m_pWindow->highlightPostProcessingDockWidget();
        QCoreApplication::processEvents();
        return tile->m_pPostProcessing;
    }
    /// A catalogue whose sharpening has a texture slider and a mask parameter, bound to a built-in preset
    /// chosen by its tile.
    CPostProcessing* chooseTextureAndMaskPreset() {
        HDRPostProcessingDockWidget::SetCatalogueFile(writeCatalogue(
            "<operator visible=\"1\" version=\"0\" name=\"Tonemapping\" kernel=\"MP_calcPixelTMmeanlog\" "
            "type=\"tonemapping\"><slider visible=\"1\" version=\"0\" name=\"Radius\" min=\"1\" max=\"500\" "
            "default=\"0.5\"/></operator>\n"
            "<operator visible=\"1\" version=\"0\" name=\"Schärfen\" kernel=\"MP_calcPixelSharpen\" "
            "type=\"enhance\">"
            "<slider visible=\"1\" version=\"0\" name=\"Textur\" min=\"0\" max=\"7\" default=\"0.1\" "
            "hastexture=\"1\"/><geometry visible=\"1\" version=\"0\" name=\"Masken\"/></operator>\n"));
        // the first built-in look that sharpens; the look's filters this catalogue does not have are left out
        // as it is read: the sharpening's row
        CPostProcessing* preset = choosePreset("pp_v0_01_natural_balanced.ini");
        HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
        for (int i = 0; i < dock->GetPresetCount(); ++i) {
            QFile file(dock->GetPresetGroupBox(unsigned(i))->m_pPostProcessing->GetSettingsPath());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("Kernel=MP_calcPixelSharpen\n")) {
                preset = choosePreset(QFileInfo(file.fileName()).fileName());
                break;
            }
        }
        m_iSharpening = -1;
        for (int i = 0; preset && i < preset->m_Operators.size(); ++i)
            if (preset->m_Operators[i].kernel == "MP_calcPixelSharpen")
                m_iSharpening = i;
        return m_iSharpening >= 0 ? preset : nullptr;
    }
    int m_iSharpening = -1; ///< the sharpening's row in the look chooseTextureAndMaskPreset chose
    void screenshot(const QString& name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(apptest::saveScreenshot(panel(), "ppanel_" + name + "_" + formName()));
    }
    /// Opens a list's context menu over an item (or empty space) and chooses the action, as the user does.
    static void chooseFromMenu(QListWidget* list, QListWidgetItem* item, QAction* action, bool offered = true) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            seen = menu->actions().contains(action);
            menu->close();
            if (seen || !offered)
                action->trigger();
        });
        const QPoint at = item ? list->visualItemRect(item).center() : QPoint(4, list->viewport()->height() - 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &event);
        EXPECT_EQ(seen, offered) << action->text().toStdString();
    }
    /// Clicks a stack row's check box.
    static void clickCheckBox(QListWidget* list, int row) {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualItemRect(list->item(row));
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    }
    QVector<bool> checks() const {
        QVector<bool> out;
        for (int r = 0; r < panel()->StackList()->count(); ++r)
            out << (panel()->StackList()->item(r)->checkState() == Qt::Checked);
        return out;
    }
    QString writeCatalogue(const QString& body) {
        const QString path = m_dir.filePath("catalogue.xml");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n" + body.toUtf8() + "</operators>\n");
        return path;
    }
};

// ---------------------------------------------------------------------------------------------------------

TEST_P(PostProcessingPanelTest, ShippedCatalogueListsItsTwentyTwoOperatorsInTypeBlocks) {
    const bool later = GetParam() == lumivo::BuildForm::Later;
    QString error;
    const QVector<SPPCatalogueOperator> file =
        ReadPPCatalogue(later ? ":/operators/later/PPOperators.xml" : ":/operators/PPOperators.xml", &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(file.size(), later ? 150 : 131);

    open();
    HDRPostProcessingDockWidget* p = panel();
    // the lists offer the 22 admitted operators; the others of the file get their entries after them
    // when a preset holds them
    ASSERT_EQ(p->AdmittedCount(), 22);
    ASSERT_GE(p->Catalogue().size(), 22);
    EXPECT_EQ(p->PageStack()->count(), p->Catalogue().size());
    EXPECT_EQ(p->Catalogue()[0].kernel, "MP_calcPixelTMfattal");
    EXPECT_EQ(p->Catalogue()[0].id, quint32(qHash(QStringLiteral("MP_calcPixelTMfattal"))));
    EXPECT_EQ(texts(p->TonemappingList()), QStringList({ppText("Tonemapping Fattal"), ppText("Tonemapping Mittelwert")}));
    EXPECT_EQ(p->TonemappingList()->height(), 69);
    EXPECT_EQ(collapsibleHeader(p->TonemappingCollapsible()), panelText("Tonemapping") + " (2)");
    EXPECT_EQ(collapsibleHeader(p->FilterCollapsible()), panelText("Post-Processing Filter") + " (20/20)");

    // one block per type in the order the types first appear, each sorted by its shown names
    const QVector<QStringList> blocks = {
        {"Entrauschen", "Entrauschen (Median)", "Kantenverstärker", "Schärfen"},
        {"Linsenkorrektur"},
        {"automatischer Schwarz/Weißpunkt", "Gradationskurve", "Graustufenumwandlung", "Helligkeit Kontrast Gamma",
         "Local Contrast", "Vignettierung", "Weicher Kontrast"},
        {"chromatische Aberrationen korrigieren", "Farbleuchtkraft", "Farbton Sättigung Belichtung",
         "manueller Weißabgleich", "Sepia Tönung"},
        {"Bildleuchten", "kantenerhaltende Weichzeichnung"},
        {"Rahmen"}};
    QStringList expected;
    for (const QStringList& block : blocks) {
        QStringList shown;
        for (const QString& name : block)
            shown << ppText(name.toUtf8().constData());
        std::sort(shown.begin(), shown.end(), [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
        expected << shown;
    }
    EXPECT_EQ(texts(p->PostProcessList()), expected);

    // the hidden first slider of the chromatic aberration still stands in row 0
    for (int i = 0; i < p->Catalogue().size(); ++i)
        if (p->Catalogue()[i].kernel == "MP_calcPixelChromaticAberration") {
            const auto& sliders = p->ParameterSet(i).sliders;
            ASSERT_EQ(sliders.size(), 2);
            EXPECT_FALSE(sliders[0]->isVisibleTo(p->PageStack()->widget(i)));
            EXPECT_FALSE(sliders[0]->isEnabled());
            EXPECT_TRUE(sliders[1]->isVisibleTo(p->PageStack()->widget(i)));
        }
    // every admitted page's blend combo: 38 rows, identifier 31 at row 15
    for (int i = 0; i < p->AdmittedCount(); ++i) {
        const auto& combos = p->ParameterSet(i).blendModes;
        ASSERT_EQ(combos.size(), 1) << i;
        EXPECT_EQ(combos[0]->count(), 38);
        EXPECT_EQ(combos[0]->findData(31), 15);
        EXPECT_EQ(combos[0]->itemText(15), panelText("Blendmode Invers Addieren"));
    }
}

TEST_P(PostProcessingPanelTest, CategoryButtonsAndThePanoramaFilterCountTheVisibleItems) {
    open();
    HDRPostProcessingDockWidget* p = panel();
    const auto header = [&] { return collapsibleHeader(p->FilterCollapsible()); };
    const QString prefix = panelText("Post-Processing Filter");
    struct SCase {
        int button;
        const char* count;
    };
    const SCase cases[] = {
        {HDRPostProcessingDockWidget::FILTER_PANORAMA, " (17/20)"}, // the three without "pano"
        {HDRPostProcessingDockWidget::FILTER_ALL, " (17/20)"},      // all categories: the panorama filter stays
        {HDRPostProcessingDockWidget::FILTER_PANORAMA, " (20/20)"},
        {HDRPostProcessingDockWidget::FILTER_EXPOSURE, " (13/20)"},
        {HDRPostProcessingDockWidget::FILTER_EXPOSURE, " (20/20)"},
        {HDRPostProcessingDockWidget::FILTER_NONE, " (0/20)"},
        {HDRPostProcessingDockWidget::FILTER_ARTISTIC, " (1/20)"},
    };
    for (const SCase& c : cases) {
        p->FilterButton(c.button)->click();
        EXPECT_EQ(header(), prefix + c.count) << c.button;
    }
    // the context menu's commands click the same buttons
    chooseFromMenu(p->PostProcessList(), nullptr, p->PostProcessList()->FilterAction(HDRPostProcessListWidget::ALL));
    EXPECT_EQ(header(), prefix + " (20/20)");
    chooseFromMenu(p->PostProcessList(), p->PostProcessList()->item(0), p->PostProcessList()->AddAction());
    EXPECT_EQ(p->StackList()->count(), 0) << "adding from the catalogue does nothing";
}

TEST_P(PostProcessingPanelTest, OwnCatalogueAdmitsByVisibleAndVersionAndKeepsTheArraysInStep) {
    QString sliders;
    for (int i = 0; i < 11; ++i)
        sliders += QString("<slider visible=\"1\" version=\"0\" name=\"S%1\" min=\"0\" max=\"100\" default=\"0.5\"/>").arg(i);
    const QString path = writeCatalogue(
        "<operator visible=\"1\" version=\"\" name=\"Alpha\" kernel=\"MP_calcPixelTMfattal\" type=\"tonemapping\" pano=\"1\">"
        "<slider visible=\"1\" version=\"0\" name=\"Radius\" min=\"-180\" max=\"180\" default=\"0.5\"/><combo/></operator>\n"
        "<operator visible=\"1\" version=\"4\" name=\"Later\" kernel=\"MP_calcPixelTMintense\" type=\"enhance\"/>\n"
        "<operator visible=\"1\" version=\"x\" name=\"Beta\" kernel=\"MP_calcPixelSharpen\" type=\"enhance\">"
        "<slider visible=\"1\" version=\"1\" name=\"Hidden\" min=\"0\" max=\"100\" default=\"0.65\"/></operator>\n"
        "<!-- a comment between operators -->\n"
        "<operator visible=\"0\" version=\"0\" name=\"Spiegelung horizontal\" kernel=\"MP_calcPixelXFlip\" type=\"geometry\"/>\n"
        "<operator visible=\"1\" version=\"0\" name=\"Beta\" kernel=\"MP_calcPixelDeNoiseAverage\" type=\"enhance\"/>\n"
        "<operator visible=\"1\" version=\"0\" name=\"Gamma\" kernel=\"MP_calcPixelBasicTools\" type=\"Tonemapping\"/>\n"
        "<operator visible=\"1\" version=\"0\" name=\"Many\" kernel=\"MP_calcPixelGreyscale\" type=\"exposure\">" +
        sliders + "</operator>\n");
    HDRPostProcessingDockWidget::SetCatalogueFile(path);
    open();
    HDRPostProcessingDockWidget* p = panel();
    ASSERT_EQ(p->AdmittedCount(), 5); // Alpha, Beta (version "x"), Beta, Gamma, Many
    ASSERT_EQ(p->Catalogue().size(), 5);
    EXPECT_EQ(p->PageStack()->count(), 5);
    EXPECT_EQ(texts(p->TonemappingList()), QStringList({"Alpha"}));
    // the second "Beta" is never listed; "Tonemapping" with a capital is a block of its own
    EXPECT_EQ(texts(p->PostProcessList()), QStringList({"Beta", "Gamma", "Many"}));
    EXPECT_EQ(p->PostProcessList()->item(0)->data(Qt::UserRole).toUInt(), quint32(qHash(QStringLiteral("MP_calcPixelSharpen"))));
    // sliders: a range around zero starts at its middle; a parameter of a later version is hidden and off
    const HDRSlider* radius = p->ParameterSet(0).sliders.value(0);
    ASSERT_TRUE(radius);
    EXPECT_EQ(radius->GetValueInt(), 0);
    EXPECT_EQ(radius->GetCenterValueInt(), 0);
    const HDRSlider* hidden = p->ParameterSet(1).sliders.value(0);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->GetValueInt(), 65);
    EXPECT_FALSE(hidden->isEnabled());
    EXPECT_FALSE(hidden->isVisibleTo(p->PageStack()->widget(1)));
    // the kernel record has ten rows: an eleventh parameter has no widget and no row
    EXPECT_EQ(p->ParameterSet(4).sliders.size(), 10);
    // an operator without parameters says so on its page
    bool none = false;
    for (QLabel* label : p->PageStack()->widget(2)->findChildren<QLabel*>())
        none = none || label->text() == panelText("keine Parameter verfügbar");
    EXPECT_TRUE(none);
}

TEST_P(PostProcessingPanelTest, BrokenCatalogueLeavesAnEmptyCatalogueAndAWorkingPanel) {
    const QString path = writeCatalogue("<operator visible=\"1\" version=\"0\" name=\"Alpha\" kernel=\"MP_calcPixelTMfattal\""
                                        " type=\"tonemapping\"><slider visible=\"1\"</operator>\n");
    HDRPostProcessingDockWidget::SetCatalogueFile(path);
    testing::internal::CaptureStdout();
    open();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR in PPOperators.xml: "), std::string::npos);
    EXPECT_NE(out.find(" at line 3 column "), std::string::npos) << out;
    HDRPostProcessingDockWidget* p = panel();
    EXPECT_TRUE(p->Catalogue().isEmpty());
    EXPECT_EQ(p->PageStack()->count(), 0);
    EXPECT_EQ(p->TonemappingList()->height(), 69);
    // a preset bound to the empty catalogue shows its operators by kernel and offers nothing to edit
    CPostProcessing* preset = choosePreset("pp_v0_01_natural_balanced.ini");
    ASSERT_TRUE(preset);
    ASSERT_EQ(p->StackList()->count(), preset->m_Operators.size());
    EXPECT_EQ(p->StackList()->item(1)->text(), "TMmeanlog");
    EXPECT_FALSE(p->PageStack()->isVisible());
    QSignalSpy requests(p, &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    clickCheckBox(p->StackList(), 1);
    EXPECT_EQ(requests.count(), 1);
    EXPECT_FALSE(preset->m_Operators[1].bActive);
    screenshot("empty_catalogue");
}

TEST_P(PostProcessingPanelTest, OpeningABracketShowsTheStackOfThePresetItApplies) {
    open()->loadExposureLatitude(writeBracket());
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    CPostProcessing* applied = m_pWindow->m_pCurrentPostProcessing;
    ASSERT_TRUE(applied);
    EXPECT_EQ(panel()->CurrentPostProcessing(), applied);
    EXPECT_EQ(panel()->StackList()->count(), applied->m_Operators.size());
}

TEST_P(PostProcessingPanelTest, ChosenPresetFillsTheStackAndEachCheckBoxRecalculatesOnce) {
    CPostProcessing* preset = choosePreset("pp_v0_10_monochrome_dramatic.ini");
    ASSERT_TRUE(preset);
    HDRPostProcessingDockWidget* p = panel();
    _QListWidget* stack = p->StackList();
    EXPECT_EQ(p->CurrentPostProcessing(), preset);
    ASSERT_EQ(stack->count(), 8);
    EXPECT_EQ(texts(stack),
              QStringList({ppText("Entrauschen"), ppText("kantenerhaltende Weichzeichnung"),
                           ppText("kantenerhaltende Weichzeichnung"), ppText("Tonemapping Fattal"),
                           ppText("Local Contrast"), ppText("Schärfen"), ppText("Graustufenumwandlung"),
                           ppText("Helligkeit Kontrast Gamma")}));
    EXPECT_EQ(p->ChoosenFilterGroupBox()->title(), panelText("gewählte Filter") + " (8/8)");
    EXPECT_TRUE(p->windowTitle().contains(preset->GetDisplayName()));
    EXPECT_TRUE(p->PageStack()->isVisible());
    screenshot("stack");

    QSignalSpy requests(p, &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    const QImage before = shown();
    clickCheckBox(stack, 6); // the grey-scale conversion off: colour comes back
    EXPECT_EQ(requests.count(), 1);
    EXPECT_FALSE(preset->m_Operators[6].bActive);
    EXPECT_EQ(p->ChoosenFilterGroupBox()->title(), panelText("gewählte Filter") + " (7/8)");
    EXPECT_NE(shown(), before) << "the result follows the check box";
    clickCheckBox(stack, 6);
    EXPECT_EQ(requests.count(), 2);
    EXPECT_TRUE(preset->m_Operators[6].bActive);
    EXPECT_EQ(shown(), before);
    // a row's text changing is no toggle
    stack->item(0)->setText("x");
    EXPECT_EQ(requests.count(), 2);
}

TEST_P(PostProcessingPanelTest, StackCommandsSwitchRowsAndTellTheWindowAsTheirTableSays) {
    CPostProcessing* preset = choosePreset("pp_v0_10_monochrome_dramatic.ini");
    ASSERT_TRUE(preset);
    HDRPostProcessingDockWidget* p = panel();
    _QListWidget* stack = p->StackList();
    QSignalSpy requests(p, &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    using A = _QListWidget;
    struct SCase {
        A::EAction action;
        int row;      // the row the menu opens over (-1: empty space) and that is selected
        bool offered; // in the menu
        QVector<bool> checks;
        int requests;
    };
    const SCase cases[] = {
        {A::ALL_DEACTIVATE, -1, true, {false, false, false, false, false, false, false, false}, 1},
        {A::ACTIVATE, 1, true, {false, true, false, false, false, false, false, false}, 1},
        {A::ALL_TOGGLE, 2, true, {true, true, true, false, false, false, false, false}, 1},
        {A::ALL_SINGLE, 3, true, {false, false, false, true, false, false, false, false}, 1},
        {A::DEACTIVATE, 3, true, {false, false, false, false, false, false, false, false}, 1},
        {A::ALL_ACTIVATE, -1, true, {true, true, true, true, true, true, true, true}, 1},
        {A::ALL_ACTIVATE, -1, true, {true, true, true, true, true, true, true, true}, 1}, // nothing to change: still one request
        {A::COPY, 1, false, {true, true, true, true, true, true, true, true}, 0},
        {A::REMOVE, 1, false, {true, true, true, true, true, true, true, true}, 0},
    };
    for (const SCase& c : cases) {
        if (c.row >= 0)
            stack->setCurrentRow(c.row);
        requests.clear();
        chooseFromMenu(stack, c.row >= 0 ? stack->item(c.row) : nullptr, stack->Action(c.action), c.offered);
        EXPECT_EQ(checks(), c.checks) << c.action;
        EXPECT_EQ(requests.count(), c.requests) << c.action;
        for (int r = 0; r < c.checks.size(); ++r)
            EXPECT_EQ(preset->m_Operators[r].bActive, c.checks[r]) << c.action << " row " << r;
    }
    EXPECT_EQ(stack->count(), 8) << "copy and remove are not commands of this panel";
    // a double click on a row or a catalogue item changes nothing either
    QTest::mouseDClick(stack->viewport(), Qt::LeftButton, Qt::NoModifier, stack->visualItemRect(stack->item(0)).center());
    EXPECT_EQ(stack->count(), 8);

    // reset: the row's values back to the page's defaults; only a checked row recalculates
    const int fattal = 3; // the tone mapping's row; its page is the catalogue's first
    stack->setCurrentRow(fattal);
    HDRSlider* intensity = p->ParameterSet(0).sliders[1];
    uitest::userSets(intensity, 0.2f);
    EXPECT_NEAR(preset->m_Operators[fattal].parameters[1].pfValues[0], intensity->GetValueF(), 1e-6);
    requests.clear();
    chooseFromMenu(stack, stack->item(fattal), stack->Action(A::RESET));
    EXPECT_EQ(requests.count(), 1);
    EXPECT_NEAR(preset->m_Operators[fattal].parameters[1].pfValues[0], intensity->GetCenterValueF(), 1e-6);
    EXPECT_NEAR(intensity->GetValueF(), intensity->GetCenterValueF(), 0.01);
    clickCheckBox(stack, fattal);
    requests.clear();
    uitest::userSets(intensity, 0.9f);
    EXPECT_EQ(requests.count(), 0) << "an unchecked row stores its values without a request";
    EXPECT_NEAR(preset->m_Operators[fattal].parameters[1].pfValues[0], intensity->GetValueF(), 1e-6);
    chooseFromMenu(stack, stack->item(fattal), stack->Action(A::RESET));
    EXPECT_EQ(requests.count(), 0);
    EXPECT_NEAR(preset->m_Operators[fattal].parameters[1].pfValues[0], intensity->GetCenterValueF(), 1e-6);

    // moving a row reorders the operators like the rows
    const QString moved = preset->m_Operators[3].kernel;
    QSignalSpy order(stack, &_QListWidget::orderChanged);
    chooseFromMenu(stack, stack->item(3), stack->Action(A::MOVE_TOP), false);
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(preset->m_Operators[0].kernel, moved);
    EXPECT_EQ(QVector<quint32>(_QListWidget::OldIndexList.begin(), _QListWidget::OldIndexList.end()),
              QVector<quint32>({3, 0, 1, 2, 4, 5, 6, 7}));

    // removing all asks first: "Nein" keeps everything, "Ja" empties stack and preset
    requests.clear();
    stack->Action(A::REMOVE_ALL)->trigger();
    EXPECT_EQ(stack->count(), 8);
    EXPECT_EQ(requests.count(), 0);
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) { return box->YesButton(); });
    stack->Action(A::REMOVE_ALL)->trigger();
    EXPECT_EQ(stack->count(), 0);
    EXPECT_TRUE(preset->m_Operators.isEmpty());
    EXPECT_EQ(requests.count(), 1);
    EXPECT_FALSE(p->PageStack()->isVisible());
    stack->Action(A::REMOVE_ALL)->trigger();
    EXPECT_EQ(requests.count(), 2) << "an empty stack still asks once";
    EXPECT_EQ(p->ChoosenFilterGroupBox()->title(), panelText("gewählte Filter") + " (0/0)");
}

TEST_P(PostProcessingPanelTest, EveryWidgetOfAPageWritesItsRowAndChangesTheResult) {
    for (const char* file : {"pp_v0_10_monochrome_dramatic.ini", "pp_v0_09_monochrome_sepia.ini"}) {
        CPostProcessing* preset = choosePreset(file);
        ASSERT_TRUE(preset);
        HDRPostProcessingDockWidget* p = panel();
        for (int row = 0; row < p->StackList()->count(); ++row) {
            p->StackList()->setCurrentRow(row);
            const int index = p->FindOperatorListItemIdxByRow(unsigned(row));
            const HDRPostProcessingDockWidget::SParameterSet& set = p->ParameterSet(index);
            QWidget* page = p->PageStack()->currentWidget();
            ASSERT_EQ(p->PageStack()->currentIndex(), index);
            SOperator& op = preset->m_Operators[row];
            QSignalSpy requests(p, &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
            // the rows in order: sliders, positions, (lines), splines, colours
            QVector<std::function<void()>> edits;
            for (HDRSlider* slider : set.sliders)
                edits << [slider] { uitest::userSets(slider, slider->GetValueF() < 0.5f ? 0.95f : 0.05f); };
            for (HDRPositionPicker* picker : set.positions)
                edits << [picker] { picker->m_apSpinBoxes[0]->setValue(picker->m_apSpinBoxes[0]->maximum() / 5); };
            for (HDRPositionPicker* picker : set.splines)
                edits << [picker] {
                    QComboBox* combo = picker->m_pEffectCombo->isEnabled() ? picker->m_pEffectCombo : picker->m_pGradationCombo;
                    combo->setCurrentIndex(combo->currentIndex() == 3 ? 4 : 3);
                };
            for (HDRPositionPicker* picker : set.colors)
                edits << [picker] {
                    picker->m_apSpinBoxes[0]->setValue(40);
                    picker->m_apSpinBoxes[1]->setValue(200);
                };
            ASSERT_LE(edits.size(), op.parameters.size());
            for (int k = 0; k < edits.size(); ++k) {
                const auto stored = op.parameters;
                const QImage before = shown();
                requests.clear();
                edits[k]();
                EXPECT_GE(requests.count(), 1) << file << " row " << row << " parameter " << k;
                // the edited row changes, and only that one
                for (int other = 0; other < op.parameters.size(); ++other) {
                    const bool same = std::memcmp(stored[other].pfValues, op.parameters[other].pfValues,
                                                  sizeof(SParameter::pfValues)) == 0;
                    EXPECT_EQ(same, other != k) << file << " row " << row << " parameter " << k << " / " << other;
                }
                EXPECT_NE(shown(), before) << file << " row " << row << " parameter " << k;
            }
            EXPECT_TRUE(apptest::saveScreenshot(page, QString("ppanel_page_%1_%2_%3")
                                                          .arg(QFileInfo(file).baseName()).arg(row).arg(formName())));
        }
    }
}

TEST_P(PostProcessingPanelTest, RowsTheCatalogueDoesNotKnowNeverWriteOutsideTheirOperator) {
    // A user's preset from elsewhere: an operator the catalogue file has never heard of, and a local
    // contrast stored with fewer rows than its page has widgets (no curve, no blend row).
    {
        QSettings file(lumivo::userFolder() + "pp_vu_000000.ini", QSettings::IniFormat);
        file.setValue("TimeStamp", 1);
        file.setValue("DisplayName", "Fremd");
        file.setValue("Category", "user");
        file.setValue("Operator_000000/Kernel", "MP_calcPixelNoSuchKernel");
        file.setValue("Operator_000000/bActive", true);
        file.setValue("Operator_000000/Parameter_0/pfValues/1/uiValue", 300);
        file.setValue("Operator_000000/Parameter_0/pfValues/size", 256);
        file.setValue("Operator_000001/Kernel", "MP_calcPixelLocalContrast");
        file.setValue("Operator_000001/bActive", true);
        for (int k = 0; k < 2; ++k) {
            file.setValue(QString("Operator_000001/Parameter_%1/pfValues/1/uiValue").arg(k), 400 + 100 * k);
            file.setValue(QString("Operator_000001/Parameter_%1/pfValues/size").arg(k), 256);
        }
    }
    CPostProcessing* preset = choosePreset("pp_vu_000000.ini");
    QFile::remove(lumivo::userFolder() + "pp_vu_000000.ini");
    ASSERT_TRUE(preset);
    HDRPostProcessingDockWidget* p = panel();
    _QListWidget* stack = p->StackList();
    // Unknown to the file: left out as the preset is read, and named (the start tells it); no row
    // stands for it, under its name or a piece of it.
    EXPECT_EQ(preset->LastError(), CPostProcessing::UnknownOperatorText("MP_calcPixelNoSuchKernel"));
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(preset->m_Operators[0].kernel, "MP_calcPixelLocalContrast");
    // a preset operator with fewer rows than its page: the blend row it lacks is not written
    stack->setCurrentRow(0);
    const int index = p->FindOperatorListItemIdxByRow(0);
    ASSERT_EQ(p->ParameterSet(index).blendModes.size(), 1);
    ASSERT_EQ(preset->m_Operators[0].parameters.size(), 2);
    p->ParameterSet(index).blendModes[0]->setCurrentIndex(15);
    p->ParameterSet(index).opacities[0]->setValue(40);
    EXPECT_EQ(preset->m_Operators[0].parameters.size(), 2);
}

TEST_P(PostProcessingPanelTest, ProjectWithAnEditedStackOpensToTheSameStackAndResult) {
    CPostProcessing* preset = choosePreset("pp_v0_10_monochrome_dramatic.ini");
    ASSERT_TRUE(preset);
    HDRPostProcessingDockWidget* p = panel();
    p->StackList()->setCurrentRow(4); // the local contrast
    uitest::userSets(p->ParameterSet(p->FindOperatorListItemIdxByRow(4)).sliders[1], 0.9f);
    clickCheckBox(p->StackList(), 7); // the brightness and contrast off
    const QVector<SOperator> edited = preset->m_Operators;
    const QImage result = shown();
    HDRFileDialog::SetHook(&choose);
    g_chosen = m_dir.filePath("edited");
    m_pWindow->saveProjectAs();
    const QString project = m_dir.filePath("edited.hdrLumivo");
    ASSERT_TRUE(QFileInfo(project).isFile());

    m_pWindow->newProject();
    m_pWindow->openProject(project);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    CPostProcessing* reopened = p->CurrentPostProcessing();
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->m_Operators.size(), edited.size());
    for (int r = 0; r < edited.size(); ++r) {
        EXPECT_EQ(reopened->m_Operators[r].kernel, edited[r].kernel);
        EXPECT_EQ(reopened->m_Operators[r].bActive, edited[r].bActive) << r;
        ASSERT_EQ(reopened->m_Operators[r].parameters.size(), edited[r].parameters.size());
        for (int k = 0; k < edited[r].parameters.size(); ++k)
            EXPECT_NEAR(reopened->m_Operators[r].parameters[k].pfValues[0], edited[r].parameters[k].pfValues[0], 1e-3)
                << r << " " << k;
    }
    EXPECT_EQ(checks(), QVector<bool>({true, true, true, true, true, true, true, false}));
    if (GetParam() == lumivo::BuildForm::Vantrel) {
        EXPECT_EQ(shown(), result);
    } else {
        // the later form's project codes the series' buffers and keeps part of every value: its result is
        // the one every open of the project gives
        const QImage first = shown();
        m_pWindow->newProject();
        m_pWindow->openProject(project);
        ASSERT_EQ(p->CurrentPostProcessing()->m_Operators.size(), edited.size());
        EXPECT_FALSE(p->CurrentPostProcessing()->m_Operators[7].bActive);
        EXPECT_EQ(shown(), first);
    }
    screenshot("reopened");
}

TEST_P(PostProcessingPanelTest, ProjectKeysComeBackAndMissingOnesGiveTheDefaults) {
    ASSERT_TRUE(choosePreset("pp_v0_01_natural_balanced.ini"));
    HDRPostProcessingDockWidget* p = panel();
    HDRFileDialog::SetHook(&choose);
    g_chosen = m_dir.filePath("keys");
    m_pWindow->saveProjectAs();
    const QString project = m_dir.filePath("keys.hdrLumivo");
    {
        QSettings file(project, QSettings::IniFormat);
        EXPECT_TRUE(file.contains("PostProcessingDock/StructureDetectionRecoverTyp10/Value4"));
        EXPECT_EQ(file.contains("PostProcessingDock/SplittedModeExpertChecked"), GetParam() == lumivo::BuildForm::Vantrel);
        // what another session left in the file: the film type, its order and strength, the catalogue
        // groups open, the panorama switches and the lighting mood
        file.setValue("PostProcessingDock/FilmTyp", 3);
        file.setValue("PostProcessingDock/FilmTypPrePost", 0);
        file.setValue("PostProcessingDock/FilmTypIntensitySlider", 0.8f);
        file.setValue("PostProcessingDock/ToneMapping", true);
        file.setValue("PostProcessingDock/PostProcess", false);
        file.setValue("PostProcessingDock/ParnoramaMode", true);
        file.setValue("PostProcessingDock/PanoramaButton", true);
        file.setValue("PostProcessingDock/TonemappingMultipleMode", 2);
        file.setValue("PostProcessingDock/GreyScaleColor", 0.7f); // without its saturation: not taken
        file.remove("PostProcessingDock/GreyScaleSaturation");
    }
    m_pWindow->newProject();
    m_pWindow->openProject(project);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    EXPECT_EQ(p->AssistantValues().filmType, 3);
    EXPECT_FLOAT_EQ(p->AssistantValues().filmIntensity, 0.8f);
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_TRUE(p->TonemappingCollapsible()->IsOpened());
    EXPECT_FALSE(p->FilterCollapsible()->IsOpened());
    EXPECT_TRUE(p->FilterButton(HDRPostProcessingDockWidget::FILTER_PANORAMA)->isChecked());
    EXPECT_FLOAT_EQ(p->AssistantValues().greyScaleColor, 0.5f);
    HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
    for (int i = 0; i < dock->GetPresetCount(); ++i)
        EXPECT_EQ(dock->GetPresetGroupBox(unsigned(i))->m_pPostProcessing->GetFilmTyp(), 3);
    // saved again, the film type stays in the file
    m_pWindow->saveProjectFile();
    EXPECT_EQ(QSettings(project, QSettings::IniFormat).value("PostProcessingDock/FilmTyp").toInt(), 3);

    // a project without any of the panel's keys: the defaults
    {
        QSettings file(project, QSettings::IniFormat);
        file.remove("PostProcessingDock");
    }
    m_pWindow->newProject();
    m_pWindow->openProject(project);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    EXPECT_FALSE(p->TonemappingCollapsible()->IsOpened());
    for (int b = HDRPostProcessingDockWidget::FILTER_ENHANCE; b <= HDRPostProcessingDockWidget::FILTER_PANORAMA; ++b)
        EXPECT_FALSE(p->FilterButton(b)->isChecked()) << b;
    EXPECT_EQ(collapsibleHeader(p->FilterCollapsible()), panelText("Post-Processing Filter") + " (0/20)");
    EXPECT_FALSE(p->PanoramaModeCheckBox()->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_FALSE(p->RadiusDisplayButton()->isChecked());
    EXPECT_EQ(p->AssistantValues().filmType, 0);
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_FLOAT_EQ(p->AssistantValues().greyScaleSaturation, 0.0f);
    EXPECT_EQ(p->AssistantValues().structureType, 0);
    EXPECT_FLOAT_EQ(p->AssistantValues().structureSmooth, 0.25f);
    EXPECT_FLOAT_EQ(p->AssistantValues().structureValues[3], 1.0f);
    // a new document shows every category again
    m_pWindow->newProject();
    EXPECT_EQ(collapsibleHeader(p->FilterCollapsible()), panelText("Post-Processing Filter") + " (20/20)");
}

TEST_P(PostProcessingPanelTest, ModePairAndPanelWideSwitches) {
    CPostProcessing* preset = choosePreset("pp_v0_01_natural_balanced.ini");
    ASSERT_TRUE(preset);
    HDRPostProcessingDockWidget* p = panel();
    p->ModeFinishButton()->click();
    EXPECT_TRUE(p->ModeFinishButton()->isChecked());
    EXPECT_FALSE(p->ModeExpertButton()->isChecked());
    p->ModeExpertButton()->click();
    EXPECT_TRUE(p->ModeExpertButton()->isChecked());
    EXPECT_FALSE(p->ModeFinishButton()->isChecked());

    QSignalSpy requests(p, &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    p->PanoramaModeCheckBox()->click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    p->PanoramaModeCheckBox()->click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    p->RadiusDisplayButton()->click();
    EXPECT_EQ(requests.count(), 3);
    p->RadiusDisplayButton()->click();
    EXPECT_FALSE(preset->m_bGlobalChange) << "the window took the panel-wide change";
}

TEST_P(PostProcessingPanelTest, TextureSliderAndMaskCommandsWriteThroughTheirTools) {
    CPostProcessing* preset = chooseTextureAndMaskPreset();
    ASSERT_TRUE(preset);
    HDRPostProcessingDockWidget* p = panel();
    p->StackList()->setCurrentRow(m_iSharpening);
    const HDRPostProcessingDockWidget::SParameterSet& set = p->ParameterSet(1);
    ASSERT_EQ(set.textureButtons.size(), 1);
    ASSERT_EQ(set.geometries.size(), 1);
    EXPECT_FALSE(set.sliders[0]->isVisibleTo(p->PageStack()->widget(1))) << "the texture button stands in its place";
    EXPECT_TRUE(set.textureButtons[0]->isVisibleTo(p->PageStack()->widget(1)));
    EXPECT_FALSE(set.geometryPaste[0]->isEnabled());
    QSignalSpy requests(p, &HDRPostProcessingDockWidget::updateCurrentPostProcessing);

    // the texture chosen in the selector becomes the slider's value and row 0
    CTextureSelector::SetDecisionHook([](CTextureSelector* selector) {
        selector->OnTextureSelected(5);
        return 1;
    });
    set.textureButtons[0]->click();
    CTextureSelector::SetDecisionHook(nullptr);
    EXPECT_EQ(set.sliders[0]->GetValueInt(), 5);
    EXPECT_NEAR(preset->m_Operators[m_iSharpening].parameters[0].pfValues[0], 5.0f / 7.0f, 1e-6);
    EXPECT_EQ(requests.count(), 1);

    // the mask editor opens over the preview in preview mode and writes its masks into row 1
    m_pWindow->m_pImagePreview->m_pPreviewModeButton->click();
    ASSERT_FALSE(COptions::getInstance()->previewMode);
    bool previewOnWhileEditing = false;
    CGeometryPainter::SetDecisionHook([&](CGeometryPainter* painter) {
        previewOnWhileEditing = COptions::getInstance()->previewMode;
        painter->OnAddPos();
        return int(QDialog::Accepted);
    });
    set.geometryEdit[0]->click();
    CGeometryPainter::SetDecisionHook(nullptr);
    EXPECT_TRUE(previewOnWhileEditing);
    float masks[256];
    set.geometries[0]->GetValues(masks);
    EXPECT_EQ(std::memcmp(masks, preset->m_Operators[m_iSharpening].parameters[1].pfValues, sizeof masks), 0);
    EXPECT_NE(masks[0] + masks[1] + masks[2] + masks[3], 0.0f) << "one mask added";

    // copy enables every paste button; "Nein" to delete keeps the masks, "Ja" clears them; paste brings
    // the copy back
    set.geometryCopy[0]->click();
    EXPECT_TRUE(set.geometryPaste[0]->isEnabled());
    set.geometryDelete[0]->click();
    EXPECT_EQ(std::memcmp(masks, preset->m_Operators[m_iSharpening].parameters[1].pfValues, sizeof masks), 0);
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) { return box->YesButton(); });
    set.geometryDelete[0]->click();
    EXPECT_NE(std::memcmp(masks, preset->m_Operators[m_iSharpening].parameters[1].pfValues, sizeof masks), 0);
    set.geometryPaste[0]->click();
    EXPECT_EQ(std::memcmp(masks, preset->m_Operators[m_iSharpening].parameters[1].pfValues, sizeof masks), 0);
}

// The photographer floats the expert panel with its title bar's button: its texture button still opens
// the main window's texture selector and its mask button the mask painter.
TEST_P(PostProcessingPanelTest, FloatingPanelStillOpensTheTextureAndMaskTools) {
    CPostProcessing* preset = chooseTextureAndMaskPreset();
    ASSERT_TRUE(preset);
    HDRPostProcessingDockWidget* p = panel();
    auto* floatButton = p->findChild<QAbstractButton*>("qt_dockwidget_floatbutton");
    ASSERT_TRUE(floatButton);
    QTest::mouseClick(floatButton, Qt::LeftButton);
    ASSERT_TRUE(p->isFloating());
    ASSERT_NE(p->window(), m_pWindow.get()) << "a floating dock is a window of its own";
    p->StackList()->setCurrentRow(m_iSharpening);
    const HDRPostProcessingDockWidget::SParameterSet& set = p->ParameterSet(1);
    ASSERT_EQ(set.textureButtons.size(), 1);
    ASSERT_EQ(set.geometryEdit.size(), 1);

    CTextureSelector::SetDecisionHook([](CTextureSelector* selector) {
        selector->OnTextureSelected(3);
        return 1;
    });
    QTest::mouseClick(set.textureButtons[0], Qt::LeftButton);
    CTextureSelector::SetDecisionHook(nullptr);
    EXPECT_EQ(set.sliders[0]->GetValueInt(), 3) << "the texture chosen in the selector";
    EXPECT_NEAR(preset->m_Operators[m_iSharpening].parameters[0].pfValues[0], 3.0f / 7.0f, 1e-6);

    int painted = 0;
    CGeometryPainter::SetDecisionHook([&](CGeometryPainter* painter) {
        ++painted;
        painter->OnAddPos();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(set.geometryEdit[0], Qt::LeftButton);
    CGeometryPainter::SetDecisionHook(nullptr);
    EXPECT_EQ(painted, 1) << "the mask painter opened";
    float masks[256];
    set.geometries[0]->GetValues(masks);
    EXPECT_NE(masks[0] + masks[1] + masks[2] + masks[3], 0.0f) << "the mask drawn";
    EXPECT_EQ(std::memcmp(masks, preset->m_Operators[m_iSharpening].parameters[1].pfValues, sizeof masks), 0)
        << "the mask reached the operator";
    p->setFloating(false);
}

// The panel's groups stand from top to bottom in the order they are built: the catalogue groups, the
// assistants, the chosen filters with the parameter page below. The later form puts its mood group right
// below the structure assistant and its web animation group below the sensor-dust group, above the chosen
// filters; shown by its menu entry, the mood group stands above the web group, the web group above the
// chosen filters, with no gap of a hidden group between them.
TEST_P(PostProcessingPanelTest, GroupsStandInTheOrderTheyAreBuilt) {
    ASSERT_TRUE(choosePreset("pp_v0_01_natural_balanced.ini"));
    HDRPostProcessingDockWidget* p = panel();
    const bool later = GetParam() == lumivo::BuildForm::Later;
    std::vector<QWidget*> expected = {p->TonemappingCollapsible(),   p->FilterCollapsible(),
                                      p->GreyScaleGroup(),           p->FilmTypGroup(),
                                      p->TonemappingMultipleGroup(), p->StructureGroup()};
    if (later)
        expected.push_back(p->EmotionGroup());
    expected.push_back(p->OptimizerGroup());
    expected.push_back(p->StencilGroup());
    if (later)
        expected.push_back(p->WebAnimGroup());
    expected.push_back(p->ChoosenFilterGroupBox());
    expected.push_back(p->PageStack());
    const auto name = [](QWidget* w) {
        if (qobject_cast<HDRCollapsible*>(w))
            return collapsibleHeader(w).toStdString();
        if (auto* group = qobject_cast<QGroupBox*>(w))
            return group->title().toStdString();
        return std::string(w ? w->metaObject()->className() : "null");
    };
    std::vector<std::string> want, built;
    for (QWidget* w : expected)
        want.push_back(name(w));
    auto* content = static_cast<QBoxLayout*>(static_cast<QScrollArea*>(p->widget())->widget()->layout());
    ASSERT_NE(content, nullptr);
    for (int i = 0; i < content->count(); ++i)
        if (QWidget* w = content->itemAt(i)->widget();
            w && std::find(expected.begin(), expected.end(), w) != expected.end())
            built.push_back(name(w));
    EXPECT_EQ(built, want);
    if (!later)
        return;

    m_pWindow->emotionAssistantAct->trigger();
    QCoreApplication::processEvents();
    const QRect mood = p->EmotionGroup()->geometry(), web = p->WebAnimGroup()->geometry(),
                chosen = p->ChoosenFilterGroupBox()->geometry(), page = p->PageStack()->geometry();
    ASSERT_TRUE(p->EmotionGroup()->isVisible() && p->WebAnimGroup()->isVisible());
    EXPECT_LT(mood.bottom(), web.top());
    EXPECT_LT(web.bottom(), chosen.top());
    EXPECT_LT(chosen.bottom(), page.bottom());
    const int spacing = content->spacing();
    EXPECT_LE(web.top() - mood.bottom(), 2 * spacing) << "no hidden group leaves a gap";
    EXPECT_LE(chosen.top() - web.bottom(), 2 * spacing);
    screenshot("group_order_with_mood");
}

// Turning the wheel over the panel scrolls it, also where a masking box, a slider or a value box passes
// under the pointer: none of them changes a filter unless the user has put the keyboard focus on it first;
// then it takes the wheel and the panel stays. Through the main window's window, as the wheel arrives.
TEST_P(PostProcessingPanelTest, TheWheelScrollsThePanelAndChangesOnlyTheControlWithFocus) {
    CPostProcessing* preset = choosePreset("pp_v0_01_natural_balanced.ini");
    ASSERT_TRUE(preset);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    HDRPostProcessingDockWidget* p = panel();
    int row = 0;
    while (row < preset->m_Operators.size() &&
           preset->m_Operators[row].kernel != "MP_calcPixelColorIntensity")
        ++row;
    ASSERT_LT(row, preset->m_Operators.size()) << "the colour vibrance row";
    p->StackList()->setCurrentRow(row);
    QCoreApplication::processEvents();
    const HDRPostProcessingDockWidget::SParameterSet& set =
        p->ParameterSet(p->FindOperatorListItemIdxByRow(unsigned(row)));
    ASSERT_FALSE(set.splines.isEmpty());
    ASSERT_FALSE(set.sliders.isEmpty());
    QComboBox* masking = set.splines[0]->m_pEffectCombo;
    HDRSlider* strength = set.sliders[0];
    ASSERT_TRUE(masking->isVisible() && strength->isVisible());
    struct SControl {
        const char* name;
        QWidget* widget;
        std::function<int()> value;
    };
    std::vector<SControl> controls = {
        {"masking box", masking, [masking] { return masking->currentIndex(); }},
        {"slider", strength->InnerSlider(), [strength] { return strength->GetValueInt(); }},
        {"value box", strength->SpinBox(), [strength] { return strength->SpinBox()->value(); }},
    };
    for (QComboBox* blend : set.blendModes)
        if (blend->isVisible())
            controls.push_back({"blend box", blend, [blend] { return blend->currentIndex(); }});
    auto* area = static_cast<QScrollArea*>(p->widget());
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the panel is longer than its dock";
    for (const SControl& c : controls) {
        SCOPED_TRACE(c.name);
        // the control in the middle of the panel's view, the pointer on it
        area->ensureWidgetVisible(c.widget, 0, area->viewport()->height() / 2);
        QCoreApplication::processEvents();
        const QPoint middle = c.widget->rect().center();
        QWidget* under = m_pWindow->childAt(c.widget->mapTo(m_pWindow.get(), middle));
        ASSERT_TRUE(under == c.widget || c.widget->isAncestorOf(under));
        const int value = c.value(), scrolled = bar->value();
        const int towards = scrolled < bar->maximum() ? -120 : 120; // down the panel where it goes on
        // the photographer works in the window: a thumbnail's progress window may have taken its activation
        ASSERT_TRUE(uitest::activate(m_pWindow.get()));
        for (int notch = 0; notch < 2; ++notch) {
            uitest::turnWheel(c.widget, middle, towards);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(c.value(), value) << "the wheel changed a filter";
        EXPECT_NE(bar->value(), scrolled) << "the panel did not scroll";
        // the window's focus child, which holds even when a progress window took the activation meanwhile
        EXPECT_NE(m_pWindow->focusWidget(), c.widget) << "the wheel gave the control the focus";
    }
    // A click puts the focus on the value box; the wheel now changes its value and leaves the panel.
    QSpinBox* box = strength->SpinBox();
    area->ensureWidgetVisible(box, 0, area->viewport()->height() / 2);
    QCoreApplication::processEvents();
    const QPoint middle = box->rect().center();
    uitest::clickThroughWindow(box, middle);
    ASSERT_TRUE(uitest::settles([box] { return box->hasFocus(); }));
    const int value = box->value(), scrolled = bar->value();
    uitest::turnWheel(box, middle, 120);
    QCoreApplication::processEvents();
    EXPECT_GT(box->value(), value);
    EXPECT_EQ(bar->value(), scrolled);
    screenshot("wheel_scrolled");
}

INSTANTIATE_TEST_SUITE_P(BothForms, PostProcessingPanelTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
