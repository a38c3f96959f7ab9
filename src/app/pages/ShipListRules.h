#pragma once

#include "ais/AisShipInfo.h"
#include "ais/SortList.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

/// One step of the sort button: the store's order, the button text and its icon.
struct TSortStep {
    TSortParam Param;
    std::string_view Text;
    std::string_view Icon; ///< picture of the resources (":/icons/<Icon>.svg")
};

/// The orders the sort button steps through, in turn; it starts at "Distance up".
inline constexpr std::array<TSortStep, 5> SortCycle = {{
    {spNameUp, QT_TRANSLATE_NOOP("ShipListRules", "Name up"), "sort-name-up"},
    {spNameDown, QT_TRANSLATE_NOOP("ShipListRules", "Name down"), "sort-name-down"},
    {spDistanceUp, QT_TRANSLATE_NOOP("ShipListRules", "Distance up"), "sort-distance-up"},
    {spDistanceDown, QT_TRANSLATE_NOOP("ShipListRules", "Distance down"), "sort-distance-down"},
    {spCpaUp, QT_TRANSLATE_NOOP("ShipListRules", "CPA up"), "sort-cpa-up"},
}};
inline constexpr int SortCycleStart = 2;
/// The button text of a sort step in the window's language.
QString SortStepText(const TSortStep& step);

/// "AIS Objects found: <n>  [Scroll LIST to show additional Ships]".
QString ShipListCountText(qsizetype count);
/// A distance in 1/10 nm as the list shows it: "-" when not known, else "1.2 nm".
QString ShipListDistanceText(std::int32_t tenths);
/// "-" or the bearing with a degree sign.
QString ShipListBearingText(std::int32_t degrees);
/// The CPA as the list, the information area and the report write it, in the unit of the CPA
/// settings: "-" when not known, "0.42 nm in 6 min 10 s", or "0.42 nm, passed" when the
/// closest point is not ahead.
QString ShipListCpaText(const TShipSortListItem& item);
/// The right-hand text of a row: the CPA in the CPA order, the distance in every other.
QString ShipListRowDetail(const TShipSortListItem& item, TSortParam order);
/// Why no target has a CPA: "No own position: CPA not available", "No own course and speed:
/// CPA not available", or empty when the own ship's data allow one.
QString CpaUnavailableText(const TGeoCoord& own);

/// Everything the target information area shows for one target.
struct TTargetInfo {
    std::int32_t MMSI = -1;
    QString Name;
    QStringList Details; ///< the lines of the details box
    QString Lat, Lon, Dist, LastReport, SOG, COG, TH, Bearing, Cpa;
    bool CpaAlarm = false;
    int FlagIdx = -1;     ///< flag picture, -1 none
    int ShipTypeIdx = -1; ///< ship-type picture, -1 none
};

/// The information area of sort item `item` and its target `t`.
TTargetInfo MakeTargetInfo(const TShipSortListItem& item, const TAIS2_ShipInfo& t);
