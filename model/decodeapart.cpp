#include "decodeapart.h"

#include "decoderwire.h"
#include "imageloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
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
// At most this many helpers wait ahead of their files.
constexpr int kMostAhead = 16;

QString tr(const char* text) { return QCoreApplication::translate("CLoadThread", text); }

// Closes a descriptor when the scope ends.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int d = -1) : fd(d) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    void reset() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

using Clock = std::chrono::steady_clock;

// The program's end (EndAll): a flag, and a pipe that a byte makes readable for every wait on a helper.
std::atomic<bool> s_ending{false};
struct SEndPipe {
    int fds[2] = {-1, -1};
    SEndPipe() {
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
            fds[0] = fds[1] = -1;
    }
};
const SEndPipe s_endPipe;

// Waits up to the time for the helper's output, as poll does. When the program ends meanwhile, the helper is
// killed and -1 comes with errno ECANCELED; a wake for nothing comes as an interrupted wait.
int pollOutput(pid_t helper, int fd, int milliseconds) {
    pollfd waits[2] = {{fd, POLLIN, 0}, {s_endPipe.fds[0], POLLIN, 0}};
    const int ready = ::poll(waits, s_endPipe.fds[0] >= 0 ? 2 : 1, milliseconds);
    if (s_ending.load()) {
        ::kill(helper, SIGKILL);
        errno = ECANCELED;
        return -1;
    }
    if (ready > 0 && waits[0].revents == 0) {
        errno = EINTR;
        return -1;
    }
    return ready;
}

// The program's environment, and glibc's heap checks for the helper: an overflow of the library that
// would not crash at once (a row unpacked past its buffer) ends the helper at the next release of that
// memory rather than handing back a wrong picture. AddressSanitizer, which must come first, checks the
// sanitized build's helper itself. glibc's own tunable asks for large pages for the blocks it maps apart
// (a decoded picture's pixels above all), which fill in far faster than small ones where the system gives
// them on request.
std::vector<std::string> helperEnvironment() {
    std::vector<std::string> out;
    std::string tunables = "GLIBC_TUNABLES=";
    for (char** variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "GLIBC_TUNABLES=", 15) == 0)
            tunables += std::string(*variable + 15) + ":";
        else if (std::strncmp(*variable, "MALLOC_CHECK_=", 14) != 0 &&
                 std::strncmp(*variable, "LD_PRELOAD=", 11) != 0)
            out.emplace_back(*variable);
    }
    out.push_back(tunables + "glibc.malloc.hugetlb=1");
#if !defined(__SANITIZE_ADDRESS__)
    out.emplace_back("MALLOC_CHECK_=3");
    out.emplace_back("LD_PRELOAD=libc_malloc_debug.so.0");
#endif
    return out;
}

// A running helper: its process, its output, the shared memory it puts the pixels into, and its input.
struct SHelper {
    pid_t pid = -1;
    Descriptor output, shared, request;
    QByteArray program; // the executable it runs
};

// Ends a helper nobody waits for any more.
void discard(SHelper& helper) {
    if (helper.pid > 0) {
        ::kill(helper.pid, SIGKILL);
        while (::waitpid(helper.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    helper.pid = -1;
}

// Starts the helper without a shell, its output into a pipe, its input a socket (the request of one started
// ahead comes through it, and the program's word on pixels that stay in the helper), and the shared memory
// under its descriptor; with arguments for one file, or (none given) ahead of its file. False when it could
// not be started.
bool start(const QByteArray& program, const std::vector<QByteArray>& arguments, SHelper* out) {
    Descriptor shared(::memfd_create("lumivo-decoded-pixels", MFD_CLOEXEC));
    int ends[2] = {-1, -1};
    if (shared.fd < 0 || ::pipe2(ends, O_CLOEXEC) != 0)
        return false;
    Descriptor reading(ends[0]), writing(ends[1]);
    int pair[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return false;
    Descriptor asking(pair[0]), asked(pair[1]);
    const QByteArray ahead("--ahead");
    std::vector<char*> argv = {const_cast<char*>(program.constData())};
    if (arguments.empty())
        argv.push_back(const_cast<char*>(ahead.constData()));
    for (const QByteArray& a : arguments)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, asked.fd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writing.fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, shared.fd, decoderwire::kSharedMemoryDescriptor);
    std::vector<std::string> variables = helperEnvironment();
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, program.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    out->pid = child;
    out->output = std::move(reading);
    out->shared = std::move(shared);
    out->request = std::move(asking);
    out->program = program;
    return true;
}

// The helpers started ahead of their files, by a thread of their own that lives as long as the program (a
// helper ends when the thread that started it does). Each serves one file; a decode takes one and the
// thread starts another, as many as decodes have run at once.
class CAhead {
  public:
    static CAhead& instance() {
        static CAhead* ahead = new CAhead; // lives to the program's end with the thread that uses it
        return *ahead;
    }

    // A helper of that program waiting for its file, when one is there (else null), and one more ahead
    // while this many decode at once.
    bool take(const QByteArray& program, int decoding, SHelper* out) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_thread) {
            m_thread = true;
            std::thread([this] { run(); }).detach();
        }
        m_program = program;
        m_wanted = std::max(m_wanted, std::min(decoding, kMostAhead));
        bool taken = false;
        while (!m_waiting.empty() && !taken) {
            SHelper helper = std::move(m_waiting.back());
            m_waiting.pop_back();
            if (helper.program == program) {
                *out = std::move(helper);
                taken = true;
            } else {
                m_stale.push_back(std::move(helper));
            }
        }
        m_wake.notify_one();
        return taken;
    }

    std::vector<int> waitingForTest() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<int> out;
        for (const SHelper& h : m_waiting)
            out.push_back(int(h.pid));
        return out;
    }

  private:
    void run() {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_stale.empty() || int(m_waiting.size()) < m_wanted; });
            std::vector<SHelper> stale = std::move(m_stale);
            m_stale.clear();
            const QByteArray program = m_program;
            const bool more = int(m_waiting.size()) < m_wanted;
            lock.unlock();
            for (SHelper& h : stale)
                discard(h);
            SHelper helper;
            const bool started = more && start(program, {}, &helper);
            lock.lock();
            if (started && program == m_program)
                m_waiting.push_back(std::move(helper));
            else if (started)
                m_stale.push_back(std::move(helper));
            else if (more)
                m_wake.wait(lock); // none can be started now: the next decode tries again
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_thread = false;
    QByteArray m_program;
    int m_wanted = 0;
    std::vector<SHelper> m_waiting, m_stale;
};

std::atomic<int> s_decoding{0};

// What a helper said and how it ended.
struct SOutcome {
    bool taken = false;     // a helper started ahead said it has its request
    bool overran = false;   // it was killed for its time
    bool described = false; // a picture was described
    bool nothing = false;   // the library gave no picture
    bool follow = false;    // the pixels follow the description on the helper's output
    std::string early;      // those of them read with the description
    bool cut = false;       // its output ended before they all came
    Clock::time_point start;
    double allowed = 0.0;   // the seconds it was given
    int status = 0;         // its end as waitpid tells it
    std::string description;
};

void end(SHelper& helper, int* status);

// Reads the helper's records until it ends or overruns its time, then waits for its end; one whose pixels
// follow the picture's description on its output is left running after the description.
SOutcome follow(SHelper& helper, bool ahead, MessageHandler onMessage) {
    SOutcome o;
    const double test = s_baseSecondsForTest.load();
    o.allowed = test > 0.0 ? test : kBaseSeconds;
    o.start = Clock::now();
    std::string buffer;
    for (;;) {
        const double left = o.allowed - std::chrono::duration<double>(Clock::now() - o.start).count();
        if (left <= 0.0) {
            o.overran = true;
            ::kill(helper.pid, SIGKILL);
            break;
        }
        const int ready = pollOutput(helper.pid, helper.output.fd, int(std::ceil(left * 1000.0)));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        char chunk[65536];
        const ssize_t n = ::read(helper.output.fd, chunk, sizeof(chunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // the helper has ended (or closed its output)
        buffer.append(chunk, size_t(n));
        decoderwire::Kind kind;
        std::string payload;
        bool stray = false;
        while (const size_t used = decoderwire::NextRecord(buffer, &kind, &payload)) {
            buffer.erase(0, used);
            if (ahead && !o.taken) {
                // a helper started ahead says first that it has its request: anything else is not its
                // answer to this file
                stray = kind != decoderwire::kTaken;
                if (stray)
                    break;
                o.taken = true;
                continue;
            }
            size_t pos = 0;
            uint64_t a = 0, b = 0;
            if (kind == decoderwire::kClaim && decoderwire::GetNumber(payload, pos, 4, &a) &&
                decoderwire::GetNumber(payload, pos, 4, &b) && test <= 0.0)
                o.allowed = kBaseSeconds + double(a) * double(b) / 1.0e6 * kSecondsPerMegapixel;
            else if (kind == decoderwire::kMessage && decoderwire::GetNumber(payload, pos, 4, &a) &&
                     onMessage)
                onMessage(FREE_IMAGE_FORMAT(int32_t(uint32_t(a))), payload.c_str() + 4);
            else if (kind == decoderwire::kPixelsFollow) {
                o.follow = true;
            } else if (kind == decoderwire::kBitmap) {
                o.description = payload;
                o.described = true;
                if (o.follow)
                    break; // what comes after it are the pixels
            } else if (kind == decoderwire::kNothing)
                o.nothing = true;
        }
        if (stray) {
            ::kill(helper.pid, SIGKILL);
            break;
        }
        if (o.described && o.follow) {
            o.early = std::move(buffer); // the first of the pixels
            return o;
        }
    }
    o.follow = false;
    end(helper, &o.status);
    return o;
}

// Waits for the helper's end.
void end(SHelper& helper, int* status) {
    while (::waitpid(helper.pid, status, 0) < 0 && errno == EINTR) {
    }
    helper.pid = -1;
}

// The pixels that follow the description on the helper's output into the program's memory, within the
// helper's time; false when the helper ended or overran before all came.
bool readFollowing(SHelper& helper, SOutcome& o, char* into, uint64_t bytes) {
    const uint64_t early = std::min<uint64_t>(o.early.size(), bytes);
    std::memcpy(into, o.early.data(), size_t(early));
    for (uint64_t done = early; done < bytes;) {
        const double left = o.allowed - std::chrono::duration<double>(Clock::now() - o.start).count();
        if (left <= 0.0) {
            o.overran = true;
            ::kill(helper.pid, SIGKILL);
            return false;
        }
        const int ready = pollOutput(helper.pid, helper.output.fd, int(std::ceil(left * 1000.0)));
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready <= 0)
            continue;
        const ssize_t n = ::read(helper.output.fd, into + done, size_t(bytes - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            o.cut = true; // the helper ended before all came
            return false;
        }
        done += uint64_t(n);
    }
    return true;
}

// After the pixels that followed, the helper's end: its output is read to its end (anything more is not
// looked at) within its time, else it is ended.
void endFollowing(SHelper& helper, SOutcome& o, int* status) {
    for (;;) {
        const double left = o.allowed - std::chrono::duration<double>(Clock::now() - o.start).count();
        const int ready =
            left > 0.0 ? pollOutput(helper.pid, helper.output.fd, int(std::ceil(left * 1000.0))) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        char chunk[4096];
        ssize_t n = 0;
        if (ready > 0 && ((n = ::read(helper.output.fd, chunk, sizeof(chunk))) > 0 || (n < 0 && errno == EINTR)))
            continue;
        if (ready < 0 || ready == 0) {
            o.overran = ready == 0;
            ::kill(helper.pid, SIGKILL);
        }
        break;
    }
    end(helper, status);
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

void EndAll() {
    s_ending.store(true);
    if (s_endPipe.fds[1] >= 0) {
        const int saved = errno;
        [[maybe_unused]] const ssize_t written = ::write(s_endPipe.fds[1], "e", 1);
        errno = saved;
    }
}

void Resume() {
    s_ending.store(false);
    char bytes[64];
    while (s_endPipe.fds[0] >= 0 && ::read(s_endPipe.fds[0], bytes, sizeof(bytes)) > 0) {
    }
}

bool Ending() { return s_ending.load(); }

double SetBaseSecondsForTest(double seconds) { return s_baseSecondsForTest.exchange(seconds); }

std::vector<int> HelpersAheadForTest() { return CAhead::instance().waitingForTest(); }

FIBITMAP* Decode(FREE_IMAGE_FORMAT format, QByteArray const& path, int flags, MessageHandler onMessage,
                 QString* failure, bool* helperMissing) {
    if (failure)
        failure->clear();
    if (helperMissing)
        *helperMissing = false;
    const auto fail = [failure](const QString& why) {
        if (failure)
            *failure = why;
        return nullptr;
    };
    // the program ends before the file is read: no fault of the file's
    const auto endsFirst = [&]() {
        if (helperMissing)
            *helperMissing = true;
        return fail(
            tr(QT_TRANSLATE_NOOP("CLoadThread", "Das Programm wird beendet; die Datei wurde nicht gelesen.")));
    };
    if (Ending())
        return endsFirst();
    const QString helperPath = HelperPath();
    const QByteArray program = QFile::encodeName(helperPath);
    bool ownHelper = false;
    {
        const std::lock_guard<std::mutex> lock(s_helperMutex);
        ownHelper = helperForTest()->isEmpty();
    }
    // what the size check allows a decode, and room for the helper's own code
    const double memory = CImageLoader::AvailableMemory() + 1024.0 * 1024.0 * 1024.0;
    const uint64_t limit = uint64_t(std::min(memory, 9.0e18));

    struct Decoding {
        int now = ++s_decoding;
        ~Decoding() { --s_decoding; }
    } decoding;
    // a helper started ahead of this file, when one waits; it must say it has the request, else (it ended
    // in the meantime, or is not one that waits) the file gets a helper of its own. Programs a test puts in
    // the helper's place run for each file.
    SHelper helper;
    SOutcome outcome;
    bool done = false;
    if (ownHelper && CAhead::instance().take(program, decoding.now, &helper)) {
        decoderwire::SRequest request;
        request.path = path.toStdString();
        request.format = int32_t(format);
        request.flags = flags;
        request.memoryLimit = limit;
        const std::string record = decoderwire::Record(decoderwire::kRequest, decoderwire::Request(request));
        size_t sent = 0;
        while (sent < record.size()) {
            const ssize_t n = ::send(helper.request.fd, record.data() + sent, record.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            sent += size_t(n);
        }
        if (sent == record.size()) {
            outcome = follow(helper, true, onMessage);
            done = outcome.taken;
        } else {
            discard(helper);
        }
    }
    if (!done) {
        helper = SHelper();
        const QByteArray type = QByteArray::number(int(format)), options = QByteArray::number(flags);
        if (!start(program, {path, type, options, QByteArray::number(qulonglong(limit))}, &helper)) {
            if (helperMissing)
                *helperMissing = true;
            return fail(
                tr(QT_TRANSLATE_NOOP("CLoadThread", "Der Bilddecoder (%1) konnte nicht gestartet werden."))
                    .arg(helperPath));
        }
        outcome = follow(helper, false, onMessage);
    }

    if (Ending()) {
        if (outcome.follow) {
            ::kill(helper.pid, SIGKILL);
            end(helper, &outcome.status);
        }
        return endsFirst();
    }
    const int status = outcome.status;
    if (outcome.overran)
        return fail(tr(QT_TRANSLATE_NOOP("CLoadThread", "Die Bildbibliothek hat länger als %1 s gebraucht."))
                        .arg(std::lround(outcome.allowed)));
    if (WIFSIGNALED(status))
        return fail(
            tr(QT_TRANSLATE_NOOP("CLoadThread",
                                 "Die Bildbibliothek ist bei dieser Datei stehen geblieben (Signal %1)."))
                .arg(WTERMSIG(status)));
    if (outcome.nothing && WEXITSTATUS(status) == 0)
        return nullptr; // the library gave no bitmap: the caller reports it as a failed decode
    if (!outcome.described || WEXITSTATUS(status) != 0)
        return fail(
            tr(QT_TRANSLATE_NOOP("CLoadThread",
                                 "Die Bildbibliothek hat bei dieser Datei aufgegeben (Rückgabewert %1)."))
                .arg(WEXITSTATUS(status)));
    const QString wrongSize =
        tr(QT_TRANSLATE_NOOP("CLoadThread", "Die Bildbibliothek hat ein Bild in falscher Größe geliefert."));
    uint64_t bytes = 0, at = 0;
    if (outcome.follow) {
        // the pixels come on the helper's output; then it ends
        FIBITMAP* bitmap = nullptr;
        if (decoderwire::PixelBytes(outcome.description, &bytes, &at))
            bitmap = decoderwire::Build(outcome.description, bytes, [&helper, &outcome](char* into, uint64_t n) {
                return readFollowing(helper, outcome, into, n);
            });
        int ended = 0;
        if (bitmap) {
            helper.request.reset(); // the helper may release its pixels now: all of them are here
            endFollowing(helper, outcome, &ended);
        } else {
            if (!outcome.cut)
                ::kill(helper.pid, SIGKILL); // nothing more of it is read
            end(helper, &ended);
        }
        if (bitmap && WIFEXITED(ended) && WEXITSTATUS(ended) == 0)
            return bitmap;
        if (bitmap)
            FreeImage_Unload(bitmap);
        if (!bitmap && Ending())
            return endsFirst();
        if (outcome.overran)
            return fail(
                tr(QT_TRANSLATE_NOOP("CLoadThread", "Die Bildbibliothek hat länger als %1 s gebraucht."))
                    .arg(std::lround(outcome.allowed)));
        // it ended of itself (it was not stopped here)
        if ((bitmap || outcome.cut) && WIFSIGNALED(ended))
            return fail(
                tr(QT_TRANSLATE_NOOP("CLoadThread",
                                     "Die Bildbibliothek ist bei dieser Datei stehen geblieben (Signal %1)."))
                    .arg(WTERMSIG(ended)));
        if ((bitmap || outcome.cut) && WIFEXITED(ended) && WEXITSTATUS(ended) != 0)
            return fail(
                tr(QT_TRANSLATE_NOOP("CLoadThread",
                                     "Die Bildbibliothek hat bei dieser Datei aufgegeben (Rückgabewert %1)."))
                    .arg(WEXITSTATUS(ended)));
        return fail(wrongSize);
    }
    struct stat info {};
    if (!decoderwire::PixelBytes(outcome.description, &bytes, &at) || ::fstat(helper.shared.fd, &info) != 0 ||
        (bytes && (at > uint64_t(info.st_size) || uint64_t(info.st_size) - at < bytes)))
        return fail(wrongSize);
    FIBITMAP* bitmap = decoderwire::Build(outcome.description, helper.shared.fd, bytes);
    if (!bitmap)
        return fail(wrongSize);
    return bitmap;
}

} // namespace decodeapart
