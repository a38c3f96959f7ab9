#pragma once

#include "codec/NavUnits.h"

#include <cstdint>

/// A position with course and speed, in AIS units: latitude and longitude in 1/10000 minute, course
/// in 1/10 degree, speed in 1/10 knot. Starts as "not available" in all four.
struct TGeoCoord {
    std::int32_t Lat = AIS_NA_LAT;
    std::int32_t Lon = AIS_NA_LON;
    std::int32_t COG = AIS_NA_COG;
    std::int32_t SOG = AIS_NA_SOG;

    bool operator==(const TGeoCoord&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("Lat", Lat);
        v("Lon", Lon);
        v("COG", COG);
        v("SOG", SOG);
    }
};
