#include "app/pages/CommissioningData.h"

#include "ais/AisTerms.h"
#include "app/Controller.h"
#include "app/pages/DiagnosticsStatusPage.h"
#include "app/pages/SentDataPage.h"

namespace {

QString orNa(const QString& text) {
    return text.isEmpty() ? QStringLiteral("n.a.") : text;
}

QString onOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString modelName(TDeviceGroup group, bool lan) {
    switch (group) {
    case dgKORA:
        return QStringLiteral("Kora");
    case dgKORAS_1G:
        return QStringLiteral("KoraS (first generation, Wi-Fi)");
    case dgKORAS_2G:
        return lan ? QStringLiteral("KoraS (second generation, Wi-Fi and LAN)")
                   : QStringLiteral("KoraS (second generation, Wi-Fi)");
    }
    return QStringLiteral("n.a.");
}

QString transmissionAge(const QString& mmsi, int seconds) {
    return mmsi.isEmpty() ? QStringLiteral("not seen")
                          : Seconds2MinSec(seconds) + QStringLiteral(" ago");
}

} // namespace

TCommissioningData GatherCommissioningData(TKoraController& controller,
                                           const TDiagnosticsStatusPage& status,
                                           const TGnssPage& gnss, const TSentDataPage& sent) {
    TCommissioningData d;
    d.created = QDateTime::currentDateTime();
    const TReadoutAnswers& a = controller.Answers;
    d.model = a.hasVersion ? modelName(controller.DeviceType, controller.DeviceLAN)
                           : QStringLiteral("n.a.");
    d.partNumber = orNa(a.Version.PartNo);
    d.serialNumber = orNa(a.Version.SerNo);
    d.firmware = orNa(a.Version.SWver);
    d.hardware = orNa(a.Version.HWver);
    d.productionDate = orNa(a.ProdDate.Date_Time);

    const TNMEA_KORA_Interface& k = controller.syInterf_KORA;
    auto& c = d.configuration;
    c.append({QStringLiteral("MMSI"), orNa(a.MMSI.sMMSI)});
    c.append({QStringLiteral("Ship name"), orNa(a.SSD.Name)});
    c.append({QStringLiteral("Call sign"), orNa(a.SSD.CallSign)});
    c.append({QStringLiteral("Type of ship"),
              a.hasVSD ? AIS_ShipTypeText(a.VSD.ShipType) : QStringLiteral("n.a.")});
    const TAIS_GPS_Pos& pos = a.SSD.GPS_AntPos;
    c.append({QStringLiteral("GNSS antenna A / B / C / D"),
              a.hasSSD ? QStringLiteral("%1 / %2 / %3 / %4 m").arg(pos.A, pos.B, pos.C, pos.D)
                       : QStringLiteral("n.a.")});
    c.append({QStringLiteral("Transmitter silent (switch / software)"),
              onOff(k.Silent.HWenabled) + QStringLiteral(" / ") + onOff(k.Silent.SWenabled)});
    c.append({QStringLiteral("Long-range AIS (message 27)"), onOff(k.SAIS.enabled)});
    c.append({QStringLiteral("Alarm sentences (ALR)"), onOff(k.Alarm_Output.enabled)});
    c.append({QStringLiteral("CPA alarm"), k.CPA.SWenabled
                                               ? QStringLiteral("on, %1 nm within %2 min")
                                                     .arg(k.CPA.dCPA / 100.0, 0, 'f', 2)
                                                     .arg(k.CPA.tCPA)
                                               : QStringLiteral("off")});
    c.append({QStringLiteral("Anchor watch"), k.Anchor.SWenabled
                                                  ? QStringLiteral("on, %1 m").arg(k.Anchor.Radius)
                                                  : QStringLiteral("off")});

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
    for (const auto& row : status.errors().rows())
        d.alarms << QStringLiteral("Alarm %1: %2").arg(row.code, row.message);
    for (const auto& row : status.warnings().rows())
        d.alarms << QStringLiteral("Text %1: %2").arg(row.code, row.message);

    const TGnssPage::TView& g = gnss.view();
    d.fix = g.fixMode.isEmpty() ? orNa(g.statusBarFix) : g.fixMode;
    d.position = g.lat.isEmpty() ? QStringLiteral("n.a.") : g.lat + QStringLiteral("   ") + g.lon;
    d.satsInView = orNa(g.satsInView);
    d.satsInUse = orNa(g.satsInUse);
    d.hdop = orNa(g.hdop);
    d.pdop = orNa(g.pdop);
    d.satellites = gnss.chart().bars();

    d.transmissions.append({QStringLiteral("Position report (message 18)"),
                            transmissionAge(sent.dynamic().mmsi, sent.StopwatchM18())});
    d.transmissions.append({QStringLiteral("Static data (message 24 A/B)"),
                            transmissionAge(sent.staticData().mmsi, sent.StopwatchM24())});
    d.transmissions.append({QStringLiteral("Long-range report (message 27)"),
                            transmissionAge(sent.longRange().mmsi, sent.StopwatchM27())});
    d.targets = int(controller.RxLists().Count());
    return d;
}
