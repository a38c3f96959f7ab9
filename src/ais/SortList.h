#pragma once

#include "ais/GeoCoord.h"

#include <QString>
#include <cstdint>
#include <string_view>

/// Order of the sorted target list.
/// spCpaUp puts the targets with the smallest CPA first, then those without one by distance.
enum TSortParam : std::int32_t { spNameUp, spNameDown, spDistanceUp, spDistanceDown, spCpaUp };

std::string_view enumName(TSortParam p);

/// One row of the sorted target list: the target's name, distance, bearing and age.
struct TShipSortListItem {
    std::int32_t MMSI = 0;
    QString Name;
    std::int32_t Distance = 0;           ///< 1/10 nautical mile; -1 when not computed
    std::int32_t Bearing = 0;            ///< whole degrees 0..360; -1 when not computed
    bool Valid = false;                  ///< distance and bearing were computed
    std::int32_t TimeFromLastReport = 0; ///< seconds since the last report; -1 right after one
    std::int32_t PositionAge = 0;        ///< seconds since the last position; -1 right after one
    bool IsMoving = false;               ///< speed over ground above 1 knot (or not available)
    std::int32_t Cpa = -1;               ///< closest point of approach, 1/100 nm; -1 not known
    std::int32_t Tcpa = 0;               ///< seconds until the CPA; 0 when passed
    bool CpaAlarm = false;               ///< CPA and TCPA inside the transponder's alarm limits

    TShipSortListItem() = default;
    explicit TShipSortListItem(std::int32_t mmsi) : MMSI(mmsi) {}

    bool operator==(const TShipSortListItem&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("MMSI", MMSI);
        v("Name", Name);
        v("Distance", Distance);
        v("Bearing", Bearing);
        v("Valid", Valid);
        v("TimeFromLastReport", TimeFromLastReport);
        v("PositionAge", PositionAge);
        v("IsMoving", IsMoving);
        v("Cpa", Cpa);
        v("Tcpa", Tcpa);
        v("CpaAlarm", CpaAlarm);
    }
};

/// Distance and bearing from the own position to a target, flat-earth approximation in minutes of
/// arc (1 minute = 1 nautical mile). Longitude differences are taken the short way round the globe.
class TSortListHandler {
public:
    /// Reads only Lat and Lon of both. Sets Distance, Bearing and Valid; either position not
    /// available (or any arithmetic failure) gives -1, -1 and false.
    void Calculate(const TGeoCoord& own, const TGeoCoord& target);

    std::int32_t Distance() const { return FDistance; }
    std::int32_t Bearing() const { return FBearing; }
    bool Valid() const { return FValid; }

private:
    /// Bearing in degrees (0 up to 360) of the offset x east, y north; 90 when both are zero.
    static double Calc_Bearing(double x, double y);
    void SetInvalid();

    std::int32_t FDistance = 0;
    std::int32_t FBearing = 0;
    bool FValid = false;
};

/// Order of two sort items under a sort parameter. Names compare by UTF-16 code units
/// (case-sensitive), so "~" names of unnamed targets come after letters. Targets without a
/// distance (no position) come last in the distance and CPA orders.
class TSortListComparer {
public:
    TSortParam SortParameter() const { return FSortParameter; }
    void SetSortParameter(TSortParam p) { FSortParameter = p; }

    /// Negative, 0 or positive.
    int Compare(const TShipSortListItem& l, const TShipSortListItem& r) const;
    bool operator()(const TShipSortListItem& l, const TShipSortListItem& r) const {
        return Compare(l, r) < 0;
    }

private:
    TSortParam FSortParameter = spDistanceUp;
};
