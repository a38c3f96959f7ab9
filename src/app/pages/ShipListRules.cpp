/*
 * Turns ship list data into the texts that the list, the information area and the sort button
 * show. Unknown values, marked by negative numbers, become a dash. All visible strings go through
 * the "ShipListRules" translation context, which matches the QT_TRANSLATE_NOOP marks of SortCycle.
 * MakeTargetInfo gathers one target's fields from these helpers and from the ais formatting
 * functions.
 */
#include "app/pages/ShipListRules.h"

#include "app/pages/DiagnosticsRules.h"

#include "ais/AisFormat.h"
#include "ais/AisTerms.h"
#include "ais/Cpa.h"
#include "ais/FlagLookup.h"

#include <QLocale>

QString SortStepText(const TSortStep& step) {
    // A string_view need not end in a null, so it is copied into a QByteArray to get the
    // terminated C string that translate needs.
    const QByteArray text(step.Text.data(), qsizetype(step.Text.size()));
    return QCoreApplication::translate("ShipListRules", text.constData());
}

QString ShipListCountText(qsizetype count) {
    return QCoreApplication::translate("ShipListRules",
                                       "AIS Objects found: %1  [Scroll LIST to show additional "
                                       "Ships]")
        .arg(count);
}

QString ShipListDistanceText(std::int32_t tenths) {
    // Any negative value means the distance is not known.
    if (tenths < 0) return QStringLiteral("-");
    return QCoreApplication::translate("ShipListRules", "%1 nm").arg(AIS_TenthsShown(tenths));
}

QString ShipListBearingText(std::int32_t degrees) {
    // For example, 45 gives "45°"; a negative bearing is not known.
    return degrees < 0 ? QStringLiteral("-") : QString::number(degrees) + QChar(0x00B0);
}

QString ShipListCpaText(const TShipSortListItem& item) {
    if (item.Cpa < 0) return QStringLiteral("-");
    // Hundredths divided by 100 print back exactly with two decimals.
    const QString distance = QCoreApplication::translate("ShipListRules", "%1 nm")
                                 .arg(QLocale().toString(item.Cpa / 100.0, 'f', 2));
    // A TCPA of zero or less means the closest point is now or behind. For example, Cpa 42 with
    // Tcpa 370 gives "0.42 nm in " followed by Seconds2MinSec(370), while Cpa 42 with Tcpa -5
    // gives "0.42 nm, passed".
    if (item.Tcpa <= 0)
        return QCoreApplication::translate("ShipListRules", "%1, passed").arg(distance);
    return QCoreApplication::translate("ShipListRules", "%1 in %2")
        .arg(distance, Seconds2MinSec(item.Tcpa));
}

QString ShipListRowDetail(const TShipSortListItem& item, TSortParam order) {
    // Only the CPA-up order shows the CPA; every other order shows the distance.
    return order == spCpaUp ? ShipListCpaText(item) : ShipListDistanceText(item.Distance);
}

QString CpaUnavailableText(const TGeoCoord& own) {
    switch (CpaOwnState(own)) {
    case TCpaOwnState::NoPosition:
        return QCoreApplication::translate("ShipListRules", "No own position: CPA not available");
    case TCpaOwnState::NoMotion:
        return QCoreApplication::translate("ShipListRules",
                                           "No own course and speed: CPA not available");
    case TCpaOwnState::Ok:
        // Ok falls out of the switch to the empty string, which callers read as the CPA being
        // available.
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
        QCoreApplication::translate("ShipListRules", "MMSI: %1").arg(m, 9, 10, QLatin1Char('0')),
        QCoreApplication::translate("ShipListRules", "Call-Sign: %1").arg(t.CallSign),
        QCoreApplication::translate("ShipListRules", "Destination: %1").arg(t.Destination),
        QCoreApplication::translate("ShipListRules", "ETA: %1").arg(AIS_ETAShown(t.ETA)),
        QCoreApplication::translate("ShipListRules", "Type: %1").arg(AIS_ShipTypeShown(t.ShipsType)),
        QCoreApplication::translate("ShipListRules", "Size: %1 x %2 m")
            .arg(t.Dimension.Laenge, t.Dimension.Breite),
        QCoreApplication::translate("ShipListRules", "Draught: %1").arg(AIS_DraughtShown(t.Draught)),
        QCoreApplication::translate("ShipListRules", "Status: %1")
            .arg(AIS_NavStatusShown(t.NavStatus)),
    };
    // These come from the raw target fields, while distance, bearing and CPA come from the sort
    // item computed in the store pass.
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
    // The flag is looked up from the MMSI's decimal text, and its line is appended after the fixed
    // details only when one is found.
    info.FlagIdx = GetFlagIdxFromMMSI(QString::number(m));
    if (info.FlagIdx >= 0)
        info.Details << QCoreApplication::translate("ShipListRules", "Ship flag: %1")
                            .arg(FlagCountryName(info.FlagIdx));
    info.ShipTypeIdx = GetShipIdxFromType(t.ShipsType);
    return info;
}
