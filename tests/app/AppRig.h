#pragma once

// A controller wired to a simulated transponder on one real link (pseudo-terminal, loopback TCP
// or loopback UDP), with everything the window would show recorded for the tests to assert on.
// Every port is ephemeral, so test executables can run in parallel.

#include "KoraSim.h"
#include "SimWire.h"
#include "app/Controller.h"

#include <QByteArrayList>
#include <QElapsedTimer>
#include <QList>
#include <QNetworkProxy>
#include <QPair>
#include <QStringList>
#include <QTest>
#include <QUdpSocket>
#include <memory>

enum class LinkKind { Serial, Tcp, Udp };

inline const char* linkName(LinkKind link) {
    switch (link) {
    case LinkKind::Serial:
        return "serial";
    case LinkKind::Tcp:
        return "tcp";
    case LinkKind::Udp:
        return "udp";
    }
    return "?";
}

/// Factor for the bounded waits of the end-to-end tests. Sanitizer builds run several times
/// slower: their test registrations set KORA_TEST_SLOWDOWN (see tests/app/CMakeLists.txt).
inline int slowdown() {
    bool ok = false;
    const int factor = qEnvironmentVariableIntValue("KORA_TEST_SLOWDOWN", &ok);
    return ok && factor > 1 ? factor : 1;
}

/// A UDP port that was free a moment ago (bound to port 0, then released).
inline quint16 freeUdpPort() {
    QUdpSocket probe;
    probe.setProxy(QNetworkProxy::NoProxy);
    if (!probe.bind(QHostAddress::LocalHost, 0)) return 0;
    const quint16 port = probe.localPort();
    probe.close();
    return port;
}

/// The sentence body of a framed line: "$PQMR,SET,SAVE*hh" -> "PQMR,SET,SAVE".
inline QByteArray bodyOf(const QByteArray& line) {
    QByteArray body = line.trimmed();
    if (body.startsWith('$') || body.startsWith('!')) body.remove(0, 1);
    const qsizetype star = body.lastIndexOf('*');
    if (star >= 0) body.truncate(star);
    return body;
}

struct RigOptions {
    LinkKind link = LinkKind::Serial;
    QByteArray partNumber = "M51340";
    SimFaultOptions faults;
    std::uint32_t seed = 1;
    bool streams = true;
    /// A routing the user chose, stored in the unit before the tool connects.
    QByteArray userGpsConf;
    /// A recorded log the unit plays as its received traffic, and how fast.
    QString replayFile;
    double replaySpeed = 1.0;
    /// The controller keeps the serial port that opened in the application's settings.
    bool rememberPort = false;
};

class AppRig : public QObject {
public:
    explicit AppRig(const RigOptions& options) : m_options(options) { clock.start(); }

    /// Starts the simulated unit on its link and creates the controller pointed at it.
    bool start(QString* error) {
        SimOptions so;
        so.partNumber = m_options.partNumber;
        so.seed = m_options.seed;
        so.streams = m_options.streams;
        so.faults = m_options.faults;
        so.replayFile = m_options.replayFile;
        so.replaySpeed = m_options.replaySpeed;
        so.tcpPort = 0;
        so.hlkPort = -1;
        so.udpListenPort = 0;
        TControllerOptions co;
        co.udpListenPort = freeUdpPort();
        co.rememberPort = m_options.rememberPort;
        so.udpReplyPort = co.udpListenPort;

        sim = std::make_unique<KoraSim>(so);
        bool ok = false;
        switch (m_options.link) {
        case LinkKind::Serial:
            ok = sim->startSerial();
            break;
        case LinkKind::Tcp:
            ok = sim->startTcp();
            break;
        case LinkKind::Udp:
            ok = sim->startUdp();
            co.udpSendPort = sim->udpPort();
            break;
        }
        if (!ok) {
            if (error) *error = sim->errorString();
            return false;
        }
        if (!m_options.userGpsConf.isEmpty()) {
            const QByteArray setting = simFrame("PQMR,SET,GPSCONF," + m_options.userGpsConf);
            sim->device().handleLine(simView(setting));
        }
        connect(sim.get(), &KoraSim::lineReceived, this,
                [this](const QByteArray& line) { received << bodyOf(line); });
        connect(sim.get(), &KoraSim::hungUp, this, [this] { hangupAt = clock.elapsed(); });

        ctl = std::make_unique<TKoraController>(co);
        connect(ctl.get(), &TKoraController::connectionLog, this,
                [this](const QString& line) { log << line; });
        connect(ctl.get(), &TKoraController::connectionLogCleared, this, [this] { log.clear(); });
        connect(ctl.get(), &TKoraController::popup, this,
                [this](const QString& title, const QString& text) {
                    popups.append({title, text});
                });
        connect(ctl.get(), &TKoraController::connectionStateChanged, this, [this](int state) {
            states << state;
            stateAt << clock.elapsed();
        });

        ctl->Start();
        ctl->SetPageShown({TMainPage::Connection});
        switch (m_options.link) {
        case LinkKind::Serial:
            ctl->UsbSelected = true;
            ctl->ComPortDevice = sim->ptyPath();
            break;
        case LinkKind::Tcp:
            ctl->UsbSelected = false;
            ctl->HostText = QStringLiteral("127.0.0.1");
            ctl->PortValue = sim->tcpPort();
            break;
        case LinkKind::Udp:
            ctl->UsbSelected = false;
            ctl->NINA_IPs << QStringLiteral("127.0.0.1");
            ctl->HostText = QStringLiteral("127.0.0.1");
            ctl->PortValue = 10110;
            break;
        }
        states.clear();
        stateAt.clear();
        return true;
    }

    /// The connect switch.
    void connectNow() { ctl->ConnectClicked(); }

    bool connected() const { return states.contains(2); }
    /// The attempt is over: connected, or back in the disconnected state.
    bool ended() const { return connected() || states.contains(0); }
    bool disconnectedAfterConnect() const {
        const qsizetype at = states.indexOf(2);
        return at >= 0 && states.indexOf(0, at) > at;
    }

    int requests(const char* id) const {
        return sim->counters().device.requests.value(QString::fromLatin1(id));
    }
    /// The lines the unit received that change something (settings, debug switches), in order.
    QByteArrayList settingLines() const {
        QByteArrayList out;
        for (const QByteArray& body : received)
            if (body.startsWith("PQMR,SET,") || body.startsWith("PQMR,DEBUG,") ||
                body.startsWith("AISSD,") || body.startsWith("AIVSD,"))
                out << body;
        return out;
    }
    QString popupTexts() const {
        QStringList all;
        for (const auto& [title, text] : popups)
            all << title + ": " + text;
        return all.join(" | ");
    }

    std::unique_ptr<KoraSim> sim;
    std::unique_ptr<TKoraController> ctl; // declared after sim: destroyed first
    QStringList log;
    QList<QPair<QString, QString>> popups;
    QList<int> states;
    QList<qint64> stateAt; ///< when each state was entered, on `clock`
    QByteArrayList received;
    QElapsedTimer clock;  ///< runs from the rig's creation
    qint64 hangupAt = -1; ///< when the unit hung up, on `clock`

private:
    RigOptions m_options;
};
