#pragma once

#include "SimOwnShip.h"

#include <QByteArrayList>
#include <cstdint>
#include <random>
#include <vector>

/// The AIS stations around the unit: class A ships (messages 1 and 5), class B boats (18 and
/// 24 A/B) and one AIS-SART, sailing routes on the water of the Kiel Fjord and Bay back and
/// forth (or at anchor). An own ship far from there takes the scene along. advance() returns the
/// "!AIVDM" lines received in that time, either on each station's own schedule or, with a rate,
/// exactly that many lines per second for load tests. Seeded, so a run repeats exactly.
class SimTraffic {
public:
    SimTraffic(std::uint32_t seed, double linesPerSecond, const SimOwnShip& around);

    /// Lines received during the next `ms` milliseconds.
    QByteArrayList advance(int ms);

    int stationCount() const { return int(m_stations.size()); }
    /// Where the stations are now.
    std::vector<SimRoutePoint> positions() const;
    /// The waypoints of every station's route.
    std::vector<SimRoutePoint> routePoints() const;

private:
    enum class Kind { ClassA, ClassB, Sart };
    struct Station {
        Kind kind;
        std::uint32_t mmsi;
        const char* name;
        const char* callSign;
        int shipType;
        double lat, lon, sog, cog;
        std::vector<SimRoutePoint> route;
        SimRouteCursor cursor; ///< where on the route, which way
        int positionPeriodMs;  ///< position report interval
        int staticPeriodMs;    ///< static report interval (0 = none)
        int positionDueMs;
        int staticDueMs;
    };

    QByteArrayList positionReport(Station& s);
    QByteArrayList staticReport(Station& s);
    char nextChannel();

    std::vector<Station> m_stations;
    std::mt19937 m_random;
    double m_rate;
    double m_rateCarry = 0.0;
    std::size_t m_rateCursor = 0;
    bool m_rateStatic = false;
    int m_nowMs = 0;
    int m_sequentialId = 0;
    char m_channel = 'A';
};
