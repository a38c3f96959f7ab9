/*
 * Converts between AIS positions, true distance and bearing, and scope pixels. PolarOf turns two
 * positions into a TPolar, UpDirection picks the rotation, and TScope maps TPolar to screen points
 * and back using UpDeg and its pixels-per-mile scale.
 */
#include "ais/RadarGeometry.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace Radar {

namespace {
constexpr double kDeg = std::numbers::pi / 180.0;
/// 360 degrees in minutes of arc.
constexpr double kMinutesRound = 360.0 * 60.0;

// fmod keeps the sign of its input, so -30 stays -30 and is then shifted to 330.
double normalised(double deg) {
    const double d = std::fmod(deg, 360.0);
    return d < 0 ? d + 360.0 : d;
}
} // namespace

int StepRange(int index, int steps) {
    return std::clamp(index + steps, 0, int(Ranges.size()) - 1);
}

QString RangeText(double nm) {
    return QCoreApplication::translate("RadarGeometry", "%1 nm")
        .arg(QLocale().toString(nm, 'g', 4));
}

// Head-up is used only with a heading of 0..359. Any mode other than north-up then tries the
// course, so a COG of 2705 gives 270.5.
TUp UpDirection(TOrientation wanted, std::int32_t ownCog, std::int32_t ownHeading) {
    if (wanted == TOrientation::HeadUp && ownHeading >= 0 && ownHeading < 360)
        return {double(ownHeading), TOrientation::HeadUp};
    if (wanted != TOrientation::NorthUp && ownCog >= 0 && ownCog < 3600)
        return {ownCog / 10.0, TOrientation::CourseUp};
    return {0.0, TOrientation::NorthUp};
}

TPolar PolarOf(const TGeoCoord& own, std::int32_t lat, std::int32_t lon) {
    if (own.Lat == AIS_NA_LAT || own.Lon == AIS_NA_LON || lat == AIS_NA_LAT || lon == AIS_NA_LON)
        return {};
    const double latO = own.Lat / 10000.0;
    // A minute of latitude is one nautical mile, and a minute of longitude is shorter by the
    // cosine of the own latitude, so x and y both come out in miles.
    const double k = std::cos(latO / 60.0 * kDeg);
    // remainder brings the difference into ±10800 minutes, so a step across 180 degrees stays
    // short.
    const double x = std::remainder(lon / 10000.0 - own.Lon / 10000.0, kMinutesRound) * k;
    const double y = lat / 10000.0 - latO;
    const double d = std::hypot(x, y);
    if (!std::isfinite(d)) return {};
    const double b = d == 0 ? 0.0 : normalised(std::atan2(x, y) / kDeg);
    return {d, b, true};
}

double TScope::ScreenAngle(double trueDeg) const {
    return normalised(trueDeg - UpDeg);
}

QPointF TScope::ToScreen(double distanceNm, double bearingDeg) const {
    const double a = ScreenAngle(bearingDeg) * kDeg;
    const double r = distanceNm * PixelsPerNm();
    return {Centre.x() + r * std::sin(a), Centre.y() - r * std::cos(a)};
}

TPolar TScope::FromScreen(const QPointF& at) const {
    const double dx = at.x() - Centre.x();
    const double dy = Centre.y() - at.y();
    const double r = std::hypot(dx, dy);
    // The screen y axis grows downwards, so dy was flipped to make atan2 measure clockwise from
    // the top.
    const double screen = r == 0 ? 0.0 : std::atan2(dx, dy) / kDeg;
    return {r / PixelsPerNm(), normalised(screen + UpDeg), true};
}

QPointF TScope::PredictorEnd(const QPointF& from, double cogDeg, double sogKnots,
                             double minutes) const {
    const double a = ScreenAngle(cogDeg) * kDeg;
    const double r = sogKnots * minutes / 60.0 * PixelsPerNm();
    return {from.x() + r * std::sin(a), from.y() - r * std::cos(a)};
}

} // namespace Radar
