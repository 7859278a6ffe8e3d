// The program in the user's language. In German, walked as a German photographer meets it: every window,
// dock, menu and assistant of each form, opened the way the program opens it, and every text they show
// (titles, labels, buttons, check boxes, list and combo entries, tool tips, menu entries, group titles,
// message boxes and the progress window's lines) reads German: no translation key and no English word. In
// German and French, Qt's own dialogs and key names speak the language too, every menu entry comes from the
// catalogue, and texts composed of a label and a value or a name and a noun follow the language's pattern.
// In all six languages, what only hovering shows (operator rows, slider handles, tiles) is hovered and read.
#include "batch_fixture.h"

#include "catalogue_texts.h"
#include "drawntexts.h"
#include "hdraboutwindow.h"
#include "hdrbenchmarkwindow.h"
#include "hdrcollapsible.h"
#include "hdrdocks.h"
#include "hdroptionswindow.h"
#include "hdrpanoramaview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrppcatalogue.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrslider.h"
#include "hdrstatisticwindow.h"
#include "hdrtimelinedockwidget.h"
#include "projectfile.h"
#include "sequenceplayer.h"
#include "shown_texts.h"
#include "stencilpainter.h"

#include <QAbstractFileIconProvider>
#include <QCheckBox>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QGroupBox>
#include <QMenuBar>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QStyleOptionSlider>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>

namespace {

using batchtest::BatchTest;
using lumivo::BuildForm;

struct SRead {
    QString where;
    uitest::SShownText shown;
};

/// Walks the program as a photographer meets it, in the language started: every window, dock, menu and
/// assistant of the form, opened the way the program opens it, and notes every text they show.
class WindowTextsTest : public BatchTest {
  protected:
    void speak(const char* locale) {
        ASSERT_TRUE(uitest::startAnew(locale)) << locale;
    }
    void TearDown() override {
        HDROptionsWindow::SetDecisionHook(nullptr);
        HDRAboutWindow::SetDecisionHook(nullptr);
        HDRStatisticWindow::SetDecisionHook(nullptr);
        HDRBenchmarkWindow::SetDecisionHook(nullptr);
        CStencilPainter::SetDecisionHook(nullptr);
        CSequencePlayer::SetDecisionHook(nullptr);
        HDRRAWDevelopmentWindow::SetDecisionHook(
            [](HDRRAWDevelopmentWindow*) { return int(QDialog::Accepted); });
        BatchTest::TearDown();
        uitest::startAnew("en_GB"); // the English texts the other window tests expect
    }
    /// Notes every text the widget and its children show.
    void read(QWidget* root, const QString& where) {
        for (const uitest::SShownText& shown : uitest::shownTexts(root))
            m_read.append({where, shown});
    }
    void readLines(const QStringList& lines, const QString& where, const char* kind) {
        for (const QString& line : lines)
            m_read.append({where, {line, kind, nullptr}});
    }
    /// Runs a modal tool window through its decision hook: the hook shows it, reads it and closes it.
    template <class TWindow>
    void readModal(QAction* action, const QString& where, int result = QDialog::Rejected) {
        bool shown = false;
        TWindow::SetDecisionHook([&](TWindow* window) {
            window->show();
            QCoreApplication::processEvents();
            read(window, where);
            shown = true;
            return result;
        });
        action->trigger();
        TWindow::SetDecisionHook(nullptr);
        EXPECT_TRUE(shown) << where.toStdString();
    }
    /// Opens a series and walks every window of the form, its screenshots named after the prefix; with a
    /// whole run, the batch window also processes a folder (its progress lines and message boxes read).
    void walkEveryWindow(const QString& shots, bool wholeRun);

    QList<SRead> m_read;
};

class GermanTextsTest : public WindowTextsTest {
  protected:
    void SetUp() override {
        WindowTextsTest::SetUp();
        speak("de_DE");
    }
    /// Each text read, in German: none may be a key or English.
    void expectGerman() {
        for (const SRead& r : m_read)
            EXPECT_FALSE(cataloguetest::isKeyOrEnglishInGerman(r.shown.text))
                << r.where.toStdString() << ", " << r.shown.kind.toStdString() << ": \""
                << cataloguetest::plainText(r.shown.text).toStdString() << "\"";
    }
};

void WindowTextsTest::walkEveryWindow(const QString& shots, bool wholeRun) {
    const QString form = formName();
    openModified(writeBracket());
    HDRMainWindow* w = m_pWindow.get();
    w->show();
    QCoreApplication::processEvents();
    read(w, "main window");
    apptest::saveScreenshot(w, shots + "_mainwindow_" + form);

    // A preset of the user's with an operator the catalogue's lists leave out, imported through the menu.
    const QString preset = m_dir.filePath("farbkontrast.ini");
    {
        QSettings s(preset, QSettings::IniFormat);
        s.setValue("TimeStamp", 42);
        s.setValue("DisplayName", "Farbkontrast");
        s.setValue("Category", "artistic");
        s.setValue("Operator_000000/Kernel", "MP_calcPixelColorContrast");
        s.setValue("Operator_000000/eType", 4);
        s.setValue("Operator_000000/bActive", true);
    }
    HDRFileDialog::SetHook([&](SFileDialogRequest&) { return QStringList{preset}; });
    w->findChild<QAction*>("presetImportAct")->trigger();
    answerFolderChoices();
    HDRPresetsDockWidget* presets = w->m_pPresetsDockWidget;
    ASSERT_GT(presets->GetPresetCount(), 0);
    QTest::mouseClick(presets->GetPresetGroupBox(unsigned(presets->GetPresetCount() - 1))->m_pLabel,
                      Qt::LeftButton);

    // Both stages, the views and the compare dock.
    w->postProcessingAct->trigger();
    HDRPostProcessingDockWidget* panel = w->m_pPostProcessingDockWidget;
    panel->ModeFinishButton()->click();
    QCoreApplication::processEvents();
    read(w, "finishing mode");
    panel->ModeExpertButton()->click();
    for (int row = 0; row < panel->StackList()->count(); ++row) {
        panel->StackList()->setCurrentRow(row);
        QCoreApplication::processEvents();
        read(panel, QString("expert mode, operator %1").arg(row));
    }
    for (int page = 0; page < panel->PageStack()->count(); ++page)
        panel->PageStack()->setCurrentIndex(page);
    for (QAction* view : {w->showHistogramAct, w->showExifAct, w->showInfoAct, w->compareWindowAct})
        view->trigger();
    if (w->emotionAssistantAct)
        w->emotionAssistantAct->trigger();
    QCoreApplication::processEvents();
    read(w, "views");
    apptest::saveScreenshot(w, shots + "_mainwindow_expert_" + form);

    // The tool windows, each opened by its menu entry.
    readModal<HDROptionsWindow>(w->propertiesAct, "options");
    readModal<HDRRAWDevelopmentWindow>(w->rawDevelopmentAct, "RAW development");
    HDRRAWDevelopmentWindow::SetDecisionHook([](HDRRAWDevelopmentWindow*) { return int(QDialog::Accepted); });
    readModal<HDRAboutWindow>(w->aboutAct, "about");
    readModal<HDRStatisticWindow>(w->statisticAct, "statistics");
    readModal<HDRBenchmarkWindow>(w->benchmarkAct, "benchmark");
    if (later()) {
        readModal<CStencilPainter>(w->stencilPainterAct, "stencil painter");
        readModal<CSequencePlayer>(w->sequencePlayerAct, "sequence player");
    }
    auto* panorama = w->findChild<HDRPanoramaView*>("panorama_window");
    ASSERT_NE(panorama, nullptr);
    QTimer::singleShot(0, panorama, [&] {
        read(panorama, "panorama viewer");
        panorama->m_pExitButton->click();
    });
    w->panoramaViewAct->trigger();

    // The batch window with a folder of brackets, its warning about sorting files, and a whole run.
    const QString source = writeBrackets(1);
    const QString target = m_dir.filePath("results");
    QDir().mkpath(target);
    inBatchWindow(w->batchProcessingAct, [&](HDRBatchWindow* window) {
        choose(window->m_pSourceButton, source);
        choose(window->m_pTargetButton, target);
        window->m_pResortOnlyCheckBox->click();
        window->m_pResortOnlyCheckBox->click();
        read(window, "batch processing");
        apptest::saveScreenshot(window, shots + "_batch_" + form);
        if (wholeRun)
            runToEnd(window);
    });
    inBatchWindow(w->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        choose(window->m_pSourceButton, source);
        read(window, "exposure series browser");
    });
    readLines(uitest::questions().boxes, "message box", "text");
    readLines(shown(), "progress window", "line");
    for (QWidget* top : QApplication::topLevelWidgets())
        read(top, "window " + top->objectName());
}

TEST_P(GermanTextsTest, EveryWindowDockMenuAndAssistantReadsGerman) {
    ASSERT_EQ(COptions::getInstance()->GetLocale(), "de_DE");
    walkEveryWindow("german", true);
    expectGerman();
}

INSTANTIATE_TEST_SUITE_P(BothForms, GermanTextsTest, ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& param) {
                             return std::string(param.param == BuildForm::Later ? "Later" : "Vantrel");
                         });

/// The finished translations of a locale's catalogue; German adds the source texts, which it shows as they
/// stand.
QSet<QString> catalogueTexts(const QString& locale) {
    QList<cataloguetest::SMessage> messages;
    const QString folder = QString(LUMIVO_SOURCE_DIR) + "/resources/translations/";
    EXPECT_TRUE(cataloguetest::readCatalogue(folder + "hdrlumivo_" + locale + ".ts", &messages));
    if (locale == "de_DE") {
        EXPECT_TRUE(cataloguetest::readCatalogue(folder + "hdrlumivo_en_GB.ts", &messages));
    }
    QSet<QString> texts;
    for (const cataloguetest::SMessage& m : messages) {
        if (!m.unfinished)
            texts << m.translation;
        if (locale == "de_DE" && !m.source.isEmpty())
            texts << m.source;
    }
    return texts;
}

class LanguageTextsTest : public BatchTest {
  protected:
    void TearDown() override {
        HDROptionsWindow::SetDecisionHook(nullptr);
        HDRStatisticWindow::SetDecisionHook(nullptr);
        BatchTest::TearDown();
        projectfile::ClearRecoveryPoints(); // the undo levels a closed window leaves
        uitest::startAnew("en_GB");
    }
    void speak(const char* locale) {
        ASSERT_TRUE(uitest::startAnew(locale)) << locale;
    }
    /// Runs what opens a file dialog of Qt's own; the texts it showed.
    QStringList fileDialogTexts(const std::function<void()>& opens, const QString& shot) {
        QStringList texts;
        const QObject guard;
        QTimer::singleShot(0, &guard, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << shot.toStdString();
            texts = uitest::readableTexts(dialog);
            texts << dialog->iconProvider()->type(QFileInfo(lumivo::userFolder())); // a folder's type
            apptest::saveScreenshot(dialog, shot);
            dialog->reject();
        });
        HDRFileDialog::SetHook(nullptr);
        opens();
        return texts;
    }
};

// Qt's file and folder dialogs, the key names of the menus' shortcuts and every menu entry speak German and
// French: Qt's catalogue of the language is loaded with the program's own.
TEST_P(LanguageTextsTest, QtDialogsKeyNamesAndMenuEntriesFollowTheLanguage) {
    const struct {
        const char* locale;
        const char* shift; // the name of the Shift key
    } languages[] = {{"de_DE", "Umschalt"}, {"fr_FR", "Maj"}};
    for (const auto& language : languages) {
        const std::string where = std::string(language.locale) + " " + formName().toStdString();
        speak(language.locale);
        HDRMainWindow* w = open();
        QStringList shown = fileDialogTexts([w] { w->loadExposureLatitudeAct->trigger(); },
                                            QString("filedialog_%1_%2").arg(language.locale, formName()));
        shown << fileDialogTexts(
            [w] {
                SFileDialogRequest request;
                request.kind = SFileDialogRequest::CHOOSE_FOLDER;
                request.title = "Ordner";
                HDRFileDialog::Ask(w, request);
            },
            QString("folderdialog_%1_%2").arg(language.locale, formName()));
        const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
        EXPECT_NE(lookIn, "Look in:") << where << ": Qt's catalogue is not loaded";
        EXPECT_TRUE(shown.contains(lookIn)) << where;
        for (const char* english : {"Look in:", "File name:", "Files of type:", "Directory:", "Choose",
                                    "Cancel", "Open", "Date Modified", "Size", "Folder"})
            EXPECT_FALSE(shown.contains(english)) << where << ": \"" << english << "\"";
        const QString keys = w->saveProjectAsAct->shortcut().toString(QKeySequence::NativeText);
        EXPECT_TRUE(keys.contains(language.shift) && keys.endsWith("+S"))
            << where << ": " << keys.toStdString();

        const QSet<QString> catalogue = catalogueTexts(language.locale);
        QList<QMenu*> menus;
        for (QAction* top : w->menuBar()->actions())
            if (top->menu())
                menus << top->menu();
        for (int i = 0; i < menus.size(); ++i)
            for (QAction* action : menus[i]->actions()) {
                if (action->menu())
                    menus << action->menu();
                else if (!action->isSeparator()) {
                    EXPECT_TRUE(catalogue.contains(action->text().remove('&')))
                        << where << ": menu entry \"" << action->text().toStdString()
                        << "\" bypasses the catalogue";
                }
            }
        m_pWindow.reset();
    }
}

// A label and its value, an operator's name with "smoothing" and a preset's category with its name are
// composed from one pattern of the language: French sets the colon apart by a no-break space, neither
// language glues a compound it cannot spell. Fractions are written with the language's decimal mark, the
// pointer's position with a mark that does not read as one, and the later form's timeline shows an undo
// level's day, and its disk space, in the language's own form, naming the level as the menu does. The batch
// window lists the formats in the words of the save dialog.
TEST_P(LanguageTextsTest, ComposedTitlesFollowTheLanguagesPattern) {
    const struct {
        const char* locale;
        const char* smoothing; // the entropy operator's smoothing group
        const char* colon;     // between a label and its value
        const char* day;       // an undo level's day in the timeline
        const char* size;      // disk space in the timeline's title
        const char* preset;    // the first built-in preset's tile
        const char* position;  // the pointer's position in the status bar
        const char* undo;      // an undo level, in the menu and in the timeline
        const char* megabytes; // the unit of a small undo level's size
    } languages[] = {{"de_DE", "Glättung (Entropie)", ": ", "dd.MM.yy", "\\d,\\d\\d GB ",
                      "Natürlich – Ausgewogen", "^\\(\\d+ \\| \\d+\\) -$", "Undo-Punkt", "MB"},
                     {"fr_FR", "Lissage (Entropie)", "\u00A0: ", "dd/MM/yyyy", "\\d,\\d\\d Go ",
                      "Naturel – Équilibré", "^\\(\\d+\u00A0; \\d+\\) -$", "point de restauration", "Mo"}};
    const QString source = writeBrackets(1);
    for (const auto& language : languages) {
        const std::string where = std::string(language.locale) + " " + formName().toStdString();
        speak(language.locale);
        openModified(writeBracket());
        HDRMainWindow* w = m_pWindow.get();
        w->show();
        w->m_pHDROperatorDock->OperatorList()->setCurrentRow(1);
        EXPECT_EQ(w->m_pHDROperatorDock->SmoothingGroupBox()->title().toStdString(), language.smoothing)
            << where;
        // the pointer over the picture
        QWidget* picture = w->m_pImagePreview->m_pPreviewLabel;
        QMouseEvent move(QEvent::MouseMove, QPointF(7, 5), picture->mapToGlobal(QPointF(7, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
        EXPECT_TRUE(
            w->m_pImagePreview->m_pPositionLabel->text().contains(QRegularExpression(language.position)))
            << where << ": " << w->m_pImagePreview->m_pPositionLabel->text().toStdString();
        // the save dialog's formats, cancelled
        QStringList formats;
        HDRFileDialog::SetHook([&formats](SFileDialogRequest& request) {
            formats = request.filter.split(";;");
            return QStringList();
        });
        w->saveResultImageAct->trigger();
        answerFolderChoices();
        w->postProcessingAct->trigger();
        QCoreApplication::processEvents();
        if (HDRPresetGroupBox* tile = presetTile("pp_v0_01_natural_balanced.ini")) {
            EXPECT_EQ(tile->title().toStdString(), language.preset) << where;
        }
        const QString expert = QCoreApplication::translate("HDRMainWindow", "Expertenmodus");
        EXPECT_TRUE(w->m_pPostProcessingDockWidget->windowTitle().contains(expert + language.colon))
            << where << ": " << w->m_pPostProcessingDockWidget->windowTitle().toStdString();
        apptest::saveScreenshot(w, QString("mainwindow_%1_%2").arg(language.locale, formName()));
        // the statistics' fractions in the language's decimal form, behind its colon
        QString statistics;
        HDRStatisticWindow::SetDecisionHook([&](HDRStatisticWindow* window) {
            window->show();
            // as drawn, its no-break spaces kept (toPlainText() folds them into blanks)
            statistics = window->m_pBrowser->document()->toRawText();
            statistics.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
            return int(QDialog::Rejected);
        });
        w->statisticAct->trigger();
        HDRStatisticWindow::SetDecisionHook(nullptr);
        const QString largest = QCoreApplication::translate("Statistic", "Größte geladene Bilddatei (in Megapixel)");
        EXPECT_TRUE(statistics.contains(
            QRegularExpression(QRegularExpression::escape(largest + language.colon) + "\\s*\\d+,\\d\\d\\n")))
            << where << ": " << statistics.toStdString();
        if (HDRTimelineDockWidget* timeline = w->m_pTimelineDock) {
            w->setUndoAct->trigger();
            ASSERT_EQ(timeline->EntryCount(), 1) << where;
            // the stamp on disk keeps its one form, whatever the language
            const QString stamp = projectfile::ReadUndoTime(projectfile::UndoLevelFolder(0));
            const QDate day = QDate::fromString(stamp.section(" - ", 0, 0), Qt::TextDate);
            ASSERT_TRUE(day.isValid()) << where << ": " << stamp.toStdString();
            EXPECT_EQ(timeline->EntryBox(0)->title(), day.toString(language.day) + " - " + stamp.section(" - ", 1))
                << where;
            EXPECT_TRUE(timeline->windowTitle().contains(QRegularExpression(language.size)))
                << where << ": " << timeline->windowTitle().toStdString();
            EXPECT_TRUE(timeline->windowTitle().contains(language.undo)) << where;
            EXPECT_TRUE(w->setUndoAct->text().contains(language.undo, Qt::CaseInsensitive)) << where;
            // the level of a few megabytes in megabytes, with the language's decimal mark and unit
            const double megabytes = projectfile::UndoLevelsSizeGB(0) * 1024.0;
            ASSERT_GT(megabytes, 0.1) << where;
            ASSERT_LT(megabytes, 1000.0) << where;
            const QString level =
                QLocale(language.locale).toString(megabytes, 'f', 2) + " " + language.megabytes;
            EXPECT_TRUE(timeline->windowTitle().contains(" - " + level + " ("))
                << where << ": " << timeline->windowTitle().toStdString() << " without "
                << level.toStdString();
            w->timelineWindowAct->trigger();
            QCoreApplication::processEvents();
            apptest::saveScreenshot(w, QString("timeline_%1_%2").arg(language.locale, formName()));
        }
        inBatchWindow(w->batchProcessingAct, [&](HDRBatchWindow* window) {
            choose(window->m_pSourceButton, source);
            const QString series = QCoreApplication::translate("HDRBatchWindow", "Belichtungsreihen");
            EXPECT_EQ(window->m_pSeriesGroupBox->title(), series + language.colon + "1") << where;
            QStringList listed;
            for (int i = 0; i < window->m_pFormatCombo->count(); ++i)
                listed << window->m_pFormatCombo->itemText(i);
            EXPECT_EQ(listed, formats) << where << ": the batch window's formats in the save dialog's words";
            apptest::saveScreenshot(window, QString("batch_%1_%2").arg(language.locale, formName()));
        });
        HDROptionsWindow::SetDecisionHook([&](HDROptionsWindow* options) {
            options->show();
            apptest::saveScreenshot(options, QString("options_%1_%2").arg(language.locale, formName()));
            return int(QDialog::Rejected);
        });
        w->propertiesAct->trigger();
        m_pWindow.reset();
    }
}

/// The catalogues' keys as they would stand on screen untranslated: the source texts shaped like a key.
QSet<QString> catalogueKeys() {
    QList<cataloguetest::SMessage> messages;
    EXPECT_TRUE(cataloguetest::readCatalogue(
        QString(LUMIVO_SOURCE_DIR) + "/resources/translations/hdrlumivo_en_GB.ts", &messages));
    QSet<QString> keys;
    for (const cataloguetest::SMessage& m : messages)
        if (cataloguetest::hasKeyShape(m.source) || m.source.contains("MP_calcPixel"))
            keys << cataloguetest::plainText(m.source);
    return keys;
}

/// One place hovered and the tool tip it showed; for a list row also the tip of the row's surroundings,
/// which the row shows when it has nothing of its own to say.
struct SHovered {
    QString where;
    QString text;
    QString around;
};

QString widgetName(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className()) : widget->objectName();
}

/// Every row of the list, each hovered once.
QList<SHovered> hoverRows(QListWidget* list, const QString& in) {
    QString around;
    for (QWidget* p = list->parentWidget(); p && around.isEmpty(); p = p->parentWidget())
        around = p->toolTip();
    QList<SHovered> hovered;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if (item->isHidden())
            continue;
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        if (uitest::scrollIntoView(list->viewport(), at))
            hovered.append({in + widgetName(list) + " row \"" + item->text() + "\"",
                            uitest::hoverText(list->viewport(), at), around});
    }
    return hovered;
}

/// The handle of every slider under the root and every other control there with a tool tip of its own,
/// each hovered where the reader can reach it.
QList<SHovered> hoverControls(QWidget* root, const QString& in) {
    QList<SHovered> hovered;
    for (QSlider* slider : root->findChildren<QSlider*>()) {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = option.sliderValue = slider->sliderPosition();
        option.subControls = QStyle::SC_SliderHandle;
        const QPoint at = slider->style()
                              ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
                              .center();
        if (uitest::scrollIntoView(slider, at))
            hovered.append(
                {in + "handle of " + widgetName(slider->parentWidget()), uitest::hoverText(slider, at), {}});
    }
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->toolTip().isEmpty() || qobject_cast<QAbstractItemView*>(widget) ||
            qobject_cast<QAbstractSlider*>(widget))
            continue;
        const QPoint at = widget->rect().center();
        if (uitest::scrollIntoView(widget, at))
            hovered.append({in + widgetName(widget), uitest::hoverText(widget, at), {}});
    }
    return hovered;
}

/// Every dock the current stage shows, brought to the front and its closed groups opened by their headers
/// as the reader does, then every list row, slider handle and control with a tool tip of its own hovered.
QList<SHovered> hoverDocks(HDRMainWindow* window) {
    QList<SHovered> hovered;
    for (QDockWidget* dock : window->findChildren<QDockWidget*>()) {
        if (dock->isHidden())
            continue;
        dock->raise();
        QCoreApplication::processEvents();
        for (bool opened = true; opened;) {
            opened = false;
            for (HDRCollapsible* group : dock->findChildren<HDRCollapsible*>())
                if (!group->IsOpened() && group->isVisible() &&
                    uitest::scrollIntoView(group->Header(), QPoint(4, 4))) {
                    QTest::mouseClick(group->Header(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
                    opened = opened || group->IsOpened();
                }
        }
        const QString in = dock->windowTitle() + ", ";
        for (QListWidget* list : dock->findChildren<QListWidget*>())
            if (list->isVisible())
                hovered << hoverRows(list, in);
        hovered << hoverControls(dock, in);
    }
    return hovered;
}

/// The widget as the reader sees it, with the tool tip that is open over it.
QPixmap grabWithToolTip(QWidget* widget) {
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            tip = top;
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    QRect area(origin, widget->size());
    if (tip)
        area |= tip->geometry();
    QPixmap canvas(area.size());
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.drawPixmap(origin - area.topLeft(), widget->grab());
    if (tip)
        painter.drawPixmap(tip->pos() - area.topLeft(), tip->grab());
    return canvas;
}

/// A preset of the user's with the kernels' operators on its stack, switched off (on the stack, never
/// calculated), written where the import dialog finds it.
void writeStackPreset(const QString& path, const QString& name, const QStringList& kernels) {
    QSettings s(path, QSettings::IniFormat);
    s.setValue("TimeStamp", 42);
    s.setValue("DisplayName", name);
    s.setValue("Category", "artistic");
    for (int i = 0; i < kernels.size(); ++i) {
        const QString group = QString("Operator_%1/").arg(i, 6, 10, QChar('0'));
        s.setValue(group + "Kernel", kernels[i]);
        s.setValue(group + "eType", 6);
        s.setValue(group + "bActive", false);
    }
}

/// The import is the test's own: the next test starts without it.
void forgetImportedPreset(const QStringList& presetsBefore, const QString& name) {
    for (const QString& file : QDir(lumivo::userFolder()).entryList({"*.ini"}))
        if (!presetsBefore.contains(file) &&
            QSettings(lumivo::userFolder() + file, QSettings::IniFormat).value("DisplayName") == name)
            QFile::remove(lumivo::userFolder() + file);
}

/// The panel with the tool tip open over it, kept under the given name.
void saveHovered(QWidget* panel, const QString& name) {
    QDir().mkpath(apptest::outputFolder() + "/screenshots");
    grabWithToolTip(panel).save(apptest::outputFolder() + "/screenshots/" + name + ".png");
}

// Some texts come only on hover: the operator rows of the HDR panel's list and of the expert panel's
// stack, each operator's slider handles, the preset tiles and their buttons. Hovered in every language
// and both forms, none may show a catalogue key, and every row of an operator the catalogue knows says
// something of its own. The stack holds every operator of the form's catalogue, as a preset of another
// edition brings them, and one that no catalogue knows.
TEST_P(LanguageTextsTest, EveryTextShownOnHoverIsFinishedInEveryLanguage) {
    const QSet<QString> keys = catalogueKeys();
    const QStringList bracket = writeBracket();
    const QString foreign = "3drotation"; // a kernel of another edition, its row named without the prefix
    const QString preset = m_dir.filePath("alle_filter.ini");
    {
        QString error;
        QStringList kernels;
        for (const SPPCatalogueOperator& op : ReadPPCatalogue(
                 later() ? ":/operators/later/PPOperators.xml" : ":/operators/PPOperators.xml", &error))
            kernels << op.kernel;
        ASSERT_GT(kernels.size(), 100) << error.toStdString();
        kernels << "MP_calcPixel" + foreign;
        writeStackPreset(preset, "Alle Filter", kernels);
    }
    const QStringList presetsBefore = QDir(lumivo::userFolder()).entryList({"*.ini"});
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        const QString where = QString("%1 %2: ").arg(locale, formName());
        speak(locale);
        openModified(bracket);
        HDRMainWindow* w = m_pWindow.get();
        w->show();
        QCoreApplication::processEvents();

        w->editExposureLatitudeAct->trigger();
        QList<SHovered> hovered = hoverDocks(w);

        // The preset, imported through the menu the first time, chosen by a click on its tile.
        HDRPresetsDockWidget* presets = w->m_pPresetsDockWidget;
        HDRPresetGroupBox* tile = nullptr;
        for (int i = 0; i < presets->GetPresetCount(); ++i)
            if (presets->GetPresetGroupBox(unsigned(i))->m_pPostProcessing->GetDisplayName() == "Alle Filter")
                tile = presets->GetPresetGroupBox(unsigned(i));
        if (!tile) {
            HDRFileDialog::SetHook([&](SFileDialogRequest&) { return QStringList{preset}; });
            w->findChild<QAction*>("presetImportAct")->trigger();
            HDRFileDialog::SetHook(nullptr);
            tile = presets->GetPresetGroupBox(unsigned(presets->GetPresetCount() - 1));
        }
        w->postProcessingAct->trigger();
        for (QAction* view : {w->showHistogramAct, w->showExifAct, w->showInfoAct, w->emotionAssistantAct})
            if (view && !view->isChecked())
                view->trigger();
        QCoreApplication::processEvents();
        QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
        HDRPostProcessingDockWidget* panel = w->m_pPostProcessingDockWidget;
        QListWidget* stack = panel->StackList();
        ASSERT_EQ(stack->count(), tile->m_pPostProcessing->m_Operators.size()) << where.toStdString();
        hovered << hoverDocks(w);
        // Each operator's page, shown by a click on its row.
        panel->raise();
        for (int row = 0; row < stack->count(); ++row) {
            stack->scrollToItem(stack->item(row));
            const QPoint at = stack->visualItemRect(stack->item(row)).center();
            ASSERT_TRUE(uitest::scrollIntoView(stack->viewport(), at)) << where.toStdString();
            QTest::mouseClick(stack->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            if (panel->PageStack()->isVisible())
                hovered << hoverControls(panel->PageStack()->currentWidget(),
                                         panel->windowTitle() + ", page of \"" + stack->item(row)->text() +
                                             "\", ");
        }

        int rows = 0;
        for (const SHovered& h : hovered) {
            const QString plain = cataloguetest::plainText(h.text);
            const std::string seen = (where + h.where + ": \"" + plain + "\"").toStdString();
            EXPECT_FALSE(plain.startsWith("tooltip ", Qt::CaseInsensitive) ||
                         cataloguetest::looksLikeRawKeyOnScreen(plain) || keys.contains(plain))
                << seen;
            if (QString(locale) == "de_DE") {
                EXPECT_FALSE(cataloguetest::isKeyOrEnglishInGerman(plain)) << seen;
            }
            const QString word = cataloguetest::wordOfAnotherLanguage(plain, locale);
            EXPECT_TRUE(word.isEmpty())
                << seen << " with \"" << word.toStdString() << "\" of another language";
            if (h.where.contains(" row \"") && !h.where.endsWith("\"" + foreign + "\"")) {
                ++rows;
                EXPECT_TRUE(!plain.isEmpty() && h.text != h.around)
                    << seen << ": the row says nothing of its own";
            }
        }
        EXPECT_GT(rows, stack->count()) << where.toStdString() << ": rows out of the reader's reach";

        if (QStringList{"de_DE", "fr_FR", "es_ES"}.contains(locale)) {
            stack->scrollToItem(stack->item(3));
            const QPoint at = stack->visualItemRect(stack->item(3)).center();
            uitest::scrollIntoView(stack->viewport(), at);
            uitest::hoverText(stack->viewport(), at);
            saveHovered(panel, QString("hover_expert_%1_%2").arg(locale, formName()));
            // the noise filter's page, its first slider hovered: its tip names what the slider raises
            const QString smoothing = QString(locale) == "de_DE"   ? "Glättung"
                                      : QString(locale) == "fr_FR" ? "Lissage"
                                                                   : "Suavizado";
            int noiseRows = 0;
            for (int row = 0; row < stack->count(); ++row)
                if (tile->m_pPostProcessing->m_Operators[row].kernel == "MP_calcPixelDeNoiseAverage") {
                    ++noiseRows;
                    stack->scrollToItem(stack->item(row));
                    const QPoint item = stack->visualItemRect(stack->item(row)).center();
                    uitest::scrollIntoView(stack->viewport(), item);
                    QTest::mouseClick(stack->viewport(), Qt::LeftButton, Qt::NoModifier, item);
                    const QList<HDRSlider*> sliders =
                        panel->PageStack()->currentWidget()->findChildren<HDRSlider*>();
                    ASSERT_FALSE(sliders.isEmpty()) << locale;
                    uitest::scrollIntoView(sliders.first(), sliders.first()->rect().center());
                    const QString tip = uitest::hoverText(sliders.first(), sliders.first()->rect().center());
                    EXPECT_TRUE(tip.contains(smoothing)) << locale << ": " << tip.toStdString();
                    saveHovered(panel, QString("hover_smoothing_%1_%2").arg(locale, formName()));
                }
            EXPECT_GT(noiseRows, 0) << locale << ": the look holds the noise filter";
        }
        m_pWindow.reset();
    }
    forgetImportedPreset(presetsBefore, "Alle Filter");
}

/// The texts the list draws for one of its rows, as the style hands them over: a name too long for the
/// row's room ends in an ellipsis.
QString drawnRow(QListWidget* list, QListWidgetItem* item) {
    CDrawnTexts drawn(list->viewport()->size());
    list->viewport()->render(&drawn, QPoint(), QRegion(list->visualItemRect(item)));
    return drawn.Texts().join(QString());
}

/// A tool tip as its reader sees it, its lines kept apart.
QString tipLines(const QString& tip) {
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// The expert panel's stack keeps its width in the 1600 x 1000 window: a German operator name too long for
// its row is drawn shortened, and hovering that row shows a tool tip that begins with the whole name, then
// the operator's explanation; a row that shows its name whole keeps the explanation alone.
TEST_P(LanguageTextsTest, AStackRowShownCutGivesTheWholeNameOnHover) {
    speak("de_DE");
    const QStringList kernels = {"MP_calcPixelChromaticAberration", "MP_calcPixelImageSmooth",
                                 "MP_calcPixelSharpen"};
    const QString preset = m_dir.filePath("lange_namen.ini");
    writeStackPreset(preset, "Lange Namen", kernels);
    const QStringList presetsBefore = QDir(lumivo::userFolder()).entryList({"*.ini"});
    openModified(writeBracket());
    HDRMainWindow* w = m_pWindow.get();
    w->resize(1600, 1000);
    w->show();
    HDRFileDialog::SetHook([&](SFileDialogRequest&) { return QStringList{preset}; });
    w->findChild<QAction*>("presetImportAct")->trigger();
    HDRFileDialog::SetHook(nullptr);
    HDRPresetsDockWidget* presets = w->m_pPresetsDockWidget;
    HDRPresetGroupBox* tile = presets->GetPresetGroupBox(unsigned(presets->GetPresetCount() - 1));
    ASSERT_EQ(tile->m_pPostProcessing->GetDisplayName(), "Lange Namen");
    w->postProcessingAct->trigger();
    QCoreApplication::processEvents();
    QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
    HDRPostProcessingDockWidget* panel = w->m_pPostProcessingDockWidget;
    panel->raise();
    QListWidget* stack = panel->StackList();
    ASSERT_EQ(stack->count(), kernels.size());
    EXPECT_EQ(stack->size(), later() ? QSize(230, 172) : QSize(256, 202)) << "the stack keeps its size";

    QStringList cut, whole;
    for (int row = 0; row < stack->count(); ++row) {
        QListWidgetItem* item = stack->item(row);
        const QString name = item->text();
        const std::string where = formName().toStdString() + ", row \"" + name.toStdString() + "\"";
        const QPoint at = stack->visualItemRect(item).center();
        ASSERT_TRUE(uitest::scrollIntoView(stack->viewport(), at)) << where;
        const QString drawn = drawnRow(stack, item);
        const QString explanation =
            QCoreApplication::translate("PPOperators.xml", ("tooltip " + kernels[row]).toUtf8().constData());
        const QString tip = uitest::hoverText(stack->viewport(), at);
        if (drawn == name) {
            whole << name;
            EXPECT_EQ(tip.toStdString(), ("<qt>" + explanation + "</qt>").toStdString()) << where;
            continue;
        }
        cut << name;
        EXPECT_TRUE(drawn.endsWith(QChar(0x2026)) && name.startsWith(drawn.chopped(1)))
            << where << " drawn as \"" << drawn.toStdString() << "\"";
        EXPECT_EQ(tipLines(tip).toStdString(), (name + "\n" + tipLines(explanation)).toStdString()) << where;
        saveHovered(panel, QString("hover_cut_row_%1_de_DE_%2").arg(row).arg(formName()));
    }
    // the longest German name never fits, the shortest always does
    EXPECT_TRUE(cut.contains(QString::fromUtf8("Chromatische Aberrationen korrigieren")))
        << cut.join(", ").toStdString();
    EXPECT_TRUE(whole.contains(QString::fromUtf8("Schärfen"))) << whole.join(", ").toStdString();

    m_pWindow.reset();
    forgetImportedPreset(presetsBefore, "Lange Namen");
}

// The help gives every entry of every menu of the form a line of its own, in each of the six languages, and
// names it in bold as the menu shows it in that language, so a reader looking up what an entry does finds it
// by its name. The style entries are named by the program and go under their menu's line; the frame colour's
// entry is named in both its states.
TEST_P(LanguageTextsTest, TheHelpNamesEveryMenuEntryAsTheMenuShowsIt) {
    static const QRegularExpression bold("<b>(.*?)</b>", QRegularExpression::DotMatchesEverythingOption);
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        speak(locale);
        HDRMainWindow* w = open();
        QFile file(QString(LUMIVO_SOURCE_DIR) + "/resources/help/help_" + locale + ".html");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << locale;
        QSet<QString> named; // every name the help sets in bold, a menu path taken apart at its "›"
        for (auto it = bold.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
            for (const QString& name :
                 QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText().simplified().split(
                     QString::fromUtf8(" › ")))
                named << name.trimmed();
        QList<QMenu*> menus;
        for (QAction* top : w->menuBar()->actions())
            if (top->menu())
                menus << top->menu();
        // a title the program completes ("Stile... (Stil 3)") is named by its beginning
        const auto namesTitle = [&named](const QString& title) {
            return std::any_of(named.cbegin(), named.cend(),
                               [&](const QString& name) { return title == name || title.startsWith(name + " ("); });
        };
        int entries = 0;
        for (int i = 0; i < menus.size(); ++i) {
            EXPECT_TRUE(namesTitle(menus[i]->title().remove('&').simplified()))
                << locale << " " << formName().toStdString() << ": the help has no line for the menu \""
                << menus[i]->title().toStdString() << "\"";
            if (menus[i]->objectName() == "m_pStyleMenu")
                continue;
            for (QAction* action : menus[i]->actions()) {
                if (action->menu()) {
                    menus << action->menu();
                } else if (!action->isSeparator() && action->isVisible()) {
                    ++entries;
                    EXPECT_TRUE(named.contains(action->text().remove('&').simplified()))
                        << locale << " " << formName().toStdString() << ": the help has no line for \""
                        << menus[i]->title().toStdString() << " › " << action->text().toStdString() << "\"";
                }
            }
        }
        EXPECT_GT(entries, 20) << locale;
        m_pWindow.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, LanguageTextsTest,
                         ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& param) {
                             return std::string(param.param == BuildForm::Later ? "Later" : "Vantrel");
                         });

/// Every text of the six catalogues as a reader of each language sees it (German its source where it has
/// no entry), plain.
QHash<QString, QSet<QString>> readersTexts() {
    const QString folder = QString(LUMIVO_SOURCE_DIR) + "/resources/translations/";
    QList<cataloguetest::SMessage> british, german;
    EXPECT_TRUE(cataloguetest::readCatalogue(folder + "hdrlumivo_en_GB.ts", &british));
    EXPECT_TRUE(cataloguetest::readCatalogue(folder + "hdrlumivo_de_DE.ts", &german));
    QHash<QPair<QString, QString>, QString> germanText;
    for (const cataloguetest::SMessage& m : german)
        if (!m.unfinished && !m.translation.isEmpty())
            germanText.insert({m.context, m.source}, m.translation);
    QHash<QString, QSet<QString>> texts;
    for (const cataloguetest::SMessage& m : british)
        texts["de_DE"] << cataloguetest::plainText(germanText.value({m.context, m.source}, m.source));
    for (const char* locale : {"en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        QList<cataloguetest::SMessage> messages;
        EXPECT_TRUE(cataloguetest::readCatalogue(folder + "hdrlumivo_" + locale + ".ts", &messages));
        for (const cataloguetest::SMessage& m : messages)
            if (!m.unfinished)
                texts[locale] << cataloguetest::plainText(m.translation);
    }
    return texts;
}

class HoveredTextsTest : public WindowTextsTest {};

// What a reader sees on hover reads in the reader's language, wherever it comes from: the tool tips, status
// tips and "what's this" texts of every widget and action of the main window, its docks and its tool
// windows, each walked in every language as the photographer opens them, tips composed in code from plain
// texts included. None carries a word typical of another language, and none of three words or more is
// another language's text (the British or the German one) that is not also one of the reader's own. Every
// French text of those windows sets its marks apart by a no-break space.
TEST_P(HoveredTextsTest, EveryHoveredTextReadsInItsOwnLanguage) {
    const QHash<QString, QSet<QString>> catalogues = readersTexts();
    const QStringList presetsBefore = QDir(lumivo::userFolder()).entryList({"*.ini"});
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        const QString language = QString(locale).left(2);
        speak(locale);
        m_read.clear();
        uitest::resetQuestions();
        {
            std::lock_guard<std::mutex> guard(m_reports.lock);
            m_reports.shown.clear(); // the progress lines of this language's walk only
        }
        walkEveryWindow(QString("hovered_%1").arg(locale), false);
        ASSERT_FALSE(HasFatalFailure()) << locale;
        QSet<QString> hovered;
        for (const SRead& r : m_read)
            if (r.shown.kind == "tool tip" || r.shown.kind == "status tip" || r.shown.kind == "whats this")
                hovered << cataloguetest::plainText(r.shown.text) + "\t" + r.where + ", " + r.shown.kind;
        EXPECT_GT(hovered.size(), 300) << locale;
        for (const QString& entry : hovered) {
            const QString text = entry.section('\t', 0, 0);
            const std::string where = QString("%1 %2, %3: \"%4\"")
                                          .arg(locale, formName(), entry.section('\t', 1), text)
                                          .toStdString();
            const QString word = cataloguetest::wordOfAnotherLanguage(text, locale);
            EXPECT_TRUE(word.isEmpty())
                << where << " with \"" << word.toStdString() << "\" of another language";
            if (text.count(' ') < 2 || catalogues.value(locale).contains(text))
                continue;
            EXPECT_FALSE(language != "en" && catalogues.value("en_GB").contains(text))
                << where << ", British";
            EXPECT_FALSE(language != "de" && catalogues.value("de_DE").contains(text)) << where << ", German";
        }
        // French sets its marks apart by a no-break space in every text its windows show, composed ones too.
        if (language == "fr")
            for (const SRead& r : m_read)
                for (const QString& fault : cataloguetest::frenchSpacingFaults(r.shown.text))
                    ADD_FAILURE() << formName().toStdString() << ", " << r.where.toStdString() << ", "
                                  << r.shown.kind.toStdString() << ": \"" << fault.toStdString()
                                  << "\" without its no-break space";
        m_pWindow.reset();
        projectfile::ClearRecoveryPoints();
        forgetImportedPreset(presetsBefore, "Farbkontrast");
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, HoveredTextsTest, ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& param) {
                             return std::string(param.param == BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
