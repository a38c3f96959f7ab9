/*
 * Runs one broadcast probe on its own UDP socket, with a single-shot timer that moves through
 * stages. start binds the socket and arms the first send; sendFirst then arms either the answer
 * window or the repeat cycle; finish ends it. The timer is reconnected at each stage, so the same
 * timeout always drives the next step.
 */
#include "link/DiscoveryProbe.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkProxy>

#include <algorithm>
#include <utility>

DiscoveryProbe::DiscoveryProbe(TProbeTask task, QObject* parent)
    : QObject(parent), m_task(std::move(task)) {
    m_timer.setSingleShot(true);
    m_socket.setProxy(QNetworkProxy::NoProxy); // probes stay on the local networks
    connect(&m_socket, &QUdpSocket::readyRead, this, &DiscoveryProbe::readAnswers);
}

void DiscoveryProbe::start() {
    // Port 0 takes any free port, and the shared bind lets several probes use the same local
    // address at once.
    const auto mode = QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;
    if (!m_socket.bind(QHostAddress(m_task.bound), 0, mode)) {
        finish();
        return;
    }
    m_started.start();
    connect(&m_timer, &QTimer::timeout, this, &DiscoveryProbe::sendFirst);
    m_timer.start(m_task.firstSendDelayMs);
}

void DiscoveryProbe::cancel() {
    m_finished = true;
    m_timer.stop();
    m_socket.abort();
}

void DiscoveryProbe::sendFirst() {
    // Drops the sendFirst connection so the timer's next timeout reaches only the stage armed
    // below.
    m_timer.disconnect(this);
    send(); // a failed first send still waits for answers or repeats, like the others
    if (!m_task.expected.isEmpty()) {
        connect(&m_timer, &QTimer::timeout, this, &DiscoveryProbe::finish);
        // The window counts from the bind, e.g. 5000 ms minus the 100 ms first-send delay leaves
        // about 4900 ms.
        const qint64 left = m_task.answerWindowMs - m_started.elapsed();
        m_timer.start(static_cast<int>(std::max<qint64>(0, left)));
        return;
    }
    m_repeatsLeft = m_task.repeats;
    if (m_repeatsLeft <= 0) {
        finish();
        return;
    }
    connect(&m_timer, &QTimer::timeout, this, &DiscoveryProbe::repeat);
    m_timer.start(m_task.repeatIntervalMs);
}

void DiscoveryProbe::repeat() {
    // With 3 repeats the request goes out 4 times: once in sendFirst and three times here.
    if (!send() || --m_repeatsLeft <= 0) {
        finish();
        return;
    }
    m_timer.start(m_task.repeatIntervalMs);
}

bool DiscoveryProbe::send() {
    return m_socket.writeDatagram(m_task.probe, QHostAddress(m_task.host), m_task.port) ==
           m_task.probe.size();
}

void DiscoveryProbe::readAnswers() {
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        // Unwanted datagrams are still read, so the socket's queue is emptied each time.
        if (m_finished || m_task.expected.isEmpty() || !datagram.data().contains(m_task.expected))
            continue;
        emit answered(datagram.senderAddress().toString(), datagram.data());
    }
}

void DiscoveryProbe::finish() {
    if (m_finished) return;
    m_finished = true;
    m_timer.stop();
    m_socket.abort();
    emit finished();
}
