#pragma once

#include "ais/AisShipMsg.h"
#include "codec/NavUnits.h"
#include "device/AisGpsPos.h"

#include <QString>
#include <bitset>
#include <cstdint>

/// Set of summary identifiers (0..255) that supplied data for one MMSI.
using TAIS_MsgSet = std::bitset<256>;

/// One AIS target as the store keeps it. Plain record: every field is read and written directly,
/// except the identifier set, which only grows through MsgID() until Clear_MsgID().
struct TAIS2_ShipInfo {
    QString SRM_Text;
    std::int32_t ShipsType = 0; ///< ship and cargo type, or the store's pseudo types -1, 100, 101
    QString Destination;
    QString CallSign;
    std::int32_t MMSI = 0;
    TAIS_Dimension Dimension;
    std::int32_t SOG = AIS_NA_SOG;
    QString IMO;
    std::int32_t Lat = AIS_NA_LAT;
    std::int32_t Lon = AIS_NA_LON;
    TAIS_GPS_Pos GPS_AntPos;
    QString ETA;
    QString ShipName;
    std::int32_t Draught = 0;
    std::int32_t COG = AIS_NA_COG;
    QString ROT;
    std::int32_t NavStatus = 15;
    std::int32_t TH = AIS_NA_TH;
    QString VendorID;
    std::int32_t TimeStamp = 0;

    /// Adds identifiers to the set (union); never removes one.
    void MsgID(std::uint8_t id) { FMsgID.set(id); }
    bool HasMsgID(std::uint8_t id) const { return FMsgID.test(id); }
    const TAIS_MsgSet& MsgIDs() const { return FMsgID; }
    void Clear_MsgID() { FMsgID.reset(); }

private:
    TAIS_MsgSet FMsgID;
};
