#pragma once
// What the user reads in the progress window. The window's log is hidden while work runs; after an
// error the window stays open in continue mode with the log shown until "Fortfahren" is pressed. While
// a watch lives it notes, for every progress window the user had to continue, the log as it read when
// the button was pressed (the lines that passed the window's category filter, as shown), and can grab
// the window at that moment into the screenshots. The button is pressed by the service's automatic
// continue, which the window tests keep on, as the user would press it after reading.

#include "app_fixture.h"
#include "hdrprogresswindow.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>

#include <utility>

namespace uitest {

class ProgressLogWatch : public QObject {
  public:
    ProgressLogWatch() { qApp->installEventFilter(this); }
    ~ProgressLogWatch() override { qApp->removeEventFilter(this); }
    ProgressLogWatch(const ProgressLogWatch&) = delete;
    ProgressLogWatch& operator=(const ProgressLogWatch&) = delete;

    /// The logs of the windows continued so far, oldest first.
    const QStringList& Logs() const { return m_logs; }
    /// What their progress bars said then ("66%"; empty for an empty bar), oldest first.
    const QStringList& Bars() const { return m_bars; }
    /// Whether a continued window showed a line that contains the text.
    bool Showed(const QString& text) const {
        for (const QString& log : m_logs)
            if (log.contains(text))
                return true;
        return false;
    }
    void Clear() {
        m_logs.clear();
        m_bars.clear();
    }
    /// Grabs the next window continued into "<build folder>/screenshots/<name>.png".
    void GrabNextAs(const QString& name) { m_grabName = name; }
    /// Grabs every window continued from now on (but one named by GrabNextAs) as "<prefix>_<n>", n
    /// counting the logs noted.
    void GrabEachAs(const QString& prefix) { m_grabPrefix = prefix; }

  protected:
    bool eventFilter(QObject* object, QEvent*) override {
        auto* window = qobject_cast<HDRProgressWindow*>(object);
        if (window && window->ContinueButton() && !window->property("lumivo_watched").toBool()) {
            window->setProperty("lumivo_watched", true);
            connect(window->ContinueButton(), &QPushButton::clicked, this, [this, window] {
                m_logs << window->Log()->toPlainText();
                m_bars << window->ProgressBar()->text();
                if (!m_grabName.isEmpty())
                    apptest::saveScreenshot(window, std::exchange(m_grabName, QString()));
                else if (!m_grabPrefix.isEmpty())
                    apptest::saveScreenshot(window, QString("%1_%2").arg(m_grabPrefix).arg(m_logs.size()));
            });
        }
        return false;
    }

  private:
    QStringList m_logs;
    QStringList m_bars;
    QString m_grabName;
    QString m_grabPrefix;
};

} // namespace uitest
