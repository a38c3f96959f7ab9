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
