#include "hdrapplication.h"

#include "MP_state.h"
#include "buildform.h"
#include "startup.h"
#include "wheelguard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
// Longest hand-over text accepted from another process; a longer one is cut, as a fixed segment would.
constexpr int MAX_MESSAGE = 1 << 20;
constexpr int CONNECT_TIMEOUT_MS = 500;
// How long a second start waits for the running instance to take its message. The instance takes it
// whenever its event loop turns, also while it calculates or a question is open.
constexpr int TAKE_TIMEOUT_MS = 10000;
// The instance's answer on the connection once it has taken the message.
constexpr char TAKEN = '+';
} // namespace

QString HDRApplication::ServerName(const QString& key) {
    const QByteArray home =
        QCryptographicHash::hash(QDir::homePath().toUtf8(), QCryptographicHash::Sha1).toHex();
    return key + "-" + QString::fromLatin1(home.left(12));
}

HDRApplication::HDRApplication(int& argc, char** argv, QString key) : QApplication(argc, argv) {
    installEventFilter(this);
    if (!lumivo::isLaterForm())
        return;
    m_strServerName = ServerName(key);
    QLocalSocket probe;
    probe.connectToServer(m_strServerName);
    if (probe.waitForConnected(CONNECT_TIMEOUT_MS)) {
        m_bRunning = true;
        probe.disconnectFromServer();
        return;
    }
    // Nobody answers: a socket file left behind by a crashed instance is removed and this start
    // becomes the instance.
    QLocalServer::removeServer(m_strServerName);
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(m_strServerName)) {
        std::fprintf(stderr, "Unable to create single instance.\n");
        delete m_pServer;
        m_pServer = nullptr;
        return;
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &HDRApplication::readConnection);
    m_pPollTimer = new QTimer(this);
    connect(m_pPollTimer, &QTimer::timeout, this, &HDRApplication::checkForMessage);
    m_pPollTimer->start(100);
}

HDRApplication::~HDRApplication() {
    if (m_pServer)
        m_pServer->close();
}

void HDRApplication::readConnection() {
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (socket->property("taken").toBool())
                return;
            QByteArray data = socket->property("data").toByteArray() + socket->readAll();
            socket->setProperty("data", data);
            const int end = data.indexOf('\0');
            if (end < 0 && data.size() < MAX_MESSAGE)
                return;
            socket->setProperty("taken", true);
            socket->setProperty("data", QByteArray());
            data.truncate(end < 0 ? MAX_MESSAGE : end);
            // A list cut at the limit loses its last, incomplete argument rather than opening a stranger.
            if (end < 0 && data.startsWith('2'))
                data.truncate(std::max(1, int(data.lastIndexOf(' '))));
            // Only '1' and '2' mark a message; anything else a local process writes is ignored, unanswered.
            if (data.startsWith('1') || data.startsWith('2')) {
                // The sender learns that its message was taken; one that has given up waiting has closed
                // its end, the answer cannot be written and the message is not opened either.
                socket->write(QByteArray(1, TAKEN));
                socket->flush();
                if (socket->state() == QLocalSocket::ConnectedState) {
                    m_Received.push_back(data);
                    // Handed on from the event loop, not from inside this socket's signal; the timer
                    // catches up on a call the slider animation swallowed.
                    QMetaObject::invokeMethod(this, &HDRApplication::checkForMessage, Qt::QueuedConnection);
                }
            }
            socket->disconnectFromServer();
        });
    }
}

bool HDRApplication::sendMessage(const QString& message) { return send("1" + message.toUtf8()); }

bool HDRApplication::sendArguments(const QList<QByteArray>& arguments) {
    QByteArrayList encoded;
    for (const QByteArray& argument : arguments)
        encoded << argument.toBase64();
    return send("2" + encoded.join(' '));
}

bool HDRApplication::send(const QByteArray& segment) {
    if (!m_bRunning)
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_strServerName);
    if (!socket.waitForConnected(CONNECT_TIMEOUT_MS))
        return false;
    socket.write(segment + '\0');
    // The message counts as handed over only when the instance answers that it took it.
    QDeadlineTimer deadline(TAKE_TIMEOUT_MS);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == TAKEN;
}

void HDRApplication::checkForMessage() {
    if (m_Received.empty())
        return;
    // Kept until the window listens: a message that arrives while the program still starts is not lost.
    const bool list = m_Received.front().startsWith('2');
    if (!isSignalConnected(list ? QMetaMethod::fromSignal(&HDRApplication::argumentsAvailable)
                                : QMetaMethod::fromSignal(&HDRApplication::messageAvailable)))
        return;
    const QByteArray message = m_Received.front().mid(1);
    m_Received.pop_front();
    // the next one follows from the event loop, also where this one opens a question
    if (!m_Received.empty())
        QMetaObject::invokeMethod(this, &HDRApplication::checkForMessage, Qt::QueuedConnection);
    if (list) {
        QList<QByteArray> arguments;
        for (const QByteArray& encoded : message.split(' '))
            arguments << QByteArray::fromBase64(encoded);
        // an empty list is one empty argument after the split
        if (arguments.size() == 1 && arguments.first().isEmpty())
            arguments.clear();
        emit argumentsAvailable(lumivo::ArgumentPaths(arguments));
        return;
    }
    emit messageAvailable(QString::fromUtf8(message));
}

bool HDRApplication::event(QEvent* event) {
    if (event->type() == QEvent::FileOpen) {
        m_strStartFile = static_cast<QFileOpenEvent*>(event)->file();
        return true;
    }
    return QApplication::event(event);
}

bool HDRApplication::eventFilter(QObject* watched, QEvent* event) {
    if (lumivo::leaveWheelToPanel(watched, event))
        return true;
    const bool result = QApplication::eventFilter(watched, event);
    if (MP_UI_GetAnimMode() != 1)
        return result;
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::Resize:
    case QEvent::Close:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater: return false;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        MP_UI_SetKeyPressedMode(1);
        return true;
    default: return true;
    }
}
