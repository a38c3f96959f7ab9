/*
 * Turns the GNSS reports from the controller into display texts for the GNSS tab. RMC gives
 * position, time, speed and course; GSA gives the fix mode, the dilution and the satellites used;
 * GSV sentences feed TSatChart; the receiver's hardware report becomes texts and bars. The chart
 * counts one tick per GSV sentence and ages its bars by that counter, while the latest GSA decides
 * which bars count as used. Each handler updates its own part and emits the signal for that part.
 * A disconnect clears the chart and the status-bar fix.
 */
#include "app/pages/GnssPage.h"

#include "ais/AisFormat.h"
#include "app/Controller.h"
#include "codec/NavUnits.h"

#include <QTime>
#include <algorithm>
#include <cmath>

// --- the satellite chart -------------------------------------------------------------------------

void TSatChart::SetActive(const std::array<QString, 12>& active) {
    m_active = active;
}

// A GSA slot counts only when its text parses as an integer equal to prn, so empty slots never
// match.
bool TSatChart::isActive(int prn) const {
    for (const QString& s : m_active) {
        bool ok = false;
        if (!s.isEmpty() && s.toInt(&ok) == prn && ok) return true;
    }
    return false;
}

TSatChart::TChange TSatChart::Add(const TNMEA_GSV& gsv) {
    TChange change;
    ++m_tick;
    // An unparsable or negative count becomes 0, so it can never widen the slots.
    const int inView = std::max(gsv.SatInView.toInt(), 0);
    if (!gsv.SatInView.isEmpty() && gsv.SatInView != m_satsInView) {
        m_satsInView = gsv.SatInView;
        change.satsInView = true;
    }
    // The reserved width only grows here; it shrinks only when bars are removed below.
    if (inView > m_slots) {
        m_slots = inView;
        change.layout = true;
    }
    // A GSV sentence carries up to four satellites; an empty ID marks an unused block.
    const QString* blocks[4][2] = {{&gsv.SatID1, &gsv.SatSNR1},
                                   {&gsv.SatID2, &gsv.SatSNR2},
                                   {&gsv.SatID3, &gsv.SatSNR3},
                                   {&gsv.SatID4, &gsv.SatSNR4}};
    for (const auto& block : blocks) {
        const QString& id = *block[0];
        const QString& snrText = *block[1];
        if (id.isEmpty()) continue;
        bool okId = false, okSnr = false;
        const int prn = id.toInt(&okId);
        // The PRN indexes the 256-entry per-satellite arrays, so 0 and anything above 255 are
        // skipped.
        if (!okId || prn < 1 || prn > 255) continue;
        auto bar = std::find_if(m_bars.begin(), m_bars.end(),
                                [prn](const TSatBar& b) { return b.prn == prn; });
        const int snr = snrText.isEmpty() ? 0 : snrText.toInt(&okSnr);
        // An empty SNR does not refresh m_lastReported, so the satellite still ages toward
        // removal.
        if (snrText.isEmpty()) {
            // In view without a signal: a bar it had drops to nothing and leaves in time.
            if (bar != m_bars.end() && bar->snr != 0) {
                bar->snr = 0;
                change.values = true;
            }
            continue;
        }
        // A non-numeric SNR leaves the bar as it is and does not refresh its age either.
        if (!okSnr) continue;
        const std::size_t k = std::size_t(prn);
        m_lastReported[k] = m_tick;
        const bool active = isActive(prn);
        if (active) {
            m_lastActive[k] = m_tick;
            m_everActive[k] = true;
        }
        // Example: a satellite last used at tick 100 is still blue at tick 118 (18 ≤ GreyAfter)
        // and turns grey at tick 119.
        const bool recent = m_everActive[k] && m_tick - m_lastActive[k] <= GreyAfter;
        if (bar != m_bars.end()) {
            if (bar->snr != snr || bar->active != recent) change.values = true;
            bar->snr = snr;
            bar->active = recent;
        } else {
            m_bars.push_back({prn, QString::number(prn), snr, active});
            // A new bar widens the reserved slots when the bars outnumber them, and it always
            // forces a layout change.
            m_slots = std::max(m_slots, int(m_bars.size()));
            change.layout = true;
        }
    }
    const auto silent = [this](const TSatBar& b) {
        // Example: a satellite last reported with a signal at tick 40 is removed once the tick
        // reaches 101, because 61 > RemoveAfter.
        return m_tick - m_lastReported[std::size_t(b.prn)] > RemoveAfter;
    };
    if (std::erase_if(m_bars, silent) > 0) {
        // After a removal the width may shrink, but never below the satellites in view or the bars
        // left.
        m_slots = std::max(inView, int(m_bars.size()));
        change.layout = true;
    }
    return change;
}

void TSatChart::Clear() {
    m_bars.clear();
    m_active = {};
    m_lastActive.fill(0);
    m_lastReported.fill(0);
    std::fill(std::begin(m_everActive), std::end(m_everActive), false);
    // The tick restarts at 0 together with all stored ticks, so no age carries over a disconnect.
    m_tick = 0;
    m_slots = 0;
    m_satsInView.clear();
}

// --- the page ------------------------------------------------------------------------------------

TGnssPage::TGnssPage(TKoraController& controller, QObject* parent) : QObject(parent) {
    connect(&controller, &TKoraController::reportShown, this, &TGnssPage::report);
    connect(&controller, &TKoraController::rmcShown, this, &TGnssPage::showRmc);
    connect(&controller, &TKoraController::clockTicked, this, [this] {
        m_view.localTime = ClockText(QTime::currentTime());
        emit changed();
    });
    // A connection state of 0 is handled as a disconnect.
    connect(&controller, &TKoraController::connectionStateChanged, this, [this](int state) {
        if (state == 0) disconnected();
    });
}

void TGnssPage::report(TNMEA_Typ typ, const TNMEA_Record& record) {
    switch (typ) {
    case nmGGA:
        m_view.satsInUse = std::get<TNMEA_GGA>(record).SatInUse;
        emit changed();
        break;
    case nmGSA:
        showGsa(std::get<TNMEA_GSA>(record));
        break;
    case nmGSV:
        showGsv(std::get<TNMEA_GSV>(record));
        break;
    case nmUBX_MON_HW:
        showHardware(std::get<TNMEA_UBX_MON_HW>(record));
        break;
    default:
        break;
    }
}

void TGnssPage::showRmc(const TNMEA_RMC& rmc) {
    TView& v = m_view;
    v.hasFix = rmc.Valid;
    v.statusBarFix = rmc.Valid ? tr("OK") : tr("No fix");
    v.statusBarTone = rmc.Valid ? TTone::Green : TTone::Orange;
    // Each text is made only when what it shows changed.
    TRmcShown& last = m_rmcShown;
    // A position equal to the not-available constant is shown as "n.a." instead of being
    // formatted.
    const bool latNa = rmc.iLat == AIS_NA_LAT, lonNa = rmc.iLon == AIS_NA_LON;
    // The first report after a reset always builds every text, because `any` is false until then.
    if (!last.any || latNa != last.latNa || (!latNa && rmc.sLat != last.lat))
        v.lat = latNa ? tr("n.a.") : AIS_LatShown(rmc.sLat);
    if (!last.any || lonNa != last.lonNa || (!lonNa && rmc.sLon != last.lon))
        v.lon = lonNa ? tr("n.a.") : AIS_LonShown(rmc.sLon);
    // An invalid date and time gives a null QTime, which is still compared and passed to
    // ClockText.
    const QTime utc = rmc.DateTime.isValid() ? rmc.DateTime.time() : QTime();
    if (!last.any || utc != last.utc) v.utc = ClockText(utc);
    if (!last.any || rmc.SOG != last.sog) v.sog = AIS_SOGShown(rmc.SOG);
    if (!last.any || rmc.COG != last.cog) v.cog = AIS_COGShown(rmc.COG);
    last = {rmc.sLat, rmc.sLon, utc, rmc.SOG, rmc.COG, latNa, lonNa, true};
    // Every position report puts the interference indicator out; a hardware report lights it.
    m_hw.indicatorLit = false;
    emit changed();
    emit hardwareChanged();
}

void TGnssPage::showGsa(const TNMEA_GSA& gsa) {
    m_chart.SetActive(gsa.Active_Sats);
    // HDOP is shown only with a 2D or 3D fix, while PDOP is always shown.
    const bool fix = gsa.GPS_Fix == GPS_FIX_2D || gsa.GPS_Fix == GPS_FIX_3D;
    m_view.hdop = fix ? LocalDecimalText(gsa.HDOP) : QStringLiteral("-");
    m_view.pdop = LocalDecimalText(gsa.PDOP);
    const QString mode = gsa.GPS_Fix == GPS_FIX_3D   ? tr("3D-Fix")
                         : gsa.GPS_Fix == GPS_FIX_2D ? tr("2D-Fix")
                                                     : tr("No-Fix");
    const bool modeChanged = mode != m_view.fixMode;
    m_view.fixMode = mode;
    emit changed();
    // fixModeChanged fires only when the text differs, while changed fires for every GSA.
    if (modeChanged) emit fixModeChanged(mode);
}

void TGnssPage::showGsv(const TNMEA_GSV& gsv) {
    const TSatChart::TChange change = m_chart.Add(gsv);
    if (change.satsInView) {
        m_view.satsInView = m_chart.satsInView();
        emit changed();
    }
    // One chart signal is sent per sentence, and a layout change takes precedence over a values
    // change.
    if (change.layout)
        emit chartLayoutChanged();
    else if (change.values)
        emit chartValuesChanged();
}

void TGnssPage::showHardware(const TNMEA_UBX_MON_HW& hw) {
    THardware& h = m_hw;
    h.received = true;
    h.interference = hw.InterfMonitor;
    // Beeps only after the hidden tab was opened, and only for warning or critical interference.
    if (m_monitorVisible &&
        (hw.InterfMonitor == gpsITFM_Warning || hw.InterfMonitor == gpsITFM_Critical))
        emit beep();
    static constexpr const char* antenna[] = {QT_TR_NOOP("Init"), "?", QT_TR_NOOP("OK"),
                                              QT_TR_NOOP("Short"), QT_TR_NOOP("Open")};
    // Indexes are capped at the last entry; for example, AntennaStatus 7 shows "Open".
    h.antennaStatus =
        tr("GNSS-Antenna-Status = %1").arg(tr(antenna[std::min<int>(hw.AntennaStatus, 4)]));
    static constexpr const char* power[] = {QT_TR_NOOP("OFF"), QT_TR_NOOP("ON"), "?"};
    h.antennaPower =
        tr("GNSS-Antenna-Power = %1").arg(tr(power[std::min<int>(hw.AntennaPower, 2)]));
    h.noise = tr("Noise-Level = %1").arg(hw.sNoise);
    // Any noise of 1000 or more fills the bar; below that the bar is a tenth of the value, so 437
    // gives 43.
    h.noiseBar = std::clamp(hw.Noise >= 1000 ? 100 : hw.Noise / 10, 0, 100);
    const auto percent = [](int value, int full) {
        // The raw value is rounded to a percentage of full scale. For example, CW jamming 128 of
        // 255 gives 50.2, which rounds to 50.
        return std::clamp(int(std::lround(double(value) * 100.0 / full)), 0, 100);
    };
    h.cwJammingBar = percent(hw.CW_Jamming, 255);
    h.cwJamming = tr("CW-Jamming = %1 %").arg(h.cwJammingBar);
    h.agcBar = percent(hw.AGC, 8191);
    h.agc = tr("AGC-Value = %1 %").arg(h.agcBar);
    h.indicatorLit = true;
    emit hardwareChanged();
}

void TGnssPage::disconnected() {
    m_chart.Clear();
    m_rmcShown = {};
    m_view.statusBarFix.clear();
    m_view.statusBarTone = TTone::None;
    m_hw.indicatorLit = false;
    emit chartLayoutChanged();
    emit changed();
    emit hardwareChanged();
}
