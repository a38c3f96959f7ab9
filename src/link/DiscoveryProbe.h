#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>

/// What one broadcast probe does: from a socket bound to `bound` (any port) send `probe` to
/// host:port. With an expected answer text the probe then listens on its own socket until the
/// answer window has passed since it started and reports every datagram that contains the text;
/// without one it repeats the probe `repeats` times, `repeatIntervalMs` apart (the answers then
/// go to the UDP listener).
struct TProbeTask {
    QString bound;
    QString host;
    QByteArray expected;
    QByteArray probe;
    quint16 port = 0;
    int firstSendDelayMs = 100;
    int answerWindowMs = 5000;
    int repeats = 3;
    int repeatIntervalMs = 2000;
};

/// One run of a TProbeTask on the owner's thread, driven by timers. finished() comes exactly
/// once, also when the socket cannot be bound or a repeated send fails.
class DiscoveryProbe : public QObject {
    Q_OBJECT
public:
    explicit DiscoveryProbe(TProbeTask task, QObject* parent = nullptr);

    /// Binds the socket and schedules the first send; finishes at once when binding fails.
    void start();
    /// Stops at once without reporting anything more.
    void cancel();
    const TProbeTask& task() const { return m_task; }
    bool isFinished() const { return m_finished; }

signals:
    /// A datagram containing the expected text came from `sender`.
    void answered(const QString& sender, const QByteArray& datagram);
    void finished();

private:
    void sendFirst();
    void repeat();
    void readAnswers();
    void finish();
    bool send();

    TProbeTask m_task;
    QUdpSocket m_socket;
    QTimer m_timer;
    QElapsedTimer m_started;
    int m_repeatsLeft = 0;
    bool m_finished = false;
};
