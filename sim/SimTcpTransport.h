#pragma once

#include "SimLineFramer.h"
#include "SimTransport.h"

#include <QHostAddress>
#include <QPointer>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

/// The first-generation Wi-Fi module: a TCP server that serves one client at a time (a new
/// connection replaces the old one, which is closed), and the UDP discovery answer "HLK-RM04" to
/// any datagram holding "HLK".
class SimTcpTransport : public SimTransport {
    Q_OBJECT
public:
    explicit SimTcpTransport(QObject* parent = nullptr);

    /// Listens on `address`:`port` (0 = a free port). `hlkPort` < 0 leaves discovery off.
    bool listen(const QHostAddress& address, quint16 port, int hlkPort, QString* error);
    quint16 tcpPort() const;
    quint16 hlkPort() const;
    int discoveryAnswers() const { return m_discoveryAnswers; }
    int clientsReplaced() const { return m_replaced; }

    void write(const QByteArray& chunk) override;
    void hangUp() override;
    bool hasClient() const override;
    SimPort port() const override { return SimPort::WiFi; }
    QString describe() const override;

private:
    void onNewConnection();
    void onReadyRead();
    void onHlkDatagram();

    QTcpServer* m_server = nullptr;
    QPointer<QTcpSocket> m_client;
    QUdpSocket* m_hlk = nullptr;
    QHostAddress m_address;
    SimLineFramer m_framer;
    int m_discoveryAnswers = 0;
    int m_replaced = 0;
};
