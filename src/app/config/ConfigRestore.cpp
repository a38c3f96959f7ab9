#include "app/config/ConfigRestore.h"

#include "app/Controller.h"
#include "app/config/ConfigRules.h"
#include "app/config/ConfigSource.h"
#include "codec/CommandSet.h"
#include "device/SettingsLock.h"

#include <QStringList>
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
    : QObject(parent), m_controller(controller) {
    // A controller that goes first takes its jobs with it; nothing is left to end here.
    connect(&controller, &QObject::destroyed, this, [this] { m_running = false; });
}

TConfigRestore::~TConfigRestore() {
    if (!m_running) return;
    disconnect(m_wait);
    m_controller.CancelProgramming();
    m_controller.QuietProgramming = false;
}

void TConfigRestore::Run(const TRestorePlan& plan, const QList<TConfigGroup>& chosen) {
    if (m_running) return;
    const auto wanted = [&chosen](TConfigGroup g) {
        return chosen.isEmpty() || chosen.contains(g);
    };
    m_jobs.clear();
    m_rows.clear();
    m_programmed.clear();
    m_interruption.clear();
    for (const auto& job : plan.jobs)
        if (wanted(job.first)) m_jobs.append(job);
    for (const TRestoreRow& row : plan.rows)
        if (row.changes && wanted(row.field->group)) m_rows.append(row);
    {
        // Only the chosen groups' values go into the record: the goodbye and the pages send
        // from it, and a group the user left out must not travel with them.
        const std::lock_guard lock(SettingsLock());
        TKORA_Setting target =
            SettingFromReport(ConfigSourceOf(m_controller), m_controller.KORA_Setting);
        for (const TRestoreRow& row : m_rows)
            row.field->apply(target, row.value);
        m_controller.KORA_Setting = target;
    }
    m_running = true;
    m_allOk = true;
    m_cancelled = false;
    m_index = 0;
    m_start = m_controller.PageShown();
    m_controller.QuietProgramming = true;
    m_wait = connect(&m_controller, &TKoraController::programmingFinished, this,
                     &TConfigRestore::groupDone);
    next();
}

void TConfigRestore::Cancel() {
    if (!m_running) return;
    m_cancelled = true;
    m_controller.CancelProgramming(); // the group's job ends now and reports here
    if (m_running) interrupt(tr("Restore stopped"));
}

void TConfigRestore::next() {
    while (m_index < m_jobs.size()) {
        if (!m_controller.KORA_Connected) {
            interrupt(tr("Connection lost"));
            return;
        }
        const TConfigGroup group = m_jobs.at(m_index).first;
        emit groupStarted(group);
        if (group == TConfigGroup::Gnss) {
            takeGnssRouting();
            m_programmed.append(group);
            emit groupFinished(group, true);
            ++m_index;
            continue;
        }
        // As on the Wi-Fi and cloud tabs: the module restarts to apply the change, at the latest
        // with the goodbye; over the module's own link the cloud link gets its configuration
        // first.
        if (ConfigGroupNeedsRestart(group)) m_controller.bWiFiRestartPending = true;
        if (group == TConfigGroup::Cloud && m_controller.bUDP_Connected)
            m_controller.Sequencer().bSendMQTTConfig = true;
        m_controller.SetPageShown(pageFor(group, m_controller.PageShown()));
        m_controller.StartProgramming(m_jobs.at(m_index).second, 100);
        return;
    }
    finish();
}

void TConfigRestore::groupDone(bool success) {
    if (!m_running || m_index >= m_jobs.size()) return;
    if (m_cancelled) {
        interrupt(tr("Restore stopped"));
        return;
    }
    if (!m_controller.KORA_Connected) {
        interrupt(tr("Connection lost"));
        return;
    }
    const TConfigGroup group = m_jobs.at(m_index).first;
    // A unit that ignores a setting answers with its old value, and some items leave the job
    // on any answer: only a read-back equal to what was sent counts.
    success = success && readBackMatches(group);
    m_allOk = m_allOk && success;
    if (success) m_programmed.append(group);
    emit groupFinished(group, success);
    ++m_index;
    next();
}

void TConfigRestore::interrupt(const QString& reason) {
    QStringList names;
    for (int i = m_index; i < m_jobs.size(); ++i)
        names << ConfigGroupTitle(m_jobs.at(i).first);
    m_interruption = names.size() == 1
                         ? tr("%1: group %2 was not programmed.").arg(reason, names.first())
                         : tr("%1: groups %2 were not programmed.").arg(reason, names.join(u", "));
    m_allOk = false;
    finish();
}

void TConfigRestore::finish() {
    disconnect(m_wait);
    m_controller.QuietProgramming = false;
    m_running = false;
    if (m_controller.KORA_Connected && m_controller.PageShown() != m_start)
        m_controller.SetPageShown(m_start);
    emit finished(m_allOk);
}

bool TConfigRestore::readBackMatches(TConfigGroup group) const {
    const TConfigSource unit = ConfigSourceOf(m_controller);
    for (const TRestoreRow& row : m_rows)
        if (row.field->group == group &&
            !ConfigValuesEqual(*row.field, row.value, row.field->read(unit)))
            return false;
    return true;
}

void TConfigRestore::takeGnssRouting() {
    // The tool routes all GNSS sentences to itself while connected; the user's routing goes
    // to the transponder with the goodbye, as after every connection.
    const TKORA_GPS_OUTPUT& g = m_controller.KORA_Setting.GPS_Output;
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
