/*
 * Shares received NMEA lines with TCP clients and an optional UDP destination, keeping every
 * socket on a dedicated thread. TNmeaServer runs on the caller's thread: Publish() filters and
 * frames each line, puts it in a mutex-guarded inbox and posts at most one drain to TShareWorker
 * per batch. The worker writes the batch to each client within that client's byte budget and drops
 * clients that stop reading. Start() and Stop() block until the worker has run listen() or
 * shutdown(). Both sides update a shared set of atomic counters, which a timer polls to emit
 * statsChanged().
 */
#include "share/NmeaServer.h"

#include "app/HandOver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

namespace {

// How often every client is checked for a stall. Stalls are only noticed at this granularity, so a
// disconnect comes up to this much after stalledClientMs.
constexpr int kSweepMs = 500;
// How often the counters are compared with the last snapshot, so statsChanged() fires at most four
// times a second.
constexpr int kStatsMs = 250;
/// The kernel's share of a client's queue: small, so that a stalled client is noticed and
/// bounded by our own queue rather than by megabytes of socket buffer.
constexpr int kSocketSendBuffer = 64 * 1024;

} // namespace

/// The part of the server that lives on its thread: the listening socket, the clients, the UDP
/// output. Everything here runs on that thread.
class TShareWorker : public QObject {
public:
    TShareWorker(const TShareOptions& options, std::shared_ptr<TNmeaServer::TCounters> counters)
        : m_options(options), m_counters(std::move(counters)) {}

    bool listen(QString* error, quint16* port);
    void shutdown();
    void drain(std::vector<QByteArray>& lines);

private:
    struct TClient {
        QTcpSocket* socket = nullptr;
        qint64 lastProgressMs = 0; ///< when the socket last took bytes or had nothing waiting
    };

    void accept();
    void forget(QTcpSocket* socket);
    void sweep();
    void send(const QByteArray& framed);

    TShareOptions m_options;
    std::shared_ptr<TNmeaServer::TCounters> m_counters;
    QTcpServer* m_server = nullptr;
    QUdpSocket* m_udp = nullptr;
    QHostAddress m_udpAddress;
    QTimer* m_sweep = nullptr;
    std::vector<TClient> m_clients;
    QElapsedTimer m_clock;
};

// Called only through the blocking invoke in Start(), on the worker's thread. The clock is started
// first because every lastProgressMs is measured from it.
bool TShareWorker::listen(QString* error, quint16* port) {
    m_clock.start();
    m_server = new QTcpServer(this);
    m_server->setProxy(QNetworkProxy::NoProxy);
    // Leaves room above maxClients so that connections beyond the limit still reach accept(),
    // where they are closed and counted as refused.
    m_server->setMaxPendingConnections(m_options.maxClients + 8);
    const QHostAddress address = m_options.onNetwork ? QHostAddress(QHostAddress::Any)
                                                     : QHostAddress(QHostAddress::LocalHost);
    if (!m_server->listen(address, m_options.tcpPort)) {
        const bool inUse = m_server->serverError() == QAbstractSocket::AddressInUseError;
        *error = inUse ? QCoreApplication::translate(
                             "NmeaServer", "Port %1 is already in use by another program, so "
                                           "the data cannot be shared there. Choose another port.")
                             .arg(m_options.tcpPort)
                       : QCoreApplication::translate("NmeaServer",
                                                     "The data cannot be shared on port %1: %2")
                             .arg(m_options.tcpPort)
                             .arg(m_server->errorString());
        return false;
    }
    *port = m_server->serverPort();
    connect(m_server, &QTcpServer::newConnection, this, [this] { accept(); });

    if (!m_options.udpHost.isEmpty() && m_options.udpPort > 0) {
        m_udp = new QUdpSocket(this);
        m_udp->setProxy(QNetworkProxy::NoProxy);
        const QHostAddress literal(m_options.udpHost);
        if (!literal.isNull()) {
            m_udpAddress = literal;
        } else {
            // A name is looked up once; until the answer arrives the datagrams wait for nobody.
            QPointer<TShareWorker> self(this);
            // The QPointer makes a late answer harmless if the worker is gone by then. An empty
            // answer leaves m_udpAddress null, and drain() then sends no datagrams.
            QHostInfo::lookupHost(m_options.udpHost, this, [self](const QHostInfo& info) {
                if (!self || info.addresses().isEmpty()) return;
                self->m_udpAddress = info.addresses().constFirst();
            });
        }
    }

    m_sweep = new QTimer(this);
    m_sweep->setInterval(kSweepMs);
    connect(m_sweep, &QTimer::timeout, this, [this] { sweep(); });
    m_sweep->start();
    return true;
}

// Runs on the worker's thread, through Stop(). Each socket is cut off from this object before
// abort(), so its disconnected or error signal cannot re-enter forget() while the list is being
// cleared.
void TShareWorker::shutdown() {
    if (m_sweep) m_sweep->stop();
    for (TClient& c : m_clients) {
        c.socket->disconnect(this);
        c.socket->abort();
        delete c.socket;
    }
    m_clients.clear();
    m_counters->clients = 0;
    delete m_server;
    m_server = nullptr;
    delete m_udp;
    m_udp = nullptr;
    delete m_sweep;
    m_sweep = nullptr;
}

void TShareWorker::accept() {
    // Takes every pending connection in one pass, because a single newConnection signal can stand
    // for several.
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        if (!socket) break;
        // Example with maxClients 32: the 33rd connection is aborted and deleted here, and the
        // client count stays at 32.
        if (int(m_clients.size()) >= m_options.maxClients) {
            ++m_counters->refused;
            socket->abort();
            delete socket;
            continue;
        }
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Caps the socket's send buffer at 64 KiB (kSocketSendBuffer).
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kSocketSendBuffer);
        // Read-only: whatever a client sends is read and dropped, so it never piles up here and
        // never reaches the transponder.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            const qint64 n = socket->bytesAvailable();
            if (n > 0) m_counters->ignoredBytes += quint64(socket->skip(n));
        });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
            for (TClient& c : m_clients)
                if (c.socket == socket) c.lastProgressMs = m_clock.elapsed();
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] { forget(socket); });
        // A new client starts with fresh progress, so the stall timer counts from the moment it
        // connected.
        m_clients.push_back({socket, m_clock.elapsed()});
        ++m_counters->connections;
        m_counters->clients = int(m_clients.size());
    }
}

// Returns right after erase(), so the invalidated iterator is never used. An unknown socket, such
// as one already forgotten by an earlier signal, is ignored. deleteLater() is used because this
// may run inside a signal of that same socket.
void TShareWorker::forget(QTcpSocket* socket) {
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        if (it->socket != socket) continue;
        m_clients.erase(it);
        m_counters->clients = int(m_clients.size());
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        return;
    }
}

// Stalled clients are collected first and dropped afterwards, because forget() erases from
// m_clients and would invalidate this loop. Example with stalledClientMs 15000: last progress at
// 10000 ms, bytes still waiting at 25500 ms, gives 15500 > 15000, so the client is dropped.
void TShareWorker::sweep() {
    const qint64 now = m_clock.elapsed();
    std::vector<QTcpSocket*> stalled;
    for (TClient& c : m_clients) {
        if (c.socket->bytesToWrite() == 0)
            c.lastProgressMs = now;
        else if (now - c.lastProgressMs > m_options.stalledClientMs)
            stalled.push_back(c.socket);
    }
    for (QTcpSocket* socket : stalled) {
        ++m_counters->stalledDropped;
        forget(socket);
    }
}

// Each client gets its own budget: lines that would push the bytes waiting above clientQueueBytes
// are lost for that client only. Because the loop continues, a later shorter line can still fit.
// Example with the 256 KiB budget: 262100 bytes waiting plus an 82-byte line is 262182 > 262144,
// so that line is lost.
void TShareWorker::drain(std::vector<QByteArray>& lines) {
    const qint64 now = m_clock.elapsed();
    for (TClient& c : m_clients) {
        const qint64 limit = m_options.clientQueueBytes;
        qint64 waiting = c.socket->bytesToWrite();
        if (waiting == 0) c.lastProgressMs = now;
        quint64 lost = 0;
        for (const QByteArray& framed : lines) {
            if (waiting + framed.size() > limit) {
                ++lost;
                continue;
            }
            c.socket->write(framed);
            waiting += framed.size();
        }
        // Into the kernel now rather than at the next turn of this thread's loop.
        c.socket->flush();
        if (lost) m_counters->linesLost += lost;
    }
    // UDP goes out only after the host name has resolved. A failed writeDatagram() is not counted.
    if (m_udp && !m_udpAddress.isNull()) {
        for (const QByteArray& framed : lines)
            if (m_udp->writeDatagram(framed, m_udpAddress, m_options.udpPort) >= 0)
                ++m_counters->datagrams;
    }
}

TNmeaServer::TNmeaServer(QObject* parent) : QObject(parent) {
    m_statsTimer.setInterval(kStatsMs);
    connect(&m_statsTimer, &QTimer::timeout, this, &TNmeaServer::pollStats);
}

TNmeaServer::~TNmeaServer() {
    Stop();
}

// The worker gets fresh counters and a fresh inbox on each start, so the figures count from this
// start.
bool TNmeaServer::Start(const TShareOptions& options, QString* error) {
    Stop();
    m_options = options;
    m_counters = std::make_shared<TCounters>();
    m_inbox = std::make_shared<TInbox>();
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("nmea-share"));
    m_worker = new TShareWorker(options, m_counters);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();

    QString message;
    quint16 port = 0;
    bool ok = false;
    // The call waits for the server's thread; what either side wrote is ordered through Qt's own
    // lock, which the thread sanitizer is told about here.
    HandOverSent();
    // BlockingQueuedConnection keeps this thread waiting until listen() has returned on the
    // worker's thread, so capturing the locals by reference is sound.
    QMetaObject::invokeMethod(
        m_worker,
        [&] {
            HandOverReceived();
            ok = m_worker->listen(&message, &port);
            HandOverSent();
        },
        Qt::BlockingQueuedConnection);
    HandOverReceived();
    if (!ok) {
        // Tears down the worker and thread that were already started, so a failed Start() leaves
        // Running() false.
        Stop();
        if (error) *error = message;
        return false;
    }
    m_port = port;
    // Resetting the snapshot and emitting at once shows the zeroed counters and the new port
    // without waiting for the timer.
    m_lastStats = {};
    m_statsTimer.start();
    emit statsChanged();
    return true;
}

// The sockets belong to the worker's thread, so they are closed there, and the call blocks until
// that is done.
void TNmeaServer::Stop() {
    if (!m_worker) return;
    TShareWorker* worker = m_worker;
    HandOverSent();
    QMetaObject::invokeMethod(
        worker,
        [worker] {
            HandOverReceived();
            worker->shutdown();
            HandOverSent();
        },
        Qt::BlockingQueuedConnection);
    HandOverReceived();
    {
        // Lines published meanwhile find no worker and are dropped.
        const std::lock_guard lock(m_inbox->lock);
        // m_worker is cleared under the inbox lock, the same lock Publish() holds while it checks
        // m_worker and posts a drain.
        m_worker = nullptr;
        m_inbox->lines.clear();
    }
    m_thread->quit();
    // Waits for the thread to end before deleting it. The worker itself is deleted through the
    // finished connection made in Start().
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_port = 0;
    m_statsTimer.stop();
    // A final poll publishes the counters after shutdown, for example the client count of 0.
    pollStats();
}

void TNmeaServer::Publish(const QByteArray& line) {
    if (!m_inbox) return;
    QByteArrayView view(line);
    // Strips any trailing CR and LF, so "$GPRMC,...*hh\r\n" and "$GPRMC,...*hh" are framed the
    // same way.
    while (!view.isEmpty() && (view.back() == '\n' || view.back() == '\r'))
        view.chop(1);
    if (!ShareLinePasses(view, m_options.filter, m_options.withProprietary)) return;
    QByteArray framed;
    framed.reserve(view.size() + 2);
    framed.append(view).append("\r\n");

    TInbox& inbox = *m_inbox;
    bool wake = false;
    {
        const std::lock_guard lock(inbox.lock);
        if (!m_worker) return;
        ++m_counters->linesShared;
        // linesShared has already counted the line, so a line rejected here appears in both
        // figures. Example: with 3 clients a full inbox adds 3 to linesLost, and with none it adds
        // 1.
        if (int(inbox.lines.size()) >= m_options.inputQueueLines) {
            // The server's thread is far behind: the line is lost for every client.
            m_counters->linesLost += quint64(std::max(1, m_counters->clients.load()));
            return;
        }
        inbox.lines.push_back(std::move(framed));
        // Only the first line of a batch posts a drain. Later lines join the vector until the
        // drain swaps it out and clears wakePending.
        if (!inbox.wakePending) {
            inbox.wakePending = true;
            wake = true;
        }
        if (wake) {
            // The drain holds its own reference to the inbox, so the inbox stays alive even after
            // a restart replaces m_inbox.
            std::shared_ptr<TInbox> hold = m_inbox;
            TShareWorker* worker = m_worker;
            QMetaObject::invokeMethod(
                worker,
                [worker, hold] {
                    std::vector<QByteArray> lines;
                    {
                        const std::lock_guard held(hold->lock);
                        lines.swap(hold->lines);
                        hold->wakePending = false;
                    }
                    worker->drain(lines);
                },
                Qt::QueuedConnection);
        }
    }
}

// Each counter is loaded separately, so the snapshot is not taken at a single instant. Without a
// start there are no counters, and all figures stay zero.
TShareStats TNmeaServer::Stats() const {
    TShareStats s;
    if (!m_counters) return s;
    const TCounters& c = *m_counters;
    s.clients = c.clients;
    s.linesShared = c.linesShared;
    s.linesLost = c.linesLost;
    s.stalledDropped = c.stalledDropped;
    s.refused = c.refused;
    s.connections = c.connections;
    s.ignoredBytes = c.ignoredBytes;
    s.datagrams = c.datagrams;
    return s;
}

void TNmeaServer::pollStats() {
    const TShareStats now = Stats();
    if (now == m_lastStats) return;
    m_lastStats = now;
    emit statsChanged();
}
