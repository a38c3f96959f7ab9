#include "SimOwnShip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void simMove(double& latDeg, double& lonDeg, double courseDeg, double distanceNm) {
    const double rad = courseDeg * std::numbers::pi / 180.0;
    const double dLat = distanceNm * std::cos(rad) / 60.0;
    const double cosLat = std::cos(latDeg * std::numbers::pi / 180.0);
    const double dLon = cosLat > 1e-6 ? distanceNm * std::sin(rad) / (60.0 * cosLat) : 0.0;
    latDeg = std::clamp(latDeg + dLat, -89.9, 89.9);
    lonDeg += dLon;
    if (lonDeg > 180.0) lonDeg -= 360.0;
    if (lonDeg < -180.0) lonDeg += 360.0;
}

void SimOwnShip::advance(double seconds) {
    simMove(latDeg, lonDeg, cogDeg, sogKnots * seconds / 3600.0);
}
