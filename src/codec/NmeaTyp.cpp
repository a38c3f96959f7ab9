/*
 * Maps each TNMEA_Typ value to its enumerator's text by indexing kNames, whose entries must stay
 * in the enum's declaration order.
 */
#include "codec/NmeaTyp.h"

#include <array>

namespace {

constexpr std::array<std::string_view, NMEA_TypCount> kNames = {
    "nmVDM",      "nmVDM_S",  "nmVDM_M",  "nmVDO",  "nmRMC",    "nmGGA",        "nmGLL",
    "nmGSV",      "nmZDA",    "nmSSD",    "nmVSD",  "nmMMSI",   "nmANCHOR",     "nmVER",
    "nmPRODDATE", "nmNMEA1",  "nmNMEA2",  "nmMUX",  "nmUSB",    "nmWIFI_CONF",  "nmAIS_CONF",
    "nmALM",      "nmVSWR",   "nmALR",    "nmTXT",  "nmNDFILT", "nmCPA",        "nmGPSCONF",
    "nmGSA",      "nmADC",    "nmLED",    "nmSD",   "nmLOG",    "nmSIL",        "nmSAIS",
    "nmWIFISCAN", "nmWIFIST", "nmWIFIAP", "nmMIOT", "nmVERM",   "nmUBX_MON_HW", "nmNONE_NMEA",
};

} // namespace

std::string_view enumName(TNMEA_Typ typ) {
    const auto i = std::size_t(typ);
    // Values at or beyond NMEA_TypCount give an empty view.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}
