#pragma once

#include <QObject>

/// SIGINT and SIGTERM delivered on the event loop: `requested` is emitted once per signal that
/// arrives while the object lives; the default handlers come back when it goes.
///
/// On Unix the handler writes a byte into a socket pair that a QSocketNotifier watches, so the
/// stop starts at once. Elsewhere the handler only sets a flag (all the C library allows) that a
/// timer looks at five times a second; on Windows, Ctrl+C in the console raises SIGINT.
class TStopSignals : public QObject {
    Q_OBJECT
public:
    explicit TStopSignals(QObject* parent = nullptr);
    ~TStopSignals() override;

    /// Whether the handlers are in place (on Unix the socket pair can fail).
    bool IsWatching() const { return m_watching; }

signals:
    void requested();

private:
    QObject* m_watcher = nullptr; ///< the socket notifier or the timer
    bool m_watching = false;
};
