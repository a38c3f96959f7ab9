#include "codec/NavUnits.h"
#include "codec/NmeaNumber.h"
#include "codec/NmeaStandardParsers.h"

#include <cmath>
#include <optional>

namespace {

const QString kNotAvailable = QStringLiteral("n.a.");

/// `value` x `scale` to the nearest integer, or nothing when it leaves the int32 range.
std::optional<std::int32_t> scaled(double value, double scale) {
    const double v = std::round(value * scale);
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return std::nullopt;
    return std::int32_t(v);
}

void parseAngle(std::string_view text, std::string_view hemisphere, std::size_t degreeDigits,
                std::string_view negative, std::int32_t notAvailable, int precision,
                std::int32_t& value, QString& str) {
    std::optional<double> degrees, minutes;
    if (text.size() > degreeDigits) {
        degrees = NMEA_ToDouble(text.substr(0, degreeDigits));
        minutes = NMEA_ToDouble(text.substr(degreeDigits));
    }
    std::optional<std::int32_t> scaledValue;
    double angle = 0;
    if (degrees && minutes) {
        angle = *degrees + *minutes / 60.0;
        if (hemisphere == negative) angle = -angle;
        scaledValue = scaled(angle, 600000.0);
    }
    if (!scaledValue) {
        value = notAvailable;
        str = kNotAvailable;
        return;
    }
    value = *scaledValue;
    str = NMEA_FormatFixed(angle, precision, 5);
}

/// False when the text is no readable number (value and text are then not available).
bool parseTenths(std::string_view text, std::int32_t notAvailable, std::int32_t& value,
                 QString& str) {
    const auto number = NMEA_ToDouble(text);
    const auto tenths = number ? scaled(*number, 10.0) : std::nullopt;
    if (!tenths) {
        value = notAvailable;
        str = kNotAvailable;
        return false;
    }
    value = *tenths;
    str = NMEA_FormatFixed(*number, 7, 5);
    return true;
}

} // namespace

void NMEA_ParseLat(std::string_view text, std::string_view hemisphere, std::int32_t& value,
                   QString& str) {
    parseAngle(text, hemisphere, 2, "S", AIS_NA_LAT, 7, value, str);
}

void NMEA_ParseLon(std::string_view text, std::string_view hemisphere, std::int32_t& value,
                   QString& str) {
    parseAngle(text, hemisphere, 3, "W", AIS_NA_LON, 8, value, str);
}

void NMEA_ParseCOG(std::string_view text, std::int32_t& value, QString& str) {
    // A course just short of 360 degrees rounds to 360.0, which is north, not "not available".
    if (parseTenths(text, AIS_NA_COG, value, str) && value == AIS_NA_COG) value = 0;
}

void NMEA_ParseSOG(std::string_view text, std::int32_t& value, QString& str) {
    // 102.3 knots would read as "not available"; the highest speed the records carry is 102.2.
    if (parseTenths(text, AIS_NA_SOG, value, str) && value == AIS_NA_SOG) value = AIS_NA_SOG - 1;
}
