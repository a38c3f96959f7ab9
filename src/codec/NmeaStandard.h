#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

// Records of the standard sentences the tool shows: RMC, GGA, GSA, GSV, ALR, TXT.

enum TNMEA_GPS_FIX : std::uint8_t { GPS_FIX_NO, GPS_FIX_2D, GPS_FIX_3D };

std::string_view enumName(TNMEA_GPS_FIX v);

/// Own position, course and speed in the units of the AIS target records (1/10000 minute,
/// 1/10 knot, 1/10 degree), and as decimal texts.
struct TNMEA_RMC {
    QDateTime DateTime; ///< UTC; null when the fix is not valid
    bool Valid = false;
    QString sLat;
    std::int32_t iLat = 0;
    QString sLon;
    std::int32_t iLon = 0;
    std::int32_t SOG = 0;
    QString sSog;
    std::int32_t COG = 0;
    QString sCOG;

    bool operator==(const TNMEA_RMC&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("DateTime", DateTime);
        v("Valid", Valid);
        v("sLat", sLat);
        v("iLat", iLat);
        v("sLon", sLon);
        v("iLon", iLon);
        v("SOG", SOG);
        v("sSog", sSog);
        v("COG", COG);
        v("sCOG", sCOG);
    }
};

struct TNMEA_GGA {
    QString SatInUse;

    bool operator==(const TNMEA_GGA&) const = default;
    template <class V> void forEachField(V&& v) const { v("SatInUse", SatInUse); }
};

struct TNMEA_GSA {
    TNMEA_GPS_FIX GPS_Fix = GPS_FIX_NO;
    std::array<QString, 12> Active_Sats;
    QString PDOP;
    QString HDOP;
    QString VDOP;

    bool operator==(const TNMEA_GSA&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("GPS_Fix", GPS_Fix);
        v("Active_Sats", Active_Sats);
        v("PDOP", PDOP);
        v("HDOP", HDOP);
        v("VDOP", VDOP);
    }
};

struct TNMEA_GSV {
    bool FirstMultiSentence = false;
    QString SatInView;
    QString SatID1;
    QString SatSNR1;
    QString SatID2;
    QString SatSNR2;
    QString SatID3;
    QString SatSNR3;
    QString SatID4;
    QString SatSNR4;

    bool operator==(const TNMEA_GSV&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("FirstMultiSentence", FirstMultiSentence);
        v("SatInView", SatInView);
        v("SatID1", SatID1);
        v("SatSNR1", SatSNR1);
        v("SatID2", SatID2);
        v("SatSNR2", SatSNR2);
        v("SatID3", SatID3);
        v("SatSNR3", SatSNR3);
        v("SatID4", SatID4);
        v("SatSNR4", SatSNR4);
    }
};

struct TNMEA_ALR {
    QString Zeit;        ///< time of the condition change
    QString ID;          ///< alarm identifier
    QString Zustand;     ///< "A" active, "V" not active
    QString Quittierung; ///< acknowledge state
    QString Text0;       ///< description

    bool operator==(const TNMEA_ALR&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("Zeit", Zeit);
        v("ID", ID);
        v("Zustand", Zustand);
        v("Quittierung", Quittierung);
        v("Text0", Text0);
    }
};

struct TNMEA_TXT {
    QString ID;
    QString Text0;

    bool operator==(const TNMEA_TXT&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("ID", ID);
        v("Text0", Text0);
    }
};
