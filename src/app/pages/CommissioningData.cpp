/*
 * Builds a snapshot of a unit for a commissioning report. It draws on the controller's readout
 * answers and interface state, the diagnostics status view, the GNSS view and the sent-data page.
 * GatherCommissioningData only reads these sources and copies their texts into a
 * TCommissioningData, turning empty values into "n.a." and reported numbers into readable units.
 * Anything not yet answered at the moment of the call appears as "n.a.".
 */
#include "app/pages/CommissioningData.h"

#include "ais/AisTerms.h"
#include "app/Controller.h"
#include "app/pages/DiagnosticsStatusPage.h"
#include "app/pages/SentDataPage.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Text rows go through here, so an empty value is printed as "n.a." rather than left blank.
QString orNa(const QString& text) {
    return text.isEmpty() ? QCoreApplication::translate("CommissioningData", "n.a.") : text;
}

QString onOff(bool on) {
    return on ? QCoreApplication::translate("CommissioningData", "on")
              : QCoreApplication::translate("CommissioningData", "off");
}

// Only the second generation tells LAN apart; any group not listed reads "n.a.".
QString modelName(TDeviceGroup group, bool lan) {
    switch (group) {
    case dgKORA:
        return QStringLiteral("Kora");
    case dgKORAS_1G:
        return QCoreApplication::translate("CommissioningData", "KoraS (first generation, Wi-Fi)");
    case dgKORAS_2G:
        return lan ? QCoreApplication::translate("CommissioningData",
                                                 "KoraS (second generation, Wi-Fi and LAN)")
                   : QCoreApplication::translate("CommissioningData",
                                                 "KoraS (second generation, Wi-Fi)");
    }
    return QCoreApplication::translate("CommissioningData", "n.a.");
}

/// How long ago a transmission was seen, or why none was: each message has its own interval,
/// and one not seen during a short gather is usually just not due yet.
QString transmissionAge(const QString& mmsi, int seconds, const QString& notYet) {
    // An empty MMSI means no such message was captured, so the caller's not-yet text is shown
    // instead of an age.
    return mmsi.isEmpty() ? notYet
                          : QCoreApplication::translate("CommissioningData", "%1 ago")
                                .arg(Seconds2MinSec(seconds));
}

} // namespace

TCommissioningData GatherCommissioningData(TKoraController& controller,
                                           const TDiagnosticsStatusPage& status,
                                           const TGnssPage& gnss, const TSentDataPage& sent) {
    TCommissioningData d;
    d.created = QDateTime::currentDateTime();
    const TReadoutAnswers& a = controller.Answers;
    // The model is named only when a version answer is held; otherwise it reads "n.a." like the
    // version fields.
    d.model = a.hasVersion ? modelName(controller.DeviceType, controller.DeviceLAN)
                           : QCoreApplication::translate("CommissioningData", "n.a.");
    d.partNumber = orNa(a.Version.PartNo);
    d.serialNumber = orNa(a.Version.SerNo);
    d.firmware = orNa(a.Version.SWver);
    d.hardware = orNa(a.Version.HWver);
    // A readable date: "15 June 2023" (the unit reports it in ISO 8601, UTC).
    d.productionDate = a.ProdDate.DateTimeType.isValid()
                           ? QLocale().toString(a.ProdDate.DateTimeType.toUTC().date(),
                                                QStringLiteral("d MMMM yyyy"))
                           : orNa(a.ProdDate.Date_Time);

    const TNMEA_KORA_Interface& k = controller.syInterf_KORA;
    auto& c = d.configuration;
    // Rows keep this order in the report. The MMSI label stays untranslated, while the other
    // labels go through translate.
    c.append({QStringLiteral("MMSI"), orNa(a.MMSI.sMMSI)});
    c.append({QCoreApplication::translate("CommissioningData", "Ship name"), orNa(a.SSD.Name)});
    c.append({QCoreApplication::translate("CommissioningData", "Call sign"), orNa(a.SSD.CallSign)});
    c.append({QCoreApplication::translate("CommissioningData", "Type of ship"),
              a.hasVSD ? AIS_ShipTypeShown(a.VSD.ShipType)
                       : QCoreApplication::translate("CommissioningData", "n.a.")});
    const TAIS_GPS_Pos& pos = a.SSD.GPS_AntPos;
    // Antenna offsets appear only with a static data answer (hasSSD).
    c.append({QCoreApplication::translate("CommissioningData", "GNSS antenna A / B / C / D"),
              a.hasSSD ? QCoreApplication::translate("CommissioningData", "%1 / %2 / %3 / %4 m")
                             .arg(pos.A, pos.B, pos.C, pos.D)
                       : QCoreApplication::translate("CommissioningData", "n.a.")});
    // The switch state is printed first and the software state second, as in the label.
    c.append(
        {QCoreApplication::translate("CommissioningData", "Transmitter silent (switch / software)"),
         onOff(k.Silent.HWenabled) + QStringLiteral(" / ") + onOff(k.Silent.SWenabled)});
    c.append({QCoreApplication::translate("CommissioningData", "Long-range AIS (message 27)"),
              onOff(k.SAIS.enabled)});
    c.append({QCoreApplication::translate("CommissioningData", "Alarm sentences (ALR)"),
              onOff(k.Alarm_Output.enabled)});
    // dCPA is in hundredths of a nautical mile: 27 prints as "0.27 nm" in an English locale.
    c.append({QCoreApplication::translate("CommissioningData", "CPA alarm"),
              k.CPA.SWenabled
                  ? QCoreApplication::translate("CommissioningData", "on, %1 nm within %2 min")
                        .arg(QLocale().toString(k.CPA.dCPA / 100.0, 'f', 2))
                        .arg(k.CPA.tCPA)
                  : QCoreApplication::translate("CommissioningData", "off")});
    c.append(
        {QCoreApplication::translate("CommissioningData", "Anchor watch"),
         k.Anchor.SWenabled
             ? QCoreApplication::translate("CommissioningData", "on, %1 m").arg(k.Anchor.Radius)
             : QCoreApplication::translate("CommissioningData", "off")});

    const TDiagnosticsStatusPage::TView& s = status.view();
    d.supplyIdle = orNa(s.supplyIdle);
    d.supplyTx = orNa(s.supplyTx);
    d.forward = orNa(s.forward);
    d.reverse = orNa(s.reverse);
    d.vswr = orNa(s.vswr);
    d.vswrTone = s.vswrTone;
    d.transmitter = orNa(s.transmitter);
    d.antenna = orNa(s.antenna);
    d.temperature = orNa(s.temperature);
    // "20°C" becomes "20 °C"; a text that already has a space is left as it is.
    if (d.temperature.endsWith(QStringLiteral("\u00B0C")) && !d.temperature.contains(u' '))
        d.temperature.insert(d.temperature.size() - 2, u' '); // "20 °C"
    // The unit reports its forward and reverse power as detector readings (the standing-wave
    // ratio is worked out from them as amplitudes), not in watts: say so rather than invent one.
    if (s.hasAdc && !s.forward.isEmpty())
        d.powerNote =
            QCoreApplication::translate("CommissioningData", "detector readings, not watts");
    // Errors and then warnings fill one list, told apart by the "Alarm" or "Text" prefix.
    for (const auto& row : status.errors().rows())
        d.alarms << QCoreApplication::translate("CommissioningData", "Alarm %1: %2")
                        .arg(row.code, row.message);
    for (const auto& row : status.warnings().rows())
        d.alarms << QCoreApplication::translate("CommissioningData", "Text %1: %2")
                        .arg(row.code, row.message);

    const TGnssPage::TView& g = gnss.view();
    // The fix mode falls back to the status bar's fix text when the GNSS view has none.
    d.fix = g.fixMode.isEmpty() ? orNa(g.statusBarFix) : g.fixMode;
    // Latitude and longitude are joined with three spaces; without a latitude, the whole position
    // reads "n.a.".
    d.position = g.lat.isEmpty() ? QCoreApplication::translate("CommissioningData", "n.a.")
                                 : g.lat + QStringLiteral("   ") + g.lon;
    d.satsInView = orNa(g.satsInView);
    d.satsInUse = orNa(g.satsInUse);
    d.hdop = orNa(g.hdop);
    d.pdop = orNa(g.pdop);
    d.satellites = gnss.chart().bars();

    d.transmissions.append(
        {QCoreApplication::translate("CommissioningData", "Position report (message 18)"),
         transmissionAge(sent.dynamic().mmsi, sent.StopwatchM18(),
                         QCoreApplication::translate(
                             "CommissioningData",
                             "not yet sent (a Class B unit sends it every 30 s under way, every 3 "
                             "minutes below 2 knots)"))});
    d.transmissions.append(
        {QCoreApplication::translate("CommissioningData", "Static data (message 24 A/B)"),
         transmissionAge(
             sent.staticData().mmsi, sent.StopwatchM24(),
             QCoreApplication::translate(
                 "CommissioningData", "not yet sent (a Class B unit sends it every 6 minutes)"))});
    // With long-range AIS off, the row reads "off" rather than an age or the not-yet text.
    d.transmissions.append(
        {QCoreApplication::translate("CommissioningData", "Long-range report (message 27)"),
         k.SAIS.enabled
             ? transmissionAge(sent.longRange().mmsi, sent.StopwatchM27(),
                               QCoreApplication::translate(
                                   "CommissioningData",
                                   "not yet sent (a Class B unit sends it every 3 minutes)"))
             : QCoreApplication::translate("CommissioningData", "off")});
    // The target count is the size of the controller's receive lists at the moment of the call.
    d.targets = int(controller.RxLists().Count());
    return d;
}
