/*
 * Gives the enumerators of the answer enumerations their own names as text, for showing or logging
 * a record. Each enumeration has a table of names indexed by its value, so a table must list its
 * names in the enumeration's declared order.
 */
#include "codec/NmeaAnswers.h"

#include <array>

namespace {

// The value cast to an index picks the name; any value at or past the table's size yields an empty
// view instead of reading out of bounds.
template <std::size_t N, class E>
std::string_view nameIn(const std::array<std::string_view, N>& names, E v) {
    const auto i = static_cast<std::size_t>(v);
    return i < N ? names[i] : std::string_view{};
}

constexpr std::array<std::string_view, 3> kBaud = {"baud4800", "baud38400", "baud115200"};
constexpr std::array<std::string_view, 4> kGpsSentence = {"gpsOUT_NONE", "gpsOUT_RMC",
                                                          "gpsOUT_RMC_GLL_GGS", "gpsOUT_ALL"};
constexpr std::array<std::string_view, 2> kSdStatus = {"SD_LOG", "SD_MSD"};
constexpr std::array<std::string_view, 5> kAntStatus = {"gpsAntInit", "gpsAntUnknown", "gpsAntOK",
                                                        "gpsAntShort", "gpsAntOpen"};
constexpr std::array<std::string_view, 3> kAntPower = {"gpsAntPwrOff", "gpsAntPwrOn",
                                                       "gpsAntPwrUnknown"};
constexpr std::array<std::string_view, 4> kItfm = {"gpsITFM_Unknown", "gpsITFM_OK",
                                                   "gpsITFM_Warning", "gpsITFM_Critical"};

} // namespace

std::string_view enumName(TNMEA_BAUDRATE v) {
    return nameIn(kBaud, v);
}
std::string_view enumName(TNMEA_GPS_SENTENCE v) {
    // Answers store sentence codes unchecked, so negative values are turned away here and give an
    // empty view.
    return v < 0 ? std::string_view{} : nameIn(kGpsSentence, v);
}
std::string_view enumName(TNMEA_SD_STATUS v) {
    return nameIn(kSdStatus, v);
}
std::string_view enumName(TNMEA_UBX_ANT_STATUS v) {
    return nameIn(kAntStatus, v);
}
std::string_view enumName(TNMEA_UBX_ANT_POWER v) {
    return nameIn(kAntPower, v);
}
std::string_view enumName(TNMEA_UBX_ITFM v) {
    return nameIn(kItfm, v);
}
