#pragma once

#include "app/PageShown.h"
#include "app/config/RestorePlan.h"

#include <QObject>

class TKoraController;

/// Programs a restore plan group by group, each with read-back, and tells the outcome of each.
/// The answers of a group reach the page that reads them, so the controller is moved to that
/// page while the group is programmed, and back afterwards. A group succeeds only when every
/// value it read back is the one sent. A lost link or a cancel ends the run at once; the groups
/// not programmed are then named by Interruption().
class TConfigRestore : public QObject {
    Q_OBJECT
public:
    explicit TConfigRestore(TKoraController& controller, QObject* parent = nullptr);
    ~TConfigRestore() override;

    /// Starts with the groups of `plan` that `chosen` holds (all when empty).
    void Run(const TRestorePlan& plan, const QList<TConfigGroup>& chosen = {});
    /// Stops the run now: the group being programmed is dropped, the rest not started.
    void Cancel();
    bool isRunning() const { return m_running; }
    /// Why the last run ended before its last group, and which groups were not programmed
    /// ("Connection lost: groups Alarms, Cloud were not programmed."); empty when every chosen
    /// group ran.
    QString Interruption() const { return m_interruption; }
    /// The groups of the last run that were programmed and read back.
    QList<TConfigGroup> Programmed() const { return m_programmed; }

signals:
    void groupStarted(TConfigGroup group);
    void groupFinished(TConfigGroup group, bool success);
    /// The run ended; `success` when every chosen group ran and read back as programmed.
    void finished(bool success);

private:
    void next();
    void groupDone(bool success);
    void interrupt(const QString& reason);
    void finish();
    bool readBackMatches(TConfigGroup group) const;
    void takeGnssRouting();

    TKoraController& m_controller;
    QList<QPair<TConfigGroup, TReqSet>> m_jobs;
    QList<TRestoreRow> m_rows; ///< the rows programmed by this run
    TPageShown m_start;
    bool m_running = false;
    bool m_allOk = true;
    bool m_cancelled = false;
    int m_index = 0;
    QString m_interruption;
    QList<TConfigGroup> m_programmed;
    QMetaObject::Connection m_wait;
};
