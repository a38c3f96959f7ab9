/*
 * Connects the sharing server to the user's switches and to stored settings. Each setter copies
 * the current TShareSettings, changes one field and passes the copy to apply(). apply() decides
 * whether the server must start, restart or stop, and then saves the settings. The controller's
 * received lines are wired straight into TNmeaServer::Publish(), and the server's statsChanged()
 * is forwarded as changed().
 */
#include "share/SharingControl.h"

#include "app/Controller.h"

#include <QSettings>

namespace {

const QString kGroup = QStringLiteral("sharing");

} // namespace

// A stored value that is missing or invalid keeps its default. Such values are an out-of-range
// port, an unknown filter name, or a UDP target that ParseUdpTarget() rejects, which is stored as
// empty.
TShareSettings TShareSettings::Load(QSettings& settings) {
    TShareSettings s;
    settings.beginGroup(kGroup);
    s.enabled = settings.value("enabled", s.enabled).toBool();
    const int port = settings.value("port", s.port).toInt();
    if (port >= TSharingControl::kMinPort && port <= TSharingControl::kMaxPort) s.port = port;
    s.filter = ShareFilterFromName(settings.value("filter").toString()).value_or(s.filter);
    s.onNetwork = settings.value("network", s.onNetwork).toBool();
    s.udpTarget = settings.value("udp").toString();
    if (!s.udpTarget.isEmpty() && !ParseUdpTarget(s.udpTarget)) s.udpTarget.clear();
    s.withProprietary = settings.value("proprietary", s.withProprietary).toBool();
    settings.endGroup();
    return s;
}

void TShareSettings::Save(QSettings& settings) const {
    settings.beginGroup(kGroup);
    settings.setValue("enabled", enabled);
    settings.setValue("port", port);
    settings.setValue("filter", ShareFilterName(filter));
    settings.setValue("network", onNetwork);
    settings.setValue("udp", udpTarget);
    settings.setValue("proprietary", withProprietary);
    settings.endGroup();
    // No sync() here: QSettings writes the file once from the event loop after a burst of
    // changes, instead of stalling the window on the disk at every switch.
}

// The host is split at the last colon, so "[::1]:10110" gives host "::1" and port 10110. A text
// with no colon, or starting with one such as ":10110", is rejected.
std::optional<TUdpTarget> ParseUdpTarget(const QString& text) {
    const QString t = text.trimmed();
    const qsizetype colon = t.lastIndexOf(u':');
    if (colon <= 0) return std::nullopt;
    TUdpTarget target;
    target.host = t.left(colon).trimmed();
    if (target.host.startsWith(u'[') && target.host.endsWith(u']'))
        target.host = target.host.mid(1, target.host.size() - 2);
    bool ok = false;
    const int port = t.mid(colon + 1).toInt(&ok);
    if (!ok || port < TSharingControl::kMinPort || port > TSharingControl::kMaxPort ||
        target.host.isEmpty() || target.host.contains(u' '))
        return std::nullopt;
    target.port = quint16(port);
    return target;
}

TSharingControl::TSharingControl(TKoraController& controller, QSettings* settings, QObject* parent)
    : QObject(parent), m_controller(controller), m_settingsStore(settings) {
    // Without a given store a default QSettings is created and owned, and the destructor deletes
    // it.
    if (!m_settingsStore) {
        m_settingsStore = new QSettings();
        m_ownSettings = true;
    }
    m_settings = TShareSettings::Load(*m_settingsStore);
    // A direct connection: lines reach Publish() on the controller's thread of emission.
    connect(&m_controller, &TKoraController::lineReceived, &m_server, &TNmeaServer::Publish);
    connect(&m_server, &TNmeaServer::statsChanged, this, &TSharingControl::changed);
}

TSharingControl::~TSharingControl() {
    m_server.Stop();
    if (m_ownSettings) delete m_settingsStore;
}

void TSharingControl::Restore() {
    if (m_settings.enabled && !m_server.Running()) startServer();
    emit changed();
}

bool TSharingControl::SetEnabled(bool on) {
    TShareSettings next = m_settings;
    next.enabled = on;
    return apply(next);
}

bool TSharingControl::SetPort(int port) {
    // An invalid port leaves the settings and the server untouched; only the message changes.
    if (port < kMinPort || port > kMaxPort) {
        m_error = tr("The port must be between %1 and %2.").arg(kMinPort).arg(kMaxPort);
        emit changed();
        return false;
    }
    TShareSettings next = m_settings;
    next.port = port;
    return apply(next);
}

bool TSharingControl::SetFilter(TShareFilter filter) {
    TShareSettings next = m_settings;
    next.filter = filter;
    return apply(next);
}

bool TSharingControl::SetOnNetwork(bool on) {
    TShareSettings next = m_settings;
    next.onNetwork = on;
    return apply(next);
}

bool TSharingControl::SetUdpTarget(const QString& text) {
    const QString t = text.trimmed();
    if (!t.isEmpty() && !ParseUdpTarget(t)) {
        m_error = tr("\"%1\" is not a UDP destination: write host:port, for example "
                     "192.168.1.255:10110.")
                      .arg(t);
        emit changed();
        return false;
    }
    TShareSettings next = m_settings;
    next.udpTarget = t;
    return apply(next);
}

bool TSharingControl::SetWithProprietary(bool on) {
    TShareSettings next = m_settings;
    next.withProprietary = on;
    return apply(next);
}

bool TSharingControl::apply(const TShareSettings& next) {
    // A running server restarts only when a setting actually differs. Applying identical settings
    // while it runs just saves the settings and emits changed().
    const bool restart = next.enabled && (!m_server.Running() || !(next == m_settings));
    m_settings = next;
    m_error.clear();
    bool ok = true;
    // A disabled server only stops. A failed start turns enabled off again in startServer(), and
    // that is what the Save below stores.
    if (!next.enabled)
        m_server.Stop();
    else if (restart)
        ok = startServer();
    m_settings.Save(*m_settingsStore);
    emit changed();
    return ok;
}

bool TSharingControl::startServer() {
    TShareOptions options;
    options.tcpPort = quint16(m_settings.port);
    options.onNetwork = m_settings.onNetwork;
    options.filter = m_settings.filter;
    options.withProprietary = m_settings.withProprietary;
    // An empty or invalid target fails to parse and leaves udpHost empty, so no UDP is sent.
    if (const auto udp = ParseUdpTarget(m_settings.udpTarget)) {
        options.udpHost = udp->host;
        options.udpPort = udp->port;
    }
    QString error;
    if (m_server.Start(options, &error)) {
        m_error.clear();
        return true;
    }
    // The choice falls back to off: the switch shows what runs, the message says why.
    m_error = error;
    m_settings.enabled = false;
    m_settings.Save(*m_settingsStore);
    return false;
}

// Example: running on localhost port 10110 with one client and 42 lines gives "Sharing on
// localhost port 10110: 1 client, 42 lines sent."
QString TSharingControl::StatusText() const {
    if (!m_server.Running()) return tr("Not sharing.");
    const TShareStats s = m_server.Stats();
    QString text =
        tr("Sharing on %1 port %2: %3 %4, %5 lines sent")
            .arg(m_settings.onNetwork ? tr("all interfaces") : QStringLiteral("localhost"))
            .arg(m_server.TcpPort())
            .arg(s.clients)
            .arg(s.clients == 1 ? tr("client") : tr("clients"))
            .arg(s.linesShared);
    if (s.linesLost > 0) text += tr(", %1 lost by slow clients").arg(s.linesLost);
    if (s.stalledDropped > 0)
        text += tr(", %1 stalled %2 disconnected")
                    .arg(s.stalledDropped)
                    .arg(s.stalledDropped == 1 ? tr("client") : tr("clients"));
    return text + u'.';
}

// Based on the stored setting and port, not on whether the server is running.
QString TSharingControl::ExposureText() const {
    if (m_settings.onNetwork)
        return tr("Shared on the network: every computer that can reach this one can read the "
                  "transponder's data on port %1.")
            .arg(m_settings.port);
    return tr("Only programs on this computer can connect (localhost).");
}
