#pragma once

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <numbers>

/// Web Mercator in world units: the whole world is the unit square, x eastwards from 180 W, y
/// southwards from about 85 N. A map at zoom z shows the world 256 * 2^z pixels wide.
namespace WebMercator {

inline constexpr double MaxLatitude = 85.05112878;
inline constexpr double TileSize = 256.0;

inline QPointF FromLatLon(double latDeg, double lonDeg) {
    const double lat = std::clamp(latDeg, -MaxLatitude, MaxLatitude) * std::numbers::pi / 180.0;
    const double x = (lonDeg + 180.0) / 360.0;
    const double y =
        0.5 - std::log(std::tan(std::numbers::pi / 4 + lat / 2)) / (2 * std::numbers::pi);
    return {x, y};
}

inline double LatitudeOf(double y) {
    return std::atan(std::sinh((0.5 - y) * 2 * std::numbers::pi)) * 180.0 / std::numbers::pi;
}

inline double LongitudeOf(double x) {
    return x * 360.0 - 180.0;
}

/// Pixels across the whole world at a zoom level.
inline double WorldPixels(double zoom) {
    return TileSize * std::exp2(zoom);
}

} // namespace WebMercator
