#pragma once

#include "SimDevice.h"
#include "SimFaults.h"
#include "SimOptions.h"
#include "SimReplay.h"
#include "SimSafetyTexts.h"
#include "SimTraffic.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class SimTransport;
class SimPtyTransport;
class SimTcpTransport;
class SimUdpTransport;

/// Everything kora-sim counted, for tests to assert on.
struct SimCounters {
    SimDeviceCounters device;
    SimFaultCounters faults;
    int linesSent = 0;        ///< lines handed to the link (answers and streams)
    int discoveryAnswers = 0; ///< HLK answers
    int clientsReplaced = 0;  ///< TCP clients dropped because a new one connected
};

/// The simulated transponder on one link, driven by the Qt event loop: answers what arrives,
/// streams once a second, injects the faults its options ask for.
///
///     KoraSim sim(options);
///     sim.startSerial();          // or startTcp() / startUdp()
///     connect to sim.ptyPath() ... sim.counters().device.requests["MMSI"]
class KoraSim : public QObject {
    Q_OBJECT
public:
    explicit KoraSim(const SimOptions& options, QObject* parent = nullptr);
    ~KoraSim() override;

    bool startSerial();
    bool startTcp();
    bool startUdp();
    QString errorString() const { return m_error; }

    QString ptyPath() const;
    /// The name a client opens for the serial link: the stable link of SimOptions::serialLink
    /// when one is asked for, else the pseudo-terminal itself.
    QString serialPath() const;
    quint16 tcpPort() const;
    quint16 hlkPort() const;
    quint16 udpPort() const;
    /// Where the unit listens, as kora-sim prints it: "serial /dev/pts/5", "tcp 127.0.0.1:8080",
    /// "udp 127.0.0.1:10111".
    QString listenLine() const;

    SimCounters counters() const;
    SimDevice& device() { return m_device; }
    const SimOptions& options() const { return m_options; }

    /// Runs one second of streams now, as the timer would (tests call it instead of waiting).
    void tickNow();

    /// Changes the faults from now on (what is lost, late, never answered or refused); the
    /// counters and the random sequence go on.
    void setFaults(const SimFaultOptions& faults);
    /// Pulls the cable: the link closes at once (a serial client's port fails, a TCP client is
    /// dropped) and nothing leaves until replug(). The unit keeps its state. False when the link
    /// is already unplugged or not started.
    bool unplug();
    /// Plugs the cable back in: the serial link comes back as a new pseudo-terminal (the stable
    /// link follows it), a TCP link takes clients again. False when it could not be opened.
    bool replug();
    bool plugged() const;

signals:
    /// What reached the unit before it was cut into lines (one datagram per signal on UDP).
    void bytesReceived(const QByteArray& bytes);
    void lineReceived(const QByteArray& line);
    void lineSent(const QByteArray& line);
    void hungUp();    ///< the link was closed by the hang-up fault
    void replugged(); ///< the link is back after a hang-up or unplug()

private:
    bool attach(SimTransport* transport);
    void pointSerialLink();
    void onLine(const QByteArray& line);
    void send(const QByteArray& line);
    void onTrafficTimer();

    SimOptions m_options;
    SimDevice m_device;
    SimFaults m_faults;
    SimTraffic m_traffic;
    SimSafetyTexts m_safetyTexts;
    std::unique_ptr<SimReplay> m_replay; ///< the recorded log in place of the scenario
    SimOwnShip m_replayOwnStart;         ///< the own ship when the log starts
    QPointer<SimTransport> m_transport;
    SimPtyTransport* m_pty = nullptr;
    SimTcpTransport* m_tcp = nullptr;
    SimUdpTransport* m_udp = nullptr;
    QTimer m_secondTimer;
    QTimer m_trafficTimer;
    QString m_error;
    int m_linesSent = 0;
    bool m_hangingUp = false;
    bool m_plugged = true;
    bool m_serialLinkMade = false;
};
