// A name longer than the folder takes, typed into the real save dialog of "save project as" and of "save
// result" through the main window, in English and in German: the dialog's save button is greyed out and,
// right under the name field, a line says why, with the longest name the folder takes in bytes and the
// room that leaves before the ending. A name that fits shows no such line.
#include "views_fixture.h"

#include "namelimit.h"
#include "safefile.h"
#include "shown_texts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

struct SLanguage {
    const char* locale;
    const char* withEnding; // %1 the limit, %2 the ending, %3 the room before it
};
const SLanguage kLanguages[] = {
    {"en_GB", "The name is too long: this folder takes names of up to %1 bytes, so up to %3 bytes before the "
              "ending “%2”."},
    {"de_DE", "Der Name ist zu lang: Dieser Ordner nimmt Namen bis %1 Byte, vor der Endung „%2“ also bis %3 "
              "Byte."},
};

// What the photographer saw after typing one name into the dialog's name field.
struct SSeen {
    bool saveEnabled = false;
    bool hintShown = false;
    bool hintUnderName = false;
    QString hint;
};

class NameDialogTest : public uitest::DocumentTest {
  protected:
    void TearDown() override {
        uitest::DocumentTest::TearDown();
        uitest::startAnew("en_GB"); // the English texts the other window tests expect
    }
    /// Opens the real dialog through the action, types each name into its name field as the user does
    /// (the field emptied first) and notes what the dialog shows; then cancels. The folder the dialog
    /// shows goes to *folder.
    std::vector<SSeen> typeInto(QAction* action, const QStringList& names, const QString& shot,
                                QString* folder) {
        std::vector<SSeen> seen;
        const QObject guard;
        QTimer::singleShot(0, &guard, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            *folder = dialog->directory().absolutePath();
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            QPushButton* save = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
            ASSERT_TRUE(edit && save);
            for (const QString& name : names) {
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                for (const QChar c : name) { // as the keyboard sends them, accented letters too
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(edit, &press);
                    QApplication::sendEvent(edit, &release);
                }
                QCoreApplication::processEvents();
                SSeen s;
                s.saveEnabled = save->isEnabled();
                if (auto* label = dialog->findChild<QLabel*>("nameLimitHint"); label && label->isVisible()) {
                    s.hintShown = true;
                    s.hint = label->text();
                    const QPoint at = label->mapTo(dialog, QPoint()), field = edit->mapTo(dialog, QPoint());
                    s.hintUnderName = at.y() >= field.y() + edit->height() && at.x() == field.x();
                }
                if (s.hintShown && seen.empty()) // the first name, typed in ASCII
                    apptest::saveScreenshot(dialog, shot);
                seen.push_back(s);
            }
            dialog->reject();
        });
        HDRFileDialog::SetHook(nullptr);
        action->trigger();
        return seen;
    }
};

TEST_P(NameDialogTest, ANameTooLongForTheFolderIsExplainedUnderTheNameField) {
    for (const SLanguage& language : kLanguages) {
        SCOPED_TRACE(language.locale);
        uitest::startAnew(language.locale);
        openModified(
            writeBracket(QString("bracket_%1").arg(language.locale), 160, 120)); // a session of the language
        struct SDialog {
            QAction* action;
            QString ending; // the one the dialog starts with
            const char* shot;
        };
        for (const SDialog& d :
             {SDialog{m_pWindow->saveProjectAsAct, ".hdrLumivo", "save_project_name_too_long"},
              SDialog{m_pWindow->saveResultImageAct, ".jpg", "save_result_name_too_long"}}) {
            SCOPED_TRACE(d.ending.toStdString());
            // the folder's limit is read when the dialog shows it; 255 on the usual file systems
            const int limit = lumivo::NameLimit(QDir::homePath());
            const int room = limit - int(d.ending.size());
            const QString fits = QString(room, 'a'), tooLong = QString(room + 1, 'a'),
                          typedEnding = QString(room - 4, 'a') + d.ending + "x",
                          accents = QString((room + 1) / 2, QChar(0x00E9)); // é: two bytes each
            QString folder;
            const std::vector<SSeen> seen =
                typeInto(d.action, {tooLong, fits, typedEnding, accents},
                         QString("%1_%2_%3").arg(d.shot, language.locale, formName()), &folder);
            ASSERT_EQ(seen.size(), 4u);
            ASSERT_EQ(lumivo::NameLimit(folder), limit) << folder.toStdString();
            const QString hint =
                QString(language.withEnding).arg(QString::number(limit), d.ending, QString::number(room));
            // one byte too many: the button is greyed out, and the line under the name says why
            EXPECT_FALSE(seen[0].saveEnabled);
            EXPECT_TRUE(seen[0].hintShown);
            EXPECT_TRUE(seen[0].hintUnderName);
            EXPECT_EQ(seen[0].hint.toStdString(), hint.toStdString());
            // the longest name that fits: no word
            EXPECT_TRUE(seen[1].saveEnabled);
            EXPECT_FALSE(seen[1].hintShown) << seen[1].hint.toStdString();
            // an ending typed that is not the one the dialog gives: the dialog adds its own, in bytes
            EXPECT_TRUE(seen[2].hintShown);
            // letters of two bytes count as two
            EXPECT_TRUE(seen[3].hintShown);
            EXPECT_EQ(seen[3].hint.toStdString(), hint.toStdString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, NameDialogTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
