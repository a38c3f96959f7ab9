#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

/// Items of the read-out and programming sequencer, in walk order: START and NONE are the markers
/// at either end, every other item is one value of the transponder's configuration or one command.
enum class TScanReq : std::uint8_t {
    START,
    REQ_SSD,
    REQ_VSD,
    REQ_MMSI,
    REQ_VER,
    REQ_GPS,
    REQ_CPA,
    REQ_PRODDATE,
    REQ_ANCHOR,
    REQ_HOOK,
    REQ_NMEA1,
    REQ_NMEA2,
    REQ_MUX,
    REQ_USB,
    REQ_WIFI,
    REQ_AIS,
    REQ_ALM,
    REQ_VSWR,
    REQ_NDFILT,
    REQ_SD,
    REQ_LOG,
    REQ_LED,
    REQ_SIL,
    REQ_SAIS,
    REQ_VERM,
    REQ_WIFISCAN,
    REQ_WIFIST,
    REQ_WIFIAP,
    REQ_MIOT,
    REQ_REBOOT,
    REQ_FACTORY,
    REQ_SAVE,
    REQ_MQTTCONF,
    REQ_MQTTRESTART,
    REQ_KORASPATH_BEGIN,
    REQ_KORASPATH_END,
    REQ_KORASCONF_BEGIN,
    REQ_KORASCONF_END,
    NONE,
};

inline constexpr std::size_t ScanReqCount = std::size_t(TScanReq::NONE) + 1;

/// The enumerator's own name ("REQ_MMSI").
std::string_view enumName(TScanReq item);

/// The item after `item` in walk order; NONE stays NONE.
constexpr TScanReq next(TScanReq item) {
    return item == TScanReq::NONE ? TScanReq::NONE : TScanReq(std::uint8_t(item) + 1);
}

/// A set of sequencer items.
class TReqSet {
public:
    constexpr TReqSet() = default;
    constexpr TReqSet(std::initializer_list<TScanReq> items) {
        for (TScanReq item : items)
            insert(item);
    }

    constexpr void insert(TScanReq item) { m_bits |= bit(item); }
    constexpr void remove(TScanReq item) { m_bits &= ~bit(item); }
    /// Removes every item of `other`.
    constexpr void remove(const TReqSet& other) { m_bits &= ~other.m_bits; }
    constexpr bool contains(TScanReq item) const { return (m_bits & bit(item)) != 0; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr std::size_t size() const { return std::size_t(std::popcount(m_bits)); }
    constexpr void clear() { m_bits = 0; }

    constexpr bool operator==(const TReqSet&) const = default;

private:
    static_assert(ScanReqCount <= 64);
    static constexpr std::uint64_t bit(TScanReq item) {
        return unsigned(item) < ScanReqCount ? std::uint64_t{1} << unsigned(item) : 0;
    }
    std::uint64_t m_bits = 0;
};
