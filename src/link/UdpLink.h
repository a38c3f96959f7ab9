#pragma once

#include "link/Link.h"

#include <QHostAddress>
#include <QUdpSocket>

/// The Wi-Fi UDP link to a second-generation module. Two sockets:
/// - the listener, bound to the listen port on every local IPv4 address with address sharing;
///   it receives everything the module sends and also serves module discovery, which activates
///   and releases it while no link is open;
/// - the sender, bound to a chosen local address and any port, which sends each write as one
///   datagram to host:port.
///
/// Every IPv4 datagram that reaches the listener is reported by datagramReceived(). While the
/// link is open, datagrams whose sender is the link's host are also passed on by
/// bytesReceived(), one datagram per signal; datagrams from other senders are not (this is the
/// one place that filters senders).
class UdpLink : public Link {
    Q_OBJECT
public:
    static constexpr quint16 DefaultListenPort = 10110;
    static constexpr quint16 DefaultSendPort = 10111;

    explicit UdpLink(QObject* parent = nullptr);
    ~UdpLink() override;

    /// Port the listener binds to (0: any free port, see boundListenPort).
    void setListenPort(quint16 port) { m_listenPort = port; }
    quint16 listenPort() const { return m_listenPort; }
    /// The port the active listener is bound to, 0 when inactive.
    quint16 boundListenPort() const;

    /// Activates the listener unless it is active. On failure returns false and puts the
    /// system's message into *error.
    bool activateListener(QString* error = nullptr);
    /// Deactivates the listener unless the link is open (an open link keeps listening).
    void releaseListener();
    bool isListenerActive() const;

    /// Opens the link to the module at host:port: activates the listener, binds the sender to
    /// bindAddress (any local address when null) and any port, then emits opened() and returns
    /// true. On failure emits errorOccurred(message), leaves everything closed, returns false.
    bool open(const QHostAddress& host, quint16 port = DefaultSendPort,
              const QHostAddress& bindAddress = QHostAddress());
    QHostAddress host() const { return m_host; }
    quint16 port() const { return m_port; }
    /// The address the sender is bound to while open.
    QHostAddress senderAddress() const { return m_sender.localAddress(); }

    TLinkKind kind() const override { return TLinkKind::Udp; }
    bool isOpen() const override { return m_open; }
    /// Sends the bytes as one datagram to host:port.
    bool writeBytes(const QByteArray& bytes) override;
    /// Deactivates the sender and the listener; emits closed() when the link was open.
    void close() override;

signals:
    /// A datagram reached the listener (any IPv4 sender, open or not).
    void datagramReceived(const QByteArray& data, const QHostAddress& sender);

private:
    void readListener();
    void drainSender();

    QUdpSocket m_listener;
    QUdpSocket m_sender;
    quint16 m_listenPort = DefaultListenPort;
    QHostAddress m_host;
    quint16 m_port = DefaultSendPort;
    bool m_open = false;
};
