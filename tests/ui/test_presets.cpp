// The presets panel through the real main window: tiles of the shipped and the user's presets, selection,
// thumbnails from the timer, the preset file operations, the combine window, project state, and handing
// files to another program. Real files in the temporary home folder; dialogs answered by hooks.
#include "app_fixture.h"
#include "decisions.h"

#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdrpresetcombinewindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing.h"
#include "presetfiles.h"
#include "presettext.h"
#include "userfolder.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

/// A series whose merged preview image is a colour gradient with a bright sky and dark shadows.
class GradientSeries : public CExposureSeries {
  public:
    GradientSeries(int w, int h) {
        m_iWidth = w * 4;
        m_iHeight = h * 4;
        m_iPreviewWidth = w;
        m_iPreviewHeight = h;
        m_pPreviewBuffer = m_Pixels = new unsigned short[size_t(w) * size_t(h) * 3];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short* p = m_Pixels + (size_t(y) * size_t(w) + size_t(x)) * 3;
                const bool sky = y < h / 3;
                p[0] = static_cast<unsigned short>(sky ? 52000 : 4000 + 40000 * x / w);
                p[1] = static_cast<unsigned short>(sky ? 56000 : 3000 + 30000 * y / h);
                p[2] = static_cast<unsigned short>(sky ? 62000 : 2000 + 20000 * (x + y) / (w + h));
            }
    }
    ~GradientSeries() override {
        m_pPreviewBuffer = nullptr;
        delete[] m_Pixels;
    }

  private:
    unsigned short* m_Pixels = nullptr;
};

QByteArray digest(const QStringList& files) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& path : files) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
        hash.addData(path.toUtf8());
    }
    return hash.result();
}

QString s_LastBoxText;
QPushButton* answerYes(HDRMessageBox* box) {
    s_LastBoxText = box->text();
    return box->YesButton() ? box->YesButton() : box->NoButton();
}

class PresetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
        clearUserPresets();
        HDRMessageBox::SetDecisionHook(&answerYes);
        HDRPresetGroupBox::SetTextHook([this](QString& text) {
            m_OfferedText = text;
            if (m_Answer.isNull())
                return false;
            text = m_Answer;
            return true;
        });
        m_Builtin = CPresetFiles::BuiltInPresets(LUMIVO_BUILD_ROOT "/settings");
    }
    void TearDown() override {
        m_pWindow.reset();
        m_Series.reset();
        HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
        HDRPresetGroupBox::SetTextHook({});
        HDRFileDialog::SetHook(nullptr);
        clearUserPresets();
    }
    static void clearUserPresets() {
        QDir user(lumivo::userFolder());
        for (const QString& name : user.entryList({"pp_*.ini", "_temp*.ini", "temp.ini"}, QDir::Files))
            user.remove(name);
    }
    static QString writeUserPreset(const QString& name, const QString& display, const QString& category,
                                   quint32 stamp, int operators = 1) {
        CPostProcessing p;
        p.SetDisplayName(display);
        p.SetCategory(category);
        p.SetTimeStamp(stamp);
        for (int i = 0; i < operators; ++i) {
            SOperator op;
            op.kernel = "MP_calcPixelColorIntensity";
            op.parameters.append(SParameter{});
            op.parameters[0].pfValues[0] = 0.8f;
            p.m_Operators << op;
        }
        const QString path = lumivo::userFolder() + name;
        EXPECT_TRUE(p.ToSettings(path));
        return path;
    }
    HDRPresetsDockWidget* open() {
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QStringList());
        m_pWindow->updateDockWidgets(HDRMainWindow::DOCK_PRESETS);
        return m_pWindow->m_pPresetsDockWidget;
    }
    void withSeries() { m_Series = std::make_unique<GradientSeries>(400, 300); }
    /// Thumbnails are computed only while the panel is on screen.
    void showWindow() {
        m_pWindow->show();
        m_pWindow->updateDockWidgets(HDRMainWindow::DOCK_PRESETS);
    }
    QVector<HDRPresetGroupBox*> tiles(HDRPresetsDockWidget* dock) const {
        QVector<HDRPresetGroupBox*> all;
        for (int i = 0; i < dock->GetPresetCount(); ++i)
            all << dock->GetPresetGroupBox(unsigned(i));
        return all;
    }
    /// What the reader of a preset file of that many operators says it left out.
    static QString leftOut(int operators) {
        return QCoreApplication::translate(
                   "CPostProcessing", "Die Presetdatei enthält %1 Operatoren, ein Preset fasst höchstens "
                                      "%2. Die übrigen %3 wurden nicht gelesen.")
            .arg(operators)
            .arg(1000)
            .arg(operators - 1000);
    }
    static QStringList visibleNames(HDRPresetsDockWidget* dock) {
        QStringList names;
        for (int i = 0; i < dock->GetPresetCount(); ++i)
            if (dock->GetPresetGroupBox(unsigned(i))->isVisibleTo(dock))
                names << dock->GetPresetGroupBox(unsigned(i))->FileName();
        return names;
    }

    std::unique_ptr<GradientSeries> m_Series;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QStringList m_Builtin;
    QString m_OfferedText, m_Answer;
};

TEST_F(PresetsTest, TilesFollowTheFilesAndTheCategoryFilter) {
    ASSERT_GE(m_Builtin.size(), 12);
    QSet<QString> categories;
    for (const QString& path : m_Builtin)
        categories << QSettings(path, QSettings::IniFormat).value("Category").toString();
    EXPECT_EQ(categories,
              QSet<QString>({"natural", "surreal", "landscape", "architecture", "monochrome", "artistic"}));

    writeUserPreset("pp_vu_1000000.ini", "Spät", "user", 3);
    writeUserPreset("pp_vu_000002.ini", "Mein Natur", "natural", 1);
    writeUserPreset("pp_vu_999999.ini", "Mittel", "user", 2);
    HDRPresetsDockWidget* dock = open();
    const auto all = tiles(dock);
    ASSERT_EQ(all.size(), m_Builtin.size() + 3);
    for (int i = 0; i < m_Builtin.size(); ++i)
        EXPECT_EQ(all[i]->m_pPostProcessing->GetSettingsPath(), m_Builtin[i]);
    EXPECT_EQ(all[m_Builtin.size()]->FileName(), "pp_vu_000002.ini");
    EXPECT_EQ(all[m_Builtin.size() + 1]->FileName(), "pp_vu_999999.ini");
    EXPECT_EQ(all[m_Builtin.size() + 2]->FileName(), "pp_vu_1000000.ini");
    for (HDRPresetGroupBox* tile : all) {
        // Built-in tiles offer copy and reset only; user tiles also save, rename and delete.
        EXPECT_EQ(tile->m_pDeleteButton->isVisibleTo(tile), tile->m_bUserPreset)
            << tile->FileName().toStdString();
        EXPECT_EQ(tile->m_pSaveButton->isVisibleTo(tile), tile->m_bUserPreset);
        EXPECT_EQ(tile->m_pRenameButton->isVisibleTo(tile), tile->m_bUserPreset);
        EXPECT_TRUE(tile->m_pCopyButton->isVisibleTo(tile));
        EXPECT_FALSE(tile->m_pUpButton->isVisibleTo(tile));
        EXPECT_FALSE(tile->m_pResetButton->isEnabled());
    }
    EXPECT_EQ(visibleNames(dock).size(), all.size());
    EXPECT_TRUE(dock->FilterButton(0)->isChecked());

    QSignalSpy applied(
        dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));
    dock->FilterButton(1)->click(); // "Benutzer"
    EXPECT_EQ(visibleNames(dock), QStringList({"pp_vu_999999.ini", "pp_vu_1000000.ini"}));
    EXPECT_EQ(applied.size(), 1);   // the first tile on show is applied
    dock->FilterButton(2)->click(); // "Natürlich": the user's natural preset is there
    EXPECT_TRUE(visibleNames(dock).contains("pp_vu_000002.ini"));
    EXPECT_FALSE(visibleNames(dock).contains("pp_vu_999999.ini"));
    dock->FilterButton(2)->click(); // clicking the selected button keeps it
    EXPECT_TRUE(dock->FilterButton(2)->isChecked());
    dock->FilterButton(0)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(apptest::saveScreenshot(dock, "presets_dock_files"));
}

TEST_F(PresetsTest, SelectingATileMakesItsPresetCurrent) {
    HDRPresetsDockWidget* dock = open();
    QVector<CPostProcessing*> applied;
    QObject::connect(
        dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
        [&applied](CPostProcessing* p, HDRPresetGroupBox*) { applied << p; });
    HDRPresetGroupBox* third = dock->GetPresetGroupBox(2);
    QTest::mouseClick(third->m_pLabel, Qt::LeftButton);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied[0], third->m_pPostProcessing);
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, third->m_pPostProcessing);
    EXPECT_TRUE(third->m_bCalculated);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), third);
    int highlighted = 0;
    for (HDRPresetGroupBox* tile : tiles(dock))
        highlighted += tile->IsLabelHighlighted();
    EXPECT_EQ(highlighted, 1);
    QTest::mouseClick(third->m_pLabel, Qt::LeftButton); // again: stays selected, applied once more
    EXPECT_EQ(applied.size(), 2);
    EXPECT_TRUE(third->IsLabelHighlighted());
}

TEST_F(PresetsTest, ThumbnailsComeFromTheTimerAtTileSize) {
    withSeries();
    HDRPresetsDockWidget* dock = open();
    m_pWindow->SetExposureSeries(m_Series.release()); // the document's series, as an open leaves it
    showWindow();
    dock->CreateAllPreviews(true);
    // The applied tile at once; the timer runs every 20 ms for the others.
    HDRPresetGroupBox* first = dock->GetPresetGroupBox(0);
    EXPECT_TRUE(first->m_bPreviewDone);
    EXPECT_FALSE(first->m_pLabel->pixmap().isNull());
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, first->m_pPostProcessing);
    EXPECT_TRUE(dock->PreviewTimer()->isActive());
    EXPECT_EQ(dock->PreviewTimer()->interval(), 20);
    EXPECT_FALSE(dock->GetPresetGroupBox(1)->m_bPreviewDone);
    // The thumbnail buffer fits the tile's label, not the working size.
    const QSize box = HDRPresetGroupBox::LabelSize();
    EXPECT_EQ(CPostProcessing::GetPreviewBufferSize(), QSize(box.height() * 4 / 3, box.height()));

    // One tick with a category on show: its first tile without a thumbnail, then the first of any.
    dock->PreviewTimer()->stop();
    dock->FilterButton(6)->click(); // "Monochrom"
    dock->createOnePreview();
    QStringList computed;
    for (HDRPresetGroupBox* tile : tiles(dock))
        if (tile->m_bPreviewDone)
            computed << tile->FileName();
    EXPECT_EQ(computed, QStringList({"pp_v0_01_natural_balanced.ini", "pp_v0_02_natural_soft.ini",
                                     "pp_v0_08_monochrome_classic.ini"}));
    EXPECT_TRUE(dock->PreviewTimer()->isActive());
    dock->FilterButton(0)->click();

    const auto done = [&] {
        for (HDRPresetGroupBox* tile : tiles(dock))
            if (!tile->m_bPreviewDone || tile->m_pLabel->pixmap().isNull())
                return false;
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(done, 120000));
    // A monochrome look gives grey pixels, the others keep colour, and no two looks are the same.
    QMap<QString, QImage> pictures;
    for (HDRPresetGroupBox* tile : tiles(dock))
        pictures[tile->FileName()] = tile->m_pLabel->pixmap().toImage();
    const QImage mono = pictures["pp_v0_08_monochrome_classic.ini"];
    const QRgb grey = mono.pixel(mono.width() / 2, mono.height() * 2 / 3);
    EXPECT_LE(std::abs(qRed(grey) - qBlue(grey)), 2);
    const QImage natural = pictures["pp_v0_01_natural_balanced.ini"];
    const QRgb colour = natural.pixel(natural.width() * 3 / 4, natural.height() * 2 / 3);
    EXPECT_GT(qRed(colour) - qBlue(colour), 20);
    QSet<QByteArray> distinct;
    for (const QImage& image : pictures)
        distinct << QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
    EXPECT_EQ(distinct.size(), pictures.size());
    m_pWindow->resize(1000, 760);
    dock->setFloating(true);
    dock->resize(860, 1180);
    dock->ReLayout();
    QCoreApplication::processEvents();
    EXPECT_GE(dock->TileArea()->widget()->width(), 2 * dock->GetPresetGroupBox(0)->width());
    EXPECT_TRUE(apptest::saveScreenshot(dock, "presets_dock_thumbnails"));
    dock->setFloating(false);
}

TEST_F(PresetsTest, StoppingThumbnailsNeverRunsEventsNorWaits) {
    HDRPresetsDockWidget* dock = open();
    dock->PreviewTimer()->start(20);
    // As when a thumbnail further down the stack lets the progress service run an operation.
    dock->m_iPreviewsInProgress = 1;
    bool ran = false;
    QMetaObject::invokeMethod(
        dock, [&ran] { ran = true; }, Qt::QueuedConnection);
    dock->StopAllPreviews();
    EXPECT_FALSE(ran); // no nested event loop ran the queued call
    EXPECT_FALSE(dock->PreviewTimer()->isActive());
    dock->m_iPreviewsInProgress = 0;
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST_F(PresetsTest, FileOperationsNeverTouchABuiltInPresetFile) {
    const QByteArray before = digest(m_Builtin);
    HDRPresetsDockWidget* dock = open();
    const int builtIns = m_Builtin.size();
    HDRPresetGroupBox* natural = nullptr;
    for (HDRPresetGroupBox* tile : tiles(dock))
        if (tile->FileName() == "pp_v0_01_natural_balanced.ini")
            natural = tile;
    ASSERT_TRUE(natural);

    // Copy: the first user file of an empty folder, category "user", the typed name.
    m_Answer = "Meine Kopie";
    dock->FilterButton(4)->click(); // "Landschaft": the copy switches the filter to "Benutzer"
    natural->m_pCopyButton->click();
    EXPECT_EQ(m_OfferedText, natural->m_pPostProcessing->GetDisplayName() + " (" +
                                 QCoreApplication::translate("HDRPresetGroupBox", "Kopie") + ")");
    ASSERT_EQ(dock->GetPresetCount(), builtIns + 1);
    HDRPresetGroupBox* copy = dock->GetPresetGroupBox(unsigned(builtIns));
    EXPECT_EQ(copy->FileName(), "pp_vu_000000.ini");
    EXPECT_EQ(copy->m_pPostProcessing->GetCategory(), "user");
    EXPECT_EQ(copy->m_pPostProcessing->GetDisplayName(), "Meine Kopie");
    EXPECT_EQ(copy->m_pPostProcessing->m_Operators.size(), natural->m_pPostProcessing->m_Operators.size());
    EXPECT_TRUE(dock->FilterButton(1)->isChecked());
    EXPECT_TRUE(copy->IsLabelHighlighted());
    EXPECT_FALSE(QFile::exists(lumivo::userFolder() + "temp.ini"));

    // Edits of a built-in preset (its tone mapping's intensity), then save, rename, move, delete: none reaches its file.
    natural->m_pPostProcessing->m_Operators[1].parameters[1].pfValues[0] = 0.99f;
    natural->m_pResetButton->setEnabled(true);
    natural->saveClicked();
    natural->renameClicked();
    dock->movePresetDownClicked(natural);
    dock->movePresetUpClicked(natural);
    dock->deletePresetClicked(natural);
    EXPECT_EQ(dock->GetPresetCount(), builtIns + 1);
    natural->reloadClicked(true, false);
    EXPECT_FLOAT_EQ(natural->m_pPostProcessing->m_Operators[1].parameters[1].pfValues[0], 0.4f);

    // Two user presets of one category exchange their files when moved.
    m_Answer = "Zweite";
    copy->m_pCopyButton->click();
    HDRPresetGroupBox* second = dock->GetPresetGroupBox(unsigned(builtIns + 1));
    EXPECT_EQ(second->FileName(), "pp_vu_000001.ini");
    dock->movePresetUpClicked(second);
    EXPECT_EQ(dock->GetPresetGroupBox(unsigned(builtIns)), second);
    EXPECT_EQ(second->FileName(), "pp_vu_000000.ini");
    EXPECT_EQ(QSettings(lumivo::userFolder() + "pp_vu_000000.ini", QSettings::IniFormat).value("DisplayName"),
              "Zweite");

    // Deleting the user presets (answered yes) removes their files and returns to "Alle".
    second->m_pDeleteButton->click();
    copy->m_pDeleteButton->click();
    EXPECT_EQ(dock->GetPresetCount(), builtIns);
    EXPECT_TRUE(dock->FilterButton(0)->isChecked());
    EXPECT_FALSE(dock->FilterButton(1)->isEnabled());
    EXPECT_TRUE(CPresetFiles::UserPresets(lumivo::userFolder()).isEmpty());
    EXPECT_EQ(digest(m_Builtin), before);
}

TEST_F(PresetsTest, ImportListsEachFileUnderItsResult) {
    QTemporaryDir outside;
    const auto write = [&](const char* name, bool category) {
        QSettings s(outside.filePath(name), QSettings::IniFormat);
        s.setValue("TimeStamp", 42);
        s.setValue("DisplayName", QString(name));
        if (category)
            s.setValue("Category", "landscape");
        s.setValue("Operator_000000/Kernel", "MP_calcPixelSharpen");
        return outside.filePath(name);
    };
    const QStringList chosen = {write("a.ini", true), write("b.ini", true), write("c.ini", false)};
    HDRFileDialog::SetHook([&](SFileDialogRequest& request) {
        return request.kind == SFileDialogRequest::SAVE_FILE ? QStringList() : chosen;
    });
    HDRPresetsDockWidget* dock = open();
    const int before = dock->GetPresetCount();
    dock->importButtonClicked();
    // The summary as the German texts give it, in the catalogue's language.
    const auto summary = [](const char* heading) {
        return QCoreApplication::translate("HDRPresetsDockWidget", heading) + " a.ini  b.ini  \r\n\r\n" +
               QCoreApplication::translate("HDRPresetsDockWidget", "Fehlerhafte Presets:") + " c.ini  ";
    };
    EXPECT_EQ(s_LastBoxText, summary("Importierte Presets:"));
    ASSERT_EQ(dock->GetPresetCount(), before + 2);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), dock->GetPresetGroupBox(unsigned(before + 1)));
    EXPECT_EQ(dock->GetPresetGroupBox(unsigned(before + 1))->m_pPostProcessing->GetCategory(), "landscape");
    // The same files again are present already; an exported preset too.
    dock->importButtonClicked();
    EXPECT_EQ(s_LastBoxText, summary("Bereits vorhandene Presets:"));
    const QString exported = outside.filePath("export.ini");
    HDRFileDialog::SetHook([&](SFileDialogRequest&) { return QStringList(exported); });
    dock->exportButtonClicked();
    EXPECT_EQ(dock->CheckSettingsImportable(exported), CPresetFiles::IMPORT_PRESENT);
}

// A file of more operators than a preset holds is imported with the first 1000, and the import's summary
// says what was left out.
TEST_F(PresetsTest, ImportingAFileBeyondTheLimitSaysWhatWasLeftOut) {
    QTemporaryDir outside;
    const QString path = outside.filePath("gross.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(testimg::presetText("Gross", 99, 1500)), 0);
    }
    HDRFileDialog::SetHook([&](SFileDialogRequest&) { return QStringList{path}; });
    HDRPresetsDockWidget* dock = open();
    const int before = dock->GetPresetCount();
    dock->importButtonClicked();
    ASSERT_EQ(dock->GetPresetCount(), before + 1);
    EXPECT_EQ(dock->GetPresetGroupBox(unsigned(before))->m_pPostProcessing->m_Operators.size(), 1000);
    const QString cut = leftOut(1500);
    // the look named as its tile shows it
    const QString shown = dock->GetPresetGroupBox(unsigned(before))->title();
    EXPECT_TRUE(shown.endsWith(" Gross")) << qPrintable(shown);
    EXPECT_EQ(s_LastBoxText, QCoreApplication::translate("HDRPresetsDockWidget", "Importierte Presets:") +
                                 " gross.ini  \r\n\r\n" + shown + ": " + cut);
}

// A user preset of more operators than a preset holds: the start says so once, naming its tile, and
// nothing writes the cut preset over the file unless the user agrees (renaming writes it at once).
TEST_F(PresetsTest, APresetCutAtTheStartIsToldOnceAndItsFileKeptUnlessTheUserAgrees) {
    const QString path = lumivo::userFolder() + "pp_vu_000000.ini";
    const QByteArray text = testimg::presetText("Gross", 99, 1500);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }
    const auto onDisk = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    static QStringList s_boxes;
    static bool s_yes;
    s_boxes.clear();
    s_yes = false;
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) {
        s_boxes << box->text();
        if (s_boxes.size() == 1) { // as the user sees it: shown, at the size it takes then
            box->show();
            apptest::saveScreenshot(box, "presets_cut_at_start");
            box->hide();
        }
        return s_yes && box->YesButton() ? box->YesButton() : box->NoButton();
    });
    HDRPresetsDockWidget* dock = open();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // said once the main window is up, as the start shows it after its splash: never over the splash
    EXPECT_TRUE(s_boxes.isEmpty()) << "told before the window was shown";
    showWindow();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QString cut = leftOut(1500);
    ASSERT_EQ(s_boxes.size(), 1) << qPrintable(s_boxes.join("\n---\n"));
    HDRPresetGroupBox* tile = dock->GetPresetGroupBox(unsigned(dock->GetPresetCount() - 1));
    ASSERT_EQ(tile->FileName(), "pp_vu_000000.ini");
    EXPECT_TRUE(s_boxes[0].split('\n').contains(tile->title() + ": " + cut)) << qPrintable(s_boxes[0]);
    EXPECT_EQ(onDisk(), text) << "the start wrote the file";
    ASSERT_EQ(tile->m_pPostProcessing->m_Operators.size(), 1000);

    // renaming writes the preset at once: the user is asked, and "Nein" leaves file and name
    const QString question =
        QCoreApplication::translate(
            "HDRPresetGroupBox", "Die Datei der Voreinstellung \"%1\" enthält mehr, als die Voreinstellung "
                                 "fassen kann. Wird sie gespeichert, geht der Rest der Datei verloren. "
                                 "Trotzdem speichern?")
            .arg("Gross");
    m_Answer = "Klein";
    tile->m_pRenameButton->click();
    ASSERT_EQ(s_boxes.size(), 2);
    EXPECT_EQ(s_boxes[1], question);
    EXPECT_EQ(onDisk(), text);
    EXPECT_EQ(tile->m_pPostProcessing->GetDisplayName(), "Gross");
    // "Ja": the file holds the preset as it is now, and writing it again asks no more
    s_yes = true;
    tile->m_pRenameButton->click();
    EXPECT_EQ(s_boxes.size(), 3);
    CPostProcessing written;
    written.SetSettingsPath(path);
    EXPECT_TRUE(written.FromSettings()) << qPrintable(written.LastError());
    EXPECT_EQ(written.m_Operators.size(), 1000);
    EXPECT_EQ(written.GetDisplayName(), "Klein");
    m_Answer = "Kleiner";
    tile->m_pRenameButton->click();
    EXPECT_EQ(s_boxes.size(), 3);
    EXPECT_TRUE(tile->title().endsWith(" Kleiner")) << qPrintable(tile->title());
}

// A user's look that names a filter the program does not know is told at the start under its name as its
// tile shows it ("Mein Look"), not under the path of its file; the log line of the notice holds all of it,
// not only its first line.
TEST_F(PresetsTest, AnUnknownFilterIsToldAtTheStartUnderTheTileAndWhollyInTheLog) {
    const QString path = writeUserPreset("pp_vu_000000.ini", "Mein Look", "user", 7, 2);
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue("Operator_000000/Kernel", "MP_calcPixelUnbekannt");
    }
    // the notice as the photographer meets it: a box of its own, answered by a click
    QStringList boxes;
    HDRMessageBox::SetDecisionHook(nullptr);
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&boxes] {
        if (auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            QTest::mouseClick(box->NoButton(), Qt::LeftButton);
        }
    });
    answer.start();
    HDRPresetsDockWidget* dock = open();
    testing::internal::CaptureStdout();
    showWindow();
    EXPECT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.isEmpty(); }, 60000));
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    answer.stop();

    HDRPresetGroupBox* tile = dock->GetPresetGroupBox(unsigned(dock->GetPresetCount() - 1));
    ASSERT_EQ(tile->FileName(), "pp_vu_000000.ini");
    ASSERT_TRUE(tile->title().endsWith("Mein Look")) << qPrintable(tile->title());
    const QString told = tile->title() + ": " + CPostProcessing::UnknownOperatorText("MP_calcPixelUnbekannt");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].split('\n').contains(told)) << qPrintable(boxes[0]);
    EXPECT_FALSE(boxes[0].contains(QDir::toNativeSeparators(path))) << qPrintable(boxes[0]);
    // one line of the log holds the box's title and every line of its text
    const QString title = QCoreApplication::translate("HDRPresetsDockWidget", "Presetdateien");
    const QStringList said = boxes[0].split('\n', Qt::SkipEmptyParts);
    bool whole = false;
    for (const QString& line : log.split('\n'))
        whole |= line.startsWith("Message box: " + title + ": ") &&
                 std::all_of(said.cbegin(), said.cend(),
                             [&line](const QString& part) { return line.contains(part); });
    EXPECT_TRUE(whole) << qPrintable(log);
}

TEST_F(PresetsTest, CombiningAPresetWithItselfDoublesItsStack) {
    withSeries();
    HDRPresetsDockWidget* dock = open();
    HDRPresetCombineWindow* window = m_pWindow->m_pPresetCombineWindow;
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName(), "preset_combine_window");
    // The panel's request runs the window modally; a timer answers it from inside.
    bool wasOpen = false;
    QTimer::singleShot(0, window, [&] {
        wasOpen = window->isVisible();
        window->cancelClicked();
    });
    dock->combineButtonClicked();
    EXPECT_TRUE(wasOpen);

    // Nothing selected: both lists show the first preset.
    window->show();
    EXPECT_EQ(window->ComboA()->currentIndex(), 0);
    EXPECT_EQ(window->ComboB()->currentIndex(), 0);
    EXPECT_EQ(window->ComboA()->count(), dock->GetPresetCount());
    CPostProcessing* x = dock->GetPresetGroupBox(0)->m_pPostProcessing;
    CPostProcessing* result = window->ResultTile()->m_pPostProcessing;
    EXPECT_EQ(result->m_Operators.size(), 2 * x->m_Operators.size());
    EXPECT_EQ(result->GetDisplayName(), x->GetDisplayName() + " + " + x->GetDisplayName());
    EXPECT_EQ(result->GetCategory(), "user");
    EXPECT_EQ(QSettings(window->ResultPath(), QSettings::IniFormat).value("TimeStamp").toUInt(), 0u);
    EXPECT_FALSE(window->ResultTile()->m_pLabel->pixmap().isNull());
    window->ComboB()->setCurrentIndex(9);
    EXPECT_EQ(result->m_Operators.size(),
              x->m_Operators.size() + dock->GetPresetGroupBox(9)->m_pPostProcessing->m_Operators.size());
    EXPECT_TRUE(apptest::saveScreenshot(window, "preset_combine_window"));

    // Cancelling leaves no file behind.
    const QString resultPath = window->ResultPath();
    window->cancelClicked();
    for (const char* name : {"_tempA.ini", "_tempB.ini"})
        EXPECT_FALSE(QFile::exists(lumivo::userFolder() + name));
    EXPECT_FALSE(QFile::exists(resultPath));

    // Confirming adds a selected user tile at the end.
    window->show();
    m_Answer = "Doppelt";
    const int count = dock->GetPresetCount();
    window->confirmClicked();
    ASSERT_EQ(dock->GetPresetCount(), count + 1);
    HDRPresetGroupBox* added = dock->GetPresetGroupBox(unsigned(count));
    EXPECT_EQ(added->m_pPostProcessing->GetDisplayName(), "Doppelt");
    EXPECT_EQ(added->m_pPostProcessing->m_Operators.size(), 2 * x->m_Operators.size());
    EXPECT_TRUE(added->IsLabelHighlighted());
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, added->m_pPostProcessing);
    EXPECT_FALSE(QFile::exists(lumivo::userFolder() + "_tempA.ini"));
}

TEST_F(PresetsTest, ProjectsRestoreEditsIntoTheirOwnPresets) {
    // Two combined presets carry time stamp 0; the edit of the second must come back to the second.
    writeUserPreset("pp_vu_000000.ini", "A + B", "user", 0, 2);
    writeUserPreset("pp_vu_000001.ini", "C + D", "user", 0, 3);
    HDRPresetsDockWidget* dock = open();
    const int builtIns = m_Builtin.size();
    HDRPresetGroupBox* builtIn = dock->GetPresetGroupBox(3);
    HDRPresetGroupBox* combined = dock->GetPresetGroupBox(unsigned(builtIns + 1));
    builtIn->m_pPostProcessing->m_Operators[0].parameters[0].pfValues[0] = 0.321f;
    builtIn->m_pResetButton->setEnabled(true);
    combined->m_pPostProcessing->m_Operators[2].parameters[0].pfValues[0] = 0.123f;
    combined->m_pResetButton->setEnabled(true);
    dock->FilterButton(6)->click();
    QTest::mouseClick(dock->GetPresetGroupBox(unsigned(builtIns - 5))->m_pLabel, Qt::LeftButton);

    QTemporaryDir project;
    const QString data = project.filePath("p.data");
    QDir().mkpath(data);
    QSettings settings(project.filePath("p.hdrLumivo"), QSettings::IniFormat);
    dock->SaveProject(settings, data);
    EXPECT_EQ(QDir(data).entryList({"pp_*.ini"}, QDir::Files).size(), 2);

    for (HDRPresetGroupBox* tile : {builtIn, combined})
        tile->reloadClicked(false, false);
    dock->FilterButton(0)->click();
    dock->LoadProject(settings, data);
    EXPECT_FLOAT_EQ(builtIn->m_pPostProcessing->m_Operators[0].parameters[0].pfValues[0], 0.321f);
    EXPECT_FLOAT_EQ(combined->m_pPostProcessing->m_Operators[2].parameters[0].pfValues[0], 0.123f);
    EXPECT_TRUE(combined->m_pResetButton->isEnabled());
    HDRPresetGroupBox* first = dock->GetPresetGroupBox(unsigned(builtIns));
    EXPECT_FALSE(first->m_pResetButton->isEnabled());
    EXPECT_EQ(first->m_pPostProcessing->m_Operators.size(), 2);
    EXPECT_TRUE(dock->FilterButton(6)->isChecked());
    EXPECT_TRUE(dock->GetPresetGroupBox(unsigned(builtIns - 5))->m_bCalculated);

    // A project without the panel's keys falls back to "Alle" instead of an empty panel.
    QSettings empty(project.filePath("empty.hdrLumivo"), QSettings::IniFormat);
    dock->LoadProject(empty, project.filePath("none.data"));
    EXPECT_TRUE(dock->FilterButton(0)->isChecked());
    EXPECT_EQ(visibleNames(dock).size(), dock->GetPresetCount());
}

TEST_F(PresetsTest, OtherProgramsGetTheFileNameAsOneArgument) {
    open();
    QTemporaryDir dir;
    const QString out = dir.filePath("args.bin");
    qputenv("LUMIVO_ARGRECORDER_OUT", out.toLocal8Bit());
    const QString name = dir.filePath("Mein \"Bild\" $(touch pwned) `id` 'x'; rm -rf ~.tiff");
    const QString plain = dir.filePath("zweites Bild.tiff");
    ASSERT_TRUE(m_pWindow->startExternalProgram(LUMIVO_ARGRECORDER, {name, plain}));
    (void)QTest::qWaitFor([&] { return QFile::exists(out); }, 120000);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> args = f.readAll().split('\0');
    ASSERT_EQ(args.size(), 3); // two arguments, each ended by a NUL
    EXPECT_EQ(QString::fromLocal8Bit(args[0]), name);
    EXPECT_EQ(QString::fromLocal8Bit(args[1]), plain);
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));

    // A missing or non-executable program is reported, not reported as started.
    s_LastBoxText.clear();
    EXPECT_FALSE(m_pWindow->startExternalProgram(dir.filePath("missing-editor"), {plain}));
    EXPECT_TRUE(s_LastBoxText.contains("missing-editor"));
    QFile text(dir.filePath("not-a-program"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    EXPECT_FALSE(m_pWindow->startExternalProgram(text.fileName(), {plain}));

    // The export folder belongs to this user alone.
    const QString folder = HDRMainWindow::ExportFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions());
    qunsetenv("LUMIVO_ARGRECORDER_OUT");
}

} // namespace

namespace {

TEST_F(PresetsTest, FamilyProgramsAreListedInOrderAndTheChoiceIsKept) {
    QTemporaryDir programs;
    const QString registry = QDir::homePath() + "/Lumivo Series/";
    QDir().mkpath(registry);
    struct Entry {
        const char *file, *name;
        int family, edition;
        bool installed;
    };
    const Entry entries[] = {{"a.ini", "Eins Zwei", 1, 2, true},
                             {"b.ini", "Eins Vier", 1, 4, true},
                             {"c.ini", "Null Drei", 0, 3, true},
                             {"d.ini", "Wir selbst", 0, 0, true},
                             {"e.ini", "Entfernt", 0, 2, false}};
    for (const Entry& e : entries) {
        QSettings s(registry + e.file, QSettings::IniFormat);
        s.setValue("Path", programs.path());
        s.setValue("Display_Name", e.name);
        s.setValue("Application", QString("app.") + e.name);
        s.setValue("Version_Family", e.family);
        s.setValue("Version_Version", e.edition);
        if (e.installed) {
            QFile program(programs.filePath(e.name));
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        }
    }
    open();
    QComboBox* combo = m_pWindow->m_pSendToComboBox;
    QStringList listed;
    for (int i = 0; i < combo->count(); ++i)
        listed << combo->itemText(i);
    EXPECT_EQ(listed, QStringList({"Null Drei", "Eins Vier", "Eins Zwei"}));
    combo->setCurrentIndex(2);
    EXPECT_EQ(
        QSettings(lumivo::userFolder() + "selectedexternal.ini", QSettings::IniFormat).value("Selected"),
        "Eins Zwei");
    m_pWindow.reset();
    open();
    EXPECT_EQ(m_pWindow->m_pSendToComboBox->currentIndex(), 2);
    m_pWindow.reset();
    QDir(registry).removeRecursively();
    QFile::remove(lumivo::userFolder() + "selectedexternal.ini");
}

} // namespace
