/*
 * Keeps two QUdpSocket objects. The listener, bound to the listen port, feeds datagramReceived,
 * and also bytesReceived for the open link's host. The sender writes each datagram to host:port.
 * The listener can be active without the link being open, for discovery; open activates it first,
 * and close tears down both sockets. m_open decides whether writeBytes sends and whether datagrams
 * are passed on.
 */
#include "link/UdpLink.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>

namespace {

// Address sharing with a reuse hint lets the listener bind a port that another socket on this
// machine also binds.
constexpr auto SharedBind = QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;

} // namespace

UdpLink::UdpLink(QObject* parent) : Link(parent) {
    // The module is on the local network: never through a proxy.
    m_listener.setProxy(QNetworkProxy::NoProxy);
    m_sender.setProxy(QNetworkProxy::NoProxy);
    connect(&m_listener, &QUdpSocket::readyRead, this, &UdpLink::readListener);
    connect(&m_sender, &QUdpSocket::readyRead, this, &UdpLink::drainSender);
}

UdpLink::~UdpLink() {
    m_listener.disconnect(this);
    m_sender.disconnect(this);
}

quint16 UdpLink::boundListenPort() const {
    return isListenerActive() ? m_listener.localPort() : 0;
}

bool UdpLink::activateListener(QString* error) {
    if (isListenerActive()) return true;
    if (!m_listener.bind(QHostAddress::AnyIPv4, m_listenPort, SharedBind)) {
        if (error) *error = m_listener.errorString();
        // Aborting returns a half-bound socket to the unconnected state, so isListenerActive stays
        // false and a later call can try again.
        m_listener.abort();
        return false;
    }
    return true;
}

void UdpLink::releaseListener() {
    // An open link keeps its listener bound; close() releases it then.
    if (!m_open) m_listener.abort();
}

bool UdpLink::isListenerActive() const {
    return m_listener.state() == QAbstractSocket::BoundState;
}

bool UdpLink::open(const QHostAddress& host, quint16 port, const QHostAddress& bindAddress) {
    if (m_open) return false;
    QString message;
    if (!activateListener(&message)) {
        emit errorOccurred(message);
        return false;
    }
    const QHostAddress local =
        bindAddress.isNull() ? QHostAddress(QHostAddress::AnyIPv4) : bindAddress;
    if (!m_sender.bind(local, 0, SharedBind)) {
        message = m_sender.errorString();
        m_sender.abort();
        // Both sockets are aborted, so a failed open leaves the link fully closed.
        m_listener.abort();
        emit errorOccurred(message);
        return false;
    }
    m_host = host;
    m_port = port;
    m_open = true;
    emit opened();
    return true;
}

bool UdpLink::writeBytes(const QByteArray& bytes) {
    if (!m_open) return false;
    return m_sender.writeDatagram(bytes, m_host, m_port) == bytes.size();
}

void UdpLink::close() {
    const bool was = m_open;
    m_open = false;
    m_sender.abort();
    m_listener.abort();
    if (was) emit closed();
}

void UdpLink::readListener() {
    while (m_listener.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_listener.receiveDatagram();
        const QHostAddress from = datagram.senderAddress();
        const QByteArray data = datagram.data();
        if (data.isEmpty() || from.protocol() != QAbstractSocket::IPv4Protocol) continue;
        emit datagramReceived(data, from);
        // Only datagrams whose sender address equals m_host reach bytesReceived; the sender's port
        // is not compared.
        if (m_open && from == m_host) emit bytesReceived(data);
    }
}

void UdpLink::drainSender() {
    // Nothing is expected on the sender's own port; keep its buffer from filling.
    while (m_sender.hasPendingDatagrams())
        (void)m_sender.receiveDatagram();
}
