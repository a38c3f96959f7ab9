#pragma once

#include "app/pages/DiagnosticsRules.h"
#include "codec/NmeaRecord.h"

#include <QObject>
#include <array>
#include <vector>

class TKoraController;

/// One bar of the satellite chart.
struct TSatBar {
    int prn = 0;
    QString label;       ///< the satellite number as text
    int snr = 0;         ///< dB-Hz
    bool active = false; ///< used in the fix lately: blue; otherwise grey
};

/// The satellite chart without widgets. A tick is one GSV sentence; the counter runs on for the
/// whole connection, so an age is always the distance between two readings of one counter. Each
/// satellite remembers the tick at which it was last reported with a signal and the tick at which
/// it was last listed in a GSA as used in the fix. Its bar is blue while it was used within
/// GreyAfter ticks and grey otherwise; it leaves the chart once it has not been reported with a
/// signal for more than RemoveAfter ticks, a few rounds of GSV sentences however many the
/// receiver sends a second. Whether the receiver has a fix plays no part in it.
class TSatChart {
public:
    static constexpr int GreyAfter = 18;
    static constexpr int RemoveAfter = 60;

    /// What one GSV sentence changed.
    struct TChange {
        bool layout = false; ///< bars added or removed (or the reserved width changed)
        bool values = false; ///< values or colours of bars changed
        bool satsInView = false;
    };

    void SetActive(const std::array<QString, 12>& active);
    TChange Add(const TNMEA_GSV& gsv);
    void Clear();

    const std::vector<TSatBar>& bars() const { return m_bars; }
    /// The width reserved for the satellites in view (at least the number of bars). It grows at
    /// once and shrinks only when bars leave, so it does not jump with every sentence.
    int SlotCount() const { return m_slots; }
    /// The satellites in view as the latest GSV sentence gave them.
    QString satsInView() const { return m_satsInView; }
    int tick() const { return m_tick; }

private:
    bool isActive(int prn) const;

    std::vector<TSatBar> m_bars;
    std::array<QString, 12> m_active;
    std::array<int, 256> m_lastActive{};
    std::array<int, 256> m_lastReported{};
    bool m_everActive[256] = {};
    int m_tick = 0;
    int m_slots = 0;
    QString m_satsInView;
};

/// The GNSS tab of the Diagnostics page without widgets: position, course, speed and time of
/// the RMC; satellites and dilution of precision; the satellite chart; the receiver's hardware
/// and interference report; the fix state for the status bar.
class TGnssPage : public QObject {
    Q_OBJECT
public:
    explicit TGnssPage(TKoraController& controller, QObject* parent = nullptr);

    struct TView {
        QString cog, sog, lat, lon, localTime, utc, satsInView, satsInUse, pdop, hdop;
        QString fixMode; ///< "2D-Fix", "3D-Fix", "No-Fix"
        QString statusBarFix;
        TTone statusBarTone = TTone::None;
        bool hasFix = false;
    };
    struct THardware {
        TNMEA_UBX_ITFM interference = gpsITFM_Unknown;
        QString antennaStatus, antennaPower, noise, cwJamming, agc;
        int noiseBar = 0, cwJammingBar = 0, agcBar = 0;
        bool indicatorLit = false;
        bool received = false;
    };
    const TView& view() const { return m_view; }
    const THardware& hardware() const { return m_hw; }
    const TSatChart& chart() const { return m_chart; }

    /// The hidden "Diagnostic" tab was opened by its gesture: alarming reports beep from now on.
    void SetMonitorVisible(bool on) { m_monitorVisible = on; }
    bool MonitorVisible() const { return m_monitorVisible; }

signals:
    void changed();
    void chartLayoutChanged();
    void chartValuesChanged();
    void hardwareChanged();
    /// The fix text of the Status tab changed.
    void fixModeChanged(const QString& fix);
    void beep();

private:
    void report(TNMEA_Typ typ, const TNMEA_Record& record);
    void showRmc(const TNMEA_RMC& rmc);
    void showGsa(const TNMEA_GSA& gsa);
    void showGsv(const TNMEA_GSV& gsv);
    void showHardware(const TNMEA_UBX_MON_HW& hw);
    void disconnected();

    /// The RMC values the texts were last made of: a report that repeats them makes no text.
    struct TRmcShown {
        QString lat, lon;
        QTime utc;
        int sog = -1, cog = -1;
        bool latNa = false, lonNa = false, any = false;
    };

    TView m_view;
    TRmcShown m_rmcShown;
    THardware m_hw;
    TSatChart m_chart;
    bool m_monitorVisible = false;
};
