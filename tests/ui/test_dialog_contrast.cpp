// Every message box, dialog, dock and panel the program shows reads in every theme of both forms: the
// text of each label, button, field and link stands out from what is behind it (a WCAG contrast ratio of
// at least 4.5) and each check mark, arrow and indicator frame from what surrounds it (at least 3),
// measured on the real windows over the real main window.
#include "app_fixture.h"
#include "batch_fixture.h"
#include "document_fixture.h"

#include "buildform.h"
#include "hdraboutwindow.h"
#include "hdrcropwindow.h"
#include "decisions.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrstylecodes.h"
#include "hdrstyleselectwindow.h"
#include "ppwebanimation.h"
#include "userfolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace {

using lumivo::BuildForm;

double contrast(const QColor& a, const QColor& b) {
    return HDRStyleCodes::ContrastRatio(HDRStyleCodes::RelativeLuminance(a),
                                        HDRStyleCodes::RelativeLuminance(b));
}

// The colour that most of the given points of the picture show.
QColor mostCommon(const QImage& picture, const std::vector<QPoint>& points) {
    std::map<QRgb, int> counts;
    for (const QPoint& p : points)
        if (picture.rect().contains(p))
            ++counts[picture.pixel(p) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) {
            best = rgb;
            most = n;
        }
    return QColor(best);
}

/// A theme as the user leaves it in "stylecode.ini": a fixed code, or the free style with its colour.
struct STheme {
    int code;
    int colour;
};

class DialogContrastTest : public ::testing::TestWithParam<BuildForm> {
  protected:
    void SetUp() override {
        lumivo::setBuildForm(GetParam());
        // The boxes are looked at as they are really shown, so no hook answers them here.
        HDRMessageBox::SetDecisionHook(nullptr);
    }
    void TearDown() override {
        HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
        m_pWindow.reset();
        QFile::remove(lumivo::userFolder() + "stylecode.ini");
        lumivo::setBuildForm(BuildForm::Vantrel);
    }
    QString formName() const { return GetParam() == BuildForm::Later ? "later" : "vantrel"; }

    std::vector<STheme> themes() const {
        std::vector<STheme> list;
        for (int code = 0; HDRStyleCodes::IsTheme(code); ++code)
            list.push_back({code, 0});
        // the later form's free style from dark through mid grey to bright, and a tinted one
        if (GetParam() == BuildForm::Later)
            for (int colour : {0x202020, 0x5f5f5f, 0x808080, 0x9a9a9a, 0xc0c0c0, 0xf0f0f0, 0x6f3f3f})
                list.push_back({99, colour});
        return list;
    }
    /// The main window started with the theme the user chose last time.
    void open(const STheme& theme) {
        m_pWindow.reset();
        {
            QSettings stored(lumivo::userFolder() + "stylecode.ini", QSettings::IniFormat);
            stored.setValue("stylecode", theme.code);
            stored.setValue("stylecolor", theme.colour);
            stored.setValue("styleborder", true);
        }
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QStringList());
        m_pWindow->show();
    }

    /// Checks every visible text of a shown window; returns how many it checked.
    int expectReadable(QWidget* window, const QString& what) {
        QApplication::processEvents();
        const QImage picture = window->grab().toImage();
        int checked = 0;
        const auto check = [&](QWidget* w, const QColor& text, const std::vector<QPoint>& around) {
            std::vector<QPoint> points;
            for (const QPoint& p : around)
                points.push_back(w->mapTo(window, p));
            const QColor behind = mostCommon(picture, points);
            const double ratio = contrast(text, behind);
            EXPECT_GE(ratio, 4.5) << what.toStdString() << ": \""
                                  << w->property("text").toString().toStdString() << "\" "
                                  << text.name().toStdString() << " on " << behind.name().toStdString();
            ++checked;
        };
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || label->text().isEmpty())
                continue;
            const int r = label->width() - 1, b = label->height() - 1;
            check(label, label->palette().color(label->foregroundRole()),
                  {{0, 0}, {r, 0}, {0, b}, {r, b}, {r, b / 2}});
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(window) || button->text().isEmpty())
                continue;
            // inside the frame, above and below the text: the button's face
            const int w = button->width(), h = button->height();
            check(button, button->palette().color(QPalette::ButtonText),
                  {{3, h / 2}, {w - 4, h / 2}, {w / 2, 2}, {w / 2, h - 3}, {w / 4, 2}});
        }
        return checked;
    }
    /// Checks every link of the window's text browsers as drawn: the strongest pixel of the link's first
    /// line against the colour most of that line shows. Returns how many links it checked.
    int expectLinksReadable(QWidget* window, const QString& what) {
        QApplication::processEvents();
        const QImage picture = window->grab().toImage();
        int checked = 0;
        for (QTextBrowser* browser : window->findChildren<QTextBrowser*>()) {
            if (!browser->isVisibleTo(window))
                continue;
            for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fragment = it.fragment();
                    if (!fragment.charFormat().isAnchor())
                        continue;
                    QTextCursor cursor(browser->document());
                    cursor.setPosition(fragment.position());
                    const QRect first = browser->cursorRect(cursor);
                    cursor.setPosition(fragment.position() + fragment.length());
                    const QRect last = browser->cursorRect(cursor);
                    const int right = last.top() == first.top() ? last.left() - 1 : browser->viewport()->width() - 1;
                    std::vector<QPoint> points;
                    for (int y = first.top(); y <= first.bottom(); ++y)
                        for (int x = first.left() + 1; x <= right; ++x)
                            points.push_back(browser->viewport()->mapTo(window, QPoint(x, y)));
                    if (points.size() < 20) {
                        ADD_FAILURE() << what.toStdString() << ": no room for the link";
                        continue;
                    }
                    const QColor behind = mostCommon(picture, points);
                    QColor strongest = behind;
                    for (const QPoint& p : points)
                        if (picture.rect().contains(p) &&
                            contrast(QColor(picture.pixel(p)), behind) > contrast(strongest, behind))
                            strongest = QColor(picture.pixel(p));
                    EXPECT_GE(contrast(strongest, behind), 4.5)
                        << what.toStdString() << ": link \"" << fragment.text().toStdString() << "\" "
                        << strongest.name().toStdString() << " on " << behind.name().toStdString();
                    ++checked;
                }
        }
        return checked;
    }
    /// Runs what opens a modal box and checks the box once it is up; it is then closed with its last
    /// button (the one that changes nothing).
    int checkModal(const std::function<void()>& opens, const QString& what, bool screenshot) {
        int checked = 0;
        const QObject guard; // no check left behind when nothing modal came up
        QTimer::singleShot(0, &guard, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr) << what.toStdString();
            checked = expectReadable(modal, what);
            if (screenshot)
                apptest::saveScreenshot(modal, "contrast_" + what + "_" + formName());
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->buttons().constLast()->click();
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
        opens();
        return checked;
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
};

TEST_P(DialogContrastTest, MessageBoxesAndDialogsReadInEveryTheme) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("hafen.jpg");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const STheme& theme : themes()) {
        open(theme);
        HDRMainWindow* w = m_pWindow.get();
        const QString name = QString("%1_%2").arg(theme.code).arg(theme.colour, 6, 16, QChar('0'));
        const bool shot = theme.code == 2 || (theme.code == 99 && theme.colour == 0x808080);
        // the save question with its three buttons, a warning box and the overwrite question
        EXPECT_GE(checkModal([w] { w->askToSaveProject(true); }, "savequestion_" + name, shot), 4);
        EXPECT_GE(checkModal([w] { w->startExternalProgram(QString(), {}); }, "warning_" + name, shot), 2);
        EXPECT_GE(
            checkModal([&] { HDRFileDialog::ConfirmOverwrite(w, existing); }, "overwrite_" + name, shot), 3);
        // a file dialog as the program opens it
        SFileDialogRequest request;
        request.kind = SFileDialogRequest::SAVE_FILE;
        request.title = "Ergebnisbild speichern";
        request.start = dir.filePath("hafen");
        request.filter = "TIF 8-Bit (*.tif);;PNG 16-Bit (*.png)";
        EXPECT_GE(checkModal([&] { HDRFileDialog::Ask(w, request); }, "filedialog_" + name, shot), 4);
        // the crop and caption window and the text prompt
        w->m_pCropWindow->show();
        EXPECT_GE(expectReadable(w->m_pCropWindow, "crop_" + name), 4);
        w->m_pCropWindow->hide();
        // the about window, its link to the home page too
        w->m_pAboutWindow->show();
        EXPECT_GE(expectReadable(w->m_pAboutWindow, "about_" + name), 1);
        EXPECT_EQ(expectLinksReadable(w->m_pAboutWindow, "about_" + name), 1);
        if (shot)
            apptest::saveScreenshot(w->m_pAboutWindow, "contrast_about_" + name + "_" + formName());
        w->m_pAboutWindow->hide();
        HDRInputDialog prompt(w, "Preset", "Name:", "Hafen", "Ok", "Abbrechen");
        prompt.show();
        EXPECT_GE(expectReadable(&prompt, "prompt_" + name), 3);
        prompt.hide();
    }
}

// A question shows the question mark. The style looks for the icon theme's "dialog-question" and, where
// the theme has none, takes its "help", which the program's theme draws as the information sign.
TEST_P(DialogContrastTest, QuestionBoxesShowTheQuestionMark) {
    open({2, 0});
    QImage shown;
    const QObject guard;
    QTimer::singleShot(0, &guard, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->isVisible() && !label->pixmap().isNull())
                shown = label->pixmap().toImage();
        apptest::saveScreenshot(box, "question_box_" + formName());
        box->buttons().constLast()->click();
    });
    m_pWindow->askToSaveProject(true);
    ASSERT_FALSE(shown.isNull());
    const auto picture = [&shown](const char* name) {
        return QIcon::fromTheme(name).pixmap(shown.size()).toImage().convertToFormat(shown.format());
    };
    EXPECT_EQ(shown, picture("dialog-question"));
    EXPECT_NE(shown, picture("help"));
}

INSTANTIATE_TEST_SUITE_P(BothForms, DialogContrastTest,
                         ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& form) {
                             return std::string(form.param == BuildForm::Later ? "Later" : "Vantrel");
                         });

// --- the docks and panels of the main window ---

/// The colour most pixels of the area show.
QColor mostCommonIn(const QImage& picture, const QRect& area) {
    std::vector<QPoint> points;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            points.emplace_back(x, y);
    return mostCommon(picture, points);
}

/// The pixel of the area that stands out most from the colour.
QColor strongestIn(const QImage& picture, const QRect& area, const QColor& from) {
    QColor strongest = from;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (contrast(QColor(picture.pixel(x, y)), from) > contrast(strongest, from))
                strongest = QColor(picture.pixel(x, y));
    return strongest;
}

/// How many texts, check marks and arrows were measured.
struct SCounts {
    int texts = 0, marks = 0, arrows = 0, disabled = 0;
};

/// Measures what one drawn dock shows: the texts of its controls against what is behind them, and its
/// indicators against what surrounds them. Areas are given in the coordinates of the widget they belong
/// to and are cut to the part of it that is on screen.
class CDockLook {
  public:
    CDockLook(QWidget* root, const QString& where)
        : m_pRoot(root), m_picture(root->grab().toImage()), m_where(where) {}

    /// A text of the colour in the area: against the colours most of the area's top and bottom rows show
    /// (the two ends of a gradient; a row holds too few pixels of a glyph to decide its colour).
    void Text(QWidget* w, const QColor& colour, const QRect& area, const QString& text) {
        const QRect at = onScreen(w, area);
        if (at.height() < 4 || at.width() < 4)
            return;
        for (const QColor& b : behind(at))
            EXPECT_GE(contrast(colour, b), 4.5)
                << describe(w, text) << colour.name().toStdString() << " on " << b.name().toStdString();
        ++counts.texts;
    }
    /// A text whose colour only the picture tells (the rows of a list, a checked button): its strongest
    /// pixel.
    void DrawnText(QWidget* w, const QRect& area, const QString& text) {
        const QRect at = onScreen(w, area);
        if (at.height() < 4 || at.width() < 4)
            return;
        for (const QColor& b : behind(at)) {
            const QColor drawn = strongestIn(m_picture, at, b);
            EXPECT_GE(contrast(drawn, b), 4.5)
                << describe(w, text) << drawn.name().toStdString() << " on " << b.name().toStdString();
        }
        ++counts.texts;
    }
    /// A check indicator: its frame (or its fill) against what surrounds it, its mark against its fill.
    void Indicator(QWidget* w, const QRect& area, bool checked, const QString& text) {
        const QRect at = onScreen(w, area);
        if (at.height() < 6 || at != QRect(w->mapTo(m_pRoot, area.topLeft()), area.size()))
            return;
        const QColor around = ringColour(at.adjusted(-2, -2, 2, 2));
        const QColor frame = ringColour(at);
        const QColor fill = mostCommonIn(m_picture, at.adjusted(3, 3, -3, -3));
        EXPECT_GE(std::max(contrast(frame, around), contrast(fill, around)), 3.0)
            << describe(w, text) << "indicator " << frame.name().toStdString() << "/"
            << fill.name().toStdString() << " on " << around.name().toStdString();
        if (!checked)
            return;
        const QColor mark = strongestIn(m_picture, at.adjusted(2, 2, -2, -2), fill);
        EXPECT_GE(contrast(mark, fill), 3.0)
            << describe(w, text) << "check mark " << mark.name().toStdString() << " on "
            << fill.name().toStdString();
        ++counts.marks;
    }
    /// An arrow drawn in the area: its strongest pixel against the colour most of the area shows.
    void Arrow(QWidget* w, const QRect& area, const QString& text) {
        const QRect at = onScreen(w, area);
        if (at.isEmpty())
            return;
        const QColor behind = mostCommonIn(m_picture, at);
        const QColor arrow = strongestIn(m_picture, at, behind);
        EXPECT_GE(contrast(arrow, behind), 3.0) << describe(w, text) << "arrow " << arrow.name().toStdString()
                                                << " on " << behind.name().toStdString();
        ++counts.arrows;
    }
    /// The contrasts of a text whose colour only the picture tells (its strongest pixel) against the
    /// colours most of the area's top and bottom rows show; empty when the area is not on screen.
    std::vector<double> DrawnContrasts(QWidget* w, const QRect& area) const {
        const QRect at = onScreen(w, area);
        if (at.height() < 4 || at.width() < 4)
            return {};
        std::vector<double> ratios;
        for (const QColor& b : behind(at))
            ratios.push_back(contrast(strongestIn(m_picture, at, b), b));
        return ratios;
    }
    /// A disabled control's text: there to be read, yet plainly weaker than the text of the enabled control
    /// beside it (the sibling's contrasts; none when it has no such sibling).
    void DisabledText(QWidget* w, const QRect& area, const QString& text,
                      const std::vector<double>& sibling) {
        const std::vector<double> ratios = DrawnContrasts(w, area);
        if (ratios.empty())
            return;
        for (size_t i = 0; i < ratios.size(); ++i) {
            EXPECT_GE(ratios[i], kDisabledMin) << describe(w, text) << "disabled, " << ratios[i];
            EXPECT_LE(ratios[i], kDisabledMax) << describe(w, text) << "disabled, " << ratios[i];
            if (!sibling.empty()) {
                EXPECT_LE(ratios[i], kDisabledShare * sibling[i])
                    << describe(w, text) << "disabled, " << ratios[i] << " beside an enabled one's "
                    << sibling[i];
            }
        }
        ++counts.disabled;
    }
    SCounts counts;
    // A disabled text keeps at least 1.5 to what is behind it (it can still be made out), at most 4.5 (no
    // more than the least a text must have to be read at ease), and at most three quarters of what the
    // enabled control of its kind beside it shows.
    static constexpr double kDisabledMin = 1.5, kDisabledMax = 4.5, kDisabledShare = 0.75;

  private:
    std::vector<QColor> behind(const QRect& at) const {
        return {mostCommonIn(m_picture, at.adjusted(0, 0, 0, 2 - at.height())),
                mostCommonIn(m_picture, at.adjusted(0, at.height() - 2, 0, 0))};
    }
    QRect onScreen(QWidget* w, const QRect& area) const {
        const QRect visible = area & w->visibleRegion().boundingRect();
        if (visible.isEmpty())
            return QRect();
        return QRect(w->mapTo(m_pRoot, visible.topLeft()), visible.size());
    }
    /// The colour most pixels of the rectangle's outline show.
    QColor ringColour(const QRect& r) const {
        std::vector<QPoint> points;
        for (int x = r.left(); x <= r.right(); ++x)
            points.insert(points.end(), {QPoint(x, r.top()), QPoint(x, r.bottom())});
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            points.insert(points.end(), {QPoint(r.left(), y), QPoint(r.right(), y)});
        return mostCommon(m_picture, points);
    }
    std::string describe(QWidget* w, const QString& text) const {
        return (m_where + ": " + w->metaObject()->className() + " " + w->objectName() + " \"" + text + "\" ")
            .toStdString();
    }

    QWidget* m_pRoot;
    QImage m_picture;
    QString m_where;
};

/// The area a button's text is drawn in, when it shows a text and no icon beside it.
QRect buttonTextArea(QAbstractButton* button) {
    if (button->text().isEmpty() || !button->icon().isNull())
        return QRect();
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    return button->rect().adjusted(3, 3, -3, -3);
}

/// Measures a disabled control's text against the enabled, unchecked control of its class beside it.
void measureDisabled(QWidget* w, CDockLook& look) {
    QRect area;
    QString text;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        area = buttonTextArea(button);
        text = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        area = label->text().isEmpty() ? QRect() : label->contentsRect();
        text = label->text();
    }
    if (area.isEmpty())
        return;
    std::vector<double> sibling;
    for (QObject* other : w->parent()->children()) {
        auto* peer = qobject_cast<QWidget*>(other);
        if (!peer || peer == w || peer->metaObject() != w->metaObject() || !peer->isEnabled() ||
            !peer->isVisible())
            continue;
        auto* peerButton = qobject_cast<QAbstractButton*>(peer);
        if (peerButton && peerButton->isChecked())
            continue;
        const QRect peerArea = peerButton                    ? buttonTextArea(peerButton)
                               : qobject_cast<QLabel*>(peer) ? peer->contentsRect()
                                                             : QRect();
        if (!peerArea.isEmpty() && !(sibling = look.DrawnContrasts(peer, peerArea)).empty())
            break;
    }
    look.DisabledText(w, area, text, sibling);
}

/// Measures every control of a shown dock.
void measureDock(QDockWidget* dock, CDockLook& look) {
    // the title bar above the dock's widget
    if (QWidget* content = dock->widget())
        look.Text(dock, dock->palette().color(QPalette::WindowText),
                  QRect(0, 0, dock->width(), content->geometry().top()).adjusted(2, 2, -40, -2),
                  dock->windowTitle());
    for (QWidget* w : dock->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dock))
            continue;
        if (!w->isEnabled()) {
            measureDisabled(w, look);
            continue;
        }
        const QColor fg = w->palette().color(w->foregroundRole());
        QStyle* style = w->style();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty())
                look.Text(label, fg, label->contentsRect(), label->text());
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            if (!box->text().isEmpty())
                look.Text(box, fg, style->subElementRect(QStyle::SE_CheckBoxContents, &option, box),
                          box->text());
            look.Indicator(box, style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box),
                           box->isChecked(), box->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // a checked button draws its text in the checked state's colour, which the palette does not hold
            if (!button->text().isEmpty() && button->isChecked())
                look.DrawnText(button, button->rect().adjusted(3, 3, -3, -3), button->text());
            else if (!button->text().isEmpty())
                look.Text(button, fg, button->rect().adjusted(3, 3, -3, -3), button->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            if (!combo->isEditable() && !combo->currentText().isEmpty())
                look.Text(
                    combo, fg,
                    style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo),
                    combo->currentText());
            look.Arrow(combo,
                       style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo),
                       combo->currentText());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (!edit->text().isEmpty())
                look.Text(edit, fg, edit->rect().adjusted(1, 1, -1, -1), edit->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel |
                                 (group->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
            if (!group->title().isEmpty())
                look.Text(
                    group, fg,
                    style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group),
                    group->title());
            if (group->isCheckable())
                look.Indicator(
                    group,
                    style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group),
                    group->isChecked(), group->title());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem* item = list->item(row);
                if (item->isHidden() || item->text().isEmpty())
                    continue;
                const QRect rect = list->visualItemRect(item);
                QStyleOptionViewItem option;
                option.initFrom(list);
                option.rect = rect;
                option.text = item->text();
                if (item->isSelected())
                    option.state |= QStyle::State_Selected; // the selected row's frame moves its content
                option.features = QStyleOptionViewItem::HasDisplay;
                // a row shows a check box when it has a check state
                const bool checkable = item->data(Qt::CheckStateRole).isValid();
                if (checkable)
                    option.features |= QStyleOptionViewItem::HasCheckIndicator;
                const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
                look.DrawnText(list->viewport(), text, item->text());
                if (checkable)
                    look.Indicator(
                        list->viewport(),
                        style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list),
                        item->checkState() == Qt::Checked, item->text());
            }
        }
    }
}

/// A theme reached through the style menu: a fixed one, or the free style picked on the later form's
/// colour field (bright or dark field, at fractions of its width and height).
struct SSwitch {
    int code;
    bool bright;
    float x, y;
};

class DockContrastTest : public uitest::DocumentTest {
  protected:
    std::vector<SSwitch> switches() const {
        std::vector<SSwitch> list;
        for (int code : {3, 0, 1, 4, 5})
            list.push_back({code, false, 0, 0});
        if (GetParam() == BuildForm::Later) {
            list.push_back({6, false, 0, 0});
            // dark and bright field: a saturated top, a muted middle and the grey bottom row
            for (bool bright : {false, true})
                for (const auto& [x, y] :
                     {std::pair{0.08f, 0.05f}, std::pair{0.6f, 0.5f}, std::pair{0.3f, 0.99f}})
                    list.push_back({99, bright, x, y});
        }
        list.push_back({2, false, 0, 0}); // back to the theme the window started with
        return list;
    }
    /// Switches the theme through the style menu as the user does.
    void switchTo(const SSwitch& to) {
        HDRMainWindow* w = m_pWindow.get();
        if (to.code != 99) {
            w->styleSheetAct[to.code]->trigger();
            return;
        }
        QTimer::singleShot(0, [w, to] {
            HDRStyleSelectWindow* s = w->m_pStyleSelectWindow;
            ASSERT_TRUE(s->isVisible());
            if (s->BrightCheckBox()->isChecked() != to.bright)
                s->BrightCheckBox()->click();
            QWidget* field = s->ColorField();
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier,
                              QPoint(int(to.x * field->width()), int(to.y * field->height())));
            s->ConfirmButton()->click();
        });
        w->styleSheetAct[7]->trigger();
    }
    QString themeName() const {
        const HDRMainWindow* w = m_pWindow.get();
        return w->StyleCode() == 99 ? QString("free_%1").arg(w->StyleColor(), 6, 16, QChar('0'))
                                    : QString::number(w->StyleCode());
    }
    /// Measures every shown dock of the stage.
    SCounts measureStage(const QString& stage) {
        HDRMainWindow* w = m_pWindow.get();
        QApplication::processEvents();
        const QString where = themeName() + "_" + stage + "_" + formName();
        SCounts total;
        for (QDockWidget* dock : w->findChildren<QDockWidget*>()) {
            if (!dock->isVisible() || dock->isFloating() || dock->visibleRegion().isEmpty())
                continue;
            CDockLook look(dock, where + " " + dock->objectName());
            measureDock(dock, look);
            total.texts += look.counts.texts;
            total.marks += look.counts.marks;
            total.arrows += look.counts.arrows;
            total.disabled += look.counts.disabled;
        }
        apptest::saveScreenshot(w, "contrast_docks_" + where);
        return total;
    }
    /// The text of the first enabled, unchecked text button of the dock as the mouse rests on the button
    /// and while it is held down; the button is let go beside it, so nothing is clicked.
    void measureHoverAndPress(QDockWidget* dock, const QString& stage) {
        QPushButton* button = nullptr;
        for (QPushButton* b : dock->findChildren<QPushButton*>())
            if (!button && b->isVisible() && b->isEnabled() && !b->isChecked() && !b->text().isEmpty() &&
                !b->visibleRegion().isEmpty())
                button = b;
        ASSERT_NE(button, nullptr) << dock->objectName().toStdString();
        const QString where = themeName() + "_" + stage + "_" + formName() + " " + dock->objectName();
        const QRect text = button->rect().adjusted(3, 3, -3, -3);
        const QImage plain = button->grab().toImage();
        const QPoint centre = button->rect().center();
        QTest::mouseMove(button, centre);
        QApplication::processEvents();
        const QImage hovered = button->grab().toImage();
        EXPECT_NE(hovered, plain) << where.toStdString() << ": the hover is drawn";
        CDockLook(button, where + " hovered").DrawnText(button, text, button->text());
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
        QApplication::processEvents();
        EXPECT_TRUE(button->isDown());
        CDockLook(button, where + " pressed").DrawnText(button, text, button->text());
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
        QTest::mouseMove(dock, QPoint(2, 2));
        QApplication::processEvents();
    }
};

TEST_P(DockContrastTest, DocksAndPanelsReadInEveryThemeAtOnceAfterTheSwitch) {
    openModified(writeBracket());
    HDRMainWindow* w = m_pWindow.get();
    // a large screen: each stage's two panels stand beside the picture, neither behind a tab
    w->resize(1920, 1080);
    w->ArrangeToolBarsAndDocks();
    w->show();
    if (w->emotionAssistantAct) {
        w->emotionAssistantAct->trigger(); // the later form's mood group in the expert panel
        // the web animation group's caption as the photographer types it
        HDRWebAnimationGroupBox* web = w->m_pPostProcessingDockWidget->WebAnimGroup();
        QTest::keyClicks(web->TitleEdit(), "Hafen am Abend");
        QTest::keyClicks(web->AuthorEdit(), "Anna");
    }
    // The theme changes in one stage; the other stage's docks, hidden at the switch, are looked at next,
    // and the next switch comes in that stage.
    bool toneMapping = w->m_pPresetsDockWidget->isVisible(); // a loaded bracket opens tone-mapped
    for (const SSwitch& to : switches()) {
        switchTo(to);
        ASSERT_EQ(w->StyleCode(), to.code);
        for (int stage = 0; stage < 2; ++stage) {
            const SCounts seen = measureStage(toneMapping ? "tonemapping" : "creation");
            EXPECT_GE(seen.texts, 20);
            EXPECT_GE(toneMapping ? seen.marks : seen.arrows, 1);
            if (toneMapping) {
                // the presets panel's "User" category has no preset of the user's yet
                EXPECT_GE(seen.disabled, 1);
                for (QPushButton* b : w->m_pPresetsDockWidget->findChildren<QPushButton*>())
                    if (!b->isEnabled() && !b->text().isEmpty())
                        apptest::saveScreenshot(b->parentWidget(),
                                                "disabled_category_" + themeName() + "_" + formName());
                measureHoverAndPress(w->m_pPresetsDockWidget, "tonemapping");
            }
            if (stage == 0) {
                (toneMapping ? w->editExposureLatitudeAct : w->postProcessingAct)->trigger();
                toneMapping = !toneMapping;
            }
        }
    }
}

// The batch window's progress bar, filled once the source folder is read: its percentage reads over the
// filled chunk in every theme, as it does over the empty groove.
class ProgressContrastTest : public batchtest::BatchTest {};

TEST_P(ProgressContrastTest, ThePercentageReadsOverTheFilledBar) {
    const QString source = writeBrackets(1);
    openModified(writeBracket());
    HDRMainWindow* w = m_pWindow.get();
    w->show();
    for (int code = 0; HDRStyleCodes::IsTheme(code); ++code) {
        w->styleSheetAct[code]->trigger();
        inBatchWindow(w->batchProcessingAct, [&](HDRBatchWindow* window) {
            choose(window->m_pSourceButton, source);
            QProgressBar* bar = window->m_pProgressBar;
            ASSERT_EQ(bar->value(), bar->maximum()) << code;
            const QImage picture = bar->grab().toImage();
            apptest::saveScreenshot(bar, QString("contrast_progress_%1_%2").arg(code).arg(formName()));
            // rows through the middle of the text: its strongest pixel against the chunk beside it
            const QRect text = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                   QFontMetrics(bar->font()).tightBoundingRect(bar->text()).size(),
                                                   bar->rect());
            for (int y = text.center().y() - 1; y <= text.center().y() + 1; ++y) {
                const QColor chunk(picture.pixel(text.left() - 6, y));
                double strongest = 1.0;
                for (int x = text.left(); x <= text.right(); ++x)
                    strongest = std::max(strongest, contrast(QColor(picture.pixel(x, y)), chunk));
                EXPECT_GE(strongest, 4.5) << "theme " << code << ", row " << y << ": \""
                                          << bar->text().toStdString() << "\" on " << chunk.name().toStdString();
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, ProgressContrastTest, ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& form) {
                             return std::string(form.param == BuildForm::Later ? "Later" : "Vantrel");
                         });

INSTANTIATE_TEST_SUITE_P(BothForms, DockContrastTest, ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& form) {
                             return std::string(form.param == BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
