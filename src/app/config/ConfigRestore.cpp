#include "app/config/ConfigRestore.h"

#include "app/Controller.h"
#include "app/config/ConfigRules.h"
#include "codec/CommandSet.h"
#include "device/SettingsLock.h"

#include <mutex>

namespace {

// The page whose handler takes the answers of the group's items.
TPageShown pageFor(TConfigGroup group, const TPageShown& current) {
    TPageShown page = current;
    if (group == TConfigGroup::Static || group == TConfigGroup::Alarms) {
        page.main = TMainPage::StaticData;
    } else {
        page.main = TMainPage::Setup;
        page.setup = TSetupTab::Interfaces;
    }
    return page;
}

} // namespace

TConfigRestore::TConfigRestore(TKoraController& controller, QObject* parent)
    : QObject(parent), m_controller(controller) {}

void TConfigRestore::Run(const TRestorePlan& plan, const QList<TConfigGroup>& chosen) {
    if (m_running) return;
    m_jobs.clear();
    for (const auto& job : plan.jobs)
        if (chosen.isEmpty() || chosen.contains(job.first)) m_jobs.append(job);
    {
        const std::lock_guard lock(SettingsLock());
        m_controller.KORA_Setting = plan.target;
    }
    // The GNSS routing goes out with the goodbye, from the user's routing.
    for (const TRestoreRow& row : plan.rows) {
        if (row.changes && row.field->item == TScanReq::REQ_GPS &&
            (chosen.isEmpty() || chosen.contains(TConfigGroup::Routing))) {
            const TKORA_GPS_OUTPUT& g = plan.target.GPS_Output;
            TNMEA_GPS_OUTPUT& user = m_controller.GPSUserSettings;
            user.toNMEA_1 = TNMEA_GPS_SENTENCE(GpsSentenceCode(g.toNMEA_1));
            user.toNMEA_2 = TNMEA_GPS_SENTENCE(GpsSentenceCode(g.toNMEA_2));
            user.toNMEA_3 = TNMEA_GPS_SENTENCE(GpsSentenceCode(g.toNMEA_3));
            user.toUSB = TNMEA_GPS_SENTENCE(GpsSentenceCode(g.toUSB));
            user.toWIFI = TNMEA_GPS_SENTENCE(GpsSentenceCode(g.toWiFi));
            user.toN2K = TNMEA_GPS_SENTENCE(GpsSentenceCode(g.toN2K));
            user.toLAN = TNMEA_GPS_SENTENCE(GpsSentenceCode(g.toLAN));
            m_controller.bGPSUserSettingsSet = true;
        }
    }
    m_running = true;
    m_allOk = true;
    m_index = 0;
    const TPageShown start = m_controller.PageShown();
    m_controller.QuietProgramming = true;
    m_wait = connect(&m_controller, &TKoraController::programmingFinished, this,
                     [this, start](bool success) {
                         const TConfigGroup group = m_jobs.at(m_index).first;
                         m_allOk = m_allOk && success;
                         emit groupFinished(group, success);
                         ++m_index;
                         if (m_index < m_jobs.size()) {
                             next();
                             return;
                         }
                         disconnect(m_wait);
                         m_controller.QuietProgramming = false;
                         m_running = false;
                         m_controller.SetPageShown(start);
                         emit finished(m_allOk);
                     });
    if (m_jobs.isEmpty()) {
        disconnect(m_wait);
        m_controller.QuietProgramming = false;
        m_running = false;
        emit finished(true);
        return;
    }
    next();
}

void TConfigRestore::next() {
    const auto& [group, items] = m_jobs.at(m_index);
    emit groupStarted(group);
    // As on the Wi-Fi and cloud tabs: the module restarts to apply the change, at the latest
    // with the goodbye; over the module's own link the cloud link gets its configuration first.
    if (ConfigGroupNeedsRestart(group)) m_controller.bWiFiRestartPending = true;
    if (group == TConfigGroup::Cloud && m_controller.bUDP_Connected)
        m_controller.Sequencer().bSendMQTTConfig = true;
    m_controller.SetPageShown(pageFor(group, m_controller.PageShown()));
    m_controller.StartProgramming(items, 100);
}
