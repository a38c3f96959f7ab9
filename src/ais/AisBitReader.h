#pragma once

#include "ais/AisCodec.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>

/// Reads fields of an armoured AIS payload by bit position (bit 0 is the most significant bit of
/// the first character). Never reads past the payload: bits beyond its end read as zeros, and
/// has() tells a decoder whether the bits it needs are all there.
class AisBitReader {
public:
    explicit AisBitReader(std::string_view payload) : m_payload(payload) {}

    /// Number of bits the payload carries (6 per character).
    std::size_t bitCount() const { return m_payload.size() * 6; }
    /// Whether bits 0 .. bits-1 are all present.
    bool has(std::size_t bits) const { return bits <= bitCount(); }

    /// Unsigned big-endian number of `len` bits (0..32) from bit `start`.
    std::uint32_t u(std::size_t start, int len) const {
        if (len <= 0) return 0;
        std::uint64_t acc = 0;
        const std::size_t first = start / 6;
        const std::size_t last = (start + static_cast<std::size_t>(len) - 1) / 6;
        for (std::size_t k = first; k <= last; ++k)
            acc = (acc << 6) |
                  static_cast<std::uint64_t>(k < m_payload.size() ? AIS_SixBit(m_payload[k]) : 0);
        const std::size_t spanBits = (last - first + 1) * 6;
        const std::size_t shift = spanBits - (start - first * 6) - static_cast<std::size_t>(len);
        const std::uint64_t mask = (std::uint64_t{1} << len) - 1;
        return static_cast<std::uint32_t>((acc >> shift) & mask);
    }

    /// Flag bit as "1" or "0".
    QString flag(std::size_t bit) const {
        return u(bit, 1) ? QStringLiteral("1") : QStringLiteral("0");
    }

    /// Six-bit text character at bit `start`.
    char sixBitChar(std::size_t start) const {
        return AIS_SixBitChar(static_cast<int>(u(start, 6)));
    }

private:
    std::string_view m_payload;
};
