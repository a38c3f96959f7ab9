/*
 * Produces scheduled AIS safety traffic from four schedules. Each schedule fires once the
 * accumulated time reaches its due time, then moves on by its period. Each firing yields a message
 * 1, 14 or 12, encoded into VDM lines on channel B. The SART stays at the position fixed in the
 * constructor.
 */
#include "SimSafetyTexts.h"

#include "AisEncoder.h"

#include <cmath>

namespace {

// Coastal warnings, at most 16 characters: the receiver keeps no more of a safety text.
constexpr const char* Warnings[] = {"BUOY 7 UNLIT", "GALE WARNING F8", "DIVERS AT WORK"};

QByteArrayList Sentences(const AisPayload& p, int& sequentialId) {
    AisVdmOptions o;
    o.channel = 'B';
    // The sequential id is shared by all messages and runs 1 to 9, then 0.
    o.sequentialId = sequentialId = (sequentialId + 1) % 10;
    QByteArrayList out;
    for (const std::string& l : AIS_EncodeVDM(p, o))
        out << QByteArray::fromStdString(l);
    return out;
}

} // namespace

SimSafetyTexts::SimSafetyTexts(const SimOwnShip& around)
    : m_sartLat(around.latDeg), m_sartLon(around.lonDeg) {
    // Places the SART 2 nm from the own ship on a bearing of 200°.
    simMove(m_sartLat, m_sartLon, 200.0, 2.0);
}

bool SimSafetyTexts::due(Schedule& s, int nowMs) {
    if (nowMs < s.dueMs) return false;
    // The due time advances by only one period. After a long step, a schedule fires once per call
    // and catches up over later calls.
    s.dueMs += s.periodMs;
    return true;
}

QByteArrayList SimSafetyTexts::advance(int ms, std::uint32_t ownMmsi) {
    m_nowMs += ms;
    QByteArrayList lines;
    if (due(m_sartPosition, m_nowMs)) {
        AisEncMsg1 m;
        m.mmsi = TestSartMMSI;
        m.navStatus = 15; // test
        m.sog = 0;
        m.lat = std::int32_t(std::lround(m_sartLat * 600000.0));
        m.lon = std::int32_t(std::lround(m_sartLon * 600000.0));
        m.rot = -128;
        lines << Sentences(AIS_EncodeMsg1(m), m_sequentialId);
    }
    if (due(m_sartTest, m_nowMs))
        lines << Sentences(AIS_EncodeMsg14({0, TestSartMMSI, "SART TEST"}), m_sequentialId);
    if (due(m_warning, m_nowMs)) {
        // The three warnings are used in turn, one per firing.
        const char* text = Warnings[m_warningIndex++ % std::size(Warnings)];
        lines << Sentences(AIS_EncodeMsg14({0, WarningMMSI, text}), m_sequentialId);
    }
    // due() runs first, so when ownMmsi is 0 this slot is used up and skipped rather than delayed.
    if (due(m_addressed, m_nowMs) && ownMmsi != 0)
        lines << Sentences(AIS_EncodeMsg12({0, YachtMMSI, 0, ownMmsi, 0, "CALL ON CH 72"}),
                           m_sequentialId);
    return lines;
}
