#pragma once

#include "SimTransport.h"

#include <QHostAddress>

class QUdpSocket;

/// The second-generation Wi-Fi module: listens for datagrams on one port and sends each line as
/// a datagram (CR LF included) to the reply port of whoever spoke last. A datagram may carry
/// several lines or one without line end.
class SimUdpTransport : public SimTransport {
    Q_OBJECT
public:
    explicit SimUdpTransport(QObject* parent = nullptr);

    bool bind(const QHostAddress& address, quint16 listenPort, quint16 replyPort, QString* error);
    quint16 listenPort() const;
    QHostAddress clientAddress() const { return m_client; }

    void write(const QByteArray& chunk) override;
    void hangUp() override;
    bool hasClient() const override { return m_socket && !m_client.isNull(); }
    SimPort port() const override { return SimPort::WiFi; }
    QString describe() const override;

private:
    void onDatagrams();

    QUdpSocket* m_socket = nullptr;
    QHostAddress m_address;
    QHostAddress m_client;
    quint16 m_replyPort = 0;
};
