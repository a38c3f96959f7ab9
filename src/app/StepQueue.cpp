/*
 * Drains a deque of steps one per timeout of a single-shot timer. Each popped step runs, then its
 * own pause restarts the timer, and finished() is emitted once the queue is empty with no pause
 * pending.
 */
#include "app/StepQueue.h"

StepQueue::StepQueue(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &StepQueue::runNext);
}

StepQueue& StepQueue::add(Step step, int pauseAfterMs) {
    m_steps.push_back({std::move(step), pauseAfterMs});
    // A step that adds more steps is not restarted from inside itself, because runNext starts the
    // timer once the step returns.
    if (!m_inStep && !m_timer.isActive()) m_timer.start(0);
    return *this;
}

void StepQueue::clear() {
    m_steps.clear();
    m_timer.stop();
}

void StepQueue::runNext() {
    if (m_steps.empty()) {
        emit finished();
        return;
    }
    Entry entry = std::move(m_steps.front());
    m_steps.pop_front();
    if (entry.step) {
        m_inStep = true;
        entry.step();
        m_inStep = false;
    }
    // The step may have cleared the queue or added to it; its pause applies either way.
    if (m_steps.empty() && entry.pauseAfterMs == 0) {
        emit finished();
        return;
    }
    m_timer.start(entry.pauseAfterMs);
}
