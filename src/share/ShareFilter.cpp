/*
 * Decides which received lines the sharing server passes on, from the sentence's address field. It
 * also maps the three filters to and from their stored names. Matching the command-line name
 * ignores case.
 */
#include "share/ShareFilter.h"

#include "codec/NmeaSentence.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 2> kAisTypes{"VDM", "VDO"};
constexpr std::array<std::string_view, 6> kGnssTypes{"RMC", "GGA", "GSA", "GSV", "VTG", "ZDA"};

template <std::size_t N>
bool oneOf(std::string_view type, const std::array<std::string_view, N>& list) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

} // namespace

QString ShareFilterName(TShareFilter filter) {
    switch (filter) {
    case TShareFilter::Ais:
        return QStringLiteral("ais");
    case TShareFilter::Gnss:
        return QStringLiteral("gnss");
    case TShareFilter::All:
        break;
    }
    return QStringLiteral("all");
}

std::optional<TShareFilter> ShareFilterFromName(const QString& name) {
    for (TShareFilter f : {TShareFilter::All, TShareFilter::Ais, TShareFilter::Gnss})
        if (name.compare(ShareFilterName(f), Qt::CaseInsensitive) == 0) return f;
    return std::nullopt;
}

bool ShareLinePasses(QByteArrayView line, TShareFilter filter, bool withProprietary) {
    const std::string_view text(line.data(), std::size_t(line.size()));
    // "$" + address + "," ... "*hh": the shortest useful sentence has an address of one letter.
    if (text.size() < 6 || (text[0] != '$' && text[0] != '!')) return false;
    // The checksum is verified before the address is parsed.
    if (text[text.size() - 3] != '*' || !NMEA_ChecksumOK(text)) return false;
    const std::size_t comma = text.find(',');
    // The address ends at the first comma, or just before "*hh" when there is none. With no comma,
    // find() returns npos, and min() picks the position of the '*'. Example: "$GPRMC,...*hh" gives
    // "GPRMC".
    const std::string_view address = text.substr(1, std::min(comma, text.size() - 3) - 1);
    if (address.empty()) return false;
    // A proprietary sentence is decided here, before the length check and the type filter.
    if (address[0] == 'P') return withProprietary;
    if (address.size() < 3) return false;
    // The type is the last three letters of the address, so "GPRMC" gives "RMC" and "AIVDM" gives
    // "VDM".
    const std::string_view type = address.substr(address.size() - 3);
    switch (filter) {
    case TShareFilter::Ais:
        return oneOf(type, kAisTypes);
    case TShareFilter::Gnss:
        return oneOf(type, kGnssTypes);
    case TShareFilter::All:
        break;
    }
    return true;
}
