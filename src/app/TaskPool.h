#pragma once

#include <QObject>
#include <QThreadPool>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

/// The dispatcher's eight task slots. Each received line is handled by one task on the shared
/// thread pool; a slot is busy from the start of its task until the task has ended, whether the
/// task finished normally or failed (a failing handler must not keep its slot for the rest of the
/// run). When a slot frees up while the owner has lines waiting, slotFreed() is delivered on the
/// owner's thread.
class TTaskPool : public QObject {
    Q_OBJECT
public:
    static constexpr int FMaxTask = 8;

    explicit TTaskPool(QThreadPool* pool = QThreadPool::globalInstance(),
                       QObject* parent = nullptr);
    /// Waits for the running tasks: they reference this object.
    ~TTaskPool() override;

    /// The lowest free slot, or FMaxTask when all are busy.
    int FindFreeSlot() const;
    /// Runs `body` on the pool in `slot`, which must be free.
    void Start(int slot, std::function<void()> body);
    /// Whether the owner wants slotFreed() (it has lines waiting for a slot).
    void SetWantSlotFreed(bool want) { m_wantSlotFreed.store(want, std::memory_order_release); }
    /// Blocks until every running task has ended.
    void WaitForDone();

    /// Lines served per slot since start (never reset).
    const std::array<quint64, FMaxTask>& FThreadUse() const { return m_use; }
    /// Tasks that ended with an exception.
    quint64 FailedTasks() const { return m_failed.load(std::memory_order_relaxed); }

signals:
    void slotFreed();

private:
    class TSlotTask;
    /// Runs a slot's body, then frees the slot (on the pool's thread).
    void runSlot(int slot, const std::function<void()>& body);

    QThreadPool* m_pool;
    /// One runnable per slot, kept for the whole run: a line costs the pool no allocation of
    /// its own. A slot's runnable is started again only once the slot is free.
    std::array<std::unique_ptr<TSlotTask>, FMaxTask> m_tasks;
    std::array<std::atomic<bool>, FMaxTask> m_busy{};
    std::array<quint64, FMaxTask> m_use{};
    std::atomic<int> m_running{0};
    std::atomic<quint64> m_failed{0};
    std::atomic<bool> m_wantSlotFreed{false};
};
