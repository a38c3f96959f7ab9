/*
 * Implements the UDP link. bind() opens a socket on the listen port. Each incoming datagram is
 * announced whole, then split into lines, and its sender becomes the client that write() answers
 * on the fixed reply port. After hangUp() there is no socket, hasClient() is false and writes are
 * dropped.
 */
#include "SimUdpTransport.h"

#include "SimLineFramer.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QUdpSocket>

SimUdpTransport::SimUdpTransport(QObject* parent) : SimTransport(parent) {}

bool SimUdpTransport::bind(const QHostAddress& address, quint16 listenPort, quint16 replyPort,
                           QString* error) {
    m_address = address;
    m_replyPort = replyPort;
    m_socket = new QUdpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    // On failure the socket is deleted and cleared, so listenPort() returns 0 and hasClient()
    // returns false.
    if (!m_socket->bind(address, listenPort, QUdpSocket::ShareAddress)) {
        if (error) *error = QStringLiteral("udp: ") + m_socket->errorString();
        delete m_socket;
        m_socket = nullptr;
        return false;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &SimUdpTransport::onDatagrams);
    return true;
}

quint16 SimUdpTransport::listenPort() const {
    return m_socket ? m_socket->localPort() : 0;
}

QString SimUdpTransport::describe() const {
    return QStringLiteral("udp %1:%2").arg(m_address.toString()).arg(listenPort());
}

void SimUdpTransport::onDatagrams() {
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (datagram.senderAddress().isNull()) continue;
        m_client = datagram.senderAddress();
        SimLineFramer framer; // nothing carries over from one datagram to the next
        QByteArray data = datagram.data();
        emit bytesReceived(data);
        // The appended newline ends a last line that came without one, so a datagram is never held
        // back waiting for more bytes.
        data += '\n';
        for (const QByteArray& line : framer.feed(data)) {
            emit lineReceived(line);
            // A receiver may hang up while handling a line, which clears m_socket; the loop must
            // stop before touching it again.
            if (!m_socket) return;
        }
    }
}

void SimUdpTransport::write(const QByteArray& chunk) {
    if (hasClient()) m_socket->writeDatagram(chunk, m_client, m_replyPort);
}

void SimUdpTransport::hangUp() {
    if (m_socket) {
        m_socket->close();
        // deleteLater is used because hangUp may run inside this socket's own readyRead handling.
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}
