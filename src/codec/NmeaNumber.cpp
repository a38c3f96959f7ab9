/*
 * Parses and formats numbers with from_chars and to_chars, which ignore the locale; every parser
 * must consume the whole text.
 */
#include "codec/NmeaNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

std::optional<std::int32_t> NMEA_ToInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // One leading '+' is dropped because from_chars accepts only '-'; a second one, as in "++5",
    // is rejected.
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text as in "12a" or "1.5" leaves end short of the text; out-of-range values set ec.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int32_t> NMEA_HexToInt(std::string_view text) {
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Read as unsigned, then bounded: "7FFFFFFF" passes, "80000000" is rejected.
    if (ec != std::errc{} || end != text.data() + text.size() ||
        value > std::uint32_t(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return std::int32_t(value);
}

std::optional<double> NMEA_ToDouble(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The general format also reads "inf" and "nan", so the finite check is what keeps them out.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString NMEA_FormatFixed(double value, int precision, int digits) {
    if (!std::isfinite(value)) return QStringLiteral("n.a.");
    char buf[400];
    // Round to the significant digits first, then write the decimals. When the integer part is
    // short enough, rounding to the decimals already keeps at most `precision` digits.
    double rounded = value;
    const double magnitude = std::fabs(value);
    // Counts digits before the point, 123.4 giving 3; the cap ends the loop for huge magnitudes.
    int intDigits = 1;
    for (double limit = 10; magnitude >= limit && intDigits < 400; limit *= 10)
        ++intDigits;
    // Example: 12345.678 with precision 7 and digits 5 gives 5+5 > 7, so scientific text
    // "1.234568e+04" is read back as 12345.68 and written "12345.68000".
    if (intDigits + digits > precision) {
        const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                     precision > 0 ? precision - 1 : 0);
        if (r.ec == std::errc{})
            std::from_chars(buf, r.ptr, rounded, std::chars_format::scientific);
    }
    const auto r = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, digits);
    // A result that does not fit the 400-byte buffer, from a huge value or many decimals, gives
    // "n.a.".
    if (r.ec != std::errc{}) return QStringLiteral("n.a.");
    std::string_view text(buf, std::size_t(r.ptr - buf));
    // No "-0.00000" for a value that rounds to zero.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos)
        text.remove_prefix(1);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
