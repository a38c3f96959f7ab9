#pragma once

#include "link/Link.h"

#include <QTcpSocket>
#include <QTimer>

/// The Wi-Fi TCP link to a first-generation module. open() connects asynchronously within the
/// connect time-out. While open, readTimeout() fires whenever the read time-out passes without a
/// line end (LF) arriving, and again after each further time-out: the controller treats it as the
/// empty line the reader hands on in that case.
class TcpLink : public Link {
    Q_OBJECT
public:
    static constexpr int DefaultConnectTimeoutMs = 3000;
    static constexpr int DefaultReadTimeoutMs = 2000;

    explicit TcpLink(QObject* parent = nullptr);
    ~TcpLink() override;

    void setConnectTimeoutMs(int ms) { m_connectTimeoutMs = ms; }
    void setReadTimeoutMs(int ms);
    int connectTimeoutMs() const { return m_connectTimeoutMs; }
    int readTimeoutMs() const { return m_readTimer.interval(); }

    /// Starts connecting to host:port; opened() or errorOccurred() follows. Returns false and
    /// does nothing when the link is open or already connecting.
    bool open(const QString& host, quint16 port);
    bool isConnecting() const { return m_state == State::Connecting; }
    QString host() const { return m_host; }
    quint16 port() const { return m_port; }

    TLinkKind kind() const override { return TLinkKind::Tcp; }
    bool isOpen() const override { return m_state == State::Open; }
    bool writeBytes(const QByteArray& bytes) override;
    /// Disconnects (pending writes still go out); a connect in progress is abandoned silently.
    void close() override;

signals:
    void readTimeout();

private:
    enum class State { Closed, Connecting, Open };

    void connectedToHost();
    void connectTimedOut();
    void socketError(QAbstractSocket::SocketError error);
    void disconnectedFromHost();
    void readWaiting();
    void lose(const QString& message);

    QTcpSocket m_socket;
    QTimer m_connectTimer;
    QTimer m_readTimer;
    State m_state = State::Closed;
    int m_connectTimeoutMs = DefaultConnectTimeoutMs;
    QString m_host;
    quint16 m_port = 0;
};
