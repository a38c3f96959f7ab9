#pragma once

/// The simulated unit's own position, moved by dead reckoning once a second.
struct SimOwnShip {
    double latDeg = 54.3510; ///< north positive
    double lonDeg = 10.1580; ///< east positive
    double sogKnots = 5.2;
    double cogDeg = 35.0;
    int headingDeg = 33;

    void advance(double seconds);
};

/// Moves a position by `distanceNm` nautical miles along `courseDeg`.
void simMove(double& latDeg, double& lonDeg, double courseDeg, double distanceNm);
