#pragma once

// Helpers shared by the benchmarks: clocks, the process's resident memory, a median, and running
// the Qt event loop for a while or until something holds. Linux only (/proc, POSIX clocks).

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <time.h>
#include <vector>

namespace bench {

/// Monotonic time in nanoseconds.
inline std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// CPU time of `clock` (CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID) in nanoseconds.
inline std::int64_t cpuNs(clockid_t clock) {
    timespec t{};
    ::clock_gettime(clock, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

/// CPU time of the calling thread in nanoseconds.
inline std::int64_t threadCpuNs() {
    return cpuNs(CLOCK_THREAD_CPUTIME_ID);
}

/// VmRSS of this process in MB (0 when /proc cannot be read).
inline double rssMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0.0;
}

/// The middle value (the upper one of an even count); 0 for none.
inline double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// Runs the event loop until `done` holds or `timeoutMs` passed; returns whether `done` held.
template <class Pred> bool runEventsUntil(Pred done, int timeoutMs) {
    if (done()) return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start();
    limit.start(timeoutMs);
    loop.exec();
    return done();
}

/// Runs the event loop for `ms` milliseconds.
inline void runEventsFor(int ms) {
    runEventsUntil([] { return false; }, ms);
}

} // namespace bench
