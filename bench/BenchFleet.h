#pragma once

// A fleet for the target benchmarks: ships on straight courses, moved on and reported to the
// store as message 1 position reports. Where the ships start is each benchmark's own choice.

#include "ais/RxLists.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace bench {

struct FleetShip {
    std::int32_t mmsi;
    double lat, lon, sog, cog;
};

/// Moves every ship `seconds` along its course and reports it to `store`; with `withHeading` the
/// report carries the course as the true heading, else "not available".
inline void ParkFleet(std::vector<FleetShip>& ships, TRxLists& store, double seconds,
                      bool withHeading) {
    constexpr double rad = std::numbers::pi / 180;
    for (FleetShip& s : ships) {
        s.lat += s.sog * seconds / 3600 / 60 * std::cos(s.cog * rad);
        s.lon += s.sog * seconds / 3600 / 60 * std::sin(s.cog * rad) / std::cos(s.lat * rad);
        TAIS_ShipMsg m;
        m.iMsgID = 1;
        m.iMMSI = s.mmsi;
        m.iLat = std::int32_t(s.lat * 600000);
        m.iLon = std::int32_t(s.lon * 600000);
        m.iSOG = std::int32_t(s.sog * 10);
        m.iCOG = std::int32_t(s.cog * 10);
        m.iTH = withHeading ? std::int32_t(s.cog) % 360 : AIS_NA_TH;
        store.Add_New(m);
    }
}

} // namespace bench
