/*
 * Reassembles two- and three-part AIS messages by their sequential identifier. addPart stores each
 * part in that identifier's item with its arrival time and returns the joined payload once all
 * parts are held. One mutex guards addPart and the indexed accessors, so they may be called from
 * several threads. The clock is a constructor argument, so the age rule can run on any millisecond
 * source.
 */
#include "codec/VdxMultiList.h"

#include <chrono>

namespace {

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

TNMEA2_VDX_MultiList::TNMEA2_VDX_MultiList() : TNMEA2_VDX_MultiList(Clock(steadyMs)) {}

TNMEA2_VDX_MultiList::TNMEA2_VDX_MultiList(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(steadyMs)) {}

QString TNMEA2_VDX_MultiList::Channel(int Index) const {
    const std::lock_guard guard(m_critSect);
    return inRange(Index) ? m_items[Index].Channel : QString();
}

void TNMEA2_VDX_MultiList::setChannel(int Index, const QString& value) {
    const std::lock_guard guard(m_critSect);
    if (inRange(Index)) m_items[Index].Channel = value;
}

std::int32_t TNMEA2_VDX_MultiList::NumberOfSentences(int Index) const {
    const std::lock_guard guard(m_critSect);
    return inRange(Index) ? m_items[Index].NumberOfSentences : -1;
}

void TNMEA2_VDX_MultiList::setNumberOfSentences(int Index, std::int32_t value) {
    const std::lock_guard guard(m_critSect);
    if (inRange(Index)) m_items[Index].NumberOfSentences = value;
}

std::int32_t TNMEA2_VDX_MultiList::SentenceNo(int Index) const {
    const std::lock_guard guard(m_critSect);
    return inRange(Index) ? m_items[Index].SentenceNo : -1;
}

void TNMEA2_VDX_MultiList::setSentenceNo(int Index, std::int32_t value) {
    const std::lock_guard guard(m_critSect);
    if (inRange(Index)) m_items[Index].SentenceNo = value;
}

std::int32_t TNMEA2_VDX_MultiList::Used(int Index) const {
    const std::lock_guard guard(m_critSect);
    return inRange(Index) ? m_items[Index].Used : -1;
}

void TNMEA2_VDX_MultiList::setUsed(int Index, std::int32_t value) {
    const std::lock_guard guard(m_critSect);
    if (inRange(Index)) m_items[Index].Used = value;
}

QString TNMEA2_VDX_MultiList::Payload(int Index, int SentNo) const {
    const std::lock_guard guard(m_critSect);
    return inRange(Index) && SentNo >= 0 && SentNo < MaxParts ? m_items[Index].Payload[SentNo]
                                                              : QString();
}

void TNMEA2_VDX_MultiList::setPayload(int Index, int SentNo, const QString& value) {
    const std::lock_guard guard(m_critSect);
    if (inRange(Index) && SentNo >= 0 && SentNo < MaxParts) m_items[Index].Payload[SentNo] = value;
}

bool TNMEA2_VDX_MultiList::addPart(int id, int no, int total, const QString& channel,
                                   const QString& payload, QString& joined) {
    // The range checks come before the clock read and the lock; a rejected part leaves the item
    // untouched.
    if (!inRange(id) || no < 1 || no > MaxParts) return false;
    const std::int64_t now = m_clock();
    const std::lock_guard guard(m_critSect);
    TNMEA2_VDx_MultiItem& item = m_items[id];
    // A message longer than MaxParts also drops any parts already held for this identifier.
    if (total > MaxParts) {
        item.Used = 0; // longer messages are not assembled
        return false;
    }
    // A different message has started on this identifier: other fragment count or channel,
    // a part already held, or parts left over from a message that lost one.
    const int bit = 1 << (no - 1);
    // If part 1 arrives twice, the second copy finds its bit set and restarts the message with
    // only itself.
    if (total != item.NumberOfSentences || channel != item.Channel || (item.Used & bit))
        item.Used = 0;
    for (int part = 0; part < MaxParts; ++part)
        if ((item.Used & (1 << part)) && now - item.ReceivedMs[part] > PartMaxAgeMs) item.Used = 0;
    item.Channel = channel;
    item.NumberOfSentences = total;
    item.Payload[no - 1] = payload;
    item.ReceivedMs[no - 1] = now;
    item.Used |= bit;
    // Only totals 2 and 3 have a full mask; for any other total the mask is -1, which Used never
    // equals, so those parts are stored but never joined.
    const int complete = total == 2 ? 0b011 : total == 3 ? 0b111 : -1;
    if (item.Used != complete) return false;
    joined = item.Payload[0] + item.Payload[1];
    if (total == 3) joined += item.Payload[2];
    // Clearing Used after the join makes the next part on this identifier start a new message.
    item.Used = 0;
    return true;
}

TNMEA2_VDX_MultiList& NMEA_VDX_MultiList() {
    static TNMEA2_VDX_MultiList list;
    return list;
}
