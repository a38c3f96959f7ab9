#include "app/Sequencer.h"

TSequencer::TSequencer(Host host, QObject* parent) : QObject(parent), m_host(std::move(host)) {
    connect(&m_timer, &QTimer::timeout, this, &TSequencer::Tick);
}

void TSequencer::StartJob(const TReqSet& job, bool saving, int firstTickMs) {
    ++m_generation;
    m_stopped = false;
    m_requestPending = false;
    m_deferredKickMs = -1;
    m_outcomeRan = false;
    m_itemFailed = false;
    ScanProc.Job = job;
    ScanProc.Item = TScanReq::START;
    ScanProc.Trials = 0;
    ScanProc.Finished = false;
    ScanProc.Saving = saving;
    ScanProc.Success = true;
    m_timer.stop();
    startTimer(firstTickMs);
}

void TSequencer::ResetScan() {
    ++m_generation;
    m_stopped = false;
    m_requestPending = false;
    m_deferredKickMs = -1;
    m_outcomeRan = false;
    m_itemFailed = false;
    TabQueue = 5;
    ScanProc.Job.clear();
    ScanProc.Success = false;
    ScanProc.Finished = true;
    ScanProc.Saving = false;
    startTimer(100);
}

void TSequencer::Kick(int intervalMs) {
    // A late answer must not wake a sequencer that was stopped (its link may be gone).
    if (m_stopped) return;
    if (m_requestPending) {
        m_deferredKickMs = intervalMs;
        return;
    }
    m_timer.stop();
    startTimer(intervalMs);
}

void TSequencer::Stop() {
    ++m_generation;
    m_stopped = true;
    m_requestPending = false;
    m_deferredKickMs = -1;
    m_timer.stop();
}

void TSequencer::startTimer(int intervalMs) {
    m_timer.setInterval(intervalMs);
    m_timer.start();
}

void TSequencer::SendSetDelayedAsync(TScanReq item, int delayMs) {
    m_host.sendSetting(item);
    QTimer::singleShot(delayMs, this, [this, item] { m_host.sendSetting(item); });
}

void TSequencer::Tick() {
    // One-shot commands go first; the tick ends with the timer still running at the new pace.
    if (bSendMQTTConfig) {
        bMQTTConfigSent = true;
        bSendMQTTConfig = false;
        SendSetDelayedAsync(TScanReq::REQ_MQTTCONF, 1000);
        startTimer(3000);
        return;
    }
    if (bSendRestart) {
        bMQTTConfigSent = false;
        bSendRestart = false;
        SendSetDelayedAsync(TScanReq::REQ_MQTTRESTART, 800);
        startTimer(2000);
        return;
    }
    if (bSendPathBegin) {
        bSendPathBegin = false;
        if (m_host.pathBeginAllowed && m_host.pathBeginAllowed())
            SendSetDelayedAsync(TScanReq::REQ_KORASPATH_BEGIN, 1000);
        startTimer(3000);
        return;
    }
    if (bSendConfBegin) {
        bSendConfBegin = false;
        SendSetDelayedAsync(TScanReq::REQ_KORASCONF_BEGIN, 800);
        startTimer(2000);
        return;
    }

    m_timer.stop();
    if (m_requestPending) return; // the pending request restarts the timer itself

    TScanProc& p = ScanProc;
    const int limit = m_host.udpInUse() ? TrialLimitUdp : TrialLimitSerialTcp;
    if (p.Trials > 0 && p.Job.contains(p.Item) && p.Trials >= limit) {
        p.Job.remove(p.ItemSet);
        p.Trials = 0;
        // The distance filters are missing on some firmware; their silence is no failure.
        if (p.Item != TScanReq::REQ_NDFILT) {
            p.Success = false;
            m_itemFailed = true;
        }
    }

    if (p.Job.empty()) {
        p.Finished = true;
    } else {
        while (p.Item != TScanReq::NONE && !p.Job.contains(p.Item)) {
            p.Item = next(p.Item);
            p.Trials = 0;
        }
        if (p.Item == TScanReq::NONE) {
            p.Job.clear();
        } else {
            sendItem();
            return;
        }
    }

    // An outcome runs once per job: a late answer whose display kicks the timer after the job
    // ended must not repeat it (a second pop-up, a second group start).
    if (p.Finished && !m_outcomeRan) {
        m_outcomeRan = true;
        // A failed item is not undone by a later item's matching read-back: programming that
        // left one value unwritten must not report success.
        if (m_itemFailed) p.Success = false;
        m_host.outcome(TabQueue);
    }
}

void TSequencer::sendItem() {
    TScanProc& p = ScanProc;
    p.ItemSet = TReqSet{p.Item};
    const TScanReq item = p.Item;
    if (!p.Saving) {
        m_host.sendRequest(item);
        ++p.Trials;
        emit requestSent(item, p.Trials);
        startTimer(RetryIntervalMs);
        return;
    }

    const QString refused = m_host.sendSetting(item);
    if (!refused.isEmpty()) {
        // A text that cannot travel in a sentence is never sent; the item fails at once.
        p.Job.remove(item);
        p.Success = false;
        m_itemFailed = true;
        if (m_host.settingRefused) m_host.settingRefused(refused);
        startTimer(50);
        return;
    }
    m_requestPending = true;
    m_deferredKickMs = -1;
    const quint64 generation = m_generation;
    QTimer::singleShot(SettingToRequestMs, this, [this, item, generation] {
        if (generation != m_generation) return;
        m_requestPending = false;
        m_host.sendRequest(item);
        ++ScanProc.Trials;
        emit requestSent(item, ScanProc.Trials);
        const int interval = m_deferredKickMs >= 0 ? m_deferredKickMs : RetryIntervalMs;
        m_deferredKickMs = -1;
        startTimer(interval);
    });
}
