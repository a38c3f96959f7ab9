#pragma once

#include <cstdint>
#include <string_view>

/// Which GNSS sentences go to a port. The order is the record's own, not the wire codes
/// (see GpsSentenceCode in codec/CommandSet.h).
enum class TKORA_GPS_Sentences : std::uint8_t {
    gpsAll,  ///< all GNSS sentences
    gpsRMC,  ///< RMC only
    gpsNorm, ///< the normal set
    gpsNone, ///< none
};

std::string_view enumName(TKORA_GPS_Sentences sentences);

/// GNSS sentence choice per destination port.
struct TKORA_GPS_OUTPUT {
    TKORA_GPS_Sentences toNMEA_1 = TKORA_GPS_Sentences::gpsNorm;
    TKORA_GPS_Sentences toNMEA_2 = TKORA_GPS_Sentences::gpsNorm;
    TKORA_GPS_Sentences toNMEA_3 = TKORA_GPS_Sentences::gpsNorm;
    TKORA_GPS_Sentences toUSB = TKORA_GPS_Sentences::gpsNorm;
    TKORA_GPS_Sentences toWiFi = TKORA_GPS_Sentences::gpsNorm;
    TKORA_GPS_Sentences toN2K = TKORA_GPS_Sentences::gpsNorm;
    TKORA_GPS_Sentences toLAN = TKORA_GPS_Sentences::gpsNorm;

    bool operator==(const TKORA_GPS_OUTPUT&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("toNMEA_1", toNMEA_1);
        v("toNMEA_2", toNMEA_2);
        v("toNMEA_3", toNMEA_3);
        v("toUSB", toUSB);
        v("toWiFi", toWiFi);
        v("toN2K", toN2K);
        v("toLAN", toLAN);
    }
};
