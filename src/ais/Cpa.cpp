/*
 * Computes the closest point of approach on a flat plane around the own position, in AIS integer
 * units. HasPosition and Velocity decide whether a report can be used. DeadReckon moves the
 * target's last report forward to now. CalcCpa then finds the time of least distance in the
 * relative motion, and CpaAlarm applies the limits, holding an alarm that is already on through
 * stale reports.
 */
#include "ais/Cpa.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

/// Velocity east and north in knots; false when the motion is not known.
bool Velocity(const TGeoCoord& c, double& east, double& north) {
    if (c.SOG < 0 || c.SOG >= AIS_NA_SOG) return false;
    // At speed 0 the course does not matter, so one that is not available is accepted.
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

TCpaOwnState CpaOwnState(const TGeoCoord& own) {
    double east = 0, north = 0;
    if (!HasPosition(own)) return TCpaOwnState::NoPosition;
    if (!Velocity(own, east, north)) return TCpaOwnState::NoMotion;
    return TCpaOwnState::Ok;
}

TGeoCoord DeadReckon(const TGeoCoord& c, std::int32_t seconds) {
    double east = 0, north = 0;
    if (seconds <= 0 || !HasPosition(c) || !Velocity(c, east, north)) return c;
    const double hours = seconds / 3600.0;
    // Positions are in 1/10000 minute, and one minute of latitude is 1 nm, so 10 knots north for
    // 360 s adds 10000 units.
    const double lat = c.Lat + north * hours * 10000.0;
    const double cosLat = std::cos(c.Lat / 600000.0 * kDegree);
    // Near or past a pole the longitude step would blow up, so the report is returned unchanged.
    if (std::abs(lat) > 90 * 600000 || cosLat < 1e-6) return c;
    const double turn = 360.0 * 600000.0;
    const double lon = std::remainder(c.Lon + east * hours * 10000.0 / cosLat, turn);
    TGeoCoord r = c;
    r.Lat = std::int32_t(std::lround(lat));
    r.Lon = std::int32_t(std::lround(lon));
    // remainder yields -180..180 degrees; moving -180 to +180 keeps the range at (-180, 180].
    if (r.Lon <= -180 * 600000) r.Lon += 360 * 600000;
    return r;
}

std::int32_t CpaStaleAfter(std::int32_t sogTenths) {
    // For example, 50 (5 knots) gives 90 s, and 10 or a speed that is not available gives 540 s.
    const std::int32_t interval = sogTenths > 20 && sogTenths < AIS_NA_SOG ? 30 : 180;
    return 3 * interval;
}

TCpaResult CalcCpa(const TGeoCoord& own, const TGeoCoord& target, std::int32_t targetAgeSeconds) {
    double oe = 0, on = 0, te = 0, tn = 0;
    if (!HasPosition(own) || !HasPosition(target) || !Velocity(own, oe, on) ||
        !Velocity(target, te, tn))
        return {};
    // The target where it is now, relative to us in nautical miles (1 minute of latitude =
    // 1 nm); the longitude difference the short way round.
    const TGeoCoord now = DeadReckon(target, targetAgeSeconds);
    const double minutesPerTurn = 360.0 * 60.0;
    const double dLon = std::remainder((now.Lon - own.Lon) / 10000.0, minutesPerTurn);
    const double x = dLon * std::cos(own.Lat / 600000.0 * kDegree);
    const double y = (now.Lat - own.Lat) / 10000.0;
    const double ve = te - oe;
    const double vn = tn - on;
    const double v2 = ve * ve + vn * vn;
    double hours = 0.0;
    // The time -(r·v)/|v|² minimises |r + v t|. A negative time means the closest point has passed
    // and is clamped to 0. Nearly equal velocities leave the time at 0.
    if (v2 > 1e-9) hours = std::max(0.0, -(x * ve + y * vn) / v2);
    // Multiplying by 100 turns nautical miles into 1/100 nautical mile.
    const double cpa = std::hypot(x + ve * hours, y + vn * hours) * 100.0;
    const double seconds = hours * 3600.0;
    // Larger values would not fit the int32 fields after rounding.
    if (!std::isfinite(cpa) || !std::isfinite(seconds) || cpa > 2e9 || seconds > 2e9) return {};
    return {true, std::int32_t(std::lround(cpa)), std::int32_t(std::lround(seconds)),
            targetAgeSeconds > CpaStaleAfter(target.SOG)};
}

bool CpaAlarm(const TCpaResult& r, const TCpaLimits& limits, bool wasOn) {
    // Tcpa is in seconds and the limit in minutes, hence the factor 60.
    return limits.Enabled && r.Valid && (!r.Stale || wasOn) && r.Tcpa >= 0 &&
           r.Tcpa <= limits.Tcpa * 60 && r.Cpa <= limits.Cpa;
}
