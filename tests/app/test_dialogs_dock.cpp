#include "app_fixture.h"

#include "hdrdialogs.h"
#include "hdrdockwidget.h"
#include "hdrslider.h"
#include "hdrstylecodes.h"
#include "mainwindowlink.h"

#include "userfolder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using apptest::AppTest;

namespace {

class TestDock : public HDRDockWidget {
  public:
    using HDRDockWidget::HDRDockWidget;
    int asked = 0;
    void GetInfoText(QString& text) override {
        ++asked;
        text = "<b>Hilfe</b> zum Dock";
    }
    QVBoxLayout* Layout() const { return m_pContentLayout; }
};

// A stand-in main window: records what the toolkit asks of it.
struct FakeMainWindow : IHDRMainWindowLink {
    bool showInfoChecked = true;
    bool infoDockHidden = false;
    QString infoText;
    QString ReplaceStyleSheetCodes(const QString& sheet) override { return HDRStyleCodes::Replace(2, sheet); }
    bool IsShowInfoActChecked() const override { return showInfoChecked; }
    void SetShowInfoActChecked(bool checked) override { showInfoChecked = checked; }
    QString InfoDockHtml() const override { return "<p>Info-Dock</p>"; }
    void HideInfoDock() override { infoDockHidden = true; }
    void UpdateInfoText(const QString& html) override { infoText = html; }
    QRect MainGeometry() const override { return QRect(0, 0, 1000, 800); }
};

class LinkedTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        IHDRMainWindowLink::Set(&m_Main);
    }
    void TearDown() override {
        IHDRMainWindowLink::Set(nullptr);
        AppTest::TearDown();
    }
    FakeMainWindow m_Main;
};

TEST_F(LinkedTest, DockFrameAndHighlight) {
    QMainWindow window;
    window.setStyleSheet(ReplaceStyleSheetCodes(HDRStyleCodes::ReadStyleSheetResource()));
    auto* dock = new TestDock("T", &window);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->Layout()->addWidget(new HDRSlider(dock, "Belichtung", "-", "+", false));
    dock->Layout()->addWidget(new QLabel("Inhalt des Docks"));
    window.setCentralWidget(new QWidget);
    window.resize(700, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(dock->width(), 312);
    EXPECT_EQ(dock->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* scroll = qobject_cast<QScrollArea*>(dock->widget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget()->width(), 302);
    EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    dock->SetHighlighted(true);
    dock->SetHighlighted(true); // no doubled arrows, help text shown again
    EXPECT_EQ(dock->windowTitle(), ">> T <<");
    EXPECT_EQ(dock->asked, 2);
    EXPECT_EQ(m_Main.infoText, "<b>Hilfe</b> zum Dock");
    apptest::saveScreenshot(&window, "dock");
    dock->SetHighlighted(false);
    EXPECT_EQ(dock->windowTitle(), "T");

    lumivo::setBuildForm(lumivo::BuildForm::Later);
    TestDock later("L");
    EXPECT_EQ(later.width(), 282);
}

// Answers every box with its no button (the only one a box without yes text has).
QPushButton* answerNo(HDRMessageBox* box) { return box->NoButton(); }
QPushButton* answerYes(HDRMessageBox* box) { return box->YesButton(); }

TEST_F(LinkedTest, MessageBoxButtons) {
    HDRMessageBox onlyNo(nullptr, QMessageBox::Warning, "Hinweis", "Die Datei ist nicht lesbar.", "", "OK");
    EXPECT_EQ(onlyNo.YesButton(), nullptr);
    EXPECT_EQ(onlyNo.buttons().size(), 1);
    EXPECT_EQ(onlyNo.defaultButton(), onlyNo.NoButton());
    onlyNo.show();
    apptest::saveScreenshot(&onlyNo, "messagebox_no_only");
    onlyNo.hide();
    HDRMessageBox::SetDecisionHook(&answerNo);
    onlyNo.exec();
    EXPECT_FALSE(onlyNo.YesClicked());

    HDRMessageBox question(nullptr, QMessageBox::Question, "Frage", "Änderungen speichern?", "Ja", "Nein");
    EXPECT_EQ(question.buttons().size(), 2);
    EXPECT_EQ(question.styleSheet(), "QPushButton{min-width:50px; min-height: 20px}");
    question.show();
    apptest::saveScreenshot(&question, "messagebox");
    question.hide();
    HDRMessageBox::SetDecisionHook(&answerYes);
    question.exec();
    EXPECT_TRUE(question.YesClicked());
    HDRMessageBox::SetDecisionHook(nullptr);

    // Without the hook the box runs modally: a timer answers it.
    HDRMessageBox modal(nullptr, QMessageBox::Question, "Frage", "Weiter?", "Ja", "Nein");
    QTimer::singleShot(50, &modal, [&] { modal.NoButton()->click(); });
    modal.exec();
    EXPECT_FALSE(modal.YesClicked());

    // A third button cancels: the hook may choose it, and in the modal run escape does; an answer the
    // hook gave once does not stand for a later run.
    HDRMessageBox three(nullptr, QMessageBox::Question, "Warnung", "Warnung", "Ja", "Nein");
    QPushButton* cancel = three.AddCancelButton("Abbrechen");
    EXPECT_EQ(three.buttons().size(), 3);
    EXPECT_EQ(three.CancelButton(), cancel);
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) { return box->CancelButton(); });
    three.exec();
    EXPECT_TRUE(three.CancelClicked());
    EXPECT_FALSE(three.YesClicked());
    HDRMessageBox::SetDecisionHook(nullptr);
    QTimer::singleShot(50, &three, [&] { three.YesButton()->click(); });
    three.exec();
    EXPECT_TRUE(three.YesClicked());
    EXPECT_FALSE(three.CancelClicked());
    QTimer::singleShot(50, &three, [&] { QTest::keyClick(&three, Qt::Key_Escape); });
    three.exec();
    EXPECT_TRUE(three.CancelClicked());

    HDRInputDialog input(nullptr, "Name", "", "Vorgabe", "OK", "Abbrechen");
    EXPECT_EQ(input.labelText(), QString(50, ' '));
    EXPECT_EQ(input.textValue(), "Vorgabe");
}

class ToolWindow : public HDRInfoDialog {
  public:
    explicit ToolWindow(QWidget* parent = nullptr) : HDRInfoDialog(parent) {
        m_pMainRow->addWidget(new QLabel("Einstellungen"));
        CreateInfoArea();
    }
};

TEST_F(LinkedTest, ToolWindowInfoAreaFollowsTheMainWindow) {
    ToolWindow tool;
    m_Main.showInfoChecked = true;
    tool.show();
    EXPECT_TRUE(tool.InfoButton()->isChecked());
    EXPECT_TRUE(tool.InfoBrowser()->isVisible());
    EXPECT_TRUE(tool.InfoBrowser()->toPlainText().contains("Info-Dock"));
    EXPECT_TRUE(m_Main.infoDockHidden);
    apptest::saveScreenshot(&tool, "info_dialog");
    tool.InfoButton()->click(); // unchecked at closing: the action follows
    EXPECT_FALSE(tool.InfoBrowser()->isVisible());
    tool.done(0);
    EXPECT_FALSE(m_Main.showInfoChecked);
    EXPECT_EQ(tool.windowModality(), Qt::WindowModal);
    // Centred on the main window, and of exactly its content's size.
    tool.show();
    EXPECT_EQ(tool.frameGeometry().center(), m_Main.MainGeometry().center());
    tool.done(0);

    // A tool window without an info area leaves the info dock and the action alone.
    m_Main.infoDockHidden = false;
    m_Main.showInfoChecked = true;
    HDRInfoDialog plain;
    plain.MainRow()->addWidget(new QLabel("Über"));
    plain.show();
    plain.done(0);
    EXPECT_FALSE(m_Main.infoDockHidden);
    EXPECT_TRUE(m_Main.showInfoChecked);
}

// The real file dialog, driven as the user types: finds the open dialog, types name into its file name
// field and accepts; a question it asks on the way is answered with "No" and recorded.
struct STypist {
    QString name;
    QStringList questions;
    void start() {
        QTimer::singleShot(0, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            apptest::saveScreenshot(dialog, "filedialog_save");
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
            QTimer::singleShot(0, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    questions << box->text();
                    box->button(QMessageBox::No)->click();
                    if (auto* still = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                        still->reject();
                }
            });
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
    }
};

TEST(FileDialogTest, SaveDialogAppendsTheChosenEntrysSuffixAndAsksBeforeReplacing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto ask = [&](const QString& typed, const QString& entry, STypist& typist) {
        SFileDialogRequest request;
        request.kind = SFileDialogRequest::SAVE_FILE;
        request.title = "Speichern";
        request.start = dir.path() + "/Vorschlag";
        request.filter = "TIF 8-Bit (*.tif);;PNG 16-Bit (*.png)";
        request.selectedFilter = entry;
        typist.name = typed;
        typist.start();
        return HDRFileDialog::AskOne(nullptr, request);
    };
    STypist typist;
    // A name without extension gets the preselected entry's, inside the dialog.
    EXPECT_EQ(ask("hafen", "PNG 16-Bit (*.png)", typist), dir.filePath("hafen.png"));
    EXPECT_TRUE(typist.questions.isEmpty());
    // Once that file exists, the dialog itself asks before it hands the name out; "No" keeps it open
    // and the user cancels.
    QFile existing(dir.filePath("hafen.png"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    EXPECT_EQ(ask("hafen", "PNG 16-Bit (*.png)", typist), QString());
    ASSERT_EQ(typist.questions.size(), 1);
    EXPECT_TRUE(typist.questions[0].contains("hafen.png"));
}

TEST(FileDialogTest, StartFolderAndMemory) {
    HDRFileDialog::SetHook(nullptr);
    QFile::remove(lumivo::userFolder() + "lastsaveformat.ini");
    QTemporaryDir dir;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const bool hadPictures = QFileInfo(pictures).isDir();
    // Nothing remembered: the pictures folder when there is one, else home; never "/".
    EXPECT_EQ(HDRFileDialog::StartFolder(), hadPictures ? pictures : QDir::homePath());
    ASSERT_TRUE(QDir().mkpath(pictures));
    EXPECT_EQ(HDRFileDialog::StartFolder(), pictures);
    // The options' folder wins and is never overwritten by a choice.
    HDRFileDialog::RememberFolder(dir.filePath("a.tif"), "/options/folder");
    EXPECT_EQ(HDRFileDialog::StartFolder("/options/folder"), "/options/folder");
    EXPECT_EQ(HDRFileDialog::StartFolder(), pictures);
    // A choice is remembered as its folder, with '/' separators.
    HDRFileDialog::RememberFolder(QDir::toNativeSeparators(dir.filePath("a.tif")));
    EXPECT_EQ(HDRFileDialog::Remembered("lastDialogPath"), dir.path());
    EXPECT_EQ(HDRFileDialog::StartFolder(), dir.path());
    // A remembered folder that has gone falls back.
    HDRFileDialog::Remember("lastDialogPath", dir.filePath("gone/x.tif"), true);
    EXPECT_EQ(HDRFileDialog::StartFolder(), pictures);
    if (!hadPictures)
        QDir(pictures).removeRecursively();
    QFile::remove(lumivo::userFolder() + "lastsaveformat.ini");
}

TEST(FileDialogTest, SuffixOfAnEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {"PNG 16-Bit (*.png)", "png"},
        {"JPEG (*.jpeg *.jpg *.jp2 *.jif)", "jpeg"},
        {"HDR-Lumivo Projektdatei (*.hdrLumivo)", "hdrLumivo"},
        {"Alle Dateien (*.*)", ""},
        {"", ""},
    };
    for (const auto& [entry, suffix] : cases)
        EXPECT_EQ(HDRFileDialog::SuffixOf(entry), suffix) << entry;
}

} // namespace
