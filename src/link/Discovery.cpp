/*
 * Discovers Wi-Fi modules by broadcasting two kinds of probe on every usable local interface and
 * collecting the senders of matching answers into host lists. start() resets the state, builds the
 * interface list and sets m_tasksLeft to two per interface. ScanForHLK and ScanForNINA then
 * schedule one DiscoveryProbe per interface each, under a shared run object; each finished probe
 * decrements the count, and the last one calls complete(). First-generation answers come back
 * through the probe's answered signal, second-generation ones through the UDP link's
 * datagramReceived. A run id, bumped whenever the run object is dropped, makes timers and
 * callbacks of an abandoned run return without effect.
 */
#include "link/Discovery.h"

#include "codec/CommandSet.h"
#include "link/UdpLink.h"

#include <QRandomGenerator>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// Sent as the first-generation probe; an answer counts when its datagram contains HlkAnswer
// anywhere.
const QByteArray HlkProbe = QByteArrayLiteral("HLK");
const QByteArray HlkAnswer = QByteArrayLiteral("HLK-RM04");
// Searched for anywhere in a listener datagram; the field right after it is read by
// StationAddressOf and compared with NoStation.
const QByteArray NINAAnswerPrefix = QByteArrayLiteral("PQMR,RES,NINA-ST,");
const QString NoStation = QStringLiteral("0.0.0.0");

/// The connection type of a first-generation module by the network part of its address.
struct TNetworkType {
    const char* networkPart;
    const char* text;
};
// Matched by exact equality with the address up to its last dot; an address matching no entry gets
// OtherNetworkText.
constexpr TNetworkType NetworkTypes[] = {
    {"192.168.16", QT_TRANSLATE_NOOP("Discovery", "Kora connected to PC, Tablet, etc.")},
};
constexpr const char* OtherNetworkText =
    QT_TRANSLATE_NOOP("Discovery", "Kora connected to Wi-Fi Hotspot");
constexpr const char* NoAddressText = QT_TRANSLATE_NOOP("Discovery", "Kora Wi-Fi not connected");

} // namespace

std::string_view enumName(TModuleKind kind) {
    switch (kind) {
    case TModuleKind::FirstGeneration:
        return "FirstGeneration";
    case TModuleKind::SecondGeneration:
        return "SecondGeneration";
    }
    // Reached only for a value outside the enumerators, which gives an empty view.
    return {};
}

Discovery::Discovery(UdpLink& listener, QObject* parent)
    : QObject(parent), m_listener(&listener), m_source(&SystemIPv4Addresses) {
    // Second-generation answers arrive here for as long as the object lives; datagramAtListener
    // itself ignores them while no discovery is running.
    connect(&listener, &UdpLink::datagramReceived, this, &Discovery::datagramAtListener);
}

Discovery::~Discovery() {
    // Cancels the probes of a run still going; the listener is released only when a run had set
    // m_running after activating it.
    dropRun();
    if (m_running) releaseListener();
}

void Discovery::setAddressSource(std::function<QList<TLocalAddress>()> source) {
    m_source =
        source ? std::move(source) : std::function<QList<TLocalAddress>()>(&SystemIPv4Addresses);
}

void Discovery::start() {
    // A run still going is dropped; the listener stays active for the new one.
    dropRun();
    m_tasksLeft = 0;
    m_hosts.clear();
    m_selectedHost.clear();
    // Observers see the empty list before any new host of this run arrives.
    emit hostsChanged();
    if (m_enabled) {
        ListLocalInterfaces();
    } else {
        // With no interfaces, both scans schedule nothing, m_tasksLeft stays 0, and the run
        // completes below without a single send.
        m_interfaces.clear();
        m_tasksLeft = 0;
    }
    ScanForHLK();
    ScanForNINA();
    if (m_tasksLeft == 0) complete(); // nothing to probe: done at once
}

void Discovery::abort() {
    dropRun();
    m_tasksLeft = 0;
    // Only a run that got the listener active releases it; abort() emits neither finished() nor
    // the completion log line.
    if (m_running) {
        setRunning(false);
        releaseListener();
    }
}

void Discovery::setRunning(bool running) {
    if (m_running == running) return;
    m_running = running;
    emit runningChanged(running);
}

void Discovery::newRun() {
    // Only the first call of a run creates the holder and bumps the id; the later calls from
    // ScanForNINA and ScanWithSocket reuse them, so every callback captured in one run carries the
    // same id.
    if (m_run) return;
    ++m_runId;
    m_run = new QObject(this);
}

void Discovery::dropRun() {
    if (!m_run) return;
    // Bumping the id makes every timer lambda and done callback captured for the old run return
    // without effect, even if it still fires before deletion.
    ++m_runId;
    QObject* run = m_run;
    m_run = nullptr;
    // Probes may be inside one of their own signals right now: cancel, delete later.
    const auto probes = run->findChildren<DiscoveryProbe*>();
    for (DiscoveryProbe* probe : probes)
        probe->cancel();
    run->deleteLater();
}

void Discovery::releaseListener() {
    if (m_listener) m_listener->releaseListener();
}

void Discovery::ListLocalInterfaces() {
    QList<TLocalAddress> addresses = m_source();
    // An empty allow list means no restriction; otherwise only addresses that appear exactly in it
    // remain.
    if (!m_allowed.isEmpty()) {
        addresses.removeIf(
            [this](const TLocalAddress& a) { return !m_allowed.contains(a.address); });
    }
    m_interfaces = ::ListLocalInterfaces(addresses);
    // Each interface gets one first-generation and one second-generation probe, e.g. 3 interfaces
    // give 6 tasks.
    m_tasksLeft = 2 * static_cast<int>(m_interfaces.size());
}

void Discovery::ScanForHLK() {
    m_hlkIPs.clear();
    m_hlkFound = false;
    newRun();
    const quint64 run = m_runId;
    for (const TLocalInterface& iface : std::as_const(m_interfaces)) {
        // All first-generation probes start in parallel, each after its own random pause from
        // jitter(); the timer's context is the run holder, so a start not yet made goes away with
        // a dropped run.
        QTimer::singleShot(jitter(), m_run, [this, iface, run] {
            if (run != m_runId) return;
            ScanWithSocket(iface.address, iface.broadcast, HlkAnswer, HlkProbe, m_ports.hlk,
                           [this, run] {
                               if (run == m_runId) OnDiscoverTask_Finished();
                           });
        });
    }
}

void Discovery::ScanForNINA() {
    // No interface means no task was counted, so nothing is finished here and the listener is
    // never activated.
    if (m_interfaces.isEmpty()) {
        m_ninaIPs.clear();
        m_ninaFound = false;
        return;
    }
    QString error = tr("no listener");
    if (!m_listener || !m_listener->activateListener(&error)) {
        emit logLine(tr("NINA Discover failed, UDP Listener cannot activate!\rError Message: %1")
                         .arg(error));
        setRunning(false); // no answer can arrive
        // Counts the second-generation half of the tasks as done at once, so the first-generation
        // probes alone decide when the discovery completes.
        for (qsizetype i = 0; i < m_interfaces.size(); ++i)
            OnDiscoverTask_Finished();
        return;
    }
    m_ninaIPs.clear();
    m_ninaFound = false;
    setRunning(true);
    newRun();
    const quint64 run = m_runId;
    const QByteArray probe = NinaDiscoveryProbe();
    // Starts are staggered: the first after ninaStartDelayMs, each later one a random jitter after
    // the one before, e.g. 200, then about 275, then about 350 ms.
    int delay = m_timing.ninaStartDelayMs;
    for (const TLocalInterface& iface : std::as_const(m_interfaces)) {
        QTimer::singleShot(delay, m_run, [this, iface, probe, run] {
            if (run != m_runId) return;
            // An empty expected text makes the probe repeat its request instead of listening,
            // since these answers go to the listener.
            ScanWithSocket(iface.address, iface.broadcast, QByteArray(), probe, m_ports.nina,
                           [this, run] {
                               if (run == m_runId) OnDiscoverTask_Finished();
                           });
        });
        delay += jitter();
    }
}

void Discovery::ScanWithSocket(const QString& bound, const QString& host,
                               const QByteArray& expected, const QByteArray& probe, quint16 port,
                               std::function<void()> done) {
    TProbeTask task;
    task.bound = bound;
    task.host = host;
    task.expected = expected;
    task.probe = probe;
    task.port = port;
    task.firstSendDelayMs = m_timing.firstSendDelayMs;
    // Both probe kinds get every timing field; DiscoveryProbe uses the answer window only with an
    // expected text and the repeat fields only without one.
    task.answerWindowMs = m_timing.hlkAnswerWindowMs;
    task.repeats = m_timing.ninaRepeats;
    task.repeatIntervalMs = m_timing.ninaRepeatIntervalMs;

    // Inside a scan the run already exists, so this keeps the id; a call outside a scan creates a
    // fresh run.
    newRun();
    const quint64 run = m_runId;
    auto* probeTask = new DiscoveryProbe(std::move(task), m_run);
    // Only probes with an expected text emit answered, so every sender reported here is recorded
    // as a first-generation module.
    connect(probeTask, &DiscoveryProbe::answered, this, [this, run](const QString& sender) {
        if (run != m_runId) return;
        m_hlkFound = true;
        AddDiscoveredHost(sender, TModuleKind::FirstGeneration);
    });
    connect(probeTask, &DiscoveryProbe::finished, this, [probeTask, done = std::move(done)] {
        // Deleted later because finished() is emitted from inside the probe; done runs at most
        // once, as finish() emits once and cancel() emits nothing.
        probeTask->deleteLater();
        if (done) done();
    });
    probeTask->start();
}

void Discovery::OnDiscoverTask_Finished() {
    // Calls after the count reached zero, or after abort, are ignored, so complete() runs once per
    // run.
    if (m_tasksLeft <= 0) return;
    if (--m_tasksLeft == 0) complete();
}

void Discovery::complete() {
    setRunning(false);
    // Dropping the run before finished() cancels any probe still pending, and its late callbacks
    // are ignored by id.
    dropRun();
    releaseListener();
    emit logLine(tr("Discovery complete"));
    emit finished();
}

void Discovery::datagramAtListener(const QByteArray& data, const QHostAddress& sender) {
    // Datagrams outside a discovery are neither recorded nor logged.
    if (!m_running) return;
    const QString from = sender.toString();
    const QString text = QString::fromLatin1(data);
    if (data.contains(NINAAnswerPrefix)) {
        m_ninaFound = true;
        AddDiscoveredHost(from, TModuleKind::SecondGeneration);
        m_stationLinkUp = StationAddressOf(data) != NoStation;
    }
    emit logLine(tr("Data Received from %1: %2").arg(from, text));
}

void Discovery::AddDiscoveredHost(const QString& address, TModuleKind kind) {
    if (kind == TModuleKind::FirstGeneration) {
        // The lists stay free of duplicates; the module address is filled only when empty, so an
        // address set earlier is kept, while the connection type follows the latest
        // first-generation module.
        if (!m_hlkIPs.contains(address)) m_hlkIPs.append(address);
        if (m_moduleAddress.isEmpty()) m_moduleAddress = address;
        m_wifiConnectionType = WiFiConnectionTypeFor(address);
    } else if (!m_ninaIPs.contains(address)) {
        m_ninaIPs.append(address);
    }
    if (!m_hosts.contains(address)) m_hosts.append(address);
    // A second-generation module, once found, stays selected as the first in m_ninaIPs; otherwise
    // the address just added is selected.
    m_selectedHost = m_ninaIPs.isEmpty() ? address : m_ninaIPs.first();
    // Example: a selected host listed in m_ninaIPs gives 10110, any other gives 8080.
    if (const int port = PortForHost(m_selectedHost, m_ninaIPs); port != 0) m_presetPort = port;
    emit hostFound(address, kind);
    emit hostsChanged();
}

int Discovery::PortForHost(const QString& hostText, const QStringList& ninaIPs) {
    if (hostText.isEmpty()) return 0;
    const QString host = hostText.section(QLatin1Char(' '), 0, 0);
    return ninaIPs.contains(host) ? NinaPresetPort : HlkPresetPort;
}

QString Discovery::WiFiConnectionTypeFor(const QString& address) {
    if (address.isEmpty()) return tr(NoAddressText);
    const qsizetype lastDot = address.lastIndexOf(QLatin1Char('.'));
    // An address without a dot yields an empty network part, which matches no entry.
    const QString networkPart = lastDot < 0 ? QString() : address.left(lastDot);
    for (const TNetworkType& type : NetworkTypes) {
        if (networkPart == QLatin1String(type.networkPart)) return tr(type.text);
    }
    return tr(OtherNetworkText);
}

QString Discovery::StationAddressOf(const QByteArray& datagram) {
    const qsizetype at = datagram.indexOf(NINAAnswerPrefix);
    if (at < 0) return {};
    const qsizetype begin = at + NINAAnswerPrefix.size();
    qsizetype end = begin;
    // The field ends at the next comma, or at the checksum or line end when it is the last.
    while (end < datagram.size() && !QByteArrayView(",*\r\n").contains(datagram.at(end)))
        ++end;
    return QString::fromLatin1(datagram.mid(begin, end - begin));
}

QString Discovery::LocalAddressFor(const QString& host) const {
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4) return {};
    const QString network =
        parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[2] + QLatin1Char('.');
    for (const TLocalInterface& iface : m_interfaces) {
        if (iface.address.startsWith(network)) return iface.address;
    }
    return {};
}

int Discovery::jitter() const {
    const int low = m_timing.jitterMinMs;
    // A maximum below the minimum collapses the range to the minimum; bounded excludes its upper
    // limit, hence the +1, giving 50 to 99 ms with the defaults.
    const int high = std::max(low, m_timing.jitterMaxMs);
    return static_cast<int>(QRandomGenerator::global()->bounded(low, high + 1));
}
