#pragma once

#include "SimOwnShip.h"

#include <QByteArrayList>
#include <cstdint>

/// The safety texts around the unit: a coastal warning broadcast every few minutes, an AIS-SART
/// under test (its position reports and its "SART TEST" broadcast) and an addressed text from a
/// yacht to the own ship. advance() returns the "!AIVDM" lines received in that time; the first
/// of each come within the first minute so a demo shows them soon.
class SimSafetyTexts {
public:
    static constexpr std::uint32_t TestSartMMSI = 970054321;
    static constexpr std::uint32_t WarningMMSI = 211457000; ///< NORDLICHT of the traffic
    static constexpr std::uint32_t YachtMMSI = 211234567;   ///< SEESTERN of the traffic

    explicit SimSafetyTexts(const SimOwnShip& around);

    /// Lines received during the next `ms` milliseconds; message 12 goes to `ownMmsi`.
    QByteArrayList advance(int ms, std::uint32_t ownMmsi);

private:
    struct Schedule {
        int periodMs, dueMs; ///< every periodMs, the next at dueMs
    };
    static bool due(Schedule& s, int nowMs);

    double m_sartLat, m_sartLon;
    int m_nowMs = 0;
    int m_warningIndex = 0;
    int m_sequentialId = 0;
    Schedule m_sartPosition{30000, 2000};
    Schedule m_sartTest{240000, 12000};
    Schedule m_warning{180000, 8000};
    Schedule m_addressed{300000, 16000};
};
