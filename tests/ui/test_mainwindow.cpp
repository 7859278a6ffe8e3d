// The main window through its real widgets: actions, menus, tool bars, docks, layout, themes, title,
// the options and statistics stores, and closing.
#include "app_fixture.h"

#include "MP_buffers.h"
#include "MP_state.h"
#include "hdrdocks.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdroptionswindow.h"
#include "hdrstatistic.h"
#include "userfolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <algorithm>

#include <memory>

namespace {

using lumivo::BuildForm;

// Runs each test once per build form and owns the one main window under test. Tests call open()
// themselves rather than getting a window from SetUp, so they can first prepare settings files or
// other state that must exist when the window is built.
class MainWindowTest : public ::testing::TestWithParam<BuildForm> {
  protected:
    // The build form is set before any window exists. The four stores are deleted so that a test
    // starts from defaults: the checks for a first program start or an absent window.ini hold only
    // on a clean folder.
    void SetUp() override {
        lumivo::setBuildForm(GetParam());
        for (const char* file : {"window.ini", "stylecode.ini", "statistic.ini", "options.ini"})
            QFile::remove(lumivo::userFolder() + file);
        // Both modes are global and outlive a window. A test that stopped early with one of them
        // set would otherwise leave the next window refusing to close.
        MP_UI_SetIsCalculatingMode(0);
        MP_UI_SetAnimMode(0);
    }
    // The window goes first, while the form it was built with is still set. After that the form
    // returns to Vantrel, so tests outside this fixture don't inherit the later one.
    void TearDown() override {
        m_pWindow.reset();
        lumivo::setBuildForm(BuildForm::Vantrel);
    }
    // Builds the new window before the assignment destroys the one held so far. A caller that must
    // not have two windows alive at once therefore resets m_pWindow first, as reopen() does.
    HDRMainWindow* open() {
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QStringList());
        return m_pWindow.get();
    }
    // Simulates a program restart. The accepted close() writes window.ini, and the old window is
    // gone before the new one reads it. Pointers taken from the old window dangle afterwards, so
    // tests go through m_pWindow from here on.
    void reopen() {
        m_pWindow->close();
        m_pWindow.reset();
        open();
    }
    // Looks in the current window at the time of the call, so it still works after reopen(). The
    // result is null if the window has no action of that name; the form tests rely on this.
    QAction* action(const char* name) const { return m_pWindow->findChild<QAction*>(name); }
    // Suffix for screenshot names, so the two runs of a test don't overwrite each other's picture.
    QString formName() const { return GetParam() == BuildForm::Later ? "later" : "vantrel"; }
    // QSettings can't be copied; returning it by value works because the object is built directly
    // in the caller. Edits made through a temporary reach the file when it is destroyed at the end
    // of the statement.
    static QSettings userIni(const char* file) {
        return QSettings(lumivo::userFolder() + file, QSettings::IniFormat);
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
};

// One expected action. At most one of key and standard is filled; a row with an empty key and
// UnknownKey expects no shortcut at all.
struct SActionRow {
    const char* name;
    const char* text; // English, as the test installs the en_GB catalogue
    bool enabled;     // in the first program; the later form differs only for setUndoAct
    bool checkable;
    const char* key;                    // portable text of the binding ...
    QKeySequence::StandardKey standard; // ... or a standard key
    // UnknownKey has the value 0, so it counts as false and selects the text. newProjectAct gives
    // Ctrl+N from its text, while openProjectAct gives whatever the platform binds to Open.
    QKeySequence Shortcut() const { return standard ? QKeySequence(standard) : QKeySequence(QString(key)); }
};

// Every action of the window with its start state and the shipped binding.
const SActionRow ACTIONS[] = {
    {"newProjectAct", "Start page", true, false, "Ctrl+N", QKeySequence::UnknownKey},
    {"openProjectAct", "Open project...", true, false, "", QKeySequence::Open},
    {"saveProjectAct", "Save project", false, false, "", QKeySequence::Save},
    {"saveProjectAsAct", "Save project as...", false, false, "Ctrl+Shift+S", QKeySequence::UnknownKey},
    {"loadImageAct", "Load single image...", true, false, "Ctrl+I", QKeySequence::UnknownKey},
    {"loadExposureLatitudeAct", "Load exposure series...", true, false, "Ctrl+L", QKeySequence::UnknownKey},
    {"exposureSeriesBrowseAct", "Exposure series browser...", true, false, "", QKeySequence::UnknownKey},
    {"saveResultImageAct", "Save result image...", false, false, "Ctrl+E", QKeySequence::UnknownKey},
    {"sendResultImageToAct", "Open result image externally", false, false, "Ctrl+Shift+E",
     QKeySequence::UnknownKey},
    {"setUndoAct", "Set undo point", true, false, "Ctrl+Shift+Z", QKeySequence::UnknownKey},
    {"getUndoAct", "Restore undo point", false, false, "", QKeySequence::Undo},
    {"panoramaViewAct", "Panorama Viewer", true, false, "", QKeySequence::UnknownKey},
    {"compareWindowAct", "Compare Window", true, true, "", QKeySequence::UnknownKey},
    {"exitAct", "Quit", true, false, "Ctrl+Q", QKeySequence::UnknownKey},
    {"editExposureLatitudeAct", "Edit exposure series", false, true, "F2", QKeySequence::UnknownKey},
    {"postProcessingAct", "Tone mapping/Post-processing", false, true, "F3", QKeySequence::UnknownKey},
    {"rawDevelopmentAct", "RAW development...", true, false, "Ctrl+R", QKeySequence::UnknownKey},
    {"restoreDefaultWindowStateAct", "Reset windows", true, false, "Ctrl+Shift+R", QKeySequence::UnknownKey},
    {"propertiesAct", "Settings...", true, false, "Ctrl+P", QKeySequence::UnknownKey},
    {"homepageAct", "HDR Lumivo home page", true, false, "", QKeySequence::UnknownKey},
    {"updatePageAct", "HDR Lumivo update page", true, false, "", QKeySequence::UnknownKey},
    {"helpAct", "Help", true, false, "", QKeySequence::HelpContents},
    {"statisticAct", "Statistics", true, false, "", QKeySequence::UnknownKey},
    {"benchmarkAct", "Benchmark", true, false, "", QKeySequence::UnknownKey},
    {"aboutAct", "About HDR Lumivo...", true, false, "", QKeySequence::UnknownKey},
    {"showInfoAct", "Information window", false, true, "F4", QKeySequence::UnknownKey},
    {"showExifAct", "Exif", false, true, "F6", QKeySequence::UnknownKey},
    {"showHistogramAct", "Histogram", false, true, "", QKeySequence::UnknownKey},
    {"showHistogramMenuAct", "Histogram", false, true, "F7", QKeySequence::UnknownKey},
    {"showFullscreenAct", "Show/hide interface", false, true, "Tab", QKeySequence::UnknownKey},
    {"styleSheet1Act", "Style 1", true, true, "", QKeySequence::UnknownKey},
    {"styleSheet6Act", "Style 6", true, true, "", QKeySequence::UnknownKey},
    {"frameColorAct", "Frame colour: grey card", false, true, "F8", QKeySequence::UnknownKey},
};

// Flattens a tool bar into a list that one comparison can check for content, order and duplicates.
// Separators are tested first, since they too may have no name. Any other nameless action counts
// as "widget", which is how an embedded control such as a combo box shows up.
QStringList toolBarItems(QToolBar* bar) {
    QStringList items;
    for (QAction* a : bar->actions())
        items << (a->isSeparator()            ? QString("|")
                  : a->objectName().isEmpty() ? QString("widget")
                                              : a->objectName());
    return items;
}

} // namespace

// Checks the window as built and before it is shown, so visibility is asked through isHidden()
// here. isVisible() would be false for every child of an unshown window and prove nothing.
TEST_P(MainWindowTest, ActionsMenusToolBarsAndDocksOfTheStartSet) {
    HDRMainWindow* w = open();
    const bool later = GetParam() == BuildForm::Later;
    for (const SActionRow& row : ACTIONS) {
        SCOPED_TRACE(row.name);
        QAction* a = action(row.name);
        // Must be an ASSERT: the lines below dereference the pointer, and a missing action would
        // crash the run instead of failing with its name.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(row.text));
        // The enabled column holds for both forms except in this one row, where the undo point is
        // available at the start only in the first program.
        const bool enabled = QByteArray(row.name) == "setUndoAct" ? !later : row.enabled;
        EXPECT_EQ(a->isEnabled(), enabled);
        EXPECT_EQ(a->isCheckable(), row.checkable);
        EXPECT_EQ(a->shortcut(), row.Shortcut());
    }
    // The later form's own actions, and the style actions that no menu lists.
    for (const char* name : {"printResultImageAct", "timelineWindowAct", "sequencePlayerAct",
                             "styleSheet7Act", "styleSheetFreeAct"})
        EXPECT_EQ(action(name) != nullptr, later) << name;
    EXPECT_TRUE(action("sendResultImageToLumivoAct")->text().startsWith(later ? "<H4><p>" : "<qt>"));
    EXPECT_NE(w->m_pZoomInShortcut, nullptr);
    EXPECT_EQ(w->m_pZoomInShortcut->key(), QKeySequence("Ctrl++"));
    EXPECT_NE(w->m_pZoomActualSizeShortcut, nullptr);

    QStringList menus;
    for (QAction* m : w->menuBar()->actions())
        menus << m->text();
    EXPECT_EQ(menus, QStringList({"File", "Edit", "View", "Extras", "Information"}));
    EXPECT_EQ(w->m_pStyleMenu->title(), "Styles... (Style 3)");
    EXPECT_EQ(w->m_pStyleMenu->actions().size(), 4);
    // setUndoAct exists in both forms, but only the later one lists it in this menu.
    EXPECT_EQ(w->m_pExtrasMenu->actions().contains(action("setUndoAct")), later);

    EXPECT_EQ(toolBarItems(w->m_pToolBar), QStringList({"exposureSeriesBrowseAct", "|", "loadImageAct",
                                                        "loadExposureLatitudeAct", "openProjectAct"}));
    EXPECT_EQ(w->findChild<QToolBar*>("toolBarImage"), w->m_pToolBarImage);
    // A disabled toggle action means the user can't switch the main tool bar off through it.
    EXPECT_FALSE(w->m_pToolBar->toggleViewAction()->isEnabled());
    EXPECT_EQ(w->m_pToolBar->iconSize(), QSize(32, 32));

    for (const char* dock :
         {"m_pExposureSeriesDock", "m_pHDROperatorDock", "m_pExifDock", "m_pHistogramDock",
          "m_pPresetsDockWidget", "m_pPostProcessingDockWidget", "m_pInfoDockWidget", "compare_window"}) {
        QDockWidget* d = w->findChild<QDockWidget*>(dock);
        ASSERT_NE(d, nullptr) << dock;
        // Hidden here means closed in its own right, whatever the state of the main window. The
        // start dock below is the opposite case: not hidden, though nothing is on screen yet.
        EXPECT_TRUE(d->isHidden()) << dock;
    }
    EXPECT_FALSE(w->m_pInfoDockWidgetStart->isHidden());
    EXPECT_EQ(w->findChild<QDialog*>("options_window"), g_pOptionsWindow);
    for (const char* window :
         {"about_window", "panorama_window", "geometry_painter_window", "texture_selector_window",
          "statistic_window", "benchmark_window", "crop_window", "batch_window", "preset_combine_window"})
        EXPECT_EQ(w->findChildren<QDialog*>(window).size(), 1) << window << ": the one window of that name";
    if (QDialog* crop = w->findChild<QDialog*>("crop_window")) {
        EXPECT_STREQ(crop->metaObject()->className(), "CCropWindow");
    }
    for (const char* window : {"styleseelect_window", "stencil_painter_window", "sequence_player_window"})
        EXPECT_EQ(w->findChild<QDialog*>(window) != nullptr, later) << window;
    EXPECT_EQ(w->findChild<QDockWidget*>("timeline_window") != nullptr, later);

    // Start page: 640 x 480 centred on the offscreen 800 x 600 screen.
    EXPECT_EQ(w->geometry(), QRect(80, 60, 640, 480));
    // The trailing blank is part of the title when no project is loaded; the path is appended
    // after it.
    EXPECT_EQ(w->windowTitle(), "HDR Lumivo Standard Edition ");
    w->show();
    EXPECT_TRUE(apptest::saveScreenshot(w, "mainwindow_start_" + formName()));
}

TEST_P(MainWindowTest, ImageToolBarSetSwitchesWithoutCopiesAndTitleMarksChanges) {
    // One installed family program brings the send-to box into the image set.
    QDir().mkpath(QDir::homePath() + "/Lumivo Series");
    {
        // The inner block destroys the settings object, which writes the entry to disk before the
        // window is built.
        QSettings entry(QDir::homePath() + "/Lumivo Series/Other.ini", QSettings::IniFormat);
        entry.setValue("Display_Name", "Other Lumivo");
        entry.setValue("Path", QDir::homePath());
        entry.setValue("Version_Family", 1); // family 0 edition 0 is this program's own kind
        // Creates an empty program file under both the plain and the .exe name, so the entry
        // points to an existing program whichever name the platform uses.
        for (const char* program : {"/Other Lumivo", "/Other Lumivo.exe"}) {
            QFile file(QDir::homePath() + program);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    HDRMainWindow* w = open();
    // Switches back and forth three times and ends on the image set. Items left over from an
    // earlier round would appear twice in the exact list below.
    for (int i = 0; i < 3; ++i) {
        w->setupToolBar(false);
        w->setupToolBar(true);
    }
    EXPECT_EQ(toolBarItems(w->m_pToolBar),
              QStringList({"newProjectAct", "|", "saveProjectAct", "|", "editExposureLatitudeAct",
                           "postProcessingAct", "|", "saveResultImageAct", "sendResultImageToLumivoAct",
                           "widget", "|", "sendResultImageToAct", "|", "setUndoAct", "getUndoAct", "|",
                           "showInfoAct", "showExifAct", "showHistogramAct"}));
    // Just the one program registered above; a second entry would mean that the box was filled
    // again on a later switch.
    EXPECT_EQ(w->m_pSendToComboBox->count(), 1);

    w->SetProjectPath("/tmp/a.hdrLumivo");
    w->updateWindowTitle();
    // Two blanks before the dash: one ends the base title, the other starts the separator.
    EXPECT_EQ(w->windowTitle(), "HDR Lumivo Standard Edition  - /tmp/a.hdrLumivo");
    w->m_pToolBarImage->show();
    w->show();
    EXPECT_TRUE(apptest::saveScreenshot(w, "mainwindow_imageset_" + formName()));
    w->close();
    // The home folder is shared by the tests, so an entry left behind would put the send-to box
    // into later windows too.
    QFile::remove(QDir::homePath() + "/Lumivo Series/Other.ini");
}

// Unlike the start test, this one shows the window first, because isVisible() on a dock is true
// only if its parents are on screen.
TEST_P(MainWindowTest, StageSwitchShowsAndHighlightsTheStageDocks) {
    HDRMainWindow* w = open();
    w->show();
    // The docks work in pairs: either stage of a pair shows both of its docks. The highlight tells
    // them apart, and so does the edit action, which is checked for DOCK_EXPOSURE but not for
    // DOCK_OPERATOR.
    struct {
        HDRMainWindow::EDockWidget dock;
        bool creation, toneMapping, editChecked, postChecked;
    } const cases[] = {{HDRMainWindow::DOCK_EXPOSURE, true, false, true, false},
                       {HDRMainWindow::DOCK_OPERATOR, true, false, false, false},
                       {HDRMainWindow::DOCK_PRESETS, false, true, false, true},
                       {HDRMainWindow::DOCK_EXPERT, false, true, false, true},
                       {HDRMainWindow::DOCK_NONE, false, false, false, false}};
    // The order here and in titles must follow the enum, because the loop below matches index i
    // with the enum value i + 1.
    HDRDockWidget* const docks[] = {w->m_pExposureSeriesDock, w->m_pHDROperatorDock, w->m_pPresetsDockWidget,
                                    w->m_pPostProcessingDockWidget};
    const QString titles[] = {"Exposure series", "HDR algorithms", "Presets", "Expert mode"};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dock));
        w->updateDockWidgets(c.dock);
        EXPECT_EQ(w->m_pExposureSeriesDock->isVisible(), c.creation);
        EXPECT_EQ(w->m_pHDROperatorDock->isVisible(), c.creation);
        EXPECT_EQ(w->m_pPresetsDockWidget->isVisible(), c.toneMapping);
        EXPECT_EQ(w->m_pPostProcessingDockWidget->isVisible(), c.toneMapping);
        EXPECT_EQ(action("editExposureLatitudeAct")->isChecked(), c.editChecked);
        EXPECT_EQ(action("postProcessingAct")->isChecked(), c.postChecked);
        // For DOCK_PRESETS, with the value 3, only index 2 is framed and reads ">> Presets <<".
        // DOCK_NONE matches no index, so all four titles must lose their marks.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(docks[i]->windowTitle(), c.dock == i + 1 ? ">> " + titles[i] + " <<" : titles[i]);
        if (c.dock == HDRMainWindow::DOCK_EXPERT) {
            EXPECT_TRUE(apptest::saveScreenshot(w, "mainwindow_expert_stage_" + formName()));
        }
    }
    // A stage dock coming into view by itself switches to its stage.
    w->m_pPresetsDockWidget->show();
    EXPECT_TRUE(w->m_pPostProcessingDockWidget->isVisible());
    EXPECT_EQ(w->m_pPresetsDockWidget->windowTitle(), ">> Presets <<");
}

TEST_P(MainWindowTest, LayoutIsResetByTheCommandAndComesBackAfterARestart) {
    HDRMainWindow* w = open();
    // This pointer is used only before reopen(); the later checks ask the new window for its own
    // store.
    HDRStatistic* statistic = w->Statistic();
    EXPECT_EQ(statistic->Value("m_iWindowsResetted"), 0);
    // 1 because SetUp removed statistic.ini; the reopened window then counts on to 2 from the
    // stored value.
    EXPECT_EQ(statistic->Value("m_iProgramStarted"), 1);
    // Size and position both differ from the centred default of 640 x 480 at (80, 60), so a
    // restart that ignored the stored layout would be noticed.
    w->resize(500, 400);
    w->move(10, 20);
    action("showExifAct")->setChecked(true);
    reopen();
    EXPECT_EQ(m_pWindow->size(), QSize(500, 400));
    EXPECT_EQ(m_pWindow->pos(), QPoint(10, 20));
    EXPECT_TRUE(action("showExifAct")->isChecked());
    EXPECT_TRUE(m_pWindow->m_pExifDock->isHidden()); // image docks stay closed at start
    EXPECT_EQ(m_pWindow->Statistic()->Value("m_iProgramStarted"), 2);

    // The action starts out disabled without an image, so the test enables it by hand to get a
    // state that the reset has to undo.
    action("frameColorAct")->setEnabled(true);
    action("frameColorAct")->setChecked(true);
    action("restoreDefaultWindowStateAct")->trigger();
    EXPECT_EQ(m_pWindow->geometry(), QRect(80, 60, 640, 480)); // the frame around it is centred
    EXPECT_FALSE(action("frameColorAct")->isChecked());
    EXPECT_EQ(action("frameColorAct")->text(), "Frame colour: grey card");
    EXPECT_EQ(m_pWindow->Statistic()->Value("m_iWindowsResetted"), 1);
    // Read from the file while the window is still open: the counter is stored at once, not on
    // closing.
    EXPECT_EQ(userIni("statistic.ini").value("m_iWindowsResetted").toInt(), 1);
}

// Theme codes count from 0 and the menu names from 1: Style 1 is stored as 0, and the default code
// 2 appears as Style 3.
TEST_P(MainWindowTest, ChosenThemeRestylesIsStoredAndComesBack) {
    HDRMainWindow* w = open();
    // Opening a window alone must not write the file; only a choice does. The default therefore
    // applies as long as the file is absent.
    EXPECT_FALSE(QFile::exists(lumivo::userFolder() + "stylecode.ini"));
    const QString before = w->styleSheet();
    EXPECT_FALSE(before.isEmpty());
    action("styleSheet1Act")->trigger();
    EXPECT_EQ(userIni("stylecode.ini").value("stylecode").toInt(), 0);
    EXPECT_NE(w->styleSheet(), before);
    // The sheet must not contain any STYLE_ marker once it is applied, neither after the switch
    // nor after the restart below.
    EXPECT_FALSE(w->styleSheet().contains("STYLE_"));
    EXPECT_EQ(w->m_pStyleMenu->title(), "Styles... (Style 1)");
    w->show();
    EXPECT_TRUE(apptest::saveScreenshot(w, "mainwindow_style1_" + formName()));
    reopen();
    EXPECT_EQ(m_pWindow->StyleCode(), 0);
    EXPECT_EQ(m_pWindow->m_pStyleMenu->title(), "Styles... (Style 1)");
    EXPECT_FALSE(m_pWindow->styleSheet().contains("STYLE_"));

    // A file without the key gives theme 0, not the default 2.
    m_pWindow.reset();
    // The removal is on disk when this statement ends, before open() reads the file.
    userIni("stylecode.ini").remove("stylecode");
    EXPECT_EQ(open()->StyleCode(), 0);
}

// Either mode alone must block closing, so they are set one after the other and the close succeeds
// only with both at 0.
TEST_P(MainWindowTest, ClosingIsRefusedWhileACalculationRuns) {
    HDRMainWindow* w = open();
    w->show();
    MP_UI_SetIsCalculatingMode(1);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    // A refused close must not save the layout either. SetUp deleted the file, so its presence
    // would prove a write.
    EXPECT_FALSE(QFile::exists(lumivo::userFolder() + "window.ini"));
    MP_UI_SetIsCalculatingMode(0);
    MP_UI_SetAnimMode(1);
    EXPECT_FALSE(w->close());
    MP_UI_SetAnimMode(0);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(QFile::exists(lumivo::userFolder() + "window.ini"));
}

// Covers a first start, which fills the file with defaults, and a second start on a file edited in
// between.
TEST_P(MainWindowTest, OptionsStoreWritesDefaultsAndKeepsAppliedValues) {
    open();
    QSettings stored = userIni("options.ini");
    EXPECT_DOUBLE_EQ(stored.value("gamma/value").toDouble(), 2.2);
    EXPECT_EQ(stored.value("external/editor_cs6").toString(),
              GetParam() == BuildForm::Later ? QString() : QString("com.adobe.photoshop"));
    EXPECT_EQ(g_pOptionsWindow->GetPath(HDROptionsWindow::PATH_SERIES), QString());
    // The options window is a child of the main window and goes with it, so g_pOptionsWindow may
    // be used again only after the next open().
    m_pWindow.reset();
    {
        QSettings edit = userIni("options.ini");
        edit.setValue("paths/series", QDir::homePath());
        // A stored folder that does not exist is replaced by the current directory, while the
        // existing one for the series is kept.
        edit.setValue("paths/results", "/no/such/folder");
        edit.setValue("gamma/value", 42.0);
    }
    open();
    EXPECT_EQ(g_pOptionsWindow->GetPath(HDROptionsWindow::PATH_SERIES), QDir::homePath());
    EXPECT_EQ(g_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS), QDir::currentPath());
    // Reads the file rather than the control, so it also shows that the corrected value was
    // written back: 42.0 went in and 9.9 is stored.
    EXPECT_DOUBLE_EQ(userIni("options.ini").value("gamma/value").toDouble(), 9.9); // bounded by its control
}

// The generator gives readable test names that end in /Later or /Vantrel instead of an index. The
// names must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothForms, MainWindowTest, ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& form) {
                             return form.param == BuildForm::Later ? "Later" : "Vantrel";
                         });

// The statistics store on its own: add and maximum rules, every call rewrites the file.
class StatisticTest : public apptest::AppTest {};

// The store is built directly on a seeded file, without a main window. Which rule applies depends
// on the counter: m_iExifViewed adds up, while the largest image and the highest time keep their
// maximum.
TEST_F(StatisticTest, CountersAddMaximaKeepTheLargestAndEveryCallRewritesTheFile) {
    const QString file = lumivo::userFolder() + "statistic.ini";
    QFile::remove(file);
    {
        QSettings seed(file, QSettings::IniFormat);
        seed.setValue("m_iLargestImageLoaded", 24000000);
        // Text that is no number must load as 0 rather than fail.
        seed.setValue("m_iImagesSaved", "many");
    }
    HDRStatistic statistic;
    EXPECT_EQ(statistic.Value("m_iImagesSaved"), 0);
    // Half the seeded maximum, so the stored 24000000 must survive. In the same way -5 must not
    // replace 1234 below.
    statistic.HandleValue("m_iLargestImageLoaded", 12000000);
    statistic.HandleValue("m_iHighestPPCalcTime", 1234);
    statistic.HandleValue("m_iHighestPPCalcTime", -5);
    statistic.HandleValue("m_iExifViewed", 2);
    statistic.HandleValue("m_iExifViewed", 3);
    // Names are case-sensitive. If this one matched, the total would be 2 + 3 + 7 = 12 instead of
    // 5.
    statistic.HandleValue("M_IEXIFVIEWED", 7);
    QSettings stored(file, QSettings::IniFormat);
    EXPECT_EQ(stored.value("m_iLargestImageLoaded").toInt(), 24000000);
    EXPECT_EQ(stored.value("m_iHighestPPCalcTime").toInt(), 1234);
    EXPECT_EQ(stored.value("m_iExifViewed").toInt(), 5);
    EXPECT_EQ(stored.value("m_iImagesSaved").toInt(), 0);
    EXPECT_EQ(stored.value("VERSION_MINOR").toInt(), 25);
    EXPECT_FALSE(stored.contains("m_iWebAnimCreated")); // the later form's own counters
    // Rewritten on every call: a key removed behind the store's back is back after the next raise.
    {
        QSettings edit(file, QSettings::IniFormat);
        edit.remove("m_iExifViewed");
    }
    // An unknown name changes no counter but still triggers the write, which restores the removed
    // key from the value 5 held in memory.
    statistic.HandleValue("no such counter", 1);
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("m_iExifViewed").toInt(), 5);
}

// The application object swallows input while the slider animation plays; Escape asks it to stop.
class ApplicationTest : public apptest::AppTest {};
using lumivo::BuildForm;

TEST_F(ApplicationTest, AnimationModeLetsOnlyDrawingAndKeysThrough) {
    QPushButton button;
    int clicks = 0;
    // Counts pressed rather than clicked, because the lambda below sends a press without a
    // release.
    QObject::connect(&button, &QPushButton::pressed, [&clicks] { ++clicks; });
    const auto press = [&button] {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers at once and through the application object, so the counter and the
        // key flag can be checked right after the call.
        QApplication::sendEvent(&button, &event);
    };
    MP_UI_SetKeyPressedMode(0);
    MP_UI_SetAnimMode(1);
    press();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&button, &escape);
    // The flag is set even though the event was addressed to the button: the application object
    // notes the key itself.
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 1);
    EXPECT_EQ(clicks, 0);
    MP_UI_SetAnimMode(0);
    press();
    EXPECT_EQ(clicks, 1);
    // Cleared so that the 1 expected in the second half can come only from the second Escape.
    MP_UI_SetKeyPressedMode(0);

    // the same from the window system, whose input reaches the window object before the button
    button.show();
    // windowHandle() is null until the button has a native window, and simulated input needs that
    // window on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    MP_UI_SetAnimMode(1);
    QTest::mouseClick(button.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::keyClick(button.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 1);
    EXPECT_EQ(clicks, 1);
    MP_UI_SetAnimMode(0);
    // The same click gets through once the mode is off, which shows that the mode held it back
    // before and not a wrong position or window.
    QTest::mouseClick(button.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(clicks, 2);
    MP_UI_SetKeyPressedMode(0);
}

// The first program's textures: 45 slots from the generated folder; a missing or short file leaves
// zeros, never uninitialised memory.
TEST_F(ApplicationTest, TexturesFillTheirSlotsAndMissingPartsStayZero) {
    // Set before the window is built, because the constructor already loads the textures checked
    // below.
    lumivo::setBuildForm(BuildForm::Vantrel);
    {
        HDRMainWindow window(-1, QStringList());
        // Slot 32 is the odd one out: it has type 1, while the slots sampled in the loop have type
        // 0.
        EXPECT_EQ(MP_UI_GetTextureSizeX(32), 576);
        EXPECT_EQ(MP_UI_GetTextureSizeY(32), 640);
        EXPECT_EQ(MP_UI_GetTextureTyp(32), 1);
        for (int slot : {1, 2, 4, 31, 33, 34, 45}) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(MP_UI_GetTextureTyp(slot), 0);
            const unsigned char* data = MP_UI_GetTexturePointer(slot);
            ASSERT_NE(data, nullptr);
            // Six bytes per pixel. The cast on the first factor makes the whole product size_t, so
            // large textures don't overflow int.
            const size_t size = size_t(MP_UI_GetTextureSizeX(slot)) * MP_UI_GetTextureSizeY(slot) * 6;
            EXPECT_TRUE(std::any_of(data, data + size, [](unsigned char b) { return b != 0; }));
        }
        EXPECT_EQ(MP_UI_GetTextureSizeX(33), 1024);
        EXPECT_EQ(MP_UI_GetTextureSizeY(34), 1024);

        // A temporary installation folder that removes itself at the end of the block, so the
        // broken files don't touch the real textures.
        QTemporaryDir install;
        ASSERT_TRUE(install.isValid());
        QDir(install.path()).mkpath("textures");
        QFile shortFile(install.path() + "/textures/short.dat");
        ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
        shortFile.write(QByteArray(12, '\x7f'));
        // Closing flushes the 12 bytes to disk before LoadTexture() opens the file.
        shortFile.close();
        HDRMainWindow::SetInstallationFolder(install.path());
        // Slot 1 held a real texture until now, so zeros in all 4 x 4 x 6 = 96 bytes also prove
        // that nothing of the old content shows through.
        window.LoadTexture("missing.dat", 1, 4, 4, 6, 0);
        EXPECT_EQ(MP_UI_GetTextureSizeX(1), 4);
        const unsigned char* missing = MP_UI_GetTexturePointer(1);
        EXPECT_TRUE(std::all_of(missing, missing + 96, [](unsigned char b) { return b == 0; }));
        window.LoadTexture("short.dat", 2, 4, 4, 6, 0);
        // The pointer is fetched after the load, as loading a texture of another size may give the
        // slot a new buffer.
        const unsigned char* partial = MP_UI_GetTexturePointer(2);
        // The 12 bytes in the file cover two pixels and must arrive unchanged; the remaining 84 of
        // the 96 must be zero.
        EXPECT_TRUE(std::all_of(partial, partial + 12, [](unsigned char b) { return b == 0x7f; }));
        EXPECT_TRUE(std::all_of(partial + 12, partial + 96, [](unsigned char b) { return b == 0; }));
        // The folder is static and would otherwise keep pointing to the deleted temporary
        // directory for every later window.
        HDRMainWindow::SetInstallationFolder(LUMIVO_BUILD_ROOT);
    }
}
