#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

/// Runs a sequence of steps on the owning thread with fixed pauses between them, without blocking
/// the event loop: the device protocol paces some exchanges (goodbye sentences, debug switches)
/// with waits of 100 to 2000 ms, and the window must stay responsive meanwhile.
///
/// Steps run in the order they were added; `then(ms)` waits before the next step. A queue that is
/// idle runs a newly added step on the next turn of the event loop, not inside add().
class StepQueue : public QObject {
    Q_OBJECT
public:
    using Step = std::function<void()>;

    explicit StepQueue(QObject* parent = nullptr);

    /// Adds a step followed by a pause of `pauseAfterMs` before the next one.
    StepQueue& add(Step step, int pauseAfterMs = 0);
    /// Adds a pause of its own.
    StepQueue& wait(int ms) { return add({}, ms); }

    bool isIdle() const { return m_steps.empty() && !m_timer.isActive(); }
    /// Drops the steps not yet run.
    void clear();

signals:
    /// All steps have run.
    void finished();

private:
    struct Entry {
        Step step;
        int pauseAfterMs;
    };
    void runNext();

    std::deque<Entry> m_steps;
    QTimer m_timer;
    bool m_inStep = false;
};
