#include "SimItems.h"

#include <array>

namespace {

// Routing values: baud code first where the port has one, then the flags in the order the
// setting sentence lists them.
constexpr std::array<SimItem, 19> Items{{
    {"MMSI", 1, "211234560"},
    {"GPSCONF", 8, "0,3,0,3,3,3,0,3"},     // source, NMEA 1, NMEA 3, USB, NMEA 2, Wi-Fi, LAN, N2K
    {"CPA", 3, "50,10,1", SimSwitch::Cpa}, // distance 1/100 nm, TCPA min, on
    {"ANCHOR", 2, "50,0", SimSwitch::Anchor}, // radius m, on
    {"NMEA1", 7, "1,0,1,1,1,1,0"},            // baud, NMEA 1, 2, 3, USB, Wi-Fi, LAN
    {"NMEA2", 7, "1,1,0,1,1,1,0"},
    {"MUX", 7, "1,1,1,0,1,1,0"},
    {"USB", 5, "1,1,1,1,0"},          // NMEA 1, 2, 3, Wi-Fi, LAN
    {"WIFI_CONF", 6, "1,1,1,1,1,0"},  // baud, NMEA 1, 2, 3, USB, LAN
    {"AIS_CONF", 7, "1,1,0,1,1,1,0"}, // NMEA 1, 2, 3, USB, Wi-Fi, N2K, LAN
    {"ALM", 1, "0"},                  // 0 = alarm sentences on
    {"NDFILT", 3, "0,0,0"},           // limit 1, limit 2, output mask
    {"SD", 1, "LOG"},
    {"LOG", 1, "1"},
    {"SM", 1, "0", SimSwitch::Silent},
    {"SAIS", 1, "1"},
    {"MIOT", 1, "0"},
    {"SSD", 8, "DABC1,KORA DEMO,10,5,2,3,0,AI"}, // call sign, name, A, B, C, D, DTE, source
    {"VSD", 9, "37,,,,,,,,"},                    // ship type, then voyage fields
}};

} // namespace

std::span<const SimItem> simItems() {
    return Items;
}

const SimItem* findSimItem(std::string_view id) {
    for (const SimItem& item : Items)
        if (item.id == id) return &item;
    return nullptr;
}
