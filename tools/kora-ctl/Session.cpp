/*
 * Runs one connection to the transponder for a command-line tool and hands back an exit code.
 * SelectTarget copies the target into the controller's link fields. RunSession builds the
 * controller, connects, and spins the Qt event loop. Handlers on the controller's signals share
 * local flags captured by reference (connected, attempted, ended, failure, exitCode, timedOut),
 * and these decide what happens next. Reaching state 2 runs the command's work; reaching state 0
 * quits the loop after a short delay. RunReadout is the simplest work: it prints the read-out as
 * JSON and finishes at once.
 */
#include "Session.h"

#include "JsonWriter.h"
#include "app/Controller.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {

// Every key is always present: a record whose has-flag is false is written as null instead of
// being left out, so scripts see the same key set whatever the read-out contained.
std::string resultJson(const TKoraController& ctl) {
    std::string out;
    JsonWriter json(out);
    const TReadoutAnswers& a = ctl.Answers;
    json.beginObject();
    json.key("DeviceType");
    json.text(std::string_view(enumName(ctl.DeviceType)));
    json.field("LAN", ctl.DeviceLAN);
    // Generic lambda, so each record type reaches its own JsonWriter::write overload.
    const auto optional = [&json](std::string_view key, bool has, const auto& record) {
        json.key(key);
        if (has)
            json.write(record);
        else
            json.null();
    };
    optional("Version", a.hasVersion, a.Version);
    optional("ProdDate", a.hasProdDate, a.ProdDate);
    optional("ModuleVersion", a.hasModuleVersion, a.ModuleVersion);
    optional("MMSI", a.hasMMSI, a.MMSI);
    optional("SSD", a.hasSSD, a.SSD);
    optional("VSD", a.hasVSD, a.VSD);
    json.field("syInterf_KORA", ctl.syInterf_KORA);
    json.endObject();
    out += '\n';
    return out;
}

// Converted to UTF-8 first, so non-ASCII text reaches stderr as UTF-8 bytes.
void printErr(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
}

} // namespace

void SelectTarget(TKoraController& ctl, const TReadoutTarget& target) {
    switch (target.kind) {
    case TReadoutTarget::Kind::Serial:
        ctl.UsbSelected = true;
        ctl.ComPortDevice = target.address;
        break;
    case TReadoutTarget::Kind::Tcp:
        ctl.UsbSelected = false;
        ctl.HostText = target.address;
        ctl.PortValue = target.port > 0 ? target.port : 8080;
        break;
    case TReadoutTarget::Kind::Udp:
        ctl.UsbSelected = false;
        // A UDP link also puts the host in NINA_IPs. PortValue is fixed here; a send port given on
        // the command line reaches the controller through TControllerOptions in RunSession
        // instead.
        ctl.NINA_IPs << target.address;
        ctl.HostText = target.address;
        ctl.PortValue = 10110;
        break;
    }
}

int RunSession(const TReadoutTarget& target, const TSessionWork& work,
               const std::function<void(TKoraController&)>& start) {
    TControllerOptions options;
    // The options go to the constructor, so they must be complete before the controller exists;
    // the send port is overridden only for a UDP link with a port above 0.
    options.udpListenPort = quint16(target.udpListenPort);
    if (target.kind == TReadoutTarget::Kind::Udp && target.port > 0)
        options.udpSendPort = quint16(target.port);
    TKoraController ctl(options);
    // Runs before any signal handler below is connected and before ConnectClicked, so the hook can
    // attach to the controller's signals and see every line from the first.
    if (start) start(ctl);

    QString failure;
    bool connected = false;
    bool attempted = false;
    bool ended = false;
    int exitCode = 1;

    if (target.log) {
        QObject::connect(&ctl, &TKoraController::connectionLog, [](const QString& l) {
            printErr("log: " + QString(l).replace("\r", "\\r").replace("\n", "\\n"));
        });
        QObject::connect(&ctl, &TKoraController::adminTerminalLine,
                         [](const QString& l) { printErr("terminal: " + l); });
    }
    // A popup's text is kept as the failure when it is titled "Error!" or arrives before the link
    // is up. It is printed only when the exit code is not 0.
    QObject::connect(&ctl, &TKoraController::popup, [&](const QString& title, const QString& text) {
        if (title == "Error!" || !connected) failure = text;
    });
    bool timedOut = false;
    QTimer timeout;
    timeout.setSingleShot(true);
    // The time-out only sets a flag and quits the loop; RunSession then returns 2, whatever
    // exitCode holds.
    QObject::connect(&timeout, &QTimer::timeout, qApp, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QObject::connect(&ctl, &TKoraController::connectionStateChanged, [&](int state) {
        // Ignores state changes that Start, SetPageShown or SelectTarget may emit before the
        // connection is requested.
        if (!attempted) return;
        // Only the first state 2 runs the work; `connected` stays true, so a later state 2 does
        // not run it again.
        if (state == 2 && !connected) {
            connected = true;
            if (!target.timeoutCoversWork) timeout.stop();
            // The done callback holds references to ctl and exitCode, which live only until
            // RunSession returns, so work must call it while the event loop is running.
            work(ctl, [&ctl, &exitCode](int code) {
                exitCode = code;
                // A link that is gone has nothing to hand back (and connecting again is no
                // goodbye): the disconnected state ends the session.
                if (!ctl.KORA_Connected) return;
                // The command has what it wants: hand the transponder back.
                ctl.Sequencer().Stop();
                // Called while connected; the session ends only when the controller later reports
                // state 0 to the handler below.
                ctl.ConnectClicked();
            });
            return;
        }
        // State 0 ends the session whether or not work ran. Without a connection, exitCode is
        // still 1, and a failure message is made when no popup gave one.
        if (state == 0) {
            ended = true;
            if (!connected && failure.isEmpty())
                failure = "Connection closed before the read-out completed.";
            // Let the goodbye steps and the last writes leave before quitting.
            QTimer::singleShot(200, qApp, [] { QCoreApplication::quit(); });
        }
    });

    // Order matters: the controller is started and the Connection page shown before the link is
    // chosen, and `attempted` is set only just before the connect request.
    ctl.Start();
    ctl.SetPageShown({TMainPage::Connection});
    SelectTarget(ctl, target);
    attempted = true;
    ctl.ConnectClicked();
    // When nothing is connecting and no disconnect was seen, the event loop would wait only for
    // the time-out; returning 1 here skips it.
    if (!ctl.bConnecting && !ended) {
        // The controller found nothing to connect to (no host, or no port) and said nothing.
        printErr("kora-ctl: the connection did not start: a host and a usable port are needed.");
        return 1;
    }

    // The timer is skipped only when the link came up inside ConnectClicked and the time-out does
    // not cover the work; otherwise, for example, the default 120 s gives 120000 ms.
    if (!(connected && !target.timeoutCoversWork)) timeout.start(target.timeoutSeconds * 1000);
    QCoreApplication::exec();

    if (timedOut) {
        printErr(QString("kora-ctl: no result within %1 s").arg(target.timeoutSeconds));
        return 2;
    }
    // A failure is reported only when the exit code says the session did not succeed.
    if (exitCode != 0 && !failure.isEmpty()) printErr(failure);
    return exitCode;
}

int RunReadout(const TReadoutTarget& target) {
    // The work finishes synchronously: done(0) is called from within the state-2 handler, so the
    // disconnect starts immediately after the JSON is written.
    return RunSession(target, [](TKoraController& ctl, std::function<void(int)> done) {
        const std::string json = resultJson(ctl);
        // Flushed before done, so the whole line is out before the disconnect and quit.
        std::fwrite(json.data(), 1, json.size(), stdout);
        std::fflush(stdout);
        done(0);
    });
}
