#include "codec/NmeaNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

std::optional<std::int32_t> NMEA_ToInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int32_t> NMEA_HexToInt(std::string_view text) {
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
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
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString NMEA_FormatFixed(double value, int precision, int digits) {
    if (!std::isfinite(value)) return QStringLiteral("n.a.");
    char buf[400];
    // Round to the significant digits first, then write the decimals.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                           precision > 0 ? precision - 1 : 0);
    double rounded = value;
    if (r.ec == std::errc{}) std::from_chars(buf, r.ptr, rounded, std::chars_format::scientific);
    if (rounded == 0) rounded = 0; // no "-0.00000"
    r = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, digits);
    if (r.ec != std::errc{}) return QStringLiteral("n.a.");
    return QString::fromLatin1(buf, r.ptr - buf);
}
