/*
 * Drives a QTcpSocket through three states kept in m_state: Closed, Connecting and Open. open
 * starts a connect and the single-shot connect timer; connectedToHost moves to Open and starts the
 * repeating read timer. The error, disconnect and time-out slots return the link to Closed. Each
 * slot checks the state first, so a late socket signal after close or abort does nothing. Losing
 * an open connection goes through lose, which hands on the remaining bytes before errorOccurred
 * and closed.
 */
#include "link/TcpLink.h"

#include <QNetworkProxy>

TcpLink::TcpLink(QObject* parent) : Link(parent) {
    m_connectTimer.setSingleShot(true);
    m_readTimer.setInterval(DefaultReadTimeoutMs);
    connect(&m_connectTimer, &QTimer::timeout, this, &TcpLink::connectTimedOut);
    connect(&m_readTimer, &QTimer::timeout, this, &TcpLink::readTimeout);
    // The transponder is on the local network: never through a proxy (and no system proxy
    // lookup, which runs on a thread of its own).
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QTcpSocket::connected, this, &TcpLink::connectedToHost);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &TcpLink::socketError);
    connect(&m_socket, &QTcpSocket::disconnected, this, &TcpLink::disconnectedFromHost);
    connect(&m_socket, &QTcpSocket::readyRead, this, &TcpLink::readWaiting);
}

TcpLink::~TcpLink() {
    m_socket.disconnect(this);
    m_socket.abort();
}

void TcpLink::setReadTimeoutMs(int ms) {
    m_readTimer.setInterval(ms);
}

bool TcpLink::open(const QString& host, quint16 port) {
    if (m_state != State::Closed) return false;
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort(); // a previous connection still closing
    m_host = host;
    m_port = port;
    m_state = State::Connecting;
    m_connectTimer.start(m_connectTimeoutMs);
    m_socket.connectToHost(host, port);
    return true;
}

bool TcpLink::writeBytes(const QByteArray& bytes) {
    if (m_state != State::Open) return false;
    return m_socket.write(bytes) == bytes.size();
}

void TcpLink::close() {
    // The state becomes Closed before any socket call, so a disconnected or error signal that the
    // call raises finds Closed and does nothing.
    const State was = m_state;
    m_state = State::Closed;
    m_connectTimer.stop();
    m_readTimer.stop();
    // An abandoned connect emits nothing, since opened() was never emitted for it.
    if (was == State::Connecting) {
        m_socket.abort();
        return;
    }
    if (was == State::Open) {
        m_socket.disconnectFromHost();
        emit closed();
    }
}

void TcpLink::connectedToHost() {
    if (m_state != State::Connecting) return;
    m_connectTimer.stop();
    m_state = State::Open;
    m_readTimer.start();
    emit opened();
    // Bytes may have come with the connection itself.
    if (m_state == State::Open && m_socket.bytesAvailable() > 0) readWaiting();
}

void TcpLink::connectTimedOut() {
    if (m_state != State::Connecting) return;
    m_state = State::Closed;
    m_socket.abort();
    emit errorOccurred(tr("Connect timed out."));
}

void TcpLink::socketError(QAbstractSocket::SocketError) {
    const QString message = m_socket.errorString();
    // A failed connect stops the connect timer, so connectTimedOut cannot report the same attempt
    // a second time.
    if (m_state == State::Connecting) {
        m_state = State::Closed;
        m_connectTimer.stop();
        m_socket.abort();
        emit errorOccurred(message);
    } else if (m_state == State::Open) {
        lose(message);
    }
}

void TcpLink::disconnectedFromHost() {
    if (m_state == State::Open) lose(tr("Connection closed gracefully."));
}

void TcpLink::readWaiting() {
    if (m_state != State::Open) return;
    const QByteArray bytes = m_socket.readAll();
    if (bytes.isEmpty()) return;
    // Example: with a 2000 ms interval, bytes "abc" alone leave the timer running, while "abc\r\n"
    // restarts it, so readTimeout comes 2000 ms after the last LF.
    if (bytes.contains('\n'))
        m_readTimer.start(); // a line ended: the read time-out counts from here
    emit bytesReceived(bytes);
}

void TcpLink::lose(const QString& message) {
    // Closed is set first, so the disconnected or error signal that abort() may raise returns
    // without a second report.
    m_state = State::Closed;
    m_readTimer.stop();
    // Lines that arrived before the hang-up still count.
    const QByteArray rest = m_socket.readAll();
    m_socket.abort();
    // The remaining bytes are emitted before errorOccurred and closed, so listeners get the last
    // data before they learn of the loss.
    if (!rest.isEmpty()) emit bytesReceived(rest);
    emit errorOccurred(message);
    emit closed();
}
