#pragma once
// The program's application object: it swallows input while the slider animation plays (Escape stops
// it), keeps a file the desktop asks to open before the main window exists, and in the later form makes
// the program a single instance per user: a second start hands its command line to the first and ends.
// The wheel over a control of a scrolled panel that has no focus scrolls the panel (wheelguard.h).

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <deque>

class QLocalServer;
class QTimer;

class HDRApplication : public QApplication {
    Q_OBJECT
  public:
    HDRApplication(int& argc, char** argv, QString key);
    ~HDRApplication() override;

    /// True when another instance of the later form was running at construction.
    bool isRunning() const { return m_bRunning; }
    /// Hands the text to the running instance; true once the instance has answered that it took it, false
    /// without one, when it cannot be reached or does not take the text.
    bool sendMessage(const QString& message);
    /// Hands the arguments, each as the bytes the system gave, to the running instance as a list, so
    /// names with blanks or bytes that are no valid text arrive as they were; false as `sendMessage`.
    bool sendArguments(const QList<QByteArray>& arguments);
    QString StartFile() const { return m_strStartFile; }
    /// The local socket name of a key: per key and per home folder, so two users or two test homes
    /// never meet.
    static QString ServerName(const QString& key);

  signals:
    /// A text from an older start: its arguments joined by blanks.
    void messageAvailable(QString message);
    /// The arguments of a later start, each as a path this program can open.
    void argumentsAvailable(QStringList arguments);

  public slots:
    /// Hands the oldest message taken from a later start on, once the window listens for its kind.
    void checkForMessage();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void readConnection();
    bool send(const QByteArray& segment);

    QString m_strStartFile;
    bool m_bRunning = false;
    QString m_strServerName;
    QLocalServer* m_pServer = nullptr;
    QTimer* m_pPollTimer = nullptr;
    // The messages taken from later starts and not handed on yet, oldest first, each in the hand-over's
    // format: '1', UTF-8 text (the joined text of an older start); or '2', the arguments in Base64
    // separated by blanks. A sender writes its message and a NUL on a connection of its own.
    std::deque<QByteArray> m_Received;
};
