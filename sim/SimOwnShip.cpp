/*
 * Moves the simulated own ship by flat-earth navigation. simMove steps a position along a course.
 * simDistanceNm and simBearingDeg measure legs, scaling longitude by the cosine of latitude.
 * simSail walks a route waypoint by waypoint through a shared cursor and reverses at either end.
 * SimOwnShip::advance turns speed and elapsed time into a distance and chooses between route
 * sailing and plain dead reckoning.
 */
#include "SimOwnShip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void simMove(double& latDeg, double& lonDeg, double courseDeg, double distanceNm) {
    const double rad = courseDeg * std::numbers::pi / 180.0;
    const double dLat = distanceNm * std::cos(rad) / 60.0;
    const double cosLat = std::cos(latDeg * std::numbers::pi / 180.0);
    // Near a pole cos(lat) nears zero and the division would explode, so east-west motion is
    // dropped there. Latitude is kept within ±89.9°.
    const double dLon = cosLat > 1e-6 ? distanceNm * std::sin(rad) / (60.0 * cosLat) : 0.0;
    latDeg = std::clamp(latDeg + dLat, -89.9, 89.9);
    lonDeg += dLon;
    // Wraps longitude back into the range -180 to 180 after the antimeridian is crossed.
    if (lonDeg > 180.0) lonDeg -= 360.0;
    if (lonDeg < -180.0) lonDeg += 360.0;
}

double simDistanceNm(const SimRoutePoint& a, const SimRoutePoint& b) {
    const double k = std::cos(a.lat * std::numbers::pi / 180.0);
    // One minute of latitude is one nautical mile, hence the × 60; for example, 0.013° north is
    // 0.78 nm.
    return std::hypot(b.lat - a.lat, (b.lon - a.lon) * k) * 60.0;
}

double simBearingDeg(const SimRoutePoint& from, const SimRoutePoint& to) {
    const double k = std::cos(from.lat * std::numbers::pi / 180.0);
    const double deg =
        std::atan2((to.lon - from.lon) * k, to.lat - from.lat) * 180.0 / std::numbers::pi;
    // atan2 yields -180 to 180. Adding 360 and taking fmod maps the result to 0 to 360, so -90
    // becomes 270.
    return std::fmod(deg + 360.0, 360.0);
}

void simSail(double& latDeg, double& lonDeg, double& cogDeg,
             const std::vector<SimRoutePoint>& route, SimRouteCursor& cursor, double nm) {
    if (route.size() < 2) return;
    // Keeps the cursor's leg inside the route even if it points past its end.
    cursor.leg = std::min(cursor.leg, route.size() - 1);
    while (nm > 0.0) {
        const SimRoutePoint here{latDeg, lonDeg};
        const SimRoutePoint& next = route[cursor.leg];
        const double left = simDistanceNm(here, next);
        // On the waypoint itself atan2 sees a zero vector, so the previous course is kept there.
        if (left > 1e-9) cogDeg = simBearingDeg(here, next);
        // If the next waypoint is farther than the distance left, the ship stops mid-leg.
        // Otherwise it lands on the waypoint, and the loop spends the remainder on the next leg.
        if (left > nm) {
            simMove(latDeg, lonDeg, cogDeg, nm);
            return;
        }
        latDeg = next.lat;
        lonDeg = next.lon;
        nm -= left;
        // At the end of the route turn round and sail it back.
        if (cursor.forward && cursor.leg + 1 == route.size())
            cursor.forward = false;
        else if (!cursor.forward && cursor.leg == 0)
            cursor.forward = true;
        // For example, with 9 points, a forward cursor reaching index 8 flips backward and leg
        // becomes 7.
        cursor.leg = cursor.forward ? cursor.leg + 1 : cursor.leg - 1;
        cogDeg = simBearingDeg(next, route[cursor.leg]);
    }
}

std::vector<SimRoutePoint> SimOwnShip::defaultRoute() {
    // Up the Kiel Fjord's fairway from the start position, through the Friedrichsort narrows to
    // the bay, and back.
    return {{54.3510, 10.1580}, {54.3640, 10.1660}, {54.3750, 10.1780},
            {54.3880, 10.1880}, {54.3920, 10.1990}, {54.3980, 10.2000},
            {54.4085, 10.2050}, {54.4190, 10.2120}, {54.4320, 10.2250}};
}

void SimOwnShip::advance(double seconds) {
    // Knots are nautical miles per hour, so 5.2 kn for 1 s gives about 0.00144 nm.
    const double nm = sogKnots * seconds / 3600.0;
    if (route.size() < 2) {
        simMove(latDeg, lonDeg, cogDeg, nm);
        return;
    }
    simSail(latDeg, lonDeg, cogDeg, route, cursor, nm);
    // Heading is set only when sailing a route: the course minus 2°, rounded and folded into 0 to
    // 359, so 35.0 gives 33.
    headingDeg = int(std::lround(cogDeg + 358.0)) % 360; // a little leeway
}
