#include "ais/Cpa.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

/// Velocity east and north in knots; false when the motion is not known.
bool Velocity(const TGeoCoord& c, double& east, double& north) {
    if (c.SOG < 0 || c.SOG >= AIS_NA_SOG) return false;
    if (c.SOG == 0) {
        east = north = 0.0;
        return true;
    }
    if (c.COG < 0 || c.COG >= AIS_NA_COG) return false;
    const double knots = c.SOG / 10.0;
    const double course = c.COG / 10.0 * kDegree;
    east = knots * std::sin(course);
    north = knots * std::cos(course);
    return true;
}

bool HasPosition(const TGeoCoord& c) {
    return c.Lat != AIS_NA_LAT && c.Lon != AIS_NA_LON && std::abs(c.Lat) <= 90 * 600000 &&
           std::abs(c.Lon) <= 180 * 600000;
}

} // namespace

TCpaResult CalcCpa(const TGeoCoord& own, const TGeoCoord& target) {
    double oe = 0, on = 0, te = 0, tn = 0;
    if (!HasPosition(own) || !HasPosition(target) || !Velocity(own, oe, on) ||
        !Velocity(target, te, tn))
        return {};
    // Position of the target relative to us in nautical miles (1 minute of latitude = 1 nm);
    // the longitude difference the short way round.
    const double minutesPerTurn = 360.0 * 60.0;
    const double dLon = std::remainder((target.Lon - own.Lon) / 10000.0, minutesPerTurn);
    const double x = dLon * std::cos(own.Lat / 600000.0 * kDegree);
    const double y = (target.Lat - own.Lat) / 10000.0;
    const double ve = te - oe;
    const double vn = tn - on;
    const double v2 = ve * ve + vn * vn;
    double hours = 0.0;
    if (v2 > 1e-9) hours = -(x * ve + y * vn) / v2;
    const double cx = x + ve * hours;
    const double cy = y + vn * hours;
    // A TCPA that has passed still gives the distance at that moment: the closest the two came.
    const double cpa = std::hypot(cx, cy) * 100.0;
    const double seconds = hours * 3600.0;
    if (!std::isfinite(cpa) || !std::isfinite(seconds) || cpa > 2e9 || std::abs(seconds) > 2e9)
        return {};
    return {true, std::int32_t(std::lround(cpa)), std::int32_t(std::lround(seconds))};
}

bool CpaAlarm(const TCpaResult& r, const TCpaLimits& limits) {
    return limits.Enabled && r.Valid && r.Tcpa >= 0 && r.Tcpa <= limits.Tcpa * 60 &&
           r.Cpa <= limits.Cpa;
}
