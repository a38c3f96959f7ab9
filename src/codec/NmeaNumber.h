#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

// Number conversions of the sentence codec. They read and write "." as decimal separator
// whatever the locale, accept the whole text or nothing, and report overflow as "not a number".

/// Decimal integer with an optional leading '-' or '+'.
std::optional<std::int32_t> NMEA_ToInt(std::string_view text);

/// Hexadecimal digits without prefix (upper or lower case), 0 to 0x7FFFFFFF.
std::optional<std::int32_t> NMEA_HexToInt(std::string_view text);

/// Decimal number such as "4807.038", "-5", "1e3"; no infinities or NaN.
std::optional<double> NMEA_ToDouble(std::string_view text);

/// `value` rounded to `precision` significant digits, written with exactly `digits` decimals.
QString NMEA_FormatFixed(double value, int precision, int digits);

/// Field text as received; bytes beyond ASCII are taken as Latin-1.
inline QString NMEA_Text(std::string_view field) {
    return QString::fromLatin1(field.data(), qsizetype(field.size()));
}
