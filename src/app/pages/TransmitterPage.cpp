/*
 * Mirrors the transponder's silent mode, long-range AIS and alarm output for the AIS-Transmitter
 * tab, and toggles them. Answers update the shown state through answerShown. Each click writes the
 * opposite of the last reported value into the settings record under the settings lock and starts
 * programming of just that request, whose answer then updates the view.
 */
#include "app/pages/TransmitterPage.h"

#include "app/Controller.h"
#include "app/pages/InformationPopup.h"
#include "device/SettingsLock.h"

#include <QMutexLocker>

TTransmitterPage::TTransmitterPage(TKoraController& controller, TInformationPopup& popup,
                                   QObject* parent)
    : QObject(parent), m_controller(controller), m_popup(popup) {
    connect(&controller, &TKoraController::answerShown, this,
            [this](TNMEA_Typ typ) { onAnswer(typ); });
}

void TTransmitterPage::onAnswer(int typ) {
    const TNMEA_KORA_Interface& i = m_controller.syInterf_KORA;
    switch (typ) {
    case nmSIL: {
        const bool hw = i.Silent.HWenabled;
        // A set hardware switch disables the silent-mode control and shows the transmitter off
        // whatever the software setting; without it the transmitter shows on only while software
        // silent mode is off.
        m_shown.silentEnabled = !hw;
        m_shown.hardwareLabel = hw;
        m_shown.transmitterOn = !hw && !i.Silent.SWenabled;
        m_shown.silentHint =
            hw ? tr("Please deactivate hardware switch to enable transmitter again!") : QString();
        break;
    }
    case nmSAIS:
        m_shown.longRangeOn = i.SAIS.enabled;
        m_shown.longRangeText = i.SAIS.enabled ? tr("active") : tr("not active");
        break;
    case nmALM:
        m_shown.alarmsOn = i.Alarm_Output.enabled;
        m_shown.alarmsText = i.Alarm_Output.enabled ? tr("yes") : tr("none");
        break;
    default:
        return;
    }
    emit shownChanged();
}

bool TTransmitterPage::readingOut() const {
    return m_controller.Sequencer().ScanProc.InitialScan;
}

void TTransmitterPage::SilentClicked() {
    // Clicks during the initial scan are ignored, as on the other two switches.
    if (readingOut()) return;
    TKoraController& c = m_controller;
    // While the hardware switch is shown, nothing is programmed and the user-edit flag is cleared.
    if (m_shown.hardwareLabel) {
        c.FSettingsEditByUser = false;
        m_popup.Show(QStringLiteral("Error!"),
                     tr("Hardware switch active!\r\nYou cannot activate Transmitter while the "
                        "Hardware switch is set."));
        return;
    }
    {
        const QMutexLocker lock(&SettingsLock());
        // The setting is the inverse of what the unit last reported, so each click toggles it.
        c.KORA_Setting.RxOnly_SW = !c.syInterf_KORA.Silent.SWenabled;
    }
    c.StartProgramming({TScanReq::REQ_SIL}, 500);
}

void TTransmitterPage::LongRangeClicked() {
    if (readingOut()) return;
    TKoraController& c = m_controller;
    {
        const QMutexLocker lock(&SettingsLock());
        c.KORA_Setting.SAIS_en = !c.syInterf_KORA.SAIS.enabled;
    }
    c.StartProgramming({TScanReq::REQ_SAIS}, 2000);
}

void TTransmitterPage::AlarmsClicked() {
    if (readingOut()) return;
    TKoraController& c = m_controller;
    {
        const QMutexLocker lock(&SettingsLock());
        c.KORA_Setting.ALR_Sentence_en = !c.syInterf_KORA.Alarm_Output.enabled;
    }
    c.StartProgramming({TScanReq::REQ_ALM}, 500);
}
