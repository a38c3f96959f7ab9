#pragma once

#include "app/OwnReport.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class TKoraController;

/// The Sent Data tab of the Diagnostics page without widgets: the own ship's last dynamic
/// (message 18), static (24 A/B) and long-range (27) report with the channel it went out on and
/// a stopwatch since each.
class TSentDataPage : public QObject {
    Q_OBJECT
public:
    explicit TSentDataPage(TKoraController& controller, QObject* parent = nullptr);

    struct TDynamic {
        QString mmsi, lat, lon, cog, sog, posAcc, channel;
        QString lastTransmit = QCoreApplication::translate("TSentDataPage", "Standby");
    };
    struct TStatic {
        QString mmsi, shipName, callSign, vendorId, shipType, channel;
        QString a, b, c, d;
        QString lastTransmit = QCoreApplication::translate("TSentDataPage", "Standby");
    };
    struct TLongRange {
        QString mmsi, lat, lon, cog, sog, channel;
        QString lastTransmit = QCoreApplication::translate("TSentDataPage", "Standby");
    };
    const TDynamic& dynamic() const { return m_dyn; }
    const TStatic& staticData() const { return m_static; }
    const TLongRange& longRange() const { return m_long; }
    /// Seconds since the last message 18, 24 and 27 shown.
    int StopwatchM18() const { return m_m18; }
    int StopwatchM24() const { return m_m24; }
    int StopwatchM27() const { return m_m27; }

    void Show(const TOwnReport& report);
    /// One second passed.
    void Tick();
    /// Every value empty, "Standby", stopwatches 0 (start-up and disconnect).
    void Clear();
    /// The transmitter went silent (receive-only) or came back.
    void SetTransmitterOff(bool off);

signals:
    void changed();

private:
    TDynamic m_dyn;
    TStatic m_static;
    TLongRange m_long;
    int m_m18 = 0, m_m24 = 0, m_m27 = 0;
    bool m_off = false;
    /// The values of the last message 18 the texts were made of: the unit reports the same
    /// values again and again, and a repeated value makes no new text.
    std::int32_t m_lastMmsi = 0;
    QString m_lastCog, m_lastSog;
};
