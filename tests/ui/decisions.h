#pragma once
// The user's side of the program's question boxes in the window tests. Every modal question is an
// HDRMessageBox answered through its one decision hook; the test binary installs answerQuestions at
// start, and a test that installs a hook of its own puts this one back, so no box waits for nobody.
// The save question ("Projekt nicht gespeichert. Speichern?", with or without "Abbrechen") gets the
// answer the test chose and is counted; every other box is answered with its no button and noted.

#include "hdrdialogs.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>

namespace uitest {

struct SQuestions {
    int answer = 0;     // to the save question: 1 "Ja", 0 "Nein", -1 "Abbrechen"
    int asked = 0;      // save questions asked
    int withCancel = 0; // of them, the three-button form
    QStringList boxes;  // texts of the other boxes
};

inline SQuestions& questions() {
    static SQuestions s_questions;
    return s_questions;
}

/// Forgets what was asked and answers the next save questions with `answer`.
inline void resetQuestions(int answer = 0) {
    questions() = SQuestions();
    questions().answer = answer;
}

inline bool isSaveQuestion(const HDRMessageBox* box) {
    const QString question =
        QCoreApplication::translate("HDRMainWindow", "Projekt nicht gespeichert. Speichern?");
    return box->text() == question || box->informativeText() == question;
}

inline QPushButton* answerQuestions(HDRMessageBox* box) {
    SQuestions& q = questions();
    if (!isSaveQuestion(box)) {
        q.boxes << box->text();
        return box->NoButton();
    }
    ++q.asked;
    if (box->CancelButton())
        ++q.withCancel;
    if (q.answer == 1)
        return box->YesButton();
    if (q.answer == -1 && box->CancelButton())
        return box->CancelButton();
    return box->NoButton();
}

} // namespace uitest
