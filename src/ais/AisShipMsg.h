#pragma once

#include <QString>
#include <cstdint>

/// Length and beam of a ship in metres, as texts (sums of the bow/stern and port/starboard
/// distances).
struct TAIS_Dimension {
    QString Laenge;
    QString Breite;

    bool operator==(const TAIS_Dimension&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("Laenge", Laenge);
        v("Breite", Breite);
    }
};

/// Summary of one decoded AIS message, what the target store consumes. Starts cleared; only the
/// fields of the decoded type are filled (see AIS_Decode).
struct TAIS_ShipMsg {
    std::uint8_t iMsgID = 0; ///< 0 not decoded, 1, 5, 14, 18, 27, 240 (24 part A), 241 (24 part B)
    std::int32_t iMMSI = 0;
    std::int32_t iNavStatus = 0;
    std::int32_t iSOG = 0;
    std::int32_t iLon = 0;
    std::int32_t iLat = 0;
    std::int32_t iCOG = 0;
    std::int32_t iTH = 0;
    QString sIMO;
    QString sCallSign;
    QString sShipName;
    std::int32_t iShipsType = 0;
    TAIS_Dimension Dimension;
    std::int32_t iGNSS = 0;
    QString sETA;
    std::int32_t iDraught = 0;
    QString sDestination;
    QString sSRM_Text;

    bool operator==(const TAIS_ShipMsg&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("iMsgID", iMsgID);
        v("iMMSI", iMMSI);
        v("iNavStatus", iNavStatus);
        v("iSOG", iSOG);
        v("iLon", iLon);
        v("iLat", iLat);
        v("iCOG", iCOG);
        v("iTH", iTH);
        v("sIMO", sIMO);
        v("sCallSign", sCallSign);
        v("sShipName", sShipName);
        v("iShipsType", iShipsType);
        v("Dimension", Dimension);
        v("iGNSS", iGNSS);
        v("sETA", sETA);
        v("iDraught", iDraught);
        v("sDestination", sDestination);
        v("sSRM_Text", sSRM_Text);
    }
};
