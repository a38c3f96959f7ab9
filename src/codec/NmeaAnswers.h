/*
 * Records for the transponder's answers, filled by the parsers in NmeaAnswerParsers.cpp, plus the
 * enumerations their fields use. Each record pairs a defaulted operator== comparing all members
 * with forEachField, which hands a visitor each member's name, spelled as the member, and its
 * value in declaration order. The enumerations' values are also indices into the name tables of
 * NmeaAnswers.cpp, so their order matters there and, for the antenna and interference
 * enumerations, in decoding the receiver's answer.
 */
#pragma once

#include "device/AisGpsPos.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <string_view>

// Records of the transponder's answers ($PQMR,RES,<id>,... and the standard SSD, VSD, VER).

enum TNMEA_BAUDRATE : std::uint8_t { baud4800, baud38400, baud115200 };

/// GNSS sentence code of a port. Answers store the code without range check, so any int is held.
enum TNMEA_GPS_SENTENCE : std::int32_t { gpsOUT_NONE, gpsOUT_RMC, gpsOUT_RMC_GLL_GGS, gpsOUT_ALL };

// The SD parser gives SD_LOG only for the text "LOG" and SD_MSD for anything else.
enum TNMEA_SD_STATUS : std::uint8_t { SD_LOG, SD_MSD };

// Values 0, 2, 3 and 4 equal the receiver's antenna status digits; gpsAntUnknown at 1 also covers
// any other digit.
enum TNMEA_UBX_ANT_STATUS : std::uint8_t {
    gpsAntInit,
    gpsAntUnknown,
    gpsAntOK,
    gpsAntShort,
    gpsAntOpen
};

enum TNMEA_UBX_ANT_POWER : std::uint8_t { gpsAntPwrOff, gpsAntPwrOn, gpsAntPwrUnknown };

// Filled straight from bits 2 and 3 of the receiver's flags, so the value order is the wire order.
enum TNMEA_UBX_ITFM : std::uint8_t {
    gpsITFM_Unknown,
    gpsITFM_OK,
    gpsITFM_Warning,
    gpsITFM_Critical
};

// The enumerator's own name; an empty view for a value outside the enumeration.
std::string_view enumName(TNMEA_BAUDRATE v);
std::string_view enumName(TNMEA_GPS_SENTENCE v);
std::string_view enumName(TNMEA_SD_STATUS v);
std::string_view enumName(TNMEA_UBX_ANT_STATUS v);
std::string_view enumName(TNMEA_UBX_ANT_POWER v);
std::string_view enumName(TNMEA_UBX_ITFM v);

/// Routing of one source port: its baud rate and the ports its data goes to.
struct TNMEA_OUTPUT {
    // Routing answers without a baud field (USB, AIS) leave this at baud4800.
    TNMEA_BAUDRATE baudRate = baud4800;
    bool toNMEA_1 = false;
    bool toNMEA_2 = false;
    bool toNMEA_3 = false;
    bool toUSB = false;
    bool toWIFI = false;
    // Only the AIS routing answer reads this flag; the other routing answers leave it false.
    bool toN2K = false;
    bool toLAN = false;

    bool operator==(const TNMEA_OUTPUT&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("baudRate", baudRate);
        v("toNMEA_1", toNMEA_1);
        v("toNMEA_2", toNMEA_2);
        v("toNMEA_3", toNMEA_3);
        v("toUSB", toUSB);
        v("toWIFI", toWIFI);
        v("toN2K", toN2K);
        v("toLAN", toLAN);
    }
};

/// GNSS sentences sent to each port.
struct TNMEA_GPS_OUTPUT {
    // Field 3 of the GPSCONF answer, taken as a number; 0 when that answer cannot be read.
    std::int32_t GPS_Source = 0;
    // The answer gives NMEA_1, NMEA_3, USB, NMEA_2, Wi-Fi, LAN, N2K in fields 4 to 10, not in the
    // member order below.
    TNMEA_GPS_SENTENCE toNMEA_1 = gpsOUT_NONE;
    TNMEA_GPS_SENTENCE toNMEA_2 = gpsOUT_NONE;
    TNMEA_GPS_SENTENCE toNMEA_3 = gpsOUT_NONE;
    TNMEA_GPS_SENTENCE toUSB = gpsOUT_NONE;
    TNMEA_GPS_SENTENCE toWIFI = gpsOUT_NONE;
    TNMEA_GPS_SENTENCE toLAN = gpsOUT_NONE;
    TNMEA_GPS_SENTENCE toN2K = gpsOUT_NONE;

    bool operator==(const TNMEA_GPS_OUTPUT&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("GPS_Source", GPS_Source);
        v("toNMEA_1", toNMEA_1);
        v("toNMEA_2", toNMEA_2);
        v("toNMEA_3", toNMEA_3);
        v("toUSB", toUSB);
        v("toWIFI", toWIFI);
        v("toLAN", toLAN);
        v("toN2K", toN2K);
    }
};

struct TNMEA_ALRM_OUTPUT {
    // True when the device answers "0", since its own flag has the opposite sense.
    bool enabled = false;

    bool operator==(const TNMEA_ALRM_OUTPUT&) const = default;
    template <class V> void forEachField(V&& v) const { v("enabled", enabled); }
};

/// Distance filters of the target outputs; a limit is the square of the range in nautical
/// miles, -1 for the device's "65535".
struct TNMEA_DFILT {
    // 0 when the device's field is not a number.
    std::int32_t DistFlt1_Limit = 0;
    std::int32_t DistFlt2_Limit = 0;
    // Set by a mask of 1 or 3; output 2 is set by 2 or 3.
    bool DistFltOut1_en = false;
    bool DistFltOut2_en = false;

    bool operator==(const TNMEA_DFILT&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("DistFlt1_Limit", DistFlt1_Limit);
        v("DistFlt2_Limit", DistFlt2_Limit);
        v("DistFltOut1_en", DistFltOut1_en);
        v("DistFltOut2_en", DistFltOut2_en);
    }
};

struct TNMEA_ANCHOR {
    // 0 when the answer's field is not a number.
    std::int32_t Radius = 0; ///< metres
    // Any field text other than "0" sets it, an empty one included.
    bool SWenabled = false;  ///< switched on by setting
    bool HWenabled = false;  ///< forced on by the hardware switch input

    bool operator==(const TNMEA_ANCHOR&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("Radius", Radius);
        v("SWenabled", SWenabled);
        v("HWenabled", HWenabled);
    }
};

struct TNMEA_CPA {
    // Field 4 of the answer; if this or the distance is not a number, both stay 0.
    std::int32_t tCPA = 0; ///< minutes
    std::int32_t dCPA = 0; ///< 1/100 nautical mile
    // Only the text "1" sets the CPA flags, unlike the anchor and silent records.
    bool SWenabled = false;
    bool HWenabled = false;

    bool operator==(const TNMEA_CPA&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("tCPA", tCPA);
        v("dCPA", dCPA);
        v("SWenabled", SWenabled);
        v("HWenabled", HWenabled);
    }
};

struct TNMEA_SILENT {
    // Any field text other than "0" sets it.
    bool HWenabled = false;   ///< transmitter forced off by the hardware switch input
    bool SWenabled = false;   ///< transmitter switched off by setting
    bool bSilentMode = false; ///< not touched by the parser

    bool operator==(const TNMEA_SILENT&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("HWenabled", HWenabled);
        v("SWenabled", SWenabled);
        v("bSilentMode", bSilentMode);
    }
};

struct TNMEA_SAIS {
    // Any field text other than "0" sets it.
    bool enabled = false;

    bool operator==(const TNMEA_SAIS&) const = default;
    template <class V> void forEachField(V&& v) const { v("enabled", enabled); }
};

struct TNMEA_SD_CARD {
    TNMEA_SD_STATUS Status = SD_LOG;

    bool operator==(const TNMEA_SD_CARD&) const = default;
    template <class V> void forEachField(V&& v) const { v("Status", Status); }
};

struct TNMEA_LOGGING {
    // Any field text other than "0" sets it.
    bool enabled = false;

    bool operator==(const TNMEA_LOGGING&) const = default;
    template <class V> void forEachField(V&& v) const { v("enabled", enabled); }
};

/// Station mode of the second-generation Wi-Fi module. SSID and password as received, quote
/// characters included.
struct TNMEA_WiFi_ST {
    QString sIP;
    QString sSSID;
    QString sPW;
    bool bMQTTConnection = false;

    bool operator==(const TNMEA_WiFi_ST&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("sIP", sIP);
        v("sSSID", sSSID);
        v("sPW", sPW);
        v("bMQTTConnection", bMQTTConnection);
    }
};

/// Access-point mode of the second-generation Wi-Fi module.
struct TNMEA_WiFi_AP {
    QString sIP;
    QString sSSID;
    QString sPW;

    bool operator==(const TNMEA_WiFi_AP&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("sIP", sIP);
        v("sSSID", sSSID);
        v("sPW", sPW);
    }
};

struct TNMEA_MIOT {
    // Only the text "1" sets it.
    bool bSWenabled = false;

    bool operator==(const TNMEA_MIOT&) const = default;
    template <class V> void forEachField(V&& v) const { v("bSWenabled", bSWenabled); }
};

struct TNMEA_VER {
    // Field 4 of VER; serial, part, software and hardware come from fields 6 to 9 in member order.
    QString VendorID;
    QString SerNo;
    QString PartNo;
    QString SWver;
    QString HWver;

    bool operator==(const TNMEA_VER&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("VendorID", VendorID);
        v("SerNo", SerNo);
        v("PartNo", PartNo);
        v("SWver", SWver);
        v("HWver", HWver);
    }
};

struct TNMEA_MMSI {
    // 0 when the text is not a number; sMMSI keeps the field as received.
    std::int32_t iMMSI = 0;
    QString sMMSI;

    bool operator==(const TNMEA_MMSI&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("iMMSI", iMMSI);
        v("sMMSI", sMMSI);
    }
};

struct TNMEA_SSD {
    // Call sign and name come with every '@' removed.
    QString CallSign;
    QString Name;
    // A to D are the texts of fields 3 to 6, not converted to numbers.
    TAIS_GPS_Pos GPS_AntPos;

    bool operator==(const TNMEA_SSD&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("CallSign", CallSign);
        v("Name", Name);
        v("GPS_AntPos", GPS_AntPos);
    }
};

struct TNMEA_VSD {
    // 0 when field 1 is not a number.
    std::int32_t ShipType = 0;

    bool operator==(const TNMEA_VSD&) const = default;
    template <class V> void forEachField(V&& v) const { v("ShipType", ShipType); }
};

struct TNMEA_PRODDATE {
    QString Date_Time;      ///< as received
    QString UNIX_Time;      ///< "0x" + seconds since 1970 UTC, upper-case hex, >= 8 digits
    QDateTime DateTimeType; ///< UTC

    bool operator==(const TNMEA_PRODDATE&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("Date_Time", Date_Time);
        v("UNIX_Time", UNIX_Time);
        v("DateTimeType", DateTimeType);
    }
};

struct TNMEA_VERM {
    QString sMAC;
    QString sFirmware_P24;
    QString sHWRev_P24;
    QString sFirmware_NINA;

    bool operator==(const TNMEA_VERM&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("sMAC", sMAC);
        v("sFirmware_P24", sFirmware_P24);
        v("sHWRev_P24", sHWRev_P24);
        v("sFirmware_NINA", sFirmware_NINA);
    }
};

struct TNMEA_LED {
    // The lamp state read as hex; 0 when unreadable, and then all eight lamp flags are false.
    std::int32_t LED = 0;
    QString sLED;
    // Bit 0 of LED; the following flags take bits 1 to 7 in member order, LED_CPA being bit 7.
    bool LED_Warning = false;
    bool LED_OK = false;
    bool LED_Error = false;
    bool LED_SRM = false;
    bool LED_Silent = false;
    bool LED_Rx = false;
    bool LED_Tx = false;
    bool LED_CPA = false;

    bool operator==(const TNMEA_LED&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("LED", LED);
        v("sLED", sLED);
        v("LED_Warning", LED_Warning);
        v("LED_OK", LED_OK);
        v("LED_Error", LED_Error);
        v("LED_SRM", LED_SRM);
        v("LED_Silent", LED_Silent);
        v("LED_Rx", LED_Rx);
        v("LED_Tx", LED_Tx);
        v("LED_CPA", LED_CPA);
    }
};

struct TNMEA_ADC {
    // Not read by the ADC parser, which assigns a fresh record, so after a parse this and its text
    // are 0 and empty.
    std::int32_t RSSI1 = 0;
    QString sRSSI1;
    std::int32_t RSSI2 = 0;
    QString sRSSI2;
    // 1 when this or the revision field is not hex; its text is the decimal number.
    std::int32_t PwrFw = 0;
    QString sPwrFw;
    std::int32_t PwrRev = 0;
    QString sPwrRev;
    // Raw count as received; its text is the count times 0.16 with " V" after it, so 100 shows as
    // 16 volts.
    std::int32_t IdleVolt = 0;
    QString sIdleVolt;
    std::int32_t TxVolt = 0;
    QString sTxVolt;
    // Like the RSSI members, not read by the ADC parser and reset to defaults by it.
    std::int32_t SysLock = 0;
    QString sSysLock;
    std::int32_t Sys3Lock = 0;
    QString sSys3Lock;
    std::int32_t BB3_Threshold = 0;
    QString sBB3_Threshold;
    // Field 14 in whole degrees, 20 when unreadable; its text ends in "°C".
    std::int32_t Temperature = 0;
    QString sTemperature;

    bool operator==(const TNMEA_ADC&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("RSSI1", RSSI1);
        v("sRSSI1", sRSSI1);
        v("RSSI2", RSSI2);
        v("sRSSI2", sRSSI2);
        v("PwrFw", PwrFw);
        v("sPwrFw", sPwrFw);
        v("PwrRev", PwrRev);
        v("sPwrRev", sPwrRev);
        v("IdleVolt", IdleVolt);
        v("sIdleVolt", sIdleVolt);
        v("TxVolt", TxVolt);
        v("sTxVolt", sTxVolt);
        v("SysLock", SysLock);
        v("sSysLock", sSysLock);
        v("Sys3Lock", Sys3Lock);
        v("sSys3Lock", sSys3Lock);
        v("BB3_Threshold", BB3_Threshold);
        v("sBB3_Threshold", sBB3_Threshold);
        v("Temperature", Temperature);
        v("sTemperature", sTemperature);
    }
};

/// Hardware status of the GNSS receiver.
struct TNMEA_UBX_MON_HW {
    // -1 means not read or unreadable, shown as "-" in the text member; AGC and CW_Jamming follow
    // the same rule.
    std::int32_t Noise = -1;
    QString sNoise;
    std::int32_t AGC = -1;
    QString sAGC;
    // Stays unknown, like AntennaPower, when the answer's digit is not one the parser maps.
    TNMEA_UBX_ANT_STATUS AntennaStatus = gpsAntUnknown;
    TNMEA_UBX_ANT_POWER AntennaPower = gpsAntPwrUnknown;
    // Bit 0 of the flags; saveBootActive is bit 1 and RTC_Absent bit 4.
    bool RTC_IsCal = false;
    bool RTC_Absent = false;
    bool saveBootActive = false;
    TNMEA_UBX_ITFM InterfMonitor = gpsITFM_Unknown;
    std::int32_t CW_Jamming = -1;
    QString sCW_Jamming;

    bool operator==(const TNMEA_UBX_MON_HW&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("Noise", Noise);
        v("sNoise", sNoise);
        v("AGC", AGC);
        v("sAGC", sAGC);
        v("AntennaStatus", AntennaStatus);
        v("AntennaPower", AntennaPower);
        v("RTC_IsCal", RTC_IsCal);
        v("RTC_Absent", RTC_Absent);
        v("saveBootActive", saveBootActive);
        v("InterfMonitor", InterfMonitor);
        v("CW_Jamming", CW_Jamming);
        v("sCW_Jamming", sCW_Jamming);
    }
};

struct TNMEA_WiFi_SCANEntry {
    QString sSSID;
    QString sFieldStrength;
    QString sAuth;

    bool operator==(const TNMEA_WiFi_SCANEntry&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("sSSID", sSSID);
        v("sFieldStrength", sFieldStrength);
        v("sAuth", sAuth);
    }
};

struct TNMEA_WiFi_SCANList {
    QList<TNMEA_WiFi_SCANEntry> Networks;
    bool bScanComplete = false;

    bool operator==(const TNMEA_WiFi_SCANList&) const = default;
    template <class V> void forEachField(V&& v) const {
        v("Networks", Networks);
        v("bScanComplete", bScanComplete);
    }
};
