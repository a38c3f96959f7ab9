#pragma once

#include "link/DiscoveryProbe.h"
#include "link/LocalInterfaces.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <string_view>

class UdpLink;

/// The generation of a Wi-Fi module found by discovery.
enum class TModuleKind { FirstGeneration, SecondGeneration };
std::string_view enumName(TModuleKind kind);

/// Finds Wi-Fi modules on the local networks. On every local interface it broadcasts the
/// first-generation probe "HLK" (answered on the probe's own socket by a datagram containing
/// "HLK-RM04") and the second-generation station request (answered to the UDP link's listener
/// with a datagram containing "PQMR,RES,NINA-ST,"). Discovery is complete when every probe has
/// finished; the hosts found are kept with the port to preset for the selected one.
///
/// Runs on the owner's thread; the probes are timers and sockets of that thread. Discovery can
/// be limited to given local addresses and switched off, so that it never broadcasts on
/// interfaces it must not touch.
class Discovery : public QObject {
    Q_OBJECT
public:
    struct Timing {
        int hlkAnswerWindowMs = 5000;    ///< how long a first-generation probe waits for answers
        int firstSendDelayMs = 100;      ///< from binding a probe socket to its first send
        int ninaStartDelayMs = 200;      ///< from the start to the first second-generation probe
        int ninaRepeats = 3;             ///< second-generation probes sent again, ...
        int ninaRepeatIntervalMs = 2000; ///< ... this far apart
        int jitterMinMs = 50;            ///< random pause before a probe starts: at least ...
        int jitterMaxMs = 99;            ///< ... and at most this
    };
    struct Ports {
        quint16 hlk = 988;    ///< first-generation probe port
        quint16 nina = 10111; ///< second-generation probe port
    };

    static constexpr int HlkPresetPort = 8080;
    static constexpr int NinaPresetPort = 10110;

    /// Discovery answers of the second generation arrive at `listener`; discovery activates it
    /// while running and releases it when complete.
    explicit Discovery(UdpLink& listener, QObject* parent = nullptr);
    ~Discovery() override;

    void setTiming(const Timing& timing) { m_timing = timing; }
    const Timing& timing() const { return m_timing; }
    void setPorts(const Ports& ports) { m_ports = ports; }
    const Ports& ports() const { return m_ports; }
    /// Where the local addresses come from (default: SystemIPv4Addresses).
    void setAddressSource(std::function<QList<TLocalAddress>()> source);
    /// Only these local addresses take part (empty list: no restriction).
    void restrictToAddresses(const QStringList& addresses) { m_allowed = addresses; }
    /// Switched off, a start finds no interface and completes at once without sending anything.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// A full rescan: forgets the hosts, lists the interfaces, starts both probes. A discovery
    /// still running is abandoned first.
    void start();
    /// Abandons a running discovery without completing it.
    void abort();

    /// Rebuilds the interface list and the task count (two probes per interface).
    void ListLocalInterfaces();
    void ScanForHLK();
    void ScanForNINA();
    /// Starts one probe; `done` runs once when it has finished.
    void ScanWithSocket(const QString& bound, const QString& host, const QByteArray& expected,
                        const QByteArray& probe, quint16 port, std::function<void()> done);
    /// Counts one probe as finished; the last one completes the discovery.
    void OnDiscoverTask_Finished();
    /// Enters a module address into the lists and selects a host.
    void AddDiscoveredHost(const QString& address, TModuleKind kind);

    bool isRunning() const { return m_running; }  ///< bDiscoveryRunning
    int tasksLeft() const { return m_tasksLeft; } ///< DiscoveryTasksLeft
    const QList<TLocalInterface>& localInterfaces() const { return m_interfaces; }
    bool hlkFound() const { return m_hlkFound; }
    bool ninaFound() const { return m_ninaFound; }
    /// The last second-generation answer reported a station address other than 0.0.0.0.
    bool stationLinkUp() const { return m_stationLinkUp; }
    const QStringList& HLK_IPs() const { return m_hlkIPs; }
    const QStringList& NINA_IPs() const { return m_ninaIPs; }
    /// The host list of the connection page, without duplicates, and its selection.
    const QStringList& hosts() const { return m_hosts; }
    QString selectedHost() const { return m_selectedHost; }
    /// The port preset for the selected host: 10110 for a second-generation module, else 8080;
    /// 0 before any host was selected.
    int presetPort() const { return m_presetPort; }
    /// The module address of the first-generation Wi-Fi page; discovery fills it when empty.
    QString moduleAddress() const { return m_moduleAddress; }
    void setModuleAddress(const QString& address) { m_moduleAddress = address; }
    /// The connection type the first-generation Wi-Fi page shows for the last module found.
    QString wifiConnectionType() const { return m_wifiConnectionType; }

    /// The port for a host text (up to its first space): 10110 when it is a second-generation
    /// module found, 8080 otherwise; 0 for an empty text (the port stays as it is).
    static int PortForHost(const QString& hostText, const QStringList& ninaIPs);
    /// The first-generation connection type text for a module address.
    static QString WiFiConnectionTypeFor(const QString& address);
    /// The station address field of a second-generation answer, or an empty text when the
    /// datagram holds no answer.
    static QString StationAddressOf(const QByteArray& datagram);
    /// The local address in the network of `host` (its first three parts), or empty.
    QString LocalAddressFor(const QString& host) const;

signals:
    /// A line for the connection log.
    void logLine(const QString& text);
    void hostFound(const QString& address, TModuleKind kind);
    /// The host list, the selection or the preset port changed.
    void hostsChanged();
    void runningChanged(bool running);
    /// The discovery is complete ("Discovery complete" was logged).
    void finished();

private:
    void datagramAtListener(const QByteArray& data, const QHostAddress& sender);
    void complete();
    int jitter() const;

    QPointer<UdpLink> m_listener;
    Timing m_timing;
    Ports m_ports;
    std::function<QList<TLocalAddress>()> m_source;
    QStringList m_allowed;
    bool m_enabled = true;

    QList<TLocalInterface> m_interfaces;
    int m_tasksLeft = 0;
    bool m_running = false;
    bool m_hlkFound = false;
    bool m_ninaFound = false;
    bool m_stationLinkUp = false;
    QStringList m_hlkIPs;
    QStringList m_ninaIPs;
    QStringList m_hosts;
    QString m_selectedHost;
    int m_presetPort = 0;
    QString m_moduleAddress;
    QString m_wifiConnectionType;
    void setRunning(bool running);
    void newRun();
    void dropRun();
    void releaseListener();

    /// Everything of the current run (probes and their pending starts); dropping a run cancels
    /// its probes, and callbacks of a dropped run are ignored by its number.
    QPointer<QObject> m_run;
    quint64 m_runId = 0;
};
