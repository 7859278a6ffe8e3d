#pragma once
// Guards a step that could block the calling thread for good (a read or a write of a named pipe): after
// the time limit the guard marks the step as failed, opens each named pipe for writing once, which lets a
// reader stuck in it see the end of the file, and holds it open for reading, taking whatever a writer
// stuck in it writes, so the test reports a failure instead of hanging. If the step still has not
// returned a while later, the process is aborted with a clear message.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace uitest {

class Watchdog {
  public:
    Watchdog(QString step, std::chrono::seconds limit, QStringList pipes = {})
        : m_step(std::move(step)), m_pipes(std::move(pipes)), m_thread([this, limit] { watch(limit); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// True when the step outlived its limit.
    bool Expired() const { return m_expired.load(); }

  private:
    void watch(std::chrono::seconds limit) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, limit, [this] { return m_done; }))
            return;
        m_expired = true;
        std::fprintf(stderr, "watchdog: \"%s\" did not finish within %lld s\n", qPrintable(m_step),
                     static_cast<long long>(limit.count()));
        // a writer that opens and closes gives a blocked reader its end of file; a reader that stays
        // lets a blocked writer open and takes what it writes. The step may open the pipe again, so it is
        // released until the step returns.
        std::vector<int> readers;
        const auto release = [&readers] {
            for (const int fd : readers)
                ::close(fd);
        };
        for (const QString& pipe : m_pipes)
            if (const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK); fd >= 0)
                readers.push_back(fd);
        for (int round = 0; round < 100; ++round) {
            for (const QString& pipe : m_pipes) {
                const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
            char taken[65536];
            for (const int fd : readers)
                while (::read(fd, taken, sizeof taken) > 0) {
                }
            if (m_wake.wait_for(lock, std::chrono::milliseconds(200), [this] { return m_done; })) {
                release();
                return;
            }
        }
        std::fprintf(stderr, "watchdog: \"%s\" still blocked; aborting\n", qPrintable(m_step));
        std::abort();
    }

    QString m_step;
    QStringList m_pipes;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_expired{false};
    std::thread m_thread; // last: starts once everything it reads is set up
};

} // namespace uitest
