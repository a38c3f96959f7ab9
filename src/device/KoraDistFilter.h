#pragma once

#include <cstdint>

/// The two target distance filters. A limit is the square of the range in nautical miles, 0 when
/// the filter is off and -1 for no limit.
struct TKORA_DFILT {
    std::int32_t DistFlt1_Limit = 0;
    std::int32_t DistFlt2_Limit = 0;
    bool DistFltOut1_en = false; ///< filter 1 (the NMEA ports) on
    bool DistFltOut2_en = false; ///< filter 2 (USB, Wi-Fi and N2K outputs) on

    bool operator==(const TKORA_DFILT&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("DistFlt1_Limit", DistFlt1_Limit);
        v("DistFlt2_Limit", DistFlt2_Limit);
        v("DistFltOut1_en", DistFltOut1_en);
        v("DistFltOut2_en", DistFltOut2_en);
    }
};
