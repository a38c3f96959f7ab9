#include "app/TaskPool.h"

#include <QLoggingCategory>
#include <QThread>

#if defined(__SANITIZE_THREAD__)
#define KORA_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KORA_TSAN 1
#endif
#endif
#ifdef KORA_TSAN
#include <sanitizer/tsan_interface.h>
#endif

Q_LOGGING_CATEGORY(lcTaskPool, "kora.taskpool")

namespace {

// The shared pool hands a task to its thread under a lock inside QtCore. A ThreadSanitizer build
// does not see that lock (Qt is not instrumented) and would take every line a task reads for a
// race. These two calls state the same ordering where the sanitizer can see it: everything the
// dispatcher wrote before starting a task happens before the task runs. They do nothing in other
// builds.
#ifdef KORA_TSAN
const char kHandOver = 0; // identity of the hand-over, like the pool's queue lock
void handOverSent() {
    __tsan_release(const_cast<char*>(&kHandOver));
}
void handOverReceived() {
    __tsan_acquire(const_cast<char*>(&kHandOver));
}
#else
void handOverSent() {}
void handOverReceived() {}
#endif

} // namespace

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
        handOverReceived();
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
    handOverSent();
    m_pool->start(std::move(task));
}

void TTaskPool::WaitForDone() {
    while (m_running.load(std::memory_order_acquire) > 0)
        QThread::yieldCurrentThread();
}
