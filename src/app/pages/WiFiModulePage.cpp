/*
 * Drives the WiFi or LAN module tab: it shows the module's address, factory access point and
 * connection, opens the router and web pages, and runs the module reset. A reset goes from
 * ResetClicked to the confirmation pop-up and then to startReset. startReset closes the USB port,
 * marks the controller busy, reopens the port after a pause and sends the script's steps one by
 * one through m_schedule. ClockTick advances the progress and ends the reset through finishReset.
 * m_run numbers each reset run, and every scheduled step checks it, so a finished or restarted
 * reset drops the steps still pending.
 */
#include "app/pages/WiFiModulePage.h"

#include "app/Controller.h"
#include "app/pages/DeviceInfo.h"
#include "app/pages/InformationPopup.h"

#include <QTimer>

TWiFiModulePage::TWiFiModulePage(TKoraController& controller, TInformationPopup& popup,
                                 QObject* parent)
    : QObject(parent), m_controller(controller), m_popup(popup) {
    // Steps run on this object's thread after ms milliseconds and are dropped if the page is
    // destroyed first.
    m_schedule = [this](int ms, std::function<void()> step) {
        QTimer::singleShot(ms, this, std::move(step));
    };
    connect(&controller, &TKoraController::deviceTypeChanged, this,
            [this](TDeviceGroup, bool lan) { onDeviceType(lan); });
    connect(&controller, &TKoraController::answerShown, this,
            [this](TNMEA_Typ typ) { onAnswer(typ); });
    connect(&controller, &TKoraController::hostsChanged, this, &TWiFiModulePage::onHosts);
    connect(&controller, &TKoraController::clockTicked, this, &TWiFiModulePage::ClockTick);
    connect(&controller, &TKoraController::pageShownChanged, this, [this](const TPageShown& p) {
        // Only entering the WiFi tab of the setup page refreshes the port, connection and reset
        // button.
        if (p.main == TMainPage::Setup && p.setup == TSetupTab::WiFiG1) Entered();
    });
    connect(&popup, &TInformationPopup::moduleResetConfirmed, this, &TWiFiModulePage::startReset);
    // Fills the address from the hosts already known at construction.
    onHosts();
}

void TWiFiModulePage::onDeviceType(bool lan) {
    m_view.lan = lan;
    changed();
}

void TWiFiModulePage::onAnswer(int typ) {
    if (typ != nmVER) return;
    // The factory SSID and password follow from the serial number in the version answer.
    const TFactoryAccessPoint ap = FactoryAccessPoint(m_controller.Answers.Version.SerNo);
    m_view.ssid = ap.ssid;
    m_view.password = ap.password;
    changed();
}

void TWiFiModulePage::onHosts() {
    // Takes the first word of the first host entry; with no entries the address is empty.
    m_view.ip = m_controller.HLK_IPs.value(0).section(u' ', 0, 0);
    m_view.connection = ModuleConnectionFor(m_view.ip);
    changed();
}

void TWiFiModulePage::Entered() {
    // A port value of 0 or 1 shows an empty port.
    m_view.port = m_controller.PortValue > 1 ? QString::number(m_controller.PortValue) : QString();
    m_view.connection = ModuleConnectionFor(m_view.ip);
    m_view.resetEnabled = m_controller.UsbSelected;
    changed();
}

void TWiFiModulePage::RescanClicked() {
    m_view.ip.clear();
    m_view.connection = TModuleConnection::NotConnected;
    changed();
    m_controller.Rescan();
}

void TWiFiModulePage::RouterClicked() {
    const TKoraController& c = m_controller;
    // USB-only power is reported in preference to the other two conditions.
    if (!c.UsbSelected || !c.SerialOpen() || c.bUSBPowerOnly) {
        m_popup.Show(QStringLiteral("Error!"),
                     c.bUSBPowerOnly
                         ? tr("Router Setup is not possible when only powered by USB. Please "
                              "connect DC power source!")
                         : tr("Please connect to the Kora through USB!"));
        return;
    }
    if (m_view.ip.isEmpty()) {
        m_popup.Show(QStringLiteral("Error!"),
                     tr("Kora WiFi not found! Please check if your PC is connected to the Kora "
                        "WiFi properly."));
        return;
    }
    emit openUrlRequested(WebAddress(RouterSetupAddress(m_view.ip)));
    emit helpRequested();
}

void TWiFiModulePage::WebInterfaceClicked() {
    emit openUrlRequested(WebAddress(WebInterfaceAddress(m_view.ip)));
}

void TWiFiModulePage::ResetClicked() {
    TKoraController& c = m_controller;
    const QString word = ModuleWord(m_view.lan);
    if (!c.UsbSelected) {
        m_popup.Show(QStringLiteral("Error!"),
                     tr("%1 Reset is not possible when connected by %1. Please connect through "
                        "USB!")
                         .arg(word));
        return;
    }
    if (c.bUSBPowerOnly) {
        m_popup.Show(QStringLiteral("Error!"),
                     tr("%1 Reset is not possible when only powered by USB. Please connect DC "
                        "power source!")
                         .arg(word));
        return;
    }
    if (!c.SerialOpen()) {
        m_popup.Show(QStringLiteral("Error!"), tr("Process failed. Please check USB connection!"));
        return;
    }
    // The script must be sendable before the question: a refused text is shown at its field.
    const TModuleScript script = ModuleResetScript(m_view.lan, m_view.ssid, m_view.password);
    // The refused field and reason are set even when empty, which clears an earlier refusal.
    m_view.refusedField = script.field;
    m_view.refusedReason = script.error;
    m_view.progress = 0;
    changed();
    if (!script.ok()) return;
    // Set before the question; startReset clears it again if the script cannot be sent.
    c.bModuleResetPending = true;
    m_popup.AskDestructive(tr("Do you really want to reset the %1 Module?").arg(word), tr("Reset"),
                           TPopupQuestion::ModuleReset);
}

void TWiFiModulePage::startReset() {
    TKoraController& c = m_controller;
    // Built again from the view as it is when the user confirms.
    const TModuleScript script = ModuleResetScript(m_view.lan, m_view.ssid, m_view.password);
    if (!script.ok()) {
        c.bModuleResetPending = false;
        return;
    }
    // A new run number invalidates the steps of any earlier reset still waiting.
    const quint64 run = ++m_run;
    m_writeFailed = false;
    // The port is closed without the goodbye and opened again only for the module commands.
    c.HandleDisconnectUSB(false);
    c.SetBusy(true);
    c.bModuleResetPending = true;
    c.bModuleResetRunning = true; // the busy lock and the flag stay until finishReset
    m_view.resetting = true;
    m_view.progress = 0;
    changed();
    m_schedule(ModuleReopenPauseMs, [this, run, steps = script.steps] {
        if (run != m_run) return;
        if (!m_controller.ReopenSerialForModule()) {
            // A port that will not reopen ends the run as failed, which also sets the connection
            // state to 0.
            finishReset(false);
            return;
        }
        m_schedule(ModuleScriptStartPauseMs, [this, run, steps] { runSteps(steps, run); });
    });
}

void TWiFiModulePage::runSteps(QList<TModuleStep> steps, quint64 run) {
    // Steps stop when the run has changed, the list has run out or the reset has already ended.
    if (run != m_run || steps.isEmpty() || !m_view.resetting) return;
    const TModuleStep step = steps.takeFirst();
    if (!m_controller.Sender().sendBody(step.body) && !m_writeFailed) {
        // Once per reset: the script goes on, the user is told once.
        m_writeFailed = true;
        m_popup.Show(QStringLiteral("Error!"), tr("Process failed! Please check your connection"));
    }
    // Emitted for every step, even one whose write failed.
    emit moduleCommandSent(step.body);
    // The last step schedules nothing; the clock then ends the reset.
    if (steps.isEmpty()) return;
    m_schedule(step.pauseAfterMs, [this, steps = std::move(steps), run] { runSteps(steps, run); });
}

void TWiFiModulePage::ClockTick() {
    if (!m_view.resetting) return;
    // Progress climbs by one per tick up to ModuleResetTicks, and the tick after that finishes.
    // With a limit of 3, for example, the fourth tick ends the reset.
    if (m_view.progress < ModuleResetTicks) {
        ++m_view.progress;
        emit connectionStatus(tr("Resetting..."), QStringLiteral("yellow"));
        changed();
        return;
    }
    finishReset(true);
}

void TWiFiModulePage::finishReset(bool ok) {
    TKoraController& c = m_controller;
    // Raising the run number drops any step still scheduled.
    ++m_run;
    m_view.resetting = false;
    m_view.progress = 0;
    if (ok) {
        // After a successful reset the old address stays cleared until the hosts are found again.
        m_view.ip.clear();
        m_view.connection = TModuleConnection::NotConnected;
    }
    changed();
    c.bModuleResetRunning = false;
    c.SetBusy(false); // clears bModuleResetPending
    if (!ok) {
        // The port did not open again: the transponder is no longer connected.
        c.SetConnectionState(0);
        m_popup.Show(QStringLiteral("Error!"), tr("Process failed. Please check USB connection!"));
        return;
    }
    emit connectionStatus(tr("Connected"), QStringLiteral("green"));
    m_popup.Show(QStringLiteral("Information"),
                 tr("%1 Reset finished!").arg(ModuleWord(m_view.lan)));
}
