// kora-sim: the simulated transponder as a program, for demos and tests of the whole tool.

#include "KoraSim.h"
#include "SimCommandLine.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX

// A self-pipe: the signal handler writes to end 1, and a notifier on end 0 quits the event loop.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char c = 1;
    // write() is the only call made in the handler, since it may run at any point in the program;
    // its result is ignored.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

/// SIGINT and SIGTERM end the event loop cleanly (the handler only writes to a socket pair).
void quitOnSignals(QCoreApplication& app) {
    // If the socket pair cannot be made, SIGINT and SIGTERM keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] { app.quit(); });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing.
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
}
#else
/// Elsewhere the console's Ctrl+C ends the process as it is.
void quitOnSignals(QCoreApplication&) {}
#endif

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kora-sim"));
#ifdef Q_OS_UNIX
    // Ignoring SIGPIPE lets a write to a peer that has gone away return an error instead of
    // killing the process.
    std::signal(SIGPIPE, SIG_IGN);
#endif

    const SimCommandLine cl = SimCommandLine::parse(QCoreApplication::arguments());
    if (cl.help) {
        std::fputs(qPrintable(cl.helpText), stdout);
        return 0;
    }
    if (!cl.error.isEmpty()) {
        std::fprintf(stderr, "kora-sim: %s\n%s", qPrintable(cl.error), qPrintable(cl.helpText));
        // Exit codes: 0 after help, 2 for a bad command line, 1 when the link cannot start.
        return 2;
    }

    KoraSim sim(cl.options);
    // Any link other than Serial or Tcp starts UDP.
    const bool started = cl.link == SimCommandLine::Link::Serial ? sim.startSerial()
                         : cl.link == SimCommandLine::Link::Tcp  ? sim.startTcp()
                                                                 : sim.startUdp();
    if (!started) {
        std::fprintf(stderr, "kora-sim: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    QObject::connect(&sim, &KoraSim::hungUp, &app,
                     [] { std::fputs("kora-sim: hung up as asked\n", stderr); });
    quitOnSignals(app);
    // The listen line is flushed before the event loop starts, so a process reading stdout learns
    // at once where to connect.
    std::printf("%s\n", qPrintable(sim.listenLine()));
    std::fflush(stdout);
    return app.exec();
}
