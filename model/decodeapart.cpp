#include "decodeapart.h"

#include "decoderwire.h"
#include "imageloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace decodeapart {

namespace {

std::atomic<double> s_baseSecondsForTest{0.0};
std::mutex s_helperMutex;

// A decode is given this long, and a second more for every million pixels its header claims.
constexpr double kBaseSeconds = 30.0;
constexpr double kSecondsPerMegapixel = 1.0;

QString tr(const char* text) { return QCoreApplication::translate("CLoadThread", text); }

// Closes a descriptor when the scope ends.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int d) : fd(d) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

using Clock = std::chrono::steady_clock;

// The program's environment, and glibc's heap checks for the helper: an overflow of the library that
// would not crash at once (a row unpacked past its buffer) ends the helper at the next release of that
// memory rather than handing back a wrong picture. AddressSanitizer, which must come first, checks the
// sanitized build's helper itself.
std::vector<std::string> helperEnvironment() {
    std::vector<std::string> out;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "MALLOC_CHECK_=", 14) != 0 &&
            std::strncmp(*variable, "LD_PRELOAD=", 11) != 0)
            out.emplace_back(*variable);
#if !defined(__SANITIZE_ADDRESS__)
    out.emplace_back("MALLOC_CHECK_=3");
    out.emplace_back("LD_PRELOAD=libc_malloc_debug.so.0");
#endif
    return out;
}

} // namespace

QString* helperForTest() {
    static QString path;
    return &path;
}

QString HelperPath() {
    static const QString path =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath() +
        QStringLiteral("/lumivo-decoder");
    const std::lock_guard<std::mutex> lock(s_helperMutex);
    return helperForTest()->isEmpty() ? path : *helperForTest();
}

QString SetHelperForTest(QString const& path) {
    const std::lock_guard<std::mutex> lock(s_helperMutex);
    return std::exchange(*helperForTest(), path);
}

double SetBaseSecondsForTest(double seconds) { return s_baseSecondsForTest.exchange(seconds); }

FIBITMAP* Decode(FREE_IMAGE_FORMAT format, QByteArray const& path, int flags, MessageHandler onMessage,
                 QString* failure) {
    if (failure)
        failure->clear();
    const auto fail = [failure](const QString& why) {
        if (failure)
            *failure = why;
        return nullptr;
    };
    const QByteArray helper = QFile::encodeName(HelperPath());
    const Descriptor shared(::memfd_create("lumivo-decoded-pixels", MFD_CLOEXEC));
    int ends[2] = {-1, -1};
    if (shared.fd < 0 || ::pipe2(ends, O_CLOEXEC) != 0)
        return fail(
            tr(QT_TRANSLATE_NOOP("CLoadThread", "Der Bilddecoder (%1) konnte nicht gestartet werden."))
                .arg(HelperPath()));
    const Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);

    // what the size check allows a decode, and room for the helper's own code
    const double memory = CImageLoader::AvailableMemory() + 1024.0 * 1024.0 * 1024.0;
    const QByteArray limit = QByteArray::number(qulonglong(std::min(memory, 9.0e18)));
    const QByteArray type = QByteArray::number(int(format)), options = QByteArray::number(flags);
    std::vector<char*> argv = {const_cast<char*>(helper.constData()), const_cast<char*>(path.constData()),
                               const_cast<char*>(type.constData()),   const_cast<char*>(options.constData()),
                               const_cast<char*>(limit.constData()),  nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writing.fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, shared.fd, decoderwire::kSharedMemoryDescriptor);
    std::vector<std::string> variables = helperEnvironment();
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t child = -1;
    const int spawned =
        ::posix_spawn(&child, helper.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(writing.fd);
    writing.fd = -1;
    if (spawned != 0)
        return fail(
            tr(QT_TRANSLATE_NOOP("CLoadThread", "Der Bilddecoder (%1) konnte nicht gestartet werden."))
                .arg(HelperPath()));

    const double test = s_baseSecondsForTest.load();
    double allowed = test > 0.0 ? test : kBaseSeconds;
    const Clock::time_point start = Clock::now();
    std::string buffer, description;
    bool described = false, nothing = false, overran = false;
    for (;;) {
        const double left = allowed - std::chrono::duration<double>(Clock::now() - start).count();
        if (left <= 0.0) {
            overran = true;
            ::kill(child, SIGKILL);
            break;
        }
        pollfd wait = {reading.fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(std::ceil(left * 1000.0)));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        char chunk[65536];
        const ssize_t n = ::read(reading.fd, chunk, sizeof(chunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // the helper has ended (or closed its output)
        buffer.append(chunk, size_t(n));
        decoderwire::Kind kind;
        std::string payload;
        while (const size_t used = decoderwire::NextRecord(buffer, &kind, &payload)) {
            buffer.erase(0, used);
            size_t pos = 0;
            uint64_t a = 0, b = 0;
            if (kind == decoderwire::kClaim && decoderwire::GetNumber(payload, pos, 4, &a) &&
                decoderwire::GetNumber(payload, pos, 4, &b) && test <= 0.0)
                allowed = kBaseSeconds + double(a) * double(b) / 1.0e6 * kSecondsPerMegapixel;
            else if (kind == decoderwire::kMessage && decoderwire::GetNumber(payload, pos, 4, &a) &&
                     onMessage)
                onMessage(FREE_IMAGE_FORMAT(int32_t(uint32_t(a))), payload.c_str() + 4);
            else if (kind == decoderwire::kBitmap) {
                description = payload;
                described = true;
            } else if (kind == decoderwire::kNothing)
                nothing = true;
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (overran)
        return fail(tr(QT_TRANSLATE_NOOP("CLoadThread", "Die Bildbibliothek hat länger als %1 s gebraucht."))
                        .arg(std::lround(allowed)));
    if (WIFSIGNALED(status))
        return fail(
            tr(QT_TRANSLATE_NOOP("CLoadThread",
                                 "Die Bildbibliothek ist bei dieser Datei stehen geblieben (Signal %1)."))
                .arg(WTERMSIG(status)));
    if (nothing && WEXITSTATUS(status) == 0)
        return nullptr; // the library gave no bitmap: the caller reports it as a failed decode
    if (!described || WEXITSTATUS(status) != 0)
        return fail(
            tr(QT_TRANSLATE_NOOP("CLoadThread",
                                 "Die Bildbibliothek hat bei dieser Datei aufgegeben (Rückgabewert %1)."))
                .arg(WEXITSTATUS(status)));
    const QString wrongSize =
        tr(QT_TRANSLATE_NOOP("CLoadThread", "Die Bildbibliothek hat ein Bild in falscher Größe geliefert."));
    uint64_t bytes = 0, at = 0;
    struct stat info {};
    if (!decoderwire::PixelBytes(description, &bytes, &at) || ::fstat(shared.fd, &info) != 0 ||
        uint64_t(info.st_size) != (bytes ? at + bytes : 0))
        return fail(wrongSize);
    FIBITMAP* bitmap = decoderwire::Build(description, shared.fd, bytes);
    if (!bitmap)
        return fail(wrongSize);
    return bitmap;
}

} // namespace decodeapart
