#pragma once

#include <cstddef>
#include <vector>

/// A point of a route, in degrees.
struct SimRoutePoint {
    double lat = 0, lon = 0;
};

/// Where a ship is on its route: the waypoint it sails to, and which way.
struct SimRouteCursor {
    std::size_t leg = 1;
    bool forward = true;
};

/// The simulated unit's own position, moved once a second: along its route (up the Kiel Fjord
/// and back), or by dead reckoning when it has none.
struct SimOwnShip {
    double latDeg = 54.3510; ///< north positive
    double lonDeg = 10.1580; ///< east positive
    double sogKnots = 5.2;
    double cogDeg = 35.0;
    int headingDeg = 33;
    std::vector<SimRoutePoint> route = defaultRoute();
    SimRouteCursor cursor;

    void advance(double seconds);
    static std::vector<SimRoutePoint> defaultRoute();
};

/// Moves a position by `distanceNm` nautical miles along `courseDeg`.
void simMove(double& latDeg, double& lonDeg, double courseDeg, double distanceNm);
/// Distance between two points in nautical miles (flat earth, good for a harbour).
double simDistanceNm(const SimRoutePoint& a, const SimRoutePoint& b);
/// Bearing from one point to another in degrees.
double simBearingDeg(const SimRoutePoint& from, const SimRoutePoint& to);
/// Moves a position `nm` nautical miles along a route, turning round at its ends and setting
/// the course to the leg sailed; a route of fewer than two points keeps the position.
void simSail(double& latDeg, double& lonDeg, double& cogDeg,
             const std::vector<SimRoutePoint>& route, SimRouteCursor& cursor, double nm);
