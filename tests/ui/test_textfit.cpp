// Every text a user reads on a label, button, check box or group title fits the room its widget gives it,
// in each of the six languages and in both forms. A widget whose size is fixed, or held by a parent that
// cannot grow, does not make room for a longer word or a larger font: its text is measured in the font it
// is drawn in (the widget's own, after the style sheet), against the room the style leaves between
// border, padding and icon, across and up and down (descenders included). Windows and docks are the real
// main window's, with a bracket loaded; every page of their stacks and tabs is measured, the mood
// assistant's slider ends among them. Every entry of a combo box shown is drawn in turn as the box draws
// it and must not run past the box's text field (the masking presets, the batch window's preset names).
// A dock shows its title whole and breaks the lines of its texts between words only, also when the later
// form's timeline shares the bottom with the information dock.
#include "document_fixture.h"

#include "drawntexts.h"
#include "hdrbatchwindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "shown_texts.h"
#include "ppwebanimation.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace {

using lumivo::BuildForm;

/// The room a widget's text is drawn into, and the size the text takes in the widget's font.
struct SFit {
    QSize need;
    QSize room;
};

constexpr int kUnbounded = 100000;

bool fixedAcross(const QWidget* w) { return w->minimumWidth() == w->maximumWidth(); }
bool fixedUpDown(const QWidget* w) { return w->minimumHeight() == w->maximumHeight(); }

/// Whether the widget or a parent below the window keeps it from growing in that direction. A scrolled
/// content widget grows beyond its view, so the search ends there.
bool bounded(const QWidget* w, const QWidget* window, Qt::Orientation o) {
    for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
        if ((o == Qt::Horizontal ? p->maximumWidth() : p->maximumHeight()) < QWIDGETSIZE_MAX)
            return true;
        const QWidget* parent = p->parentWidget();
        if (parent && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
            return false;
    }
    return (o == Qt::Horizontal ? window->maximumWidth() : window->maximumHeight()) < QWIDGETSIZE_MAX;
}

/// Whether the program hid the widget (or one of its parents) on purpose; a page behind the current one
/// of a stack is hidden by its stack, not by the program.
bool hiddenOnPurpose(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return true;
    return false;
}

QSize textSize(const QFontMetrics& fm, const QString& text) { return fm.size(Qt::TextShowMnemonic, text); }

/// The room and need of a label, a push button, a check box, a radio button or a group title in the
/// given widget rectangle; false for every other widget and for one without text to read.
bool measure(QWidget* w, const QRect& rect, SFit* fit) {
    const QFontMetrics fm(w->font());
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            return false;
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            if (doc.toPlainText().trimmed().isEmpty())
                return false;
            fit->need = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
        } else {
            fit->need = textSize(fm, text);
        }
        const QMargins frame = label->contentsMargins();
        QRect room = rect.marginsRemoved(frame).adjusted(label->margin(), label->margin(), -label->margin(),
                                                         -label->margin());
        if (label->indent() > 0)
            room.setWidth(room.width() - label->indent());
        fit->room = room.size();
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const bool push = qobject_cast<QPushButton*>(w);
        const bool check = qobject_cast<QCheckBox*>(w), radio = qobject_cast<QRadioButton*>(w);
        if ((!push && !check && !radio) || button->text().trimmed().isEmpty())
            return false;
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.rect = rect;
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        if (auto* p = qobject_cast<QPushButton*>(w)) {
            if (p->isFlat())
                opt.features |= QStyleOptionButton::Flat;
            if (p->menu())
                opt.features |= QStyleOptionButton::HasMenu;
        }
        const QStyle::SubElement contents = push    ? QStyle::SE_PushButtonContents
                                            : check ? QStyle::SE_CheckBoxContents
                                                    : QStyle::SE_RadioButtonContents;
        QSize room = style->subElementRect(contents, &opt, w).size();
        if (!opt.icon.isNull())
            room.rwidth() -= opt.iconSize.width() + 4;
        if (opt.features & QStyleOptionButton::HasMenu)
            room.rwidth() -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, w);
        fit->need = textSize(fm, opt.text);
        fit->room = room;
        return true;
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (group->title().trimmed().isEmpty())
            return false;
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.rect = rect;
        opt.text = group->title();
        opt.lineWidth = 1;
        opt.textAlignment = group->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, w);
        // The title line stands above the frame: only its width is held by the box.
        fit->need = QSize(title.width(), 0);
        fit->room = QSize(rect.right() + 1 - title.left(), kUnbounded);
        return true;
    }
    return false;
}

/// The entries of a combo box that it shows cut off when chosen: each drawn in turn as the box draws it.
QStringList cutEntries(QComboBox* box) {
    QStringList cut;
    const QSignalBlocker quiet(box); // the owner never hears of the entries shown
    const int current = box->currentIndex();
    for (int i = 0; i < box->count(); ++i) {
        box->setCurrentIndex(i);
        CDrawnTexts drawn(box->size());
        box->render(&drawn);
        cut << drawn.Cut();
    }
    box->setCurrentIndex(current);
    return cut;
}

/// Whether the text shortens a word by hand: a word followed by a dot ("Enreg. anim. web", "Espace disque
/// libre min.") that does not end a sentence. A full stop follows a word of five letters or more and ends the
/// text or stands before the next sentence's capital ("Erfordert einen Neustart des Programms.").
bool shortensAWord(const QString& text) {
    static const QRegularExpression dotted(R"((?<![\w.])(\w+)\.(?![.\w]))",
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression nextSentence(R"(^\s+\p{Lu})",
                                                 QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = dotted.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString after = text.mid(match.capturedEnd());
        const bool fullStop =
            match.capturedLength(1) >= 5 && (after.isEmpty() || nextSentence.match(after).hasMatch());
        if (!fullStop)
            return true;
    }
    return false;
}

/// Where a slider stands, for the reader of a failure: its page or group by title, an untitled page of a
/// stack by its number in its dock or window.
QString sliderPlace(const QWidget* slider) {
    for (const QWidget* p = slider->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(p); group && !group->title().isEmpty())
            return "\"" + group->title() + "\"";
        if (const auto* stack = qobject_cast<const QStackedWidget*>(p->parentWidget())) {
            const QWidget* owner = stack;
            while (!owner->isWindow() && !qobject_cast<const QDockWidget*>(owner))
                owner = owner->parentWidget();
            return QString("page %1 of %2").arg(stack->indexOf(p) + 1).arg(owner->objectName());
        }
    }
    return slider->window()->objectName();
}

class TextFitTest : public uitest::DocumentTest {
  protected:
    void TearDown() override {
        m_pWindow.reset();
        uitest::startAnew("en_GB"); // the English texts the other window tests expect
        DocumentTest::TearDown();
    }

    /// Measures every text of the window's tree that can be seen, or would be on another page of its
    /// stacks, and whose widget cannot grow; each one cut is noted once.
    void measureTree(QWidget* window, const QString& where) {
        QCoreApplication::processEvents();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window)
                continue;
            if (hiddenOnPurpose(w, window))
                continue;
            w->ensurePolished();
            const bool shown = w->isVisible();
            if (auto* box = qobject_cast<QComboBox*>(w); box && shown && !m_boxes.contains(box)) {
                m_boxes.insert(box);
                for (const QString& entry : cutEntries(box))
                    m_cut.insert(QString("%1, %2 %3 %4 wide: entry \"%5\" cut off")
                                     .arg(where, w->metaObject()->className(), w->objectName())
                                     .arg(w->width())
                                     .arg(entry));
            }
            const bool across = fixedAcross(w) || (shown && bounded(w, window, Qt::Horizontal));
            const bool upDown = fixedUpDown(w) || (shown && bounded(w, window, Qt::Vertical));
            if (!across && !upDown)
                continue;
            // A widget that is not laid out yet has only its fixed sizes.
            const QRect rect = shown ? w->rect()
                                     : QRect(0, 0, fixedAcross(w) ? w->maximumWidth() : kUnbounded,
                                             fixedUpDown(w) ? w->maximumHeight() : kUnbounded);
            SFit fit;
            if (!measure(w, rect, &fit))
                continue;
            const bool cutAcross = across && fit.need.width() > fit.room.width();
            const bool cutUpDown = upDown && fit.need.height() > fit.room.height();
            if (!cutAcross && !cutUpDown)
                continue;
            const QString text = qobject_cast<QGroupBox*>(w) ? qobject_cast<QGroupBox*>(w)->title()
                                 : qobject_cast<QAbstractButton*>(w)
                                     ? qobject_cast<QAbstractButton*>(w)->text()
                                     : qobject_cast<QLabel*>(w)->text();
            m_cut.insert(QString("%1, %2 %3: \"%4\" needs %5 x %6 in %7 x %8")
                             .arg(where, w->metaObject()->className(), w->objectName(), text)
                             .arg(fit.need.width())
                             .arg(fit.need.height())
                             .arg(cutAcross ? QString::number(fit.room.width()) : QString("-"))
                             .arg(cutUpDown ? QString::number(fit.room.height()) : QString("-")));
        }
    }

    /// A slider's row of texts (its end labels, name, value box and unit) is laid out without gaps: no two
    /// of them come closer than 2 px or run into each other, and none runs past the slider's edge, whatever
    /// their lengths in the language. Every slider shown is measured, on every page of a stack in turn.
    void measureSliderRows(QWidget* window, const QString& where) {
        for (HDRSlider* slider : window->findChildren<HDRSlider*>()) {
            if (!slider->isVisible())
                continue;
            QList<QPair<QRect, QString>> parts;
            for (QLabel* label : slider->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                const QSize size = QFontMetrics(label->font()).size(Qt::TextSingleLine, label->text());
                const QRect text =
                    QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, label->contentsRect());
                parts.append({text.translated(label->pos()), label->text()});
            }
            for (QAbstractSpinBox* box : slider->findChildren<QAbstractSpinBox*>())
                if (box->isVisible())
                    parts.append({box->geometry(), "value box"});
            const QString place = sliderPlace(slider);
            for (int i = 0; i < parts.size(); ++i) {
                const QRect a = parts[i].first;
                if (a.left() < 0 || a.right() >= slider->width())
                    m_cut.insert(QString("%1, %2: \"%3\" runs past the slider's edge")
                                     .arg(where, place, parts[i].second));
                for (int j = i + 1; j < parts.size(); ++j) {
                    const QRect b = parts[j].first;
                    const bool sameLine = a.top() <= b.bottom() && b.top() <= a.bottom();
                    const int gap = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
                    if (sameLine && gap < 2)
                        m_cut.insert(QString("%1, %2: \"%3\" and \"%4\" are %5 px apart")
                                         .arg(where, place, parts[i].second, parts[j].second)
                                         .arg(gap));
                }
            }
        }
    }

    /// Every dock shown: its title whole in its title bar, and no line of its texts broken inside a word
    /// (a break after a hyphen or a slash is the language's own).
    void measureDocks(QMainWindow* window, const QString& where) {
        QCoreApplication::processEvents();
        for (QDockWidget* dock : window->findChildren<QDockWidget*>()) {
            if (!dock->isVisible())
                continue;
            // the title as the dock draws it: whole, or shortened with an ellipsis by the style
            if (!dock->titleBarWidget() && !dock->windowTitle().isEmpty()) {
                CDrawnTexts drawn(dock->size());
                dock->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
                if (!drawn.Texts().contains(dock->windowTitle()))
                    m_cut.insert(QString("%1, dock %2 %3 wide: title \"%4\" drawn as \"%5\"")
                                     .arg(where, dock->objectName())
                                     .arg(dock->width())
                                     .arg(dock->windowTitle(), drawn.Texts().value(0)));
            }
            for (QTextEdit* edit : dock->findChildren<QTextEdit*>()) {
                if (!edit->isVisible())
                    continue;
                for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
                    const QString text = block.text();
                    const QTextLayout* layout = block.layout();
                    for (int i = 0; layout && i < layout->lineCount(); ++i) {
                        const QTextLine line = layout->lineAt(i);
                        if (line.naturalTextWidth() > line.width() + 0.5)
                            m_cut.insert(QString("%1, dock %2 %3 wide: \"%4\" runs past the edge")
                                             .arg(where, dock->objectName())
                                             .arg(dock->width())
                                             .arg(text.mid(line.textStart(), line.textLength())));
                        const int end = line.textStart() + line.textLength();
                        if (end <= 0 || end >= text.size() || !text[end - 1].isLetterOrNumber() ||
                            !text[end].isLetterOrNumber())
                            continue;
                        int from = end, to = end;
                        while (from > 0 && text[from - 1].isLetterOrNumber())
                            --from;
                        while (to < text.size() && text[to].isLetterOrNumber())
                            ++to;
                        m_cut.insert(QString("%1, dock %2 %3 wide: the word \"%4\" is broken")
                                         .arg(where, dock->objectName())
                                         .arg(dock->width())
                                         .arg(text.mid(from, to - from)));
                    }
                }
            }
        }
    }

    /// The window shown, each page of its stacks and tab widgets in turn; its picture is kept under the
    /// given name (none for an empty name).
    void measureWindow(QWidget* window, const QString& where, const QString& shot = QString()) {
        window->show();
        QCoreApplication::processEvents();
        measureTree(window, where);
        measureSliderRows(window, where);
        if (!shot.isEmpty()) {
            EXPECT_TRUE(apptest::saveScreenshot(window, "textfit_" + shot));
        }
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                measureTree(window, where);
                measureSliderRows(window, where);
            }
            tabs->setCurrentIndex(current);
        }
        for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
            if (qobject_cast<QTabWidget*>(stack->parentWidget()))
                continue;
            const int current = stack->currentIndex();
            for (int i = 0; i < stack->count(); ++i) {
                stack->setCurrentIndex(i);
                measureTree(window, where);
                measureSliderRows(window, where);
            }
            stack->setCurrentIndex(current);
        }
    }

    QSet<QString> m_cut;
    /// The combo boxes measured in the current language's window.
    QSet<const QComboBox*> m_boxes;
};

TEST_P(TextFitTest, EveryTextFitsItsWidgetInEveryLanguage) {
    const QStringList bracket = writeBracket("bracket", 320, 240);
    const QString form = formName();
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        ASSERT_TRUE(uitest::startAnew(locale)) << locale;
        openModified(bracket);
        HDRMainWindow* w = m_pWindow.get();
        w->show();
        const QString where = QString("%1 %2").arg(locale, form);
        // Pictures of every window in German and French, the two languages with the longest words.
        const bool pictures = QString(locale) == "de_DE" || QString(locale) == "fr_FR";
        const auto shot = [&](const QString& name) {
            return pictures ? QString("%1_%2_%3").arg(name, locale, form) : QString();
        };

        // In the window of its first start, the information dock as the user opens it below the picture,
        // then the later form's timeline beside it, and the two opened the other way round.
        const QString first = where + " first window";
        if (!w->showInfoAct->isChecked())
            w->showInfoAct->trigger();
        measureDocks(w, first);
        if (w->timelineWindowAct) {
            // they share the window they open in, neither widens it past the screen
            const int width = w->width();
            w->timelineWindowAct->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(w->width(), width) << qPrintable(first);
            measureDocks(w, first + " with the timeline");
            if (pictures) {
                EXPECT_TRUE(apptest::saveScreenshot(w, "textfit_" + shot("timeline_info")));
            }
            w->showInfoAct->trigger();
            w->timelineWindowAct->trigger();
            w->timelineWindowAct->trigger();
            w->showInfoAct->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(w->width(), width) << qPrintable(first);
            measureDocks(w, first + " with the timeline opened first");
            w->timelineWindowAct->trigger();
        }
        w->resize(1280, 1000);

        // Both stages with their docks, every dock raised in turn, and the post-processing panel in each
        // of its modes.
        const QString main = where + " main window";
        w->editExposureLatitudeAct->trigger();
        measureWindow(w, main, shot("mainwindow_exposures"));
        w->postProcessingAct->trigger();
        // The later form's mood assistant, opened from its menu, with the ends of its sliders.
        if (w->emotionAssistantAct)
            w->emotionAssistantAct->trigger();
        measureWindow(w, main, shot("mainwindow_postprocessing"));
        HDRPostProcessingDockWidget* panel = w->m_pPostProcessingDockWidget;
        for (QPushButton* mode : {panel->ModeFinishButton(), panel->ModeExpertButton()}) {
            mode->click();
            measureWindow(w, main);
        }
        if (pictures && panel->WebAnimGroup()) {
            EXPECT_TRUE(apptest::saveScreenshot(panel->WebAnimGroup(), "textfit_" + shot("webanimation")));
        }
        for (QDockWidget* dock : w->findChildren<QDockWidget*>()) {
            dock->show();
            dock->raise();
            measureWindow(w, main);
            if (pictures) {
                EXPECT_TRUE(apptest::saveScreenshot(dock, "textfit_" + shot(dock->objectName())));
            }
        }

        // Every window the main window owns, the batch window in both of its modes.
        QList<QDialog*> windows;
        for (QDialog* dialog : w->findChildren<QDialog*>())
            if (dialog->objectName().endsWith("_window"))
                windows << dialog;
        ASSERT_GE(windows.size(), 10);
        for (QDialog* dialog : windows) {
            if (auto* batch = qobject_cast<HDRBatchWindow*>(dialog)) {
                for (int mode : {1, 0}) {
                    batch->setWindowMode(mode);
                    const QString name = QString("batch_window_%1").arg(mode);
                    measureWindow(batch, where + " " + name, shot(name));
                    batch->close();
                }
                continue;
            }
            measureWindow(dialog, where + " " + dialog->objectName(), shot(dialog->objectName()));
            dialog->close();
        }
        QCoreApplication::processEvents();
        m_pWindow.reset();
        m_boxes.clear();
    }
    QStringList cut(m_cut.begin(), m_cut.end());
    cut.sort();
    for (const QString& line : cut)
        ADD_FAILURE() << "text cut: " << qPrintable(line);
}

// Where a row has room, its words are written out: no button, check box, label or group title of the
// post-processing panel (on any operator's page), of the options window or of the RAW development window
// shortens a word by hand ("Enreg. anim. web", "Espace disque libre min.", "Temp. de color"); the test
// above holds each of them to its room. Pictures of the rows mended.
TEST_P(TextFitTest, ThePanelsAndWindowsWordsAreWrittenOutInEveryLanguage) {
    // the rows whose words were shortened or ran into each other, each by a text it shows
    const struct {
        const char* locale;
        const char* context;
        const char* text;
        const char* shot;
    } mended[] = {
        {"fr_FR", "PPOperators.xml", "Lichtkompression", "page_light_compression"},
        {"de_DE", "PPOperators.xml", "links drehen", "page_hue"},
        {"de_DE", "PPOperators.xml", "Gamma Korrektur", "page_gamma"},
        {"fr_FR", "HDROperators.xml", "Halo-Anpassung", "page_halo"},
        {"fr_FR", "HDROptionsWindow", "maximale Undo-Stufen", "options_undo"},
        {"es_ES", "HDROptionsWindow", "maximale Undo-Stufen", "options_undo"},
        {"es_ES", "HDRRAWDevelopmentWindow", "Farbtemperatur", "raw_white_balance"},
    };
    const QStringList bracket = writeBracket("bracket", 320, 240);
    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        ASSERT_TRUE(uitest::startAnew(locale)) << locale;
        openModified(bracket);
        m_pWindow->postProcessingAct->trigger();
        HDRPostProcessingDockWidget* panel = m_pWindow->m_pPostProcessingDockWidget;
        ASSERT_GT(panel->PageStack()->count(), 20);
        auto* options = m_pWindow->findChild<QDialog*>("options_window");
        auto* raw = m_pWindow->findChild<QDialog*>("rawdevelopment_window");
        ASSERT_TRUE(options && raw);
        for (QWidget* place :
             {static_cast<QWidget*>(panel), static_cast<QWidget*>(options), static_cast<QWidget*>(raw)}) {
            QStringList texts;
            for (QAbstractButton* button : place->findChildren<QAbstractButton*>())
                texts << button->text();
            for (QLabel* label : place->findChildren<QLabel*>())
                texts << label->text();
            for (QGroupBox* group : place->findChildren<QGroupBox*>())
                texts << group->title();
            for (const QString& text : texts) {
                EXPECT_FALSE(shortensAWord(text))
                    << locale << " " << formName().toStdString() << ", " << place->objectName().toStdString()
                    << ": \"" << text.toStdString() << "\"";
            }
        }
        if (panel->WebAnimGroup() && QString(locale) == "fr_FR") {
            EXPECT_TRUE(apptest::saveScreenshot(panel->WebAnimGroup(), "written_out_webanimation_fr_FR"));
        }
        // each mended row in its group, on its page of a stack
        for (const auto& row : mended) {
            if (QString(locale) != row.locale)
                continue;
            const QString text = QCoreApplication::translate(row.context, row.text);
            const QList<QLabel*> labels = m_pWindow->findChildren<QLabel*>(); // its windows' among them
            const auto found = std::find_if(labels.cbegin(), labels.cend(),
                                            [&](const QLabel* label) { return label->text() == text; });
            if (found == labels.cend())
                continue; // a row only one form has
            QWidget* shown = *found;
            // a window's row as the window shows it, a dock's row as its dock shows it in the main window
            QWidget* window = shown->window();
            if (window != m_pWindow.get())
                window->show();
            for (QWidget* p = shown; p; p = p->parentWidget())
                if (auto* dock = qobject_cast<QDockWidget*>(p)) {
                    m_pWindow->show();
                    m_pWindow->resize(1280, 1000);
                    dock->show();
                    dock->raise();
                }
            for (; shown->parentWidget() && !qobject_cast<QGroupBox*>(shown); shown = shown->parentWidget())
                if (auto* stack = qobject_cast<QStackedWidget*>(shown->parentWidget()))
                    stack->setCurrentWidget(shown);
            QCoreApplication::processEvents();
            EXPECT_TRUE(apptest::saveScreenshot(
                shown, QString("written_out_%1_%2_%3").arg(row.shot, locale, formName())));
            if (window != m_pWindow.get())
                window->close();
        }
        m_pWindow.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, TextFitTest, ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& form) {
                             return std::string(form.param == BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
