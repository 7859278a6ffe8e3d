// Saving the result image through the real main window: the save dialog (answered by a hook), the
// remembered format and folder, the preview question, the stage's buffer and the messages.
#include "resultwriter_fixture.h"
#include "decisions.h"

#include "MP_state.h"
#include "app_fixture.h"
#include "colourprofile.h"
#include "hdrcropwindow.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "postprocessing.h"
#include "userfolder.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <memory>

namespace {

using namespace writertest;

struct SDialogCall {
    QString caption, start, filter, selected;
    SFileDialogRequest::EKind kind;
};

class SaveTest : public ResultWriterTest {
  protected:
    void SetUp() override {
        ResultWriterTest::SetUp();
        m_forwardToProgress = true;
        QFile::remove(ini());
        HDRProgressThread::SetAutoContinue(true);
        buildSeries();
        m_window = std::make_unique<HDRMainWindow>(-1, QStringList());
        m_window->updateDockWidgets(HDRMainWindow::DOCK_EXPOSURE);
        s_calls.clear();
        s_answer.clear();
        s_answerEntry.clear();
        HDRFileDialog::SetHook([](SFileDialogRequest& request) {
            s_calls.push_back(
                {request.title, request.start, request.filter, request.selectedFilter, request.kind});
            if (!s_answerEntry.isEmpty())
                request.selectedFilter = s_answerEntry;
            return s_answer.isEmpty() ? QStringList() : QStringList{s_answer};
        });
        MP_UI_SetPreviewScalingFactor(1.f);
    }
    void TearDown() override {
        HDRFileDialog::SetHook(nullptr);
        HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
        CCropWindow::SetDecisionHook([](CCropWindow*) { return int(QDialog::Accepted); });
        HDRProgressThread::SetAutoContinue(false);
        MP_UI_SetPreviewScalingFactor(1.f);
        CPostProcessing::DeleteBuffer();
        m_window.reset();
        QFile::remove(ini());
        ResultWriterTest::TearDown();
    }
    static QString ini() { return lumivo::userFolder() + "lastsaveformat.ini"; }
    static QVariant iniValue(const char* key) { return QSettings(ini(), QSettings::IniFormat).value(key); }
    Image previewImage() const {
        Image img(m_series->GetPreviewWidth(), m_series->GetPreviewHeight());
        std::copy(m_series->GetPreviewBuffer(), m_series->GetPreviewBuffer() + img.data.size(),
                  img.data.begin());
        return img;
    }

    std::unique_ptr<HDRMainWindow> m_window;
    static std::vector<SDialogCall> s_calls;
    static QString s_answer, s_answerEntry;
};

std::vector<SDialogCall> SaveTest::s_calls;
QString SaveTest::s_answer, SaveTest::s_answerEntry;

TEST_F(SaveTest, DialogRemembersFormatAndFolderAndReportsEachStep) {
    const int saved = m_window->Statistic()->Value("m_iImagesSaved");
    const QString path = file("x.png");
    s_answer = path;
    m_window->findChild<QAction*>("saveResultImageAct")->setEnabled(true);
    m_window->findChild<QAction*>("saveResultImageAct")->trigger();

    ASSERT_EQ(s_calls.size(), 1u);
    EXPECT_EQ(s_calls[0].selected, "JPEG 8-bit (*.jpg)"); // first save ever
    EXPECT_EQ(s_calls[0].kind, SFileDialogRequest::SAVE_FILE);
    // no folder remembered yet: the pictures folder when there is one, else home; never the root
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    EXPECT_EQ(s_calls[0].start, (QFileInfo(pictures).isDir() ? pictures : QDir::homePath()) + "/" +
                                    m_series->GetMergedFilename(200));
    EXPECT_EQ(s_calls[0].caption, QCoreApplication::translate("HDRMainWindow", "Ergebnisbild speichern"));
    EXPECT_EQ(s_calls[0].filter, "TIF 8-bit (*.tif);;JPEG 8-bit (*.jpg);;TIFF 16-bit (*.tiff);;PNG 16-bit "
                                 "(*.png);;JPEG 2000 16-bit (*.jp2)");
    EXPECT_EQ(iniValue("lastSavedFormat").toUInt(), 7u);
    EXPECT_EQ(iniValue("lastDialogPath").toString(), m_dir.path());
    EXPECT_EQ(m_window->Statistic()->Value("m_iImagesSaved"), saved + 1);
    EXPECT_TRUE(hasMessage(tr("Speichern wird vorbereitet."), 0));
    EXPECT_TRUE(hasMessage(path + " " + tr("wird als 16-Bit .png gespeichert."), 0, 0.5f));
    EXPECT_TRUE(hasMessage(tr("Speichern erfolgreich"), 0, 1.f));

    // The merged image at the HDR stage, read back exactly.
    Bitmap b(FreeImage_Load(FIF_PNG, QFile::encodeName(path).constData(), 0));
    ASSERT_TRUE(b);
    const Image merged = previewImage();
    ASSERT_EQ(int(FreeImage_GetWidth(b.get())), merged.width);
    const auto* line =
        reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b.get(), merged.height - 1 - 5));
    EXPECT_EQ(line[7].green, merged.at(7, 5, 1));

    // The next dialog starts in that folder with PNG chosen; a name without extension gets the chosen
    // entry's, an upper-case one is written as what it names.
    s_answer = file("plain");
    s_answerEntry = "TIFF 16-bit (*.tiff)";
    m_window->saveResultImage();
    ASSERT_EQ(s_calls.size(), 2u);
    EXPECT_EQ(s_calls[1].selected, "PNG 16-bit (*.png)");
    EXPECT_EQ(s_calls[1].start, m_dir.path() + "/" + m_series->GetMergedFilename(200));
    EXPECT_TRUE(QFile::exists(file("plain.tiff")));
    EXPECT_EQ(iniValue("lastSavedFormat").toUInt(), 2u);

    s_answerEntry.clear();
    s_answer = file("upper.TIF");
    m_window->saveResultImage();
    EXPECT_TRUE(QFile::exists(file("upper.TIF")));
    EXPECT_EQ(iniValue("lastSavedFormat").toUInt(), 0u);
    EXPECT_EQ(m_window->Statistic()->Value("m_iImagesSaved"), saved + 3);

    // A folder that does not exist: the error in the progress window, nothing counted as success.
    m_messages.clear();
    s_answer = file("missing/x.jpg");
    m_window->saveResultImage();
    EXPECT_TRUE(hasMessage(cannotCreate(s_answer, ENOENT, false), 2));
    EXPECT_FALSE(hasMessage(tr("Speichern erfolgreich")));

    // Cancelled: nothing after the dialog.
    m_messages.clear();
    s_answer.clear();
    m_window->saveResultImage();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_window->Statistic()->Value("m_iImagesSaved"), saved + 4);
}

TEST_F(SaveTest, PreselectionFollowsTheRememberedNumber) {
    const struct {
        QVariant number;
        const char* entry;
    } rows[] = {{QVariant(), "TIF 8-bit (*.tif)"}, // file without the key
                {4, "OpenEXR (*.exr)"},
                {8, "JPEG 2000 16-bit (*.jp2)"},
                {12, ""}};
    for (const auto& row : rows) {
        s_calls.clear();
        {
            QSettings settings(ini(), QSettings::IniFormat);
            settings.clear();
            settings.setValue("lastDialogPath", "C:\\some");
            if (row.number.isValid())
                settings.setValue("lastSavedFormat", row.number);
        }
        m_window->saveResultImage(); // cancelled
        ASSERT_EQ(s_calls.size(), 1u);
        EXPECT_EQ(s_calls[0].selected, row.entry);
    }
    m_window->pathToFolderSettings("C:\\photos\\set\\x.jpg", "lastDialogPath", true);
    EXPECT_EQ(m_window->pathfromFolderSettings("lastDialogPath"), "C:/photos/set");
    m_window->pathToFolderSettings("nofolder", "lastDialogPath", true);
    EXPECT_EQ(m_window->pathfromFolderSettings("lastDialogPath"), "nofolder");
}

QString s_question;
QPushButton* answerNo(HDRMessageBox* box) {
    s_question = box->text();
    return box->NoButton();
}
QPushButton* answerYes(HDRMessageBox* box) {
    s_question = box->text();
    return box->YesButton();
}

TEST_F(SaveTest, PreviewQuestionAndSendTo) {
    MP_UI_SetPreviewScalingFactor(0.5f);
    HDRMessageBox::SetDecisionHook(answerNo);
    s_question.clear();
    const QString sent = file("sent.tiff");
    m_window->saveResultImage(sent, true);
    EXPECT_TRUE(s_calls.empty()); // no dialog
    EXPECT_EQ(s_question,
              QCoreApplication::translate("HDRMainWindow", "Preview-Modus! Neu berechnen für SendTo?"));
    EXPECT_FALSE(QFile::exists(ini())); // send-to touches neither key
    Bitmap b(FreeImage_Load(FIF_TIFF, QFile::encodeName(sent).constData(), 0));
    ASSERT_TRUE(b);
    EXPECT_EQ(int(FreeImage_GetWidth(b.get())), m_series->GetPreviewWidth()); // "Nein": the preview size

    int toggles = 0;
    m_window->m_fnTogglePreviewMode = [&toggles] { ++toggles; };
    HDRMessageBox::SetDecisionHook(answerYes);
    s_answer = file("full.jpg");
    m_window->saveResultImage();
    EXPECT_EQ(s_question, QCoreApplication::translate("HDRMainWindow", "Preview-Modus! Neu berechnen?"));
    EXPECT_EQ(toggles, 2); // to full size and back
    EXPECT_TRUE(QFile::exists(file("full.jpg")));

    // The crop window cancelled after "Ja": nothing written, the preview size back as it was.
    CCropWindow::SetDecisionHook([](CCropWindow*) { return int(QDialog::Rejected); });
    s_answer = file("dropped.jpg");
    m_window->saveResultImage();
    CCropWindow::SetDecisionHook([](CCropWindow*) { return int(QDialog::Accepted); });
    EXPECT_EQ(toggles, 4);
    EXPECT_FALSE(QFile::exists(file("dropped.jpg")));
}

// Handing the result to a program writes it under the series' name, which no one sees first: source names
// that make it longer than the file system takes give a shortened name, and the result is written and sent.
TEST_F(SaveTest, SendingToAProgramShortensANameTooLongForTheFileSystem) {
    buildSeries(48, 36, QString(125, QChar(0x00FC))); // 250 bytes before each file's number
    const QString merged = m_series->GetMergedFilename(200);
    ASSERT_GT(QFile::encodeName(merged + ".tiff").size(), 255);
    const QString tmp = file("tmp");
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp));
    const QString folder = HDRMainWindow::ExportFolder();
    HDRMessageBox::SetDecisionHook(answerNo);
    s_question.clear();
    m_window->saveResultImageAndSendTo("/bin/true");
    qputenv("TMPDIR", savedTmp);
    EXPECT_TRUE(s_question.isEmpty()) << qPrintable(s_question);
    const QStringList written = QDir(folder).entryList({"*.tiff"}, QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_LE(QFile::encodeName(written[0]).size(), 255);
    EXPECT_TRUE(merged.startsWith(written[0].chopped(5))) << qPrintable(written[0]);
    Bitmap b(FreeImage_Load(FIF_TIFF, QFile::encodeName(folder + written[0]).constData(), 0));
    ASSERT_TRUE(b);
    EXPECT_EQ(int(FreeImage_GetWidth(b.get())), m_series->GetPreviewWidth());
}

TEST_F(SaveTest, ANameCompletedAfterTheDialogAsksBeforeReplacingAFile) {
    const QString target = file("shot.tiff");
    const auto writeKeep = [&] {
        QFile keep(target);
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("keep");
    };
    writeKeep();
    const int saved = m_window->Statistic()->Value("m_iImagesSaved");
    // typed without extension, the TIFF entry chosen: the program completes the name after the dialog
    s_answer = file("shot");
    s_answerEntry = "TIFF 16-bit (*.tiff)";
    HDRMessageBox::SetDecisionHook(answerNo);
    s_question.clear();
    m_window->saveResultImage();
    EXPECT_TRUE(s_question.contains(QDir::toNativeSeparators(target))) << s_question.toStdString();
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep");
    kept.close();
    EXPECT_FALSE(QFile::exists(ini())); // neither format nor folder remembered
    EXPECT_EQ(m_window->Statistic()->Value("m_iImagesSaved"), saved);

    HDRMessageBox::SetDecisionHook(answerYes);
    m_window->saveResultImage();
    Bitmap b(FreeImage_Load(FIF_TIFF, QFile::encodeName(target).constData(), 0));
    ASSERT_TRUE(b);
    EXPECT_EQ(int(FreeImage_GetWidth(b.get())), m_series->GetPreviewWidth());
    EXPECT_EQ(iniValue("lastSavedFormat").toUInt(), 2u);

    // A name the dialog returned as it is was confirmed there: no second question.
    s_question.clear();
    s_answer = target;
    m_window->saveResultImage();
    EXPECT_TRUE(s_question.isEmpty());
}

TEST_F(SaveTest, OpeningExternallyWithoutAProgramNamesTheSettingToFill) {
    HDRMessageBox::SetDecisionHook(answerNo);
    s_question.clear();
    m_window->sendResultImageTo(); // "Ergebnisbild extern öffnen" with the options as they come
    EXPECT_EQ(s_question, QCoreApplication::translate(
                              "HDRMainWindow", "Es ist kein externes Programm eingestellt. Bitte unter "
                                               "Einstellungen, \"Externe Programme\", im Feld "
                                               "\"Bildbearbeiter\" ein Programm eintragen."));
}

// The later program asks for a missing editor on the spot, keeps the answer in the options and starts
// it with the written file; cancelling the question starts nothing and says nothing.
TEST_F(SaveTest, TheLaterProgramAsksForAMissingEditorAndKeepsIt) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    m_window = std::make_unique<HDRMainWindow>(-1, QStringList());
    m_window->updateDockWidgets(HDRMainWindow::DOCK_EXPOSURE);
    HDRMessageBox::SetDecisionHook(answerNo);

    s_question.clear();
    m_window->sendResultImageTo(); // the chooser is cancelled
    ASSERT_EQ(s_calls.size(), 1u);
    EXPECT_EQ(s_calls[0].caption, QCoreApplication::translate("HDROptionsWindow", "Programm auswählen"));
    EXPECT_TRUE(s_question.isEmpty());

    // A small editor that notes the file it was handed.
    const QString editor = file("editor.sh");
    const QString noted = file("noted.txt");
    {
        QFile script(editor);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\necho \"$1\" > '" + noted + "'\n").toUtf8());
    }
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    s_answer = editor;
    m_window->sendResultImageTo();
    EXPECT_EQ(s_calls.size(), 2u);
    EXPECT_TRUE(s_question.isEmpty()) << qPrintable(s_question);
    for (int wait = 0; wait < 100 && QFileInfo(noted).size() == 0; ++wait)
        QThread::msleep(50);
    QFile handed(noted);
    ASSERT_TRUE(handed.open(QIODevice::ReadOnly));
    const QString sent = QString::fromUtf8(handed.readAll()).trimmed();
    EXPECT_TRUE(QFileInfo(sent).isFile()) << qPrintable(sent);

    // Chosen once, asked never again: a second send goes straight to the editor.
    s_answer.clear();
    m_window->sendResultImageTo();
    EXPECT_EQ(s_calls.size(), 2u);
}

TEST_F(SaveTest, ToneMappingStageWritesThePostProcessingResult) {
    const QSize size(m_series->GetPreviewWidth(), m_series->GetPreviewHeight());
    CPostProcessing::InitBuffer(m_series->GetPreviewBuffer(), size, size, false);
    unsigned short* result = CPostProcessing::GetBuffer();
    ASSERT_NE(result, nullptr);
    for (size_t i = 0; i < size_t(size.width() * size.height() * 3); ++i)
        result[i] = static_cast<unsigned short>(65535 - result[i]); // differs from the merged image
    m_window->updateDockWidgets(HDRMainWindow::DOCK_PRESETS);
    CPostProcessing preset; // the chosen tile's preset, whose result the buffer holds
    m_window->m_pCurrentPostProcessing = &preset;
    const QString path = file("tone.tiff");
    s_answer = path;
    m_window->saveResultImage();
    m_window->m_pCurrentPostProcessing = nullptr;
    Bitmap b(FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0));
    ASSERT_TRUE(b);
    const auto* line =
        reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b.get(), size.height() - 1 - 3));
    EXPECT_EQ(line[4].red, result[(3 * size.width() + 4) * 3]);
    EXPECT_EQ(line[4].blue, result[(3 * size.width() + 4) * 3 + 2]);
    // before a preset is chosen the stage shows the merged image, and saves it
    s_answer = file("merged.tiff");
    m_window->saveResultImage();
    Bitmap merged(FreeImage_Load(FIF_TIFF, QFile::encodeName(s_answer).constData(), 0));
    ASSERT_TRUE(merged);
    const auto* row =
        reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(merged.get(), size.height() - 1 - 3));
    EXPECT_EQ(row[4].red, m_series->GetPreviewBuffer()[(3 * size.width() + 4) * 3]);
    apptest::saveScreenshot(m_window.get(), "save_tonemapping_stage");
}

// Pictures as the image library writes 16-bit TIFF files: an ICC profile and no Exif data, which the
// library reads back with an Exif main model that holds no tag. Their result is written in every format
// as any other, and the TIFF and JPEG results carry the program's tags all the same.
TEST_F(SaveTest, SixteenBitTiffPicturesWithAProfileAndNoExifSaveInEveryFormat) {
    const QByteArray profile = colourprofile::Profile(colourprofile::SPACE_ADOBE_RGB);
    const QString master = m_series->GetMaster()->GetFilePath();
    {
        Bitmap picture(FreeImage_AllocateT(FIT_RGB16, 48, 36));
        FreeImage_CreateICCProfile(picture.get(), const_cast<char*>(profile.constData()),
                                   long(profile.size()));
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, picture.get(), QFile::encodeName(master).constData(), TIFF_LZW));
        Bitmap header(modelservices::LoadHeader(master));
        ASSERT_TRUE(header);
        ASSERT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, header.get()), 0u);
    }
    const Image merged = previewImage();
    for (const QString ext : {".tiff", ".tif", ".tif32", ".jpg", ".png", ".jp2", ".exr", ".hdr", ".pfm"}) {
        SCOPED_TRACE(ext.toStdString());
        m_messages.clear();
        s_answer = file("own" + ext);
        m_window->saveResultImage();
        EXPECT_TRUE(hasMessage(tr("Speichern erfolgreich"), 0, 1.f));
        const QByteArray name = QFile::encodeName(s_answer);
        Bitmap b(FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0));
        ASSERT_TRUE(b);
        EXPECT_EQ(int(FreeImage_GetWidth(b.get())), merged.width);
        EXPECT_EQ(int(FreeImage_GetHeight(b.get())), merged.height);
        if (ext.startsWith(".tif") || ext == ".jpg") {
            EXPECT_EQ(tagText(b.get(), FIMD_IPTC, "OriginatingProgram"),
                      QCoreApplication::translate("Program", "VERSION_NAME"));
        }
    }
}

// A full disk while the user saves over a good, older result: that file keeps every byte, and the
// progress window shows the error instead of success.
TEST_F(SaveTest, AFullDiskKeepsTheImageThatWasSavedBefore) {
    const QString path = file("keep.tiff");
    ASSERT_TRUE(save(path, smoothImage(64, 48))); // an older result of another picture
    const QByteArray before = readAll(path);
    s_answer = file("first.tiff");
    m_window->saveResultImage(); // what the window saves now, where the disk has room
    ASSERT_TRUE(hasMessage(tr("Speichern erfolgreich")));
    ASSERT_NE(readAll(file("first.tiff")), before);
    const qint64 needed = QFileInfo(file("first.tiff")).size();
    s_answer = path;
    for (const qint64 room : {qint64(0), needed / 2, needed - 1}) {
        SCOPED_TRACE(room);
        safefile::SetWriteFailure(room);
        m_messages.clear();
        m_window->saveResultImage();
        safefile::SetWriteFailure(-1);
        EXPECT_EQ(readAll(path), before);
        EXPECT_TRUE(hasMessage(cannotCreate(path, ENOSPC, true), 2));
        EXPECT_FALSE(hasMessage(tr("Speichern erfolgreich")));
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList({".keep.tiff*"}, QDir::Files | QDir::Hidden), QStringList());
    m_window->saveResultImage(); // room again: the image replaces the older one
    EXPECT_TRUE(hasMessage(tr("Speichern erfolgreich")));
    EXPECT_EQ(readAll(path), readAll(file("first.tiff")));
}

} // namespace
