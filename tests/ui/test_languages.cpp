// The main window under each of the six interface locales: started on a system set to that language, and
// chosen in the options as a user switches: it reads that language everywhere, never a raw translation
// key nor a German text the catalogue translates; the options list every language, and each has its help.
#include "document_fixture.h"

#include "app_fixture.h"

#include "batchrules.h"
#include "catalogue_texts.h"
#include "hdraboutwindow.h"
#include "hdrbatchwindow.h"
#include "hdrdocks.h"
#include "hdrmainwindow.h"
#include "hdrhistogramdockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrslider.h"
#include "ppassistant_emotion.h"
#include "options.h"
#include "shown_texts.h"
#include "userfolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QFileDialog>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

using lumivo::BuildForm;
using uitest::startAnew;
using uitest::startOptions;

struct SLocaleRow {
    const char* system; // the system's locale, no "language.ini" yet; every one has its catalogue
};

const SLocaleRow LOCALES[] = {{"de_DE"}, {"en_GB"}, {"en_US"}, {"fr_FR"}, {"it_IT"}, {"es_ES"}};

using SCatalogue = QHash<QPair<QString, QString>, QString>;

/// The finished translations of a locale's source catalogue, by context and source text.
SCatalogue catalogueOf(const QString& locale) {
    QList<cataloguetest::SMessage> messages;
    cataloguetest::readCatalogue(QString(LUMIVO_SOURCE_DIR) + "/resources/translations/hdrlumivo_" + locale + ".ts",
                                 &messages);
    SCatalogue result;
    for (const cataloguetest::SMessage& m : messages)
        if (!m.unfinished && !m.translation.isEmpty())
            result.insert({m.context, m.source}, m.translation);
    return result;
}

/// Every text the window offers to read: its own and its docks' (shown or not), and the start page.
QStringList readableTexts(HDRMainWindow* w) {
    return uitest::readableTexts(w) << w->m_pInfoDockWidgetStart->Text();
}

/// Checks the window speaks the locale: its own catalogue's texts, no raw key, and no German text its
/// catalogue translates (unless that text is also one of its own translations).
void expectSpeaks(HDRMainWindow* w, const QString& locale, const std::string& where) {
    QList<cataloguetest::SMessage> english;
    ASSERT_TRUE(cataloguetest::readCatalogue(
        QString(LUMIVO_SOURCE_DIR) + "/resources/translations/hdrlumivo_en_GB.ts", &english));
    const SCatalogue catalogue = catalogueOf(locale);
    // The locale's text for a German source text; German keeps the source where it has no entry.
    const auto expected = [&](const char* context, const char* source) {
        return catalogue.value({context, source}, QString(source)).toStdString();
    };
    // Name and edition in the locale's words, a blank after each: no caption, no project yet.
    EXPECT_EQ(w->windowTitle().toStdString(), "HDR Lumivo " + expected("Program", "VERSION_ZIZIZODORA") + " ")
        << where;
    const QString start = cataloguetest::plainText(w->m_pInfoDockWidgetStart->Text());
    EXPECT_FALSE(w->m_pInfoDockWidgetStart->Text().contains("CODE_")) << where;
    EXPECT_EQ(w->newProjectAct->text().toStdString(), expected("HDRMainWindow", "Startseite")) << where;
    EXPECT_EQ(w->updatePageAct->text().toStdString(), expected("HDRMainWindow", "HDR Lumivo updatePage")) << where;
    // Texts written in English in the source read the locale's words, German ones in German.
    EXPECT_EQ(w->compareWindowAct->text().toStdString(), expected("HDRMainWindow", "Compare Window")) << where;
    if (w->StyleCode() >= 0 && w->StyleCode() <= 6) {
        const QByteArray theme = "StyleSheet " + QByteArray::number(w->StyleCode() + 1);
        EXPECT_EQ(w->m_pStyleMenu->title().toStdString(),
                  expected("HDRMainWindow", "Styles...") + " (" + expected("HDRMainWindow", theme.constData()) + ")")
            << where;
    }
    const bool german = start.contains("Laden Sie eine Belichtungsreihe oder ein Einzelbild");
    EXPECT_EQ(german, locale == "de_DE") << where << ": start page " << qPrintable(start);
    if (locale != "de_DE") {
        EXPECT_NE(w->newProjectAct->text().toStdString(), "Startseite") << where << ": German in the menu";
    }

    // The keys of the catalogue, and the German texts this locale replaces.
    QSet<QString> keys, replaced, own;
    for (const cataloguetest::SMessage& m : english)
        if (cataloguetest::looksLikeKey(m.source))
            keys << cataloguetest::plainText(m.source);
    for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
        own << cataloguetest::plainText(it.value());
        if (locale != "de_DE" && !cataloguetest::looksLikeKey(it.key().second) &&
            cataloguetest::plainText(it.value()) != cataloguetest::plainText(it.key().second))
            replaced << cataloguetest::plainText(it.key().second);
    }
    ASSERT_FALSE(keys.isEmpty());
    replaced.subtract(own);
    keys.subtract(own); // a key whose text in this language reads as the key itself ("Panorama Viewer")
    for (const QString& text : readableTexts(w)) {
        const QString plain = cataloguetest::plainText(text);
        EXPECT_FALSE(cataloguetest::looksLikeRawKeyOnScreen(text) || keys.contains(plain))
            << where << ": raw key \"" << qPrintable(plain) << "\"";
        EXPECT_FALSE(replaced.contains(plain)) << where << ": German text \"" << qPrintable(plain) << "\"";
    }
}

class LanguagesTest : public ::testing::TestWithParam<SLocaleRow> {
  protected:
    void SetUp() override {
        for (const char* file :
             {"window.ini", "stylecode.ini", "statistic.ini", "options.ini", "language.ini"})
            QFile::remove(lumivo::userFolder() + file);
        startOptions(GetParam().system);
    }
    void TearDown() override {
        m_pWindow.reset();
        startAnew("en_GB"); // the English texts the other window tests expect
        lumivo::setBuildForm(BuildForm::Vantrel);
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
};

TEST_P(LanguagesTest, WindowShowsARealLanguageAndNoRawKey) {
    const SLocaleRow& row = GetParam();
    EXPECT_EQ(COptions::getInstance()->GetLocale().toStdString(), row.system)
        << "the system's language has its catalogue";
    EXPECT_EQ(QSettings(lumivo::userFolder() + "language.ini", QSettings::IniFormat)
                  .value("locale")
                  .toString()
                  .toStdString(),
              row.system);

    for (BuildForm form : {BuildForm::Vantrel, BuildForm::Later}) {
        lumivo::setBuildForm(form);
        const std::string where =
            std::string(row.system) + (form == BuildForm::Later ? " (later form)" : " (first form)");
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QStringList());
        apptest::saveScreenshot(m_pWindow.get(), QString("languages_%1_%2")
                                                     .arg(row.system, form == BuildForm::Later ? "later" : "vantrel"));
        expectSpeaks(m_pWindow.get(), row.system, where);
        m_pWindow.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(SixLocales, LanguagesTest, ::testing::ValuesIn(LOCALES),
                         [](const ::testing::TestParamInfo<SLocaleRow>& param) {
                             return std::string(param.param.system);
                         });

// A user on an English system chooses each language in turn in the options: from the next start (the
// options' init) a fresh window with a loaded series speaks it in every dock of both stages, its options
// list all six languages, and the help in that language is built.
class ChosenLanguageTest : public uitest::DocumentTest {
  protected:
    void TearDown() override {
        m_pWindow.reset();
        startAnew("en_GB");
        DocumentTest::TearDown();
    }
};

TEST_P(ChosenLanguageTest, EachLanguageSwitchesTheWindowAndHasItsHelp) {
    const QStringList bracket = writeBracket();
    for (const QString& locale : COptions::Locales()) {
        const std::string where = locale.toStdString() + " (chosen)";
        startAnew("en_GB");
        COptions::getInstance()->SetLocale(locale);
        startOptions("en_GB");
        EXPECT_EQ(COptions::getInstance()->GetLocale().toStdString(), locale.toStdString())
            << "the stored choice wins over the system's";

        openModified(bracket);
        HDRMainWindow* w = m_pWindow.get();
        w->show();
        // Each stage with its docks; on the small screen the second dock of a stage is a tab behind the first.
        w->editExposureLatitudeAct->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(apptest::saveScreenshot(w, "mainwindow_" + locale));
        w->m_pHDROperatorDock->raise();
        QCoreApplication::processEvents();
        EXPECT_TRUE(apptest::saveScreenshot(w, "mainwindow_" + locale + "_algorithms"));
        w->postProcessingAct->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(apptest::saveScreenshot(w, "mainwindow_" + locale + "_presets"));
        w->m_pPostProcessingDockWidget->raise();
        QCoreApplication::processEvents();
        EXPECT_TRUE(apptest::saveScreenshot(w, "mainwindow_" + locale + "_expert"));
        // Each operator's page of the preset (its sliders and their end labels).
        _QListWidget* stack = w->m_pPostProcessingDockWidget->StackList();
        for (int row = 0; row < stack->count(); ++row) {
            stack->setCurrentRow(row);
            QCoreApplication::processEvents();
            EXPECT_TRUE(apptest::saveScreenshot(w->m_pPostProcessingDockWidget,
                                                QString("expert_%1_%2").arg(locale).arg(row)));
        }
        // A slider's ends agree with its name and belong to one scale ("Intensité : faible … élevée", not
        // "élevé"; "débil … fuerte", not "bajo … fuerte"), on every operator's page that has that slider
        // beginning with that word.
        const struct {
            const char* locale;
            const char* name;
            const char* left;
            const char* right;
        } ends[] = {
            {"fr_FR", "Intensité", "faible", "élevée"}, {"fr_FR", "Force", "faible", "forte"},
            {"it_IT", "Intensità", "bassa", "alta"},    {"it_IT", "Macrodettaglio", "debole", "forte"},
            {"es_ES", "Intensidad", "baja", "alta"},    {"es_ES", "Macrodetalle", "débil", "fuerte"}};
        for (const auto& end : ends) {
            if (locale != end.locale)
                continue;
            int found = 0;
            for (HDRSlider* slider :
                 w->m_pPostProcessingDockWidget->PageStack()->findChildren<HDRSlider*>()) {
                QStringList texts;
                for (QLabel* label : slider->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                    texts << label->text();
                if (!texts.contains(QString::fromUtf8(end.name)) ||
                    texts.first() != QString::fromUtf8(end.left))
                    continue;
                ++found;
                EXPECT_EQ(texts.last().toStdString(), end.right) << where << ": " << end.name;
            }
            EXPECT_GT(found, 0) << where << ": no slider " << end.name;
        }
        // Every page of the operator catalogue, and the mood assistant of the finishing mode.
        HDRPostProcessingDockWidget* panel = w->m_pPostProcessingDockWidget;
        for (int page = 0; page < panel->PageStack()->count(); ++page) {
            panel->PageStack()->setCurrentIndex(page);
            EXPECT_TRUE(apptest::saveScreenshot(panel->PageStack(), QString("operator_%1_%2").arg(locale).arg(page)));
        }
        panel->ModeFinishButton()->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(apptest::saveScreenshot(panel->EmotionGroup(), "mood_assistant_" + locale));
        panel->ModeExpertButton()->click();
        for (QAction* view : {w->showHistogramAct, w->showExifAct, w->showInfoAct})
            view->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(apptest::saveScreenshot(w, "mainwindow_" + locale + "_views"));
        EXPECT_TRUE(apptest::saveScreenshot(w->m_pHistogramDock, "histogram_" + locale));
        expectSpeaks(w, locale, where);

        g_pOptionsWindow->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(apptest::saveScreenshot(g_pOptionsWindow, "options_" + locale));
        g_pOptionsWindow->hide();
        w->m_pAboutWindow->show();
        EXPECT_TRUE(apptest::saveScreenshot(w->m_pAboutWindow, "about_" + locale));
        w->m_pAboutWindow->hide();
        HDRBatchWindow::SetDecisionHook([&](HDRBatchWindow* batch) {
            batch->show();
            EXPECT_TRUE(apptest::saveScreenshot(batch, "batch_" + locale));
            batch->close();
            return batch->result();
        });
        w->batchProcessingAct->trigger();
        HDRBatchWindow::SetDecisionHook(nullptr);
        QComboBox* languages = g_pOptionsWindow->m_pLanguageCombo;
        QStringList listed;
        for (int i = 0; i < languages->count(); ++i)
            listed << languages->itemData(i).toString();
        EXPECT_EQ(listed.join(' ').toStdString(), COptions::Locales().join(' ').toStdString())
            << where << ": every language has its catalogue";
        EXPECT_EQ(languages->currentData().toString().toStdString(), locale.toStdString()) << where;

        const QFileInfo help(QString(LUMIVO_BUILD_ROOT) + "/help/help0_" + locale + ".pdf");
        EXPECT_TRUE(help.isFile() && help.size() > 0) << qPrintable(help.filePath());
        m_pWindow.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(LaterForm, ChosenLanguageTest, ::testing::Values(BuildForm::Later));

/// Opens "Einzelbild laden..." in the main window of a program speaking the locale, goes to the folder,
/// switches to the detail view and hands the dialog and its view to the body once every file of the folder
/// is listed with its date; false when the dialog did not open so far.
bool inDetailView(const char* locale, const QString& folder, int files,
                  const std::function<void(QFileDialog*, QTreeView*)>& body) {
    startAnew(locale);
    HDRMainWindow window(-1, QStringList());
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || seen)
            return;
        seen = true;
        dialog->setDirectory(folder); // as the photographer goes there
        QTest::mouseClick(dialog->findChild<QToolButton*>("detailModeButton"), Qt::LeftButton);
        auto* view = dialog->findChild<QTreeView*>("treeView");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                int dated = 0;
                for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                    dated += !view->model()->index(row, 3, view->rootIndex()).data().isNull();
                return dated == files;
            },
            120000));
        body(dialog, view);
        dialog->reject();
    });
    poll.start(20);
    window.loadImageAct->trigger();
    poll.stop();
    return seen;
}

/// The row of the named file in the dialog's view.
QModelIndex rowOf(QTreeView* view, const QString& name) {
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        if (const QModelIndex at = view->model()->index(row, 0, view->rootIndex()); at.data().toString() == name)
            return at;
    return {};
}

// Qt's file dialogs write a file's size and date in the program's language, not in the system's: the
// photographer opens "Einzelbild laden...", goes to a folder and switches to the detail view, whose size
// and date columns read in the form of each language the program speaks. Whatever the system's language,
// it cannot write both the German and the American form.
TEST(FileDialogLanguageTest, SizesAndDatesAreWrittenInTheProgramsLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDateTime modified(QDate(2025, 3, 4), QTime(17, 6));
    QFile picture(folder.filePath("picture.jpg"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    ASSERT_EQ(picture.write(QByteArray(1536, 'x')), 1536);
    picture.close();
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    ASSERT_TRUE(picture.setFileTime(modified, QFileDevice::FileModificationTime));
    picture.close();
    for (const char* locale : {"de_DE", "en_US", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QString size, date;
        ASSERT_TRUE(inDetailView(locale, folder.path(), 1, [&](QFileDialog* dialog, QTreeView* view) {
            const QModelIndex file = rowOf(view, "picture.jpg");
            size = file.siblingAtColumn(1).data().toString();
            date = file.siblingAtColumn(3).data().toString();
            apptest::saveScreenshot(dialog, QString("file_dialog_details_%1").arg(locale));
        })) << "the dialog opened";
        EXPECT_EQ(size.toStdString(), QLocale(locale).formattedDataSize(1536).toStdString());
        EXPECT_EQ(date.toStdString(), QLocale(locale).toString(modified, QLocale::ShortFormat).toStdString());
    }
    ASSERT_NE(QLocale("de_DE").formattedDataSize(1536), QLocale("en_US").formattedDataSize(1536));
    startAnew("en_GB"); // the English texts the other window tests expect
}

// The Type column names a picture, a camera's RAW file, a project and a folder in the program's language
// too, and at the dialog's first size no column cuts its text: not a size of some hundred KiB, not the
// longest type, not a date, not a camera's file name. Widened, the dialog gives the room to the names.
TEST(FileDialogLanguageTest, TypesAreNamedInTheProgramsLanguageInColumnsThatCutNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto write = [&](const QString& name, qint64 bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray(bytes, 'x')), bytes);
    };
    write("IMG_20250304_170600.JPG", 82450); // 80.5 KiB
    write("DSC_0815.NEF", 25 * 1024 * 1024 + 512 * 1024);
    write("Hafen.hdrLumivo", 3 * 1024 * 1024);
    write("notes.txt", 120);
    ASSERT_TRUE(QDir(folder.path()).mkdir("Ausflug"));
    struct SRow {
        const char* locale;
        const char* jpeg;
        const char* raw;
        const char* project;
        const char* folder;
        const char* text;
    };
    const SRow rows[] = {
        {"de_DE", "JPEG-Bild", "Nikon-RAW-Bild", "HDR-Lumivo-Projektdatei", "Ordner", "TXT-Datei"},
        {"en_GB", "JPEG image", "Nikon RAW image", "HDR Lumivo project file", "Folder", "TXT file"},
        {"en_US", "JPEG image", "Nikon RAW image", "HDR Lumivo project file", "Folder", "TXT file"},
        {"fr_FR", "Image JPEG", "Image RAW Nikon", "Fichier de projet HDR Lumivo", "Dossier", "Fichier TXT"},
        {"it_IT", "Immagine JPEG", "Immagine RAW Nikon", "File di progetto HDR Lumivo", "Cartella", "File TXT"},
        {"es_ES", "Imagen JPEG", "Imagen RAW Nikon", "Archivo de proyecto de HDR Lumivo", "Carpeta", "Archivo TXT"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.locale);
        ASSERT_TRUE(inDetailView(row.locale, folder.path(), 5, [&](QFileDialog* dialog, QTreeView* view) {
            const auto type = [&](const char* name) {
                return rowOf(view, name).siblingAtColumn(2).data().toString().toStdString();
            };
            EXPECT_EQ(type("IMG_20250304_170600.JPG"), row.jpeg);
            EXPECT_EQ(type("DSC_0815.NEF"), row.raw);
            EXPECT_EQ(type("Hafen.hdrLumivo"), row.project);
            EXPECT_EQ(type("Ausflug"), row.folder);
            EXPECT_EQ(type("notes.txt"), row.text);
            EXPECT_EQ(rowOf(view, "IMG_20250304_170600.JPG").siblingAtColumn(1).data().toString(),
                      QLocale(row.locale).formattedDataSize(82450));

            QHeaderView* header = view->header();
            const auto nothingCut = [&](const char* when) {
                for (int column = 0; column < 4; ++column)
                    EXPECT_LE(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column), header->sectionSize(column))
                        << when << ": column " << column << " cuts its text";
                EXPECT_LE(header->length(), view->viewport()->width()) << when << ": every column shows";
            };
            nothingCut("at the first size");
            apptest::saveScreenshot(dialog, QString("file_dialog_types_%1").arg(row.locale));
            const int name = header->sectionSize(0), others = header->length() - name;
            dialog->resize(dialog->width() + 200, dialog->height());
            QCoreApplication::processEvents();
            EXPECT_GE(header->sectionSize(0), name + 150) << "the names get the room";
            EXPECT_EQ(header->length() - header->sectionSize(0), others);
            nothingCut("widened");
        })) << "the dialog opened";
    }
    startAnew("en_GB"); // the English texts the other window tests expect
}

// The picture types the program reads are one list. A file the open dialogs list under a type of
// pictures is named by the Type column as that entry names it, is taken by a batch scan in any letter
// case and, in the later form, ends a path in a message from another start; a file they do not list is
// none of these. Among the files the lists disagreed on: a .jpe picture, a JPEG 2000 picture and a Sony
// RAW file, and a DNG file that the list and the Type column named apart.
TEST(FileDialogLanguageTest, EveryPictureTypeIsListedNamedScannedAndOpenedAlike) {
    // every ending that one of the lists took, and two that none took
    const QStringList endings = {"jpg", "jpeg", "jpe",  "jif", "jp2", "tif", "tiff", "tif32", "bmp", "png",
                                 "psd", "pcx",  "tga",  "exr", "hdr", "pfm", "cr2",  "crw",   "raf", "fff",
                                 "3fr", "dng",  "kdc",  "dcr", "mrw", "nef", "nrw",  "nrf",   "orf", "rw2",
                                 "raw", "rwl",  "pef",  "srw", "sr2", "srf", "arw",  "pcd",   "ppm", "koa",
                                 "iff", "lbm",  "pict", "pct", "pic", "sgi", "txt",  "xmp"};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& ending : endings) {
        QFile file(folder.filePath("IMG_0001." + ending));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (BuildForm form : {BuildForm::Vantrel, BuildForm::Later}) {
        lumivo::setBuildForm(form);
        const bool later = form == BuildForm::Later;
        SCOPED_TRACE(later ? "later form" : "first form");
        ASSERT_TRUE(inDetailView(
            "de_DE", folder.path(), int(endings.size()),
            [&](QFileDialog* dialog, QTreeView* view) {
                // the dialog's own list: the name of each entry by the pattern of each ending it lists
                QHash<QString, QStringList> listedAs;
                const QRegularExpression entry(R"(^(.*) \(([^)]*)\)$)");
                for (const QString& filter : dialog->nameFilters()) {
                    const QRegularExpressionMatch match = entry.match(filter);
                    ASSERT_TRUE(match.hasMatch()) << filter.toStdString();
                    for (const QString& pattern : match.captured(2).split(' '))
                        if (pattern != "*.*")
                            listedAs[pattern] << match.captured(1);
                }
                int pictures = 0;
                for (const QString& ending : endings) {
                    SCOPED_TRACE(ending.toStdString());
                    const QStringList names = listedAs.value("*." + ending);
                    ASSERT_LE(names.size(), 1) << "listed under " << names.join(", ").toStdString();
                    const bool listed = names.size() == 1;
                    pictures += listed;
                    const QString type =
                        rowOf(view, "IMG_0001." + ending).siblingAtColumn(2).data().toString();
                    if (listed)
                        EXPECT_EQ(type.toStdString(), names.first().toStdString());
                    else
                        EXPECT_EQ(type.toStdString(), ending.toUpper().toStdString() + "-Datei");
                    EXPECT_EQ(batchrules::IsBatchImagePath("/a/IMG_0001." + ending.toUpper()), listed);
                    EXPECT_EQ(batchrules::IsBatchImagePath("/a/IMG_0001." + ending), listed);
                    if (later) {
                        const QString path = "/a/IMG_0001." + ending;
                        EXPECT_EQ(HDRMainWindow::SplitMessagePaths(path, nullptr),
                                  listed ? QStringList{path} : QStringList());
                    }
                }
                EXPECT_EQ(pictures, int(endings.size()) - (later ? 2 : 3))
                    << "Samsung's RAW files: the later form's";
                EXPECT_EQ(listedAs.value("*.dng").value(0).toStdString(), "DNG-RAW-Bild");
            }))
            << "the dialog opened";
    }
    lumivo::setBuildForm(BuildForm::Vantrel);
    startAnew("en_GB"); // the English texts the other window tests expect
}

} // namespace
