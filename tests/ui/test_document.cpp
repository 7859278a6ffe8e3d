// The road of every photograph through the real main window: a bracket opened from the command line,
// the menu or a drop is checked, loaded, merged and shown; the operator and exposure slots recalculate;
// and an open never loses the document before the user has chosen what replaces it.
#include "document_fixture.h"
#include "decisions.h"

#include "hdrdialogs.h"
#include "hdrmainwindow_project.h"
#include "hdrdocks.h"
#include "hdrpresetsdockwidget.h"
#include "hdrpreviewlabel.h"
#include "jpegfile.h"
#include "startup.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QToolBar>
#include <QUrl>

#include <cstring>

using uitest::DocumentTest;

namespace {

// Opens are counted here by countingDialog. A test sets it back to 0 before each open it wants to
// measure.
int s_iDialogs = 0;
QStringList s_DialogChoice;

// Stands in for the file dialog once installed with HDRFileDialog::SetHook. The choice is read at
// call time, so a test can change s_DialogChoice between opens without installing the hook again.
// An empty list plays a cancelled dialog.
QStringList countingDialog(SFileDialogRequest&) {
    ++s_iDialogs;
    return s_DialogChoice;
}

int s_iMerges = 0;
ModelMessageSink s_Forward = nullptr;

// Recognises a merge by the progress text the series reports, looked up through the translator so
// the match holds in a translated run as well. Every message is passed on, so the sink that was
// installed before still sees the full stream.
void countingSink(unsigned int category, int level, const QString& text) {
    if (text == QCoreApplication::translate("CExposureSeries", "Berechne HDR-Bild"))
        ++s_iMerges;
    if (s_Forward)
        s_Forward(category, level, text);
}

/// Counts the series' merges while it lives.
struct MergeCounter {
    // The replaced sink is kept in s_Forward, both for passing messages on and for the destructor.
    // Only one counter may live at a time: a second one would store countingSink as its own
    // forward target, and the next message would recurse without end.
    MergeCounter() {
        s_iMerges = 0;
        s_Forward = modelservices::SetMessageSink(&countingSink);
    }
    ~MergeCounter() { modelservices::SetMessageSink(s_Forward); }
};

} // namespace

// Covers the route from the argument list to the picture on screen: first the series, then the
// state of the docks and actions, then the grey values of the preview, and finally the way back to
// the exposure stage.
TEST_P(DocumentTest, CommandLineBracketOpensMergesAndShowsTheBandsInOrder) {
    // a folder whose name holds ".jpg" must not cut the paths
    const QStringList paths = writeBracket("shots.jpg_2026");
    HDRMainWindow* w = open(paths);
    // ASSERT rather than EXPECT, because everything below dereferences the series.
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    ASSERT_EQ(w->m_pExposureSeries->Exposures().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->m_pExposureSeries->Exposures()[size_t(i)]->GetFilePath(), paths[i]);
    // isHidden asks only for the widget's own state. isVisible would also depend on the main
    // window being on screen, and show() is called only further down.
    EXPECT_FALSE(w->m_pImagePreview->isHidden());
    EXPECT_FALSE(w->m_pToolBarImage->isHidden());
    // loading ends in the tone-mapping stage, which shows the merged image until presets exist
    EXPECT_TRUE(w->m_pExposureSeriesDock->isHidden());
    EXPECT_FALSE(w->m_pPresetsDockWidget->isHidden());
    EXPECT_TRUE(w->saveProjectAsAct->isEnabled());
    EXPECT_TRUE(w->saveResultImageAct->isEnabled());

    const QImage picture = shown();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(),
              QSize(w->m_pExposureSeries->GetPreviewWidth(), w->m_pExposureSeries->GetPreviewHeight()));
    // Starting at -1 makes the first band pass with any grey above 2. After that each band must be
    // more than 3 levels brighter than the one before: after a band of 10 the next needs more than
    // 13. Swapped or merged bands fail here.
    double previous = -1;
    for (int band = 0; band < uitest::kBands; ++band) {
        const double grey = uitest::bandGrey(picture, band);
        EXPECT_GT(grey, previous + 3) << "band " << band;
        previous = grey;
    }
    // After the loop previous holds the grey of the last, brightest band.
    EXPECT_GT(previous, 100) << "the merged picture is nearly black";

    // A fixed size keeps the screenshots comparable, and the events have to be processed first so
    // that layout and painting are done before the grab. The form name in the file name keeps the
    // two parameter runs from overwriting each other.
    w->resize(1000, 700);
    w->show();
    QApplication::processEvents();
    apptest::saveScreenshot(w, "document_tonemapping_stage_" + formName());
    w->editExposureLatitudeAct->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->m_pExposureSeriesDock->isHidden());
    EXPECT_FALSE(shown().isNull());
    apptest::saveScreenshot(w, "document_image_set_stage_" + formName());
}

// Each change is made and then undone, and the merged values must come back exactly. That fails if
// a recalculation starts from the previous result instead of from the exposures, or if a switch
// leaves something behind.
TEST_P(DocumentTest, OperatorChangeMergesOnceAndExposureSwitchRestoresBitForBit) {
    const QStringList paths = writeBracket();
    HDRMainWindow* w = open();
    w->loadExposureLatitude(paths);
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    // Loading ends in the tone-mapping stage, so the window is taken back to the creation stage
    // before the baseline is recorded.
    w->editExposureLatitude();
    ASSERT_TRUE(w->IsCreationStage());
    const std::vector<unsigned short> before = merged();
    const QImage pictureBefore = shown();
    ASSERT_FALSE(before.empty());

    // the panel moved its "Nacht-Tag" slider in real-time mode and reports the change
    ASSERT_TRUE(modelservices::RealTime());
    float night = 0.9f;
    // Supplies the kernel and parameters that operatorUpdated picks up. night is captured by
    // reference, so assigning it later changes the next answer without a new hook.
    w->m_OperatorChoice = [&night](QString* kernel, float* parameters) {
        *kernel = "MP_calcPixelFastHDRentropy";
        // The slider value goes to element 768 and the constant to element 1024; the hook writes
        // no other element of the array.
        parameters[3 * 256] = night;
        parameters[4 * 256] = 0.5f;
    };
    // Taken as a starting value, since loading has already set pixmaps; only the difference
    // counts.
    const int pixmaps = w->m_pImagePreview->PixmapCount();
    {
        // The count runs on over both updates in this block. It reads 1 after the first and must
        // still read 1 after the second, which shows that unchanged values cause neither a merge
        // nor a new pixmap.
        MergeCounter counter;
        w->operatorUpdated();
        EXPECT_EQ(s_iMerges, 1);
        EXPECT_EQ(w->m_pImagePreview->PixmapCount(), pixmaps + 1);
        EXPECT_NE(merged(), before);
        EXPECT_NE(shown(), pictureBefore);
        // the same values again: nothing to merge
        w->operatorUpdated();
        EXPECT_EQ(s_iMerges, 1);
        EXPECT_EQ(w->m_pImagePreview->PixmapCount(), pixmaps + 1);
    }
    // With both values at 0.5 the result has to equal the merge made before the operator was
    // touched, value for value.
    night = 0.5f;
    w->operatorUpdated();
    EXPECT_EQ(merged(), before);

    CExposure* middle = w->m_pExposureSeries->Exposures()[1];
    // Switching the exposure off must change both the merged data and the picture; switching it on
    // again must restore both.
    w->activateExposure(middle, false);
    EXPECT_FALSE(middle->IsActive());
    const std::vector<unsigned short> without = merged();
    EXPECT_NE(without, before);
    EXPECT_NE(shown(), pictureBefore);
    w->activateExposure(middle, true);
    EXPECT_EQ(merged(), before);
    EXPECT_EQ(shown(), pictureBefore);

    // the dark exposure made synthetic from the master and back to its file
    CExposure* dark = w->m_pExposureSeries->Exposures()[0];
    // The same slot works as a toggle: the first call makes the exposure synthetic, the second
    // brings its file back.
    w->syntheticExposure(dark);
    // The pointer is used again below, so the series must still hold this very object after the
    // conversion.
    ASSERT_TRUE(w->m_pExposureSeries->Exists(dark));
    EXPECT_TRUE(dark->IsSynthetic());
    EXPECT_NE(merged(), before);
    w->syntheticExposure(dark);
    EXPECT_FALSE(dark->IsSynthetic());
    EXPECT_EQ(merged(), before);

    // slots without a series only switch the docks
    w->newProject();
    // From here on the slots run with no series, and activateExposure even gets a null exposure.
    // They must return without creating a series.
    EXPECT_EQ(w->m_pExposureSeries, nullptr);
    w->operatorUpdated();
    w->activateExposure(nullptr, false);
    EXPECT_EQ(w->m_pExposureSeries, nullptr);
    EXPECT_TRUE(w->m_pImagePreview->m_pPreviewLabel->pixmap().isNull());
}

TEST_P(DocumentTest, DroppedFilesOpenAsTheCommandLineDoes) {
    const QStringList paths = writeBracket();
    HDRMainWindow* w = open();
    w->loadExposureLatitude(paths);
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    // The menu route's result is the reference for the drop. newProject then empties the window,
    // so the drop cannot pass on leftovers.
    const std::vector<unsigned short> byMenu = merged();
    w->newProject();
    ASSERT_EQ(w->m_pExposureSeries, nullptr);

    uitest::dropFiles(w, paths);
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    ASSERT_EQ(w->m_pExposureSeries->Exposures().size(), 3u);
    EXPECT_EQ(merged(), byMenu);
    EXPECT_FALSE(w->m_pImagePreview->isHidden());

    // one dropped image opens as a single image (with its two synthetic exposures), after "Nein" to
    // saving the bracket
    uitest::resetQuestions(0);
    uitest::dropFiles(w, {paths[1]});
    // resetQuestions(0) set the answer to "Nein" and the count to zero, so exactly one question
    // belongs to this drop.
    EXPECT_EQ(uitest::questions().asked, 1);
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    // The replaced bracket held three exposures as well, so the count alone does not prove that
    // the new document is there.
    EXPECT_EQ(w->m_pExposureSeries->Exposures().size(), 3u);
    EXPECT_EQ(w->m_pExposureSeries->GetMaster()->GetFilePath(), paths[1]);
}

// Opening a bracket tells the usage statistics the size of the largest picture loaded, which is kept.
TEST_P(DocumentTest, OpeningABracketRecordsTheLargestImageLoaded) {
    const QStringList small = writeBracket("small", 520, 500);
    const QStringList large = writeBracket("large", 700, 540);
    HDRMainWindow* w = open();
    // The large bracket goes first, so the small one afterwards has a chance to overwrite the
    // record.
    w->loadExposureLatitude(large);
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    const QString file = lumivo::userFolder() + "statistic.ini";
    // The record is a pixel count: 700 * 540 = 378,000.
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("m_iLargestImageLoaded").toInt(), 700 * 540);
    w->newProject();
    w->loadExposureLatitude(small);
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    // The small pictures have 520 * 500 = 260,000 pixels, which is less, so the stored value must
    // stay at 378,000.
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("m_iLargestImageLoaded").toInt(), 700 * 540);
}

TEST_P(DocumentTest, UnreadableFilesAreLeftOutAndNoneLeavesTheWindowEmpty) {
    const QStringList paths = writeBracket();
    // The name passes any check of the extension; only reading the content shows that it is no
    // picture.
    const QString text = m_dir.filePath("notes.jpg");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture in here");
    file.close();
    HDRMainWindow* w = open();
    w->loadExposureLatitude({paths[0], text, paths[2]});
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    // Synthetic exposures are skipped, so the comparison covers only what came from files,
    // whatever the series adds to them.
    QStringList loaded;
    for (CExposure* e : w->m_pExposureSeries->Exposures())
        if (!e->IsSynthetic())
            loaded << e->GetFilePath();
    EXPECT_EQ(loaded, QStringList({paths[0], paths[2]}));

    // Two kinds of failure together: a file that exists but cannot be read as a picture, and one
    // that does not exist. With nothing left to load, the window must end up empty, with its
    // preview cleared and saving switched off.
    w->loadExposureLatitude({text, m_dir.filePath("missing.jpg")}); // "Nein" to saving the two
    EXPECT_EQ(w->m_pExposureSeries, nullptr);
    EXPECT_TRUE(w->m_pImagePreview->m_pPreviewLabel->pixmap().isNull());
    EXPECT_FALSE(w->saveResultImageAct->isEnabled());
}

// The order under test is save question first, file dialog second, replacement last. Stopping at
// either of the first two steps must leave the document untouched and still marked as modified.
TEST_P(DocumentTest, AnOpenKeepsTheDocumentUntilFilesAreChosenAndAsksFirst) {
    const QStringList paths = writeBracket();
    CExposureSeries* document = openModified(paths);
    ASSERT_NE(document, nullptr);
    HDRMainWindow* w = m_pWindow.get();
    const std::vector<unsigned short> before = merged();
    HDRFileDialog::SetHook(&countingDialog);

    struct SCase {
        int answer;         // of the save question
        QStringList choice; // of the file dialog
        bool single;        // "Einzelbild laden..." or "Belichtungsreihe laden..."
        int dialogs;        // dialogs shown
    };
    // The "Abbrechen" cases still carry valid paths. Should a dialog open after all, the document
    // would be replaced, and the pointer check would fail along with the dialog count.
    const SCase keeps[] = {
        {0, {}, true, 1}, // "Nein", then the dialog is cancelled
        {0, {}, false, 1},
        {-1, {paths[0]}, true, 0}, // "Abbrechen": no dialog at all
        {-1, paths, false, 0},
    };
    for (const SCase& c : keeps) {
        s_iDialogs = 0;
        uitest::resetQuestions(c.answer);
        s_DialogChoice = c.choice;
        if (c.single)
            w->loadImageAct->trigger();
        else
            w->loadExposureLatitudeAct->trigger();
        EXPECT_EQ(uitest::questions().asked, 1);
        EXPECT_EQ(uitest::questions().withCancel, 1);
        EXPECT_EQ(s_iDialogs, c.dialogs);
        // Comparing the pointer shows that it is the same object, not an equal series loaded
        // again. ASSERT stops here because the following cases need this document.
        ASSERT_EQ(w->m_pExposureSeries, document);
        EXPECT_EQ(merged(), before);
        EXPECT_FALSE(shown().isNull());
        EXPECT_TRUE(w->saveProjectAct->isEnabled());
    }
    // saved as a project it is unmodified, and replaced without a question once files are chosen
    static QString s_Project;
    // Static, because the lambda below captures nothing and can reach only variables of static
    // storage.
    s_Project = m_dir.filePath("kept");
    HDRFileDialog::SetHook([](SFileDialogRequest&) { return QStringList{s_Project}; });
    w->saveProjectAct->trigger();
    // The counting hook goes back in after the save, and the counter is cleared below, so the save
    // dialog does not enter the count.
    HDRFileDialog::SetHook(&countingDialog);
    // A disabled save action is how the window shows an unmodified document, which the rest of the
    // test depends on.
    ASSERT_FALSE(w->saveProjectAct->isEnabled());
    s_iDialogs = 0;
    // The answer is set to cancel on purpose: a question asked by mistake would stop the open, and
    // the checks on the dialog count and the new master would fail too.
    uitest::resetQuestions(-1);
    s_DialogChoice = {paths[2]};
    w->loadImageAct->trigger();
    EXPECT_EQ(uitest::questions().asked, 0);
    EXPECT_EQ(s_iDialogs, 1);
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    EXPECT_EQ(w->m_pExposureSeries->GetMaster()->GetFilePath(), paths[2]);
    EXPECT_EQ(w->m_pExposureSeries->Exposures().size(), 3u);
    // the dialog's folder is remembered for the next one
    EXPECT_EQ(QSettings(lumivo::userFolder() + "lastsaveformat.ini", QSettings::IniFormat)
                  .value("lastDialogPath")
                  .toString(),
              QFileInfo(paths[2]).absolutePath());
}

TEST_P(DocumentTest, AMessageAsksBeforeItDropsAModifiedDocument) {
    const QStringList paths = writeBracket();
    CExposureSeries* document = openModified(paths);
    ASSERT_NE(document, nullptr);
    HDRMainWindow* w = m_pWindow.get();
    uitest::resetQuestions(-1);
    // The later form gets the message in capitals, as it also splits at ".JPG". The cancelled
    // question ends the message before any path in that spelling has to be found on disk.
    const QString text = GetParam() == lumivo::BuildForm::Later ? paths.join(' ').toUpper() : paths.join(' ');
    w->receiveMessage(text);
    EXPECT_EQ(uitest::questions().asked, 1);
    EXPECT_EQ(w->m_pExposureSeries, document);
    // Both modes are global, so a message that ends early must leave them at these values just as
    // a completed one does.
    EXPECT_EQ(MP_UI_GetAskForSaveProjectMode(), 1);
    EXPECT_EQ(MP_UI_GetSuppressAutoSyntheticsMode(), 0);

    // Only the answer changes here and the count runs on, which is why two questions are expected
    // after the second message.
    uitest::questions().answer = 0;
    m_raw->setGroupChecked(CRAWDevelopmentOptions::GROUP_COLORSPACE, true);
    w->receiveMessage(paths[0] + " " + paths[1]);
    EXPECT_EQ(uitest::questions().asked, 2);
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    EXPECT_EQ(w->m_pExposureSeries->Exposures().size(), 2u);
    // the preparation groups the message switched off come back
    EXPECT_TRUE(m_raw->groupChecked(CRAWDevelopmentOptions::GROUP_COLORSPACE));
}

TEST_P(DocumentTest, TheLaterProgramTakesTheFirstFiveFilesWithANote) {
    QStringList paths = writeBracket();
    // The index stays between 0 and 2, so only the three originals are copied although paths grows
    // in the loop. Six files result, one above the limit of five.
    for (int copy = 0; copy < 3; ++copy) {
        paths << m_dir.filePath(QString("copy%1.jpg").arg(copy));
        ASSERT_TRUE(QFile::copy(paths[copy], paths.last()));
    }
    static QStringList s_Notes;
    // The static list outlives the test and the test runs once for each form, so the notes of the
    // earlier run have to go.
    s_Notes.clear();
    // Records title and text of each box and answers with no button, which lets the load run on.
    // The fixture's own hook is put back right after the load, before the checks.
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) {
        s_Notes << box->windowTitle() + ": " + box->text();
        return box->NoButton();
    });
    HDRProgressThread::SetAutoContinue(true); // the first program's series reports the sixth file
    HDRMainWindow* w = open();
    w->loadExposureLatitude(paths);
    HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    // Both forms end with five exposures; they differ only in whether a message box tells the
    // user.
    EXPECT_EQ(w->m_pExposureSeries->Exposures().size(), 5u);
    if (GetParam() == lumivo::BuildForm::Later)
        EXPECT_EQ(s_Notes, QStringList({QCoreApplication::translate("HDRMainWindow", "Hinweis") + ": " +
                                        QCoreApplication::translate(
                                            "HDRMainWindow", "Es können maximal %1 Bilder geladen werden.")
                                            .arg(5)}));
    else
        EXPECT_TRUE(s_Notes.isEmpty());
}

TEST_P(DocumentTest, MessageTextsAreCutAtExtensionsThatEndAPath) {
    const bool later = GetParam() == lumivo::BuildForm::Later;
    struct SCase {
        const char* text;
        QStringList vantrel; // paths, empty: nothing opens
        bool vantrelSeries;
        QStringList later;
        bool laterSeries;
    };
    // A ".jpg" cuts only where a blank or the end of the text follows. In "/a/s.jpg_d/x.jpg
    // /a/s.jpg_d/y.jpg" the first ".jpg" is followed by "_" and stays inside the path, while the
    // second is followed by a blank and ends it, giving two paths. Names with ".tif" or ".png" are
    // not cut at all and remain one text.
    const SCase cases[] = {
        {"/a/x.jpg /a/y.jpg /a/z.jpg",
         {"/a/x.jpg", "/a/y.jpg", "/a/z.jpg"},
         true,
         {"/a/x.jpg", "/a/y.jpg", "/a/z.jpg"},
         true},
        {"/a/my photos/one.jpg", {"/a/my photos/one.jpg"}, false, {"/a/my photos/one.jpg"}, false},
        {"/a/s.jpg_d/x.jpg /a/s.jpg_d/y.jpg",
         {"/a/s.jpg_d/x.jpg", "/a/s.jpg_d/y.jpg"},
         true,
         {"/a/s.jpg_d/x.jpg", "/a/s.jpg_d/y.jpg"},
         true},
        {"/a/x.tif /a/y.tiff", {"/a/x.tif /a/y.tiff"}, false, {"/a/x.tif /a/y.tiff"}, false},
        {"/a/x.txt", {}, false, {}, false},
        {"C:\\a\\X.JPG C:\\a\\Y.JPG", {}, false, {"C:/a/X.JPG", "C:/a/Y.JPG"}, true},
        {"/a/x.jpg /a/y.png", {}, false, {"/a/x.jpg /a/y.png"}, false},
        {"/a/pic.ppm", {"/a/pic.ppm"}, false, {"/a/pic.ppm"}, false},
    };
    for (const SCase& c : cases) {
        // Preset to the opposite of the expected value, so a function that never writes the flag
        // fails. For the first case true is expected, and the variable starts as false.
        bool series = !(later ? c.laterSeries : c.vantrelSeries);
        EXPECT_EQ(HDRMainWindow::SplitMessagePaths(c.text, &series), later ? c.later : c.vantrel) << c.text;
        EXPECT_EQ(series, later ? c.laterSeries : c.vantrelSeries) << c.text;
    }
}

// Every test of the fixture runs once per form, including those defined further down in this file.
INSTANTIATE_TEST_SUITE_P(BothForms, DocumentTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             // The returned text becomes part of the test name, so it must be
                             // unique and made of letters, digits or underscores.
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

namespace {

QStringList s_Errors;

// Unlike countingSink this one passes nothing on: while it is installed the previous sink hears no
// messages, so it has to be put back afterwards.
void collectErrors(unsigned int, int level, const QString& text) {
    if (level == MESSAGE_ERROR)
        s_Errors << text;
}

/// A kilobyte-sized grey PNG of the given sides.
bool writeStrip(const QString& path, int width, int height) {
    // 24 bits per pixel means three bytes each, hence width * 3 bytes per row. Even rows get the
    // value 90 and odd rows 130, so the strip is not a single flat colour.
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < height; ++y)
        std::memset(FreeImage_GetScanLine(bitmap, y), 90 + 40 * (y % 2), size_t(width) * 3);
    // The result is stored instead of returned at once, so the bitmap is released whether or not
    // saving worked.
    const bool saved = FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0);
    FreeImage_Unload(bitmap);
    return saved;
}

/// Kilobytes of a "Vm…:" line of this process's status.
long statusKilobytes(const char* key) {
    // Returns -1 when the file cannot be opened or has no such line. The key includes its colon:
    // for "VmRSS:   1234 kB" the rest is trimmed to "1234 kB", and the first word gives 1234.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The loop ends on an empty read, which means the end of the file; a blank line would still
    // contain its line break.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

TEST_P(DocumentTest, AStripOfAFewPixelsIsRefusedBeforeItIsEnlarged) {
    HDRMainWindow* w = open();
    HDRFileDialog::SetHook(&countingDialog);
    s_Errors.clear();
    const ModelMessageSink forward = modelservices::SetMessageSink(&collectErrors);
    // Both orientations are tried, so a check of width or height alone would not be enough.
    for (const QSize sides : {QSize(5000, 2), QSize(2, 5000)}) {
        const QString path =
            m_dir.filePath(QString("strip_%1x%2.png").arg(sides.width()).arg(sides.height()));
        ASSERT_TRUE(writeStrip(path, sides.width(), sides.height()));
        // Enlarged to the minimum side, the strip would need 1,250,625 x 500 pixels: gigabytes of buffers.
        // The peak of the resident memory is reset first, so what the open makes shows in it.
        QFile clear("/proc/self/clear_refs");
        // Not every system allows this write. Where it fails, the memory check below is skipped
        // and only the refusal itself is tested.
        const bool peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        // Read after the close, which pushes the buffered byte out. Right after the reset the peak
        // equals the current resident size, so this value is the base for the growth measured
        // below.
        const long before = statusKilobytes("VmRSS:");
        s_Errors.clear();
        s_DialogChoice = {path};
        w->loadImageAct->trigger();
        EXPECT_EQ(w->m_pExposureSeries, nullptr) << path.toStdString();
        // Looks for this one message among those collected, so further errors from the same open
        // do not matter.
        EXPECT_TRUE(s_Errors.contains(
            QFileInfo(path).fileName() + ": " +
            QCoreApplication::translate("CExposureSeries",
                                        "Die geladene Bilddatei hat eine zu geringe Auflösung.")))
            << s_Errors.join('\n').toStdString();
        if (peakReset) {
            // The limit is 200 MB in kilobytes. The enlarged strip has 625,312,500 pixels, about
            // 610,000 kilobytes even at one byte per pixel, so enlarging it in memory would go
            // well past the limit.
            EXPECT_LT(statusKilobytes("VmHWM:") - before, 200 * 1024)
                << "kilobytes made for " << path.toStdString();
        }
    }
    modelservices::SetMessageSink(forward);
    // a picture of ordinary proportions still opens after the refusals
    const QStringList paths = writeBracket();
    s_DialogChoice = {paths[1]};
    w->loadImageAct->trigger();
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    EXPECT_EQ(w->m_pExposureSeries->GetMaster()->GetFilePath(), paths[1]);
}

TEST_P(DocumentTest, ArgumentListsOpenEachNameAsGivenAndNameTheFileThatFails) {
    // Joined by blanks, these names were cut at the wrong places and the wrong file was refused.
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("mixed")));
    const QList<QByteArray> names = testimg::writeAwkwardBracket(m_dir.filePath("mixed"));
    ASSERT_EQ(names.size(), 3);
    const QStringList paths = lumivo::ArgumentPaths(names);
    // U+FFFD is the Unicode replacement character. The path holding it must still lead to the
    // file, since the series is expected to contain it below.
    EXPECT_EQ(QFileInfo(paths[2]).fileName(), QString::fromUtf8("bright\uFFFD.tif"));
    // Remembered before the message with the switch is handled, so the check afterwards does not
    // depend on the mode's default.
    const int rawDevOnLoad = MP_UI_GetRawDevOnLoadMode();
    HDRMainWindow* w = open(QStringList{"-rawdevelopment"} + paths);
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    ASSERT_EQ(w->m_pExposureSeries->Exposures().size(), 3u);
    // the series keeps its exposures dark to bright, which is the order written
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->m_pExposureSeries->Exposures()[size_t(i)]->GetFilePath(), paths[i]);
    EXPECT_EQ(MP_UI_GetRawDevOnLoadMode(), rawDevOnLoad) << "the switch holds for its own message only";

    // one name is a single image, even one holding ".jpg " and a blank
    uitest::resetQuestions(0);
    // Given as a list, the name is taken whole; the overload for a single text would look for
    // places to cut it.
    w->receiveMessage(QStringList{paths[0]});
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    EXPECT_EQ(w->m_pExposureSeries->GetMaster()->GetFilePath(), paths[0]);
    // Only the file itself: the two synthetic exposures that the menu and a drop add to a single
    // image are absent here.
    EXPECT_EQ(w->m_pExposureSeries->Exposures().size(), 1u);

    // a damaged file among good ones is refused by its own name, and the others still open
    const QString damaged = m_dir.filePath("mixed/damaged.jpg 2.png");
    QFile text(damaged);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture in here");
    text.close();
    s_Errors.clear();
    const ModelMessageSink forward = modelservices::SetMessageSink(&collectErrors);
    // The good files are passed bright first, and the damaged one stands between them, so its
    // failure must not end the loading of the rest.
    w->receiveMessage(QStringList{paths[2], damaged, paths[1]});
    // Put back before the checks, because a failing ASSERT would leave the test with the collector
    // still installed.
    modelservices::SetMessageSink(forward);
    // The whole list is compared: exactly one error, and it carries the full name of the damaged
    // file.
    EXPECT_EQ(s_Errors, QStringList{"damaged.jpg 2.png: " +
                                    QCoreApplication::translate("CLoadThread", "Datei ist kein Bild")});
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    ASSERT_EQ(w->m_pExposureSeries->Exposures().size(), 2u);
    // The order is by brightness, not by argument: paths[2] came first in the message but is the
    // brighter one and therefore stands last.
    EXPECT_EQ(w->m_pExposureSeries->Exposures()[0]->GetFilePath(), paths[1]);
    EXPECT_EQ(w->m_pExposureSeries->Exposures()[1]->GetFilePath(), paths[2]);
}
