#include "app/pages/ShipListRules.h"

#include "app/pages/DiagnosticsRules.h"

#include "ais/AisFormat.h"
#include "ais/AisTerms.h"
#include "ais/Cpa.h"
#include "ais/FlagLookup.h"

QString ShipListCountText(qsizetype count) {
    return QStringLiteral("AIS Objects found: %1  [Scroll LIST to show additional Ships]")
        .arg(count);
}

QString ShipListDistanceText(std::int32_t tenths) {
    return tenths < 0 ? QStringLiteral("-") : AIS_TenthsShown(tenths) + QStringLiteral(" nm");
}

QString ShipListBearingText(std::int32_t degrees) {
    return degrees < 0 ? QStringLiteral("-") : QString::number(degrees) + QChar(0x00B0);
}

QString ShipListCpaText(const TShipSortListItem& item) {
    if (item.Cpa < 0) return QStringLiteral("-");
    const QString distance =
        QStringLiteral("%1.%2 nm").arg(item.Cpa / 100).arg(item.Cpa % 100, 2, 10, QLatin1Char('0'));
    if (item.Tcpa <= 0) return distance + QStringLiteral(", passed");
    return distance + QStringLiteral(" in ") + Seconds2MinSec(item.Tcpa);
}

QString ShipListRowDetail(const TShipSortListItem& item, TSortParam order) {
    return order == spCpaUp ? ShipListCpaText(item) : ShipListDistanceText(item.Distance);
}

QString CpaUnavailableText(const TGeoCoord& own) {
    switch (CpaOwnState(own)) {
    case TCpaOwnState::NoPosition:
        return QStringLiteral("No own position: CPA not available");
    case TCpaOwnState::NoMotion:
        return QStringLiteral("No own course and speed: CPA not available");
    case TCpaOwnState::Ok:
        break;
    }
    return {};
}

TTargetInfo MakeTargetInfo(const TShipSortListItem& item, const TAIS2_ShipInfo& t) {
    TTargetInfo info;
    const std::int32_t m = item.MMSI;
    info.MMSI = m;
    info.Name = t.ShipName;
    info.Details = {
        QStringLiteral("MMSI: %1").arg(m, 9, 10, QLatin1Char('0')),
        QStringLiteral("Call-Sign: ") + t.CallSign,
        QStringLiteral("Destination: ") + t.Destination,
        QStringLiteral("ETA: ") + AIS_ETAShown(t.ETA),
        QStringLiteral("Type: ") + AIS_ShipTypeShown(t.ShipsType),
        QStringLiteral("Size: %1 x %2 m").arg(t.Dimension.Laenge, t.Dimension.Breite),
        QStringLiteral("Draught: ") + AIS_DraughtShown(t.Draught),
        QStringLiteral("Status: ") + AIS_NavStatusShown(t.NavStatus),
    };
    info.Lat = AIS_LatIntShown(t.Lat);
    info.Lon = AIS_LonIntShown(t.Lon);
    info.SOG = AIS_SOGShown(t.SOG);
    info.COG = AIS_COGShown(t.COG);
    info.TH = AIS_THShown(t.TH);
    info.Dist = ShipListDistanceText(item.Distance);
    info.Bearing = ShipListBearingText(item.Bearing);
    info.LastReport = Seconds2MinSec(item.TimeFromLastReport);
    info.Cpa = ShipListCpaText(item);
    info.CpaAlarm = item.CpaAlarm;
    info.FlagIdx = GetFlagIdxFromMMSI(QString::number(m));
    if (info.FlagIdx >= 0)
        info.Details << QStringLiteral("Ship flag: ") + FlagCountryName(info.FlagIdx);
    info.ShipTypeIdx = GetShipIdxFromType(t.ShipsType);
    return info;
}
