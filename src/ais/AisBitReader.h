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
    explicit AisBitReader(std::string_view payload) : m_payload(payload) {
        // The first kPackedBits bits are unpacked once into words, most significant bit first,
        // so that a field is one or two shifts; the rest of a long payload is read character
        // by character.
        const std::size_t chars =
            payload.size() < kPackedChars ? payload.size() : std::size_t{kPackedChars};
        std::size_t word = 0;
        std::uint64_t acc = 0;
        int used = 0; // bits of acc filled, from the top
        for (std::size_t k = 0; k < chars; ++k) {
            const auto v = static_cast<std::uint64_t>(AIS_SixBit(payload[k]));
            if (used <= 58) {
                acc |= v << (58 - used);
                used += 6;
            } else {
                const int spill = used + 6 - 64; // 0..4 bits go to the next word
                acc |= v >> spill;
                m_words[word++] = acc;
                acc = spill == 0 ? 0 : v << (64 - spill);
                used = spill;
            }
        }
        m_words[word] = acc;
    }

    /// Number of bits the payload carries (6 per character).
    std::size_t bitCount() const { return m_payload.size() * 6; }
    /// Whether bits 0 .. bits-1 are all present.
    bool has(std::size_t bits) const { return bits <= bitCount(); }

    /// Unsigned big-endian number of `len` bits (0..32) from bit `start`.
    std::uint32_t u(std::size_t start, int len) const {
        if (len <= 0) return 0;
        if (start + static_cast<std::size_t>(len) <= kPackedBits) {
            const std::size_t w = start / 64;
            const unsigned off = static_cast<unsigned>(start % 64);
            std::uint64_t top = m_words[w] << off;
            if (off != 0) top |= m_words[w + 1] >> (64 - off);
            return static_cast<std::uint32_t>(top >> (64 - len));
        }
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
    static constexpr std::size_t kWords = 8;
    static constexpr std::size_t kPackedBits = kWords * 64;
    static constexpr std::size_t kPackedChars = (kPackedBits + 5) / 6; // the last one in part

    std::string_view m_payload;
    std::uint64_t m_words[kWords + 1] = {}; // one more: a word past the last field read
};
