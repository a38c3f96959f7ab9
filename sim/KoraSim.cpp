/*
 * Runs the simulated transponder on one transport. startSerial, startTcp or startUdp creates the
 * transport and hands it to attach, which loads any replay log, wires incoming lines to onLine and
 * starts the one-second stream timer and the traffic timer. Incoming lines go to the device model,
 * and each answer passes the fault injector (dropped or delayed) before send writes it. Answers,
 * periodic streams and AIS traffic all leave through send, which checks the plugged and hanging-up
 * flags, lets the faults cut the line into chunks and counts it towards the hang-up fault.
 */
#include "KoraSim.h"

#include "SimPtyTransport.h"
#include "SimTcpTransport.h"
#include "SimUdpTransport.h"
#include "SimWire.h"

#include <QDateTime>
#include <QFile>
#include <QHostAddress>

namespace {
// Both the traffic timer's interval and the milliseconds each replay or traffic advance covers, so
// simulated traffic time keeps pace with wall time.
constexpr int TrafficStepMs = 100;
// Time between the line that triggers the hang-up fault and the actual close of the link.
constexpr int HangupGraceMs = 50;
} // namespace

// m_traffic reads m_device.ownShip(), so m_device must stay declared before m_traffic in the
// class; traffic is seeded one above the fault seed.
KoraSim::KoraSim(const SimOptions& options, QObject* parent)
    : QObject(parent), m_options(options), m_device(options),
      m_faults(options.faults, options.seed),
      m_traffic(options.seed + 1, options.aisRate, m_device.ownShip()),
      m_safetyTexts(m_device.ownShip()) {
    // Timers are only set up here; attach starts them.
    m_secondTimer.setInterval(1000);
    connect(&m_secondTimer, &QTimer::timeout, this, &KoraSim::tickNow);
    m_trafficTimer.setInterval(TrafficStepMs);
    connect(&m_trafficTimer, &QTimer::timeout, this, &KoraSim::onTrafficTimer);
}

KoraSim::~KoraSim() {
    // Only a link this instance created is removed.
    if (m_serialLinkMade) QFile::remove(m_options.serialLink);
}

bool KoraSim::attach(SimTransport* transport) {
    // The log is loaded on the first attach only; on a load failure m_error holds the reason and
    // no transport is attached.
    if (!m_options.replayFile.isEmpty() && !m_replay) {
        auto replay = std::make_unique<SimReplay>();
        if (!replay->load(m_options.replayFile, &m_error)) return false;
        replay->setSpeed(m_options.replaySpeed);
        m_replay = std::move(replay);
        m_replayOwnStart = m_device.ownShip();
    }
    m_transport = transport;
    connect(transport, &SimTransport::bytesReceived, this, &KoraSim::bytesReceived);
    connect(transport, &SimTransport::lineReceived, this, &KoraSim::onLine);
    // With streams off (--quiet) neither timer runs, so only answers leave; traffic also needs
    // aisTraffic.
    if (m_options.streams) {
        m_secondTimer.start();
        if (m_options.aisTraffic) m_trafficTimer.start();
    }
    return true;
}

bool KoraSim::startSerial() {
    // The transport is parented to this object; on failure it is deleted so nothing half-open
    // remains.
    auto* pty = new SimPtyTransport(this);
    if (!pty->open(&m_error)) {
        delete pty;
        return false;
    }
    m_pty = pty;
    pointSerialLink();
    return attach(pty);
}

// QFile::link fails when the name already exists, so an old link is removed first; if linking
// fails, serialPath falls back to the pseudo-terminal path.
void KoraSim::pointSerialLink() {
    if (m_options.serialLink.isEmpty() || !m_pty) return;
    QFile::remove(m_options.serialLink);
    m_serialLinkMade = QFile::link(m_pty->path(), m_options.serialLink);
}

QString KoraSim::serialPath() const {
    if (m_serialLinkMade) return m_options.serialLink;
    return ptyPath();
}

// The copy in m_options matters too: the hang-up handler reads replugAfterMs from it.
void KoraSim::setFaults(const SimFaultOptions& faults) {
    m_options.faults = faults;
    m_faults.setOptions(faults);
    m_device.setFaults(faults);
}

// Clearing m_plugged makes onLine ignore input and send drop output until replug.
bool KoraSim::unplug() {
    if (!m_transport || !m_plugged) return false;
    m_plugged = false;
    m_faults.countUnplug();
    m_transport->hangUp();
    return true;
}

bool KoraSim::plugged() const {
    return m_transport && m_plugged;
}

bool KoraSim::replug() {
    if (!m_transport) return false;
    // Only a closed pseudo-terminal is reopened; a TCP or UDP link just becomes plugged again. On
    // failure m_plugged stays as it was.
    if (m_pty && !m_pty->isOpen() && !m_pty->open(&m_error)) return false;
    pointSerialLink();
    m_plugged = true;
    m_faults.countReplug();
    emit replugged();
    return true;
}

bool KoraSim::startTcp() {
    auto* tcp = new SimTcpTransport(this);
    if (!tcp->listen(QHostAddress(m_options.bindAddress), quint16(m_options.tcpPort),
                     m_options.hlkPort, &m_error)) {
        delete tcp;
        return false;
    }
    m_tcp = tcp;
    return attach(tcp);
}

bool KoraSim::startUdp() {
    auto* udp = new SimUdpTransport(this);
    if (!udp->bind(QHostAddress(m_options.bindAddress), quint16(m_options.udpListenPort),
                   quint16(m_options.udpReplyPort), &m_error)) {
        delete udp;
        return false;
    }
    m_udp = udp;
    return attach(udp);
}

QString KoraSim::ptyPath() const {
    return m_pty ? m_pty->path() : QString();
}
quint16 KoraSim::tcpPort() const {
    return m_tcp ? m_tcp->tcpPort() : 0;
}
quint16 KoraSim::hlkPort() const {
    return m_tcp ? m_tcp->hlkPort() : 0;
}
quint16 KoraSim::udpPort() const {
    return m_udp ? m_udp->listenPort() : 0;
}
QString KoraSim::listenLine() const {
    return m_transport ? m_transport->describe() : QString();
}

// The discovery and client counts stay 0 unless the link is TCP.
SimCounters KoraSim::counters() const {
    SimCounters c;
    c.device = m_device.counters();
    c.faults = m_faults.counters();
    c.linesSent = m_linesSent;
    if (m_tcp) {
        c.discoveryAnswers = m_tcp->discoveryAnswers();
        c.clientsReplaced = m_tcp->clientsReplaced();
    }
    return c;
}

// Each answer draws its own drop and delay decision; a delayed answer goes through send later, so
// it is lost if the cable is pulled meanwhile.
void KoraSim::onLine(const QByteArray& line) {
    if (!m_plugged) return; // a cable that is out carries nothing
    emit lineReceived(line);
    const QByteArrayList answers = m_device.handleLine(simView(line));
    for (const QByteArray& answer : answers) {
        if (m_faults.dropAnswer()) continue;
        if (m_faults.answerDelayMs() > 0) {
            m_faults.countDelayed();
            QTimer::singleShot(m_faults.answerDelayMs(), this, [this, answer] { send(answer); });
        } else {
            send(answer);
        }
    }
}

// m_linesSent counts whole lines, not the chunks shape produces, and lineSent carries the unshaped
// line.
void KoraSim::send(const QByteArray& line) {
    if (!m_transport || !m_plugged || m_hangingUp || !m_transport->hasClient()) return;
    for (const QByteArray& chunk : m_faults.shape(line))
        m_transport->write(chunk);
    ++m_linesSent;
    emit lineSent(line);
    if (m_faults.countSentAndCheckHangup()) {
        // Nothing more leaves from now on; the line just sent still gets a moment to reach the
        // client, since closing a pseudo-terminal throws away what its client has not read yet.
        m_hangingUp = true;
        QTimer::singleShot(HangupGraceMs, this, [this] {
            if (m_transport) m_transport->hangUp();
            m_hangingUp = false;
            // A serial link is gone with its pseudo-terminal; a TCP server still takes clients.
            if (m_pty) m_plugged = false;
            emit hungUp();
            // Only serial links replug on their own, and the inner check skips it when replug()
            // already ran in between.
            if (m_pty && m_options.faults.replugAfterMs > 0)
                QTimer::singleShot(m_options.faults.replugAfterMs, this, [this] {
                    if (!m_plugged) replug();
                });
        });
    }
}

// Before any transport is attached there is no port to stream to, so nothing happens.
void KoraSim::tickNow() {
    if (!m_transport) return;
    const QByteArrayList lines =
        m_device.tick(QDateTime::currentDateTimeUtc(), m_transport->port());
    for (const QByteArray& line : lines)
        send(line);
}

// The scene advances on every tick even when nothing is sent, so traffic time never stalls while
// the unit is not receiving.
void KoraSim::onTrafficTimer() {
    QByteArrayList lines =
        m_replay ? m_replay->advance(TrafficStepMs) : m_traffic.advance(TrafficStepMs);
    if (m_replay && !m_replay->hasRmc()) {
        // A log without a position of its own: the own ship keeps to the log's time, so it stays
        // in the log's scene and starts again with it.
        SimOwnShip own = m_replayOwnStart;
        // Recomputed from the start position each tick: with passTimeMs 2500 the own ship is the
        // start moved 2.5 s, and when the pass restarts it jumps back.
        own.advance(double(m_replay->passTimeMs()) / 1000.0);
        m_device.setOwnShip(own);
    }
    // Safety texts belong to the live scene; a replayed log brings its own. None under a load
    // test's fixed line rate.
    if (!m_replay && m_options.aisRate <= 0)
        lines << m_safetyTexts.advance(TrafficStepMs, m_device.values("MMSI").value(0).toUInt());
    // Lines produced while the unit is not receiving, or AIS is not routed to this port, are
    // dropped.
    if (!m_transport || !m_device.receiving() || !m_device.aisRouted(m_transport->port())) return;
    for (const QByteArray& line : lines)
        send(line);
}
