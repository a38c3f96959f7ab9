#pragma once

#include "ais/GeoCoord.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>

/// The geometry of the radar-style target view: its ranges, which way is up, and where a target
/// lands on the round scope. Plain arithmetic on AIS units, no drawing.
namespace Radar {

/// One range of the scope: the radius in nautical miles and the spacing of its rings.
struct TRange {
    double RangeNm;
    double RingStepNm;
    int Rings() const { return int(RangeNm / RingStepNm + 0.5); }
};

/// The ranges a user steps through with + and -, shortest first.
inline constexpr std::array<TRange, 8> Ranges = {{
    {0.25, 0.05},
    {0.5, 0.1},
    {0.75, 0.25},
    {1.5, 0.5},
    {3.0, 0.5},
    {6.0, 1.0},
    {12.0, 2.0},
    {24.0, 4.0},
}};
/// The range the view opens with (3 nm).
inline constexpr int DefaultRangeIndex = 4;

/// The range index `steps` away from `index`, held within the table (positive = longer range).
int StepRange(int index, int steps);
/// "0.25 nm", "1.5 nm", "24 nm": a distance in nautical miles without trailing zeros.
QString RangeText(double nm);

/// Which direction is at the top of the scope.
enum class TOrientation { NorthUp, CourseUp, HeadUp };

/// The direction at the top and the orientation that was actually possible: head-up needs the own
/// heading and falls back to course-up, course-up needs a course and falls back to north-up.
struct TUp {
    double Degrees = 0; ///< true direction drawn at the top, 0 up to 360
    TOrientation Effective = TOrientation::NorthUp;
    bool operator==(const TUp&) const = default;
};
/// ownCog in 1/10 degree (3600 not available), ownHeading in whole degrees (511 not available).
TUp UpDirection(TOrientation wanted, std::int32_t ownCog, std::int32_t ownHeading);

/// A target seen from the own position: distance in nautical miles and true bearing in degrees
/// (0 up to 360). Flat earth around the own position, the longitude difference taken the short
/// way round, as for the ship list, but without rounding.
struct TPolar {
    double DistanceNm = 0;
    double BearingDeg = 0;
    bool Valid = false;
};
TPolar PolarOf(const TGeoCoord& own, std::int32_t lat, std::int32_t lon);

/// The scope on the screen: its centre and radius in pixels, the range at the radius and the
/// direction at the top. Screen y grows downwards.
struct TScope {
    QPointF Centre;
    double RadiusPx = 100;
    double RangeNm = 3;
    double UpDeg = 0;

    double PixelsPerNm() const { return RadiusPx / RangeNm; }
    /// The screen direction (clockwise from the top) of a true direction.
    double ScreenAngle(double trueDeg) const;
    /// Where a target at this distance and true bearing is drawn.
    QPointF ToScreen(double distanceNm, double bearingDeg) const;
    QPointF ToScreen(const TPolar& p) const { return ToScreen(p.DistanceNm, p.BearingDeg); }
    /// The distance and true bearing under a screen point (the inverse of ToScreen).
    TPolar FromScreen(const QPointF& at) const;
    /// The far end of a predictor line from `from`: the way a target on `cogDeg` at `sogKnots`
    /// covers in `minutes`, at the scope's scale.
    QPointF PredictorEnd(const QPointF& from, double cogDeg, double sogKnots, double minutes) const;
};

/// Minutes of travel a predictor line stands for.
inline constexpr double PredictorMinutes = 6.0;

} // namespace Radar
