#include "decodeapart.h"

#include "decoderwire.h"
#include "imageloader.h"
#include "loadtext.h"

#include <QDir>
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

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using lumivo::trLoad;

namespace decodeapart {

namespace {

std::mutex s_helperMutex;
double s_baseSecondsForTest = 0.0; // under s_helperMutex
QString s_shortenedFolderForTest;   // under s_helperMutex

// A decode is given this long, and a second more for every million pixels its header claims.
constexpr double kBaseSeconds = 30.0;
constexpr double kSecondsPerMegapixel = 1.0;
// At most this many helpers wait ahead of their files.
constexpr int kMostAhead = 16;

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

// The reads of the calling thread answer to this call-off (CCallOff::CWithin), if any.
thread_local const CCallOff* t_callOff = nullptr;

// Why the calling thread's reads stop now: the program's end, their call-off, or nothing (Fault::None).
Fault stopping() {
    if (s_ending.load())
        return Fault::Ending;
    if (t_callOff && t_callOff->Ended())
        return Fault::CalledOff;
    return Fault::None;
}

#if !defined(__SANITIZE_ADDRESS__)
// glibc's library of heap checks (which makes MALLOC_CHECK_ work), where this system has it: beside the C
// library the program runs with, as glibc installs it. Empty where it is not there (an older or another C
// library): preloaded there, every start of the helper would print the loader's error.
const std::string& mallocDebugLibrary() {
    static const std::string path = [] {
        Dl_info info{};
        if (!::dladdr(reinterpret_cast<void*>(&::getpid), &info) || !info.dli_fname)
            return std::string();
        const std::string libc = info.dli_fname;
        const size_t slash = libc.rfind('/');
        const std::string candidate =
            (slash == std::string::npos ? std::string() : libc.substr(0, slash + 1)) +
            "libc_malloc_debug.so.0";
        return slash != std::string::npos && ::access(candidate.c_str(), R_OK) == 0 ? candidate
                                                                                    : std::string();
    }();
    return path;
}
#endif

// The program's environment, and glibc's heap checks for the helper where the system has them: an overflow
// of the library that would not crash at once (a row unpacked past its buffer) ends the helper at the next
// release of that memory rather than handing back a wrong picture. AddressSanitizer, which must come first,
// checks the sanitized build's helper itself. glibc's own tunable asks for large pages for the blocks it
// maps apart (a decoded picture's pixels above all), which fill in far faster than small ones where the
// system gives them on request.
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
    if (!mallocDebugLibrary().empty())
        out.push_back("LD_PRELOAD=" + mallocDebugLibrary());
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
// the helpers that served the last decodes of the calling thread, each with whether it was started ahead
// (HelpersOfThreadForTest): a thread that lives long, as the window's, keeps no more than these
constexpr size_t kHelpersKept = 8;
thread_local std::vector<std::pair<int, bool>> t_helpers;

void served(int pid, bool ahead) {
    if (t_helpers.size() >= kHelpersKept)
        t_helpers.erase(t_helpers.begin());
    t_helpers.emplace_back(pid, ahead);
}

// What a helper said and how it ended.
struct SOutcome {
    decoderwire::SHelperSaid said;
    bool pixelsFollow = false; // the pixels follow the description on the helper's output, still running
    bool overran = false;      // it was killed for its time
    bool killed = false;       // the program killed it
    bool cut = false;          // its output ended before all the pixels came
    Fault stoppedBy = Fault::None; // the program's end or the reader's call-off killed it (Ending, CalledOff)
    Clock::time_point start;
    double allowed = 0.0; // the seconds it was given
    int status = 0;       // its end as waitpid tells it
};

std::atomic<StopHook> s_stopHookForTest{nullptr};

// Waits up to the time for the helper's output, as poll does. When the program ends or the thread's reads
// are called off meanwhile, the helper is killed, the outcome keeps why (so that a termination declined
// at once after does not make a file the program killed a crashed one), and -1 comes with errno
// ECANCELED; a wake for nothing comes as an interrupted wait.
int pollOutput(SOutcome& o, pid_t helper, int fd, int milliseconds) {
    // a descriptor below 0 is passed over by poll
    pollfd waits[3] = {{fd, POLLIN, 0},
                       {s_endPipe.fds[0], POLLIN, 0},
                       {t_callOff ? t_callOff->WakeDescriptor() : -1, POLLIN, 0}};
    const int ready = ::poll(waits, 3, milliseconds);
    if (const Fault halt = stopping(); halt != Fault::None) {
        ::kill(helper, SIGKILL);
        o.stoppedBy = halt;
        if (const StopHook hook = s_stopHookForTest.load())
            hook(halt);
        errno = ECANCELED;
        return -1;
    }
    if (ready > 0 && waits[0].revents == 0) {
        errno = EINTR;
        return -1;
    }
    return ready;
}

double secondsLeft(const SOutcome& o) {
    return o.allowed - std::chrono::duration<double>(Clock::now() - o.start).count();
}

// The milliseconds poll waits for the seconds left: at most a minute at a time, so that the time of a huge
// claim (a second for every million pixels) fits its int; the caller asks again.
int pollMillis(double left) { return int(std::ceil(std::clamp(left, 0.0, 60.0) * 1000.0)); }

void stop(SHelper& helper, SOutcome& o) {
    ::kill(helper.pid, SIGKILL);
    o.killed = true;
}

// Waits for the helper's end within its time: one that still runs then (its output closed, or kept open by
// a process of its own) is killed.
void end(SHelper& helper, SOutcome& o, int* status) {
    // the process's descriptor tells of its end to poll (where the system has one)
    const Descriptor ending(int(::syscall(SYS_pidfd_open, helper.pid, 0)));
    for (;;) {
        const pid_t ended = ::waitpid(helper.pid, status, WNOHANG);
        if (ended < 0 && errno == EINTR)
            continue;
        if (ended != 0)
            break;
        const double left = secondsLeft(o);
        if (left <= 0.0) {
            if (!o.killed)
                o.overran = true; // it was left running for its time
            stop(helper, o);
            while (::waitpid(helper.pid, status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        pollfd wait = {ending.fd, POLLIN, 0};
        if (ending.fd < 0 || ::poll(&wait, 1, pollMillis(left)) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp(pollMillis(left), 1, 10)));
    }
    helper.pid = -1;
}

// Reads the helper's records until it ends or overruns its time, then waits for its end; one whose pixels
// follow the picture's description on its output is left running after the description.
SOutcome follow(SHelper& helper, bool ahead, MessageHandler onMessage, double test) {
    SOutcome o;
    o.said = decoderwire::SHelperSaid(ahead, onMessage);
    o.allowed = test > 0.0 ? test : kBaseSeconds;
    o.start = Clock::now();
    for (;;) {
        const double left = secondsLeft(o);
        if (left <= 0.0) {
            o.overran = true;
            stop(helper, o);
            break;
        }
        const int ready = pollOutput(o, helper.pid, helper.output.fd, pollMillis(left));
        if (ready < 0 && errno != EINTR) {
            stop(helper, o); // its output cannot be watched: it is not waited for
            break;
        }
        if (ready <= 0)
            continue;
        char chunk[65536];
        const ssize_t n = ::read(helper.output.fd, chunk, sizeof(chunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // the helper has ended (or closed its output)
        if (!o.said.Read(chunk, size_t(n))) {
            stop(helper, o); // nothing more of it is heard
            break;
        }
        if (o.said.claimed && test <= 0.0)
            o.allowed = kBaseSeconds + double(o.said.width) * double(o.said.height) / 1.0e6 * kSecondsPerMegapixel;
        if (o.said.PixelsNow()) {
            o.pixelsFollow = true;
            return o;
        }
    }
    end(helper, o, &o.status);
    return o;
}

// The pixels that follow the description on the helper's output into the program's memory, within the
// helper's time; false when the helper ended or overran before all came.
bool readFollowing(SHelper& helper, SOutcome& o, char* into, uint64_t bytes) {
    const std::string& early = o.said.early;
    const uint64_t first = std::min<uint64_t>(early.size(), bytes);
    std::memcpy(into, early.data(), size_t(first));
    for (uint64_t done = first; done < bytes;) {
        const double left = secondsLeft(o);
        if (left <= 0.0) {
            o.overran = true;
            stop(helper, o);
            return false;
        }
        const int ready = pollOutput(o, helper.pid, helper.output.fd, pollMillis(left));
        if (ready < 0 && errno != EINTR) {
            stop(helper, o);
            return false;
        }
        if (ready <= 0)
            continue;
        const ssize_t n = ::read(helper.output.fd, into + done, size_t(bytes - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            o.cut = true; // the helper ended (or closed its output) before all came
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
        const double left = secondsLeft(o);
        const int ready = left > 0.0 ? pollOutput(o, helper.pid, helper.output.fd, pollMillis(left)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0 && left > 0.0)
            continue; // a minute of its time gone: the rest is waited for
        char chunk[4096];
        ssize_t n = 0;
        if (ready > 0 && ((n = ::read(helper.output.fd, chunk, sizeof(chunk))) > 0 || (n < 0 && errno == EINTR)))
            continue;
        if (ready <= 0) {
            o.overran = ready == 0;
            stop(helper, o);
        }
        break;
    }
    end(helper, o, status);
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

CCallOff::CCallOff() : m_iWake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

CCallOff::~CCallOff() {
    if (m_iWake >= 0)
        ::close(m_iWake);
}

void CCallOff::End() {
    m_bEnded.store(true);
    // the count only grows: every wait after this one wakes at once too
    const uint64_t one = 1;
    if (m_iWake >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(m_iWake, &one, sizeof(one));
    }
}

bool CCallOff::Ended() const { return m_bEnded.load(); }

CCallOff::CWithin::CWithin(const CCallOff& callOff) : m_pBefore(std::exchange(t_callOff, &callOff)) {}

CCallOff::CWithin::~CWithin() { t_callOff = m_pBefore; }

double SetBaseSecondsForTest(double seconds, QString const& folder) {
    const std::lock_guard<std::mutex> lock(s_helperMutex);
    s_shortenedFolderForTest = folder.isEmpty() ? QString() : QDir::cleanPath(folder) + '/';
    return std::exchange(s_baseSecondsForTest, seconds);
}

StopHook SetStopHookForTest(StopHook hook) { return s_stopHookForTest.exchange(hook); }

std::vector<int> HelpersAheadForTest() { return CAhead::instance().waitingForTest(); }

std::vector<std::pair<int, bool>> HelpersOfThreadForTest() { return t_helpers; }

namespace {

// a termination request came before the file was read: no fault of the file's, and the photographer may yet
// keep the program
QString endsFirstText() {
    return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Das Programm sollte beendet werden; die Datei wurde "
                                                   "nicht gelesen und kann erneut geladen werden."));
}

// What a read stopped by the program's end or by its reader's call-off says (stopping).
QString stoppedText(Fault halt) {
    return halt == Fault::Ending
               ? endsFirstText()
               : trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Das Lesen der Datei wurde abgebrochen."));
}

} // namespace

Fault Stopping(QString* text) {
    const Fault halt = stopping();
    if (text)
        *text = halt == Fault::None ? QString() : stoppedText(halt);
    return halt;
}

namespace {

// Why a read whose helper has ended stops here: the program's end or the call-off that killed its helper,
// else one that came since (Fault::None: neither).
Fault stoppedNow(const SOutcome& outcome) {
    return outcome.stoppedBy != Fault::None ? outcome.stoppedBy : stopping();
}

// What the size check allows a decode, and room for the helper's own code.
uint64_t memoryLimit() {
    const double memory = CImageLoader::AvailableMemory() + 1024.0 * 1024.0 * 1024.0;
    return uint64_t(std::min(memory, 9.0e18));
}

// Hands the request to a helper and follows what it says until it ends, or until the pixels it sends after
// the picture's description begin: a helper started ahead of this file, when one waits (it must say it has
// the request, else, having ended in the meantime or being none that waits, the file gets a helper of its
// own). Programs a test puts in the helper's place run for each file. False when no helper could be started.
bool ask(FREE_IMAGE_FORMAT format, QByteArray const& path, int flags, uint64_t limit, MessageHandler onMessage,
         int decoding, SHelper& helper, SOutcome& outcome) {
    const QByteArray program = QFile::encodeName(HelperPath());
    bool ownHelper = false;
    double testSeconds = 0.0; // the program's own time
    {
        const std::lock_guard<std::mutex> lock(s_helperMutex);
        ownHelper = helperForTest()->isEmpty();
        if (s_shortenedFolderForTest.isEmpty() ||
            QDir::cleanPath(QFile::decodeName(path)).startsWith(s_shortenedFolderForTest))
            testSeconds = s_baseSecondsForTest;
    }
    if (ownHelper && CAhead::instance().take(program, decoding, &helper)) {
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
            const int pid = helper.pid;
            outcome = follow(helper, true, onMessage, testSeconds);
            if (outcome.said.taken) {
                served(pid, true);
                return true;
            }
        } else {
            discard(helper);
        }
    }
    helper = SHelper();
    const QByteArray type = QByteArray::number(int(format)), options = QByteArray::number(flags);
    if (!start(program, {path, type, options, QByteArray::number(qulonglong(limit))}, &helper))
        return false;
    served(helper.pid, false);
    outcome = follow(helper, false, onMessage, testSeconds);
    return true;
}

// Counts a decode (or a question of a file's format) while it lives: as many helpers wait ahead of their
// files as have run at once.
struct SDecoding {
    int now = ++s_decoding;
    ~SDecoding() { --s_decoding; }
    SDecoding() = default;
    SDecoding(const SDecoding&) = delete;
    SDecoding& operator=(const SDecoding&) = delete;
};

QString unreadableText() {
    return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Der Bilddecoder hat unlesbare Daten geschickt."));
}

// Why a helper gave no picture or no answer, told by how it ended.
Fault endedCause(const SOutcome& outcome, int status, QString* why) {
    // once the picture's description came the library's work was done: what keeps the helper then is its own
    if (outcome.overran && outcome.said.described) {
        *why = trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Der Bilddecoder ist hängen geblieben, nachdem er "
                                                       "begonnen hatte, das Bild zu schicken, und wurde nach "
                                                       "%1 s angehalten."))
                   .arg(std::lround(outcome.allowed));
        return Fault::Stalled;
    }
    // a slow machine (busy, or swapping) stops a helper as a file that makes the library loop does
    if (outcome.overran) {
        *why =
            trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bildbibliothek hat für diese Datei länger als %1 s "
                                                    "gebraucht und wurde angehalten. Die Datei ist "
                                                    "vielleicht beschädigt."))
                .arg(std::lround(outcome.allowed));
        return Fault::Overran;
    }
    if (outcome.said.garbled) {
        *why = unreadableText();
        return Fault::File;
    }
    const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // a signal that ends a process from outside, which the program did not send: the system short of
    // memory or a user ended it, the file may well be sound
    if (!outcome.killed && (signal == SIGKILL || signal == SIGTERM || signal == SIGINT || signal == SIGHUP)) {
        *why = trLoad(QT_TRANSLATE_NOOP("CLoadThread",
                                        "Der Bilddecoder wurde beendet, bevor er mit dieser Datei fertig war "
                                        "(Signal %1), etwa weil der Arbeitsspeicher knapp wurde."))
                   .arg(signal);
        return Fault::EndedOutside;
    }
    if (signal) {
        *why = trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Die Bildbibliothek ist bei dieser Datei abgestürzt "
                                                       "(Signal %1)."))
                   .arg(signal);
        return Fault::File;
    }
    *why = trLoad(QT_TRANSLATE_NOOP("CLoadThread",
                                    "Die Bildbibliothek hat bei dieser Datei aufgegeben (Rückgabewert %1)."))
               .arg(WEXITSTATUS(status));
    return Fault::File;
}

QString helperMissingText() {
    return trLoad(QT_TRANSLATE_NOOP("CLoadThread", "Der Bilddecoder (%1) konnte nicht gestartet werden."))
        .arg(HelperPath());
}

// Where a caller hears why a helper gave nothing (each part when given): cleared first.
struct SFailureOut {
    SFailureOut(QString* failure, Fault* fault) : failure(failure), fault(fault) { set(Fault::None, QString()); }
    void set(Fault kind, const QString& why) const {
        if (failure)
            *failure = why;
        if (fault)
            *fault = kind;
    }
    QString* failure;
    Fault* fault;
};

} // namespace

FREE_IMAGE_FORMAT FileType(QByteArray const& path, QString* failure, Fault* fault) {
    const SFailureOut out(failure, fault);
    const auto fail = [&out](Fault kind, const QString& why) {
        out.set(kind, why);
        return FIF_UNKNOWN;
    };
    if (const Fault halt = stopping(); halt != Fault::None)
        return fail(halt, stoppedText(halt));
    const SDecoding decoding;
    SHelper helper;
    SOutcome outcome;
    if (!ask(FIF_UNKNOWN, path, 0, memoryLimit(), nullptr, decoding.now, helper, outcome))
        return fail(Fault::HelperMissing, helperMissingText());
    if (outcome.pixelsFollow) {
        stop(helper, outcome); // no helper sends pixels for this
        end(helper, outcome, &outcome.status);
    }
    if (const Fault halt = stoppedNow(outcome); halt != Fault::None)
        return fail(halt, stoppedText(halt));
    const int status = outcome.status;
    const bool whole =
        !outcome.overran && !outcome.said.garbled && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (outcome.said.typed && whole)
        return outcome.said.type;
    if (outcome.said.noMemory && whole)
        return fail(Fault::Memory, lumivo::NoMemoryText());
    QString why;
    const Fault kind = endedCause(outcome, status, &why);
    return fail(kind, why);
}

FIBITMAP* Decode(FREE_IMAGE_FORMAT format, QByteArray const& path, int flags, MessageHandler onMessage,
                 QString* failure, Fault* fault) {
    const SFailureOut out(failure, fault);
    const auto fail = [&out](Fault kind, const QString& why) {
        out.set(kind, why);
        return nullptr;
    };
    // the program ends, or the reader calls its reads off, before the file is read: no fault of the file's
    const auto stopped = [&fail](Fault halt) { return fail(halt, stoppedText(halt)); };
    if (const Fault halt = stopping(); halt != Fault::None)
        return stopped(halt);
    const uint64_t limit = memoryLimit();
    const SDecoding decoding;
    SHelper helper;
    SOutcome outcome;
    if (!ask(format, path, flags, limit, onMessage, decoding.now, helper, outcome))
        return fail(Fault::HelperMissing, helperMissingText());

    if (const Fault halt = stoppedNow(outcome); halt != Fault::None) {
        if (outcome.pixelsFollow) {
            ::kill(helper.pid, SIGKILL);
            end(helper, outcome, &outcome.status);
        }
        return stopped(halt);
    }
    const QString unreadable = unreadableText();
    const auto ended = [&outcome, &fail](int status) {
        QString why;
        const Fault kind = endedCause(outcome, status, &why);
        return fail(kind, why);
    };
    const int status = outcome.status;
    if (outcome.overran || outcome.said.garbled || WIFSIGNALED(status))
        return ended(status);
    if (outcome.said.noMemory && WEXITSTATUS(status) == 0)
        return fail(Fault::Memory, lumivo::NoMemoryText());
    if (outcome.said.nothing && WEXITSTATUS(status) == 0)
        return fail(Fault::NoPicture,
                    trLoad(QT_TRANSLATE_NOOP("CLoadThread",
                                             "Die Bildbibliothek hat in dieser Datei kein Bild gefunden.")));
    if (!outcome.said.described || WEXITSTATUS(status) != 0)
        return ended(status);
    const QString wrongSize = trLoad(
        QT_TRANSLATE_NOOP("CLoadThread", "Die Bildbibliothek hat ein Bild in falscher Größe geliefert."));
    // a description the program cannot build a bitmap of, told by what failed
    const auto refused = [&](decoderwire::Refusal refusal) {
        if (refusal == decoderwire::Refusal::Description)
            return fail(Fault::File, unreadable);
        if (refusal == decoderwire::Refusal::Memory)
            return fail(Fault::Memory,
                        trLoad(QT_TRANSLATE_NOOP("CLoadThread",
                                                 "Bild ist zu groß für den verfügbaren Arbeitsspeicher")));
        return fail(Fault::File, wrongSize);
    };
    decoderwire::Refusal refusal = decoderwire::Refusal::Layout;
    // no picture a helper gives is larger than the memory it was allowed
    uint64_t bytes = 0, at = 0;
    const bool sized = decoderwire::PixelBytes(outcome.said.description, &bytes, &at) && bytes <= limit;
    if (outcome.pixelsFollow) {
        // the pixels come on the helper's output; then it ends
        FIBITMAP* bitmap = nullptr;
        if (sized)
            bitmap = decoderwire::Build(
                outcome.said.description, bytes,
                [&helper, &outcome](char* into, uint64_t n) {
                    return readFollowing(helper, outcome, into, n);
                },
                &refusal);
        int how = 0;
        if (bitmap) {
            helper.request.reset(); // the helper may release its pixels now: all of them are here
            endFollowing(helper, outcome, &how);
        } else {
            if (!outcome.cut)
                stop(helper, outcome); // nothing more of it is read
            end(helper, outcome, &how);
        }
        if (bitmap && WIFEXITED(how) && WEXITSTATUS(how) == 0)
            return bitmap;
        if (bitmap)
            FreeImage_Unload(bitmap);
        if (const Fault halt = stoppedNow(outcome); halt != Fault::None)
            return stopped(halt);
        // it overran, or ended of itself (it was not stopped here) by a signal or with an error
        if (outcome.overran || ((bitmap || outcome.cut) && (WIFSIGNALED(how) || WEXITSTATUS(how) != 0)))
            return ended(how);
        return refused(refusal);
    }
    struct stat info {};
    if (!sized || ::fstat(helper.shared.fd, &info) != 0 ||
        (bytes && (at > uint64_t(info.st_size) || uint64_t(info.st_size) - at < bytes)))
        return fail(Fault::File, wrongSize);
    FIBITMAP* bitmap = decoderwire::Build(outcome.said.description, helper.shared.fd, bytes, &refusal);
    return bitmap ? bitmap : refused(refusal);
}

} // namespace decodeapart
