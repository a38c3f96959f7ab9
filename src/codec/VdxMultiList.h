#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>

/// One partly received multi-sentence AIS message.
struct TNMEA2_VDx_MultiItem {
    QString Channel;
    std::int32_t NumberOfSentences = 0;
    std::int32_t SentenceNo = 0; ///< not used by the reassembly
    std::int32_t Used = 0;       ///< bit 0 part 1, bit 1 part 2, bit 2 part 3
    std::array<QString, 3> Payload;
    std::array<std::int64_t, 3> ReceivedMs{}; ///< clock reading when each part arrived
};

/// The parts of multi-sentence "!AIVDM" messages received so far, one item per sequential
/// message identifier 0 to 9, guarded by one lock. Parts older than PartMaxAgeMs are dropped, so
/// a lost part never completes a later message.
class TNMEA2_VDX_MultiList {
public:
    static constexpr int ItemCount = 10;
    static constexpr int MaxParts = 3;
    static constexpr std::int64_t PartMaxAgeMs = 4000;

    /// Milliseconds from a monotonic source.
    using Clock = std::function<std::int64_t()>;

    /// A list on the steady clock.
    TNMEA2_VDX_MultiList();
    explicit TNMEA2_VDX_MultiList(Clock clock);

    // Indexed access: out of range reads give -1 or an empty text, writes do nothing.
    QString Channel(int Index) const;
    void setChannel(int Index, const QString& value);
    std::int32_t NumberOfSentences(int Index) const;
    void setNumberOfSentences(int Index, std::int32_t value);
    std::int32_t SentenceNo(int Index) const;
    void setSentenceNo(int Index, std::int32_t value);
    std::int32_t Used(int Index) const;
    void setUsed(int Index, std::int32_t value);
    QString Payload(int Index, int SentNo) const;
    void setPayload(int Index, int SentNo, const QString& value);

    /// Stores part `no` (1..MaxParts) of a `total`-part message with identifier `id`; returns
    /// true and the joined payload when that completed the message. Out-of-range numbers are
    /// ignored.
    bool addPart(int id, int no, int total, const QString& channel, const QString& payload,
                 QString& joined);

private:
    static bool inRange(int index) { return index >= 0 && index < ItemCount; }

    Clock m_clock;
    mutable std::mutex m_critSect;
    std::array<TNMEA2_VDx_MultiItem, ItemCount> m_items;
};

/// The program-wide list, on a monotonic clock.
TNMEA2_VDX_MultiList& NMEA_VDX_MultiList();
