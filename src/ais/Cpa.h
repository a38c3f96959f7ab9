#pragma once

#include "ais/GeoCoord.h"

#include <cstdint>

/// Closest point of approach of a target to the own ship, both moving straight on at their speed
/// and course over ground. Flat-earth approximation around the own position, good for the few
/// miles a collision warning is about.
struct TCpaResult {
    bool Valid = false;    ///< both positions and motions were known
    std::int32_t Cpa = -1; ///< distance at the closest point, 1/100 nautical mile
    std::int32_t Tcpa = 0; ///< seconds until then; negative when it has passed (diverging)

    bool operator==(const TCpaResult&) const = default;
};

/// The CPA alarm limits as the transponder was programmed.
struct TCpaLimits {
    std::int32_t Cpa = 0;  ///< 1/100 nautical mile
    std::int32_t Tcpa = 0; ///< minutes
    bool Enabled = false;

    bool operator==(const TCpaLimits&) const = default;
};

/// CPA and TCPA of `target` seen from `own` (AIS units: 1/10000 minute, 1/10 knot, 1/10 degree).
/// A speed that is not available makes the result invalid; a course that is not available is
/// accepted only at speed 0. Ships keeping the same speed and course have their present distance
/// as CPA and a TCPA of 0.
TCpaResult CalcCpa(const TGeoCoord& own, const TGeoCoord& target);

/// The target comes within the limits ahead of us: the alarm is on, the result is valid, the
/// approach lies ahead (TCPA 0 or more) within the time limit and closer than the distance limit.
bool CpaAlarm(const TCpaResult& r, const TCpaLimits& limits);
