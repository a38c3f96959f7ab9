#pragma once

#include "ais/AisBitReader.h"

#include <QString>
#include <cstddef>
#include <string_view>

/// How one text field of an AIS message is cleaned up: the characters of `from` become the
/// characters at the same place in `to` (on every character, or every character but the first);
/// a field that comes out as "@" followed by spaces only may read "n.a.".
struct TAIS_TextRule {
    bool translateFirst;
    std::string_view from;
    std::string_view to;
    bool naWhenBlank;
};

inline constexpr TAIS_TextRule AIS_TextCallSign5{false, "@", " ", true};
inline constexpr TAIS_TextRule AIS_TextName5{false, "@&<>", " _  ", true}; // also destination
inline constexpr TAIS_TextRule AIS_TextName24{false, "@&", " _",
                                              true}; // also 24B vendor, call sign
inline constexpr TAIS_TextRule AIS_TextSRM{true, "@&<>", " _  ", false};

/// `chars` six-bit characters from bit `start`, cleaned up by `rule`. Trailing spaces stay.
QString AIS_ReadText(const AisBitReader& bits, std::size_t start, int chars,
                     const TAIS_TextRule& rule);
/// The safety text (messages 12 and 14) from bit `start` to the payload's last whole character:
/// at most `maxChars` characters padded with spaces to that length, or with maxChars 0 all of
/// them, unpadded. Texts shorter than 16 characters are common ("SART TEST").
QString AIS_ReadSafetyText(const AisBitReader& bits, std::size_t start, int maxChars);
