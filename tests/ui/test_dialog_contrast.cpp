// Every message box and dialog the program shows reads in every theme of both forms: the text of each
// label, button and link stands out from what is behind it (a WCAG contrast ratio of at least 4.5),
// measured on the real windows over the real main window.
#include "app_fixture.h"

#include "buildform.h"
#include "hdraboutwindow.h"
#include "hdrcropwindow.h"
#include "decisions.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrstylecodes.h"
#include "userfolder.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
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

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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

// A question shows the question mark. The style's own picture for questions is the icon theme's "help",
// which the program's theme draws as the information sign.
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

} // namespace
