// The real executables of both forms, started offscreen with a throw-away home folder.
#include <gtest/gtest.h>

#include "jpegfile.h"
#include "nontextfolder.h"
#include "hdrapplication.h"
#include "presettext.h"
#include "programfolder.h"
#include "startup.h"
#include "testimages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SForm {
    const char* name;
    const char* exe;
    int minor;
    int build;
};

/// The form by its name where a failed case names its parameter.
void PrintTo(const SForm& form, std::ostream* out) { *out << form.name; }

const SForm FORMS[] = {{"Vantrel", LUMIVO_EXE_VANTREL, 25, 2033}, {"Later", LUMIVO_EXE_LATER, 26, 2132}};

/// The line a second start writes on standard error when the running program did not take its files.
QString notTakenLine(const QString& files) {
    return QCoreApplication::translate(
               "HDRApplication",
               "Das bereits laufende Programm hat die übergebenen Dateien nicht angenommen: %1")
        .arg(files);
}

// Every wait below ends on what it waits for, or on the program's end; this bound only keeps a hung
// program from holding the test for ever. A loaded machine merely waits longer: it never fails here.
constexpr int kHangGuardMs = 300000;

class StartupTest : public ::testing::TestWithParam<SForm> {
  protected:
    void SetUp() override { ASSERT_TRUE(m_Home.isValid()); }
    QString userFile(const QString& name) const { return m_Home.path() + "/HDR Lumivo Vantrel/" + name; }
    QString dataHome() const { return m_Home.path() + "/data"; }
    void start(QProcess& process, const QStringList& arguments) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_Home.path());
        env.insert("XDG_DATA_HOME", dataHome()); // the later form registers its file type there
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(GetParam().exe, arguments);
    }
    /// Starts the program (or the executable named) with arguments given as bytes, as a shell hands them
    /// over (QProcess takes text only, which cannot hold a byte that is no valid text).
    void startWithBytes(QProcess& process, const QList<QByteArray>& arguments,
                        const QByteArray& executable = QByteArray()) const {
        const QByteArray exe = executable.isEmpty() ? QFile::encodeName(GetParam().exe) : executable;
        QByteArray script = "exec '" + exe + "'";
        for (const QByteArray& argument : arguments)
            script += " '" + argument + "'";
        QFile file(m_Home.filePath("start.sh"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script + "\n");
        file.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_Home.path());
        env.insert("XDG_DATA_HOME", dataHome());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start("/bin/sh", {file.fileName()});
    }
    /// A bracket of three exposures ("shot_1.jpg" …) in the folder; their paths, or fewer when one failed.
    static QStringList writeShots(const QTemporaryDir& shots) {
        QStringList pictures;
        for (const testimg::Image16& exposure :
             testimg::renderBracket(testimg::evRampScene(640, 480, 6, 0.004f), {-2.0f, 0.0f, 2.0f})) {
            const QString path = shots.filePath(QString("shot_%1.jpg").arg(pictures.size() + 1));
            if (!testimg::writeJpeg8(path, exposure))
                break;
            pictures << path;
        }
        return pictures;
    }
    /// Waits until the start is over and returns the start-up log when it ends with "Starting..." (the
    /// window exists then), else nothing. The start is over once the log says so, once the program has
    /// written its start time on its standard output (whatever the log holds then: a start that went wrong
    /// fails at once rather than at the guard), once a message box waits for an answer (it logs itself
    /// before it waits, and nobody answers it here), or once it has ended. The output stays unread.
    QString waitForStart(QProcess& process) const {
        const auto log = [this] {
            QFile file(userFile("startup.log"));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const auto held = [&] { return heldByABox(process, log()); };
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kHangGuardMs && !log().endsWith("Starting...\n") &&
               !process.peek(process.bytesAvailable()).contains("Startup-Time: ") && !held() &&
               process.state() != QProcess::NotRunning)
            process.waitForReadyRead(50);
        const QString text = log();
        return text.endsWith("Starting...\n") ? text : QString();
    }
    /// Whether a message box of the program waits for an answer that no one here gives: it has written
    /// its line into the log given or onto the standard output (left unread).
    static bool heldByABox(QProcess& process, const QString& log = QString()) {
        const QByteArray box = "Message box: ";
        return log.contains(QString::fromLatin1(box)) || process.peek(process.bytesAvailable()).contains(box);
    }
    /// Waits for the program's end; false, with the program ended, when a message box holds it.
    static bool finishes(QProcess& process) {
        QElapsedTimer clock;
        clock.start();
        while (!process.waitForFinished(50))
            if (heldByABox(process) || clock.elapsed() > kHangGuardMs) {
                ADD_FAILURE() << "held: " << process.peek(process.bytesAvailable()).right(2000).constData();
                process.kill();
                process.waitForFinished(kHangGuardMs);
                return false;
            }
        return true;
    }
    /// Reads the program's standard output until it holds the text or the program has ended.
    static QByteArray waitForOutput(QProcess& process, const QByteArray& text) {
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains(text) && clock.elapsed() < kHangGuardMs) {
            if (!process.waitForReadyRead(200) && process.state() == QProcess::NotRunning) {
                output += process.readAllStandardOutput();
                break;
            }
            output += process.readAllStandardOutput();
        }
        return output;
    }
    /// Asks the program to end as a desktop logout would; true when it closed its window and ended with 0.
    static bool stop(QProcess& process) {
        process.terminate();
        const bool ended = process.waitForFinished(kHangGuardMs);
        if (!ended)
            process.kill();
        process.waitForFinished(kHangGuardMs);
        return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    QTemporaryDir m_Home;
};

} // namespace

TEST_P(StartupTest, InitializeAndExitWritesTheFamilyEntryOnly) {
    QProcess process;
    start(process, {"-InitializeAndExit", "-Lang_FR"});
    ASSERT_TRUE(process.waitForFinished(kHangGuardMs));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QSettings entry(m_Home.path() + "/Lumivo Series/HDR Lumivo Vantrel.ini", QSettings::IniFormat);
    EXPECT_EQ(entry.value("Version_Major").toInt(), 2);
    EXPECT_EQ(entry.value("Version_Minor").toInt(), GetParam().minor);
    EXPECT_EQ(entry.value("Version_Build").toInt(), GetParam().build);
    EXPECT_EQ(entry.value("Path").toString(), QFileInfo(GetParam().exe).absolutePath());
    EXPECT_FALSE(QFile::exists(userFile("startup.log")));
    // a folder whose path is text needs no link of a readable name
    EXPECT_FALSE(QFileInfo(userFile(QFileInfo(GetParam().exe).fileName() + "-folder")).isSymLink());
    // Only the later form takes the installer's language.
    EXPECT_EQ(QFile::exists(userFile("language.ini")), QByteArray(GetParam().name) == "Later");
}

TEST_P(StartupTest, NormalStartLogsInOrderAndEndsWithStarting) {
    QProcess first;
    start(first, {});
    const QString log = waitForStart(first);
    ASSERT_FALSE(log.isEmpty()) << "no complete start-up log";
    const QString version = QString("2.%1.%2").arg(GetParam().minor).arg(GetParam().build);
    EXPECT_TRUE(log.startsWith("Programm-ID: HDR_LUMIVO_2_0_2AA9DC44\nProgramm-Version: " + version + "\n"));
    int at = 0;
    for (const char* line :
         {"Selected Locale: ", "(64-Bit)",
          "Setting IdealThreadCount: ", "Checking availability of calculation methods",
          "CPU -> possible maximum picture size: 89.4785 Megapixel", "OpenCL initialisation finished",
          "Argc: 1 Argv: ", "ms - MainWindow Init", "Starting..."}) {
        const int next = log.indexOf(line, at);
        EXPECT_GE(next, at) << line;
        at = std::max(at, next);
    }
    EXPECT_FALSE(log.contains("Startup-Time"));
    // Only the later form registers its project files, at every start, for the program as it runs.
    const QString entry = QString::fromUtf8([&] {
        QFile file(dataHome() + "/applications/" + QFileInfo(GetParam().exe).fileName() + ".desktop");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    if (QByteArray(GetParam().name) == "Later")
        EXPECT_TRUE(entry.contains("\nExec=\"" + QFileInfo(GetParam().exe).absoluteFilePath() + "\" %f\n"))
            << entry.toStdString();
    else
        EXPECT_TRUE(entry.isEmpty());
    // The later form holds no texture at start (it fills its slots on first use) and says so just before
    // its construction time; the first program loads its files instead.
    const qsizetype memory = log.indexOf("\nTexture Memory: 0 MB\n");
    if (QByteArray(GetParam().name) == "Later") {
        EXPECT_GE(memory, 0) << log.toStdString();
        EXPECT_EQ(log.indexOf('\n', memory + 1) + 1,
                  log.indexOf(QRegularExpression("\\d+ ms - MainWindow Init")));
    } else {
        EXPECT_FALSE(log.contains("Texture Memory"));
    }

    if (QByteArray(GetParam().name) == "Later") {
        // A second start hands its arguments to the first and ends at once; a relative name is
        // handed over as the absolute path in the second start's folder, which the first cannot know.
        QTemporaryDir callerFolder;
        ASSERT_TRUE(callerFolder.isValid());
        QProcess second;
        second.setWorkingDirectory(callerFolder.path());
        start(second, {"one.tif", "/tmp/two.tif"});
        ASSERT_TRUE(second.waitForFinished(kHangGuardMs));
        EXPECT_EQ(second.exitCode(), 0);
        const QString message = QDir(callerFolder.path()).canonicalPath() + "/one.tif /tmp/two.tif";
        QFile secondLog(userFile("startup.log"));
        ASSERT_TRUE(secondLog.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(secondLog.readAll());
        EXPECT_TRUE(text.contains("Application already running: terminating\nSendMessage: " + message))
            << text.toStdString();
        const QByteArray received = "InterpretReceivedMessage: " + message.toUtf8();
        const QByteArray output = waitForOutput(first, received);
        EXPECT_TRUE(output.contains(received)) << output.constData();
        EXPECT_TRUE(output.contains("Startup-Time: "));

        // A crashed instance leaves its socket behind; the next start removes it and becomes the instance.
        first.kill();
        first.waitForFinished(kHangGuardMs);
        QFile::remove(userFile("startup.log"));
        QProcess third;
        start(third, {});
        EXPECT_FALSE(waitForStart(third).isEmpty()) << "the start after a crash did not become the instance";
        EXPECT_TRUE(stop(third));
        return;
    }
    // Ending closes the window through its close event (the layout is saved) and shuts down cleanly.
    EXPECT_TRUE(stop(first));
    EXPECT_TRUE(QFile::exists(userFile("window.ini")));
}

TEST_P(StartupTest, RelativeNamesFromTheCallersFolderOpenAndMergeTheBracket) {
    // the photographer's folder, with the three exposures named as a shell completes them
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    const testimg::RadianceMap scene = testimg::evRampScene(640, 480, 6, 0.004f);
    const QStringList names = {"dark.jpg", "mid.jpg", "bright.jpg"};
    int i = 0;
    for (const testimg::Image16& exposure : testimg::renderBracket(scene, {-2.0f, 0.0f, 2.0f}))
        ASSERT_TRUE(testimg::writeJpeg8(shots.filePath(names[i++]), exposure));
    QStringList absolute;
    for (const QString& name : names)
        absolute << QDir(shots.path()).canonicalPath() + "/" + name;

    QProcess process;
    process.setWorkingDirectory(shots.path());
    start(process, names);
    const QString log = waitForStart(process);
    ASSERT_FALSE(log.isEmpty()) << "no complete start-up log";
    // the files open once the window is shown, after the start
    const QString output = QString::fromUtf8(waitForOutput(process, "HDR calculation time"));
    // The merged bracket is unsaved work: a polite end would wait on the save question.
    process.kill();
    process.waitForFinished(kHangGuardMs);
    // the window receives the names made absolute, and loads each of them once into one series
    EXPECT_TRUE(log.contains("Argc: 4 Argv: " + absolute.join(' ') + "\n")) << log.toStdString();
    EXPECT_TRUE(output.contains("Command Line Load:" + absolute.join(' ') + "\n")) << output.toStdString();
    EXPECT_EQ(output.count(" ms Load: "), 3) << output.toStdString();
    for (const QString& path : absolute)
        EXPECT_TRUE(output.contains(" ms Load: " + path + "\n")) << path.toStdString();
    EXPECT_TRUE(output.contains("HDR calculation time"));
}

// A user preset file cut at start-up is told once the main window is up, as the other start notices are:
// with pictures on the command line the notice opened over the splash, inside the opening of the
// pictures, and the window appeared only once it was answered. The pictures open once the window is shown,
// and the notice comes after them.
TEST_P(StartupTest, ACutPresetIsToldOnlyAfterTheWindowWithPicturesNamed) {
    QDir().mkpath(userFile(""));
    const QString preset = userFile("pp_vu_000000.ini");
    {
        QFile file(preset);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray text = testimg::presetText("Gross", 99, 1500);
        ASSERT_EQ(file.write(text), text.size());
    }
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    const QStringList pictures = writeShots(shots);
    ASSERT_EQ(pictures.size(), 3);
    QProcess process;
    start(process, pictures);
    const QString log = waitForStart(process);
    ASSERT_FALSE(log.isEmpty()) << "the start was held";
    const QByteArray told = "Cut preset files told: " + QFile::encodeName(preset) + "\n";
    EXPECT_FALSE(log.contains(QString::fromUtf8(told))) << "told before the window was shown";
    EXPECT_FALSE(log.contains("HDR calculation time")) << "the pictures were opened before the window";
    // the window is shown after the splash, once the event loop runs: after the start's time is written
    const QByteArray output = waitForOutput(process, told);
    const qsizetype started = output.indexOf("Startup-Time: ");
    EXPECT_GE(started, 0) << output.constData();
    const qsizetype merged = output.indexOf("HDR calculation time");
    EXPECT_GT(merged, started) << output.constData();
    EXPECT_GT(output.indexOf(told), merged) << output.constData();
    // the notice waits for an answer nobody gives here
    process.kill();
    process.waitForFinished(kHangGuardMs);
}

// A home whose data folder cannot be written (read-only): the later form's start notes once in its start-up
// log that its project files stay unregistered, and shows no box; the first form registers nothing.
TEST_P(StartupTest, AFileTypeRegistrationThatCannotWriteIsLoggedOnceWithoutABox) {
    // a file where the data folder belongs: nothing below it can be written, whoever runs the test
    {
        QFile blocker(dataHome());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    QProcess process;
    start(process, {});
    const QString log = waitForStart(process);
    EXPECT_FALSE(heldByABox(process, log)) << process.peek(process.bytesAvailable()).constData();
    ASSERT_FALSE(log.isEmpty()) << "the start was held";
    const bool later = QByteArray(GetParam().name) == "Later";
    const QRegularExpression noted("^File type registration: " + QRegularExpression::escape(dataHome()) +
                                       "/.* could not be written",
                                   QRegularExpression::MultilineOption);
    EXPECT_EQ(log.count(noted), later ? 1 : 0) << log.toStdString();
    EXPECT_TRUE(stop(process));
}

// A termination request during a start with pictures named: nothing of the photographer's is at stake
// yet, so the start ends at once as closing the window ends the program (its layout written, its log
// whole, status 0), neither ended by the signal nor asking about a project nobody saw.
TEST_P(StartupTest, ATerminationRequestDuringTheStartEndsItAtOnce) {
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    const QStringList pictures = writeShots(shots);
    ASSERT_EQ(pictures.size(), 3);
    const auto log = [this] {
        QFile file(userFile("startup.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QProcess process;
    start(process, pictures);
    // the log has come as far as the window, which opens the pictures
    QElapsedTimer clock;
    clock.start();
    while (!log().contains("Argc: ") && process.state() != QProcess::NotRunning &&
           clock.elapsed() < kHangGuardMs)
        process.waitForReadyRead(20);
    ASSERT_EQ(process.state(), QProcess::Running) << log().toStdString();
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(finishes(process));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
    EXPECT_EQ(process.exitCode(), 0);
    const QString said = log() + QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(said.contains("Termination request\n")) << said.toStdString();
    EXPECT_TRUE(QFile::exists(userFile("window.ini"))) << "the layout is written as at every end";
}

TEST_P(StartupTest, ArgumentsOpenAsGivenFromTheCommandLineAndASecondStart) {
    // one JPEG whose name holds ".jpg ", a PNG and a TIFF whose name has a byte that is no valid text
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    const QList<QByteArray> names = testimg::writeAwkwardBracket(shots.path());
    ASSERT_EQ(names.size(), 3);
    // every picture smaller than the working size is enlarged once as it opens
    const QString opened = "ReScaling Image: 640,480";
    QProcess first;
    startWithBytes(first, names);
    ASSERT_FALSE(waitForStart(first).isEmpty()) << "no complete start-up log";
    // the files open once the window is shown, after the start
    const QByteArray log = waitForOutput(first, "HDR calculation time");
    EXPECT_EQ(log.count(opened.toUtf8()), 3) << log.constData();
    EXPECT_TRUE(log.contains("HDR calculation time")) << log.constData();
    // The opened bracket is unsaved work, whose save question nobody here answers: each program is ended
    // without it, and each hand-over below goes to an instance that holds nothing yet.
    const auto end = [](QProcess& process) {
        process.kill();
        process.waitForFinished(kHangGuardMs);
    };
    end(first);
    if (QByteArray(GetParam().name) != "Later")
        return;
    const auto startEmpty = [&](QProcess& process) {
        QFile::remove(userFile("startup.log"));
        start(process, {});
        EXPECT_FALSE(waitForStart(process).isEmpty()) << "no complete start-up log";
        process.readAllStandardOutput();
    };

    // a second start hands the same list over intact, in the reverse order
    QProcess running;
    startEmpty(running);
    QProcess second;
    startWithBytes(second, {names[2], names[1], names[0]});
    ASSERT_TRUE(second.waitForFinished(kHangGuardMs));
    EXPECT_EQ(second.exitCode(), 0);
    QByteArray output = waitForOutput(running, "HDR calculation time");
    EXPECT_EQ(output.count(opened.toUtf8()), 3) << output.constData();
    EXPECT_TRUE(output.contains("Exposure: 2 - Lum")) << output.constData();
    end(running);

    // an older start sends its arguments joined by blanks; that text still opens what it names
    QProcess fresh;
    startEmpty(fresh);
    const QString png = QFile::decodeName(names[1]);
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_Home.path()));
    const QString server = HDRApplication::ServerName(lumivo::instanceKey());
    qputenv("HOME", home);
    QLocalSocket older;
    older.connectToServer(server);
    ASSERT_TRUE(older.waitForConnected(kHangGuardMs));
    older.write("1" + png.toUtf8() + '\0');
    ASSERT_TRUE(older.waitForBytesWritten(kHangGuardMs));
    const QByteArray received = "Message received: " + png.toUtf8() + "\n";
    output = waitForOutput(fresh, "Exposure: 0 - Lum");
    EXPECT_TRUE(output.contains(received)) << output.constData();
    EXPECT_EQ(output.count(opened.toUtf8()), 1) << output.constData();
    end(fresh);
}

// Later starts hand their pictures to the running program: three at once, then three more while the save
// question of one of them is open. Each sender ends only once its message was taken; each message is said
// to be received as it arrives, and the pictures open one after another in the order they came: the
// first opens, the second asks its question, and the rest wait for the answer.
TEST_P(StartupTest, EveryHandOverArrivesAtOnceAndDuringAnOpenQuestion) {
    if (QByteArray(GetParam().name) != "Later")
        GTEST_SKIP() << "only the later program hands over to a running instance";
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    QStringList pictures;
    for (int i = 0; i < 6; ++i) {
        pictures << shots.filePath(QString("single_%1.jpg").arg(i));
        ASSERT_TRUE(testimg::writeJpeg8(pictures.last(), testimg::greyRampX(96 + 8 * i, 64)));
    }
    QProcess running;
    start(running, {});
    ASSERT_FALSE(waitForStart(running).isEmpty()) << "no complete start-up log";
    QByteArray output = running.readAllStandardOutput();
    const auto handOverAtOnce = [&](const QStringList& batch) {
        std::vector<std::unique_ptr<QProcess>> senders;
        for (const QString& picture : batch) {
            senders.push_back(std::make_unique<QProcess>());
            start(*senders.back(), {picture});
        }
        for (size_t i = 0; i < senders.size(); ++i) {
            QProcess& sender = *senders[i];
            ASSERT_TRUE(sender.waitForFinished(kHangGuardMs));
            EXPECT_EQ(sender.exitCode(), 0) << qPrintable(batch[int(i)]);
            EXPECT_FALSE(
                QString::fromUtf8(sender.readAllStandardError()).contains(notTakenLine(batch[int(i)])));
        }
        for (const QString& picture : batch) {
            const QByteArray received = "Message received: " + picture.toUtf8() + "\n";
            if (!output.contains(received))
                output += waitForOutput(running, received);
            ASSERT_TRUE(output.contains(received)) << output.constData();
        }
    };
    const auto linesOf = [&output](const QByteArray& prefix) {
        QStringList found;
        for (const QByteArray& line : output.split('\n'))
            if (line.startsWith(prefix))
                found << QString::fromUtf8(line.mid(prefix.size()));
        return found;
    };
    handOverAtOnce(pictures.mid(0, 3));
    if (HasFatalFailure())
        return;
    // the second to arrive asks whether the first is to be saved, and the question stays open
    if (linesOf("Command Line Load:").size() < 2)
        output +=
            waitForOutput(running, "Command Line Load:" + linesOf("Message received: ").value(1).toUtf8());
    handOverAtOnce(pictures.mid(3, 3));
    if (HasFatalFailure())
        return;

    const QStringList arrived = linesOf("Message received: ");
    QStringList sorted = arrived;
    sorted.sort();
    EXPECT_EQ(sorted.join(' '), pictures.join(' ')) << "each picture is received once";
    EXPECT_EQ(linesOf("Command Line Load:").join(' '), arrived.mid(0, 2).join(' ')) << output.constData();
    EXPECT_EQ(output.count("ReScaling Image: "), 1) << "only the first picture opened";
    // The answer is nobody's here: the program ends without it.
    running.kill();
    running.waitForFinished(kHangGuardMs);
}

// A running instance that does not take a later start's message (it closes the connection unread, or it
// hangs and never answers) leaves the sender with a non-zero exit status and a line on standard error
// that names what was not handed over.
TEST_P(StartupTest, ASecondStartWhoseMessageIsNotTakenSaysSo) {
    if (QByteArray(GetParam().name) != "Later")
        GTEST_SKIP() << "only the later program hands over to a running instance";
    QDir().mkpath(userFile(""));
    QSettings(userFile("language.ini"), QSettings::IniFormat).setValue("locale", "en_GB");
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_Home.path()));
    const QString name = HDRApplication::ServerName(lumivo::instanceKey());
    qputenv("HOME", home);
    const QString picture = m_Home.filePath("night.jpg");
    struct SCase {
        const char* name;
        bool closesUnread; // else it never answers
    };
    for (const SCase& c : {SCase{"closes the connection unread", true}, SCase{"never answers", false}}) {
        SCOPED_TRACE(c.name);
        QLocalServer server;
        ASSERT_TRUE(server.listen(name));
        QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, c] {
            while (QLocalSocket* socket = server.nextPendingConnection())
                if (c.closesUnread)
                    socket->abort();
        });
        QProcess sender;
        start(sender, {picture});
        // the closing server needs its events; the hanging one gets none
        while (!sender.waitForFinished(c.closesUnread ? 20 : kHangGuardMs) &&
               sender.state() != QProcess::NotRunning)
            QCoreApplication::processEvents();
        EXPECT_EQ(sender.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(sender.exitCode(), 0);
        const QString error = QString::fromUtf8(sender.readAllStandardError());
        EXPECT_TRUE(error.contains(notTakenLine(picture) + "\n")) << error.toStdString();
    }
}

// Named pipes where the installation's data and the per-user settings should be (the film types, the link
// and shortcut files, the splash picture, a texture, a built-in preset reached through a link, every INI
// file of the per-user folder, the start-up log and the product-family entries) never hold the start or
// the end: the program starts with what it can read, offers no film type, logs to its standard output
// and ends cleanly.
TEST_P(StartupTest, PipesInTheDataAndSettingsFoldersNeverHoldTheStartOrTheEnd) {
    const bool later = QByteArray(GetParam().name) == "Later";
    const QString build = QFileInfo(GetParam().exe).absolutePath();
    const QString buildRoot = QFileInfo(build).absolutePath();
    // A copy of the installation: the first program's folder holds its executable's folder, the later
    // program's is that folder itself. The executable is a hard link where the disk allows it.
    QTemporaryDir installation;
    ASSERT_TRUE(installation.isValid());
    const QString bin = installation.path() + "/bin";
    const QString data = later ? bin : installation.path();
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString exe = bin + "/" + QFileInfo(GetParam().exe).fileName();
    if (::link(QFile::encodeName(GetParam().exe).constData(), QFile::encodeName(exe).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(GetParam().exe, exe));
    }
    QStringList pipes;
    const auto pipe = [&pipes](const QString& path) {
        QFile::remove(path);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << qPrintable(path);
        pipes << path;
    };
    // each data folder with links to the built files, some of them replaced by pipes
    for (const QString folder : {"settings", "translations", "help", "images", "textures"}) {
        ASSERT_TRUE(QDir().mkpath(data + "/" + folder));
        for (const QFileInfo& file : QDir(buildRoot + "/" + folder).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::link(file.absoluteFilePath(), data + "/" + folder + "/" + file.fileName()));
    }
    for (const char* file : {"settings/filmtypes.xml", "settings/link_hdr.ini", "settings/shortcuts.ini",
                             "images/startupzizizodora.png", "textures/moon.dat"})
        pipe(data + "/" + file);
    pipe(m_Home.filePath("preset.pipe"));
    ASSERT_TRUE(QFile::link(pipes.last(), data + "/settings/pp_v0_zz_pipe.ini"));
    QDir().mkpath(userFile(""));
    for (const char* file : {"language.ini", "options.ini", "window.ini", "stylecode.ini", "statistic.ini",
                             "lastsaveformat.ini", "rawdevshowagain.ini", "recentprojects.ini",
                             "selectedexternal.ini", "oem.ini", "kernel.ini", "panorama.ini", "startup.log"})
        pipe(userFile(file));
    QDir().mkpath(m_Home.path() + "/Lumivo Series");
    for (const char* file : {"HDR Lumivo Vantrel.ini", "Another Program.ini"})
        pipe(m_Home.path() + "/Lumivo Series/" + file);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_Home.path());
    env.insert("XDG_DATA_HOME", dataHome());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(exe, {});
    // the start-up log cannot be written into a pipe: its lines stay on standard output
    const QByteArray output = waitForOutput(process, "Starting...");
    EXPECT_TRUE(output.contains("Starting...")) << "the start was held: " << output.right(2000).constData();
    EXPECT_TRUE(output.contains("\nfilmtypes: \n")) << "the film types are read from the pipe";
    EXPECT_TRUE(stop(process)) << "the end was held";
    for (const QString& path : pipes)
        EXPECT_FALSE(QFileInfo(path).isFile()) << qPrintable(path) << " was replaced";
}

// The per-user files (settings, start-up log) and the product-family entry as links that lead nowhere,
// into a folder of the user's where no such file is: the program starts and ends as without them and
// makes nothing where the links point.
TEST_P(StartupTest, FilesThatAreLinksToNothingAreNotWrittenThrough) {
    const QString elsewhere = m_Home.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QDir().mkpath(userFile("")));
    ASSERT_TRUE(QDir().mkpath(m_Home.path() + "/Lumivo Series"));
    for (const char* file : {"language.ini", "options.ini", "window.ini", "stylecode.ini", "statistic.ini",
                             "lastsaveformat.ini", "rawdevshowagain.ini", "recentprojects.ini",
                             "selectedexternal.ini", "oem.ini", "kernel.ini", "panorama.ini", "startup.log"})
        ASSERT_TRUE(QFile::link(elsewhere + "/" + file, userFile(file))) << file;
    ASSERT_TRUE(
        QFile::link(elsewhere + "/family.ini", m_Home.path() + "/Lumivo Series/HDR Lumivo Vantrel.ini"));

    QProcess process;
    start(process, {});
    // without its log the program's lines stay on its standard output
    const QByteArray output = waitForOutput(process, "Starting...");
    EXPECT_TRUE(output.contains("Starting...")) << output.right(2000).constData();
    EXPECT_TRUE(stop(process)) << "the end was held";
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// A copy of the installation in a folder whose name holds a byte that is no valid text, as a name
// made on another system can: the program started by that name finds its presets and its film types
// (the first program in its installation folder, the later one in its current folder), starts and ends
// cleanly, and leaves the installation as it was.
TEST_P(StartupTest, StartsFromAFolderWhoseNameIsNoValidText) {
    const bool later = QByteArray(GetParam().name) == "Later";
    const QString buildRoot = QFileInfo(QFileInfo(GetParam().exe).absolutePath()).absolutePath();
    const testimg::CNonTextFolder photos("Fotos\xe9");
    ASSERT_TRUE(photos.isValid());
    const QByteArray& installation = photos.path();
    // filled through a link of a readable name; the program is started by the folder's own name
    const QString filled = photos.top().filePath("filled");
    ASSERT_EQ(::symlink(installation.constData(), QFile::encodeName(filled).constData()), 0);
    const QString bin = filled + "/bin";
    const QString data = later ? bin : filled;
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString name = QFileInfo(GetParam().exe).fileName();
    for (const QString& program : {name, QString("clarvet")}) {
        const QString built = QFileInfo(GetParam().exe).absolutePath() + "/" + program;
        const QString copy = bin + "/" + program;
        if (::link(QFile::encodeName(built).constData(), QFile::encodeName(copy).constData()) != 0) {
            ASSERT_TRUE(QFile::copy(built, copy));
        }
    }
    for (const QString folder : {"settings", "translations", "help", "images", "textures"})
        ASSERT_TRUE(QFile::link(buildRoot + "/" + folder, data + "/" + folder));

    // A start that went wrong fails at once, a start held by a message box too: it is ended then.
    const auto started = [&](QProcess& process) {
        startWithBytes(process, {}, installation + "/bin/" + QFile::encodeName(name));
        const QString log = waitForStart(process);
        if (log.isEmpty()) {
            QFile written(userFile("startup.log"));
            ADD_FAILURE() << "the start failed; its log: "
                          << (written.open(QIODevice::ReadOnly) ? written.readAll().right(2000)
                                                                : QByteArray())
                                 .constData()
                          << "\nits output: "
                          << process.peek(process.bytesAvailable()).right(2000).constData();
            process.kill();
            process.waitForFinished(kHangGuardMs);
        }
        return log;
    };
    QProcess process;
    const QString log = started(process);
    if (log.isEmpty())
        return;
    EXPECT_TRUE(log.contains(QRegularExpression("\nfilmtypes: kein Filmtyp, \\w"))) << log.toStdString();
    EXPECT_TRUE(stop(process)) << "the end was held";
    EXPECT_TRUE(QFileInfo(bin + "/" + name).isExecutable());
    EXPECT_TRUE(QFileInfo(data + "/settings/filmtypes.xml").isFile());

    // The family entry and the desktop entry hold text only: they name the program by a path of text
    // that leads to the real executable.
    const auto resolved = [](const QString& path) {
        char real[PATH_MAX];
        return ::realpath(QFile::encodeName(path).constData(), real) ? QByteArray(real) : QByteArray();
    };
    const QByteArray program = resolved(filled + "/bin/" + name);
    ASSERT_TRUE(program.startsWith(installation + "/bin/")) << program.constData();
    const auto familyEntry = [this] {
        const QSettings entry(m_Home.path() + "/Lumivo Series/HDR Lumivo Vantrel.ini", QSettings::IniFormat);
        return std::pair{entry.value("Path").toString(), entry.value("Application").toString()};
    };
    const auto [folder, application] = familyEntry();
    QStringList recorded = {folder, application};
    if (later) {
        const QString entry = QString::fromUtf8([&] {
            QFile file(dataHome() + "/applications/" + name + ".desktop");
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        const QRegularExpressionMatch exec = QRegularExpression("\nExec=\"([^\"]*)\" %f\n").match(entry);
        ASSERT_TRUE(exec.hasMatch()) << entry.toStdString();
        recorded << exec.captured(1);
    }
    for (const QString& path : recorded)
        EXPECT_TRUE(lumivo::readsAsText(QFile::encodeName(path)) &&
                    !path.contains(QChar::ReplacementCharacter))
            << path.toStdString();
    EXPECT_EQ(resolved(folder), installation + "/bin");
    for (const QString& path : recorded.mid(1))
        EXPECT_EQ(resolved(path), program) << path.toStdString();

    // A file of the user's under the link's name stays as it is; the entry then says what it can.
    const QString link = userFile(name + "-folder");
    ASSERT_TRUE(QFileInfo(link).isSymLink());
    ASSERT_TRUE(QFile::remove(link));
    QFile mine(link);
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly) && mine.write("mine") == 4);
    mine.close();
    QProcess again;
    startWithBytes(again, {"-InitializeAndExit"}, installation + "/bin/" + QFile::encodeName(name));
    ASSERT_TRUE(finishes(again));
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
    mine.close();
    EXPECT_EQ(familyEntry().first, QFile::decodeName(installation + "/bin"));
    if (!later)
        return;
    // No path of text leads to the program now: the desktop entry, which can hold nothing else, is not
    // written (a command naming a folder that does not exist would start nothing), and the start-up log
    // says why.
    const QString desktopEntry = dataHome() + "/applications/" + name + ".desktop";
    ASSERT_TRUE(QFile::remove(desktopEntry));
    ASSERT_TRUE(QFile::remove(userFile("startup.log"))) << "the first start's log is not read as this one's";
    QProcess third;
    const QString thirdLog = started(third);
    if (thirdLog.isEmpty())
        return;
    EXPECT_TRUE(stop(third)) << "the end was held";
    EXPECT_FALSE(QFile::exists(desktopEntry));
    const QString note = "File type registration: the program's folder " + photos.top().path() +
                         "/Fotos\\xE9/bin" + " has no name of valid text, and " + link +
                         " is no link to it; " + desktopEntry + " not written\n";
    EXPECT_TRUE(thirdLog.contains(note)) << thirdLog.toStdString() << "\nexpected: " << note.toStdString();
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine") << "the user's file is left as it is";
}

// The program's lasting link follows a moved installation; whatever else holds its name is the user's.
TEST(ProgramLinkTest, ALinkIsMadeOrSetRightAndNothingElseIsTouched) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray moved = QFile::encodeName(dir.filePath("moved"));
    ASSERT_TRUE(QFile::link(dir.filePath("former"), dir.filePath("stale")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("folder")));
    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
    file.close();
    for (const char* name : {"new", "stale"}) {
        EXPECT_TRUE(lumivo::linkTo(moved, dir.filePath(name))) << name;
        EXPECT_EQ(QFileInfo(dir.filePath(name)).symLinkTarget(), QFile::decodeName(moved)) << name;
    }
    for (const char* name : {"folder", "file"}) {
        EXPECT_FALSE(lumivo::linkTo(moved, dir.filePath(name))) << name;
        EXPECT_FALSE(QFileInfo(dir.filePath(name)).isSymLink()) << name;
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "mine");
}

TEST(StartArgumentsTest, RelativePathsAreTakenFromTheCallersFolder) {
    QTemporaryDir caller;
    ASSERT_TRUE(caller.isValid());
    QFile dashed(caller.filePath("-night.jpg"));
    ASSERT_TRUE(dashed.open(QIODevice::WriteOnly));
    dashed.close();
    const QString folder = caller.path();
    struct SCase {
        QString given, expected;
    };
    const SCase cases[] = {
        {"a.jpg", folder + "/a.jpg"},
        {"sub/../b.jpg", folder + "/b.jpg"},
        {"../c.jpg", QFileInfo(folder).absolutePath() + "/c.jpg"},
        {"/elsewhere/d.jpg", "/elsewhere/d.jpg"},
        {"-rawdevelopment", "-rawdevelopment"},
        {"-night.jpg", folder + "/-night.jpg"}, // a file, not a switch
        {"", ""},
    };
    QStringList given, expected;
    for (const SCase& c : cases) {
        given << c.given;
        expected << c.expected;
    }
    EXPECT_EQ(lumivo::StartArguments(given, folder), expected);
}

INSTANTIATE_TEST_SUITE_P(BothForms, StartupTest, ::testing::ValuesIn(FORMS),
                         [](const ::testing::TestParamInfo<SForm>& form) {
                             return std::string(form.param.name);
                         });
