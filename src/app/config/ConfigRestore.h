#pragma once

#include "app/config/RestorePlan.h"

#include <QObject>

class TKoraController;

/// Programs a restore plan group by group, each with read-back, and tells the outcome of each.
/// The answers of a group reach the page that reads them, so the controller is moved to that
/// page while the group is programmed, and back afterwards.
class TConfigRestore : public QObject {
    Q_OBJECT
public:
    explicit TConfigRestore(TKoraController& controller, QObject* parent = nullptr);

    /// Starts with the groups of `plan` that `chosen` holds (all when empty).
    void Run(const TRestorePlan& plan, const QList<TConfigGroup>& chosen = {});
    bool isRunning() const { return m_running; }

signals:
    void groupStarted(TConfigGroup group);
    void groupFinished(TConfigGroup group, bool success);
    /// Every chosen group ran; `success` when all of them read back as programmed.
    void finished(bool success);

private:
    void next();

    TKoraController& m_controller;
    QList<QPair<TConfigGroup, TReqSet>> m_jobs;
    bool m_running = false;
    bool m_allOk = true;
    int m_index = 0;
    QMetaObject::Connection m_wait;
};
