/*
 * Gathers one sub-record per configuration answer into a single value that can be compared as a
 * whole and walked field by field by name.
 */
#pragma once

#include "codec/NmeaAnswers.h"

/// The configuration as the transponder last reported it, one sub-record per answer.
struct TNMEA_KORA_Interface {
    TNMEA_ALRM_OUTPUT Alarm_Output;
    TNMEA_DFILT DistFilt;
    TNMEA_GPS_OUTPUT GPS_Output;
    TNMEA_OUTPUT AIS_Output;
    TNMEA_OUTPUT NMEA1_Output;
    TNMEA_OUTPUT NMEA2_Output;
    TNMEA_OUTPUT NMEA3_Output;
    TNMEA_OUTPUT USB_Output;
    TNMEA_OUTPUT WIFI_Output;
    TNMEA_ANCHOR Anchor;
    TNMEA_CPA CPA;
    TNMEA_SILENT Silent;
    TNMEA_SAIS SAIS;
    TNMEA_SD_CARD SD_Card;
    TNMEA_LOGGING Logging;
    TNMEA_WiFi_ST WiFi_ST;
    TNMEA_WiFi_AP WiFi_AP;
    TNMEA_MIOT MIOT;
    TNMEA_VER Version;

    // Member-wise comparison of all nineteen sub-records, so each sub-record type must itself
    // support ==.
    bool operator==(const TNMEA_KORA_Interface&) const = default;
    // Calls v(name, member) once per member, in declaration order, with the member name as a
    // string literal; a member added to the struct is visited only once it is also listed here.
    template <class V> void forEachField(V&& v) const {
        v("Alarm_Output", Alarm_Output);
        v("DistFilt", DistFilt);
        v("GPS_Output", GPS_Output);
        v("AIS_Output", AIS_Output);
        v("NMEA1_Output", NMEA1_Output);
        v("NMEA2_Output", NMEA2_Output);
        v("NMEA3_Output", NMEA3_Output);
        v("USB_Output", USB_Output);
        v("WIFI_Output", WIFI_Output);
        v("Anchor", Anchor);
        v("CPA", CPA);
        v("Silent", Silent);
        v("SAIS", SAIS);
        v("SD_Card", SD_Card);
        v("Logging", Logging);
        v("WiFi_ST", WiFi_ST);
        v("WiFi_AP", WiFi_AP);
        v("MIOT", MIOT);
        v("Version", Version);
    }
};
