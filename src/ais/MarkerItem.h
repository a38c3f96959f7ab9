#pragma once

#include "codec/NavUnits.h"

#include <QString>
#include <cstdint>

/// One map marker as the target store describes it; the map window turns it into a symbol.
struct TMarkerItem {
    std::int32_t iMMSI = 0;        ///< key of the marker
    std::int32_t Lat = AIS_NA_LAT; ///< 1/10000 minute
    std::int32_t Lon = AIS_NA_LON; ///< 1/10000 minute
    std::int32_t COG = AIS_NA_COG; ///< direction of the symbol, 1/10 degree
    bool Moving = false;           ///< the target counts as moving
    std::int32_t NavStatus = 0;    ///< navigational status
    QString Titel;                 ///< ship name, or the own-marker title
    QString Untertitel;            ///< speed text

    bool operator==(const TMarkerItem&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("iMMSI", iMMSI);
        v("Lat", Lat);
        v("Lon", Lon);
        v("COG", COG);
        v("Moving", Moving);
        v("NavStatus", NavStatus);
        v("Titel", Titel);
        v("Untertitel", Untertitel);
    }
};
