#pragma once

#include "codec/NmeaAnswers.h"
#include "codec/NmeaFields.h"

#include <mutex>

/// Collects the networks of one Wi-Fi scan across its answers (one answer per network).
struct TNMEA_WiFi_ScanAccumulator {
    static constexpr int MaxNetworks = 256; ///< larger totals are refused

    std::mutex lock; ///< held for the whole parse of one answer
    TNMEA_WiFi_SCANList list;
};

/// The program-wide accumulator.
TNMEA_WiFi_ScanAccumulator& NMEA_WiFiScanAccumulator();

/// One WIFI-SCAN answer ($PQMR,RES,WIFI-SCAN,total,number,SSID,strength,auth). `out` receives
/// the list once the last answer of a scan arrived (sorted strongest first and marked complete
/// when no entry is missing), else an empty list. Safe to call from several threads.
bool NMEA_ParseWIFISCAN(const NmeaFields& fields, TNMEA_WiFi_SCANList& out,
                        TNMEA_WiFi_ScanAccumulator& accumulator = NMEA_WiFiScanAccumulator());
