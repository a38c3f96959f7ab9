#pragma once

#include "app/pages/DiagnosticsRules.h"
#include "app/pages/MessageListModel.h"
#include "codec/NmeaRecord.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <array>

class TKoraController;

/// The lamps of the front panel, in the order of the lamp panel.
enum class TLampId { Power, Rx, Tx, RxOnly, Warning, Srm, Error, Alert, Count };

struct TLampState {
    TTone tone = TTone::Dark;
    bool glow = false;
    bool operator==(const TLampState&) const = default;
};

/// The Status tab of the Diagnostics page and what it drives outside the tab (the lamp panel
/// and the device status in the status bar), without widgets: alarms and texts in two ageing
/// lists, the supply report with the verdict on transmitter and antenna, the lamp report.
/// Reports reach it whatever page is shown while a transponder is connected.
class TDiagnosticsStatusPage : public QObject {
    Q_OBJECT
public:
    explicit TDiagnosticsStatusPage(TKoraController& controller, QObject* parent = nullptr);

    TMessageListModel& errors() { return m_errors; }
    TMessageListModel& warnings() { return m_warnings; }
    const TMessageListModel& errors() const { return m_errors; }
    const TMessageListModel& warnings() const { return m_warnings; }

    /// What the tab shows, as text.
    struct TView {
        QString validMmsi;
        QString gnssFix;
        QString receiver = QCoreApplication::translate("TDiagnosticsStatusPage", "standby");
        QString transmitter = QCoreApplication::translate("TDiagnosticsStatusPage", "standby");
        QString antenna;
        QString supplyIdle, supplyTx, forward, reverse, vswr, temperature;
        TTone vswrTone = TTone::None;
        double vswrValue = 0.0;
        bool hasAdc = false;
    };
    const TView& view() const { return m_view; }
    TLampState lamp(TLampId id) const { return m_lamps[std::size_t(id)]; }
    const TDeviceStatus& deviceStatus() const { return m_status; }
    bool RxOnlyActive() const { return m_rxOnly; }
    bool UsbPowerOnly() const { return m_usbPowerOnly; }

    /// The GNSS fix text of the Status tab ("2D-Fix", "3D-Fix", "No-Fix"); "disabled" stays
    /// while the unit runs on USB power only.
    void SetGnssFix(const QString& fix);

signals:
    void changed();
    void lampsChanged();
    void deviceStatusChanged();
    /// The transmitter went silent (receive-only) or came back.
    void rxOnlyChanged(bool on);
    /// The unit runs on USB power only (the window shows the USB programming mode: the radio
    /// is off, the lists and the transmitter values are hidden, the device status reads
    /// "USB Mode").
    void usbPowerOnlyChanged(bool on);

private:
    void report(TNMEA_Typ typ, const TNMEA_Record& record);
    void showAlarm(const TNMEA_ALR& alr);
    void showAdc(const TNMEA_ADC& adc);
    void showLed(const TNMEA_LED& led);
    void setLamp(TLampId id, bool lit, TTone tone);
    void setUsbPowerOnly(bool on);
    void flashReceive();
    void disconnected();

    TKoraController& m_controller;
    TMessageListModel m_errors{false};
    TMessageListModel m_warnings{true};
    TView m_view;
    std::array<TLampState, std::size_t(TLampId::Count)> m_lamps{};
    TDeviceStatus m_status;
    bool m_rxOnly = false;
    bool m_usbPowerOnly = false;
    QTimer m_rxFlash; ///< the receive lamp of a second-generation unit goes dark after 0.5 s

    /// What the last verdict was made of, so that a report with the same values (one a second)
    /// shows the verdict made before instead of formatting it again.
    struct TAdcInputs {
        int forward = -1, reverse = -1;
        bool silentOrUsb = false, errorActive = false;
        bool operator==(const TAdcInputs&) const = default;
    };
    TAdcInputs m_adcInputs;
    TAdcVerdict m_adcVerdict;
};
