#pragma once

#include <cstdint>

// Units shared by the RMC parser, the AIS decoders and the target store:
// latitude and longitude in 1/10000 minute of arc (degrees x 600000), north and east positive;
// speed over ground in 1/10 knot; course over ground in 1/10 degree; heading in whole degrees.

inline constexpr std::int32_t AIS_NA_LAT = 54600000;  ///< 91 degrees: latitude not available
inline constexpr std::int32_t AIS_NA_LON = 108600000; ///< 181 degrees: longitude not available
inline constexpr std::int32_t AIS_NA_SOG = 1023;      ///< speed not available
inline constexpr std::int32_t AIS_NA_COG = 3600;      ///< course not available
inline constexpr std::int32_t AIS_NA_TH = 511;        ///< heading not available
