/*
 * Serves the simulated Wi-Fi link. A TCP server makes its newest connection the single client, and
 * that client's bytes go through the line framer and out as signals. An optional UDP socket
 * answers discovery probes. listen() must run first. write() and hangUp() act only on the current
 * client, which the QPointer turns null once its socket is deleted.
 */
#include "SimTcpTransport.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

SimTcpTransport::SimTcpTransport(QObject* parent) : SimTransport(parent) {}

bool SimTcpTransport::listen(const QHostAddress& address, quint16 port, int hlkPort,
                             QString* error) {
    m_address = address;
    // If listening fails, the server object remains but is not listening, so tcpPort() reports 0.
    m_server = new QTcpServer(this);
    m_server->setProxy(QNetworkProxy::NoProxy);
    if (!m_server->listen(address, port)) {
        if (error) *error = QStringLiteral("tcp: ") + m_server->errorString();
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, &SimTcpTransport::onNewConnection);
    if (hlkPort >= 0) {
        m_hlk = new QUdpSocket(this);
        m_hlk->setProxy(QNetworkProxy::NoProxy);
        // ShareAddress lets other sockets bind the same port. If this bind fails, listen() returns
        // false although the TCP server already listens.
        if (!m_hlk->bind(address, quint16(hlkPort), QUdpSocket::ShareAddress)) {
            if (error) *error = QStringLiteral("hlk: ") + m_hlk->errorString();
            return false;
        }
        connect(m_hlk, &QUdpSocket::readyRead, this, &SimTcpTransport::onHlkDatagram);
    }
    return true;
}

quint16 SimTcpTransport::tcpPort() const {
    return m_server ? m_server->serverPort() : 0;
}
quint16 SimTcpTransport::hlkPort() const {
    return m_hlk ? m_hlk->localPort() : 0;
}

QString SimTcpTransport::describe() const {
    QString text = QStringLiteral("tcp %1:%2").arg(m_address.toString()).arg(tcpPort());
    if (m_hlk) text += QStringLiteral(" hlk %1").arg(hlkPort());
    return text;
}

bool SimTcpTransport::hasClient() const {
    // A disconnecting socket stays in m_client, so the state check keeps write() from sending to
    // it.
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

void SimTcpTransport::onNewConnection() {
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // One client at a time: the newest wins, so a tool that reconnects before the unit saw
        // its old connection close is served at once.
        if (m_client) {
            // Only a still-connected old client counts as replaced; one already closing is simply
            // discarded.
            if (m_client->state() == QAbstractSocket::ConnectedState) ++m_replaced;
            m_client->abort();
            m_client->deleteLater();
        }
        m_client = socket;
        // Resetting the framer keeps a partial line from the previous client out of the new
        // client's first line.
        m_framer.reset();
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, &SimTcpTransport::onReadyRead);
        // The socket deletes itself on disconnect, after which the QPointer m_client reads null.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void SimTcpTransport::onReadyRead() {
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    // Ignores data still arriving from a replaced socket.
    if (!socket || socket != m_client) return;
    const QByteArray bytes = socket->readAll();
    emit bytesReceived(bytes);
    for (const QByteArray& line : m_framer.feed(bytes)) {
        emit lineReceived(line);
        // A lineReceived handler may hang up; if so, the remaining lines are not delivered.
        if (!hasClient()) return;
    }
}

void SimTcpTransport::write(const QByteArray& chunk) {
    if (!hasClient()) return;
    m_client->write(chunk);
    m_client->flush(); // each chunk its own write, so split lines really arrive in pieces
}

void SimTcpTransport::hangUp() {
    if (m_client) {
        m_client->disconnectFromHost(); // what was written still goes out first
        m_client = nullptr;             // deleted once disconnected
    }
}

void SimTcpTransport::onHlkDatagram() {
    while (m_hlk->hasPendingDatagrams()) {
        const QNetworkDatagram probe = m_hlk->receiveDatagram();
        // Datagrams without "HLK" are still read, so they do not stay pending.
        if (!probe.data().contains("HLK")) continue;
        const QByteArray answer = "HLK-RM04 " + m_address.toString().toLatin1() + " 8080";
        m_hlk->writeDatagram(answer, probe.senderAddress(), quint16(probe.senderPort()));
        ++m_discoveryAnswers;
    }
}
