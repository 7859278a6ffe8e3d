// The program's entry: brings the process up in a fixed order, runs the event loop and tears everything
// down again in the reverse order of dependence.
#include "main_common.h"

#include "MP_state.h"
#include "globalstate.h"
#include "hdrapplication.h"
#include "hdrmainwindow.h"
#include "imageloader.h"
#include "openclmanager.h"
#include "options.h"
#include "programfolder.h"
#include "resultwriter.h"
#include "startup.h"
#include "startup_calc.h"
#include "termination.h"
#include "userfolder.h"
#include "regularfile.h"
#include "filetext.h"
#include "windowsregistryhelper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace lumivo {

namespace {
const char* const LINE = "_____________________________________________________________";
int s_ConsoleFd = -1;

int versionMinor() { return isLaterForm() ? 26 : 25; }
int versionBuild() { return isLaterForm() ? 2132 : 2033; }

} // namespace

QStringList StartArguments(const QStringList& arguments, const QString& callerFolder) {
    const QDir caller(callerFolder);
    QStringList resolved;
    for (const QString& argument : arguments) {
        // a switch stays a switch, unless a file of that name lies in the caller's folder
        const bool isSwitch = argument.startsWith('-') && !caller.exists(argument);
        if (argument.isEmpty() || isSwitch || QDir::isAbsolutePath(argument))
            resolved << argument;
        else
            resolved << QDir::cleanPath(caller.absoluteFilePath(argument));
    }
    return resolved;
}

QString instanceKey() { return QString("HDR_LUMIVO_%1_%2_2AA9DC44").arg(2).arg(0); }

QString programVersion() { return QString("2.%1.%2").arg(versionMinor()).arg(versionBuild()); }

void WriteVersionIni() {
    QDir().mkpath(QDir::homePath() + "/Lumivo Series");
    QSettings entry(SettingsPath(QDir::homePath() + "/Lumivo Series/" + "/" + "HDR Lumivo Vantrel" + ".ini"),
                    QSettings::IniFormat);
    // a folder whose path is no valid text is recorded by a link of a readable name: the entry holds text
    const QString folder = recordedProgramFolder();
    entry.setValue("Path", folder);
    // The program's own executable stands for the platform's program list.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Executable, QDir::Name);
    for (const QString& file : files) {
        if (!file.contains("lumivo", Qt::CaseInsensitive) || file != programFileName())
            continue;
        entry.setValue("Display_Name", isLaterForm() ? "HDR Lumivo" : "HDR Lumivo Vantrel");
        entry.setValue("Application", folder + "/" + file);
    }
    entry.setValue("Version_Family", 0);
    entry.setValue("Version_Version", 0);
    entry.setValue("Version_Major", 2);
    entry.setValue("Version_Minor", versionMinor());
    entry.setValue("Version_Build", versionBuild());
    entry.sync();
}

void StartLogging() {
    std::fflush(stdout);
    std::cout.flush();
    // Opened without waiting and kept only when it is a regular file: a pipe in its place would hold the
    // start until something reads it; the lines then stay on standard output. A new log is made only
    // where nothing stands: a link that leads nowhere would have it made wherever the link points.
    const QByteArray path = QFile::encodeName(userFolder() + "startup.log");
    int log = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (log < 0 && errno == ENOENT)
        log = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644);
    if (log < 0)
        return;
    struct stat info = {};
    if (::fstat(log, &info) != 0 || !S_ISREG(info.st_mode) || ::ftruncate(log, 0) != 0) {
        ::close(log);
        return;
    }
    ::fcntl(log, F_SETFL, ::fcntl(log, F_GETFL) & ~O_NONBLOCK);
    s_ConsoleFd = ::dup(STDOUT_FILENO);
    ::dup2(log, STDOUT_FILENO);
    ::close(log);
}

void StopLogging() {
    std::fflush(stdout);
    std::cout.flush();
    if (s_ConsoleFd < 0)
        return;
    ::dup2(s_ConsoleFd, STDOUT_FILENO);
    ::close(s_ConsoleFd);
    s_ConsoleFd = -1;
}

} // namespace lumivo

int lumivoMain(int argc, char** argv) {
    using namespace lumivo;
    QElapsedTimer startTime;
    startTime.start();
    auto app = std::make_unique<HDRApplication>(argc, argv, instanceKey());
    // Start-up changes into the program's folder below, and a running instance has a folder of its own:
    // names relative to the caller's folder are made absolute now, before anything reads them.
    // They stay a list of the bytes the system gave until each is a path the loader opens: joined into
    // one text they could not be told apart again where a name holds a blank or an extension.
    QList<QByteArray> argumentBytes;
    for (int i = 1; i < argc; ++i)
        argumentBytes << QByteArray(argv[i]);
    argumentBytes = StartArgumentBytes(argumentBytes, QDir::currentPath());
    QStringList shown;
    for (const QByteArray& argument : argumentBytes)
        shown << QFile::decodeName(argument);
    const QString commandLine = shown.join(' ');
    WriteVersionIni();

    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == "-InitializeAndExit") {
        if (isLaterForm() && argc > 2) {
            const QString lang = QString::fromLocal8Bit(argv[2]);
            const QString locale = lang == "-Lang_DE"   ? "de_DE"
                                   : lang == "-Lang_EN" ? "en_GB"
                                   : lang == "-Lang_FR" ? "fr_FR"
                                                        : QString();
            if (!locale.isEmpty()) {
                QSettings language(SettingsPath(userFolder() + "language.ini"), QSettings::IniFormat);
                language.setValue("locale", locale);
            }
        }
        return 0;
    }

    StartLogging();
    std::printf("Programm-ID: %s\nProgramm-Version: %s\n", qPrintable(instanceKey()),
                qPrintable(programVersion()));
    if (app->isRunning()) {
        std::printf("Application already running: terminating\nSendMessage: %s\n",
                    commandLine.toUtf8().constData());
        if (app->sendArguments(argumentBytes)) {
            StopLogging();
            return 0;
        }
        // The running program did not take what this start names: the caller learns it, in the user's
        // language, and from the exit status.
        COptions::getInstance()->init();
        COptions::getInstance()->InstallTranslators();
        StopLogging();
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("HDRApplication",
                                                 "Das bereits laufende Programm hat die übergebenen Dateien "
                                                 "nicht angenommen: %1")
                         .arg(commandLine)
                         .toUtf8()
                         .constData());
        COptions::destroy();
        return 1;
    }
    // From here on a termination request ends the start at once, and later asks as closing the window does.
    auto termination = std::make_unique<CTerminationRequest>();
    QDir().mkpath(userFolder());
    QDir::setCurrent(programFolder());
    startOpenCLProbe(programFolder());

    COptions::getInstance()->init();
    COptions::getInstance()->InstallTranslators();
    // The later form registers its project files for the user at every start, so a moved program
    // (or an interrupted registration) is set right by the next start.
    if (isLaterForm())
        WindowsRegistryHelper().RegisterDocumentType(
            QStringLiteral("HDR Lumivo.Project"),
            QCoreApplication::translate("WindowsRegistryHelper", "HDR Lumivo Projektdatei"),
            QStringLiteral(".hdrLumivo"), 1);
    std::printf("\n");

    const QString splashFile = installationFolder() + "/images/startupzizizodora.png";
    auto splashPicture =
        std::make_unique<QPixmap>(IsRegularFile(splashFile) ? QPixmap(splashFile) : QPixmap());
    auto splash = std::make_unique<QSplashScreen>(*splashPicture);
    splash->show();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") +
                            (isLaterForm() ? "  " : " "),
                        Qt::AlignRight | Qt::AlignBottom, QColor(0, 13, 59));
    QCoreApplication::processEvents();

    std::printf("%s (64-Bit)\nQSysInfo::productVersion: %s\n", qPrintable(QSysInfo::prettyProductName()),
                qPrintable(QSysInfo::productVersion()));

    const QString textures = installationFolder() + "/textures/";
    MP_UI_Init(textures.toLocal8Bit().constData(), QThread::idealThreadCount());
    std::printf("Setting IdealThreadCount: %d\n", MP_UI_GetIdealThreadCount());
    resultwriter::SetCodecThreads(MP_UI_GetIdealThreadCount());

    qint64 probeTime = 0;
    const bool openCL = selectCalculationMethod(programFolder(), &probeTime);
    CImageLoader::InstallMessageHandler();
    if (openCL)
        loadKernelSpeeds();

    // The first program opens a file the desktop asked for before the window existed; only macOS sends
    // such events, every other desktop hands a program its files as arguments.
    QStringList startArguments = ArgumentPaths(argumentBytes);
    if (!isLaterForm() && !app->StartFile().isEmpty())
        startArguments = {app->StartFile()};
#ifdef Q_OS_MACOS
    if (!isLaterForm() && app->StartFile().isEmpty())
        startArguments.clear();
#endif
    std::printf("Argc: %d Argv: %s\n", argc, startArguments.join(' ').toUtf8().constData());
    std::fflush(stdout);

    auto window = std::make_unique<HDRMainWindow>(isLaterForm() && openCL ? 0 : -1, startArguments);
    QTimer::singleShot(2500, splash.get(), &QWidget::close);
    // What later starts hand over goes to the window once it is shown: a question it asks before would
    // be the only window left when the splash closes, and the program would end with it. Until then
    // the application object keeps the messages in the order they came.
    QTimer::singleShot(2500, window.get(), [shown = window.get(), instance = app.get()] {
        shown->show();
        QObject::connect(instance, &HDRApplication::messageAvailable, shown,
                         qOverload<QString>(&HDRMainWindow::receiveMessage));
        QObject::connect(instance, &HDRApplication::argumentsAvailable, shown,
                         qOverload<QStringList>(&HDRMainWindow::receiveMessage));
        QMetaObject::invokeMethod(instance, &HDRApplication::checkForMessage, Qt::QueuedConnection);
    });

    std::printf("%s\nStarting...\n", LINE);
    StopLogging();
    std::printf("Startup-Time: %d ms\nCalculation method and OpenCL probe: %d ms of it\n",
                static_cast<int>(startTime.elapsed()), static_cast<int>(probeTime));
    std::fflush(stdout);

    const int code = QCoreApplication::exec();
    termination.reset();

    MP_UI_Release();
    COptions::destroy();
    OpenCLManager::destroy();
    CGlobalState::DeleteInstance();
    window.reset();
    splash.reset();
    splashPicture.reset();
    app.reset();
    return code;
}
