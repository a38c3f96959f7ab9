#include "app/TaskPool.h"

#include "app/HandOver.h"

#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcTaskPool, "kora.taskpool")

TTaskPool::TTaskPool(QThreadPool* pool, QObject* parent) : QObject(parent), m_pool(pool) {}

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
    std::function<void()> task = [this, slot, body = std::move(body)] {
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
        m_busy[slot].store(false, std::memory_order_release);
        if (m_wantSlotFreed.load(std::memory_order_acquire)) emit slotFreed();
        m_running.fetch_sub(1, std::memory_order_acq_rel);
    };
    HandOverSent();
    m_pool->start(std::move(task));
}

void TTaskPool::WaitForDone() {
    while (m_running.load(std::memory_order_acquire) > 0)
        QThread::yieldCurrentThread();
}
