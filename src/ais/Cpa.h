#pragma once

#include "ais/GeoCoord.h"

#include <cstdint>

/// Closest point of approach of a target to the own ship, both moving straight on at their speed
/// and course over ground. Flat-earth approximation around the own position, good for the few
/// miles a collision warning is about.
struct TCpaResult {
    bool Valid = false;    ///< both positions and motions were known
    std::int32_t Cpa = -1; ///< distance at the closest point, 1/100 nautical mile
    /// Seconds until then; 0 when the closest point is now or behind us (passed, diverging or
    /// keeping the distance): the CPA is then the present distance.
    std::int32_t Tcpa = 0;
    /// The target's report is older than a few of its reporting intervals: the position is a
    /// guess, good for showing but not for raising an alarm.
    bool Stale = false;

    bool operator==(const TCpaResult&) const = default;
};

/// The CPA alarm limits as the transponder was programmed.
struct TCpaLimits {
    std::int32_t Cpa = 0;  ///< 1/100 nautical mile
    std::int32_t Tcpa = 0; ///< minutes
    bool Enabled = false;

    bool operator==(const TCpaLimits&) const = default;
};

/// Whether a CPA can be computed from the own ship's data: it can, or the position is not
/// available, or the speed (or, when moving, the course) is not.
enum class TCpaOwnState { Ok, NoPosition, NoMotion };
TCpaOwnState CpaOwnState(const TGeoCoord& own);

/// The position `seconds` after a report at `c`, moving straight on at its speed and course;
/// the report itself when the motion is not known or the position is not available.
TGeoCoord DeadReckon(const TGeoCoord& c, std::int32_t seconds);

/// Seconds of silence after which a target's report counts as stale: three reporting intervals
/// of a Class B unit at the target's speed (30 s above 2 knots, 3 minutes at or below).
std::int32_t CpaStaleAfter(std::int32_t sogTenths);

/// CPA and TCPA of `target` seen from `own` now (AIS units: 1/10000 minute, 1/10 knot,
/// 1/10 degree). The target's position was reported `targetAgeSeconds` ago and is carried
/// forward along its course and speed to now first. A speed that is not available makes the
/// result invalid; a course that is not available is accepted only at speed 0. When the
/// closest point is not ahead (passed, diverging, or the same speed and course) the CPA is the
/// present distance and the TCPA 0.
TCpaResult CalcCpa(const TGeoCoord& own, const TGeoCoord& target,
                   std::int32_t targetAgeSeconds = 0);

/// The target comes within the limits: the alarm is on, the result is valid, the closest point
/// lies within the time limit and closer than the distance limit. A stale result keeps an alarm
/// that was on (`wasOn`) but raises no new one.
bool CpaAlarm(const TCpaResult& r, const TCpaLimits& limits, bool wasOn = false);
