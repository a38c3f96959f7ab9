#pragma once

#include "ais/AisShipMsg.h"
#include "device/AisGpsPos.h"

#include <QString>
#include <cstdint>
#include <string_view>

// One record per decoded AIS message type, with the texts the sent-data page and kora-nmea show.
// Each decoder reads its fields at their ITU-R M.1371 positions without checking the message type
// (the caller has taken it from AIS_GetMsgType). A payload shorter than the decoder needs is not
// decoded: the decoder returns false and leaves the record cleared.

/// Messages 1, 2 and 3: Class A position report (SOTDMA communication state).
struct TAIS_Msg1 {
    std::int32_t iMMSI = 0;
    std::int32_t iNavStatus = 0;
    QString sNavStatus;
    QString sROT; ///< raw 8-bit field, 0..255
    std::int32_t iSOG = 0;
    QString sPA;
    QString sLon;
    std::int32_t iLon = 0;
    QString sLat;
    std::int32_t iLat = 0;
    std::int32_t iCOG = 0;
    std::int32_t iTH = 0;
    std::int32_t iTimeStamp = 0;
    std::int32_t iSpMan = 0;
    std::int32_t iSpare = 0;
    QString sRAIM;
    std::int32_t iSyncState = 0;
    std::int32_t iSlotTO = 0;
    std::int32_t iRxStat = 0;   ///< slot time-out 3, 5, 7
    std::int32_t iSlotNo = 0;   ///< slot time-out 2, 4, 6
    QString sUTC_h_min;         ///< slot time-out 1
    std::int32_t iSlotIncr = 0; ///< slot time-out 0

    bool operator==(const TAIS_Msg1&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("iMMSI", iMMSI);
        v("iNavStatus", iNavStatus);
        v("sNavStatus", sNavStatus);
        v("sROT", sROT);
        v("iSOG", iSOG);
        v("sPA", sPA);
        v("sLon", sLon);
        v("iLon", iLon);
        v("sLat", sLat);
        v("iLat", iLat);
        v("iCOG", iCOG);
        v("iTH", iTH);
        v("iTimeStamp", iTimeStamp);
        v("iSpMan", iSpMan);
        v("iSpare", iSpare);
        v("sRAIM", sRAIM);
        v("iSyncState", iSyncState);
        v("iSlotTO", iSlotTO);
        v("iRxStat", iRxStat);
        v("iSlotNo", iSlotNo);
        v("sUTC_h_min", sUTC_h_min);
        v("iSlotIncr", iSlotIncr);
    }
};

/// Message 5: Class A static and voyage related data.
struct TAIS_Msg5 {
    std::int32_t iMMSI = 0;
    QString sIMO;
    QString sCallSign;
    QString sShipName;
    std::int32_t iShipsType = 0;
    QString sShipsType;
    TAIS_Dimension Dimension;
    TAIS_GPS_Pos GPS_AntPos;
    std::int32_t iGNSS = 0;
    QString sGNSS;
    QString sETA;
    std::int32_t iDraught = 0;
    QString sDestination;

    bool operator==(const TAIS_Msg5&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("iMMSI", iMMSI);
        v("sIMO", sIMO);
        v("sCallSign", sCallSign);
        v("sShipName", sShipName);
        v("iShipsType", iShipsType);
        v("sShipsType", sShipsType);
        v("Dimension", Dimension);
        v("GPS_AntPos", GPS_AntPos);
        v("iGNSS", iGNSS);
        v("sGNSS", sGNSS);
        v("sETA", sETA);
        v("iDraught", iDraught);
        v("sDestination", sDestination);
    }
};

/// Message 12: addressed safety related message, decoded like message 14 plus its addressing.
struct TAIS_Msg12 {
    std::int32_t iMMSI = 0;
    std::int32_t iSeqNo = 0;    ///< sequence number (2 bits)
    std::int32_t iDestMMSI = 0; ///< MMSI the text is addressed to
    QString sRetransmit;        ///< retransmit flag
    QString sSRM_Text;          ///< the text, by the text rule of message 14

    bool operator==(const TAIS_Msg12&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("iMMSI", iMMSI);
        v("iSeqNo", iSeqNo);
        v("iDestMMSI", iDestMMSI);
        v("sRetransmit", sRetransmit);
        v("sSRM_Text", sSRM_Text);
    }
};

/// Message 14: safety related broadcast and its text.
struct TAIS_Msg14 {
    std::int32_t iMMSI = 0;
    QString sSRM_Text;

    bool operator==(const TAIS_Msg14&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("iMMSI", iMMSI);
        v("sSRM_Text", sSRM_Text);
    }
};

/// Message 18: Class B position report.
struct TAIS_Msg18 {
    std::int32_t iMMSI = 0;
    std::int32_t iSp1 = 0;
    std::int32_t iSOG = 0;
    QString sSOG;
    QString sPA; ///< "corrected" or "standard"
    QString sLon;
    std::int32_t iLon = 0;
    QString sLat;
    std::int32_t iLat = 0;
    std::int32_t iCOG = 0;
    QString sCOG;
    std::int32_t iTH = 0;
    std::int32_t iTimeStamp = 0;
    std::int32_t iSp2 = 0;
    QString sCB_Unit;
    QString sCB_Disp;
    QString sCB_DSC;
    QString sCB_Band;
    QString sCB_M22;
    QString sMode; ///< "assigned" or "autonomous"
    QString sRAIM;
    QString sComm_Flag;
    QString sComm_State;

    bool operator==(const TAIS_Msg18&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("iMMSI", iMMSI);
        v("iSp1", iSp1);
        v("iSOG", iSOG);
        v("sSOG", sSOG);
        v("sPA", sPA);
        v("sLon", sLon);
        v("iLon", iLon);
        v("sLat", sLat);
        v("iLat", iLat);
        v("iCOG", iCOG);
        v("sCOG", sCOG);
        v("iTH", iTH);
        v("iTimeStamp", iTimeStamp);
        v("iSp2", iSp2);
        v("sCB_Unit", sCB_Unit);
        v("sCB_Disp", sCB_Disp);
        v("sCB_DSC", sCB_DSC);
        v("sCB_Band", sCB_Band);
        v("sCB_M22", sCB_M22);
        v("sMode", sMode);
        v("sRAIM", sRAIM);
        v("sComm_Flag", sComm_Flag);
        v("sComm_State", sComm_State);
    }
};

/// Message 24 part A: Class B name.
struct TAIS_Msg24A {
    std::int32_t iMMSI = 0;
    QString sName;

    bool operator==(const TAIS_Msg24A&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("iMMSI", iMMSI);
        v("sName", sName);
    }
};

/// Message 24 part B: Class B type, vendor, call sign and dimensions.
struct TAIS_Msg24B {
    std::int32_t iMMSI = 0;
    std::int32_t iShipType = 0;
    QString sShipType;
    QString sVendorID;
    QString sCallSign;
    TAIS_Dimension Dimension;
    TAIS_GPS_Pos GPS_AntPos;
    std::int32_t iSp = 0;

    bool operator==(const TAIS_Msg24B&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("iMMSI", iMMSI);
        v("iShipType", iShipType);
        v("sShipType", sShipType);
        v("sVendorID", sVendorID);
        v("sCallSign", sCallSign);
        v("Dimension", Dimension);
        v("GPS_AntPos", GPS_AntPos);
        v("iSp", iSp);
    }
};

/// Message 27: long-range position report.
struct TAIS_Msg27 {
    std::int32_t iMMSI = 0;
    QString sMMSI;
    std::int32_t iNavStatus = 0;
    QString sNavStatus; ///< the decimal code
    std::int32_t iSOG = 0;
    QString sSOG;
    QString sPA;
    QString sLon;
    std::int32_t iLon = 0;
    QString sLat;
    std::int32_t iLat = 0;
    std::int32_t iCOG = 0;
    QString sCOG;
    QString sCurrPos;
    QString sRAIM;

    bool operator==(const TAIS_Msg27&) const = default;

    template <class V> void forEachField(V&& v) const {
        v("iMMSI", iMMSI);
        v("sMMSI", sMMSI);
        v("iNavStatus", iNavStatus);
        v("sNavStatus", sNavStatus);
        v("iSOG", iSOG);
        v("sSOG", sSOG);
        v("sPA", sPA);
        v("sLon", sLon);
        v("iLon", iLon);
        v("sLat", sLat);
        v("iLat", iLat);
        v("iCOG", iCOG);
        v("sCOG", sCOG);
        v("sCurrPos", sCurrPos);
        v("sRAIM", sRAIM);
    }
};

bool AIS_DecodeMsg1(std::string_view payload, TAIS_Msg1& rec);
bool AIS_DecodeMsg5(std::string_view payload, TAIS_Msg5& rec);
/// Messages 12 and 14 keep the first 16 characters of their text, padded with spaces to that
/// length, as the received-data page and the ship list show them.
bool AIS_DecodeMsg12(std::string_view payload, TAIS_Msg12& rec);
bool AIS_DecodeMsg14(std::string_view payload, TAIS_Msg14& rec);
/// The same with the whole text, as long as the payload carries it (up to 161 characters in
/// message 14) and without padding: the messenger's history keeps every word of a warning.
bool AIS_DecodeMsg12Whole(std::string_view payload, TAIS_Msg12& rec);
bool AIS_DecodeMsg14Whole(std::string_view payload, TAIS_Msg14& rec);
bool AIS_DecodeMsg18(std::string_view payload, TAIS_Msg18& rec);
bool AIS_DecodeMsg24A(std::string_view payload, TAIS_Msg24A& rec);
bool AIS_DecodeMsg24B(std::string_view payload, TAIS_Msg24B& rec);
bool AIS_DecodeMsg27(std::string_view payload, TAIS_Msg27& rec);
