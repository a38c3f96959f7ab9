/*
 * Connects the window to the controller and to a TConfigRestore it owns, without any widgets.
 * SaveTo writes the connected unit's configuration through a save file. Load reads and validates a
 * file, then Replan compares it with the unit to build m_plan, which Program uses. Program starts
 * the chosen groups, or first parks them in m_awaitingConsent and asks for the cloud consent,
 * which ConsentGiven then resolves. While a run is going the controller is busy, and groups that
 * need a restart set m_restartOffered, which gates RestartModule.
 */
#include "app/config/ConfigPage.h"

#include "app/Controller.h"
#include "app/config/ConfigRestore.h"
#include "app/config/ConfigRules.h"
#include "app/config/ConfigSource.h"
#include "app/pages/WiFiStationPage.h"

#include <QFile>
#include <QSaveFile>
#include <utility>

TConfigPage::TConfigPage(TKoraController& controller, QObject* parent)
    : QObject(parent), m_controller(controller), m_restore(new TConfigRestore(controller, this)) {
    connect(m_restore, &TConfigRestore::groupStarted, this, &TConfigPage::groupStarted);
    connect(m_restore, &TConfigRestore::groupFinished, this,
            [this](TConfigGroup group, bool success) {
                // Only a group that succeeded and needs a module restart makes the offer; a failed
                // Wi-Fi group does not.
                if (success && ConfigGroupNeedsRestart(group)) m_restartOffered = true;
                emit groupFinished(group, success);
            });
    // Busy is cleared only while still connected, so the disconnected state's own lock is left
    // alone.
    connect(m_restore, &TConfigRestore::finished, this, [this](bool success) {
        // A lost link has already set the disconnected state and its lock.
        if (m_controller.KORA_Connected) m_controller.SetBusy(false);
        emit finished(success);
    });
}

TConfigDevice TConfigPage::Unit() const {
    return ConfigDeviceOf(m_controller);
}

bool TConfigPage::SaveTo(const QString& path, QString& message, bool withPasswords) {
    if (!m_controller.KORA_Connected) {
        message = tr("Connect a transponder to save its configuration.");
        return false;
    }
    const QByteArray text = WriteConfigFile(Unit(), ConfigSourceOf(m_controller),
                                            QDateTime::currentDateTimeUtc(), withPasswords);
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed open, a
    // short write or a failed commit leaves an existing file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        message = tr("The configuration could not be saved to %1: %2").arg(path, out.errorString());
        return false;
    }
    message = tr("The configuration of %1 was saved to %2.").arg(ConfigDeviceText(Unit()), path);
    return true;
}

bool TConfigPage::Load(const QString& path, QString& error) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        error = tr("%1 could not be read: %2").arg(path, in.errorString());
        return false;
    }
    TConfigFile file;
    // m_file and m_path change only after the whole file passed its checks; a refused file keeps
    // the previous file and plan.
    if (!ReadConfigFile(in.readAll(), file, error)) return false;
    m_file = file;
    m_path = path;
    // Builds the first plan with no typed MMSI and no repeated MMSI.
    Replan({});
    return true;
}

// The plan is rebuilt from the controller's current state, so calling again after the unit changed
// brings it up to date.
void TConfigPage::Replan(const QString& typedMmsi, const QString& repeatedMmsi) {
    m_plan =
        MakeRestorePlan(m_file, ConfigSourceOf(m_controller), m_controller.KORA_Setting,
                        m_controller.DeviceType, m_controller.DeviceLAN, typedMmsi, &repeatedMmsi);
    emit planChanged();
}

bool TConfigPage::MmsiUnset() const {
    // A unit whose MMSI text is nine zeros counts as having none.
    return m_controller.Answers.MMSI.sMMSI == u"000000000";
}

bool TConfigPage::isProgramming() const {
    return m_restore->isRunning();
}

// The pending-consent check also blocks a second Program while the consent window is open. True
// here can mean only that consent was requested, not that programming began.
bool TConfigPage::Program(const QList<TConfigGroup>& chosen) {
    if (chosen.isEmpty() || m_restore->isRunning() || !m_controller.KORA_Connected ||
        !m_plan.mmsiError.isEmpty() || !m_awaitingConsent.isEmpty())
        return false;
    if (m_plan.cloudConsent && chosen.contains(TConfigGroup::Cloud)) {
        // As on the cloud tab: switching the cloud link on needs the consent first.
        m_awaitingConsent = chosen;
        emit consentRequested();
        return true;
    }
    run(chosen);
    return true;
}

void TConfigPage::ConsentGiven(bool accepted) {
    // The pending list is emptied first, so a repeated or stray call finds it empty and does
    // nothing.
    QList<TConfigGroup> chosen = std::exchange(m_awaitingConsent, {});
    if (chosen.isEmpty()) return;
    if (!accepted) {
        // Declining drops only the cloud group; if that was the only group chosen, the run ends as
        // failed without starting.
        chosen.removeAll(TConfigGroup::Cloud);
        emit groupSkipped(TConfigGroup::Cloud,
                          tr("left as it is, the cloud terms were not accepted"));
        if (chosen.isEmpty()) {
            emit finished(false);
            return;
        }
    }
    // The link may have dropped while the consent window was open.
    if (!m_controller.KORA_Connected) {
        emit finished(false);
        return;
    }
    run(chosen);
}

void TConfigPage::run(const QList<TConfigGroup>& chosen) {
    // Reset so the offer reflects only this run's groups.
    m_restartOffered = false;
    m_controller.SetBusy(true);
    m_restore->Run(m_plan, chosen);
}

void TConfigPage::Cancel() {
    m_restore->Cancel();
}

QString TConfigPage::Interruption() const {
    return m_restore->Interruption();
}

bool TConfigPage::Connected() const {
    return m_controller.KORA_Connected;
}

bool TConfigPage::RestartOffered() const {
    // The offer needs both this page's last run and a restart the controller still has pending.
    return m_restartOffered && m_controller.bWiFiRestartPending;
}

void TConfigPage::RestartModule() {
    if (!RestartOffered() || !m_controller.KORA_Connected) return;
    RestartWiFiModule(m_controller);
    // Clearing both flags keeps a second call from restarting the module again.
    m_controller.bWiFiRestartPending = false;
    m_restartOffered = false;
}
