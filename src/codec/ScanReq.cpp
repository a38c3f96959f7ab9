/*
 * Gives each TScanReq item its enumerator's text; ScanReqNames is indexed by the item's value, so
 * its entries must stay in the enum's order and its size is tied to ScanReqCount.
 */
#include "codec/ScanReq.h"

#include <array>

namespace {

constexpr std::array<std::string_view, ScanReqCount> ScanReqNames = {
    "START",
    "REQ_SSD",
    "REQ_VSD",
    "REQ_MMSI",
    "REQ_VER",
    "REQ_GPS",
    "REQ_CPA",
    "REQ_PRODDATE",
    "REQ_ANCHOR",
    "REQ_HOOK",
    "REQ_NMEA1",
    "REQ_NMEA2",
    "REQ_MUX",
    "REQ_USB",
    "REQ_WIFI",
    "REQ_AIS",
    "REQ_ALM",
    "REQ_VSWR",
    "REQ_NDFILT",
    "REQ_SD",
    "REQ_LOG",
    "REQ_LED",
    "REQ_SIL",
    "REQ_SAIS",
    "REQ_VERM",
    "REQ_WIFISCAN",
    "REQ_WIFIST",
    "REQ_WIFIAP",
    "REQ_MIOT",
    "REQ_REBOOT",
    "REQ_FACTORY",
    "REQ_SAVE",
    "REQ_MQTTCONF",
    "REQ_MQTTRESTART",
    "REQ_KORASPATH_BEGIN",
    "REQ_KORASPATH_END",
    "REQ_KORASCONF_BEGIN",
    "REQ_KORASCONF_END",
    "NONE",
};

} // namespace

std::string_view enumName(TScanReq item) {
    const auto i = std::size_t(item);
    // Values past NONE give "?" rather than an empty view.
    return i < ScanReqNames.size() ? ScanReqNames[i] : std::string_view("?");
}
