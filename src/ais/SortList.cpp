#include "ais/SortList.h"

#include <cmath>
#include <numbers>

std::string_view enumName(TSortParam p) {
    switch (p) {
    case spNameUp:
        return "spNameUp";
    case spNameDown:
        return "spNameDown";
    case spDistanceUp:
        return "spDistanceUp";
    case spDistanceDown:
        return "spDistanceDown";
    case spCpaUp:
        return "spCpaUp";
    }
    return "";
}

namespace {

constexpr double kMinutesRound = 360.0 * 60.0; // one turn of longitude in minutes

/// Round half to even, the rounding the list has always shown.
bool RoundToInt(double v, std::int32_t& out) {
    if (!std::isfinite(v)) return false;
    const double r = std::nearbyint(v);
    if (r < -2147483648.0 || r > 2147483647.0) return false;
    out = static_cast<std::int32_t>(r);
    return true;
}

} // namespace

void TSortListHandler::SetInvalid() {
    FDistance = -1;
    FBearing = -1;
    FValid = false;
}

double TSortListHandler::Calc_Bearing(double x, double y) {
    constexpr double pi = std::numbers::pi;
    double q;
    if (x >= 0 && y > 0)
        q = 0;
    else if (x >= 0 && y == 0)
        q = pi / 2;
    else if (y < 0)
        q = pi;
    else if (y == 0)
        q = 3 * pi / 2;
    else
        q = 2 * pi;
    const double b = (y != 0) ? q + std::atan(x / y) : q;
    return b * 180.0 / pi;
}

void TSortListHandler::Calculate(const TGeoCoord& own, const TGeoCoord& target) {
    if (own.Lat == AIS_NA_LAT || own.Lon == AIS_NA_LON || target.Lat == AIS_NA_LAT ||
        target.Lon == AIS_NA_LON) {
        SetInvalid();
        return;
    }
    const double latO = own.Lat / 10000.0;
    const double lonO = own.Lon / 10000.0;
    const double latT = target.Lat / 10000.0;
    const double lonT = target.Lon / 10000.0;
    const double k = std::cos(latO / 60.0 * std::numbers::pi / 180.0);

    // East offset of the target, wrapped into -180..180 degrees so that a pair either side of the
    // 180th meridian is measured across it rather than round the whole globe.
    const double dLon = std::remainder(lonT - lonO, kMinutesRound);
    const double x = dLon * k;
    const double y = latT - latO;

    std::int32_t distance = 0;
    if (!RoundToInt(10.0 * std::sqrt(y * y + x * x), distance)) {
        SetInvalid();
        return;
    }
    const double degrees = Calc_Bearing(x, y);
    std::int32_t bearing = 0;
    if (!(degrees <= 360.0) || !RoundToInt(degrees, bearing)) {
        SetInvalid();
        return;
    }
    FDistance = distance;
    FBearing = bearing;
    FValid = true;
}

int TSortListComparer::Compare(const TShipSortListItem& l, const TShipSortListItem& r) const {
    const auto byName = [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseSensitive);
        return (c > 0) - (c < 0);
    };
    switch (FSortParameter) {
    case spNameUp:
        return byName(l.Name, r.Name);
    case spDistanceUp:
    case spDistanceDown: {
        // Targets without a distance (no position) go last in both orders.
        const bool lk = l.Distance >= 0;
        const bool rk = r.Distance >= 0;
        if (lk != rk) return lk ? -1 : 1;
        if (l.Distance != r.Distance)
            return (l.Distance < r.Distance) == (FSortParameter == spDistanceUp) ? -1 : 1;
        return byName(l.Name, r.Name);
    }
    case spCpaUp: {
        // Targets with a known CPA first, closest first (one that has passed counts with its
        // present distance); then the rest by distance.
        const bool la = l.Cpa >= 0;
        const bool ra = r.Cpa >= 0;
        if (la != ra) return la ? -1 : 1;
        if (la && l.Cpa != r.Cpa) return l.Cpa < r.Cpa ? -1 : 1;
        if ((l.Distance >= 0) != (r.Distance >= 0)) return l.Distance >= 0 ? -1 : 1;
        if (l.Distance != r.Distance) return l.Distance < r.Distance ? -1 : 1;
        return byName(l.Name, r.Name);
    }
    case spNameDown:
    default:
        return byName(r.Name, l.Name);
    }
}
