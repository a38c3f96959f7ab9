/*
 * Reassembles a Wi-Fi scan whose networks arrive one answer each: every answer is stored by its
 * number in a shared accumulator under its lock. The answer with the last number hands the whole
 * list out.
 */
#include "codec/NmeaWifiScan.h"

#include "codec/NmeaNumber.h"

#include <algorithm>
#include <limits>

TNMEA_WiFi_ScanAccumulator& NMEA_WiFiScanAccumulator() {
    static TNMEA_WiFi_ScanAccumulator accumulator;
    return accumulator;
}

bool NMEA_ParseWIFISCAN(const NmeaFields& fields, TNMEA_WiFi_SCANList& out,
                        TNMEA_WiFi_ScanAccumulator& accumulator) {
    auto total = NMEA_ToInt(fields[3]);
    if (!total || *total < 0 || *total > TNMEA_WiFi_ScanAccumulator::MaxNetworks || !fields.has(7))
        return false;
    const bool noneFound = *total == 0;
    std::int32_t index = 0;
    // A total of 0 becomes a one-entry scan holding a placeholder name, so it completes at once.
    if (noneFound) {
        *total = 1;
    } else {
        const auto number = NMEA_ToInt(fields[4]);
        if (!number || *number < 1 || *number > *total) return false;
        index = *number - 1;
    }
    TNMEA_WiFi_SCANEntry entry;
    entry.sSSID = noneFound ? QStringLiteral("No Wi-Fi found!") : NMEA_Text(fields[5]);
    entry.sFieldStrength = NMEA_Text(fields[6]);
    entry.sAuth = NMEA_Text(fields[7]);

    const std::lock_guard guard(accumulator.lock);
    TNMEA_WiFi_SCANList& list = accumulator.list;
    list.bScanComplete = false;
    // Number 1 or a changed total starts a new scan and discards the previous entries.
    if (index == 0 || list.Networks.size() != *total) {
        list.Networks.clear();
        list.Networks.resize(*total);
    }
    list.Networks[index] = std::move(entry);
    if (index != *total - 1) {
        out = TNMEA_WiFi_SCANList{};
        return true;
    }
    // An entry whose SSID is still empty counts as missing; the list is then handed out unsorted
    // with bScanComplete false.
    const bool complete = std::all_of(list.Networks.cbegin(), list.Networks.cend(),
                                      [](const auto& e) { return !e.sSSID.isEmpty(); });
    if (complete) {
        const auto strength = [](const TNMEA_WiFi_SCANEntry& e) {
            bool ok = false;
            const int v = e.sFieldStrength.toInt(&ok);
            // Unreadable strengths sort last; the stable sort keeps equal strengths in arrival
            // order, so "-70", "-40", "x" becomes "-40", "-70", "x".
            return ok ? v : std::numeric_limits<int>::min();
        };
        std::stable_sort(list.Networks.begin(), list.Networks.end(),
                         [&](const auto& a, const auto& b) { return strength(a) > strength(b); });
        list.bScanComplete = true;
    }
    out = list;
    return true;
}
