/*
 * Turns SIGINT and SIGTERM into the `requested` Qt signal on the event loop. On Unix, the handler
 * writes the signal number as one byte into a socket pair; a QSocketNotifier on the other end
 * reads it and emits. Elsewhere, a flag set by the handler is polled every 200 ms. The descriptors
 * and the flag are file-scope globals because a signal handler can reach only global state. The
 * destructor restores the default handlers, then removes the watcher, then closes the pair.
 */
#include "StopSignals.h"

#include <csignal>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>
#else
#include <QTimer>
#endif

namespace {

#ifdef Q_OS_UNIX

// -1 marks the pair as not open.
int g_signalPipe[2] = {-1, -1};

// Only write() is called, which may be used in a signal handler; its result is discarded because a
// handler has nowhere to report it.
extern "C" void WriteSignalByte(int signal) {
    const char byte = char(signal);
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &byte, 1);
}

#else

volatile std::sig_atomic_t g_signalSeen = 0;

extern "C" void NoteSignal(int signal) {
    g_signalSeen = 1;
    // Some C libraries put the default handler back before calling this one.
    std::signal(signal, NoteSignal);
}

#endif

} // namespace

TStopSignals::TStopSignals(QObject* parent) : QObject(parent) {
#ifdef Q_OS_UNIX
    // On failure, no handler is installed and m_watching stays false, so IsWatching reports false
    // and the destructor does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    m_watcher = notifier;
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // One byte is read per activation, so each delivered signal leads to one emission.
        if (::read(g_signalPipe[0], &byte, 1) == 1) emit requested();
    });
    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
#else
    // Cleared before polling starts, so a flag left by an earlier object is not reported.
    g_signalSeen = 0;
    auto* poll = new QTimer(this);
    m_watcher = poll;
    poll->setInterval(200);
    // Two signals within one look count as one.
    connect(poll, &QTimer::timeout, this, [this] {
        if (!g_signalSeen) return;
        g_signalSeen = 0;
        emit requested();
    });
    poll->start();
    std::signal(SIGINT, NoteSignal);
    std::signal(SIGTERM, NoteSignal);
#endif
    m_watching = true;
}

TStopSignals::~TStopSignals() {
    // Without a successful constructor, no handler was installed, so nothing is reset.
    if (!m_watching) return;
    // Defaults come back before the descriptors are closed, so a late signal no longer reaches
    // WriteSignalByte.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    delete m_watcher; // before the descriptor it watches is closed
#ifdef Q_OS_UNIX
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    g_signalPipe[0] = g_signalPipe[1] = -1;
#endif
}
