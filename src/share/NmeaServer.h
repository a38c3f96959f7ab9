#pragma once

#include "share/ShareFilter.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class QThread;
class TShareWorker;

/// How the sharing server runs.
struct TShareOptions {
    quint16 tcpPort = 10110; ///< 0: any free port (see TNmeaServer::TcpPort)
    /// Listen on every interface; otherwise only programs on this computer can connect.
    bool onNetwork = false;
    QString udpHost;     ///< empty: no UDP output
    quint16 udpPort = 0; ///< with udpHost: one datagram per sentence to host:port
    TShareFilter filter = TShareFilter::All;
    bool withProprietary = false; ///< also the unit's own "$P..." answers and reports
    /// What may wait for one client beyond what its socket took; a client that reads slower
    /// loses the lines that do not fit.
    qint64 clientQueueBytes = 256 * 1024;
    /// A client that takes nothing for this long while lines wait for it is disconnected.
    int stalledClientMs = 15000;
    int maxClients = 32; ///< further connections are closed at once
    /// Lines waiting for the server's thread; more are lost (it never slows the caller).
    int inputQueueLines = 20000;
};

/// What the server did since it started. Read from any thread.
struct TShareStats {
    int clients = 0;
    quint64 linesShared = 0;    ///< lines that passed the filter
    quint64 linesLost = 0;      ///< lines a slow client did not get (summed over clients)
    quint64 stalledDropped = 0; ///< clients disconnected because they stopped reading
    quint64 refused = 0;        ///< connections closed because too many clients were connected
    quint64 connections = 0;    ///< clients accepted since the start
    quint64 ignoredBytes = 0;   ///< bytes clients sent (never passed on to anything)
    quint64 datagrams = 0;      ///< UDP datagrams sent

    bool operator==(const TShareStats&) const = default;
};

/// Serves the received sentences as NMEA 0183 to chart programs: every line that passes the
/// filter goes, as it arrived and with "\r\n", to every connected TCP client and optionally as a
/// UDP datagram. It is read-only: what clients send is read and thrown away.
///
/// The sockets live on a thread of their own, so neither the link that feeds Publish() nor the
/// window waits for a client; each client has a bounded queue, and a client that stops reading
/// loses lines and is disconnected after a while without the others noticing.
class TNmeaServer : public QObject {
    Q_OBJECT
public:
    explicit TNmeaServer(QObject* parent = nullptr);
    ~TNmeaServer() override;

    /// Listens as `options` say (a running server stops first). False with a message the user
    /// can act on when the port cannot be had; the server is then stopped.
    bool Start(const TShareOptions& options, QString* error = nullptr);
    /// Disconnects every client and stops listening.
    void Stop();
    bool Running() const { return m_worker != nullptr; }
    /// The port listened on (the one chosen when the options asked for any free port).
    quint16 TcpPort() const { return m_port; }
    const TShareOptions& Options() const { return m_options; }

    /// One received line, without its line end; returns at once. Called on the thread that owns
    /// the server (where the controller's lines arrive).
    void Publish(const QByteArray& line);

    TShareStats Stats() const;

signals:
    /// The figures of Stats() changed (at most a few times a second).
    void statsChanged();

private:
    friend class TShareWorker;
    struct TCounters {
        std::atomic<int> clients{0};
        std::atomic<quint64> linesShared{0}, linesLost{0}, stalledDropped{0}, refused{0},
            connections{0}, ignoredBytes{0}, datagrams{0};
    };

    void pollStats();

    TShareOptions m_options;
    quint16 m_port = 0;
    QThread* m_thread = nullptr;
    TShareWorker* m_worker = nullptr;
    std::shared_ptr<TCounters> m_counters;
    /// Lines handed over to the server's thread, and whether it was woken for them.
    struct TInbox {
        std::mutex lock;
        std::vector<QByteArray> lines;
        bool wakePending = false;
    };
    std::shared_ptr<TInbox> m_inbox;
    QTimer m_statsTimer;
    TShareStats m_lastStats;
};
