/*
 * Holds the state of the Diagnostics status page and tells the widgets through signals: the
 * readings view (changed), the lamps (lampsChanged), the device panel (deviceStatusChanged) and
 * the USB-power and receive-only flags. The controller's reports arrive through reportShown and
 * are dispatched by sentence type; clock ticks age the error and warning lists; receive flashes
 * light the Rx lamp for half a second. The flags found from supply and lamp reports feed back into
 * the supply verdict and the status text, and a connection state of 0 resets everything to its
 * initial values.
 */
#include "app/pages/DiagnosticsStatusPage.h"

#include "app/Controller.h"

TDiagnosticsStatusPage::TDiagnosticsStatusPage(TKoraController& controller, QObject* parent)
    : QObject(parent), m_controller(controller) {
    connect(&controller, &TKoraController::reportShown, this, &TDiagnosticsStatusPage::report);
    connect(&controller, &TKoraController::clockTicked, this, [this] {
        m_errors.Tick();
        m_warnings.Tick();
    });
    connect(&controller, &TKoraController::receiveFlash, this,
            &TDiagnosticsStatusPage::flashReceive);
    connect(&controller, &TKoraController::connectionStateChanged, this, [this](int state) {
        if (state == 0) disconnected();
    });
    m_rxFlash.setSingleShot(true);
    // The timer is only started when idle, so the Rx lamp goes dark 500 ms after the first flash
    // of a burst and is lit again by the next flash.
    m_rxFlash.setInterval(500);
    connect(&m_rxFlash, &QTimer::timeout, this, [this] { setLamp(TLampId::Rx, false, {}); });
}

void TDiagnosticsStatusPage::report(TNMEA_Typ typ, const TNMEA_Record& record) {
    switch (typ) {
    case nmALR:
        showAlarm(std::get<TNMEA_ALR>(record));
        break;
    case nmTXT: {
        const auto& txt = std::get<TNMEA_TXT>(record);
        m_warnings.Report(txt.ID, txt.Text0);
        break;
    }
    case nmADC:
        showAdc(std::get<TNMEA_ADC>(record));
        break;
    case nmLED:
        showLed(std::get<TNMEA_LED>(record));
        break;
    case nmMMSI: {
        const QString& mmsi = std::get<TNMEA_MMSI>(record).sMMSI;
        // An empty MMSI or nine zeros reads "Not OK"; anything else "OK".
        m_view.validMmsi = !mmsi.isEmpty() && mmsi != QLatin1String("000000000")
                               ? QStringLiteral("OK")
                               : QStringLiteral("Not OK");
        emit changed();
        break;
    }
    default:
        break;
    }
}

void TDiagnosticsStatusPage::SetGnssFix(const QString& fix) {
    // While on USB power only, gnssFix keeps the "disabled" text that setUsbPowerOnly put there.
    if (m_view.gnssFix == fix || m_usbPowerOnly) return;
    m_view.gnssFix = fix;
    emit changed();
}

void TDiagnosticsStatusPage::showAlarm(const TNMEA_ALR& alr) {
    // "V" releases the alarm and "A" reports it; any other state is ignored.
    if (alr.Zustand == QLatin1String("V")) {
        m_errors.Release(alr.ID);
        return;
    }
    // Alarm 002 (antenna VSWR) is told by the supply report's verdict instead.
    if (alr.Zustand == QLatin1String("A") && alr.ID != QLatin1String("002"))
        m_errors.Report(alr.ID, alr.Text0);
}

void TDiagnosticsStatusPage::showAdc(const TNMEA_ADC& adc) {
    TView& v = m_view;
    v.hasAdc = true;
    v.supplyIdle = LocalDecimalText(adc.sIdleVolt);
    v.supplyTx = LocalDecimalText(adc.sTxVolt);
    v.forward = adc.sPwrFw;
    v.reverse = adc.sPwrRev;
    v.temperature = adc.sTemperature;
    // An idle voltage of zero is taken as USB power only; the flag changes first, so its texts are
    // in place before the idle supply text is replaced by "5 V".
    setUsbPowerOnly(adc.IdleVolt == 0);
    if (m_usbPowerOnly) v.supplyIdle = QStringLiteral("5 V");
    const TAdcInputs inputs{adc.PwrFw, adc.PwrRev, m_usbPowerOnly || m_rxOnly,
                            m_controller.KORA_Setting.ErrorActive};
    // The verdict is only recomputed when forward, reverse or the two flags change; disconnected
    // resets m_adcInputs so the next report is judged afresh.
    if (!(inputs == m_adcInputs)) {
        m_adcInputs = inputs;
        m_adcVerdict = AdcVerdict(adc, inputs.silentOrUsb, inputs.errorActive);
    }
    const TAdcVerdict& verdict = m_adcVerdict;
    v.vswr = LocalDecimalText(verdict.vswr);
    v.vswrValue = verdict.vswrValue;
    if (verdict.vswrTone != TTone::None) v.vswrTone = verdict.vswrTone;
    // Without a verdict the transmitter and antenna keep what other steps set, such as "disabled"
    // or "OFF".
    if (verdict.verdict) {
        v.transmitter = verdict.transmitter;
        v.antenna = verdict.antenna;
    }
    emit changed();
}

void TDiagnosticsStatusPage::setUsbPowerOnly(bool on) {
    if (on == m_usbPowerOnly) return;
    m_usbPowerOnly = on;
    TView& v = m_view;
    if (on) {
        // The radio is off on USB power: nothing to judge but the supply.
        v.gnssFix = v.transmitter = v.receiver = tr("disabled");
        m_status = {tr("USB Mode"), TTone::Orange, tr("Device is in USB Programming Mode!")};
    } else {
        v.receiver = v.transmitter = tr("standby");
        v.gnssFix.clear();
        m_status = {};
    }
    emit deviceStatusChanged();
    emit usbPowerOnlyChanged(on);
}

void TDiagnosticsStatusPage::setLamp(TLampId id, bool lit, TTone tone) {
    // An unlit lamp is stored as the default state whatever tone was passed, so every dark lamp
    // compares equal and only real changes emit lampsChanged.
    const TLampState state = lit ? TLampState{tone, true} : TLampState{};
    TLampState& at = m_lamps[std::size_t(id)];
    if (at == state) return;
    at = state;
    emit lampsChanged();
}

void TDiagnosticsStatusPage::showLed(const TNMEA_LED& led) {
    setLamp(TLampId::Power, led.LED_OK, TTone::Green);
    setLamp(TLampId::Warning, led.LED_Warning, TTone::Orange);
    // A warning or error lamp going dark releases every entry of its list.
    if (!led.LED_Warning) m_warnings.ReleaseAll();
    setLamp(TLampId::Error, led.LED_Error, TTone::Red);
    if (!led.LED_Error) m_errors.ReleaseAll();
    setLamp(TLampId::Srm, led.LED_SRM, TTone::Orange);
    setLamp(TLampId::RxOnly, led.LED_Silent, TTone::Orange);
    if (led.LED_Silent != m_rxOnly) {
        m_rxOnly = led.LED_Silent;
        const QString off = tr("OFF");
        if (m_rxOnly)
            m_view.transmitter = off;
        else if (m_view.transmitter == off)
            m_view.transmitter = tr("standby");
        emit rxOnlyChanged(m_rxOnly);
    }
    // A second-generation unit flashes the receive lamp per received line instead.
    if (!m_rxFlash.isActive()) setLamp(TLampId::Rx, led.LED_Rx, TTone::Green);
    if (led.LED_Rx) m_view.receiver = QStringLiteral("OK");
    setLamp(TLampId::Tx, led.LED_Tx, TTone::Green);
    setLamp(TLampId::Alert, led.LED_CPA, TTone::Orange);

    TDeviceStatus status = DeviceStatusFromLed(led, m_usbPowerOnly, m_status.text);
    // DeviceStatusFromLed gives tone None when it only keeps the shown text; taking the previous
    // tone keeps, for example, "USB Mode" orange.
    if (status.tone == TTone::None && !status.text.isEmpty()) status.tone = m_status.tone;
    if (!(status == m_status)) {
        m_status = status;
        emit deviceStatusChanged();
    }
    emit changed();
}

void TDiagnosticsStatusPage::flashReceive() {
    setLamp(TLampId::Rx, true, TTone::Green);
    if (m_view.receiver != QLatin1String("OK")) {
        m_view.receiver = QStringLiteral("OK");
        emit changed();
    }
    if (!m_rxFlash.isActive()) m_rxFlash.start();
}

void TDiagnosticsStatusPage::disconnected() {
    m_rxFlash.stop();
    m_lamps.fill(TLampState{});
    m_errors.Clear();
    m_warnings.Clear();
    m_view = TView{};
    m_status = TDeviceStatus{};
    m_adcInputs = TAdcInputs{};
    // The flags are reset and signalled only when set, so listeners hear of a real change only.
    if (m_rxOnly) {
        m_rxOnly = false;
        emit rxOnlyChanged(false);
    }
    if (m_usbPowerOnly) {
        m_usbPowerOnly = false;
        emit usbPowerOnlyChanged(false);
    }
    emit lampsChanged();
    emit deviceStatusChanged();
    emit changed();
}
