// The later form's undo levels and their timeline through the real main window, offscreen, with real
// files in the temporary home folder: the level folders and their files, loading and consuming the
// newest level, the options' maximum, the timeline's entries (load, delete with renumbering, hover
// picture), a folder that cannot be deleted, the window reset that brings the timeline back, and the
// preset reset question and rereading of the presets that come with a new document.
#include "document_fixture.h"
#include "ui_input.h"

#include "MP_later.h"
#include "hdrdocks.h"
#include "hdrexposuregroupbox.h"
#include "hdrexposurelabel.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrslider.h"
#include "hdroptionswindow.h"
#include "hdrtimelinedockwidget.h"
#include "projectfile.h"

#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTest>
#include <QTextImageFormat>

#include <sys/statvfs.h>

namespace {

namespace pf = projectfile;
using uitest::DocumentTest;

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A home folder of the test's own while it lives.
class HomeFolder {
  public:
    explicit HomeFolder(const QString& path) : m_old(qgetenv("HOME")) {
        QDir().mkpath(path);
        qputenv("HOME", path.toLocal8Bit());
    }
    ~HomeFolder() { qputenv("HOME", m_old); }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

  private:
    QByteArray m_old;
};

class UndoTest : public DocumentTest {
  protected:
    void SetUp() override {
        DocumentTest::SetUp();
        MP_UI_SetAskForSaveProjectMode(0);
        pf::ClearRecoveryPoints();
    }
    void TearDown() override {
        pf::SetRemoveFailureHook(nullptr);
        HDROptionsWindow::SetDecisionHook(nullptr);
        MP_SetDiskStatFunction(nullptr);
        DocumentTest::TearDown();
        pf::ClearRecoveryPoints(); // a window destroyed without closing leaves its levels
    }
    /// The window with the bracket loaded and the options' limits set as the user leaves them.
    HDRMainWindow* openBracket(int maxIndex = 5) {
        openModified(writeBracket("bracket", 320, 240));
        HDROptionsWindow* options = m_pWindow->m_pOptionsWindow;
        options->m_pUndoMaxAmount->setCurrentIndex(maxIndex);
        options->m_pUndoSafetyMemSpinBox->setValue(options->m_pUndoSafetyMemSpinBox->minimum());
        return m_pWindow.get();
    }
    HDRTimelineDockWidget* timeline() const { return m_pWindow->m_pTimelineDock; }
    /// The weight of the middle exposure, set as the user drags its slider.
    void setWeight(float fraction) {
        uitest::userSets(m_pWindow->m_pExposureSeriesDock->Row(1)->WeightSlider(), fraction);
    }
    float weight() const { return m_pWindow->ExposureSeries()->Exposures()[1]->GetGlobalWeight(); }
    /// The level folders on disk, "temp0" upwards, stopping at the first gap; a gap beyond is reported.
    static QStringList levelFolders() {
        QStringList names;
        int i = 0;
        for (; QFileInfo(pf::UndoLevelFolder(i)).isDir(); ++i)
            names << QString("temp%1").arg(i);
        for (int j = i + 1; j < i + 5; ++j)
            if (QFileInfo::exists(pf::UndoLevelFolder(j)))
                names << QString("gap, then temp%1").arg(j);
        return names;
    }
    QString getUndoIcon() const { return m_pWindow->getUndoAct->icon().name(); }
};

/// While it lives, the question of one title is answered "Ja" (and noted); every other box as the tests'
/// default.
class SayYesTo {
  public:
    SayYesTo(const char* context, const char* title) {
        s_title = QCoreApplication::translate(context, title);
        HDRMessageBox::SetDecisionHook(&answer);
    }
    ~SayYesTo() { HDRMessageBox::SetDecisionHook(&uitest::answerQuestions); }
    SayYesTo(const SayYesTo&) = delete;
    SayYesTo& operator=(const SayYesTo&) = delete;

  private:
    static QPushButton* answer(HDRMessageBox* box) {
        if (box->windowTitle() != s_title)
            return uitest::answerQuestions(box);
        uitest::questions().boxes << box->text();
        return box->YesButton();
    }
    static inline QString s_title;
};

// Levels are projects of their own in "temp0", "temp1", … with the display picture, the raw 160 x 120
// thumbnail of what the window shows and the creation time; the timeline holds one entry per level.
TEST_P(UndoTest, EveryLevelIsAFolderWithProjectPictureThumbnailAndTime) {
    HDRMainWindow* w = openBracket();
    EXPECT_TRUE(w->setUndoAct->isEnabled());
    EXPECT_FALSE(w->getUndoAct->isEnabled());
    EXPECT_EQ(getUndoIcon(), "UndoLaden");
    w->setUndoAct->trigger();
    setWeight(0.9f);
    w->setUndoAct->trigger();
    EXPECT_EQ(levelFolders(), QStringList({"temp0", "temp1"}));
    EXPECT_EQ(w->UndoLevel(), 1);
    EXPECT_TRUE(w->getUndoAct->isEnabled());
    EXPECT_EQ(getUndoIcon(), "UndoLaden02");
    EXPECT_TRUE(w->saveProjectAct->isEnabled()) << "a level saves nothing of the user's";
    EXPECT_TRUE(w->ProjectPath().isEmpty());

    int pw = 0, ph = 0;
    HDRMainWindow::GetUndoPreviewSize(pw, ph);
    EXPECT_EQ(QSize(pw, ph), QSize(800 / 3, 800 / 3 * 3 / 4));
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        const QString folder = pf::UndoLevelFolder(level);
        EXPECT_EQ(pf::Check(folder + "/undo.hdrLumivo"), pf::OPEN_OK);
        EXPECT_EQ(QSettings(folder + "/undo.hdrLumivo", QSettings::IniFormat).value("SaveMode").toInt(), 8);
        EXPECT_EQ(QImage(folder + "/undo.jpg").size(), QSize(pw, ph));
        const QString time = QSettings(folder + "/datetime.ini", QSettings::IniFormat).value("datetime").toString();
        // stored in Qt's text form, shown with the day in the British order of the English texts
        const QDate day = QDate::fromString(time.section(" - ", 0, 0), Qt::TextDate);
        ASSERT_TRUE(day.isValid()) << time.toStdString();
        EXPECT_EQ(timeline()->EntryBox(level)->title(), day.toString("dd/MM/yyyy") + " - " + time.section(" - ", 1));

        QFile dat(folder + "/undo.dat");
        ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
        const QByteArray bytes = dat.readAll();
        ASSERT_EQ(bytes.size(), 115200);
        // the thumbnail shows the bracket's bands, dark at the top and bright at the bottom, centred on
        // the view background above and below (the picture is 4:3 like the canvas, so it fills it)
        const auto* rgb = reinterpret_cast<const unsigned short*>(bytes.constData());
        const auto grey = [rgb](int x, int y) { return (rgb[(y * 160 + x) * 3] + rgb[(y * 160 + x) * 3 + 1]) / 2; };
        EXPECT_LT(grey(40, 10) + 4000, grey(40, 110)) << "bands in the thumbnail";
        // the timeline's picture of the level is that thumbnail
        const QImage shown = timeline()->EntryLabel(level)->pixmap().toImage();
        EXPECT_EQ(shown.size(), QSize(160, 120));
        EXPECT_NEAR(qGray(shown.pixel(40, 110)), grey(40, 110) / 257, 3);
    }
    // the newest entry alone is highlighted, the strip scrolled to it, the title counts both levels
    EXPECT_FALSE(timeline()->EntryLabel(0)->IsChecked());
    EXPECT_TRUE(timeline()->EntryLabel(1)->IsChecked());
    EXPECT_EQ(timeline()->ScrollArea()->horizontalScrollBar()->value(),
              timeline()->ScrollArea()->horizontalScrollBar()->maximum());
    const QString entries = QCoreApplication::translate("HDRTimelineDockWidget", "Undo-Einträge");
    EXPECT_TRUE(timeline()->windowTitle().startsWith(
        QCoreApplication::translate("HDRMainWindow", "Timeline Window") + " - 2 " + entries + " - "))
        << timeline()->windowTitle().toStdString();
    EXPECT_TRUE(timeline()->windowTitle().contains(" GB "));

    // the "Timeline" action of the "Extras" menu shows the strip at the bottom of the window
    EXPECT_TRUE(w->m_pExtrasMenu->actions().contains(w->timelineWindowAct));
    w->show();
    w->timelineWindowAct->trigger();
    EXPECT_TRUE(timeline()->isVisible());
    EXPECT_EQ(w->dockWidgetArea(timeline()), Qt::BottomDockWidgetArea);
    QApplication::processEvents();
    EXPECT_TRUE(apptest::saveScreenshot(timeline(), "undo_timeline_two_levels"));
    EXPECT_TRUE(apptest::saveScreenshot(w, "undo_timeline_in_mainwindow"));
}

// "Undopunkt holen" loads the newest level, which leaves the stack: levels 0..2 give the state of
// temp2, temp2 gone and the icon counting two levels.
TEST_P(UndoTest, GettingTheNewestLevelRestoresItAndConsumesIt) {
    HDRMainWindow* w = openBracket();
    const float weights[] = {0.2f, 0.5f, 0.8f};
    std::vector<float> saved;
    for (const float fraction : weights) {
        setWeight(fraction);
        saved.push_back(weight());
        w->setUndoAct->trigger();
    }
    ASSERT_EQ(levelFolders(), QStringList({"temp0", "temp1", "temp2"}));
    ASSERT_EQ(getUndoIcon(), "UndoLaden03");
    setWeight(0.05f);
    ASSERT_NE(weight(), saved[2]);

    w->getUndoAct->trigger();
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_FLOAT_EQ(weight(), saved[2]);
    EXPECT_EQ(levelFolders(), QStringList({"temp0", "temp1"}));
    EXPECT_EQ(w->UndoLevel(), 1);
    EXPECT_EQ(getUndoIcon(), "UndoLaden02");
    EXPECT_TRUE(w->getUndoAct->isEnabled());
    EXPECT_EQ(timeline()->EntryCount(), 2);
    EXPECT_EQ(timeline()->m_iLastLevel, 1);
    EXPECT_TRUE(w->saveProjectAct->isEnabled()) << "the restored state is in no project";
    EXPECT_TRUE(w->setUndoAct->isEnabled());

    w->getUndoAct->trigger();
    EXPECT_FLOAT_EQ(weight(), saved[1]);
    w->getUndoAct->trigger();
    EXPECT_FLOAT_EQ(weight(), saved[0]);
    EXPECT_TRUE(levelFolders().isEmpty());
    EXPECT_FALSE(w->getUndoAct->isEnabled());
    EXPECT_EQ(getUndoIcon(), "UndoLaden");
    EXPECT_EQ(timeline()->EntryCount(), 0);
    EXPECT_EQ(timeline()->windowTitle(), QCoreApplication::translate("HDRMainWindow", "Timeline Window"));

    // the levels were projects of the program's own: the start page does not offer them
    w->newProjectAct->trigger();
    EXPECT_FALSE(w->m_pInfoDockWidgetStart->Html().contains("undo.hdrLumivo"));
    EXPECT_FALSE(w->setUndoAct->isEnabled());
    EXPECT_FALSE(w->timelineWindowAct->isEnabled());
}

// With the options' maximum at 1 every new level removes the older one: exactly one level stays, the
// newest; "beliebig" keeps them all.
TEST_P(UndoTest, TheOptionsMaximumRemovesTheOldestLevels) {
    HDRMainWindow* w = openBracket(0);
    ASSERT_EQ(w->m_pOptionsWindow->GetMaxUndoLevels(), 1);
    for (const float fraction : {0.2f, 0.5f, 0.8f}) {
        setWeight(fraction);
        w->setUndoAct->trigger();
        EXPECT_EQ(levelFolders(), QStringList({"temp0"}));
        EXPECT_EQ(timeline()->EntryCount(), 1);
        EXPECT_EQ(getUndoIcon(), "UndoLaden01");
    }
    const float newest = weight();
    setWeight(0.1f);
    w->getUndoAct->trigger();
    EXPECT_FLOAT_EQ(weight(), newest) << "the level kept is the newest";

    // five levels under "beliebig", then a maximum of 5 keeps them, 1 (applied) leaves the newest
    w->m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(5);
    for (int i = 0; i < 5; ++i)
        w->setUndoAct->trigger();
    EXPECT_EQ(levelFolders().size(), 5);
    EXPECT_EQ(timeline()->EntryCount(), 5);
    EXPECT_EQ(getUndoIcon(), "UndoLaden05");
    const QString newestTime = timeline()->EntryBox(4)->title();
    HDROptionsWindow::SetDecisionHook([](HDROptionsWindow* o) {
        o->m_pUndoMaxAmount->setCurrentIndex(0);
        o->applyClicked();
        return int(QDialog::Accepted);
    });
    w->propertiesAct->trigger();
    EXPECT_EQ(levelFolders(), QStringList({"temp0"}));
    ASSERT_EQ(timeline()->EntryCount(), 1);
    EXPECT_EQ(timeline()->EntryBox(0)->title(), newestTime);
}

// A disk of 500 GB whose blocks kept back for the administrator make 224.8 GB free of which the user may
// fill 68.5 GB: the timeline shows the 68.5, and the clean-up weighs them, so a minimum of 100 GB free
// leaves the newest level alone while 50 GB keeps all three.
int reservedDisk(const char*, struct statvfs* info) {
    constexpr double gib = 1024.0 * 1024.0 * 1024.0, block = 4096.0;
    *info = {};
    info->f_bsize = info->f_frsize = 4096;
    info->f_blocks = fsblkcnt_t(500.0 * gib / block);
    info->f_bfree = fsblkcnt_t(224.8 * gib / block);
    info->f_bavail = fsblkcnt_t(68.5 * gib / block);
    return 0;
}

TEST_P(UndoTest, FreeSpaceIsWhatTheUserMayStillFill) {
    MP_SetDiskStatFunction(&reservedDisk);
    HDRMainWindow* w = openBracket();
    const auto applyMinimumFree = [w](double gb) {
        HDROptionsWindow::SetDecisionHook([gb](HDROptionsWindow* o) {
            o->m_pUndoSafetyMemSpinBox->setValue(gb);
            o->applyClicked();
            return int(QDialog::Accepted);
        });
        w->propertiesAct->trigger();
    };
    applyMinimumFree(50);
    for (const float fraction : {0.2f, 0.5f, 0.8f}) {
        setWeight(fraction);
        w->setUndoAct->trigger();
    }
    EXPECT_EQ(levelFolders().size(), 3) << "68.5 GB are more than the 50 asked for";
    const QString available = QCoreApplication::translate("HDRTimelineDockWidget", "verfügbar");
    EXPECT_TRUE(timeline()->windowTitle().endsWith("(68.50 GB " + available + ")"))
        << timeline()->windowTitle().toStdString();

    const QString newestTime = timeline()->EntryBox(2)->title();
    applyMinimumFree(100);
    EXPECT_EQ(levelFolders(), QStringList({"temp0"})) << "68.5 GB are less than the 100 asked for";
    ASSERT_EQ(timeline()->EntryCount(), 1);
    EXPECT_EQ(timeline()->EntryBox(0)->title(), newestTime);
}

// The timeline's buttons: loading any level keeps all levels; deleting asks, and "Ja" removes the
// level's folder, renumbers the later ones and points their hover pictures to the new folders. The
// home folder's name has quotes, "<" and "&": the hover text stays one title and one picture.
TEST_P(UndoTest, TimelineLoadsAndDeletesLevelsAndRenumbersTheRest) {
    const HomeFolder home(m_dir.filePath("it's <b>my</b> & \"home\""));
    HDRMainWindow* w = openBracket();
    std::vector<float> saved;
    for (const float fraction : {0.2f, 0.4f, 0.6f, 0.8f}) {
        setWeight(fraction);
        saved.push_back(weight());
        w->setUndoAct->trigger();
    }
    ASSERT_EQ(timeline()->EntryCount(), 4);
    QStringList titles;
    for (int i = 0; i < 4; ++i)
        titles << timeline()->EntryBox(i)->title();

    // loading level 1 right after the last level: all four stay, entry 1 alone highlighted
    timeline()->LoadButton(1)->click();
    EXPECT_FLOAT_EQ(weight(), saved[1]);
    EXPECT_EQ(levelFolders().size(), 4);
    EXPECT_EQ(timeline()->EntryCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(timeline()->EntryLabel(i)->IsChecked(), i == 1) << i;
    EXPECT_EQ(w->UndoLevel(), 3);

    // work since then (more than three calculations) becomes a level of its own before loading
    for (const float fraction : {0.3f, 0.5f, 0.7f, 0.9f})
        setWeight(fraction);
    ASSERT_GT(w->ChangesSinceUndo(), 3);
    const float unsaved = weight();
    timeline()->LoadButton(0)->click();
    EXPECT_FLOAT_EQ(weight(), saved[0]);
    ASSERT_EQ(timeline()->EntryCount(), 5);
    EXPECT_TRUE(timeline()->EntryLabel(0)->IsChecked());
    EXPECT_FALSE(timeline()->EntryLabel(4)->IsChecked());
    timeline()->LoadButton(4)->click();
    EXPECT_FLOAT_EQ(weight(), unsaved);
    titles << timeline()->EntryBox(4)->title();

    // "Nein" to the delete question changes nothing
    const qsizetype boxes = uitest::questions().boxes.size();
    timeline()->DeleteButton(1)->click();
    EXPECT_EQ(uitest::questions().boxes.size(), boxes + 1);
    EXPECT_EQ(levelFolders().size(), 5);
    EXPECT_EQ(timeline()->EntryCount(), 5);

    // "Ja" removes level 1: temp2.. become temp1.., entry 1 is the former entry 2
    const QByteArray formerLevel2 = readFile(pf::UndoLevelFolder(2) + "/undo.dat");
    {
        const SayYesTo yes("HDRTimelineDockWidget", "Löschen eines Undo-Punktes");
        timeline()->DeleteButton(1)->click();
    }
    EXPECT_EQ(levelFolders(), QStringList({"temp0", "temp1", "temp2", "temp3"}));
    EXPECT_EQ(readFile(pf::UndoLevelFolder(1) + "/undo.dat"), formerLevel2);
    ASSERT_EQ(timeline()->EntryCount(), 4);
    EXPECT_EQ(w->UndoLevel(), 3);
    EXPECT_EQ(getUndoIcon(), "UndoLaden04");
    titles.removeAt(1);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(timeline()->EntryBox(i)->title(), titles[i]);
        // the hover text is the entry's title over the level's picture, whatever the folder is called
        QTextDocument hover;
        hover.setHtml(timeline()->HoverText(i));
        QStringList images;
        for (QTextBlock b = hover.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    images << it.fragment().charFormat().toImageFormat().name();
        EXPECT_EQ(hover.toPlainText().trimmed().remove(QChar::ObjectReplacementCharacter).trimmed(), titles[i]);
        ASSERT_EQ(images.size(), 1);
        EXPECT_EQ(QUrl(images[0]).toLocalFile(), pf::UndoLevelFolder(i) + "/undo.jpg");
        EXPECT_TRUE(QFileInfo(QUrl(images[0]).toLocalFile()).isFile());
    }
    m_pWindow.reset();
    pf::ClearRecoveryPoints();
}

// A project whose data folder holds undo levels and their "timeline.ini" (saved where the undo-save flag
// was on) brings them back when opened: the folders, one entry per level with its thumbnail and time,
// the newest highlighted, and "Undopunkt holen" loading the newest.
TEST_P(UndoTest, AProjectWithLevelsBringsThemBackToTheTimeline) {
    HDRMainWindow* w = openBracket();
    std::vector<float> saved;
    for (const float fraction : {0.2f, 0.6f, 0.9f}) {
        setWeight(fraction);
        saved.push_back(weight());
        w->setUndoAct->trigger();
    }
    QStringList titles;
    for (int i = 0; i < 3; ++i)
        titles << timeline()->EntryBox(i)->title();
    const QByteArray thumb1 = readFile(pf::UndoLevelFolder(1) + "/undo.dat");
    const QString project = m_dir.filePath("with levels.hdrLumivo");
    HDRFileDialog::SetHook([project](SFileDialogRequest&) { return QStringList{project}; });
    w->saveProjectAsAct->trigger();
    HDRFileDialog::SetHook(nullptr);
    ASSERT_TRUE(QFileInfo(project).isFile());
    ASSERT_TRUE(pf::SaveUndoLevels(pf::DataFolderOf(project), 2));

    // a new document and a fresh start: no level anywhere
    w->newProjectAct->trigger();
    EXPECT_EQ(timeline()->EntryCount(), 0);
    EXPECT_FALSE(w->getUndoAct->isEnabled());
    pf::ClearRecoveryPoints();

    w->openProject(project);
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_EQ(levelFolders(), QStringList({"temp0", "temp1", "temp2"}));
    EXPECT_EQ(readFile(pf::UndoLevelFolder(1) + "/undo.dat"), thumb1);
    EXPECT_EQ(w->UndoLevel(), 2);
    EXPECT_EQ(getUndoIcon(), "UndoLaden03");
    ASSERT_EQ(timeline()->EntryCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(timeline()->EntryBox(i)->title(), titles[i]);
        EXPECT_FALSE(timeline()->EntryLabel(i)->pixmap().isNull());
        EXPECT_EQ(timeline()->EntryLabel(i)->IsChecked(), i == 2);
    }
    w->getUndoAct->trigger();
    EXPECT_FLOAT_EQ(weight(), saved[2]);
    EXPECT_EQ(timeline()->EntryCount(), 2);
}

// A level folder that cannot be deleted (another program holds it) is reported, keeps its entry and
// stops the clean-up instead of trying forever; at close the folders that stay are named.
TEST_P(UndoTest, AFolderThatCannotBeDeletedIsReportedAndKept) {
    HDRMainWindow* w = openBracket();
    for (int i = 0; i < 3; ++i)
        w->setUndoAct->trigger();
    pf::SetRemoveFailureHook([](const QString& path) { return path == pf::UndoLevelFolder(0); });
    const QString report = QCoreApplication::translate("HDRTimelineDockWidget", "Undo-Daten konnten nicht gelöscht werden:");

    {
        const SayYesTo yes("HDRTimelineDockWidget", "Löschen eines Undo-Punktes");
        timeline()->DeleteButton(0)->click();
    }
    ASSERT_EQ(uitest::questions().boxes.size(), 2);
    EXPECT_EQ(uitest::questions().boxes[1], report + "\n" + pf::UndoLevelFolder(0));
    EXPECT_EQ(levelFolders().size(), 3);
    EXPECT_EQ(timeline()->EntryCount(), 3);
    EXPECT_EQ(w->UndoLevel(), 2);

    // the maximum of 1 cannot remove level 0: one report, then the clean-up ends
    w->m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(0);
    w->setUndoAct->trigger();
    EXPECT_EQ(uitest::questions().boxes.size(), 3);
    EXPECT_EQ(levelFolders().size(), 4);
    EXPECT_EQ(timeline()->EntryCount(), 4);

    EXPECT_TRUE(w->close());
    EXPECT_EQ(uitest::questions().boxes.size(), 4);
    EXPECT_EQ(uitest::questions().boxes.last(), report + "\n" + pf::UndoLevelFolder(0));
    EXPECT_EQ(levelFolders(), QStringList({"temp0"}));
    pf::SetRemoveFailureHook(nullptr);
    pf::ClearRecoveryPoints();
}

// "Fenster zurücksetzen" puts floating docks back, the timeline at the bottom; closing the timeline
// unchecks its action.
TEST_P(UndoTest, WindowResetDocksTheTimelineAndClosingItUnchecksTheAction) {
    HDRMainWindow* w = openBracket();
    w->show();
    w->setUndoAct->trigger();
    const QRect before = w->frameGeometry();
    w->timelineWindowAct->trigger();
    ASSERT_TRUE(timeline()->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(w->frameGeometry(), before) << "the strip fits into the window it is shown in";
    EXPECT_TRUE(apptest::saveScreenshot(w, "undo_timeline_docked"));
    timeline()->setFloating(true);
    w->m_pPresetsDockWidget->setFloating(true);
    w->restoreDefaultWindowStateAct->trigger();
    EXPECT_FALSE(timeline()->isFloating());
    EXPECT_FALSE(w->m_pPresetsDockWidget->isFloating());
    EXPECT_EQ(w->dockWidgetArea(timeline()), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(timeline()->isVisible());
    timeline()->close();
    EXPECT_FALSE(w->timelineWindowAct->isChecked());
    EXPECT_FALSE(timeline()->isVisible());
}

// A preset edited in the expert panel: its tile's reset button asks first ("Nein" keeps the edit, "Ja"
// reads the file again), and a new document starts every preset from its file with the button off.
TEST_P(UndoTest, PresetsResetOnlyWhenAskedAndANewDocumentRereadsThem) {
    HDRMainWindow* w = openBracket();
    w->resize(1400, 1000);
    w->show();
    HDRPresetGroupBox* tile = presetTile("pp_v0_10_monochrome_dramatic.ini");
    ASSERT_TRUE(tile);
    w->postProcessingAct->trigger();
    QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
    w->highlightPostProcessingDockWidget();
    QCoreApplication::processEvents();
    CPostProcessing* preset = tile->m_pPostProcessing;
    const QVector<SOperator> original = preset->m_Operators;
    HDRPostProcessingDockWidget* panel = w->m_pPostProcessingDockWidget;
    const auto edit = [panel] {
        panel->StackList()->setCurrentRow(1);
        HDRSlider* slider = panel->ParameterSet(panel->FindOperatorListItemIdxByRow(1)).sliders[1];
        uitest::userSets(slider, slider->GetValueF() < 0.5f ? 0.95f : 0.05f);
    };
    const auto value = [preset] { return preset->m_Operators[1].parameters[1].pfValues[0]; };
    edit();
    const float edited = value();
    ASSERT_NE(edited, original[1].parameters[1].pfValues[0]);
    ASSERT_TRUE(tile->m_pResetButton->isEnabled());

    const qsizetype boxes = uitest::questions().boxes.size();
    tile->m_pResetButton->click();
    ASSERT_EQ(uitest::questions().boxes.size(), boxes + 1);
    EXPECT_EQ(uitest::questions().boxes.last(),
              QCoreApplication::translate("HDRPresetGroupBox", "Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                  .arg(preset->GetDisplayName()));
    EXPECT_FLOAT_EQ(value(), edited) << "Nein keeps the edit";
    EXPECT_TRUE(tile->m_pResetButton->isEnabled());
    {
        const SayYesTo yes("HDRPresetGroupBox", "Voreinstellung zurücksetzen");
        tile->m_pResetButton->click();
    }
    EXPECT_FLOAT_EQ(value(), original[1].parameters[1].pfValues[0]);
    EXPECT_FALSE(tile->m_pResetButton->isEnabled());

    edit();
    ASSERT_TRUE(tile->m_pResetButton->isEnabled());
    w->newProjectAct->trigger();
    ASSERT_EQ(w->ExposureSeries(), nullptr);
    EXPECT_FLOAT_EQ(value(), original[1].parameters[1].pfValues[0]);
    EXPECT_FALSE(tile->m_pResetButton->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Later, UndoTest, ::testing::Values(lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>&) { return "Later"; });

} // namespace
