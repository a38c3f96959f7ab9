#pragma once

#include "ais/AisBitReader.h"
#include "codec/NavUnits.h"

#include <cstddef>
#include <cstdint>

// Value rules shared by the full decoders and the lean summary path of AIS_Decode.

/// A two's complement position field read unsigned: values above `limit` degrees are taken as
/// negative; the result in degrees must lie within -limit..limit, otherwise `na`. The result is
/// scaled by `factor` (1/10 minute fields x 1000 give 1/10000 minute).
constexpr std::int32_t AIS_PositionValue(std::uint32_t raw, int bits, std::int64_t unitsPerDegree,
                                         std::int64_t limitDegrees, std::int32_t na,
                                         std::int32_t factor) {
    const std::int64_t limit = limitDegrees * unitsPerDegree;
    std::int64_t v = raw;
    if (v > limit) v -= std::int64_t{1} << bits;
    if (v < -limit || v > limit) return na;
    return static_cast<std::int32_t>(v * factor);
}

/// 28-bit longitude in 1/10000 minute (messages 1, 2, 3, 18), or AIS_NA_LON.
inline std::int32_t AIS_ReadLon28(const AisBitReader& r, std::size_t start) {
    return AIS_PositionValue(r.u(start, 28), 28, 600000, 180, AIS_NA_LON, 1);
}
/// 27-bit latitude in 1/10000 minute, or AIS_NA_LAT.
inline std::int32_t AIS_ReadLat27(const AisBitReader& r, std::size_t start) {
    return AIS_PositionValue(r.u(start, 27), 27, 600000, 90, AIS_NA_LAT, 1);
}
/// 18-bit longitude in 1/10 minute (message 27), returned in 1/10000 minute, or AIS_NA_LON.
inline std::int32_t AIS_ReadLon18(const AisBitReader& r, std::size_t start) {
    return AIS_PositionValue(r.u(start, 18), 18, 600, 180, AIS_NA_LON, 1000);
}
/// 17-bit latitude in 1/10 minute (message 27), returned in 1/10000 minute, or AIS_NA_LAT.
inline std::int32_t AIS_ReadLat17(const AisBitReader& r, std::size_t start) {
    return AIS_PositionValue(r.u(start, 17), 17, 600, 90, AIS_NA_LAT, 1000);
}

/// A field value, or `na` when it is `na` or more.
constexpr std::int32_t AIS_Limit(std::uint32_t raw, std::int32_t na) {
    return raw >= static_cast<std::uint32_t>(na) ? na : static_cast<std::int32_t>(raw);
}
