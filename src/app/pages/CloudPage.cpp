/*
 * Handles the cloud switch. A click either programs the opposite of the reported MIOT state at
 * once or, when switching on, first asks for consent; ProgramCloudSwitch then runs after an
 * accepted consent. MIOT and Wi-Fi station answers only re-emit stateChanged, so the view reads
 * the controller again.
 */
#include "app/pages/CloudPage.h"

#include "app/Controller.h"
#include "device/SettingsLock.h"

#include <mutex>

bool CloudSwitchNeedsConsent(bool reportedOn, bool wanted) {
    return wanted && !reportedOn;
}

TCloudPage::TCloudPage(TKoraController& controller, QObject* parent)
    : QObject(parent), m_controller(controller) {
    connect(&controller, &TKoraController::answerShown, this, [this](TNMEA_Typ typ) {
        if (typ == nmMIOT || typ == nmWIFIST) emit stateChanged();
    });
}

bool TCloudPage::CloudOn() const {
    return m_controller.syInterf_KORA.MIOT.bSWenabled;
}

bool TCloudPage::CloudConnected() const {
    return m_controller.syInterf_KORA.WiFi_ST.bMQTTConnection;
}

bool TCloudPage::SwitchAllowed() const {
    // As the router setup: over a router the switch is left to a PC on the module's own hotspot.
    return !m_controller.bConnectedOverRouter;
}

void TCloudPage::SwitchClicked() {
    if (!SwitchAllowed()) return;
    // Switching off needs no consent; switching on does.
    if (CloudSwitchNeedsConsent(CloudOn(), !CloudOn()))
        emit consentRequested();
    else
        ProgramCloudSwitch();
}

// A declined consent clears the user-edit flag and programs nothing.
void TCloudPage::ConsentGiven(bool accepted) {
    if (accepted)
        ProgramCloudSwitch();
    else
        m_controller.FSettingsEditByUser = false;
}

void TCloudPage::ProgramCloudSwitch() {
    TKoraController& c = m_controller;
    // The guards are checked again here because this also runs when the consent window closes,
    // which can come after the readout, connection or route changed.
    if (c.Sequencer().ScanProc.InitialScan || !c.KORA_Connected || !SwitchAllowed()) return;
    c.FSettingsEditByUser = false;
    c.bWiFiRestartPending = true;
    {
        const std::lock_guard lock(SettingsLock());
        c.KORA_Setting.MIOT_en = !CloudOn();
    }
    // bSendMQTTConfig is set only over a UDP connection.
    if (c.bUDP_Connected) c.Sequencer().bSendMQTTConfig = true;
    c.StartProgramming({TScanReq::REQ_MIOT}, 2000);
}
