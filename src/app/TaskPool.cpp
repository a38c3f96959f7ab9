/*
 * Runs each handler body in one of a fixed set of reusable runnables on a QThreadPool, with atomic
 * busy flags per slot, a running count and a failure count. Start() marks a slot busy, stores the
 * body in that slot's runnable and hands the runnable to the pool. The pool thread calls
 * runSlot(), which catches any exception, frees the slot and may emit slotFreed(). The destructor
 * spins in WaitForDone() until the running count is zero.
 */
#include "app/TaskPool.h"

#include "app/HandOver.h"

#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcTaskPool, "kora.taskpool")

class TTaskPool::TSlotTask : public QRunnable {
public:
    // Auto-delete is off because m_tasks owns the runnable and restarts it for every line, so the
    // pool must not delete it after run().
    TSlotTask(TTaskPool& owner, int slot) : m_owner(owner), m_slot(slot) { setAutoDelete(false); }
    void run() override { m_owner.runSlot(m_slot, body); }

    /// Set by Start() while the slot is free; read by run() while it is busy.
    std::function<void()> body;

private:
    TTaskPool& m_owner;
    const int m_slot;
};

TTaskPool::TTaskPool(QThreadPool* pool, QObject* parent) : QObject(parent), m_pool(pool) {
    for (int slot = 0; slot < FMaxTask; ++slot)
        m_tasks[std::size_t(slot)] = std::make_unique<TSlotTask>(*this, slot);
}

TTaskPool::~TTaskPool() {
    WaitForDone();
}

int TTaskPool::FindFreeSlot() const {
    int slot = 0;
    while (slot < FMaxTask && m_busy[slot].load(std::memory_order_acquire))
        ++slot;
    return slot;
}

void TTaskPool::Start(int slot, std::function<void()> body) {
    m_busy[slot].store(true, std::memory_order_release);
    ++m_use[slot];
    m_running.fetch_add(1, std::memory_order_acq_rel);
    TSlotTask& task = *m_tasks[std::size_t(slot)];
    task.body = std::move(body);
    HandOverSent();
    m_pool->start(&task);
}

void TTaskPool::runSlot(int slot, const std::function<void()>& body) {
    HandOverReceived();
    try {
        body();
    } catch (const std::exception& e) {
        m_failed.fetch_add(1, std::memory_order_relaxed);
        qCWarning(lcTaskPool) << "handler failed:" << e.what();
    } catch (...) {
        m_failed.fetch_add(1, std::memory_order_relaxed);
        qCWarning(lcTaskPool) << "handler failed";
    }
    // From here on the slot's body may be replaced by the next Start(): it is not touched again.
    m_busy[slot].store(false, std::memory_order_release);
    if (m_wantSlotFreed.load(std::memory_order_acquire)) emit slotFreed();
    // This is decremented last, so WaitForDone (and with it the destructor) cannot return while
    // this task still touches the object's members.
    m_running.fetch_sub(1, std::memory_order_acq_rel);
}

void TTaskPool::WaitForDone() {
    while (m_running.load(std::memory_order_acquire) > 0)
        QThread::yieldCurrentThread();
}
