#pragma once

#include "codec/ScanReq.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

/// State of the read-out and programming sequencer.
struct TScanProc {
    TReqSet Job;                     ///< items still to be answered
    TScanReq Item = TScanReq::START; ///< item being requested
    TReqSet ItemSet;                 ///< what leaves Job when the current item gives up
    int Trials = 0;                  ///< requests sent for the current item
    bool Finished = false;           ///< the job ran empty; the outcome has been decided
    bool Saving = false;             ///< programming: the setting goes out before each request
    bool Success = false;            ///< overall result of the job so far
    bool InitialScan = false;        ///< the connection read-out is running
};

/// Turns "read (or program) these items" into a reliable exchange over a lossy link: one request
/// per tick, repeated every RetryIntervalMs until the answer's display removes the item from the
/// job or the trial limit is reached. When the job runs empty, the owner's outcome step decides
/// what comes next (next read-out group, connected state, success or failure message).
///
/// Main thread only. The owner supplies the senders, the trial limit's link test and the outcome.
class TSequencer : public QObject {
    Q_OBJECT
public:
    static constexpr int RetryIntervalMs = 2000;
    static constexpr int SettingToRequestMs = 100;
    static constexpr int TrialLimitSerialTcp = 3;
    static constexpr int TrialLimitUdp = 10;

    struct Host {
        std::function<bool()> udpInUse;               ///< trial limit 10 instead of 3
        std::function<void(TScanReq)> sendRequest;    ///< SendRequest of the command set
        std::function<QString(TScanReq)> sendSetting; ///< SendSetting; returns a refusal reason
        std::function<void(int tabQueue)> outcome;    ///< the outcome step
        std::function<bool()> pathBeginAllowed;       ///< station link up and module's own AP
        std::function<void(const QString&)> settingRefused;
    };

    explicit TSequencer(Host host, QObject* parent = nullptr);

    TScanProc ScanProc;
    /// Which outcome applies when the job runs empty: 1..4 the connection read-out groups,
    /// 5 connected (page reads and programming), 0 before the first connection.
    int TabQueue = 0;

    // One-shot commands for the second-generation Wi-Fi module, served ahead of the job.
    bool bSendMQTTConfig = false;
    bool bSendRestart = false;
    bool bSendPathBegin = false;
    bool bSendConfBegin = false;
    bool bMQTTConfigSent = false;

    /// Starts a job: item START, no trials, not finished, Success set, first tick after
    /// `firstTickMs`. Used by the group starters, the page reads and the programming starters.
    void StartJob(const TReqSet& job, bool saving, int firstTickMs);
    /// Ends whatever runs: the next tick only runs the connected-state outcome (busy lock off).
    void ResetScan();
    /// Restarts the timer with a short interval so the next request goes out at once (what a
    /// display does after an answer). While a setting waits for its request, the kick is applied
    /// once the request is out. A stopped sequencer ignores kicks.
    void Kick(int intervalMs);
    /// Removes an answered item from the job.
    void Remove(TScanReq item) { ScanProc.Job.remove(item); }
    /// Stops the timer and the pending request; nothing runs until the next StartJob or
    /// ResetScan (shut-down, a cancelled connection attempt).
    void Stop();
    bool isStopped() const { return m_stopped; }
    bool isTimerActive() const { return m_timer.isActive(); }
    int timerInterval() const { return m_timer.interval(); }

    /// Sends the setting of `item` now and again after `delayMs`, without blocking.
    void SendSetDelayedAsync(TScanReq item, int delayMs);

    /// The tick; public so tests can step the sequencer without waiting for the timer.
    void Tick();

signals:
    /// A request of the job left, the `trial`-th for this item (1 for the first).
    void requestSent(TScanReq item, int trial);

private:
    void startTimer(int intervalMs);
    void sendItem();

    Host m_host;
    QTimer m_timer;
    bool m_requestPending = false; ///< a setting went out, its request follows shortly
    int m_deferredKickMs = -1;
    bool m_outcomeRan = false; ///< the outcome of the current job has run
    bool m_stopped = false;    ///< Stop() ran and no job started since
    /// An item of the current job gave up or had its setting refused. A later matching
    /// read-back sets Success again for its own item, but the job as a whole has failed.
    bool m_itemFailed = false;
    quint64 m_generation = 0; ///< bumps with every new job; stale callbacks check it
};
