/*
 * Shares the transponder's sentences: the NMEA server starts first, and every line the controller
 * receives is passed to Publish. The connection is retried on a single-shot timer after a failed
 * attempt or a lost link. SIGINT or SIGTERM sets `stopping`, which blocks further attempts, and
 * asks the controller to close. The loop quits shortly after the goodbye, or at the stop limit if
 * that comes first. The server stops after the loop returns.
 */
#include "Serve.h"

#include "StopSignals.h"
#include "app/Controller.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {

/// How long after a lost link or a failed attempt the next attempt starts.
constexpr int kRetryMs = 3000;
/// A goodbye that does not finish in this time (a link that hangs) does not keep the process.
constexpr int kStopLimitMs = 10000;

void say(const QString& text) {
    const QByteArray bytes = ("kora-ctl: " + text).toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

QString linkText(const TReadoutTarget& target) {
    switch (target.kind) {
    case TReadoutTarget::Kind::Serial:
        return QStringLiteral("serial %1").arg(target.address);
    case TReadoutTarget::Kind::Tcp:
        // A port that is not positive is shown as 8080.
        return QStringLiteral("tcp %1:%2")
            .arg(target.address)
            .arg(target.port > 0 ? target.port : 8080);
    case TReadoutTarget::Kind::Udp:
        return QStringLiteral("udp %1").arg(target.address);
    }
    return {};
}

} // namespace

// Returns 1 when the server cannot start or signals cannot be watched, otherwise 0 after the loop
// ends.
int RunServe(const TReadoutTarget& target, const TShareOptions& share) {
    TNmeaServer server;
    QString error;
    if (!server.Start(share, &error)) {
        say(error);
        return 1;
    }
    say(QStringLiteral("sharing %1 sentences on %2 port %3%4")
            .arg(ShareFilterName(share.filter))
            .arg(share.onNetwork ? QStringLiteral("all interfaces") : QStringLiteral("127.0.0.1"))
            .arg(server.TcpPort())
            .arg(share.udpHost.isEmpty() ? QString()
                                         : QStringLiteral(", and by UDP to %1:%2")
                                               .arg(share.udpHost)
                                               .arg(share.udpPort)));

    TControllerOptions options;
    options.udpListenPort = quint16(target.udpListenPort);
    // The send port is overridden only for UDP with a positive port; the listen port is always
    // taken from the target.
    if (target.kind == TReadoutTarget::Kind::Udp && target.port > 0)
        options.udpSendPort = quint16(target.port);
    TKoraController ctl(options);
    QObject::connect(&ctl, &TKoraController::lineReceived, &server, &TNmeaServer::Publish);
    if (target.log) {
        QObject::connect(&ctl, &TKoraController::connectionLog, [](const QString& l) {
            say("log: " + QString(l).replace("\r", "\\r").replace("\n", "\\n"));
        });
    }
    QObject::connect(&ctl, &TKoraController::popup, [](const QString& title, const QString& text) {
        say(title + " " + QString(text).replace("\r", " ").simplified());
    });

    ctl.Start();
    ctl.SetPageShown({TMainPage::Connection});
    SelectTarget(ctl, target);

    bool stopping = false;
    QTimer retry;
    retry.setSingleShot(true);
    retry.setInterval(kRetryMs);
    const auto attempt = [&] {
        // Nothing happens while stopping, connected or connecting; if ConnectClicked did not start
        // a connection, the next try comes in kRetryMs (3 s).
        if (stopping || ctl.KORA_Connected || ctl.bConnecting) return;
        say(QStringLiteral("connecting to %1").arg(linkText(target)));
        ctl.ConnectClicked();
        if (!ctl.bConnecting && !ctl.KORA_Connected && !stopping) retry.start();
    };
    QObject::connect(&retry, &QTimer::timeout, attempt);
    QObject::connect(&ctl, &TKoraController::connectionStateChanged, [&](int state) {
        if (stopping) return;
        // State 2 reports the link and state 0 schedules a retry; other values are ignored, as is
        // everything once stopping.
        if (state == 2) {
            say(QStringLiteral("connected to %1").arg(linkText(target)));
        } else if (state == 0) {
            say(QStringLiteral("not connected; trying again in %1 s").arg(kRetryMs / 1000));
            retry.start();
        }
    });

    int lastClients = 0;
    QObject::connect(&server, &TNmeaServer::statsChanged, [&] {
        const TShareStats s = server.Stats();
        // Prints only when the client count changes; the line counts are those at that moment.
        if (s.clients == lastClients) return;
        lastClients = s.clients;
        say(QStringLiteral("%1 client(s) connected, %2 lines shared, %3 lost by slow clients")
                .arg(s.clients)
                .arg(s.linesShared)
                .arg(s.linesLost));
    });

    // SIGINT and SIGTERM end the run on the event loop: the goodbye first, then the exit.
    TStopSignals stopSignals;
    // Exits here before any connection attempt, since attempt is only queued further down.
    if (!stopSignals.IsWatching()) {
        say(QStringLiteral("cannot watch for signals"));
        return 1;
    }
    QObject::connect(&stopSignals, &TStopSignals::requested, [&] {
        if (stopping) return;
        stopping = true;
        retry.stop();
        say(QStringLiteral("stopping: handing the transponder back"));
        // After the goodbye completes, the loop quits 200 ms later; the kStopLimitMs timer quits
        // it anyway, whichever comes first.
        ctl.RequestClose([] { QTimer::singleShot(200, qApp, [] { QCoreApplication::quit(); }); });
        QTimer::singleShot(kStopLimitMs, qApp, [] { QCoreApplication::quit(); });
    });

    // A zero timer runs the first attempt from inside the event loop.
    QTimer::singleShot(0, attempt);
    QCoreApplication::exec();
    server.Stop();
    say(QStringLiteral("stopped"));
    return 0;
}
