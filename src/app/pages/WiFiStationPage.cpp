/*
 * Keeps the second-generation Wi-Fi tab's state in step with the transponder's answers and sends
 * the user's router setting back to it. Scan, station and access-point answers arrive through
 * answerShown and rebuild the router list, the selection and the shown addresses. TPageEdits
 * remembers which fields the user changed, and while a field is held, answers leave it alone. Save
 * and Reset both go through programStation, which checks the texts, writes them into the shared
 * settings record under SettingsLock, and starts programming. Confirming the restart popup on this
 * tab or on the cloud tab restarts the module.
 */
#include "app/pages/WiFiStationPage.h"

#include "app/Controller.h"
#include "app/pages/InformationPopup.h"
#include "codec/CommandSet.h"
#include "device/SettingsLock.h"

#include <QMutexLocker>

namespace {

// Matched with contains, so a scan entry that merely includes this text still counts as the
// placeholder.
const QString kNoneFound = QStringLiteral("No Wi-Fi found!");
// Shown as the port of both the station and the access point; the answers never change it.
const QString kStationPort = QStringLiteral("10110");

// The fields the user can change, for the edits the answers leave alone.
enum EditedField { fieldSsid = 1, fieldPassword };

/// Removes every double quote and NUL character.
QString StripQuotes(QString text) {
    // Answers can carry quotes, and a quote is also a character the Quoted check refuses, so
    // stripping them lets a read-back value be saved again.
    text.remove(u'"');
    text.remove(QChar(u'\0'));
    return text;
}

bool onWiFiTab(const TPageShown& page) {
    return page.main == TMainPage::Setup && page.setup == TSetupTab::WiFiG2;
}

} // namespace

// The edits are tied to the Setup/WiFiG2 tab, which appears to scope them to this tab being shown.
TWiFiStationPage::TWiFiStationPage(TKoraController& controller, TInformationPopup& popup,
                                   QObject* parent)
    : QObject(parent), m_controller(controller), m_popup(popup), m_networks(this),
      m_edits(controller, TMainPage::Setup, TSetupTab::WiFiG2) {
    m_view.stationPort = kStationPort;
    connect(&controller, &TKoraController::answerShown, this,
            [this](TNMEA_Typ typ) { onAnswer(typ); });
    connect(&controller, &TKoraController::connectionStateChanged, this,
            &TWiFiStationPage::onConnection);
    // A change of the shown page also re-reads the router flag, through the same handler as a
    // connection change.
    connect(&controller, &TKoraController::pageShownChanged, this, &TWiFiStationPage::onConnection);
    connect(&controller, &TKoraController::busyChanged, this, [this](bool on) {
        // When the controller stops being busy, the scan wait ends, and the save button is set by
        // what the edit tracker keeps.
        if (!on) {
            m_scanBusy = false;
            setSaveEnabled(m_edits.KeepSave());
        }
    });
    connect(&popup, &TInformationPopup::wifiRestartConfirmed, this, [this] {
        // The Wi-Fi tab and the cloud tab ask the same question; the module restarts the same way.
        const TPageShown page = m_controller.PageShown();
        // This runs only when one of the two tabs is on screen, so each confirmation restarts the
        // module at most once.
        if (onWiFiTab(page) || (page.main == TMainPage::Setup && page.setup == TSetupTab::Cloud))
            restartModule();
    });
}

// An empty result covers no selection, an out-of-range row and the placeholder row alike.
QString TWiFiStationPage::SelectedSsid() const {
    const int row = m_view.selectedRow;
    if (row < 0 || row >= m_networks.rowCount()) return {};
    const TWiFiNetwork& n = m_networks.Network(row);
    return n.noneFound ? QString() : n.ssid;
}

void TWiFiStationPage::onConnection() {
    const bool overRouter = m_controller.bConnectedOverRouter;
    // Emits only when the flag actually flips.
    if (overRouter == m_view.connectedOverRouter) return;
    m_view.connectedOverRouter = overRouter;
    changed();
}

void TWiFiStationPage::setSaveEnabled(bool on) {
    // Even with edits pending, the button stays off while no transponder is connected.
    on = on && m_controller.KORA_Connected; // nothing is saved without a transponder
    if (m_view.saveEnabled == on) return;
    m_view.saveEnabled = on;
    changed();
}

void TWiFiStationPage::onAnswer(int typ) {
    switch (typ) {
    case nmWIFISCAN:
        showScan();
        break;
    case nmWIFIST:
        showStation();
        break;
    case nmWIFIAP:
        showAccessPoint();
        break;
    default:
        break;
    }
}

// The user's choice is read before SetNetworks, because the reset replaces the rows that the
// selected index points into.
void TWiFiStationPage::showScan() {
    const TNMEA_WiFi_SCANList& scan = m_controller.Answers.WiFiScan;
    const QString chosen = m_edits.Held(fieldSsid) ? SelectedSsid() : QString();
    QList<TWiFiNetwork> networks;
    // A lone placeholder entry keeps its raw text, is flagged noneFound and is selected as row 0.
    // Any other list is stripped of quotes and starts with no selection.
    if (scan.Networks.size() == 1 && scan.Networks.first().sSSID.contains(kNoneFound)) {
        networks.append({scan.Networks.first().sSSID, {}, {}, false, true});
        m_view.selectedRow = 0;
    } else {
        for (const TNMEA_WiFi_SCANEntry& e : scan.Networks)
            networks.append({StripQuotes(e.sSSID), e.sFieldStrength, e.sAuth});
        m_view.selectedRow = -1;
    }
    m_networks.SetNetworks(std::move(networks));
    TSequencer& seq = m_controller.Sequencer();
    // Sets bSendRestart on the sequencer whenever UDP is connected or the MQTT configuration was
    // already sent.
    if (m_controller.bUDP_Connected || seq.bMQTTConfigSent) seq.bSendRestart = true;
    // The station answer that follows picks the configured router again.
    // A network the user chose stays chosen.
    const QString ssid =
        chosen.isEmpty() ? StripQuotes(m_controller.syInterf_KORA.WiFi_ST.sSSID) : chosen;
    // If the SSID is not found, the selection stays as set above: -1, or row 0 for the
    // placeholder.
    if (const int row = m_networks.RowOf(ssid); row >= 0) m_view.selectedRow = row;
    changed();
}

void TWiFiStationPage::showStation() {
    TKoraController& c = m_controller;
    const TNMEA_WiFi_ST& st = c.syInterf_KORA.WiFi_ST;
    const QString ssid = StripQuotes(st.sSSID);
    const QString password = StripQuotes(st.sPW);

    // The placeholder only stays selected after a station answer that reports no router.
    const bool noneFoundShown =
        m_view.selectedRow >= 0 && m_networks.Network(m_view.selectedRow).noneFound;
    if (m_edits.Held(fieldSsid)) {
        // The user's choice stays.
    } else if (ssid.isEmpty()) {
        if (!noneFoundShown) m_view.selectedRow = -1;
    } else {
        // A configured router that the scan did not list is added at the end of the list. It is
        // marked not visible unless the transponder is connected over that router.
        int row = m_networks.RowOf(ssid);
        if (row < 0) {
            TWiFiNetwork configured;
            configured.ssid = ssid;
            configured.notVisible = !c.bConnectedOverRouter;
            row = m_networks.Add(configured);
        }
        m_view.selectedRow = row;
    }
    if (!m_edits.Held(fieldPassword)) m_view.password = password;
    m_view.stationPort = kStationPort;
    m_view.stationIp = st.sIP == u"0.0.0.0" ? tr("not connected!") : st.sIP;
    // During a save, a read-back that matches the stored SSID and password ends the edit: the save
    // button goes off and the user-edit flag is cleared.
    if (c.Sequencer().ScanProc.Saving && ssid == c.KORA_Setting.WiFi_ST.sSSID &&
        password == c.KORA_Setting.WiFi_ST.sPW) {
        m_view.saveEnabled = false;
        c.FSettingsEditByUser = false;
    }
    // Ends the busy state that ScanClicked started, once the station answer arrives.
    if (m_scanBusy) {
        m_scanBusy = false;
        c.SetBusy(false);
    }
    changed();
}

void TWiFiStationPage::showAccessPoint() {
    const TNMEA_WiFi_AP& ap = m_controller.syInterf_KORA.WiFi_AP;
    m_view.apIp = ap.sIP;
    m_view.apPort = kStationPort;
    m_view.apSsid = StripQuotes(ap.sSSID);
    m_view.apPassword = StripQuotes(ap.sPW);
    changed();
}

void TWiFiStationPage::SsidListEntered() {
    m_ssidListEntered = true;
}

// A choice marks the SSID as edited only if it follows SsidListEntered, points at a real network
// and comes after the initial scan. The flag then resets, so each focus of the list allows one
// marked choice. Any other index change only moves the selection.
void TWiFiStationPage::SsidChosen(int row) {
    m_view.selectedRow = row;
    const bool real = row >= 0 && row < m_networks.rowCount() && !m_networks.Network(row).noneFound;
    if (m_ssidListEntered && real && !m_controller.Sequencer().ScanProc.InitialScan) {
        m_ssidListEntered = false;
        m_edits.Mark(fieldSsid);
        m_view.saveEnabled = true;
    }
    // Choosing a router clears a refusal that pointed at the SSID.
    if (m_view.refusedField == TStationField::SSID) m_view.refusedField = TStationField::None;
    changed();
}

void TWiFiStationPage::PasswordEdited(const QString& text) {
    m_view.password = text;
    if (m_view.refusedField == TStationField::Password) m_view.refusedField = TStationField::None;
    // During the initial scan, text set from answers is neither marked as an edit nor enables the
    // save button.
    if (!m_controller.Sequencer().ScanProc.InitialScan) {
        m_edits.Mark(fieldPassword);
        m_view.saveEnabled = true;
    }
    changed();
}

void TWiFiStationPage::TogglePasswordShown() {
    m_view.passwordShown = !m_view.passwordShown;
    changed();
}

// Stays busy until the station answer or the controller's busy-off handler clears it. The job asks
// for the scan first and then the station.
void TWiFiStationPage::ScanClicked() {
    TKoraController& c = m_controller;
    TSequencer& seq = c.Sequencer();
    if (c.bUDP_Connected && !seq.bMQTTConfigSent) seq.bSendMQTTConfig = true;
    m_scanBusy = true;
    c.SetBusy(true);
    seq.StartJob({TScanReq::REQ_WIFISCAN, TScanReq::REQ_WIFIST}, false, 1000);
}

// A refused text sets refusedField and refusedReason and returns false, before any setting or flag
// is touched.
bool TWiFiStationPage::programStation(const QString& ssid, const QString& password) {
    TKoraController& c = m_controller;
    // What the user typed goes on the wire only if it can travel inside the sentence.
    const struct {
        TStationField field;
        QString label;
        const QString& value;
    } fields[] = {{TStationField::SSID, tr("Wi-Fi network name"), ssid},
                  {TStationField::Password, tr("Wi-Fi password"), password}};
    for (const auto& f : fields) {
        // Quoted refuses double quotes because the values are sent inside quotes; commas are
        // allowed there.
        const QString reason = CheckFieldText(f.label, f.value, TFieldKind::Quoted);
        if (!reason.isEmpty()) {
            m_view.refusedField = f.field;
            m_view.refusedReason = reason;
            changed();
            return false;
        }
    }
    m_view.refusedField = TStationField::None;
    m_view.refusedReason.clear();
    // Set before programming starts, so the restart question can follow the write.
    c.bWiFiRestartPending = true;
    {
        // The settings record is shared, so all three fields are written under one lock. The IP is
        // cleared because the module assigns it again.
        const QMutexLocker lock(&SettingsLock());
        c.KORA_Setting.WiFi_ST.sSSID = ssid;
        c.KORA_Setting.WiFi_ST.sPW = password;
        c.KORA_Setting.WiFi_ST.sIP.clear();
    }
    if (c.bUDP_Connected && !c.Sequencer().bMQTTConfigSent) c.Sequencer().bSendMQTTConfig = true;
    // Clearing the edits lets the next station answer, the read-back of this write, fill the
    // fields again.
    m_edits.Clear();
    c.StartProgramming({TScanReq::REQ_WIFIST}, 2000);
    changed();
    return true;
}

void TWiFiStationPage::SaveClicked() {
    // Saving needs an edit by the user and must come after the initial scan.
    if (!m_controller.FSettingsEditByUser || m_controller.Sequencer().ScanProc.InitialScan) return;
    programStation(SelectedSsid(), m_view.password);
}

void TWiFiStationPage::ResetClicked() {
    // The view is cleared even during the initial scan. Only the programming is skipped in that
    // case.
    m_view.selectedRow = -1;
    m_view.password.clear();
    changed();
    if (m_controller.Sequencer().ScanProc.InitialScan) return;
    // Empty texts pass the check, so the reset stores and programs an empty SSID and an empty
    // password.
    programStation({}, {});
}

void TWiFiStationPage::UpdateClicked() {
    m_controller.Sequencer().StartJob({TScanReq::REQ_WIFIST}, false, 1000);
}

void RestartWiFiModule(TKoraController& c) {
    // Over the UDP link the disconnect does the reset itself, so no reboot setting is sent as
    // well.
    if (c.bUDP_Connected) {
        // The disconnect sends the reset while the restart is still pending.
        c.HandleDisconnectWiFi_UDP(true);
        return;
    }
    // Without UDP, the transponder gets the REBOOT setting body through the sender.
    c.Sender().SendSetting(TScanReq::REQ_REBOOT);
}

void TWiFiStationPage::restartModule() {
    RestartWiFiModule(m_controller);
}
